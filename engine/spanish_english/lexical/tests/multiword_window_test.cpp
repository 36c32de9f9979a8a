// The phrase window of the lexical stage and the translation texts of an
// expression, over hand-built words (an engine without a dictionary: the
// phrase search finds nothing and the window shows what it was given).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/multiword_expressions.h"

namespace es_en {

namespace {

CWord* MakeWord(const std::string& text, const std::string& head = "") {
  auto* w = new CWord;
  auto* h = new CHomonym;
  std::strncpy(h->phraseMark, head.c_str(), sizeof h->phraseMark - 1);
  w->homonyms.Append(h);
  std::strncpy(w->text, text.c_str(), sizeof w->text - 1);
  return w;
}

class PhraseWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_ = CreateEngine(nullptr);
    e_->wordList = new CWordList(nullptr, nullptr);
  }
  void TearDown() override {
    delete e_->wordList;
    e_->wordList = nullptr;
    DestroyEngine(e_);
  }
  // The window after an attempt at word 1: the texts of the filled slots.
  std::string Window(const std::string& head, int words, const std::string& text) {
    e_->wordList->Append(MakeWord("Start", head));
    for (int i = 0; i < words; ++i) e_->wordList->Append(MakeWord(text));
    std::memset(e_->phraseWords, 'x', sizeof e_->phraseWords);
    const int16_t count = e_->wordCount = 1;
    EXPECT_EQ(CollectPhraseFromWords(e_, 1), 0);
    EXPECT_EQ(e_->wordCount, count);
    std::string out;
    for (int k = 0; k < kPhraseWordMax && e_->phraseWords[k].text[0] != '\0' &&
                    e_->phraseWords[k].text[0] != 'x';
         ++k)
      out += std::string(k > 0 ? "|" : "") + e_->phraseWords[k].text;
    return out;
  }
  int Slots(const std::string& window) { return window.empty() ? 0 : 1 + static_cast<int>(std::count(window.begin(), window.end(), '|')); }

  CEngine* e_ = nullptr;
};

TEST_F(PhraseWindowTest, FillsFromTheFollowingWordsLoweringThem) {
  EXPECT_EQ(Window("estar", 2, "LISTO"), "estar|listo|listo");
  EXPECT_STREQ(e_->wordList->Get(2)->text, "LISTO");  // the words keep their texts
}

TEST_F(PhraseWindowTest, LimitsOfTheWindow) {
  EXPECT_EQ(Slots(Window("estar", 150, "a")), 100);  // at most 100 slots
  TearDown();
  SetUp();
  // 6 + 41 * 5 = 211 characters; a sixth text of 40 would pass 250: it is
  // not added, and keeps its text.
  const std::string forty(40, 'B');
  EXPECT_EQ(Slots(Window("estar", 8, forty)), 1 + 5);
  EXPECT_EQ(std::string(e_->wordList->Get(7)->text), forty);
}

TEST_F(PhraseWindowTest, HeadwordsAndTextsThatDoNotFitAreNeverTried) {
  EXPECT_EQ(Window(std::string(127, 'h'), 2, "a"), "");  // longer than a window slot
  TearDown();
  SetUp();
  EXPECT_EQ(Window("", 2, "a"), "");                     // no expression starts here
  TearDown();
  SetUp();
  // A word text over 40 characters would overrun its slot: the attempt ends.
  e_->wordList->Append(MakeWord("Start", "estar"));
  e_->wordList->Append(MakeWord(std::string(41, 'c')));
  EXPECT_EQ(CollectPhraseFromWords(e_, 1), 0);
}

// Sentence stage: alternatives of the start slot first, then every
// alternative of the following positions up to the clause end.
class SentenceWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e_ = CreateEngine(nullptr);
    e_->sentence = new CSentence(nullptr);
  }
  void TearDown() override {
    delete e_->sentence;
    e_->sentence = nullptr;
    DestroyEngine(e_);
  }
  void Position(std::initializer_list<const char*> alternatives, const char* head = "") {
    CWordSlot* slot = nullptr;
    for (const char* text : alternatives) {
      std::unique_ptr<CWord> w(MakeWord(text, head));
      if (slot == nullptr) {
        slot = new CWordSlot(*w, 0);
        e_->sentence->Append(slot);
      } else {
        slot->InsertAt(slot->Count(), new CWord(*w));
      }
    }
    e_->sentenceClauseEnd = static_cast<int16_t>(e_->sentence->Count() - 1);
  }
  std::string Slots(int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += std::string(k > 0 ? "|" : "") + e_->phraseWords[k].text;
    return out;
  }
  CEngine* e_ = nullptr;
};

TEST_F(SentenceWindowTest, EmptyTextEndsTheStartSlotButFillsAFollowingSlot) {
  Position({"Estar", ""}, "estar");
  Position({"B"});
  EXPECT_EQ(CollectPhraseFromSlots(e_, 0, 0), 0);
  EXPECT_EQ(Slots(3), "estar||");  // ended at the empty alternative
  TearDown();
  SetUp();
  Position({"Estar", "X"}, "estar");
  Position({""});
  Position({"B", "C"});
  CollectPhraseFromSlots(e_, 0, 0);
  EXPECT_EQ(Slots(5), "estar|x||b|c");
}

// --- Translation texts --------------------------------------------------------

CHomonym* Reading(std::initializer_list<const char*> texts) {
  auto* h = new CHomonym;
  for (const char* t : texts) h->Append(NewTranslationVariant(t, kFixedTextCode, 0));
  h->firstIndex = 0;
  h->lastIndex = static_cast<int16_t>(h->Count() - 1);
  return h;
}

std::string Texts(const CHomonym& h) {
  std::string out;
  for (int t = 0; t < h.Count(); ++t) out += std::string(t > 0 ? "|" : "") + h.GetAt(t)->text;
  return out;
}

TEST(PhraseTranslationsTest, DropMarkCutsItsTranslationAndTheLaterOnes) {
  std::unique_ptr<CHomonym> h(Reading({"\xD0keep", "be", "\xD0gone", "gone too"}));
  CutDroppedTranslations(h.get());
  EXPECT_EQ(Texts(*h), "\xD0keep|be");  // a reading's first translation stays
}

TEST(PhraseTranslationsTest, ShortCodeCarrier) {
  std::unique_ptr<CHomonym> h(Reading({"ab\x03" "cd"}));
  std::strcpy(h->shortCode, "xyz");
  ApplyShortCodeCarrier(h.get(), 0);
  EXPECT_STREQ(h->GetAt(0)->text, "cd");
  EXPECT_STREQ(h->shortCode, "abz");
}

TEST(PhraseTranslationsTest, ShapeBySubKind) {
  struct Case {
    std::unique_ptr<CHomonym> reading;
    char subKind;
    bool fits;
  };
  Case cases[] = {
      {std::unique_ptr<CHomonym>(Reading({"be", "ready"})), '4', true},
      {std::unique_ptr<CHomonym>(Reading({"be", "ready", "now"})), '4', false},  // no mark: two
      {std::unique_ptr<CHomonym>(Reading({"be", "ready", "now"})), '5', true},   // three with '5'
      {std::unique_ptr<CHomonym>(Reading({"be", "\x0Fready", "now"})), '4', true},
      {std::unique_ptr<CHomonym>(Reading({"be", "\x0Fready", "now", "x"})), '5', false},
  };
  for (const Case& c : cases) EXPECT_EQ(PhraseShapeFits(*c.reading, c.subKind), c.fits) << Texts(*c.reading);
}

TEST(PhraseTranslationsTest, MarkInFrontKeepsTheTextWithinItsBuffer) {
  char text[88] = {};
  std::memset(text, 'a', 86);
  PrefixMark(text, '\x0F');
  EXPECT_EQ(text[0], '\x0F');
  EXPECT_EQ(std::strlen(text), 86u);  // the mark and 85 characters
}

TEST(PhraseTranslationsTest, BlankSeparatedTextsBecomeFixedParts) {
  CWord w;
  CHomonym* h = Reading({"be fed up"});
  h->GetAt(0)->code = 801;
  w.homonyms.Append(h);
  SplitPhraseTranslations(&w);
  ASSERT_EQ(Texts(*h), "be|fed|up");
  EXPECT_EQ(h->GetAt(0)->code, kFixedTextCode);
  EXPECT_EQ(h->GetAt(2)->code, 801);  // the last word keeps the entry's code
}

}  // namespace

}  // namespace es_en
