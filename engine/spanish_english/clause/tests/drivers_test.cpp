// The sentence and clause drivers with recording passes: the order of the
// passes, the sub-clause loop, the cutting at delimiters and the addressee
// number. The passes below replace the stand-ins in this test only.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/spanish_english/clause/clause_drivers.h"
#include "engine/spanish_english/clause/clause_passes.h"
#include "engine/spanish_english/clause/phrase_rules.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/tests/clause_fixtures.h"
#include "engine/spanish_english/core/word_primitives.h"

namespace es_en {

namespace {

// The passes below append one line per call. Tests compare the whole list, so an extra, missing or
// misplaced call fails as surely as a wrong argument.
std::vector<std::string> g_log;
std::vector<int16_t> g_verbs;       // what the collections enter
std::deque<int16_t> g_delimited;    // the ends DelimitSubClause answers

// Both ends are inclusive: "0..2" covers three positions.
std::string Span(int16_t from, int16_t to) { return std::to_string(from) + ".." + std::to_string(to); }

// The scripted verbs inside start..end become the table.
void Collect(CEngine* e, int16_t start, int16_t end) {
  // The index -1 means an empty table, and the loop raises it before each write.
  e->subClauseLast = -1;
  for (int16_t v : g_verbs) {
    // Verbs outside the range are skipped, so one script serves several passes: with verb 1, a
    // later pass over 3..4 finds nothing.
    if (v < start || v > end) continue;
    SubClauseEntry& entry = e->subClauses[++e->subClauseLast];
    entry.verb = v;
    // The leading -1 values mark a subject not yet found, so nothing from an earlier collection
    // remains in the entry.
    entry.subject = GroupSlot{-1, -1, -1, 0, 0, 0, 0, 0, 0, 0};
  }
}

}  // namespace

// These definitions stand outside the unnamed namespace because the drivers call them by name.
// They need external linkage and the signatures of the declared passes.
void TranslateFixedExpressions(CEngine* e) {
  g_log.push_back("Clause " + Span(e->sentenceClauseStart, e->sentenceClauseEnd));
}
void RecognizePhrasesInClause(CEngine*) { g_log.push_back("Phrases"); }
void CollectSubClauses(CEngine* e, int16_t start, int16_t end) {
  g_log.push_back("Collect");
  Collect(e, start, end);
}
void RecognizePhraseAtClauseVerb(CEngine* e) { g_log.push_back("VerbIdiom " + std::to_string(e->subClauseCur)); }
void CollectFiniteSubClauses(CEngine* e, int16_t start, int16_t end) {
  g_log.push_back("Finite");
  Collect(e, start, end);
}
void TranslateTimeAdverbials(CEngine*) { g_log.push_back("Time"); }
void RunPhraseRules(CEngine*) { g_log.push_back("Rules"); }
// The pass itself lowers the current index, which the driver's loop depends on. With entries 0 and
// 1 the log shows "Analyze 1" and no "Analyze 0".
void AnalyzeSubClause(CEngine* e) {
  g_log.push_back("Analyze " + std::to_string(e->subClauseCur));
  --e->subClauseCur;
}
void AnalyzeClauseStructure(CEngine* e) { g_log.push_back("Structure " + Span(e->clauseStart[0], e->clauseEnd[0])); }
// The two position arguments are ignored; the answers come from the queue in call order. An empty
// queue answers the end of the clause, so a test that scripts nothing gets one sub-clause reaching
// to that end.
int16_t DelimitSubClause(CEngine* e, int16_t, int16_t) {
  if (g_delimited.empty()) return e->sentenceClauseEnd;
  const int16_t end = g_delimited.front();
  g_delimited.pop_front();
  return end;
}
void TranslateCoordination(CEngine*, int16_t) { g_log.push_back("Coordination"); }
// Logging the predicate shows that the driver has set it before it asks for the subject.
void FindClauseSubject(CEngine* e, int16_t) { g_log.push_back("Subject " + std::to_string(e->predicate[0])); }
// The predicate prints as "p-1" when there is none. A mode other than 0 adds " mode", so the
// expected lines without it also require mode 0.
void FakeSynthesizeClause(CEngine* e, int16_t k, char mode) {
  g_log.push_back("Synthesize " + Span(e->clauseStart[k], e->clauseEnd[k]) + " p" + std::to_string(e->predicate[k]) +
                  (mode == 0 ? "" : " mode"));
}
void FakeFinishEnglishSentence(CEngine*) { g_log.push_back("Finish"); }

namespace {

using namespace clause_fixtures;
using Log = std::vector<std::string>;

class Drivers : public ::testing::Test {
 protected:
  // The globals outlive a test, and an answer left in the queue would cut the clauses of the next
  // one.
  void SetUp() override {
    g_log.clear();
    g_verbs.clear();
    g_delimited.clear();
  }
  // Words with the class letters of text ('.' marks, 'n' nouns, 'v' verbs);
  // every word gets a record of its own in the word-information table.
  void UseClasses(const std::string& classes) {
    std::vector<P> positions;
    for (char c : classes) positions.push_back(P{{W{0, c}}});
    BuildSentence(e.get(), positions);
    // The words are built with id 0, and AddWord gets the address of the id. Checks that look at a
    // record read the id from the word afterwards.
    for (int p = 0; p < e->sentence->Count(); ++p) e->wordInfo.AddWord(&e->sentence->GetAt(p)->GetAt(0)->wordId);
  }
  // Read after a run, this shows which positions were removed, since a dropped mark leaves no
  // letter.
  std::string Classes() {
    std::string out;
    for (int p = 0; p < e->sentence->Count(); ++p) out += GetClassLetterAt(e.get(), static_cast<int16_t>(p));
    return out;
  }
  // A position without a translation gives "" here, because a null result must not be
  // dereferenced.
  std::string FirstText(int pos) {
    return GetTranslationAt(e.get(), static_cast<int16_t>(pos), 0, 0) ? GetTranslationAt(e.get(), static_cast<int16_t>(pos), 0, 0)->text : "";
  }
  Log Clauses() {
    Log out;
    // The test on each line is for a prefix: rfind with start 0 can match only at the beginning,
    // so the lines of the other passes drop out.
    for (const std::string& line : g_log)
      if (line.rfind("Clause", 0) == 0) out.push_back(line);
    return out;
  }
  Engine e;
};

// The clause ends at 2, before the full stop at 3. The finite verbs are collected twice, before
// the time adverbials and again after the phrase rules. With an empty table there is no subject
// search, and synthesis runs once over the clause with predicate -1.
TEST_F(Drivers, a_clause_without_finite_verbs_is_synthesised_whole) {
  UseClasses("nnv.");
  // Form 2048 makes the verb non-finite. The scripted table is empty regardless, because SetUp has
  // cleared g_verbs.
  e->sentence->GetAt(2)->GetAt(0)->homonyms.GetAt(0)->features[0][kFeatureVerbForm] = 2048;
  ProcessSentence(e.get());
  EXPECT_EQ(g_log, (Log{"Clause 0..2", "Phrases", "Collect", "Finite", "Time", "Rules", "Finite", "Structure 0..2",
                        "Coordination", "Synthesize 0..2 p-1", "Finish"}));
}

// Verbs stand at 1 and 4, and the scripted ends are 2 and 5. The sub-clauses come out as 0..2 and
// 4..5: the comma at 3 belongs to neither, and the second one starts behind it.
TEST_F(Drivers, sub_clauses_are_analysed_backwards_and_synthesised_in_order) {
  UseClasses("nvn,vn.");
  g_verbs = {1, 4};
  g_delimited = {2, 5};
  ProcessSentence(e.get());
  EXPECT_EQ(g_log, (Log{"Clause 0..5", "Phrases", "Collect", "VerbIdiom 0", "VerbIdiom 1", "Finite", "Time", "Rules",
                        "Finite", "Analyze 1", "Structure 0..5", "Coordination", "Subject 1", "Synthesize 0..2 p1",
                        "Coordination", "Subject 4", "Synthesize 4..5 p4", "Finish"}));
}

// The first answer, 1, lies before the verb at 3, so 0..1 is synthesised without a predicate. The
// same entry is then delimited again, gets 4 and yields 2..4 with predicate 3.
TEST_F(Drivers, words_before_a_late_verb_go_first_and_the_entry_is_taken_again) {
  UseClasses("nnnvn.");
  g_verbs = {3};
  g_delimited = {1, 4};
  ProcessSentence(e.get());
  EXPECT_EQ(g_log, (Log{"Clause 0..4", "Phrases", "Collect", "VerbIdiom 0", "Finite", "Time", "Rules", "Finite",
                        "Structure 0..4", "Coordination", "Synthesize 0..1 p-1", "Coordination", "Subject 3",
                        "Synthesize 2..4 p3", "Finish"}));
}

// The sub-clause ends at 2 while the clause runs to 4. The second pass begins with "Collect" over
// 3..4, so neither "Clause" nor "Phrases" is logged again, and its empty table leads to synthesis
// without a predicate.
TEST_F(Drivers, a_new_pass_takes_the_words_behind_the_last_sub_clause) {
  UseClasses("nvnnn.");
  g_verbs = {1};
  g_delimited = {2};  // the second pass finds no verb
  ProcessSentence(e.get());
  EXPECT_EQ(g_log, (Log{"Clause 0..4", "Phrases", "Collect", "VerbIdiom 0", "Finite", "Time", "Rules", "Finite",
                        "Structure 0..4", "Coordination", "Subject 1", "Synthesize 0..2 p1", "Collect", "Finite",
                        "Time", "Rules", "Finite", "Structure 3..4", "Coordination", "Synthesize 3..4 p-1",
                        "Finish"}));
}

// The clause spans count positions after the cutting has removed marks, so they must be read
// against the last field and not against the input string.
struct CutCase {
  const char* name;
  const char* classes;  // '!' stands for the inverted question mark, '|' for the leading token
  std::vector<std::string> clauses;
  const char* after;  // the classes afterwards
};

// Characters other than the two replaced ones pass through unchanged. The input and the expected
// classes both go through here, so they compare byte for byte.
std::string EngineClasses(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c) out += *c == '!' ? '\xA8' : *c == '|' ? '\xE9' : *c;
  return out;
}

// A full stop stays outside its clause, but a comma before an inverted mark is its last position:
// "n.!n?" gives 0..0 and "n,!n?" gives 0..1. In the first case both marks vanish, which moves the
// nouns from 3 and 4 to 1 and 2. In the second the colon vanishes and the quote stays inside the
// clause.
const CutCase kCuts[] = {
    {"leading_token_stays_and_inverted_marks_go", "|!!nn.", {"Clause 1..2"}, "|nn."},
    {"colon_before_quote_is_no_end", "n:\"n.", {"Clause 0..2"}, "n\"n."},
    {"full_stop_then_inverted_mark", "n.!n?", {"Clause 0..0", "Clause 3..3"}, "n.!n?"},
    {"inverted_mark_after_comma_ends_the_clause", "n,!n?", {"Clause 0..1", "Clause 3..3"}, "n,!n?"},
    {"leading_delimiters_belong_to_no_clause", "n..n.", {"Clause 0..0", "Clause 3..3"}, "n..n."},
    {"words_after_the_last_delimiter_are_a_clause", "nn.nn", {"Clause 0..1", "Clause 3..4"}, "nn.nn"},
    {"an_only_delimiter_makes_no_clause", ".", {}, "."},
};

class ClauseCutting : public Drivers, public ::testing::WithParamInterface<CutCase> {};

TEST_P(ClauseCutting, hands_each_clause_to_the_clause_driver) {
  UseClasses(EngineClasses(GetParam().classes));
  ProcessSentence(e.get());
  EXPECT_EQ(Clauses(), GetParam().clauses);
  EXPECT_EQ(Classes(), EngineClasses(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(Cuts, ClauseCutting, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

// The inverted mark is at position 2 in both sentences. After a full stop it reads ":", and after
// a colon it reads "@", that is, nothing.
TEST_F(Drivers, inverted_marks_read_a_colon_or_nothing) {
  UseClasses(EngineClasses("n.!n?"));
  ProcessSentence(e.get());
  EXPECT_EQ(FirstText(2), ":");
  g_log.clear();
  UseClasses(EngineClasses("n:!n?"));
  ProcessSentence(e.get());
  EXPECT_EQ(FirstText(2), "@");
}

TEST_F(Drivers, the_quote_after_a_colon_reads_it_first) {
  UseClasses("n:\"n.");
  // The id is saved first because the colon's position is gone after the run, while its record can
  // still be found by id.
  const int32_t colon = e->sentence->GetAt(1)->GetAt(0)->wordId;
  ProcessSentence(e.get());
  EXPECT_EQ(FirstText(1), ":");
  // The quote now stands at position 1 with two translations, the colon's in front.
  EXPECT_EQ(TranslationCountAt(e.get(), 1, 0), 2);
  EXPECT_EQ(e->wordInfo.Record(colon)->state, 2);  // merged into the quote
}

// The positions are 0 'n', 1 '.', 2 'n', 3 ',', 4 the inverted mark, 5 'n' and 6 '?'. The comma is
// marked because the inverted mark behind it ends the clause there; the inverted mark itself is
// not.
TEST_F(Drivers, sentence_ends_are_marked_for_the_host) {
  UseClasses(EngineClasses("n.n,!n?"));
  ProcessSentence(e.get());
  for (int p : {1, 3, 6})
    EXPECT_EQ(e->wordInfo.GetSlotChar(GetWordIdAt(e.get(), static_cast<int16_t>(p)), 0), 1) << p;
  for (int p : {0, 2, 4, 5})
    EXPECT_EQ(e->wordInfo.GetSlotChar(GetWordIdAt(e.get(), static_cast<int16_t>(p)), 0), 0) << p;
}

// The count 3 means different things in the two halves. The first sentence shrinks from five
// positions to three, and its first word gains 'E' at code 414. The second has three from the
// start and stays whole, because its verb carries '3' instead of '2' at code 130.
TEST_F(Drivers, the_leading_pair_becomes_its_first_word) {
  BuildSentence(e.get(), {P{{W{1, 'm', {{3, 'Q'}}}}}, P{{W{2, 'v', {{130, '2'}}}}}, P{{W{3, 'd', {{19, 'L'}}}}},
                          P{{W{4, 'n'}}}, P{{W{5, '.'}}}});
  JoinLeadingPair(e.get());
  EXPECT_EQ(e->sentence->Count(), 3);
  EXPECT_EQ(GetCodeAt(e.get(), 0, 414), 'E');
  BuildSentence(e.get(), {P{{W{1, 'm', {{3, 'Q'}}}}}, P{{W{2, 'v', {{130, '3'}}}}}, P{{W{3, 'd', {{19, 'L'}}}}}});
  JoinLeadingPair(e.get());
  EXPECT_EQ(e->sentence->Count(), 3);
}

// --- Addressee number -----------------------------------------------------------------

using Rows = std::vector<std::vector<std::pair<int, int16_t>>>;
// The rows hold pairs of feature index and value: 0 is the person, 1 the number and 3 the verb
// form.
W Verb(int16_t person, int16_t number, int16_t form = 2) { return W{0, 'v', {}, Rows{{{0, person}, {1, number}, {3, form}}}}; }
W Pronoun(char code, int16_t number = 0) { return W{0, 'm', {{3, code}}, Rows{{{0, 4}, {1, number}}}}; }
const W kNoun{0, 'n', {}, Rows{{{0, 4}, {1, 1}}}};

// The number is 1 for singular, 2 for plural and 3 when nothing decides.
struct AddresseeCase {
  const char* name;
  std::vector<W> words;
  int16_t number;
  int32_t polite;
};

// A finite second-person verb comes first and beats even a pronoun; only then is polite 0. A
// pronoun comes next: {Verb(4, 2), Pronoun('4')} gives 1 against the plural verb. Third-person
// verbs come last, and the first of them counts, so numbers 2 then 1 give 2. Forms 2048 and 256
// are passed over, which leaves 3.
const AddresseeCase kAddressees[] = {
    {"second_person_singular_verb", {kNoun, Verb(2, 1)}, 1, 0},
    {"second_person_plural_verb_before_pronoun", {Pronoun('4'), Verb(2, 2)}, 2, 0},
    {"pronoun_of_the_plural", {Pronoun('8'), Verb(4, 1)}, 2, 1},
    {"pronoun_of_the_singular", {Verb(4, 2), Pronoun('4')}, 1, 1},
    {"polite_form_by_its_number", {Pronoun('u', 2), Verb(4, 1)}, 2, 1},
    {"polite_form_singular", {Pronoun('u', 1)}, 1, 1},
    {"third_person_verb", {kNoun, Verb(4, 2), Verb(4, 1)}, 2, 1},
    {"non_finite_second_person_is_not_asked", {Verb(2, 1, 2048)}, 3, 1},
    {"imperative_is_not_asked", {Verb(2, 1, 256)}, 3, 1},
    {"nothing_decides", {kNoun, kNoun}, 3, 1},
};

class Addressee : public Drivers, public ::testing::WithParamInterface<AddresseeCase> {};

// The whole sentence driver runs, but its passes are the recording ones above, so the decision
// rests on the features given in the table.
TEST_P(Addressee, is_decided_by_verbs_then_pronouns) {
  std::vector<P> positions;
  for (const W& w : GetParam().words) positions.push_back(P{{w}});
  positions.push_back(P{{W{0, '.'}}});
  BuildSentence(e.get(), positions);
  ProcessSentence(e.get());
  EXPECT_EQ(e->addresseeNumber, GetParam().number);
  EXPECT_EQ(e->politeYouPossible, GetParam().polite);
}

INSTANTIATE_TEST_SUITE_P(Cases, Addressee, ::testing::ValuesIn(kAddressees),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The fakes reach their callers through the stage hooks, set before the first
// test runs (after the hooks of the real rules are installed).
class FakeRuleHooks : public ::testing::Environment {
 public:
  // Nothing puts the former hooks back, so the fakes serve the rest of the program run.
  void SetUp() override {
    g_stageHooks.synthesizeClause = FakeSynthesizeClause;
    g_stageHooks.finishEnglishSentence = FakeFinishEnglishSentence;
  }
};
// Registration happens while static objects are initialised, before the tests run. The framework
// takes ownership of the object, so it must not be deleted here; the variable exists just to make
// that call.
[[maybe_unused]] ::testing::Environment* const g_fakeRuleHooks =
    ::testing::AddGlobalTestEnvironment(new FakeRuleHooks);

}  // namespace

}  // namespace es_en
