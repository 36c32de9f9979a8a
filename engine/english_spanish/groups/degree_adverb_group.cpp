// The degree and focus adverbs inside a group being built ("demasiado",
// "casi", "muy") and the mark at 1101: 'x' for an adverb right before the
// next boundary of the group, 'r' for one further away, 'L' for a negative
// adverb, which goes to the front of its verb element.
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/degree_words.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/word_code_steps.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

constexpr int16_t kDativeForm = 3;
constexpr int32_t kTooFlag = 0x400;
constexpr char kMuchMarker = '\xFE';
constexpr char kNegativeAdverbLetter = 'N';

char* CodeOf(CEngine* e, int16_t i) { return WordOrDummy(e, i).code; }
bool IsAdverb(CEngine* e, int16_t i) { return InSentence(e, i) && IsAdverbCode(e, e->words[i].code, false); }

// 'x' when a+1 is the next boundary (or a+2 is, with a quote between);
// otherwise 'r' on a and, when asked, on a+1.
void MarkBeforeBoundary(CEngine* e, int16_t a, int16_t next, bool markNextWhenBefore) {
  if (next != 0 && (a + 1 == next || (a + 2 == next && Has(e, a + 1, 1, '"')))) {
    PutLetter(e, a, 1101, 'x');
    return;
  }
  PutLetter(e, a, 1101, 'r');
  if (!markNextWhenBefore || (next != 0 && a + 1 < next)) PutLetter(e, a + 1, 1101, 'r');
}

void OpeningDegreeWord(CEngine* e, int16_t a, int16_t next) {
  GroupAnalysis& g = e->groups;
  int16_t copy = a;
  // The builder may push no group or several: the stack is put back whole.
  const int16_t saved = g.groupCount;
  BuildAdverbialGroup(e, &copy, g.previousClauseEnd, &g.pendingMark, &g.pendingValue, 1, 0);
  g.groupCount = saved;
  MakeAdverbAt(e, a);
  if (next != 0 && a + 1 == next) PutLetter(e, a, 1101, 'x');
}

void FocusWord(CEngine* e, int16_t a) {
  if (Has(e, a, 5, 't')) {
    if (Has(e, a + 1, 1, 'c') && Has(e, a + 1, 5, 'c')) {
      SetLongAdverbTemplate(e, a);
      SetLongAdverbTemplate(e, static_cast<int16_t>(a + 1));
      SetFixedTranslation(e, a, "casi");
      SetFixedTranslation(e, static_cast<int16_t>(a + 1), "");
    } else {
      e->words[a].forms[0] = kDativeForm;
    }
  }
  if (Has(e, a, 5, 'h')) {
    g_laterRules.filterVariantsByMarker(e, 1, '\xF8', a);
    g_laterRules.getWordInflected(e, a);
    SetLongAdverbTemplate(e, a);
  }
}

void CorrelativeWord(CEngine* e, int16_t a, int16_t first) {
  if (!Has(e, a, 9, 'd')) {
    KeepAdverbTranslations(e, a);
    SetAdverbHeadKeeping3(e, a);
    return;
  }
  const int16_t partner = FindCorrelativePartner(e, a, static_cast<int16_t>(first - 1));
  if (InSentence(e, partner)) {
    KeepAdverbTranslations(e, a);
    PutLetter(e, a, 1331, 'c');
    PutLetter(e, partner, 1331, 'e');
  } else {
    KeepAdjectiveTranslations(e, a);
    SetAdverbHeadKeeping3(e, a);
  }
  PutLetter(e, a, 1101, 'x');
}

void ComparativeWord(CEngine* e, int16_t a, int16_t next) {
  KeepAdverbTranslations(e, a);
  SelectAdverbClass(e, CodeOf(e, a));
  MarkBeforeBoundary(e, a, next, true);
  if (Has(e, a - 1, 1, 'd') && Has(e, a - 1, 6, 'c')) {
    g_laterRules.selectVariantsByMarkerSet(e, static_cast<int16_t>(a - 1), "!", 0);
    if (Has(e, a, 1101, 'x')) PutLetter(e, a - 1, 1101, 'x');
  }
}

void VeryWord(CEngine* e, int16_t a, int16_t next) {
  if (Has(e, a + 1, 1, '0') && Has(e, a + 1, 2, 'r') && HasOneOf(e, a + 1, 4, "ml"))
    g_laterRules.selectVariantsByMarkerSet(e, a, "!", 0);
  else
    SetFixedTranslation(e, a, "muy");
  const int16_t head = e->clause.pendingPhraseHead;
  if (head == 0 || head < a) return;
  SelectAdverbClass(e, CodeOf(e, a));
  GetClassBlockAt(e, a, 'd')[1] = 'q';
  MarkBeforeBoundary(e, a, next, false);
  PutLetter(e, a, 6, 'c');
}

void ByClass(CEngine* e, int16_t a, int16_t first, int16_t next) {
  const char c1 = LetterAt(e, a, 1);
  const char c2 = LetterAt(e, a, 2);
  if (c1 == 'p') {
    char* code = CodeOf(e, a);
    const char third = code[2];
    SetShortAdverbTemplate(e, a);
    code[2] = third;
    return;
  }
  if (c1 == 'y' && c2 == 'd') {
    MakeAdverbAt(e, a);
    return;
  }
  if (c1 != '0') return;
  switch (c2) {
    case '\xA8': OpeningDegreeWord(e, a, next); break;
    case 's': FocusWord(e, a); break;
    case 'c': CorrelativeWord(e, a, first); break;
    case 'l':
      if (!HasVariantMarkerIn(e, a, "\xB0=!%")) {
        const char keep[] = {kMuchMarker, '\0'};
        g_laterRules.selectVariantsByMarkerSet(e, a, keep, 0);
      }
      MakeAdverbAt(e, a);
      break;
    case 'r': ComparativeWord(e, a, next); break;
    case '9':
      if (Has(e, a + 1, 1, '='))
        KeepAdjectiveTranslations(e, a);
      else
        KeepAdverbTranslations(e, a);
      SelectAdverbClass(e, CodeOf(e, a));
      break;
    case 'q':
      if (Has(e, a, 5, '\xA8'))
        VeryWord(e, a, next);
      else if (Has(e, a + 1, 1, '=') && !Has(e, a, 5, 'e'))
        MakeAdjectiveAt(e, a);
      else
        MakeAdverbAt(e, a);
      break;
    case '\xA1': MakeAdverbAt(e, a); break;
    default: break;
  }
}

}  // namespace

void BuildDegreeAdverbGroup(CEngine* e, int16_t first, int16_t last, int16_t n, const int16_t* boundaries,
                            int32_t flags) {
  if (e == nullptr || n < 0) return;
  // Entries 0..n-1 are the boundaries; entry n, which callers pass too, is
  // the one after them, 0 for none.
  auto entry = [&](int k) -> int16_t { return boundaries != nullptr && k >= 0 && k <= n ? boundaries[k] : 0; };
  int k = 0;
  for (int16_t a = first; a <= last; ++a) {
    if (!InSentence(e, a)) continue;
    if (k < n && entry(k) == a) ++k;
    const int16_t next = entry(k);
    const bool tooWord = (flags & kTooFlag) != 0 && n >= 1 && entry(n - 1) == a + 1 && IsAdverb(e, a) &&
                         GetClassBlockAt(e, a, 'd')[1] == 'c';
    if (tooWord) {
      SelectAdverbClass(e, CodeOf(e, a));
      PutLetter(e, a, 1101, 'x');
      SetFixedTranslation(e, a, "demasiado");
    } else {
      ByClass(e, a, first, next);
    }
    const int16_t after = entry(n);
    if (IsAdverb(e, a) && FindChar(GetClassBlockAt(e, a, 'd')[2], "dm") != 0 && after != 0 && a < after &&
        HasOneOf(e, a + 1, 1, "ze"))
      PutLetter(e, a, 1101, 'x');
    // A negative adverb goes to the front of its verb element: Spanish puts
    // "nunca" before the verbs of the chain, not behind the participle.
    if (IsAdverb(e, a) && GetClassBlockAt(e, a, 'd')[1] == kNegativeAdverbLetter) PutLetter(e, a, 1101, 'L');
  }
}

}  // namespace en_es
