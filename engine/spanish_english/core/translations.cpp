// Translations and readings: TranslationVariant, CTranslationList, CHomonym.
#include <array>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/text_collector.h"
#include "engine/spanish_english/core/translation_marks.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

namespace {

// Short-code markers that preset a reading's part of speech, in test order.
struct MarkerClass {
  char marker;
  char partOfSpeech;
};
constexpr MarkerClass kMarkerClasses[] = {
    {'\x1A', 'j'}, {'\xCB', 'c'}, {'\x18', 'd'}, {'\xAE', 'h'}, {'\xB2', 'p'}, {'\xA6', 'm'},
};
static_assert(sizeof(kMarkerClasses) / sizeof(kMarkerClasses[0]) == 6);

// A marker's place in kMarkerClasses plus one; 0 for any other byte.
constexpr auto kMarkerRanks = [] {
  std::array<uint8_t, 256> ranks{};
  // The cast to uint8_t is needed because plain char may be signed, and '\xCB' would then be a
  // negative index. Adding one keeps 0 free for other bytes, so '\x18' at index 2 gets rank 3.
  for (size_t i = 0; i < std::size(kMarkerClasses); ++i) ranks[static_cast<uint8_t>(kMarkerClasses[i].marker)] = uint8_t(i + 1);
  return ranks;
}();

// One pass over the code: the marker first in test order wins wherever it stands.
char PartOfSpeechFromMarkers(const char* shortCode) {
  size_t best = std::size(kMarkerClasses);
  for (const char* c = shortCode; *c != '\0'; ++c) {
    const size_t rank = kMarkerRanks[static_cast<uint8_t>(*c)];
    // A lower index replaces a higher one: for '\xB2' followed by '\x1A', best goes from 4 to 0
    // and the result is 'j'. In the opposite order it stays 0.
    if (rank != 0 && rank - 1 < best) best = rank - 1;
  }
  return best < std::size(kMarkerClasses) ? kMarkerClasses[best].partOfSpeech : '0';
}

// Moves the characters before `end` (at most max) into out and drops them and
// `end` from text; nothing when end does not occur.
void SplitPrefix(char* text, char end, char* out, int max) {
  // The position is 1-based, with 0 for not found. For end '|' and text "ab|cd", at is 3: two
  // characters go to out, three are deleted and "cd" stays. When end is missing, out keeps what it
  // held.
  int at = FindChar(end, text);
  if (at == 0) return;
  CopySubstring(text, 0, at - 1, out, max);
  DeleteChars(text, 0, at);
}

// A copy of an owned frame list of n records; null when absent or out of memory.
template <class T>
T* CopyFrameList(CHomonym& reading, const T* source, int n) {
  if (source == nullptr) return nullptr;
  T* copy = reading.NewFrameList<T>(n);
  if (copy != nullptr) std::memcpy(static_cast<void*>(copy), source, sizeof(T) * n);
  return copy;
}

template <class T>
void FreeFrameList(CReadingPool* pool, T*& list, int n) {
  // The byte size given to the pool has to match the one the list was allocated for, so n must be
  // the same entry count that CopyFrameList was given.
  if (pool != nullptr)
    pool->ReleaseFrameList(list, sizeof(T) * n);
  else
    delete[] list;
  list = nullptr;
}

// A variant with the text cut to 86 characters and NUL-filled, in block.
TranslationVariant* MakeVariant(void* block, const char* text, int16_t code, int16_t form) {
  // A failed allocation arrives here as a null block and is passed on as a null variant.
  if (block == nullptr) return nullptr;
  TranslationVariant* v = new (block) TranslationVariant{};
  v->code = code;
  v->form = form;
  CopyString(text != nullptr ? text : "", v->text, kVariantTextMax);
  return v;
}

// Texts cut to 86 characters and NUL-filled, or else taken byte for byte.
void CopyVariants(const CTranslationList& from, CTranslationList& to, bool exactTexts) {
  for (int i = 0; i < from.Count(); ++i) {
    const TranslationVariant* v = from.GetAt(i);
    to.Append(exactTexts ? new (std::nothrow) TranslationVariant(*v) : NewTranslationVariant(v->text, v->code, v->form));
  }
}

}  // namespace

TranslationVariant* NewTranslationVariant(const char* text, int16_t code, int16_t form) {
  return MakeVariant(::operator new(sizeof(TranslationVariant), std::nothrow), text, code, form);
}

// Resets the variant in place and leaves its memory to the owner. The result has the fixed-text
// code but an empty text, so HoldsOnlyPlaceholder, which wants "@", does not accept it.
void ClearTranslationVariant(TranslationVariant* variant) {
  if (variant == nullptr) return;
  variant->code = kFixedTextCode;
  variant->form = 0;
  std::memset(variant->text, 0, sizeof(variant->text));
}

CTranslationList::CTranslationList(const CTranslationList& other)
    : CItemList(other.Count(), 1), tag(other.tag) {
  CopyVariants(other, *this, false);
}

char* CTranslationList::CollectText(char* out, int maxLength) const {
  CTextCollector collected(out, maxLength);
  for (int i = 0; i < Count(); ++i) {
    collected.Append(GetAt(i)->text);
    // The last text gets '#' instead of '&', so the texts a, b and c give "a&b&c#". An empty list
    // adds neither mark.
    collected.Append(i + 1 == Count() ? "#" : "&", 1);
  }
  return collected.Finish();
}

CHomonym::CHomonym(int capacity, int growBy) : CTranslationList(capacity, growBy) {}

CHomonym::CHomonym(const CHomonym& other) : CHomonym(other, false, nullptr) {}

CHomonym::CHomonym(const CHomonym& other, ExactTexts) : CHomonym(other, true, nullptr) {}

// The list base starts empty and is filled by the loop below. pool has to be set before the body
// runs, because NewTranslationBlock chooses the allocator by it.
CHomonym::CHomonym(const CHomonym& other, bool exactTexts, CReadingPool* pool)
    : CTranslationList(16, 4), HomonymFields(HomonymFields::BlockCopy{}, other), pool(pool) {
  tag = other.tag;
  for (int i = 0; i < other.Count(); ++i) {
    const TranslationVariant* v = other.GetAt(i);
    void* block = NewTranslationBlock();
    Append(exactTexts ? (block != nullptr ? new (block) TranslationVariant(*v) : nullptr)
                      : MakeVariant(block, v->text, v->code, v->form));
  }
  // Each reading frees its frame lists in its destructor, so the copy needs lists of its own. A
  // list that other lacks stays null here.
  valencyFrame = CopyFrameList(*this, other.valencyFrame, kValencyFrameEntries);
  valencyList = CopyFrameList(*this, other.valencyList, kValencyListEntries);
  clauseGovernments = CopyFrameList(*this, other.clauseGovernments, kClauseGovernmentEntries);
  nounFrames = CopyFrameList(*this, other.nounFrames, kNounFrameEntries);
  verbFrames = CopyFrameList(*this, other.verbFrames, kVerbFrameEntries);
}

void* CHomonym::NewTranslationBlock() {
  return pool != nullptr ? pool->AcquireTranslation() : ::operator new(sizeof(TranslationVariant), std::nothrow);
}

void CHomonym::DeleteItem(TranslationVariant* item) { DeleteToPool<&CReadingPool::ReleaseTranslation>(pool, item); }

CHomonym::CHomonym(CTranslationList&& dictHomonym) : CTranslationList(16, 4) {
  tag = dictHomonym.tag;
  // The variants change owner: the list only lets go of its pointer array.
  for (int i = 0; i < dictHomonym.Count(); ++i) Append(dictHomonym.GetAt(i));
  dictHomonym.FreeStorage();
  // The first text carries the short code, then the note, then the words, with an end character
  // after each of the first two. The short code has to be split off first, or it would end up at
  // the start of the note.
  if (TranslationVariant* first = GetAt(0)) {
    SplitPrefix(first->text, kShortCodeEnd, shortCode, kShortCodeMax);
    SplitPrefix(first->text, kNoteEnd, note, kNoteMax);
  }
  // A short code with an underscore but no closing parenthesis gets one at its end: "a_b" becomes
  // "a_b)".
  if (FindChar('_', shortCode) && !FindChar(')', shortCode))
    AppendSubstring(")", 0, 1, shortCode, kShortCodeMax);
  partOfSpeech = PartOfSpeechFromMarkers(shortCode);
  firstIndex = 0;
  // Both ends are inclusive: three variants give 0 to 2, and an empty list gives 0 to -1.
  lastIndex = static_cast<int16_t>(Count() - 1);
}

CHomonym::~CHomonym() {
  FreeFrameLists();
  DeleteAll();
}

void CHomonym::FreeFrameLists() {
  FreeFrameList(pool, valencyFrame, kValencyFrameEntries);
  FreeFrameList(pool, valencyList, kValencyListEntries);
  FreeFrameList(pool, clauseGovernments, kClauseGovernmentEntries);
  FreeFrameList(pool, nounFrames, kNounFrameEntries);
  FreeFrameList(pool, verbFrames, kVerbFrameEntries);
}

void CHomonym::SetGrammarCode(const char* code, int len) {
  // Callers hold 1024-byte codes; the reading keeps 500 positions.
  if (len > kGrammarCodeSize) len = kGrammarCodeSize;
  // A null code or a length of zero or less changes nothing. A shorter code overwrites just its
  // first len positions, and the rest keep their old values.
  if (code == nullptr || len <= 0) return;
  std::memcpy(grammarCode, code, len);
}

int16_t CHomonym::SetSingleTranslation(int16_t code, int16_t form, const char* text) {
  // The old variants go first, so text must not point into one of this reading's own variants.
  DeleteAll();
  return Append(MakeVariant(NewTranslationBlock(), text, code, form));
}

// Gives the 1-based place in chars, not in the code, of the first character that the short code
// holds: for code "xk" and chars "ak" the result is 2. Null chars, an empty code and no match give
// 0.
int16_t CHomonym::CodeHasAnyOf(const char* chars) const {
  if (chars == nullptr || shortCode[0] == '\0') return 0;
  // A 256-bit set with one bit per byte value: 'k' is 107, so it sets bit 43 of word 1.
  uint64_t held[4] = {};
  for (const char* c = shortCode; c < shortCode + sizeof shortCode && *c != '\0'; ++c) {
    const auto u = static_cast<unsigned char>(*c);
    held[u >> 6] |= uint64_t(1) << (u & 63);
  }
  for (int k = 0; chars[k] != '\0'; ++k) {
    const auto u = static_cast<unsigned char>(chars[k]);
    if (held[u >> 6] >> (u & 63) & 1) return static_cast<int16_t>(k + 1);
  }
  return 0;
}

int CHomonym::InsertTranslation(int j, TranslationVariant* variant) {
  int before = Count();
  if (!InsertAt(j, variant)) return 0;
  // Indexes at or behind j move with their variants. With three variants and a range of 0 to 2,
  // inserting at 1 gives 0 to 3, while inserting at 3 leaves the range as it was.
  if (firstIndex >= j && firstIndex < before) ++firstIndex;
  if (lastIndex >= j && lastIndex < before) ++lastIndex;
  return 1;
}

int CHomonym::RemoveTranslation(int j) {
  if (j < 0 || j >= Count()) return 0;
  // Removing the first variant of the range keeps firstIndex, which then names its successor: the
  // range 1 to 3 becomes 1 to 2 for j = 1, but 0 to 2 for j = 0.
  if (lastIndex >= j) --lastIndex;
  if (j < firstIndex) --firstIndex;
  return RemoveAt(j);
}

namespace {

void* NewReadingBlock(CReadingPool* pool) {
  return pool != nullptr ? pool->Acquire() : ::operator new(sizeof(CHomonym), std::nothrow);
}

}  // namespace

void CHomonymList::DeleteItem(CHomonym* item) { DeleteToPool<&CReadingPool::Release>(pool, item); }

CHomonym* CHomonymList::NewCopy(const CHomonym& other) const {
  void* block = NewReadingBlock(pool);
  // The pool is handed on to the copy, so its variants come from the same pool as the reading
  // block.
  return block != nullptr ? new (block) CHomonym(other, false, pool) : nullptr;
}

CHomonym* CHomonymList::NewCopy(const CHomonym& other, CHomonym::ExactTexts) const {
  void* block = NewReadingBlock(pool);
  return block != nullptr ? new (block) CHomonym(other, true, pool) : nullptr;
}

CHomonym* CHomonymList::NewFromDictionary(CTranslationList&& dictHomonym) const {
  void* block = NewReadingBlock(pool);
  // On failure nothing has been moved yet, so dictHomonym still holds its variants.
  if (block == nullptr) return nullptr;
  CHomonym* reading = new (block) CHomonym(std::move(dictHomonym));
  reading->pool = pool;
  return reading;
}

bool CHomonym::HoldsOnlyPlaceholder() const {
  const TranslationVariant* v = GetAt(0);
  // The count is tested before v is read, because an empty list has no variant to look at.
  return Count() == 1 && v->code == kFixedTextCode && std::strcmp(v->text, "@") == 0;
}

}  // namespace es_en
