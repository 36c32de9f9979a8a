#include "tools/lexicon_import/paradigm_match.h"

#include <tuple>

namespace lexicon_import {

const std::string& FirstEnding(const dictc::Paradigm& p) {
  static const std::string kNone;
  return p.forms.empty() || p.forms[0] == "&" ? kNone : p.forms[0];
}

namespace {

ParadigmMatch Score(const std::string& lemma, const ListedForms& listed, const dictc::Paradigm& p,
                    const std::map<int, FormKey>& keys) {
  ParadigmMatch m;
  m.paradigm = &p;
  m.stem = lemma.substr(0, lemma.size() - FirstEnding(p).size());
  for (const auto& [number, key] : keys) {
    const bool has = number <= static_cast<int>(p.forms.size()) && p.forms[number - 1] != "&";
    const auto found = listed.find(key);
    if (found == listed.end()) {
      m.unlisted += has;
    } else if (has && found->second.count(m.stem + p.forms[number - 1])) {
      ++m.matched;
    } else {
      ++m.wrong;
    }
  }
  m.exact = m.wrong == 0 && m.matched > 0;
  return m;
}

// Larger is better.
auto Rank(const ParadigmMatch& m) {
  return std::make_tuple(m.exact, m.matched - m.wrong, -m.unlisted, FirstEnding(*m.paradigm).size(),
                         -m.paradigm->number);
}

}  // namespace

ParadigmMatch MatchParadigm(const std::string& lemma, const ListedForms& listed,
                            const std::vector<const dictc::Paradigm*>& candidates, const std::map<int, FormKey>& keys) {
  ParadigmMatch best;
  for (const dictc::Paradigm* p : candidates) {
    if (!lemma.ends_with(FirstEnding(*p))) continue;
    ParadigmMatch m = Score(lemma, listed, *p, keys);
    if (best.paradigm == nullptr || Rank(m) > Rank(best)) best = std::move(m);
  }
  return best;
}

}  // namespace lexicon_import
