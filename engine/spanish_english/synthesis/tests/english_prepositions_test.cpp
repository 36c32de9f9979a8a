// English preposition choice: the class-letter table, the negated
// preposition, prepositions before place pronouns, the comparative
// conjunctions and "born".
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/synthesis/english_prepositions.h"

namespace es_en {

namespace {

using namespace clause_fixtures;

// Translations of one reading are joined by a comma and readings by " | ", so one string shows
// both levels. A null word gives an empty string.
std::string Texts(CEngine* e, CWord* w) {
  std::string out;
  for (int h = 0; w != nullptr && h < w->homonyms.Count(); ++h) {
    if (h > 0) out += " | ";
    for (int t = 0; t < WordTranslationCount(e, w, int16_t(h)); ++t) {
      if (t > 0) out += ",";
      out += WordGetTranslation(e, w, int16_t(h), int16_t(t))->text;
    }
  }
  return out;
}

class EnglishPrepositionTest : public ::testing::Test {
 protected:
  void Build(const std::vector<P>& positions) {
    BuildSentence(e_.get(), positions);
    ClearStore(e_.get());
    // Just the clause limits are set here; a test whose rule depends on the predicate stores it
    // after this call.
    e_->clauseStart[0] = 0;
    e_->clauseEnd[0] = int16_t(positions.size() - 1);
  }
  std::string At(int16_t pos) { return Texts(e_.get(), GetWordAt(e_.get(), pos)); }
  Engine e_;
};

TEST_F(EnglishPrepositionTest, EveryClassLetterGivesItsText) {
  // An empty text is a real entry: the preposition keeps one reading that says nothing. "de" in
  // the last two pairs marks letters outside the table.
  const std::pair<char, const char*> table[] = {
      {'*', ""},         {'0', ""},          {'\xEB', ""},       {'1', "after"},   {'2', "under"},
      {'3', "between"},  {'4', "up to"},     {'5', "along"},     {'6', "round"},   {'7', "before"},
      {'8', "without"},  {'9', "through"},   {'b', "among"},     {'d', "on"},      {'h', "about"},
      {'i', "according to"}, {'j', "upon"},  {'l', "like"},      {'q', "towards"}, {'t', "of"},
      {'w', "at"},       {'z', "over"},      {'\xA1', "by"},     {'\xA3', "than"}, {'\xA6', "from"},
      {'\xAB', "with"},  {'\xAF', "for"},    {'\xE4', "per"},    {'\xE6', "as"},   {'\xE9', "to"},
      {'\xED', "into"},  {'\xEE', "against"}, {'\xEF', "in"},    {'Y', "de"},      {'a', "de"},
  };
  for (const auto& [letter, english] : table) {
    // The word is rebuilt for each letter because a match reduces its two readings, "de | of", to
    // one.
    Build({P{{W{1, 'p', {{3, 'd'}}, {}, -1, -1, "de", {W{0, 'p', {}, {}, -1, -1, "of"}}}}}});
    ChooseEnglishPreposition(e_.get(), GetWordAt(e_.get(), 0), letter);
    // A letter of the table leaves one reading with its text; others change nothing.
    EXPECT_EQ(At(0), std::string(english) == "de" ? "de | of" : english) << int(static_cast<unsigned char>(letter));
  }
}

TEST_F(EnglishPrepositionTest, AccordingKeepsTheToOfTheNextWord) {
  Build({P{{W{1, 'p', {}, {}, -1, -1, "segun"}}}, P{{W{2, 'p', {}, {}, -1, -1, "to"}}}});
  ChooseEnglishPreposition(e_.get(), GetWordAt(e_.get(), 0), 'i');
  EXPECT_EQ(At(0), "according");
  // "today" begins with "to" but is another word, so the full "according to" is kept. The
  // comparison must cover the whole text of the next word.
  Build({P{{W{1, 'p', {}, {}, -1, -1, "segun"}}}, P{{W{2, 'n', {}, {}, -1, -1, "today"}}}});
  ChooseEnglishPreposition(e_.get(), GetWordAt(e_.get(), 0), 'i');
  EXPECT_EQ(At(0), "according to");
}

TEST_F(EnglishPrepositionTest, NegatedPrepositionGetsOneNot) {
  Build({P{{W{1, 'p', {{413, 'N'}}, {}, -1, -1, "tras"}}}});
  CWord* w = GetWordAt(e_.get(), 0);
  ChooseEnglishPreposition(e_.get(), w, '1');
  // The second call finds the "not" of the first and must not add another.
  ChooseEnglishPreposition(e_.get(), w, '1');
  EXPECT_EQ(At(0), "not,after");
  // Code 20 'R' switches the negation off: the same 'N' word now gets the plain "after".
  Build({P{{W{1, 'p', {{413, 'N'}, {20, 'R'}}, {}, -1, -1, "tras"}}}});
  ChooseEnglishPreposition(e_.get(), GetWordAt(e_.get(), 0), '1');
  EXPECT_EQ(At(0), "after");
}

TEST_F(EnglishPrepositionTest, PrepositionBeforePlacePronoun) {
  // 'p' before a pronoun of code 3 'J': silenced, a particle "to" after the pronoun.
  Build({P{{W{1, 'p', {{3, 'p'}}, {}, -1, -1, "para"}}}, P{{W{2, 'm', {{3, 'J'}}, {}, -1, -1, "where"}}},
         P{{W{3, 'v'}}}});
  // The predicate is stored so that the insertion can be seen to move it: "to" enters at 2 and the
  // verb goes from 2 to 3.
  e_->predicate[0] = 2;
  // The position passed is the pronoun's, 1; the preposition is found just before it.
  TranslateDirectionPreposition(e_.get(), 1, 0, 0);
  ASSERT_EQ(e_->sentence->Count(), 4);
  EXPECT_EQ(At(0), "@");
  EXPECT_EQ(At(1), "where");
  EXPECT_EQ(At(2), "to");
  EXPECT_EQ(GetClassLetterAt(e_.get(), 2), 'k');
  EXPECT_EQ(GetCodeAt(e_.get(), 2, 10), 'X');
  EXPECT_EQ(e_->predicate[0], 3);
  // 'd': "wherefrom"; 'h' before a pronoun of code 3 'K': "till".
  Build({P{{W{1, 'p', {{3, 'd'}}, {}, -1, -1, "de"}}}, P{{W{2, 'm', {{3, 'J'}}, {}, -1, -1, "where"}}}});
  TranslateDirectionPreposition(e_.get(), 1, 0, 0);
  EXPECT_EQ(At(0), "@");
  EXPECT_EQ(At(1), "wherefrom");
  Build({P{{W{1, 'p', {{3, 'h'}}, {}, -1, -1, "hasta"}}}, P{{W{2, 'm', {{3, 'K'}}, {}, -1, -1, "when"}}}});
  TranslateDirectionPreposition(e_.get(), 1, 0, 0);
  EXPECT_EQ(At(0), "till");
}

TEST_F(EnglishPrepositionTest, AlongWithAfterACommaOnly) {
  // The same conjunction is tried behind three classes of word: a noun leaves "and", a comma gives
  // "along with" and a verb "as well as".
  const W conj{2, 'c', {{3, '6'}}, {}, -1, -1, "and"};
  Build({P{{W{1, 'n'}}}, P{{conj}}, P{{W{3, 'n'}}}});
  TranslateSuchAsAlongWith(e_.get(), 1, 0);
  EXPECT_EQ(At(1), "and");
  Build({P{{W{1, ','}}}, P{{conj}}, P{{W{3, 'n'}}}});
  TranslateSuchAsAlongWith(e_.get(), 1, 0);
  EXPECT_EQ(At(1), "along with");
  Build({P{{W{1, 'v'}}}, P{{conj}}, P{{W{3, 'n'}}}});
  TranslateSuchAsAlongWith(e_.get(), 1, 0);
  EXPECT_EQ(At(1), "as well as");
  Build({P{{W{1, 'v'}}}, P{{W{2, 'c', {{3, '3'}}, {}, -1, -1, "como"}}}, P{{W{3, 'n'}}}});
  // In this case the verb at 0 is also the clause's predicate, and code 3 is '3' instead of '6',
  // which gives "such as".
  e_->predicate[0] = 0;
  TranslateSuchAsAlongWith(e_.get(), 1, 0);
  EXPECT_EQ(At(1), "such as");
}

TEST_F(EnglishPrepositionTest, BornAfterAnAgreeingNoun) {
  // Noun and participle share this row, so they agree in features 1 and 2.
  const std::vector<std::pair<int, int16_t>> masc = {{1, 1}, {2, 1}};
  const W noun{1, 'n', {}, {masc}};
  // The participle has a verb reading and an 'e' reading. The checks compare the first four
  // characters because further text may follow "born".
  const W participle{3, 'v', {{130, 'i'}}, {{{1, 1}, {2, 1}, {3, 2048}}}, -1, -1, "nacido",
                     {W{0, 'e', {}, {masc}}}};
  Build({P{{noun}}, P{{W{2, ','}}}, P{{participle}}});
  TranslateBorn(e_.get(), 2, 0);
  EXPECT_EQ(At(2).substr(0, 4), "born");
  // A comma between noun and participle does not block "born", but a word of class 'd' does. In
  // the last sentence the two stand side by side.
  Build({P{{noun}}, P{{W{2, 'd'}}}, P{{participle}}});
  TranslateBorn(e_.get(), 2, 0);
  EXPECT_NE(At(2).substr(0, 4), "born");
  Build({P{{noun}}, P{{participle}}});
  TranslateBorn(e_.get(), 1, 0);
  EXPECT_EQ(At(1).substr(0, 4), "born");
}

}  // namespace

}  // namespace es_en
