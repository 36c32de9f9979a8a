// The dummy-word check: a snapshot of the sentence's real words (1..wordCount)
// that tells whether a step changed any of them. A rule that reads or writes
// through an index outside the sentence must change only the dummy word.
#pragma once

#include <cstring>
#include <vector>

#include "engine/english_spanish/core/engine.h"

namespace en_es {

class CRealWordsSnapshot {
 public:
  explicit CRealWordsSnapshot(const CEngine* engine)
      : engine_(engine), words_(engine->words + 1, engine->words + 1 + engine->wordCount) {}
  // The first real word that differs from the snapshot, or 0.
  int FirstChanged() const {
    for (size_t k = 0; k < words_.size(); ++k)
      if (std::memcmp(&words_[k], &engine_->words[k + 1], sizeof(WordRecord)) != 0) return static_cast<int>(k + 1);
    return 0;
  }
  bool Unchanged() const { return FirstChanged() == 0; }

 private:
  const CEngine* engine_;
  std::vector<WordRecord> words_;
};

}  // namespace en_es
