// Joining words and the translation-form operations.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace word_fixtures;

namespace {

// The paradigm ranges are globals and must be set before a test looks at a translation code: 150
// is then a noun, 410 a verb and 470 the "be" verb. env_ owns the words given to it, so a test's
// pointers hold only until the next UseWordList.
class WordJoining : public ::testing::Test {
 protected:
  void SetUp() override {
    UseTestParadigmRanges();
  }
  CEngine* e() { return env_.engine(); }
  EngineWithWords env_;
};

// Each reading carries the same string as short code and as its one translation, so a joined
// reading shows where both parts came from.
CWord* Coded(std::initializer_list<const char*> shortCodes, const char* text) {
  CWord* w = Word({}, text);
  for (const char* sc : shortCodes) w->homonyms.Append(CodedReading('n', {}, sc, {{sc}}));
  return w;
}

// Puts a reading's translations together without a separator, so "ax" means "a" followed by "x".
std::string FirstTexts(const CWord& w) {
  std::string out;
  for (int i = 0; i < w.homonyms.Count(); ++i) {
    const CHomonym* h = w.homonyms.GetAt(i);
    out += (i ? "|" : "");
    for (int t = 0; t < h->Count(); ++t) out += h->GetAt(t)->text;
  }
  return out;
}

TEST_F(WordJoining, JoinWordsCombinesEveryReadingInBlocks) {
  CWord* ab = Coded({"a", "b"}, "de");
  CWord* xyz = Coded({"x", "y", "z"}, "nada");
  env_.UseWordList({ab, xyz});
  // The last argument names the word that receives the result. Its readings are repeated as a
  // block for each reading of the other word, 3 * 2 = 6. The receiver's short code comes first,
  // but the translations stay in sentence order.
  JoinWords(e(), 1, 2, 2);
  EXPECT_EQ(ShortCodes(*xyz), "xa|ya|za|xb|yb|zb");
  EXPECT_EQ(FirstTexts(*xyz), "ax|ay|az|bx|by|bz");  // the first word's translations first
  EXPECT_STREQ(xyz->text, "de nada");
  // The first word gets the separating blank even when the second receives the join; its readings
  // stay as they were.
  EXPECT_STREQ(ab->text, "de ");
  EXPECT_EQ(ab->homonyms.Count(), 2);

  CWord* ab2 = Coded({"a", "b"}, "de");
  CWord* xyz2 = Coded({"x", "y", "z"}, "nada");
  env_.UseWordList({ab2, xyz2});
  // With the first word as receiver the blocks are a,b repeated for x, y and z, and here marks and
  // translations have the same order.
  JoinWords(e(), 1, 2, 1);
  EXPECT_EQ(ShortCodes(*ab2), "ax|bx|ay|by|az|bz");
  EXPECT_EQ(FirstTexts(*ab2), "ax|bx|ay|by|az|bz");
  EXPECT_STREQ(ab2->text, "de nada");
  EXPECT_EQ(xyz2->homonyms.Count(), 3);
}

TEST_F(WordJoining, JoinedShortCodesLemmasAndTextsAreCut) {
  CWord* a = Coded({"abcdef"}, "a");
  CWord* b = Coded({"ghijklm"}, "b");
  std::strcpy(a->homonyms.GetAt(0)->lemma, "de");
  std::strcpy(b->homonyms.GetAt(0)->lemma, "nada");
  std::memset(b->text, 'x', 127);
  env_.UseWordList({a, b});
  JoinWords(e(), 1, 2, 1);
  // The joined marks would be 13 characters and are cut to 10. The lemmas are joined with a blank,
  // and the text, 1 + 1 + 127 characters, is cut to 127.
  EXPECT_STREQ(a->homonyms.GetAt(0)->shortCode, "abcdefghij");
  EXPECT_STREQ(a->homonyms.GetAt(0)->lemma, "de nada");
  EXPECT_EQ(std::strlen(a->text), 127u);
}

// Readings with equal short codes are merged, and what remains is joined. The first word's "q"
// pairs with both "q" readings of the second, giving "qq" as text while the mark stays a single
// "q"; a join would have doubled it. The empty short code is left over and joins with "r".
TEST_F(WordJoining, MergeWordPairMergesEqualShortCodesAndJoinsTheRest) {
  CWord* first = Coded({"q", ""}, "uno");
  CWord* second = Coded({"q", "q", "r"}, "dos");
  first->wordId = 10001;
  env_.UseWordList({first, second});
  MergeWordPair(e(), 1, 2, 2);
  ASSERT_EQ(env_.engine()->wordList->Count(), 2);  // the scratch word is gone
  EXPECT_EQ(env_.engine()->wordList->Get(1), first);
  EXPECT_EQ(ShortCodes(*first), "");        // the q reading left the first word
  EXPECT_EQ(ShortCodes(*second), "r|q|q");  // joined first, merged pairs after
  EXPECT_EQ(FirstTexts(*second), "r|qq|qq");
}

TEST_F(WordJoining, MergeHomonymsIntoAppendsAndRemovesTheOther) {
  env_.UseWordList({Coded({"a"}, "uno"), Coded({"b", "c"}, "dos")});
  // The readings of word 2 go behind those of word 1, and word 2 leaves the list, so later words
  // would move up one position.
  MergeHomonymsInto(e(), 1, 2, 1);
  ASSERT_EQ(env_.engine()->wordList->Count(), 1);
  EXPECT_EQ(ShortCodes(*GetWordAt(e(), 1)), "a|b|c");
  MergeHomonymsInto(e(), 1, 2, 3);  // neither: nothing
  EXPECT_EQ(env_.engine()->wordList->Count(), 1);
}

// Two limits apply to the combined word: 48 translations, and 1023 characters with one extra
// counted per translation. A word's translations are repeated for each reading of the other word,
// which is why reading counts enter the sum.
TEST_F(WordJoining, FitsCombinedTranslationsCountsEveryCombination) {
  auto words = [](int readingsA, int translationsA, int readingsB, int translationsB, int textLength) {
    auto make = [&](int readings, int translations) {
      CWord* w = Word({});
      for (int r = 0; r < readings; ++r) w->homonyms.Append(CodedReading('n'));
      std::string text(textLength, 't');
      // Spreads the translations over the readings in turn; the sums below use the word's total,
      // so the distribution does not matter.
      for (int t = 0; t < translations; ++t) w->homonyms.GetAt(t % readings)->Append(NewTranslationVariant(text.c_str(), 100, 1));
      return w;
    };
    return std::pair{make(readingsA, translationsA), make(readingsB, translationsB)};
  };
  auto [a, b] = words(2, 3, 3, 4, 1);  // items 3*3 + 4*2 = 17
  env_.UseWordList({a, b});
  EXPECT_EQ(FitsCombinedTranslations(e(), 1, 2), 1);
  auto [c, d] = words(1, 24, 1, 24, 1);  // 48 items of 2 characters
  env_.UseWordList({c, d});
  EXPECT_EQ(FitsCombinedTranslations(e(), 1, 2), 1);
  d->homonyms.GetAt(0)->Append(NewTranslationVariant("t", 100, 1));  // 49
  EXPECT_EQ(FitsCombinedTranslations(e(), 1, 2), 0);
  // 12 * (84 + 1) + (2 + 1) = 1023 just fits. One more character in the last text makes 1024 and
  // fails, although 13 translations are far below the other limit.
  CWord* long_ = Word({CodedReading('n')});  // 12 texts of 84 characters and one of 2: 1023
  for (int t = 0; t < 12; ++t) long_->homonyms.GetAt(0)->Append(NewTranslationVariant(std::string(84, 't').c_str(), 100, 1));
  long_->homonyms.GetAt(0)->Append(NewTranslationVariant("tt", 100, 1));
  env_.UseWordList({long_, Word({CodedReading('n')})});
  EXPECT_EQ(FitsCombinedTranslations(e(), 1, 2), 1);
  std::strcpy(long_->homonyms.GetAt(0)->GetAt(12)->text, "ttt");  // 1024
  EXPECT_EQ(FitsCombinedTranslations(e(), 1, 2), 0);
  EXPECT_EQ(FitsCombinedTranslations(e(), 3, 1), 1);  // empty range
  env_.UseWordList({new CWord(), Coded({"a"}, "b")});  // no readings: counted as one, no division by 0
  EXPECT_EQ(FitsCombinedTranslations(e(), 1, 2), 1);
}

// A thousands range in the old form is kept and only the number below it is replaced, so 2004 with
// 1005 gives 2005. An old form without a range takes the new one as it is: 3 with 1005 gives 1005.
TEST_F(WordJoining, FormFlagsKeepTheirRange) {
  const struct { int16_t old, form, expected; } cases[] = {
      {1003, 2, 1002}, {2004, 5, 2005}, {2004, 1005, 2005}, {1003, 1005, 1005}, {3, 1005, 1005}, {3, 2, 2}};
  for (const auto& c : cases) EXPECT_EQ(CombineFormFlags(c.old, c.form), c.expected) << c.old << " " << c.form;
}

TEST_F(WordJoining, BeenAndBeingForTheBeVerb) {
  // Column 3 of the feature row decides the outcome: 2048 leads to "been" with form 4, and 1024 to
  // "being" with form 5. The second translation has a noun code and serves as a control.
  auto verb = [](int16_t rowForm) {
    CHomonym* h = WithRow(CodedReading('v', {}, "", {{"*sido", 470, 1}, {"house", 150, 1}}), {{3, rowForm}});
    return Word({h});
  };
  CWord* participle = verb(2048);
  CWord* gerund = verb(1024);
  env_.UseWordList({participle, gerund});
  SetWordForm(e(), 1, 4);
  const TranslationVariant* been = participle->homonyms.GetAt(0)->GetAt(0);
  // The leading "*" is kept, and the text becomes a fixed one, so no ending is looked up for it
  // later.
  EXPECT_STREQ(been->text, "*been");
  EXPECT_EQ(been->code, kFixedTextCode);
  EXPECT_EQ(been->form, 4);
  EXPECT_EQ(participle->homonyms.GetAt(0)->GetAt(1)->form, 1);  // noun-coded: untouched
  EXPECT_EQ(SetTranslationForm(e(), 2, 0, 0, 5), 1);
  EXPECT_STREQ(gerund->homonyms.GetAt(0)->GetAt(0)->text, "*being");
  // The same verb code without the 2048 cell keeps its text; only the form is set.
  CWord* notParticiple = verb(4);
  env_.UseWordList({notParticiple});
  SetWordForm(e(), 1, 4);
  EXPECT_STREQ(notParticiple->homonyms.GetAt(0)->GetAt(0)->text, "*sido");
  EXPECT_EQ(notParticiple->homonyms.GetAt(0)->GetAt(0)->form, 4);
}

TEST_F(WordJoining, VerbHomonymFormFollowsJoinedVerbs) {
  auto word = [](std::initializer_list<Tr> translations) { return Word({CodedReading('v', {}, "", translations)}); };
  CWord* goCome = word({{"go", 410, 1}, {"/", kFixedTextCode, 0}, {"come", 420, 1}});
  CWord* goHouse = word({{"go", 410, 1}, {"-", kFixedTextCode, 0}, {"house", 150, 1}});
  CWord* late = word({{"home", 150, 1}, {"x", 150, 1}, {"go", 410, 1}});
  env_.UseWordList({goCome, goHouse, late});
  // The form passes over the "/" to the second verb. In goHouse the word after the separator has
  // the noun code 150 and keeps form 1.
  EXPECT_EQ(SetVerbHomonymForm(e(), goCome, 0, 3), 1);
  EXPECT_EQ(goCome->homonyms.GetAt(0)->GetAt(2)->form, 3);
  SetVerbObjectForm(e(), goHouse, 3);
  EXPECT_EQ(goHouse->homonyms.GetAt(0)->GetAt(0)->form, 3);
  EXPECT_EQ(goHouse->homonyms.GetAt(0)->GetAt(2)->form, 1);
  // The verb need not come first: two noun-coded translations are skipped before "go" at index 2.
  // The word without readings below answers 0.
  SetVerbHomonymForm(e(), late, 0, 3);
  EXPECT_EQ(late->homonyms.GetAt(0)->GetAt(2)->form, 3);
  std::unique_ptr<CWord> empty(Word({}));
  EXPECT_EQ(SetVerbHomonymForm(e(), empty.get(), 0, 3), 0);
}

// A result from these searches is no proof of a match: when nothing lies in the range, the last
// translation examined comes back. Callers have to check the code of what they get.
TEST_F(WordJoining, SearchesAnswerTheFirstInRangeElseTheLastExamined) {
  CWord* w = Word({CodedReading('v', {}, "", {{"go", 410}}), CodedReading('n', {}, "", {{"way", 150}, {"road", 160}})});
  CWord* none = Word({CodedReading('v', {}, "", {{"go", 410}, {"walk", 420}}), CodedReading('a')});
  env_.UseWordList({w, none});
  EXPECT_STREQ(FindTranslationInFirstRange(e(), 1)->text, "way");
  EXPECT_STREQ(FindVerbTranslation(e(), w, -1)->text, "go");
  // Index 1 limits the search to the noun reading. It has no verb, so its last translation is
  // returned, while -1 searched the word and found "go".
  EXPECT_STREQ(FindVerbTranslation(e(), w, 1)->text, "road");
  EXPECT_STREQ(FindTranslationInFirstRange(e(), 2)->text, "walk");
  // The same word gave "walk" above. This search ends with null when the last reading has no
  // translations, so the two are not interchangeable.
  EXPECT_EQ(FindObjectTranslationInFirstRange(e(), none), nullptr);  // the last reading has none
  EXPECT_STREQ(FindObjectTranslationInFirstRange(e(), w)->text, "way");
  AddTranslationToVerbHomonyms(e(), w, 430, 1, "run", 1);
  // "run" is added to the verb reading, 1 + 1; the noun reading had two translations from the
  // start.
  EXPECT_EQ(w->homonyms.GetAt(0)->Count(), 2);
  EXPECT_EQ(w->homonyms.GetAt(1)->Count(), 2);
}

// Looks at the last translation of a reading and takes what follows its last inner blank. In "ab c
// " the closing blank is not a separator but stays in the answer, "c ".
TEST_F(WordJoining, LastTranslationWord) {
  env_.UseWordList({Word({CodedReading('n', {}, "", {{"x"}, {"go home"}}), CodedReading('n', {}, "", {{"home"}}),
                          CodedReading('n', {}, "", {{"ab c "}}), CodedReading('n')})});
  EXPECT_STREQ(GetLastTranslationWord(e(), 1, 0), "home");
  EXPECT_STREQ(GetLastTranslationWord(e(), 1, 1), "home");
  EXPECT_STREQ(GetLastTranslationWord(e(), 1, 2), "c ");
  EXPECT_STREQ(GetLastTranslationWord(e(), 1, 3), "");  // no translation
}

std::vector<std::string> AllTexts(CWord* w, int reading = 0) { return Texts(*w->homonyms.GetAt(reading)); }

// The opening mark leaves the text and becomes a fixed translation of its own, with the matching
// closing mark behind. A "*" after the mark moves in front of it, so "(*word" gives "*(", "word",
// ")". A text that does not start with the mark is left alone here, as is the class '0' reading.
TEST_F(WordJoining, SplitQuotesMakesFixedTextsAroundTheTranslation) {
  auto quoted = [](char mark, std::initializer_list<Tr> translations, char cls = 'n') {
    CWord* w = Word({CodedReading(cls, {}, "", translations)});
    w->enclosureMark = mark;
    return w;
  };
  CWord* paren = quoted('(', {{"(*word"}});
  CWord* dquote = quoted('"', {{"\"house"}});
  CWord* null = quoted('"', {{"\"casa"}, {"\"x"}}, '0');
  CWord* letter = quoted('"', {{"house"}});
  env_.UseWordList({paren, dquote, null, letter});
  for (int16_t p = 1; p <= 4; ++p) SplitQuotesFromTranslation(e(), p);
  EXPECT_EQ(AllTexts(paren), (std::vector<std::string>{"*(", "word", ")"}));
  EXPECT_EQ(paren->homonyms.GetAt(0)->GetAt(0)->code, kFixedTextCode);
  EXPECT_EQ(AllTexts(dquote), (std::vector<std::string>{"\"", "house", "\""}));
  EXPECT_EQ(AllTexts(null), (std::vector<std::string>{"\"casa", "\"x"}));
  EXPECT_EQ(AllTexts(letter), (std::vector<std::string>{"house"}));
  // The mark is reset to '0' even where nothing was split, so a second call finds no enclosure to
  // handle.
  for (CWord* w : {paren, dquote, null, letter}) EXPECT_EQ(w->enclosureMark, '0');
}

// Regression: the other readings lost their first character, and a reading
// without translations was read through null.
TEST_F(WordJoining, split_quotes_keeps_other_readings_text) {
  // The second reading gets quotes because the word has them, but its text does not start with
  // one, so no character may be stripped from it.
  CWord* w = Word({CodedReading('n', {}, "", {{"\"casa"}}), CodedReading('v', {}, "", {{"house"}}), CodedReading('a')});
  w->enclosureMark = '"';
  env_.UseWordList({w});
  SplitQuotesFromTranslation(e(), 1);
  EXPECT_EQ(AllTexts(w, 1), (std::vector<std::string>{"\"", "house", "\""}));
  EXPECT_EQ(w->homonyms.GetAt(2)->Count(), 0);
}

}  // namespace

namespace {

TEST(MarkSets, HoldTheirFixedBytes) {
  EXPECT_EQ(std::strlen(g_symbolChars), 69u);
  EXPECT_EQ(std::strlen(g_leadingMarkChars), 66u);
  // The leading marks are a subset of the symbols, three bytes shorter, and the three bytes tested
  // next are not among them. A change to one string has to keep this relation.
  for (const char* c = g_leadingMarkChars; *c; ++c) EXPECT_NE(std::strchr(g_symbolChars, *c), nullptr);
  for (char gone : {'%', '\x0E', '\xA7'}) EXPECT_EQ(std::strchr(g_leadingMarkChars, gone), nullptr);
}

}  // namespace

}  // namespace es_en
