// Finding the paradigm of a lemma: every paradigm of the class whose form 1
// ends the lemma generates its forms from the lemma's stem, and they are
// compared with the forms the package lists for the same form keys.
//
// Texts are engine text (code page 850), as the paradigm set holds them.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/dictc/paradigm_source.h"
#include "tools/lexicon_import/tag_table.h"

namespace lexicon_import {

// The forms of one lemma that the package lists, by form key.
using ListedForms = std::map<FormKey, std::set<std::string>>;

struct ParadigmMatch {
  const dictc::Paradigm* paradigm = nullptr;  // null: no paradigm fits the lemma's ending
  bool exact = false;                         // every listed form that the paradigm has is generated
  int matched = 0;                            // listed forms the paradigm generates
  int wrong = 0;                              // forms it generates differently or lacks
  int unlisted = 0;                           // forms it has that the package does not list
  std::string stem;                           // the lemma without form 1's ending
};

// Form 1 of a paradigm, the ending its lemmas end with ("" for none).
const std::string& FirstEnding(const dictc::Paradigm& p);

// The best of `candidates` for `lemma`: exact ones first, then the most
// matched forms, the fewest unlisted ones, the longer form-1 ending (the more
// particular paradigm) and the lower number. `keys` gives each form number's
// key. Without an exact one the nearest is returned with exact false.
ParadigmMatch MatchParadigm(const std::string& lemma, const ListedForms& listed,
                            const std::vector<const dictc::Paradigm*>& candidates, const std::map<int, FormKey>& keys);

}  // namespace lexicon_import
