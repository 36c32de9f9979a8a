// Two words of the sentence looked up as one dictionary expression, and the
// copy of a dictionary entry into a word record.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct DictEntryRecord;
struct WordRecord;

// Words a and b looked up as one two-word expression: the expression's
// translation is cut at 0x17, the part of a goes to out1 (with the
// expression's code), the part of b to out2 (the blank code with
// "n00ec000o"). Bit 0: a part for a, bit 1: a part for b. 0 when the pair is
// not in the dictionary or an index names no word; both records are then
// untouched.
int16_t LookUpWordPairExpression(CEngine* engine, int16_t a, int16_t b, WordRecord* out1, WordRecord* out2);

// The entry in word-record layout: code letters 1..1535 and a 0 at 1536,
// translation, the three item arrays, the headword as the source word;
// endPosition 0.
void CopyEntryToWordRecord(WordRecord* out, const DictEntryRecord* entry);

}  // namespace en_es
