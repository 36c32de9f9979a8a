// English order of the words of a noun group built by hand.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"
#include "engine/spanish_english/transfer/noun_groups.h"

namespace es_en {

using namespace word_fixtures;

namespace {

// Words by a one-letter kind: n noun, a adjective, A adjective with a
// translation put in front of its own ("muy blanca"), t article, h numeral,
// e participle, ',' comma, c conjunction marked 'p', q and Q opening and
// closing quote, ( and ) brackets; the word's text is its name.
CWord* Make(char kind, const char* name) {
  CHomonym* h = nullptr;
  switch (kind) {
    case 'e': h = WithRow(CodedReading('v', {}, "", {{name, 450, 1}}), {{3, 2048}}); break;
    case 'c': h = CodedReading('c', {{3, 'p'}}, "", {{name, kFixedTextCode, 0}}); break;
    case 'A':
      h = CodedReading('a', {}, "", {{"very", kFixedTextCode, 0}, {name, kFixedTextCode, 0}});
      h->firstIndex = 1;
      break;
    case 'q': h = CodedReading('"', {{1, '('}}, "", {{name, kFixedTextCode, 0}}); break;
    case 'Q': h = CodedReading('"', {{1, ')'}}, "", {{name, kFixedTextCode, 0}}); break;
    case '(': h = CodedReading('(', {{1, '('}}, "", {{name, kFixedTextCode, 0}}); break;
    case ')': h = CodedReading(')', {{1, ')'}}, "", {{name, kFixedTextCode, 0}}); break;
    default: h = CodedReading(kind, {}, "", {{name, kFixedTextCode, 0}}); break;
  }
  return Word({h}, name);
}

class OrderTest : public ::testing::Test {
 protected:
  void SetUp() override { UseTestParadigmRanges(); }
  std::string Order() {
    std::string out;
    for (int i = 0; i < env_.Slot(0)->Count(); ++i) out += std::string(i ? " " : "") + env_.Slot(0)->GetAt(i)->text;
    return out;
  }
  EngineWithWords env_;
};

TEST_F(OrderTest, modifiers_after_the_head_move_in_front_until_one_must_stay) {
  const struct { std::vector<std::pair<char, const char*>> words; int16_t head; const char* order; int16_t newHead; } cases[] = {
      {{{'n', "casa"}, {'a', "blanca"}}, 0, "blanca casa", 1},
      {{{'n', "casa"}, {'e', "construida"}}, 0, "casa construida", 0},
      {{{'n', "casa"}, {',', ","}, {'a', "blanca"}}, 0, "casa , blanca", 0},
      {{{'n', "casas"}, {'h', "tres"}, {'a', "nuevas"}}, 0, "nuevas casas tres", 1},
      {{{'n', "casa"}, {'a', "blanca"}, {'e', "construida"}}, 0, "blanca casa construida", 1},
      // Quoted or bracketed modifiers move with their marks and keep their order.
      {{{'n', "casa"}, {'q', "\""}, {'A', "blanca"}, {'Q', "\""}}, 0, "\" blanca \" casa", 3},
      {{{'n', "coche"}, {'(', "("}, {'a', "nuevo"}, {'c', "y"}, {'a', "rojo"}, {')', ")"}},
       0,
       "( nuevo y rojo ) coche",
       5},
      // A noun group in brackets or quotes after the head stays behind it.
      {{{'n', "casa"}, {'(', "("}, {'t', "la"}, {'n', "base"}, {')', ")"}}, 0, "casa ( la base )", 0},
      {{{'n', "casa"}, {'q', "\""}, {'n', "base"}, {'Q', "\""}}, 0, "casa \" base \"", 0},
      // A closing quote whose opening stands before the head stays behind it.
      {{{'n', "internet"}, {'Q', "\""}, {'(', "("}, {'a', "nuevo"}, {')', ")"}}, 0, "internet \" ( nuevo )", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    env_.UseSentence({{Make(c.words[0].first, c.words[0].second)}});
    for (size_t i = 1; i < c.words.size(); ++i)
      env_.Slot(0)->InsertAt(env_.Slot(0)->Count(), Make(c.words[i].first, c.words[i].second));
    int16_t head = c.head;
    OrderNounGroupModifiers(env_.engine(), 0, 0, head, static_cast<int16_t>(c.words.size() - 1));
    EXPECT_EQ(Order(), c.order);
    EXPECT_EQ(head, c.newHead);
  }
}

}  // namespace

}  // namespace es_en
