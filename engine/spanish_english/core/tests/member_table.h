// Table-driven checks of the generated word primitives: a member of any form
// is bound with its form, and the test places the word where that form finds it.
#pragma once

#include <functional>

#include "engine/spanish_english/core/tests/word_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace member_table {

enum class Form { At, AtList, Word, AtAlt };

// How a bound member is told its word: position, alternative, or the word.
struct Place {
  int16_t pos = 0;
  int16_t alt = 0;
  CWord* word = nullptr;
};

template <class R, class... A>
struct Member {
  Form form;
  std::function<R(CEngine*, const Place&, A...)> call;
};

template <class R, class... A>
Member<R, A...> AtM(R (*f)(CEngine*, int16_t, A...)) {
  return {Form::At, [f](CEngine* e, const Place& p, A... a) { return f(e, p.pos, a...); }};
}
// A by-position member that reads the word list only.
template <class R, class... A>
Member<R, A...> ListM(R (*f)(CEngine*, int16_t, A...)) {
  return {Form::AtList, [f](CEngine* e, const Place& p, A... a) { return f(e, p.pos, a...); }};
}
template <class R, class... A>
Member<R, A...> WordM(R (*f)(CEngine*, CWord*, A...)) {
  return {Form::Word, [f](CEngine* e, const Place& p, A... a) { return f(e, p.word, a...); }};
}
template <class R, class... A>
Member<R, A...> AltM(R (*f)(CEngine*, int16_t, int16_t, A...)) {
  return {Form::AtAlt, [f](CEngine* e, const Place& p, A... a) { return f(e, p.pos, p.alt, a...); }};
}

// Puts the word where the form finds it, behind a decoy word: word list
// position 2, sentence slot 1 alternative 1, or the word itself.
inline Place Put(word_fixtures::EngineWithWords& env, Form form, CWord* word) {
  using word_fixtures::CodedReading;
  using word_fixtures::Word;
  auto decoy = [] { return Word({CodedReading('9', {}, "", {{"decoy"}})}, "decoy"); };
  switch (form) {
    case Form::At:
    case Form::AtList:
      env.UseWordList({decoy(), word});
      return {2, 0, nullptr};
    case Form::AtAlt:
      env.UseSentence({{decoy()}, {decoy(), word}});
      return {1, 1, nullptr};
    case Form::Word:
      env.UseWordList({word});
      return {0, 0, word};
  }
  return {};
}

// A place that names no word for the form.
inline Place Nowhere(word_fixtures::EngineWithWords& env, Form form) {
  env.UseWordList({});
  return form == Form::Word ? Place{0, 0, nullptr} : Place{9, 9, nullptr};
}

}  // namespace member_table

}  // namespace es_en
