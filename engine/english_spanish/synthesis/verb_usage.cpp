// Verb usage and complement variants: a verb's translations narrowed to its
// transitive or intransitive use and to one kind of complement by the
// markers the dictionary gave them, the decision written into its code, and
// a usage letter recorded now and applied later.
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {
namespace {

constexpr int16_t kFlag = 1000;

// Complement kinds 0 to 5: the marker of their variants, the letter written
// at 1228, and whether a verb without such a variant falls back to its
// transitive variants.
struct ComplementKind {
  unsigned char marker;
  unsigned char letter;
  bool usageFallBack;
};
constexpr ComplementKind kComplementKinds[] = {
    {kMarkComplement0, 'i', true},  {kMarkComplement1, 't', true},  {kMarkComplement2, 'l', true},
    {kMarkComplement1, 'g', true},  {kMarkComplement4, 'p', false}, {kMarkComplement5, 'a', false},
};
constexpr int kComplementKindCount = int(sizeof kComplementKinds / sizeof kComplementKinds[0]);
static_assert(kComplementKindCount == 6);
// Kind 6 drops kinds 0, 2, 1 and 4 in this order; kind 5 stays.
constexpr unsigned char kAllComplementMarkers[] = {kMarkComplement0, kMarkComplement2, kMarkComplement1,
                                                   kMarkComplement4};
constexpr int16_t kAllComplementKinds = 6;

// The markers the usage selection reads.
constexpr char kUsageMarkers[] = {char(kMarkDroppedByUsage), char(kMarkTransitive), char(kMarkIntransitive),
                                  char(kMarkReflexive), '\0'};

// Letters of the recorded usage at 1333.
constexpr unsigned char kRecordedTransitive = 's';
constexpr unsigned char kRecordedNone = '0';

bool NothingRecorded(unsigned char c) { return c == ' ' || c == kRecordedNone; }

// Every '|' variant loses the marker; its verb items lose the reflexive flag
// and, for the intransitive use, take it again.
int16_t ApplyReflexiveVariants(CEngine* e, int16_t i, bool transitive) {
  // The remembered markers of the record answer most verbs without a parse.
  if (e->wordList == nullptr && WordHasVariantMarker(e, i, char(kMarkReflexive)) == 0) return 0;
  WordRecord* w = &e->words[i];
  CRecordList held(e, w);
  AlternativesList* list = held.list;
  if (list == nullptr) return 0;
  bool any = false;
  int starts[kAltParts];
  const int n = VariantStarts(list, starts);
  for (int v = 0; v < n; ++v) {
    if (AlternativeHasMark(list, starts[v], char(kMarkReflexive)) == 0) continue;
    any = true;
    RemoveAlternativeMark(list, starts[v], char(kMarkReflexive));
    for (int k = starts[v]; k <= GetAlternativeEnd(list, starts[v]); ++k) {
      AlternativePart& part = list->parts[k];
      if (!IsVerbParadigm(e, part.paradigm)) continue;
      if (part.form > kFlag) part.form = int16_t(part.form - kFlag);
      if (!transitive) part.form = int16_t(part.form + kFlag);
    }
  }
  if (!any) return 0;
  held.Store(w);
  return 1;
}

// Applies a usage letter: an adverb keeps its variants.
int16_t ApplyUsage(CEngine* e, int16_t i, char letter, bool drop) {
  if (CodeLetter(e->words[i].code, kPosCategory) == 'd') return 1;
  return SetVerbUsage(e, i, letter, drop ? 1 : 0);
}

}  // namespace

int16_t SelectVerbUsageVariants(CEngine* e, int16_t i, int16_t transitive) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr) return 0;
  const unsigned char decided = LetterAt(w, kPosTransitivity);
  if (decided != 't' && decided != 'i') SetCodeLetter(w->code, kPosTransitivity, transitive ? 't' : 'i');
  // Without any of the usage markers the steps below leave the record as it is.
  if (e->wordList == nullptr && WordHasVariantMarkerIn(e, i, kUsageMarkers) == 0) return 0;
  FilterVariantsByMarker(e, 0, kMarkDroppedByUsage, i);
  const unsigned char other = transitive ? kMarkIntransitive : kMarkTransitive;
  const unsigned char own = transitive ? kMarkTransitive : kMarkIntransitive;
  FilterVariantsByMarker(e, 0, other, i);
  SelectVariantsByMarker(e, i, own, 0, nullptr);
  return ApplyReflexiveVariants(e, i, transitive != 0);
}

int16_t SelectComplementVariants(CEngine* e, int16_t i, int16_t kind) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr || kind < 0 || kind >= kComplementKindCount) return 0;
  const ComplementKind& k = kComplementKinds[kind];
  int16_t found = 0;
  SelectVariantsByMarker(e, i, k.marker, 1, &found);
  bool done = found != 0;
  if (!done && k.usageFallBack) {
    SelectVerbUsageVariants(e, i, 1);
    done = true;
  }
  SetCodeLetter(w->code, kPosComplementKind, k.letter);
  return done ? 1 : 0;
}

int16_t DropComplementVariants(CEngine* e, int16_t i, int16_t kind) {
  if (ChangeableRecord(e, i) == nullptr) return 0;
  if (kind >= 0 && kind < kComplementKindCount) {
    FilterVariantsByMarker(e, 0, kComplementKinds[kind].marker, i);
  } else if (kind == kAllComplementKinds) {
    for (unsigned char marker : kAllComplementMarkers) FilterVariantsByMarker(e, 0, marker, i);
  }
  return 1;
}

int16_t SetVerbUsage(CEngine* e, int16_t i, char letter, int16_t drop) {
  const int16_t selected = SelectVerbUsageVariants(e, i, letter == ' ' ? 1 : 0);
  return drop != 0 ? DropComplementVariants(e, i, kAllComplementKinds) : selected;
}

int16_t SetVerbTransitivity(CEngine* e, int16_t i, char letter, int16_t apply) {
  WordRecord* w = ChangeableRecord(e, i);
  if (w == nullptr) return 0;
  bool drop = false;
  if (letter == 't' || letter == 'i') {
    letter = letter == 't' ? ' ' : '1';
    drop = true;
  }
  if (letter != ' ' && letter != '-' && letter != '1') return ApplyUsage(e, i, letter, drop);
  const unsigned char recorded = LetterAt(w, kPosUsageRecord);
  if (apply == 0) {
    SetCodeLetter(w->code, kPosUsageRecord, letter == ' ' ? kRecordedTransitive : static_cast<unsigned char>(letter));
    return 1;
  }
  if (letter != '-') {
    if (!NothingRecorded(recorded)) SetCodeLetter(w->code, kPosUsageRecord, kRecordedNone);
    return ApplyUsage(e, i, letter, drop);
  }
  if (NothingRecorded(recorded)) return 0;
  SetCodeLetter(w->code, kPosUsageRecord, kRecordedNone);
  if (recorded == '-') return 0;
  return ApplyUsage(e, i, recorded == kRecordedTransitive ? ' ' : char(recorded), drop);
}

}  // namespace en_es
