// Matching of phrase headwords against a look-up key and against the phrase
// window. Pure functions over texts; the store supplies the candidates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelvoldb {

// A multi-word entry that may match: its headword (words separated by one
// blank, the first word being the key's token or the window's head).
struct PhraseCandidate {
  int64_t id = 0;
  std::string headword;
};

// Whether two words of engine text are the same but for the case of their
// letters (code page 850). The engine lowers the words after a token in its
// keys, and checks the written case of a phrase itself.
bool SameWordAnyCase(std::string_view a, std::string_view b);

// Key search: the index in `phrases` of the longest phrase whose words all equal
// (in any case) the key's words from the first on and that has more than `moreThan` words;
// -1 when none. Phrases holding a gap marker never match. Among phrases of equal
// length the earlier one wins.
int FindLongestPhrase(const std::vector<std::string_view>& keyWords,
                      const std::vector<PhraseCandidate>& phrases, int moreThan);

// The word with every byte as SameWordAnyCase compares it: two words are the
// same in any case exactly when their folded forms are equal.
std::string FoldedWord(std::string_view word);

// Hashes a folded word held as a string or a view of one.
struct FoldedWordHash {
  using is_transparent = void;
  size_t operator()(std::string_view word) const { return std::hash<std::string_view>{}(word); }
};

// The indexes of the phrases by the folded form of their second word, each
// list ascending; phrases of one word or with a gap marker second are left out.
using PhraseIndex = std::unordered_map<std::string, std::vector<int>, FoldedWordHash, std::equal_to<>>;
PhraseIndex IndexBySecondWord(const std::vector<PhraseCandidate>& phrases);

// The list `index` holds for a key's second word; null when none.
const std::vector<int>* PhrasesBySecondWord(const PhraseIndex& index, std::string_view second);

// The most words a phrase of the list has (0 for none): no key word after
// that many can change FindLongestPhrase's answer.
size_t LongestWordCount(const std::vector<PhraseCandidate>& phrases);

// FindLongestPhrase over the phrases that `index` (of `phrases`) lists for the
// key's second word: the same answer without walking the others.
int FindLongestPhrase(const std::vector<std::string_view>& keyWords,
                      const std::vector<PhraseCandidate>& phrases, int moreThan,
                      const PhraseIndex& index);
// The same over the list PhrasesBySecondWord gave for keyWords[1].
int FindLongestPhrase(const std::vector<std::string_view>& keyWords,
                      const std::vector<PhraseCandidate>& phrases, int moreThan,
                      const std::vector<int>& listed);

// The phrases whose second word is a gap marker, ascending (IndexBySecondWord
// leaves them out; only expressions hold markers in a compiled file).
std::vector<int> GapSecondPhrases(const std::vector<PhraseCandidate>& phrases);
// Into *out (cleared first), in entry order: the candidates that may cover the
// window's slot 1, whose text is `second` (null: the window has no slot 1):
// the phrases `bySecond` (IndexBySecondWord(phrases)) lists for it and those
// of `gapSecond` (GapSecondPhrases(phrases)), left out when `expressionsOnly`,
// and the expressions whose second word is a gap marker or names it. MatchWindow
// finds no match among the others.
void CandidatesForWindow(const std::vector<PhraseCandidate>& phrases, const PhraseIndex& bySecond,
                         const std::vector<int>& gapSecond, const std::vector<PhraseCandidate>& expressions,
                         const std::string_view* second, bool expressionsOnly,
                         std::vector<const PhraseCandidate*>* out);

// What one window slot became in a match.
enum class SlotRole : uint8_t { kGap = 0, kWord = 1, kMember = 2 };

struct SlotMatch {
  SlotRole role;
  int16_t headwordWord;  // index of the headword word it matched; -1 for a gap word
};

// One way in which a candidate covers the window's first slots.
struct WindowMatch {
  size_t candidate = 0;           // index into the candidates
  std::vector<SlotMatch> slots;   // slot 0 (the head) first; its size is the slots used
};

// Most matches one window search enumerates; the rest are not reported.
inline constexpr size_t kWindowMatchLimit = 256;

// Window search: every way in which a candidate's words after the first cover
// slots 1, 2, ... of `slotTexts` (slot 0 is the head and is not compared): a
// plain word equals its slot's text in any case; a gap marker "{n" takes 0 to n slots (gap
// words); a marker that ends the headword is a member: 1 to n slots, the last
// of which is the member. Only matches over more than `moreThan` slots count.
// The matches come longest first, then by candidate order.
std::vector<WindowMatch> MatchWindow(const std::vector<std::string_view>& slotTexts,
                                     const std::vector<PhraseCandidate>& candidates,
                                     int moreThan);
// The same over candidates held elsewhere; a match's candidate indexes this list.
std::vector<WindowMatch> MatchWindow(const std::vector<std::string_view>& slotTexts,
                                     const std::vector<const PhraseCandidate*>& candidates,
                                     int moreThan);

// The headword without its first word: "nueva york" -> "york".
std::string ContinuationOf(std::string_view headword);

}  // namespace zelvoldb
