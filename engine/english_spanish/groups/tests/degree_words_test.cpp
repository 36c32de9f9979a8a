// The adverbial families of quantity, degree, focus and position words, and
// the degree adverbs inside a group.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/tests/clause_services.h"
#include "engine/english_spanish/groups/tests/verb_chain_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {

// The transfer's search, which the stage's stand-in leaves out: the nearest
// word at distance lo..hi whose position k holds a letter of the set, not
// passing a sentence mark.
int16_t FindWordWithLetter(CEngine* e, int16_t i, int16_t lo, int16_t hi, int16_t direction, int16_t k,
                           const char* set) {
  for (int d = lo; d <= hi; ++d) {
    const int c = direction == 1 ? i - d : i + d;
    if (c < 1 || c > e->wordCount) return 0;
    if (std::strchr(".!?:;", e->words[c].code[0]) != nullptr) return 0;
    if (std::strchr(set, e->words[c].code[k - 1]) != nullptr) return static_cast<int16_t>(c);
  }
  return 0;
}

// The transfer's additions, which the stage's stand-ins leave out: the word
// in front of the whole text.
void PrependWordToTranslation(CEngine* e, int16_t i, const char* w, int16_t, int16_t) {
  const std::string text = std::string(w) + " " + e->words[i].translation;
  std::snprintf(e->words[i].translation, sizeof e->words[i].translation, "%s", text.c_str());
}
void InsertWordIntoTranslation(CEngine* e, int16_t i, const char* w, int16_t p, int16_t f) {
  PrependWordToTranslation(e, i, w, p, f);
}

// The transfer's variant choices, recorded: the word and the marker or
// marker set of the last call.
int16_t g_markerWord = 0;
char g_marker = 0;
std::string g_markerSet;
int16_t SelectVariantsByMarker(CEngine*, int16_t i, char marker, int16_t, int16_t*) {
  g_markerWord = i;
  g_marker = marker;
  return 0;
}
int16_t SelectVariantsByMarkerSet(CEngine*, int16_t i, const char* markers, int16_t) {
  g_markerWord = i;
  g_markerSet = markers;
  return 0;
}

namespace {

class DegreeWordsTest : public GroupTest {
 protected:
  int16_t Build(int16_t w, int mode = 0) {
    char mark = '0';
    int16_t value = 0;
    BuildAdverbialGroup(e(), &w, 0, &mark, &value, 0, mode);
    return w;
  }
  std::string Text(int16_t i) { return e()->words[i].translation; }
  int16_t Groups() { return e()->groups.groupCount; }
};

// ---- Quantity words ------------------------------------------------------------------

TEST_F(DegreeWordsTest, QuantityWordTakesItsCorrelativePartner) {
  struct Case {
    const char* quantity;
    const char* partnerNext;  // the word after the partner
    const char* text;         // the quantity word's text; "" none found
  };
  const Case cases[] = {
      {"0q 5=u | mucho", "n00e", "tant#"},
      {"0q 5=i | poco", "n00e", "tan poc#"},
      {"0q 5=u | mucho", "=0", ""},  // a partner before "to" is none
  };
  for (const Case& c : cases) {
    Sentence({"m0", "v0", c.quantity, "n00e", "0\xA8 5=a | as", c.partnerNext});
    Build(3);
    if (*c.text == '\0') {
      EXPECT_NE(Letter(3, 1331), 'f') << c.quantity;
      EXPECT_EQ(Text(5), "as#");
      continue;
    }
    EXPECT_EQ(Text(3), c.text);
    EXPECT_EQ(e()->words[3].paradigms[0], 711);
    EXPECT_EQ(Text(5), "como#");
    EXPECT_EQ(Letter(3, 1331), 'f');
    EXPECT_EQ(Letter(5, 1331), 'l');
    EXPECT_EQ(Letter(3, 1278), c.quantity[5]);
  }
}

// "as much ... that": a "that" within reach is the connector "que" unless a
// verb follows it.
TEST_F(DegreeWordsTest, QuantityWordMakesAThatInReachQue) {
  struct Case {
    const char* afterThat;
    bool que;
  };
  const Case cases[] = {{"m0", true}, {"v0", false}};
  for (const Case& c : cases) {
    Sentence({"m0", "v0", "0q 5=u | mucho", "n00e", "\xAF | aquel", c.afterThat, "v0"});
    Build(3);
    EXPECT_EQ(Text(5) == "que#", c.que) << c.afterThat << ": " << Text(5);
    EXPECT_EQ(Code(5, 1, 2) == "jj", c.que) << c.afterThat;
  }
}

TEST_F(DegreeWordsTest, QuantityWordBeforeAComparativeKeepsItsDegreeVariants) {
  Sentence({"m0", "v0", "0q | mucho ; !\tmucho m\xA0s", "a0 | grand/602/1", ".0"});
  GetClassBlockAt(e(), 3, 'd')[2] = 'c';
  GetClassBlockAt(e(), 4, 'a')[5] = 'c';
  g_markerWord = 0;
  g_markerSet.clear();
  Build(3);
  EXPECT_EQ(g_markerWord, 3);
  EXPECT_EQ(g_markerSet, "!");
  EXPECT_EQ(Letter(3, 1), 'd');
  EXPECT_EQ(Letter(3, 4), 'k');
}

TEST_F(DegreeWordsTest, QuantityWordAfterAdjectiveOrBeforeNumber) {
  // "good enough": "bastante" joins the adjective and the two change places
  Sentence({"m0", "v0", "a0 | buen/601/1", "0q 5=e | suficiente"});
  Build(4);
  EXPECT_EQ(Text(3), "#");
  EXPECT_NE(Text(4).find("bastante"), std::string::npos) << Text(4);
  // "about ten": "aproximadamente"
  Sentence({"0q 5=s | sobre", "n0 1241=t", "n00m"});
  Build(1);
  EXPECT_EQ(Text(1), "aproximadamente#");
  EXPECT_EQ(Code(1, 1, 10), "d0000w0000");
}

TEST_F(DegreeWordsTest, ComparativeDegreeWords) {
  // "two more": "más" before the number, the degree word left out
  Sentence({"h0 | dos", "0r 4=m | m\xA0s", "n00m"});
  Build(2);
  EXPECT_EQ(Text(2), "@#");
  EXPECT_EQ(Text(1).rfind("m\xA0s", 0), 0u) << Text(1);
  // "most of": "la mayor parte", "la mayoria" of a plural group; "least
  // of": "la menor parte"
  const struct {
    char s4;
    const char* group;
    const char* text;
  } cases[] = {
      {'s', "n00e", "la mayor parte#"},
      {'s', "n00m", "la mayor\xA1" "a#"},
      {'t', "n00e", "la menor parte#"},
      {'t', "n00m", "la menor parte#"},
  };
  for (const auto& c : cases) {
    Sentence({"0r", "p0 5=h | de", "t00e", c.group});
    e()->words[1].code[3] = c.s4;
    Build(1);
    EXPECT_EQ(Text(1), c.text) << c.s4 << c.group;
    EXPECT_EQ(Code(1, 1, 7), "hq0000&");
  }
}

TEST_F(DegreeWordsTest, DegreeWordBeforeParticipleEndsTheBuilder) {
  Sentence({"m0", "v0", "0r 4=m | m\xA0s", "e0 | cansad/601/1", ".0"});
  const int16_t w = Build(3);
  EXPECT_EQ(w, 4);
  EXPECT_EQ(Groups(), 1);  // the degree word's own group, no closing push
  EXPECT_EQ(e()->groups.groupHead[1], 3);
  EXPECT_EQ(Letter(3, 1), 'a');
  EXPECT_EQ(Letter(4, 1), 'a') << "the participle is read as an adjective";
}

// ---- Focus and negation words ---------------------------------------------------------

TEST_F(DegreeWordsTest, NegationWordByPlace) {
  struct Case {
    std::vector<std::string> words;
    int16_t w;
    const char* text;
    const char* head;  // code positions 1 to 3 afterwards
  };
  const Case cases[] = {
      {{"0s 5=n | ning\xA3n", ",0", "m0", "v0"}, 1, "no#", "d00"},  // clause start
      {{"n00e", ",0", "0s 5=n | ning\xA3n", ".0"}, 3, "no#", "d00"},  // after a comma
      {{"n00e", "v0", "0s 5=n 30=L | ning\xA3n", ".0"}, 3, "No#", "000"},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    Build(c.w);
    EXPECT_EQ(Text(c.w), c.text) << c.w;
    EXPECT_EQ(Code(c.w, 1, 3), c.head);
    EXPECT_EQ(Letter(c.w, 1254), 'n');
  }
  Sentence({"0s 5=n | ning\xA3n", ",0", "m0", "v0"});
  Build(1);
  EXPECT_EQ(Code(1, 1, 10), "d000000000");
  // before a noun the word is the determiner "ningún"
  Sentence({"0s 5=n | ning\xA3n", "n00e", "v0"});
  Build(1);
  EXPECT_EQ(Text(1), "ning\xA3n#");
  EXPECT_NE(Letter(1, 1), 'd');
}

TEST_F(DegreeWordsTest, FocusWordReadings) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t w;
    int16_t at;              // the word whose text is checked
    const char* text;
    int16_t paradigm;        // of that text, 0 not checked
  };
  const Case cases[] = {
      {"kind 'w' after a verb, before a break", {"v0", "0s 5=w | nada", ".0"}, 2, 2, "que#", 0},
      {"kind 'w' after a noun, before a break", {"n00e", "0s 5=w | nada", ".0"}, 2, 2, "en absoluto#", 0},
      {"kind 'w' after a verb, before a noun", {"v0", "0s 5=w | nada", "n00e", ".0"}, 2, 2, "cual#", 717},
      {"kind 'n' before a noun, \"but\" and \"to\"", {"0s 5=n | ninguno", "n00e | camino", "c0 5=c | que", "=0", "v0"},
       1, 3, "s\xA2lo#", 0},
      {"... and the noun takes \"otr\"", {"0s 5=n | ninguno", "n00e | camino", "c0 5=c | que", "=0", "v0"}, 1, 2,
       "otr camino", 0},
      {"kind 't' after a preposition 'f'", {"v0", "p0 5=f | en", "0s 5=t | todo", ".0"}, 3, 3, "en total#", 0},
      {"... and the preposition is left out", {"v0", "p0 5=f | en", "0s 5=t | todo", ".0"}, 3, 2, "@#", 0},
      {"kind 't' after a past form 'z'", {"m0", "v0", "p0 5=z | en", "0s 5=t | todo", ".0"}, 4, 4, "en absoluto#", 0},
      {"kind 'a' before an adjective 'd'", {"v0", "0s 5=a | alguno", "a0 7=d | nuev/601/1", ".0"}, 2, 2, "algo#", 0},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    Build(c.w);
    EXPECT_EQ(Text(c.at).rfind(c.text, 0), 0u) << c.name << ": " << Text(c.at);
    if (c.paradigm != 0) {
      EXPECT_EQ(e()->words[c.at].paradigms[0], c.paradigm) << c.name;
    }
  }
}

// "all" as a pronoun before a verb keeps the variants of its number: 0xB1
// plural, 0xBA singular.
TEST_F(DegreeWordsTest, PronounVariantsByNumber) {
  struct Case {
    const char* verb;
    char number;
    char marker;
  };
  const Case cases[] = {{"v0", 'm', '\xB1'}, {"v008", 'e', '\xBA'}};
  for (const Case& c : cases) {
    Sentence({"n00e", "v0", "0s 5=t | todo", c.verb, ".0"});
    g_markerWord = 0;
    g_marker = 0;
    Build(3);
    EXPECT_EQ(Letter(3, 1), 'm') << c.verb;
    EXPECT_EQ(Letter(3, 4), c.number) << c.verb;
    EXPECT_EQ(g_markerWord, 3) << c.verb;
    EXPECT_EQ(g_marker, c.marker) << c.verb;
  }
}

TEST_F(DegreeWordsTest, NegationWordAfterAVerbMarksTheVerb) {
  Sentence({"m0", "v0 | es", "0s 5=n | ning\xA3n", ".0"});
  Build(3);
  EXPECT_EQ(Text(3), "#");
  EXPECT_EQ(Letter(2, 27), '2');
}

TEST_F(DegreeWordsTest, AlmostBeforeConjunctionAndVerb) {
  Sentence({"m0", "0s 5=t | todo", "c0 5=c | que", "v0", "n00e"});
  Build(2);
  EXPECT_EQ(Text(2), "casi#");
  EXPECT_EQ(Text(3), "#");
  EXPECT_EQ(Letter(2, 1327), 'a');
  // without the verb the conjunction is "excepto"
  Sentence({"m0", "0s 5=t | todo", "c0 5=c | que", "n00e", "n00e"});
  Build(2);
  EXPECT_EQ(Text(3), "excepto#");
  EXPECT_EQ(Letter(2, 1), 'm');
}

// ---- Position and opening degree words ---------------------------------------------------

TEST_F(DegreeWordsTest, OpeningDegreeWords) {
  // "no less than ten": "no menos de"
  Sentence({"0\xA8 4=z", "n0 1241=t", "n00m"});
  Build(1);
  EXPECT_EQ(Text(1), "no menos de#");
  // "so ... as": "tan" and the partner pair marked when no third follows
  Sentence({"m0", "v0", "0\xA8 5=s | as\xA1", "a0", "0\xA8 5=a | como", "m0"});
  Build(3);
  EXPECT_EQ(Text(3), "tan#");
  EXPECT_EQ(Code(3, 1, 8), "d00d0000");
  EXPECT_EQ(Letter(3, 9), '\xA8');
  EXPECT_EQ(Letter(3, 1331), 'f');
  EXPECT_EQ(Letter(5, 1331), 'l');
  // "so" before a closing adverb that is the sentence's last word: "tan"
  Sentence({"n0", "0\xA8 5=s | as\xA1", "d0"});
  Build(2);
  EXPECT_EQ(Text(2), "tan#");
  EXPECT_EQ(Letter(2, 1), 'd');
  // a 'M' word before a participle, also over one adverb, is only made an
  // adverb
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"0\xA8 5=M | bien", "e0"}, {"0\xA8 5=M | bien", "d0", "e0"}}) {
    Sentence(words);
    Build(1);
    EXPECT_EQ(Letter(1, 1), 'd') << words.size();
    EXPECT_EQ(Text(1), "bien#") << words.size();
  }
}

TEST_F(DegreeWordsTest, MultiWordAdverbials) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t w;
    int16_t at;  // the word whose text is checked
    const char* text;
  };
  const Case cases[] = {
      {"\"as for\"", {"0\xA8 5=a | como", "=0 | a", "n00e", "v0"}, 1, 2, "en cuanto a#"},
      {"\"as for\": the degree word is left blank", {"0\xA8 5=a | como", "=0 | a", "n00e", "v0"}, 1, 1, " #"},
      {"\"and so\" after a singular group", {"t00e | un", "n00e", "c0", "0\xA8 5=s | as\xA1", ".0"}, 4, 4, "y tanto#"},
      {"\"and so\": the conjunction is left blank", {"t00e | un", "n00e", "c0", "0\xA8 5=s | as\xA1", ".0"}, 4, 3, "#"},
      {"\"so\" after a pronoun", {"n00e", "v0", "m0", "0\xA8 5=s | as\xA1", ".0"}, 4, 4, "as\xA1#"},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    if (c.words[2] == "c0") GetClassBlockAt(e(), 3, 'c')[1] = 'e';
    Build(c.w);
    EXPECT_EQ(Text(c.at), c.text) << c.name;
  }
}

// "as" before a 'u' verb and a third-person pronoun: the verb takes the
// stem "d" of paradigm 914 (decir) and the pronoun is left out.
TEST_F(DegreeWordsTest, TailGivesTheVerbD) {
  Sentence({"v0", "0\xA8 5=a | como", "n00e", "v0 13=u | hace", "m3 | \x82l", ".0"});
  Build(2);
  EXPECT_EQ(Text(4), "d#");
  EXPECT_EQ(e()->words[4].paradigms[0], 914);
  EXPECT_EQ(Code(4, 1, 15), "v0090000000i000");
  EXPECT_EQ(Text(5), "#");
  EXPECT_EQ(Code(5, 1, 8), "d0000000");
}

TEST_F(DegreeWordsTest, DegreePairIsMarkedOnlyWithoutAThirdDegreeWord) {
  Sentence({"m0", "v0", "0\xA8 5=s | as\xA1", "a0", "0\xA8 5=a | como", "m0", "0\xA8 5=a | como", "m0"});
  Build(3);
  EXPECT_EQ(Code(3, 1, 8), "d00d0000");
  EXPECT_NE(Letter(3, 1331), 'f');
  EXPECT_NE(Letter(5, 1331), 'l');
}

TEST_F(DegreeWordsTest, AlsoOpensAClauseWithTheWorkspaceState) {
  // "..., so does he.": "..., él también."
  Sentence({"m0", "v0", ",0", "0\xA8 5=s | as\xA1", "v3 | hace", "m0 | \x82l", ".0"});
  e()->groups.pendingMark = 'q';
  e()->groups.pendingValue = 7;
  char mark = 'z';
  int16_t value = 99;
  int16_t w = 4;
  BuildAdverbialGroup(e(), &w, 0, &mark, &value, 0, 0);
  EXPECT_EQ(Text(4), "@#");
  EXPECT_EQ(Text(5), "@#");
  EXPECT_EQ(Text(7).rfind("tambi\x82n", 0), 0u) << Text(7);
  EXPECT_EQ(e()->words[6].forms[0], kPronounMemberForm);
  EXPECT_EQ(mark, 'z');  // the caller's state is left alone
  EXPECT_EQ(value, 99);
  EXPECT_EQ(e()->groups.clauseCount, 1);  // the clause is opened with the workspace's
  EXPECT_EQ(e()->groups.pendingMark, '0');
  EXPECT_EQ(e()->groups.pendingValue, 0);
}

// ---- Degree adverbs inside a group ----------------------------------------------------------

class DegreeAdverbGroupTest : public DegreeWordsTest {
 protected:
  void Run(int16_t first, int16_t last, std::vector<int16_t> boundaries, int32_t flags = 0) {
    const int16_t n = static_cast<int16_t>(boundaries.size());
    boundaries.push_back(0);
    BuildDegreeAdverbGroup(e(), first, last, n, boundaries.data(), flags);
  }
};

TEST_F(DegreeAdverbGroupTest, OpeningDegreeWordLeavesTheGroupStack) {
  Sentence({"m0", "0\xA8 | tan", "a0"});
  PushGroup(e(), e()->words[1].code, 1, 1);
  Run(2, 3, {3});
  EXPECT_EQ(Groups(), 1);
  EXPECT_EQ(e()->groups.groupHead[1], 1);
  EXPECT_EQ(Letter(2, 1), 'd');
  EXPECT_EQ(Letter(2, 1101), 'x');
  // a full stack takes no group from the builder: none is taken off either
  Sentence({"m0", "0\xA8 | tan", "a0"});
  e()->groups.groupCount = kGroupMax;
  Run(2, 3, {3});
  EXPECT_EQ(Groups(), kGroupMax);
}

TEST_F(DegreeAdverbGroupTest, VeryUnlessAComparativeFollows) {
  Sentence({"0q 5=0xA8 | mucho ; !\tmuy", "a0"});
  Run(1, 2, {2});
  EXPECT_EQ(Text(1), "muy#");
  // before "more" or "less" the '!' variants are chosen (by the transfer)
  Sentence({"0q 5=0xA8 | mucho ; !\tmuy", "0r 4=m", "a0"});
  Run(1, 3, {3});
  EXPECT_NE(Text(1), "muy#");
}

TEST_F(DegreeAdverbGroupTest, TooOnlyWithItsFlagBeforeTheLastBoundary) {
  for (const int32_t flags : {0x400, 0}) {
    Sentence({"v0", "d0 5=c | tambi\x82n", "a0"});
    Run(1, 3, {1, 3}, flags);
    EXPECT_EQ(Text(2) == "demasiado#", flags != 0) << flags;
    if (flags != 0) {
      EXPECT_EQ(Letter(2, 1101), 'x');
    }
  }
}

TEST_F(DegreeAdverbGroupTest, ComparativeAdverbMarksItsDistanceToTheBoundary) {
  Sentence({"v0", "0r", "a0"});
  Run(1, 3, {1, 3});
  EXPECT_EQ(Letter(2, 1101), 'x');
  Sentence({"v0", "0r", "d0", "a0"});
  Run(1, 4, {1, 4});
  EXPECT_EQ(Letter(2, 1101), 'r');
  EXPECT_EQ(Letter(3, 1101), 'r');
}

// An adverb of kind 'd' or 'm' before a participle is marked 'x' only when
// the boundary after the last one lies beyond it; entry n of 0 is none.
TEST_F(DegreeAdverbGroupTest, AdverbBeforeAParticipleReadsTheBoundaryAfterTheLast) {
  struct Case {
    int16_t after;
    char mark;
  };
  const Case cases[] = {{4, 'x'}, {0, ' '}};
  for (const Case& c : cases) {
    Sentence({"v0", "d0 | bien", "z0", "n00e"});
    GetClassBlockAt(e(), 2, 'd')[2] = 'm';
    const int16_t boundaries[] = {1, c.after};
    BuildDegreeAdverbGroup(e(), 1, 3, 1, boundaries, 0);
    EXPECT_EQ(Letter(2, 1101), c.mark) << c.after;
  }
}

// A negative adverb ('N' as its 'd' block letter 2) is sent to the front of
// its verb element, wherever it stands in the chain; another adverb is not.
TEST_F(DegreeAdverbGroupTest, NegativeAdverbGoesToTheFrontOfTheChain) {
  struct Case {
    char letter;
    char mark;
  };
  const Case cases[] = {{'N', 'L'}, {'0', ' '}, {'n', ' '}};
  for (const Case& c : cases) {
    Sentence({"v6", "d0 | nunca", "e0", "n00e"});
    GetClassBlockAt(e(), 2, 'd')[1] = c.letter;
    Run(1, 3, {1, 3});
    EXPECT_EQ(Letter(2, 1101), c.mark) << c.letter;
  }
}

TEST_F(DegreeAdverbGroupTest, AlmostBeforeAConjunction) {
  Sentence({"0s 5=t | todo", "c0 5=c | que", "v0"});
  Run(1, 3, {3});
  EXPECT_EQ(Text(1), "casi#");
  EXPECT_EQ(Text(2), "#");
}

}  // namespace
}  // namespace en_es
