// Translation variants of the word records: setters, marker tests, and the
// selections and filters that keep a linked partner parallel.
#include "engine/english_spanish/synthesis/word_variants.h"

#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {
namespace {

using record_access::Valid;

constexpr char kTab = '\t';

// A list from the pool, parsed from a record and written back on request.
// The holder returns the list to the pool when it goes.
struct LoadedList {
  AlternativesHolder holder;
  AlternativesList* list = nullptr;
  WordRecord* record = nullptr;

  // False means either that the pool gave no list or that the text did not parse. In the second
  // case list and record are already set, so Store would still write; callers must leave, or skip
  // Store, after a false answer.
  bool Load(CEngine* e, WordRecord* r) {
    record = r;
    list = AcquireAlternativesList(e, &holder);
    return list != nullptr &&
           LoadAlternatives(list, r->translation, r->paradigms, r->forms, r->thirdValues, r->code) != 0;
  }
  // Writes the text and its three parallel arrays together, since slot k of the arrays belongs to
  // item k of the text. The record's code is not written.
  void Store() const {
    if (list != nullptr && record != nullptr)
      WriteAlternatives(list, record->translation, record->paradigms, record->forms, record->thirdValues);
  }
  // Counts the list as it stands now, so the answer falls while variants are being dropped.
  int Count() const { return list != nullptr ? CountAlternatives(list) : 0; }
};

// The partner's list when word i has a partner whose text parses.
bool LoadPartner(CEngine* e, int16_t i, LoadedList* partner) {
  // FindLinkedWord answers 0 for no partner. A partner whose text does not parse is treated the
  // same way: the word is then changed alone and the partner's record is not written.
  const int16_t c = FindLinkedWord(e, i);
  return c != 0 && partner->Load(e, &e->words[c]);
}

// The '0' that a word with '\' at position 28 keeps behind the TAB.
bool HasZeroAfterTab(const AlternativesList* list, int item) {
  // With marks "ab", TAB, "0" the answer is true when the list has zeroAfterTab set; without that
  // flag the same '0' is not counted as a marker.
  const char* marks = GetAlternativeMarks(list, item);
  if (marks == nullptr || !list->zeroAfterTab) return false;
  const char* tab = std::strchr(marks, kTab);
  return tab != nullptr && tab[1] == '0';
}

// The marker '0' can stand in two places, before the TAB like other markers or right behind it, so
// tests go through here instead of asking AlternativeHasMark alone.
bool Carries(const AlternativesList* list, int item, unsigned char m) {
  if (m == 0) return false;
  if (AlternativeHasMark(list, item, static_cast<char>(m))) return true;
  return m == '0' && HasZeroAfterTab(list, item);
}

bool CarriesAny(const AlternativesList* list, int item, const char* set) {
  for (const char* s = set; s != nullptr && *s != '\0'; ++s)
    if (Carries(list, item, static_cast<unsigned char>(*s))) return true;
  return false;
}

// Every marker of the variant lies in allowed.
bool MarkersWithin(const AlternativesList* list, int item, const char* allowed) {
  // The scan ends at the TAB, so a '0' behind it needs its own test on the last line. A variant
  // without markers passes for whatever allowed holds.
  const char* marks = GetAlternativeMarks(list, item);
  for (const char* m = marks; m != nullptr && *m != '\0' && *m != kTab; ++m)
    if (std::strchr(allowed, *m) == nullptr) return false;
  return !HasZeroAfterTab(list, item) || std::strchr(allowed, '0') != nullptr;
}

// Counterpart of Carries. A marker found by AlternativeHasMark is removed by the list's own
// function; the lines below it serve just the '0' behind the TAB.
void Strip(AlternativesList* list, int item, unsigned char m) {
  if (AlternativeHasMark(list, item, static_cast<char>(m))) {
    RemoveAlternativeMark(list, item, static_cast<char>(m));
    return;
  }
  if (m != '0' || !HasZeroAfterTab(list, item)) return;
  // The marks are kept on the part that ends the variant, not on its first part, hence
  // GetAlternativeEnd.
  char* marks = list->parts[GetAlternativeEnd(list, item)].marks;
  char* zero = std::strchr(marks, kTab) + 1;
  // Closes the gap by one character. The count strlen(zero) takes in the terminator: for a tail
  // "0" it is 1, and the one byte moved is the closing zero byte.
  std::memmove(zero, zero + 1, std::strlen(zero));
  // A TAB with no marker on either side would remain as an empty marker field, so it goes as well:
  // TAB "0" becomes TAB, then the empty string. With "ab", TAB, "0" the TAB stays, because it
  // still ends "ab".
  if (std::strcmp(marks, "\t") == 0) marks[0] = '\0';
}

int Start(const AlternativesList* list, int k) { return GetAlternativeStart(list, k); }

// Looks at the loaded list itself, where WordHasVariantMarker may have read a token instead of the
// record.
bool AnyCarries(const AlternativesList* list, unsigned char m) {
  for (int k = 0; k < CountAlternatives(list); ++k)
    if (Carries(list, Start(list, k), m)) return true;
  return false;
}

// Deletes variant k of the list, and variant k of the partner list when one
// is given; false when the list refuses (its last variant).
bool DropVariant(AlternativesList* list, AlternativesList* partner, int k) {
  // The word's own list goes first: when it refuses, the partner has not been touched and the two
  // stay parallel. Callers walk k from the last variant to the first, so a deletion never shifts
  // the variants still to be visited.
  if (!DropListAlternative(list, Start(list, k))) return false;
  // The partner may hold fewer variants than the word; a negative start means that it has no
  // variant k and there is nothing to delete.
  if (partner != nullptr && Start(partner, k) >= 0) DropListAlternative(partner, Start(partner, k));
  return true;
}

// Loads word i's list for a marker test: token i while the token list
// exists, else word record i.
bool LoadForTest(CEngine* e, int16_t i, AlternativesHolder* holder, AlternativesList** out) {
  // Tokens count from 1 up to and including Count(). While the token list exists, a failed token
  // index does not fall back to the word records.
  if (e->wordList != nullptr) {
    if (i < 1 || i > e->wordList->Count()) return false;
  } else if (!Valid(e, i)) {
    return false;
  }
  *out = AcquireAlternativesList(e, holder);
  return *out != nullptr && WordToAlternatives(e, *out, i) != 0;
}

// The markers the alternatives of a parsed list carry, as Carries reads them.
void CollectMarks(const AlternativesList* list, uint64_t* marks) {
  // The result is a set of 256 bits in four words, one bit for each character code. For 'b', code
  // 98, the word is 98 >> 6 = 1 and the bit 98 & 63 = 34.
  for (int k = 0; k < 4; ++k) marks[k] = 0;
  for (int item = Start(list, 0); item >= 0; item = NextAlternativeStart(list, item)) {
    const char* held = GetAlternativeMarks(list, item);
    const char* tab = held != nullptr ? std::strchr(held, kTab) : nullptr;
    // Without a TAB the variant has no marker field, so GetVariantMarkCount gives 0 for it too.
    if (tab == nullptr) continue;
    for (const char* m = held; m < tab; ++m) {
      // The unsigned type matters: a character above 127 could be negative as a plain char and
      // would index outside the array.
      const auto c = static_cast<unsigned char>(*m);
      marks[c >> 6] |= uint64_t(1) << (c & 63);
    }
    if (HasZeroAfterTab(list, item)) marks['0' >> 6] |= uint64_t(1) << ('0' & 63);
  }
}

// The comparison covers what LoadAlternatives is given, with four bytes standing for the code. A
// further code byte that affects parsing would have to be added here and in KeepInputs, or a
// changed record would get the old answer. The text is compared with its terminator, so a longer
// text with the same beginning does not match.
bool SameInputs(const VariantMarkMemo::Slot& slot, const WordRecord& r) {
  return slot.used && slot.code[0] == r.code[0] && slot.code[1] == r.code[1] && slot.code[2] == r.code[27] &&
         slot.code[3] == r.code[28] && std::memcmp(slot.translation, r.translation, size_t(slot.textLength) + 1) == 0 &&
         std::memcmp(slot.paradigms, r.paradigms, sizeof slot.paradigms) == 0 &&
         std::memcmp(slot.forms, r.forms, sizeof slot.forms) == 0 &&
         std::memcmp(slot.thirdValues, r.thirdValues, sizeof slot.thirdValues) == 0;
}

void KeepInputs(VariantMarkMemo::Slot* slot, const WordRecord& r) {
  // One byte is held back for the terminator. A record text that filled its whole field would be
  // kept one character short and would not match later, so it would be parsed anew at each
  // request.
  const size_t length = strnlen(r.translation, sizeof slot->translation - 1);
  std::memcpy(slot->translation, r.translation, length);
  slot->translation[length] = '\0';
  slot->textLength = int16_t(length);
  slot->code[0] = r.code[0], slot->code[1] = r.code[1], slot->code[2] = r.code[27], slot->code[3] = r.code[28];
  std::memcpy(slot->paradigms, r.paradigms, sizeof slot->paradigms);
  std::memcpy(slot->forms, r.forms, sizeof slot->forms);
  std::memcpy(slot->thirdValues, r.thirdValues, sizeof slot->thirdValues);
  slot->used = true;
}

bool NoMarks(const uint64_t* marks) { return (marks[0] | marks[1] | marks[2] | marks[3]) == 0; }

// Whether writing the parsed list back gives record r unchanged.
bool WritesBackUnchanged(const AlternativesList* list, const WordRecord& r) {
  // The arrays start as copies of the record's, so slots that the write does not set compare as
  // equal, just as they would keep their values in a real Store.
  char text[kWordTranslationSize];
  int16_t paradigms[kWordArraySize], forms[kWordArraySize], thirdValues[kWordArraySize];
  std::memcpy(paradigms, r.paradigms, sizeof paradigms);
  std::memcpy(forms, r.forms, sizeof forms);
  std::memcpy(thirdValues, r.thirdValues, sizeof thirdValues);
  return WriteAlternatives(list, text, paradigms, forms, thirdValues) != 0 && std::strcmp(text, r.translation) == 0 &&
         std::memcmp(paradigms, r.paradigms, sizeof paradigms) == 0 && std::memcmp(forms, r.forms, sizeof forms) == 0 &&
         std::memcmp(thirdValues, r.thirdValues, sizeof thirdValues) == 0;
}

// What is known of word record i's parsed list: its slot of the engine's
// memo, refilled when the record changed; null when no list could be had.
const VariantMarkMemo::Slot* RecordMemo(CEngine* e, int16_t i) {
  // The sizes must agree because SameInputs and KeepInputs read the record using lengths taken
  // from the slot.
  static_assert(sizeof(VariantMarkMemo::Slot::translation) == sizeof(WordRecord::translation));
  static_assert(sizeof(VariantMarkMemo::Slot::paradigms) == sizeof(WordRecord::paradigms));
  const WordRecord& r = e->words[i];
  // Words whose indexes differ by a multiple of kSlots share a slot and displace each other. No
  // index is stored: the contents decide, so two words with equal inputs can use the same result.
  VariantMarkMemo::Slot& slot = e->variantMarks.slots[i % VariantMarkMemo::kSlots];
  if (!SameInputs(slot, r)) {
    AlternativesHolder holder;
    AlternativesList* list = AcquireAlternativesList(e, &holder);
    // The slot is left as it was, so the next request tries again.
    if (list == nullptr) return nullptr;
    KeepInputs(&slot, r);
    // A failed parse is remembered as well, which spares repeating it. In that case the slot's
    // marks are not refreshed, so readers must test parsed first.
    slot.parsed = LoadAlternatives(list, r.translation, r.paradigms, r.forms, r.thirdValues, r.code) != 0;
    if (slot.parsed) CollectMarks(list, slot.marks);
    // Asked only of a record without marks.
    slot.writesBack = slot.parsed && NoMarks(slot.marks) && WritesBackUnchanged(list, r);
  }
  return &slot;
}

// The markers word i's alternatives carry (token i while the token list
// exists, else word record i); null when the text does not parse. A word
// record's set is remembered until the record changes.
const uint64_t* WordMarks(CEngine* e, int16_t i, uint64_t* scratch) {
  // A token's marks are collected afresh into scratch and do not pass through the memo. For a word
  // record the answer points into the memo slot, so use it before another request can refill that
  // slot.
  if (e->wordList != nullptr) {
    AlternativesHolder holder;
    AlternativesList* list = nullptr;
    if (!LoadForTest(e, i, &holder, &list)) return nullptr;
    CollectMarks(list, scratch);
    return scratch;
  }
  if (!Valid(e, i)) return nullptr;
  const VariantMarkMemo::Slot* slot = RecordMemo(e, i);
  return slot != nullptr && slot->parsed ? slot->marks : nullptr;
}

bool HasMark(const uint64_t* marks, unsigned char m) { return m != 0 && (marks[m >> 6] >> (m & 63) & 1) != 0; }

// Keeps the variants that carry a marker of the set (steps shared by the
// word and record forms); answers whether a variant to keep was found and
// sets *deleted.
bool KeepBySet(AlternativesList* list, AlternativesList* partner, const char* set, int16_t flags, bool* deleted) {
  *deleted = false;
  // Take variants marked "a", unmarked and marked "b". Set "a" keeps the first, and with flag 1
  // the unmarked one too. Set "c" finds nothing and fails, unless flag 2 is given: then the
  // unmarked variant alone stays.
  bool found = false;
  bool fallback = false;
  const int count = CountAlternatives(list);
  for (int k = 0; k < count && !found; ++k) found = CarriesAny(list, Start(list, k), set);
  if (!found && (flags & 2) != 0) {
    for (int k = 0; k < count && !fallback; ++k) fallback = GetVariantMarkCount(list, int16_t(Start(list, k))) == 0;
  }
  // From here on at least one variant is sure to stay, so the loop below cannot empty the list.
  if (!found && !fallback) return false;
  for (int k = count - 1; k >= 0; --k) {
    const int item = Start(list, k);
    const bool unmarked = GetVariantMarkCount(list, int16_t(item)) == 0;
    if (CarriesAny(list, item, set) || (unmarked && ((flags & 1) != 0 || fallback))) continue;
    if (DropVariant(list, partner, k)) *deleted = true;
  }
  // True even when nothing had to go; *deleted tells the caller whether there is something to
  // write.
  return true;
}

// Element k's word for the element forms.
int16_t ElementWordFor(CEngine* e, int16_t k, char m) {
  const int16_t w = GetElementWord(e, k);
  // An invalid index is passed on unchanged; the guards of the word forms deal with it.
  if (!Valid(e, w)) return w;
  const int16_t c = FindLinkedWord(e, w);
  // With the element starting at 4, its head at 6 and the partner at 5, the answer is 6 when word
  // 6 carries m and 5 otherwise, whether or not word 5 carries it. A partner behind the head or
  // before the element is not taken.
  if (c != 0 && GetElementStart(e, k) <= c && c < w && !WordHasVariantMarker(e, w, m)) return c;
  return w;
}

}  // namespace

// ---- Guards ---------------------------------------------------------------------------

int16_t IsWordIndexValid(CEngine* e, int16_t i) { return Valid(e, i) ? 1 : 0; }

int16_t IsWordChangeable(CEngine* e, int16_t i) {
  return Valid(e, i) && CodeLetter(e->words[i].code, kPosListMark) != kFrozen ? 1 : 0;
}

// ---- Setting a translation ----------------------------------------------------------------

void SetRecordTranslation(WordRecord* record, int16_t paradigm, int16_t form, const char* text) {
  // Keeping both values means no change at all, so the text is left alone too. The text must not
  // lie inside the record's own translation, since memcpy does not allow overlap.
  if (record == nullptr || (paradigm == -1 && form == -1)) return;
  if (text == nullptr) text = "";
  const size_t n = strnlen(text, kAltTextMax - 1);
  std::memcpy(record->translation, text, n);
  record->translation[n] = '#';
  record->translation[n + 1] = '\0';
  if (paradigm != -1) record->paradigms[0] = paradigm;
  if (form != -1) record->forms[0] = form;
  // The new text has one item, so the next two slots are cleared of values that belonged to
  // earlier items. The third values are left as they are.
  record->paradigms[1] = record->paradigms[2] = 0;
  record->forms[1] = record->forms[2] = 0;
}

int16_t SetWordTranslation(CEngine* e, int16_t i, const char* text, int16_t paradigm, int16_t form) {
  // Validity is the one condition here: unlike the selections and filters, this also sets a frozen
  // word.
  if (!Valid(e, i)) return 0;
  SetRecordTranslation(&e->words[i], paradigm, form, text);
  // The partner has to be looked up before the marks are cleared, because the link is found
  // through them. The link is cut since a word with a single new variant no longer runs parallel
  // to its partner.
  const int16_t partner = FindLinkedWord(e, i);
  if (partner == 0) return 0;
  SetCodeLetter(e->words[i].code, kPosLinkMark, ' ');
  SetCodeLetter(e->words[partner].code, kPosLinkMark, ' ');
  return 1;
}

int16_t SetWordTranslationPacked(CEngine* e, int16_t i, const char* text, int32_t packed) {
  // For packed 0x003D0005 the paradigm is 5 and the form 0x3D = 61. A half of 0xFFFF becomes -1,
  // which keeps the present value.
  const auto paradigm = static_cast<int16_t>(static_cast<uint32_t>(packed) & 0xFFFF);
  const auto form = static_cast<int16_t>((static_cast<uint32_t>(packed) >> 16) & 0xFFFF);
  return SetWordTranslation(e, i, text, paradigm, form);
}

void SetEveryVariantTranslation(CEngine* e, int16_t i, int16_t paradigm, int16_t form, const char* text) {
  if (!Valid(e, i)) return;
  LoadedList word;
  if (!word.Load(e, &e->words[i])) return;
  if (word.Count() == 0) {
    SetWordTranslation(e, i, text, paradigm, form);
    return;
  }
  AlternativesList* list = word.list;
  // Deleting a part moves the next one into its place, so item advances just after a part that is
  // kept. The parts "x & y # z #" lose x, and y and z are then overwritten: two variants remain.
  // The marks survive because they sit on the ending part.
  for (int item = 0; item < CountParts(list);) {
    if (!list->parts[item].endFlag) {
      DeletePart(list, item);
      continue;
    }
    SetPartText(list, item, text != nullptr ? text : "", -1);
    // Paradigm 0 is stored in the list as kAltFixedParadigm. On this path -1 is stored as given
    // and does not mean "keep".
    list->parts[item].paradigm = paradigm != 0 ? paradigm : kAltFixedParadigm;
    list->parts[item].form = form;
    ++item;
  }
  word.Store();
}

// ---- Marker tests ---------------------------------------------------------------------------

int16_t WordHasVariantMarker(CEngine* e, int16_t i, char marker) {
  const auto m = static_cast<unsigned char>(marker);
  uint64_t scratch[4];
  const uint64_t* marks = m != 0 ? WordMarks(e, i, scratch) : nullptr;
  return marks != nullptr && HasMark(marks, m) ? 1 : 0;
}

int16_t WordHasVariantMarkerIn(CEngine* e, int16_t i, const char* set) {
  uint64_t scratch[4];
  const uint64_t* marks = set != nullptr ? WordMarks(e, i, scratch) : nullptr;
  for (const char* s = set; marks != nullptr && *s != '\0'; ++s)
    if (HasMark(marks, static_cast<unsigned char>(*s))) return 1;
  return 0;
}

unsigned char FindWordVariantMarker(CEngine* e, int16_t i, const char* set) {
  uint64_t scratch[4];
  const uint64_t* marks = set != nullptr ? WordMarks(e, i, scratch) : nullptr;
  // The order of the set decides, not the order in the text: a word carrying 'b' and 'c' gives 'c'
  // for the set "cb".
  for (const char* s = set; marks != nullptr && *s != '\0'; ++s)
    if (HasMark(marks, static_cast<unsigned char>(*s))) return static_cast<unsigned char>(*s);
  return 0;
}

// k is the index of an item in the list, not the number of a variant, so callers pass Start(list,
// k). Marks "ab", TAB, "0" count as 3 when zeroAfterTab is set.
int16_t GetVariantMarkCount(const AlternativesList* list, int16_t k) {
  const char* marks = GetAlternativeMarks(list, k);
  if (marks == nullptr) return 0;
  const char* tab = std::strchr(marks, kTab);
  if (tab == nullptr) return 0;
  return static_cast<int16_t>((tab - marks) + (HasZeroAfterTab(list, k) ? 1 : 0));
}

// ---- Selections and filters -----------------------------------------------------------------

int16_t SelectVariantsByMarker(CEngine* e, int16_t i, char marker, int16_t drop, int16_t* found) {
  const auto m = static_cast<unsigned char>(marker);
  if (found != nullptr) *found = 0;
  if (!IsWordChangeable(e, i) || !WordHasVariantMarker(e, i, marker)) return 0;
  LoadedList word;
  LoadedList partner;
  // The answer 1 says that the marker test succeeded, not that the record changed; *found is what
  // tells whether it was rewritten.
  if (!word.Load(e, &e->words[i])) return 1;
  const bool linked = LoadPartner(e, i, &partner);
  // The test above may have read token i, while the list comes from the record. Without a marked
  // variant in the list, the loop could drop variants down to the last unmarked one.
  if (!AnyCarries(word.list, m)) return 1;
  for (int k = word.Count() - 1; k >= 0; --k) {
    const int item = Start(word.list, k);
    if (Carries(word.list, item, m))
      Strip(word.list, item, m);
    else if (drop && word.Count() > 1)
      DropVariant(word.list, linked ? partner.list : nullptr, k);
  }
  word.Store();
  if (linked) partner.Store();
  if (found != nullptr) *found = 1;
  return 1;
}

int16_t FilterVariantsByMarker(CEngine* e, int16_t keep, char marker, int16_t i) {
  const auto m = static_cast<unsigned char>(marker);
  // The shield is tested before the frozen state, so a word with both gives 0.
  if (Valid(e, i) && CodeLetter(e->words[i].code, kPosFilterShield) == kShield) return 0;
  // IsWordChangeable is false for an invalid index too, so that also answers 1 here.
  if (!IsWordChangeable(e, i)) return 1;
  if (!WordHasVariantMarker(e, i, marker)) return 0;
  LoadedList word;
  // A single variant is left as it is, its marker included, in both modes.
  if (!word.Load(e, &e->words[i]) || word.Count() <= 1) return 1;
  LoadedList partner;
  const bool linked = LoadPartner(e, i, &partner);
  if (!AnyCarries(word.list, m)) return 1;
  for (int k = word.Count() - 1; k >= 0; --k) {
    const int item = Start(word.list, k);
    const bool marked = Carries(word.list, item, m);
    // Read again at each step, because earlier deletions may have left one variant.
    const bool more = word.Count() > 1;
    if (keep) {
      if (marked)
        Strip(word.list, item, m);
      else if (more)
        DropVariant(word.list, linked ? partner.list : nullptr, k);
    } else if (marked) {
      // With keep 0 and two variants that both carry the marker, the second is deleted and the
      // first, now the last one, just loses the marker.
      if (!more || !DropVariant(word.list, linked ? partner.list : nullptr, k)) Strip(word.list, item, m);
    }
  }
  word.Store();
  if (linked) partner.Store();
  return 1;
}

int16_t SelectVariantsByMarkerSet(CEngine* e, int16_t i, const char* set, int16_t flags) {
  if (!IsWordChangeable(e, i) || set == nullptr) return 0;
  if (FindWordVariantMarker(e, i, set) == 0) {
    // Flag 2 makes sense when markers tell the variants apart; a word with none from
    // kVariantMarkerSet has nothing to choose between and is left alone.
    if ((flags & 2) == 0 || !WordHasVariantMarkerIn(e, i, kVariantMarkerSet)) return 0;
  }
  LoadedList word;
  LoadedList partner;
  if (!word.Load(e, &e->words[i])) return 0;
  const bool linked = LoadPartner(e, i, &partner);
  bool deleted = false;
  if (!KeepBySet(word.list, linked ? partner.list : nullptr, set, flags, &deleted)) return 0;
  // The markers of the kept variants stay in place, unlike in SelectVariantsByMarker, so without a
  // deletion there is nothing to write.
  if (deleted) {
    word.Store();
    if (linked) partner.Store();
  }
  return 1;
}

int16_t SelectRecordVariantsByMarkerSet(CEngine* e, WordRecord* record, const char* set, int16_t flags) {
  if (record == nullptr || set == nullptr) return 0;
  LoadedList word;
  if (!word.Load(e, record)) return 0;
  bool deleted = false;
  if (!KeepBySet(word.list, nullptr, set, flags, &deleted)) return 0;
  if (deleted) word.Store();
  return 1;
}

int16_t DropVariantsWithMarkers(CEngine* e, int16_t i, const char* set) {
  if (!IsWordChangeable(e, i) || set == nullptr || !WordHasVariantMarkerIn(e, i, set)) return 0;
  LoadedList word;
  LoadedList partner;
  if (!word.Load(e, &e->words[i])) return 0;
  const bool linked = LoadPartner(e, i, &partner);
  bool deleted = false;
  bool survivor = false;
  // The deletions touch the loaded lists alone until Store. If both of two variants carry a marker
  // of the set, one is deleted and the other refused; survivor stays false and the records keep
  // both.
  for (int k = word.Count() - 1; k >= 0; --k) {
    if (!CarriesAny(word.list, Start(word.list, k), set))
      survivor = true;
    else if (DropVariant(word.list, linked ? partner.list : nullptr, k))
      deleted = true;
  }
  if (!deleted || !survivor) return 0;
  word.Store();
  if (linked) partner.Store();
  return 1;
}

int16_t DropRecordVariantsWithMarkers(CEngine* e, WordRecord* record, const char* set) {
  if (record == nullptr || set == nullptr) return 0;
  LoadedList word;
  if (!word.Load(e, record)) return 0;
  bool deleted = false;
  // No unmarked survivor is asked for here: when all variants carry a marker of the set, the first
  // one stays because the list refuses to lose it, and the shortened list is still written.
  for (int k = word.Count() - 1; k >= 0; --k)
    if (CarriesAny(word.list, Start(word.list, k), set) && DropVariant(word.list, nullptr, k)) deleted = true;
  if (!deleted) return 0;
  word.Store();
  return 1;
}

int16_t DropMarkedVariants(CEngine* e, int16_t i, const char* allowed) {
  if (!IsWordChangeable(e, i)) return 0;
  // A record without marks loses no variant: when its list written back
  // gives it again and no partner is written with it, nothing changes.
  if (e->wordList == nullptr) {
    const VariantMarkMemo::Slot* slot = RecordMemo(e, i);
    // All these conditions are needed for skipping the work to give the same result: the long way
    // would rewrite the text in the list's own layout and would also store the partner.
    if (slot != nullptr && slot->parsed && NoMarks(slot->marks) && slot->writesBack && FindLinkedWord(e, i) == 0)
      return 1;
  }
  LoadedList word;
  LoadedList partner;
  if (!word.Load(e, &e->words[i])) return 0;
  const bool linked = LoadPartner(e, i, &partner);
  for (int k = word.Count() - 1; k >= 0; --k) {
    const int item = Start(word.list, k);
    // Unmarked variants stay whatever allowed holds, so a refusal below can occur just when no
    // unmarked or allowed variant is left.
    if (GetVariantMarkCount(word.list, int16_t(item)) == 0) continue;
    if (allowed != nullptr && MarkersWithin(word.list, item, allowed)) continue;
    if (!DropVariant(word.list, linked ? partner.list : nullptr, k)) return 0;  // nothing written
  }
  word.Store();
  if (linked) partner.Store();
  return 1;
}

int16_t FilterVariantsByParadigmRange(CEngine* e, int16_t i, int16_t lo, int16_t hi, unsigned char mode) {
  if (!IsWordChangeable(e, i)) return 0;
  LoadedList word;
  LoadedList partner;
  if (!word.Load(e, &e->words[i])) return 0;
  const bool linked = LoadPartner(e, i, &partner);
  AlternativesList* list = word.list;
  const int count = word.Count();
  bool drop[kAltParts] = {};
  int dropped = 0;
  for (int k = 0; k < count; ++k) {
    bool inRange = false;
    const int start = Start(list, k);
    for (int item = start; item <= GetAlternativeEnd(list, start); ++item) {
      // Both limits are exclusive: lo 10 and hi 20 take in 11 to 19. One item inside the range
      // puts the whole variant in range, even if its other items lie outside.
      const int16_t p = GetPartParadigm(list, item);
      inRange = inRange || (lo < p && p < hi);
    }
    drop[k] = (mode == ' ' && inRange) || (mode == '1' && !inRange);
    if (drop[k]) ++dropped;
  }
  // A word without variants ends here as well, since both counts are 0. The decision is made
  // before any deletion, so neither list has been altered yet.
  if (dropped == count) return 0;  // every variant would go
  if (dropped == 0) return 1;
  for (int k = count - 1; k >= 0; --k)
    if (drop[k]) DropVariant(list, linked ? partner.list : nullptr, k);
  word.Store();
  if (linked) partner.Store();
  return 1;
}

int16_t SelectElementVariantsByMarker(CEngine* e, int16_t k, char m, int16_t drop, int16_t* found) {
  // If the partner is chosen, the roles turn round: the partner's variants are selected and the
  // head, as its linked word, loses the variants with the same numbers.
  return SelectVariantsByMarker(e, ElementWordFor(e, k, m), m, drop, found);
}

int16_t FilterElementVariantsByMarker(CEngine* e, int16_t keep, char m, int16_t k) {
  return FilterVariantsByMarker(e, keep, m, ElementWordFor(e, k, m));
}

}  // namespace en_es
