// DelimitSubClause, second half: branch II for a level without a next verb
// (or without a valid predicate), and the antecedent rule of level 1.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/sub_clause_bounds_internal.h"
#include "engine/spanish_english/clause/subject_search.h"
#include "engine/spanish_english/clause/subject_search_services.h"
#include "engine/spanish_english/clause/subject_search_terms.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

using namespace subject_terms;

namespace {

bool Noun(CEngine* e, int p) { return Valid(e, p) && IsNounAt(e, I16(p)) != 0; }
bool Prep(CEngine* e, int p) { return Valid(e, p) && IsPrepositionAt(e, I16(p)) != 0; }
bool Conj(CEngine* e, int p) { return Valid(e, p) && IsConjunctionAt(e, I16(p)) != 0; }
bool Separator(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
bool NounOrPronoun(CEngine* e, int p) { return Noun(e, p) || (Valid(e, p) && IsPronounAt(e, I16(p)) != 0); }
int16_t Code3(CEngine* e, int p, char cls) { return Valid(e, p) ? GetCodeOfClassAt(e, I16(p), cls, 3) : 0; }
int SelectedB(const CBounds& b, int k) { return b.e->selectedValencyB[k].argumentPos; }

// II1, II2: a level opened by a bracket, quote or dash ends at its closing
// mark; a bracket around a single subject group does not count.
bool CloseOpeningMark(CBounds& b) {
  CEngine* e = b.e;
  const int s = b.start;
  bool (*closes)(CEngine*, int) = nullptr;
  if (Opens(e, s) && !(Closes(e, s + 2) && Role(e, s + 1) == 'S')) closes = Closes;
  else if (IsDash(e, s)) closes = IsDash;
  if (closes == nullptr) return false;
  for (int x = s + 1; x <= b.End() && Valid(e, x); ++x)
    if (closes(e, x)) return b.Cut(x), true;
  return false;
}

// II3 step 4: a subordinator of code 3 'e' that the earlier verb governs.
bool EarlierVerbGoverns(CBounds& b) {
  CEngine* e = b.e;
  for (int l = b.End(); l > b.pred; --l) {
    if (!Valid(e, l)) continue;
    if (GetSubordinatorCode3At(e, I16(l)) == 'e' && RunGetPrepGovernmentResult(e, I16(b.pred), 'v', I16(l), 2) == 0) {
      bool governs = RunGetPrepGovernmentResult(e, I16(b.prev), 'v', I16(l), -1) != 0;
      if (!governs && HasSubject(e, I16(b.k - 1), -1) != 0) {
        ClearSubject(e, I16(b.k - 1), -1);
        governs = RunGetPrepGovernmentResult(e, I16(b.prev), 'v', I16(l), -1) != 0;
      }
      if (governs) return b.SetEnd(l - 1), true;
    }
    if (IsComma(e, l) && Valid(e, l + 1) && GetParticleCode3At(e, I16(l + 1)) == 'i' && RunCheckClauseTail(e, I16(b.k)) == 0)
      return b.SetEnd(l), true;
  }
  return false;
}

// II3: an embedded level after an earlier verb gives back the words that
// belong to the earlier verb: its subject, and level 0's 'n' government.
bool EmbeddedAfterEarlierVerb(CBounds& b) {
  CEngine* e = b.e;
  const int k = b.k, cur = e->subClauseCur;
  if (cur < 1 || k < 1) return false;
  if (cur - 2 >= SUB_CLAUSE_MAX) return false;
  const int w = cur < 2 ? e->sentenceClauseStart : e->subClauses[cur - 2].verb + 1;
  int16_t fallback = -1;
  CExpectedSubject expected;  // until the subject search with its clitic rules
  int t = SearchSubjectBeforePredicate(e, I16(k), I16(w), I16(b.prev), &fallback, &expected);
  if (!Valid(e, t)) t = SearchSubjectCandidate(e, I16(k), I16(w), I16(b.prev), I16(b.cur - 1), &fallback, &expected);
  const int y = SearchSubjectCandidate(e, I16(k), I16(b.cur), I16(b.cur), b.End(), &fallback, &expected);
  if (HasStarFlag2(e, b.pred)) {
    GroupSlot out{};
    RunMatchPredicateSubject(e, &out, I16(k), 1);
    expected.known = false;
  }
  if (!Valid(e, t)) t = SearchSubjectCandidate(e, I16(k), I16(w), I16(b.prev), b.End(), &fallback, &expected);
  RunSynthesizeClause(e, I16(k), static_cast<char>(kTrialMode));
  if (Valid(e, t) && t > b.cur && t > GetSubjectWord(e, I16(k), -1) && t > y && t > SelectedB(b, k))
    return b.SetEnd(t - 1), true;
  const int16_t end = b.End();
  b.SetEnd(b.pred);
  RunSynthesizeClause(e, 0, static_cast<char>(kTrialMode));
  b.SetEnd(end);
  const int a = SelectedB(b, 0);
  if (Valid(e, a) && a > b.pred && IsSubjectWord(e, I16(k), I16(a), -1) == 0 && a != e->candidateGroup[k].word &&
      a != y && a != SelectedB(b, k) && a != e->complements[k][0].word)
    return b.SetEnd(Prep(e, a - 1) ? a - 2 : a - 1), true;
  return EarlierVerbGoverns(b);
}

// II4 sub-rule 4: the noun after the comma starts the earlier verb's object,
// unless it continues an enumeration or a parallel prepositional phrase.
bool CommaEndsLevelOne(const CBounds& b, int g) {
  CEngine* e = b.e;
  if (b.k != 1 || !Noun(e, g + 1)) return false;
  if (Separator(e, g + 2) && Noun(e, g + 3)) return false;  // an enumeration
  const int16_t prep = Code3(e, g + 3, 'p');
  if (Valid(e, g + 4) && Separator(e, g + 2) && Prep(e, g + 3) && Noun(e, g + 4) && Valid(e, g - 3) && Noun(e, g - 1) &&
      prep != 0 && Code3(e, g - 2, 'p') == prep)
    return false;  // a parallel prepositional phrase
  if (NounCode32(e, g + 1, 'q') && IsComma(e, g + 2) && Prep(e, g + 3)) return false;
  if (TestNominalSubjectFit(e, I16(g + 1), 0) == 0 || HasSubject(e, 0, -1) != 0) return false;
  return e->subClauseCur >= 1 && HasStarFlag2(e, b.prev) && HasReflexiveClitic(e, 0, -1) == 0;
}

// II4: the first comma after the predicate; true when the level ended here.
bool FirstCommaAfterPredicate(CBounds& b) {
  CEngine* e = b.e;
  int g = std::max(b.pred + 1, b.start + 2);
  while (g <= b.End() && Valid(e, g) && !IsComma(e, g)) ++g;
  if (g > b.End() || !Valid(e, g)) return false;
  if (Valid(e, g + 3) && Valid(e, g - 4) && Code3(e, g + 1, 'c') == 'a' && Code3(e, g + 2, 'd') == 'r' && Noun(e, g + 3) &&
      Code3(e, g - 3, 'k') == 'x' && Code3(e, g - 2, 'd') == 'w' && Noun(e, g - 1))
    return false;
  int l = g + 2;
  while (l < b.End() && Valid(e, l) && !Separator(e, l)) ++l;
  const bool separatorFound = l < b.End() && Separator(e, l);
  const int governed = SelectedB(b, b.k);
  if (Valid(e, governed) && governed > g) return b.SetEnd(governed), false;
  if (CommaEndsLevelOne(b, g)) return b.SetEnd(g - 1), false;
  if (Valid(e, g + 2) && IsAdjectiveAt(e, I16(g + 1)) != 0 && GetSubordinatorCode3At(e, I16(g + 2)) == 'e' &&
      Role(e, g + 2) == 'S' && !(Valid(e, g - 1) && IsAdjectiveAt(e, I16(g - 1)) != 0))
    return b.SetEnd(g - 1), false;
  const bool pairAround = (NounOrPronoun(e, g - 1) && NounOrPronoun(e, g + 1)) ||
                          (NounOrPronoun(e, g - 1) && NounOrPronoun(e, g + 2) && Conj(e, g + 1));
  if (b.k == 1 && !separatorFound && Role(e, g - 1) != 'S' && CodeAt(e, g - 1, 405) != 'A' && !pairAround)
    return b.SetEnd(g - 1), true;
  return false;
}

// II5: a relative word after the predicate that is no subject group.
bool EndBeforeRelativeWord(CBounds& b) {
  CEngine* e = b.e;
  const int from = Valid(e, b.pred) ? b.pred + 1 : b.start + 2;
  for (int l = from; l < b.End() && Valid(e, l); ++l) {
    if (Role(e, l) == 'S') continue;
    if (PronounCode3(e, l, 'q') || PronounCode3(e, l, 'C') || PronounCode3(e, l, 'Q') || PronounCode3(e, l, '9') ||
        PronounCode5(e, l, 't') || PronounCode5(e, l, 'k'))
      return b.SetEnd(l - 1), true;
  }
  return false;
}

bool QuoteCode1Is(CEngine* e, int p, char ch) { return IsQuote(e, p) && CodeAt(e, p, 1) == ch; }

// II6, II7: closing quotes.
bool CutAtClosingQuote(CBounds& b) {
  CEngine* e = b.e;
  if (Valid(e, b.pred)) {
    bool opened = false;
    for (int q = b.start; q <= b.pred - 1 && !opened; ++q) opened = QuoteCode1Is(e, q, '(');
    for (int j = b.pred + 1; j < b.End() && Valid(e, j) && !opened; ++j)
      if (QuoteCode1Is(e, j, ')')) return b.Cut(j - 1), true;
  }
  const int x = b.End();
  if (IsQuote(e, x) && x > b.start + 1 && Role(e, x) != 'S' && CodeAt(e, x, 405) != 'S') b.SetEnd(x - 1);
  return false;
}

bool StartsWithCapital(CEngine* e, int p) {
  const char* text = GetWordTextAt(e, I16(p));
  return text != nullptr && (CharClassOf(text[0]) & CHAR_UPPER) != 0;
}

// A verb phrase that took its preposition in ("se encuentran en", "se
// refieren a") governs the noun right after it, as the preposition would.
bool AfterPhrasePreposition(CEngine* e, int h) {
  return Valid(e, h - 1) && IsVerbAt(e, I16(h - 1)) != 0 && PhraseFinalPreposition(GetWordTextAt(e, I16(h - 1))) != nullptr;
}

// II8 (pass-over test): H is no free noun after the level's arguments.
bool PassedOver(const CBounds& b, int h, int candidate) {
  CEngine* e = b.e;
  if (!Noun(e, h) || NounCode32(e, h, 'q')) return true;
  CWordSlot* slot = GetSlotAt(e, I16(h));
  if (NounCode32(e, h, 'i') && WordHasCode(e, slot->GetAt(slot->third), 'n', kPosSecondSemantic, 'q') != 0) return true;
  if (Prep(e, h - 1) || Separator(e, h - 1) || Conj(e, h - 1) || AfterPhrasePreposition(e, h)) return true;
  return HasMixedClassesAt(e, I16(candidate)) != 0 && RunCanHeadNounGroup(e, GetWordAt(e, I16(h))) != 0 &&
         Agrees(e, h, b.pred);
}

// II8: a free noun after the subject, candidate and government ends the level.
void CutBeforeFreeNoun(CBounds& b) {
  CEngine* e = b.e;
  // The subject match leaves the candidate as it is: without one before the
  // end the rule has nothing to pass over.
  const int candidate = e->candidateGroup[b.k].word;
  if (!Valid(e, candidate) || candidate >= b.End()) return;
  if (HasStarFlag2(e, b.pred)) {
    GroupSlot out{};
    RunMatchPredicateSubject(e, &out, I16(b.k), 1);
  }
  const int subject = GetSubjectWord(e, I16(b.k), -1);
  if (HasSubject(e, I16(b.k), -1) == 0 || subject >= b.End()) return;
  for (int h = b.End(); h > subject && h > candidate && h > b.pred && h > SelectedB(b, b.k); --h) {
    if (PassedOver(b, h, candidate)) continue;
    if (!(StartsWithCapital(e, h) && Noun(e, h - 1))) b.SetEnd(h - 1);
    return;
  }
}

}  // namespace

void DelimitWithoutNextVerb(CBounds& b) {
  if (CloseOpeningMark(b)) return;
  const bool ended = EmbeddedAfterEarlierVerb(b) || FirstCommaAfterPredicate(b) || EndBeforeRelativeWord(b) ||
                     CutAtClosingQuote(b);
  if (!ended) {
    CutBeforeFreeNoun(b);
    ApplyAntecedentRule(b);
  }
  b.RestoreSubject();
}

void ApplyAntecedentRule(CBounds& b) {
  CEngine* e = b.e;
  const int antecedent = b.start - 1;
  if (b.k != 1 || !PronounCode3(e, b.start, 'q') || !Noun(e, antecedent) || !Valid(e, b.pred)) return;
  for (int m = b.End(); m >= b.pred;) {
    if (Noun(e, m) && Prep(e, m - 1)) {
      GovernmentFrame byNoun{}, byVerb{};
      GetGovernmentAt(e, &byNoun, I16(antecedent), 'n', I16(m - 1), 0);
      GetGovernmentAt(e, &byVerb, I16(b.pred), 'v', I16(m - 1), 0);
      if (byNoun.subCode != 0 && byVerb.subCode == 0) {
        b.SetEnd(m - 2);
        m -= 2;
        continue;
      }
    }
    --m;
  }
}

}  // namespace es_en
