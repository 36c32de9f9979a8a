#include "platform/zelvoldb/key_search.h"

#include <algorithm>
#include <string>

#include "platform/kelds40/kelds40.h"
#include "platform/zelvoldb/stored_entry.h"

namespace zelvoldb {

namespace {

constexpr int16_t kSpanishLanguage = 1;  // code page 850

// The tree-key map of the engine's code page, byte by byte, read once from
// NormalizeTreeKey.
struct CFoldMap {
  CFoldMap() {
    for (int b = 0; b < 256; ++b) {
      char text[2] = {static_cast<char>(b), 0};
      NormalizeTreeKey(kSpanishLanguage, text);
      map[b] = static_cast<uint8_t>(text[0]);
    }
  }
  uint8_t map[256];
};

// Byte i of the word as NormalizeTreeKey leaves it: mapped up to and with the
// first NUL, unchanged after it.
struct CFoldCursor {
  explicit CFoldCursor(const uint8_t* map) : map_(map) {}
  uint8_t Next(char c) {
    uint8_t b = static_cast<uint8_t>(c);
    if (done_) return b;
    done_ = b == 0;
    return map_[b];
  }
  const uint8_t* map_;
  bool done_ = false;
};

}  // namespace

bool SameWordAnyCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;
  static const CFoldMap kFold;
  CFoldCursor x(kFold.map), y(kFold.map);
  for (size_t i = 0; i < a.size(); ++i)
    if (x.Next(a[i]) != y.Next(b[i])) return false;
  return true;
}

int GapMarkerWidth(std::string_view word) {
  if (word.size() >= 3 && word.back() == '}') word.remove_suffix(1);
  if (word.size() < 2 || word.size() > 3 || word[0] != '{') return 0;
  int width = 0;
  for (char c : word.substr(1)) {
    if (c < '0' || c > '9') return 0;
    width = width * 10 + (c - '0');
  }
  return width;
}

void SplitWords(std::string_view text, std::vector<std::string_view>* words, size_t most) {
  words->clear();
  size_t at = 0;
  while (at < text.size() && words->size() < most) {
    while (at < text.size() && text[at] == ' ') ++at;
    size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    if (end > at) words->push_back(text.substr(at, end - at));
    at = end;
  }
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  SplitWords(text, &words);
  return words;
}

std::string NormalizeBlanks(std::string_view text) {
  std::string out;
  for (std::string_view word : SplitWords(text)) {
    if (!out.empty()) out.push_back(' ');
    out.append(word);
  }
  return out;
}

std::string ContinuationOf(std::string_view headword) {
  size_t blank = headword.find(' ');
  return blank == std::string_view::npos ? std::string() : std::string(headword.substr(blank + 1));
}

namespace {

// The words of a text one by one, at runs of blanks, without a copy.
class CWordCursor {
 public:
  explicit CWordCursor(std::string_view text) : text_(text) {}
  bool Next(std::string_view* word) {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    if (at_ == text_.size()) return false;
    size_t end = text_.find(' ', at_);
    if (end == std::string_view::npos) end = text_.size();
    *word = text_.substr(at_, end - at_);
    at_ = end;
    return true;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

}  // namespace

namespace {

// Phrase i's words against the key: its word count when every word equals the
// key's word in its place, else 0.
size_t MatchedWords(const std::vector<std::string_view>& keyWords, const PhraseCandidate& phrase) {
  CWordCursor probe(phrase.headword);
  std::string_view first, second;
  if (!probe.Next(&first) || !probe.Next(&second)) return 0;
  if (GapMarkerWidth(second) != 0 || !SameWordAnyCase(second, keyWords[1])) return 0;
  size_t count = 0;
  std::string_view word;
  for (CWordCursor cursor(phrase.headword); cursor.Next(&word); ++count)
    if (count >= keyWords.size() || GapMarkerWidth(word) != 0 || !SameWordAnyCase(word, keyWords[count])) return 0;
  return count;
}

// The longest of the phrases `next` hands out (ascending indexes, -1 ends).
template <class Next>
int LongestOf(const std::vector<std::string_view>& keyWords, const std::vector<PhraseCandidate>& phrases,
              int moreThan, Next next) {
  int best = -1;
  size_t bestWords = 0;
  // A word that differs (or one beyond the key) rules a phrase out whatever
  // its length; a phrase that matches throughout is then measured against the
  // limits. The second word, which rules out most phrases of a token, is
  // tested first.
  for (int i = next(); i >= 0; i = next()) {
    size_t count = MatchedWords(keyWords, phrases[i]);
    if (count < 2 || count <= static_cast<size_t>(std::max(moreThan, 0))) continue;
    if (count <= bestWords) continue;
    best = i;
    bestWords = count;
  }
  return best;
}

}  // namespace

int FindLongestPhrase(const std::vector<std::string_view>& keyWords,
                      const std::vector<PhraseCandidate>& phrases, int moreThan) {
  // A phrase has two words at least, each matched by one of the key.
  if (keyWords.size() < 2) return -1;
  int i = 0;
  const int n = static_cast<int>(phrases.size());
  return LongestOf(keyWords, phrases, moreThan, [&] { return i < n ? i++ : -1; });
}

std::string FoldedWord(std::string_view word) {
  static const CFoldMap kFold;
  CFoldCursor cursor(kFold.map);
  std::string folded(word);
  for (char& c : folded) c = static_cast<char>(cursor.Next(c));
  return folded;
}

namespace {

// The second word of a headword; false for one of fewer words.
bool SecondWordOf(std::string_view headword, std::string_view* second) {
  CWordCursor cursor(headword);
  std::string_view first;
  return cursor.Next(&first) && cursor.Next(second);
}

}  // namespace

PhraseIndex IndexBySecondWord(const std::vector<PhraseCandidate>& phrases) {
  PhraseIndex index;
  for (size_t i = 0; i < phrases.size(); ++i) {
    std::string_view second;
    if (!SecondWordOf(phrases[i].headword, &second) || GapMarkerWidth(second) != 0) continue;
    index[FoldedWord(second)].push_back(static_cast<int>(i));
  }
  return index;
}

std::vector<int> GapSecondPhrases(const std::vector<PhraseCandidate>& phrases) {
  std::vector<int> gap;
  for (size_t i = 0; i < phrases.size(); ++i) {
    std::string_view second;
    if (SecondWordOf(phrases[i].headword, &second) && GapMarkerWidth(second) != 0) gap.push_back(static_cast<int>(i));
  }
  return gap;
}

void CandidatesForWindow(const std::vector<PhraseCandidate>& phrases, const PhraseIndex& bySecond,
                         const std::vector<int>& gapSecond, const std::vector<PhraseCandidate>& expressions,
                         const std::string_view* second, bool expressionsOnly,
                         std::vector<const PhraseCandidate*>* out) {
  out->clear();
  if (!expressionsOnly) {
    if (const std::vector<int>* listed = second ? PhrasesBySecondWord(bySecond, *second) : nullptr)
      for (int i : *listed) out->push_back(&phrases[i]);
    for (int i : gapSecond) out->push_back(&phrases[i]);
  }
  // A token heads few expressions: each is tested.
  for (const PhraseCandidate& expression : expressions) {
    std::string_view word;
    if (!SecondWordOf(expression.headword, &word)) continue;
    if (GapMarkerWidth(word) != 0 || (second && SameWordAnyCase(*second, word))) out->push_back(&expression);
  }
  std::sort(out->begin(), out->end(), [](const PhraseCandidate* a, const PhraseCandidate* b) { return a->id < b->id; });
}

size_t LongestWordCount(const std::vector<PhraseCandidate>& phrases) {
  size_t longest = 0;
  for (const PhraseCandidate& phrase : phrases) {
    size_t count = 0;
    std::string_view word;
    for (CWordCursor cursor(phrase.headword); cursor.Next(&word);) ++count;
    longest = std::max(longest, count);
  }
  return longest;
}

const std::vector<int>* PhrasesBySecondWord(const PhraseIndex& index, std::string_view second) {
  // No phrase word is longer than a headword; the word is folded on the stack.
  if (index.empty() || second.size() > static_cast<size_t>(kHeadwordMax)) return nullptr;
  char folded[kHeadwordMax];
  static const CFoldMap kFold;
  CFoldCursor cursor(kFold.map);
  for (size_t i = 0; i < second.size(); ++i) folded[i] = static_cast<char>(cursor.Next(second[i]));
  auto listed = index.find(std::string_view(folded, second.size()));
  return listed == index.end() ? nullptr : &listed->second;
}

int FindLongestPhrase(const std::vector<std::string_view>& keyWords,
                      const std::vector<PhraseCandidate>& phrases, int moreThan,
                      const std::vector<int>& listed) {
  if (keyWords.size() < 2) return -1;
  size_t k = 0;
  return LongestOf(keyWords, phrases, moreThan, [&] { return k < listed.size() ? listed[k++] : -1; });
}

int FindLongestPhrase(const std::vector<std::string_view>& keyWords,
                      const std::vector<PhraseCandidate>& phrases, int moreThan,
                      const PhraseIndex& index) {
  if (keyWords.size() < 2) return -1;
  const std::vector<int>* listed = PhrasesBySecondWord(index, keyWords[1]);
  return listed ? FindLongestPhrase(keyWords, phrases, moreThan, *listed) : -1;
}

namespace {

// Depth-first walk over the ways one candidate covers the slots.
class CWindowWalk {
 public:
  // `path` is room for the walk, kept from walk to walk.
  CWindowWalk(const std::vector<std::string_view>& slots, const std::vector<std::string_view>& words,
              size_t candidate, std::vector<WindowMatch>* out, std::vector<SlotMatch>* path)
      : slots_(slots), words_(words), candidate_(candidate), out_(out), path_(*path) {}

  void Run() {
    path_.clear();
    path_.push_back({SlotRole::kWord, 0});
    Step(1, 1);
  }

 private:
  // Matches headword word `w` on from window slot `s`.
  void Step(size_t w, size_t s) {
    if (out_->size() >= kWindowMatchLimit) return;
    if (w == words_.size()) {
      out_->push_back({candidate_, path_});
      return;
    }
    int width = GapMarkerWidth(words_[w]);
    const auto word = static_cast<int16_t>(w);
    if (width == 0) {
      if (s < slots_.size() && SameWordAnyCase(slots_[s], words_[w])) {
        path_.push_back({SlotRole::kWord, word});
        Step(w + 1, s + 1);
        path_.pop_back();
      }
      return;
    }
    // The marker takes n slots as gap words; a member's last one is the member.
    bool member = w + 1 == words_.size();
    size_t mark = path_.size();
    for (int n = 0; n <= width && s + n <= slots_.size(); ++n) {
      if (n > 0) path_.push_back({SlotRole::kGap, -1});
      if (member && n == 0) continue;
      if (member) path_.back() = {SlotRole::kMember, word};
      Step(w + 1, s + n);
      if (member) path_.back() = {SlotRole::kGap, -1};
    }
    path_.resize(mark);
  }

  const std::vector<std::string_view>& slots_;
  const std::vector<std::string_view>& words_;
  size_t candidate_;
  std::vector<WindowMatch>* out_;
  std::vector<SlotMatch>& path_;
};

// Whether a candidate can cover slot 1 at all: a plain second word must equal
// its text, a gap marker second always can. A walk first splits the whole
// headword, so most candidates of a token are ruled out here.
bool MayCoverSecondSlot(const std::vector<std::string_view>& slotTexts, std::string_view headword) {
  CWordCursor cursor(headword);
  std::string_view first, second;
  if (!cursor.Next(&first) || !cursor.Next(&second)) return false;
  return GapMarkerWidth(second) != 0 || (slotTexts.size() > 1 && SameWordAnyCase(slotTexts[1], second));
}

}  // namespace

std::vector<WindowMatch> MatchWindow(const std::vector<std::string_view>& slotTexts,
                                     const std::vector<const PhraseCandidate*>& candidates,
                                     int moreThan) {
  std::vector<WindowMatch> matches;
  if (slotTexts.empty()) return matches;
  std::vector<std::string_view> words;
  std::vector<SlotMatch> path;
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (!MayCoverSecondSlot(slotTexts, candidates[i]->headword)) continue;
    SplitWords(candidates[i]->headword, &words);
    CWindowWalk(slotTexts, words, i, &matches, &path).Run();
  }
  std::erase_if(matches, [&](const WindowMatch& m) {
    return m.slots.size() <= static_cast<size_t>(std::max(moreThan, 0)) || m.slots.size() < 2;
  });
  std::stable_sort(matches.begin(), matches.end(), [](const WindowMatch& a, const WindowMatch& b) {
    return a.slots.size() > b.slots.size();
  });
  return matches;
}

std::vector<WindowMatch> MatchWindow(const std::vector<std::string_view>& slotTexts,
                                     const std::vector<PhraseCandidate>& candidates,
                                     int moreThan) {
  std::vector<const PhraseCandidate*> held;
  held.reserve(candidates.size());
  for (const PhraseCandidate& candidate : candidates) held.push_back(&candidate);
  return MatchWindow(slotTexts, held, moreThan);
}

}  // namespace zelvoldb
