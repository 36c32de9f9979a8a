// The English preposition before a time or quantity complement that no
// governing word settled: "in", "on", "at", "during", "until", "up to",
// "from" ... "to" or nothing, with the articles of the group put in or
// silenced and a daytime word moved to the front of its group.
#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/clock_times.h"
#include "engine/spanish_english/synthesis/time_groups.h"
#include "engine/spanish_english/synthesis/time_prepositions.h"
#include "engine/spanish_english/valency/government_search.h"

namespace es_en {

namespace {

// Sets of letters for N65In, which tries them one by one against code 65 of the noun readings at
// P; one match is enough.
constexpr char kPeriod[] = "hjegi\xED";
constexpr char kDayPart[] = "atuy";
constexpr char kDropMark[] = "\x9F";
// Article kinds as TranslateArticleAt takes them.
constexpr int16_t kThe = 3, kA = 2;

using time_groups::I16;
using time_groups::Valid;

// The zero test is needed because strchr also finds the terminating zero of the set: without it,
// the 0 that PrepLetterAt returns for "no preposition" would count as a member.
bool In(char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }

// Holds no word or slot pointers: each helper looks up the slot at P again. A rule that inserts,
// deletes or joins positions therefore has to correct P, and nothing else, before the next helper
// is called.
struct Complement : time_groups::TimeGroup {
  char NounAt(int q, int16_t k) const {
    return Valid(e, q) ? static_cast<char>(GetCodeOfClassAt(e, I16(q), 'n', k)) : 0;
  }
  bool Period() const { return N65In(kPeriod); }
  // The letters of kPeriod plus 's' and '2'.
  bool ExtendedPeriod() const { return N65In("isjhg2e\xED"); }
  bool DayPart() const { return N65In(kDayPart); }
  // The class letter (code 3) of the preposition at q, or 0 when q is no valid position or holds
  // no preposition.
  char PrepLetterAt(int q) const {
    return Valid(e, q) && IsPrepositionAt(e, I16(q)) != 0 ? static_cast<char>(GetCodeOfClassAt(e, I16(q), 'p', 3))
                                                          : 0;
  }
  bool Article(int i, char letter) const {
    CWord* w = Alt(i);
    return w != nullptr && WordIsArticle(e, w) != 0 && Code(w, 't', 3) == letter;
  }
  bool Numeral(int i) const { return Alt(i) != nullptr && WordIsNumeral(e, Alt(i)) != 0; }
  bool PronAdjective(int i) const { return Alt(i) != nullptr && WordIsPronAdjective(e, Alt(i)) != 0; }
  bool Has(int i, char cls, int16_t k, char c) const {
    return Alt(i) != nullptr && WordHasCode(e, Alt(i), cls, k, c) != 0;
  }
  // Writes the text of the preposition in front of the group. The text "@" makes a word read as
  // nothing, so Prep("@") silences the preposition but leaves its position in place.
  void Prep(const char* text) const {
    if (Valid(e, P - 1)) SetTranslationAt(e, I16(P - 1), text);
  }
  void SetAt(int q, const char* text) const {
    if (Valid(e, q)) SetTranslationAt(e, I16(q), text);
  }
  void Insert(int16_t kind) const { TranslateArticleAt(e, kind, P); }
  void DropMarked() const { DropByShortCodeAt(e, P, kDropMark, 0); }
  // Marks the noun after its article has been silenced with "@", as ClassE and CommonTail do.
  void BareMark() const {
    SetCodeOfClassAt(e, P, 'n', 34, 't');
    PrependShortCodeCharsAt(e, P, "2");
  }
};

// Puts "the" into a group with noun code 32 'q' whose adjective, at the front or right after an
// article of class 'a', has second semantic '3' or '4'. Groups after a class-'d' preposition, or
// one with 'd' in its code 6, are left alone.
void ArticlePreRule(const Complement& c) {
  const char letter = c.PrepLetterAt(c.P - 1);
  if (letter == 0 || letter == 'd' || GetCodeOfClassAt(c.e, I16(c.P - 1), 'p', 6) == 'd' || !c.Noun(c.P, 32, 'q'))
    return;
  const bool adjective0 = c.Has(0, 'a', kPosSecondSemantic, '3') || c.Has(0, 'a', kPosSecondSemantic, '4');
  const bool adjective1 = c.Has(1, 'a', kPosSecondSemantic, '3') || c.Has(1, 'a', kPosSecondSemantic, '4');
  if (adjective0 || (c.Article(0, 'a') && adjective1)) c.Insert(kThe);
}

// The group at q opens with a numeral.
bool CountsAt(const Complement& c, int q) {
  // Looks at the first alternative alone, so a numeral after an article does not count.
  CWordSlot* slot = Valid(c.e, q) ? GetSlotAt(c.e, I16(q)) : nullptr;
  return slot != nullptr && slot->Count() > 0 && WordIsNumeral(c.e, slot->GetAt(0)) != 0;
}

// Two nouns around the preposition at P + 1 become one position. A range
// of counts of one measure ("de 10 a 20 minutos") is no span of time: "to".
void RangeRule(const Complement& c) {
  // Code 31 'b' on both nouns is tried first and gives "until" even if both groups open with
  // numerals; "to" needs a numeral at the front of each.
  const int P = c.P;
  if (c.Noun(P, 32, 'q') && c.Noun(P, 31, 'b') && c.Noun(P + 2, 31, 'b'))
    c.SetAt(P + 1, "until");
  else if (c.Noun(P + 2, 32, 'q'))
    c.SetAt(P + 1, c.Numeral(0) && CountsAt(c, P + 2) ? "to" : "until");
  // Without a position P + 2 neither branch above matched, and there is nothing to join.
  if (!Valid(c.e, P + 2)) return;
  DropByShortCodeAt(c.e, I16(P + 1), "^", 0);
  // The joined position takes the number of its first part, which is P, so c.P stays right for the
  // caller.
  JoinPositionRange(c.e, I16(P), I16(P + 2), I16(P));
}

// A period right after a predicate whose verb code 130 is '3' (two positions
// back): the preposition goes and the class-'d' preposition after the period
// reads "ahead of". True when the rule applied.
bool AheadOf(Complement& c) {
  CEngine* e = c.e;
  const int P = c.P;
  const int16_t pred = e->predicate[c.k];
  // The predicate has to stand at P - 2 because the preposition itself occupies P - 1.
  if (!c.ExtendedPeriod() || !Valid(e, pred) || pred != P - 2 || WordHasCode(e, GetWordAt(e, pred), 'v', kPosVerbFamily, '3') == 0)
    return false;
  c.DropMarked();
  c.Prep("@");
  CWordSlot* next = Valid(e, P + 1) ? GetSlotAt(e, I16(P + 1)) : nullptr;
  CWordSlot* slot = c.Slot();
  // The class-'d' preposition is looked for in three places: at P + 1 with a word of the same
  // clause behind it, as first word of a following position with role 'S', or inside the group
  // right after its noun.
  if (Valid(e, P + 2) && IsWordInClause(e, I16(P + 2), c.k) != 0 && c.PrepLetterAt(P + 1) == 'd') {
    c.SetAt(P + 1, "ahead of");
  } else if (next != nullptr && IsWordInClause(e, I16(P + 1), c.k) != 0 && next->role == 'S' &&
             WordIsPreposition(e, next->GetAt(0)) != 0 && c.Code(next->GetAt(0), 'p', 3) == 'd') {
    WordSetTranslation(e, next->GetAt(0), "ahead of");
  } else if (slot != nullptr && slot->second < slot->third) {
    // With second below third, the index second + 1 still lies within the group.
    CWord* after = c.Alt(slot->second + 1);
    if (after != nullptr && WordIsPreposition(e, after) != 0 && c.Code(after, 'p', 3) == 'd')
      WordSetTranslation(e, after, "ahead of");
  }
  // True even when no class-'d' preposition was found: the first preposition is already silenced,
  // and ClassA must not give it a new text.
  return true;
}

// "a la hora en que ...": the hour noun reads "time", the preposition after
// it goes and the relative pronoun reads "when".
void FoldTimeWhen(Complement& c) {
  CWordSlot* slot = c.Slot();
  // Needs two alternatives behind the head. In "a la hora en que" the group is la, hora, en, que:
  // current is 1, Count is 4, and 1 + 2 still lies inside. With the "at" that ClassA has set, "en"
  // falls silent and "que" reads "when".
  if (slot == nullptr || slot->current + 2 >= c.Count() || WordIsArticle(c.e, c.Alt(0)) == 0) return;
  CWord* head = c.Alt(slot->current);
  CWord* prep = c.Alt(slot->current + 1);
  CWord* pronoun = c.Alt(slot->current + 2);
  if (WordIsPreposition(c.e, prep) == 0 || c.Code(prep, 'p', 3) != 'e' || WordHasCode(c.e, pronoun, 'm', 3, 'q') == 0)
    return;
  WordSetTranslation(c.e, head, "time");
  WordSetTranslation(c.e, prep, "@");
  WordSetTranslation(c.e, pronoun, "when");
}

// The cases form a chain in which the first match returns, so their order decides between
// overlapping conditions. A group that matches none keeps the text its preposition already had.
void ClassA(Complement& c) {
  CEngine* e = c.e;
  const int P = c.P;
  // The layout is "(" at P - 3, a noun at P - 2, the preposition at P - 1, the second noun at P
  // and ")" at P + 1.
  if (Valid(e, P - 3) && Valid(e, P + 1) && c.Noun(P - 2, 32, 'q') && c.Noun(P, 32, 'q') && c.Noun(P - 2, 9, 'D') &&
      c.Noun(P, 9, 'D') && std::strcmp(GetWordTextAt(e, I16(P - 3)), "(") == 0 &&
      std::strcmp(GetWordTextAt(e, I16(P + 1)), ")") == 0) {
    // "(" from noun to noun ")": a copy of the preposition opens the range.
    if (InsertWordAt(e, I16(P - 2), GetWordAt(e, I16(P - 1))) == 0) return;
    // The insertion moved everything from P - 2 on up by one. With P = 5 the copy is at 3, the
    // first noun at 4, the old preposition at 5 and the complement at 6, hence the plain P for
    // "to" and P + 1 below.
    SetTranslationAt(e, I16(P - 2), "from");
    SetCodeOfClassAt(e, I16(P - 2), 'p', 3, 'd');
    SetTranslationAt(e, I16(P), "to");
    c.P = I16(P + 1);
    return;
  }
  // Two numeral groups, or two nouns with code 9 'D', around the preposition: it keeps its text,
  // and just the marked short codes go.
  if (Valid(e, P - 2) && c.Noun(P - 2, 32, 'q') && c.Noun(P, 32, 'q') &&
      ((IsNumeralAtAlt(e, I16(P - 2), 0) != 0 && c.Numeral(0)) || (c.Noun(P - 2, 9, 'D') && c.Noun(P, 9, 'D')))) {
    c.DropMarked();
    return;
  }
  if (Valid(e, P - 3) && GetCodeOfClassAt(e, I16(P - 2), 'd', 3) == 'q' && IsAdverbAt(e, I16(P - 2)) != 0 &&
      c.PrepLetterAt(P - 3) == 'd') {
    // "desde ahora a ...": the adverb and the first preposition go; their
    // source text joins the preposition that stays.
    CWord* kept = GetWordAtAlt(e, I16(P - 1), 0);
    // Taken before the deletions, because the kept word changes its position with each of them
    // while its id still names it.
    const int32_t keptId = kept != nullptr ? kept->wordId : 0;
    e->wordInfo.MergeSpans(GetWordIdAt(e, I16(P - 2)), keptId);
    // The later position goes first, so that P - 3 still names the other word. With P = 5,
    // deleting 3 and then 2 brings the kept preposition from 4 to 2 and the complement to 3, which
    // is P - 2.
    DeleteWordAt(e, I16(P - 2));
    e->wordInfo.MergeSpans(GetWordIdAt(e, I16(P - 3)), keptId);
    DeleteWordAt(e, I16(P - 3));
    c.P = I16(P - 2);
    c.Prep("@");
    // The preposition is silent now, so the complement itself carries "from now".
    AddTranslationAt(e, c.P, "from now", 1);
    return;
  }
  if (c.Noun(P, 65, 't') && CanBePluralAt(e, P, 0) != 0 && c.Count() == 1) {
    c.Prep("some");
    return;
  }
  // AheadOf has made its own edits when it returns true.
  if (AheadOf(c)) return;
  // A lone noun, or an article and a noun. This branch returns even when none of its tests match,
  // so the rules below see larger groups.
  const bool simple = c.Count() == 1 || (c.Count() == 2 && WordIsArticle(e, c.Alt(0)) != 0);
  if (simple) {
    if (c.Period()) {
      c.Prep("@");
      CWord* w = GetWordAt(e, P);
      // A silenced preposition before a word of token class 'W' gets "a" in its place.
      if (w != nullptr && w->tokenClass == 'W') c.Insert(kA);
      c.DropMarked();
    } else if (c.NounAt(P, 9) == 'D') {
      c.Prep("on");
    } else if (c.Noun(P, 65, 'O')) {
      c.Prep("at");
    }
    return;
  }
  if (c.Noun(P, 65, 'h')) {
    // The adjective with code 30 'x' may open the group or stand second; the second place counts
    // from three words up.
    const bool in = c.Has(0, 'a', 30, 'x') || (c.Count() >= 3 && c.Has(1, 'a', 30, 'x'));
    c.Prep(in ? "in" : "at");
    FoldTimeWhen(c);
    c.DropMarked();
    return;
  }
  if (c.DayPart() && c.Count() > 2 && c.Article(0, 'a') && CanBeSingularAt(e, P, 'n') != 0 &&
      c.Has(1, 'a', 30, 'x')) {
    c.Prep("on");
    return;
  }
  CWordSlot* slot = c.Slot();
  // The adjective is looked for right behind the head noun, at current + 1, unlike the tests
  // above, which look at the front.
  if (slot != nullptr && (c.Has(slot->current + 1, 'a', kPosSecondSemantic, '4') || c.Has(slot->current + 1, 'a', kPosSecondSemantic, 'S')) &&
      c.N65In("eij" "atuy" "g\xED")) {
    c.Prep("on");
    return;
  }
  if (c.NounAt(P, 9) == 'D') {
    c.Prep("on");
    return;
  }
  // A demonstrative and a number before a period of code 65 'i'.
  const bool counted = c.Count() == 3 && c.Noun(P, 65, 'i') && c.Numeral(1) && c.Has(0, 's', 5, 'e');
  // Reached when no "on" rule took the group, so "at" is the last choice here.
  if (counted || c.Noun(P, 65, 'O') || (c.Count() == 2 && c.Noun(P, 31, 'k') && c.Article(0, 'a'))) c.Prep("at");
}

void ClassD(Complement& c) {
  const int P = c.P;
  // A coordinated pair gets "from" in front. For nouns of code 65 'i' without 9 'D' the middle
  // word is "to" and the pair is joined here; otherwise RangeRule chooses between "until" and "to"
  // and does the joining.
  if (IsCoordinatedPair(c.e, I16(P)) != 0) {
    c.Prep("from");
    if (c.Noun(P, 65, 'i') && c.NounAt(P, 9) != 'D' && c.NounAt(P + 2, 9) != 'D' && Valid(c.e, P + 2)) {
      c.SetAt(P + 1, "to");
      DropByShortCodeAt(c.e, I16(P + 1), "^", 0);
      JoinPositionRange(c.e, I16(P), I16(P + 2), I16(P));
    } else {
      RangeRule(c);
    }
    return;
  }
  // A single daytime word: "in the".
  if (c.Count() == 1 && c.DayPart()) {
    c.Prep("in");
    c.Insert(kThe);
  }
}

// Again the first match returns. The narrow cases stand before the wider ones, and a group without
// a match keeps the preposition's text.
void ClassE(Complement& c) {
  const int P = c.P;
  if (c.Noun(P, 65, 'h')) c.DropMarked();
  CWordSlot* slot = c.Slot();
  if (slot == nullptr) return;
  if (c.Noun(P, 65, 'j') && CanBeSingularAt(c.e, P, 'n') != 0 &&
      ((c.Count() > 2 && c.Article(0, 'a') && c.Has(1, 'a', 30, 'x')) ||
       (c.Count() > 1 && c.PronAdjective(0) && c.Code(c.Alt(0), 's', 5) == 'c'))) {
    c.Prep("on");
    return;
  }
  if (c.Noun(P, 65, 'h') && c.Count() > 1 && c.PronAdjective(0)) {
    c.Prep("at");
    return;
  }
  // Count above 1 guards the look at Alt(1). An opening numeral or pronominal adjective rules
  // "the" out.
  if (c.Count() > 1 && !c.PronAdjective(0) && !c.Numeral(0) &&
      (WordIsAdjective(c.e, c.Alt(0)) != 0 || WordIsAdjective(c.e, c.Alt(1)) != 0) && c.Period()) {
    c.Insert(kThe);
    return;
  }
  if (c.Noun(P, 65, 'h') && c.Article(0, 'b') && slot->current < c.Count() - 1) {
    c.Insert(kThe);
    return;
  }
  // "on" without the article: the group has to be an article and its noun with nothing after them.
  // A following class-'d' preposition with a code 32 'q' noun behind it blocks the rule.
  if (c.NounAt(P, 10) == 'b' && c.Article(0, 'a') && slot->current == 1 && slot->third == slot->second &&
      !(Valid(c.e, P + 2) && c.PrepLetterAt(P + 1) == 'd' && c.Noun(P + 2, 32, 'q'))) {
    c.Prep("on");
    WordSetTranslation(c.e, c.Alt(0), "@");
    c.BareMark();
    return;
  }
  // Has to come before the "during" rule below, which would otherwise take this numeral group as
  // well.
  if (c.DayPart() && c.Numeral(0) && c.Code(c.Alt(0), 'h', 3) == '1' && c.NounAt(P, 10) == 'd') {
    c.Prep("@");
    return;
  }
  if (c.DayPart() && (c.Article(0, 'b') || c.Numeral(0))) c.Prep("during");
}

// "desde enero y hasta marzo": the "y" before the closing preposition of a
// range goes, its source text joining that preposition.
void RangeTail(Complement& c) {
  CEngine* e = c.e;
  const int P = c.P;
  // For "desde enero y hasta marzo" with P = 4, "desde" is at 0, "enero" at 1, "y" at 2 and
  // "hasta" at 3. Deleting 2 brings "marzo" to 3, so P goes down by one.
  if (!c.Noun(P, 32, 'q') || !Valid(e, P - 4) || !c.Noun(P - 3, 32, 'q') || IsConjunctionAt(e, I16(P - 2)) == 0 ||
      GetCodeOfClassAt(e, I16(P - 2), 'c', 3) != 'y' || IsPrepositionAt(e, I16(P - 4)) == 0)
    return;
  CWord* prep = GetWordAtAlt(e, I16(P - 1), 0);
  if (prep == nullptr) return;
  // The spans are merged before the deletion, while the id of the "y" can still be read at its
  // position.
  e->wordInfo.MergeSpans(GetWordIdAt(e, I16(P - 2)), prep->wordId);
  DeleteWordAt(e, I16(P - 2));
  c.P = I16(P - 1);
}

// Chooses the text first and writes it once at the end; when text stays null the preposition keeps
// what it had.
void ClassH(Complement& c) {
  CEngine* e = c.e;
  const int P = c.P;
  if (c.Noun(P, 65, 'h')) c.DropMarked();
  const char* text = nullptr;
  // Code 65 'e' wins over every later test. In the next test the letter set is split into two
  // literals because 'a' is a hex digit and would otherwise be read as part of the \xED escape.
  if (c.Noun(P, 65, 'e')) {
    text = "up to";
  } else if (!c.N65In("hjegi\xED" "atuy") && !c.Noun(P, 31, 'f')) {
    CWordSlot* slot = c.Slot();
    const bool lastTime = slot != nullptr && c.Alt(slot->third) != nullptr && WordHasCode(e, c.Alt(slot->third), 'n', kPosSecondSemantic, 'q') != 0;
    if (c.Noun(P, 31, 'c') || (c.Noun(P, 31, 'r') && lastTime) || c.Noun(P, 65, 'O') || c.Noun(P, 31, 'b'))
      text = "until";
  } else if (TranslationCountAt(e, I16(P), 0) <= 1) {
    // A number at the front, or second after an adverb or article, makes the group an amount: "up
    // to", with a leading article silenced. Other groups read "until".
    const bool upTo = c.Numeral(0) || (c.Count() > 1 && (WordIsAdverb(e, c.Alt(0)) != 0 || WordIsArticle(e, c.Alt(0)) != 0) &&
                                       c.Numeral(1));
    if (upTo) {
      text = "up to";
      if (WordIsArticle(e, c.Alt(0)) != 0) WordSetTranslation(e, c.Alt(0), "@");
      c.BareMark();
    } else {
      text = "until";
    }
  } else {
    text = "until";
  }
  if (text != nullptr) c.Prep(text);
  // Has to be last: it may delete a position and move c.P, after which the local P is out of date.
  RangeTail(c);
}

void ClassO(Complement& c) {
  const int P = c.P;
  if (c.Noun(P, 65, 'h')) c.DropMarked();
  // Daytime words are settled before the predicate is looked at, so its code 16 'P' cannot block
  // them.
  if (c.DayPart()) {
    c.Prep(c.Article(0, 'b') || c.Numeral(0) ? "during" : "in");
    return;
  }
  const int16_t pred = c.e->predicate[c.k];
  if (Valid(c.e, pred) && GetCodeOfClassAt(c.e, pred, 'v', 16) == 'P') return;
  CWord* w0 = c.Alt(0);
  if (c.Count() == 1 && c.Noun(P, 32, 'q') && w0 != nullptr && w0->tokenClass != 'H') {
    c.Prep("per");
    return;
  }
  if (c.Period()) {
    const char c8 = c.Code(w0, 's', 8);
    CWord* last = c.Alt(c.Count() - 1);
    // In "por tercer dia consecutivo" there are three words: "tercer" at 0 meets the front
    // condition and "consecutivo" at 2 has the letter 'o'. The frame becomes "for the ... in a
    // row".
    if (c.Count() == 3 && (w0->tokenClass == 'H' || c.Has(0, 'a', 30, 'x')) && c.Has(c.Count() - 1, 'a', kPosSecondSemantic, 'o')) {
      // "por tercer dia consecutivo": the last adjective reads "in a row",
      // and "por" the duration's "for" (its first reading "by" reads an agent).
      WordSetTranslation(c.e, last, "in a row");
      WordSetCodeOfClass(c.e, last, 'a', 410, 'X');
      c.Insert(kThe);
      c.Prep("for");
    } else if ((c.Count() > 2 && c8 == 'C' && c.Numeral(1)) || (c.PronAdjective(0) && c8 != 'C' && c8 != 'U')) {
      c.Prep("@");
    }
    // Period groups end here, with or without a new text, and so never get the "in" below.
    return;
  }
  if (c.Noun(P, 32, 'q')) c.Prep("in");
}

// Gives "for" or "during" to period groups; any other group is left before its marks are dropped.
void ClassU(Complement& c) {
  if (!c.Period()) return;
  c.DropMarked();
  CWord* w0 = c.Alt(0);
  if (c.Count() == 1 && w0 != nullptr && w0->tokenClass != 'H') {
    c.Prep("for");
    return;
  }
  if (c.PronAdjective(0)) {
    const char c8 = c.Code(w0, 's', 8);
    if (c8 == 'U' || c8 == 'a') WordSetTranslation(c.e, w0, "some");
    // Code 5 'c' or code 8 't' on the first word asks for "during". The word may also have just
    // been turned into "some", which reads "for" unless its code 5 is 'c'.
    c.Prep(c.Code(w0, 's', 5) == 'c' || c8 == 't' ? "during" : "for");
    return;
  }
  if (WordIsArticle(c.e, w0) != 0 && c.Code(c.Alt(1), 's', 8) == 't')
    c.Prep("during");
  else if (c.Numeral(0) || (WordIsAdverb(c.e, w0) != 0 && c.Numeral(1)))
    c.Prep("for");
}

// Dispatches on the class letter of the preposition. The letter rules take c by reference because
// some of them move P; the local P is the value from before they run.
void ClassRule(Complement& c, char letter) {
  const int P = c.P;
  switch (letter) {
    case '1':
      if (c.ExtendedPeriod() && c.Numeral(0)) c.Prep("in");
      break;
    case '6':
      if (IsCoordinatedPair(c.e, I16(P)) != 0)
        RangeRule(c);
      else if (c.Noun(P, 31, 'f') && c.Slot() != nullptr) {
        // Wants a class-'d' preposition right after the noun and a noun with second semantic 'q'
        // behind it, both inside the group.
        const int n = c.Slot()->current + 1;
        if (c.Alt(n) != nullptr && WordIsPreposition(c.e, c.Alt(n)) != 0 && c.Code(c.Alt(n), 'p', 3) == 'd' &&
            c.Alt(n + 1) != nullptr && WordHasCode(c.e, c.Alt(n + 1), 'n', kPosSecondSemantic, 'q') != 0)
          c.Insert(kThe);
      }
      break;
    case 'J':
      if (c.Noun(P, 65, 'O')) c.Prep("around");
      break;
    case 'a':
      ClassA(c);
      break;
    case 'd':
      ClassD(c);
      break;
    case 'e':
      ClassE(c);
      break;
    case 'h':
      ClassH(c);
      break;
    case 'i':
    case '\xA3':
      // The two letters share the text but not the test: 'i' asks for code 32 'q', the other for
      // code 65 'O'.
      if ((letter == 'i' && c.Noun(P, 32, 'q')) || (letter != 'i' && c.Noun(P, 65, 'O'))) c.Prep("about");
      break;
    case 'k':
    case 'p':
      if (c.Noun(P, 31, 'f')) {
        c.Prep("by");
        c.Insert(kThe);
      }
      break;
    case 'o':
      ClassO(c);
      break;
    case 't':
      if (c.Noun(P, 32, 'q')) c.Prep("after");
      break;
    case 'u':
      ClassU(c);
      break;
    case 'y':
      if (c.Noun(P, 32, 'q')) c.Prep("between");
      break;
    case '\xA0':
      // The marks go for this letter even if neither case below applies.
      c.DropMarked();
      if (c.Noun(P, 32, 'q') && (c.Numeral(0) || c.Article(0, 'b')))
        c.Prep("within");
      else if (c.Noun(P, 31, 'c') && c.Article(0, 'a'))
        c.BareMark();
      break;
    case '\xA6':
      if (c.Noun(P, 65, 's')) {
        c.Prep("within");
      } else if (c.Noun(P, 32, 'q')) {
        c.Prep("in");
        c.DropMarked();
        CWordSlot* slot = c.Slot();
        if (slot != nullptr && c.Article(0, 'a') && slot->current == 1 && c.Count() > 2 &&
            WordHasCode(c.e, c.Alt(2), 'm', 3, 'q') != 0)
          c.Insert(kA);
      }
      break;
    case '\xE4':
      if (c.Noun(P, 32, 'q')) c.Prep("throughout");
      break;
    // Covers letter 0 as well, when no preposition stands in front.
    default:
      break;
  }
}

// A daytime word at the end of the group ("la tarde del lunes") moves to
// its front; the moves go through the edits that keep stored positions.
void RegroupDayPart(Complement& c, char letter) {
  CEngine* e = c.e;
  const bool time = c.Noun(c.P, 65, 'O') || c.Noun(c.P, 65, 'h');
  const bool daytime = (c.DayPart() || c.N65In("\xEFv")) && In(letter, "eao");
  if (!time && !daytime) return;
  CWordSlot* slot = c.Slot();
  // The daytime word must be the last alternative, and third must be at least 1 so that the
  // preposition before it exists.
  if (slot == nullptr || slot->third != slot->Count() - 1 || slot->third < 1) return;
  CWord* last = slot->GetAt(slot->third);
  CWord* before = slot->GetAt(slot->third - 1);
  if (!In(c.Code(last, 'n', 65), "nop") || WordIsPreposition(e, before) == 0 || c.Code(before, 'p', 3) != 'd') return;
  if (c.DayPart()) SetMorningAfternoon(e, c.P);
  // The inner preposition goes first; then the group is joined with the position before it.
  if (DeleteAlternative(e, c.P, I16(slot->third - 1)) == 0 || !Valid(e, c.P - 1)) return;
  if (JoinPositionRange(e, I16(c.P - 1), c.P, c.P) == nullptr) return;
  // The joined position has the number of its first part, one lower. The slot is fetched again
  // because the join has changed the alternatives and their indexes.
  c.P = I16(c.P - 1);
  slot = c.Slot();
  if (slot == nullptr) return;
  CWord* head = slot->GetAt(slot->third);
  if (head != nullptr && c.Code(head, 'n', 65) == 'n') WordKeepClassReadingWithCode(e, head, 'n', 65, 'n');
  // Index 0 puts the word ahead of everything in the joined position.
  MoveAlternative(e, c.P, slot->third, 0);
}

void CommonTail(Complement& c, char letter) {
  CEngine* e = c.e;
  // The class rules may have moved P, so it is checked again.
  if (!Valid(e, c.P)) return;
  if (c.Article(0, 'a') && c.NounAt(c.P, 11) == '3') {
    WordSetTranslation(e, c.Alt(0), "@");
    c.BareMark();
  }
  if (IsPronounAt(e, c.P) != 0) SetPronounForm(e, c.P, 2);
  RegroupDayPart(c, letter);
  // Reads the letter afresh, since RegroupDayPart may have moved P and another word now stands
  // before it. The set is split in two because the digits 9 and 6 would otherwise extend the \xA3
  // escape.
  if (Valid(e, c.P) && c.Noun(c.P, 65, 'P') && In(c.PrepLetterAt(c.P - 1), ">8\xE2\xA0\xA3" "96\xA4ufijt")) {
    int16_t count = 0;
    KeepFirstHomonym(e, c.P, &count);
  }
}

}  // namespace

void TranslateTimePrepositions(CEngine* e, int16_t k, int16_t& p) {
  if (e == nullptr || k < 0 || k >= CLAUSE_LEVELS || !Valid(e, p) || !Valid(e, p - 1)) return;
  Complement c{e, k, p};
  ArticlePreRule(c);
  // Read once and kept: ClassRule may move P or delete positions, while CommonTail still needs the
  // letter the class rule worked with.
  const char letter = c.PrepLetterAt(c.P - 1);
  ClassRule(c, letter);
  CommonTail(c, letter);
  // Hands the group's new position back; it differs from the incoming p after a join, an insertion
  // or a deletion.
  p = c.P;
}

}  // namespace es_en
