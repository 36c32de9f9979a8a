// Noun groups of dictionary words through word order, article choice and
// finishing, "every", the quantifiers and the noun-of-noun join.
#include <gtest/gtest.h>

#include "engine/spanish_english/automata/quantifier_rules.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/tests/se_dictionary_fixture.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

namespace transfer_test {
namespace {

#if defined(ZELVOLDB_MODULE)

class NounGroupsTest : public DictionaryTest {
 protected:
  // What the part-of-speech resolution leaves before the noun groups are
  // finished: "media" is no verb (mediar) before "hora".
  void ResolveClasses(CWordSlot* slot) {
    for (int i = 0; i < slot->Count(); ++i)
      if (WordIsAdjective(e(), slot->GetAt(i))) WordKeepClassReading(e(), slot->GetAt(i), 'a');
  }
};

// A finished group: its text, the index of its head word, the English.
TEST_F(NounGroupsTest, groups_take_english_order_and_article) {
  const struct { const char* text; int head; const char* english; } cases[] = {
      {"casa blanca", 0, "white house"},
      {"la casa construida", 1, "the house build"},  // the participle stays behind its noun
      {"los tres \xA3ltimos d\xA1" "as", 3, "the last three days"},
      {"los tres d\xA1" "as siguientes", 2, "the next three days"},  // "siguiente" keeps "the"
      {"media hora", 1, "half an hour"},
      {"una casa", 1, "a house"},  // "una" keeps its numeral reading behind the article one
      {"la pr\xA2xima semana", 2, "next week"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    CWordSlot* slot = Group(c.text, c.head);
    ResolveClasses(slot);
    int16_t last = static_cast<int16_t>(slot->Count() - 1), head = static_cast<int16_t>(c.head);
    FinishNounGroupTranslation(e(), 0, 0, last, head);
    EXPECT_EQ(EnglishAt(0), c.english);
    EXPECT_EQ(head, GetSlotAt(e(), 0)->current);  // the head index follows its word
  }
}

// The framework's MergeAnyOtherAt runs the walk over a joined position.
TEST_F(NounGroupsTest, joined_position_is_finished_through_merge_any_other) {
  CWordSlot* slot = Group("la casa blanca", 1);
  MergeAnyOtherAt(e(), 0, 0, 0, 0, 0);
  EXPECT_EQ(EnglishAt(0), "the white house");
  EXPECT_STREQ(slot->GetAt(slot->current)->text, "casa");
}

// Rules of the clause transfer finish a group again: the English article
// the first finishing wrote stays.
TEST_F(NounGroupsTest, group_finished_twice_keeps_its_english_article) {
  const struct { const char* text; const char* english; } cases[] = {
      {"una casa", "a house"}, {"la casa blanca", "the white house"}, {"unas casas", "some houses"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Group(c.text, 1);
    MergeAnyOtherAt(e(), 0, 0, 0, 0, 0);
    const std::string once = EnglishAt(0);
    TranslateEnoughEvery(e(), 0);
    EXPECT_EQ(EnglishAt(0), once);
  }
}

TEST_F(NounGroupsTest, definite_article_before_weekday_plural_gives_every) {
  Group("los lunes", 1);
  TranslateEnoughEvery(e(), 0);
  EXPECT_EQ(EnglishAt(0), "every Monday");
  CWord* every = GetWordAtAlt(e(), 0, 0);
  EXPECT_EQ(every->homonyms.GetAt(0)->partOfSpeech, 's');
  EXPECT_EQ(every->homonyms.GetAt(0)->grammarCode[8], 't');
  EXPECT_FALSE(CanBePluralAt(e(), 0, 'n'));  // "Monday", singular
}

// The quantifier rules of the noun-group automaton, in the word list: the
// group record of the noun is set as the automaton leaves it.
TEST_F(NounGroupsTest, todo_takes_its_english_rendering) {
  const struct { const char* text; int open; int words; const char* english; int moved; bool pluralNoun; } cases[] = {
      {"todo un d\xA1" "a", 3, 2, "the whole", 1, false},
      {"todos los otros d\xA1" "as", 4, 2, "any other", 0, true},
      {"todo lo bueno", 3, 1, "everything", 0, false},
      {"todos tres libros", 3, 1, "all", 0, true},    // before a numeral
      {"todos tres d\xA1" "as", 3, 1, "every", 0, false},  // a noun that takes "every": both singular
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Tokenize(c.text);
    e()->nounGroupState.groupRecords[0] = {1, static_cast<int16_t>(c.open), static_cast<int16_t>(c.open)};
    e()->nounGroupState.groupTop = 0;
    int16_t p = 1;
    TranslateQuantifiers(e(), p, 0);
    EXPECT_EQ(p, 1 + c.moved);
    EXPECT_EQ(EnglishOfWords(1, c.words), c.english);
    const int16_t noun = e()->nounGroupState.groupRecords[0].open;
    if (IsNounAt(e(), noun)) {
      EXPECT_EQ(GetNounCode34At(e(), noun), 'X');  // no further article for it
      EXPECT_EQ(CanBePluralAt(e(), noun, 'n') != 0, c.pluralNoun);
    }
  }
}

TEST_F(NounGroupsTest, quantifier_marked_413_gets_not) {
  Tokenize("todo lo bueno");
  SetCodeAt(e(), 1, 413, 'N');
  e()->nounGroupState.groupRecords[0] = {1, 3, 3};
  int16_t p = 1;
  TranslateQuantifiers(e(), p, 0);
  EXPECT_EQ(EnglishOfWords(1, 1), "not everything");
}

TEST_F(NounGroupsTest, noche_del_lunes_becomes_monday_night) {
  Tokenize("la noche del lunes");
  auto& groups = e()->nounGroupState.groupRecords;
  groups[0] = {1, 2, 2};
  groups[1] = {3, 3, 3};
  groups[2] = {4, 4, 4};
  e()->nounGroupState.groupTop = 2;
  int16_t g = 2, count = 4;
  ApplyNounDeNounRules(e(), g, count);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(e()->wordList->Count(), 2);
  EXPECT_EQ(EnglishOfWords(2, 2), "Monday night");
  // The records of "de" and "lunes" are gone; the first keeps its article,
  // so the group spans stay whole ("on Monday night", not "the on ...").
  EXPECT_EQ(e()->nounGroupState.groupTop, 0);
  EXPECT_EQ(groups[0].start, 1);
  EXPECT_EQ(groups[0].open, 2);
  EXPECT_EQ(groups[0].end, 2);
  EXPECT_EQ(groups[1].open, 0);
}

// A number noun counts after a numeral or "un": its "de" is not written
// (the road table shows its singular); without one the "de" stays.
TEST_F(NounGroupsTest, number_noun_after_numeral_drops_its_de) {
  const struct { const char* text; int16_t open; bool counted; } cases[] = {
      {"dos millones de euros", 2, true},
      {"un mill\xA2n de personas", 2, true},
      {"dos docenas de huevos", 2, true},
      {"millones de euros", 1, false},
      {"los millones de euros", 2, false},
      {"dos kilos de carne", 2, false},  // a unit is no number noun
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Tokenize(c.text);
    auto& groups = e()->nounGroupState.groupRecords;
    for (int16_t g = 0; g < 3; ++g) {
      const int16_t p = static_cast<int16_t>(g == 0 ? c.open : c.open + g);
      groups[g] = {g == 0 ? int16_t{1} : p, p, p};
    }
    e()->nounGroupState.groupTop = 2;
    int16_t g = 2, count = static_cast<int16_t>(e()->wordList->Count());
    ApplyNounDeNounRules(e(), g, count);
    EXPECT_EQ(g, 2);
    EXPECT_EQ(EnglishOfWords(c.open + 1, c.open + 1), c.counted ? "" : "of");
  }
}

TEST_F(NounGroupsTest, weekday_range_is_left_alone) {
  Tokenize("la noche de lunes a viernes");
  auto& groups = e()->nounGroupState.groupRecords;
  groups[0] = {1, 2, 2};
  groups[1] = {3, 3, 3};
  groups[2] = {4, 4, 4};
  e()->nounGroupState.groupTop = 2;
  int16_t g = 2, count = 6;
  ApplyNounDeNounRules(e(), g, count);
  EXPECT_EQ(g, 2);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(e()->wordList->Count(), 6);
}

#endif

}  // namespace
}  // namespace transfer_test

}  // namespace es_en
