// The main-verb builder's own readings of a verb word and the inverted
// auxiliary of questions and inversions.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/tests/group_fixture.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/synthesis/word_forms.h"

namespace en_es {

// The form setter of the synthesis stage, reduced to the first variant.
void SetWordFormCode(CEngine* e, int16_t i, int16_t n) {
  if (i >= 1 && i <= e->wordCount) e->words[i].forms[0] = n;
}
// The translation edit of the synthesis, reduced to a text before the first
// variant; the paradigm and form of the last call are kept.
struct PrependedWord {
  int16_t paradigm = 0;
  int16_t form = 0;
};
PrependedWord g_prepended;
void PrependWordToTranslation(CEngine* e, int16_t i, const char* w, int16_t paradigm, int16_t form) {
  if (i < 1 || i > e->wordCount) return;
  g_prepended = {paradigm, form};
  std::string text = std::string(w) + " " + e->words[i].translation;
  std::strcpy(e->words[i].translation, text.c_str());
}

// The word search of the transfer: the nearest word in the distances whose
// position holds a letter of the set, stopping at ".!?:;".
int16_t FindWordWithLetter(CEngine* e, int16_t i, int16_t lo, int16_t hi, int16_t direction, int16_t position,
                           const char* letters) {
  for (int d = 1; d <= hi; ++d) {
    const int j = direction == 1 ? i - d : i + d;
    if (j < 1 || j > e->wordCount) return 0;
    const char c = e->words[j].code[position - 1];
    if (d >= lo && c != '\0' && std::strchr(letters, c) != nullptr) return static_cast<int16_t>(j);
    if (std::strchr(".!?:;", e->words[j].code[0]) != nullptr) return 0;
  }
  return 0;
}

namespace {

class MainVerbTest : public GroupTest {
 protected:
  // The builder on word w with the clause starting after word b.
  void Build(int16_t w, int16_t b = 0, int flags = 0) {
    int16_t end = 0;
    BuildMainVerbGroup(e(), &w, &end, b, flags);
    resumed_ = w;
  }
  std::string Text(int16_t i) const { return engine_->words[i].translation; }
  int16_t Paradigm(int16_t i) const { return engine_->words[i].paradigms[0]; }
  int16_t resumed_ = 0;
};

// The lexical readings that give the verb word a reading of its own.
TEST_F(MainVerbTest, ReadingsOfTheirOwn) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    int16_t w;
    const char* text;  // of word w afterwards
    int16_t paradigm;
    const char* code;  // its first letters
  } cases[] = {
      {"may before a noun is the month", {"v3 9=m | pod/904/1", "n00e | x", ".0"}, 1, "mayo#", 301, "n00ec"},
      {"may before a pronoun stays", {"v3 9=m | pod/904/1", "m0", "v0 | ir/908/1", ".0"}, 1, "pod#", 904, "v"},
      {"may before a finite verb stays", {"v3 9=m | pod/904/1", "v0 | ir/908/1", ".0"}, 1, "pod#", 904, "v"},
      {"may before an 'f' word stays", {"v3 9=m | pod/904/1", "f0 | no", "v0 | ir/908/1", ".0"}, 1, "pod#", 904, "v"},
      {"the will", {"t00e", "v2 4=6 | @", ".0"}, 2, "voluntad#", 452, "n00ec010o"},
      {"the must", {"t00e", "v3 9=g | deb/904/1", ".0"}, 2, "fuerza#", 451, "n00ec010o"},
      {"will before a finite verb stays", {"n00e", "v2 4=6 | @", "v0 | ir/908/1", ".0"}, 2, "#", 32000, "v"},
      {"tag question", {"n00e", ",0", "v1 | x/903/1", "m0 7=P | ello", "?0"}, 3, "verdad#", 32000, "d000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sentence(c.words);
    Build(c.w);
    EXPECT_EQ(Text(c.w), c.text);
    EXPECT_EQ(Paradigm(c.w), c.paradigm);
    EXPECT_EQ(Code(c.w, 1, static_cast<int>(std::strlen(c.code))), c.code);
  }
  // The tag question empties the pronoun too.
  EXPECT_EQ(Text(4), "#");
  // The month carries its date letters.
  Sentence({"v3 9=m | pod/904/1", "n00e | x", ".0"});
  Build(1);
  EXPECT_EQ(Code(1, 7, 9), "00o");
  EXPECT_EQ(Letter(1, 6), '\xA1');
  EXPECT_EQ(Letter(1, 1210), '\xA1');
  EXPECT_EQ(e()->groups.groupCount, 1);
}

TEST_F(MainVerbTest, ConditionalBeforeYou) {
  Sentence({"v4 | @", "m0 5=2 | usted", "v0 | ayud/903/1", ".0"});
  Build(1);
  EXPECT_EQ(Text(1), "podr\xA1" "a usted#");
  EXPECT_EQ(Text(2), "@#");
  EXPECT_EQ(resumed_, 2);
  ASSERT_EQ(e()->groups.groupCount, 1);
  EXPECT_EQ(e()->groups.groupStart[1], 1);
  EXPECT_EQ(e()->groups.groupHead[1], 2);
  EXPECT_EQ(Code(2, 1, 10), "v300000000");
  EXPECT_EQ(Letter(2, 12), 'l');
}

// can , the man says , swim: the modal moves onto the second comma, and no
// two words share a word id afterwards.
TEST_F(MainVerbTest, AuxiliaryMovesOverAParenthesis) {
  Sentence({"v3 | pod/904/1", ",0", "n00e", "n00e", "n00e", ",0", "v0 | nad/903/1", ".0"});
  for (int16_t i = 1; i <= 8; ++i) e()->words[i].paradigms[kWordArraySize - 1] = static_cast<int16_t>(100 + i);
  Build(1);
  EXPECT_EQ(Code(6, 1, 2), "v3");
  EXPECT_EQ(Text(6), "pod#");
  EXPECT_EQ(Code(1, 1, 7), "d000000");
  EXPECT_EQ(Text(1), "#");
  EXPECT_EQ(e()->words[6].paradigms[kWordArraySize - 1], 101);
  EXPECT_EQ(e()->words[1].paradigms[kWordArraySize - 1], 106);

  // Two words only between the commas: nothing moves.
  Sentence({"v3 | pod/904/1", ",0", "n00e", ",0", "v0 | nad/903/1", ".0"});
  Build(1);
  EXPECT_EQ(Code(4, 1, 2), ",0");
}

TEST_F(MainVerbTest, InvertedAuxiliaries) {
  // does he know?: does moves behind the subject, the pass resumes before it
  Sentence({"v5 | h/909/1", "m0 7=P | \xE9l", "v0 | cono/912/1", "?0"});
  Build(1);
  EXPECT_EQ(Code(1, 1, 2), "m0");
  EXPECT_EQ(Code(2, 1, 2), "v5");
  EXPECT_EQ(Letter(2, 22), 'T');
  EXPECT_EQ(Letter(2, 15), 'x');
  EXPECT_EQ(Letter(1, 1205), 'b');
  EXPECT_EQ(resumed_, 0);
  EXPECT_EQ(e()->groups.groupCount, 0);

  // does she work here?: a noun that may be a verb is still the main verb
  Sentence({"v5 | h/909/1", "m0 7=P | ella", "n70e | trabajo/301/1", "d0 | aqu\xA1", "?0"});
  Build(1);
  EXPECT_EQ(Code(1, 1, 2), "m0");
  EXPECT_EQ(Code(2, 1, 2), "v5");
  EXPECT_EQ(Letter(2, 15), 'x');
  // does he like coffee?: so is a preposition that may be a verb, also
  // without "to" after it
  Sentence({"v5 | h/909/1", "m0 7=P | \xE9l", "0p | gust/903/1", "n00e | caf\x82/301/1", "?0"});
  Build(1);
  EXPECT_EQ(Code(1, 1, 2), "m0");
  EXPECT_EQ(Code(2, 1, 2), "v5");
  EXPECT_EQ(Letter(2, 15), 'x');
  // a plain noun is not: does the work matter?
  Sentence({"v5 | h/909/1", "t00e", "n00e | trabajo/301/1", "d0 | aqu\xA1", "?0"});
  Build(1);
  EXPECT_EQ(Code(2, 1, 1), "t");
  EXPECT_NE(Letter(1, 22), 'T');

  // nor do I: "tampoco"
  Sentence({"c0 5=n | ni", "v5 | h/909/1", "m0 7=P | yo", "v0 | cono/912/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(1), "tampoco#");
  EXPECT_EQ(Code(3, 1, 2), "v5");

  // had I known: "si" before the subject
  Sentence({"v6 7=p | h/901/1", "m0 7=P | yo", "e0 | sab/904/1", ",0", "n00e", ".0"});
  Build(1);
  EXPECT_EQ(Code(2, 1, 2), "v6");
  EXPECT_EQ(Text(1).substr(0, 3), "si ");

  // A '?' right after the subject stops it: does he?
  Sentence({"v5 | h/909/1", "m0 7=P | \xE9l", "?0"});
  Build(1);
  EXPECT_EQ(Code(2, 1, 2), "m0");
  EXPECT_NE(Letter(1, 22), 'T');
}

TEST_F(MainVerbTest, FrontedAdverbMakesTheClosingPrepositionCuando) {
  // no sooner had he left than ...: the "than" preposition with '8' at 5
  Sentence({"d0 5=G | no antes", "v6 | h/901/1", "m0 7=P | \xE9l", "e0 | sal/905/1", "p0 5=8 | que", "n00e", ".0"});
  Build(2);
  EXPECT_EQ(Text(5), "cuando#");
  EXPECT_EQ(Letter(5, 1), 'j');
  EXPECT_EQ(Letter(5, 1144), 's');
}

// An adverb of the chain that links a later "than": "rather" after a
// conditional is preferir and makes "than" a linking "a"; a 'G' adverb
// without one makes it "cuando".
TEST_F(MainVerbTest, ConnectiveAdverbsOfTheChain) {
  auto form = [&](int16_t i) { return e()->words[i].forms[0]; };
  // would rather go: pattern 26, "pref" on would, go in form 1
  Sentence({"m0 | yo", "v4 | @", "d0 5=j | bastante", "v0 | ir/908/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(2), "pref#");
  EXPECT_EQ(Paradigm(2), 1000);
  EXPECT_EQ(form(2), 10);
  EXPECT_EQ(Text(3), "#");
  EXPECT_EQ(form(4), 1);
  ASSERT_EQ(e()->groups.groupCount, 1);
  EXPECT_EQ(e()->groups.groupHead[1], 4);
  EXPECT_EQ(Letter(4, 5), 'C');
  EXPECT_EQ(Letter(4, 1144), '5');

  // would rather stay than go: "than" becomes the linking "a"
  Sentence({"m0 | yo", "v4 | @", "d0 5=j | bastante", "v0 | qued/903/1", "p0 5=8 | que", "v0 4=p | ir/908/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(2), "pref#");
  EXPECT_EQ(Letter(5, 1), 'c');
  EXPECT_EQ(Text(5), "a#");
  EXPECT_EQ(Letter(4, 5), 'C');

  // had hardly arrived than: a 'G' adverb in a chain without a conditional
  Sentence({"m0 | yo", "v6 7=p | h/901/16", "d0 5=G | apenas", "e0 | lleg/903/1", "p0 5=8 | que", "m0 | \xE9l",
            "v0 | sal/905/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(5), "cuando#");
  EXPECT_EQ(Letter(5, 1), 'j');
  EXPECT_EQ(Letter(5, 1144), 's');
  EXPECT_EQ(Letter(4, 1144), '1');

  // No "than" after the chain: the kind is dropped, the adverb keeps its text.
  Sentence({"m0 | yo", "v6 7=p | h/901/16", "d0 5=G | apenas", "e0 | lleg/903/1", ".0"});
  Build(2);
  EXPECT_EQ(Text(3), "apenas#");
  EXPECT_EQ(Letter(4, 1144), ' ');
}

TEST_F(MainVerbTest, AdjectiveUseOfAVerb) {
  Sentence({"t00e", "v0 4=0xE9 | x/903/1", "n00e", ".0"});
  Build(2);
  EXPECT_EQ(Code(2, 1, 9), "a0000000a");
  EXPECT_EQ(Letter(2, 1306), 'v');
  EXPECT_EQ(e()->clause.predicateCount, 0);
}


TEST_F(MainVerbTest, CausativeHave) {
  const std::vector<std::string> car = {"m0 | yo", "v6 | t/906/16 ; h/901/16", "t00e | el", "n00e | coche",
                                        "z0 | repar/903/1", ".0"};
  // I had the car repaired: "hacer" (909, had's form) + the infinitive at
  // the place of had, which takes the participle's code
  Sentence(car);
  ASSERT_TRUE(IsCausativeHave(e(), 2));
  g_prepended = {};
  Build(2);
  EXPECT_EQ(Text(2).substr(0, 2), "h ");
  EXPECT_NE(Text(2).find("repar"), std::string::npos);
  EXPECT_EQ(g_prepended.paradigm, 909);
  EXPECT_EQ(g_prepended.form, 16);
  EXPECT_EQ(Letter(2, 1279), 'm');
  EXPECT_EQ(Code(5, 1, 8), "d0000000");
  EXPECT_EQ(Letter(5, 1196), 'p');
  EXPECT_EQ(Text(5), "#");
  EXPECT_EQ(e()->groups.causativeForm, 16);

  // With the option "ProcessHaveSmthPartII" = "no" nothing is rewritten, but
  // the have + object + verb test is still made.
  {
    COutputSink sink;
    sink.CacheOptionValue("ProcessHaveSmthPartII", u"no");
    Sentence(car);
    e()->outputSink = &sink;
    EXPECT_FALSE(IsCausativeHave(e(), 2));
    Build(2);
    EXPECT_NE(Text(2).substr(0, 2), "h ");
    EXPECT_EQ(Text(5).substr(0, 5), "repar");
    // had him repair it: the have + object + verb rewrite still runs
    Sentence({"m0 | yo", "v6 | t/906/16", "m0 7=P | lo", "v0 4=p | repar/903/1", "m0 | lo", ".0"});
    EXPECT_TRUE(IsHaveObjectPattern(e(), 2));
    Build(2);
    EXPECT_EQ(Text(2), "h#");
    EXPECT_EQ(Paradigm(2), 909);
    EXPECT_EQ(e()->groups.causativeForm, 16);
    e()->outputSink = nullptr;
  }

  // had repaired the car: neither
  Sentence({"m0 | yo", "v6 | h/901/16", "z0 | repar/903/1", "t00e | el", "n00e | coche", ".0"});
  EXPECT_FALSE(IsCausativeHave(e(), 2));
  EXPECT_FALSE(IsHaveObjectPattern(e(), 2));

  // had him repair it: the pronoun before a finite form is enough
  Sentence({"m0 | yo", "v6 | t/906/16", "m0 7=P | lo", "v0 4=p | repar/903/1", "m0 | lo", ".0"});
  EXPECT_FALSE(IsCausativeHave(e(), 2));
  ASSERT_TRUE(IsHaveObjectPattern(e(), 2));
  char code[1537];
  std::memcpy(code, e()->blankCode, 1537);
  ApplyHaveObjectPattern(e(), 2, code);
  EXPECT_EQ(code[11], 'w');
  EXPECT_EQ(Text(2), "h#");
  EXPECT_EQ(Paradigm(2), 909);
  EXPECT_EQ(Letter(4, 4), '\xE9');

  // Without the personal pronoun right before the verb, the word before it
  // must be a noun heading one group from the object on.
  const struct {
    const char* name;
    std::vector<std::string> words;
    bool match;
  } objects[] = {
      {"had the mechanic check the brakes",
       {"m0 | yo", "v6 | t/906/16", "t00e | el", "n00e 7=p | mec\xA0nico", "v0 4=p | comprob/903/1", "t00m | el",
        "n00m | freno", ".0"},
       true},
      {"a pronoun without its personal letter",
       {"m0 | yo", "v6 | t/906/16", "m0 | lo", "v0 4=p | repar/903/1", "m0 | lo", ".0"},
       false},
      {"a noun without the letter at 7",
       {"m0 | yo", "v6 | t/906/16", "t00e | el", "n00e | coche", "v0 4=p | repar/903/1", ".0"},
       false},
  };
  for (const auto& c : objects) {
    SCOPED_TRACE(c.name);
    Sentence(c.words);
    EXPECT_EQ(IsHaveObjectPattern(e(), 2), c.match);
  }
}

// The coordinated participles of a 'g' group: the participle's record is
// copied over the word after "and" (an adverb with 'p' at 1196), which keeps
// its own word id, and the words before the participle move behind it.
TEST_F(MainVerbTest, CausativeCopyKeepsTheWordIdOfTheOverwrittenWord) {
  Sentence({"g6 | t/906/62", "n00e | coche", "z0 | repar/903/1", "c0 | y", "d0 1196=p | luego", ".0"});
  e()->words[3].paradigms[kWordArraySize - 1] = 55;
  e()->words[5].paradigms[kWordArraySize - 1] = 77;
  char code[1537];
  std::memcpy(code, e()->blankCode, 1537);
  code[0] = 'g';
  ASSERT_EQ(ApplyCausativeHave(e(), 1, code, nullptr), 1);
  // repar y t coche repar: the first word is the old participle, the last its copy.
  EXPECT_EQ(e()->words[1].paradigms[kWordArraySize - 1], 55);
  EXPECT_EQ(e()->words[5].paradigms[kWordArraySize - 1], 77);
  EXPECT_EQ(Text(5), "#");
  EXPECT_EQ(Code(5, 1, 8), "d0000000");
  EXPECT_EQ(Letter(2, 1), 'c');
}

}  // namespace
}  // namespace en_es
