// The clause structure pass and the sub-clause analysis over sentence
// fixtures: inserted clauses, class agreement, the entries the analysis
// passes over and the empty table. The synthesis calls are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

using namespace clause_fixtures;

namespace {
std::vector<std::string> g_calls;
}  // namespace

// The synthesis folder is not linked here: its calls are recorded.
void FakeSynthesizeClause(CEngine*, int16_t k, char mode) {
  g_calls.push_back("Synthesize " + std::to_string(k) + " " + (mode == 0 ? std::string("0") : std::string(1, mode)));
}
void FakeTransferClause(CEngine*, int16_t k, char mode, int16_t p) {
  g_calls.push_back("Transfer " + std::to_string(k) + " " + std::string(1, mode) + " " + std::to_string(p));
}
void FakeApplySubjectCandidateRules(CEngine*, int16_t, char) { g_calls.push_back("CandidateRules"); }
static void RecordImperative(CEngine*, int16_t, char) { g_calls.push_back("Imperative"); }
void FakePromoteGroupToSubject(CEngine*, int16_t, char) {}
void FakeTranslateCommaSayClause(CEngine*, int16_t, int16_t, char*) {}
void FakeTranslateFactThat(CEngine*, int16_t) {}
void FakeMakePredicateNonFinite(CEngine*, int16_t, int16_t) {}

namespace {

// Word shapes.
W Noun(int32_t id, char sem = '0') { return W{id, 'n', {{8, sem}}, {{{0, 4}, {1, 1}, {3, 0}}}}; }
W Dash(int32_t id, char bracket = '-') { return W{id, '-', {{2, bracket}}}; }
W FiniteVerb(int32_t id, char code13 = '0') { return W{id, 'v', {{13, code13}}, {{{0, 4}, {1, 1}, {3, 8}}}}; }
W Infinitive(int32_t id, char code429 = '0') { return W{id, 'v', {{429, code429}}, {{{3, 512}}}}; }

class ClauseStructureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_stageHooks.synthesizeImperative = RecordImperative;
  }
  // The sentence, the clause bounds over all of it, and one entry per verb.
  void Sentence(const std::vector<P>& positions, std::initializer_list<int16_t> verbs) {
    BuildSentence(e.get(), positions);
    ClearStore(e.get());
    e->sentenceClauseStart = 0;
    e->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
    for (int16_t v : verbs) e->subClauses[++e->subClauseLast].verb = v;
  }
  std::string Words() {
    std::string out;
    for (int i = 0; i < e->sentence->Count(); ++i) {
      CWordSlot* slot = e->sentence->GetAt(i);
      out += i > 0 ? " |" : "";
      for (int a = 0; a < slot->Count(); ++a) out += " " + std::to_string(slot->GetAt(a)->wordId);
    }
    return out;
  }
  Engine e;
};

TEST_F(ClauseStructureTest, finds_inserted_clauses_between_dashes_and_brackets) {
  struct Case {
    const char* name;
    std::vector<P> positions;
    std::vector<int16_t> verbs;
    int16_t start;
    int16_t entry;  // 99: left as it was
  };
  const Case cases[] = {
      {"bracket without a verb starts at '('",
       {P{{Noun(1)}}, P{{Dash(2, '(')}}, P{{Noun(3)}}, P{{Dash(4, ')')}}, P{{FiniteVerb(5)}}, P{{Noun(6)}}},
       {4},
       1,
       -1},
      {"bracket with a verb inside gives nothing",
       {P{{Noun(1)}}, P{{Dash(2, '(')}}, P{{FiniteVerb(3)}}, P{{Dash(4, ')')}}, P{{FiniteVerb(5)}}, P{{Noun(6)}}},
       {2, 4},
       -1,
       99},
      {"verb of saying alone between dashes, before any bracket",
       {P{{Noun(1)}}, P{{Dash(2)}}, P{{FiniteVerb(3, 'o')}}, P{{Dash(4)}}, P{{Dash(5, '(')}}, P{{Noun(6)}},
        P{{Dash(7, ')')}}, P{{Noun(8)}}},
       {2},
       1,
       0},
      {"verb of saying and a noun before the second dash",
       {P{{FiniteVerb(1)}}, P{{Dash(2)}}, P{{FiniteVerb(3, 'z')}}, P{{Noun(4, 'p')}}, P{{Dash(5)}}, P{{Noun(6)}}},
       {0, 2},
       1,
       1},
      {"a verb that is not of saying between dashes",
       {P{{Noun(1)}}, P{{Dash(2)}}, P{{FiniteVerb(3)}}, P{{Dash(4)}}, P{{Noun(5)}}},
       {2},
       -1,
       99},
  };
  for (const Case& c : cases) {
    Sentence(c.positions, {});
    for (int16_t v : c.verbs) e->subClauses[++e->subClauseLast].verb = v;
    int16_t entry = 99;
    EXPECT_EQ(FindInsertedClause(e.get(), &entry), c.start) << c.name;
    EXPECT_EQ(entry, c.entry) << c.name;
  }
}

TEST_F(ClauseStructureTest, classes_agree_keeps_the_only_common_part_of_speech) {
  W nounOrVerb = Noun(1);
  nounOrVerb.more = {W{0, 'a'}};
  Sentence({P{{nounOrVerb}}, P{{Noun(2)}}, P{{W{3, 'v'}}}}, {});
  EXPECT_EQ(ClassesAgree(e.get(), 0, 1), 1);
  EXPECT_EQ(e->sentence->GetAt(0)->GetAt(0)->homonyms.Count(), 1);
  EXPECT_EQ(FirstHomonym(e->sentence->GetAt(0)->GetAt(0))->partOfSpeech, 'n');
  EXPECT_EQ(ClassesAgree(e.get(), 1, 2), 0);  // nothing in common

  // Only a letter equal to the one just before it is left out: noun,
  // adjective, noun keeps the noun twice, which counts as two letters.
  W nounAdjectiveNoun = Noun(1);
  nounAdjectiveNoun.more = {W{0, 'a'}, W{0, 'n'}};
  Sentence({P{{nounAdjectiveNoun}}, P{{Noun(2)}}}, {});
  EXPECT_EQ(ClassesAgree(e.get(), 0, 1), 1);
  EXPECT_EQ(e->sentence->GetAt(0)->GetAt(0)->homonyms.Count(), 3);
}

TEST_F(ClauseStructureTest, classes_agree_refuses_pronouns_of_another_kind) {
  const std::vector<std::vector<std::pair<int, int16_t>>> singular = {{{1, 1}, {2, 1}}};
  const std::vector<std::vector<std::pair<int, int16_t>>> plural = {{{1, 2}, {2, 1}}};
  Sentence({P{{W{1, 'm', {{3, 'q'}}, singular}}}, P{{W{2, 'm', {{3, 'e'}}, singular}}},
            P{{W{3, 'm', {{3, 'q'}}, singular}}}, P{{W{4, 'm', {{3, 'q'}}, plural}}}},
           {});
  EXPECT_EQ(ClassesAgree(e.get(), 0, 1), 0);  // pronoun letters 3 differ
  EXPECT_EQ(ClassesAgree(e.get(), 0, 3), 0);  // relative pronouns of another number
  EXPECT_EQ(ClassesAgree(e.get(), 0, 2), 1);
}

// An infinitive attached to the word its frame names: an adverb between that
// governor and the infinitive goes in front of the governor, which then
// starts the fold; a verb as governor keeps the adverb where it is.
TEST_F(ClauseStructureTest, adverb_between_governor_and_infinitive_goes_before_the_governor) {
  const W adverb{2, 'd'}, preposition{5, 'p'};
  struct Case {
    const char* name;
    std::vector<P> words;
    int16_t f;
    const char* words_after;
    int16_t f_after;
  };
  const std::vector<Case> cases = {
      {"right_after_the_governor", {{{Noun(1)}}, {{adverb}}, {{Infinitive(3)}}}, 1, " 2 | 1 | 3", 1},
      {"after_the_governor_and_a_preposition",
       {{{Noun(1)}}, {{preposition}}, {{adverb}}, {{Infinitive(3)}}}, 2, " 2 | 1 | 5 | 3", 1},
      {"a_verb_governor_keeps_it", {{{FiniteVerb(1)}}, {{adverb}}, {{Infinitive(3)}}}, 1, " 1 | 2 | 3", 1},
  };
  for (const Case& c : cases) {
    Sentence(c.words, {});
    e->predicate[1] = static_cast<int16_t>(c.words.size() - 1);
    clause_structure::CStructureRun run;
    run.e = e.get();
    run.frame[0].predicatePos = 0;
    int16_t f = c.f;
    clause_structure::MoveAdverbBeforeGovernor(run, f);
    EXPECT_EQ(Words(), c.words_after) << c.name;
    EXPECT_EQ(f, c.f_after) << c.name;
  }
}

TEST_F(ClauseStructureTest, empty_table_leaves_the_pass_at_once) {
  Sentence({P{{Noun(1)}}, P{{Noun(2)}}}, {});
  const std::string before = Words();
  AnalyzeClauseStructure(e.get());
  EXPECT_EQ(Words(), before);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(ClauseStructureTest, analysis_passes_over_finite_and_attached_verbs) {
  struct Case {
    const char* name;
    W governed;
  };
  const Case cases[] = {
      {"finite verb", FiniteVerb(3)},
      {"infinitive already attached (429 'X')", Infinitive(3, 'X')},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    Sentence({P{{Noun(1)}}, P{{FiniteVerb(2)}}, P{{c.governed}}, P{{Noun(4)}}}, {1, 2});
    e->subClauseCur = 1;
    const std::string before = Words();
    AnalyzeSubClause(e.get());
    EXPECT_EQ(e->subClauseCur, 0) << c.name;
    EXPECT_EQ(Words(), before) << c.name;
    EXPECT_EQ(e->subClauseLast, 1) << c.name;
    EXPECT_TRUE(g_calls.empty()) << c.name;
  }
}

// The words between a governor and its infinitive: the clitic goes before
// the governor (which is marked 424 'X'), the adverb after the infinitive.
TEST_F(ClauseStructureTest, reorder_puts_clitic_before_governor_and_adverb_after_infinitive) {
  Sentence({P{{Noun(1)}}, P{{FiniteVerb(2)}}, P{{W{3, 'm', {{4, 'e'}}}}}, P{{W{4, 'd'}}}, P{{Infinitive(5)}}}, {1, 4});
  e->subClauseCur = 1;
  e->predicate[0] = 1;
  ValencySlot frame[6] = {};
  ReorderWordsBetweenVerbs(e.get(), 0, frame);
  EXPECT_EQ(Words(), " 1 | 3 | 2 | 5 | 4");
  EXPECT_EQ(FirstHomonym(e->sentence->GetAt(2)->GetAt(0))->grammarCode[424], 'X');
}

// "even" between a modal and its infinitive joins the predicate's verb group.
TEST_F(ClauseStructureTest, reorder_puts_even_into_the_verb_group) {
  W modal{21, 'v', {{130, 'p'}}, {{{0, 4}, {1, 1}, {3, 2}}}};
  W even{3, 'd', {}, {}, -1, -1, "even"};
  P group{{modal, Infinitive(22)}, 1, 0, 1};
  Sentence({P{{Noun(1)}}, group, P{{even}}, P{{Infinitive(5)}}}, {1, 3});
  e->subClauseCur = 1;
  e->predicate[0] = 1;
  ValencySlot frame[6] = {};
  ReorderWordsBetweenVerbs(e.get(), 0, frame);
  EXPECT_EQ(Words(), " 1 | 21 3 22 | 5");
}

// The pronoun inserted before a bare infinitive: person, number and gender
// (column 7) choose the English personal pronoun at the adjective base + 81..87.
TEST_F(ClauseStructureTest, subject_pronoun_follows_person_number_and_gender) {
  struct Case {
    int16_t person, number, gender;  // 0: no rows at all
    int16_t offset;
    const char* text;
  };
  const Case cases[] = {
      {1, 1, 1, 81, ""},   {1, 2, 2, 86, ""},   {2, 1, 1, 82, "you"}, {2, 2, 0, 82, "you"}, {4, 1, 1, 83, "h"},
      {4, 1, 2, 84, ""},   {4, 1, 4, 85, "it"}, {4, 2, 1, 87, "th"},  {4, 2, 2, 87, "th"},  {4, 1, 0, 83, "h"},
      {0, 0, 0, 83, "h"},
  };
  const int16_t saved = g_flexHeader[16];
  g_flexHeader[16] = 600;
  for (const Case& c : cases) {
    std::vector<std::vector<std::pair<int, int16_t>>> rows;
    if (c.person != 0) rows = {{{0, c.person}, {1, c.number}, {7, c.gender}}};
    Sentence({P{{W{1, 'm', {}, rows}}}}, {});
    int16_t code = 0;
    EXPECT_STREQ(clause_structure::ChooseSubjectPronoun(e.get(), e->sentence->GetAt(0)->GetAt(0), &code), c.text);
    EXPECT_EQ(code, 600 + c.offset) << c.person << c.number << c.gender;
  }
  g_flexHeader[16] = saved;
}

// Every inserted "that" is a subordinator of code 3 'e', whatever word it
// was copied from.
TEST_F(ClauseStructureTest, inserted_that_is_a_subordinator_of_code_e) {
  Sentence({P{{Noun(1)}}, P{{Infinitive(2)}}}, {1});
  e->predicate[0] = 1;
  ASSERT_EQ(clause_structure::InsertThatBefore(e.get(), 1), 1);
  EXPECT_EQ(Words(), " 1 | 2 | 2");
  EXPECT_EQ(e->predicate[0], 2);  // the stored verb stays on its word
  const CHomonym* h = FirstHomonym(e->sentence->GetAt(1)->GetAt(0));
  EXPECT_EQ(h->partOfSpeech, 'j');
  EXPECT_EQ(std::string(h->grammarCode, 9), "j0be00000");
  EXPECT_STREQ(h->GetAt(0)->text, "that");
  EXPECT_EQ(e->sentence->GetAt(1)->GetAt(0)->wordClass, 'j');  // its class byte
}

// A bracketed group without a verb is taken up once as an inserted clause;
// the pass ends and the clause's own verb keeps its entry.
TEST_F(ClauseStructureTest, bracketed_group_is_taken_up_once_and_the_pass_ends) {
  Sentence({P{{Noun(1)}}, P{{Dash(2, '(')}}, P{{Noun(3)}}, P{{Dash(4, ')')}}, P{{FiniteVerb(5)}}, P{{Noun(6)}}}, {4});
  AnalyzeClauseStructure(e.get());
  ASSERT_EQ(e->subClauseLast, 0);
  EXPECT_EQ(e->sentence->GetAt(e->subClauses[0].verb)->GetAt(0)->wordId, 5);
  int insertedTrials = 0;
  for (const std::string& call : g_calls) insertedTrials += call.rfind("Synthesize 1", 0) == 0 ? 1 : 0;
  EXPECT_LE(insertedTrials, 4);
}

// An adverb of code 3 'p' right before a subordinator becomes one word with
// it, "so that" (subordinator codes 2 'g', 3 '0', 6 'q').
TEST_F(ClauseStructureTest, adverb_before_subordinator_becomes_so_that) {
  W adverb{3, 'd', {{3, 'p'}}};
  W that{4, 'j', {{3, 'e'}}};
  Sentence({P{{Noun(1)}}, P{{FiniteVerb(2)}}, P{{adverb}}, P{{that}}, P{{Noun(5)}}, P{{FiniteVerb(6)}}}, {1, 5});
  AnalyzeClauseStructure(e.get());
  EXPECT_EQ(Words(), " 1 | 2 | 4 | 5 | 6");
  const CHomonym* h = FirstHomonym(e->sentence->GetAt(2)->GetAt(0));
  ASSERT_GT(h->Count(), 0);
  EXPECT_STREQ(h->GetAt(0)->text, "so that");
  EXPECT_EQ(h->grammarCode[2], 'g');
  EXPECT_EQ(h->grammarCode[3], '0');
  EXPECT_EQ(h->grammarCode[6], 'q');
}

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  void SetUp() override {
    g_stageHooks.promoteGroupToSubject = FakePromoteGroupToSubject;
    g_stageHooks.transferClause = FakeTransferClause;
    g_stageHooks.synthesizeClause = FakeSynthesizeClause;
    g_stageHooks.translateFactThat = FakeTranslateFactThat;
    g_stageHooks.makePredicateNonFinite = FakeMakePredicateNonFinite;
    g_stageHooks.translateCommaSayClause = FakeTranslateCommaSayClause;
    g_stageHooks.applySubjectCandidateRules = FakeApplySubjectCandidateRules;
  }
};
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
