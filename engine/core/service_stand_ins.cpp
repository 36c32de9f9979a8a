// Stand-ins for services of later stages that the framework's services call
// (service_phases.h), each with the least behaviour its callers need; each is
// replaced when its owner lands.
#include "engine/core/engine.h"
#include "engine/core/service_phases.h"
#include "engine/core/words.h"
#include "engine/spanish_english/core/framework_names.h"

namespace es_en {

void InsertWordListWordAt(CEngine* engine, int pos, CWord* word) {
  if (engine->wordList == nullptr || word == nullptr) return;
  CWord* copy = new CWord(*word);
  engine->wordList->InsertAt(pos - 1, copy);  // a refused insert deletes the copy
}

}  // namespace es_en
