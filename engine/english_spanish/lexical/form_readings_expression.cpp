// The readings of a multi-word dictionary expression: which forms its
// inflected word is in the text as written, word by word against the
// expression's headword.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/lexical/form_readings.h"

namespace en_es {
namespace {

constexpr char kDescriptorBias = '<';  // 60
constexpr uint32_t kClassBits[3] = {kNounForms, kAdjectiveForms, kVerbForms};
constexpr uint32_t kBaseBits[3] = {0x1, 0x4, 0x40};
constexpr char kClassLetters[3] = {'n', 'a', 'v'};
constexpr int kCountValues[3] = {7, 8, 9};  // header values of the English counts
constexpr int kBaseValues[3] = {1, 2, 3};

struct WordAt {
  std::string text;
  size_t end = 0;  // position after the word in the written text
};

std::vector<WordAt> SplitAt(const std::string& text) {
  std::vector<WordAt> words;
  for (size_t i = 0; i < text.size();) {
    while (i < text.size() && text[i] == ' ') ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back({text.substr(start, i - start), i});
  }
  return words;
}

bool IsGapMarker(const std::string& word) {
  return word.size() >= 2 && word[0] == '{' && word[1] >= '0' && word[1] <= '9';
}

// The headword without its 0x02 marks and gap markers, word by word.
std::vector<std::string> ExpressionWords(const char* headword) {
  std::string clean;
  for (const char* c = headword; *c != '\0'; ++c)
    if (*c != '\x02') clean += *c;
  std::vector<std::string> words;
  for (WordAt& w : SplitAt(clean))
    if (!IsGapMarker(w.text)) words.push_back(std::move(w.text));
  return words;
}

// The English paradigm of one class of an expression and its inflected word.
struct ExpressionDescriptor {
  int16_t paradigm = 0;
  int16_t stem = -1;
  size_t word = 0;  // 0-based among the expression's words
};

ExpressionDescriptor ReadExpressionDescriptor(CEngine* engine, char* code, int k,
                                              const std::vector<std::string>& words) {
  ExpressionDescriptor d;
  const char letter = kClassLetters[k];
  const int16_t length = GetClassExtLength(letter);
  if (!HasCodeClass(engine, code, letter) || length < 16) return d;
  const char* block = GetClassExtBlock(engine, code, letter);
  // Paradigms above 67 lie above 0x7F: read the letters unsigned.
  const int p = static_cast<unsigned char>(block[length - 13]), e = static_cast<unsigned char>(block[length - 14]),
            w = static_cast<unsigned char>(block[length - 16]);
  if (block[length - 15] != letter || p <= kDescriptorBias || p - kDescriptorBias > FlexHeaderValue(kCountValues[k]))
    return d;
  const size_t word = w > kDescriptorBias ? size_t(w - kDescriptorBias - 1) : 0;
  const int ending = e < kDescriptorBias ? 0 : e - kDescriptorBias;
  if (word >= words.size() || int(words[word].size()) < ending) return d;
  d.paradigm = static_cast<int16_t>(p - kDescriptorBias);
  d.stem = static_cast<int16_t>(int(words[word].size()) - ending);
  d.word = word;
  return d;
}

bool FormExists(CEngine* engine, int k, int16_t paradigm, int16_t form) {
  char text[256];
  GetDictionaryText(engine, text, static_cast<int16_t>(FlexHeaderValue(kBaseValues[k]) + paradigm), form);
  return std::strcmp(text, "&") != 0;
}

// The forms of class k that the written word is; base is the expression's
// own word, whose stem the written word must begin with.
uint32_t ClassFormMask(CEngine* engine, int k, const char* word, const char* base, const ExpressionDescriptor& d) {
  if (!WrittenStemMatches(engine, word, base, d.stem)) return 0;
  const int16_t stems[3] = {k == 0 ? d.stem : int16_t(0), k == 1 ? d.stem : int16_t(0), k == 2 ? d.stem : int16_t(0)};
  const int16_t paradigms[3] = {k == 0 ? d.paradigm : int16_t(0), k == 1 ? d.paradigm : int16_t(0),
                                k == 2 ? d.paradigm : int16_t(0)};
  return FormMatchMask(engine, word, stems[0], stems[1], stems[2], paradigms[0], paradigms[1], paradigms[2]) &
         kClassBits[k];
}

// The final mark a last written word carries beyond the expression's word:
// '\'', 's' ("'s"), '-' or 0 when the words are equal; 'x' no match.
char LastWordTail(CEngine* engine, const std::string& written, const std::string& word) {
  if (TextEqualsIgnoreCase(engine, written.c_str(), word.c_str())) return 0;
  const std::string head = written.substr(0, word.size());
  if (written.size() <= word.size() || !TextEqualsIgnoreCase(engine, head.c_str(), word.c_str())) return 'x';
  const std::string tail = written.substr(word.size());
  if (tail == "'" || tail == "-") return tail[0];
  if (tail == "'s" || tail == "'S") return 's';
  return 'x';
}

// How the written words match one class of the expression: the form bits of
// its inflected word, the final mark of the last word and whether a noun word
// of a verb expression stood in the plural.
struct ClassMatch {
  bool all = true;
  uint32_t mask = 0;
  char tail = 0;
  bool nounPlural = false;
};

ClassMatch MatchClassWords(CEngine* engine, int k, const ExpressionDescriptor d[3],
                           const std::vector<std::string>& words, const std::vector<WordAt>& textWords,
                           const char* word) {
  ClassMatch m;
  const size_t last = words.size() - 1;
  for (size_t j = 0; j <= last && m.all; ++j) {
    const std::string& w = textWords[j].text;
    if (j == d[k].word) {
      m.mask = ClassFormMask(engine, k, w.c_str(), words[j].c_str(), d[k]);
      if (m.mask == 0 && j == last) {
        // A last word may end in a hyphen or go on after a '/'.
        std::string cut = w.substr(0, w.find('/'));
        if (!cut.empty() && cut.back() == '-') cut.pop_back();
        m.mask = ClassFormMask(engine, k, cut.c_str(), words[j].c_str(), d[k]);
        if (m.mask != 0) m.tail = w.find('/') != std::string::npos ? '/' : '-';
      }
      m.all = m.mask != 0;
    } else if (k == 2 && d[0].paradigm > 0 && j == d[0].word) {
      // The noun word of a verb expression: as written, or as its plural.
      if (!TextEqualsIgnoreCase(engine, w.c_str(), words[j].c_str())) {
        const uint32_t nounMask = ClassFormMask(engine, 0, w.c_str(), words[j].c_str(), d[0]);
        m.all = (nounMask & 0x2) != 0 && (nounMask & 0x1) == 0;
        m.nounPlural = m.all;
      }
    } else if (j == 0) {
      m.all = TextEqualsIgnoreCase(engine, w.c_str(), word != nullptr && word[0] != '\0' ? word : w.c_str()) &&
              TextEqualsIgnoreCase(engine, w.c_str(), words[0].c_str());
    } else if (j == last) {
      m.tail = LastWordTail(engine, w, words[j]);
      if (m.tail == 's' && engine->wordInfoMode != 0) m.tail = 'x';  // "'s" only outside word information
      m.all = m.tail != 'x';
      if (m.all && m.tail == 's' && k == 0) m.mask = kSingularPossessive;
    } else {
      m.all = TextEqualsIgnoreCase(engine, w.c_str(), words[j].c_str());
    }
  }
  return m;
}

// The forms of the headword itself, when no word is written.
uint32_t BaseMask(CEngine* engine, char* code, const ExpressionDescriptor d[3], const std::vector<std::string>& words) {
  uint32_t mask = kNoWordWritten;
  for (int k = 0; k < 3; ++k) {
    if (d[k].paradigm > 0)
      mask |= ClassFormMask(engine, k, words[d[k].word].c_str(), words[d[k].word].c_str(), d[k]);
    else if (HasCodeClass(engine, code, kClassLetters[k]))
      mask |= kBaseBits[k];
  }
  return mask;
}

// The forms the written text gives, class by class; *matchEnd the position
// after the expression's last word in it. 0 when no class matches.
uint32_t WrittenMask(CEngine* engine, char* code, const ExpressionDescriptor d[3],
                     const std::vector<std::string>& words, const std::string& text, const char* word, bool exact,
                     int16_t* matchEnd) {
  uint32_t mask = 0;
  char tail = 0;
  const std::vector<WordAt> textWords = SplitAt(text);
  if (textWords.size() < words.size()) return 0;
  const size_t last = words.size() - 1;
  for (int k = 0; k < 3; ++k) {
    if (!HasCodeClass(engine, code, kClassLetters[k])) continue;
    if (d[k].paradigm == 0) {
      // Without an inflected word only the base form, on an exact match.
      if (exact) mask |= kBaseBits[k];
      continue;
    }
    ClassMatch m = MatchClassWords(engine, k, d, words, textWords, word);
    if (!m.all) continue;
    if (k == 2) {
      // The conjugation letter: the short table for a word after the first.
      m.mask &= ConjugationMask(GetClassExtBlock(engine, code, 'v')[109], d[k].word != 0);
      if (m.mask == 0) continue;
    }
    mask |= m.mask | (m.nounPlural ? kNounAsPlural : 0);
    if (m.tail != 0) tail = m.tail;
  }
  if (mask != 0) {
    size_t end = textWords[last].end;
    if (tail == '\'' || tail == '-') end -= 1;
    if (tail == '/') end = textWords[last].end - textWords[last].text.size() + textWords[last].text.find('/');
    *matchEnd = static_cast<int16_t>(end);
  }
  return mask;
}

}  // namespace

int SplitExpressionReadings(CEngine* engine, const char*, const LookupRecord* phrase, const char* word,
                            int16_t writtenLength, const char* written, int16_t* matchEnd, LookupRecord* noun,
                            LookupRecord* adjective, LookupRecord* verb, LookupRecord* other) {
  auto entry = std::make_unique<DictEntryRecord>();
  LookupToDictEntryRecord(engine, phrase, entry.get());
  int flags = 1;
  if (entry->code[1] == '1') {
    entry->code[1] = entry->code[0] == 'g' ? 'p' : '0';
    flags |= 4;
  }
  const std::string text = written != nullptr && writtenLength > 0
                               ? std::string(written, strnlen(written, size_t(writtenLength)))
                               : std::string();
  const bool noWord = text.empty();
  const std::vector<std::string> words = ExpressionWords(phrase->headword);
  if (words.empty()) return 0;
  std::string head;
  for (const std::string& w : words) head += (head.empty() ? "" : " ") + w;

  // The written text begins with the expression as it stands.
  bool exact = noWord;
  if (!noWord && text.size() >= head.size() &&
      MatchesLowerCase(engine, text.substr(0, head.size()).c_str(), head.c_str())) {
    const char next = text.size() > head.size() ? text[head.size()] : ' ';
    exact = next == ' ' || next == '\'' || next == '/' || next == '-' || next == '\xC2';
  }
  if (IsFiniteVerbCode(entry->code)) {
    if (!exact) return 0;
    CopyLookupRecord(verb, phrase);
    return kReadingVerb;
  }

  char code[kCodeSize + 1];
  std::memcpy(code, entry->code, kCodeSize);
  code[kCodeSize] = '\0';
  ExpressionDescriptor d[3];
  for (int k = 0; k < 3; ++k) d[k] = ReadExpressionDescriptor(engine, code, k, words);

  const uint32_t mask = noWord ? BaseMask(engine, code, d, words)
                                : WrittenMask(engine, code, d, words, text, word, exact, matchEnd);
  if (!noWord && mask == 0) return 0;
  if (exact) flags |= 2;
  if (d[0].paradigm > 0 && FormExists(engine, 0, d[0].paradigm, 1)) flags |= 8;
  if (d[0].paradigm > 0 && FormExists(engine, 0, d[0].paradigm, 2)) flags |= 16;
  if (d[1].paradigm > 0 && FormExists(engine, 1, d[1].paradigm, 2)) flags |= 32;

  DictEntryRecord readings[4];
  int bits = 0;
  if (mask & (kNounForms | kAdjectiveForms | kVerbForms))
    bits = BuildFormReadings(engine, entry.get(), &readings[0], &readings[1], &readings[2], mask, flags);
  if (mask & kNoWordWritten) {
    DictEntryRecord base[3];
    if (SplitEntryReadings(engine, entry.get(), "", 0, &base[0], &base[1], &base[2], &readings[3]) & kReadingOther)
      bits |= kReadingOther;
  }
  LookupRecord* outs[4] = {noun, adjective, verb, other};
  for (int k = 0; k < 4; ++k)
    if (bits & (1 << k)) {
      DictEntryToLookupRecord(engine, &readings[k], outs[k]);
      std::strncpy(outs[k]->headword, phrase->headword, kHeadwordSize - 1);
      outs[k]->dictNumber = phrase->dictNumber;
    }
  if (bits == 0 && noWord) {
    // An expression of no class this split reads stays whole.
    CopyLookupRecord(other, phrase);
    return kReadingOther;
  }
  return bits;
}

}  // namespace en_es
