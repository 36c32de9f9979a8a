/*
 * Checks the functions that rewrite, filter and test the translation variants of a word record. A
 * short notation builds the sentence, one function runs on it, and the record is read back: in the
 * text '#' ends a variant, '&' joins the items of one variant and letters before a TAB are its
 * markers, while paradigms and forms hold one slot per item. Two words with the same letter at
 * code position 1320 are partners, so a variant dropped from one goes from the other by number.
 * The marker tests only read a record, and they must notice edits made straight into it.
 */
#include "engine/english_spanish/synthesis/word_variants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {
namespace {

class WordVariants : public ::testing::Test {
 protected:
  EnginePtr engine = MakeTestEngine();
  // Members are initialised in the order they are declared, so the owning pointer has to stand
  // before this borrowed one.
  CEngine* e = engine.get();
  // The text is returned as a copy, so a value taken before a call still holds the old text after
  // the call has rewritten the record.
  std::string Text(int16_t i) const { return e->words[i].translation; }
};

TEST_F(WordVariants, set_translation_clears_both_link_marks_and_a_second_call_finds_no_partner) {
  SentenceBuilder(e, {"n0 1320=x | casa/100/1 & grande/200/3", "a0", "n0 1320=x | mesa/101/1 ; silla/102/1"});
  e->words[1].paradigms[31] = 12345;  // the word id survives
  EXPECT_EQ(SetWordTranslation(e, 1, "hogar", 32000, 0), 1) << DescribeWord(e, 1);
  EXPECT_EQ(Text(1), "hogar#");
  EXPECT_EQ(e->words[1].paradigms[0], 32000);
  EXPECT_EQ(e->words[1].forms[0], 0);
  // The old variant "casa & grande" filled slots 0 and 1. The new text has one item, so slot 1 has
  // to be emptied or 200/3 would stay behind without an item.
  EXPECT_EQ(e->words[1].paradigms[1], 0);
  EXPECT_EQ(e->words[1].forms[1], 0);
  EXPECT_EQ(e->words[1].paradigms[31], 12345);
  EXPECT_EQ(CodeLetter(e, 1, 1320), ' ');
  EXPECT_EQ(CodeLetter(e, 3, 1320), ' ');
  // The first call cleared the mark on words 1 and 3, so the same call on the same word now
  // answers 0.
  EXPECT_EQ(SetWordTranslation(e, 1, "casa", 32000, 0), 0);
  EXPECT_EQ(SetWordTranslation(e, 9, "x", 32000, 0), 0);  // invalid word
  // Record 0 still holds the bare end mark, so the rejected index 9 did not end up as a write
  // there.
  EXPECT_STREQ(e->words[0].translation, "#");
}

TEST_F(WordVariants, set_record_translation_keeps_slot_zero_for_minus_one) {
  SentenceBuilder(e, {"n0 | casa/100/7"});
  // A paradigm of -1 cancels the whole call, text included: "nada" is not stored.
  SetRecordTranslation(&e->words[1], -1, -1, "nada");
  EXPECT_EQ(Text(1), "casa#");
  // A form of -1 holds back the form alone: the paradigm goes from 100 to 150 and the text
  // changes, but form 7 stays.
  SetRecordTranslation(&e->words[1], 150, -1, "hogar");
  EXPECT_EQ(Text(1), "hogar#");
  EXPECT_EQ(e->words[1].paradigms[0], 150);
  EXPECT_EQ(e->words[1].forms[0], 7);
  const std::string longText(1500, 'a');
  SetRecordTranslation(&e->words[1], 150, 1, longText.c_str());
  // The limit of 1024 includes the end mark: 1023 letters are kept and the '#' takes index 1023,
  // so a cut text is still properly ended.
  EXPECT_EQ(std::strlen(e->words[1].translation), 1024u);
  EXPECT_EQ(e->words[1].translation[1023], '#');
}

// Each filter on one word; `partner` names the linked word 2 (mark 'x').
struct FilterCase {
  const char* name;
  const char* word;
  // The lambda hides the different argument orders: FilterVariantsByMarker takes the keep flag
  // second and the word last, while the other filters take the word second.
  std::function<int16_t(CEngine*)> run;
  int16_t result;
  const char* after;
};

// Three variants are as many as the longest word in the table has, so every variant number there
// has a counterpart here.
const char* const kPartner = "n0 1320=x | uno ; dos ; tres";

TEST_F(WordVariants, filters_keep_and_drop_variants_and_the_partner_follows) {
  // The rows fix three habits of the filters. A filter that would remove every variant leaves at
  // least one: with keep 0, "m casa ; m mesa" ends as "casa", and the drop filters leave such a
  // word unchanged and answer 0. Selecting by one marker strips that marker from the result, while
  // selecting by a set leaves the marks in the text. A variant goes as a whole: 300 lies in 250 to
  // 350, so "mesa & de" disappears together with its second item.
  const FilterCase cases[] = {
      {"keep 0, both marked: the last goes, the first loses m", "n0 1320=x | m\tcasa ; m\tmesa",
       [](CEngine* x) { return FilterVariantsByMarker(x, 0, 'm', 1); }, 1, "casa#"},
      {"keep 1 on unmarked, m, unmarked", "n0 1320=x | casa ; m\tmesa ; silla",
       [](CEngine* x) { return FilterVariantsByMarker(x, 1, 'm', 1); }, 1, "mesa#"},
      {"shield at 1266", "n0 1266=+ | casa ; m\tmesa",
       [](CEngine* x) { return FilterVariantsByMarker(x, 1, 'm', 1); }, 0, "casa#m\tmesa#"},
      {"select without drop strips m only", "n0 1320=x | casa ; m\tmesa",
       [](CEngine* x) {
         int16_t found = 0;
         const int16_t r = SelectVariantsByMarker(x, 1, 'm', 0, &found);
         // Both answers are packed into one number: result 1 and found 1 give 1 + 10 * 1 = 11.
         return int16_t(r + 10 * found);
       },
       11, "casa#mesa#"},
      {"select with drop", "n0 1320=x | casa ; m\tmesa ; silla",
       [](CEngine* x) { return SelectVariantsByMarker(x, 1, 'm', 1, nullptr); }, 1, "mesa#"},
      {"set, flag 2 falls back to the unmarked", "n0 1320=x | \x06\tcasa ; mesa",
       [](CEngine* x) { return SelectVariantsByMarkerSet(x, 1, "\x05", 2); }, 1, "mesa#"},
      {"set without flag 2: none carries 0x05", "n0 | \x06\tcasa ; mesa",
       [](CEngine* x) { return SelectVariantsByMarkerSet(x, 1, "\x05", 0); }, 0, "\x06\tcasa#mesa#"},
      {"set keeps the marked", "n0 1320=x | casa ; \x05\tmesa ; \x05\x06\tsilla",
       [](CEngine* x) { return SelectVariantsByMarkerSet(x, 1, "\x05", 0); }, 1, "\x05\tmesa#\x05\x06\tsilla#"},
      {"drop marked, all marked", "n0 1320=x | a\tcasa ; b\tmesa",
       [](CEngine* x) { return DropMarkedVariants(x, 1, nullptr); }, 0, "a\tcasa#b\tmesa#"},
      {"drop marked, allowed set", "n0 1320=x | a\tcasa ; b\tmesa ; silla",
       [](CEngine* x) { return DropMarkedVariants(x, 1, "a"); }, 1, "a\tcasa#silla#"},
      {"drop with markers, all carry", "n0 1320=x | a\tcasa ; ab\tmesa",
       [](CEngine* x) { return DropVariantsWithMarkers(x, 1, "a"); }, 0, "a\tcasa#ab\tmesa#"},
      {"drop with markers", "n0 1320=x | a\tcasa ; mesa ; b\tsilla",
       [](CEngine* x) { return DropVariantsWithMarkers(x, 1, "ab"); }, 1, "mesa#"},
      {"range lo = hi - 1, mode 1", "n0 1320=x | casa/100/1 ; mesa/101/1",
       [](CEngine* x) { return FilterVariantsByParadigmRange(x, 1, 100, 101, '1'); }, 0, "casa#mesa#"},
      {"range, mode blank drops in range", "n0 1320=x | casa/100/1 ; mesa/300/1 & de/32000/0",
       [](CEngine* x) { return FilterVariantsByParadigmRange(x, 1, 250, 350, ' '); }, 1, "casa#"},
      {"range, every variant would go", "n0 | casa/100/1",
       [](CEngine* x) { return FilterVariantsByParadigmRange(x, 1, 50, 150, ' '); }, 0, "casa#"},
  };
  for (const FilterCase& c : cases) {
    // Both words are built again for each row, because the row before has changed their records.
    SentenceBuilder(e, {c.word, kPartner});
    const std::string partnerBefore = Text(2);
    const int before = std::string(Text(1)).size();
    (void)before;
    EXPECT_EQ(c.run(e), c.result) << c.name << ": " << DescribeWord(e, 1);
    EXPECT_EQ(Text(1), c.after) << c.name;
    // The partner lost exactly the variants of the same numbers.
    const bool linked = CodeLetter(e, 1, 1320) == 'x';
    // A row whose word has no 'x' at 1320 is not linked to word 2, so there is no partner result
    // to work out.
    if (!linked) continue;
    const std::string original = c.word;
    std::string expected;
    const char* names[] = {"uno", "dos", "tres"};
    AlternativesHolder holder;
    AlternativesList* list = AcquireAlternativesList(e, &holder);
    WordRecord copy;
    // Word 1 has already been filtered, so the notation is parsed again into a spare record. That
    // recovers the variant numbers as they were before the call, which are the numbers the partner
    // is filtered by.
    SetRecordFromNotation(e, &copy, original);
    LoadAlternatives(list, copy.translation, copy.paradigms, copy.forms, copy.thirdValues, copy.code);
    // Variant k survives when its first item's text is still in the word.
    for (int k = 0; k < 3; ++k) {
      const int start = GetAlternativeStart(list, k);
      // The word has no variant of this number, so nothing could drop the partner's: a word of two
      // variants leaves "tres" in place.
      if (start < 0) {
        expected += std::string(names[k]) + "#";
        continue;
      }
      // A plain substring search is enough because no first item in the table is contained in
      // another. For "casa ; m mesa ; silla" filtered to "mesa#", only k = 1 is found and "dos#"
      // is expected.
      if (std::string(Text(1)).find(GetPartText(list, start)) != std::string::npos) expected += std::string(names[k]) + "#";
    }
    EXPECT_EQ(Text(2), expected) << c.name << " (partner)";
  }
}

// Without marks nothing is dropped, but the list is still written back
// when that changes the record: a paradigm 0 becomes the fixed one.
TEST_F(WordVariants, dropping_marked_variants_of_an_unmarked_word_still_tidies_it) {
  SentenceBuilder(e, {"n0 | casa/0/0 ; mesa/0/0", "n0 | casa/301/1 ; mesa/451/1"});
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reads what the first left
    // The answer is 1 although no variant went, so a caller can't take 1 to mean that the word has
    // fewer variants.
    EXPECT_EQ(DropMarkedVariants(e, 1, nullptr), 1);
    EXPECT_EQ(DropMarkedVariants(e, 2, nullptr), 1);
    EXPECT_EQ(Text(1), "casa#mesa#");
    EXPECT_EQ(e->words[1].paradigms[0], kAltFixedParadigm);
    EXPECT_EQ(e->words[1].paradigms[1], kAltFixedParadigm);
    EXPECT_EQ(Text(2), "casa#mesa#");
    EXPECT_EQ(e->words[2].paradigms[1], 451);
  }
}

TEST_F(WordVariants, a_frozen_word_keeps_its_variants_under_every_filter) {
  SentenceBuilder(e, {"n0 28=N | m\tcasa ; mesa"});
  const std::string before = Text(1);
  // On a frozen word this filter answers 1 while the others answer 0, so the result does not tell
  // whether the text changed.
  EXPECT_EQ(FilterVariantsByMarker(e, 1, 'm', 1), 1);
  EXPECT_EQ(SelectVariantsByMarker(e, 1, 'm', 1, nullptr), 0);
  EXPECT_EQ(SelectVariantsByMarkerSet(e, 1, "m", 2), 0);
  EXPECT_EQ(DropVariantsWithMarkers(e, 1, "m"), 0);
  EXPECT_EQ(DropMarkedVariants(e, 1, nullptr), 0);
  EXPECT_EQ(FilterVariantsByParadigmRange(e, 1, 0, 32767, ' '), 0);
  EXPECT_EQ(Text(1), before);
}

TEST_F(WordVariants, text_format_rules_of_the_marker_tests) {
  SentenceBuilder(e, {"n0 | m\tcasa ; mesa", "00 | m\tcasa ; mesa", ".0 28=0xE9 | m\tcasa",
                      "n0 28=\\ | \t0casa ; mesa", "n0 | m\tcasa/0/0 ; mesa/0/0"});
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'm'), 1);
  EXPECT_EQ(WordHasVariantMarker(e, 2, 'm'), 0);  // positions 1-2 "00"
  EXPECT_EQ(WordHasVariantMarker(e, 3, 'm'), 0);  // 28 0xE9 with '.'
  EXPECT_EQ(WordHasVariantMarker(e, 4, '0'), 1);  // '0' after the TAB under '\'
  // Filters read marks by the same rule as the tests: under '\' the '0' behind the TAB selects the
  // first variant and is then removed from its text.
  EXPECT_EQ(FilterVariantsByMarker(e, 1, '0', 4), 1);
  EXPECT_EQ(Text(4), "casa#");
  // Paradigm 0 reads as fixed text and stays fixed when written back.
  e->words[5].paradigms[31] = 20000;
  EXPECT_EQ(FilterVariantsByMarker(e, 1, 'm', 5), 1);
  EXPECT_EQ(Text(5), "casa#");
  EXPECT_EQ(e->words[5].paradigms[0], 32000);
  EXPECT_EQ(e->words[5].paradigms[31], 20000);
  // This form answers the marker it found, not a flag: 'x' is absent, so the answer is 'm'.
  EXPECT_EQ(FindWordVariantMarker(e, 1, "xm"), 'm');
  EXPECT_EQ(WordHasVariantMarkerIn(e, 1, "xm"), 1);
  // A one-character fixed text reads no markers.
  SentenceBuilder(e, {"n0 | \t"});
  EXPECT_EQ(WordHasVariantMarker(e, 1, '\t'), 0);
}

// The tests remember a record's markers: every change of what the parse reads
// (text, code positions 1, 2 and 28) shows in the next test, and
// so does another record array at the same index.
TEST_F(WordVariants, marker_tests_follow_each_change_of_the_record) {
  SentenceBuilder(e, {"n0 | m\tcasa ; mesa"});
  WordRecord& r = e->words[1];
  // This first call gives the tests something to remember. The edits below go straight into the
  // record with no notice to the engine, so a stale memory would show as a wrong answer.
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'm'), 1);
  r.translation[0] = 'f';  // same length, another marker
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'm'), 0);
  EXPECT_EQ(FindWordVariantMarker(e, 1, "mf"), 'f');
  EXPECT_EQ(WordHasVariantMarkerIn(e, 1, "xm"), 0);
  // Code positions count from 1, so index 27 is position 28.
  r.code[27] = 'N';  // marks are not read
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'f'), 0);
  r.code[27] = ' ';
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'f'), 1);
  r.code[0] = r.code[1] = '0';  // key "00": marks are not read
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'f'), 0);
  // Restoring position 1 is enough: the key is "n0" again, and it is the pair "00" that switches
  // the marks off.
  r.code[0] = 'n';
  std::strcpy(r.translation, "\t0casa#mesa#");
  EXPECT_EQ(WordHasVariantMarker(e, 1, '0'), 0);
  r.code[27] = '\\';  // the '0' behind the TAB counts
  EXPECT_EQ(WordHasVariantMarker(e, 1, '0'), 1);
  std::strcpy(r.translation, "f\tcasa&m\tmesa#");  // one alternative of two parts
  // The marks of an alternative are those of its first part, so the 'm' before the second part
  // does not count.
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'm'), 0);
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'f'), 1);
  WordRecord* own = e->words;
  // Records 0 and 1 are copied so that index 1 is valid in the other array and differs from the
  // original in its text.
  std::vector<WordRecord> other(own, own + 2);
  std::strcpy(other[1].translation, "x\tcasa#");
  e->words = other.data();
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'x'), 1);
  // The vector dies at the end of the test, so the engine has to point at its own records again
  // before that. The next check also shows that the answer for the other array is not reused.
  e->words = own;
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'x'), 0);
}

TEST_F(WordVariants, marker_test_reads_the_tokens_while_the_token_list_exists) {
  WordListBuilder builder(e->words, &e->wordInfo);
  builder.Word("house", 0, 5, {{{"m\tcasa"}}, {{"mesa"}}}, "n0");
  // Declared after the builder, so it is destroyed first and the list it was given outlives it.
  ScopedWordList scoped(e, builder.list.get());
  EXPECT_EQ(WordHasVariantMarker(e, 1, 'm'), 1);
  // The list has one word with two variants, so index 2 is past its end and not the second
  // variant.
  EXPECT_EQ(WordHasVariantMarker(e, 2, 'm'), 0);
}

TEST_F(WordVariants, write_back_cuts_before_the_item_that_does_not_fit) {
  SentenceBuilder(e, {"n0 | a ; b ; c ; d ; e ; f ; g ; h ; i ; j"});
  // With its '#' an item takes 121 characters: eight make 968, and nine would make 1089.
  const std::string item(120, 'x');
  SetEveryVariantTranslation(e, 1, 32000, 0, item.c_str());
  std::string expected;
  for (int k = 0; k < 8; ++k) expected += item + "#";  // a ninth would pass 1024
  EXPECT_EQ(Text(1), expected);
  // Slot 8 belonged to the ninth item, so it is empty once that item is cut, and slots and text
  // still agree.
  EXPECT_EQ(e->words[1].paradigms[8], 0);
}

TEST_F(WordVariants, every_variant_gets_the_text_and_element_selection_uses_the_partner) {
  SentenceBuilder(e, {"n0 | la/1/1 & casa/2/1 ; m\tmesa/3/1", "a0 1320=y | m\tgrande ; alto", "n0 1320=y | casa ; mesa"});
  SetEveryVariantTranslation(e, 1, 500, 2, "hogar");
  EXPECT_EQ(Text(1), "hogar#m\thogar#");
  // Slot 1 used to belong to "casa", the second item of the first variant. Each variant is now a
  // single item, so the slot belongs to the second variant, whose own mark 'm' has stayed in the
  // text.
  EXPECT_EQ(e->words[1].paradigms[1], 500);
  // Element 1 holds words 2..3; its head lacks m, its partner word 2 has it.
  SetElements(e, {{2, 3}}, 1);
  int16_t found = 0;
  // Word 3 is the head and has no 'm', so the choice is made on word 2. Its variant 0 is the
  // marked one and stays without the mark, "alto" goes, and the head loses "mesa", its variant of
  // the same number.
  EXPECT_EQ(SelectElementVariantsByMarker(e, 1, 'm', 1, &found), 1);
  EXPECT_EQ(found, 1);
  EXPECT_EQ(Text(2), "grande#");
  EXPECT_EQ(Text(3), "casa#");
}

}  // namespace
}  // namespace en_es
