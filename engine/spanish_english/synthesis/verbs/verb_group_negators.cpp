// The negative words of a clause level, before the verb's own negation: a
// negative nominal that carries the negation itself, a negated infinitive
// behind the predicate ("neither"), the nominal negator before the verb or a
// negative subject behind it, "may" for a modal of permission with "not"/"no"
// on its subject, and the adverb of code 3 '7' ("also", "not also", or moved
// in front of the clause).
#include "engine/spanish_english/synthesis/verbs/verb_group_negators.h"

#include <cstring>

#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"
#include "engine/spanish_english/valency/tense_sequence.h"

namespace es_en {

namespace verbs {
namespace {

constexpr char kNegatedSense[] = "\x1F";
constexpr int16_t kMayParadigm = 36;
constexpr char kNotRoles[] = "ASI";  // roles that keep the '7' adverb out of the rule

struct CNegation {
  CEngine* e;
  int16_t& p;  // the level's predicate field
  int16_t level;
  char mode;
  int16_t l = -1;  // the adverb of code 3 '7'
  int16_t CS() const { return e->clauseStart[level]; }
  int16_t CE() const { return e->clauseEnd[level]; }
};

CWord* At(CEngine* e, int pos) { return GetWordAt(e, I16(pos)); }
bool Has(CEngine* e, int pos, char cls, int16_t k, char ch) { return WordHasCode(e, At(e, pos), cls, k, ch) != 0; }
CWordSlot* SlotOf(CEngine* e, int pos) { return Valid(e, I16(pos)) ? GetSlotAt(e, I16(pos)) : nullptr; }

bool AnyAlternativeMarked(CEngine* e, int pos) {
  CWordSlot* slot = SlotOf(e, pos);
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (slot->GetAt(i) != nullptr && slot->GetAt(i)->FindHomonymWithCodeChar(kNegatedSense) != 0) return true;
  return false;
}
void KeepMarked(CEngine* e, int pos) { SlotKeepByShortCode(e, SlotOf(e, pos), kNegatedSense); }
void DropMarked(CEngine* e, int pos) { SlotDropByShortCode(e, SlotOf(e, pos), kNegatedSense, 0); }

void SetOnAlternatives(CEngine* e, int pos, int16_t k, char ch) {
  CWordSlot* slot = SlotOf(e, pos);
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i) WordSetCodeOfClass(e, slot->GetAt(i), 'v', k, ch);
}

bool PredicateNegated(const CNegation& n) { return FirstVerbCodeIs(n.e, FirstReading(n.e, n.p), 24, 'n'); }

// The adverb L goes; its source span joins the predicate's word.
void DeleteAdverb(CNegation& n) {
  if (!Valid(n.e, n.l)) return;
  CWord* adverb = At(n.e, n.l);
  CWord* verb = At(n.e, n.p);
  if (adverb != nullptr && verb != nullptr) {
    if (n.l < n.p)
      n.e->wordInfo.MergeSpans(adverb->wordId, verb->wordId);
    else
      n.e->wordInfo.InheritSpan(verb->wordId, adverb->wordId);
  }
  DeleteWordAt(n.e, n.l);
  n.l = -1;
}

int16_t FindAlsoAdverb(const CNegation& n) {
  for (int m = n.CS(); m <= n.CE() && Valid(n.e, I16(m)); ++m)
    if (WordGetCodeOfClass(n.e, At(n.e, m), 'd', 3) == '7') return I16(m);
  return -1;
}

// Step 2: a negative quantifier or pronoun carries the negation itself.
bool NegativeNominals(CNegation& n) {
  CEngine* e = n.e;
  for (int m = n.CS(); m <= n.CE() && Valid(e, I16(m)); ++m) {
    const bool noun = Has(e, m, 'n', 12, 'i');
    const bool valencyAdjective = m == e->selectedValencyA[n.level].argumentPos && Has(e, m, 'a', 8, 'i');
    if ((noun || Has(e, m, 'm', 12, 'i') || valencyAdjective) && (PredicateNegated(n) || Valid(e, n.l))) {
      CWordSlot* slot = SlotOf(e, m);
      for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
        if (WordIsParticle(e, slot->GetAt(i)) != 0) WordDropByShortCode(e, slot->GetAt(i), kNegatedSense, 0);
      KeepMarked(e, m);
      SetCodeOfClassAt(e, n.p, 'v', 24, '0');
      DeleteAdverb(n);
      return true;
    }
    if (noun && Has(e, m, 'n', 13, '1')) {
      MarkNegated(e, n.p);
      return true;
    }
  }
  return false;
}

// Step 3: an infinitive subject behind the predicate, marked by a negating
// particle, takes "neither".
bool NegatedInfinitiveBehind(CNegation& n) {
  CEngine* e = n.e;
  if (!PredicateNegated(n) && !Valid(e, n.l)) return false;
  for (int k = n.p + 1; k <= n.CE() && Valid(e, I16(k)); ++k) {
    if (!Has(e, k, 'v', 417, 'i') || GetRoleAt(e, I16(k)) != 'S' || IsInfinitiveAt(e, I16(k)) == 0) continue;
    if (Has(e, n.p, 'v', 26, 'n')) return true;
    CWordSlot* slot = SlotOf(e, n.p);
    if (IsInfinitiveAt(e, n.p) != 0 && slot != nullptr && slot->second >= 0 && slot->second < slot->current) {
      const int before = slot->current - 1;
      CWord* target = WordIsPreposition(e, slot->GetAt(before)) != 0 ? slot->GetAt(before) : slot->GetAt(slot->current);
      WordAddTranslation(e, target, "neither", 0);
    } else {
      CWord* first = FirstReading(e, I16(k));
      const TranslationVariant* t = GetTranslationAt(e, I16(k), 0, 0);
      if (first != nullptr && (t == nullptr || std::strcmp(t->text, "neither") != 0))
        WordAddTranslation(e, first, "neither", 0);
    }
    MarkNegated(e, n.p);
    DeleteAdverb(n);
    return true;
  }
  return false;
}

// Step 4, first case: a noun or pronoun not behind a preposition.
bool NominalNegator(CNegation& n, int f) {
  CEngine* e = n.e;
  if (IsNounAt(e, I16(f)) == 0 && IsPronounAt(e, I16(f)) == 0) return false;
  if (f != n.CS() && IsPrepositionAt(e, I16(f - 1)) != 0) return false;
  if (!AnyAlternativeMarked(e, f)) return false;
  if (n.level > 0 && n.mode == 'S' && CheckClauseTail(e, I16(n.level - 1)) != 0)
    KeepMarked(e, f);
  else if (PredicateNegated(n) || IsNegativeWordAt(e, I16(f)) != 0)
    DropMarked(e, f);
  if (IsNegativeWordAt(e, I16(f)) != 0) MarkNegated(e, n.p);
  return true;
}

// Step 4, second case: a preposition before a noun or pronoun.
bool PrepositionNegator(CNegation& n, int f) {
  CEngine* e = n.e;
  if (IsPrepositionAt(e, I16(f)) == 0 || !AnyAlternativeMarked(e, f)) return false;
  if (IsNounAt(e, I16(f + 1)) == 0 && IsPronounAt(e, I16(f + 1)) == 0) return false;
  DropMarked(e, f);
  if (IsNegativeWordAt(e, I16(f)) != 0) SetOnAlternatives(e, n.p, 24, '0');
  return true;
}

int16_t FindNegatorBefore(CNegation& n) {
  for (int f = n.p - 1; f >= n.CS() && Valid(n.e, I16(f)); --f)
    if (NominalNegator(n, f) || PrepositionNegator(n, f)) return I16(f);
  return -1;
}

// Step 5: a negative subject candidate behind a verb of code 130 '1'.
int16_t NegativeSubjectBehind(CNegation& n) {
  CEngine* e = n.e;
  const int16_t c = CandidateOf(e, n.level);
  if (!Valid(e, c) || !Has(e, n.p, 'v', kPosVerbFamily, '1')) return -1;
  CWordSlot* slot = SlotOf(e, c);
  CWord* groupFirst = slot != nullptr && slot->second >= 0 ? slot->GetAt(slot->second) : nullptr;
  if (IsNegativeWordAt(e, c) == 0 && (groupFirst == nullptr || WordIsNegative(e, groupFirst) == 0)) return -1;
  DropMarked(e, c);
  MarkNegated(e, n.p);
  return c;
}

// Steps 6 and 7: a negated modal of permission becomes "may", and its
// subject takes the negation.
void PermissionModal(CNegation& n) {
  CEngine* e = n.e;
  CWordSlot* slot = SlotOf(e, n.p);
  const int groupFirst = slot != nullptr && slot->second >= 0 && slot->second < slot->Count() ? slot->second : 0;
  CWord* a = slot != nullptr ? slot->GetAt(groupFirst) : nullptr;
  if (a == nullptr || !HasVerbCode(e, a, 130, 'p') || FirstVerbCodeIs(e, a, 24, 'n')) return;
  if (!Has(e, n.p, 'v', kPosVerbFamily, 't') || WordGetCodeOfClass(e, At(e, n.p), 'v', 24) != 'n') return;
  const CHomonym* h = a->homonyms.Count() > 0 ? a->homonyms.GetAt(0) : nullptr;
  const int16_t form = h != nullptr && h->Count() > 0 ? h->GetAt(0)->form : 1;
  WordSetCodedTranslation(e, a, I16(g_flexHeader[17] + kMayParadigm), form, "m");
  if (HasSubject(e, n.level, -1) == 0) return;
  const int16_t s = GetSubjectWord(e, n.level, -1);
  if (IsNegativeWordAt(e, s) != 0)
    DropMarked(e, s);
  else if (IsPronounAt(e, s) != 0)
    WordAddTranslation(e, FirstReading(e, n.p), "not", 1);
  else
    AddTranslationAt(e, n.p, "no", 1);
  MarkNegated(e, n.p);
}

// Step 8.3: the scan from the clause end towards the predicate. kParticle
// for step 9, kAuxiliary when a subordinator of the subject ends it, kEnd
// when the adverb becomes "not also".
NegatorNext ScanTowardsPredicate(CNegation& n) {
  CEngine* e = n.e;
  if (n.p >= n.CE()) return NegatorNext::kParticle;
  for (int v = n.CE(); Valid(e, I16(v)) && GetRoleAt(e, I16(v)) != 'A'; --v) {
    const char role = GetRoleAt(e, I16(v));
    if (role == 'S') {
      if (WordGetCodeOfClass(e, At(e, v), 'j', 3) == 'e' && IsPrepositionAt(e, I16(v - 1)) == 0)
        return NegatorNext::kAuxiliary;
      break;
    }
    if (role == 'I') {
      CWordSlot* ps = SlotOf(e, n.p);
      const bool prepFirst = IsPrepositionAtAlt(e, I16(v), 0) != 0;
      const bool samePrep = ps != nullptr && ps->Count() >= 2 &&
                            WordGetCodeOfClass(e, GetWordAtAlt(e, I16(v), 0), 'p', 3) ==
                                WordGetCodeOfClass(e, ps->GetAt(ps->Count() - 2), 'p', 3);
      if (!(IsInfinitiveAt(e, n.p) != 0 && (!prepFirst || samePrep))) break;
    }
    if (v - 1 <= n.p) return NegatorNext::kParticle;
  }
  SetTranslationAt(e, n.l, "not also");
  SetCodeOfClassAt(e, n.l, 'd', 20, 'n');
  return NegatorNext::kAuxiliary;
}

// Step 8.4: the adverb moves in front of the clause (behind its
// subordinator) and the verb is negated.
void FrontAdverb(CNegation& n, int16_t insertAt) {
  CEngine* e = n.e;
  DropMarked(e, n.l);
  MarkNegated(e, n.p);
  const int16_t before = IsSubordinatorAt(e, insertAt) != 0 ? I16(insertAt + 1) : insertAt;
  MovePosition(e, n.l, before);
}

// Step 8: the adverb of code 3 '7'.
NegatorNext AlsoAdverb(CNegation& n) {
  CEngine* e = n.e;
  const char role = Valid(e, n.l) ? GetRoleAt(e, n.l) : 0;
  if (!Valid(e, n.l) || (role != 0 && std::strchr(kNotRoles, role) != nullptr)) return NegatorNext::kParticle;
  const bool negated = WordGetCodeOfClass(e, At(e, n.p), 'v', 24) == 'n' || PredicateNegated(n);
  if (n.l == n.p - 1 && negated) {
    SetTranslationAt(e, n.l, "also");
    SetOnAlternatives(e, n.p, 26, 'n');
    return NegatorNext::kAuxiliary;
  }
  int16_t insertAt = n.CS();
  if (WordGetCodeOfClass(e, At(e, n.CS()), 'j', 3) == 'c' && n.l == n.CS() + 1) {
    SetTranslationAt(e, n.CS(), "and");
    insertAt = I16(n.CS() + 1);
  } else {
    const int16_t c = CandidateOf(e, n.level);
    if (!(Valid(e, c) && n.p < c)) return ScanTowardsPredicate(n);
  }
  FrontAdverb(n, insertAt);
  return NegatorNext::kAuxiliary;
}

}  // namespace

void MarkNegated(CEngine* e, int16_t pos) {
  SetOnAlternatives(e, pos, 24, 'n');
  SetOnAlternatives(e, pos, 26, 'n');
}

NegatorNext SettleNegativeWords(CEngine* e, int16_t& predicate, int16_t level, char mode) {
  CNegation n{e, predicate, level, mode};
  n.l = FindAlsoAdverb(n);
  if (NegativeNominals(n) || NegatedInfinitiveBehind(n)) return NegatorNext::kEnd;
  int16_t h = FindNegatorBefore(n);
  if (h < 0) h = NegativeSubjectBehind(n);
  if (h < 0) PermissionModal(n);
  return AlsoAdverb(n);
}

}  // namespace verbs

}  // namespace es_en
