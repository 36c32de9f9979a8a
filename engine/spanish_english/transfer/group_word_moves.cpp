/*
 * Finds the first clitic after a given position, moves it in front of the group and corrects the
 * caller's position for the shift.
 */
#include "engine/spanish_english/transfer/group_word_moves.h"

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/group_positions.h"
#include "engine/spanish_english/core/words.h"

namespace es_en {

void MoveCliticBeforeGroup(CEngine* e, int16_t& position, int16_t groupStart) {
  if (e == nullptr || e->wordList == nullptr || groupStart <= 0 || position < 0) return;
  for (int c = position + 1; c < INT16_MAX && IsValidPosition(e, static_cast<int16_t>(c)) != 0; ++c) {
    if (HasPronounCode3At(e, static_cast<int16_t>(c), 'x') == 0) continue;
    // With groupStart 3, position 5 and the clitic at 7, the word at 5 shifts to 6.
    if (c > groupStart && MoveWordKeepGroups(e, static_cast<int16_t>(c), groupStart) != 0 && groupStart <= position)
      ++position;
    return;
  }
}

}  // namespace es_en
