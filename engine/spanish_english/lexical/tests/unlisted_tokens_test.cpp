// Roman numerals and verbs with enclitic pronouns, tokenised over a small
// dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/spanish_english/lexical/unlisted_tokens.h"
#include "engine/spanish_english/lexical/tests/tokenizer_fixture.h"

namespace es_en {

namespace {

// Verb forms carry their form letter at code position 2: 'a' infinitive,
// 0x86 imperative 2sg, 0x9A gerund, 'j' present 3sg. "lo" is an article
// before it is a pronoun; "V" is a letter name (a noun).
constexpr char kSpecialDictionary[] = R"(
dictionary SE
entry me
  features pronoun, 2=p
  tr me
entry lo
  features article
  tr the
entry lo
  features pronoun, 2=v
  tr it
entry las
  features pronoun, 2=s
  tr them
entry te
  features pronoun, 2=r
  tr you
entry da
  features verb, 2=\x86
  tr give
entry haz
  features verb, 2=\x86
  tr do
entry ve
  features verb, 2=\x86
  tr go
entry decir
  features verb, 2=a
  tr say
entry amar
  features verb, 2=a
  tr love
entry comiendo
  features verb, 2=\x9A
  tr eating
entry cuarentaletrasnobastanparaesteverbotanlargoar
  features verb, 2=a
  tr probe
entry come
  features verb, 2=j
  tr eats
entry casa
  features noun, paradigm casa
  tr house | house
entry siglo
  features noun, paradigm ciudad
  tr century | house
entry de
  features preposition
  tr of
entry v
  features noun, paradigm ciudad
  tr V | house
entry texto
  features noun, paradigm ciudad
  tr text | house
entry p\xA0g.
  features noun, paradigm ciudad
  tr p. | house
entry art.
  features noun, paradigm ciudad
  tr art. | house
entry vol.
  features noun, paradigm ciudad
  tr vol. | house
)";

class SpecialTokensTest : public tokenizer_fixture::TokenizerTestOver<kSpecialDictionary> {
 protected:
  // The translations of the word's first reading, joined by '|'.
  std::string Translations(int p) {
    std::string out;
    for (int t = 0; t < 20 && Translation(p, t) != "<none>"; ++t) out += (t > 0 ? "|" : "") + Translation(p, t);
    return out;
  }
  // Position of the first word with this text, 0 when none.
  int Find(const std::string& text) {
    for (int i = 1; i <= Count(); ++i)
      if (Text(i) == text) return i;
    return 0;
  }
};

// --- Enclitic pronouns ----------------------------------------------------------

struct SplitCase {
  const char* window;
  const char* texts;    // word texts after the split, joined by '|'
  int pronouns;         // pronoun words before the verb
  const char* verbTr;   // the verb's translation
};

TEST_F(SpecialTokensTest, EncliticPronounsSplitIntoPronounsThenVerb) {
  const SplitCase cases[] = {
      {"d\xA0melo", "me|lo|d\xA0", 2, "give"},
      {"hazlo", "lo|haz", 1, "do"},
      {"decirlo", "lo|decir", 1, "say"},
      {"comi\x82ndolas", "las|comi\x82ndo", 1, "eating"},
      {"vete", "te|ve", 1, "go"},
      {"amarte", "te|amar", 1, "love"},
      // A token longer than 40 characters splits at its real end.
      {"cuarentaletrasnobastanparaesteverbotanlargoarlo", "lo|cuarentaletrasnobastanparaesteverbotanlargoar", 1,
       "probe"},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.window);
    Tokenize(c.window);
    ASSERT_EQ(Texts(), c.texts);
    const int verb = c.pronouns + 1;
    EXPECT_EQ(Translation(verb), c.verbTr);
    EXPECT_EQ(Word(verb)->homonyms.GetAt(0)->partOfSpeech, 'v');
    for (int k = 1; k <= c.pronouns; ++k) {
      EXPECT_EQ(Word(k)->homonyms.GetAt(0)->partOfSpeech, 'm') << k;
      EXPECT_EQ(CodeAt(k, 19), 'I') << k;
    }
    // Spans: every word covers its own letters; in the token the verb comes
    // first, then the pronouns in list order.
    EXPECT_EQ(Word(verb)->startPos, 0);
    EXPECT_EQ(Word(verb)->endPos, Word(1)->startPos);
    for (int k = 1; k < c.pronouns; ++k) EXPECT_EQ(Word(k)->endPos, Word(k + 1)->startPos) << k;
    EXPECT_EQ(Word(c.pronouns)->endPos, static_cast<int>(std::string(c.window).size()));
    EXPECT_EQ(Word(1)->startPos, static_cast<int>(std::strlen(Text(verb).c_str())));
  }
}

TEST_F(SpecialTokensTest, TwoPronounsTakeOrderMarksAndTheImperativeKeepsItsRows) {
  Tokenize("d\xA0melo");
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(CodeAt(1, 4), 'e');
  EXPECT_EQ(CodeAt(2, 4), 'b');
  const CHomonym* verb = Word(3)->homonyms.GetAt(0);
  for (int r = 0; r < kFeatureRows && verb->features[r][kFeatureVerbForm] != 0; ++r)
    EXPECT_EQ(verb->features[r][kFeatureVerbForm], 256) << r;
  EXPECT_NE(verb->features[0][kFeatureVerbForm], 0);

  Tokenize("amarte");
  ASSERT_EQ(Count(), 2);
  EXPECT_NE(CodeAt(1, 4), 'e');
  EXPECT_NE(CodeAt(1, 4), 'b');
}

TEST_F(SpecialTokensTest, TokensThatAreNoVerbWithPronounsStayOneWord) {
  // Too short; a stem without an infinitive, gerund or imperative reading
  // ("come" present); a pronoun-like end on an unknown stem.
  for (const char* window : {"dal", "comelo", "xyzlo"}) {
    SCOPED_TRACE(window);
    Tokenize(window);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Text(1), window);
    EXPECT_EQ(Find("lo"), 0);
  }
  Tokenize("casa comelo casa");
  EXPECT_EQ(Texts(), "casa|comelo|casa");
}

// --- Roman numerals ---------------------------------------------------------------

TEST_F(SpecialTokensTest, RomanNumeralInTextBecomesNumeralWord) {
  Tokenize("siglo XIX de");
  ASSERT_EQ(Texts(), "siglo|XIX|de");
  EXPECT_EQ(CodeAt(2, 0), 'h');
  EXPECT_EQ(CodeAt(2, 2), '1');
  EXPECT_EQ(CodeAt(2, 3), '9');
  EXPECT_EQ(CodeAt(2, 4), 'R');
  EXPECT_EQ(CodeAt(2, 27), 'h');
  EXPECT_EQ(Translation(2), "XIX");
  EXPECT_EQ(Word(2)->tokenClass, 'N');
}

struct RomanCase {
  const char* window;
  int position;       // the word to test
  const char* text;   // its translation (a numeral) or its text
  char cls;           // code position 0; 0: no numeral
  const char* value;  // code positions 2-3
};

TEST_F(SpecialTokensTest, RomanNumeralForms) {
  const RomanCase cases[] = {
      {"casa XIV casa", 2, "XIV", 'h', "14"},
      {"casa MIL casa", 2, "MIL", 0, ""},
      {"casa mil casa", 2, "mil", 0, ""},
      {"casa ill casa", 2, "ill", 0, ""},
      {"casa Il casa", 2, "Il", 0, ""},
      {"casa ii casa", 2, "ii", 0, ""},          // lower case needs a context
      {"casa ( ii ) casa", 2, "(ii)", 'h', "02"},
      {"casa ( iv ) casa", 2, "(iv)", 'h', "04"},
      {"( iv ) casa", 1, "(iv)", '\xE9', "04"},  // a label at the start
      {"IV . texto", 1, "IV.", '\xE9', "04"},
      {"IV . Texto", 1, "IV.", '\xE9', "04"},   // the sentence end keeps the value
      {"casa XX", 2, "XX", 'h', "20"},
      {"casa \x95X casa", 2, "XX", 'h', "20"},  // 0x95 reads as X
      {"casa V casa", 2, "v", 0, ""},             // the letter name
      {"casa ( V ) casa", 2, "(V)", 'h', "05"},
      {"casa V . casa", 2, "V.", 'h', "05"},       // the period form takes it too
      {"casa C casa", 2, "C", 0, ""},             // no roman letter here
      {"casa IIII casa", 2, "IIII", 0, ""},       // no numeral
  };
  for (const RomanCase& c : cases) {
    SCOPED_TRACE(c.window);
    Tokenize(c.window);
    if (c.cls == 0) {
      EXPECT_EQ(Text(c.position), c.text);
      EXPECT_NE(CodeAt(c.position, 4), 'R');
      continue;
    }
    EXPECT_EQ(Translation(c.position), c.text);
    EXPECT_EQ(CodeAt(c.position, 0), c.cls);
    EXPECT_EQ(std::string() + CodeAt(c.position, 2) + CodeAt(c.position, 3), c.value);
    EXPECT_EQ(CodeAt(c.position, 4), 'R');
  }
}

TEST_F(SpecialTokensTest, OrdinalsBecomeTheOrdinalsWord) {
  Tokenize("casa II\xA7 casa");
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Translation(2), "IInd");
  EXPECT_EQ(Word(2)->tokenClass, 'N');
  Tokenize("casa 2-da casa");  // the hyphen before an ordinal ending goes
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Translation(2), "2nd");
}

TEST_F(SpecialTokensTest, RomanNumeralBeforeCapitalInMidSentenceLeavesThePeriod) {
  Tokenize("casa IV . Texto");
  EXPECT_EQ(Text(2), "IV");
  EXPECT_EQ(Text(3), ".");
  EXPECT_EQ(CodeAt(2, 0), 'h');
}

// --- Tokens with an inner period -------------------------------------------------

TEST_F(SpecialTokensTest, AbbreviationGluedToATailKeepsTheTailAsWritten) {
  const struct {
    const char* window;
    const char* translations;  // of the word at 2
    char caseMark;
  } cases[] = {
      {"casa p\xA0g.12 casa", "p.|12", ' '},
      {"casa Art.3b casa", "art.|3b", 'L'},
      {"casa VOL.2 casa", "vol.|2", 'L'},  // no abbreviation in capitals
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    Tokenize(c.window);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Translations(2), c.translations);
    EXPECT_EQ(Word(2)->caseMark, c.caseMark);
  }
  // An unknown head, and no period at all: the token stays as it is.
  for (const char* window : {"casa xyz.12 casa", "casa abc12 casa"}) {
    SCOPED_TRACE(window);
    Tokenize(window);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Translations(2).find('|'), std::string::npos);
  }
}

// --- Phrase ends and ordinal endings ---------------------------------------------

TEST(OrdinalSuffixTest, OnlyWholeEndingsCount) {
  const struct {
    const char* text;
    int16_t answer;
  } cases[] = {{"os", 1},   {"ndas", 1}, {"\xA7", 1}, {"\xA6", 1}, {"o", 1},      {"er", 0},
               {"OS", 0},   {"dos ", 0}, {"", 0},     {"\xA7o", 0}, {"\xA6 ", 0}, {"ndass", 0}};
  for (const auto& c : cases) EXPECT_EQ(IsOrdinalSuffix(nullptr, c.text), c.answer) << c.text;
  EXPECT_EQ(IsOrdinalSuffix(nullptr, nullptr), 0);
}

struct AdvanceCase {
  const char* window;
  int16_t scanPos;      // on the blank behind the token
  int16_t matchLength;  // offset of the entry's last window word from the next token
  int16_t retry;        // whole-phrase retry, headword "de la"
  int16_t expected;     // scanPos after: the blank behind the last word, or its final mark
  int16_t matchAfter;
};

TEST_F(SpecialTokensTest, AdvancePastPhraseEndsBehindTheEntrysLastWord) {
  const AdvanceCase cases[] = {
      {"de la casa nueva", 2, 3, 0, 10, 3},
      {"de a\xA4o/ casa", 2, 0, 0, 6, 0},          // ends on the slash
      {"de abcdefghijkl x", 2, 0, 0, 13, 0},       // a long word counts as 10
      {"de la casa", 2, 4, 1, 5, 1},               // the retry takes 3 off
      {"de la casa", 2, 1, 1, 5, 0},               // never below 0
      {"de la", 2, 40, 0, 5, 40},                  // never past the window
  };
  for (const AdvanceCase& c : cases) {
    SCOPED_TRACE(c.window);
    SetWindow(c.window);
    e()->scanPos = c.scanPos;
    e()->wholePhraseRetry = c.retry;
    int16_t match = c.matchLength;
    EXPECT_EQ(AdvancePastPhrase(e(), &match, "de la"), 1);
    EXPECT_EQ(e()->scanPos, c.expected);
    EXPECT_EQ(match, c.matchAfter);
    EXPECT_GE(e()->scanPos, c.scanPos);
  }
}

}  // namespace

}  // namespace es_en
