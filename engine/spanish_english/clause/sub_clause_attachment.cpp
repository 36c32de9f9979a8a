// The attachment rules of one sub-clause (level 1) to its host (level 0):
// rules 1 to 8 test the governed verb group, the frame and the coordinated
// continuations; rules 9 to 12 find the opener, the state letter and the
// edits an attachment needs.
#include <cstring>

#include "engine/spanish_english/automata/clause_homonyms.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/clause/clause_fixup_rules.h"
#include "engine/spanish_english/clause/clause_level_rules.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/clause/group_alternative_government.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_restrictions.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_frames.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/verb_alternatives.h"

namespace es_en {

using namespace clause_structure;

namespace {

// The subject pronoun before a bare infinitive: the first row that the
// pronoun's person, number and gender pass gives its English paradigm
// (the adjective base + 81..87 are the personal pronouns I..they).
struct PronounRow {
  int16_t person, number, gender;  // gender 0: any
  int16_t paradigm;
  const char* text;
};
// Order matters, since the first fitting row wins: the rows of person 4 with a gender come before
// those with gender 0, which would otherwise take every gender.
constexpr PronounRow kSubjectPronouns[] = {
    {1, 1, 0, 81, ""},    {1, 2, 0, 86, ""},    {2, 1, 0, 82, "you"}, {2, 2, 0, 82, "you"},
    {4, 1, 1, 83, "h"},   {4, 1, 2, 84, ""},    {4, 1, 4, 85, "it"},  {4, 2, 1, 87, "th"},
    {4, 2, 2, 87, "th"},  {4, 1, 0, 83, "h"},   {4, 2, 0, 87, "th"},
};
static_assert(sizeof kSubjectPronouns / sizeof kSubjectPronouns[0] == 11);
// Used when no row fits or there is no word at all; it names the same paradigm as the row {4, 1,
// 1}.
constexpr PronounRow kPronounFallback = {0, 0, 0, 83, "h"};

// Government marks of the short codes by preposition class.
struct GovernmentMark {
  char letter;
  const char* mark;
};
// Read at the end of rule 12: the letter is code 3 of the preposition before the opener. A letter
// missing from the table leaves the governor's readings as they are.
constexpr GovernmentMark kGovernmentMarks[] = {{'a', "^"},    {'x', "\xBC"}, {'r', "\x0C"}, {'c', "="}, {'d', "]"},
                                               {'e', "\x07"}, {'p', "\x0B"}, {'o', "\x1C"}, {'s', "}"}};
static_assert(sizeof kGovernmentMarks / sizeof kGovernmentMarks[0] == 9);

bool IsSub(CEngine* e, int p) { return Is(e, p, 'j'); }
bool SubE(CEngine* e, int p) { return IsSub(e, p) && Code(e, p, 'j', 3) == 'e'; }
bool PronQ(CEngine* e, int p) { return Valid(e, p) && HasPronounCode3At(e, I16(p), 'q') != 0; }
bool Opener(CEngine* e, int p) { return Valid(e, p) && IsClauseOpenerAt(e, I16(p)) != 0; }
bool Single(CEngine* e, int p) { return Valid(e, p) && HasSingleClassAt(e, I16(p)) != 0; }
bool Mixed(CEngine* e, int p) { return Valid(e, p) && HasMixedClassesAt(e, I16(p)) != 0; }
bool Conj(CEngine* e, int p) { return Is(e, p, 'c'); }
// The code CAnalysis::FinalJoin sets on a governed verb when it absorbs a 'k' word with code 3
// 'i'.
bool Code417i(CEngine* e, int p) { return HasCode(e, p, 'v', 417, 'i'); }
bool InfAt(CEngine* e, int p) { return IsInfinitive(e, First(e, p)); }
// Asks with '?' whether the verb has a row with these column and value pairs; c2 = -1 leaves the
// second pair out.
bool HasVerbRow(CEngine* e, int p, int16_t c1, int16_t v1, int16_t c2, int16_t v2) {
  CWord* w = First(e, p);
  return w != nullptr && ApplyVerbFeatureOp(e, w, '?', c1, v1, c2, v2, -1, 0, -1, 0) != 0;
}
void SetThatCodes(CHomonym* h) {
  if (h == nullptr) return;
  h->partOfSpeech = 'j';
  h->grammarCode[0] = 'j';
  h->grammarCode[2] = 'b';
  // Codes 3 to 8 are blanked to '0' before code 3 gets its 'e'; in the other order the 'e' would
  // be lost. SubE recognises the inserted word by exactly this 'j' and 'e'.
  std::memset(h->grammarCode + 3, '0', 6);
  h->grammarCode[3] = 'e';
}

class CRules {
 public:
  explicit CRules(CStructureRun& run) : r_(run), e_(run.e) {}
  Outcome Run();

 private:
  int16_t P0() const { return e_->predicate[0]; }
  int16_t P1() const { return e_->predicate[1]; }
  int16_t H() const { return Verb(e_, r_.Cur() - 1); }
  int16_t Cs1() const { return e_->clauseStart[1]; }
  ValencySlot& F0() const { return r_.frame[0]; }
  void ClearFrame() {
    // Zeroed positions would point at word 0, so after the memset the three position fields are
    // set to -1, meaning none.
    std::memset(r_.frame, 0, sizeof r_.frame);
    for (ValencySlot& s : r_.frame) s.argumentPos = s.predicatePos = s.predicateAlt = -1;
  }
  Outcome Defer() {
    // Deferral ends the current resume cycle as well, so the flag is cleared together with the
    // outcome.
    r_.resumedOnce = false;
    return Outcome::Defer;
  }

  void ObjectClauseAfterPattern();
  bool Outcome4To8(Outcome* out);
  bool Coordinated(Outcome* out);
  bool OpenerRule(Outcome* out);
  void StartOfSubClause();
  void BareInfinitive();
  bool SubjectAndOpener(Outcome* out, bool* restart);
  Outcome Subordinator();

  CStructureRun& r_;
  CEngine* e_;
  // The opener record came from SetOpenerFrame: a clause-government entry,
  // whose form groups sit elsewhere than a verb frame's tense groups.
  bool governmentEntry_ = false;
};

// Rule 2: the host's verb pattern '>' makes its object the subject of a
// "that" clause. The pattern needs its complement kind (the third letter
// after the clause preposition, '*' from kind 'e') and its byte value; the
// form letter 'u' that gives '>' writes no complement case.
void CRules::ObjectClauseAfterPattern() {
  ResetClauseFrame(e_, 0, I16(r_.Cur() - 1));
  OpenEmbeddedClause(e_, 1);
  FindClauseSubject(e_, 0);
  RunSynthesizeClause(e_, 0, 'X');
  // A local copy, so the tests below read the pattern as the synthesis left it.
  VerbPattern pattern{};
  std::memcpy(&pattern, &e_->verbPattern[0], sizeof pattern);
  int16_t object = GetObjectWord(e_, 0, -1);
  if (!Valid(e_, pattern.position) || FrameKind(pattern) != '>' || HasObject(e_, 0, -1) == 0 ||
      !Valid(e_, object) || !Valid(e_, P1()) || FrameComplementKind(pattern) == 0 || FrameByteValue(pattern) == 0)
    return;
  // The object turns into a subject and loses the preposition with code 3 'a'. Its position is
  // read again because the deletion shifts it.
  if (IsWordInClause(e_, I16(object - 1), 1) != 0 && Is(e_, object - 1, 'p') && Code(e_, object - 1, 'p', 3) == 'a') {
    DeleteWordAt(e_, I16(object - 1));
    object = GetObjectWord(e_, 0, -1);
  }
  // A noun restricts the verb through column 0 with value 4, the person of the "it" row in
  // kSubjectPronouns. A pronoun may be of another person, so it leaves the verb alone and gets
  // code 4 'a', the letter InsertSubjectPronoun also writes.
  if (!Is(e_, object, 'm'))
    ApplyFeatureOp(e_, First(e_, P1()), 'v', 'x', 0, 4, 5, 4, -1, 0, -1, 0);
  else
    SetPronounCode4At(e_, object, 'a');
  CWord* governed = First(e_, P1());
  CWord* host = First(e_, P0());
  // Gathers tense columns 3 and 8 from the filled rows of all the host's homonyms into successive
  // rows of each homonym of the governed verb, up to kFeatureRows. Person and number are not
  // copied, unlike in CAnalysis::ThatClause.
  for (int j = 0; governed != nullptr && host != nullptr && j < governed->homonyms.Count(); ++j) {
    FeatureMatrix& m = governed->homonyms.GetAt(j)->features;
    int row = 0;
    for (int h = 0; h < host->homonyms.Count() && row < kFeatureRows; ++h)
      for (const FeatureRow& src : host->homonyms.GetAt(h)->features.rows) {
        if (src[8] == 0 || row >= kFeatureRows) continue;
        m[row][8] = src[8];
        m[row][3] = src[3];
        ++row;
        CompactFeatureMatrix(e_, &m);
      }
  }
  RemoveVerbForm(e_, First(e_, P1()), 256);
  MovePosition(e_, object, P1());
  object = GetObjectWord(e_, 0, -1);
  e_->candidateGroup[1].word = object;
  // An object that still falls in level 0 sits at the border of the two clauses: level 1 now
  // starts with it and level 0 ends one word earlier.
  if (IsWordInClause(e_, object, 0) != 0) {
    e_->clauseStart[1] = object;
    --e_->clauseEnd[0];
  }
  ClearObject(e_, 0, -1);
  // Kept in a local because the insertion may shift the stored start. With the object at 6, "that"
  // takes 6, the object goes to 7 and the clause again starts at 6.
  const int16_t at = Cs1();
  if (InsertThatBefore(e_, at) != 0) {
    e_->clauseStart[1] = at;
    --e_->clauseEnd[0];
  }
}

// Rules 4 to 8; false when the entry goes on with rule 9.
bool CRules::Outcome4To8(Outcome* out) {
  const int16_t s = r_.s, h = H(), v = Verb(e_, r_.Cur());
  CWordSlot* hs = Valid(e_, h) ? GetSlotAt(e_, h) : nullptr;
  const bool joined = hs != nullptr && hs->second < hs->third;
  CWord* p1 = First(e_, P1());
  CWord* hc = Cur(e_, h);
  // A host position that holds a verb group is tried as governor when both verbs are infinitives,
  // or when both are gerunds and a conjunction stands before the start.
  if (joined && ((IsInfinitive(e_, p1) && IsInfinitive(e_, hc)) || (IsGerund(e_, p1) && IsGerund(e_, hc))) &&
      (IsInfinitive(e_, p1) || Conj(e_, s - 1)))
    RunMatchValencyFrame(e_, r_.frame, 1, h, 'v', v);
  if (Valid(e_, SlotWord(F0())) && RunApplyValencyFrame(e_, h, v, r_.frame) != 0) {
    r_.deferred = false;
    return false;
  }
  // Two infinitives in a row that form no group usually defer. The exception is a non-verb two
  // places back which has an infinitive among its later alternatives: then the rules go on.
  if (IsInfinitive(e_, p1) && InfAt(e_, h) && !joined) {
    const bool laterInfinitive = Valid(e_, s - 2) && !Is(e_, s - 2, 'v') && [&] {
      const int16_t a = FindNextVerbAlternative(e_, I16(s - 2), 0);
      return a >= 0 && IsInfinitive(e_, GetWordAtAlt(e_, I16(s - 2), a));
    }();
    if (!laterInfinitive) return (*out = Defer(), true);
  }
  if ((Valid(e_, s + 2) && HasPronounCode3At(e_, I16(s + 2), '9') != 0 && Is(e_, s + 1, 'p') &&
       Code(e_, s + 1, 'p', 3) == 'd' && Is(e_, s, 'n')) ||
      (Role(e_, s - 2) == 'S' && PronQ(e_, s - 2) && LetterAt(e_, s - 2, 19) == LetterAt(e_, s, 19) &&
       LetterAt(e_, s - 2, 19) != ' ')) {
    r_.deferred = false;
    return false;
  }
  return Coordinated(out);
}

// Rule 8: a coordinated sub-clause defers to the clause it continues.
bool CRules::Coordinated(Outcome* out) {
  // Decides whether the sub-clause continues an earlier one. A direct continuation goes straight
  // to the subject search; otherwise commas, openers and equal subordinators are weighed first.
  // Returning false passes the entry on to rule 9.
  const int16_t s = r_.s;
  const int cur = r_.Cur();
  const char before405 = LetterAt(e_, s - 2, 405);
  const bool direct = (Conj(e_, s - 1) && before405 != 'A' &&
                       !(before405 == 'S' && RunShareVerbForm(e_, I16(s - 2), P1()) != 0)) ||
                      (Code417i(e_, P1()) && Role(e_, s - 1) != 'S');
  // Clears both run flags, so a continuation ruled out here does not influence the entries that
  // follow.
  const auto giveUp = [&] {
    r_.conjunctionSeen = false;
    r_.deferred = false;
    return false;
  };
  if (!direct) {
    const bool commaBefore = IsComma(e_, s - 1);
    // conjunctionSeen comes from an earlier entry of the same run, so two clauses are compared in
    // person only after a conjunction has been met.
    const bool persons = Valid(e_, P0()) && r_.conjunctionSeen &&
                         PersonsCompatible(e_, First(e_, P0()), First(e_, P1())) != 0;
    // The two empty branches are deliberate exits from the chain: these cases skip the searches
    // below and go on to the subject search.
    if (commaBefore && InfAt(e_, P1()) && !SubE(e_, s - 2)) {
    } else if (commaBefore && persons && (SubE(e_, s) || Opener(e_, s))) {
    } else if (SubE(e_, s) && cur > 1 && Is(e_, s - 2, 'v')) {
      // Walks left for an earlier 'j' with code 3 'e' whose verb n shares its tense with the
      // current verb. An opener on the way closes a clause, so the walk jumps it: from n = 2 it
      // continues before verb 1 with n = 1.
      int n = cur - 1;
      for (int l = Verb(e_, cur - 1) - 1, guard = 0; Valid(e_, l) && n >= 0 && l > Verb(e_, n - 1) && guard < 400;
           ++guard) {
        if (SubE(e_, l)) {
          if (UnifyFeatures(e_, First(e_, Verb(e_, cur)), -1, First(e_, Verb(e_, n)), 'v', '?', 3, -1, -1, -1) != 0)
            return (*out = Defer(), true);
          --l;
        } else if (Opener(e_, l)) {
          if (n < 2 || (IsSub(e_, l) && !PronQ(e_, l))) break;
          l = Verb(e_, n - 1) - 1;
          --n;
        } else {
          --l;
        }
      }
      return giveUp();
    } else if (IsSub(e_, s) && Single(e_, s) && Code(e_, s, 'j', 3) != '0' && cur > 0) {
      // Looks no further back than the host's own stretch of words. The nearest unambiguous
      // subordinator decides: an equal code 3 defers, a different one stops the search.
      for (int p = Verb(e_, cur - 1) - 1; Valid(e_, p) && (cur == 1 || p > Verb(e_, cur - 2)); --p)
        if (IsSub(e_, p) && Single(e_, p)) {
          if (Code(e_, p, 'j', 3) == Code(e_, s, 'j', 3)) return (*out = Defer(), true);
          break;
        }
      return giveUp();
    }
  }
  FindClauseSubject(e_, 1);
  RunSynthesizeClause(e_, 1, 'X');
  // The clause defers if its candidate is its very first word, or if its verb has code 16 'P' or
  // an object clitic without a reflexive one.
  if (e_->candidateGroup[1].word == s ||
      (Valid(e_, P1()) && (HasCode(e_, P1(), 'v', 16, 'P') ||
                           (HasDirectObjectClitic(e_, 1, -1) != 0 && HasReflexiveClitic(e_, 1, -1) == 0)))) {
    // Settles on the first opener between the host clause's start and its verb, or on the start
    // itself if there is none.
    int16_t i = e_->clauseStart[0];
    if (Valid(e_, P0()) && P0() > i)
      for (int16_t p = i; p < P0(); ++p)
        if (Opener(e_, p)) {
          i = p;
          break;
        }
    // This return leaves conjunctionSeen and deferred untouched, unlike giveUp.
    if (PronQ(e_, i) && TestSubjectVerbAgreement(e_, i, P1()) == 0) return false;
    r_.conjunctionSeen = Conj(e_, s - 1);
    UnifyFeatures(e_, First(e_, P1()), -1, First(e_, P0()), 'v', '&', 3, -1, -1, -1);
    return (*out = Defer(), true);
  }
  return false;
}

// Rule 9: the opener of the sub-clause; false when the rules go on.
bool CRules::OpenerRule(Outcome* out) {
  int16_t& o = r_.opener;
  const auto find = [this](int16_t s) {
    // Preference order: a relative pronoun at s, one right after a preposition at s, then a
    // subordinator. With a preposition at 5 and the pronoun at 6 the opener is 6; with none of
    // these it is -1.
    return PronQ(e_, s) ? s : (Is(e_, s, 'p') && PronQ(e_, s + 1)) ? I16(s + 1) : SubE(e_, s) ? s : I16(-1);
  };
  o = find(r_.s);
  // A preposition carried before the relative pronoun moves the start.
  if (CarryPrepositionToRelative(e_, 1) != 0) o = find(r_.s = Cs1());
  if (Valid(e_, o) && Mixed(e_, o)) {
    // Once the mixed opener is resolved it may be a subordinator or a pronoun, so its class is
    // tested afresh below.
    ResolvePosInClause(e_, o);
    if (IsSub(e_, o) && r_.resume) return (*out = Outcome::Resume, true);
    if (IsSub(e_, o)) RunSetOpenerFrame(e_, 1, o);
    if (Valid(e_, e_->openerFrame[1].word)) {
      // The opener frame served as a probe. Its word is cleared because rule 11 compares it with
      // the opener to learn whether a government was found.
      e_->openerFrame[1].word = -1;
    } else if (IsSub(e_, o) && Single(e_, o) && !Is(e_, o, 'm') && r_.Cur() > 1) {
      GovernmentRecord found{};
      FindClauseGovernment(e_, &found, 1, o);
      // No verb governs the subordinator, so the stretch before the previous verb is searched for
      // a pronoun opener without role 'S'. If a noun or pronoun stands right before it, this entry
      // waits.
      if (!Valid(e_, found.predicatePos) || found.value == 0)
        for (int l = Verb(e_, r_.Cur() - 1) - 1; Valid(e_, l) && l > Verb(e_, r_.Cur() - 2); --l)
          if (Opener(e_, l) && Is(e_, l, 'm') && Role(e_, l) != 'S') {
            if (Is(e_, l - 1, 'n') || Is(e_, l - 1, 'm')) r_.deferred = true;
            break;
          }
      if (r_.deferred) {
        // The entry is remembered before stepping back; SkipsFrameRules compares the same index to
        // recognise it on return.
        e_->subClauseResume = r_.Cur();
        r_.resume = true;
        return (*out = Outcome::StepBack, true);
      }
    }
    if (Valid(e_, P0())) {
      // Resolving the opener changes what both clauses contain, so the host's frame and then level
      // 1 are built again.
      ResetClauseFrame(e_, 0, I16(r_.Cur() - 1));
      FindClauseSubject(e_, 0);
      RunSynthesizeClause(e_, 0, 'X');
    }
    ResetClauseFrame(e_, 1, r_.Cur());
    if (!IsSub(e_, o) && r_.resume && RunTestRelativeAntecedent(e_, 1, 'T') == 0) return (*out = Outcome::Resume, true);
  } else if (!Valid(e_, o) && r_.resume && RunTestRelativeAntecedent(e_, 1, 'T') == 0) {
    return (*out = Outcome::Resume, true);
  }
  r_.resume = false;
  if (Is(e_, o, 'm') && SubE(e_, o - 1)) KeepSubordinatorReadingAt(e_, I16(o - 1));
  return false;
}

// Rule 10 for a bare infinitive after its host's verb.
void CRules::BareInfinitive() {
  ValencySlot& f = F0();
  // With no host verb before the infinitive, the clause valency alone decides between 'A' and 'I'.
  if (!(Valid(e_, P0()) && P0() < P1())) {
    r_.state = RunMatchClauseValency(e_, P1(), r_.frame, 1) != 0 ? 'A' : 'I';
    return;
  }
  RunBuildValencyFrameAt(e_, P1(), r_.frame, 1);
  bool matched = true;
  // Names the level whose reflexive bit is tested below: 0 when the frame is tried against the
  // host, 1 when its preposition rules that out.
  int tested = 0;
  if (PrepLetter(f) != 0 && MatchClass(f) != 'v' &&
      (MatchClass(f) != 0 || PrepLetter(f) != 'a' || IsSeparatorAt(e_, I16(Cs1() - 1)) == 0)) {
    matched = false;
    tested = 1;
  } else {
    RunMatchValencyFrame(e_, r_.frame, 1, P0(), 'v', P1());
  }
  const int16_t b = e_->selectedValencyB[0].argumentPos;
  const int16_t cs = Cs1();
  // The frame is given up on a reflexive mismatch, or when another argument stands between the
  // frame's predicate and the infinitive. With the predicate at 3 and the infinitive at 8, an
  // argument at 5 blocks it.
  if ((MatchClass(f) == 'v' && ((SlotReflexiveUse(f) != 0 && ReflexiveBit(e_, tested)) ||
                                (SlotNeedsReflexive(f) != 0 && !ReflexiveBit(e_, tested)))) ||
      (Valid(e_, b) && b > f.predicatePos && b < SlotWord(f))) {
    SlotWord(f) = -1;
    r_.state = 'I';
  } else if (matched && RunApplyValencyFrame(e_, H(), Verb(e_, r_.Cur()), r_.frame) != 0) {
    r_.state = 'I';
    if (CWord* w = First(e_, P1())) WordSetCodeOfClass(e_, w, 'v', 21, 'I');
  } else if (MatchClass(f) != 0 && RunMatchClauseValency(e_, P1(), r_.frame, 1) != 0) {
    r_.state = 'A';
  } else {
    // If a separator leads the earlier position, the preposition sits in alternative 1, otherwise
    // in alternative 0.
    const int two = AltCount(e_, cs - 2) > 1 && WordIsSeparator(e_, First(e_, cs - 2)) != 0 ? 1 : 0;
    CWord* prep = Valid(e_, cs - 2) ? GetWordAtAlt(e_, I16(cs - 2), I16(two)) : nullptr;
    const char letter3 = Code(e_, cs, 'p', 3);
    // A second infinitive with the same kind of preposition as an earlier attached one copies that
    // preposition's codes 4 and 6 and its last translation, so both read alike in English.
    if (PrepLetter(f) == 0 && Role(e_, cs - 2) == 'S' && IsInfinitive(e_, SkipPrepositionPronounAltsAt(e_, I16(cs - 2))) &&
        Is(e_, cs, 'p') && letter3 != '0' && WordIs(e_, prep, 'p') &&
        WordGetCodeOfClass(e_, prep, 'p', 6) == static_cast<unsigned char>(letter3)) {
      CWord* w = Cur(e_, cs);
      WordSetCodeOfClass(e_, w, 'p', 4, static_cast<char>(WordGetCodeOfClass(e_, prep, 'p', 4)));
      WordSetCodeOfClass(e_, w, 'p', 6, static_cast<char>(WordGetCodeOfClass(e_, prep, 'p', 6)));
      CHomonym* h = FirstHomonym(prep);
      if (h != nullptr && h->Count() > 0) SetTranslationAt(e_, cs, h->GetAt(h->Count() - 1)->text);
    } else {
      SlotWord(f) = -1;
    }
    r_.state = 'I';
  }
  // The host's object is the doer of the infinitive here, so a subject form of it is put before
  // the verb.
  if (r_.state == 'I' && MatchClass(f) != 0 && KindCode(f) == 'A' &&
      (DependentForm(f) == -1 || DependentForm(f) == -2) && Valid(e_, P0()) && HasObject(e_, 0, -1) != 0)
    InsertSubjectPronoun(e_);
}

// Rule 10.
void CRules::StartOfSubClause() {
  // Widens the start over a comma, a conjunction and another comma, in that order. With s = 8, a
  // conjunction at 7 and a comma at 6, the start becomes 6. Since s is a reference, the run keeps
  // the new value.
  int16_t& s = r_.s;
  if (IsComma(e_, s - 1)) --s, r_.comma = true;
  if (Conj(e_, s - 1)) --s;
  if (IsComma(e_, s - 1)) --s, r_.comma = true;
  TranslateCoordination(e_, 1);
  r_.state = 0;
  CWord* past = Valid(e_, P1()) ? SkipPrepositionPronounAltsAt(e_, P1()) : nullptr;
  // An opener, a missing verb, a finite form or code 429 'X' rules out the bare infinitive. The
  // state is then 'S' for an unambiguous subordinator, 'A' for a proven relative, or stays 0.
  if (Valid(e_, r_.opener) || !Valid(e_, P1()) || !IsInfinitive(e_, past) || WordCodeIn(e_, past, 'v', 429, "X")) {
    if (IsSub(e_, Cs1()) && Single(e_, Cs1())) {
      r_.state = 'S';
    } else {
      e_->candidateGroup[1].word = -1;
      if (RunTestRelativeAntecedent(e_, 1, 'T') != 0 && Single(e_, Cs1())) r_.state = 'A';
    }
    return;
  }
  BareInfinitive();
}

// Rule 11; false when the entry goes on with rule 12.
bool CRules::SubjectAndOpener(Outcome* out, bool* restart) {
  int16_t& o = r_.opener;
  GovernmentRecord& record = e_->openerFrame[1];
  // A finite verb gets its subject searched. An infinitive does so only if its state is not 'A'
  // and the clause starts with a preposition.
  if (Valid(e_, P1()) && (!InfAt(e_, P1()) || r_.state != 'A') && (!InfAt(e_, P1()) || Is(e_, Cs1(), 'p')))
    FindClauseSubject(e_, 1);
  // Reset here because Run may start another round, and a stale true would make rule 12 read the
  // record in the wrong layout.
  governmentEntry_ = false;
  if (IsSub(e_, o)) {
    FindClauseGovernment(e_, &record, 1, o);
    if (o == record.word && Valid(e_, record.predicatePos)) {
      WordKeepByShortCode(e_, GetWordAtAlt(e_, record.predicatePos, record.predicateVariant), "\x10");
    } else if (Valid(e_, o)) {
      RunSetOpenerFrame(e_, 1, o);
      governmentEntry_ = true;
    }
  }
  // A governed opener goes on to rule 12. Held back is the case where the governing host verb has
  // the family code '2' and the sentence clause starts with an 'a' word.
  if (Valid(e_, o) && o == record.word &&
      !(Valid(e_, P0()) && HasCode(e_, P0(), 'v', kPosVerbFamily, '2') && P0() == record.predicatePos &&
        Is(e_, e_->sentenceClauseStart, 'a')))
    return false;
  if (!Valid(e_, o) && Valid(e_, P0()) && Valid(e_, P1()) && !InfAt(e_, P1()) && !Opener(e_, Cs1())) {
    // Without an opener and with a finite verb, the nearest fitting verb to the left, down to the
    // host, lends its tense. An opener inside level 1 ends the walk, and the clause is attached
    // either way.
    for (int16_t g = I16(P1() - 1); g > P0(); --g) {
      const bool fits = FindPersonCompatibleVerbAlternative(e_, g, P1()) != 0;
      if ((((SubE(e_, g) || PronQ(e_, g)) && Role(e_, g) == 'S') || LetterAt(e_, g, 405) == 'A') && fits) {
        HarmonizeTenseWithPredicate(e_, 1, g);
        RunMakePredicateNonFinite(e_, 1, g);
        break;
      }
      if (Opener(e_, g) && IsWordInClause(e_, g, 1) != 0) break;
    }
    return (*out = Outcome::Attach, true);
  }
  if (IsSub(e_, o) && Is(e_, o - 1, 'd') && Code(e_, o - 1, 'd', 3) == 'p') {
    if (o - 1 < Cs1()) e_->clauseStart[1] = I16(o - 1);
    const int16_t adverb = Cs1();
    // Noted before the deletion, since afterwards the opener has another position and the
    // comparison would fail.
    const bool candidate = e_->candidateGroup[1].word == o;
    // The adverb's source span passes to the subordinator before the adverb is deleted, so "so
    // that" stands for both words.
    e_->wordInfo.MergeSpans(GetWordIdAt(e_, adverb), GetWordIdAt(e_, o));
    DeleteWordAt(e_, adverb);
    o = I16(o - 1);
    if (candidate) e_->candidateGroup[1].word = -1;
    SetTranslationAt(e_, o, "so that");
    if (CWord* w = Cur(e_, o)) {
      WordSetCodeOfClass(e_, w, 'j', 2, 'g');
      WordSetCodeOfClass(e_, w, 'j', 3, '0');
      WordSetCodeOfClass(e_, w, 'j', 6, 'q');
    }
    return (*out = Outcome::Attach, true);
  }
  if (!Valid(e_, o)) return (*out = Outcome::Attach, true);
  const int16_t end1 = e_->clauseEnd[1];
  if (!Valid(e_, P1()) && Valid(e_, P0()) && InfAt(e_, P0()) && Role(e_, end1) == 'S' &&
      IsInfinitive(e_, SkipPrepositionPronounAltsAt(e_, end1)) && Valid(e_, P0() - 2) && Is(e_, P0() - 1, 'p') &&
      WordCodeIn(e_, First(e_, P0() - 2), 's', 7, "q")) {
    // Level 1 has no verb of its own, so it takes over the host's infinitive and its preposition.
    // With that verb at 6 the clause now starts at 5 and ends just before the old start.
    e_->predicate[1] = P0();
    e_->clauseEnd[1] = I16(Cs1() - 1);
    e_->clauseStart[1] = I16(P0() - 1);
    e_->candidateGroup[1].word = -1;
    int n = 0;
    for (int i = 0; i <= e_->subClauseLast; ++i)
      if (Verb(e_, i) == P0()) {
        n = i;
        break;
      }
    // The cursor moves to the entry of the adopted verb; the next round rebuilds the frame from
    // it.
    r_.Cur() = I16(n);
    *restart = true;
    return true;
  }
  *out = RunTranslateTemporalConjunctions(e_, 1) == 2 ? Outcome::EndSweep : Outcome::Attach;
  return true;
}

// The two tense groups of the opener record: a verb frame's own, or the
// form groups a clause-government entry accepts (forms 1, 2, 4, 8, 128 and
// 16, 32, 64), which that layout keeps at other offsets.
struct TenseGroups {
  int32_t a;
  int32_t b;
};
// Both layouts share the record's bytes. A clause-government entry is read through a copy in its
// own type, and the assertion ensures that the copy cannot run past the target.
TenseGroups OpenerTenseGroups(const GovernmentRecord& record, bool governmentEntry) {
  if (!governmentEntry) return {record.tenseGroupA, record.tenseGroupB};
  ClauseGovernmentEntry g{};
  static_assert(sizeof record <= sizeof g);
  std::memcpy(static_cast<void*>(&g), &record, sizeof record);
  return {AcceptsFormA(g), AcceptsFormB(g)};
}

// Rule 12: the subordinator the governor's clause government names.
Outcome CRules::Subordinator() {
  int16_t& o = r_.opener;
  GovernmentRecord& record = e_->openerFrame[1];
  if (Conj(e_, Cs1() - 1) && Code(e_, Cs1() - 1, 'c', 3) == 'p') {
    record.letters[0] = '0';
    // After a conjunction with code 3 'p' the byte value 128 becomes 32; other values stay.
    if (record.byteValue == 128) record.byteValue = 32;
  }
  KeepSubordinatorReadingAt(e_, o);
  SetLetter(Cur(e_, o), 412, 'X');
  // The opener joins the clauses and cannot also be the subject of the second one.
  if (e_->candidateGroup[1].word == o) e_->candidateGroup[1].word = -1;
  if (record.subjectFlag == 0 && record.kind != 0 && HasSubject(e_, 0, -1) != 0 && HasObject(e_, 0, -1) == 0 &&
      IsPronounComplement(e_, GetSubjectWord(e_, 0, -1), 0) != 0)
    MoveSubjectToObject(e_);
  const int16_t candidate = e_->candidateGroup[1].word;
  CWordSlot* p1slot = Valid(e_, P1()) ? GetSlotAt(e_, P1()) : nullptr;
  if (Valid(e_, candidate) && p1slot != nullptr && p1slot->second == 0 && HasVerbRow(e_, P1(), 10, 2, -1, 0)) {
    const int16_t at = P1();
    // A trial copy of the verb goes in before the real one. It is cut down to the rows with 2 in
    // column 10 and tested against the candidate; on failure those rows are removed from the real
    // verb, which P1() finds behind the copy. The copy is then deleted.
    if (InsertWordAt(e_, at, First(e_, at + 0)) != 0) {
      ApplyVerbFeatureOp(e_, Cur(e_, at), '&', 10, 2, -1, 0, -1, 0, -1, 0);
      if (TestSubjectVerbAgreement(e_, e_->candidateGroup[1].word, at) == 0)
        ApplyVerbFeatureOp(e_, First(e_, P1()), '-', 10, 2, -1, 0, -1, 0, -1, 0);
      DeleteWordAt(e_, at);
    }
  }
  const TenseGroups tense = OpenerTenseGroups(record, governmentEntry_);
  if (tense.a != 0 && tense.b != 0 && HasVerbRow(e_, P1(), 10, 2, -1, 0))
    ApplyVerbFeatureOp(e_, First(e_, P1()), '&', 10, 1, -1, 0, -1, 0, -1, 0);
  // 112 is 16 + 32 + 64, the forms of the second group. A record that favours this group restricts
  // the verb to them; otherwise they are removed if the verb also has a row with 15 in column 3
  // and 1 in column 10.
  if (tense.a < tense.b && Valid(e_, P1()))
    RestrictVerbForm(e_, First(e_, P1()), 112);
  else if (HasVerbRow(e_, P1(), 3, 15, 10, 1))
    RemoveVerbForm(e_, First(e_, P1()), 112);
  // A negative variant means no particular alternative, so the first one is taken.
  CWord* governor = Valid(e_, record.predicatePos)
                        ? GetWordAtAlt(e_, record.predicatePos, record.predicateVariant < 0 ? 0 : record.predicateVariant)
                        : nullptr;
  if (Valid(e_, P0()) && (record.markFlags[0] != 0 || record.markFlags[1] != 0) && P0() == record.predicatePos) {
    if (record.markFlags[1] != 0) {
      DropByShortCodeAt(e_, P0(), "%", 0);
      KeepByShortCodeAt(e_, P0(), "+");
    }
    KeepByShortCodeAt(e_, P0(), "\x06");
  } else if (governor != nullptr) {
    WordKeepByShortCode(e_, governor, "\x06");
  }
  // The test is against zero, not the character '0', so the '0' written above for a conjunction
  // still passes.
  if (record.letters[0] != 0 && !Is(e_, o - 1, 'p')) {
    // The silent preposition starts from a copy of the subordinator: its
    // whole code is cleared first so no mark of the copied word survives.
    if (InsertWordAt(e_, o, First(e_, o)) != 0) {
      const int16_t p = o;
      // The insertion takes the opener's place and pushes the subordinator one on.
      o = I16(o + 1);
      if (CWord* copy = Cur(e_, p))
        for (int j = 0; j < copy->homonyms.Count(); ++j)
          std::memset(copy->homonyms.GetAt(j)->grammarCode, ' ', kGrammarCodeSize);
      SetGrammarCodeAt(e_, p, "p000000000         ", 20);
      if (CHomonym* h = FirstHomonym(Cur(e_, p))) {
        h->partOfSpeech = 'p';
        h->grammarCode[20] = 'R';
      }
      SetTranslationAt(e_, p, "@");
      TranslatePrepositionAt(e_, p, record.letters[0], static_cast<unsigned char>(record.letters[1]));
      // The silent preposition and the subordinator become one position, which closes up at p; the
      // opener index therefore goes back there.
      JoinPositionRange(e_, p, I16(p + 1), I16(p + 1));
      o = p;
    }
  } else if (Is(e_, o - 1, 'p')) {
    TranslatePrepositionAt(e_, I16(o - 1), record.letters[0], static_cast<unsigned char>(record.letters[1]));
  }
  RunTranslateFactThat(e_, 1);
  if (governor != nullptr) {
    // Measured after the restrictions above, so the test sees the forms the verb has kept, not
    // those it started with.
    const bool subjunctive = HasVerbRow(e_, P1(), 3, 112, -1, 0);
    const bool indicative = HasVerbRow(e_, P1(), 3, 15, -1, 0);
    // The mark is kept if the record favours the second group and the verb can show it, or if the
    // group is allowed and the verb has no other form. With equal groups and both kinds of form
    // left, it is dropped.
    if ((tense.a < tense.b && subjunctive) || (tense.b != 0 && subjunctive && !indicative))
      WordKeepByShortCode(e_, governor, "\xC2");
    else
      WordDropByShortCode(e_, governor, "\xC2", 0);
    // A silent preposition was joined into the opener's own position, so this finds one that
    // stands as a separate word.
    if (Is(e_, o - 1, 'p')) {
      const char letter = Code(e_, o - 1, 'p', 3);
      for (const GovernmentMark& m : kGovernmentMarks)
        if (m.letter == letter) WordKeepByBothShortCodeChars(e_, governor, m.mark, "\x06");
    }
  }
  return Outcome::Attach;
}

// Runs the rules in order on one entry. Level 1 is opened first, then the frame rules may defer
// it, and finally the opener, start and subject rules settle how it attaches. Most steps can end
// the entry early through their outcome.
Outcome CRules::Run() {
  // Rule 11.7 retargets level 1 and starts over; a retarget that does not
  // move the level on ends in an attachment.
  for (int round = 0; round < 4; ++round) {
    ResetClauseFrame(e_, 1, r_.Cur());
    OpenEmbeddedClause(e_, 1);
    // Comes before the start is stored, because it may insert "that" and move the border between
    // the clauses.
    if (Valid(e_, P0())) ObjectClauseAfterPattern();
    r_.s = Cs1();
    ClearFrame();
    Outcome out = Outcome::Attach;
    if (SkipsFrameRules(r_)) {
      r_.conjunctionSeen = false;
      r_.deferred = false;
    } else if (Outcome4To8(&out)) {
      return out;
    }
    if (OpenerRule(&out)) return out;
    StartOfSubClause();
    bool restart = false;
    if (SubjectAndOpener(&out, &restart)) {
      if (!restart) return out;
      continue;
    }
    return Subordinator();
  }
  return Outcome::Attach;
}

}  // namespace

namespace clause_structure {

Outcome ApplyAttachmentRules(CStructureRun& run) { return CRules(run).Run(); }

bool SkipsFrameRules(const CStructureRun& r) {
  CEngine* e = r.e;
  const int16_t s = r.s, p1 = e->predicate[1];
  const int cur = r.Cur();
  // True sends the entry straight to rule 9: it has no host, it is the one returned to after a
  // deferral, or nothing before it or on its verb signals a continuation.
  return cur < 1 || (r.deferred && cur == e->subClauseResume) ||
         (!IsComma(e, s - 1) && !Conj(e, s - 1) && !Code417i(e, p1)) ||
         (Role(e, s - 2) == 'S' && (p1 == s || (!Opener(e, s) && !Is(e, s, 'p')))) ||
         (LetterAt(e, s - 2, 405) == 'I' && InfAt(e, p1));
}

// Copies the host's object before the infinitive and turns the copy into a subject pronoun. The
// copy keeps the object's features, from which person, number and gender are then chosen. Nothing
// changes if there is no object or no verb.
void InsertSubjectPronoun(CEngine* e) {
  const int16_t object = GetObjectWord(e, 0, -1);
  CWord* source = Cur(e, object);
  const int16_t at = e->predicate[1];
  if (source == nullptr || !Valid(e, at) || InsertWordAt(e, at, source) == 0) return;
  e->candidateGroup[1].word = at;
  // The new word stands in front of the infinitive, so a clause that began there must start
  // earlier to include it.
  if (at < e->clauseStart[1]) e->clauseStart[1] = at;
  CWord* w = Cur(e, at);
  if (CHomonym* h = FirstHomonym(w)) {
    h->partOfSpeech = 'm';
    // Pairs of code index and letter; code 4 'a' is the subject mark that ThatClause gives its
    // pronouns too.
    const char letters[][2] = {{0, 'm'}, {3, 'Z'}, {4, 'a'}, {5, '0'}, {6, '0'}, {7, 'a'}};
    for (const auto& l : letters) h->grammarCode[static_cast<int>(l[0])] = l[1];
  }
  int16_t code = 0;
  const char* text = ChooseSubjectPronoun(e, w, &code);
  SetCodedTranslationAt(e, at, code, 1, text);
}

void RemoveTableEntry(CEngine* e, int k) {
  if (k < 0 || k > e->subClauseLast || k >= SUB_CLAUSE_MAX) return;
  // Closes the gap by moving the later entries down one, then empties the last slot. Removing
  // entry 2 puts entry 3 in its place.
  std::memmove(&e->subClauses[k], &e->subClauses[k + 1], sizeof(SubClauseEntry) * (SUB_CLAUSE_MAX - 1 - k));
  e->subClauses[SUB_CLAUSE_MAX - 1].verb = -1;
  e->subClauses[SUB_CLAUSE_MAX - 1].subject.word = -1;
  --e->subClauseLast;
  // Both indexes step back if they were at or beyond the removed entry: for k = 2, 3 becomes 2, 2
  // becomes 1, and 1 stays.
  for (int16_t* index : {&e->subClauseCur, &e->subClauseResume})
    if (*index >= k) --*index;
}

void MoveSubjectToObject(CEngine* e) {
  const int16_t subject = GetSubjectWord(e, 0, -1);
  GroupSlot& object = e->objects[0][0];
  // Flag 4 is asked first and flag 2 only if that gives no government, as in
  // CAnalysis::SubjectToObject.
  GetVerbPrepGovernmentAt(e, &object, e->predicate[0], 'A', 4, -1);
  if (object.govCode == 0) GetVerbPrepGovernmentAt(e, &object, e->predicate[0], 'A', 2, -1);
  object.word = subject;
  if (Is(e, subject - 1, 'p') && Code(e, subject - 1, 'p', 3) == 'a') object.govCode = 'a';
  ClearSubject(e, 0, -1);
  e->levelFlags[0] = static_cast<uint8_t>(e->levelFlags[0] + 2);
}

const char* ChooseSubjectPronoun(CEngine* e, CWord* pronoun, int16_t* code) {
  const PronounRow* chosen = &kPronounFallback;
  // Tests person in column 0, number in column 1 and, unless the row says 0, gender in column 7. A
  // null word matches nothing and keeps the fallback.
  for (const PronounRow& row : kSubjectPronouns)
    if (pronoun != nullptr && ApplyFeatureOp(e, pronoun, 'm', '?', 0, row.person, 1, row.number,
                                             row.gender != 0 ? 7 : -1, row.gender, -1, 0) != 0) {
      chosen = &row;
      break;
    }
  // The English noun range ends where the adjective block of the header
  // begins (value 16): the personal pronouns are that code + 81..87.
  if (code != nullptr) *code = I16(g_flexHeader[16] + chosen->paradigm);
  return chosen->text;
}

// Duplicates the word at p and relabels the copy as "that", so the original is then at p + 1.
// Returns 0 without an edit if p is invalid or the insertion fails; callers must adjust the
// positions they hold.
int16_t InsertThatBefore(CEngine* e, int16_t p) {
  if (!Valid(e, p) || InsertWordAt(e, p, First(e, p)) == 0) return 0;
  SetTranslationAt(e, p, "that");
  if (CWord* w = Cur(e, p)) {
    w->wordClass = 'j';
    SetThatCodes(FirstHomonym(w));
  }
  return 1;
}

}  // namespace clause_structure

}  // namespace es_en
