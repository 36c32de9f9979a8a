// The element loop of the general clause transfer: every element of the
// clause dispatched on its head's category and, for nouns and pronouns, on
// the element before; a verb element's own transfer waits until the next verb
// element (or the clause end) is reached.
#include <cstring>

#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/preposition_government.h"
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/clause_transfer.h"
#include "engine/english_spanish/synthesis/clause_transfer_access.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/governed_prepositions.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {
namespace clause_transfer {

using namespace record_access;
using namespace clause_access;

namespace {

// The done mark of an element the loop has handled.
constexpr unsigned char kDoneLetter = 'L';

// One pass of the loop over element E.
class ElementPass {
 public:
  ElementPass(CEngine* engine, ClauseTransferState* state, int16_t E) : e_(engine), s_(state), E_(E) {
    text_[0] = '\0';
  }

  // Runs the pass; answers the number of elements consumed. E may step back
  // by one (a degree word that became a preposition).
  int16_t Run(int16_t* E) {
    const int16_t h = Head(e_, E_);
    const unsigned char cat = Cat(e_, h);
    if (Valid(e_, h) && (cat == 'n' || cat == 'm'))
      NounOrPronoun();
    else
      OtherElement();
    *E = E_;
    return span_;
  }

 private:
  int16_t Level() const { return clause_access::Level(e_); }
  unsigned char LevelKind() const { return static_cast<unsigned char>(e_->clause.levelKind[Level()]); }
  int16_t LevelFirst() const { return e_->clause.levelFirst[Level()]; }
  int16_t LevelLast() const { return e_->clause.levelLast[Level()]; }
  int16_t Subject() const { return e_->clause.levelSubject[Level()]; }
  int16_t LastVerb() const { return e_->lastVerbElement; }

  // "que" before an element whose head has one of the que letters at 3.
  bool QueStep() {
    // A comma element in front blocks the "que". OtherElement stops after a "que", while the noun
    // path calls this last and ignores the answer.
    if (!In(HeadAt(e_, E_, 3), "\xa1\xaf\xa4") || HeadCat(e_, E_ - 1) == ',') return false;
    PrependQueToElement(e_, 0, E_, 0);
    return true;
  }

  // The rule for any other element before a noun or pronoun: the object of
  // the last verb.
  void ObjectOfLastVerb() {
    // The first noun or pronoun to get here after a verb becomes its object and is matched against
    // the verb's whole code. A later one gets a preposition only when the verb's letter 16 is 'f'
    // or 'b'. With the verb at element 2, element 3 is recorded in objectElement and element 4
    // takes the short branch.
    if (LastVerb() == 0) return;
    const int16_t verb = Head(e_, LastVerb());
    if (s_->objectElement != 0) {
      const unsigned char letter = At(e_, verb, 16);
      if (letter == 'f' || letter == 'b') GetGovernedPreposition(e_, letter, E_, &value_, text_, 2);
      return;
    }
    ChooseVerbObjectPreposition(e_, CodeOf(e_, verb), &value_, text_, E_);
    s_->objectElement = E_;
  }

  void ResolveUsageForPronoun() {
    char code[kCodeSize + 1];
    CopyCode(code, CodeOf(e_, Head(e_, LastVerb())));
    ResolveVerbUsage(e_, LevelFirst(), LevelLast(), LastVerb(), code, 1);
  }

  // A noun or pronoun after the preposition element R.
  void PrepositionStep(int16_t R) {
    if (HeadCat(e_, E_) == 'm' && HeadAt(e_, R, kPosSubclass) != kSubclassA8) ResolveUsageForPronoun();
    MarkPrepositionalPronoun(e_, E_, R, s_->first);
    // This 'c' is what Preposition puts on an element it has swapped in front of the preposition.
    // If elements 3 and 4 were swapped, 3 has the mark, the preposition is at 4 and the pronoun at
    // 5 finds the mark at 5 - 2.
    if (E_ >= 3 && HeadAt(e_, E_ - 2, kPosRunPlace) == 'c') {
      ResolveUsageForPronoun();
      MovePrepositionToPronoun(e_, E_, R, s_->last);
    }
  }

  void KeepPrepositionOfElementBefore() {
    // The member of a coordination takes over the value of the noun or pronoun transferred before
    // it, which TransferElement left in carriedValue; the mark records this on the head.
    Put(e_, Head(e_, E_), kPosCoordinationMark, kKeptPrepositionMark);
    value_ = s_->carriedValue;
  }

  // Step 3 of a noun or pronoun element: the dispatch on the element before.
  void DispatchOnElementBefore() {
    const int16_t prev = Head(e_, E_ - 1);
    const bool prevValid = Valid(e_, prev);
    switch (Cat(e_, prev)) {
      case '"':
      case 'd':
        // A quotation mark or an adverb hides the element that governs, so the test looks one
        // further back: with the adverb at 4 and a preposition at 3, element 5 is handled as the
        // preposition's noun.
        if (E_ > 2 && HeadCat(e_, E_ - 2) == 'p')
          PrepositionStep(int16_t(E_ - 2));
        else if (E_ - 1 > s_->first && HeadCat(e_, E_ - 2) == 'g')
          LinkObjectToGerund(e_, E_, &value_, text_, &s_->complementKind, int16_t(E_ - 2));
        else
          ObjectOfLastVerb();
        break;
      case ',':
        // A comma hands the value on only inside a list, that is when another comma, a 'c' element
        // or a full stop follows; otherwise nothing is chosen here.
        if (E_ != s_->first && HeadValid(e_, E_ + 1) && In(HeadCat(e_, E_ + 1), ",c.")) KeepPrepositionOfElementBefore();
        break;
      case '-': {
        int16_t out = 0;
        if (TakeDashApposition(e_, E_, s_->last, &out, s_->carriedValue) != 0)
          value_ = out;
        else
          ObjectOfLastVerb();
        break;
      }
      case 'a':
        if (prevValid && Sub(e_, prev) == 'g')
          GetGovernedPreposition(e_, At(e_, prev, 8), E_, &value_, text_, 0);
        else
          ObjectOfLastVerb();
        break;
      case 'c':
        if (prevValid && At(e_, prev, 1331) == 'c' && HeadCat(e_, E_ - 2) != 'c')
          ObjectOfLastVerb();
        else if (HeadCat(e_, E_ - 2) != '(')
          KeepPrepositionOfElementBefore();
        break;
      case 'e':
        if (prevValid && At(e_, prev, 18) == '0')
          ObjectOfLastVerb();
        else
          ChooseParticipleComplementPreposition(e_, E_, &value_, text_);
        break;
      case 'g':
        LinkObjectToGerund(e_, E_, &value_, text_, &s_->complementKind, int16_t(E_ - 1));
        break;
      case 'j':
        if (prevValid && At(e_, prev, 5) == 'q') break;
        TranslateQueAfterPreposition(e_, E_);
        ObjectOfLastVerb();
        break;
      case 'n':
        if (prevValid && (Sub(e_, prev) == 'g' || At(e_, prev, 3) == 'r'))
          ChooseNounComplementPreposition(e_, E_, &value_, text_, &s_->complementKind, int16_t(E_ - 1));
        else
          ObjectOfLastVerb();
        break;
      case 'p':
        PrepositionStep(int16_t(E_ - 1));
        break;
      default:
        ObjectOfLastVerb();
        break;
    }
  }

  void NounOrPronoun() {
    const int16_t h = Head(e_, E_);
    const int16_t prev = Head(e_, E_ - 1);
    bool subjectPlace = true;
    // The first element counts as standing in subject place without a test; a later one must have
    // the placed mark 'a', an allowed coordination mark and neither an adverb nor a 'j' element in
    // front.
    if (E_ > s_->first)
      subjectPlace = At(e_, h, kPosPlacedMark) == 'a' && In(At(e_, h, kPosCoordinationMark), "f0 ") &&
                     Cat(e_, prev) != 'd' && Cat(e_, prev) != 'j';
    const bool noLetter = In(At(e_, h, kPosGovernmentLetter), " 0");
    if (subjectPlace) {
      const int16_t S = Subject();
      if (noLetter && E_ == s_->first && E_ != S && LevelKind() == 'n' && CodeLetter(s_->verbCode, 15) != 'i')
        GetGovernedPreposition(e_, CodeLetter(s_->verbCode, 16), S, &value_, text_, 0);
    } else if (ChooseElementPreposition(e_, E_, LevelLast(), 1, &value_, text_) == 0) {
      // Reached only when ChooseElementPreposition answered 0, so a preposition found for the
      // element itself is not replaced by the rules on the element before.
      DispatchOnElementBefore();
    }
    TransferElement();
    QueStep();
  }

  // Step 4: agreement and transfer of a noun or pronoun element.
  void TransferElement() {
    const int16_t h = Head(e_, E_);
    int16_t k = E_;
    if (Cat(e_, h) == 'n') {
      if (LastVerb() != 0 && E_ == s_->objectElement) {
        // The object is checked a second time against the verb, through the word that heads the
        // whole group: for a possessive noun at element 4 with a noun at 6, that is the noun at 6.
        const int16_t W = At(e_, h, kPosPossessive) == 's' && HeadCat(e_, E_ + 2) == 'n' ? Head(e_, E_ + 2) : h;
        const int16_t verb = Head(e_, LastVerb());
        if (CheckGovernedPair(e_, verb, W, 4, 1) != 0)
          ChooseVerbObjectPreposition(e_, CodeOf(e_, verb), &value_, text_, E_);
      }
      ApplyNounElementFeatures(e_, &k, value_, s_->mode, 0, e_->scratchCode, 0);
    } else {
      if (At(e_, h, 6) == 'r') value_ = 0;
      const int16_t pending = e_->pendingVerbElement;
      const char* code = pending > 0 ? CodeOf(e_, Head(e_, pending)) : e_->scratchCode;
      TransferPronounElement(e_, &k, value_, s_->mode, 0, code, text_);
    }
    // The transfer steps can move k on to a later element: E_ 3 and k 5 give a span of 3, and the
    // loop goes on at 6. An unmoved k still gives 1, so the loop advances.
    span_ = k > E_ ? int16_t(k - E_ + 1) : int16_t(1);
    if (text_[0] != '\0') {
      const size_t n = std::strlen(text_);
      if (n + 1 < sizeof text_) {
        text_[n] = ' ';
        text_[n + 1] = '\0';
      }
      PrependTextToTranslation(e_, GetElementStart(e_, E_), text_, 1, 0);
    }
    s_->carriedValue = value_;
    value_ = 0;
  }

  void DegreeWord() {
    const int16_t S = Subject();
    const int16_t h = Head(e_, E_);
    if (S == E_ + 1 || (S == E_ + 2 && HeadCat(e_, E_ + 1) == 'd')) {
      Put(e_, h, kPosCategory, 'j');
      MakeConnectorOfDegreeWord(e_, E_);
      return;
    }
    // The callee wants an int16_t while the engine keeps one byte, so the request goes through a
    // local and is narrowed on the way back.
    int16_t flag = e_->pendingFormRequest;
    TransferDegreeWord(e_, E_, &flag);
    e_->pendingFormRequest = static_cast<unsigned char>(flag);
    if (Cat(e_, Head(e_, E_)) == 'p') {
      // The word has become a preposition and needs a pass of its own. Clearing the done mark and
      // stepping back do this together: from E_ 4 the pass hands back 3, the span of 1 leads to 4
      // again, and without the clearing the loop would skip it.
      Put(e_, Head(e_, E_), kPosDoneMark, '0');
      --E_;
    }
  }

  void Preposition() {
    if (HeadCat(e_, E_ + 1) == 'j') return;
    if (LevelKind() == 'S' || (LevelKind() == 'N' && E_ == LevelFirst())) return;
    if (HeadAt(e_, E_ + 1, 1331) == 'c') {
      // The marked element moves in front of the preposition, and E_ follows the preposition to
      // its new place. With the preposition at 3 it ends at 4 and the loop goes on at 5, so the
      // element now at 3 gets no pass of its own.
      SwapClauseElements(e_, E_, int16_t(E_ + 1), nullptr);
      Put(e_, Head(e_, E_), kPosRunPlace, 'c');
      ++E_;
    }
    ResolveElementGovernment(e_, E_, CodeOf(e_, Head(e_, LastVerb())), LastVerb(), s_->mode);
  }

  void Verb() {
    const int16_t previousVerb = LastVerb();
    const int16_t previousObject = s_->objectElement;
    e_->lastVerbElement = E_;
    s_->objectElement = 0;
    if (E_ != e_->pendingVerbElement) {
      // The waiting verb is transferred over the elements up to the one before E_, now that its
      // complements have had their passes. A negative pendingVerbElement skips this.
      if (e_->pendingVerbElement >= 0) TransferVerbElement(e_, e_->pendingVerbElement, int16_t(E_ - 1), -1, -1);
      e_->pendingVerbElement = E_;
    }
    if (E_ > s_->first && AllowsParaComplement(e_, E_) != 0) {
      int16_t formRequest = e_->pendingFormRequest;
      TransferInfinitiveComplement(e_, E_, s_->last, &s_->complementKind, 'l', &formRequest, nullptr);
      e_->pendingFormRequest = static_cast<unsigned char>(formRequest);
    }
    // Only at the next verb is it settled how the one before ended: ' ' is set if it found an
    // object and '1' if not, while a reflexive pronoun object is recorded instead.
    if (previousVerb == 0) return;
    const int16_t object = Head(e_, previousObject);
    if (previousObject != 0 && Cat(e_, object) == 'm' && At(e_, object, 7) == 'r' &&
        !In(HeadAt(e_, previousVerb, 36), "0 "))
      RecordReflexiveObject(e_, previousObject);
    else
      SetVerbTransitivity(e_, Head(e_, previousVerb), previousObject != 0 ? ' ' : '1', 1);
  }

  void Adjective() {
    const int16_t h = Head(e_, E_);
    const int16_t L = Level();
    if (e_->clause.levelPredicate[L] != 0 && HeadCat(e_, E_ - 1) == 'j' && HeadAt(e_, E_ - 1, 4) == 'q' &&
        CodeLetter(s_->verbCode, 14) == 'r')
      TranslateHowManyTimes(e_, E_);
    if (Valid(e_, h) && GetAdjectiveFeatureAt(e_, h, 6) == '5') TranslateCausalPreposition(e_, E_);
    const unsigned char before = HeadCat(e_, E_ - 1);
    // R is the element the adjective depends on, with one 't' element or marked adverb in front of
    // the adjective stepped over: E_ 5 with a 't' at 4 gives R 3.
    const int16_t R = before == 't' || (before == 'd' && HeadAt(e_, E_ - 1, 4) == 'd') ? int16_t(E_ - 2) : int16_t(E_ - 1);
    if (before == 'd' && HeadAt(e_, E_ - 1, 5) == 'c') SetWordTranslation(e_, Head(e_, E_ - 1), "demasiado", 32000, 0);
    const int16_t r = Head(e_, R);
    switch (Cat(e_, r)) {
      case 'c':
        break;
      case 'e':
        // R + 1 and not E_, because the preposition belongs before a stepped-over element too.
        ChooseParticipleComplementPreposition(e_, int16_t(R + 1), &value_, text_);
        break;
      case 'g':
        if (At(e_, r, 7) == 'b' || At(e_, r, 9) == 'b')
          SelectComplementVariants(e_, r, 2);
        else
          LinkObjectToGerund(e_, E_, &value_, text_, &s_->complementKind, R);
        break;
      case 'n':
        text_[0] = '\0';
        if (ClauseTransferHook(e_, kClauseHookNounAdjective) != 0) break;
        if (Sub(e_, r) == 'g' || At(e_, r, 3) == 'r')
          ChooseNounComplementPreposition(e_, E_, &value_, text_, &s_->complementKind, R);
        else
          value_ = 0;
        if (text_[0] != '\0') PrependWordToTranslation(e_, GetElementStart(e_, int16_t(R + 1)), text_, 32000, 0);
        break;
      case 'p':
        if (Sub(e_, r) != kSubclassA8) {
          char code[kCodeSize + 1];
          CopyCode(code, s_->verbCode);
          const int16_t P = s_->predicate;
          // The predicate is passed only when it stands before the preposition: P 2 and R 4 pass
          // 2, P 6 and R 4 pass 0.
          ResolveVerbUsage(e_, LevelFirst(), LevelLast(), P < R ? P : int16_t(0), code, 0);
        }
        value_ = 0;
        if (At(e_, r, 5) == 'h') PrependLosToElement(e_, E_);
        break;
      default:
        value_ = 0;
        break;
    }
  }

  void Connector() {
    const int16_t h = Head(e_, E_);
    if (ChooseElementPreposition(e_, E_, LevelLast(), 1, &value_, text_) != 0 && text_[0] != '\0')
      PrependWordToTranslation(e_, h, text_, 32000, 0);
    // The connector's verb is agreed in an 's' level unless the connector stands two elements
    // after the subject, or in an 'n' level behind a preposition with 'h' at 5. The hook runs in
    // the other cases, except that behind such a preposition in another kind of level nothing
    // happens.
    const unsigned char kind = LevelKind();
    if (Cat(e_, h) == 'j' && (Sub(e_, h) == kConnectorSubclassA1 || At(e_, h, 5) == 'p') && kind == 's' &&
        E_ != Subject() + 2)
      AgreeConnectorVerb(e_, E_, s_->first);
    else if (E_ < 2 || HeadCat(e_, E_ - 1) != 'p')
      ClauseTransferHook(e_, 0);
    else if (HeadAt(e_, E_ - 1, 5) != 'h')
      ClauseTransferHook(e_, 0);
    else if (kind == 'n')
      AgreeConnectorVerb(e_, E_, s_->first);
  }

  void OtherElement() {
    if (QueStep()) return;
    const int16_t h = Head(e_, E_);
    const unsigned char cat = Cat(e_, h);
    if (cat == '0' && (Sub(e_, h) == 'l' || Sub(e_, h) == kSubclassA8)) {
      DegreeWord();
    } else if (cat == 'p') {
      Preposition();
    } else if (cat == 'i') {
      Verb();
    } else if (cat == 'a' || cat == 'e') {
      Adjective();
    } else if (cat == 'd') {
      TransferAdverbElement(e_, E_, 0);
      if (E_ > 1 && HeadCat(e_, E_ - 1) == 't') Put(e_, Head(e_, E_ - 1), kPosCategory, 'd');
    } else if (cat == kCategoryAF || cat == 'j' || cat == kConnectorSubclassA1) {
      Connector();
    }
  }

  CEngine* e_;
  ClauseTransferState* s_;
  int16_t E_;
  int16_t span_ = 1;
  int16_t value_ = 0;
  char text_[kWordTranslationSize];
};

}  // namespace

void RunElementLoop(CEngine* e, ClauseTransferState* s) {
  const int16_t last = s->last;
  int16_t E = s->first;
  while (E <= last) {
    if (SkipNestedForward(e, &E, last) == 0 || E > last) break;
    const int16_t h = Head(e, E);
    if (Valid(e, h) && At(e, h, kPosDoneMark) == kDoneLetter) {
      ++E;
      continue;
    }
    // Set before the pass, because DegreeWord takes it off again when it wants the element
    // revisited.
    Put(e, h, kPosDoneMark, kDoneLetter);
    if (At(e, h, 3) == ',') {
      const int16_t boundary = GetClauseBoundary(e);
      // A ',' at letter 3 sets the element off on both sides. With the previous head at word 4 and
      // this head at 7, the calls get 5 and 8; the boundary is read once and serves both.
      InsertCommaBefore(e, int16_t(Head(e, E - 1) + 1), boundary, 0);
      InsertCommaBefore(e, int16_t(h + 1), boundary, 0);
    }
    ResetFormRequestFlag(e, E);
    ElementPass pass(e, s, E);
    // Run may move E, forward after a swap or back for a new preposition, so the clitics and the
    // advance below use the E it hands back.
    const int16_t span = pass.Run(&E);
    ClauseTransferHook(e, 0);
    BuildCliticsForRange(e, E, last, 1, span, -1, -1);
    E = int16_t(E + span);
  }
}

}  // namespace clause_transfer
}  // namespace en_es
