// Group filters of the morphology entry operations and the code predicates.
#include <cstring>
#include <functional>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/morphology_entries.h"

namespace en_es {
namespace {

// Loads an entry's translation into a list of groups, judges each group by its paradigms and
// marks, and drops the ones that fail. The four Keep functions differ just in the test they pass
// to KeepGroups, which does the loading, the two passes and the writing back. The second half
// works on the entry's code: MakeVerbalNounCode rebuilds it from its own verb blocks, and
// SimplifyMixedCode rebuilds the entry when HasExtraClass and HasBasicClass both hold. The
// remaining predicates read the code and change nothing.
constexpr char kMark16 = '\x10';
constexpr char kMark17 = '\x11';
constexpr char kMark19 = '\x13';
constexpr char kMark29 = '\x1D';
constexpr char kMark206 = '\xCE';
constexpr char kVerbFormMarks[] = "SWVZG1234";

using GroupTest = std::function<bool(const AlternativesList*, int start)>;

// Keeps the groups that pass; the entry is written back only when some
// group passed, and the last group is never dropped.
int16_t KeepGroups(CEngine* engine, DictEntryRecord* entry, const GroupTest& keep) {
  CEntryAlternatives alternatives(engine);
  if (!alternatives.Load(entry)) return 0;
  AlternativesList* list = &alternatives.list;
  bool kept = false;
  // This pass changes nothing; it settles whether some group passes. Without it, a test that
  // matches no group would start dropping groups before the failure was known.
  for (int start = 0; start >= 0; start = NextAlternativeStart(list, start))
    if (keep(list, start)) kept = true;
  if (!kept) return 0;
  // After a drop, start stays put. If the dropped group stood at the end of the list, start now
  // equals the part count, and the CountParts test stops the loop. A drop that answers 0 must fall
  // through to the step forward, or the loop would never end.
  for (int start = 0; start >= 0 && start < CountParts(list);) {
    if (!keep(list, start) && DropListAlternative(list, start) != 0) continue;  // the next group moved here
    start = NextAlternativeStart(list, start);
  }
  // Reached even when no group was dropped, so 1 means that some group passed, not that the
  // translation became shorter.
  alternatives.Write(entry);
  return 1;
}

bool HasAnyMark(const AlternativesList* list, int start) {
  return AlternativeHasAnyMark(list, start, ALL_VARIANT_MARKS) != 0;
}

char NounLetter(CEngine* engine, const DictEntryRecord* entry, int letter) {
  // The entry is const, so the block is looked up in a local copy; for that reason a character is
  // returned and not a pointer into the block.
  char code[kCodeSize];
  std::memcpy(code, entry->code, kCodeSize);
  // letter counts from 1: letter 3 reads index 2 of the noun block.
  return GetClassBlock(engine, code, 'n')[letter - 1];
}

}  // namespace

int16_t KeepGroupsByParadigmRange(CEngine* engine, DictEntryRecord* entry, int16_t low, int16_t high, const char* marks) {
  return KeepGroups(engine, entry, [&](const AlternativesList* list, int start) {
    // One of the given marks is enough by itself; the paradigms are then not looked at.
    if (marks != nullptr && AlternativeHasAnyMark(list, start, marks) != 0) return true;
    // One item within the bounds keeps the whole group, and both bounds count: with low 10 and
    // high 20, a group with paradigms 5 and 20 stays.
    for (int k = start; k <= GetAlternativeEnd(list, start); ++k) {
      const int16_t paradigm = GetPartParadigm(list, k);
      if (paradigm >= low && paradigm <= high) return true;
    }
    return false;
  });
}

int16_t RemoveMarkFromGroups(CEngine* engine, DictEntryRecord* entry, char mark) {
  CEntryAlternatives alternatives(engine);
  if (!alternatives.Load(entry)) return 0;
  int16_t removed = 0;
  for (int start = 0; start >= 0; start = NextAlternativeStart(&alternatives.list, start)) {
    // Groups without the mark are passed over, so removed tells whether the list really changed
    // and the entry needs writing.
    if (AlternativeHasMark(&alternatives.list, start, mark) == 0) continue;
    RemoveAlternativeMark(&alternatives.list, start, mark);
    removed = 1;
  }
  if (removed != 0) alternatives.Write(entry);
  return removed;
}

int16_t KeepGroupsByType(CEngine* engine, DictEntryRecord* entry, int16_t type) {
  return KeepGroups(engine, entry, [&](const AlternativesList* list, int start) {
    // The first item's paradigm stands for the whole group here, unlike the range filter, which
    // looks at all items.
    const int16_t paradigm = GetPartParadigm(list, start);
    if (IsVerbParadigm(engine, paradigm)) return true;
    const bool adjective = IsAdjectiveParadigm(engine, paradigm);
    // Type 1 takes nouns and adjectives that carry kMark29. With other types nouns fail, and an
    // adjective needs to be unmarked or to carry kMark17 or a verb form mark.
    if (type == 1)
      return (adjective || IsNounParadigm(engine, paradigm)) && AlternativeHasMark(list, start, kMark29) != 0;
    return adjective && (!HasAnyMark(list, start) || AlternativeHasMark(list, start, kMark17) != 0 ||
                         AlternativeHasAnyMark(list, start, kVerbFormMarks) != 0);
  });
}

int16_t KeepNounAdjectiveGroups(CEngine* engine, DictEntryRecord* entry) {
  // Read once from the entry's code, as it holds for all groups; it decides about unmarked
  // adjectives alone.
  const bool kindA = NounLetter(engine, entry, 3) == 'A';
  return KeepGroups(engine, entry, [&](const AlternativesList* list, int start) {
    const int16_t paradigm = GetPartParadigm(list, start);
    // A noun with kMark206 is refused here but accepted by KeepAdjectiveGroups, so the two tests
    // split the nouns between them.
    if (IsNounParadigm(engine, paradigm)) return AlternativeHasMark(list, start, kMark206) == 0;
    if (!IsAdjectiveParadigm(engine, paradigm)) return false;
    return AlternativeHasMark(list, start, kMark19) != 0 || AlternativeHasMark(list, start, kMark16) != 0 ||
           (!HasAnyMark(list, start) && kindA);
  });
}

int16_t KeepAdjectiveGroups(CEngine* engine, DictEntryRecord* entry) {
  return KeepGroups(engine, entry, [&](const AlternativesList* list, int start) {
    const int16_t paradigm = GetPartParadigm(list, start);
    // kMark16 keeps a group whatever its paradigm, and adjectives pass whatever their marks.
    return IsAdjectiveParadigm(engine, paradigm) || AlternativeHasMark(list, start, kMark16) != 0 ||
           (IsNounParadigm(engine, paradigm) && AlternativeHasMark(list, start, kMark206) != 0);
  });
}

// ---- Codes ---------------------------------------------------------------------------------

void MakeVerbalNounCode(CEngine* engine, DictEntryRecord* entry) {
  // The verb blocks are read from this copy at the end, because entry->code has by then been given
  // a new class and perhaps zeroed noun blocks.
  char former[kCodeSize];
  std::memcpy(former, entry->code, kCodeSize);
  if (SelectNounClass(engine, entry->code) == 0) {
    // A plain verb has no noun blocks to keep.
    std::memset(entry->code + 3, '0', size_t(GetClassBlockLength('n')));
    std::memset(entry->code + 30, '0', size_t(GetClassExtLength('n')));
  }
  entry->code[0] = 'n';
  entry->code[1] = '7';
  // The length is that of the '7' block, the destination, so the copy stays within it.
  std::memcpy(GetClassBlock(engine, entry->code, '7'), GetClassBlock(engine, former, 'v'),
              size_t(GetClassBlockLength('7')));
  std::memcpy(GetClassExtBlock(engine, entry->code, '7'), GetClassExtBlock(engine, former, 'v'),
              size_t(GetClassExtLength('7')));
}

namespace {
constexpr char kBasicClasses[] = "napdv";
// Wider than IsFiniteVerbCode: "v7" passes here but not there.
bool IsFiniteVerbKey(const char* code) { return code[0] == 'v' && code[1] != '0'; }
}  // namespace

bool HasExtraClass(CEngine* engine, const DictEntryRecord* entry) {
  if (IsFiniteVerbKey(entry->code)) return true;
  char classes[kClassStringSize] = {};
  // A code without classes has no extra class but does count as basic in HasBasicClass, so
  // SimplifyMixedCode leaves it alone.
  if (GetCodeClasses(engine, entry->code, classes) == 0) return false;
  for (const char* c = classes; *c != '\0'; ++c)
    if (std::strchr(kBasicClasses, *c) == nullptr) return true;
  return false;
}

bool HasBasicClass(CEngine* engine, const DictEntryRecord* entry) {
  if (IsFiniteVerbKey(entry->code)) return false;
  char classes[kClassStringSize] = {};
  if (GetCodeClasses(engine, entry->code, classes) == 0) return true;
  return std::strpbrk(classes, kBasicClasses) != nullptr;
}

void SimplifyMixedCode(CEngine* engine, DictEntryRecord* entry) {
  // Goes on just for codes whose class string mixes both kinds. A 'v' code with a subclass other
  // than '0' counts as extra and not basic, so it stops here.
  if (!HasExtraClass(engine, entry) || !HasBasicClass(engine, entry)) return;
  const char category = entry->code[0];
  const char subclass = entry->code[1];
  // Both readings start from copies of the untouched entry; building the second from the result of
  // the first would lose the classes already removed.
  auto mergeReadings = [&](void (*firstReading)(CEngine*, DictEntryRecord*), char secondClass, const char* key) {
    DictEntryRecord a = *entry;
    DictEntryRecord b = *entry;
    firstReading(engine, &a);
    SelectEntryClass(engine, &b, secondClass);
    MergeEntryClasses(engine, &a, &b, entry, key);
  };
  // Pairs not listed in this chain stay mixed and unchanged.
  if (category == 'z' && (subclass == 'w' || subclass == 'c')) MakeParticipleEntry(engine, entry, false);
  else if (category == 'g' && subclass == 's') MakeVerbEntry(engine, entry);
  else if (category == 'g' && (subclass == 'g' || subclass == 'c')) mergeReadings(MakeVerbEntry, 'n', "gr");
  else if (category == '0' && (subclass == '2' || subclass == '\xEF'))
    mergeReadings([](CEngine* e, DictEntryRecord* r) { MakeNounEntry(e, r); }, 'a', "08");
}

bool IsNameLikeCode(CEngine* engine, const DictEntryRecord* entry) {
  char code[kCodeSize];
  std::memcpy(code, entry->code, kCodeSize);
  // The noun test comes first, so a code that passes it is judged by its noun blocks and never
  // reaches the adjective test.
  if (IsNounCode(engine, code)) {
    const char* block = GetClassBlock(engine, code, 'n');
    return block[2] == '\x1C' || block[5] == 'g' || GetClassExtBlock(engine, code, 'n')[46] == 'L';
  }
  if (IsAdjectiveCode(engine, code)) return GetClassBlock(engine, code, 'a')[3] == 'n';
  return false;
}

bool IsFiniteVerbCode(const char* code) {
  switch (code[0]) {
    case 'e':
    case 'i': return code[1] == '1';
    case 'g': return code[1] == '1' || code[1] == '6';
    // Both ends count: "v1" and "v6" are finite, "v0" and "v7" are not.
    case 'v': return code[1] >= '1' && code[1] <= '6';
    case 'z': return code[1] == '6';
    default: return false;
  }
}

}  // namespace en_es
