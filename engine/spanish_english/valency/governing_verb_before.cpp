// FindGoverningVerbBefore: the verb left of a clause start on which the
// clause can depend, in an object of its own so that a test double of it
// links beside the other navigation searches.
#include "engine/core/char_tests.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/automata/government_frame_lookup.h"
#include "engine/spanish_english/core/clause_navigation.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/government_frames.h"
#include "engine/spanish_english/core/group_services.h"
#include "engine/spanish_english/core/pos_scoring_services.h"
#include "engine/spanish_english/core/position_tests.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/valency/clause_navigation_rules.h"

namespace es_en {

using namespace valency_positions;

namespace {

bool Opener(CEngine* e, int p) { return Valid(e, p) && IsClauseOpenerAt(e, I16(p)) != 0; }
bool VerbAt(CEngine* e, int p) { return IsClassAt(e, p, 'v'); }
bool NounAt(CEngine* e, int p) { return IsClassAt(e, p, 'n'); }
bool CommaAt(CEngine* e, int p) { return ClassAt(e, p) == ','; }
bool DelimiterAt(CEngine* e, int p) { return Valid(e, p) && IsClauseDelimiterAt(e, I16(p)) != 0; }
bool QuoteAt(CEngine* e, int p) { return Valid(e, p) && IsQuoteMark(e, ClassAt(e, p)) != 0; }

// The noun right before end that the clause may describe, or -1.
int DirectNoun(CEngine* e, int end) {
  const int n = end - 1;
  if (!NounAt(e, n)) return -1;
  if (!IsClassAt(e, end - 2, 'p')) return n;
  return PrepClassAt(e, end - 2) == 'a' && HasInAt(e, n, 'n', kPosSemanticClass, kAnimateClasses) ? n : -1;
}

// From a first comma at c: the second comma left of it that closes an
// insertion, or -1 when an opener, delimiter or verb comes first.
int InsertionStart(CEngine* e, int c) {
  for (int q = c - 2; Valid(e, q); --q) {
    if (Opener(e, q) || DelimiterAt(e, q) || VerbAt(e, q)) return -1;
    if (CommaAt(e, q)) return q;
  }
  return -1;
}

// The verb the leftward walk of FindGoverningVerbBefore stops on, or -1.
int WalkToGoverningVerb(CEngine* e, int end) {
  int firstComma = -1;
  for (int p = end - 1; Valid(e, p - 1);) {
    if (VerbAt(e, p)) {
      if (firstComma != p + 1) return p;
      --p;
      continue;
    }
    if (IsClassAt(e, p, 'd')) { --p; continue; }
    if (Opener(e, p)) return -1;
    if (CommaAt(e, p) && firstComma < 0) {
      firstComma = p;
      const int q = InsertionStart(e, p);
      p = q >= 0 ? q - 1 : p - 1;
      continue;
    }
    if (DelimiterAt(e, p) || QuoteAt(e, p) || (IsClassAt(e, p, 'p') && PrepClassAt(e, p) == 'x')) return -1;
    --p;
  }
  return -1;
}

// Step 4: a verb of both type 2 and type I with an inanimate noun after a
// preposition of class 'a' between it and end.
bool AmbiguousTypeWithInanimateObject(CEngine* e, int verb, int end) {
  if (!HasAt(e, verb, 'v', kPosVerbFamily, '2') || !HasAt(e, verb, 'v', kPosVerbFamily, 'I')) return false;
  for (int q = verb + 2; q < end; ++q)
    if (IsClassAt(e, q - 1, 'p') && PrepClassAt(e, q - 1) == 'a' && HasInAt(e, q, 'n', kPosSemanticClass, kInanimateClasses))
      return true;
  return false;
}

bool HasFormB(CEngine* e, int p) {
  static constexpr int16_t kFormB[] = {16, 32, 64};
  return Valid(e, p) && WordHasVerbFormOf(e, WordAt(e, p), kFormB) != 0;
}

}  // namespace

int16_t FindGoverningVerbBefore(CEngine* e, int16_t end) {
  const int noun = DirectNoun(e, end);
  const int verb = WalkToGoverningVerb(e, end);
  if (verb < 0 || AmbiguousTypeWithInanimateObject(e, verb, end)) return -1;
  if (noun < 0) return I16(verb);
  if (IsClassAt(e, noun - 1, 'p') && HasVerbGovernment(e, WordAt(e, verb), 'A', 2, I16(noun)) != 0) return I16(verb);
  return HasFormB(e, FindNextVerbOrOpener(e, end, 1)) ? I16(verb) : -1;
}

}  // namespace es_en
