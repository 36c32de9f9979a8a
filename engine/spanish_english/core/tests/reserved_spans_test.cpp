// Reserved words on the translator: the placeholder resolution, and the
// text-object insertion and restore with their spans.
#include "engine/spanish_english/core/reserved_spans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/placeholder_marks.h"
#include "engine/core/reserved_words.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/core/translator.h"
#include "engine/spanish_english/core/reserved_translation.h"

namespace es_en {

namespace {

using zelvo::fake_host::CFakeTextObject;
using Spans = std::vector<std::vector<int32_t>>;

class TextObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override { translator_->AddRef(); }
  void TearDown() override { translator_->Release(); }
  ReservedWordTable& Table() { return translator_->reservedWords; }

  CTranslator* translator_ = new CTranslator();
};

TEST_F(TextObjectsTest, ResolvePlaceholderGivesTheTextByKind) {
  for (int i = 0; i < 12; ++i) Table().Add(u"s", 0, u"");
  Table().Add(u"Mundo", kReservedReplace, u"World");
  std::u16string out;
  int length = 0;
  EXPECT_EQ(ResolvePlaceholder(translator_, u"a ZAJQ12X b", &out, &length, false), 2);
  EXPECT_EQ(length, 7);
  EXPECT_EQ(out, u"Mundo");
  EXPECT_EQ(ResolvePlaceholder(translator_, u"a ZAJQ12X b", &out, &length, true), 2);
  EXPECT_EQ(out, u"World");
  EXPECT_EQ(ResolvePlaceholder(translator_, u"AZJQ ZAJQ99X", &out, &length, true), 5);
  EXPECT_EQ(out, u"");  // not in the table
  EXPECT_EQ(ResolvePlaceholder(translator_, u"AZJQx AZJQ", &out, &length, true), -1);
}

TEST_F(TextObjectsTest, InsertPlaceholdersProtectsReservedSpansAndUntranslatableRuns) {
  CFakeTextObject source(u"Ver AZJQ7X y dos \u0416\u0416 tres Mundo");
  source.AddSpan(13, 3)->SetBoolProperty(u"RW_TRANSLIT", true);  // "dos"
  auto* world = source.AddSpan(25, 5);                     // "Mundo"
  world->SetBoolProperty(u"RW_TRANSLIT", false);
  world->SetTextProperty(u"RW_SET_TRANSLATE", u"World");
  source.AddSpan(0, 3);  // "Ver": no RW_TRANSLIT, not reserved
  InsertPlaceholders(translator_, &source);
  EXPECT_EQ(source.text, u"Ver AZJO7X y ZAJQ0X ZAJQ1X tres ZAJQ2X");
  EXPECT_EQ(Table().sources, (std::vector<std::u16string>{u"dos", u"\u0416\u0416", u"Mundo"}));
  EXPECT_EQ(Table().kinds, (std::vector<int>{kReservedTranslate, kReservedKeepSource, kReservedReplace}));
  EXPECT_EQ(Table().replacements[2], u"World");
  EXPECT_EQ(source.Spans(), (Spans{{13, 6, -1, -1}, {32, 6, -1, -1}, {0, 3, -1, -1}}));
}

TEST_F(TextObjectsTest, keeps_untranslatable_characters_after_a_replaced_span) {
  CFakeTextObject source(u"dos\u0416 \u0416\u0416 casa");
  source.AddSpan(0, 3)->SetTextProperty(u"RW_SET_TRANSLATE", u"two");
  source.spans[0]->SetShortProperty(u"RW_TRANSLIT", 0);
  source.AddSpan(5, 7);  // a run at the start of a span that is not reserved
  InsertPlaceholders(translator_, &source);
  EXPECT_EQ(source.text, u"ZAJQ0XZAJQ1X ZAJQ2X casa");
  EXPECT_EQ(Table().sources, (std::vector<std::u16string>{u"dos", u"\u0416", u"\u0416\u0416"}));
  EXPECT_EQ(source.Spans(), (Spans{{0, 6, -1, -1}, {13, 11, -1, -1}}));
}

TEST_F(TextObjectsTest, RestorePutsTheTextsBackAndRealignsBothSides) {
  Table().Add(u"\u0416\u0443\u043A", kReservedKeepSource, u"");
  Table().Add(u"Mundo", kReservedReplace, u"World");
  CFakeTextObject source(u"uno ZAJQ0X dos ZAJQ1X");
  CFakeTextObject target(u"one ZAJQ0X two ZAJQ1X");
  for (auto [s, l] : {std::pair{0, 3}, std::pair{4, 6}, std::pair{11, 3}, std::pair{15, 6}}) target.AddSpan(s, l, s, l);
  RestoreTextObject(translator_, &source, &target);
  EXPECT_EQ(target.text, u"one \u0416\u0443\u043A two World");
  EXPECT_EQ(source.text, u"uno \u0416\u0443\u043A dos Mundo");
  EXPECT_EQ(target.Spans(), (Spans{{0, 3, 0, 3}, {4, 3, 4, 3}, {8, 3, 8, 3}, {12, 5, 12, 5}}));
  EXPECT_EQ(source.Spans(), (Spans{{0, 3, 0, 3}, {4, 3, 4, 3}, {8, 3, 8, 3}, {12, 5, 12, 5}}));
}

TEST_F(TextObjectsTest, APlaceholderSharingASpanGetsASpanOfItsOwn) {
  struct Case {
    std::u16string target;
    std::u16string source;
    Spans before;
    Spans after;
  };
  const Case cases[] = {
      // At the start of both parts: the placeholder moves to a new span in front.
      {u"ZAJQ0X house", u"ZAJQ0X casa", {{0, 12, 0, 11}}, {{0, 6, 0, 6}, {7, 5, 7, 4}}},
      // At the end of the target part and all of the source part: it keeps the
      // span, and the rest in front gets a new one without counterpart.
      {u"big ZAJQ0X", u"ZAJQ0X", {{0, 10, 0, 6}}, {{0, 3, -1, -1}, {4, 6, 0, 6}}},
      // All of the target part, the end of the source part: the counterpart narrows.
      {u"ZAJQ0X", u"casa ZAJQ0X", {{0, 6, 0, 11}}, {{0, 6, 5, 6}}},
      // Inside the target part, or twice in the target text: nothing changes.
      {u"a ZAJQ0X b", u"ZAJQ0X", {{0, 10, 0, 6}}, {{0, 10, 0, 6}}},
      {u"ZAJQ0X ZAJQ0X", u"ZAJQ0X", {{0, 13, 0, 6}}, {{0, 13, 0, 6}}},
  };
  for (const Case& c : cases) {
    CFakeTextObject target(c.target);
    for (const std::vector<int32_t>& s : c.before) target.AddSpan(s[0], s[1], s[2], s[3]);
    SplitSpansAtPlaceholders(translator_, &target, c.source);
    EXPECT_EQ(target.Spans(), c.after) << std::string(c.target.begin(), c.target.end());
  }
}

TEST_F(TextObjectsTest, ReplacementKeepsASpanThatBeganWithThePlaceholderInPlace) {
  Table().Add(u"\u0416\u0443\u043A", kReservedKeepSource, u"");
  Table().Add(u"AZJQ0X", kReservedReplace, u"AZJQ0X");  // never expanded again
  CFakeTextObject object(u"x ZAJQ0X casa AZJQ1X");
  object.AddSpan(2, 11);
  ReplacePlaceholdersInTextObject(translator_, &object, true);
  EXPECT_EQ(object.text, u"x \u0416\u0443\u043A casa AZJQ0X");
  EXPECT_EQ(object.Spans(), (Spans{{2, 8, -1, -1}}));
}

}  // namespace

}  // namespace es_en
