// The turn opening and the level-start rules: how level 1 of a predicate
// turn begins (leading headings, quotes, prepositions, connectors, verb-first
// clauses, leading nouns, pronouns and infinitives).
#include <cstring>

#include "engine/english_spanish/clause/clause_frame.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/output_assembly.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Picks the way level 1 of a predicate turn opens, from the category letter at the cursor f->cur,
// and returns the stage that runs next. RunLevelStartRules first lets OpenTurn step over headings,
// quotes and marks, then tries its rules in order. A rule may return at once, or move the cursor
// and let the later rules test the new element. What is found stays in the workspace: levelCode[1]
// and levelKind[1] describe the opening, levelIntroducer[1] holds the element taken as subject.
// f->curCat caches the letter at f->cur, so code that moves the cursor by hand reloads it before
// the next category test.
constexpr int16_t kFixedText = 32000;
// VerbFirst compares levelCode[1] with this text to learn that the level opened with a quote.
constexpr char kQuoteText[] = "\"";

// The bound is the slot array, not the element count, so slot 0 and unused slots can be read; the
// helpers below add InClause or InSentence.
int16_t W(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : 0; }
// Element 0 and elements past the list fail every test.
bool InClause(const CEngine* e, int k) { return k >= 1 && k <= e->clause.elementCount; }
bool EHas(const CEngine* e, int k, int p, char c) { return InClause(e, k) && Has(e, W(e, k), p, c); }
bool EHasOneOf(const CEngine* e, int k, int p, const char* set) {
  return InClause(e, k) && HasOneOf(e, W(e, k), p, set);
}
char Cat(const CEngine* e, int k) { return InClause(e, k) ? ElementLetter(e, k, 1) : '\0'; }
void PutE(CEngine* e, int k, int p, char c) {
  if (InClause(e, k)) PutLetter(e, W(e, k), p, c);
}
// Predicates are numbered from 1 and stored from 0: Pe(e, 3) reads predicates[2]. The 0 for a
// missing one fails every InClause test later on.
int16_t Pe(const CEngine* e, int n) {
  const ClauseWorkspace& c = e->clause;
  return n >= 1 && n <= c.predicateCount && n <= kPredicateMax ? c.predicates[n - 1] : 0;
}
void CopyCode(CEngine* e, char* to, int k) {
  const int16_t w = W(e, k);
  if (InSentence(e, w)) {
    std::memcpy(to, e->words[w].code, kLevelCodeSize - 1);
  } else {
    // The whole buffer is filled, so no letters of an earlier turn remain in it.
    std::memset(to, '0', kLevelCodeSize - 1);
  }
  to[kLevelCodeSize - 1] = '\0';
}
// strncpy pads the rest of the buffer with NULs, so a short text also wipes a longer code held
// there before.
void SetCode(char* to, const char* text) {
  std::strncpy(to, text, kLevelCodeSize - 1);
  to[kLevelCodeSize - 1] = '\0';
}
void Advance(CEngine* e, ClauseFrame* f) { AdvanceElement(e, &f->cur, &f->curCat); }
void Fix(CEngine* e, int k, const char* text) {
  if (InClause(e, k) && InSentence(e, W(e, k))) g_synthesisHooks.setWordTranslation(e, W(e, k), text, kFixedText, 0);
}

// Rule 5 of the turn opening: a noun heading closed by a dash.
void SkipHeading(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  if (!EHas(e, f->cur, 1, 'n')) return;
  // u becomes the first element that cannot belong to a heading, or cur + 6 when all six scanned
  // elements can. With n , n - at 1 to 4, each noun having 'g' at 7, u is 4, d becomes 4 and the
  // cursor moves to 5, provided element 5 exists and is no verb.
  int16_t u = int16_t(f->cur + 6);
  int brackets = 0;
  bool plainNoun = false;
  for (int16_t k = f->cur; k <= f->cur + 5; ++k) {
    const bool part = EHasOneOf(e, k, 1, "n,c(") || (EHas(e, k, 1, 'd') && EHas(e, k, 4, 't'));
    if (!part) {
      u = k;
      break;
    }
    if (EHas(e, k, 1, '(')) ++brackets;
    if (EHas(e, k, 1, 'n') && !EHas(e, k, 7, 'g')) plainNoun = true;
  }
  int16_t d = 0;
  // When u is not a usable dash, a dash one element later still counts if u is a "00" element with
  // '(' at kPosQuoteMark. Both forms need an element after the dash, and it may not be a verb.
  if (u > c.elementCount - 1 || !EHas(e, u, 1, '-') || EHas(e, u + 1, 1, 'v')) {
    if (c.elementCount >= u + 2 && EHas(e, u + 1, 1, '-') && !EHas(e, u + 2, 1, 'v') && EHas(e, u, 1, '0') &&
        EHas(e, u, 2, '0') && EHas(e, u, kPosQuoteMark, '(')) {
      f->cur = int16_t(u + 2);
      d = int16_t(u + 1);
    }
  } else if (brackets % 2 == 0) {
    // Reached only with an even count of '(' elements. A heading with a plain noun is skipped only
    // if its last element is a noun with these marks at 7 and kPosQuoteMark; one without a plain
    // noun needs no mark.
    if ((EHas(e, u - 1, 1, 'n') && EHasOneOf(e, u - 1, 7, "i\xA3") && EHas(e, u - 1, kPosQuoteMark, '(')) || !plainNoun) {
      f->cur = int16_t(u + 1);
      d = u;
    }
  }
  // d is the dash element; 0 means that no heading was found and nothing has been changed yet.
  if (d == 0) return;
  const int16_t next = GetElementStart(e, int16_t(d + 1));
  WordRecord& dummy = WordOrDummy(e, -1);
  // The dummy record stands in when no word follows, so AdjustOutputCodes gets a buffer in either
  // case.
  char* b = InSentence(e, next) ? e->words[next].code : dummy.code;
  AdjustOutputCodes(0, WordOrDummy(e, W(e, d)).code, b);
  PutE(e, d, 1127, 'a');
  PutE(e, d, 1129, 'x');
  LoadCurrentCategory(e, f);
}

void OpenTurn(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  SkipHeading(e, f);
  // This has to be noted before the comma is stepped over, because the quote is looked for at cur
  // - 1.
  if (f->curCat == ',' && Cat(e, f->cur - 1) == '"') SetCode(c.levelCode[1], kQuoteText);
  // This step and the next run in turn: with '(' at 1 and '"' at 2 the cursor goes to 2 and then
  // 3, levelFirst[1] ends as 3 and the quote text is set.
  if (f->curCat == '"' || f->curCat == '(' || f->curCat == ',') {
    ++f->cur;
    c.levelFirst[1] = f->cur;
    LoadCurrentCategory(e, f);
  }
  if (f->curCat == '"') {
    ++f->cur;
    c.levelFirst[1] = f->cur;
    LoadCurrentCategory(e, f);
    SetCode(c.levelCode[1], kQuoteText);
  }
  // The element becomes 'j' in the sentence and, as the copy comes after the rewrite, in
  // levelCode[1] too. levelKind[1] keeps 0xA1, so rule 9 does not put this opening to the extra
  // tests it has for kind 'j'.
  if (f->curCat == '\xA1') {
    PutE(e, f->cur, 1, 'j');
    c.levelKind[1] = '\xA1';
    CopyCode(e, c.levelCode[1], f->cur);
    Advance(e, f);
  }
}

ClauseStage ComplementStep(CEngine* e, ClauseFrame* f) {
  MergePredicateAsComplement(e, f->pred, Pe(e, e->clause.levelPredicate[1]));
  return ClauseStage::kLevelBody;
}

ClauseStage PostScanTest(CEngine* e, ClauseFrame* f) { return RunPostScanTest(e, f); }

// The common way out of the rules: a 'd' with 'p' at 5 before the predicate merges the predicate
// as a complement, otherwise the level entry goes on.
ClauseStage FinalTest(CEngine* e, ClauseFrame* f) {
  const ClauseWorkspace& c = e->clause;
  if (c.prePredicateCategory == 'd' && c.prePredicatePos5 == 'p') return ComplementStep(e, f);
  return ClauseStage::kLevelEntry;
}

// Rules 11 and 12: a second subject after a conjunction.
void CoordinatedSubject(CEngine* e, ClauseFrame* f, char letters4a, char letters4b) {
  ClauseWorkspace& c = e->clause;
  const int16_t k = f->cur;
  // Matches "X and Y" (n c n) or "X, Y and" (n , n c); in both the second subject is at k + 2, so
  // for k = 3 it is element 5.
  if (EHasOneOf(e, k + 2, 1, "nm") && (EHas(e, k + 1, 1, 'c') || (EHas(e, k + 1, 1, ',') && EHas(e, k + 3, 1, 'c')))) {
    // With 'e' at 3 in the analysis the second subject replaces the first, but only if its letter
    // 4 fits. Otherwise the first stays the subject and the second is kept as the level boundary.
    if (c.levelAnalysis[1][3 - 1] == 'e') {
      if (EHas(e, k + 2, 4, letters4a) || (letters4b != '\0' && EHas(e, k + 2, 4, letters4b)))
        c.levelIntroducer[1] = int16_t(k + 2);
    } else {
      c.levelIntroducer[1] = k;
      c.levelBoundary[1] = int16_t(k + 2);
    }
  }
  // Both callers set levelIntroducer[1] to the cursor first, so the step is taken; it passes the
  // first subject only, not the conjunction.
  if (c.levelIntroducer[1] != 0) ++f->cur;
}

ClauseStage LeadingNoun(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t cur = f->cur;
  const bool t = IsLinkedToNextPredicate(e, cur, f->pred);
  // "nothing but"
  if (c.elementCount >= cur + 2 && EHas(e, cur, 2, 't') && EHas(e, cur + 1, 5, '8') && EHas(e, cur + 2, 2, 'g')) {
    PutE(e, cur, 1, 'p');
    PutE(e, cur, 5, '0');
    Fix(e, cur, "@");
    Fix(e, cur + 1, "excepto");
    // Seven letters are replaced and no NUL is written; the letters from 8 on stay as they were.
    if (InClause(e, cur + 1)) std::memcpy(e->words[W(e, cur + 1)].code, "p000000", 7);
    return ClauseStage::kLevelBody;
  }
  if (t || !EHas(e, cur, 9, '\xEF')) {
    const int16_t pe = Pe(e, c.levelPredicate[1]);
    // No subject is recorded on this way out.
    if (c.levelAnalysis[1][20 - 1] == 's' && (Cat(e, pe - 1) == '"' || Cat(e, pe - 1) == ',')) {
      return ClauseStage::kLevelBody;
    }
    // Finds the subject candidate nearest to the predicate: back over one 'd', then to the core
    // element before it. A 0 from the search leaves d where it is.
    int16_t d = int16_t(pe - 1);
    if (Cat(e, d) == 'd') --d;
    const int16_t core = d >= 1 ? SkipToCoreElement(e, d, 1, kSkipBackward | kSkipPrepositionNoun, nullptr) : 0;
    if (core != 0) d = core;
    bool commaTest = false;
    // Two cases make d compete with the leading noun: an 'm' with 'r' at 6 that is not the very
    // next word, when no predicate lies past the nested end, or a noun, 'm' or "00" element right
    // after a comma.
    if (Cat(e, d) == 'm' && FindNestedEnd(e, 1) == c.predicateCount && W(e, d) != W(e, cur) + 1 &&
        EHas(e, d, 6, 'r')) {
      commaTest = true;
    } else if ((EHasOneOf(e, d, 1, "mn") || (EHas(e, d, 1, '0') && EHas(e, d, 2, '0'))) && EHas(e, d - 1, 1, ',')) {
      commaTest = true;
    }
    if (commaTest) {
      const int16_t pp = Pe(e, f->pred);
      const int16_t ee = SkipToCoreElement(e, int16_t(Pe(e, f->pred + 1) - 1), 1, kSkipBackward, nullptr);
      // A holds when SkipToCoreElement finds nothing between the predicate and ee; B holds when a
      // single noun or 'm' stands there.
      const bool A = SkipToCoreElement(e, int16_t(pp + 1), c.elementCount, kSkipPrepositionNoun, nullptr) == ee;
      const int16_t first = SkipToCoreElement(e, int16_t(pp + 1), c.elementCount, 0, nullptr);
      const bool B = EHasOneOf(e, first, 1, "nm") && ee == first + 1;
      if (cur < d && ((EHas(e, d, 1, 'm') && EHasOneOf(e, d, 6, "mr")) || EHasOneOf(e, d, 1, "0n")) &&
          f->pred < c.predicateCount && (A || B) && EHas(e, ee, 1, ',') && EHas(e, d - 1, 1, ',')) {
        // A clause set between commas is pushed as level 2. With n , m v n , v at 1 to 7, d is 3;
        // if ee is 6 and first is 5, B holds, level 2 gets element 3 as introducer, and the cursor
        // and pushConnector go to the comma at 2.
        c.levelIntroducer[2] = d;
        c.levelKind[2] = ' ';
        f->cur = int16_t(d - 1);
        f->pushConnector = int16_t(d - 1);
        f->resumeStage = ClauseStage::kLevelBody;
        return ClauseStage::kLevelPush;
      }
      if (AgreesAsSubject(e, d, c.levelAnalysis[1])) c.levelIntroducer[1] = d;
      return ClauseStage::kLevelBody;
    }
    c.levelIntroducer[1] = cur;
    CoordinatedSubject(e, f, 'm', 'r');
    // A noun after a dash takes over as subject: for n - n at 1 to 3 the introducer becomes 3 and
    // the cursor 4.
    if (Cat(e, f->cur) == '-') {
      ++f->cur;
      if (Cat(e, f->cur) == 'n') {
        c.levelIntroducer[1] = f->cur;
        ++f->cur;
      }
    } else if (Cat(e, f->cur) == '0' && EHas(e, f->cur, 2, '0') && EHas(e, f->cur - 1, 6, 'c')) {
      ++f->cur;
    }
    LoadCurrentCategory(e, f);
    return FinalTest(e, f);
  }
  if (cur < c.elementCount) {
    if (EHas(e, cur + 1, 1, 'n') || (EHas(e, cur + 1, 1, 'm') && EHasOneOf(e, cur + 1, 6, "mr"))) {
      if (AgreesAsSubject(e, cur, c.levelAnalysis[1])) c.levelIntroducer[1] = int16_t(cur + 1);
      return ClauseStage::kLevelBody;
    }
  }
  return FinalTest(e, f);
}

// "Are we late?": a question that opens with a copula left before its
// subject, a personal pronoun or a noun, with the negation between them
// ("Isn't it me?"). The verb takes its agreement from that subject, as it
// does when the subject comes first. The subject's element, or 0.
int16_t SubjectAfterCopula(const CEngine* e, int16_t cur) {
  const ClauseWorkspace& c = e->clause;
  // For "Isn't it me?" with the verb at 1, the negation at 2 is stepped over and 3 is returned if
  // it is an 'm' with 'P' at 7. An s past the list fails both tests and gives 0.
  if (!EHas(e, cur, 14, 'r') || Cat(e, c.elementCount) != '?') return 0;
  int16_t s = int16_t(cur + 1);
  if (EHas(e, s, 1, 'd') && EHas(e, s, 3, 'f')) ++s;
  return EHas(e, s, 1, 'n') || (EHas(e, s, 1, 'm') && EHas(e, s, 7, 'P')) ? s : int16_t(0);
}

ClauseStage VerbFirst(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  const int16_t cur = f->cur;
  const int16_t w = W(e, cur);
  if (EHas(e, cur, 8, 'x') && Cat(e, c.elementCount) == '?') {
    SaveGroupState(e, cur);
    RestoreGroupState(e, cur, 0, 0);
    char* code = e->words[w].code;
    // Letter 15 is read after RestoreGroupState and stored at 8, replacing one of the zeros just
    // written and the 'x' tested above.
    const char keep15 = code[15 - 1];
    std::memcpy(code, "d0000000 ", 9);
    code[8 - 1] = keep15;
    Fix(e, cur, "@");
    const int16_t end = FindNestedEnd(e, f->pred);
    // No predicate is left to carry the level, so the stretch runs to the last element and the
    // turn ends after it is recorded.
    if (end >= c.predicateCount) {
      c.levelLast[1] = c.elementCount;
      f->recordFlags = 0;
      f->resumeStage = ClauseStage::kTurnEnd;
      return ClauseStage::kRecordStretch;
    }
    // The turn moves on to the predicate after the nested group: an end of 1 gives predicate 2.
    // levelPredicate[1] is set before PrepareCurrentLevel, and the scan top becomes the element
    // before the new predicate.
    f->pred = int16_t(end + 1);
    c.levelPredicateShift = 0;
    c.levelPredicate[1] = f->pred;
    PrepareCurrentLevel(e, f);
    c.scanTop[1] = int16_t(Pe(e, f->pred) - 1);
    return ClauseStage::kLevelBody;
  }
  if (EHas(e, cur, 14, 'r') && EHas(e, cur + 1, 1, 'd') && EHas(e, cur + 1, 5, 't')) {
    TranslateAsExistential(e, cur, c.levelVerbElement[1]);
    SetIntroducerAfter(e, cur);
    return PostScanTest(e, f);
  }
  // A verb after a comma with an animate noun or 'm' behind it takes that element as its subject,
  // unless a verb follows, since the element could then belong to that verb.
  if (EHas(e, cur - 1, 1, ',') && EHas(e, cur, 14, '-') && c.levelIntroducer[1] == 0 &&
      EHasOneOf(e, cur + 1, 1, "mn") && g_synthesisHooks.isAnimateWord(e, W(e, cur + 1), 0, 0) && !EHas(e, cur + 2, 1, 'v')) {
    PutE(e, cur, 16, 'Y');
    c.levelIntroducer[1] = int16_t(cur + 1);
    return ClauseStage::kLevelBody;
  }
  if (EHas(e, cur - 1, 2, 'z') || EHas(e, cur, kPosCaseLetter, '\xEB')) {
    if (EHasOneOf(e, cur + 1, 1, "mn")) {
      c.levelIntroducer[1] = int16_t(cur + 1);
      return ClauseStage::kLevelBody;
    }
  }
  if (const int16_t subject = SubjectAfterCopula(e, cur); subject != 0) {
    c.levelIntroducer[1] = subject;
    return ClauseStage::kLevelBody;
  }
  // After an opening quote the predicate is not merged as a complement.
  if (std::strcmp(c.levelCode[1], kQuoteText) != 0) return ComplementStep(e, f);
  return ClauseStage::kLevelBody;
}

}  // namespace

// The "there" of "hay" is no place: it has no text of its own ("Are there
// apples?": \xA8Hay manzanas?, not \xA8Hay all\xA1 manzanas?).
void TranslateAsExistential(CEngine* e, int16_t k, int16_t v) {
  const int16_t w = W(e, v);
  if (InSentence(e, w)) g_synthesisHooks.setWordTranslation(e, w, "h", int16_t(FlexHeaderValue(18) + 150), -1);
  // The verb comes from v but "there" from k + 1, so the two need not be neighbours; if "there"
  // has no head word, only the verb is changed.
  const int16_t t = W(e, k + 1);
  if (!InSentence(e, t)) return;
  std::memcpy(e->words[t].code, "m0Ie3rp        ", 15);
  g_synthesisHooks.setWordTranslation(e, t, "", kFixedText, 0);
}

// Rule order matters, since a step forward changes what the next rule sees. With c j v, rule 3
// passes the conjunction, rule 7 copies the connector and passes it, and rule 9 tests the verb.
ClauseStage RunLevelStartRules(CEngine* e, ClauseFrame* f) {
  ClauseWorkspace& c = e->clause;
  OpenTurn(e, f);
  // 1. Leading preposition.
  if (f->curCat == 'p') {
    // The search starts two elements on, leaving room for the subject: with p m v at 1 to 3, k is
    // 3 and the preposition becomes the conjunction "ya que".
    const int16_t k = SkipToCoreElement(e, int16_t(f->cur + 2), c.elementCount, kSkipPrepositionNoun, nullptr);
    bool goOn = false;
    if (EHas(e, f->cur, 5, 't') && k != 0 && !(EHas(e, k - 1, 1, 'd') && EHas(e, k - 1, 5, 't')) &&
        EHasOneOf(e, f->cur + 1, 1, "mn") && EHas(e, k, 1, 'v')) {
      PutE(e, f->cur, 1, 'j');
      Fix(e, f->cur, "ya que");
      goOn = true;
    }
    if (!goOn) {
      // Only a preposition directly before a 'j' connector opens a level of kind 'p'.
      if (Cat(e, f->cur + 1) != 'j') return ClauseStage::kLevelEntry;
      c.levelKind[1] = 'p';
      return ClauseStage::kLevelBody;
    }
  }
  // 2.
  if (f->curCat == 'c' && EHas(e, f->cur + 1, 1, ',')) {
    char* code = e->words[W(e, f->cur)].code;
    // The blanks go in first, as they would otherwise wipe the new letters. With c , at 1 and 2,
    // the two steps below leave the cursor at 3.
    std::memset(code, ' ', 30);
    std::memcpy(code, "d0000000", 8);
    code[1159 - 1] = 'D';
    Advance(e, f);
    Advance(e, f);
  } else {
    // A 'd' with 'j' at 2 or 't' at 5 is kept for rule 8.
    if (f->curCat == 'd' && !EHas(e, f->cur, 2, 'j') && !EHas(e, f->cur, 5, 't')) Advance(e, f);
    if (f->curCat == ',' || f->curCat == '\xE9') Advance(e, f);
  }
  // 3, 4.
  if (f->curCat == 'c' && c.levelKind[1] != 'j') {
    // The step comes first, so levelCode[1] gets the element after the conjunction.
    Advance(e, f);
    CopyCode(e, c.levelCode[1], f->cur);
  }
  if (f->curCat == 'd' && !EHas(e, f->cur, 2, 'j') && !EHas(e, f->cur, 5, 't')) Advance(e, f);
  // 5. Infinitive chain; a chain without its end mark stops at the clause end.
  if (f->curCat == 'i' && EHas(e, f->cur, 2, 'e')) {
    int16_t k = f->cur;
    while (InClause(e, k)) {
      // Each link is merged while it is still 'i' and only then turned into 'v'. If 2 has a mark
      // outside the set below, 3 has '0' and 4 has 'e', then 2 and 4 are merged and the chain
      // stops.
      MergePredicateAsComplement(e, f->pred, k);
      PutE(e, k, 1, 'v');
      if (EHasOneOf(e, k, 1329, "0 eEx")) break;
      int16_t next = int16_t(k + 1);
      while (next <= c.elementCount && EHasOneOf(e, next, 1329, "0 ")) ++next;
      if (next > c.elementCount) break;
      k = next;
    }
    return ClauseStage::kLevelBody;
  }
  // 6, 7.
  if (f->curCat == 'j' && EHasOneOf(e, f->cur, 2, "z\"")) {
    Advance(e, f);
    c.pendingValue = 0;
  }
  if (f->curCat == 'j' || f->curCat == '\xAF') {
    CopyCode(e, c.levelCode[1], f->cur);
    c.levelKind[1] = EHas(e, f->cur, 3, 'f') || EHas(e, f->cur, 6, 'p') ? '\xA3' : f->curCat;
    const int16_t pe = Pe(e, f->pred);
    // A connector directly before the predicate leaves no room for a subject between them, so
    // FindLevelIntroducer is asked to fill the introducer.
    if (pe == f->cur + 1 && !EHasOneOf(e, f->cur, 2, "z\"")) {
      FindLevelIntroducer(e, pe, f->cur, &c.levelIntroducer[1], '1', c.levelAnalysis[1], c.levelVerbElement[1],
                          c.levelPredicate[1]);
      // The assignment above cannot give 'k', so this value can only come from
      // FindLevelIntroducer.
      if (c.levelKind[1] == 'k') return ClauseStage::kLevelEntry;
    }
    // Read before the step, which moves the cursor off the connector.
    const bool wh = EHasOneOf(e, f->cur, 2, "\xA1whrk") || EHasOneOf(e, f->cur, 5, "qp");
    Advance(e, f);
    c.pendingValue = 0;
    // "Where are we?": the subject after the copula that follows the connector.
    if (f->curCat == 'v') {
      if (const int16_t subject = SubjectAfterCopula(e, f->cur); subject != 0) c.levelIntroducer[1] = subject;
    }
    if (wh) return ClauseStage::kLevelEntry;
  }
  // 8.
  if (f->curCat == 'd') {
    if (ApplyDeterminerPredicateRule(e, f->cur) != 0) return PostScanTest(e, f);
    Advance(e, f);
  }
  // 9. Verb-first clause.
  if (f->curCat == 'v' &&
      ((c.levelKind[1] != 'j' && c.levelKind[1] != '\xAF') ||
       (c.levelKind[1] == 'j' && (c.levelCode[1][5 - 1] == 's' || c.levelCode[1][2 - 1] == 'z' ||
                                  c.levelCode[1][2 - 1] == '"'))))
    return VerbFirst(e, f);
  // 10. Leading infinitive.
  if (f->curCat == 'i') {
    c.commaRuleFlag = 1;
    if (c.elementCount >= f->cur + 3 && EHas(e, f->cur, 12, 'h') &&
        (EHas(e, f->cur + 2, 1, 'v') || (EHas(e, f->cur + 2, 1, 'd') && EHas(e, f->cur + 3, 1, 'v'))))
      MergePredicateAsInfinitive(e, Pe(e, c.levelPredicate[1]), f->pred, &f->afterPredicate, &c.predicateCount);
    // curCat is not reloaded, because FinalTest reads only the letters kept from before the
    // predicate.
    ++f->cur;
    return FinalTest(e, f);
  }
  if (f->curCat == 'n') return LeadingNoun(e, f);
  // 12. Leading pronoun.
  if (f->curCat == 'm' && EHasOneOf(e, f->cur, 6, "mr")) {
    // The pronoun is the subject unless CoordinatedSubject hands the place to a second one with
    // 'e' at 4.
    c.levelIntroducer[1] = f->cur;
    CoordinatedSubject(e, f, 'e', '\0');
    LoadCurrentCategory(e, f);
  }
  return FinalTest(e, f);
}

}  // namespace en_es
