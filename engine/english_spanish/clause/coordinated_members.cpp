// Runs of coordinated noun, pronoun and gerund elements: first, middle and
// last marks at 1166, and the members of the level's coordinated subject.
#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {
namespace {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::Predicate;
using element_words::PutEl;
using element_words::Sub;


// Groups neighbouring noun, pronoun and gerund elements into coordinated runs and settles the
// grammar of the level's subject. The marking pass walks the elements once, keeping a stack with
// the latest member of each open run; a member that carries 'p' joins a run below it, which turns
// that run's previous member into 'f' or 'm', and closing the stack writes 'l'. The subject pass
// marks the members listed for the level instead, then derives animacy, the "tener" wording and
// the number from them. Both write through one setter that keeps the letters it replaces, so a
// later marking pass can start from the earlier state.
struct Member {
  int16_t element = 0;
  bool marked = false;
  bool afterConjunction = false;
};

// At most 20 entries; a push onto a full stack overwrites the top.
struct MemberStack {
  static constexpr int kMax = 20;
  Member entries[kMax];
  int count = 0;
  void Push(const Member& m) {
    if (count < kMax)
      entries[count++] = m;
    else
      entries[kMax - 1] = m;
  }
  // On an empty stack this gives entry 0, which may be one already popped, so callers test count
  // first.
  const Member& Top() const { return entries[count > 0 ? count - 1 : 0]; }
};

bool IsMember(CEngine* e, int16_t k) {
  return ElIn(e, k, 1, "mn") || (Cat(e, k) == 'g' && Sub(e, k) != 'g');
}

// Every entry still on the stack is closed: a marked one gets 'l'.
void CloseStack(CEngine* e, MemberStack& stack) {
  while (stack.count > 0) {
    const Member top = stack.Top();
    // An unmarked entry started a run that nobody joined, so it stays without a letter.
    if (top.marked) SetCoordinationMark(e, top.element, 'l', 0);
    --stack.count;
  }
}

}  // namespace

// The replaced letters go to 1134 and 1133, one level deep: a second call without a clear in
// between overwrites what the first one saved.
void SetCoordinationMark(CEngine* e, int16_t k, char letter, int16_t) {
  if (!element_words::IsElement(e, k)) return;
  PutEl(e, k, 1134, El(e, k, kPosCoordinationMark));
  PutEl(e, k, 1133, El(e, k, kPosPlacedMark));
  PutEl(e, k, kPosCoordinationMark, letter);
}

void ClearCoordinationMark(CEngine* e, int16_t k) {
  // Only 'f', 'l' and 'm' are undone. A 'p' is left alone, and a 'p' that had been replaced comes
  // back from 1134, which lets MarkCoordinatedMembers run again over the same elements.
  if (!ElIn(e, k, kPosCoordinationMark, "flm")) return;
  PutEl(e, k, kPosCoordinationMark, El(e, k, 1134));
  PutEl(e, k, kPosPlacedMark, El(e, k, 1133));
}

// Gerunds pair only with gerunds, and a pronoun on either side is accepted without further tests.
// Two nouns have to pass the letter tests below.
bool CanCoordinate(CEngine* e, int16_t a, int16_t b) {
  const bool ga = Cat(e, a) == 'g';
  const bool gb = Cat(e, b) == 'g';
  if (ga != gb) return false;
  if (ga || !(Cat(e, a) == 'n' && Cat(e, b) == 'n')) return true;
  // The comparison with the level's first element keeps a - 1 inside the level.
  if (a > e->clause.levelFirst[element_words::Level(e)] && Cat(e, a - 1) == 'p' && El(e, a - 1, 5) != 'b' &&
      El(e, a, 7) == 'g' && !ElIn(e, b, 7, "lg\xE9") && El(e, b, 6) != '\xEE' && Cat(e, b - 1) == 'c')
    return false;
  // After the swap a is the noun with 'g' at 7 if either has it, so the last test works for both
  // orders. Two 'g' nouns pass, because b then cannot have 'p' there.
  if (El(e, b, 7) == 'g') {
    const int16_t t = a;
    a = b;
    b = t;
  }
  if (El(e, a, 7) != 'g') return true;
  return !(El(e, b, 7) == 'p' && El(e, b, 9) == 'g');
}

void MarkCoordinatedMembers(CEngine* e, int16_t f, int16_t l, int16_t) {
  const int16_t L = element_words::Level(e);
  const int16_t firstPredicate = element_words::FirstPredicateElement(e, L);
  MemberStack stack;
  int16_t prev = 0;
  bool prevMarked = false;
  bool prevAfterConjunction = false;
  bool joined = false;
  // Three members A, B and C, the last two with 'p': A is pushed unmarked, B turns A into 'f' and
  // takes its place on the stack, C turns B into 'm', and closing gives C 'l'.
  for (int16_t i = f; i <= l;) {
    if (g_synthesisHooks.skipNestedForward(e, &i, l) == 0 || i > l) break;
    ClearCoordinationMark(e, i);
    if (IsMember(e, i)) {
      bool marked = false;
      if (El(e, i, kPosCoordinationMark) == 'p') {
        if (stack.count > 0) {
          prev = stack.Top().element;
          prevMarked = stack.Top().marked;
          prevAfterConjunction = stack.Top().afterConjunction;
        }
        const bool strict = joined && i > f && El(e, i - 1, 1331) == 'e';
        // Runs that cannot take element i are closed on the way down. The bottom entry is never
        // popped here, so i joins it when nothing above fits.
        while (stack.count > 1) {
          if (strict) {
            // In the strict case compatibility is not asked; the search stops at a member that is
            // neither the first element nor directly behind a conjunction.
            if (!(prev > f && !prevAfterConjunction)) break;
          } else if (CanCoordinate(e, prev, i)) {
            break;
          }
          if (prevMarked) SetCoordinationMark(e, prev, 'l', 0);
          --stack.count;
          prev = stack.Top().element;
          prevMarked = stack.Top().marked;
          prevAfterConjunction = stack.Top().afterConjunction;
        }
        marked = true;
      }
      if (prev != 0 && marked) {
        SetCoordinationMark(e, prev, prevMarked ? 'm' : 'f', 0);
        if (stack.count > 0) --stack.count;
      } else if (prev == 0) {
        // A 'p' with no member before it has nothing to join and starts a run of its own.
        marked = false;
      }
      prev = i;
      bool afterConjunction = false;
      // The second test looks past a preposition, so both "c n" and "c p n" count as following the
      // conjunction.
      if ((i > f && El(e, i - 1, 1331) == 'c') || (i > f + 1 && Cat(e, i - 1) == 'p' && El(e, i - 2, 1331) == 'c')) {
        afterConjunction = true;
        joined = true;
      }
      prevMarked = marked;
      prevAfterConjunction = afterConjunction;
      stack.Push(Member{i, marked, afterConjunction});
    } else if (firstPredicate != 0 && i == firstPredicate) {
      // Members before the predicate must not join those after it, so all open runs end here.
      CloseStack(e, stack);
      prev = 0;
      joined = false;
    }
    ++i;
  }
  CloseStack(e, stack);
  int16_t c = 0;
  for (int16_t k = f; k <= l; ++k) {
    if (c != 0 && ElIn(e, k, kPosCoordinationMark, "lm")) {
      // Each 'm' receives the letter before it becomes c itself, so 'c' or 'd' travels from the
      // first member to the last.
      if (El(e, c, kPosPlacedMark) == 'c') PutEl(e, k, kPosPlacedMark, 'c');
      if (El(e, c, kPosPlacedMark) == 'd') PutEl(e, k, kPosPlacedMark, 'd');
    }
    if (ElIn(e, k, kPosCoordinationMark, "fm"))
      c = k;
    else if (El(e, k, kPosCoordinationMark) == 'l')
      c = 0;
  }
}

void ApplyCoordinatedSubject(CEngine* e, int16_t first, int16_t* last, int16_t limit) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  // The count is clamped to the size of the level's element list.
  const int n = c.levelElementCount[L] < kLevelElementMax ? c.levelElementCount[L] : kLevelElementMax;
  bool animate = false;
  for (int i = 0; i < n; ++i) {
    const int16_t d = c.levelElements[L][i];
    if (n > 1) PutEl(e, d, kPosCoordinationMark, i == 0 ? 'f' : i == n - 1 ? 'l' : 'm');
    PutEl(e, d, kPosPlacedMark, 'a');
    // Setting the letter just written saves that same letter at 1134 and 'a' at 1133. A later
    // ClearCoordinationMark therefore gives these marks back rather than removing them.
    SetCoordinationMark(e, d, El(e, d, kPosCoordinationMark), 0);
    if (Head(e, d) != 0 && g_synthesisHooks.isAnimateWord(e, Head(e, d), 0, 0) != 0) animate = true;
  }
  if (animate) {
    const int16_t introducer = c.levelIntroducer[L];
    if (introducer > 0 && g_synthesisHooks.isAnimateWord(e, Head(e, introducer), 0, 0) == 0) PutEl(e, introducer, kPosAnimacy, '+');
  }
  // "right" and the states of a person marked in the dictionary are said
  // with "tener" after an animate subject (You are right: Usted tiene raz\xA2n;
  // She is cold: Ella tiene fr\xA1o); a thing keeps the adjective.
  for (int16_t k = c.levelFirst[L]; k <= c.levelLast[L]; ++k) {
    if (El(e, k, 1265) != '+') continue;
    const int16_t w = Head(e, k);
    const bool state = g_synthesisHooks.wordHasVariantMarker(e, w, kTenerStateMark) != 0;
    if (!animate) {
      if (state) g_synthesisHooks.filterVariantsByMarker(e, 0, kTenerStateMark, w);
      continue;
    }
    if (state) {
      g_synthesisHooks.selectVariantsByMarker(e, w, kTenerStateMark, 1, nullptr);
      // "very" before the noun is "mucho" (Tengo mucho fr\xA1o), also where the
      // degree group put it into the word's text.
      const char* text = e->words[w].translation;
      if (LetterAt(e, w - 1, 1) == 'd' && IsSourceWord(e, int16_t(w - 1), "very")) {
        g_synthesisHooks.setWordTranslation(e, int16_t(w - 1), "mucho", kAltFixedParadigm, 0);
      } else if (std::strncmp(text, "muy ", 4) == 0 && std::strchr(text, '#') != nullptr) {
        // The text between "muy " and the first '#' is kept, so later variants are dropped. It is
        // built in its own string because text points into the word being rewritten.
        const std::string noun = "mucho " + std::string(text + 4, std::strchr(text, '#'));
        g_synthesisHooks.setWordTranslation(e, w, noun.c_str(), e->words[w].paradigms[0], -1);
      }
    } else
      g_synthesisHooks.setWordTranslation(e, w, "raz\xA2n", 625, -1);
    // With a degree word between them the verb is two words back: head 5, "very" 4, verb 3.
    const int16_t verb = LetterAt(e, w - 1, 1) == 'd' ? int16_t(w - 2) : int16_t(w - 1);
    if (InSentence(e, verb)) g_synthesisHooks.setWordTranslation(e, verb, "t", 906, -1);
  }
  bool plural = false;
  bool singular = false;
  // With a shift of 1 and level predicate 3, predicate 2 is read before 3; the first one with 'e'
  // or 'm' decides.
  for (int i = c.levelPredicateShift; i >= 0; --i) {
    const char number = El(e, Predicate(e, c.levelPredicate[L] - i), 3);
    if (number == 'e' || number == 'm') {
      singular = number == 'e';
      plural = number == 'm';
      break;
    }
  }
  if (n == 1) g_synthesisHooks.setSubjectNumber(e, c.levelElements[L][0], plural ? 1 : 0, singular ? 1 : 0);
  const int16_t end = last != nullptr ? *last : limit;
  const int16_t after = int16_t(Head(e, c.elementCount) + 1);
  for (int16_t b = first; b <= end;) {
    if (g_synthesisHooks.skipNestedForward(e, &b, limit) == 0 || b > end) break;
    if (Cat(e, b) == 'n') {
      // The hook gets a copy, so b still names this element for the steps that follow.
      int16_t k = b;
      g_synthesisHooks.applyNounElementFeatures(e, &k, 0, after, 0, nullptr, 0);
      RemoveGroupMarkers(e, b);
      PutEl(e, b, 1344, '0');
      PutEl(e, b, kPosNounGroupState, '0');
    }
    ++b;
  }
}

}  // namespace en_es
