// Test fixture of the group rules: an engine without dictionary whose
// sentence is given in the word-record notation, the same sentence as a
// token list, and the word codes the group tests use most.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/core/word_list.h"

namespace en_es {

// Codes of the notation (position 1 the category, 2 the subclass, then the
// first class's block from position 4).
namespace words {
inline constexpr const char* kThe = "t00e";       // singular article
inline constexpr const char* kNoun = "n00e";      // singular noun
inline constexpr const char* kNouns = "n00m";     // plural noun
inline constexpr const char* kAdjective = "a0";
inline constexpr const char* kOf = "p0 5=h";      // preposition with 'h' at 5
inline constexpr const char* kIn = "p0";
inline constexpr const char* kAnd = "c0";
inline constexpr const char* kComma = ",0";
inline constexpr const char* kPronoun = "m0";
inline constexpr const char* kReflexive = "m0 6=r";  // pronoun block letter 3 'r'
inline constexpr const char* kNumeral = "h0";
inline constexpr const char* kQuote = "\"";
inline constexpr const char* kVerb = "v0";
inline constexpr const char* kAdverb = "d0";
inline constexpr const char* kQuantifier = "s0";
inline constexpr const char* kPeriod = ".0";
}  // namespace words

class GroupTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = MakeTestEngine(); }
  void TearDown() override { engine_->wordList = nullptr; }
  CEngine* e() { return engine_.get(); }

  // Words 1..n from the notation; the clause lists and the group stack empty.
  void Sentence(const std::vector<std::string>& notes) {
    SentenceBuilder builder(e());
    for (const std::string& n : notes) builder.Word(n);
    builder.Build();
    e()->clause = ClauseWorkspace{};
    e()->groups = GroupAnalysis{};
  }

  // Words 1..n of the sentence as the engine's token list.
  void Tokens(const std::vector<std::string>& notes) {
    list_ = TokenListFromNotation(e(), notes);
    e()->wordList = list_.get();
  }
  void UseRecords() { e()->wordList = nullptr; }

  std::string Code(int16_t i, int from, int to) const { return CodeSpan(engine_.get(), i, from, to); }
  char Letter(int16_t i, int p) const { return engine_->words[i].code[p - 1]; }

  EnginePtr engine_;
  std::unique_ptr<CWordList> list_;
};

}  // namespace en_es
