// Clause-variant preparation: subject members, the verb + governed word
// expression, the construction kinds and the Spanish subject pronoun.
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/synthesis/governed_prepositions.h"
#include "engine/english_spanish/synthesis/level_predicate_services.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/variant_preparation.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/synthesis/clause_transfer_access.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/verb_complement_check.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_pair_expression.h"

namespace en_es {

using namespace record_access;
using namespace clause_access;

namespace {

// The personal pronouns in search order: paradigm, gender, number, person.
struct PronounRow {
  int16_t paradigm;
  char gender;
  char number;
  char person;
};
// The index of a row is written into the verb's code, so the order must not change. A search by
// features takes the first match: 702 and 705 have the same letters, so 705 is reached only
// through its paradigm, and likewise 710 behind 707.
constexpr PronounRow kPronounRows[] = {
    {701, 'm', 'e', '1'}, {702, 'm', 'e', '2'}, {703, 'm', 'e', '3'}, {704, 'f', 'e', '3'}, {705, 'm', 'e', '2'},
    {706, 'm', 'm', '1'}, {707, 'm', 'm', '2'}, {708, 'm', 'm', '3'}, {709, 'f', 'm', '3'}, {710, 'm', 'm', '2'},
    {0, 0, 0, 0}};
// The index of the closing row; as '1' + 10 it is written as the letter ';'.
constexpr int kNoPronounRow = 10;
constexpr int kElloRow = 100;  // written as the letter 0x95

constexpr char kPluralPronounTemplate[] = "m00m0r0";
constexpr char kSingularPronounTemplate[] = "m00e0r0";
// The empty adverb code: 27 letters, so 28 to 30 (frozen, bracket and
// capital marks) keep their letters.
constexpr char kEmptyAdverbTemplate[] = "d0000000                   ";
static_assert(sizeof kEmptyAdverbTemplate - 1 == 27);

// Countability letters at 1210 that refuse a prepositional object.
constexpr char kRefusesPrepositionalObject[] = "\xa3S\x1d" "CW\x05\x06" "fE\x1b" "eI\xea" "1Y\x22i[\xa1\x04";
// The literal is split where a hex digit follows a hex escape, as "C" after \x1d: joined, the
// digit would be read as part of the escape and the length would no longer be 20.
static_assert(sizeof kRefusesPrepositionalObject - 1 == 20);

constexpr int16_t kFixedParadigm = 32000;

// Kinds of the construction.
enum Kind : int16_t { kNone = 0, kSettled = 1, kImpersonal = 2, kInserted = 3, kLinked = 4, kPromoted = 5 };

void SetEmptyTranslation(CEngine* e, int16_t w) {
  if (Valid(e, w)) SetWordTranslation(e, w, "", kFixedParadigm, 0);
}

// The blank code with a template over its first letters; positions 28 to
// 30 of the old code stay when keepMarks is set.
void LayTemplate(CEngine* e, int16_t w, const char* templ, bool keepMarks) {
  // The three marks must be saved before the blank code overwrites the whole code. Code positions
  // count from 1, hence the - 1.
  WordRecord* r = Writable(e, w);
  if (r == nullptr) return;
  char marks[3];
  std::memcpy(marks, r->code + kPosListMark - 1, 3);
  std::memcpy(r->code, e->blankCode, kCodeSize);
  std::memcpy(r->code, templ, std::strlen(templ));
  if (keepMarks) std::memcpy(r->code + kPosListMark - 1, marks, 3);
}

void SetEmptyAdverbCode(CEngine* e, int16_t w) { LayTemplate(e, w, kEmptyAdverbTemplate, true); }

bool IsAnimate(CEngine* e, int16_t w, int16_t flags) { return Valid(e, w) && IsAnimateWord(e, w, 0, flags) != 0; }

// Raises index *v by one when it lies at or after an inserted element n.
void RaiseFrom(int16_t* v, int16_t n) {
  if (*v >= n) ++*v;
}

// Compares addresses, not contents. InsertPronounElement shifts the indexes of a variant itself
// when it is not in this list.
bool InSpanList(const CEngine* e, const ClauseVariant* v) {
  for (const SpanNode* n = e->spanList.head; n != nullptr; n = n->next)
    if (&n->variant == v) return true;
  return false;
}

// The auxiliaries of paradigm 902 or 907 before element E's head lose their
// translation; the first form of the last of them that is no -ing word, 0
// when none. *U (when given) gets the last word before the head with '1' at 2.
int16_t EmptyAuxiliaries(CEngine* e, int16_t E, int16_t* U) {
  const int16_t head = Head(e, E);
  int16_t F = 0;
  SaveGroupState(e, E);
  for (int16_t w = Start(e, E); w >= 1 && w < head; ++w) {
    if (!Valid(e, w)) continue;
    // This comes before the paradigm test, so U may also be a word that is no such auxiliary.
    if (U != nullptr && Sub(e, w) == '1') *U = w;
    const int16_t paradigm = e->words[w].paradigms[0];
    if (paradigm != 902 && paradigm != 907) continue;
    // Later words overwrite F, so the last one counts. A word of category 'g' loses its
    // translation too but leaves F as it is.
    if (Cat(e, w) != 'g') F = e->words[w].forms[0];
    SetEmptyTranslation(e, w);
  }
  RestoreGroupState(e, E, 1, 0);
  return F;
}

// One variant in hand.
class VariantPreparation {
 public:
  VariantPreparation(CEngine* engine, ClauseVariant* v) : e_(engine), v_(v) {}

  // Collects the subject, looks for a verb and subject expression, finds a prepositional object,
  // and then decides and applies the construction kind. Letter 6 of the verb steers all of this:
  // '0' skips the steps after the collecting. The kind is worked out only for a single predicate,
  // that is, with predicateShift 0.
  void Run() {
    ClauseWorkspace& c = e_->clause;
    const int16_t extra = v_->predicateShift;
    // A negative shift means no predicate: only the subject is collected, and the loop at the end
    // does not run.
    P_ = extra < 0 ? 0 : Predicate(e_, v_->lastPredicate);
    S_ = v_->introducer;
    h_ = Head(e_, P_);
    CollectSubjectElements(e_, v_->first, v_->last, 1, S_, extra, v_->levelPredicate);
    if (P_ != 0 && c.levelElementCount[1] == 1 && At(e_, h_, 6) != '0') {
      // A possessive introducer is not the partner for the expression; the noun two elements
      // further on is, if there is one.
      int16_t W = Head(e_, S_);
      if (Valid(e_, W) && At(e_, W, kPosPossessive) == 's' && HeadValid(e_, S_ + 2) && HeadCat(e_, S_ + 2) == 'n')
        W = Head(e_, S_ + 2);
      CheckGovernedPair(e_, h_, W, kPairVerbSubject, 1);
    }
    // Letter 6 is read again because the expression may just have changed it.
    if (P_ != 0 && Cat(e_, h_) == 'v' && At(e_, h_, 6) != '0') {
      FindPrepositionalObject();
      if (extra == 0 && S_ != 0 && Cat(e_, h_) == 'v' && At(e_, h_, 6) != '0') {
        DecideKind();
        if (K_ != kNone) ApplyKind();
      }
    }
    // Covers extra + 1 predicates, counting down from levelPredicate. An 'n' or 'p' that no step
    // has replaced becomes 'a'.
    for (int16_t i = 0; i <= extra; ++i) {
      const int16_t w = Head(e_, Predicate(e_, v_->levelPredicate - i));
      if (AtIn(e_, w, 6, "np")) Put(e_, w, 6, 'a');
    }
  }

 private:
  // Sets D_ to the preposition, O_ to the object behind it and C_ to the end of the object with
  // its attachments. With the object at 5, a preposition at 6 and a noun at 7, C_ moves from 5 to
  // 7 and the search goes on from there.
  void FindPrepositionalObject() {
    const int16_t last = v_->last;
    D_ = FindPrepositionalObjectElement(e_, P_, last);
    O_ = D_ != 0 ? int16_t(D_ + 1) : int16_t(0);
    C_ = O_;
    while (C_ != 0) {
      if (HeadCat(e_, C_ + 1) == 'p' && In(HeadCat(e_, C_ + 2), "mn"))
        C_ = int16_t(C_ + 2);
      else if (HeadAt(e_, C_, kPosSubclass) == 'g' && In(HeadCat(e_, C_ + 1), "mn"))
        C_ = int16_t(C_ + 1);
      else
        break;
    }
    // True without an object, or when sentence or clause punctuation directly follows it.
    // DecideKind uses this to choose between inserting and promoting.
    final_ = D_ == 0 || (C_ < last && In(HeadCat(e_, C_), "nm") && In(HeadCat(e_, C_ + 1), ".?!:;"));
  }

  // Verb and infinitive get the same newly taken letter, which ties the two together.
  void LinkInfinitive(int16_t I) {
    const unsigned char letter = TakeLinkLetter(e_);
    Put(e_, Head(e_, I), kPosInfinitiveLink, letter);
    Put(e_, h_, kPosVerbInfinitiveLink, letter);
  }

  // Picks the kind in stages: first by an infinitive complement I, then by letter 6, and, if still
  // open, by a preposition after the verb or by letter 113. It also rewrites letters of the verb
  // on the way, so the tests must keep their order.
  void DecideKind() {
    const int16_t last = v_->last;
    const int16_t subject = Head(e_, S_);
    // Kept because letter 6 is rewritten below, while ChooseSubjectPronoun still needs the first
    // value.
    c6_ = At(e_, h_, 6);
    const int16_t N = SkipToCoreElement(e_, int16_t(P_ + 1), last, 1, nullptr);
    const int16_t I = HeadCat(e_, N) == 'i' && CheckVerbComplement(e_, P_, N, 0, 0) != 0 ? N : 0;
    J_ = Cat(e_, subject) == 'j';
    R_ = v_->first < S_ && !In(static_cast<unsigned char>(v_->kind), "psnSN") && IsWhNounConnector(e_, int16_t(S_ - 1)) != 0;
    const bool M = At(e_, h_, 18) == 'c' && IsCodePairAt(e_, subject, "m3") != 0 &&
                   (In(HeadCat(e_, P_ + 1), "ij\xaf\xa1") || HeadAt(e_, P_ + 1, 3) == kCategoryAF);
    if (M) {
      K_ = kSettled;
    } else if (I != 0 && (J_ || R_)) {
      K_ = kSettled;
    } else if (I != 0 && AtIn(e_, h_, 13, "daj")) {
      K_ = kLinked;
      Put(e_, h_, 6, 'n');
      Put(e_, h_, 113, '0');
      LinkInfinitive(I);
    } else if (I != 0 && (IsAnimate(e_, subject, 3) || IsCodePairAt(e_, subject, "m3") != 0)) {
      const unsigned char p6 = At(e_, h_, 6);
      // With 'n' an animate subject or an "m3" word is enough; with 'p' the subject must be
      // animate, otherwise the kind is settled.
      K_ = p6 == 'n' || (p6 == 'p' && IsAnimate(e_, subject, 3)) ? kPromoted : kSettled;
    } else if (I != 0 && At(e_, h_, 6) != 'x') {
      K_ = kLinked;
      Put(e_, h_, 6, 'n');
      Put(e_, h_, 113, '0');
      Put(e_, h_, 13, 'd');
      LinkInfinitive(I);
    } else if (I != 0) {
      K_ = kSettled;
    }
    Put(e_, Head(e_, N), kPosAfterPredicate, 'v');
    // With 'x' or 'a' the later stages are skipped. If no kind was chosen by then, Run applies
    // none.
    if (AtIn(e_, h_, 6, "xa")) return;
    if (AtIn(e_, h_, 6, "py")) {
      if (IsAnimate(e_, subject, 3)) {
        // Letter 113 depends on letter 6, so it must be written before letter 6 becomes 'n': 'p'
        // gives 'd', 'y' gives the value 3.
        Put(e_, h_, 113, At(e_, h_, 6) == 'p' ? 'd' : 3);
        Put(e_, h_, 6, 'n');
      } else {
        // This also overrides a kind chosen from the infinitive.
        K_ = kSettled;
      }
    }
    if (K_ == kNone) {
      G_ = FindPrepositionElementAfter(e_, int16_t(P_ + 1), last);
      if (G_ != 0) {
        K_ = final_ ? kInserted : kPromoted;
        // A preposition that belongs to the verb is not the start of an object as well. Clearing
        // D_ also makes ApplyKind insert a pronoun element.
        if (G_ == D_) D_ = 0;
      } else if (At(e_, h_, 113) == 't') {
        // With 't' an object settles the matter. Otherwise a subject with a singular determiner is
        // inserted or promoted when it is a person and impersonal when not; other subjects are
        // inserted when animate and settled when not.
        if (D_ != 0)
          K_ = kSettled;
        else if (IsSingularDeterminerElement(e_, S_) != 0)
          K_ = IsPersonWord(e_, subject, 1) ? (final_ ? kInserted : kPromoted) : kImpersonal;
        else
          K_ = IsAnimate(e_, subject, 0) ? kInserted : kSettled;
      } else {
        K_ = D_ != 0 ? kPromoted : kInserted;
      }
    }
    // The inserted, linked and impersonal kinds move the subject's elements. Behind a connector,
    // or with a subject of category 'j', the order has to stay, and promotion moves nothing.
    if (K_ != kNone && (J_ || R_) && K_ != kSettled && K_ != kPromoted) K_ = kPromoted;
  }

  // Inserts the empty pronoun element before P; false when the list is full.
  bool InsertPronounElement() {
    const bool listed = InSpanList(e_, v_);
    // G_ is handed over by address so that it follows the shift of the elements.
    if (InsertClauseElement(e_, P_, 0, {&G_}) == 0) return false;
    if (!listed) {
      RaiseFrom(&v_->first, P_);
      RaiseFrom(&v_->last, P_);
      RaiseFrom(&v_->introducer, P_);
    }
    // A variant that began with the verb was just raised past the new element; it must begin with
    // that element instead. With P_ = 4 the pronoun is now 4 and the verb 5.
    if (v_->first == P_ + 1) v_->first = P_;
    E_ = int16_t(P_ + 1);
    // A one-word verb element has no word to give: the element gets one of
    // its own, or the insertion is taken back.
    if (Start(e_, E_) >= 1 && Start(e_, E_) < Head(e_, E_)) return true;
    if (InsertElementWord(e_, P_, 0, nullptr, -1) != 0 && Valid(e_, e_->clause.elementHead[P_])) {
      ownWord_ = true;
      h_ = Head(e_, E_);  // the new word shifted the words behind it
      return true;
    }
    // Undoes the insertion and the index shifts made above. An index equal to P_ is left alone,
    // which also keeps the start reset just before.
    RemoveClauseElement(e_, P_, {{&G_, kIndexMovesDown}});
    if (!listed) {
      for (int16_t* f : {&v_->first, &v_->last, &v_->introducer})
        if (*f > P_) --*f;
    }
    E_ = P_;
    return false;
  }

  // Carries out the chosen kind. A kind that needs a pronoun falls back to settled when the
  // element cannot be inserted, so the settled test has to come after that attempt.
  void ApplyKind() {
    E_ = P_;
    const bool inserts = K_ == kInserted || K_ == kLinked || K_ == kPromoted;
    // An object already present makes the new element unnecessary, and the verb then stays at P_.
    if (inserts && D_ == 0 && !InsertPronounElement()) K_ = kSettled;
    // A following conjunction element inside the variant rules out the impersonal order.
    if (K_ == kImpersonal && E_ < v_->last && HeadCat(e_, E_ + 1) == 'c') K_ = kSettled;
    if (K_ == kSettled) {
      Put(e_, Head(e_, E_), 6, 'a');
      return;
    }
    if (K_ == kImpersonal) {
      ApplyImpersonal();
      return;
    }
    ApplySubjectPronoun();
  }

  // Takes off the marks tied to the subject's place before the elements move, and remembers them
  // for RestoreMarks.
  void LiftSubjectMarks() {
    const int16_t subject = Head(e_, S_);
    liftedBegin_ = At(e_, subject, kPosStretchBegin) == kStretchBegin;
    if (liftedBegin_) Put(e_, subject, kPosStretchBegin, ' ');
    const unsigned char p3 = At(e_, subject, 3);
    if (p3 == 0xA1 || p3 == 0xAF || p3 == 0xA4) {
      lifted3_ = p3;
      Put(e_, subject, 3, '0');
    }
  }

  void LiftEndMark(int16_t k) {
    liftedEnd_ = HeadAt(e_, k, kPosStretchEnd) == kStretchEnd;
    if (liftedEnd_) Put(e_, Head(e_, k), kPosStretchEnd, ' ');
  }

  void RestoreMarks() {
    // The marks go to whichever elements are first and last now, so they still enclose the variant
    // after the move.
    if (liftedBegin_) Put(e_, Head(e_, v_->first), kPosStretchBegin, kStretchBegin);
    if (liftedEnd_) Put(e_, Head(e_, v_->last), kPosStretchEnd, kStretchEnd);
    if (lifted3_ != 0) Put(e_, Head(e_, S_), 3, lifted3_);
  }

  // The emptied auxiliaries pass their form on to the verb, then the subject's elements are moved
  // behind it. The words are handled first, while E_ still points at the verb.
  void ApplyImpersonal() {
    LiftSubjectMarks();
    LiftEndMark(E_);
    const int16_t F = EmptyAuxiliaries(e_, E_, nullptr);
    const int16_t verb = Head(e_, E_);
    // Lifts the form above 1000 once: 3 becomes 1003, and 1003 stays.
    SetWordFormCode(e_, verb, F < 1001 ? int16_t(F + 1000) : F);
    Put(e_, verb, 19, 'i');
    Put(e_, verb, 16, '0');
    Put(e_, verb, 6, '0');
    // Elements S_ to P_ - 1 go behind the verb. With the subject at 1 and the verb at 2 the verb
    // is then at 1, and the introducer becomes 2.
    MoveClauseElements(e_, S_, int16_t(P_ - 1), E_, v_);
    v_->introducer = int16_t(S_ + 1);
    RestoreMarks();
  }

  // Turns the verb into a form without its auxiliaries and gives it another subject: the
  // prepositional object, the inserted pronoun, or for a promoted kind the old subject's person
  // marked on the verb. The order is fixed: marks off, letters and forms, moves, pronoun choice,
  // marks back.
  void ApplySubjectPronoun() {
    // Behind a connector the connector itself, not the introducer, is the word whose pronoun is
    // chosen.
    const int16_t T = R_ ? int16_t(S_ - 1) : S_;
    LiftSubjectMarks();
    // The end mark may sit on the last element that the subject is moved behind: the object's end,
    // or the later of verb and preposition.
    LiftEndMark(D_ != 0 ? C_ : (E_ > G_ ? E_ : G_));
    const int16_t subject = Head(e_, S_);
    // The two pronouns trade roles: the subject's letter 'r' becomes 'o', while an object pronoun
    // below gets 'r' and its form 4 becomes 1.
    if (Cat(e_, subject) == 'm' && At(e_, subject, 6) == 'r') Put(e_, subject, 6, 'o');
    if (D_ != 0 && HeadCat(e_, O_) == 'm') {
      const int16_t o = Head(e_, O_);
      Put(e_, o, 6, 'r');
      WordRecord& r = e_->words[o];
      if (IsAdjParadigm101To110(e_, r.paradigms[0]) && r.forms[0] == 4) r.forms[0] = 1;
    }
    const int16_t verb = Head(e_, E_);
    if (K_ == kPromoted) {
      Put(e_, verb, 19, 'i');
      Put(e_, verb, 16, '0');
      if (At(e_, verb, 12) == 'v') Put(e_, verb, 12, 'd');
    } else if (G_ != 0) {
      Put(e_, verb, 19, 'i');
      if (WordRecord* r = Writable(e_, verb)) CopyGovernmentPairs(e_, r->code, r->code, 'p', 'i');
    } else {
      // Letter 19 selects the source of letter 16, so it has to be read before the next line
      // overwrites it.
      Put(e_, verb, 16, At(e_, verb, 19) == 'r' ? At(e_, verb, 1098) : At(e_, verb, 113));
      Put(e_, verb, 19, 't');
    }
    Put(e_, verb, 6, '0');
    int16_t U = 0;
    const int16_t F = EmptyAuxiliaries(e_, E_, &U);
    SetWordFormCode(e_, verb, K_ == kLinked ? int16_t(F + 1000) : F);
    if (D_ != 0) {
      // The preposition's word is emptied and recoded but keeps its place, so the element indexes
      // stay valid for the moves.
      SetEmptyTranslation(e_, Head(e_, D_));
      SetEmptyAdverbCode(e_, Head(e_, D_));
      if (K_ == kPromoted) {
        v_->introducer = O_;
      } else {
        const int16_t S = S_, P = P_, O = O_, C = C_, to = G_ != 0 ? G_ : E_;
        Put(e_, subject, kPosPlacedMark, ' ');
        // Two moves bring the object to the front. From subject, verb, preposition, object the
        // first gives verb, subject, preposition, object; the second puts those first three behind
        // the object: object, verb, subject, preposition.
        MoveClauseElements(e_, S, int16_t(P - 1), to, v_);
        MoveClauseElements(e_, S, int16_t(O - 1), C, v_);
      }
    } else {
      // This must precede the move, because it finds the verb element and the inserted one through
      // E_.
      TakePronounWord(U);
      if (K_ == kPromoted) {
        v_->introducer = int16_t(E_ - 1);
      } else {
        Put(e_, subject, kPosPlacedMark, ' ');
        MoveClauseElements(e_, S_, int16_t(P_ - 1), G_ != 0 ? G_ : E_, v_);
      }
    }
    if (K_ == kPromoted) ChooseSubjectPronoun(T);
    RestoreMarks();
  }

  // The inserted element E - 1 takes the first word of the verb element (U
  // brought to the front first) as its pronoun word.
  void TakePronounWord(int16_t U) {
    ClauseWorkspace& c = e_->clause;
    const int16_t first = Start(e_, E_);
    // U is brought to the front of the verb element so that it is the word given away below.
    if (U > first) RotateWords(e_, first, int16_t(U - 1), U);
    int16_t w = c.elementHead[E_ - 1];
    // With verb words 7 to 9 the pronoun element takes 7 and the verb element then starts at 8.
    // InsertPronounElement has made sure that the start lies before the head, so the verb keeps
    // its head word.
    if (!ownWord_) {
      w = Start(e_, E_);
      c.elementStart[E_ - 1] = c.elementHead[E_ - 1] = w;
      ++c.elementStart[E_];
    }
    c.elementStart[E_ - 1] = w;
    SetEmptyTranslation(e_, w);
    LayTemplate(e_, w, K_ == kLinked ? kSingularPronounTemplate : kPluralPronounTemplate, false);
  }

  // Only the presence of a nonempty preposition text matters; the text itself is dropped.
  bool HasGovernedPreposition(int16_t T, int16_t t) {
    char text[kWordTranslationSize] = "";
    int16_t value = 0;
    return GetGovernedPreposition(e_, At(e_, t, kPosGovernmentLetter), T, &value, text, 0) != 0 && text[0] != '\0';
  }

  // The subject-pronoun step of the promoted subject T.
  void ChooseSubjectPronoun(int16_t T) {
    const int16_t t = Head(e_, T);
    if (G_ != 0) {
      const int16_t g = Head(e_, G_);
      const unsigned char english = At(e_, g, 5);
      const GovernmentPair pair = FindGovernmentPair(e_, CodeOf(e_, h_), english);
      // A pair with the letter '0' counts as none. With a match the Spanish letter goes to the
      // subject and the English preposition loses its translation; otherwise both get 0xFF and the
      // preposition keeps its text.
      if (pair.english != '0' && pair.english == english) {
        Put(e_, t, kPosGovernmentLetter, pair.spanish);
        SetEmptyTranslation(e_, g);
        SetEmptyAdverbCode(e_, g);
      } else {
        Put(e_, t, kPosGovernmentLetter, 0xFF);
        SetEmptyAdverbCode(e_, g);
        Put(e_, g, kPosSubclass, 0xFF);
      }
    } else {
      Put(e_, t, kPosGovernmentLetter, At(e_, h_, 113));
    }
    Put(e_, t, kPosPlacedMark, ' ');
    // With a preposition after the verb no person is noted.
    if (G_ != 0) return;
    const unsigned char q = AtIn(e_, h_, 113, "dB") ? 3 : 2;
    // The kept c6_ is tested because letter 6 of the verb is '0' by now.
    bool show = AtIn(e_, h_, 113, "tdB") || c6_ == 'p' || c6_ == 'y';
    int row = kNoPronounRow;
    const WordRecord& r = Rec(e_, t);
    // A conjunction or comma behind the subject means a list. A pronoun in it is matched by its
    // features below and keeps its text.
    const bool beforeList = In(HeadCat(e_, T + 1), "c,");
    if (!IsAdjParadigm101To110(e_, r.paradigms[0]) || beforeList) {
      const size_t n = std::strlen(r.translation);
      if (n >= 5 && std::strcmp(r.translation + n - 5, "ello#") == 0 && !beforeList) {
        if (!HasGovernedPreposition(T, t)) SetEmptyTranslation(e_, t);
        row = kElloRow;
      } else {
        AgreementFeatures agreement;
        DeriveWordAgreement(e_, t, &agreement, 0);
        char gender = 0, number = 0, person = 0;
        GetAgreementLetters(&agreement, &gender, &number, &person);
        // Several subject elements together take a plural pronoun, whatever the number of this
        // one.
        if (e_->clause.levelElementCount[1] > 1) number = 'm';
        for (int i = 0; kPronounRows[i].paradigm != 0; ++i) {
          const PronounRow& p = kPronounRows[i];
          if (p.number == number && p.person == person && p.gender == gender) {
            row = i;
            break;
          }
        }
        if (Cat(e_, t) == 'm') Put(e_, t, kPosPronounSubject, 'w');
      }
    } else {
      for (int i = 0; kPronounRows[i].paradigm != 0; ++i) {
        // For a pronoun the paradigm itself selects the row, so 705 and 710 are told apart from
        // 702 and 707 here.
        if (kPronounRows[i].paradigm != r.paradigms[0]) continue;
        row = i;
        // With a governed preposition the pronoun stays and takes form 4. Without one its text is
        // dropped, and the verb has to show the person instead.
        if (HasGovernedPreposition(T, t)) {
          e_->words[t].forms[0] = 4;
        } else {
          SetEmptyTranslation(e_, t);
          show = true;
        }
        break;
      }
    }
    if (show && !J_ && !R_) {
      // Row 3, paradigm 704, is written as '4'. Without a match the letter is ';'.
      Put(e_, h_, kPosDroppedPersonRow, static_cast<unsigned char>('1' + row));
      Put(e_, h_, kPosDroppedPersonKind, static_cast<unsigned char>('1' + q));
    }
  }

  CEngine* e_;
  ClauseVariant* v_;
  int16_t P_ = 0, S_ = 0, h_ = 0, D_ = 0, O_ = 0, C_ = 0, G_ = 0, E_ = 0;
  int16_t K_ = kNone;
  bool final_ = false, J_ = false, R_ = false;
  unsigned char c6_ = 0;
  bool liftedBegin_ = false, liftedEnd_ = false;
  bool ownWord_ = false;  // the inserted element got a word of its own
  unsigned char lifted3_ = 0;
};

}  // namespace

void PrepareVariantTransfer(CEngine* e, ClauseVariant* v) {
  if (e == nullptr || e->words == nullptr || v == nullptr) return;
  VariantPreparation(e, v).Run();
}

// Replaces the variants of word i and leaves its code alone. Copying stops at the first paradigm
// 0, and the remaining slots are cleared so that no old variant survives behind the new ones.
void CopyVariantsFromRecord(CEngine* e, int16_t i, const WordRecord* record) {
  WordRecord* w = Writable(e, i);
  if (w == nullptr || record == nullptr) return;
  // The last slot keeps the word id.
  constexpr int kSlots = kWordArraySize - 1;
  int n = 0;
  for (; n < kSlots && record->paradigms[n] != 0; ++n) {
    w->paradigms[n] = record->paradigms[n];
    w->forms[n] = record->forms[n];
    w->thirdValues[n] = record->thirdValues[n];
  }
  for (int k = n; k < kSlots; ++k) w->paradigms[k] = w->forms[k] = w->thirdValues[k] = 0;
  std::memcpy(w->translation, record->translation, kWordTranslationSize);
  w->translation[kWordTranslationSize - 1] = '\0';
}

// Returns the element of the first suitable preposition behind k, or 0. Nested stretches are
// skipped, and a word of category i, e or v ends the search. The result lies before last, so the
// object element x + 1 is still within range.
int16_t FindPrepositionalObjectElement(CEngine* e, int16_t k, int16_t last) {
  for (int16_t x = int16_t(k + 1); x < last;) {
    if (SkipNestedForward(e, &x, last) == 0 || x >= last) return 0;
    const int16_t h = Head(e, x);
    if (Cat(e, h) == 'p' && At(e, h, 5) == 'd' && In(HeadCat(e, x + 1), "mn") &&
        !In(HeadAt(e, x + 1, kPosCountability), kRefusesPrepositionalObject))
      return x;
    if (In(Cat(e, h), "iev")) return 0;
    ++x;
  }
  return 0;
}

int16_t IsSingularDeterminerElement(CEngine* e, int16_t k) {
  const int16_t w = Start(e, k);
  return Valid(e, w) && IsSingularDeterminerAt(e, w) != 0 ? 1 : 0;
}

// Looks the two words up as one expression and, with apply set, takes its data over. The result
// has bit 1 for the first word and bit 2 for the second, and is the same without apply. Words
// marked 'D' have been handled before and give 0.
int16_t CheckGovernedPair(CEngine* e, int16_t a, int16_t b, int16_t type, int16_t apply) {
  if (At(e, a, kPosExpressionDone) == 'D' || At(e, b, kPosExpressionDone) == 'D') return 0;
  WordRecord first;
  WordRecord second;
  InitWordRecord(&first);
  InitWordRecord(&second);
  const int16_t found = LookUpWordPairExpression(e, a, b, &first, &second);
  if (found == 0 || apply == 0) return found;
  WordRecord* A = Writable(e, a);
  if ((found & 1) != 0 && A != nullptr) {
    int16_t form = 0;
    if (type == kPairVerbSubject || type == kPairVerbObject) {
      int16_t paradigm = 0;
      // The verb's form must be read before the variants are replaced; it is set again further
      // down. The remainder drops the thousands, so 1003 becomes 3.
      if (FindVerbParadigm(e, a, &paradigm, &form) == 0) form = 0;
      form = int16_t(form % 1000);
      CopyVariantsFromRecord(e, a, &first);
    }
    if (type == kPairVerbSubject) {
      SelectComplementVariants(e, a, 5);
      CopyGovernmentPairs(e, first.code, A->code, 't', 't');
      CopyGovernmentPairs(e, first.code, A->code, 'p', 'p');
      const unsigned char p16 = CodeLetter(first.code, 16);
      Put(e, a, 6, p16 == '0' ? 'a' : p16);
    } else if (type == kPairVerbObject) {
      const unsigned char k = At(e, a, kPosComplementKind);
      // A letter outside this list gives -1, and the variants then stay unselected.
      const int16_t kind = k == 't' ? 1 : k == 'i' ? 0 : k == 'l' ? 2 : k == 'g' ? 3 : k == 'a' ? 5 : -1;
      if (kind >= 0) SelectComplementVariants(e, a, kind);
      CopyGovernmentPairs(e, first.code, A->code, 'e', 'e');
      const unsigned char own = At(e, a, 16);
      const unsigned char theirs = CodeLetter(first.code, 9);
      const bool theirsFB = theirs == 'f' || theirs == 'b';
      const bool ownFB = own == 'f' || own == 'b';
      // When only the expression has 'f' or 'b' the letter becomes 't', when only the word has one
      // it stays, and in the other cases the expression's letter is taken.
      if (theirsFB && !ownFB)
        Put(e, a, 16, 't');
      else if (!(ownFB && !theirsFB))
        Put(e, a, 16, theirs);
    } else if (type == kPairParticiples || type == kPairPhraseParticiple) {
      // The old code is needed twice after being overwritten: its first letter for the participle
      // step, and the stretch from index 1025 on, which is put back last so that neither step can
      // change it.
      const WordRecord saved = *A;
      // The expression's code, translation and variants; the word keeps its
      // place, its source text and its id.
      std::memcpy(A->code, first.code, kCodeSize);
      CopyVariantsFromRecord(e, a, &first);
      int16_t lastVerb = 0;
      MakeParticipleOrAdjectiveAt(e, a, saved.code[0], &lastVerb, 0);
      std::memcpy(A->code + 1025, saved.code + 1025, size_t(1535 - 1025));
    }
    if ((type == kPairVerbSubject || type == kPairVerbObject) && form != 0) SetWordFormCode(e, a, form);
    Put(e, a, kPosExpressionDone, 'D');
  }
  if ((found & 2) != 0 && Valid(e, b)) {
    // The forms are mapped in the local record, before they are copied to the word.
    if (At(e, b, 4) == 'm')
      for (int n = 0; n < kWordArraySize && second.paradigms[n] != 0; ++n)
        second.forms[n] = MapFormCode(e, second.paradigms[n], second.forms[n], 0);
    CopyVariantsFromRecord(e, b, &second);
    Put(e, b, kPosExpressionDone, 'D');
    int hashes = 0;
    for (const char* t = e->words[b].translation; *t != '\0'; ++t) hashes += *t == '#';
    // With more than one '#' in the second word's translation, both words share a new link mark.
    // CombineWordTranslations then pairs their variants in order instead of forming all
    // combinations.
    if (hashes > 1) {
      const unsigned char link = NextPairLink(e);
      Put(e, b, kPosLinkMark, link);
      Put(e, a, kPosLinkMark, link);
    }
  }
  return found;
}

void TransferModifierAt(CEngine* e, int16_t i, int16_t noun, int16_t type) { CheckGovernedPair(e, i, noun, type, 1); }

}  // namespace en_es
