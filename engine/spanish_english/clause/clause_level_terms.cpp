// The position tests that the clause-level rule groups share.
#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/saying_clauses.h"
#include "engine/spanish_english/core/verb_alternatives.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace clause_levels {

namespace {

// A null word gives false, so results of AltAt, which may be null, can be passed straight in.
bool WordCode(CEngine* e, CWord* w, char cls, int k, char ch) {
  return w != nullptr && WordHasCode(e, w, cls, I16(k), ch) != 0;
}
// Null for an invalid position, a missing slot or an alt outside 0..Count()-1. That lets
// FirstAltCode417i hand over slot->second without checking its range first.
CWord* AltAt(CEngine* e, int p, int alt) {
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return slot != nullptr && alt >= 0 && alt < slot->Count() ? slot->GetAt(alt) : nullptr;
}
int AltCount(CEngine* e, int p) {
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  return slot != nullptr ? slot->Count() : 0;
}
// The validity check must come first: p is a plain int until then and is narrowed with I16 only
// once it is known to be a sentence position.
template <typename At>
bool Test(CEngine* e, int p, At at) {
  return Valid(e, p) && at(e, I16(p)) != 0;
}

}  // namespace

bool IsColonQuote(CEngine* e, int p) {
  if (Cls(e, p) != '"') return false;
  const TranslationVariant* t = GetTranslationAtAlt(e, I16(p), 0, 0, 0);
  return t != nullptr && t->text[0] == ':';
}

bool IsSeparator(CEngine* e, int p) { return Test(e, p, IsSeparatorAt); }
bool IsOpener(CEngine* e, int p) { return Test(e, p, IsClauseOpenerAt); }
bool IsConjunction(CEngine* e, int p) { return Test(e, p, IsConjunctionAt); }
bool IsPreposition(CEngine* e, int p) { return Test(e, p, IsPrepositionAt); }
bool IsPronoun(CEngine* e, int p) { return Test(e, p, IsPronounAt); }
bool IsNoun(CEngine* e, int p) { return Test(e, p, IsNounAt); }
bool IsAdverb(CEngine* e, int p) { return Test(e, p, IsAdverbAt); }
bool IsVerb(CEngine* e, int p) { return Test(e, p, IsVerbAt); }
bool IsParticiple(CEngine* e, int p) { return Test(e, p, IsParticipleAt); }
bool HasPronounCode3(CEngine* e, int p, char ch) { return subject_terms::PronounCode3(e, p, ch); }
bool Code405Is(CEngine* e, int p, char ch) { return Valid(e, p) && GetCodeAt(e, I16(p), 405) == ch; }

bool Code417i(CEngine* e, int p) { return Valid(e, p) && GetCodeOfClassAt(e, I16(p), 'v', 417) == 'i'; }
// Looks at more than the position's own code: when Code417i fails, the alternative that
// slot->second points to is tested too, so one matching reading among the two is enough.
bool FirstAltCode417i(CEngine* e, int p) {
  CWordSlot* slot = Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr;
  CWord* secondary = slot != nullptr ? AltAt(e, p, slot->second) : nullptr;
  return Code417i(e, p) || (secondary != nullptr && WordGetCodeOfClass(e, secondary, 'v', 417) == 'i');
}

// Tries the pronoun codes, then the first alternative, then the second one behind a preposition.
// beforePredicate widens the test: the three codes at the end count only when the caller sets it.
bool IsRelativeWord(CEngine* e, int p, bool beforePredicate) {
  if (!Valid(e, p)) return false;
  for (char ch : {'q', 'C', 'Q', '9'})
    if (HasPronounCode3(e, p, ch)) return true;
  CWord* first = FirstAlt(e, p);
  if (WordCode(e, first, 's', 5, 'q')) return true;
  // A preposition reading may stand in front of the relative one. With two alternatives, a
  // preposition at index 0 and a word with code 5 'q' at index 1, the answer is true; with a
  // single alternative this test is skipped.
  if (first != nullptr && WordIsPreposition(e, first) != 0 && AltCount(e, p) >= 2 &&
      WordCode(e, AltAt(e, p, 1), 's', 5, 'q'))
    return true;
  if (!beforePredicate) return false;
  CWord* w = GetWordAt(e, I16(p));
  return subject_terms::PronounCode5(e, p, 't') || subject_terms::PronounCode5(e, p, 'k') ||
         WordCode(e, w, 'a', kPosSecondSemantic, 'E');
}

bool PronAdjCode8Opens(CEngine* e, int p) {
  CWord* first = FirstAlt(e, p);
  return WordCode(e, first, 's', 8, '4') || WordCode(e, first, 's', 8, 'u');
}

// A subordinator with another class reading is refused, and so is one with role 'S' or letter 'S'
// at 405, the letter that MarkState in the clause structure pass writes on an attached group.
bool IsPlainSubordinator(CEngine* e, int p) {
  return Test(e, p, HasSingleClassAt) && Test(e, p, IsSubordinatorAt) && Role(e, p) != 'S' && !Code405Is(e, p, 'S');
}

// p supplies only the class letter, while k is a clause level, not a position. A reporting verb
// that quotes level k therefore opens the rule whatever stands at p.
bool BracketRuleOpens(CEngine* e, int p, int k) {
  const char cls = Cls(e, p);
  return IsBracketChar(e, cls) != 0 || cls == '-' || IsQuotedByReportingVerb(e, I16(k)) != 0;
}

bool PersonCompatible(CEngine* e, int a, int b) {
  return Valid(e, a) && Valid(e, b) && FindPersonCompatibleVerbAlternative(e, I16(a), I16(b)) != 0;
}

}  // namespace clause_levels

}  // namespace es_en
