// The -ing word rules: the toolkit tests, the comma step, the cascade over a
// table of contexts (the rule that decided, the result letter, code letters
// and translations), the nested-end search and the element agreement steps.
#include <cstring>
#include <string>

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/groups/clause_element_agreement.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/ing_readings.h"
#include "engine/english_spanish/groups/ing_word_tests.h"
#include "engine/english_spanish/groups/main_pass.h"
#include "engine/english_spanish/groups/nonfinite_rules.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"

namespace en_es {

// The items the readings put in front of a translation, front first
// (the transfer's edit, which the stage's stand-ins leave out).
std::string g_prefix;
void PrependWordToTranslation(CEngine*, int16_t, const char* w, int16_t p, int16_t f) {
  const std::string item = std::string(w) + "/" + std::to_string(p) + "/" + std::to_string(f);
  g_prefix = g_prefix.empty() ? item : item + " " + g_prefix;
}

// Whether a variant carries one of the marks (the marks before its TAB);
// the transfer's selection, which the stage's stand-ins answer with 0. The
// variants stay; each call is noted as "word:marks".
std::string g_selected;
int16_t SelectVariantByText(CEngine* e, int16_t i, const char* marks, int16_t) {
  g_selected += (g_selected.empty() ? "" : " ") + std::to_string(i) + ":" + marks;
  if (i < 1 || i > e->wordCount) return 0;
  const std::string t = e->words[i].translation;
  for (size_t start = 0; start < t.size();) {
    size_t end = t.find('#', start);
    if (end == std::string::npos) end = t.size();
    const size_t tab = t.find('\t', start);
    if (tab != std::string::npos && tab < end && t.substr(start, tab - start).find_first_of(marks) != std::string::npos)
      return 1;
    start = end + 1;
  }
  return 0;
}

// The transitivity letter last set on each word (the transfer's service,
// which the stage's stand-ins leave out).
char g_transitivity[kWordRecordCount] = {};
int16_t SetVerbTransitivity(CEngine*, int16_t i, char letter, int16_t) {
  if (i >= 0 && i < kWordRecordCount) g_transitivity[i] = letter;
  return 1;
}

namespace {

using namespace words;

class IngTest : public GroupTest {
 protected:
  // The first text of word i's translation, up to its '#' or TAB.
  std::string Text(int16_t i) const {
    std::string t = engine_->words[i].translation;
    const size_t tab = t.find('\t');
    if (tab != std::string::npos) t = t.substr(tab + 1);
    return t;
  }
};

TEST_F(IngTest, CodeLetterTestsStayInsideTheCode) {
  Sentence({"n00e 6=c"});
  const WordRecord* r = &e()->words[1];
  EXPECT_TRUE(IsCodeCharAt(r, 1, 'n'));
  EXPECT_FALSE(IsCodeCharAt(r, 0, 'n'));
  EXPECT_FALSE(IsCodeCharAt(r, 1537, 'n'));
  EXPECT_FALSE(IsCodeCharAt(nullptr, 1, 'n'));
}

TEST_F(IngTest, NounFeatureScore) {
  struct Case {
    const char* word;
    int16_t score;
  } cases[] = {
      {"y0 18=8", 1},           // adjective-like word with '8' at 18
      {"n00e 3=b 6=c", 0},      // 'b' at 3 cancels the noun part
      {"n00e 6=c", 1},
      {"n00e 7=0xA3", 1},
      {"n00e", 0},
  };
  for (const Case& c : cases) {
    Sentence({c.word});
    EXPECT_EQ(NounFeatureScore(e(), 1), c.score) << c.word;
  }
}

TEST_F(IngTest, ExtendPrepositionalGroup) {
  struct Case {
    std::vector<std::string> sentence;
    int16_t expected;
    const char* what;
  } cases[] = {
      {{kIn, kThe, kNoun, kIn, kThe, kNoun, kPeriod}, 6, "two prepositional groups: the end of the second"},
      {{kIn, kThe, kNoun, kIn, kPeriod}, 3, "no second group: the end of the first"},
      {{kIn, kPeriod}, 0, "no group after the preposition"},
      {{kNoun, kThe, kNoun}, 0, "no preposition"},
  };
  for (const Case& c : cases) {
    Sentence(c.sentence);
    EXPECT_EQ(ExtendPrepositionalGroup(e(), 1), c.expected) << c.what;
  }
}

// "Reading books ...": the main pass's test of a gerund noun before a group.
TEST_F(IngTest, GerundNounContext) {
  const char* gerund = "gg 73=n 373=n";
  struct Case {
    std::vector<std::string> sentence;
    int16_t i;
    bool expected;
    const char* what;
  } cases[] = {
      {{gerund, kNouns, kVerb, kPeriod}, 1, true, "first word before a noun group"},
      {{kIn, gerund, kNouns, kPeriod}, 2, true, "after a preposition"},
      {{kThe, gerund, kNouns, kPeriod}, 2, false, "after a determiner"},
      {{kAdjective, gerund, kNouns, kPeriod}, 2, false, "after an adjective"},
      {{gerund, kVerb, kPeriod}, 1, false, "no group follows"},
      {{"gg", kNouns, kVerb, kPeriod}, 1, false, "no noun letter"},
      {{gerund, kNouns}, 0, false, "no word 0"},
  };
  for (const Case& c : cases) {
    Sentence(c.sentence);
    EXPECT_EQ(IsGerundNounContext(e(), c.i), c.expected) << c.what;
  }
}

TEST_F(IngTest, CommaSettlesAnUndecidedIngWord) {
  struct Case {
    std::vector<std::string> sentence;
    int16_t comma;
    int16_t predicates;
    char result;
    char subclass;
    const char* what;
  } cases[] = {
      {{"gp 1245=?", kAdverb, kComma, kPronoun, kVerb}, 3, 0, 'e', 'g', "no predicate yet: a gerund"},
      {{"gp 1245=?", kVerb, kComma, kThe, kNoun}, 3, 1, 'u', 'g', "determiner after the comma"},
  };
  for (const Case& c : cases) {
    Sentence(c.sentence);
    e()->clause.predicateCount = c.predicates;
    char result = '0';
    HandleCommaInGroups(e(), c.comma, 0, &result);
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(Letter(1, 2), c.subclass) << c.what;
    EXPECT_EQ(Letter(1, 1245), ' ') << c.what;
  }
}

struct CascadeCase {
  std::vector<std::string> sentence;
  int16_t ing;
  int16_t boundary;  // the clause start boundary b
  const char* rule;
  char result;       // 0: not checked
  int16_t word;      // the word whose code and text are checked (0: the -ing word)
  const char* code;  // its positions 1.., "" not checked
  const char* text;  // its first translation text, null not checked
  const char* what;
  const char* prefix = nullptr;  // the items put in front of word x, null not checked
  int16_t lastVerb = -1;         // the caller's last verb (-1: b)
  int pos = 0;                   // a code position of word x to check (0: none)
  char letter = 0;               // the letter expected there
};

class CascadeTest : public IngTest {
 protected:
  void Run(const std::vector<CascadeCase>& cases) {
    for (const CascadeCase& c : cases) {
      Sentence(c.sentence);
      g_prefix.clear();
      int16_t w = c.ing;
      char result = '0';
      int16_t lastVerb = c.lastVerb >= 0 ? c.lastVerb : c.boundary;
      BuildNonFiniteGroup(e(), &w, &result, c.boundary, &lastVerb);
      EXPECT_STREQ(LastNonFiniteRule(e()), c.rule) << c.what;
      if (c.result != 0) {
        EXPECT_EQ(result, c.result) << c.what;
      }
      const int16_t x = c.word != 0 ? c.word : c.ing;
      const size_t n = std::strlen(c.code);
      if (n > 0) {
        EXPECT_EQ(Code(x, 1, int(n)), c.code) << c.what;
      }
      if (c.text != nullptr) {
        EXPECT_EQ(Text(x), c.text) << c.what;
      }
      if (c.prefix != nullptr) {
        EXPECT_EQ(g_prefix, c.prefix) << c.what;
      }
      if (c.pos != 0) {
        EXPECT_EQ(Letter(x, c.pos), c.letter) << c.what;
      }
      // The resume word is marked, and marks written behind a byte 0 of
      // the code survive.
      EXPECT_TRUE(Letter(w, 1310) == 'i' || Letter(w, 1310) == 'n') << c.what;
      EXPECT_EQ(Letter(c.ing, 1140), 'g') << c.what;
      EXPECT_GE(e()->groups.groupCount, 1) << c.what;
      // No byte string of another language pair reaches a translation.
      for (int16_t k = 1; k <= e()->wordCount; ++k) {
        EXPECT_EQ(std::strstr(e()->words[k].translation, "\xAA\xA5\xAC-\xE2\xAE"), nullptr) << c.what;
        EXPECT_EQ(std::strstr(e()->words[k].translation, "\xAF\xAE\xE5\xAE\xA4#"), nullptr) << c.what;
      }
    }
  }
};

TEST_F(CascadeTest, EarlyAndSubclassRules) {
  Run({
      {{"t00e", "a0", "g1", kPeriod}, 3, 0, "N0.being-as-noun", 0, 0, "n00ec0p0p", "ser#", "a human being.", nullptr,
       -1, 1327, '0'},
      {{"s0 5=p", "n00e 6=0xE4", "p0 5=h", "gp", kThe, kNoun}, 4, 0, "N1.noun-preposition-ing", 'i', 3, "", "#",
       "noun with 0xE4, 'h' preposition: the preposition is emptied"},
      {{kThe, kNoun, "gs", ":0"}, 3, 0, "subclass-s.following", 0, 0, "n00ec00000", "lo siguiente#",
       "the sentence following: n00ec000000 with a byte 0 at 11", nullptr, -1, 11, '\0'},
      {{"gs", kThe, kNoun, kPeriod}, 1, 0, "subclass-s.after", 0, 0, "ps0+", "despu\x82s#",
       "following the meeting"},
      {{"gc", "\xAF" "0", kPronoun, kVerb}, 1, 0, "subclass-c.provided-that", 0, 0, "j0000000",
       "a condici\xA2n de que#", "providing that"},
      {{"g6", "=0", "v0", kPeriod}, 1, 0, "start.noun-or-adjective", 0, 0, "", "necesidad#", "having to"},
  });
}

// "being" after an article is the noun "ser" unless a nominal group (one
// that opens with an adjective, noun or preposition word) follows it as its
// object; a group that opens with an article is no such object.
TEST_F(CascadeTest, BeingAfterADeterminerWithAnObjectGroupIsNoNoun) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    bool ser;
  } cases[] = {
      {"the being the men", {kThe, "g1", kThe, kNouns, kPeriod}, true},
      {"the being men", {kThe, "g1", kNouns, kPeriod}, false},
      {"the being old men", {kThe, "g1", kAdjective, kNouns, kPeriod}, false},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    int16_t w = 2, lastVerb = 0;
    char result = '0';
    BuildNonFiniteGroup(e(), &w, &result, 0, &lastVerb);
    EXPECT_EQ(std::string(LastNonFiniteRule(e())) == "N0.being-as-noun", c.ser) << c.name << ": " << LastNonFiniteRule(e());
    EXPECT_EQ(Text(2) == "ser#", c.ser) << c.name;
  }
}

TEST_F(CascadeTest, ClauseStart) {
  Run({
      {{"gp", kAdverb, kComma, kPronoun, kVerb, kPeriod}, 1, 0, "start.comma-scan", '0', 0, "gp", nullptr,
       "comma and pronoun within reach: decided at the comma"},
      {{"gp", kPeriod}, 1, 0, "start.object.before-stop", 'U', 0, "n", nullptr, "before a full stop"},
      {{"j0 5=2", "gp", kAdverb, kAdverb, kAdverb, kPeriod}, 2, 1, "start.adverbial.connector-gerund", 'e', 0, "gg",
       nullptr, "after a 'j' connector with '2'"},
      {{"j0 5=C", "gp", kThe, kNoun, kPeriod}, 2, 1, "start.adverbial.time-connector", 'd', 0, "gg", nullptr,
       "after a time connector, with an object (when reading the book.)"},
      {{"j0 5=C", "gp", kPeriod}, 2, 1, "start.adverbial.time-connector", 'd', 0, "gg", nullptr,
       "after a time connector, before a full stop"},
  });
}

TEST_F(CascadeTest, InsideAClause) {
  std::vector<CascadeCase> cases = {
      {{kPronoun, kVerb, kThe, "n00e 7=0xE4", "gp", kThe, kNoun}, 5, 0, "inside.after-noun-adverbial", 'd', 0, "gg",
       nullptr, "after a noun with 0xE4 at 7"},
      {{kPronoun, kVerb, kThe, "n00e 7=0xE4", "gp 9=i", kThe, kNoun}, 5, 0, "inside.noun.object-verb", 0, 0, "", nullptr,
       "... not with 'i' at 9"},
      {{kPronoun, kVerb, "p0 5=l", "gp 1136=Z", kThe, kNoun}, 4, 0, "inside.passive-after-place", 'e', 3, "", "#",
       "passive after an ungoverned place preposition"},
      {{kVerb, "m0 1170=b", "gp", kThe, kNoun}, 3, 0, "inside.after-pronoun", 0, 0, "g0", nullptr,
       "after a pronoun with 'b' at 1170"},
      {{kVerb, "m0 1170=b", "gp", kPeriod}, 3, 0, "inside.after-pronoun", 0, 0, "g0", nullptr,
       "after a pronoun with 'b' at 1170, no object"},
      {{kPronoun, kVerb, "f0", "gp", kThe, kNoun, kPeriod}, 4, 0, "scan.verb.adverbial", 0, 0, "", nullptr,
       "an 'f' word before it negates it", nullptr, -1, 27, '6'},
      {{kPronoun, kVerb, "p0 5=0xE6", "gp", kNoun, kPeriod}, 4, 0, "closing.preposition.infinitive", 'i', 3, "",
       "sin#", "without"},
      {{kPronoun, kVerb, "p0 5=0xEB", "gp", kNoun, kPeriod}, 4, 0, "closing.instead-of", 'i', 3, "",
       "en lugar de#", "instead of"},
      {{kPronoun, kVerb, "p0 5=f 6=g", "gp", kThe, kNoun, kPeriod}, 4, 0, "closing.preposition.gerund", 'e', 3, "",
       "#", "by using the record: the gerund, the preposition emptied"},
      {{kPronoun, kVerb, "p0 5=f 6=g", "gd", kThe, kNoun, kPeriod}, 4, 0, "subclass-d.gerund-preposition", 'e', 3,
       "", "#", "by before a subclass 'd' -ing word"},
      {{kPronoun, kVerb, "p0 5=l", "gp 3=r", kThe, kNoun}, 4, 0, "complement.verbal-noun-en", 0, 3, "", "en#",
       "ungoverned place preposition before a verbal noun"},
      {{kPronoun, kVerb, "0\xA8 1081=s", "gp", kPeriod}, 4, 0, "scan.degree.tan", 0, 3, "", "tan#", "degree word"},
      {{kPronoun, kVerb, kComma, "0\xA8 1081=s", "gp", kThe, kNoun}, 5, 0, "scan.degree.asi", 'e', 4, "",
       "as\xA1#", "degree word after a comma"},
      {{kThe, "gp", "n00e"}, 2, 0, "object-kind.plain-adjective", 0, 0, "a", nullptr, "the running water"},
      {{kPronoun, kVerb, kThe, "n00e 7=t", "gp", kPeriod}, 5, 0, "inside.noun.time-gerund", 0, 0, "", nullptr,
       "after a time noun: the gerund (spent an hour waiting)"},
      {{kPronoun, kVerb, kThe, kNoun, "gp", "=0", kVerb, kPeriod}, 5, 0, "inside.noun.before-to", 0, 0, "", nullptr,
       "before \"to\": the intransitive verb"},
      {{kPronoun, kVerb, kComma, "gp 10=b", kThe, kNoun, kPeriod}, 4, 0, "scan.comma.gerund", 0, 0, "", nullptr,
       "comma before, 'b' at 10: the object tests"},
      {{"vz", kThe, kNoun, kComma, "gp", kThe, kNoun, kPeriod}, 5, 0, "scan.comma.gerund", 0, 0, "", nullptr,
       "comma before, a 'z' verb three words back"},
      {{kPronoun, kVerb, "j\xA8", "gp", "v3", kPeriod}, 4, 0, "scan.that.before-verb", 0, 0, "", nullptr,
       "degree connector before, a strong verb after"},
      {{kPronoun, kVerb, "p0 5=h", "gp", kThe, kNoun, kPeriod}, 4, 0, "complement.by", 'i', 0, "", nullptr,
       "\"by\" before a verb group that goes on: the infinitive"},
      {{kPronoun, kVerb, "p0 5=h", "gp", kAnd, kVerb, kPeriod}, 4, 0, "complement.verbal-noun-1", 0, 0, "", nullptr,
       "\"by\" where the verb group ends: the verbal noun"},
  };
  Run(cases);
  // Right before the next recorded clause boundary: a noun or adjective.
  Sentence({kThe, kNoun, kVerb, "gp", "j0"});
  e()->groups.segmentStarts[1] = 5;
  e()->groups.segmentCursor = 1;
  int16_t w = 4;
  char result = '0';
  int16_t lastVerb = 0;
  BuildNonFiniteGroup(e(), &w, &result, 0, &lastVerb);
  EXPECT_STREQ(LastNonFiniteRule(e()), "inside.before-boundary");
  // ... unless a time connector comes before it: the adverbial.
  Sentence({kPronoun, kVerb, "j0 5=C", "gp", "j0"});
  e()->groups.segmentStarts[1] = 5;
  e()->groups.segmentCursor = 1;
  w = 4;
  result = '0';
  lastVerb = 0;
  BuildNonFiniteGroup(e(), &w, &result, 0, &lastVerb);
  EXPECT_STREQ(LastNonFiniteRule(e()), "inside.before-boundary.time-connector");
  EXPECT_EQ(result, 'd');
}

// "being" and "having", the comma scan, negation and the second predicate.
TEST_F(CascadeTest, BeingHavingNegationAndSecondPredicates) {
  const char* tired = "a0 | \xB8\tcansad/601/1";
  Run({
      {{kPronoun, kVerb, kComma, "g1", tired, kPeriod}, 4, 0, "closing.comma.gerund", 0, 0, "", "est#",
       "being before an estar adjective: est (907, 62)"},
      {{kPronoun, kVerb, "p0 5=l", "g1 1104=H", tired, kPeriod}, 4, 0, "being.rule-F", 0, 0, "", "estando#",
       "having been, estar adjective: h + estando", "h/901/62"},
      {{kPronoun, kVerb, "p0 5=l", "g1 1104=H", kAdjective, kPeriod}, 4, 0, "being.rule-F", 0, 0, "", "sido#",
       "having been: h + sido", "h/901/62"},
      {{kPronoun, kVerb, "p0 5=l", "g1", "d0 5=1", kAdjective, kPeriod}, 4, 0, "being.rule-F", 0, 5, "d",
       "enseguida#", "an at-once adverb after being"},
      {{kPronoun, kVerb, "0l 1197=0x04", "g1", "e0", kPeriod}, 4, 0, "being.after-particle-infinitive", 0, 3,
       "p00000", nullptr, "a time particle before being becomes its preposition"},
      {{kPronoun, kVerb, "0l 1197=0x04", "g1", "e0", kPeriod}, 4, 0, "being.after-particle-infinitive", 0, 0, "ng",
       nullptr, "... and being the infinitive ser"},
      {{"s0 5=p", "g6", "e0", kPeriod}, 2, 0, "having.nominal-perfect", 0, 3, "gn", nullptr,
       "his having left: the participle heads a nominal perfect", "h/901/700"},
      {{"s0 5=p", "g6", "e0", kPeriod}, 2, 0, "having.nominal-perfect", 0, 2, "a0", "#", "having gets no text"},
      {{"gp", kThe, kNoun, kComma, kPronoun, kVerb, kPeriod}, 1, 0, "start.comma-scan", 0, 0, "", nullptr,
       "object and a comma within reach: marked for the comma", nullptr, -1, 1245, '?'},
      {{"gp", kThe, kNoun, kAdverb, kAdverb, kAdverb, kAdverb, kAdverb, kAdverb, kAdverb, kAdverb, kAdverb, kAdverb,
        kAdverb, kAdverb, kAdverb, kComma, kPronoun, kVerb, kPeriod},
       1, 0, "start.adverbial", 0, 0, "", nullptr, "the comma beyond 15 words: no mark", nullptr, -1, 1245, ' '},
      {{kPronoun, kVerb, "j\xA8", "f0", "gp", kThe, kNoun, kPeriod}, 5, 0, "scan.that.negation", 0, 4, "p0", "sin#",
       "a negated -ing word: the negation becomes sin"},
      {{kPronoun, kVerb, "j\xA8", "f0", "d0 | realmente", "gp", kThe, kNoun, kPeriod}, 6, 0, "scan.that.negation", 0, 4,
       "p0", "sin#", "after an adverb run the word before the run becomes sin"},
      {{kPronoun, "v0 8=c", kAnd, "gp", kThe, kNoun, kPeriod}, 4, 0, "closing.continuing.second-predicate", 0, 0, "v0",
       nullptr, "a verb with 'c' at 8 continues in the -ing word", nullptr, 2},
  });
}

// A participle group after "being" replaces the groups of the adverbs
// between the word before them and "being": the noun's adverb "just" goes
// into the group that runs from it to the participle.
TEST_F(CascadeTest, BeingParticipleGroupTakesTheAdverbsBefore) {
  Sentence({kThe, kNoun, kAdverb, "g1", "e0", kPeriod});
  GroupAnalysis& g = e()->groups;
  g.groupCount = 2;  // "the noun" and the adverb
  g.groupStart[1] = 1;
  g.groupHead[1] = 2;
  g.groupStart[2] = g.groupHead[2] = 3;
  int16_t w = 4;
  char result = '0';
  int16_t lastVerb = 0;
  BuildNonFiniteGroup(e(), &w, &result, 0, &lastVerb);
  EXPECT_STREQ(LastNonFiniteRule(e()), "being.participle-group");
  ASSERT_EQ(g.groupCount, 2);
  EXPECT_EQ(g.groupStart[2], 3);
  EXPECT_EQ(g.groupHead[2], 5);
  EXPECT_EQ(w, 5);
  EXPECT_EQ(Letter(5, 1), 'e');
}

// The header values of the built data: the Spanish noun, adjective and verb
// ranges from 300, 600 and 900, 299 paradigms each.
class HeaderScope {
 public:
  HeaderScope() {
    std::memcpy(saved_, g_flexHeader, sizeof saved_);
    const int16_t values[kFlexValues] = {0, 100, 200, 299, 299, 299, 7, 6, 17, 2, 5, 67, 2, 4, 12, 300, 600, 900};
    std::memcpy(g_flexHeader, values, sizeof saved_);
  }
  ~HeaderScope() { std::memcpy(g_flexHeader, saved_, sizeof saved_); }

 private:
  int16_t saved_[kFlexValues];
};

// The paradigms of the nouns and stems the cascade writes, and the group
// it pushes: "ser" and "necesidad" from the noun base, the estar stem.
TEST_F(CascadeTest, ParadigmsAndPushedGroups) {
  HeaderScope header;
  const char* tired = "a0 | \xB8\tcansad/601/1";
  const struct {
    std::vector<std::string> words;
    int16_t ing;
    const char* rule;
    int16_t paradigm;  // of the -ing word's first item; 0: not checked
    int16_t form;
    int16_t start;  // the last group pushed
    int16_t head;
    const char* what;
  } cases[] = {
      {{"t00e", "a0", "g1", kPeriod}, 3, "N0.being-as-noun", 302, 1, 3, 3, "a human being: ser, alone"},
      {{"g6", "=0", "v0", kPeriod}, 1, "start.noun-or-adjective", 452, 1, 1, 1, "having to: necesidad"},
      {{kPronoun, kVerb, kComma, "g1", tired, kPeriod}, 4, "closing.comma.gerund", 907, 62, 4, 4,
       "being before an estar adjective: est"},
      {{"s0 5=p", "n00e 6=0xE4", "p0 5=h", "gp", kThe, kNoun}, 4, "N1.noun-preposition-ing", 0, 0, 3, 4,
       "noun with 0xE4: one group from the preposition"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sentence(c.words);
    int16_t w = c.ing, lastVerb = 0;
    char result = '0';
    BuildNonFiniteGroup(e(), &w, &result, 0, &lastVerb);
    EXPECT_STREQ(LastNonFiniteRule(e()), c.rule);
    if (c.paradigm != 0) {
      EXPECT_EQ(e()->words[c.ing].paradigms[0], c.paradigm);
      EXPECT_EQ(e()->words[c.ing].forms[0], c.form);
    }
    const GroupAnalysis& g = e()->groups;
    ASSERT_GE(g.groupCount, 1);
    EXPECT_EQ(g.groupStart[g.groupCount], c.start);
    EXPECT_EQ(g.groupHead[g.groupCount], c.head);
  }
}

// "being" before a word without the estar mark loses its variants marked
// '^' (and keeps the others).
TEST_F(CascadeTest, BeingWithoutEstarDropsItsCaretVariants) {
  Sentence({kPronoun, kVerb, kComma, "g1 | ^\tsiend/902/62 ; ser/902/62", kAdjective, kPeriod});
  int16_t w = 4, lastVerb = 0;
  char result = '0';
  BuildNonFiniteGroup(e(), &w, &result, 0, &lastVerb);
  const std::string t = e()->words[4].translation;
  EXPECT_EQ(t.find('^'), std::string::npos) << t;
  EXPECT_NE(t.find("ser"), std::string::npos) << t;
}

// After a pronoun with 'b' at 1170 the -ing word is a verb: transitive
// with an object group, intransitive without one.
TEST_F(CascadeTest, AfterAPronounTheVerbTakesItsTransitivity) {
  const struct {
    std::vector<std::string> words;
    char letter;
  } cases[] = {
      {{kVerb, "m0 1170=b", "gp", kThe, kNoun}, ' '},
      {{kVerb, "m0 1170=b", "gp", kPeriod}, '1'},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    std::memset(g_transitivity, 0, sizeof g_transitivity);
    int16_t w = 3, lastVerb = 0;
    char result = '0';
    BuildNonFiniteGroup(e(), &w, &result, 0, &lastVerb);
    EXPECT_STREQ(LastNonFiniteRule(e()), "inside.after-pronoun");
    EXPECT_EQ(g_transitivity[3], c.letter) << c.words.size();
  }
}

TEST_F(IngTest, NominalInfinitiveKeepsThePronominalFlag) {
  HeaderScope header;
  Sentence({kThe, "gp | le/904/1062 ; lee/904/62"});
  char result = '0';
  EXPECT_EQ(MakeVerbalNoun(e(), 2, &result, 1), 1);
  EXPECT_EQ(result, 'U');
  EXPECT_EQ(e()->words[2].forms[0], 1700);  // verb item: form 700, the +1000 kept
  EXPECT_EQ(e()->words[2].forms[1], 700);
  EXPECT_EQ(Code(2, 1, 9), "np0ec0a0a");
  EXPECT_EQ(Letter(2, 36), 'X');
  EXPECT_EQ(Letter(2, 1077), '+');
  // The tests refuse after a noun, marking the word.
  Sentence({kNoun, "gp | le/904/62"});
  EXPECT_EQ(MakeVerbalNoun(e(), 2, &result, 0), 0);
  EXPECT_EQ(Letter(2, 1341), 'X');
  EXPECT_EQ(Letter(2, 1), 'g');
}

// The reading operations on a passive or perfect -ing word: the auxiliary
// prefix ("sido" or "estando" after "h" of haber, "siendo", the stem "est"
// of estar and the empty ser stem), the result letter, the code letters and
// the word's own items.
TEST_F(IngTest, ReadingOperations) {
  HeaderScope header;
  enum Op { kTransitive, kGerund, kInfinitive, kAdverbial };
  const struct {
    Op op;
    const char* word;
    char result;
    const char* code;    // positions 1 and 2
    const char* prefix;  // the items put in front, front first
    const char* text;    // the word's translation
    const char* what;
  } cases[] = {
      {kTransitive, "gp 1136=Z 1104=H | lev/904/62", 'g', "g0", "h/901/62 sido/32000/0", "lev#",
       "perfect passive: h + sido"},
      {kTransitive, "gp 1136=Z 1104=H | \xB8\tcans/904/62", 'g', "g0", "h/901/62 estando/32000/0", nullptr,
       "perfect passive of an estar participle: h + estando"},
      {kTransitive, "gp 4=M 1104=H | lev/904/62", 'g', "g0", "h/901/62", "sido#", "perfect 'M' word: h + sido"},
      {kGerund, "gp 1136=Z | lev/904/62", 'e', "gg", "siendo/32000/0", "lev#", "passive gerund: siendo"},
      {kGerund, "gp 1136=Z 1104=H | lev/904/62", 'e', "gg", "h/901/62 sido/32000/0", "lev#",
       "perfect passive gerund: h + sido"},
      {kGerund, "gp 1136=Z | no lev/904/62", 'e', "gg", "siendo/32000/0", "lev#", "a text with \"no \" loses it"},
      {kInfinitive, "gp 1136=Z | \xB8\tcans/904/62", 'i', "i0", "est/907/1", nullptr, "passive infinitive: est"},
      {kInfinitive, "gp 1136=Z | lev/904/62", 'i', "i0", "/902/1", "lev#", "passive infinitive: the ser stem"},
      {kAdverbial, "gp 1136=Z | lev/904/62", 'd', "gg", "/902/62", nullptr, "passive adverbial: the ser stem"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sentence({kPronoun, kVerb, c.word, kPeriod});
    g_prefix.clear();
    char result = '0';
    switch (c.op) {
      case kTransitive: TranslateIngAsTransitiveVerb(e(), 3, &result); break;
      case kGerund: TranslateIngAsGerund(e(), 3, &result, 0); break;
      case kInfinitive: TranslateIngAsInfinitive(e(), 3, &result, 2); break;
      case kAdverbial: TranslateIngAsAdverbial(e(), 3, &result); break;
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(Code(3, 1, 2), c.code);
    EXPECT_EQ(g_prefix, c.prefix);
    if (c.text != nullptr) {
      EXPECT_EQ(Text(3), c.text);
    }
  }
}

TEST_F(IngTest, NestedEndSearch) {
  Sentence({"v0 1323=0", "v0 1323=x", "v0 1323=e", "v0 1323=x"});
  ClauseWorkspace& c = e()->clause;
  c.predicateCount = 4;
  for (int k = 0; k < 4; ++k) {
    c.predicates[k] = int16_t(k + 1);
    c.elementHead[k + 1] = int16_t(k + 1);
  }
  EXPECT_EQ(FindNestedEnd(e(), 0), 0);
  EXPECT_EQ(FindNestedEnd(e(), 1), 1);  // no mark: its own end
  EXPECT_EQ(FindNestedEnd(e(), 2), 3);  // the first later predicate with 'e'
  EXPECT_EQ(FindNestedEnd(e(), 4), 4);  // none after: not below the count
  e()->words[3].code[1322] = 'x';
  EXPECT_EQ(FindNestedEnd(e(), 2), 4);  // none at all: the predicate count
}

TEST_F(IngTest, ElementAgreementSteps) {
  Sentence({"v0 8=E", "n00e"});
  e()->clause.elementHead[1] = 1;
  e()->clause.elementHead[2] = 2;
  EXPECT_EQ(FixVerbFormFlags(e(), 1, 1), 'E');
  EXPECT_EQ(Letter(1, 8), 't');
  const std::string before = Code(2, 1, 40);
  AgreeNounElement(e(), 2, 2);  // a head without a number is left alone
  EXPECT_EQ(Code(2, 1, 40), before);
}

// The noun-form variants of a head by the animacy of its neighbours
// (animate: '+' at 1255 for the stage's animacy test).
TEST_F(IngTest, ElementHeadVariantsByAnimacy) {
  auto heads = [&](std::initializer_list<int16_t> words) {
    int k = 1;
    for (int16_t w : words) {
      e()->clause.elementStart[k] = w;
      e()->clause.elementHead[k++] = w;
    }
  };
  // A passive gerund head after an animate element keeps its 0xFB variants,
  // then its 'N' ones.
  Sentence({"n00e 1255=+ | hombre", "gp 1136=Z | \xFB\tsiendo lev/904/62#lev/904/62", kPeriod});
  heads({1, 2});
  g_selected.clear();
  AgreeElementGroup(e(), 2);
  EXPECT_EQ(g_selected, "2:\xFB 2:N");
  // Not after an inanimate one, nor in the first element.
  Sentence({"n00e | mesa", "gp 1136=Z | \xFB\tsiendo lev/904/62#lev/904/62", kPeriod});
  heads({1, 2});
  g_selected.clear();
  AgreeElementGroup(e(), 2);
  EXPECT_EQ(g_selected, "");
  // A noun head whose element follows a subclass-'3' pronoun is unchanged.
  Sentence({"m30e3mP | ello", "n00e | casa", kPeriod});
  heads({1, 2});
  g_selected.clear();
  const std::string text = e()->words[2].translation;
  AgreeElementGroup(e(), 2);
  EXPECT_EQ(g_selected, "");
  EXPECT_EQ(e()->words[2].translation, text);
}

}  // namespace
}  // namespace en_es
