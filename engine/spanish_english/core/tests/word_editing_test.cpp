/*
 * Runs CWord's reading filters and its translation edits on small words built from the fixtures,
 * then compares the text that Describe returns with the expected readings. The filter tests are
 * tables of lambdas, each applied to a word built for that case, because a filter changes the word
 * in place. The edit tests call several operations on one word in sequence, so a later expectation
 * depends on the calls before it. Where Describe shows nothing, as with short codes, notes,
 * dictNumber or the grammar code, the fields are checked directly.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

using word_fixtures::Describe;
using word_fixtures::Reading;
using word_fixtures::Word;

// The same mark as a single byte and as a one-character string, since DropByShortCodeByte takes a
// char and the other filters take a set.
constexpr char kMark = '\x9F';
constexpr char kMarkSet[] = "\x9F";

// n (marked), n (unmarked), v (marked).
std::unique_ptr<CWord> MarkedNounNounVerb() {
  // The mark sits on one of two nouns and on the only verb, so counting among nouns, among verbs
  // or among all readings gives different results for the same mark.
  return std::unique_ptr<CWord>(Word({Reading('n', kMarkSet, {{"a"}}), Reading('n', "", {{"b"}}),
                                      Reading('v', kMarkSet, {{"c"}})}));
}

// A word whose single reading holds just the fixed text "@" with form 0. The add operations
// replace this text instead of adding beside it.
std::unique_ptr<CWord> PlaceholderWord() {
  return std::unique_ptr<CWord>(Word({Reading('0', "", {{"@", kFixedTextCode, 0}})}));
}

// One filter call with its expected answer and the word it should leave. Both are checked because
// the answer alone does not tell whether readings were removed.
struct FilterCase {
  const char* name;
  std::function<int(CWord&)> apply;
  int answer;
  const char* after;
};

TEST(WordFilterTest, KeepAndDropFilters) {
  // The class argument limits which readings are counted, not which are deleted. Among nouns, one
  // of two has the mark, so the answer is 1 and both marked readings go, the verb included. Among
  // verbs, the single verb has it; deleting would take everything that was counted, so the word
  // stays whole and the answer is 0. A keep filter that matches nothing also leaves the word as it
  // was. The last case answers 0 although it shortens the word to n:b.
  const FilterCase kCases[] = {
      {"drop counted among nouns deletes the marked verb too",
       [](CWord& w) { return w.DropByShortCode(kMarkSet, 'n'); }, 1, "n:b"},
      {"drop by byte", [](CWord& w) { return w.DropByShortCodeByte(kMark, 0); }, 1, "n:b"},
      {"drop among verbs alone: all counted pass, nothing changes",
       [](CWord& w) { return w.DropByShortCode(kMarkSet, 'v'); }, 0, "n:a | n:b | v:c"},
      {"drop without an excepted mark",
       [](CWord& w) { return w.DropByShortCodeWithout(kMarkSet, "\x9F"); }, 0, "n:a | n:b | v:c"},
      {"keep marked", [](CWord& w) { return w.KeepByShortCode(kMarkSet); }, 2, "n:a | v:c"},
      {"keep by a mark nobody carries", [](CWord& w) { return w.KeepByShortCode("#"); }, 0,
       "n:a | n:b | v:c"},
      {"keep all chars", [](CWord& w) { return w.KeepByAllShortCodeChars(kMarkSet); }, 2, "n:a | v:c"},
      {"drop all chars, empty set passes every reading",
       [](CWord& w) { return w.DropByAllShortCodeChars(""); }, 0, "n:a | n:b | v:c"},
      {"drop all chars", [](CWord& w) { return w.DropByAllShortCodeChars(kMarkSet); }, 0, "n:b"},
  };
  for (const FilterCase& c : kCases) {
    auto w = MarkedNounNounVerb();
    EXPECT_EQ(c.apply(*w), c.answer) << c.name;
    EXPECT_EQ(Describe(*w), c.after) << c.name;
  }
}

// A code counts when lo < code < hi. With codes 10, 20 and 30, the bounds 10 and 30 drop just the
// reading with 20, while 5 and 35 enclose all three and so change nothing. Keeping 30..40 finds no
// reading, as 30 is itself the bound, and the word stays complete.
TEST(WordFilterTest, CodeFiltersUseOpenBounds) {
  auto make = [] {
    return std::unique_ptr<CWord>(
        Word({Reading('n', "", {{"a", 10}}), Reading('n', "", {{"b", 20}}), Reading('v', "", {{"c", 30}})}));
  };
  // The two drop lambdas return a constant 0 of their own, so in those rows only the remaining
  // readings test the filter.
  const FilterCase kCases[] = {
      {"drop: lo and hi themselves do not count",
       [](CWord& w) { w.DropHomonymsWithCode(10, 30); return 0; }, 0, "n:a | v:c"},
      {"drop: every reading inside changes nothing",
       [](CWord& w) { w.DropHomonymsWithCode(5, 35); return 0; }, 0, "n:a | n:b | v:c"},
      {"keep range", [](CWord& w) { return w.KeepHomonymsWithCodeRange(15, 35); }, 2, "n:b | v:c"},
      {"keep range empty", [](CWord& w) { return w.KeepHomonymsWithCodeRange(30, 40); }, 0,
       "n:a | n:b | v:c"},
      {"keep code", [](CWord& w) { return w.KeepHomonymsWithCode(20); }, 1, "n:b"},
  };
  for (const FilterCase& c : kCases) {
    auto w = make();
    EXPECT_EQ(c.apply(*w), c.answer) << c.name;
    EXPECT_EQ(Describe(*w), c.after) << c.name;
  }
}

TEST(WordFilterTest, ShortCodeMarks) {
  std::unique_ptr<CWord> w(Word({Reading('n', "ab", {{"a"}}), Reading('v', "bcb", {{"c"}})}));
  // The answer is the reading's position counted from 1, which leaves 0 free for "not found": "c"
  // first occurs in the second reading.
  EXPECT_EQ(w->FindHomonymWithCodeChar("xc"), 2);
  EXPECT_EQ(w->FindHomonymWithCodeChar("xy"), 0);
  // Both marks must be in the short code of one reading. "a" and "c" are both present in the word,
  // but in different readings, so the next call answers 0.
  EXPECT_EQ(w->HasHomonymCodeWithBoth("a", "b"), 1);
  EXPECT_EQ(w->HasHomonymCodeWithBoth("a", "c"), 0);
  EXPECT_EQ(w->homonyms.GetAt(1)->CodeHasAnyOf("xcb"), 2);
  // Both readings lose a 'b' and the answer is still 1, so it is not the number of readings
  // changed. The unmatched 'z' does no harm.
  EXPECT_EQ(w->EraseShortCodeChars("bz"), 1);
  EXPECT_STREQ(w->homonyms.GetAt(0)->shortCode, "a");
  EXPECT_STREQ(w->homonyms.GetAt(1)->shortCode, "cb");  // only the first occurrence goes
  EXPECT_EQ(w->EraseShortCodeChars("z"), 0);
}

// The word shrinks to one reading that keeps the class of the first, here 'n', while marks, note
// and the other translations are dropped. lastIndex has to follow the new list: one translation
// gives 0.
TEST(WordEditingTest, SetTranslationLeavesOneFreshReading) {
  std::unique_ptr<CWord> w(Word({Reading('n', "xy", {{"a"}, {"b"}}), Reading('v', "", {{"c"}})}));
  std::strcpy(w->homonyms.GetAt(0)->note, "note");
  EXPECT_EQ(w->SetTranslation(kFixedTextCode, 0, "new"), 0);
  EXPECT_EQ(Describe(*w), "n:new");
  const CHomonym* h = w->homonyms.GetAt(0);
  EXPECT_STREQ(h->shortCode, "");
  EXPECT_STREQ(h->note, "");
  EXPECT_EQ(h->dictNumber, -3);
  EXPECT_EQ(h->lastIndex, 0);
}

// With no reading to take a class from, both calls create one of class '0', so a caller need not
// add a reading first.
TEST(WordEditingTest, set_translation_gives_a_word_without_readings_one) {
  CWord w;
  EXPECT_EQ(w.SetTranslation(500, 1, "x"), 0);
  EXPECT_EQ(Describe(w), "0:x");
  CWord v;
  v.AddTranslation(0, 500, 1, "y", 1);
  EXPECT_EQ(Describe(v), "0:y");
}

// The two noun readings collapse into a single one holding the new text; the verb keeps its place
// and its translation.
TEST(WordEditingTest, SetClassTranslationKeepsOtherClasses) {
  std::unique_ptr<CWord> w(
      Word({Reading('v', "", {{"a"}}), Reading('n', "", {{"b"}}), Reading('n', "", {{"c"}})}));
  w->SetClassTranslation('n', 500, 1, "x");
  EXPECT_EQ(Describe(*w), "v:a | n:x");
}

// The last argument chooses the end: 1 appends and 0 puts the text in front. A reading that holds
// the placeholder has it replaced in either case.
TEST(WordEditingTest, AddTranslationToAll) {
  auto placeholder = PlaceholderWord();
  placeholder->homonyms.Append(Reading('n', "", {{"@", kFixedTextCode, 0}}));
  placeholder->homonyms.GetAt(0)->dictNumber = 5;
  // Two placeholder readings are not a placeholder word: each gets the translation.
  placeholder->AddTranslationToAll(500, 1, "x", 1);
  EXPECT_EQ(Describe(*placeholder), "0:x | n:x");

  // A word that consists of one placeholder reading is handled as a whole: besides the new text
  // its dictNumber changes from 5 to -3, the value SetTranslation also leaves.
  auto single = PlaceholderWord();
  single->homonyms.GetAt(0)->dictNumber = 5;
  single->AddTranslationToAll(500, 1, "x", 1);
  EXPECT_EQ(Describe(*single), "0:x");
  EXPECT_EQ(single->homonyms.GetAt(0)->dictNumber, -3);

  std::unique_ptr<CWord> w(Word({Reading('n', "", {{"a"}}), Reading('0', "", {{"@", kFixedTextCode, 0}})}));
  // Adding the placeholder text itself changes nothing, neither the real translation nor the
  // reading that already holds "@", yet the call answers 1.
  EXPECT_EQ(w->AddTranslationToAll(kFixedTextCode, 0, "@", 1), 1);
  EXPECT_EQ(Describe(*w), "n:a | 0:@");
  w->AddTranslationToAll(500, 1, "x", 0);
  EXPECT_EQ(Describe(*w), "n:x,a | 0:x");
  w->AddTranslationToAll(500, 1, "y", 1);
  EXPECT_EQ(Describe(*w), "n:x,a,y | 0:x,y");
}

TEST(WordEditingTest, AddTranslationToOneReading) {
  std::unique_ptr<CWord> w(Word({Reading('n', "mk", {{"a"}}), Reading('v', "", {{"@", kFixedTextCode, 0}})}));
  std::strcpy(w->homonyms.GetAt(0)->note, "nt");
  w->AddTranslation(0, 500, 1, "b", 1);
  w->AddTranslation(0, 500, 1, "c", 0);
  w->AddTranslation(1, 500, 1, "d", 1);  // replaces the placeholder
  w->AddTranslation(2, 500, 1, "e", 1);  // a new reading copied from the first
  // The word has three readings by now. Index 2 was accepted above because it was the next free
  // place, but 4 would leave a gap, so the call answers 0 and adds nothing.
  EXPECT_EQ(w->AddTranslation(4, 500, 1, "f", 1), 0);
  EXPECT_EQ(Describe(*w), "n:c,a,b | v:d | n:e");
  // The new reading takes its class from the first, but not the "mk" marks or the "nt" note.
  EXPECT_STREQ(w->homonyms.GetAt(2)->shortCode, "");
  EXPECT_STREQ(w->homonyms.GetAt(2)->note, "");
}

TEST(WordEditingTest, TranslationsFromAnotherReading) {
  std::unique_ptr<CHomonym> from(Reading('n', "k", {{"x"}, {"y"}}));
  std::strcpy(from->note, "n");
  std::unique_ptr<CWord> w(Word({Reading('n', "a", {{"a"}}), Reading('v', "", {{"b"}})}));
  w->AddTranslationsFrom(*from, 1);
  EXPECT_EQ(Describe(*w), "n:a,x,y | v:b,x,y");
  // Inserting in front keeps the source order, x before y. The marks and note are appended
  // whichever end the translations go to, so two calls turn "a" into "akk" and an empty note into
  // "nn".
  w->AddTranslationsFrom(*from, 0);
  EXPECT_EQ(Describe(*w), "n:x,y,a,x,y | v:x,y,b,x,y");
  EXPECT_STREQ(w->homonyms.GetAt(0)->shortCode, "akk");
  EXPECT_STREQ(w->homonyms.GetAt(1)->note, "nn");
  // From one of its own readings.
  w->AddTranslationsFrom(*w->homonyms.GetAt(1), 1);
  // Reading 1 held x,y,b,x,y and was its own source, so 5 + 5 = 10. The copy has to stop at the
  // original count, although the list grows while it is being read.
  EXPECT_EQ(w->homonyms.GetAt(1)->Count(), 10);
}

// Three translations come over but "k" and the note are added once, so the marks do not multiply
// with the number of translations.
TEST(WordEditingTest, merge_appends_marks_once_per_merge) {
  std::unique_ptr<CHomonym> from(Reading('n', "k", {{"x"}, {"y"}, {"z"}}));
  std::strcpy(from->note, "note");
  std::unique_ptr<CWord> w(Word({Reading('n', "", {{"a"}})}));
  w->MergeTranslationsInto(0, *from, 0);
  EXPECT_EQ(Describe(*w), "n:x,y,z,a");
  EXPECT_STREQ(w->homonyms.GetAt(0)->shortCode, "k");
  EXPECT_STREQ(w->homonyms.GetAt(0)->note, "note");
  w->MergeTranslationsInto(5, *from, 1);  // past the end: a new reading
  // Index 5 does not leave a gap: the new reading lands at index 1 with class '0', where
  // AddTranslation would refuse such an index.
  EXPECT_EQ(Describe(*w), "n:x,y,z,a | 0:x,y,z");
}

// The prefix goes on the first translation of a reading only, so "home" stays bare. Index 3 lies
// past the end and adds a reading directly after the last one.
TEST(WordEditingTest, PrefixTranslation) {
  std::unique_ptr<CWord> w(Word({Reading('n', "", {{"house"}, {"home"}}), new CHomonym()}));
  w->PrefixTranslation(0, "the ");
  w->PrefixTranslation(1, "to");  // a reading without translations gets a fixed text
  w->PrefixTranslation(3, "new");
  EXPECT_EQ(Describe(*w), "n:the house,home | 0:to | 0:new");
  EXPECT_EQ(w->homonyms.GetAt(1)->GetAt(0)->code, kFixedTextCode);
  std::string longText(90, 'p');
  w->PrefixAllTranslations(longText.c_str());
  // 90 characters plus "the house" would make 99, and the stored text is cut to 86.
  EXPECT_EQ(std::strlen(w->homonyms.GetAt(0)->GetAt(0)->text), 86u);
}

TEST(WordEditingTest, RemoveFixedTranslation) {
  std::unique_ptr<CWord> w(Word({Reading('n', "", {{"of", kFixedTextCode}, {"a"}, {"of", kFixedTextCode}}),
                                 Reading('v', "", {{"of", kFixedTextCode}})}));
  // The last argument picks the end to remove from: 1 takes the trailing "of", 0 the leading one.
  // The answer is 2 although one text was removed, because the verb's match is kept as its only
  // translation.
  EXPECT_EQ(w->RemoveFixedTranslation(kFixedTextCode, "of", 1), 2);
  EXPECT_EQ(Describe(*w), "n:of,a | v:of");  // a single translation stays
  w->RemoveFixedTranslation(kFixedTextCode, "of", 0);
  EXPECT_EQ(Describe(*w), "n:a | v:of");
  auto placeholder = PlaceholderWord();
  // The match is answered with 1 even though the text stays, so the answer cannot be used to tell
  // whether the word changed.
  EXPECT_EQ(placeholder->RemoveFixedTranslation(kFixedTextCode, "@", 0), 1);
  EXPECT_EQ(Describe(*placeholder), "0:@");
}

// The buffer has no terminator and claims 1024 characters, so the length must be clamped:
// positions 0 to 499 are copied and the terminator goes to 500. Both readings receive the code,
// and its first letter becomes their partOfSpeech.
TEST(WordEditingTest, grammar_code_copy_is_clamped_at_500) {
  std::unique_ptr<CWord> w(Word({Reading('n', "", {{"a"}}), Reading('v', "", {{"b"}})}));
  char code[1024];
  std::memset(code, 'x', sizeof(code));
  code[0] = '0';
  w->SetGrammarCode(code, 1024);
  for (int i = 0; i < 2; ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    EXPECT_EQ(h->partOfSpeech, '0');
    EXPECT_EQ(h->grammarCode[499], 'x');
    EXPECT_EQ(h->grammarCode[500], '\0');
    EXPECT_EQ(h->features[0][0], 0);  // the bytes after the code are untouched
  }
  EXPECT_EQ(w->wordClass, '0');
  code[0] = 'n';
  w->SetGrammarCode(code, 3);
  // wordClass does not simply copy the first letter: '0' gives '0', but 'n' gives 'X'.
  EXPECT_EQ(w->wordClass, 'X');
}

}  // namespace

}  // namespace es_en
