// The working state of the group automata in the engine context. The engine
// framework only allocates it zero-filled; the automata reset and use it.
// Placeholder of its role until the automata complete it.
#pragma once

#include <cstdint>

// Depth of the noun-group automaton's group stack.
constexpr int kNounGroupStackMax = 64;

struct NounGroupState {
  int16_t placeholder = 0;
};
