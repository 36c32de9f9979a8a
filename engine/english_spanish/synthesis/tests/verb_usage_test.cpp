// Verb usage and complement variants over small verbs built from the record
// notation.
#include <gtest/gtest.h>

#include <string>

#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/tests/form_fixture.h"

namespace en_es {
namespace {

class VerbUsageTest : public FormEngineTest {
 protected:
  // The raw translation text: "#" closes each item, and any marker still on an item shows as its
  // control character and a tab.
  std::string Text(int i) const { return Word(i).translation; }
  // Positions count from 1, as in the record notation, so At(1, 1332) reads code[1331]. Tests that
  // write a code directly have to use the shifted index.
  char At(int i, int p) const { return Word(i).code[p - 1]; }
};

// Transitive '!', intransitive '%', dropped '=', a complement variant 0x06.
constexpr const char* kVerb = "v0 | !\tmir/903/1 ; %\tver/903/1 ; =\tech/903/1 ; \x06\tpon/903/1";

TEST_F(VerbUsageTest, selects_complement_kinds) {
  struct Case {
    const char* word;
    int16_t kind;
    int16_t result;
    const char* text;
    char letter;
  };
  // A result of 1 means one marked item matched the kind: it alone remains, without its marker. A
  // result of 0 leaves the text as it was, markers included. Kind 4 accepts 0x03 but not 0x06,
  // while kind 1 accepts both 0x06 and '!'.
  const Case kCases[] = {
      {"v0 | \x06\tpon/903/1 ; dej/903/1", 4, 0, "\x06\tpon#dej#", 'p'},
      {"v0 | \x03\tpon/903/1 ; dej/903/1", 4, 1, "pon#", 'p'},
      {"v0 | \x06\tpon/903/1 ; dej/903/1", 1, 1, "pon#", 't'},
      {"v0 | !\tmir/903/1 ; %\tver/903/1", 1, 1, "mir#", 't'},
      {"v0 | !\tmir/903/1 ; %\tver/903/1", 3, 1, "mir#", 'g'},
      {"v0 | +\tpon/903/1 ; dej/903/1", 0, 1, "pon#", 'i'},
      {"v0 | \x11\tpon/903/1 ; dej/903/1", 5, 1, "pon#", 'a'},
      {"v0 | pon/903/1 ; dej/903/1", 5, 0, "pon#dej#", 'a'},
      {"v0 | pon/903/1", 7, 0, "pon#", ' '},
      {"v0 28=N | \x03\tpon/903/1 ; dej/903/1", 4, 0, "\x03\tpon#dej#", ' '},
  };
  for (const Case& c : kCases) {
    Sentence({c.word});
    EXPECT_EQ(SelectComplementVariants(engine_, 1, c.kind), c.result) << c.word << " kind " << c.kind;
    EXPECT_EQ(Text(1), c.text) << c.word << " kind " << c.kind;
    // The letter is recorded even when no item matches, as in the first row (result 0, letter
    // 'p'). It stays blank for kind 7 and for a word with 'N' at position 28.
    EXPECT_EQ(At(1, 1228), c.letter) << c.word << " kind " << c.kind;
  }
}

TEST_F(VerbUsageTest, dropping_every_complement_kind_keeps_kind_5) {
  // Items marked '+', 0x05, 0x06 and 0x03 go. The 0x11 item stays and keeps its marker, and the
  // unmarked item is not touched.
  Sentence({"v0 | +\ta ; \x05\tb ; \x06\tc ; \x03\td ; \x11\te ; f"});
  EXPECT_EQ(DropComplementVariants(engine_, 1, 6), 1);
  EXPECT_EQ(Text(1), "\x11\te#f#");
  Sentence({"v0 28=N | +\ta ; f"});
  EXPECT_EQ(DropComplementVariants(engine_, 1, 6), 0);
}

TEST_F(VerbUsageTest, selects_the_usage_and_records_it_once) {
  Sentence({kVerb});
  EXPECT_EQ(SelectVerbUsageVariants(engine_, 1, 1), 0);
  EXPECT_EQ(Text(1), "mir#\x06\tpon#");
  EXPECT_EQ(At(1, 1332), 't');
  Sentence({kVerb});
  // With 't' already at position 1332, usage 0 still picks the '%' item, so the text changes to
  // "ver" while the recorded letter does not.
  engine_->words[1].code[1331] = 't';
  SelectVerbUsageVariants(engine_, 1, 0);
  EXPECT_EQ(Text(1), "ver#\x06\tpon#");
  EXPECT_EQ(At(1, 1332), 't');  // an earlier decision stays
}

TEST_F(VerbUsageTest, reflexive_variants_take_the_flag_by_usage) {
  // The '|' item has two forms joined by "&", one plain (5) and one reflexive (1005). Usage 1
  // brings both to 5 and usage 0 brings both to 1005; the unmarked item keeps 1005 either way.
  constexpr const char* kLavar = "v0 | |\tlav/903/5 & lav/903/1005 ; com/904/1005";
  Sentence({kLavar});
  EXPECT_EQ(SelectVerbUsageVariants(engine_, 1, 1), 1);
  EXPECT_EQ(Text(1), "lav&lav#com#");
  EXPECT_EQ(Slots(Word(1)), "903/5 903/5 904/1005");
  Sentence({kLavar});
  EXPECT_EQ(SelectVerbUsageVariants(engine_, 1, 0), 1);
  EXPECT_EQ(Slots(Word(1)), "903/1005 903/1005 904/1005");
}

TEST_F(VerbUsageTest, records_a_usage_and_applies_it_later) {
  Sentence({kVerb});
  // A last argument of 0 only notes the decision: 't' is stored as 's' at position 1333 and the
  // variants stay. The later call with '-' and 1 carries it out and resets the position to '0', so
  // it is not applied twice.
  EXPECT_EQ(SetVerbTransitivity(engine_, 1, 't', 0), 1);
  EXPECT_EQ(At(1, 1333), 's');
  EXPECT_EQ(Text(1), "!\tmir#%\tver#=\tech#\x06\tpon#");
  SetVerbTransitivity(engine_, 1, '-', 1);
  EXPECT_EQ(Text(1), "mir#\x06\tpon#");  // the complement variant stays
  EXPECT_EQ(At(1, 1333), '0');
  // Nothing recorded: nothing happens.
  for (char recorded : {'0', ' '}) {
    Sentence({kVerb});
    engine_->words[1].code[1332] = recorded;
    EXPECT_EQ(SetVerbTransitivity(engine_, 1, '-', 1), 0);
    EXPECT_EQ(Text(1), "!\tmir#%\tver#=\tech#\x06\tpon#");
  }
  // Applied at once, 'i' also drops the complement variants.
  Sentence({kVerb});
  SetVerbTransitivity(engine_, 1, 'i', 1);
  EXPECT_EQ(Text(1), "ver#");
  EXPECT_EQ(At(1, 1332), 'i');
}

TEST_F(VerbUsageTest, an_adverb_only_records) {
  // The same calls that would reduce a verb's variants return 1 here too, but both items and their
  // markers survive, even with a last argument of 1.
  Sentence({"d0 | !\tmir/903/1 ; %\tver/903/1"});
  EXPECT_EQ(SetVerbTransitivity(engine_, 1, 't', 0), 1);
  EXPECT_EQ(At(1, 1333), 's');
  EXPECT_EQ(SetVerbTransitivity(engine_, 1, '-', 1), 1);
  EXPECT_EQ(SetVerbTransitivity(engine_, 1, '1', 1), 1);
  EXPECT_EQ(Text(1), "!\tmir#%\tver#");
}

}  // namespace
}  // namespace en_es
