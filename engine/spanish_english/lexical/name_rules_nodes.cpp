// The tests of the proper-name rule graph's nodes, and the word tests they
// share (given name, surname, initial capital, roman numeral).
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/char_class.h"
#include "engine/core/cstr.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/proper_names.h"
#include "engine/spanish_english/lexical/proper_names_internal.h"

namespace es_en {

namespace {

// Semantic letters of the common nouns that case 4 of "N0" refuses after a word
// the dictionary lacks.
constexpr char kCommonNounLetters[] = "gjo\xA1\xAF\xA2\xA3\xA9";

int16_t I16(int v) { return static_cast<int16_t>(v); }
CWord* W(CEngine* e, int i) { return GetWordAt(e, I16(i)); }
// Without a word list the count is 0, so InBounds refuses every position.
int Count(CEngine* e) { return e->wordList != nullptr ? e->wordList->Count() : 0; }
bool NounHas(CEngine* e, int i, int k, char ch) { return WordHasCode(e, W(e, i), 'n', I16(k), ch) != 0; }
bool NounIn(CEngine* e, int i, int k, const char* set) { return WordHasCodeIn(e, W(e, i), 'n', I16(k), set) != 0; }
bool Has(CEngine* e, int i, char cls) { return W(e, i) != nullptr && WordHasClass(e, W(e, i), cls) != 0; }
int32_t Flags(CEngine* e, int i) { return GetNameFlagsAt(e, I16(i)); }
int32_t Kinds(CEngine* e, int i) { return GetNameClassBitsAt(e, I16(i)); }
// The bits go on the word itself, not into the match state, so they outlast the test that set
// them. JoinNameChain reads them later to decide what each word adds to the head.
void Mark(CEngine* e, int i, int32_t bit) {
  if (CWord* w = W(e, i)) w->nameFlags |= bit;
}
std::string Cased(CEngine* e, int i) { return CasedTextAt(e, i); }
bool Lower(CEngine* e, int i) {
  const std::string t = Cased(e, i);
  return !t.empty() && (CharClassOf(t[0]) & CHAR_LOWER) != 0;
}
bool Upper(CEngine* e, int i) { return BeginsWithCapitalAt(e, I16(i)); }
bool BeginsWith(CEngine* e, int i, char c) {
  const char* t = GetWordTextAt(e, I16(i));
  return t != nullptr && t[0] == c;
}
bool NameLike(CEngine* e, int i, char letter32) { return NounIn(e, i, 8, "nya") && NounHas(e, i, 32, letter32); }
// Positions count from 1. A test that looks ahead passes a smaller upper limit: with six words and
// a limit of Count - 3, position 3 is the last accepted and a + 3 still exists.
bool InBounds(const NameMatchState* s, int upper) { return s->position >= 1 && s->position <= upper; }
// Returns true so that it can close an && chain, where the position moves only once every
// condition before it has held.
bool Advance(NameMatchState* s, int by) {
  s->position += by;
  return true;
}
const std::string& Trace(const NameMatchState* s) {
  static const std::string kEmpty;
  return s->trace != nullptr ? *s->trace : kEmpty;
}

// Decimal digits, then optionally '-' and more digits (a final '-' too).
bool IsYearRange(const std::string& t) {
  size_t i = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  // At least one digit must come first: "1936", "1899-1936" and "1899-" pass, "-1936" does not.
  if (i == 0) return false;
  if (i < t.size() && t[i] == '-') ++i;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
  return i == t.size();
}
bool IsNonZeroNumber(const char* t) {
  if (t == nullptr || t[0] == '\0') return false;
  for (const char* c = t; *c != '\0'; ++c)
    if (*c < '0' || *c > '9') return false;
  // Digits alone are not enough: "0" and "0000" are refused.
  return std::atol(t) != 0;
}
// Brackets added only while the text stays within a word's 127 characters.
bool Bracket(CEngine* e, int i, bool front, bool back) {
  CWord* w = W(e, i);
  const std::string t = std::string(front ? "(" : "") + w->text + (back ? ")" : "");
  // A refusal comes before the copy, so the word's text is then unchanged.
  if (static_cast<int>(t.size()) > kWordTextMax) return false;
  CopyString(t.c_str(), w->text, kWordTextMax);
  return true;
}

}  // namespace

std::string CasedTextAt(CEngine* engine, int i) {
  char text[kWordTextMax + 1];
  GetCasedTextAt(engine, I16(i), text);
  return text;
}

bool EndsWith(const std::string& s, const char* tail) {
  const size_t n = std::strlen(tail);
  return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

bool HasInitialCapitalAt(CEngine* engine, int16_t position) {
  return W(engine, position) != nullptr && GetCaseMarkAt(engine, position) == 'L';
}

// Tests the letters, not their order. Capitals I, V, X and L are accepted, so "XIV" passes, while
// "xiv" and "MC" do not; callers must therefore pass the cased text.
bool IsRomanNumeralWord(CEngine*, const char* text) {
  if (text == nullptr || text[0] == '\0') return false;
  static const char* const kRefused[] = {"ill", "Ill", "ILL", "IL", "il", "Il"};
  for (const char* r : kRefused)
    if (std::strcmp(text, r) == 0) return false;
  for (const char* c = text; *c != '\0'; ++c)
    if (std::strchr("IVXL", *c) == nullptr) return false;
  return true;
}

bool IsSurnameAt(CEngine* e, int16_t a) {
  CWord* w = W(e, a);
  if (w == nullptr) return false;
  const bool inTable = (w->nameFlags & kNameInTable) != 0;
  const bool unknown = IsNullWordAt(e, a) != 0;
  if (!inTable && !unknown) return false;
  // An unknown word with case mark 'L' counts as a surname without table evidence, but not at
  // position 1. There it has to pass the table and code tests below.
  if (unknown && a > 1 && w->caseMark == 'L' && w->tokenClass == 'W') return true;
  if ((w->nameFlags & (kNameHead | kNameCaseDiffers)) != 0) return false;
  if ((w->nameProps[1] & kNameSurname) == 0) return false;
  return NounHas(e, a, 32, 'a');
}

bool IsGivenNameAt(CEngine* e, int16_t a) {
  CWord* w = W(e, a);
  if (w == nullptr) return false;
  // Every test before the first "true" only refuses, so the refusals most
  // words meet (a head, or neither a name-like noun nor a table name) go first.
  if ((w->nameFlags & kNameHead) != 0) return false;
  if ((w->nameFlags & kNameInTable) == 0 && !NameLike(e, a, 'a')) return false;
  // The word before can veto: a class 't' word always does, and a 'p' word with '1' at position 5
  // does unless this word is name-like with 'n'.
  if (a > 1) {
    if (Has(e, a - 1, 't')) return false;
    if (GetCodeOfClassAt(e, I16(a - 1), 'p', 5) == '1' && !NameLike(e, a, 'n')) return false;
  }
  if (Has(e, a, 'j') || GetCodeOfClassAt(e, a, 't', 3) == 'b') return false;
  // A name-like noun with 'a' needs no table entry; from here on the table has to confirm the
  // name.
  if (NameLike(e, a, 'a')) return true;
  if ((w->nameFlags & kNameInTable) == 0) return false;
  if ((w->nameFlags & kNameCaseDiffers) != 0 || (w->nameProps[1] & kNameGiven) == 0) return false;
  if (NounHas(e, a, 32, 'a') || NameLike(e, a, 'n') || !Has(e, a, 'p')) return true;
  // What is left are table names that can also be read as class 'p'. They are refused at position
  // 1 and straight after a clause delimiter.
  if (a == 1) return false;
  return IsClauseDelimiterAt(e, I16(a - 1)) == 0;
}

// Matches without consuming a word, so a chain that gets no further ends at its start position and
// stays below the two words needed for a join.
bool TestNameRoot(NameMatchState*) { return true; }

bool TestGivenName(NameMatchState* s) {
  return InBounds(s, Count(s->engine)) && IsGivenNameAt(s->engine, I16(s->position)) && Advance(s, 1);
}

bool TestSurname(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  if (!InBounds(s, Count(e))) return false;
  // A chain holds at most two surnames, except that the title case below ignores the limit. Search
  // restores the counter when a branch is tried and dropped.
  const bool room = s->surnameCount < 2;
  const size_t length = std::strlen(W(e, a)->text);
  const bool capital = GetCaseMarkAt(e, I16(a)) == 'L';
  bool match;
  // The first case that applies decides, so with no room left a word caught by one of the first
  // two is refused without trying the title case. The path holds the tags of the current chain,
  // whereas the trace lists the nodes matched so far in the whole search. Its tail "N0 " also fits
  // "P+N0 " and "P1+P2+N0 ".
  if (capital && length >= 2 && (EndsWith(s->path, "fN1 fN2 ") || EndsWith(s->path, "fN1 fN1 ")))
    match = room;
  else if (IsSurnameAt(e, I16(a)))
    match = room;
  else if (EndsWith(Trace(s), "TITUL ") && Upper(e, a))
    match = true;
  else
    match = capital && length >= 3 && room && (EndsWith(Trace(s), "N1 ") || EndsWith(Trace(s), "N0 ")) &&
            !(NounIn(e, a, 32, kCommonNounLetters) && IsNullWordAt(e, I16(a - 1)) != 0);
  if (!match) return false;
  ++s->surnameCount;
  return Advance(s, 1);
}

// "P+N0" (width 2, a one-word particle) and "P1+P2+N0" (width 3, the
// particle of a two-word table entry).
bool TestParticle(NameMatchState* s, int width) {
  CEngine* e = s->engine;
  const int a = s->position;
  if (!InBounds(s, Count(e)) || s->surnameCount >= 2) return false;
  const int32_t flags = Flags(e, a);
  const bool twoWord = (flags & kNameInMultiWordMatch) != 0;
  // A particle inside a multi-word table match is taken at width 3 only, and any other at width 2
  // only, so the two nodes never both accept the same word.
  if ((flags & kNameHead) != 0 || twoWord != (width == 3) || (Kinds(e, a) & kNameParticle) == 0) return false;
  // b is the surname's position, the last word consumed: a = 4 with width 3 gives b = 6. Straight
  // after a given name, an initial capital there is enough.
  const int b = a + width - 1;
  if (!IsSurnameAt(e, I16(b)) && !(EndsWith(s->path, "fN1 ") && HasInitialCapitalAt(e, I16(b)))) return false;
  ++s->surnameCount;
  return Advance(s, width);
}
bool TestParticleSurname(NameMatchState* s) { return TestParticle(s, 2); }
bool TestTwoWordParticleSurname(NameMatchState* s) { return TestParticle(s, 3); }

bool TestSurnameConjunction(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  if (!InBounds(s, Count(e)) || s->surnameCount >= 2) return false;
  if (!EndsWith(s->path, "fN1 fN0 ") && !EndsWith(s->path, "fN2 fN0 ")) return false;
  if ((Flags(e, a) & (kNameInMultiWordMatch | kNameHead)) != 0 || (Kinds(e, a) & kNameConjunction) == 0) return false;
  // The next word is checked but not consumed: the step covers the conjunction alone, and the
  // surname is left to the "N0" child.
  return IsSurnameAt(e, I16(a + 1)) && !IsGivenNameAt(e, I16(a + 1)) && Advance(s, 1);
}

bool TestArticleAdjective(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  if (!InBounds(s, Count(e) - 1)) return false;
  if (a > 1 && Has(e, a - 1, 'p')) return false;
  if (CompareNameKeys(W(e, a)->text, "el") != 0 || !Has(e, a + 1, 'a')) return false;
  if (AgreeAnyClassAt(e, I16(a), I16(a + 1), 0) == 0) return false;
  if (GetCaseClass(CStr(Cased(e, a + 1).c_str()), CASE_MODE_CP850) != 'L') return false;
  // Set only once every test has passed. The join reads this flag to keep the class 'a' reading of
  // the chain's last word.
  s->flags |= kChainEndsWithElA1;
  return Advance(s, 2);
}

bool TestUnknownAfterVerb(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  if (!InBounds(s, Count(e))) return false;
  // From position 3 on, the two words before decide: a lower-case verb, then a given name. Whether
  // this word is unknown is asked only at positions 1 and 2, where no such pair fits.
  if (a >= 3) {
    const bool verb = WordHasCodeIn(e, W(e, a - 2), 'v', 13, "oz") != 0 ||
                      WordHasCodeIn(e, W(e, a - 2), 'v', 131, "oz") != 0;
    return verb && Lower(e, a - 2) && IsGivenNameAt(e, I16(a - 1)) && Upper(e, a) && Advance(s, 1);
  }
  return IsNullWordAt(e, I16(a)) != 0 && Upper(e, a) && Advance(s, 1);
}

bool TestInitial(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  const int n = Count(e);
  if (!InBounds(s, n - 1)) return false;
  // After an earlier initial, a full stop may still stand in front of this one; skip steps over it
  // and b is the initial's own position.
  const int skip = BeginsWith(e, a, '.') && a + 1 <= n && EndsWith(s->path, "fINI1 ") ? 1 : 0;
  const int b = a + skip;
  // Casing keeps the length: an initial has one or two characters.
  const size_t length = std::strlen(W(e, b)->text);
  if (length != 1 && length != 2) return false;
  const std::string t = Cased(e, b);
  const bool capital = !t.empty() && (CharClassOf(t[0]) & CHAR_UPPER) != 0;
  // Case A is a lone capital with the full stop as the next word ("J" "."); case B has both in one
  // word ("J.").
  const bool caseA = capital && t.size() == 1 && GetClassLetterAt(e, I16(b + 1)) == '.';
  const bool caseB = capital && t.size() == 2 && t[1] == '.';
  if (!caseA && !caseB) return false;
  Mark(e, b, kNameOwnText);
  if (skip == 1) Mark(e, a, kNameOwnText);
  if (caseB) return Advance(s, skip + 1);
  const bool nameFollows = W(e, b + 3) != nullptr &&
                           (Lower(e, b + 2) || IsSurnameAt(e, I16(b + 2)) || IsGivenNameAt(e, I16(b + 2)));
  // With "J" at 1, "." at 2, a name at 3 and some word at 4, the step is 2 and lands on the name.
  // Otherwise it is 1 and stops at the full stop, which a following "INI1" can skip.
  return Advance(s, skip + (nameFollows ? 2 : 1));
}

bool TestDoubleInitial(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  if (!InBounds(s, Count(e) - 2) || std::strlen(W(e, a)->text) != 3) return false;
  const std::string t = Cased(e, a);
  auto up = [](char c) { return (CharClassOf(c) & CHAR_UPPER) != 0; };
  if (t.size() != 3 || !up(t[0]) || t[1] != '.' || !up(t[2])) return false;
  Mark(e, a, kNameJoinReadings);
  Advance(s, 1);
  // This takes the form "J.M", three characters in one word. A full stop after it is consumed only
  // when a surname or given name comes next; otherwise the chain stands at the full stop.
  if (BeginsWith(e, a + 1, '.') && (IsSurnameAt(e, I16(a + 2)) || IsGivenNameAt(e, I16(a + 2)))) {
    Mark(e, a + 1, kNameOwnText);
    Advance(s, 1);
  }
  return true;
}

bool TestTitle(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  const int n = Count(e);
  if (!InBounds(s, n - 1)) return false;
  const char* text = W(e, a)->text;
  // "don" is accepted without a mark, because the join recognises it by its text when it is the
  // head.
  if (CompareNameKeys(text, "don") == 0) return Advance(s, 1);
  if (NounIn(e, a, 8, "pxa") && NounHas(e, a, 32, '[')) {
    Mark(e, a, kNameJoinReadings);
    return Advance(s, 1);
  }
  // The last condition asks for at least three words after "dr": the full stop and two more. With
  // n = 6, a may be 3 at most.
  if (CompareNameKeys(text, "dr") == 0 && BeginsWith(e, a + 1, '.') && a < n - 2) {
    Mark(e, a, kNameJoinReadings);
    return Advance(s, 2);
  }
  return false;
}

bool TestRomanNumeral(NameMatchState* s) {
  CEngine* e = s->engine;
  // The limit Count - 1 means that a numeral standing as the list's last word is not taken.
  if (!InBounds(s, Count(e) - 1) || !IsRomanNumeralWord(e, Cased(e, s->position).c_str())) return false;
  Mark(e, s->position, kNameOwnText);
  return Advance(s, 1);
}

bool TestBracketedYear(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  const int n = Count(e);
  // Five words such as "(" "1899" "-" "1936" ")" become "(1899", "-" and "1936)", and the two
  // bracket words are marked to be left out. The length tests ensure that one more character fits,
  // so the results of Bracket need no check.
  if (InBounds(s, n - 5) && BeginsWith(e, a, '(') && BeginsWith(e, a + 2, '-') && BeginsWith(e, a + 4, ')') &&
      IsNonZeroNumber(W(e, a + 1)->text) && IsNonZeroNumber(W(e, a + 3)->text) &&
      std::strlen(W(e, a + 1)->text) < size_t(kWordTextMax) && std::strlen(W(e, a + 3)->text) < size_t(kWordTextMax)) {
    Mark(e, a, kNameLeaveOut);
    Mark(e, a + 4, kNameLeaveOut);
    for (int i = a + 1; i <= a + 3; ++i) Mark(e, i, kNameOwnText);
    Bracket(e, a + 1, true, false);
    Bracket(e, a + 3, false, true);
    return Advance(s, 5);
  }
  if (!InBounds(s, n - 3) || !BeginsWith(e, a, '(') || !BeginsWith(e, a + 2, ')')) return false;
  // Bracket changes the text, so it must come last, after the year test; the marks follow only
  // when it succeeded. "(" "1899" ")" becomes the single text "(1899)".
  if (!IsYearRange(W(e, a + 1)->text) || !Bracket(e, a + 1, true, true)) return false;
  Mark(e, a, kNameLeaveOut);
  Mark(e, a + 2, kNameLeaveOut);
  Mark(e, a + 1, kNameOwnText);
  return Advance(s, 3);
}

bool TestPersonNoun(NameMatchState* s) {
  if (!InBounds(s, Count(s->engine) - 1) || !NounIn(s->engine, s->position, 8, "pxa")) return false;
  Mark(s->engine, s->position, kNameJoinReadings);
  return Advance(s, 1);
}

bool TestAbbreviatedTitle(NameMatchState* s) {
  if (!InBounds(s, Count(s->engine) - 1) || !NounHas(s->engine, s->position, 65, 'B')) return false;
  Mark(s->engine, s->position, kNameJoinReadings);
  return Advance(s, 1);
}

bool TestVanDer(NameMatchState* s) {
  CEngine* e = s->engine;
  const int a = s->position;
  // Needs four words from a and at least one after them.
  if (!InBounds(s, Count(e) - 4)) return false;
  if (CompareNoCaseAscii(W(e, a + 1)->text, "van") != 0 || CompareNoCaseAscii(W(e, a + 2)->text, "der") != 0)
    return false;
  const bool given = IsGivenNameAt(e, I16(a));
  // If the first word is no given name, it must stand after position 1 and have case mark 'L'. It
  // is then marked to keep its own text.
  if (!given && !(a > 1 && GetCaseMarkAt(e, I16(a)) == 'L')) return false;
  if (!Upper(e, a + 3)) return false;
  if (!given) Mark(e, a, kNameOwnText);
  return Advance(s, 4);
}

}  // namespace es_en
