// The families of '0' words of subclass 'c' (correlatives, "tampoco"), 'l'
// (connectors that may open a clause), 'p' (preposition, "algo como",
// "aquel" or a verb), 't' (degree words that may be pronouns: "tan",
// "mucho") and 0xEF (around pre-modifiers).
#include "engine/english_spanish/core/participle_readings.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/core/invariable_translations.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

constexpr int16_t kAdjectiveAquel = 721;
// The literal is split because a hex escape takes in all hex digits after it: unsplit, \xA1
// followed by 'a' would be read as the one escape \xA1a.
constexpr char kPositionSixSet[] = "yb\xA3\xA1" "a\xE8";

// Positions count from 1, so Block(e, i, 'v', 2) reads element 1 of the 'v' block.
char Block(CEngine* e, int16_t i, char c, int k) { return GetClassBlockAt(e, i, c)[k - 1]; }

// Only the invariable variants (paradigms 31999 to 32001) stay.
void KeepInvariableVariants(CEngine* e, int16_t i) { g_laterRules.filterVariantsByParadigmRange(e, i, 31999, 32001, '1'); }

char* CodeAt(CEngine* e, int16_t i) { return WordOrDummy(e, i).code; }

// The first variant of word i has paradigm p.
bool FirstVariantHasParadigm(const CEngine* e, int16_t i, int16_t p) {
  // The bounds test comes first, so w + 1 at the last word gives false without reading the array.
  return InSentence(e, i) && e->words[i].paradigms[0] == p;
}

void MakeAdjectiveOrEight(AdverbialCall& c, bool adjective) {
  if (adjective)
    MakeAdverbialAdjective(c);
  else
    PutLetter(c.e, c.W(), 2, '8');
}

}  // namespace

AdverbialEnd RunCorrelativeFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // Letter 9 picks the case, so it is taken before a class selection can rewrite the code.
  const char t = LetterAt(e, w, 9);
  PutLetter(e, w, 1216, t);
  const int16_t m = FindCorrelativePartner(e, w, static_cast<int16_t>(e->firstWord - 1));
  if (InSentence(e, m)) {
    // With a 'd' word the partner supplies "como". Both ends of the pair are marked at 1331, 'c'
    // on w and 'e' on the partner; RuleY15 looks for that 'c' on the word before a verb candidate.
    if (t == 'd') {
      SelectCodeClass(e, CodeAt(e, w), 'c');
      PutLetter(e, w, 2, 'c');
      KeepInvariableVariants(e, w);
      DropPronounTranslations(e, w);
      PutLetter(e, w, 1331, 'c');
      PutLetter(e, m, 1331, 'e');
      SetFixedTranslation(e, m, "como");
    } else {
      if (t == 'e')
        SetFixedTranslation(e, w, "");
      else
        KeepInvariableVariants(e, w);
      DropPronounTranslations(e, w);
      SelectCodeClass(e, CodeAt(e, w), 'c');
      PutLetter(e, w, 2, 'c');
      PutLetter(e, w, 1331, 'c');
      PutLetter(e, m, 1331, 'e');
    }
    return AdverbialEnd::kClose;
  }
  // Without a partner, an 'e' word before punctuation or a 'j' word has nothing to correlate with
  // and becomes a plain 'd' word.
  if (t == 'e' && HasOneOf(e, w + 1, 1, ".:;?!j,")) {
    SetCodeTemplate(e, w, "d0");
    SetFixedTranslation(e, w, "tampoco");
    return AdverbialEnd::kClose;
  }
  const int16_t j = g_laterRules.previousWordSkippingModifier(e, w);
  if (InSentence(e, j) && HasOneOf(e, j, 1, "vi") && Has(e, j, 14, 'r') && !HasOneOf(e, w + 1, 1, ".,!?:;")) {
    KeepPronounTranslations(e, w);
    SetLongAdverbTemplate(e, w);
    PutLetter(e, w, 4, 'k');
    return AdverbialEnd::kClose;
  }
  // A result of 0 means that no group of this type starts at w. The cases inside all close, so the
  // code after this block can count on a group.
  if (IsGroupOfType(e, 4, 3, w, 0, 2) == 0) {
    if (Has(e, w + 1, 1, 'p') && Has(e, w + 1, 5, 'h')) {
      SelectClassOAsS(e, CodeAt(e, w));
      return AdverbialEnd::kClose;
    }
    if (Has(e, w, 3, 'f') && Has(e, w + 1, 1, 'v') && !Has(e, w + 1, 2, '0') && Has(e, w + 2, 1, 'm') &&
        HasOneOf(e, w + 2, 6, "mr")) {
      SelectCodeClass(e, CodeAt(e, w), 'c');
      PutLetter(e, w, 3, '0');
      KeepInvariableVariants(e, w);
      return AdverbialEnd::kClose;
    }
    SelectPronounClass(e, CodeAt(e, w));
    const char* markers = "}_\xF8\\";
    g_laterRules.selectVariantsByMarkerSet(e, w, markers, 0);
    return AdverbialEnd::kClose;
  }
  if (g_laterRules.selectVariantsByMarkerSet(e, w, ">", 1) == 0) g_laterRules.setVerbTransitivity(e, w, ' ', 1);
  KeepAdjectiveTranslations(e, w);
  if (Has(e, w, 9, 'd')) {
    SetCodeTemplate(e, w, "hc0m2" "         ");  // and 9 blanks
    return AdverbialEnd::kClose;
  }
  SelectClassOAsS(e, CodeAt(e, w));
  return AdverbialEnd::kClose;
}

AdverbialEnd RunConnectorFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  GroupAnalysis& g = e->groups;
  // The first match wins, and a word that fits no branch keeps its code.
  if (Has(e, w + 1, 1, 'm') && Has(e, w + 1, 6, 'o')) {
    MakePrepositionAt(e, w);
  } else if (g_laterRules.isPronounOfClassRM(e, c.At(1)) != 0 || Has(e, w - 1, 1, '(')) {
    PutLetter(e, w, 1, 'j');
    KeepInvariableTranslations(e, w);
    OpenClause(e, &g.clauseCount, c.pendingMark, c.pendingValue);
  } else if (Has(e, w + 1, 2, 'l')) {
    PutLetter(e, w, 1, 'j');
    KeepInvariableTranslations(e, w);
    OpenClause(e, &g.clauseCount, c.pendingMark, c.pendingValue);
    // Of two connectors in a row the first opens the clause and the second becomes a preposition,
    // so the pair does not open two clauses.
    PutLetter(e, w + 1, 1, 'p');
    KeepMarkedAdverbVariants(e, w);
  } else if (IsClauseEnd(e, c.At(1)) || Has(e, w + 1, 1, ',')) {
    SetCodeTemplate(e, w, "p0");
    KeepMarkedAdverbVariants(e, w);
    PutLetter(e, w, 7, 'b');
    if (Has(e, w, 3, 'f')) PutLetter(e, w, 3, '0');
  }
  if (Has(e, w, 5, '\xE2') && c.At(2) <= e->wordCount) {
    // The scan covers w + 2 to w + 10, cut at the sentence end: with w = 3 it runs from 5 to 13,
    // or to 9 in a sentence of 9 words. It does not stop at a hit, so several words can be
    // changed.
    const int16_t end = e->wordCount < w + 10 ? e->wordCount : c.At(10);
    for (int16_t k = c.At(2); k <= end; ++k) {
      if (!Has(e, k, 1, '\xAF')) continue;
      PutLetter(e, k, 1, 'j');
      SetFixedTranslation(e, k, "@");
    }
  }
  return AdverbialEnd::kClose;
}

namespace {

// The nearest finite verb before the word in its clause, unless it is an
// auxiliary still waiting for its main verb: a question's "do" ('x' at 8),
// or in a question a verb its subject follows ("can he", "does the boy").
bool ClauseHasItsVerbBefore(const AdverbialCall& c) {
  CEngine* e = c.e;
  // The nearest verb decides; older ones are not looked at. In "can he like" the verb is at 1 and
  // "he" at 2 lies between it and w = 3, so the result is false and "like" stays free to become
  // the verb.
  for (int16_t k = c.At(-1); k >= c.ClauseStart() && k >= 1; --k) {
    if (!Has(e, k, 1, 'v')) continue;
    if (Has(e, k, 8, 'x')) return false;
    if (g_laterRules.isInQuestion(e, c.W()) != 0)
      for (int16_t j = static_cast<int16_t>(k + 1); j < c.W(); ++j)
        if (HasOneOf(e, j, 1, "mn")) return false;
    return true;
  }
  return false;
}

}  // namespace

AdverbialEnd RunParticleFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  // This neighbour is settled first, so the tests that follow already see its new code.
  if (Has(e, w + 1, 1, '\xAF')) {
    PutLetter(e, w + 1, 1, '0');
    PutLetter(e, w + 1, 2, 't');
    PutLetter(e, w + 1, 4, 'e');
    g_laterRules.setWordTranslation(e, c.At(1), "aquel", kAdjectiveAquel, 1);
  }
  const bool rmBefore = g_laterRules.isPronounOfClassRM(e, c.At(-1)) != 0;
  // A pronoun of that class before w goes straight to the later cases, except one with 'e' and '3'
  // at 4 and 5, which is tested like a noun subject.
  if (!rmBefore || (Has(e, w - 1, 4, 'e') && Has(e, w - 1, 5, '3'))) {
    if (!(Has(e, w + 1, 1, '=') || (Has(e, w - 1, 1, 'j') && Has(e, w - 1, 2, 'r')))) {
      if (HasOneOf(e, w - 1, 1, "pt")) {
        MakeAdjectiveAt(e, w);
        return AdverbialEnd::kClose;
      }
      // After a noun subject or "he" the word is the clause's verb unless the
      // clause has one already ("the children like": not "como").
      if (ClauseHasItsVerbBefore(c)) {
        MakePrepositionAt(e, w);
        return AdverbialEnd::kClose;
      }
    }
  }
  if (Has(e, w - 1, 1, 'm') && HasOneOf(e, w - 1, 7, "bn")) {
    MakePrepositionAt(e, w);
    SetFixedTranslation(e, w, "algo como");
    PutLetter(e, w, 4, '0');
    return AdverbialEnd::kClose;
  }
  // RunDegreePronounFamily leaves this 'b' on its word, copied from letter 5.
  if (Has(e, w - 1, 1170, 'b')) {
    MakePrepositionAt(e, w);
    return AdverbialEnd::kClose;
  }
  // Read as a verb: the main pass takes the word again at the same index.
  // A word that gets no verb category stays here with its one-word group,
  // so the walk cannot come back to it for ever.
  MakeVerbAt(e, w);
  if (!HasOneOf(e, w, 1, "vi")) return AdverbialEnd::kClose;
  // The marks held at entry are written after MakeVerbAt has changed the code. The index then
  // steps back, say from 5 to 4, and the pass's increment brings it to 5 again.
  SetWordMarks(e, w, c.entry29, c.entry30, '0');
  *c.w = c.At(-1);
  return AdverbialEnd::kEndNow;
}

AdverbialEnd RunDegreePronounFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  int16_t w = c.W();
  // Letter 5 is saved because step 6 tests it after MakePronounAt has changed the word.
  PutLetter(e, w, 1170, LetterAt(e, w, 5));
  const int16_t last = e->wordCount;
  // 1: a verb form after "to be"-like marks.
  if (Has(e, w, 5, 'b')) {
    // a is the candidate verb form: the next word, or the one after an 'f' or 'd' word. With w = 4
    // and an 'f' word at 5, a becomes 6, provided 6 is before the last word.
    int16_t a = c.At(1);
    if (w + 2 < last && Has(e, w + 1, 1, 'f'))
      a = c.At(2);
    else if (Has(e, w + 1, 1, 'd') && !Has(e, w + 1, 2, 't'))
      a = c.At(2);
    if (InSentence(e, a) && a < last && HasOneOf(e, a, 1, "ze") && !Has(e, a, 2, '6') &&
        IsGroupOfType(e, 4, 3, w, 0, 131) == 0) {
      PutLetter(e, a, 1152, 'p');
      SetCodeTemplate(e, w, "m00m3m00p0");
      // The words before a are pushed as one-word groups until w equals a. The caller's index is
      // moved there too, so the pass does not take these words a second time.
      while (w < a) {
        if (!c.NoGroups()) PushGroup(e, e->words[w].code, w, w);
        ++w;
      }
      *c.w = w;
      if (Has(e, w, 1, 'z')) {
        DropNounReadingAt(e, w);
        DropAdjectiveReadingAt(e, w);
        MakeParticipleOrAdjectiveAt(e, w, 'e', nullptr, 1);
      } else if (!c.NoGroups()) {
        PushGroup(e, e->words[w].code, w, w);
      }
      g_laterRules.settleVerbTranslations(e, w);
      return AdverbialEnd::kEndNow;
    }
  }
  // 2
  const int16_t q = static_cast<int16_t>(IsGroupOfType(e, 4, 3, w, 0, 3));
  if (InSentence(e, q)) {
    bool toStep3 = Has(e, q, 1, 'g') && HasOneOf(e, q - 1, 1, "xyz") && HasOneOf(e, q - 1, 5, "ymgz");
    if (!toStep3 && w + 1 < q && Has(e, q + 1, 1, '=') &&
        (HasOneOf(e, q + 2, 1, "vy") || (Has(e, q + 2, 1, 'z') && HasOneOf(e, q + 2, 2, "q5mi")))) {
      const char v2 = Block(e, c.At(1), 'v', 2);
      toStep3 = v2 != '\0' && FindChar(v2, "vzmh") != 0;
    }
    if (!toStep3 && !(Has(e, w, 4, 'e') && Has(e, w + 1, 1, 'x')) &&
        !(Has(e, q, 1, 'y') && Has(e, q, 7, 'w') && Has(e, q + 1, 1, 'f'))) {
      DropPronounReadingAt(e, w);
      return AdverbialEnd::kClose;
    }
  }
  // 3
  if (w < last && IsNominalAdjectiveContext(e, c.At(1), 0) != 0) {
    DropPronounReadingAt(e, w);
    MakeAdjectiveNoun(e, c.At(1));
    return AdverbialEnd::kClose;
  }
  // 4: "tan" before an adjective.
  if (Has(e, w, 4, 'e') && w < last && (Has(e, w + 1, 1, 'a') || Has(e, w + 1, 2, '9'))) {
    const char a6 = Block(e, c.At(1), 'a', 6);
    if (a6 != 'a' && a6 != 's') {
      const int16_t first = e->firstWord;
      const int16_t start = c.ClauseStart();
      bool tan = w == start || w == start + 1;
      if (!tan && !Has(e, w - 1, 1254, 't') && !Has(e, w - 1, 1, 'p')) {
        const bool after9 = Has(e, w + 1, 2, '9');
        // The same letters are tested at different positions by class: 16 and 19 for 'v' and 'i'
        // words, 9 and 12 for 'g' words.
        tan = (HasOneOf(e, w - 1, 1, "vi") && !HasOneOf(e, w - 1, 16, "fb") && !(after9 && HasOneOf(e, w - 1, 19, "tr"))) ||
              (w > first && !HasOneOf(e, w - 1, 1, "vig")) ||
              (Has(e, w - 1, 1, 'g') && !HasOneOf(e, w - 1, 9, "fb") && !(after9 && HasOneOf(e, w - 1, 12, "tr")));
      }
      if (tan) {
        SetLongAdverbTemplate(e, w);
        PutLetter(e, w, 6, 'g');
        SetFixedTranslation(e, w, "tan");
        return AdverbialEnd::kClose;
      }
    }
  }
  // 5: "mucho" for the next word before a verb.
  if (Has(e, w, 4, 'e') && w < last && Block(e, c.At(1), 'q', 2) == '\xA8') {
    // reach counts the words after w + 1: with w = 4 and 9 words it is 4. At 0 there is nothing to
    // search, and v = 0 stands for no word.
    const int16_t reach = static_cast<int16_t>(last - (w + 1));
    const int16_t v = reach > 0 ? FindNeighbourSkippingAdverbs(e, c.At(1), reach, 6) : int16_t(0);
    if (InSentence(e, v) && Has(e, v, 1, 'v')) {
      RemoveCodeClass(e, CodeAt(e, w), 'm');
      // The next word carries the quantity alone, so w gets empty text.
      SetFixedTranslation(e, w, "");
      SetFixedTranslation(e, c.At(1), "mucho");
      SetCodeTemplate(e, c.At(1), "n00sc000o");
      return AdverbialEnd::kClose;
    }
  }
  // 6
  MakePronounAt(e, w);
  if (Has(e, w, 1170, 'c')) PutLetter(e, w, 8, 's');
  if (Has(e, w, 1170, 'b') && Has(e, w + 1, 2, '8') && Has(e, w + 1, 11, 'a')) MakeAdjectiveAt(e, c.At(1));
  return AdverbialEnd::kClose;
}

AdverbialEnd RunPreModifierFamily(AdverbialCall& c) {
  CEngine* e = c.e;
  const int16_t w = c.W();
  const bool adjectiveNext = (Has(e, w + 1, 1, '0') && Has(e, w + 1, 2, 'q')) || Has(e, w + 1, 1, 'h');
  if (g_laterRules.isPreModifierOrPreposition(e, c.At(-1)) != 0) {
    MakeAdjectiveOrEight(c, adjectiveNext);
    return AdverbialEnd::kClose;
  }
  // A following 'h' word whose first variant has paradigm 209 counts as a break, even when
  // IsNounPhraseBreakAfter finds none.
  const bool hWord209 = Has(e, w + 1, 1, 'h') && FirstVariantHasParadigm(e, c.At(1), 209);
  if (IsNounPhraseBreakAfter(e, w) == 0 && !hWord209) {
    // Unlike the case after a pre-modifier, w + 2 must fit as well before w becomes an adjective.
    MakeAdjectiveOrEight(c, adjectiveNext && HasOneOf(e, w + 2, 6, kPositionSixSet));
    return AdverbialEnd::kClose;
  }
  SetCodeTemplate(e, w, "p00100k000");
  // This range is wider than that of KeepInvariableVariants, which starts at 31999.
  g_laterRules.filterVariantsByParadigmRange(e, w, 31000, 32001, '1');
  return AdverbialEnd::kClose;
}

}  // namespace en_es
