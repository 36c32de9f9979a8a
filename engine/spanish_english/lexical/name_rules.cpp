// The proper-name rule graph and its search: from every start position the
// longest chain of name rules is found, and a chain of two or more words is
// joined into one name word.
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/engine_utils.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/lexical/lexical_phase.h"
#include "engine/spanish_english/lexical/proper_names.h"
#include "engine/spanish_english/lexical/proper_names_internal.h"

namespace es_en {

namespace {

enum NodeId : int8_t {
  kRoot, kN1, kN2, kN0, kPN0, kP1P2N0, kY, kElA1, kLunk, kIni1, kIni2, kTitul, kRim, kNarrowDate,
  kAntrop, kSenor, kVanDer, kNodeCount, kEnd = -1
};

struct NameRuleNode {
  const char* name;  // appended to the trace when the test matches
  const char* tag;   // appended to the chain's path; null: none
  bool (*test)(NameMatchState*);
  NodeId children[11];  // in the order they are tried, kEnd after the last
};

// The fixed graph. It has cycles ("N0" -> "N0", "TITUL" -> "TITUL"), but every
// test that matches consumes a word, so every chain ends.
constexpr NameRuleNode kNodes[] = {
    {"->>", nullptr, TestNameRoot, {kN1, kN0, kTitul, kIni1, kIni2, kSenor, kVanDer, kEnd}},
    {"N1", "fN1 ", TestGivenName,
     {kN2, kPN0, kP1P2N0, kN0, kElA1, kLunk, kIni1, kIni2, kRim, kNarrowDate, kEnd}},
    {"N2", "fN2 ", TestGivenName, {kPN0, kP1P2N0, kN0, kElA1, kRim, kNarrowDate, kEnd}},
    {"N0", "fN0 ", TestSurname, {kN0, kP1P2N0, kPN0, kY, kElA1, kRim, kNarrowDate, kEnd}},
    {"P+N0", "fPN0 ", TestParticleSurname, {kN0, kP1P2N0, kPN0, kY, kElA1, kRim, kNarrowDate, kEnd}},
    {"P1+P2+N0", "fP1P2N0 ", TestTwoWordParticleSurname, {kN0, kP1P2N0, kPN0, kY, kRim, kNarrowDate, kEnd}},
    {"Y", "fY ", TestSurnameConjunction, {kN0, kEnd}},
    {"ElA1", "fELA1 ", TestArticleAdjective, {kEnd}},
    {"LUNK", "fLUNK ", TestUnknownAfterVerb, {kEnd}},
    {"INI1", "fINI1 ", TestInitial, {kIni1, kN0, kN1, kPN0, kEnd}},
    {"INI2", "fINI2 ", TestDoubleInitial, {kN0, kN1, kEnd}},
    {"TITUL", "fTITUL ", TestTitle, {kN0, kN1, kTitul, kEnd}},
    {"RIM", "fRIM ", TestRomanNumeral, {kEnd}},
    {"NARROWDATE", nullptr, TestBracketedYear, {kEnd}},
    {"ANTROP", "fANTROP ", TestPersonNoun, {kEnd}},
    {"SENOR", "fSENOR ", TestAbbreviatedTitle, {kAntrop, kIni1, kIni2, kN1, kN0, kLunk, kEnd}},
    {"NxVANDERNx", "fNxVANDERNx ", TestVanDer, {kEnd}},
};
static_assert(sizeof(kNodes) / sizeof(kNodes[0]) == kNodeCount);

// The search keeps its trace here while it runs.
struct NameSearch {
  CEngine* engine;
  std::string trace;
};

// Whether the word at the chain's next position can take part in a name;
// no test matches where it cannot.
bool Usable(const NameMatchState& state) {
  return state.engine != nullptr && state.position != 0 && IsUsableNameWord(state.engine, int16_t(state.position));
}

// The longest chain through node from state goes to *chain; false when the
// node's test fails there. The caller has asked Usable of state. The test
// runs on the caller's state, which is put back as it was: most tests fail,
// and the chain (with its path) is copied for a match only. A test changes
// the counters only.
bool Search(NameSearch& search, NodeId node, NameMatchState& state, NameMatchState* chain) {
  const NameRuleNode& rule = kNodes[node];
  const int position = state.position, surnameCount = state.surnameCount, flags = state.flags;
  const std::string* trace = state.trace;
  state.trace = &search.trace;
  const bool matched = rule.test(&state) && state.position != 0;
  if (matched) *chain = state;
  state.position = position;
  state.surnameCount = surnameCount;
  state.flags = flags;
  state.trace = trace;
  if (!matched) return false;
  NameMatchState& r = *chain;
  if (rule.tag != nullptr) r.path += rule.tag;
  search.trace += rule.name;
  search.trace += ' ';
  // The children all test the word at r's position, and no test changes
  // what Usable reads.
  if (!Usable(r)) return true;
  NameMatchState best, s;
  for (const NodeId child : rule.children) {
    if (child == kEnd) break;
    if (Search(search, child, r, &s) && s.position > best.position) best = std::move(s);  // a tie keeps the earlier child
  }
  if (best.position != 0) r = std::move(best);
  return true;
}

// Two titles whose second word is an adjective agreeing with the first make
// no name ("el presidente electo").
bool IsTitleAndAdjective(CEngine* e, int c, const NameMatchState& chain) {
  return chain.path == "fTITUL fTITUL " && IsAdjectiveAt(e, int16_t(c + 1)) != 0 &&
         AgreesAt(e, c, 'n', c + 1, 'a', 0) != 0;
}

}  // namespace

NameMatchState SearchNameRulesFrom(CEngine* engine, int16_t start, std::string* trace) {
  NameSearch search{engine, {}};
  NameMatchState initial;
  initial.engine = engine;
  initial.position = start;
  NameMatchState result;
  if (Usable(initial)) Search(search, kRoot, initial, &result);
  if (trace != nullptr) *trace = search.trace;
  return result;
}

int16_t ApplyProperNameRules(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  LookUpNameRuns(engine);
  GiveTableNameReadings(engine);
  JoinTableNameUnits(engine);
  ApplyTitleRules(engine);
  if (engine->wordCount != 1) return 0;
  for (int16_t c = 1; IsValidPosition(engine, c) != 0; ++c) {
    const NameMatchState chain = SearchNameRulesFrom(engine, c, nullptr);
    if (chain.position - c >= 2 && !IsTitleAndAdjective(engine, c, chain))
      JoinNameChain(engine, c, int16_t(chain.position), chain);
  }
  return 0;
}

void RecognizeProperNameAt(CEngine* engine) { ApplyProperNameRules(engine); }

}  // namespace es_en
