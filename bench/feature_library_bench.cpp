// The feature-matrix calls every rule makes many times per sentence: the
// agreement test, a row operation and a restriction, on words as the
// dictionary gives them ("la casa blanca", a finite verb).
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/words.h"

using namespace es_en;

namespace {

// A reading of class cls whose code position 2 holds value, decoded.
CWord* DecodedWord(char cls, char value) {
  CWord* word = new CWord();
  CHomonym* h = new CHomonym();
  std::memset(h->grammarCode, ' ', kGrammarCodeSize);
  std::memset(h->grammarCode + 1, '0', 25);
  h->grammarCode[0] = h->partOfSpeech = cls;
  h->grammarCode[2] = value;
  DecodeFeatureMatrix(word, h);
  word->homonyms.Append(h);
  return word;
}

// Word list 1 "la", 2 "casa", 3 "blanca", 4 a verb ("canta"); the sentence
// holds the same words from position 0.
class CPhrase {
 public:
  explicit CPhrase(bool sentence) {
    CWord* words[] = {DecodedWord('t', 2), DecodedWord('n', 2), DecodedWord('a', 2), DecodedWord('v', 'j')};
    if (sentence) {
      engine_.sentence = new CSentence(nullptr);
      for (CWord* w : words) {
        engine_.sentence->Append(new CWordSlot(*w, 0));
        delete w;
      }
    } else {
      engine_.wordList = new CWordList(nullptr, nullptr);
      for (CWord* w : words) engine_.wordList->Append(w);
    }
  }
  ~CPhrase() {
    delete engine_.wordList;
    delete engine_.sentence;
    engine_.wordList = nullptr;
    engine_.sentence = nullptr;
  }
  CEngine* engine() { return &engine_; }
  // The word at a 0-based index of the phrase.
  CWord* Word(int i) {
    return engine_.wordList != nullptr ? engine_.wordList->GetAt(i) : engine_.sentence->GetAt(i)->GetAt(0);
  }
  int16_t Pos(int i) const { return static_cast<int16_t>(engine_.wordList != nullptr ? i + 1 : i); }

 private:
  CEngine engine_;
};

void BM_AgreesAt(benchmark::State& state) {
  CPhrase phrase(state.range(0) != 0);
  CEngine* e = phrase.engine();
  for (auto _ : state) {
    benchmark::DoNotOptimize(AgreesAt(e, phrase.Pos(0), 't', phrase.Pos(1), 'n', 0));
    benchmark::DoNotOptimize(AgreesAt(e, phrase.Pos(1), 'n', phrase.Pos(2), 'a', 0));
    benchmark::DoNotOptimize(AgreesAt(e, 7, 3, phrase.Pos(2), 'a', 0));
  }
}
BENCHMARK(BM_AgreesAt)->ArgName("sentence")->Arg(0)->Arg(1);

void BM_ApplyFeatureOp(benchmark::State& state) {
  CPhrase phrase(false);
  CWord* verb = phrase.Word(3);
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApplyFeatureOp(phrase.engine(), verb, 'v', '?', kFeatureNumber, 2, -1, 0, -1, 0, -1, 0));
    benchmark::DoNotOptimize(ApplyFeatureOp(phrase.engine(), verb, 'v', '&', kFeaturePerson, 4, -1, 0, -1, 0, -1, 0));
  }
}
BENCHMARK(BM_ApplyFeatureOp);

// After the first round both calls leave the words unchanged, so every round
// does the same work.
void BM_RestrictFeatures(benchmark::State& state) {
  CPhrase phrase(false);
  CEngine* e = phrase.engine();
  for (auto _ : state) {
    RestrictFeaturesAt(e, phrase.Pos(1), phrase.Pos(2), 0);
    RestrictFeaturesAt(e, phrase.Pos(2), 7, 1);
  }
}
BENCHMARK(BM_RestrictFeatures);

}  // namespace
