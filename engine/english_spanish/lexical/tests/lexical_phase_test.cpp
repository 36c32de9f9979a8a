// The first lexical phase over windows of English text, with the real
// dictionary component over the direction's core dictionary.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/token_analysis.h"
#include "engine/english_spanish/lexical/token_coding.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {
namespace {

// Most tests here run a whole window through Analyse() and then read the token list. The
// case-letter tests instead build the list by hand and call NormaliseWordCase directly.
class LexicalPhaseTest : public WindowTest {
 protected:
  std::string TextOf(int i) const { return Token(i)->tokenText; }
  // The case letter sits at code position 30, which is index 29.
  char CaseOf(int i) const { return Token(i)->code[29]; }
};

// One expected token: the fields that matter for the case; 0 or null is
// "not compared".
struct TokenCase {
  // An empty initialiser compares nothing but still takes up a place, so that a row can describe
  // the fifth token without checking the first four.
  const char* text;
  char category;
  char caseLetter;
  char mark28;
  int16_t end;
};
struct WindowCase {
  const char* name;
  const char* window;
  // A row may list fewer tokens than the window gives; the rest aren't checked. The sentence case
  // is compared in every row.
  std::vector<TokenCase> tokens;
  char sentenceCase;
};

// End positions count from 1 and follow the window, not the token's text: "1 . the cat" gives the
// text "1." but the end 3, because a blank stands before the dot. The same rule shows who owns a
// dot. In "the Mr . Smith Jones" the abbreviation ends at 8 and has taken it, while in "the cat Mr
// ." it ends at 10 and the dot is a token of its own at 12.
const WindowCase kWindows[] = {
    {"sentence_start_word_gets_1", "The cat sat .",
     {{"The", 't', '1', 0, 3}, {"cat", 'n', 0, 0, 7}, {"sat", 'v', 0, 0, 11}, {".", '.', 0, '.', 13}},
     'L'},
    {"lower_case_start_stays_blank", "the cat sat .", {{"the", 't', ' ', 0, 0}}, ' '},
    {"unknown_first_word_becomes_L", "Blorf sat .", {{"Blorf", '0', 'L', 0, 5}}, 'L'},
    {"opening_bracket_before_first_word", "( The cat )", {{"(", '(', 0, '(', 0}, {"The", 't', 0, 0, 0}}, 'L'},
    {"name_inside_sentence_is_lowered", "the cat sat on Zembla", {{nullptr, 0, 0, 0, 0}, {}, {}, {}, {"Zembla", 'n', 'L', 0, 21}}, ' '},
    {"capitals_inside_sentence", "the ZQA", {{}, {"ZQA", 'n', 'C', 0, 7}}, ' '},
    {"phrase_is_one_token", "the cat sat on Blue Moon", {{}, {}, {}, {}, {"Blue Moon", 'n', 'L', 0, 24}}, ' '},
    {"number_list_mark", "1 . the cat", {{"1.", '\xE9', 0, '\xE9', 3}, {"the", 't', 0, 0, 0}}, 'L'},
    {"decimal_with_one_digit_is_a_mark", "1.5 the cat", {{"1.5", '\xE9', 0, 0, 0}}, 'L'},
    {"decimal_with_two_digits_is_no_mark", "1.25 cat", {{"1.25", 'h', 0, 0, 0}}, 'L'},
    {"letter_a_is_no_mark", "a ) cat", {{"a)", 0, 0, 0, 3}, {"cat", 'n', 0, 0, 0}}, ' '},
    {"letter_b_is_a_mark", "b ) cat", {{"b)", '\xE9', 0, '\xE9', 3}, {"cat", 'n', 0, 0, 0}}, ' '},
    {"bracketed_number_replaces_bracket", "( 2 ) cat", {{"(2)", '\xE9', 0, '\xE9', 5}, {"cat", 'n', 0, 0, 0}}, ' '},
    {"roman_numeral_with_dot_is_a_mark", "IV . cat", {{"IV.", '\xE9', 0, '\xE9', 4}, {"cat", 'n', 0, 0, 0}}, 'L'},
    {"roman_numeral", "the XIV cat", {{}, {"XIV", 'h', 0, 'h', 7}, {"cat", 'n', 0, 0, 0}}, ' '},
    {"doubled_apostrophe_is_a_quote", "the '' cat", {{}, {"''", '"', 0, '"', 0}}, ' '},
    {"single_letter_label_outside_quotes", "cat c ) sat", {{}, {"c)", 0, 0, 0, 7}, {"sat", 'v', 0, 0, 0}}, ' '},
    {"initial_before_lower_case_word", "the J . smith", {{}, {"J.", 0, 'L', 0, 7}, {"smith", 'n', 0, 0, 0}}, ' '},
    {"abbreviation_takes_dot_before_two_names", "the Mr . Smith Jones", {{}, {"Mr", 'n', 0, 0, 8}, {"Smith", 0, 0, 0, 0}}, ' '},
    {"abbreviation_leaves_final_dot", "the cat Mr .", {{}, {}, {"Mr", 'n', 0, 0, 10}, {".", '.', 0, 0, 12}}, ' '},
    {"first_word_before_a_name_goes_back_to_1", "Blorf Zelvoria sat", {{"Blorf", '0', '1', 0, 0}, {"Zelvoria", 'n', 'L', 0, 0}}, 'L'},
    {"first_word_before_an_ordinary_word_keeps_L", "Blorf Zork sat", {{"Blorf", '0', 'L', 0, 0}, {"Zork", '0', 'L', 0, 0}}, 'L'},
    {"phrase_at_sentence_start", "Blue Moon sat", {{"Blue Moon", 'n', 'L', 0, 9}, {"sat", 'v', 0, 0, 13}}, 'L'},
    {"phrase_at_sentence_start_with_lower_case_second_word", "Blue moon sat", {{"Blue moon", 'n', '1', 0, 9}}, 'L'},
    {"new_becomes_L_before_york", "New Zork", {{"New", 'a', 'L', 0, 0}, {"Zork", 0, 'L', 0, 0}}, 'L'},
    {"window_starting_with_a_quote", "\" The cat", {{"\"", '"', 0, '"', 0}, {"The", 't', '1', 0, 0}}, 'L'},
    {"modal_before_a_pronoun_is_no_month", "May I come ?", {{nullptr, 'v', 0, 0, 0}, {nullptr, 'm', 0, 0, 0}}, 'L'},
    {"auxiliary_before_an_article_is_no_name", "Will the man go ?", {{nullptr, 'v', 0, 0, 0}}, 'L'},
    {"month_before_a_verb_stays_the_month", "May is warm .", {{"May", 'n', 0, 0, 0}}, 'L'},
    {"month_before_a_number_stays_the_month", "May 5 .", {{"May", 'n', 0, 0, 0}}, 'L'},
    {"empty_window", "", {}, ' '},
};

class WindowTableTest : public LexicalPhaseTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowTableTest, TokensOfTheWindow) {
  const WindowCase& c = GetParam();
  Analyse(c.window);
  // Stops the test before the loop could ask for a token that doesn't exist.
  ASSERT_GE(Count(), static_cast<int>(c.tokens.size()));
  for (size_t k = 0; k < c.tokens.size(); ++k) {
    const TokenCase& t = c.tokens[k];
    // The row's vector counts from 0, the token list from 1.
    const int i = static_cast<int>(k) + 1;
    SCOPED_TRACE("token " + std::to_string(i));
    if (t.text != nullptr) {
      EXPECT_EQ(TextOf(i), t.text);
    }
    if (t.category != 0) {
      EXPECT_EQ(Token(i)->code[0], t.category);
    }
    if (t.caseLetter != 0) {
      EXPECT_EQ(CaseOf(i), t.caseLetter);
    }
    if (t.mark28 != 0) {
      EXPECT_EQ(Token(i)->code[27], t.mark28);
    }
    if (t.end != 0) {
      EXPECT_EQ(Token(i)->endPosition, t.end);
    }
  }
  EXPECT_EQ(engine_->sentenceCase, c.sentenceCase);
  // After the phase currentWord stands on the last token, or on 0 for the empty window.
  EXPECT_EQ(engine_->currentWord, Count());
}

// The row name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowTableTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

TEST_F(LexicalPhaseTest, TranslationsComeFromTheDictionary) {
  Analyse("The cat sat on the mat .");
  ASSERT_EQ(Count(), 7);
  EXPECT_EQ(Translation(1), "#");  // the article's stem is empty: its form is chosen by the noun
  EXPECT_EQ(Translation(2), "gato#");
  EXPECT_EQ(Translation(6), "alfombra#");
}

// A piece is cut after 126 characters, so 130 letters give a token of 126 and a next one of 4. The
// code '0' shows that the long piece keeps its default analysis.
TEST_F(LexicalPhaseTest, LongPieceStaysItsDefaultTokenAndItsRestIsTheNextPiece) {
  const std::string piece(130, 'k');
  Analyse("the " + piece);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(TextOf(2), std::string(126, 'k'));
  EXPECT_EQ(Token(2)->code[0], '0');
  EXPECT_EQ(TextOf(3), "kkkk");
}

// More pieces than a window may store: the rest is carried to the next
// window instead of being dropped.
TEST_F(LexicalPhaseTest, keeps_pieces_past_the_token_limit_for_the_next_window) {
  std::string text;
  // Builds 300 one-letter pieces from the letters b to u in turn, with a blank between them.
  for (int k = 0; k < 300; ++k) text += (k == 0 ? "" : " ") + std::string(1, static_cast<char>('b' + k % 20));
  Analyse(text);
  EXPECT_EQ(Count(), kMaxPiecesPerWindow);
  // A zero here goes with text still being carried over.
  EXPECT_EQ(engine_->endOfInput, 0);
  // The carried text is read by its length, so no terminator is relied on.
  const std::string carried(engine_->carryText, engine_->carryLength);
  // Each piece takes two characters with its blank, so the first piece that didn't fit starts at
  // twice the limit. Nothing may be lost or repeated at the cut.
  EXPECT_EQ(carried, text.substr(2 * kMaxPiecesPerWindow));
  Analyse(carried);
  // The second window must give exactly the remaining pieces, which together with the first makes
  // 300.
  EXPECT_EQ(Count(), 300 - kMaxPiecesPerWindow);
}

TEST_F(LexicalPhaseTest, cuts_a_numbered_placeholder_to_the_code_head) {
  const std::string marker = "ZQYW1P" + std::string(200, 'q');
  Analyse(marker + " cat");
  ASSERT_EQ(Count(), 2);
  // Of the 200 letters only 29 reach the code, at indexes 0 to 28. Index 29 is left to the case
  // letter, and the '0' at index 30 shows that the text didn't run on into the positions behind
  // it.
  EXPECT_EQ(std::string(Token(1)->code, 29), std::string(29, 'q'));  // 30 is the case letter
  EXPECT_EQ(Token(1)->code[30], '0');
  EXPECT_EQ(TextOf(2), "cat");
}

// A phrase found through an inflected first word keeps the words as written,
// so that a later split looks up "has", not "has have".
TEST_F(LexicalPhaseTest, phrase_after_an_inflected_form_reads_as_written) {
  Analyse("she has a look .");
  ASSERT_GE(Count(), 2);
  EXPECT_STREQ(Token(2)->sourceText, "has a look");
  Analyse("they have a look .");
  ASSERT_GE(Count(), 2);
  EXPECT_STREQ(Token(2)->sourceText, "have a look");
}

TEST_F(LexicalPhaseTest, CurrencyAmountIsNoListMark) {
  Analyse("$1.5 cat");
  // The window "1.5 the cat" does start with a list mark, so the currency sign makes the
  // difference. Every token is checked because the test doesn't fix how the amount is divided.
  for (int i = 1; i <= Count(); ++i) EXPECT_NE(Token(i)->code[0], '\xE9') << TextOf(i);
}

TEST_F(LexicalPhaseTest, IllIsNeverANumeral) {
  for (const char* piece : {"ILL", "Ill", "il"}) {
    SCOPED_TRACE(piece);
    Analyse(std::string("the ") + piece + " cat");
    ASSERT_EQ(Count(), 3);
    EXPECT_NE(Token(2)->code[0], 'h');
    EXPECT_NE(Token(2)->code[3], 'r');
  }
}

TEST_F(LexicalPhaseTest, RomanNumeralLookAheadStopsAtTheWindowEnd) {
  // "I" forced at the window's end: the character after the dot lies past
  // the window and counts as absent.
  Analyse("the IV .");
  ASSERT_GE(Count(), 2);
  // The dot stays outside the numeral here. With a word after it, as in "IV . cat", the table
  // expects "IV." as a list mark.
  EXPECT_EQ(TextOf(2), "IV");
}

// ---- Case letters ---------------------------------------------------------------

struct CaseCase {
  const char* name;
  std::vector<const char*> before;  // tokens stored before the word
  const char* word;
  const char* lowered;
  char caseLetter;
};

const CaseCase kCases[] = {
    {"name_inside_sentence", {"the"}, "Paris", "paris", 'L'},
    {"capitals", {"the"}, "USA", "usa", 'C'},
    {"hyphenated_name", {"the"}, "Jean-Paul", "jean-paul", 'L'},
    {"pronoun_inside_sentence", {"and"}, "I", "i", 'L'},
    {"first_word", {}, "The", "the", '1'},
    {"first_number", {}, "42", "42", '1'},
    {"after_opening_quote", {"\""}, "The", "the", '1'},
    {"after_sentence_end", {"cat", "."}, "The", "the", '1'},
};

class CaseTableTest : public LexicalPhaseTest, public ::testing::WithParamInterface<CaseCase> {};

TEST_P(CaseTableTest, NormaliseWordCase) {
  const CaseCase& c = GetParam();
  engine_->wordList = new CWordList(engine_->words, &engine_->wordInfo);
  SetWindow("x");
  engine_->currentWord = 0;
  for (const char* text : c.before) {
    // The index has to go up before the token is reset and added, because both steps work on the
    // current word.
    engine_->currentWord = static_cast<int16_t>(engine_->currentWord + 1);
    ResetCurrentToken(engine_, text);
    // A dot or a quote gets itself as its category, and any other text counts as a noun. This is
    // how the case rule can tell a sentence end or a quote from a word.
    engine_->entryRecords[0].code[0] = std::strchr(".\"", text[0]) ? text[0] : 'n';
    std::strcpy(engine_->tokenText, text);
    engine_->tokenCase = ' ';
    AddWordFromLookup(engine_, engine_->entryRecords[0], engine_->currentWord);
  }
  // The word under test is the next one after the stored tokens and isn't in the list itself.
  engine_->currentWord = static_cast<int16_t>(engine_->currentWord + 1);
  char text[128];
  std::strcpy(text, c.word);
  // The values 7 and '?' are ones the function isn't expected to give, so the checks below prove
  // that both outputs were written.
  int16_t length = static_cast<int16_t>(std::strlen(text)), found = 7;
  char letter = '?';
  // The text is lowered in place, which is why the word was copied into a writable buffer first.
  NormaliseWordCase(engine_, text, &length, &found, &letter);
  EXPECT_STREQ(text, c.lowered);
  EXPECT_EQ(letter, c.caseLetter);
  EXPECT_EQ(found, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseTableTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CaseCase>& info) { return info.param.name; });

// ---- Text position ----------------------------------------------------------------

TEST_F(LexicalPhaseTest, QuoteDirectionFromTheCallersSpacing) {
  // In the window both quotes have blanks on both sides, so their direction can be seen only in
  // the caller's text. There the first quote has a blank before it and a letter after it, and the
  // second the reverse.
  const std::string text = "say \"hi\" now";
  // Window "say \" hi \" now": the blanks around the quotes are the copy's.
  const int caller[] = {0, 1, 2, 3, 4, -1, 5, 6, -1, 7, 8, 9, 10, 11};
  // Maps each of the 14 window characters to its index in the caller's text, with -1 for the two
  // added blanks. The first quote is 4 in both texts, the second is 9 in the window and 7 in the
  // caller's text. The maps have to be filled before Analyse() runs.
  for (int k = 0; k < 14; ++k) engine_->wordInfo.startMap[k] = engine_->wordInfo.endMap[k] = caller[k];
  engine_->callerText = text.c_str();
  engine_->callerLength = static_cast<int32_t>(text.size());
  Analyse("say \" hi \" now");
  ASSERT_EQ(Count(), 5);
  EXPECT_EQ(Token(2)->code[2], '(');
  EXPECT_EQ(Token(4)->code[2], ')');
  // The pointer refers to a local string, so it is cleared before that string goes away.
  engine_->callerText = nullptr;
}

TEST_F(LexicalPhaseTest, LetterLabelsAndInitialsGetClassL) {
  Analyse("cat c ) sat");
  EXPECT_EQ(Token(2)->tokenClass, 'L');
  // Inside quotes the letter and the bracket stay two tokens, whereas "cat c ) sat" joins them to
  // "c)". The letter gets class L in both cases.
  Analyse("the \" c ) \"");
  ASSERT_EQ(Count(), 5);
  EXPECT_EQ(TextOf(3), "c");
  EXPECT_EQ(Token(3)->tokenClass, 'L');
  EXPECT_EQ(TextOf(4), ")");
  Analyse("the J . smith");
  EXPECT_EQ(Token(2)->tokenClass, 'L');
  EXPECT_EQ(CaseOf(2), 'L');
}

TEST_F(LexicalPhaseTest, DesignatorNounTakesTheLetter) {
  Analyse("the war I");
  ASSERT_EQ(Count(), 3);
  engine_->currentWord = 3;
  EXPECT_EQ(AttachLetterDesignator(engine_, 3), 1);
  ASSERT_EQ(Count(), 2);
  EXPECT_NE(Translation(2).find("I"), std::string::npos);
}

TEST_F(LexicalPhaseTest, LetterIAfterAnOrdinaryNounIsARomanNumeral) {
  Analyse("the chapter I");
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(AttachLetterDesignator(engine_, 3), 0);
  ASSERT_EQ(Count(), 3);
  EXPECT_EQ(std::string(Token(3)->code, 5), "h00r0");
  EXPECT_EQ(Token(3)->code[27], 'h');
}

TEST_F(LexicalPhaseTest, LetterIBeforeAFiniteVerbIsLeftAlone) {
  Analyse("the war I arrived");
  ASSERT_EQ(Count(), 4);
  // The test sets this position itself, so the result doesn't depend on the form the dictionary
  // gives for "arrived". Without the verb, "war I" would be joined.
  Token(4)->code[1] = '1';  // a finite form
  // This copies the first 30 code positions, case letter included, so that a later change to the
  // token can't alter the value it is compared with.
  const std::string before(Token(3)->code, 30);
  EXPECT_EQ(AttachLetterDesignator(engine_, 3), 0);
  EXPECT_EQ(Count(), 4);
  EXPECT_EQ(std::string(Token(3)->code, 30), before);  // the pronoun as the dictionary gives it
}

TEST_F(LexicalPhaseTest, AbbreviationAtTheEndLosesItsOwnDot) {
  Analyse("the cat Mr .");
  ASSERT_EQ(Count(), 4);
  // The final dot is a token of its own here, so the translation must not bring a second one.
  // Before two names the abbreviation has taken the dot and keeps it in "el&Sr.#".
  EXPECT_EQ(Translation(3), "el&Sr#");
  Analyse("the Mr . Smith Jones");
  EXPECT_EQ(Translation(2), "el&Sr.#");
}

}  // namespace
}  // namespace en_es
