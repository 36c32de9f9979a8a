// Named options: the answers by path and the request's option cache.
#include "engine/core/options.h"

#include <gtest/gtest.h>

#include "engine/spanish_english/core/engine.h"
#include "engine/core/output_sink.h"
#include "engine/core/tests/fake_host_text.h"

namespace es_en {

namespace {

// Stands in for the host's output: results are ignored and reserved word entries are not found.
// The option cache that the tests inspect comes from the base class.
class COptionSink final : public COutputSink {
 public:
  HRESULT PutTranslation(uint16_t, const char*) override { return S_OK; }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return S_OK; }
  HRESULT GetReservedWordLength(const char*, int16_t*) override { return S_OK; }
  HRESULT GetReservedWordEntry(const char*, char*) override { return E_FAIL; }
  HRESULT GetOptionFlags(int32_t*, int32_t) override { return S_OK; }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return S_OK; }
};

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(engine_, nullptr);
    source_.SetTextProperty(u"PastTense", u"both");
    source_.SetBoolProperty(u"LONG_VARIANTS", true);
    source_.SetShortProperty(u"Imperative1", 1);
    sink_.sourceObject = &source_;
    engine_->outputSink = &sink_;
  }
  // The sink is a member of the fixture and outerObject may point at a test's local variable, so
  // both are unhooked before the engine is destroyed.
  void TearDown() override {
    engine_->outputSink = nullptr;
    engine_->outerObject = nullptr;
    DestroyEngine(engine_);
  }
  // A null expected value asks only whether the option is set, not what it holds.
  bool Ask(const char* name, const char* expected) { return IsOptionSet(engine_, name, expected); }

  CEngine* engine_ = CreateEngine(nullptr);
  zelvo::fake_host::CFakeTextObject source_;
  COptionSink sink_;
};

// The first question stores "both", and later ones compare with that stored value. Finding the
// name in the cache must not count as a match by itself.
TEST_F(OptionsTest, answers_false_for_a_cached_value_that_differs) {
  EXPECT_TRUE(Ask("PastTense", "both"));
  EXPECT_FALSE(Ask("PastTense", "PastTense"));
  EXPECT_FALSE(Ask("PastTense", "PastTense"));  // the second answer agrees with the first
  EXPECT_TRUE(Ask("PastTense", "both"));
  EXPECT_TRUE(Ask("PastTense", nullptr));
  EXPECT_EQ(source_.bag.reads, 1);  // one property read per name and request
}

TEST_F(OptionsTest, AnswersByTypeAndByHowTheOptionWasFirstAsked) {
  EXPECT_TRUE(Ask("LONG_VARIANTS", nullptr));
  EXPECT_TRUE(Ask("LONG_VARIANTS", "anything"));  // set with any value
  EXPECT_FALSE(Ask("Imperative1", "Imperative"));  // not a string: not set
  EXPECT_FALSE(Ask("Imperative1", nullptr));
  EXPECT_FALSE(Ask("GenderForJe", "both"));        // absent
  EXPECT_FALSE(Ask("GenderForJe", nullptr));
  // Six questions about three names cost three reads, so the absent option is cached as well and
  // not looked up again.
  EXPECT_EQ(source_.bag.reads, 3);
  EXPECT_EQ(sink_.optionCount, 3);

  sink_.ClearCounter();  // a new request asks the host again
  EXPECT_TRUE(Ask("PastTense", "both"));
  EXPECT_EQ(source_.bag.reads, 4);
  EXPECT_EQ(sink_.FindOption("PastTense"), 1);
  // Names match in full; a prefix of a cached name is not found.
  EXPECT_EQ(sink_.FindOption("PastTens"), 0);
}

TEST_F(OptionsTest, WithoutASourceOfOptionsEveryOptionIsFalse) {
  int outer = 0;
  // Only the fact that the pointer is not null matters here. It points at an int, so no call may
  // be made through it.
  engine_->outerObject = reinterpret_cast<IUnknown*>(&outer);  // the wide-text path
  EXPECT_FALSE(Ask("PastTense", "both"));
  engine_->outerObject = nullptr;
  engine_->outputSink = nullptr;  // the plain path
  EXPECT_FALSE(Ask("PastTense", "both"));
  EXPECT_EQ(source_.bag.reads, 0);
}

TEST(CompareHostStringsTest, OrdersLikeTheHost) {
  struct Case {
    const char16_t* a;
    const char16_t* b;
    int sign;
  };
  const Case cases[] = {{u"both", u"both", 0}, {nullptr, nullptr, 0}, {nullptr, u"a", -1}, {u"a", nullptr, 1},
                        {u"ab", u"a", 1},      {u"a", u"ab", -1},      {u"b", u"a", 1},     {u"", u"", 0}};
  for (const Case& c : cases) {
    const int r = CompareHostStrings(c.a, c.b);
    // Reduces the result to -1, 0 or 1, since only the sign is fixed. A null string sorts before
    // "a", and two nulls are equal.
    EXPECT_EQ((r > 0) - (r < 0), c.sign);
  }
}

}  // namespace

}  // namespace es_en
