// The pronominal passive through the module over the direction's
// dictionary: a "se" the clause holds as its direct object is no subject, the
// agreeing noun after the verb is, and the one-word verb becomes *be* and
// its participle. The reflexive and plain object clitics keep their reading.
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class PronominalPassiveTranslateTest : public CBuiltDirectionTest {};

TEST_F(PronominalPassiveTranslateTest, SeWithADirectObjectReadingGivesThePassive) {
  struct Case {
    const char* source;  // code page 850
    const char* english;
  };
  const Case cases[] = {
      // "vender" wants an animate subject: the noun after it is found here.
      {"Se vende la casa.", "The house is sold."},
      {"En esta tienda se arreglan relojes.", "In this shop clocks are fixed."},
      {"Se construy\xA2 el puente en 1990.", "The bridge was built in 1990."},
      {"Se cree que el museo abrir\xA0 en mayo.", "It is believed that the museum will open in May."},
      // Unchanged: a reflexive "se" with a subject, object clitics.
      {"Juan se lava.", "Juan washes himself."},
      {"Juan lo ve.", "Juan sees it."},
      {"No lo he visto.", "I have not seen it."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
