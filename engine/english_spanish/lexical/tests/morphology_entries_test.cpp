// Morphology entry operations: literal entries, realised and cleaned items,
// case letters, group filters and the code predicates.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/tests/entry_fixture.h"

namespace en_es {
namespace {

using MorphologyEntriesTest = EntryTest;
using SlotList = std::vector<std::pair<int, int>>;

// In a translation '#' ends a group and '&' separates items, so those characters in the source
// text become '*' before the closing '#' is added. Without that, "a#b&c" would read as two groups
// instead of one fixed item. The headword is no group list and keeps the raw text.
TEST_F(MorphologyEntriesTest, LiteralEntryTranslatesItsTextAsItself) {
  DictEntryRecord entry = Word("house");
  MakeLiteralEntry(engine_, "a#b&c", &entry);
  EXPECT_STREQ(entry.headword, "a#b&c");
  EXPECT_STREQ(entry.translation, "a*b*c#");
  EXPECT_EQ(Slots(entry), (SlotList{{kFixed, 0}}));
  EXPECT_EQ(entry.dictNumber, -3);
  EXPECT_EQ(std::string(entry.code, 26), std::string(26, '0'));
  // Index 27 depends on how the text starts: blank for "a#b&c", '$' for "$5".
  EXPECT_EQ(entry.code[27], ' ');
  MakeLiteralEntry(engine_, "$5", &entry);
  EXPECT_EQ(entry.code[27], '$');
}

// The endings are written into the text, so each slot afterwards drops to the fixed paradigm with
// form 0. A slot that kept its paradigm would describe a stem that is no longer there.
TEST_F(MorphologyEntriesTest, InflectedItemsBecomeFixedText) {
  DictEntryRecord entry = Record("n0", "perro&roj&com#", {{kNounS, 1}, {kAdjOA, 3}, {kComer, 1001}});
  InflectEntryVariants(engine_, &entry, 2);
  // Noun 1 + 1, adjective 2, verb 2 with its enclitic thousands (form 1002 reads as 2).
  EXPECT_STREQ(entry.translation, "perros&roja&comer\x82#");
  EXPECT_EQ(Slots(entry), (SlotList{{kFixed, 0}, {kFixed, 0}, {kFixed, 0}}));
}

// Both slot lists run parallel to the items of their translation, one pair of paradigm and form
// per item. When two items are joined, the slot list must shrink with them.
struct CleanCase {
  const char* translation;
  std::vector<Slot> slots;
  const char* cleaned;
  SlotList after;
};

// A fixed item is merged into the item after it and its slot is dropped, so "de&casa#" goes from
// two slots to the noun's one. The joint gets a blank unless the first part ends in a hyphen.
// Empty items vanish at either end, and inflected neighbours such as "casa&roj" stay apart because
// each needs its own ending.
TEST_F(MorphologyEntriesTest, CleanJoinsUninflectedItemsToTheNextOne) {
  const CleanCase cases[] = {
      {"de&casa#", {{kFixed, 0}, {kNounFemS, 1}}, "de casa#", {{kNounFemS, 1}}},
      {"pre-&casa#", {{kFixed, 0}, {kNounFemS, 1}}, "pre-casa#", {{kNounFemS, 1}}},
      {"casa&#", {{kNounFemS, 1}, {kFixed, 0}}, "casa#", {{kNounFemS, 1}}},
      {"&casa#", {{kFixed, 0}, {kNounFemS, 2}}, "casa#", {{kNounFemS, 2}}},
      {"casa&roj#perro#", {{kNounFemS, 1}, {kAdjOA, 2}, {kNounS, 1}}, "casa&roj#perro#",
       {{kNounFemS, 1}, {kAdjOA, 2}, {kNounS, 1}}},
  };
  for (const CleanCase& c : cases) {
    DictEntryRecord entry = Record("n0", c.translation, c.slots);
    CleanEntryTranslation(engine_, &entry);
    EXPECT_STREQ(entry.translation, c.cleaned) << c.translation;
    EXPECT_EQ(Slots(entry), c.after) << c.translation;
    EXPECT_EQ(entry.dictNumber, -3);
  }
}

// The blank before a hyphen goes when a word follows the hyphen directly, as in "bien -conocido".
// With blanks on both sides the hyphen is a dash and stays as it is.
TEST_F(MorphologyEntriesTest, HyphenFollowsTheWordBeforeIt) {
  const std::pair<const char*, const char*> cases[] = {
      {"bien -conocido#", "bien-conocido#"},
      {"a - b#", "a - b#"},
      {"casa -", "casa -"},  // a pair at the end keeps its blank
      {"sin guion#", "sin guion#"},
  };
  for (const auto& [text, joined] : cases) {
    DictEntryRecord entry = Record("n0", text, {{kFixed, 0}});
    JoinHyphenSpacing(engine_, &entry);
    EXPECT_STREQ(entry.translation, joined) << text;
  }
}

// 'L' raises the first letter of each group and 'C' raises whole words; a blank changes nothing
// and gives 0.
TEST_F(MorphologyEntriesTest, CaseLetterCapitalisesGroups) {
  DictEntryRecord entry = Record("n0", "casa#perro#", {{kNounFemS, 1}, {kNounS, 1}});
  EXPECT_EQ(ApplyCaseLetter(engine_, &entry, ' '), 0);
  EXPECT_STREQ(entry.translation, "casa#perro#");
  EXPECT_EQ(ApplyCaseLetter(engine_, &entry, 'L'), 1);
  EXPECT_STREQ(entry.translation, "Casa#Perro#");
  // Passing 0 makes the call take the letter from index 29 of the code. The letter is used up: the
  // position is blank afterwards, so a second call would not apply it again.
  entry.code[29] = 'C';
  EXPECT_EQ(ApplyCaseLetter(engine_, &entry, 0), 1);
  EXPECT_STREQ(entry.translation, "CASA#PERRO#");
  EXPECT_EQ(entry.code[29], ' ');
  char buffer[8] = {};
  EXPECT_EQ(ResetToUntranslated(engine_, &entry, buffer), 0);
  EXPECT_STREQ(buffer, "@#");
}

// The case letter is applied to a token in the word list instead of to a loose entry. A blank
// letter gives 0, and so does index 2, which lies beyond the single word added here.
TEST_F(MorphologyEntriesTest, PossessiveTokenTakesItsCaseLetter) {
  auto list = std::make_unique<CWordList>(engine_->words, nullptr);
  engine_->wordList = list.get();
  AddWordFromLookup(engine_, Word("house"), 1);
  EXPECT_EQ(SplitPossessive(engine_, 1, ' '), 0);
  EXPECT_EQ(SplitPossessive(engine_, 1, 'L'), 1);
  DictEntryRecord entry;
  list->Get(1)->ToDictEntryRecord(&entry);
  EXPECT_STREQ(entry.translation, "Casa#");
  EXPECT_EQ(SplitPossessive(engine_, 2, 'L'), 0);
  // The token keeps its place in the text; marks are no letters.
  CToken* token = list->Get(1);
  // Source text, word id and end position get recognisable values, so a token rebuilt from its
  // entry without them would show up in the checks below.
  std::strcpy(token->tokenText, "HOUSE");
  token->wordId = 7;
  token->endPosition = 12;
  // The mark and its tab stand before the text, and capitals must start behind them: "=\tcasa"
  // becomes "=\tCASA".
  std::strcpy(token->GetVariant(0, 0)->text, "=\tcasa");
  token->code[29] = 'C';
  EXPECT_EQ(SplitPossessive(engine_, 1, 0), 1);
  // The token is fetched again because the call may have put another object at this place in the
  // list.
  token = list->Get(1);
  EXPECT_STREQ(token->GetVariant(0, 0)->text, "=\tCASA");
  EXPECT_STREQ(token->tokenText, "HOUSE");
  EXPECT_EQ(token->wordId, 7);
  EXPECT_EQ(token->endPosition, 12);
  EXPECT_EQ(token->code[29], ' ');
  // The list belongs to this test's unique_ptr and dies at the closing brace, so the engine must
  // not keep the pointer.
  engine_->wordList = nullptr;
}

// The last two arguments select groups by mark: the first of them must be present, the second must
// be absent, and null skips that condition.
TEST_F(MorphologyEntriesTest, ItemFormsOfOneClassAndMark) {
  DictEntryRecord entry =
      Record("n0", "\x10\tcasa&roj#perro&com#", {{kNounFemS, 1}, {kAdjOA, 1}, {kNounS, 1}, {kComer, 1001}});
  // Of the two groups, the first alone carries the mark, and within it the class 'n' picks the
  // noun: casa moves to form 2, while roj and the unmarked perro keep theirs.
  EXPECT_EQ(SetItemFormsOfClass(engine_, &entry, 2, 'n', 0, "\x10", nullptr), 1);
  EXPECT_EQ(Slots(entry), (SlotList{{kNounFemS, 2}, {kAdjOA, 1}, {kNounS, 1}, {kComer, 1001}}));
  // Class '0' takes both the noun and the verb of the unmarked group. The verb's enclitic
  // thousands survive the change: 1001 becomes 1008, not 8.
  EXPECT_EQ(SetItemFormsOfClass(engine_, &entry, 8, '0', 1, nullptr, "\x10"), 1);
  EXPECT_EQ(Slots(entry), (SlotList{{kNounFemS, 2}, {kAdjOA, 1}, {kNounS, 8}, {kComer, 1008}}));
  EXPECT_EQ(SetItemFormsOfClass(engine_, &entry, 3, 'a', 0, "%", nullptr), 0);
}

// The article goes in as an item of its own with paradigm 724, so the slot list grows in front and
// the noun's slot moves up by one. The adjective entry is left untouched.
TEST_F(MorphologyEntriesTest, NounGetsAnArticleInFront) {
  DictEntryRecord house = Word("house");
  PrependArticleItem(engine_, &house, 0);
  EXPECT_STREQ(house.translation, "un&casa#");
  EXPECT_EQ(Slots(house), (SlotList{{724, 1}, {kNounFemS, 1}}));
  DictEntryRecord quick = Word("quick");
  PrependArticleItem(engine_, &quick, 1);
  EXPECT_STREQ(quick.translation, "r\xA0pid#");
}

// The filter is a plain function pointer. Filters that need further arguments are wrapped in
// lambdas without captures, which convert to that pointer type.
struct FilterCase {
  const char* name;
  int16_t (*filter)(CEngine*, DictEntryRecord*);
  const char* translation;
  std::vector<Slot> slots;
  int16_t result;
  const char* kept;
};

// A result of 1 goes with a removed group and 0 with an unchanged entry. Filtering the single noun
// "perro#" for adjectives would leave an empty translation, so it stays. Marks can overrule the
// paradigm: 0x10 lets a noun pass as an adjective, 0x13 lets an adjective pass the noun filter,
// and 0xCE shuts a group out.
TEST_F(MorphologyEntriesTest, GroupFiltersNeverRemoveTheLastGroup) {
  const FilterCase cases[] = {
      {"adjective of one noun", KeepAdjectiveGroups, "perro#", {{kNounS, 1}}, 0, "perro#"},
      {"adjective", KeepAdjectiveGroups, "perro#roj#", {{kNounS, 1}, {kAdjOA, 1}}, 1, "roj#"},
      {"adjective by mark 16", KeepAdjectiveGroups, "\x10\tperro#gat#", {{kNounS, 1}, {kNounS, 1}}, 1,
       "\x10\tperro#"},
      {"noun without 206", KeepNounAdjectiveGroups, "\xCE\tperro#gat#roj#", {{kNounS, 1}, {kNounS, 1}, {kAdjOA, 1}},
       1, "gat#"},
      {"noun and marked adjective", KeepNounAdjectiveGroups, "gat#\x13\troj#", {{kNounS, 1}, {kAdjOA, 1}}, 1,
       "gat#\x13\troj#"},
      {"type 1", [](CEngine* e, DictEntryRecord* r) { return KeepGroupsByType(e, r, 1); }, "com#\x1D\troj#roj#",
       {{kComer, 1}, {kAdjOA, 1}, {kAdjOA, 1}}, 1, "com#\x1D\troj#"},
      {"type 2", [](CEngine* e, DictEntryRecord* r) { return KeepGroupsByType(e, r, 2); }, "perro#roj#\xCE\tbuen#",
       {{kNounS, 1}, {kAdjOA, 1}, {kAdjOA, 1}}, 1, "roj#"},
      {"range", [](CEngine* e, DictEntryRecord* r) { return KeepGroupsByParadigmRange(e, r, 901, 1199, nullptr); },
       "perro#com#", {{kNounS, 1}, {kComer, 1}}, 1, "com#"},
  };
  for (const FilterCase& c : cases) {
    DictEntryRecord entry = Record("n0", c.translation, c.slots);
    EXPECT_EQ(c.filter(engine_, &entry), c.result) << c.name;
    EXPECT_STREQ(entry.translation, c.kept) << c.name;
  }
  DictEntryRecord entry = Record("n0", "\x10\tperro#\x10\tgat#", {{kNounS, 1}, {kNounS, 1}});
  // Mark and tab are both taken from the two groups. The repeated call finds nothing left to strip
  // and gives 0.
  EXPECT_EQ(RemoveMarkFromGroups(engine_, &entry, '\x10'), 1);
  EXPECT_STREQ(entry.translation, "perro#gat#");
  EXPECT_EQ(RemoveMarkFromGroups(engine_, &entry, '\x10'), 0);
}

TEST_F(MorphologyEntriesTest, VerbalNounCarriesTheVerbBlocks) {
  DictEntryRecord walk = Word("walk");
  char verb[kCodeSize];
  // The code is copied first because the conversion rewrites it in place, and the verb block is
  // needed for the comparison.
  std::memcpy(verb, walk.code, kCodeSize);
  MakeVerbalNounCode(engine_, &walk);
  EXPECT_EQ(Key(walk), "n7");
  EXPECT_EQ(std::string(GetClassExtBlock(engine_, walk.code, '7'), 300),
            std::string(GetClassExtBlock(engine_, verb, 'v'), 300));
}

// Most of these checks come in pairs that differ in one detail, so each shows where its predicate
// turns.
TEST_F(MorphologyEntriesTest, CodePredicates) {
  // The second key character matters as much as the first: "i1" is finite and "i2" is not, "g6" is
  // and "g0" is not.
  const std::pair<const char*, bool> finite[] = {{"e1", true}, {"i1", true}, {"i2", false}, {"g6", true},
                                                 {"g0", false}, {"v3", true}, {"v0", false}, {"z6", true},
                                                 {"z0", false}, {"n0", false}};
  for (const auto& [key, expected] : finite) EXPECT_EQ(IsFiniteVerbCode(key), expected) << key;

  // Two different code positions can make a code name-like: the sixth here, and the seventh in the
  // adjective below.
  DictEntryRecord name = Record("n0000\x1C", "Juan#", {{kFixed, 0}});
  EXPECT_TRUE(IsNameLikeCode(engine_, &name));
  DictEntryRecord dog = Word("dog");
  EXPECT_FALSE(IsNameLikeCode(engine_, &dog));
  DictEntryRecord adjective = Record("a00000n", "x#", {{kFixed, 0}});
  EXPECT_TRUE(IsNameLikeCode(engine_, &adjective));

  EXPECT_TRUE(HasBasicClass(engine_, &dog));
  EXPECT_FALSE(HasExtraClass(engine_, &dog));
  DictEntryRecord may = Word("may");
  EXPECT_TRUE(HasExtraClass(engine_, &may));
  EXPECT_FALSE(HasBasicClass(engine_, &may));

  EXPECT_TRUE(IsInflectedParadigm(engine_, kNounS));
  EXPECT_FALSE(IsInflectedParadigm(engine_, kFixed));
  EXPECT_FALSE(IsInflectedParadigm(engine_, 0));
  EXPECT_TRUE(TextEqualsIgnoreCase(engine_, "Made", "made"));
  EXPECT_FALSE(TextEqualsIgnoreCase(engine_, "made", "made-up"));
  // A null text compares as unequal instead of being read.
  EXPECT_FALSE(TextEqualsIgnoreCase(engine_, nullptr, "made"));
  EXPECT_TRUE(MatchesLowerCase(engine_, "Casa", "casa"));
  // The first text alone is lowered, accented letters of the code page included (0x90 to 0x82).
  // The second must already be in lower case, so swapping the arguments changes the answer, and
  // both must end together.
  EXPECT_TRUE(MatchesLowerCase(engine_, "\x90XITO", "\x82xito"));
  EXPECT_FALSE(MatchesLowerCase(engine_, "casa", "Casa"));
  EXPECT_FALSE(MatchesLowerCase(engine_, "casa", "casas"));
}

// These calls must hand the entry back intact and leave neither compound flags nor a word list
// behind in the engine.
TEST_F(MorphologyEntriesTest, RoundTripsThroughTheWordListKeepTheEntry) {
  DictEntryRecord dog = Word("dog");
  TreatAsUnknownWord(engine_, &dog);
  EXPECT_STREQ(dog.translation, "perro#");
  EXPECT_EQ(TranslatePrefixedPart(engine_, "non", &dog), 0);
  EXPECT_STREQ(dog.translation, "perro#");
  EXPECT_EQ(engine_->compoundFlags, 0);
  DictEntryRecord pair = Record("08", "casa&roj#", {{kNounFemS, 2}, {kAdjOA, 4}});
  AgreeEntryMasculine(engine_, &pair);
  // The noun keeps its form; the adjective takes masculine singular.
  EXPECT_EQ(Slots(pair), (SlotList{{kNounFemS, 2}, {kAdjOA, 1}}));
  EXPECT_EQ(engine_->wordList, nullptr);
}

}  // namespace
}  // namespace en_es
