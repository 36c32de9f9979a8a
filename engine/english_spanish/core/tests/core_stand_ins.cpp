// The stage tests' weak defaults for the services later stages own: the
// least behaviour of each, enough for a text to come back word for word. A
// test that links the owner's stage gets the owner's rule.
#include "engine/english_spanish/core/tests/core_stand_ins.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/stage_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"

namespace en_es {
namespace {

constexpr int16_t kFixedText = 32000;  // paradigm of a fixed text
constexpr int16_t kEncliticBase = 1000;
constexpr int kFormSize = 1025;

}  // namespace

// ---- Spanish synthesis (owner: Spanish word forms) --------------------------

// The paradigm has the form when it gives an ending for it.
__attribute__((weak)) int16_t HasWordForm(CEngine* engine, int16_t paradigm, int16_t form) {
  if (paradigm == kFixedText) return 1;
  char ending[256] = {};
  GetDictionaryText(engine, ending, paradigm, form);
  return ending[0] != '\0' ? 1 : 0;
}

// The earlier stages' tests run on this; the module links the synthesis
// stage's BuildWordForm instead.
__attribute__((weak)) void BuildWordForm(CEngine* engine, const char* stem, int16_t paradigm, int16_t form,
                                         char* out, uint32_t) {
  out[0] = '\0';
  std::strncat(out, stem, kFormSize - 1);
  if (paradigm == kFixedText) return;
  if (form > kEncliticBase) form = static_cast<int16_t>(form - kEncliticBase);
  char ending[256] = {};
  GetDictionaryText(engine, ending, paradigm, form);
  if (ending[0] == '\0') {
    std::strcpy(out, "&");
    return;
  }
  std::strncat(out, ending, kFormSize - 1 - std::strlen(out));
}

}  // namespace en_es

namespace en_es {

// ---- Code letters (owner: synthesis, word predicates) -----------------------

// The plain code position: the default the earlier stages' tests run with;
// the synthesis stage's GetCodeLetter (with the two shifted layouts)
// replaces it in the module.
__attribute__((weak)) char GetCodeLetter(CEngine*, int16_t position, const char* code) {
  if (code == nullptr || position < 1 || position > kCodePositions) return 0;
  return code[position - 1];
}

}  // namespace en_es

namespace en_es {

// The defaults of this block are what the earlier stages' tests run with;
// the synthesis stage's GetElementStart and SetWordTranslation replace them
// in the module.


// The earlier stages' tests run with the text as it stands; the synthesis
// stage's TrimTranslationTail replaces this in the module.
__attribute__((weak)) void TrimTranslationTail(CEngine*, int16_t, int16_t) {}

// Stands in for the translation setter: one part. Form -1 keeps the word's
// form code (paradigm -1 its paradigm); both -1 change nothing. The word id
// in the last paradigm slot stays.
__attribute__((weak)) int16_t SetWordTranslation(CEngine* e, int16_t i, const char* text, int16_t paradigm,
                                                 int16_t form) {
  if (e->words == nullptr || i < 1 || i > e->wordCount || i >= kWordRecordCount) return 0;
  if (paradigm == -1 && form == -1) return 0;
  WordRecord& w = e->words[i];
  const int16_t keptParadigm = paradigm == -1 ? w.paradigms[0] : paradigm;
  const int16_t keptForm = form == -1 ? w.forms[0] : form;
  const int16_t id = WordInfoIdOf(w);
  std::snprintf(w.translation, sizeof w.translation, "%s#", text);
  std::memset(w.paradigms, 0, sizeof w.paradigms);
  std::memset(w.forms, 0, sizeof w.forms);
  w.paradigms[0] = keptParadigm;
  w.forms[0] = keptForm;
  w.paradigms[kWordArraySize - 1] = id;
  return 0;
}

}  // namespace en_es

namespace en_es {

// ---- Spanish transfer (owner: transfer and synthesis) ------------------------
// The least behaviour: nothing changes, so a sentence keeps its words.

__attribute__((weak)) int16_t FinishClause(CEngine*, int16_t, int16_t) { return 0; }
__attribute__((weak)) void TranslateAdverbWord(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void TranslateConjunctionWord(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void TranslatePrepositionWord(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) void HandleToParticle(CEngine*, int16_t*, int16_t*, int16_t) {}
__attribute__((weak)) void BuildAuxiliaryFallbackGroup(CEngine*, int16_t, int16_t, int16_t*) {}
__attribute__((weak)) void AdjustAdjectiveBeforeQuantifier(CEngine*, int16_t) {}
__attribute__((weak)) int16_t SelectVariantsByMarker(CEngine*, int16_t, char, int16_t, int16_t*) { return 0; }
__attribute__((weak)) int16_t SelectVariantsByMarkerSet(CEngine*, int16_t, const char*, int16_t) { return 0; }
__attribute__((weak)) int16_t FindWordWithLetter(CEngine*, int16_t, int16_t, int16_t, int16_t, int16_t, const char*) {
  return 0;
}
__attribute__((weak)) int16_t IsComparativeWord(CEngine*, int16_t) { return 0; }
__attribute__((weak)) void MarkComparativeCorrelative(CEngine*, int16_t, int16_t) {}
__attribute__((weak)) bool IsPrepositionClassH(const char* code) {
  return code != nullptr && code[0] == 'p' && code[4] == 'h';
}
__attribute__((weak)) void ResetTransferSentenceState(CEngine*) {}

}  // namespace en_es

namespace en_es {
namespace {

// One '#'-ended alternative of a word record's translation and the array
// elements of its parts.
struct RecordGroup {
  std::string text;  // without its '#'
  int first = 0;
  int parts = 0;
};

std::vector<RecordGroup> SplitRecordGroups(const WordRecord& w) {
  std::vector<RecordGroup> groups;
  RecordGroup group;
  int element = 0;
  for (const char* p = w.translation; *p != 0; ++p) {
    if (*p == '#') {
      group.parts = element - group.first + 1;
      groups.push_back(group);
      element = group.first + group.parts;
      group = RecordGroup{};
      group.first = element;
      continue;
    }
    if (*p == '&') ++element;
    group.text += *p;
  }
  return groups;
}

// The marks of a group: the bytes before its TAB, empty without one.
std::string GroupMarks(const RecordGroup& g) {
  const size_t tab = g.text.find('\t');
  return tab == std::string::npos ? std::string() : g.text.substr(0, tab);
}

void WriteRecordGroups(WordRecord& w, const std::vector<RecordGroup>& groups) {
  int16_t paradigms[kWordArraySize] = {};
  int16_t forms[kWordArraySize] = {};
  int16_t third[kWordArraySize] = {};
  std::string text;
  int out = 0;
  for (const RecordGroup& g : groups) {
    text += g.text + "#";
    for (int k = 0; k < g.parts && out < kWordArraySize && g.first + k < kWordArraySize; ++k, ++out) {
      paradigms[out] = w.paradigms[g.first + k];
      forms[out] = w.forms[g.first + k];
      third[out] = w.thirdValues[g.first + k];
    }
  }
  if (text.size() >= sizeof w.translation) return;  // cannot grow: a filter only shortens
  std::memcpy(w.translation, text.c_str(), text.size() + 1);
  std::memcpy(w.paradigms, paradigms, sizeof paradigms);
  std::memcpy(w.forms, forms, sizeof forms);
  std::memcpy(w.thirdValues, third, sizeof third);
}

WordRecord* RecordOf(CEngine* e, int16_t i) {
  if (e == nullptr || e->words == nullptr || e->wordList != nullptr || i < 1 || i > e->wordCount ||
      i >= kWordRecordCount)
    return nullptr;
  return &e->words[i];
}

}  // namespace

// ---- Transfer services of the group scanner (owner: transfer and synthesis) --

// The group stage's tests run on this; the module links the synthesis
// stage's GuessNounOrAdjectiveRole (modifier_roles.cpp).
__attribute__((weak)) char GuessNounOrAdjectiveRole(CEngine* e, int16_t i) {
  const int16_t next = int16_t(i + 1);
  const char* code = GetWordCode(e, next);
  if (IsWordIndex(e, next) && (IsNounCode(e, code) || HasCodeClass(e, code, 'a'))) return 'a';
  const char p30 = GetWordCode(e, i)[29];
  if (IsWordIndex(e, i) && p30 != ' ' && p30 != '0') return 'n';
  if (IsFiniteVerbAt(e, next)) return 'n';
  return '0';
}

__attribute__((weak)) int16_t IsSingularDeterminerAt(CEngine* e, int16_t i) {
  const char* code = GetWordCode(e, i);
  return code[0] == 't' && code[3] == 'e' ? 1 : 0;
}

__attribute__((weak)) void ChooseDeArticle(CEngine*, int16_t) {}

__attribute__((weak)) int16_t FilterVariantsByMarker(CEngine* e, int16_t keep, char marker, int16_t i) {
  WordRecord* w = RecordOf(e, i);
  if (w == nullptr || w->code[1265] == '+') return 0;
  std::vector<RecordGroup> groups = SplitRecordGroups(*w);
  if (groups.size() < 2) return 1;
  std::vector<RecordGroup> kept;
  for (RecordGroup g : groups) {
    const std::string marks = GroupMarks(g);
    const size_t at = marks.find(marker);
    if ((at != std::string::npos) == (keep != 0)) {
      if (keep != 0) {
        g.text.erase(at, 1);
        if (marks.size() == 1) g.text.erase(0, 1);  // the TAB goes with the last mark
      }
      kept.push_back(g);
    }
  }
  if (kept.empty()) return 1;  // a word keeps a translation
  WriteRecordGroups(*w, kept);
  return 1;
}

__attribute__((weak)) int16_t WordHasVariantMarker(CEngine* e, int16_t i, char marker) {
  WordRecord* w = RecordOf(e, i);
  if (w == nullptr) return 0;
  for (const RecordGroup& g : SplitRecordGroups(*w))
    if (GroupMarks(g).find(marker) != std::string::npos) return 1;
  return 0;
}

__attribute__((weak)) void RotateWords(CEngine* e, int16_t first, int16_t mid, int16_t last) {
  if (e == nullptr || e->words == nullptr || first < 1 || mid < first || mid >= last || last > e->wordCount) return;
  std::rotate(e->words + first, e->words + mid + 1, e->words + last + 1);
}

__attribute__((weak)) int16_t IsAnimateWord(CEngine* e, int16_t i, char, int16_t) {
  return IsWordIndex(e, i) && GetWordCode(e, i)[1254] == '+' ? 1 : 0;
}

__attribute__((weak)) void PropagateAnimacy(CEngine* e, int16_t a, int16_t b) {
  WordRecord* target = RecordOf(e, b);
  if (target != nullptr && IsAnimateWord(e, a, 'n', 0)) target->code[1254] = '+';
}

// ---- Time adjectives (owner: the special constructions) ----------------------

__attribute__((weak)) int16_t ChooseTimeAdjectiveForm(CEngine*, const char*, char, char* preposition,
                                                      TimeAdjectiveEntry* entry) {
  if (preposition != nullptr) preposition[0] = 0;
  if (entry != nullptr) *entry = TimeAdjectiveEntry{};
  return 0;
}

// Referenced by core_test_hooks.cpp, so that every test binary over the
// stage links the weak defaults above.
void LinkCoreStandIns() {}

}  // namespace en_es
