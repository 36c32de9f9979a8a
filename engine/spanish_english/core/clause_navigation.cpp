// Clause navigation: clause openers and the verb searches left and right.
#include "engine/spanish_english/core/clause_navigation.h"

#include <cstring>

#include "engine/core/char_tests.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/pos_services.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"

namespace es_en {

using namespace valency_positions;

namespace {

// Walks left or right from a position to find clause openers, verbs, verb arguments and subject
// pronouns. FindNextVerbOrOpener makes the rightward search and, in mode 1, passes what the common
// skips do not cover to ModeOneStep, which moves the shared position over a group, an insertion or
// a whole sub-clause. The leftward searches step back word by word or jump over prepositional noun
// groups. WordListStage switches between rules for the word list and rules for sentence slots,
// where role 'S' marks a folded clause.
constexpr int kDirectionRight = 1;
constexpr int kDirectionLeft = 0;

bool Opener(CEngine* e, int p) { return Valid(e, p) && IsClauseOpenerAt(e, I16(p)) != 0; }
bool VerbAt(CEngine* e, int p) { return IsClassAt(e, p, 'v'); }
bool NounAt(CEngine* e, int p) { return IsClassAt(e, p, 'n'); }
bool FiniteAt(CEngine* e, int p) { return IsFiniteVerbWord(e, WordAt(e, p)); }
bool CommaAt(CEngine* e, int p) { return ClassAt(e, p) == ','; }
bool SeparatorAt(CEngine* e, int p) { return Valid(e, p) && IsSeparatorAt(e, I16(p)) != 0; }
bool DelimiterAt(CEngine* e, int p) { return Valid(e, p) && IsClauseDelimiterAt(e, I16(p)) != 0; }
bool QuoteAt(CEngine* e, int p) { return Valid(e, p) && IsQuoteMark(e, ClassAt(e, p)) != 0; }

// Adverbs, particles of position 3 x or i, and clitic-like pronouns: what
// both modes step over.
bool PassedByBothModes(CEngine* e, int p) {
  CWord* w = WordAt(e, p);
  return IsClass(e, w, 'd') || HasIn(e, w, 'k', 3, "xi") || HasIn(e, w, 'm', 4, "bdeij") || Has(e, w, 'm', 3, 'x');
}

// A walk that stopped on anything but a verb, or outside the valid positions, becomes -1 here.
int VerbResult(CEngine* e, int p) { return Valid(e, p) && VerbAt(e, p) ? p : -1; }

// Mode 1 over the sub-clause an opener at p begins: its finite verb, verbs
// coordinated with it, then the next finite verb (-1 walk ends at the last
// position, *stopAt set).
int SkipSubClause(CEngine* e, int p, int* stopAt) {
  int f = p;
  while (Valid(e, f) && !FiniteAt(e, f)) ++f;
  // Without a finite verb, f has run one past the end, so f - 1 is the last position. The caller
  // passes its own walk position as stopAt, so its search ends there and still tests that word for
  // a verb.
  if (!Valid(e, f)) return *stopAt = f - 1, -1;
  while (SeparatorAt(e, f + 1) && FiniteAt(e, f + 2)) f += 2;
  // With finite verbs at 5 and 7 and a separator at 6, f has moved to 7 and the search for the
  // outer clause's verb starts at 8.
  for (int q = f + 1; Valid(e, q); ++q)
    if (FiniteAt(e, q)) return q;
  int last = f;
  while (Valid(e, last + 1)) ++last;
  return *stopAt = last, -1;
}

// A comma at p in mode 1: the position to go on at, or -1 to stop.
int AfterComma(CEngine* e, int p, int b) {
  // A later comma is taken as the end of an insertion, however far off it is: commas at 4 and 9
  // make the walk go on at 10. The tests below matter only for the last comma.
  for (int q = p + 1; Valid(e, q); ++q)
    if (CommaAt(e, q)) return q + 1;
  if (!WordListStage(e) && RoleAt(e, p + 1) == 'S') return p + 2;
  if (!WordListStage(e) && RoleAt(e, b) == 'S') return p + 1;
  if (Valid(e, b) && GetCodeAt(e, I16(b), 404) == ',') return p + 1;
  return -1;
}

int AfterFoldedGroup(CEngine* e, int p) { return CommaAt(e, p + 1) ? p + 2 : p + 1; }

enum class Step { kGoOn, kStop, kFound };

// One mode-1 step at p (after the common steps); moves *p or sets *found.
Step ModeOneStep(CEngine* e, int* p, int* found) {
  const bool sentence = !WordListStage(e);
  // The step over a preposition stays in *p even when this call ends in kStop, so the caller then
  // tests the word after the preposition. b is the preposition itself in that case.
  if (IsClassAt(e, *p, 'p')) ++*p;
  const int b = *p - 1;
  const int n = FindGroupNoun(e, b, kDirectionRight, 'a');
  // Tested before the plain noun case, which would move on by one and leave a following comma to
  // the comma rule.
  if (sentence && GetCodeAt(e, I16(*p), 405) == 'A') return *p = AfterFoldedGroup(e, *p), Step::kGoOn;
  if (!sentence && Valid(e, n)) return *p = FindNounGroupEnd(e, I16(n)) + 1, Step::kGoOn;
  if (sentence && NounAt(e, *p)) return ++*p, Step::kGoOn;
  // Openers must be tested before the pronoun case below, because relative and interrogative
  // pronouns are class 'm' too and would be passed as plain pronouns.
  if (Opener(e, *p)) {
    if (sentence && RoleAt(e, *p) == 'S') return *p = AfterFoldedGroup(e, *p), Step::kGoOn;
    *found = SkipSubClause(e, *p, p);
    return *found >= 0 ? Step::kFound : Step::kStop;
  }
  if (IsClassAt(e, *p, 'm') || QuoteAt(e, *p) || (Valid(e, *p) && IsNullWordAt(e, I16(*p))))
    return ++*p, Step::kGoOn;
  if (CommaAt(e, *p)) {
    const int next = AfterComma(e, *p, b);
    if (next < 0) return Step::kStop;
    return *p = next, Step::kGoOn;
  }
  // Commas were dealt with above, so this is for the other separators. With nouns at 5 and 7 and
  // the separator at 6, the walk goes on at 8.
  if (sentence && SeparatorAt(e, *p) && NounAt(e, *p - 1) && NounAt(e, *p + 1)) return *p += 2, Step::kGoOn;
  return Step::kStop;
}

}  // namespace

namespace {

// The set is a literal: its letters are compared in place, with no search call.
template <size_t N>
bool LetterIn(const CHomonym* h, int k, const char (&set)[N]) {
  const int16_t letter = CodeLetter(h, k);
  if (letter == 0) return false;
  // N counts the closing NUL of the literal, so i + 1 < N leaves it out of the comparison.
  for (size_t i = 0; i + 1 < N; ++i)
    if (static_cast<char>(letter) == set[i]) return true;
  return false;
}

}  // namespace

// One walk over the readings: a relative or interrogative pronoun, the first
// pronominal adjective with letter 8 '4' 'Q' or 'u', an adjective 'E', or a
// word of subordinator readings only.
int16_t IsClauseOpener(CEngine*, CWord* w) {
  const CHomonym* first = FirstHomonym(w);
  if (first == nullptr) return 0;
  bool single = true, adjectiveSeen = false;
  for (int i = 0; i < w->homonyms.Count(); ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    const char cls = h->partOfSpeech;
    if (cls == 'm' && (LetterIn(h, 3, "qQ9C") || LetterIn(h, 5, "tk"))) return 1;
    if (cls == 's' && !adjectiveSeen) {
      adjectiveSeen = true;
      if (LetterIn(h, 8, "4Qu")) return 1;
    }
    if (cls == 'a' && CodeLetter(h, kPosSecondSemantic) == 'E') return 1;
    single = single && cls == first->partOfSpeech;
  }
  // The returns above accept one matching reading even in a word of mixed classes; a subordinator
  // needs all readings to share its class.
  return single && first->partOfSpeech == 'j' && CodeLetter(first, 1) != 0 ? 1 : 0;
}

int16_t IsClauseOpenerAt(CEngine* e, int16_t pos) { return IsClauseOpener(e, WordAt(e, pos)); }

int16_t FindNextVerbOrOpener(CEngine* e, int16_t pos, int16_t mode) {
  const bool sentence = !WordListStage(e);
  int p = pos + 1;
  // The loop ends when p is the last position, and VerbResult alone decides about that word.
  while (Valid(e, p + 1)) {
    if (VerbAt(e, p)) {
      if (sentence && RoleAt(e, p) == 'S') { ++p; continue; }
      break;
    }
    // Comes before the common skips, since an opener can also have a reading they would pass. The
    // result is then -1, as the word is no verb.
    if (mode == 0 && Opener(e, p)) break;
    if (PassedByBothModes(e, p)) { ++p; continue; }
    if (mode == 0) break;
    int found = -1;
    const Step step = ModeOneStep(e, &p, &found);
    if (step == Step::kFound) return I16(found);
    if (step == Step::kStop) break;
  }
  return I16(VerbResult(e, p));
}

int16_t FindVerbBefore(CEngine* e, int16_t pos) {
  int p = pos - 1;
  while (Valid(e, p - 1) && !VerbAt(e, p)) {
    if (IsClassAt(e, p, 'd')) { --p; continue; }
    if (Opener(e, p)) break;
    const int noun = FindGroupNoun(e, p + 1, kDirectionLeft, 'a');
    const int s = Valid(e, noun) ? FindNounGroupStart(e, I16(noun)) : -1;
    // A noun group is passed only with a preposition right before it: for a group starting at 6
    // and a preposition at 5, the walk goes on at 4. A bare noun group ends the search with -1.
    if (!Valid(e, noun) || !Valid(e, s - 2) || !IsClassAt(e, s - 1, 'p')) break;
    p = s - 2;
  }
  return I16(VerbResult(e, p));
}

int16_t FindClauseOpenerBefore(CEngine* e, int16_t pos) {
  const bool fromParticiple = Valid(e, pos) && WordIsParticiple(e, WordAt(e, pos)) != 0;
  bool closingPassed = false;
  int finite = 0;
  for (int p = pos - 1; Valid(e, p); --p) {
    const char c = ClassAt(e, p);
    if (c == ')') closingPassed = true;
    if (c == '(' && !closingPassed) return I16(p);
    if (Opener(e, p)) return I16(IsClassAt(e, p - 1, 'p') ? p - 1 : p);
    if (VerbAt(e, p)) {
      if (FiniteAt(e, p)) ++finite;
      // Non-finite verbs do not raise the count, so from a participle the walk ends at the second
      // finite verb.
      if (finite > 1 || !fromParticiple) return -1;
    }
  }
  return -1;
}

namespace {

// A noun that FindVerbArgumentsRight counts: its group starts after the
// first position, follows no preposition, and it is no time noun.
bool CountedNoun(CEngine* e, int p, int first) {
  if (!NounAt(e, p) || HasAt(e, p, 'n', kPosSecondSemantic, 'q')) return false;
  const int s = FindNounGroupStart(e, I16(p));
  return s > first && !IsClassAt(e, s - 1, 'p');
}

}  // namespace

int16_t FindVerbArgumentsRight(CEngine* e, int16_t pos) {
  if (!WordListStage(e)) return 0;
  const int v = FindNextVerbOrOpener(e, pos, 0);
  if (!Valid(e, v)) return 0;
  const bool wantsObject = HasStarGovernmentFlag2At(e, I16(v)) != 0;
  bool subject = false, object = false;
  for (int p = pos + 1; Valid(e, p); ++p) {
    if (SeparatorAt(e, p) || DelimiterAt(e, p) || Opener(e, p)) break;
    if (!CountedNoun(e, p, 1)) continue;
    if (!subject && TestSubjectVerbAgreement(e, I16(p), I16(v)) != 0) {
      subject = true;
      // The noun taken as subject cannot serve as object too. Once a subject is found, a later
      // noun that also agrees with the verb can still become the object.
      continue;
    }
    if (!object && wantsObject && !HasInAt(e, p, 'n', kPosSemanticClass, kAnimateClasses)) object = true;
  }
  return subject && (!wantsObject || object) ? 1 : 0;
}

void GetNominalFeatureMasks(CEngine* e, CWord* w, int16_t* gender, int16_t* number, int16_t* animacy) {
  int16_t g = 0, n = 0, a = 0;
  if (w != nullptr) {
    if (IsClass(e, w, 'n')) {
      // The two class tests are independent, so the flags can add up to 3; a pronoun with animacy
      // letter 'x' gets 3 as well. A noun reading takes precedence, and the pronoun letter is then
      // not looked at.
      if (HasIn(e, w, 'n', kPosSemanticClass, kAnimateClasses)) a |= 2;
      if (HasIn(e, w, 'n', kPosSemanticClass, kInanimateClasses)) a |= 1;
    } else if (IsClass(e, w, 'm')) {
      if (HasIn(e, w, 'm', kPosAnimacy, "ax")) a |= 2;
      if (HasIn(e, w, 'm', kPosAnimacy, "ix")) a |= 1;
    }
    // Every present row counts (number or verb form set); a row of number 0,
    // such as a leading gerund row, is skipped rather than ending the reading.
    for (int j = 0; j < w->homonyms.Count(); ++j) {
      const FeatureMatrix& m = w->homonyms.GetAt(j)->features;
      for (int r = 0; r < kFeatureRows && (m[r][kFeatureNumber] > 0 || m[r][kFeatureVerbForm] > 0); ++r) {
        if (m[r][kFeatureNumber] <= 0) continue;
        // The masks gather over all readings: rows with number 1 and number 2 give 3.
        n = I16(n | m[r][kFeatureNumber]);
        g = I16(g | m[r][kFeatureGender]);
      }
    }
  }
  if (gender != nullptr) *gender = g;
  if (number != nullptr) *number = n;
  if (animacy != nullptr) *animacy = a;
}

namespace {

bool VerbCode130Is123(CEngine* e, int p) { return HasInAt(e, p, 'v', kPosVerbFamily, "123"); }

}  // namespace

PronounBeforeVerb FindPronounBeforeVerb(CEngine* e, int16_t v0) {
  PronounBeforeVerb none = {-1, false};
  if (!Valid(e, v0) || VerbCode14InAbrdvcAt(e, v0) == 0) return none;
  // From here on v is the verb whose left side is searched, which may be the word before v0.
  const int v = HasAt(e, v0 - 1, 'v', 18, 'A') ? v0 - 1 : v0;
  CWord* verb = WordAt(e, v);
  const bool infinitive = WordIsInfinitive(e, verb) != 0;
  const bool nonFinite = WordIsParticiple(e, verb) != 0 || WordIsGerund(e, verb) != 0;
  for (int p = v - 1; Valid(e, p); --p) {
    CWord* w = WordAt(e, p);
    if (WordIsClauseDelimiter(e, w) != 0) return none;
    // An infinitive never yields a position, only this flag, so callers need Found() rather than a
    // test of position alone.
    if (infinitive && Has(e, w, 'm', 3, 'x')) return {-1, true};
    // Tried before the skip below, so a pronoun that fits both letter sets is first tested as
    // subject and passed only when it cannot be one.
    if (!infinitive && HasIn(e, w, 'm', 3, "mxdcb") && RunCanBeSubjectOfVerbPos(e, I16(p), I16(v)) != 0)
      return {I16(p), false};
    if (HasIn(e, w, 'm', 4, "edb")) continue;
    // The exception holds for the word directly before a participle or gerund; the same verb
    // further left ends the search.
    if (nonFinite && p == v - 1 && VerbCode130Is123(e, p)) continue;
    return none;
  }
  return none;
}

}  // namespace es_en
