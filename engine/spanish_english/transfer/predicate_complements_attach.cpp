// AttachComplement: one candidate word x after a preposition. The main path
// asks the predicate's government (or the predicative complement's), the
// opener path the noun's own prepositional frame.
//
// Only slots 0..3 exist: slots are read up to min(n, 3) and written while
// n < 4, and the final step acts only when this call stored a slot.
#include <cstring>

#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/automata/government_frame_packed_at.h"
#include "engine/spanish_english/core/clause_synthesis_services.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/nominal_tests.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/transfer/predicate_complements.h"

namespace es_en {

namespace {

using clause_args::I16;

// Decides for one word after a preposition which word governs that preposition, and records the
// answer in the level's complement slots. A Candidate carries the level, the word and a reference
// to the caller's slot counter through the steps, so a slot filled by one step is seen by the next
// and by the caller. The main path asks the predicate, then applies the object-clitic rule, then
// asks the adjective or participle; a word still without a government goes on to the noun's own
// frame. The order matters, because later steps test the flags and slots that earlier ones leave
// behind.
constexpr char kInanimateFeatures[] = "gjo\xA1\xAF\xA2\xA3\xA9";
constexpr char kObjectCliticSubCode = '\xA1';

struct Candidate {
  clause_args::Level L;
  int16_t x;
  // Refers to the caller's counter: advancing it here moves the next free slot for the caller's
  // following candidates too.
  int16_t& n;
  char prep;               // class letter of the preposition before x, '0' none
  GovernmentFrame nounFrame;
  bool stored = false;     // by the government steps (3.6, 6) or the opener path
  bool storedAny = false;  // also by the object-clitic rule

  CEngine* e() const { return L.e; }
  int16_t k() const { return L.k; }
  int16_t P() const { return L.P(); }
  int16_t A() const { return L.e->selectedValencyA[L.k].argumentPos; }
  int16_t B() const { return L.e->selectedValencyB[L.k].argumentPos; }
  bool Joined() const { return L.gF() < L.gL(); }
  bool PrepBefore() const { return L.V(I16(x - 1)) && IsPrepositionAt(L.e, I16(x - 1)) != 0; }
  bool Nominal() const {
    return IsNounAt(L.e, x) != 0 || clause_args::PronounIn(L.e, x, 4, "fhij") || GetRoleAt(L.e, x) == 'S';
  }
  bool Adverbial() const { return TestAdverbialWord(L.e, x, L.k) != 0; }
  // Keeps two groups with the same preposition from both being stored. With n = 2 it compares
  // slots 0, 1 and 2, the last being the next slot to fill.
  bool HasSlotWithPrep() const {
    for (int i = 0; i <= n && i < kComplementSlots; ++i)
      if (L.e->complements[L.k][i].govCode == prep) return true;
    return false;
  }
  // Stores g as slot n with word x; false when the four slots are full.
  bool Store(const GroupSlot& g) {
    if (n < 0 || n >= kComplementSlots) return false;
    GroupSlot& slot = L.e->complements[L.k][n];
    slot = g;
    // Has to follow the copy, which overwrites the whole slot, including its word.
    slot.word = x;
    ++n;
    stored = storedAny = true;
    return true;
  }
  GroupSlot* Last() const { return n >= 1 && n <= kComplementSlots ? &L.e->complements[L.k][n - 1] : nullptr; }
  GroupSlot Government(int16_t flags) const {
    GroupSlot g{};
    GetVerbPrepGovernmentAt(L.e, &g, P(), prep, flags, x);
    return g;
  }
};

// Sends x to the predicate's government, or, on false, straight to the noun's own frame. An object
// word is refused as soon as the level has a subject, a reflexive or the predicate's 'A'
// government.
bool TakesMainPath(const Candidate& c) {
  CEngine* e = c.e();
  const clause_args::Level& L = c.L;
  if (L.IsObj(c.x) && (L.HasSubj() || L.HasR() || L.PGovernment('A', 4))) return false;
  if (!c.Nominal() || c.Adverbial() || !c.PrepBefore()) return false;
  // Fails only when neither verb code has 'm', the noun has one of the listed features and the
  // preposition is one of a, e, h, i; one missing condition is enough to pass.
  const bool governs = L.PVerbIn(13, "m") || L.PVerbIn(131, "m") ||
                       !clause_args::NounIn(e, c.x, 32, kInanimateFeatures) || std::strchr("aehi", c.prep) == nullptr;
  if (!governs) return false;
  // A noun frame that has a subCode but a zero digit is left to the opener path.
  return c.nounFrame.subCode == 0 || FrameDigit(c.nounFrame) != 0;
}

// Step 2: the flag argument of the government look-up.
int16_t FlagArgument(const Candidate& c) {
  int16_t d = c.L.e->levelFlags[c.k()];
  // Takes the reflexive bit out when the clitic belongs to an alternative before the group's last
  // one: 3 becomes 2 and 5 becomes 4. A bare 1 would leave 0, so it becomes 4, the value for a
  // level without a subject.
  if (c.Joined() && (d & 1) != 0 && GetReflexiveCliticVariant(c.e(), c.k()) < c.L.gL()) d = d - 1 == 0 ? 4 : I16(d - 1);
  return d;
}

// Step 3.4: the rules of a predicate of type '2' with "de"; true when one applied.
bool TypeTwoRules(const Candidate& c, GroupSlot& g) {
  CEngine* e = c.e();
  const int16_t x = c.x;
  if (!c.L.PVerbIn(130, "2") || c.prep != 'd') return false;
  if (IsNounAt(e, x) != 0) {
    CWord* first = GetWordAtAlt(e, x, 0);
    const bool counted = (first != nullptr && WordIsNumeral(e, first) != 0) ||
                         (first != nullptr && WordHasClassReading(e, first, 't') != 0 && IsNumeralAtAlt(e, x, 1) != 0) ||
                         (first != nullptr && WordHasCode(e, first, 's', 5, 'b') != 0);
    if (counted) {
      g.govCode = 'd';
      g.govFlags = 4;
      g.subCode = '0';
      return true;
    }
    // Accepts the government just as the look-up returned it.
    if (clause_args::NounIn(e, x, 32, "H")) return true;
    // Compared as unsigned, because a feature letter above 127 could otherwise turn negative and
    // never match.
    if (GetCodeOfClassAt(e, x, 'n', kPosSecondSemantic) != static_cast<unsigned char>(g.featureLetter)) {
      g.govCode = 0;
      return true;
    }
  }
  // A pronoun passes only if its code 7 is 'a' or 'x' and the government asks for feature 'a'.
  if (IsPronounAt(e, x) != 0 && (!clause_args::PronounIn(e, x, 7, "ax") || g.featureLetter != 'a')) {
    g.govCode = 0;
    return true;
  }
  return false;
}

// Step 3: the predicate's own government; g keeps what it found.
void PredicateGovernment(Candidate& c, GroupSlot& g, int16_t d) {
  CEngine* e = c.e();
  g = c.Government(d);
  // Second try for a joined infinitive group, with the flag raised by 2: a level flag of 2 asks
  // again with 4.
  if (g.govCode != c.prep && c.Joined() && VerbCode16IsPAt(e, c.P()) != 0 && c.L.PInfinitive())
    g = c.Government(I16(d + 2));
  // Mark 'K' narrows the word's noun readings to the listed semantic classes. The change stays on
  // the word, and the look-up is repeated with the plain flag d because its answer may depend on
  // the readings.
  if (g.mark == 'K' && clause_args::NounIn(e, c.x, 8, "lgxy")) {
    WordKeepClassReadingWithCodeIn(e, GetWordAt(e, c.x), 'n', kPosSemanticClass, "lgxy");
    g = c.Government(d);
  }
  if (!TypeTwoRules(c, g) && (g.govFlags & 2) != 0 && c.x < c.P() && c.L.HasSubj() &&
      GetRoleAt(e, e->subjects[c.k()][0].word) == 'S')
    g.govCode = 0;
  if (c.prep != '0' && g.govCode == c.prep) c.Store(g);
}

// Step 4: the object-clitic predicates.
void ObjectCliticRule(Candidate& c, const GroupSlot& g) {
  CEngine* e = c.e();
  const clause_args::Level& L = c.L;
  const int16_t p = c.P(), x = c.x;
  const bool cliticPredicate =
      VerbCode16IsPAt(e, p) != 0 || (HasDirectObjectClitic(e, c.k(), -1) != 0 && !L.Flag(8));
  if (!cliticPredicate || (c.Joined() && g.govCode == c.prep)) return;
  const bool secondO = IsWordInClause(e, I16(p + 4), c.k()) != 0 && L.V(I16(p + 4)) &&
                       IsPrepositionAt(e, I16(p + 3)) != 0 && GetPrepositionCode3At(e, I16(p + 3)) == 'o';
  // The preposition 'c' must directly follow the verb. With p = 5 it stands at 6 and x at 7; a
  // preposition 'o' at 8 with a valid word of the clause at 9 cancels the rule.
  const bool cOnVerb = c.prep == 'c' && p < x && clause_args::VerbIn(e, L.CurWord(), 16, "P") && x == p + 2 && !secondO;
  if (c.prep != 'o' && !cOnVerb) return;
  if (!c.stored) {
    if (c.n < 0 || c.n >= kComplementSlots) return;
    GroupSlot& slot = e->complements[c.k()][c.n];
    slot.word = x;
    slot.govCode = c.prep;
    slot.subCode = kObjectCliticSubCode;
    ++c.n;
    // Only storedAny is set, so AttachComplement still asks the predicative complement, which may
    // fill a further slot for the same x.
    c.storedAny = true;
    return;
  }
  // The slot was already filled in this call, so only its subCode changes, and only for a personal
  // 'a' word.
  if (GroupSlot* last = c.Last(); last != nullptr && clause_args::IsPersonal(e, x, "a"))
    last->subCode = kObjectCliticSubCode;
  return;
}

// Step 6: the government of the predicative complement's adjective or participle.
bool PredicativeGovernment(Candidate& c) {
  CEngine* e = c.e();
  const int16_t a = c.A();
  if (!c.L.V(a)) return false;
  CWord* w = GetWordAt(e, a);
  GovernmentFrame f{};
  if (IsAdjectiveAt(e, a) != 0) {
    GetAdjectiveGovernment(e, &f, c.prep, w, c.x);
  } else if (IsParticipleAt(e, a) != 0) {
    GetVerbGovernment(e, &f, c.prep, w, c.x);
  }
  GroupSlot g{};
  PackGovernment(&g, f);
  // Without a subCode there is no government to record; the slot is left untouched and the caller
  // goes on.
  if (g.subCode == 0 || c.n < 0 || c.n >= kComplementSlots) return false;
  GroupSlot& slot = e->complements[c.k()][c.n];
  slot.word = c.x;
  // Points at the adjective or participle, not at the verb, because that word governs the
  // preposition here.
  slot.predicatePos = a;
  slot.govCode = c.prep;
  slot.subCode = g.subCode;
  slot.govValue = g.govValue;
  slot.mark = 'X';
  ++c.n;
  c.stored = c.storedAny = true;
  return true;
}

// The opener path: the noun's own frame.
void NounFrame(Candidate& c) {
  CEngine* e = c.e();
  const clause_args::Level& L = c.L;
  const GovernmentRecord& opener = e->openerFrame[c.k()];
  // The word already serves as the level's opener with a preposition of its own, so it is not
  // taken again as a complement.
  if (opener.word == c.x && opener.framePrep != 0) return;
  if (!c.Nominal() || c.Adverbial() || !c.PrepBefore() || !L.PVerbIn(130, "3")) return;
  const bool prepOpens = std::strchr("brekyt", c.prep) != nullptr ||
                         (c.prep == 'a' && clause_args::NounIn(e, c.x, 32, "sy"));
  // A valid argument in either selected valency closes this path, so it cannot store after a
  // failed predicative look-up.
  if (!prepOpens || L.V(c.B()) || L.V(c.A()) || c.HasSlotWithPrep()) return;
  GroupSlot g{};
  PackGovernment(&g, c.nounFrame);
  g.govCode = c.prep;
  // The noun's frame gave no subCode, so the value comes from the first government of the
  // preposition's first reading.
  if (g.subCode == 0) {
    CHomonym* first = FirstHomonym(GetWordAt(e, I16(c.x - 1)));
    if (first != nullptr) g.govValue = first->governments[0].govValue;
  }
  g.mark = '2';
  c.Store(g);
}

// Final step: a folded clause opened by a relative or "que" takes the plain
// preposition.
void FinalStep(const Candidate& c) {
  CEngine* e = c.e();
  GroupSlot* last = c.Last();
  if (!c.storedAny || last == nullptr || GetRoleAt(e, c.x) != 'S' || HasStarGovernmentFlag2At(e, c.P()) == 0) return;
  if (clause_args::PronounIn(e, c.x, 3, "q") || GetCodeOfClassAt(e, c.x, 'j', 3) == 'e') last->subCode = '0';
}

}  // namespace

// Runs the steps for one word. A main-path word whose preposition already has a slot ends the call
// at once, without trying the noun's frame.
void AttachComplement(CEngine* e, int16_t k, int16_t x, int16_t& n) {
  if (e == nullptr || !clause_args::ValidLevel(k) || IsValidPosition(e, x) == 0) return;
  const clause_args::Level L{e, k, 0};
  if (!L.V(L.P())) return;
  Candidate c{L, x, n, '0', GovernmentFrame{}};
  if (c.PrepBefore()) {
    const int16_t letter = GetPrepositionCode3At(e, I16(x - 1));
    // A zero letter is not copied: strchr also finds the terminating zero of its string, so a zero
    // prep would pass for a listed preposition.
    if (letter != 0) c.prep = static_cast<char>(letter);
    GetNounPrepFrameAt(e, &c.nounFrame, I16(x - 1), x);
  }
  if (TakesMainPath(c)) {
    if (c.HasSlotWithPrep()) return;
    const int16_t d = FlagArgument(c);
    GroupSlot g{};  // empty until the predicate is asked
    // With a predicative argument in place the verb is not asked, and g stays empty with govCode 0
    // for the clitic rule.
    if (!L.V(c.A()) && !L.V(c.B())) PredicateGovernment(c, g, d);
    ObjectCliticRule(c, g);
    if (c.stored) return FinalStep(c);
    if (PredicativeGovernment(c)) return FinalStep(c);
  }
  NounFrame(c);
  FinalStep(c);
}

}  // namespace es_en
