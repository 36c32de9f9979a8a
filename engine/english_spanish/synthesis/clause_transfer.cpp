// The general clause transfer: set-up, main verb, mood, the predicate phase
// and the closing steps. The element loop is in clause_transfer_elements.cpp.
#include "engine/english_spanish/synthesis/clause_transfer.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/clause_transfer_access.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/modal_variants.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/verb_complement_check.h"

namespace en_es {

using namespace record_access;
using namespace clause_access;
using clause_transfer::ClauseTransferState;

namespace {

// Noun subject letters at 6 that let a predicate take an infinitive subject
// reading (0x0F variants).
const char kInfinitiveNounLetters[] = "h\x99\x9bK54$Q\x9d\x9e\xa4\xe4x+";

// '0' and a blank both count as unset, so a mark can be cleared with either.
bool IsChainMarkUnset(unsigned char c) { return c == '0' || c == ' '; }

// Step 2: the main verb word of predicate element P.
int16_t FindMainVerbWord(CEngine* e, int16_t P) {
  // An unmarked head that prints something is the answer. If it has no translation, the walk goes
  // left to the nearest verb-class word that has one, and 0 tells the caller there is none. A
  // marked head, or an invalid one, is left to FindAuxiliaryWord, which gets V by address and may
  // replace it.
  int16_t V = Head(e, P);
  if (Valid(e, V) && IsChainMarkUnset(At(e, V, kPosVerbChainMark))) {
    if (HasNoTranslation(e, V) == 0) return V;
    for (int16_t w = int16_t(V - 1); w >= Start(e, P) && w >= 1; --w)
      if (HasNoTranslation(e, w) == 0 && In(Cat(e, w), "viegz")) return w;
    return 0;
  }
  FindAuxiliaryWord(e, &V, P);
  return V;
}

// The first predicate number of the clause and its last (the level mark).
void ClausePredicateRange(const CEngine* e, int16_t* from, int16_t* to) {
  const ClauseWorkspace& c = e->clause;
  *to = c.levelPredicate[Level(e)];
  // A negative shift counts as no extra predicates. With a level mark of 3 and a shift of 1 the
  // range is 2..3; with a shift of 0 or below it is 3..3.
  const int16_t extra = c.levelPredicateShift > 0 ? c.levelPredicateShift : 0;
  *from = int16_t(*to - extra);
}

// The first word of element k, from its first word to its head, with letter
// m at position p; 0 none.
int16_t FirstWordWith(const CEngine* e, int16_t k, int p, unsigned char m) {
  // An element whose first word is 0 ends the loop at once and gives 0, so callers must test the
  // result before they write to the word.
  const int16_t h = Head(e, k);
  for (int16_t w = Start(e, k); w >= 1 && w <= h; ++w)
    if (At(e, w, p) == m) return w;
  return 0;
}

// The stranded preposition of a copula question goes before its wh-word
// ("What is it for?": \xA8Para qu\x82 es?).
void MoveStrandedPrepositionToWhWord(CEngine* e, const ClauseTransferState* s) {
  const int16_t wh = Head(e, s->first);
  if (!Valid(e, wh) || Cat(e, wh) != 'j' || IsInQuestion(e, wh) == 0 || CodeLetter(s->verbCode, 14) != 'r') return;
  const int16_t D = FindStrandedPreposition(e, s->predicate, -1);
  // A preposition found at or before the predicate is not stranded behind it and stays where it
  // is.
  if (D == 0 || D <= s->predicate) return;
  // The buffer starts out zeroed, so the test below reads an empty string if no text is handed
  // over, and the wh-word is then left as it was.
  char text[kWordTranslationSize] = {};
  TakeConnectorTranslation(e, Head(e, D), text);
  if (text[0] != '\0') PrependWordToTranslation(e, wh, text, kAltFixedParadigm, 0);
}

// Step 5.4: the verb-chain and copula rules.
void RunCopulaRules(CEngine* e, ClauseTransferState* s) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t S = c.levelSubject[L];
  // P is a reference into the state: when TransferProbablyClause moves the predicate,
  // RunSubjectReadings and the closing steps work on the new element.
  int16_t& P = s->predicate;
  const char* code = s->verbCode;
  // N is the first element behind the predicate that is not headed by 'd'. With P = 2 and 'd'
  // heads at 3 and 4, N is 5, which may lie one past the element count.
  int16_t N = int16_t(P + 1);
  while (N <= c.elementCount && HeadCat(e, N) == 'd') ++N;
  if (IsElementVerbChained(e, P) != 0) {
    // Hook 0 runs here only when the after-chain-check hook answers 0.
    if (ClauseTransferHook(e, kClauseHookAfterChainCheck) == 0) ClauseTransferHook(e, 0);
  }
  // From here on the first rule that matches ends the function, so the order of the tests is their
  // priority.
  if (CodeLetter(code, 9) == '1' && !(HeadCat(e, N) == 'p' && HeadAt(e, N, 4) == '=') &&
      HasVerbChainMark(e, code) == 0) {
    TranslateMustAsDeber(e, CodeOf(e, Head(e, P)), P, N);
    return;
  }
  if (CodeLetter(code, 9) == '2' && e->subjectWord != 0) {
    // Looks at up to three elements behind the predicate but leaves out the clause list's last
    // one: with P = 4 and 6 elements, only element 5 is tried.
    for (int16_t j = int16_t(P + 1); j <= P + 3 && j < c.elementCount; ++j) {
      if (HeadCat(e, j) == 'i' && HeadAt(e, j, 1310) != 'i') {
        TransferProbablyClause(e, j, &P);
        return;
      }
    }
  }
  // Unlike N, this is the element directly behind the predicate, so an adverb in between keeps the
  // connector rules from applying.
  const int16_t next = Head(e, P + 1);
  const bool connectorNext =
      Valid(e, next) && (Cat(e, next) == kCategoryAF || (Cat(e, next) == 'j' && Sub(e, next) != kConnectorSubclassA1));
  const bool relativeSubject = Cat(e, e->subjectWord) == 'j' && Sub(e, e->subjectWord) == kConnectorSubclassA1;
  // The chain mark is looked up in the head's current code, not in the copy taken before the hooks
  // ran.
  if (connectorNext && !relativeSubject && HasVerbChainMark(e, CodeOf(e, Head(e, P))) == 0) {
    const int16_t subjectHead = Head(e, S);
    if (S != 0 && (In(At(e, subjectHead, 6), "\xa4\xe4+") || At(e, subjectHead, 9) == 'a')) {
      TranslateConsistIn(e, P, s->mainVerb);
    } else if (Sub(e, next) != 'h' && IsCodePairAt(e, subjectHead, "m3") == 0) {
      PrependLoToQue(e, P);
    }
    // Returns even if neither rewrite applied, so a clause with a connector behind its copula
    // skips the punctuation and stranded-preposition rules below.
    return;
  }
  if (Valid(e, next) && In(Cat(e, next), ",.::?!") && IsElementVerbChained(e, P) == 0) {
    TranslateCualConnector(e, s->mainVerb, s->first);
  } else {
    MoveStrandedPrepositionToWhWord(e, s);
    ClauseTransferHook(e, 0);
  }
}

// Step 5.5: readings that depend on the subject, the modals and agreement.
void RunSubjectReadings(CEngine* e, ClauseTransferState* s) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t S = c.levelSubject[L];
  const int16_t subjectHead = Head(e, S);
  int16_t from = 0;
  int16_t to = 0;
  ClausePredicateRange(e, &from, &to);
  if (S != 0 && Cat(e, subjectHead) == 'i') {
    for (int16_t n = from; n <= to; ++n) {
      const int16_t K = Predicate(e, n);
      // The head's mark is tested first, but the word changed is the first one in the element with
      // that mark, which can stand before the head.
      if (HeadAt(e, K, 1233) != 'b') continue;
      const int16_t w = FirstWordWith(e, K, 1233, 'b');
      if (w == 0) continue;
      SelectVariantsByMarker(e, w, '$', 1, nullptr);
      // Replacing the 'b' keeps a later search for that mark from picking the same word again.
      Put(e, w, 1233, 'z');
    }
  }
  // The subject noun's own letter decides, or, for a possessive subject followed by a class H
  // preposition, the letter of the element after that preposition. This needs an 'n' head, so it
  // excludes the 'i' case above.
  const bool nounLetters =
      Cat(e, subjectHead) == 'n' &&
      (In(At(e, subjectHead, 6), kInfinitiveNounLetters) ||
       (At(e, subjectHead, kPosPossessive) == 's' && IsPrepositionClassH(CodeOf(e, Head(e, S + 1))) &&
        In(HeadAt(e, S + 2, 6), kInfinitiveNounLetters)));
  if (S != 0 && nounLetters) {
    for (int16_t n = from; n <= to; ++n) {
      int16_t K = Predicate(e, n);
      // K may move on to the first following 'i' element if the predicate accepts it as
      // complement; a 'v' or 'g' head on the way stops the search. K is a local copy, so the
      // clause's predicate itself does not change.
      if (HeadAt(e, K, 14) == 'b') {
        for (int16_t j = int16_t(K + 1); j < c.levelLast[L]; ++j) {
          const unsigned char cat = HeadCat(e, j);
          if (cat == 'i') {
            if (AcceptsVerbComplement(e, K, j, -1, -1) != 0) K = j;
            break;
          }
          if (cat == 'v' || cat == 'g') break;
        }
      }
      if (HeadAt(e, K, 1233) == 'b') {
        const int16_t w = FirstWordWith(e, K, 1233, 'b');
        if (w != 0) {
          SelectVariantsByMarker(e, w, '\x0F', 1, nullptr);
          Put(e, w, 1233, 'w');
        }
        ClauseTransferHook(e, 0);
      }
    }
  }
  if (S != 0) {
    const bool mayNot = IsOptionSet(e, "TranslationMayNot", "TRUE") != 0;
    for (int16_t n = from; n <= to; ++n) {
      const int16_t K = Predicate(e, n);
      const int16_t h = Head(e, K);
      // Passes over predicates without the 'm' mark at 1083 and those whose form request is unset.
      if (!Valid(e, h) || At(e, h, 1083) != 'm' || In(At(e, h, kPosFormRequest), "0 ")) continue;
      const bool secondPerson = Cat(e, subjectHead) == 'm' && At(e, subjectHead, 5) == '2' && At(e, h, 7) != 'p';
      const bool question = HeadCat(e, c.levelLast[L]) == '?';
      if (mayNot || secondPerson || question || At(e, h, 6) != '0') SelectMarkedElementVariants(e, K);
    }
  }
  // Agreement comes after the variant choices above and also runs for a clause without a subject.
  AgreeCoordinatedSubjects(e, 0);
  AgreePredicateVerbs(e, s->predicate, s->verbCode, 0);
}

// Step 5: the predicate phase.
void RunPredicatePhase(CEngine* e, ClauseTransferState* s) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t S = c.levelSubject[L];
  // Later steps test this copy rather than the word, so a step that changes the head's code has to
  // change the copy as well, as MarkConnectorClauseCopula does.
  CopyCode(s->verbCode, CodeOf(e, Head(e, s->predicate)));
  if (S != 0) {
    // The test against the level's first element keeps S - 1 inside this clause.
    if (c.levelFirst[L] < S && HeadCat(e, S - 1) == 'v' && HeadAt(e, S - 1, 8) == 'x') DropElementHead(e, int16_t(S - 1));
    e->subjectWord = Head(e, S);
    const int16_t w = e->subjectWord;
    if (Valid(e, w) && At(e, w, kPosPossessive) == 's' && c.levelKind[L] == 's' && HeadCat(e, S + 2) == 'j' &&
        (HeadAt(e, S + 2, kPosSubclass) == kConnectorSubclassA1 || HeadAt(e, S + 2, 5) == 'p'))
      AgreeRelativeSubject(e, s->first);
    SetClauseAgreementFromSubject(e, e->subjectWord, s->last);
  } else {
    if (HeadCat(e, s->first) == 'e' && CodeLetter(s->verbCode, 14) == 'r') MarkParticipleClause(e, 0, s->verbCode);
    // The defaults must be set first, since the next three lines overwrite letters 1 to 3. The
    // subject word stays 0 here, which also switches off the '2' rule of RunCopulaRules.
    ResetDefaultAgreementLetters(e);
    e->clauseAgreementLetters[1] = '0';
    e->clauseAgreementLetters[2] = CodeLetter(s->verbCode, 2);
    e->clauseAgreementLetters[3] = CodeLetter(s->verbCode, 3);
  }
  // Must precede the subject readings, because it can move the predicate they start from.
  if (CodeLetter(s->verbCode, 14) == 'r' || HasVerbChainMark(e, s->verbCode) != 0) RunCopulaRules(e, s);
  RunSubjectReadings(e, s);
}

// Step 6: a copula in a connector clause reads as 'b'.
void MarkConnectorClauseCopula(CEngine* e, const ClauseTransferState& s, char* verbCode) {
  const ClauseWorkspace& c = e->clause;
  const unsigned char kind = static_cast<unsigned char>(c.levelKind[Level(e)]);
  // For kind 'p' the connector is the second element, behind the preposition, so the letter is
  // read from first + 1.
  const bool connector = (kind == kConnectorSubclassA1 && In(HeadAt(e, s.first, 5), "wi")) ||
                         (kind == 'j' && HeadAt(e, s.first, 5) == 'w') ||
                         (kind == 'p' && HeadCat(e, s.first + 1) == 'j' && HeadAt(e, s.first + 1, 5) == 'w');
  if (!connector || s.predicate == 0 || CodeLetter(verbCode, 14) != 'r') return;
  // Word and copy change together, so the closing steps, which are given the copy, see the same
  // letter.
  Put(e, Head(e, s.predicate), 14, 'b');
  SetCodeLetter(verbCode, 14, 'b');
}

// Step 8: the closing steps.
void CloseClause(CEngine* e, ClauseTransferState* s, bool predicatePhase) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t S = c.levelSubject[L];
  // ' ' is passed when the clause has an object element and '1' when it has none; TransferClause
  // clears both fields before the element loop.
  if (e->lastVerbElement != 0)
    SetVerbTransitivity(e, Head(e, e->lastVerbElement), s->objectElement != 0 ? ' ' : '1', 1);
  if (S != 0 && predicatePhase && s->predicate < c.elementCount) {
    const int16_t subjectHead = Head(e, S);
    DropSubjectPronoun(e, subjectHead, s->verbCode);
    DropTheyBeforeInfinitive(e, subjectHead, s->predicate);
    AgreeDemonstrativeSubject(e, subjectHead, s->predicate, s->verbCode);
    AgreePredicatePersonNoun(e, s->predicate, s->verbCode);
    // One of three subject treatments: the two pronoun codes have their own, and any other subject
    // gets the question complement rule.
    if (IsCodePairAt(e, subjectHead, "m3") != 0)
      TransferItSubject(e, s->predicate, s->mainVerb, s->verbCode);
    else if (IsCodePairAt(e, subjectHead, "m1") != 0)
      TransferFirstPersonSubject(e, s->predicate, s->verbCode);
    else
      DropQuestionComplementIt(e, s->predicate, s->verbCode);
    if (c.levelKind[L] == 't' && e->pendingFormRequest == 1) MarkPredicateInfinitive(e, s->predicate);
  }
  if (HeadCat(e, s->first) != ')') ClauseTransferHook(e, 0);
  // Element 0 would count as pending too; -1 is the value for none. The clitics are built after
  // this verb has been transferred.
  if (e->pendingVerbElement >= 0) TransferVerbElement(e, e->pendingVerbElement, s->last, -1, -1);
  BuildElementClitics(e, int16_t(s->last + 1), 0);
}

}  // namespace

void TransferClause(CEngine* e, int16_t first, int16_t last, int16_t mode) {
  if (e == nullptr || e->words == nullptr) return;
  ClauseWorkspace& c = e->clause;
  ClauseTransferState s;
  s.first = first;
  s.last = last;
  s.mode = mode;
  // These fields live in the engine and outlast a clause, so they are reset before any step can
  // read the previous clause's values.
  e->pendingVerbElement = -1;
  e->pendingNounElement = 0;
  e->currentNounElement = 0;  // the noun-group transfer's carried element
  PrepareClauseNouns(e, first, last, mode);
  TranslateConnectorVerb(e, first);
  const int16_t L = Level(e);
  const int16_t mark = c.levelPredicate[L];
  if (mark >= 1) {
    const int16_t extra = c.levelPredicateShift > 0 ? c.levelPredicateShift : 0;
    // Takes the first predicate of the range, as in ClausePredicateRange: mark 3 and shift 1 give
    // predicate 2. With a mark of 0 the predicate and main verb keep the state's initial values.
    s.predicate = Predicate(e, mark - extra);
    s.mainVerb = FindMainVerbWord(e, s.predicate);
  }
  e->lastVerbElement = 0;
  e->subjectWord = 0;
  if (mark >= 1) ChooseClauseMood(e, s.predicate, 0, first);
  const bool predicatePhase = c.predicateCount > 0 && mark != 0;
  if (predicatePhase) {
    RunPredicatePhase(e, &s);
  } else if (HeadCat(e, last) == '!') {
    // An exclamation without a verb: "how" before its adjective is "qu\x82"
    // ("How nice!": \xADQu\x82 bonito!).
    MakeHowQueBeforeDegree(e, Head(e, first), int16_t(first + 1));
  }
  // Has to follow the predicate phase: that phase recognises a copula by 'r' at 14, which this
  // step turns into 'b'.
  MarkConnectorClauseCopula(e, s, s.verbCode);
  s.carriedValue = 0;
  s.objectElement = 0;
  e->groups.coordinatedWord = 0;  // the finite-verb builder's conjunction word
  clause_transfer::RunElementLoop(e, &s);
  CloseClause(e, &s, predicatePhase);
}

void TransferClauseEntry(CEngine* e, int16_t first, int16_t last, int16_t mode) { TransferClause(e, first, last, mode); }

}  // namespace en_es
