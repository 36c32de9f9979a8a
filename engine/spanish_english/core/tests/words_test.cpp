/*
 * Follows dictionary records on their way to finished words. Record text is parsed into
 * translation lists by CDictEntry and CToken, the lists turn into CHomonym readings inside a
 * CWord, and AddWordFromLookup and its relatives place that word in the engine's word list or
 * sentence. The first tests build each stage by hand from a Record. The WordEntryTest group works
 * on one engine object whose token fields must be set before a call, since the placed word takes
 * its text, end position and case mark from them. ExpectSameWord compares words built by different
 * roads or at different times.
 */
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/words.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/token_record_words.h"
#include "engine/spanish_english/core/tests/word_fixtures.h"

namespace es_en {

namespace {

using word_fixtures::Reading;
using word_fixtures::Texts;
using word_fixtures::Word;

// A record with headword, translation text and the codes 10 + p, forms 20 + p
// for its parts p.
DictEntryRecord Record(const char* headword, const char* translation, int parts = 50) {
  // Zeroing first matters: the blank fills stop one byte short of the text fields, so their last
  // byte stays zero and ends the string. Code slots from parts upward stay zero too, which decides
  // the word id, because slots 48 and 49 are filled only when all 50 parts are asked for.
  DictEntryRecord r = {};
  std::memset(r.headword, ' ', kWordTextMax);
  // The copy has no bound of its own, so a headword must not be longer than kWordTextMax
  // characters.
  std::memcpy(r.headword, headword, std::strlen(headword));
  std::memset(r.grammarCode, ' ', kRecordCodeSize - 1);
  r.grammarCode[0] = 'n';
  std::strncpy(r.translation, translation, kRecordTextSize - 1);
  // Part 0 gets code 10 and form 20, part 49 gets 59 and 69, so a test can tell from a number
  // which part of the text a variant came from.
  for (int p = 0; p < parts && p < kRecordParts; ++p) {
    r.codes[p] = static_cast<int16_t>(10 + p);
    r.forms[p] = static_cast<int16_t>(20 + p);
  }
  r.dictNumber = 4;
  return r;
}

// Turns the parsed entry into nested strings, one inner vector per translation list, so that a
// whole parse can be compared and printed in one expectation.
std::vector<std::vector<std::string>> Lists(const CDictEntry& e) {
  std::vector<std::vector<std::string>> out;
  for (int i = 0; i < e.Count(); ++i) out.push_back(Texts(*e.GetAt(i)));
  return out;
}

using ListTexts = std::vector<std::vector<std::string>>;

// One text and the lists it must give: the outer level follows the # marks, the inner level the &
// marks.
struct ParseCase {
  const char* text;
  ListTexts lists;
};

// A # closes a list and an & closes a variant. An empty part counts when a mark follows it, so
// "a&&b#" gives three variants and "a##" a second list with one empty text. With nothing left
// after the last mark no further part is made: "a&" has one variant and the empty text has no list
// at all. Trailing blanks are cut.
TEST(DictEntryTest, TranslationTextIntoLists) {
  const ParseCase kCases[] = {
      {"a&b#c", {{"a", "b"}, {"c"}}},
      {"a&", {{"a"}}},
      {"a#b#", {{"a"}, {"b"}}},
      {"a&&b#", {{"a", "", "b"}}},
      {"a   ", {{"a"}}},
      {"a##", {{"a"}, {""}}},
      {"#", {{""}}},
      {"", {}},
  };
  for (const ParseCase& c : kCases) {
    CDictEntry entry(Record("casa", c.text));
    EXPECT_EQ(Lists(entry), c.lists) << c.text;
  }
}

TEST(DictEntryTest, APartKeepsItsFirst86Characters) {
  // Four of the 90 characters are dropped, and parsing must still go on at the & behind them: y
  // has to come out as the second variant, not be lost with the cut text.
  const std::string text = std::string(90, 'x') + "&y";
  CDictEntry entry(Record("x", text.c_str()));
  EXPECT_EQ(Lists(entry), (ListTexts{{std::string(86, 'x'), "y"}}));
}

// The part counter runs on over a # and does not restart for each list. In "a&b#c" the parts are
// 0, 1 and 2, so c, though first in its own list, has code 10 + 2 = 12 and form 22.
TEST(DictEntryTest, PartsShareOneCodeNumbering) {
  CDictEntry entry(Record("casa", "a&b#c"));
  ASSERT_EQ(entry.Count(), 2);
  const TranslationVariant* c = entry.GetAt(1)->GetAt(0);
  EXPECT_EQ(entry.GetAt(0)->GetAt(1)->code, 11);
  EXPECT_EQ(entry.GetAt(0)->GetAt(1)->form, 21);
  EXPECT_EQ(c->code, 12);
  EXPECT_EQ(c->form, 22);
  EXPECT_STREQ(entry.headword, "casa");  // the blank filling is cut
  EXPECT_EQ(entry.dictNumber, 4);
  // All 50 code slots are filled here, so slot 48 holds 58 and the last slot is not read as a word
  // id.
  EXPECT_EQ(entry.wordId, -1);
}

TEST(DictEntryTest, stops_creating_variants_at_fifty_parts) {
  std::string text;
  // Sixty parts in lists of ten: p9, p19 and so on end with #. The limit of 50 falls exactly on a
  // list end, so five full lists remain and the sixth must not show up as an empty one.
  for (int p = 0; p < 60; ++p) text += "p" + std::to_string(p) + (p % 10 == 9 ? "#" : "&");
  CDictEntry entry(Record("x", text.c_str()));
  int variants = 0;
  for (int i = 0; i < entry.Count(); ++i) variants += entry.GetAt(i)->Count();
  EXPECT_EQ(variants, 50);
  EXPECT_EQ(entry.Count(), 5);
  const TranslationVariant* last = entry.GetAt(4)->GetAt(9);
  EXPECT_STREQ(last->text, "p49");
  // The last variant kept is part 49, hence code 10 + 49.
  EXPECT_EQ(last->code, 59);
}

// The last code slot serves as word id only under conditions: 10007 is taken while slot 48 is
// zero, a 5 in slot 48 turns the result into -1, and so does the value 32000 even with slot 48
// zero again. Asking Record for one part leaves both slots free for the test to set.
TEST(DictEntryTest, WordIdFromTheLastCodeSlot) {
  DictEntryRecord r = Record("x", "a#", 1);
  r.codes[49] = 10007;
  EXPECT_EQ(CDictEntry(r).wordId, 10007);
  r.codes[48] = 5;
  EXPECT_EQ(CDictEntry(r).wordId, -1);
  r.codes[48] = 0;
  r.codes[49] = 32000;
  EXPECT_EQ(CDictEntry(r).wordId, -1);
}

// Classes P, R and S are stored as W while H stays as given. The third argument becomes the end
// position; the start position is left at -1.
TEST(DictEntryTest, TokenReadsPrsClassesAsWords) {
  for (char cls : {'P', 'R', 'S'}) EXPECT_EQ(CToken(Record("x", "a#"), cls, 3).tokenClass, 'W');
  CToken token(Record("x", "a#"), 'H', 3);
  EXPECT_EQ(token.tokenClass, 'H');
  EXPECT_EQ(token.endPos, 3);
  EXPECT_EQ(token.startPos, -1);
}

// The first variant's raw text, followed by the short code, note, remaining text and part of
// speech expected from the reading built on it.
struct PrefixCase {
  const char* first;
  const char* shortCode;
  const char* note;
  const char* text;
  char partOfSpeech;
};

// A short code ends at byte 3 and a note at byte 2; both are taken off the first variant, and the
// text left is the translation proper. The code "a_b" gains a closing parenthesis, while "a_b)" is
// not given a second one. A part of speech other than '0' appears here only for the two codes made
// of special bytes.
TEST(ReadingTest, ShortCodeAndNotePrefixes) {
  const PrefixCase kCases[] = {
      {"xy\x03note\x02word", "xy", "note", "word", '0'},
      {"xy\x03word", "xy", "", "word", '0'},
      {"note\x02word", "", "note", "word", '0'},
      {"a_b\x03word", "a_b)", "", "word", '0'},
      {"a_b)\x03word", "a_b)", "", "word", '0'},
      {"\xB2\x18\x03to", "\xB2\x18", "", "to", 'd'},  // 0x18 is tested before 0xB2
      {"\x1A\xCB\x03que", "\x1A\xCB", "", "que", 'j'},
      {"plain", "", "", "plain", '0'},
  };
  for (const PrefixCase& c : kCases) {
    CTranslationList dict(1, 1);
    dict.tag = 2;
    dict.Append(NewTranslationVariant(c.first, 500, 1));
    dict.Append(NewTranslationVariant("second", 501, 1));
    // Building the reading from a moved list hands the variants over instead of copying them, so
    // the source list must be empty afterwards or both would hold the same variants.
    CHomonym h(std::move(dict));
    EXPECT_EQ(dict.Count(), 0) << c.first;  // the variants changed owner
    EXPECT_STREQ(h.shortCode, c.shortCode) << c.first;
    EXPECT_STREQ(h.note, c.note) << c.first;
    EXPECT_STREQ(h.GetAt(0)->text, c.text) << c.first;
    EXPECT_EQ(h.partOfSpeech, c.partOfSpeech) << c.first;
    EXPECT_EQ(h.tag, 2);
    EXPECT_EQ(h.firstIndex, 0);
    // The index range covers the whole list: with two variants it runs from 0 to 1, both ends
    // included.
    EXPECT_EQ(h.lastIndex, 1);
  }
}

TEST(ReadingTest, EmptyReadingIsZeroButItsClassBytesAndNumbers) {
  CHomonym h;
  EXPECT_EQ(h.partOfSpeech, '0');
  EXPECT_EQ(h.secondClass, '0');
  EXPECT_EQ(h.firstIndex, 0);
  // First 0 and last -1 describe an empty range, so a loop from first to last does nothing.
  EXPECT_EQ(h.lastIndex, -1);
  EXPECT_EQ(h.dictNumber, -1);
  EXPECT_EQ(h.valencyFrame, nullptr);
  EXPECT_EQ(h.verbFrames, nullptr);
  // Both compares below read as many bytes as the member has, so this array must be at least as
  // long as the longer of the two. Comparing whole arrays also catches leftovers behind an empty
  // string.
  const char zero[kGrammarCodeSize + 1] = {};
  EXPECT_EQ(std::memcmp(h.grammarCode, zero, sizeof h.grammarCode), 0);
  EXPECT_EQ(std::memcmp(h.lemma, zero, sizeof h.lemma), 0);
  EXPECT_EQ(h.governments[9].govCode, 0);
  EXPECT_EQ(h.features[kFeatureRows - 1][kFeatureVerbForm], 0);
}

// Values are set in separately allocated frames, in arrays inside the object and behind the end of
// a string, because each could be missed by a copy in its own way. A frame pointer that was null
// must stay null in the copy.
TEST(ReadingTest, CopyIsDeep) {
  CHomonym* h = Reading('v', "ab", {{"go"}, {"leave"}});
  h->nounFrames = new GovernmentFrame[kNounFrameEntries]();
  h->nounFrames[3].govCode = 'd';
  h->governments[1].govCode = 'A';
  h->features[2][kFeatureNumber] = 2;
  std::strcpy(h->lemma, "ir");
  h->lemma[100] = 'x';  // bytes after the text are copied too
  CHomonym copy(*h);
  // The original goes before the copy is looked at, so the copy cannot pass by still pointing into
  // it.
  delete h;
  EXPECT_EQ(Texts(copy), (std::vector<std::string>{"go", "leave"}));
  ASSERT_NE(copy.nounFrames, nullptr);
  EXPECT_EQ(copy.nounFrames[3].govCode, 'd');
  EXPECT_EQ(copy.valencyFrame, nullptr);
  EXPECT_EQ(copy.governments[1].govCode, 'A');
  EXPECT_EQ(copy.features[2][kFeatureNumber], 2);
  EXPECT_STREQ(copy.lemma, "ir");
  EXPECT_EQ(copy.lemma[100], 'x');
  EXPECT_STREQ(copy.shortCode, "ab");
}

// The exact copy keeps the bytes behind a translation's text; the ordinary
// one clears them.
TEST(ReadingTest, ExactCopyKeepsTheBytesAfterEachText) {
  CHomonym* h = Reading('v', "ab", {{"go"}, {"leave"}});
  // Index 50 lies far behind the end of "leave", so string compares cannot see this byte; only a
  // look at the array itself tells the two kinds of copy apart.
  h->GetAt(1)->text[50] = 'x';
  const CHomonym plain(*h);
  const CHomonym exact(*h, CHomonym::ExactTexts{});
  delete h;
  EXPECT_EQ(Texts(exact), (std::vector<std::string>{"go", "leave"}));
  EXPECT_EQ(exact.GetAt(1)->text[50], 'x');
  EXPECT_EQ(plain.GetAt(1)->text[50], '\0');
  EXPECT_STREQ(exact.shortCode, "ab");
}

TEST(ReadingTest, InsertAndRemoveKeepTheIndexesOnTheirEntries) {
  CHomonym* h = Reading('n', "", {{"a"}, {"b"}, {"c"}});
  h->firstIndex = 1;  // b
  h->lastIndex = 2;   // c
  // Inserting in front moves b from 1 to 2 and c from 2 to 3, and both indexes have to move along.
  // Removing entry 0 afterwards brings them back to 1 and 2.
  h->InsertTranslation(0, NewTranslationVariant("x", 1, 1));
  EXPECT_STREQ(h->GetAt(h->firstIndex)->text, "b");
  EXPECT_STREQ(h->GetAt(h->lastIndex)->text, "c");
  h->RemoveTranslation(0);
  EXPECT_STREQ(h->GetAt(h->firstIndex)->text, "b");
  EXPECT_STREQ(h->GetAt(h->lastIndex)->text, "c");
  // Three entries are left, so 3 is one past the end: the call answers 0 and must not touch the
  // indexes.
  EXPECT_EQ(h->RemoveTranslation(3), 0);
  EXPECT_EQ(h->lastIndex, 2);
  delete h;
}

// The word's own text is the token's "Casa" as written, while each reading's lemma is the record's
// headword "casa". The short code is cut from the first variant of the first homonym only, and the
// dictionary number reaches the second reading as well.
TEST(WordTest, BuiltFromATokenWithOneReadingPerHomonym) {
  DictEntryRecord r = Record("casa", "xy\x03house&home#case");
  r.grammarCode[39] = 'k';
  CToken token(r, 'W', 9);
  std::strcpy(token.text, "Casa");
  token.wordId = 10003;
  CWord word(std::move(token));
  ASSERT_EQ(word.homonyms.Count(), 2);
  EXPECT_STREQ(word.homonyms.GetAt(0)->shortCode, "xy");
  EXPECT_EQ(Texts(*word.homonyms.GetAt(1)), std::vector<std::string>{"case"});
  EXPECT_STREQ(word.homonyms.GetAt(1)->lemma, "casa");
  EXPECT_EQ(word.homonyms.GetAt(1)->dictNumber, 4);
  EXPECT_STREQ(word.text, "Casa");
  EXPECT_EQ(word.wordClass, 'X');
  EXPECT_EQ(word.codeMark, 1);
  EXPECT_EQ(word.wordId, 10003);
  EXPECT_EQ(word.endPos, 9);
  EXPECT_EQ(word.linkPos, -1);
  EXPECT_EQ(word.caseMark, ' ');
}

// An empty translation parses to no list, yet the word is given one reading, so code that asks for
// the first homonym still finds one.
TEST(WordTest, word_without_dictionary_homonyms_keeps_a_reading) {
  CToken token(Record("zzz", ""), 'W', 3);
  CWord word(std::move(token));
  ASSERT_EQ(word.homonyms.Count(), 1);
  EXPECT_TRUE(word.IsPlaceholderWord());
  EXPECT_EQ(word.wordClass, 'X');
}

// A leading '0' in the grammar code shows up as the word class; the words built from a leading 'n'
// above have class X instead.
TEST(WordTest, NullWordClassFromAZeroGrammarCode) {
  DictEntryRecord r = Record("x", "x#");
  r.grammarCode[0] = '0';
  EXPECT_EQ(CWord(CToken(r, 'W', 1)).wordClass, '0');
}

// Collecting is the reverse of parsing: short code and note come back with their end bytes, then
// the variants joined by & and each reading closed by #.
TEST(WordTest, CollectedTranslationText) {
  CHomonym* first = Reading('n', "xy", {{"a"}, {"b"}});
  std::strcpy(first->note, "nt");
  CWord* w = Word({first, Reading('v', "", {{"c"}})});
  char out[1024];
  // The literal is split because a hex escape takes in every hex digit after it: written in one
  // piece, the a would become part of the byte 2 escape.
  EXPECT_STREQ(w->CollectTranslationText(out), "xy\x03nt\x02" "a&b#c#");
  delete w;
  CHomonym empty;
  EXPECT_STREQ(empty.CollectText(out), "");
}

// The limit counts translations over all readings of the word: 49 and then u make 50, which still
// fits, and v would be the 51st.
TEST(WordTest, CollectedTextLeavesOutTheReadingThatPassesFiftyTranslations) {
  CHomonym* big = new CHomonym();
  for (int i = 0; i < 49; ++i) big->Append(NewTranslationVariant("t", 1, 1));
  CWord* w = Word({big, Reading('v', "", {{"u"}}), Reading('a', "", {{"v"}})});
  char out[1024];
  std::string text = w->CollectTranslationText(out);
  EXPECT_NE(text.find("u#"), std::string::npos);
  EXPECT_EQ(text.find("v#"), std::string::npos);
  delete w;
}

TEST(WordTest, collected_text_fits_a_1024_byte_buffer) {
  CHomonym* h = new CHomonym();
  std::string t(86, 'q');
  // Thirty texts of 86 characters are 2580 characters before any separator, well over the buffer.
  for (int i = 0; i < 30; ++i) h->Append(NewTranslationVariant(t.c_str(), 1, 1));
  CWord* w = Word({h});
  // The eight extra bytes are a guard. The collected text may fill 1023 characters and its end
  // zero, so the Z at index 1024 must survive.
  char out[1024 + 8];
  std::memset(out, 'Z', sizeof(out));
  w->CollectTranslationText(out);
  EXPECT_EQ(std::strlen(out), 1023u);
  EXPECT_EQ(out[1024], 'Z');
  delete w;
}

// Numbering gives each part the number of its homonym, counted from 1: a and b share 1, c has 2.
// Slots behind the last part are cleared, so an old number cannot be taken for a further part.
TEST(RecordTest, HomonymNumbersAndTags) {
  DictEntryRecord r = Record("x", "a&b#c#", 3);
  r.homonymNumbers[3] = 9;  // stale number of an earlier look-up
  NumberRecordHomonyms(nullptr, &r);
  EXPECT_EQ(std::vector<int16_t>(r.homonymNumbers, r.homonymNumbers + 4),
            (std::vector<int16_t>{1, 1, 2, 0}));
  r.homonymNumbers[1] = 3;  // the record gives the homonyms their own numbers
  r.homonymNumbers[2] = 7;
  CToken token(r, 'W', 1);
  // The tags expected are the numbers in slots 1 and 2. Slot 0 still holds 1 from the numbering,
  // and that is not the one the first homonym takes.
  SetHomonymTags(nullptr, r, &token);
  EXPECT_EQ(token.GetAt(0)->tag, 3);
  EXPECT_EQ(token.GetAt(1)->tag, 7);

  LookupRecord l = {};
  std::strcpy(l.translation, "a#b&c");
  l.codes[0] = l.codes[1] = l.codes[2] = 1;
  NumberLookupHomonyms(nullptr, &l);
  EXPECT_EQ(std::vector<int16_t>(l.homonymNumbers, l.homonymNumbers + 3),
            (std::vector<int16_t>{1, 2, 2}));
}

TEST(RecordTest, EntryIntoTheLookupLayout) {
  DictEntryRecord r = Record("casa", "house#");
  r.homonymNumbers[0] = 1;
  LookupRecord l = {};
  // A value the entry record does not supply: it has to come through the copy unchanged, which
  // shows that the target is not cleared first.
  l.headwordLength = 77;
  CopyEntryToLookup(nullptr, r, &l);
  EXPECT_EQ(std::strlen(l.headword), 127u);  // the blank filling travels along
  EXPECT_EQ(std::strncmp(l.headword, "casa ", 5), 0);
  EXPECT_STREQ(l.translation, "house#");
  EXPECT_EQ(l.codes[1], 11);
  EXPECT_EQ(l.homonymNumbers[0], 1);
  EXPECT_EQ(l.dictNumber, 4);
  EXPECT_EQ(l.headwordLength, 77);
  LookupRecord copy;
  CopyLookupRecord(&copy, l);
  // The target starts uninitialised and the whole struct is compared, so the copy must cover every
  // byte, padding included.
  EXPECT_EQ(std::memcmp(&copy, &l, sizeof(l)), 0);
}

// Trimming works in place and returns the new length. IsBetween leaves out both limits, so only 5
// lies between 4 and 6.
TEST(UtilityTest, TrimRightLenAndIsBetween) {
  char text[] = "ab  ";
  EXPECT_EQ(TrimRightLen(text), 2);
  EXPECT_STREQ(text, "ab");
  EXPECT_EQ(IsBetween(5, 4, 6), 1);
  EXPECT_EQ(IsBetween(4, 4, 6), 0);
  EXPECT_EQ(IsBetween(6, 4, 6), 0);
}

// --- Words entering the window's lists ------------------------------------------

class WordEntryTest : public ::testing::Test {
 protected:
  // State of the token being entered. A placed word should show "casa" as text, 12 as end position
  // and L as case mark.
  void SetUp() override {
    engine_.currentTokenClass = 'W';
    engine_.scanPos = 12;
    engine_.tokenCaseMark = 'L';
    std::strcpy(engine_.tokenText, "casa");
  }
  // The lists are allocated by the helpers below and released here. The pointers are cleared as
  // well, so that nothing running later on the engine meets a freed list.
  void TearDown() override {
    delete engine_.wordList;
    delete engine_.sentence;
    engine_.wordList = nullptr;
    engine_.sentence = nullptr;
  }
  void UseWordList(int words) {
    engine_.wordList = new CWordList(nullptr, nullptr);
    for (int i = 0; i < words; ++i) engine_.wordList->Append(Word({Reading('n', "", {{"w"}})}, "old"));
  }
  // The slots are used after w is deleted, so each of them has to hold its own copy of the word.
  void UseSentence(int slots) {
    engine_.sentence = new CSentence(nullptr);
    CWord* w = Word({Reading('n', "", {{"w"}})}, "old");
    for (int i = 0; i < slots; ++i) engine_.sentence->Append(new CWordSlot(*w, 0));
    delete w;
  }
  CEngine engine_;
};

// The two containers count differently: word list positions run from 1 to the count, sentence
// positions from 0 to the count less one. With three entries, 3 is valid in the list and refused
// in the sentence.
TEST_F(WordEntryTest, PositionRule) {
  struct Case {
    int16_t position;
    int16_t valid;
  };
  EXPECT_EQ(IsValidPosition(&engine_, 0), 0);  // neither list
  UseWordList(3);
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{3, 1}, Case{4, 0}})
    EXPECT_EQ(IsValidPosition(&engine_, c.position), c.valid) << "list " << c.position;
  // The list is removed before the sentence is set up, so that only one of the two is present when
  // the rule is checked.
  delete engine_.wordList;
  engine_.wordList = nullptr;
  UseSentence(3);
  for (Case c : {Case{-1, 0}, Case{0, 1}, Case{2, 1}, Case{3, 0}})
    EXPECT_EQ(IsValidPosition(&engine_, c.position), c.valid) << "sentence " << c.position;
}

// A position one past the last word appends, an existing one replaces and anything further is
// refused with null. With two words, 3 appends; with three, 1 replaces and 7 is refused. The
// pointer returned is the case mark inside the stored word, so it is good only as long as that
// word is.
TEST_F(WordEntryTest, WordListAppendsOrReplaces) {
  UseWordList(2);
  char* mark = AddWordFromLookup(&engine_, Record("casa", "house#"), 3);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(*mark, 'L');
  CWord* added = engine_.wordList->Get(3);
  EXPECT_EQ(mark, &added->caseMark);
  EXPECT_STREQ(added->text, "casa");
  EXPECT_EQ(added->endPos, 12);
  EXPECT_NE(AddWordFromLookup(&engine_, Record("mesa", "table#"), 1), nullptr);
  EXPECT_EQ(engine_.wordList->Count(), 3);
  EXPECT_STREQ(engine_.wordList->Get(1)->homonyms.GetAt(0)->lemma, "mesa");
  EXPECT_EQ(AddWordFromLookup(&engine_, Record("x", "x#"), 7), nullptr);  // refused, not leaked
  EXPECT_EQ(engine_.wordList->Count(), 3);
}

TEST_F(WordEntryTest, SentenceAppendsASlotAndAnswersNull) {
  UseSentence(1);
  // With one slot, position 1 is one past the end and appends. The answer is null although the
  // word was placed, so in a sentence null does not mean refusal.
  EXPECT_EQ(AddWordFromLookup(&engine_, Record("casa", "house#"), 1), nullptr);
  ASSERT_EQ(engine_.sentence->Count(), 2);
  const CWordSlot* slot = engine_.sentence->GetAt(1);
  EXPECT_EQ(slot->current, 0);
  EXPECT_STREQ(slot->GetAt(0)->homonyms.GetAt(0)->GetAt(0)->text, "house");
  // Position 0 exists already, so the word in that slot is replaced.
  AddWordFromLookup(&engine_, Record("mesa", "table#"), 0);
  EXPECT_STREQ(engine_.sentence->GetAt(0)->GetAt(0)->homonyms.GetAt(0)->lemma, "mesa");
}

// A homonym whose text carries byte 0xFD is left out in normal mode and kept in single word mode.
// The same record is added twice with the mode switched in between, so a word kept from the first
// call must not be handed out for the second.
TEST_F(WordEntryTest, MarkedDictionaryHomonymsAreDroppedOutsideSingleWordMode) {
  UseWordList(0);
  AddWordFromLookup(&engine_, Record("x", "a#b\xFD#"), 1);
  EXPECT_EQ(engine_.wordList->Get(1)->homonyms.Count(), 1);
  engine_.singleWordMode = 1;
  AddWordFromLookup(&engine_, Record("x", "a#b\xFD#"), 2);
  EXPECT_EQ(engine_.wordList->Get(2)->homonyms.Count(), 2);
}

// Every byte the two words hold, readings and translations included.
void ExpectSameWord(const CWord& a, const CWord& b, const std::string& label) {
  // Whole arrays are compared, not strings, so bytes left behind a shorter text count as a
  // difference.
  EXPECT_EQ(std::memcmp(a.text, b.text, sizeof a.text), 0) << label;
  EXPECT_EQ(a.wordClass, b.wordClass) << label;
  EXPECT_EQ(a.tokenClass, b.tokenClass) << label;
  EXPECT_EQ(a.caseMark, b.caseMark) << label;
  EXPECT_EQ(a.endPos, b.endPos) << label;
  EXPECT_EQ(a.startPos, b.startPos) << label;
  EXPECT_EQ(a.recordWord, b.recordWord) << label;
  EXPECT_EQ(a.codeMark, b.codeMark) << label;
  EXPECT_EQ(a.wordId, b.wordId) << label;
  EXPECT_EQ(std::memcmp(a.values, b.values, sizeof a.values), 0) << label;
  // The counts are asserted because the loops index both sides with one counter. A failed
  // assertion leaves only this helper; the calling test goes on with its next case.
  ASSERT_EQ(a.homonyms.Count(), b.homonyms.Count()) << label;
  for (int i = 0; i < a.homonyms.Count(); ++i) {
    const CHomonym& x = *a.homonyms.GetAt(i);
    const CHomonym& y = *b.homonyms.GetAt(i);
    EXPECT_EQ(x.tag, y.tag) << label;
    EXPECT_EQ(std::memcmp(x.shortCode, y.shortCode, sizeof x.shortCode), 0) << label;
    EXPECT_EQ(std::memcmp(x.note, y.note, sizeof x.note), 0) << label;
    EXPECT_EQ(x.partOfSpeech, y.partOfSpeech) << label;
    EXPECT_EQ(x.firstIndex, y.firstIndex) << label;
    EXPECT_EQ(x.lastIndex, y.lastIndex) << label;
    EXPECT_EQ(std::memcmp(x.grammarCode, y.grammarCode, sizeof x.grammarCode), 0) << label;
    EXPECT_EQ(std::memcmp(&x.features, &y.features, sizeof x.features), 0) << label;
    EXPECT_EQ(x.dictNumber, y.dictNumber) << label;
    EXPECT_EQ(std::memcmp(x.lemma, y.lemma, sizeof x.lemma), 0) << label;
    ASSERT_EQ(x.Count(), y.Count()) << label;
    for (int j = 0; j < x.Count(); ++j) {
      EXPECT_EQ(x.GetAt(j)->code, y.GetAt(j)->code) << label;
      EXPECT_EQ(x.GetAt(j)->form, y.GetAt(j)->form) << label;
      EXPECT_EQ(std::memcmp(x.GetAt(j)->text, y.GetAt(j)->text, sizeof x.GetAt(j)->text), 0) << label;
    }
  }
}

// A token's record gives the word the look-up road builds, whatever record,
// text and class came before it.
TEST_F(WordEntryTest, TokenRecordWordIsTheLookedUpWord) {
  const std::string longText(90, 'x');
  struct Case {
    const char* headword;
    std::string translation;
    char tokenClass;
    char classByte;
  } cases[] = {
      {"casa", "casa#", 'W', '0'},
      {"perro", "perro#", 'W', '0'},                // the same codes again
      {",", ",#", 'Z', '0'},                       // another class
      {"mesa", "mesa#", 'P', 'n'},                 // other codes
      {"Casas", "Casas#", 'W', '0'},
      {"silla", "silla#", 'W', 'n'},               // other codes in a class already met
      {"casa", "casa#", 'W', '0'},
      {"AT&T", "AT&T#", 'N', '0'},                 // two parts
      {"x", "pre\x03x#", 'W', '0'},                // a short-code prefix
      {"y", "note\x02y#", 'W', '0'},               // a note prefix
      {"z", "z #", 'W', '0'},                      // a blank before the end
      {"w", "w", 'W', '0'},                        // no end mark
      {"long", longText + "#", 'W', '0'},          // cut to 86 characters
      {"", "#", 'W', '0'},
  };
  UseWordList(0);
  // Each case fills two neighbouring places, the first by the token road and the second by the
  // look-up road: 1 and 2, then 3 and 4. The cases share one engine, so their order is part of the
  // test.
  int16_t position = 0;
  for (const Case& c : cases) {
    DictEntryRecord record = Record(c.headword, c.translation.c_str(), 1);
    record.grammarCode[0] = c.classByte;
    engine_.currentTokenClass = c.tokenClass;
    std::strcpy(engine_.tokenText, c.headword);
    // The end position differs from case to case, so a word reused from an earlier one is noticed
    // if its old end was not replaced.
    engine_.scanPos = static_cast<int16_t>(position + 5);
    AddTokenRecordWord(&engine_, record, ++position);
    AddWordFromLookup(&engine_, record, ++position);
    ExpectSameWord(*engine_.wordList->Get(position - 1), *engine_.wordList->Get(position), c.headword);
  }
}

// The text-only road gives the looked-up word too, also after the other road
// kept a word of other codes for the same class.
TEST_F(WordEntryTest, TextOnlyRecordWordIsTheLookedUpWord) {
  struct Case {
    const char* headword;
    char tokenClass;
    bool textOnly;
  } cases[] = {
      {"casa", 'W', true}, {"perro", 'W', true}, {"mesa", 'W', false}, {"silla", 'W', true}, {",", 'Z', true},
  };
  UseWordList(0);
  int16_t position = 0;
  for (const Case& c : cases) {
    const std::string translation = std::string(c.headword) + "#";
    DictEntryRecord record = Record(c.headword, translation.c_str(), 1);
    // The text-only road is given records with '0' as first code byte, the other road 'n'. "mesa"
    // thus leaves a word with other codes for class W just before "silla" comes back to the
    // text-only road.
    record.grammarCode[0] = c.textOnly ? '0' : 'n';
    engine_.currentTokenClass = c.tokenClass;
    std::strcpy(engine_.tokenText, c.headword);
    engine_.scanPos = static_cast<int16_t>(position + 3);
    if (c.textOnly)
      AddTextOnlyRecordWord(&engine_, record, ++position);
    else
      AddTokenRecordWord(&engine_, record, ++position);
    AddWordFromLookup(&engine_, record, ++position);
    ExpectSameWord(*engine_.wordList->Get(position - 1), *engine_.wordList->Get(position), c.headword);
  }
}

// A word wanted with a reading of some classes: a kept word without one is
// refused with its id; one not kept yet, or with such a reading, is placed as
// AddWordFromLookup places it.
TEST_F(WordEntryTest, ClassWordIsRefusedOnlyWhenKeptWithoutTheClasses) {
  UseWordList(0);
  engine_.currentTokenClass = 'W';
  std::strcpy(engine_.tokenText, "casa");
  const DictEntryRecord record = Record("casa", "house#", 1);
  // A start value that is still there after the refusal would show that no id was written.
  int32_t refusedId = -7;
  // No reading has class "#", yet the first call succeeds because no word is kept for the record
  // yet. A true answer therefore does not prove that the word has one of the wanted classes.
  EXPECT_TRUE(AddClassWordFromLookup(&engine_, record, 1, "#", &refusedId));  // built, not kept before
  ASSERT_EQ(engine_.wordList->Count(), 1);
  const char cls = engine_.wordList->Get(1)->homonyms.GetAt(0)->partOfSpeech;
  const char withClass[] = {cls, '\0'};
  // Now the word is kept, so it can be refused before anything is placed: the list stays at one
  // word and position 2 is still free for the next call.
  EXPECT_FALSE(AddClassWordFromLookup(&engine_, record, 2, "#", &refusedId));
  EXPECT_EQ(refusedId, engine_.wordList->Get(1)->wordId);
  EXPECT_EQ(engine_.wordList->Count(), 1);
  EXPECT_TRUE(AddClassWordFromLookup(&engine_, record, 2, withClass, &refusedId));
  AddWordFromLookup(&engine_, record, 3);
  ASSERT_EQ(engine_.wordList->Count(), 3);
  ExpectSameWord(*engine_.wordList->Get(2), *engine_.wordList->Get(3), "casa");
}

// A record met again gives the word a first build of it gives, with the text
// and end of the token at hand; a change of class, code or translation is
// another record.
TEST_F(WordEntryTest, RecordMetAgainGivesTheWordOfAFirstBuild) {
  struct Case {
    const char* headword;
    const char* translation;
    const char* tokenText;
    char tokenClass;
    char classByte;
    int markAt = 0;  // a further code letter there
  } cases[] = {
      {"casa", "house#home#", "casa", 'W', 'n'},
      {"casa", "house#home#", "Casas", 'W', 'n'},  // same record, other token
      {"casa", "house#home#", "casa", 'Z', 'n'},   // other class
      {"casa", "house#home#", "casa", 'W', 'v'},   // other codes
      {"casa", "house#", "casa", 'W', 'n'},        // other translation
      {"casa", "house#home#", "CASA", 'W', 'n'},
      // codes that differ only late in a reading's code, where the blank
      // run of the record's area starts
      {"casa", "house#home#", "casa", 'W', 'n', 499},
      {"casa", "house#home#", "casa", 'W', 'n', 494},
      {"casa", "house#home#", "casa", 'W', 'n', 493},
      {"casa", "house#home#", "casa", 'W', 'n', 1},
  };
  UseWordList(0);
  int16_t position = 0;
  for (const Case& c : cases) {
    DictEntryRecord record = Record(c.headword, c.translation, 2);
    record.grammarCode[0] = c.classByte;
    // Index 0 holds the class byte, so a markAt of 0 can stand for no further letter.
    if (c.markAt > 0) record.grammarCode[c.markAt] = 'x';
    engine_.currentTokenClass = c.tokenClass;
    std::strcpy(engine_.tokenText, c.tokenText);
    engine_.scanPos = static_cast<int16_t>(position + 7);
    // Built while the previous case's word is still kept. If the two records were wrongly taken
    // for the same, this word would carry the earlier codes or translation and differ from the
    // fresh one below.
    AddWordFromLookup(&engine_, record, ++position);
    delete engine_.tokenRecordWords;  // no word built before
    // The pointer must be cleared after the delete; the next call then has to manage without any
    // kept words.
    engine_.tokenRecordWords = nullptr;
    AddWordFromLookup(&engine_, record, ++position);
    ExpectSameWord(*engine_.wordList->Get(position - 1), *engine_.wordList->Get(position), c.tokenText);
    AddWordFromLookup(&engine_, record, ++position);  // kept for the next case
  }
}

// Records met in turns, more of them than words are kept, each give their own
// word: kept ones in whichever order they come back, the others built again.
TEST_F(WordEntryTest, ManyRecordsMetInTurnsGiveTheirOwnWords) {
  UseWordList(0);
  engine_.currentTokenClass = 'W';
  std::strcpy(engine_.tokenText, "w");
  // The second turn of 200 meets the records of the first again, 700 brings in more than are kept,
  // and the two short turns come back to the earliest ones.
  const int kinds[] = {200, 200, 700, 40, 40};  // records of a turn
  int16_t position = 0;
  for (int n : kinds) {
    for (int i = 0; i < n; ++i) {
      // Headwords repeat after 500 while translations do not: records 0 and 500 are both "w0" but
      // with "t0" and "t500", so a headword alone must not decide which kept word is used.
      const std::string headword = "w" + std::to_string(i % 500);
      const std::string translation = "t" + std::to_string(i) + "#";
      AddWordFromLookup(&engine_, Record(headword.c_str(), translation.c_str(), 1), ++position);
      const CHomonym* h = engine_.wordList->Get(position)->homonyms.GetAt(0);
      ASSERT_STREQ(h->lemma, headword.c_str());
      // The closing # belongs to the record's text and not to the translation, so it is taken off
      // before comparing.
      ASSERT_STREQ(h->GetAt(0)->text, translation.substr(0, translation.size() - 1).c_str());
    }
    while (engine_.wordList->Count() > 0) engine_.wordList->RemoveWord(engine_.wordList->Count());
    // The list was emptied from its end, so counting restarts and the next word goes to position 1
    // again.
    position = 0;
  }
}

TEST_F(WordEntryTest, PhraseJoinsTheHeadwords) {
  UseWordList(0);
  LookupRecord phrase = {};
  std::strcpy(phrase.headword, "york  ");
  std::memset(phrase.grammarCode, ' ', kRecordCodeSize - 1);
  phrase.grammarCode[0] = 'n';
  std::strcpy(phrase.translation, "New York#");
  phrase.codes[0] = kFixedTextCode;
  phrase.dictNumber = 6;
  // The word's text starts with the token text "casa" and its lemma with the record's headword
  // "nueva-x"; both get a blank and "york" without its trailing blanks. Translation and dictionary
  // number come from the phrase, so "new" and 4 from the record do not appear.
  EXPECT_EQ(AddPhraseFromLookup(&engine_, Record("nueva-x", "new#"), phrase, 1), 1);
  const CWord* w = engine_.wordList->Get(1);
  EXPECT_STREQ(w->text, "casa york");  // token text, a blank and the phrase headword
  const CHomonym* h = w->homonyms.GetAt(0);
  EXPECT_STREQ(h->lemma, "nueva-x york");
  EXPECT_STREQ(h->GetAt(0)->text, "New York");
  EXPECT_EQ(h->dictNumber, 6);
}

// The case mark goes to index 29 of the grammar code. Index 27 receives the - or / found in the
// headword, but only while it is blank; "a-b/c" has both and gives -, and a headword with neither
// leaves the blank.
TEST_F(WordEntryTest, JoinedPhraseTakesTheCaseMarkAndTheJoinMark) {
  struct Case {
    const char* headword;
    char caseMark;
    char join;
    char expectedCase;
    char expectedJoin;
  };
  const Case cases[] = {
      {"nueva-x york", 'L', ' ', 'L', '-'},
      {"a/b c", ' ', ' ', ' ', '/'},
      {"a-b/c", 'C', ' ', 'C', '-'},
      {"a-b", 'L', 'x', 'L', 'x'},  // a join mark already set stays
      {"nueva york", 'L', ' ', 'L', ' '},
  };
  for (const Case& c : cases) {
    DictEntryRecord record = {};
    std::memset(record.grammarCode, ' ', kRecordCodeSize - 1);
    std::strcpy(record.headword, c.headword);
    record.grammarCode[27] = c.join;
    engine_.tokenCaseMark = c.caseMark;
    MarkJoinedPhrase(&engine_, &record);
    EXPECT_EQ(record.grammarCode[29], c.expectedCase) << c.headword;
    EXPECT_EQ(record.grammarCode[27], c.expectedJoin) << c.headword;
  }
}

TEST_F(WordEntryTest, KeepFirstHomonymOnTheCurrentAlternative) {
  UseWordList(1);
  CWord* w = engine_.wordList->Get(1);
  w->homonyms.GetAt(0)->Append(NewTranslationVariant("second", 1, 1));
  w->homonyms.Append(Reading('v', "", {{"x"}}));
  // Starts at -1 so that a call which fails to set the count is noticed.
  int16_t count = -1;
  KeepFirstHomonym(&engine_, 1, &count);
  EXPECT_EQ(w->homonyms.Count(), 1);
  EXPECT_EQ(count, 2);
  // Position 5 does not exist in a list of one word. The count is set to 0 there and does not keep
  // the 2 of the previous call.
  KeepFirstHomonym(&engine_, 5, &count);
  EXPECT_EQ(count, 0);
}

}  // namespace

}  // namespace es_en
