// Test builders: grammar codes given by key and class-block letters as the
// dictionary source writes them, tokens with homonyms, variants and marks,
// records with a joined translation, a paradigm header for the tests and an
// engine over word records.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/core/class_keys.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"

namespace en_es {

// A 1536-position code and its terminator.
struct CodeBuffer {
  char text[kCodeSize + 1];
  char* data() { return text; }
  char& at(int position) { return text[position - 1]; }  // 1-based
  std::string Range(int first, int last) const { return std::string(text + first - 1, size_t(last - first + 1)); }
};

// The letters of one class: its short block and its long block, from the
// block's first letter; letters not given are '0'.
struct ClassLetters {
  char cls;
  std::string shortLetters;
  std::string longLetters;
};

// The class string of a key exactly as the table holds it, "" when absent.
inline std::string ClassesOfKey(const char* key) {
  for (const ClassKeyEntry& e : kClassKeyTable)
    if (e.key[0] == key[0] && e.key[1] == key[1]) return e.classes;
  return "";
}

inline int ShortLengthOf(char c) {
  for (const ClassBlockLengths& l : kClassBlockLengths)
    if (l.letter == c) return l.shortLength;
  return 0;
}

inline int LongLengthOf(char c) {
  for (const ClassBlockLengths& l : kClassBlockLengths)
    if (l.letter == c) return l.longLength;
  return 0;
}

// Blanks; the key; position 3 '0'; every class's blocks '0' with the given
// letters over them, in class-string order. Short blocks stop at position 27
// (the adverb of a "vnad" key has none). Positions 28 and 29 as given.
inline CodeBuffer BuildCode(const char* key, const std::vector<ClassLetters>& blocks = {}, char mark28 = ' ',
                            char value29 = ' ') {
  CodeBuffer code;
  std::memset(code.text, ' ', kCodeSize);
  code.text[kCodeSize] = 0;
  code.at(1) = key[0];
  code.at(2) = key[1];
  code.at(3) = '0';
  code.at(28) = mark28;
  code.at(29) = value29;
  std::string classes = ClassesOfKey(key);
  int shortAt = 4;
  int longAt = 31;
  for (char c : classes) {
    const ClassLetters* given = nullptr;
    for (const ClassLetters& b : blocks)
      if (b.cls == c) given = &b;
    for (int k = 0; k < ShortLengthOf(c) && shortAt + k <= 27; ++k)
      code.at(shortAt + k) = (given != nullptr && k < int(given->shortLetters.size())) ? given->shortLetters[size_t(k)] : '0';
    for (int k = 0; k < LongLengthOf(c); ++k)
      code.at(longAt + k) = (given != nullptr && k < int(given->longLetters.size())) ? given->longLetters[size_t(k)] : '0';
    shortAt += ShortLengthOf(c);
    longAt += LongLengthOf(c);
  }
  return code;
}

// One variant: its text (a mark part and a TAB may lead it), paradigm, form.
struct TestVariant {
  std::string text;
  int16_t paradigm = kFixedParadigm;
  int16_t form = 0;
};
using HomonymVariants = std::vector<TestVariant>;

// A token of the source text with the homonyms (group numbers 1, 2, ...)
// and a blank code with codeHead at its start.
inline std::unique_ptr<CToken> BuildToken(const std::vector<HomonymVariants>& homonyms, const char* source = "word",
                                          const char* codeHead = "n0") {
  auto token = std::make_unique<CToken>();
  std::strncpy(token->sourceText, source, sizeof token->sourceText - 1);
  std::memcpy(token->code, codeHead, std::strlen(codeHead));
  int16_t group = 1;
  for (const HomonymVariants& variants : homonyms) {
    auto* homonym = new CTranslationList();
    homonym->groupNumber = group++;
    for (const TestVariant& v : variants) homonym->AppendVariant(v.text.c_str(), v.paradigm, v.form);
    token->Append(homonym);
  }
  return token;
}

// The token's variant texts: '&' between variants, '#' after each homonym.
inline std::string TokenTexts(const CDictEntry& token) {
  std::string out;
  for (int h = 0; h < token.Count(); ++h) {
    const CTranslationList* homonym = token.GetAt(h);
    for (int v = 0; v < homonym->Count(); ++v) out += std::string(v ? "&" : "") + homonym->GetAt(v)->text;
    out += '#';
  }
  return out;
}

// A record with a headword, a joined translation and the paradigms and forms
// of its variants.
inline std::unique_ptr<DictEntryRecord> BuildRecord(const char* headword, const char* translation,
                                                    const std::vector<int16_t>& paradigms = {},
                                                    const std::vector<int16_t>& forms = {}) {
  auto record = std::make_unique<DictEntryRecord>();
  InitDictEntryRecord(record.get());
  std::memset(record->code, ' ', kCodeSize - 1);
  record->code[kCodeSize - 1] = 0;
  std::strncpy(record->headword, headword, kHeadwordSize - 1);
  std::strncpy(record->translation, translation, kTranslationSize - 1);
  for (size_t k = 0; k < paradigms.size() && k < size_t(kVariants); ++k) record->paradigms[k] = paradigms[k];
  for (size_t k = 0; k < forms.size() && k < size_t(kVariants); ++k) record->forms[k] = forms[k];
  return record;
}

// Paradigm header of the tests: nouns (1000, 1300], adjectives (2000, 2200],
// verbs (3000, 3400]. The old values come back at the end of the scope.
class ScopedParadigmHeader {
 public:
  static constexpr int16_t kNounBase = 1000;
  static constexpr int16_t kAdjectiveBase = 2000;
  static constexpr int16_t kVerbBase = 3000;
  ScopedParadigmHeader() {
    std::memcpy(saved_, g_flexHeader, sizeof saved_);
    g_flexHeader[3] = 300;
    g_flexHeader[4] = 200;
    g_flexHeader[5] = 400;
    g_flexHeader[15] = kNounBase;
    g_flexHeader[16] = kAdjectiveBase;
    g_flexHeader[17] = kVerbBase;
  }
  ~ScopedParadigmHeader() { std::memcpy(g_flexHeader, saved_, sizeof saved_); }
  ScopedParadigmHeader(const ScopedParadigmHeader&) = delete;
  ScopedParadigmHeader& operator=(const ScopedParadigmHeader&) = delete;

 private:
  int16_t saved_[kFlexValues];
};

// An engine context without dictionary, word list or word records.
inline std::unique_ptr<CEngine> BuildCodeEngine() {
  auto engine = std::make_unique<CEngine>();
  ResetScratchCode(engine.get());
  return engine;
}

// A code engine over blank word records, with the paradigm header of the
// tests in place.
class WordRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = BuildCodeEngine();
    records_.resize(kWordRecordCount);
    for (WordRecord& r : records_) InitWordRecord(&r);
    engine_->words = records_.data();
  }

  ScopedParadigmHeader header_;
  std::unique_ptr<CEngine> engine_;
  std::vector<WordRecord> records_;
};

}  // namespace en_es
