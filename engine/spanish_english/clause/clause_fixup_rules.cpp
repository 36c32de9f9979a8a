// The subject/object overlap, the tense harmony of a joined verb and the
// "hace ... que" time adverbials. The pronoun rendering is in
// subject_pronouns.cpp, the carried preposition in relative_preposition.cpp.
#include "engine/spanish_english/clause/clause_fixup_rules.h"

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/clause/clause_level_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using clause_levels::I16;
using clause_levels::Valid;

namespace {

bool LevelOk(CEngine* e, int k) { return e != nullptr && e->sentence != nullptr && k >= 0 && k < CLAUSE_LEVELS; }

// Some object (subject) slot of the level has mark 'B'.
bool ObjectB(CEngine* e, int k) { return HasObjectWithMark(e, I16(k), 'B', -1) != 0; }
bool SubjectB(CEngine* e, int k) { return HasSubjectWithMark(e, I16(k), 'B', -1) != 0; }

// --- Tense harmony ---------------------------------------------------------------------

constexpr int16_t kFirstTenses = 1 | 2 | 4 | 8;
constexpr int16_t kSecondTenses = 16 | 32 | 64;

// Some verb reading of w has a feature row whose verb form shares a bit with mask.
bool HasFormIn(CWord* w, int16_t mask) {
  for (int i = 0; w != nullptr && i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    if (h->partOfSpeech != 'v') continue;
    for (int r = 0; r < kFeatureRows && h->features[r][3] != 0; ++r)
      if ((h->features[r][3] & mask) != 0) return true;
  }
  return false;
}

char CodeOf(CWord* w, int k) {
  return w != nullptr && w->homonyms.Count() > 0 ? w->homonyms.GetAt(0)->grammarCode[k] : 0;
}

// The alternative that decides: the first verb alternative after 0, groups
// of alternatives translated at an earlier step passed over; null when none.
CWord* DecidingVerb(CEngine* e, CWordSlot* slot) {
  const int count = slot->Count();
  for (int j = 1; j < count; ++j) {
    CWord* w = slot->GetAt(j);
    const char digit = CodeOf(w, 407);
    if (digit > '0' && digit < '1' + e->nestingDepth) {
      int i = j + 1;
      while (i <= count - 2 && CodeOf(slot->GetAt(i), 411) != digit) ++i;
      if (i > count - 2) return nullptr;
      j = i;  // the loop goes on at i + 1
      continue;
    }
    if (WordIsVerb(e, w) != 0) return w;
  }
  return nullptr;
}

// --- "hace ... que" --------------------------------------------------------------------

bool FreeNominal(CEngine* e, int p) { return Valid(e, p) && TestFreeNominal(e, I16(p)) != 0; }
bool AdverbCode8(CEngine* e, int p, char ch) { return Valid(e, p) && HasAdverbCode8At(e, I16(p), ch) != 0; }

// The English of a 'D' adverb: the affirmative reading keeps its core, any
// other (the negated one) says so.
void RenderLongTime(CEngine* e, int c) {
  const TranslationVariant* t = GetTranslationAtAlt(e, I16(c), 0, 0, 0);
  const bool plain = t != nullptr && EqualStrings(t->text, "it is for a long time that") != 0;
  SetTranslationAt(e, I16(c), plain ? "for a long time" : "not for a long time");
  CWord* w = GetWordAt(e, I16(c));
  if (w != nullptr && w->homonyms.Count() > 0) w->homonyms.GetAt(0)->grammarCode[8] = 'd';
}

// Rule 'b': the next c to examine.
int RuleB(CEngine* e, int S, int c) {
  int i = S;
  while (i < c && (IsAdverbAt(e, I16(i)) != 0 || IsSeparatorAt(e, I16(i)) != 0)) ++i;
  int j = i;
  while (j < c && FreeNominal(e, j)) ++j;
  if (j == c) {
    MovePosition(e, I16(c), I16(i));
    return i + 2;
  }
  if (GetAdverbCode3At(e, I16(c)) == 'D') {
    RenderLongTime(e, c);
    return c;  // examined again as a 'd' adverb
  }
  return c + 1;
}

// Rule 'd': behind the predicate, a later free-nominal subject and the governed words.
void RuleD(CEngine* e, int k, int c) {
  const int P = e->predicate[k];
  int t = P + 1;
  const int subject = GetSubjectWord(e, I16(k), -1);
  if (HasSubject(e, I16(k), -1) != 0 && subject > P && FreeNominal(e, subject)) t = subject + 1;
  const int b = e->selectedValencyB[k].argumentPos, a = e->selectedValencyA[k].argumentPos;
  if (b >= t) t = b + 1;
  if (a >= t) t = a + 1;
  MovePosition(e, I16(c), I16(t));
}

}  // namespace

void ResolveSubjectObjectOverlap(CEngine* e, int16_t k) {
  if (!LevelOk(e, k)) return;
  const int16_t s = GetSubjectWord(e, k, -1);
  const bool overlap = IsObjectWord(e, k, s, -1) != 0 && ObjectB(e, k) && !SubjectB(e, k);
  if ((e->levelFlags[k] & 8) != 0) {
    if (overlap) ClearSubject(e, k, -1);
    return;
  }
  if (overlap) ClearObject(e, k, -1);
  const int16_t c = e->candidateGroup[k].word;
  if (IsSubjectWord(e, k, c, -1) != 0 && SubjectB(e, k)) ClearSubject(e, k, -1);
  if (IsObjectWord(e, k, c, -1) != 0 && ObjectB(e, k)) ClearObject(e, k, -1);
}

void HarmonizeTenseWithPredicate(CEngine* e, int16_t k, int16_t p) {
  if (!LevelOk(e, k) || !Valid(e, p) || !Valid(e, e->predicate[k])) return;
  CWord* v = DecidingVerb(e, GetSlotAt(e, p));
  CWord* w = clause_levels::FirstAlt(e, e->predicate[k]);
  if (v == nullptr || w == nullptr) return;
  if (HasFormIn(v, kFirstTenses) && HasFormIn(w, kFirstTenses)) RemoveVerbForm(e, w, kSecondTenses);
  if (HasFormIn(v, kSecondTenses) && HasFormIn(w, kSecondTenses)) RemoveVerbForm(e, w, kFirstTenses);
}

void TranslateHaceQue(CEngine* e, int16_t k) {
  if (!LevelOk(e, k)) return;
  const int S = e->clauseStart[k];
  // Each rule moves a word forward or marks it; the cap only guards the loop.
  for (int c = S, steps = 0; c < e->clauseEnd[k] && Valid(e, c) && steps < 4 * e->sentence->Count(); ++steps) {
    if (AdverbCode8(e, c, 'b') && S < c && FreeNominal(e, c)) {
      c = RuleB(e, S, c);
      continue;
    }
    if (AdverbCode8(e, c, 'd') && S < c && FreeNominal(e, c) && Valid(e, e->predicate[k])) RuleD(e, k, c);
    ++c;
  }
  RunPlaceAdverbsAndModals(e, k);
}

}  // namespace es_en
