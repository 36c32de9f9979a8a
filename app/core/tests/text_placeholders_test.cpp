/*
 * Checks the placeholder table without an engine. Protect's output is compared literally and
 * handed straight back to Restore, which must rebuild the input; a second test feeds Restore a
 * text altered the way a translation would be. The last test covers the per-character decision
 * that Protect relies on.
 */
#include "app/core/text_placeholders.h"

#include <gtest/gtest.h>

namespace {

constexpr int16_t kSpanish = 32;
constexpr int16_t kEnglish = 1;

TEST(TextPlaceholders, ProtectsWhatTheEngineWouldNotGiveBack) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string engineText;
  };
  // 20 + 80 = 100 characters, above the 86 the engine keeps.
  const std::u16string url = u"https://example.com/" + std::u16string(80, u'a');
  const std::u16string word86(86, u'b');
  // In the last case x is copied, azjq matches a prefix in any letter case and becomes piece 0,
  // and 7X follows as plain text. The piece starts with a vowel, hence AZJQ, and it gets a blank
  // on both sides.
  const Case cases[] = {
      {"plain text", u"El niño come pan…", u"El niño come pan…"},
      {"emoji between blanks", u"El perro 🐕 come", u"El perro ZAJQ0X come"},
      {"glued dashes get blanks", u"—¿Cómo? —le dijo", u"ZAJQ0X ¿Cómo? ZAJQ1X le dijo"},
      {"curly quotes", u"“come”", u"ZAJQ0X come ZAJQ1X"},
      {"one run, one placeholder", u"漢字。", u"ZAJQ0X"},
      {"Cyrillic in a Latin direction", u"Я люблю", u"ZAJQ0X ZAJQ1X"},
      {"a word the engine would cut", u"Ver " + url + u".", u"Ver ZAJQ0X ."},
      {"a vowel leads the piece", u"(" + std::u16string(90, u'a') + u")", u"( AZJQ0X )"},
      {"86 characters fit", word86, word86},
      {"text that looks like a placeholder", u"xazjq7X", u"x AZJQ0X 7X"},
  };
  for (const Case& c : cases) {
    CPlaceholderTable table(kSpanish, kEnglish);
    const std::u16string engineText = table.Protect(c.text);
    EXPECT_EQ(engineText, c.engineText) << c.name;
    // Also proves that the blanks Protect added are gone again while those of the input remain.
    EXPECT_EQ(table.Restore(engineText), c.text) << c.name;
  }
}

TEST(TextPlaceholders, PutsThePiecesBackIntoWhatTheEngineMadeOfTheText) {
  CPlaceholderTable table(kSpanish, kEnglish);
  ASSERT_EQ(table.Protect(u"—¿Cómo te llamas? —le preguntó 🐕."),
            u"ZAJQ0X ¿Cómo te llamas? ZAJQ1X le preguntó ZAJQ2X .");
  // The engine drops the inverted mark and may change the case of a
  // placeholder; a number it did not get is left alone.
  EXPECT_EQ(table.Restore(u"ZAJQ0X What is your name? zajq1x he asked ZAJQ2X. ZAJQ3X"),
            u"—What is your name? —he asked 🐕. ZAJQ3X");
  // A table without pieces hands the text back untouched, even where it reads like a placeholder.
  CPlaceholderTable none(kSpanish, kEnglish);
  EXPECT_EQ(none.Protect(u"uno"), u"uno");
  EXPECT_EQ(none.Restore(u"ZAJQ0X"), u"ZAJQ0X");
}

TEST(TextPlaceholders, KnowsWhatTheCodePagesHold) {
  for (char16_t c : {u'a', u'ñ', u'¿', u'«', u'€', u'…', u'№'}) EXPECT_TRUE(EngineHoldsChar(c, kSpanish, kEnglish)) << int(c);
  // 0xD83D is the first half of a surrogate pair: the test is made per UTF-16 unit, so an emoji
  // counts as two units the engine cannot hold.
  for (char16_t c : {u'—', u'“', u'字', u'Я', char16_t(0xD83D)}) EXPECT_FALSE(EngineHoldsChar(c, kSpanish, kEnglish)) << int(c);
  // The code-page byte of the superscript three is the numero sign's private
  // code: it would come back as "№".
  EXPECT_FALSE(EngineHoldsChar(u'³', kSpanish, kEnglish));
}

}  // namespace
