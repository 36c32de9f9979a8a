// Which forms of its English paradigms a written word is, and the readings
// of a one-word entry that follow from them.
#include "engine/english_spanish/lexical/form_readings.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"

namespace en_es {
namespace {

constexpr int kDescriptorParadigm = 13;  // letters counted back from the long block's end
constexpr int kDescriptorEnding = 14;
constexpr int kDescriptorClass = 15;
constexpr char kDescriptorBias = '<';    // 60

// Indexed by form number minus one. Forms 3 and 4 carry 0x200 and 0x100, against the running
// order, and forms 9 to 12 are second variants that the readings treat together with 5 to 8.
constexpr uint32_t kVerbFormBits[12] = {0x40,  0x80,  0x200,   0x100,   0x400,   0x800,
                                        0x1000, 0x2000, 0x40000, 0x80000, 0x100000, 0x200000};

struct ConjugationRow {
  char letter;
  uint32_t mask;
  bool inExpressions;  // also for an inflected word that is not the first
};
// Each mask is ANDed with the matched forms, so its cleared bits are the forms a verb with that
// letter cannot be. '7' lacks 0x1000 and 0x100000, which takes out forms 7 and 11; 'b' lacks 0x100
// as well, which takes out form 4 too.
constexpr ConjugationRow kConjugations[] = {
    {'1', 0x3DFD3F, true},  {'4', 0x3DFEFF, true},  {'5', 0x21E3FF, true},  {'7', 0x2DEFFF, true},
    {'8', 0x1DDFFF, true},  {'9', 0x31F3FF, true},  {'a', 0x31F2FF, false}, {'j', 0x01C3FF, false},
    {'b', 0x2DEEFF, false}, {'c', 0x1DDEFF, false}, {'e', 0x11D3FF, false}, {'f', 0x0DCFFF, false},
    {'g', 0x21E2FF, false}, {'h', 0x11D2FF, false}, {'i', 0x0DCEFF, false}, {'k', 0x01C2FF, false},
};
static_assert(sizeof(kConjugations) / sizeof(kConjugations[0]) == 16);
constexpr uint32_t kAnyConjugation = 0x3DFFFF;

// Class letter, header value of its English base and of its count.
struct EnglishClass {
  char letter;
  int baseValue;
  int countValue;
};
constexpr EnglishClass kEnglishClasses[3] = {{'n', 1, 7}, {'a', 2, 8}, {'v', 3, 9}};

constexpr char kPrepositionMark = '\xFE';

// The first translation group of the entry gets the mark.
void MarkFirstGroup(CEngine* engine, DictEntryRecord* entry, char mark) {
  CEntryAlternatives alternatives(engine);
  if (!alternatives.Load(entry)) return;
  AddAlternativeMark(&alternatives.list, 0, mark, 0);
  alternatives.Write(entry);
}

// Form f of English paradigm p of the class; false when the form is missing.
bool FormText(CEngine* engine, const EnglishClass& cls, int16_t paradigm, int16_t form, char out[256]) {
  GetDictionaryText(engine, out, static_cast<int16_t>(FlexHeaderValue(cls.baseValue) + paradigm), form);
  return std::strcmp(out, "&") != 0;
}

// The whole rest of the word has to be the ending: with stem 3, "boxes" fits the ending "es" but
// "boxed" does not. A stem as long as the word leaves an empty tail, which fits an empty ending.
bool TailEquals(CEngine* engine, const EnglishClass& cls, const std::string& word, int16_t stem, int16_t paradigm,
                int16_t form) {
  // The sign is tested before the cast, and compare() throws when its start lies beyond the text.
  if (stem < 0 || size_t(stem) > word.size()) return false;
  char text[256];
  return FormText(engine, cls, paradigm, form, text) && word.compare(size_t(stem), std::string::npos, text) == 0;
}

// An apostrophe is taken off before the endings are compared, and it decides which bit a match may
// give: "boy's" is compared as "boy" and only form 1 counts, as 0x8000; "boys'" is compared as
// "boys" and only form 2 counts, as 0x10000. Word info mode leaves the apostrophe in place.
uint32_t NounMask(CEngine* engine, std::string word, int16_t stem, int16_t paradigm) {
  const EnglishClass& cls = kEnglishClasses[0];
  bool plural = false, singular = false, singleS = false;
  if (!engine->wordInfoMode && word.size() > 1) {
    if (word.back() == '\'') {
      plural = true;
      word.pop_back();
      const size_t n = word.size();
      singleS = n >= 2 && (word[n - 1] == 's' || word[n - 1] == 'S') && word[n - 2] != 's' && word[n - 2] != 'S';
    } else if (word.size() > 2 && word[word.size() - 2] == '\'' && (word.back() == 's' || word.back() == 'S')) {
      singular = true;
      word.resize(word.size() - 2);
    }
  }
  uint32_t mask = 0;
  if (TailEquals(engine, cls, word, stem, paradigm, 1)) mask |= singular ? kSingularPossessive : plural ? 0 : 1;
  if (TailEquals(engine, cls, word, stem, paradigm, 2)) mask |= plural ? kPluralPossessive : singular ? 0 : 2;
  // Reaches a plural not built with s: for "childrens'" with stem 5 and ending "ren", the tail
  // "rens" fails, and without its s it matches. A double s, as in "boss'", is not cut.
  if (mask == 0 && singleS && TailEquals(engine, cls, word.substr(0, word.size() - 1), stem, paradigm, 2))
    mask |= kPluralPossessive;
  return mask;
}

struct Descriptor {
  int16_t paradigm = 0;
  int16_t stem = -1;
};

Descriptor ReadDescriptor(CEngine* engine, const DictEntryRecord* entry, const EnglishClass& cls,
                          const std::string& written) {
  Descriptor d;
  const char* code = entry->code;
  if (!HasCodeClass(engine, code, cls.letter)) return d;
  const int16_t length = GetClassExtLength(cls.letter);
  if (length < kDescriptorClass) return d;
  const char* block = GetClassExtBlock(engine, code, cls.letter);
  // Paradigms above 67 lie above 0x7F: read the letters unsigned.
  const int p = static_cast<unsigned char>(block[length - kDescriptorParadigm]);
  const int e = static_cast<unsigned char>(block[length - kDescriptorEnding]);
  if (block[length - kDescriptorClass] != cls.letter || p <= kDescriptorBias ||
      p - kDescriptorBias > FlexHeaderValue(cls.countValue))
    return d;
  const int ending = e < kDescriptorBias ? 0 : e - kDescriptorBias;
  // The padding has to go, since the ending is counted back from the last letter: "city" with
  // ending letter '=' (61) gives 4 - 1 = 3, the stem "cit".
  const std::string headword = TrimmedHeadword(entry->headword);
  const int stem = int(headword.size()) - ending;
  if (stem < 0 || size_t(stem) > written.size()) return d;
  // Later compares look only at the tail, so without this test "pities" could pass as a form of
  // "city".
  if (!WrittenStemMatches(engine, written.c_str(), headword.c_str(), static_cast<int16_t>(stem))) return d;
  d.paradigm = static_cast<int16_t>(p - kDescriptorBias);
  d.stem = static_cast<int16_t>(stem);
  return d;
}

}  // namespace

std::string TrimmedHeadword(const char* text) {
  size_t n = std::strlen(text);
  while (n >= 8 && std::memcmp(text + n - 8, "        ", 8) == 0) n -= 8;
  while (n > 0 && text[n - 1] == ' ') --n;
  return std::string(text, n);
}

bool WrittenStemMatches(CEngine* engine, const char* written, const char* base, int16_t stem) {
  if (stem < 0 || std::strlen(written) < size_t(stem) || std::strlen(base) < size_t(stem)) return false;
  for (int16_t i = 0; i < stem; ++i)
    if (ToLowerCp850(engine, written[i]) != ToLowerCp850(engine, base[i])) return false;
  return true;
}

// For an expression word, letters whose row is not marked inExpressions cut nothing: 'b' then
// gives the full mask, while '7' still clears forms 7 and 11.
uint32_t ConjugationMask(char letter, bool expressionWord) {
  for (const ConjugationRow& row : kConjugations)
    if (row.letter == letter) return (!expressionWord || row.inExpressions) ? row.mask : kAnyConjugation;
  return kAnyConjugation;
}

// Bits add up, as one spelling can be several forms: a tail equal to the endings of verb forms 1
// and 5 gives 0x440. A paradigm of 0 or above the header's count contributes nothing.
uint32_t FormMatchMask(CEngine* engine, const char* word, int16_t nounStem, int16_t adjectiveStem, int16_t verbStem,
                       int16_t nounParadigm, int16_t adjectiveParadigm, int16_t verbParadigm) {
  const std::string w(word);
  uint32_t mask = 0;
  if (nounParadigm > 0 && nounParadigm <= FlexHeaderValue(7)) mask |= NounMask(engine, w, nounStem, nounParadigm);
  if (adjectiveParadigm > 0 && adjectiveParadigm <= FlexHeaderValue(8))
    for (int16_t f = 1; f <= 4; ++f)
      if (TailEquals(engine, kEnglishClasses[1], w, adjectiveStem, adjectiveParadigm, f)) mask |= 0x4u << (f - 1);
  if (verbParadigm > 0 && verbParadigm <= FlexHeaderValue(9)) {
    const int forms = FlexHeaderValue(15) > 11 ? 12 : 8;
    for (int16_t f = 1; f <= forms; ++f)
      if (TailEquals(engine, kEnglishClasses[2], w, verbStem, verbParadigm, f)) mask |= kVerbFormBits[f - 1];
  }
  return mask;
}

// Without a written word the headword itself is matched, and a class outside n, a, v and p calls
// for `other`; with one, only the three paradigm readings are made. The returned bits tell which
// of the four records were written, and the caller must not read the rest.
int SplitEntryReadings(CEngine* engine, const DictEntryRecord* entry, const char* written, int16_t writtenLength,
                       DictEntryRecord* noun, DictEntryRecord* adjective, DictEntryRecord* verb,
                       DictEntryRecord* other) {
  const bool noWord = written == nullptr || written[0] == '\0' || writtenLength <= 0;
  int result = 0;
  if (noWord) {
    // A finite verb entry is passed on whole when no word is written; for a written word it gives
    // no reading at all.
    if (IsFiniteVerbCode(entry->code)) {
      CopyDictEntryRecord(verb, entry);
      return kReadingVerb;
    }
    char classes[kClassStringSize] = {};
    // The class tests below use this copy, because the drops change other->code step by step.
    char code[kCodeSize + 1];
    std::memcpy(code, entry->code, kCodeSize);
    code[kCodeSize] = '\0';
    const bool hasClasses = GetCodeClasses(engine, code, classes) != 0 && classes[0] != '\0';
    bool wantOther = !hasClasses;
    for (const char* c = classes; *c != '\0'; ++c)
      if (std::strchr("navp", *c) == nullptr) wantOther = true;
    if (wantOther) {
      CopyDictEntryRecord(other, entry);
      if (other->code[0] == '0' && other->code[1] == 'p') {
        MakePrepositionEntry(engine, other);
        MarkFirstGroup(engine, other, kPrepositionMark);
      } else {
        if (HasCodeClass(engine, code, 'n')) DropNounClass(engine, other);
        if (HasCodeClass(engine, code, 'a')) DropAdjectiveClass(engine, other);
        if (HasCodeClass(engine, code, 'v')) DropVerbClass(engine, other);
      }
      result |= kReadingOther;
    }
  } else if (IsFiniteVerbCode(entry->code)) {
    return 0;
  }
  // writtenLength must not exceed the text, because that many characters are copied without
  // looking for its end.
  const std::string word = noWord ? TrimmedHeadword(entry->headword) : std::string(written, size_t(writtenLength));
  Descriptor d[3];
  for (int k = 0; k < 3; ++k) d[k] = ReadDescriptor(engine, entry, kEnglishClasses[k], word);
  if (d[0].paradigm == 0 && d[1].paradigm == 0 && d[2].paradigm == 0) return result;
  uint32_t mask = FormMatchMask(engine, word.c_str(), d[0].stem, d[1].stem, d[2].stem, d[0].paradigm,
                                d[1].paradigm, d[2].paradigm);
  if (noWord) mask |= kNoWordWritten;
  if (mask & kVerbForms) {
    const char* verbLong = GetClassExtBlock(engine, entry->code, 'v');
    // The OR limits the cut to verb bits. With letter '7' a mask of 0x1C00 (forms 5, 6 and 7)
    // becomes 0xC00, while noun and adjective bits stay.
    mask &= ConjugationMask(verbLong[109], false) | ~kVerbForms;
  }
  char probe[256];
  // Flag 2 says no word was written; 8 and 16 that the noun has forms 1 and 2; 32 that the
  // adjective has form 2. BuildFormReadings also tests 1 and 4, which are not set on this path.
  int flags = noWord ? 2 : 0;
  if (d[0].paradigm > 0 && FormText(engine, kEnglishClasses[0], d[0].paradigm, 1, probe)) flags |= 8;
  if (d[0].paradigm > 0 && FormText(engine, kEnglishClasses[0], d[0].paradigm, 2, probe)) flags |= 16;
  if (d[1].paradigm > 0 && FormText(engine, kEnglishClasses[1], d[1].paradigm, 2, probe)) flags |= 32;
  return result | BuildFormReadings(engine, entry, noun, adjective, verb, mask, flags);
}

void InstallFormReadings() {
  FormReadingHooks hooks = {};
  hooks.splitEntry = SplitEntryReadings;
  hooks.splitExpression = SplitExpressionReadings;
  hooks.filterEntryCodes = FilterEntryCodes;
  hooks.mergeExpression = MergeExpressionReadings;
  hooks.makeLiteral = MakeLiteralEntry;
  SetFormReadingHooks(hooks);
}

}  // namespace en_es
