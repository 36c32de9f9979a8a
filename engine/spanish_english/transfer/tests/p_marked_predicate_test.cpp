// ResolveCode16PVerb: a 'P' predicate rebuilt around its marked translation.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/transfer/except_rule.h"
#include "engine/spanish_english/transfer/tests/predicate_arguments_fixture.h"

namespace es_en {

namespace {

using namespace args_fixture;

// A 'P' verb whose reading has the fixture's "x" and then the given texts.
A MarkedVerb(std::vector<Gov> govs) { return Verb(std::move(govs), {{16, 'P'}}); }

// The texts go behind the fixture's "x", so the first one added has index 1.
void AddTexts(Clause& c, int16_t pos, std::initializer_list<const char*> texts) {
  CHomonym* h = c.Reading(pos);
  for (const char* t : texts) h->InsertTranslation(h->Count(), NewTranslationVariant(t, kFixedTextCode, 0));
}

// An index without a translation gives an empty string, which the case with a single translation
// relies on.
std::string Text(Clause& c, int16_t pos, int16_t t) {
  const TranslationVariant* v = GetTranslationAt(c.e(), pos, 0, t);
  return v != nullptr ? v->text : "";
}

char Code16(Clause& c, int16_t pos) { return static_cast<char>(GetCodeAt(c.e(), pos, 16)); }

// The words change places: the verb goes from 1 to 0 and the noun from 0 to 1, so the predicate,
// subject and candidate records must all be rewritten to match.
TEST(ResolveCode16PVerb, candidate_before_the_verb_becomes_its_subject_after_it) {
  // la casa se vende: the candidate goes behind the verb as its subject;
  // without an 'o' complement the verb goes third person plural.
  Clause c({One(Noun('l')), One(MarkedVerb({{'*', 2, 'x'}})), One({{{'.'}}})});
  c.Level(0, 0, 1, 1, 0);
  // The literals are split after the mark because a hex escape takes in every hex digit that
  // follows: "\x0Fbe" would read "be" as part of the number.
  AddTexts(c, 1, {"\x0F" "be sold", "\x0F" "sell"});
  ResolveCode16PVerb(c.e(), 0);
  EXPECT_EQ(c.e()->predicate[0], 0);
  EXPECT_EQ(Text(c, 0, 1), "be sold");
  EXPECT_EQ(Text(c, 0, 2), "\x0F" "sell") << "only the first mark goes";
  EXPECT_EQ(c.e()->subjects[0][0].word, 1);
  EXPECT_EQ(c.e()->subjects[0][0].govCode, '*');
  EXPECT_EQ(c.e()->candidateGroup[0].word, -1);
  // The 'P' is cleared once the verb has been rebuilt; where the rule does not apply it stays.
  EXPECT_EQ(Code16(c, 0), '0');
  const FeatureRow& row = c.Reading(0)->features[0];
  EXPECT_EQ(row[kFeaturePerson], 4);
  EXPECT_EQ(row[kFeatureNumber], 2);
  // Bit 16 of the level flags is set on this path, without an 'o' complement; the next test
  // expects it clear.
  EXPECT_NE(c.e()->levelFlags[0] & 16, 0);
}

// The preposition at 1 is deleted, which leaves two words, and the noun moves from the complement
// record to the candidate group. No plural is forced, as the bit in the level flags shows.
TEST(ResolveCode16PVerb, an_o_complement_becomes_the_candidate_and_loses_its_preposition) {
  Clause c({One(MarkedVerb({{'*', 2, 'x'}})), One(Prep('o')), One(Noun())});
  c.Level(0, 0, 2, 0, -1);
  AddTexts(c, 0, {"\x0F" "be sold"});
  c.e()->complements[0][0].word = 2;
  c.e()->complements[0][0].govCode = 'o';
  ResolveCode16PVerb(c.e(), 0);
  EXPECT_EQ(c.e()->sentence->Count(), 2);
  const int16_t candidate = c.e()->candidateGroup[0].word;
  // Either order of verb and noun is accepted; the class letter below then makes sure that the
  // candidate is the noun. The assertion also stops a candidate of -1 from being used as a
  // position.
  ASSERT_TRUE(candidate == 0 || candidate == 1);
  EXPECT_EQ(GetClassLetterAt(c.e(), candidate), 'n');
  EXPECT_EQ(c.e()->complements[0][0].word, -1);
  EXPECT_EQ(c.e()->levelFlags[0] & 16, 0);
}

// In all three cases predicate, candidate and the 'P' stay as they were. The mark in front of "be
// sold" is still removed when there is a second translation, so a changed text does not mean that
// the verb was rebuilt.
TEST(ResolveCode16PVerb, leaves_the_verb_when_the_rule_does_not_apply) {
  struct Case {
    const char* name;
    std::vector<Gov> govs;
    bool secondText;
    const char* first;  // the first translation afterwards (the fixture's is "x")
    const char* second;
  } const cases[] = {
      {"a single translation", {{'*', 2, 'x'}}, false, "x", ""},
      {"the government does not fit the candidate: only the mark goes", {}, true, "x", "be sold"},
      {"sub letter 3 refuses the candidate", {{'*', 2, '\x03'}}, true, "x", "be sold"},
  };
  for (const Case& t : cases) {
    Clause c({One(Noun('l')), One(MarkedVerb(t.govs))});
    c.Level(0, 0, 1, 1, 0);
    if (t.secondText) AddTexts(c, 1, {"\x0F" "be sold"});
    ResolveCode16PVerb(c.e(), 0);
    EXPECT_EQ(c.e()->predicate[0], 1) << t.name;
    EXPECT_EQ(c.e()->candidateGroup[0].word, 0) << t.name;
    EXPECT_EQ(Code16(c, 1), 'P') << t.name;
    EXPECT_EQ(Text(c, 1, 0), t.first) << t.name;
    EXPECT_EQ(Text(c, 1, 1), t.second) << t.name;
  }
}

TEST(ResolveCode16PVerb, a_joined_group_keeps_its_second_index_word) {
  // Three alternatives share one position: 0 is the current word and 2 the one named by the second
  // index. Alternative 1 is neither and is dropped.
  Pos group{{MarkedVerb({{'*', 2, 'x'}}), Verb(), Verb()}, 0, 2, 2};
  Clause c({group});
  c.Level(0, 0, 0, 0, -1);
  AddTexts(c, 0, {"\x0F" "be sold"});
  // The pointer is taken before the call because the word moves from index 2 to 1; comparing
  // pointers shows that it is the same word and not a copy.
  CWord* kept = GetSlotAt(c.e(), 0)->GetAt(2);
  ResolveCode16PVerb(c.e(), 0);
  CWordSlot* slot = GetSlotAt(c.e(), 0);
  ASSERT_EQ(slot->Count(), 2);
  EXPECT_EQ(slot->GetAt(1), kept);
  EXPECT_EQ(kept->homonyms.GetAt(0)->features[0][kFeatureNumber], 2) << "the first word's matrix";
}

}  // namespace

}  // namespace es_en
