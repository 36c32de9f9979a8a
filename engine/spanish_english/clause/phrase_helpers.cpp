// The edits the phrase-structure rules share, and the rule tables of the
// passes in their order.
#include <cstring>

#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/clause/phrase_internal.h"

namespace es_en {

namespace phrase {

// Edits words, readings and positions for the phrase rules, and binds the rules of passes A and B
// to their guards. The edits work directly on the engine's sentence, and those that delete or join
// positions shift the ones after them, so callers must recompute their cursor. The tables are
// built at compile time and handed to the pass runner by pointer.
void MarkFirstReading(CWord* word, const char* chars) { MarkReading(FirstHomonym(word), chars); }

// Puts chars in front of the existing short code and cuts the result at kShortCodeMax: "ab" before
// "cd" gives "abcd", and what no longer fits falls off the old code's end. The zeroed buffer has
// one spare byte, which keeps the result terminated.
void MarkReading(CHomonym* h, const char* chars) {
  if (h == nullptr) return;
  char joined[kShortCodeMax + 1] = {};
  const size_t n = std::strlen(chars);
  std::strncpy(joined, chars, kShortCodeMax);
  if (n < static_cast<size_t>(kShortCodeMax)) std::strncat(joined, h->shortCode, kShortCodeMax - n);
  std::memcpy(h->shortCode, joined, sizeof joined);
}

void AbsorbPosition(CEngine* e, int r, int k) {
  if (!Exists(e, r) || !Exists(e, k) || r == k) return;
  // Both ids are read before the deletion moves positions. With r = 4 and k = 5 the keeper ends up
  // at 4; with r = 6 it stays at 5.
  const int32_t absorbed = GetWordIdAt(e, I16(r));
  const int32_t keeper = GetWordIdAt(e, I16(k));
  if (r < k)
    e->wordInfo.MergeSpans(absorbed, keeper);
  else
    e->wordInfo.InheritSpan(keeper, absorbed);
  DeleteWordAt(e, I16(r));
}

// Overwrites only position 0 and the run beginning at from: "000000" from 2 fills 2 to 7 and
// leaves 1 alone. Letters beyond the code's size are dropped. The word's own wordClass is left to
// the caller.
void RewriteFirstReading(CWord* word, char cls, int from, const char* letters) {
  CHomonym* h = FirstHomonym(word);
  if (h == nullptr) return;
  h->partOfSpeech = cls;
  h->grammarCode[0] = cls;
  for (int i = 0; letters[i] != '\0' && from + i < kGrammarCodeSize; ++i) h->grammarCode[from + i] = letters[i];
}

void MarkApposition(CEngine* e, int p) {
  SetCodeOfClassAt(e, I16(p), 'n', 404, ',');
  if (CanBePluralAt(e, p, 'n') == 0) AllowPluralAt(e, I16(p));
}

void JoinNameList(CEngine* e, int p, int16_t k) {
  // p stays fixed because each join brings the next separator and name to p + 1 and p + 2. A
  // refused join must leave the loop, or the same test would repeat.
  while (InLevel(e, p + 2, k) && (IsCommaAt(e, p + 1) || ClassAtIs(e, p + 1, 'c')) && SemInAt(e, p + 2, kPersonLike))
    if (!Join(e, p, p + 2, p)) return;
}

}  // namespace phrase

namespace {

using namespace phrase;

// Each pass list is expanded twice, once for rules and once for guards, so entry i of both arrays
// belongs to the same rule.
#define PHRASE_TABLE_ENTRY(name, guard) &phrase::name,
#define PHRASE_GUARD_ENTRY(name, guard) guard,
constexpr PhraseRule kPassA[] = {PHRASE_PASS_A_RULES(PHRASE_TABLE_ENTRY)};
constexpr PhraseGuard kPassAGuards[] = {PHRASE_PASS_A_RULES(PHRASE_GUARD_ENTRY)};
constexpr PhraseRuleIndex kPassAIndex = IndexGuards(kPassAGuards);
constexpr PhraseRule kPassB[] = {PHRASE_PASS_B_RULES(PHRASE_TABLE_ENTRY)};
constexpr PhraseGuard kPassBGuards[] = {PHRASE_PASS_B_RULES(PHRASE_GUARD_ENTRY)};
constexpr PhraseRuleIndex kPassBIndex = IndexGuards(kPassBGuards);
#undef PHRASE_GUARD_ENTRY
#undef PHRASE_TABLE_ENTRY
// A1..A24 and the prepositional idioms; B1..B22 and the quantity join.
static_assert(std::size(kPassA) == 25);
// A rule added to or removed from a list must be counted here too, or the build stops.
static_assert(std::size(kPassB) == 23);
static_assert(GuardsInSpan(kPassAGuards) && GuardsInSpan(kPassBGuards));

}  // namespace

PhraseRuleTable PassARules() { return {kPassA, std::size(kPassA), kPassAGuards, &kPassAIndex}; }
PhraseRuleTable PassBRules() { return {kPassB, std::size(kPassB), kPassBGuards, &kPassBIndex}; }

}  // namespace es_en
