/*
 * Checks the way between the flat dictionary records and the tokens built from them. A record
 * holds its translations as one text, '&' between variants and '#' behind each homonym, with
 * paradigms, forms and group numbers in parallel arrays that run on across homonyms. Import splits
 * that text and hands out the array elements in order; export joins the text again and must keep
 * the arrays in step with it, also when not everything fits. The remaining tests cover copying,
 * numbering, and the word list that owns the tokens.
 */
#include "engine/english_spanish/core/tokens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <string>

#include "engine/english_spanish/core/tests/code_builders.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

// A translation text and the homonyms that must come out of it.
struct ParseCase {
  const char* translation;
  const char* texts;  // as TokenTexts writes them
};

TEST(DictEntryFromRecord, ParsesHomonymsAndVariants) {
  // The last '#' may be missing: "abc" still gives one homonym. An empty text closed by '#' counts
  // as a homonym ("a##" gives two), but an empty rest behind '&' or blanks behind the last '#' add
  // nothing.
  constexpr ParseCase kCases[] = {
      {"a&b#c#", "a&b#c#"},
      {"a##", "a##"},
      {"casa&hogar#edificio#   ", "casa&hogar#edificio#"},
      {"abc", "abc#"},
      {"", ""},
      {"a&", "a#"},
  };
  for (const ParseCase& c : kCases) {
    auto record = BuildRecord("house", c.translation);
    CDictEntry entry(*record);
    EXPECT_EQ(TokenTexts(entry), c.texts) << c.translation;
  }
}

TEST(DictEntryFromRecord, VariantsTakeTheArraysInOrder) {
  // The arrays are not restarted for the second homonym: "hogar" takes element 1 (102, 2) and
  // "edificio" element 2 (103, 3).
  auto record = BuildRecord("house   ", "casa&hogar#edificio#", {101, 102, 103}, {1, 2, 3});
  record->headwordLength = 5;
  SetEntryPart2(record.get(), "part", 7);
  // A part with number 0 is not taken over, so "lost" must be missing from the entry below.
  SetEntryPart3(record.get(), "lost", 0);
  record->dictNumber = 4;
  CDictEntry entry(*record);
  ASSERT_EQ(entry.Count(), 2);
  EXPECT_EQ(entry.GetVariant(0, 1)->paradigm, 102);
  EXPECT_EQ(entry.GetVariant(1, 0)->form, 3);
  EXPECT_EQ(entry.GetVariant(1, 1), nullptr);
  EXPECT_EQ(entry.GetVariant(2, 0), nullptr);
  EXPECT_STREQ(entry.sourceText, "house");
  EXPECT_EQ(entry.classNumber, 5);
  EXPECT_EQ(entry.dictNumber, 4);
  EXPECT_STREQ(entry.partText[1].Get(), "part");
  EXPECT_EQ(entry.partNumber[1], 7);
  EXPECT_FALSE(entry.partText[2]);
  EXPECT_EQ(entry.wordId, -1);
}

TEST(WordId, SurvivesOnlyWhenThe31stElementIsZero) {
  struct IdCase {
    int16_t element30;
    int16_t element31;
    int32_t wordId;
  };
  // The word id shares the paradigm array, at index 31. It is read when index 30 is 0, as
  // otherwise the variants may reach that far. 9999 is too small for an id, and 32000 is the
  // paradigm of fixed texts.
  constexpr IdCase kCases[] = {{0, 10000, 10000}, {0, 9999, -1}, {0, 32000, -1}, {5, 10000, -1}};
  for (const IdCase& c : kCases) {
    auto record = BuildRecord("w", "x#", {32000});
    record->paradigms[30] = c.element30;
    record->paradigms[31] = c.element31;
    CDictEntry entry(*record);
    EXPECT_EQ(entry.wordId, c.wordId) << c.element31;
  }
  // Export and import again.
  auto record = BuildRecord("w", "x#", {32000});
  CDictEntry entry(*record);
  entry.wordId = 10042;
  DictEntryRecord exported;
  entry.ToDictEntryRecord(&exported);
  EXPECT_EQ(exported.paradigms[31], 10042);
  EXPECT_EQ(CDictEntry(exported).wordId, 10042);
}

// 31 single-variant homonyms fill elements 1 to 31: no room for the id.
TEST(WordId, LostWhenThe31stElementIsUsed) {
  // The 31 variants take indexes 0 to 30, so index 30 holds 101 and not 0. An id at index 31 could
  // not be told from a paradigm, and export leaves it out.
  std::vector<HomonymVariants> homonyms(31, HomonymVariants{{"v", 101, 1}});
  auto token = BuildToken(homonyms);
  token->wordId = 10001;
  DictEntryRecord exported;
  token->ToDictEntryRecord(&exported);
  EXPECT_EQ(exported.paradigms[30], 101);
  EXPECT_EQ(exported.paradigms[31], 0);
  EXPECT_EQ(CDictEntry(exported).wordId, -1);
}

TEST(JoinTranslations, StopsBeforeAHomonymPast32Variants) {
  // 30 and 3 variants make 33, one more than the arrays hold, so the second homonym is left out
  // whole. The third would fit (30 + 2 = 32), but joining stops at the first that does not and
  // skips nothing.
  std::vector<HomonymVariants> homonyms;
  homonyms.push_back(HomonymVariants(30, TestVariant{"a", 101, 1}));
  homonyms.push_back(HomonymVariants(3, TestVariant{"b", 202, 2}));
  homonyms.push_back(HomonymVariants(2, TestVariant{"c", 303, 3}));
  auto token = BuildToken(homonyms);
  char joined[1025];
  token->JoinTranslations(joined);
  std::string expected;
  for (int k = 0; k < 30; ++k) expected += k < 29 ? "a&" : "a#";
  EXPECT_EQ(joined, expected);

  DictEntryRecord exported;
  token->ToDictEntryRecord(&exported);
  EXPECT_STREQ(exported.translation, expected.c_str());
  // The arrays carry the 30 variants of the text and nothing of the rest.
  EXPECT_EQ(exported.paradigms[29], 101);
  EXPECT_EQ(exported.paradigms[30], 0);
  EXPECT_EQ(exported.groupNumbers[29], 1);
  EXPECT_EQ(exported.groupNumbers[30], 0);
}

TEST(JoinTranslations, StopsBeforeAHomonymPast1024Characters) {
  // Each homonym takes 101 characters with its '#'. Ten make 1010; the eleventh would make 1111
  // and pass the 1024 that the buffer holds besides its NUL.
  std::string long100(100, 'x');
  std::vector<HomonymVariants> homonyms(11, HomonymVariants{{long100}});
  auto token = BuildToken(homonyms);
  char joined[1025];
  token->JoinTranslations(joined);
  EXPECT_EQ(std::strlen(joined), 10u * 101u);
}

TEST(Export, RoundTripThroughBothRecords) {
  auto token = BuildToken({{{"\x06\tcasa", 101, 1}, {"hogar", 102, 2}}, {{"edificio", 103, 3}}}, "house", "n0");
  // A number that differs from the position (2) shows that export copies the stored number and
  // does not count afresh.
  token->GetAt(1)->groupNumber = 5;
  token->dictNumber = 2;
  DictEntryRecord record;
  // Old letters longer than "house" are put in first, so that any left behind would show.
  std::memset(record.headword, 'q', 20);
  record.headword[20] = 0;
  token->ToDictEntryRecord(&record);
  EXPECT_STREQ(record.headword, "house");
  EXPECT_EQ(record.headword[6], ' ');  // the old headword is blanked
  EXPECT_STREQ(record.translation, "\x06\tcasa&hogar#edificio#");
  EXPECT_EQ(record.groupNumbers[0], 1);
  EXPECT_EQ(record.groupNumbers[1], 1);
  EXPECT_EQ(record.groupNumbers[2], 5);
  EXPECT_EQ(record.paradigms[2], 103);
  EXPECT_EQ(record.dictNumber, 2);
  EXPECT_EQ(std::memcmp(record.code, token->code, kCodeSize), 0);

  LookupRecord phrase;
  // Set beforehand because this export, unlike the one above, must leave the dictionary number of
  // the record alone: 9 stays, not the token's 2.
  phrase.dictNumber = 9;
  token->ToLookupRecord(&phrase);
  EXPECT_EQ(phrase.headwordLength, 5);
  EXPECT_STREQ(phrase.translation, record.translation);
  EXPECT_EQ(phrase.forms[1], 2);
  EXPECT_EQ(phrase.dictNumber, 9);

  CDictEntry back(record);
  EXPECT_EQ(TokenTexts(back), "\x06\tcasa&hogar#edificio#");
  EXPECT_EQ(back.GetVariant(0, 0)->paradigm, 101);
  EXPECT_STREQ(back.GetVariant(0, 0)->text, "\x06\tcasa");
}

TEST(MakeTokenFromEntry, ClassLetterAndDefaults) {
  auto record = BuildRecord("dog", "perro#", {101}, {1});
  for (char kind : {'P', 'R', 'S', 'T', 'N', 'W', ' '}) {
    // The token is built in storage the caller supplies. It comes from the global operator new, so
    // that the plain delete below can destroy the token and free it.
    void* storage = ::operator new(sizeof(CToken));
    CToken* token = MakeTokenFromEntry(storage, *record, 17, kind);
    // 'P', 'R' and 'S' become the word class 'W'; the other letters are taken as given.
    char expected = (kind == 'P' || kind == 'R' || kind == 'S') ? 'W' : kind;
    EXPECT_EQ(token->tokenClass, expected) << kind;
    EXPECT_EQ(token->endPosition, 17);
    EXPECT_EQ(token->startPosition, -1);
    EXPECT_EQ(token->lookupMark, 0);
    EXPECT_EQ(token->rawClass, ' ');
    const int32_t state[] = {0, 0, 0, 0, 32000, 1, 1, 1, 1};
    EXPECT_EQ(std::memcmp(token->ruleState, state, sizeof state), 0);
    EXPECT_STREQ(token->tokenText, "");
    EXPECT_STREQ(token->GetVariant(0, 0)->text, "perro");
    delete token;
  }
  // Without storage no token is built, and the caller gets null back.
  EXPECT_EQ(MakeTokenFromEntry(nullptr, *record, 1, 'W'), nullptr);
}

TEST(Copies, AreDeepAndAssignKeepsItsOwnFields) {
  auto source = BuildToken({{{"a", 101, 1}}, {{"b", 102, 2}}}, "src");
  source->tokenClass = 'H';
  source->ruleState[8] = 42;
  source->dictNumber = 7;
  source->SetPart1("p", 3);
  CToken copy(*source);
  // Changing the source after the copy shows whether the texts are shared: the copy must still say
  // "a".
  source->GetVariant(0, 0)->text[0] = 'z';
  EXPECT_STREQ(copy.GetVariant(0, 0)->text, "a");
  EXPECT_EQ(copy.tokenClass, 'H');
  EXPECT_EQ(copy.ruleState[8], 42);
  EXPECT_STREQ(copy.partText[0].Get(), "p");
  EXPECT_EQ(copy.GetAt(1)->groupNumber, 2);

  auto target = BuildToken({{{"old", 101, 1}}}, "tgt");
  // These fields get values that differ from the source's, so the checks after Assign can tell
  // kept from copied. Readings, source text and class come from the source; numbers, raw class,
  // rule state and parts do not.
  target->dictNumber = -3;
  target->rawClass = 'R';
  target->ruleState[8] = 5;
  target->Assign(*source);
  EXPECT_EQ(TokenTexts(*target), "z#b#");
  EXPECT_STREQ(target->sourceText, "src");
  EXPECT_EQ(target->tokenClass, 'H');
  EXPECT_EQ(target->dictNumber, -3);
  EXPECT_EQ(target->rawClass, 'R');
  EXPECT_EQ(target->ruleState[8], 5);
  EXPECT_FALSE(target->partText[0]);
}

TEST(GroupNumbers, FromTheTranslationText) {
  auto record = BuildRecord("w", "a&b#c#d&e&f#", {1, 2, 3, 4, 5, 6});
  NumberDictEntryGroups(nullptr, record.get());
  // The number rises behind each '#', not behind '&', and the element past the last variant is 0.
  const int16_t expected[] = {1, 1, 2, 3, 3, 3, 0};
  for (int k = 0; k < 7; ++k) EXPECT_EQ(record->groupNumbers[k], expected[k]) << k;

  CToken token(*record);
  // Each homonym takes the number at its first variant: the third starts at element 3, behind a, b
  // and c, and gets 3.
  SetTranslationListNumbers(nullptr, record.get(), &token);
  EXPECT_EQ(token.GetAt(0)->groupNumber, 1);
  EXPECT_EQ(token.GetAt(1)->groupNumber, 2);
  EXPECT_EQ(token.GetAt(2)->groupNumber, 3);

  LookupRecord phrase;
  std::strcpy(phrase.translation, "x#y#");
  phrase.paradigms[0] = phrase.paradigms[1] = 32000;
  NumberLookupGroups(nullptr, &phrase);
  EXPECT_EQ(phrase.groupNumbers[1], 2);
}

TEST(GroupNumbers, StopAtTheEndOfAMalformedText) {
  // There are four paradigms but two variants and no closing '#'. The text decides where numbering
  // ends, so elements 2 and 3 stay 0.
  auto record = BuildRecord("w", "a&b", {1, 2, 3, 4});
  NumberDictEntryGroups(nullptr, record.get());
  EXPECT_EQ(record->groupNumbers[0], 1);
  EXPECT_EQ(record->groupNumbers[1], 1);
  EXPECT_EQ(record->groupNumbers[2], 0);
  EXPECT_EQ(record->groupNumbers[3], 0);
}

TEST(VariantMarks, TheTwentyOneMarks) {
  EXPECT_EQ(std::strlen(VARIANT_MARKS), 21u);
  EXPECT_NE(std::strchr(VARIANT_MARKS, '\xCE'), nullptr);
  EXPECT_NE(std::strchr(VARIANT_MARKS, '\x10'), nullptr);
  // The TAB ends the mark part of a text and so can't be a mark itself.
  EXPECT_EQ(std::strchr(VARIANT_MARKS, '\t'), nullptr);
}

TEST(KeepFirstHomonym, OnTheWordList) {
  auto engine = BuildCodeEngine();
  CWordList list(nullptr, nullptr);
  // release() hands the token over to the list, which owns it from here on.
  list.Append(BuildToken({{{"a"}, {"b"}}, {{"c"}}}).release());
  engine->wordList = &list;
  int16_t count = 0;
  EXPECT_EQ(KeepFirstHomonym(engine.get(), 1, &count), 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(list.Get(1)->Count(), 1);
  // The list has one word, so position 2 is past its end and answers 0.
  EXPECT_EQ(KeepFirstHomonym(engine.get(), 2, &count), 0);
  // The list is destroyed before the engine, being declared after it, so the engine must not keep
  // the pointer.
  engine->wordList = nullptr;
}

}  // namespace
}  // namespace en_es

namespace en_es {

// InsertToken: count + 1 appends, a position in the list inserts before the
// word there; 0 and count + 2 destroy the token and leave the list as it was.
TEST(WordListInsertToken, AppendsInsertsAndRefuses) {
  CWordList list(nullptr, nullptr);
  auto record = BuildRecord("dog", "perro#", {101}, {1});
  // Each call makes a separate token, as the list takes ownership of every token it is given. The
  // text tells them apart, since they share one record.
  auto make = [&](const char* text) {
    CToken* token = MakeTokenFromEntry(::operator new(sizeof(CToken)), *record, 1, 'W');
    std::strcpy(token->tokenText, text);
    return token;
  };
  EXPECT_EQ(list.InsertToken(1, make("a")), 1);
  EXPECT_EQ(list.InsertToken(2, make("c")), 1);
  // Position 2 is taken by "c", which moves to 3.
  EXPECT_EQ(list.InsertToken(2, make("b")), 1);
  EXPECT_EQ(list.InsertToken(0, make("x")), 0);
  // With three words in the list 4 would still append; 5 is the first position too far.
  EXPECT_EQ(list.InsertToken(5, make("y")), 0);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_STREQ(list.Get(1)->tokenText, "a");
  EXPECT_STREQ(list.Get(2)->tokenText, "b");
  EXPECT_STREQ(list.Get(3)->tokenText, "c");
}

}  // namespace en_es
