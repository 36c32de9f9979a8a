// Word-list fixtures of the verb-group tests: verbs with their type letter
// (code 130), verb form and dictionary copies of the rows, the negation
// particle, clitics and prepositions, and English parts by paradigm code.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/tests/pos_fixture.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace verb_fixture {

using pos_fixture::R;
using pos_fixture::W;

constexpr int16_t kBase = 800;  // the English verb codes of the fixtures: 801..1000

// A verb reading of form `form` (person 4 singular unless given), type letter
// 130, with the dictionary copies in columns 5..8 and one English part.
inline R Verb(int16_t form, char type = '0', const char* english = "go", int16_t person = 4, int16_t number = 1) {
  R r{'v', {{person, number, 0, form}}, {}, {english}};
  if (type != '0') r.letters.push_back({130, type});
  r.cells = {{0, {5, person}}, {0, {6, number}}, {0, {8, form}}};
  return r;
}
inline R Particle() { return R{'k', {}, {{3, 'x'}}, {"not"}}; }
inline R Clitic(char code3 = 'x') { return R{'m', {{4, 1, 1, 0}}, {{3, code3}, {5, 'o'}, {19, 'I'}}, {"it"}}; }
inline R Preposition(char code3) { return R{'p', {}, {{3, code3}}, {"of"}}; }
inline R Adverb() { return R{'d', {}, {}, {"already"}}; }

class VerbGroupTest : public pos_fixture::PosTest {
 protected:
  void SetUp() override {
    PosTest::SetUp();
    savedBase_ = g_flexHeader[17];
    savedEnd_ = g_verbCodeEnd;
    g_flexHeader[17] = kBase;
    g_verbCodeEnd = kBase + 200;
  }
  void TearDown() override {
    g_flexHeader[17] = savedBase_;
    g_verbCodeEnd = savedEnd_;
    PosTest::TearDown();
  }
  // The list, each word with a record of its own in the word-information table.
  void Words(std::initializer_list<W> words) {
    List(words);
    for (int p = 1; p <= Count(); ++p) {
      int32_t id = 0;
      if (e()->wordInfo.AddWord(&id) != 0) At(p)->wordId = id;
      EnglishVerbParts(At(p));
    }
  }
  // The verb readings' parts become regular English verbs (base + 1).
  static void EnglishVerbParts(CWord* w) {
    for (int j = 0; j < w->homonyms.Count(); ++j) {
      CHomonym* h = w->homonyms.GetAt(j);
      for (int t = 0; h->partOfSpeech == 'v' && t < h->Count(); ++t) h->GetAt(t)->code = kBase + 1;
    }
  }
  // The parts of the first reading: "text/code-offset/form" joined by blanks;
  // fixed text as "text".
  std::string Parts(int p) {
    std::string out;
    const CHomonym* h = FirstHomonym(At(p));
    for (int t = 0; h != nullptr && t < h->Count(); ++t) {
      const TranslationVariant* v = h->GetAt(t);
      out += t > 0 ? " " : "";
      out += v->text;
      if (v->code != kFixedTextCode) out += "/" + std::to_string(v->code - kBase) + "/" + std::to_string(v->form);
    }
    return out;
  }
  char Code(int p, int k) { return static_cast<char>(GetCodeOfClassAt(e(), static_cast<int16_t>(p), 'v', k)); }
  std::string Texts() {
    std::string out;
    for (int p = 1; p <= Count(); ++p) out += std::string(p > 1 ? " " : "") + At(p)->text;
    return out;
  }
  // Sets the first part of every reading of word p.
  void SetPart(int p, int16_t offset, const char* text) {
    for (int j = 0; j < At(p)->homonyms.Count(); ++j) {
      TranslationVariant* v = At(p)->homonyms.GetAt(j)->GetAt(0);
      v->code = static_cast<int16_t>(kBase + offset);
      std::strcpy(v->text, text);
    }
  }

  int16_t savedBase_ = 0, savedEnd_ = 0;
};

}  // namespace verb_fixture

}  // namespace es_en
