// Evidence for and against the article reading of a word with readings of
// several classes: agreement with the word that follows (noun, adjective,
// pronoun, determiner, participle, numeral), words in quotes and brackets,
// and the neuter article before an adjective.
#include <iterator>

#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/automata/rule_vocabulary.h"
#include "engine/spanish_english/core/code_positions.h"

namespace es_en {

namespace {

constexpr int16_t kForRow = 0;
constexpr int16_t kAgainstRow = 1;

// The quote mark or '(' at q, the opener of the quoted-word rules.
bool QuoteOrBracket(const CRuleContext& c, int q) { return c.Mark(q) == kQuoteMark || c.Mark(q) == '('; }

// A word of class x at q that agrees with the article at P.
bool AgreeingAt(const CRuleContext& c, int q, char x) { return c.Is(q, x) && c.Agrees(c.p, 't', q, x); }

// A determiner of code position 4 in "be" at q that agrees with the article.
bool AgreeingDeterminerAt(const CRuleContext& c, int q) {
  return c.SomeCodeIn(q, 's', 4, "be") && AgreeingAt(c, q, 's');
}

// After an adverb of code position 4 in "xzwj" at P+1: class x at P+2.
bool AgreeingAfterAdverb(const CRuleContext& c, char x) {
  return c.Exists(c.p + 2) && c.SomeCodeIn(c.p + 1, 'd', 4, "xzwj") && AgreeingAt(c, c.p + 2, x);
}

// The neuter article (code position 4 'o') before an adjective or participle
// that can be masculine singular and heads no noun group.
bool NeuterBeforeModifier(const CRuleContext& c, char x) {
  return c.Code(c.p, 't', 4) == 'o' && c.Is(c.p + 1, x) && c.CanBeMasculineSingular(c.p + 1, x) &&
         c.NounRightOfP() < 0;
}

constexpr ScoreRule kForArticle[] = {
    {0, [](CRuleContext& c) { return AgreeingAt(c, c.p + 1, 'n'); }},
    {1,
     [](CRuleContext& c) {
       return AgreeingAt(c, c.p + 1, 'a') && (c.NounRightOfP() >= 0 || c.Code(c.p, 't', 3) != 'b' ||
                                              !c.Is(c.p, 'm') || !c.Agrees(c.p, 'm', c.p + 1, 'a'));
     }},
    {2, [](CRuleContext& c) { return AgreeingAt(c, c.p + 1, 'm'); }},
    {3, [](CRuleContext& c) { return AgreeingDeterminerAt(c, c.p + 1); }},
    {4, [](CRuleContext& c) { return AgreeingAt(c, c.p + 1, 'e'); }},
    {14, [](CRuleContext& c) { return AgreeingAt(c, c.p + 1, 'h'); }},
    {5, [](CRuleContext& c) { return AgreeingAfterAdverb(c, 'a'); }},
    {6, [](CRuleContext& c) { return AgreeingAfterAdverb(c, 'e'); }},
    {6,
     [](CRuleContext& c) {
       return c.IsNullWord(c.p + 1) && (c.Case(c.p + 1) == 'L' || c.Case(c.p + 1) == 'C');
     }},
    {7, [](CRuleContext& c) { return QuoteOrBracket(c, c.p + 1) && AgreeingAt(c, c.p + 2, 'n'); }},
    {8, [](CRuleContext& c) { return QuoteOrBracket(c, c.p + 1) && AgreeingAt(c, c.p + 2, 'a'); }},
    {9, [](CRuleContext& c) { return QuoteOrBracket(c, c.p + 1) && AgreeingDeterminerAt(c, c.p + 2); }},
    {10, [](CRuleContext& c) { return QuoteOrBracket(c, c.p + 1) && AgreeingAt(c, c.p + 2, 'e'); }},
    {11, [](CRuleContext& c) { return c.Only(c.p + 1, 'h'); }},
    {12, [](CRuleContext& c) { return NeuterBeforeModifier(c, 'a'); }},
    {13, [](CRuleContext& c) { return NeuterBeforeModifier(c, 'e'); }},
    {15, [](CRuleContext& c) { return c.Is(c.p + 1, 'k') && AgreeingAt(c, c.p + 2, 'a'); }},
};
static_assert(std::size(kForArticle) == 17);

// A single-class word of class x at P+1 that disagrees with the article.
bool DisagreeingSingle(const CRuleContext& c, char x) {
  return c.OneClass(c.p + 1) && c.Is(c.p + 1, x) && !c.Agrees(c.p, 't', c.p + 1, x);
}

// Rule 12: a numeral reading right before the noun of its group, whose noun
// has one of the measure letters at code position 65 and no "de" group of a
// noun of code position 32 'q' after it.
bool NumeralBeforeMeasureNoun(const CRuleContext& c) {
  const int n = c.NounRightOfP();
  if (!c.Is(c.p, 'h') || n < 0 || n != c.p + 1 || !c.Agrees(c.p, 'h', n, 'n')) return false;
  if (c.Exists(c.p - 1) && c.SomeCodeIn(c.p - 1, 's', 4, "ad") && c.Is(c.p, 't')) return false;
  if (c.Is(n + 1, 'a') && c.Agrees(n, 'n', n + 1, 'a')) return false;
  if (!c.SomeCodeIn(n, 'n', 65, "jegi\xED" "atuy")) return false;
  const int l = c.Exists(c.p + 3) && c.Code(c.p + 2, 'p', 3) == 'd' ? c.NounRight(c.p + 2) : -1;
  return l < 0 || c.SomeCode(l, 'n', kPosSecondSemantic, 'q');
}

// Rule 13: what follows (after a particle) is no modifier or nominal at all.
bool FollowedByNoGroupWord(const CRuleContext& c) {
  const int q = c.Is(c.p + 1, 'k') ? c.p + 2 : c.p + 1;
  if (!c.Exists(q) || QuoteOrBracket(c, q)) return false;
  for (char x : {'s', 'a', 'n', 'e', 'd', 'h'})
    if (c.Is(q, x)) return false;
  return true;
}

constexpr ScoreRule kAgainstArticle[] = {
    {0, [](CRuleContext& c) { return c.Exists(c.p - 1) && c.Code(c.p, 't', 4) == 'e' && c.Code(c.p - 1, 'p', 3) == 'd'; }},
    {1, [](CRuleContext& c) { return c.Only(c.p - 1, 'm') && c.SomeCodeIn(c.p - 1, 'm', 4, "a"); }},
    {2, [](CRuleContext& c) { return c.Only(c.p + 1, 'v') && !c.Is(c.p + 1, 'e'); }},
    {3, [](CRuleContext& c) { return c.Is(c.p + 1, 't'); }},
    {4, [](CRuleContext& c) { return DisagreeingSingle(c, 'n'); }},
    {5, [](CRuleContext& c) { return DisagreeingSingle(c, 'a') && !NeuterBeforeModifier(c, 'a'); }},
    {6, [](CRuleContext& c) { return DisagreeingSingle(c, 'm'); }},
    {7, [](CRuleContext& c) { return DisagreeingSingle(c, 's') && c.SomeCodeIn(c.p + 1, 's', 4, "be"); }},
    {8, [](CRuleContext& c) { return DisagreeingSingle(c, 'e') && !NeuterBeforeModifier(c, 'e'); }},
    {9, [](CRuleContext& c) { return c.OneClass(c.p - 1) && c.SomeCodeIn(c.p - 1, 'm', 4, "b"); }},
    {10, [](CRuleContext& c) { return c.OneClass(c.p - 1) && c.SomeCodeIn(c.p - 1, 'm', 4, "ed"); }},
    {11,
     [](CRuleContext& c) {
       const int n = c.NounRightOfP();
       return c.Is(c.p, 'h') && n >= 0 && c.Agrees(c.p, 'h', n, 'n') && c.Exists(c.p - 2) &&
              c.Code(c.p - 1, 'p', 3) == 'd' && c.SomeCode(c.p - 2, 'd', 2, 'e');
     }},
    {12, [](CRuleContext& c) { return NumeralBeforeMeasureNoun(c); }},
    {13, [](CRuleContext& c) { return FollowedByNoGroupWord(c); }},
    {14,
     [](CRuleContext& c) {
       return c.Is(c.p, 'm') && c.NounRightOfP() < 0 && c.Is(c.p + 1, 'a') && c.Code(c.p, 't', 3) == 'b' &&
              c.OneClass(c.p + 1) && c.Agrees(c.p, 'm', c.p + 1, 'a');
     }},
};
static_assert(std::size(kAgainstArticle) == 15);

}  // namespace

int ScoreForArticle(CEngine* e, int16_t p) {
  return RunScoreRules(e, p, kForRow, PosTrainingDirection(e, p, 't', true), kForArticle);
}

int ScoreAgainstArticle(CEngine* e, int16_t p) {
  return RunScoreRules(e, p, kAgainstRow, PosTrainingDirection(e, p, 't', false), kAgainstArticle);
}

}  // namespace es_en
