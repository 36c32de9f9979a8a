// The terms that the subject search and the sub-clause bounds share: the
// tests of one sentence position that their rules name again and again.
// Internal to the clause folder. Every test answers false for a position
// that names no word; positions are 0-based sentence positions.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/clause/subject_search.h"

namespace es_en {

class CEngine;
class CWord;

namespace subject_terms {

inline int16_t I16(int v) { return static_cast<int16_t>(v); }

// The tests the scans ask at every position are inline.
inline bool Valid(CEngine* e, int p) { return p >= 0 && p < 32768 && IsValidPosition(e, I16(p)) != 0; }
// The slot's first alternative; null.
inline CWord* FirstAlt(CEngine* e, int p) { return Valid(e, p) ? GetWordAtAlt(e, I16(p), 0) : nullptr; }
// The last word of a verb phrase's text when it is a preposition ("cas\xA2
// con": "con"); null for a one-word text or another last word.
const char* PhraseFinalPreposition(const char* text);
// The class letter of the first reading (punctuation carries its mark); 0.
inline char Cls(CEngine* e, int p) { return Valid(e, p) ? GetClassLetterAt(e, I16(p)) : 0; }
inline bool IsComma(CEngine* e, int p) { return Cls(e, p) == ','; }
inline bool IsDash(CEngine* e, int p) { return Cls(e, p) == '-'; }
inline bool IsQuote(CEngine* e, int p) { return Cls(e, p) == '"'; }
// The current word's grammar code from position 2 begins with '(' / ')'.
inline bool Opens(CEngine* e, int p) { return Valid(e, p) && GetCodeAt(e, I16(p), 2) == '('; }
inline bool Closes(CEngine* e, int p) { return Valid(e, p) && GetCodeAt(e, I16(p), 2) == ')'; }
// The same on the slot's first alternative.
inline bool FirstAltOpens(CEngine* e, int p) { return WordGetCode(e, FirstAlt(e, p), 2) == '('; }
inline bool IsOpeningQuote(CEngine* e, int p) { return IsQuote(e, p) && Opens(e, p); }
inline bool IsClosingQuote(CEngine* e, int p) { return IsQuote(e, p) && Closes(e, p); }
inline char Role(CEngine* e, int p) { return Valid(e, p) ? GetRoleAt(e, I16(p)) : 0; }
// Some reading has the comma mark ',' at 404.
inline bool HasCommaMark(CEngine* e, int p) {
  return Valid(e, p) && WordHasCode(e, GetWordAt(e, I16(p)), kAnyClass, 404, ',') != 0;
}
// Letter k of the first reading of the current word; 0.
inline int16_t CodeAt(CEngine* e, int p, int k) { return Valid(e, p) ? GetCodeAt(e, I16(p), I16(k)) : 0; }

// Level k's expected subject: the memo's once known, else the subject frame
// search's answer (the stored subject word is put back), kept in the memo.
GroupSlot AskExpectedSubject(CEngine* e, int k, CExpectedSubject* memo);
// The word at p can be the subject of the verb at v by person and number.
bool Agrees(CEngine* e, int p, int v);
// CheckSubjectCandidate accepts p (answers 0).
bool Accepted(CEngine* e, int p, int start, int k);
// p - 1 lies outside level k or has no preposition reading.
bool NotAfterPreposition(CEngine* e, int p, int k);
// Some noun reading has its semantic class (code 8) in set / code 32 ch.
inline bool NounSemIn(CEngine* e, int p, const char* set) {
  return Valid(e, p) && WordHasCodeIn(e, GetWordAt(e, I16(p)), 'n', kPosSemanticClass, set) != 0;
}
inline bool NounCode32(CEngine* e, int p, char ch) {
  return Valid(e, p) && WordHasCode(e, GetWordAt(e, I16(p)), 'n', kPosSecondSemantic, ch) != 0;
}
inline bool PronounAnimacyIn(CEngine* e, int p, const char* set) {
  return Valid(e, p) && HasPronounAnimacyInAt(e, I16(p), set) != 0;
}
inline bool PronounCode3(CEngine* e, int p, char ch) { return Valid(e, p) && HasPronounCode3At(e, I16(p), ch) != 0; }
inline bool PronounCode4In(CEngine* e, int p, const char* set) {
  return Valid(e, p) && HasPronounCode4InAt(e, I16(p), set) != 0;
}
inline bool PronounCode5(CEngine* e, int p, char ch) { return Valid(e, p) && HasPronounCode5At(e, I16(p), ch) != 0; }
// Verb code 13 or 131 in "oz": a verb of saying.
inline bool IsSayingVerb(CEngine* e, int p) { return Valid(e, p) && HasVerbCode13Or131InAt(e, I16(p), "oz") != 0; }
// Some verb reading has a '*' government with flag bit 2.
bool HasStarFlag2(CEngine* e, int p);
bool IsInfinitiveWord(CEngine* e, CWord* w);

// The two verb classes of the subject tests, by the government flags and
// verb code 30 of the word.
bool VerbClassA(CEngine* e, CWord* verb);
bool VerbClassB(CEngine* e, CWord* verb);
// A feature row of person 4 and number 1.
bool ThirdPersonSingular(CEngine* e, CWord* verb);
// Some verb of the predicate's group takes a direct object (code 14 in
// "bpvdc"; '0', "transitive only", is also what an unset letter reads) and
// is no copula, "gustar" verb or impersonal "hay".
bool GroupTakesObject(CEngine* e, int pred);

// Some position strictly between a and b (either order) has class ','.
bool CommaBetween(CEngine* e, int a, int b);

// Bracket skipping of the leftward scans: at a ')' (then at a closing quote)
// the position left of its opening mark takes p's place. *unmatched is set
// when the opening mark is missing or is start itself; p is answered as it
// is when it closes nothing. Inline for a position that closes nothing, the
// scans' usual case; SkipClosedGroup does the rest.
int SkipClosedGroup(CEngine* e, int p, int start, bool* unmatched);
inline int SkipBrackets(CEngine* e, int p, int start, bool* unmatched) {
  const char mark = Cls(e, p);
  if (mark != ')' && mark != '"') {
    *unmatched = false;
    return p;
  }
  return SkipClosedGroup(e, p, start, unmatched);
}

}  // namespace subject_terms

}  // namespace es_en
