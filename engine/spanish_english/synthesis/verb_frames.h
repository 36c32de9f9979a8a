// The verb frames of the synthesis: the constructions a verb or adjective
// reading owns (five VerbPattern records, engine/spanish_english/lexical/
// frame_records.h, the one record layout every folder reads) and the choice
// of the frame that governs a clause level, copied into verbPattern[k].
//
// The synthesis names of the record's fields are the accessors below; the
// decoders write the fields under their own names. Trial modes 'T' and 'X'
// never reorder or clear a reading's frames.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;
class CHomonym;

// A frame is present when its dummy subject ('H', 'I', 'O', 'T', 1) is set.
inline char& DummySubject(VerbPattern& f) { return f.patternKind; }
// Non-zero: the construction has an object; '<' and '>' go to the object slots.
inline char& ObjectCode(VerbPattern& f) { return f.objectMark; }
// Non-zero: the construction has a subject; the subject slots get it as subCode.
inline char& SubjectSubCode(VerbPattern& f) { return f.markC; }
inline uint8_t& SubjectSlotFlags(VerbPattern& f) { return f.defaultMark; }
// Preposition letter of a complement after the verb ('*' a bare noun).
inline char& ComplementPrep(VerbPattern& f) { return f.prepLetter; }
// Preposition letter before an infinitive complement ('*' none); 0 no infinitive.
inline char& InfinitivePrep(VerbPattern& f) { return f.objectLetter; }
inline char& EnglishPrep(VerbPattern& f) { return f.connectorLetter; }
inline int32_t& InfinitiveForm(VerbPattern& f) { return f.formMask; }
inline uint8_t& ComplementMark(VerbPattern& f) { return f.slotMark; }
inline int32_t& NeedsClitic(VerbPattern& f) { return f.flagP; }
inline bool IsFramePresent(const VerbPattern& f) { return f.patternKind != 0; }

// The frame stored as the level's verbPattern (copied in and out whole).
VerbPattern LevelPattern(CEngine* engine, int16_t k);
void StoreLevelPattern(CEngine* engine, int16_t k, const VerbPattern& frame);
// The reading's first frame (false when the reading has no frames).
bool FirstFrame(const CHomonym* reading, VerbPattern* out);

// Tests the frames of reading h (of alternative a at position p) against
// level k: 1 when a frame was chosen (or made for a predicative adjective).
int16_t MatchVerbFrame(CEngine* engine, int16_t k, int16_t p, int16_t a, CHomonym* h, char mode);

}  // namespace es_en
