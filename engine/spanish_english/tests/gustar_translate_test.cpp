// "gustar" through the module over the direction's dictionary (BUILD/data/SE):
// its Spanish object clitic is the English subject and its Spanish subject
// the English object, in the singular and the plural alike.
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class GustarTranslateTest : public CBuiltDirectionTest {};

struct Case {
  const char* spanish;
  const char* english;
};
constexpr Case kCases[] = {
    {"Me gusta el libro.", "I like the book."},
    {"Me gustan los libros.", "I like the books."},
    {"Me gusta el perro.", "I like the dog."},
    {"Me gustan los perros.", "I like the dogs."},
    {"Te gusta la manzana.", "You like the apple."},
    {"Te gustan las manzanas.", "You like the apples."},
    {"Nos encanta el gato.", "We love the cat."},
    {"Nos encantan los gatos.", "We love the cats."},
    {"No me gustan los perros.", "I do not like the dogs."},
    {"Me gustaron los libros.", "I liked the books."},
    {"Le gusta el libro.", "He likes the book."},
    {"Les gusta el libro.", "They like the book."},
    {"Les gustan los libros.", "They like the books."},
    {"No le gusta el libro.", "He does not like the book."},
    {"Le gustaron los libros.", "He liked the books."},
};

TEST_F(GustarTranslateTest, ObjectCliticBecomesTheSubject) {
  for (const Case& c : kCases) EXPECT_EQ(Translate(c.spanish), c.english) << c.spanish;
}

// "a" and a noun or pronoun before the clitic double it: the English subject
// is said once.
constexpr Case kDoubledCases[] = {
    {"A m\xA1 me gusta el pan.", "I like the bread."},
    {"A m\xA1 me gustan los perros.", "I like the dogs."},
    {"A Juan le gusta el pan.", "Juan likes the bread."},
    {"A ella le gusta el pan.", "She likes the bread."},
};

TEST_F(GustarTranslateTest, DoubledCliticIsSaidOnce) {
  for (const Case& c : kDoubledCases) EXPECT_EQ(Translate(c.spanish), c.english) << c.spanish;
}

#else

TEST(GustarTranslateTest, ObjectCliticBecomesTheSubject) {
  GTEST_SKIP() << "the dictionary component is not part of this build";
}

#endif

}  // namespace

}  // namespace es_en
