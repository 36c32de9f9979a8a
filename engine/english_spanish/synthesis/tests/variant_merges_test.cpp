// Cuts of the variants' last and leading words, merges of two word slots and
// the combination of two words' translations.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class VariantMergesTest : public FormEngineTest {
 protected:
  // Returns a copy, so a test can keep the text from before a call and compare it afterwards.
  std::string Text(int i) const { return Word(i).translation; }
  // The slot services take record pointers instead of word numbers; this one points into the
  // engine's own array, so their changes show up in Text and Word.
  WordRecord* Rec(int i) { return &engine_->words[i]; }
};

// n variants of k fixed items each: "a0&a1 ; b0&b1 ..." in the notation.
std::string Variants(int n, int k) {
  // Variants(2, 2) gives "v0 | a0 & a1 ; b0 & b1". The letter names the variant and the digit the
  // item; n * k is the number of items the word takes up.
  std::string out = "v0 |";
  for (int v = 0; v < n; ++v) {
    out += v == 0 ? " " : " ; ";
    for (int j = 0; j < k; ++j) out += (j == 0 ? "" : " & ") + std::string(1, char('a' + v)) + std::to_string(j);
  }
  return out;
}

// The joining blank \x01 separates words just as a plain blank does, so "b\x01c" is cut to "b".
// "solo" has nothing left after the cut, and its variant disappears.
TEST_F(VariantMergesTest, cuts_the_last_word_of_every_variant) {
  Sentence({"v0 | uno dos tres/301/1 ; solo ; a & b\x01" "c/903/1"});
  EXPECT_EQ(CutLastVariantWords(engine_, 1, 0), 1);
  EXPECT_EQ(Text(1), "uno dos#a&b#");
  // The inflection belonged to the words cut off, so the three remaining items are fixed text.
  EXPECT_EQ(Slots(Word(1)), "32000/0 32000/0 32000/0");
  EXPECT_EQ(CutLastVariantWords(engine_, 2, 0), 0);
}

TEST_F(VariantMergesTest, tells_whether_the_variants_share_their_last_word) {
  Sentence({"v0 | el perro ; un perro", "v0 | el perro ; un gato", "v0 | el perro/301/1 ; un perro/301/2"});
  EXPECT_EQ(VariantsShareLastWord(engine_, 1), 1);
  EXPECT_EQ(VariantsShareLastWord(engine_, 2), 0);
  // The two last words have the same letters but the forms 1 and 2. With the last argument 1 this
  // is not a shared word, and the cut is refused.
  EXPECT_EQ(CutLastVariantWords(engine_, 3, 1), 0);
  EXPECT_EQ(Text(1), "el perro#un perro#");
}

TEST_F(VariantMergesTest, takes_out_the_shared_leading_words) {
  // The size matters for the last case: 126 letters, the separator and the terminating zero fill
  // exactly 128 bytes.
  char out[128];
  Sentence({"v0 | el gran perro/301/1 ; el gran gato/301/1", "v0 | un perro ; el gato",
            "v0 | el-gran-perro ; el-gran-gato"});
  EXPECT_EQ(ExtractWordCommonLeadingWords(engine_, 1, out, ' '), 1);
  EXPECT_EQ(std::string(out), "el gran ");
  EXPECT_EQ(Text(1), "perro#gato#");
  // The buffer still holds "el gran " from the call before, so the next check shows that a failed
  // search empties it.
  EXPECT_EQ(ExtractWordCommonLeadingWords(engine_, 2, out, ' '), 0);
  EXPECT_EQ(std::string(out), "");
  EXPECT_EQ(Text(2), "un perro#el gato#");
  EXPECT_EQ(ExtractWordCommonLeadingWords(engine_, 3, out, '-'), 1);
  EXPECT_EQ(std::string(out), "el-gran-");
  EXPECT_EQ(Text(3), "perro#gato#");
  // The longest item: the separator still fits into the buffer.
  Sentence({"v0 | " + std::string(126, 'x') + "-"});
  EXPECT_EQ(ExtractWordCommonLeadingWords(engine_, 1, out, '-'), 1);
  EXPECT_EQ(std::string(out), std::string(126, 'x') + "-");
}

// The source's variants form the outer loop: A with X and Y, then B with X and Y. A&X would have
// six markers, three from each side, so the target's last one, '=', is dropped; B&X has only the
// target's three and keeps them all.
TEST_F(VariantMergesTest, merges_every_source_with_every_target_variant) {
  Sentence({"v0 | \x06\x05\x03\tA ; B", "v0 | !%=\tX ; Y"});
  EXPECT_EQ(MergeSlotVariants(engine_, Rec(1), Rec(2)), 1);
  // At most five markers, the source's first.
  EXPECT_EQ(Text(2), "\x06\x05\x03!%\tA&X#\x06\x05\x03\tA&Y#!%=\tB&X#B&Y#");
  // The source is only read and keeps its translation, unlike word a in CombineWordTranslations.
  EXPECT_EQ(Text(1), "\x06\x05\x03\tA#B#");
  EXPECT_EQ(MergeSlotVariants(engine_, Rec(1), Rec(1)), 1);
}

// Merging would give 6 * 2 = 12 variants of 3 + 2 items, 60 in all. Appending adds the counts
// instead: 4 + 18 = 22 fits, but a second time 22 + 18 = 40 does not, and the slot stays at 22.
TEST_F(VariantMergesTest, refuses_a_merge_past_32_items_as_a_whole) {
  Sentence({Variants(6, 3), Variants(2, 2)});
  const std::string before = Text(2);
  EXPECT_EQ(MergeSlotVariants(engine_, Rec(1), Rec(2)), 0);
  EXPECT_EQ(Text(2), before);
  EXPECT_EQ(AppendSlotVariants(engine_, Rec(1), Rec(2), 0), 1);  // 18 + 4 items fit
  EXPECT_EQ(AppendSlotVariants(engine_, Rec(1), Rec(2), 0), 0);
  EXPECT_EQ(CountOfItems(Word(2)), 22);
}

TEST_F(VariantMergesTest, an_empty_slot_takes_the_whole_source) {
  Sentence({"a0 5=q | A ; B", "v0 |  "});
  EXPECT_EQ(MergeSlotVariants(engine_, Rec(1), Rec(2)), 1);
  EXPECT_EQ(Text(2), "A#B#");
  // The source's code comes along with its translation. Positions in the notation count from 1, so
  // "5=q" is code[4].
  EXPECT_EQ(Word(2).code[4], 'q');
  Sentence({"v0", "v0 | X"});
  EXPECT_EQ(MergeSlotVariants(engine_, Rec(1), Rec(2)), 1);
  EXPECT_EQ(Text(2), "X#");
}

TEST_F(VariantMergesTest, appends_one_variant_group) {
  Sentence({"v0 | A ; \x06\tB & C", "v0 | X"});
  // The group number counts from 0, so 1 is the second variant, taken with its marker and both
  // items; 2 is past the end and is refused.
  EXPECT_EQ(AppendVariantGroupToSlot(engine_, Rec(1), 1, Rec(2), 0), 1);
  EXPECT_EQ(Text(2), "X#\x06\tB&C#");
  EXPECT_EQ(AppendVariantGroupToSlot(engine_, Rec(1), 2, Rec(2), 0), 0);
}

// Words with the same link mark at 1320 pair their variants by order, and words without one
// combine every variant with every other. With three variants against one, a single a goes before
// each of b's, whereas a single b is joined to a's third only.
TEST_F(VariantMergesTest, combines_two_words_translations) {
  struct Case {
    const char* name;
    const char* a;
    const char* b;
    const char* text;  // word b's translation afterwards
  };
  const Case kCases[] = {
      {"linked: first with first", "v0 1320=x | a ; b", "v0 1320=x | c ; d", "a&c#b&d#"},
      {"unlinked: every with every", "v0 | a ; b", "v0 | c ; d", "a&c#a&d#b&c#b&d#"},
      {"ratio 3:1", "v0 1320=x | a", "v0 1320=x | c ; d ; e", "a&c#a&d#a&e#"},
      {"ratio 1:3: only a's third group", "v0 1320=x | a ; b ; e", "v0 1320=x | d", "e&d#"},
      {"groups pair by their order", "v0 1320=x | a1 & a2 ; b", "v0 1320=x | c ; d", "a1&a2&c#b&d#"},
      {"an empty a leaves b", "v0", "v0 | c ; d", "c#d#"},
      {"nothing to pair: the translations change places", "v0 | a", "v0", "a#"},
  };
  for (const Case& c : kCases) {
    Sentence({c.a, c.b});
    EXPECT_EQ(CombineWordTranslations(engine_, 1, 2), 1) << c.name;
    EXPECT_EQ(Text(2), c.text) << c.name;
    EXPECT_EQ(Text(1), "#") << c.name;
    // Code index 1319 is position 1320: once both words' equal marks have been used for pairing,
    // the link is gone.
    EXPECT_EQ(Word(2).code[1319], ' ') << c.name;
  }
}

TEST_F(VariantMergesTest, combining_keeps_codes_marks_and_the_record_id) {
  Sentence({"v0 5=q 1320=x | a", "n0 5=r | c"});
  // This slot holds the record id and not an item's paradigm, so rewriting the items must leave it
  // in place.
  engine_->words[2].paradigms[31] = 12345;
  EXPECT_EQ(CombineWordTranslations(engine_, 1, 2), 1);
  EXPECT_EQ(Text(2), "a&c#");
  EXPECT_EQ(Word(2).code[1319], 'x');  // b takes a's link
  EXPECT_EQ(Word(2).paradigms[31], 12345);
  // Word 2 has no translation here, so there is nothing to pair and the codes stay with their own
  // words.
  Sentence({"v0 5=q | a", "n0 5=r"});
  CombineWordTranslations(engine_, 1, 2);
  EXPECT_EQ(Text(2), "a#");
  EXPECT_EQ(Word(2).code[4], 'r');  // only the translations changed places
  EXPECT_EQ(Word(1).code[4], 'q');
}

// Unlinked, these make 4 * 4 = 16 variants of 8 items, 128 in all. The refusal must leave both
// words whole, since a successful call empties the first.
TEST_F(VariantMergesTest, refuses_a_combination_past_32_items) {
  Sentence({Variants(4, 4), Variants(4, 4)});
  const std::string a = Text(1);
  const std::string b = Text(2);
  EXPECT_EQ(CombineWordTranslations(engine_, 1, 2), 0);
  EXPECT_EQ(Text(1), a);
  EXPECT_EQ(Text(2), b);
  EXPECT_EQ(CombineWordTranslations(engine_, 1, 1), 0);
  EXPECT_EQ(CombineWordTranslations(engine_, 1, 3), 0);
}

// The words keep their sentence order in front of each variant of the last one, and the earlier
// words end up empty. A run whose start lies behind its end is refused.
TEST_F(VariantMergesTest, folds_a_run_of_words_into_the_last) {
  Sentence({"v0 | a", "v0 | b", "v0 | c ; d"});
  EXPECT_EQ(MergeWordRun(engine_, 1, 3), 1);
  EXPECT_EQ(Text(3), "a&b&c#a&b&d#");
  EXPECT_EQ(Text(1), "#");
  EXPECT_EQ(Text(2), "#");
  EXPECT_EQ(MergeWordRun(engine_, 3, 1), 0);
}

}  // namespace
}  // namespace en_es
