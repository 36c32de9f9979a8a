// The transfer of a clause led by an English infinitive: purpose and
// complement clauses, degree constructions before an infinitive and the
// infinitive stretch of a larger clause. The twin of the general clause
// transfer, without a subject phase: the infinitive's code decides.
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/governed_prepositions.h"
#include "engine/english_spanish/synthesis/infinitive_clause_transfer.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/group_transfer.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/coordinated_verbs.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_steps_internal.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"
#include "engine/english_spanish/synthesis/verb_complement_check.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"

namespace en_es {

using namespace element_steps;

namespace {

// Element() writes this on the head of each element it handles; Loop() passes over a head that
// already has it and builds only its clitics.
constexpr unsigned char kDoneLetter = 'L';
// Separates a preposition from the translation it was put in front of, as in "a\x01casa".
// SecondObjectA relies on it to recognise an "a" that is already there.
constexpr char kJoin = '\x01';

// Word 0 stands for "no word" and is never chained.
inline bool Chained(const CEngine* e, int16_t h) { return h != 0 && !Unset(At(e, h, kPosVerbChainMark)); }

// The nearest word before word h of category 'v', 'i' or 'e', down to word 1;
// 0 when there is none (the rules that need it are then skipped).
int16_t VerbWordBefore(const CEngine* e, int16_t h) {
  for (int w = h - 1; w >= 1; --w)
    if (Valid(e, w) && In(Cat(e, w), "vie")) return int16_t(w);
  return 0;
}

// A degree adverb just before word h: "demasiado" for too, "tan" for so.
void DegreeAdverbBefore(CEngine* e, int16_t h) {
  const int16_t d = int16_t(h - 1);
  if (!Valid(e, d) || Cat(e, d) != 'd') return;
  if (At(e, d, 5) == 'c')
    SetFixed(e, d, "demasiado");
  else if (At(e, d, 5) == 's' && Sub(e, d) != 'l')
    SetFixed(e, d, "tan");
}

// Carries one clause through Begin, Loop and End. F_ is the element of the governing verb and C_
// the code that decides its complements; both can move to a later infinitive on the way. Loop
// sends each element to NounOrPronoun or Other, which leave their findings in engine fields (the
// two objects, the pending clitics, the form request), where the called services and later
// elements pick them up. Verb elements are not transferred when met: the stretch from
// pendingVerbElement on waits for the next 'g' element or for End.
class InfinitiveClause {
 public:
  InfinitiveClause(CEngine* engine, char* code, int16_t first, int16_t end, int16_t limit)
      : e_(engine), C_(code), F_(first), first_(first), end_(end), limit_(limit) {
    text_[0] = '\0';
  }

  // The result is the governing element after the walk, which may differ from the element the
  // clause started with.
  int16_t Run() {
    Begin();
    Loop();
    End();
    return F_;
  }

 private:
  int L() const { return Level(e_); }
  // In these helpers k is an element number and H(k) its head word; p is a code position counted
  // from 1.
  int16_t H(int k) const { return Head(e_, k); }
  unsigned char HC(int k) const { return Cat(e_, H(k)); }
  unsigned char HA(int k, int p) const { return At(e_, H(k), p); }
  unsigned char CL(int p) const { return CodeAt(C_, p); }
  // Writes through C_, so the caller's buffer changes until TakePrivateCode has switched C_ to the
  // copy. Positions outside the code are ignored.
  void SetC(int p, unsigned char c) {
    if (p >= 1 && p <= kCodeSize) C_[p - 1] = static_cast<char>(c);
  }
  unsigned char LevelKind() const { return static_cast<unsigned char>(e_->clause.levelKind[L()]); }
  int16_t LevelFirst() const { return e_->clause.levelFirst[L()]; }
  int16_t LevelLast() const { return e_->clause.levelLast[L()]; }
  int16_t LevelSubject() const { return e_->clause.levelSubject[L()]; }
  // The clause letters hold gender at index 1, person at 2 and number at 3; ChainedHead refills
  // them in the same order.
  char Number() const { return static_cast<char>(e_->clauseAgreementLetters[3]); }
  char Gender() const { return static_cast<char>(e_->clauseAgreementLetters[1]); }
  char Person() const { return static_cast<char>(e_->clauseAgreementLetters[2]); }
  void AgreeInfinitive(int16_t w) { ApplyInfinitiveAgreement(e_, w, Number(), Gender(), Person()); }
  bool InfinitiveCode() const { return CL(1) == 'i' || CL(25) == 'i'; }
  // The first object is preferred, the second stands in for it, and 0 means that no object has
  // been found yet.
  int16_t Object() const { return e_->infinitiveObject != 0 ? e_->infinitiveObject : e_->infinitiveSecondObject; }
  // The head is the last word of its element, so an element begins one word after the previous
  // head: with heads at 3 and 6, the second of them begins at word 4.
  int16_t FirstWordOf(int k) const { return int16_t(H(k - 1) + 1); }

  // The private copy of an earlier infinitive's code.
  void TakePrivateCode(int16_t k) {
    // From here on SetC changes only this copy, neither the word's record nor the caller's code. A
    // later call overwrites the copy, and an invalid head leaves C_ as it was.
    const int16_t h = H(k);
    if (!Valid(e_, h)) return;
    std::memcpy(private_, e_->words[h].code, kCodeSize);
    private_[kCodeSize] = '\0';
    C_ = private_;
  }

  // The governing infinitive takes the clause code, but its object's
  // preposition is its own: "want to visit my grandmother" gives "querer
  // visitar a mi abuela", though "querer" alone takes no "a".
  const char* ObjectGovernorCode() const { return ownOf_ != 0 && ownOf_ == F_ ? own_ : C_; }

  void TransitivityOfChainVerb(int16_t w) {
    if (w == 0) return;
    if (LevelKind() == 'v')
      SetVerbTransitivity(e_, w, ' ', 1);
    else
      SelectComplementVariants(e_, w, 2);
  }

  void Begin() {
    ClearDeferredVerbs(e_);  // nothing deferred in an earlier clause waits here
    PrepareInfinitiveNounElements(e_, first_, end_);
    e_->pendingCliticFirst = e_->pendingCliticSecond = 0;
    e_->pendingCliticLetter = '0';
    // The first stretch of verb elements starts at the infinitive itself.
    e_->pendingVerbElement = first_;
    e_->currentNounElement = 0;
    e_->pendingNounElement = 0;
    e_->infinitiveComplementKind = 0;
    // The objects must start at 0: a number left over would make ObjectBookkeeping treat the first
    // noun as one that follows an object.
    e_->infinitiveObject = e_->infinitiveSecondObject = 0;
    e_->verbModeLetter = ' ';
    const int16_t h = H(first_);
    if (Chained(e_, h)) {
      const int16_t w = VerbWordBefore(e_, h);
      DegreeAdverbBefore(e_, h);
      if (InfinitiveCode()) TransitivityOfChainVerb(w);
      if (At(e_, h, 9) != '2') AgreeInfinitive(h);
    }
  }

  void Loop() {
    int16_t E = int16_t(first_ + 1);
    while (E <= end_) {
      // Nested elements are jumped over, which can carry E past the end, so the bound is tested
      // again.
      if (SkipNestedForward(e_, &E, end_) == 0 || E > end_) break;
      E_ = E;
      span_ = 1;
      if (HA(E_, kPosDoneMark) != kDoneLetter && !Element()) break;
      BuildCliticsForRange(e_, E_, end_, 0, span_, e_->infinitiveObject, e_->infinitiveSecondObject);
      // E_ is read again because Element() may have moved it, and span_ counts the elements a noun
      // took with it. If ApplyNounElementFeatures advances from 4 to 6, span_ is 3 and the walk
      // goes on at 7.
      E = int16_t(E_ + (span_ < 1 ? 1 : span_));
    }
  }

  // Steps 2..7 of the loop; false ends the loop.
  bool Element() {
    const int16_t h = H(E_);
    // bracket_ keeps the number of the open bracket, so that DefaultRule can tell elements inside
    // it from objects of the verb; the closing bracket resets it.
    if (HC(E_) == '(') bracket_ = E_;
    if (HC(E_) == ')') bracket_ = 0;
    // Measured once, at the first element behind the infinitive.
    if (E_ == first_ + 1) CoreEnd();
    Put(e_, h, kPosDoneMark, kDoneLetter);
    // The element is set off on both sides: one comma before its first word, one behind its head.
    if (At(e_, h, 3) == ',') {
      const int16_t boundary = GetClauseBoundary(e_);
      InsertCommaBefore(e_, FirstWordOf(E_), boundary, 0);
      InsertCommaBefore(e_, int16_t(h + 1), boundary, 0);
    }
    FormRequest();
    if (In(HC(E_), "nm")) {
      if (!NounOrPronoun()) return false;
    } else {
      Other();
    }
    // A 'g' element closes the waiting verb stretch and opens a new one. With pendingVerbElement 2
    // and 'g' at 6, elements 2 to 5 are transferred now and 6 onward later.
    if (HC(E_) == 'g' && e_->pendingVerbElement < E_) {
      if (E_ > LevelFirst() && HA(E_, kPosSubclass) == '0' && HC(E_ - 1) == 'c') Put(e_, H(E_), kPosCoordinationMark, 'p');
      TransferVerbElement(e_, e_->pendingVerbElement, int16_t(E_ - 1), e_->infinitiveObject,
                          e_->infinitiveSecondObject);
      e_->pendingVerbElement = E_;
      Put(e_, H(E_), 1250, 'n');
    }
    return true;
  }

  void CoreEnd() {
    int16_t k = E_;
    AdvanceToCoreElement(e_, &k, end_, 0);
    if (k != 0 && In(HC(k), "mn")) {
      while (k + 2 <= end_ && HC(k + 1) == ',' && In(HC(k + 2), "mn") && !In(HC(k + 2), ",c.!?:")) k += 2;
      AdvanceToCoreElement(e_, &k, end_, 0);
    }
    // Without a further core element the whole range belongs to the core.
    coreEnd_ = k == 0 ? end_ : k;
  }

  void FormRequest() {
    const int16_t h = H(E_);
    if (At(e_, h, 3) != 'f') return;
    // A noun or pronoun raises the request only within eight words of the governing head and not
    // right after a 'p' element.
    if (In(HC(E_), "mn") && !(h - H(F_) <= 8 && HC(E_ - 1) != 'p')) return;
    if (HC(E_ - 1) != 'c') {
      e_->pendingFormRequest = 1;
    } else if (HC(E_ + 1) == 'v' && HC(E_) == 'd') {
      e_->pendingFormRequest = 0;
      // The letter encodes the distance between the two elements. If the next element starts at
      // word h + 1, the offset is -1 and the letter is '`', the one the following line gives to
      // that element's first word.
      Put(e_, H(E_ + 1), 27, static_cast<unsigned char>('a' + (h - element_steps::Start(e_, E_ + 1))));
      if (element_steps::Start(e_, E_ + 1) != H(E_ + 1)) Put(e_, element_steps::Start(e_, E_ + 1), 27, '`');
    }
  }

  // ---- Nouns and pronouns -----------------------------------------------------------------

  void PrepositionBefore(int16_t R) {
    // The request is raised only when the prepositional phrase stands right behind the governor,
    // or with a single 'a' or 'd' element between them.
    if (At(e_, H(E_), 3) == 'f' && (E_ == F_ + 2 || (E_ == F_ + 3 && In(HC(E_ - 2), "ad"))))
      e_->pendingFormRequest = 1;
    MarkPrepositionalPronoun(e_, E_, R, F_);
    // The run mark 'c' is the one SwapWithCoordination sets when it moves a preposition behind a
    // coordination element.
    if (E_ >= 3 && HA(E_ - 2, kPosRunPlace) == 'c') CarryPrepositionToCoordinationEnd(e_, E_, R, limit_);
  }

  void TakePreviousValue() {
    // A further member of an enumeration is treated like the member before it, so it takes over
    // that noun's value and not a newly chosen one.
    Put(e_, H(E_), kPosCoordinationMark, 'p');
    value_ = previous_;
  }

  // Finds the preposition (text_) and the value for a noun or pronoun, then applies them.
  // ChooseElementPreposition has the first say; if it decides nothing, the category of the
  // preceding element picks the rule. ByHead uses the result, and text_ left over is put in front
  // of the element. A false result ends the loop.
  bool NounOrPronoun() {
    const int16_t h = H(E_);
    value_ = 0;
    text_[0] = '\0';
    if (HC(E_) == 'm' && At(e_, H(LevelSubject()), 3) == 'f')
      SelectVariantsByMarkerSet(e_, h, "_\\", 0);
    else if (Cat(e_, FirstWordOf(E_)) == 's' && At(e_, FirstWordOf(E_), 5) == 'a' && !Unset(HA(F_, 27)))
      SelectVariantsByMarkerSet(e_, FirstWordOf(E_), ">", 0);
    ChooseElementPreposition(e_, E_, LevelLast(), 1, &value_, text_);
    if (text_[0] == '\0' && value_ == 0 && At(e_, h, kPosPlacedMark) != 'a') {
      // The called rules need an int16_t to write to while the engine field is an unsigned char,
      // so a local copy goes in and is stored back after the switch.
      int16_t kind = e_->infinitiveComplementKind;
      switch (HC(E_ - 1)) {
        // A quote or an adverb is looked through: the element before it decides. Behind a quote
        // with neither 'g' nor 'p' before it, no rule applies.
        case '"':
        case 'd':
          if (HC(E_ - 2) == 'g')
            LinkObjectToGerund(e_, E_, &value_, text_, &kind, int16_t(E_ - 2));
          else if (E_ >= 3 && HC(E_ - 2) == 'p')
            PrepositionBefore(int16_t(E_ - 2));
          else if (HC(E_ - 1) == 'd')
            DefaultRule();
          break;
        case 'p':
          PrepositionBefore(int16_t(E_ - 1));
          break;
        case '(':
          break;
        case ',':
          // After a comma the noun counts as a list member only if a comma, a conjunction or a
          // full stop follows it.
          if (HA(E_ - 1, 1128) != 'r' && In(HC(E_ + 1), ",c.")) TakePreviousValue();
          break;
        case 'a':
          if (HA(E_ - 1, kPosSubclass) == 'g')
            GetGovernedPreposition(e_, HA(E_ - 1, 8), E_, &value_, text_, 0);
          else
            DefaultRule();
          break;
        case 'c':
          if (!ConjunctionRule(&kind)) return false;
          break;
        case 'e':
          if (HA(E_ - 1, 18) == '0')
            DefaultRule();
          else
            ChooseParticipleComplementPreposition(e_, E_, &value_, text_);
          break;
        case 'f':
          if (E_ > 2 && In(HC(E_ - 2), "c,"))
            TakePreviousValue();
          else
            DefaultRule();
          break;
        case 'g':
          LinkObjectToGerund(e_, E_, &value_, text_, &kind, int16_t(E_ - 1));
          break;
        case 'n':
          // The noun before governs this one only if its own code names a preposition at 8;
          // otherwise the element is tried as an object of the verb.
          if ((HA(E_ - 1, kPosSubclass) == 'g' || HA(E_ - 1, 3) == 'r') && HA(E_ - 1, 8) != '0')
            ChooseNounComplementPreposition(e_, E_, &value_, text_, &kind, int16_t(E_ - 1));
          else
            DefaultRule();
          break;
        default:
          DefaultRule();
          break;
      }
      e_->infinitiveComplementKind = static_cast<unsigned char>(kind);
    }
    // Must come before the text is attached, because it can still replace text_ or move E_.
    ByHead();
    if (text_[0] != '\0') {
      // One byte longer than text_, so even a text of full length has room for the join byte and
      // the terminator.
      char joined[kWordTranslationSize + 1];
      const size_t n = std::strlen(text_);
      if (n + 1 < sizeof joined) {
        std::memcpy(joined, text_, n);
        joined[n] = kJoin;
        joined[n + 1] = '\0';
        PrependTextToTranslation(e_, FirstWordOf(E_), joined, 0, 0);
      }
      // Needs text_, so it has to run before the text is emptied.
      if (HA(E_ - 1, 1331) == 'c') RepeatAtCoordinationEnd();
      text_[0] = '\0';
    }
    // Kept for TakePreviousValue, in case the next noun continues an enumeration.
    previous_ = value_;
    value_ = 0;
    const unsigned char q = At(e_, H(E_), 3);
    if (In(q, "\xa1\xaf\xa4") && Cat(e_, H(E_) - 1) != ',') PrependQueToElement(e_, static_cast<char>(q), E_, F_);
    return true;
  }

  // The preposition of a coordination's first member also goes behind the
  // word that closes it.
  void RepeatAtCoordinationEnd() {
    const int16_t from = H(E_ - 1);
    const int16_t n = FindWordWithLetter(e_, from, 1, int16_t(limit_ - from), 0, 1331, "e");
    // Nothing is added when no closing word lies within the clause limit or when a preposition
    // already follows it.
    if (n == 0 || Cat(e_, n + 1) == 'p') return;
    AppendWordToTranslation(e_, n, text_, kFixed, 0, 0, 0);
  }

  // A noun that closes the clause right after "X and": it changes places
  // with the noun before the conjunction.
  bool ClosingNounAfterConjunction() const {
    // The closing element must be a noun with one more noun before it, and the element before the
    // conjunction a single word, or two words beginning with a 't' word. For example: head at 4,
    // noun at 5, conjunction at 6, "noun noun" at 7 and 8, and the end mark at 9.
    const int16_t h = H(E_);
    if (E_ < 3 || !In(Cat(e_, h + 1), ".:;!?") || h != H(E_ - 1) + 2) return false;
    if (Cat(e_, h - 1) != 'n' || HC(E_ - 2) != 'n' || HA(E_ - 2, 1244) == 'p') return false;
    if (E_ != 3 && HC(E_ - 3) == ',') return false;
    const int16_t before = H(E_ - 3);
    return H(E_ - 2) == before + 1 || (H(E_ - 2) == before + 2 && Cat(e_, before + 1) == 't');
  }

  // false: the elements were exchanged and the loop ends.
  bool ConjunctionRule(int16_t* kind) {
    if (HA(E_ - 1, 1331) == 'c' && HC(E_ - 2) == 'g') {
      LinkObjectToGerund(e_, E_, &value_, text_, kind, int16_t(E_ - 2));
      return true;
    }
    if (HC(E_) == 'n' && (HA(E_ - 1, kPosSubclass) == 'c' || HA(E_ - 1, 5) == 'n')) {
      Put(e_, H(E_), kPosArticleMark, 'X');
      if (HC(E_ - 2) == 'p') SwapWords(e_, H(E_ - 2), H(E_ - 1));
    }
    const unsigned char before = HC(E_ - 2);
    if (before == 'i') {
      // After "infinitive and" the noun is tested against that infinitive's code, not against C_,
      // and becomes the object only if a value comes back.
      ChooseVerbObjectPreposition(e_, Rec(e_, H(E_ - 2)).code, &value_, text_, E_);
      if (value_ != 0) e_->infinitiveObject = E_;
    } else if (before != '(') {
      if (HA(E_ - 1, kPosSubclass) == 'c') {
        DefaultRule();
      } else {
        Put(e_, H(E_), kPosCoordinationMark, 'p');
        if (ClosingNounAfterConjunction()) {
          // The features are applied while E_ still names this noun. The exchange then makes the
          // element numbers of this walk stale, which is why the loop stops.
          int16_t k = E_;
          ApplyNounElementFeatures(e_, &k, value_, limit_, e_->infinitiveObject, C_, 0);
          SwapClauseElements(e_, int16_t(E_ - 2), E_, nullptr);
          return false;
        }
      }
    }
    return true;
  }

  void DefaultRule() {
    const int16_t h = H(E_);
    const int16_t pv = e_->pendingVerbElement;
    // An element inside an open bracket, or beyond the core end, is no object of the waiting verb
    // and gets neither value nor preposition. With pendingVerbElement 2 and an open bracket at 5,
    // element 6 is left out.
    if ((bracket_ > pv && bracket_ < E_) || (coreEnd_ > pv && coreEnd_ < E_) || At(e_, h, kPosQuoteMark) == '(') return;
    // In a "question word, noun, infinitive" sequence the noun is the object of the infinitive
    // that follows, so that verb's code chooses the preposition.
    if (HC(E_ - 1) == 'j' && HA(E_ - 1, 4) == 'q' && HC(E_ + 1) == 'i') {
      ChooseVerbObjectPreposition(e_, Rec(e_, H(E_ + 1)).code, &value_, text_, E_);
      if (HA(E_ - 1, 5) == 'q') {
        value_ = 1;
      } else {
        SetVariantAgreement(e_, H(E_ - 1), static_cast<char>(At(e_, h, 1340)), static_cast<char>(At(e_, h, 1342)),
                            0, 0, 1);
        Put(e_, h, kPosArticleMark, 'X');
        Put(e_, H(E_ - 1), 1242, '+');
      }
      if (text_[0] != '\0') {
        char t[kWordTranslationSize + 1];
        const size_t n = std::strlen(text_);
        if (n + 1 < sizeof t) {
          std::memcpy(t, text_, n);
          t[n] = ' ';
          t[n + 1] = '\0';
          PrependTextToTranslation(e_, H(E_ - 1), t, 0, 0);
        }
        // The preposition now stands before the question word; left in text_, it would be added
        // again before the noun.
        text_[0] = '\0';
      }
      return;
    }
    ObjectBookkeeping();
    if (At(e_, h, 3) == 'f') e_->pendingFormRequest = 1;
  }

  // Gives the element one of the two object places, by position 16 of the governing code and by
  // the places already filled. The references write straight into the engine fields.
  void ObjectBookkeeping() {
    int16_t& o1 = e_->infinitiveObject;
    int16_t& o2 = e_->infinitiveSecondObject;
    const int16_t h = H(E_);
    // A noun with an infinitive behind it is the first object and gets no preposition here;
    // Accepted() settles their relation when the infinitive is reached.
    if (In(CL(13), "dabc") &&
        (HC(E_ + 1) == 'i' || (E_ + 2 <= LevelLast() && HC(E_ + 1) == 'd' && HC(E_ + 2) == 'i'))) {
      o1 = E_;
      return;
    }
    const unsigned char k16 = CL(16);
    if (o1 != 0 || CL(6) != '0') {
      if (k16 == 'f') {
        o2 = E_;
      } else if (k16 == 0x03 && o1 != 0 && o2 == 0) {
        // The noun found earlier turns out to be the second object, as in "give the boy a book":
        // the new noun takes the first place. Setting 16 to 'f' keeps this exchange from happening
        // again.
        const int16_t old = H(o1);
        o2 = o1;
        o1 = E_;
        SetC(16, 'f');
        if (Cat(e_, old) == 'm' && At(e_, old, 7) == 'P') {
          Put(e_, old, kPosSubclass, '0');
          e_->pendingCliticLetter = 'a';
        } else {
          const int16_t w = FirstWordOf(o2);
          if (RemoveVariantPrefix(e_, w, "a", 1) != 0) PrependWordToTranslation(e_, w, "a", kFixed, 0);
        }
      } else if (k16 == 'b' && o2 == 0) {
        o2 = E_;
      } else if (k16 == 's' && o1 == 0) {
        o1 = E_;
      } else if (CL(6) != '0' && k16 != '0') {
        o1 = E_;
        GetGovernedPreposition(e_, k16, E_, &value_, text_, 0);
      }
      return;
    }
    if (k16 == 'b') {
      if (Cat(e_, h) == 'm' && Sub(e_, h) == '3' && CL(20) != 'x' && In(HC(E_ + 1), "an") &&
          In(HC(E_ + 2), "ij\xaf")) {
        SetFixed(e_, h, "@#");
        SetVerbTransitivity(e_, H(F_), ' ', 1);
        SetC(12, 'v');
        SetC(13, '0');
      }
      o1 = E_;
    } else if (k16 != 'f') {
      ChooseVerbObjectPreposition(e_, ObjectGovernorCode(), &value_, text_, E_);
      o1 = E_;
    } else if (o2 != 0) {
      o1 = E_;
    } else if (HC(E_ + 2) == 'p' && HA(E_ + 2, 5) == '=' && IsPersonWord(e_, H(E_ + 2), 0)) {
      // With 't' in place of 'f', the tests for a second object here and in ByHead no longer match
      // for later elements.
      SetC(16, 't');
      o1 = E_;
    } else {
      SecondObjectByFollowers();
    }
  }

  // Letter 3 of the pronoun block: 'r' a reflexive. A person noun has no
  // such block and is no reflexive.
  bool ReflexivePronoun(int16_t h) const {
    const char* b = GetClassBlockAt(e_, h, 'm');
    // A word without a pronoun block yields either null or the engine's scratch code, so both
    // count as "no block".
    return b != nullptr && b != e_->scratchCode && b[2] == 'r';
  }

  // C's 16 'f' with no object yet: the words after E decide which object it is.
  void SecondObjectByFollowers() {
    int16_t& o1 = e_->infinitiveObject;
    int16_t& o2 = e_->infinitiveSecondObject;
    const int16_t h = H(E_);
    // The tests below run in order and the first that fits decides. A person noun therefore
    // becomes the second object even as the last element of the level, where another noun would be
    // the first.
    const int16_t after = H(LevelLast() + 1);
    const bool connector =
        !(CL(17) != 'c') && (Cat(e_, after) == kCategoryAF || At(e_, after, 3) == kCategoryAF ||
                             (Cat(e_, after) == 'j' && Sub(e_, after) == 'j'));
    if (connector) {
      o2 = E_;
      return;
    }
    const auto noun = [&](int k) { return HC(k) == 'n' && HA(k, 29) != '('; };
    if (IsPersonWord(e_, h, 0) && !ReflexivePronoun(h)) {
      o2 = E_;
    } else if (E_ >= LevelLast()) {
      o1 = E_;
    } else if (noun(E_ + 1) && Sub(e_, h) != 'g' && At(e_, h, 3) != 'r') {
      o2 = E_;
    } else if (HC(E_ + 1) == 'c' && HA(E_ + 1, kPosSubclass) == 'c' && noun(E_ + 2)) {
      o2 = E_;
    } else if ((HC(E_ + 1) == 'd' && HC(E_ + 2) == 'n') || (HC(E_ + 1) == 'p' && HA(E_ + 1, 5) == 0xA4)) {
      o2 = E_;
    } else if ((HC(E_ + 1) == 'i' || (HC(E_ + 1) == 'p' && HA(E_ + 1, 5) == 'h' && HC(E_ + 2) == 'n' &&
                                      HC(E_ + 3) == 'i') ||
                (HC(E_ + 1) == 'j' && HC(E_ + 2) == 'i')) &&
               IsVerbKindVZMH(e_, C_) != 0) {
      o2 = E_;
    } else {
      o1 = E_;
    }
  }

  void ByHead() {
    const int16_t h = H(E_);
    int16_t& o1 = e_->infinitiveObject;
    int16_t& o2 = e_->infinitiveSecondObject;
    if (Cat(e_, h) == 'n') {
      if (E_ == o1 && At(e_, h, 6) == 'D' && element_steps::Start(e_, E_) == h) Put(e_, h, kPosArticleMark, 'N');
      // A head whose fixed translation is empty has no agreement of its own to offer, so it takes
      // the clause's gender and number.
      if (TextIs(e_, h, "#") && FirstParadigm(e_, h) == kFixed && (CL(14) == 'r' || !Unset(CL(1329)))) {
        Put(e_, h, 1342, static_cast<unsigned char>(Gender()));
        Put(e_, h, 1340, static_cast<unsigned char>(Number()));
        if (At(e_, h, kPosArticleMark) == 'i') Put(e_, h, kPosArticleMark, 'X');
      }
      if (E_ == o1) {
        // The pair is tested against the governing verb. When it holds, C_ changes to a copy of
        // that verb's own code and the preposition is chosen again from it.
        const int16_t noun = (At(e_, h, 25) == 's' && HC(E_ + 2) == 'n') ? H(E_ + 2) : h;
        if (CheckGovernedPair(e_, H(F_), noun, 4, 1) != 0) {
          TakePrivateCode(F_);
          ChooseVerbObjectPreposition(e_, C_, &value_, text_, E_);
        }
      }
      int16_t k = E_;
      ApplyNounElementFeatures(e_, &k, value_, limit_, o1, C_, 0);
      if (k > E_) span_ = int16_t(k - E_ + 1);
      // With the second object at 3 and the first still unknown, this runs at element 3. When the
      // first object is then found at 5, o1 > o2 keeps it from running again.
      if (CL(16) == 'f' && (E_ == o1 || E_ == o2) && !(o1 > o2) && o2 >= 2) SecondObjectA();
    } else {
      int16_t k = E_;
      TransferPronounElement(e_, &k, value_, limit_, o1, C_, text_);
      // Here E_ itself moves on, while in the noun branch only span_ grows.
      if (k > E_) E_ = k;
      if (CL(16) == 'f' && E_ == o2 && At(e_, H(E_), 1141) == 'A' && (o1 == 0 || o1 >= E_) && E_ > 1)
        PrependWordToTranslation(e_, FirstWordOf(E_), "a", kFixed, 0);
    }
  }

  // "a" in front of the second object (a personal pronoun becomes a clitic).
  void SecondObjectA() {
    const int16_t o2 = e_->infinitiveSecondObject;
    const int16_t h = H(o2);
    if (Cat(e_, h) == 'm' && At(e_, h, 7) == 'P') {
      Put(e_, h, kPosSubclass, '0');
      e_->pendingCliticLetter = 'a';
      return;
    }
    const int16_t w = FirstWordOf(o2);
    const char* t = Text(e_, w);
    while (*t != '\0' && static_cast<unsigned char>(*t) < 0x20 && *t != kJoin) ++t;
    // Leading control bytes other than the join byte have been skipped, so "a" followed by the
    // join byte or a space is recognised and not doubled.
    if (t[0] == 'a' && (t[1] == kJoin || t[1] == ' ')) return;
    PrependWordToTranslation(e_, w, "a", kFixed, 0);
  }

  // ---- Other elements --------------------------------------------------------------------------

  void SwapWithCoordination() {
    // Moves the current element behind a coordination element marked 'c' and lets E_ follow it. An
    // element at 4 with the mark at 5 ends up at 5, and E_ becomes 5.
    if (HA(E_ + 1, 1331) != 'c') return;
    SwapClauseElements(e_, E_, int16_t(E_ + 1), nullptr);
    Put(e_, H(E_ + 1), kPosRunPlace, 'c');
    ++E_;
  }

  void Other() {
    const int16_t h = H(E_);
    const unsigned char cat = Cat(e_, h);
    const unsigned char q = At(e_, h, 3);
    if (In(q, "\xa1\xaf\xa4") && Cat(e_, h - 1) != ',') PrependQueToElement(e_, static_cast<char>(q), E_, F_);
    // Position 19 is set to 'i' only for the length of a ResolveElementGovernment call. Each
    // branch that changes it puts this letter back, so later elements see the governor's real
    // code.
    const unsigned char keep19 = CL(19);
    if (cat == '0' && (Sub(e_, h) == 'l' || Sub(e_, h) == 0xA8)) {
      int16_t flag = e_->pendingFormRequest;
      TransferDegreeWord(e_, E_, &flag);
      e_->pendingFormRequest = static_cast<unsigned char>(flag);
      if (Sub(e_, h) == 'l') {
        if (keep19 == 'r' && Object() == 0) SetC(19, 'i');
        SwapWithCoordination();
        ResolveElementGovernment(e_, E_, C_, F_, limit_);
        SetC(19, keep19);
      }
    } else if (cat == 'p') {
      if (Object() == 0 && !Unset(CL(34))) SetC(19, 'i');
      SwapWithCoordination();
      ResolveElementGovernment(e_, E_, C_, F_, limit_);
      SetC(19, keep19);
    } else if (cat == 'i') {
      Infinitive();
      return;
    } else if (cat == 'a' || cat == 'e') {
      ChooseInfinitiveComplementAgreement(e_, E_, C_, F_, &e_->infinitiveObject, &e_->infinitiveSecondObject);
    }
    if (cat == 'i') return;
    // Unchained heads are finished inside this block; a chained one goes on to agreement in
    // ChainedHead.
    if (!Chained(e_, h)) {
      if (cat == 'v') {
        DeferCoordinatedVerb(e_, 'v', &F_, C_, E_, 0);
      } else if (cat == 'd') {
        TransferAdverbElement(e_, E_, F_);
      } else if (cat == 'c' && In(At(e_, h, 5), "cn")) {
        if (E_ == F_ + 1 && F_ + 1 < end_ && At(e_, h, 5) == 'c' && HA(F_, 19) == 't' && In(HC(F_ + 2), "mn")) {
          SelectVariantsByMarker(e_, h, char(0x0F), 1, nullptr);
          char* code = e_->words[h].code;
          // The conjunction behind the governor becomes an adverb: the first 27 letters are
          // blanked, then the first eight are written, and the rest of the code is kept.
          std::memset(code, ' ', 27);
          std::memcpy(code, "d0000000", 8);
        } else {
          InsertCommaBefore(e_, FirstWordOf(E_), GetClauseBoundary(e_), 0);
        }
      }
      return;
    }
    ChainedHead();
  }

  // Agreement of a chained head from the noun before it.
  void ChainedHead() {
    const int16_t h = H(E_);
    const int16_t w = VerbWordBefore(e_, h);
    DegreeAdverbBefore(e_, h);
    const int16_t o = Object();
    if (InfinitiveCode() && (o == 0 || (In(HC(E_ - 1), ",c") && HC(o) != 'n'))) TransitivityOfChainVerb(w);
    // Walks back over 'd', 'f' and comma elements to the nearest noun. Any other element ends the
    // search and the clause letters stay as they were; a noun replaces them for the rest of the
    // clause too.
    for (int16_t k = int16_t(E_ - 1); k >= LevelFirst() && k >= 1; --k) {
      if (HC(k) == 'n') {
        char number = 'e', gender = 'm', person = '3';
        int32_t value = 0;
        GetWordAgreementLetters(e_, H(k), &number, &gender, &person, &value, true);
        e_->clauseAgreementLetters[3] = static_cast<unsigned char>(number);
        e_->clauseAgreementLetters[1] = static_cast<unsigned char>(gender);
        e_->clauseAgreementLetters[2] = static_cast<unsigned char>(person);
        break;
      }
      if (!In(HC(k), "df,")) break;
    }
    // Reads the clause letters, so it has to follow the search above.
    AgreeInfinitive(h);
    if (Cat(e_, h) == 'v') DeferCoordinatedVerb(e_, 'v', &F_, C_, E_, 0);
  }

  // ---- Infinitive elements ------------------------------------------------------------------------

  void Infinitive() {
    const int16_t h = H(E_);
    // late means that the infinitive still has to agree with the clause at the end. The 'x' at
    // 1103 is set by Accepted() when agreement with an object has already been made.
    bool late = At(e_, h, 1103) != 'x';
    // 1. A linked governor.
    const unsigned char link = At(e_, h, 1252);
    // A link letter ties the infinitive to an earlier element with the same letter at 1253. The
    // walk does not stop at a match, so the last one before E_ becomes the governor.
    if (link > '0' && link != ' ') {
      for (int16_t k = LevelFirst(); k >= 1 && k < E_; ++k) {
        int16_t x = k;
        if (SkipNestedForward(e_, &x, int16_t(E_ - 1)) == 0 || x >= E_) break;
        k = x;
        if (HA(k, 1253) == link) {
          F_ = k;
          TakePrivateCode(k);
        }
      }
    }
    // 2. The verb word.
    int16_t v = Chained(e_, h) ? VerbWordBefore(e_, h) : h;
    // A verb word at or before the previous head belongs to another element; 0 makes the agreement
    // steps leave it alone.
    if (v <= H(E_ - 1)) v = 0;
    // 3. The governor.
    int16_t G = int16_t(E_ - 1);
    if (HC(E_ - 1) == 'd' || (HC(E_ - 1) == 'f' && In(HC(E_ - 2), "cj"))) {
      G = int16_t(E_ - 2);
      if (HA(E_ - 1, 5) == 'T') SetFixed(e_, H(E_ - 1), "luego");
    }
    if (HA(G, 1331) == 'c') --G;
    // 4. The complement kind.
    const bool refused = In(At(e_, h, 1313), "iv");
    if (!In(HC(G), "c,") || Sub(e_, h) == 'j' || refused) {
      // K stays 0 when nothing before the infinitive settles its kind; the governor's code then
      // decides between Para() and Accepted(). Any other value leads to KindSet().
      int16_t K = 0;
      const int16_t hg = H(G);
      const auto transitiveForConnector = [&]() {
        if (CL(17) != '0' && E_ - F_ < 4) SetVerbTransitivity(e_, H(F_), ' ', 1);
      };
      if (Cat(e_, hg) == 'j') {
        K = 3;
      } else if (Cat(e_, hg) == 'm' && Sub(e_, hg) == 'j') {
        K = 3;
        transitiveForConnector();
        InsertCommaBefore(e_, int16_t(hg + 1), GetClauseBoundary(e_), 0);
      } else if (Sub(e_, h) == 'j') {
        K = 3;
        transitiveForConnector();
      } else if (Sub(e_, h) == 'e' && CL(13) == '0' && IsVerbKindW2(e_, C_) == 0) {
        K = 1;
      } else if (!refused) {
        int16_t flag = e_->pendingFormRequest;
        TransferInfinitiveComplement(e_, E_, end_, &K, 'r', &flag, nullptr);
        e_->pendingFormRequest = static_cast<unsigned char>(flag);
      }
      e_->infinitiveComplementKind = static_cast<unsigned char>(K);
      if (K != 0)
        KindSet(v);
      else if ((In(CL(12), "0abx") && CL(13) != 's') ||
               AcceptsVerbComplement(e_, F_, E_, e_->infinitiveObject, e_->infinitiveSecondObject) == 0)
        Para(v);
      else
        late = Accepted(v, late);
    } else {
      // An infinitive that merely continues a list gets no complement kind of its own; the letter
      // marks it as an infinitive for InfinitiveCode().
      Put(e_, h, 25, 'i');
    }
    // 6. The coordination step.
    int16_t chain = 1;
    // After a comma or a conjunction an infinitive with 't' or 'r' at 19 is chained only if an
    // object is known or it stands at least four elements behind the governor: with F_ = 2,
    // element 5 gives 0 and element 6 gives 1.
    if (In(HC(E_ - 1), ",c") && In(At(e_, h, 19), "tr")) chain = (E_ - 4 >= F_ || Object() != 0) ? 1 : 0;
    // The word's own code is saved before the call, since the infinitive takes the clause code
    // there. ownOf_ is set after it because the call can change F_; ObjectGovernorCode needs the
    // two to match.
    std::memcpy(own_, e_->words[h].code, kCodeSize);
    DeferCoordinatedVerb(e_, 'i', &F_, C_, E_, chain);
    ownOf_ = F_;
    if (late && Chained(e_, h)) AgreeInfinitive(h);
  }

  void AgreeVerbWordX(int16_t v) {
    if (At(e_, H(E_), 6) != 'x' || v == 0) return;
    // A verb word with a paradigm below the verb range is put back to form 1 before it agrees.
    if (FirstParadigm(e_, v) < VerbBaseParadigm()) e_->words[v].forms[0] = 1;
    AgreeInfinitive(v);
  }
  int16_t VerbBaseParadigm() const;

  void KindSet(int16_t v) {
    // Unlike Object(), this prefers the second object when both are known.
    const int16_t o = e_->infinitiveSecondObject != 0 ? e_->infinitiveSecondObject : e_->infinitiveObject;
    if (o != 0) Put(e_, H(o), kPosSubclass, 'e');
    AgreeVerbWordX(v);
  }

  // The governor takes no complement: "para" or a governed preposition.
  void Para(int16_t v) {
    const int16_t h = H(E_);
    // The noun form of the rule is used only when position 6 asks for agreement and an inanimate
    // noun stands right before the infinitive. In all other cases "para" goes before the
    // infinitive itself.
    if (At(e_, h, 6) == '0' || HC(E_ - 1) != 'n' || IsAnimateWord(e_, H(E_ - 1), 0, 0) != 0) {
      if (At(e_, FirstWordOf(E_), 1336) != 'p' && At(e_, h, 1310) != 'i' && At(e_, h, 3) != 'i') {
        int16_t flag = e_->pendingFormRequest;
        InsertInfinitivePreposition(e_, E_, "para", &flag);
        e_->pendingFormRequest = static_cast<unsigned char>(flag);
      }
      if (In(At(e_, h, 6), "arp")) ShiftVerbFormCodes(e_, h, 1000);
      AgreeVerbWordX(v);
    } else {
      InsertParaBeforeInfinitive(e_, int16_t(E_ - 1), E_);
    }
  }

  // A level subject "esto" goes when the infinitive takes the object.
  void DropEsto() {
    const int16_t o = Object();
    const int16_t s = H(LevelSubject());
    if (o == 0 || !In(HC(o), "mn") || LevelSubject() == 0 || Cat(e_, s) != 'm' || Sub(e_, s) != '3' ||
        !In(HA(F_, 18), "ci"))
      return;
    const WordRecord& r = Rec(e_, s);
    // Only a translation with a single fixed item is cut; with a second item the text could not
    // simply be shortened at its end.
    if (r.paradigms[0] != kFixed || r.paradigms[1] != 0) return;
    char t[kWordTranslationSize];
    std::strncpy(t, r.translation, sizeof t - 1);
    t[sizeof t - 1] = '\0';
    const size_t n = std::strlen(t);
    if (n < 5 || std::strcmp(t + n - 5, "esto#") != 0) return;
    if (n == 5) {
      SetFixed(e_, s, "");
      return;
    }
    // The character before "esto" goes too, unless it ends the placed mark;
    // SetFixed ends the text in '#' again.
    size_t cut = n - 5;
    // For "a esto#" n is 7 and cut starts at 2; the space before "esto" goes as well, leaving "a".
    // If two \x02 bytes stand there, cut stays at 2 and both are kept.
    if (cut >= 1 && !(cut >= 2 && t[cut - 1] == '\x02' && t[cut - 2] == '\x02')) --cut;
    t[cut] = '\0';
    SetFixed(e_, s, t);
  }

  // The governor accepts the infinitive complement.
  bool Accepted(int16_t v, bool late) {
    const int16_t h = H(E_);
    // The 'j' is resolved first, because the tests on position 13 below know only the final
    // letters.
    if (CL(13) == 'j') SetC(13, Unset(CL(27)) ? 'a' : 'd');
    DropEsto();
    Put(e_, h, 1296, 'i');
    if (HA(F_, 4) == 'p' && HA(F_, 20) == 'd' && HA(F_, 7) != 'p') ShiftVerbFormCodes(e_, H(F_), -6);
    MarkAgreementSource(e_, F_, Object(), E_);
    // The 'v' is handed down: an infinitive under a finite verb gets it, and so does one under an
    // infinitive that already has it.
    if (CL(1) == 'v' || (CL(1) == 'i' && CL(1251) == 'v')) Put(e_, h, 1251, 'v');
    if (CL(6) == '0' && (CL(5) != 'm' || (CL(14) != 'r' && Unset(CL(1329))))) {
      if ((CL(13) == '0' || (CL(13) == 'a' && CL(14) == '1')) && At(e_, h, 6) == '0') {
        if (IsVerbKindW2(e_, C_) != 0 && ((At(e_, h, 3) == '0' && Sub(e_, h) != 'e') || E_ - F_ > 3))
          SetVerbTransitivity(e_, H(F_), ' ', 1);
        else
          SelectComplementVariants(e_, H(F_), 0);
        const int16_t after = H(LevelLast() + 1);
        if (CL(17) == 'c' && At(e_, after, 3) == kCategoryAF) Put(e_, after, 3, '0');
      } else {
        ObjectComplement(v);
      }
    } else {
      if (CL(12) == 'd')
        DropComplementVariants(e_, H(F_), 0);
      else
        SelectComplementVariants(e_, H(F_), 0);
      ChooseComplementPreposition(e_, 0, E_, 0, C_, nullptr);
      if (CL(12) == 'v') e_->infinitiveComplementKind = 2;
      if (CL(12) == 'd' && CL(14) != 'r' && Unset(CL(1329))) ComoSe();
      if (At(e_, h, 6) != '0') SetVariantAgreement(e_, h, Number(), Gender(), 0, 0, 1);
    }
    // The chained infinitives agree with the object and not with the clause, including those
    // joined by a comma or conjunction. Letters outside the known sets fall back to 'm', '3' and
    // 'e'. The 'x' at 1103 keeps Infinitive() from agreeing the later ones with the clause, and
    // late is cleared for this one.
    if (Object() != 0 && Chained(e_, h)) {
      const int16_t oh = H(Object());
      const unsigned char cls = At(e_, oh, 1340), gender = At(e_, oh, 1342), person = At(e_, oh, 1349);
      for (int16_t j = E_; j <= end_; ++j) {
        if (HC(j) != 'i' || !(j == E_ || In(HC(j - 1), ",c"))) continue;
        SetPronounDefaults(e_, H(j), 0, In(gender, "mf") ? char(gender) : 'm', In(person, "123") ? char(person) : '3',
                           In(cls, "em") ? char(cls) : 'e', H(j));
        Put(e_, H(j), 1103, 'x');
      }
      late = false;
    }
    return late;
  }

  // An object the infinitive agrees with or that goes before it with "que".
  void ObjectComplement(int16_t v) {
    const int16_t h = H(E_);
    SelectComplementVariants(e_, H(F_), 0);
    if (Object() != 0) Put(e_, H(Object()), kPosSubclass, 'e');
    // With a preposition, or with another letter than 'a' or 'd' at 13, the infinitive stays and
    // only agreement is left to do. Otherwise the rest of the method turns it into a "que" clause.
    if (ChooseComplementPreposition(e_, 0, E_, Object(), C_, nullptr) != 0 || !In(CL(13), "ad")) {
      if (At(e_, h, 6) == '0') return;
      char number = Number(), gender = Gender();
      const int16_t o1 = e_->infinitiveObject;
      // The clause letters are replaced only if the first object is the element the infinitive
      // agrees with.
      if (o1 != 0 && FindAgreementElement(e_, E_) == o1) {
        number = static_cast<char>(HA(o1, 1340));
        gender = static_cast<char>(HA(o1, 1342));
      }
      if (v != 0) SetVariantAgreement(e_, v, number, gender, 0, 0, 1);
      return;
    }
    // The steps below work on the first object only, so a lone second object moves into its place.
    if (e_->infinitiveObject == 0 && e_->infinitiveSecondObject != 0) {
      e_->infinitiveObject = e_->infinitiveSecondObject;
      e_->infinitiveSecondObject = 0;
    }
    const int16_t o = e_->infinitiveObject;
    if (o == 0) return;
    // The object becomes the subject of the "que" clause and loses its "a": "querer que María
    // venga", not "a María".
    RemoveVariantPrefix(e_, FirstWordOf(o), "a", 1);
    const int16_t oh = H(o);
    if (!In(Cat(e_, oh), "mn")) {
      if (At(e_, h, 6) != '0' && v != 0) AgreeInfinitive(v);
      return;
    }
    if (At(e_, oh, 3) == 'f') e_->pendingFormRequest = 0;
    if (Valid(e_, oh) && Cat(e_, oh) == 'm') e_->words[oh].forms[0] = FirstParadigm(e_, oh) == 712 ? 5 : 1;
    char number = 'e', gender = 'm', person = '3';
    int32_t value = 0;
    GetWordAgreementLetters(e_, oh, &number, &gender, &person, &value, true);
    // Coordinated infinitives share the new subject, so all of them up to end_ get the finite form
    // and its person, number and gender.
    for (int16_t j = E_; j <= end_; ++j) {
      if (HC(j) != 'i' || !(j == E_ || In(HC(j - 1), ",c"))) continue;
      SetComplementVerbForm(e_, C_, j);
      SetGroupAgreement(e_, j, 0, person, number, gender);
    }
    int16_t flag = e_->pendingFormRequest;
    // "que" goes before the object, the new subject, and not before the verb.
    InsertInfinitivePreposition(e_, o, "que", &flag);
    e_->pendingFormRequest = static_cast<unsigned char>(flag);
    // The object is now a subject and must not also appear as a clitic.
    e_->pendingCliticFirst = e_->pendingCliticSecond = 0;
  }

  // Complement mode 'd': "como se" before the clause's verb, a comma after it.
  void ComoSe() {
    int16_t form = 0;
    // Reads the governor's form before the governor is set to the third person singular; the loop
    // below gives that form to the infinitive.
    CollapseCompoundTense(e_, F_, &form, 1);
    if ((form >= 20 && form <= 25) || HA(F_, 7) == 'p') form = 19;
    Put(e_, H(F_), kPosDoneMark, '0');
    SetGroupAgreement(e_, F_, 0, '3', 'e', 'm');
    // The state is saved before the text and the comma are added and restored after both.
    SaveGroupState(e_, F_);
    const int16_t w = FirstWordOf(F_);
    PrependWordToTranslation(e_, w, "como se", kFixed, 0);
    Put(e_, w, 1090, 'l');
    InsertCommaBefore(e_, int16_t(H(F_) + 1), GetClauseBoundary(e_), 0);
    RestoreGroupState(e_, F_, 1, 0);
    // Only the first verb word of the element that has a text and a verb item takes over the form.
    for (int16_t i = element_steps::Start(e_, E_); i >= 1 && i <= H(E_); ++i) {
      if (!In(Cat(e_, i), "vezi") || Text(e_, i)[0] == '\0' || !HasVerbItem(e_, i)) continue;
      SetWordFormCode(e_, i, form);
      break;
    }
    // The level's subject now belongs to the former infinitive, which therefore agrees with it.
    if (LevelSubject() != 0) CopyGroupAgreement(e_, E_, LevelSubject());
  }

  void End() {
    // Deferred verbs are settled before the last verb stretch is transferred. That stretch runs to
    // end_ even if the loop stopped early.
    DeferCoordinatedVerb(e_, 'a', &F_, C_, E_, 0);
    TransferVerbElement(e_, e_->pendingVerbElement, end_, e_->infinitiveObject, e_->infinitiveSecondObject);
    e_->infinitiveObject = e_->infinitiveSecondObject = 0;
    ClearDeferredVerbs(e_);
  }

  CEngine* e_;
  char* C_;
  int16_t F_;
  int16_t first_;
  int16_t end_;
  int16_t limit_;
  int16_t E_ = 0;
  int16_t span_ = 1;
  int16_t value_ = 0;
  // The value of the last noun or pronoun handled, for the next member of an enumeration.
  int16_t previous_ = 0;
  int16_t coreEnd_ = 0;
  int16_t bracket_ = 0;
  char text_[kWordTranslationSize];
  // C_ may point into this array, so a copy of the object would go on using the original's buffer.
  char private_[kCodeSize + 1] = {};
  char own_[kCodeSize + 1] = {};
  // 0 until an infinitive has been handed on; ObjectGovernorCode then falls back to C_.
  int16_t ownOf_ = 0;
};

int16_t InfinitiveClause::VerbBaseParadigm() const { return VerbBase(); }

}  // namespace

// *first goes in as the element of the leading infinitive and comes back as the last governing
// element. The caller's code may be changed in place; with a null argument nothing is touched.
void TransferInfinitiveClause(CEngine* e, char* code, int16_t* first, int16_t last, int16_t clauseLastWord) {
  if (e == nullptr || code == nullptr || first == nullptr) return;
  InfinitiveClause clause(e, code, *first, last, clauseLastWord);
  *first = clause.Run();
}

}  // namespace en_es
