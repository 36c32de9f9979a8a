// The four record lists through which a reading governs other words: the
// valency frame (6 ValencySlot), the government entries (16, kept in the
// reading's valencyList), the verb frames (5 VerbFrame) and the
// clause-government entries (8 ClauseGovernment).
//
// The storage types live in engine/spanish_english/core/features.h and the lexical decoders
// (engine/spanish_english/core/frame_records.h) write them; this header
// names the fields the clause rules read, in the records' byte order, and
// gives each list its end rule. A list the reading does not have is null and
// reads as empty. Nothing here allocates except EnsureReadingValencyFrame.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/features.h"
#include "engine/spanish_english/core/frame_records.h"

namespace es_en {

class CEngine;
class CWord;
class CHomonym;

// --- ValencySlot -----------------------------------------------------------------
//
// The clause rules' names of the valency-entry fields. argumentPos,
// predicatePos and predicateAlt are the struct's own members.

inline char& PredicateClass(ValencySlot& s) { return s.kind; }         // 'v', 'n', 'a', 'd'
inline char& ValencyKind(ValencySlot& s) { return ArgumentLetter(s); }  // preposition class, '*'; 0 empty
inline int32_t& ArgumentForm(ValencySlot& s) { return FormMask(s); }    // 512 infinitive, 1024 gerund
inline int32_t& EnglishForm(ValencySlot& s) { return ObjectFormMask(s); }  // 512, 1024 or -1
inline int32_t& SubjectFlag(ValencySlot& s) { return ValencyFlagA(s); }
inline int32_t& ObjectFlag(ValencySlot& s) { return ValencyFlagB(s); }
inline char& EnglishCode(ValencySlot& s) { return ConnectorLetter(s); }  // '0' none
inline char& ArgumentCode(ValencySlot& s) { return ValencyMark(s); }     // to verb code position 423
inline int32_t& SecondForm(ValencySlot& s) { return SecondFormMask(s); }
inline int32_t& PlainUse(ValencySlot& s) { return VerbGroupB(s); }
inline int32_t& ReflexiveUse(ValencySlot& s) { return VerbGroupA(s); }
inline char& EntryMark(ValencySlot& s) { return s.moreLetters[2]; }  // '1', 'B', 'P', 'd'
inline int16_t FrameValue(const ValencySlot& s) {
  int16_t v;
  std::memcpy(&v, s.moreLetters, sizeof v);
  return v;
}
inline void SetFrameValue(ValencySlot& s, int16_t v) { std::memcpy(s.moreLetters, &v, sizeof v); }

// True for the state HomonymResetValencyFrame gives: argumentPos -1, kind 0,
// codes '0', forms 512, flags 0.
bool IsEmptyValencySlot(const ValencySlot& s);

// The reading's valency frame, made of six empty entries when it has none;
// null only when it cannot be allocated.
ValencySlot* EnsureReadingValencyFrame(CEngine* engine, CWord* word, CHomonym* homonym);
// Entries before the first of kind 0 (0 for a reading without a frame).
int16_t ValencyFrameLength(const CHomonym* homonym);

// --- GovernmentEntry ---------------------------------------------------------------
//
// A verb reading's government entries are the complement slots of the
// decoders. The kind letter (preposition class, '*'; 0 ends the list) sits
// on ValencySlot::kind.
using GovernmentEntry = ComplementSlot;

// The fields of a government entry, by meaning.
inline int32_t& SubjectLink(GovernmentEntry& g) { return g.flagK; }    // tied to the subject
inline int32_t& NeedsObject(GovernmentEntry& g) { return g.flagR; }    // the level must have an object
inline int32_t& Predicative(GovernmentEntry& g) { return g.flagC; }    // adjective / participle complement
inline int32_t& Nominal(GovernmentEntry& g) { return g.flagA; }        // noun or pronoun object
inline int32_t& AnimateObject(GovernmentEntry& g) { return g.flagB; }  // the object must be animate
inline int32_t& PlainUse(GovernmentEntry& g) { return g.selA; }
inline int32_t& MarkedUse(GovernmentEntry& g) { return g.selB; }
inline int32_t& ReflexiveUse(GovernmentEntry& g) { return g.selC; }
inline int16_t& GovernedPos(GovernmentEntry& g) { return g.position; }
inline char& EntryKind(GovernmentEntry& g) { return g.kindLetter; }

// Entry i (0..15) of the reading's list; false when the reading has no list
// or i is out of range.
bool ReadGovernmentEntry(const CHomonym* homonym, int16_t i, GovernmentEntry* out);
// Entries before the first of kind 0: what the government searches read.
int16_t GovernmentListLength(const CHomonym* homonym);
// Entries of non-zero kind among all 16: what the readers that take the whole
// list see (a zero entry in the middle does not end it).
int16_t GovernmentEntriesInUse(const CHomonym* homonym);

// --- VerbFrame ----------------------------------------------------------------------
//
// A verb frame as the decoders write it. `position` is the word, then comes
// the 32-bit field (predicatePosition and predicateVariant) that a few rules
// read as the frame's leading flag, then the present byte (patternKind).
using VerbFrameEntry = VerbPattern;

inline int32_t LeadingFlag(const VerbFrameEntry& f) {
  int32_t v;
  std::memcpy(&v, &f.predicatePosition, sizeof v);
  return v;
}
inline bool IsPresentFrame(const VerbFrameEntry& f) { return f.patternKind != 0; }

bool ReadVerbFrame(const CHomonym* homonym, int16_t i, VerbFrameEntry* out);
// Entries before the first whose present byte is 0 (at most five).
int16_t VerbFrameCount(const CHomonym* homonym);

// --- ClauseGovernment -----------------------------------------------------------------
//
// A clause-government (prepositional frame) entry as the decoders write it:
// clause start, governor, governor alternative, the subject and object flags,
// the preposition letter at byte 16 and the present field (i16) at byte 36.
using ClauseGovernmentEntry = PrepositionalFrame;

inline char PrepositionLetter(const ClauseGovernmentEntry& g) { return g.prepLetter; }
inline int16_t PresentField(const ClauseGovernmentEntry& g) { return g.argumentMask; }

bool ReadClauseGovernment(const CHomonym* homonym, int16_t i, ClauseGovernmentEntry* out);
// The clause-government searches skip entries whose present field is 0 and
// read on; the opener match stops there. Entries of the reading in each
// reading: skipping (present entries among all 8) and stopping (before the
// first absent one).
int16_t ClauseGovernmentsPresent(const CHomonym* homonym);
int16_t ClauseGovernmentsBeforeAbsent(const CHomonym* homonym);
// Entries before the first whose preposition letter is 0 (the prepositional
// frame reading of the predicate tests).
int16_t PrepositionalFramesBeforeNoLetter(const CHomonym* homonym);

// --- The fields the valency, clause-government and object-slot rules read ----------
//
// The verb frame's fields by meaning, mapped onto the bytes the decoders
// fill (frame_records.h): the decoders' kind letters set the infinitive
// mark (objectLetter: '*' or a preposition class), the form groups (flagR
// form A, flagS form B), the dative (flagP) and adjective-clause (flagN)
// flags and the clause preposition; their form letters the English code and
// form and the object byte ('0' is a real byte: a direct object without
// preposition). The clause flag is set when the frame accepts a form group.
inline char FrameObjectByte(const VerbFrameEntry& f) { return f.objectMark; }
inline char FrameObjectSubByte(const VerbFrameEntry& f) { return static_cast<char>(f.slotMark); }
inline char FrameSubjectByte(const VerbFrameEntry& f) { return f.markC; }
// The object byte of the construction whose Spanish subject is the English
// object ("me gustan los libros": I like the books). Its subject is a noun
// group the verb agrees with, so a plural verb keeps the frame keys that
// otherwise need a singular; an accusative key made from it carries the byte
// as its sub-code.
inline constexpr char kObjectSubjectByte = '<';
inline bool IsObjectSubjectFrame(const VerbFrameEntry& f) { return FrameObjectByte(f) == kObjectSubjectByte; }
inline char FramePrepositionLetter(const VerbFrameEntry& f) { return f.prepLetter; }
inline char FrameFirstByte(const VerbFrameEntry& f) { return f.compareMark; }  // '<' comparison
inline char FrameSecondByte(const VerbFrameEntry& f) { return static_cast<char>(f.defaultMark); }
inline char FrameInfinitiveMark(const VerbFrameEntry& f) { return f.objectLetter; }
inline int32_t FrameFormA(const VerbFrameEntry& f) { return f.flagR; }
inline int32_t FrameFormB(const VerbFrameEntry& f) { return f.flagS; }
inline int32_t FrameDativeFlag(const VerbFrameEntry& f) { return f.flagP; }
inline int32_t FrameAdjectiveClauseFlag(const VerbFrameEntry& f) { return f.flagN; }
inline int32_t FrameClauseFlag(const VerbFrameEntry& f) { return f.flagR != 0 || f.flagS != 0 ? 1 : 0; }
inline char FrameEnglishCode(const VerbFrameEntry& f) { return f.connectorLetter; }
inline int32_t FrameEnglishForm(const VerbFrameEntry& f) { return f.formMask; }
inline int16_t FrameValueOf(const VerbFrameEntry& f) { return f.adjectiveValue; }

// The clause-government entry's fields in the record's byte order: after the
// three positions and a spare i16 come the subject and object flags, the
// preposition letter and two bytes, the form-group words (B needs negation,
// accepts A, A needs negation, accepts B), the present field, then the
// governing-verb need, the frame flag and (second group) the reflexive flag.
inline int32_t& GovernmentSubjectFlag(ClauseGovernmentEntry& g) { return g.flagP; }
inline int32_t& GovernmentObjectFlag(ClauseGovernmentEntry& g) { return g.primary; }
inline char& GovernmentPrepLetter(ClauseGovernmentEntry& g) { return g.prepLetter; }
inline char& GovernmentFirstByte(ClauseGovernmentEntry& g) { return g.formLetter; }
inline char& GovernmentSecondByte(ClauseGovernmentEntry& g) { return reinterpret_cast<char*>(&g.reserved1)[0]; }
inline int32_t& FormBNeedsNegation(ClauseGovernmentEntry& g) { return g.flagQ; }
inline int32_t& AcceptsFormA(ClauseGovernmentEntry& g) { return g.before; }
inline int32_t& FormANeedsNegation(ClauseGovernmentEntry& g) { return g.flagT; }
inline int32_t& AcceptsFormB(ClauseGovernmentEntry& g) { return g.after; }
inline int16_t& GovernmentPresent(ClauseGovernmentEntry& g) { return g.argumentMask; }
inline int32_t& NeedsGoverningVerb(ClauseGovernmentEntry& g) { return g.reserved2; }
inline int32_t& GovernmentFrameFlag(ClauseGovernmentEntry& g) { return g.searchResult; }
inline int32_t& GovernmentReflexiveFlag(ClauseGovernmentEntry& g) { return g.secondGroup; }

}  // namespace es_en
