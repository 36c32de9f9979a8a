// The one-word steps of the group builders and the article marks of noun
// groups.
#include "engine/english_spanish/clause/group_builder_steps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/group_stage_steps.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/core/article_marks.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// A form is its stem and the form number: "cas" 500/2 gives "cas2".
void BuildWordForm(CEngine*, const char* stem, int16_t paradigm, int16_t form, char* out, uint32_t) {
  // With paradigm 32000 the stem is the whole word and no form number is added.
  if (paradigm == 32000)
    std::snprintf(out, kWordFormSize, "%s", stem);
  else
    std::snprintf(out, kWordFormSize, "%s%d", stem, form);
}
// Records the word put in front as "word/paradigm/form ".
void PrependWordToTranslation(CEngine* e, int16_t i, const char* w, int16_t paradigm, int16_t form) {
  // Words count from 1, and a number outside the sentence changes nothing.
  if (i < 1 || i > e->wordCount) return;
  char* t = e->words[i].translation;
  // The new text is put together in a string of its own because t is both source and target;
  // printing t into itself would be undefined. The final copy is cut to the size of the field.
  const std::string out = std::string(w) + "/" + std::to_string(paradigm) + "/" + std::to_string(form) + " " + t;
  std::snprintf(t, kWordTranslationSize, "%s", out.c_str());
}

// The transfer's reading of a rejected segment head: records the entry.
static std::vector<int16_t> g_resolvedSegments;
void ResolveGroupHeadReading(CEngine*, int16_t k) { g_resolvedSegments.push_back(k); }

namespace {

// The expected paradigms below are one of these bases plus an offset, and the bases lie far enough
// apart to tell which was used: 451 is 400 + 51, 517 is 400 + 117 and 1050 is 900 + 150.
constexpr int16_t kNounBase = 100;
constexpr int16_t kAdjectiveBase = 400;
constexpr int16_t kVerbBase = 900;

EnginePtr Sentence(const std::vector<std::string>& words) {
  // The header is global and outlives the engine, so it is set again for each sentence and no test
  // depends on what another one left there.
  g_flexHeader[15] = kNounBase;
  g_flexHeader[16] = kAdjectiveBase;
  g_flexHeader[17] = kVerbBase;
  g_flexHeader[5] = 100;
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  return engine;
}

// ---- Rule steps ------------------------------------------------------------------------

TEST(MakeOnePronoun, GivesUnoOrHayQue) {
  EnginePtr last = Sentence({"v", "n | x"});
  // No verb follows the word, so it becomes the pronoun "uno" and gets a pronoun's code in place
  // of the noun's.
  MakeOnePronoun(last.get(), 2);
  EXPECT_EQ(TranslationOf(last.get(), 2), "uno#");
  EXPECT_EQ(std::string(last->words[2].code, 7), "m00e3rp");

  // "one must": the verb becomes "hay que", "one" nothing.
  EnginePtr must = Sentence({"n | x", "v3e2 | deb/904/13"});
  MakeOnePronoun(must.get(), 1);
  EXPECT_EQ(TranslationOf(must.get(), 1), "#");
  // The verb's own entry deb/904/13 is replaced as a whole: paradigm 900 + 150 = 1050, form 10 and
  // the stem "h", with "que" behind it.
  EXPECT_EQ(must->words[2].paradigms[0], kVerbBase + 150);
  EXPECT_EQ(must->words[2].forms[0], 10);
  EXPECT_EQ(TranslationOf(must.get(), 2), "h que#");
}

TEST(TranslateQuien, QuestionAndPreposition) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t word;
    const char* expected;
  };
  // The first case has both a preposition before the word and a question mark at the end, and must
  // lose the "de" and the accent that the question alone gives in the second.
  const std::vector<Case> cases = {
      {"after a preposition both apply: quien", {"p", "jw00p | x", "?"}, 2, "quien#"},
      {"question without preposition", {"jw000 | x", "v", "?"}, 1, "de qui\x82n#"},
      {"no question", {"v", "jw000 | x", "."}, 2, "x#"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnginePtr engine = Sentence(c.words);
    TranslateQuien(engine.get(), c.word);
    EXPECT_EQ(TranslationOf(engine.get(), c.word), c.expected);
  }
}

TEST(TranslateParaConnector, RendersPara) {
  EnginePtr engine = Sentence({"p | a", "j | que"});
  // The code is passed apart from the word, whose own code is "j" in both sentences, so the 0xA1
  // in the argument is what decides. The preposition is emptied because "para" takes over its
  // meaning.
  TranslateParaConnector(engine.get(), 2, "j\xA1");
  EXPECT_EQ(TranslationOf(engine.get(), 1), "#");
  EXPECT_EQ(TranslationOf(engine.get(), 2), "para#");
  EnginePtr other = Sentence({"p | a", "j | que"});
  TranslateParaConnector(other.get(), 2, "j0");
  EXPECT_EQ(TranslationOf(other.get(), 1), "a#");
  EXPECT_EQ(TranslationOf(other.get(), 2), "que#");
}

TEST(TranslateAsPersona, AppliesOnATriggerWithClearWordsAfterIt) {
  struct Case {
    const char* name;
    std::vector<std::string> words;  // the group is words 1..head, head last
    bool applies;
  };
  // The trigger is an 'h' word without 'q' at 2, and it may stand after other words of the group.
  // From there to the head an 's' word blocks the rule, and the head needs 'P' at 6.
  const std::vector<Case> cases = {
      {"an 'h' word starts the group", {"h0000", "a", "n0000P | x"}, true},
      {"an 'h' trigger inside", {"a", "h0000", "a", "n0000P | x"}, true},
      {"a 'q' determiner is no trigger", {"a", "hq000", "n0000P | x"}, false},
      {"an 's' word after the trigger", {"a", "h0000", "s", "n0000P | x"}, false},
      {"no 'P' subclass", {"h0000", "n0000t | x"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnginePtr engine = Sentence(c.words);
    const int16_t head = int16_t(c.words.size());
    TranslateAsPersona(engine.get(), head, 1);
    EXPECT_EQ(TranslationOf(engine.get(), head), c.applies ? "persona#" : "x#");
    if (c.applies) {
      // An adjective paradigm, 400 + 51, although the head is a noun.
      EXPECT_EQ(engine->words[head].paradigms[0], 451);
      EXPECT_EQ(engine->words[head].forms[0], 2);
      EXPECT_EQ(CodeLetter(engine.get(), head, 1340), 'm');
    }
  }
}

// Runs through all byte values. Index 26 is position 27; a zero byte and '1' to '6' stay, and the
// rest, '0' included, become a blank.
TEST(ClearInvalidPersonDigit, KeepsOnlyPersonDigits) {
  for (int c = 0; c < 256; ++c) {
    char code[kCodeSize + 1] = {};
    code[26] = char(c);
    ClearInvalidPersonDigit(nullptr, code);
    const bool keep = c == 0 || (c >= '1' && c <= '6');
    EXPECT_EQ(code[26], keep ? char(c) : ' ') << c;
  }
}

TEST(GroupBuilderHooks, ChangeNothing) {
  EnginePtr engine = Sentence({"v | com/950/13", "n | casa"});
  // Copies of the whole records, so a change to any field shows up and not just one to the code or
  // the translation.
  const WordRecord one = engine->words[1];
  const WordRecord two = engine->words[2];
  VerbTransitivityHook(engine.get(), 1, 't', 1);
  ConnectorGroupHook(engine.get(), 1, 2);
  ModalWordHook(engine.get(), 1);
  NegationGroupHook(engine.get());
  DeterminerWordHook(engine.get(), 2);
  GroupRuleHook(engine.get(), 1);
  GroupRuleHook2(engine.get(), 2);
  EXPECT_EQ(std::memcmp(&engine->words[1], &one, sizeof one), 0);
  EXPECT_EQ(std::memcmp(&engine->words[2], &two, sizeof two), 0);
}

TEST(RejectPendingSegment, TakesTheTransfersReadingOfTheSegmentHead) {
  EnginePtr engine = Sentence({"ya"});
  // Entries from earlier tests would break the comparison with a list of exactly one.
  g_resolvedSegments.clear();
  // The sentence has one word, yet 3 must reach the reading unchanged: it is handed on as a
  // segment number and not checked against the words.
  RejectPendingSegment(engine.get(), 3);
  EXPECT_EQ(g_resolvedSegments, std::vector<int16_t>{3});
}

// ---- Article marks ------------------------------------------------------------------------

TEST(MergeArticleMark, Precedence) {
  struct Case {
    char present;  // 1341 before
    char p36;
    char letter;
    char expected;
  };
  // 's' and 'U' replace an 'N' that is already there, 'U' even against 'X' at 36. The weaker 'N',
  // 'd' and 'i' give way to a letter at 36, and a 'U' already present holds against 'd'. With '0'
  // in both places the new letter is taken.
  const std::vector<Case> cases = {
      {'N', 'N', 's', 's'}, {'N', 'X', 'U', 'U'}, {'0', 'X', 'N', 'X'}, {'0', '0', 'N', 'N'},
      {'0', 'N', 'd', 'N'}, {'U', '0', 'd', 'U'}, {'0', 'X', 'i', 'X'}, {'0', '0', 'd', 'd'},
  };
  for (const Case& c : cases) {
    char code[kCodeSize + 1];
    std::memset(code, ' ', kCodeSize);
    code[kArticleMarkPosition - 1] = c.present;
    code[36 - 1] = c.p36;
    MergeArticleMark(nullptr, code, c.letter);
    EXPECT_EQ(code[kArticleMarkPosition - 1], c.expected) << c.present << c.p36 << c.letter;
  }
}

// The mark that DetermineArticleMark writes for the group first..last, with
// the head's own 1341 as the start.
char MarkOf(CEngine* e, int16_t first, int16_t last) {
  // Works on a copy, so the mark returned is the one written through the pointer and the head's
  // record keeps its starting letter for comparison.
  char code[kCodeSize + 1];
  std::memcpy(code, e->words[last].code, kCodeSize);
  DetermineArticleMark(e, first, 0, last, code);
  return code[kArticleMarkPosition - 1];
}

TEST(DetermineArticleMark, MarksFromTheGroupsWords) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    // Where this is 2, word 1 is a preposition outside the group; its letter at 8 can still give
    // the starting mark.
    int16_t first;
    char expected;
  };
  // The company names are written as two literals because "\xA30" would be read as one escape that
  // is too long; split, 0xA3 lands at position 7 and '0' at 8.
  const std::vector<Case> cases = {
      {"the + noun", {"t0000", "n0000 1341=0"}, 1, 'd'},
      {"a + noun", {"t00e0", "n0000 1341=0"}, 1, 'i'},
      {"a letter outside the set starts as none", {"n0000 1341=Z"}, 1, '0'},
      {"a preposition's start letter", {"p0000 8=X", "n0000 1341=0"}, 2, 'X'},
      {"a preposition's N", {"p0000 8=N", "n0000 1341=0"}, 2, 'N'},
      {"a quantifier with t at 5", {"s000t", "n0000 1341=0"}, 1, 'N'},
      {"an 'h' word with q", {"hq000", "n0000 1341=0"}, 1, 'X'},
      // The letters of a noun that takes no article: a person's name (7 'p',
      // 9 'g') never, a place or mass noun (7 and 9 'g') without a determiner.
      {"a person's name", {"n00ec0p0g 1341=0"}, 1, 'X'},
      {"the + a person's name", {"t0000", "n00ec0p0g 1341=0"}, 1, 'X'},
      {"a mass noun", {"n00e00g0g 1341=0"}, 1, 'X'},
      {"the + mass noun", {"t0000", "n00e00g0g 1341=0"}, 1, 'd'},
      {"a plain noun", {"n00e00000 1341=0"}, 1, '0'},
      // A company name: the legal form's noun block letter 6 'X' (position 36).
      {"a company name", {"p0000", "n00ec0\xA3" "0g 36=X 1341=0"}, 2, 'X'},
      {"the + a company name", {"t0000", "n00ec0\xA3" "0g 36=X 1341=0"}, 1, 'X'},
      {"a company name without it", {"p0000", "n00ec0\xA3" "0g 1341=0"}, 2, '0'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnginePtr engine = Sentence(c.words);
    EXPECT_EQ(MarkOf(engine.get(), c.first, int16_t(c.words.size())), c.expected);
  }
}

TEST(DetermineArticleMark, OnePronounWithUGetsUnGlued) {
  EnginePtr engine = Sentence({"m00e00u 1341=d | otro"});
  char code[kCodeSize + 1];
  std::memcpy(code, engine->words[1].code, kCodeSize);
  DetermineArticleMark(engine.get(), 1, 0, 1, code);
  // The text has no "word/paradigm/form" part, so "un" was written directly and not through
  // PrependWordToTranslation, which would have left slashes here.
  EXPECT_EQ(TranslationOf(engine.get(), 1), "un otro#");
  EXPECT_EQ(code[kArticleMarkPosition - 1], 'd');
}

TEST(MakePartitiveNoun, DeAndTheNounsForms) {
  // After a determiner: "uno" in front and 'X'.
  EnginePtr engine = Sentence({"t0000", "n0000 1241=t | cas/102/2 ; hogar/103/1"});
  MakePartitiveNoun(engine.get(), 2, 1);
  // Both items are kept: cas/102/2 gives "cas2" and hogar/103/1 gives "hogar1". "de" goes before
  // them and "uno" is put in front last, as paradigm 100 + 1, form 1.
  EXPECT_EQ(TranslationOf(engine.get(), 2), "uno/101/1 de cas2 hogar1#");
  EXPECT_EQ(CodeLetter(engine.get(), 2, kArticleMarkPosition), 'X');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 4), 'e');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 7), 'p');
  EXPECT_EQ(CodeLetter(engine.get(), 2, 1241), ' ');

  // After a quantifier with 'a' at 5: its paradigm base + 117 becomes + 119.
  EnginePtr some = Sentence({"s000a | poc/517/1", "n0000 | agu/102/1"});
  MakePartitiveNoun(some.get(), 2, 1);
  EXPECT_EQ(TranslationOf(some.get(), 2), "de agu1#");
  // The quantifier goes from 517 to 519, that is from 400 + 117 to 400 + 119. It already stands
  // before "de", so no "uno" is added and the noun doesn't get 'X'.
  EXPECT_EQ(some->words[1].paradigms[0], kAdjectiveBase + 119);
  EXPECT_NE(CodeLetter(some.get(), 2, kArticleMarkPosition), 'X');

  // Nothing after another word.
  EnginePtr other = Sentence({"a0000", "n0000 | agu/102/1"});
  MakePartitiveNoun(other.get(), 2, 1);
  // The bare stem without a form number shows that the forms weren't built either.
  EXPECT_EQ(TranslationOf(other.get(), 2), "agu#");
}

TEST(MakePartitiveNoun, StopsAtTheTranslationField) {
  // "de" and 20 forms of 51 letters do not fit 1024 characters.
  std::string items;
  // Each item is 50 equal letters and the form digit. Twenty of them make 1020 characters, and
  // with "de", 20 spaces and the closing '#' the full text would need 1043.
  for (int k = 0; k < 20; ++k) items += (k ? " ; " : "") + std::string(50, char('a' + k)) + "/102/1";
  EnginePtr engine = Sentence({"s0000", "n0000 | " + items});
  MakePartitiveNoun(engine.get(), 2, 1);
  const std::string t = TranslationOf(engine.get(), 2);
  EXPECT_LE(t.size(), size_t(kWordTranslationSize - 1));
  EXPECT_EQ(t.substr(0, 3), "de ");
  // The closing '#' must survive the cut, so room for it has to be kept while the forms are added.
  EXPECT_EQ(t.back(), '#');
}

}  // namespace
}  // namespace en_es
