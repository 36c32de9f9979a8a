/*
 * Checks the operations that build, join, merge, remove and export the words of an engine's word
 * list. Each test fills the list through a WordListBuilder tied to the engine's records and then
 * calls operations that find the list through engine->wordList. Word numbers start at 1. Expected
 * translations are compared as one string in which '&' separates the variants of a reading and '#'
 * ends the reading.
 */
#include "engine/english_spanish/core/word_list_ops.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// Makes a one-reading noun entry. The code is filled with blanks because a blank at a position
// means no mark there, which the hyphen and slash test depends on.
DictEntryRecord LookupEntry(const char* headword, const char* translation) {
  DictEntryRecord entry;
  std::snprintf(entry.headword, sizeof entry.headword, "%s", headword);
  std::memset(entry.code, ' ', kCodeSize - 1);
  entry.code[0] = 'n';
  std::snprintf(entry.translation, sizeof entry.translation, "%s", translation);
  entry.paradigms[0] = 32000;
  entry.groupNumbers[0] = 1;
  return entry;
}

class WordListOps : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine, nullptr);
    // The builder owns the list and the engine only borrows it. words is declared after engine and
    // so is destroyed first; TearDown clears the borrowed pointer before that happens.
    words = std::make_unique<WordListBuilder>(engine->words, &engine->wordInfo);
    engine->wordList = words->list.get();
  }
  void TearDown() override { engine->wordList = nullptr; }
  CToken* Word(int i) { return words->list->Get(i); }

  EnginePtr engine = MakeTestEngine();
  std::unique_ptr<WordListBuilder> words;
};

TEST_F(WordListOps, look_up_results_append_or_replace_and_refuse_other_positions) {
  words->Word("old", 0, 3);
  engine->tokenEnd = 9;
  engine->tokenCase = 'L';
  std::strcpy(engine->tokenText, "House");
  // With one word in the list, position 2 is one past the end and appends. The end position, case
  // letter and token text come from the engine's current token.
  EXPECT_EQ(AddWordFromLookup(engine.get(), LookupEntry("house", "casa#"), 2), 1);
  ASSERT_EQ(words->list->Count(), 2);
  EXPECT_EQ(TokenText(Word(2)), "casa#");
  EXPECT_EQ(Word(2)->endPosition, 9);
  EXPECT_EQ(Word(2)->code[29], 'L');
  EXPECT_STREQ(Word(2)->tokenText, "House");

  // Position 1 exists, so its word is replaced, and the end is the 4 passed in rather than the
  // engine's tokenEnd of 9.
  EXPECT_EQ(AddWordFromLookupAt(engine.get(), LookupEntry("home", "hogar#"), 1, 4), 1);
  ASSERT_EQ(words->list->Count(), 2);
  EXPECT_EQ(TokenText(Word(1)), "hogar#");
  EXPECT_EQ(Word(1)->endPosition, 4);

  // With two words, 1 to 3 are accepted; 4 would leave a gap.
  for (int16_t bad : {0, 4, -1}) EXPECT_EQ(AddWordFromLookup(engine.get(), LookupEntry("x", "x#"), bad), 0);
  EXPECT_EQ(words->list->Count(), 2);
  EXPECT_TRUE(IsWordListIndex(engine.get(), 2));
  EXPECT_FALSE(IsWordListIndex(engine.get(), 3));
}

TEST_F(WordListOps, hyphen_and_slash_marks_at_position_28) {
  struct Case {
    const char* headword;
    char before;
    char after;
  };
  // A hyphen wins over a slash when both occur, and a position that already holds a letter keeps
  // it.
  const Case cases[] = {{"well-known", ' ', '-'}, {"and/or", ' ', '/'}, {"a-b/c", ' ', '-'},
                        {"well-known", 'N', 'N'}, {"plain", ' ', ' '}};
  for (const Case& c : cases) {
    DictEntryRecord entry = LookupEntry(c.headword, "x#");
    entry.code[27] = c.before;
    ASSERT_EQ(AddWordFromLookup(engine.get(), entry, int16_t(words->list->Count() + 1)), 1);
    EXPECT_EQ(Word(words->list->Count())->code[27], c.after) << c.headword;
  }
}

TEST_F(WordListOps, phrases_take_the_whole_headword_and_entry) {
  words->Word("ice", 0, 3);
  std::strcpy(engine->tokenText, "ice");
  LookupRecord phrase;
  std::strcpy(phrase.headword, "ice cream   ");
  std::memset(phrase.code, ' ', kCodeSize - 1);
  phrase.code[0] = 'n';
  std::strcpy(phrase.translation, "helado#");
  phrase.paradigms[0] = 501;
  phrase.groupNumbers[0] = 1;
  // The phrase supplies everything: its headword loses the trailing blanks, replaces the token
  // text "ice" too, and "hielo#" is not used.
  ASSERT_EQ(AddPhraseFromLookup(engine.get(), LookupEntry("ice   ", "hielo#"), phrase, 1), 1);
  EXPECT_STREQ(Word(1)->sourceText, "ice cream");
  EXPECT_STREQ(Word(1)->tokenText, "ice cream");
  EXPECT_EQ(TokenText(Word(1)), "helado#");
}

// Readings of word a: "a1", "a2"; of word b: "b1", "b2", "b3".
class JoinTest : public WordListOps {
 protected:
  // Two readings against three give six joined readings, enough to show which word varies fastest.
  void SetUp() override {
    WordListOps::SetUp();
    words->Word("big", 0, 3, {{{"a1"}}, {{"a2"}}});
    words->Word("house", 4, 9, {{{"b1"}}, {{"b2"}}, {{"b3"}}});
  }
};

TEST_F(JoinTest, result_kept_in_a_has_the_readings_of_b_as_major_index) {
  // The readings of a vary fastest, yet the text of a still comes first within each pair. Word 2
  // stays in the list with its three readings, so removing it is left to the caller.
  ASSERT_EQ(JoinWords(engine.get(), 1, 2, 1), 1);
  EXPECT_EQ(TokenText(Word(1)), "a1&b1#a2&b1#a1&b2#a2&b2#a1&b3#a2&b3#");
  EXPECT_STREQ(Word(1)->sourceText, "big house");
  EXPECT_STREQ(Word(1)->tokenText, "big house");
  EXPECT_EQ(Word(2)->Count(), 3);
}

TEST_F(JoinTest, result_kept_in_b_has_the_readings_of_a_as_major_index) {
  ASSERT_EQ(JoinWords(engine.get(), 1, 2, 2), 1);
  EXPECT_EQ(TokenText(Word(2)), "a1&b1#a1&b2#a1&b3#a2&b1#a2&b2#a2&b3#");
  EXPECT_STREQ(Word(2)->sourceText, "big house");
  // The last argument names the word that keeps the result, so anything but 1 or 2 is refused; 3
  // shows this.
  EXPECT_EQ(JoinWords(engine.get(), 1, 2, 3), 0);
}

TEST_F(WordListOps, joined_name_words_keep_one_mark_part) {
  // Words missing from the dictionary read as names, each with the mark 0x10.
  words->Word("Mary", 0, 4, {{{"\x10\tMary"}}});
  words->Word("Ann", 5, 8, {{{"\x10\tAnn"}}});
  words->Word("Smith", 9, 14, {{{"\x10\tSmith"}}});
  ASSERT_EQ(JoinWords(engine.get(), 1, 2, 1), 1);
  // Joining did not remove "Ann", so "Smith" is still word 3. The mark parts of the later words
  // are dropped, leaving one in front of the whole name.
  ASSERT_EQ(JoinWords(engine.get(), 1, 3, 1), 1);
  EXPECT_EQ(TokenText(Word(1)), "\x10\tMary&Ann&Smith#");
  EXPECT_STREQ(Word(1)->tokenText, "Mary Ann Smith");
  // The single reading sheds its mark part whole.
  Word(1)->TrimSingleCode(Word(1)->GetVariant(0, 0));
  EXPECT_EQ(TokenText(Word(1)), "Mary&Ann&Smith#");
}

TEST_F(WordListOps, merging_glues_without_a_blank) {
  words->Word("foot", 0, 4, {{{"pie", 501, 1}}});
  words->Word("ball", 4, 8, {{{"bol", 502, 2}, {"x"}}, {{"y"}}});
  // Only the first variants are glued, "pie" and "bol" to "piebol"; the second word's other
  // variants and readings follow as they are. Paradigm and form come from the second word (502,
  // 2), whose ending is now the end of the whole word.
  ASSERT_EQ(MergeWordInto(engine.get(), 1, 2), 1);
  EXPECT_EQ(TokenText(Word(1)), "piebol&x#y#");
  EXPECT_EQ(Word(1)->GetVariant(0, 0)->paradigm, 502);
  EXPECT_EQ(Word(1)->GetVariant(0, 0)->form, 2);
  EXPECT_EQ(TokenText(Word(2)), "bol&x#y#");
}

TEST_F(WordListOps, removing_marks_the_record_and_a_bad_index_changes_nothing) {
  // Without mapped positions the words would get no records, and there would be no state to check
  // after the removal.
  for (int32_t p = 0; p < 20; ++p) engine->wordInfo.startMap[p] = engine->wordInfo.endMap[p] = p;
  engine->wordInfo.writtenEnd = 20;
  words->Word("a", 0, 1).Word("b", 2, 3).Word("c", 4, 5);
  engine->wordInfo.AssignWordIds(words->list.get());
  EXPECT_EQ(words->list->RemoveWord(0), 0);
  EXPECT_EQ(words->list->RemoveWord(4), 0);
  ASSERT_EQ(words->list->RemoveWord(2), 1);
  EXPECT_EQ(engine->wordInfo.Record(10001)->state, kWordInfoRemoved);
  EXPECT_EQ(engine->wordInfo.Record(10000)->state, 0);
  ASSERT_EQ(words->list->Count(), 2);
  EXPECT_STREQ(Word(2)->sourceText, "c");
  words->list->Swap(1, 2);
  EXPECT_STREQ(Word(1)->sourceText, "c");
  // Only two words are left, so position 3 is invalid and the swap changes nothing.
  words->list->Swap(1, 3);
  EXPECT_STREQ(Word(1)->sourceText, "c");
}

TEST_F(WordListOps, fixing_translations_keeps_a_mark_part_of_five_marks) {
  words->Word("go", 0, 2, {{{"abcde\t0ir", 700, 3}, {"ya"}}});
  // The variant with marks becomes fixed text, paradigm 32000 and form 0, with its five marks and
  // TAB intact. What follows the TAB is left unchecked.
  FixWordTranslations(engine.get(), 1);
  const TranslationVariant* fixed = Word(1)->GetVariant(0, 0);
  EXPECT_EQ(std::string(fixed->text).substr(0, 6), "abcde\t");
  EXPECT_EQ(fixed->paradigm, 32000);
  EXPECT_EQ(fixed->form, 0);
  EXPECT_STREQ(Word(1)->GetVariant(0, 1)->text, "ya");
}

TEST_F(WordListOps, export_stops_at_249_words_and_writes_the_terminator) {
  for (int k = 0; k < 300; ++k) words->Word("w" + std::to_string(k), k, int16_t(k + 1));
  int16_t count = 0;
  // Records are filled from index 1, so word k of the loop lands at k + 1: "w248" is the last one
  // out, at 249, and the empty code at 250 ends the list.
  EXPECT_EQ(FillWordRecords(words->list.get(), &count), 249);
  EXPECT_EQ(count, 249);
  EXPECT_STREQ(engine->words[249].sourceWord, "w248");
  EXPECT_EQ(engine->words[249].endPosition, 249);
  EXPECT_STREQ(engine->words[249].translation, "w248#");
  EXPECT_EQ(engine->words[249].code[kCodeSize - 1], '\0');
  EXPECT_EQ(engine->words[250].code[0], '\0');

  WordRecord record;
  InitWordRecord(&record);
  record.endPosition = 77;
  // The single-word conversion leaves endPosition as the caller set it, whereas the export of the
  // whole list writes it.
  ASSERT_EQ(TokenToWordRecord(engine.get(), 3, &record), 1);
  EXPECT_STREQ(record.translation, "w2#");
  EXPECT_EQ(record.endPosition, 77);
  EXPECT_EQ(TokenToWordRecord(engine.get(), 301, &record), 0);
}

TEST_F(WordListOps, short_lists_export_whole) {
  words->Word("a", 0, 1).Word("b", 2, 3);
  int16_t count = 0;
  FillWordRecords(words->list.get(), &count);
  EXPECT_EQ(count, 2);
  // Two words fill records 1 and 2, so the terminator moves up to 3.
  EXPECT_EQ(engine->words[3].code[0], '\0');
}

}  // namespace
}  // namespace en_es
