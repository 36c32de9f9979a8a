// The time and place choice table and its two operations.
#include "engine/english_spanish/clause/preposition_choice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <map>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {
namespace {

// Checks the table that picks a Spanish preposition from a key letter, a context letter and
// condition bits, then the two operations that apply such a choice to a sentence. The table tests
// call the look-up directly and need no engine. The operation tests build a small sentence, run
// one operation and read back translations, code letters and groups. ChooseElementTimePreposition
// takes a preposition element and a noun element, while ChooseTimePlacePreposition starts from a
// word position, which it may change, and can also reorder words and groups.
constexpr unsigned char kNoRowLetter = 'q';  // no row names it

// Keeps two outcomes apart: nullptr means that no row matched, while "" is a matched row with an
// empty text. 'f', 'W' with 0x800 gives "", but '3' with 'C' gives nullptr.
const char* Choose(unsigned char key, unsigned char context, uint32_t bits) {
  const PrepositionChoice* row = nullptr;
  return FindPrepositionChoice(nullptr, key, context, bits, &row) ? row->text : nullptr;
}

TEST(PrepositionChoiceTable, EveryRowIsFoundWithItsOwnKey) {
  // Rows shadowed by an earlier row of the same key under their own key
  // (row -> the row found); none does.
  const std::map<int, int> shadowed = {};
  int rows = 0;
  for (int r = 0; g_prepositionChoices[r].key != 0; ++r) {
    ++rows;
    const PrepositionChoice& row = g_prepositionChoices[r];
    // A row open to any context is looked up with a letter that no row names, so a row bound to a
    // particular context cannot answer for it.
    const unsigned char context = row.context == kAnyContext ? kNoRowLetter : row.context;
    const PrepositionChoice* found = nullptr;
    // Stops the test on a miss, since the row number below is computed from the found pointer.
    ASSERT_TRUE(FindPrepositionChoice(nullptr, row.key, context, row.bits, &found)) << r + 1;
    const auto it = shadowed.find(r + 1);
    // Row numbers count from 1. With the map empty, each row must be the one found for its own
    // key, context and bits; a new row placed behind a broader one of the same key fails here.
    EXPECT_EQ(found - g_prepositionChoices + 1, it == shadowed.end() ? r + 1 : it->second) << "row " << r + 1;
  }
  // Rows fill indexes 0 to 84 and the closing row with key 0 is at 85, so both numbers change when
  // a row is added.
  EXPECT_EQ(rows, 85);
  EXPECT_EQ(g_prepositionChoices[85].key, 0);
}

TEST(PrepositionChoiceTable, ChoicesOfTheRules) {
  // Bit 0x2 gives "durante" for 't' in these contexts, the unnamed one included; without the bit,
  // 'C' gives "a".
  for (unsigned char c : std::initializer_list<unsigned char>{'C', 'W', 0xA1, kNoRowLetter})
    EXPECT_STREQ(Choose('t', c, 0x2), "durante");
  EXPECT_STREQ(Choose('t', 'C', 0), "a");  // row 25 without 0x2
  EXPECT_STREQ(Choose('f', 'W', 0x200), "por");
  EXPECT_STREQ(Choose('f', 'W', 0x800), "");
  EXPECT_STREQ(Choose('f', 'E', 0x820), "");
  EXPECT_STREQ(Choose('f', '1', 0x20), "");  // on Monday: el lunes
  // With no bits and an unnamed context the key alone decides, which shows the fallback text of
  // each key.
  for (unsigned char k : std::initializer_list<unsigned char>{'f', 'z'}) EXPECT_STREQ(Choose(k, kNoRowLetter, 0), "en");
  for (unsigned char k : std::initializer_list<unsigned char>{'l', 't', 'w', 'o'})
    EXPECT_STREQ(Choose(k, kNoRowLetter, 0), "durante");
  EXPECT_STREQ(Choose('w', kNoRowLetter, 0x44), "a lo largo de");
  EXPECT_STREQ(Choose('m', 'C', 0x80), "de");
  EXPECT_STREQ(Choose('m', 'C', 0), "a partir de");
  EXPECT_STREQ(Choose(0x02, 'H', 0), "desde");
  // Accented letters are single bytes, here 0x82. A hex escape takes in all hex digits that
  // follow, so it ends here only because 's' is not one.
  EXPECT_STREQ(Choose(0x02, 'C', 0), "despu\x82s de");
  EXPECT_EQ(Choose('3', 'C', 0), nullptr);  // no '0' row
  EXPECT_EQ(Choose('x', '0', 0), nullptr);
}

TEST(PrepositionChoiceTable, EnglishVowels) {
  // The argument is unsigned because accented bytes lie above 0x7F. 'Y' counts as a vowel too.
  for (unsigned char c : std::initializer_list<unsigned char>{'a', 'e', 'Y', 'U', 0xE9, 0x82, 0xB5})
    EXPECT_TRUE(IsEnglishVowel(nullptr, c)) << int(c);
  for (unsigned char c : std::initializer_list<unsigned char>{'b', 'z', 0xA4, 0, ' '})
    EXPECT_FALSE(IsEnglishVowel(nullptr, c)) << int(c);
}

// Owns an engine with one built sentence in which each word is its own element, so element and
// word numbers agree, and in which no groups exist. Tests that need longer elements or groups
// overwrite those fields afterwards.
class Words {
 public:
  explicit Words(std::initializer_list<std::string> words) : engine_(MakeTestEngine()) {
    SentenceBuilder builder(engine_.get());
    for (const std::string& w : words) builder.Word(w);
    const int16_t n = builder.Build();
    SetOneWordElements(engine_.get(), n);
    engine_->groups.groupCount = 0;
  }
  CEngine* e() { return engine_.get(); }
  // Position p counts from 1, the code array from 0.
  char at(int16_t i, int p) { return engine_->words[i].code[p - 1]; }
  std::string text(int16_t i) { return engine_->words[i].translation; }

 private:
  EnginePtr engine_;
};

// 'y' is a time letter of set A; the noun subclass 't' marks a time noun.
constexpr const char* kWeek = "n0 7=t 1210=y | semana/451/1";

TEST(ElementTimePreposition, WithinBeforeTimeNounAndHGivesDespuesDe) {
  Words w({"p0 5=0xE4 | en", kWeek, "p0 5=h | antes de"});
  // Makes sure the noun really reads as a time noun before the choice is tested.
  ASSERT_EQ(GetNounSubclassAt(w.e(), 2), 't');
  EXPECT_NE(ChooseElementTimePreposition(w.e(), 1, 2), 0);
  // '#' closes a translation, so "#" alone is an empty text: "en" is dropped and word 3 carries
  // the whole preposition.
  EXPECT_EQ(w.text(1), "#");
  EXPECT_EQ(w.text(3), "despu\x82s de#");
  EXPECT_EQ(w.at(3, 5), '0');
  EXPECT_EQ(w.at(2, 1341), 'X');
  EXPECT_EQ(w.at(1, 4), '0');
}

TEST(ElementTimePreposition, TableTextOnThePreposition) {
  Words w({"p0 5=t | para", "t00e | el", kWeek});
  // Element 2 is the article and the noun.
  w.e()->clause.elementCount = 2;
  w.e()->clause.elementStart[2] = 2;
  w.e()->clause.elementHead[2] = 3;
  EXPECT_TRUE(HasDeterminerBeforeNoun(w.e(), 2));
  EXPECT_TRUE(IsTimeNounElement(w.e(), 2));
  EXPECT_NE(ChooseElementTimePreposition(w.e(), 1, 2), 0);
  EXPECT_EQ(w.text(1), "durante#");  // bit 0x2: row 24
  // Without a row for the letter: nothing is set.
  Words x({"p0 5=3 | en", kWeek});
  EXPECT_EQ(ChooseElementTimePreposition(x.e(), 1, 2), 0);
  EXPECT_EQ(x.text(1), "en#");
}

TEST(ElementTimePreposition, NounTestsWalkTheWordsBeforeTheNoun) {
  Words w({"p0 5=t", "a0 7=q", "a0 7=t", "n0", "s0"});
  ClauseWorkspace& c = w.e()->clause;
  // Element 2 spans words 2 to 4 with the noun as head. The "s0" behind it belongs to element 3,
  // and the determiner test stays false.
  c.elementCount = 3;
  c.elementHead[1] = 1;
  c.elementStart[2] = 2;
  c.elementHead[2] = 4;
  c.elementStart[3] = c.elementHead[3] = 5;
  EXPECT_TRUE(HasAdjectiveQBeforeNoun(w.e(), 2));
  EXPECT_TRUE(HasAdjectiveTOrQuantifierBeforeNoun(w.e(), 2));
  EXPECT_FALSE(HasDeterminerBeforeNoun(w.e(), 2));
  // Element 9 lies beyond the count of 3 and simply gives false.
  EXPECT_FALSE(HasAdjectiveQBeforeNoun(w.e(), 9));
}

TEST(TimePlacePreposition, PrimeraHoraAndUltimaHora) {
  // Both runs translate word 2 as "primero", so the '8' at position 11 alone leads to the other
  // phrase.
  for (const char* mark : {"", " 11=8"}) {
    SCOPED_TRACE(mark);
    Words w({"p0 5=z | a", std::string("a0") + mark + " | primero/601/1", "n0 7=t 1210=W | hora/451/1"});
    int16_t p = 2;
    EXPECT_EQ(ChooseTimePlacePreposition(w.e(), &p), 1);
    EXPECT_EQ(p, 2);
    EXPECT_EQ(w.text(2), mark[0] == '\0' ? "primera hora#" : "\xA3ltima hora#");
    // Word 2 now stands for the whole phrase and inflects like the noun: paradigm 451 comes from
    // "hora" and replaces 601.
    EXPECT_EQ(w.e()->words[2].paradigms[0], 451);
    EXPECT_EQ(w.e()->words[2].forms[0], 1);
    EXPECT_EQ(CodeSpan(w.e(), 2, 1, 10), "ng0ec0tgg0");
    EXPECT_EQ(w.at(2, 1210), 'e');
  }
}

TEST(TimePlacePreposition, AppendsTheTableTextOrEn) {
  Words w({"v0", "a0 | todo", "t0 | la", "n0 7=t 1210=W | noche/451/1"});
  int16_t p = 2;
  EXPECT_EQ(ChooseTimePlacePreposition(w.e(), &p), 1);
  EXPECT_NE(w.text(2).find("por"), std::string::npos) << w.text(2);
  EXPECT_EQ(CodeSpan(w.e(), 2, 1, 10), "p000000000");
  EXPECT_EQ(w.at(2, 1308), '7');
  Words x({"v0", "a0 | este", "n0 7=t 1210=C | mes/301/1"});
  // The position is passed by pointer and may be changed, so it is set again before each call.
  p = 2;
  EXPECT_EQ(ChooseTimePlacePreposition(x.e(), &p), 1);
  EXPECT_NE(x.text(2).find("en"), std::string::npos) << x.text(2);
  // Not a time noun: nothing.
  Words y({"v0", "a0 | este", "p0 5=f | en", "n0 | libro/301/1"});
  p = 2;
  EXPECT_EQ(ChooseTimePlacePreposition(y.e(), &p), 0);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(y.text(2), "este#");
}

TEST(TimePlacePreposition, MovesTheGroupedPrepositionAndPushesTheWord) {
  Words w({"p0 5=f | en", "a0 | pr\xA2ximo", kWeek});
  GroupAnalysis& g = w.e()->groups;
  // This group entry is what lets the preposition move: the same words without it, in
  // UngroupedPrepositionIsNotMoved, keep "en#" in place.
  g.groupCount = 1;
  g.groupStart[1] = g.groupHead[1] = 1;
  int16_t p = 2;
  EXPECT_EQ(ChooseTimePlacePreposition(w.e(), &p), 1);
  // The preposition went behind the word and came back before it as an
  // adverb without text; the word's group was pushed in place of its own.
  EXPECT_EQ(p, 2);
  EXPECT_EQ(g.groupCount, 1);
  EXPECT_EQ(g.groupHead[1], 1);
  EXPECT_EQ(CodeSpan(w.e(), 1, 1, 8), "d0000000");
  EXPECT_EQ(w.text(1), "#");
  EXPECT_EQ(CodeSpan(w.e(), 2, 1, 4), "p000");
  EXPECT_EQ(w.text(2), "pr\xA2ximo#");
}

TEST(TimePlacePreposition, MovesThePrepositionAndDeterminerGroups) {
  Words w({"p0 5=f | en", "t0 | la", "a0 | pr\xA2xima", kWeek});
  GroupAnalysis& g = w.e()->groups;
  g.groupCount = 2;
  g.groupStart[1] = g.groupHead[1] = 1;
  g.groupStart[2] = g.groupHead[2] = 2;
  int16_t p = 3;
  EXPECT_EQ(ChooseTimePlacePreposition(w.e(), &p), 1);
  // The adjective moves from word 3 to word 2, ahead of "la", and the position follows it. A
  // caller has to go on with the returned value, not with its old index.
  EXPECT_EQ(p, 2);
  EXPECT_EQ(g.groupCount, 1);  // both groups off, the word's group on
  EXPECT_EQ(g.groupHead[1], 1);
  EXPECT_EQ(CodeSpan(w.e(), 1, 1, 8), "d0000000");
  EXPECT_EQ(w.text(1), "#");
  EXPECT_EQ(w.text(2), "pr\xA2xima#");
  EXPECT_EQ(w.text(3), "la#");
}

TEST(TimePlacePreposition, UngroupedPrepositionIsNotMoved) {
  Words w({"p0 5=f | en", "a0 | pr\xA2ximo", kWeek});
  int16_t p = 2;
  EXPECT_EQ(ChooseTimePlacePreposition(w.e(), &p), 1);
  EXPECT_EQ(p, 2);
  EXPECT_EQ(w.e()->groups.groupCount, 0);
  EXPECT_EQ(w.text(1), "en#");
  EXPECT_EQ(w.at(1, 1), 'p');
  EXPECT_EQ(w.at(2, 1210), 'e');  // the word after a preposition becomes the time noun
}

}  // namespace
}  // namespace en_es
