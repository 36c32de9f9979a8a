#include "engine/english_spanish/groups/verbless_clause.h"

#include <cstddef>
#include <cstring>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// The numbers a subject noun may have before a verb form, by the form's
// category ('x' the -s form, 'y' the base form or a past form) or, for a
// noun-or-verb word read as a noun, by that noun's own number (a plural
// "works" is the -s form). A 'y' word's position 4 tells a past form from the
// base form: '9' a past of any number ("saw"), 'q' a singular past, 's' a
// plural one. 'e' is a singular noun, 's' one without a plural ("John"), 'm'
// a plural.
struct FormAgreement {
  char category;
  char ownNumber;  // position 4 of the word; 0 for any
  const char* subjectNumbers;
};
constexpr FormAgreement kAgreement[] = {
    {'x', 0, "es"},
    {'y', '9', "esm"},
    {'y', 'q', "es"},
    {'y', 's', "m"},
    {'y', 0, "m"},
    {'n', 'm', "es"},
    {'n', 'e', "m"},
};
// A verb of one reading that follows a coordinating conjunction agrees with
// the subject by its form letter: '8' the -s form, '9' a past of any number,
// 0xE9 the base form ("... and ran", "... and go").
constexpr FormAgreement kVerbAgreement[] = {
    {'v', '8', "es"},
    {'v', '9', "esm"},
    {'v', '\xE9', "m"},
};

// Two nouns joined by "and" make a plural subject ("the boy and the girl"):
// noun n, its determiners and adjectives, the conjunction, then a noun. An
// -ing word read as a noun is singular ("the meeting").
char SubjectNumber(const CEngine* e, int16_t n) {
  if (Has(e, n, 1, 'g')) return 'e';
  int16_t i = static_cast<int16_t>(n - 1);
  while (InSentence(e, i) && HasOneOf(e, i, 1, "tsa")) --i;
  if (Has(e, i, 1, 'c') && Has(e, i, 5, 'd') && Has(e, i - 1, 1, 'n')) return 'm';
  return LetterAt(e, n, 4);
}

template <size_t N>
bool AgreesBy(const FormAgreement (&table)[N], const CEngine* e, int16_t n, int16_t w) {
  for (const FormAgreement& a : table)
    if (Has(e, w, 1, a.category) && (a.ownNumber == 0 || Has(e, w, 4, a.ownNumber))) {
      const char number = SubjectNumber(e, n);
      return number != 0 && std::strchr(a.subjectNumbers, number) != nullptr;
    }
  return false;
}

bool AgreesInNumber(const CEngine* e, int16_t n, int16_t w) { return AgreesBy(kAgreement, e, n, w); }

bool MayBeVerb(CEngine* e, int16_t i) {
  return HasOneOf(e, i, 1, "vxyzfi") || HasCodeClass(e, e->words[i].code, '7');
}

// Word c is a comma or conjunction that opens a clause of its own: a noun
// phrase with a noun or pronoun follows it, and then a word that may be a
// verb ("..., he sings", "... and the woman sleeps").
bool OpensNextClause(CEngine* e, int16_t c) {
  if (!HasOneOf(e, c, 1, ",c")) return false;
  bool subject = false;
  for (int16_t i = static_cast<int16_t>(c + 1); InSentence(e, i) && !IsClauseEnd(e, i); ++i) {
    if (MayBeVerb(e, i)) return subject;
    if (HasOneOf(e, i, 1, "nm"))
      subject = true;
    else if (!HasOneOf(e, i, 1, "tash"))
      return false;
  }
  return false;
}

// Word c is "and" or "or" before a second verb of noun n's subject: a word
// that may be a verb and agrees with n ("works and sleeps", "saw the dog
// and ran").
bool JoinsVerbOfSubject(CEngine* e, int16_t n, int16_t c) {
  const int16_t v = static_cast<int16_t>(c + 1);
  if (!Has(e, c, 1, 'c') || !HasOneOf(e, c, 5, "de") || !MayBeVerb(e, v)) return false;
  return AgreesInNumber(e, n, v) || AgreesBy(kVerbAgreement, e, n, v);
}

bool VerbFollowsInClause(CEngine* e, int16_t n, int16_t w) {
  for (int16_t i = static_cast<int16_t>(w + 1); InSentence(e, i) && !IsClauseEnd(e, i); ++i) {
    if (OpensNextClause(e, i)) return false;
    if (JoinsVerbOfSubject(e, n, i)) {
      ++i;
      continue;
    }
    if (MayBeVerb(e, i)) return true;
  }
  return false;
}

// A predicate of w's clause lies before noun n, and no comma or conjunction
// between the two opens a clause of its own.
bool PredicateBefore(CEngine* e, int16_t n) {
  const int16_t count = e->clause.predicateCount;
  if (count < 1 || count > kPredicateMax) return false;
  const int16_t c = e->groups.clauseCount;
  const int16_t first = c >= 0 && c <= kClauseOpeningMax ? e->groups.clauseFirstGroup[c] : int16_t(0);
  const int16_t g = e->clause.predicates[count - 1];
  if (g < first) return false;
  const int16_t head = g >= 1 && g < kGroupSlots ? e->groups.groupHead[g] : int16_t(0);
  for (int16_t i = static_cast<int16_t>(head + 1); i < n; ++i)
    if (OpensNextClause(e, i)) return false;
  return true;
}

// Word v is the verb of noun or pronoun n: a finite verb, a noun-or-verb
// word read as the verb, or an -s or base form still open that will be ("The
// boys sleep and work.").
bool IsVerbOfNoun(CEngine* e, int16_t n, int16_t v) {
  if (HasOneOf(e, v, 1, "xy")) return IsVerbOfVerblessClause(e, n, v);
  return Has(e, v, 1, 'v') && (IsFiniteVerbAt(e, v) != 0 || HasCodeClass(e, e->words[v].code, '7'));
}

// Word i may be the verb of an imperative's clause: a noun-or-verb word
// right after a determiner, an adjective or a preposition is a noun there
// ("Wait at the door.").
bool MayBeVerbAfterImperative(CEngine* e, int16_t i) {
  if (HasOneOf(e, i, 1, "xy") && HasOneOf(e, i - 1, 1, "tsap")) return false;
  return MayBeVerb(e, i);
}

// After an imperative stands its pronoun object, an adverb, a preposition
// with a pronoun, or "and"/"or" with a second base form; a noun after the
// word keeps the word a noun in a heading ("Time for bed.", "Love for children.").
bool ImperativeFollower(CEngine* e, int16_t w) {
  if (HasOneOf(e, w + 1, 1, "md")) return true;
  if (Has(e, w + 1, 1, 'p')) return Has(e, w + 2, 1, 'm');
  return Has(e, w + 1, 1, 'c') && HasOneOf(e, w + 1, 5, "de") && Has(e, w + 2, 4, '\xE9');
}

}  // namespace

bool IsVerbOfVerblessClause(CEngine* e, int16_t n, int16_t w) {
  if (e == nullptr || !InSentence(e, w) || !Has(e, n, 1, 'n')) return false;
  return AgreesInNumber(e, n, w) && !PredicateBefore(e, n) && !VerbFollowsInClause(e, n, w);
}

bool IsJoinedVerbOfSubject(CEngine* e, int16_t w) {
  if (e == nullptr || !InSentence(e, w) || w < 4) return false;
  const int16_t c = static_cast<int16_t>(w - 1);
  const int16_t v = static_cast<int16_t>(w - 2);
  const int16_t n = static_cast<int16_t>(w - 3);
  const bool subject = Has(e, n, 1, 'n') || (Has(e, n, 1, 'm') && Has(e, n, 5, '3'));
  if (!Has(e, c, 1, 'c') || !HasOneOf(e, c, 5, "de") || !subject) return false;
  return IsVerbOfNoun(e, n, v) && AgreesInNumber(e, n, w) && !VerbFollowsInClause(e, n, w);
}

bool IsVerbAfterIngNoun(CEngine* e, int16_t g, int16_t w) {
  if (e == nullptr || !InSentence(e, w) || w != g + 1 || !Has(e, g, 1, 'g')) return false;
  return AgreesInNumber(e, g, w) && !PredicateBefore(e, g) && !VerbFollowsInClause(e, g, w);
}

bool IsImperativeOpening(CEngine* e, int16_t w) {
  if (e == nullptr || !InSentence(e, w) || !InSentence(e, w + 1)) return false;
  // A sentence of the word alone before "!" is its imperative ("Run!").
  if (w == e->firstWord && w + 1 == e->wordCount && Has(e, w + 1, 1, '!')) return true;
  if (IsClauseEnd(e, w + 1)) return false;
  if (!ImperativeFollower(e, w) || !HasOneOf(e, e->wordCount, 1, ".!")) return false;
  for (int16_t i = static_cast<int16_t>(w + 1); InSentence(e, i) && !IsClauseEnd(e, i); ++i) {
    if (OpensNextClause(e, i)) return true;
    if (Has(e, i, 1, 'c') && HasOneOf(e, i, 5, "de") && Has(e, i + 1, 4, '\xE9') && MayBeVerb(e, i + 1)) {
      ++i;
      continue;
    }
    if (MayBeVerbAfterImperative(e, i)) return false;
  }
  return true;
}

}  // namespace en_es
