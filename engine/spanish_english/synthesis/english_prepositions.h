// English prepositions by class letter, and the rules that choose English
// words for prepositions and for words that stand for one. The table is the
// only one: the valency rules read it through EnglishPrepositionText.
#pragma once

#include <cstdint>
#include <iterator>

#include "engine/spanish_english/clause/phrase_services.h"

namespace es_en {

class CEngine;
class CWord;

struct EnglishPrepositionRow {
  unsigned char letter;
  const char* english;
};

// Class letter -> English text; an empty text gives no English word.
inline constexpr EnglishPrepositionRow kEnglishPrepositionTable[] = {
    {'*', ""},          {'0', ""},        {0xEB, ""},        {'1', "after"},     {'2', "under"},
    {'3', "between"},   {'4', "up to"},   {'5', "along"},    {'6', "round"},     {'7', "before"},
    {'8', "without"},   {'9', "through"}, {'b', "among"},    {'d', "on"},        {'h', "about"},
    {'i', "according to"}, {'j', "upon"}, {'l', "like"},     {'q', "towards"},   {'t', "of"},
    {'w', "at"},        {'z', "over"},    {0xA1, "by"},      {0xA3, "than"},     {0xA6, "from"},
    {0xAB, "with"},     {0xAF, "for"},    {0xE4, "per"},     {0xE6, "as"},       {0xE9, "to"},
    {0xED, "into"},     {0xEE, "against"}, {0xEF, "in"},
};
static_assert(std::size(kEnglishPrepositionTable) == 33);

// The text of a class letter; null for a letter not in the table.
inline const char* EnglishPrepositionText(char letter) {
  for (const EnglishPrepositionRow& row : kEnglishPrepositionTable)
    if (row.letter == static_cast<unsigned char>(letter)) return row.english;
  return nullptr;
}

// Gives the preposition word the single fixed translation that code selects
// ('*', '0' and 0xEB: empty text; an unknown code leaves it as it was), then
// puts "not" in front when code position 413 of the first reading is 'N' and
// position 20 of the first preposition reading is not 'R'. Earlier stages
// reach it through core/stage_hooks.h.
void ChooseEnglishPreposition(CEngine* engine, CWord* word, char code);
// ChooseEnglishPreposition for a preposition that a verb frame governs.
void TranslateFramePreposition(CEngine* engine, CWord* word, char code);
// Comparative conjunction at pos of level k: "such as", "along with" or
// "as well as".
void TranslateSuchAsAlongWith(CEngine* engine, int16_t pos, int16_t k);
// A participle at pos of level k after an agreeing noun becomes "born".
void TranslateBorn(CEngine* engine, int16_t pos, int16_t k);

// The direction rules for the word at pos after a preposition ("wherefrom",
// "till"); the two further arguments are not read.
void TranslateDirectionPreposition(CEngine* engine, int16_t pos, int16_t unused1, int16_t unused2);

}  // namespace es_en
