// Group choices over the word records: untranslated groups, the causal
// prepositions, the front markers and the group save stack.
#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/char_class.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {
namespace {

constexpr char kAdverbCode[] = "d0000000";
constexpr int kHeadLength = 30;
constexpr char kBlankedMark = '\xB8';
constexpr char kSeparators[] = " -";

bool ValidWord(CEngine* e, int v) { return e->words != nullptr && v >= 1 && v <= e->wordCount && v < kWordRecordCount; }

// E(k): the head word of element k - 1.
int16_t EntryE(CEngine* e, int k) { return k >= 1 ? GetElementWord(e, int16_t(k - 1)) : int16_t(0); }

// An entry that names no word is read from the freshly reset scratch record, so callers need no
// check of their own.
char Category(CEngine* e, int v) { return GroupWord(e, int16_t(v))->code[0]; }

bool HoldsMarker(const char* text) { return std::strstr(text, kFrontMarker) != nullptr; }

void EraseMarkers(char* text) {
  // The regions overlap, hence memmove; the extra byte carries the terminator along.
  for (char* p; (p = std::strstr(text, kFrontMarker)) != nullptr;) std::memmove(p, p + 2, std::strlen(p + 2) + 1);
}

// A causal preposition at word p: its translation, the adverb code at a.
int16_t MakeCausal(CEngine* e, int16_t a, int16_t p, const char* text) {
  g_laterRules.trimTranslationTail(e, a, 0);
  g_laterRules.setWordTranslation(e, p, text, kFixedParadigm, 0);
  WordRecord* preposition = GroupWord(e, p);
  // This overwrites the '=' that marks the preposition as causal, so a later pass does not
  // translate it again.
  preposition->code[4] = '5';
  preposition->code[3] = '0';
  WordRecord* word = GroupWord(e, a);
  // The first 30 positions are blanked and the first 8 then take the adverb code, without its
  // terminator. Positions 9 to 30 stay blank and the code behind them is kept.
  std::memset(word->code, ' ', kHeadLength);
  std::memcpy(word->code, kAdverbCode, sizeof kAdverbCode - 1);
  return 1;
}

// At most size - 1 characters of text, terminated.
void CopyBounded(char* target, const char* text, size_t size) {
  const size_t n = std::min(std::strlen(text), size - 1);
  // memmove allows text to point into target itself.
  std::memmove(target, text, n);
  target[n] = '\0';
}

bool HasLetter(const char* text) {
  for (const char* c = text; *c != '\0'; ++c)
    if ((CharClassOf(*c) & (0x04 | 0x08)) != 0) return true;
  return false;
}

}  // namespace

int16_t IsGroupUntranslated(CEngine* e, int16_t g) {
  // An empty range, with the start behind the last word, answers 1; an index that names no word
  // answers 0, as HasNoTranslation does.
  const int last = EntryE(e, g + 1);
  for (int v = GetElementStart(e, g); v <= last; ++v)
    if (!HasNoTranslation(e, int16_t(v))) return 0;
  return 1;
}

int16_t TranslateCausalPreposition(CEngine* e, int16_t g) {
  const int16_t a = EntryE(e, g), p = EntryE(e, g + 1), q = EntryE(e, g + 2);
  auto causal = [&](int16_t v) { return Category(e, v) == 'p' && GroupWord(e, v)->code[4] == '='; };
  // The direct neighbour is tried first; the word after it counts only when an adverb stands
  // between. In both cases the word at E(g) becomes the adverb.
  if (causal(p)) return MakeCausal(e, a, p, "debido a");
  if (Category(e, p) == 'd' && causal(q)) return MakeCausal(e, a, q, "gracias a");
  return 0;
}

int16_t GetElementCount(CEngine* e) {
  return e->clause.elementCount != 0 ? e->clause.elementCount : e->groups.groupCount;
}

int16_t GetElementWord(CEngine* e, int16_t k) {
  // The limit of both tables is applied, since either of them may be the one read.
  if (k < 0 || k >= kElementSlots || k >= kGroupSlots) return 0;
  return e->clause.elementCount != 0 ? e->clause.elementHead[k] : e->groups.groupHead[k];
}

int16_t GetElementStart(CEngine* e, int16_t k) {
  if (k < 0 || k >= kElementSlots || k >= kGroupSlots) return 0;
  const ClauseWorkspace& c = e->clause;
  if (c.elementCount == 0) return e->groups.groupStart[k];
  const int16_t head = c.elementHead[k];
  // With the previous head at word 3, a noun element starts at 4, whatever start the clause table
  // holds for it.
  if (k >= 1 && ValidWord(e, head) && (Category(e, head) == 'n' || Category(e, head) == 'a'))
    return int16_t(c.elementHead[k - 1] + 1);
  return c.elementStart[k];
}

int16_t RemoveGroupMarkers(CEngine* e, int16_t g) {
  for (int v = EntryE(e, g) + 1; v <= EntryE(e, g + 1); ++v) {
    if (!ValidWord(e, v) || !HoldsMarker(e->words[v].translation)) continue;
    // Every marker in this word goes, but later words of the group keep theirs.
    EraseMarkers(e->words[v].translation);
    return 1;
  }
  return 0;
}

void SaveGroupState(CEngine* e, int16_t g) {
  if (e->groupSaveDepth < 0) e->groupSaveDepth = 0;
  if (e->groupSaveDepth >= kGroupSaveLevels) {
    // The depth still counts, so that saves and restores stay paired. Six saves give depth 6; the
    // first restore lowers it to 5 and touches nothing, the next one uses level 4.
    ++e->groupSaveDepth;
    return;
  }
  GroupSaveLevel& level = e->groupSaveLevels[e->groupSaveDepth];
  // Clears what an earlier group left in this level; an offset of 0 tells RestoreGroupState that
  // no word was marked.
  level = GroupSaveLevel{};
  // Element g: from the word after the previous head to its own head (one
  // word further for an element not headed by a verb).
  const int first = EntryE(e, g);
  const int head = EntryE(e, g + 1);
  const int last = (Category(e, head) == 'v' || Category(e, head) == 'i') ? head : head + 1;
  int marked = 0;
  for (int v = first + 1; v <= last && marked == 0; ++v)
    if (ValidWord(e, v) && HoldsMarker(e->words[v].translation)) marked = v;
  // Raised before the returns below, because every save must be matched by one restore even when
  // it stored nothing.
  ++e->groupSaveDepth;
  if (marked == 0) return;
  // Relative to E(g): with E(g) at word 4 and the marked word at 6 the offset is 2, and the
  // restore adds it to E(g) again.
  level.offset = int16_t(marked - first);
  WordRecord& word = e->words[marked];
  // Nothing stands before the marker, so there is no front part to save. The count stays 0 and a
  // restore with write puts back the marker alone.
  if (std::strncmp(word.translation, kFrontMarker, 2) == 0) {
    EraseMarkers(word.translation);
    return;
  }
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr || WordToAlternatives(e, list, int16_t(marked)) == 0) return;
  bool saving = true;
  for (int start = 0; start >= 0 && start < CountParts(list); start = NextAlternativeStart(list, start)) {
    // The entries before the one holding the marker, then its front part.
    int k = start;
    while (k < CountParts(list) && !HoldsMarker(GetPartText(list, k)) && !list->parts[k].endFlag) ++k;
    const char* holding = GetPartText(list, k);
    const char* marker = std::strstr(holding, kFrontMarker);
    if (marker == nullptr) continue;  // this group has no front part
    for (int j = start; j < k && saving; ++j) {
      if (level.count >= kGroupSaveVariants) break;
      GroupSaveVariant& saved = level.variants[level.count++];
      saved.paradigm = GetPartParadigm(list, j);
      saved.form = GetPartForm(list, j);
      CopyBounded(saved.text, GetPartText(list, j), kGroupSaveTextSize);
    }
    // The text before the marker inside its own entry becomes one more variant: an entry "de ",
    // marker, "casa" saves "de " with the fixed paradigm and leaves "casa".
    if (saving && marker != holding && level.count < kGroupSaveVariants) {
      GroupSaveVariant& saved = level.variants[level.count++];
      saved.paradigm = kFixedParadigm;
      saved.form = 0;
      const size_t n = std::min(size_t(marker - holding), size_t(kGroupSaveTextSize - 1));
      std::memcpy(saved.text, holding, n);
      saved.text[n] = '\0';
    }
    saving = false;  // every group carries the same front part
    // Copied out first, since marker points into the part's text, which the next call replaces.
    const std::string rest = marker + 2;
    SetPartText(list, k, rest.c_str(), -1);
    // Deleting from the back keeps the lower indexes valid, and the entry that held the marker
    // ends up at start.
    for (int j = k - 1; j >= start; --j) DeletePart(list, j);
    // A lone fixed entry without a letter is emptied.
    const int head = start;
    if (list->parts[head].endFlag && GetPartParadigm(list, head) == kFixedParadigm &&
        !HasLetter(GetPartText(list, head))) {
      // The blanked mark would be lost with the text, so the flag lets the restore add it again.
      if (std::strchr(GetPartText(list, head), kBlankedMark) != nullptr) level.flags |= 1;
      SetPartText(list, head, "", -1);
    }
    start = head;
  }
  AlternativesToWord(e, list, int16_t(marked));
}

int16_t RestoreGroupState(CEngine* e, int16_t g, int16_t write, int16_t force) {
  // Undoes the increment of the matching save, so the level used is the one written last. A
  // restore without a save is held at 0.
  e->groupSaveDepth = int16_t(e->groupSaveDepth - 1);
  if (e->groupSaveDepth < 0) e->groupSaveDepth = 0;
  if (e->groupSaveDepth > kGroupSaveLevels - 1) return e->groupSaveDepth;
  GroupSaveLevel& level = e->groupSaveLevels[e->groupSaveDepth];
  // An offset of 1 names the word right after E(g), the first of the group.
  if (force) level.offset = 1;
  if (level.offset == 0) return e->groupSaveDepth;
  const int marked = EntryE(e, g) + level.offset;
  if (!ValidWord(e, marked)) return e->groupSaveDepth;
  WordRecord& word = e->words[marked];
  if (write) {
    // Built in a separate string because the old translation is part of its own replacement; a
    // result too long for the field loses its tail.
    std::string text = std::string(kFrontMarker) + word.translation;
    CopyBounded(word.translation, text.c_str(), kWordTranslationSize);
  }
  if (level.count == 0) return e->groupSaveDepth;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr) return e->groupSaveDepth;
  WordToAlternatives(e, list, int16_t(marked));
  int next = level.count - 1;
  // An emptied word has no part to insert before, so the last saved variant becomes the first
  // part. It drops a final blank or hyphen, as nothing follows it, and next-- keeps the loop from
  // inserting it again.
  if (CountParts(list) == 0) {
    GroupSaveVariant& saved = level.variants[next--];
    std::string text = saved.text;
    if (saved.paradigm == kFixedParadigm && !text.empty() && std::strchr(kSeparators, text.back()) != nullptr)
      text.pop_back();
    InsertPart(list, 0, text.c_str(), saved.paradigm, saved.form, 0);
  }
  for (int start = 0; start >= 0 && start < CountParts(list); start = NextAlternativeStart(list, start)) {
    // Inserting at the same index from last to first restores the saved order: with A and B saved
    // and C in the list, B gives "B C" and A then "A B C".
    for (int k = next; k >= 0; --k) {
      const GroupSaveVariant& saved = level.variants[k];
      const size_t n = std::strlen(saved.text);
      if (saved.paradigm == kFixedParadigm && n > 0 && std::strchr(kSeparators, saved.text[n - 1]) != nullptr)
        InsertPartText(list, start, saved.text, 0);
      else
        InsertPart(list, start, saved.text, saved.paradigm, saved.form, 0);
    }
    if (level.flags & 1) AddAlternativeMark(list, start, kBlankedMark, 0);
  }
  AlternativesToWord(e, list, int16_t(marked));
  return e->groupSaveDepth;
}

}  // namespace en_es
