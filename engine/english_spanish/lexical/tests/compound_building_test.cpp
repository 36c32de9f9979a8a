// Compound translation building: two part entries joined group by group,
// code pairs, participle codes and the realised text of a compound.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/tests/entry_fixture.h"

namespace en_es {
namespace {

using CompoundBuildingTest = EntryTest;
using SlotList = std::vector<std::pair<int, int>>;

// Each group of the first part is taken in turn and joined with each group of the second, so 2 x 2
// groups give 4. An '&' separates the items of a group and a '#' ends it. The slots (paradigm,
// form) run through the items in text order across the groups, so 4 groups of 2 items need 8
// slots.
TEST_F(CompoundBuildingTest, EveryGroupOfTheFirstPartMeetsEveryGroupOfTheSecond) {
  DictEntryRecord first = Record("a0", "roj#verd#", {{kAdjOA, 1}, {kAdjOA, 2}});
  DictEntryRecord second = Record("n0", "casa#perro#", {{kNounFemS, 1}, {kNounS, 2}});
  DictEntryRecord out;
  CombineCompoundParts(engine_, &first, &second, "red-house", &out, 0);
  EXPECT_STREQ(out.translation, "roj&casa#roj&perro#verd&casa#verd&perro#");
  EXPECT_EQ(Slots(out), (SlotList{{kAdjOA, 1}, {kNounFemS, 1}, {kAdjOA, 1}, {kNounS, 2}, {kAdjOA, 2},
                                  {kNounFemS, 1}, {kAdjOA, 2}, {kNounS, 2}}));
  EXPECT_STREQ(out.headword, "red-house");
  EXPECT_EQ(Key(out), "n0");  // the second part gives the code
  EXPECT_EQ(out.dictNumber, -3);
  // The same out record is used again, so the call has to replace the earlier result. With
  // kFirstPartHead the code comes from the adjective, "a0", instead of the noun.
  CombineCompoundParts(engine_, &first, &second, "red-house", &out, kFirstPartHead);
  EXPECT_EQ(Key(out), "a0");
}

// The glue is written into the text at the head of the second part's first item, and the '&'
// between the items stays. That item keeps its own slot, so "-conoc" still inflects by kComer in
// form 61.
TEST_F(CompoundBuildingTest, HyphenGlueJoinsWellAndKnown) {
  DictEntryRecord well = Word("well");
  DictEntryRecord known = Word("known");
  DictEntryRecord out;
  CombineCompoundParts(engine_, &well, &known, "well-known", &out, kGlueHyphen);
  EXPECT_STREQ(out.translation, "bien&-conoc#");
  EXPECT_EQ(Slots(out), (SlotList{{kFixed, 0}, {kComer, 61}}));
  JoinHyphenSpacing(engine_, &out);  // the realised "bien -conocido" loses its blank later

  // A first part that already ends in a hyphen gets no second one: "ex-" and "conoc" give
  // "ex-&conoc#", not "ex-&-conoc#".
  DictEntryRecord ex = Record("a0", "ex-#", {{kFixed, 0}});
  CombineCompoundParts(engine_, &ex, &known, "ex-known", &out, kGlueHyphen);
  EXPECT_STREQ(out.translation, "ex-&conoc#");
  // Hyphen glue also turns a blank inside the first part into a hyphen, so "media luna" becomes
  // "media-luna".
  DictEntryRecord two = Record("n0", "media luna#", {{kNounFemS, 1}});
  CombineCompoundParts(engine_, &two, &known, "x", &out, kGlueHyphen);
  EXPECT_STREQ(out.translation, "media-luna&-conoc#");
}

// The last item of the first part and the first item of the second become one text, so 2 + 2 items
// leave 3. The merged item takes the slot of the second part: the ending "es" brings {kNounS, 1},
// and the {kFixed, 0} of the text before it is dropped. Text and slots must shrink together, or
// the slots after the join would belong to the wrong items.
TEST_F(CompoundBuildingTest, JoinGlueMakesTheTouchingItemsOne) {
  DictEntryRecord first = Record("n0", "auto&m\xA2vil#", {{kFixed, 0}, {kFixed, 0}});
  DictEntryRecord second = Record("n0", "es&casa#", {{kNounS, 1}, {kNounFemS, 1}});
  DictEntryRecord out;
  CombineCompoundParts(engine_, &first, &second, "x", &out, kGlueJoin);
  EXPECT_STREQ(out.translation, "auto&m\xA2viles&casa#");
  EXPECT_EQ(Slots(out), (SlotList{{kFixed, 0}, {kNounS, 1}, {kNounFemS, 1}}));
}

// "@" marks a group without translation. Its text is left out of the joined group but its item
// place stays, which gives the empty item at the start of "&casa#". CleanEntryTranslation then
// removes that empty item and leaves the complete group "roj&casa#" as it was.
TEST_F(CompoundBuildingTest, UntranslatedGroupLeavesTheOtherPart) {
  DictEntryRecord first = Record("a0", "@#roj#", {{kFixed, 0}, {kAdjOA, 1}});
  DictEntryRecord second = Record("n0", "casa#", {{kNounFemS, 1}});
  DictEntryRecord out;
  CombineCompoundParts(engine_, &first, &second, "x", &out, 0);
  EXPECT_STREQ(out.translation, "&casa#roj&casa#");
  CleanEntryTranslation(engine_, &out);
  EXPECT_STREQ(out.translation, "casa#roj&casa#");
  // With the parts exchanged the empty item comes last. The slash is put before "roj" but not
  // before the empty item, so no lone "/" appears in the text.
  CombineCompoundParts(engine_, &second, &first, "x", &out, kGlueSlash);
  EXPECT_STREQ(out.translation, "casa&#casa&/roj#");
}

// Both verbs are "v1" in form 8, though their paradigms differ. With a slash the result is the
// single untranslated item "@" with a fixed slot; the same two parts with a hyphen are joined as
// usual.
TEST_F(CompoundBuildingTest, TwoFiniteVerbsOfOneSubclassWithSlashGlueStayUntranslated) {
  DictEntryRecord first = Record("v1", "com#", {{kComer, 8}});
  DictEntryRecord second = Record("v1", "habl#", {{kHablar, 8}});
  DictEntryRecord out;
  CombineCompoundParts(engine_, &first, &second, "eats/talks", &out, kGlueSlash);
  EXPECT_STREQ(out.translation, "@#");
  EXPECT_EQ(Slots(out), (SlotList{{kFixed, 0}}));
  CombineCompoundParts(engine_, &first, &second, "eats-talks", &out, kGlueHyphen);
  // The literal is split after \xE9 because a hex escape takes in every hex digit that follows,
  // and the zeros would become part of it. The 4 + 11 characters make the 15 compared.
  EXPECT_EQ(std::string(out.code, 15), "v00\xE9" "0000000i000");
  EXPECT_STREQ(out.translation, "com&-habl#");
}

// When the parts share word classes, readings are joined class by class: the verb "reserv" meets
// the verb "busc" and the noun "libro" meets the noun, without the mixed pairs that
// CombineCompoundParts would give. The key of the result depends on the shared classes: verb and
// noun give "g0", verb alone "v0", noun alone "n0".
TEST_F(CompoundBuildingTest, SharedClassesMergeUnderTheCompoundKeys) {
  DictEntryRecord book = Word("book");        // verb and noun
  DictEntryRecord seeking = Word("seeking");  // verb and noun
  DictEntryRecord out;
  CombineCompoundByClasses(engine_, &book, &seeking, "book-seeking", &out, 0);
  EXPECT_EQ(Key(out), "g0");
  EXPECT_STREQ(out.translation, "reserv&busc#libro&b\xA3squeda#");
  DictEntryRecord walk = Word("walk");  // a verb only
  CombineCompoundByClasses(engine_, &book, &walk, "book-walk", &out, 0);
  EXPECT_EQ(Key(out), "v0");
  EXPECT_EQ(out.dictNumber, -3);
  DictEntryRecord dog = Word("dog");
  DictEntryRecord house = Word("house");
  CombineCompoundByClasses(engine_, &dog, &house, "dog-house", &out, 0);
  EXPECT_EQ(Key(out), "n0");
  EXPECT_STREQ(out.translation, "perro&casa#");
  DictEntryRecord quick = Word("quick");
  CombineCompoundByClasses(engine_, &quick, &dog, "quick-dog", &out, 0);
  EXPECT_STREQ(out.translation, "r\xA0pid&perro#");  // no shared class: combined as they are
}

// Both codes can change, and one can depend on the other: "z0" and "d0" stay, while "n7" before
// "z0" loses its subclass and becomes "n0". The last row shows a pair that passes through
// unchanged.
TEST_F(CompoundBuildingTest, CodePairsReduceToTheRulePairs) {
  const struct {
    const char* first;
    const char* second;
    const char* newFirst;
    const char* newSecond;
  } cases[] = {
      {"0\xA1", "yb", "d0", "08"}, {"z0", "d0", "z0", "d0"}, {"v0", "d0", "v0", "d0"},
      {"n7", "z0", "n0", "z0"},    {"n0", "v0", "n0", "v0"}, {"ng", "x6", "ng", "n0"},
      {"yv", "aN", "a0", "a0"},    {"g3", "zq", "08", "n0"}, {"c0", "p0", "c0", "p0"},
  };
  for (const auto& c : cases) {
    // The function rewrites both codes in place, so each row is copied into writable buffers. The
    // third character ends the string for EXPECT_STREQ.
    char a[3] = {c.first[0], c.first[1], 0};
    char b[3] = {c.second[0], c.second[1], 0};
    NormalizeCompoundCodePairs(engine_, a, b);
    EXPECT_STREQ(a, c.newFirst) << c.first << " " << c.second;
    EXPECT_STREQ(b, c.newSecond) << c.first << " " << c.second;
  }
}

// The category changes from 'v' to 'z' and positions 15 to 20 become '0', while position 14 keeps
// its '1'. An entry that is not a verb keeps its key.
TEST_F(CompoundBuildingTest, VerbCodeBecomesAParticipleCode) {
  DictEntryRecord walk = Record("v0xxxxxxxxxxxx111111", "camin#", {{kHablar, 1}});
  RecodeVerbAsParticiple(engine_, &walk);
  EXPECT_EQ(std::string(walk.code, 21), "z0xxxxxxxxxxxx1" "000000");
  DictEntryRecord dog = Word("dog");
  RecodeVerbAsParticiple(engine_, &dog);
  EXPECT_EQ(Key(dog), "n0");
}

// The number passed to RealiseEntryItems selects the form: 2 gives the plural "coches rojos", 1
// the singular. The adjective follows the gender of the noun, hence "rojo" beside "coche" but
// "roja" beside "casa". The items end up as one text with a fixed slot, so nothing is left to
// inflect a second time.
TEST_F(CompoundBuildingTest, RealisedRedCarsAgreeWithTheirNoun) {
  DictEntryRecord car = Word("car");
  DictEntryRecord red = Word("red");
  DictEntryRecord house = Word("house");
  DictEntryRecord cars, houses;
  CombineCompoundParts(engine_, &car, &red, "red car", &cars, kFirstPartHead);
  EXPECT_EQ(RealiseEntryItems(engine_, &cars, 2), 1);
  EXPECT_STREQ(cars.translation, "coches rojos#");
  EXPECT_EQ(Slots(cars), (SlotList{{kFixed, 0}}));
  CombineCompoundParts(engine_, &house, &red, "red house", &houses, kFirstPartHead);
  EXPECT_EQ(RealiseEntryItems(engine_, &houses, 1), 1);
  EXPECT_STREQ(houses.translation, "casa roja#");
}

// The number letters are 'e' for singular and 'm' for plural, so 'm' means masculine in one result
// and plural in the other. For a noun whose code has no letters, the paradigm gives the gender and
// the form gives the number: kNounFemS in form 2 is 'f' and 'm'.
TEST_F(CompoundBuildingTest, HeadAgreementLetters) {
  char gender = 0, number = 0;
  DictEntryRecord noun = Record("n0", "x#", {});
  GetHeadAgreementLetters(engine_, kNounFemS, 2, noun.code, &gender, &number);
  EXPECT_EQ(gender, 'f');
  EXPECT_EQ(number, 'm');
  // Position 4 of the code holds the number and position 11 the gender. Once filled they win over
  // paradigm and form, so the feminine paradigm in form 2 now answers masculine singular.
  noun.code[4] = 'e';
  noun.code[11] = 'm';
  GetHeadAgreementLetters(engine_, kNounFemS, 2, noun.code, &gender, &number);
  EXPECT_EQ(gender, 'm');
  EXPECT_EQ(number, 'e');
  GetHeadAgreementLetters(engine_, 307, 2, noun.code, &gender, &number);  // noun base + 7
  EXPECT_EQ(number, 'e');
  // This code has letters at positions 4 and 11 too, but category 'j' does not use them and
  // answers '0' for both.
  DictEntryRecord other = Record("j000m000000f", "x#", {});
  GetHeadAgreementLetters(engine_, kFixed, 1, other.code, &gender, &number);
  EXPECT_EQ(number, '0');
  EXPECT_EQ(gender, '0');
  other = Record("v0", "x#", {});
  GetHeadAgreementLetters(engine_, kFixed, 1, other.code, &gender, &number);
  EXPECT_EQ(gender, 'm');
  EXPECT_EQ(number, 'e');
}

}  // namespace
}  // namespace en_es
