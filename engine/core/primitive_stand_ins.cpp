// Stand-ins for the rule services of rule_services.h, each with the least
// behaviour the word primitives need; replaced when its owner lands (the owner
// defines the function and deletes it here).
#include <cstring>
#include <initializer_list>

#include "engine/core/class_tests.h"
#include "engine/core/engine.h"
#include "engine/core/grammar_codes.h"
#include "engine/core/homonym_scan.h"
#include "engine/core/rule_services.h"

namespace {

bool Shares(int16_t a, int16_t b) { return a == 0 || b == 0 || (a & b) != 0; }

bool RowPresent(const FeatureRow& row) {
  for (int c = 0; c < kFeatureColumns; ++c)
    if (row[c] != 0) return true;
  return false;
}

bool ClassMatches(const CHomonym* h, int cls) {
  return cls == 0 || h->partOfSpeech == cls || (cls == 'e' && h->partOfSpeech == 'v');
}

// The rows of the word's readings of class cls (0: all), each reading's until
// the first row whose columns 1 and 3 are both 0.
int CollectRows(CWord* word, int cls, FeatureRow* rows, int max) {
  int n = 0;
  ForEachReading(word, [&](CHomonym* h) {
    if (!ClassMatches(h, cls)) return;
    for (int r = 0; r < kFeatureRows && n < max; ++r) {
      const FeatureRow& row = h->features[r];
      if (row[kFeatureNumber] == 0 && row[kFeatureVerbForm] == 0) break;
      rows[n++] = row;
    }
  });
  return n;
}

bool RowsAgree(const FeatureRow& t, const FeatureRow& o, int16_t mode) {
  bool sharedGender = (t[kFeatureGender] & o[kFeatureGender]) != 0;
  bool sharedNumber = (t[kFeatureNumber] & o[kFeatureNumber]) != 0;
  bool gender = t[kFeatureGender] == 0 || sharedGender;
  bool number = t[kFeatureNumber] == 0 || sharedNumber;
  return (gender && number) || (mode == 1 && sharedGender) || (mode == 2 && sharedNumber);
}

}  // namespace

// Replaced when its owner lands.
int16_t AgreesWithWord(CEngine* e, int16_t i, int16_t clsI, CWord* word, char clsJ, int16_t mode) {
  constexpr int kMaxRows = 4 * kFeatureRows;
  FeatureRow tests[kMaxRows] = {};
  int nTests = 0;
  if (clsI >= 1 && clsI <= 3) {
    for (int16_t g : {1, 2, 4})
      for (int16_t n : {1, 2})
        if ((i & g) && (clsI & n)) {
          tests[nTests][kFeatureGender] = g;
          tests[nTests++][kFeatureNumber] = n;
        }
  } else {
    nTests = CollectRows(GetWordAt(e, i), clsI, tests, kMaxRows);
  }
  FeatureRow others[kMaxRows] = {};
  int nOthers = CollectRows(word, clsJ, others, kMaxRows);
  for (int t = 0; t < nTests; ++t)
    for (int o = 0; o < nOthers; ++o)
      if (RowsAgree(tests[t], others[o], mode)) return 1;
  return 0;
}

// Replaced when its owner lands.
int16_t AgreesAt(CEngine* e, int i, int clsI, int j, int clsJ, int mode) {
  return AgreesWithWord(e, static_cast<int16_t>(i), static_cast<int16_t>(clsI), GetWordAt(e, static_cast<int16_t>(j)),
                        static_cast<char>(clsJ), static_cast<int16_t>(mode));
}

// Replaced when its owner lands. '-' takes the pair's bits out of the column.
int16_t ApplyFeatureOp(CEngine*, CWord* word, char cls, char op, int16_t col1, int16_t val1, int16_t col2,
                       int16_t val2, int16_t col3, int16_t val3, int16_t col4, int16_t val4) {
  const int16_t cols[4] = {col1, col2, col3, col4};
  const int16_t vals[4] = {val1, val2, val3, val4};
  auto used = [&](int p) { return cols[p] >= 0 && cols[p] < kFeatureColumns; };
  auto apply = [&](FeatureMatrix& m) {
    FeatureMatrix out{};
    int kept = 0;
    for (const FeatureRow& source : m.rows) {
      if (!RowPresent(source)) continue;
      FeatureRow row = source;
      bool matches = true, greater = false;
      for (int p = 0; p < 4; ++p)
        if (used(p)) {
          matches = matches && Shares(row[cols[p]], vals[p]);
          greater = greater || row[cols[p]] > vals[p];
        }
      if (op == '&' || op == '?') {
        if (!matches) continue;
      } else if (op == '-' && matches) {
        if (!greater) continue;
        for (int p = 0; p < 4; ++p)
          if (used(p)) row[cols[p]] = static_cast<int16_t>(row[cols[p]] & ~vals[p]);
      } else if (op == 'x' && matches) {
        for (int p = 0; p < 4; ++p)
          if (used(p)) row[cols[p]] = vals[p];
      }
      out.rows[kept++] = row;
    }
    return out;
  };
  auto empty = [](const FeatureMatrix& m) {
    return m[0][0] == 0 && m[0][1] == 0 && m[0][2] == 0 && m[0][3] == 0;
  };
  int16_t anyKept = 0;
  ForEachReading(word, [&](CHomonym* h) {
    if (h->partOfSpeech != cls) return;
    FeatureMatrix result = apply(h->features);
    if (empty(result)) return;
    anyKept = 1;
    if (op != '?') h->features = result;
  });
  if (anyKept && (op == '-' || op == '&'))
    DeleteReadingsKeepingOne(word, [&](CHomonym* h) { return h->partOfSpeech == cls && empty(apply(h->features)); });
  return anyKept;
}

// Replaced when its owner lands: no pair is refused.
int16_t ApplyAgedRule(CEngine*, int16_t, int16_t) { return 0; }

static int16_t HasNumberRow(CEngine* e, int pos, char cls, int16_t bit) {
  return AnyReading(GetWordAt(e, static_cast<int16_t>(pos)), [&](CHomonym* h) {
    if (!ClassMatches(h, cls)) return false;
    for (const FeatureRow& row : h->features.rows)
      if (row[kFeatureNumber] & bit) return true;
    return false;
  });
}
// Replaced when its owner lands.
int16_t CanBePluralAt(CEngine* e, int pos, char cls) { return HasNumberRow(e, pos, cls, 2); }
// Replaced when its owner lands.
int16_t CanBeSingularAt(CEngine* e, int pos, char cls) { return HasNumberRow(e, pos, cls, 1); }

// Replaced when its owner lands: no group noun is found.
int FindGroupNoun(CEngine*, int, int, char) { return -1; }

// Replaced when its owner lands.
int16_t GroupOpensWithNoun(CEngine* e, int16_t g) {
  if (e == nullptr || g < 0 || g >= kNounGroupStackMax) return 0;
  return IsNounAt(e, e->nounGroupStack[g][1]);
}

// Replaced when its owner lands.
int16_t WordIsAdverbCode20n(CEngine* e, CWord* word) {
  if (WordGetCodeOfClass(e, word, 'd', 20) == 'n') return 1;
  if (!AnyReading(word, [](CHomonym* h) { return std::strchr(h->shortCode, '\x1F') != nullptr; })) return 0;
  return WordHasCodeIn(e, word, 'd', 2, "zp") || WordGetCodeOfClass(e, word, 'd', 3) == 'n';
}

// Replaced when its owner lands: the slot stays as it is.
void ResolveSlotNounGroup(CEngine*, int16_t, int16_t, int16_t, int16_t, int16_t) {}

// Replaced when its owner lands.
char PairedMarkCode(CEngine*, char c) {
  static constexpr char kPairs[][2] = {{'\'', '\''}, {'"', '"'}, {'*', '*'}, {'+', '+'},
                                       {'(', ')'},   {'[', ']'}, {'{', '}'}, {'<', '>'}};
  for (const auto& pair : kPairs)
    if (c != 0 && c == pair[0]) return pair[1];
  return '0';
}
