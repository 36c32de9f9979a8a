// The decision of the clause-stage pronoun-or-subordinator settling from its
// four sums. Shares are single-precision quotients widened to double, minus
// the threshold and snapped to zero within 1e-7.
#include "engine/spanish_english/automata/clause_homonyms.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

// part / sum - threshold, snapped; sum is non-zero where it is called.
double Excess(float part, float sum, double threshold) {
  // In single precision 20 / 100 lies slightly above 0.2; the snap turns that remainder into zero,
  // so a share exactly on a threshold counts as equal to it.
  const float share = part / sum;
  return SnapToZero(static_cast<double>(share) - threshold);
}

PosAction Act(PosActionKind kind, char cls, const char* rule) { return PosAction{kind, cls, rule}; }

}  // namespace

// The rules run in order and the first that holds decides, so each later one sees only what the
// earlier ones left.
PosAction DecideClauseClass(const ClauseClassSums& sums) {
  const PosCandidate rows[2] = {
      {'m', static_cast<float>(sums.pronounFor), static_cast<float>(sums.pronounAgainst)},
      {'j', static_cast<float>(sums.subordinatorFor), static_cast<float>(sums.subordinatorAgainst)}};
  const PosTableStats t = MeasurePosTable(rows, 2);
  const PosCandidate &maxS = rows[t.maxS], &minS = rows[t.minS], &maxO = rows[t.maxO];
  // These flags guard the divisions: a share is taken only of a total that is not zero.
  const bool noS = t.s == 0, noO = t.o == 0;
  if (!noS && Excess(maxS.support, t.s, 0.7) > 0 && (noO || Excess(maxS.opposition, t.o, 0.2) <= 0))
    return Act(PosActionKind::kKeep, maxS.cls, "K1");
  if (!noO && Excess(maxO.opposition, t.o, 0.7) > 0 && (noS || Excess(maxO.support, t.s, 0.2) <= 0))
    return Act(PosActionKind::kDrop, maxO.cls, "D1");
  // Support 80 to 10 and opposition 40 to 60 (m to j) reach this rule: m is too much opposed for
  // K1, and j, with a support share of 0.11, is dropped.
  if (!noS && Excess(minS.support, t.s, 0.2) < 0 && (noO || Excess(minS.opposition, t.o, 0.2) >= 0))
    return Act(PosActionKind::kDrop, minS.cls, "D2");
  if (noO) return Act(PosActionKind::kNone, 0, "N");
  // A negative index means there is no such row, so it is tested before indexing.
  if (t.uniqueMinO >= 0) {
    const PosCandidate& u = rows[t.uniqueMinO];
    if (Excess(u.opposition, t.o, 0.2) < 0 && (noS || Excess(u.support, t.s, 0.2) >= 0))
      return Act(PosActionKind::kKeep, u.cls, "K2");
  }
  // Takes the strongly opposed class whose support was too high for D1: with support 60 to 40 and
  // opposition 75 to 25, m is dropped.
  if (Excess(maxO.opposition, t.o, 0.7) > 0 && (noS || Excess(maxO.support, t.s, 0.7) <= 0))
    return Act(PosActionKind::kDrop, maxO.cls, "D3");
  return Act(PosActionKind::kNone, 0, "");
}

int16_t ClauseTrainingDirection(CEngine* engine, int16_t p, bool favoursPronoun) {
  if (engine == nullptr || engine->posTraining == 0 || !PosTrainingAllowedByEnvironment()) return 0;
  const char cls = GetTokenClassAt(engine, p);
  // A zero class byte stops training just as 'X' does.
  if (cls == 'X' || cls == 0) return 0;
  const int16_t sign = favoursPronoun ? 1 : -1;
  return cls == 'm' ? sign : static_cast<int16_t>(-sign);
}

}  // namespace es_en
