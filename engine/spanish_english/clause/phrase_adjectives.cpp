// Adjectives and participles joined to the noun or pronoun before them, and
// the adjective complement of the predicate with the adjectives coordinated
// after it; the clause transfer and synthesis call it once the level's
// valency is chosen.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/clause/phrase_services.h"
#include "engine/spanish_english/core/preposition_translation.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

using namespace phrase;

namespace {

// The level's slots are read afresh at every test: the joins keep them on
// their words.
struct Scan {
  CEngine* e;
  int16_t k;
  int16_t AdjectiveComplement() const { return e->selectedValencyA[k].argumentPos; }
  int16_t NominalComplement() const { return e->selectedValencyB[k].argumentPos; }
  int16_t Predicate() const { return e->predicate[k]; }
};

bool NotPredicate(const Scan& s, int p) { return p != s.Predicate(); }
bool AdjectiveMayJoin(CEngine* e, int c) { return CodeAt(e, c, 'a', 8) != 'i'; }

// A joined adjective leaves a leading article alternative behind.
void DropLeadingArticle(CEngine* e, int c) {
  if (AltCount(e, c) > 1 && ClassIs(e, FirstAlt(e, c), 't')) DeleteAlternative(e, I16(c), 0);
}

// A participle after a quantifying pronoun that follows the candidate group
// and an "estar" predicate, two behind it, stays apart.
bool IsQuantifiedParticiple(const Scan& s, int c) {
  CEngine* e = s.e;
  return InLevel(e, c - 2, s.k) && HasAt(e, c - 1, 'm', 3, 't') && c == e->candidateGroup[s.k].word + 1 &&
         c == s.Predicate() + 2 && HasAt(e, s.Predicate(), 'v', kPosVerbFamily, '3');
}

// Step 2: the adjective behind a noun.
bool JoinAdjectiveToNoun(const Scan& s, int c) {
  CEngine* e = s.e;
  if (c == s.AdjectiveComplement() || !InLevel(e, c - 1, s.k) || !ClassAtIs(e, c, 'a') ||
      !ClassIs(e, LastHead(e, c - 1), 'n') || WordsAgreeAnyClass(e, LastHead(e, c - 1), At(e, c), 0) == 0 ||
      !AdjectiveMayJoin(e, c))
    return false;
  KeepAdjectiveReadingAt(e, I16(c));
  DropGovernedAndPlusHomonyms(e, I16(c));
  DropLeadingArticle(e, c);
  return Join(e, c - 1, c, c - 1);
}

// Step 3: the participle behind a pronoun.
bool JoinParticipleToPronoun(const Scan& s, int c) {
  CEngine* e = s.e;
  if (c == s.AdjectiveComplement() || !InLevel(e, c - 1, s.k) || !NotPredicate(s, c) || IsParticipleAt(e, I16(c)) == 0 ||
      AltCount(e, c) != 1 || !ClassIs(e, LastHead(e, c - 1), 'm') ||
      WordsAgreeAnyClass(e, LastHead(e, c - 1), At(e, c), 0) == 0 || !AdjectiveMayJoin(e, c) ||
      IsQuantifiedParticiple(s, c))
    return false;
  KeepParticipleReadingAt(e, I16(c));
  RunDropMarkedReadingsAt(e, I16(c));
  DropLeadingArticle(e, c);
  return Join(e, c - 1, c, c - 1);
}

// Step 4: the adjective complement keeps its adjective (or participle) readings.
void SettleAdjectiveComplement(const Scan& s, int c) {
  CEngine* e = s.e;
  if (c != s.AdjectiveComplement() || c == s.NominalComplement() || HasMixedClassesAt(e, I16(c)) == 0) return;
  if (ClassAtIs(e, c, 'a'))
    KeepAdjectiveReadingAt(e, I16(c));
  else if (NotPredicate(s, c) && IsParticipleAt(e, I16(c)) != 0 && AltCount(e, c) == 1)
    KeepParticipleReadingAt(e, I16(c));
}

// The degree letter (adjective code 31) of the complement goes to the
// adjective coordinated with it when that has none.
void CopyDegree(CEngine* e, int c, int to) {
  if (GetAdjectiveCode31At(e, I16(to)) == '0' && ClassAtIs(e, c, 'a'))
    SetCodeOfClassAt(e, I16(to), 'a', 31, static_cast<char>(GetAdjectiveCode31At(e, I16(c))));
}

bool SingleClassAt(CEngine* e, int p) { return HasSingleClassAt(e, I16(p)) != 0; }

// Step 5: complement, separator, adjective.
void JoinSecondAdjective(const Scan& s, int c) {
  CEngine* e = s.e;
  const int a = c + 2;
  if (c != s.AdjectiveComplement() || !InLevel(e, a, s.k) || !SingleClassAt(e, a) || !NotPredicate(s, a)) return;
  CWord* first = FirstAlt(e, a);
  const bool participle = IsParticipleAt(e, I16(a)) != 0 &&
                          (AltCount(e, a) == 1 || WordIsParticiple(e, first) != 0 || ClassIs(e, first, 'a'));
  if (!(ClassAtIs(e, a, 'a') || participle) || !SeparatorAt(e, c + 1)) return;
  CopyDegree(e, c, a);
  Join(e, c, a, c);
}

// Step 6: complement, comma, separator, adjective.
void JoinThirdAdjective(const Scan& s, int c) {
  CEngine* e = s.e;
  const int a = c + 3;
  if (c != s.AdjectiveComplement() || !InLevel(e, a, s.k) || !SingleClassAt(e, a) || !NotPredicate(s, a)) return;
  const bool participle = IsParticipleAt(e, I16(a)) != 0 && AltCount(e, a) == 1;
  if (!(ClassAtIs(e, a, 'a') || participle) || !IsCommaAt(e, c + 1) || !SeparatorAt(e, c + 2)) return;
  CopyDegree(e, c, a);
  Join(e, c, a, a);
}

// One scan of the level.
void ScanLevel(const Scan& s) {
  CEngine* e = s.e;
  for (int c = e->clauseStart[s.k]; c >= 0 && c <= e->clauseEnd[s.k]; ++c) {
    if (JoinAdjectiveToNoun(s, c) || JoinParticipleToPronoun(s, c)) --c;
    SettleAdjectiveComplement(s, c);
    JoinSecondAdjective(s, c);
    JoinThirdAdjective(s, c);
  }
}

}  // namespace

int16_t JoinAdjectivesToNouns(CEngine* e, int16_t k) {
  if (e == nullptr || e->sentence == nullptr || k < 0 || k >= CLAUSE_LEVELS) return 0;
  int16_t joined = 0;
  for (int scan = 0; scan <= e->sentence->Count(); ++scan) {
    const int16_t end = e->clauseEnd[k];
    ScanLevel({e, k});
    if (e->clauseEnd[k] >= end) break;
    joined = 1;
  }
  return joined;
}

}  // namespace es_en
