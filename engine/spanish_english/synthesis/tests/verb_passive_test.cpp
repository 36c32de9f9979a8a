// The passive auxiliary over one-position verb groups: *be* behind a modal
// translation, *been* behind *have*, a one-word verb split into *be* and the
// participle, and the verbs left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_synthesis.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Each test builds a one-word sentence through the fixture, runs the passive step on position 0
// and reads the result back from the engine. An added auxiliary shows up in one of two places: as
// a further translation inside the same reading, or as a separate alternative in the word's slot.
// Verb must therefore run before each call, since it rebuilds the sentence and replaces the
// reading's translations. Codes are compared as offsets from a verb start that the fixture writes
// into a global table.
constexpr int16_t kVerbStart = 3000;
constexpr int16_t kRegular = kVerbStart + 1;
constexpr int16_t kHave = kVerbStart + 30;
constexpr int16_t kBe = kVerbStart + 70;
// One finite row: person 4 with number 1 is the third person singular, and tense 2 the present.
const std::vector<std::vector<std::pair<int, int16_t>>> kPresent{{{0, 4}, {1, 1}, {3, 2}, {5, 4}, {6, 1}, {8, 2}}};

class PassiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The flex header is global, so it is saved whole here and put back in TearDown; otherwise the
    // changed verb start would leak into other tests.
    std::copy(g_flexHeader, g_flexHeader + kFlexHeaderValues, saved_);
    g_flexHeader[17] = kVerbStart;
  }
  void TearDown() override { std::copy(saved_, saved_ + kFlexHeaderValues, g_flexHeader); }
  // A verb whose only reading has the translations (text, code).
  CWord* Verb(std::initializer_list<std::pair<const char*, int16_t>> translations) {
    BuildSentence(engine_.get(), {P{{W{1, 'v', {}, kPresent}}}});
    CHomonym* h = GetWordAtAlt(engine_.get(), 0, 0)->homonyms.GetAt(0);
    h->Translations().DeleteAll();
    for (const auto& [text, code] : translations) h->Translations().Append(NewTranslationVariant(text, code, 1));
    h->firstIndex = 0;
    // The index range spans every translation given: two translations yield 0 to 1.
    h->lastIndex = int16_t(h->Translations().Count() - 1);
    return GetWordAtAlt(engine_.get(), 0, 0);
  }
  // "text:code:form" of every translation of alternative a's first reading.
  std::vector<std::string> Translations(int16_t a) {
    std::vector<std::string> out;
    CHomonym* h = GetWordAtAlt(engine_.get(), 0, a)->homonyms.GetAt(0);
    for (int t = 0; t < h->Translations().Count(); ++t) {
      const TranslationVariant* v = h->Translations().GetAt(t);
      out.push_back(std::string(v->text) + ":" + std::to_string(v->code) + ":" + std::to_string(v->form));
    }
    return out;
  }
  Engine engine_;
  int16_t saved_[kFlexHeaderValues] = {};
};

// The text before the first colon is empty, so this reads ":3070:1": the code carries the verb,
// not the string.
const std::string kBeBase = ":" + std::to_string(kBe) + ":1";

TEST_F(PassiveTest, BeBehindAModalTranslationAndBeenBehindHave) {
  Verb({{"would", kFixedTextCode}});
  ApplyPassiveForm(engine_.get(), 0, -1);  // any variant: the current reading
  EXPECT_EQ(Translations(0), (std::vector<std::string>{"would:32000:1", kBeBase}));
  Verb({{"ha", kHave}, {"open", kRegular}});
  ApplyPassiveFormAt(engine_.get(), 0);
  // The new entry lands between the two translations with form 7, while both neighbours keep form
  // 1.
  EXPECT_EQ(Translations(0), (std::vector<std::string>{"ha:" + std::to_string(kHave) + ":1",
                                                       ":" + std::to_string(kBe) + ":7",
                                                       "open:" + std::to_string(kRegular) + ":1"}));
}

TEST_F(PassiveTest, OneWordVerbBecomesBeAndTheParticiple) {
  for (const char* text : {"open", "Would"}) {  // "Would" is no modal: exact text only
    Verb({{text, kRegular}});
    ApplyPassiveFormAt(engine_.get(), 0);
    ASSERT_EQ(engine_->sentence->Count(), 1) << text;
    CWordSlot* slot = GetSlotAt(engine_.get(), 0);
    // A fatal check, because alternative 1 is dereferenced below.
    ASSERT_EQ(slot->Count(), 2) << text;
    EXPECT_EQ(Translations(0).front(), kBeBase) << text;
    EXPECT_EQ(GetWordAtAlt(engine_.get(), 0, 1)->homonyms.GetAt(0)->Translations().GetAt(0)->code, kRegular);
    EXPECT_EQ(slot->second, 1) << text;
  }
}

TEST_F(PassiveTest, VerbsLeftAlone) {
  Verb({{"", kBe}});
  ApplyPassiveFormAt(engine_.get(), 0);
  EXPECT_EQ(Translations(0), std::vector<std::string>{kBeBase});
  CWord* marked = Verb({{"open", kRegular}});
  // The mark goes on the reading after Verb has built it; the same verb without it is split in
  // two.
  std::strcpy(marked->homonyms.GetAt(0)->shortCode, "_");
  ApplyPassiveFormAt(engine_.get(), 0);
  EXPECT_EQ(GetSlotAt(engine_.get(), 0)->Count(), 1);
  // Position 4 lies past the one-word sentence; the call only has to return.
  ApplyPassiveForm(engine_.get(), 4, 0);  // no such position
}

}  // namespace

}  // namespace es_en
