// The merge of translation variants, the variant export into the sink's
// property lists, and the write-back of a chosen variant.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/se_output_sink.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/core/variant_bag.h"
#include "engine/core/word_properties.h"
#include "engine/spanish_english/core/alternatives_list.h"
#include "engine/spanish_english/core/output_word.h"
#include "engine/spanish_english/core/word_variants.h"

namespace es_en {

namespace {

// One row for the merge: the variants in the order they are passed, and the single text they must
// fold into. The separators are not part of the row, because the test uses "(", "," and ")"
// throughout.
struct MergeCase {
  std::vector<std::u16string> variants;
  std::u16string expected;
};

// The first variant supplies the running text and the words that differ follow in brackets. In
// "the big house" and "the large house" only the middle word differs, so "large" is put behind
// "big". Brackets in the input stay as text, which gives "(a b(c))". A shared last word is not
// drawn together: "give in" and "hand in" keep both phrases whole. With unequal lengths the shared
// start "to" is written once and the whole remainder goes into the brackets.
const MergeCase kMerges[] = {
    {{u"the big house", u"the large house"}, u"the big(large) house"},
    {{u"(a b)", u"(a c)"}, u"(a b(c))"},
    {{u"give in", u"hand in"}, u"give in(hand in)"},
    {{u"same text", u"same text", u"same text"}, u"same text"},
    {{u"red", u"blue", u"green"}, u"red(blue,green)"},
    {{u"to go home", u"to walk there now"}, u"to go home(walk there now)"},
};

TEST(VariantMergeTest, MergesSharedWordsOnce) {
  for (const MergeCase& c : kMerges) {
    VariantRequest request{c.variants, u"(", u",", u")"};
    // Filled beforehand so that a call which returns 0 without writing the result fails the
    // comparison.
    std::u16string out = u"unchanged";
    EXPECT_EQ(ProcessVariantRequest(nullptr, &request, &out), 0);
    // The failure message narrows the first variant character by character, which works because
    // these texts are plain ASCII.
    EXPECT_EQ(out, c.expected) << std::string(c.variants[0].begin(), c.variants[0].end());
  }
}

// The return value is 0 here as well as after a real merge, so a caller cannot tell from it
// whether the output was written. A text already in the output survives.
TEST(VariantMergeTest, FewerThanTwoVariantsChangeNothing) {
  VariantRequest request{{u"alone"}, u"(", u",", u")"};
  std::u16string out = u"kept";
  EXPECT_EQ(ProcessVariantRequest(nullptr, &request, &out), 0);
  EXPECT_EQ(out, u"kept");
}

// Blank and tab divide words and disappear, while a comma, slash, semicolon or full stop becomes a
// word of its own. The point in "3.5" stays because digits surround it; the one after "end" is
// split off.
TEST(VariantMergeTest, SplitWideWordsKeepsDecimalPointsAndSplitsMarks) {
  std::vector<std::u16string> words;
  SplitWideWords(u"3.5 km, a/b;\tend.", &words, u' ');
  EXPECT_EQ(words, (std::vector<std::u16string>{u"3.5", u"km", u",", u"a", u"/", u"b", u";", u"end", u"."}));
  words.clear();
  // With "|" as the separator a blank is an ordinary character, so "a b" remains one word.
  SplitWideWords(u"a b|c", &words, u'|');
  EXPECT_EQ(words, (std::vector<std::u16string>{u"a b", u"c"}));
  EXPECT_TRUE(EqualsNoCaseWide(u"Casa", u"cASA"));
  EXPECT_FALSE(EqualsNoCaseWide(u"casa", u"cosa"));
}

// Gives the engine a sink with two property lists and an alternatives list whose parts the tests
// fill by hand. Word numbers passed to the export count from 1, so word 1 writes to
// variantLists[0] and word 2 to variantLists[1].
class VariantExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine_, nullptr);
    engine_->outputSink = &sink_;
    // The export depends on this option: with the flags at 0 it returns 0 and writes nothing.
    engine_->optionFlags = 0x10;
    sink_.variantLists.resize(2);
  }
  void TearDown() override {
    // The sink is a member of the fixture and not the engine's property, so it is detached before
    // the engine is destroyed.
    engine_->outputSink = nullptr;
    DestroyEngine(engine_);
  }
  // Fills slot i of the parts array. Consecutive parts belong to one translation variant until a
  // part with closes set ends it.
  void Part(int i, const char* text, int16_t code, int16_t variant, bool closes) {
    AlternativePart& p = list_.parts[i];
    std::snprintf(p.text, sizeof p.text, "%s", text);
    p.code = code;
    p.form = 1;
    p.extra = variant;
    p.endsAlternative = closes;
  }
  size_t CountOf(const PropertyList& l, const std::string& name) {
    return size_t(std::count(l.names.begin(), l.names.end(), name));
  }
  std::string ValueOf(const PropertyList& l, const std::string& name) {
    const auto it = std::find(l.names.begin(), l.names.end(), name);
    return it == l.names.end() ? "<none>" : l.values[size_t(it - l.names.begin())];
  }

  CEngine* engine_ = CreateEngine(nullptr);
  CSeOutputSink sink_;
  AlternativePart parts_[kAlternativePartsMax] = {};
  // Points at parts_ of the same fixture, so whatever Part writes is what the export reads.
  AlternativesList list_{.parts = parts_};
};

// Parts 0 and 1 form the variant "give up", and part 2 alone forms "quit". The variant numbers 305
// and 306 come out as 5 and 6. The identifier strings text and code together part by part: "give"
// 5, then "up" 32000.
TEST_F(VariantExportTest, WritesPartsPerVariantWithReducedVariantNumber) {
  list_.invalid = 0;
  Part(0, "give", 5, 305, false);
  Part(1, "up", 32000, 305, true);
  Part(2, "quit", 5, 306, true);
  ASSERT_EQ(ExportWordVariants(engine_, &list_, 1), 1);
  const PropertyList& l = sink_.variantLists[0];
  EXPECT_TRUE(l.Consistent());
  EXPECT_EQ(l.variantCount, 2);
  EXPECT_EQ(ValueOf(l, "VAR_TR1VARNUM"), "5");
  EXPECT_EQ(ValueOf(l, "VAR_TR2VARNUM"), "6");
  EXPECT_EQ(ValueOf(l, "VAR_TR1COUNT"), "2");
  EXPECT_EQ(ValueOf(l, "VAR_TRID1"), "give5up32000");
  EXPECT_EQ(ValueOf(l, "VAR_TR1BASE2"), "up");
  EXPECT_EQ(ValueOf(l, "VAR_COUNT"), "2");
  EXPECT_EQ(CountOf(l, "VAR_DICT1"), 2u);  // once per part
  EXPECT_EQ(CountOf(l, "VAR_KEY1"), 2u);
  EXPECT_EQ(ValueOf(l, "VAR_DICT2"), "-2");  // no sentence word behind it
}

TEST_F(VariantExportTest, DoesNothingWithoutTheFlagOrWithAnOuterObject) {
  list_.invalid = 0;
  Part(0, "a", 1, 1, true);
  engine_->optionFlags = 0;
  EXPECT_EQ(ExportWordVariants(engine_, &list_, 1), 0);
  // The flag is set again so that the next refusal can come only from the outer object.
  engine_->optionFlags = 0x10;
  // Any non-null pointer serves here. The sink is not a real IUnknown, so the field is cleared
  // again before TearDown destroys the engine.
  engine_->outerObject = reinterpret_cast<IUnknown*>(&sink_);
  EXPECT_EQ(ExportWordVariants(engine_, &list_, 1), 0);
  engine_->outerObject = nullptr;
  EXPECT_TRUE(sink_.variantLists[0].names.empty());
}

// The numbers after the text are the word, the variant and the place inside the variant; the final
// flag marks the variant's last word. That last call completes VAR_TR1 as "big house". The
// gathered text must be empty at the end, even after a call for a word that has no list.
TEST_F(VariantExportTest, ExportVariantWordJoinsTheWordsOfAVariant) {
  ExportVariantWord(engine_, "big", 2, 1, 1, false);
  ExportVariantWord(engine_, "house", 2, 1, 2, true);
  ExportVariantWord(engine_, "lost", 3, 1, 1, true);  // no list 3
  const PropertyList& l = sink_.variantLists[1];
  EXPECT_EQ(ValueOf(l, "VAR_TR1WORD2"), "house");
  EXPECT_EQ(ValueOf(l, "VAR_TR1"), "big house");
  EXPECT_TRUE(sink_.variantText.empty());
}

// The first call lacks ONE_VARIANT and must leave the bag without VAR_DICT_KEY, although it also
// returns 0. Once the flag is set, the values of variant 1 are copied to the VAR_DICT names, and
// its count of 2 becomes the number of terms.
TEST(WriteVariantsToBagTest, CopiesVariantOneOnlyForOneVariant) {
  zelvo::fake_host::CFakeTextObject bag;
  bag.SetTextProperty(u"VAR_KEY1", u"casa");
  bag.SetShortProperty(u"VAR_TR1COUNT", 2);
  bag.SetTextProperty(u"VAR_TR1BASE1", u"big");
  bag.SetTextProperty(u"VAR_TR1BASE2", u"house");
  bag.SetShortProperty(u"VAR_TR1NTP2", 7);
  EXPECT_EQ(WriteVariantsToBag(nullptr, &bag), 0);
  EXPECT_EQ(bag.bag.properties.count(u"VAR_DICT_KEY"), 0u);
  bag.SetBoolProperty(u"ONE_VARIANT", true);
  // An old value under a target name must be replaced by "big", not kept.
  bag.SetTextProperty(u"VAR_DICT_TR1BASE1", u"stale");
  EXPECT_EQ(WriteVariantsToBag(nullptr, &bag), 0);
  auto& p = bag.bag.properties;
  EXPECT_EQ(p.at(u"VAR_DICT_KEY").text, u"casa");
  EXPECT_EQ(p.at(u"VAR_DICT_TRANS_NUM").number, 1);
  EXPECT_EQ(p.at(u"VAR_DICT_TR1TERM_NUM").number, 2);
  EXPECT_EQ(p.at(u"VAR_DICT_TR1BASE1").text, u"big");
  EXPECT_EQ(p.at(u"VAR_DICT_TR1BASE2").text, u"house");
  EXPECT_EQ(p.at(u"VAR_DICT_TR1NTP2").number, 7);
}

}  // namespace

}  // namespace es_en
