// Word-class predicates and the neighbour search over word records.
#include "engine/english_spanish/core/word_class.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// Checks the word-class functions on word records written by hand into an engine without a
// dictionary, so no text is translated. Word resets a record and gives it a code, a translation
// and a first paradigm, and Heads lays elements over the words for the functions that work on
// groups. The functions then get a word or element number, and their result or the changed record
// is compared. Words count from 1, and so do the code positions named in the comments: position 5
// is code[4]. Within a test, later calls build on the records that earlier ones left, while each
// test gets a new fixture and engine.
class WordClassTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(engine, nullptr); }
  // Word i with a code head and one translation text.
  void Word(int16_t i, const char* codeHead, const char* translation = "x#", int16_t paradigm = kFixedParadigm) {
    WordRecord* w = &engine->words[i];
    InitWordRecord(w);
    FillCode(w->code, kCodeSize, codeHead);
    std::strcpy(w->translation, translation);
    w->paradigms[0] = paradigm;
    // The count only rises, so rewriting a low word later in a test keeps the higher ones in
    // range. The checks past the word count depend on it.
    if (i > engine->wordCount) engine->wordCount = i;
  }
  // The clause's element heads from element 0 (the word before the clause).
  void Heads(std::initializer_list<int16_t> heads) {
    ClauseWorkspace& c = engine->clause;
    int16_t k = 0;
    for (int16_t h : heads) c.elementHead[k++] = h;
    // Element 0 is not counted, and element k runs from the word after head k - 1 to head k: {0,
    // 2, 3} gives two elements, words 1..2 and word 3. The list needs at least one head, or the
    // count becomes -1.
    c.elementCount = int16_t(k - 1);
  }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(WordClassTest, IsFiniteVerbAt) {
  struct Case {
    const char* code;
    int16_t expected;
  };
  const Case cases[] = {
      {"v5001 0", 1},  // subclass 5, position 7 '0', position 5 '1'
      {"v6001 0", 1},
      {"v5001 p", 0},  // position 7 'p', verb block not 0xE9/p/r
      {"v5003 0", 0},  // position 5 '3'
      {"i0", 1},
      {"zq", 1},
      {"zx", 0},
      {"n5001 0", 0},
  };
  for (const Case& c : cases) {
    Word(1, c.code);
    EXPECT_EQ(IsFiniteVerbAt(engine.get(), 1), c.expected) << c.code;
  }
  EXPECT_EQ(IsFiniteVerbAt(engine.get(), 0), 0);
  EXPECT_EQ(IsFiniteVerbAt(engine.get(), 2), 0);  // past the word count
}

TEST_F(WordClassTest, AllTranslationsAre) {
  struct Case {
    const char* translation;
    const char* text;
    int16_t expected;
  };
  const Case cases[] = {
      {"@#", "@#", 1},
      {"@#@#", "@#", 1},
      {"@#nada#", "@#", 0},
      {"@&x#", "@#", 0},         // an entry that is not a group of its own
      {"\x02\x02" "@#", "@", 1},  // the marker is not counted
      {"", "@#", 0},             // no group
      {"", "", 1},
  };
  for (const Case& c : cases) {
    Word(1, "n0", c.translation);
    EXPECT_EQ(AllTranslationsAre(engine.get(), 1, c.text), c.expected) << c.translation;
  }
  EXPECT_EQ(AllTranslationsAre(engine.get(), 5, "@#"), 0);
}

TEST_F(WordClassTest, IsSourceWordIgnoresCaseButNotLength) {
  Word(1, "jh", "c\xA2mo#");
  // Written after Word, which resets the whole record.
  std::snprintf(engine->words[1].sourceWord, sizeof engine->words[1].sourceWord, "How");
  EXPECT_TRUE(IsSourceWord(engine.get(), 1, "how"));
  EXPECT_FALSE(IsSourceWord(engine.get(), 1, "ho"));
  EXPECT_FALSE(IsSourceWord(engine.get(), 1, "however"));
  EXPECT_FALSE(IsSourceWord(engine.get(), 5, "how"));  // past the word count
}

TEST_F(WordClassTest, HasNoTranslation) {
  struct Case {
    const char* translation;
    int16_t paradigm;
    int16_t expected;
  };
  // Word sets only the first entry's paradigm. An empty entry counts as untranslated with the
  // fixed paradigm but not with 1024, while "@" counts with 1024 too. One real text among the
  // entries is enough for 0.
  const Case cases[] = {
      {"#", kFixedParadigm, 1}, {"#", 1024, 0},           {"@#@#", 1024, 1},
      {"\x02\x02#", kFixedParadigm, 1}, {"casa#", kFixedParadigm, 0}, {"@#casa#", kFixedParadigm, 0},
      // No entry at all, entries cut by '&', a last entry without its '#'.
      {"", 1024, 1}, {"@&@#", 1024, 1}, {"@", 1024, 1}, {"@#casa", 1024, 0},
      {"&#", kFixedParadigm, 1}, {"\x02\x02&#", kFixedParadigm, 0}, {"\x02\x02#\x02\x02", kFixedParadigm, 1},
  };
  for (const Case& c : cases) {
    Word(1, "n0", c.translation, c.paradigm);
    EXPECT_EQ(HasNoTranslation(engine.get(), 1), c.expected) << c.translation << " " << c.paradigm;
  }
}

TEST_F(WordClassTest, FindNeighbourSkippingAdverbs) {
  Word(1, "n0");
  Word(2, "d0");
  Word(3, "d0");
  Word(4, "v5");
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 4, 3, 0), 1);
  // The third argument limits how many adverbs are skipped: with 1 the search from word 4 passes
  // word 3 and returns 2, with 3 it gets to word 1, and with 0 it finds nothing.
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 4, 1, 0), 2);  // still an adverb
  // Flag 2 turns the search to the right; without it the search goes left.
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 1, 3, 2), 4);
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 4, 0, 0), 0);
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 9, 3, 0), 0);

  // comma, adverb, comma with flag 4; "09" with flag 8.
  Word(1, "v5");
  Word(2, ",");
  Word(3, "d0");
  Word(4, ",");
  Word(5, "09");
  Word(6, "n0");
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 1, 5, 2), 2);
  // Flag 4 lets the search pass commas, so it runs over words 2, 3 and 4 and stops at "09"; adding
  // 8 passes that as well and ends at word 6.
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 1, 5, 2 | 4), 5);
  EXPECT_EQ(FindNeighbourSkippingAdverbs(engine.get(), 1, 5, 2 | 4 | 8), 6);
}

TEST_F(WordClassTest, SmallPredicates) {
  // The two adjectives carry their mark in different places, 'p' at position 5 and 'q' at position
  // 7, and either one is enough.
  Word(1, "a000p");
  Word(2, "a00000q");
  Word(3, "n0");
  engine->words[3].forms[4] = 61;
  EXPECT_EQ(IsMarkedAdjectiveAt(engine.get(), 1), 1);
  EXPECT_EQ(IsMarkedAdjectiveAt(engine.get(), 2), 1);
  EXPECT_EQ(IsMarkedAdjectiveAt(engine.get(), 3), 0);
  EXPECT_EQ(IsCodePairAt(engine.get(), 3, "n0"), 1);
  EXPECT_EQ(IsCodePairAt(engine.get(), 3, "n1"), 0);
  int16_t index = -1;
  EXPECT_EQ(FindFormInRange(engine.get(), 3, 60, 62, &index), 1);
  EXPECT_EQ(index, 4);
  EXPECT_EQ(FindFormInRange(engine.get(), 3, 62, 70, nullptr), 0);
}

TEST_F(WordClassTest, IsVerbClauseWord) {
  struct Case {
    char levelKind;
    const char* code;
    char at1256;
    int16_t expected;
  };
  const Case cases[] = {
      {'v', "v5", ' ', 1},
      {'v', "v5", '*', 0},  // marked at 1256
      {'v', "i5", ' ', 0},  // not a 'v' code
      {'n', "v5", ' ', 0},  // the current level is not a verb level
  };
  ClauseWorkspace& c = engine->clause;
  c.currentLevel = 2;
  char code[kCodeSize];
  for (const Case& row : cases) {
    FillCode(code, kCodeSize, row.code);
    // Must follow FillCode, which blanks the whole code and would wipe the mark.
    code[1256 - 1] = row.at1256;
    c.levelKind[2] = row.levelKind;
    EXPECT_EQ(IsVerbClauseWord(engine.get(), code), row.expected) << row.levelKind << row.code << row.at1256;
  }
  // The kind of the current level decides, not that of another one.
  c.levelKind[1] = 'v';
  // `code` still holds the last row, a 'v' code with a blank at 1256, so from here on only the
  // level decides the result.
  EXPECT_EQ(IsVerbClauseWord(engine.get(), code), 0);
  c.currentLevel = 1;
  EXPECT_EQ(IsVerbClauseWord(engine.get(), code), 1);
  c.currentLevel = 0;  // outside the levels
  EXPECT_EQ(IsVerbClauseWord(engine.get(), code), 0);
  EXPECT_EQ(IsVerbClauseWord(engine.get(), nullptr), 0);
}

TEST_F(WordClassTest, GroupWordOfABadEntryIsTheScratchRecord) {
  Word(1, "n0", "casa#");
  EXPECT_EQ(GroupWord(engine.get(), 1), &engine->words[1]);
  // Leftover text is planted so that the check below proves the scratch record is cleared before
  // it is handed out.
  std::strcpy(engine->scratchWord.translation, "left over#");
  WordRecord* scratch = GroupWord(engine.get(), 7);
  EXPECT_EQ(scratch, &engine->scratchWord);
  EXPECT_STREQ(scratch->translation, "");
  EXPECT_EQ(GroupWord(engine.get(), -1), &engine->scratchWord);
}

TEST_F(WordClassTest, CausalPrepositions) {
  Word(1, "n0", "casa#");
  Word(2, "p000=", "de#");
  Heads({1, 2, 3});  // E(1), E(2), E(3)
  // Word 1 turns into an adverb code, and the preposition in word 2 takes the new text and has its
  // '=' at position 5 replaced by '5'.
  ASSERT_EQ(TranslateCausalPreposition(engine.get(), 1), 1);
  EXPECT_STREQ(engine->words[2].translation, "debido a#");
  EXPECT_EQ(engine->words[2].paradigms[0], kFixedParadigm);
  EXPECT_EQ(std::string(engine->words[2].code, 5), "p0005");
  EXPECT_EQ(std::string(engine->words[1].code, 30), "d0000000" + std::string(22, ' '));

  Word(2, "d0", "bien#");
  Word(3, "p000=", "a#");
  // The adverb in word 2 is passed over, and the preposition behind it in word 3 is rewritten.
  ASSERT_EQ(TranslateCausalPreposition(engine.get(), 1), 1);
  EXPECT_STREQ(engine->words[3].translation, "gracias a#");

  Word(2, "p000a", "de#");
  // With 'a' instead of '=' at position 5 the preposition does not qualify: the result is 0 and
  // the text stays.
  EXPECT_EQ(TranslateCausalPreposition(engine.get(), 1), 0);
  EXPECT_STREQ(engine->words[2].translation, "de#");
}

TEST_F(WordClassTest, RemoveGroupMarkersStopsAtTheFirstMarkedWord) {
  Word(1, "n0", "x#");
  // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
  // the \x02 escape.
  Word(2, "n0", "a\x02\x02" "b#");
  Word(3, "n0", "c\x02\x02" "d#");
  Heads({0, 3});  // element 1 is words 1..3
  EXPECT_EQ(RemoveGroupMarkers(engine.get(), 1), 1);
  EXPECT_STREQ(engine->words[2].translation, "ab#");
  EXPECT_STREQ(engine->words[3].translation, "c\x02\x02" "d#");
}

TEST_F(WordClassTest, GroupSaveStackKeepsFiveLevels) {
  const char original[] = "el \x02\x02gato#";
  Word(1, "n0", original);
  Heads({0, 1});
  SaveGroupState(engine.get(), 1);
  EXPECT_STREQ(engine->words[1].translation, "gato#");
  EXPECT_EQ(engine->groupSaveLevels[0].count, 1);
  EXPECT_STREQ(engine->groupSaveLevels[0].variants[0].text, "el ");
  // Six saves in all, one more than there are levels. The depth still counts the sixth, so that
  // every save pairs with one restore.
  for (int k = 0; k < 5; ++k) SaveGroupState(engine.get(), 1);
  EXPECT_EQ(engine->groupSaveDepth, 6);

  // The sixth restore only lowers the depth; the rest find nothing saved
  // until the first level puts the front part back.
  EXPECT_EQ(RestoreGroupState(engine.get(), 1, 1, 0), 5);
  EXPECT_STREQ(engine->words[1].translation, "gato#");
  for (int k = 0; k < 4; ++k) RestoreGroupState(engine.get(), 1, 1, 0);
  EXPECT_STREQ(engine->words[1].translation, "gato#");
  EXPECT_EQ(RestoreGroupState(engine.get(), 1, 1, 0), 0);
  EXPECT_STREQ(engine->words[1].translation, original);
  EXPECT_EQ(RestoreGroupState(engine.get(), 1, 1, 0), 0);  // never below 0
}

TEST_F(WordClassTest, GroupSaveKeepsTheEntriesBeforeTheMarker) {
  // Stays valid across the Word call below, which resets the record in place; the paradigms are
  // set after it for that reason.
  int16_t* p = engine->words[1].paradigms;
  Word(1, "n0", "de&\x02\x02" "casa#");
  p[0] = kFixedParadigm;
  p[1] = 1024;
  Heads({0, 1});
  SaveGroupState(engine.get(), 1);
  EXPECT_STREQ(engine->words[1].translation, "casa#");
  // Paradigms move with their entries: once "de" is saved away, the 1024 of "casa" shifts from
  // index 1 to 0, and the restore shifts it back.
  EXPECT_EQ(engine->words[1].paradigms[0], 1024);
  // With 0 as third argument the saved part returns without its marker; the test above passes 1
  // and gets the marker back too.
  RestoreGroupState(engine.get(), 1, 0, 0);
  EXPECT_STREQ(engine->words[1].translation, "de&casa#");
  EXPECT_EQ(engine->words[1].paradigms[0], kFixedParadigm);
  EXPECT_EQ(engine->words[1].paradigms[1], 1024);
}

TEST_F(WordClassTest, IsGroupUntranslated) {
  Word(1, "n0", "@#");
  Word(2, "n0", "#");
  Word(3, "n0", "casa#");
  Heads({0, 2, 3});
  // Heads fills only the heads, so the first word of each element is set by hand to match them.
  engine->clause.elementStart[1] = 1;
  engine->clause.elementStart[2] = 3;
  EXPECT_EQ(IsGroupUntranslated(engine.get(), 1), 1);
  EXPECT_EQ(IsGroupUntranslated(engine.get(), 2), 0);
}

}  // namespace
}  // namespace en_es
