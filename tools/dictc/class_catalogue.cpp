/*
 * Parses a catalogue that gives names to letter places, and answers lookups in it. ParseLine sends
 * each line by its keyword to an Add method, which splits it with Words, decodes it and stores it
 * after the checks have passed, so a refused line leaves the maps unchanged. A Place is either a
 * numbered position, with cls 0, or a letter within a class's short or long block. Callers must
 * pass an empty *error: several methods write their general "expected" text only when no helper
 * has left a more exact one.
 */
#include "tools/dictc/class_catalogue.h"

#include "tools/dictc/feature_area.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/source_text.h"

namespace dictc {

namespace {

constexpr int kLetterMax = 300;  // the longest block

// The words are views into text, so whatever is kept beyond the call has to be copied. Trimming
// before each word means that runs of blanks give no empty words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!(text = Trim(text)).empty()) {
    auto [word, rest] = SplitKeyword(text);
    words.push_back(word);
    text = rest;
  }
  return words;
}

// Positions 1-2 are the key and the long blocks begin at 31; a short-area
// position (4-27) by number is checked against the key's blocks later.
bool IsPlainPosition(int position) { return position >= 3 && position <= 30; }

// One decoded letter; false unless the text is exactly one byte.
bool OneLetter(std::string_view text, char* out, std::string* error) {
  std::string decoded;
  if (!DecodeText(text, &decoded, error)) return false;
  // A zero byte is refused because cls 0 in a Place marks a position given by number.
  if (decoded.size() != 1 || decoded[0] == 0) {
    *error = "expected one letter, not " + std::string(text);
    return false;
  }
  *out = decoded[0];
  return true;
}

}  // namespace

bool ParsePlace(std::string_view text, Place* out, std::string* error) {
  *out = {};
  long number;
  std::string cls;
  size_t dot = text.find('.');
  if (dot == std::string_view::npos) {
    if (ParseInteger(text, 1, kCodeLast, &number) && IsPlainPosition(static_cast<int>(number))) {
      out->letter = static_cast<int>(number);
      return true;
    }
    *error = "position " + std::string(text) +
             " is no place of its own (3 to 30; 1-2 are the key, from 31 the long blocks)";
    return false;
  }
  std::string_view rest = text.substr(dot + 1);
  // With A standing for itself, "A.l12" gives class A, long block, letter 12, and "A.s" fails for
  // want of a number. The number is held to kLetterMax here, not to the lengths on the class's
  // block line.
  if (!DecodeText(text.substr(0, dot), &cls, error) || cls.size() != 1 || rest.size() < 2 ||
      (rest[0] != 's' && rest[0] != 'l') || !ParseInteger(rest.substr(1), 1, kLetterMax, &number)) {
    // Once the class has decoded to one byte, the trouble lies after the dot and this text
    // replaces whatever the number parser wrote. Otherwise a decoding error already in *error is
    // kept.
    if (error->empty() || cls.size() == 1)
      *error = "expected a place CLASS.sN (short block) or CLASS.lN (long block), not " +
               std::string(text);
    return false;
  }
  *out = {cls[0], rest[0] == 'l', static_cast<int>(number)};
  return true;
}

std::string DescribePlace(const Place& place) {
  if (place.cls == 0) return "position " + std::to_string(place.letter);
  return std::string(place.longBlock ? "long" : "short") + " letter " +
         std::to_string(place.letter) + " of class " + DescribeLetter(place.cls);
}

bool CClassCatalogue::ParseLine(std::string_view keyword, std::string_view rest,
                                std::string* error) {
  if (keyword == "block") return AddBlock(rest, error);
  if (keyword == "key") return AddKey(rest, error);
  if (keyword == "fold") return AddFold(rest, error);
  if (keyword == "pos") return AddPosition(rest, error);
  if (keyword == "val") return AddValue(rest, error);
  if (keyword == "mark") return AddMark(rest, error);
  *error = "expected block, key, fold, pos, val or mark";
  return false;
}

bool CClassCatalogue::AddBlock(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  char cls;
  long shortLength, longLength;
  // With the short area at positions 4 to 27, a short block holds at most 27 - 4 + 1 = 24 letters.
  // Either length may be 0.
  if (words.size() != 3 || !OneLetter(words[0], &cls, error) ||
      !ParseInteger(words[1], 0, kShortAreaLast - kShortAreaFirst + 1, &shortLength) ||
      !ParseInteger(words[2], 0, kLetterMax, &longLength)) {
    if (error->empty()) *error = "expected: block CLASS SHORT LONG";
    return false;
  }
  if (blocks_.count(cls)) {
    *error = "class " + DescribeLetter(cls) + " has two block lines";
    return false;
  }
  blocks_[cls] = {static_cast<int>(shortLength), static_cast<int>(longLength)};
  return true;
}

bool CClassCatalogue::AddKey(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  std::string key, classes;
  // The two bytes are counted after decoding: category, then subclass, the same pair that
  // ClassesOf builds for its lookup.
  if (words.size() != 2 || !DecodeText(words[0], &key, error) ||
      !DecodeText(words[1], &classes, error) || key.size() != 2 || classes.empty()) {
    if (error->empty()) *error = "expected: key XY CLASSES";
    return false;
  }
  if (keys_.count(key)) {
    *error = "key " + std::string(words[0]) + " is given twice";
    return false;
  }
  keys_[key] = classes;
  return true;
}

bool CClassCatalogue::AddFold(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  char category;
  std::string kept;
  if (words.empty() || words.size() > 2 || !OneLetter(words[0], &category, error) ||
      (words.size() == 2 && !DecodeText(words[1], &kept, error))) {
    if (error->empty()) *error = "expected: fold CATEGORY [SUBCLASSES]";
    return false;
  }
  // Without a second word kept is empty, and ClassesOf then folds every subclass of the category.
  // A later line for the same category replaces this entry.
  folds_[category] = kept;
  return true;
}

// Positions, values and marks share one set of names, so a pos line and a val line cannot both
// define the same one.
bool CClassCatalogue::CheckNewName(const std::string& name, std::string* error) const {
  if (!IsFeatureName(name)) {
    *error = "a name is lower-case letters, digits and '-', beginning with a letter";
    return false;
  }
  if (!positions_.count(name) && !values_.count(name) && !marks_.count(name)) return true;
  *error = "the name " + name + " is defined twice";
  return false;
}

bool CClassCatalogue::AddPosition(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  Place place;
  std::string letters;
  if (words.size() < 2 || words.size() > 3) {
    *error = "expected: pos NAME PLACE [LETTERS]";
    return false;
  }
  std::string name(words[0]);
  if (!CheckNewName(name, error) || !ParsePlace(words[1], &place, error)) return false;
  // "*" is caught before decoding and means the same as no third word: letters stays empty and
  // this line sets no limit on the place.
  if (words.size() == 3 && words[2] != "*" && !DecodeText(words[2], &letters, error)) return false;
  positions_[name] = {place, letters};
  // Several names may share a place, and their letters add up: "ab" on one line and "c" on another
  // make Takes accept a, b and c there. A line without letters does not lift a limit that another
  // line has set.
  if (!letters.empty()) letters_[place] += letters;
  return true;
}

bool CClassCatalogue::AddValue(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  if (words.size() < 2) {
    *error = "expected: val NAME PLACE=LETTER ...";
    return false;
  }
  std::string name(words[0]);
  if (!CheckNewName(name, error)) return false;
  // Collected aside, so that a bad later setting leaves no half-defined value behind. The letters
  // are not compared with Takes here, so a val line may come before the pos lines for its places.
  std::vector<std::pair<Place, char>> settings;
  for (size_t i = 1; i < words.size(); ++i) {
    size_t equals = words[i].find('=');
    Place place;
    char letter;
    if (equals == std::string_view::npos) {
      *error = "expected PLACE=LETTER, not " + std::string(words[i]);
      return false;
    }
    if (!ParsePlace(words[i].substr(0, equals), &place, error) ||
        !OneLetter(words[i].substr(equals + 1), &letter, error))
      return false;
    settings.push_back({place, letter});
  }
  values_[name] = std::move(settings);
  return true;
}

bool CClassCatalogue::AddMark(std::string_view rest, std::string* error) {
  std::vector<std::string_view> words = Words(rest);
  char byte;
  if (words.size() != 2) {
    *error = "expected: mark NAME BYTE";
    return false;
  }
  std::string name(words[0]);
  if (!CheckNewName(name, error) || !OneLetter(words[1], &byte, error)) return false;
  // Tested on the decoded byte, so any spelling that decodes to one of these is refused too.
  if (byte == '&' || byte == '#' || byte == '\t' || byte == '\n' || byte == '\r') {
    *error = "a mark cannot be '&', '#', a TAB or a line end";
    return false;
  }
  marks_[name] = byte;
  return true;
}

const std::string* CClassCatalogue::ClassesOf(char category, char subclass) const {
  // The braces matter: they make a string of these two bytes, while parentheses would mean a count
  // and a fill character.
  std::string key{category, subclass};
  // If the fold line of category N keeps "12", subclass 1 looks up "N1" while subclass 3, or none
  // (0), looks up "N0". A category without a fold line is looked up exactly as given.
  auto fold = folds_.find(category);
  if (fold != folds_.end() && (subclass == 0 || fold->second.find(subclass) == std::string::npos))
    key[1] = '0';
  auto found = keys_.find(key);
  return found == keys_.end() ? nullptr : &found->second;
}

ClassBlock CClassCatalogue::BlockOf(char cls) const {
  auto found = blocks_.find(cls);
  return found == blocks_.end() ? ClassBlock{} : found->second;
}

// The string holds the letters from this name's own line; the joined set for the place is what
// Takes uses. The pointer refers into the catalogue, so it must not outlive it.
const std::pair<Place, std::string>* CClassCatalogue::FindPosition(const std::string& name) const {
  auto found = positions_.find(name);
  return found == positions_.end() ? nullptr : &found->second;
}

const std::vector<std::pair<Place, char>>* CClassCatalogue::FindValue(const std::string& name) const {
  auto found = values_.find(name);
  return found == values_.end() ? nullptr : &found->second;
}

// The cast keeps bytes from 128 up positive: where char is signed, byte 0xFF would otherwise come
// back as -1 and look like an unknown name.
int CClassCatalogue::MarkByte(const std::string& name) const {
  auto found = marks_.find(name);
  return found == marks_.end() ? -1 : static_cast<unsigned char>(found->second);
}

// A place for which no pos line listed letters accepts any letter.
bool CClassCatalogue::Takes(const Place& place, char letter) const {
  auto found = letters_.find(place);
  return found == letters_.end() || found->second.find(letter) != std::string::npos;
}

}  // namespace dictc
