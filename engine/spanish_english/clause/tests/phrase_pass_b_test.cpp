// Pass B of the phrase-structure rules and the relative and prepositional
// constructions, on small sentences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/tests/phrase_fixtures.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

namespace {

using namespace phrase_fixtures;

// Builds a position of one word whose only reading is 'p' with code 3 set to the given letter. The
// cases tell prepositions apart by that letter alone ('d', 'a', '6', 'h' and so on), since the
// word gets no English of its own here.
Pos Prep(int32_t id, char code3) { return One(PW{id, {Coded('p', {{3, code3}})}}); }

// Each case through the whole frame of level 0.
void RunFrame(const std::vector<LayoutCase>& cases) { RunLayoutCases(cases); }

// Expected layouts put " | " between positions and brackets around the current word of a position
// with several words. "w1 [w2]" is therefore one position that kept both words with the noun
// current, while "w1 | w2" would mean that nothing joined.
TEST(PhrasePassB, DeterminersNumeralsAndTitlesJoinTheirGroups) {
  // Code 8 separates the two operands of the title cases: 'p' marks the title and 'n' the name.
  // Both come from Noun() with default agreement, so agreement cannot be what keeps them apart.
  const R title = Noun({{8, 'p'}});
  const R name = Noun({{8, 'n'}});
  // The last two cases use the same words and differ by w6 in front. With w1 at position 0 the
  // title is at position 1 and all of w1 to w4 become one position; with w6 first the title is at
  // position 2, so w1 stays alone and just w2, w3 and w4 join.
  RunFrame({
      {"a determiner of one class joins the agreeing noun",
       {One(PW{1, {R{'s', {}, nullptr, "", 2, 1}}}), One(PW{2, {Noun()}})},
       "w1 [w2]",
       [](CEngine* e) { EXPECT_EQ(e->sentence->GetAt(0)->second, 1); }},
      {"numeral y algo: and something, algo silent",
       {One(PW{1, {Coded('h', {})}}), One(PW{2, {Coded('c', {{3, 'y'}})}}),
        One(PW{3, {Coded('s', {{8, 'T'}}), Noun({{32, 'q'}})}})},
       "w1 [w3] w2",
       [](CEngine* e) {
         // The whole phrase is put on the conjunction and the noun is silenced with "@". Both
         // checks are needed: if w3 kept its English, "something" would come out twice.
         EXPECT_EQ(English(WordWithId(e, 2)), "and something");
         EXPECT_EQ(English(WordWithId(e, 3)), "@");
       }},
      {"title after a comparison conjunction at the level's second position takes it in",
       {One(PW{1, {Coded('c', {{3, '2'}})}}), One(PW{2, {title}}), Punct(3, ','), One(PW{4, {name}}), Punct(5, '.')},
       "w1 [w2] w3 w4 | w5",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 2))->grammarCode[404], ','); }},
      {"the same title later in the level leaves the conjunction",
       // An adverb first: after a noun, pass E would read the conjunction "like".
       {One(PW{6, {Coded('d', {})}}), One(PW{1, {Coded('c', {{3, '2'}})}}), One(PW{2, {title}}), Punct(3, ','),
        One(PW{4, {name}}), Punct(5, '.')},
       "w6 | w1 | [w2] w3 w4 | w5"},
  });
}

// The conjunction w4 is absorbed together with the second chain, so seven positions shrink to one
// with w1 current. In the second case w4 is missing, and each head takes just its own preposition
// and term, which leaves two positions.
TEST(PhrasePassB, DeChainAbsorbsTheNextChainOverASeparator) {
  const R head = Noun({{31, 'f'}});
  const R term = Noun({{32, 'q'}});
  RunFrame({
      {"two chains",
       {One(PW{1, {head}}), Prep(2, 'd'), One(PW{3, {term}}), One(PW{4, {Coded('c', {})}}), One(PW{5, {head}}),
        Prep(6, 'd'), One(PW{7, {term}})},
       "[w1] w2 w3 w4 w5 w6 w7"},
      {"without a separator the chains stay apart",
       {One(PW{1, {head}}), Prep(2, 'd'), One(PW{3, {term}}), One(PW{5, {head}}), Prep(6, 'd'), One(PW{7, {term}})},
       "[w1] w2 w3 | [w5] w6 w7"},
  });
}

// Calls the rule directly instead of through a pass, because the cursor is part of the result and
// a full run would move it on.
TEST(PhrasePassB, KindNounJoinsTheNounBeforeAndTheCursorStays) {
  clause_fixtures::Engine e;
  Build(e.get(), {One(PW{1, {Noun()}}), One(PW{2, {Noun({{65, 'd'}})}}), One(PW{3, {Noun()}})});
  PhraseScanState s;
  // The cursor starts on the kind noun w2, not on the noun before it that takes it in.
  s.pos = 1;
  phrase::JoinKindNounToNoun(e.get(), s, 0);
  EXPECT_EQ(Layout(e.get()), "[w1] w2 | w3");
  // After the join the old position 2 has become position 1, so an unmoved cursor now names w3.
  // Had the rule stepped back to the merged position, the current word there would be w1 and this
  // check would fail.
  EXPECT_EQ(GetWordAt(e.get(), s.pos)->wordId, 3);
}

// --- Relative and prepositional constructions ------------------------------------------

TEST(PhraseConstructions, DistanceLeavesTheCursorOnTheMergedWordWhereWhyIsTried) {
  clause_fixtures::Engine e;
  // a la distancia de ... que: the noun also reads as "por", so "why" can follow.
  Build(e.get(), {Prep(1, 'a'), One(PW{2, {Noun({{65, 'h'}}), Coded('p', {{3, 'o'}})}}), Prep(3, 'd'),
                  One(PW{4, {Noun({{65, 'N'}})}}), One(PW{5, {Coded('m', {{3, 'Q'}})}})});
  PhraseScanState s;
  // The cursor stands on the noun at position 1, and the rule must look one position back for "a"
  // and ahead for the rest.
  s.pos = 1;
  TranslatePrepositionalIdioms(e.get(), s, 0);
  // The first four positions merge into position 0, and the cursor has to follow them there. The
  // merged word still reads as a preposition of code 3 'o', so with the 'm' word of code 3 'Q'
  // after it the "why" idiom applies in the same call, and five positions end as one.
  EXPECT_EQ(s.pos, 0);
  EXPECT_EQ(Layout(e.get()), "w2");
  CWord* merged = GetWordAt(e.get(), 0);
  EXPECT_EQ(English(merged), "why");
  EXPECT_EQ(merged->wordClass, 'j');
}

TEST(PhraseConstructions, DistanceNeedsOneGroupAndWhyOneAlternative) {
  clause_fixtures::Engine e;
  // The indexes 0, 0, 1 are the current word, the first head and the last head. First and last
  // head differ here, so position 1 holds two groups and the distance idiom must leave the
  // sentence and the cursor as they were.
  Build(e.get(), {Prep(1, 'a'), Pos{{PW{2, {Noun({{65, 'h'}})}}, PW{8, {Noun()}}}, 0, 0, 1}, Prep(3, 'd'),
                  One(PW{4, {Noun({{65, 'N'}})}})});
  PhraseScanState s;
  s.pos = 1;
  TranslatePrepositionalIdioms(e.get(), s, 0);
  EXPECT_EQ(s.pos, 1);
  EXPECT_EQ(Layout(e.get()), "w1 | [w2] w8 | w3 | w4");

  // Position 1 offers w3 as a second alternative beside the 'Q' word, and that alone blocks "why".
  // The sentence built after it drops w3 and merges into w1.
  Build(e.get(), {Prep(1, 'o'), Pos{{PW{2, {Coded('m', {{3, 'Q'}})}}, PW{3, {Noun()}}}}});
  // For this idiom the cursor has to stand on the preposition, which is at position 0, and not on
  // the word after it as in the distance case.
  s.pos = 0;
  TranslatePrepositionalIdioms(e.get(), s, 0);
  EXPECT_EQ(Layout(e.get()), "w1 | [w2] w3");
  Build(e.get(), {Prep(1, 'o'), One(PW{2, {Coded('m', {{3, 'Q'}})}})});
  TranslatePrepositionalIdioms(e.get(), s, 0);
  EXPECT_EQ(Layout(e.get()), "w1");
  EXPECT_EQ(English(GetWordAt(e.get(), 0)), "why");
}

// A group of article, numeral and measure noun (the noun current).
Pos Group(int32_t id, char numeralToken = 'W') {
  // Uses three consecutive ids, so Group(10) gives w10, w11 and w12, and callers must space their
  // ids by at least three. All three indexes are 2: the noun is the current word and both heads,
  // which makes this a single group. The numeral's token letter can be changed to stand for
  // digits.
  return Pos{{PW{id, {Coded('t', {{3, 'a'}})}}, PW{id + 1, {Coded('h', {})}, nullptr, ' ', numeralToken},
              PW{id + 2, {Noun({{32, 'y'}})}}},
             2, 2, 2};
}

TEST(PhraseConstructions, RangesReadFromAndTo) {
  // Ids 1 and 2 are fixed for the two prepositions, because fromTo looks them up by id in whatever
  // layout results. The second group is passed apart from the tail so that a case can split it
  // over two positions.
  const auto range = [](char from, char to, Pos second, std::vector<Pos> tail) {
    std::vector<Pos> s{Prep(1, from), Group(10), Prep(2, to), std::move(second)};
    for (Pos& p : tail) s.push_back(std::move(p));
    return s;
  };
  const auto fromTo = [](CEngine* e) {
    EXPECT_EQ(English(WordWithId(e, 1)), "from");
    EXPECT_EQ(English(WordWithId(e, 2)), "to");
  };
  // In a recognised range the first preposition keeps its own position, while the second one and
  // both groups become one, with the last noun current. The letters have to match as pairs, 'd'
  // with 'a' and '6' with 'h'; the last case mixes them and every position stays as built.
  RunFrame({
      {"de ... a, joined second group (C5)", range('d', 'a', Group(20), {}), "w1 | w10 w11 w12 w2 w20 w21 [w22]",
       fromTo},
      {"desde ... hasta, digits (C1)", range('6', 'h', Group(20, 'H'), {One(PW{30, {Coded('v', {})}})}),
       "w1 | w10 w11 w12 w2 w20 w21 [w22] | w30", fromTo},
      {"article and numeral apart (C3): the numeral becomes a noun, the article keeps its readings",
       range('6', 'h', One(PW{20, {Coded('t', {{3, 'a'}})}}), {One(PW{21, {Coded('h', {})}})}),
       "w1 | w10 w11 w12 w2 w20 [w21]",
       [&](CEngine* e) {
         // The article and the numeral arrive as two positions here, yet the English must be the
         // same as in the joined cases. The numeral then serves as the head in place of a measure
         // noun, which is why its first reading has to turn into 'n'.
         fromTo(e);
         EXPECT_EQ(FirstHomonym(WordWithId(e, 21))->partOfSpeech, 'n');
         EXPECT_EQ(FirstHomonym(WordWithId(e, 20))->partOfSpeech, 't');
       }},
      {"de ... hasta is no range", range('d', 'h', Group(20), {}), "w1 | w10 w11 [w12] | w2 | w20 w21 [w22]"},
  });
}

// The two cases share the preposition letter and differ in the numeral. Without one the
// preposition stays in its own position, and with one it goes in front of the group without taking
// over as current word.
TEST(PhraseConstructions, PrepositionJoinsTheQuantityAfterIt) {
  RunFrame({
      {"numeral group", {Prep(1, '\xE2'), Pos{{PW{2, {Coded('h', {})}}, PW{3, {Noun()}}}, 1, 1, 1}}, "w1 w2 [w3]"},
      {"plain noun group", {Prep(1, '\xE2'), One(PW{2, {Noun()}})}, "w1 | w2"},
  });
}

// Rule D over noun group p (ending in L), modifier, preposition, complement.
std::vector<Pos> RelativeSentence(PW head, PW last, int16_t number = 1) {
  // Sets the number on the first reading of the head alone; the last word keeps its own. The head
  // is taken by value, so the change stays inside this sentence.
  head.readings[0].number = number;
  return {Pos{{head, last}}, One(PW{5, {Coded('a', {})}}), Prep(6, 'd'), One(PW{7, {Noun()}})};
}

// The join happens in each case, and what varies is the link word at the end of the noun group. A
// comma is kept or removed depending on the head, and a conjunction is turned into English that is
// added to the head: who or which from code 8, is or are from the number.
TEST(PhraseConstructions, RelativeComplementAlwaysJoinsFourPositions) {
  struct DCase {
    const char* name;
    std::vector<Pos> sentence;
    const char* layout;
    const char* english;  // of the head word
  };
  const PW comma{2, {R{','}}};
  const std::vector<DCase> cases = {
      {"comma after a pronoun of code 3 N stays", RelativeSentence(PW{1, {Coded('m', {{3, 'N'}})}}, comma),
       "[w1] w2 w5 w6 w7", "w1"},
      {"comma after a noun goes", RelativeSentence(PW{1, {Noun()}}, comma), "[w1] w5 w6 w7", "w1"},
      {"conjunction, person, singular", RelativeSentence(PW{1, {Noun({{8, 'a'}})}}, PW{2, {Coded('c', {{3, 'o'}})}}),
       "[w1] w2 w5 w6 w7", "w1 who is"},
      {"conjunction, thing, plural",
       RelativeSentence(PW{1, {Noun({{8, 'l'}})}}, PW{2, {Coded('c', {{3, 'o'}})}}, 2), "[w1] w2 w5 w6 w7",
       "w1 which are"},
  };
  for (const DCase& c : cases) {
    SCOPED_TRACE(c.name);
    clause_fixtures::Engine e;
    Build(e.get(), c.sentence);
    // Called directly on a freshly built engine, so no earlier pass can regroup the four positions
    // first.
    JoinRelativeComplement(e.get(), 0);
    EXPECT_EQ(Layout(e.get()), c.layout);
    EXPECT_EQ(English(WordWithId(e.get(), 1)), c.english);
  }
}

}  // namespace

namespace {

// One small sentence per rule, run through the whole frame, so each expected layout also shows
// that no other rule takes the words differently. Where a case ends in a verb, as in B8, the verb
// must stay apart and so marks where the group stops.
TEST(PhrasePassB, GroupRulesJoinTheirWords) {
  const auto verb = [](int32_t id) { return One(PW{id, {Coded('v', {})}}); };
  const R name = Noun({{8, 'n'}});
  RunFrame({
      {"B4 the negation joins the noun", {One(PW{1, {Coded('k', {{3, 'x'}})}}), One(PW{2, {Noun()}})}, "w1 [w2]"},
      {"B5 ni, adverb, noun", {One(PW{1, {Coded('k', {{3, 'i'}})}}), One(PW{2, {Coded('d', {})}}), One(PW{3, {Noun()}})},
       "w1 | w2 [w3]"},
      {"B6 ni, adverb, preposition, noun: the marked adverb reading stays",
       {One(PW{1, {Coded('k', {{3, 'i'}})}}), One(PW{2, {R{'d', {}, "also", "\x1F"}, R{'d', {}, "even"}}}),
        Prep(3, 'e'), One(PW{4, {Noun()}})},
       "w1 | w2 [w3] | w4",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "also"); }},
      {"B7 pronoun de noun", {One(PW{1, {Coded('m', {{6, '2'}})}}), Prep(2, 'd'), One(PW{3, {Noun()}})}, "[w1] w2 w3"},
      {"B8 a plural title takes the list of names",
       {One(PW{1, {Noun({{8, 'p'}, {32, 'h'}}, 1, 2)}}), One(PW{2, {name}}), Punct(3, ','), One(PW{4, {name}}),
        One(PW{5, {Coded('c', {{3, 'y'}})}}), One(PW{6, {name}}), verb(7)},
       "[w1] w2 w3 w4 w5 w6 | w7"},
      {"B10 name, comma, title",
       {One(PW{1, {name}, nullptr, 'L'}), Punct(2, ','), One(PW{3, {Noun({{8, 'p'}})}})}, "[w1] w2 w3",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[404], ','); }},
      {"B13 noun and person word", {One(PW{1, {Noun({{32, 'n'}})}}), One(PW{2, {Noun({{32, 'o'}})}})}, "[w1] w2"},
      {"B14 noun and bracketed group",
       {One(PW{1, {Noun()}}), Pos{{PW{2, {Coded('n', {{1, '('}})}}, PW{3, {Coded('n', {{1, ')'}})}}}}},
       "[w1] w2 w3"},
      {"B15 noun and quoted noun", {One(PW{1, {Noun()}}), One(PW{2, {Noun()}, nullptr, ' ', 'W', '"'})}, "[w1] w2"},
      {"B17 noun between dashes", {One(PW{1, {Noun()}}), Punct(2, '-'), One(PW{3, {Noun()}}), Punct(4, '-')},
       "[w1] w2 w3 w4"},
      {"B18 comma and noun between dashes",
       {One(PW{1, {Noun()}}), Punct(2, ','), Punct(3, '-'), One(PW{4, {Noun()}}), Punct(5, '-')}, "[w1] w2 w3 w4 w5"},
      {"B20 kind noun and ordinal",
       {One(PW{1, {Noun({{65, 'd'}})}}), One(PW{2, {Coded('a', {{30, 'x'}})}})}, "[w1] w2",
       [](CEngine* e) {
         // The layout shows just the join. These codes show that the ordinal's own reading was
         // marked as well.
         EXPECT_EQ(FirstHomonym(WordWithId(e, 2))->shortCode[0], '\xDB');
         EXPECT_EQ(FirstHomonym(WordWithId(e, 2))->grammarCode[410], 'X');
       }},
      {"B3 a per-cent noun may be singular",
       {One(PW{1, {Noun({{65, '%'}}, 2, 2)}})}, "w1",
       [](CEngine* e) { EXPECT_NE(CanBeSingularAt(e, 0, 0), 0); }},
  });
}

}  // namespace

namespace {

// The coordination test is not built yet: the binary links only its weak
// stand-in (always 0), so this double answers what the case asks, 0 by
// default. Delete it when the real one lands, or the link clashes.
bool gCoordinated = false;

}  // namespace

// Ignores the engine and both positions, so a case gets the same answer for whichever pair the
// rule asks about.
int16_t FakeCanBeCoordinated(CEngine*, int16_t, int16_t) { return gCoordinated ? 1 : 0; }

namespace {

// A position of two words: the current and first head is the first, the
// last head the second.
Pos WithLastHead(PW current, PW last) { return Pos{{std::move(current), std::move(last)}, 0, 0, 1}; }

TEST(PhrasePassB, TitleRulesOverLastHeadsAndClosingMarks) {
  const auto verb = [](int32_t id) { return One(PW{id, {Coded('v', {})}}); };
  const R name = Noun({{8, 'n'}});
  const R title = Noun({{8, 'p'}});
  // Pass B alone: the title-with-name rule of pass A takes these first.
  const PhrasePasses passB{{}, BuiltInPhrasePasses().b, {}, {}, {}};
  // In both B9 cases the current word w1 is a plain noun, so the rule can find the title w2 only
  // through the last head. The two sentences differ in code 32 of that title, 'a' against 'h', and
  // with 'h' the name w3 stays in its own position.
  RunLayoutCases(
      {
          {"B9 the last head is a person-word title: the name joins",
           {WithLastHead(PW{1, {Noun()}}, PW{2, {Noun({{8, 'p'}, {32, 'a'}})}}), One(PW{3, {name}}), verb(4)},
           "[w1] w2 w3 | w4"},
          {"B9 a last head of code 32 h is no person word",
           {WithLastHead(PW{1, {Noun()}}, PW{2, {Noun({{8, 'p'}, {32, 'h'}})}}), One(PW{3, {name}}), verb(4)},
           "[w1] w2 | w3 | w4"},
      },
      &passB);
  RunFrame({
      {"B12 title, comma, title whose last head is a name",
       {One(PW{1, {title}}), Punct(2, ','), WithLastHead(PW{3, {title}}, PW{4, {name}}), verb(5)},
       "[w1] w2 w3 w4 | w5",
       [](CEngine* e) {
         // The comma absorbed between the titles is recorded on the head w1. Both words of the
         // second position carry link 0, the index of w1 in the merged position, so w4 does not
         // stay tied to w3.
         EXPECT_EQ(FirstHomonym(WordWithId(e, 1))->grammarCode[404], ',');
         EXPECT_EQ(WordWithId(e, 3)->linkPos, 0);
         EXPECT_EQ(WordWithId(e, 4)->linkPos, 0);
       }},
      {"B12 the second title's last head is no name",
       {One(PW{1, {title}}), Punct(2, ','), WithLastHead(PW{3, {title}}, PW{4, {Noun({{8, 'l'}})}}), verb(5)},
       "w1 | w2 | [w3] w4 | w5"},
      {"B12 titles that do not agree",
       {One(PW{1, {title}}), Punct(2, ','), WithLastHead(PW{3, {Noun({{8, 'p'}}, 1, 2)}}, PW{4, {name}}), verb(5)},
       "w1 | w2 | [w3] w4 | w5"},
      {"B16 the closing quote of the pair the word opened",
       {One(PW{1, {Noun({{408, '"'}})}}), Punct(2, '"', {{2, ')'}}), verb(3)}, "[w1] w2 | w3"},
      {"B16 a closing mark of another pair stays",
       {One(PW{1, {Noun({{408, '"'}})}}), Punct(2, '\'', {{2, ')'}}), verb(3)}, "w1 | w2 | w3"},
      {"B16 an opening mark stays",
       {One(PW{1, {Noun({{408, '"'}})}}), Punct(2, '"', {{2, '('}}), verb(3)}, "w1 | w2 | w3"},
  });
}

TEST(PhrasePassB, TwoCoordinatedMeasureNounsJoin) {
  const R measure = Noun({{8, 'l'}});
  // Sets the flag for one batch and puts it back to false, because it is shared by the whole
  // binary and other tests count on the default answer of 0.
  const auto run = [](bool coordinated, std::vector<LayoutCase> cases) {
    gCoordinated = coordinated;
    RunFrame(cases);
    gCoordinated = false;
  };
  // The double says yes for all three cases, so the last two show conditions the rule checks
  // itself: no preposition in front, and both nouns with code 8 'l'.
  run(true, {
                {"B22 two measure nouns", {One(PW{1, {measure}}), One(PW{2, {measure}})}, "[w1] w2",
                 [](CEngine* e) { EXPECT_EQ(WordWithId(e, 2)->linkPos, 0); }},
                {"B22 not after a preposition",
                 {Prep(3, 'e'), One(PW{1, {measure}}), One(PW{2, {measure}})}, "w3 | w1 | w2"},
                {"B22 the second no measure noun", {One(PW{1, {measure}}), One(PW{2, {Noun()}})}, "w1 | w2"},
            });
  // Same words as the first case above with the answer changed to no, which shows that the rule
  // really asks.
  run(false, {{"B22 nouns that cannot be coordinated", {One(PW{1, {measure}}), One(PW{2, {measure}})}, "w1 | w2"}});
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  // Nothing puts the old hook back, so the double stays in place for every test run in this
  // binary. Tests that never set the flag get 0 from it.
  void SetUp() override {
    g_stageHooks.canBeCoordinated = FakeCanBeCoordinated;
  }
};
// The variable is there so that the registration runs during static initialisation, before main
// starts the tests. GoogleTest takes ownership of the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
