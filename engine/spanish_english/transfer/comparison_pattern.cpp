// ResolveComparisonPattern: in a comparison pattern ("tan ... como",
// "mas ... que") the noun after the pattern's preposition is the compared
// word; it becomes the level's subject candidate with its preposition.
#include <cstring>

#include "engine/spanish_english/core/sentence_edits.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/transfer/argument_placement_words.h"
#include "engine/spanish_english/transfer/except_rule.h"

namespace es_en {

namespace {

using clause_args::I16;

// The compared noun after the pattern's position; true when one was taken.
bool TakeComparedNoun(CEngine* e, int16_t k) {
  VerbPatternRecord& record = e->verbPattern[k];
  if (IsValidPosition(e, record.word) == 0) return false;
  VerbFrameEntry pattern;
  std::memcpy(static_cast<void*>(&pattern), &record, sizeof pattern);
  if (FrameFirstByte(pattern) != '<') return false;
  const unsigned char letter = static_cast<unsigned char>(FramePrepositionLetter(pattern));
  for (int c = record.predicatePos + 1; c >= 0 && c < INT16_MAX; ++c) {
    const int16_t noun = I16(c + 1);
    if (IsValidPosition(e, noun) == 0 || IsWordInClause(e, noun, k) == 0) return false;
    if (IsPrepositionAt(e, I16(c)) == 0 || GetPrepositionCode3At(e, I16(c)) != letter) continue;
    if (IsNounAt(e, noun) == 0) continue;
    GroupSlot& candidate = e->candidateGroup[k];
    candidate.govCode = static_cast<char>(letter);
    candidate.subCode = '0';
    // The preposition becomes an alternative of the noun's position, which
    // then stands where the preposition stood.
    candidate.word = JoinPositionRange(e, I16(c), noun, noun) != nullptr ? I16(c) : noun;
    e->levelFlags[k] = static_cast<uint8_t>(e->levelFlags[k] & ~8u);
    e->verbPattern[k].word = -1;
    return true;
  }
  return false;
}

}  // namespace

void ResolveComparisonPattern(CEngine* e, int16_t k) {
  if (e == nullptr || !clause_args::ValidLevel(k)) return;
  TakeComparedNoun(e, k);
  RunPromoteMarkedObjectToSubject(e, k);
}

}  // namespace es_en
