// The word parts of a phrase entry ("part WORD PARADIGM"): which words of the
// headword inflect, and by which Spanish paradigm, so that the lexical phase
// finds the phrase in its inflected forms ("fines de semana") and checks that
// its noun and adjective parts agree.
//
// The parts go into the entry's second block, which the reading takes over at
// code positions 360..376: the number of the head word (whose ending length is
// position 2), then four parts of four letters each: word number, class
// letter, ending-length digit, paradigm letter; unused parts are "0000". The
// block starts at feature position 130 for nouns and adjectives and 330 for
// verbs, and a non-blank marker byte (39, 36, 47) tells the reading builder
// that the entry has it.
#include <algorithm>
#include <iterator>

#include "tools/dictc/feature_area.h"

namespace dictc {

namespace {

constexpr int kPartsMax = 4;
constexpr int kPartLetters = 4;
constexpr char kMarkerLetter = 'x';

struct PartBlock {
  char cls;
  int marker;
  int first;
};
constexpr PartBlock kPartBlocks[] = {{'n', 39, 130}, {'a', 36, 130}, {'v', 47, 330}};

struct PartClass {
  ParadigmClass paradigm;
  char letter;
};
constexpr PartClass kPartClasses[] = {
    {ParadigmClass::kSourceNoun, 'n'},
    {ParadigmClass::kSourceAdjective, 'a'},
    {ParadigmClass::kSourceVerb, 'v'},
};
static_assert(std::size(kPartClasses) == 3);

char PartClassLetter(ParadigmClass c) {
  for (const PartClass& row : kPartClasses)
    if (row.paradigm == c) return row.letter;
  return '0';
}

// The length of the ending that `word` is written with: form 1's when the
// word ends with it, else the longest form of the paradigm it ends with;
// -1 when it ends with none.
int WrittenEndingLength(const Paradigm& paradigm, const std::string& word) {
  auto fits = [&](size_t k) {
    return k < paradigm.forms.size() && paradigm.forms[k] != "&" && word.ends_with(paradigm.forms[k]);
  };
  if (fits(0)) return static_cast<int>(paradigm.forms[0].size());
  int longest = -1;
  for (size_t k = 1; k < paradigm.forms.size(); ++k)
    if (fits(k) && static_cast<int>(paradigm.forms[k].size()) > longest)
      longest = static_cast<int>(paradigm.forms[k].size());
  return longest;
}

}  // namespace

bool CFeatureArea::ApplyPart(std::string_view item, const std::vector<std::string_view>& words,
                             const CParadigmSet& paradigms, std::string* error) {
  auto [keyword, rest] = SplitKeyword(item);
  auto [numberText, name] = SplitKeyword(rest);
  long word = 0;
  const long lastWord = std::min<long>(static_cast<long>(words.size()), 9);
  if (!ParseInteger(numberText, 1, lastWord, &word) || name.empty()) {
    *error = "expected: part WORD PARADIGM, WORD a word of the headword (1.." + std::to_string(lastWord) + ")";
    return false;
  }
  const Paradigm* paradigm = paradigms.Find(std::string(name));
  if (paradigm == nullptr || !IsSourceClass(paradigm->cls)) {
    *error = "part " + std::to_string(word) + ": " + std::string(name) + " is no source paradigm";
    return false;
  }
  if (static_cast<int>(parts_.size()) == kPartsMax || (!parts_.empty() && parts_.back().word >= word)) {
    *error = "at most four parts, in the order of their words";
    return false;
  }
  parts_.push_back({static_cast<int>(word), paradigm, std::string(words[word - 1]), line_});
  return true;
}

void CFeatureArea::WriteParts(std::vector<FeatureFault>* faults) {
  if (parts_.empty()) return;
  const PartBlock* block = nullptr;
  for (const PartBlock& candidate : kPartBlocks)
    if (candidate.cls == code_[0]) block = &candidate;
  const Part& head = parts_.front();
  if (block == nullptr) {
    faults->push_back({head.line, "an entry of class " + DescribeLetter(code_[0]) + " takes no phrase parts"});
    return;
  }
  // Position 2 holds the head word's ending length: the head is word 1, which
  // the entry's own paradigm inflects.
  if (head.word != 1 || paradigms_.empty() || paradigms_.front().paradigm != head.paradigm) {
    faults->push_back({head.line, "the first part must be word 1 with the entry's own paradigm"});
    return;
  }
  std::string letters(1, '1');
  for (const Part& part : parts_) {
    const int ending = WrittenEndingLength(*part.paradigm, part.text);
    if (ending < 0 || ending > 9) {
      faults->push_back({part.line, "part " + std::to_string(part.word) + ": \"" + part.text +
                                        "\" ends with no form of paradigm " + part.paradigm->name});
      return;
    }
    letters += static_cast<char>('0' + part.word);
    letters += PartClassLetter(part.paradigm->cls);
    letters += static_cast<char>('0' + ending);
    letters += static_cast<char>(kParadigmLetterBase + part.paradigm->number);
  }
  letters.resize(1 + kPartsMax * kPartLetters, '0');
  line_ = head.line;
  std::string error;
  for (size_t i = 0; i < letters.size(); ++i)
    if (!Set(block->first + static_cast<int>(i), letters[i], &error)) return faults->push_back({line_, error});
  if (!has(block->marker) && !Set(block->marker, kMarkerLetter, &error)) faults->push_back({line_, error});
}

}  // namespace dictc
