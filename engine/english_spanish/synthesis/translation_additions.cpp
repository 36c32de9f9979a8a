// Words and texts put in front of, into or behind every translation variant
// of a word, and leading texts taken off again.
#include <cstring>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {
namespace {

// Edits the translation variants of one word: additions go in front of or behind a variant, and a
// leading text can be cut off again. The adding functions load the record into a list, change it
// and store it once at the end, so an early return leaves the record as it was. A word without
// variants mostly receives the addition as its single item. RemoveVariantPrefix takes a different
// route, through an acquired list and AlternativesToWord, because it also serves tokens.
constexpr int16_t kFlag = 1000;
constexpr char kJoin[] = "\x01";
// A first item of one of these characters takes a fixed word directly, with
// no blank before it (the full stop too: "y el tambien.").
constexpr char kDirectlyPrefixed[] = ".,:;!?";

bool IsEmptyText(const char* t) { return t == nullptr || t[0] == '\0'; }
bool IsBlankOrJoin(char c) { return c == ' ' || c == kJoiningBlank; }

// One item with a form above 1000 makes the variant reflexive: 1003 counts, 1000 itself does not.
// A negative start gives false.
bool HasReflexiveItem(const AlternativesList* list, int start) {
  const int end = GetAlternativeEnd(list, start);
  for (int k = start; k >= 0 && k <= end; ++k)
    if (list->parts[k].form > kFlag) return true;
  return false;
}

// Visits the variant starts from the last to the first, so that an item
// added to one variant does not move the starts still to come.
template <typename Visit>
void ForEachVariantBackward(AlternativesList* list, Visit visit) {
  // The starts are read once, so a visit may insert or delete inside its own variant but must not
  // shift an earlier one.
  int starts[kAltParts];
  const int n = VariantStarts(list, starts);
  for (int v = n - 1; v >= 0; --v) visit(v, starts[v]);
}

// The word's only variant when it has none: one item (text, p, f).
void SetOnlyItem(AlternativesList* list, const char* text, int16_t p, int16_t f) {
  InsertPart(list, 0, text, p, f, 0);
}

// Whether the variant takes the addition of modes 1 (reflexive) and 2 (not).
bool ModeTakes(int16_t mode, bool reflexive) {
  // A mode other than 0, 1 or 2 takes no variant.
  return mode == 0 || (mode == 1 && reflexive) || (mode == 2 && !reflexive);
}

}  // namespace

// The paradigm p of the added word picks the branch, not that of the item already there. Fixed
// text is merged into the first item's text; a word to be inflected becomes an item before it.
void PrependWordToTranslation(CEngine* e, int16_t i, const char* w, int16_t p, int16_t f) {
  WordRecord* record = ValidRecord(e, i);
  // An empty w is still accepted with another paradigm, since the item then carries its paradigm
  // and form.
  if (record == nullptr || w == nullptr || (w[0] == '\0' && p == kFixedParadigm)) return;
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  if (CountParts(list) == 0) {
    SetOnlyItem(list, w, p, f);
  } else {
    ForEachVariantBackward(list, [&](int, int x) {
      const AlternativePart& first = list->parts[x];
      if (p == kFixedParadigm) {
        // The test for an empty text has to come first: strchr also finds the terminating NUL and
        // would count an empty item as punctuation.
        const bool lone =
            first.text[0] != '\0' && first.text[1] == '\0' && std::strchr(kDirectlyPrefixed, first.text[0]);
        // Both texts go in at offset 0, so the joiner is inserted before the word: "va" becomes
        // joiner + "va", then "no" + joiner + "va". An empty fixed item gets no joiner, as nothing
        // would follow it.
        if (!lone && !(first.paradigm == kFixedParadigm && first.text[0] == '\0')) InsertPartText(list, x, kJoin, 0);
        InsertPartText(list, x, w, 0);
      } else if (InsertPart(list, x, w, p, f, 0) != 0) {
        // The old first item now stands at x + 1 and takes the joiner. When the list refused the
        // new item this is skipped, so no stray joiner is left in front.
        InsertPartText(list, x + 1, kJoin, 0);
      }
    });
  }
  held.Store(record);
}

void PrependTextToTranslation(CEngine* e, int16_t i, const char* t, int16_t glue, int16_t mode) {
  WordRecord* record = ValidRecord(e, i);
  if (record == nullptr || IsEmptyText(t)) return;
  char text[kAltPartTextSize];
  std::strncpy(text, t, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  size_t length = std::strlen(text);
  // The last character is overwritten whatever it is, so callers that set glue must end t in a
  // blank: "el " becomes "el" + joining blank.
  if (glue != 0) text[length - 1] = kJoiningBlank;
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  if (CountParts(list) == 0) {
    // With no item behind it the text needs no joint, so "de " is stored as "de".
    if (IsBlankOrJoin(text[length - 1])) text[--length] = '\0';
    SetOnlyItem(list, text, kFixedParadigm, 0);
    held.Store(record);
    return;
  }
  // The partner's variant of the same number counts for the reflexive test.
  const int16_t partner = mode != 0 ? FindLinkedWord(e, i) : 0;
  // The partner's list is only read here and never stored.
  CRecordList partnerHeld(e, partner != 0 ? ValidRecord(e, partner) : nullptr);
  int partnerStarts[kAltParts];
  const int partnerCount = partnerHeld.list != nullptr ? VariantStarts(partnerHeld.list, partnerStarts) : 0;
  ForEachVariantBackward(list, [&](int v, int x) {
    bool reflexive = HasReflexiveItem(list, x);
    // With two partner variants, variants 0 and 1 can become reflexive through the partner, while
    // variant 2 is judged by its own items alone.
    if (!reflexive && v < partnerCount) reflexive = HasReflexiveItem(partnerHeld.list, partnerStarts[v]);
    if (ModeTakes(mode, reflexive)) InsertPartText(list, x, text, 0);
  });
  held.Store(record);
}

void PrependGluedText(CEngine* e, int16_t i, const char* t) {
  WordRecord* record = ValidRecord(e, i);
  if (record == nullptr || IsEmptyText(t)) return;
  char text[kAltPartTextSize];
  std::strncpy(text, t, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  const size_t length = std::strlen(text);
  CRecordList held(e, record);
  // This list serves to see whether the word has variants, and is stored only when it has none.
  if (held.list == nullptr) return;
  if (CountParts(held.list) > 0) {
    text[length - 1] = kJoiningBlank;
    // The nested call loads and stores a list of its own. Storing held after it would write the
    // old variants back over the result.
    PrependTextToTranslation(e, i, text, 0, 0);
    return;
  }
  // The final blank is dropped instead of turned into a joint: "el " becomes the lone item "el".
  text[length - 1] = '\0';
  SetOnlyItem(held.list, text, kFixedParadigm, 0);
  held.Store(record);
}

// Unlike PrependWordToTranslation, fixed text becomes an item of its own here too, and no joiner
// is added.
void InsertWordIntoTranslation(CEngine* e, int16_t i, const char* w, int16_t p, int16_t f) {
  WordRecord* record = ValidRecord(e, i);
  if (record == nullptr || w == nullptr || (w[0] == '\0' && (p == 0 || p == kFixedParadigm))) return;
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  if (CountParts(list) == 0)
    SetOnlyItem(list, w, p, f);
  else
    ForEachVariantBackward(list, [&](int, int x) { InsertPart(list, x, w, p, f, 0); });
  held.Store(record);
}

void AppendItemToEveryVariant(CEngine* e, int16_t i, const char* w, int16_t p, int16_t f) {
  WordRecord* record = ValidRecord(e, i);
  if (record == nullptr || w == nullptr || (w[0] == '\0' && (p == 0 || p == kFixedParadigm))) return;
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  // A word without variants stays empty here, whereas AppendWordToTranslation would create an
  // item.
  if (list == nullptr || CountParts(list) == 0) return;
  ForEachVariantBackward(list, [&](int, int x) { InsertPart(list, GetAlternativeEnd(list, x), w, p, f, 1); });
  held.Store(record);
}

void AppendWordToTranslation(CEngine* e, int16_t i, const char* w, int16_t p, int16_t f, int16_t mode,
                             int16_t place) {
  WordRecord* record = ValidRecord(e, i);
  if (record == nullptr || w == nullptr || (w[0] == '\0' && p == kFixedParadigm)) return;
  CRecordList held(e, record);
  AlternativesList* list = held.list;
  if (list == nullptr) return;
  if (CountParts(list) == 0) {
    // A word without variants has no reflexive one, so mode 1 adds nothing; modes 0 and 2 create
    // the item.
    if (mode == 1) return;
    SetOnlyItem(list, w, p, f);
  } else {
    ForEachVariantBackward(list, [&](int, int x) {
      if (!ModeTakes(mode, HasReflexiveItem(list, x))) return;
      const int end = GetAlternativeEnd(list, x);
      // Without a verb item the new item goes behind the variant's end, also with place 1. With
      // items 3 to 5 and the last verb at 4, it lands at 5 and the old item 5 moves up.
      int at = end;
      if (place == 1)
        for (int k = end; k >= x; --k)
          if (IsVerbParadigm(e, list->parts[k].paradigm)) {
            at = k;
            break;
          }
      InsertPart(list, at, w, p, f, 1);
    });
  }
  held.Store(record);
}

int16_t RemoveVariantPrefix(CEngine* e, int16_t i, const char* t, int16_t whole) {
  if (IsEmptyText(t) || !IsWordIndex(e, i)) return 0;
  // A record whose text lacks the prefix has no variant that starts with it.
  if (e->wordList == nullptr && std::strstr(e->words[i].translation, t) == nullptr) return 0;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr || WordToAlternatives(e, list, i) == 0) return 0;
  const size_t length = std::strlen(t);
  bool removed = false;
  ForEachVariantBackward(list, [&](int, int x) {
    AlternativePart& first = list->parts[x];
    if (std::strncmp(first.text, t, length) != 0) return;
    // The match above proves that the text has at least length characters, so this reads at most
    // its NUL.
    const char after = first.text[length];
    // As a whole word, "de" matches "de casa" but not "dentro". The end of the text counts as a
    // word end only for fixed text, since an inflected item still gets its ending there.
    if (whole != 0 && !IsBlankOrJoin(after) && !(after == '\0' && first.paradigm == kFixedParadigm)) return;
    CutPartText(list, x, int(length), 0);
    if (IsBlankOrJoin(first.text[0])) CutPartText(list, x, 1, 0);
    // An emptied item that has a paradigm is kept, because it can still be inflected; only emptied
    // fixed text is deleted.
    if (first.text[0] == '\0' && first.paradigm == kFixedParadigm) DeletePart(list, x);
    removed = true;
  });
  // Nothing is written back when no variant matched.
  if (!removed) return 0;
  AlternativesToWord(e, list, i);
  return 1;
}

int16_t RemoveLeadingComma(CEngine* e, int16_t i) { return RemoveVariantPrefix(e, i, ",", 0); }

void MarkCommaVariants(CEngine* e, int16_t i) {
  // Taking off an existing comma first leaves one comma after repeated calls.
  RemoveLeadingComma(e, i);
  if (e->wordList != nullptr) {
    if (CToken* token = e->wordList->Get(i)) token->PrefixAllTranslations(kCommaText);
    return;
  }
  PrependTextToTranslation(e, i, kCommaText, 0, 0);
}

}  // namespace en_es
