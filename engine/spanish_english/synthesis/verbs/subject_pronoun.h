// The subject pronoun choice, internal parts: the pronoun readings table and
// the steps after the word is inserted (subject_pronoun_readings.cpp).
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

namespace verbs {

enum class Pronoun : int16_t { kI = 81, kYou = 82, kHe = 83, kShe = 84, kIt = 85, kWe = 86, kThey = 87 };

// The working state of one call: the pronoun's position, the gender, number
// and animacy masks found, the readings made so far.
struct PronounChoice {
  int16_t level;
  int16_t pos;
  int16_t gender = 0;
  int16_t number = 0;
  int16_t animacy = 0;
  int16_t readings = 0;
};

// The English pronoun paradigm code and its stored stem.
int16_t PronounCode(Pronoun pronoun);
const char* PronounStem(Pronoun pronoun);

// Steps from the complements to the finished word: gender, number and
// animacy, the readings, the narrowing of its rows, order and reduction.
void ChoosePronounReadings(CEngine* engine, PronounChoice& choice);

}  // namespace verbs

}  // namespace es_en
