// The checks of recorded clause pieces: the per-piece introducer check, the
// global check that re-types misread words, and the chain marks of
// coordinated predicates.
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/clause/variant_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/english_spanish/clause/span_list.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/main_pass.h"

namespace en_es {

// The transfer's walk over recorded pieces, as a test sets it: element
// gSkipFrom steps back to gSkipTo; every other element stays.
namespace {
int16_t gSkipFrom = 0;
int16_t gSkipTo = 0;
}  // namespace

int16_t SkipNestedBackward(CEngine*, int16_t* k, int16_t limit) {
  if (gSkipFrom != 0 && *k == gSkipFrom) *k = gSkipTo;
  return *k >= limit ? 1 : 0;
}

// The subjunctive step of the transfer, as a test sees it: the elements it
// was asked to mark.
std::vector<int16_t> gSubjunctive;

int16_t MarkSubordinateVerbForm(CEngine*, int16_t k, int16_t) {
  gSubjunctive.push_back(k);
  return 1;
}

namespace {

class VariantChecksTest : public ::testing::Test {
 protected:
  void SetUp() override { gSkipFrom = gSkipTo = 0; }
  void TearDown() override {
    FreeSpanList(&engine->spanList);
    FreeOriginalWords(engine.get());
  }
  // One word per element, from the notations given.
  void Clause(const std::vector<std::string>& words) {
    SentenceBuilder builder(engine.get());
    for (const std::string& w : words) builder.Word(w);
    builder.Build();
    SetOneWordElements(engine.get(), int16_t(words.size()));
  }
  ClauseVariant Piece(int first, int last, int lastPredicate, int introducer, char kind) {
    ClauseVariant v;
    v.first = int16_t(first);
    v.last = int16_t(last);
    v.lastPredicate = int16_t(lastPredicate);
    v.predicateShift = 0;
    v.introducer = int16_t(introducer);
    v.kind = kind;
    v.level = 2;
    return v;
  }
  // Word i as the main pass read it; it keeps the stamp of its saved copy.
  void ReadAs(int i, const std::string& notation) {
    const int16_t stamp = engine->words[i].savedIndex;
    SetWordFromNotation(engine.get(), int16_t(i), notation);
    engine->words[i].savedIndex = stamp;
  }
  char Letter(int word, int position) const { return CodeLetter(engine.get(), int16_t(word), position); }
  EnginePtr engine = MakeTestEngine();
};

TEST_F(VariantChecksTest, IntroducerDroppedOrKept) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int introducer;
    int expected;
  };
  // Kind 'v' pieces: only the bracket and comma rules and the subject mark.
  const Case cases[] = {
      {"open bracket not closed before the predicate", {"n", "(", "n", "v3"}, 1, 0},
      {"closing bracket that nothing opens", {"n", ")", "v3"}, 1, 0},
      {"closed brackets keep it", {"n", "(", "n", ")", "v3"}, 1, 1},
      {"one comma drops it", {"n", ",", "v3"}, 1, 0},
      {"a conjunction comma counts as a comma", {"n", "c,", "v3"}, 1, 0},
      {"two commas keep it", {"n", ",", "n", ",", "v3"}, 1, 1},
      {"a connector after the comma keeps it", {"n", ",", "j", "v3"}, 1, 1},
      {"a participle after the comma keeps it", {"n", ",", "e", "v3"}, 1, 1},
      {"an -ing form after the comma keeps it", {"n", ",", "g", "v3"}, 1, 1},
      {"a that-word after the comma keeps it", {"n", ",", "\xAF", "v3"}, 1, 1},
      {"no comma keeps it", {"n", "a", "v3"}, 1, 1},
  };
  for (const Case& t : cases) {
    Clause(t.words);
    const int p = int(t.words.size());
    SetPredicates(engine.get(), {int16_t(p)});
    ClauseVariant v = Piece(1, p, 1, t.introducer, 'v');
    const int16_t got = CheckClauseVariant(engine.get(), &v);
    EXPECT_EQ(got, t.expected) << t.name;
    EXPECT_EQ(v.introducer, got) << t.name;
    EXPECT_EQ(Letter(1, kPosPlacedMark) == 'a', t.expected == 1) << t.name;
  }
}

TEST_F(VariantChecksTest, ImplicitSubjectAfterNestedPiece) {
  // "that I saw | was tall": the piece [4, 5] follows the nested [1, 3].
  Clause({"j 4=q", "m", "v3", "v3", "a"});
  SetPredicates(engine.get(), {3, 4});
  gSkipFrom = 3;
  gSkipTo = 0;
  ClauseVariant v = Piece(4, 5, 2, 0, ' ');
  ASSERT_TRUE(AppendSpanNode(&engine->spanList, v));
  ClauseVariant& recorded = engine->spanList.head->variant;
  EXPECT_EQ(CheckClauseVariant(engine.get(), &recorded), 1);
  EXPECT_EQ(recorded.flags, 4u);
  EXPECT_EQ(Letter(4, 1072), 'S');
  EXPECT_EQ(Letter(1, kPosPlacedMark), 'a');

  // A second piece on the same connector is left alone.
  ClauseVariant other = Piece(4, 5, 2, 0, ' ');
  EXPECT_EQ(CheckClauseVariant(engine.get(), &other), 0);
  EXPECT_EQ(other.flags, 0u);

  // Kind 't': no search, no implicit subject.
  ClauseVariant plain = Piece(4, 5, 2, 0, 't');
  FreeSpanList(&engine->spanList);
  EXPECT_EQ(CheckClauseVariant(engine.get(), &plain), 0);
  EXPECT_EQ(plain.flags, 0u);
}

TEST_F(VariantChecksTest, GlobalCheckOnEmptyList) {
  SpanList list;
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &list, 0));
}

TEST_F(VariantChecksTest, TemporalPrepositionBecomesYaQue) {
  // "since he left": no introducer, the verb follows the pronoun.
  Clause({"p000t src:since", "m00e3rp src:he", "v3e0p src:left", ","});
  SetPredicates(engine.get(), {3});
  ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(1, 4, 1, 0, ' ')));
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  EXPECT_EQ(Letter(1, 1), 'j');
  EXPECT_EQ(TranslationOf(engine.get(), 1), "ya que#");
  EXPECT_EQ(engine->spanList.head->variant.kind, 'j');
  EXPECT_EQ(engine->clause.predicateCount, 1);
}

TEST_F(VariantChecksTest, NounGroupHidingAVerb) {
  // "the cat saw the dog" read as two noun groups: "saw" (saved 'x') ends
  // the first.
  SentenceBuilder builder(engine.get(), {"t src:the", "n src:cat", "x3e0p src:saw", "t src:the", "n src:dog"});
  ASSERT_NE(SaveOriginalWords(engine.get()), 0);
  ReadAs(3, "n src:saw");
  SetElements(engine.get(), {{1, 3}, {4, 5}});
  SetPredicates(engine.get(), {});
  ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(1, 2, 0, 0, ' ')));

  // Already re-analysed: left alone.
  SetCodeLetter(engine.get(), 5, 1074, 'v');
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  EXPECT_EQ(engine->clause.elementCount, 2);

  SetCodeLetter(engine.get(), 5, 1074, '0');
  EXPECT_TRUE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  const ClauseWorkspace& c = engine->clause;
  ASSERT_EQ(c.elementCount, 3);
  EXPECT_EQ(c.elementHead[1], 2);
  EXPECT_EQ(c.elementStart[2], 3);
  EXPECT_EQ(c.elementHead[2], 3);
  ASSERT_EQ(c.predicateCount, 1);
  EXPECT_EQ(c.predicates[0], 2);
  EXPECT_EQ(Letter(3, 1074), 'v');
  // The same words do not fire again.
  FreeSpanList(&engine->spanList);
  ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(1, 3, 1, 0, ' ')));
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  EXPECT_EQ(c.predicateCount, 1);
}

TEST_F(VariantChecksTest, NounFollowedByAmbiguousPredicate) {
  // "the man fed ate": "fed" (saved 'z') after a noun is no second verb.
  SentenceBuilder builder(engine.get(), {"n src:man", "z3e0p src:fed", "v3e0p src:ate"});
  ASSERT_NE(SaveOriginalWords(engine.get()), 0);
  ReadAs(2, "v3e0p src:fed");
  SetOneWordElements(engine.get(), 3);
  SetPredicates(engine.get(), {2, 3});
  ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(2, 2, 1, 0, ' ')));
  EXPECT_TRUE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  const ClauseWorkspace& c = engine->clause;
  ASSERT_EQ(c.predicateCount, 1);
  EXPECT_EQ(c.predicates[0], 3);
  EXPECT_NE(Letter(2, 1), 'v');
  EXPECT_EQ(Letter(2, 1074), 'v');
  // Re-analysed: the same rule does not fire again.
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
}

TEST_F(VariantChecksTest, ReRunsEndWellBeforeTheCap) {
  struct Case {
    const char* name;
    std::vector<std::string> saved;  // the words as the lexical stage left them
    std::vector<std::string> read;   // as the main pass read them ("" keeps the saved one)
    std::vector<int16_t> predicates;
    int expectedRuns;                // runs that asked for another one
  };
  const Case cases[] = {
      {"noun before noun: merged once", {"n src:apple", "n src:pie"}, {"", ""}, {}, 1},
      // The merge refuses (25 's'): no endless "run again".
      {"a refused merge asks for nothing", {"n 25=s src:apple", "n src:pie"}, {"", ""}, {}, 0},
      {"noun group hiding a verb", {"t", "n", "x3e0p", "t", "n"}, {"", "", "n", "", ""}, {}, 1},
      {"ambiguous predicate after a noun", {"n", "z3e0p", "v3e0p"}, {"", "v3e0p", ""}, {2, 3}, 1},
  };
  for (const Case& t : cases) {
    FreeOriginalWords(engine.get());
    SentenceBuilder builder(engine.get());
    for (const std::string& w : t.saved) builder.Word(w);
    builder.Build();
    ASSERT_NE(SaveOriginalWords(engine.get()), 0);
    for (size_t i = 0; i < t.read.size(); ++i)
      if (!t.read[i].empty()) ReadAs(int(i + 1), t.read[i]);
    if (t.saved.size() == 5) {
      SetElements(engine.get(), {{1, 3}, {4, 5}});
    } else {
      SetOneWordElements(engine.get(), int16_t(t.saved.size()));
    }
    SetPredicates(engine.get(), {});
    for (int16_t k : t.predicates) engine->clause.predicates[engine->clause.predicateCount++] = k;
    int runs = 0;
    for (; runs < kClauseRuleRunsMax; ++runs) {
      FreeSpanList(&engine->spanList);
      const ClauseWorkspace& c = engine->clause;
      // The piece of the ambiguous predicate is the predicate alone.
      const ClauseVariant v = t.predicates.empty() ? Piece(1, c.elementCount, c.predicateCount, 0, ' ')
                                                   : Piece(2, 2, 1, 0, ' ');
      ASSERT_TRUE(AppendSpanNode(&engine->spanList, v));
      if (!CheckClauseVariants(engine.get(), &engine->spanList, 0)) break;
    }
    EXPECT_EQ(runs, t.expectedRuns) << t.name;
  }
}

TEST_F(VariantChecksTest, ComplementClauseAfterCommaGoesOn) {
  // "the man, says he.": "says" takes "he" as a complement clause.
  SentenceBuilder builder(engine.get(), {"n src:man", ",", "x3e0p 11=0xE9 src:says", "m00e3rp src:he", "."});
  ASSERT_NE(SaveOriginalWords(engine.get()), 0);
  ReadAs(3, "v3e0p 11=0xE9 src:says");
  SetOneWordElements(engine.get(), 5);
  SetPredicates(engine.get(), {3});
  ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(1, 5, 1, 0, ' ')));
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  EXPECT_EQ(engine->spanList.head->variant.kind, 'v');
  EXPECT_EQ(Letter(3, 1074), 'v');

  // A question is left alone.
  SetCodeLetter(engine.get(), 3, 1074, '0');
  SetWordFromNotation(engine.get(), 5, "?");
  engine->spanList.head->variant.kind = ' ';
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  EXPECT_EQ(engine->spanList.head->variant.kind, ' ');
}

TEST_F(VariantChecksTest, WithoutSavedWordsNothingIsRetyped) {
  Clause({"n src:man", "v3e0p src:fed", "v3e0p src:ate"});
  SetPredicates(engine.get(), {2, 3});
  ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(2, 2, 1, 0, ' ')));
  EXPECT_FALSE(CheckClauseVariants(engine.get(), &engine->spanList, 0));
  EXPECT_EQ(engine->clause.predicateCount, 2);
}

TEST_F(VariantChecksTest, DetachChainEnd) {
  struct Case {
    const char* name;
    std::string marks;
    std::string after;
  };
  const Case cases[] = {
      {"first of three", "bce", "0be"},
      {"first of two", "be", "00"},
      {"last of three", "bce", "be0"},
      {"unmarked", "00", "00"},
  };
  for (const Case& t : cases) {
    const int n = int(t.marks.size());
    std::vector<std::string> words(size_t(n), "v3e0p");
    Clause(words);
    SetPredicates(engine.get(), {});
    for (int k = 1; k <= n; ++k) {
      engine->clause.predicates[engine->clause.predicateCount++] = int16_t(k);
      SetCodeLetter(engine.get(), int16_t(k), 1323, t.marks[size_t(k - 1)]);
    }
    DetachChainEnd(engine.get(), std::string(t.name) == "last of three" ? int16_t(3) : int16_t(1));
    std::string got;
    for (int k = 1; k <= n; ++k) got += Letter(k, 1323);
    EXPECT_EQ(got, t.after) << t.name;
  }
}

// The global check on small clauses: each case gives the words as the
// lexical stage left them, the readings the main pass gave some of them, the
// elements, the predicates and the recorded spans, and what the check must
// answer and leave behind.
TEST_F(VariantChecksTest, GlobalCheckOnClauseFixtures) {
  struct Case {
    const char* name;
    std::vector<std::string> saved;
    std::vector<std::string> read;           // "" keeps the saved reading
    std::vector<ElementNote> elements;       // empty: one element per word
    std::vector<int16_t> predicates;
    std::vector<ClauseVariant> spans;
    int markedBefore;                        // word that carries the re-analysed mark, 0 none
    bool rerun;
    int predicateCount;
    std::vector<int> markedAfter;            // the words with the re-analysed mark afterwards
    std::string kinds;                       // the spans' kinds afterwards, "" not checked
  };
  const Case cases[] = {
      // "the cat saw the dog": "saw" read as the end of the first noun group.
      {"noun group after a saved base or past form",
       {"t src:the", "n src:cat", "y609 src:saw", "t src:the", "n src:dog"}, {"", "", "n src:saw", "", ""},
       {{1, 3}, {4, 5}}, {}, {Piece(1, 2, 0, 0, ' ')}, 0, true, 1, {3}, ""},
      {"noun group after a saved past form",
       {"t src:the", "n src:boy", "z000 src:left", "t src:the", "n src:house"}, {"", "", "n src:left", "", ""},
       {{1, 3}, {4, 5}}, {}, {Piece(1, 2, 0, 0, ' ')}, 0, true, 1, {3}, ""},
      {"a saved noun is no hidden verb",
       {"t src:the", "n src:hand", "n src:saw", "t src:the", "n src:dog"}, {"", "", "", "", ""},
       {{1, 3}, {4, 5}}, {}, {Piece(1, 2, 0, 0, ' ')}, 0, false, 0, {}, ""},
      // "the man fed by the dog ate": a participle that was a finite form.
      {"participle with a saved past form becomes a predicate",
       {"n src:man", "z3e0p src:fed", "p src:by", "n src:dog", "v3e0p src:ate"}, {"", "e src:fed", "", "", ""},
       {}, {5}, {Piece(1, 4, 0, 0, ' ')}, 0, true, 2, {2}, ""},
      {"a re-analysed participle is left alone",
       {"n src:man", "z3e0p src:fed", "p src:by", "n src:dog", "v3e0p src:ate"}, {"", "e src:fed", "", "", ""},
       {}, {5}, {Piece(1, 4, 0, 0, ' ')}, 2, false, 1, {2}, ""},
      // "the man fed it ate": an object pronoun keeps "fed" a verb.
      {"an object pronoun after the ambiguous predicate keeps it",
       {"n src:man", "z3e0p src:fed", "m 6=o src:it", "v3e0p src:ate"}, {"", "v3e0p src:fed", "", ""}, {},
       {2, 4}, {Piece(2, 2, 1, 0, ' ')}, 0, false, 2, {}, ""},
      {"a subject pronoun after it does not keep it",
       {"n src:man", "z3e0p src:fed", "m 6=r src:he", "v3e0p src:ate"}, {"", "v3e0p src:fed", "", ""}, {},
       {2, 4}, {Piece(2, 2, 1, 0, ' ')}, 0, true, 1, {2}, ""},
      // "the man, says he, the boy, says she.": both spans take their
      // complement clause; the first does not end the check.
      {"the complement-clause rule goes on with the next span",
       {"n src:man", ",", "x3e0p 11=0xE9 src:says", "m00e3rp src:he", ",", "n src:boy", ",",
        "x3e0p 11=0xE9 src:says", "m00e3rp src:she", "."},
       {"", "", "v3e0p 11=0xE9 src:says", "", "", "", "", "v3e0p 11=0xE9 src:says", "", ""}, {}, {3, 8},
       {Piece(1, 4, 1, 0, ' '), Piece(5, 10, 2, 0, ' ')}, 0, false, 2, {3, 8}, "vv"},
  };
  for (const Case& t : cases) {
    FreeOriginalWords(engine.get());
    FreeSpanList(&engine->spanList);
    SentenceBuilder builder(engine.get());
    for (const std::string& w : t.saved) builder.Word(w);
    builder.Build();
    ASSERT_NE(SaveOriginalWords(engine.get()), 0) << t.name;
    for (size_t i = 0; i < t.read.size(); ++i)
      if (!t.read[i].empty()) ReadAs(int(i + 1), t.read[i]);
    if (t.elements.empty()) {
      SetOneWordElements(engine.get(), int16_t(t.saved.size()));
    } else {
      SetElements(engine.get(), {});
      ClauseWorkspace& c = engine->clause;
      for (const ElementNote& n : t.elements) {
        ++c.elementCount;
        c.elementStart[c.elementCount] = n.first;
        c.elementHead[c.elementCount] = n.head;
      }
    }
    SetPredicates(engine.get(), {});
    for (int16_t k : t.predicates) engine->clause.predicates[engine->clause.predicateCount++] = k;
    for (const ClauseVariant& v : t.spans) ASSERT_TRUE(AppendSpanNode(&engine->spanList, v)) << t.name;
    if (t.markedBefore != 0) SetCodeLetter(engine.get(), int16_t(t.markedBefore), 1074, 'v');

    EXPECT_EQ(CheckClauseVariants(engine.get(), &engine->spanList, 0), t.rerun) << t.name;
    EXPECT_EQ(engine->clause.predicateCount, t.predicateCount) << t.name;
    for (int w = 1; w <= int(t.saved.size()); ++w)
      EXPECT_EQ(Letter(w, 1074) == 'v', std::count(t.markedAfter.begin(), t.markedAfter.end(), w) == 1)
          << t.name << ": word " << w;
    std::string kinds;
    for (const SpanNode* n = engine->spanList.head; n != nullptr; n = n->next) kinds += n->variant.kind;
    if (!t.kinds.empty()) {
      EXPECT_EQ(kinds, t.kinds) << t.name;
    }
  }
}

TEST_F(VariantChecksTest, IntroducerMovesOverCoordinatedSubjects) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int introducer;
    int expected;
  };
  const Case cases[] = {
      {"one pair", {"n", "c000d", "n", "v3"}, 3, 1},
      {"two pairs", {"n", "c000d", "n", "c000d", "n", "v3"}, 5, 1},
      {"a preposition three before stops it", {"p", "n", "c000d", "n", "v3"}, 4, 4},
      {"no introducer", {"n", "c000d", "n", "v3"}, 0, 0},
  };
  for (const Case& t : cases) {
    Clause(t.words);
    FreeSpanList(&engine->spanList);
    ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(1, int(t.words.size()), 1, t.introducer, ' ')));
    AdjustPieceIntroducers(engine.get(), &engine->spanList);
    EXPECT_EQ(engine->spanList.head->variant.introducer, t.expected) << t.name;
  }
}

// An introducer before the piece pulls its start back and shortens the
// piece that held it, also to nothing when it was that piece's first element;
// a piece flagged 4 keeps both.
TEST_F(VariantChecksTest, IntroducerBeforeThePiecePullsItsStartBack) {
  struct Case {
    const char* name;
    int introducer;
    unsigned flags;
    std::vector<std::pair<int, int>> stretches;
  };
  const Case cases[] = {
      {"inside the piece before", 2, 0, {{1, 1}, {2, 5}}},
      {"the first element of the piece before", 1, 0, {{1, 0}, {1, 5}}},
      {"flagged 4", 2, 4, {{1, 2}, {3, 5}}},
  };
  for (const Case& t : cases) {
    Clause({"d", "n", "v3", "n", "v3"});
    FreeSpanList(&engine->spanList);
    ASSERT_TRUE(AppendSpanNode(&engine->spanList, Piece(1, 2, 0, 0, ' ')));
    ClauseVariant second = Piece(3, 5, 1, t.introducer, ' ');
    second.flags = t.flags;
    ASSERT_TRUE(AppendSpanNode(&engine->spanList, second));
    AdjustPieceIntroducers(engine.get(), &engine->spanList);
    std::vector<std::pair<int, int>> stretches;
    for (const SpanNode* n = engine->spanList.head; n != nullptr; n = n->next)
      stretches.emplace_back(n->variant.first, n->variant.last);
    EXPECT_EQ(stretches, t.stretches) << t.name;
  }
}


// ---- Completion passes ------------------------------------------------------------------

class PieceCompletionTest : public VariantChecksTest {
 protected:
  void Add(ClauseVariant v, int levelVerbElement = 0) {
    v.levelVerbElement = int16_t(levelVerbElement);
    ASSERT_TRUE(AddClauseVariant(engine.get(), v, &engine->spanList));
  }
  std::vector<std::pair<int, int>> Stretches() const {
    std::vector<std::pair<int, int>> out;
    for (const SpanNode* n = engine->spanList.head; n != nullptr; n = n->next)
      out.emplace_back(n->variant.first, n->variant.last);
    return out;
  }
};

TEST_F(PieceCompletionTest, ChainAbsorbsGapsAndCutsAtBrackets) {
  using Stretches_ = std::vector<std::pair<int, int>>;
  struct Case {
    const char* name;
    std::vector<std::string> words;
    Stretches_ pieces;  // the first has the predicate at element 3
    Stretches_ after;
  };
  const Case cases[] = {
      {"a gap piece is absorbed", {"m", "n", "v3e0f", "n", "n", "p", "t", "n"}, {{1, 5}, {6, 8}}, {{1, 8}}},
      {"a gap piece opening a bracket stays", {"m", "n", "v3e0f", "n", "n", "(", "n", ")"}, {{1, 5}, {6, 8}},
       {{1, 5}, {6, 8}}},
      {"an unclosed bracket cuts the piece", {"m", "n", "v3e0f", "n", "(", "n"}, {{1, 6}}, {{1, 4}, {5, 6}}},
  };
  for (const Case& t : cases) {
    Clause(t.words);
    FreeSpanList(&engine->spanList);
    SetPredicates(engine.get(), {3});
    Add(Piece(t.pieces[0].first, t.pieces[0].second, 1, 0, ' '), 3);
    for (size_t i = 1; i < t.pieces.size(); ++i) Add(Piece(t.pieces[i].first, t.pieces[i].second, 0, 0, ' '));
    ProcessPieceChain(engine.get(), 1, &engine->spanList);
    EXPECT_EQ(Stretches(), t.after) << t.name;
    if (t.after.size() == 1) {
      EXPECT_EQ(Letter(6, kPosStretchBegin), ' ') << t.name;
      EXPECT_EQ(Letter(5, kPosStretchEnd), ' ') << t.name;
    }
  }
}

// Two pieces that the trimming made the same stretch: one of them is cut to
// nothing ([4, 3]) and stays in the list. The chain neither takes it for the
// piece that starts at 4 (it would follow itself for ever) nor lets its
// introducer cut the piece that holds it.
TEST_F(PieceCompletionTest, AnEmptiedPieceIsPassedOver) {
  Clause({"m", "v3e0f", "n", "v3e0f", "n"});
  FreeSpanList(&engine->spanList);
  SetPredicates(engine.get(), {2, 4});
  Add(Piece(1, 2, 1, 0, ' '), 2);
  Add(Piece(1, 3, 2, 3, 'j'), 4);
  Add(Piece(3, 3, 0, 0, ' '));
  RemoveDuplicateSpans(&engine->spanList);
  TrimOverlappingSpans(&engine->spanList);
  ASSERT_EQ(Stretches(), (std::vector<std::pair<int, int>>{{1, 2}, {4, 3}, {3, 3}}));
  ProcessPieceChain(engine.get(), 1, &engine->spanList);
  AdjustPieceIntroducers(engine.get(), &engine->spanList);
  EXPECT_EQ(Stretches(), (std::vector<std::pair<int, int>>{{1, 3}, {4, 3}}));
}

TEST_F(PieceCompletionTest, IndirectQuestionMarks) {
  Clause({"j000w src:what", "m", "v3e0f"});
  SetPredicates(engine.get(), {3});
  Add(Piece(1, 3, 1, 0, 'j'), 3);
  ProcessPieceChain(engine.get(), 1, &engine->spanList);
  EXPECT_EQ(Letter(1, 1360), 'w');
  EXPECT_EQ(Letter(3, 1337), 's');
}

TEST_F(PieceCompletionTest, WhClauseVerbsAlignWithTheirPartner) {
  // "I know who came": the preceding partner.
  Clause({"m", "v3e0f src:know", "j000w src:who", "v3er0 src:came"});
  SetPredicates(engine.get(), {2, 4});
  Add(Piece(1, 2, 1, 0, ' '));
  Add(Piece(3, 4, 2, 0, 'j'));
  engine->spanList.head->variant.flags = 4;
  LinkWhClauses(engine.get(), &engine->spanList);
  EXPECT_EQ(engine->spanList.head->variant.flags, 2u);

  // A connector the chain pass marked ends the search.
  engine->spanList.head->variant.flags = 0;
  SetCodeLetter(engine.get(), 3, 1360, 'w');
  LinkWhClauses(engine.get(), &engine->spanList);
  EXPECT_EQ(engine->spanList.head->variant.flags, 0u);

  // "what he said is true": the following partner, whose verb takes 'c'.
  Clause({"j000w src:what", "m", "v3ep0 src:said", "v3e0f src:is", "a"});
  FreeSpanList(&engine->spanList);
  SetPredicates(engine.get(), {3, 4});
  Add(Piece(1, 3, 1, 0, 'j'));
  Add(Piece(4, 5, 2, 0, ' '));
  LinkWhClauses(engine.get(), &engine->spanList);
  EXPECT_EQ(engine->spanList.tail->variant.flags, 1u);
  EXPECT_EQ(engine->spanList.head->variant.flags, 0u);
  EXPECT_EQ(Letter(4, 5), 'c');
}

TEST_F(PieceCompletionTest, WhenClauseLooksAheadBesideAFuture) {
  struct Case {
    const char* name;
    std::vector<std::string> words;  // the wh-clause is the piece with the connector
    int connector;
    std::vector<int16_t> marked;  // elements put into the subjunctive
    unsigned partnerFlags;
  };
  const Case cases[] = {
      {"when + present, future", {"j00qC src:when", "m", "v3er0 src:comes", "m", "v000f src:eat"}, 1, {3}, 1},
      {"future, when + present", {"m", "v000f src:eat", "j00qC src:when", "m", "v3er0 src:comes"}, 3, {5}, 2},
      {"when + present, present", {"j00qC src:when", "m", "v3er0 src:comes", "m", "v3er0 src:eat"}, 1, {}, 0},
      {"when + past, future", {"j00qC src:when", "m", "v3ep0 src:came", "m", "v000f src:eat"}, 1, {}, 0},
      {"if + present, future", {"j000i src:if", "m", "v3er0 src:comes", "m", "v000f src:eat"}, 1, {}, 1},
      // A present of "be", a progressive, "does" and a passive carry '0' at 4.
      {"when + am, future", {"j00qC src:when", "m", "v0e00 src:am", "m", "v000f src:sleep"}, 1, {3}, 1},
      {"future, when + is", {"m", "v000f src:eat", "j00qC src:when", "m", "v3e00 src:is"}, 3, {5}, 2},
      {"when + is eating, future", {"j00qC src:when", "m", "v3e0000c src:is", "m", "v000f src:sing"}, 1, {3}, 1},
      {"when + is eaten, future", {"j00qC src:when", "m", "v3e00a src:is", "m", "v000f src:sing"}, 1, {3}, 1},
      {"when + am, present", {"j00qC src:when", "m", "v0e00 src:am", "m", "v3er0 src:sleep"}, 1, {}, 0},
      {"when + was, future", {"j00qC src:when", "m", "v00p0 src:was", "m", "v000f src:sleep"}, 1, {}, 0},
      // A present perfect goes too (haya comido); a past perfect and a
      // perfect beside a present stay, and so does a perfect after "if".
      {"when + has eaten, future", {"j00qC src:when", "m", "v0m000p src:has", "m", "v000f src:sing"}, 1, {3}, 1},
      {"future, when + has eaten", {"m", "v000f src:sing", "j00qC src:when", "m", "v0m000p src:has"}, 3, {5}, 2},
      {"when + had eaten, future", {"j00qC src:when", "m", "v0mp00p src:had", "m", "v000f src:sing"}, 1, {}, 0},
      {"when + has eaten, present", {"j00qC src:when", "m", "v0m000p src:has", "m", "v3er0 src:sing"}, 1, {}, 0},
      {"if + has eaten, future", {"j000i src:if", "m", "v0m000p src:has", "m", "v000f src:sing"}, 1, {}, 0},
      {"when + can, future", {"j00qC src:when", "m", "v000m src:can", "m", "v000f src:eat"}, 1, {}, 0},
      {"if + am, future", {"j000i src:if", "m", "v0e00 src:am", "m", "v000f src:sleep"}, 1, {}, 0},
  };
  for (const Case& t : cases) {
    Clause(t.words);
    FreeSpanList(&engine->spanList);
    gSubjunctive.clear();
    const bool whFirst = t.connector == 1;
    SetPredicates(engine.get(), {whFirst ? int16_t(3) : int16_t(2), int16_t(5)});
    if (whFirst) {
      Add(Piece(1, 3, 1, 0, 'j'));
      Add(Piece(4, 5, 2, 0, ' '));
    } else {
      Add(Piece(1, 2, 1, 0, ' '));
      Add(Piece(3, 5, 2, 0, 'j'));
    }
    LinkWhClauses(engine.get(), &engine->spanList);
    EXPECT_EQ(gSubjunctive, t.marked) << t.name;
    const SpanNode* partner = whFirst ? engine->spanList.tail : engine->spanList.head;
    EXPECT_EQ(partner->variant.flags, t.partnerFlags) << t.name;
  }
}

TEST_F(PieceCompletionTest, PlaceholderTakesItsAntecedent) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int introducer;
    char gender;  // position 5 of the placeholder after the copy
  };
  const Case cases[] = {
      // "the box exceeds that of Mary"
      {"the subject before the verb", {"n00ef src:box", "v3e0f", "n 1327=Z src:that", "p", "n00em"}, 1, 'f'},
      // "the box of apples exceeds that": "of" is no preposition of the verb.
      {"a noun after an ungoverned preposition is passed over",
       {"n00ef src:box", "p src:of", "n00em src:apples", "v3e0f", "n 1327=Z src:that"}, 3, 'f'},
  };
  for (const Case& t : cases) {
    Clause(t.words);
    const int placeholder = t.introducer == 1 ? 3 : 5;
    SetCodeLetter(engine.get(), int16_t(placeholder), kPosPlacedMark, 'a');
    SetPredicates(engine.get(), {t.introducer == 1 ? int16_t(2) : int16_t(4)});
    ClauseVariant v = Piece(1, int(t.words.size()), 1, t.introducer, ' ');
    CopyAntecedentIntoPlaceholder(engine.get(), v);
    EXPECT_EQ(Letter(placeholder, 1), 'n') << t.name;
    EXPECT_EQ(Letter(placeholder, 5), t.gender) << t.name;
    EXPECT_EQ(Letter(placeholder, 1341), 'X') << t.name;
    EXPECT_EQ(Letter(placeholder, 1288), 'N') << t.name;
    EXPECT_EQ(Letter(placeholder, kPosPlacedMark), 'a') << t.name;
    EXPECT_EQ(engine->words[placeholder].paradigms[0], 716) << t.name;
  }
  // Without a placeholder nothing changes.
  Clause({"n00ef", "v3e0f", "n00em"});
  SetPredicates(engine.get(), {2});
  CopyAntecedentIntoPlaceholder(engine.get(), Piece(1, 3, 1, 1, ' '));
  EXPECT_EQ(Letter(3, 5), 'm');
}

}  // namespace
}  // namespace en_es
