// Entry-building operations over entries of the built dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/tests/entry_fixture.h"

namespace en_es {
namespace {

using EntryBuildingTest = EntryTest;

// The entry is rewritten in place: the '=' that was its class letter moves to code index 4, 'p'
// takes its place, and a single fixed slot with form 0 is left beside "a#".
TEST_F(EntryBuildingTest, ParticleToBecomesThePrepositionA) {
  DictEntryRecord to = Word("to");
  ASSERT_EQ(to.code[0], '=');
  SelectEntryClass(engine_, &to, 'x');
  EXPECT_EQ(to.code[0], 'p');
  EXPECT_EQ(to.code[4], '=');
  EXPECT_STREQ(to.translation, "a#");
  EXPECT_EQ(Slots(to), (std::vector<std::pair<int, int>>{{kFixed, 0}}));
}

// Choosing or dropping a class works on the entry alone, even with a word list attached to the
// engine. The list holds just "dog", and it must hold just "dog" after each call.
TEST_F(EntryBuildingTest, ClassReadingsLeaveTheWordListAsItWas) {
  auto list = std::make_unique<CWordList>(engine_->words, nullptr);
  engine_->wordList = list.get();
  AddWordFromLookup(engine_, Word("dog"), 1);
  // With one word in the list, these stand for no word, the word itself, the place just after it
  // and a place far beyond the end.
  for (int16_t current : {0, 1, 2, 40}) {
    engine_->currentWord = current;
    // Looked up afresh in each round, because SelectEntryClass has turned the previous copy from
    // "g0" into "n0".
    DictEntryRecord book = Word("book");
    ASSERT_EQ(Key(book), "g0");
    EXPECT_EQ(SelectEntryClass(engine_, &book, 'n'), 1) << current;
    EXPECT_EQ(Key(book), "n0") << current;
    EXPECT_STREQ(book.translation, "libro#") << current;
    ASSERT_EQ(list->Count(), 1);
    EXPECT_STREQ(list->Get(1)->sourceText, "dog");
  }
  DictEntryRecord book = Word("book");
  DropNounClass(engine_, &book);
  EXPECT_EQ(Key(book), "gp");  // the verb of a gerund key
  EXPECT_STREQ(book.translation, "reserv#");
  EXPECT_EQ(list->Count(), 1);
  // The engine holds only a borrowed pointer, so it is cleared before the unique_ptr destroys the
  // list.
  engine_->wordList = nullptr;
}

TEST_F(EntryBuildingTest, MayReadAsANounIsTheMonth) {
  DictEntryRecord may = Word("may");
  MakeNounEntry(engine_, &may);
  // Compared by count: nine characters of the code, with \xA1 as the sixth.
  EXPECT_EQ(std::string(may.code, 9), "n00ec\xA1t0o");
  EXPECT_STREQ(may.translation, "mayo#");
  EXPECT_EQ(may.paradigms[0], kNounS);
  EXPECT_EQ(may.forms[0], 1);
}

// Only the translation's text goes; the closing '#' stays, so the result is "#" and not an empty
// string.
TEST_F(EntryBuildingTest, PrepositionEntryOfAnEmptyTranslationIsEmpty) {
  DictEntryRecord of = Record("0\xA8", "@#", {{kFixed, 0}});
  MakePrepositionEntry(engine_, &of);
  EXPECT_EQ(std::string(of.code, 10), "p000000   ");
  EXPECT_STREQ(of.translation, "#");
}

struct SplitCase {
  const char* text;
  const char* item;
  const char* rest;
};
// The cut falls after the first '&' or '#', whichever comes earlier, and the item keeps that mark.
// "casa#hogar&piso#" therefore gives "casa#" and leaves "hogar&piso#", while a text without a mark
// moves over whole.
constexpr SplitCase kSplits[] = {
    {"casa&hogar#", "casa&", "hogar#"},
    {"casa", "casa", ""},
    {"casa#hogar&piso#", "casa#", "hogar&piso#"},
    {"", "", ""},
};

TEST(SplitFirstItem, MovesTheFirstItem) {
  for (const SplitCase& c : kSplits) {
    char text[kTranslationSize];
    char item[kTranslationSize];
    // SplitFirstItem shortens its first argument in place, so each row is copied into a writable
    // buffer.
    std::strcpy(text, c.text);
    SplitFirstItem(text, item);
    EXPECT_STREQ(item, c.item) << c.text;
    EXPECT_STREQ(text, c.rest) << c.text;
  }
}

// The merged entry holds both words one after the other, in argument order: "perro#" with slot
// (301, 1), then the adjective with (601, 1). Only the key depends on wordInfoMode; the noun and
// adjective blocks must be found under either key and equal those of the inputs.
TEST_F(EntryBuildingTest, NounAndAdjectiveMergeUnderTheKeyOfTheTableInForce) {
  const DictEntryRecord dog = Word("dog");
  const DictEntryRecord quick = Word("quick");
  for (int16_t mode : {0, 1}) {
    engine_->wordInfoMode = mode;
    DictEntryRecord out;
    EXPECT_EQ(MergeEntryClasses(engine_, &dog, &quick, &out, nullptr), 1);
    EXPECT_EQ(Key(out), mode == 0 ? "08" : "na");
    char code[kCodeSize], adjective[kCodeSize], noun[kCodeSize];
    std::memcpy(code, out.code, kCodeSize);
    std::memcpy(adjective, quick.code, kCodeSize);
    std::memcpy(noun, dog.code, kCodeSize);
    EXPECT_EQ(std::string(GetClassBlock(engine_, code, 'n'), 6), std::string(GetClassBlock(engine_, noun, 'n'), 6));
    EXPECT_EQ(std::string(GetClassBlock(engine_, code, 'a'), 6),
              std::string(GetClassBlock(engine_, adjective, 'a'), 6));
    EXPECT_EQ(std::string(GetClassExtBlock(engine_, code, 'a'), 200),
              std::string(GetClassExtBlock(engine_, adjective, 'a'), 200));
    EXPECT_STREQ(out.translation, "perro#r\xA0pid#");
    EXPECT_EQ(Slots(out), (std::vector<std::pair<int, int>>{{kNounS, 1}, {kAdjOA, 1}}));
  }
  engine_->wordInfoMode = 0;
}

TEST_F(EntryBuildingTest, EntriesOfOneClassDoNotMerge) {
  const DictEntryRecord dog = Word("dog");
  const DictEntryRecord house = Word("house");
  // Starts as "casa#", so finding "perro#" afterwards shows that a refused merge still leaves the
  // first input in out. The key "08" passed in is not applied.
  DictEntryRecord out = house;
  EXPECT_EQ(MergeEntryClasses(engine_, &dog, &house, &out, "08"), 0);
  EXPECT_EQ(Key(out), "n0");
  EXPECT_STREQ(out.translation, "perro#");
}

TEST_F(EntryBuildingTest, AdjectiveBeforeNounMergesUnderAN) {
  DictEntryRecord quick = Word("quick");
  const DictEntryRecord dog = Word("dog");
  // The output overwrites an input here, so the merge must not lose what it still needs from the
  // adjective.
  EXPECT_EQ(MergeEntryClasses(engine_, &quick, &dog, &quick, nullptr), 1);  // out is the first input
  EXPECT_EQ(Key(quick), "aN");
  char code[kCodeSize], noun[kCodeSize];
  std::memcpy(code, quick.code, kCodeSize);
  std::memcpy(noun, dog.code, kCodeSize);
  // Under "aN" the noun's block answers to 'N', whereas in the noun's own entry the same 200
  // characters are found under 'n'.
  EXPECT_EQ(std::string(GetClassExtBlock(engine_, code, 'N'), 200),
            std::string(GetClassExtBlock(engine_, noun, 'n'), 200));
}

TEST_F(EntryBuildingTest, MergeKeepsAtMost32VariantsAndNoWordId) {
  std::string a, b;
  std::vector<Slot> slots;
  for (int k = 1; k <= 20; ++k) {
    // Builds one group of 20 variants, "a1&a2&...a20#", with a slot for each, so the two entries
    // bring 40 variants for 32 places.
    a += "a" + std::to_string(k) + (k < 20 ? "&" : "#");
    b += "b" + std::to_string(k) + (k < 20 ? "&" : "#");
    slots.push_back({kNounS, int16_t(k)});
  }
  DictEntryRecord first = Record("n0", a.c_str(), slots);
  DictEntryRecord second = Record("a0", b.c_str(), slots);
  // Slot 31 lies beyond the 20 variants of either input. Its number must not be carried into the
  // output, where that place belongs to a variant of the second entry.
  first.paradigms[31] = second.paradigms[31] = 12345;
  DictEntryRecord out;
  EXPECT_EQ(MergeEntryClasses(engine_, &first, &second, &out, nullptr), 1);
  for (int k = 0; k < 32; ++k) {
    EXPECT_EQ(out.paradigms[k], kNounS) << k;
    // The first entry fills places 0 to 19 with forms 1 to 20, and the second gets the remaining
    // twelve: place 20 has form 1 and place 31 has form 12.
    EXPECT_EQ(out.forms[k], k < 20 ? k + 1 : k - 19) << k;
  }
}

// The adjective is passed first, yet the noun leads in the result: "luz#claro#" under "08". Both
// entries must have the same headword, so "light" with "lamp" is refused.
TEST_F(EntryBuildingTest, AdjectiveAndNounOfOneHeadwordMerge) {
  DictEntryRecord adjective = Record("a0", "claro#", {{kAdjOA, 1}}, "light");
  DictEntryRecord noun = Record("n0", "luz#", {{kNounFemS, 1}}, "light");
  DictEntryRecord out;
  EXPECT_EQ(MergeAdjectiveNounPair(engine_, &adjective, &noun, &out), 1);
  EXPECT_EQ(Key(out), "08");
  EXPECT_STREQ(out.translation, "luz#claro#");
  noun = Record("n0", "luz#", {{kNounFemS, 1}}, "lamp");
  // Replaces the result of the first merge; otherwise out would still read "luz#claro#" at the
  // last check.
  out = noun;
  EXPECT_EQ(MergeAdjectiveNounPair(engine_, &adjective, &noun, &out), 0);
  EXPECT_STREQ(out.translation, "luz#");
}

struct TextCase {
  const char* text;
  int16_t result;
  const char* translation;
};
// Result 1 means the entry covers the whole text, trailing spaces aside; 2 means it covers only
// the beginning, as "new york" does in "new york is"; 0 means nothing was found.
constexpr TextCase kTexts[] = {
    {"new york", 1, "Nueva York#"},
    {"new york  ", 1, "Nueva York#"},
    {"new york is", 2, "Nueva York#"},
    {"house", 1, "casa#"},
    {"qwzx", 0, ""},
};

TEST_F(EntryBuildingTest, LookUpTextEntryTellsAShorterMatch) {
  for (const TextCase& c : kTexts) {
    DictEntryRecord entry;
    EXPECT_EQ(LookUpTextEntry(engine_, c.text, &entry), c.result) << c.text;
    // Without a match the entry's translation is not checked, so the empty string in the last row
    // is never compared.
    if (c.result != 0) {
      EXPECT_STREQ(entry.translation, c.translation) << c.text;
    }
  }
}

}  // namespace
}  // namespace en_es
