// Steps of the Spanish transfer that settle the forms of single words and
// clause elements.
#include "engine/english_spanish/clause/transfer_rule_steps.h"

#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/element_navigation.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int16_t kSilentParadigm = 902;  // an English auxiliary without text
// Marks that a translation variant can carry: 0xB8 on a complement word, '^' on the verb variant
// that goes with such a complement, ']' on the variant that an earlier verb of a chain keeps. The
// steps below settle a word by dropping or keeping the variants of one mark at a time.
constexpr char kComplementMark = '\xB8';
constexpr char kChainMark = ']';
constexpr char kWithComplementMark = '^';

// An element number outside the table gives 0 instead of a read past the array, so the rules can
// ask for neighbours such as W(i - 1) or W(j + 3) without a bounds test of their own.
int16_t W(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementHead[k] : 0; }
int16_t StartOf(const CEngine* e, int k) { return k >= 0 && k < kElementSlots ? e->clause.elementStart[k] : 0; }
bool ZeroOrBlank(const CEngine* e, int16_t w, int p) { return HasOneOf(e, w, p, "0 "); }

// Only the first item's paradigm counts, here and in VerbFirst; a verb in a later item goes
// unseen.
int16_t FirstParadigm(CEngine* e, int16_t w) { return InSentence(e, w) ? e->words[w].paradigms[0] : 0; }
bool VerbFirst(CEngine* e, int16_t w) { return InSentence(e, w) && IsVerbParadigm(e, FirstParadigm(e, w)); }
bool Marked(CEngine* e, int16_t w, char m) { return InSentence(e, w) && g_synthesisHooks.wordHasVariantMarker(e, w, m) != 0; }

// The verb word of element i: W(i) itself when it has '0' or blank at 1329,
// else the nearest 'v', 'i' or 'e' word after W(i - 1) and before W(i).
int16_t VerbWordOf(CEngine* e, int16_t i) {
  const int16_t w = W(e, i);
  if (ZeroOrBlank(e, w, 1329)) return w;
  // W(i - 1) is 0 when there is no earlier element, and j >= 1 then keeps the walk inside the
  // sentence. With W(i - 1) = 3 and W(i) = 6 it tries word 5, then word 4.
  for (int16_t j = int16_t(w - 1); j > W(e, i - 1) && j >= 1; --j)
    if (HasOneOf(e, j, 1, "vie")) return j;
  return 0;
}

// Word a keeps its '^' variants once the complement word d (0 none) has lost
// its 0xB8 marks.
void KeepComplementVariants(CEngine* e, int16_t a, int16_t d) {
  if (d != 0) g_synthesisHooks.selectVariantsByMarker(e, d, kComplementMark, 0, nullptr);
  g_synthesisHooks.selectVariantsByMarker(e, a, kWithComplementMark, 1, nullptr);
}

// The first word of first..last with a variant marked 0xB8, 0 when none.
int16_t FirstMarkedWord(CEngine* e, int16_t first, int16_t last) {
  for (int16_t j = first; j <= last; ++j)
    if (Marked(e, j, kComplementMark)) return j;
  return 0;
}

// The walk over the elements after element i (up to n) for a complement word
// marked 0xB8: *d gets it (0 for a time noun that settles the verb); false
// when the walk finds none.
bool ComplementAfterVerb(CEngine* e, int16_t i, int16_t n, int16_t* d) {
  // Once a noun has been passed only the 'd' branch can still match; a marked 'a' or 'p' beyond it
  // no longer counts as the verb's complement.
  bool passedNoun = false;
  for (int16_t j = int16_t(i + 1); j <= n && j < kElementSlots; ++j) {
    const int16_t wj = W(e, j);
    // A 'p' word counts only right after the verb element, or one place further when a 'd' or an
    // untranslated group stands between. With i = 2, element 3 qualifies, element 4 only in that
    // second case, element 5 not at all.
    const bool next = j == i + 1 || (j == i + 2 && (Has(e, W(e, i + 1), 1, 'd') || IsGroupUntranslated(e, i + 1)));
    if (Has(e, wj, 1, 'd') && !Has(e, wj, 2, 't')) {
      *d = FirstMarkedWord(e, StartOf(e, j), wj);
      if (*d != 0) return true;
    } else if (!passedNoun && ((Has(e, wj, 1, 'p') && next) || Has(e, wj, 1, 'a')) && Marked(e, wj, kComplementMark)) {
      *d = wj;
      return true;
    }
    // A true answer with *d = 0 lets KeepComplementVariants select the verb's '^' variants without
    // touching a complement word.
    if (!passedNoun && j < n && Has(e, wj, 1, 'n') && Has(e, wj, 7, 't')) {
      const bool byMonth = Has(e, W(e, j + 1), 1, 'p') && Has(e, W(e, j + 1), 5, 'm');
      // The bound keeps j + 3 within n: with n = 7 the last candidate is j = 4, whose phrase ends
      // at element 7.
      const bool byPhrase = j < n - 2 && Has(e, W(e, j + 1), 1, 'p') && Has(e, W(e, j + 1), 5, 'h') &&
                            Has(e, W(e, j + 2), 1, 'n') && Has(e, W(e, j + 3), 1, 'p') && Has(e, W(e, j + 3), 5, 'm');
      if (byMonth || byPhrase) {
        *d = 0;
        return true;
      }
    }
    // Set after the time-noun test, so that the first noun itself is still examined there.
    if (Has(e, wj, 1, 'n')) passedNoun = true;
  }
  return false;
}

// For a split verb a of element i: a marked word after a up to W(i), else,
// for a chain begun at W(i) ('b' at 1329), the first marked word of the
// chain's later elements.
bool ComplementInChain(CEngine* e, int16_t i, int16_t a, int16_t* d) {
  const int16_t wi = W(e, i);
  *d = FirstMarkedWord(e, int16_t(a + 1), wi);
  if (*d != 0) return true;
  if (!Has(e, wi, kPosVerbChainMark, 'b')) return false;
  // The search may run to the end of the clause, beyond the caller's n; what stops it earlier is
  // the end mark of the chain.
  for (int16_t j = int16_t(i + 1); j <= e->clause.elementCount && j < kElementSlots; ++j) {
    const int16_t wj = W(e, j);
    if (ZeroOrBlank(e, wj, 1329)) continue;
    if (Marked(e, wj, kComplementMark)) {
      *d = wj;
      return true;
    }
    // This test follows the mark test, so the element that closes the chain can still supply the
    // complement.
    if (Has(e, wj, kPosVerbChainMark, 'e')) return false;
  }
  return false;
}

// The clause after element i (up to n) ends in a stranded "from".
bool EndsInFrom(CEngine* e, int16_t i, int16_t n) {
  for (int16_t j = int16_t(i + 1); j < n && j + 1 < kElementSlots; ++j)
    if (Has(e, W(e, j), 1, 'p') && IsSourceWord(e, W(e, j), "from") && HasOneOf(e, W(e, j + 1), 1, "?."))
      return true;
  return false;
}

}  // namespace

// Two neighbour swaps carry word a over both followers: A B M becomes B A M, then B M A. Without a
// pronoun at a + 2 the order stays.
void MoveWordAfterPronoun(CEngine* e, int16_t a) {
  if (!Has(e, a + 2, 1, 'm')) return;
  g_synthesisHooks.swapWords(e, a, int16_t(a + 1));
  g_synthesisHooks.swapWords(e, int16_t(a + 1), int16_t(a + 2));
}

void TranslateHayQue(CEngine* e, int16_t f, int16_t t, int16_t* end, int16_t* end2) {
  // Code positions count from 1, so to[1326 - 1] is position 1326. The pointer leads to the
  // engine's own group code: the letters set below add to what it already holds and remain there
  // after the call.
  char* to = e->toGroupCode;
  const bool particleFirst = Has(e, f, 1, '=');
  if (Has(e, t + 1, 1, '=')) {
    int16_t s = particleFirst ? int16_t(f + 1) : f;
    int16_t first = s, head = s;
    char code[kCodeSize + 1];
    std::memcpy(code, e->blankCode, sizeof code);
    // On success the head of the longer group becomes the new t, and its code replaces all of the
    // group code, so positions 1 to 3 and 1310 have to be written after the copy. On failure t and
    // the group code stay as they were.
    if (BuildAuxiliaryGroup(e, &s, &first, &head, code, 10) != 0) {
      t = head;
      if (end != nullptr) *end = head;
      std::memcpy(to, code, kCodeSize);
      to[0] = 'i', to[1] = '0', to[2] = '0';
      to[1310 - 1] = 'i';
      g_synthesisHooks.setWordFormCode(e, first, 1);
      PutLetter(e, first, 1, 'i');
    }
  }
  switch (LetterAt(e, t, 1)) {
    case 'g': to[1326 - 1] = 'g'; break;
    case 'i': case 'v': case 'y': to[1326 - 1] = 'i'; break;
    case 'e': to[1326 - 1] = 'p'; break;
    // A 'z' verb is 'i' when it comes first in the group and 'p' when something precedes it. With
    // '=' at f = 4, t = 5 gives 'i' and t = 6 gives 'p'; without '=', t = 4 gives 'i' and t = 5
    // gives 'p'.
    case 'z': to[1326 - 1] = t < (particleFirst ? f + 2 : f + 1) ? 'i' : 'p'; break;
    default: break;
  }
  if (HasOneOf(e, t, 1, "vgz")) {
    if (Has(e, t, 2, '6')) to[1209 - 1] = 'h';
    else if (Has(e, t, 2, '1')) to[1209 - 1] = 'r';
  }
  // This needs the f the caller gave: the steps below can move f left over the very word that
  // receives the text.
  if (Has(e, f - 1, 1, 'j') && Has(e, f - 1, 5, 'w'))
    g_synthesisHooks.appendWordToTranslation(e, int16_t(f - 1), "hay que", kFixedParadigm, 0, 0, 0);
  GroupAnalysis& g = e->groups;
  if (Has(e, f - 1, 1, 'f')) {
    // A word taken in at the left gives up its own group first; otherwise the group pushed below
    // would cover a word that still has an entry on the stack.
    f = int16_t(f - 1);
    if (g.groupCount > 0) --g.groupCount;
  }
  // The top of the stack is at index groupCount. With five groups, a 'd' group 5 on a 'j' group 4
  // removes both: f goes back to the start of group 4 and the count becomes 3.
  if (g.groupCount > 1 && g.groupHead[g.groupCount] == f - 1 && Has(e, f - 1, 1, 'd')) {
    const int16_t below = g.groupHead[g.groupCount - 1];
    if (Has(e, below, 1, 'j') && !Has(e, below, 2, 'j')) {
      f = g.groupStart[g.groupCount - 1];
      g.groupCount = int16_t(g.groupCount - 2);
      to[1] = 'j';
    }
  }
  // f may have moved by now, so this looks at the word before the widened group.
  if (Has(e, f - 1, 1, 'j') && !Has(e, f - 1, 2, 'j')) {
    if (g.groupCount > 0) --g.groupCount;
    f = int16_t(f - 1);
    to[1] = 'j';
  }
  const int16_t last = HasOneOf(e, t, 1, ",c") ? int16_t(t - 1) : t;
  PushGroup(e, to, f, last);
  PutLetter(e, last, 1279, 'm');
  SelectChainVerbVariants(e, f, last);
  // *end changes only when the auxiliary group was built; otherwise *end2 receives the value the
  // caller had put in *end.
  if (end2 != nullptr && end != nullptr) *end2 = *end;
}

void SelectChainVerbVariants(CEngine* e, int16_t a, int16_t last) {
  bool first = true;
  // Going backwards makes the first verb met the last one of the chain. With verbs at 3, 5 and 8,
  // word 8 loses its ']' variants, while 5 and 3 lose '^' and are narrowed to ']' where they have
  // it.
  for (int16_t w = last; w >= a && w >= 1; --w) {
    if (!HasOneOf(e, w, 1, "vezi")) continue;
    if (first) {
      g_synthesisHooks.filterVariantsByMarker(e, 0, kChainMark, w);
      first = false;
      continue;
    }
    g_synthesisHooks.filterVariantsByMarker(e, 0, kWithComplementMark, w);
    if (Marked(e, w, kChainMark)) g_synthesisHooks.selectVariantsByMarker(e, w, kChainMark, 1, nullptr);
  }
}

void SelectVerbVariantsByComplement(CEngine* e, int16_t i, int16_t n) {
  const int16_t wi = W(e, i);
  // With 'r' at 14, a 'p' element with '7' at 5 before an animate noun or pronoun is enough for
  // the '^' variants, whatever the marked complements below say.
  if (Has(e, wi, 14, 'r')) {
    const int16_t c = SkipToCoreElement(e, int16_t(i + 1), n, 0, nullptr);
    if (c != 0 && c + 1 < n && Has(e, W(e, c), 1, 'p') && Has(e, W(e, c), 5, '7') &&
        HasOneOf(e, W(e, c + 1), 1, "mn") && g_synthesisHooks.isAnimateWord(e, W(e, c + 1), 0, 0) != 0)
      g_synthesisHooks.selectVariantsByMarker(e, wi, kWithComplementMark, 1, nullptr);
  }
  const int16_t a = VerbWordOf(e, i);
  if (a == 0) return;
  if (InSentence(e, wi) && !ZeroOrBlank(e, wi, 6) && Marked(e, wi, kComplementMark)) {
    SaveGroupState(e, i);
    // Here W(i) itself is the marked complement, so the verb has to come from a silent auxiliary
    // before it. The nearest one within the element gets the stem, and the break leaves earlier
    // ones silent.
    for (int16_t j = int16_t(wi - 1); j >= StartOf(e, i) && j >= 1; --j) {
      if (AllTranslationsAre(e, j, "") == 0 || FirstParadigm(e, j) != kSilentParadigm) continue;
      g_synthesisHooks.setWordTranslation(e, j, "est", kEstarParadigm, -1);
      break;
    }
    RestoreGroupState(e, i, 1, 0);
  }
  if (!Has(e, wi, 14, 'r') && ZeroOrBlank(e, wi, 1329) && !Has(e, wi, 1209, 'r')) return;
  // A verb without '^' variants offers no choice, so the search for a complement is spared.
  if (!Marked(e, a, kWithComplementMark)) return;
  int16_t d = 0;
  bool found = Has(e, W(e, i - 1), 1, 'j') && Has(e, W(e, i - 1), 5, 'k');
  // "where" before the subject of its clause asks for estar too ("where the
  // station is": donde esta la estacion, was es).
  if (!found && i >= 2 && HasOneOf(e, W(e, i - 1), 1, "nm"))
    found = Has(e, W(e, i - 2), 1, 'j') && Has(e, W(e, i - 2), 5, 'k');
  // "where ... from" asks for the origin: ser (Where are you from?: \xA8De
  // d\xA2nde es usted?).
  if (found && d == 0 && EndsInFrom(e, i, n)) found = false;
  // "how" before "be" asks how a thing or a person is: estar (How is your
  // mother?: \xA8C\xA2mo est\xA0 su madre?).
  if (!found && Has(e, W(e, i - 1), 1, 'j') && IsSourceWord(e, W(e, i - 1), "how")) found = true;
  for (int16_t j = StartOf(e, i); !found && j >= 1 && j < a; ++j)
    if (Has(e, j, 1, 'd') && Marked(e, j, kComplementMark)) {
      d = j;
      found = true;
    }
  // With '0' or blank at 1329 the verb is W(i) itself and its complement follows the element.
  // Otherwise a is a word before W(i), and the complement can stand between them or later in the
  // chain. When neither search finds one, the variants stay as they are.
  if (!found) found = ZeroOrBlank(e, wi, 1329) ? ComplementAfterVerb(e, i, n, &d) : ComplementInChain(e, i, a, &d);
  if (found) KeepComplementVariants(e, a, d);
}

int16_t CollapseEmptyAuxiliary(CEngine* e, int16_t k, int16_t* form, int16_t flags) {
  int16_t local = 1;
  // Callers may pass no form pointer; f then refers to the local. It is reset to 1 first, so the
  // early exits leave a defined value.
  int16_t& f = form != nullptr ? *form : local;
  f = 1;
  const int16_t wk = W(e, k);
  if (!InSentence(e, wk) || !Has(e, wk, 1, 'v') || ZeroOrBlank(e, wk, 6) || !ZeroOrBlank(e, wk, 1329)) return 0;
  const int16_t start = StartOf(e, k);
  int16_t last = 0, first = 0;
  for (int16_t j = wk; j >= start && j >= 1; --j)
    if (VerbFirst(e, j)) {
      last = j;
      break;
    }
  for (int16_t j = start; j >= 1 && j <= wk; ++j)
    if (VerbFirst(e, j)) {
      first = j;
      break;
    }
  if (last == 0 || first == 0 || first == last) return 0;
  // From here on *form holds the first verb's form even when the answer is 0.
  f = e->words[first].forms[0];
  int16_t j = 0;
  for (int16_t x = int16_t(last - 1); x >= first; --x)
    if (VerbFirst(e, x)) {
      j = x;
      break;
    }
  if (j == 0) return 0;
  char leading1[kWordTranslationSize] = "";
  char leading2[kWordTranslationSize] = "";
  WordRecord& r = e->words[j];
  AlternativesList list;
  InitAlternativesList(e, &list);
  if (LoadAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues, r.code) != 0) {
    // Text split off in front would hide that the translation is otherwise empty, so it is cut
    // away for the test below and kept in the two buffers.
    g_synthesisHooks.splitAlternativePrefix(&list, leading1, 1);
    g_synthesisHooks.splitAlternativePrefix(&list, leading2, 2);
    if (leading1[0] != '\0' || leading2[0] != '\0')
      WriteAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues);
  }
  FreeAlternativesList(&list);
  const auto putBack = [&]() {
    // Prepending reverses the order, so the second part goes back first: B, then A in front of it,
    // gives A B.
    if (leading2[0] != '\0') g_synthesisHooks.prependTextToTranslation(e, j, leading2, 0, 0);
    if (leading1[0] != '\0') g_synthesisHooks.prependTextToTranslation(e, j, leading1, 0, 0);
  };
  if (AllTranslationsAre(e, j, "") == 0 || r.paradigms[0] != kSilentParadigm) {
    // The cut text has to return to the word on this exit too, or it would be lost.
    putBack();
    return 0;
  }
  const bool shift = (flags & 1) != 0;
  const int16_t base = int16_t(f % 1000);
  // Flag 1 moves forms 20 to 25 down to 14 to 19 and keeps the thousands: 1022 becomes 1016. The
  // first verb's form and that of word j are shifted separately, since they can be different
  // words.
  if (shift && base >= 20 && base <= 25) f = int16_t(f - 6);
  int16_t given = r.forms[0];
  if (shift && given % 1000 >= 20 && given % 1000 <= 25) given = int16_t(given - 6);
  // The form of word j was copied to a local beforehand, because emptying the word also gives it
  // form 0.
  for (int16_t x = j; x < last; ++x)
    if (VerbFirst(e, x)) g_synthesisHooks.setWordTranslation(e, x, "", kFixedParadigm, 0);
  // With '0' at 6 the entry test fails, so a second call on this element changes nothing.
  PutLetter(e, wk, 6, '0');
  g_synthesisHooks.setWordFormCode(e, last, given);
  putBack();
  return 1;
}

void TranslateNowhere(CEngine* e, int16_t k, int16_t last) {
  const int16_t wk = W(e, k);
  if (!InSentence(e, wk) || ZeroOrBlank(e, wk, 27)) return;
  for (int16_t j = int16_t(k + 1); j <= last && j < kElementSlots; ++j) {
    const int16_t wj = W(e, j);
    if (Has(e, wj, 1, 'd') && Has(e, wj, 5, '2')) g_synthesisHooks.setWordTranslation(e, wj, "en ninguna parte", kFixedParadigm, 0);
  }
}

void SetPronounVariantForms(CEngine* e, int16_t first, int16_t last, char c, char d) {
  for (int16_t w = last; w >= first && w >= 1; --w) {
    if (!InSentence(e, w)) continue;
    WordRecord& r = e->words[w];
    AlternativesList list;
    InitAlternativesList(e, &list);
    bool changed = false;
    if (LoadAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues, r.code) != 0) {
      for (int s = GetAlternativeStart(&list, 0); s >= 0; s = NextAlternativeStart(&list, s)) {
        const int end = GetAlternativeEnd(&list, s);
        int found = -1;
        // No break here: the last matching part of the alternative is the one that gets the form.
        for (int p = s; p <= end && p >= 0; ++p)
          if (IsVerbFormSpecial(e, GetPartParadigm(&list, p), GetPartForm(&list, p))) found = p;
        if (found < 0) continue;
        const int16_t old = GetPartForm(&list, found);
        const int16_t now = SelectPronounForm(e, old, c, d);
        if (now != old) {
          list.parts[found].form = now;
          changed = true;
        }
      }
      if (changed) WriteAlternatives(&list, r.translation, r.paradigms, r.forms, r.thirdValues);
    }
    FreeAlternativesList(&list);
    // Only a real change ends the walk. A word whose forms already fit is passed over, and the
    // word to its left is tried.
    if (changed) return;
  }
}

void MarkFirstPersonPronoun(CEngine* e, int16_t a) {
  WordRecord& r = WordOrDummy(e, a);
  r.code[6 - 1] = 'r';
  r.forms[0] = 1;
}

void SetRelativeConnectorParadigm(CEngine* e, int16_t k, char number, char gender) {
  const int16_t w = W(e, k);
  if (!Has(e, w, 1, 'j')) return;
  int16_t paradigm = 0;
  // The 'p' test comes first, so a connector that also has 0xA1 at 2 gets the plural paradigm.
  // With neither letter the word keeps its translation.
  if (Has(e, w, 5, 'p'))
    paradigm = kPluralRelativeParadigm;
  else if (Has(e, w, 2, '\xA1'))
    paradigm = kSingularRelativeParadigm;
  else
    return;
  g_synthesisHooks.setWordTranslation(e, w, "", paradigm, 1);
  g_synthesisHooks.setVariantAgreement(e, w, number, gender, 0, 0, 1);
}

}  // namespace en_es
