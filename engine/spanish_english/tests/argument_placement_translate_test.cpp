// Clauses whose clitics and groups the clause-frame passes of the synthesis
// settle, through the built module: a reflexive clitic read as the
// pronominal use of its verb gives the English reflexive pronoun; one read
// as a plain clitic of a pronominal verb gives nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE) && defined(ZELVO_SE_MODULE)

class ArgumentPlacementTranslateTest : public CBuiltDirectionTest {};

struct Case {
  const char* source;
  const char* english;
};
constexpr Case kClitics[] = {
    {"Juan se lava.", "Juan washes himself."},
    {"El perro se come el pan.", "The dog eats the bread."},
    {"El perro come pan en la casa.", "The dog eats bread in the house."},
    // "dar" takes its direct object: the clitic before the verb is that object,
    // and a dative clitic before it follows it with "to".
    {"Lo doy.", "I give it."},
    {"Me lo das.", "You give it to me."},
    {"Le doy un libro a Juan.", "I give a book to Juan."},
};

TEST_F(ArgumentPlacementTranslateTest, CliticsTakeTheirRoles) {
  for (const Case& c : kClitics) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
