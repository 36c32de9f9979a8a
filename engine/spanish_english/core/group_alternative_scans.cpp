// Group edges inside a joined position: the left edge of a head's group, its
// right edge, the noun a participle belongs to, and the nesting filter.
#include <cstring>

#include "engine/spanish_english/core/agreement_classes.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

constexpr int kOpenDigitPosition = 407;
constexpr int kCloseDigitPosition = 411;
constexpr int16_t kParticipleForm = 2048;

// The alternatives of one position, with the word tests the scans use.
class CAlternatives {
 public:
  CAlternatives(CEngine* e, int16_t pos) : e_(e), pos_(pos), slot_(GetSlotAt(e, pos)) {}

  int Count() const { return slot_ != nullptr ? slot_->Count() : 0; }
  CWord* W(int i) const { return i >= 0 && i < Count() ? slot_->GetAt(i) : nullptr; }
  int16_t pos() const { return pos_; }

  bool Is(int i, char cls) const { return W(i) != nullptr && WordHasClassReading(e_, W(i), cls) != 0; }
  bool Participle(int i) const {
    return W(i) != nullptr && WordHasVerbFeatureRow(e_, W(i), kFeatureVerbForm, kParticipleForm, -1, 0, -1, 0) != 0;
  }
  bool Separator(int i) const { return W(i) != nullptr && WordIsSeparator(e_, W(i)) != 0; }
  char FirstLetter(int i) const { return ReadingCount(W(i)) > 0 ? ReadingOf(W(i), 0)->partOfSpeech : '\0'; }
  // Letter k of the first reading of class cls (0 without one).
  int16_t Code(int i, char cls, int k) const {
    return W(i) != nullptr ? WordGetCodeOfClass(e_, W(i), cls, static_cast<int16_t>(k)) : 0;
  }
  // Some reading of class cls has letter k in set.
  bool CodeIn(int i, char cls, int k, const char* set) const {
    return W(i) != nullptr && WordHasCodeIn(e_, W(i), cls, static_cast<int16_t>(k), set) != 0;
  }
  bool Agrees(int i, int head) const {
    return W(i) != nullptr && W(head) != nullptr && WordsAgreeAnyClass(e_, W(i), W(head), 0) != 0;
  }
  bool AgreesLoosely(int i, int head) const {
    return W(i) != nullptr && W(head) != nullptr && CanBePlural(e_, W(head), 0) != 0 &&
           CanBeSingular(e_, W(i), 0) != 0 && WordsAgreeAnyClass(e_, W(i), W(head), 1) != 0;
  }
  bool AgreesSomehow(int i, int head) const { return Agrees(i, head) || AgreesLoosely(i, head); }
  // A modifier's agreement. An article that is also a numeral ("una": a,
  // one) is a modifier in either reading: the two classes do not make it
  // unsure, so it agrees through its article reading.
  bool ModifierAgrees(int i, int head) const {
    if (AgreesSomehow(i, head)) return true;
    if (!Is(i, 't') || !Is(i, 'h') || W(head) == nullptr) return false;
    for (int r = 0; r < ReadingCount(W(i)); ++r)
      if (std::strchr("th", ReadingOf(W(i), r)->partOfSpeech) == nullptr) return false;
    const char headClass = FirstAgreementClass(e_, W(head));
    return headClass != 0 && WordsAgree(e_, W(i), 't', W(head), headClass, 0) != 0;
  }
  CEngine* engine() const { return e_; }

 private:
  CEngine* e_;
  int16_t pos_;
  CWordSlot* slot_;
};

// --- ScanModifiersLeft -------------------------------------------------------------

bool Modifier(const CAlternatives& a, int i) {
  return (a.Is(i, 'a') && !a.CodeIn(i, 'a', 6, "bd")) || a.Is(i, 't') || a.Is(i, 's') || a.Is(i, 'h');
}

// Step 2: the index where the modifier scan stops.
int ScanModifiers(const CAlternatives& a, int i, int head) {
  while (i >= 0) {
    if ((Modifier(a, i) && a.ModifierAgrees(i, head)) || (a.Is(i, 'h') && a.CodeIn(head, 'n', 65, "%")) ||
        (a.Separator(i) && i > 0 && a.Is(i - 1, 'a') && a.Is(i + 1, 'a') && a.Agrees(i - 1, head)) ||
        a.FirstLetter(i) == '"' || a.Code(i, 'k', 3) == 'i') {
      --i;
      continue;
    }
    if (a.Is(i, 'd') && i > 0 && (a.Is(i - 1, 't') || a.Is(i - 1, 's')) && a.AgreesSomehow(i - 1, head))
      return i - 2;
    return i;
  }
  return i;
}

int ModifiersLeft(const CAlternatives& a, int head) {
  int i = head - 1;
  if (i < 0) return 0;
  for (;;) {
    i = ScanModifiers(a, i, head);
    while (i >= 0 && a.Is(i, 'd')) --i;
    if (i <= 0) return i + 1;
    if (a.Code(i, 'k', 3) != 'i') return a.Is(i, 'p') ? i : i + 1;
    // A particle 'i' inside the group: go on before the words it joins.
    int j = i - 1;
    if (j > 0 && a.Separator(j)) j = i - 2;
    i = j;
    while (i >= 0 && (a.Is(i, 'a') || a.Participle(i))) --i;
    if (i >= 0 && a.Is(i, 'n')) --i;
    if (i < 0) return i + 1;
  }
}

// --- TestGroupAlternatives ---------------------------------------------------------

class CGroupEnd {
 public:
  CGroupEnd(const CAlternatives& a, int head) : a_(a), head_(head) {}

  int Run() {
    int l = head_ + 1;
    int g = l;
    while (l < a_.Count()) {
      g = l;
      int16_t j = static_cast<int16_t>(l);
      if (FilterByNestingLevel(a_.engine(), a_.pos(), j) == 0) break;
      if (j > l) l = h_ = j;
      if (!Passes(l)) break;
    }
    while (l < a_.Count() && a_.Is(l, 'd') && !a_.CodeIn(l, 'd', 2, "e")) ++l;
    int e = l - 1;
    if (e <= h_) e = g - 1;
    if (e >= 0 && a_.Is(e, 'k')) --e;
    while (e > head_ && a_.Separator(e)) --e;
    return e < head_ ? head_ : e;
  }

 private:
  // One pass at l, the rules in order: true with l moved on, false with l
  // where the group stops.
  bool Passes(int& l) {
    if (inside_) {  // a bracketed piece is passed as a whole
      if (a_.FirstLetter(l) == ')') inside_ = false;
      ++l;
      return true;
    }
    if (Attached(l)) {
      if (DependsOnEarlierWord(l)) return false;
      ++l;
      return true;
    }
    if (JoinsGroup(l)) {
      ++l;
      return true;
    }
    if (a_.Code(l, 'k', 3) == 'i') {
      if (l > head_ + 1 && a_.Separator(l - 1)) return false;
      ++l;
      return true;
    }
    if (a_.Code(l, 'k', 3) == 'x' || (a_.Is(l, 'h') && (a_.CodeIn(head_, 'n', 31, "6") || FirstCode1(head_) == 'U'))) {
      ++l;
      return true;
    }
    if (a_.Is(l, 'n')) {  // the next noun's own modifiers stay outside
      l = ScanModifiersLeft(a_.engine(), a_.pos(), static_cast<int16_t>(l));
      return false;
    }
    if (a_.FirstLetter(l) == '"' || a_.FirstLetter(l) == '(') {
      inside_ = a_.FirstLetter(l) == '(';
      ++l;
      return true;
    }
    return false;  // also an unmatched ')'
  }

  bool Attached(int l) const {
    return ((a_.Is(l, 'a') && a_.CodeIn(l, 'a', 6, "abde")) || a_.Participle(l)) && a_.AgreesSomehow(l, head_);
  }
  bool DependsOnEarlierWord(int l) const {
    const CWord* w = a_.W(l);
    return w->linkPos == a_.pos() && w->linkAlt >= 0 && w->linkAlt < head_;
  }
  // Separators, an 'e' subordinator after a 'q' adjective, a 'T' adverb, an
  // adverb after a comma.
  bool JoinsGroup(int l) const {
    return a_.Separator(l) || (a_.Code(l, 'j', 3) == 'e' && l > head_ && a_.CodeIn(l - 1, 'a', 31, "q")) ||
           a_.Code(l, 'd', 3) == 'T' || (a_.Is(l, 'd') && l > head_ && a_.FirstLetter(l - 1) == ',');
  }
  char FirstCode1(int i) const { return ReadingCount(a_.W(i)) > 0 ? ReadingOf(a_.W(i), 0)->grammarCode[1] : '\0'; }

  const CAlternatives& a_;
  int head_;
  int h_ = -1;
  bool inside_ = false;
};

char Digit(CWord* w, int k) { return ReadingCount(w) > 0 ? ReadingOf(w, 0)->grammarCode[k] : '\0'; }

}  // namespace

int16_t ScanModifiersLeft(CEngine* engine, int16_t pos, int16_t head) {
  if (engine == nullptr || GetSlotAt(engine, pos) == nullptr) return head;
  return static_cast<int16_t>(ModifiersLeft(CAlternatives(engine, pos), head));
}

int16_t TestGroupAlternatives(CEngine* engine, int16_t pos, int16_t head) {
  if (engine == nullptr || GetSlotAt(engine, pos) == nullptr) return head;
  const CAlternatives a(engine, pos);
  return static_cast<int16_t>(CGroupEnd(a, head).Run());
}

int16_t FindAgreeingNounAlternative(CEngine* engine, int16_t pos, int16_t alt) {
  if (engine == nullptr) return -1;
  const CAlternatives a(engine, pos);
  for (int i = alt - 1; i >= 0; --i)
    if (a.Is(i, 'n') && a.W(alt) != nullptr && WordsAgree(engine, a.W(i), 'n', a.W(alt), 'e', 0) != 0)
      return static_cast<int16_t>(i);
  return -1;
}

int16_t FilterByNestingLevel(CEngine* engine, int16_t pos, int16_t& j) {
  if (engine == nullptr) return 0;
  const CAlternatives a(engine, pos);
  if (j < 0 || j >= a.Count()) return 0;
  const char depthDigit = static_cast<char>('1' + engine->nestingDepth);
  while (Digit(a.W(j), kOpenDigitPosition) > '0' && Digit(a.W(j), kOpenDigitPosition) < depthDigit) {
    const char open = Digit(a.W(j), kOpenDigitPosition);
    int m = j + 1;
    while (m <= a.Count() - 2 && Digit(a.W(m), kCloseDigitPosition) != open) ++m;
    if (m > a.Count() - 2) return 0;
    j = static_cast<int16_t>(m + 1);
  }
  return 1;
}

}  // namespace es_en
