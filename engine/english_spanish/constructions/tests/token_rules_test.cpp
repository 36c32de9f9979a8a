// The per-token rule pass, the age rules and the time expressions on small
// token lists with the built dictionary's paradigms.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"
#include "engine/english_spanish/constructions/number_dates.h"
#include "engine/english_spanish/constructions/time_conjunctions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/output_assembly.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/constructions/age_rules.h"
#include "engine/english_spanish/constructions/time_expressions.h"
#include "engine/english_spanish/constructions/hyphen_splits.h"
#include "engine/english_spanish/constructions/token_rules.h"
#include "engine/english_spanish/constructions/word_rules.h"
#include "engine/english_spanish/lexical/lexical_rules.h"
#include "testing/lexicon.h"
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"

namespace en_es {
namespace {

// A word: text, code head, readings, and letters written at code positions.
struct W {
  std::string text;
  std::string head;
  std::vector<Reading> readings = {};
  std::vector<std::pair<int, char>> letters = {};
};

class TokenRulesTest : public DictionaryTest {
 protected:
  void Build(const std::vector<W>& words) {
    ownsWordList_ = true;
    delete engine_->wordList;
    WordListBuilder builder;
    int16_t at = 0;
    for (const W& w : words) {
      const int16_t end = int16_t(at + w.text.size());
      builder.Word(w.text, at, end, w.readings, w.head.c_str());
      for (const auto& [position, letter] : w.letters) builder.list->Get(builder.list->Count())->code[position - 1] = letter;
      at = int16_t(end + 1);
    }
    engine_->wordList = builder.list.release();
    engine_->wordInfo.AssignWordIds(engine_->wordList);
  }
  std::string Text(int i) const { return TokenText(Token(i)); }
  std::string Head(int i, size_t n) const { return std::string(Token(i)->code, n); }
  void At(int i) { engine_->currentWord = int16_t(i); }
};

const Reading kFem(const char* text) { return {{text, 451, 1}}; }

// Words of the fixtures.
const W kThe{"the", "t000", {{{"el"}}}};
const W kThey{"they", "m0000m", {{{"ellos"}}}};
const W kMet{"met", "v0", {{{"encontr", 903, 1}}}};
const W kNight{"night", "n00e0Et", {kFem("noche")}};
const W kWeek{"week", "n00e0Gt", {kFem("semana")}};
const W kMonth{"month", "n00e0\xA1t", {{{"mes", 302, 1}}}};
const W kDot{".", ".0"};
const W kEvery{"every", "s000e", {{{"cada"}}}};
const W kDay{"day", "n00e0ft", {{{"d\xA1" "a", 301, 1}}}};
const W kMonday{"Monday", "n00e01t", {{{"lunes"}}}};
const W kFriday{"Friday", "n00e01t", {{{"viernes"}}}};
const W kThrough{"through", "p000w", {{{"por"}}}};
const W kAnd{"and", "c000e", {{{"y"}}}};
W Last(char letter5) { return {"last", "a00000t", {{{"^\t\xA3ltim", 601, 1}}}, {{35, letter5}}}; }

TEST_F(TokenRulesTest, PassOrderAndSmallRules) {
  // An 0xEF expression after a subclass-'1' verb stays whole, and the later
  // rules leave it alone (the gerund rule would drop its 0xCE reading).
  Build({{"is", "v1"},
         {"going on", "a000g", {{{"\xCE\tsuceso"}}, {{"pasando"}}}, {{1318, '\xEF'}}},
         kDot});
  At(2);
  ApplyTokenRules(engine_);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Text(2), "\xCE\tsuceso#pasando#");

  // A 'z' word as the first token forms no compound.
  const W zWord{"built", "z0", {{{"constru", 905, 1}}}, {{13, 'o'}}};
  const W noun{"house", "n00e", {{{"casa", 451, 1}}}};
  Build({zWord, noun});
  At(1);
  ApplyTokenRules(engine_);
  EXPECT_EQ(Count(), 2);
  // Between two nouns it joins the noun before it; the cursor goes back.
  Build({noun, zWord, noun});
  At(2);
  ApplyTokenRules(engine_);
  ASSERT_EQ(Count(), 2);
  EXPECT_STREQ(Token(1)->tokenText, "house built");
  EXPECT_EQ(engine_->currentWord, 1);

  // An -ing adjective after a '0' determiner at the sentence end is a noun.
  Build({kThe, {"running", "a000g", {{{"\xCE\tcarrera", 451, 1}}, {{"corriente"}}}}});
  At(2);
  EXPECT_EQ(ApplyGerundNounRule(engine_), 1);
  EXPECT_EQ(Head(2, 9), "nc0rc0p0p");
  EXPECT_EQ(Token(2)->Count(), 1);
  // Elsewhere it loses the gerund-noun reading.
  Build({kThey, {"running", "a000g", {{{"\xCE\tcarrera", 451, 1}}, {{"corriente"}}}}});
  At(2);
  EXPECT_EQ(ApplyGerundNounRule(engine_), 0);
  EXPECT_EQ(Text(2), "corriente#");

  // '$' readings after an 's' noun stay alone; after another word they go.
  const W marked{"work", "n00e", {{{"$\tobra", 451, 1}}, {{"trabajo", 301, 1}}}};
  Build({{"John's", "n000s"}, marked});
  At(2);
  EXPECT_EQ(ApplyDollarNounRule(engine_), 1);
  EXPECT_EQ(Token(2)->Count(), 1);
  Build({kThe, marked});
  At(2);
  EXPECT_EQ(ApplyDollarNounRule(engine_), 0);
  EXPECT_EQ(Text(2), "trabajo#");

  // "all" continues before a 't' adverb; any other word ends there.
  Build({{"all", "s0"}, {"together", "0t"}, {"some", "s0"}, {"together", "0t"}});
  EXPECT_EQ(IsPhraseBoundaryAfter(engine_, 1), 0);
  EXPECT_EQ(IsPhraseBoundaryAfter(engine_, 3), 1);
  EXPECT_EQ(IsPhraseBoundaryAfter(engine_, 4), 1);  // the last token
}

TEST_F(TokenRulesTest, AgePhrases) {
  const W at{"at", "p000z", {{{"en"}}}};
  const W age{"age", "n00e00G", {{{"edad", 452, 1}}}};
  const W number{"25", "h0003", {{{"25"}}}};
  Build({at, age, number});
  At(3);
  ApplyAgeNumberRules(engine_);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Text(1), "a los 25 a\xA4os#");
  EXPECT_EQ(Head(1, 9), "d0000000 ");
  EXPECT_EQ(engine_->currentWord, 1);
  // A time noun after the number: no age.
  Build({at, age, number, {"weeks", "n00m00t"}, kDot});
  At(3);
  ApplyAgeNumberRules(engine_);
  EXPECT_EQ(Count(), 5);

  // "she is 25": tener and a token for the years; form 1 for a '1' number.
  const int16_t verbBase = FlexHeaderValue(18);
  const int16_t nounBase = FlexHeaderValue(16);
  for (const auto& [letter5, form] : {std::pair{'3', 2}, std::pair{'1', 1}}) {
    Build({{"she", "m0000m", {{{"ella"}}}}, {"is", "v1", {{{"", 902, 3}}}}, {"25", "h0000", {}, {{5, letter5}}}, kDot});
    At(3);
    ApplyAgeNumberRules(engine_);
    ASSERT_EQ(Count(), 5);
    EXPECT_STREQ(Token(2)->GetVariant(0, 0)->text, "t");
    EXPECT_EQ(Token(2)->GetVariant(0, 0)->paradigm, verbBase + 6);
    const TranslationVariant* years = Token(4)->GetVariant(0, 0);
    EXPECT_STREQ(years->text, "a\xA4o");
    EXPECT_EQ(years->paradigm, nounBase + 1);
    EXPECT_EQ(years->form, form);
    EXPECT_EQ(Head(4, 9), "n00mc0t0o");
  }
  // An adverb between the verb and the number is passed over.
  Build({{"she", "m0000m"}, {"is", "v1", {{{"", 902, 3}}}}, {"only", "d0"}, {"25", "h0"}, kDot});
  At(4);
  ApplyAgeNumberRules(engine_);
  EXPECT_EQ(Count(), 6);
  // So is an adjective-adverb word with adverb letter 2 'o' (position 11 of
  // an "ad" code), which becomes the adverb.
  Build({{"she", "m0000m"}, {"is", "v1", {{{"", 902, 3}}}}, {"still", "09", {}, {{11, 'o'}}}, {"25", "h0"}, kDot});
  At(4);
  ApplyAgeNumberRules(engine_);
  ASSERT_EQ(Count(), 6);
  EXPECT_STREQ(Token(2)->GetVariant(0, 0)->text, "t");
  EXPECT_EQ(Head(3, 2), "d0");
  EXPECT_EQ(Token(3)->code[4], 'o');
}

TEST_F(TokenRulesTest, TimeExpressions) {
  const struct {
    const char* name;
    std::vector<W> words;
    int cursor;
    int kind;     // 0: no expression
    int start;    // first token of the expression
    int end = 0;  // the cursor afterwards when it moves
  } cases[] = {
      {"last night", {kThey, kMet, Last('l'), kNight, kDot}, 4, 3, 3},
      {"sentence start with a verb after", {Last('l'), kNight, {"was", "v1"}}, 2, 0, 0},
      {"preposition before", {kThey, kMet, {"in", "p000f"}, Last('l'), kWeek, kDot}, 5, 0, 0},
      {"in brackets", {kThey, kMet, Last('l'), {"night", "n00e0Et", {}, {{29, '('}}}, kDot}, 4, 0, 0},
      {"starred", {kThey, kMet, Last('l'), {"night", "n0*e0Et"}, kDot}, 4, 0, 0},
      {"article before", {kThey, kMet, kThe, Last('n'), kWeek, kDot}, 5, 3, 3},
      {"weekday", {kThey, kMet, {"Monday", "n00e01t", {{{"lunes"}}}}, kDot}, 3, 16, 3},
      {"every day", {kThey, {"work", "v0"}, kEvery, kDay, kDot}, 4, 6, 3},
      {"an article before every", {kThey, {"work", "v0"}, kThe, kEvery, kDay, kDot}, 5, 0, 0},
      // A demonstrative with its number at 4, before a subject pronoun.
      {"this week", {{"this", "0t0e", {{{"est", 712, 1}}}}, kWeek, kThey, {"work", "v0"}, kDot}, 2, 8, 1},
      {"these weeks", {{"these", "0t0m"}, {"weeks", "n00m0Gt"}, kThey, {"work", "v0"}, kDot}, 2, 21, 1},
      // A weekday range: the first day waits for the second.
      {"Monday through", {kThey, {"work", "v0"}, kMonday, kThrough, kFriday, kDot}, 3, 0, 0},
      {"through Friday", {kThey, {"work", "v0"}, kMonday, kThrough, kFriday, kDot}, 5, 24, 3},
      {"Monday over", {kThey, {"work", "v0"}, kMonday, {"over", "p000o"}, kFriday, kDot}, 3, 16, 3},
      // Two time nouns of one sort: the run ends at the second, even after a
      // preposition; nouns of two sorts leave the first to kind 6.
      {"every Monday and Friday", {kThey, {"work", "v0"}, kEvery, kMonday, kAnd, kFriday, kDot}, 4, 7, 3, 6},
      {"on every Monday and Friday", {kThey, {"work", "v0"}, {"on", "p000f"}, kEvery, kMonday, kAnd, kFriday, kDot},
       5, 7, 4, 7},
      {"every Monday and week", {kThey, {"work", "v0"}, kEvery, kMonday, kAnd, kWeek, kDot}, 4, 6, 3},
  };
  for (const auto& c : cases) {
    Build(c.words);
    int16_t cursor = int16_t(c.cursor);
    int16_t start = 0;
    EXPECT_EQ(FindTimeExpression(engine_, &cursor, &start, 0), c.kind) << c.name;
    EXPECT_EQ(cursor, c.end != 0 ? c.end : c.cursor) << c.name;
    if (c.kind != 0) {
      EXPECT_EQ(start, c.start) << c.name;
    }
  }
  // A preposition before is let through with flag bit 0.
  Build({kThey, kMet, {"in", "p000f"}, Last('l'), kWeek, kDot});
  int16_t cursor = 5;
  int16_t start = 0;
  EXPECT_EQ(FindTimeExpression(engine_, &cursor, &start, kTimeAfterPreposition), 3);
}

TEST_F(TokenRulesTest, TimeExpressionRenderings) {
  const struct {
    const char* name;
    std::vector<W> words;
    int kind;
    const char* text;       // the last token's translation
    const char* adjective;  // the adjective's translation afterwards
  } cases[] = {
      {"last night", {kThey, kMet, Last('l'), kNight}, 3, "anoche#", "#"},
      {"last week", {kThey, kMet, Last('l'), kWeek}, 3, "en&la&\xA3ltim&semana#", "\xA3ltim#"},
      // A month name (0xA1) takes no article and "pasado" after it: "en mayo pasado".
      {"last month", {kThey, kMet, Last('l'), kMonth}, 3, "en&mes&pasad#", "pasad#"},
      {"next week", {kThey, kMet, Last('f'), kWeek}, 3, "en&la&semana&siguiente#", "siguiente#"},
      {"this time", {kThey, kMet, {"this", "0t", {}, {{5, 'c'}}}, {"time", "n00e0\xEFt", {kFem("vez")}}}, 2,
       "esta vez#", "this#"},
      {"Monday", {kThey, kMet, {"Monday", "n00e01t", {{{"lunes"}}}}}, 16, "el&lunes#", ""},
      {"every day", {kThey, kMet, kEvery, kDay}, 6, "cada&d\xA1" "a#", ""},
      // The day noun (0xE8) after "the following" takes "a": "al d\xA1a siguiente".
      {"the following day",
       {kThey, kMet, kThe, {"following", "gs", {{{"s", 933, 1}}}}, {"day", "n00e0\xE8t", {{{"d\xA1" "a", 301, 1}}}}},
       5,
       "a&el&d\xA1" "a&siguiente#",
       "siguiente#"},
      {"this week", {kThey, kMet, {"this", "0t0e", {{{"est", 712, 1}}}}, kWeek}, 8, "est&semana#", ""},
  };
  for (const auto& c : cases) {
    Build(c.words);
    const int16_t end = int16_t(Count());
    const int16_t start = c.kind == 16 ? end : int16_t(end - 1);
    EXPECT_EQ(RenderTimeExpression(engine_, start, end, int16_t(c.kind)), 1) << c.name;
    EXPECT_EQ(Text(end), c.text) << c.name;
    if (c.adjective[0] != '\0') {
      EXPECT_EQ(Text(end - 1), c.adjective) << c.name;
    }
  }
  Build({kThey, kMet, Last('l'), kWeek});
  EXPECT_EQ(RenderTimeExpression(engine_, 3, 4, 7), 0);
  // A weekday range reads "de" first day "a" second day.
  Build({kThey, kMet, kMonday, kThrough, kFriday});
  EXPECT_EQ(RenderTimeExpression(engine_, 3, 5, 24), 1);
  EXPECT_EQ(Text(5), "de&lunes&a&viernes#");

  // The rule folds the run into one time adverb at its start.
  Build({kThey, kMet, Last('l'), {"night", "n00e0Et", {kFem("noche")}, {{29, 'x'}}}, kDot});
  At(4);
  EXPECT_EQ(ApplyTimeExpressionRule(engine_), 1);
  ASSERT_EQ(Count(), 4);
  EXPECT_EQ(Text(3), "anoche#");
  EXPECT_EQ(Head(3, 8), "dt0t0000");
  EXPECT_EQ(Token(3)->code[28], ' ');
  EXPECT_EQ(engine_->currentWord, 3);
  EXPECT_STREQ(Token(3)->tokenText, "last night");
  // Two time nouns: the run to the second is rendered as kind 6, the word
  // between and the second noun behind the first.
  Build({kThey, {"work", "v0"}, kEvery, kMonday, kAnd, kFriday, kDot});
  At(4);
  EXPECT_EQ(ApplyTimeExpressionRule(engine_), 1);
  ASSERT_EQ(Count(), 4);
  EXPECT_EQ(Text(3), "cada&lunes&y&viernes#");
  EXPECT_STREQ(Token(3)->tokenText, "every Monday and Friday");
  EXPECT_EQ(Head(3, 8), "dt0t0000");
  EXPECT_EQ(engine_->currentWord, 3);
  // One token keeps its letters at 29 and 1232; a capital mark goes.
  Build({kThey, kMet, {"Monday", "n00e01t", {{{"lunes"}}}, {{29, 'x'}, {30, 'L'}, {1232, 'y'}}}, kDot});
  At(3);
  EXPECT_EQ(ApplyTimeExpressionRule(engine_), 1);
  EXPECT_EQ(Token(3)->code[28], 'x');
  EXPECT_EQ(Token(3)->code[29], ' ');
  EXPECT_EQ(Token(3)->code[1231], 'y');
  EXPECT_EQ(Token(3)->code[1214], '1');
}

TEST_F(TokenRulesTest, TimeAdjectiveChoice) {
  const struct {
    char letter5;
    char f;
    int16_t flags;
    const char* preposition;
    const char* entry;
  } cases[] = {
      {'l', 'G', 2, "en", "\xA3ltim"}, {'l', '\xA1', 1 + 4, "en", ""},    {'l', '\xE8', 1, "", "anterior"},
      {'f', '\xE8', 1, "a", "siguiente"}, {'f', 'C', 1, "", "que viene"}, {'v', '\xA1', 1 + 4, "en", "pasad"},
      {'n', 'C', 1, "", ""},            {'x', 'G', 1, "", ""},
  };
  for (const auto& c : cases) {
    char code[kCodeSize + 1];
    FillCode(code, kCodeSize + 1, "a0");
    code[34] = c.letter5;
    char preposition[8] = {};
    TimeAdjectiveEntry entry;
    EXPECT_EQ(ChooseTimeAdjectiveForm(engine_, code, c.f, preposition, &entry), c.flags) << c.letter5 << c.f;
    EXPECT_STREQ(preposition, c.preposition) << c.letter5;
    EXPECT_STREQ(entry.text, c.entry) << c.letter5;
  }
}

TEST_F(TokenRulesTest, DayAndPartOfDayPhrases) {
  const W morning{"morning", "n00e0Ct", {kFem("ma\xA4" "ana")}};
  Build({kThey, {"yesterday", "d000Y", {{{"ayer"}}}}, morning, kDot});
  ApplyFrequencyPhrase(engine_, 2);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(Text(2), "ayer por la ma\xA4" "ana#");
  EXPECT_STREQ(Token(2)->tokenText, "yesterday morning");

  // A weekday: the part of day "del" the weekday, or the weekday with the
  // marker variant and "por la" the part of day.
  Build({kThey, {"Monday", "n00e01t", {{{"lunes", 301, 2}}}}, morning, kDot});
  ApplyFrequencyPhrase(engine_, 2);
  ASSERT_EQ(Count(), 3);
  ASSERT_EQ(Token(2)->Count(), 2);
  EXPECT_STREQ(Token(2)->GetVariant(0, 0)->text, "ma\xA4" "ana");
  EXPECT_EQ(std::string(Token(2)->GetVariant(0, 1)->text, 4), "del ");
  EXPECT_STREQ(Token(2)->GetVariant(1, 0)->text, "\x0F\tlunes");
  EXPECT_STREQ(Token(2)->GetVariant(1, 1)->text, "\x01\x01\x02 ");
  EXPECT_EQ(std::string(Token(2)->GetVariant(1, 2)->text, 7), "por la ");
  EXPECT_EQ(Token(2)->code[1162], 'a');
  EXPECT_EQ(Token(2)->code[5], '\x05');
  EXPECT_STREQ(Token(2)->tokenText, "Monday morning");
}

// The tokens' written texts, "|" between them.
std::string WrittenTexts(const CWordList* list) {
  std::string out;
  for (int k = 1; k <= list->Count(); ++k) out += std::string(k > 1 ? "|" : "") + list->Get(k)->tokenText;
  return out;
}

TEST_F(TokenRulesTest, HyphenatedWordsMissingFromTheDictionary) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const W unknown{"sun-of-the-sea", "00"};
  const W house{"house", "n00e", {{{"casa", 451, 1}}}};
  const struct {
    const char* name;
    std::vector<W> words;
    int cursor;
    int answer;
    const char* texts;  // afterwards
    int cursorAfter;
  } cases[] = {
      {"no hyphen", {kThe, {"sunsea", "00"}, kDot}, 2, 0, "the|sunsea|.", 2},
      {"a code of its own", {kThe, {"blue-green", "a0"}, kDot}, 2, 0, "the|blue-green|.", 2},
      {"a part the dictionary lacks", {kThe, {"zorp-of-sea", "00"}, kDot}, 2, 0, "the|zorp-of-sea|.", 2},
      {"in brackets, a part lacking", {kThe, {"(zorp-sea)", "00"}, kDot}, 2, 0, "the|(zorp-sea)|.", 2},
      {"quotation marks", {kThe, unknown, kDot}, 2, 1, "the|\"|sun|of|the|sea|\"|.", 2},
      {"a noun moved in front", {kThe, unknown, house, kDot}, 2, 1, "the|house|\"|sun|of|the|sea|\"|.", 3},
      {"in brackets", {kThe, {"(sun-of-the-sea)", "00"}, kDot}, 2, 1, "the|(|\"|sun|of|the|sea|\"|)|.", 3},
      {"in double quotes", {kThe, {"\"sun-of-the-sea\"", "00"}, kDot}, 2, 1, "the|\"|sun|of|the|sea|\"|.", 2},
      {"noun of noun", {kThe, {"lion-of-gold", "00"}, {"statue", "n00e", {{{"estatua", 451, 1}}}}, kDot}, 2, 1,
       "the|statue|of|lion|of|gold|.", 3},
      {"a last part that modifies", {kThe, {"sea-green", "00"}, house, kDot}, 2, 1, "the|sea|green|house|.", 1},
  };
  // Window position p maps to caller position p, so spans read as offsets.
  CWordInfoTable& table = engine_->wordInfo;
  for (int p = 0; p < 64; ++p) table.startMap[p] = table.endMap[p] = p;
  table.mappedCount = 64;
  for (const auto& c : cases) {
    Build(c.words);
    At(c.cursor);
    int32_t start = 0, length = 0;
    engine_->wordInfo.RecordSpan(Token(c.cursor)->wordId, &start, &length);
    EXPECT_EQ(SplitHyphenatedWord(engine_), c.answer) << c.name;
    EXPECT_EQ(WrittenTexts(engine_->wordList), c.texts) << c.name;
    EXPECT_EQ(engine_->currentWord, c.cursorAfter) << c.name;
    if (c.answer == 0) {
      // The word keeps its whole span.
      int32_t start2 = 0, length2 = 0;
      engine_->wordInfo.RecordSpan(Token(c.cursor)->wordId, &start2, &length2);
      EXPECT_EQ(std::pair(start2, length2), std::pair(start, length)) << c.name;
    }
  }

  // The parts are the dictionary's words, each with its share of the span.
  Build({kThe, unknown, kDot});
  At(2);
  ASSERT_EQ(SplitHyphenatedWord(engine_), 1);
  const std::pair<int, int> spans[] = {{4, 3}, {8, 2}, {11, 3}, {15, 3}};
  for (int k = 0; k < 4; ++k) {
    int32_t start = 0, length = 0;
    EXPECT_TRUE(engine_->wordInfo.RecordSpan(Token(3 + k)->wordId, &start, &length)) << k;
    EXPECT_EQ(std::pair(int(start), int(length)), spans[k]) << k;
  }
  EXPECT_EQ(Head(3, 1), "n");
  EXPECT_EQ(Head(4, 1), "p");
  EXPECT_EQ(Head(2, 3), "\"0(");
  EXPECT_EQ(Head(7, 3), "\"0)");
}

TEST_F(TokenRulesTest, SmallNounRules) {
  // Noun, "of", noun: one noun with the marker, "de" and the second noun.
  const W cup{"cup", "n00e0@", {{{"taza", 451, 1}}}};
  const W of{"of", "p000h", {{{"de"}}}};
  const W tea{"tea", "n00e00g0g", {{{"t\x82", 301, 1}}}};
  Build({cup, of, tea});
  At(1);
  ApplyWordRules(engine_);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(Text(1), "taza&\x01\x01\x01&de&t\x82#");
  EXPECT_EQ(Token(1)->code[1162], 'a');
  EXPECT_EQ(Token(1)->code[8], 'g');
  // At the second-last token there is no second noun.
  Build({kThe, cup, of});
  At(2);
  ApplyWordRules(engine_);
  EXPECT_EQ(Count(), 3);

  // "May" coded as the modal after a time-point noun is the month.
  const W first{"first", "n00e0\xEA", {{{"principio", 301, 1}}}};
  Build({first, {"May", "v3000000m", {{{"poder", 906, 1}}}}, kDot});
  At(2);
  ApplyWordRules(engine_);
  ASSERT_EQ(Count(), 2);
  // (The forms of the earlier stages' word-form default are not Spanish
  // forms: the test reads the texts before them.)
  EXPECT_EQ(std::string(Text(1), 0, 13), "principio&de&");
  EXPECT_EQ(engine_->currentWord, 1);
  EXPECT_EQ(Head(1, 2), "n0");
  EXPECT_EQ(Token(1)->code[1340], 'X');
  // A time noun marked 'N' at 1341 takes its article, spelt as listed.
  const struct {
    W noun;
    const char* text;  // the texts appended after "principio"
  } articles[] = {
      {{"mornings", "n00m0Ct", {{{"ma\xA4" "ana", 451, 2}}}, {{1341, 'N'}}}, "de&las &ma\xA4" "anas#"},
      {{"morning", "n00e0Ct", {{{"ma\xA4" "ana", 451, 1}}}, {{1341, 'N'}}}, "de&la&"},
      {{"months", "n00m0\xA1t", {{{"mes", 302, 2}}}, {{1341, 'N'}}}, "de&los &meses#"},
      {{"month", "n00e0\xA1t", {{{"mes", 302, 1}}}, {{1341, 'N'}}}, "de&el&"},
      {{"month", "n00e0\xA1t", {{{"mes", 302, 2}}}}, "de&meses#"},
      {{"month", "n00e0\xA1t", {{{"mes"}}}, {{1341, 'N'}}}, "de&el&mes#"},  // no noun paradigm
  };
  for (const auto& c : articles) {
    Build({first, c.noun, kDot});
    At(2);
    ApplyWordRules(engine_);
    ASSERT_EQ(Count(), 2) << c.text;
    EXPECT_EQ(Text(1).substr(10, std::strlen(c.text)), c.text);
  }

  // "not" after "let's" is the dictionary's "don't" (a negated verb form);
  // after another word it stays.
  for (const auto& [before, head] : {std::pair{"let's", "v5"}, std::pair{"let", "d0"}}) {
    Build({{before, "v0"}, {"not", "d0", {{{"no"}}}}, {"go", "v0"}, kDot});
    At(1);
    ApplyWordRules(engine_);
    ASSERT_EQ(Count(), 4) << before;
    EXPECT_EQ(Head(2, 2), head) << before;
    EXPECT_STREQ(Token(2)->sourceText, head[0] == 'v' ? "don't" : "not") << before;
  }
  // "lots" before a class-h preposition is read as "a lot"; before another
  // word it stays.
  for (const auto& [next, text] : {std::pair{"p000h", "mucho#"}, std::pair{"p000f", "lots#"}}) {
    Build({{"lots", "n00m"}, {"for", next, {{{"para"}}}}, kDot});
    At(2);
    ApplyWordRules(engine_);
    EXPECT_EQ(Text(1), text) << next;
  }

  // A noun block marked 'P' takes the block class letter 'N'.
  Build({{"marked", "n00e0P"}});
  At(1);
  ApplyWordRules(engine_);
  EXPECT_NE(HasBlockClassLetter(engine_, 1, 'N', 1), 0);
}

// The articles of a time noun after a time-point noun, spelt "las " and "la",
// reach the text alike: the output assembly joins a fixed part to the next
// with a blank and halves a double blank.
TEST_F(TokenRulesTest, TimeNounArticlesInTheOutput) {
  const W first{"first", "n00e0\xEA", {{{"principio"}}}};
  const struct {
    W noun;
    const char* text;
  } cases[] = {
      {{"mornings", "n00m0Ct", {{{"ma\xA4" "ana", 451, 2}}}, {{1341, 'N'}}}, "principio de las ma\xA4" "anas."},
      {{"months", "n00m0\xA1t", {{{"mes", 302, 2}}}, {{1341, 'N'}}}, "principio de los meses."},
      // (The earlier stages' word-form default writes no empty ending: the
      // singular nouns take paradigms whose singular has one.)
      {{"room", "n00e0Ct", {{{"habitaci", 460, 1}}}, {{1341, 'N'}}}, "principio de la habitaci\xA2n."},
      {{"million", "n00e0\xA1t", {{{"mill", 311, 1}}}, {{1341, 'N'}}}, "principio de el mill\xA2n."},
  };
  for (const auto& c : cases) {
    Build({first, c.noun, {".", ".", {{{"."}}}}});
    At(2);
    ApplyWordRules(engine_);
    ASSERT_EQ(Count(), 2) << c.text;
    int16_t count = 0;
    engine_->wordList->wordRecords = engine_->words;
    ASSERT_EQ(FillWordRecords(engine_->wordList, &count), 2);
    engine_->firstWord = 1;
    engine_->wordCount = count;
    engine_->firstWindow = 1;
    engine_->sentenceCase = ' ';
    CompactWordRecords(engine_);
    int16_t length = 0;
    AssembleOutputText(engine_, &length);
    EXPECT_EQ(std::string(engine_->outputText, size_t(length)), c.text);
    FreeWindowOutput(engine_);
  }
}

// Whole sentences through the lexical stage and the special constructions.
class TokenRulesOfTextTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    engine_->specialHooks.applyTimeConjunctionRules = ApplyTimeConjunctionRules;
    engine_->specialHooks.recogniseNumbersAndDates = RecogniseNumbersAndDates;
    engine_->specialHooks.applyTokenRules = ApplyTokenRules;
  }
};

TEST_F(TokenRulesOfTextTest, SentencesWithAgesAndTimes) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const struct {
    const char* text;
    const char* texts;        // the tokens' written texts
    int at;                   // the token that matters
    const char* translation;  // its translation
    const char* head;         // its code head
  } cases[] = {
      {"They met last night .", "They|met|last night|.", 3, "anoche#", "dt0t0000"},
      {"I was there at age 25 .", "I|was|there|25|.", 4, "a la edad de&25&", "d0000000"},
      {"My friend , age 25 , came .", "My|friend|25|came|.", 3, ",&25&a\xA4os de edad&,#", "a0p000000"},
      {"I was there at age 1 .", "I|was|there|1|.", 4, "a la edad de&1&", "d0000000"},
      {"I was there at age 3 months .", "I|was|there|3|.", 4, "a la edad de&3&meses#", "d0000000"},
      // The longer phrase, with the dictionary's definite article ('0' at 4).
      {"He died at the age of 30 .", "He|died|30|.", 3, "a la edad de&30&", "d0000000"},
      {"She is 25 .", "She|is|25||.", 4, "a\xA4o#", "n00mc0t0o"},
      // (A translation ending in '&' is compared as a prefix: the earlier
      // stages' word-form default gives no Spanish forms.)
      {"We work every week .", "We|work|every week|.", 3, "cada&", "dt0t0000"},
      {"Those who work win .", "those|who|work|win|.", 1, "los#", "m00m3m"},
      // A hyphenated word the dictionary lacks, in its parts.
      {"The sun-of-the-sea is big .", "The|\"|sun|of|the|sea|\"|is|big|.", 3, "sol#", "n"},
      // A following noun goes in front of the parts.
      {"A book-of-the-month club .", "A|club|\"|book|of|the|month|\"|.", 2, "club#", "n"},
      {"They met yesterday morning .", "They|met|yesterday morning|.", 3, "ayer por la ma\xA4" "ana#", "d000Y"},
      {"I get up at 7 a.m. .", "I|get up|at 7 a.m|.", 3, "a&las 7h00#", "d00t0000"},
      // Clock times in words with the dictionary's number words and clock nouns.
      {"They arrive at eight o'clock .", "They|arrive|at eight o'clock|.", 3, "a&las ocho#", "d00t0000"},
      {"They arrive at eight o clock .", "They|arrive|at eight o clock|.", 3, "a&las ocho#", "d00t0000"},
      {"They arrive at half past ten .", "They|arrive|at half past ten|.", 3, "a&las diez&y media#", "d00t0000"},
      {"They arrive at five minutes past ten .", "They|arrive|at five minutes past ten|.", 3,
       "a&las diez& y&cinco&minutos#", "d00t0000"},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    EXPECT_EQ(Texts(), c.texts) << c.text;
    if (Count() < c.at) continue;
    const std::string wanted = c.translation;
    if (wanted.back() == '&') EXPECT_EQ(Translation(c.at).substr(0, wanted.size()), wanted) << c.text;
    else EXPECT_EQ(Translation(c.at), wanted) << c.text;
    EXPECT_EQ(std::string(Token(c.at)->code, std::strlen(c.head)), c.head) << c.text;
  }
}


// A contraction expanded by the pass leaves the cursor where it was, though
// tokens were inserted after it.
TEST_F(TokenRulesOfTextTest, ContractionKeepsTheCursor) {
  Cut("I know we're here .");
  int at = 0;
  for (int k = 1; k <= Count() && at == 0; ++k)
    if (std::strchr("12678", Token(k)->code[0]) != nullptr) at = k;
  ASSERT_GT(at, 1) << Texts();
  const int before = Count();
  engine_->currentWord = int16_t(at);
  ApplyTokenRules(engine_);
  EXPECT_GT(Count(), before) << Texts();
  EXPECT_EQ(engine_->currentWord, at);
}

// A singular determiner hands the unit phrase after it to the number-noun
// rules: "a foot long" is joined at the determiner.
TEST_F(TokenRulesOfTextTest, DeterminerHandsOnTheUnitPhrase) {
  Cut("The wall is a foot long .");
  ASSERT_EQ(Texts(), "The|wall|is|a|foot|long|.");
  engine_->currentWord = 4;
  ApplyWordRules(engine_);
  EXPECT_EQ(Texts(), "The|wall|is|a foot long|.");
  // "the" is no singular determiner.
  Cut("The wall is the foot long .");
  engine_->currentWord = 4;
  ApplyWordRules(engine_);
  EXPECT_EQ(Texts(), "The|wall|is|the|foot|long|.");
}

// Word rules that look words up, with the real dictionary.
TEST_F(TokenRulesOfTextTest, WordRulesByLookUp) {
  const struct {
    const char* text;
    const char* texts;        // the tokens' written texts
    int at;                   // the token that matters
    const char* translation;  // its translation
    const char* head;         // its code head
  } cases[] = {
      // "el" before a numeral with a percent sign.
      {"Prices rose 5 % .", "Prices|rose|5 %|.", 3, "el \t5&%#", "08%"},
      // "me" after "as" as "i".
      {"He is as tall as me .", "He|is|as|tall|as||.", 6, "#", "m00e1"},
      // "this" before a predicative adjective at the end as "so"; before
      // another word it stays.
      {"It is this big .", "It|is||big|.", 3, "tan#", "0\xA8" "00s"},
      {"It is this big and red .", "It|is|this|big|and|red|.", 3, "est#", "0t0e"},
      // "let's" is the subject "we", and "not" after it is read as "don't"
      // (the negated "do" and "not").
      {"Let's not go .", "Let's|||go|.", 1, "nos#", "m00m1"},
      {"Let's not go .", "Let's|||go|.", 2, "@#", "v5"},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    EXPECT_EQ(Texts(), c.texts) << c.text;
    if (Count() < c.at) continue;
    EXPECT_EQ(Translation(c.at), c.translation) << c.text;
    EXPECT_EQ(std::string(Token(c.at)->code, std::strlen(c.head)), c.head) << c.text;
  }
}

}  // namespace
}  // namespace en_es
