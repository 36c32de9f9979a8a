// The direct-object frame of a verb that fits a clitic pronoun before it.
// The slot tests (alternatives, head indexes, the clause level's subjects)
// exist only in the sentence stage; in the lexical phase the verb word itself
// stands for every alternative and no second pass is made.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_objects.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/noun_group_bounds_words.h"

namespace es_en {

using namespace group_words;

namespace {

// Chooses which direct-object frame of a verb matches a clitic pronoun standing one or two words
// before it. The public functions reject bad positions and hand the rest to a short-lived
// CObjectFrame, which collects the verb's 'A' frames and applies rules that depend on where the
// clitic stands. When the rules find nothing, the sentence stage may repeat them once with the
// first head alternative. The verb alternative, the collected frames and their count change
// together between passes, while the form word is fixed at construction.
constexpr int16_t kThirdPerson = 4;

class CObjectFrame {
 public:
  CObjectFrame(CEngine* e, int16_t h, int16_t v, int16_t o, int16_t k)
      : e_(e), h_(h), v_(v), o_(o), k_(k), sentence_(e->wordList == nullptr) {
    // Set once, before any rule runs. The form tests keep reading this word even after the second
    // pass has moved v_ to another alternative.
    form_ = sentence_ ? FormWord() : GetWordAt(e, h);
    Collect();
  }

  GovernmentFrame Run() {
    // Two passes at most. With second 0, current 2 and v_ 2, the first pass tries alternative 2
    // and the second alternative 0; SecondPass then refuses a third.
    for (int pass = 0; pass < 2; ++pass) {
      const int found = FirstRules();
      if (found >= 0) return Result(found);
      if (!SecondPass()) break;
    }
    GovernmentFrame none{};
    none.word = -1;
    return none;
  }

 private:
  static constexpr int kRuleFour = -2;

  CWordSlot* Slot() const { return sentence_ ? GetSlotAt(e_, h_) : nullptr; }
  CWord* VerbWord() const { return sentence_ ? GetWordAtAlt(e_, h_, v_) : GetWordAt(e_, h_); }
  CWord* FormWord() const {
    CWordSlot* s = Slot();
    return s != nullptr && v_ == s->second ? SkipPrepositionPronounAltsAt(e_, h_) : GetWordAtAlt(e_, h_, v_);
  }
  void Collect() { count_ = CollectGovernments(e_, 'A', VerbWord(), frames_); }

  bool Clitic(int p) const { return Is(e_, p, 'm') && CodeIn(e_, p, 'm', 4, "ed"); }
  // Code position 19 'I' on the first reading, or on the first pronoun reading.
  bool IWordFirst(int p) const {
    CWord* w = V(e_, p) ? GetWordAt(e_, P(p)) : nullptr;
    return ReadingCount(w) > 0 && CodeLetter(ReadingOf(w, 0), 19) == 'I';
  }
  bool IWordPronoun(int p) const { return Code(e_, p, 'm', 19) == 'I'; }

  // Guards the index into e_->subjects. With k_ -1, or in the lexical phase, every subject test
  // built on it answers false and SubjectWord gives -1.
  bool Level() const { return sentence_ && k_ >= 0 && k_ < CLAUSE_LEVELS; }
  bool HasSubjectFor(int16_t v) const { return Level() && HasSubject(e_, k_, v) != 0; }
  int16_t SubjectWord() const { return Level() ? GetSubjectWord(e_, k_, -1) : -1; }
  bool SecondSubject() const { return Level() && V(e_, e_->subjects[k_][1].word); }
  bool ClashesWithSubject() const { return o_ == SubjectWord() && !SecondSubject(); }

  bool NonFiniteForm() const { return WordIsInfinitive(e_, form_) != 0 || WordIsGerund(e_, form_) != 0; }
  // A clitic whose letter 3 is 'x' needs support: a subject pronoun with letter 5 'o', or an
  // infinitive, gerund, imperative or third-person form. Any other clitic passes at once.
  bool Admitted() const {
    const int16_t s = SubjectWord();
    return Code(e_, o_, 'm', 3) != 'x' || (Is(e_, s, 'm') && Code(e_, s, 'm', 5) == 'o') || NonFiniteForm() ||
           WordIsImperative(e_, form_) != 0 ||
           WordHasVerbFeatureRow(e_, form_, kFeaturePerson, kThirdPerson, -1, 0, -1, 0) != 0;
  }
  bool LastHeadIsInfinitive() const {
    CWordSlot* s = Slot();
    CWord* last = s != nullptr ? GetWordAtAlt(e_, h_, s->third) : form_;
    return WordIsInfinitive(e_, last) != 0;
  }

  // Rules 1 to 3: a frame index, or -1 when they find none.
  int FirstRules() {
    if (form_ == nullptr || count_ == 0) return -1;
    // The position decides the rule for good: a clitic directly before the verb that fails
    // CliticBeforeVerb is not tried as one of two clitics.
    if (o_ == h_ - 1 && Clitic(o_)) return CliticBeforeVerb();
    if (o_ == h_ - 2 && Is(e_, h_ - 1, 'm') && CodeIn(e_, h_ - 1, 'm', 4, "beij") && Clitic(o_)) return TwoClitics();
    return -1;
  }

  int CliticBeforeVerb() {
    if (!Admitted()) return -1;
    if (!(!IWordFirst(o_) || NonFiniteForm() || (WordIsImperative(e_, form_) != 0 && !LastHeadIsInfinitive())))
      return -1;
    // The first fitting frame wins, even if a later one has a stronger flag. A frame with govFlags
    // 0 ends the search, and the zeroed tail of the array does the same.
    for (int i = 0; i < count_ && frames_[i].govFlags != 0; ++i) {
      const uint16_t f = frames_[i].govFlags;
      if (!sentence_) {
        if ((f & 6) != 0) return i;
        continue;
      }
      // Bit 4 fits unconditionally, bit 2 needs subjects, and bit 1 needs their absence for v_.
      // With flags 3 and k_ -1, bit 2 fails because no subject is found, and bit 1 then accepts
      // the frame.
      if ((f & 4) != 0) return i;
      if ((f & 2) != 0 && HasSubjectFor(-1) && HasSubjectFor(v_) && !ClashesWithSubject()) return i;
      if ((f & 1) != 0 && !HasSubjectFor(v_)) return i;
    }
    return -1;
  }

  int TwoClitics() {
    const int16_t current = Slot() != nullptr ? Slot()->current : v_;
    if (sentence_) {
      if (IWordPronoun(h_ - 1) && v_ == current && !IWordPronoun(o_)) return ThirdRule();
      // Frame 0 is taken whatever its flags; FirstRules has already made sure that count_ is not
      // 0. These two tests need v_ below the current alternative, which is the state after
      // SecondPass.
      if (v_ < current && IWordFirst(h_ - 1) && !IWordFirst(o_)) return 0;
      if (v_ < current && IWordFirst(h_ - 1) && IWordFirst(o_)) return -1;
    }
    return FirstOfThreeWithFlags2();
  }

  int ThirdRule() {
    if (HasSubjectFor(-1) && Clitic(o_) && HasSubjectFor(v_) && Admitted() && !ClashesWithSubject()) return -1;
    return FirstOfThreeWithFlags2();
  }

  int FirstOfThreeWithFlags2() const {
    // The flags must equal 2 exactly, so a frame with flags 3 is passed over here although the bit
    // tests of CliticBeforeVerb could take it.
    for (int i = 0; i < count_ && i < 3; ++i)
      if (frames_[i].govFlags == 2) return i;
    return -1;
  }

  // Rule 4: once, from the first head alternative when v is the current one
  // and the first head stands before it. The form word stays as it was.
  bool SecondPass() {
    CWordSlot* s = Slot();
    if (s == nullptr || secondPass_ || !(s->second < s->current && v_ == s->current)) return false;
    secondPass_ = true;
    v_ = s->second;
    // The frames belong to the alternative in v_, so they must be collected again whenever v_
    // changes.
    Collect();
    return true;
  }

  GovernmentFrame Result(int i) const {
    GovernmentFrame f = frames_[i];
    f.predicatePos = h_;
    // Records the alternative of the pass that succeeded, which can differ from the one the caller
    // gave.
    f.predicateVariant = v_;
    return f;
  }

  CEngine* e_;
  int16_t h_, v_, o_, k_;
  bool sentence_;
  bool secondPass_ = false;
  CWord* form_ = nullptr;
  GovernmentFrame frames_[kCollectedGovernments] = {};
  int count_ = 0;
};

}  // namespace

void FindObjectFrame(CEngine* engine, GovernmentFrame* out, int16_t h, int16_t v, int16_t o, int16_t k) {
  if (out == nullptr) return;
  *out = GovernmentFrame{};
  // The empty frame is written before the positions are checked, so a caller with an invalid h or
  // o still gets word -1 and not old contents.
  out->word = -1;
  if (!V(engine, h) || !V(engine, o)) return;
  *out = CObjectFrame(engine, h, v, o, k).Run();
}

void FindObjectFrameAt(CEngine* engine, GovernmentFrame* out, int16_t h, int16_t o, int16_t k) {
  CWordSlot* s = V(engine, h) && engine->wordList == nullptr ? GetSlotAt(engine, h) : nullptr;
  FindObjectFrame(engine, out, h, s != nullptr ? s->current : 0, o, k);
}

int16_t HasObjectFrameAt(CEngine* engine, int16_t h, int16_t o, int16_t k) {
  GovernmentFrame f{};
  FindObjectFrameAt(engine, &f, h, o, k);
  return f.subCode != 0 ? 1 : 0;
}

}  // namespace es_en
