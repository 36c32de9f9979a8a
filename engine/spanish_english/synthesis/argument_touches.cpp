// Small touches on the arguments of a clause once its roles are settled: the
// article of a bare complement noun, the personal-"a" argument, commas
// around an opening infinitive phrase, a stranded particle, the subject of
// an infinitive relative, an object pronoun moved into the verb group; and
// the three empty hooks.
#include <cstdint>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/synthesis/argument_touches.h"
#include "engine/spanish_english/transfer/noun_groups.h"
#include "engine/spanish_english/valency/relative_clauses.h"

namespace es_en {

namespace {

constexpr int16_t kDefinite = 3;
constexpr int16_t kBe = 70;

int16_t I16(int v) { return static_cast<int16_t>(v); }
bool Valid(CEngine* e, int p) { return p >= 0 && p < INT16_MAX && IsValidPosition(e, I16(p)) != 0; }
bool LevelOk(CEngine* e, int16_t k) { return e != nullptr && e->sentence != nullptr && k >= 0 && k < CLAUSE_LEVELS; }

CWordSlot* Slot(CEngine* e, int p) { return Valid(e, p) ? GetSlotAt(e, I16(p)) : nullptr; }
int Count(CEngine* e, int p) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr ? s->Count() : 0;
}
CWord* Alt(CEngine* e, int p, int i) {
  CWordSlot* s = Slot(e, p);
  return s != nullptr && i >= 0 && i < s->Count() ? s->GetAt(i) : nullptr;
}
bool Is(CEngine* e, CWord* w, char cls) { return w != nullptr && WordHasClass(e, w, cls) != 0; }
bool Separator(CEngine* e, CWord* w) { return w != nullptr && WordIsSeparator(e, w) != 0; }
bool HasComma(CEngine* e, CWord* w) { return w != nullptr && WordGetCode(e, w, 404) == ','; }
unsigned char PrepClass(CEngine* e, CWord* w) {
  return w != nullptr && WordIsPreposition(e, w) != 0 ? static_cast<unsigned char>(WordGetPrepositionCode3(e, w)) : 0;
}

void AddComma(CEngine* e, CWord* w, int16_t atEnd) {
  WordAddTranslation(e, w, ",", atEnd);
  WordSetCode(e, w, 404, ',');
}

// The infinitive (or temporal-clause verb) of an opening phrase of
// preposition ('a', 0xA0, 0xA4), optional article and verb at position i.
bool OpensWithInfinitivePhrase(CEngine* e, int16_t i) {
  const int16_t j = FindNextVerbAlternative(e, i, 0);
  CWord* verb = Alt(e, i, j);
  if (j <= 0 || verb == nullptr) return false;
  if (WordIsInfinitive(e, verb) == 0 && WordHasCode(e, verb, 'v', 21, 'I') == 0) return false;
  const unsigned char before = PrepClass(e, Alt(e, i, j - 1));
  if (before == 'a' || before == 0xA0 || before == 0xA4) return true;
  return j > 1 && PrepClass(e, Alt(e, i, j - 2)) == 'a' && Is(e, Alt(e, i, j - 1), 't') &&
         WordIsArticle(e, Alt(e, i, j - 1)) != 0;
}

}  // namespace

void InsertComplementArticle(CEngine* e, int16_t k) {
  if (!LevelOk(e, k)) return;
  const int16_t p = e->selectedValencyB[k].argumentPos;
  if (!Valid(e, p)) return;
  TranslateEnoughEvery(e, p);
  CWord* w = Alt(e, p, WordIsPreposition(e, Alt(e, p, 0)) != 0 ? 1 : 0);
  if (w == nullptr || InsertBareNounArticle(e, p) != 0) return;
  const int16_t c = e->candidateGroup[k].word;
  if (GetRoleAt(e, p) == 'S' && IsInfinitiveAt(e, p) != 0 && Valid(e, c) && HasPronounCode3At(e, c, 'Z') != 0)
    SetTranslationAt(e, c, "it");
}

void AdjustPersonalAArgument(CEngine* e, int16_t k) {
  if (!LevelOk(e, k)) return;
  const int16_t a = e->selectedValencyA[k].argumentPos;
  const int16_t v = e->predicate[k];
  if (!Valid(e, a)) return;
  if (Valid(e, v) && VerbCode130Is3At(e, v) != 0) {
    const int16_t be = I16(g_flexHeader[17] + kBe);
    for (int i = 0; i < Count(e, a); ++i) {
      CWord* w = Alt(e, a, i);
      if (WordIsParticiple(e, w) == 0) continue;
      for (int j = 0; j < w->homonyms.Count(); ++j) {
        CHomonym* h = w->homonyms.GetAt(j);
        if (h->Count() > 1 && h->GetAt(0)->code == be) h->RemoveTranslation(0);
      }
    }
  }
  CWord* first = Alt(e, a, 0);
  const bool article = first != nullptr && WordIsArticle(e, first) != 0;
  const bool prepArticle = first != nullptr && WordIsPreposition(e, first) != 0 && Alt(e, a, 1) != nullptr &&
                           WordIsArticle(e, Alt(e, a, 1)) != 0;
  if (HasAdjectiveCode32At(e, a, '2') != 0 && (article || prepArticle)) RunDeterminerRuleAt(e, kDefinite, a);
}

void MoveParticleAndPunctuateInfinitives(CEngine* e, int16_t k) {
  if (!LevelOk(e, k)) return;
  const int16_t v = e->predicate[k];
  if (Valid(e, v)) {
    for (int i = e->clauseStart[k]; Valid(e, i) && i < v; ++i) {
      if (GetCodeOfClassAt(e, I16(i), 'k', 10) != 'X') continue;
      MovePosition(e, I16(i), I16(e->clauseEnd[k] + 1));
      break;
    }
  }
  const int16_t s = e->clauseStart[k];
  for (int i = s; Valid(e, i) && i < e->predicate[k]; ++i) {
    if (GetRoleAt(e, I16(i)) != 'S' || i == e->candidateGroup[k].word) continue;
    if (!OpensWithInfinitivePhrase(e, I16(i))) continue;
    CWord* last = Alt(e, i, Count(e, i) - 1);
    if (Valid(e, i + 1) && !Separator(e, Alt(e, i + 1, 0)) && !HasComma(e, last)) AddComma(e, last, 1);
    CWord* first = Alt(e, i, 0);
    if (i > s && Valid(e, i - 1) && !Separator(e, Alt(e, i - 1, 0)) && !Separator(e, first) && !HasComma(e, first))
      AddComma(e, first, 0);
  }
}

void SilenceInfinitiveSubject(CEngine* e, int16_t k, int16_t p, int16_t q) {
  if (!LevelOk(e, k) || !Valid(e, p) || !Valid(e, q)) return;
  CWord* verb = Alt(e, e->predicate[k], 0);
  if (IsSubjectWord(e, k, p, -1) == 0 || verb == nullptr || WordIsInfinitive(e, verb) == 0 ||
      HasPronounCode3At(e, q, 'N') == 0)
    return;
  SetTranslationAt(e, p, "");
  SetCodeOfClassAt(e, p, 'm', 20, 'X');
}

namespace {

// The trailing fixed texts of a reading that begins with a verb text ("ask"
// "for"); the index of the first, or the count when there is none.
int ParticleStart(CHomonym* h) {
  int j = h != nullptr ? h->Count() : 0;
  while (j > 1 && h->GetAt(j - 1)->code == kFixedTextCode) --j;
  return j > 0 && IsVerbParadigm(h->GetAt(j - 1)->code) != 0 ? j : (h != nullptr ? h->Count() : 0);
}

// A verb of two objects whose English ends in a particle ("pedir": ask for,
// "devolver": give back): its dative pronoun right behind it, with a noun
// after that, takes the particle behind itself ("asked him for a favour",
// not "asked for him a favour").
void MoveParticleBehindDativePronoun(CEngine* e, int16_t k) {
  const int16_t v = e->predicate[k];
  CWord* verb = Alt(e, v, Count(e, v) - 1);
  const int16_t o = I16(v + 1);
  if (verb == nullptr || WordHasCode(e, verb, 'v', 14, 'd') == 0 || IsWordInClause(e, o, k) == 0 ||
      IsWordInClause(e, I16(o + 1), k) == 0 || IsNounAt(e, I16(o + 1)) == 0)
    return;
  // The pronoun's slot may begin with the empty preposition of its frame.
  CWord* pronoun = Alt(e, o, Count(e, o) - 1);
  for (int i = 0; i + 1 < Count(e, o); ++i)
    if (WordIsPreposition(e, Alt(e, o, i)) == 0) return;
  if (pronoun == nullptr || WordIsPronoun(e, pronoun) == 0 || WordHasCodeIn(e, pronoun, 'm', 4, "be") == 0) return;
  CHomonym* first = FirstHomonym(verb);
  const int start = ParticleStart(first);
  if (start >= first->Count()) return;
  for (int j = start; j < first->Count(); ++j) WordAddTranslation(e, pronoun, first->GetAt(j)->text, 1);
  for (int h = 0; h < verb->homonyms.Count(); ++h) {
    CHomonym* r = verb->homonyms.GetAt(h);
    for (int j = r->Count() - 1; j >= ParticleStart(r); --j) r->RemoveTranslation(j);
  }
}

}  // namespace

void MoveObjectPronounIntoVerbGroup(CEngine* e, int16_t k) {
  if (!LevelOk(e, k)) return;
  MoveParticleBehindDativePronoun(e, k);
  const int16_t v = e->predicate[k];
  CWordSlot* verbs = Slot(e, v);
  if (verbs == nullptr || verbs->second >= verbs->third) return;
  const int16_t first = verbs->second;
  if (HasObject(e, k, first) == 0) return;
  const int16_t o = GetObjectWord(e, k, first);
  if (!Valid(e, o) || o <= v || IsPronounAt(e, o) == 0 || Count(e, o) >= 3) return;
  int16_t g = I16(first + 1);
  while (g < Count(e, v) && WordIsPronoun(e, Alt(e, v, g)) != 0) ++g;
  // Each alternative of the object goes in turn; the edits keep links and
  // stored predicate variants right. o lies after v, so v stays.
  CWordSlot* object = GetSlotAt(e, o);
  while (object != nullptr && object->Count() > 0) {
    CWord* copy = new CWord(*object->GetAt(0));
    if (InsertAlternative(e, v, g, copy) == 0 || DeleteAlternative(e, o, 0) == 0) return;
    ++g;
    object = GetSlotAt(e, o);
  }
  if (object != nullptr) DeleteWordAt(e, o);
}

CEngine* ClauseHookNoOp(CEngine* e) { return e; }
CEngine* PhraseHookNoOp(CEngine* e) { return e; }
CEngine* ClauseHookNoOp2(CEngine* e, int16_t, int16_t, char*) { return e; }

}  // namespace es_en
