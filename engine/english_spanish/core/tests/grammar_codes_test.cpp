/*
 * Checks how a 1536-character grammar code is read and rewritten. The first two characters form a
 * key, the key gives a string of class letters, and the order of those letters fixes where the
 * blocks of each class lie: short ones from position 4, long ones from 31, counted from 1.
 * Selecting or removing a class must therefore change the key and move the blocks together, so the
 * tests fill each block with a letter of its own. The later tests go from codes to words, with
 * their paradigm and form arrays.
 */
#include "engine/english_spanish/core/grammar_codes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/class_keys.h"
#include "engine/english_spanish/core/tests/code_builders.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// Keys holding a code page 850 byte: a UTF-8 copy of the table changes these
// bytes (and no longer fits the key), so the build fails here.
constexpr int CountHighKeyBytes() {
  // The cast to unsigned char is needed because plain char may be signed; 0xA1 would then be
  // negative and never count as above 0x7F.
  int n = 0;
  for (const ClassKeyEntry& e : kClassKeyTable)
    for (int k = 0; k < 2; ++k) n += (static_cast<unsigned char>(e.key[k]) > 0x7F) ? 1 : 0;
  return n;
}
static_assert(CountHighKeyBytes() == 5);
static_assert(kClassKeyTable[49].key[0] == '0' && kClassKeyTable[49].key[1] == '\xA1');
static_assert(kClassKeyTable[56].key[0] == '0' && kClassKeyTable[56].key[1] == '\xA8');
static_assert(kClassKeyTable[60].key[0] == '\xAF' && kClassKeyTable[60].key[1] == '0');
static_assert(kClassKeyTable[74].key[0] == 'j' && kClassKeyTable[74].key[1] == '\xA8');
static_assert(kClassKeyTable[76].key[0] == 'j' && kClassKeyTable[76].key[1] == '\xA1');

TEST(ClassKeyTables, HighBytesAreCodePage850) {
  struct HighKey {
    int index;
    unsigned char byte;
    const char* classes;
  };
  constexpr HighKey kHigh[] = {{49, 0xA1, "nad"}, {56, 0xA8, "dj"}, {60, 0xAF, "3mj"}, {74, 0xA8, "j"}, {76, 0xA1, "j"}};
  for (const HighKey& h : kHigh) {
    const ClassKeyEntry& e = kClassKeyTable[h.index];
    bool holds = static_cast<unsigned char>(e.key[0]) == h.byte || static_cast<unsigned char>(e.key[1]) == h.byte;
    EXPECT_TRUE(holds) << h.index;
    EXPECT_STREQ(e.classes, h.classes) << h.index;
  }
  // The static asserts look at kClassKeyTable alone, so the high byte of the reduced table is
  // checked here.
  EXPECT_EQ(static_cast<unsigned char>(kReducedKeyTable[5].key[1]), 0xA1);
}

// A key with found 0 goes with an empty class string, so a failed look-up is checked for its
// output as well as its result.
struct ClassCase {
  const char* key;
  int found;
  const char* classes;
};

// Each class letter's key normalisation, and keys the table lacks.
constexpr ClassCase kClassCases[] = {
    {"vd", 0, ""},     {"vq", 1, "v"},    {"ze", 1, "vpa"},  {"vB", 1, "vnad"}, {"vn", 1, "vn"},
    {"nx", 1, "n"},    {"ng", 1, "n"},    {"n7", 1, "n7"},   {"nB", 1, "nad"},  {"nq", 1, "n"},
    {"e5", 1, "vp"},   {"ee", 1, "vpa"},  {"aq", 1, "a"},    {"aN", 1, "aN"},   {"ad", 1, "ad"},
    {"h5", 1, "h"},    {"dq", 1, "d"},    {"d7", 1, "d"},    {"zz", 0, ""},     {"0\xA1", 1, "nad"},
    {"\xAF" "0", 1, "3mj"},
};

// The key is written over positions 1 and 2 of a plain code. Many keys are expected to find a
// simpler entry: "vq" gives the "v" of a plain verb, while "vB" keeps its own "vnad". The key
// "\xAF" "0" is split in two literals because a hex escape would take the 0 as a further digit.
TEST(GetCodeClasses, NormalisesTheKeyBeforeTheLookUp) {
  auto engine = BuildCodeEngine();
  for (const ClassCase& c : kClassCases) {
    CodeBuffer code = BuildCode("00");
    code.at(1) = c.key[0];
    code.at(2) = c.key[1];
    // Filled beforehand so that a failed look-up has to empty the buffer: "vd" must leave "" and
    // not "junk".
    char classes[kClassStringSize] = "junk";
    EXPECT_EQ(GetCodeClasses(engine.get(), code.data(), classes), c.found) << c.key;
    EXPECT_STREQ(classes, c.classes) << c.key;
  }
}

TEST(GetCodeClasses, NulSubclassIsInNoSet) {
  auto engine = BuildCodeEngine();
  char classes[kClassStringSize];
  // A strchr over a set of subclass letters also finds the closing NUL, so a NUL subclass could
  // pass as a member of any set. Here 'v' must fall back to "v", and 'g' must find nothing.
  char code[4] = {'v', 0, 0, 0};
  EXPECT_EQ(GetCodeClasses(engine.get(), code, classes), 1);
  EXPECT_STREQ(classes, "v");
  code[0] = 'g';
  EXPECT_EQ(GetCodeClasses(engine.get(), code, classes), 0);
}

TEST(FindCodeForClasses, FirstMatchOfTheTableInForce) {
  auto engine = BuildCodeEngine();
  char key[3];
  ASSERT_EQ(FindCodeForClasses(engine.get(), "vn", key), 1);
  EXPECT_STREQ(key, "g0");
  // The mode switches the table used for the way back from classes to a key: "vn" gives "g0"
  // before this line and "vn" after it.
  engine->wordInfoMode = 1;
  ASSERT_EQ(FindCodeForClasses(engine.get(), "vn", key), 1);
  EXPECT_STREQ(key, "vn");
  // Forward look-ups are the same in both tables.
  char classes[kClassStringSize];
  CodeBuffer code = BuildCode("g0");
  EXPECT_EQ(GetCodeClasses(engine.get(), code.data(), classes), 1);
  EXPECT_STREQ(classes, "vn");
}

TEST(FindCodeForClasses, RefusesLongClassStrings) {
  auto engine = BuildCodeEngine();
  // Starts as "xx" to show that a refusal empties the key. The buffer holds two key characters and
  // the NUL.
  char key[3] = "xx";
  EXPECT_EQ(FindCodeForClasses(engine.get(), "vnadxjmo", key), 0);
  EXPECT_STREQ(key, "");
  EXPECT_EQ(FindCodeForClasses(engine.get(), "vnadxjm", key), 0);
  EXPECT_EQ(FindCodeForClasses(engine.get(), "vnad", key), 1);
  EXPECT_STREQ(key, "yn");
}

// A noun-and-verb code whose blocks are told apart by their letters.
CodeBuffer VerbNounCode(const char* key) {
  // For "g0", classes "vn", the verb takes 4 to 15 and 31 to 330, and the noun follows at 16 to 21
  // and 331 to 530.
  return BuildCode(key, {{'v', "VVVVVVVVVVVV", std::string(300, 'W')}, {'n', "NNNNNN", std::string(200, 'M')},
                         {'x', "XXXXXX", ""}});
}

TEST(SelectCodeClass, MovesTheBlocksToTheFront) {
  auto engine = BuildCodeEngine();
  CodeBuffer code = VerbNounCode("g0");
  // The noun moves from 16 to 4 and from 331 to 31. The room left over is filled with '0': 18
  // short letters less 6 leave 12, and 500 long ones less 200 leave 300. Position 531 lies behind
  // the old blocks and keeps its blank.
  ASSERT_EQ(SelectCodeClass(engine.get(), code.data(), 'n'), 1);
  EXPECT_EQ(code.Range(1, 2), "n0");
  EXPECT_EQ(code.Range(4, 21), "NNNNNN" + std::string(12, '0'));
  EXPECT_EQ(code.Range(31, 230), std::string(200, 'M'));
  EXPECT_EQ(code.Range(231, 530), std::string(300, '0'));
  EXPECT_EQ(code.at(531), ' ');
}

// Selecting a class normally sets the subclass to '0', but a noun keeps 'g': "vg" becomes "ng",
// not "n0". The last case shows that this holds for the noun only, since "gg" selected for 'x'
// becomes "x0".
TEST(SelectCodeClass, KeepsTheNounSubclassG) {
  auto engine = BuildCodeEngine();
  CodeBuffer vg = VerbNounCode("vg");
  ASSERT_EQ(SelectCodeClass(engine.get(), vg.data(), 'n'), 1);
  EXPECT_EQ(vg.Range(1, 2), "ng");
  CodeBuffer ng = BuildCode("ng", {{'n', "abcdef", ""}});
  ASSERT_EQ(SelectCodeClass(engine.get(), ng.data(), 'n'), 1);
  EXPECT_EQ(ng.Range(1, 9), "ng0abcdef");
  CodeBuffer gg = VerbNounCode("gg");
  ASSERT_EQ(SelectCodeClass(engine.get(), gg.data(), 'x'), 1);
  EXPECT_EQ(gg.Range(1, 9), "x00XXXXXX");
}

TEST(SelectCodeClass, RefusesAClassTheCodeLacks) {
  auto engine = BuildCodeEngine();
  CodeBuffer code = VerbNounCode("g0");
  // A full copy, compared byte by byte below, shows that a refused selection leaves the whole code
  // alone and not just its key.
  CodeBuffer before = code;
  EXPECT_EQ(SelectCodeClass(engine.get(), code.data(), 'a'), 0);
  EXPECT_EQ(std::memcmp(code.text, before.text, sizeof code.text), 0);
}

// A "vnad" code: the adverb's long block at 731.
CodeBuffer VnadCode(const char* key) {
  // The short blocks of verb, noun and adjective take 12 + 6 + 6 = 24 letters and fill 4 to 27.
  // None are left for the adverb, and the marks 'm' and 'k' stand right behind at 28 and 29.
  return BuildCode(key, {{'v', "VVVVVVVVVVVV", std::string(300, 'W')},
                         {'n', "NNNNNN", std::string(200, 'M')},
                         {'a', "AAAAAA", std::string(200, 'B')},
                         {'d', "", std::string(100, 'D')}},
                   'm', 'k');
}

TEST(VnadCodes, AdverbShortBlockIsNeverReadNorWritten) {
  auto engine = BuildCodeEngine();
  // Both keys have the class string "vnad", so they must give the same blocks.
  for (const char* key : {"yn", "vB"}) {
    CodeBuffer code = VnadCode(key);
    // The fixed text "a00xt" stands in for the adverb's short block. Reading on behind the
    // adjective would return the marks at 28 and 29 instead.
    EXPECT_EQ(std::string(GetClassBlock(engine.get(), code.data(), 'd'), 5), "a00xt") << key;
    ASSERT_EQ(SelectCodeClass(engine.get(), code.data(), 'd'), 1) << key;
    EXPECT_EQ(code.Range(1, 2), "d0");
    EXPECT_EQ(code.Range(4, 27), "a00xt" + std::string(19, '0')) << key;
    EXPECT_EQ(code.Range(28, 30), "mk ") << key;
    EXPECT_EQ(code.Range(31, 130), std::string(100, 'D')) << key;

    CodeBuffer adverb = VnadCode(key);
    ASSERT_EQ(SelectAdverbClass(engine.get(), adverb.data()), 1) << key;
    // Unlike SelectCodeClass, which fills up with '0', this selection leaves blanks behind the
    // five letters. Both keep the marks at 28 and 29.
    EXPECT_EQ(adverb.Range(1, 27), "d00a00xt" + std::string(19, ' ')) << key;
    EXPECT_EQ(adverb.Range(28, 29), "mk") << key;
  }
}

// Only the long area closes up: the adverb's 100 letters move from 731 to 531, and the 200
// positions from 631 are set to '0'. The short area keeps even the letters of the removed
// adjective.
TEST(VnadCodes, RemovingAClassKeepsTheShortArea) {
  auto engine = BuildCodeEngine();
  CodeBuffer code = VnadCode("yn");
  std::string shortArea = code.Range(4, 30);
  ASSERT_EQ(RemoveCodeClass(engine.get(), code.data(), 'a'), 1);
  EXPECT_EQ(code.Range(1, 2), "yk");
  EXPECT_EQ(code.Range(4, 30), shortArea);
  EXPECT_EQ(code.Range(531, 630), std::string(100, 'D'));
  EXPECT_EQ(code.Range(631, 830), std::string(200, '0'));
}

// Without the verb, the noun and adjective move up by 12 in the short area and by 300 in the long
// one. The fixed adverb text follows at 16, and the rest up to 27 as well as 431 to 730 turn
// blank, not '0'.
TEST(VnadCodes, RemoveParticipleClassMovesTheNounAndAdjective) {
  auto engine = BuildCodeEngine();
  for (const char* key : {"yn", "vB"}) {
    CodeBuffer code = VnadCode(key);
    ASSERT_EQ(RemoveParticipleClass(engine.get(), code.data()), 1);
    EXPECT_EQ(code.Range(1, 2), "0\xA1") << key;
    EXPECT_EQ(code.Range(4, 15), "NNNNNNAAAAAA") << key;
    EXPECT_EQ(code.Range(16, 27), "a00xt" + std::string(7, ' ')) << key;
    EXPECT_EQ(code.Range(31, 230), std::string(200, 'M')) << key;
    EXPECT_EQ(code.Range(231, 430), std::string(200, 'B')) << key;
    EXPECT_EQ(code.Range(431, 730), std::string(300, ' ')) << key;
  }
}

// The verb stays in place and the adjective closes the gap of the noun: from 22 to 16 and from 531
// to 331. The fixed adverb text then fits at 22 to 26, with one blank at 27.
TEST(VnadCodes, RemoveNounClassGivesVerbAdjectiveAdverb) {
  auto engine = BuildCodeEngine();
  for (const char* key : {"yn", "vB"}) {
    CodeBuffer code = VnadCode(key);
    ASSERT_EQ(RemoveNounClass(engine.get(), code.data()), 1);
    EXPECT_EQ(code.Range(1, 2), "ya") << key;
    EXPECT_EQ(code.Range(4, 27), "VVVVVVVVVVVVAAAAAAa00xt ") << key;
    EXPECT_EQ(code.Range(331, 530), std::string(200, 'B')) << key;
    EXPECT_EQ(code.Range(531, 730), std::string(200, ' ')) << key;
  }
}

// In each row with result 0, newKey equals key: a refused removal must not touch the key.
struct RemoveCase {
  const char* key;
  char removed;
  int result;
  const char* newKey;
};

// Refusals include a code's only class ("n0" without 'n') and a class it does not have ("g0"
// without 'a'). Where two classes are held, either can go: "vw" becomes "j0" without 'v' and "v0"
// without 'j'.
constexpr RemoveCase kRemoveCases[] = {
    {"e0", 'v', 0, "e0"},  // 'v' never leaves "vp"
    {"gf", 'v', 1, "a0"},  // the first of the two "gf|v" entries
    {"gf", 'a', 1, "gp"},  {"va", 'v', 1, "a0"}, {"vw", 'v', 1, "j0"}, {"vw", 'j', 1, "v0"},
    {"va", 'a', 1, "v0"},  {"0q", 'm', 0, "0q"}, {"n0", 'n', 0, "n0"}, {"0\xA1", 'n', 1, "09"},
    {"0s", 'm', 1, "s0"},  {"0c", 'm', 0, "0c"}, {"g0", 'a', 0, "g0"}, {"vw", 'w', 0, "vw"},
    {"02", 'n', 1, "0w"},  // a noun-adjective-preposition keeps "ax"
};

TEST(RemoveCodeClass, FollowsTheRemovalTables) {
  auto engine = BuildCodeEngine();
  for (const RemoveCase& c : kRemoveCases) {
    CodeBuffer code = BuildCode(c.key);
    EXPECT_EQ(RemoveCodeClass(engine.get(), code.data(), c.removed), c.result) << c.key << c.removed;
    EXPECT_EQ(code.Range(1, 2), c.newKey) << c.key << c.removed;
  }
}

// The adjective moves from 16 to 4 and from 331 to 31. The 12 short and 300 long positions set
// free are filled with '0', the same lengths as those of the removed verb.
TEST(RemoveCodeClass, ClosesTheGapOfBothBlocks) {
  auto engine = BuildCodeEngine();
  CodeBuffer code = BuildCode("gf", {{'v', "VVVVVVVVVVVV", std::string(300, 'W')}, {'a', "AAAAAA", std::string(200, 'B')}});
  ASSERT_EQ(RemoveCodeClass(engine.get(), code.data(), 'v'), 1);
  EXPECT_EQ(code.Range(4, 21), "AAAAAA" + std::string(12, '0'));
  EXPECT_EQ(code.Range(31, 230), std::string(200, 'B'));
  EXPECT_EQ(code.Range(231, 530), std::string(300, '0'));
}

TEST(RemoveCodeClass, VerbOfAParticipleCodeUsesTheParticipleLengths) {
  auto engine = BuildCodeEngine();
  // The classes are "vpa". Removing the verb takes the participle with it, so the new key is "a0"
  // and not one for the two classes left.
  CodeBuffer code = BuildCode("ze", {{'v', "VVVVVVVVVVVV", std::string(300, 'W')}, {'p', "PPPPPP", ""},
                                      {'a', "AAAAAA", std::string(200, 'B')}});
  std::string shortArea = code.Range(4, 27);
  ASSERT_EQ(RemoveCodeClass(engine.get(), code.data(), 'v'), 1);
  EXPECT_EQ(code.Range(1, 2), "a0");
  // Counted with the 18 letters of the participle reading the short blocks
  // pass 24, so the short area stays.
  EXPECT_EQ(code.Range(4, 27), shortArea);
  EXPECT_EQ(code.Range(31, 230), std::string(200, 'B'));
  EXPECT_EQ(code.Range(231, 530), std::string(300, '0'));
}

// The mark overwrites the first letter of the verb's short block, which starts at position 4.
struct MarkCase {
  const char* key;
  char position4;
};

TEST(RemoveParticipleMark, SetsPosition4ByTheOldSubclass) {
  constexpr MarkCase kMarks[] = {{"z0", '9'}, {"e0", '9'}, {"zn", '9'}, {"zw", '9'},
                                 {"zi", '\xE9'}, {"zm", '\xE9'}, {"z5", 'p'}, {"zq", 'p'}};
  auto engine = BuildCodeEngine();
  for (const MarkCase& c : kMarks) {
    CodeBuffer code = BuildCode(c.key, {{'v', "VVVVVVVVVVVV", ""}});
    ASSERT_EQ(RemoveParticipleMark(engine.get(), code.data()), 1) << c.key;
    EXPECT_EQ(code.at(4), c.position4) << c.key;
  }
  // This subclass has no mark: the call gives 0 and the 'V' stays at position 4.
  CodeBuffer z6 = BuildCode("z6", {{'v', "VVVVVVVVVVVV", ""}});
  EXPECT_EQ(RemoveParticipleMark(engine.get(), z6.data()), 0);
  EXPECT_EQ(z6.at(4), 'V');
}

// The key becomes "e0" and position 4 turns from 'V' to '0', so the verb letters do not survive
// the selection. A verb and noun code without a participle is refused.
TEST(SelectParticipleClass, DropsTheClassesAfterIt) {
  auto engine = BuildCodeEngine();
  CodeBuffer code = BuildCode("zq", {{'v', "VVVVVVVVVVVV", ""}});
  ASSERT_EQ(SelectParticipleClass(engine.get(), code.data()), 1);
  EXPECT_EQ(code.Range(1, 4), "e000");
  CodeBuffer noun = BuildCode("g0");
  EXPECT_EQ(SelectParticipleClass(engine.get(), noun.data()), 0);
}

TEST(NamedSelections, SetTheirCategory) {
  auto engine = BuildCodeEngine();
  // The category letter differs from the class letter: class 'x' selected by this function gives
  // 'p' at position 1, while SelectCodeClass with 'x' leaves 'x' there.
  CodeBuffer prep = BuildCode("0x", {{'x', "XXXXXX", ""}});
  ASSERT_EQ(SelectPrepositionClass(engine.get(), prep.data()), 1);
  EXPECT_EQ(prep.Range(1, 9), "p00XXXXXX");
  // The 'Q' is the second letter of the adverb's short block. It is found at 1324 afterwards, so
  // this detail outlives the removal of the adverb class.
  CodeBuffer both = BuildCode("09", {{'a', "AAAAAA", ""}, {'d', "dQ", ""}});
  ASSERT_EQ(SelectAdjectiveClass(engine.get(), both.data()), 1);
  EXPECT_EQ(both.Range(1, 2), "a0");
  EXPECT_EQ(both.at(1324), 'Q');
  // The class string holds no 'v', yet the verb selection succeeds and gives "v0".
  CodeBuffer n7 = BuildCode("0v");  // "na7"
  ASSERT_EQ(SelectVerbClass(engine.get(), n7.data()), 1);
  EXPECT_EQ(n7.Range(1, 2), "v0");
  CodeBuffer o = BuildCode("0s");
  ASSERT_EQ(SelectClassOAsS(engine.get(), o.data()), 1);
  EXPECT_EQ(o.Range(1, 2), "s0");
  CodeBuffer j = BuildCode("0l");
  EXPECT_EQ(SelectConjunctionOrJ(engine.get(), j.data()), 1);
  EXPECT_EQ(j.Range(1, 2), "j0");
}

// The offsets into text count from 0, so text + 15 is position 16: the noun behind the 12 verb
// letters that start at 4. Likewise text + 330 is position 331, behind the verb's 300 long
// letters.
TEST(ClassBlocks, FoundByClassStringOrder) {
  auto engine = BuildCodeEngine();
  CodeBuffer code = VerbNounCode("g0");
  EXPECT_EQ(GetClassBlock(engine.get(), code.data(), 'n'), code.text + 15);
  EXPECT_EQ(GetClassExtBlock(engine.get(), code.data(), 'n'), code.text + 330);
  EXPECT_EQ(GetClassBlock(engine.get(), code.data(), 'v'), code.text + 3);
  // For a class the code lacks, the result is the engine's scratch code, not null. It reads as
  // 1536 zeros with a NUL behind them, but it is one buffer shared by the engine, so compare
  // pointers to tell absent from present.
  char* absent = GetClassBlock(engine.get(), code.data(), 'a');
  EXPECT_EQ(absent, engine->scratchCode);
  EXPECT_EQ(std::string(absent), std::string(1536, '0'));
  CodeBuffer prep = BuildCode("0x");
  EXPECT_EQ(GetClassExtBlock(engine.get(), prep.data(), 'x'), engine->scratchCode);
}

// One code can satisfy several predicates, since they look for a letter in the class string: "g0"
// is both noun and verb.
TEST(ClassPredicates, ReadTheClassString) {
  auto engine = BuildCodeEngine();
  CodeBuffer g0 = BuildCode("g0");
  EXPECT_TRUE(IsNounCode(engine.get(), g0.data()));
  EXPECT_TRUE(IsVerbCode(engine.get(), g0.data()));
  EXPECT_FALSE(IsAdjectiveCode(engine.get(), g0.data()));
  CodeBuffer q = BuildCode("0q");
  EXPECT_TRUE(IsAdverbCode(engine.get(), q.data()));
  // With the last argument true, the adverb class is not enough and position 8 decides: '0' fails
  // and 'd' passes.
  q.at(8) = '0';
  EXPECT_FALSE(IsAdverbCode(engine.get(), q.data(), true));
  q.at(8) = 'd';
  EXPECT_TRUE(IsAdverbCode(engine.get(), q.data(), true));
  CodeBuffer d = BuildCode("d0");
  d.at(1300) = 'x';
  EXPECT_FALSE(IsPlainAdverbCode(engine.get(), d.data()));
  CodeBuffer v1 = BuildCode("v1");
  EXPECT_FALSE(IsNotClass1Verb(engine.get(), v1.data()));
  CodeBuffer g1 = BuildCode("g1");
  EXPECT_FALSE(IsNotClass1Verb(engine.get(), g1.data()));
  EXPECT_TRUE(IsNotClass1Verb(engine.get(), g0.data()));
}

// The template goes to the front and the rest of the code is blanked up to position 1536, so
// nothing of the earlier "n0" code remains.
TEST(CodeHelpers, TemplatesCandidatesAndPositions) {
  CodeBuffer code = BuildCode("n0");
  FillCodeTemplate(code.data(), "d0000000");
  EXPECT_EQ(code.Range(1, 9), "d0000000 ");
  EXPECT_EQ(code.at(1536), ' ');
  EXPECT_EQ(IsOneOf12(5, 1, 2, 5), 1);
  EXPECT_EQ(IsOneOf12(5, 1, 0, 5), 0);  // the list ends at the first 0
  EXPECT_EQ(IsOneOf12(0, 0), 0);
  WordRecord record;
  InitWordRecord(&record);
  // The last character of the code is position 1536, index 1535. Position 1537 must give 0 without
  // a match, as must an empty set of letters.
  record.code[1535] = 'z';
  EXPECT_EQ(IsCodeCharIn(&record, 1536, "xyz"), 1);
  EXPECT_EQ(IsCodeCharIn(&record, 1537, "xyz"), 0);
  EXPECT_EQ(IsCodeCharIn(&record, 1536, ""), 0);
}

// ---- Words and paradigms ---------------------------------------------------------

class WordCodes : public WordRecordTest {
 protected:
  using H = ScopedParadigmHeader;
};

// Words count from 1. An index out of range yields the scratch code, so a caller can read the
// result without a null check.
TEST_F(WordCodes, IndexZeroAndPastTheCountReadTheScratchCode) {
  engine_->wordCount = 1;
  std::memcpy(records_[1].code, "n0", 2);
  EXPECT_EQ(std::string(GetWordCode(engine_.get(), 0)), std::string(1536, '0'));
  EXPECT_EQ(GetWordCode(engine_.get(), 1), records_[1].code);
  EXPECT_EQ(GetWordCode(engine_.get(), 2), engine_->scratchCode);
}

// The list holds one word while wordCount says 3, so index 2 tells which of the two is in force:
// it is no word with the list set, and a word again once the list is gone.
TEST_F(WordCodes, TheWordListWinsWhileItExists) {
  engine_->wordCount = 3;
  CWordList list(records_.data(), nullptr);
  list.Append(BuildToken({{{"casa", H::kNounBase + 1, 1}}}, "house", "n0").release());
  engine_->wordList = &list;
  EXPECT_EQ(GetWordCode(engine_.get(), 1), list.Get(1)->code);
  EXPECT_FALSE(IsWordIndex(engine_.get(), 2));
  int16_t paradigm = 0, form = 0;
  EXPECT_EQ(FindNounParadigm(engine_.get(), 1, &paradigm, &form), 1);
  EXPECT_EQ(paradigm, H::kNounBase + 1);
  // The list is a local of this test while the engine belongs to the fixture, so the pointer must
  // be cleared before the list is destroyed.
  engine_->wordList = nullptr;
  EXPECT_TRUE(IsWordIndex(engine_.get(), 2));
}

// Paradigms and forms are parallel arrays: the verb paradigm at index 2 goes with form 8 at index
// 2. The noun paradigm at index 4 lies behind the 0 and is not found, so the outputs get the noun
// default, base + 1 and form 1. For the unknown class 'x' the paradigm keeps the caller's 7.
TEST_F(WordCodes, FindParadigmReadsTheRecordArrays) {
  engine_->wordCount = 1;
  int16_t paradigms[] = {32000, H::kAdjectiveBase + 3, H::kVerbBase + 7, 0, H::kNounBase + 2};
  int16_t forms[] = {0, 4, 8, 0, 1};
  std::memcpy(records_[1].paradigms, paradigms, sizeof paradigms);
  std::memcpy(records_[1].forms, forms, sizeof forms);
  int16_t paradigm = 0, form = 0;
  EXPECT_EQ(FindParadigm(engine_.get(), 1, &paradigm, &form, 'v'), 1);
  EXPECT_EQ(paradigm, H::kVerbBase + 7);
  EXPECT_EQ(form, 8);
  // The array ends at the first 0.
  EXPECT_EQ(FindParadigm(engine_.get(), 1, &paradigm, &form, 'n'), 0);
  EXPECT_EQ(paradigm, H::kNounBase + 1);
  EXPECT_EQ(form, 1);
  paradigm = 7;
  EXPECT_EQ(FindParadigm(engine_.get(), 1, &paradigm, &form, 'x'), 0);
  EXPECT_EQ(paradigm, 7);
}

// Each range is open at its base and closed at its end: a noun runs from base + 1 to base + 300.
// Within it the gender changes between 150, 'm', and 151, 'f'.
TEST_F(WordCodes, ClassRangesExcludeTheBaseAndIncludeTheEnd) {
  CEngine* e = engine_.get();
  EXPECT_FALSE(IsNounParadigm(e, H::kNounBase));
  EXPECT_TRUE(IsNounParadigm(e, H::kNounBase + 300));
  EXPECT_FALSE(IsNounParadigm(e, H::kNounBase + 301));
  EXPECT_FALSE(IsAdjectiveParadigm(e, H::kAdjectiveBase));
  EXPECT_TRUE(IsAdjectiveParadigm(e, H::kAdjectiveBase + 200));
  EXPECT_FALSE(IsVerbParadigm(e, H::kVerbBase));
  EXPECT_TRUE(IsVerbParadigm(e, H::kVerbBase + 400));
  EXPECT_FALSE(IsVerbParadigm(e, H::kVerbBase + 401));
  EXPECT_EQ(GetNounGenderLetter(e, H::kNounBase + 151), 'f');
  EXPECT_EQ(GetNounGenderLetter(e, H::kNounBase + 150), 'm');
  EXPECT_TRUE(IsAdjParadigm101To110(e, H::kAdjectiveBase + 101));
  EXPECT_FALSE(IsAdjParadigm101To110(e, H::kAdjectiveBase + 111));
  EXPECT_TRUE(IsVerbFormSpecial(e, H::kVerbBase + 1, '@'));
  EXPECT_FALSE(IsVerbFormSpecial(e, H::kVerbBase + 1, 'B'));
}

// The same type can act on one class and pass over another: type 8 turns form 9 of a verb into 61
// but leaves form 9 of a noun as it is.
TEST_F(WordCodes, MapFormCodeByType) {
  struct MapCase {
    int16_t paradigm;
    int16_t form;
    int16_t type;
    int16_t result;
  };
  const MapCase kMaps[] = {
      {H::kAdjectiveBase + 1, 7, 0, 3}, {H::kAdjectiveBase + 1, 6, 2, 4}, {H::kNounBase + 1, 7, 0, 2},
      {H::kVerbBase + 1, 7, 0, 7},      {H::kVerbBase + 1, 999, 3, 10},   {H::kVerbBase + 1, 1002, 3, 1010},
      {H::kNounBase + 1, 5, 3, 5},      {H::kAdjectiveBase + 2, 9, 5, 5}, {H::kNounBase + 2, 9, 6, 1},
      {H::kVerbBase + 2, 9, 8, 61},     {H::kVerbBase + 2, 9, 9, 50},     {H::kVerbBase + 2, 9, 10, 1},
      {H::kNounBase + 2, 9, 8, 9},      {H::kVerbBase + 2, 9, 4, 9},
  };
  for (const MapCase& c : kMaps)
    EXPECT_EQ(MapFormCode(engine_.get(), c.paradigm, c.form, c.type), c.result) << c.paradigm << " " << c.type;
}

TEST(FunctionWords, SortedAtLoadAndListed) {
  int count = 0;
  const char* const* words = GetFunctionWords(&count);
  ASSERT_EQ(count, 57);
  // Strictly less, so a duplicate fails as well as a wrong order. strcmp compares bytes as
  // unsigned, which puts accented code page letters behind the ASCII ones.
  for (int k = 1; k < count; ++k) EXPECT_LT(std::strcmp(words[k - 1], words[k]), 0) << words[k];
  EXPECT_EQ(IsListedInvariable(nullptr, "de", 32000, 0, false), 1);
  EXPECT_EQ(IsListedInvariable(nullptr, "de", 1001, 0, false), 0);
  EXPECT_EQ(IsListedInvariable(nullptr, "seg\xA3n", 32000, 0, true), 1);
  EXPECT_EQ(IsListedInvariable(nullptr, "a lo largo de", 32000, 0, true), 1);
  // The last argument narrows the list: "bin" counts only while it is false. A word must also have
  // paradigm 32000, since "de" with 1001 is refused.
  EXPECT_EQ(IsListedInvariable(nullptr, "bin", 32000, 0, false), 1);
  EXPECT_EQ(IsListedInvariable(nullptr, "bin", 32000, 0, true), 0);
  EXPECT_EQ(IsListedInvariable(nullptr, "casa", 32000, 0, false), 0);
}

}  // namespace
}  // namespace en_es
