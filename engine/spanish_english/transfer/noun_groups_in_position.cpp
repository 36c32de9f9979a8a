// The noun groups inside one sentence position: the walk over the slot's
// alternatives that cuts them into groups around their heads, filters heads
// and modifiers, and finishes each group.
#include <cstring>
#include <new>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/group_words.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

using namespace transfer;

namespace {

struct Walk {
  CEngine* e;
  int16_t a;

  CWord* At(int i) const { return Alt(e, a, i); }
  int16_t Count() const { return AltCount(e, a); }
  bool Is(int i, char cls) const { return At(i) != nullptr && WordHasClassReading(e, At(i), cls); }
  bool Participle(int i) const { return At(i) != nullptr && WordIsParticiple(e, At(i)); }
  bool Separator(int i) const { return At(i) != nullptr && WordIsSeparator(e, At(i)); }
  bool ParallelMark(int i) const { return HasCode(e, At(i), kAnyClass, 20, 'Q'); }
  // A word whose head link names alternative v < i of this position.
  bool DependsLeft(int i, int16_t* v) const {
    CWord* w = At(i);
    if (w == nullptr || w->linkPos != a || w->linkAlt < 0 || w->linkAlt >= i) return false;
    *v = w->linkAlt;
    return true;
  }
  void Finish(int16_t first, int16_t& last, int16_t& head) const {
    FinishNounGroupTranslation(e, a, first, last, head);
  }
};

// A noun that can only be plural keeps
// its plural-sense readings (0x11); one that cannot be plural loses them.
void FilterByNumber(CEngine* e, CWord* w) {
  if (w == nullptr || !WordIsNoun(e, w) || !WordHasSingleClass(e, w)) return;
  if (!CanBePlural(e, w, 'n'))
    WordDropByShortCode(e, w, "\x11", 0);
  else if (!CanBeSingular(e, w, 'n'))
    WordKeepByShortCode(e, w, "\x11");
}

// Animate heads keep the modifiers' readings marked 0x16, inanimate
// ones drop them.
void FilterBySemanticClass(const Walk& w, int16_t g, int16_t from, int16_t to) {
  CEngine* e = w.e;
  CWord* head = w.At(g);
  for (int i = from; i <= to; ++i) {
    CWord* modifier = w.At(i);
    if (modifier == nullptr) continue;
    if (HasCode(e, modifier, 'a', 49, 'a')) {
      WordKeepClassReadingWithCodeIn(e, head, 'n', kPosSemanticClass, "apnxy");
      WordKeepByShortCode(e, modifier, "\x16");
      return;
    }
    const bool animate = HasCodeIn(e, head, 'n', kPosSemanticClass, "apnxy"), inanimate = HasCodeIn(e, head, 'n', kPosSemanticClass, "lgxy");
    if (animate && !inanimate) WordKeepByShortCode(e, modifier, "\x16");
    if (inanimate && !animate) WordDropByShortCode(e, modifier, "\x16", 0);
  }
}

// The fixed marks after finishing, and the pairing with the head.
void FilterAfterFinishing(const Walk& w, int16_t g, int16_t from, int16_t to, bool pair) {
  CEngine* e = w.e;
  const bool marked = HasCodeIn(e, w.At(g), 'm', 3, "ANt");
  for (int i = from; i <= to; ++i) {
    CWord* modifier = w.At(i);
    if (modifier == nullptr) continue;
    WordKeepByShortCode(e, modifier, "~\xB5");
    if (marked)
      WordKeepByShortCode(e, modifier, "\xB5");
    else
      WordDropByShortCode(e, modifier, "\xB5", 0);
    if (pair && i != g && w.At(g) != nullptr) WordsKeepPairedHomonyms(e, modifier, w.At(g));
  }
}

// A determiner or numeral that can open the second of two comma-joined groups.
bool OpensSharedGroup(const Walk& w, int i) {
  return HasCode(w.e, w.At(i), 's', 5, 'b') || HasCode(w.e, w.At(i), 'a', 30, 'e') || w.Is(i, 'h');
}
bool HasOwnDeterminer(const Walk& w, int i) {
  return OpensSharedGroup(w, i) || w.Is(i, 's') || w.Is(i, 't') || w.Separator(i) || w.Is(i, 'p');
}

// An alternative without a noun or pronoun reading. The index the
// walk goes on after.
int16_t NonNounAlternative(const Walk& w, int16_t g, int16_t& last, int16_t& end) {
  CEngine* e = w.e;
  const int16_t n = w.Count();
  if (HasCode(e, w.At(g), 's', 5, 'd') && g + 1 < n && !CanBeSingular(e, w.At(g), 's') &&
      CanBeSingular(e, w.At(g + 1), 0)) {
    int16_t first = I16(last + 1);
    if (w.Separator(first)) ++first;
    int16_t l = g, h = g;
    w.Finish(first, l, h);
    end = I16(l + 1);
    return l;
  }
  CWord* atPosition = GetWordAt(e, w.a);
  const bool positionModifies = WordIsAdjective(e, atPosition) || WordIsParticiple(e, atPosition);
  if (positionModifies && (w.Is(g, 'a') || w.Participle(g))) {
    const int16_t first = g >= 1 && IsArticleWithLetter(e, w.At(g - 1), 'a') ? I16(g - 1) : g;
    int16_t l = g, h = g;
    w.Finish(first, l, h);
    return l;
  }
  if (w.Participle(g)) {
    int16_t h = FindAgreeingNounAlternative(e, w.a, g);
    if (h < 0) return g;
    int16_t l = g;
    w.Finish(g, l, h);
    last = l;
    return l;
  }
  return g;
}

// Adjectives between two groups that depend on an earlier word
// are finished as groups of their own.
void FinishDependentAdjectives(const Walk& w, int16_t from, int16_t to) {
  for (int16_t i = from; i <= to; ++i) {
    int16_t v = 0;
    if ((w.Is(i, 'a') || w.Participle(i)) && w.DependsLeft(i, &v)) w.Finish(i, i, v);
  }
}

// One group around the noun or pronoun at g; answers the group's last index.
int16_t FinishGroupAt(const Walk& w, int16_t g, int16_t& last, int16_t& end) {
  CEngine* e = w.e;
  FilterByNumber(e, w.At(g));
  const int16_t oldEnd = end;
  end = ScanModifiersLeft(e, w.a, g);
  CWord* copy = nullptr;
  if (last != -1 && last + 1 < end && !w.Separator(end - 1)) {
    FinishDependentAdjectives(w, I16(last + 1), I16(end - 1));
  } else if (last != -1 && oldEnd >= 0) {
    // "tres perros, gatos": the shared numeral is copied for the second group.
    if ((w.Separator(last + 1) || w.ParallelMark(last + 1)) && OpensSharedGroup(w, oldEnd) &&
        !HasOwnDeterminer(w, last + 2) && w.At(oldEnd) != nullptr) {
      copy = new (std::nothrow) CWord(*w.At(oldEnd));
      if (copy != nullptr && InsertAlternative(e, w.a, I16(last + 2), copy)) ++g;
      else copy = nullptr;
    } else if (w.Is(last + 1, 'p')) {
      end = I16(last + 1);
    }
  }
  last = TestGroupAlternatives(e, w.a, g);
  if (w.Separator(end) || w.ParallelMark(end)) ++end;
  FilterBySemanticClass(w, g, end, last);
  if (WordIsNoun(e, w.At(g)) && last + 1 < w.Count() && w.Is(last + 1, 'p'))
    KeepHomonymsForPrepositionClass(e, w.At(g), static_cast<char>(CodeOf(e, w.At(last + 1), 'p', 3)));
  SplitEnclosingMarks(e, w.a, g, end, last);
  w.Finish(end, last, g);
  FilterAfterFinishing(w, g, end, last, true);
  if (copy != nullptr) {
    // The copy served the second group's finishing only: it is taken out and freed.
    CWordSlot* slot = GetSlotAt(e, w.a);
    const int index = slot != nullptr ? slot->IndexOf(copy) : -1;
    if (index >= 0 && DeleteAlternative(e, w.a, I16(index))) --last;
  }
  return last;
}

// After the walk: adjectives after the last group that depend on an earlier
// word of the position.
void FinishTrailingAdjectives(const Walk& w, int16_t last) {
  CEngine* e = w.e;
  for (int16_t g = I16(last + 1); g < w.Count(); ++g) {
    int16_t v = 0;
    if (w.Is(g, 'a') && w.DependsLeft(g, &v)) {
      int16_t head = CurrentAlt(e, w.a);
      w.Finish(g, g, head);
    } else if (!w.Is(g, 'a') && !w.Separator(g) && !w.Is(g, 'k') && WordGetClassLetter(e, w.At(g)) != ')') {
      return;
    }
  }
}

void TranslateJoinedPosition(const Walk& w) {
  CEngine* e = w.e;
  int16_t last = -1, end = -1;
  for (int16_t g = 0; g < w.Count(); ++g) {
    if (!FilterByNestingLevel(e, w.a, g) || g >= w.Count()) break;
    if (!WordIsNoun(e, w.At(g)) && !WordIsPronoun(e, w.At(g)))
      g = NonNounAlternative(w, g, last, end);
    else
      g = FinishGroupAt(w, g, last, end);
  }
  if (last >= 0) FinishTrailingAdjectives(w, last);
}

void TranslateSinglePosition(const Walk& w) {
  CEngine* e = w.e;
  int16_t first = 0, end = I16(w.Count() - 1), head = CurrentAlt(e, w.a);
  FilterByNumber(e, w.At(head));
  FilterBySemanticClass(w, head, 0, end);
  SplitEnclosingMarks(e, w.a, head, first, end);
  w.Finish(first, end, head);
  FilterAfterFinishing(w, head, first, end, false);
}

// The word of an opening or closing mark around the quoted word.
void MakeMarkWord(CWord* mark, char enclosure, char side) {
  char code[21];
  std::memset(code, ' ', 20);
  std::memset(code, '0', 10);
  code[20] = '\0';
  mark->SetGrammarCode(code, 20);
  for (int j = 0; j < mark->homonyms.Count(); ++j) {
    CHomonym* h = mark->homonyms.GetAt(j);
    h->partOfSpeech = enclosure;
    h->grammarCode[0] = enclosure;
    h->grammarCode[1] = side;
    h->grammarCode[2] = side;
  }
  mark->tokenClass = 'Z';
  mark->enclosureMark = '0';
}

bool IsOpeningMark(char c) { return c != '\0' && std::strchr("(<[{\"'", c) != nullptr; }

}  // namespace

void TranslateNounGroupsAt(CEngine* e, int16_t a) {
  CWordSlot* slot = GetSlotAt(e, a);
  if (slot == nullptr || slot->Count() == 0) return;
  const Walk w{e, a};
  if (slot->second < slot->third)
    TranslateJoinedPosition(w);
  else
    TranslateSinglePosition(w);
}

void SplitEnclosingMarks(CEngine* e, int16_t a, int16_t& head, int16_t& first, int16_t& last) {
  CWord* quoted = Alt(e, a, first);
  CWord* headWord = Alt(e, a, head);
  if (first != last || quoted == nullptr || headWord == nullptr) return;
  const char enclosure = headWord->enclosureMark;
  const char opener = FirstText(quoted)[0];
  if ((enclosure != '"' && enclosure != '(') || !IsOpeningMark(opener)) return;
  CWord* open = new (std::nothrow) CWord(*headWord);
  if (open == nullptr) return;
  const char mark[2] = {opener, '\0'};
  WordSetTranslation(e, open, mark);
  MakeMarkWord(open, quoted->enclosureMark, '(');
  CWord* close = new (std::nothrow) CWord(*open);
  if (close == nullptr) {
    delete open;
    return;
  }
  const char closer[2] = {PairedMarkCode(e, opener), '\0'};
  WordSetTranslation(e, close, closer);
  MakeMarkWord(close, quoted->enclosureMark, ')');
  if (!InsertAlternative(e, a, head, open)) {
    delete close;
    return;
  }
  for (int j = 0; j < quoted->homonyms.Count(); ++j) {
    CHomonym* h = quoted->homonyms.GetAt(j);
    char* text = h->Count() > 0 ? h->GetAt(0)->text : nullptr;
    if (text != nullptr && IsOpeningMark(text[0])) std::memmove(text, text + 1, std::strlen(text));
  }
  quoted->enclosureMark = '0';
  InsertAlternative(e, a, I16(head + 2), close);
  head = first = last = I16(head + 1);
}

// The framework's name for the walk: MergeAnyOtherAt runs it on its position
// (the further values take no part).
void ResolveSlotNounGroup(CEngine* e, int16_t position, int16_t, int16_t, int16_t, int16_t) {
  TranslateNounGroupsAt(e, position);
}

}  // namespace es_en
