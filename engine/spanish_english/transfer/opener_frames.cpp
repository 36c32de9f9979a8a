// Binding a clause to its predicate's government records: object clitics
// into the accusative frames, and the clause-government entry that fits a
// folded clause at the level's opening position.
#include <cstring>

#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/transfer/predicate_arguments.h"
#include "engine/spanish_english/transfer/predicate_subject_internal.h"

namespace es_en {

namespace predicate_args {
namespace {

constexpr int16_t kFormA[] = {2, 4, 8, 128, 1};
constexpr int16_t kFormB[] = {16, 32, 64};

bool ValidLevel(CEngine* e, int16_t k) { return e != nullptr && e->sentence != nullptr && k >= 0 && k < CLAUSE_LEVELS; }

// Writes pos into the 'A' frames (with flag bit 2 when onlyBit2) of every
// verb reading at P.
void FillAccusativeFrames(const LevelWords& w, int P, int pos, bool onlyBit2) {
  // Each verb reading owns its frame table, so the position goes into all of them, not just the
  // first reading. A table ends at its first zero govCode or after kGovernmentFrames entries, and
  // frames that do not match keep the word they had.
  CWord* verb = w.W(P);
  for (int j = 0; verb != nullptr && j < verb->homonyms.Count(); ++j) {
    CHomonym* h = verb->homonyms.GetAt(j);
    if (h == nullptr || h->partOfSpeech != 'v') continue;
    for (int i = 0; i < kGovernmentFrames && h->governments[i].govCode != 0; ++i) {
      GovernmentFrame& f = h->governments[i];
      if (f.govCode == 'A' && (!onlyBit2 || (f.govFlags & 2) != 0)) f.word = I16(pos);
    }
  }
}

// The first verb reading of the first alternative decides by its code 24; later verb readings are
// not asked. Failing that, the word just before P is tested as an adverb.
bool Negated(const LevelWords& w, int P) {
  CWord* first = w.Alt(P, 0);
  for (int j = 0; first != nullptr && j < first->homonyms.Count(); ++j) {
    const CHomonym* h = first->homonyms.GetAt(j);
    if (h != nullptr && h->partOfSpeech == 'v') {
      if (h->grammarCode[24] == 'n') return true;
      break;
    }
  }
  return w.Valid(P - 1) && IsAdverbCode20nAt(w.e, I16(P - 1)) != 0;
}

}  // namespace
}  // namespace predicate_args

using namespace predicate_args;

void BindCliticsToAccusativeFrames(CEngine* e, int16_t k) {
  if (!ValidLevel(e, k)) return;
  const LevelWords w{e, k};
  const int S = w.Start(), P = w.Predicate(), G = w.Group();
  if (!w.Valid(P)) return;
  // S < P keeps P - 1 inside the level, and a clitic at the position Group() gives is left out.
  if (S < P && G != P - 1 && w.Pron(P - 1, 4, "ed")) FillAccusativeFrames(w, P, P - 1, false);
  // Two clitics in a row: with the predicate at 5, a "beij" pronoun at 4 and an "ed" pronoun at 3,
  // position 3 goes only into 'A' frames that have flag bit 2.
  if (S < P - 1 && G != P - 2 && w.Pron(P - 1, 4, "beij") && w.Pron(P - 2, 4, "ed"))
    FillAccusativeFrames(w, P, P - 2, true);
}

void MatchOpenerFrameEntries(CEngine* e, int16_t k, int16_t p, CHomonym* h) {
  if (!ValidLevel(e, k) || h == nullptr) return;
  const LevelWords w{e, k};
  const int o = e->openerFrame[k].word;
  for (int i = 0; i < kClauseGovernmentEntries && h->clauseGovernments != nullptr; ++i) {
    auto* entries = reinterpret_cast<ClauseGovernmentEntry*>(h->clauseGovernments);
    ClauseGovernmentEntry& entry = entries[i];
    if (GovernmentPresent(entry) < 1) return;
    const bool prepBefore = w.Valid(o - 1) && w.Prep(o - 1);
    // The preposition must match both ways: one before the opener has to equal the entry's letter,
    // and with none there the entry must have no letter. An entry that fails here is skipped but
    // stays in the table.
    const bool prepFits = prepBefore ? w.CodeOf(o - 1, 'p', 3) == static_cast<uint8_t>(GovernmentPrepLetter(entry))
                                     : GovernmentPrepLetter(entry) == 0;
    if (!prepFits) continue;
    CWord* verb = nullptr;
    for (int a = 0; a < w.AltCount(o) && verb == nullptr; ++a)
      if (WordIsVerb(e, w.Alt(o, a)) != 0) verb = w.Alt(o, a);
    if (verb == nullptr) return;
    // Negation is read at the predicate p, while the verb form is read at the opener o.
    const bool negated = Negated(w, p);
    const bool fits = (AcceptsFormB(entry) != 0 && WordHasVerbFormOf(e, verb, kFormB) != 0 &&
                       (FormBNeedsNegation(entry) == 0 || negated)) ||
                      (AcceptsFormA(entry) != 0 && WordHasVerbFormOf(e, verb, kFormA) != 0 &&
                       (FormANeedsNegation(entry) == 0 || negated));
    if (!fits) {
      // entry is a reference, so this blanks the reading's own table.
      entry = ClauseGovernmentEntry{};
      continue;
    }
    // The position is set before the copying, so slot 0 and the opener record both receive it. If
    // entry 2 fits, it moves to slot 0 and all later slots are blanked.
    entry.position = I16(o);
    entries[0] = entry;
    for (int j = 1; j < kClauseGovernmentEntries; ++j) entries[j] = ClauseGovernmentEntry{};
    GovernmentRecord opener{};
    static_assert(sizeof opener <= sizeof entries[0]);
    std::memcpy(static_cast<void*>(&opener), &entries[0], sizeof opener);
    opener.predicatePos = p;
    e->openerFrame[k] = opener;
    return;
  }
}

void SelectOpenerFrames(CEngine* e, int16_t k) {
  if (!ValidLevel(e, k)) return;
  const LevelWords w{e, k};
  const int o = e->openerFrame[k].word;
  const int P = w.Predicate();
  if (!w.Valid(o) || w.Role(o) != 'S' || !w.Valid(P)) return;
  CWord* verb = w.W(P);
  // The loop does not stop at a match, so a later reading that fits replaces the level's opener
  // record.
  for (int j = 0; verb != nullptr && j < verb->homonyms.Count(); ++j)
    MatchOpenerFrameEntries(e, k, I16(P), verb->homonyms.GetAt(j));
}

// The clause synthesis's names of the two passes.
void BindAccusativeCliticFrames(CEngine* e, int16_t k) { BindCliticsToAccusativeFrames(e, k); }
void ApplyOpenerGovernment(CEngine* e, int16_t k) { SelectOpenerFrames(e, k); }

}  // namespace es_en
