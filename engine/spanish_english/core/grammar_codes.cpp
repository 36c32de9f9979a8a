// The grammar-code core and the named members generated from its table.
#include "engine/spanish_english/core/grammar_codes.h"

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/homonym_scan.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/verb_codes.h"

namespace es_en {

namespace {

// An exact comparison: 'X' is no wildcard here, so a setter given 'X' writes only readings whose
// class letter is literally 'X'.
bool IsOfClass(const CHomonym* h, char cls) { return h->partOfSpeech == cls; }

// A position outside the code is ignored silently. Only the code letter changes: writing position
// 0 leaves partOfSpeech as it was, and the class filters go by partOfSpeech.
void WriteLetter(CHomonym* h, int16_t k, char ch) {
  if (k >= 0 && k < kGrammarCodeSize) h->grammarCode[k] = ch;
}

}  // namespace

// --- Core --------------------------------------------------------------------------------

int16_t WordGetCode1(CEngine* e, CWord* word) { return WordGetCode(e, word, 1); }
int16_t GetCode1At(CEngine* e, int16_t pos) { return WordGetCode(e, GetWordAt(e, pos), 1); }

void WordSetCodeOfClass(CEngine*, CWord* word, char cls, int16_t k, char ch) {
  ForEachReading(word, [&](CHomonym* h) {
    if (IsOfClass(h, cls)) WriteLetter(h, k, ch);
  });
}
void SetCodeOfClassAt(CEngine* e, int16_t pos, char cls, int16_t k, char ch) {
  WordSetCodeOfClass(e, GetWordAt(e, pos), cls, k, ch);
}

void WordSetCode(CEngine*, CWord* word, int16_t k, char ch) {
  ForEachReading(word, [&](CHomonym* h) { WriteLetter(h, k, ch); });
}
void SetCodeAt(CEngine* e, int16_t pos, int16_t k, char ch) { WordSetCode(e, GetWordAt(e, pos), k, ch); }

// A null word or a null code leaves everything unchanged, so the position forms below can pass on
// a failed look-up.
static void WordSetGrammarCode(CWord* word, const char* code, int16_t len) {
  if (word != nullptr && code != nullptr) word->SetGrammarCode(code, len);
}
void SetGrammarCodeAt(CEngine* e, int16_t pos, const char* code, int16_t len) {
  WordSetGrammarCode(GetWordAt(e, pos), code, len);
}
void SetGrammarCodeAtAlt(CEngine* e, int16_t pos, int16_t alt, const char* code, int16_t len) {
  WordSetGrammarCode(GetWordAtAlt(e, pos, alt), code, len);
}

void WordSetCodeRebuildingFeatures(CEngine* e, CWord* word, char cls, int16_t k, char ch) {
  WordSetCodeOfClass(e, word, cls, k, ch);
  // Runs after the write so that the decoding sees the new letter.
  ForEachReading(word, [&](CHomonym* h) { DecodeFeatureMatrix(word, h); });
}

// --- Paradigm numbers -----------------------------------------------------------------------

// The paradigm number of a paradigm letter by the rule of its class letter:
// 'n' letter - 40, 'a' letter + adjective base - 40 ('!' = none when bangIsNone),
// 'v' letter + verb base - 40; any other rule 0.
static int16_t ParadigmFromLetter(int16_t letter, int16_t rule, bool bangIsNone) {
  // With rule 'n' the letter '-' (45) gives 5 and '(' (40) gives 0. A letter of 0, as read when
  // there is no reading, gives -40 under 'n', not 0.
  switch (rule) {
    case 'n': return static_cast<int16_t>(letter - 40);
    case 'a':
      // Without this test '!' (33) would come out as the adjective base - 7.
      if (bangIsNone && letter == '!') return 0;
      return static_cast<int16_t>(letter + g_adjectiveParadigmBase - 40);
    case 'v': return static_cast<int16_t>(letter + g_verbParadigmBase - 40);
    default: return 0;
  }
}

// cls picks the reading whose letter 3 is read and rule picks the arithmetic, so the two may
// differ.
int16_t WordGetClassParadigm(CEngine* e, CWord* word, char cls, char rule) {
  return ParadigmFromLetter(WordGetCodeOfClass(e, word, cls, 3), rule, true);
}

// Grammar-code positions of the word parts 0 to 3: class letter, second letter
// (not read here), paradigm letter.
static constexpr int16_t kWordPartPositions[3][4] = {
    {362, 366, 370, 374}, {363, 367, 371, 375}, {364, 368, 372, 376}};

// Takes its rule from the code itself: for part 1, 'n' at 366 and '-' at 368 give 45 - 40 = 5.
// Unlike in WordGetClassParadigm, '!' is computed like any other letter here.
int16_t WordGetPartParadigm(CEngine* e, CWord* word, int16_t part) {
  if (part < 0 || part > 3 || FirstHomonym(word) == nullptr) return 0;
  int16_t cls = WordGetCode(e, word, kWordPartPositions[0][part]);
  return ParadigmFromLetter(WordGetCode(e, word, kWordPartPositions[2][part]), cls, false);
}
int16_t GetPartParadigmAt(CEngine* e, int16_t pos, int16_t part) {
  return WordGetPartParadigm(e, GetWordAt(e, pos), part);
}

// The digit '2' gives 2. No reading gives 0, but a reading with a zero letter there gives -48.
int16_t WordGetCode360Digit(CEngine* e, CWord* word) {
  return FirstHomonym(word) != nullptr ? static_cast<int16_t>(WordGetCode(e, word, 360) - '0') : 0;
}
int16_t GetCode360DigitAt(CEngine* e, int16_t pos) { return WordGetCode360Digit(e, GetWordAt(e, pos)); }

// --- Further members ---------------------------------------------------------------------------

void MakeNounAt(CEngine* e, int16_t pos) {
  CWordSlot* slot = GetSlotAt(e, pos);
  CWord* word = slot != nullptr ? slot->GetAt(slot->current) : nullptr;
  if (word == nullptr) return;
  static constexpr struct { int16_t k; char ch; } kNounLetters[] = {
      {0, 'n'}, {4, '0'}, {5, '0'}, {8, 'x'}, {31, '0'}, {32, 'H'}, {35, '0'}};
  // The class is held in the word, in each reading's partOfSpeech and in letter 0 of its code. All
  // three change together, because class look-ups go by partOfSpeech while position getters read
  // the code. Positions not in the table keep their earlier letters.
  word->wordClass = 'n';
  ForEachReading(word, [&](CHomonym* h) {
    h->partOfSpeech = 'n';
    for (const auto& letter : kNounLetters) WriteLetter(h, letter.k, letter.ch);
  });
}

// Compares across all pairs of noun readings: if A's have 'H' and 'C' and one of B's has 'C', the
// result is 1.
int16_t WordsShareNounCode32(CEngine* e, CWord* a, CWord* b) {
  return AnyReading(a, [&](CHomonym* h) {
    return IsOfClass(h, 'n') && WordHasNounCode32(e, b, static_cast<char>(CodeLetter(h, 32)));
  });
}
int16_t ShareNounCode32At(CEngine* e, int16_t posA, int16_t posB) {
  return WordsShareNounCode32(e, GetWordAt(e, posA), GetWordAt(e, posB));
}

// Only the two results are compared, so positions that both yield the same fallback value also
// count as equal.
int16_t SameNounSemClassAt(CEngine* e, int16_t posA, int16_t posB) {
  return GetNounSemClassAt(e, posA) == GetNounSemClassAt(e, posB);
}

static bool HasAgeAdjectiveReading(CEngine* e, CWord* w) {
  return WordHasCodeIn(e, w, 'a', kPosSecondSemantic, "34") || WordHasCode(e, w, 'a', 30, 'f');
}

// The result is 1 or 0, not the index of the alternative found. While a word list exists only the
// word at pos is asked; otherwise every alternative of the slot is tried, not just the current
// one, and a missing slot gives 0.
int16_t FindAltWithAdjectiveCode32Or30At(CEngine* e, int16_t pos) {
  if (e != nullptr && e->wordList != nullptr) return HasAgeAdjectiveReading(e, GetWordAt(e, pos));
  CWordSlot* slot = GetSlotAt(e, pos);
  for (int i = 0; slot != nullptr && i < slot->Count(); ++i)
    if (HasAgeAdjectiveReading(e, slot->GetAt(i))) return 1;
  return 0;
}

int16_t IsAdverbCode20nAt(CEngine* e, int16_t pos) {
  CWord* w = GetWordAt(e, pos);
  return w != nullptr ? WordIsAdverbCode20n(e, w) : 0;
}

}  // namespace es_en
