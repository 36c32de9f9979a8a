// The global check of a clause's recorded pieces: misread auxiliaries,
// connectors, participles, nouns and ambiguous predicates. A rule that fires
// re-types words from their saved copies and leaves the re-analysed mark, so
// the next run of the rule set does not fire it on the same words again.
#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/group_builder_steps.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/clause/variant_checks.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/clause/verb_groups.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/that_groups.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::Predicate;
using element_words::PutEl;
using element_words::Start;
using element_words::Sub;

namespace {

constexpr char kReanalysed = 'v';
constexpr char kGuillemet = '\xAF';

int16_t I16(int v) { return static_cast<int16_t>(v); }

// The mark lives in the code of the element's word and is what keeps a rule from firing again on
// the next run.
bool Reanalysed(const CEngine* e, int k) { return El(e, k, kPosRetyped) == kReanalysed; }
void MarkReanalysed(CEngine* e, int k) { PutEl(e, k, kPosRetyped, kReanalysed); }
bool NoSOrDash14(const CEngine* e, int k) { return !ElIn(e, k, 14, "s-"); }
bool IsConnector(const CEngine* e, int k) { return Cat(e, k) == 'j' || Cat(e, k) == kGuillemet; }

// The saved reading of word i is one of the ambiguous finite forms.
bool HasAmbiguousSavedCategory(CEngine* e, int16_t i) {
  char cat = '\0';
  char sub = '\0';
  // A word outside the sentence counts as unambiguous.
  if (!InSentence(e, i)) return false;
  GetOriginalWordCode(e, i, &cat, &sub);
  return cat == 'x' || cat == 'y' || cat == 'z' || (cat == 'n' && sub == '7');
}
char SavedCategory(CEngine* e, int16_t i) {
  // '\0' stands for no saved reading; callers test for it before they restore a word, since there
  // would be nothing to put back.
  char cat = '\0';
  if (InSentence(e, i)) GetOriginalWordCode(e, i, &cat, nullptr);
  return cat;
}
char SavedSubclass(CEngine* e, int16_t i) {
  char sub = '\0';
  if (InSentence(e, i)) GetOriginalWordCode(e, i, nullptr, &sub);
  return sub;
}
// The start word of element k is an adjective, participle or noun.
bool StartsNominal(CEngine* e, int k) { return HasOneOf(e, GetElementStart(e, I16(k)), 1, "aen"); }
int16_t Core(CEngine* e, int from, int limit, int32_t flags) {
  return SkipToCoreElement(e, I16(from), I16(limit), flags, nullptr);
}
// Gives 0 for a number that is no element, so neighbours past either end can be tested.
int16_t ElementWord(CEngine* e, int k) { return element_words::IsElement(e, k) ? GetElementWord(e, I16(k)) : I16(0); }

// Re-types word v as a finite verb, with the step for 'z' words or the plain one.
void RebuildVerbGroup(CEngine* e, int16_t v) {
  int16_t cursor = 0;
  // The choice goes by the word's present category, so the saved copy has to be restored before
  // this is called.
  if (Has(e, v, 1, 'z')) {
    BuildReclassifiedVerbGroup(e, &cursor, v, "", 1);
  } else {
    BuildFiniteVerbGroupAt(e, &cursor, v, 1);
  }
}

// ---- Pass 1 ----------------------------------------------------------------------------

bool Pass1(CEngine* e, ClauseVariant& v) {
  const int16_t F = v.first;
  const int16_t T = v.last;
  const int16_t p = v.lastPredicate;
  if (v.kind != 'v' && p != 0) {
    const int16_t Pp = Predicate(e, p);
    // The predicate being the first core element means that the piece has no subject of its own
    // before it. An auxiliary is then looked for to the left, as far back as element 1 and so
    // possibly in an earlier piece.
    if (Pp != 0 && Core(e, F, T, kSkipPrepositionNoun) == Pp && NoSOrDash14(e, Pp)) {
      const int16_t Z = Core(e, Pp - 1, 1, kSkipPrepositionNoun | kSkipBackward);
      if (JoinVerbWithPredicate(e, Z, p)) return true;
    }
  }
  // The remaining rules are for pieces without a predicate.
  if (p != 0) return false;
  int16_t Z = Core(e, F, T, kSkipPrepositionNoun);
  if (Z == 0) Z = F;
  // The 'n' written at the retyped position is also the condition that blocks this rule, so it
  // fires once per element and the rerun it asks for cannot repeat without end.
  if (El(e, Z, 6) == 't' && Cat(e, Z + 1) == 'n' && El(e, Z + 1, 7) == 'p' && El(e, Z + 1, 9) == 'p' &&
      El(e, Z, kPosRetyped) != 'n') {
    PutEl(e, Z, 2, 'g');
    PutEl(e, Z, 8, '\x0B');
    PutEl(e, Z, kPosRetyped, 'n');
    return true;
  } else if (Z <= T && Cat(e, Z) == 'n' && Sub(e, Z) != 'g' && El(e, Z, 3) != 'r' && Cat(e, Z + 1) == 'n' &&
             El(e, Z + 1, kPosQuoteMark) != '(' && StartsNominal(e, Z + 1)) {
    // Only a change of the element list asks for another run.
    if (CheckAdjectiveNounElement(e, Z)) return true;
  }
  // A pronoun before a 'b' connector that opens the piece is merged with it into one
  // demonstrative. The pronoun must open the clause or follow a suitable verb or a preposition.
  if (IsConnector(e, F) && El(e, F, 1327) == 'b' && F > 1 && Cat(e, F - 1) == 'm' && El(e, F - 1, 1254) == 't') {
    const bool before = F == 2 || (F > 2 && ((ElIn(e, F - 2, 1, "vi") && ElIn(e, F - 2, 19, "rt")) ||
                                             Cat(e, F - 2) == 'p' || (ElIn(e, F - 2, 1, "vi") && El(e, F - 2, 3) == 'r')));
    if (before) {
      const int16_t w = Head(e, F);
      int16_t noPush = 1;
      MakeDemonstrativePronoun(e, 712, 5, "est", w, &noPush);
      // The link needs the pronoun's word, so the element is removed only afterwards. w is a word
      // number and stays usable when the removal shifts the elements.
      g_synthesisHooks.linkPronounToDemonstrative(e, Head(e, F - 1), w);
      PutLetter(e, w, 1141, 'A');
      RemoveClauseElement(e, I16(F - 1));
      return true;
    }
  }
  return false;
}

// ---- Pass 2 ----------------------------------------------------------------------------

enum class Outcome { kNone, kRerun, kStop, kNextNode };

Outcome RetypeInsidePiece(CEngine* e, ClauseVariant& v, int16_t k) {
  ClauseWorkspace& c = e->clause;
  const int16_t T = v.last;
  int16_t Z = Core(e, k + 1, T, kSkipPrepositionNoun);
  // Without a core element the one right after k is examined.
  if (Z == 0) Z = I16(k + 1);
  const int16_t km = I16(Z - 1);
  if (Cat(e, Z) == 'p' && El(e, Z, 7) == 'b') ++Z;
  int16_t w = ElementWord(e, Z);
  // A 'g' or 'i' element that takes the following noun or pronoun as its object is stepped over
  // together with it: Z = 4 becomes 6.
  if (Has(e, w, 1, 'g') && Has(e, w, 2, '0') && Has(e, w, 12, 't') && HasOneOf(e, ElementWord(e, Z + 1), 1, "mn"))
    Z = I16(Z + 2);
  w = ElementWord(e, Z);
  if (Has(e, w, 1, 'i') && Has(e, w, 19, 't') && HasOneOf(e, ElementWord(e, Z + 1), 1, "mn")) Z = I16(Z + 2);

  if (Cat(e, Z) == 'e' && Z <= T && !Reanalysed(e, Z)) {
    const int16_t j = Core(e, Z + 1, T, 0);
    // A participle followed by a 'p' with 'd' at 5 is left as a participle. It then fails the noun
    // test below and the piece yields nothing.
    if (!(Cat(e, j) == 'p' && El(e, j, 5) == 'd')) {
      if (HasAmbiguousSavedCategory(e, Head(e, Z)) && MakeElementPredicate(e, Z)) return Outcome::kRerun;
      return Outcome::kNextNode;
    }
  }
  if (!(ElIn(e, Z, 1, "nm") && Z <= T && !Reanalysed(e, Z))) return Outcome::kNone;
  const int16_t zStart = Start(e, Z);
  int16_t cand = 0;
  bool endOfPrevious = false;
  const int16_t kmWord = ElementWord(e, km);
  // The misread verb can be the last word of the element before, when Z starts with a 't' word, or
  // the first word of Z. The former needs a one-word element, a noun before the word or 't' at
  // 1254 there.
  if (Has(e, zStart, 1, 't') && kmWord != 0 &&
      (kmWord == GetElementStart(e, km) || Has(e, kmWord - 1, 1, 'n') || Has(e, kmWord - 1, 1254, 't'))) {
    cand = kmWord;
    endOfPrevious = true;
  } else if (HasOneOf(e, zStart, 1, "en")) {
    cand = zStart;
  }
  // The first word of the sentence with saved category 'x' is not taken for a verb.
  if (cand == 0 || (endOfPrevious && cand == 1 && SavedCategory(e, cand) == 'x')) return Outcome::kNextNode;
  if (!HasAmbiguousSavedCategory(e, cand)) return Outcome::kNone;
  bool newElement = false;
  if (endOfPrevious) {
    // A verb inside a longer element has to be cut out: the neighbour gives up its last word, or Z
    // its first, and the verb then gets an element of its own.
    if (CheckElementRule(e, km)) {
      --c.elementHead[km];
      newElement = true;
    }
  } else if (zStart < ElementWord(e, Z)) {
    ++c.elementStart[Z];
    PutLetter(e, c.elementStart[Z], 1288, ' ');
    PutLetter(e, c.elementStart[Z] + 1, 1288, 'N');
    newElement = true;
  }
  // Restoring comes before rebuilding, because RebuildVerbGroup chooses its step by the restored
  // category.
  RestoreOriginalWord(e, cand);
  RebuildVerbGroup(e, cand);
  if (newElement) {
    // The new element takes number Z. If Z covered words 6 to 8 and word 6 is the verb, the noun
    // keeps 7 to 8 and element Z becomes 6 to 6.
    if (InsertClauseElement(e, Z, 0) == 0) return Outcome::kNone;
    c.elementStart[Z] = cand;
    c.elementHead[Z] = cand;
  }
  InsertPredicateInOrder(e, Z);
  // Without this mark the next run could take the same element up again.
  MarkReanalysed(e, Z);
  return Outcome::kRerun;
}

Outcome Pass2(CEngine* e, ClauseVariant& v) {
  const ClauseWorkspace& c = e->clause;
  const int16_t F = v.first;
  const int16_t T = v.last;
  const int16_t p = v.lastPredicate;
  if (p == 0 && El(e, F, 1327) == 'b' && IsConnector(e, F)) {
    const int16_t n = c.predicateCount;
    // Only the last two predicates are compared: the piece must start between them, or before the
    // sole one.
    const bool between = n > 1 && F > Predicate(e, n - 1) && F < Predicate(e, n);
    if (between || (n == 1 && F < Predicate(e, 1))) {
      // A comma after the connector is passed over. When another connector follows, the first
      // cannot introduce the piece and is turned into a pronoun.
      const int k = Cat(e, F + 1) == ',' ? F + 2 : F + 1;
      if (Cat(e, k) == 'j' && !ElIn(e, k, 2, "z\"")) {
        MakeThatPronoun(e, Head(e, F));
        return Outcome::kRerun;
      }
    }
  }
  int16_t k = F;
  while (ElIn(e, k, 1, ",c") && k < T) ++k;
  int16_t kp = 0;
  // Remembers a 'p' with 't' at 5 near the start, which may prove to be a connector once k has
  // arrived at a verb.
  if (Cat(e, k) == 'p' && El(e, k, 5) == 't' && (p == 1 || k == F || (k == F + 1 && Cat(e, F) == ','))) kp = k;
  if (IsConnector(e, k) && !IsWhConnectorElement(e, k)) ++k;
  int16_t j = Core(e, k, T, kSkipPrepositionNoun | kSkipCommaDeterminer);
  if (j != 0 && j < T) k = j;
  if (Cat(e, k) == ',') {
    ++k;
  } else if (Cat(e, k) == 'c') {
    // A coordinated noun is skipped with its conjunction, so k = 3 becomes 5.
    if (k < T - 1 && Cat(e, k + 1) == 'n') k = I16(k + 2);
    j = Core(e, k, T, kSkipPrepositionNoun);
    if (j != 0 && j < T) k = j;
  }
  if (kp != 0 && v.kind != 'v' && v.introducer == 0 && k > 1 && Cat(e, k) == 'v' && Cat(e, k - 1) != ',' &&
      !(Cat(e, k - 1) == 'd' && El(e, k - 1, 5) == 't')) {
    // The element must be a 'j' before CheckClauseVariant runs again, since that call looks for
    // the piece's introducer. The kind is set after it, because the call can change v.kind.
    PutEl(e, kp, 1, 'j');
    g_synthesisHooks.setWordTranslation(e, Head(e, kp), "ya que", 32000, 0);
    CheckClauseVariant(e, &v);
    v.kind = 'j';
    return Outcome::kStop;
  }
  const int16_t s = v.predicateShift;
  const int16_t P1 = p != 0 ? Predicate(e, p - s) : I16(0);
  // Searching for a misread verb makes sense only where the piece still lacks one for the subject
  // at k: it has no predicate, k stands before the introducer, or the predicate is joined by a
  // conjunction.
  const bool open = p == 0 || k < v.introducer ||
                    (v.kind != 'v' && v.introducer == 0 && P1 != 0 && NoSOrDash14(e, P1) &&
                     Cat(e, PrecedingElement(e, P1)) == 'c');
  if (!open || !ElIn(e, k, 1, "nm")) return Outcome::kNone;
  return RetypeInsidePiece(e, v, k);
}

// ---- Pass 3 ----------------------------------------------------------------------------

// Re-types word w of element m (already restored) after a misread predicate.
void RetypeAmbiguousWord(CEngine* e, int16_t m, int16_t w, int16_t previousClauseEnd) {
  if (Has(e, w, 1, 'z')) {
    MakeParticipleOrAdjectiveAt(e, w, 'e', nullptr, 0);
    return;
  }
  // A saved 'x' or 'n' word can only become a noun here. A 'y' word first loses its verb reading
  // and may then turn out as adverbial, adjective or noun.
  if (!Has(e, w, 1, 'y')) {
    MakeNounAt(e, w);
    return;
  }
  DropVerbReadingAt(e, w);
  if (Has(e, w, 1, '0')) {
    char mark = ' ';
    int16_t value = 0;
    BuildAdverbialGroup(e, &e->clause.elementHead[m], previousClauseEnd, &mark, &value, 0, 1);
  }
  // Still '0' means that the adverbial step did not settle the word. It becomes an adjective
  // before a noun that accepts a modifier, else a noun.
  if (Has(e, w, 1, '0')) {
    if (Cat(e, m + 1) == 'n' && StartsNominal(e, m + 1) && !RejectsPrenominalModifier(e, I16(m + 1))) {
      MakeAdjectiveAt(e, w);
    } else {
      MakeNounAt(e, w);
    }
  }
}

bool Pass3(CEngine* e, ClauseVariant& v, int16_t previousClauseEnd) {
  ClauseWorkspace& c = e->clause;
  const int16_t F = v.first;
  const int16_t T = v.last;
  const int16_t p = v.lastPredicate;
  if (v.kind == 'v' || p == 0 || v.introducer != 0) return false;
  const int16_t Pp = Predicate(e, p);
  // The rule needs two predicates and a noun directly before this one: the noun may be its
  // subject, and one of the two verbs may then be a misread noun, adjective or participle.
  if (Pp == 0 || Core(e, F, T, kSkipPrepositionNoun) != Pp || !NoSOrDash14(e, Pp) || c.predicateCount <= 1 ||
      Pp <= 1 || Cat(e, Pp - 1) != 'n')
    return false;
  int16_t m = 0;
  int16_t q = 0;
  // m is the element to re-type and q its number in the predicate list. When predicate p is
  // unambiguous, the one before it has to be the misread word.
  if (!IsAmbiguousPredicate(e, p)) {
    if (p <= 1) return false;
    m = Predicate(e, p - 1);
    q = I16(p - 1);
    if (m == 0) return false;
    // The test that restores the connector word changes that word, so it stands last in its group
    // and runs only when the cheaper conditions hold.
    const bool fits = (m >= 2 && Cat(e, m - 1) == 'n') || (m > 2 && Cat(e, m - 2) == 'n' && Cat(e, m - 1) == ',') ||
                      (m > 1 && IsConnector(e, m - 1) && El(e, m - 1, 1327) == 'b' && Cat(e, m + 1) == 'n' &&
                       StartsNominal(e, m + 1) && RestoreOriginalWord(e, Head(e, m - 1)) != 0) ||
                      m == 1;
    if (!fits || !IsAmbiguousPredicate(e, I16(p - 1))) return false;
  } else {
    m = Pp;
    q = p;
    const int16_t Pq = Predicate(e, p - 1);
    // Both predicates are ambiguous here. If p is followed by a pronoun or by a noun element that
    // does not start nominally, it looks like a real verb with an object, and the earlier
    // predicate is re-typed instead.
    if (p >= 2 && (Cat(e, Pp + 1) == 'm' || (Cat(e, Pp + 1) == 'n' && !StartsNominal(e, Pp + 1))) && Pq >= 2 &&
        Cat(e, Pq - 1) == 'n' && IsAmbiguousPredicate(e, I16(p - 1)) && NoSOrDash14(e, Pq)) {
      m = Pq;
      q = I16(p - 1);
    }
  }
  const int16_t w = Head(e, m);
  if (!HasAmbiguousSavedCategory(e, w)) return false;
  if (Cat(e, m + 1) == 'm' && !ElIn(e, m + 1, 6, "mr")) return false;
  // The chain mark is part of the predicate's code, so it has to be passed on before the saved
  // copy replaces that code. q must also still be in the list.
  DetachChainEnd(e, q);
  if (RestoreOriginalWord(e, w) == 0) return false;
  RetypeAmbiguousWord(e, m, w, previousClauseEnd);
  const int16_t a = I16(m - 1);
  const int16_t b = m < c.elementCount ? I16(m + 1) : I16(0);
  const bool nounAfter = b != 0 && Cat(e, b) == 'n' && StartsNominal(e, b) && !RejectsPrenominalModifier(e, b);
  // The re-typed word now stands between nouns. It is joined to the noun after it first, and the
  // result is then checked against the noun before it.
  if (a != 0 && nounAfter && Cat(e, a) == 'n' && El(e, a, 3) != 'r') {
    CheckAdjectiveNounElement(e, m);
    CheckAdjectiveNounElement(e, a);
  } else if (nounAfter) {
    CheckAdjectiveNounElement(e, m);
  } else if (Cat(e, m) == 'n' && a != 0 && Cat(e, a) == 'n' && El(e, a, 3) != 'r') {
    // Two nouns in a row become one element: the earlier one takes over the head word and m
    // disappears. The article is then determined again for the new head.
    c.elementHead[a] = Head(e, m);
    RemoveClauseElement(e, m);
    char code[kLevelCodeSize];
    std::memcpy(code, e->words[c.elementHead[a]].code, kLevelCodeSize - 1);
    code[kLevelCodeSize - 1] = '\0';
    DetermineArticleMark(e, I16(Head(e, a - 1) + 1), 0, Start(e, a), code);
    PutEl(e, a, 5, 's');
  } else if (ElIn(e, m, 1, "ae")) {
    PutEl(e, m, 1291, 'a');
  } else if (Cat(e, m) == 'n') {
    --c.elementStart[m];
  }
  MarkReanalysed(e, m);
  // Removed last, because DetachChainEnd finds the predicate by its number.
  RemovePredicateEntry(e, q);
  return true;
}

// ---- Pass 4 ----------------------------------------------------------------------------

// Whether predicate element x with saved category cat and subclass sub can be
// re-read from its neighbour.
bool FitsAfterComma(CEngine* e, int16_t x, char cat, char sub) {
  // A 'z' word must not be followed by a pronoun or a 'b' connector, and before a noun it needs
  // subclass 'e' and a nominal start. Other words only need that a following noun element starts
  // nominally.
  if (cat == 'z')
    return El(e, x, 19) != 'i' && Cat(e, x + 1) != 'm' && El(e, x + 1, 1327) != 'b' &&
           (Cat(e, x + 1) != 'n' || (sub == 'e' && StartsNominal(e, x + 1)));
  return Cat(e, x + 1) != 'n' || StartsNominal(e, x + 1);
}

// -1: next node; 0: nothing, go on; 1: run again.
int Pass4(CEngine* e, ClauseVariant& v) {
  ClauseWorkspace& c = e->clause;
  const int16_t F = v.first;
  const int16_t T = v.last;
  const int16_t p = v.lastPredicate;
  const int16_t s = v.predicateShift;
  // Clauses that end in a question mark are left alone, as are pieces with an introducer.
  if (v.kind == 'v' || p == 0 || v.introducer != 0 || Cat(e, c.elementCount) == '?') return 0;
  const int16_t P1 = Predicate(e, p - s);
  // The rule is about a predicate that directly follows a comma and has not been re-typed yet.
  if (P1 == 0 || !NoSOrDash14(e, P1) || El(e, P1, 20) == 's' || Reanalysed(e, P1) ||
      (Cat(e, P1 - 1) == 'd' && El(e, P1 - 1, 5) == 'T') || Cat(e, PrecedingElement(e, P1)) != ',')
    return 0;
  int Y = 0;
  int16_t el = P1;
  const int16_t P0 = Predicate(e, p - s - 1);
  // The predicate before may be the misread one instead. Y = 1 then makes el point to it, and p -
  // s - Y below is its number in the list.
  if (c.predicateCount > 1 && p - s > 1 && P0 != 0 && ElIn(e, P0 - 1, 1, ",n") &&
      IsAmbiguousPredicate(e, I16(p - s - 1)) && NoSOrDash14(e, P0) &&
      FitsAfterComma(e, P0, SavedCategory(e, Head(e, P0)), SavedSubclass(e, Head(e, P0)))) {
    Y = 1;
    el = P0;
  }
  if (Y == 0 && !FitsAfterComma(e, el, SavedCategory(e, Head(e, el)), SavedSubclass(e, Head(e, el)))) return 0;
  const int16_t f = PrecedingElement(e, el);
  // tp records a participle in the same enumeration, to the left of a conjunction or right after a
  // later comma. It supports reading the word as a participle too.
  int16_t tp = 0;
  if (Cat(e, f) == 'c') {
    for (int t = f - 1; t >= F + 1 && tp == 0; --t)
      if (Cat(e, t) == 'e') tp = I16(t);
  } else if (Cat(e, f) == ',') {
    for (int t = f + 1; t <= T && tp == 0; ++t)
      if (Cat(e, t) == 'e' && Cat(e, t - 1) == ',') tp = I16(t);
  }
  const int16_t w = Head(e, el);
  const char saved = SavedCategory(e, w);
  // Nothing may be changed without a saved reading, since the steps below put it back.
  if (saved == '\0') return 0;
  if ((tp != 0 || Y == 1) && saved == 'z') {
    const int16_t q = I16(p - s - Y);
    // The same order as in pass 3: detach the chain, restore the word, re-type it, and only then
    // drop the list entry.
    DetachChainEnd(e, q);
    RestoreOriginalWord(e, w);
    MakeParticipleOrAdjectiveAt(e, w, 'e', nullptr, 0);
    RemovePredicateEntry(e, q);
    MarkReanalysed(e, el);
    return 1;
  }
  if (Y == 0 && Cat(e, f) == ',' && El(e, el, 11) == '\xE9' && ElIn(e, el + 1, 1, "nm") && !StartsNominal(e, el + 1)) {
    DetachChainEnd(e, I16(p - s));
    MergePredicateAsComplement(e, I16(p - s), el);
    MarkReanalysed(e, el);
    v.kind = 'v';
    // The predicate was merged and the piece retyped in place, so no new run is asked for.
    return 0;
  }
  if (!(Y == 1 || f > 1)) return 0;
  int16_t q = 0;
  if (Y == 1) {
    q = I16(p - s - 1);
  } else {
    // For Y = 1 this was already tested when el was chosen.
    if (!IsAmbiguousPredicate(e, I16(p - s))) return 0;
    q = I16(p - s);
  }
  DetachChainEnd(e, q);
  RestoreOriginalWord(e, w);
  if (Cat(e, el + 1) == 'n' && StartsNominal(e, el + 1)) {
    // Before a noun the word is tried as participle, then as adjective, and as a noun only when
    // neither reading exists. The element check below then joins it with what follows.
    if (HasParticipleClass(e, e->words[w].code)) {
      MakeParticipleOrAdjectiveAt(e, w, 'a', nullptr, 0);
    } else if (HasAdjectiveReading(e, w) != 0) {
      MakeAdjectiveAt(e, w);
    } else {
      MakeNounAt(e, w);
      c.elementStart[el] = Head(e, el - 1);
    }
    CheckAdjectiveNounElement(e, el);
    if (Y == 1 && Cat(e, el - 1) == 'n') CheckAdjectiveNounElement(e, I16(el - 1));
  } else if (HasNounReading(e, w) != 0) {
    MakeNounAt(e, w);
    c.elementStart[el] = Head(e, el - 1);
  } else if (Has(e, w, 1, 'z')) {
    MakeParticipleOrAdjectiveAt(e, w, 'e', nullptr, 0);
  }
  RemovePredicateEntry(e, q);
  MarkReanalysed(e, el);
  return 1;
}

}  // namespace

// The passes run in order, and each goes over the whole list before the next begins. A pass that
// changed the elements ends the check with true, because the pieces hold element and predicate
// numbers that may no longer fit; the clause then has to be analysed again.
bool CheckClauseVariants(CEngine* e, SpanList* list, int16_t previousClauseEnd) {
  if (list == nullptr || list->head == nullptr) return false;
  for (SpanNode* n = list->head; n != nullptr; n = n->next)
    if (Pass1(e, n->variant)) return true;
  for (SpanNode* n = list->head; n != nullptr; n = n->next) {
    // kNone and kNextNode both go on to the next piece. kStop leaves the whole check with false,
    // so passes 3 and 4 are skipped.
    const Outcome o = Pass2(e, n->variant);
    if (o == Outcome::kRerun) return true;
    if (o == Outcome::kStop) return false;
  }
  for (SpanNode* n = list->head; n != nullptr; n = n->next)
    if (Pass3(e, n->variant, previousClauseEnd)) return true;
  for (SpanNode* n = list->head; n != nullptr; n = n->next)
    if (Pass4(e, n->variant) == 1) return true;
  return false;
}

bool JoinVerbWithPredicate(CEngine* e, int16_t z, int16_t n) {
  ClauseWorkspace& c = e->clause;
  // The auxiliary needs 'h' at 8, and the predicate must be a single word with 'p', 'z' or 'r' at
  // 11; a longer verb group already has its own auxiliary.
  const int16_t Pn = Predicate(e, n);
  if (z == 0 || n == 0 || Pn == 0 || Cat(e, z) != 'v' || El(e, z, 8) != 'h' || !ElIn(e, Pn, 11, "pzr") ||
      Start(e, Pn) != ElementWord(e, Pn))
    return false;
  const int16_t hz = Head(e, z);
  const int16_t hp = Head(e, Pn);
  // Without the saved copies there is nothing to put back.
  if (SavedCategory(e, hz) == '\0' || SavedCategory(e, hp) == '\0') return false;
  RestoreOriginalWord(e, hz);
  RestoreOriginalWord(e, hp);
  if (Has(e, hz, 1, 'z') && Has(e, hz, 2, '6')) PutLetter(e, hz, 1, 'v');
  // Neighbour swaps bring the participle next to the auxiliary and keep the order of what lay
  // between. With z = 3 and Pn = 6, element 6 moves to 5 and then to 4.
  for (int16_t at = Pn; at > z + 1; --at) g_synthesisHooks.swapClauseElements(e, I16(at - 1), at, nullptr);
  int16_t cursor = hz;
  int16_t end = 0;
  BuildMainVerbGroup(e, &cursor, &end, 0, 1);
  // Removing z gives the participle that number. The auxiliary's start is put back, so the
  // remaining element covers both words.
  const int16_t start = c.elementStart[z];
  RemoveClauseElement(e, z);
  if (z < kElementSlots) c.elementStart[z] = start;
  if (n > 1) RemovePredicateEntry(e, I16(n - 1));
  return true;
}

bool MakeElementPredicate(CEngine* e, int16_t k) {
  const int16_t h = Head(e, k);
  // Tested before the list is touched, so a false answer leaves everything as it was.
  if (SavedCategory(e, h) == '\0') return false;
  if (e->clause.predicateCount > 0) InsertPredicateInOrder(e, k);
  RestoreOriginalWord(e, h);
  int16_t cursor = 0;
  BuildReclassifiedVerbGroup(e, &cursor, h, "", 1);
  MarkReanalysed(e, k);
  return true;
}

bool InsertPredicateInOrder(CEngine* e, int16_t k) {
  const ClauseWorkspace& c = e->clause;
  const int count = c.predicateCount < kPredicateMax ? c.predicateCount : kPredicateMax;
  int before = 0;
  for (int i = 0; i < count; ++i) {
    if (c.predicates[i] == k) return false;
    // before ends as the count of entries left of k: for 2, 5, 9 and k = 7 it is 2, and the list
    // becomes 2, 5, 7, 9. This relies on the list being in element order.
    if (c.predicates[i] < k) before = i + 1;
  }
  return InsertPredicate(e, I16(before), k, 0) != 0;
}

void RemovePredicateEntry(CEngine* e, int16_t n) {
  ClauseWorkspace& c = e->clause;
  const int count = c.predicateCount < kPredicateMax ? c.predicateCount : kPredicateMax;
  // A number outside the list is ignored, so the count cannot fall below zero.
  if (n < 1 || n > count) return;
  // Later entries move down and the freed last place is cleared: 2, 5, 9 without entry 2 becomes
  // 2, 9, 0.
  for (int i = n; i < count; ++i) c.predicates[i - 1] = c.predicates[i];
  c.predicates[count - 1] = 0;
  --c.predicateCount;
}

bool IsAmbiguousPredicate(CEngine* e, int16_t n) {
  const int16_t P = Predicate(e, n);
  // Start and head are the same word only in a one-word predicate; an auxiliary before the verb
  // would already decide the reading.
  if (P == 0 || Start(e, P) != ElementWord(e, P)) return false;
  if (El(e, P, 24) == 'r' || El(e, P, 8) == 'h' || Reanalysed(e, P)) return false;
  const char cat = SavedCategory(e, Head(e, P));
  // Categories 'y' and 'z' are accepted whatever follows, while 'x' and 'n' with subclass '7' are
  // refused before a pronoun that lacks 'm' or 'r' at 6.
  if (cat == 'y' || cat == 'z') return true;
  if (!(cat == 'x' || (cat == 'n' && SavedSubclass(e, Head(e, P)) == '7'))) return false;
  if (Cat(e, P + 1) == 'm' && !ElIn(e, P + 1, 6, "mr")) return false;
  return true;
}

bool RejectsPrenominalModifier(CEngine* e, int16_t k) {
  if (El(e, k, 9) == 'g' || El(e, k, 7) == 'g' || El(e, k, 6) == 't') return true;
  // An '&' at 3 rejects the modifier only when the case letter is really set; '\0', '0' and blank
  // count as unset.
  return El(e, k, 3) == '&' && El(e, k, kPosCaseLetter) != '\0' && !ElIn(e, k, kPosCaseLetter, "0 ");
}

void DetachChainEnd(CEngine* e, int16_t n) {
  const ClauseWorkspace& c = e->clause;
  constexpr int kChain = 1323;
  const int16_t P = Predicate(e, n);
  const char mark = El(e, P, kChain);
  // In a chain 'b' is the first member, 'c' a middle one and 'e' the last; predicates without one
  // of these letters can lie between and are passed over.
  auto marked = [&](int i) { return ElIn(e, Predicate(e, i), kChain, "bce"); };
  if (mark == 'b') {
    PutEl(e, P, kChain, '0');
    int i = n + 1;
    while (i < c.predicateCount && !marked(i)) ++i;
    if (i > c.predicateCount) return;
    const int16_t Q = Predicate(e, i);
    // The next member inherits the beginning: b c e becomes 0 b e. If that member was the end, one
    // predicate alone is no chain and its mark is cleared, so b e becomes 0 0.
    PutEl(e, Q, kChain, El(e, Q, kChain) == 'c' ? 'b' : '0');
  } else if (mark == 'e') {
    PutEl(e, P, kChain, '0');
    if (n == 1) return;
    int i = n - 1;
    while (i > 1 && !marked(i)) --i;
    const int16_t Q = Predicate(e, i);
    // The mirror case for the end: b c e becomes b e 0, and b e becomes 0 0. A middle member 'c'
    // matches neither branch and keeps its mark.
    PutEl(e, Q, kChain, El(e, Q, kChain) == 'c' ? 'e' : '0');
  }
}

}  // namespace en_es
