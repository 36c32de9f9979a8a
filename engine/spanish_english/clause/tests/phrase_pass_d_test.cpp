// Pass D of the phrase-structure rules on small sentences: post-modifiers
// with their prepositional complements.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/phrase_pass_d.h"
#include "engine/spanish_english/clause/tests/phrase_fixtures.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using namespace phrase_fixtures;

// Checks how a participle or an adjective after a noun draws its preposition and complement into
// the noun's position. Most tests list short sentences as positions, run them through the pass and
// compare a layout string, in which '|' separates positions and brackets mark one word of a
// position that holds several; a callback then looks at single words. The remaining tests build an
// engine themselves, because their result depends on scan state, word ids or stage hooks that a
// case table does not set.
constexpr int16_t kParticiple = 2048;

// The letter goes into code 3, by which the cases tell prepositions apart: 'o' stands for "por"
// and 'd' for the one glossed "of". The English given is the reading before the pass, so a check
// can see whether it was replaced.
Pos Prep(int32_t id, char code3, const char* english) { return One(PW{id, {Coded('p', {{3, code3}}, english)}}); }
// The trailing 2 and 1 agree with a plain Noun(), which the joining cases need. The case that must
// stay apart spells out its own participle with 1 and 2 instead.
R Participle(std::vector<Letter> letters = {}) { return R{'v', std::move(letters), nullptr, "", 2, 1, kParticiple}; }
R Adjective() { return R{'a', {}, nullptr, "", 2, 1}; }

// Each case through pass D alone.
void RunPassD(const std::vector<LayoutCase>& cases) {
  // The empty braces leave the slots of the other passes unset, so a changed layout can only come
  // from the rules put into slot d.
  PhrasePasses passes{};
  passes.d = PassDRules();
  RunLayoutCases(cases, &passes);
}

// The reading of the word with id gets a frame of the kind for the class.
std::function<void(CEngine*)> Governs(int32_t id, char kind, char code) {
  // Captures by value, because the function runs after Governs has returned and its parameters are
  // gone.
  return [=](CEngine* e) {
    GovernmentFrame& f = FirstHomonym(WordWithId(e, id))->governments[0];
    // With kind 'd' and code 'w', a preposition whose code 3 is 'd' changes from "of" to "at" in
    // the cases below.
    f.govCode = kind;
    f.subCode = code;
    f.govFlags = 3;
    f.featureLetter = '0';
  };
}

// The joining cases differ in where the English comes from: "for" becomes "by" when nothing
// governs the preposition, and "of" becomes "at" through the noun's own frame. In the last two
// cases a single failed condition, agreement or the complement's code 9, leaves all five positions
// as they were.
TEST(PhrasePassD, ParticipleTakesThePrepositionItGovernsOrBy) {
  RunPassD({
      {"an ungoverned \"por\" after a participle reads \"by\"; the four words join",
       {One(PW{1, {Noun()}}), One(PW{2, {Participle()}}), Prep(3, 'o', "for"), One(PW{4, {Noun()}}), Punct(5, '.')},
       "[w1] w2 w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "by"); }},
      {"a preposition the noun governs takes the noun's English",
       {One(PW{1, {Noun()}}), One(PW{2, {Participle()}}), Prep(3, 'd', "of"), One(PW{4, {Noun()}}), Punct(5, '.')},
       "[w1] w2 w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "at"); },
       Governs(1, 'd', 'w')},
      {"a participle that does not agree stays apart",
       {One(PW{1, {Noun({}, 2, 1)}}), One(PW{2, {R{'v', {}, nullptr, "", 1, 2, kParticiple}}}), Prep(3, 'o', "for"),
        One(PW{4, {Noun()}}), Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5"},
      {"a complement of code 9 'D' is not taken",
       {One(PW{1, {Noun()}}), One(PW{2, {Participle()}}), Prep(3, 'o', "for"), One(PW{4, {Noun({{9, 'D'}})}}),
        Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5"},
  });
}

TEST(PhrasePassD, ModifierAfterAConjunctionNeedsAnAttachedOne) {
  const R noun = Noun();
  // Rebuilds the sentence for each case with only the first position varying, so a difference in
  // layout must come from what stands before the conjunction.
  const auto sentence = [&](Pos first) {
    return std::vector<Pos>{std::move(first), One(PW{2, {Coded('c', {{3, 'y'}}, "and")}}), One(PW{3, {Participle()}}),
                            Prep(4, 'o', "for"), One(PW{5, {Noun()}}), Punct(6, '.')};
  };
  RunPassD({
      {"a plain noun before the conjunction: nothing joins",
       sentence(One(PW{1, {noun}})),
       "w1 | w2 | w3 | w4 | w5 | w6"},
      {"the noun's position ends in comma and adjective: the modifier attaches",
       sentence(Pos{{PW{1, {noun}}, PW{7, {R{','}}}, PW{8, {Adjective()}}}, 0, 0, 0}),
       "[w1] w7 w8 w3 w4 w5 | w6",
       [](CEngine* e) {
         // The conjunction w2 does not appear in the expected layout: once the modifier attaches,
         // only the participle, the preposition and its noun follow the adjective.
         EXPECT_EQ(English(WordWithId(e, 4)), "by");
         EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[404], ',');
       }},
  });
}

TEST(PhrasePassD, AdverbsAndAdjectivesAroundTheParticipleJoinWithIt) {
  // The id 9 is out of sequence on purpose of the layouts: "w2 w9 w3" and "w9 w2 w3" show that the
  // adverb keeps its place on either side of the participle.
  const Pos adverb = One(PW{9, {Coded('d', {{3, 'b'}}, "well")}});
  RunPassD({
      {"noun, participle, adverb, \"por\", noun: one position, \"by\"",
       {One(PW{1, {Noun()}}), One(PW{2, {Participle()}}), adverb, Prep(3, 'o', "for"), One(PW{4, {Noun()}}),
        Punct(5, '.')},
       "[w1] w2 w9 w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "by"); }},
      {"noun, adverb, participle, \"por\", noun: one position",
       {One(PW{1, {Noun()}}), adverb, One(PW{2, {Participle()}}), Prep(3, 'o', "for"), One(PW{4, {Noun()}}),
        Punct(5, '.')},
       "[w1] w9 w2 w3 w4 | w5"},
      {"noun and adjective, separator, agreeing participle, \"por\", noun: one position",
       {Pos{{PW{1, {Noun()}}, PW{6, {Adjective()}}}, 0, 0, 0}, One(PW{7, {Coded('c', {{3, 'y'}}, "and")}}),
        One(PW{2, {Participle()}}), Prep(3, 'o', "for"), One(PW{4, {Noun()}}), Punct(5, '.')},
       "[w1] w6 w7 w2 w3 w4 | w5"},
      {"a joined noun, comma, agreeing adjectives: the list joins the noun",
       {Pos{{PW{1, {Noun()}}, PW{2, {Noun()}}}, 0, 0, 1}, Punct(3, ','), One(PW{4, {Adjective()}}), Punct(5, ','),
        One(PW{6, {Coded('c', {{3, 'y'}})}}), One(PW{7, {Adjective()}}), Punct(8, '.')},
       "[w1] w2 w3 w4 w5 w6 w7 | w8",
       [](CEngine* e) {
         // The last adjective of the list holds 0, the noun's position, although it stood at
         // position 5 before the join.
         EXPECT_EQ(WordWithId(e, 7)->linkPos, 0);
         EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[404], ',');
       }},
      {"a participle inside the noun's position governs nothing: \"por\" reads \"by\"",
       {Pos{{PW{1, {Noun()}}, PW{2, {Participle()}}, PW{6, {Noun()}}}, 0, 0, 2}, Prep(3, 'o', "for"),
        One(PW{4, {Noun()}}), Punct(5, '.')},
       "[w1] w2 w6 w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "by"); }},
  });
}

// D3: after an attached modifier, ", y" and a participle with an adverb
// join: the comma and the conjunction go to the noun, the adverb to the
// participle.
TEST(PhrasePassD, CoordinatedParticipleWithAnAdverbNeedsAnAttachedModifier) {
  // The two runs differ only in the flag. Without an attached modifier the same sentence must keep
  // its eight positions.
  for (const bool attached : {true, false}) {
    SCOPED_TRACE(attached);
    clause_fixtures::Engine e;
    Build(e.get(), {One(PW{1, {Noun()}}), Punct(2, ','), One(PW{3, {Coded('c', {{3, 'y'}})}}),
                    One(PW{4, {Participle()}}), One(PW{5, {Coded('d', {{3, 'b'}})}}), Prep(6, 'o', "for"),
                    One(PW{7, {Noun()}}), Punct(8, '.')});
    PhraseScanState s;
    s.pos = 0;
    s.postModifierAttached = attached;
    // Called directly rather than through the pass, so that the flag set by hand is what the step
    // sees.
    phrase::JoinCoordinatedParticiple(e.get(), s, 0);
    // Even after the join w6 and w7 stand alone: this step does not take the preposition and its
    // noun.
    EXPECT_EQ(Layout(e.get()), attached ? "[w1] w2 w3 | [w4] w5 | w6 | w7 | w8" : "w1 | w2 | w3 | w4 | w5 | w6 | w7 | w8");
  }
}

TEST(PhrasePassD, StarGovernedParticipleInsertsASilentPrepositionOfItsOwn) {
  clause_fixtures::Engine e;
  // The first noun carries 'X' in code 429 and 'A' in code 405, so that the checks at the end can
  // tell a cleared copy from one that kept the codes of its source.
  Build(e.get(), {One(PW{1, {Noun({{429, 'X'}, {405, 'A'}})}}), One(PW{2, {Participle()}}), One(PW{3, {Noun({{8, 'l'}})}}),
                  Punct(4, '.')});
  // Fetched before the loop, which gives the words new ids; afterwards a search for id 2 need not
  // find the participle.
  GovernmentFrame& f = FirstHomonym(WordWithId(e.get(), 2))->governments[0];
  // The words get records in the word table (new ids).
  for (int p = 0; p < e->sentence->Count(); ++p) e->wordInfo.AddWord(&e->sentence->GetAt(p)->GetAt(0)->wordId);
  // The sentence has no written preposition between participle and noun; a frame of kind '*' makes
  // the pass supply one.
  f.govCode = '*';
  f.govFlags = 2;
  f.featureLetter = '0';
  PhrasePasses passes{};
  passes.d = PassDRules();
  ApplyPhraseStructureRulesWith(e.get(), 0, passes);
  // Four positions (noun, participle, silent preposition, noun) became one.
  ASSERT_EQ(e->sentence->Count(), 2);
  CWordSlot* joined = e->sentence->GetAt(0);
  ASSERT_EQ(joined->Count(), 4);
  CWord* silent = joined->GetAt(2);
  const CHomonym* h = FirstHomonym(silent);
  EXPECT_EQ(h->partOfSpeech, 'p');
  EXPECT_EQ(h->grammarCode[20], 'R');
  EXPECT_EQ(English(silent), "@");
  // Nothing of the copied noun stays on the preposition.
  EXPECT_EQ(h->grammarCode[429], '0');
  EXPECT_EQ(h->grammarCode[405], '0');
  // A word id of its own: the nouns keep theirs.
  EXPECT_NE(silent->wordId, joined->GetAt(0)->wordId);
  // Both nouns are compared because the preposition starts as a copied noun, and a plain copy
  // would share an id with its source.
  EXPECT_NE(silent->wordId, joined->GetAt(3)->wordId);
}

// Procedures W, Y and X: the silent preposition before a governed complement
// is a copy of the complement and keeps its word id.
TEST(PhrasePassD, SilentPrepositionBeforeAGovernedComplementKeepsItsWordId) {
  clause_fixtures::Engine e;
  Build(e.get(), {One(PW{1, {Noun()}}), One(PW{2, {Participle()}}), One(PW{3, {Noun()}}), Punct(4, '.')});
  // The new position goes in at index 2 and pushes the complement to 3, so four positions become
  // five.
  ASSERT_TRUE(phrase::InsertSilentPreposition(e.get(), 2, e->sentence->GetAt(2)->GetAt(0), false, false));
  ASSERT_EQ(e->sentence->Count(), 5);
  // Reached by position, since id 3 now occurs twice and a search by id could not tell the
  // preposition from the complement.
  CWord* silent = e->sentence->GetAt(2)->GetAt(0);
  EXPECT_EQ(FirstHomonym(silent)->partOfSpeech, 'p');
  EXPECT_EQ(English(silent), "@");
  EXPECT_EQ(silent->wordId, 3);
  EXPECT_EQ(e->sentence->GetAt(3)->GetAt(0)->wordId, 3);
}

// D18: a participle that governs a noun without a preposition gets a silent
// one before the noun, given the English preposition of the government (not
// its Spanish letter).
int16_t GovernsAnyNoun(CEngine*, int16_t, char kind, int16_t) { return kind == 'n' ? 1 : 0; }
// Gives the same answer to every query: an otherwise empty slot with the pair 'd' and 'w', which
// yields "at" in the frame cases too.
void NounGovernmentWithEnglishAt(CEngine*, ComplementSlot* out, int16_t, char, int16_t, int16_t) {
  *out = ComplementSlot{};
  out->kindLetter = 'd';
  out->secondLetter = 'w';
}

TEST(PhrasePassD, ParticipleGoverningANounGetsTheGovernmentsEnglishPreposition) {
  clause_fixtures::Engine e;
  Build(e.get(), {One(PW{1, {Noun()}}), One(PW{2, {Participle()}}), One(PW{3, {Noun()}}), Punct(4, '.')});
  // The hooks are global. They are saved as a whole and put back right after the call, so the
  // replacements do not reach later tests.
  const auto saved = g_stageHooks;
  g_stageHooks.isGovernedBy = GovernsAnyNoun;
  g_stageHooks.findGovernment = NounGovernmentWithEnglishAt;
  PhraseScanState s;
  s.pos = 0;
  phrase::InsertPrepositionBeforeGovernedNoun(e.get(), s, 0);
  g_stageHooks = saved;
  // The first w3 is the silent preposition, which shows the complement's id; the second is the
  // complement itself.
  EXPECT_EQ(Layout(e.get()), "[w1] w2 w3 w3 | w4");
  EXPECT_EQ(English(e->sentence->GetAt(0)->GetAt(2)), "at");
}

// Unlike the participle, which joins with an ungoverned "por", the adjective here needs a frame:
// without one "of" keeps its English and nothing moves.
TEST(PhrasePassD, AdjectiveTakesThePrepositionItGoverns) {
  const auto sentence = [] {
    return std::vector<Pos>{One(PW{1, {Noun()}}), One(PW{2, {Adjective()}}), Prep(3, 'd', "of"), One(PW{4, {Noun()}}),
                            Punct(5, '.')};
  };
  RunPassD({
      {"a frame of the adjective: its English, the four words join",
       sentence(),
       "[w1] w2 w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "at"); },
       Governs(2, 'd', 'w')},
      {"no frame: the pass goes on with the next position",
       sentence(),
       "w1 | w2 | w3 | w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "of"); }},
  });
}

}  // namespace

}  // namespace es_en
