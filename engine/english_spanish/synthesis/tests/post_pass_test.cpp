// The sentence post-pass over small sentences in the record notation: the
// contraction table and the euphonic "e" and "u", the moves of pass A, the
// clean-ups of pass 1, enclitics and form repair of pass 2, and the
// currency sign.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/enclitic_forms.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/post_pass.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {

// The clause analysis attaches enclitics; this double appends "+" and the
// clitic to the stem of a verb infinitive or gerund.
int16_t AttachEncliticToForm(CEngine* engine, const char* first, const char*, char* stem, int16_t* paradigm,
                             int16_t* form) {
  // Only the infinitive (form 1) and the gerund (form 62) of a verb paradigm take a clitic. A
  // refusal returns before stem, paradigm or form is touched, so the caller still holds the word
  // as it was.
  if (!IsVerbParadigm(engine, *paradigm) || (*form != 1 && *form != 62)) return 0;
  std::strcat(stem, "+");
  // The clitic is appended in place, so the caller's stem buffer must have room for "+" and the
  // whole of the clitic.
  std::strcat(stem, first);
  *paradigm = 32000;
  *form = 0;
  // With 32000/0 left in the slots, the joined text counts as finished and takes no further
  // ending; the tests see it as "32000/0".
  return 1;
}

namespace {

// Adds the paradigms that the contraction and repair rows need to those of the base fixture.
// Checks read a word's text, where '#' closes each variant, and its slots, written as
// paradigm/form.
class PostPassTest : public FormEngineTest {
 protected:
  void SetUp() override {
    FormEngineTest::SetUp();
    dictionary_.Add(551, {{1, ""}, {2, "s"}});                       // agua
    // An item with an empty stem is spelled by its ending alone, so /701/4 after "con" is the form
    // that must become "conmigo", while /701/1 must stay apart.
    dictionary_.Add(701, {{1, "yo"}, {2, "me"}, {3, "me"}, {4, "m\xA1"}});
    dictionary_.Add(702, {{1, "\xA3"}, {2, "e"}, {3, "e"}, {4, "i"}});
    dictionary_.Add(716, {{1, "el"}, {2, "la"}, {3, "los"}, {4, "las"}, {5, "lo"}});
    // The endings here and in 723 are whole uncontracted pairs: /718/1 is first built as "de el",
    // and only then can the contraction row turn it into "del".
    dictionary_.Add(718, {{1, "de el"}, {2, "de la"}, {3, "de los"}, {4, "de las"}});
    dictionary_.Add(723, {{1, "a el"}, {2, "a la"}, {3, "a los"}, {4, "a las"}});
    // With a single form present, a repair has just one place to go: 640/1 moves to form 3,
    // whereas 640/4 finds nothing and ends as 32000/0.
    dictionary_.Add(640, {{3, "es"}});                                // only form 3
  }
  const char* Text(int i) const { return Word(i).translation; }
  void Build(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine_);
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
  }
};

struct ItemCase {
  const char* word;
  const char* text;
  const char* slots;  // null: not checked
};

// One word through the whole pass: the contraction rows, the item fixes and
// the bound function words.
TEST_F(PostPassTest, ContractionTableOnItems) {
  // The byte \x01 binds words inside one item, and a plain space shows that no row joined them:
  // "la casa" becomes bound, "una casa" does not. The noun's paradigm decides the article, so "la"
  // turns into "el" before agua/551 but stays before casa/451. The sound decides the conjunction:
  // "y hijo" gives "e", while "y hielo" keeps "y".
  const ItemCase cases[] = {
      {"n0 | de el libro/301/1", "del\x01libro#", "301/1"},
      {"n0 | a el parque/301/1", "al\x01parque#", "301/1"},
      // Row 1 first, then row 7 on the same item.
      {"n0 | de el el libro/301/1", "del\x01libro#", "301/1"},
      {"n0 | el lo que", "lo\x01que#", nullptr},
      {"n0 | la agua/551/1", "el\x01" "agua#", "551/1"},
      {"n0 | una agua/551/1", "un\x01" "agua#", "551/1"},
      {"n0 | la casa/451/1", "la\x01" "casa#", "451/1"},
      {"n0 | una casa/451/1", "una casa#", "451/1"},
      {"n0 | padre y hijo/301/1", "padre e\x01hijo#", nullptr},
      {"n0 | y Isabel", "e\x01Isabel#", nullptr},
      {"n0 | y \xA1ndice/301/1", "e\x01\xA1ndice#", nullptr},
      {"n0 | agua y hielo/301/1", "agua y hielo#", nullptr},
      // Found only once the quote is taken out; the quote stays.
      {"n0 | y\" iglesia", "e\x01\"iglesia#", nullptr},
      {"n0 | o\" ocho", "u\x01\"ocho#", nullptr},
      {"n0 | siete o ocho", "siete u\x01ocho#", nullptr},
      {"n0 | mujer o hombre/301/1", "mujer u\x01hombre#", nullptr},
      {"n0 | siete o nueve", "siete o nueve#", nullptr},
      {"n0 | con\x01/701/4", "conmigo#", "32000/0"},
      {"n0 | con\x01/701/1", "con\x01#", "701/1"},
      {"n0 | con t/702/4", "contigo#", "32000/0"},
      {"n0 | con t/702/2", "con\x01t#", "702/2"},
      {"n0 | /718/1", "del#", "32000/0"},
      {"n0 | /723/1", "al#", "32000/0"},
      {"n0 | /718/2", "#", "718/2"},
      {"n0 | de m\xA0s el libro/301/1", "m\xA0s\x01" "del\x01libro#", nullptr},
      // A fixed item joins the next; the article paradigm is built first.
      {"n0 | el & libro/301/1", "el\x01libro#", "301/1"},
      {"n0 | /716/2 & casa/451/1", "la\x01" "casa#", "451/1"},
      {"n0 | x & @", "x#", "32000/0"},
      // Only whole words.
      {"n0 | papel el libro/301/1", "papel el libro#", nullptr},
      {"n0 | sobre la mesa/451/1", "sobre\x01la\x01mesa#", nullptr},
  };
  for (const ItemCase& c : cases) {
    Sentence({c.word});
    PostProcessSentence(engine_);
    EXPECT_STREQ(Text(1), c.text) << c.word;
    // A null means that only the text is compared, for rows where the slots are not the point.
    if (c.slots != nullptr) {
      EXPECT_EQ(Slots(Word(1)), c.slots) << c.word;
    }
  }
}

// Elsewhere the text keeps the bare stem and the form stays in the slots. Here form 2 of libro is
// spelled out as "libros", and the next item follows with a hyphen.
TEST_F(PostPassTest, ItemMarkedIIsBuiltAndHyphened) {
  Sentence({"n0 3=I | libro/301/2 & x"});
  PostProcessSentence(engine_);
  EXPECT_STREQ(Text(1), "libros -x#");
  // Position 3 in the notation is index 2 of the code array. The mark must be back at '0' after
  // the pass, as it has been used up.
  EXPECT_EQ(Word(1).code[2], '0');
}

// A word whose content moved away keeps its place and a lone "#", so the expected texts still line
// up with the original word numbers.
struct SentenceCase {
  const char* name;
  std::vector<std::string> words;
  std::vector<std::string> texts;  // words 1..n after the pass
};

TEST_F(PostPassTest, TrailingFunctionWordsMoveOntoTheNextWord) {
  // The move skips the opening parenthesis and lands on the noun. It comes before contraction,
  // which is why "de" and "el" in two words end as "del" in the second. With the variants "de" and
  // "a" the endings differ, and neither moves.
  const SentenceCase cases[] = {
      {"de before a parenthesis", {"p0 | de", "(0 | (", "n0 | casa/451/1"}, {"#", "(#", "de\x01" "casa#"}},
      {"de onto the article", {"p0 | de", "t0 | el", "n0 | libro/301/1"}, {"#", "del#", "libro#"}},
      {"y before hijo", {"n0 | padre/301/1", "c0 | y", "n0 | hijo/301/1"}, {"padre#", "#", "e\x01hijo#"}},
      {"variants ending differently stay", {"p0 | de ; a", "n0 | casa/451/1"}, {"de#a#", "casa#"}},
      {"the word's last item of a variant", {"n0 | libro/301/1 & de", "n0 | casa/451/1"},
       {"libro#", "de\x01" "casa#"}},
      {"nothing before a full stop", {"p0 | de", ".0 | ."}, {"de#", ".#"}},
  };
  for (const SentenceCase& c : cases) {
    Build(c.words);
    PostProcessSentence(engine_);
    // Only as many words are compared as the row lists, so a row may leave out its last words.
    for (size_t k = 0; k < c.texts.size(); ++k) EXPECT_STREQ(Text(int(k + 1)), c.texts[k].c_str()) << c.name;
  }
}

// A moved word lengthens its target, so the pass has to measure the result before it touches
// either word.
TEST_F(PostPassTest, MoveThatWouldReach1024CharactersIsNotMade) {
  std::string big;
  for (int k = 0; k < 7; ++k) big += std::string(127, 'x') + " & ";
  // Seven items of 127 and one of 124 make 1013 letters; seven separators and the closing '#'
  // bring the text to 1021.
  big += std::string(124, 'x');
  Sentence({"p0 | de", "n0 | " + big});
  // The case rests on this exact length: "de" and its binding byte add 3, and 1021 + 3 is just
  // 1024. A fatal check stops the test if the fixture builds another length, since the refusal
  // below would then prove nothing.
  ASSERT_EQ(std::strlen(Text(2)), 1021u);
  PostProcessSentence(engine_);
  EXPECT_STREQ(Text(1), "de#");
}

TEST_F(PostPassTest, FirstPassCleanUps) {
  // Rows come in pairs that differ in context. A final "de" is dropped before a stop or comma but
  // moves on to a following noun. A superlative gets "el" after a verb, yet not after a
  // quantifier, after an article word or when it carries its own. A lone "cualquier" becomes
  // "ninguno" after "no", "alguno" before a question mark and "cualquiera" otherwise.
  const SentenceCase cases[] = {
      {"adverb drops its variants marked 25", {"d0 | \x19\tbien ; mal"}, {"mal#"}},
      {"verb drops '^' and ']'", {"v0 | ^\tx/903/1 ; ]\ty/903/1 ; z/903/1"}, {"z#"}},
      {"once before an -ing word", {"j0 5=t | cuando", "gg 22=? | lleg/903/62"}, {"una vez#", "lleg#"}},
      {"dollar before a number word", {"$0 | $", "n0 6=& | cinco"}, {"#", "$ cinco#"}},
      {"dollar before a plain noun stays", {"$0 | $", "n0 | cinco"}, {"$#", "cinco#"}},
      {"superlative gets el", {"v0 | es/902/10", "a0 9=s | mejor"}, {"es#", "el\x01mejor#"}},
      {"no article after a quantifier", {"s0 | muchos", "a0 9=s | mejor"}, {"muchos#", "mejor#"}},
      {"no second article after the group's", {"t0 | el", "a0 9=s | mejor", "n0 | protocolo"},
       {"el#", "mejor#", "protocolo#"}},
      {"an article already there", {"v0 | es/902/10", "a0 9=s | los\x01mejores"}, {"es#", "los\x01mejores#"}},
      {"a preposition at the clause end", {"v0 | vinimos", "p0 | despu\x82s de", ".0 | ."}, {"vinimos#", "despu\x82s#"}},
      {"a preposition before its noun keeps its de", {"p0 | despu\x82s de", "n0 | fiesta"},
       {"despu\x82s#", "de\x01" "fiesta#"}},
      {"an adverb made of a preposition before a comma", {"d0 | antes de", "c, | ,"}, {"antes#", ",#"}},
      {"the last of several items", {"p0 | a & lo & largo & de", ".0 | ."}, {"a\x01lo largo#", ".#"}},
      {"contra alone is en contra", {"p0 | contra", ".0 | ."}, {"en\x01" "contra#", ".#"}},
      {"contra before its noun stays", {"p0 | contra", "n0 | ley"}, {"contra#", "ley#"}},
      {"any alone after not", {"d0 5=n | no", "v0 | quiero", "m0 | cualquier", ".0 | ."},
       {"no#", "quiero#", "ninguno#"}},
      {"any alone in a question", {"v0 | quiere", "m0 | cualquier", "?0 | ?"}, {"quiere#", "alguno#"}},
      {"any alone", {"v0 | tome", "m0 | cualquier", ".0 | ."}, {"tome#", "cualquiera#"}},
  };
  for (const SentenceCase& c : cases) {
    Build(c.words);
    PostProcessSentence(engine_);
    // Texts are compared after the whole pass, so a row also shows that later steps leave the
    // clean-up's result alone.
    for (size_t k = 0; k < c.texts.size(); ++k) EXPECT_STREQ(Text(int(k + 1)), c.texts[k].c_str()) << c.name;
  }
}

// "as well as" compares the manner only between a verb and a personal
// pronoun; elsewhere it keeps "as\xA1 como".
TEST_F(PostPassTest, AsWellAsBetweenAVerbAndAPronounComparesTheManner) {
  const SentenceCase cases[] = {
      {"verb and pronoun", {"v0 | trabaja", "c0 | as\xA1 como", "m0 7=P | ella"}, {"trabaja#", "tan bien como#"}},
      {"a noun after", {"v0 | habla", "c0 | as\xA1 como", "n0 | franc\x82s"}, {"habla#", "as\xA1 como#"}},
      {"a noun before", {"n0 | libros", "c0 | as\xA1 como", "m0 7=P | ella"}, {"libros#", "as\xA1 como#"}},
  };
  for (const SentenceCase& c : cases) {
    Build(c.words);
    // The rows give no English source, so it is written into word 2, the connector in each row.
    // This has to happen after Build has set up the words and before the pass reads them.
    std::snprintf(engine_->words[2].sourceWord, sizeof engine_->words[2].sourceWord, "as well as");
    PostProcessSentence(engine_);
    for (size_t k = 0; k < c.texts.size(); ++k) EXPECT_STREQ(Text(int(k + 1)), c.texts[k].c_str()) << c.name;
  }
}

// "alg\xA3n" and "primer" without a noun after them take their form alone.
TEST_F(PostPassTest, ApocopatedFormsWithoutANounTakeTheirFormAlone) {
  // In both paradigms form 1 is the shortened one and form 5 the full one: alg gives "alg\xA3n" or
  // "alguno", prim gives "primer" or "primero".
  dictionary_.Add(722, {{1, "\xA3n"}, {2, "una"}, {3, "unos"}, {4, "unas"}, {5, "o"}});
  dictionary_.Add(618, {{1, "er"}, {2, "era"}, {3, "eros"}, {4, "eras"}, {5, "ero"}});
  struct FormCase {
    const char* name;
    std::vector<std::string> words;
    const char* slots;  // of word 2
  };
  // Form 1 survives as long as a noun follows, even with another quantifier between. Without one
  // it goes to 5, or to the plural form 3 when the verb "son" comes next. The feminine form 2
  // serves in both places and is not changed.
  const FormCase cases[] = {
      {"alone before a stop", {"v0 | qu", "m0 | alg/722/1", ".0 | ."}, "722/5"},
      {"before a noun", {"v0 | tengo", "s0 | alg/722/1", "n0 | pan"}, "722/1"},
      {"before another quantifier", {"v0 | vino", "s0 | alg/722/1", "s0 | otro", "n0 | hombre"}, "722/1"},
      {"feminine alone", {"v0 | qu", "m0 | alg/722/2", ".0 | ."}, "722/2"},
      {"before a verb: the plural subject", {"v0 | dijo", "m0 | alg/722/1", "v0 | son"}, "722/3"},
      {"an ordinal before a verb", {"t0 | el", "a0 | prim/618/1", "v0 | lleg\xA2"}, "618/5"},
  };
  for (const FormCase& c : cases) {
    Build(c.words);
    PostProcessSentence(engine_);
    EXPECT_EQ(Slots(Word(2)), c.slots) << c.name;
  }
}

// A question opened by "where" inside the sentence: a noun or personal
// pronoun subject goes behind its verb when that verb ends the clause.
TEST_F(PostPassTest, VerbBeforeTheSubjectOfAWhereQuestion) {
  // When the verb moves, the words of the subject each shift one place back: "la casa est\xA0" is
  // read as "est\xA0 la casa", with the article still before its noun. The order stays if an
  // adverb follows the verb, if the question word opens the sentence, or if the verb word holds a
  // second item.
  const SentenceCase cases[] = {
      {"pronoun", {"v0 | s\x82", "j000k0 | d\xA2nde", "m00e3rP | ella", "v0 | est\xA0", ".0 | ."},
       {"s\x82#", "d\xA2nde#", "est\xA0#", "ella#"}},
      {"noun", {"v0 | s\x82", "j000k0 | d\xA2nde", "t0 | la", "n0 | casa", "v0 | est\xA0", ".0 | ."},
       {"s\x82#", "d\xA2nde#", "est\xA0#", "la#", "casa#"}},
      {"the verb does not end the clause", {"v0 | s\x82", "j000k0 | d\xA2nde", "m00e3rP | ella", "v0 | est\xA0",
       "d0 | ahora", ".0 | ."}, {"s\x82#", "d\xA2nde#", "ella#", "est\xA0#"}},
      {"first in the sentence", {"j000k0 | d\xA2nde", "m00e3rP | ella", "v0 | est\xA0", ".0 | ."},
       {"d\xA2nde#", "ella#", "est\xA0#"}},
      {"a verb with a word of its own", {"v0 | s\x82", "j000k0 | por qu\x82", "m00e3rP | ella", "v0 | lleg\xA2&tarde",
       ".0 | ."}, {"s\x82#", "por qu\x82#", "ella#", "lleg\xA2 tarde#"}},
  };
  for (const SentenceCase& c : cases) {
    Build(c.words);
    PostProcessSentence(engine_);
    // The order is checked by position, so a verb that was copied instead of moved would fail here
    // too.
    for (size_t k = 0; k < c.texts.size(); ++k) EXPECT_STREQ(Text(int(k + 1)), c.texts[k].c_str()) << c.name;
  }
}

// One row tests the connector's text and the form given to the -ing word together, because the
// pass has to choose the two as a pair.
struct ConnectorCase {
  const char* name;
  std::vector<std::string> words;
  int connector;            // the connector's word
  const char* text;         // its text after the pass
  const char* ingSlots;     // the -ing word's items; null: none
};

// "when" and "while" before an -ing word, and "since" before the verb of
// its clause.
TEST_F(PostPassTest, TimeConnectorsBeforeAnIngWordAndSinceBeforeItsVerb) {
  // Form 1 is the infinitive, 10 the present, 16 the imperfect, 22 the past and 62 the gerund. The
  // rows compare these numbers in the slots and not the spelled endings.
  dictionary_.Add(910, {{1, "er"}, {10, "e"}, {16, "¡" "a"}, {22, "i¢"}, {62, "iendo"}});
  // "When" always leads to "al" with form 1 here. "While" borrows its tense from a finite verb: a
  // later 910/22 gives 16, an earlier 910/10 gives 10, and the earlier one wins if both exist.
  // With no finite verb the connector is emptied and the gerund stands alone. "Since" before a
  // present turns into "como" at the start of the sentence and "ya que" further on.
  const ConnectorCase cases[] = {
      {"when: al and the infinitive", {"j0 5=C | cuando", "gg 22=? | le/910/62"}, 1, "al#", "910/1"},
      {"while and a later past: the imperfect", {"j0 5=C | mientras", "gg 22=? | le/910/62", ",0 | ,", "v0 | le/910/22"},
       1, "mientras#", "910/16"},
      {"while and an earlier present", {"v0 | le/910/10", "j0 5=C | mientras", "gg 22=? | le/910/62"}, 2,
       "mientras#", "910/10"},
      {"when before a nominal infinitive", {"j0 5=C | cuando", "ng | le/910/1"}, 1, "al#", "910/1"},
      {"while inside the sentence: the verb before it", {"v0 | le/910/10", "j0 5=C | mientras", "gg 22=? | le/910/62",
       ",0 | ,", "v0 | le/910/22"}, 2, "mientras#", "910/10"},
      {"while without a finite verb: the gerund alone", {"j0 5=C | mientras", "gg 22=? | le/910/62"}, 1, "#",
       "910/62"},
      {"... also for a nominal infinitive", {"j0 5=C | mientras", "ng | le/910/1"}, 1, "#", "910/62"},
      {"since before a present, first", {"j0 5=0x03 | desde que", "m0 | \x82l", "v0 | le/910/10"}, 1, "como#",
       nullptr},
      {"since before a present, later", {"v0 | le/910/10", "j0 5=0x03 | desde que", "v0 | le/910/10"}, 2,
       "ya que#", nullptr},
      {"since before a future", {"v0 | le/910/10", "j0 5=0x03 | desde que", "v0 | le/910/4"}, 2, "ya que#", nullptr},
      {"since passes over a verb word without a verb item", {"j0 5=0x03 | desde que", "v0 | @", "v0 | le/910/13"}, 1,
       "como#", nullptr},
      {"since before a past stays", {"j0 5=0x03 | desde que", "v0 | le/910/22"}, 1, "desde que#", nullptr},
      {"since before a perfect stays", {"j0 5=0x03 | desde que", "v0 | h/901/10"}, 1, "desde que#", nullptr},
  };
  for (const ConnectorCase& c : cases) {
    Build(c.words);
    PostProcessSentence(engine_);
    EXPECT_STREQ(Text(c.connector), c.text) << c.name;
    if (c.ingSlots != nullptr) {
      // The -ing word stands right behind the connector in the rows that give slots, so its number
      // is derived and not stored.
      EXPECT_EQ(Slots(Word(c.connector + 1)), c.ingSlots) << c.name;
    }
  }
  // An -ing word coordinated with the first by a conjunction takes its form.
  Build({"j0 5=C | cuando", "gg 22=? | le/910/62", "c0 | o", "gg 22=? | le/910/62", "v0 | le/910/10"});
  // The finite verb at the end does not matter for "cuando"; both -ing words must come out as the
  // infinitive, though only the first touches the connector.
  PostProcessSentence(engine_);
  EXPECT_EQ(Slots(Word(2)), "910/1");
  EXPECT_EQ(Slots(Word(4)), "910/1");
}

TEST_F(PostPassTest, PoundAndEuroSignsReplaceTheDollar) {
  Sentence({"n0 1312=0xDA | $5", "n0 1312=0xC8 | $", "n0 1312=$ | $"});
  PostProcessSentence(engine_);
  // The literal is split because a hex escape takes in every hex digit after it: written together,
  // the 5 would become part of the escape. The same holds for \x01 before "casa" or "agua".
  EXPECT_STREQ(Text(1), "\xDA" "5#");
  EXPECT_STREQ(Text(2), "\xC8#");
  EXPECT_STREQ(Text(3), "$#");
}

TEST_F(PostPassTest, EncliticsAttachToTheirVerbForms) {
  // The byte \x1E marks an item as an enclitic pronoun. The third word has its pronoun bound in
  // front of a gerund instead, and it must still end up behind. The last has the same shape on a
  // noun paradigm, so its "la" is an article and stays.
  Sentence({"v0 | habl/903/1 & \x1Elo", "v0 | habl/903/10 & \x1Elo", "v0 | lo\x01habl/903/62",
            "n0 | la\x01" "casa/451/1"});
  PostProcessSentence(engine_);
  EXPECT_STREQ(Text(1), "habl+lo#");
  // These slots are the ones the double writes on success, which shows that the pass stores them
  // back in the word.
  EXPECT_EQ(Slots(Word(1)), "32000/0");
  EXPECT_STREQ(Text(2), "habl&lo#");  // refused: the mark goes, the pronoun stays
  EXPECT_STREQ(Text(3), "habl+lo#");
  EXPECT_STREQ(Text(4), "la\x01" "casa#");
}

TEST_F(PostPassTest, FormsThePardigmCannotBuildAreRepaired) {
  // The word class picks the substitute form: 903/99 becomes 61 for an e word, 62 for g and 10 for
  // v. A noun falls back to form 1. If the v word has 4=p, no form is chosen and the stem is kept
  // as finished text, 32000/0. The row with 1010 must pass through unchanged.
  const ItemCase cases[] = {
      {"n0 | libr/301/7", "libr#", "301/1"},
      {"n0 | libr/301/0", "libr#", "301/1"},
      {"a0 | x/640/1", "x#", "640/3"},
      {"a0 | x/640/4", "x#", "32000/0"},
      {"e0 | habl/903/99", "habl#", "903/61"},
      {"g0 | habl/903/99", "habl#", "903/62"},
      {"v0 | habl/903/99", "habl#", "903/10"},
      {"v0 4=p | habl/903/99", "habl#", "32000/0"},
      {"v0 | habl/903/1010", "habl#", "903/1010"},
  };
  for (const ItemCase& c : cases) {
    Sentence({c.word});
    PostProcessSentence(engine_);
    // The text is the stem in each row, so the repair shows only in the slots.
    EXPECT_STREQ(Text(1), c.text) << c.word;
    EXPECT_EQ(Slots(Word(1)), c.slots) << c.word;
  }
}

// The same rows over the paradigms of the built dictionary.
class PostPassDataTest : public DictionaryTest {};

TEST_F(PostPassDataTest, ContractionRowsOnTheInflectionData) {
  // In the row with /723/1 the preceding "de" matters. That item alone gives "al" in the fixture's
  // table, but after "de" the two must merge into a single "del".
  const ItemCase cases[] = {
      {"n0 | la agua/551/1", "el\x01" "agua#", "551/1"},
      {"n0 | una agua/551/1", "un\x01" "agua#", "551/1"},
      {"n0 | la casa/451/1", "la\x01" "casa#", "451/1"},
      {"n0 | una casa/451/1", "una casa#", "451/1"},
      {"n0 | con\x01/701/4", "conmigo#", "32000/0"},
      {"n0 | con t/702/4", "contigo#", "32000/0"},
      {"n0 | con t/702/1", "con\x01t#", "702/1"},
      {"n0 | /718/1", "del#", "32000/0"},
      // The article after "la mayoria de " (i acute).
      {"n0 | la mayor\xA1" "a de /723/1", "la\x01mayor\xA1" "a del#", "32000/0"},
      {"n0 | padre y hijo/301/1", "padre e\x01hijo#", "301/1"},
      {"n0 | de el libro/301/1", "del\x01libro#", "301/1"},
  };
  for (const ItemCase& c : cases) {
    // The helpers of PostPassTest are not available in this class, so a temporary builder sets up
    // the sentence from its constructor and the words are read straight from the engine.
    SentenceBuilder(engine_, {c.word});
    PostProcessSentence(engine_);
    EXPECT_STREQ(engine_->words[1].translation, c.text) << c.word;
    // Every row in this table gives slots, so no null check is needed; a row added with null would
    // need one.
    EXPECT_EQ(Slots(engine_->words[1]), c.slots) << c.word;
  }
}

}  // namespace
}  // namespace en_es
