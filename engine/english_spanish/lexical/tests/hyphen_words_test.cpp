// Hyphenated English words over the real dictionary: the compound analysis
// and its kinds, the special forms, the -based/-wide words and the split.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/lexical/hyphen_compounds.h"
#include "engine/english_spanish/lexical/hyphen_forms.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "engine/english_spanish/lexical/word_analysis.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "testing/lexicon.h"

namespace en_es {
namespace {

// The tests reach the hyphen code by two routes. Place() prepares the engine by hand so that one
// analysis function can be called directly on a word, while the series tests pass a whole window
// to Cut() and compare the resulting list as one string built by Dump().
class HyphenTest : public WindowTest {
 protected:
  // The word at the start of the window "WORD" + rest, the scan position on
  // the blank after it, token 1 the current token.
  void Place(const char* word, const std::string& rest = " .") {
    // A fresh list for each call lets a loop place several words in one test. Without it the
    // tokens of the previous word would stay in the list and checks such as Count() == 0 would
    // fail.
    delete engine_->wordList;
    engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
    SetWindow(word + rest);
    // The offset counts from 0, so the length of the word is the index of the blank that follows
    // it: "pre-" gives 4.
    engine_->scanPos = static_cast<int16_t>(std::strlen(word));
    engine_->currentWord = 1;
    // Case letter and flags go back to neutral because an earlier word may have changed them. A
    // test that needs another case letter must therefore set it after Place(), not before.
    engine_->tokenCase = ' ';
    engine_->compoundFlags = 0;
    engine_->tokenLength = static_cast<int16_t>(std::strlen(word));
    // The three buffers get the word alone, without the rest of the window. strcpy checks no
    // length, so a new test word has to fit the smallest of them.
    std::strcpy(engine_->tokenText, word);
    std::strcpy(engine_->tokenText2, word);
    std::strcpy(engine_->currentText, word);
  }
  static std::string Trim(const char* text) {
    std::string s = text;
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is the empty string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  // Takes exactly n characters and doesn't look for a terminator, so blanks inside a code stay
  // visible, as in "t00e     ". The caller must keep n within the array.
  static std::string Head(const char* code, int n) { return std::string(code, size_t(n)); }
  // Texts, translations, first code letters and end positions of the list.
  std::string Dump() const {
    std::string out;
    // Tokens are numbered from 1, so the loop runs up to and including Count().
    for (int k = 1; k <= Count(); ++k) {
      // snprintf cuts a token's text at 511 characters instead of overrunning the buffer. A longer
      // expected token could never match.
      char line[512];
      std::snprintf(line, sizeof line, "%s%s=%s[%s]@%d", k > 1 ? " | " : "", Token(k)->tokenText,
                    Translation(k).c_str(), Head(Token(k)->code, 9).c_str(), Token(k)->endPosition);
      out += line;
    }
    return out;
  }
};

// Each row checks two calls. Pairs and kind come from ClassifyHyphenCompound; result, translation
// and category come from AnalyseHyphenCompound.
struct Compound {
  const char* word;
  // The test joins the two halves with one blank, so an empty second half leaves a trailing blank,
  // as in "a0 " for empty-made.
  const char* pairs;  // the code pairs the kinds are read from ("??" for a missing part)
  int kind;           // 0: the analysis ends before a kind
  int result;
  const char* translation;  // of the built entry; null: not compared
  char category;            // code position 1 of the built entry; 0: not compared
};

// In this table kind 0 goes with a result other than 1, and those rows leave translation and
// category uncompared because no built entry is expected. The result codes differ by the reason
// for stopping: in-well gives 0, well-5 gives 2, zqx-zqy gives 3 and the three-part
// well-known-cake gives 8.
const Compound kCompounds[] = {
    {"well-known", "d0 z0", 31, 1, "bien&conoc#", 'e'},
    {"ten-year", "h0 n0", 36, 1, "diez&a\xA4o#de diez&a\xA4os#", 0},
    {"half-empty", "00 a0", 5, 1, "\xB8\tmedio&vac\xA1#", 'a'},     // half-: glue 0
    {"ex-president", "00 n0", 5, 1, "ex&-presidente#", 'n'},  // ex-: glue 1
    {"anti-cake", "00 n0", 5, 1, "antipastel#", 'n'},         // any other prefix: joined
    {"un-known", "00 z0", 5, 1, nullptr, 'e'},                // a participle after "un"
    {"anti-known", "00 z0", 5, 1, nullptr, 'z'},              // ... and after another prefix
    {"non-will", "?? v2", kKindMissingFirst, 1, nullptr, 0},  // a prefix before an auxiliary
    {"salt-and-pepper", "n0 n0", 10, 1, "sal&-y-pimienta#", 'n'},
    {"mid-may", "a0 n0", kKindAdjectiveNoun, 1, "mediados de&mayo#", 'n'},
    {"empty-made", "a0 ", 3, 1, "\xB8\tvac\xA1#", 'a'},
    {"cake-made", "n0 z0", 33, 1, "h&por&pastel#", 'e'},  // -made after a noun read as a word
    {"self-made", "a0 z0", 1, 1, "auto&h#", 0},
    {"in-well", "p0 d0", 0, 0, nullptr, 0},
    {"well-5", "d0 h0", 0, 2, nullptr, 0},
    {"well-known-cake", "d0 ??", 0, 8, nullptr, 0},
    {"zqx-zqy", "?? ??", 0, 3, nullptr, 0},
    {"zqx-1", "?? h0", 0, 3, nullptr, 0},
    {"zqx-.5", "?? h0", 0, 2, nullptr, 0},
};

class CompoundTableTest : public HyphenTest, public ::testing::WithParamInterface<Compound> {};

TEST_P(CompoundTableTest, ClassifiesAndBuilds) {
  const Compound& c = GetParam();
  Place(c.word);
  HyphenCompound state;
  ClassifyHyphenCompound(engine_, c.word, &state);
  EXPECT_EQ(std::string(state.c1) + " " + state.c2, c.pairs);
  EXPECT_EQ(state.kind, c.kind);
  // The word is placed again so that the full analysis starts from the same token state as the
  // classification did, not from what that call left behind.
  Place(c.word);
  DictEntryRecord entry;
  EXPECT_EQ(AnalyseHyphenCompound(engine_, c.word, &entry), c.result);
  // The guard is needed because comparing a std::string with a null pointer is undefined.
  if (c.translation != nullptr) {
    EXPECT_EQ(std::string(entry.translation), c.translation);
  }
  if (c.category != 0) {
    EXPECT_EQ(entry.code[0], c.category);
  }
}

INSTANTIATE_TEST_SUITE_P(Words, CompoundTableTest, ::testing::ValuesIn(kCompounds));

struct Series {
  const char* text;
  const char* tokens;  // text=translation[code 1-9]@end, | between tokens
  // The default lets a row give only its text and tokens. Only the row with "pre- and post-war"
  // sets it.
  bool imported = false;  // a word of the row comes from the imported lexicon
};

// End positions count from 1 in the window: in "a well-known e-mail ." the words end at 1, 12 and
// 19 and the dot at 21. The rows also show what follows a compound that isn't built: in-well
// becomes three tokens, well-5 two without the hyphen, and well-known-cake stays one. Some
// literals are cut after \xA3 because the next letters, "ca", are hexadecimal digits and would be
// read as part of the escape.
const Series kSeries[] = {
    {"a well-known e-mail .",
     "a=un#[t00e     ]@1 | well-known=bien&conoc#[e00r00000]@12 | "
     "e-mail=correo electr\xA2nico#[n00000000]@19 | "
     ".=.#[.00000000]@21"},
    {"a sugar-free drink .",
     "a=un#[t00e     ]@1 | sugar-free=sin az\xA3"
     "car#[a0000000a]@12 | drink=bebida#beb#[g00000000]@18 | .=.#[.00000000]@20"},
    {"pre- and post-war .",
     "pre=pre#[d0000000 ]@3 | -=-#[-00000000]@4 | and=y#[c000d0   ]@8 | "
     "post-war=de&la&posguerra#[a00000000]@17 | "
     ".=.#[.00000000]@19",
     true},
    {"-known .", "-=-#[-00000000]@1 | known=conoc#[z00000000]@6 | .=.#[.00000000]@8"},
    {"in-well .",
     "in=\xB8\ten#[p000f0000]@2 | -=-#[-00000000]@3 | "
     "well=\xB8\tbien#[d0000000 ]@7 | .=.#[.00000000]@9"},
    {"well-5 .", "well=\xB8\tbien#[d0000000 ]@4 | 5=5#[h00050000]@6 | .=.#[.00000000]@8"},
    {"well-known-cake .", "well-known-cake=well-known-cake#[000000000]@15 | .=.#[.00000000]@17"},
    {"zqwell-zqknown .", "zqwell-zqknown=zqwell-zqknown#[000000000]@14 | .=.#[.00000000]@16"},
    {"x-y .", "x-y=x-y#[000000000]@3 | .=.#[.00000000]@5"},
    {"Ctrl-C .", "Ctrl-C=Ctrl-C#[n00ec000o]@6 | .=.#[.00000000]@8"},
    {"a-b=c .", "a-b=c=a-b=c#[d0000000 ]@5 | .=.#[.00000000]@7"},
    {"Evidence-based .", "Evidence-based=a base&de&evidencia#[a0000000a]@14 | .=.#[.00000000]@16"},
    {"evidence-related .",
     "evidence-related=relacionad&con&la "
     "evidencia#[a0000000a]@16 | .=.#[.00000000]@18"},
    {"web-wide .", "web-wide=por toda web#[a0000000a]@8 | .=.#[.00000000]@10"},
    {"mile-wide .", "mile-wide=\x0F\tmilla de largo#[a0000000a]@9 | .=.#[.00000000]@11"},
    {"in post-1945 .",
     "in=\xB8\ten#[p000f0000]@2 | post-1945=despu\x82s "
     "de&1945#[a0000000a]@12 | .=.#[.00000000]@14"},
    {"the post-1945 .",
     "the=#[t000     ]@3 | post-=despu\x82s de#[p0000000 ]@9 | "
     "1945=1945#[n00ec\xA1t0o]@13 | .=.#[.00000000]@15"},
    {"half-past .", "half-past=y media#[d0000000 ]@9 | .=.#[.00000000]@11"},
    {"salt-and-pepper .", "salt-and-pepper=sal&-y-pimienta#[n00000000]@15 | .=.#[.00000000]@17"},
    {"mid-may .", "mid-may=mediados de&mayo#[n00ec\xA1t0o]@7 | .=.#[.00000000]@9"},
    {"a ten-year .",
     "a=un#[t00e     ]@1 | ten-year=diez&a\xA4o#de "
     "diez&a\xA4os#[080ec000o]@10 | .=.#[.00000000]@12"},
};

class SeriesTableTest : public HyphenTest, public ::testing::WithParamInterface<Series> {};

TEST_P(SeriesTableTest, Tokens) {
  const Series& c = GetParam();
  // The check stands before Cut() so that a row depending on imported words is decided on before
  // any result is compared.
  if (c.imported) ZELVO_SKIP_WITHOUT_LEXICON(ES);
  Cut(c.text);
  // Comparing the whole list as one string also catches an extra, missing or reordered token,
  // which checks on single tokens could miss.
  EXPECT_EQ(Dump(), c.tokens);
  EXPECT_EQ(engine_->compoundFlags, 0);
}

INSTANTIATE_TEST_SUITE_P(Words, SeriesTableTest, ::testing::ValuesIn(kSeries));

// ---- Special forms
// ----------------------------------------------------------------------

TEST_F(HyphenTest, ShortWordsAreLeftToTheCaller) {
  // Words of two or three characters return 0 and store nothing, while the four characters of
  // "ab-c" are handled. The series row "x-y ." shows the caller then keeping such a word as one
  // token.
  for (const char* word : {"-x", "x-", "a-b"}) {
    Place(word);
    EXPECT_EQ(AnalyseHyphenatedWord(engine_), 0) << word;
    EXPECT_EQ(Count(), 0) << word;
  }
  Place("ab-c");
  EXPECT_EQ(AnalyseHyphenatedWord(engine_), 1);
  EXPECT_GE(Count(), 1);
}

TEST_F(HyphenTest, EmptyPartsAreKeptWhole) {
  // Two of these words have an empty part between two hyphens, and for them the compound analysis
  // must give 3. For the others only the weaker rule below is checked: a non-zero return means at
  // least one token was stored, and the flags are 0 again.
  for (const char* word : {"zq--zr", "well--known", "-well-known-", "a-b-c-d-e-f"}) {
    Place(word);
    DictEntryRecord entry;
    if (std::strstr(word, "--") != nullptr) {
      EXPECT_EQ(AnalyseHyphenCompound(engine_, word, &entry), 3) << word;
    }
    Place(word);
    if (AnalyseHyphenatedWord(engine_) != 0) {
      EXPECT_GE(Count(), 1) << word;
    }
    EXPECT_EQ(engine_->compoundFlags, 0) << word;
  }
}

TEST_F(HyphenTest, LeadingHyphenAtACapitalisedSentenceStart) {
  Place("-Known");
  // This case letter makes the difference. In the series table "-known" starts with a token coded
  // '-', but here the same hyphen gets \xE9 at code positions 1 and 28, the code that list marks
  // such as "1." carry in the window tests.
  engine_->tokenCase = 'L';
  // The start value is the opposite of the expected one, so the check proves that the call wrote
  // it.
  int outcome = 0;
  ASSERT_EQ(AnalyseHyphenForms(engine_, "-Known", &outcome), 1);
  EXPECT_EQ(outcome, 1);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Token(1)->code[0], '\xE9');
  EXPECT_EQ(Token(1)->code[27], '\xE9');
  EXPECT_EQ(Token(1)->code[3], '1');
  EXPECT_EQ(Token(1)->endPosition, 1);
  EXPECT_EQ(Translation(2), "conoc#");
  EXPECT_EQ(engine_->currentWord, 2);
}

TEST_F(HyphenTest, TrailingHyphenOfAPrefixRow) {
  Place("pre-");
  int outcome = 0;
  ASSERT_EQ(AnalyseHyphenForms(engine_, "pre-", &outcome), 1);
  EXPECT_EQ(outcome, 1);
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Translation(1), "pre#");
  EXPECT_EQ(Head(Token(1)->code, 9), "d0000000 ");
  EXPECT_EQ(Trim(Token(1)->sourceText), "pre-");
  // With scanPos on 4 after "pre-", the prefix token ends at 3, its last letter, although its
  // source text keeps the hyphen. The hyphen itself is the second token.
  EXPECT_EQ(Token(1)->endPosition, engine_->scanPos - 1);
  EXPECT_EQ(Token(2)->code[0], '-');
  EXPECT_EQ(Token(2)->code[27], '-');
}

// The return value and the outcome are separate answers. Here the form is recognised, so the call
// returns 1, but a part isn't found and the outcome is 0. It starts at 1 to show that the call
// really clears it.
TEST_F(HyphenTest, UnknownPartsOfALeadingOrTrailingHyphenFail) {
  for (const char* word : {"-zqxq", "zqxq-", "-zqx-zqy"}) {
    Place(word);
    int outcome = 1;
    EXPECT_EQ(AnalyseHyphenForms(engine_, word, &outcome), 1) << word;
    EXPECT_EQ(outcome, 0) << word;
  }
}

TEST_F(HyphenTest, NegationCompoundsWithSin) {
  // "without sugar" shows that a blank can stand where the other words have a hyphen.
  struct {
    const char* word;
    bool taken;
    const char* translation;
  } const cases[] = {
      {"no-smoking", true, "sin humo#"},
      {"without sugar", true,
       "sin az\xA3"
       "car#"},
      {"sugar-free", true,
       "sin az\xA3"
       "car#"},
      {"no-go", false, nullptr},  // "go" is only a verb
      {"blue-green", false, nullptr},
  };
  for (const auto& c : cases) {
    Place(c.word);
    ASSERT_EQ(TranslateNegationCompound(engine_, c.word), c.taken) << c.word;
    // A refused word has no expected translation, so the loop must go on before the null pointer
    // is used.
    if (!c.taken) continue;
    EXPECT_EQ(Translation(1), c.translation) << c.word;
    EXPECT_EQ(Head(Token(1)->code, 10), "a0000000a ") << c.word;
  }
}

TEST_F(HyphenTest, KeyAndSymbolWordsStayAsWritten) {
  Place("Ctrl-C");
  ASSERT_TRUE(TranslateKeyOrSymbolWord(engine_, "Ctrl-C"));
  EXPECT_EQ(Translation(1), "Ctrl-C#");
  EXPECT_EQ(Head(Token(1)->code, 9), "n00ec000o");
  EXPECT_EQ(Token(1)->code[35], 'X');
  // The code array is much longer than the nine positions the tables show, and markers can sit far
  // along it. Ctrl-C sets a capital X at indexes 35 and 1340, while a-b=c sets a small x at 1299.
  EXPECT_EQ(Token(1)->code[1340], 'X');
  Place("a-b=c");
  ASSERT_TRUE(TranslateKeyOrSymbolWord(engine_, "a-b=c"));
  EXPECT_EQ(Head(Token(1)->code, 9), "d0000000 ");
  EXPECT_EQ(Token(1)->code[1299], 'x');
  Place("blue-green");
  EXPECT_FALSE(TranslateKeyOrSymbolWord(engine_, "blue-green"));
}

// The items of a translation are separated by &, and paradigms[k] and forms[k] belong to item k.
// Here "lament" has paradigm 903 and "casa" 451. The last argument decides whether anything
// changes: with 0 the entry stays as it was, with 1 the verb item is replaced by a finished word
// form.
TEST_F(HyphenTest, VerbItemsBecomeFixedText) {
  DictEntryRecord entry;
  std::strcpy(entry.translation, "lament&casa#");
  entry.paradigms[0] = 903;
  entry.forms[0] = 1500;
  entry.paradigms[1] = 451;
  entry.forms[1] = 1;
  const DictEntryRecord before = entry;
  FixVerbItemsAsText(engine_, &entry, 0);
  EXPECT_STREQ(entry.translation, before.translation);
  EXPECT_EQ(entry.paradigms[0], 903);
  EXPECT_EQ(entry.forms[0], 1500);

  char form[kWordFormSize];
  // The expected text is built with form 1001, although the entry asks for 1500, so the form
  // stored in the entry doesn't decide the result.
  BuildWordForm(engine_, "lament", 903, 1001, form, 0);
  FixVerbItemsAsText(engine_, &entry, 1);
  EXPECT_EQ(std::string(entry.translation), std::string(form) + "&casa#");
  EXPECT_EQ(entry.paradigms[0], kFixedParadigm);
  EXPECT_EQ(entry.forms[0], 0);
  EXPECT_EQ(entry.paradigms[1], 451);  // not a verb: kept
  EXPECT_EQ(entry.forms[1], 1);
}

// ---- Special suffix and prefix words
// -------------------------------------------------------

TEST_F(HyphenTest, SpecialWordsNeedExactlyOneHyphen) {
  // One word has two hyphens and the other has none. Both the suffix and the prefix function must
  // refuse them.
  for (const char* word : {"cloud-based-system", "based"}) {
    Place(word);
    EXPECT_FALSE(TranslateSpecialSuffixWord(engine_, word)) << word;
    EXPECT_FALSE(TranslateSpecialPrefixWord(engine_, word)) << word;
  }
}

TEST_F(HyphenTest, BasedWordsAndTheirCaseLetters) {
  // With case letter L the capital moves to the noun inside the translation, "Evidencia", and the
  // token's own letter is cleared. The series row for the same word at the start of a window gives
  // a small "evidencia".
  Place("Evidence-based");
  engine_->tokenCase = 'L';
  ASSERT_TRUE(TranslateSpecialSuffixWord(engine_, "Evidence-based"));
  EXPECT_EQ(Translation(1), "a base&de&Evidencia#");
  EXPECT_EQ(engine_->tokenCase, ' ');
  // The case letter is read from the part after the hyphen: BASED gives C, Based gives L and based
  // gives a blank. The translation is the same in all three.
  struct {
    const char* word;
    char caseLetter;
  } const cases[] = {{"web-BASED", 'C'}, {"web-Based", 'L'}, {"web-based", ' '}};
  for (const auto& c : cases) {
    Place(c.word);
    ASSERT_TRUE(TranslateSpecialSuffixWord(engine_, c.word)) << c.word;
    EXPECT_EQ(Translation(1), "basad&en&web#") << c.word;
    EXPECT_EQ(engine_->tokenCase, c.caseLetter) << c.word;
  }
}

TEST_F(HyphenTest, SuffixAndPrefixPatterns) {
  struct {
    const char* word;
    const char* translation;
  } const cases[] = {
      {"nation-wide", "por toda la naci\xA2n#"},  // the article agrees with the noun
      {"web-wide", "por toda web#"},              // letter 4 'g': no article
      {"line-only", "\xA3nicamente de&l\xA1nea#"},
      {"off-line", "no&conectad#"},  // the adjective reading first
      {"off-shore", "fuera de&costa#"},
  };
  for (const auto& c : cases) {
    Place(c.word);
    // The prefix function runs only when the suffix function has refused the word, so no row has
    // to say which of the two takes it.
    const bool taken = TranslateSpecialSuffixWord(engine_, c.word) || TranslateSpecialPrefixWord(engine_, c.word);
    ASSERT_TRUE(taken) << c.word;
    EXPECT_EQ(Translation(1), c.translation) << c.word;
    EXPECT_EQ(Head(Token(1)->code, 9), "a0000000a") << c.word;
  }
}

TEST_F(HyphenTest, PostWithAYear) {
  // 1650 and 2101 are refused and 1945 is accepted, so the range of years begins after 1650 and
  // ends before 2101. The exact limits aren't tested. "post-war" fails because its second part is
  // no number.
  for (const char* word : {"post-1650", "post-2101", "post-war"}) {
    Place(word);
    EXPECT_FALSE(TranslateSpecialPrefixWord(engine_, word)) << word;
  }
  Place("post-1945");
  ASSERT_TRUE(TranslateSpecialPrefixWord(engine_, "post-1945"));
  // Without a word before it the year form makes two tokens, "post-" and the year, and currentWord
  // moves on to the second. After "in" the series table expects a single token instead.
  ASSERT_EQ(Count(), 2);
  EXPECT_EQ(Head(Token(1)->code, 10), "p0000000  ");
  EXPECT_EQ(Trim(Token(1)->sourceText), "post-");
  EXPECT_EQ(Token(1)->tokenClass, 'W');
  EXPECT_EQ(Head(Token(2)->code, 9), "n00ec\xA1t0o");
  EXPECT_EQ(Token(2)->code[1307], 'y');
  EXPECT_EQ(Token(2)->tokenClass, 'H');
  EXPECT_EQ(engine_->currentWord, 2);
}

// ---- The split
// ---------------------------------------------------------------------------------

TEST_F(HyphenTest, SentenceCapitalStaysOnTheFirstPart) {
  Place("In-well");
  engine_->tokenCase = '1';
  ASSERT_EQ(AnalyseHyphenatedWord(engine_), 1);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Texts(), "In|-|well");
  // Index 29 of the code holds the case letter. Only the first part of the split keeps the '1' of
  // the sentence start; the hyphen and the last part get a blank.
  EXPECT_EQ(Token(1)->code[29], '1');
  EXPECT_EQ(Token(2)->code[29], ' ');
  EXPECT_EQ(Token(3)->code[29], ' ');
}

TEST_F(HyphenTest, CompoundFlagsAreGivenBack) {
  Place("Evidence-based");  // the special words set the single-word bit
  engine_->compoundFlags = 0;
  ASSERT_EQ(AnalyseHyphenatedWord(engine_), 1);
  EXPECT_EQ(engine_->compoundFlags, 0);
}

}  // namespace
}  // namespace en_es
