// The adverbs placed by the English verb group: written into the verb's
// translations, moved before or behind the verb, or to the clause end.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/adverb_placement.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Checks PlaceAdverbsAndModals on short sentences made of one clause at level 0. Build lays out
// the words and gives the verb a chosen list of translations, the call runs, and Order turns the
// result into a string. In that string " | " parts positions and a comma parts the translations
// within one reading, so an adverb written into the verb shows up between commas and one that was
// moved shows up between bars. The predicate index is checked as well where the verb shifts.
constexpr int16_t kVerbStart = 3000;
constexpr int16_t kBe = kVerbStart + 70;
constexpr int16_t kRegular = kVerbStart + 1;

// One translation entry: a paradigm code (kFixedTextCode for fixed text) and its text.
using Entry = std::pair<int16_t, const char*>;

// The paradigm codes are offsets from a global header entry, so the fixture sets that entry to
// 3000 and puts the old value back afterwards; otherwise the change would leak into later tests in
// the same process.
class AdverbPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_flexHeader[17];
    g_flexHeader[17] = kVerbStart;
  }
  void TearDown() override { g_flexHeader[17] = saved_; }

  // The sentence with the verb at `predicate`, whose reading gets `entries`.
  void Build(const std::vector<P>& positions, int16_t predicate, const std::vector<Entry>& entries) {
    // Called several times on one engine, so it sets the clause bounds and the predicate anew for
    // each case.
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = int16_t(positions.size() - 1);
    e_->sentenceClauseStart = 0;
    e_->sentenceClauseEnd = e_->clauseEnd[0];
    e_->predicate[0] = predicate;
    // A negative predicate means a clause without a verb: there is no reading to fill and the
    // entries are ignored.
    if (predicate < 0) return;
    CHomonym* h = GetWordAtAlt(e_.get(), predicate, 0)->homonyms.GetAt(0);
    while (h->Count() > 0) h->RemoveTranslation(0);
    // The verb's own text "v" has been removed by now, so it cannot turn up in an expected string.
    // Paradigm entries are created with 1 as the last argument, fixed text with 0.
    for (const auto& [code, text] : entries) h->Append(NewTranslationVariant(text, code, code == kFixedTextCode ? 0 : 1));
  }
  // The words in order: every position's first alternative by its texts.
  std::string Order() {
    // The be entry has empty text, so it leaves a gap: a verb of be and "going" prints as
    // ",going", and be alone prints as nothing beside the bar.
    std::string out;
    for (int16_t i = 0; i < e_->sentence->Count(); ++i)
      out += (i > 0 ? " | " : "") + ReadingTexts(GetWordAtAlt(e_.get(), i, 0));
    return out;
  }
  Engine e_;
  int16_t saved_ = 0;
};

// The letter goes into code 3, and that letter, not the text, tells most of the cases below apart.
W Adverb(char code3, const char* text, int id = 1) { return W{id, 'd', {{3, code3}}, {}, -1, -1, text}; }
const W kVerb{5, 'v', {}, {}, -1, -1, "v"};
const W kNegatedVerb{5, 'v', {{24, 'n'}}, {}, -1, -1, "v"};
const W kNoun{6, 'n', {}, {}, -1, -1, "bread"};
const W kStop{7, '.', {}, {}, -1, -1, "."};
const Entry kBeEntry{kBe, ""};
const Entry kEat{kRegular, "eat"};
Entry Fixed(const char* text) { return {kFixedTextCode, text}; }

TEST_F(AdverbPlacementTest, AlreadyIsWrittenIntoABeGroup) {
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    const char* after;
  };
  // The adverb goes right behind be. In ",already,going" the empty start is be; in
  // "there,,already,going" be is the gap after "there". The adverb's own position disappears, so
  // the verb moves from 1 to 0.
  const Case cases[] = {
      {"be + more", {kBeEntry, Fixed("going")}, ",already,going"},
      {"there + be + more", {Fixed("there"), kBeEntry, Fixed("going")}, "there,,already,going"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build({P{{Adverb('z', "ya")}}, P{{kVerb}}}, 1, c.entries);
    PlaceAdverbsAndModals(e_.get(), 0);
    ASSERT_EQ(e_->sentence->Count(), 1);
    EXPECT_EQ(e_->predicate[0], 0);
    EXPECT_EQ(Order(), c.after);
  }
}

TEST_F(AdverbPlacementTest, AbsorbedAdverbsSourceSpanJoinsTheVerbs) {
  CWordInfoTable& table = e_->wordInfo;
  // The map starts as the identity, so the spans below can be read as plain source offsets.
  for (int p = 0; p < table.positionCapacity; ++p) table.startMap[p] = table.endMap[p] = p;
  table.mappedCount = table.positionCapacity - 1;
  int32_t adverbId = 0, verbId = 0;
  table.AddSpan(0, 1, &adverbId);  // "ya"
  table.AddSpan(3, 7, &verbId);    // "estoy"
  Build({P{{Adverb('z', "ya")}}, P{{kVerb}}}, 1, {kBeEntry, Fixed("going")});
  // The ids are attached after Build, which creates the words they belong to.
  GetWordAtAlt(e_.get(), 0, 0)->wordId = adverbId;
  GetWordAtAlt(e_.get(), 1, 0)->wordId = verbId;
  PlaceAdverbsAndModals(e_.get(), 0);
  ASSERT_EQ(e_->sentence->Count(), 1);
  int32_t start = -1, length = -1;
  table.GetSourceSpan(verbId, &start, &length);
  // The spans are inclusive: 0 to 1 for the adverb and 3 to 7 for the verb join into 0 to 7, which
  // is length 8 and takes in the gap between them.
  EXPECT_EQ(start, 0);
  EXPECT_EQ(length, 8);
  EXPECT_EQ(table.Record(adverbId)->state, kWordInfoMerged);
}

TEST_F(AdverbPlacementTest, AlreadyFarFromTheVerbOrBesideACommaIsLeft) {
  const W comma{8, ',', {}, {}, -1, -1, ","};
  struct Case {
    const char* name;
    std::vector<P> positions;
    int16_t predicate;
  };
  // The same entries let the adverb be absorbed when it stands next to the verb, so the distance
  // of three or the comma is what holds it back here. The comma counts on either side of the
  // adverb.
  const Case cases[] = {
      {"three positions away", {P{{Adverb('z', "ya")}}, P{{kNoun}}, P{{kNoun}}, P{{kVerb}}}, 3},
      {"comma after it", {P{{Adverb('z', "ya")}}, P{{comma}}, P{{kVerb}}}, 2},
      {"comma before it", {P{{kVerb}}, P{{comma}}, P{{Adverb('z', "ya")}}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.positions, c.predicate, {kBeEntry, Fixed("going")});
    const std::string before = Order();
    PlaceAdverbsAndModals(e_.get(), 0);
    EXPECT_EQ(Order(), before);
  }
}

TEST_F(AdverbPlacementTest, ClauseFinalAdverbGoesBeforeTheFullStop) {
  // The adverb has code 20 and no code 3. It passes the noun and stops short of the full stop,
  // going from position 1 to 2.
  const W here{2, 'd', {{20, 'n'}}, {}, -1, -1, "here"};
  Build({P{{kVerb}}, P{{here}}, P{{kNoun}}, P{{kStop}}}, 0, {kEat});
  PlaceAdverbsAndModals(e_.get(), 0);
  EXPECT_EQ(Order(), "eat | bread | here | .");
}

TEST_F(AdverbPlacementTest, QuoteOnTheWayStopsTheClauseFinalMove) {
  const W here{2, 'd', {{20, 'n'}}, {}, -1, -1, "here"};
  // Differs from the test before it by the quote at position 2, which lies between the adverb and
  // the clause end.
  const W quote{8, '"', {}, {}, -1, -1, "\""};
  Build({P{{kVerb}}, P{{here}}, P{{quote}}, P{{kNoun}}, P{{kStop}}}, 0, {kEat});
  const std::string before = Order();
  PlaceAdverbsAndModals(e_.get(), 0);
  EXPECT_EQ(Order(), before);
}

TEST_F(AdverbPlacementTest, StillBecomesStillAndStandsBehindABeOnlyVerb) {
  Build({P{{Adverb('V', "todavia")}}, P{{kVerb}}}, 1, {kBeEntry});
  PlaceAdverbsAndModals(e_.get(), 0);
  // The Spanish text is replaced by "still". Be has no second entry to write the adverb in front
  // of, so the adverb keeps a position of its own behind the verb, and the verb moves up to 0.
  EXPECT_EQ(Order(), " | still");
  EXPECT_EQ(e_->predicate[0], 0);
}

TEST_F(AdverbPlacementTest, AlwaysByTheShapeOfTheVerbGroup) {
  struct Case {
    const char* name;
    std::vector<P> positions;
    int16_t predicate;
    std::vector<Entry> entries;
    const char* after;
  };
  // Three shapes matter: be alone puts the adverb behind it, another single entry puts it in
  // front, and a longer group takes it in after the auxiliary and after "not" if present. Code '9'
  // is placed like this when it stands before the verb or the verb is negated through code 24;
  // behind a plain verb it stays.
  const Case cases[] = {
      {"be-only verb: behind it", {P{{Adverb('u', "always")}}, P{{kVerb}}}, 1, {kBeEntry}, " | always"},
      {"other one-word verb: before it", {P{{kVerb}}, P{{Adverb('u', "always")}}}, 0, {kEat}, "always | eat"},
      {"auxiliary + not: behind the not",
       {P{{Adverb('u', "always")}}, P{{kVerb}}},
       1,
       {Fixed("will"), Fixed("not"), kEat},
       "will,not,always,eat"},
      {"an adverb placed like it keeps its own words",
       {P{{Adverb('u', "no longer")}}, P{{kVerb}}},
       1,
       {Fixed("will"), kEat},
       "will,no longer,eat"},
      {"never before the verb: as always", {P{{Adverb('9', "never")}}, P{{kVerb}}}, 1, {kBeEntry}, " | never"},
      {"ever before the verb: as always",
       {P{{Adverb('6', "never")}}, P{{kVerb}}},
       1,
       {Fixed("will"), kEat},
       "will,never,eat"},
      {"never behind the verb stays", {P{{kVerb}}, P{{Adverb('9', "ever")}}}, 0, {kEat}, "eat | ever"},
      {"ever behind a negated verb: as always",
       {P{{kNegatedVerb}}, P{{Adverb('9', "ever")}}},
       0,
       {{kVerbStart + 22, "do"}, Fixed("not"), kEat},
       "do,not,ever,eat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(c.positions, c.predicate, c.entries);
    PlaceAdverbsAndModals(e_.get(), 0);
    EXPECT_EQ(Order(), c.after);
  }
}

TEST_F(AdverbPlacementTest, OnlyFirstAlwaysIsPlacedButEveryUsually) {
  Build({P{{Adverb('u', "first", 1)}}, P{{Adverb('u', "second", 2)}}, P{{kVerb}}}, 2, {kBeEntry});
  PlaceAdverbsAndModals(e_.get(), 0);
  // The empty middle is be. "first" has moved behind it, while "second" is still in front.
  EXPECT_EQ(Order(), "second |  | first");

  // These adverbs carry no codes, so their text has to identify them. Both pass the verb, in
  // contrast to the pair above.
  const W usually{1, 'd', {}, {}, -1, -1, "usually"};
  const W usually2{2, 'd', {}, {}, -1, -1, "usually"};
  Build({P{{usually}}, P{{usually2}}, P{{kVerb}}}, 2, {kBeEntry});
  PlaceAdverbsAndModals(e_.get(), 0);
  EXPECT_EQ(Order(), " | usually | usually");
}

TEST_F(AdverbPlacementTest, EverWithoutAPredicateIsLeft) {
  const W ever{1, 'd', {}, {}, -1, -1, "ever"};
  Build({P{{ever}}, P{{kNoun}}}, -1, {});
  PlaceAdverbsAndModals(e_.get(), 0);
  EXPECT_EQ(Order(), "ever | bread");
}

// A negative level, level 5, a null engine and a level whose clause starts at -1 must all be
// harmless. The sentence is one that level 0 would change, by absorbing the adverb, so the
// unchanged string shows that no call fell back to that level.
TEST_F(AdverbPlacementTest, BadLevelsAndEmptyClausesChangeNothing) {
  Build({P{{Adverb('z', "ya")}}, P{{kVerb}}}, 1, {kBeEntry, Fixed("going")});
  PlaceAdverbsAndModals(e_.get(), -1);
  PlaceAdverbsAndModals(e_.get(), 5);
  PlaceAdverbsAndModals(nullptr, 0);
  e_->clauseStart[1] = -1;
  PlaceAdverbsAndModals(e_.get(), 1);
  EXPECT_EQ(Order(), "ya | ,going");
}

}  // namespace

}  // namespace es_en
