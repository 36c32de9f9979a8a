// Whether the dictionaries carry the lexicon imported from the Debian
// package: without it the tests that translate whole sentences of ordinary
// words skip, and the core dictionary's own tests still run.
#pragma once

#include <gtest/gtest.h>

#include "zelvo_lexicon_ES.h"
#include "zelvo_lexicon_SE.h"

// Skips the running test when the dictionary of DIRECTION (SE or ES) is the
// core one alone. Use it in a test's body: a skip returns from the function
// it stands in.
#define ZELVO_SKIP_WITHOUT_LEXICON(DIRECTION)                                                  \
  do {                                                                                         \
    if (!ZELVO_##DIRECTION##_LEXICON_IMPORTED)                                                 \
      GTEST_SKIP() << "needs the imported lexicon (" ZELVO_##DIRECTION##_LEXICON_MISSING ")"; \
  } while (false)
