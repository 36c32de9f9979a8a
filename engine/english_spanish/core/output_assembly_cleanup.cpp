// The clean-up of a window's whole output. Every change goes through
// ReplaceWindowOutput so the output spans stay right.
#include <cstring>
#include <string>

#include "engine/core/kept_tokens.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/output_assembly.h"
#include "engine/english_spanish/core/output_assembly_internal.h"

namespace en_es {
namespace {

constexpr char kHashText[] = "7gN5dS";  // stands for a literal '#'

// Answers NUL outside the text, which In refuses, so the passes can look at neighbours without
// testing bounds.
char At(const CEngine* e, int32_t p) { return p >= 0 && p < e->outputSize ? e->outputText[p] : '\0'; }
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }
bool IsAlnum(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  // Every byte from 0x80 up counts, which takes in the accented letters of code page 850 but also
  // the inverted marks.
  return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u >= 0x80;
}
void Delete(CEngine* e, int32_t p, int32_t n) { ReplaceWindowOutput(e, p, n, ""); }

// Blanks around commas, inverted marks, brackets, '-' and '/'.
void TidyPunctuationBlanks(CEngine* e, int32_t lead) {
  for (int32_t p = 0; p < e->outputSize; ++p) {
    if (At(e, p) != ' ') continue;
    // "( casa )" becomes "(casa)", while "a - b" keeps both blanks, since each has another blank
    // on the far side of the dash.
    const char before = At(e, p - 1), after = At(e, p + 1);
    bool drop = after == ',' || In(before, "\xAD\xA8") || In(after, ")>]}") || In(before, "(<[{");
    // Not before a minus sign, a path or a run of the marks ("--", "//").
    if (!drop && In(after, "-/") && At(e, p + 2) != ' ' && !(after == '/' && before == '/') &&
        !zelvo::KeepsBlankBefore(e->outputText, e->outputSize, p + 1))
      drop = true;
    // A dash that opens the text keeps its blank.
    if (!drop && In(before, "-/") && p - 1 > lead && At(e, p - 2) != ' ' && At(e, p - 2) != before)
      drop = true;
    // p steps back so that the character moved into the gap is looked at too.
    if (drop) Delete(e, p--, 1);
  }
}

void TidyDoubleBlanks(CEngine* e, int32_t from) {
  // Starting behind the leading blanks preserves them; a longer run further on shrinks to one.
  for (int32_t p = from; p + 1 < e->outputSize; ++p)
    if (At(e, p) == ' ' && At(e, p + 1) == ' ') Delete(e, p--, 1);
}

void TidyStrayCommas(CEngine* e) {
  constexpr char kMarks[] = ",.;:!?";
  for (int32_t p = 0; p < e->outputSize; ++p) {
    if (At(e, p) != ',') continue;
    // "a,, b" becomes "a, b", but the comma in "a,.5" stays because a digit follows the point.
    if (In(At(e, p + 1), kMarks) && !IsAlnum(At(e, p + 2)))
      Delete(e, p--, 1);
    else if (At(e, p + 1) == ' ' && In(At(e, p + 2), kMarks) && !IsAlnum(At(e, p + 3)))
      Delete(e, p--, 2);
  }
}

void RestoreHashes(CEngine* e) {
  const int32_t n = int32_t(std::strlen(kHashText));
  for (int32_t p = 0; p + n <= e->outputSize; ++p)
    if (std::memcmp(e->outputText + p, kHashText, size_t(n)) == 0) ReplaceWindowOutput(e, p, n, "#");
}

}  // namespace

void CleanUpWindowOutput(CEngine* e) {
  int32_t lead = 0;
  while (At(e, lead) == ' ') ++lead;
  // Text and size are handed over as functions because each deletion changes them.
  zelvo::TightenTags(
      e->wordInfo, e->callerText, e->callerLength, lead, [e] { return e->outputText; },
      [e] { return e->outputSize; }, [e](int32_t p) { Delete(e, p, 1); });
  TidyPunctuationBlanks(e, lead);
  TidyDoubleBlanks(e, lead);
  TidyStrayCommas(e);
  RestoreHashes(e);
  // One deletion is enough after TidyDoubleBlanks; a text of blanks only is left alone.
  if (e->outputSize > lead && At(e, e->outputSize - 1) == ' ') Delete(e, e->outputSize - 1, 1);
  // Added last, or the passes above would shrink these blanks again.
  if (e->endOfInput == 1 && e->trailingBlanks > 0)
    AppendOutput(e, std::string(size_t(e->trailingBlanks), ' ').c_str());
}

}  // namespace en_es
