// Clock times, the preposition choice and the text patterns over token lists
// built by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/constructions/clock_times.h"
#include "engine/english_spanish/constructions/numerals.h"

namespace en_es {
namespace {

using ClockTimesTest = DictionaryTest;

// One word of a case: text, code head, and a number mark (kind 0: none).
struct Word {
  const char* text;
  const char* head;
  // In the rows below '3' goes with a number written in digits and '4' with one written in words;
  // it is passed on to TranslateCardinal.
  char kind = 0;
  int32_t value = 0;
};

// The words as the engine's list; numbers rendered as the recogniser
// leaves them.
std::unique_ptr<CWordList> Build(CEngine* engine, const std::vector<Word>& words) {
  WordListBuilder builder;
  int16_t at = 0;
  for (const Word& w : words) {
    builder.Word(w.text, at, int16_t(at + std::strlen(w.text)), {}, w.head);
    // One more than the length leaves room for a space: "at ten" gives 0 to 2 and 3 to 6.
    at = int16_t(at + std::strlen(w.text) + 1);
  }
  // The list has to be in the engine before the numbers are rendered, since TranslateCardinal is
  // given only a position, counted from 1.
  engine->wordList = builder.list.get();
  for (size_t k = 0; k < words.size(); ++k)
    if (words[k].kind != 0) TranslateCardinal(engine, int16_t(k + 1), words[k].value, words[k].kind);
  // Moving the pointer does not move the list, so engine->wordList stays valid for as long as the
  // caller keeps the result.
  return std::move(builder.list);
}

std::string All(CWordList* list) {
  std::string out;
  for (int k = 1; k <= list->Count(); ++k) out += (k > 1 ? "|" : "") + TokenText(list->Get(k));
  return out;
}

TEST_F(ClockTimesTest, TextPatterns) {
  const struct {
    // The whole text has to match. With "9a|h", "5t" fits the digit and letter on the left and
    // "123" the digits on the right, while "5th" has a letter too many for either. "h:h" needs
    // digits on both sides of the colon.
    const char* pattern;
    const char* text;
    bool match;
  } cases[] = {
      {"h:h", "10:30", true},   {"h:h", "10:", false},  {"h:h", ":30", false},  {"h:h", "1030", false},
      {"A's", "John's", true},  {"A's", "'s", false},   {"A's", "Johns", false}, {"9a|h", "5th", false},
      {"9a|h", "5t", true},     {"9a|h", "123", true},  {"hp", "12p", true},    {"", "", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MatchTextPattern(engine_, c.pattern, c.text) != 0, c.match) << c.pattern << " " << c.text;
}

TEST_F(ClockTimesTest, Times) {
  const struct {
    std::vector<Word> words;
    // Position of the hour, not of the phrase: 3 in "half past one", 4 in "five minutes to ten".
    int16_t at;
    int16_t answer;
    // Hours come out on the 24-hour clock: 10:30 p.m. is 22h30, 12:30 a.m. is 0h30, and 12:30 p.m.
    // stays 12h30. Hour one takes "la", the others "las". With answer 0 the tokens keep the texts
    // they had, as with 10:75, whose minutes are out of range.
    const char* result;
  } cases[] = {
      {{{"10:30", "h0"}, {"p.m.", "d0"}}, 1, 1, "a&las 22h30#"},
      {{{"12:30", "h0"}, {"a.m.", "d0"}}, 1, 1, "a&las 0h30#"},
      {{{"12:30", "h0"}, {"p.m.", "d0"}}, 1, 1, "a&las 12h30#"},
      {{{"1:15", "h0"}, {"am", "d0"}}, 1, 1, "a&la 1h15#"},
      {{{"10:30", "h0"}, {"tonight", "d0"}}, 1, 0, "10:30#|tonight#"},
      {{{"25:75", "h0"}, {"pm", "d0"}}, 1, 0, "25:75#|pm#"},
      {{{"10:75", "h0"}, {"pm", "d0"}}, 1, 0, "10:75#|pm#"},
      {{{"7", "h0", '3', 7}, {"pm", "d0"}}, 1, 1, "a&las 19h00#"},
      {{{"ten", "h0", '4', 10}, {"o'clock", "n0000i"}}, 1, 1, "a&las diez#"},
      {{{"one", "h0", '4', 1}, {"o'clock", "n0000i"}}, 1, 1, "a&la una#"},
      {{{"half", "n0000\xC5"}, {"past", "n0000)"}, {"one", "h0", '4', 1}}, 3, 1, "a&la una y media#"},
      {{{"half", "n0000\xC5"}, {"past", "n0000)"}, {"ten", "h0", '4', 10}}, 3, 1, "a&las diez&y media#"},
      {{{"a", "t00e"}, {"quarter", "n0000("}, {"to", "="}, {"one", "h0", '4', 1}}, 4, 1,
       "a&la una menos cuarto#"},
      {{{"five", "h0", '4', 5}, {"minutes", "n00m"}, {"to", "="}, {"ten", "h0", '4', 10}}, 4, 1,
       "a&las diez& menos&cinco#"},
      {{{"five", "h0", '4', 5}, {"minutes", "n00m"}, {"past", "n0000)"}, {"ten", "h0", '4', 10}}, 4, 1,
       "a&las diez& y&cinco&minutos#"},
      // An hour in words alone after "at" ('z') before the clause's end, a
      // conjunction, an adverb or "every"; not before a noun, nor after
      // another preposition.
      {{{"at", "p000z"}, {"ten", "h0", '4', 10}, {".", "."}}, 2, 1, "a&las diez#|.#"},
      {{{"at", "p000z"}, {"ten", "h0", '4', 10}, {"yesterday", "d0"}}, 2, 1, "a&las diez#|yesterday#"},
      {{{"at", "p000z"}, {"seven", "h0", '4', 7}, {"every", "s000e"}, {"morning", "n0"}}, 2, 1,
       "a&las siete#|every#|morning#"},
      {{{"at", "p000z"}, {"one", "h0", '4', 1}, {"some", "s000r"}}, 2, 0, "at#|un#|some#"},
      {{{"at", "p000z"}, {"one", "h0", '4', 1}}, 2, 1, "a&la una#"},
      {{{"at", "p000z"}, {"ten", "h0", '4', 10}, {"and", "c0"}}, 2, 1, "a&las diez#|and#"},
      {{{"at", "p000z"}, {"ten", "h0", '4', 10}, {"books", "n0"}}, 2, 0, "at#|diez#|books#"},
      {{{"at", "p000z"}, {"twenty", "h0", '4', 20}, {".", "."}}, 2, 0, "at#|veinte#|.#"},
      {{{"for", "p000t"}, {"ten", "h0", '4', 10}, {".", "."}}, 2, 0, "for#|diez#|.#"},
      // Case 4 never reads before the first token.
      {{{"minutes", "n00m"}, {"to", "="}, {"ten", "h0", '4', 10}}, 3, 0, "minutes#|to#|diez#"},
  };
  for (const auto& c : cases) {
    auto list = Build(engine_, c.words);
    EXPECT_EQ(TranslateClockTime(engine_, c.at), c.answer) << c.result;
    EXPECT_EQ(All(list.get()), c.result);
    if (c.answer == 1) {
      // The loop does not set currentWord, so this also checks that the call leaves it on the
      // merged token: 1 for "five minutes to ten", although the hour was at 4.
      EXPECT_EQ(std::string(list->Get(engine_->currentWord)->code, 8), "d00t0000") << c.result;
    }
    // The fixture's engine outlives this row's list, so the pointer is cleared before the list is
    // freed.
    engine_->wordList = nullptr;
  }
}

TEST_F(ClockTimesTest, PrepositionInFront) {
  // The particle to takes class '=': "hasta" for a time, "hasta" for a month.
  auto list = Build(engine_, {{"until", "d0"}, {"to", "="}, {"ten", "h0", '4', 10}, {"o'clock", "n0000i"}});
  char text[kWordTranslationSize];
  EXPECT_EQ(ChooseSpanishPreposition(engine_, 2, text, static_cast<char>(0xA1), 0, 0), 1);
  EXPECT_STREQ(text, "hasta");
  // The buffer still holds "hasta" from the call above, so the empty text shows that a refusal
  // clears it.
  EXPECT_EQ(ChooseSpanishPreposition(engine_, 1, text, kTimeContext, 0, 0), 0);
  EXPECT_STREQ(text, "");
  // The hour at 3 takes in both "to" and "o'clock", so tokens 2 to 4 become one, and "hasta"
  // stands where the other times have "a".
  EXPECT_EQ(TranslateClockTime(engine_, 3), 1);
  EXPECT_EQ(All(list.get()), "until#|hasta&las diez#");
  EXPECT_EQ(list->Get(2)->code[1242], 't');
  // The cursor follows the merge back from the hour at 3 to the place of "to".
  EXPECT_EQ(engine_->currentWord, 2);
  engine_->wordList = nullptr;
}

}  // namespace
}  // namespace en_es
