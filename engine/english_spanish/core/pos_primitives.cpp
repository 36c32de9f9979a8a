// Part-of-speech primitives: group filters over the word's alternatives list,
// reading operations and code accessors.
#include "engine/english_spanish/core/pos_primitives.h"

#include <cstring>
#include <functional>
#include <vector>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"

namespace en_es {
namespace {

constexpr int16_t kNounForm = 700;

using GroupTest = std::function<bool(const AlternativesList*, int)>;
using EntryTest = std::function<bool(int16_t, int16_t)>;

// The word's translations as a list for the scope; `ok` when they parsed.
class WordGroups {
 public:
  // The list is initialised before the index is checked, so the destructor has a valid list to
  // free even when the word does not exist.
  WordGroups(CEngine* engine, int16_t i) : engine_(engine), i_(i) {
    InitAlternativesList(engine, &list_);
    ok_ = IsWordIndex(engine, i) && WordToAlternatives(engine, &list_, i) != 0;
  }
  ~WordGroups() { FreeAlternativesList(&list_); }
  // The destructor frees list_, so a member-wise copy would run that release twice.
  WordGroups(const WordGroups&) = delete;
  WordGroups& operator=(const WordGroups&) = delete;

  bool ok() const { return ok_; }
  AlternativesList* list() { return &list_; }
  // Group starts, last first.
  std::vector<int> StartsFromLast() const {
    // A start is an entry index, not a group number: groups of 2, 1 and 3 entries give 3, 2, 0.
    // Working from the back, dropping a group does not move the starts still to be visited.
    std::vector<int> starts;
    for (int k = CountAlternatives(&list_) - 1; k >= 0; --k) starts.push_back(GetAlternativeStart(&list_, k));
    return starts;
  }
  // Drops act on the local list only; the word itself changes when this writes the list back.
  void Store() { AlternativesToWord(engine_, &list_, i_); }

 private:
  CEngine* engine_;
  int16_t i_;
  AlternativesList list_;
  bool ok_ = false;
};

// The end is inclusive, and a negative start answers false without reading an entry.
bool AnyEntry(const AlternativesList* list, int start, const EntryTest& test) {
  const int end = GetAlternativeEnd(list, start);
  for (int k = start; k >= 0 && k <= end; ++k)
    if (test(GetPartParadigm(list, k), GetPartForm(list, k))) return true;
  return false;
}

// Keeps the qualifying groups when there is one; answers whether there was.
// `dropped` (when given) receives the numbers (from 0) of the groups dropped,
// last first.
int16_t KeepGroups(CEngine* engine, int16_t i, const GroupTest& test, std::vector<int>* dropped = nullptr) {
  WordGroups groups(engine, i);
  if (!groups.ok()) return 0;
  int qualified = 0;
  bool changed = false;
  // The starts are taken once, before the first drop, and stay usable because the loop goes from
  // the last group to the first.
  const std::vector<int> starts = groups.StartsFromLast();
  std::vector<int> numbers;
  for (size_t k = 0; k < starts.size(); ++k) {
    if (test(groups.list(), starts[k])) {
      ++qualified;
    } else if (DropListAlternative(groups.list(), starts[k]) != 0) {
      changed = true;
      // Turns the position in the reversed list back into a group number: with three groups, k = 0
      // is group 2 and k = 2 is group 0.
      numbers.push_back(int(starts.size() - 1 - k));
    }
  }
  // Groups are dropped while they are tested, before it is known whether one qualifies. If none
  // does, the trimmed list is thrown away here and the word keeps its translations. dropped is
  // filled only together with a store, so an empty vector tells KeepVerbGroups that the word did
  // not change.
  if (changed && qualified > 0) {
    groups.Store();
    if (dropped != nullptr) *dropped = numbers;
  }
  return qualified > 0 ? 1 : 0;
}

// The verb filters on a word record: the word linked to it loses the groups
// of the same numbers.
int16_t KeepVerbGroups(CEngine* engine, int16_t i, const GroupTest& test) {
  std::vector<int> dropped;
  const int16_t result = KeepGroups(engine, i, test, &dropped);
  // The linked word is touched only after the word list is gone, when an index names a word
  // record, and only with the hook installed. The result speaks for word i alone, whatever happens
  // to the linked word.
  if (dropped.empty() || engine->wordList != nullptr || g_synthesisHooks.findLinkedWord == nullptr) return result;
  const int16_t linked = g_synthesisHooks.findLinkedWord(engine, i);
  if (linked < 1) return result;
  WordGroups other(engine, linked);
  if (!other.ok()) return result;
  bool changed = false;
  for (int number : dropped) {  // last first: the lower numbers stay put
    const int start = GetAlternativeStart(other.list(), number);
    // The drop stands left of the "or" so that it runs for each number; with changed first,
    // short-circuiting would stop after the first success. A number without a start in the linked
    // word is skipped.
    if (start >= 0) changed = DropListAlternative(other.list(), start) != 0 || changed;
  }
  if (changed) other.Store();
  return result;
}

// Drops the groups that pass when some but not all do; answers how many passed.
int DropGroups(CEngine* engine, int16_t i, const GroupTest& test) {
  WordGroups groups(engine, i);
  if (!groups.ok()) return 0;
  const std::vector<int> starts = groups.StartsFromLast();
  // The passing groups are collected before anything is dropped, because the case where all of
  // them pass must leave the word as it is.
  std::vector<int> passing;
  for (int start : starts)
    if (test(groups.list(), start)) passing.push_back(start);
  // With three groups of which one passes, that one goes and the answer is 1. When all three pass
  // nothing is dropped, yet the answer is 3: a non-zero result means found, not changed.
  if (!passing.empty() && passing.size() < starts.size()) {
    for (int start : passing) DropListAlternative(groups.list(), start);  // from the last: starts stay valid
    groups.Store();
  }
  return int(passing.size());
}

int CountGroups(CEngine* engine, int16_t i, const GroupTest& test) {
  WordGroups groups(engine, i);
  if (!groups.ok()) return 0;
  int n = 0;
  for (int start : groups.StartsFromLast()) n += test(groups.list(), start) ? 1 : 0;
  return n;
}

// The test is captured by copy, since callers pass temporaries that are gone when the returned
// function runs.
GroupTest Entries(const EntryTest& test) {
  return [test](const AlternativesList* l, int s) { return AnyEntry(l, s, test); };
}
// Only the pointer is captured, so marks must outlive the returned test; the callers here pass
// literals and constants.
GroupTest Marked(const char* marks) {
  return [marks](const AlternativesList* l, int s) { return AlternativeHasAnyMark(l, s, marks) != 0; };
}

bool IsInvariable(int16_t paradigm) { return paradigm == kFixedParadigm; }
// The lower bound is excluded and the upper one included. If the header values 16, 18 and 6 were
// 10, 200 and 30, paradigms 11 to 230 would pass.
bool IsInflecting(int16_t paradigm) {
  return paradigm > FlexHeaderValue(16) && paradigm <= FlexHeaderValue(18) + FlexHeaderValue(6);
}

// Form 700 makes an entry count as a noun whatever its paradigm. VerbVariant excludes the same
// form, so a verb paradigm with form 700 is kept by the noun filter and is no verb for the verb
// filters.
EntryTest NounVariant(CEngine* e) {
  return [e](int16_t p, int16_t f) { return IsNounParadigm(e, p) || f == kNounForm; };
}
EntryTest VerbVariant(CEngine* e) {
  return [e](int16_t p, int16_t f) { return IsVerbParadigm(e, p) && f != kNounForm; };
}
EntryTest Inflecting(CEngine* e) {
  (void)e;
  return [](int16_t p, int16_t) { return IsInflecting(p); };
}
EntryTest Invariable() {
  return [](int16_t p, int16_t) { return IsInvariable(p); };
}

// The common guard of the readings and accessors: a null result means that the index names no
// word, and they then leave without changing anything.
char* CodeOf(CEngine* engine, int16_t i) { return IsWordIndex(engine, i) ? GetWordCode(engine, i) : nullptr; }

}  // namespace

// ---- Group filters ------------------------------------------------------------------

int16_t KeepNounTranslations(CEngine* engine, int16_t i) {
  const GroupTest noun = Entries(NounVariant(engine));
  // The mark alone is enough to keep a group, even when none of its entries passes the noun test.
  return KeepGroups(engine, i, [noun](const AlternativesList* l, int s) {
    return AlternativeHasMark(l, s, kNounKeepMark) || noun(l, s);
  });
}

int16_t DropNounTranslations(CEngine* engine, int16_t i) {
  return DropGroups(engine, i, Entries(NounVariant(engine))) > 0 ? 1 : 0;
}

int16_t KeepVerbTranslations(CEngine* engine, int16_t i) {
  const GroupTest verb = Entries(VerbVariant(engine));
  // Read once before the filter runs; a null engine counts as the mode being off.
  const bool infoMode = engine != nullptr && engine->wordInfoMode != 0;
  return KeepVerbGroups(engine, i, [verb, infoMode](const AlternativesList* l, int s) {
    return (infoMode && AlternativeHasMark(l, s, kVerbKeepMark)) || verb(l, s);
  });
}

int16_t DropVerbTranslations(CEngine* engine, int16_t i) {
  return DropGroups(engine, i, Entries(VerbVariant(engine))) > 0 ? 1 : 0;
}

int16_t KeepVerbTranslationsKeepingMarked(CEngine* engine, int16_t i) {
  const GroupTest verb = Entries(VerbVariant(engine));
  const bool infoMode = engine != nullptr && engine->wordInfoMode != 0;
  return KeepVerbGroups(engine, i, [verb, infoMode](const AlternativesList* l, int s) {
    return AlternativeHasMark(l, s, kKeptVerbMark) || (infoMode && AlternativeHasMark(l, s, kVerbKeepMark)) ||
           verb(l, s);
  });
}

// A group is dropped when, scanning its entries from the last, an adjective
// entry comes before any noun entry.
int16_t DropAdjectiveTranslations(CEngine* engine, int16_t i) {
  // A noun entry anywhere in the group ends the scan with false, even after an adjective entry was
  // seen. So a group passes when it has an adjective entry and no noun entry: adjective plus fixed
  // passes, noun plus adjective does not.
  auto adjectival = [engine](const AlternativesList* l, int s) {
    bool drop = false;
    for (int k = GetAlternativeEnd(l, s); k >= s; --k) {
      const int16_t p = GetPartParadigm(l, k);
      if (IsNounParadigm(engine, p)) return false;
      if (IsAdjectiveParadigm(engine, p)) drop = true;
    }
    return drop;
  };
  WordGroups groups(engine, i);
  if (!groups.ok()) return 0;
  bool dropped = false;
  // Unlike DropGroups this drops during the scan and does not compare the number passing with the
  // total. Success is taken from what DropListAlternative answers for each group.
  for (int start : groups.StartsFromLast())
    if (adjectival(groups.list(), start)) dropped = DropListAlternative(groups.list(), start) != 0 || dropped;
  if (dropped) groups.Store();
  return dropped ? 1 : 0;
}

int16_t KeepAdjectiveTranslations(CEngine* engine, int16_t i) {
  auto adjective = [engine](int16_t p, int16_t) { return IsAdjectiveParadigm(engine, p); };
  auto verb = [engine](int16_t p, int16_t) { return IsVerbParadigm(engine, p); };
  // The verb groups are dropped only after an adjective group was found. A group holding both an
  // adjective and a verb entry survives the first filter and can go in the second, provided a
  // group without a verb entry remains.
  if (!KeepGroups(engine, i, Entries(adjective))) return 0;
  DropGroups(engine, i, Entries(verb));
  return 1;
}

int16_t KeepAdverbTranslations(CEngine* engine, int16_t i) {
  // Two filters run in turn: keep groups with a fixed entry, then drop those that also have an
  // inflecting one. The marks are looked at afterwards, so a group removed here no longer counts
  // below.
  const bool invariable = KeepGroups(engine, i, Entries(Invariable())) != 0;
  if (invariable) DropGroups(engine, i, Entries(Inflecting(engine)));
  // Only mark 0xB0 opens this step, but once it is open, groups with any of the four adverb marks
  // are kept. The answer is then 1 even if no group had a fixed entry.
  if (CountGroups(engine, i, Marked("\xB0")) > 0) {
    KeepGroups(engine, i, Marked(kAdverbMarks));
    return 1;
  }
  return invariable ? 1 : 0;
}

int16_t DropAdverbTranslations(CEngine* engine, int16_t i) {
  // Once a 0xB0 group is found, groups with the other adverb marks go too. Without one the filter
  // falls back to keeping groups that have an inflecting entry, and the other three marks play no
  // part.
  if (DropGroups(engine, i, Marked("\xB0")) > 0) {
    DropGroups(engine, i, Marked(kAdverbMarks));
    return 1;
  }
  return KeepGroups(engine, i, Entries(Inflecting(engine)));
}

int16_t KeepPrepositionTranslations(CEngine* engine, int16_t i) {
  if (!KeepGroups(engine, i, Entries(Invariable()))) return 0;
  DropGroups(engine, i, Entries(Inflecting(engine)));
  // The marks only narrow the choice: if no remaining group carries one, the fixed groups stay and
  // the answer is still 1.
  KeepGroups(engine, i, Marked(kPrepositionMarks));
  return 1;
}

int16_t DropPrepositionTranslations(CEngine* engine, int16_t i) {
  // A marked group settles the answer even when all groups are marked and none was removed; the
  // fallback on inflecting entries runs only when no mark was found.
  if (DropGroups(engine, i, Marked(kPrepositionMarks)) > 0) return 1;
  return KeepGroups(engine, i, Entries(Inflecting(engine)));
}

int16_t KeepPronounTranslations(CEngine* engine, int16_t i) { return KeepGroups(engine, i, Marked(kPronounMarks)); }

int16_t DropPronounTranslations(CEngine* engine, int16_t i) {
  return DropGroups(engine, i, Marked(kPronounMarks)) > 0 ? 1 : 0;
}

// ---- Readings -----------------------------------------------------------------------

int16_t MakeNounAt(CEngine* engine, int16_t i) {
  char* code = CodeOf(engine, i);
  if (code == nullptr) return 0;
  // The filter's answer is ignored: the code becomes a noun code even when no translation
  // qualified.
  KeepNounTranslations(engine, i);
  if (!HasCodeClass(engine, code, 'n')) {
    // Only the first two positions are overwritten; the rest of the code keeps what it held.
    code[0] = 'n';
    code[1] = '0';
    return 1;
  }
  return int16_t(SelectNounClass(engine, code));
}

namespace {

// The filter, then the code operation, for a word that exists.
void Reading(CEngine* engine, int16_t i, int16_t (*filter)(CEngine*, int16_t), int (*codeOp)(CEngine*, char*)) {
  char* code = CodeOf(engine, i);
  if (code == nullptr) return;
  // The filter's answer is not looked at, so the code operation runs even when the translations
  // stayed as they were.
  if (filter != nullptr) filter(engine, i);
  codeOp(engine, code);
}

}  // namespace

void DropNounReadingAt(CEngine* e, int16_t i) { Reading(e, i, DropNounTranslations, RemoveNounClass); }
// The order is the reverse of Reading: the class goes first, and the translations are filtered
// only if RemoveCodeClass reports success.
void DropClassNAt(CEngine* e, int16_t i) {
  char* code = CodeOf(e, i);
  if (code != nullptr && RemoveCodeClass(e, code, 'N')) DropNounTranslations(e, i);
}
void MakeVerbAt(CEngine* e, int16_t i) { Reading(e, i, KeepVerbTranslations, SelectVerbClass); }
void DropVerbReadingAt(CEngine* e, int16_t i) { Reading(e, i, DropVerbTranslations, RemoveParticipleClass); }
// Uses the same translation filter as MakeVerbAt; the two differ only in the class selected on the
// code.
void MakeParticipleAt(CEngine* e, int16_t i) { Reading(e, i, KeepVerbTranslations, SelectParticipleClass); }
void MakeAdjectiveAt(CEngine* e, int16_t i) {
  if (CodeOf(e, i) == nullptr) return;
  // Three filters run before the class is selected, each on what the one before left: nouns out,
  // adjectives kept, verbs out. Where the adjective filter finds nothing, the noun and verb drops
  // still narrow the list.
  DropNounTranslations(e, i);
  KeepAdjectiveTranslations(e, i);
  Reading(e, i, DropVerbTranslations, SelectAdjectiveClass);
}
void DropAdjectiveReadingAt(CEngine* e, int16_t i) {
  Reading(e, i, DropAdjectiveTranslations, RemoveAdjectiveClass);
}
void MakeAdverbAt(CEngine* e, int16_t i) { Reading(e, i, KeepAdverbTranslations, SelectAdverbClass); }
void DropAdverbReadingAt(CEngine* e, int16_t i) { Reading(e, i, DropAdverbTranslations, RemoveAdverbClass); }
void MakePrepositionAt(CEngine* e, int16_t i) {
  Reading(e, i, KeepPrepositionTranslations, SelectPrepositionClass);
}
void DropPrepositionReadingAt(CEngine* e, int16_t i) {
  Reading(e, i, DropPrepositionTranslations, RemovePrepositionClass);
}
void MakePronounAt(CEngine* e, int16_t i) {
  char* code = CodeOf(e, i);
  if (code == nullptr) return;
  KeepPronounTranslations(e, i);
  // SelectCodeClass takes the class letter as a third argument, which the codeOp signature of
  // Reading has no room for; hence the steps are written out.
  SelectCodeClass(e, code, 'm');
}
void DropPronounReadingAt(CEngine* e, int16_t i) {
  char* code = CodeOf(e, i);
  if (code == nullptr) return;
  DropPronounTranslations(e, i);
  RemoveCodeClass(e, code, 'm');
}

// ---- Code accessors -----------------------------------------------------------------

int16_t IsNounAt(CEngine* engine, int16_t i) {
  const char* code = CodeOf(engine, i);
  return code != nullptr && IsNounCode(engine, code) ? 1 : 0;
}

int16_t IsAdjectiveAt(CEngine* engine, int16_t i) {
  const char* code = CodeOf(engine, i);
  return code != nullptr && IsAdjectiveCode(engine, code) ? 1 : 0;
}

char GetNounFeatureAt(CEngine* engine, int16_t i, int16_t p) {
  char* code = CodeOf(engine, i);
  // p = 3 is the first letter of the block, so smaller values are refused before they could index
  // in front of it.
  if (code == nullptr || !IsNounCode(engine, code) || p < 3) return 0;
  const char* block = GetClassBlock(engine, code, 'n');
  // p = 5 reads block[2], the third letter. The length test keeps p - 3 inside the block.
  return block != nullptr && p - 2 <= GetClassBlockLength('n') ? block[p - 3] : 0;
}

char GetAdjectiveFeatureAt(CEngine* engine, int16_t i, int16_t p) {
  char* code = CodeOf(engine, i);
  // Asks whether class 'a' is present in the code, not IsAdjectiveCode as IsAdjectiveAt does.
  if (code == nullptr || !HasCodeClass(engine, code, 'a') || p < 3) return 0;
  const char* block = GetClassBlock(engine, code, 'a');
  return block != nullptr && p - 2 <= GetClassBlockLength('a') ? block[p - 3] : 0;
}

int16_t IsClosedClassToken(CEngine* engine, int16_t i) {
  if (engine == nullptr || engine->wordList == nullptr || !IsWordIndex(engine, i)) return 0;
  const char* code = GetWordCode(engine, i);
  // strchr also finds the terminating NUL, so an empty code would match without the test in front.
  // A first letter from the set is enough; after a leading '0' the second letter decides, so "0l"
  // answers 1 and "a0" answers 0.
  if (code[0] != '\0' && std::strchr("mcjtphf=s\xAF", code[0]) != nullptr) return 1;
  return code[0] == '0' && code[1] != '\0' && std::strchr("lstqc\xA8", code[1]) != nullptr ? 1 : 0;
}

void ClearCodeTail(CEngine* engine, int16_t i) {
  char* code = CodeOf(engine, i);
  if (code == nullptr) return;
  // A token's code has its NUL behind position 1536, a word record's in it.
  const int end = engine->wordList != nullptr ? kCodeSize : kCodeSize - 1;
  // The first 30 characters stay. The fill is the character '0', not NUL, so the code keeps its
  // length; in a word record the last byte is spared.
  std::memset(code + 30, '0', size_t(end - 30));
}

}  // namespace en_es
