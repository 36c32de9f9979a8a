// Token kinds, cuts and rewrites of the scanner.
#include "engine/spanish_english/lexical/token_scanner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/spanish_english/lexical/tests/scanner_fixture.h"

namespace es_en {

namespace {

using scanner_fixture::ScannerTest;

struct Scan {
  std::string text;
  int16_t length;
  char kind;
  int16_t position;
};

class TokenScannerTest : public ScannerTest {
 protected:
  Scan ScanAt(int16_t position) {
    Scan s{"", 0, 0, position};
    char text[kTokenTextSize];
    ScanToken(e(), text, &s.kind, &s.length, &s.position);
    s.text = text;
    return s;
  }
};

struct KindCase {
  const char* window;
  const char* token;
  char kind;
};

constexpr KindCase kKinds[] = {
    {"casa", "casa", 'W'},
    {"d'Abc", "d'Abc", 'W'},
    {"casa.", "casa.", 'W'},           // word-inner marks keep a word
    {"y/o", "y/o", 'W'},
    {"12,5", "12,5", 'H'},
    {"$300", "$300", 'H'},
    {"-5", "-5", 'H'},                 // a sign before digits
    {"1.000", "1.000", 'H'},
    {"12%", "12%", 'H'},
    {"3a", "3a", 'N'},
    {"a3", "a3", 'N'},
    {"a;b", "a;b", 'N'},               // a mark that is no word-inner mark
    {"a\x01", "a\x01", 'N'},           // a control character
    {"(", "(", 'Z'},
    {"\xA8", "\xA8", 'Z'},             // inverted question mark
    {"\"", "\"", 'Z'},
    {"\xAE", "\xAE", 'Z'},             // angle quotes
    {"...", "...", 'Z'},
    {"-ci\xA2n", "-ci\xA2n", 'W'},     // a mark before letters only
    {"AB&C", "AB*C", 'N'},
    {"R&D", "R*D", 'N'},
    {"&", "&", 'Z'},                   // a lone ampersand stays
    {"#", "*", 'Z'},                   // a hash sign never does
    {"a#b", "a*b", 'N'},
};

TEST_F(TokenScannerTest, ReadsTokenKindsAndRewrites) {
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.window);
    SetWindow(std::string(c.window) + " x");
    const Scan s = ScanAt(0);
    EXPECT_EQ(s.text, c.token);
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.length, static_cast<int16_t>(std::strlen(c.window)));
    EXPECT_EQ(s.position, static_cast<int16_t>(std::strlen(c.window)));  // on the ending blank
    EXPECT_STREQ(e()->scannedTokenCopy, c.token);
  }
}

TEST_F(TokenScannerTest, NormalisesTheCp850ApostropheInTheWindow) {
  SetWindow("d\xC2" "Abc");
  const Scan s = ScanAt(0);
  EXPECT_EQ(s.text, "d'Abc");
  EXPECT_EQ(s.kind, 'W');
  EXPECT_EQ(Window(), "d'Abc");
}

TEST_F(TokenScannerTest, StopsAtBlanksAndSkipsThem) {
  SetWindow("casa  \r\n grande");
  EXPECT_EQ(ScanAt(0).position, 4);
  EXPECT_EQ(SkipBlanks(e(), 4), 9);
  EXPECT_EQ(ScanAt(9).text, "grande");
  const Scan none = ScanAt(4);  // started on a blank: nothing read
  EXPECT_EQ(none.kind, ' ');
  EXPECT_EQ(none.length, 0);
  EXPECT_EQ(none.text, "");
  EXPECT_EQ(SkipBlanks(e(), 15), 15);
  SetWindow("casa   ");
  EXPECT_EQ(SkipBlanks(e(), 4), 7);   // only blanks follow
  EXPECT_EQ(SkipBlanks(e(), 40), 7);  // past the end
}

TEST_F(TokenScannerTest, CutsARunAt126CharactersByInsertingABlank) {
  SetWindow(std::string(130, 'a') + " b");
  const Scan first = ScanAt(0);
  EXPECT_EQ(first.text, std::string(126, 'a'));
  EXPECT_EQ(first.kind, '0');
  EXPECT_EQ(first.length, 127);
  EXPECT_EQ(first.position, 126);
  EXPECT_EQ(e()->windowLength, 133);
  EXPECT_EQ(Window(), std::string(126, 'a') + " aaaa b");
  const Scan second = ScanAt(SkipBlanks(e(), first.position));
  EXPECT_EQ(second.text, "aaaa");
  EXPECT_EQ(second.kind, 'W');
}

TEST_F(TokenScannerTest, keeps_request_positions_behind_an_inserted_blank) {
  SetWindow(std::string(130, 'a') + " b");
  ScanAt(0);
  const CWordInfoTable& table = e()->wordInfo;
  EXPECT_EQ(table.startMap[125], 125);
  EXPECT_EQ(table.startMap[126], -1);  // the inserted blank
  EXPECT_EQ(table.startMap[127], 126);
  EXPECT_EQ(table.endMap[132], 131);   // "b" still maps to its own character
}

TEST_F(TokenScannerTest, cuts_without_overrunning_a_full_window_buffer) {
  // A window that fills the buffer: no blank can be inserted, yet every
  // character still ends up in exactly one token.
  const int length = kWindowBufferSize - 2;
  std::memset(e()->window, 'a', length);
  e()->window[length] = ' ';
  e()->windowLength = static_cast<int16_t>(length);
  int kept = 0, tokens = 0;
  for (int16_t pos = 0; pos < e()->windowLength && tokens < 20; ++tokens) {
    const Scan s = ScanAt(SkipBlanks(e(), pos));
    kept += static_cast<int>(s.text.size());
    pos = s.position;
  }
  EXPECT_EQ(e()->windowLength, length);
  EXPECT_EQ(kept, length);
  EXPECT_EQ(tokens, 9);  // eight cut tokens of 126 and the rest
}

TEST_F(TokenScannerTest, CutsOffAGluedPlaceholderThatWouldNotFit) {
  const std::string placeholder = "AZJQ123X";  // 8 characters
  SetWindow(std::string(118, 'a') + placeholder + " x");
  const Scan fits = ScanAt(0);
  EXPECT_EQ(fits.text, std::string(118, 'a') + placeholder);  // 126 characters
  EXPECT_EQ(fits.kind, 'N');

  SetWindow(std::string(120, 'a') + placeholder + " x");
  const Scan cut = ScanAt(0);
  EXPECT_EQ(cut.text, std::string(120, 'a'));
  EXPECT_EQ(cut.kind, '0');
  EXPECT_EQ(cut.length, 121);
  EXPECT_EQ(ScanAt(SkipBlanks(e(), cut.position)).text, placeholder);

  SetWindow("casa " + placeholder);  // after a blank: scanned as usual
  EXPECT_EQ(ScanAt(5).text, placeholder);
}

TEST_F(TokenScannerTest, RewritesOnlyALoneAmpersand) {
  struct Case {
    const char* text;
    char kind;
    const char* rewritten;
    char rewrittenKind;
  };
  for (const Case& c : {Case{"&", 'Z', "y", 'W'}, Case{"R*D", 'N', "R*D", 'N'}, Case{"&&", 'Z', "&&", 'Z'}}) {
    SCOPED_TRACE(c.text);
    char text[kTokenTextSize];
    std::strcpy(text, c.text);
    char kind = c.kind;
    int16_t length = static_cast<int16_t>(std::strlen(c.text));
    RewriteAmpersandToken(e(), text, &kind, &length);
    EXPECT_STREQ(text, c.rewritten);
    EXPECT_EQ(kind, c.rewrittenKind);
    EXPECT_EQ(length, static_cast<int16_t>(std::strlen(c.rewritten)));
  }
}

}  // namespace

}  // namespace es_en
