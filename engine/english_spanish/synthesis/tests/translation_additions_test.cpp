// Words, texts and commas added to translation variants, and leading texts
// taken off, over small words built from the record notation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

using Edit = std::function<void(CEngine*)>;

// One row of the table: the word to build, the edit to run on it and what must stand there
// afterwards. In the expected strings '#' closes a variant, '&' stands between two items of a
// variant, and \x01 is a joining blank inside an item or at its start.
struct EditCase {
  const char* name;
  // Record notation of word 1. A bare "v0" is a word without variants, whose translation reads "#"
  // alone.
  const char* word;
  // Runs on the engine after the sentence is built. An edit that returns a result checks it inside
  // the lambda, so such a failure is reported without the row's name.
  Edit edit;
  const char* text;
  // Paradigm and form of each item, counted straight through the variants.
  // "habl&\x01gato#habl&\x01x#" has four items and so four pairs, "903/1 301/1 903/1 32000/0";
  // 32000/0 marks fixed text.
  const char* slots;  // null: not checked
};

// Word 1 is edited; a word 2 "v0 1320=x | a ; b/903/1001 ; c" is its
// partner when word 1 carries the link mark x.
const EditCase kEdits[] = {
    {"fixed word joins the first item, directly before a lone comma", "v0 | gato ; ,",
     [](CEngine* e) { PrependWordToTranslation(e, 1, "no", 32000, 0); }, "no\x01gato#no,#", nullptr},
    {"fixed word directly before a lone full stop", "v0 | .",
     [](CEngine* e) { PrependWordToTranslation(e, 1, "tambi\x82n", 32000, 0); }, "tambi\x82n.#", nullptr},
    {"fixed word before an empty fixed item", "v0 |  ; b",
     [](CEngine* e) { PrependWordToTranslation(e, 1, "no", 32000, 0); }, "no#no\x01" "b#", nullptr},
    {"inflected word is an item of its own", "v0 | gato/301/1 ; x",
     [](CEngine* e) { PrependWordToTranslation(e, 1, "habl", 903, 1); }, "habl&\x01gato#habl&\x01x#",
     "903/1 301/1 903/1 32000/0"},
    {"word without variants", "v0", [](CEngine* e) { PrependWordToTranslation(e, 1, "habl", 903, 1); }, "habl#",
     "903/1"},
    {"empty fixed word adds nothing", "v0 | gato", [](CEngine* e) { PrependWordToTranslation(e, 1, "", 32000, 0); },
     "gato#", nullptr},
    {"glued article on a word without translation", "v0", [](CEngine* e) { PrependGluedText(e, 1, "el "); },
     "el#", "32000/0"},
    {"glued article joins the item", "v0 | gato/301/1", [](CEngine* e) { PrependGluedText(e, 1, "el "); },
     "el\x01gato#", "301/1"},
    {"glue flag turns the last character", "v0 | gato", [](CEngine* e) { PrependTextToTranslation(e, 1, "de ", 1, 0); },
     "de\x01gato#", nullptr},
    {"mode 1: own or partner's reflexive variants", "v0 1320=x | lav/903/1005 ; lav/903/5 ; com/904/5",
     [](CEngine* e) { PrependTextToTranslation(e, 1, "se ", 0, 1); }, "se lav#se lav#com#", nullptr},
    {"mode 2: the others", "v0 1320=x | lav/903/1005 ; lav/903/5 ; com/904/5",
     [](CEngine* e) { PrependTextToTranslation(e, 1, "se ", 0, 2); }, "lav#lav#se com#", nullptr},
    {"a new first item without joining blank", "v0 | a ; b",
     [](CEngine* e) { InsertWordIntoTranslation(e, 1, "que", 32000, 0); }, "que&a#que&b#", nullptr},
    {"a last item keeps the markers", "v0 | \x06\ta & b ; c",
     [](CEngine* e) { AppendItemToEveryVariant(e, 1, "de", 32000, 0); }, "\x06\ta&b&de#c&de#", nullptr},
    {"no last item for a word without variants", "v0",
     [](CEngine* e) { AppendItemToEveryVariant(e, 1, "de", 32000, 0); }, "#", nullptr},
    {"mode 1 on a word without variants leaves it so", "v0",
     [](CEngine* e) { AppendWordToTranslation(e, 1, "se", 32000, 0, 1, 0); }, "#", nullptr},
    {"mode 0 on a word without variants", "v0", [](CEngine* e) { AppendWordToTranslation(e, 1, "se", 32000, 0, 0, 0); },
     "se#", nullptr},
    {"behind the last verb item of the reflexive variants", "v0 | lav/903/1005 & bien ; com/904/5",
     [](CEngine* e) { AppendWordToTranslation(e, 1, "se", 32000, 0, 1, 1); }, "lav&se&bien#com#",
     "903/1005 32000/0 32000/0 904/5"},
    {"removes a whole word and its joining blank", "v0 | no\x01ver/903/1 ; nota/301/1 ; no ; no quiero",
     [](CEngine* e) { EXPECT_EQ(RemoveVariantPrefix(e, 1, "no", 1), 1); }, "ver#nota#quiero#", "903/1 301/1 32000/0"},
    {"removes a prefix inside a word", "v0 | nota/301/1",
     [](CEngine* e) { EXPECT_EQ(RemoveVariantPrefix(e, 1, "no", 0), 1); }, "ta#", "301/1"},
    {"nothing to remove", "v0 | nota/301/1", [](CEngine* e) { EXPECT_EQ(RemoveVariantPrefix(e, 1, "no", 1), 0); },
     "nota#", nullptr},
    {"exactly one comma in front of each variant", "v0 | ,\x01" "a ; b", [](CEngine* e) { MarkCommaVariants(e, 1); },
     ",\x01" "a#,\x01" "b#", nullptr},
};

class TranslationAdditionsTest : public FormEngineTest {};

// The two reflexive rows show how the link works. Variant 1 counts as reflexive by its own form
// 1005, variant 2 by the partner's 1001 at the same place in the order, and variant 3 by neither.
// Mode 1 therefore puts "se " before the first two, and mode 2 before the third alone.
TEST_F(TranslationAdditionsTest, edits_every_variant) {
  for (const EditCase& c : kEdits) {
    // Both words are built afresh for each row, so no edit can carry over into the next one.
    Sentence({c.word, "v0 1320=x | a ; b/903/1001 ; c"});
    c.edit(engine_);
    EXPECT_EQ(std::string(Word(1).translation), c.text) << c.name;
    // The guard has to come before the comparison, because a null pointer must not be read as a C
    // string.
    if (c.slots != nullptr) {
      EXPECT_EQ(Slots(Word(1)), c.slots) << c.name;
    }
    // Linked rows read word 2 to choose their variants, so this also shows that the lookup leaves
    // its text as it was.
    EXPECT_EQ(std::string(Word(2).translation), "a#b#c#") << c.name;  // the partner is not changed
  }
}

// The sentence has one word, so 2, 3 and 5 lie behind its end and 0 lies before its start. The
// three void edits report nothing, which is why the records next to word 1 are looked at
// afterwards.
TEST_F(TranslationAdditionsTest, an_invalid_word_is_left_alone) {
  Sentence({"v0 | gato"});
  PrependWordToTranslation(engine_, 2, "no", 32000, 0);
  PrependTextToTranslation(engine_, 0, "de ", 0, 0);
  AppendWordToTranslation(engine_, 5, "se", 32000, 0, 0, 0);
  // An index outside the sentence gives the same 0 as a valid word with nothing to remove.
  EXPECT_EQ(RemoveVariantPrefix(engine_, 3, "no", 0), 0);
  EXPECT_EQ(std::string(engine_->words[0].translation), "#");
  EXPECT_EQ(std::string(engine_->words[2].translation), "");
}

// The same removal on a word list token instead of a sentence record: with the list in place, the
// result is read back from the token. The scope is declared after the builder and so ends first,
// while the list it refers to still exists.
TEST_F(TranslationAdditionsTest, removes_a_prefix_from_a_token_of_the_lexical_stage) {
  WordListBuilder builder(engine_->words, &engine_->wordInfo);
  // One token with two variants of one item each. With the whole-word flag, "no" comes off
  // "no\x01ver" together with the joining blank, while "nota" merely begins with the same letters
  // and stays.
  builder.Word("not", 0, 3, {{{"no\x01ver", 903, 1}}, {{"nota", 301, 1}}});
  ScopedWordList scope(engine_, builder.list.get());
  EXPECT_EQ(RemoveVariantPrefix(engine_, 1, "no", 1), 1);
  EXPECT_EQ(TokenText(builder.list->Get(1)), "ver#nota#");
  // The list holds a single token, so index 2 finds none and the answer is 0.
  EXPECT_EQ(RemoveVariantPrefix(engine_, 2, "no", 1), 0);
}

}  // namespace
}  // namespace en_es
