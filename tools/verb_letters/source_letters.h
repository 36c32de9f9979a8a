// Verb letters derived for the entries of a dictionary source: the source is
// written again as it stands, with the derived letters added to the feature
// line of each verb entry that lacks them.
//
// - The subject kind (animate-subject, inanimate-subject) comes from the
//   WordNet frames of the entry's first translation, when that is one
//   English verb; an entry with a subject kind of its own keeps it.
// - With `transitivity`, a verb written "transitive" whose English verb has
//   no frame with an object in any sense becomes "intransitive" (the import
//   marks every verb transitive; the core's letters are hand entries).
// - A transitive verb whose English verb has a frame with an object in some
//   sense gets its direct-object government, object-government-kind=A and
//   code 0, unless the entry gives that government itself: the object-slot
//   rules find a clitic object ("lo necesito": I need it) and an object
//   behind the personal "a" ("veo a Juan") by it.
#pragma once

#include <set>
#include <string>

#include "tools/dictc/paradigm_source.h"
#include "tools/verb_letters/verb_frames.h"

namespace verb_letters {

struct DerivedCounts {
  int verbs = 0;         // verb entries read
  int animate = 0;       // animate-subject added
  int inanimate = 0;     // inanimate-subject added
  int kept = 0;          // a subject kind of the entry's own, or left open by hand
  int intransitive = 0;  // transitive made intransitive
  int objectGovernment = 0;  // the direct-object government added
  int unknown = 0;       // no English verb WordNet knows
};

struct DeriveOptions {
  bool transitivity = false;
  // Headwords (as the source writes them) whose subject kind, or personal
  // "a", is left open by hand: "hacer" of the weather and of time, "gustar"
  // whose subject is the object of its English "like".
  std::set<std::string> openSubjects, openPersonalA;
};

// Reads the lines "HEADWORD subject|personal-a ..." of a file of open letters
// ('#' starts a comment) into `options`.
bool ReadOpenLetters(const std::string& path, DeriveOptions* options, std::string* error);

// `source` is a dictionary source text; `paradigms` gives the English verb
// paradigms of the translations (stem + form 1 is the English lemma). Each
// change is a line of `report` ("HEADWORD<TAB>english<TAB>letter").
std::string DeriveVerbLetters(const std::string& source, const CVerbFrames& frames,
                              const dictc::CParadigmSet& paradigms, const DeriveOptions& options,
                              DerivedCounts* counts, std::string* report);

}  // namespace verb_letters
