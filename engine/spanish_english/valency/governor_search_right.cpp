// From a verb in the synthesis right to the word it governs; the matching
// entries of the verb's readings keep the governed position.
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/valency/government_search.h"
#include "engine/spanish_english/valency/government_search_internal.h"

namespace es_en {

using namespace government_search;

namespace {

// Starts from a verb and looks for the word it governs, mostly to its right, then reports the
// government entry that fits. FindGovernedWordRight settles on one dependent, a noun or pronoun
// for kind 'n' and an adjective or participle otherwise, together with a preposition directly
// before it. MatchGovernmentEntryRight then filters the entries of the verb's readings by use and
// by preposition. It returns a match and also marks the governed position in the readings' own
// lists, so a search changes the word.
bool Comma(CEngine* e, int p) { return ClassAt(e, p) == ','; }

// An entry lettered '*' is the one that fits a dependent without a preposition.
bool PrepositionFits(CEngine* e, int v, char kind) {
  if (!Valid(e, v)) return kind == '*';
  return PrepClassAt(e, v) == static_cast<uint8_t>(kind);
}

// The plain use is the fallback: 'P' at code 16, a reflexive clitic or a direct object clitic
// rules it out. A letter found only at code 14 leaves both the marked and the plain use open.
// Without a valid level no clitic is looked for.
bool EntryConsidered(CEngine* e, CWord* w, GovernmentEntry& g, int k) {
  const bool markedForm = Has(e, w, 'v', 16, 'P') || HasIn(e, w, 'v', 14, "bpvdc0");
  const bool reflexive = LevelOk(k) && HasReflexiveClitic(e, I16(k), -1) != 0;
  if (MarkedUse(g) != 0 && markedForm) return true;
  if (ReflexiveUse(g) != 0 && reflexive) return true;
  return PlainUse(g) != 0 && !Has(e, w, 'v', 16, 'P') && !reflexive &&
         !(LevelOk(k) && HasDirectObjectClitic(e, I16(k), -1) != 0);
}

int RightEntryMatch(CEngine* e, GovernmentEntry& g, int v, int pred, int obj) {
  // A predicative entry with a valid pred is settled here; when the preposition does not fit, obj
  // is not tried.
  if (Predicative(g) != 0 && Valid(e, pred)) return PrepositionFits(e, v, g.kindLetter) ? pred : -1;
  if (Nominal(g) == 0 || !Valid(e, obj) || HasAt(e, obj, 'n', kPosSecondSemantic, 'q') || !PrepositionFits(e, v, g.kindLetter))
    return -1;
  return AnimateObject(g) == 0 || AnimateWord(e, WordAt(e, obj), false) ? obj : -1;
}

}  // namespace

GovernmentEntry MatchGovernmentEntryRight(CEngine* e, CWord* w, int16_t v, int16_t pred, int16_t obj, int16_t k) {
  GovernmentEntry result = EmptyGovernmentEntry();
  if (w == nullptr) return result;
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    CHomonym* h = w->homonyms.GetAt(j);
    CComplementSlots list(h->valencyList);
    const int16_t n = GovernmentListLength(h);
    for (int16_t i = 0; i < n; ++i) {
      GovernmentEntry g;
      if (!ReadGovernmentEntry(h, i, &g) || g.kindLetter == 0) break;
      if (!EntryConsidered(e, w, g, k)) continue;
      const int at = RightEntryMatch(e, g, v, pred, obj);
      if (at < 0) continue;
      g.position = I16(at);
      // The loops go on after a match, so the last one is returned while earlier ones keep their
      // position too. If entries 0 and 2 match, both are marked and entry 2 is the result.
      result = g;
      list[i].position = I16(at);
    }
    list.Commit();
  }
  return result;
}

GovernmentEntry* FindGovernedWordRight(CEngine* e, GovernmentEntry* out, int16_t g, char kind, int16_t k) {
  if (out == nullptr) return out;
  *out = EmptyGovernmentEntry();
  if (WordListStage(e) || !Valid(e, g)) return out;
  const int end = LevelOk(k) ? e->clauseEnd[k] : 0x7FFF;
  int d = -1;
  if (kind == 'n') {
    const int at = Is(e, g + 1, 'p') ? g + 2 : g + 1;
    if (IsNounOrPronoun(e, at)) d = at;
  } else {
    int c = g + 1;
    while (Valid(e, c) && c < end) {
      const bool adjNext = Is(e, c + 1, 'a') || ParticipleAt(e, c + 1);
      if ((Is(e, c, 'd') || Is(e, c, 'k') || ClassAt(e, c) == '"') && adjNext) {
        ++c;
      } else if ((Is(e, c, 't') && HasAt(e, c + 1, 'a', kPosSecondSemantic, '2')) || Is(e, c, 'p')) {
        ++c;
      } else if (Comma(e, c)) {
        // A comma pair is skipped whole: with commas at 4 and 7 the scan resumes at 8. An unclosed
        // pair leaves c on the comma, which ends the scan.
        int close = c + 1;
        while (Valid(e, close) && close < end && !Comma(e, close)) ++close;
        if (!Valid(e, close) || close >= end) break;
        c = close + 1;
      } else {
        break;
      }
    }
    if (Valid(e, c) && (Is(e, c, 'a') || ParticipleAt(e, c)))
      d = c;
    else if (k == 1 && InLevel(e, g - 1, 1) && Is(e, g - 1, 'a') && FirstOf(e, FirstAlt(e, g - 1), 'd', 3) == 'i')
      d = g - 1;
  }
  if (!Valid(e, d)) return out;
  const int16_t v = Is(e, d - 1, 'p') ? I16(d - 1) : I16(-1);
  CWord* w = WordAt(e, g);
  *out = kind == 'n' ? MatchGovernmentEntryRight(e, w, v, -1, I16(d), k) : MatchGovernmentEntryRight(e, w, v, I16(d), -1, k);
  return out;
}

}  // namespace es_en
