// Auxiliary chains: the classifier, the slot normalisation and the Spanish
// parts the chain words get through the main-verb builder.
#include "engine/english_spanish/groups/verb_chains.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/group_stack.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// The form setter of the synthesis stage, reduced to the first variant.
void SetWordFormCode(CEngine* e, int16_t i, int16_t n) {
  if (i >= 1 && i <= e->wordCount) e->words[i].forms[0] = n;
}

namespace {

struct ChainCase {
  std::vector<std::string> codes;
  int count;
  int pattern;
  int covered;
};

TEST(ClassifyAuxiliaryChainTest, PatternsOfTheTable) {
  auto engine = MakeTestEngine();
  const ChainCase cases[] = {
      {{"v6", "e0"}, 2, 5, 2},                        // has eaten
      {{"v6", "e1", "g0"}, 3, 7, 3},                  // has been eating
      {{"v1", "g1", "e0"}, 3, 10, 3},                 // is being built
      {{"v1", "g0"}, 2, 6, 2},                        // is eating
      {{"v1", "e0"}, 2, 8, 2},                        // is eaten
      {{"v2", "i0 13=g", "e0"}, 3, 47, 3},            // will get killed
      {{"v2", "i0 4=p"}, 2, 17, 2},                   // will go
      {{"v3", "i0 4=p"}, 2, 38, 2},                   // can go
      {{"v4", "i0 4=p"}, 2, 26, 2},                   // would go
      {{"v3", "i6", "e1", "g1", "e0", "e0"}, 5, 45, 5},  // more than five: the first five
      {{"v3", "i6", "e1", "g1", "z0"}, 5, 45, 5},     // 'z' reads as a participle
      {{"v5", "i0 4=p"}, 2, 36, 2},                   // do know
      {{"v2", "n0"}, 2, 1, 1},                        // falls to level 1
      {{"e0"}, 1, 4, 1},
      {{"g0"}, 1, 12, 1},
      {{"n0"}, 1, 0, 0},
  };
  for (const ChainCase& c : cases) {
    char slots[kChainSlots][1537];
    for (auto& s : slots) std::memcpy(s, engine->blankCode, 1537);
    for (size_t k = 0; k < c.codes.size(); ++k) {
      std::string code = c.codes[k];
      const size_t blank = code.find(' ');
      std::memcpy(slots[k], code.c_str(), std::min(blank, code.size()));
      if (blank != std::string::npos) {  // one "P=c" item
        const int p = std::stoi(code.substr(blank + 1));
        slots[k][p - 1] = code.back();
      }
    }
    int16_t count = static_cast<int16_t>(c.count);
    const int hints = 0;
    EXPECT_EQ(ClassifyAuxiliaryChain(engine.get(), slots, hints, &count), c.pattern) << c.codes[0] << " " << c.codes[1 % c.codes.size()];
    EXPECT_EQ(count, c.covered);
  }
}

TEST(ClassifyAuxiliaryChainTest, DoWithAnAuxiliaryWordAndInfinitivesBecomeVerbs) {
  auto engine = MakeTestEngine();
  char slots[kChainSlots][1537];
  for (auto& s : slots) std::memcpy(s, engine->blankCode, 1537);
  std::memcpy(slots[0], "v5", 2);
  std::memcpy(slots[1], "i0", 2);
  slots[1][3] = 'p';
  int16_t count = 2;
  EXPECT_EQ(ClassifyAuxiliaryChain(engine.get(), slots, 1, &count), 34);
  EXPECT_EQ(slots[1][0], 'v');
}

TEST(NormaliseChainSlotTest, PairTable) {
  auto engine = MakeTestEngine();
  struct Case {
    const char* in;
    const char* out;  // positions 1, 2 and 4 afterwards
  } cases[] = {
      {"v00", "i0\xE9"},  // plain verb: infinitive with the form mark
      {"v600r", "i6\xE9"},  // finite have with 'r' at 5
      {"zq0", "zi\xE9"},  // 'z' of subclass 'q'
      {"gr0", "g00"},
      {"n00", "n00"},     // not in the table
  };
  for (const Case& c : cases) {
    char code[1537];
    std::memcpy(code, engine->blankCode, 1537);
    std::memcpy(code, c.in, std::strlen(c.in));
    NormaliseChainSlot(engine.get(), code);
    EXPECT_EQ(std::string({code[0], code[1], code[3]}), c.out) << c.in;
  }
}

class VerbChainTest : public GroupTest {
 protected:
  // The chain read from word 1 by the main-verb builder.
  void Build(int16_t w = 1) {
    int16_t end = 0;
    BuildMainVerbGroup(e(), &w, &end, 0, 0);
    resumed_ = w;
  }
  std::string Text(int16_t i) const { return engine_->words[i].translation; }
  int16_t Paradigm(int16_t i) const { return engine_->words[i].paradigms[0]; }
  int16_t Form(int16_t i) const { return engine_->words[i].forms[0]; }
  int16_t resumed_ = 0;
};

TEST_F(VerbChainTest, SpanishPartsOfTheChainWords) {
  struct Word {
    std::string text;
    int16_t paradigm;
    int16_t form;
  };
  struct Case {
    std::vector<std::string> words;
    std::vector<Word> expected;
  } cases[] = {
      // has eaten: haber with the main verb's participle
      {{"v6 | x/903/1", "e0 | com/904/1", ".0"}, {{"h#", 901, 13}, {"com", 904, 61}}},
      // has been eating
      {{"v6 | x/903/1", "e1 | x/903/1", "g0 | com/904/1", ".0"}, {{"h#", 901, 13}, {"est#", 907, 61}, {"com", 904, 62}}},
      // is being built
      {{"v1 | x/903/1", "g1 | x/903/1", "e0 | constru/905/1", ".0"},
       {{"est#", 907, 13}, {"#", 902, 62}, {"constru", 905, 64}}},
      // will go: the auxiliary vanishes, the verb takes the future
      {{"v2 | x/903/1", "v0 | ir/908/1", ".0"}, {{"#", 32000, 0}, {"ir", 908, 4}}},
      // can swim: the modal keeps its own verb, the infinitive follows
      {{"v3 | pod/904/1", "v0 | nad/903/1", ".0"}, {{"pod", 904, 10}, {"nad", 903, 1}}},
      // are eating
      {{"v1 | x/903/1", "g0 | com/904/1", ".0"}, {{"#", 32000, 0}, {"com", 904, 13}}},
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    Build();
    SCOPED_TRACE(c.words[0] + " " + c.words[1]);
    ASSERT_EQ(e()->groups.groupCount, 1);
    EXPECT_EQ(e()->groups.groupStart[1], 1);
    const int16_t head = static_cast<int16_t>(c.expected.size());
    EXPECT_EQ(e()->groups.groupHead[1], head);
    EXPECT_EQ(resumed_, head);
    EXPECT_EQ(e()->clause.predicateCount, 1);
    for (size_t k = 0; k < c.expected.size(); ++k) {
      const int16_t i = static_cast<int16_t>(k + 1);
      EXPECT_EQ(Text(i).substr(0, c.expected[k].text.size()), c.expected[k].text) << "word " << i;
      EXPECT_EQ(Paradigm(i), c.expected[k].paradigm) << "word " << i;
      EXPECT_EQ(Form(i), c.expected[k].form) << "word " << i;
    }
  }
}

TEST_F(VerbChainTest, GroupCodeLetters) {
  Sentence({"v6 | x/903/1", "e0 | com/904/1", ".0"});
  Build();
  const char* code = e()->words[2].code;  // the pushed code sits on the head
  EXPECT_EQ(code[0], 'v');
  EXPECT_EQ(code[6], 'p');      // perfect
  EXPECT_EQ(code[1302], '2');   // two verbal words
  EXPECT_EQ(code[1325], 'p');   // the main form is a participle
}

// The main verb's features reach the pushed code: a plain verb's letters 5-15
// at 12-22 (the complement kind 'b' of a verb of saying at 17, where the
// "that" rules read it) and its long block.
TEST_F(VerbChainTest, MainVerbFeaturesReachTheGroupCode) {
  Sentence({"v0 10=b 12=t 140=1 | conoc/904/1", "\xAF | que", "m00e3mP | \x82l/32000/0", "x0 | duerm/904/1", ".0"});
  Build();
  ASSERT_EQ(e()->groups.groupCount, 1);
  const char* code = e()->words[1].code;
  EXPECT_EQ(code[0], 'v');
  EXPECT_EQ(code[16], 'b');
  EXPECT_EQ(code[18], 't');
  EXPECT_EQ(code[139], '1');
}

TEST_F(VerbChainTest, BeDeclinesInMode1AndProbeChangesNothing) {
  Sentence({"v1 | x/903/1", "g0 | com/904/1", ".0"});
  int16_t start = 1, first = 1, head = 1;
  char code[1537];
  EXPECT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, kChainMode1), 0);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(head, 1);

  char before[1537] = {};
  std::memcpy(before, e()->groups.chainCode, 1537);
  e()->groups.firstAuxiliaryWord = 3;
  EXPECT_EQ(ProbeVerbChain(e(), 1, 0, 1, 0), 2);
  EXPECT_EQ(ProbeVerbChain(e(), 0, 0, 1, 2), 1);
  EXPECT_EQ(ProbeVerbChain(e(), 0, 0, 1, 3), 0);
  EXPECT_EQ(e()->groups.firstAuxiliaryWord, 3);
  EXPECT_EQ(e()->groups.chainCodePointer, code);
  EXPECT_EQ(Text(1), "x#");
  EXPECT_EQ(Form(2), 1);
  EXPECT_EQ(e()->groups.groupCount, 0);

  // In mode 0 the same chain is read (in mode 2).
  start = first = head = 1;
  EXPECT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, 0), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(head, 2);
}

// In mode 1 the direct continuation declines when the caller's head is its
// group's first word, and the words keep their translations.
TEST_F(VerbChainTest, Mode1DeclinesForTheCallersOwnFirstWord) {
  Sentence({"v6 | x/903/1", "e0 | com/904/1", ".0"});
  int16_t start = 1, first = 1, head = 1;
  char code[1537];
  EXPECT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, kChainMode1), 0);
  EXPECT_EQ(head, 1);
  EXPECT_EQ(Text(1), "x#");
  EXPECT_EQ(Form(2), 1);
  start = first = 1;
  head = 2;
  EXPECT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, kChainMode1), 1);
  EXPECT_EQ(head, 2);
  EXPECT_EQ(Form(2), 61);
}

// A verb coordinated with an earlier group is a predicate of its own: the
// group code carries its verb features, and its '=' readings go.
TEST_F(VerbChainTest, CoordinatedVerbGroupTakesTheVerbFeatures) {
  Sentence({"v0 140=1 | =\tvend/903/1 ; conoc/904/1", ".0"});
  MakeCoordinatedVerbGroup(e(), 1);
  ASSERT_EQ(e()->groups.groupCount, 1);
  EXPECT_EQ(e()->words[1].code[0], 'v');
  EXPECT_EQ(e()->words[1].code[139], '1');
  EXPECT_EQ(Text(1), "conoc#");
  EXPECT_EQ(e()->clause.predicateCount, 1);
}

TEST_F(VerbChainTest, RecomputeModeWritesTheHeadCodeOnly) {
  Sentence({"v6 | x/903/1", "e0 | com/904/1", ".0"});
  int16_t w = 1, end = 0;
  BuildMainVerbGroup(e(), &w, &end, 0, 1);
  EXPECT_EQ(e()->groups.groupCount, 0);
  EXPECT_EQ(e()->clause.predicateCount, 0);
  EXPECT_EQ(e()->words[2].code[6], 'p');
}

TEST_F(VerbChainTest, CommaBetweenTwoAdverbsTakesNoSlot) {
  // has, quickly , carefully eaten: the comma stands between two adverbs
  Sentence({"v6 | x/903/1", "d0", ",0", "d0", "e0 | com/904/1", ".0"});
  Build();
  EXPECT_EQ(e()->groups.groupHead[1], 5);
  EXPECT_EQ(Form(5), 61);
  // has, quickly, eaten: the second comma takes back the slot of the first
  Sentence({"v6 | x/903/1", ",0", "d0", ",0", "e0 | com/904/1", ".0"});
  Build();
  EXPECT_EQ(e()->groups.groupHead[1], 5);
  EXPECT_EQ(Text(1), "h#");
  EXPECT_EQ(Form(5), 61);
}

TEST_F(VerbChainTest, HaveJustAndHadBetter) {
  // has just arrived: "acabar de" with the infinitive, "just" emptied
  Sentence({"v6 | x/903/1", "d0 5=1 | justo", "e0 | lleg/903/1", ".0"});
  Build();
  EXPECT_EQ(Text(1), "acab#");
  EXPECT_EQ(Paradigm(1), 903);
  EXPECT_EQ(Text(2), "#");
  EXPECT_EQ(Form(3), 1);
  EXPECT_EQ(e()->words[3].code[1276], '-');

  // had better go: "deber" on had, "better" emptied; had, now the modal of
  // "should" (8 'd', 9 's'), takes the conditional: "deber\xA1a ir"
  Sentence({"v6 7=p | x/903/1", "09 | mejor", "i0 4=p | ir/908/1", ".0"});
  char* block = GetClassBlockAt(e(), 2, 'd');
  ASSERT_NE(block, nullptr);
  block[1] = '\xAB';
  ASSERT_NE(IsFiniteVerbAt(e(), 3), 0);
  Build();
  EXPECT_EQ(Text(1), "deb#");
  EXPECT_EQ(Paradigm(1), 904);
  EXPECT_EQ(Form(1), 52);
  EXPECT_EQ(Text(2), "#");
  EXPECT_EQ(Paradigm(2), 32000);
}

// The modal's letters give the chain's tense: should and might the
// conditional, may the present but in a perfect chain.
TEST_F(VerbChainTest, ModalLettersGiveTheTenseOfTheChain) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    int16_t form;
  } cases[] = {
      {"should go", {"v3 8=d 9=s | deb/904/1", "v0 | ir/908/1", ".0"}, 52},
      {"might go", {"v3 9=g | pod/904/1", "v0 | ir/908/1", ".0"}, 52},
      {"ought go", {"v3 9=o | deb/904/1", "v0 | ir/908/1", ".0"}, 52},
      {"may go", {"v3 9=m | pod/904/1", "v0 | ir/908/1", ".0"}, 10},
      {"may have gone", {"v3 9=m | pod/904/1", "i6 | h/901/1", "e0 | ido/908/1", ".0"}, 52},
      {"can go", {"v3 | pod/904/1", "v0 | ir/908/1", ".0"}, 10},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    Build();
    EXPECT_EQ(Form(1), c.form) << c.name;
  }
}

// will get killed: three slots, unless the words from the participle on
// form a group of their own; then "will get" is read as pattern 17.
TEST_F(VerbChainTest, GetPassiveYieldsToAGroupAfterIt) {
  const struct {
    const char* name;
    std::vector<std::string> words;
    int16_t head;
  } cases[] = {
      {"will get killed.", {"v2 | x/903/1", "i0 13=g | x/903/1", "ze | mat/903/1", ".0"}, 3},
      {"will get tired men.", {"v2 | x/903/1", "i0 13=g | x/903/1", "ze | cans/903/1", "n00m | hombre", ".0"}, 2},
  };
  for (const auto& c : cases) {
    Sentence(c.words);
    Build();
    SCOPED_TRACE(c.name);
    ASSERT_GE(e()->groups.groupCount, 1);
    EXPECT_EQ(e()->groups.groupHead[1], c.head);
    EXPECT_EQ(Letter(c.head, 1303), c.head == 3 ? '3' : '2');
  }
}

// "not" is an auxiliary-like adverb (3 'f') with the negation letter 'n':
// after "do" the chain is the negated one, never the emphatic "realmente",
// and the group code tells where the negation stands.
TEST_F(VerbChainTest, NegatingAdverbInTheChain) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t head;
    char mark1259;
  } cases[] = {
      {"does not speak", {"v5 | h/909/10", "d0 3=f 5=n | no", "v0 | habl/903/1", ".0"}, 3, 'n'},
      {"is not big", {"v1 | x/903/1", "d0 3=f 5=n | no", "a0 | grand", ".0"}, 1, 'a'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.words);
    Build();
    EXPECT_NE(Text(1), "realmente#");
    EXPECT_EQ(Text(2), "no#");
    EXPECT_EQ(e()->words[c.head].code[1258], c.mark1259);
  }
  // Without the auxiliary adverb, "do" before a verb is emphatic.
  Sentence({"v5 | h/909/10", "v0 | habl/903/1", ".0"});
  Build();
  EXPECT_EQ(Text(1), "realmente#");
  // Unless the word after it already says so (do really speak).
  Sentence({"v5 | h/909/10", "d0 | realmente", "v0 | habl/903/1", ".0"});
  Build();
  EXPECT_NE(Text(1), "realmente#");
  EXPECT_EQ(Text(2), "realmente#");
}

// A transitive -ing form ('t' at 12) of subclass 'f' or '3' that ends the
// verb group is read as an adjective, so "be" stands alone ("is
// interesting"); with an object after it, without the letter or of another
// subclass it is the continuous form.
TEST_F(VerbChainTest, TransitiveIngFormWithNothingAfterItIsAnAdjective) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t head;
  } cases[] = {
      {"is interesting .", {"v1 | x/903/1", "gf 12=t | interes/903/1", ".0"}, 1},
      {"is amusing ,", {"v1 | x/903/1", "g3 12=t | divert/905/1", ",0", "c0", ".0"}, 1},
      {"is interesting me", {"v1 | x/903/1", "gf 12=t | interes/903/1", "m00e1mP | /701/2", ".0"}, 2},
      {"is interesting, no 't'", {"v1 | x/903/1", "gf | interes/903/1", ".0"}, 2},
      {"is eating", {"v1 | x/903/1", "g0 12=t | com/904/1", ".0"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.words);
    Build();
    ASSERT_GE(e()->groups.groupCount, 1);
    EXPECT_EQ(e()->groups.groupHead[1], c.head);
  }
}

TEST_F(VerbChainTest, BeCompletionLetterBeforeWhatFollows) {
  struct Case {
    std::vector<std::string> words;
    char at19;
    char at9;
  } cases[] = {
      {{"v1 | x/903/1", "p0 5=h", "n00e", ".0"}, 'i', '0'},  // an "of"-class preposition
      {{"v1 | x/903/1", "p0", "n00e", ".0"}, 'r', '0'},      // another preposition
      {{"v1 | x/903/1", "n00e", ".0"}, 't', '0'},            // nothing of the kind
  };
  for (const Case& c : cases) {
    Sentence(c.words);
    Build();
    SCOPED_TRACE(c.words[1]);
    const char* code = e()->words[1].code;
    EXPECT_EQ(code[18], c.at19);
    EXPECT_EQ(code[8], c.at9);
    EXPECT_EQ(code[13], 'r');
  }
}

// be + to + a verb without the construction (flag 0x80): position 9 '1',
// and so position 19 '0'.
TEST_F(VerbChainTest, BeToMarksPosition9) {
  Sentence({"v1 | /902/10 ; est/907/10", "=0 | a", "v0 | sal/905/1", ".0"});
  int16_t start = 1, first = 1, head = 1;
  char code[1537];
  ASSERT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, kChainAfterTo), 1);
  EXPECT_EQ(head, 1);
  EXPECT_EQ(code[8], '1');
  EXPECT_EQ(code[18], '0');
  // be + an adjective-adverb whose adjective letter 3 is of the "hdige+cbs"
  // kinds + to: no construction, position 9 '1'.
  Sentence({"v1 | /902/10 ; est/907/10", "09 6=h | x", "=0 | a", "v0 | sal/905/1", ".0"});
  start = first = head = 1;
  ASSERT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, 0), 1);
  EXPECT_EQ(code[8], '1');
  EXPECT_NE(Text(1).substr(0, 4), "deb#");
  EXPECT_EQ(Text(3), "a#");
  // Without the letter position 9 stays '0'.
  Sentence({"v1 | /902/10 ; est/907/10", "09 | x", "=0 | a", "v0 | sal/905/1", ".0"});
  start = first = head = 1;
  ASSERT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, 0), 1);
  EXPECT_EQ(code[8], '0');
}

// was arrested and charged and fined: each lone participle continues the
// open predicate; its partner is marked 'c', its own group 'e', and the
// first predicate 'b'. The third form passes over the 'e' of the second
// when it looks for the first.
TEST_F(VerbChainTest, PredicateContinuationMarks) {
  Sentence({"n00e | hombre", "v1 | /902/16", "e0 | arrest/903/1", "c0 | y", "e0 | cobr/903/1", "c0 | y",
            "e0 | mult/903/1", ".0"});
  Build(2);
  PushGroup(e(), e()->words[4].code, 4, 4);
  Build(5);
  EXPECT_EQ(e()->clause.predicateCount, 2);
  EXPECT_EQ(Letter(3, 1323), 'b');
  EXPECT_EQ(Letter(5, 1323), 'e');
  PushGroup(e(), e()->words[6].code, 6, 6);
  Build(7);
  EXPECT_EQ(e()->clause.predicateCount, 3);
  EXPECT_EQ(Letter(3, 1323), 'b');
  EXPECT_EQ(Letter(5, 1323), 'c');
  EXPECT_EQ(Letter(7, 1323), 'e');
  EXPECT_EQ(Letter(6, 1225), 'v');
  EXPECT_EQ(Form(7), 61);
}

TEST_F(VerbChainTest, PlacePrepositionBeforePunctuationBecomesConnected) {
  Sentence({"v1 | x/903/1", "p0 5=l", ".0"});
  Build();
  EXPECT_EQ(Text(2), "conectad#");
  EXPECT_EQ(Paradigm(2), 601);
  EXPECT_EQ(Letter(2, 1), 'a');
}

TEST_F(VerbChainTest, OtherSubclassesBuildNothing) {
  Sentence({"v9 | x/903/1", ".0"});
  Build();
  EXPECT_EQ(e()->groups.groupCount, 0);
}


// Constructions with "to": have to, be to.
TEST_F(VerbChainTest, HaveToAndBeTo) {
  // You have to go: "tener que" on have, to vanishes, the group is modal
  Sentence({"m0 | t\xA3", "v6 | t/906/13 ; h/901/13", "=0 | a", "v0 | ir/908/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(2), "t&que#");
  EXPECT_EQ(Paradigm(2), 906);
  EXPECT_EQ(Form(2), 13);  // the form have had
  EXPECT_EQ(Text(3), "#");
  EXPECT_EQ(Letter(3, 1), '=');
  ASSERT_EQ(e()->groups.groupCount, 1);
  EXPECT_EQ(e()->groups.groupStart[1], 2);
  EXPECT_EQ(e()->groups.groupHead[1], 4);
  EXPECT_EQ(Letter(4, 5), 'm');
  EXPECT_EQ(Letter(4, 1233), 'i');
  EXPECT_EQ(Letter(2, 1276), 'm');

  // He is to leave: "deber" first among the readings of is
  Sentence({"m0 | \xE9l", "v1 | /902/10 ; est/907/10", "=0 | a", "v0 | sal/905/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(2).substr(0, 4), "deb#");
  EXPECT_EQ(Paradigm(2), 904);
  EXPECT_EQ(e()->words[2].paradigms[1], 902);
  EXPECT_EQ(e()->words[2].paradigms[2], 902);
  EXPECT_EQ(Text(3), "#");
  EXPECT_EQ(e()->groups.groupHead[1], 4);
  EXPECT_EQ(Letter(4, 1233), 'b');
}


// After a modal of obligation "have to" turns conditional: "deber" in the
// verb base + 4 on have, in the chain's conditional. A passive chain never takes a "to" construction.
TEST_F(VerbChainTest, ModalHaveToAndPassiveTo) {
  Sentence({"m0 | usted", "v3 9=s | deb/904/1", "i6 | t/906/1 ; h/901/1", "=0 | a", "v0 | ir/908/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(3), "deb#");
  EXPECT_EQ(Paradigm(3), 904);
  EXPECT_EQ(Form(3), 52);  // the conditional of the chain: "deber\xA1a"
  EXPECT_EQ(Text(4), "#");

  // was asked to go: the chain ends at the participle, "to" keeps its text
  Sentence({"m0 | \xE9l", "v1 7=p | /902/16", "e0 | ped/904/1", "=0 | a", "v0 | ir/908/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(4), "a#");
  EXPECT_NE(Letter(2, 1233), 'b');
  EXPECT_NE(Text(2).substr(0, 4), "deb#");
}

// be going to: "going" read as the 'g' adverb. The infinitive's reading
// takes the place of be with the synthetic future (the conditional after a
// past) and to and the infinitive's own place vanish. Without the 'g' letter
// be is "deber".
TEST_F(VerbChainTest, BeGoingToIsTheFuture) {
  struct Case {
    const char* be;
    int16_t form;
  };
  const Case cases[] = {
      {"v1 6=e | /902/10 ; est/907/10", 4},       // it is going to rain
      {"v1 6=m | /902/13 ; est/907/13", 7},       // they are going to
      {"v1 6=e 7=p | /902/16 ; est/907/16", 52},  // she was going to
      {"v1 6=m 7=p | /902/19 ; est/907/19", 55},  // they were going to
  };
  for (const Case& c : cases) {
    Sentence({"m0 | ello", c.be, "d0 5=g | yendo ; \xBE\t", "=0 | a", "v0 | llov/904/1", ".0"});
    Build(2);
    SCOPED_TRACE(c.be);
    ASSERT_EQ(e()->groups.groupCount, 1);
    EXPECT_EQ(Form(2), c.form);
    EXPECT_EQ(Letter(2, 1), 'v');
    EXPECT_EQ(Letter(2, 1233), 'l');
    EXPECT_NE(Letter(2, 1276), 'm');
    EXPECT_EQ(Letter(3, 1101), 'L');
    EXPECT_EQ(Text(4), "#");
    EXPECT_EQ(Text(5), "#");
    EXPECT_EQ(Code(5, 1, 8), "d0000000");
  }
  Sentence({"m0 | ello", "v1 | /902/10 ; est/907/10", "d0 | ya", "=0 | a", "v0 | llov/904/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(2).substr(0, 4), "deb#");
  EXPECT_EQ(Letter(2, 1233), 'b');
}

// was arrested and charged: the lone participle borrows from its partner.
TEST_F(VerbChainTest, LoneParticipleContinuesItsPartner) {
  const std::vector<std::string> words = {"n00e | hombre", "v1 | /902/16", "e0 | arrest/903/1", "c0 | y",
                                          "e0 | cobr/903/1", ".0"};
  auto firstGroup = [&]() {
    Sentence(words);
    Build(2);
    PushGroup(e(), e()->words[4].code, 4, 4);
  };
  auto lone = [&](char* code) {
    int16_t start = 5, first = 5, head = 5;
    const int16_t built = BuildAuxiliaryGroup(e(), &start, &first, &head, code, kChainMode1);
    EXPECT_EQ(head, 5);
    return built;
  };
  char code[1537];
  // The top group of the stack is never the partner: with nothing pushed
  // after "was arrested" the search finds none.
  Sentence(words);
  Build(2);
  e()->words[3].code[1303] = 'a';
  EXPECT_EQ(FindCoordinatedVerbGroup(e(), 5, 8), 0);
  PushGroup(e(), e()->words[4].code, 4, 4);
  EXPECT_NE(FindCoordinatedVerbGroup(e(), 5, 8), 0);

  // The partner is the open predicate: the predicate continuation.
  firstGroup();
  const std::string partner = Code(3, 1, 11);
  ASSERT_EQ(lone(code), 1);
  EXPECT_EQ(std::string(code, 11), partner);
  EXPECT_EQ(Letter(3, 1323), 'b');  // the only predicate is F too: it opens the chain
  EXPECT_EQ(code[1322], 'e');
  EXPECT_EQ(Letter(4, 1225), 'v');
  EXPECT_EQ(Form(5), 61);

  // A partner that is a member already leaves the stack search to it: the
  // group continuation, with the member letters counted on.
  firstGroup();
  e()->words[3].code[1303] = 'a';
  ASSERT_EQ(lone(code), 1);
  EXPECT_EQ(std::string(code, 11), partner);
  EXPECT_EQ(Letter(4, 1225), 'i');
  EXPECT_EQ(Letter(3, 1304), 'a');  // the partner is member a
  EXPECT_EQ(code[1302], '2');        // the count goes on from its two words
  EXPECT_EQ(code[1303], 'b');

  // A lone passive participle ("been charged", pattern 16): the participle
  // gets form 61 and its first word the 902 paradigm with the form borrowed
  // from the partner's auxiliary.
  Sentence({"n00e | hombre", "v1 | /902/16", "e0 | arrest/903/1", "c0 | y", "e1 | x/903/1", "e0 | cobr/903/1", ".0"});
  Build(2);
  PushGroup(e(), e()->words[4].code, 4, 4);
  e()->words[3].code[1303] = 'a';
  const int16_t borrowed = Form(2);  // "was" as the partner's chain left it
  {
    int16_t start = 5, first = 5, head = 5;
    ASSERT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, kChainMode1), 1);
    EXPECT_EQ(head, 6);
  }
  EXPECT_EQ(Form(6), 61);
  EXPECT_EQ(Paradigm(5), 902);
  EXPECT_EQ(Form(5), borrowed);
  EXPECT_NE(borrowed, 1);

  // A relative pronoun between the two prevents it.
  Sentence({"n00e | hombre", "v1 | /902/16", "e0 | arrest/903/1", "m0 6=r | que", "c0 | y", "e0 | cobr/903/1", ".0"});
  Build(2);
  PushGroup(e(), e()->words[4].code, 4, 4);
  PushGroup(e(), e()->words[5].code, 5, 5);
  e()->words[3].code[1303] = 'a';
  EXPECT_EQ(FindCoordinatedVerbGroup(e(), 6, 8), 0);
  e()->words[4].code[5] = '0';
  EXPECT_NE(FindCoordinatedVerbGroup(e(), 6, 8), 0);
  // So do a connector and a closing bracket without its opening one.
  for (char category : {'j', ')'}) {
    SCOPED_TRACE(category);
    e()->words[4].code[0] = category;
    EXPECT_EQ(FindCoordinatedVerbGroup(e(), 6, 8), 0);
  }
  e()->words[4].code[0] = 'm';
  // With flag 0x8 the partner must carry 'i' at 1310; the search then tries
  // again without the flag.
  const char mark = e()->words[3].code[1309];
  e()->words[3].code[1309] = ' ';
  EXPECT_EQ(MatchCoordinatedVerbGroup(e(), 6, 8), 0);
  EXPECT_NE(MatchCoordinatedVerbGroup(e(), 6, 0), 0);
  EXPECT_NE(FindCoordinatedVerbGroup(e(), 6, 8), 0);
  e()->words[3].code[1309] = 'i';
  EXPECT_NE(MatchCoordinatedVerbGroup(e(), 6, 8), 0);
  e()->words[3].code[1309] = mark;
  // A lone future, modal or conditional auxiliary is never coordinated.
  for (char subclass : {'2', '3', '4'}) {
    SCOPED_TRACE(subclass);
    e()->words[6].code[0] = 'v';
    e()->words[6].code[1] = subclass;
    EXPECT_EQ(FindCoordinatedVerbGroup(e(), 6, 0), 0);
    EXPECT_EQ(FindCoordinatedPredicate(e(), 6, 0), 0);
  }
}


// A lone 'z' form with 'r' at 12 after a predicate head with 'p' at 4 (and
// a letter at 6) continues it only before a closing preposition ('d' or '7'
// at 5), directly or, for a form with 'f' or 'b' at 9, after its object.
TEST_F(VerbChainTest, LoneFormAfterAPrepositionalHeadNeedsItsClosingPreposition) {
  struct Case {
    const char* form;
    const char* next;
    const char* after;
    bool continues;
  } cases[] = {
      {"z0 12=r", "p0 5=f", "n00e", false},  // "paid for the house"
      {"z0 12=r", "p0 5=d", "n00e", true},   // "paid by ..."
      {"z0 12=r", "p0 5=7", "n00e", true},
      {"z0 12=r", ".0", ".0", true},         // punctuation after the form
      {"z0 12=r 9=f", "n00e", "p0 5=d", true},
      {"z0 12=r 9=f", "n00e", "p0 5=f", false},
      {"z0 12=r", "n00e", "p0 5=d", false},  // no 'f' or 'b' at 9
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " / " + c.next + " / " + c.after);
    Sentence({"n00e | casa", "v1 | /902/16", "e0 | constru/903/1", "d0 | ayer", "c0 | y", c.form, c.next, c.after,
              ".0"});
    char* head = e()->words[3].code;
    head[3] = 'p';
    head[4] = '0';
    head[5] = 'x';
    head[1325] = 'p';
    e()->groups.groupStart[1] = 2;
    e()->groups.groupHead[1] = 3;
    e()->clause.predicateCount = 1;
    e()->clause.predicates[0] = 1;
    EXPECT_EQ(FindCoordinatedPredicate(e(), 6, 0), c.continues ? 1 : 0);
  }
}

// "Should you need help": should at the clause start reads "si" and builds
// a connector code.
TEST_F(VerbChainTest, ShouldAtTheClauseStartIsSi) {
  Sentence({"v3 9=s | deb/904/1", "m0 7=P | usted", "v0 | necesit/903/1", "n00e | ayuda", ".0"});
  int16_t start = 1, first = 1, head = 1;
  char code[1537];
  EXPECT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, 0), 1);
  EXPECT_EQ(code[0], 'j');
  EXPECT_EQ(Text(1), "si#");
  EXPECT_EQ(start, 1);
  // Not in a question, nor after another word.
  Sentence({"n00e", "v3 9=s | deb/904/1", "m0 7=P | usted", "v0 | necesit/903/1", ".0"});
  start = first = head = 2;
  BuildAuxiliaryGroup(e(), &start, &first, &head, code, 0);
  EXPECT_EQ(Text(2), "deb#");
}


// A word marked 'v' at 1217 after the main verb moves before it.
TEST_F(VerbChainTest, MarkedWordMovesBeforeTheMainVerb) {
  Sentence({"v6 | x/903/1", "e0 | com/904/1", "d0 1217=v | ya", ".0"});
  Build();
  EXPECT_EQ(Text(2), "ya#");
  EXPECT_EQ(Text(3).substr(0, 3), "com");
  EXPECT_EQ(Form(3), 61);
  EXPECT_EQ(e()->groups.groupHead[1], 3);
  EXPECT_EQ(resumed_, 3);
}

// The degree words inside a chain, and those before a lone coordinated form,
// are settled with the chain: the verbal words are their boundaries, so one
// right before the main verb gets 'x' at 1101.
TEST_F(VerbChainTest, DegreeWordsOfTheChainAreSettled) {
  // has more eaten
  Sentence({"v6 | x/903/1", "0r 4=m | m\xA0s", "e0 | com/904/1", ".0"});
  Build();
  EXPECT_EQ(Letter(2, 1101), 'x');
  EXPECT_EQ(Text(2), "m\xA0s#");

  // was arrested and then charged: the lone form's stretch starts after "and"
  Sentence({"n00e | hombre", "v1 | /902/16", "e0 | arrest/903/1", "c0 | y", "d0 6=m | luego",
            "e0 | cobr/903/1", ".0"});
  Build(2);
  PushGroup(e(), e()->words[4].code, 4, 4);
  int16_t start = 6, first = 6, head = 6;
  char code[1537];
  ASSERT_EQ(BuildAuxiliaryGroup(e(), &start, &first, &head, code, kChainMode1), 1);
  EXPECT_EQ(Letter(5, 1101), 'x');
  EXPECT_NE(Letter(4, 1101), 'x');

  // An 'H' adverb after a modal of that kind loses its own text.
  // The modal itself becomes "c" (969) and the verb its infinitive.
  Sentence({"v3 7=p 8=c | x/903/1", "d0 5=H | m\xA0s bien", "v0 | ir/908/1", ".0"});
  Build();
  EXPECT_EQ(Text(2), "#");
  EXPECT_EQ(Text(1), "c#");
  EXPECT_EQ(Paradigm(1), 969);
  EXPECT_EQ(Form(3), 1);
}

}  // namespace
}  // namespace en_es
