// Gapped expressions: the translation cut at the gap, the gap check with the
// token rebuild on small token lists, and phrasal verbs through the lexical
// stage with the built dictionary. The nominal-group test of the group
// analysis is this test's own: a run of determiners, pronouns and words with
// a noun reading.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/constructions/gap_translation.h"
#include "engine/english_spanish/constructions/expression_splits.h"
#include "engine/english_spanish/constructions/gapped_expressions.h"
#include "engine/english_spanish/constructions/token_rules.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pair_links.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/core/tests/dictionary_fixture.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/constructions/abbreviations.h"
#include "engine/english_spanish/lexical/tests/lexical_stand_ins.h"
#include "engine/english_spanish/lexical/tests/window_fixture.h"

namespace en_es {

int IsGroupOfType(CEngine* e, int type, int, int16_t first, int16_t last, int) {
  // A group of type 0 may end in an adjective.
  auto nominal = [&](int i) {
    const CToken* t = e->wordList != nullptr ? e->wordList->Get(i) : nullptr;
    return t != nullptr && (std::strchr(type == 0 ? "tmna" : "tmn", t->code[0]) != nullptr || IsNounCode(e, t->code));
  };
  if (last == 0) {
    int i = first;
    while (nominal(i)) ++i;
    return i > first ? i - 1 : 0;
  }
  for (int i = first; i <= last; ++i)
    if (!nominal(i)) return 0;
  return last;
}

// The pair copy of the transfer, this test's own: the sets of the last call.
std::string g_copiedPairSets;
int CopyGovernmentPairs(CEngine*, const char*, char*, char sourceSet, char targetSet) {
  g_copiedPairSets = {sourceSet, targetSet};
  return 1;
}

namespace {

// ---- The translation cut ------------------------------------------------------

struct CutCase {
  const char* name;
  std::string text;
  std::vector<std::pair<int16_t, int16_t>> in;  // the record's variants
  int16_t result;
  std::string first;
  std::vector<std::pair<int16_t, int16_t>> firstVariants;
  std::string second;  // "untouched" leaves the record as it was
  std::vector<std::pair<int16_t, int16_t>> secondVariants;
};

TEST(SplitTranslationAtGap, CutsEveryHomonymAtTheGap) {
  const CutCase cases[] = {
      {"no cut", "recog#", {{904, 1}}, 1, "recog#", {{904, 1}}, "untouched", {}},
      {"counted first part", "a&\x17" "b#", {{903, 1}, {301, 2}}, 3, "a#", {{903, 1}}, "b#", {{301, 2}}},
      {"fixed first part", "a\x17 b#", {{903, 1}}, 3, "a#", {{32000, 0}}, "b#", {{903, 1}}},
      {"empty second part", "x#a\x17#", {{903, 1}, {32000, 0}}, 1, "x#a#", {{903, 1}, {32000, 0}}, "##",
       {{32000, 0}, {32000, 0}}},
      {"empty first part", "\x17 b#", {{903, 1}}, 3, "#", {{32000, 0}}, "b#", {{903, 1}}},
      {"tab and blanks after the cut", "a\x17\t  b#", {{903, 1}}, 3, "a#", {{32000, 0}}, "b#", {{903, 1}}},
      {"blanks before the cut", "a  \x17" "b#", {{903, 1}}, 3, "a#", {{32000, 0}}, "b#", {{903, 1}}},
  };
  for (const CutCase& c : cases) {
    LookupRecord record;
    std::strcpy(record.translation, c.text.c_str());
    for (size_t k = 0; k < c.in.size(); ++k) {
      record.paradigms[k] = c.in[k].first;
      record.forms[k] = c.in[k].second;
    }
    DictEntryRecord one, two;
    std::strcpy(two.translation, "untouched");
    two.paradigms[5] = 77;
    EXPECT_EQ(SplitTranslationAtGap(nullptr, &record, &one, &two), c.result) << c.name;
    EXPECT_EQ(one.translation, c.first) << c.name;
    EXPECT_EQ(two.translation, c.second) << c.name;
    for (size_t k = 0; k < c.firstVariants.size(); ++k) {
      EXPECT_EQ(one.paradigms[k], c.firstVariants[k].first) << c.name << " first " << k;
      EXPECT_EQ(one.forms[k], c.firstVariants[k].second) << c.name << " first " << k;
    }
    if (c.text.find('\x17') == std::string::npos) {
      EXPECT_EQ(two.paradigms[5], 77) << c.name;
      continue;
    }
    EXPECT_EQ(one.paradigms[c.firstVariants.size()], 0) << c.name;
    for (size_t k = 0; k < c.secondVariants.size(); ++k) {
      EXPECT_EQ(two.paradigms[k], c.secondVariants[k].first) << c.name << " second " << k;
      EXPECT_EQ(two.forms[k], c.secondVariants[k].second) << c.name << " second " << k;
    }
    EXPECT_EQ(two.paradigms[c.secondVariants.size()], 0) << c.name;
  }
}

// More variants than the arrays hold are fixed text, never read past them.
TEST(SplitTranslationAtGap, VariantsPastTheArraysAreFixed) {
  LookupRecord record;
  std::string text;
  for (int k = 0; k < 40; ++k) text += "w&";
  text += "\x17" "b#";
  std::strcpy(record.translation, text.c_str());
  for (int k = 0; k < kVariants; ++k) record.paradigms[k] = 903;
  DictEntryRecord one, two;
  EXPECT_EQ(SplitTranslationAtGap(nullptr, &record, &one, &two), 3);
  EXPECT_EQ(two.paradigms[0], kFixedParadigm);
  EXPECT_EQ(std::string(two.translation), "b#");
}

// ---- The gap check and the token rebuild ---------------------------------------

struct Word {
  std::string text;
  const char* head;
  std::string translation = "";
  std::vector<std::string> more = {};  // further homonyms
};

// A code letter of one token: before the call (presets) or after it.
struct CodeLetter {
  int token;
  int position;
  char letter;
};

struct GapCase {
  const char* name;
  std::vector<Word> words;
  const char* headword;
  char gapType;
  std::string translation;
  std::vector<std::pair<int16_t, int16_t>> variants;
  std::vector<uint8_t> marks;  // of the expression's parts from the first word
  int16_t result;
  std::vector<std::string> texts;         // token texts afterwards
  std::vector<std::string> translations;  // translations afterwards
  std::string headMarks;                  // position 1272 of each token
  std::string gapMarks;                   // position 1217 of each token
  std::vector<CodeLetter> codeLetters = {};
  std::vector<CodeLetter> presets = {};
  const char* lookHead = "v00000000000000";  // the expression's code head
  bool governs = false;  // the government pairs name the preposition's letter
  std::string pairSets = "";                 // of the pair copy: the expression's set, the word's
};

class GapCheckTest : public DictionaryTest {
 protected:
  void Build(const std::vector<Word>& words) {
    ownsWordList_ = true;
    delete engine_->wordList;
    WordListBuilder builder;
    int16_t at = 0;
    for (const Word& w : words) {
      const int16_t end = int16_t(at + w.text.size());
      std::vector<Reading> readings;
      if (!w.translation.empty()) readings.push_back({{w.translation}});
      for (const std::string& m : w.more) readings.push_back({{m}});
      builder.Word(w.text, at, end, readings, w.head);
      at = int16_t(end + 1);
    }
    engine_->wordList = builder.list.release();
    engine_->wordInfo.AssignWordIds(engine_->wordList);
  }
  void Expression(const char* headword, char gapType, const std::string& translation,
                  const std::vector<std::pair<int16_t, int16_t>>& variants,
                  const char* head = "v00000000000000") {
    ClearLookupRecord(&engine_->lookupRecord);
    LookupRecord& r = engine_->lookupRecord;
    std::strcpy(r.headword, headword);
    std::memset(r.code, ' ', kCodeSize - 1);
    std::memcpy(r.code, head, 15);
    r.code[14] = gapType;
    std::strcpy(r.translation, translation.c_str());
    for (size_t k = 0; k < variants.size(); ++k) {
      r.paradigms[k] = variants[k].first;
      r.forms[k] = variants[k].second;
    }
    r.dictNumber = 0;
  }
  std::string Marks(int position) const {
    std::string marks;
    for (int i = 1; i <= Count(); ++i) marks += Token(i)->code[position - 1];
    return marks;
  }
};

const Word kPick{"pick", "v0", "eleg"};
const Word kIt{"it", "m0000e", "lo"};
const Word kUp{"up", "d0", "arriba"};
const Word kDown{"down", "d0", "abajo"};
const Word kThe{"the", "t000", "el"};
const Word kBook{"book", "n00e", "libro"};
const Word kStop{".", "."};
const Word kTake{"take", "v0", "tom"};
const Word kReally{"really", "d00d", "realmente"};

TEST_F(GapCheckTest, AcceptsTheGapAndRebuildsTheTokens) {
  int16_t adjective = 1;
  while (!IsAdjectiveParadigm(engine_, adjective)) ++adjective;
  std::string governed(1025, '\0');
  int16_t value = 0;
  ASSERT_NE(GetSpanishPreposition(engine_, 'C', &value, governed.data()), 0);
  governed = governed.c_str() + std::string("#");
  const Word kCare{"care", "n00e", "cuidado"}, kOf{"of", "p000h", "de"};
  const GapCase cases[] = {
      {"one object in the gap, no second part",
       {kPick, kIt, kUp, kStop}, "pick {1} up", 'a', "recog#", {{904, 1}}, {1, 0, 1}, 1,
       {"pick", "it", "."}, {"recog#", "lo#", ".#"}, "1  ", " i "},
      {"a noun group right after the particle",
       {kPick, kIt, kUp, kThe, kBook, kStop}, "pick {1} up", 'a', "recog#", {{904, 1}}, {1, 0, 1}, 0,
       {"pick", "it", "up", "the", "book", "."}, {"eleg#", "lo#", "arriba#", "el#", "libro#", ".#"}, "      ",
       "      "},
      {"an empty gap",
       {kPick, kUp, kThe, kBook, kStop}, "pick {1} up", 'a', "recog#", {{904, 1}}, {1, 1}, 1,
       {"pick", "the", "book", "."}, {"recog#", "el#", "libro#", ".#"}, "1   ", "    "},
      {"a second part after the gap",
       {kPick, kIt, kDown, kStop}, "put {1} down", 'a', "dej&\x17 en el suelo#", {{903, 1}, {32000, 0}},
       {1, 0, 1}, 1, {"pick", "it", "down", "."}, {"dej#", "lo#", "en el suelo#", ".#"}, "1 2 ", " i  "},
      {"a gap type without rules takes no word",
       {kPick, kIt, kUp, kStop}, "pick {1} up", 'x', "recog#", {{904, 1}}, {1, 0, 1}, 0,
       {"pick", "it", "up", "."}, {"eleg#", "lo#", "arriba#", ".#"}, "    ", "    "},
      // The second part is a noun of the number of the noun among the
      // expression's words after the gap, and stays governed.
      {"a noun second part after a noun",
       {kTake, kReally, {"care", "n00m", "cuidado"}, {"of", "p000h", "de"}, kStop}, "take {2} care of", 'c',
       "tom&\x17 cuidado de#", {{903, 1}, {32000, 0}}, {1, 0, 1, 1}, 1, {"take", "really", "of", "."},
       {"tom#", "realmente#", "cuidado de#", ".#"}, "1 2 ", " i  ",
       {{3, 1, 'n'}, {3, 3, 'r'}, {3, 4, 'm'}, {3, 6, '\xA4'}, {1, 5, '0'}, {1, 6, '0'}}, {}, "v000yy000000000"},
      // An object marked as a degree word keeps that reading as an adjective.
      {"an adjective object",
       {kTake, {"so", "d0", "\x19\ttant", {"tan"}}, {"part", "n00e", "parte"}, kStop}, "take {2} part", 'c',
       "tom&\x17 parte#", {{903, 1}, {32000, 0}}, {1, 0, 1}, 1, {"take", "so", "part", "."},
       {"tom#", "tant#", "parte#", ".#"}, "1 2 ", " i  ", {{2, 1, 'a'}, {2, 9, 'a'}, {2, 37, 'b'}, {3, 1, 'n'}}},
      // A governed adjective second part takes its letter 6 from the
      // expression's letters 6 and 10.
      {"an adjective second part",
       {kPick, kUp, kStop}, "pick {1} up", 'r', "recog&\x17 list#", {{903, 1}, {32000, 0}}, {1, 1}, 1,
       {"pick", "up", "."}, {"recog#", "list#", ".#"}, "12 ", "   ", {{2, 1, 'a'}, {2, 6, 'h'}}, {},
       "v000dy000t00000"},
      // Before an adjective second part, an adverb after an article in the
      // gap is read "un ...".
      {"an article and an adverb in the gap",
       {kPick, {"a", "t000", "un"}, {"bit", "d0", "poco"}, kUp, kStop}, "pick {1} up", 'r', "recog&\x17 list#",
       {{903, 1}, {adjective, 1}}, {1, 0, 0, 1}, 1, {"pick", "a", "bit", "up", "."},
       {"recog#", "un#", "un poco#", "list#", ".#"}, "1  2 ", " ii  ", {{4, 1, 'a'}}, {{3, 1327, 'v'}}},
      // The preposition of a 'k' expression stays after the head; it takes
      // the Spanish preposition of the head's government pair.
      {"a governed preposition", {kTake, kCare, kOf, kThe, kBook, kStop}, "take care of", 'k', "cuid#", {{903, 1}},
       {1, 1, 1}, 1, {"take", "of", "the", "book", "."}, {"cuid#", governed, "el#", "libro#", ".#"}, "1p   ",
       "     ", {}, {}, "v00000000000000", true},
      {"a preposition without a pair", {kTake, kCare, kOf, kThe, kBook, kStop}, "take care of", 'k', "cuid#",
       {{903, 1}}, {1, 1, 1}, 1, {"take", "of", "the", "book", "."}, {"cuid#", "de#", "el#", "libro#", ".#"},
       "1p   ", "     "},
      // A governed adjective second part after a preposition takes the
      // expression's letter 9 at 8 and its pairs of set 't' ('r' ends as 'i').
      {"a governed adjective after a preposition",
       {kPick, {"on", "p000h", "en"}, kStop}, "pick {1} on", 'r', "recog&\x17 list#", {{903, 1}, {adjective, 1}},
       {1, 1}, 1, {"pick", "on", "."}, {"recog#", "list#", ".#"}, "12 ", "   ",
       {{2, 1, 'a'}, {2, 3, 'r'}, {2, 8, 'k'}}, {}, "v0000000k000000", false, "ta"},
      {"a governed adjective after an object and a preposition",
       {kPick, kIt, {"on", "p000h", "en"}, kStop}, "pick {1} on", 'r', "recog&\x17 list#", {{903, 1}, {adjective, 1}},
       {1, 0, 1}, 1, {"pick", "it", "on", "."}, {"recog#", "lo#", "list#", ".#"}, "1 2 ", " i  ", {{3, 1, 'a'}}, {},
       "v0000000k000000", false, "ia"},
      // Before the adjective second part, a degree adverb before "more" in
      // the gap keeps only its readings before comparatives.
      {"a degree adverb before more",
       {kPick, {"much", "d0000b", "!\tmucho", {"=\tmuy"}}, {"more", "0r0mc", "m\xA0s"}, {"on", "p000h", "en"}, kStop},
       "pick {2} on", 'r', "recog&\x17 list#", {{903, 1}, {adjective, 1}}, {1, 0, 0, 1}, 1,
       {"pick", "much", "more", "on", "."}, {"recog#", "mucho#", "m\xA0s#", "list#", ".#"}, "1  2 ", " ii  "},
      // A noun second part of a 'q' expression: the marker 'X' in the head's
      // translation marks it 'X' (block class letter at 36); its pairs come
      // from set 'i'.
      {"a noun second part with the marker X",
       {kTake, kIt, {"place", "n00e", "lugar"}, kStop}, "take {2} place", 'q', "X\ttom&\x17 lugar#",
       {{903, 1}, {32000, 0}}, {1, 0, 1}, 1, {"take", "it", "place", "."}, {"X\ttom#", "lo#", "lugar#", ".#"}, "1 2 ",
       " i  ", {{3, 1, 'n'}, {3, 36, 'X'}}, {}, "v00000000000000", false, "in"},
      {"a noun second part without the marker",
       {kTake, kIt, {"place", "n00e", "lugar"}, kStop}, "take {2} place", 'q', "tom&\x17 lugar#",
       {{903, 1}, {32000, 0}}, {1, 0, 1}, 1, {"take", "it", "place", "."}, {"tom#", "lo#", "lugar#", ".#"}, "1 2 ",
       " i  ", {{3, 1, 'n'}, {3, 36, '0'}}},
      // Without a second part the expression's last word becomes a noun.
      {"a noun in the last word",
       {{"make", "v0", "hac"}, kThe, kBook, {"ready", "a0", "list"}, kStop}, "make {2} ready", 'f', "prepar#",
       {{903, 1}}, {1, 0, 0, 1}, 1, {"make", "the", "book", "ready", "."}, {"prepar#", "el#", "libro#", "list#", ".#"},
       "1    ", " ii  ", {{4, 1, 'n'}}},
  };
  for (const GapCase& c : cases) {
    Build(c.words);
    for (const CodeLetter& p : c.presets) Token(p.token)->code[p.position - 1] = p.letter;
    g_readingHooks.findGovernmentPair = nullptr;
    if (c.governs)
      g_readingHooks.findGovernmentPair = [](CEngine*, const char*, unsigned char letter) -> int16_t {
        return int16_t((letter << 8) | 'C');
      };
    Expression(c.headword, c.gapType, c.translation, c.variants, c.lookHead);
    PhraseWordSlot parts[8] = {};
    for (size_t k = 0; k < c.marks.size(); ++k) {
      std::strcpy(parts[k].text, c.words[k].text.c_str());
      parts[k].mark = c.marks[k];
    }
    engine_->currentWord = 1;
    g_copiedPairSets.clear();
    EXPECT_EQ(MatchGappedExpression(engine_, parts, int16_t(c.marks.size()), 0), c.result) << c.name;
    if (!c.pairSets.empty()) {
      EXPECT_EQ(g_copiedPairSets, c.pairSets) << c.name;
    }
    std::vector<std::string> texts, translations;
    for (int i = 1; i <= Count(); ++i) {
      texts.emplace_back(Token(i)->tokenText);
      translations.push_back(TokenText(Token(i)));
    }
    EXPECT_EQ(texts, c.texts) << c.name;
    EXPECT_EQ(translations, c.translations) << c.name;
    EXPECT_EQ(Marks(1272), c.headMarks) << c.name;
    EXPECT_EQ(Marks(1217), c.gapMarks) << c.name;
    g_readingHooks.findGovernmentPair = nullptr;
    for (const CodeLetter& l : c.codeLetters)
      EXPECT_EQ(Token(l.token)->code[l.position - 1], l.letter) << c.name << " token " << l.token << " at " << l.position;
  }
}

// Which gaps each type takes: an empty gap, an object before the rest, the
// question tables, and the ending of the last part.
TEST_F(GapCheckTest, GapTypesTakeTheirWords) {
  const Word kAsked{"pick", "v00000b", "eleg"};  // 'b' at 7: the question tables apply
  const Word kQuestion{"?", "?"};
  const struct {
    const char* name;
    std::vector<Word> words;
    char gapType;
    std::vector<uint8_t> marks;
    const char* ending;  // of the last part
    int16_t result;
    char typeAfter;  // the look-up record's gap type afterwards
    int start = 1;   // the expression's first token
  } cases[] = {
      {"c, empty gap", {kPick, kUp, kStop}, 'c', {1, 1}, "", 1, 'c'},
      {"d, empty gap", {kPick, kUp, kStop}, 'd', {1, 1}, "", 1, 'd'},
      {"l, empty gap", {kPick, kUp, kStop}, 'l', {1, 1}, "", 1, 'l'},
      {"q, empty gap", {kPick, kUp, kStop}, 'q', {1, 1}, "", 1, 'q'},
      {"s, empty gap", {kPick, kUp, kStop}, 's', {1, 1}, "", 1, 's'},
      {"u, empty gap", {kPick, kUp, kStop}, 'u', {1, 1}, "", 1, 'u'},
      // 'r' reads as 'l' or 'i' for the rebuild; the record keeps its letter.
      {"r without an object", {kPick, kUp, kStop}, 'r', {1, 1}, "", 1, 'r'},
      {"r after an object group", {kPick, kIt, kUp, kStop}, 'r', {1, 0, 1}, "", 1, 'r'},
      {"c takes a pronoun only in a question", {kAsked, kIt, kUp, kQuestion}, 'c', {1, 0, 1}, "", 1, 'c'},
      {"c without the question", {kAsked, kIt, kUp, kStop}, 'c', {1, 0, 1}, "", 0, 'c'},
      {"ending s on a plural noun", {kPick, {"books", "n00m", "libros"}, kStop}, 'j', {1, 1}, "s", 1, 'j'},
      {"ending s on a singular noun", {kPick, {"books", "n00e", "libro"}, kStop}, 'j', {1, 1}, "s", 0, 'j'},
      {"other ending on a singular noun", {kPick, {"booking", "n00e", "reserva"}, kStop}, 'j', {1, 1}, "ing", 1, 'j'},
      {"other ending on a plural noun", {kPick, {"booking", "n00m", "reservas"}, kStop}, 'j', {1, 1}, "ing", 0, 'j'},
      {"an ending on a verb", {kPick, {"booked", "v0", "reserv"}, kStop}, 'j', {1, 1}, "ed", 0, 'j'},
      {"a type without rules, empty gap", {kPick, kUp, kStop}, 'x', {1, 1}, "", 1, 'x'},
      // A head of category 'i' takes no -ing word in its gap; a plain verb does.
      {"-ing word after an 'i' head", {{"pick", "i0", "eleg"}, {"picking", "g0", "recogida"}, kUp, kStop}, 'a',
       {1, 0, 1}, "", 0, 'A'},
      {"-ing word after a plain verb", {kPick, {"picking", "g0", "recogida"}, kUp, kStop}, 'a', {1, 0, 1}, "", 1, 'A'},
      // The last gap word must have a blank or '0' at position 29.
      {"a marked last gap word", {kPick, {"it", "m0000e                      x", "lo"}, kUp, kStop}, 'a', {1, 0, 1}, "", 0,
       'A'},
      // What must follow the expression: a number for 't', an -ing word for
      // 'm', no adjective for 'v'.
      {"t before a number", {kPick, kUp, {"5", "h"}, kStop}, 't', {1, 1}, "", 1, 't'},
      {"t before no number", {kPick, kUp, kStop}, 't', {1, 1}, "", 0, 't'},
      {"m before an -ing word", {kPick, kUp, {"going", "g0", "ir"}, kStop}, 'm', {1, 1}, "", 1, 'm'},
      {"m before no -ing word", {kPick, kUp, kStop}, 'm', {1, 1}, "", 0, 'm'},
      {"v before an adjective", {kPick, kUp, {"red", "a0", "roj"}, kStop}, 'v', {1, 1}, "", 0, 'v'},
      {"v before no adjective", {kPick, kUp, kStop}, 'v', {1, 1}, "", 1, 'v'},
      // A noun head after a determiner needs a noun expression.
      {"a noun head after a determiner", {{"the", "t0", "el"}, {"pick", "n0", "pico"}, kUp, kStop}, 'a', {1, 1}, "", 0,
       'A', 2},
      {"a verb head after a determiner", {{"the", "t0", "el"}, kPick, kUp, kStop}, 'a', {1, 1}, "", 1, 'A', 2},
  };
  for (const auto& c : cases) {
    Build(c.words);
    Expression("pick {1} up", c.gapType, "recog#", {{904, 1}});
    PhraseWordSlot parts[8] = {};
    for (size_t k = 0; k < c.marks.size(); ++k) {
      std::strcpy(parts[k].text, c.words[size_t(c.start - 1) + k].text.c_str());
      parts[k].mark = c.marks[k];
    }
    // The look-up gives the last part the dictionary's word: the text without its ending.
    PhraseWordSlot& last = parts[c.marks.size() - 1];
    std::strcpy(last.secondText, last.text);
    last.secondText[std::strlen(last.text) - std::strlen(c.ending)] = '\0';
    if (c.ending[0] == '\0') last.secondText[0] = '\0';
    engine_->currentWord = int16_t(c.start);
    EXPECT_EQ(MatchGappedExpression(engine_, parts, int16_t(c.marks.size()), 0), c.result) << c.name;
    EXPECT_EQ(engine_->lookupRecord.code[14], c.typeAfter) << c.name;
  }
}

// The particle "up" makes type 'a' an 'A' in the look-up record.
TEST_F(GapCheckTest, UpParticleMarksTheGapType) {
  Build({kPick, kUp, kStop});
  Expression("pick {1} up", 'a', "recog#", {{904, 1}});
  PhraseWordSlot parts[2] = {};
  parts[0].mark = parts[1].mark = 1;
  engine_->currentWord = 1;
  ASSERT_EQ(MatchGappedExpression(engine_, parts, 2, 0), 1);
  EXPECT_EQ(engine_->lookupRecord.code[14], 'A');
  EXPECT_EQ(Count(), 2);
}

// Head and second part share a pair number only with more than one homonym;
// the counter wraps from 255 to 128.
TEST_F(GapCheckTest, PairNumbersTieHeadAndSecondPart) {
  for (int homonyms : {1, 2}) {
    Build({kPick, kIt, kDown, kStop});
    const std::string translation =
        homonyms == 1 ? "dej&\x17 en el suelo#" : "dej&\x17 en el suelo#pon&\x17 abajo#";
    Expression("put {1} down", 'a', translation, {{903, 1}, {32000, 0}, {903, 1}, {32000, 0}});
    engine_->pairLinkCounter = 255;
    PhraseWordSlot parts[3] = {};
    parts[0].mark = parts[2].mark = 1;
    engine_->currentWord = 1;
    ASSERT_EQ(MatchGappedExpression(engine_, parts, 3, 0), 1) << homonyms;
    const char expected = homonyms == 1 ? ' ' : char(128);
    EXPECT_EQ(Token(1)->code[1319], expected) << homonyms;
    EXPECT_EQ(Token(3)->code[1319], expected) << homonyms;
  }
  EXPECT_EQ(NextPairLink(engine_), 129);
}

// "so much" as the last gap words of a 'c' expression becomes one adjective
// token "tant#" that keeps the record of "so", spanning both words.
TEST_F(GapCheckTest, SoMuchBecomesOneToken) {
  Build({{"take", "v0", "tom"}, {"so", "d0", "tan"}, {"much", "d0", "mucho"}, {"part", "n00e", "parte"}, kStop});
  // A removed token marks its record removed, as in the lexical stage.
  engine_->wordList->wordInfo = &engine_->wordInfo;
  for (int i = 1; i <= Count(); ++i) {
    ASSERT_EQ(engine_->wordInfo.AddWord(&Token(i)->wordId), 1);
    WordInfo* record = engine_->wordInfo.Record(Token(i)->wordId);
    ASSERT_NE(record, nullptr);
    record->sourceStart = Token(i)->startPosition;
    record->sourceLength = Token(i)->endPosition - Token(i)->startPosition;
  }
  const int32_t so = Token(2)->wordId;
  Expression("take {2} part", 'c', "tom&\x17 parte#", {{903, 1}, {32000, 0}});
  PhraseWordSlot parts[4] = {};
  parts[0].mark = parts[3].mark = 1;
  engine_->currentWord = 1;
  ASSERT_EQ(MatchGappedExpression(engine_, parts, 4, 0), 1);
  int at = 0;
  for (int i = 1; i <= Count(); ++i)
    if (TokenText(Token(i)) == "tant#") at = i;
  ASSERT_NE(at, 0);
  EXPECT_EQ(std::string(Token(at)->code, 9), "a0000000a");
  EXPECT_EQ(Token(at)->wordId, so);
  const WordInfo* record = engine_->wordInfo.Record(so);
  ASSERT_NE(record, nullptr);
  EXPECT_NE(record->state, kWordInfoRemoved);
  EXPECT_EQ(record->sourceLength, int32_t(std::strlen("so much")));
}

// With an empty gap the head spans the expression's removed words; the empty
// token that keeps a 'k' preposition in place has no record to give.
TEST_F(GapCheckTest, HeadOfAnEmptyGapSpansTheRemovedWords) {
  const struct {
    const char* name;
    std::vector<Word> words;
    const char* headword;
    char gapType;
    int parts;
    const char* headSpan;
  } cases[] = {
      {"a particle", {kPick, kUp, kThe, kBook, kStop}, "pick {1} up", 'a', 2, "pick up"},
      {"a governed preposition", {kTake, {"care", "n00e", "cuidado"}, {"of", "p000h", "de"}, kThe, kBook, kStop},
       "take care of", 'k', 3, "take care"},
  };
  for (const auto& c : cases) {
    Build(c.words);
    engine_->wordList->wordInfo = &engine_->wordInfo;
    std::string text;
    for (int i = 1; i <= Count(); ++i) {
      ASSERT_EQ(engine_->wordInfo.AddWord(&Token(i)->wordId), 1);
      WordInfo* record = engine_->wordInfo.Record(Token(i)->wordId);
      record->sourceStart = Token(i)->startPosition;
      record->sourceLength = Token(i)->endPosition - Token(i)->startPosition;
      text += std::string(i > 1 ? " " : "") + Token(i)->tokenText;
    }
    Expression(c.headword, c.gapType, "cuid#", {{903, 1}});
    PhraseWordSlot parts[4] = {};
    for (int k = 0; k < c.parts; ++k) parts[k].mark = 1;
    engine_->currentWord = 1;
    ASSERT_EQ(MatchGappedExpression(engine_, parts, int16_t(c.parts), 0), 1) << c.name;
    const WordInfo* head = engine_->wordInfo.Record(Token(1)->wordId);
    ASSERT_NE(head, nullptr) << c.name;
    EXPECT_NE(head->state, kWordInfoRemoved) << c.name;
    EXPECT_EQ(text.substr(size_t(head->sourceStart), size_t(head->sourceLength)), c.headSpan) << c.name;
  }
}

// The adverbs in the gap of a 'c' expression move in front of the head, with
// their word ids; the head and second part keep their marks.
TEST_F(GapCheckTest, AdverbsOfAnAdverbialGapGoBeforeTheHead) {
  const struct {
    const char* name;
    Word adverb;
    const char* texts;
    const char* headMarks;
  } cases[] = {
      {"plain adverb", {"really", "d0", "realmente"}, "really|take|part|.", " 12 "},
      {"adverb with 'd' at 4 stays", {"really", "d00d", "realmente"}, "take|really|part|.", "1 2 "},
  };
  for (const auto& c : cases) {
    Build({{"take", "v0", "tom"}, c.adverb, {"part", "n00e", "parte"}, kStop});
    const int32_t take = Token(1)->wordId, adverb = Token(2)->wordId;
    Expression("take {2} part", 'c', "tom&\x17 parte#", {{903, 1}, {32000, 0}});
    PhraseWordSlot parts[3] = {};
    parts[0].mark = parts[2].mark = 1;
    engine_->currentWord = 1;
    ASSERT_EQ(MatchGappedExpression(engine_, parts, 3, 0), 1) << c.name;
    std::string texts;
    for (int i = 1; i <= Count(); ++i) texts += (i > 1 ? "|" : "") + std::string(Token(i)->tokenText);
    EXPECT_EQ(texts, c.texts) << c.name;
    EXPECT_EQ(Marks(1272), c.headMarks) << c.name;
    const int head = c.headMarks[0] == '1' ? 1 : 2;
    EXPECT_EQ(Token(head)->wordId, take) << c.name;
    EXPECT_EQ(TokenText(Token(head)), "tom#") << c.name;
    EXPECT_EQ(Token(3 - head)->wordId, adverb) << c.name;
    EXPECT_EQ(TokenText(Token(3)), "parte#") << c.name;
  }
}

// A '0r' word in a 'd' gap becomes a plain adverb: its code and its
// invariable translations only.
TEST_F(GapCheckTest, ComparativeWordOfAnAdverbialGapIsAnAdverb) {
  Build({kPick, {"more", "0r", "m\xA0s"}, kUp, kStop});
  CTranslationList* inflecting = new CTranslationList();
  inflecting->AppendVariant("m\xA0", 601, 1);
  ASSERT_GE(Token(2)->Append(inflecting), 0);
  Expression("pick {1} up", 'd', "recog#", {{904, 1}});
  PhraseWordSlot parts[3] = {};
  parts[0].mark = parts[2].mark = 1;
  engine_->currentWord = 1;
  ASSERT_EQ(MatchGappedExpression(engine_, parts, 3, 0), 1);
  EXPECT_EQ(std::string(Token(2)->code, 8), "d0000000");
  ASSERT_EQ(Token(2)->Count(), 1);
  EXPECT_EQ(TokenText(Token(2)), "m\xA0s#");
}

// Before a conjunction and an adjective, the verb of a 'c' expression comes
// again after the conjunction, as a token of its own without a record.
TEST_F(GapCheckTest, VerbRepeatedAfterAConjunction) {
  Build({{"take", "v1", "tom"}, {"part", "n00e", "parte"}, {"and", "c0", "y"}, {"happy", "a0", "feliz"}, kStop});
  const int32_t take = Token(1)->wordId;
  Expression("take {2} part", 'c', "tom&\x17 parte#", {{903, 1}, {32000, 0}});
  PhraseWordSlot parts[2] = {};
  parts[0].mark = parts[1].mark = 1;
  engine_->currentWord = 1;
  ASSERT_EQ(MatchGappedExpression(engine_, parts, 2, 0), 1);
  ASSERT_EQ(Count(), 6);
  EXPECT_EQ(Token(1)->wordId, take);
  EXPECT_EQ(std::string(Token(4)->code, 2), "v1");
  EXPECT_EQ(Token(4)->wordId, -1);
  EXPECT_EQ(Token(4)->lookupMark, 1);
  EXPECT_EQ(TokenText(Token(5)), "feliz#");
}

// ---- Through the lexical stage --------------------------------------------------

class PhrasalVerbTest : public WindowTest {};

TEST_F(PhrasalVerbTest, ObjectInTheGap) {
  const struct {
    const char* text;
    std::vector<std::string> words;  // token texts
    const char* head;                // the head token's translation
  } cases[] = {
      {"She picked it up .", {"She", "picked", "it", "."}, "reco#"},  // recoger: -ger, stem "reco"
      {"He gave the light back .", {"He", "gave", "the", "light", "."}, "devolv#"},
      {"Put it down .", {"Put", "it", "down", "."}, "dej#"},
      {"Put it away .", {"Put", "it", "away", "."}, "dej#"},  // type 'l'
      {"Turn the light off .", {"Turn", "the", "light", "."}, "apa#"},  // apagar: -gar, stem "apa"
      {"He gave the book back .", {"He", "gave", "the", "book", "."}, "devolv#"},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    std::vector<std::string> words;
    for (int i = 1; i <= Count(); ++i) words.emplace_back(Token(i)->tokenText);
    EXPECT_EQ(words, c.words) << c.text;
    const int head = c.words[0] == "Put" || c.words[0] == "Turn" ? 1 : 2;
    ASSERT_GE(Count(), head) << c.text;
    EXPECT_EQ(Translation(head), c.head) << c.text;
    EXPECT_EQ(Token(head)->code[1271], '1') << c.text;
  }
}

// A 'b' expression keeps its preposition, which takes the part after the gap;
// an expression with 'R' at 3 stays whole before a group and loses its last
// word before a verb, and after "be" before a verb goes back into its words.
TEST_F(PhrasalVerbTest, PrepositionAndSplittableExpressions) {
  const struct {
    const char* text;
    std::vector<std::string> words;  // token texts
    int at;                          // a token and its translation
    const char* translation;
  } cases[] = {
      {"They blamed him for the accident .", {"They", "blamed", "him", "for", "the", "accident", "."}, 4, "por#"},
      {"She congratulated him on the prize .", {"She", "congratulated", "him", "on", "the", "prize", "."}, 4, "por#"},
      {"She is used to the noise .", {"She", "is", "used to", "the", "noise", "."}, 3, "\xB8\tacostumbrad&a#"},
      {"I used to go .", {"I", "used to", "to", "go", "."}, 2, "\xB8\tacostumbrad&a#"},
      // After "be" before a verb it is the passive of "use" and "to".
      {"It is used to go .", {"It", "is", "used", "to", "go", "."}, 4, "a#"},
      {"She is ready to go .", {"She", "is", "ready to", "to", "go", "."}, 3, "\xB8\tlist#"},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    // The per-token pass, as the driver runs it.
    for (engine_->currentWord = 1; engine_->currentWord <= Count(); ++engine_->currentWord) ApplyTokenRules(engine_);
    std::vector<std::string> words;
    for (int i = 1; i <= Count(); ++i) words.emplace_back(Token(i)->tokenText);
    EXPECT_EQ(words, c.words) << c.text;
    ASSERT_GE(Count(), c.at) << c.text;
    EXPECT_EQ(Translation(c.at), c.translation) << c.text;
  }
}

// The rebuilt tokens' records cover the source words between them, none of
// them marked removed.
TEST_F(PhrasalVerbTest, SpansCoverTheSourceWords) {
  const struct {
    const char* text;
    std::vector<std::string> spans;  // of each token's record
  } cases[] = {
      {"She picked it up .", {"She", "picked", "it up", "."}},
      {"He gave the book back .", {"He", "gave", "the", "book back", "."}},
  };
  for (const auto& c : cases) {
    Construct(c.text);
    const std::string text = c.text;
    std::vector<std::string> spans;
    for (int i = 1; i <= Count(); ++i) {
      const WordInfo* record = engine_->wordInfo.Record(Token(i)->wordId);
      if (record == nullptr || record->state == kWordInfoRemoved || record->sourceStart < 0 ||
          size_t(record->sourceStart + record->sourceLength) > text.size()) {
        spans.emplace_back("?");
        continue;
      }
      // The cutter's spans may take in the blank before a word.
      std::string span = text.substr(size_t(record->sourceStart), size_t(record->sourceLength));
      while (!span.empty() && span.front() == ' ') span.erase(0, 1);
      spans.push_back(span);
    }
    EXPECT_EQ(spans, c.spans) << c.text;
  }
}

}  // namespace
}  // namespace en_es

namespace en_es {
namespace {

// ---- Abbreviations ---------------------------------------------------------------

class AbbreviationTest : public DictionaryTest {};

TEST_F(AbbreviationTest, DecidesWhereThePeriodBelongs) {
  const struct {
    const char* window;
    const char* word;
    int16_t result;
    int16_t cursor;  // afterwards; the word's last letter is at 2
    const char* translation;
  } cases[] = {
      {"etc and more", "etc", 0, 2, nullptr},
      {"etc.", "etc", 1, 2, "etc#"},                    // the period also ends the window
      {"etc. and more", "etc", 1, 4, "etc.#"},          // before a lower-case word
      {"etc. John Smith came", "etc", 1, 4, "etc.#"},  // two capitalised words
      {"etc. Smith came", "etc", 1, 2, "etc#"},         // a new sentence begins
      {"Etc. and more", "Etc", 1, 4, "etc.#"},          // held in lower case only
      // A title keeps its period before a name, even at the end; its
      // translation carries the article ("la Sra. Jones").
      {"Mrs. Jones came.", "Mrs", 1, 4, "la&Sra.#"},
      {"Mrs. Jones.", "Mrs", 1, 4, "la&Sra.#"},
      {"Mrs. and more", "Mrs", 1, 4, "la&Sra.#"},
      {"Mrs.", "Mrs", 1, 2, "la&Sra#"},  // the period still ends the window
  };
  for (const auto& c : cases) {
    FillWindow(engine_, c.window);
    engine_->scanPos = 2;
    engine_->tokenClass = 'W';
    EXPECT_EQ(LookUpAbbreviation(engine_, c.word, &engine_->entryRecords[0]), c.result) << c.window;
    EXPECT_EQ(engine_->scanPos, c.cursor) << c.window;
    if (c.translation == nullptr) continue;
    EXPECT_EQ(engine_->tokenClass, 'T') << c.window;
    EXPECT_STREQ(engine_->entryRecords[0].translation, c.translation) << c.window;
  }
}

}  // namespace
}  // namespace en_es

namespace en_es {
namespace {

// ---- Expressions split back into words ----------------------------------------------

class ExpressionSplitTest : public GapCheckTest {
 protected:
  std::string Texts() const {
    std::string texts;
    for (int i = 1; i <= Count(); ++i) texts += (i > 1 ? "|" : "") + std::string(Token(i)->tokenText);
    return texts;
  }
};

TEST_F(ExpressionSplitTest, SplitsOrDetachesTheWords) {
  const struct {
    const char* name;
    std::vector<Word> words;
    int at;
    int16_t needs;
    const char* texts;  // afterwards
    int cursor;
  } cases[] = {
      {"no blank", {kThe, {"book", "v0r", "libro"}, kStop}, 2, 1, "the|book|.", 2},
      {"adjective with to", {{"ready to", "a0r", "listo para"}, {"go", "v0", "ir"}, kStop}, 1, 1,
       "ready to|to|go|.", 1},
      {"verb after a determiner", {kThe, {"take care of", "v0r", "cuidar"}, kStop}, 2, 1,
       "the|take|care|of|.", 1},
      // 'b' at 15: only the last word is split off.
      {"verb with b at 15", {kThe, {"take care of", "v0r           b", "cuidar"}, kStop}, 2, 1,
       "the|take care of|of|.", 2},
  };
  for (const auto& c : cases) {
    Build(c.words);
    engine_->currentWord = int16_t(c.at);
    EXPECT_EQ(NeedsMultiwordSplit(engine_, int16_t(c.at)), c.needs) << c.name;
    SplitMultiwordEntry(engine_, int16_t(c.at), 0);
    EXPECT_EQ(Texts(), c.texts) << c.name;
    EXPECT_EQ(engine_->currentWord, c.cursor) << c.name;
  }
  // The expression mark '#' at 1318 forbids the detach: a full split.
  Build({kThe, {"take care of", "v0r           b", "cuidar"}, kStop});
  Token(2)->code[1317] = '#';
  engine_->currentWord = 2;
  SplitMultiwordEntry(engine_, 2, 0);
  EXPECT_EQ(Texts(), "the|take|care|of|.");
  // The detached adjective expression is not split again.
  Build({{"ready to", "a0r", "listo para"}, {"go", "v0", "ir"}});
  engine_->currentWord = 1;
  SplitMultiwordEntry(engine_, 1, 0);
  EXPECT_EQ(Token(1)->code[2], '0');
  EXPECT_EQ(TokenText(Token(1)), "listo para#");
}

// With the join flag the word before takes the expression's first word into
// a dictionary phrase ("pay" + "attention to": "pay attention", then "to");
// the words after the phrase stay.
TEST_F(ExpressionSplitTest, PreviousWordAbsorbsTheFirstWord) {
  for (int16_t join : {0, 1}) {
    Build({{"pay", "v0", "pag"}, {"attention to", "n00e", "atencion a"}, kStop});
    engine_->currentWord = 2;
    SplitMultiwordEntry(engine_, 2, join);
    if (join == 0) {
      EXPECT_EQ(Texts(), "pay|attention|to|.");
      EXPECT_EQ(TokenText(Token(1)), "pag#");
      continue;
    }
    EXPECT_EQ(Texts(), "pay attention|to|.");
    EXPECT_EQ(TokenText(Token(1)).rfind("prest", 0), 0u) << TokenText(Token(1));
  }
}

// A capitalised word the dictionary holds only in lower case is looked up
// again lowered, in the split and in the tail test.
TEST_F(ExpressionSplitTest, CapitalisedWordsAreLookedUpLowered) {
  Build({kThe, {"Pick up", "v0r", "recoger"}, kStop});
  engine_->currentWord = 2;
  SplitMultiwordEntry(engine_, 2, 0);
  ASSERT_EQ(Texts(), "the|Pick|up|.");
  EXPECT_EQ(TokenText(Token(2)), "eleg#");
  // The last word "Light" read as the noun "light" before "of" asks for the
  // split.
  Build({{"Turn Light", "v0r", "encender"}, {"of", "p000h", "de"}, kIt, kStop});
  engine_->currentWord = 1;
  EXPECT_EQ(SplitExpressionTail(engine_, 1), 1);
  EXPECT_EQ(Texts(), "Turn|Light|of|it|.");
  EXPECT_EQ(TokenText(Token(2)), "luz#");
}

TEST_F(ExpressionSplitTest, TailNeedsAFewWords) {
  Build({{"book", "n00e", "libro"}, kStop});
  engine_->currentWord = 1;
  EXPECT_EQ(SplitExpressionTail(engine_, 1), 0);  // one word
  Build({{"take care", "v0r", "cuidar"}, {",", ","}, kIt});
  engine_->currentWord = 1;
  EXPECT_EQ(SplitExpressionTail(engine_, 1), 0);  // before a comma
  EXPECT_EQ(Texts(), "take care|,|it");
}

}  // namespace
}  // namespace en_es
