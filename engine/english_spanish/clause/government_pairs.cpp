// The government-pair layout, the pair look-ups and the table of Spanish
// prepositions.
#include "engine/english_spanish/clause/government_pairs.h"

#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/synthesis_hooks.h"

namespace en_es {

// Row order is search order; the row after 0x0B is passed over, the next
// ends the search.
const SpanishPreposition g_spanishPrepositions[kSpanishPrepositionRows] = {
    {'B', 0, "a"},
    {'C', 0, "con"},
    {'D', 0, "contra"},
    {'E', 0, "de"},
    {'F', 0, "hacia"},
    {'G', 0, "hasta"},
    {'H', 0, "en"},
    {'I', 0, "por"},
    {'J', 0, "para"},
    {'1', 0, "sobre"},
    {'S', 0, "sin"},
    {'Y', 0, ""},
    {'t', 0, ""},
    {'j', 0, "seg\xA3n"},
    {'l', 0, "a lo largo de"},
    {'m', 0, "durante"},
    {'n', 0, "conforme a"},
    {'o', 0, "menos de"},
    {'p', 0, "acerca de"},
    {'r', 0, "en contra de"},
    {'s', 0, "tras"},
    {'u', 0, "ante"},
    {'v', 0, "a favor de"},
    {'w', 0, "a por"},
    {'x', 0, "para con"},
    {'y', 0, "en cuanto a"},
    {'z', 0, "frente a"},
    {'a', 0, "bajo"},
    {'W', 0, "entre"},
    {'Z', 0, "dentro de"},
    {0x94, 0, "como"},
    {'e', 0, "detr\xA0s de"},
    {'Q', 0, "despu\x82s de"},
    {'h', 0, "antes de"},
    {'i', 0, "junto a"},
    {'k', 0, "en medio de"},
    {'q', 0, "por encima de"},
    {'V', 0, "encima de"},
    {'A', 0, "debajo de"},
    {'K', 0, "al lado de"},
    {'L', 0, "cerca de"},
    {'M', 0, "enfrente de"},
    {'N', 0, "lejos de"},
    {'O', 0, "a causa de"},
    {'P', 0, "desde"},
    {0x0B, 0, ""},
    {0, 0, "continue"},
    {0, 0, nullptr},
};

namespace {

// Code positions count from 1, so position 1 is code[0] and position 1196 is code[1195]. The
// result is unsigned because letters above 0x7F, such as 0xA1, would compare as negative numbers
// through a signed char.
inline unsigned char At(const char* code, int position) { return static_cast<unsigned char>(code[position - 1]); }
// strchr also finds the terminating NUL of the set, so without the test for 0 an unset position
// would count as a member of every set.
inline bool In(unsigned char c, const char* set) { return c != 0 && std::strchr(set, c) != nullptr; }
inline bool IsEmptyLetter(unsigned char c) { return c == '0' || c == ' ' || c == 0; }

// The block byte of code position p of a block that begins at position 31.
inline char* PairAt(char* block, int16_t position) { return block + (position - kLongAreaStart); }

// Walks the set's ten pairs for c: the Spanish letter of the matching pair,
// or of the last pair read; found is c or '0'.
GovernmentPair WalkSet(CEngine* engine, char* code, char set, unsigned char c, bool* matched) {
  // Both letters start as '0'; this is the result when the set letter is unknown or the code has
  // no block for it.
  GovernmentPair pair;
  *matched = false;
  const GovernmentPairSet* s = FindGovernmentPairSet(set);
  char* block = s != nullptr ? GetGovernmentSetBlock(engine, code, set) : nullptr;
  if (block == nullptr) return pair;
  for (int16_t position : s->positions) {
    // Position 41, for example, lies at offset 10 of a block that begins at position 31, with its
    // Spanish letter at offset 11.
    const char* at = PairAt(block, position);
    // The Spanish letter is taken before the comparison, so a walk without a match leaves the
    // letter of the tenth pair in the result. Callers must judge success by the English letter or
    // by matched, not by the Spanish letter.
    pair.spanish = static_cast<unsigned char>(at[1]);
    // The comparison makes no exception for empty pairs: c = '0' matches the first empty one and
    // sets matched.
    if (static_cast<unsigned char>(at[0]) == c) {
      pair.english = c;
      *matched = true;
      return pair;
    }
  }
  pair.english = '0';
  return pair;
}

// The usage letter of a verb code, settled for an 'r' (either use).
unsigned char VerbUsage(CEngine* engine, const char* code) {
  unsigned char u = static_cast<unsigned char>(g_synthesisHooks.getCodeLetter(engine, 12, code));
  const unsigned char category = At(code, 1);
  if (u != 'r') return u;
  // Outside categories g, e and z an 'r' is settled here: 'i' or 'l' as complement kind, or
  // transitivity 't', gives 't', and everything else gives 'i'. An 'r' can therefore leave this
  // function only for those three categories.
  if (!In(category, "gez")) return (In(At(code, kPosComplementKind), "il") || At(code, kPosTransitivity) == 't') ? 't' : 'i';
  if (category == 'g' && In(At(code, kPosTransitivity), "it")) return At(code, kPosTransitivity);
  return u;
}

// Overwrites the pairs in place. The result tells only that the block exists; it is 1 even if all
// ten pairs were empty before.
int16_t ClearSet(CEngine* engine, char* code, const GovernmentPairSet& s) {
  char* block = GetGovernmentSetBlock(engine, code, s.set);
  if (block == nullptr) return 0;
  for (int16_t position : s.positions) {
    char* at = PairAt(block, position);
    at[0] = '0';
    at[1] = '0';
  }
  return 1;
}

}  // namespace

// The result points into the constant table, so it stays valid and is not to be freed.
const GovernmentPairSet* FindGovernmentPairSet(char set) {
  for (const GovernmentPairSet& s : kGovernmentPairSets)
    if (s.set == set) return &s;
  return nullptr;
}

const SpanishPreposition* FindSpanishPreposition(unsigned char letter) {
  // The smaller of the two bounds counts. With 48 rows and a search maximum of 49, the row count
  // keeps r inside the array.
  for (int r = 0; r < kSpanishPrepositionRows && r < kSpanishPrepositionSearchMax; ++r) {
    const SpanishPreposition& row = g_spanishPrepositions[r];
    // Rows with letter 0 are dealt with before the letters are compared, so a search for letter 0
    // can't match one of them. "continue" leads on to the next row, and any other such row ends
    // the search.
    if (row.letter == 0) {
      if (row.text != nullptr && std::strcmp(row.text, "continue") == 0) continue;
      break;
    }
    // The first matching row wins. A row with an empty text, such as 'Y', is returned like the
    // others.
    if (row.letter == letter) return &row;
  }
  return nullptr;
}

// The transfer's look-up over the same table: the text (1025 bytes) and value.
int GetSpanishPreposition(CEngine*, char letter, int16_t* value, char* text) {
  // Both outputs are optional and are reset before the search, so a failed look-up doesn't leave
  // values of an earlier call in them.
  if (text) text[0] = '\0';
  if (value) *value = 0;
  const SpanishPreposition* row = FindSpanishPreposition(static_cast<unsigned char>(letter));
  if (row == nullptr) return 0;
  // The text can't be null here, because the one row without a text has letter 0 and is never
  // returned. The copy has no length check, so the caller's buffer must be large enough. An empty
  // text still gives 1, which tells a dropped preposition from an unknown letter.
  if (text) std::strcpy(text, row->text);
  if (value) *value = row->value;
  return 1;
}

char* GetGovernmentSetBlock(CEngine* engine, char* code, char set) {
  const GovernmentPairSet* s = FindGovernmentPairSet(set);
  if (code == nullptr || s == nullptr) return nullptr;
  char block = s->block;
  // Only the block letter changes; the position list of the verb set stays in use, so the pairs
  // lie at the same offsets in the adverb block.
  if (block == 'v' && At(code, 1) == 'd' && At(code, 1196) == 'p') block = 'd';
  char* found = GetClassExtBlock(engine, code, block);
  // The scratch code as a result counts as "no block". Turning it into null keeps callers from
  // reading pairs out of it or writing pairs into it.
  return found == engine->scratchCode ? nullptr : found;
}

unsigned char GetPrepositionClassLetter(const char* code) {
  if (code == nullptr) return '0';
  if (At(code, 1) == '=') return '=';
  const unsigned char c = At(code, 5);
  if (c == 'l' && At(code, 6) == 'u') return 'g';
  if (c == 's' && At(code, 7) != 'k') return '0';
  // Position 5 is passed on as it stands, so a blank or 0 can come back as well as '0'.
  // GovernsPreposition tests for all three.
  return c;
}

GovernmentPair FindGovernmentPair(CEngine* engine, const char* constCode, unsigned char c) {
  GovernmentPair none;
  if (constCode == nullptr) return none;
  char* code = const_cast<char*>(constCode);  // read only
  const bool verb = IsVerbCode(engine, code);
  // This request must be answered before a walk, as it asks for a letter of the code and not for a
  // pair. The English letter of the answer is 0, not '0'.
  if (c == 0) {
    if (!verb) return none;
    return {0, static_cast<unsigned char>(g_synthesisHooks.getCodeLetter(engine, 9, code))};
  }
  bool matched = false;
  if (verb) {
    const unsigned char u = VerbUsage(engine, code);
    const unsigned char category = At(code, 1);
    // The tests from here to the usage letter are in order of precedence, and the first that holds
    // picks the one set to be read. A miss in that set isn't followed by a look into another one;
    // only usage 'r' has a second try.
    if (In(category, "ze")) return WalkSet(engine, code, 'p', c, &matched);
    if (At(code, 1279) == 'm' && !IsEmptyLetter(At(code, 6))) return WalkSet(engine, code, 'p', c, &matched);
    if (At(code, 1137) == 's') return WalkSet(engine, code, 's', c, &matched);
    if (u == 'i') return WalkSet(engine, code, 'i', c, &matched);
    GovernmentPair pair = WalkSet(engine, code, 't', c, &matched);
    // An 'r' that VerbUsage left open tries the transitive set first and the intransitive set
    // after a miss. The second result replaces the first even if it is a miss too.
    if (!matched && In(category, "gez") && u == 'r') pair = WalkSet(engine, code, 'i', c, &matched);
    return pair;
  }
  // Sets 'n', 'a' and 'd' lie at the same positions of their blocks: each
  // code reads the block of its own class.
  if (IsNounCode(engine, code) && At(code, 3) != 'r') return WalkSet(engine, code, 'n', c, &matched);
  // A noun code with 'r' at position 3 also gets this far and is tested as an adjective and as a
  // 'd' code before it gives no pair.
  if (IsAdjectiveCode(engine, code)) return WalkSet(engine, code, 'a', c, &matched);
  if (At(code, 1) == 'd') return WalkSet(engine, code, 'd', c, &matched);
  return none;
}

GovernmentPair FindComplementPair(CEngine* engine, unsigned char c, const char* complementCode) {
  if (complementCode == nullptr) return {};
  // Either condition is enough; the code is turned down only when both fail.
  if (At(complementCode, 1) != 'n' && At(complementCode, 2) != 0xA1) return {};
  bool matched = false;
  return WalkSet(engine, const_cast<char*>(complementCode), 'f', c, &matched);
}

bool HasGovernmentLetter(CEngine* engine, unsigned char c, const char* code, char set) {
  const GovernmentPairSet* s = FindGovernmentPairSet(set);
  // An empty letter must be refused, since a cleared pair holds '0' and would count as a match.
  if (s == nullptr || code == nullptr || IsEmptyLetter(c)) return false;
  char* block = GetGovernmentSetBlock(engine, const_cast<char*>(code), set);
  if (block == nullptr) return false;
  for (int16_t position : s->positions)
    if (static_cast<unsigned char>(*PairAt(block, position)) == c) return true;
  return false;
}

int16_t GovernsPreposition(CEngine* engine, const char* prepositionCode, const char* governorCode,
                           const char* pairSets) {
  if (prepositionCode == nullptr || governorCode == nullptr || !In(At(prepositionCode, 1), "p=")) return 0;
  const unsigned char c = GetPrepositionClassLetter(prepositionCode);
  if (IsEmptyLetter(c)) return 0;
  // A null and an empty list mean the same: the governor's category and usage choose the set.
  if (pairSets != nullptr && pairSets[0] != '\0') {
    // With "ti" the 't' set is tested first and 'i' only if that fails. A letter that names no set
    // counts as not governing.
    for (const char* s = pairSets; *s != '\0'; ++s)
      if (HasGovernmentLetter(engine, c, governorCode, *s)) return 1;
    return 0;
  }
  // A miss gives '0' as the English letter, and c can't be '0' at this point, so equality proves a
  // real match.
  return FindGovernmentPair(engine, governorCode, c).english == c ? 1 : 0;
}

int16_t ClearGovernmentPairs(CEngine* engine, char* code, char set) {
  if (code == nullptr) return 0;
  if (set != 'e') {
    const GovernmentPairSet* s = FindGovernmentPairSet(set);
    return s != nullptr ? ClearSet(engine, code, *s) : 0;
  }
  int16_t any = 0;
  // ClearSet runs for each set whatever the earlier results were; sets whose block the code lacks
  // add 0.
  for (const GovernmentPairSet& s : kGovernmentPairSets) any = int16_t(ClearSet(engine, code, s) | any);
  return any;
}

int16_t ClearWordGovernmentPairs(CEngine* engine, int16_t i, char set) {
  if (!IsWordIndex(engine, i)) return 0;
  return ClearGovernmentPairs(engine, GetWordCode(engine, i), set);
}

// Copies the pairs of one set into another, pair by pair; 'e' copies every
// set into the same set of the target. 1 when something was copied.
int CopyGovernmentPairs(CEngine* engine, const char* source, char* target, char sourceSet, char targetSet) {
  if (source == nullptr || target == nullptr) return 0;
  if (sourceSet == 'e') {
    // With 'e' the target set is ignored. A copy of a code onto itself counts as done, though
    // nothing is written.
    if (source == target) return 1;
    int any = 0;
    for (const GovernmentPairSet& s : kGovernmentPairSets)
      any |= CopyGovernmentPairs(engine, source, target, s.set, s.set);
    return any;
  }
  const GovernmentPairSet* from = FindGovernmentPairSet(sourceSet);
  const GovernmentPairSet* to = FindGovernmentPairSet(targetSet);
  if (from == nullptr || to == nullptr) return 0;
  // 'n', 'a' and 'd' share one position list: among them one code copies
  // nothing.
  auto list = [](char s) { return s == 'a' || s == 'd' ? 'n' : s; };
  // Within one code, 't' to 't' or 'a' to 'n' ends here with 1, while 't' to 'i' goes on and is
  // really copied.
  if (source == target && list(sourceSet) == list(targetSet)) return 1;
  // The source block may be the scratch code, which the target look-up
  // resets: read the pairs first.
  char* fromBlock = GetGovernmentSetBlock(engine, const_cast<char*>(source), sourceSet);
  if (fromBlock == nullptr) return 0;
  char pairs[kPairsPerSet][2];
  // Pairs keep their index, not their position: from 't' to 'f', pair 1 is read at 41 and 42 and
  // written at 37 and 38.
  for (int k = 0; k < kPairsPerSet; ++k) std::memcpy(pairs[k], PairAt(fromBlock, from->positions[k]), 2);
  char* toBlock = GetGovernmentSetBlock(engine, target, targetSet);
  // No pair has been written so far, so a target without the block keeps its pairs.
  if (toBlock == nullptr) return 0;
  for (int k = 0; k < kPairsPerSet; ++k) std::memcpy(PairAt(toBlock, to->positions[k]), pairs[k], 2);
  return 1;
}

}  // namespace en_es
