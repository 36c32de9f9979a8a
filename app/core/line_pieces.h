// The pieces of one line of host text: what goes to the engine, and what the
// host copies through so the line keeps its layout. Copied through are the
// blanks (spaces, tabs) that start and end the line, a list mark that starts
// it ("-", "*", "+", a bullet or a dash, then blanks), and every run of blanks
// after a sentence end other than one space. Each sentence run between them
// is translated on its own; a run longer than the engine takes is cut again
// at its last sentence end within the limit, else at its last clause mark
// (",", ";", ":"), else at its last blank, else at the limit.
//
// Host text is UTF-16; the pieces view the line and cover it in order.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

struct LinePiece {
  std::u16string_view text;
  bool translated;  // false: copied through as it is
};

std::vector<LinePiece> SplitLine(std::u16string_view line, size_t maxRun);
