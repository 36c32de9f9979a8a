// The governor of a subordinator, the adjective frames that govern a clause
// in the word-list stage, and the opener frame of a clause level.
#include <cstring>

#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/valency/clause_government_internal.h"
#include "engine/spanish_english/valency/clause_government_openers.h"

namespace es_en {

using namespace clause_government;

namespace {

// This record is what the caller gets when no word before the subordinator qualifies. Once a
// candidate has been tried, FindPrepGovernment has replaced it with its own record, which names
// that candidate as governor even if nothing matched.
ClauseGovernmentEntry EmptyGovernorRecord() {
  ClauseGovernmentEntry r = EmptyClauseGovernment(0);
  r.predicateVariant = -1;
  return r;
}

}  // namespace

void FindPrepGovernor(CEngine* engine, ClauseGovernmentEntry* out, int16_t p, int16_t c) {
  if (out == nullptr) return;
  *out = EmptyGovernorRecord();
  CEngine* e = engine;
  if (e == nullptr) return;
  // Walks left from the subordinator to the word that may govern it. With the subordinator at 7, a
  // preposition at 6, an adverb at 5 and a verb at 4, g ends at 4. An adverb with no valid
  // position before it stays as g.
  int g = p - 1;
  if (IsPrepositionAt(e, I16(g)) != 0) --g;
  while (IsAdverbAt(e, I16(g)) != 0 && Valid(e, g - 1)) --g;
  if (!WordListStage(e))
    while (Valid(e, g) && RoleAt(e, g) == 'S') --g;
  if (!Valid(e, g)) return;
  // Each attempt overwrites out, and the first one with a present entry ends the search. Verb
  // comes before noun and noun before adjective, so that order decides for an ambiguous word.
  auto tried = [&](int governor, char cls) {
    FindPrepGovernment(e, out, I16(governor), cls, p, c);
    return GovernmentPresent(*out) != 0;
  };
  if (IsVerbAt(e, I16(g)) != 0 && tried(g, 'v')) return;
  if (IsNounAt(e, I16(g)) != 0 && tried(g, 'n')) return;
  if (IsAdjectiveAt(e, I16(g)) != 0) {
    if (tried(g, 'a')) return;
    // An adjective that governs nothing passes the question on to the noun of its group.
    const int noun = FindGroupNoun(e, g, 0, 'a');
    if (Valid(e, noun) && tried(noun, 'n')) return;
  }
  // After folded clauses have been skipped, g can stand on an adverb again, and the verb right
  // before it gets the final try. The result needs no test, since out already holds it.
  if (IsAdverbAt(e, I16(g)) != 0 && IsVerbAt(e, I16(g - 1)) != 0) tried(g - 1, 'v');
}

int16_t HasPrepGovernor(CEngine* engine, int16_t p) {
  ClauseGovernmentEntry r;
  FindPrepGovernor(engine, &r, p, -1);
  return GovernmentPresent(r);
}

void FindAdjectiveClauseGovernment(CEngine* engine, ClauseGovernmentEntry* out, int16_t d, char cls, int16_t s) {
  if (out == nullptr) return;
  *out = EmptyClauseGovernment(0);
  CEngine* e = engine;
  if (e == nullptr || cls != 'a' || !WordListStage(e) || !Valid(e, d)) return;
  // LocateGovernedClause takes the level by reference and may change it, so it needs a variable
  // even though no level is known here.
  int c = -1;
  CGoverned g;
  if (!LocateGovernedClause(e, d, s, c, g)) return;
  CWord* w = WordAt(e, d);
  for (int j = 0; j < w->homonyms.Count(); ++j) {
    const CHomonym* h = w->homonyms.GetAt(j);
    if (h->partOfSpeech != 'a') continue;
    VerbFrameEntry f;
    for (int16_t i = 0; ReadVerbFrame(h, i, &f) && IsPresentFrame(f); ++i) {
      // The governed verb and the frame must meet in at least one form group. A verb whose only
      // form is 32 belongs to group B, so a frame that accepts group A alone is passed over.
      const bool form = (FrameFormB(f) != 0 && HasFormB(g.v)) || (FrameFormA(f) != 0 && HasFormA(g.v));
      if (!form || FrameAdjectiveClauseFlag(f) == 0 || !PrepositionFits(e, FramePrepositionLetter(f), g.pr, false))
        continue;
      // Built from a zeroed record, so fields not set below stay zero, including the governor
      // position.
      ClauseGovernmentEntry r{};
      r.position = I16(g.f);
      GovernmentSubjectFlag(r) = static_cast<uint8_t>(FrameSubjectByte(f));
      GovernmentObjectFlag(r) = static_cast<uint8_t>(FrameObjectByte(f));
      GovernmentPrepLetter(r) = FramePrepositionLetter(f);
      GovernmentFirstByte(r) = FrameFirstByte(f);
      GovernmentSecondByte(r) = FrameSecondByte(f);
      AcceptsFormA(r) = FrameFormA(f);
      AcceptsFormB(r) = FrameFormB(f);
      GovernmentPresent(r) = static_cast<int16_t>(FrameClauseFlag(f));
      GovernmentFrameFlag(r) = FrameAdjectiveClauseFlag(f);
      *out = r;
      return;
    }
  }
}

namespace {

// The opener frame keeps the leading bytes of the record, up to its final
// fields; the present field sits at the same offset in both.
void StoreOpenerFrame(CEngine* e, int k, const ClauseGovernmentEntry& r) {
  static_assert(sizeof(GovernmentRecord) <= sizeof(ClauseGovernmentEntry));
  static_assert(offsetof(GovernmentRecord, value) == offsetof(ClauseGovernmentEntry, argumentMask));
  std::memcpy(static_cast<void*>(&e->openerFrame[k]), &r, sizeof(GovernmentRecord));
}

}  // namespace

int16_t SetOpenerFrame(CEngine* engine, int16_t k, int16_t b) {
  CEngine* e = engine;
  if (e == nullptr || !LevelValid(k)) return 0;
  ClauseGovernmentEntry r;
  // The word before subordinator b is asked first; the predicate of level k - 1 is used only when
  // that word governs nothing.
  FindPrepGovernor(e, &r, b, k);
  // Stored at once so that the early return below does not leave an older frame in the level.
  StoreOpenerFrame(e, k, r);
  // Level 0 has no governing level: only its own subordinator's governor counts.
  const int governing = k >= 1 ? e->predicate[k - 1] : -1;
  const bool governed = GovernmentPresent(r) != 0;
  if (!governed && !Valid(e, governing)) return 0;
  if (governed) {
    // The record then names b, the subordinator the caller asked about, as its position.
    r.position = b;
  } else {
    FindPrepGovernment(e, &r, I16(governing), 'v', e->clauseStart[k], k);
  }
  StoreOpenerFrame(e, k, r);
  const int start = e->clauseStart[k];
  if (IsSubordinatorE(e, start) && (GovernmentPresent(r) != 0 || HasStarGovernmentFlag2At(e, I16(governing)) != 0))
    return 1;
  // A clause may open with a preposition and a class 'm' word with code 3 'q'. The predicate above
  // is then asked again with that word in the subordinator's place, and this answer replaces the
  // stored frame even if an earlier lookup had filled it.
  if (start < e->clauseEnd[k] && Valid(e, governing) && IsPrepositionAt(e, I16(start)) != 0 &&
      HasAt(e, start + 1, 'm', 3, 'q')) {
    FindPrepGovernment(e, &r, I16(governing), 'v', I16(start + 1), k);
    StoreOpenerFrame(e, k, r);
    return GovernmentPresent(r) != 0 ? 1 : 0;
  }
  return 0;
}

}  // namespace es_en
