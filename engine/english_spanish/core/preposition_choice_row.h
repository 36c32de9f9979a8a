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


}  // namespace en_es
