// Translation rules over one word or group: attribute groups, the English
// possessive after "de", the fixes for "well", "not" and "born", and "any" +
// "another" turned into "any" + "other".
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_form.h"
#include "engine/spanish_english/core/word_joining.h"

namespace es_en {

namespace {

// Applies translation rules to one word or noun group by choosing readings through their short
// codes, changing forms and joining words. An attribute group is first filtered noun by noun and
// then joined, either as a coordinated group or as an "-ing" attribute. The possessive rule runs a
// chain of refusals over the noun group records before it gives the possessor its form and filters
// the readings of both sides. The word fixes reorder or replace translations in a fixed sequence
// where later steps see the results of earlier ones. Everything is changed in place, and a 0 from
// the attribute rule does not mean that the group is untouched.
constexpr char kAttributeMark[] = "\x1E";
constexpr char kDroppedInGroups[] = "\x9F";
constexpr char kPossessiveMark[] = "\x9D";

bool EndsWithIng(const char* text) {
  size_t n = std::strlen(text);
  return n >= 3 && std::strcmp(text + n - 3, "ing") == 0;
}

// The last translation text of the first reading at pos; "" when none.
const char* LastTranslationText(CEngine* e, int16_t pos) {
  CHomonym* h = FirstHomonym(GetWordAt(e, pos));
  const TranslationVariant* t = h != nullptr ? h->GetAt(h->Count() - 1) : nullptr;
  return t != nullptr ? t->text : "";
}

bool IsCommaOrConjunction(CEngine* e, int16_t pos) { return GetClassLetterAt(e, pos) == ',' || IsConjunctionAt(e, pos); }

// Puts the first translation at `from` in front of the translations at `to` as fixed text.
void PrependFixedFrom(CEngine* e, int16_t from, int16_t to) {
  // A source word without a translation adds nothing. Only the text is carried over; its code and
  // form are replaced by those of a fixed text.
  if (const TranslationVariant* t = GetTranslationAt(e, from, 0, 0)) AddCodedTranslationAt(e, to, kFixedTextCode, 0, t->text, 0);
}

int16_t JoinCoordinatedGroup(CEngine* e, int16_t a, int16_t end) {
  // The caller filters from a + 1 on, so the word at a gets its filtering here. It loses the
  // readings with the attribute mark, while the nouns after it keep them.
  DropByShortCodeAt(e, a, kDroppedInGroups, 0);
  DropByShortCodeAt(e, a, kAttributeMark, 0);
  int16_t p = IsCommaOrConjunction(e, a + 1) ? a + 3 : a + 2;
  const int16_t t = p;
  // Steps of three gather later members into the word at t. With a = 1, a comma at 2 and end = 8,
  // t is 4: the first translation at 5 goes in front of those at 4, then 7 is joined with 4. The
  // next step would need position 10, so the loop ends.
  while (p + 3 <= end) {
    PrependFixedFrom(e, p + 1, t);
    p += 3;
    JoinWords(e, p, t, t);
  }
  if (GetPrepositionCode3At(e, a + 1) == 'd') {
    // The last join brings in the word at a. Which partner it gets depends on what follows a: a +
    // 2 after a 'd' preposition, a + 3 after a comma or conjunction when an adjective stands
    // before a, else the word at end.
    JoinWords(e, a + 2, a, a);
  } else if (IsCommaOrConjunction(e, a + 1) && a + 3 <= end && a > 1 && IsAdjectiveAt(e, a - 1)) {
    PrependFixedFrom(e, a + 1, a + 3);
    JoinWords(e, a + 3, a, a);
  } else {
    JoinWords(e, end, a, a);
  }
  return 1;
}

bool JoinsAsIngAttribute(CEngine* e, int16_t a, int16_t end) {
  const char* lastOfA = LastTranslationText(e, a);
  const char* lastOfE = LastTranslationText(e, end);
  // The group must be exactly three positions long. The length test keeps a bare "ing" from
  // counting as an "-ing" word, so on the texts alone "swimming" with "pool" passes and "swimming"
  // with "training" does not.
  return end == a + 2 && !HasNounCode31At(e, a, 'f') && !HasNounSemClassInAt(e, end, "ngby") &&
         HomonymCountAt(e, a) == 1 && std::strlen(lastOfA) > 3 && EndsWithIng(lastOfA) &&
         !HasNounCode32InAt(e, end, "abem[q") && !HasNounCode32InAt(e, a, "abem[q") && HasNounCode32At(e, a, 'v') &&
         !(std::strlen(lastOfE) > 3 && EndsWithIng(lastOfE));
}

}  // namespace

int16_t JoinAttributeGroup(CEngine* e, int16_t a, int16_t end) {
  if (GetWordAt(e, a) == nullptr || GetWordAt(e, end) == nullptr || RunApplyAgedRule(e, a, end)) return 0;
  // One noun from a + 2 on without a marked reading makes the group uncoordinated; other words are
  // not looked at. If end is a + 1 nothing is tested and the group counts as coordinated.
  bool coordinated = true;
  for (int16_t c = a + 2; c <= end && coordinated; ++c)
    coordinated = !(IsNounAt(e, c) && FindMarked1EHomonymAt(e, c) == 0);
  for (int16_t j = a + 1; j <= end; ++j) {
    if (!IsNounAt(e, j)) continue;
    DropByShortCodeAt(e, j, kDroppedInGroups, 0);
    // This must follow the scan above, since the filter changes the very readings the scan looks
    // for.
    if (coordinated) KeepByShortCodeAt(e, j, kAttributeMark);
    else DropByShortCodeAt(e, j, kAttributeMark, 0);
  }
  if (coordinated) return JoinCoordinatedGroup(e, a, end);
  // The short-code filters have already run, so the readings may differ even though the answer is
  // 0.
  if (!JoinsAsIngAttribute(e, a, end)) return 0;
  JoinWords(e, a, end, a);
  return 1;
}

// --- Possessive ----------------------------------------------------------------------------

namespace {

int16_t WordCountOfList(CEngine* e) {
  // The word list takes precedence over the sentence; with neither, the count is 0 and a test for
  // a following word fails.
  if (e->wordList != nullptr) return e->wordList->Count();
  return e->sentence != nullptr ? e->sentence->Count() : 0;
}

bool IsDeterminerAt(CEngine* e, int16_t s) { return IsArticleAt(e, s) || IsPronAdjectiveAt(e, s) || IsNumeralAt(e, s); }

// A "de" before the possessor at c: just before it, or before a possessive
// determiner that opens the possessor ("de mi madre").
bool DeBeforePossessor(CEngine* e, int16_t c) {
  const auto before = [c](int n) { return static_cast<int16_t>(c - n); };
  return GetPrepositionCode3At(e, before(1)) == 'd' ||
         (IsPossessiveDeterminerAt(e, before(1)) != 0 && GetPrepositionCode3At(e, before(2)) == 'd');
}

// The possessor's readings: the last noun-paradigm translation whose paradigm
// has the possessive form gets it; 1 when one did.
bool SetPossessiveForms(CEngine* e, int16_t c) {
  // Form 4 is used only when the noun can be plural and cannot be singular. If both or neither are
  // possible, form 3 is chosen.
  const int16_t form = CanBePluralAt(e, c, 'n') && !CanBeSingularAt(e, c, 'n') ? 4 : 3;
  bool done = false;
  ForEachReading(GetWordAt(e, c), [&](CHomonym* h) {
    for (int t = h->Count() - 1; t >= 0; --t) {
      TranslationVariant* v = h->GetAt(t);
      // The walk goes backwards and ends at the first translation that is not a noun, so nouns in
      // front of a verb are not reached. With noun, verb, noun only the last is tried.
      if (!IsNounParadigm(v->code)) break;
      char text[256] = {};
      GetDictionaryText(e, text, v->code, form);
      // An empty text or a lone "&" means the paradigm has no such form, and the noun before it is
      // tried.
      if (text[0] == '\0' || EqualStrings(text, "&")) continue;
      v->form = form;
      done = true;
      break;
    }
  });
  return done;
}

}  // namespace

int16_t IsPossessiveDeterminerAt(CEngine* e, int16_t pos) {
  if (!IsValidPosition(e, pos) || !IsPronAdjectiveAt(e, pos)) return 0;
  // Only the first reading of part of speech 's' counts; a later one with a matching translation
  // is not considered.
  const CHomonym* h = FindReading(GetWordAt(e, pos), [](const CHomonym* r) { return r->partOfSpeech == 's'; });
  const TranslationVariant* t = h != nullptr && h->Count() > 0 ? h->GetAt(0) : nullptr;
  return t != nullptr && IsPronounParadigm(t->code) && t->form == 3 ? 1 : 0;
}

int16_t MakePossessiveForm(CEngine* e, int16_t g) {
  // The possessed noun is read from record g - 2, so g must be at least 2; the upper bound keeps g
  // inside the records.
  if (e == nullptr || g <= 1 || g >= kGroupRecordMax) return 0;
  const int16_t c = e->nounGroupState.groupRecords[g].open;
  const int16_t d = e->nounGroupState.groupRecords[g - 2].open;
  if (!RunGroupOpensWithNoun(e, static_cast<int16_t>(g - 2))) return 0;
  // A separator followed by a noun that shares codes and semantic class with the possessor
  // suggests a list, and the possessive is refused.
  if (IsValidPosition(e, c + 2) && IsSeparatorAt(e, c + 1) && ShareNounCode32At(e, c, c + 2) &&
      SameNounSemClassAt(e, c, c + 2))
    return 0;
  if (c + 1 < WordCountOfList(e) && FindChar(GetClassLetterAt(e, c + 1), ",c") && HasNounSemClassInAt(e, c, "apnxy")) {
    int n = FindGroupNoun(e, c + 1, 1, 'a');
    if (IsValidPosition(e, static_cast<int16_t>(n)) && HasNounSemClassInAt(e, static_cast<int16_t>(n), "apnxy")) return 0;
  }
  if (!DeBeforePossessor(e, c)) return 0;
  if (HasNounCode32InAt(e, d, "$\x94\x95") || HasNounCode32At(e, d, 'i') || HasNounCode65At(e, d, '\x94')) return 0;
  // s is to become the first word after the determiners of the possessed group. Group 2 starts at
  // the run's start, or just past the preposition when one follows a recorded "de" head: head 3
  // and preposition 4 give s = 5.
  int16_t s = g == 2 ? e->nounGroupState.runStart : e->nounGroupState.groupRecords[g - 2].start;
  const int16_t de = e->nounGroupState.deHeadPosition;
  if (g == 2 && de != 0 && IsPrepositionAt(e, de + 1)) s = de + 2;
  while (s < (g == 2 ? d : c) && IsDeterminerAt(e, s)) ++s;
  if (GetEnclosureMarkAt(e, c) == '"' || HomonymCountAt(e, c) == 0) return 0;
  // The readings are filtered only once a form has been set. Otherwise the words at s and c would
  // be matched for a possessive that was never made.
  if (!SetPossessiveForms(e, c)) return 0;
  KeepByShortCodeAt(e, s, kPossessiveMark);
  DropByShortCodeAt(e, c, kPossessiveMark, 0);
  FixWordTranslations(e, c);
  return 1;
}

// --- Word fixes ---------------------------------------------------------------------------

void ApplyWellNotBorn(CEngine* e, CWord* word) {
  if (word == nullptr) return;
  WordDropByShortCode(e, word, "+", 0);
  WordKeepByShortCode(e, word, ")");
  WordDropByShortCode(e, word, "\x16", 0);
  SetWordObjectForm(e, word, 7);
  ForEachReading(word, [](CHomonym* h) {  // a trailing fixed "well" moves to the front
    const TranslationVariant* last = h->GetAt(h->Count() - 1);
    // At least two translations are required, so a lone "well" stays, and the last one is read
    // only when it exists. "made", "well" becomes "well", "made".
    if (h->Count() > 1 && last->code == kFixedTextCode && EqualStrings(last->text, "well")) {
      h->RemoveTranslation(h->Count() - 1);
      h->InsertTranslation(0, NewTranslationVariant("well", kFixedTextCode, 0));
    }
  });
  // Fetched after the move above, so the check for "not" sees the present front. Only the first
  // reading is checked, but the insertion then goes to every reading.
  const TranslationVariant* first = WordGetTranslation(e, word, 0, 0);
  if (word->FindHomonymWithCodeChar("\xAD") && !(first != nullptr && EqualStrings(first->text, "not")))
    ForEachReading(word, [](CHomonym* h) { h->InsertTranslation(h->firstIndex, NewTranslationVariant("not", kFixedTextCode, 0)); });
  // This comes last because it replaces all translations, including a "well" or "not" placed
  // above.
  if (WordHasVerbCode130(e, word, 'i')) WordSetTranslation(e, word, "born");
}
void ApplyWellNotBornAt(CEngine* e, int16_t pos) { ApplyWellNotBorn(e, GetWordAt(e, pos)); }

// --- "any other" ----------------------------------------------------------------------------

static bool IsSingleTranslationPronAdjective(CEngine* e, CWord* w, const char* text) {
  const TranslationVariant* t = WordGetTranslation(e, w, 0, 0);
  // The two counts are checked before the text is compared, which ensures there is a translation
  // to read.
  return WordIsPronAdjective(e, w) && ReadingCount(w) == 1 && ReadingOf(w, 0)->Count() == 1 && EqualStrings(t->text, text);
}

void MergeAnyOtherAt(CEngine* e, int16_t pos, int16_t b, int16_t c, int16_t d, int16_t last) {
  CWordSlot* slot = GetSlotAt(e, pos);
  // Neighbouring alternatives are compared, and i + 1 stays below the slot's count so that a pair
  // is complete. "any", "another" becomes "any", "other"; the second keeps its place and gets a
  // paradigm code in place of its old one.
  for (int i = 0; slot != nullptr && i + 1 < slot->current; ++i)
    if (IsSingleTranslationPronAdjective(e, slot->GetAt(i), "any") &&
        IsSingleTranslationPronAdjective(e, slot->GetAt(i + 1), "another"))
      WordSetCodedTranslation(e, slot->GetAt(i + 1), static_cast<int16_t>(g_flexHeader[16] + 1), 1, "other");
  // Runs whether or not a pair was changed, and after the loop, so it works on the final texts.
  RunResolveSlotNounGroup(e, pos, b, c, d, last);
}

}  // namespace es_en
