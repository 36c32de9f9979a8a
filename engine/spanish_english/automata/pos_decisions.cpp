// Shares are a score over a column sum in single precision, widened to
// double, minus the threshold, snapped to zero within 1e-7: "above 0.7"
// needs at least 1e-7 more, "at most 0.2" also holds up to 1e-7 above.
#include "engine/spanish_english/automata/pos_decisions.h"

#include <cmath>

namespace es_en {

namespace {

double Excess(float part, float sum, double threshold) {
  const float share = part / sum;
  return SnapToZero(static_cast<double>(share) - threshold);
}

bool Above07(float part, float sum) { return Excess(part, sum, 0.7) > 0.0; }
bool AtMost07(float part, float sum) { return Excess(part, sum, 0.7) <= 0.0; }
bool AtMost02(float part, float sum) { return Excess(part, sum, 0.2) <= 0.0; }
bool Below02(float part, float sum) { return Excess(part, sum, 0.2) < 0.0; }
bool AtLeast02(float part, float sum) { return Excess(part, sum, 0.2) >= 0.0; }
bool IsZero(float x) { return SnapToZero(x) == 0.0; }

// A product of R6 (a score times the reciprocal of the opposition sum).
double ProductExcess(float part, float reciprocal, double threshold) {
  const float product = part * reciprocal;
  return SnapToZero(static_cast<double>(product) - threshold);
}

bool MeetsZ100(const PosCandidate& r) { return IsZero(r.support) && r.opposition >= 100.0f; }

}  // namespace

PosTableStats MeasurePosTable(const PosCandidate* rows, int count) {
  PosTableStats st;
  if (rows == nullptr) return st;
  for (int i = 0; i < count; ++i) {
    const PosCandidate& r = rows[i];
    st.s += r.support;
    st.o += r.opposition;
    if (r.support > rows[st.maxS].support) st.maxS = i;
    if (r.support < rows[st.minS].support) st.minS = i;
    if (r.opposition > rows[st.maxO].opposition) st.maxO = i;
    if (r.opposition < rows[st.minO].opposition) st.minO = i;
    if (MeetsZ100(r)) st.z100 = true;
    else if (IsZero(r.opposition) && r.support > 0.0f) st.zpos = true;
  }
  st.uniqueMinO = st.minO;
  for (int i = 0; i < count; ++i)
    if (i != st.minO && rows[i].opposition == rows[st.minO].opposition) st.uniqueMinO = -1;
  return st;
}

namespace {

PosAction Act(PosActionKind kind, const PosCandidate& row, const char* rule) { return {kind, row.cls, rule}; }

}  // namespace

double SnapToZero(double x) { return std::fabs(x) < 1e-7 ? 0.0 : x; }

PosAction DecidePosRules(const PosCandidate* rows, int count) {
  if (rows == nullptr || count <= 0) return {};
  const PosTableStats st = MeasurePosTable(rows, count);
  const PosCandidate& maxS = rows[st.maxS];
  const PosCandidate& minS = rows[st.minS];
  const PosCandidate& maxO = rows[st.maxO];
  const bool sZero = IsZero(st.s), oZero = IsZero(st.o);
  if (!oZero && Above07(maxO.opposition, st.o) && (sZero || AtMost02(maxO.support, st.s)))
    return Act(PosActionKind::kDrop, maxO, "R1");
  if (!sZero && Above07(maxS.support, st.s) && (oZero || AtMost02(maxS.opposition, st.o)) &&
      (!(st.z100 && st.zpos) || IsZero(maxS.opposition)))
    return Act(PosActionKind::kKeep, maxS, "R2");
  if (!sZero && Below02(minS.support, st.s) && (oZero || AtLeast02(minS.opposition, st.o)))
    return Act(PosActionKind::kDrop, minS, "R3");
  if (oZero) return {PosActionKind::kNone, 0, "R4"};
  if (st.uniqueMinO >= 0) {
    const PosCandidate& u = rows[st.uniqueMinO];
    if (Below02(u.opposition, st.o) && (sZero || AtLeast02(u.support, st.s)))
      return Act(PosActionKind::kKeep, u, "R5");
  }
  // R6 multiplies by one reciprocal of the opposition sum, also for the
  // support; its alternatives are grouped as in R1: (X > 0.7) and (A or B or C).
  const float reciprocal = 1.0f / st.o;
  if (ProductExcess(maxO.opposition, reciprocal, 0.7) > 0.0 &&
      (sZero || AtMost07(maxO.support, st.s) || ProductExcess(maxO.support, reciprocal, 0.2) <= 0.0))
    return Act(PosActionKind::kDrop, maxO, "R6");
  return {};
}

PosAction DecidePosFallback(const PosCandidate* rows, int count) {
  if (rows == nullptr || count < 3) return {};
  const PosTableStats st = MeasurePosTable(rows, count);
  const PosCandidate& maxS = rows[st.maxS];
  if (maxS.support > 0.0f && IsZero(maxS.opposition)) {
    for (int i = 0; i < count; ++i)
      if (rows[i].support < rows[i].opposition) return Act(PosActionKind::kDrop, rows[i], "F1");
  }
  if (rows[st.maxO].opposition > 0.0f && IsZero(maxS.support)) {
    for (int i = 0; i < count; ++i)
      if (MeetsZ100(rows[i])) return Act(PosActionKind::kDrop, rows[i], "F2");
  }
  return {};
}

}  // namespace es_en
