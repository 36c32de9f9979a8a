// Small word-record steps of the group and clause rules.
#include "engine/english_spanish/synthesis/word_record_steps.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/gerund_nouns.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Adjusts single word records for the group and clause rules, by setting code letters and by
// keeping, dropping or replacing translation variants. The segment steps take a pending-group
// number, go from it to the group and on to the group's head word, and change that word.
// MakeSegmentVerb also enters the group in the predicate list, while ShareCoordinatedTransitivity
// walks clause elements instead. A missing engine or word list, or an index outside the sentence,
// ends a step early.
constexpr char kUsageMark = '\x11';  // the variants a participle reading keeps
constexpr int16_t kParticipleForm = 61;

// The text of one '#'-ended alternative without its marks.
std::string WithoutMarks(const std::string& alternative) {
  // Marks stand before the first tab: "x\tcasa" gives "casa", and a text without a tab is returned
  // whole.
  const size_t tab = alternative.find('\t');
  return tab == std::string::npos ? alternative : alternative.substr(tab + 1);
}

std::string WithoutDoubledApostrophe(std::string text) {
  // The search resumes at the same place after each erasure, so a run of three apostrophes also
  // shrinks to one.
  for (size_t at = text.find("''"); at != std::string::npos; at = text.find("''", at)) text.erase(at, 1);
  return text;
}

}  // namespace

int16_t ChooseParticipleTranslations(CEngine* e, int16_t i) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return 0;
  // An 'x' at position 16 selects the adjective translations and leaves the form code alone; form
  // 61 belongs to the verb reading.
  if (Has(e, i, 16, 'x')) return KeepAdjectiveTranslations(e, i);
  const int16_t result = KeepVerbTranslations(e, i);
  SetWordFormCode(e, i, 61);
  return result;
}

// The category changes to 'c' in either case; flag decides only whether the translation is
// replaced by "a".
void SetLinkingA(CEngine* e, int16_t i, int16_t flag) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return;
  PutLetter(e, i, 1, 'c');
  if (flag != 0) SetWordTranslation(e, i, "a", kFixedParadigm, 0);
}

void SetCuandoConnector(CEngine* e, int16_t i) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, i)) return;
  PutLetter(e, i, 1, 'j');
  SetWordTranslation(e, i, "cuando", kFixedParadigm, 0);
}

void PrepareInfinitiveConnector(CEngine* e, int16_t connector, int16_t, int16_t) {
  if (e == nullptr || e->words == nullptr || !InSentence(e, connector)) return;
  FilterVariantsByParadigmRange(e, connector, kFixedParadigm - 1, kFixedParadigm + 1, '1');
}

// Succeeds only when every alternative of the translation is in the null-terminated list. "de#a#"
// passes against "de" and "a" but fails against "de" alone. An empty translation, or an '&' in an
// alternative, gives 0.
int16_t TranslationIsOneOf(CEngine* e, int16_t i, const char* const* texts) {
  if (e == nullptr || e->words == nullptr || texts == nullptr || !InSentence(e, i)) return 0;
  const std::string all = e->words[i].translation;
  if (all.empty()) return 0;
  size_t from = 0;
  while (from < all.size()) {
    const size_t end = all.find('#', from);
    const size_t length = end == std::string::npos ? std::string::npos : end - from;
    const std::string alternative = WithoutMarks(all.substr(from, length));
    if (alternative.find('&') != std::string::npos) return 0;
    const std::string text = WithoutDoubledApostrophe(alternative);
    bool known = false;
    for (const char* const* t = texts; *t != nullptr && !known; ++t) {
      std::string wanted = *t;
      // List entries may be written with or without the closing '#'.
      if (!wanted.empty() && wanted.back() == '#') wanted.pop_back();
      known = text == wanted;
    }
    if (!known) return 0;
    if (end == std::string::npos) break;
    from = end + 1;
  }
  return 1;
}

void SetWordFormCodeStep(CEngine* e, int16_t i, int16_t form) {
  if (e != nullptr && e->words != nullptr && InSentence(e, i)) SetWordFormCode(e, i, form);
}

void ClauseVerbHook(CEngine*, int16_t, int16_t) {}

int16_t MakeSegmentVerb(CEngine* e, int16_t k, int16_t p) {
  if (e == nullptr || e->words == nullptr) return 0;
  GroupAnalysis& g = e->groups;
  ClauseWorkspace& c = e->clause;
  if (k < 1 || k > 30) return 0;
  const int16_t group = g.pendingGroup[k];
  if (group < 1 || group >= kGroupSlots) return 0;
  const int16_t h = g.groupHead[group];
  if (!InSentence(e, h)) return 0;
  char code[kCodeSize + 1];
  std::memcpy(code, e->blankCode, kCodeSize);
  code[kCodeSize] = '\0';
  const char* old = e->words[h].code;
  code[0] = 'v';
  // The new code starts out blank, so these positions are carried over from the old one before it
  // is overwritten.
  for (int at : {29, 30, 1232}) code[at - 1] = old[at - 1];
  // A 'z' head becomes 'v' with 'p' at 4 and form 22. Other heads get 'r' at 4: an 'x' head has
  // 'e' at 3 and keeps its form, the rest have 'm' at 3 and form 13.
  if (old[0] == 'z') {
    code[3] = 'p';
    SetWordFormCode(e, h, 22);
  } else {
    code[3] = 'r';
    if (old[0] == 'x') {
      code[2] = 'e';
    } else {
      code[2] = 'm';
      code[10] = '\xE9';
      SetWordFormCode(e, h, 13);
    }
  }
  CopyVerbFeaturesToGroup(e, code, h);
  // Tested after the feature copy, which is handed this buffer; position 27 ends up as '2' or '0'.
  if (code[26] != '2') code[26] = '0';
  // The word is rewritten before the list is checked, so a return of 0 can still leave a changed
  // word.
  std::memcpy(e->words[h].code, code, kCodeSize);
  // The predicate list never grows past its 30 entries.
  if (c.predicateCount < 0 || c.predicateCount >= kPredicateMax) return 0;
  // A place outside the list is moved to its nearer end. With 3 entries and p 1, entries 1 and 2
  // move to 2 and 3 and the group takes place 1.
  const int16_t at = p < 0 ? int16_t(0) : p > c.predicateCount ? c.predicateCount : p;
  for (int j = c.predicateCount; j > at; --j) c.predicates[j] = c.predicates[j - 1];
  c.predicates[at] = group;
  ++c.predicateCount;
  return 1;
}

void ResolveSegmentParticiple(CEngine* e, int16_t k) {
  if (e == nullptr || e->words == nullptr) return;
  const GroupAnalysis& g = e->groups;
  if (k < 1 || k > 30) return;
  const int16_t group = g.pendingGroup[k];
  if (group < 1 || group > g.groupCount || group >= kGroupSlots) return;
  const int16_t b = g.groupHead[group];
  if (!InSentence(e, b)) return;
  // Neighbours are the heads of the adjoining groups, not the adjoining words; 0 stands for no
  // neighbour.
  const int16_t a = group > 1 ? g.groupHead[group - 1] : int16_t(0);
  const int16_t c = group < g.groupCount ? g.groupHead[group + 1] : int16_t(0);
  if (Has(e, b, 1, 'z')) {
    // Must come before the next class test: a 'z' word before a 'p' head loses class 'a' here and
    // so takes the verb branch below.
    if (HasCodeClass(e, e->words[b].code, 'a') && Has(e, c, 1, 'p')) {
      RemoveCodeClass(e, e->words[b].code, 'a');
      if (Has(e, b, 16, 'x'))
        KeepAdjectiveTranslations(e, b);
      else
        DropAdjectiveTranslations(e, b);
    }
    if (HasCodeClass(e, e->words[b].code, 'a')) {
      MakeAdjectiveAt(e, b);
    } else {
      // Variants carrying the usage mark take precedence; without one, the verb usage variants are
      // selected and then filtered by '='.
      if (WordHasVariantMarker(e, b, kUsageMark) != 0) {
        SelectVariantsByMarker(e, b, kUsageMark, 1, nullptr);
      } else {
        SelectVerbUsageVariants(e, b, 1);
        FilterVariantsByMarker(e, 0, '=', b);
      }
      e->words[b].code[0] = 'e';
      if (Has(e, b, 16, 'x'))
        KeepAdjectiveTranslations(e, b);
      else
        DropNounTranslations(e, b);
    }
    WordRecord& w = e->words[b];
    // Runs after both branches, so verb items that survived the selection get the participle form;
    // the first zero paradigm ends the list.
    for (int s = 0; s < kWordArraySize && w.paradigms[s] != 0; ++s)
      if (IsVerbParadigm(e, w.paradigms[s])) w.forms[s] = kParticipleForm;
    return;
  }
  if (HasOneOf(e, b, 2, "acn")) {
    // An adjective results after a 't', 'p' or 'a' head, after a 'v' head with 'r' at 14, or
    // before an 'n' head; anything else makes an adverb.
    if (HasOneOf(e, a, 1, "tpa") || (Has(e, a, 1, 'v') && Has(e, a, 14, 'r')) || Has(e, c, 1, 'n'))
      MakeAdjectiveAt(e, b);
    else
      MakeAdverbAt(e, b);
    return;
  }
  DropVerbReadingAt(e, b);
}

void ResolveGroupHeadReading(CEngine* e, int16_t k) { ResolveSegmentParticiple(e, k); }

// Walks backward from l to f, so a later verb passes its transitivity to earlier ones. Mark 'e' at
// 1227 supplies the value; 'c' and 'b' receive it. With 't' on an 'e' verb in element 4, verbs
// marked 'c' in 3 and 'b' in 2 both get ' '.
void ShareCoordinatedTransitivity(CEngine* e, int16_t f, int16_t l) {
  if (e == nullptr || e->words == nullptr) return;
  const ClauseWorkspace& c = e->clause;
  bool intransitive = true;
  for (int16_t k = l; k >= f && k >= 1; --k) {
    // Elements past the list are skipped, not treated as the end, so l may exceed the element
    // count.
    if (k > c.elementCount || k >= kElementSlots) continue;
    const int16_t h = c.elementHead[k];
    if (!HasOneOf(e, h, 1, "vi")) continue;
    const char mark = LetterAt(e, h, 1227);
    if (mark == 'e') {
      intransitive = !Has(e, h, kPosTransitivity, 't');
    } else if (mark == 'c' || mark == 'b') {
      SetVerbTransitivity(e, h, intransitive ? '1' : ' ', 0);
      // A 'b' verb closes its series, so elements before it start again from intransitive.
      if (mark == 'b') intransitive = true;
    }
  }
}

}  // namespace en_es
