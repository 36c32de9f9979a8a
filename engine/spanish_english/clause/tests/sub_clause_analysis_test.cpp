// The sub-clause analysis and the attachment steps over sentence fixtures
// whose governors carry their valency entries: the "that" clause of a
// complement entry of kind '7', the entries that skip the frame rules, the
// subject pronoun before a bare infinitive, the copy of a relative pronoun
// into a coordinated continuation and the join of coordinated embedded
// clauses. The synthesis is a stand-in that records its calls and fills the
// level's subject slot from its candidate.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/clause_structure.h"
#include "engine/spanish_english/clause/clause_structure_internal.h"
#include "engine/spanish_english/core/clause_store.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/frame_records.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/valency_records.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/lexical/frame_builders.h"

namespace es_en {

using namespace clause_fixtures;

namespace {
std::vector<std::string> g_calls;
// When valid, the stand-in's trial of level 0 chooses the first verb pattern
// of the predicate's first reading and gives the level this object.
int16_t g_patternObject = -1;
}  // namespace

// The synthesis folder is not linked here. The stand-in takes the level's
// subject candidate as its subject, as the frame building does.
void FakeSynthesizeClause(CEngine* e, int16_t k, char mode) {
  g_calls.push_back("Synthesize " + std::to_string(k) + " " + (mode == 0 ? std::string("0") : std::string(1, mode)));
  if (k >= 0 && k < CLAUSE_LEVELS && e->candidateGroup[k].word >= 0) e->subjects[k][0].word = e->candidateGroup[k].word;
  if (k == 0 && mode == 'X' && g_patternObject >= 0 && e->predicate[0] >= 0) {
    VerbPattern f{};
    if (!ReadFrameRecords(FirstHomonym(GetWordAtAlt(e, e->predicate[0], 0))->verbFrames, &f, 1)) return;
    f.position = e->predicate[0];
    std::memcpy(&e->verbPattern[0], &f, sizeof f);
    e->objects[0][0].word = g_patternObject;
  }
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

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;

// A person noun (semantic class 'a') of the person, number and gender given.
W Person(int32_t id, int16_t number, int16_t gender) {
  return W{id, 'n', {{8, 'a'}}, Rows{{{0, 4}, {1, number}, {2, gender}}}};
}
// A finite verb of third person with the form (column 3) and dictionary form.
W Finite(int32_t id, int16_t number, int16_t form, int16_t dictForm) {
  return W{id, 'v', {}, Rows{{{0, 4}, {1, number}, {3, form}, {8, dictForm}}}};
}
W Noun(int32_t id) { return W{id, 'n', {{8, 'x'}}, Rows{{{0, 4}, {1, 1}}}}; }
W Infinitive(int32_t id) { return W{id, 'v', {}, Rows{{{3, 512}, {8, 1}}}}; }

class SubClauseAnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    g_patternObject = -1;
    g_stageHooks.synthesizeImperative = RecordImperative;
  }
  void TearDown() override { g_patternObject = -1; }
  void Sentence(const std::vector<P>& positions, std::initializer_list<int16_t> verbs) {
    BuildSentence(e.get(), positions);
    ClearStore(e.get());
    e->sentenceClauseStart = 0;
    e->sentenceClauseEnd = static_cast<int16_t>(positions.size() - 1);
    e->subClauseLast = -1;
    for (int16_t v : verbs) e->subClauses[++e->subClauseLast].verb = v;
  }
  // The first valency entry of the verb at p: a bare infinitive ('*') whose
  // entry kind letter is the one given.
  void GovernsInfinitive(int16_t p, char kind) {
    CWord* w = GetWordAt(e.get(), p);
    ValencySlot* frame = EnsureReadingValencyFrame(e.get(), w, FirstHomonym(w));
    ASSERT_NE(frame, nullptr);
    frame[0].mark = '*';
    frame[0].values[0] = 512;
    frame[0].letters[0] = kind;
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
  const FeatureRow& Row(int16_t p, int r) { return FirstHomonym(GetWordAtAlt(e.get(), p, 0))->features[r]; }
  Engine e;
};

// Governor, "that", subject, governed verb; the governed verb takes the tense
// of the governor (of the next finite verb when the governor is itself an
// infinitive) and the person, number and gender of the subject.
TEST_F(SubClauseAnalysisTest, complement_of_kind_7_becomes_a_that_clause) {
  struct Case {
    const char* name;
    std::vector<P> positions;
    std::vector<int16_t> verbs;
    int16_t governor;
    std::string words;
    int16_t verb;  // the governed verb afterwards
    int16_t form, dictForm;
  };
  const Case cases[] = {
      {"finite governor",
       {P{{Person(1, 2, 2)}}, P{{Finite(2, 2, 8, 17)}}, P{{Infinitive(3)}}},
       {1, 2},
       1,
       " 2 | 3 | 1 | 3",
       3,
       8,
       17},
      {"infinitive governor before a finite verb",
       {P{{Person(1, 2, 2)}}, P{{Infinitive(2)}}, P{{Infinitive(3)}}, P{{Finite(4, 2, 2, 5)}}},
       {1, 2, 3},
       1,
       " 2 | 3 | 1 | 3 | 4",
       3,
       2,
       5},
  };
  for (const Case& c : cases) {
    g_calls.clear();
    Sentence(c.positions, {});
    for (int16_t v : c.verbs) e->subClauses[++e->subClauseLast].verb = v;
    GovernsInfinitive(c.governor, '7');
    e->candidateGroup[0].word = 0;  // the governing clause's subject
    e->subClauses[0].subject.word = 0;
    e->subClauseCur = 1;
    AnalyzeSubClause(e.get());
    EXPECT_EQ(Words(), c.words) << c.name;
    EXPECT_EQ(e->subClauseCur, 0) << c.name;
    CWord* that = GetWordAt(e.get(), 1);
    ASSERT_NE(that, nullptr);
    const CHomonym* h = FirstHomonym(that);
    ASSERT_GT(h->Count(), 0) << c.name;
    EXPECT_STREQ(h->GetAt(0)->text, "that") << c.name;
    EXPECT_EQ(h->grammarCode[3], 'e') << c.name;  // a subordinator like every inserted "that"
    const FeatureRow& row = Row(c.verb, 0);
    EXPECT_EQ(row[3], c.form) << c.name;
    EXPECT_EQ(row[8], c.dictForm) << c.name;
    EXPECT_EQ(row[0], 4) << c.name;
    EXPECT_EQ(row[1], 2) << c.name;
    EXPECT_EQ(row[2], 2) << c.name;
  }
}

// Rule 2: a host verb whose dictionary frame is of kind 'e' (a bare
// infinitive) with form 'u' ('>') makes its object the subject of a "that"
// clause before the infinitive, which takes the host's tense and the third
// person. A frame of kind 'a' (no infinitive letter) with form 'u' does not.
TEST_F(SubClauseAnalysisTest, object_of_a_that_clause_pattern_becomes_its_subject) {
  struct Case {
    char kind;
    std::string words;
  };
  const Case cases[] = {{'e', " 1 | 2 | 3 | 3 | 4 | 5"}, {'a', " 1 | 2 | 3 | 4 | 5"}};
  for (const Case& c : cases) {
    W host = Finite(1, 1, 8, 17);
    host.letters = {{42, c.kind}, {80, 'u'}};
    W a{2, 'p', {{3, 'a'}}};
    Sentence({P{{host}}, P{{a}}, P{{Person(3, 1, 1)}}, P{{Infinitive(4)}}, P{{W{5, '.'}}}}, {0, 3});
    CWord* w = GetWordAt(e.get(), 0);
    BuildVerbPatterns(w, FirstHomonym(w));
    g_patternObject = 2;
    e->subClauseCur = 1;
    e->predicate[0] = 0;
    e->clauseStart[1] = e->clauseEnd[1] = 3;  // the infinitive's level
    clause_structure::CStructureRun run;
    run.e = e.get();
    clause_structure::ApplyAttachmentRules(run);
    EXPECT_EQ(Words(), c.words) << c.kind;
    if (c.kind != 'e') continue;
    // "that" (a copy of the word it stands before) opens level 1 before the
    // object; the infinitive is level 1's predicate.
    const CHomonym* that = FirstHomonym(GetWordAt(e.get(), 2));
    ASSERT_GT(that->Count(), 0);
    EXPECT_STREQ(that->GetAt(0)->text, "that");
    EXPECT_EQ(that->partOfSpeech, 'j');
    EXPECT_EQ(e->clauseStart[1], 2);
    EXPECT_EQ(e->predicate[1], 4);
    EXPECT_EQ(e->objects[0][0].word, -1);  // the object is level 1's now
    const FeatureRow& row = Row(4, 0);
    EXPECT_EQ(row[0], 4);
    EXPECT_EQ(row[3], 8);
    EXPECT_EQ(row[8], 17);
  }
}

// A relative clause continued after a conjunction: a member that agrees with
// the relative word gets a copy of it (its own word id kept, pronoun letter
// 20 '0', letter 19 of the word it replaces) and 403 'H'.
TEST_F(SubClauseAnalysisTest, coordinated_relative_member_gets_a_copy_of_the_pronoun) {
  const Rows singular = {{{1, 1}, {2, 1}}};
  const Rows plural = {{{1, 2}, {2, 1}}};
  const W relative{1, 'm', {{3, 'q'}, {19, ' '}}, singular};
  struct Case {
    const char* name;
    W member;
    bool copied;
    bool marked;
  };
  const Case cases[] = {
      {"agreeing relative pronoun", W{5, 'm', {{3, 'q'}, {19, 'T'}}, singular}, true, true},
      {"relative pronoun of another number", W{5, 'm', {{3, 'q'}}, plural}, false, false},
      {"a verb", W{5, 'v', {}, Rows{{{3, 8}}}}, false, false},
  };
  for (const Case& c : cases) {
    Sentence({P{{Noun(9)}}, P{{relative}}, P{{Finite(2, 1, 8, 3)}}, P{{W{3, 'c'}}}, P{{c.member}}, P{{Finite(6, 1, 8, 3)}}},
             {2, 5});
    e->clauseStart[1] = 1;
    e->clauseEnd[1] = 2;
    clause_structure::CopyRelativeToContinuation(e.get(), 4);
    CWord* w = GetWordAt(e.get(), 4);
    const CHomonym* h = FirstHomonym(w);
    EXPECT_EQ(w->wordId, 5) << c.name;
    EXPECT_EQ(h->partOfSpeech, c.copied ? 'm' : c.member.cls) << c.name;
    if (c.copied) {
      EXPECT_STREQ(w->text, "w1") << c.name;  // the relative word's copy
      EXPECT_EQ(h->grammarCode[20], '0') << c.name;
      EXPECT_EQ(h->grammarCode[19], 'T') << c.name;
    }
    EXPECT_EQ(h->grammarCode[403] == 'H', c.marked) << c.name;
  }
}

// Rule 3 of the attachment rules: when the entry goes straight on to the
// opener rules, without the governed verb group, the frame and the
// coordination rules 4 to 8.
TEST_F(SubClauseAnalysisTest, entries_that_skip_the_frame_rules) {
  W folded = Infinitive(2);
  folded.letters = {{405, 'I'}};
  struct Case {
    const char* name;
    std::vector<P> positions;  // level 1 starts at 3, its verb at 4
    int16_t cur;
    bool deferredHere;
    bool skips;
  };
  const Case cases[] = {
      {"the first entry", {P{{Noun(1)}}, P{{Finite(2, 1, 8, 3)}}, P{{W{3, 'c'}}}, P{{Noun(4)}}, P{{Infinitive(5)}}},
       0, false, true},
      {"the deferred entry taken up again",
       {P{{Noun(1)}}, P{{Finite(2, 1, 8, 3)}}, P{{W{3, 'c'}}}, P{{Noun(4)}}, P{{Infinitive(5)}}}, 1, true, true},
      {"no comma or conjunction before the start",
       {P{{Noun(1)}}, P{{Finite(2, 1, 8, 3)}}, P{{Noun(3)}}, P{{Noun(4)}}, P{{Infinitive(5)}}}, 1, false, true},
      {"right after a clause folded as 'I', an infinitive",
       {P{{Noun(1)}}, P{{folded}}, P{{W{3, 'c'}}}, P{{Noun(4)}}, P{{Infinitive(5)}}}, 1, false, true},
      {"right after a folded sub-clause, its verb first",
       {P{{Noun(1)}}, P{{Finite(2, 1, 8, 3)}, 0, 0, 0, 'S'}, P{{W{3, 'c'}}}, P{{Infinitive(4)}}, P{{Noun(5)}}}, 1,
       false, true},
      {"a conjunction before a later entry",
       {P{{Noun(1)}}, P{{Finite(2, 1, 8, 3)}}, P{{W{3, 'c'}}}, P{{Noun(4)}}, P{{Infinitive(5)}}}, 1, false, false},
  };
  for (const Case& c : cases) {
    Sentence(c.positions, {1, static_cast<int16_t>(c.positions[3].alts[0].cls == 'v' ? 3 : 4)});
    clause_structure::CStructureRun run;
    run.e = e.get();
    run.s = 3;
    e->subClauseCur = c.cur;
    e->predicate[1] = e->subClauses[1].verb;
    e->subClauseResume = c.deferredHere ? c.cur : -1;
    run.deferred = c.deferredHere;
    EXPECT_EQ(clause_structure::SkipsFrameRules(run), c.skips) << c.name;
  }
}

// The subject pronoun before a bare infinitive whose governor's object is a
// noun: a copy of the object before the infinitive, a personal pronoun
// (codes 0 'm', 3 'Z', 4 'a', 7 'a') translated through the pronoun paradigm
// of the object's person, number and gender; it is level 1's candidate.
TEST_F(SubClauseAnalysisTest, subject_pronoun_inserted_before_the_bare_infinitive) {
  struct Case {
    int16_t number, gender;
    int16_t offset;
    const char* text;
  };
  const Case cases[] = {{1, 1, 83, "h"}, {1, 2, 84, ""}, {2, 2, 87, "th"}};
  const int16_t base = g_flexHeader[16];
  for (const Case& c : cases) {
    W object{2, 'm', {}, Rows{{{0, 4}, {1, c.number}, {7, c.gender}}}};
    Sentence({P{{Finite(1, 1, 8, 3)}}, P{{object}}, P{{Infinitive(3)}}}, {0, 2});
    e->predicate[0] = 0;
    e->objects[0][0].word = 1;
    e->predicate[1] = 2;
    e->clauseStart[1] = 2;
    clause_structure::InsertSubjectPronoun(e.get());
    EXPECT_EQ(Words(), " 1 | 2 | 2 | 3");
    EXPECT_EQ(e->candidateGroup[1].word, 2);
    EXPECT_EQ(e->clauseStart[1], 2);  // the level now starts at the pronoun
    const CHomonym* h = FirstHomonym(GetWordAt(e.get(), 2));
    EXPECT_EQ(h->partOfSpeech, 'm');
    EXPECT_EQ(h->grammarCode[3], 'Z');
    EXPECT_EQ(h->grammarCode[4], 'a');
    EXPECT_EQ(h->grammarCode[7], 'a');
    ASSERT_GT(h->Count(), 0);
    EXPECT_EQ(h->GetAt(0)->code, base + c.offset) << c.number << c.gender;
    EXPECT_STREQ(h->GetAt(0)->text, c.text);
  }
}

// Two coordinated embedded clauses: the second, starting at its verb after a
// conjunction, joins the first when that one was folded as 'S' or 'A'.
TEST_F(SubClauseAnalysisTest, coordinated_embedded_clauses_become_one_position) {
  struct Case {
    char state;      // 405 of the folded clause before the conjunction
    int16_t start;   // level 1's start (its verb is at 3)
    std::string words;
  };
  const Case cases[] = {
      {'S', 3, " 1 | 2 3 4 | 5"},
      {'A', 3, " 1 | 2 3 4 | 5"},
      {'I', 3, " 1 | 2 | 3 | 4 | 5"},
      {'S', 2, " 1 | 2 | 3 | 4 | 5"},  // the level does not start at its verb
  };
  for (const Case& c : cases) {
    W folded = Finite(2, 1, 8, 3);
    folded.letters = {{405, c.state}};
    Sentence({P{{Noun(1)}}, P{{folded}}, P{{W{3, 'c'}}}, P{{Finite(4, 1, 8, 3)}}, P{{Noun(5)}}}, {3});
    e->clauseStart[1] = c.start;
    e->predicate[1] = 3;
    clause_structure::JoinCoordinatedEmbeddedClauses(e.get());
    EXPECT_EQ(Words(), c.words) << c.state << c.start;
  }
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
