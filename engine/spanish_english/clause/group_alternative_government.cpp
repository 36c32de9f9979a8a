// The government of a sub-clause by a verb of the enclosing level or by an
// adjective right before it, read from the governor's verb frames.
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/clause_homonyms_services.h"  // HasPrepGovernor
#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_navigation.h"  // IsClauseOpenerAt
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

// Decides which word governs the clause opened at d and copies the values of the frame that fits
// into a record. Run first settles the clause's own verb and the preposition before d, then seeks
// a verb governor in level k-1 and tries its frames, and only after that turns to an adjective.
// The steps share verb_, prep_ and governor_, and frame matching reads all three, so they must be
// set in that order. The first frame that passes fills the record; otherwise the caller gets the
// empty one.
constexpr int16_t kThirdPerson = 4;
constexpr int16_t kSingular = 1;
constexpr int16_t kTenseFormsA[] = {1, 2, 4, 8, 128};
constexpr int16_t kTenseFormsB[] = {16, 32, 64};

using Pos = int16_t;
Pos P(int p) { return static_cast<Pos>(p); }

class CClauseGovernment {
 public:
  CClauseGovernment(CEngine* e, int16_t k, int16_t d) : e_(e), k_(k), d_(d) {}

  GovernmentRecord Run() {
    GovernmentRecord none = Empty();
    verb_ = ClauseVerb();
    if (verb_ == nullptr) return none;
    prep_ = V(d_ - 1) && Is(d_ - 1, 'p') ? d_ - 1 : -1;
    if (k_ > 0 && V(e_->predicate[k_ - 1])) {
      // A failed search ends here without trying an adjective. A governor whose frames do not fit
      // still falls through to the adjective step, with governor_ left set.
      if (!FindVerbGovernor()) return none;
      if (MatchReadings(governor_, 'v')) return record_;
    }
    const int e = AdjectiveGovernor();
    if (e >= 0 && MatchReadings(e, 'a')) return record_;
    return none;
  }

  static GovernmentRecord Empty() {
    GovernmentRecord r{};
    // Position 0 is a real position, so zeroing alone would look like a governor found; -1 fails
    // the validity test in HasClauseGovernor.
    r.word = -1;
    r.predicateVariant = -1;
    return r;
  }

 private:
  // Neighbours such as d - 1 or l + 1 are computed freely and tested here before a word is read;
  // with d = 0 the position asked for is -1.
  bool V(int p) const { return IsValidPosition(e_, P(p)) != 0; }
  bool Is(int p, char cls) const { return V(p) && WordHasClassReading(e_, GetWordAt(e_, P(p)), cls) != 0; }
  CWord* FirstAlternative(int p) const { return GetWordAtAlt(e_, P(p), 0); }
  bool HasRow(CWord* w, int16_t col, int16_t val, int16_t col2 = -1, int16_t val2 = 0) const {
    return w != nullptr && WordHasVerbFeatureRow(e_, w, col, val, col2, val2, -1, 0) != 0;
  }
  template <size_t N>
  bool HasFormOf(CWord* w, const int16_t (&forms)[N]) const {
    for (int16_t f : forms)
      if (HasRow(w, kFeatureVerbForm, f)) return true;
    return false;
  }

  // The clause's own verb: the level's predicate, or a verb joined into the
  // subject position d.
  CWord* ClauseVerb() const {
    // A predicate counts with its first alternative only, while the slot at d is searched through
    // all its alternatives for a verb reading.
    if (V(e_->predicate[k_])) return FirstAlternative(e_->predicate[k_]);
    if (!V(d_) || GetSlotAt(e_, d_)->role != 'S') return nullptr;
    CWordSlot* s = GetSlotAt(e_, d_);
    for (int i = 0; i < s->Count(); ++i)
      if (WordHasClassReading(e_, s->GetAt(i), 'v') != 0) return s->GetAt(i);
    return nullptr;
  }

  // Step 4: false answers the empty record at once.
  bool FindVerbGovernor() {
    const int p = e_->predicate[k_ - 1];
    const int candidate = e_->candidateGroup[k_ - 1].word;
    // Runs at most twice: the earlier verb comes from the same store entry each time and must lie
    // strictly left of l. With p = 7 and an earlier verb at 3, the second turn has l = 3 and
    // cannot step again.
    for (int l = p;;) {
      if (!V(e_->predicate[k_])) return false;
      // At p itself a third person singular form is not enough when the candidate is valid and has
      // a single class; the tests below then decide. An earlier verb needs only the form.
      if (HasRow(FirstAlternative(l), kFeaturePerson, kThirdPerson, kFeatureNumber, kSingular) &&
          (l != p || !V(candidate) || HasSingleClassAt(e_, P(candidate)) == 0)) {
        // A comma right after the accepted verb ends the whole search, the adjective step
        // included.
        if (V(l + 1) && GetClassLetterAt(e_, P(l + 1)) == ',') return false;
        governor_ = l;
        return true;
      }
      const int last = e_->subClauseLast;
      const int earlier = last > 1 && last < SUB_CLAUSE_MAX ? e_->subClauses[last].verb : -1;
      if (V(earlier) && earlier < l &&
          (WordHasCodeIn(e_, GetWordAt(e_, P(l)), 'v', 13, "oz") != 0 ||
           WordHasCodeIn(e_, GetWordAt(e_, P(l)), 'v', 131, "oz") != 0)) {
        l = earlier;
        continue;
      }
      // Without the accepted form, l governs only if a comma lies between the candidate and p. The
      // stretch is measured to p even when l has moved to the earlier verb.
      if (!V(candidate) || RunHasCommaBetween(e_, P(candidate), P(p)) == 0) return false;
      governor_ = l;
      return true;
    }
  }

  // Step 5: the adjective right before the clause, else the one right after
  // the verb governor candidate; without a candidate there is no such
  // position (position 0 is no stand-in for it).
  int AdjectiveGovernor() const {
    if (V(d_ - 1) && Is(d_ - 1, 'a')) return d_ - 1;
    if (V(governor_) && V(governor_ + 1) && Is(governor_ + 1, 'a')) return governor_ + 1;
    return -1;
  }

  // Readings are tried in stored order and, within each, frames in table order; the first fit
  // wins, so that order is a priority. Only readings of class cls count, which keeps a word's verb
  // frames out when it is tried as an adjective.
  bool MatchReadings(int g, char cls) {
    CWord* w = GetWordAt(e_, P(g));
    for (int i = 0; i < ReadingCount(w); ++i) {
      const CHomonym* h = ReadingOf(w, i);
      if (h->partOfSpeech != cls || h->verbFrames == nullptr) continue;
      for (int j = 0; j < kVerbFrameEntries; ++j) {
        VerbPattern f{};
        if (!ReadVerbFrameAt(h, j, &f) || !FramePresent(f) || !Matches(f, g, cls == 'a')) continue;
        Fill(f, g, cls == 'a');
        return true;
      }
    }
    return false;
  }
  static bool ReadVerbFrameAt(const CHomonym* h, int j, VerbPattern* out) {
    VerbPattern all[kVerbFrameEntries];
    // Decodes the whole table to pick one entry; when that fails, the caller skips entry j.
    if (!ReadFrameRecords(h->verbFrames, all, kVerbFrameEntries)) return false;
    *out = all[j];
    return true;
  }

  bool Matches(const VerbPattern& f, int g, bool adjective) const {
    // The frame's tense group must cover a form the clause verb has: a verb with only form 32
    // needs a frame with group B set, one with only form 8 needs group A. A frame with neither
    // group never fits.
    if (!((FrameTenseGroupB(f) != 0 && HasFormOf(verb_, kTenseFormsB)) ||
          (FrameTenseGroupA(f) != 0 && HasFormOf(verb_, kTenseFormsA))))
      return false;
    // An adjective may lack a verb governor only if its frame allows standalone use. A governor
    // whose own frames failed still counts as present.
    if (adjective && !V(governor_) && FrameStandaloneUse(f) == 0) return false;
    const bool sentence = e_->wordList == nullptr;
    // Both subject tests are skipped when a word list is set. Otherwise a set flag demands a
    // subject, and a clear flag limits which subject may be there.
    if (sentence && FrameSubjectFlag(f) != 0 && HasSubject(e_, 0, -1) == 0) return false;
    if (sentence && FrameSubjectFlag(f) == 0 && !SubjectShapeFits(adjective)) return false;
    if (!adjective && FrameNeedsClitic(f) != 0 && !CliticBefore(g)) return false;
    // The preposition must agree both ways: a frame without one rejects a clause that has one
    // before d, and a frame with one needs the same code letter there. Code '0' matches no frame.
    if (FramePrep(f) == 0) return prep_ < 0;
    const char code = static_cast<char>(GetCodeOfClassAt(e_, P(prep_), 'p', 3));
    return prep_ >= 0 && code != '0' && code == FramePrep(f);
  }

  // Accepts no subject, d itself as subject, or a subject word that is also an object word. Two
  // narrower cases follow, the last for adjective governors only.
  bool SubjectShapeFits(bool adjective) const {
    if (HasSubject(e_, 0, -1) == 0 || IsSubjectWord(e_, 0, d_, -1) != 0) return true;
    const int s = GetSubjectWord(e_, 0, -1);
    if (IsObjectWord(e_, 0, P(s), -1) != 0) return true;
    if (Is(d_, 'j') && prep_ < 0 && HasObject(e_, 0, -1) == 0 && V(s) &&
        WordHasCodeIn(e_, GetWordAt(e_, P(s)), 'm', 4, "ed") != 0 && !(V(s - 1) && Is(s - 1, 'p')))
      return true;
    return adjective && V(s) && IsClauseOpenerAt(e_, P(s)) != 0 && RunHasPrepGovernor(e_, P(s)) != 0;
  }

  // A pronoun of code position 3 'x' from g-1 leftwards inside level k-1.
  bool CliticBefore(int g) const {
    // Level k-1 exists here, since only verb governors reach this scan and they are sought only
    // for k > 0. The first position outside that level stops it.
    for (int p = g - 1; V(p) && IsWordInClause(e_, P(p), P(k_ - 1)) != 0; --p)
      if (WordHasCodeIn(e_, GetWordAt(e_, P(p)), 'm', 3, "x") != 0) return true;
    return false;
  }

  void Fill(const VerbPattern& f, int g, bool adjective) {
    record_ = Empty();
    // A valid word is what marks the record as found, so this runs only after a frame has matched.
    record_.word = d_;
    record_.predicatePos = P(g);
    record_.predicateVariant = GetSlotAt(e_, P(g))->current;
    record_.subjectFlag = FrameSubjectFlag(f);
    record_.kind = static_cast<uint8_t>(FrameKind(f));
    record_.framePrep = FramePrep(f);
    record_.letters[0] = f.objectMark;
    record_.letters[1] = f.objectLetter;
    record_.tenseGroupA = FrameTenseGroupA(f);
    record_.tenseGroupB = FrameTenseGroupB(f);
    record_.byteValue = FrameByteValue(f);
    // Stays 0 for a verb governor, whatever its frame holds.
    record_.standaloneUse = adjective ? FrameStandaloneUse(f) : 0;
    record_.value = FrameComplementForm(f);  // the i16 after standaloneUse
    record_.finalByte = FrameFinalByte(f);
  }

  CEngine* e_;
  int16_t k_, d_;
  CWord* verb_ = nullptr;
  int prep_ = -1;
  int governor_ = -1;
  GovernmentRecord record_{};
};

}  // namespace

// The record is emptied before the arguments are checked, so a null engine or a level out of range
// still leaves the caller a readable empty record.
void FindClauseGovernment(CEngine* engine, GovernmentRecord* out, int16_t k, int16_t d) {
  if (out == nullptr) return;
  *out = CClauseGovernment::Empty();
  if (engine == nullptr || engine->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return;
  *out = CClauseGovernment(engine, k, d).Run();
}

// Runs the full search again and keeps only the yes or no; a caller that needs the values should
// call FindClauseGovernment once instead.
int16_t HasClauseGovernor(CEngine* engine, int16_t k, int16_t d) {
  GovernmentRecord r{};
  FindClauseGovernment(engine, &r, k, d);
  return engine != nullptr && IsValidPosition(engine, r.word) != 0 ? 1 : 0;
}

}  // namespace es_en
