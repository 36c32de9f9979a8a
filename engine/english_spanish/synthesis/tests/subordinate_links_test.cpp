#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class SubordinateLinks : public FormEngineTest {
 protected:
  // One element per word, one level over all of them.
  void OneWordElements(char kind, int16_t subject, std::vector<int16_t> predicates) {
    OneWordLevel(kind);
    ClauseWorkspace& c = engine_->clause;
    c.predicateCount = int16_t(predicates.size());
    for (size_t j = 0; j < predicates.size(); ++j) c.predicates[j] = predicates[j];
    c.levelPredicate[1] = c.predicateCount;
    c.levelPredicateShift = predicates.empty() ? int16_t(-1) : int16_t(0);
    c.levelSubject[1] = subject;
  }
  unsigned char At(int w, int p) const { return CodeLetter(engine_->words[w].code, p); }
  std::string Text(int w) const { return Word(w).translation; }
};

TEST_F(SubordinateLinks, main_clause_with_a_predicate_is_transferred_through_its_predicate) {
  Sentence({"n00ec src:dog | perro/301/1", "v3e00 src:eats | com/950/3", "n00ec src:meat | carne/302/1", ". src:."});
  OneWordElements(' ', 1, {2});
  TransferSubordinateLinks(engine_, 4, 0);
  // The subject by the clause transfer, the object by the infinitive-clause
  // transfer, whose end transfers the verb element.
  for (int w : {1, 3}) EXPECT_EQ(At(w, kPosDoneMark), 'L') << w;
  EXPECT_EQ(At(2, 1301), '+');
  EXPECT_EQ(engine_->subjectWord, 1);
}

// "I see her": the finite predicate goes through the infinitive-clause
// transfer, whose verb element stores the object as its clitic; the verb
// resolution of the level builds it in front of the verb.
TEST_F(SubordinateLinks, object_pronoun_of_a_finite_predicate_becomes_its_clitic) {
  dictionary_.Add(704, {{1, "ella"}, {2, "la"}, {3, "le"}, {4, "ella"}});
  Sentence({"m00e1mP src:I | yo/32000/0", "v1e00 src:see | v/950/8", "m00e3fP src:her | /704/4", ". src:."});
  OneWordElements(' ', 1, {2});
  TransferSubordinateLinks(engine_, 4, 0);
  EXPECT_EQ(At(2, 1301), '+');
  EXPECT_EQ(At(2, 1314), '0');
  EXPECT_NE(Text(2).find("la v#"), std::string::npos) << Text(2);
  EXPECT_EQ(Text(3), "@#");
}

TEST_F(SubordinateLinks, infinitive_level_gets_para_in_front) {
  struct Case {
    const char* infinitive;
    const char* expected;
  } const cases[] = {
      {"i0 src:buy | @compr/950/1", "para#"},
      {"i0 src:buy | compr/950/1", "para compr#"},
      {"ij src:buy | compr/950/1", "compr#"},
      {"i0 1143=- src:buy | compr/950/1", "compr#"},
  };
  // "(to) buy bread, he works": a purpose infinitive before the subject.
  for (const Case& k : cases) {
    Sentence({k.infinitive, "n00ec src:bread | pan/301/1", ", src:,", "m00e3mP src:he | /703/1",
              "v3e00 src:works | trabaj/950/3", ". src:."});
    OneWordElements(' ', 4, {5});
    TransferSubordinateLinks(engine_, 6, 0);
    EXPECT_EQ(Text(1), k.expected) << k.infinitive;
  }
}

// "To buy bread is easy": the infinitive is the subject itself, or its object
// stands right before the predicate; no "para".
TEST_F(SubordinateLinks, infinitive_subject_gets_no_para) {
  for (int16_t subject : {1, 2}) {
    Sentence({"i0 src:buy | @compr/950/1", "n00ec src:bread | pan/301/1", "v3e00 src:is | es/950/3", ". src:."});
    OneWordElements(' ', subject, {3});
    TransferSubordinateLinks(engine_, 4, 0);
    EXPECT_EQ(Text(1), "@compr#") << subject;
  }
}

TEST_F(SubordinateLinks, whose_de_quien_marks_its_noun_n_other_wh_determiners_x) {
  // The noun's starting mark: '0' undecided, blank where the main pass left
  // none (also undecided), 'd' already decided.
  struct Case {
    const char* connector;
    const char* noun;
    unsigned char mark;
  } const cases[] = {
      {"jw src:whose | de qui\x82n/32000/0", "n00ec 1319=+ 1341=0 src:car | coche/301/1", 'N'},
      {"jw src:whose | de qui\x82n/32000/0", "n00ec 1319=+ src:car | coche/301/1", 'N'},
      {"jw src:whose | de qui\x82n/32000/0", "n00ec 1319=+ 1341=d src:car | coche/301/1", 'X'},
      {"jw src:whose | cuyo/32000/0", "n00ec 1319=+ 1341=0 src:car | coche/301/1", 'X'},
  };
  for (const Case& k : cases) {
    Sentence({"n00ec src:man | hombre/301/1", k.connector, k.noun, "m00e1 src:I | yo/701/1", "v1e00 src:see | ve/950/1",
              ". src:."});
    OneWordElements('j', 4, {5});
    engine_->clause.levelFirst[1] = 2;
    TransferSubordinateLinks(engine_, 6, 0);
    EXPECT_EQ(At(3, 1341), k.mark) << k.connector << " " << k.noun;
    EXPECT_EQ(At(2, 1195), 'a') << k.connector;
    EXPECT_EQ(At(2, 1242), '+') << k.connector;
  }
}

TEST_F(SubordinateLinks, wh_noun_connector_needs_a_marked_noun_after_it) {
  struct Case {
    const char* connector;
    const char* noun;
    int16_t expected;
  } const cases[] = {
      {"jw src:whose | cuyo/32000/0", "n00ec 1319=+ src:car | coche/301/1", 1},
      {"j0 5=q src:what | qu\x82/32000/0", "n00ec 1319=+ src:car | coche/301/1", 1},
      {"jw src:whose | cuyo/32000/0", "n00ec src:car | coche/301/1", 0},
      {"jw 1327=b src:whose | cuyo/32000/0", "n00ec 1319=+ src:car | coche/301/1", 0},
      {"jw 1327=K src:whose | cuyo/32000/0", "n00ec 1319=+ src:car | coche/301/1", 0},
      {"jr src:that | que/32000/0", "n00ec 1319=+ src:car | coche/301/1", 0},
      {"jw src:whose | cuyo/32000/0", "v3e00 1319=+ src:runs | corre/950/3", 0},
  };
  for (const Case& k : cases) {
    Sentence({k.connector, k.noun, ". src:."});
    OneWordElements('j', 0, {});
    EXPECT_EQ(IsWhNounConnector(engine_, 1), k.expected) << k.connector << " / " << k.noun;
  }
  EXPECT_EQ(IsWhNounConnector(engine_, 3), 0);  // the last element
}

TEST_F(SubordinateLinks, which_of_before_a_noun_becomes_cual_unless_an_antecedent_was_found) {
  Sentence({"j\xa1 src:which | que/32000/0", "p000h src:of | de/32000/0", "n00mf src:books | libro/301/2", ". src:."});
  OneWordElements('j', 0, {});
  char number = 'm', gender = 'm', person = '1';
  MarkCualAfterPreposition(engine_, 1, &number, &gender, &person);
  EXPECT_EQ(Text(1), "cu\xa0l#");
  EXPECT_EQ(number, 'e');
  EXPECT_EQ(person, '3');

  Sentence({"j\xa1 src:which | que/32000/0", "p000h src:of | de/32000/0", "n00mf src:books | libro/301/2", ". src:."});
  engine_->lastAntecedentElement = 3;
  MarkCualAfterPreposition(engine_, 1, &number, &gender, &person);
  EXPECT_EQ(Text(1), "que#");
}

TEST_F(SubordinateLinks, verb_object_preposition_only_for_verb_codes) {
  Sentence({"v3e00 1213=t src:think | pens/950/3", "n00ec src:car | coche/301/1", ". src:."});
  int16_t value = 7;
  char text[kWordTranslationSize] = "x";
  EXPECT_EQ(ChooseVerbObjectPreposition(engine_, Word(1).code, &value, text, 2), 1);
  EXPECT_EQ(ChooseVerbObjectPreposition(engine_, Word(2).code, &value, text, 2), 0);
  EXPECT_EQ(value, 0);
  EXPECT_STREQ(text, "");
}

TEST_F(SubordinateLinks, connector_translation_is_taken_and_the_word_left_empty) {
  Sentence({"j\xa1 src:that | que/32000/0", "j\xa1 src:that | @/32000/0", ". src:."});
  char text[kWordTranslationSize];
  TakeConnectorTranslation(engine_, 1, text);
  EXPECT_STREQ(text, "que");
  EXPECT_EQ(Text(1), "@#");
  TakeConnectorTranslation(engine_, 2, text);
  EXPECT_STREQ(text, "");
}

TEST_F(SubordinateLinks, connector_position_value_reads_only_the_digits) {
  struct Case {
    const char* code;
    int16_t value;
  } const cases[] = {{"p007", 7}, {"p000", 0}, {"p00$", 0}, {"p00\xc8", 0}, {"p00\xda", 0}, {"p00x", 0}};
  for (const Case& k : cases) {
    Sentence({std::string(k.code) + " src:in | en/32000/0"});
    EXPECT_EQ(ConnectorPositionValue(engine_, 1), k.value) << k.code;
  }
}

TEST_F(SubordinateLinks, preposition_level_before_que_gets_lo) {
  struct Case {
    const char* preposition;
    int word;
    const char* expected;
  } const cases[] = {
      {"p0 src:in | en/32000/0", 2, "lo\x01que#"},
      {"p0 src:in | @/32000/0", 1, "lo#"},
  };
  for (const Case& k : cases) {
    Sentence({k.preposition, "jr src:that | que/32000/0", "m00e1 src:I | yo/701/1", "v1e00 src:live | viv/950/1",
              ". src:."});
    OneWordElements('p', 3, {4});
    TransferSubordinateLinks(engine_, 5, 0);
    EXPECT_EQ(Text(k.word), k.expected) << k.preposition;
  }
}

TEST_F(SubordinateLinks, k_kind_question_word_becomes_cual_and_the_first_element_comes_back) {
  Sentence({"c0 src:and | y/32000/0", "jh src:what | qu\x82/32000/0", "v3e00 14=r src:is | es/950/3",
            "n00ec 1340=e 1342=m src:book | libro/301/1", "? src:?"});
  OneWordElements('k', 2, {3});
  TransferSubordinateLinks(engine_, 5, 0);
  EXPECT_EQ(Text(2), "cu\xa0l#");
  EXPECT_EQ(engine_->clause.levelFirst[1], 1);
  EXPECT_EQ(engine_->clause.levelSubject[1], 4);

  // Outside a question the 'h' connector reads "lo que".
  Sentence({"c0 src:and | y/32000/0", "jh src:what | qu\x82/32000/0", "v3e00 src:says | dice/950/3",
            "n00ec src:book | libro/301/1", ". src:."});
  OneWordElements('k', 2, {3});
  TransferSubordinateLinks(engine_, 5, 0);
  EXPECT_EQ(Text(2), "lo que#");
  EXPECT_EQ(engine_->clause.levelFirst[1], 1);

  // "how many" ('q' at 5) as the subject keeps its word, masculine plural.
  Sentence({"c0 src:and | y/32000/0", "jh00q src:how-many | cu\xa0nt/601/1", "v3e00 src:live | viv/950/3",
            "d0 src:here | aqu\xa1/32000/0", "? src:?"});
  OneWordElements('k', 2, {3});
  TransferSubordinateLinks(engine_, 5, 0);
  EXPECT_EQ(Text(2), "cu\xa0nt#");
  EXPECT_EQ(Word(2).forms[0], 3);
  EXPECT_EQ(At(2, 1340), 'm');
}

// A level of kind 'N' or 'S' opens three elements before its relative
// connector ("the house, the door of which ..."): the connector takes the
// relative paradigm with the agreement of its antecedent; other kinds leave
// it alone.
TEST_F(SubordinateLinks, level_opened_before_its_relative_gives_the_connector_its_paradigm) {
  for (char kind : {'N', 'S', 'j'}) {
    Sentence({"t00 src:the | el/32000/0", "n00ec src:door | puerta/451/1", "p000h src:of | de/32000/0",
              "j\xa1 src:which | que/32000/0", "v3e00 src:opens | abr/950/3", ". src:."});
    OneWordElements(kind, 0, {5});
    TransferSubordinateLinks(engine_, 6, 0);
    EXPECT_EQ(Word(4).paradigms[0] == kSingularRelativeParadigm, kind != 'j') << kind << ": " << Slots(Word(4));
  }
}

// A "that" clause becomes "que" unless its governor keeps the connector as
// it is (a verb with 't' or 'b' at 17).
TEST_F(SubordinateLinks, that_clause_after_a_governing_verb_keeps_its_connector) {
  struct Case {
    const char* governor;
    const char* expected;
  } const cases[] = {
      {"v3e00 src:say | dic/950/3", "que#"},
      {"v3e00 17=t src:know | sab/950/3", "@#"},
      {"v3e00 17=b src:think | cre/950/3", "@#"},
  };
  for (const Case& k : cases) {
    Sentence({k.governor, "\xaf src:that | @/32000/0", "m00e3 src:he | \x82l/32000/0",
              "v3e00 16=t src:comes | vien/950/3", ". src:."});
    OneWordElements(char(0xAF), 3, {4});
    engine_->clause.levelFirst[1] = 2;
    engine_->firstUsageElement = 4;
    TransferSubordinateLinks(engine_, 5, 0);
    EXPECT_EQ(Text(2), k.expected) << k.governor;
  }
}

// A connector whose only translation is one fixed "c\xA2mo" reads "qu\x82"
// (accented) before an adjective; before its subject, and with another
// variant beside it, it stays.
TEST_F(SubordinateLinks, connector_translated_only_como_becomes_que_before_an_adjective) {
  struct Case {
    const char* connector;
    const char* next;
    const char* expected;
  } const cases[] = {
      {"jh src:how | c\xa2mo/32000/0", "a0 src:big | grande/32000/0", "qu\x82#"},
      {"jh src:how | c\xa2mo/32000/0", "m00e3 src:he | \x82l/32000/0", "c\xa2mo#"},
      {"jh src:which | c\xa2mo/32000/0 ; cu\xa0l/32000/0", "m00e3 src:he | \x82l/32000/0", "c\xa2mo#cu\xa0l#"},
  };
  for (const Case& k : cases) {
    Sentence({"v3e00 src:know | sab/950/3", k.connector, k.next, "v3e00 src:comes | vien/950/3", "? src:?"});
    OneWordElements('j', 3, {4});
    engine_->clause.levelFirst[1] = 2;
    TransferSubordinateLinks(engine_, 5, 0);
    EXPECT_EQ(Text(2), k.expected) << k.connector << " " << k.next;
  }
}

// A wh-clause as the object of a verb that governs a preposition takes it
// in front of its connector.
TEST_F(SubordinateLinks, wh_clause_object_takes_the_verb_preposition) {
  Sentence({"v3e00 1213=H src:think | pens/950/3", "jw src:what | qu\x82/32000/0", "m00e3 src:he | \x82l/32000/0",
            "v3e00 src:says | dic/950/3", ". src:."});
  OneWordElements('w', 3, {4});
  engine_->clause.levelFirst[1] = 2;
  engine_->firstUsageElement = 1;
  TransferSubordinateLinks(engine_, 5, 0);
  EXPECT_EQ(Text(2).rfind("en ", 0), 0u) << Text(2);
}

TEST_F(SubordinateLinks, stranded_preposition_moves_in_front_of_the_relative) {
  // "the house that I live in": usage mark '4' on the verb, its preposition
  // one element on.
  Sentence({"n00ec src:house | casa/301/1", "j\xa1 src:that | que/32000/0", "m00e1 src:I | yo/701/1",
            "v1e00 1289=4 1212=1 src:live | viv/950/1", "p0 src:in | en/32000/0", ". src:."});
  OneWordElements('j', 3, {4});
  engine_->clause.levelFirst[1] = 2;
  char text[kWordTranslationSize] = {};
  int16_t value = 0;
  TranslateRelativeConnector(engine_, text, 4, &value, 2);
  EXPECT_STREQ(text, "en");
  EXPECT_EQ(Text(5), "@#");
  EXPECT_EQ(At(5, 1221), '+');
  EXPECT_EQ(Text(2).rfind("en ", 0), 0u) << Text(2);
  EXPECT_EQ(At(2, 1290), 'p');
}

TEST_F(SubordinateLinks, reflexive_object_of_a_sharing_verb_becomes_mism) {
  Sentence({"v3e00 1289=1 src:washes | lava/950/3", "m00e30r src:himself | se/32000/0", "c0 src:and | y/32000/0",
            "v3e00 src:dresses | viste/950/3", ". src:."});
  OneWordElements('j', 0, {1});
  engine_->firstUsageElement = 1;
  ResolveCoordinatedVerbObjects(engine_);
  EXPECT_EQ(At(2, kPosCategory), 'd');
  EXPECT_NE(Text(2).find("mism"), std::string::npos) << Text(2);
  EXPECT_EQ(At(1, 1315), '0');
  // The walk ends at the verb without a usage mark: its object is left.
  EXPECT_EQ(At(4, kPosCategory), 'v');
}

}  // namespace
}  // namespace en_es
