// The end of a run of noun groups: de-chains joined into attribute groups,
// animate de-complements turned into English possessives, and the group spans
// written onto the words.
#include "engine/spanish_english/automata/noun_group.h"
#include "engine/spanish_english/automata/noun_group_internal.h"
#include "engine/spanish_english/automata/quantifier_rules.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"

namespace es_en {

namespace noun_group {

namespace {

constexpr char kPossessorLetter31Excluded[] = "abcdegijhkmps*123\xEF\xEE\xA8\xA6\xED\xA3\xA4\x94\xAC\xAF";
constexpr char kPossessorLetter32Excluded[] = "aemqyz[>%~X\xA1";

bool OneWord(CEngine* e, int g) { return StartOf(e, g) == EndOf(e, g); }

// The anchor of the de-chain that ends at record v, or -1.
int FindChainAnchor(CEngine* e, int v) {
  for (int k = v, guard = 0; k > 1 && guard < kGroupRecordMax; ++guard) {
    if (!RecordsOpenAs(e, k, "n") || !RecordsOpenAs(e, k - 1, "d") || !OneWord(e, k)) return -1;
    int candidate = -1;
    const int s2 = StartOf(e, k - 2);
    if (RecordsOpenAs(e, k - 2, "n") &&
        (OneWord(e, k - 2) || (EndOf(e, k - 2) == s2 + 1 && (IsClass(e, s2, 't') || IsClass(e, s2, 'h'))))) {
      candidate = k - 2;
    } else if (RecordsOpenAs(e, k - 2, "c")) {
      const int rs = State(e).runStart, o0 = Open(e, 0);
      if (k == 3 && RecordsOpenAs(e, 0, "n") && (rs <= 1 || Letter(e, rs - 1, 'p', 3) != 'd') &&
          (IsClass(e, o0 - 1, 'a') || Letter(e, o0, 'n', 14) == 'K')) {
        candidate = 0;
      } else {
        k -= 3;
        continue;
      }
    } else {
      return -1;
    }
    const int oc = Open(e, candidate);
    if (HasIn(e, oc, 'n', 31, "bc") || Has(e, oc, 'n', 65, '\x94')) {
      k = candidate;
      continue;
    }
    return candidate;
  }
  return -1;
}

// The opening words of records v down to f + 1 leave the list; the end word
// of the record below each inherits its span.
void DeleteChainOpenings(CEngine* e, int v, int f, int16_t& end) {
  for (int r = v; r > f; --r) {
    const int open = Open(e, r), below = EndOf(e, r - 1);
    if (!Valid(e, open)) continue;
    if (Valid(e, below)) e->wordInfo.InheritSpan(GetWordIdAt(e, P(below)), GetWordIdAt(e, P(open)));
    DeleteWord(e, open);
    --end;
  }
}

void MoveKeptWordToAnchor(CEngine* e, int f) {
  NounGroupState& s = State(e);
  const int kept = s.keptPosition, anchor = Open(e, f);
  if (kept > anchor && Valid(e, kept)) {
    if (Has(e, kept, 'a', 31, 's')) WordRemoveFixedTranslation(e, GetWordAt(e, P(kept)), "the", 0);
    MoveWordKeepGroups(e, P(kept), P(anchor));
  }
  s.keptPosition = 0;
}

void JoinDeChains(CEngine* e, int16_t& end) {
  for (int v = State(e).groupTop; v >= 1;) {
    const int f = FindChainAnchor(e, v);
    if (f >= 0) {
      const int g = f > 0 ? Open(e, f - 1) : State(e).runStart - 1;
      if (Valid(e, g) && (Letter(e, g, 'p', 3) == 'd' || Letter(e, g, 'p', 6) == 'd') &&
          JoinAttributeGroup(e, Open(e, f), Open(e, v))) {
        DeleteChainOpenings(e, v, f, end);
        v = f - 1;
        continue;
      }
    }
    const int top = State(e).groupTop;
    if (f < 0 || (v + 1 < top && RecordsOpenAs(e, v + 1, "cd")) ||
        (v + 1 < top && RecordsOpenAs(e, v + 1, "cn") && Letter(e, Open(e, v), 'n', kPosSecondSemantic) == Letter(e, Open(e, v + 2), 'n', kPosSecondSemantic))) {
      --v;
      continue;
    }
    if (JoinAttributeGroup(e, Open(e, f), Open(e, v))) {
      DeleteChainOpenings(e, v, f, end);
      MoveKeptWordToAnchor(e, f);
      v = f - 1;
    } else {
      --v;
    }
  }
}

bool PossessorAllowed(CEngine* e, int owned, int possessor) {
  return !Has(e, owned, 'n', kPosSemanticClass, 'r') && !HasIn(e, owned, 'n', 31, kPossessorLetter31Excluded) &&
         !HasIn(e, owned, 'n', kPosSecondSemantic, kPossessorLetter32Excluded) && RunCanMatchValencyFrame(e, P(possessor), 'n', -1) == 0;
}

// Every reading of the possessor becomes a possessive adjective with the
// owned noun's features.
void MakePossessiveAdjective(CEngine* e, int possessor, int owned) {
  CWord* w = GetWordAt(e, P(possessor));
  const bool nameLike = HasIn(e, possessor, 'n', kPosSemanticClass, "ngby");
  ForEachReading(w, [&](CHomonym* h) {
    h->partOfSpeech = 'a';
    h->grammarCode[0] = 'a';
    h->grammarCode[6] = 'b';
    h->grammarCode[30] = ':';
    h->grammarCode[31] = '0';
    h->grammarCode[32] = nameLike ? 't' : '0';
  });
  if (nameLike) WordPrependShortCodeChars(e, w, "2");
  CopyFeatures(e, GetWordAt(e, P(owned)), w);
}

// A thing sent or said (noun letter 0xF4) without a definite article keeps
// its "de", which the phrase rules make "from" ("un mensaje de Juan").
bool SentWithoutDefinite(CEngine* e, int d) {
  const int owned = Open(e, d - 2), so = StartOf(e, d - 2);
  return Has(e, owned, 'n', kPosSecondSemantic, '\xF4') && !(so < owned && Letter(e, so, 't', 3) == 'a');
}

// Step 4.1 at record d; true when the possessive was made.
bool TryPossessive(CEngine* e, int d) {
  const int owned = Open(e, d - 2), de = Open(e, d - 1), possessor = Open(e, d);
  if (!PossessorAllowed(e, owned, possessor) || SentWithoutDefinite(e, d) || MakePossessiveForm(e, P(d)) == 0)
    return false;
  e->wordInfo.InheritSpan(GetWordIdAt(e, P(owned)), GetWordIdAt(e, P(de)));
  DeleteWord(e, de);
  MakePossessiveAdjective(e, possessor - 1, owned);  // one place down after the de
  return true;
}

bool AnimateOneWordPossessor(CEngine* e, int d) {
  const int od = Open(e, d);
  return d > 1 && RecordsOpenAs(e, d - 2, "ndn") && HasIn(e, od, 'n', kPosSemanticClass, "apnxy") &&
         !(HasIn(e, od, 'n', kPosSemanticClass, "lgxy") && Has(e, od, 'n', 1, 'U')) && EndOf(e, d) == od;
}

// Around a determined possessor, what keeps its "of": a relative after it
// that may take it as antecedent ("de mi madre, que vive en Madrid"), an
// owned noun coordinated after another (no possessor itself) that the
// possessor may own too ("la casa y el coche de mi padre"), or an article or
// pronoun before "de" standing for the owned noun after it, behind a
// conjunction, a comma or adverbs ("el coche de mi padre y el de mi madre":
// that of).
bool ContextKeepsOf(CEngine* e, int d) {
  int q = EndOf(e, d) + 1;
  const bool coordinated = d >= 4 && RecordsOpenAs(e, d - 4, "nc") && !(d >= 5 && RecordsOpenAs(e, d - 5, "d"));
  if (coordinated || Has(e, ClassAt(e, q) == ',' ? q + 1 : q, 'm', 5, 'k')) return true;
  const int first = q;
  if (IsSepOrConj(e, q)) ++q;
  while (IsClass(e, q, 'd') && q < first + 3) ++q;
  return q > first && (IsClass(e, q, 't') || IsClass(e, q, 'm')) && Letter(e, q + 1, 'p', 3) == 'd';
}

// A possessor of a possessive determiner and its noun ("de mi madre") right
// after an owned noun that stands alone or after a definite article.
bool DeterminedPossessor(CEngine* e, int d) {
  const int sd = StartOf(e, d), owned = Open(e, d - 2), so = StartOf(e, d - 2), de = Open(e, d - 1);
  return sd + 1 == Open(e, d) && IsPossessiveDeterminerAt(e, P(sd)) != 0 && de + 1 == sd && EndOf(e, d - 2) == owned &&
         owned + 1 == de && (so == owned || (so + 1 == owned && Letter(e, so, 't', 3) == 'a')) && !ContextKeepsOf(e, d);
}

// After TryPossessive on a determined possessor (record d - 1 now): the
// owned noun's article goes (its span to the noun), and the possessor's two
// words go before the owned noun in its record ("la carta mi madre's" becomes
// "mi madre's carta": my mother's letter).
void MovePossessorBeforeOwned(CEngine* e, int d, int16_t& end) {
  NounGroupState& s = State(e);
  const int owned = d - 2, possessor = d - 1;
  if (StartOf(e, owned) < Open(e, owned)) {
    e->wordInfo.MergeSpans(GetWordIdAt(e, StartOf(e, owned)), GetWordIdAt(e, Open(e, owned)));
    DeleteWord(e, StartOf(e, owned));
    --end;
  }
  const int head = Open(e, owned), determiner = StartOf(e, possessor), noun = Open(e, possessor);
  MoveWordKeepGroups(e, P(determiner), P(head));
  MoveWordKeepGroups(e, P(noun), P(head + 1));
  s.groupRecords[owned].start = P(head);
  s.groupRecords[owned].open = s.groupRecords[owned].end = P(head + 2);
  for (int g = possessor; g < s.groupTop; ++g) s.groupRecords[g] = s.groupRecords[g + 1];
  s.groupRecords[s.groupTop--] = {};
}

// A second "de" group coordinated after the possessor ("de María y de
// Juan"), also when the run of groups ended at the conjunction.
bool CoordinatedDeAfter(CEngine* e, int d) {
  const int next = EndOf(e, d) + 1;
  const bool records = State(e).groupTop >= d + 3 && RecordsOpenAs(e, d + 1, "cdn");
  return records || (IsSepOrConj(e, next) && Letter(e, next + 1, 'p', 3) == 'd');
}

// Noun, de, noun at records d - 2 .. d: the de-drop and the noun-pair join
// ("la noche del lunes": Monday night); the walk goes on below the record
// they leave.
void CompoundAt(CEngine* e, int& d, int16_t& end) {
  int16_t g = P(d);
  ApplyNounDeNounRules(e, g, end);
  d = g - 1;
}

// Step 4.2: "N de art N" with a determined singular second noun. The article
// is looked for at the second group's start (the word after the de), which
// is also the word deleted. 1 handled (d moved), 0 not applicable.
bool DeterminedDeGroup(CEngine* e, int& d, int16_t& end) {
  if (!(d > 1 && RecordsOpenAs(e, d - 1, "dn") && Open(e, d - 1) + 2 == Open(e, d) && IsClass(e, StartOf(e, d), 't') &&
        !CanBePlural(e, Open(e, d), 'n') && !Has(e, Open(e, d - 2), 'n', kPosSecondSemantic, 'q')))
    return false;
  const int od = Open(e, d);
  if (!HasIn(e, od, 'n', 65, "atuy") && !Has(e, od, 'n', 65, 'j')) {
    if (RecordsOpenAs(e, d - 2, "ndn"))
      CompoundAt(e, d, end);
    else
      --d;
    return true;
  }
  DeleteWord(e, StartOf(e, d));
  --end;
  if (JoinAttributeGroup(e, Open(e, d - 2), Open(e, d))) {
    DeleteWord(e, Open(e, d - 1));
    --end;
    DeleteWord(e, Open(e, d - 1));  // the record that now holds the second noun
    --end;
    d -= 3;
  } else {
    --d;
  }
  return true;
}

bool ModifierWord(CEngine* e, int p) { return IsClass(e, p, 'a') || IsClass(e, p, 'e'); }

// first..last-1 hold adjectives or participles only, coordinated by a
// conjunction or a comma between two of them, the whole run perhaps in
// brackets ("el coche (nuevo y rojo) de Juan").
bool AdjectivesBetween(CEngine* e, int first, int last) {
  if (ClassAt(e, first) == '(' && ClassAt(e, last - 1) == ')') ++first, --last;
  if (first >= last || !ModifierWord(e, first) || !ModifierWord(e, last - 1)) return false;
  for (int p = first + 1; p < last - 1; ++p) {
    if (ModifierWord(e, p)) continue;
    const bool joins = IsClass(e, p, 'c') || ClassAt(e, p) == ',';
    if (!joins || !ModifierWord(e, p - 1) || !ModifierWord(e, p + 1)) return false;
  }
  return true;
}

// After TryPossessive at d the possessor opens record d - 1. When adjectives
// of the owned group stand between them ("el coche rojo de Juan"), the
// possessor's record joins the owned one, so that the group keeps its
// possessive and its head ("Juan's red car"), not a group of its own.
void JoinPossessorAfterAdjectives(CEngine* e, int d) {
  NounGroupState& s = State(e);
  const int owned = d - 2, possessor = d - 1;
  if (!LiveRecord(e, possessor) || !RecordsOpenAs(e, owned, "n")) return;
  const int first = EndOf(e, owned) + 1, last = Open(e, possessor);
  if (first >= last) return;
  if (!AdjectivesBetween(e, first, last)) return;
  s.groupRecords[owned].end = P(last);
  for (int g = possessor; g < s.groupTop; ++g) s.groupRecords[g] = s.groupRecords[g + 1];
  s.groupRecords[s.groupTop--] = {};
}

void MakePossessivesAndDeGroups(CEngine* e, int16_t& end) {
  for (int d = State(e).groupTop; d >= 1;) {
    if (d > State(e).groupTop) d = State(e).groupTop;
    const bool determined = d > 1 && StartOf(e, d) < Open(e, d);
    if (AnimateOneWordPossessor(e, d) && !CoordinatedDeAfter(e, d) && (!determined || DeterminedPossessor(e, d)) &&
        TryPossessive(e, d)) {
      if (determined)
        MovePossessorBeforeOwned(e, d, end);
      else
        JoinPossessorAfterAdjectives(e, d);
      --end;
      d -= 3;
      continue;
    }
    if (DeterminedDeGroup(e, d, end)) continue;
    if (d > 1 && RecordsOpenAs(e, d - 2, "ndn"))
      CompoundAt(e, d, end);
    else
      --d;
  }
}

void DropRecordsAfterKept(CEngine* e, int16_t& end) {
  NounGroupState& s = State(e);
  if (s.keptPosition <= s.runStart) return;
  while (s.groupTop >= 0 && s.groupRecords[s.groupTop].end > s.keptPosition) s.groupRecords[s.groupTop--] = {};
  s.keptPosition = 0;
  end = s.groupTop >= 0 ? s.groupRecords[s.groupTop].open : s.runStart;
}

bool IsDeterminerWord(CEngine* e, int p) { return IsClass(e, p, 't') || IsClass(e, p, 's') || IsClass(e, p, 'h'); }

void MarkSpans(CEngine* e, int16_t& end) {
  NounGroupState& s = State(e);
  int i = 0;
  for (int g = s.groupTop; g >= 1 && i == 0; --g)
    if (Valid(e, Open(e, g)) && IsClass(e, Open(e, g), 'n')) i = g;
  int c = s.runStart, j = 0;
  for (int k = s.runStart;; ++k) {
    if (k > end) {
      if (IsClass(e, end, 'm') && IsDeterminerWord(e, c))
        MarkGroupSpan(e, P(c), end, end);
      else if (IsClass(e, Open(e, i), 'n') || IsClass(e, Open(e, i), 'm'))
        end = EndOf(e, i);
      return;
    }
    if (j > s.groupTop) continue;
    GroupRecord& r = s.groupRecords[j];
    if (s.deHeadPosition == k && s.deHeadPosition < Open(e, 0)) {
      MarkGroupSpan(e, P(c), s.deHeadPosition, s.deHeadPosition);
      MarkSingleWordGroup(e, P(s.deHeadPosition + 1));
      MarkGroupSpan(e, P(s.deHeadPosition + 2), r.open, r.end);
    } else if (r.open != k) {
      continue;
    } else if (RecordsOpenAs(e, j, "d") || RecordsOpenAs(e, j, "c")) {
      MarkSingleWordGroup(e, r.open);
    } else if (RecordsOpenAs(e, j, "n") || IsClass(e, r.open, 'm')) {
      if (j < s.groupTop && s.groupRecords[j + 1].start < r.end) r.end = P(s.groupRecords[j + 1].start - 1);
      MarkGroupSpan(e, P(c), r.open, r.end);
    } else {
      MarkGroupSpan(e, r.start, r.open, r.end);
    }
    c = r.end + 1;
    ++j;
  }
}

}  // namespace

}  // namespace noun_group

using namespace noun_group;

void ProcessNounGroups(CEngine* e, int16_t& end) {
  if (e == nullptr) return;
  NounGroupState& s = State(e);
  if (s.deHeadPosition > 0 && s.groupTop >= 0 && s.deHeadPosition < Open(e, 0)) BuildGroupFunctionWords(e, end);
  if (s.groupTop < 0) {
    if (!IsClass(e, end, 'm')) return;
    if (s.deHeadPosition > 0) {
      BuildGroupFunctionWords(e, end);
      if (s.deHeadPosition > 0) {
        MarkGroupSpan(e, s.runStart, s.deHeadPosition, end);
        const char cls = static_cast<char>(First(e, s.deHeadPosition, 0));
        SetLetterOfClass(e, s.deHeadPosition, cls, 401, 'U');
        return;
      }
    }
    MarkGroupSpan(e, s.runStart, end, end);
    return;
  }
  JoinDeChains(e, end);
  MakePossessivesAndDeGroups(e, end);
  DropRecordsAfterKept(e, end);
  MarkSpans(e, end);
}

}  // namespace es_en
