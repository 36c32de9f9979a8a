// Pass A, titles and person words: a title with the name or person word
// beside it, a capitalised word after a person noun, geographic words after
// a measure noun, a noun with the name after it and a name between commas.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/clause/phrase_internal.h"
#include "engine/spanish_english/core/group_alternatives.h"
#include "engine/spanish_english/core/clause_navigation.h"

namespace es_en {

namespace phrase {

namespace {

inline constexpr char kTitleCodes[] = "d[";     // noun code 32 of titles
inline constexpr char kPersonOrTitle[] = "aod";  // noun code 32 of person words and titles

bool IsTitleAt(CEngine* e, int p) { return HasInAt(e, p, 'n', kPosSecondSemantic, kTitleCodes); }
bool IsPersonWordAt(CEngine* e, int p) { return HasInAt(e, p, 'n', kPosSecondSemantic, kPersonWords); }

// Step 1 of A13: a title after a definite article is marked 't' at noun
// code 34 (and "2") when it carries '-' there or the mark 0xD5.
void MarkArticleTitle(CEngine* e, int p) {
  CWord* title = LastHead(e, p);
  if (title == nullptr) return;
  if (WordGetNounCode34(e, title) != '-' && WordFindHomonymWithShortCodeChar(e, title, "\xD5") == 0) return;
  const int16_t head = LastHeadOf(e, p);
  const int16_t modifier = ScanModifiersLeft(e, I16(p), head);
  if (modifier == head || CodeOf(e, AltOf(e, p, modifier), 't', 3) != 'a') return;
  WordSetCodeOfClass(e, title, 'n', 34, 't');
  WordPrependShortCodeChars(e, title, "2");
}

bool TitleWithNameAt(CEngine* e, int p, int nameAt) {
  return SemIn(e, LastHead(e, p), kTitleLike) && SemIn(e, LastHead(e, nameAt), kPersonLike) &&
         HasIn(e, LastHead(e, p), 'n', kPosSecondSemantic, kPersonOrTitle);
}

// Step 5 of A13: "el rey y la reina Sofia" - the article group before "y"
// joins the titled name; the cursor moves onto it.
void JoinCoordinatedTitle(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p - 2, k) || CodeAt(e, p - 1, 'c', 3) != 'y') return;
  if (!HeadsEqual(e, p - 2) || !SemInAt(e, p - 2, kTitleLike) || !ClassIs(e, FirstAlt(e, p - 2), 't') ||
      !ClassIs(e, FirstAlt(e, p), 'n') || !HasInAt(e, p - 2, 'n', kPosSecondSemantic, kPersonOrTitle))
    return;
  SetLinkAt(e, I16(p), I16(p - 2), CurrentOf(e, p - 2));
  if (Join(e, p - 2, p, p - 2)) s.pos = I16(p - 2);
}

// Step 6 of A13: a title between commas before a clause opener joins as an
// apposition.
void JoinTitleBeforeClause(CEngine* e, int p) {
  if (!Exists(e, p + 4) || !IsCommaAt(e, p + 1) || !SemIn(e, FirstHead(e, p + 2), kTitleLike)) return;
  if (!ClassIs(e, FirstAlt(e, p + 2), 's') || OpensRelativeGroup(e, p + 2) || !IsCommaAt(e, p + 3) ||
      IsClauseOpenerAt(e, I16(p + 4)) == 0)
    return;
  SetLinkAt(e, I16(p + 2), I16(p), CurrentOf(e, p));
  if (Join(e, p, p + 2, p)) MarkApposition(e, p);
}

}  // namespace

// A8. Title and the person word after it.
PhraseStep JoinTitleWithName(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (Exists(e, p + 1) && IsTitleAt(e, p) && IsPersonWordAt(e, p + 1) && SemInAt(e, p + 1, kPersonLike))
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A9. Person word before a title: the pair joins at p-1, the cursor stays.
PhraseStep JoinPersonWordBeforeTitle(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (Exists(e, p - 1) && IsTitleAt(e, p) && IsPersonWordAt(e, p - 1) && SemInAt(e, p - 1, kTitleLike))
    Join(e, p - 1, p, p - 1);
  return PhraseStep::kNextRule;
}

// A10. Title and a capitalised name.
PhraseStep JoinTitleWithCapitalised(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (Exists(e, p + 1) && IsTitleAt(e, p) && SemInAt(e, p + 1, kPersonLike) && CaseAt(e, p + 1) == 'L')
    Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A11. A capitalised word after a person noun keeps its own text.
PhraseStep JoinCapitalisedAfterPerson(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  CWord* next = At(e, p + 1);
  if (next == nullptr || !StartsUpper(next) || !SemInAt(e, p, kPersonLike) || AltCount(e, p + 1) != 1 ||
      TokenMarkOf(next) != 'W' || SemIn(e, next, kPersonLike) || GetCode1At(e, I16(p)) == 'U')
    return PhraseStep::kNextRule;
  SetTranslationAt(e, I16(p + 1), next->text);
  Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

// A12. Geographic words after a measure noun of the same code 32.
PhraseStep JoinGeographicAfterMeasure(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  const auto sharesCode32 = [&](int q) {
    const unsigned char c = CodeAt(e, q, 'n', kPosSecondSemantic);
    return c != 0 && HasAt(e, p, 'n', kPosSecondSemantic, static_cast<char>(c));
  };
  if (HasAt(e, p, 'n', kPosSecondSemantic, '0') || !Exists(e, p + 1) || !sharesCode32(p + 1) || !SemInAt(e, p, kMeasureLike))
    return PhraseStep::kNextRule;
  for (int i = 1; Exists(e, p + i) && SemInAt(e, p + i, kPlaceLike); i = 2) {
    MarkFirstReading(At(e, p + i), "2");
    if (!Join(e, p, p + i, p)) break;
    if (!Exists(e, p + 2) || !SeparatorAt(e, p + 1) || !sharesCode32(p + 2)) break;
  }
  return PhraseStep::kNextRule;
}

// A13. A title or person noun with the name after it, and what follows.
PhraseStep JoinNounWithName(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!TitleWithNameAt(e, p, p + 1) || !InLevel(e, p + 1, k) || OpensRelativeGroup(e, p + 1))
    return PhraseStep::kNextRule;
  MarkArticleTitle(e, p);
  WordSelectClassReadingWithCodeIn(e, LastHead(e, p), 'n', kPosSemanticClass, kTitleLike);
  SetLinkAt(e, I16(p + 1), I16(p), LastHeadOf(e, p));
  if (!Join(e, p, p + 1, p)) return PhraseStep::kNextRule;
  if (CanBePluralAt(e, p, 'n') != 0)
    JoinNameList(e, p, k);
  else
    JoinCoordinatedTitle(e, s, k);
  JoinTitleBeforeClause(e, s.pos);
  return PhraseStep::kNextRule;
}

// A14. Title, comma, name, comma (not before a noun).
PhraseStep JoinNameBetweenCommas(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!InLevel(e, p + 3, k) || !IsCommaAt(e, p + 1) || !IsCommaAt(e, p + 3) ||
      (Exists(e, p + 4) && ClassAtIs(e, p + 4, 'n')) || !TitleWithNameAt(e, p, p + 2))
    return PhraseStep::kNextRule;
  MarkArticleTitle(e, p);
  Join(e, p, p + 3, p);
  return PhraseStep::kNextRule;
}

}  // namespace phrase

}  // namespace es_en
