#include "platform/kelds40/kelds40.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

struct CharCase {
  const char* name;
  char16_t unit;
  unsigned char windows;
  unsigned char dos;
  int16_t language;
};

constexpr CharCase kChars[] = {
    {"a acute", u'\u00E1', 0xE1, 0xA0, 1},
    {"N tilde", u'\u00D1', 0xD1, 0xA5, 32},
    {"n tilde", u'\u00F1', 0xF1, 0xA4, 32},
    {"inverted question", u'\u00BF', 0xBF, 0xA8, 32},
    {"u diaeresis", u'\u00FC', 0xFC, 0x81, 1},
    {"Cyrillic YA", u'\u042F', 0xDF, 0x9F, 2},
    {"Cyrillic ya", u'\u044F', 0xFF, 0xEF, 2},
    {"Cyrillic YO", u'\u0401', 0xA8, 0xF0, 2},
    {"Cyrillic yo", u'\u0451', 0xB8, 0xF1, 2},
    {"ASCII", u'Q', 'Q', 'Q', 2},
};

class CharRoundTrip : public testing::TestWithParam<CharCase> {};

TEST_P(CharRoundTrip, wide_windows_dos_and_back) {
  const CharCase& c = GetParam();
  EXPECT_EQ(ConvertAnsiCharToWide(c.windows, c.language), c.unit);
  EXPECT_EQ(static_cast<unsigned char>(ConvertWideCharToAnsi(c.unit)), c.windows);
  char windows = char(c.windows);
  char dos = 0;
  ConvertAnsiToOemN(c.language, &windows, &dos, 1);
  EXPECT_EQ(static_cast<unsigned char>(dos), c.dos);
  char back = 0;
  ConvertOemToAnsiN(c.language, &dos, &back, 1);
  EXPECT_EQ(back, windows);
}

INSTANTIATE_TEST_SUITE_P(Kelds40, CharRoundTrip, testing::ValuesIn(kChars),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) ch = std::isalnum(uint8_t(ch)) ? ch : '_';
                           return name;
                         });

// Every byte that has a counterpart in the other code page comes back unchanged.
TEST(Kelds40, every_mapped_byte_round_trips_in_both_languages) {
  for (int16_t language : {int16_t(1), int16_t(2)}) {
    for (int b = 0; b < 256; ++b) {
      char byte = char(b), other = 0, back = 0;
      ConvertOemToAnsiN(language, &byte, &other, 1);
      if (other == '?' && b != '?') continue;
      ConvertAnsiToOemN(language, &other, &back, 1);
      EXPECT_EQ(back, byte) << "language " << language << " DOS byte " << b;

      // The unit's own range picks the Windows code page on the way back.
      WCHAR unit = ConvertAnsiCharToWide(uint8_t(b), language);
      bool cyrillic = unit >= 0x0400 && unit <= 0x04FF;
      if (language == 2 && !cyrillic && b >= 0x80) continue;
      EXPECT_EQ(static_cast<unsigned char>(ConvertWideCharToAnsi(unit)), b)
          << "language " << language << " Windows byte " << b;
    }
  }
}

TEST(Kelds40, unmapped_characters_become_question_marks) {
  char dos = 0, windows = 0;
  const char euro = char(0x80);  // 1252 euro: code page 850 has none
  ConvertAnsiToOemN(1, &euro, &dos, 1);
  EXPECT_EQ(dos, '?');
  const char box = char(0xC4);  // 850 box drawing: 1252 has none
  ConvertOemToAnsiN(1, &box, &windows, 1);
  EXPECT_EQ(windows, '?');
  EXPECT_EQ(ConvertWideCharToAnsi(u'\u4E2D'), '?');
  EXPECT_EQ(ConvertWideCharToAnsi(u'\u0462'), '?');  // Cyrillic, not in 1251
  EXPECT_EQ(ConvertWideCharToAnsi(u'\u2116'), '?');  // numero: a private code of the callers
}

TEST(Kelds40, terminated_texts_convert_in_place_and_back) {
  char text[] = "A\xF1o \xBFqu\xE9?";  // Windows 1252: "Ano ?que?" with n tilde, e acute
  ConvertAnsiToOem(32, text, text);
  EXPECT_STREQ(text, "A\xA4o \xA8qu\x82?");
  ConvertOemToAnsi(32, text, text);
  EXPECT_STREQ(text, "A\xF1o \xBFqu\xE9?");

  char phrase[] = "cami\xF3n";
  ConvertPhraseInPlace(32, phrase);
  EXPECT_STREQ(phrase, "cami\xA2n");

  WCHAR wide[16];
  ConvertAnsiToWide(2, "\xC4\xE0 1", wide);
  EXPECT_EQ(std::u16string(wide), u"\u0414\u0430 1");
  char narrow[16];
  ConvertWideToAnsi(u"\u0414\u0430 \u00E1", narrow);  // language per unit
  EXPECT_STREQ(narrow, "\xC4\xE0 \xE1");
}

TEST(Kelds40, counted_forms_write_exactly_count_units) {
  const char src[] = {'a', '\0', char(0xE1), 'z'};
  char dst[5] = {'x', 'x', 'x', 'x', 'x'};
  ConvertAnsiToOemN(1, src, dst, 3);
  EXPECT_EQ(std::string(dst, 5), std::string("a\0\xA0xx", 5));

  WCHAR wide[4] = {u'x', u'x', u'x', u'x'};
  ConvertAnsiToWideN(1, src, wide, 3);
  EXPECT_EQ(std::u16string(wide, 4), std::u16string(u"a\0\u00E1x", 4));

  char narrow[4] = {'x', 'x', 'x', 'x'};
  ConvertWideToAnsiN(u"\u00E1b", narrow, 2);
  EXPECT_EQ(std::string(narrow, 4), "\xE1" "bxx");
  ConvertWideToAnsiN(u"ab", narrow, -1);
  EXPECT_EQ(std::string(narrow, 4), "\xE1" "bxx");
}

TEST(Kelds40, sized_form_cuts_and_terminates) {
  char dst[8];
  std::memset(dst, 'x', sizeof dst);
  ConvertWideToAnsiSized(u"abcdef", dst, 4);
  EXPECT_STREQ(dst, "abc");
  EXPECT_EQ(dst[4], 'x');
  ConvertWideToAnsiSized(u"ab", dst, 8);
  EXPECT_STREQ(dst, "ab");
  dst[0] = 'x';
  ConvertWideToAnsiSized(u"ab", dst, 0);
  EXPECT_EQ(dst[0], 'x');
}

TEST(Kelds40, null_sources_leave_terminated_empty_destinations) {
  char dst[4] = "xyz";
  ConvertAnsiToOem(1, nullptr, dst);
  EXPECT_STREQ(dst, "");
  WCHAR wide[2] = {u'x', u'x'};
  ConvertAnsiToWide(1, nullptr, wide);
  EXPECT_EQ(wide[0], 0);
  ConvertWideToAnsi(nullptr, dst);
  EXPECT_STREQ(dst, "");
  ConvertAnsiToOem(1, "a", nullptr);  // nothing to write to: no crash
  NormalizeTreeKey(32, nullptr);
}

struct KeyCase {
  int16_t language;
  const char* word;
  const char* key;
};

constexpr KeyCase kKeys[] = {
    {32, "\xB5RBOL", "\xA0rbol"},                 // ARBOL with A acute
    {32, "\xA5" "AND\xE9", "\xA4" "and\xA3"},      // NANDU with N tilde, U acute
    {32, "Ping\x9A" "ino", "ping\x81ino"},         // u diaeresis capital
    {32, "\x90L \xA8Y\xD6?", "\x82l \xa8y\xa1?"},  // punctuation kept
    {32, "x1-\x92", "x1-\x91"},                    // AE ligature
    {32, "\xA6\xA7\xE1", "\xA6\xA7\xE1"},          // ordinal signs and sharp s: no case
    {2, "\x8F\x80\x92", "\xAF\xA0\xE2"},           // Cyrillic in code page 866
    {2, "\xF0Z", "\xF1z"},
};

class TreeKey : public testing::TestWithParam<KeyCase> {};

TEST_P(TreeKey, lower_cases_in_place_keeping_accents) {
  std::string word = GetParam().word;
  NormalizeTreeKey(GetParam().language, word.data());
  EXPECT_EQ(word, GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(Kelds40, TreeKey, testing::ValuesIn(kKeys),
                         [](const auto& info) { return "key" + std::to_string(info.index); });

}  // namespace
