// The spacing rules of the window copy: for the request character at r, with
// the next two characters and the last character written to the window,
// whether a blank goes before it, whether it is written, whether a blank goes
// after it, and how many request characters the step consumes.
#pragma once

namespace zelvo {

constexpr int kNoPrevious = -1;  // nothing written to the window yet

struct SpacingContext {
  const char* work;  // the request with two blanks behind it
  int length;        // request characters (without the two blanks)
  int r;             // the current request position, below length
  int previous;      // last character written (unsigned byte) or kNoPrevious
  bool marker;       // inside a numbered reserved-word marker
};

struct SpacingStep {
  bool before = false;  // B: a blank before the character
  bool copy = true;     // C: the character itself
  bool after = false;   // A: a blank after it
  int consume = 1;      // request characters consumed (1 or 2)
};

// The first rule that applies decides.
SpacingStep DecideSpacing(const SpacingContext& context);

}  // namespace zelvo
