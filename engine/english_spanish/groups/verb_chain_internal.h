// The chain reader's state and the steps its source files share
// (verb_chains.cpp and verb_chain_*.cpp); nothing outside them includes it.
#pragma once

#include <cstdint>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_grammar.h"
#include "engine/english_spanish/groups/group_search.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/groups/verb_chains.h"

namespace en_es {
namespace verb_chain {

inline constexpr int kCode = 1537;
inline constexpr int16_t kFixed = 32000;
inline constexpr char kE9 = '\xE9';
inline constexpr char kAB = '\xAB';
inline bool IsDigit16(char c) { return c >= '1' && c <= '6'; }

struct AuxChainState {
  char slotCode[kChainSlots][kCode];
  int16_t slotWord[kChainSlots + 1] = {};
  int16_t slotCount = 0;
  int16_t verbalCount = 0;
  int pattern = 0;
  int16_t headSlot = 0;
  int16_t start = 0;
  int16_t entryStart = 0;
  int16_t lastWord = 0;
  int16_t groupFirst = 0;
  int mode = 0;
  int flags = 0;
  bool auxSeen = false;
  int16_t commaWord = 0;
  bool adverbComma = false;
  int16_t toWord = 0, toSlot = 0, toAfterFinite = 0;
  bool haveToCandidate = false;
  int16_t justAdverb = 0, negationWord = 0, betterAdverb = 0, hAdverb = 0, adverbAfterAux = 0, rcWord = 0;
  int16_t ingAdjective = 0;  // the first -ing form read as an adjective
  int16_t tAdverbBefore = 0;
  bool finiteTemplate = false, zTemplate = false;
  int connectorKind = 0;
  int16_t connectorWord = 0;
  // The construction with "to" (1 have to, 2 be to, 3 a marked verb + to).
  int16_t removedAux = 0;  // an auxiliary word whose translation goes
  int toKind = 0;
  bool toFound = false, beAdjectiveTo = false, modalToConditional = false;
  bool probe() const { return (flags & kChainProbe) != 0; }
};

inline char SlotSub(const AuxChainState& s, int k) { return s.slotCode[k][1]; }

inline void Vanish(CEngine* e, int16_t i) { g_laterRules.setWordTranslation(e, i, "", kFixed, 0); }

inline bool IsAdverbCodeAt(CEngine* e, int16_t i, bool strict) {
  return InSentence(e, i) && IsAdverbCode(e, e->words[i].code, strict);
}

// Letter k of the short block of class c of word i; NUL when it has none.
inline char BlockLetter(CEngine* e, int16_t i, char c, int k) {
  if (!InSentence(e, i)) return '\0';
  const char* b = GetClassBlockAt(e, i, c);
  return b != nullptr ? b[k - 1] : '\0';
}
inline char ExtBlockLetter(CEngine* e, int16_t i, char c, int k) {
  if (!InSentence(e, i)) return '\0';
  const char* b = GetClassExtBlockAt(e, i, c);
  return b != nullptr ? b[k - 1] : '\0';
}

struct Finish {
  bool P = false, E = false, M = false, infinitive = false, future = false, conditional = false;
  bool mark8 = false;
  bool causative = false;  // the causative rewrite ran
  char voice = '0';
};

// Flags of each chain pattern.
enum : unsigned { kP = 1, kF = 2, kG = 4, kU = 8, kC = 16, kR = 32, kA = 64 };

void ReadSlots(CEngine* e, AuxChainState& s, int16_t j);
unsigned PatternFlags(int p);
// The degree adverbs standing inside the chain's words first..last ("muy",
// "casi"); the verbal slots are their boundaries, the slot after the chain
// the one past them. An 'H' adverb's sense is carried by the chain.
void SettleChainAdverbs(CEngine* e, const AuxChainState& s, int16_t first, int16_t last);
// The first word of a lone form's stretch: back from the start over the
// words of the clause up to a comma or a conjunction.
int16_t StretchStart(CEngine* e, int16_t start);
void FinishAuxiliaryGroup(CEngine* e, AuxChainState& s, Finish& f);
int Decline(AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head);
int16_t VerbBase();
// Which construction with "to" follows the chain (have to, be to, a marked
// verb + to).
void DetectToConstruction(CEngine* e, AuxChainState& s);
// The rewrite of a construction with "to": H carries the construction, T
// vanishes and the chain is read again from H over the infinitive.
void RewriteToConstruction(CEngine* e, AuxChainState& s, const Finish& f, bool perfect, int16_t* head);
// The group continuation: a lone verb form takes its tense and voice from
// the group r on the stack that it is coordinated with.
int GroupContinuation(CEngine* e, AuxChainState& s, int16_t r, int16_t* start, int16_t* groupFirst, int16_t* head);
// The predicate continuation: a lone verb form continues the clause's last
// open predicate.
int PredicateContinuation(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head);
// The direct continuation: the group code of the chain and its words.
int DirectContinuation(CEngine* e, AuxChainState& s, int16_t* start, int16_t* groupFirst, int16_t* head,
                       int16_t callerHead, int16_t callerFirst);

}  // namespace verb_chain
}  // namespace en_es
