// Pass B, titles and name lists: a title with the names after it, a name
// with the title after a comma, a title with the name after a comma, and a
// noun with the person word after it.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/clause/phrase_internal.h"

namespace es_en {

namespace phrase {

namespace {

bool IsTitleOf(CEngine* e, CWord* w, const char* code32) { return SemIn(e, w, kTitleLike) && HasIn(e, w, 'n', kPosSecondSemantic, code32); }

// The apposition join of B10 to B12: p+2 depends on p, the three positions
// become p, marked as an apposition.
void JoinApposition(CEngine* e, int p) {
  SetLinkAt(e, I16(p + 2), I16(p), CurrentOf(e, p));
  if (Join(e, p, p + 2, p)) MarkApposition(e, p);
}

}  // namespace

// B8. Title (or person word) and names.
PhraseStep JoinTitleAndNames(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!IsTitleOf(e, At(e, p), "aoh") || !InLevel(e, p + 1, k) || !SemInAt(e, p + 1, kPersonLike) ||
      OpensRelativeGroup(e, p + 1))
    return PhraseStep::kNextRule;
  if (Join(e, p, p + 1, p) && CanBePluralAt(e, p, 'n') != 0) JoinNameList(e, p, k);
  return PhraseStep::kNextRule;
}

// B9. The same with the last head word of p.
PhraseStep JoinLastHeadTitleAndNames(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  if (!IsTitleOf(e, LastHead(e, p), kPersonWords) || !InLevel(e, p + 1, k) || !SemInAt(e, p + 1, kPersonLike) ||
      OpensRelativeGroup(e, p + 1))
    return PhraseStep::kNextRule;
  if (Join(e, p, p + 1, p) && CanBePluralAt(e, p, 'n') != 0) JoinNameList(e, p, k);
  return PhraseStep::kNextRule;
}

// B10. Name, comma, title: the title is the name's apposition.
PhraseStep JoinNameCommaTitle(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!IsCommaAt(e, p + 1) || !SemInAt(e, p, kPersonLike) || !Exists(e, p + 2) ||
      !(HasInAt(e, p, 'n', kPosSecondSemantic, kPersonWords) || CaseAt(e, p) == 'L') ||
      (Exists(e, p + 3) && ClassAtIs(e, p + 3, 'v')) || !IsCommaAt(e, p + 1) ||
      !SemIn(e, FirstHead(e, p + 2), kTitleLike) || HasInAt(e, p + 2, 'n', kPosSecondSemantic, kMeasureWords) ||
      IsParticipleAt(e, I16(p + 2)) != 0)
    return PhraseStep::kNextRule;
  CWord* first = FirstAlt(e, p + 2);
  // "el hijo de Juan, un medico": the title belongs to the noun before "de".
  if (Exists(e, p - 2) && CodeAt(e, p - 1, 'p', 3) == 'd' && ClassAtIs(e, p - 2, 'n') &&
      (ClassIs(e, first, 's') || ClassIs(e, first, 'h')))
    return PhraseStep::kNextRule;
  if (OpensRelativeGroup(e, p + 2)) return PhraseStep::kNextRule;
  SetCodeOfClassAt(e, I16(p), 'n', kPosSemanticClass, 'n');
  JoinApposition(e, p);
  return PhraseStep::kNextRule;
}

// B11. Title, comma, name; a comparison conjunction before a title that
// opens the level (or follows a delimiter) joins the apposition.
PhraseStep JoinTitleCommaName(CEngine* e, PhraseScanState& s, int16_t k) {
  const int p = s.pos;
  const auto closed = [&] { return Exists(e, p + 3) && (IsCommaAt(e, p + 3) || IsClauseDelimiterAt(e, I16(p + 3)) != 0); };
  const auto afterComparison = [&] { return Exists(e, p - 1) && CodeAt(e, p - 1, 'c', 3) == '2'; };
  if (!IsCommaAt(e, p + 1) || !SemInAt(e, p, kTitleLike) || !Exists(e, p + 2) || !SemInAt(e, p + 2, kPersonLike) ||
      !(closed() || afterComparison()) || SemIn(e, LastHead(e, p), kPersonLike) || AgreesAt(e, p, 'n', p + 2, 'n', 0) == 0)
    return PhraseStep::kNextRule;
  JoinApposition(e, p);
  if (InLevel(e, p - 1, k) && CodeAt(e, p - 1, 'c', 3) == '2' &&
      (p == e->clauseStart[k] + 1 || (InLevel(e, p - 2, k) && IsClauseDelimiterAt(e, I16(p - 2)) != 0))) {
    KeepConjunctionReadingAt(e, I16(p - 1));
    Join(e, p - 1, p, p);  // the cursor stays: it names the word after the apposition
  }
  return PhraseStep::kNextRule;
}

// B12. Title, comma, title with a name.
PhraseStep JoinTwoTitlesCommaName(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (!IsCommaAt(e, p + 1) || !SemInAt(e, p, kTitleLike) || !Exists(e, p + 2) || !SemInAt(e, p + 2, kTitleLike) ||
      !SemIn(e, LastHead(e, p + 2), kPersonLike) || AgreesAt(e, p, 'n', p + 2, 'n', 0) == 0)
    return PhraseStep::kNextRule;
  SetLinkAtAlt(e, I16(p + 2), LastHeadOf(e, p + 2), I16(p), CurrentOf(e, p));
  JoinApposition(e, p);
  return PhraseStep::kNextRule;
}

// B13. A noun of code 32 'n' and the person word after it.
PhraseStep JoinNounWithPersonWord(CEngine* e, PhraseScanState& s, int16_t) {
  const int p = s.pos;
  if (HasAt(e, p, 'n', kPosSecondSemantic, 'n') && Exists(e, p + 1) && HasInAt(e, p + 1, 'n', kPosSecondSemantic, kPersonWords)) Join(e, p, p + 1, p);
  return PhraseStep::kNextRule;
}

}  // namespace phrase

}  // namespace es_en
