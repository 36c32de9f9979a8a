// The first pass over the tokens of a window.
#include "engine/english_spanish/constructions/time_conjunctions.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/constructions/number_phrases.h"
#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/constructions/token_access.h"

namespace en_es {
namespace {

// Sweeps the token list in a fixed order, one full loop per step, and leaves its results as
// letters in the token codes. A letter "a" loses its 't' category before the later loops read its
// code, and numbers are handled before possessives. Nothing is kept between calls outside the
// engine and its tokens.
constexpr int kAdjectiveMark = 1264;
constexpr int kWordMark = 1327;

// Steps 1 and 2: -ly adverbs and the letter "a".
void MarkAdverbsAndLetters(CEngine* engine) {
  for (int i = 1; i <= TokenCount(engine); ++i) {
    CToken* token = TokenAt(engine, i);
    const char* word = token->sourceText;
    const size_t n = std::strlen(word);
    // Indices into code are 0-based here, so code[5] is position 6. The length test keeps out a
    // bare "ly", and an entry of several words is left alone.
    if (token->code[0] == 'd' && token->code[5] == '0' && token->code[3] != 'v' && std::strchr(word, ' ') == nullptr &&
        n > 2 && word[n - 1] == 'y' && word[n - 2] == 'l')
      token->code[5] = 'D';
  }
  for (int i = 1; i <= TokenCount(engine); ++i) {
    CToken* token = TokenAt(engine, i);
    if (std::strcmp(token->sourceText, "a") != 0 || token->code[0] != 't') continue;
    const char next = Category(engine, i + 1);
    const char letterCase = token->code[29];
    // The word is a letter at the end of the list and before punctuation or a 'c' token. Before a
    // 'v' token an 'L' in position 30 is enough, while a '1' there also needs a '1' in position 2
    // of the next code. The test against 0 is needed because strchr would match the terminator.
    const bool letter = i == TokenCount(engine) || (next != 0 && std::strchr(".,:;?!c", next) != nullptr) ||
                        (next == 'v' && (letterCase == 'L' ||
                                         (CodeLetter(engine, i + 1, 2) == '1' && (letterCase == 'L' || letterCase == '1'))));
    if (!letter) continue;
    char surface[kTokenTextBufferSize];
    std::snprintf(surface, sizeof surface, "%s", token->tokenText);
    token->SetTranslation(kFixedParadigm, 0, surface);
    std::snprintf(token->sourceText, sizeof token->sourceText, "%.127s", surface);
    std::memset(token->code, '0', 9);
    token->dictNumber = -2;
  }
}

// Step 6: the kind of a preposition that is also a conjunction.
char ConjunctionKind(const char* word) {
  // Kinds 1 to 4 are raw byte values, not the digits '1' to '4', so a reader of the mark must
  // compare with numbers; the fallback is the letter 's'.
  if (std::strcmp(word, "until") == 0 || std::strcmp(word, "till") == 0) return 1;
  if (std::strcmp(word, "after") == 0) return 2;
  if (std::strcmp(word, "since") == 0) return 3;
  if (std::strcmp(word, "before") == 0) return 4;
  return 's';
}

}  // namespace

int16_t ApplyTimeConjunctionRules(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  MarkAdverbsAndLetters(engine);
  for (int i = TokenCount(engine); i >= 1; --i) SetCodeLetter(engine, i, kSavedCase, CodeLetter(engine, i, kPosCaseLetter));
  for (int i = 1; i <= TokenCount(engine); ++i)
    if (GetClassExtBlockAt(engine, int16_t(i), 'a')[3] == 'P') SetCodeLetter(engine, i, kAdjectiveMark, 'p');
  for (int i = 1; i <= TokenCount(engine); ++i) {
    CToken* token = TokenAt(engine, i);
    if (!IsNounCode(engine, token->code) || GetNounFeature8At(engine, int16_t(i)) != 'n') continue;
    char* block = GetClassExtBlockAt(engine, int16_t(i), 'n');
    // A block equal to scratchCode is not part of this token's code, so a write there would miss
    // the token and dirty the engine's shared buffer.
    if (block != engine->scratchCode) block[42] = 'n';
    char* shortBlock = GetClassBlockAt(engine, int16_t(i), 'n');
    if (shortBlock != engine->scratchCode) shortBlock[5] = 'o';
  }
  for (int i = 1; i <= TokenCount(engine); ++i) {
    CToken* token = TokenAt(engine, i);
    if (token->code[0] == '0' && token->code[1] == 'l')
      token->code[kConjunctionKindMark - 1] = ConjunctionKind(token->sourceText);
    else if (token->code[0] == 'g' && token->code[1] == 's')
      token->code[kWordMark - 1] = 'I';
  }
  // The category is read after the recogniser has run, so the context rules apply to a token it
  // declined and that is still 'h'.
  for (int i = 1; i <= TokenCount(engine); ++i)
    if (RecogniseNumberAt(engine, int16_t(i)) == 0 && Category(engine, i) == 'h')
      ApplyNumberContextRules(engine, int16_t(i), -1, '0');
  // A call can change the list, so the count is read again on each turn.
  for (int i = 1; i <= TokenCount(engine); ++i) ApplyPossessiveRules(engine, int16_t(i));
  return 0;
}

}  // namespace en_es
