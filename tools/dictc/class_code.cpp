/*
 * Gathers the feature items of one class-block entry and lays them out as a 1024-letter grammar
 * code. ApplyItem turns an item into a key, single letters or an English descriptor and stores
 * them with their source line; no positions are worked out yet, because these depend on the key's
 * class string and the key may come after the letters. Finish then resolves the places under the
 * key, fills the code and returns the faults it collects. Trimmed and At read the code that Finish
 * built, so they come last. Descriptors hold pointers into the paradigm set, which must outlive
 * the call of Finish.
 */
#include "tools/dictc/class_code.h"

#include "platform/zelvoldb/stored_entry.h"
#include "tools/dictc/source_text.h"

namespace dictc {

namespace {

constexpr int kDescriptorLetters = 16;  // the letters a descriptor may take at a block's end
// A descriptor value is stored as one byte, base plus value: 60 + 195 = 255 is the highest that
// fits.
constexpr int kDescriptorValueMax = 255 - kDescriptorBase;

// Ties the class letter of an "english" item to the paradigm class it accepts, so that a noun
// descriptor cannot name a verb paradigm.
struct EnglishClass {
  char cls;
  ParadigmClass paradigm;
};
constexpr EnglishClass kEnglishClasses[] = {
    {'n', ParadigmClass::kSourceNoun},
    {'a', ParadigmClass::kSourceAdjective},
    {'v', ParadigmClass::kSourceVerb},
};

const EnglishClass* FindEnglishClass(std::string_view name) {
  for (const EnglishClass& row : kEnglishClasses)
    if (name.size() == 1 && name[0] == row.cls) return &row;
  return nullptr;
}

// The headword's words without its gap markers.
std::vector<std::string_view> PlainWords(const std::vector<std::string_view>& words) {
  std::vector<std::string_view> plain;
  for (std::string_view word : words)
    if (zelvoldb::GapMarkerWidth(word) == 0) plain.push_back(word);
  return plain;
}

// The parts of the code head a run of letters by number stays within:
// position 3, the short area 4-27, the list and output marks 28-30.
int PlainArea(int position) { return position == 3 ? 0 : position <= kShortAreaLast ? 1 : position <= 30 ? 2 : 3; }

}  // namespace

// The '0' letters that Finish puts into the blocks are not blanks and stay, so the result reaches
// at least to the end of the last laid-out block. Before Finish the code is empty and so is the
// result.
std::string CClassCode::Trimmed() const {
  size_t end = code_.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : code_.substr(0, end + 1);
}

// Refuses a second letter for the same place instead of replacing the first, so two items that
// disagree are reported and not decided by their order. The letter keeps the line of its item for
// later faults in Finish.
bool CClassCode::Set(const Place& place, char letter, std::string* error) {
  if (letter == 0) {
    *error = "a code letter cannot be NUL";
    return false;
  }
  if (letters_.count(place)) {
    *error = DescribePlace(place) + " is set twice";
    return false;
  }
  letters_[place] = {letter, line_};
  return true;
}

bool CClassCode::SetLetters(const Place& place, std::string_view letters, std::string* error) {
  std::string decoded;
  if (!DecodeText(letters, &decoded, error)) return false;
  if (decoded.empty()) {
    *error = "no letters after '='";
    return false;
  }
  // Consecutive letters go to consecutive places. For a plain position the run must stay in its
  // area: "28=" takes up to three letters (28, 29, 30), and a fourth would reach 31, where the
  // long blocks begin. For a block place the length is checked in PositionOf. Letters stored
  // before a failure stay stored.
  for (size_t i = 0; i < decoded.size(); ++i) {
    Place at = place;
    at.letter += static_cast<int>(i);
    if (place.cls == 0 && i > 0 && PlainArea(at.letter) != PlainArea(place.letter)) {
      *error = "letters from position " + std::to_string(place.letter) + " run into the blocks";
      return false;
    }
    if (!Set(at, decoded[i], error)) return false;
  }
  return true;
}

bool CClassCode::ApplyEnglish(std::string_view rest, const std::vector<std::string_view>& words,
                              const CParadigmSet& paradigms, std::string* error) {
  auto [clsName, more] = SplitKeyword(rest);
  auto [name, options] = SplitKeyword(more);
  const EnglishClass* row = FindEnglishClass(clsName);
  const Paradigm* paradigm = paradigms.Find(std::string(name));
  if (!row || name.empty()) {
    *error = "expected: english n|a|v PARADIGM [ending N] [word N]";
    return false;
  }
  if (!paradigm || paradigm->cls != row->paradigm) {
    *error = "english " + std::string(clsName) + " needs a " + ParadigmClassName(row->paradigm) +
             " paradigm, not " + std::string(name);
    return false;
  }
  // Two descriptors of one class would claim the same letters at the end of its long block.
  for (const Descriptor& d : descriptors_) {
    if (d.cls == row->cls) {
      *error = "class " + std::string(clsName) + " has two English paradigms";
      return false;
    }
  }
  std::vector<std::string_view> plain = PlainWords(words);
  // An ending of -1 means not given, which differs from a written "ending 0"; the parser accepts
  // no negative value, so the two cannot be confused.
  long ending = -1, word = 1;
  while (!options.empty()) {
    auto [option, after] = SplitKeyword(options);
    auto [value, next] = SplitKeyword(after);
    long* target = option == "ending" ? &ending : option == "word" ? &word : nullptr;
    if (!target || !ParseInteger(value, option == "word" ? 1 : 0, kDescriptorValueMax, target)) {
      *error = "expected \"ending N\" or \"word N\" after the paradigm";
      return false;
    }
    options = next;
  }
  if (word > static_cast<long>(plain.size())) {
    *error = "the headword has no word " + std::to_string(word);
    return false;
  }
  std::string_view inflected = plain[word - 1];
  // The default ending is the length of form 1, where "&" or a missing form counts as empty. With
  // form 1 "y" the word "city" gets ending 1, stored later as byte 61; a word without that ending
  // is refused, since cutting it there would give a wrong stem.
  if (ending < 0) {
    std::string form = paradigm->forms.empty() || paradigm->forms[0] == "&" ? "" : paradigm->forms[0];
    if (!inflected.ends_with(form)) {
      *error = "word " + std::to_string(word) + " does not end with \"" + form +
               "\", form 1 of paradigm " + paradigm->name;
      return false;
    }
    ending = static_cast<long>(form.size());
  }
  if (ending > static_cast<long>(inflected.size())) {
    *error = "the ending is longer than the word";
    return false;
  }
  // The paradigm number shares the one-byte limit of the ending and word values, which
  // ParseInteger has already bounded.
  if (paradigm->number > kDescriptorValueMax) {
    *error = "paradigm " + paradigm->name + " has a number above 195";
    return false;
  }
  // Word 0 tells Finish to leave the word-number letter alone, so it stays '0' unless an item sets
  // it.
  descriptors_.push_back({row->cls, paradigm, static_cast<int>(ending),
                          plain.size() > 1 ? static_cast<int>(word) : 0, line_});
  return true;
}

bool CClassCode::ApplyItem(std::string_view item, const std::vector<std::string_view>& words,
                           int line, const CClassCatalogue& catalogue, const CParadigmSet& paradigms,
                           std::string* error) {
  // Set and ApplyEnglish take the line from this member, so it must be updated before either is
  // called.
  line_ = line;
  if (item.empty()) {
    *error = "an empty feature item";
    return false;
  }
  if (item.starts_with("english ")) return ApplyEnglish(item.substr(8), words, paradigms, error);
  size_t equals = item.find('=');
  if (equals == std::string_view::npos) {
    const auto* settings = catalogue.FindValue(std::string(item));
    if (!settings) {
      *error = "unknown feature name " + std::string(item);
      return false;
    }
    // A setting goes through Set letter by letter, so it also collides with a place that another
    // item has already filled.
    for (const auto& [place, letter] : *settings)
      if (!Set(place, letter, error)) return false;
    return true;
  }
  std::string_view name = Trim(item.substr(0, equals)), letters = Trim(item.substr(equals + 1));
  if (name == "key") {
    std::string key;
    if (!DecodeText(letters, &key, error)) return false;
    if (hasKey() || key.size() != 2) {
      *error = hasKey() ? "the key is set twice" : "a key has two letters";
      return false;
    }
    key_ = key;
    keyLine_ = line;
    return true;
  }
  Place place;
  // Catalogue names are tried first. What remains goes to ParsePlace if it is all digits or
  // contains a dot, such as "17" or "v.l110"; other text is reported as an unknown name.
  if (const auto* named = catalogue.FindPosition(std::string(name))) {
    place = named->first;
  } else if (name.find_first_not_of("0123456789") != std::string_view::npos &&
             name.find('.') == std::string_view::npos) {
    *error = "unknown feature position " + std::string(name);
    return false;
  } else if (!ParsePlace(name, &place, error)) {
    return false;
  }
  return SetLetters(place, letters, error);
}

int CClassCode::PositionOf(const Place& place, const CClassCatalogue& catalogue,
                           const std::string& classes, std::string* error) const {
  if (place.cls == 0) {
    // A short-area position by number only where the key's blocks leave it free.
    int first = kShortAreaFirst;
    // Walks the short blocks in class order to find one that covers the position. With short
    // lengths 10 and 6 the blocks span 4-13 and 14-19, so position 17 is refused as letter 17 - 14
    // + 1 = 4 of the second class. Writing it by block keeps the item tied to the class and not to
    // the key's block order.
    for (char cls : classes) {
      const int length = catalogue.BlockOf(cls).shortLength;
      if (place.letter >= first && place.letter < first + length) {
        const std::string letter = std::to_string(place.letter - first + 1);
        *error = DescribePlace(place) + " lies in the short block of class " + DescribeLetter(cls) +
                 " under the key " + key_ + " (write it " + std::string(1, cls) + ".s" + letter + ")";
        return 0;
      }
      first += length;
    }
    return place.letter;
  }
  size_t at = classes.find(place.cls);
  if (at == std::string::npos) {
    *error = DescribePlace(place) + ": the key " + key_ + " has no class " +
             DescribeLetter(place.cls);
    return 0;
  }
  // Blocks lie end to end, so a block starts after the lengths of the classes before it. If a
  // class with a short block of 5 precedes n, "n.s3" lies at 4 + 5 + 3 - 1 = 11.
  int offset = 0;
  for (size_t i = 0; i < at; ++i) {
    ClassBlock before = catalogue.BlockOf(classes[i]);
    offset += place.longBlock ? before.longLength : before.shortLength;
  }
  ClassBlock block = catalogue.BlockOf(place.cls);
  int length = place.longBlock ? block.longLength : block.shortLength;
  if (place.letter > length) {
    *error = DescribePlace(place) + ": the block has " + std::to_string(length) + " letters";
    return 0;
  }
  int position = (place.longBlock ? kLongAreaFirst : kShortAreaFirst) + offset + place.letter - 1;
  int last = place.longBlock ? kCodeLast : kShortAreaLast;
  if (position > last) {
    *error = DescribePlace(place) + " lies at position " + std::to_string(position) +
             ", beyond the " + (place.longBlock ? "code" : "short area");
    return 0;
  }
  return position;
}

// Needs a two-letter key, so the caller tests hasKey first. Faults do not stop the layout, except
// for a key that is not in the table: without a class string no place can be resolved.
std::vector<FeatureFault> CClassCode::Finish(const CClassCatalogue& catalogue) {
  std::vector<FeatureFault> faults;
  code_.assign(kCodeLast, ' ');
  const std::string* classes = catalogue.ClassesOf(key_[0], key_[1]);
  if (!classes) {
    faults.push_back({keyLine_, "the key " + key_ + " is not in the class-key table"});
    return faults;
  }
  // The key is stored as written; folding affects the lookup of its classes and not these letters.
  code_[0] = key_[0];
  code_[1] = key_[1];
  code_[2] = '0';
  int shortAt = kShortAreaFirst, longAt = kLongAreaFirst;
  for (char cls : *classes) {
    ClassBlock block = catalogue.BlockOf(cls);
    for (int i = 0; i < block.shortLength && shortAt + i <= kShortAreaLast; ++i)
      code_[shortAt + i - 1] = '0';
    for (int i = 0; i < block.longLength && longAt + i <= kCodeLast; ++i) code_[longAt + i - 1] = '0';
    shortAt += block.shortLength;
    longAt += block.longLength;
  }
  // Holds the source line that filled each position, 0 while it is free. It catches clashes that
  // Set cannot see, such as an explicit letter that falls on a descriptor's position.
  std::vector<int> setBy(kCodeLast + 1, 0);
  auto put = [&](int position, char letter, int line, const std::string& what) {
    if (setBy[position]) {
      faults.push_back({line, what + " meets a letter of line " + std::to_string(setBy[position]) +
                                  " at position " + std::to_string(position)});
      return;
    }
    setBy[position] = line;
    code_[position - 1] = letter;
  };
  for (const auto& [place, letter] : letters_) {
    std::string error;
    int position = PositionOf(place, catalogue, *classes, &error);
    if (position == 0) {
      faults.push_back({letter.line, error});
      continue;
    }
    if (!catalogue.Takes(place, letter.letter)) {
      faults.push_back({letter.line, "letter " + DescribeLetter(letter.letter) + " is not one of the letters of " +
                                         DescribePlace(place)});
      continue;
    }
    put(position, letter.letter, letter.line, DescribePlace(place));
  }
  for (const Descriptor& d : descriptors_) {
    ClassBlock block = catalogue.BlockOf(d.cls);
    Place last{d.cls, true, block.longLength};
    std::string error;
    // The descriptor reaches back 15 letters from the block's last one, so a shorter block could
    // not hold it. A long block of exactly 16 letters at the start of the area ends at 31 + 16 - 1
    // = 46, and the word number then lands on 31, its first letter.
    int end = block.longLength >= kDescriptorLetters ? PositionOf(last, catalogue, *classes, &error) : 0;
    if (end == 0) {
      faults.push_back({d.line, "the English paradigm of class " + DescribeLetter(d.cls) +
                                    " needs the class's long block" + (error.empty() ? "" : ": " + error)});
      continue;
    }
    std::string what = "the English paradigm of class " + DescribeLetter(d.cls);
    put(end - 12, static_cast<char>(kDescriptorBase + d.paradigm->number), d.line, what);
    put(end - 13, static_cast<char>(kDescriptorBase + d.ending), d.line, what);
    put(end - 14, d.cls, d.line, what);
    if (d.word > 0) put(end - 15, static_cast<char>(kDescriptorBase + d.word), d.line, what);
  }
  return faults;
}

}  // namespace dictc
