// Causative "have" ("I had my car repaired": "hacer" + infinitive) and
// "have + object + verb" ("he had the mechanic check the brakes").
#include <cstdint>
#include <cstring>

#include "engine/core/text_utils.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

constexpr int16_t kFixed = 32000;

bool Cat(const CEngine* e, int i, const char* set) { return HasOneOf(e, i, 1, set); }

// The word after a can open an object.
bool ObjectFollows(CEngine* e, int16_t a) {
  return Cat(e, a + 1, "nmtsa\xAF") || HasOneOf(e, a + 1, 2, "t8");
}

bool VerbGroupEndsAfter(CEngine* e, int c) {
  // The last word ends the group by itself, so this test comes before any look at the word after
  // c.
  if (c == e->wordCount) return true;
  const int n = c + 1;
  if (Cat(e, n, "v.p)\xAFjdm:;-?!,=c")) return true;
  if (Has(e, n, 1, 'z') && (Has(e, n, 4, 'r') || Has(e, n, 2, '6'))) return true;
  return Has(e, n, 1, '0') && HasOneOf(e, n, 2, "\xA8lrpc");
}

int16_t VerbBase() {
  // Falls back to 900 when the header gives no positive value; ApplyHaveObjectPattern then builds
  // 900 + 9 = 909, the number used literally elsewhere in these steps.
  const int16_t base = FlexHeaderValue(18);
  return base > 0 ? base : 900;
}

}  // namespace

// Only tests and changes no word. A 0 from findWordWithLetter means that no 'z' or 'e' word was
// found, and the pattern is refused.
bool IsCausativeHave(CEngine* e, int16_t a) {
  if (IsOptionSet(e, "ProcessHaveSmthPartII", "no") != 0 || a < 0) return false;
  if (!ObjectFollows(e, a)) return false;
  const int16_t c = g_laterRules.findWordWithLetter(e, a, 2, 4, 0, 1, "ze");
  if (c == 0 || !VerbGroupEndsAfter(e, c) || Has(e, c, 12, 'i')) return false;
  // A 'd' word just before the participle is left out of the object group. With a = 2 and c = 6
  // the group is words 3 to 4 if word 5 is 'd', otherwise words 3 to 5.
  const int16_t end = static_cast<int16_t>(Has(e, c - 1, 1, 'd') ? c - 2 : c - 1);
  if (IsGroupOfType(e, 1, 3, static_cast<int16_t>(a + 1), end, 1) == 0) return false;
  if (!(Has(e, c, 2, '0') || Cat(e, c - 1, "dnx"))) return false;
  return !Cat(e, c - 1, "pts");
}

bool IsHaveObjectPattern(CEngine* e, int16_t a) {
  if (a < 0 || !ObjectFollows(e, a)) return false;
  const int16_t c = g_laterRules.findWordWithLetter(e, a, 2, 4, 0, 1, "yvz");
  if (c == 0 || IsFiniteVerbAt(e, c) == 0) return false;
  // A single pronoun between a and the verb is enough, so this shape returns before the noun and
  // group checks below.
  if (c == a + 2 && Has(e, a + 1, 1, 'm') && HasOneOf(e, a + 1, 7, "Ppif")) return true;
  const int b = c - 1;
  if (!(Has(e, b, 1, 'n') || (Has(e, b, 2, '8') && Has(e, c, 1, 'v')))) return false;
  if (!HasOneOf(e, b, 7, "pxi")) return false;
  return IsGroupOfType(e, 1, 3, static_cast<int16_t>(a + 1), static_cast<int16_t>(c - 1), 1) != 0;
}

// Returns 1 after rewriting word a, the participle and the caller's code, or 0 when a is outside
// the sentence or no participle is found. Both 0 exits come before the first write to those
// records.
int16_t ApplyCausativeHave(CEngine* e, int16_t a, char* code, char*) {
  if (!InSentence(e, a)) return 0;
  // 1. The participle.
  int16_t j = 0;
  // At least one word must stand between a and the participle: for a = 3 the candidates are words
  // 5, 6 and 7, as far as they lie below wordCount.
  for (int q = a + 2; q <= a + 4; ++q) {
    if (q >= e->wordCount) break;
    if (!Cat(e, q, "ze")) continue;
    // For category 'g' the words between must form a group and must not open with a '0' word
    // marked 'r' or 'q'. A failed candidate does not end the search; the next word is tried.
    if (code[0] == 'g' && (IsGroupOfType(e, 0, 3, static_cast<int16_t>(a + 1), static_cast<int16_t>(q - 1), 0x400) == 0 ||
                           (Has(e, a + 1, 1, '0') && HasOneOf(e, a + 1, 2, "rq"))))
      continue;
    j = static_cast<int16_t>(q);
    break;
  }
  if (j == 0) return 0;
  // 2. Coordinated participles.
  if (code[0] == 'g') {
    while (Cat(e, j + 2, "ze") && Has(e, j + 1, 1, 'c')) j = static_cast<int16_t>(j + 2);
    // These marks, 'd' and 'p' in position 1196, are the ones the last steps below put on a
    // participle whose place has vanished.
    if (Has(e, j + 1, 1, 'c') && Has(e, j + 2, 1, 'd') && Has(e, j + 2, 1196, 'p')) {
      // The overwritten word keeps its own word id.
      const int16_t id = e->words[j + 2].paradigms[kWordArraySize - 1];
      // The whole record is replaced, which is why the id had to be read first. It is put back
      // only if it is nonzero and the copied record has 0 in the slot before it.
      e->words[j + 2] = e->words[j];
      if (e->words[j + 2].paradigms[kWordArraySize - 2] == 0 && id != 0)
        e->words[j + 2].paradigms[kWordArraySize - 1] = id;
      g_laterRules.rotateWords(e, a, static_cast<int16_t>(j - 1), static_cast<int16_t>(j + 1));
      j = static_cast<int16_t>(j + 2);
    }
    code[1] = e->words[j].code[1];
  }
  // 3. The participle's readings.
  KeepVerbTranslations(e, j);
  // The word before the participle decides how variants marked '\xFB' are treated: selected after
  // an animate noun, passed to the filter otherwise.
  if (g_laterRules.isAnimateWord(e, static_cast<int16_t>(j - 1), 'n', 0) != 0) {
    int16_t found = 0;
    g_laterRules.selectVariantsByMarker(e, j, '\xFB', 1, &found);
  } else {
    g_laterRules.filterVariantsByMarker(e, 0, '\xFB', j);
  }
  // 4.-5. Letters and government pairs.
  char* jc = e->words[j].code;
  // Both code pointers are taken only now because step 2 may have moved j; earlier ones could
  // point at the first participle instead of the last.
  char* ac = e->words[a].code;
  code[15] = jc[8];
  code[18] = 't';
  ac[11] = 't';
  code[11] = jc[4];
  code[12] = jc[5];
  ac[4] = jc[4];
  ac[5] = jc[5];
  const char category = code[0];
  // The category letter is replaced by 'v' just while the government pairs are copied, and
  // restored right after the loop.
  code[0] = 'v';
  for (char set : {'i', 't', 's', 'p'}) {
    g_laterRules.copyGovernmentPairs(e, jc, code, set, set);
    // Clearing must follow the copy of the same set, or there would be nothing left to take over.
    g_laterRules.clearWordGovernmentPairs(e, j, set);
  }
  code[0] = category;
  code[1208] = 'd';
  ac[1208] = 'd';
  // 6. The Spanish verb: "hacer" + the participle's infinitive.
  const int16_t aForm = e->words[a].forms[0];
  const bool get = Has(e, a, 13, 'g');
  char built[kWordTranslationSize] = {};
  if (!get) {
    g_laterRules.setWordFormCode(e, j, 1);
    // Inflection works on a local copy, and the text must be built before step 8 empties the
    // participle's translation. Anything from '#' on is cut off, so "abc#d" becomes "abc".
    std::memcpy(built, e->words[j].translation, kWordTranslationSize);
    int16_t count = kWordArraySize;
    g_laterRules.inflectTranslation(e, built, e->words[j].paradigms, e->words[j].forms, &count);
    char* end = std::strchr(built, '#');
    if (end != nullptr) *end = '\0';
  } else if (Has(e, a, 4, '8')) {
    g_laterRules.setWordFormCode(e, j, 10);
  } else if ((code[3] != 'p' && !Has(e, a, 4, '9')) || e->groups.chainCode[4] == 'm') {
    // When neither this condition nor the '8' case applies, the participle keeps the form it had.
    g_laterRules.setWordFormCode(e, j, 1);
  }
  // 7.-8. a takes the participle's code; the participle's place vanishes.
  g_laterRules.swapWordCodes(e, a, j);
  if (Has(e, j, 19, 'i')) g_laterRules.copyWordGovernmentPairs(e, j, j, 'i', 't');
  if (!get) {
    // The construction stays on a: "h" (909, a's form) before the realised
    // participle text.
    g_laterRules.setWordTranslation(e, a, built, kFixed, 0);
    // Must follow setWordTranslation, which supplies the text that "h" is put in front of. The
    // remainder drops the thousands: form 3002 gives 2.
    g_laterRules.prependWordToTranslation(e, a, "h", 909, static_cast<int16_t>(aForm % 1000));
  }
  std::memset(e->words[j].code, ' ', 14);
  // Overwrites the first 8 of the 14 blanked letters, so positions 9 to 14 stay spaces. With the
  // 'p' below and the empty translation, the slot remains in the sentence as a word without text.
  std::memcpy(e->words[j].code, "d0000000", 8);
  e->words[j].code[1195] = 'p';
  g_laterRules.setWordTranslation(e, j, "", kFixed, 0);
  // 9.
  e->groups.causativeForm = aForm;
  e->words[a].code[1278] = 'm';
  code[1278] = 'm';
  return 1;
}

void ApplyHaveObjectPattern(CEngine* e, int16_t a, char* code) {
  // Set before the search, so the mark stays on code even when no verb is found and the words are
  // left alone.
  code[1278] = 'm';
  int16_t i = 0;
  for (int q = a + 2; q <= a + 4; ++q) {
    if (q >= e->wordCount) break;
    const bool verb = Cat(e, q, "vy") || (Has(e, q, 1, 'z') && HasOneOf(e, q, 2, "q5mi"));
    // A verb counts only directly after an 'm' or 'n' word, or, for class 'v', after a word with
    // '8' in position 2. Otherwise the scan goes on to the next word.
    if (verb && q > 1 && (Cat(e, q - 1, "mn") || (Has(e, q - 1, 2, '8') && Has(e, q, 1, 'v')))) {
      i = static_cast<int16_t>(q);
      break;
    }
  }
  if (i == 0) return;
  code[11] = 'w';
  KeepVerbTranslations(e, i);
  g_laterRules.setWordTranslation(e, a, "h", static_cast<int16_t>(VerbBase() + 9), WordOrDummy(e, a).forms[0]);
  DropNounTranslations(e, i);
  // Position 2 has to be tested here, because code[1] is overwritten with '0' just below.
  if (Has(e, i, 2, '5')) g_laterRules.setWordTranslation(e, i, "h", 909, 1);
  e->words[i].code[0] = 'v';
  e->words[i].code[1] = '0';
  e->words[i].code[3] = '\xE9';
  e->groups.causativeForm = WordOrDummy(e, a).forms[0];
}

}  // namespace en_es
