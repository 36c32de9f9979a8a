// Pass A of the phrase-structure rules on small sentences: enclosed words,
// the fixed phrases, names and appositions. Most cases run the whole frame
// (ApplyPhraseStructureRules) and compare the layout of the positions.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/tests/phrase_fixtures.h"

namespace es_en {

namespace {

using namespace phrase_fixtures;

// Runs the built-in passes to the end, so an expected layout is what remains after all of them and
// a word shown apart was joined by none.
void RunCases(const std::vector<LayoutCase>& cases) { RunLayoutCases(cases); }

TEST(PhrasePassA, EnclosedWordsBecomeOnePositionWithTheirMarks) {
  // In the first case the adverb stays the current word and the commas around it become
  // alternatives; in the second the conjunction is current and the commas and adverb follow it.
  // The plain quotes of the fourth case stay apart although they stand around a noun just as the
  // marked ones do, so the code letter decides and not the character.
  RunCases({
      {"comma adverb comma keeps the commas as alternatives",
       {One(PW{1, {Noun()}}), Punct(2, ','), One(PW{3, {Coded('d', {})}}), Punct(4, ','), One(PW{5, {Noun()}})},
       "w1 | w2 [w3] w4 | w5"},
      {"a conjunction before comma, adverb of code 3 f, comma joins and heads them",
       {One(PW{1, {Coded('c', {})}}), Punct(2, ','), One(PW{3, {Coded('d', {{3, 'f'}})}}), Punct(4, ','),
        One(PW{5, {Noun()}})},
       "[w1] w2 w3 w4 | w5"},
      {"a word in brackets, its heads naming it; the agreeing determiner joins with its translation chosen",
       {One(PW{1, {R{'s', {}, "these", "*", 2, 1}, R{'s', {}, "this", "", 2, 1}}}), Punct(2, '('),
        One(PW{3, {Noun()}}), Punct(4, ')')},
       "w1 w2 [w3] w4",
       [](CEngine* e) {
         // Both heads point at alternative 2, the noun w3, counted after the determiner w1 and the
         // bracket w2 had joined in front of it.
         EXPECT_EQ(e->sentence->GetAt(0)->second, 2);
         EXPECT_EQ(e->sentence->GetAt(0)->third, 2);
         // The determiner's two readings have the same gender and number and differ in translation
         // and short code; the one with "*" is dropped and "this" is left.
         EXPECT_EQ(WordWithId(e, 1)->homonyms.Count(), 1);
         EXPECT_EQ(English(WordWithId(e, 1)), "this");
       }},
      {"quotes marked ( and ) enclose too; plain quotes do not",
       {Punct(1, '"', {{1, '('}}), One(PW{2, {Noun()}}), Punct(3, '"', {{1, ')'}}), Punct(4, '"'),
        One(PW{5, {Noun()}}), Punct(6, '"')},
       "w1 [w2] w3 | w4 | w5 | w6"},
      {"a verb between brackets stays apart",
       {Punct(1, '('), One(PW{2, {Coded('v', {})}}), Punct(3, ')')},
       "w1 | w2 | w3"},
  });
}

TEST(PhrasePassA, FixedPhrasesGetTheirEnglish) {
  const R tanto = Coded('d', {{3, 'T'}});
  const R como = Coded('j', {{3, 'c'}});
  // Words that the English phrase absorbs disappear from the layout. In the first case w1 is gone
  // and w2 carries the phrase; in the third, "de" and "mas" are gone and the numeral reads "w1
  // more", its default translation being its own text.
  RunCases({
      {"tanto como: as much as",
       {One(PW{1, {tanto}}), One(PW{2, {como, Coded('p', {{3, 'x'}})}})},
       "w2",
       [](CEngine* e) {
         EXPECT_EQ(English(GetWordAt(e, 0)), "as much as");
         // The word came in with two readings, classes j and p; one is left and its code 3 is
         // reset from a letter to '0', so it no longer matches as the opening word of a
         // comparison.
         EXPECT_EQ(GetWordAt(e, 0)->homonyms.Count(), 1);
         EXPECT_EQ(FirstHomonym(GetWordAt(e, 0))->grammarCode[3], '0');
       }},
      {"no tanto como: so much as, the negation joins",
       {One(PW{1, {Coded('k', {{3, 'x'}})}}), One(PW{2, {tanto}}), One(PW{3, {como}})},
       "w1 [w3]",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 3)), "so much as"); }},
      {"numeral de mas: more",
       {Pos{{PW{1, {Coded('h', {})}}, PW{2, {Noun()}}}, 1, 1, 1}, One(PW{3, {Coded('p', {{3, 'd'}})}}),
        One(PW{4, {Coded('d', {{3, 'm'}})}})},
       "w1 [w2]",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 1)), "w1 more"); }},
  });
}

// The "a" of the element compared after "as much as" reads as the verb's
// object after the personal "a" does; a verb without that frame leaves it.
TEST(PhrasePassA, ComparedPersonalAReadsAsTheVerbsObject) {
  // `code` is unsigned because 0xAF does not fit a signed char and would be a narrowing error in
  // the braces below; it is cast when it is stored.
  struct Case {
    const char* name;
    char frame;
    unsigned char code;
    char clitic;
    const char* english;
  };
  // The last two rows keep the "to" that the sentence starts with, one because the verb has no
  // frame 'A', the other because the clitic letter is 'b'. With the frame and clitic 'd' the
  // translation is replaced: by nothing for '0', by "for" for 0xAF.
  const Case cases[] = {{"no English word", 'A', '0', 'd', ""},
                        {"for", 'A', 0xAF, 'd', "for"},
                        {"no object frame", 0, 0, 'd', "to"},
                        {"after an indirect clitic", 'A', '0', 'b', "to"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clause_fixtures::Engine e;
    // The positions are clitic 0, verb 1, tanto 2, como 3, "a" 4, pronoun 5 and full stop 6. The
    // ids do not follow that order; they are labels for finding the words again.
    Build(e.get(), {One(PW{7, {Coded('m', {{4, c.clitic}})}}), One(PW{1, {Coded('v', {})}}),
                    One(PW{2, {Coded('d', {{3, 'T'}})}}), One(PW{3, {Coded('j', {{3, 'c'}})}}),
                    One(PW{4, {Coded('p', {{3, 'a'}}, "to")}}), One(PW{5, {Coded('m', {{4, 'f'}})}}), Punct(6, '.')});
    // The frame goes on the verb's first reading and has to be set before the rule runs, since the
    // rule takes the new translation of "a" from it.
    GovernmentFrame& f = FirstHomonym(WordWithId(e.get(), 1))->governments[0];
    f.govCode = c.frame;
    f.subCode = static_cast<char>(c.code);
    f.govFlags = 4;
    f.featureLetter = '0';
    PhraseScanState s{};
    // The rule is called directly with the cursor on "tanto", so no other rule of the passes can
    // touch the sentence. The words are then looked up by id, because joining or removing words
    // shifts positions.
    s.pos = 2;
    phrase::TranslateAsMuchAs(e.get(), s, 0);
    EXPECT_EQ(English(WordWithId(e.get(), 3)), "as much as");
    EXPECT_EQ(English(WordWithId(e.get(), 4)), c.english);
  }
}

TEST(PhrasePassA, OneOfTurnsTheDeterminerIntoOneAndInsertsOf) {
  clause_fixtures::Engine e;
  word_fixtures::UseTestParadigmRanges();
  // One position holds determiner, plural noun and adjective, with all three head indexes on the
  // noun at 1.
  Build(e.get(), {Pos{{PW{1, {Coded('t', {{3, 'b'}})}}, PW{2, {Noun({}, 2, 2)}}, PW{3, {Coded('a', {{32, 'A'}})}}},
                      1, 1, 1}});
  ApplyPhraseStructureRules(e.get(), 0);
  // The inserted word repeats the determiner's text, hence "w1" twice; its translation and class
  // tell it apart. The current word moves from the noun to the new "one" at 0.
  EXPECT_EQ(Layout(e.get()), "[w1] w1 w2 w3");
  CWordSlot* slot = e->sentence->GetAt(0);
  EXPECT_EQ(English(slot->GetAt(0)), "one");
  EXPECT_EQ(slot->GetAt(0)->homonyms.GetAt(0)->partOfSpeech, 'm');
  EXPECT_EQ(English(slot->GetAt(1)), "of");
  EXPECT_EQ(slot->GetAt(1)->homonyms.GetAt(0)->partOfSpeech, 'p');
  // The insertion pushed the noun from alternative 1 to 2, and the last head has to follow it.
  EXPECT_EQ(slot->third, 2);  // the noun
}

TEST(PhrasePassA, PersonWordBeforeATitleJoinsAndTheCursorStays) {
  clause_fixtures::Engine e;
  Build(e.get(), {One(PW{1, {Noun({{8, 'p'}, {32, 'a'}})}}), One(PW{2, {Noun({{32, 'd'}})}}), One(PW{3, {Noun()}})});
  PhraseScanState s;
  // The cursor starts on the title and the rule looks back to the person word at 0. The rule is
  // called alone because a run of the whole frame would not show where the cursor ends.
  s.pos = 1;
  phrase::JoinPersonWordBeforeTitle(e.get(), s, 0);
  EXPECT_EQ(Layout(e.get()), "[w1] w2 | w3");
  EXPECT_EQ(s.pos, 1);
  // After the join, position 1 holds what was position 2, so leaving the cursor at 1 puts it on w3
  // and no word is skipped.
  EXPECT_EQ(GetWordAt(e.get(), s.pos)->wordId, 3);
}

TEST(PhrasePassA, CapitalisedWordsOverASeparatorBecomeOneName) {
  clause_fixtures::Engine e;
  const R nameKind = Noun({{31, 'z'}});
  // "Ruiz" and "Gil" have verb readings but are marked 'L'; "come" has the same class without the
  // mark and ends the name.
  Build(e.get(), {One(PW{1, {nameKind}, "Juan"}), One(PW{2, {Coded('v', {})}, "Ruiz", 'L'}), Punct(3, '-'),
                  One(PW{4, {Coded('v', {})}, "Gil", 'L'}), One(PW{5, {Coded('v', {})}, "come"})});
  ApplyPhraseStructureRules(e.get(), 0);
  EXPECT_EQ(Layout(e.get()), "[Juan] Ruiz w3 Gil | come");
  // The separator, id 3, gets the short code as well, so the whole stretch behind the first word
  // is marked alike.
  for (int32_t id : {2, 3, 4}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(FirstHomonym(WordWithId(e.get(), id))->shortCode[0], '2');
  }
  EXPECT_EQ(English(WordWithId(e.get(), 4)), "Gil");
  // The translation alone would not show a change, since the fixture uses the text when none is
  // given; the class going from v to n does.
  EXPECT_EQ(FirstHomonym(WordWithId(e.get(), 4))->partOfSpeech, 'n');
}

TEST(PhrasePassA, NounAfterACommaIsAnAppositionUnlessAVerbTakesItAsSubject) {
  const auto sentence = [](bool agreeingVerb) {
    // The first position is a determiner and noun already joined, with the noun as its head. The
    // noun after the comma carries 'S' as code 14 and is feminine singular in both variants.
    std::vector<Pos> s{Pos{{PW{1, {Coded('t', {})}}, PW{2, {Noun()}}}, 1, 1, 1}, Punct(3, ','),
                       One(PW{4, {Noun({{14, 'S'}}, 2, 1)}})};
    // The verb has the same number as the noun before it, so that noun can be its subject. This
    // one added word is what turns the join into a refusal.
    if (agreeingVerb) s.push_back(One(PW{5, {R{'v', {}, nullptr, "", 2, 1, 2}}}));
    return s;
  };
  RunCases({
      {"apposition", sentence(false), "w1 [w2] w3 w4",
       [](CEngine* e) { EXPECT_EQ(FirstHomonym(WordWithId(e, 2))->grammarCode[404], ','); }},
      {"subject of the verb after it", sentence(true), "w1 [w2] | w3 | w4 | w5"},
  });
}

TEST(PhrasePassA, TitlesAndNamesJoin) {
  const R title = Noun({{8, 'p'}, {32, 'a'}});
  const R name = Noun({{8, 'n'}});
  // The first case also checks the link: the name points to position 0, where its title is. In the
  // second both commas go into the joined position, the closing one included, and the verb stays
  // outside.
  RunCases({
      {"title and name, the name depending on the title",
       {One(PW{1, {title}}), One(PW{2, {name}, "Garcia", 'L'}), One(PW{3, {Coded('v', {})}})},
       "[w1] Garcia | w3",
       [](CEngine* e) { EXPECT_EQ(WordWithId(e, 2)->linkPos, 0); }},
      {"title, comma, name, comma",
       {One(PW{1, {title}}), Punct(2, ','), One(PW{3, {name}}), Punct(4, ','), One(PW{5, {Coded('v', {})}})},
       "[w1] w2 w3 w4 | w5"},
  });
}

// A titled name, comma, a title-like group led by a determiner, comma and a
// clause opener: the group joins as an apposition; without its determiner
// it stays apart.
TEST(PhrasePassA, TitleGroupBetweenCommasBeforeAClauseJoinsTheTitledName) {
  const R title = Noun({{8, 'p'}, {32, 'a'}});
  const R name = Noun({{8, 'n'}});
  // The builder varies the group alone. The commas have ids 5 and 6, so "w5" in the layouts is the
  // comma that stands before w3 and w4.
  const auto sentence = [&](Pos group) {
    return std::vector<Pos>{One(PW{1, {title}}), One(PW{2, {name}, "Garcia", 'L'}), Punct(5, ','), std::move(group),
                            Punct(6, ','), One(PW{7, {Coded('m', {{3, 'q'}})}}), One(PW{8, {Coded('v', {})}})};
  };
  // The title and first name join in both cases, so the difference lies in the group. With the
  // determiner the opening comma goes in with it, while the closing comma w6 stays a position
  // before the clause.
  RunCases({
      {"with its determiner",
       sentence(Pos{{PW{3, {Coded('s', {{8, '0'}})}}, PW{4, {Noun({{8, 'p'}})}}}, 1, 1, 1}),
       "[w1] Garcia w5 w3 w4 | w6 | w7 | w8"},
      {"without a determiner", sentence(One(PW{4, {Noun({{8, 'p'}})}})), "[w1] Garcia | w5 | w4 | w6 | w7 | w8"},
  });
}

}  // namespace

namespace {

// One case per name rule: the words it joins, and a neighbour it must not.
TEST(PhrasePassA, NameRulesJoinTheirWords) {
  // A closing verb gives the rules a neighbour that they must leave apart, so a join that reaches
  // too far shows up in the layout.
  const auto verb = [](int32_t id) { return One(PW{id, {Coded('v', {})}}); };
  // The two A8 cases differ in code 8 of the second word: 'n' joins, 'l' does not. In A12 the
  // comma between the places is taken in, and in A19 the comma after the second place too. A22
  // joins four positions, the preposition included, and stops at the verb. In the relative case
  // the group is already one position and nothing is added to it.
  RunCases({
      {"A8 title and person word", {One(PW{1, {Noun({{32, 'd'}})}}), One(PW{2, {Noun({{8, 'n'}, {32, 'a'}})}}), verb(3)},
       "[w1] w2 | w3"},
      {"A8 needs a person word of a person class",
       {One(PW{1, {Noun({{32, 'd'}})}}), One(PW{2, {Noun({{8, 'l'}, {32, 'a'}})}}), verb(3)}, "w1 | w2 | w3"},
      {"A10 title and capitalised name",
       {One(PW{1, {Noun({{32, '['}})}}), One(PW{2, {Noun({{8, 'y'}})}, nullptr, 'L'}), verb(3)}, "[w1] w2 | w3"},
      {"A11 person noun keeps the capitalised word's own text",
       {One(PW{1, {Noun({{8, 'a'}})}}), One(PW{2, {Coded('v', {})}, "Lopez"}), verb(3)}, "[w1] Lopez | w3",
       [](CEngine* e) { EXPECT_EQ(English(WordWithId(e, 2)), "Lopez"); }},
      {"A12 places after a measure noun, over a comma",
       {One(PW{1, {Noun({{8, 'l'}, {32, 'g'}})}}), One(PW{2, {Noun({{8, 'g'}, {32, 'g'}})}}), Punct(3, ','),
        One(PW{4, {Noun({{8, 'g'}, {32, 'g'}})}})},
       "[w1] w2 w3 w4",
       [](CEngine* e) {
         // Both places get the short code '2', the one behind the comma as well as the one right
         // after the measure noun.
         EXPECT_EQ(FirstHomonym(WordWithId(e, 2))->shortCode[0], '2');
         EXPECT_EQ(FirstHomonym(WordWithId(e, 4))->shortCode[0], '2');
       }},
      {"A16 firm noun and the capitalised word",
       {One(PW{1, {Noun({{31, 'D'}})}}), One(PW{2, {Noun({}, 1, 2)}, nullptr, 'L'}), verb(3)}, "[w1] w2 | w3"},
      {"A17 two names at the clause start",
       {One(PW{1, {Noun({{8, 'n'}})}}), One(PW{2, {Noun({{8, 'n'}})}}), verb(3)}, "[w1] w2 | w3",
       [](CEngine* e) { EXPECT_EQ(WordWithId(e, 2)->linkPos, 0); }},
      // "la mujer cuyo hijo vino": a group that a relative determiner opens
      // is no name, neither after a person noun (A13, B8) nor at the start (A17).
      {"a relative group is no name",
       {One(PW{1, {Noun({{8, 'a'}, {32, 'o'}})}}),
        Pos{{PW{2, {Coded('s', {{8, '4'}})}}, PW{3, {Noun({{8, 'a'}})}}}, 1, 1, 1}, verb(4)},
       "w1 | w2 [w3] | w4"},
      {"A19 place, comma, place, comma",
       {One(PW{1, {Noun({{32, 'g'}})}}), Punct(2, ','), One(PW{3, {Noun({{32, '\xA1'}})}}), Punct(4, ','), verb(5)},
       "[w1] w2 w3 w4 | w5"},
      {"A20 name-kind measure noun and the capitalised place",
       {One(PW{1, {Noun({{8, 'x'}, {31, 'z'}})}}), One(PW{2, {Noun({{8, 'y'}, {32, 'o'}})}, nullptr, 'L'}), verb(3)},
       "[w1] w2 | w3"},
      {"A22 measure noun de and the capitalised names",
       {One(PW{1, {Noun({{8, 'l'}, {32, '\xAF'}})}}), One(PW{2, {Coded('p', {{3, 'd'}})}}),
        One(PW{3, {Noun({{1, 'U'}})}, nullptr, 'L'}), One(PW{4, {Noun({{8, 'g'}})}, nullptr, 'L'}), verb(5)},
       "[w1] w2 w3 w4 | w5"},
  });
}

TEST(PhrasePassA, EnclosedPlaceJoinsTheCapitalisedPlaceBefore) {
  const auto verb = [](int32_t id) { return One(PW{id, {Coded('v', {})}}); };
  const R place = Noun({{8, 'g'}, {32, 'g'}});
  const auto sentence = [&](R first, char enclosure) {
    // The first word is passed by value and moved in, so `place` can be used again for the next
    // case. The second word is a capitalised place throughout; its enclosure mark is the
    // parameter.
    return std::vector<Pos>{One(PW{1, {std::move(first)}, nullptr, 'L'}), One(PW{2, {place}, nullptr, 'L', 'W', enclosure}),
                            verb(3)};
  };
  // Pass A alone: the noun and enclosed noun rule of pass B would join these too.
  const PhrasePasses passA{BuiltInPhrasePasses().a, {}, {}, {}, {}};
  // The refused cases each change one condition of the first: a blank enclosure mark with the same
  // two places, then a plain noun in front of the same bracketed place. The second case shows that
  // code 1 'U' can stand in for a place and that a quote encloses as well as a bracket.
  RunLayoutCases({
                     {"A21 place and bracketed place", sentence(place, '('), "[w1] w2 | w3"},
                     {"A21 a U-coded word and quoted place", sentence(Noun({{1, 'U'}}), '"'), "[w1] w2 | w3"},
                     {"A21 the second place not enclosed", sentence(place, ' '), "w1 | w2 | w3"},
                     {"A21 the first word neither place nor U-coded", sentence(Noun(), '('), "w1 | w2 | w3"},
                 },
                 &passA);
}

}  // namespace

}  // namespace es_en
