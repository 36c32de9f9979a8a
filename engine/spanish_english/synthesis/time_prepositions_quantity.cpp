// A time or quantity group that stands without a preposition: its English
// preposition ("on", "in" or none) and the words "some", "a few", "later"
// and "only" around it.
#include <cstdint>
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/article_words.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_transfer_steps.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/synthesis/time_groups.h"
#include "engine/spanish_english/synthesis/time_prepositions_quantity.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

namespace {

constexpr char kEmptyPreposition[] = "p000000000         ";  // 19 letters and the zero byte
// Letters that PrepositionLetter returns. kNone means that no preposition is put in; the other two
// go to ChoosePrepositionTranslation as the class to translate.
constexpr char kNone = '0';
constexpr char kOn = 'd';
constexpr char kIn = '\xEF';

using time_groups::I16;
using time_groups::Valid;

struct Group : time_groups::TimeGroup {
  char NounAt(int16_t k) const { return static_cast<char>(GetCodeOfClassAt(e, P, 'n', k)); }
  bool TextIs(int q, const char* text) const {
    return Valid(e, q) && std::strcmp(GetWordTextAt(e, I16(q)), text) == 0;
  }
  bool Article(int i) const { return Alt(i) != nullptr && WordIsArticle(e, Alt(i)) != 0; }
  // The mark 'X' in noun code 34 links the steps: PrepositionLetter sets it, and LaterAndSome
  // leaves marked groups out of its "some" and "later" cases.
  void Settle() const { SetCodeOfClassAt(e, P, 'n', 34, 'X'); }
  bool Settled() const { return NounAt(34) == 'X'; }
};

// A chain of vetoes; true is left for a group that none of them stops.
bool WeekdayWithoutPreposition(const Group& g) {
  CEngine* e = g.e;
  const int P = g.P;
  if (FindAltWithAdjectiveCode32Or30At(e, g.P) != 0) return false;
  const char c8 = g.Code(g.Alt(0), 's', 8);
  if (c8 == 't' || c8 == 'e' || c8 == '3' || c8 == 'C') return false;
  // After a comma, a noun with code 31 'b' at the end of the position before it means this group
  // continues a list, so it gets no "on" of its own.
  if (Valid(e, P - 2) && g.TextIs(P - 1, ",")) {
    CWordSlot* before = GetSlotAt(e, I16(P - 2));
    CWord* last = before != nullptr ? before->GetAt(before->third) : nullptr;
    if (last != nullptr && WordHasCode(e, last, 'n', 31, 'b') != 0) return false;
  }
  if (Valid(e, P - 1) && IsPrepositionAt(e, I16(P - 1)) != 0) return false;
  // The layout "(" noun, class-'a' preposition, noun ")" is the range that ClassA of the time
  // prepositions opens with "from"; an "on" here would add a second preposition.
  return !(g.TextIs(P - 1, "(") && Valid(e, P + 3) && IsPrepositionAt(e, I16(P + 1)) != 0 &&
           GetCodeOfClassAt(e, I16(P + 1), 'p', 3) == 'a' && g.Noun(P + 2, 32, 'q') && g.TextIs(P + 3, ")"));
}

// Does more than choose: on the way it may silence or insert an article, add "on" to the first
// word and settle the group. Call it once per group.
char PrepositionLetter(Group& g) {
  CEngine* e = g.e;
  const int P = g.P;
  CWord* a0 = g.Alt(0);
  const char mark = GetEnclosureMarkAt(e, g.P);
  if (WordIsPreposition(e, a0) != 0 || mark == '(' || mark == '"') return kNone;
  if (WordGetCode1(e, a0) == '(' || g.TextIs(P - 1, "(")) return kNone;
  // A second member after a separator, with or without an adverb between, takes no preposition.
  if (Valid(e, P - 2) && g.Noun(P - 2, 32, 'q') && IsSeparatorAt(e, I16(P - 1)) != 0) return kNone;
  if (Valid(e, P - 3) && g.Noun(P - 3, 32, 'q') && IsSeparatorAt(e, I16(P - 2)) != 0 && IsAdverbAt(e, I16(P - 1)) != 0)
    return kNone;
  const bool dayPart = g.N65In("atuy");
  if (dayPart && g.Count() > 2 && g.Code(g.Alt(1), 's', 8) == 'l') {
    if ((g.Article(0) && g.Code(a0, 't', 3) == 'a') || g.Code(a0, 's', 5) == 'c') {
      // The first word carries the "on" itself, so kNone is returned to keep a second preposition
      // out.
      WordAddTranslation(e, a0, "on", 0);
      return kNone;
    }
  }
  if (g.NounAt(10) == 'b') {
    if (g.Article(0) && g.Count() == 2) {
      WordSetTranslation(e, a0, "@");
      g.Settle();
    }
    // Returned whether or not an article was silenced above.
    return kOn;
  }
  if ((g.NounAt(9) == 'D' || g.Noun(P, 31, 'b')) && WeekdayWithoutPreposition(g)) {
    g.Settle();
    return kOn;
  }
  CWordSlot* slot = g.Slot();
  // The daytime noun opens its group, so there is no article yet: "the" is put in and the result
  // is "in the".
  if (slot != nullptr && slot->current == 0 && dayPart) {
    TranslateArticleAt(e, 3, g.P);
    g.Settle();
    return kIn;
  }
  const int16_t c = e->candidateGroup[g.k].word;
  // A single noun of code 31 'c' gets "in" only if the level has a valid candidate word.
  if (Valid(e, c) && g.Noun(P, 31, 'c') && g.Count() == 1 && g.NounAt(9) != 'D') return kIn;
  return kNone;
}

bool Period(const Group& g) { return g.N65In("hjegi\xED"); }

void LaterAndSome(Group& g) {
  CEngine* e = g.e;
  const int P = g.P;
  // An adverb of class 'e' follows: a lone noun gets "some", a first word with code 8 'p' reads "a
  // few", and the adverb reads "later".
  if (Valid(e, P + 1) && IsAdverbAt(e, I16(P + 1)) != 0 && GetCodeOfClassAt(e, I16(P + 1), 'd', 3) == 'e' &&
      !g.Settled() && Period(g)) {
    DropByShortCodeAt(e, g.P, "\x9F", 0);
    if (g.Count() == 1)
      AddTranslationAt(e, g.P, "some", 0);
    else if (g.Code(g.Alt(0), 's', 8) == 'p')
      WordSetTranslation(e, g.Alt(0), "a few");
    SetTranslationAt(e, I16(P + 1), "later");
    g.Settle();
  }
  // The cast matters because a plain char holding \xA4 may be negative and would then not equal a
  // code returned as a positive number.
  if (Valid(e, P + 1) && IsPrepositionAt(e, I16(P + 1)) != 0 &&
      GetCodeOfClassAt(e, I16(P + 1), 'p', 3) == static_cast<unsigned char>('\xA4') && !g.Settled() && Period(g)) {
    DropByShortCodeAt(e, g.P, "\x9F", 0);
    if (g.Count() == 1) AddTranslationAt(e, g.P, "some", 0);
    g.Settle();
  }
  // Drops the marks for groups that neither case above took.
  DropByShortCodeAt(e, g.P, "\x9F", 0);
  if (Valid(e, P - 1) && IsAdverbAt(e, I16(P - 1)) != 0 && GetCodeOfClassAt(e, I16(P - 1), 'd', 3) == 'a' &&
      g.Noun(P, 32, 'q')) {
    SetTranslationAt(e, I16(P - 1), "only");
    // P moves down to the joined position only if the join worked; g is a reference, so the caller
    // goes on from there.
    if (JoinPositionRange(e, I16(P - 1), g.P, g.P) != nullptr) g.P = I16(P - 1);
  }
}

}  // namespace

void TranslateSomeOnlyLater(CEngine* e, int16_t k, int16_t p, int16_t value) {
  if (e == nullptr || k < 0 || k >= CLAUSE_LEVELS || !Valid(e, p)) return;
  Group g{e, k, p};
  TranslateEnoughEvery(e, p);
  // Must run before LaterAndSome, which reads the settled mark and may move P.
  const char letter = PrepositionLetter(g);
  LaterAndSome(g);
  // By now the texts around the group are done; what follows adds the preposition alone.
  if (letter == kNone || !Valid(e, g.P) || GetRoleAt(e, g.P) == 'S') return;
  CWord* a0 = g.Alt(0);
  if (a0 == nullptr) return;
  if (WordIsPreposition(e, a0) == 0) {
    // An empty preposition becomes the group's first word.
    if (InsertWordAt(e, g.P, a0) == 0) return;
    // The inserted word starts from a0, so its code is overwritten with that of a preposition
    // without features.
    SetGrammarCodeAt(e, g.P, kEmptyPreposition, I16(sizeof kEmptyPreposition));
    SetCodeOfClassAt(e, g.P, 'p', 20, 'R');
    SetTranslationAt(e, g.P, "@");
    // The insertion pushed the group to P + 1; joining the two brings it back to P with the
    // preposition as alternative 0, which the last call reads.
    if (JoinPositionRange(e, g.P, I16(g.P + 1), I16(g.P + 1)) == nullptr) return;
  }
  ChoosePrepositionTranslation(e, GetWordAtAlt(e, g.P, 0), g.P, letter, value);
}

}  // namespace es_en
