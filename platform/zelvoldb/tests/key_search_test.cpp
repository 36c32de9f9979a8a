#include "platform/zelvoldb/key_search.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/zelvoldb/stored_entry.h"

namespace zelvoldb {
namespace {

std::vector<PhraseCandidate> Candidates(std::initializer_list<const char*> headwords) {
  std::vector<PhraseCandidate> out;
  int64_t id = 1;
  for (const char* h : headwords) out.push_back({id++, h});
  return out;
}

TEST(KeySearchTest, LongestPhraseWinsAndGappedOnesNeverMatchAKey) {
  auto phrases = Candidates({"de nuevo", "de nuevo en", "de {1 nuevo", "de nuevo en casa"});
  struct Case {
    const char* key;
    int moreThan;
    int expected;
  };
  const Case cases[] = {
      {"de nuevo en casa hoy", 1, 3}, {"de nuevo en la casa", 1, 1}, {"de nuevo", 1, 0},
      {"de nuevo en", 2, 1},          {"de nuevo en", 3, -1},        {"de", 1, -1},
      {"de x nuevo", 1, -1},  // the gap marker is for the window only
  };
  const PhraseIndex index = IndexBySecondWord(phrases);
  for (const Case& c : cases) {
    std::vector<std::string_view> words = SplitWords(c.key);
    EXPECT_EQ(FindLongestPhrase(words, phrases, c.moreThan), c.expected) << c.key;
    EXPECT_EQ(FindLongestPhrase(words, phrases, c.moreThan, index), c.expected) << c.key << " (indexed)";
  }
}

// The engine lowers the words after the token in its keys; names keep their
// capitals in the dictionary (0xB5/0xA0 are A-acute/a-acute, 0xA5/0xA4 N/n-tilde).
TEST(KeySearchTest, KeyWordsMatchPhraseWordsInAnyCase) {
  auto phrases = Candidates({"Nueva York", "Reino Unido de Gran Breta\xA4" "a", "Reino Unido",
                           "\xB5" "frica Central"});
  const PhraseIndex index = IndexBySecondWord(phrases);
  const std::pair<const char*, int> cases[] = {
      {"Nueva york es grande", 0}, {"Reino unido de gran breta\xA5" "a", 1}, {"Reino unido", 2},
      {"\xA0" "frica central", 3}, {"Nueva yorks", -1},
  };
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(FindLongestPhrase(SplitWords(key), phrases, 1), expected) << key;
    EXPECT_EQ(FindLongestPhrase(SplitWords(key), phrases, 1, index), expected) << key << " (indexed)";
  }
  EXPECT_EQ(MatchWindow({"Reino", "unido"}, Candidates({"Reino Unido"}), 0).size(), 1u);
}

std::string Roles(const WindowMatch& m) {
  std::string out;
  for (const SlotMatch& s : m.slots) out += "GWM"[static_cast<int>(s.role)];
  return out;
}

TEST(KeySearchTest, WindowGapsTakeUpToTheirWidthAndAFinalGapIsAMember) {
  std::vector<std::string_view> slots = {"tomar", "el", "pelo", "a", "juan"};
  struct Case {
    const char* headword;
    std::vector<std::string> matches;  // longest first: W word, G gap word, M member
  };
  const Case cases[] = {
      {"tomar {1 pelo", {"WGW"}},
      {"tomar el pelo", {"WWW"}},
      {"tomar {2 el pelo", {"WWW"}},  // a gap may take nothing
      {"tomar {2", {"WGM", "WM"}},
      {"tomar el {1", {"WWM"}},
      {"tomar pelo", {}},
      {"tomar {1 el {3", {"WWGGM", "WWGM", "WWM"}},  // "{1" taking "el" leaves no "el"
  };
  for (const Case& c : cases) {
    std::vector<WindowMatch> found = MatchWindow(slots, Candidates({c.headword}), 0);
    std::vector<std::string> roles;
    for (const WindowMatch& m : found) roles.push_back(Roles(m));
    EXPECT_EQ(roles, c.matches) << c.headword;
  }
}

// The window search's short list of a token's candidates matches as the
// whole list does, in entry order, for windows whose slot 1 a candidate's
// second word names in any case, or a gap marker takes, or that end at the head.
TEST(KeySearchTest, WindowCandidatesListedBySecondWordMatchAsAllDo) {
  std::vector<PhraseCandidate> phrases = {{4, "tomar el pelo"}, {1, "tomar El sol"}, {9, "tomar parte"}, {3, "tomar {1 sol"}};
  std::vector<PhraseCandidate> expressions = {{7, "tomar {2 pelo"}, {2, "tomar el {1"}, {5, "tomar {1"}, {8, "tomar parte {1"}};
  const PhraseIndex bySecond = IndexBySecondWord(phrases);
  const std::vector<int> gapSecond = GapSecondPhrases(phrases);
  EXPECT_EQ(gapSecond, std::vector<int>{3});
  const std::vector<std::vector<std::string_view>> windows = {
      {"tomar", "el", "pelo"}, {"tomar", "EL", "sol"}, {"tomar", "parte"}, {"tomar", "nada"}, {"tomar"}};
  auto idsOf = [](const std::vector<const PhraseCandidate*>& list, const std::vector<WindowMatch>& matches) {
    std::vector<int64_t> ids;
    for (const WindowMatch& m : matches) ids.push_back(list[m.candidate]->id);
    return ids;
  };
  for (bool expressionsOnly : {false, true}) {
    std::vector<const PhraseCandidate*> all;
    for (const auto* list : {&phrases, &expressions})
      for (const PhraseCandidate& c : *list)
        if (list == &expressions || !expressionsOnly) all.push_back(&c);
    std::sort(all.begin(), all.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
    for (const auto& slots : windows) {
      std::vector<const PhraseCandidate*> listed;
      CandidatesForWindow(phrases, bySecond, gapSecond, expressions, slots.size() > 1 ? &slots[1] : nullptr,
                          expressionsOnly, &listed);
      EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end(), [](const auto* a, const auto* b) { return a->id < b->id; }));
      if (!expressionsOnly) {
        EXPECT_LT(listed.size(), all.size());
      }
      EXPECT_EQ(idsOf(listed, MatchWindow(slots, listed, 1)), idsOf(all, MatchWindow(slots, all, 1)))
          << slots.size() << " slots, " << (slots.size() > 1 ? slots[1] : "") << (expressionsOnly ? ", expressions" : "");
    }
  }
}

TEST(KeySearchTest, WindowMatchesOverFewSlotsAreNotReported) {
  std::vector<std::string_view> slots = {"dejar", "muy", "contento"};
  auto candidates = Candidates({"dejar {2"});
  EXPECT_EQ(MatchWindow(slots, candidates, 0).size(), 2u);
  EXPECT_EQ(MatchWindow(slots, candidates, 2).size(), 1u);
  EXPECT_TRUE(MatchWindow(slots, candidates, 3).empty());
  // A member needs a slot: the head alone is no match.
  EXPECT_TRUE(MatchWindow({"dejar"}, candidates, 0).empty());
}

TEST(KeySearchTest, WindowSearchStopsAtItsLimit) {
  std::vector<std::string_view> slots(100, "x");
  slots[0] = "a";
  auto found = MatchWindow(slots, Candidates({"a {99 {99 {99 {99"}), 0);
  EXPECT_EQ(found.size(), kWindowMatchLimit);
}

TEST(KeySearchTest, GapMarkersAreABraceAndOneOrTwoDigits) {
  EXPECT_EQ(GapMarkerWidth("{1"), 1);
  EXPECT_EQ(GapMarkerWidth("{12"), 12);
  for (const char* no : {"{", "{123", "{a", "1", "x{1"}) EXPECT_EQ(GapMarkerWidth(no), 0) << no;
}

// The search splits each key into the room its file keeps: a split into a
// vector that held a longer key answers only the new key's words.
TEST(KeySearchTest, SplitIntoUsedRoomHoldsOnlyTheNewWords) {
  std::vector<std::string_view> words;
  SplitWords("  casa de  mis padres ", &words);
  EXPECT_EQ(words, (std::vector<std::string_view>{"casa", "de", "mis", "padres"}));
  SplitWords("hoy", &words);
  EXPECT_EQ(words, (std::vector<std::string_view>{"hoy"}));
  SplitWords("   ", &words);
  EXPECT_TRUE(words.empty());
  // A key search asks for no more words than the token's phrases have.
  SplitWords("  casa de  mis padres ", &words, 2);
  EXPECT_EQ(words, (std::vector<std::string_view>{"casa", "de"}));
}

}  // namespace
}  // namespace zelvoldb
