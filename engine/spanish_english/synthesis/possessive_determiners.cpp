// The possessor of a third-person possessive determiner: the subject's
// person, number and gender choose among "his", "her", "its" and "their".
#include "engine/spanish_english/synthesis/possessive_determiners.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

// English pronoun paradigms, counted from the start of the adjective codes.
constexpr int16_t kYou = 82, kHe = 83, kShe = 84, kIt = 85, kThey = 87;

int16_t I16(int v) { return static_cast<int16_t>(v); }
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }

bool Agrees(CEngine* e, int16_t c, int gender) {
  return (IsNounAt(e, c) != 0 && AgreesAt(e, gender, 3, c, 'n', 0) != 0) ||
         (IsPronounAt(e, c) != 0 && AgreesAt(e, gender, 3, c, 'm', 0) != 0);
}

// The pronoun paradigm the possessor asks for, 0 when it is not clear.
int16_t WantedParadigm(CEngine* e, int16_t k, int16_t c) {
  CWord* v = GetWordAtAlt(e, e->predicate[k], 0);
  if (v == nullptr) return 0;
  // A polite "usted", "ustedes" is "you": its possessor is "your".
  if (Valid(e, c) && IsPronounAt(e, c) != 0 && HasPronounCode3At(e, c, 'u') != 0) return kYou;
  const bool third = WordHasVerbFeatureRow(e, v, 0, 4, -1, 0, -1, 0) != 0;
  const bool singular = WordHasVerbFeatureRow(e, v, 1, 1, -1, 0, -1, 0) != 0;
  const bool plural = WordHasVerbFeatureRow(e, v, 1, 2, -1, 0, -1, 0) != 0;
  if (!third || singular == plural) return 0;
  if (plural) return kThey;
  if (!Valid(e, c)) return 0;
  if (HasNounSemClassInAt(e, c, "apnxy") != 0 || HasPronounAnimacyInAt(e, c, "ax") != 0) {
    const bool he = Agrees(e, c, 1), she = Agrees(e, c, 2);
    return he == she ? 0 : he ? kHe : kShe;
  }
  return IsNounAt(e, c) != 0 ? kIt : 0;
}

// A pronominal adjective with a reading of each of "his" and "their".
bool IsThirdPossessive(CWord* w) {
  if (w == nullptr || w->homonyms.Count() < 2) return false;
  bool he = false, they = false;
  for (int h = 0; h < w->homonyms.Count(); ++h) {
    CHomonym* r = w->homonyms.GetAt(h);
    if (r->partOfSpeech != 's') return false;
    if (r->Count() == 0) continue;
    he = he || r->GetAt(0)->code == I16(g_flexHeader[16] + kHe);
    they = they || r->GetAt(0)->code == I16(g_flexHeader[16] + kThey);
  }
  return he && they;
}

void MoveToFront(CWord* w, int16_t code) {
  for (int h = 1; h < w->homonyms.Count(); ++h) {
    CHomonym* r = w->homonyms.GetAt(h);
    if (r->Count() > 0 && r->GetAt(0)->code == code) {
      w->homonyms.MoveItem(h, 0);
      return;
    }
  }
}

}  // namespace

void OrderPossessiveDeterminers(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS || !Valid(e, e->predicate[k])) return;
  // The candidate group is the subject before the verb; the subject slot
  // may hold a noun after it.
  int16_t c = e->candidateGroup[k].word;
  if (!Valid(e, c) && HasSubject(e, k, -1) != 0) c = GetSubjectWord(e, k, -1);
  const int16_t wanted = WantedParadigm(e, k, c);
  if (wanted == 0) return;
  for (int16_t x = e->clauseStart[k]; x <= e->clauseEnd[k]; ++x) {
    if (!Valid(e, x) || x == c || IsWordInClause(e, x, k) == 0) continue;
    CWordSlot* slot = GetSlotAt(e, x);
    for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
      if (IsThirdPossessive(slot->GetAt(i))) MoveToFront(slot->GetAt(i), I16(g_flexHeader[16] + wanted));
  }
}

}  // namespace es_en
