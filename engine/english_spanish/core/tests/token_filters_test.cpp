/*
 * Checks how the operations of a token change its readings, and that the filters leave at least
 * one reading standing. BuildToken makes a small token from nested lists of readings and variants,
 * one or more operations run on it, and TokenTexts writes the outcome as one string, with '&'
 * between the variants of a reading and '#' behind its last. A text may begin with mark characters
 * and a TAB, and much of the checking is about which marks stay, merge or go. The filters run from
 * a table; the editing calls have tests of their own.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "engine/english_spanish/core/tests/code_builders.h"
#include "engine/english_spanish/core/tokens.h"

namespace en_es {
namespace {

// Three readings by paradigm: 150, 250, 350.
std::unique_ptr<CToken> ByParadigm() { return BuildToken({{{"a", 150}}, {{"b", 250}}, {{"c", 350}}}); }
// Readings marked 0x06, unmarked, marked '='.
std::unique_ptr<CToken> ByMark() { return BuildToken({{{"\x06\ta"}}, {{"b"}}, {{"=\tc"}}}); }
// In range and marked '*', in range unmarked, the empty fixed translation.
std::unique_ptr<CToken> InRange() { return BuildToken({{{"a", 150}}, {{"*\tb", 250}}, {{"@", 32000}}}); }

// One row: a token, the filter to run on it, and what must come out. The filters' answers are
// compared as int, so that bool and integer results share one table.
struct FilterCase {
  const char* name;
  // A maker and not a token, because a filter changes the token it works on and each row needs a
  // fresh one.
  std::function<std::unique_ptr<CToken>()> token;
  std::function<int(CToken&)> filter;
  int result;
  const char* texts;
};

// Both ends of a paradigm range are exclusive: 150 to 250 matches none of 150, 250 and 350. When
// the filter would leave nothing, the answer is 0 and the token stays as it was. With no match,
// dropping by paradigm answers 1, but dropping by mark answers 0. A mark filter that leaves one
// reading also strips its marks ("a#"); with two left they stay. The range filter lets readings
// outside the range pass: for 200 to 300, "a" (150) stays, "b" stays without its '*', and the
// empty "@" goes.
const FilterCase kFilters[] = {
    {"keep code none", ByParadigm, [](CToken& t) { return int(t.KeepHomonymsWithCode(500, 600)); }, 0, "a#b#c#"},
    {"keep code some", ByParadigm, [](CToken& t) { return int(t.KeepHomonymsWithCode(100, 200)); }, 1, "a#"},
    {"keep code all", ByParadigm, [](CToken& t) { return int(t.KeepHomonymsWithCode(100, 400)); }, 1, "a#b#c#"},
    {"keep code ends", ByParadigm, [](CToken& t) { return int(t.KeepHomonymsWithCode(150, 250)); }, 0, "a#b#c#"},
    {"drop code none", ByParadigm, [](CToken& t) { return t.DropHomonymsWithCode(500, 600); }, 1, "a#b#c#"},
    {"drop code some", ByParadigm, [](CToken& t) { return t.DropHomonymsWithCode(100, 200); }, 1, "b#c#"},
    {"drop code all", ByParadigm, [](CToken& t) { return t.DropHomonymsWithCode(100, 400); }, 0, "a#b#c#"},
    {"drop code ends", ByParadigm, [](CToken& t) { return t.DropHomonymsWithCode(150, 250); }, 1, "a#b#c#"},
    {"drop paradigm some", ByParadigm, [](CToken& t) { return t.DropHomonymsWithParadigm(250); }, 1, "a#c#"},
    {"drop paradigm none", ByParadigm, [](CToken& t) { return t.DropHomonymsWithParadigm(999); }, 1, "a#b#c#"},
    {"drop clean some", ByParadigm, [](CToken& t) { return t.DropHomonymsWithCodeClean(200, 400); }, 1, "a#"},
    {"keep mark none", ByMark, [](CToken& t) { return t.KeepHomonymsWithCodeChar("x"); }, 0, "\x06\ta#b#=\tc#"},
    {"keep mark one", ByMark, [](CToken& t) { return t.KeepHomonymsWithCodeChar("\x06"); }, 1, "a#"},
    {"keep mark two", ByMark, [](CToken& t) { return t.KeepHomonymsWithCodeChar("\x06="); }, 1, "\x06\ta#=\tc#"},
    {"keep range none", InRange, [](CToken& t) { return t.KeepHomonymsMarkedInRange("*", 150, 250); }, 0, "a#*\tb#@#"},
    {"keep range some", InRange, [](CToken& t) { return t.KeepHomonymsMarkedInRange("*", 100, 300); }, 1, "b#"},
    {"keep range outside", InRange, [](CToken& t) { return t.KeepHomonymsMarkedInRange("*", 200, 300); }, 1, "a#b#"},
    {"drop mark none", ByMark, [](CToken& t) { return t.DropHomonymsWithCodeChar("x"); }, 0, "\x06\ta#b#=\tc#"},
    {"drop mark some", ByMark, [](CToken& t) { return t.DropHomonymsWithCodeChar("\x06"); }, 1, "b#=\tc#"},
    {"drop mark two", ByMark, [](CToken& t) { return t.DropHomonymsWithCodeChar("\x06="); }, 1, "b#"},
    {"drop mark all",
     [] { return BuildToken({{{"\x06\ta"}}, {{"\x06\tb"}}}); },
     [](CToken& t) { return t.DropHomonymsWithCodeChar("\x06"); }, 0, "\x06\ta#\x06\tb#"},
    {"drop mark cleans the last",
     [] { return BuildToken({{{"\x06\ta"}}, {{"=\tc"}}}); },
     [](CToken& t) { return t.DropHomonymsWithCodeChar("\x06"); }, 1, "c#"},
    // The reflexive mark acts on a sole reading too: a single reading keeps it.
    {"drop mark keeps a reflexive reading",
     [] { return BuildToken({{{"|\tcono"}}}); },
     [](CToken& t) { return t.DropHomonymsWithCodeChar("\x10"); }, 0, "|\tcono#"},
    {"drop mark keeps the reflexive of the last",
     [] { return BuildToken({{{"\x10\tde largo"}}, {{"|\tcono"}}}); },
     [](CToken& t) { return t.DropHomonymsWithCodeChar("\x10"); }, 1, "|\tcono#"},
};

TEST(HomonymFilters, NeverLeaveATokenEmpty) {
  for (const FilterCase& c : kFilters) {
    auto token = c.token();
    EXPECT_EQ(c.filter(*token), c.result) << c.name;
    EXPECT_EQ(TokenTexts(*token), c.texts) << c.name;
    // Must hold for the rows that answer 0 as well: a refused filter keeps the readings.
    EXPECT_GE(token->Count(), 1) << c.name;
  }
}

TEST(HomonymFilters, KeepGroupNumbersAndSkipEmptyTexts) {
  // The first reading has a paradigm in range but no text, so it is not kept. The survivor is "b",
  // which still has its old number 2 and is not renumbered to 1.
  auto token = BuildToken({{{"", 150}}, {{"b", 150}}, {{"c", 350}}});
  EXPECT_TRUE(token->KeepHomonymsWithCode(100, 200));
  ASSERT_EQ(token->Count(), 1);
  EXPECT_EQ(token->GetAt(0)->groupNumber, 2);
  auto empty = BuildToken({});
  // With no readings at all the answer is 0, although dropping without a match answers 1 on a
  // filled token.
  EXPECT_EQ(empty->DropHomonymsWithCode(0, 1000), 0);
  EXPECT_EQ(empty->KeepHomonymsWithCodeChar("x"), 0);
}

TEST(HomonymFilters, KeepByMarkLeavesAReadingThatIsItsSourceText) {
  // The 'w' asked for is the first letter of the text itself; there is no TAB, so it does not
  // count as a mark.
  auto token = BuildToken({{{"word"}}}, "word");
  EXPECT_EQ(token->KeepHomonymsWithCodeChar("w"), 0);
  EXPECT_EQ(TokenTexts(*token), "word#");
}

TEST(HomonymFilters, FindAndTrim) {
  auto token = ByMark();
  // The answer is the reading's position counted from 1, which leaves 0 free for "none".
  // GetVariant and GetAt count from 0.
  EXPECT_EQ(token->FindHomonymWithCodeChar("="), 3);
  EXPECT_EQ(token->FindHomonymWithCodeChar("b"), 0);
  token->TrimSingleCode(token->GetVariant(0, 0));
  EXPECT_STREQ(token->GetVariant(0, 0)->text, "\x06\ta");  // several homonyms: kept
  auto single = BuildToken({{{"=\tcasa"}}});
  single->TrimSingleCode(single->GetVariant(0, 0));
  EXPECT_STREQ(single->GetVariant(0, 0)->text, "casa");
  // Of the two marks '=' goes and the reflexive '|' stays, and with it the TAB that ends the mark
  // part.
  auto two = BuildToken({{{"=|\tcasa"}}});
  two->TrimSingleCode(two->GetVariant(0, 0));
  EXPECT_STREQ(two->GetVariant(0, 0)->text, "|\tcasa");
  auto reflexive = BuildToken({{{"|\tcono"}}});
  reflexive->TrimSingleCode(reflexive->GetVariant(0, 0));
  EXPECT_STREQ(reflexive->GetVariant(0, 0)->text, "|\tcono");
}

TEST(HomonymFilters, EraseCodeChars) {
  // Erasing reaches every variant, not just the first. While '=' is left the TAB stays; once the
  // mark part is empty the TAB goes too, or it would become part of the text.
  auto token = BuildToken({{{"\x06=\tcasa"}, {"=\thogar"}}});
  token->EraseCodeChars("\x06");
  EXPECT_EQ(TokenTexts(*token), "=\tcasa&=\thogar#");
  token->EraseCodeChars("=");
  EXPECT_EQ(TokenTexts(*token), "casa&hogar#");
}

// ---- Translation editing ------------------------------------------------------------

TEST(EmptyTranslation, AddingReplacesTheReadings) {
  // "@" stands for an empty translation, so the new text takes its place instead of joining it
  // with '&'. The number -3 records such a replacement.
  auto token = BuildToken({{{"@", 32000}}});
  token->dictNumber = 5;
  token->AddTranslation(101, 2, "casa", false);
  EXPECT_EQ(TokenTexts(*token), "casa#");
  EXPECT_EQ(token->dictNumber, -3);
  EXPECT_EQ(token->GetVariant(0, 0)->paradigm, 101);

  // What stands before the '@' is kept and put in front of the new text: "x@" and "casa" give
  // "xcasa".
  auto prefixed = BuildToken({{{"x@", 32000}}});
  prefixed->AddTranslation(101, 2, "casa", true);
  EXPECT_EQ(TokenTexts(*prefixed), "xcasa#");
  EXPECT_EQ(prefixed->dictNumber, -3);

  auto inserted = BuildToken({{{"@", 32000}}});
  EXPECT_EQ(inserted->InsertTranslation(0, 101, 1, "casa", false), 1);
  EXPECT_EQ(inserted->dictNumber, -3);
  auto at = BuildToken({{{"@", 32000}}});
  // Position 3 is beyond the single variant, but the empty reading is replaced whatever the
  // position.
  EXPECT_EQ(at->InsertTranslationAt(0, 3, 101, 1, "casa"), 1);
  EXPECT_EQ(TokenTexts(*at), "casa#");

  // The reverse case: adding the empty translation to a real one leaves the text alone, yet the
  // number still changes, here to -2.
  auto plain = BuildToken({{{"casa", 101}}});
  plain->AddTranslation(32000, 0, "@", true);
  EXPECT_EQ(TokenTexts(*plain), "casa#");
  EXPECT_EQ(plain->dictNumber, -2);
}

TEST(AddTranslation, MarksStayAtTheFirstVariant) {
  // The first variant keeps one mark part: the added marks join its own
  // (a second TAB would leave the marks in the text).
  auto appended = BuildToken({{{"\x06\tcasa"}}, {{"edificio"}}});
  // The last argument picks the side: true adds behind, false in front. Behind, the new '=' goes
  // before the 0x06 that "casa" has, while "edificio" has no mark part and takes the word without
  // the mark.
  appended->AddTranslation(101, 1, "=\tnuevo", true);
  EXPECT_EQ(TokenTexts(*appended), "=\x06\tcasa&nuevo#edificio&nuevo#");
  appended->AddTranslation(101, 1, "\x06=\tviejo", true);  // marks it has already
  EXPECT_EQ(TokenTexts(*appended), "=\x06\tcasa&nuevo&viejo#edificio&nuevo&viejo#");
  auto front = BuildToken({{{"\x06\tcasa"}}, {{"edificio"}}});
  // In front, the new word becomes the first variant, so the old mark has to move from "casa" to
  // "nuevo".
  front->AddTranslation(101, 1, "nuevo", false);
  EXPECT_EQ(TokenTexts(*front), "\x06\tnuevo&casa#nuevo&edificio#");
  // Here the old marks come first and the new one after them, the other way round from adding
  // behind. "edificio" has none of its own and gets '=' with the new word.
  front->AddTranslation(101, 1, "=\tla", false);
  EXPECT_EQ(TokenTexts(*front), "\x06=\tla&nuevo&casa#=\tla&nuevo&edificio#");
}

TEST(InsertTranslation, CombinesMarksAndDropsTheEmptySecond) {
  auto token = BuildToken({{{"\x06\tcasa"}}, {{"@", 32000}, {"x"}}});
  // The reading is counted from 0 and the new word becomes its first variant, taking over the
  // marks: new '=' first, then the old 0x06.
  EXPECT_EQ(token->InsertTranslation(0, 101, 1, "=\tnuevo", false), 1);
  EXPECT_EQ(TokenTexts(*token), "=\x06\tnuevo&casa#@&x#");
  // Just the '@' variant is replaced; the "x" behind it stays.
  EXPECT_EQ(token->InsertTranslation(1, 101, 1, "otro", false), 1);
  EXPECT_EQ(TokenTexts(*token), "=\x06\tnuevo&casa#otro&x#");
  // An index equal to the count (2) makes a new reading at the end. With three readings, index 5
  // further down is refused with 0.
  EXPECT_EQ(token->InsertTranslation(2, 101, 1, "!\tmas", true), 1);
  EXPECT_EQ(TokenTexts(*token), "=\x06\tnuevo&casa#otro&x#!\tmas#");
  EXPECT_EQ(token->InsertTranslation(5, 101, 1, "no", true), 0);
}

TEST(InsertTranslation, LongMarkPartsAreBounded) {
  auto token = BuildToken({{{"!%+~$\tcasa"}}});
  // Five old marks and six new ones would make eleven. The new part survives whole and the old one
  // is given up, so "casa" stands there bare.
  EXPECT_EQ(token->InsertTranslation(0, 101, 1, "\x03\x05\x06=|0\tnuevo", false), 1);
  std::string first = token->GetVariant(0, 0)->text;
  EXPECT_EQ(first, "\x03\x05\x06=|0\tnuevo");
  EXPECT_STREQ(token->GetVariant(0, 1)->text, "casa");
}

TEST(InsertTranslationAt, PutsTheMarksBeforeTheFirstVariant) {
  auto token = BuildToken({{{"casa"}, {"hogar"}}});
  // Position 1 puts the word behind "casa", but its mark goes to the front of the reading, since
  // marks belong to the first variant.
  EXPECT_EQ(token->InsertTranslationAt(0, 1, 101, 1, "=\tnuevo"), 1);
  EXPECT_EQ(TokenTexts(*token), "=\tcasa&nuevo&hogar#");
  // A position past the last variant appends instead of failing.
  EXPECT_EQ(token->InsertTranslationAt(0, 9, 101, 1, "fin"), 1);
  EXPECT_EQ(TokenTexts(*token), "=\tcasa&nuevo&hogar&fin#");
}

TEST(PrefixTranslation, BehindTheMarks) {
  // The second reading has no variants, so the prefix becomes its text, as a fixed text with
  // paradigm 32000. Index 2 equals the count and creates a third reading in the same way; index 4
  // is then past the count of 3 and refused.
  auto token = BuildToken({{{"\x06\tcasa"}}, {}});
  EXPECT_EQ(token->PrefixTranslation(0, "la "), 1);
  EXPECT_EQ(token->PrefixTranslation(1, "re-"), 1);
  EXPECT_EQ(token->PrefixTranslation(2, "el "), 1);
  EXPECT_EQ(TokenTexts(*token), "\x06\tla casa#re-#el #");
  EXPECT_EQ(token->GetVariant(1, 0)->paradigm, 32000);
  EXPECT_EQ(token->PrefixTranslation(4, "x"), 0);

  auto empty = BuildToken({});
  empty->PrefixAllTranslations("un ");
  EXPECT_EQ(TokenTexts(*empty), "un #");
  auto two = BuildToken({{{"a"}}, {{"b"}}});
  two->PrefixAllTranslations("el ");
  EXPECT_EQ(TokenTexts(*two), "el a#el b#");
  // 126 letters and a prefix of 3 make 129; the result is cut to 127 characters.
  std::string longText(126, 'x');
  auto cut = BuildToken({{{longText}}});
  cut->PrefixTranslation(0, "abc");
  EXPECT_EQ(std::strlen(cut->GetVariant(0, 0)->text), 127u);
}

TEST(SetTranslation, OneReadingWithRuleNumber) {
  // Three readings go in, so the test shows that the old ones are discarded, along with their
  // group numbers: the new reading has number 0.
  auto token = ByParadigm();
  token->SetTranslation(32000, 0, "fijo");
  EXPECT_EQ(TokenTexts(*token), "fijo#");
  EXPECT_EQ(token->dictNumber, -3);
  EXPECT_EQ(token->GetAt(0)->groupNumber, 0);
}

}  // namespace
}  // namespace en_es
