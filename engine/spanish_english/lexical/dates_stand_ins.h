// Services of other stages that the date rules call, declared with the
// owners' signatures; the owners define them.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;
class CWord;
struct GovernmentFrame;

// The government frame of word in class cls for the preposition at prepPos
// (0-based sentence position); an empty frame (subCode 0) when none.
void GetGovernment(CEngine* engine, GovernmentFrame* out, CWord* word, char cls, int16_t prepPos, int16_t unused);
// 1 when the words around the position form a parallel pair ("de 5 a 10").
int16_t IsCoordinatedPair(CEngine* engine, int16_t pos);

}  // namespace es_en
