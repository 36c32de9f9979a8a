// The English passive of a verb group marked passive: the main verb in the
// past participle and *be* in the form the tense needs, as a translation
// beside the one it modifies or, for a one-word verb, as a word of its own.
#include "engine/core/text_utils.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/synthesis/verbs/verb_internal.h"
#include "engine/spanish_english/synthesis/verbs/verb_services.h"

namespace es_en {

using namespace verbs;

namespace {

// English verb paradigms, offsets from the verb base of the inflection header.
enum : int16_t { kCan = 17, kHave = 30, kMay = 36, kBe = 70 };
constexpr int16_t kFormParticiple = 7;
constexpr char kNoPassiveMark[] = "_";
constexpr const char* kModalTexts[] = {"will", "must", "would", "should"};

int16_t Paradigm(int16_t offset) { return I16(g_flexHeader[17] + offset); }

bool IsModalTranslation(const TranslationVariant* t) {
  if (t->code == Paradigm(kCan) || t->code == Paradigm(kMay)) return true;
  for (const char* text : kModalTexts)
    if (EqualStrings(t->text, text) != 0) return true;
  return false;
}

// *be* of form f into every reading of w: at index `at`, or (at = -1) in
// front of the first translation with a verb paradigm, else of the last.
void InsertBe(CWord* w, int16_t form, int at) {
  for (int h = 0; h < w->homonyms.Count(); ++h) {
    CHomonym* reading = w->homonyms.GetAt(h);
    const int count = reading->Translations().Count();
    int j = at;
    if (j < 0) {
      j = count > 0 ? count - 1 : 0;
      for (int t = 0; t < count; ++t)
        if (IsVerbParadigm(reading->Translations().GetAt(t)->code) != 0) {
          j = t;
          break;
        }
    }
    if (j > count) j = count;
    reading->InsertTranslation(j, NewTranslationVariant("", Paradigm(kBe), form));
  }
}

int16_t LastForm(CWord* w) {
  CHomonym* h = FirstHomonym(w);
  const int count = h != nullptr ? h->Translations().Count() : 0;
  return count > 0 ? h->Translations().GetAt(count - 1)->form : 1;
}

// A one-word verb: *be* as a position of its own, joined in front of the
// participle so that groupFirst names the participle.
void SplitIntoBeAndParticiple(CEngine* e, int16_t p) {
  CWordSlot* slot = GetSlotAt(e, p);
  const int16_t groupFirst = slot->second;
  if (InsertWordAt(e, p, slot->GetAt(0)) == 0) return;
  CWord* verb = GetWordAtAlt(e, I16(p + 1), 0);
  WordSetVerbCode2(e, verb, '\x01');
  // The rows of an inflected form come from its ending, not from the code:
  // they are made those of the participle here.
  if (!HasRow(e, verb, kForm, kParticiple)) VerbOp2(e, verb, 'x', kForm, kParticiple, kDictForm, kParticiple);
  SelectModalForm(e, verb, I16(p + 1), -1);
  CWord* be = GetWordAtAlt(e, p, 0);
  while (be->homonyms.Count() > 1) be->homonyms.RemoveAt(be->homonyms.Count() - 1);
  SetCodedTranslationAt(e, p, Paradigm(kBe), 1, "");
  SelectModalFormAt(e, p);
  SetCodeOfClassAt(e, I16(p + 1), 'v', 24, '0');
  if (CWordSlot* joined = JoinPositionRange(e, p, I16(p + 1), I16(p + 1))) joined->second = I16(groupFirst + 1);
}

void SingleVerb(CEngine* e, int16_t p, int16_t a, CWord* w, const TranslationVariant* t) {
  if (t->code == Paradigm(kBe)) return;
  if (IsModalTranslation(t)) return InsertBe(w, 1, 1);
  if (t->code == Paradigm(kHave) &&
      (FirstHomonym(w)->Translations().Count() > 1 || WordHasCodeIn(e, GetWordAt(e, p), 'v', kPosVerbFamily, "psdhtq") == 0))
    return InsertBe(w, kFormParticiple, 1);
  if (a >= 1) {
    SelectModalForm(e, w, p, -1);
    const int16_t f = LastForm(w);
    SetWordObjectForm(e, w, kFormParticiple);
    return InsertBe(w, f, 0);
  }
  SplitIntoBeAndParticiple(e, p);
}

void CompoundGroup(CEngine* e, int16_t p, int16_t a, CWord* w, const TranslationVariant* t) {
  CWord* first = GetWordAtAlt(e, p, 0);
  const TranslationVariant* lead = WordGetTranslation(e, first, 0, 0);
  const bool participleOnly = (HasRow(e, first, kForm, 4) && HasRow(e, w, kForm, 4)) ||
                              (HasRow(e, first, kForm, 64) && HasRow(e, w, kForm, 64)) ||
                              (HasRow(e, first, kForm, 1) && HasRow(e, w, kForm, kGerund)) ||
                              (a == GetSlotAt(e, p)->second && lead != nullptr && lead->code == Paradigm(kBe));
  if (participleOnly) return SetWordObjectForm(e, w, kFormParticiple);
  if (t->code == Paradigm(kBe)) return;
  SelectModalForm(e, w, p, -1);
  const TranslationVariant* now = WordGetTranslation(e, w, 0, 0);
  const int16_t f = now != nullptr && now->form != 0 ? now->form : 1;
  SetWordObjectForm(e, w, kFormParticiple);
  InsertBe(w, f, -1);
}

}  // namespace

void ApplyPassiveForm(CEngine* e, int16_t p, int16_t a) {
  if (e == nullptr || e->sentence == nullptr) return;
  CWordSlot* slot = GetSlotAt(e, p);
  if (slot == nullptr) return;
  // A clitic slot bound to any variant (-1) names the position's current reading.
  if (a < 0) a = slot->current;
  CWord* w = slot->GetAt(a);
  const TranslationVariant* t = WordGetTranslation(e, w, 0, 0);
  if (w == nullptr || t == nullptr || WordFindHomonymWithShortCodeChar(e, w, kNoPassiveMark) != 0) return;
  const bool compound = a >= 1 && (VerbCode18IsAAtAlt(e, p, 0) != 0 || VerbCode130InPsdhtqAtAlt(e, p, 0) != 0);
  if (compound)
    CompoundGroup(e, p, a, w, t);
  else
    SingleVerb(e, p, a, w, t);
}

void ApplyPassiveFormAt(CEngine* e, int16_t p) {
  CWordSlot* slot = e != nullptr ? GetSlotAt(e, p) : nullptr;
  if (slot != nullptr) ApplyPassiveForm(e, p, slot->current);
}

void DropRedundantBeTranslation(CEngine* e, int16_t p) {
  CWordSlot* slot = e != nullptr ? GetSlotAt(e, p) : nullptr;
  if (slot == nullptr || slot->current != 1 || slot->Count() < 2) return;
  CWord* first = slot->GetAt(0);
  if (!HasRow(e, first, kForm, 4) || WordHasSingleVerbForm(e, first) == 0) return;
  CWord* w = slot->GetAt(1);
  for (int h = 0; h < w->homonyms.Count(); ++h) {
    CHomonym* reading = w->homonyms.GetAt(h);
    if (reading->Translations().Count() > 1 && reading->Translations().GetAt(0)->code == Paradigm(kBe))
      reading->RemoveTranslation(0);
  }
}

}  // namespace es_en
