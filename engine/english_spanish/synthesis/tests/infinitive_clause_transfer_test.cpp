#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/coordinated_verbs.h"
#include "engine/english_spanish/synthesis/infinitive_clause_transfer.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class InfinitiveClauseTransfer : public FormEngineTest {
 protected:
  // One element per word on level 1; C is the first head's code.
  void Elements(char kind = ' ') {
    OneWordLevel(kind);
    std::memcpy(code_, engine_->words[1].code, kCodeSize);
    code_[kCodeSize] = '\0';
  }
  int16_t Transfer(int16_t first = 1) {
    int16_t f = first;
    TransferInfinitiveClause(engine_, code_, &f, engine_->clause.elementCount, engine_->wordCount);
    return f;
  }
  unsigned char At(int w, int p) const { return CodeLetter(engine_->words[w].code, p); }
  std::string Text(int w) const { return engine_->words[w].translation; }
  char code_[kCodeSize + 1] = {};
};

TEST_F(InfinitiveClauseTransfer, lone_infinitive_is_transferred_as_the_pending_verb_and_leaves_an_empty_stack) {
  Sentence({"i0 src:learn | aprend/950/1"});
  Elements();
  engine_->deferredVerbCount = 3;  // left over from an earlier clause
  EXPECT_EQ(Transfer(), 1);
  EXPECT_EQ(At(1, 1301), '+');
  EXPECT_EQ(engine_->deferredVerbCount, 0);
  EXPECT_EQ(engine_->infinitiveObject, 0);
  EXPECT_EQ(engine_->verbModeLetter, ' ');
}

// The degree adverb before a chained head: too -> "demasiado", so -> "tan"
// unless its subclass is 'l'.
TEST_F(InfinitiveClauseTransfer, degree_adverb_before_a_chained_head) {
  struct Case {
    const char* adverb;
    const char* expected;
  } cases[] = {
      {"d000c src:too | muy", "demasiado#"},
      {"d000s src:so | muy", "tan#"},
      {"dl00s src:so | muy", "muy#"},
      {"d000x src:very | muy", "muy#"},
  };
  for (const Case& c : cases) {
    Sentence({"v0 src:is | es", c.adverb, "i0 1329=a src:walk | and/950/1"});
    SetOneWordElements(engine_, 3);
    ClauseWorkspace& w = engine_->clause;
    w.elementStart[2] = 2;
    w.elementHead[2] = 3;
    w.elementStart[1] = w.elementHead[1] = 1;
    w.elementCount = 2;
    w.currentLevel = 1;
    w.levelFirst[1] = 1;
    w.levelLast[1] = 2;
    std::memcpy(code_, engine_->words[3].code, kCodeSize);
    int16_t f = 2;
    TransferInfinitiveClause(engine_, code_, &f, 2, 3);
    EXPECT_EQ(Text(2), c.expected) << c.adverb;
  }
}

// A chained head with no verb word before it: nothing is taken from the end
// of the sentence.
TEST_F(InfinitiveClauseTransfer, chained_head_without_a_verb_word_before_it_changes_no_later_word) {
  Sentence({"i0 1329=a src:walk | and/950/1", "v0 src:go | ir/950/1 ; %\tir/950/1"});
  Elements();
  engine_->clause.elementCount = 1;
  engine_->clause.levelLast[1] = 1;
  const std::string before = Text(2);
  Transfer();
  EXPECT_EQ(Text(2), before);
}

TEST_F(InfinitiveClauseTransfer, adverb_with_T_before_an_infinitive_becomes_luego) {
  Sentence({"i0 src:eat | com/950/1", "c0 src:and | y", "d000T src:then | entonces", "i0 src:leave | sal/950/1"});
  Elements();
  Transfer();
  EXPECT_EQ(Text(3), "luego#");
}

// in order to win: the infinitive after an inanimate noun gets "para" from
// the noun's side; after an animate noun it gets it itself, and a letter
// 'a' at 6 makes its verb form reflexive.
TEST_F(InfinitiveClauseTransfer, infinitive_after_a_noun_gets_para) {
  struct Case {
    const char* noun;
    int16_t form;
  } cases[] = {
      {"n00ec src:money | dinero/301/1", 1},
      {"n00ec0p src:boy | chico/301/1", 1001},
  };
  for (const Case& c : cases) {
    Sentence({"i00000 src:need | necesit/950/1", c.noun, "i0000a src:win | gan/950/1"});
    Elements();
    Transfer();
    const std::string all = Text(2) + "|" + Text(3);
    EXPECT_NE(all.find("para"), std::string::npos) << c.noun << ": " << all;
    EXPECT_EQ(Word(3).forms[0], c.form) << c.noun;
  }
}

// A complement the governor refuses, with '0' at 6: the infinitive itself
// gets "para" and the joining blank.
TEST_F(InfinitiveClauseTransfer, refused_infinitive_complement_gets_para_in_front) {
  Sentence({"i0000a00000d 1253=1 src:seem | parec/950/1", "i0 1313=v 1252=1 src:know | sab/950/1", ". src:."});
  Elements();
  engine_->clause.elementCount = 2;
  engine_->clause.levelLast[1] = 2;
  Transfer();
  EXPECT_EQ(Text(2), "para\x01sab#");
  EXPECT_EQ(Text(1), "parec#");
}

// tell Mary.: the lone object of a verb whose person object is the indirect
// one (16 'f') is its second object when it names a person, and takes "a";
// any other noun stays the object.
TEST_F(InfinitiveClauseTransfer, person_noun_after_a_dative_verb_is_the_second_object_with_a) {
  struct Case {
    const char* noun;
    bool a;
  } cases[] = {
      {"n00ec0p src:Mary | Mary/301/1", true},
      {"n00ec00 src:story | historia/301/1", false},
  };
  for (const Case& c : cases) {
    Sentence({"i0 16=f 17=b src:tell | dec/950/1", c.noun, ". src:."});
    Elements();
    engine_->clause.elementCount = 2;
    engine_->clause.levelLast[1] = 2;
    Transfer();
    EXPECT_EQ(Text(2)[0] == 'a', c.a) << c.noun << ": " << Text(2);
  }
}

// to read and write letters: the first verb waits and shares the object.
TEST_F(InfinitiveClauseTransfer, coordinated_infinitives_share_the_object_after_the_second) {
  Sentence({"i00000000000000000t src:read | le/950/1", "c0 src:and | y", "i00000000000000000t src:write | escrib/950/1",
            "n00mc src:letters | carta/301/2"});
  Elements();
  Transfer();
  EXPECT_EQ(At(1, 1301), '+');
  EXPECT_EQ(At(3, 1301), '+');
  EXPECT_NE(At(1, 1088), ' ') << "the first verb is transferred with the object";
  EXPECT_NE(At(3, 1088), ' ');
  EXPECT_EQ(At(4, 1175), 'c');
  EXPECT_EQ(engine_->deferredVerbCount, 0);
}

// Without an object both verbs are intransitive without usage selection:
// the chain marks 'b' and 'e'.
TEST_F(InfinitiveClauseTransfer, coordinated_intransitive_infinitives_get_the_chain_marks) {
  Sentence({"i0 src:read | le/950/1", "c0 src:and | y", "i00000000000000000t src:write | escrib/950/1"});
  Elements();
  Transfer();
  EXPECT_EQ(At(1, 1301), '+');
  EXPECT_EQ(At(1, 1227), 'b');
  EXPECT_EQ(At(3, 1227), 'e');
}

// Two-word elements: element k covers words start..head.
void TwoWordElement(CEngine* e, int16_t k, int16_t start, int16_t head) {
  e->clause.elementStart[k] = start;
  e->clause.elementHead[k] = head;
}

// Complement mode 'd' (seem to know): "como se" before the verb element's
// first word, 'l' at 1090 there and a comma after the verb.
TEST_F(InfinitiveClauseTransfer, complement_mode_d_puts_como_se_before_the_verb) {
  Sentence({"i000da00000d 1253=1 src:seem | parec/950/1", "t0 src:to", "i0 1252=1 src:know | sab/950/1",
            "n00ec src:answer | respuesta/301/1"});
  Elements();
  TwoWordElement(engine_, 2, 2, 3);
  TwoWordElement(engine_, 3, 4, 4);
  engine_->clause.elementCount = 3;
  engine_->clause.levelLast[1] = 3;
  Transfer();
  EXPECT_EQ(Text(1).rfind("como se", 0), 0u) << Text(1);
  EXPECT_EQ(At(1, 1090), 'l');
  EXPECT_EQ(Text(2).rfind(",", 0), 0u) << Text(2);

  // A reflexive mark on the governor keeps the clause as it is.
  Sentence({"i000da00000d0r 1253=1 src:seem | parec/950/1", "t0 src:to", "i0 1252=1 src:know | sab/950/1",
            "n00ec src:answer | respuesta/301/1"});
  Elements();
  TwoWordElement(engine_, 2, 2, 3);
  TwoWordElement(engine_, 3, 4, 4);
  engine_->clause.elementCount = 3;
  engine_->clause.levelLast[1] = 3;
  Transfer();
  EXPECT_EQ(Text(1).find("como se"), std::string::npos) << Text(1);
}

// "it helps the boys to learn": a level subject "esto" goes when the
// infinitive takes the noun object and the verb has 'c' or 'i' at 18.
TEST_F(InfinitiveClauseTransfer, level_subject_esto_is_dropped_for_an_object_complement) {
  struct Case {
    const char* subject;
    char at18;
    const char* expected;
  } cases[] = {
      {"esto", 'c', ""},
      {"con esto", 'i', "con#"},
      {"esto", '0', "esto#"},
  };
  for (const Case& c : cases) {
    std::string verb = "i000va00000dd0000";
    verb += c.at18;
    verb += " 1253=1 src:help | ayud/950/1";
    Sentence({std::string("m3 src:it | ") + c.subject, verb, "n00mc src:boys | chico/301/2", "t0 src:to",
              "i0 1252=1 src:learn | aprend/950/1"});
    Elements();
    std::memcpy(code_, engine_->words[2].code, kCodeSize);
    TwoWordElement(engine_, 4, 4, 5);
    engine_->clause.elementCount = 4;
    engine_->clause.levelLast[1] = 4;
    engine_->clause.levelSubject[1] = 1;
    Transfer(2);
    const std::string t = Text(1);
    EXPECT_TRUE(t == c.expected || (c.expected[0] == '\0' && t == "#")) << c.subject << " " << c.at18 << ": " << t;
  }
}

class CoordinatedVerbs : public InfinitiveClauseTransfer {};

// Cases where the first verb is handled at once instead of waiting.
TEST_F(CoordinatedVerbs, no_deferral) {
  struct Case {
    const char* name;
    const char* second;
    const char* between;
    int16_t stacked;
  } cases[] = {
      {"one -ing complement", "i0 1310=i src:write | escrib/950/1", "c0 src:and | y", 0},
      {"reflexive pronoun after the governor", "i0 src:write | escrib/950/1", "m00000r src:himself | se", 0},
      {"linking second verb", "i000000000000r src:write | escrib/950/1", "c0 src:and | y", 0},
      {"full stack", "i0 src:write | escrib/950/1", "c0 src:and | y", kDeferredVerbMax},
  };
  for (const Case& c : cases) {
    Sentence({"i0 src:read | le/950/1", c.between, "c0 src:and | y", c.second});
    Elements();
    engine_->pendingVerbElement = 1;
    engine_->deferredVerbCount = c.stacked;
    for (int n = 0; n < c.stacked; ++n) engine_->deferredVerbs[0][n] = engine_->deferredVerbs[1][n] = 1;
    int16_t F = 1;
    DeferCoordinatedVerb(engine_, 'i', &F, code_, 4, 0);
    EXPECT_EQ(F, 4) << c.name;
    EXPECT_EQ(engine_->deferredVerbCount, 0) << c.name;
    EXPECT_EQ(At(1, 1301), '+') << c.name << ": the first verb is transferred";
  }
}

TEST_F(CoordinatedVerbs, deferral_pushes_the_governor_and_hands_over_the_code) {
  Sentence({"i0 src:read | le/950/1", "c0 src:and | y", "i0 src:write | escrib/950/1"});
  Elements();
  engine_->pendingVerbElement = 1;
  int16_t F = 1;
  DeferCoordinatedVerb(engine_, 'i', &F, code_, 3, 0);
  EXPECT_EQ(F, 3);
  EXPECT_EQ(engine_->deferredVerbCount, 1);
  EXPECT_EQ(engine_->deferredVerbs[0][0], 1);
  EXPECT_EQ(engine_->pendingVerbElement, 3);
  EXPECT_EQ(At(1, 1301), ' ') << "the first verb waits";
}

// "want to learn to swim": learn governs the infinitive after it with its
// own letter 'x' ("aprender a nadar"), not with the letters of want.
TEST_F(CoordinatedVerbs, governing_infinitive_brings_its_own_complement_letters) {
  Sentence({"v0000000000d0 src:want | quier/950/1", "i0000000000dx src:learn | aprend/950/1"});
  Elements('v');
  int16_t F = 1;
  DecideVerbTransitivity(engine_, 'i', &F, code_, 2);
  EXPECT_EQ(F, 2);
  EXPECT_EQ(code_[12 - 1], 'd');
  EXPECT_EQ(code_[13 - 1], 'x');
  EXPECT_EQ(At(2, 13), 'x') << "the new governor keeps its letter under the clause code";

  // An infinitive without a complement type of its own keeps the clause's.
  Sentence({"v0000000000dy src:try | trat/950/1", "i0 src:swim | nad/950/1"});
  Elements('v');
  F = 1;
  DecideVerbTransitivity(engine_, 'i', &F, code_, 2);
  EXPECT_EQ(F, 2);
  EXPECT_EQ(code_[13 - 1], 'y');
}

// "am happy to see her": the clause code is the adjective's, with its
// intransitive 'i' at 19 and the chain end at 1329; the infinitive keeps its
// own letters there so it takes its object as a clitic (verla). A verb's
// chained code is handed over whole, but for an intransitive verb's 'i' at 19
// ("came to see her": vino a verla).
TEST_F(CoordinatedVerbs, infinitive_keeps_its_own_letters_under_a_linking_complement) {
  struct Case {
    const char* governor;
    unsigned char transitivity, chain;
  } cases[] = {
      {"v0e00000000dy00000i 1329=e src:happy | content/601/1", 't', ' '},
      {"v0e00000000dy00000r 1329=e src:want | quier/950/1", 'r', 'e'},
      {"v0e00000000dy00000i 1329=e src:come | ven/950/1", 't', 'e'},
  };
  for (const Case& c : cases) {
    Sentence({c.governor, "i00000000000000000t src:see | v/950/1"});
    Elements('v');
    int16_t F = 1;
    DecideVerbTransitivity(engine_, 'i', &F, code_, 2);
    EXPECT_EQ(F, 2) << c.governor;
    EXPECT_EQ(At(2, 19), c.transitivity) << c.governor;
    EXPECT_EQ(At(2, 1329), c.chain) << c.governor;
    EXPECT_EQ(At(2, 1), 'v') << c.governor << ": the rest is the clause code";
    EXPECT_EQ(At(2, 12), 'd') << c.governor;
  }
}

TEST_F(CoordinatedVerbs, reflexive_object_keeps_the_reflexive_variants) {
  Sentence({"v0 src:wash | lav/950/1 ; =\tlav/950/1 & se", "m00000r src:oneself | s\xa1"});
  Elements('v');
  engine_->infinitiveObject = 2;
  int16_t F = 1;
  EXPECT_EQ(DecideVerbTransitivity(engine_, 'a', &F, code_, 0), kKeepReflexive);
  EXPECT_EQ(At(1, 1137), 's');
  EXPECT_EQ(At(2, 7), '0');
  EXPECT_TRUE(Text(2).empty() || Text(2) == "#") << Text(2);
  EXPECT_EQ(Text(1).find('='), std::string::npos);
}

TEST_F(CoordinatedVerbs, object_with_A_after_a_reflexive_verb_gives_the_verb_text_t) {
  Sentence({"v000000000000r src:do | hac/950/1", "m0000A src:it | lo"});
  Elements('v');
  engine_->infinitiveObject = 2;
  int16_t F = 1;
  DecideVerbTransitivity(engine_, 'a', &F, code_, 0);
  EXPECT_EQ(Text(1).substr(0, 1), "t");
  EXPECT_EQ(Word(1).paradigms[0], VerbBase() + 6);
  EXPECT_EQ(Word(1).forms[0], 1) << "form -1 keeps the verb's form";
}

TEST_F(CoordinatedVerbs, transitivity_results) {
  struct Case {
    const char* name;
    char mode;
    const char* verb;
    int16_t object;
    int16_t expected;
  } cases[] = {
      {"infinitive follows, no letter at 6", 'i', "v00000 src:go | ir/950/1", 0, 1},
      {"infinitive follows, letter at 6", 'i', "v0000a src:want | quier/950/1", 0, 0},
      {"clause end with an object", 'a', "v0 src:buy | compr/950/1", 2, 0},
      {"clause end, nothing after", 'a', "v00000 src:sleep | dorm/950/1", 0, 3},
      {"clause end, 19 t", 'a', "v00000000000000000t src:take | tom/950/1", 0, 0},
  };
  for (const Case& c : cases) {
    Sentence({c.verb, "n00ec src:apple | manzana/301/1"});
    Elements('s');
    engine_->clause.levelLast[1] = 1;
    engine_->infinitiveObject = c.object;
    int16_t F = 1;
    EXPECT_EQ(DecideVerbTransitivity(engine_, c.mode, &F, code_, 2), c.expected) << c.name;
  }
}

// "have the letters written": after the decision the participle item of a
// verb with an object agrees with it; a verb with a letter at 6 keeps it.
TEST_F(CoordinatedVerbs, participle_items_agree_with_the_object) {
  struct Case {
    const char* verb;
    int16_t form;
  } cases[] = {
      {"v00000 src:have | ten/906/1 & escrit/601/1", 4},
      {"v0000a src:have | ten/906/1 & escrit/601/1", 1},
  };
  for (const Case& c : cases) {
    Sentence({c.verb, "n00mf src:letters | carta/451/2"});
    Elements('s');
    engine_->infinitiveObject = 2;
    int16_t F = 1;
    DecideVerbTransitivity(engine_, 'a', &F, code_, 0);
    EXPECT_EQ(Word(1).forms[1], c.form) << c.verb << ": " << Slots(Word(1));
  }
}

TEST_F(CoordinatedVerbs, verb_before_a_that_connector_takes_complement_kind_one) {
  Sentence({"v000000000000000b src:say | dec/950/1", "\xaf src:that | que"});
  Elements('s');
  engine_->clause.levelLast[1] = 1;
  auto* behind = new SpanNode;  // the clause behind the connector, owned by the list
  behind->variant.introducer = 2;
  behind->variant.first = 2;
  behind->variant.last = 2;
  engine_->spanList.head = engine_->spanList.tail = behind;
  int16_t F = 1;
  EXPECT_EQ(DecideVerbTransitivity(engine_, 'a', &F, code_, 0), kComplementKindOne);
  EXPECT_EQ(At(2, 1), 'j');
  EXPECT_EQ(At(2, 2), '0');
  EXPECT_EQ(behind->variant.introducer, 0);
  EXPECT_EQ(behind->variant.kind, 'j');
}

}  // namespace
}  // namespace en_es
