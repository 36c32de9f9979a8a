/*
 * Checks the operations that narrow a word's translation groups to one word class, or remove a
 * class, and that change its code to match. Each test runs twice, once with the word as a token in
 * a list and once as a word record, and the helpers of the fixture hide the difference. The class
 * of a group follows from its paradigm number, its form or a marker in front of a TAB. The
 * paradigm ranges come from a global header, which the fixture overwrites and later restores, and
 * one test does the same with a global hook.
 */
#include "engine/english_spanish/core/pos_primitives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// Paradigm ranges: nouns 101..300, adjectives 401..500, verbs 601..800.
constexpr int16_t kNoun = 150, kAdjective = 450, kVerb = 650;

// Tells the fixture where to put the word under test and where to read it back.
enum class Mode { kTokens, kWordRecords };

// Word 3 of a three-word sentence, as token 3 of a word list or as word
// record 3; the same case runs in both.
class PosPrimitives : public ::testing::TestWithParam<Mode> {
 protected:
  void SetUp() override {
    ASSERT_NE(engine, nullptr);
    // The header is shared by the whole program, so its values are saved before they are replaced.
    // TearDown puts them back for later tests.
    std::copy(std::begin(g_flexHeader), std::end(g_flexHeader), savedHeader);
    // A range starts one above its base and holds count numbers: base 100 and count 200 give 101
    // to 300 for nouns.
    g_flexHeader[15] = 100;  // noun base, count in value 4
    g_flexHeader[3] = 200;
    g_flexHeader[16] = 400;
    g_flexHeader[4] = 100;
    g_flexHeader[17] = 600;
    g_flexHeader[5] = 200;
  }
  void TearDown() override {
    // The builder owns the list and is destroyed before the engine, being declared after it. The
    // engine must not be left pointing to it.
    engine->wordList = nullptr;
    std::copy(std::begin(savedHeader), std::end(savedHeader), g_flexHeader);
  }

  // Puts two filler words in front so that the word under test is number 3 in both modes. Only the
  // token branch sets engine->wordList; with word records it stays null.
  void SetWord(const std::vector<Reading>& readings, const char* code) {
    if (GetParam() == Mode::kTokens) {
      words.Word("a", 0, 1).Word("b", 2, 3).Word("w", 4, 5, readings, code);
      engine->wordList = words.list.get();
    } else {
      SetWordRecord(&engine->words[1], {{{"a"}}});
      SetWordRecord(&engine->words[2], {{{"b"}}});
      SetWordRecord(&engine->words[3], readings, code);
      engine->wordCount = 3;
    }
  }
  std::string Text() {
    return GetParam() == Mode::kTokens ? TokenText(words.list->Get(3)) : engine->words[3].translation;
  }
  // Reads a given number of characters and not up to a terminator, so both modes return strings of
  // the same length.
  std::string Code(int n) {
    return GetParam() == Mode::kTokens ? std::string(words.list->Get(3)->code, size_t(n))
                                       : std::string(engine->words[3].code, size_t(n));
  }

  EnginePtr engine = MakeTestEngine();
  WordListBuilder words;
  int16_t savedHeader[kFlexValues] = {};
};

// One filter call on word 3: the groups before, the value returned and the text left behind.
struct FilterCase {
  const char* name;
  int16_t (*filter)(CEngine*, int16_t);
  std::vector<Reading> readings;
  int16_t expected;
  const char* after;
};

// Each of these is a group with a single part, given as text, paradigm and form.
const Reading kNounGroup = {{"casa", kNoun, 1}};
const Reading kVerbGroup = {{"ir", kVerb, 1}};
const Reading kAdjectiveGroup = {{"alto", kAdjective, 1}};

const std::vector<FilterCase>& Cases() {
  // The return value does not say whether anything was removed. Removing nouns from a word with
  // nothing else returns 1 and leaves the text alone, while doing so with a lone adjective returns
  // 0. A group that mixes an adjective with a noun survives the adjective filter. A part with a
  // verb paradigm but form 700 counts as a noun, and so does a group marked \x10.
  static const std::vector<FilterCase> cases = {
      {"keep_noun_all_verbs", KeepNounTranslations, {kVerbGroup, {{"ser", kVerb, 2}}}, 0, "ir#ser#"},
      {"keep_noun", KeepNounTranslations, {kNounGroup, kVerbGroup}, 1, "casa#"},
      {"keep_noun_marked_0x10", KeepNounTranslations, {{{"\x10\tir", kVerb, 1}}, kVerbGroup}, 1, "\x10\tir#"},
      {"keep_noun_form_700", KeepNounTranslations, {kVerbGroup, {{"ida", kVerb, 700}}}, 1, "ida#"},
      {"drop_noun", DropNounTranslations, {kNounGroup, kVerbGroup}, 1, "ir#"},
      {"drop_noun_all", DropNounTranslations, {kNounGroup, {{"hogar", kNoun, 2}}}, 1, "casa#hogar#"},
      {"keep_verb_ignores_0x1D", KeepVerbTranslations, {{{"\x1D\tcasa", kNoun, 1}}, kVerbGroup}, 1, "ir#"},
      {"keep_verb_keeping_0x11", KeepVerbTranslationsKeepingMarked, {{{"\x11\tcasa", kNoun, 1}}, kVerbGroup, kNounGroup}, 1,
       "\x11\tcasa#ir#"},
      {"drop_verb", DropVerbTranslations, {kVerbGroup, kNounGroup}, 1, "casa#"},
      {"drop_adjective", DropAdjectiveTranslations,
       {kAdjectiveGroup, {{"alto", kAdjective, 1}, {"casa", kNoun, 1}}, kVerbGroup}, 1, "alto&casa#ir#"},
      {"drop_adjective_last", DropAdjectiveTranslations, {kAdjectiveGroup}, 0, "alto#"},
      {"keep_adjective", KeepAdjectiveTranslations, {kNounGroup, kAdjectiveGroup}, 1, "alto#"},
      {"keep_pronoun", KeepPronounTranslations, {kNounGroup, {{"}\tel", 32000}}}, 1, "}\tel#"},
      {"drop_pronoun", DropPronounTranslations, {kNounGroup, {{"}\tel", 32000}}}, 1, "casa#"},
      {"keep_preposition", KeepPrepositionTranslations, {kNounGroup, {{"\xFE\ten", 32000}}, {{"por", 32000}}}, 1,
       "\xFE\ten#"},
      {"drop_preposition", DropPrepositionTranslations, {kNounGroup, {{"\xFE\ten", 32000}}}, 1, "casa#"},
      {"keep_adverb", KeepAdverbTranslations, {kAdjectiveGroup, {{"bien", 32000}}, {{"\xB0\tmuy", 32000}}}, 1,
       "\xB0\tmuy#"},
      {"drop_adverb", DropAdverbTranslations, {kAdjectiveGroup, {{"\xB0\tbien", 32000}}}, 1, "alto#"},
  };
  return cases;
}

TEST_P(PosPrimitives, group_filters_in_both_modes) {
  for (const FilterCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    // SetWord appends to the builder's list, so the list has to be emptied first. Otherwise word 3
    // would still be the word of the previous case.
    words.list->DeleteAll();
    SetWord(c.readings, "n0");
    EXPECT_EQ(c.filter(engine.get(), 3), c.expected);
    EXPECT_EQ(Text(), c.after);
    engine->wordList = nullptr;
  }
}

TEST_P(PosPrimitives, verb_keep_mark_counts_in_word_information_mode) {
  SetWord({{{"\x1D\tcasa", kNoun, 1}}, kNounGroup}, "n0");
  // Neither group is a verb. With this mode on, the \x1D group is kept and the plain noun goes; in
  // the table above, with the mode off, the same mark does not save its group.
  engine->wordInfoMode = 1;
  EXPECT_EQ(KeepVerbTranslations(engine.get(), 3), 1);
  EXPECT_EQ(Text(), "\x1D\tcasa#");
}

// On word records the word linked to word 3 loses the groups word 3 loses,
// by number; the token list has no links.
TEST_P(PosPrimitives, keep_verb_prunes_the_linked_word) {
  const bool records = GetParam() == Mode::kWordRecords;
  const auto saved = g_synthesisHooks.findLinkedWord;
  // Links word 3 to word 2 and reports 0, no link, for other words. The hook table is global, so
  // the saved function is put back at the end.
  g_synthesisHooks.findLinkedWord = [](CEngine*, int16_t i) -> int16_t { return i == 3 ? 2 : 0; };
  SetWord({kNounGroup, kVerbGroup, kAdjectiveGroup}, "n0");
  SetWordRecord(&engine->words[2], {{{"de"}}, {{"a"}}, {{"en"}}});
  EXPECT_EQ(KeepVerbTranslations(engine.get(), 3), 1);
  EXPECT_EQ(Text(), "ir#");
  // Word 3 keeps only its second group, so word 2 keeps only its second as well, whatever its text
  // is.
  EXPECT_STREQ(engine->words[2].translation, records ? "a#" : "de#a#en#");
  // Nothing dropped from word 3: its partner keeps every group.
  SetWordRecord(&engine->words[2], {{{"de"}}, {{"a"}}});
  // Word 3 is down to "ir#" by now, so this call removes nothing and the new groups of word 2 must
  // survive.
  EXPECT_EQ(KeepVerbTranslations(engine.get(), 3), 1);
  EXPECT_STREQ(engine->words[2].translation, "de#a#");
  g_synthesisHooks.findLinkedWord = saved;
}

TEST_P(PosPrimitives, reading_operations_change_the_code) {
  SetWord({kNounGroup, kVerbGroup}, "v0");
  // Both sides of the word must agree afterwards: the code turns from verb to noun, and the verb
  // group disappears.
  EXPECT_EQ(MakeNounAt(engine.get(), 3), 1);
  EXPECT_EQ(Code(2), "n0");
  EXPECT_EQ(Text(), "casa#");
  EXPECT_EQ(IsNounAt(engine.get(), 3), 1);
  // Position 4 lies behind the three words and position 0 in front of them. Both are refused with
  // 0.
  EXPECT_EQ(MakeNounAt(engine.get(), 4), 0);
  EXPECT_EQ(MakeNounAt(engine.get(), 0), 0);
}

TEST_P(PosPrimitives, feature_getters) {
  SetWord({kVerbGroup}, "v0");
  EXPECT_EQ(GetNounFeatureAt(engine.get(), 3, 6), 0);
  EXPECT_EQ(IsNounAt(engine.get(), 3), 0);
  EXPECT_EQ(IsAdjectiveAt(engine.get(), 3), 0);
  // A position outside the sentence gives 0, the same answer as a word that is not a noun.
  EXPECT_EQ(GetNounFeatureAt(engine.get(), 9, 6), 0);
}

TEST_P(PosPrimitives, closed_classes_and_the_code_tail) {
  SetWord({kNounGroup}, "0s");
  // The same code counts as a closed class for a token but not for a word record.
  EXPECT_EQ(IsClosedClassToken(engine.get(), 3), GetParam() == Mode::kTokens ? 1 : 0);
  ClearCodeTail(engine.get(), 3);
  const std::string code = GetParam() == Mode::kTokens ? words.list->Get(3)->code : engine->words[3].code;
  // The string was read up to its terminator, so its size shows where that stands: one character
  // later for a token than for a word record.
  EXPECT_EQ(code.size(), size_t(GetParam() == Mode::kTokens ? kCodeSize : kCodeSize - 1));
  // From index 30 to the end only '0' characters may remain, and the head of the code must be
  // untouched.
  EXPECT_EQ(code.find_first_not_of('0', 30), std::string::npos);
  EXPECT_EQ(code.substr(0, 2), "0s");
}

INSTANTIATE_TEST_SUITE_P(Modes, PosPrimitives, ::testing::Values(Mode::kTokens, Mode::kWordRecords),
                         [](const auto& info) { return info.param == Mode::kTokens ? "tokens" : "word_records"; });

}  // namespace
}  // namespace en_es
