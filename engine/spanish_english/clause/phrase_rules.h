// The phrase-structure rules: before the clause structure is analysed, the
// words of one clause level are built into phrases (names, appositions,
// enclosed words, determiners with their nouns, "de" chains, fixed shapes
// such as "as much as", "one of", "why", "from ... to"). Every later clause
// rule and the synthesis work on the positions these rules leave.
//
// Conventions:
// - Sentence stage only (0-based CSentence positions); k is a clause level
//   0..4, any other level is refused and nothing changes.
// - Every edit goes through the sentence edits (sentence_edits.h), so the
//   clause frame store keeps naming the same words.
// - A rule tests all of its conditions before its first change: it applies
//   completely or not at all. English texts the rules write themselves come
//   from kPhraseTexts (engine text, code page 850).
// - Nothing throws; the rules keep no state between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/spanish_english/core/features.h"

namespace es_en {

class CEngine;

// The scan record of one call of ApplyPhraseStructureRules, owned by it.
struct PhraseScanState {
  int16_t pos = -1;       // the cursor: the position the current step examines
  int16_t cycleEnd = -1;  // clauseEnd[k] as it stood when the cycle began
  // Set when pass D attaches a post-modifier to the noun before it; cleared
  // once per call (and by pass D's general branch), not at each cycle.
  bool postModifierAttached = false;
  // Scratch copies for the rules of passes C and D; each rule uses only the
  // copy it made itself.
  // Set by pass E's "the ... the" for the rest of the pass; cleared when
  // pass E begins.
  bool proportional = false;
  GovernmentFrame governmentCopy = {};
  PackedGovernment packedCopy = {};
  ValencySlot valencyCopy[2] = {};
};

// How a rule lets the pass go on.
enum class PhraseStep : uint8_t {
  kNextRule,      // the next rule of the pass tries the cursor position
  kNextPosition,  // the step ends; the pass goes on at the cursor plus one
  kSamePosition,  // the step ends; the cursor position is examined again from the first rule
  kEndPass,       // the pass ends here
};

// One rule of a pass: it reads the cursor s.pos and may move it.
using PhraseRule = PhraseStep (*)(CEngine* engine, PhraseScanState& s, int16_t k);

// What a rule needs before it can change anything or answer other than
// `skipped`: at up to three positions around the cursor, a reading of one of
// the class letters (ClassBits) in the current word, or with alternatives in
// any word of the position. A rule whose guard fails is not called.
struct PhraseGuardTerm {
  int8_t offset = 0;          // from the cursor, kGuardFirstOffset..kGuardLastOffset
  bool alternatives = false;  // any alternative of the position, not only the current one
  uint64_t classes = 0;       // 0: no term
};
struct PhraseGuard {
  PhraseGuardTerm terms[3] = {};
  PhraseStep skipped = PhraseStep::kNextRule;
  // A further test the rule needs, asked after the terms; it changes nothing.
  bool (*test)(CEngine* engine, int p) = nullptr;
  // The rule changes no word: what the frame read of them still holds after it.
  bool keepsWords = false;
  bool hasTest = false;  // test is set (known at compile time, unlike the pointer)
};
inline constexpr int kGuardFirstOffset = -2;
inline constexpr int kGuardLastOffset = 4;

// The rules of a table (at most 64) by the class letters that their guards
// want of the current words at the offsets -1 to 2 (bit i stands for rule
// i): byClass[o + 1][b] holds the rules whose term at o admits class bit b,
// always[o + 1] those without a term there. `tested` holds the rules whose
// guard the frame still asks: other terms (alternatives, further offsets) or
// a further test. A rule that answers other than kNextRule uncalled is in
// every `always`, and in `tested` and `testsAll`: all of its terms are asked.
inline constexpr int kIndexedFirstOffset = -1;
inline constexpr int kIndexedOffsets = 4;
struct PhraseRuleIndex {
  uint64_t always[kIndexedOffsets] = {};
  uint64_t byClass[kIndexedOffsets][64] = {};
  uint64_t tested = 0;
  uint64_t testsAll = 0;
};

// The rules of one pass in their order; guards and their index, when given,
// one guard per rule.
struct PhraseRuleTable {
  const PhraseRule* rules = nullptr;
  size_t count = 0;
  const PhraseGuard* guards = nullptr;
  const PhraseRuleIndex* index = nullptr;
};

// The five passes of a cycle. Pass E never examines the level's last position.
struct PhrasePasses {
  PhraseRuleTable a, b, c, d, e;
};

// The built-in passes: A (names, appositions, enclosed words, then the
// prepositional idioms), B (determiners, name lists, bracketed groups, then
// the preposition joined into a quantity), C (the "from ... to" range first,
// then the rules of phrase_pass_cde.cpp), D and E (phrase_pass_cde.cpp).
const PhrasePasses& BuiltInPhrasePasses();
// The tables of passes C (after the range rule), D and E; the later rules
// plug in there without touching the frame.
PhraseRuleTable PassCRules();
PhraseRuleTable PassDRules();
PhraseRuleTable PassERules();

// Sets level 0 to the sentence clause, chooses the date prepositions, then
// runs ApplyPhraseStructureRules(0). Declared in clause_passes.h.
void RunPhraseRules(CEngine* engine);

// Repeats cycles of passes A to E over level k until a cycle leaves the
// level no shorter than it found it.
void ApplyPhraseStructureRules(CEngine* engine, int16_t k);
// The same cycles over the given passes (tests plug their own rules in).
void ApplyPhraseStructureRulesWith(CEngine* engine, int16_t k, const PhrasePasses& passes);

// Joins adjectives and participles to the noun or pronoun before them, and
// the adjective complement of the predicate with a second or third adjective
// behind separators; repeats scans while a scan shortened the level. 1 when
// a join was made, else 0. Called by the clause transfer and synthesis
// after the level's valency is chosen.
int16_t JoinAdjectivesToNouns(CEngine* engine, int16_t k);

// --- Relative and prepositional constructions (run by the passes) -----------------------

// At the cursor: preposition, noun, "de", noun -> one adverb "at the distance
// of" (the cursor moves one to the left); then preposition code 3 'o' with an
// interrogative pronoun -> one subordinator "why". The level is not read.
void TranslatePrepositionalIdioms(CEngine* engine, PhraseScanState& s, int16_t k);
// A preposition of code 3 0xE2 joins the numeral or quantity group after it.
void JoinPrepositionIntoQuantity(CEngine* engine, PhraseScanState& s, int16_t k);
// "de"/"desde" group "a"/"hasta" group -> "from" ... "to", the first group,
// the second preposition and the second group joined into one position.
void TranslateFromToRange(CEngine* engine, PhraseScanState& s, int16_t k);
// Noun group p, its attached modifier p+1, the preposition p+2 it governs and
// the complement p+3 become one position (always), with "which is" / "who
// is" / "which are" / "who are" or the dropped final comma or conjunction
// where the group needs it. The caller guarantees p..p+3 are valid.
void JoinRelativeComplement(CEngine* engine, int16_t p);

// --- The English texts the rules write themselves -------------------------------------

enum class PhraseText : uint8_t {
  kOf, kOne, kMore, kAsMuchAs, kSoMuchAs, kAndSomething, kSilent, kWhy, kAtTheDistanceOf,
  kFrom, kTo, kWhichIs, kWhoIs, kWhichAre, kWhoAre, kSpace, kPeriod, kIn, kAsSoonAs, kComma, kFor,
  kThan, kAs, kThe, kLike, kPer,
};
inline constexpr const char* kPhraseTexts[] = {
    "of", "one", "more", "as much as", "so much as", "and something", "@", "why", "at the distance of",
    "from", "to", "which is", "who is", "which are", "who are", "space", "period", "in", "as soon as", ",", "for",
    "than", "as", "the", "like", "per",
};
static_assert(std::size(kPhraseTexts) == static_cast<size_t>(PhraseText::kPer) + 1);
inline constexpr const char* PhraseTextOf(PhraseText t) { return kPhraseTexts[static_cast<size_t>(t)]; }

}  // namespace es_en
