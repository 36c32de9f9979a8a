/*
 * Checks the RTF writer and reader against each other, and the reader against hand-written
 * documents. The first table is written with BuildRichText, read back with ParseRichText and
 * compared with the original text. The second gives RTF source along with the text that must come
 * out of it. Single tests then pin down the writer's exact escapes and the inputs that the reader
 * must refuse or get through without failing.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "app/formats/document_formats.h"

namespace {

using namespace formats;

struct RoundTrip {
  const char16_t* text;
  int16_t language;
};
constexpr RoundTrip kRoundTrips[] = {
    {u"", 32},
    {u"plain words", 32},
    {u"two\nlines\n", 1},
    {u"\n\nleading breaks", 1},
    {u"crlf\r\nand cr\rend", 32},
    {u"tab\there", 32},
    {u"braces {x} and \\ back\\", 1},
    {u"\\par is text, not a paragraph", 1},
    {u"ca\u00F1\u00F3n \u00BFqu\u00E9? \u20AC", 32},
    {u"\u0416\u0443\u043A in a western page", 32},
    {u"\u0416\u0443\u043A in a cyrillic page", 2},
    {u"astral \U0001F600 pair", 1},
};

// Found by the test library through the argument's namespace, so a failing case is described by
// this line instead of its raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) {
  *os << "language " << c.language << ", " << std::u16string_view(c.text).size() << " units";
}

class RichTextRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(RichTextRoundTrip, ReadsBackWhatItWrote) {
  const RoundTrip& c = GetParam();
  const std::string rtf = BuildRichText(c.text, c.language);
  std::u16string back;
  ASSERT_TRUE(ParseRichText(rtf, back)) << rtf;
  // The writer turns CR LF, a lone CR and a lone LF into one \par each, which reads back as '\n',
  // so the original line ends cannot be expected.
  EXPECT_EQ(back, NormalizeLineEnds(c.text)) << rtf;
  for (const char byte : rtf) EXPECT_LT(static_cast<unsigned char>(byte), 0x80) << "RTF is 7-bit";
}

INSTANTIATE_TEST_SUITE_P(Texts, RichTextRoundTrip, ::testing::ValuesIn(kRoundTrips));

TEST(RichTextWriter, DeclaresTheCodePageOfTheSideAndEscapesReservedCharacters) {
  const std::string western = BuildRichText(u"a{b}\\c\u00F1", 32);
  EXPECT_NE(western.find("\\ansicpg1252"), std::string::npos);
  EXPECT_NE(western.find("a\\{b\\}\\\\c\\u241\\'f1"), std::string::npos) << western;
  const std::string cyrillic = BuildRichText(u"\u0416", 2);
  EXPECT_NE(cyrillic.find("\\ansicpg1251"), std::string::npos);
  EXPECT_NE(cyrillic.find("\\u1046\\'c6"), std::string::npos) << cyrillic;
  // Not in the western code page: the fallback is '?'.
  EXPECT_NE(BuildRichText(u"\u0416", 1).find("\\u1046?"), std::string::npos);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct Foreign {
  const char* name;
  const char* rtf;
  const char16_t* text;
};
const Foreign kForeign[] = {
    {"word_frame",
     "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}"
     "{\\colortbl ;\\red255\\green0\\blue0;}{\\*\\generator Riched20 10.0;}"
     "{\\info{\\title Ignored}{\\author Someone}}\\viewkind4\\uc1\\pard\\sa200\\f0\\fs22 "
     "Caf\\'e9 {\\b bold}\\par\r\nSecond\\tab line\\par\r\n}",
     u"Caf\u00E9 bold\nSecond\tline\n"},
    {"unicode_with_wider_fallback", "{\\rtf1\\uc2 x\\u8364\\'80\\'80y\\uc0\\u8364 z}", u"x\u20ACy\u20ACz"},
    {"fallback_is_scoped_to_its_group", "{\\rtf1\\uc3{\\uc1\\u1046?}a\\u1046xyzb}",
     u"\u0416a\u0416b"},
    {"negative_unicode", "{\\rtf1\\u-3\\'3f}", u"\uFFFD"},
    {"cyrillic_code_page_bytes", "{\\rtf1\\ansi\\ansicpg1251 \\'c6\\'f3\\'ea}", u"\u0416\u0443\u043A"},
    {"picture_and_binary_skipped",
     "{\\rtf1 a{\\pict\\pngblip 89504e47}b{\\*\\blipuid 00ff}c{\\object\\bin4 {}{}}\\}d}", u"abc}d"},
    {"field_result_kept", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}.}", u"link."},
    {"symbols", "{\\rtf1 a\\~b\\-c\\_d\\emdash\\lquote q\\rquote\\line e}",
     u"a\u00A0bc-d\u2014\u2018q\u2019\ne"},
    {"escaped_line_end_is_a_paragraph", "{\\rtf1 a\\\nb}", u"a\nb"},
    {"unclosed_document_keeps_its_text", "{\\rtf1 abc", u"abc"},
    {"text_after_the_end_is_not_read", "{\\rtf1 abc}def", u"abc"},
    {"pocket_word_frame", "{\\pwd2\\ansi\\ansicpg1252{\\fonttbl{\\f0 Times;}}\\pard one\r\n\\par two}",
     u"one\ntwo"},
};

void PrintTo(const Foreign& c, std::ostream* os) { *os << c.rtf; }

class RichTextReader : public ::testing::TestWithParam<Foreign> {};

TEST_P(RichTextReader, KeepsTheTextOfParagraphsOnly) {
  std::u16string text;
  ASSERT_TRUE(ParseRichText(GetParam().rtf, text));
  EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Documents, RichTextReader, ::testing::ValuesIn(kForeign),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RichTextReader, RefusesWhatIsNotRichTextAndSurvivesHostileNesting) {
  std::u16string text;
  EXPECT_FALSE(ParseRichText("plain text", text));
  EXPECT_FALSE(ParseRichText("", text));
  // Far more open groups than the reader's limit of 1000.
  EXPECT_FALSE(ParseRichText("{\\rtf1" + std::string(100000, '{'), text));
  EXPECT_TRUE(ParseRichText("{\\rtf1\\bin999999999 x", text));  // a count past the end
  // Input cut off inside an escape still counts as a document.
  EXPECT_TRUE(ParseRichText("{\\rtf1\\'", text));
  EXPECT_TRUE(ParseRichText("{\\rtf1\\u", text));
}

}  // namespace
