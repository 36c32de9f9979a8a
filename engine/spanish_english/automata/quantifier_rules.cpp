// "todo" and its English renderings, the marked adjective moved before its
// group, and the noun pairs linked by "de".
#include "engine/spanish_english/automata/quantifier_rules.h"

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/group_words.h"

namespace es_en {

using namespace transfer;

namespace {

GroupRecord& Rec(CEngine* e, int g) { return e->nounGroupState.groupRecords[g]; }

constexpr char kEveryTimeLetters[] = "tyuajegi\xEDh";
// Noun letters 35 and 32 of mass and measure nouns that take "all".
bool TakesAll(CEngine* e, CWord* noun) {
  return HasCodeIn(e, noun, 'n', 35, "bd") || HasCodeIn(e, noun, 'n', kPosSecondSemantic, "me\xE8\xEB");
}

struct Quantifier {
  CEngine* e;
  CWord* word;  // the quantifier word; it keeps its identity when words move
  int16_t& p;
  int16_t g;

  int16_t H() const { return Rec(e, g).open; }
  CWord* At(int q) const { return GetWordAt(e, I16(q)); }
  CWord* Noun() const { return At(H()); }
  // "not" in front of the stated word when the quantifier asks for it.
  void AddNot(int q) const {
    if (HasCode(e, word, kAnyClass, 413, 'N')) WordAddTranslation(e, At(q), "not", 0);
  }
  void Write(int q, const char* text) const { SetModifierText(e, At(q), text); }
  // "whole" at p, "the" at p + 1, and "the" moved in front: "the whole".
  void TheWhole() const {
    Write(p, "whole");
    SetFixed(e, At(p + 1), "the");
    AddNot(p + 1);
    MoveWordKeepGroups(e, I16(p + 1), p);
    ++p;
  }
  void MarkNoArticle() const { WordPrependShortCodeChars(e, Noun(), "2"); }
};

// "todo" directly before its noun or a numeral.
const char* TextBeforeNoun(const Quantifier& q) {
  CEngine* e = q.e;
  CWord* noun = q.Noun();
  const bool every = TakesEveryAt(e, q.H()) != 0;
  if (WordIsNumeral(e, q.At(q.p + 1)) && !every) return "all";
  if (every) {
    ForceSingularAt(e, q.p);
    ForceSingularAt(e, q.H());
    return "every";
  }
  if (HasCodeIn(e, noun, 'n', kPosSemanticClass, "apnxy") && CanBeSingular(e, noun, 'n')) return "every";
  if (HasCodeIn(e, noun, 'n', kPosSemanticClass, "gy")) return "the whole";
  if (CanBePlural(e, q.word, 's') || TakesAll(e, noun)) return "all";
  return IsPrepositionWithLetter(e, q.At(q.p - 1), 'c') ? "all" : "any";
}

// Every present row of every reading of group g's words becomes singular.
void MakeGroupSingular(CEngine* e, int16_t g) {
  for (int16_t i = Rec(e, g).start; i <= Rec(e, g).end; ++i) {
    CWord* w = GetWordAt(e, i);
    for (int j = 0; w != nullptr && j < w->homonyms.Count(); ++j) {
      FeatureMatrix& m = w->homonyms.GetAt(j)->features;
      for (FeatureRow& row : m.rows)
        if (row.col[0] > 0 || row.col[1] > 0 || row.col[2] > 0 || row.col[3] > 0) row.col[1] = 1;
    }
  }
}

// "todo el"/"todos los" with no other rule.
void BeforePlainArticle(const Quantifier& q) {
  CEngine* e = q.e;
  CWord* next = q.At(q.p + 1);
  const bool definite = IsArticleWithLetter(e, next, 'a');
  const bool every = TakesEveryAt(e, q.H()) != 0;
  if (definite && GetArticleMarkClassAt(e, q.H()) != 1 && !every) {
    SetFixed(e, next, "the");
    SetNounCode34At(e, q.H(), 'X');
  }
  CWord* noun = q.Noun();
  if (!CanBeSingular(e, noun, 'n')) {
    if (definite && every) {
      q.Write(q.p, "every");
      q.AddNot(q.p);
      q.MarkNoArticle();
      MakeGroupSingular(e, q.g);
    } else {
      q.Write(q.p, "all");
      q.AddNot(q.p);
    }
  } else if (TakesAll(e, noun)) {
    q.Write(q.p, "all");
    q.AddNot(q.p);
  } else if (WordIsArticle(e, next)) {
    q.TheWhole();
  }
}

// "todo" before an article or a class-s word.
void BeforeDeterminer(const Quantifier& q) {
  CEngine* e = q.e;
  CWord* next = q.At(q.p + 1);
  CWord* noun = q.Noun();
  if (CanBePlural(e, noun, 0) && IsArticleWithLetter(e, next, 'a') &&
      (HasCode(e, noun, 'n', 27, 'h') || WordIsNumeral(e, q.At(q.p + 2))) &&
      (TakesEveryAt(e, q.H()) || HasCodeIn(e, noun, 'n', kPosSecondSemantic, "ys"))) {
    q.Write(q.p, "every");
    q.AddNot(q.p);
    q.MarkNoArticle();
  } else if (CodeOf(e, next, 's', 8) == 'o') {
    q.Write(q.p, "any");
    q.Write(q.p + 1, "other");
    q.AddNot(q.p);
  } else if (WordIsArticle(e, next) && CodeOf(e, next, 't', 4) == 'o') {
    SetFixed(e, q.At(q.p), "everything");
    q.AddNot(q.p);
  } else {
    BeforePlainArticle(q);
  }
}

// Joined-pair shapes: the group is its open word, optionally after one
// article (or, for the first group, a numeral).
bool IsBareOrWith(CEngine* e, int16_t g, bool numeralToo) {
  const int16_t start = Rec(e, g).start, open = Rec(e, g).open, end = Rec(e, g).end;
  if (open != end) return false;
  if (start == open) return true;
  CWord* first = GetWordAt(e, start);
  return start + 1 == open && (WordIsArticle(e, first) || (numeralToo && WordIsNumeral(e, first)));
}

// A number noun counts only after a numeral or "un": "tres millones de
// euros" is "three million euros", "millones de euros" "millions of euros".
bool CountedNumberNoun(CEngine* e, int16_t g) {
  const int16_t start = Rec(e, g).start;
  if (start == Rec(e, g).open) return false;
  CWord* first = GetWordAt(e, start);
  return WordIsNumeral(e, first) || IsArticleWithLetter(e, first, 'b');
}

// The "de" after a noun of letter 65 0x94 or '9' is not written.
void DropDe(CEngine* e, int16_t g) {
  const int16_t nounBefore = Rec(e, g - 2).open, de = Rec(e, g - 1).open;
  const int16_t open = Rec(e, g).open;
  if (!IsPrepositionWithLetter(e, GetWordAt(e, de), 'd') || !CanBePluralAt(e, open, 'n') ||
      !HasCodeIn(e, GetWordAt(e, nounBefore), 'n', 65, "\x94" "9"))
    return;
  if (HasCode(e, GetWordAt(e, nounBefore), 'n', 65, '9') && !CountedNumberNoun(e, I16(g - 2))) return;
  if (CodeOf(e, GetWordAt(e, Rec(e, g).start), 's', 8) != 'e') SetFixed(e, GetWordAt(e, de), "");
  WordPrependShortCodeChars(e, GetWordAt(e, open), "2");
  if (HasCode(e, GetWordAt(e, nounBefore), 'n', 65, '9')) {
    SetNounForm(e, nounBefore, 1);
    BuildTranslationFormsAt(e, nounBefore);
  }
}

// Deletes word-list word i after handing its span to `kept`; a record the
// word opened is closed up, as the noun-group walk's deletions do.
void FoldInto(CEngine* e, int16_t i, CWord* kept, int16_t& count) {
  CWord* w = GetWordAt(e, i);
  if (w == nullptr || kept == nullptr) return;
  e->wordInfo.InheritSpan(kept->wordId, w->wordId);
  DeleteWordKeepGroups(e, i, 1);
  --count;
}

// "la noche del lunes" becomes "Monday night".
void JoinNounPair(CEngine* e, int16_t& g, int16_t& count) {
  const int16_t g2 = I16(g - 2), g1 = I16(g - 1);
  CWord* first = GetWordAt(e, Rec(e, g2).open);
  CWord* second = GetWordAt(e, Rec(e, g).open);
  if (!WordIsNoun(e, first) || !IsPrepositionWithLetter(e, GetWordAt(e, Rec(e, g1).open), 'd') ||
      HasCode(e, first, 'n', 9, 'D') || HasCode(e, second, 'n', 9, 'D') || !HasCodeIn(e, second, 'n', 31, "bd"))
    return;
  if (HasCode(e, first, 'n', kPosSecondSemantic, 'q') && !IsBareOrWith(e, g2, true)) return;
  if (!IsBareOrWith(e, g, false)) return;
  const int16_t after = I16(Rec(e, g).end + 1);
  if (IsValidPosition(e, after) && IsPrepositionWithLetter(e, GetWordAt(e, after), 'a')) {
    int noun = FindGroupNoun(e, after, 1, 'a');
    // A noun directly after the preposition heads its group too ("de lunes a viernes").
    if (noun <= 0 && IsNounAt(e, I16(after + 1))) noun = after + 1;
    CWord* end = GetWordAt(e, Rec(e, g).end);
    if (noun > 0 && CodeOf(e, GetWordAt(e, I16(noun)), 'n', 31) == CodeOf(e, end, 'n', 31)) return;
  }
  const int16_t start = Rec(e, g).start;
  if (start != Rec(e, g).open) {
    e->wordInfo.MergeSpans(GetWordAt(e, start)->wordId, second->wordId);
    DeleteWordKeepGroups(e, start, 1);
    --count;
  }
  WordKeepByShortCode(e, second, "\x1E");
  WordSetNounCode(e, first, 10, static_cast<char>(CodeOf(e, second, 'n', 31)));
  const int16_t target = Rec(e, g2).open;
  const int16_t de = Rec(e, g1).open;
  JoinWords(e, Rec(e, g).open, target, target);
  g = I16(g - 2);
  CWord* joined = GetWordAt(e, target);
  FoldInto(e, de, joined, count);
  FoldInto(e, de, joined, count);  // the second noun has moved into the de's place
}

}  // namespace

int16_t TakesEveryAt(CEngine* e, int16_t pos) {
  CWord* w = GetWordAt(e, pos);
  return HasCodeIn(e, w, 'n', 65, kEveryTimeLetters) || HasCodeIn(e, w, 'n', 31, "cbd") ? 1 : 0;
}

void TranslateQuantifiers(CEngine* e, int16_t& p, int16_t g) {
  if (e == nullptr || g < 0 || g >= kGroupRecordMax || GetWordAt(e, p) == nullptr) return;
  const Quantifier q{e, GetWordAt(e, p), p, g};
  CWord* next = q.At(p + 1);
  if (IsArticleWithLetter(e, next, 'b')) {  // "todo un": "the whole"
    q.TheWhole();
  } else if (next == nullptr || (!WordIsArticle(e, next) && !WordIsPronAdjective(e, next))) {
    q.Write(p, TextBeforeNoun(q));
    q.AddNot(p);
  } else {
    BeforeDeterminer(q);
  }
  SetNounCode34At(e, q.H(), 'X');
}

void MoveMarkedAdjectiveBeforeGroup(CEngine* e, int16_t& p, int16_t limit) {
  for (int16_t w = I16(p + 1); w < limit && IsValidPosition(e, w); ++w)
    if (HasCode(e, GetWordAt(e, w), 'a', 30, 'x')) {
      MoveWordKeepGroups(e, w, p);
      return;
    }
}

void ApplyNounDeNounRules(CEngine* e, int16_t& g, int16_t& count) {
  if (e == nullptr || g <= 1 || g >= kGroupRecordMax) return;
  DropDe(e, g);
  JoinNounPair(e, g, count);
}

}  // namespace es_en
