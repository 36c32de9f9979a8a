// Clause navigation on small sentences of both stages.
#include "engine/spanish_english/core/clause_navigation.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/valency/clause_navigation_rules.h"

namespace es_en {

namespace {

using namespace valency_fixtures;
using word_fixtures::EngineWithWords;

// Word makers: finite verb (3sg), participle, noun (3sg), adverb, punctuation.
CWord* Verb(std::vector<Letter> letters = {}) { return MakeWord({{'v', letters, {PN(4, 1, 1)}}}, "v"); }
// Has the same class letter as Verb() and differs in its feature row, which is what keeps the
// walks from taking it for a finite verb.
CWord* Participle() { return MakeWord({{'v', {}, {PN(0, 1, 2048)}}}, "pp"); }
CWord* Noun() { return MakeWord({{'n', {}, {PN(4, 1)}}}, "n"); }
CWord* Adverb() { return MakeWord({{'d'}}, "d"); }
// The argument is the class letter of the reading, while the text stays "," whatever the mark.
// Mark('c') therefore serves as a coordinating conjunction.
CWord* Mark(char c) { return MakeWord({{c}}, ","); }
// A lone 'j' reading, which IsClauseOpener accepts; adding a reading of another class would stop
// it from opening a clause.
CWord* Que() { return MakeWord({{'j'}}, "que"); }
CWord* Prep() { return MakeWord({{'p'}}, "p"); }
CWord* Pronoun(std::vector<Letter> letters) { return MakeWord({{'m', letters, {PN(4, 1)}}}, "m"); }

TEST(IsClauseOpener, each_opening_reading_and_the_single_class_subordinator) {
  struct Case {
    const char* name;
    CWord* word;
    int16_t expected;
  };
  // The rows differ in how readings combine. A relative pronoun opens a clause even after a noun
  // reading, but a subordinator loses that once a noun reading joins it, and only the first 's'
  // reading is looked at.
  const Case cases[] = {
      {"relative_pronoun", MakeWord({{'m', {{3, 'q'}}}}), 1},
      {"pronoun_position_5_k", MakeWord({{'m', {{5, 'k'}}}}), 1},
      {"determiner_position_8_u", MakeWord({{'s', {{8, 'u'}}}}), 1},
      {"adjective_position_32_E", MakeWord({{'a', {{32, 'E'}}}}), 1},
      {"subordinator", MakeWord({{'j'}}), 1},
      {"subordinator_with_a_noun_reading", MakeWord({{'j'}, {'n'}}), 0},
      {"second_determiner_reading_is_not_read", MakeWord({{'s'}, {'s', {{8, '4'}}}}), 0},
      {"relative_reading_after_a_noun_reading", MakeWord({{'n'}, {'m', {{3, 'q'}}}}), 1},
      {"plain_noun", MakeWord({{'n'}}), 0},
  };
  EngineWithWords words;
  for (const Case& c : cases) {
    EXPECT_EQ(IsClauseOpener(words.engine(), c.word), c.expected) << c.name;
    // These words are passed straight to the function and never handed to the fixture, so they are
    // deleted here.
    delete c.word;
  }
}

TEST(FindNextVerbOrOpener, from_the_next_to_last_position_only_the_last_is_read) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun()}, {Adverb()}, {Verb()}});
  // Sentence positions count from 0, so after position 1 only the verb at 2 is left to read. The
  // start position itself is not a candidate.
  EXPECT_EQ(FindNextVerbOrOpener(e, 1, 0), 2);
  EXPECT_EQ(FindNextVerbOrOpener(e, 0, 1), 2);
  words.UseSentence({{Noun()}, {Adverb()}, {Noun()}});
  EXPECT_EQ(FindNextVerbOrOpener(e, 1, 1), -1);
}

TEST(FindNextVerbOrOpener, a_folded_clause_verb_is_passed_only_in_the_sentence) {
  EngineWithWords words;
  CEngine* e = words.engine();
  for (int16_t mode : {0, 1}) {
    words.UseSentence({{Noun()}, {Verb()}, {Adverb()}, {Verb()}, {Mark('.')}});
    // Role 'S' marks the verb at 1 as belonging to a folded clause, so the search goes on to the
    // verb at 3. The role sits on the sentence slot and a word list has none, so there the first
    // verb, at 2 when counting from 1, is the answer.
    words.Slot(1)->role = 'S';
    EXPECT_EQ(FindNextVerbOrOpener(e, 0, mode), 3) << mode;
    words.UseWordList({Noun(), Verb(), Adverb(), Verb(), Mark('.')});
    EXPECT_EQ(FindNextVerbOrOpener(e, 1, mode), 2) << mode;
  }
}

TEST(FindNextVerbOrOpener, mode_1_skips_a_sub_clause_and_its_coordinated_verbs) {
  EngineWithWords words;
  CEngine* e = words.engine();
  // noun que verb y verb verb .
  words.UseSentence({{Noun()}, {Que()}, {Verb()}, {Mark('c')}, {Verb()}, {Verb()}, {Mark('.')}});
  // The opener at 1 starts a sub-clause whose verb is at 2. The conjunction at 3 ties the verb at
  // 4 to it, so both are passed and 5 is the first verb outside.
  EXPECT_EQ(FindNextVerbOrOpener(e, 0, 1), 5);
  EXPECT_EQ(FindNextVerbOrOpener(e, 0, 0), -1) << "mode 0 stops at the opener";
  // A participle is no finite verb: the sub-clause's verb comes after it.
  words.UseSentence({{Noun()}, {Que()}, {Participle()}, {Verb()}, {Noun()}, {Verb()}, {Mark('.')}});
  // Were the participle at 2 taken as the sub-clause's verb, the search would stop too early, at
  // 3. Instead 3 closes the sub-clause and 5 is found.
  EXPECT_EQ(FindNextVerbOrOpener(e, 0, 1), 5);
}

TEST(FindClauseOpenerBefore, a_participle_may_pass_one_finite_verb) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Que()}, {Verb()}, {Noun()}, {Participle()}});
  // Walking left from the participle at 3, the noun at 2 and one finite verb at 1 are passed, and
  // the opener at 0 is reached. With two finite verbs on the way, as in the fourth sentence, the
  // result is -1.
  EXPECT_EQ(FindClauseOpenerBefore(e, 3), 0);
  words.UseSentence({{Que()}, {Verb()}, {Noun()}, {Noun()}});
  EXPECT_EQ(FindClauseOpenerBefore(e, 3), -1) << "from a noun the verb ends the walk";
  words.UseSentence({{Que()}, {Participle()}, {Noun()}});
  EXPECT_EQ(FindClauseOpenerBefore(e, 2), -1) << "a participle ends the walk too";
  words.UseSentence({{Que()}, {Verb()}, {Verb()}, {Participle()}});
  EXPECT_EQ(FindClauseOpenerBefore(e, 3), -1);
  words.UseSentence({{Noun()}, {Prep()}, {Que()}, {Participle()}});
  // The opener is at 2, but a preposition directly before it belongs to the clause, so the answer
  // moves one position left.
  EXPECT_EQ(FindClauseOpenerBefore(e, 3), 1) << "the preposition before the opener";
}

TEST(FindClauseOpenerBefore, an_opening_bracket_counts_until_a_closing_one_is_passed) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Mark('(')}, {Noun()}, {Noun()}});
  // With nothing closed on the way, the bracket at 0 is answered like an opener. In the next
  // sentence the closing bracket at 2 is met first, so the opening one is already matched and no
  // longer counts.
  EXPECT_EQ(FindClauseOpenerBefore(e, 2), 0);
  words.UseSentence({{Mark('(')}, {Noun()}, {Mark(')')}, {Noun()}});
  EXPECT_EQ(FindClauseOpenerBefore(e, 3), -1);
}

TEST(FindGoverningVerbBefore, skips_a_comma_insertion_without_verb_and_passes_one_comma) {
  EngineWithWords words;
  CEngine* e = words.engine();
  // noun verb , adverb noun , que: the insertion is skipped.
  words.UseSentence({{Noun()}, {Verb()}, {Mark(',')}, {Adverb()}, {Noun()}, {Mark(',')}, {Que()}});
  // Going left from 6, the commas at 5 and 2 enclose only an adverb and a noun, so the whole
  // stretch is passed and the verb at 1 governs.
  EXPECT_EQ(FindGoverningVerbBefore(e, 6), 1);
  // noun verb , verb noun , que: the second verb keeps the insertion open.
  words.UseSentence({{Noun()}, {Verb()}, {Mark(',')}, {Verb()}, {Noun()}, {Mark(',')}, {Que()}});
  EXPECT_EQ(FindGoverningVerbBefore(e, 6), 3);
  // noun verb noun , que: the single comma is passed.
  words.UseSentence({{Noun()}, {Verb()}, {Adverb()}, {Mark(',')}, {Que()}});
  EXPECT_EQ(FindGoverningVerbBefore(e, 4), 1);
  // A clause opener on the way ends the search.
  words.UseSentence({{Noun()}, {Verb()}, {Que()}, {Adverb()}, {Que()}});
  EXPECT_EQ(FindGoverningVerbBefore(e, 4), -1);
}

TEST(FindVerbBefore, passes_adverbs_and_stops_at_an_opener) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{Noun()}, {Verb()}, {Adverb()}, {Adverb()}, {Noun()}});
  // The adverbs at 3 and 2 are passed to reach the verb at 1. In the next sentence the opener at 2
  // stands between them and that verb, so it is out of reach.
  EXPECT_EQ(FindVerbBefore(e, 4), 1);
  words.UseSentence({{Noun()}, {Verb()}, {Que()}, {Adverb()}, {Noun()}});
  EXPECT_EQ(FindVerbBefore(e, 4), -1);
}

TEST(FindVerbArgumentsRight, counts_neither_a_noun_after_a_preposition_nor_a_group_at_the_start) {
  EngineWithWords words;
  CEngine* e = words.engine();
  words.UseWordList({Noun(), Verb(), Noun(), Mark('.')});
  // The argument is the position before the verb: the verb is at 2 and the noun at 3 is the one
  // argument counted. In the next list a preposition at 3 comes before the noun, which drops the
  // count to 0.
  EXPECT_EQ(FindVerbArgumentsRight(e, 1), 1);
  words.UseWordList({Noun(), Verb(), Prep(), Noun(), Mark('.')});
  EXPECT_EQ(FindVerbArgumentsRight(e, 1), 0);
  // The word at 1 is the verb and a noun; its group starts at the first position.
  words.UseWordList({MakeWord({{'v', {}, {PN(4, 1, 1)}}, {'n', {}, {PN(4, 1)}}}), Mark('.')});
  EXPECT_EQ(FindVerbArgumentsRight(e, 0), 0);
  words.UseSentence({{Noun()}, {Verb()}, {Noun()}, {Mark('.')}});
  EXPECT_EQ(FindVerbArgumentsRight(e, 0), 0) << "word-list stage only";
}

TEST(GetNominalFeatureMasks, rows_of_number_0_are_skipped_not_ends) {
  EngineWithWords words;
  // The first feature row has number 0 and the second holds the value 2 in columns 1 and 2.
  // Stopping at the first row would lose the 2 expected below for both number and gender.
  CWord* noun = MakeWord({{'n', {{8, 'p'}}, {PN(0, 0, 1024), {{1, 2}, {2, 2}}}}});
  // Starting at -1, a value no check expects, makes an output that was never written show up as a
  // failure.
  int16_t gender = -1, number = -1, animacy = -1;
  GetNominalFeatureMasks(words.engine(), noun, &gender, &number, &animacy);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(gender, 2);
  EXPECT_EQ(animacy, 2);
  delete noun;
  CWord* pronoun = MakeWord({{'m', {{7, 'x'}}, {PN(4, 1)}}});
  // Gender and number may be null when only animacy is wanted. The variable still holds 2 from the
  // noun, so 3 proves that this call wrote it.
  GetNominalFeatureMasks(words.engine(), pronoun, nullptr, nullptr, &animacy);
  EXPECT_EQ(animacy, 3);
  delete pronoun;
}

TEST(FindPronounBeforeVerb, answers_a_clitic_before_an_infinitive_by_its_own_flag) {
  EngineWithWords words;
  CEngine* e = words.engine();
  CWord* infinitive = MakeWord({{'v', {{14, 'a'}}, {PN(0, 0, 512)}}});
  words.UseSentence({{Pronoun({{3, 'x'}})}, {infinitive}});
  PronounBeforeVerb r = FindPronounBeforeVerb(e, 1);
  EXPECT_TRUE(r.Found());
  EXPECT_TRUE(r.cliticBeforeInfinitive);
  // Found() is true here although the position is -1. Callers must ask Found() and the flag first,
  // and may use the position as an index only when the flag is not set.
  EXPECT_EQ(r.position, -1) << "never a position that could be a word";

  // A subject pronoun, passing a pronoun of position 4 'e'.
  words.UseSentence({{Pronoun({{3, 'm'}})}, {Pronoun({{4, 'e'}})},
                     {Verb({{14, 'a'}})}});
  // The pronoun at 1, with 'e' at letter position 4, is stepped over, and the subject pronoun at 0
  // is the answer.
  r = FindPronounBeforeVerb(e, 2);
  EXPECT_EQ(r.position, 0);
  EXPECT_FALSE(r.cliticBeforeInfinitive);

  words.UseSentence({{Pronoun({{3, 'm'}})}, {Verb({{14, 'z'}})}});
  EXPECT_FALSE(FindPronounBeforeVerb(e, 1).Found()) << "position 14 outside abrdvc";
  words.UseSentence({{Pronoun({{3, 'm'}})}, {Mark('.')}, {Verb({{14, 'a'}})}});
  EXPECT_FALSE(FindPronounBeforeVerb(e, 2).Found()) << "a delimiter ends the walk";
}

}  // namespace

}  // namespace es_en

namespace es_en {

namespace {

// A verb whose one verb frame is set by `set`.
template <class Set>
CWord* FramedVerb(Set set) {
  CWord* w = valency_fixtures::MakeWord({{'v', {}, {valency_fixtures::PN(4, 1, 1)}}}, "v");
  // CVerbPatterns works on the frames of the word's first reading. Create() has to come before
  // frame 0 is touched, and Commit() comes last, after the callback has filled the frame in.
  CVerbPatterns frames(w->homonyms.GetAt(0)->verbFrames);
  frames.Create();
  // Set before the callback runs, so a callback can still replace it.
  frames[0].patternKind = 1;
  set(frames[0]);
  frames.Commit();
  return w;
}

TEST(HasFrameComplementAfter, infinitives_and_that_clauses_the_frame_takes) {
  using valency_fixtures::MakeWord;
  using valency_fixtures::PN;
  // The makers are lambdas that build a new word on each call, because every case hands its words
  // over to a word list of its own.
  const auto infinitive = [] { return MakeWord({{'v', {}, {PN(0, 0, 512)}}}, "inf"); };
  const auto prep = [](char code) { return MakeWord({{'p', {{3, code}}}}, "p"); };
  const auto that = [] { return MakeWord({{'j', {{3, 'e'}}}}, "que"); };
  const auto finite = [] { return MakeWord({{'v', {}, {PN(4, 1, 1)}}}, "v"); };
  const auto bare = [](VerbPattern& f) { f.objectLetter = '*'; };
  const auto afterA = [](VerbPattern& f) { f.objectLetter = 'a'; };
  // A clause frame is one that accepts a form group; the object sub-byte of
  // a direct-object frame (' ') makes none.
  const auto clauseA = [](VerbPattern& f) { f.flagR = 1; };
  const auto clauseB = [](VerbPattern& f) { f.flagS = 1; };
  const auto object = [](VerbPattern& f) { f.prepLetter = 'a', f.slotMark = ' '; };
  const auto noun = [] { return MakeWord({{'n', {}, {PN(4, 1, 1)}}}, "n"); };
  word_fixtures::EngineWithWords words;
  CEngine* e = words.engine();
  struct Case {
    const char* name;
    // Holds the set-up as a call to be made later: each UseWordList replaces the list before it,
    // so a case's words must be put in place just before that case is checked.
    std::function<void()> use;
    int16_t expected;
  };
  // The pairs differ in one detail. A frame with object letter 'a' accepts the infinitive behind a
  // preposition coded 'a' but not one coded 'd', and a that-clause counts with flagR set but not
  // with flagS alone.
  const Case cases[] = {
      {"bare infinitive", [&] { words.UseWordList({FramedVerb(bare), infinitive(), Mark('.')}); }, 1},
      {"infinitive after its preposition",
       [&] { words.UseWordList({FramedVerb(afterA), prep('a'), infinitive(), Mark('.')}); }, 1},
      {"infinitive after another preposition",
       [&] { words.UseWordList({FramedVerb(afterA), prep('d'), infinitive(), Mark('.')}); }, 0},
      {"that clause of form A", [&] { words.UseWordList({FramedVerb(clauseA), that(), finite(), Mark('.')}); }, 1},
      {"that clause of form B only", [&] { words.UseWordList({FramedVerb(clauseB), that(), finite(), Mark('.')}); },
       0},
      {"object frame before its preposition and a noun",
       [&] { words.UseWordList({FramedVerb(object), prep('a'), noun(), Mark('.')}); }, 1},
  };
  for (const Case& c : cases) {
    c.use();
    // The framed verb is the first word, at list position 1. The last argument matters too: with
    // 'a' instead of 'v' the same lists all answer 0.
    EXPECT_EQ(HasFrameComplementAfter(e, 1, 'v'), c.expected) << c.name;
    EXPECT_EQ(HasFrameComplementAfter(e, 1, 'a'), 0) << c.name;
  }
  // The sentence stage answers 0.
  words.UseSentence({{FramedVerb(bare)}, {infinitive()}, {Mark('.')}});
  // The same verb and infinitive gave 1 as a word list, so the 0 comes from the stage and not from
  // the words.
  EXPECT_EQ(HasFrameComplementAfter(e, 0, 'v'), 0);
}

}  // namespace

}  // namespace es_en
