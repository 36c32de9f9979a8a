// Noun groups built from the direction's dictionary (BUILD/data/SE): a text
// is tokenised into the word list as the lexical phase does it, and a run of
// its words can be made one joined sentence position, the way the noun-group
// automaton leaves a group. English texts are read back through the English
// paradigms.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace transfer_test {

#if defined(ZELVOLDB_MODULE)

class DictionaryTest : public CDictionaryEngineTest {
 protected:
  CEngine* e() { return engine_; }

  // The words of `text` as the alternatives of sentence position 0 (a joined
  // group); the word list is gone afterwards. head: 0-based word index.
  CWordSlot* Group(const std::string& text, int head) {
    Tokenize(text);
    CEngine* e = engine_;
    CWordSlot* slot = nullptr;
    for (int i = 1; i <= e->wordList->Count(); ++i) {
      CWord* w = e->wordList->Get(i);
      if (slot == nullptr)
        slot = new CWordSlot(*w, 0);
      else
        slot->InsertAt(slot->Count(), new CWord(*w));
    }
    delete e->wordList;
    e->wordList = nullptr;
    e->sentence = new CSentence(nullptr);
    e->sentence->Append(slot);
    slot->current = static_cast<int16_t>(head);
    slot->second = 0;
    slot->third = static_cast<int16_t>(slot->Count() - 1);
    return slot;
  }

  // The English words of a word: its first reading's translations as the
  // paradigms form them; "@" and empty texts are not written.
  std::string English(CWord* w) {
    std::string out;
    const CHomonym* h = w != nullptr ? w->homonyms.GetAt(0) : nullptr;
    for (int t = 0; h != nullptr && t < h->Count(); ++t) {
      const TranslationVariant* v = h->GetAt(t);
      if (v->text[0] == '\0' && v->code == 32000) continue;
      if (std::strcmp(v->text, "@") == 0) continue;
      char form[1025];
      BuildWordForm(engine_, v->text, v->code, v->form, form, 0);
      out += (out.empty() ? "" : " ") + std::string(form);
    }
    return out;
  }
  // The English of every alternative of sentence position p, in order.
  std::string EnglishAt(int16_t p) {
    std::string out;
    CWordSlot* slot = GetSlotAt(engine_, p);
    for (int i = 0; slot != nullptr && i < slot->Count(); ++i) {
      const std::string word = English(slot->GetAt(i));
      if (!word.empty()) out += (out.empty() ? "" : " ") + word;
    }
    return out;
  }
  // The English of the word-list words first..last.
  std::string EnglishOfWords(int first, int last) {
    std::string out;
    for (int i = first; i <= last; ++i) {
      const std::string word = English(GetWordAt(engine_, static_cast<int16_t>(i)));
      if (!word.empty()) out += (out.empty() ? "" : " ") + word;
    }
    return out;
  }
};

#endif

}  // namespace transfer_test

}  // namespace es_en
