#include "platform/zelvoldb/dictionary_set.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/zelvoldb/store_schema.h"

namespace zelvoldb {

namespace {

bool SameAsciiNoCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

// The number of words SplitWords would answer, without building them.
size_t CountWords(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] != ' ' && (i == 0 || text[i - 1] == ' ')) ++count;
  return count;
}

bool HasDictionaryExtension(const std::filesystem::path& file) {
  return SameAsciiNoCase(file.extension().string(), kFileExtension);
}

// The dictionary files of the folder that belong to `prefix`, by file name.
std::vector<std::shared_ptr<CDictionaryFile>> OpenFolder(const std::string& folder,
                                                         std::string_view prefix) {
  std::vector<std::filesystem::path> paths;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    if (item.is_regular_file(error) && HasDictionaryExtension(item.path())) paths.push_back(item.path());
  }
  std::sort(paths.begin(), paths.end());
  std::vector<std::shared_ptr<CDictionaryFile>> files;
  for (const auto& path : paths) {
    std::shared_ptr<CDictionaryFile> file = CDictionaryFile::Open(path.string(), nullptr);
    if (file && SameAsciiNoCase(file->direction(), prefix)) files.push_back(std::move(file));
  }
  return files;
}

std::vector<std::string_view> WindowTexts(std::string_view head, const DictPhraseWord* window,
                                          int slots) {
  std::vector<std::string_view> texts{head};
  for (int i = 1; i < slots; ++i)
    texts.emplace_back(window[i].text, strnlen(window[i].text, kWindowWordMax));
  return texts;
}

// The slots of a window search: the caller's window, or for an expression
// search without one the key's words.
std::vector<std::string_view> SlotTexts(const SearchRequest& request,
                                        const std::vector<std::string_view>& keyWords) {
  const DictPhraseWord* window = request.window ? request.window : request.callerWindow;
  int slots = request.window ? request.windowSlots : request.callerSlots;
  if (window && slots > 0)
    return WindowTexts(keyWords[0], window, std::clamp(slots, 1, static_cast<int>(kPhraseWindowMax)));
  std::vector<std::string_view> texts = keyWords;
  if (texts.size() > kPhraseWindowMax) texts.resize(kPhraseWindowMax);
  return texts;
}

// The word entry of the answer: the token's first entry, else a stub.
bool LoadWord(CDictionaryFile& file, const std::vector<int64_t>& words, size_t index,
              std::string_view token, std::shared_ptr<const StoredEntry>* out) {
  if (index < words.size()) {
    *out = file.SharedEntry(words[index]);
    return *out != nullptr;
  }
  *out = std::make_shared<const StoredEntry>(StoredEntry{std::string(token), std::string(), {}, "#", false, {}});
  return true;
}

bool LoadPhrase(CDictionaryFile& file, int64_t id, SearchAnswer* answer) {
  std::shared_ptr<const StoredEntry> stored = file.SharedEntry(id);
  if (!stored) return false;
  answer->hasPhrase = true;
  answer->phraseHeadword = stored->headword;
  // Class-block dictionaries hand the whole headword out.
  if (file.classBlocks()) {
    answer->phrase = std::move(stored);
    return true;
  }
  auto cut = std::make_shared<StoredEntry>(*stored);
  cut->headword = ContinuationOf(answer->phraseHeadword);
  answer->phrase = std::move(cut);
  return true;
}

// The first `count` of the key's words as the text that holds them.
void CoverKeyWords(const std::vector<std::string_view>& words, size_t count, SearchAnswer* answer) {
  const std::string_view& last = words[count - 1];
  answer->keyText = std::string_view(words[0].data(), static_cast<size_t>(last.data() + last.size() - words[0].data()));
  answer->keyWordCount = count;
}

// `words` holds the key's first two words (one when the token's phrases are
// all shorter); the others are split only for a phrase listed under the
// second.
HRESULT SearchKey(CDictionaryFile& file, const SearchRequest& request, std::string_view key,
                  std::vector<std::string_view>& words, const TokenCandidates& found,
                  SearchAnswer* answer) {
  int phrase = -1;
  // Every entry of the key reports the phrase: the tokenizer reads the match
  // length after the last entry it fetches.
  if (request.withPhrase && words.size() >= 2) {
    if (const std::vector<int>* listed = PhrasesBySecondWord(found.phrasesBySecond, words[1])) {
      SplitWords(key, &words, found.longestPhraseWords);
      phrase = FindLongestPhrase(words, found.phrases, request.moreThan, *listed);
    }
  }
  if (found.words.empty() && phrase < 0) {
    // A class-block word that only heads expressions answers its stub (found 2).
    if (!file.classBlocks() || found.expressions.empty() || request.resultIndex != 0) return S_FALSE;
    answer->onlyExpressions = true;
  }
  size_t results = std::max<size_t>(found.words.size(), 1);
  auto index = static_cast<size_t>(request.resultIndex);
  if (request.resultIndex < 0 || index >= results) return S_FALSE;
  if (!LoadWord(file, found.words, index, words[0], &answer->word)) return E_FAIL;
  answer->nextResult = index + 1 < found.words.size() ? static_cast<int32_t>(index + 1) : 0;
  if (phrase < 0) {
    CoverKeyWords(words, 1, answer);
    if (index > 0 || !request.withExpression || found.expressions.empty() || file.classBlocks())
      return S_OK;
    auto first = std::min_element(found.expressions.begin(), found.expressions.end(),
                                  [](const auto& a, const auto& b) { return a.id < b.id; });
    answer->phraseIsExpression = true;
    return LoadPhrase(file, first->id, answer) ? S_OK : E_FAIL;
  }
  if (!LoadPhrase(file, found.phrases[phrase].id, answer)) return E_FAIL;
  CoverKeyWords(words, CountWords(answer->phraseHeadword), answer);
  return S_OK;
}

HRESULT SearchWindow(CDictionaryFile& file, const SearchRequest& request,
                     const std::vector<std::string_view>& keyWords, const TokenCandidates& found,
                     SearchAnswer* answer) {
  std::string_view token = keyWords[0];
  bool expressionsOnly = file.classBlocks() && (request.options & kOptionExpressionsOnly) != 0;
  const std::vector<std::string_view> slots = SlotTexts(request, keyWords);
  // The candidates that may cover slot 1, in entry order, held where the
  // token's candidates keep them.
  std::vector<const PhraseCandidate*> candidates;
  CandidatesForWindow(found.phrases, found.phrasesBySecond, found.gapSecondPhrases, found.expressions,
                      slots.size() > 1 ? &slots[1] : nullptr, expressionsOnly, &candidates);
  answer->windowSearch = true;
  std::vector<WindowMatch> matches = MatchWindow(slots, candidates, request.moreThan);
  auto index = static_cast<size_t>(request.resultIndex);
  if (request.resultIndex < 0 || index >= matches.size()) return S_FALSE;
  const WindowMatch& match = matches[index];
  const int64_t phraseId = candidates[match.candidate]->id;
  if (!LoadWord(file, found.words, 0, token, &answer->word)) return E_FAIL;
  if (!LoadPhrase(file, phraseId, answer)) return E_FAIL;
  answer->slots = match.slots;
  answer->nextResult = index + 1 < matches.size() ? static_cast<int32_t>(index + 1) : 0;
  return S_OK;
}

}  // namespace

void SearchAnswer::Reset() {
  word.reset();
  hasPhrase = phraseIsExpression = false;
  phrase.reset();
  phraseHeadword.clear();
  keyText = {};
  keyWordCount = 0;
  slots.clear();
  headsExpressions = windowSearch = onlyExpressions = false;
  nextResult = 0;
  dictNumber = -1;
}

HRESULT SearchFile(CDictionaryFile& file, const SearchRequest& request, SearchAnswer* answer) {
  const std::string_view key = request.key.substr(0, kKeyMax);
  // A key that begins with a blank has no token.
  if (key.empty() || key.front() == ' ') return S_FALSE;
  const size_t blank = key.find(' ');
  const std::string_view token = key.substr(0, blank);
  const TokenCandidates* candidates = file.Candidates(token);
  if (!candidates) return E_FAIL;
  const TokenCandidates& found = *candidates;
  // A token that heads no entry answers nothing: the rest of the key is not
  // read.
  if (found.words.empty() && found.phrases.empty() && found.expressions.empty()) return S_FALSE;
  // A class-block dictionary matches expressions only in its expression search.
  bool window = file.classBlocks() ? request.expressionSearch : request.window != nullptr;
  // A key search reads the key's words only as far as the token's longest
  // phrase reaches (the key holds the rest of the text).
  std::vector<std::string_view>& words = file.KeyWords();
  if (window) {
    SplitWords(key, &words);
  } else {
    // The token, and the second word when a phrase may follow.
    words.assign(1, token);
    const size_t second = found.longestPhraseWords >= 2 ? key.find_first_not_of(' ', blank) : std::string_view::npos;
    if (second != std::string_view::npos) words.push_back(key.substr(second, key.find(' ', second) - second));
  }
  answer->headsExpressions = !found.expressions.empty();
  if (window) return SearchWindow(file, request, words, found, answer);
  return SearchKey(file, request, key, words, found, answer);
}

HRESULT CDictionarySet::Open(std::string_view prefix, const std::string& path, int count,
                             const char* const* names, HRESULT* results) {
  Close();
  std::vector<std::shared_ptr<CDictionaryFile>> candidates = OpenFolder(path, prefix);
  auto general = std::find_if(candidates.begin(), candidates.end(),
                              [](const auto& f) { return f->isGeneral() && f->number() == 0; });
  if (general == candidates.end()) return E_FAIL;
  std::shared_ptr<const FlexData> flex = (*general)->SharedFlex();
  if (!flex) return E_FAIL;
  for (int i = 0; i < count; ++i) {
    results[i] = E_FAIL;
    if (!names[i] || !*names[i]) continue;
    auto subject = std::find_if(candidates.begin(), candidates.end(), [&](const auto& f) {
      return !f->isGeneral() && SameAsciiNoCase(f->templateAnsi(), names[i]);
    });
    if (subject == candidates.end()) continue;
    files_.push_back(*subject);
    results[i] = S_OK;
  }
  general_ = static_cast<int>(files_.size());
  // The main dictionaries by number; of two with one number the first file counts.
  std::vector<std::shared_ptr<CDictionaryFile>> mains;
  for (const auto& file : candidates)
    if (file->isGeneral() && std::none_of(mains.begin(), mains.end(), [&](const auto& m) {
          return m->number() == file->number();
        }))
      mains.push_back(file);
  std::stable_sort(mains.begin(), mains.end(),
                   [](const auto& a, const auto& b) { return a->number() < b->number(); });
  files_.insert(files_.end(), mains.begin(), mains.end());
  on_.assign(files_.size(), true);
  std::fill(on_.begin(), on_.begin() + general_, false);
  flex_ = std::move(flex);
  return S_OK;
}

void CDictionarySet::Close() {
  files_.clear();
  on_.clear();
  general_ = 0;
  flex_ = nullptr;
}

HRESULT CDictionarySet::SetTemplate(int index, bool on) {
  if (index < 0 || index >= generalNumber()) return E_INVALIDARG;
  on_[index] = on;
  return S_OK;
}

std::shared_ptr<CDictionaryFile> CDictionarySet::File(int number) const {
  if (!isOpen() || number >= dictionaryCount()) return nullptr;
  return files_[number < 0 ? generalNumber() : number];
}

const CDictionaryFile* CDictionarySet::FileAt(int number) const {
  if (!isOpen() || number >= dictionaryCount()) return nullptr;
  return files_[number < 0 ? generalNumber() : number].get();
}

std::string CDictionarySet::NameOf(int number) const {
  std::shared_ptr<CDictionaryFile> file = File(number);
  return file ? file->templateAnsi() : std::string();
}

HRESULT CDictionarySet::TakeLongestPhrase(const SearchRequest& request, int last, int* number,
                                          SearchAnswer* answer) {
  // Without a later dictionary the answer stands.
  if (*number >= last || !request.withPhrase) return S_OK;
  const std::string_view key = request.key.substr(0, kKeyMax);
  // A key of one word holds no phrase.
  const size_t blank = key.find(' ');
  if (blank == std::string_view::npos) return S_OK;
  const std::string_view token = key.substr(0, blank);
  auto phraseWords = [](const SearchAnswer& a) {
    return a.hasPhrase && !a.phraseIsExpression ? a.keyWordCount : 0;
  };
  SearchRequest first = request;
  first.resultIndex = 0;
  size_t best = 0;
  if (request.resultIndex == 0) {
    best = phraseWords(*answer);
  } else {
    SearchAnswer own;
    if (SearchFile(*files_[*number], first, &own) == S_OK) best = phraseWords(own);
  }
  int chosen = *number;
  SearchAnswer longer;
  for (int n = *number + 1; n <= last; ++n) {
    if (!on_[n]) continue;
    // Most tokens head no phrase there that could be longer.
    const TokenCandidates* found = files_[n]->Candidates(token);
    if (!found || found->longestPhraseWords <= best) continue;
    SearchAnswer candidate;
    // A later dictionary that cannot be read leaves the answer as it is.
    if (SearchFile(*files_[n], first, &candidate) != S_OK || phraseWords(candidate) <= best) continue;
    best = phraseWords(candidate);
    chosen = n;
    longer = std::move(candidate);
  }
  if (chosen == *number) return S_OK;
  // The word keeps heading the expressions of the dictionaries before.
  bool headsExpressions = answer->headsExpressions;
  *number = chosen;
  HRESULT hr = S_OK;
  if (request.resultIndex == 0) {
    *answer = std::move(longer);
  } else {
    *answer = {};
    hr = SearchFile(*files_[chosen], request, answer);
  }
  answer->headsExpressions = answer->headsExpressions || headsExpressions;
  return hr;
}

bool CDictionarySet::HeadsNothing(std::string_view token, bool alternate, int16_t dictNumber) {
  if (!isOpen() || dictNumber >= kExpressionNumbers || token.empty()) return false;
  const int first = dictNumber < 0 ? (alternate ? generalNumber() : 0) : dictNumber;
  const int last = alternate ? first : dictionaryCount() - 1;
  if (alternate && first >= dictionaryCount()) return false;
  for (int n = first; n <= last; ++n) {
    if (!alternate && !on_[n]) continue;
    if (!files_[n]->HeadsNoEntry(token)) return false;
  }
  return true;
}

HRESULT CDictionarySet::Search(const SearchRequest& request, bool alternate,
                               int16_t* dictNumber, SearchAnswer* answer) {
  answer->Reset();
  if (!isOpen()) return E_UNEXPECTED;
  std::optional<SearchRequest> expression;
  int offset = 0;
  if (*dictNumber >= kExpressionNumbers) {
    offset = kExpressionNumbers;
    expression = request;
    expression->expressionSearch = true;
  }
  const SearchRequest& asked = expression ? *expression : request;
  int wanted = *dictNumber - offset;
  int first = wanted < 0 ? (alternate ? generalNumber() : 0) : wanted;
  int last = alternate ? first : dictionaryCount() - 1;
  *dictNumber = -1;
  if (alternate && first >= dictionaryCount()) return E_INVALIDARG;
  // A file that answers nothing may have written part of the answer.
  bool written = false;
  for (int n = first; n <= last; ++n) {
    if (!alternate && !on_[n]) continue;
    // The expression search is the class-block dictionaries'.
    if (offset && !files_[n]->classBlocks()) continue;
    if (written) answer->Reset();
    written = true;
    HRESULT hr = SearchFile(*files_[n], asked, answer);
    if (hr != S_FALSE) {
      if (hr == S_OK && !alternate && !offset && !answer->windowSearch)
        hr = TakeLongestPhrase(asked, last, &n, answer);
      if (hr == S_OK) *dictNumber = answer->dictNumber = static_cast<int16_t>(n + offset);
      return hr;
    }
  }
  if (written) answer->Reset();
  return S_FALSE;
}

}  // namespace zelvoldb
