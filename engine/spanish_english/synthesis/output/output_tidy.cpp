// The tidy passes over a finished window text. Every deletion goes through
// ReplaceOutputText, so the target spans stay on their words, and the scan
// looks at the changed place again.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/char_tests.h"
#include "engine/core/kept_tokens.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/synthesis/output/output_assembly.h"
#include "engine/spanish_english/synthesis/output/output_text.h"

namespace es_en {

namespace spanish_english {

namespace {

constexpr char kStopMarks[] = ",.;:!?";
constexpr char kGuillemetOpen = '\xAE';   // code page 850
constexpr char kGuillemetClose = '\xAF';

int32_t Used(const CEngine* e) { return e->outputState.outputUsed; }
char At(const CEngine* e, int32_t k) { return k >= 0 && k < Used(e) ? e->outputText[k] : '\0'; }
bool Delete(CEngine* e, int32_t k, int32_t n) { return ReplaceOutputText(e, k, n, "") != 0; }
bool IsWordChar(char c) { return (CharClassOf(c) & (CHAR_LOWER | CHAR_UPPER | CHAR_DIGIT)) != 0; }
bool In(const char* set, char c) { return c != '\0' && std::strchr(set, c) != nullptr; }

// A '-' or '/' (not of "//" or "--", no minus sign, no path) with a blank on
// one side only loses it; the blanks that led the input are not its to take.
bool TidyDash(CEngine* e, int32_t k) {
  const char c = At(e, k);
  if (c != '-' && c != '/') return false;
  if (zelvo::KeepsBlankBefore(e->outputText, Used(e), k)) return false;
  if (k <= e->leadingBlanks) return false;  // a dash that opens the text keeps its blank
  const bool left = k - 1 >= e->leadingBlanks && At(e, k - 1) == ' ';
  const bool right = At(e, k + 1) == ' ';
  if (left == right) return false;
  return Delete(e, left ? k - 1 : k + 1, 1);
}

// Guillemets hold their text without blanks, like brackets.
bool Opens(CEngine* e, char c) { return IsOpeningBracket(e, c) || c == kGuillemetOpen; }
bool Closes(CEngine* e, char c) { return IsClosingBracket(e, c) || c == kGuillemetClose; }

void TidyBrackets(CEngine* e) {
  for (int32_t k = 0; k < Used(e) - 1; ++k) {
    const char c = At(e, k), next = At(e, k + 1);
    bool changed = false;
    if (c == ' ' && (next == ',' || Closes(e, next)))
      changed = Delete(e, k, 1);
    else if (next == ' ' && Opens(e, c))
      changed = Delete(e, k + 1, 1);
    else
      changed = TidyDash(e, k);
    if (changed) k = k > 1 ? k - 2 : -1;
  }
}

void TidyDoubleBlanks(CEngine* e) {
  for (int32_t k = e->leadingBlanks; k < Used(e) - 1; ++k)
    if (At(e, k) == ' ' && At(e, k + 1) == ' ' && Delete(e, k + 1, 1)) --k;
}

// A comma before a stop mark goes (with a blank between them) unless a
// letter or digit follows the mark or the mark opens "..".
void TidyStrayCommas(CEngine* e) {
  for (int32_t k = 0; k < Used(e) - 1; ++k) {
    if (At(e, k) != ',') continue;
    const int32_t m = At(e, k + 1) == ' ' ? k + 2 : k + 1;
    const char mark = At(e, m);
    if (!In(kStopMarks, mark) || IsWordChar(At(e, m + 1)) || (mark == '.' && At(e, m + 1) == '.')) continue;
    if (Delete(e, k, m - k)) k = k > 0 ? k - 2 : -1;
  }
}

// The full stop after a word that ends in an abbreviation's point ("2
// p.m..") goes; an ellipsis ("...", "..") stays.
void TidyDoubledStops(CEngine* e) {
  for (int32_t k = 3; k < Used(e); ++k)
    if (At(e, k) == '.' && At(e, k - 1) == '.' && IsWordChar(At(e, k - 2)) && At(e, k - 3) == '.' &&
        At(e, k + 1) != '.' && Delete(e, k, 1))
      --k;
}

void ReplaceHashMarkers(CEngine* e) {
  static constexpr char kMarker[] = "7gN5dS";
  for (int32_t k = 0; k + 6 <= Used(e); ++k)
    if (e->outputText[k] == kMarker[0] && std::memcmp(e->outputText + k, kMarker, 6) == 0)
      ReplaceOutputText(e, k, 6, "#");
}

}  // namespace

void TidyOutputText(CEngine* engine) {
  if (engine->outputText == nullptr) return;
  CEngine* e = engine;
  zelvo::TightenTags(
      e->wordInfo, e->callerText, e->callerLength, e->leadingBlanks, [e] { return e->outputText; },
      [e] { return Used(e); }, [e](int32_t k) { Delete(e, k, 1); });
  TidyBrackets(engine);
  TidyDoubleBlanks(engine);
  TidyStrayCommas(engine);
  TidyDoubledStops(engine);
  ReplaceHashMarkers(engine);
}

}  // namespace spanish_english

}  // namespace es_en
