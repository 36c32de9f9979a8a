// The dictionary records: decoding short entries and entry blocks, clearing on
// entries that cannot be unpacked, copies and part texts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/english_spanish/core/dict_records.h"

namespace en_es {
namespace {

// Builds short entries and entry blocks by hand, decodes them into records, and checks the records
// field by field. The decoding tests mostly start from records filled with junk, so a field the
// decoder skips is noticed. The later tests put part texts into records through the setters, then
// copy, clear and free those records to check that every record owns its own buffers. Inputs are
// zeroed first and then filled, so a test has to set only the fields it is about.
ShortEntry MakeShortEntry(const char* headword, const char* translation) {
  ShortEntry entry;
  std::memset(&entry, 0, sizeof entry);
  std::strcpy(entry.headword, headword);
  std::memset(entry.codeHead, ' ', sizeof entry.codeHead);
  entry.codeHead[0] = 'n';
  entry.codeHead[2] = '*';
  entry.pairs[0][0] = 5;
  entry.pairs[0][1] = 2;
  std::memcpy(entry.translation, translation, std::strlen(translation) + 1);
  return entry;
}

// Builds a block on the heap with a blank code and one pair, paradigm 5 with form 1. The code is
// blank over its full size, without a terminating NUL, and the other pairs stay zero. The
// translation is taken as given: the caller supplies the final '#', or omits it to make the block
// undecodable.
std::unique_ptr<EntryBlock> MakeBlock(const char* headword, const char* translation) {
  auto block = std::make_unique<EntryBlock>();
  std::memset(block.get(), 0, sizeof *block);
  std::strcpy(block->headword, headword);
  std::memset(block->code, ' ', sizeof block->code);
  block->code[0] = 'v';
  block->code[109] = 'X';  // position 110
  block->pairs[0] = {5, 1};
  std::strcpy(block->translation, translation);
  return block;
}

// A record full of leftovers, so that a decoder that leaves a field shows.
template <class Record>
std::unique_ptr<Record> DirtyRecord() {
  auto record = std::make_unique<Record>();
  std::memset(record->headword, 'q', sizeof record->headword - 1);
  std::memset(record->code, 'q', sizeof record->code - 1);
  std::memset(record->translation, 'q', sizeof record->translation - 1);
  // Any nonzero value serves here, because the checks expect unused elements to come back as 0.
  for (int i = 0; i < kVariants; ++i) record->paradigms[i] = record->forms[i] = record->groupNumbers[i] = 7;
  return record;
}

// Two inputs fail for different reasons: the short entry has no translation at all, and the
// block's text lacks its closing '#'. In both cases the decoder must return nonzero and still
// overwrite the old contents, so that a caller who ignores the result does not read the previous
// word.
TEST(DictRecords, entry_that_cannot_be_unpacked_leaves_a_cleared_record) {
  const ShortEntry empty = MakeShortEntry("casa", "");
  auto record = DirtyRecord<DictEntryRecord>();
  EXPECT_NE(DecodeShortEntry(&empty, record.get()), 0);
  EXPECT_STREQ(record->headword, "");
  // A cleared code is a full run of blanks, not an empty string, so code positions can still be
  // indexed after a failure.
  EXPECT_EQ(std::string(record->code), std::string(kCodeSize - 1, ' '));
  EXPECT_STREQ(record->translation, "");
  for (int i = 0; i < kVariants; ++i) {
    EXPECT_EQ(record->paradigms[i], 0);
    EXPECT_EQ(record->forms[i], 0);
    EXPECT_EQ(record->groupNumbers[i], 0);
  }

  auto block = MakeBlock("casa", "house");  // no final '#'
  auto phrase = DirtyRecord<LookupRecord>();
  EXPECT_NE(BlockToLookupRecord(block.get(), phrase.get()), 0);
  EXPECT_STREQ(phrase->headword, "");
  EXPECT_EQ(phrase->headwordLength, 0);
  EXPECT_STREQ(phrase->translation, "");
}

// The same block is decoded into both record types, which treat the headword differently.
// DictEntryRecord pads it with blanks to 127 characters and leaves headwordLength 0; LookupRecord
// keeps it unpadded and stores its length.
TEST(DictRecords, decoded_records_hold_headword_code_and_text) {
  auto block = MakeBlock("book", "libro&tomo#");
  auto entry = DirtyRecord<DictEntryRecord>();
  ASSERT_EQ(BlockToDictEntryRecord(block.get(), entry.get()), 0);
  // "book" has 4 characters, so 123 blanks bring it to 127, and the NUL sits at index 127.
  EXPECT_EQ(std::string(entry->headword), "book" + std::string(123, ' '));
  EXPECT_EQ(entry->headword[127], 0);
  EXPECT_EQ(entry->headwordLength, 0);
  EXPECT_EQ(entry->code[0], 'v');
  EXPECT_EQ(entry->code[109], 'X');
  EXPECT_EQ(std::string(entry->code + 1024), std::string(511, ' '));  // positions 1025..1535
  EXPECT_EQ(entry->code[1535], 0);
  EXPECT_EQ(entry->paradigms[0], 5);
  EXPECT_EQ(entry->forms[0], 1);
  EXPECT_EQ(entry->paradigms[1], 0);
  EXPECT_STREQ(entry->translation, "libro&tomo#");

  auto phrase = DirtyRecord<LookupRecord>();
  // DirtyRecord does not touch the two flags, so they are dirtied here; otherwise the zero checks
  // below would prove little.
  phrase->flag1 = phrase->flag2 = 'f';
  ASSERT_EQ(BlockToLookupRecord(block.get(), phrase.get()), 0);
  EXPECT_STREQ(phrase->headword, "book");
  EXPECT_EQ(phrase->headwordLength, 4);
  EXPECT_EQ(phrase->flag1, 0);
  EXPECT_EQ(phrase->flag2, 0);
  EXPECT_EQ(phrase->code[1535], 0);
}

TEST(DictRecords, only_32_pairs_reach_a_record) {
  auto block = MakeBlock("go", "ir#");
  // Pair i is {100 + i, i + 1}, and 40 are written. The last one kept is i = 31, which gives
  // paradigm 131 and form 32.
  for (int i = 0; i < 40; ++i) block->pairs[i] = {int16_t(100 + i), int16_t(i + 1)};
  DictEntryRecord entry;
  ASSERT_EQ(BlockToDictEntryRecord(block.get(), &entry), 0);
  EXPECT_EQ(entry.paradigms[31], 131);
  EXPECT_EQ(entry.forms[31], 32);
}

TEST(DictRecords, short_entry_extension_carries_the_long_code) {
  // Code positions 31..47 blank, 48 'N', 49..109 blank, 110 'X': blank runs
  // are 255 and a count; no extra parts (252), the extension's length 8.
  ShortEntry entry = MakeShortEntry("book", "");
  // The stored 15002 decodes to form 2: the 15000 that goes with the extension is taken off again.
  entry.pairs[0][1] = 15002;
  // The extension runs from the first 255 through the 8: 255, 17, 'N', 255, 61, 'X', 252, 8. That
  // is 8 bytes, so the length counts itself. The runs add up as 30 + 17 = 47 blanks up to 'N' at
  // position 48, then 48 + 61 = 109 up to 'X' at 110. The extension is removed from the text,
  // leaving "libro#".
  const unsigned char text[] = {'l', 'i', 'b', 'r', 'o', 255, 17, 'N', 255, 61, 'X', 252, 8, '#', 0};
  std::memcpy(entry.translation, text, sizeof text);
  DictEntryRecord record;
  ASSERT_EQ(DecodeShortEntry(&entry, &record), 0);
  EXPECT_EQ(record.code[2], '*');
  // Positions count from 1 and indexes from 0, so position 48 is index 47. Index 46 is the last
  // blank of the first run, which catches a run that is one too short or too long.
  EXPECT_EQ(record.code[47], 'N');
  EXPECT_EQ(record.code[109], 'X');
  EXPECT_EQ(record.code[46], ' ');
  EXPECT_EQ(record.forms[0], 2);
  EXPECT_STREQ(record.translation, "libro#");
}

// Neither text has a terminator, so the conversion must stop at the field sizes. The headword
// comes out cut to 127 characters, while the translation keeps 128, both terminated in the block.
TEST(DictRecords, short_entry_fields_are_read_within_their_sizes) {
  ShortEntry entry = MakeShortEntry("x", "y#");
  std::memset(entry.headword, 'h', sizeof entry.headword);        // no NUL
  std::memset(entry.translation, 't', sizeof entry.translation);  // no NUL
  auto block = std::make_unique<EntryBlock>();
  ShortEntryToBlock(&entry, block.get());
  EXPECT_EQ(std::string(block->headword), std::string(127, 'h'));
  EXPECT_EQ(std::string(block->translation), std::string(128, 't'));
  EXPECT_EQ(block->code[30], ' ');
  EXPECT_EQ(block->pairs[10].paradigm, 0);
}

// A setter with number N works on index N - 1 of partText and partNumber. It copies the text, cut
// to 127 characters. A number of 0 or a null text releases the buffer and sets the number to 0, so
// text and number come and go together.
TEST(DictRecords, part_setters_copy_cut_and_release) {
  DictEntryRecord record;
  SetEntryPart2(&record, std::string(200, 'p').c_str(), 9);
  ASSERT_TRUE(record.partText[1]);
  EXPECT_EQ(std::string(record.partText[1].Get()), std::string(127, 'p'));
  EXPECT_EQ(record.partNumber[1], 9);
  SetEntryPart2(&record, "other", 0);
  EXPECT_FALSE(record.partText[1]);
  EXPECT_EQ(record.partNumber[1], 0);
  SetEntryPart2(&record, "again", 3);
  SetEntryPart2(&record, nullptr, 3);
  EXPECT_FALSE(record.partText[1]);
  EXPECT_EQ(record.partNumber[1], 0);

  LookupRecord phrase;
  SetLookupPart4(&phrase, "end", 4);
  EXPECT_STREQ(phrase.partText[3].Get(), "end");
}

TEST(DictRecords, copies_own_their_part_texts) {
  auto original = std::make_unique<DictEntryRecord>();
  SetEntryPart1(original.get(), "first", 1);
  SetEntryPart3(original.get(), "third", 3);
  // The copy constructor has already filled the copy, so the next call also tests copying over a
  // record that holds buffers.
  auto copy = std::make_unique<DictEntryRecord>(*original);
  CopyDictEntryRecord(copy.get(), original.get());
  SetEntryPart1(copy.get(), "changed", 1);
  EXPECT_STREQ(original->partText[0].Get(), "first");
  EXPECT_NE(copy->partText[2].Get(), original->partText[2].Get());
  original.reset();  // the copy's buffers outlive the original's
  EXPECT_STREQ(copy->partText[2].Get(), "third");

  LookupRecord phrase;
  phrase.headwordLength = 7;
  phrase.flag1 = 'a';
  // The conversion carries the part texts over but leaves headwordLength and flag1 of the target
  // alone, hence the values 7 and 'a' set beforehand. CopyLookupRecord, further down, does copy
  // both.
  DictEntryToLookupRecord(nullptr, copy.get(), &phrase);
  EXPECT_EQ(phrase.headwordLength, 7);
  EXPECT_EQ(phrase.flag1, 'a');
  EXPECT_STREQ(phrase.partText[0].Get(), "changed");
  DictEntryRecord back;
  LookupToDictEntryRecord(nullptr, &phrase, &back);
  EXPECT_STREQ(back.partText[2].Get(), "third");

  LookupRecord phraseCopy;
  CopyLookupRecord(&phraseCopy, &phrase);
  EXPECT_EQ(phraseCopy.flag1, 'a');
  EXPECT_EQ(phraseCopy.headwordLength, 7);
}

TEST(DictRecords, init_and_clear_reset_what_they_name) {
  DictEntryRecord entry;
  std::strcpy(entry.headword, "word");
  // This puts a NUL at index 2 of the code. The length check below passes only if the reset
  // rewrites the code and not just its first characters.
  std::strcpy(entry.code, "n0");
  std::strcpy(entry.translation, "palabra#");
  entry.paradigms[0] = 5;
  entry.groupNumbers[0] = 1;
  entry.dictNumber = 3;
  entry.headwordLength = 4;
  SetEntryPart1(&entry, "part", 1);
  EXPECT_EQ(InitDictEntryRecord(&entry), &entry);
  EXPECT_STREQ(entry.headword, "");
  EXPECT_EQ(entry.headwordLength, 0);
  EXPECT_EQ(entry.groupNumbers[0], 0);
  EXPECT_FALSE(entry.partText[0]);
  EXPECT_EQ(entry.partNumber[0], 0);
  // A reset record has dictionary number -2, not 0; 0 is a value the record can be given, as the
  // lookup record below shows.
  EXPECT_EQ(entry.dictNumber, -2);
  // A reused record reads as fresh: template code, zero arrays, no text.
  EXPECT_EQ(std::string(entry.code, 27), std::string(26, '0') + " ");
  EXPECT_EQ(std::strlen(entry.code), size_t(kCodeSize - 1));
  EXPECT_EQ(entry.paradigms[0], 0);
  EXPECT_STREQ(entry.translation, "");
  SetEntryPart4(&entry, "part", 1);
  FreeDictEntryRecord(&entry);
  EXPECT_FALSE(entry.partText[3]);
  EXPECT_EQ(entry.partNumber[3], 0);

  LookupRecord phrase;
  // Index 31 is the last of the 32 variants, so a loop that stops one early fails here.
  phrase.paradigms[31] = phrase.forms[31] = phrase.groupNumbers[31] = 9;
  SetLookupPart1(&phrase, "part", 1);
  phrase.dictNumber = 0;
  ClearLookupRecord(&phrase);
  EXPECT_EQ(phrase.paradigms[31], 0);
  EXPECT_EQ(phrase.forms[31], 0);
  EXPECT_EQ(phrase.groupNumbers[31], 0);
  EXPECT_FALSE(phrase.partText[0]);
  EXPECT_EQ(phrase.dictNumber, -2);
}

}  // namespace
}  // namespace en_es

namespace en_es {

// A copy shares no buffer with its source: freeing both, twice over, and
// copying over a freed record are all harmless (the sanitizer build checks).
TEST(DictRecords, copy_from_and_free_share_nothing) {
  DictEntryRecord source;
  InitDictEntryRecord(&source);
  SetEntryPart1(&source, "first", 1);
  SetEntryPart3(&source, "third", 3);
  std::strcpy(source.translation, "perro#");
  source.paradigms[0] = 101;
  DictEntryRecord copy;
  EXPECT_EQ(InitDictEntryRecordFrom(&copy, &source), &copy);
  EXPECT_NE(copy.partText[0].Get(), source.partText[0].Get());
  EXPECT_STREQ(copy.partText[2].Get(), "third");
  EXPECT_STREQ(copy.translation, "perro#");
  EXPECT_EQ(copy.paradigms[0], 101);
  FreeDictEntryRecord(&source);
  FreeDictEntryRecord(&source);
  EXPECT_STREQ(copy.partText[0].Get(), "first");
  FreeDictEntryRecord(&copy);
  // Both records have been freed by now, so the copy must cope with a source without part texts
  // and a target without buffers.
  InitDictEntryRecordFrom(&copy, &source);
  EXPECT_FALSE(copy.partText[0]);
  // Copying a record onto itself must not release the buffers it is about to read; here it returns
  // the record as usual.
  EXPECT_EQ(InitDictEntryRecordFrom(&copy, &copy), &copy);
}

// A part text goes with its number: with number 0 the copy loses it.
TEST(DictRecords, part_text_without_number_is_lost_in_a_copy) {
  DictEntryRecord source;
  InitDictEntryRecord(&source);
  SetEntryPart2(&source, "second", 2);
  // Writing the number directly gives a state the setters do not produce: a buffer is present, but
  // its number is 0. The copy goes by the number and drops the text.
  source.partNumber[1] = 0;
  DictEntryRecord copy;
  InitDictEntryRecordFrom(&copy, &source);
  EXPECT_FALSE(copy.partText[1]);
  EXPECT_EQ(copy.partNumber[1], 0);
}

// The copies keep every code position, also behind a byte 0 inside the code.
TEST(DictRecords, code_with_a_zero_byte_inside_survives_the_copies) {
  DictEntryRecord source;
  InitDictEntryRecord(&source);
  // A string copy would stop at index 9 and lose the 'q' at index 1200, so the copy has to move
  // all kCodeSize bytes.
  source.code[9] = 0;
  source.code[1200] = 'q';
  DictEntryRecord copy;
  InitDictEntryRecordFrom(&copy, &source);
  EXPECT_EQ(copy.code[9], 0);
  EXPECT_EQ(copy.code[1200], 'q');
  EXPECT_EQ(std::memcmp(copy.code, source.code, kCodeSize), 0);
}

}  // namespace en_es
