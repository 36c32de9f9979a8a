// The English modal of a Spanish auxiliary: the entry points, "be able" for
// "can", the modal put in front of a verb, and the conditional form.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/automata/verb_group_internal.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Tenses in which English has no form of "can".
constexpr int16_t kBeAbleTenses[] = {1, 16, 1024, 512, 128};
constexpr unsigned char kToPreposition = 0xE9;

const TranslationVariant* FirstPart(const CHomonym* h) { return h != nullptr && h->Count() > 0 ? h->GetAt(0) : nullptr; }

bool PartReads(const TranslationVariant* part, const char* text) {
  return part != nullptr && std::strcmp(part->text, text) == 0;
}

// The infinitive a "be able" governs takes "to".
void MarkBeAbleFrame(CHomonym* h) {
  // Only slots marked '*' whose letter 2 is still '0' are changed, so a preposition already set
  // there survives. Slots with 1024 in values[1] are left out.
  if (h->valencyFrame == nullptr) return;
  for (int i = 0; i < kValencyFrameEntries; ++i) {
    ValencySlot& s = h->valencyFrame[i];
    if (s.mark == '*' && s.letters[2] == '0' && s.values[1] != 1024) s.letters[2] = static_cast<char>(kToPreposition);
  }
}

// The count is tested first because the second part is read too. This catches readings that no
// longer begin with a verb code because fixed text was put before it.
bool IsFixedBeforeVerb(const CHomonym* h) {
  return h->Count() > 1 && h->GetAt(0)->code == kFixedTextCode && IsEnglishVerbCode(h->GetAt(1)->code);
}

// W reads T alone: "@" or a verb whose text is dropped (code 22 'n').
bool ReplacedWhole(CEngine* e, CWord* w, const char* text) {
  // Only the first part of the first reading is tested for "@". A true result tells the caller
  // that the translation is finished and nothing may be added in front.
  const TranslationVariant* first = FirstPart(FirstHomonym(w));
  if (!PartReads(first, "@") && WordGetCodeOfClass(e, w, 'v', 22) != 'n') return false;
  WordSetTranslation(e, w, text);
  return true;
}

void AddInFront(CHomonym* h, const char* text) {
  if (TranslationVariant* part = NewTranslationVariant(text, kFixedTextCode, 0)) h->InsertTranslation(0, part);
}

}  // namespace

// Readings whose first part is not "can" are left alone. A second call changes nothing more,
// because the converted readings then begin with "be". The result counts all readings of the word,
// not the converted ones.
int16_t UseBeAbleForm(CEngine*, CWord* word) {
  if (word == nullptr) return 0;
  for (int j = 0; j < word->homonyms.Count(); ++j) {
    CHomonym* h = word->homonyms.GetAt(j);
    TranslationVariant* first = h->Count() > 0 ? h->GetAt(0) : nullptr;
    if (first == nullptr || first->code != VerbCode(kCanOffset)) continue;
    // The code goes from base + 17 to base + 70 and the old text is emptied, while the form number
    // is kept. "able" then goes in at index 1, directly after "be" and before any further parts.
    first->code = VerbCode(kBeOffset);
    first->text[0] = 0;
    if (TranslationVariant* able = NewTranslationVariant("able", kFixedTextCode, 0)) h->InsertTranslation(1, able);
    h->grammarCode[419] = 't';
    h->grammarCode[25] = 't';
    MarkBeAbleFrame(h);
  }
  return static_cast<int16_t>(word->homonyms.Count());
}

void AddModalAuxiliary(CEngine* e, CWord* w, const char* text) {
  if (e == nullptr || w == nullptr || text == nullptr) return;
  SetVerbObjectForm(e, w, kFormBase);
  const bool will = std::strcmp(text, "will") == 0;
  // A word that already begins with this modal is left as it is, so a repeated call does not
  // double it.
  if (PartReads(FirstPart(FirstHomonym(w)), text) || ReplacedWhole(e, w, text)) return;
  if (WordHasVerbFeatureRow(e, w, kFeaturePerson, 1, -1, 0, -1, 0) != 0) {
    // Must come before the modal is added: the conversion looks for "can" in the first part, which
    // the added text would occupy. The result is of the kind "will be able", since "can" cannot
    // follow another modal.
    UseBeAbleForm(e, w);
    if (will) {
      AddTranslationToVerbHomonyms(e, w, kFixedTextCode, 0, text, 0);
      return;
    }
    for (int j = 0; j < w->homonyms.Count(); ++j) {
      CHomonym* h = w->homonyms.GetAt(j);
      const TranslationVariant* first = FirstPart(h);
      if (first != nullptr && (IsEnglishVerbCode(first->code) || IsFixedBeforeVerb(h))) AddInFront(h, text);
    }
    return;
  }
  if (will) {
    AddTranslationToVerbHomonyms(e, w, kFixedTextCode, 0, text, 0);
    return;
  }
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    TranslationVariant* first = h->Count() > 0 ? h->GetAt(0) : nullptr;
    if (first == nullptr) continue;
    // "can" takes form 4 here and gets no word in front; other English verbs keep their form and
    // get the text as a new first part.
    if (first->code == VerbCode(kCanOffset))
      first->form = 4;
    else if (IsEnglishVerbCode(first->code))
      AddInFront(h, text);
  }
}

// Works in two ways. With a word list, only the dictionary tense of the word counts, and position
// and level are not used. Without one, the slot at the position is walked and each word reached
// there is handed to SelectAuxiliaryForm together with w.
void SelectModalForm(CEngine* e, CWord* w, int16_t position, int16_t level) {
  if (e == nullptr || w == nullptr) return;
  if (e->wordList != nullptr) {
    for (int16_t tense : kBeAbleTenses)
      if (WordHasDictTense(e, w, tense)) {
        UseBeAbleForm(e, w);
        // One matching tense is enough, since the conversion already covers all readings.
        break;
      }
    return;
  }
  CWordSlot* slot = GetSlotAt(e, position);
  if (slot == nullptr) return;
  int16_t i = slot->second;
  for (bool first = true;;) {
    if (i < 0 || i >= slot->Count()) return;
    CWord* d = slot->GetAt(i);
    // When word 0 has code 18 'A' and word 1 is a participle or gerund, the walk starts at word 1
    // instead of slot->second. The flag allows this once: with second = 3 the walk goes 1, then 3,
    // and without the flag it would jump back to 1 without end.
    if (first && i == slot->second && i > 1 && WordVerbCode18IsA(e, slot->GetAt(0)) != 0 &&
        (WordIsParticiple(e, slot->GetAt(1)) != 0 || WordIsGerund(e, slot->GetAt(1)) != 0)) {
      d = slot->GetAt(1);
      i = 1;
      first = false;
    }
    SelectAuxiliaryForm(e, w, d, position, level);
    // The walk goes on only over a separator with a word behind it, so it steps by two, for
    // example from 1 over the separator at 2 to 3.
    if (i + 2 >= slot->Count() || WordIsSeparator(e, slot->GetAt(i + 1)) == 0) return;
    i = static_cast<int16_t>(i + 2);
    // A word with code 16 'P' ends the walk before it is handled itself.
    if (WordVerbCode16IsP(e, slot->GetAt(i)) != 0) return;
  }
}

// The word comes from the word list when there is one, otherwise from the slots, which matches the
// two branches of SelectModalForm.
void SelectModalFormAt(CEngine* e, int16_t position) {
  if (e == nullptr) return;
  CWord* word = e->wordList != nullptr ? GetWordListWordAt(e, position) : GetWordAtAlt(e, position, 0);
  if (word != nullptr) SelectModalForm(e, word, position, -1);
}

// A word with rows for both 1 and 16 gets form 3 and no "would", because 1 is tested first. With
// none of the four verb forms the word stays unchanged.
void SetConditionalForm(CEngine* e, int16_t position) {
  if (e == nullptr || !IsWordPosition(e, position)) return;
  // By the verb form, first match: 1 and 2 "is", 16 "would", 4 "was".
  if (HasTenseAt(e, position, 1))
    SetVerbForm(e, position, 3);
  else if (HasTenseAt(e, position, 16))
    AddTranslationAt(e, position, "would", 0);
  else if (HasTenseAt(e, position, 2))
    SetVerbForm(e, position, 3);
  else if (HasTenseAt(e, position, 4))
    SetVerbForm(e, position, 5);
}

}  // namespace es_en
