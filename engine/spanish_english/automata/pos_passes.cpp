// The weighted passes: the score table of a word, the decision applied to its
// readings, and what happens to a word once it has one class.
#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/automata/pos_decisions.h"
#include "engine/spanish_english/automata/pos_disambiguation.h"
#include "engine/spanish_english/automata/pos_scoring.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// The dictionary's copies of number and gender in a feature row.
constexpr int16_t kDictNumberColumn = 6;
constexpr int16_t kDictGenderColumn = 7;

bool Valid(CEngine* e, int p) { return p >= 1 && p <= 0x7FFF && IsValidPosition(e, static_cast<int16_t>(p)) != 0; }

// single: HasSingleClassAt(p); a word with readings is mixed when it is not.
// A word of one class other than a verb has no verb rows.
bool IsCandidate(CEngine* e, int16_t p, bool single) {
  if (single && GetClassLetterAt(e, p) != 'v') return false;
  const bool mixed = !single && GetWordAt(e, p)->homonyms.Count() > 0;
  if (mixed && HasPronounCode3At(e, p, 'q') == 0) return true;
  return IsFiniteVerbAt(e, p) != 0 && IsParticipleAt(e, p) != 0;
}

bool HasCandidateClass(CEngine* e, int16_t p, char cls) {
  if (cls == 'e') return IsParticipleAt(e, p) != 0;
  return WordHasClass(e, GetWordAt(e, p), cls) != 0;
}

// The verb scores of a participle that is no finite verb are replaced by its
// participle scores: without training (which the verb scores would do) they
// need not be computed.
bool VerbRowIsReplaced(CEngine* e, int16_t p, bool finite) {
  return !finite && IsParticipleAt(e, p) != 0 && PosTrainingDirection(e, p, 'v', true) == 0 &&
         PosTrainingDirection(e, p, 'v', false) == 0;
}

// The against-score of a row; the verb pair's rules ask the for-scores of
// the table.
int ScoreAgainst(CEngine* e, int16_t p, const PosClassScores& entry, CForScores& forScores) {
  if (entry.cls == 'v' || entry.cls == 'e') return ScoreAgainstVerb(e, p, entry.cls, forScores);
  return entry.scoreAgainst(e, p);
}

// The rows in class order; a participle that is no finite verb replaces the
// verb row, so it is scored as e only.
int FillScoreTable(CEngine* e, int16_t p, PosCandidate* rows) {
  int count = 0;
  const bool finite = IsFiniteVerbAt(e, p) != 0;
  CForScores forScores(e, p);
  // Scoring changes no word: the score rules' searches keep for the table.
  struct CMemoScope {
    explicit CMemoScope(CPosQueryMemo& m) : memo(m) { memo.Start(); }
    ~CMemoScope() { memo.Stop(); }
    CPosQueryMemo& memo;
  } scope(e->posQueryMemo);
  for (const PosClassScores& entry : kPosClassScores) {
    if (!HasCandidateClass(e, p, entry.cls)) continue;
    if (entry.cls == 'v' && VerbRowIsReplaced(e, p, finite)) {
      if (count < kPosCandidateMax) rows[count++] = PosCandidate{entry.cls, 0.0f, 0.0f};
      continue;
    }
    PosCandidate row{entry.cls, static_cast<float>(forScores.Get(entry.cls)),
                     static_cast<float>(ScoreAgainst(e, p, entry, forScores))};
    if (entry.cls == 'e' && !finite && count > 0) rows[count - 1] = row;
    else if (count < kPosCandidateMax) rows[count++] = row;
  }
  return count;
}

void ApplyAction(CEngine* e, int16_t p, const PosAction& action) {
  CWord* word = GetWordAt(e, p);
  if (action.kind == PosActionKind::kKeep) WordKeepClassReading(e, word, action.cls);
  else if (action.kind == PosActionKind::kDrop) WordDropClassReading(e, word, action.cls);
}

// The decisions made on the word (0 or 1).
int16_t DecideWord(CEngine* e, int16_t p, bool passHasDecided) {
  PosCandidate rows[kPosCandidateMax] = {};
  const int count = FillScoreTable(e, p, rows);
  PosAction action = DecidePosRules(rows, count);
  if (action.kind == PosActionKind::kNone && !passHasDecided) action = DecidePosFallback(rows, count);
  if (action.kind == PosActionKind::kNone) return 0;
  ApplyAction(e, p, action);
  return 1;
}

// A noun whose article before it disagrees in number and gender (and is no
// neuter article, and the noun is no name-like class): the article's rows
// take every number and gender.
void WidenDisagreeingArticle(CEngine* e, int16_t p) {
  if (IsNounAt(e, p) == 0 || !Valid(e, p - 1)) return;
  const int16_t a = static_cast<int16_t>(p - 1);
  if (IsArticleAt(e, a) == 0 || IsPronounAt(e, a) != 0 || GetArticleCode4At(e, a) == 'o') return;
  if (AgreesAt(e, a, 't', p, 'n', 0) != 0 || HasNounSemClassInAt(e, p, "nya") != 0) return;
  CWord* article = GetWordAt(e, a);
  ApplyFeatureOp(e, article, 't', 'x', kFeatureNumber, 3, kDictNumberColumn, 3, -1, 0, -1, 0);
  ApplyFeatureOp(e, article, 't', 'x', kFeatureGender, 7, kDictGenderColumn, 7, -1, 0, -1, 0);
}

}  // namespace

int16_t ResolvePosPass(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return 0;
  e->mixedClassesLeft = 0;
  int16_t decisions = 0;
  for (int16_t p = 1; Valid(e, p + 1); ++p) {
    // Scoring keeps every reading: only a decision can settle the word.
    bool single = HasSingleClassAt(e, p) != 0;
    if (IsCandidate(e, p, single) && DecideWord(e, p, decisions > 0) != 0) {
      ++decisions;
      single = HasSingleClassAt(e, p) != 0;
    }
    if (single) {
      // A word of one class is a noun only when that class is 'n'.
      if (GetClassLetterAt(e, p) == 'n') WidenDisagreeingArticle(e, p);
      ApplySettledWordClassRules(e, p);
    } else {
      e->mixedClassesLeft = 1;
    }
  }
  ApplyWordClassRules(e, -1);
  return decisions;
}

}  // namespace es_en
