// Pass C of the phrase-structure rules on small sentences: elided verbs,
// the "de" complement with and without a government frame, its chains,
// bracketed additions and numerals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/tests/phrase_fixtures.h"
#include "engine/spanish_english/core/rule_services.h"

namespace es_en {

namespace {

using namespace phrase_fixtures;

// Leaves the English empty. Cases that check which English preposition comes out build their own
// reading with "of" instead, so that an unchanged word can be recognised.
Pos Prep(int32_t id, char code3) { return One(PW{id, {Coded('p', {{3, code3}})}}); }
// The letters set grammar codes. The form value that the participle and gerund readings below
// carry as their last field is left at its default here.
R Verb(std::vector<Letter> letters = {}) { return R{'v', std::move(letters), nullptr, "", 0, 1}; }
// Has the same 2, 1 agreement values as the participle and the quantifying adjective below, which
// the cases expect to agree with a plain Noun().
R Adjective() { return R{'a', {}, nullptr, "", 2, 1}; }

// Each case through pass C alone, so that passes A and B take nothing first.
void RunPassC(const std::vector<LayoutCase>& cases) {
  // Value initialisation leaves the other passes without rules, so a layout can come from nothing
  // but the rules of pass C. The table is a local handed over by address and is needed only until
  // RunLayoutCases returns.
  PhrasePasses passes{};
  passes.c = PassCRules();
  RunLayoutCases(cases, &passes);
}

// The noun with id gets a frame for the preposition class with the English
// preposition code.
std::function<void(CEngine*)> Governs(int32_t id, char cls, char code) {
  // Captures by value because the returned function runs after this call has ended. It fills the
  // first frame of the first reading only, and it has to run as a case's preparation step, before
  // the rules look at the frames.
  return [=](CEngine* e) {
    GovernmentFrame& f = FirstHomonym(WordWithId(e, id))->governments[0];
    f.govCode = cls;
    f.subCode = code;
    f.featureLetter = '0';
  };
}

bool VerbHas(CEngine* e, CWord* w, int16_t column, int16_t value) {
  // The '?' operation asks instead of setting. Only the first column and value pair is filled; the
  // other three are given as -1 and 0. A verb can be asked about each value separately, so a yes
  // for one value does not rule out another.
  return ApplyFeatureOp(e, w, 'v', '?', column, value, -1, 0, -1, 0, -1, 0) != 0;
}

// Verb, object, "y", subject, particle, full stop: "vio a Ana y Juan tambien".
std::vector<Pos> Elided(R subject, R first = Verb()) {
  // The particle w5 sits at position 4, the place where the cases look for the copied verb.
  // Passing a noun as the first reading removes the only verb that could be copied while the rest
  // of the sentence stays the same.
  return {One(PW{1, {std::move(first)}}), One(PW{2, {Noun()}}), One(PW{3, {Coded('c', {{3, 'p'}}, "and")}}),
          One(PW{4, {std::move(subject)}}), One(PW{5, {Coded('k', {{3, 'x'}}, "too")}}), Punct(6, '.')};
}

TEST(PhrasePassC, ElidedVerbIsCopiedWithThePersonOfItsSubject) {
  R pronoun{'m', {{4, 'h'}}, nullptr, "", 2, 1};
  R plural = Noun({}, 2, 2);
  // The expected layout shows w1 twice and no w5: the copy replaces the particle, so the count of
  // six positions does not change. In the last case no verb is found, the particle stays, and the
  // conjunction keeps its plain "and".
  RunPassC({
      {"a noun subject: person 4, number 1, the conjunction reads \", and\"",
       Elided(Noun()),
       "w1 | w2 | w3 | w4 | w1 | w6",
       [](CEngine* e) {
         // Fetched by position because the copy shows the text of w1 but has taken the id of the
         // particle it replaced. A search for id 1 would give the original verb.
         CWord* copy = e->sentence->GetAt(4)->GetAt(0);
         EXPECT_EQ(copy->wordId, 5);
         EXPECT_TRUE(VerbHas(e, copy, kFeaturePerson, 4));
         EXPECT_TRUE(VerbHas(e, copy, kFeatureNumber, 1));
         EXPECT_EQ(English(copy), "d");
         EXPECT_EQ(English(WordWithId(e, 3)), ", and");
         EXPECT_EQ(FirstHomonym(copy)->grammarCode[24], 'n');
       }},
      {"a noun that cannot be singular: number 2",
       Elided(plural),
       "w1 | w2 | w3 | w4 | w1 | w6",
       [](CEngine* e) {
         EXPECT_TRUE(VerbHas(e, e->sentence->GetAt(4)->GetAt(0), kFeatureNumber, 2));
         // The positive check alone would also pass if the copy kept the singular beside the
         // plural, so the singular is ruled out too.
         EXPECT_FALSE(VerbHas(e, e->sentence->GetAt(4)->GetAt(0), kFeatureNumber, 1));
       }},
      {"a pronoun subject gives its person",
       Elided(pronoun),
       "w1 | w2 | w3 | w4 | w1 | w6",
       [](CEngine* e) {
         EXPECT_TRUE(VerbHas(e, e->sentence->GetAt(4)->GetAt(0), kFeaturePerson, 1));
         // Person 4 is what a noun subject gives. It must be absent here, which shows that the
         // pronoun's person, set to 1 by the preparation step, was used in its place.
         EXPECT_FALSE(VerbHas(e, e->sentence->GetAt(4)->GetAt(0), kFeaturePerson, 4));
       },
       // A first-person pronoun ("yo").
       [](CEngine* e) { FirstHomonym(WordWithId(e, 4))->features[0][kFeaturePerson] = 1; }},
      {"no finite verb before the particle: nothing is inserted",
       Elided(Noun(), Noun()),
       "w1 | w2 | w3 | w4 | w5 | w6",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "and"); }},
  });
}

TEST(PhrasePassC, DeComplementTakesThePrepositionOfItsGovernor) {
  // Given the English "of" so that each case can tell a replaced preposition from one the rules
  // left alone.
  const R de = Coded('p', {{3, 'd'}}, "of");
  // Joining and wording are separate results. Most cases join and differ in the English of "de";
  // the last two do not join at all. "from" after a noun of code 32 0xF4 needs both a person as
  // complement and no definite article in front, and the two cases after it each break one of
  // these conditions.
  RunPassC({
      {"a frame of the noun gives the English preposition",
       {One(PW{1, {Noun()}}), One(PW{2, {de}}), One(PW{3, {Noun({{8, 'l'}})}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "at"); },
       Governs(1, 'd', 'w')},
      {"no frame and a numeral complement of code 32 0xE2: \"for\"",
       {One(PW{1, {Noun()}}), One(PW{2, {de}}),
        Pos{{PW{3, {Coded('h', {})}}, PW{4, {Noun({{32, '\xE2'}}, 2, 2)}}}, 1, 0, 1}, Punct(5, '.')},
       "[w1] w2 w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "for"); }},
      {"no frame and no numeral: the preposition is left as it is",
       {One(PW{1, {Noun()}}), One(PW{2, {de}}), One(PW{3, {Noun()}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "of"); }},
      {"a complement of code 32 0xEB reads \"from\"",
       {One(PW{1, {Noun()}}), One(PW{2, {de}}), One(PW{3, {Noun({{32, '\xEB'}})}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "from"); }},
      {"a thing sent (code 32 0xF4) before a person reads \"from\"",
       {One(PW{1, {Noun({{32, '\xF4'}})}}), One(PW{2, {de}}), One(PW{3, {Noun({{8, 'a'}})}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "from"); }},
      {"a thing sent before a thing keeps \"of\"",
       {One(PW{1, {Noun({{32, '\xF4'}})}}), One(PW{2, {de}}), One(PW{3, {Noun({{8, 'l'}})}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "of"); }},
      {"a thing sent after a definite article keeps \"of\"",
       {Pos{{PW{1, {Coded('t', {{3, 'a'}})}}, PW{2, {Noun({{32, '\xF4'}})}}}, 1, 0, 1}, One(PW{3, {de}}),
        One(PW{4, {Noun({{8, 'a'}})}}), Punct(5, '.')},
       "w1 [w2] w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "of"); }},
      {"a separator, \"de\" and a noun join the same position",
       {One(PW{1, {Noun()}}), One(PW{2, {de}}), One(PW{3, {Noun()}}), Punct(4, ','), One(PW{5, {de}}),
        One(PW{6, {Noun()}}), Punct(7, '.')},
       "[w1] w2 w3 w4 w5 w6 | w7",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[404], ','); }},
      {"a complement of code 9 'D' is not taken",
       {One(PW{1, {Noun()}}), One(PW{2, {de}}), One(PW{3, {Noun({{9, 'D'}})}}), Punct(4, '.')},
       "w1 | w2 | w3 | w4"},
      {"a quantity noun does not govern a complement",
       {One(PW{1, {Noun({{32, 'q'}})}}), One(PW{2, {de}}), One(PW{3, {Noun()}}), Punct(4, '.')},
       "w1 | w2 | w3 | w4"},
  });
}

TEST(PhrasePassC, NounsTakeTheirAdditionsAndNumeralsBecomeNouns) {
  // The first case folds six positions into one, with the brackets and the comma included. In the
  // second the opening comma joins but the closing one stays, so the noun after it is not pulled
  // in. For code 31 'r' a reading is dropped only while another remains: one of two goes, but
  // three of three are all kept, so the word never ends without a reading.
  RunPassC({
      {"noun ( noun ) and an agreeing adjective: one position",
       {One(PW{1, {Noun()}}), Punct(2, '('), One(PW{3, {Noun()}}), Punct(4, ')'), Punct(5, ','),
        One(PW{6, {Adjective()}}), Punct(7, '.')},
       "[w1] w2 w3 w4 w5 w6 | w7"},
      {"a complement between commas joins its noun",
       {One(PW{1, {Noun()}}), Punct(2, ','), Prep(3, 'd'), One(PW{4, {Noun()}}), Punct(5, ','), One(PW{6, {Noun()}}),
        Punct(7, '.')},
       "[w1] w2 w3 w4 | w5 | w6 | w7",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[404], ','); }},
      {"a capitalised name takes the number after it",
       {One(PW{1, {Noun({{8, 'n'}})}, nullptr, 'L'}), One(PW{2, {Coded('h', {})}}), Punct(3, '.')},
       "[w1] w2 | w3"},
      {"no closing bracket: nothing joins",
       {One(PW{1, {Noun()}}), Punct(2, '('), One(PW{3, {Noun()}}), One(PW{4, {Verb()}}), Punct(5, '.')},
       "w1 | w2 | w3 | w4 | w5"},
      {"a numeral becomes a third-person noun",
       {One(PW{1, {Coded('h', {}), Coded('s', {})}}), Punct(2, '.')},
       "w1 | w2",
       [](CEngine* e) {
         CWord* w = WordWithId(e, 1);
         // The word starts with the two readings 'h' and 's', and exactly one must remain. This is
         // an ASSERT because the next line looks at the first reading, which means little if the
         // count is wrong.
         ASSERT_EQ(w->homonyms.Count(), 1);
         EXPECT_EQ(FirstHomonym(w)->partOfSpeech, 'n');
       }},
      {"code 31 'r' on the first reading alone: that reading goes",
       {One(PW{1, {Noun({{31, 'r'}}), Noun({{31, '0'}})}}), Punct(2, '.')},
       "w1 | w2",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[31], '0'); }},
      {"keeps_every_reading_when_all_carry_code_31_r",
       {One(PW{1, {Noun({{31, 'r'}}), Noun({{31, 'r'}}), Noun({{31, 'r'}})}}), Punct(2, '.')},
       "w1 | w2",
       [](CEngine* e) { EXPECT_EQ(WordWithId(e, 1)->homonyms.Count(), 3); }},
      {"time noun, preposition 'y', time noun: \"in\" and one position",
       {One(PW{1, {Noun({{32, 'H'}})}}), Prep(2, 'y'), One(PW{3, {Noun({{32, 'H'}})}}), Punct(4, '.')},
       "[w1] w2 w3 | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "in"); }},
  });
}

TEST(PhrasePassC, CodedWordsAdverbsAndAdjectivesJoinTheirNeighbours) {
  // The agreement values are those of Adjective(); the last field marks the form, and it is what
  // separates this reading from a plain Verb().
  const R participle{'v', {}, nullptr, "", 2, 1, 2048};
  const R article{'t', {{3, 'a'}}};
  const R quantifying{'a', {{31, 's'}}, nullptr, "", 2, 1};
  // "w1 w2 | w3" has no brackets, unlike the joined positions around it: the adverb and the
  // participle became a single word with both texts, not a position of two words. In the case with
  // moved adjectives w4 stands right after w1, ahead of "de", so the complement follows the
  // adjective in the output.
  RunPassC({
      {"a noun takes the capitalised word of code 1 'U' after it",
       {One(PW{1, {Noun()}}), One(PW{2, {Noun({{1, 'U'}})}, nullptr, 'L'}), Punct(3, '.')},
       "[w1] w2 | w3",
       [](CEngine* e) { EXPECT_EQ(WordWithId(e, 2)->linkPos, 0); }},
      {"a coded word in lower case stays apart",
       {One(PW{1, {Noun()}}), One(PW{2, {Noun({{1, 'U'}})}}), Punct(3, '.')},
       "w1 | w2 | w3"},
      {"a word in capitals and a coded word of another case stay apart",
       {One(PW{1, {Noun()}, nullptr, 'C'}), One(PW{2, {Noun({{1, 'U'}})}, nullptr, 'L'}), Punct(3, '.')},
       "w1 | w2 | w3"},
      {"... unless the coded word mixes letters and digits",
       {One(PW{1, {Noun()}, nullptr, 'C'}), One(PW{2, {Noun({{1, 'U'}})}, nullptr, 'L', 'N'}), Punct(3, '.')},
       "[w1] w2 | w3"},
      {"adverb of code 3 'v', participle, agreeing noun: \"as soon as\"",
       {One(PW{1, {Coded('d', {{3, 'v'}}, "soon")}}), One(PW{2, {participle}}), One(PW{3, {Noun()}}), Punct(4, '.')},
       "w1 | w2 | w3 | w4",
       [](CEngine* e) {
         // Nothing joins in this case, so the layout equals the input. The effect shows only in
         // the adverb's new English and in the code set on the participle.
         EXPECT_EQ(English(WordWithId(e, 1)), "as soon as");
         EXPECT_EQ(FirstHomonym(WordWithId(e, 2))->grammarCode[16], 'P');
       }},
      {"another adverb before a lone participle fuses with it",
       {One(PW{1, {Coded('d', {{3, 'b'}}, "well")}}), One(PW{2, {participle}}), Punct(3, '.')},
       "w1 w2 | w3",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(e->sentence->GetAt(0)->GetAt(0))->partOfSpeech, 'v'); }},
      {"the adjectives of a \"de\" complement move behind the noun",
       {One(PW{1, {Noun({{65, 's'}})}}), Prep(2, 'd'),
        Pos{{PW{3, {Noun({{65, 'K'}})}}, PW{4, {Adjective()}}}, 0, 0, 0}, Punct(5, '.')},
       "[w1] w4 w2 w3 | w5"},
      {"article, noun, quantifying adjective, \"de\", pronoun 't': one position",
       {Pos{{PW{1, {article}}, PW{2, {Noun()}}, PW{3, {quantifying}}}, 1, 1, 1}, Prep(4, 'd'),
        One(PW{5, {Coded('m', {{3, 't'}})}}), Punct(6, '.')},
       "w1 [w2] w3 w4 w5 | w6"},
      {"... not behind another article",
       {Pos{{PW{1, {R{'t', {{3, 'b'}}}}}, PW{2, {Noun()}}, PW{3, {quantifying}}}, 1, 1, 1}, Prep(4, 'd'),
        One(PW{5, {Coded('m', {{3, 't'}})}}), Punct(6, '.')},
       "w1 [w2] w3 | w4 | w5 | w6"},
  });
}

// C3 repeats the verb before the second "de" with the second subject's word
// id. The level's end moves on with the insert: a level that ends at the
// last noun keeps that noun (left where it was, the noun would fall out of
// the level for every later rule).
TEST(PhrasePassC, RepeatedVerbTakesTheSecondSubjectsIdAndTheLevelKeepsItsLastWord) {
  // The same reading, with code 130 '2' and form value 1, serves the cycle test below, where the
  // copied verb again makes the level one position longer.
  const R verb{'v', {{130, '2'}}, nullptr, "", 0, 1, 1};
  for (const bool endsAtNoun : {false, true}) {
    SCOPED_TRACE(endsAtNoun);
    clause_fixtures::Engine e;
    // Nine positions, 0 to 8. The first subject is at 0, the verb at 1, the second subject w6 at
    // 5, the second "de" at 6, the last noun at 7 and the full stop at 8.
    Build(e.get(), {One(PW{1, {Noun()}}), One(PW{2, {verb}}), Prep(3, 'd'), One(PW{4, {Noun()}}), Punct(5, ','),
                    One(PW{6, {Noun()}}), Prep(7, 'd'), One(PW{8, {Noun()}}), Punct(9, '.')});
    if (endsAtNoun) e->clauseEnd[0] = 7;
    // AddWord receives a pointer to each id and so can change it. That is why the second subject's
    // id is read after this loop, and why the copy is recognised below by its text and not by a
    // fixed number.
    for (int p = 0; p < e->sentence->Count(); ++p) e->wordInfo.AddWord(&e->sentence->GetAt(p)->GetAt(0)->wordId);
    const int32_t secondSubject = e->sentence->GetAt(5)->GetAt(0)->wordId;
    PhrasePasses passes{};
    passes.c = PassCRules();
    ApplyPhraseStructureRulesWith(e.get(), 0, passes);
    // Stops the test if no position was inserted, since position 6 would then hold "de" and the
    // checks on the copy would compare the wrong word.
    ASSERT_EQ(e->sentence->Count(), 10);
    CWord* copy = e->sentence->GetAt(6)->GetAt(0);
    EXPECT_STREQ(copy->text, "w2");
    EXPECT_EQ(copy->wordId, secondSubject);
    // The end is the index of the last position in the level, so it grows by one with the insert:
    // 7 becomes 8 when the level stops at the noun, and 8 becomes 9 when it includes the full
    // stop.
    EXPECT_EQ(e->clauseEnd[0], endsAtNoun ? 8 : 9);
    EXPECT_EQ(e->sentenceClauseEnd, 9);
    EXPECT_NE(IsWordInClause(e.get(), 8, 0), 0);  // the last noun
  }
}

// Counts the cycles of the frame: pass A runs once at the start of each.
int g_cycles = 0;
// Changes nothing in the sentence and ends the pass at once, so the later passes find it as built.
// The counter is global because a rule is a plain function pointer with no room for state, and
// each block has to reset it before its run.
PhraseStep CountCycle(CEngine* e, PhraseScanState& s, int16_t k) {
  if (s.pos == e->clauseStart[k]) ++g_cycles;
  return PhraseStep::kEndPass;
}
constexpr PhraseRule kCycleCounter[] = {&CountCycle};

// An insertion alone (C3's verb copy) lengthens the level and starts no new
// cycle; a silent preposition inserted and joined with three other positions
// (D8) shortens it by two, and a second cycle follows.
TEST(PhrasePassC, OnlyALevelMadeShorterStartsANewCycle) {
  PhrasePasses passes{};
  // The pass holds a pointer and a count, so the 1 must match the length of the rule array.
  passes.a = {kCycleCounter, 1};
  passes.c = PassCRules();
  passes.d = PassDRules();
  {
    const R verb{'v', {{130, '2'}}, nullptr, "", 0, 1, 1};
    clause_fixtures::Engine e;
    Build(e.get(), {One(PW{1, {Noun()}}), One(PW{2, {verb}}), Prep(3, 'd'), One(PW{4, {Noun()}}), Punct(5, ','),
                    One(PW{6, {Noun()}}), Prep(7, 'd'), One(PW{8, {Noun()}}), Punct(9, '.')});
    g_cycles = 0;
    ApplyPhraseStructureRulesWith(e.get(), 0, passes);
    // Nine positions became ten and the count is one, which shows that a change in the number of
    // positions is not enough to start again.
    EXPECT_EQ(e->sentence->Count(), 10);
    EXPECT_EQ(g_cycles, 1);
  }
  {
    clause_fixtures::Engine e;
    Build(e.get(), {One(PW{1, {Noun()}}), One(PW{2, {R{'v', {}, nullptr, "", 2, 1, 2048}}}),
                    One(PW{3, {Noun({{8, 'l'}})}}), Punct(4, '.')});
    // The frame goes on the participle w2 and has to be in place before the run, as it is what
    // calls for the silent preposition.
    GovernmentFrame& f = FirstHomonym(WordWithId(e.get(), 2))->governments[0];
    f.govCode = '*';
    f.govFlags = 2;
    f.featureLetter = '0';
    g_cycles = 0;
    ApplyPhraseStructureRulesWith(e.get(), 0, passes);
    // Four positions become five with the inserted preposition, then four of those join into one,
    // which leaves the group and the full stop.
    EXPECT_EQ(e->sentence->Count(), 2);
    EXPECT_EQ(g_cycles, 2);
  }
}

// C2 looks back at most nine positions for the ambiguous gerund (gap 7:
// the gerund is nine positions back). After a comma the copy is silent.
TEST(PhrasePassC, GerundIsCopiedFromAnAmbiguousGerundNineBackAtMost) {
  const R gerund{'v', {{18, 'A'}}, nullptr, "", 1, 1, 1024};
  for (const int gap : {7, 8}) {
    SCOPED_TRACE(gap);
    // Ambiguous because the position holds a noun beside the gerund. It stands at position 0, so
    // the distance to the later gerund depends on the gap alone.
    std::vector<Pos> sentence = {Pos{{PW{1, {gerund}}, PW{2, {Noun()}}}}};
    // The filler ids run from 10 to 17 at most and cannot meet the ids 30 to 32 used after them.
    for (int i = 0; i < gap; ++i) sentence.push_back(One(PW{10 + i, {Noun()}}));
    sentence.push_back(Punct(30, ','));
    sentence.push_back(One(PW{31, {R{'v', {}, nullptr, "", 1, 1, 1024}}}));
    sentence.push_back(Punct(32, '.'));
    clause_fixtures::Engine e;
    Build(e.get(), sentence);
    PhrasePasses passes{};
    passes.c = PassCRules();
    ApplyPhraseStructureRulesWith(e.get(), 0, passes);
    // The fillers take positions 1 to gap and the comma gap + 1, so the second gerund is at gap +
    // 2. With gap 7 that is position 9, nine away from position 0 and still in reach; with gap 8
    // it is ten away and its position must keep its one word.
    CWordSlot* slot = e->sentence->GetAt(gap + 2);
    if (gap == 8) {
      EXPECT_EQ(slot->Count(), 1);
      continue;
    }
    ASSERT_EQ(slot->Count(), 2);
    CWord* copy = slot->GetAt(0);
    EXPECT_STREQ(copy->text, "w1");
    // The copy stands before the gerund in the same position and takes that word's id, 31, though
    // its text is still that of w1.
    EXPECT_EQ(copy->wordId, 31);
    EXPECT_EQ(English(copy), "@");
    // Index 1 is the sentence's own gerund, moved back by the copy, and it is this word, not the
    // copy, that gets the mark.
    EXPECT_EQ(FirstHomonym(slot->GetAt(1))->grammarCode[403], 'H');
  }
}

}  // namespace

}  // namespace es_en
