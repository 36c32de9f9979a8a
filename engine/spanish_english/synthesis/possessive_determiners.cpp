// The possessor of a third-person possessive determiner: the subject's
// person, number and gender choose among "his", "her", "its" and "their".
#include "engine/spanish_english/synthesis/possessive_determiners.h"

#include <cstring>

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

// A singular possessor: "his" or "her" for a person or animal of one gender
// only, "its" for a noun of a thing, else 0.
int16_t SingularParadigm(bool animate, bool he, bool she, bool noun) {
  if (animate) return he == she ? 0 : he ? kHe : kShe;
  return noun ? kIt : 0;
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
  const bool animate = HasNounSemClassInAt(e, c, "apnxy") != 0 || HasPronounAnimacyInAt(e, c, "ax") != 0;
  return SingularParadigm(animate, Agrees(e, c, 1), Agrees(e, c, 2), IsNounAt(e, c) != 0);
}

// Whether a slot word before i and after the previous conjunction is a
// possessive: "sus tomates y sus flores" share one possessor.
bool GroupHasPossessive(CEngine* e, CWordSlot* slot, int i) {
  for (int j = i - 1; j >= 0 && WordHasClassReading(e, slot->GetAt(j), 'c') == 0; --j)
    if (IsThirdPossessive(slot->GetAt(j))) return true;
  return false;
}

// The noun of the group that ends before a coordinating "y" or "o" at slot
// word i - 1 ("el paquete nuevo y sus dependencias"), nullptr when none or
// when that group has a possessive of its own.
CWord* NounBeforeCoordination(CEngine* e, CWordSlot* slot, int i) {
  if (i < 2 || WordHasClassReading(e, slot->GetAt(i - 1), 'c') == 0) return nullptr;
  const int16_t kind = WordGetCodeOfClass(e, slot->GetAt(i - 1), 'c', 3);
  if (kind != 'y' && kind != 'o') return nullptr;
  for (int j = i - 2; j >= 0; --j) {
    CWord* w = slot->GetAt(j);
    if (WordHasClassReading(e, w, 'n') != 0) return GroupHasPossessive(e, slot, j) ? nullptr : w;
    if (WordHasClassReading(e, w, 'a') == 0) return nullptr;
  }
  return nullptr;
}

// The possessor of a possessive coordinated with a noun before it is that
// noun, whatever the subject: 0 when the noun leaves it open.
int16_t CoordinatedParadigm(CEngine* e, CWordSlot* slot, int i) {
  CWord* noun = NounBeforeCoordination(e, slot, i);
  if (noun == nullptr) return 0;
  const bool singular = AgreesWithWord(e, 7, 1, noun, 'n', 0) != 0;
  const bool plural = AgreesWithWord(e, 7, 2, noun, 'n', 0) != 0;
  // The group's rows may take the plural of the whole coordination: a noun
  // that can be singular is read as one.
  if (!singular && !plural) return 0;
  if (!singular) return kThey;
  const int16_t sem = WordGetCodeOfClass(e, noun, 'n', 8);
  const bool animate = sem != 0 && std::strchr("apnxy", sem) != nullptr;
  return SingularParadigm(animate, AgreesWithWord(e, 1, 3, noun, 'n', 0) != 0,
                          AgreesWithWord(e, 2, 3, noun, 'n', 0) != 0, true);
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
  // Asked at the first possessive, before any reading moves.
  int16_t wanted = -1;
  for (int16_t x = e->clauseStart[k]; x <= e->clauseEnd[k]; ++x) {
    if (!Valid(e, x) || IsWordInClause(e, x, k) == 0) continue;
    CWordSlot* slot = GetSlotAt(e, x);
    for (int i = 0; slot != nullptr && i < slot->Count(); ++i) {
      if (!IsThirdPossessive(slot->GetAt(i))) continue;
      if (wanted < 0) wanted = WantedParadigm(e, k, c);
      const int16_t coordinated = CoordinatedParadigm(e, slot, i);
      const int16_t paradigm = coordinated != 0 ? coordinated : x == c ? 0 : wanted;
      if (paradigm != 0) MoveToFront(slot->GetAt(i), I16(g_flexHeader[16] + paradigm));
    }
  }
}

}  // namespace es_en
