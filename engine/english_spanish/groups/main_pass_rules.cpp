// The main pass's dispatch by category letter and the rules of its cases.
#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/main_pass_internal.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

// The first letter of a word's code selects an action from a table, and that action pushes groups
// on the stack in e->groups, often after rewriting the code of the word or of a neighbour. Actions
// take the walk's cursor by reference and move it when a builder uses up more words. Participles
// and gerunds first try AuxiliaryChain and fall back to their own builder when no chain forms.
// Letters without an entry go to ClauseEndRule, which either pushes the word or opens and closes
// the clause. Rewrites come before the push, because the group is made from the code as it stands
// then.
constexpr char kBracketSet[] = "\xE9[";
constexpr char kThat = '\xAF';
// The first translation bytes of a head word after which a modal at the
// clause end is left out.
constexpr char kModalDropPrefix[] = "\xAD\xA5 ";
// Furthest distance from the first determiner at which the second half of a comparative pair is
// looked for.
constexpr int kCorrelativeReach = 15;

int16_t Next(int16_t w, int d) { return static_cast<int16_t>(w + d); }

// ---- Verb rules ---------------------------------------------------------------

void VerbGroupStep(CEngine* e, int16_t& w, bool skipSubclassTest) {
  GroupAnalysis& g = e->groups;
  // The following word has to become a verb before the group is built, or the builder would meet
  // it with its old reading. One 'f' word may stand between the two.
  if (!skipSubclassTest && Has(e, w, 2, '5')) {
    if (Has(e, w + 1, 2, 'p'))
      MakeVerbAt(e, Next(w, 1));
    else if (Has(e, w + 1, 1, 'f') && Has(e, w + 2, 2, 'p'))
      MakeVerbAt(e, Next(w, 2));
  }
  BuildMainVerbGroup(e, &w, &g.verbGroupEnd, g.previousClauseEnd, 0);
  // The builder may have moved w, so this tests the word it stopped on.
  if (!Has(e, w, 14, 'r')) return;
  const int16_t top = g.groupCount;
  // Heads of the two groups under the top one. A missing group gives index 0, the dummy word, so
  // the letter tests below still have something to read.
  const int16_t a = top >= 1 ? g.groupHead[top - 1] : int16_t(0);
  const int16_t b = top >= 2 ? g.groupHead[top - 2] : int16_t(0);
  // Looks for a 'd' word with 't' at letter 5, either directly under the top group or one deeper
  // with a plain 'd' word between them.
  const bool degree = (Has(e, a, 1, 'd') && Has(e, a, 5, 't')) ||
                      (top > 2 && Has(e, b, 1, 'd') && Has(e, b, 5, 't') && Has(e, a, 1, 'd') && !Has(e, a, 5, 't'));
  // A noun reading alone is not enough: a type-2 group must also start at that word before it is
  // turned into a noun.
  if (degree && HasNounReading(e, Next(w, 1)) != 0 && IsGroupOfType(e, 2, 3, Next(w, 1), 0, 0) != 0)
    MakeNounAt(e, Next(w, 1));
}

// An 'i' word after "that" and a verb of the last predicate becomes finite.
void InfinitiveRule(CEngine* e, int16_t& w) {
  if (e->clause.predicateCount <= 0) {
    VerbGroupStep(e, w, false);
    return;
  }
  const int16_t head = LastPredicateHead(e);
  // The search runs back from the word before w to one before the last predicate's head, so a
  // "that" of an earlier predicate is not taken.
  for (int k = w - 1; k >= head - 1 && k >= -1; --k) {
    if (!(Has(e, k, 1, kThat) && Has(e, k - 1, 1, 'v') && HasOneOf(e, k - 1, 17, "aghiv"))) continue;
    WordRecord& word = WordOrDummy(e, w);
    word.code[0] = 'v';
    // Replaces letters 5 to 8 only; the rest of the word's code stays.
    std::memcpy(word.code + 4, "3epi", 4);
    word.forms[0] = MapFormCode(e, word.paradigms[0], word.forms[0], 9);
  }
  // Passing true skips the test for '5' at letter 2, even when no "that" was found.
  VerbGroupStep(e, w, true);
}

// Steps 1 to 5 of the auxiliary chain; true when the chain was built.
bool AuxiliaryChain(CEngine* e, int16_t& w, bool takeModals) {
  GroupAnalysis& g = e->groups;
  g.chainCursor = w;
  g.savedVerbGroupEnd = g.verbGroupEnd;
  const int16_t before = g.groupCount;
  // Modals already pushed are taken back so that the chain can begin with them: with an 'f' group
  // at word 4 and w at 5, the chain starts at 4.
  while (takeModals && g.groupCount > 0 && Has(e, g.groupHead[g.groupCount], 1, 'f')) {
    g.chainCursor = g.groupStart[g.groupCount];
    --g.groupCount;
  }
  g.chainStart = g.chainHead = g.chainCursor;
  // The builder works on the chain cursor, so a failure leaves w where it was, and resetting the
  // count brings the popped modal groups back. The fallback builders rely on both.
  if (BuildAuxiliaryGroup(e, &g.chainCursor, &g.chainStart, &g.chainHead, g.chainCode, 1) == 0) {
    g.groupCount = before;
    return false;
  }
  PushGroup(e, g.chainCode, g.chainStart, g.chainHead);
  // Only a chain whose code came out as a verb counts as a predicate; others are pushed as plain
  // groups.
  if (g.chainCode[0] == 'v') AddPredicate(e, 0);
  w = g.chainCursor;
  g.verbGroupEnd = g.savedVerbGroupEnd;
  return true;
}

void ParticipleAction(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  if (!AuxiliaryChain(e, w, true)) g_laterRules.buildAuxiliaryFallbackGroup(e, w, g.previousClauseEnd, &g.verbGroupEnd);
}

void GerundAction(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  if (!AuxiliaryChain(e, w, true)) BuildNonFiniteGroup(e, &w, &g.pendingMark, g.previousClauseEnd, &g.verbGroupEnd);
}

void ModalRule(CEngine* e, int16_t& w) {
  // The modal is the word at w and is not on the stack yet, so the chain is told not to pop
  // earlier modals. When no chain forms, the modal is handled as a single word below.
  if (HasOneOf(e, w + 1, 1, "vi") && AuxiliaryChain(e, w, false)) return;
  const int16_t head = LastPredicateHead(e);
  // The length 3 is that of kModalDropPrefix and has to change with it.
  const bool dropped = e->clause.predicateCount > 0 && InSentence(e, head) &&
                       std::strncmp(e->words[head].translation, kModalDropPrefix, 3) == 0;
  if (IsClauseEnd(e, Next(w, 1))) std::strcpy(WordOrDummy(e, w).translation, dropped ? "@#" : "no#");
  g_laterRules.modalWordHook(e, w);
  PushWordGroup(e, w);
}

void FiniteVerbAction(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  BuildFiniteVerbGroup(e, &g.verbGroupEnd, w, g.previousClauseEnd);
  if (g.verbGroupEnd > w) w = g.verbGroupEnd;
  // A '0' word at the end is given back: one step less lets the walk land on it next and dispatch
  // it by itself, unless the top group's head already covers it.
  if (Has(e, w, 1, '0')) --w;
}

// ---- Punctuation and particles ---------------------------------------------------

void CommaRule(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  // Reads words, not groups, but as many as there are groups below the top: with the previous
  // clause end at 0 and 4 groups, words 1 to 3. The first match ends the search, so the handler
  // runs at most once.
  for (int k = 1; g.groupCount > 1 && k <= g.groupCount - 1; ++k) {
    const int x = g.previousClauseEnd + k;
    if (!InSentence(e, x)) break;
    if (Has(e, x, 1, 'g') && Has(e, x, 1245, '?')) {
      HandleCommaInGroups(e, w, g.previousClauseEnd, &g.pendingMark);
      break;
    }
  }
  bool coordinating = false;
  // A comma after an adjective joins when another adjective, a conjunction or a word with '8' or
  // 'v' at letter 2 follows, directly or behind one adverb of the listed kinds.
  if (Has(e, w - 1, 1, 'a')) {
    const bool adverbThen = Has(e, w + 1, 1, 'd') && HasOneOf(e, w + 1, 6, "gcbdvwmt");
    coordinating = HasOneOf(e, w + 1, 1, "ac") || HasOneOf(e, w + 1, 2, "8v") ||
                   (adverbThen && HasOneOf(e, w + 2, 1, "acz")) || (adverbThen && HasOneOf(e, w + 2, 2, "8v"));
  }
  if (coordinating) {
    // The comma is pushed with a conjunction's letter but does not pass through the dispatch
    // again, so the conjunction rule is not run on it.
    PutLetter(e, w, 1, 'c');
    PutLetter(e, w, 1306, 'c');
  } else if (Has(e, w + 1, 1, 'c') && !Has(e, w + 1, 5, 'c')) {
    PutLetter(e, w, 1, 'c');
    PutLetter(e, w, 2, ',');
  }
  PushWordGroup(e, w);
}

void ParticleRule(CEngine* e, int16_t& w) {
  const char* text = WordOrDummy(e, w).translation;
  // These three translations mark a particle that is pushed as it stands, without the handler.
  if (std::strcmp(text, "=#") == 0 || std::strcmp(text, "\"=#") == 0 || std::strcmp(text, "(=#") == 0) {
    PushWordGroup(e, w);
    return;
  }
  GroupAnalysis& g = e->groups;
  g_laterRules.handleToParticle(e, &w, &g.verbGroupEnd, 1);
  // Read after the handler, which may have changed the stack; the word of interest is the head
  // just below the new top.
  const int16_t top = g.groupCount;
  if (top < 1) return;  // nothing was pushed: there is no word before the particle's group
  const int16_t before = g.groupHead[top - 1];
  if (!Has(e, before, 1234, '=')) return;
  // The head of the particle's group decides how the word before is read: an 'i' head makes it an
  // adverb, any other an adjective.
  if (Has(e, g.groupHead[top], 1, 'i'))
    MakeAdverbBeforeTo(e, before);
  else
    MakeAdjectiveBeforeTo(e, before, ' ');
}

// ---- Determiners and quantifiers ------------------------------------------------------

void QuantifierRule(CEngine* e, int16_t& w) {
  ChoosePossessiveOrPronoun(e, w);
  // The choice above may have turned the word into a pronoun, and the quantifier rules below hold
  // only while letter 1 is still 's'.
  if (!Has(e, w, 1, 's')) {  // "his" standing for its noun
    PushWordGroup(e, w);
    return;
  }
  if (Has(e, w, 5, 's')) {
    const int16_t f = g_laterRules.findWordWithLetter(e, w, 2, 15, 0, 1, "\xAF");
    // The word found gets a connector's letters, so a later dispatch sends it to the connector
    // builder instead of the "that" builder. It keeps its code after a preposition or before a
    // verb or closing mark.
    if (f != 0 && !Has(e, f - 1, 1, 'p') && !HasOneOf(e, f + 1, 1, "v.?!;") && InSentence(e, f))
      std::memcpy(e->words[f].code, "jj000", 5);
  }
  // In the order adjective, conjunction, this word, it is read as the second adjective.
  if (Has(e, w, 5, 'o') && Has(e, w - 1, 1, 'c') && Has(e, w - 2, 1, 'a')) PutLetter(e, w, 1, 'a');
  if (Has(e, w, 2, 'm') && Has(e, w + 1, 1, 's')) {
    g_laterRules.selectVariantsByMarker(e, w, '\xF8', 1, nullptr);
    DropAdjectiveTranslations(e, w);
    // Letter 2 is now '0', so the test for '3' below fails and the word is pushed as a pronoun
    // without going through the pronoun action.
    std::memcpy(WordOrDummy(e, w).code, "m00e3oP", 7);
  }
  if (Has(e, w, 2, '3'))
    BuildQuantifierGroup(e, w);
  else
    PushWordGroup(e, w);
}

void DeterminerRule(CEngine* e, int16_t& w) {
  if (Has(e, w + 1, 1, 'h')) {
    if (Has(e, w, 4, '0')) g_laterRules.determinerWordHook(e, Next(w, 1));
  } else if (Has(e, w, 4, '0') && g_laterRules.isComparativeWord(e, Next(w, 1)) == 1) {
    // The second determiner needs a comma before it, and the first comparative takes w + 1, so w +
    // 3 is the earliest place: in "the bigger, the better" with w at 1, the comma is 3 and the
    // second "the" 4.
    for (int i = w + 3; i <= w + kCorrelativeReach && InSentence(e, i); ++i) {
      if (Has(e, i, 1, 't') && Has(e, i, 4, '0') && g_laterRules.isComparativeWord(e, Next(i, 1)) == 1 && Has(e, i - 1, 1, ',')) {
        g_laterRules.markComparativeCorrelative(e, w, static_cast<int16_t>(i));
        break;
      }
    }
  }
  PushWordGroup(e, w);
}

// ---- Other word classes ------------------------------------------------------------------

void PushAction(CEngine* e, int16_t& w) { PushWordGroup(e, w); }
void InfinitiveAction(CEngine* e, int16_t& w) { InfinitiveRule(e, w); }
void VerbAction(CEngine* e, int16_t& w) { VerbGroupStep(e, w, false); }

void AdverbAction(CEngine* e, int16_t& w) { g_laterRules.translateAdverbWord(e, w, e->groups.previousClauseEnd); }
void ConjunctionAction(CEngine* e, int16_t& w) { g_laterRules.translateConjunctionWord(e, w, e->groups.verbGroupEnd); }
void PrepositionAction(CEngine* e, int16_t& w) { g_laterRules.translatePrepositionWord(e, w, e->groups.verbGroupEnd); }

void AdverbialAction(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  BuildAdverbialGroup(e, &w, g.previousClauseEnd, &g.pendingMark, &g.pendingValue, 0, 0);
}

// A numeral after a noun of those kinds loses its category.
void NumeralAction(CEngine* e, int16_t& w) {
  // With no noun after it, a numeral behind such a noun is not read as counting. The '0' is set
  // before the push, so the group carries it, but the adverbial action is not run.
  if (!Has(e, w + 1, 1, 'n') && Has(e, w - 1, 1, 'n') && (Has(e, w - 1, 7, '\xEF') || HasOneOf(e, w - 1, 6, "c1")))
    PutLetter(e, w, 1, '0');
  PushWordGroup(e, w);
}

void ConnectorAction(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  BuildConnectorGroup(e, &w, &g.verbGroupEnd, &g.pendingMark, g.previousClauseEnd, &g.pendingValue);
}

void PronounAction(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  // Comes first because it may rewrite the letters the branches below test. Letter 6 is tried
  // before letter 7, so a word matching both goes to BuildPronounGroup.
  ChoosePossessiveOrPronoun(e, w);
  if (HasOneOf(e, w, 6, "rm"))
    BuildPronounGroup(e, w, &g.pendingValue, &g.pendingMark);
  else if (Has(e, w, 7, 'r'))
    BuildReflexivePronounGroup(e, w);
  else
    PushWordGroup(e, w);
}

void NounAction(CEngine* e, int16_t& w) {
  // Runs before the push, so whatever it changes in the noun's code is part of the pushed group.
  BuildNounGroup(e, w, e->groups.previousClauseEnd);
  PushWordGroup(e, w);
}

void ThatAction(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  BuildThatGroup(e, w, g.previousClauseEnd, g.verbGroupEnd, &g.pendingMark, &g.pendingValue);
}

// Every other letter: a clause end closes the clause, anything else is pushed.
void ClauseEndRule(CEngine* e, int16_t& w) {
  GroupAnalysis& g = e->groups;
  if (!IsClauseEnd(e, w)) {
    // A bracket that opens a clause is counted with what came before, so the clause itself starts
    // at the next word.
    if (HasOneOf(e, w, 1, kBracketSet) && w == g.previousClauseEnd + 1) g.previousClauseEnd = w;
    e->clause.elementHead[0] = g.previousClauseEnd;
    PushWordGroup(e, w);
    return;
  }
  // No clause is opened or closed here: with the previous clause end at 6 and the full stop at 7,
  // the end just moves to 7.
  if (w == g.previousClauseEnd + 1 && Has(e, w, 1, '.')) {
    // A full stop right after a clause end joins the finished clause.
    g.previousClauseEnd = w;
    e->clause.elementHead[0] = w;
    PushWordGroup(e, w);
    return;
  }
  // Opened before the end mark is pushed, which is why CloseClause is called below with open
  // false; otherwise the clause would be opened twice.
  OpenClause(e, &g.clauseCount, &g.pendingMark, &g.pendingValue);
  PushWordGroup(e, w);
  // The answer may differ from the word passed in, and both the walk and the next clause start
  // from it.
  if (w != g.previousClauseEnd) w = CloseClause(e, w, false);
  g.previousClauseEnd = w;
  e->clause.elementHead[0] = w;
}

using Action = void (*)(CEngine* e, int16_t& w);

struct DispatchEntry {
  char letter;
  Action action;
};

// Each letter appears once, so the order of entries does not affect the choice. A new letter also
// needs the count in the assertion below raised.
constexpr DispatchEntry kDispatch[] = {
    {'i', InfinitiveAction},  {'v', VerbAction},        {'d', AdverbAction},      {',', CommaRule},
    {'0', AdverbialAction},   {'=', ParticleRule},      {'a', PushAction},        {'c', ConjunctionAction},
    {'e', ParticipleAction},  {'f', ModalRule},         {'g', GerundAction},      {'h', NumeralAction},
    {'j', ConnectorAction},   {'m', PronounAction},     {'n', NounAction},        {'p', PrepositionAction},
    {'s', QuantifierRule},    {'t', DeterminerRule},    {'x', FiniteVerbAction},  {'y', FiniteVerbAction},
    {'z', FiniteVerbAction},  {kThat, ThatAction},
};
static_assert(sizeof kDispatch / sizeof kDispatch[0] == 22, "one action per dispatched letter");

}  // namespace

void DispatchWord(CEngine* e, int16_t& w) {
  const char letter = LetterAt(e, w, 1);
  for (const DispatchEntry& entry : kDispatch) {
    if (entry.letter == letter) {
      entry.action(e, w);
      return;
    }
  }
  // Reached by punctuation other than the comma and by any letter the table lacks, so an unknown
  // letter is pushed as a one-word group and not lost.
  ClauseEndRule(e, w);
}

}  // namespace en_es
