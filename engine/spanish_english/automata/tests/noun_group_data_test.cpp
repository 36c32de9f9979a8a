// The noun-group program (LEXNOUN) through the lexical phase over the
// direction's own data: each group becomes one sentence position with its
// head as the current word, and the completion writes its English forms.
#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/tests/se_dictionary_fixture.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class NounGroupProgram : public transfer_test::DictionaryTest {
 protected:
  // "head:english" per sentence position, "|"-joined.
  std::string Slots(const std::string& spanish) {
    RunLexical(spanish);
    std::string out;
    CSentence* s = e()->sentence;
    for (int i = 0; s != nullptr && i < s->Count(); ++i) {
      CWordSlot* slot = s->GetAt(i);
      CWord* head = slot->GetAt(slot->current);
      out += (i > 0 ? "|" : "") + std::string(head != nullptr ? head->text : "?") + ":" +
             EnglishAt(static_cast<int16_t>(i));
    }
    return out;
  }
};

TEST_F(NounGroupProgram, GroupsBecomeOnePositionWithTheirHead) {
  const struct {
    const char* spanish;  // engine text
    const char* slots;
  } cases[] = {
      {"la casa blanca", "casa:the house white|.:"},
      {"las casas blancas y rojas", "casas:the house white and red|.:"},
      {"el libro de Juan", "libro:the book Juan's|.:"},  // the name becomes the possessive of book
      // Also after an adjective of the group: the possessive stays in it.
      {"el coche rojo de Juan", "coche:the car red Juan's|.:"},
      // Coordinated adjectives keep it in the group too.
      {"el coche nuevo y rojo de Juan", "coche:the car new and red Juan's|.:"},
      // After a possessive determiner the possessor and its determiner go
      // before the owned noun, whose article goes; a relative after it or
      // a second owned noun before it keeps the "of".
      {"la carta de mi madre", "carta:my mother's letter|.:"},
      {"la carta de mi madre que", "carta:the letter|de:of|madre:my mother|que:that|.:"},
      {"la casa y el coche de mi padre", "casa:the house|y:and|coche:the car|de:of|padre:my father|.:"},
      // A thing sent or said keeps its "de" unless a definite article leads it.
      {"un mensaje de Juan", "mensaje:a message|de:of|Juan:Juan|.:"},
      {"el mensaje de Juan", "mensaje:the message Juan's|.:"},
      {"la reina misma", "reina:the queen herself|.:"},
      {"m\xA0s de diez libros", "libros:more than ten book|.:"},  // the de is silent
      {"el libro de papel", "libro:the book|de:of|papel:paper|.:"},
      // A participle that fits the group's gender and number joins it; the
      // participle rule asks for its English participle.
      {"las casas pintadas", "casas:the house painted|.:"},
      {"el libro escrito por Juan", "libro:the book written|por:by|Juan:Juan|.:"},
      {"la casa pintado", "casa:the house|pintado:painted|.:"},
      // A participle before a noun or an adjective stays out: the clause
      // rules see whether it governs the word after it.
      {"un perro llamado Rex", "perro:a dog|llamado:called|Rex:Rex|.:"},
      // Numbers after the head belong to it; joined by a comma or "y" they
      // become one word.
      {"el piso 3, 4", "piso:the flat 3, 4|.:"},
      {"los pisos 3 y 4", "pisos:the flat 3 and 4|.:"},
      // A relative pronoun heads a group of its own: the agreeing adjective
      // after it is left to its clause.
      {"el piso en el que vivo es peque\xA4o", "piso:the flat|en:in|que:that|vivo:alive|es:be|peque\xA4o:small|.:"},
      {"el hombre con quien vivo es alto", "hombre:the man|con:with|quien:who|vivo:alive|es:be|alto:tall|.:"},
  };
  for (const auto& c : cases) EXPECT_EQ(Slots(c.spanish), c.slots) << c.spanish;
}

TEST_F(NounGroupProgram, AbsorbedWordsLeaveTheirSpanToTheSurvivor) {
  RunLexical("la reina misma");
  CWordSlot* slot = e()->sentence->GetAt(0);
  int32_t start = 0, length = 0;
  e()->wordInfo.GetSourceSpan(slot->GetAt(slot->current)->wordId, &start, &length);
  EXPECT_EQ(start, 3);
  EXPECT_EQ(length, 11);  // "reina misma"
}

#endif

}  // namespace

}  // namespace es_en
