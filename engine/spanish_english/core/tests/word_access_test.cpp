// The position rule, the accessors, and the answers for positions that name
// no word.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace word_fixtures;

namespace {

// The same text serves as the word's own text and as its only translation.
CWord* Named(const char* text, char cls = 'n') { return Word({CodedReading(cls, {}, "", {{text}})}, text); }

// In a word list positions count from 1, so 0 names nothing and "uno" is at 1. In a sentence they
// count from 0, and the slot's current index picks the alternative.
TEST(WordAccess, PositionRuleUsesTheWordListFirstThenTheCurrentAlternative) {
  EngineWithWords env;
  CEngine* e = env.engine();
  EXPECT_EQ(GetWordAt(e, 0), nullptr);  // neither list
  env.UseWordList({Named("uno"), Named("dos")});
  EXPECT_EQ(GetWordAt(e, 0), nullptr);
  EXPECT_STREQ(GetWordTextAt(e, 1), "uno");
  EXPECT_STREQ(GetWordTextAt(e, 2), "dos");
  EXPECT_EQ(GetWordAt(e, 3), nullptr);

  env.UseSentence({{Named("a0"), Named("a1"), Named("a2")}, {Named("b0")}});
  EXPECT_STREQ(GetWordTextAt(e, 0), "a0");
  env.Slot(0)->current = 2;
  EXPECT_STREQ(GetWordTextAt(e, 0), "a2");
  env.Slot(0)->current = 3;  // names no alternative
  // An index past the last alternative gives null; there is no falling back to "a0".
  EXPECT_EQ(GetWordAt(e, 0), nullptr);
  EXPECT_EQ(GetWordAt(e, -1), nullptr);
  EXPECT_EQ(GetWordAt(e, 2), nullptr);
  // Asking for an alternative by number does not depend on the current index, which still names
  // none at this point.
  EXPECT_STREQ(GetWordAtAlt(e, 0, 1)->text, "a1");
  EXPECT_EQ(GetWordAtAlt(e, 0, 3), nullptr);
}

// Word positions start at 1 here, but readings and translations are indexed from 0. With two
// readings, index 2 is therefore the first one that must answer null.
TEST(WordAccess, AccessorsReadReadingsTranslationsAndFields) {
  EngineWithWords env;
  CEngine* e = env.engine();
  CWord* w = Word({CodedReading('v', {{1, 'x'}, {2, 'y'}}, "m", {{"go"}, {"walk"}}), CodedReading('n', {}, "", {{"way"}})});
  std::strcpy(w->homonyms.GetAt(0)->lemma, "ir");
  std::strcpy(w->homonyms.GetAt(1)->lemma, "camino");
  w->caseMark = 'L';
  w->enclosureMark = '"';
  w->wordId = 10004;
  w->wordClass = 'X';
  env.UseWordList({w});
  EXPECT_EQ(HomonymCountAt(e, 1), 2);
  EXPECT_EQ(GetHomonymAt(e, 1, 2), nullptr);
  EXPECT_EQ(TranslationCountAt(e, 1, 0), 2);
  EXPECT_STREQ(GetTranslationAt(e, 1, 0, 1)->text, "walk");
  EXPECT_EQ(GetTranslationAt(e, 1, 0, 2), nullptr);
  EXPECT_STREQ(GetShortCodeAt(e, 1, 0), "m");
  // The returned pointer starts at position 1 of the grammar code, so its element 0 is the letter
  // set there; the next accessor starts one position later.
  EXPECT_EQ(GetCodeFrom1At(e, 1)[0], 'x');
  EXPECT_EQ(GetCodeFrom2At(e, 1)[0], 'y');
  EXPECT_EQ(GetClassLetterAt(e, 1), 'v');
  EXPECT_STREQ(GetLemmaAt(e, 1), "ir");
  EXPECT_STREQ(GetLemmaOfClassAt(e, 1, 'n'), "camino");
  EXPECT_STREQ(GetLemmaOfClassAt(e, 1, 'a'), "ir");  // no such class: the first reading's
  EXPECT_EQ(GetCaseMarkAt(e, 1), 'L');
  EXPECT_EQ(GetEnclosureMarkAt(e, 1), '"');
  EXPECT_EQ(GetWordIdAt(e, 1), 10004);
  EXPECT_EQ(GetTokenClassAt(e, 1), 'X');
  // The result is the index of the added reading, not the new count: two readings were at 0 and 1,
  // so the third gets 2.
  EXPECT_EQ(AddHomonymAt(e, 1, CodedReading('a')), 2);
  EXPECT_EQ(AddHomonymAt(e, 5, CodedReading('a')), -1);  // deleted, not leaked
}

TEST(WordAccess, SlotFieldsAndLinks) {
  EngineWithWords env;
  CEngine* e = env.engine();
  env.UseSentence({{Named("a0"), Named("a1")}});
  env.Slot(0)->role = 'S';
  env.Slot(0)->current = 1;
  env.Slot(0)->second = -1;
  EXPECT_EQ(GetRoleAt(e, 0), 'S');
  // Index 0 is a valid second alternative, as the next step shows, so -1 has to stand for having
  // none.
  EXPECT_EQ(GetSecondaryAltAt(e, 0), nullptr);
  env.Slot(0)->second = 0;
  EXPECT_STREQ(GetSecondaryAltAt(e, 0)->text, "a0");
  SetLinkAt(e, 0, 7, 2);
  EXPECT_EQ(env.Slot(0)->GetAt(1)->linkPos, 7);
  EXPECT_EQ(env.Slot(0)->GetAt(1)->linkAlt, 2);
  EXPECT_EQ(env.Slot(0)->GetAt(0)->linkPos, -1);  // only the current alternative
  // Only slot 0 exists, so position 4 has no role to report.
  EXPECT_EQ(GetRoleAt(e, 4), 0);
}

// Every by-position family answers 0 or null for a missing word and changes nothing.
TEST(WordAccess, MissingWordsAnswerZeroEverywhere) {
  // The list holds one word, so position 1 is the only valid one, and 0, 5 and 9 all name nothing.
  EngineWithWords env;
  CEngine* e = env.engine();
  env.UseWordList({Named("uno")});
  EXPECT_EQ(GetHomonymAt(e, 5, 0), nullptr);
  EXPECT_EQ(GetShortCodeAt(e, 5, 0), nullptr);
  EXPECT_EQ(GetLemmaAt(e, 5), nullptr);
  EXPECT_EQ(GetClassLetterAt(e, 5), 0);
  EXPECT_EQ(IsNounAt(e, 5), 0);
  EXPECT_EQ(IsSeparatorAt(e, 5), 0);
  EXPECT_EQ(GetCodeAt(e, 5, 1), 0);
  EXPECT_EQ(IsParticipleAt(e, 5), 0);
  EXPECT_EQ(KeepByShortCodeAt(e, 5, "x"), 0);
  EXPECT_EQ(FitsCombinedTranslations(e, 1, 5), 0);
  EXPECT_EQ(FindTranslationInFirstRange(e, 5), nullptr);
  // This accessor answers with an empty string where the other text accessors in this test give
  // null.
  EXPECT_STREQ(GetLastTranslationWord(e, 5, 0), "");
  // These calls return nothing that is checked, so their effect is judged by word 1 still reading
  // "uno" afterwards. JoinWords is the sharpest case: its first position does exist and must stay
  // untouched because the others do not.
  SetTranslationAt(e, 5, "x");
  JoinWords(e, 1, 5, 5);
  DropNounReadingAt(e, 0);
  MakeNounAt(e, 0);
  SplitQuotesFromTranslation(e, 9);
  EXPECT_STREQ(GetWordTextAt(e, 1), "uno");
  // A word without readings: the first-reading accessors answer nothing.
  env.UseWordList({new CWord()});
  // Position 1 is valid here, so the null comes from the empty reading list and not from a missing
  // word.
  EXPECT_EQ(GetLemmaAt(e, 1), nullptr);
  EXPECT_EQ(Code1IsUAt(e, 1), 0);
  EXPECT_EQ(WordIsNullWord(e, GetWordAt(e, 1)), 0);
}

}  // namespace

}  // namespace es_en
