// chrF over UTF-8 text; see chrf.h.
#include "chrf.h"

#include <algorithm>
#include <map>

namespace quality {
namespace {

constexpr double kBetaSquared = 4.0;

// The code points of the text without blanks, each kept as its UTF-8 bytes.
// A stray continuation byte counts as a character of its own.
std::vector<std::string> Characters(const std::string& text) {
  // The lead byte gives the expected length, then the end of the text or the first byte that is no
  // continuation shortens it. The bytes E2 82 41 thus become a two-byte piece and "A", so damaged
  // text loses nothing and the loop moves on by at least one byte.
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    length = std::min(length, text.size() - i);
    for (size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        length = k;
        break;
      }
    }
    if (!(length == 1 && (lead == ' ' || lead == '\t' || lead == '\n' || lead == '\r')))
      out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

std::map<std::string, int64_t> Grams(const std::vector<std::string>& chars, int n) {
  std::map<std::string, int64_t> grams;
  // Written as a sum because size minus n would wrap around for texts shorter than n; those give
  // an empty map.
  for (size_t i = 0; i + n <= chars.size(); ++i) {
    std::string gram;
    for (int k = 0; k < n; ++k) gram += chars[i + k];
    ++grams[gram];
  }
  return grams;
}

int64_t Total(const std::map<std::string, int64_t>& grams) {
  int64_t total = 0;
  for (const auto& [gram, count] : grams) total += count;
  return total;
}

}  // namespace

// For "aab" against "ab", order 1 adds 3, 2 and 2 matches, order 2 adds 2, 1 and 1, and order 3
// adds 1 against 0.
void CChrfCounts::Add(const std::string& hypothesis_text, const std::string& reference_text) {
  const std::vector<std::string> hyp = Characters(hypothesis_text);
  const std::vector<std::string> ref = Characters(reference_text);
  for (int n = 1; n <= kChrfOrder; ++n) {
    const auto hyp_grams = Grams(hyp, n);
    const auto ref_grams = Grams(ref, n);
    int64_t matched_here = 0;
    for (const auto& [gram, count] : hyp_grams) {
      const auto found = ref_grams.find(gram);
      if (found != ref_grams.end()) matched_here += std::min(count, found->second);
    }
    hypothesis[n - 1] += Total(hyp_grams);
    reference[n - 1] += Total(ref_grams);
    matched[n - 1] += matched_here;
  }
}

double CChrfCounts::Score() const {
  double precision = 0;
  double recall = 0;
  int orders = 0;
  for (int i = 0; i < kChrfOrder; ++i) {
    // An order that one side is too short for is left out of the average instead of counting as
    // zero. In the example at Add, orders 1 and 2 remain: precision is (2/3 + 1/2) / 2 = 0.583,
    // recall 1, and the score 87.5.
    if (hypothesis[i] > 0 && reference[i] > 0) {
      precision += static_cast<double>(matched[i]) / static_cast<double>(hypothesis[i]);
      recall += static_cast<double>(matched[i]) / static_cast<double>(reference[i]);
      ++orders;
    }
  }
  if (orders == 0) return 0;
  precision /= orders;
  recall /= orders;
  // Without a single match both averages are 0 and the formula would divide by zero.
  if (precision + recall <= 0) return 0;
  return 100 * (1 + kBetaSquared) * precision * recall / (kBetaSquared * precision + recall);
}

double ChrfSentence(const std::string& hypothesis, const std::string& reference) {
  CChrfCounts counts;
  counts.Add(hypothesis, reference);
  return counts.Score();
}

// Pools the counts before scoring, so long sentences weigh more than short ones and the result is
// not the mean of the sentence scores.
double ChrfCorpus(const std::vector<std::string>& hypotheses, const std::vector<std::string>& references) {
  CChrfCounts counts;
  for (size_t i = 0; i < std::min(hypotheses.size(), references.size()); ++i) counts.Add(hypotheses[i], references[i]);
  return counts.Score();
}

}  // namespace quality
