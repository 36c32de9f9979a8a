#include "app/core/letter_stand_ins.h"

#include <gtest/gtest.h>

namespace {

constexpr int16_t kSpanish = 32;
constexpr int16_t kEnglish = 1;

TEST(LetterStandIns, SendsWordsWithLettersTheEngineLacksInPlainLetters) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string engineText;
  };
  // Words are decided one by one: in the third case Łódź is sent as Lodz while niño keeps its
  // letter.
  const Case cases[] = {
      {"letters code page 850 lacks", u"Dvořák y Kužel", u"Dvorak y Kuzel"},
      {"a letter it holds but does not count", u"Kaucký, Søren, Françoise", u"Kaucky, Soren, Francoise"},
      {"the engine's accents stay in other words", u"El niño de Łódź.", u"El niño de Lodz."},
      {"before an apostrophe", u"Havířov's", u"Havirov's"},
      {"a word without a letter the engine keeps", u"Я ß", u"Я ß"},
      {"plain text", u"El pingüino come.", u"El pingüino come."},
  };
  for (const Case& c : cases) {
    CLetterStandIns table(kSpanish, kEnglish);
    const std::u16string engineText = table.Replace(c.text);
    EXPECT_EQ(engineText, c.engineText) << c.name;
    EXPECT_EQ(table.Restore(engineText), c.text) << c.name;
  }
}

TEST(LetterStandIns, PutsTheWordsBackIntoWhatTheEngineMadeOfThem) {
  struct Case {
    const char* name;
    std::u16string text;
    std::u16string translation;  // what an engine made of the stand-ins
    std::u16string restored;
  };
  const Case cases[] = {
      {"words moved", u"la casa de Havířov y Dvořák", u"Dvorak and Havirov's house", u"Dvořák and Havířov's house"},
      {"a plural ending", u"los Kužel", u"the Kuzels", u"the Kužels"},
      {"a capital at a sentence start", u"žena come.", u"Zena eats.", u"Žena eats."},
      {"a word written like a stand-in, in text order", u"Dvorak y Dvořák", u"Dvorak and Dvorak",
       u"Dvorak and Dvořák"},
      {"a word given twice keeps the second as the engine gave it", u"Kužel", u"Kuzel Kuzel", u"Kužel Kuzel"},
      {"a longer word is another word", u"Kužel", u"Kuzelova", u"Kuzelova"},
  };
  for (const Case& c : cases) {
    CLetterStandIns table(kSpanish, kEnglish);
    // The returned text is not needed; the call fills the table that Restore reads.
    table.Replace(c.text);
    EXPECT_EQ(table.Restore(c.translation), c.restored) << c.name;
  }
}

}  // namespace
