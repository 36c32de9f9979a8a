// A predicate read as an imperative or a verb complement gets its Spanish
// form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/tests/clause_notation.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/tests/record_notation.h"
#include "engine/english_spanish/core/tests/word_builders.h"

namespace en_es {

static std::vector<char> g_selectedMarkers;
int16_t SelectVariantsByMarker(CEngine*, int16_t, char marker, int16_t, int16_t*) {
  g_selectedMarkers.push_back(marker);
  return 1;
}

// The verb variant of the words here is their first.
int16_t FindVerbVariant(CEngine*, int16_t, int16_t) { return 1; }

namespace {

// The Spanish verb paradigms for the length of a test.
class VerbParadigms {
 public:
  VerbParadigms() : saved_(g_flexHeader, g_flexHeader + kFlexValues) {
    g_flexHeader[5] = 299;
    g_flexHeader[17] = 900;
  }
  ~VerbParadigms() { std::copy(saved_.begin(), saved_.end(), g_flexHeader); }

 private:
  std::vector<int16_t> saved_;
};

EnginePtr Clause(const std::vector<std::string>& words) {
  EnginePtr engine = MakeTestEngine();
  SentenceBuilder builder(engine.get());
  for (const std::string& w : words) builder.Word(w);
  builder.Build();
  SetOneWordElements(engine.get(), int16_t(words.size()));
  SetLevel(engine.get(), 1, {1, int16_t(words.size()), 0, ' '});
  return engine;
}

TEST(MergePredicateAsComplement, ImperativeTakesTheUstedFormAndKeepsTheEncliticFlag) {
  struct Case {
    const char* verb;
    int16_t form;
    char marker;  // the variants kept
  };
  // "pick it up": an imperative without the option of "you" takes form 57;
  // a reflexive verb keeps its '^' variants.
  const Case cases[] = {{"v000000000p | recog/904/13", 57, '\xFB'},
                        {"v000000000p | recog/904/1013", 1057, '\xFB'},
                        {"v000000000p00r | recog/904/13", 57, '^'}};
  VerbParadigms paradigms;
  for (const Case& c : cases) {
    EnginePtr engine = Clause({c.verb, "m00e3oP | ello", "."});
    g_selectedMarkers.clear();
    MergePredicateAsComplement(engine.get(), 1, 1);
    EXPECT_EQ(engine->words[1].forms[0], c.form) << c.verb;
    EXPECT_EQ(engine->words[1].code[3 - 1], 'e') << c.verb;
    EXPECT_EQ(engine->words[1].code[1218 - 1], 'i') << c.verb;
    EXPECT_EQ(engine->clause.levelKind[1], 'v') << c.verb;
    EXPECT_EQ(g_selectedMarkers, std::vector<char>{c.marker}) << c.verb;
  }
}

TEST(MergePredicateAsComplement, ImperativeFormFollowsTheOptionOfYou) {
  // "thou" gives the familiar form 56; any other value, or none, 57.
  struct Case {
    const char16_t* value;  // nullptr: no option given
    int16_t form;
  };
  const Case cases[] = {{u"thou", 56}, {u"thoufem", 57}, {u"you", 57}, {nullptr, 57}};
  VerbParadigms paradigms;
  for (const Case& c : cases) {
    EnginePtr engine = Clause({"v000000000p | recog/904/1013", "m00e3oP | ello", "."});
    COutputSink sink;
    if (c.value != nullptr) sink.CacheOptionValue("TranslationOfYou", c.value);
    engine->outputSink = &sink;
    MergePredicateAsComplement(engine.get(), 1, 1);
    EXPECT_EQ(engine->words[1].forms[0], c.form + 1000) << c.form;
    engine->outputSink = nullptr;
  }
}

// "Do not touch it.", "Never do it.": after a negation the imperative is the
// present subjunctive (No lo toque.); another adverb leaves it.
TEST(MergePredicateAsComplement, NegatedImperativeTakesTheSubjunctive) {
  struct Case {
    const char* before;
    const char* verb;
    int16_t form;
  };
  const Case cases[] = {{"d0f0n000 | no", "v000000000p | recog/904/13", 34},
                        {"d000N000 | nunca", "v000000000p | recog/904/13", 34},
                        {"d0f0n000 | no", "v000000000p | recog/904/1013", 1034},
                        {"d0000000 | ahora", "v000000000p | recog/904/13", 57}};
  VerbParadigms paradigms;
  for (const Case& c : cases) {
    EnginePtr engine = Clause({c.before, c.verb, "m00e3oP | ello", "."});
    MergePredicateAsComplement(engine.get(), 1, 2);
    EXPECT_EQ(engine->words[2].forms[0], c.form) << c.before << " " << c.verb;
  }
}

TEST(MergePredicateAsComplement, OtherPredicatesKeepTheirForm) {
  // A finite form with a subject letter at 5 is no complement; the last
  // element of the clause becomes an infinitive.
  VerbParadigms paradigms;
  EnginePtr engine = Clause({"v0003000000p | recog/904/13", "."});
  MergePredicateAsComplement(engine.get(), 1, 1);
  EXPECT_EQ(engine->words[1].forms[0], 13);
  EXPECT_NE(engine->words[1].code[1218 - 1], 'i');

  engine = Clause({"m00e1oP | yo", "v000000000p | recog/904/13"});
  MergePredicateAsComplement(engine.get(), 1, 2);
  EXPECT_EQ(engine->words[2].forms[0], 1);
  EXPECT_EQ(engine->words[2].code[1256 - 1], '*');
}

}  // namespace
}  // namespace en_es
