// The compound combination rules over part pairs of the built dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/compound_rules.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/tests/entry_fixture.h"

namespace en_es {
namespace {

using CompoundRulesTest = EntryTest;
using SlotList = std::vector<std::pair<int, int>>;

constexpr int16_t kInvariable = 625;
constexpr int16_t kHacer = 909;

// The result has two groups, the noun reading and then the adjective reading with "de". The number
// decides the form in the second group: "one" and "1" keep "año" singular, "5" gives "años". That
// plural is already written into the text because the items of this group have an invariable
// paradigm and would not inflect later.
TEST_F(CompoundRulesTest, NumberBeforeNounKeepsTheNounOfOneAndPluralisesOthers) {
  const struct {
    const char* number;
    const char* translation;
  } cases[] = {
      {"one", "un&a\xA4o#de un&a\xA4o#"},
      {"1", "1&a\xA4o#de 1&a\xA4o#"},
      {"5", "5&a\xA4o#de 5&a\xA4os#"},  // the noun reading's noun still inflects
  };
  for (const auto& c : cases) {
    DictEntryRecord number;
    // Digits are made into an entry directly; the spelled number comes from the dictionary. Both
    // kinds must lead to the same compound code.
    if (std::strcmp(c.number, "one") == 0) number = Word("one");
    else MakeLiteralEntry(engine_, c.number, &number);
    DictEntryRecord year = Word("year");
    // The headword is set beforehand because BuildNumberCompound gets no compound text. It has to
    // survive while the rest of the record is replaced.
    DictEntryRecord out = Record("00", "#", {}, "five-year");
    BuildNumberCompound(engine_, &number, &year, &out);
    EXPECT_STREQ(out.translation, c.translation) << c.number;
    EXPECT_EQ(Key(out), "08") << c.number;  // the noun reading merged with the adjective one
    EXPECT_STREQ(out.headword, "five-year") << c.number;
    char code[kCodeSize];
    std::memcpy(code, out.code, kCodeSize);
    EXPECT_EQ(std::string(code + 3, 6), "ec000o") << c.number;  // the noun block of "n00ec000o"
    // Paradigms are counted through the items of all groups: 0 and 1 belong to the noun reading, 2
    // and 3 to the adjective reading.
    EXPECT_EQ(out.paradigms[1], kNounS) << c.number;
    // The adjective reading's items are the invariable prepositional number.
    EXPECT_EQ(out.paradigms[2], kInvariable) << c.number;
    EXPECT_EQ(out.paradigms[3], kInvariable) << c.number;
  }
}

// Before an adjective such as "long" the number takes "de " into its own item. With 5 the
// adjective is written in the plural, "largos"; with "one" the number itself is put in form 4,
// "unas", and the adjective stays "largo".
TEST_F(CompoundRulesTest, NumberBeforeLinkingAdjectiveTakesItsPreposition) {
  DictEntryRecord five;
  MakeLiteralEntry(engine_, "5", &five);
  DictEntryRecord longWord = Word("long");
  DictEntryRecord out;
  BuildNumberCompound(engine_, &five, &longWord, &out);
  EXPECT_STREQ(out.translation, "de 5&largos#");
  DictEntryRecord one = Word("one");
  // The builder takes its parts through non-const pointers, so the entry is fetched again and not
  // reused after the first call.
  longWord = Word("long");
  BuildNumberCompound(engine_, &one, &longWord, &out);
  EXPECT_STREQ(out.translation, "de unas&largo#");  // the number in form 4
}

// The order is turned round: participle, fixed "por", then the noun as agent, so "man-made" reads
// as made by man. BuildParticipleCompound also writes a token at currentWord, which is why this
// test needs a word list and an index before the call.
TEST_F(CompoundRulesTest, NounBeforeParticipleIsThePassiveWithPor) {
  auto list = std::make_unique<CWordList>(engine_->words, nullptr);
  engine_->wordList = list.get();
  engine_->currentWord = 1;
  const DictEntryRecord man = Word("man");
  const DictEntryRecord made = Word("made");
  DictEntryRecord out;
  BuildParticipleCompound(engine_, &man, &made, &out);
  EXPECT_STREQ(out.translation, "h&por&hombre#");
  EXPECT_EQ(Slots(out), (SlotList{{kHacer, 61}, {kFixed, 0}, {kNounS, 1}}));
  EXPECT_EQ(std::string(out.code, 4), "e00r");
  EXPECT_EQ(out.code[27], '-');
  ASSERT_EQ(list->Count(), 1);  // the result token stands at the current index
  // The engine holds a plain pointer to a list that the unique_ptr frees at the end of this scope,
  // so the pointer is cleared first.
  engine_->wordList = nullptr;
}

// BuildCompoundEntry chooses the glue itself from the adverb's slot: "quickly" in form 5 of kAdjOA
// is linked with a hyphen, while "well" with its fixed slot is not. Unlike a noun, the adverb
// stays in front of the participle.
TEST_F(CompoundRulesTest, AdverbBeforeParticipleComesFirst) {
  const DictEntryRecord quickly = Record("d0", "r\xA0pid#", {{kAdjOA, 5}}, "quickly");
  const DictEntryRecord known = Word("known");
  DictEntryRecord out;
  BuildCompoundEntry(engine_, &quickly, &known, "quickly-known", &out);
  EXPECT_STREQ(out.translation, "r\xA0pid&-conoc#");
  EXPECT_EQ(Slots(out), (SlotList{{kAdjOA, 5}, {kComer, 61}}));
  EXPECT_EQ(std::string(out.code, 4), "e00r");
  EXPECT_EQ(out.code[27], '-');
  const DictEntryRecord well = Word("well");  // fixed text: no hyphen
  BuildCompoundEntry(engine_, &well, &known, "well-known", &out);
  EXPECT_STREQ(out.translation, "bien&conoc#");
  // The participle's marks stay at the head of the reading.
  const DictEntryRecord marked = Record("e0", "!N\tconoc#", {{kComer, 61}}, "known");
  // The marks run up to the tab and apply to the whole reading. The adverb is therefore inserted
  // after the tab; placed before it, "bien" would separate the marks from the start of the group.
  BuildCompoundEntry(engine_, &well, &marked, "well-known", &out);
  EXPECT_STREQ(out.translation, "!N\tbien&conoc#");
}

// "seeking" has a noun and a verb reading, and each becomes a group of its own followed by "de
// casa". Preposition and noun form one item with a fixed slot, so each group has two slots: the
// head that still inflects and the finished phrase.
TEST_F(CompoundRulesTest, NounBeforeGerundTakesThePrepositionOfTheVerb) {
  const DictEntryRecord house = Word("house");
  const DictEntryRecord seeking = Word("seeking");
  DictEntryRecord out;
  BuildNounGerundCompound(engine_, &house, &seeking, "house-seeking", &out);
  EXPECT_EQ(std::string(out.code, 3), "08G");
  EXPECT_STREQ(out.translation, "b\xA3squeda&de casa#busc&de casa#");
  // The noun after the preposition is realised in the singular.
  EXPECT_EQ(Slots(out), (SlotList{{kNounFemS, 1}, {kFixed, 0}, {kHablar, 62}, {kFixed, 0}}));
  // The flags are kept on the engine and outlive the call, so a value left behind would still be
  // there for the next compound.
  EXPECT_EQ(engine_->compoundFlags, 0);
}

TEST_F(CompoundRulesTest, GerundAndParticipleAdjectiveCompounds) {
  const DictEntryRecord house = Word("house");
  const DictEntryRecord seeking = Word("seeking");
  const DictEntryRecord well = Word("well");
  DictEntryRecord out;
  // In contrast to BuildNounGerundCompound, the verb reading alone is used, the link is "por", and
  // the noun stays an item of its own with its paradigm, giving three slots.
  BuildGerundCompound(engine_, &house, &seeking, "house-seeking", &out);
  EXPECT_STREQ(out.translation, "busc&por&casa#");
  EXPECT_EQ(Slots(out), (SlotList{{kHablar, 62}, {kFixed, 0}, {kNounFemS, 1}}));
  EXPECT_EQ(std::string(out.code, 15), "080ec000o00000a");

  // Here even the fixed "bien" is linked with a hyphen, which BuildCompoundEntry leaves out before
  // a participle.
  BuildAdverbGerundCompound(engine_, &well, &seeking, "well-seeking", &out);
  EXPECT_STREQ(out.translation, "bien&-busc#");
  EXPECT_EQ(std::string(out.code, 10), "a0G00000a ");

  const DictEntryRecord red = Word("red");
  BuildAdjectiveGerundCompound(engine_, &red, &seeking, "red-seeking", &out);
  EXPECT_EQ(std::string(out.code, 3), "08G");
  EXPECT_STREQ(out.translation, "b\xA3squeda&roj#rojo&busc#");  // the noun reading, then the adjective one

  DictEntryRecord five;
  MakeLiteralEntry(engine_, "5", &five);
  DictEntryRecord made = Word("made");
  // Number, blank and hyphen are put in front of the participle stem within one item, so the
  // single slot is that of the participle.
  BuildParticipleAdjective(engine_, &five, &made, "5-made", &out);
  EXPECT_STREQ(out.translation, "5 -h#");  // the hyphen joins when the items are realised
  EXPECT_EQ(Slots(out), (SlotList{{kHacer, 61}}));
  EXPECT_EQ(std::string(out.code, 9), "a0000000a");
}

// The second adjective decides. With "long" second, it moves to the front with "de" and "red"
// follows in form 4, "rojas". With "red" second there is no link, and both stems keep the English
// order in form 1.
TEST_F(CompoundRulesTest, AdjectivePairs) {
  const DictEntryRecord red = Word("red");
  const DictEntryRecord longWord = Word("long");
  DictEntryRecord out;
  BuildAdjectivePairCompound(engine_, &red, &longWord, 0, "red-long", &out);
  EXPECT_STREQ(out.translation, "de larg&rojas#");  // linking adjective first, the other in form 4
  BuildAdjectivePairCompound(engine_, &longWord, &red, 0, "long-red", &out);
  EXPECT_STREQ(out.translation, "larg&roj#");
  EXPECT_EQ(Slots(out), (SlotList{{kAdjOA, 1}, {kAdjOA, 1}}));
}

// The second noun is the head and comes first in Spanish; the first follows with "de". For two
// nouns with the letter 'a' a hyphen takes the place of "de", and a firstKind of 256 drops that
// hyphen as well.
TEST_F(CompoundRulesTest, NounPairs) {
  const struct {
    const char* first;
    const char* second;
    int16_t firstKind;
    const char* translation;
  } cases[] = {
      {"dog", "house", 0, "casa&de perro#"},
      {"sofa", "bed", 0, "cama&-sof\xA0#"},    // both 'a': hyphen glue
      {"sofa", "bed", 256, "cama&sof\xA0#"},   // found with its hyphen: no link
      {"dog", "may", 0, "mayo&de perro#"},     // "may" as a noun is the month
  };
  for (const auto& c : cases) {
    const DictEntryRecord p = Word(c.first);
    const DictEntryRecord q = Word(c.second);
    DictEntryRecord out;
    BuildNounNounCompound(engine_, &p, &q, c.firstKind, 0, "x", &out);
    EXPECT_STREQ(out.translation, c.translation) << c.first << "-" << c.second;
  }
  const DictEntryRecord dog = Word("dog");
  const DictEntryRecord may = Word("may");
  DictEntryRecord out;
  BuildNounNounCompound(engine_, &dog, &may, 0, 0, "x", &out);
  // Slot 0 belongs to "mayo", because the second noun is written first.
  EXPECT_EQ(out.paradigms[0], 301);
}

// If a group carries the mark F, the groups without it are dropped: "libro" stays and "perro"
// goes. The mark and its tab do not reach the compound text. Without any mark, both groups of
// "dog" meet the one group of "house" and give two.
TEST_F(CompoundRulesTest, CompoundReadingsMarkedFAreKept) {
  const DictEntryRecord book = Record("n0", "F\tlibro#perro#", {{kNounS, 1}, {kNounS, 1}}, "book");
  const DictEntryRecord house = Word("house");
  DictEntryRecord out;
  BuildNounNounCompound(engine_, &book, &house, 0, 0, "x", &out);
  EXPECT_STREQ(out.translation, "casa&de libro#");
  const DictEntryRecord dog = Record("n0", "perro#gato#", {{kNounS, 1}, {kNounS, 1}}, "dog");
  BuildNounNounCompound(engine_, &dog, &house, 0, 0, "x", &out);
  EXPECT_STREQ(out.translation, "casa&de perro#casa&de gato#");  // none marked: all stay
}

// "mere" stays before its noun, and position 1340 of the code records this with 'N'. "red" goes
// after the noun, the usual Spanish order.
TEST_F(CompoundRulesTest, AdjectiveAndNoun) {
  const DictEntryRecord mere = Word("mere");
  const DictEntryRecord house = Word("house");
  DictEntryRecord out;
  BuildAdjectiveNounCompound(engine_, &mere, &house, 0, "x", &out);
  EXPECT_STREQ(out.translation, "mer&casa#");
  EXPECT_EQ(out.code[1340], 'N');
  const DictEntryRecord red = Word("red");
  const DictEntryRecord car = Word("car");
  BuildAdjectiveNounCompound(engine_, &red, &car, 0, "x", &out);
  EXPECT_STREQ(out.translation, "coche&roj#");
  // The record still held the 'N' of "mere house" before this call, so the check also shows that
  // the code is written anew.
  EXPECT_NE(out.code[1340], 'N');
  BuildNounAdjectiveCompound(engine_, &car, &red, 0, "x", &out);
  EXPECT_STREQ(out.translation, "roj&de coche#");  // adjective letter 1 '0': "de"
}

// Preposition and noun become one finished text with an adjective code. The return value tells
// whether the rule applied: an adjective such as "quick" after the preposition gives false, and
// the caller must not count on out in that case.
TEST_F(CompoundRulesTest, PrepositionBeforeNoun) {
  DictEntryRecord to = Word("to");
  DictEntryRecord house = Word("house");
  DictEntryRecord out;
  EXPECT_TRUE(BuildPrepositionalAdjective(engine_, &to, &house, &out));
  EXPECT_STREQ(out.translation, "a casa#");
  EXPECT_EQ(std::string(out.code, 9), "a0000000a");
  to = Word("to");
  DictEntryRecord quick = Word("quick");
  EXPECT_FALSE(BuildPrepositionalAdjective(engine_, &to, &quick, &out));

  to = Word("to");
  DictEntryRecord dog = Word("dog");
  house = Word("house");
  // The middle entry adds no text of its own: with "dog" between "to" and "house" the result is
  // still "a casa".
  EXPECT_TRUE(BuildPrepositionLink(engine_, &to, &dog, &house, &out));
  EXPECT_STREQ(out.translation, "a casa#");
}

}  // namespace
}  // namespace en_es
