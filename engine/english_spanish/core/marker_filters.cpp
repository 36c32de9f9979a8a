// Marker tests and the keep and drop filters of an entry's groups.
#include "engine/english_spanish/core/marker_filters.h"

#include <cstring>
#include <functional>

#include "engine/english_spanish/core/alternatives.h"

namespace en_es {
namespace {

// The marks of each complete group: the bytes before a TAB that lies in the
// group's first part. Stops when `visit` answers true; answers that.
bool ForEachGroupMarks(const char* text, const std::function<bool(const char*, size_t)>& visit) {
  const char* group = text;
  // Only groups closed by '#' are visited. Text behind the last '#' is passed over, and an empty
  // text gives no visit at all, so the answer is false.
  for (const char* end = std::strchr(group, '#'); end != nullptr; end = std::strchr(group, '#')) {
    // The search for the TAB ends at the first '&', so a TAB in a later part is ordinary text:
    // "V\tcasa#" has one mark byte, "casa&V\tx#" has none.
    const char* partEnd = group;
    while (partEnd < end && *partEnd != '&') ++partEnd;
    const void* tab = std::memchr(group, '\t', size_t(partEnd - group));
    // A group without marks is still visited, with length 0. HasVariantMarkerInSetOf relies on
    // this to find unmarked groups.
    const size_t marks = tab != nullptr ? size_t(static_cast<const char*>(tab) - group) : 0;
    if (visit(group, marks)) return true;
    group = end + 1;
  }
  return false;
}

// The marks are not NUL-terminated, hence the length n. A NUL byte is ruled out first because
// strchr would find the set's own terminator for it.
bool HoldsAnyOf(const char* marks, size_t n, const char* set) {
  for (size_t k = 0; k < n; ++k)
    if (marks[k] != '\0' && std::strchr(set, marks[k]) != nullptr) return true;
  return false;
}

// The walk over the parsed groups: a group is kept when `keep` says so (and
// loses `strip` when given), else removed; the last group is never removed.
template <typename Record>
int FilterGroups(CEngine* engine, Record* entry, const std::function<bool(const AlternativesList*, int)>& keep,
                 char strip) {
  AlternativesList list;
  InitAlternativesList(engine, &list);
  int kept = 0;
  if (LoadAlternatives(&list, entry->translation, entry->paradigms, entry->forms, entry->groupNumbers,
                       entry->code)) {
    // i is a part index at which a group starts, not a group number; -1 for an empty list skips
    // the walk.
    int i = CountParts(&list) > 0 ? 0 : -1;
    while (i >= 0) {
      if (keep(&list, i)) {
        ++kept;
        if (strip != '\0') RemoveAlternativeMark(&list, i, strip);
        i = NextAlternativeStart(&list, i);
      } else if (DropListAlternative(&list, i)) {
        // After a removal the following group stands at i, so i stays put; a negative end means
        // that nothing follows.
        i = GetAlternativeEnd(&list, i) >= 0 ? i : -1;
      } else {
        // A refused removal ends the walk. If two groups both fail `keep`, the first goes, the
        // second is refused, kept stays 0 and the entry itself still holds both.
        break;
      }
    }
    if (kept > 0) WriteAlternatives(&list, entry->translation, entry->paradigms, entry->forms, entry->groupNumbers);
  }
  FreeAlternativesList(&list);
  return kept > 0 ? 1 : 0;
}

bool Marked(const AlternativesList* list, int i, char m) { return AlternativeHasMark(list, i, m) != 0; }

}  // namespace

int HasVariantMarker(CEngine*, const char* text, char m) {
  if (text == nullptr || m == '\0') return 0;
  return ForEachGroupMarks(text, [m](const char* marks, size_t n) { return std::memchr(marks, m, n) != nullptr; });
}

int HasVariantMarkerInSet(const char* text, const char* set) {
  if (text == nullptr || set == nullptr) return 0;
  return ForEachGroupMarks(text, [set](const char* marks, size_t n) { return HoldsAnyOf(marks, n, set); });
}

// Asks the opposite of HasVariantMarkerInSet, but both can be true of one text: for
// "V\tcasa#piso#" and the set "V" each answers 1.
int HasVariantMarkerInSetOf(CEngine*, const char* text, const char* set) {
  if (text == nullptr || set == nullptr) return 0;
  return ForEachGroupMarks(text, [set](const char* marks, size_t n) { return !HoldsAnyOf(marks, n, set); });
}

int HasEntryVariantMarker(CEngine* engine, const DictEntryRecord* entry, char m) {
  return HasVariantMarker(engine, entry->translation, m);
}

int FilterEntryVariantsByMarker(CEngine* engine, DictEntryRecord* entry, char m) {
  if (!HasVariantMarker(engine, entry->translation, m)) return 0;
  return FilterGroups(
engine, entry, [m](const AlternativesList* l, int i) { return Marked(l, i, m); }, m);
}

int FilterDictEntryVariantsByMarker(CEngine* engine, DictEntryRecord* entry, char m) {
  // Without this test a text with no such mark would have all its groups kept, be written back and
  // answer 1. When every group is marked the answer is 0 too, as nothing is kept.
  if (!HasVariantMarker(engine, entry->translation, m)) return 0;
  return FilterGroups(
engine, entry, [m](const AlternativesList* l, int i) { return !Marked(l, i, m); }, '\0');
}

int FilterRawEntryVariantsByMarker(CEngine* engine, LookupRecord* entry, char m) {
  if (!HasVariantMarker(engine, entry->translation, m)) return 0;
  return FilterGroups(
engine, entry, [m](const AlternativesList* l, int i) { return !Marked(l, i, m); }, '\0');
}

// No test of the text is needed first: if no group matches, kept stays 0 and nothing is written
// back.
int KeepVariantsWithAnyMarker(CEngine* engine, DictEntryRecord* entry, const char* set) {
  return FilterGroups(
engine, entry, [set](const AlternativesList* l, int i) { return AlternativeHasAnyMark(l, i, set) != 0; },
                      '\0');
}

int DropMarkedEntryGroups(CEngine* engine, DictEntryRecord* entry) {
  // Goes on when at least one group is free of the marks. An entry with no marked group at all
  // therefore also answers 1, so 1 does not prove that a group was dropped.
  if (!HasVariantMarkerInSetOf(engine, entry->translation, ALL_VARIANT_MARKS)) return 0;
  return FilterGroups(
      engine, entry, [](const AlternativesList* l, int i) { return AlternativeHasAnyMark(l, i, ALL_VARIANT_MARKS) == 0; },
      '\0');
}

int ClearVariantMarks(CEngine* engine, DictEntryRecord* entry) {
  if (!HasVariantMarkerInSet(entry->translation, ALL_VARIANT_MARKS)) return 0;
  AlternativesList list;
  InitAlternativesList(engine, &list);
  int result = 0;
  if (LoadAlternatives(&list, entry->translation, entry->paradigms, entry->forms, entry->groupNumbers,
                       entry->code)) {
    // k counts alternatives while the list functions take part indexes, so each start is looked up
    // just before its marks are cleared.
    for (int k = CountAlternatives(&list) - 1; k >= 0; --k) ClearAlternativeMarks(&list, GetAlternativeStart(&list, k));
    result = WriteAlternatives(&list, entry->translation, entry->paradigms, entry->forms, entry->groupNumbers);
  }
  FreeAlternativesList(&list);
  return result;
}

}  // namespace en_es
