// The reading table: class bytes, block lengths and second blocks.
#include "engine/spanish_english/lexical/reading_rows.h"

#include <iterator>

namespace es_en {

namespace {

// The defaults stand for "no long block" and "no short-code test", so R('m', 16) names only a
// short block: with the six bytes kLengths gives 'm', feature bytes 16..21 go to code positions
// 2..7.
constexpr ReadingDescription R(char letter, int16_t shortPosition, int16_t longPosition = 0, int8_t mode = 0) {
  return {letter, shortPosition, longPosition, mode};
}

// Readings in the order in which they are assigned.
constexpr ReadingRow kRows[] = {
    {'v', 1, {R('v', 2, 30)}},
    {'n', 1, {R('n', 2, 30)}},
    {'a', 1, {R('a', 2, 30)}},
    {'d', 1, {R('d', 2, 30)}},
    {'s', 1, {R('s', 2)}},
    {'m', 1, {R('m', 2)}},
    {'h', 1, {R('h', 2)}},
    {'p', 1, {R('p', 2)}},
    {'c', 1, {R('c', 2)}},
    {'j', 1, {R('j', 2)}},
    {'t', 1, {R('t', 2)}},
    {'k', 1, {R('k', 2)}},
    {'1', 3, {R('v', 2, 30), R('m', 16), R('t', 22)}},
    {'2', 2, {R('v', 2, 30), R('t', 16)}},
    {'4', 2, {R('n', 2, 30, 1), R('n', 9, 130, 2)}},
    {'5', 3, {R('n', 2, 30), R('d', 9, 130), R('m', 16)}},
    {'6', 2, {R('v', 2, 30, 1), R('v', 16, 330, 2)}},
    {'7', 3, {R('h', 2), R('m', 5), R('t', 11)}},
    {'8', 2, {R('m', 5), R('h', 2)}},
    {'9', 2, {R('p', 2), R('c', 9)}},
    {'A', 2, {R('v', 2, 30), R('n', 16, 330)}},
    {'B', 3, {R('v', 2, 30), R('n', 16, 330), R('a', 23, 430)}},
    {'C', 3, {R('v', 2, 30), R('n', 16, 330), R('p', 23)}},
    {'D', 2, {R('v', 2, 30), R('a', 16, 330)}},
    {'E', 3, {R('v', 2, 30), R('a', 16, 330), R('d', 22, 430)}},
    {'F', 2, {R('v', 2, 30), R('d', 16, 330)}},
    {'G', 2, {R('v', 2, 30), R('m', 16)}},
    {'H', 2, {R('v', 2, 30), R('p', 16)}},
    {'I', 2, {R('v', 2, 30), R('c', 16)}},
    {'J', 2, {R('v', 2, 30), R('k', 16)}},
    {'K', 2, {R('n', 2, 30), R('a', 9, 130)}},
    {'L', 3, {R('n', 2, 30), R('a', 9, 130), R('d', 15, 230)}},
    {'M', 3, {R('n', 2, 30), R('a', 9, 130), R('h', 15)}},
    {'N', 3, {R('n', 2, 30), R('a', 9, 130), R('c', 15)}},  // from a word token only
    {'O', 2, {R('n', 2, 30), R('d', 9, 130)}},
    {'P', 3, {R('n', 2, 30), R('d', 9, 130), R('p', 16)}},
    {'Q', 2, {R('n', 2, 30), R('h', 9)}},
    {'R', 2, {R('n', 2, 30), R('s', 9)}},
    {'S', 2, {R('n', 2, 30), R('p', 9)}},
    {'T', 2, {R('n', 2, 30), R('c', 9)}},
    {'U', 2, {R('n', 2, 30), R('j', 9)}},
    {'V', 2, {R('n', 2, 30), R('k', 9)}},
    {'W', 2, {R('a', 2, 30), R('d', 8, 130)}},
    {'X', 3, {R('a', 2, 30), R('d', 8, 130), R('m', 15)}},
    {'Y', 2, {R('a', 2, 30), R('h', 8)}},
    {'Z', 2, {R('a', 2, 30), R('m', 8)}},
    {'w', 3, {R('v', 2, 30), R('t', 16), R('h', 20)}},
    {0x81, 3, {R('a', 2, 30), R('m', 8), R('s', 14)}},
    {0x82, 2, {R('h', 2), R('t', 5)}},
    {0x83, 2, {R('s', 8), R('a', 2, 30)}},
    {0x84, 2, {R('a', 2, 30), R('p', 8)}},
    {0x86, 2, {R('a', 2, 30), R('c', 8)}},
    {0x87, 2, {R('m', 9), R('d', 2, 30)}},
    {0x88, 3, {R('m', 9), R('s', 15), R('d', 2, 30)}},
    {0x89, 3, {R('m', 9), R('d', 2, 30), R('p', 15)}},
    {0x8B, 2, {R('s', 9), R('d', 2, 30)}},
    {0x8F, 2, {R('d', 2, 30), R('p', 9)}},
    {0x94, 3, {R('d', 2, 30), R('p', 9), R('c', 16)}},
    {0x96, 4, {R('d', 2, 30), R('p', 9), R('j', 21), R('c', 16)}},
    {0x97, 3, {R('d', 2, 30), R('p', 9), R('j', 16)}},
    {0x98, 2, {R('d', 2, 30), R('c', 9)}},
    {0x99, 3, {R('d', 2, 30), R('c', 9), R('j', 14)}},
    {0x9A, 2, {R('d', 2, 30), R('j', 9)}},
    {0x9B, 2, {R('m', 2), R('s', 8)}},
    {0x9C, 2, {R('m', 2), R('p', 8)}},
    {0x9D, 2, {R('m', 2), R('j', 8)}},
    {0x9E, 2, {R('m', 2), R('t', 8)}},
    {0x9F, 3, {R('p', 2), R('c', 9), R('j', 14)}},
    {0xA1, 2, {R('c', 2), R('j', 7)}},
    {0xA2, 2, {R('j', 2), R('k', 9)}},
    {0xA3, 3, {R('a', 2, 30), R('d', 8, 130), R('s', 15)}},
    {0xA4, 3, {R('n', 2, 30, 1), R('n', 9, 130, 2), R('a', 16, 230)}},
    {0xA6, 3, {R('v', 2, 30, 1), R('n', 16, 330, 1), R('n', 23, 430, 2)}},
    {0xA7, 3, {R('n', 2, 30, 1), R('n', 9, 130, 2), R('n', 16, 230, 3)}},
    {0xA8, 4, {R('a', 2, 30), R('m', 8), R('s', 14), R('d', 21, 130)}},
    {0xAC, 3, {R('n', 2, 30), R('a', 9, 130), R('p', 15)}},
    {0xAD, 3, {R('a', 2, 30), R('d', 8, 130), R('p', 15)}},
    {0xE7, 3, {R('n', 2, 30), R('a', 9, 130), R('j', 15)}},
    {0xEA, 4, {R('a', 2, 30), R('d', 8, 130), R('m', 15), R('s', 21)}},
    {0xED, 3, {R('m', 16), R('s', 9), R('n', 2, 30, 1)}},
    {0xEE, 2, {R('k', 9), R('d', 2, 30)}},
    {0xEF, 3, {R('n', 2, 30, 1), R('n', 9, 130, 2), R('d', 16, 230)}},
};
// Guards the number of rows only: 12 plain letters and 70 combined codes. The count in each row is
// typed by hand and must equal its descriptions, four at most, because AssignRow loops up to it
// and unfilled slots are zero.
static_assert(std::size(kRows) == 12 + 70);

// One row serves every letter in its string, so "jps" gives 'j', 'p' and 's' the same lengths.
struct LengthRow {
  const char* letters;
  BlockLengths lengths;
};
// The start positions in kRows depend on these lengths. In row 'A' the verb fills 2..15 and
// 30..329, so the noun's blocks start at 16 and 330; a length changed here without those positions
// would copy bytes of a neighbouring block. A long block beyond 320 letters would also run from
// code position 30 into the second block at 350.
constexpr LengthRow kLengths[] = {
    {"a", {6, 100}}, {"c", {5, 0}}, {"d", {7, 20}}, {"h", {3, 0}}, {"jps", {7, 0}},
    {"kt", {4, 0}},  {"m", {6, 0}}, {"n", {7, 100}}, {"v", {14, 300}},
};
static_assert(std::size(kLengths) == 9);
// Used for a letter outside kLengths, such as a class byte without a row that becomes its own
// reading letter. The zero means no long block is copied, whatever position is passed.
constexpr BlockLengths kOtherLengths = {14, 0};

// The marker lies inside the first reading's long block, and the second block follows the blocks
// of the readings. For 'W' the adverb-letter blocks 'd' start at 8 and 130 with lengths 7 and 20,
// which puts the second block at 15 and 150.
constexpr SecondBlock kSecondBlocks[] = {
    {'n', 39, 9, 130}, {'a', 36, 8, 130}, {'v', 47, 16, 330},
    {'W', 36, 15, 150}, {'Q', 39, 12, 130}, {'4', 39, 16, 230},
};
static_assert(std::size(kSecondBlocks) == 6);

}  // namespace

// The parameter is unsigned so that codes from 0x81 up compare correctly; a plain char must be
// cast first. The first match wins, so class bytes have to stay unique. The result points into the
// static table and is not to be freed.
const ReadingRow* FindReadingRow(uint8_t classByte) {
  for (const ReadingRow& row : kRows)
    if (row.classByte == classByte) return &row;
  return nullptr;
}

BlockLengths BlockLengthsOf(char letter) {
  for (const LengthRow& row : kLengths)
    for (const char* c = row.letters; *c != '\0'; ++c)
      if (*c == letter) return row.lengths;
  return kOtherLengths;
}

// Keyed by the entry's class byte, not the reading's letter: a noun in row 'K' gets no second
// block, while both nouns of row '4' get the same one.
const SecondBlock* FindSecondBlock(uint8_t classByte) {
  for (const SecondBlock& block : kSecondBlocks)
    if (block.classByte == classByte) return &block;
  // With null, ComposeCode returns early and code positions 350..356 and 360..376 keep their
  // blanks.
  return nullptr;
}

}  // namespace es_en
