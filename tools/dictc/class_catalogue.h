// The catalogue of a direction whose grammar codes are written by class block
// (the English-to-Spanish direction). After its line "layout class-blocks" a
// catalogue file holds:
//   block CLASS SHORT LONG        the short and long block lengths of a class
//                                 letter (letters without a line have none)
//   key XY CLASSES                a class key and its class string, in the
//                                 order of the engine's table
//   fold CATEGORY [SUBCLASSES]    a key of this category whose subclass is not
//                                 one of SUBCLASSES reads as CATEGORY '0'
//   pos NAME PLACE [LETTERS]      a named place and the letters it takes
//   val NAME PLACE=LETTER ...     a named setting
//   mark NAME BYTE                a translation-group mark by name (one byte)
// A PLACE is a code position outside the blocks (3, 28, 29, 30), or a letter
// of a class's block: "v.l110" is letter 110 of the long block of class v,
// "n.s3" letter 3 of the short block of class n (letters counted from 1).
// Keys, classes, letters and bytes are texts with \xHH escapes (code page 850).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dictc {

// Code positions (1-based) of the class-block layout.
inline constexpr int kShortAreaFirst = 4;
inline constexpr int kShortAreaLast = 27;
inline constexpr int kLongAreaFirst = 31;
inline constexpr int kCodeLast = 1024;

struct Place {
  char cls = 0;          // 0: the code position `letter`
  bool longBlock = false;
  int letter = 0;
  friend auto operator<=>(const Place&, const Place&) = default;
};

// "v.l110", "n.s3" or a plain position; false with *error for anything else.
bool ParsePlace(std::string_view text, Place* out, std::string* error);
std::string DescribePlace(const Place& place);

struct ClassBlock {
  int shortLength = 0;
  int longLength = 0;
};

class CClassCatalogue {
 public:
  // One line of the catalogue after its layout line.
  bool ParseLine(std::string_view keyword, std::string_view rest, std::string* error);

  // The class string of a key as the engine reads it (folded first); null
  // when the key is not in the table.
  const std::string* ClassesOf(char category, char subclass) const;
  ClassBlock BlockOf(char cls) const;
  const std::pair<Place, std::string>* FindPosition(const std::string& name) const;
  const std::vector<std::pair<Place, char>>* FindValue(const std::string& name) const;
  // The byte of a mark name; -1 for an unknown name.
  int MarkByte(const std::string& name) const;
  // Whether a documented place takes the letter (undocumented places take any).
  bool Takes(const Place& place, char letter) const;

 private:
  bool AddBlock(std::string_view rest, std::string* error);
  bool AddKey(std::string_view rest, std::string* error);
  bool AddFold(std::string_view rest, std::string* error);
  bool AddPosition(std::string_view rest, std::string* error);
  bool AddValue(std::string_view rest, std::string* error);
  bool AddMark(std::string_view rest, std::string* error);
  bool CheckNewName(const std::string& name, std::string* error) const;

  std::map<char, ClassBlock> blocks_;
  std::map<std::string, std::string> keys_;  // two letters -> class string
  std::map<char, std::string> folds_;        // category -> subclasses that stay
  std::map<std::string, std::pair<Place, std::string>> positions_;
  std::map<std::string, std::vector<std::pair<Place, char>>> values_;
  std::map<Place, std::string> letters_;     // documented letters by place
  std::map<std::string, char> marks_;
};

}  // namespace dictc
