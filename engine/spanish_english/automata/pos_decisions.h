// The decision of one word of a part-of-speech pass from its score table:
// the share statistics, the decision rules R1 to R6 and the two fallbacks.
// Pure functions over the table; the pass applies the action.
#pragma once

#include <cstdint>

namespace es_en {

// One row of a word's score table.
struct PosCandidate {
  char cls;          // class letter; 'e' the participle readings
  float support;     // the for-score
  float opposition;  // the against-score
};
inline constexpr int kPosCandidateMax = 12;

// 0.0 when |x| < 1e-7, else x.
double SnapToZero(double x);

enum class PosActionKind : uint8_t { kNone, kKeep, kDrop };

struct PosAction {
  PosActionKind kind = PosActionKind::kNone;
  char cls = 0;        // the class kept or dropped
  const char* rule = "";  // "R1".."R6", "F1", "F2"; "" for none ("R4" when R4 stopped the rules)
};

// The statistics of a table, rows by index. Ties go to the first row in
// table order; uniqueMinO is -1 when another row has the smallest opposition
// too.
struct PosTableStats {
  float s = 0, o = 0;  // support and opposition sums
  int maxS = 0, minS = 0, maxO = 0, minO = 0;
  int uniqueMinO = -1;
  bool z100 = false;  // some row with support 0 and opposition >= 100
  bool zpos = false;  // some other row with opposition 0 and support > 0
};
PosTableStats MeasurePosTable(const PosCandidate* rows, int count);

// The rules R1 to R6 in their order over rows[0..count); the first that
// applies decides. R4 (no opposition at all) answers kNone with rule "R4".
PosAction DecidePosRules(const PosCandidate* rows, int count);
// The fallbacks, for a pass that has made no decision yet and a table of at
// least three rows (fewer: kNone).
PosAction DecidePosFallback(const PosCandidate* rows, int count);

}  // namespace es_en
