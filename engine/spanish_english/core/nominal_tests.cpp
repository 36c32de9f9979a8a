// Nominal and adverbial word tests.
#include "engine/spanish_english/core/nominal_tests.h"

#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/valency_services.h"

namespace es_en {

using namespace valency_positions;

namespace {

// The animacy letter chooses the question: IsAnimateNominal passes 'a' and IsInanimateNominal 'i',
// over the same pronoun kinds at position 4.
bool AnimatePronoun(CEngine* e, CWord* w, char animacy) {
  return HasIn(e, w, 'm', 4, "ahij") && Has(e, w, 'm', kPosAnimacy, animacy);
}
bool InanimateCode32(CEngine* e, CWord* w) { return HasIn(e, w, 'n', kPosSecondSemantic, kInanimateCode32); }

// A level outside 0..CLAUSE_LEVELS - 1, such as the -1 for "no level", must not index
// e->predicate. It gives -1, and the callers put the result through Valid before they use it.
int16_t PredicateOf(CEngine* e, int k) { return k >= 0 && k < CLAUSE_LEVELS ? e->predicate[k] : I16(-1); }

// The first article reading of the slot's first alternative has position 4
// 'o' (the neuter "lo"); sentence stage only.
bool NeuterArticleFirst(CEngine* e, int p) {
  CWord* first = WordListStage(e) ? nullptr : GetWordAtAlt(e, I16(p), 0);
  return FirstOf(e, first, 't', 4) == 'o';
}

int AltCount(CEngine* e, int p) {
  CWordSlot* s = GetSlotAt(e, I16(p));
  return s != nullptr ? s->Count() : 0;
}
CWord* Alt(CEngine* e, int p, int a) { return GetWordAtAlt(e, I16(p), I16(a)); }

}  // namespace

int16_t IsAnimateNominal(CEngine* e, CWord* w) {
  if (w == nullptr) return 0;
  if (AnimatePronoun(e, w, 'a')) return 1;
  // This veto must precede the accepting tests below, or a noun with an animate semantic class
  // would pass in spite of its inanimate second letter. Animate pronouns have already been
  // accepted above.
  if (InanimateCode32(e, w)) return 0;
  return HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses) || HasIn(e, w, 'n', kPosSemanticClass, kThirdClasses) || HasIn(e, w, 'n', kPosSecondSemantic, "aocb");
}

// Not the negation of IsAnimateNominal: a null word, or one in none of the listed classes, gets 0
// from both.
int16_t IsInanimateNominal(CEngine* e, CWord* w) {
  if (w == nullptr) return 0;
  if (AnimatePronoun(e, w, 'i') || InanimateCode32(e, w)) return 1;
  return !HasIn(e, w, 'n', kPosSemanticClass, kThirdClasses) && !HasIn(e, w, 'n', kPosSecondSemantic, "aob") && HasIn(e, w, 'n', kPosSemanticClass, kInanimateClasses);
}

int16_t IsClassedNominal(CEngine* e, CWord* w) {
  if (w == nullptr) return 0;
  if (HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses) || HasIn(e, w, 'm', kPosAnimacy, "ax") || HasIn(e, w, 'n', kPosSecondSemantic, "aocbm")) return 1;
  if (IsClass(e, w, 'n') && Has(e, w, 'n', kPosSecondSemantic, '0') && w->caseMark == 'L') return 1;
  return Has(e, w, 'n', 71, 'a') ? 1 : 0;
}

int16_t IsClassedNominalAt(CEngine* e, int16_t pos) { return IsClassedNominal(e, WordAt(e, pos)); }

int16_t IsOwnedPartAt(CEngine* e, int16_t p) {
  // In the word list stage the slot stays null, so the answer there is 0.
  CWordSlot* slot = !WordListStage(e) && Valid(e, p) ? GetSlotAt(e, p) : nullptr;
  if (slot == nullptr || slot->Count() < 2) return 0;
  CWord* article = slot->GetAt(0);
  if (WordIsArticle(e, article) == 0 || Has(e, article, 't', 3, 'a') == 0) return 0;
  // The noun need not follow the article directly; a word between them does not stop the search.
  for (int i = 1; i < slot->Count(); ++i)
    if (Has(e, slot->GetAt(i), 'n', kPosPartOfPossessor, 'b')) return 1;
  return 0;
}

// With p = 4 and r = 5 the group is looked for at 6; with r anywhere else, at 5. The position
// found may equal clauseEnd[k], which still belongs to the level.
int16_t OwnedPartAfterVerb(CEngine* e, int16_t k, int16_t p, int16_t r) {
  if (k < 0 || k >= CLAUSE_LEVELS) return -1;
  int16_t o = static_cast<int16_t>(p + 1);
  if (o == r) ++o;
  return o <= e->clauseEnd[k] && IsOwnedPartAt(e, o) != 0 ? o : static_cast<int16_t>(-1);
}

int16_t IsNominalAt(CEngine* e, int16_t p, int16_t k) {
  CWord* w = WordAt(e, p);
  if (w == nullptr || NeuterArticleFirst(e, p)) return 0;
  if (HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses) || HasIn(e, GetSecondaryAltAt(e, p), 'n', kPosSemanticClass, kAnimateClasses)) return 1;
  const int pred = PredicateOf(e, k);
  // Must run before the last test, which accepts 0xA2 and 0xAF: under a predicate with 'm' at 13
  // or 131 such nouns are no argument. Nouns of the animate classes have already returned 1.
  if (Valid(e, pred) && (HasAt(e, pred, 'v', 13, 'm') || HasAt(e, pred, 'v', 131, 'm')) &&
      HasIn(e, w, 'n', kPosSecondSemantic, "\xA2\xAF"))
    return 0;
  return HasIn(e, w, 'n', kPosSecondSemantic, "aobc\xA2\xAF") || HasIn(e, w, 'm', kPosAnimacy, "ax");
}

int16_t IsNominalAtEx(CEngine* e, int16_t p, int16_t k) {
  CWord* w = WordAt(e, p);
  if (w == nullptr || (!WordListStage(e) && NeuterArticleFirst(e, p))) return 0;
  if (HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses) || HasIn(e, w, 'n', kPosSecondSemantic, "aco")) return 1;
  // A noun of the third classes counts at once unless the level's predicate has the government
  // asked for here. In that case it is not refused but falls through to the tests below.
  if (HasIn(e, w, 'n', kPosSemanticClass, kThirdClasses)) {
    const int pred = PredicateOf(e, k);
    if (k < 0 || !Valid(e, pred) || RunHasVerbGovernment(e, WordAt(e, pred), 'a', 4, -1) == 0) return 1;
  }
  if (HasIn(e, w, 'n', kPosSecondSemantic, "b\xAF\xA2") || (HasIn(e, w, 'm', 4, "fhij") && !Has(e, w, 'm', kPosAnimacy, 'i'))) return 1;
  return IsClass(e, w, 'n') && Has(e, w, 'n', 71, 'a') ? 1 : 0;
}

int16_t IsPronounComplement(CEngine* e, int16_t p, int16_t k) {
  CWord* w = WordAt(e, p);
  // These pronouns are complements by themselves; any other word needs the preposition right
  // before it, inside the same level.
  if (HasIn(e, w, 'm', 4, "ed")) return 1;
  if (!Valid(e, p - 1) || IsWordInClause(e, I16(p - 1), k) == 0 || PrepClassAt(e, p - 1) != 'a') return 0;
  if (IsNominalAt(e, p, k) == 0) return 0;
  // IsNominalAt can also say yes because of the secondary alternative, so the current word itself
  // must still be a noun or one of these pronoun kinds.
  return IsClass(e, w, 'n') || HasIn(e, w, 'm', 4, "fhij");
}

// The order of the tests decides: 'v' at 65 with 'b' at 10 wins over everything, then 'q' at 65
// refuses whatever the later letters say.
int16_t TestAdverbialWord(CEngine* e, int16_t p, int16_t k) {
  CWord* w = WordAt(e, p);
  if (w == nullptr) return 0;
  if (Has(e, w, 'n', 65, 'v') && FirstOf(e, w, 'n', 10) == 'b') return 1;
  if (Has(e, w, 'n', 65, 'q')) return 0;
  CWordSlot* slot = WordListStage(e) ? nullptr : GetSlotAt(e, p);
  if (Has(e, w, 'n', kPosSecondSemantic, 'q') && !Has(e, w, 'n', 65, 'K')) {
    CWord* first = Alt(e, p, 1);
    const bool modified = slot != nullptr && slot->second > 1 && WordIsNumeral(e, first) == 0 &&
                          !Has(e, first, 'a', 30, 'x') && !IsClass(e, first, 's');
    // An unmodified noun is settled here by the predicate alone: 0 when its verb family is '2',
    // otherwise 1, also when there is no valid predicate. A modified one goes on to the test of
    // position 31.
    if (!modified) {
      const int pred = PredicateOf(e, k);
      return !Valid(e, pred) || !HasAt(e, pred, 'v', kPosVerbFamily, '2');
    }
  }
  if (!Has(e, w, 'n', 31, 'f')) return 0;
  // One or two alternatives need no further proof; from three on, the alternative at slot->third
  // must be a noun with 'q' as well.
  if (AltCount(e, p) < 3) return 1;
  return slot != nullptr && Has(e, Alt(e, p, slot->third), 'n', kPosSecondSemantic, 'q');
}

namespace {

bool Is(CEngine* e, int p, int a, char cls) { return IsClass(e, Alt(e, p, a), cls); }
bool IsInfinitiveAlt(CEngine* e, int p, int a) { return WordIsInfinitive(e, Alt(e, p, a)) != 0; }
bool IsNullAlt(CEngine* e, int p, int a) { return Alt(e, p, a) != nullptr && WordIsNullWord(e, Alt(e, p, a)) != 0; }

// Step 3 of TestFreeNominal: the shapes of a compact noun group of n
// alternatives whose head group ends at e1 (the current alternative c).
bool CompactNounGroup(CEngine* e, int p, int c, int n, int third) {
  // g is the index of the head group's last alternative, so g + 1 is the first word after it and g
  // + 1 == n means that nothing follows.
  const int g = TestGroupAlternatives(e, I16(p), I16(c));
  auto is = [&](int a, char cls) { return Is(e, p, a, cls); };
  if (c + 1 == n || (c + 2 == n && is(c + 1, 'a'))) return true;
  // For "la casa de piedra" with g = 1 and n = 4, the 'p' is at 2 and the noun at 3. The next
  // shape adds an article: "la puerta de la casa" has n = 5, with 'p', 't' and 'n' at 2, 3 and 4.
  if (g + 3 == n && is(g + 1, 'p') && (is(g + 2, 'n') || IsNullAlt(e, p, g + 2) || is(g + 2, 'm'))) return true;
  if (g + 4 == n && is(g + 1, 'p') && is(g + 2, 't') && is(g + 3, 'n')) return true;
  if (g + 4 == n && is(g + 1, 'p') && (is(third, 'n') || IsNullAlt(e, p, third)) &&
      TestGroupAlternatives(e, I16(p), I16(third)) + 1 == n)
    return true;
  // An infinitive after the 'p' may end the group or take a bare noun or an article and noun,
  // which gives n = g + 3, g + 4 or g + 5.
  if (is(g + 1, 'p') && IsInfinitiveAlt(e, p, g + 2) &&
      (g + 3 == n || (g + 4 == n && is(g + 3, 'n')) || (g + 5 == n && is(g + 3, 't') && is(g + 4, 'n'))))
    return true;
  if ((g + 2 == n && is(g + 1, 'n')) || g + 1 == n) return true;
  return g + 2 == n && is(g + 1, 'h');
}

}  // namespace

int16_t TestFreeNominal(CEngine* e, int16_t p) {
  CWordSlot* slot = WordListStage(e) ? nullptr : GetSlotAt(e, p);
  if (slot == nullptr || IsClauseOpenerAt(e, p) != 0) return 0;
  const int n = slot->Count(), c = slot->current;
  if (Has(e, Alt(e, p, 0), 's', 5, 'q')) return 0;
  // A leading 'p' does not hide the refused 's' word behind it; n > 1 ensures that there is a
  // second alternative to look at.
  if (Is(e, p, 0, 'p') && n > 1 && Has(e, Alt(e, p, 1), 's', 5, 'q')) return 0;
  CWord* w = WordAt(e, p);
  // A noun or pronoun group of seven or more alternatives ends with 0, since the tests below all
  // need fewer than three.
  if ((IsClass(e, w, 'n') || IsClass(e, w, 'm')) && n < 7) return CompactNounGroup(e, p, c, n, slot->third) ? 1 : 0;
  if (IsClass(e, w, 'd') && n < 3) return 1;
  if (IsClass(e, w, 'a') && n == 1) return 1;
  return slot->role == 'S' && IsInfinitiveAlt(e, p, c) && n < 3 ? 1 : 0;
}

int16_t PredicateHasGovernmentSlots(CEngine* e, int16_t p) {
  CWord* w = WordAt(e, p);
  if (w == nullptr) return 0;
  // Every reading is searched, not just the first. One entry must meet both conditions: a valid
  // position without a link, or a link without a valid position, does not count.
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    GovernmentEntry g = {};
    // governedPos is the entry's position; its subject link is the first flag word.
    for (int16_t i = 0; ReadGovernmentEntry(w->homonyms.GetAt(j), i, &g); ++i)
      if (Valid(e, g.position) && g.flagK != 0) return 1;
  }
  return 0;
}

}  // namespace es_en
