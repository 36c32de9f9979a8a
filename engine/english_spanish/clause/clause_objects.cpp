// The object step of the verb resolution: gerunds and shared verb groups,
// the connector of a clause-transfer word, the question and wh-subject
// order, and the Spanish dative construction ("le", "les", "nos" before the
// verb, the personal "a" on the English subject, the object's agreement).
#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/element_words.h"
#include "engine/english_spanish/clause/verb_synthesis.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/clause/clause_workspace.h"
#include "engine/english_spanish/core/clause_state.h"

namespace en_es {
namespace {

using element_words::Cat;
using element_words::El;
using element_words::ElIn;
using element_words::Head;
using element_words::Predicate;
using element_words::PutEl;
using element_words::Start;
using element_words::Sub;

constexpr int16_t kFixedText = 32000;
constexpr int16_t kEncliticFlag = 1000;

bool Animate(CEngine* e, int16_t k) { return Head(e, k) != 0 && g_synthesisHooks.isAnimateWord(e, Head(e, k), 0, 0) != 0; }

// The form of the first verb variant among the words of element k (the
// enclitic flag off) and its paradigm; form 0 when none.
int16_t FirstVerbForm(CEngine* e, int16_t k, int16_t* paradigm) {
  *paradigm = 0;
  for (int16_t w = Start(e, k); w >= 1 && w <= Head(e, k); ++w) {
    const int16_t n = g_synthesisHooks.findVerbVariant(e, w, -1);
    if (n < 1 || n >= kWordArraySize) continue;
    *paradigm = e->words[w].paradigms[n - 1];
    const int16_t f = e->words[w].forms[n - 1];
    return f > kEncliticFlag ? int16_t(f - kEncliticFlag) : f;
  }
  return 0;
}

// The connector of the clause-transfer word: "que" or nothing.
void SettleTransferWordConnector(CEngine* e, int16_t W) {
  const ClauseWorkspace& c = e->clause;
  const int16_t introducer = c.levelIntroducer[element_words::Level(e)];
  SaveGroupState(e, introducer);
  if (g_synthesisHooks.removeVariantPrefix(e, W, "que", 1) != 0) {
    g_synthesisHooks.setWordTranslation(e, W, "que", kFixedText, 0);
  } else {
    g_synthesisHooks.setWordTranslation(e, W, "", kFixedText, 0);
    if (InSentence(e, W + 1) && g_synthesisHooks.removeLeadingComma(e, int16_t(W + 1)) != 0)
      g_synthesisHooks.adjustClauseStartText(e, int16_t(W + 1), e->groups.previousClauseEnd, 0);
  }
  RestoreGroupState(e, introducer, 1, 0);
}

void ResolveTransferWord(CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  // The word the clause transfer recorded: its subject, which the
  // predicate agreement marks 's' when a verb ending carries its person.
  const int16_t W = e->subjectWord;
  if (!InSentence(e, W) || LetterAt(e, W, 1357) != 's') return;
  if (c.levelPredicateShift < 0) {
    SettleTransferWordConnector(e, W);
    return;
  }
  bool dative = false;
  for (int u = 0; u <= c.levelPredicateShift; ++u) {
    const int16_t O = Predicate(e, c.levelPredicate[L] - u);
    const int16_t v = Head(e, O);
    const bool objectInanimate = O + 1 <= c.levelLast[L] && ElIn(e, O + 1, 1, "mn") && !Animate(e, int16_t(O + 1));
    if (LetterAt(e, v, 20) == '2' || (LetterAt(e, v, 20) == '3' && objectInanimate)) dative = true;
    if (LetterAt(e, v, 1355) == 'd') dative = true;
    int16_t paradigm = 0;
    const int16_t form = FirstVerbForm(e, O, &paradigm);
    if (form > 0 && !IsDistinctVerbForm(e, paradigm, form)) return;
  }
  if (dative)
    PutLetter(e, W, 25, 'D');
  else
    SettleTransferWordConnector(e, W);
}

// A wh-word that determines the noun after it ("which book", "whose car").
bool IsWhDeterminer(CEngine* e, int16_t k) {
  return element_words::IsElement(e, k) && Cat(e, k) == 'j' &&
         (ElIn(e, k, 2, "\xA1whk") || El(e, k, 5) == 'q') && Cat(e, int16_t(k + 1)) == 'n';
}

}  // namespace

// "Which book do you want?": the noun after the wh-word goes with the wh-word;
// the subject is the element the inversion put in front of the verb ('b' at
// 1205), which then takes the introducer's place before the verb is moved.
void TakeInvertedSubject(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  if (c.predicateCount == 0 || c.levelPredicateShift < 0) return;
  const int16_t K = element_words::FirstPredicateElement(e, L);
  if (LetterAt(e, Start(e, K), 22) != 'T' || g_synthesisHooks.isInQuestion(e, Head(e, K)) == 0) return;
  const int16_t I = c.levelIntroducer[L];
  if (I < 2 || I != c.levelFirst[L] + 1 || !IsWhDeterminer(e, int16_t(I - 1))) return;
  for (int16_t s = int16_t(I + 1); s < K; ++s) {
    if (LetterAt(e, Start(e, s), 1205) != 'b') continue;
    if (!ElIn(e, s, 1, "mn")) return;
    c.levelIntroducer[L] = s;
    for (int m = 0; m < c.levelElementCount[L] && m < kLevelElementMax; ++m)
      if (c.levelElements[L][m] == I) c.levelElements[L][m] = s;
    return;
  }
}

namespace {

void OrderQuestion(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  if (c.predicateCount == 0 || c.levelPredicateShift < 0) return;
  const int16_t K = element_words::FirstPredicateElement(e, L);
  if (LetterAt(e, Start(e, K), 22) == 'T' && c.levelIntroducer[L] > 0 && g_synthesisHooks.isInQuestion(e, Head(e, K)) != 0)
    SplitQuestionVerbElement(e, K, 0, 0);
  const int16_t M = c.levelFirst[L];
  const int16_t O = c.levelIntroducer[L];
  if (!(Cat(e, M) == 'j' && Sub(e, M) == 'z' && O > 0 && (O == M + 1 || K == M + 1))) return;
  if (!(Animate(e, O) || (El(e, O, kPosListMark) == 'N' && El(e, O, kPosCaseLetter) == 'L'))) return;
  if (!ElIn(e, M + 3, 1, ".,pd")) return;
  int16_t x = O;
  int16_t y = K;
  if (Cat(e, O) == 'm') {
    SplitQuestionVerbElement(e, K, 0, 0);
    x = K;
    y = c.levelIntroducer[L];
  }
  if (y == x + 1) g_synthesisHooks.swapClauseElements(e, x, y, nullptr);
}

// The object of predicate element O, or 0. A question's subject after the
// verb is passed over ("Do you like it?": the object is "it").
int16_t FindObject(CEngine* e, int16_t O, int16_t l, int16_t S) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  const int16_t n = S == O + 1 ? int16_t(O + 2) : int16_t(O + 1);
  if (n <= l && ElIn(e, n, 1, "mn")) return n;
  if (n < l && Cat(e, n) == 'd' && ElIn(e, n + 1, 1, "mn")) return int16_t(n + 1);
  const int16_t firstOfPiece = e->spanList.head != nullptr ? e->spanList.head->variant.first : int16_t(0);
  const int16_t M = c.levelFirst[L];
  const char kind = c.levelKind[L];
  if (kind == 'j' && El(e, M, 1195) == 'a' && O == firstOfPiece) return int16_t(M + 1);
  const int16_t source = e->lastAgreementElement;
  if (source != 0 && source != S && O == firstOfPiece &&
      (kind == 'w' || (kind == 'j' && Cat(e, M) == 'j' && Sub(e, M) != 'j')))
    return source;
  return 0;
}

// The leading text of word i's first variant (its marks and TAB skipped).
void FirstVariantText(const CEngine* e, int16_t i, char* out, size_t size) {
  out[0] = '\0';
  if (!InSentence(e, i)) return;
  const char* t = e->words[i].translation;
  const char* tab = std::strchr(t, '\t');
  const char* hash = std::strpbrk(t, "#&");
  if (tab != nullptr && (hash == nullptr || tab < hash)) t = tab + 1;
  size_t n = 0;
  while (t[n] != '\0' && t[n] != '#' && t[n] != '&' && n + 1 < size) ++n;
  std::memcpy(out, t, n);
  out[n] = '\0';
}

// The noun element before a relative connector element S, else 0.
int16_t RelativeAntecedent(CEngine* e, int16_t S) {
  if (S < 2 || Cat(e, S) != 'j' || Cat(e, int16_t(S - 1)) != 'n') return 0;
  return int16_t(S - 1);
}

// The relative as the indirect object, agreeing with its noun: "al que",
// "a la que", "a los que", "a las que".
const char* DativeRelative(CEngine* e, int16_t S) {
  char number = 'e', gender = 'm', person = '3';
  GetWordAgreementLetters(e, Head(e, RelativeAntecedent(e, S)), &number, &gender, &person, nullptr, true);
  if (number == 'm') return gender == 'f' ? "a las que" : "a los que";
  return gender == 'f' ? "a la que" : "al que";
}

// The dative pronoun for subject S and the level's members.
void DativeText(CEngine* e, int16_t S, char* out) {
  const ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  out[0] = '\0';
  const int n = c.levelElementCount[L];
  if (n > 1) {
    std::strcpy(out, "les");
    for (int i = 0; i < n && i < kLevelElementMax; ++i)
      if (IsNosPronounElement(e, c.levelElements[L][i])) std::strcpy(out, "nos");
    return;
  }
  // A relative subject gives the dative of the noun it stands for.
  const int16_t antecedent = RelativeAntecedent(e, S);
  const int16_t w = Head(e, antecedent != 0 ? antecedent : S);
  if (Cat(e, S) == 'n' || antecedent != 0) {
    char number = 'e', gender = 'm', person = '3';
    GetWordAgreementLetters(e, w, &number, &gender, &person, nullptr, true);
    std::strcpy(out, number == 'e' ? "le" : "les");
  } else if (Cat(e, S) == 'm' && InSentence(e, w)) {
    char stem[kWordTranslationSize];
    FirstVariantText(e, w, stem, sizeof stem);
    char form[kWordFormSize] = {};
    g_synthesisHooks.buildWordForm(e, stem, e->words[w].paradigms[0], 3, form, 0);
    std::strncpy(out, form, 63);
    out[63] = '\0';
  }
}

// The word of predicate element O that carries the dative pronoun: the
// first word that shows, stepping over adverbs, so that the pronoun stands
// next to the verb after a negation ("no me gusta", not "me no gusta").
int16_t DativeCarrier(CEngine* e, int16_t O) {
  const int16_t first = Start(e, O);
  const int16_t head = Head(e, O);
  for (int16_t w = first; w >= 1 && w < head; ++w) {
    if (e->words[w].code[0] == 'd' || HasNoTranslation(e, w) != 0) continue;
    return w;
  }
  return head >= first ? head : first;
}

void ApplyDatives(CEngine* e, int16_t l) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  const int16_t S = c.levelIntroducer[L];
  if (S < 1 || c.levelPredicateShift < 0) return;
  for (int i = 0; i <= c.levelPredicateShift; ++i) {
    const int16_t O = Predicate(e, c.levelPredicate[L] - i);
    const int16_t v = Head(e, O);
    if (v == 0) continue;
    const int16_t X = FindObject(e, O, l, S);
    const bool kept = LetterAt(e, v, 1355) == 'd';
    const bool dative = LetterAt(e, v, 20) == '2' || (LetterAt(e, v, 20) == '3' && X != 0 && !Animate(e, X));
    if (!dative && !kept) continue;
    // The relative "que" on the subject is set aside while the subject
    // gives its dative ("the music I like": que me gusta).
    const int16_t subjectStart = GetElementStart(e, S);
    const bool queRemoved = g_synthesisHooks.removeVariantPrefix(e, subjectStart, "que", 1) != 0;
    // A relative subject is the indirect object "al que" ("the man who likes
    // books": el hombre al que le gustan los libros).
    const char* relative = queRemoved && RelativeAntecedent(e, S) != 0 ? DativeRelative(e, S) : nullptr;
    char t[64];
    DativeText(e, S, t);
    if (t[0] != '\0') {
      SaveGroupState(e, O);
      g_synthesisHooks.prependWordToTranslation(e, DativeCarrier(e, O), t, kFixedText, 0);
      RestoreGroupState(e, O, 1, 0);
    }
    const int members = c.levelElementCount[L];
    const bool pronounSubject = Cat(e, S) == 'm';
    if (relative == nullptr && (members > 1 || !pronounSubject)) {
      if (i == c.levelPredicateShift) {
        const int count = members > 0 ? members : 1;
        for (int m = 0; m < count && m < kLevelElementMax; ++m) {
          const int16_t d = members > 0 ? c.levelElements[L][m] : S;
          g_synthesisHooks.prependWordToTranslation(e, GetElementStart(e, d), "a", kFixedText, 0);
          if (Cat(e, d) == 'm' && InSentence(e, Head(e, d))) e->words[Head(e, d)].forms[0] = 4;
        }
      }
    } else if (relative == nullptr && (i == c.levelPredicateShift || El(e, S, 25) == 'D')) {
      g_synthesisHooks.setWordTranslation(e, Head(e, S), "", kFixedText, 0);
    }
    PutLetter(e, v, 26, '0');
    if (X != 0) {
      char number = 'e', gender = 'm', person = '3';
      GetWordAgreementLetters(e, Head(e, X), &number, &gender, &person, nullptr, true);
      const bool coordinated = X + 1 < l && ElIn(e, X + 1, 1, ",c") && ElIn(e, X + 2, 1, "mn");
      if (coordinated) number = 'm';
      SetGroupAgreement(e, O, 'n', person, number, gender);
      // "it" or a first person liked becomes the Spanish subject, which the
      // verb ending carries ("I like it.": Me gusta.; "He likes me.": Le
      // gusto.); a coordinated "it" is "esto".
      const bool it = Sub(e, X) == '3';
      if (dative && !kept && Cat(e, X) == 'm' && (it || (person == '1' && !coordinated)) && X >= c.levelFirst[L])
        g_synthesisHooks.setWordTranslation(e, Head(e, X), coordinated ? "esto" : "", kFixedText, 0);
    } else {
      // A relative clause's verb agrees with the noun before the clause
      // ("the films she likes": las pel\xA1culas que le gustan).
      char number = 'e', gender = 'm', person = '3';
      const int16_t antecedent = int16_t(c.levelFirst[L] - 1);
      if (L >= 2 && (c.levelKind[L] == 'w' || c.levelKind[L] == 'j') && antecedent >= 1 && Cat(e, antecedent) == 'n')
        GetWordAgreementLetters(e, Head(e, antecedent), &number, &gender, &person, nullptr, true);
      SetGroupAgreement(e, O, 'n', '3', number, 'm');
    }
    if (queRemoved)
      g_synthesisHooks.prependWordToTranslation(e, subjectStart, relative != nullptr ? relative : "que", kFixedText, 0);
  }
}

// ---- The question split --------------------------------------------------------------------

bool IsSplitPoint(CEngine* e, const AlternativesList& list, int j) {
  const int16_t p = GetPartParadigm(&list, j);
  if (p == kFixedText) return GetPartText(&list, j)[0] == '\x18';
  return IsVerbParadigm(e, p) && GetPartForm(&list, j) == 1;
}

struct SplitSearch {
  bool usable = false;
  bool found = false;
  bool atStart = false;
  bool firstHasSplit = false;  // the first alternative showed a split point
};

// Tries word i: consistent split points cut list (before the point) and copy
// (from the point) apart.
SplitSearch TrySplitWord(CEngine* e, AlternativesList& list, AlternativesList& copy) {
  SplitSearch result;
  const int n = CountParts(&list);
  if (n == 0) return result;
  struct Range {
    int begin, end, split;
  };
  Range ranges[kAltParts];
  int count = 0;
  for (int j = 0, begin = 0; j < n; ++j) {
    if (list.parts[j].endFlag == 0 && j != n - 1) continue;
    Range r{begin, j, -1};
    for (int x = begin; x <= j; ++x)
      if (IsSplitPoint(e, list, x)) {
        r.split = x;
        break;
      }
    ranges[count++] = r;
    begin = j + 1;
  }
  const bool has = ranges[0].split >= 0;
  const bool first = has && ranges[0].split == ranges[0].begin;
  result.firstHasSplit = has;
  for (int a = 1; a < count; ++a) {
    const bool h = ranges[a].split >= 0;
    if (h != has || (h && (ranges[a].split == ranges[a].begin) != first)) return result;
  }
  result.usable = true;
  result.found = has;
  result.atStart = first;
  if (!has || first) return result;
  for (int a = count - 1; a >= 0; --a) {
    for (int x = ranges[a].end; x >= ranges[a].split; --x) DeletePart(&list, x);
    for (int x = ranges[a].split - 1; x >= ranges[a].begin; --x) DeletePart(&copy, x);
  }
  return result;
}

// Element k's head word gets the verb code of the split-off auxiliary.
void GiveVerbCode(CEngine* e, int16_t t) {
  const int16_t h = Head(e, t);
  if (!InSentence(e, h)) return;
  char* code = e->words[h].code;
  if (code[0] != 'v') {
    std::memset(code, ' ', 30);
    std::memcpy(code, "v00\xE9" "0000000i000", 15);
  }
  const int16_t after = int16_t(h + 1);
  if (LetterAt(e, after, 1083) == 'a' && LetterAt(e, after, 27) != '0' && LetterAt(e, after, 27) != ' ' &&
      InSentence(e, after)) {
    code[27 - 1] = e->words[after].code[27 - 1];
    e->words[after].code[27 - 1] = ' ';
  }
}

// The chain's "not" between auxiliary a and word `to` ("can you not swim",
// "have you not finished") gives its "no" to the auxiliary, which goes in
// front of the subject with it; an auxiliary that prints nothing ("does",
// "will") leaves it. With `marked` the auxiliary's own negation mark puts
// the "no" there later.
void MoveNegationBeforeAuxiliary(CEngine* e, int16_t a, int16_t to, bool marked) {
  if (!InSentence(e, a) || e->words[a].translation[0] == '#') return;
  for (int16_t n = int16_t(a + 1); n < to; ++n) {
    if (LetterAt(e, n, 1) != 'd' || LetterAt(e, n, 3) != 'f' || std::strcmp(e->words[n].translation, "no#") != 0)
      continue;
    g_synthesisHooks.setWordTranslation(e, n, "", kFixedText, 0);
    if (!marked) g_synthesisHooks.prependWordToTranslation(e, a, "no", kFixedText, 0);
    return;
  }
}

}  // namespace

bool IsDistinctVerbForm(CEngine* e, int16_t p, int16_t f) {
  if (!IsVerbParadigm(e, p) || f < 2 || f > 55) return false;
  const int g = (f - 2) / 6;
  char text[256];
  GetDictionaryText(e, text, p, f);
  // Without a text nothing shows that the form is shared.
  if (text[0] == '\0') return true;
  for (int o = 6 * g + 7; o >= 6 * g + 2; --o) {
    if (o == f) continue;
    char other[256];
    GetDictionaryText(e, other, p, int16_t(o));
    if (std::strcmp(text, other) == 0) return false;
  }
  return true;
}

bool IsNosPronounElement(CEngine* e, int16_t k) {
  if (Cat(e, k) != 'm') return false;
  const int16_t w = Head(e, k);
  return (AllTranslationsAre(e, w, "nos") != 0 && e->words[w].paradigms[0] == 706) || El(e, k, 12) == '\xEF';
}

namespace {

// The word-information id of element k's head word (the last paradigm
// slot), which stays with the word when elements move; 0 when none.
int16_t HeadWordId(CEngine* e, int16_t k) {
  const int16_t w = Head(e, k);
  return InSentence(e, w) ? e->words[w].paradigms[kWordArraySize - 1] : int16_t(0);
}

// The element whose head word has the id, or `fallback`.
int16_t ElementWithHeadId(CEngine* e, int16_t id, int16_t fallback) {
  if (id == 0) return fallback;
  for (int16_t k = 1; k <= e->clause.elementCount; ++k)
    if (HeadWordId(e, k) == id) return k;
  return fallback;
}

// The question order moves the verb element in front of the subject; the
// level's introducer and subject members follow their elements, so that the
// dative step reads the subject and not the verb ("no le gusta", "a ella").
void OrderQuestionKeepingSubject(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  TakeInvertedSubject(e);
  const int16_t introducerId = c.levelIntroducer[L] > 0 ? HeadWordId(e, c.levelIntroducer[L]) : int16_t(0);
  const int members = c.levelElementCount[L] < kLevelElementMax ? c.levelElementCount[L] : kLevelElementMax;
  int16_t memberIds[kLevelElementMax] = {};
  for (int m = 0; m < members; ++m) memberIds[m] = HeadWordId(e, c.levelElements[L][m]);
  OrderQuestion(e);
  if (c.levelIntroducer[L] > 0) c.levelIntroducer[L] = ElementWithHeadId(e, introducerId, c.levelIntroducer[L]);
  for (int m = 0; m < members; ++m) c.levelElements[L][m] = ElementWithHeadId(e, memberIds[m], c.levelElements[L][m]);
}

}  // namespace

void ResolveClauseObjects(CEngine* e, int16_t f, int16_t l, int16_t, int16_t) {
  for (int16_t i = f; i <= l; ++i)
    if (Cat(e, i) == 'g' && Sub(e, i) == 'g') KeepVerbTranslations(e, Head(e, i));
  SynthesizeSharedVerbGroups(e, f, l);
  ResolveTransferWord(e);
  TransferNounGroupsInRange(e, f, l, l);
  for (int16_t i = f; i <= l; ++i) g_synthesisHooks.buildCliticPronouns(e, i, 1);
  OrderQuestionKeepingSubject(e);
  ApplyDatives(e, l);
}

void SplitQuestionVerbElement(CEngine* e, int16_t k, char, char) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = element_words::Level(e);
  if (c.levelElementCount[L] <= 0 || !element_words::IsElement(e, k)) return;
  SaveGroupState(e, k);
  AlternativesList list;
  AlternativesList copy;
  InitAlternativesList(e, &list);
  InitAlternativesList(e, &copy);
  int16_t i = Start(e, k);
  SplitSearch search;
  // The search never runs past the element's head word.
  for (; i >= 1 && i <= Head(e, k); ++i) {
    WordRecord& r = e->words[i];
    ResetAlternativesList(&list);
    ResetAlternativesList(&copy);
    search = SplitSearch();
    if (LoadAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues, r.code) == 0) continue;
    LoadAlternatives(&copy, r.translation, r.paradigms, r.forms, r.thirdValues, r.code);
    search = TrySplitWord(e, list, copy);
    if (search.usable && search.found) break;
  }
  const bool found = i <= Head(e, k) && search.usable && search.found;
  // The head word showed a split point that a later alternative denies: the
  // search would run past the element, so its words stay as they were.
  const bool pastHead = !found && !search.usable && search.firstHasSplit;
  int16_t t = c.levelFirst[L];
  const int16_t firstMember = c.levelElements[L][0];
  while (t < firstMember && LetterAt(e, Start(e, t), 1205) != 'b') ++t;
  if (found) {
    bool ready = true;
    if (!search.atStart) {
      // The part before the split point stays in word i, the rest goes into
      // a new word after it.
      ready = g_synthesisHooks.insertWordInElement(e, k, 1, nullptr, i) != 0;
      if (ready) {
        WordRecord& before = e->words[i];
        WordRecord& rest = e->words[i + 1];
        WriteAlternatives(&list, before.translation, before.paradigms, before.forms, before.thirdValues);
        WriteAlternatives(&copy, rest.translation, rest.paradigms, rest.forms, rest.thirdValues);
        ++i;
      }
    }
    const int16_t start = Start(e, k);
    if (ready && i != start && InsertClauseElement(e, k, 0) != 0) {
      // The head is the auxiliary, not an adverb after it.
      int16_t h = int16_t(i - 1);
      while (h > start && LetterAt(e, h, 1) == 'd') --h;
      c.elementStart[k] = start;
      c.elementHead[k] = h;
      c.elementStart[k + 1] = i;
      const char mark = LetterAt(e, h, kPosFormRequest);
      MoveNegationBeforeAuxiliary(e, h, i, mark != ' ' && mark != '0');
      g_synthesisHooks.moveClauseElements(e, t, int16_t(k - 1), k, nullptr);
      GiveVerbCode(e, t);
    }
  } else if (!pastHead) {
    // The auxiliary before the head becomes an adverb; an adverb between
    // them ("does she not live") keeps its code, or "not" would lose its
    // negation mark and the verb would be negated a second time.
    int16_t a = int16_t(Head(e, k) - 1);
    while (a > Start(e, k) && LetterAt(e, a, 1) == 'd') --a;
    if (InSentence(e, a) && a >= Start(e, k) && LetterAt(e, a, 1) != 'd') {
      MoveNegationBeforeAuxiliary(e, a, Head(e, k), false);
      char* code = e->words[a].code;
      std::memset(code, ' ', 27);
      std::memcpy(code, "d0000000", 8);
    }
    const bool comma = g_synthesisHooks.removeLeadingComma(e, Start(e, k)) != 0;
    if (comma) g_synthesisHooks.removeLeadingComma(e, Start(e, int16_t(k + 1)));
    g_synthesisHooks.moveClauseElements(e, t, int16_t(k - 1), k, nullptr);
    if (comma) g_synthesisHooks.markCommaVariants(e, Start(e, k));
  }
  RestoreGroupState(e, k, 0, 0);
  FreeAlternativesList(&list);
  FreeAlternativesList(&copy);
}

}  // namespace en_es
