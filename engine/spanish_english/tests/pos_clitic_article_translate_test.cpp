// The article, pronoun and determiner scores through the whole lexical phase
// over the direction's dictionary (BUILD/data/SE) and its starting rule
// weights: "la" before a noun stays an article, "la" and "lo" before a verb
// stay pronouns. Training is off, so the weights stay as they were loaded.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/automata/group_adjective.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/tokenizer.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class CliticArticleTranslateTest : public CDictionaryEngineTest {
 protected:
  // The lexical phase over `text` (engine text); the classes of the readings
  // the first pass left on the word-list entry that holds `word`, "" when
  // none does.
  std::string ClassesOf(const std::string& text, const char* word) {
    g_word = word;
    g_classes.clear();
    SetLexicalStepObserver(AfterFirstPass);
    RunLexical(text);
    SetLexicalStepObserver(nullptr);
    return g_classes;
  }

  // The step after the first pass is announced: the word list shows what the
  // first pass left.
  static void AfterFirstPass(CEngine* e, const char* step) {
    if (std::strcmp(step, "RunAdjGram") != 0 || e->wordList == nullptr) return;
    for (int i = 1; i <= e->wordList->Count(); ++i) {
      const CWord* w = e->wordList->Get(i);
      if (w == nullptr || !StartsWithWord(w->text, g_word)) continue;
      g_classes = ReadingClasses(w);
      return;
    }
  }

  static inline const char* g_word = nullptr;
  static inline std::string g_classes;
};

// Each text, one of its words, and the class every reading left on it has.
constexpr KeptClassCase kCases[] = {
    {"la casa", "la", 't'},
    {"la veo", "la", 'm'},
    {"lo veo", "lo", 'm'},
};

TEST_F(CliticArticleTranslateTest, ArticleBeforeNounPronounBeforeVerb) {
  ExpectKeptClasses(kCases, [this](const std::string& text, const char* word) { return ClassesOf(text, word); });
}

#endif

}  // namespace

}  // namespace es_en
