// chrF: the character n-gram F-score of a translation against a reference
// (Popovic 2015), computed as the common scorers do by default: n-grams of
// 1 to 6 characters with the blanks taken out, counts summed over the whole
// corpus, precision and recall averaged over the orders both sides reach,
// then combined with beta 2 (recall weighs four times precision). Text is
// UTF-8; a character is one code point. Scores run from 0 to 100.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quality {

constexpr int kChrfOrder = 6;

// Corpus statistics: per order, the n-grams of the translations, of the
// references, and the matches (clipped to the smaller count).
struct CChrfCounts {
  std::array<int64_t, kChrfOrder> hypothesis{};
  std::array<int64_t, kChrfOrder> reference{};
  std::array<int64_t, kChrfOrder> matched{};

  // Adds one sentence pair.
  void Add(const std::string& hypothesis_text, const std::string& reference_text);
  // The score of everything added, 0 when nothing was.
  double Score() const;
};

// The score of one pair, or of a corpus of pairs in step (the shorter list
// decides how many pairs count).
double ChrfSentence(const std::string& hypothesis, const std::string& reference);
double ChrfCorpus(const std::vector<std::string>& hypotheses, const std::vector<std::string>& references);

}  // namespace quality
