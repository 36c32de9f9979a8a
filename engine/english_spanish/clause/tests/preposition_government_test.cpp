// Preposition government over clause fixtures: element k is word k.
#include "engine/english_spanish/clause/preposition_government.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/reading_hooks.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/clause/tests/clause_test_hooks.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

// The clitic builder of the transfer, recorded.
std::vector<int16_t> g_cliticVerbs;
// Stands in for the real builder by noting which verb it was called for. The list is emptied
// whenever a Clause is constructed, so a test sees the calls made since its latest fixture.
int16_t BuildCliticPronouns(CEngine*, int16_t k, int16_t) {
  g_cliticVerbs.push_back(k);
  return 1;
}

// The usage reset of the transfer: settles the trial's usage letters.
int16_t KeepPlainTranslations(CEngine* e, int16_t i, const char*) {
  // Code positions are counted from 1 while the array starts at 0, hence the "- 1". The trial test
  // looks for these two letters in its out buffer.
  e->words[i].code[1228 - 1] = 'i';
  e->words[i].code[1332 - 1] = 't';
  // Overwrites the word's text on purpose: a trial that failed to put the verb back would leave
  // "trial#" where the test expects "mirar#".
  std::strcpy(e->words[i].translation, "trial#");
  return 1;
}

// The transfer's word search, forward only, as the partner search uses it.
int16_t FindWordWithLetter(CEngine* e, int16_t i, int16_t min, int16_t max, int16_t, int16_t p, const char* set) {
  for (int w = i + 1; w <= i + max && w <= e->wordCount; ++w) {
    // This check comes before the minimum distance is applied, so a stop mark nearer than min also
    // ends the search. With min 3, a comma at i + 1 is passed over but a full stop there gives 0.
    if (std::strchr(".!?:;", e->words[w].code[0]) != nullptr) return 0;
    if (w >= i + min && std::strchr(set, e->words[w].code[p - 1]) != nullptr) return int16_t(w);
  }
  return 0;
}

namespace {

// Fixture that turns notation strings into a sentence with one element per word and a single level
// 1 spanning them all. Because element and word numbers coincide, the tests can pass the same
// number for either.
class Clause {
 public:
  explicit Clause(std::initializer_list<std::string> words) : engine_(MakeTestEngine()) {
    SentenceBuilder builder(engine_.get());
    for (const std::string& w : words) builder.Word(w);
    const int16_t n = builder.Build();
    SetOneWordElements(engine_.get(), n);
    ClauseWorkspace& c = engine_->clause;
    c.currentLevel = 1;
    c.levelFirst[1] = 1;
    c.levelLast[1] = n;
    g_cliticVerbs.clear();
  }
  CEngine* e() { return engine_.get(); }
  // Gives the raw array, so c.code(1)[32] is position 33, whereas at(1, 33) takes the position
  // itself. Mixing the two shifts a test by one letter.
  char* code(int16_t i) { return engine_->words[i].code; }
  char at(int16_t i, int p) { return engine_->words[i].code[p - 1]; }
  std::string text(int16_t i) { return engine_->words[i].translation; }

 private:
  EnginePtr engine_;
};

constexpr int32_t kBothPasses = kGovernPassOne | kGovernPassTwo;

// A verb whose 't' set pairs x with 'E'; it stands right before the
// preposition and governs (1329 set).
constexpr const char* kVerbXDe = "v0 12=t 1329=1 32=x 33=E | mirar/901/1";

// The preposition's class x at 5 matches x at 32 of the verb, and the E beside it at 33 selects
// "de". Using the pair wipes it, so the second x preposition finds nothing and falls back to its
// own "en" with '+' at 1168.
TEST(PrepositionGovernment, VerbPairGivesDeAndIsConsumed) {
  Clause c({kVerbXDe, "p0 5=x | en", "n00ec | mesa/301/1", "p0 5=x | en", "n00ec | casa/301/1"});
  ResolveVerbGovernment(c.e(), 2, c.code(1), 1, kBothPasses, -1);
  EXPECT_EQ(c.text(2), "de#");
  EXPECT_EQ(c.at(2, 1168), 'o');
  EXPECT_EQ(c.at(2, 5), '0');
  EXPECT_EQ(c.at(1, 1164), 'v');
  EXPECT_EQ(GovernmentChoiceSource(c.e()->governmentChoice), kSourceGovernorPair);
  // The whole range 32 to 39 is cleared, not just the 32 and 33 that matched.
  for (int p : {32, 33, 34, 35, 36, 37, 38, 39}) EXPECT_EQ(c.at(1, p), '0') << p;
  // The second preposition of the same class is no longer governed by it.
  ResolveVerbGovernment(c.e(), 4, c.code(1), 1, kBothPasses, -1);
  EXPECT_EQ(c.text(4), "en#");
  EXPECT_EQ(c.at(4, 1168), '+');
}

// An 'o' at 1168 marks the preposition as settled. The verb's matching pair must then stay unused,
// which the surviving E at 33 shows.
TEST(PrepositionGovernment, ResolvedPrepositionIsNeverResolvedAgain) {
  Clause c({kVerbXDe, "p0 5=x 1168=o | sobre"});
  ResolveVerbGovernment(c.e(), 2, c.code(1), 1, kBothPasses, -1);
  EXPECT_EQ(c.text(2), "sobre#");
  EXPECT_EQ(c.at(1, 33), 'E');
  // Pass two alone does nothing before pass one.
  Clause d({kVerbXDe, "p0 5=x | sobre"});
  // Pass two takes up prepositions that pass one has left with '1' at 1168. Here the position is
  // still blank, so neither text nor mark changes.
  ResolveVerbGovernment(d.e(), 2, d.code(1), 1, kGovernPassTwo, -1);
  EXPECT_EQ(d.text(2), "sobre#");
  EXPECT_EQ(d.at(2, 1168), ' ');
}

// One row: the letter to put at 33 of the verb, the notation of the word after the preposition,
// and the text expected for the preposition.
struct DropCase {
  const char* spanish;
  const char* complement;
  const char* text;
};

// The transfer's personal "a" as the module hands it in, cut down: an
// animate mark (1255 '+') under the letter 't' gives "a".
int16_t MarkedPersonalA(CEngine*, char letter, char* text, const char* code, int16_t* result, int16_t) {
  // Returning 0 leaves the caller's text alone. That is why the E row still gives "de" although
  // its complement carries the '+' mark.
  if (letter != 't' || code[1255 - 1] != '+') return 0;
  std::strcpy(text, "a");
  *result = 1;
  return 1;
}

TEST(PrepositionGovernment, EmptyLettersDropThePrepositionOrGivePersonalA) {
  const DropCase cases[] = {
      {"Y", "n0", ""}, {"\x0B", "n0", ""}, {"t", "n0", ""}, {"t", "n0 1255=+", "a"}, {"E", "n0 1255=+", "de"}};
  // The hook is global and outlives the fixtures, so it has to be set back to null before the last
  // check, which depends on its absence.
  g_readingHooks.applyPersonalA = MarkedPersonalA;
  for (const DropCase& k : cases) {
    SCOPED_TRACE(k.spanish);
    Clause c({"v0 12=t 32=x", "p0 5=x", k.complement});
    // Index 32 is position 33, the partner of the x at 32; this completes the verb's pair with the
    // row's letter.
    c.code(1)[32] = k.spanish[0];
    // The text "old" and the value 5 are sentinels: an empty text and a 0 afterwards prove that
    // the call wrote both outputs rather than leaving them untouched.
    char text[kGovernedTextMax + 1] = "old";
    int16_t value = 5;
    EXPECT_EQ(TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(2), c.code(1), c.code(3), nullptr, 0,
                                           nullptr, nullptr, nullptr, 0, 0, kBothPasses),
              1);
    EXPECT_STREQ(text, k.text);
    EXPECT_EQ(value, 0);
  }
  // Without the transfer's rule the empty text stays.
  g_readingHooks.applyPersonalA = nullptr;
  Clause c({"v0 12=t 32=x", "p0 5=x", "n0 1255=+"});
  c.code(1)[32] = 't';
  char text[kGovernedTextMax + 1] = "old";
  int16_t value = 5;
  TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(2), c.code(1), c.code(3), nullptr, 0, nullptr,
                               nullptr, nullptr, 0, 0, kBothPasses);
  EXPECT_STREQ(text, "");
}

TEST(PrepositionGovernment, FallbackIsTheOwnTextWithoutItsFinalHash) {
  struct Case {
    const char* fallback;
    int result;
    const char* text;
  };
  // The last two rows both end in an empty text but differ in the result: "" means there was no
  // fallback and gives 0, while "#" is a fallback that happens to be empty and gives 1.
  const Case cases[] = {{"en#", 1, "en"}, {"en", 1, "en"}, {"", 0, ""}, {"#", 1, ""}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.fallback);
    Clause c({"n0", "p0 5=x"});
    char text[kGovernedTextMax + 1] = "old";
    int16_t value = 0;
    EXPECT_EQ(TranslateGovernedPreposition(c.e(), text, &value, k.fallback, c.code(2), c.code(1), nullptr, nullptr, 0,
                                           nullptr, nullptr, nullptr, 0, 0, kBothPasses),
              k.result);
    EXPECT_STREQ(text, k.text);
  }
  // Pass one alone and the no-fallback flag give nothing.
  Clause c({"n0", "p0 5=x"});
  char text[kGovernedTextMax + 1];
  int16_t value = 0;
  // The fallback belongs to pass two, so pass one alone reports 0 when no pair matches.
  EXPECT_EQ(TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(2), c.code(1), nullptr, nullptr, 0, nullptr,
                                         nullptr, nullptr, 0, 0, kGovernPassOne),
            0);
  EXPECT_EQ(TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(2), c.code(1), nullptr, nullptr, 0, nullptr,
                                         nullptr, nullptr, 0, 1, kBothPasses),
            0);
  // The lexical stage's form runs both passes with the fallback.
  EXPECT_EQ(TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(2), c.code(1), nullptr, kBothPasses), 1);
  EXPECT_STREQ(text, "en");
}

TEST(PrepositionGovernment, CandidatesFollowTheChoiceOrder) {
  // Complement 'f' set before the governor; the governor before a verb pair.
  Clause c({"v0 12=t 32=x 33=C", "n0 32=x 33=E", "p0 5=x", "n0 34=x 35=J"});
  char text[kGovernedTextMax + 1];
  int16_t value = 0;
  auto run = [&](const char* complement, int32_t options) {
    TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(3), c.code(2), complement, c.code(1), 2, nullptr,
                                 nullptr, nullptr, 0, 0, options);
    return std::string(text);
  };
  EXPECT_EQ(run(c.code(4), kBothPasses), "para");
  EXPECT_EQ(GovernmentChoiceSource(c.e()->governmentChoice), kSourceComplementSet);
  EXPECT_EQ(run(nullptr, kBothPasses), "de");
  EXPECT_EQ(run(nullptr, kBothPasses | kGovernSkipGovernor), "con");
  EXPECT_EQ(GovernmentChoiceSource(c.e()->governmentChoice), kSourceVerbPair);
  // Without a preposition code only a verb pair answers: its letter at 9.
  Clause d({"v0 9=E 12=t", "v0 9=C 12=t"});
  // Both words carry a letter at 9, but the answer is "de" from the E of the verb argument, not
  // "con" from the C of the governor.
  EXPECT_EQ(TranslateGovernedPreposition(d.e(), text, &value, "en#", nullptr, d.code(2), nullptr, d.code(1), 1, nullptr,
                                         nullptr, nullptr, 0, 0, kBothPasses),
            1);
  EXPECT_STREQ(text, "de");
  // With no verb either, the result is 0 even though a fallback text is supplied.
  EXPECT_EQ(TranslateGovernedPreposition(d.e(), text, &value, "en#", nullptr, d.code(2), nullptr, nullptr, 0, nullptr,
                                         nullptr, nullptr, 0, 0, kBothPasses),
            0);
  // A verb four elements away is out of reach.
  TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(3), nullptr, nullptr, c.code(1), 4, nullptr, nullptr,
                               nullptr, 0, 0, kBothPasses);
  EXPECT_STREQ(text, "en");
}

// Starts each run with all the flags set, so that the bits a choice clears can be told from those
// it keeps. In all three runs the flag mask shrinks to the one flag of the winning source.
TEST(PrepositionGovernment, FlagBitsArePreservedAsTheSourceSays) {
  Clause c({"n0 32=x 33=E 32=m 33=E", "p0 5=x", "n0 34=x 35=J", "p0 5=m"});
  char text[kGovernedTextMax + 1];
  int16_t value = 0;
  const uint32_t all = kChoiceLexicalBit | kChoiceFlagMask | kChoiceGovernorApart;
  auto run = [&](int16_t preposition, const char* complement) {
    c.e()->governmentChoice = all;
    TranslateGovernedPreposition(c.e(), text, &value, "en#", c.code(preposition), c.code(1), complement, nullptr, 0,
                                 nullptr, nullptr, nullptr, 0, 0, kBothPasses);
    return c.e()->governmentChoice;
  };
  // Index 31 is position 32, the governor's class letter. Switching it between x and m decides
  // which of the two prepositions, word 2 or word 4, finds the governor's pair.
  c.code(1)[31] = 'x';
  // A governor pair of class x also drops the lexical and governor-apart bits; the class m pair
  // and the complement set below keep them.
  EXPECT_EQ(run(2, nullptr), kChoiceFlagGovernor | (kSourceGovernorPair << kChoiceSourceShift));
  c.code(1)[31] = 'm';
  EXPECT_EQ(run(4, nullptr), kChoiceLexicalBit | kChoiceGovernorApart | kChoiceFlagGovernor |
                                 (kSourceGovernorPair << kChoiceSourceShift));
  EXPECT_EQ(run(2, c.code(3)), kChoiceLexicalBit | kChoiceGovernorApart | kChoiceFlagComplementSet |
                                   (kSourceComplementSet << kChoiceSourceShift));
}

// Shows the handover between the passes: with no pair to match, pass one leaves '1' at 1168 as
// unfinished, and pass two closes it with '+' and the preposition's own text.
TEST(PrepositionGovernment, LetterFoundNowhereKeepsOwnTextAndPlus) {
  Clause c({"v0 12=t 1329=1", "p0 5=x | sobre", "n00ec | mesa/301/1"});
  ResolveVerbGovernment(c.e(), 2, c.code(1), 1, kGovernPassOne, -1);
  EXPECT_EQ(c.at(2, 1168), '1');
  ResolveVerbGovernment(c.e(), 2, c.code(1), 1, kGovernPassTwo, -1);
  EXPECT_EQ(c.at(2, 1168), '+');
  EXPECT_EQ(c.text(2), "sobre#");
}

TEST(PrepositionGovernment, ClassFBeforeBangGivesEnGeneral) {
  // The '!' at 7 of the next word triggers the fixed phrase. The preposition is emptied to a bare
  // "#" and its "en" moves into the following word, so the phrase is not output twice.
  Clause c({"v0 12=t", "p0 5=f | en", "n0 7=! | general"});
  ResolveVerbGovernment(c.e(), 2, c.code(1), 1, kBothPasses, -1);
  EXPECT_EQ(c.text(2), "#");
  EXPECT_EQ(c.text(3), "en general#");
  EXPECT_EQ(c.at(2, 1168), 'b');
}

TEST(PrepositionGovernment, EmptyVerbPrepositionMakesThePronounAClitic) {
  Clause c({"v0 12=t 32=x 33=Y 1314=x", "p0 5=x | a", "m0 | \xE9l"});
  // No governor code is passed, so the Y at 33 has to be read from word 1 as the verb. Y yields an
  // empty preposition, which leaves the pronoun in element 3 to be handed to the clitic builder.
  ResolveVerbGovernment(c.e(), 2, nullptr, 1, kBothPasses, 0);
  EXPECT_EQ(c.text(2), "#");
  EXPECT_EQ(c.at(2, 1168), 'v');
  EXPECT_EQ(c.at(1, 1314), ' ');
  EXPECT_EQ(c.e()->pendingCliticFirst, 3);
  EXPECT_EQ(c.e()->pendingCliticSecond, 0);
  ASSERT_EQ(g_cliticVerbs.size(), 1u);
  EXPECT_EQ(g_cliticVerbs[0], 1);
  EXPECT_EQ(c.at(3, 1244), ' ');
}

TEST(PrepositionGovernment, PrepositionWithoutNounComplementReadsAsAdverb) {
  Clause c({"v0 12=t 1329=1", "p0 5=x 7=b | arriba", "a0 | alto/601/1"});
  ResolveVerbGovernment(c.e(), 2, c.code(1), 1, kGovernPassOne, -1);
  EXPECT_EQ(CodeSpan(c.e(), 2, 1, 8), "d000~000");
  // The former class x is kept here while position 5 holds '~'. ResolveVerbUsage relies on it to
  // rebuild the preposition, as the next test shows.
  EXPECT_EQ(c.at(2, 1235), 'x');
  EXPECT_EQ(c.at(2, 27), ' ');
  // Before a noun it stays a preposition.
  Clause d({"v0 12=t 1329=1", "p0 5=x 7=b | arriba", "n0 | mesa/301/1"});
  ResolveVerbGovernment(d.e(), 2, d.code(1), 1, kBothPasses, -1);
  EXPECT_EQ(d.at(2, 1), 'p');
}

TEST(PrepositionGovernment, VerbUsageTurnsTheAdverbBackIntoAPreposition) {
  Clause c({"v0 12=t 1329=1", "d000~ 7=b 1235=x 1168=+ | arriba", "a0 | alto/601/1"});
  // The complement is still no noun, yet the word becomes a preposition again, and 5 gets its
  // class back from 1235.
  ResolveVerbUsage(c.e(), 1, 3, 0, nullptr, 0);
  EXPECT_EQ(c.at(2, 1), 'p');
  EXPECT_EQ(c.at(2, 5), 'x');
  EXPECT_EQ(c.at(2, 7), 'b');
}

TEST(PrepositionGovernment, VerbUsageResolvesUnderTheLastVerb) {
  // Both prepositions start with the '1' that pass one leaves. Class x matches the verb's pair and
  // uses it up; class y has no partner there and ends with '+'.
  Clause c({kVerbXDe, "p0 5=x 1168=1 | en", "n00ec | mesa/301/1", "p0 5=y 1168=1 | en", "n0"});
  ResolveVerbUsage(c.e(), 1, 5, 0, nullptr, 0);
  EXPECT_EQ(c.text(2), "de#");
  EXPECT_EQ(c.at(2, 1168), 'v');  // pass two: the verb's pair
  EXPECT_EQ(c.at(1, 33), '0');
  EXPECT_EQ(c.at(4, 1168), '+');
}

TEST(PrepositionGovernment, VerbUsageTrialReportsTheUsageAndRestoresTheVerb) {
  Clause c({"v0 12=r | mirar/903/1", "p0 5=x 1168=1 | en", "n0"});
  char out[kCodeSize + 1];
  std::memset(out, '0', kCodeSize);
  out[kCodeSize] = '\0';
  // The trial writes the usage letters into out and gives the verb its own text and code back. The
  // preposition is not rolled back: its 1168 moves from '1' to '+'.
  ResolveVerbUsage(c.e(), 1, 3, 1, out, 1);
  EXPECT_EQ(out[1228 - 1], 'i');
  EXPECT_EQ(out[1332 - 1], 't');
  EXPECT_EQ(c.text(1), "mirar#");
  EXPECT_EQ(c.at(1, 1228), ' ');
  EXPECT_EQ(c.at(2, 1168), '+');  // resolved under the out code, which has no pair
}

TEST(PrepositionGovernment, CoordinatedPrepositionsShareOneText) {
  Clause c({"p0 5=x | en", "n0", "c0", "p0 5=x | en", "n0", "p0 5=x | en"});
  // The new text spreads from word 1 across the connector to word 4. Word 6 has no connector
  // before it and keeps "en#".
  SetPrepositionTranslation(c.e(), 1, nullptr, "de#");
  EXPECT_EQ(c.text(1), "de#");
  EXPECT_EQ(c.text(4), "de#");
  EXPECT_EQ(c.at(1, 5), '0');
  EXPECT_EQ(c.text(6), "en#");
  // A resolved partner keeps its own text; a comma before the text stays.
  Clause d({"p0 5=x | ,en", "n0", "c0", "p0 5=x 1168=o | sobre"});
  // The text is passed without its final '#', which the call adds. The complement code is given as
  // well, and it is marked with 'v' at 1164.
  SetPrepositionTranslation(d.e(), 1, d.code(2), "de");
  EXPECT_EQ(d.text(1), ", de#");
  EXPECT_EQ(d.text(4), "sobre#");
  EXPECT_EQ(d.at(2, 1164), 'v');
}

TEST(PrepositionGovernment, LongTextIsCutToTheField) {
  Clause c({"p0 5=x | ,en"});
  const std::string longText(1100, 'a');
  // The ", " kept from the old text counts towards the limit, so the 1100 letters must be cut with
  // those two characters included.
  SetPrepositionTranslation(c.e(), 1, nullptr, longText.c_str());
  EXPECT_LE(c.text(1).size(), size_t(kGovernedTextMax));
  EXPECT_EQ(c.text(1).substr(0, 3), ", a");
}

}  // namespace
}  // namespace en_es
