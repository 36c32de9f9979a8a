// Preposition translation: the governor's readings, the English preposition,
// coordinated prepositions and the government value.
#include "engine/spanish_english/core/preposition_translation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/reading_marks.h"
#include "engine/spanish_english/core/tests/valency_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/english_prepositions.h"

namespace es_en {

namespace {

using namespace valency_fixtures;

// A preposition reading of class letter cls (code position 3).
R Prep(char cls, const char* text = "p", std::vector<Letter> more = {}) {
  R r{'p', {{3, cls}}, {}, "", {{'0', 0, 0}}, text};
  // Extra letters go after the class letter, so a test can add marks without losing the class.
  r.letters.insert(r.letters.end(), more.begin(), more.end());
  r.frames.front().value = 77;  // the value a translation may overwrite
  return r;
}

// Reads the first frame of the first reading, so the word needs at least one reading. A result of
// 77 means that no value was written.
int16_t ValueOf(CWord* w) { return w->homonyms.GetAt(0)->governments[0].govValue; }
std::string Text(CWord* w) { return FirstTexts(w); }

// The letters are listed in the order of their marks in GOVERNMENT_MARKS, so a change to the table
// or the string has to be made in both. A letter without a mark gives 0.
TEST(GovernmentMarks, table_matches_the_shared_mark_string) {
  std::string all;
  for (char cls : std::string("oadeprcsx")) all += GovernmentMarkOf(cls);
  EXPECT_EQ(all, std::string(GOVERNMENT_MARKS));
  EXPECT_EQ(GovernmentMarkOf('z'), 0);
  EXPECT_EQ(GovernmentMarkOf('0'), 0);
}

TEST(KeepHomonymsForPrepositionClass, keeps_marked_readings_only_when_one_is_marked) {
  struct Case {
    const char* codes[3];
    char cls;
    const char* kept;
  };
  // For 'a' the mark is "^" and for 'p' it is "\x0B". Two readings with the fitting mark both
  // stay, and the filter does nothing when it would leave no reading or when the class has no
  // mark.
  const Case cases[] = {
      {{"^", "]", ""}, 'a', "^"},
      {{"]", "", "x"}, 'a', "]||x"},  // none marked for 'a': unchanged
      {{"^", "]", ""}, 'z', "^|]|"},  // no mark for the letter
      {{"\x0B", "\x0B", "^"}, 'p', "\x0B|\x0B"},
  };
  for (const Case& c : cases) {
    CWord* w = MakeWord({{'v', {}, {}, c.codes[0]}, {'v', {}, {}, c.codes[1]}, {'v', {}, {}, c.codes[2]}});
    KeepHomonymsForPrepositionClass(nullptr, w, c.cls);
    EXPECT_EQ(word_fixtures::ShortCodes(*w), c.kept) << c.cls;
    delete w;
  }
  // By position, in both stages.
  word_fixtures::EngineWithWords words;
  // The same call counts from 1 in the word list and from 0 in the sentence, so both stages need
  // their own check.
  words.UseWordList({MakeWord({{'v', {}, {}, "^"}, {'v', {}, {}, "]"}})});
  KeepHomonymsForPrepositionClassAt(words.engine(), 1, 'd');
  EXPECT_EQ(word_fixtures::ShortCodes(*GetWordAt(words.engine(), 1)), "]");
  words.UseSentence({{MakeWord({{'v', {}, {}, "^"}, {'v', {}, {}, "]"}})}});
  KeepHomonymsForPrepositionClassAt(words.engine(), 0, 'a');
  EXPECT_EQ(word_fixtures::ShortCodes(*GetWordAt(words.engine(), 0)), "^");
}

// Slot 0: "de" (class 'd'); slot 1: noun, conjunction, "de", noun, "de".
class Coordination : public ::testing::Test {
 protected:
  // The parameters vary the two things that can keep the change in slot 0: the letters of the
  // first word in slot 1, and the class of the preposition itself.
  void Build(std::vector<Letter> nextLetters = {}, char ownClass = 'd') {
    words.UseSentence({{MakeWord({Prep(ownClass, "de")})},
                       {MakeWord({{'n', nextLetters}}), MakeWord({{'c'}}), MakeWord({Prep('d', "de2")}),
                        MakeWord({{'n'}}), MakeWord({Prep('d', "de3")})}});
  }
  CWord* Alt(int pos, int alt) { return GetWordAtAlt(words.engine(), pos, alt); }
  word_fixtures::EngineWithWords words;
};

TEST_F(Coordination, preposition_after_a_conjunction_follows_one_after_a_noun_does_not) {
  Build();
  // The code '\xAB' stands for "with". Text and value pass on to "de2", which follows the
  // conjunction, while "de3" follows a noun and keeps its 77. The translated preposition then has
  // '0' at position 404.
  TranslatePrepositionAt(words.engine(), 0, '\xAB', 5);
  EXPECT_EQ(Text(Alt(0, 0)), "with");
  EXPECT_EQ(ValueOf(Alt(0, 0)), 5);
  EXPECT_EQ(Text(Alt(1, 2)), "with");
  EXPECT_EQ(ValueOf(Alt(1, 2)), 5);
  EXPECT_EQ(Text(Alt(1, 4)), "de3");
  EXPECT_EQ(ValueOf(Alt(1, 4)), 77);
  EXPECT_EQ(GetCodeOfClassAt(words.engine(), 0, 'p', 404), '0');
}

// Both cases keep "de2" as it was, though it follows a conjunction. In the second, class '0' does
// not prevent the change of the preposition itself, which still becomes "with".
TEST_F(Coordination, mark_A_at_405_stops_the_next_slot_and_class_0_changes_only_itself) {
  Build({{405, 'A'}});
  TranslatePrepositionAt(words.engine(), 0, '\xAB', 5);
  EXPECT_EQ(Text(Alt(1, 2)), "de2");

  Build({}, '0');
  TranslatePrepositionAt(words.engine(), 0, '\xAB', 5);
  EXPECT_EQ(Text(Alt(0, 0)), "with");
  EXPECT_EQ(Text(Alt(1, 2)), "de2");
}

TEST_F(Coordination, value_minus_1_leaves_the_frame_and_word_list_stage_does_nothing) {
  Build();
  // With -1 the text changes but the frames keep 77, in the coordinated preposition too. In the
  // word list even a value of 3 has no effect, as the text stays "de".
  TranslatePrepositionAt(words.engine(), 0, '\xE9', -1);
  EXPECT_EQ(Text(Alt(0, 0)), "to");
  EXPECT_EQ(ValueOf(Alt(0, 0)), 77);
  EXPECT_EQ(ValueOf(Alt(1, 2)), 77);

  words.UseWordList({MakeWord({Prep('d', "de")})});
  TranslatePrepositionAt(words.engine(), 1, '\xE9', 3);
  EXPECT_EQ(Text(GetWordAt(words.engine(), 1)), "de");
}

// The change also spreads inside one slot: "a2" comes after the comma and becomes "at", while "a3"
// comes after a noun with 'Q' at position 20 and stays.
TEST(ChoosePrepositionTranslation, own_slot_alternatives_follow_a_separator_not_a_Q_mark) {
  word_fixtures::EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{MakeWord({Prep('a', "a")}), MakeWord({{','}}), MakeWord({Prep('a', "a2")}),
                      MakeWord({{'n', {{20, 'Q'}}}}), MakeWord({Prep('a', "a3")})}});
  TranslatePrepositionAt(e, 0, 'w', 9);
  EXPECT_EQ(Text(GetWordAtAlt(e, 0, 2)), "at");
  EXPECT_EQ(Text(GetWordAtAlt(e, 0, 4)), "a3");
}

// Governor in slot 0 (alternative 0), preposition "a" in slot 1.
struct GovernorCase {
  const char* name;
  std::vector<R> governor;
  const char* keptCodes;
  int16_t value;  // the preposition's value afterwards
};

TEST(TranslatePrepositionForGovernor, governor_keeps_its_readings_for_the_class_and_gives_its_value) {
  // The preposition has class 'a', whose mark is "^". If no reading has that mark, those marked
  // for another class go, unless that would empty the word, as with "]" and "=". The value comes
  // from frames of kind 'a' in the kept readings: with 11 in the first and 13 in the second, 13
  // wins. A frame after kind '0' is not read, so 77 remains.
  const GovernorCase cases[] = {
      {"marked_for_a_kept",
       {{'v', {}, {}, "^", {{'a', 'w', 11}}}, {'v', {}, {}, "]", {{'d', 't', 12}}}, {'v', {}, {}, ""}},
       "^",
       11},
      {"others_dropped_when_none_for_a", {{'v', {}, {}, "]"}, {'n', {}, {}, ""}}, "", 77},
      {"all_marked_otherwise_nothing_removed", {{'v', {}, {}, "]"}, {'v', {}, {}, "="}}, "]|=", 77},
      {"last_matching_reading_decides",
       {{'v', {}, {}, "^", {{'a', 'w', 11}}}, {'v', {}, {}, "^", {{'d', 't', 2}, {'a', 'w', 13}}}},
       "^|^",
       13},
      {"frames_end_at_kind_0", {{'v', {}, {}, "^", {{'0', 0, 0}, {'a', 'w', 14}}}}, "^", 77},
  };
  for (const GovernorCase& c : cases) {
    SCOPED_TRACE(c.name);
    word_fixtures::EngineWithWords words;
    CEngine* e = words.engine();
    CWord* governor = new CWord();
    for (const R& r : c.governor) governor->homonyms.Append(MakeReading(r));
    words.UseSentence({{governor}, {MakeWord({Prep('a', "a"), {'p', {{3, 'a'}}, {}, "^"}})}});
    // The preposition is in slot 1 and its governor in slot 0. The text becomes "to" in every
    // case; only the value depends on what the governor offers.
    TranslatePrepositionAfterGovernor(e, 1, 0, '\xE9');
    EXPECT_EQ(word_fixtures::ShortCodes(*GetWordAt(e, 0)), c.keptCodes);
    CWord* prep = GetWordAt(e, 1);
    EXPECT_EQ(prep->homonyms.Count(), 1) << "the '^' reading of the preposition goes";
    EXPECT_EQ(Text(prep), "to");
    EXPECT_EQ(ValueOf(prep), c.value);
  }
}

// The two steps run in order and each leaves at least one reading. In slot 0 "^" goes first, then
// "+". In slot 1 dropping the governed readings would leave none, so that step is skipped and the
// second removes "^+".
TEST(DropGovernedAndPlusHomonyms, drops_governed_then_plus_readings_never_the_last) {
  word_fixtures::EngineWithWords words;
  CEngine* e = words.engine();
  words.UseSentence({{MakeWord({{'v', {}, {}, "^"}, {'n', {}, {}, "+"}, {'a', {}, {}, ""}})},
                     {MakeWord({{'v', {}, {}, "^+"}, {'n', {}, {}, "]"}})}});
  DropGovernedAndPlusHomonyms(e, 0);
  EXPECT_EQ(word_fixtures::ShortCodes(*GetWordAt(e, 0)), "");
  DropGovernedAndPlusHomonyms(e, 1);
  // Every reading is governed: only the '+' step acts.
  EXPECT_EQ(word_fixtures::ShortCodes(*GetWordAt(e, 1)), "]");
}

TEST(ChooseEnglishPreposition, every_code_gives_its_word_and_not_comes_first_for_413_N) {
  struct Case {
    char code;
    const char* english;
  };
  // Three codes, '*', '0' and '\xEB', clear the text, while 'Y' has no word of its own and leaves
  // "de" in place. An empty result is thus different from an unknown code.
  const Case cases[] = {
      {'1', "after"},   {'2', "under"},  {'3', "between"},  {'4', "up to"},  {'5', "along"},   {'6', "round"},
      {'7', "before"},  {'8', "without"}, {'9', "through"}, {'b', "among"},  {'d', "on"},      {'h', "about"},
      {'i', "according to"}, {'j', "upon"}, {'l', "like"},     {'q', "towards"}, {'t', "of"},     {'w', "at"},
      {'z', "over"},    {'\xA1', "by"},  {'\xA3', "than"},  {'\xA6', "from"}, {'\xAB', "with"}, {'\xAF', "for"},
      {'\xE4', "per"},  {'\xE6', "as"},  {'\xE9', "to"},    {'\xED', "into"}, {'\xEE', "against"}, {'\xEF', "in"},
      {'*', ""},        {'0', ""},       {'\xEB', ""},      {'Y', "de"},
  };
  for (const Case& c : cases) {
    CWord* w = MakeWord({Prep('d', "de")});
    ChooseEnglishPreposition(nullptr, w, c.code);
    // The cast through unsigned char prints codes above 127 as positive numbers in a failure
    // message.
    EXPECT_EQ(Text(w), c.english) << static_cast<int>(static_cast<unsigned char>(c.code));
    delete w;
  }
  // The 'N' at position 413 puts "not" before "without". The second call, with a code that has no
  // word, must not add another, so the count stays 2. In the last word 'R' at position 20 keeps
  // "not" out altogether.
  CWord* negated = MakeWord({Prep('d', "de", {{413, 'N'}})});
  ChooseEnglishPreposition(nullptr, negated, '8');
  ChooseEnglishPreposition(nullptr, negated, 'Y');
  ASSERT_EQ(negated->homonyms.GetAt(0)->Count(), 2);
  EXPECT_EQ(std::string(negated->homonyms.GetAt(0)->GetAt(0)->text), "not");
  EXPECT_EQ(std::string(negated->homonyms.GetAt(0)->GetAt(1)->text), "without");
  delete negated;
  CWord* empty = MakeWord({Prep('d', "de", {{413, 'N'}, {20, 'R'}})});
  ChooseEnglishPreposition(nullptr, empty, '8');
  EXPECT_EQ(empty->homonyms.GetAt(0)->Count(), 1);
  delete empty;
}

}  // namespace

}  // namespace es_en
