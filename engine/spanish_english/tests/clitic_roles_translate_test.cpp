// The roles of third-person clitics, of the group after a pronominal verb
// phrase and of the thing after a non-finite verb, through the module over
// the direction's dictionary.
#include <gtest/gtest.h>

#include "engine/spanish_english/tests/built_direction.h"
#include "testing/lexicon.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class CliticRolesTranslateTest : public CBuiltDirectionTest {};

struct Case {
  const char* source;  // code page 850
  const char* english;
};

// "le" is a dative: neither a passive "se" nor a reflexive.
TEST_F(CliticRolesTranslateTest, DativeLeIsTheObjectPronounAfterTheVerb) {
  const Case cases[] = {
      {"Le da pan.", "He gives him bread."},
      {"Le da el pan.", "He gives him the bread."},
      {"Le ve.", "He sees him."},
      {"Le doy el libro.", "I give him the book."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// A dative before "lo" of a verb of two objects follows it with "to"; "se"
// there stands for "le".
TEST_F(CliticRolesTranslateTest, DativeBeforeTheAccusativeOfAVerbOfTwoObjectsTakesTo) {
  const Case cases[] = {
      {"Se lo di ayer.", "I gave it to him yesterday."},
      {"Se lo doy.", "I give it to him."},
      {"Me lo das.", "You give it to me."},
      {"Te lo doy.", "I give it to you."},
      {"Nos lo dio.", "He gave it to us."},
      {"Se lo come ahora.", "He eats it now."},
      {"Se vende pan.", "Bread is sold."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// "lo", "la", "los" before the verb hold its object: the noun group after a
// verb with a plain noun object ("comprar") is then the subject.
TEST_F(CliticRolesTranslateTest, NounAfterAnAccusativeCliticAndItsVerbIsTheSubject) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  const Case cases[] = {
      {"Lo compra el hombre.", "The man buys it."},
      {"Lo compran los hombres.", "The men buy it."},
      {"Lo compra Juan.", "Juan buys it."},
      {"Lo ve el hombre.", "The man sees it."},
      {"Lo compra.", "He buys it."},
      {"El hombre lo compra.", "The man buys it."},
      {"Compra el pan.", "He buys the bread."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// The dative pronoun of a verb of two objects whose English ends in a
// particle stands between the verb and the particle; without a dative the
// particle stays with the verb.
TEST_F(CliticRolesTranslateTest, DativePronounGoesBeforeTheParticleOfItsVerb) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  const Case cases[] = {
      {"Le ped\xA1 un favor.", "I asked him for a favour."},
      {"Te pido un favor.", "I ask you for a favour."},
      {"Le he pedido un favor.", "I have asked him for a favour."},
      {"Le devolv\xA1 el libro.", "I gave him back the book."},
      {"Pide pan.", "He asks for bread."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// A verb of giving or asking takes the noun group after "me", "te" and the
// verb as its direct object, not as an inverted subject.
TEST_F(CliticRolesTranslateTest, NounAfterAFirstOrSecondPersonCliticOfAGivingVerbIsItsObject) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  const Case cases[] = {
      {"Me pidi\xA2 dinero.", "He asked me for money."},
      {"Te pidi\xA2 un favor.", "He asked you for a favour."},
      {"El hombre me pidi\xA2 dinero.", "The man asked me for money."},
      {"Me prest\xA2 el libro.", "He lent me the book."},
      {"Me devolvi\xA2 el libro.", "He gave me back the book."},
      {"Me ofreci\xA2 ayuda.", "He offered me help."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// The preposition of "casarse con", "acordarse de", "pensar en" governs the
// group after the verb: it is no inverted subject.
TEST_F(CliticRolesTranslateTest, GroupAfterAPronominalPhraseIsNoSubject) {
  const Case cases[] = {
      {"Se cas\xA2 con su vecina.", "He married his neighbour."},
      {"Se acuerda de su abuela.", "He remembers his grandmother."},
      {"Juan se cas\xA2 con su vecina.", "Juan married his neighbour."},
      {"Llega un tren.", "A train arrives."},
      {"Piensa en Juan.", "He thinks about Juan."},
      {"Habla sobre su madre.", "He talks about his mother."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// A dropped third-person subject is "he" when the verb asks for a person
// (subject kind '1': "comer", "saber", "tratar de", "dormir", "dar",
// "nadar", "tener"; kind '5' with an object: "comprar", "beber", "pedir",
// "querer", whose noun complement is the object, also when the subject
// search took it), "it" when it does not ("correr", "contener");
// after the copula the noun complement gives the pronoun.
TEST_F(CliticRolesTranslateTest, DroppedSubjectIsAPersonWhenTheVerbAsksForOne) {
  const Case cases[] = {
      {"Come pan.", "He eats bread."},
      {"Trata de comer pan.", "He tries to eat bread."},
      {"Cuanto m\xA0s come, m\xA0s duerme.", "The more he eats, the more he sleeps."},
      {"Me da el libro.", "He gives me the book."},
      {"No nada bien.", "He does not swim well."},
      {"Tiene un perro.", "He has a dog."},
      {"Corre cien kil\xA2metros por hora.", "It runs one hundred kilometres per hour."},
      {"Compr\xA2 pan.", "He bought bread."},
      {"Compra una casa.", "He buys a house."},
      {"Compraron pan.", "They bought bread."},
      {"Bebi\xA2 agua.", "He drank water."},
      {"Pide pan.", "He asks for bread."},
      {"Quiere el pan.", "He wants the bread."},
      {"Contiene agua.", "It contains water."},
      {"Es un libro.", "It is a book."},
      {"Es una mujer.", "She is a woman."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// A thing after a verb group that ends in an infinitive or a gerund of a
// verb that takes an object is that object, also with the definite article,
// so the dropped subject is the pronoun; a person there, or a thing after a
// verb without an object ("funcionar"), stays the inverted subject, and a
// subject before the group stays.
TEST_F(CliticRolesTranslateTest, ThingAfterANonFiniteVerbIsItsObject) {
  const Case cases[] = {
      {"Empieza a leer el libro.", "He begins to read the book."},
      {"Intenta abrir la puerta.", "He tries to open the door."},
      {"Debe estudiar la lecci\xA2n.", "He must study the lesson."},
      {"Sigue comiendo el pan.", "He continues eating the bread."},
      {"Juan empieza a leer el libro.", "Juan begins to read the book."},
      {"Quiere comer el ni\xA4o.", "The child wants to eat."},
      {"Empieza a funcionar la m\xA0quina.", "The machine begins to work."},
      {"Sigue funcionando la m\xA0quina.", "The machine continues working."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// "para" before an infinitive keeps its reading of that place and leaves
// "to" to the verb; the thing after the infinitive is its object, not the
// subject of the clause. Before a noun or pronoun it is "for".
TEST_F(CliticRolesTranslateTest, ParaBeforeAnInfinitiveGivesTo) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  const Case cases[] = {
      {"Estudia para aprobar el examen.", "He studies to pass the exam."},
      {"Trabaja para comprar una casa.", "He works to buy a house."},
      {"Para comer, usa una cuchara.", "To eat, he uses a spoon."},
      {"Tengo algo para leer.", "I have something to read."},
      {"Trabaja para una empresa.", "He works for a company."},
      {"Lo hago para ti.", "I do it for you."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

// "lo" before the verb and "todo" after it are one object when the verb
// takes a direct object ("saber" does now); the clitic then goes.
TEST_F(CliticRolesTranslateTest, CliticDoubledByTodoIsOneObject) {
  const Case cases[] = {
      {"Lo sabe todo.", "He knows everything."},
      {"Lo comi\xA2 todo.", "He ate everything."},
      {"No lo sabe.", "He does not know it."},
      {"Lo s\x82.", "I know it."},
  };
  for (const Case& c : cases) EXPECT_EQ(Translate(c.source), c.english) << c.source;
}

#endif

}  // namespace

}  // namespace es_en
