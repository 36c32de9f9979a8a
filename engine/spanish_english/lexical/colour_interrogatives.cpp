// Colour shades ("azul claro": "light blue") and interrogatives at the start
// of a question ("\xA8Como est\xA0s?": "c\xA2mo").
#include "engine/spanish_english/lexical/colour_interrogatives.h"

#include "engine/spanish_english/lexical/number_rule_helpers.h"

namespace es_en {

using namespace numrules;

namespace {

struct Shade {
  const char* text;  // matched exactly: "CLARA" or "P\xB5LIDO" are no shades
  const char* english;
};
constexpr Shade kShades[] = {
    {"claro", "light"},        {"CLARO", "light"},  {"Claro", "light"},
    {"oscuro", "dark"},        {"OSCURO", "dark"},  {"Oscuro", "dark"},
    {"p\xA0lido", "pale"},     {"PALIDO", "pale"},  {"P\xA0lido", "pale"},
};
static_assert(sizeof kShades / sizeof kShades[0] == 9);

struct Interrogative {
  const char* lemma;
  const char* entry;
};
constexpr Interrogative kInterrogatives[] = {
    {"que", "qu\x82"},          {"como", "c\xA2mo"},   {"cuando", "cu\xA0ndo"},
    {"donde", "d\xA2nde"},      {"cuanto", "cu\xA0nto"},
};

const char* ShadeOf(const char* text) {
  for (const Shade& s : kShades)
    if (TextIs(text, s.text)) return s.english;
  return nullptr;
}

bool DelimiterAt(CEngine* e, int p) { return Valid(e, p) && IsClauseDelimiterAt(e, I16(p)) != 0; }

// The word can open a question: first, after a clause delimiter, or after a
// preposition that opens the sentence or follows a delimiter.
bool OpensClause(CEngine* e, int p) {
  if (p == 1 || DelimiterAt(e, p - 1)) return true;
  if (p == 2 && PrepositionAt(e, 1)) return true;
  return p > 2 && PrepositionAt(e, p - 1) && DelimiterAt(e, p - 2);
}

// A "?" follows before any other clause delimiter.
bool QuestionFollows(CEngine* e, int p) {
  for (int i = p + 1; Valid(e, i); ++i) {
    if (GetClassLetterAt(e, I16(i)) == '?') return true;
    if (DelimiterAt(e, i)) return false;
  }
  return false;
}

const char* InterrogativeFor(const char* lemma) {
  for (const Interrogative& q : kInterrogatives)
    if (TextIs(lemma, q.lemma)) return q.entry;
  return nullptr;
}

}  // namespace

void TranslateColourShade(CEngine* engine, int16_t p) {
  if (!Valid(engine, p + 1) || !AdjectiveCodeIs(engine, p, 30, 'F')) return;
  const char* shade = ShadeOf(TextAt(engine, p + 1));
  if (shade == nullptr) return;
  KeepAdjectiveReadingAt(engine, p);
  Absorb(engine, p, p + 1);
  AddTranslationAt(engine, p, shade, 0);
  SetAdjectiveCode2At(engine, p, '\x0C');
}

void MarkInterrogative(CEngine* engine, int16_t p) {
  if (!Valid(engine, p) || !OpensClause(engine, p)) return;
  const char* entry = InterrogativeFor(GetLemmaAt(engine, p));
  if (entry == nullptr || !QuestionFollows(engine, p)) return;
  CWord* word = WordAt(engine, p);
  const int32_t id = word->wordId;
  // The entry takes the word's place (and its span) directly.
  if (PlaceLookedUpWord(engine, entry, p, word->caseMark, word->enclosureMark)) WordAt(engine, p)->wordId = id;
}

}  // namespace es_en
