// The level entry: the comma and conjunction rules before a level's
// predicate, the backward scan that finds where the predicate's clause
// starts, the post-scan test, the connector scan and the level push.
#include <cstring>
#include <optional>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/level_rule_words.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_services.h"

namespace en_es {
namespace {

using namespace level_rules;

constexpr int16_t kFixedText = 32000;
constexpr char kRelativeMark = '\xAF';

bool IsConnectorCategory(char c) { return c == 'j' || c == kRelativeMark; }

// A push at element c; kind (when given) becomes the next level's kind.
ClauseStage PushAt(CEngine* e, ClauseFrame* f, int16_t c, std::optional<char> kind = std::nullopt) {
  // This only records the request: the kind goes to the slot of the next level and the element to
  // pushConnector. PushLevel reads them later and does the actual push.
  const int16_t L = Level(e);
  if (kind) e->clause.levelKind[L + 1] = *kind;
  f->cur = c;
  f->pushConnector = c;
  return ClauseStage::kLevelPush;
}

// Element k - 1 is a preposition, or a "0l" word after a comma.
bool AfterPrepositionPattern(const CEngine* e, int16_t k) {
  return Cat(e, k - 1) == 'p' ||
         (k > 2 && EHas(e, k - 1, 1, '0') && EHas(e, k - 1, 2, 'l') && EHas(e, k - 2, 1, ','));
}

ClauseStage ComplementStep(CEngine* e, ClauseFrame* f) {
  const ClauseWorkspace& c = e->clause;
  MergePredicateAsComplement(e, f->pred, Pe(e, c.levelPredicate[Level(e)]));
  return ClauseStage::kLevelBody;
}

// h is ',', or 'd' with a comma two elements before the predicate.
bool CommaBeforePredicate(const CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  // The 'd' case looks past the element directly before the predicate, to the one before that. The
  // scanTop test makes sure there are at least two elements.
  const char h = c.prePredicateCategory;
  return h == ',' || (h == 'd' && c.scanTop[L] > 1 && Cat(e, Pe(e, c.levelPredicate[L]) - 2) == ',');
}

bool VerbLetterIn(const char* analysis, int p, const char* set) { return CodeIn(analysis, p, set); }

// Rule 1e and rule 2: the predicate becomes an infinitive of the level's verb.
void MergeAsInfinitive(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  // The merge gets the predicate count and the element after the predicate by address and may
  // change them. Callers must compare f->pred with the count again before they use the predicate.
  MergePredicateAsInfinitive(e, Pe(e, c.levelPredicate[Level(e)]), f->pred, &f->afterPredicate, &c.predicateCount);
}

// The values of one backward scan.
struct Scan {
  // commas is counted only when commaAtTop is set. depth is the number of closing brackets still
  // waiting for their opening one, and outerClose is the element of the outermost of these, or 0.
  bool commaAtTop = false;
  int16_t commas = 0;
  int16_t depth = 0;
  int16_t outerClose = 0;
  bool connectorSeen = false;
  char code[kLevelCodeSize] = {};
};

// Next-predicate test of the start test; strict: the introducer case.
bool NextPredicateTest(const CEngine* e, const ClauseFrame* f, int16_t r, bool strict) {
  const ClauseWorkspace& c = e->clause;
  // Without a predicate beyond the nested ones there is nothing the outer clause could take, so
  // the test fails before element pred + 1 is read.
  if (FindNestedEnd(const_cast<CEngine*>(e), f->pred) >= c.predicateCount) return false;
  if (Cat(e, Pe(e, f->pred + 1) - 1) == 'c') return false;
  if (EIn(e, r, 1, "nm")) return true;
  // The strict form accepts only "00" at positions 1 and 2; the other form also accepts 'l' and
  // 0xA8 at position 2.
  return EHas(e, r, 1, '0') && (strict ? EHas(e, r, 2, '0') : EIn(e, r, 2, "0l\xA8"));
}

// The two element tests of rule 7b: the first core element after the
// predicate is in the sentence and is also the first one found going back
// from before the next predicate.
bool ObjectBetweenPredicates(CEngine* e, const ClauseFrame* f) {
  const ClauseWorkspace& c = e->clause;
  if (f->pred >= c.predicateCount) return false;
  const int16_t x = SkipToCoreElement(e, int16_t(Pe(e, f->pred) + 1), c.elementCount, 0, nullptr);
  if (!InSentence(e, Word(e, x))) return false;
  // The two searches meet only if exactly one core element lies between the predicates. With
  // predicates at elements 4 and 6 and a core element 5, both give 5; with two core elements
  // between, they give different ones.
  return x == SkipToCoreElement(e, int16_t(Pe(e, f->pred + 1) - 1), 1, kSkipBackward, nullptr);
}

// A comma before the element, or a comma two before with a marked word
// between (position 1081 neither ' ' nor '0').
bool CommaOpensBefore(const CEngine* e, int16_t k) {
  return Cat(e, k - 1) == ',' || (k >= 3 && EHas(e, k - 2, 1, ',') && InClause(e, k - 1) && !EIn(e, k - 1, 1081, " 0"));
}

// Rule 7d's start test with the element r before the noun or pronoun.
std::optional<ClauseStage> StartTest(CEngine* e, ClauseFrame* f, const Scan& s, int16_t r) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t n = f->cur;
  if (IsConnectorCategory(Cat(e, r))) {
    // A connector that already opens the level needs no new level.
    if (r == c.levelFirst[L]) return ClauseStage::kLevelBody;
    // The noun or pronoun must be stored as introducer before cur moves back to the connector.
    c.levelIntroducer[L + 1] = n;
    f->cur = r;
    if (Cat(e, r - 1) == 'p' ||
        (r >= 3 && EHas(e, r - 1, 1, '0') && EHas(e, r - 1, 2, 'l') && EHas(e, r - 2, 1, ','))) {
      // The hook gets the address of cur and may move it, so the push uses the value found
      // afterwards.
      g_synthesisHooks.classifyIntroducer(e, &f->cur, 1);
      return PushAt(e, f, f->cur);
    }
    c.levelKind[L + 1] = Cat(e, r);
    CopyCode(e, c.levelCode[L + 1], r);
    return PushAt(e, f, f->cur);
  }
  const char next = c.levelKind[L + 1];
  if (next == 'w' || next == '\xA3' || next == kRelativeMark) {
    c.levelIntroducer[L + 1] = f->cur;
    return PushAt(e, f, f->cur);
  }
  // A connector or an enclosing open bracket was found ahead of the scan, so the noun doesn't
  // decide and the scan goes on.
  if (s.connectorSeen) return std::nullopt;
  if (c.levelIntroducer[L] == 0 && c.levelKind[L] != 'v' && c.levelKind[L] != 't' &&
      FindNestedEnd(e, 1) < c.predicateCount && Cat(e, c.levelFirst[L]) != 'g' && Cat(e, f->cur - 1) != 'p') {
    // The search runs from the element before the noun down to the scan floor and writes its find
    // straight into the level's introducer, which the next test reads.
    FindLevelIntroducer(e, int16_t(f->cur - 1), c.scanFloor[L], &c.levelIntroducer[L], '2', c.levelAnalysis[L],
                        c.levelVerbElement[L], c.levelPredicate[L]);
    if (c.levelIntroducer[L] != 0 && NextPredicateTest(e, f, r, true) &&
        c.levelVerbElement[L] + 1 == Pe(e, f->pred + 1)) {
      c.levelIntroducer[L + 1] = f->cur;
      return PushAt(e, f, f->cur, 'w');
    }
    // This replaces whatever the search above found, and the level stays as it is.
    c.levelIntroducer[L] = f->cur;
    return ClauseStage::kLevelBody;
  }
  if (s.code[0] == 'm' && (s.code[6 - 1] == 'm' || s.code[2 - 1] == '3') && IsElementBreak(e, f->cur) != 0)
    return std::nullopt;
  // Here no predicate would be left over for the outer level, so a push is ruled out and the scan
  // goes on.
  if (FindNestedEnd(e, f->pred) == c.predicateCount) return std::nullopt;
  if (NextPredicateTest(e, f, r, false)) {
    c.levelIntroducer[L + 1] = f->cur;
    // With 'l' or 0xA8 at position 2 the new level begins at r itself and its kind is left as it
    // was; otherwise it begins at the noun or pronoun with kind 'w'.
    if (EIn(e, r, 2, "l\xA8")) {
      f->cur = r;
      return PushAt(e, f, f->cur);
    }
    return PushAt(e, f, f->cur, 'w');
  }
  c.levelIntroducer[L] = f->cur;
  return ClauseStage::kLevelBody;
}

// Rule 7c; pronounStart: the start test follows for a pronoun.
std::optional<ClauseStage> CommaObjectTest(CEngine* e, ClauseFrame* f, const Scan& s, bool pronoun, int16_t r) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t x = SkipToCoreElement(e, int16_t(Pe(e, f->pred) + 1), c.elementCount, 0, nullptr);
  if (EHas(e, x, 1, ',')) {
    c.levelIntroducer[L + 1] = f->cur;
    // The callers have made sure that a comma stands one or two elements back. With cur = 5, a
    // marked word at 4 and the comma at 3, the push goes to 3.
    --f->cur;
    if (!EHas(e, f->cur, 1, ',')) --f->cur;
    return PushAt(e, f, f->cur);
  }
  if (!pronoun) return std::nullopt;
  // Only a pronoun may go on to the start test; for a noun the comma test alone decides.
  if (CodeIn(s.code, 6, "mr")) return StartTest(e, f, s, r);
  return std::nullopt;
}

// Rule 7e: an opening bracket before a complement verb.
std::optional<ClauseStage> BracketRule(CEngine* e, ClauseFrame* f) {
  const ClauseWorkspace& c = e->clause;
  if (EHas(e, f->cur + 1, 1, 'v') && EIn(e, f->cur + 1, 24, "esw")) {
    // The merge comes before the push, so PushLevel works with the predicates as they are after
    // it.
    MergePredicateAsComplement(e, f->pred, Pe(e, c.levelPredicate[Level(e)]));
    return PushAt(e, f, f->cur);
  }
  return std::nullopt;
}

// Rule 7: the category of the element outside brackets decides; nullopt
// means the scan goes on.
std::optional<ClauseStage> CategoryRules(CEngine* e, ClauseFrame* f, Scan& s) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const char cat = f->curCat;
  if (IsConnectorCategory(cat)) {
    if (AfterPrepositionPattern(e, f->cur)) {
      g_synthesisHooks.classifyIntroducer(e, &f->cur, 1);
      return PushAt(e, f, f->cur);
    }
    c.levelKind[L + 1] = 'j';
    // A connector directly before a verb is its own introducer and gives kind 'k'. In the other
    // case kind 'j' stays and the introducer is still open, marked by 0.
    if ((CodeIn(s.code, 2, "hrj\xA1") || cat == kRelativeMark) && Cat(e, f->cur + 1) == 'v') {
      c.levelIntroducer[L + 1] = f->cur;
      c.levelKind[L + 1] = 'k';
    } else {
      c.levelIntroducer[L + 1] = 0;
    }
    CopyCode(e, c.levelCode[L + 1], f->cur);
    return PushAt(e, f, f->cur);
  }
  if (cat == 'n' && s.code[29 - 1] != '(') {
    const int16_t k = f->cur;
    if (IsElementBreak(e, k) != 0) return std::nullopt;
    // False only when a marked word stands directly before the noun and a comma before that word;
    // such a noun is treated like one directly after a comma.
    const bool plainBefore = k < 3 || !EHas(e, k - 2, 1, ',') || EIn(e, k - 1, 1081, " 0") || !InClause(e, k - 1);
    const char before = Cat(e, k - 1);
    if (before != ',' && before != 'c' && plainBefore) {
      if (EIn(e, k - 1, 2, "\xA8l")) return std::nullopt;
      return StartTest(e, f, s, int16_t(k - 1));
    }
    if (IsConjoinedWithNextPredicate(e, f->pred)) return std::nullopt;
    if (before != ',' && plainBefore) return std::nullopt;
    if (ObjectBetweenPredicates(e, f)) return CommaObjectTest(e, f, s, false, int16_t(k - 1));
    return std::nullopt;
  }
  if (cat == 'm') {
    const int16_t k = f->cur;
    // A 'd' directly before the pronoun is skipped, so the start test sees the element in front of
    // it.
    const int16_t r = Cat(e, k - 1) == 'd' ? int16_t(k - 2) : int16_t(k - 1);
    // Once this condition holds, the comma test has the last word: its "go on" isn't followed by
    // the plain start test below.
    if (!IsConjoinedWithNextPredicate(e, f->pred) && CommaOpensBefore(e, k) && ObjectBetweenPredicates(e, f))
      return CommaObjectTest(e, f, s, true, r);
    if (!CodeIn(s.code, 6, "mr")) return std::nullopt;
    return StartTest(e, f, s, r);
  }
  // An 'n' reaches this line only with '(' at position 29, since the other nouns have returned
  // above.
  if (cat == '(' || cat == 'n') return BracketRule(e, f);
  return std::nullopt;
}

// Looks ahead for connectors first and then walks back from the scan top, one element or nested
// stretch at a time, until a rule names the next stage. Reaching the floor without a decision
// leads to the post-scan test.
ClauseStage MainScan(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  Scan s;
  c.commaRuleFlag = 0;
  s.commaAtTop = EHas(e, c.scanTop[L], 1, ',');
  // Connector pre-scan.
  for (int16_t k = c.scanTop[L]; k >= c.scanFloor[L]; --k) {
    // The hook may move k back over a nested stretch, possibly below the floor, so the bound is
    // tested again before k is used.
    if (g_synthesisHooks.skipNestedBackward(e, &k, c.scanFloor[L]) == 0 || k < c.scanFloor[L]) break;
    // Connectors with 'z' or a quotation mark at position 2 don't count here.
    if (IsConnectorCategory(Cat(e, k)) && !EIn(e, k, 2, "z\"")) {
      s.connectorSeen = true;
      break;
    }
  }
  if (FindEnclosingOpenBracket(e, c.scanFloor[L], c.scanTop[L]) != 0) s.connectorSeen = true;
  // The step starts from f->cur and not from k, because the skip inside the loop may have moved
  // cur further back.
  for (int16_t k = c.scanTop[L];; k = int16_t(f->cur - 1)) {
    f->cur = k;
    if (k < c.scanFloor[L] || k < 1) return RunPostScanTest(e, f);
    LoadCurrentCategory(e, f);
    if (s.commaAtTop && (f->curCat == ',' || (f->curCat == 'c' && EHas(e, k, 2, ',')))) ++s.commas;
    if (g_synthesisHooks.skipNestedBackward(e, &f->cur, c.scanFloor[L]) == 0 || f->cur < 1)
      return RunPostScanTest(e, f);
    // The category is loaded a second time because the skip may have changed the current element.
    LoadCurrentCategory(e, f);
    CopyCode(e, s.code, f->cur);
    // With a comma at the top, all elements up to the next comma back are passed over. With commas
    // at 9 and 5, elements 9 to 6 are skipped and the rules start again at 5. Without a second
    // comma the scan runs down to the post-scan test.
    if (s.commas == 1) continue;
    const int16_t cur = f->cur;
    if (f->curCat == 'j' && s.code[2 - 1] == 'h' && Cat(e, cur + 2) == 'i') return RunPostScanTest(e, f);
    if (!EIn(e, cur, 1081, " 0") && cur > 1 && EHas(e, cur - 1, 1, ',')) {
      const int16_t next = SkipToCoreElement(e, int16_t(cur + 1), Pe(e, f->pred), 0, nullptr);
      if (EIn(e, next, 1, "nmv")) return PushAt(e, f, cur, ' ');
    }
    if (f->curCat == ')') {
      // The two bracket counters belong to the workspace and aren't reset by this scan, unlike
      // depth, which starts at 0 each time.
      ++c.closeBrackets;
      if (s.depth == 0) s.outerClose = cur;
      ++s.depth;
    } else if (f->curCat == '(') {
      ++c.openBrackets;
      // The old depth is compared: going from 1 to 0 closes the outermost pair, so its closing
      // element is forgotten.
      if (s.depth-- == 1) s.outerClose = 0;
      // One opening bracket more than closing ones means that the predicate lies inside this
      // bracket, so the new level starts at it.
      if (c.openBrackets == c.closeBrackets + 1) {
        const int16_t pe = Pe(e, f->pred);
        if (pe == cur + 1 && c.levelAnalysis[L][24 - 1] == 's' && InSentence(e, Word(e, pe)))
          g_synthesisHooks.setWordTranslation(e, Word(e, pe), "ver", kFixedText, 0);
        return PushAt(e, f, cur, 'B');
      }
    }
    // Inside a bracket pair the category rules are not applied. A closing bracket has already
    // raised the depth, so it is left out too.
    if (s.depth < 1) {
      if (const std::optional<ClauseStage> next = CategoryRules(e, f, s)) return *next;
      continue;
    }
    if (cur != c.scanFloor[L]) continue;
    c.levelIntroducer[L] = 0;
    // The floor was reached inside a bracket whose opening lies before it. The level then starts
    // just behind the closing bracket: with outerClose = 7, floor and first element become 8.
    c.scanFloor[L] = int16_t(s.outerClose + 1);
    c.levelFirst[L] = c.scanFloor[L];
    return ClauseStage::kLevelBody;
  }
}

}  // namespace

ClauseStage RunLevelEntryRules(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const char h = c.prePredicateCategory;
  const char* analysis = c.levelAnalysis[L];
  if (CommaBeforePredicate(e)) {
    bool found = false;
    // The search for an earlier comma starts below the one that made this rule apply: one element
    // under the scan top for ',' and two for 'd'.
    for (int16_t k = int16_t(c.scanTop[L] - (h == 'd' ? 2 : 1)); k >= c.scanFloor[L] && k >= 1; --k) {
      f->cur = k;
      if (EHas(e, k, 1, ',') || EHas(e, k, 2, ',')) {
        // With the flag at 0, RunPostScanTest leaves at once if the scan ends there.
        f->noCommaFlag = 0;
        found = true;
        break;
      }
    }
    if (found) return MainScan(e, f);
    const int16_t pe = Pe(e, f->pred);
    if (h == ',' && c.levelIntroducer[L] != 0 && EHas(e, pe, 14, '-') && EIn(e, pe, 1329, "0 "))
      return PushAt(e, f, pe, ' ');
    if (!VerbLetterIn(analysis, 11, "5pd\xE9")) return MainScan(e, f);
    // The complement reading takes precedence; only a predicate that meets none of these
    // conditions is merged as an infinitive below.
    if (VerbLetterIn(analysis, 24, "esw") || c.commaRuleFlag == 0 ||
        (c.commaRuleFlag == 1 && analysis[5 - 1] == '0' && analysis[6 - 1] == '0' && analysis[7 - 1] == '0') ||
        analysis[25 - 1] == 'd')
      return ComplementStep(e, f);
    MergeAsInfinitive(e, f);
    // The merge can use up the predicates, so f->pred is compared with the count before anything
    // else is read, and again before the level is prepared.
    if (f->pred <= c.predicateCount) {
      c.commaRuleFlag = 0;
      // The workspace field is read again instead of h, which still holds the category from before
      // the merge.
      if (c.prePredicateCategory == 'c') MergeAsInfinitive(e, f);
      if (c.prePredicateCategory == ',' && analysis[5 - 1] == '0' && analysis[11 - 1] == '\xE9' &&
          VerbLetterIn(analysis, 24, "esw"))
        MergePredicateAsComplement(e, f->pred, Pe(e, c.levelPredicate[L]));
      if (f->pred <= c.predicateCount) PrepareCurrentLevel(e, f);
    }
    return ClauseStage::kLevelBody;
  }
  if (h == 'c' && c.prePredicateSubclass != 'c' && c.commaRuleFlag == 1) {
    // The flag is cleared on use, so the same setting can't trigger this rule twice.
    c.commaRuleFlag = 0;
    MergeAsInfinitive(e, f);
    // The scan top is worked out anew from the level's predicate, because the merge may have
    // changed where that predicate lies.
    c.scanTop[L] = int16_t(Pe(e, c.levelPredicate[L]) - 1);
    if (f->pred <= c.predicateCount) {
      if (c.prePredicateCategory == ',' && analysis[5 - 1] == '0' && analysis[11 - 1] == '\xE9')
        MergePredicateAsComplement(e, f->pred, Pe(e, c.levelPredicate[L]));
      PrepareCurrentLevel(e, f);
    }
    return ClauseStage::kLevelBody;
  }
  return MainScan(e, f);
}

ClauseStage RunPostScanTest(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const char h = c.prePredicateCategory;
  const char* analysis = c.levelAnalysis[L];
  // A level that already has an introducer, or whose comma search succeeded, is left as it is.
  if (f->noCommaFlag == 0 || c.levelIntroducer[L] != 0) return ClauseStage::kLevelBody;
  const bool applies = CommaBeforePredicate(e) || (h == 'c' && c.prePredicateSubclass == 'c') ||
                       (h == 'd' && c.prePredicatePos5 == 'p');
  if (!applies) return ClauseStage::kLevelBody;
  if (!VerbLetterIn(analysis, 11, "5pd\xE9")) return ClauseStage::kLevelBody;
  if (!VerbLetterIn(analysis, 24, "esw") && analysis[25 - 1] != 'd' && FindNestedEnd(e, f->pred) != c.predicateCount) {
    if (analysis[5 - 1] != '0' || analysis[25 - 1] != '0') return ClauseStage::kLevelBody;
    MergeAsInfinitive(e, f);
    // After the merge there may be no predicate to go on with. An empty list ends the turn;
    // otherwise the turn is closed.
    if (f->pred > c.predicateCount) return c.predicateCount == 0 ? ClauseStage::kTurnEnd : ClauseStage::kTurnClose;
    PrepareCurrentLevel(e, f);
    return ClauseStage::kLevelBody;
  }
  // The predicate's element is stored before ComplementStep merges the predicate.
  if (c.prePredicateSubclass == 'c') c.pendingValue = Pe(e, c.levelPredicate[L]);
  return ComplementStep(e, f);
}

ClauseStage RunConnectorScan(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  int16_t k = int16_t(c.scanTop[L] - 1);
  while (k >= c.scanFloor[L] && k >= 1 && !EIn(e, k, 1, "j\xAF")) --k;
  // Without a connector above the floor the level stays unchanged; nothing has been written up to
  // here.
  if (k < c.scanFloor[L] || k < 1) return ClauseStage::kLevelBody;
  f->cur = k;
  c.levelKind[L] = ' ';
  c.levelKind[L + 1] = Cat(e, k);
  CopyCode(e, c.levelCode[L + 1], k);
  if (AfterPrepositionPattern(e, f->cur) || (f->cur == 2 && EHas(e, 1, 1, '0') && EHas(e, 1, 2, 'l')))
    g_synthesisHooks.classifyIntroducer(e, &f->cur, 1);
  // The introducer found so far is handed to the next level for the time being; the test below may
  // hand it back.
  c.levelIntroducer[L + 1] = c.levelIntroducer[L];
  c.levelIntroducer[L] = 0;
  const int16_t cur = f->cur;
  // The last element before the connector, not counting a 'd' directly in front of it; 0 if the
  // connector is element 1.
  const int16_t s = cur <= 1 ? 0 : Cat(e, cur - 1) == 'd' ? int16_t(cur - 2) : int16_t(cur - 1);
  // Nothing but a possible 'd' stands between the level's start and the connector, so the
  // connector opens this level. With the connector at 4 and a 'd' at 3, s is 2 and a first element
  // of 3 fits. Introducer, kind and code then move back from the next slot, which is emptied, and
  // no push follows.
  if (c.levelFirst[L] == s + 1) {
    c.levelIntroducer[L] = c.levelIntroducer[L + 1];
    c.levelIntroducer[L + 1] = 0;
    c.levelKind[L] = c.levelKind[L + 1];
    c.levelKind[L + 1] = ' ';
    SetCode(c.levelCode[L], c.levelCode[L + 1]);
    SetCode(c.levelCode[L + 1], "");
    return ClauseStage::kLevelBody;
  }
  return PushAt(e, f, cur);
}

// At level 3 there is no deeper level: the connector's stretch stays with the
// current one, and what the rules wrote for the next level lands in the
// scratch slot, which is never recorded.
ClauseStage PushLevel(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t at = f->pushConnector;
  if (L >= kLevelMax) return ClauseStage::kLevelBody;
  // The inner level takes over the current predicate and verb; the outer level gets a later
  // predicate below, if there is one.
  c.levelPredicate[L + 1] = c.levelPredicate[L];
  c.levelVerbElement[L + 1] = c.levelVerbElement[L];
  // An introducer at or after the push point lies in the inner clause, so the outer level must
  // give it up together with its boundary.
  if (c.levelIntroducer[L] >= at) {
    c.levelIntroducer[L] = 0;
    c.levelBoundary[L] = 0;
  }
  // In the same way the inner level can't keep an introducer that lies before its own first
  // element.
  if (c.levelIntroducer[L + 1] < at) c.levelIntroducer[L + 1] = 0;
  // The analysis is copied before PrepareCurrentLevel runs for the outer level's new predicate, so
  // the inner level keeps that of its own.
  std::memcpy(c.levelAnalysis[L + 1], c.levelAnalysis[L], kLevelCodeSize);
  const int16_t n = FindNestedEnd(e, f->pred);
  c.levelPredicateShift = 0;
  // With three predicates and a nested end of 2, the outer level goes on with predicate 3. With a
  // nested end of 3 none is left, and the turn is closed.
  const bool more = n + 1 <= c.predicateCount;
  if (more) {
    c.levelPredicate[L] = int16_t(n + 1);
    // This must run before currentLevel is raised, since it is the outer level that has a new
    // predicate.
    PrepareCurrentLevel(e, f);
  }
  c.currentLevel = int16_t(L + 1);
  c.levelFirst[L + 1] = at;
  c.levelLast[L + 1] = 0;
  // The inner scan can't go back beyond the push point, while its top stays that of the outer
  // level.
  c.scanFloor[L + 1] = at;
  c.scanTop[L + 1] = c.scanTop[L];
  return more ? ClauseStage::kLevelBody : ClauseStage::kTurnClose;
}

}  // namespace en_es
