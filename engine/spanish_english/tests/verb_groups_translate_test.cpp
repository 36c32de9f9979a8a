// Verb groups through the lexical phase over the direction's dictionary and
// its LEXVERB program (BUILD/data/SE): each construction leaves one auxiliary
// word and one main verb with their English parts.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/automata/verb_group.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/group_tables.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/tests/dictionary_engine_fixture.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

class VerbGroupsTranslateTest : public CDictionaryEngineTest {
 protected:
  // The sentence after the lexical phase: per position the parts of its
  // first reading, "text" for fixed text and "text/N/F" for English verb
  // paradigm base + N in form F; positions joined by " | ", a negated verb
  // (letter 24 'n') marked "-".
  std::string Run(const std::string& text) {
    RunLexical(text);
    CEngine* e = engine_;
    std::string out;
    for (int16_t i = 0; e->sentence != nullptr && i < e->sentence->Count(); ++i) {
      CWordSlot* slot = e->sentence->GetAt(i);
      if (i > 0) out += " | ";
      for (int a = 0; a < slot->Count(); ++a) out += (a > 0 ? " + " : "") + Parts(FirstHomonym(slot->GetAt(a)));
    }
    return out;
  }
  // The parts of a reading: "text" for fixed text, "text/N/F" for the English
  // verb paradigm base + N in form F; a negated verb (letter 24 'n') has "-"
  // in front.
  static std::string Parts(const CHomonym* h) {
    std::string out;
    if (h == nullptr) return out;
    if (h->partOfSpeech == 'v' && h->grammarCode[24] == 'n') out += "-";
    const int base = g_flexHeader[17];
    for (int t = 0; t < h->Count(); ++t) {
      const TranslationVariant* v = h->GetAt(t);
      out += std::string(t > 0 ? " " : "") + v->text;
      if (v->code > base && v->code <= g_verbCodeEnd)
        out += "/" + std::to_string(v->code - base) + "/" + std::to_string(v->form);
    }
    return out;
  }
};

struct Case {
  const char* source;  // engine text
  const char* expected;
};

// The acceptance cases. English forms are requested only where the lexical
// phase settles them (participles, -ing after "stop from"); the others follow
// after it. "@" is the sentence end; "ha" is "have" (base + 30),
// an empty text with 70 "be", 17 "can", 93 an invariable modal.

constexpr Case kCases[] = {
    {"he comido", "ha/30/1 + /53/7 | @"},
    {"no he comido", "-ha/30/1 + /53/7 | @"},
    {"ha sido construido", "ha/30/1 /70/1 + /62/7 | @"},
    {"est\xA0 lloviendo", "/70/1 + rain/1/1 | @"},
    {"debe de haber llegado", "must/93/1 ha/30/1 + arriv/2/7 | @"},
    {"debo ir", "must/93/1 + /21/1 | @"},
    {"tengo que ir", "ha/30/1 + /21/1 | @"},
    {"hay que ir", "ha/30/1 + /21/1 | @"},
    {"acabo de llegar", "ha/30/1 + just arriv/2/7 | @"},
    {"no puedo dejar de pensar", "-c/17/1 + stop myself from /27/8 | @"},
    {"lo he visto", "it | ha/30/1 + /23/7 | @"},
    {"no lo he visto", "it | -ha/30/1 + /23/7 | @"},
    // "estar" governs the participle, which keeps its adjective reading: a state
    {"est\xA0 cerrado", "/70/1 | closed | @"},
    {"es construido", "/70/1 + /62/7 | @"},
    {"puede haber llegado", "could ha/30/1 + arriv/2/7 | @"},
    {"he tenido que ir", "ha/30/1 ha/30/7 + /21/1 | @"},
    {"ha ya comido", "ha/30/1 + /53/7 | already | @"},
    {"va creciendo", "/70/1 + /88/1 | @"},
    {"lleva esperando", "ha/30/1 /70/7 + wait/1/1 | @"},
};

TEST_F(VerbGroupsTranslateTest, EachConstructionIsOneVerbGroup) {
  for (const Case& c : kCases) EXPECT_EQ(Run(c.source), c.expected) << c.source;
}

// A time span between llevar and its gerund: the gerund joins llevar, the
// span goes behind the gerund's words after a preposition "for" (class 'u').
// Without a gerund, or with a noun that is no time span, nothing moves.
TEST_F(VerbGroupsTranslateTest, SpanBetweenLlevarAndTheGerundGoesBehindItsWords) {
  constexpr Case cases[] = {
      {"llevo dos a\xA4os estudiando ingl\x82s", "ha/30/1 /70/7 + stud/3/1 | English | for | two + year | @"},
      {"lleva una hora esperando", "ha/30/1 /70/7 + wait/1/1 | for | a + hour | @"},
      {"llevo diez minutos esperando aqu\xA1 y no viene",
       "ha/30/1 /70/7 + wait/1/1 | here | for | ten + minute | and | -/34/1 | @"},
      {"llevo dos a\xA4os en Madrid", "carr/3/1 | two + year | in | Madrid | @"},
      {"llevo dos libros leyendo", "carr/3/1 | two + book | /44/1 | @"},
  };
  for (const Case& c : cases) EXPECT_EQ(Run(c.source), c.expected) << c.source;
}

// The folded negation's text belongs to the verb that carries it.
TEST_F(VerbGroupsTranslateTest, FoldedNegationSpanCoversTheParticle) {
  Tokenize("no he comido");
  engine_->wordInfo.AssignWordIds(engine_->wordList);
  FoldParticleIntoVerb(engine_);
  ASSERT_EQ(engine_->wordList->Count(), 2);
  int32_t start = -1, length = 0;
  engine_->wordInfo.GetSourceSpan(GetWordIdAt(engine_, 1), &start, &length);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(length, 5);  // "no he"
  EXPECT_EQ(engine_->wordInfo.GetSlotChar(GetWordIdAt(engine_, 1), 1), 1);
}

// After the lexical phase the modal-form choice gives the auxiliary its form
// by the Spanish tense and the dependent verb the form it governs.
TEST_F(VerbGroupsTranslateTest, SentenceStageChoosesTheForms) {
  const struct {
    const char* source;
    const char* expected;
  } cases[] = {
      {"he comido", "ha/30/2 + /53/7"},
      {"est\xA0 lloviendo", "/70/3 + rain/1/8"},
      {"ha sido construido", "ha/30/3 /70/7 + /62/7"},
  };
  for (const auto& c : cases) {
    Run(c.source);
    SelectModalFormAt(engine_, 0);
    CWordSlot* slot = engine_->sentence->GetAt(0);
    std::string out;
    for (int a = 0; a < slot->Count(); ++a) out += (a > 0 ? " + " : "") + Parts(FirstHomonym(slot->GetAt(a)));
    EXPECT_EQ(out, c.expected) << c.source;
  }
}

// --- The program's shape, followed over its transitions ---------------------------------

// Marks an action reads (bit 0 A, 1 B, 2 C) and the mark it sets.
int MarksRead(int action) {
  switch (action) {
    case 9: case 32: return 1 | 2;
    case 10: return 1 | 4;
    case 11: case 16: case 17: case 23: case 24: case 26: case 27: return 1;
    case 12: return 2 | 4;
    case 13: case 14: return 2;
    case 15: return 4;
    default: return 0;
  }
}
int MarkSet(int action) { return action >= 3 && action <= 5 ? 1 << (action - 3) : 0; }

// Follows every path of the program from node 1: the test of a node may hold
// or fail (test 0 always holds), a held test runs the action, returns pop the
// callers. Each fault found is added to `faults`.
class ProgramWalk {
 public:
  void From(int node, int marks, std::vector<int> stack) {
    if (!seen_.insert({node, marks, stack}).second) return;
    if (node < 1 || node > kVerbGroupNodes) return Fault("a path leaves the table at " + std::to_string(node));
    const AutomatonNode& n = g_verbGramNodes[node];
    if (n.call != 0) {
      if (stack.size() >= 19) return Fault("calls nest deeper than 19 at " + std::to_string(node));
      stack.push_back(node);
      return From(n.call, marks, stack);
    }
    if (n.test != 0) From(node + 1, marks, stack);
    Held(node, marks, stack);
  }
  std::vector<std::string> faults;

 private:
  void Held(int node, int marks, std::vector<int> stack) {
    const AutomatonNode& n = g_verbGramNodes[node];
    if ((MarksRead(n.action) & ~marks) != 0) Fault("action " + std::to_string(n.action) + " at " +
                                                   std::to_string(node) + " reads an unset mark");
    marks |= MarkSet(n.action);
    if (n.returnFlag != kReturnFlag) return From(n.next, marks, stack);
    if (stack.empty()) return;  // the walk ends at a return node
    const int caller = stack.back();
    stack.pop_back();
    if (n.next != 0) return From(caller + n.next, marks, stack);
    Held(caller, marks, stack);
  }
  void Fault(const std::string& text) { faults.push_back(text); }
  std::set<std::tuple<int, int, std::vector<int>>> seen_;
};

TEST_F(VerbGroupsTranslateTest, ProgramSetsEveryMarkItReadsAndEndsInReturns) {
  ProgramWalk walk;
  walk.From(1, 0, {});
  EXPECT_TRUE(walk.faults.empty()) << walk.faults.front();
  int last = kVerbGroupNodes;  // the last real node: before the padding
  while (last > 1 && g_verbGramNodes[last].next == kVerbGroupNodes + 1 && g_verbGramNodes[last].returnFlag != kReturnFlag)
    --last;
  EXPECT_EQ(g_verbGramNodes[last].returnFlag, kReturnFlag);
  EXPECT_EQ(g_verbGramNodes[last].test, 0);
  EXPECT_NE(g_verbGramNodes[last].next, 0);
}

#endif

}  // namespace

}  // namespace es_en
