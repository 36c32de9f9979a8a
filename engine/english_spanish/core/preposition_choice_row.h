// A row of the time and place preposition choice and the look-up over the
// choice table. The table and the look-up belong to the clause stage; the
// special constructions ask it too, so the row type lives here.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct PrepositionChoice {
  unsigned char key;      // English class letter; 0 ends the table
  unsigned char context;  // semantic letter, '0' the class's default, 0xFF any
  const char* text;       // "" drops the preposition
  uint32_t bits;          // all required
};

// The first row for the class letter whose context letter matches (or is
// any) with all its bits among `bits`, or whose context is '0' with no bits.
bool FindPrepositionChoice(CEngine* engine, unsigned char classLetter, unsigned char context, uint32_t bits,
                           const PrepositionChoice** row);

}  // namespace en_es
