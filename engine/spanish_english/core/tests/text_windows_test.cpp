// Text windows: the spacing rules of the window copy, the position maps, and
// the cut of a full window with the carry into the next one.
#include "engine/core/text_windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/core/output_word.h"

namespace es_en {

namespace {

struct Window {
  std::string text;
  std::vector<int32_t> starts;  // startMap of each window position
  std::vector<int32_t> ends;
};

class TextWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(engine_, nullptr); }
  void TearDown() override { DestroyEngine(engine_); }

  // The windows of a request, as the driver asks for them.
  std::vector<Window> Windows(const std::string& request) {
    CWordInfoTable& table = engine_->wordInfo;
    engine_->firstWindow = 1;
    table.cutShift = table.carriedCount = 0;
    table.ResetPositions();
    const int16_t length = static_cast<int16_t>(request.size());
    std::vector<Window> windows;
    do {
      table.mappedCount = 0;
      NextWindow(engine_, request.c_str(), &length);
      engine_->firstWindow = 0;  // the output assembly's part
      Window w{std::string(engine_->window, size_t(engine_->windowLength)), {}, {}};
      w.starts.assign(table.startMap, table.startMap + engine_->windowLength);
      w.ends.assign(table.endMap, table.endMap + engine_->windowLength);
      windows.push_back(w);
    } while (engine_->endOfInput == 0 && windows.size() < 100);
    return windows;
  }
  std::string OneWindow(const std::string& request) {
    const std::vector<Window> windows = Windows(request);
    EXPECT_EQ(windows.size(), 1u) << request;
    return windows.empty() ? "" : windows[0].text;
  }

  CEngine* engine_ = CreateEngine(nullptr);
};

struct SpacingCase {
  const char* request;
  const char* window;
};

constexpr SpacingCase kSpacing[] = {
    {"casa, blanca", "casa , blanca"},      // a comma stands apart
    {"mide 3,5 metros", "mide 3,5 metros"},  // a decimal comma stays in the number
    {"3, 5", "3 , 5"},
    {"fin.Otra cosa", "fin . Otra cosa"},    // a full stop between lower and upper case
    {"v1.2 y e.g. esto", "v1.2 y e.g . esto"},
    {"a--b", "a -- b"},                      // a double hyphen stays two
    {"a---b", "a --- b"},                    // three hyphens stay three
    {"casa-blanca", "casa-blanca"},
    {"don't", "don't"},
    {"Hola.", "Hola ."},
    {"(hola)", "( hola )"},
    {"Hola!!", "Hola ! !"},
    {"\"Hola\", dijo.", "\" Hola \" , dijo ."},
    {"a\xF0" "b c\xFF" "d", "a-b c d"},       // 0xF0 a hyphen, 0xFF a blank
    {"ZQYW12Pa,\xF0z y", "ZQYW12Pa,\xF0z y"},  // a numbered marker stays one unit
    {"la AZJQ3X casa", "la AZJQ3X casa"},      // placeholders are ordinary words
    {"uno   dos", "uno dos"},
    // Kept tokens: copied without blanks; marks around them still stand apart.
    {"ver https://x.com/p?id=5&x=1#top.", "ver https://x.com/p?id=5&x=1#top ."},
    {"a <ana@x.com>, hoy", "a < ana@x.com > , hoy"},
    {"C++ y C#, #1 y a&b", "C++ y C# , #1 y a&b"},
    {"en /home/juan.", "en /home/juan ."},
    {"<p>El perro <b>come</b>.</p>", "<p> El perro <b> come </b> . </p>"},
    {"<b>https://x.com</b>,", "<b> https://x.com </b> ,"},  // a kept token behind a tag
    {"\"\"\"Hola\"\"\" dijo", "\"\"\" Hola \"\"\" dijo"},  // a run of quotes is one token
};

TEST_F(TextWindowsTest, SpacingRulesSetPunctuationApart) {
  for (const SpacingCase& c : kSpacing) EXPECT_EQ(OneWindow(c.request), c.window) << c.request;
}

TEST_F(TextWindowsTest, MapsGiveEachWindowCharacterItsRequestPositions) {
  const std::vector<Window> w = Windows("  ab, c--d");
  ASSERT_EQ(w.size(), 1u);
  EXPECT_EQ(w[0].text, "ab , c -- d");
  EXPECT_EQ(engine_->leadingBlanks, 2);
  EXPECT_EQ(w[0].starts, (std::vector<int32_t>{2, 3, -1, 4, -1, 6, -1, 7, 8, -1, 9}));
  EXPECT_EQ(w[0].ends, (std::vector<int32_t>{2, 3, -1, 4, -1, 6, -1, 7, 8, -1, 9}));
}

// The maps are cleared only as far as the last window wrote them.
TEST_F(TextWindowsTest, AShortRequestAfterALongOneKeepsNoOldMapping) {
  Windows("una frase bastante larga, con comas, para llenar posiciones");
  Windows("sol");
  const CWordInfoTable& table = engine_->wordInfo;
  for (int p = 3; p < table.positionCapacity; ++p) {
    EXPECT_EQ(table.startMap[p], -1) << p;
    EXPECT_EQ(table.endMap[p], -1) << p;
  }
}

TEST_F(TextWindowsTest, LeadingAndTrailingBlanksAreCounted) {
  Windows("   hola   ");
  EXPECT_EQ(engine_->leadingBlanks, 3);
  EXPECT_EQ(engine_->trailingBlanks, 3);
  Windows("    ");
  EXPECT_EQ(engine_->leadingBlanks, 4);
  EXPECT_EQ(engine_->trailingBlanks, 0);  // blanks only: written once, as leading blanks
  const std::vector<Window> empty = Windows("");
  ASSERT_EQ(empty.size(), 1u);
  EXPECT_EQ(empty[0].text, "");
}

// Every request character that is not a blank appears in exactly one window,
// in order, at a window position that maps back to it.
void ExpectWindowsCoverRequest(const std::string& request, const std::vector<Window>& windows) {
  std::vector<int32_t> seen;
  for (const Window& w : windows) {
    EXPECT_LE(w.text.size(), size_t(kWindowChars));
    for (size_t p = 0; p < w.text.size(); ++p) {
      if (w.starts[p] == -1) continue;
      EXPECT_EQ(request[size_t(w.starts[p])], w.text[p]) << "window position " << p;
      seen.push_back(w.starts[p]);
    }
  }
  std::vector<int32_t> expected;
  for (size_t i = 0; i < request.size(); ++i)
    if (request[i] != ' ') expected.push_back(static_cast<int32_t>(i));
  EXPECT_EQ(seen, expected);
}

TEST_F(TextWindowsTest, LongRequestIsCutAfterSentenceEndsAndCarriesTheRest) {
  std::string request;
  for (int i = 0; request.size() < 2500; ++i)
    request += "La casa numero " + std::to_string(i) + " tiene una puerta verde y dos ventanas. ";
  const std::vector<Window> windows = Windows(request);
  ASSERT_GE(windows.size(), 3u);
  for (size_t i = 0; i + 1 < windows.size(); ++i) EXPECT_EQ(windows[i].text.back(), '.') << i;
  ExpectWindowsCoverRequest(request, windows);
}

TEST_F(TextWindowsTest, WithoutSentenceEndTheCutFallsAfterACommaOrAWord) {
  std::string commas;
  while (commas.size() < 1500) commas += "uno dos tres, ";
  std::vector<Window> windows = Windows(commas);
  ASSERT_GE(windows.size(), 2u);
  EXPECT_EQ(windows[0].text.back(), ',');
  ExpectWindowsCoverRequest(commas, windows);

  std::string words;
  while (words.size() < 1500) words += "palabra ";
  windows = Windows(words);
  ASSERT_GE(windows.size(), 2u);
  EXPECT_EQ(windows[0].text.substr(windows[0].text.size() - 7), "palabra");
  ExpectWindowsCoverRequest(words, windows);
}

TEST_F(TextWindowsTest, ADenseWindowIsCutBeforeItHoldsTooManyTokens) {
  std::string request;
  while (request.size() < 1500) request += "a, b. ";
  const std::vector<Window> windows = Windows(request);
  ASSERT_GE(windows.size(), 3u);
  for (const Window& w : windows) {
    int tokens = 0;
    for (size_t q = 0; q < w.text.size(); ++q) tokens += w.text[q] != ' ' && (q == 0 || w.text[q - 1] == ' ');
    EXPECT_LE(tokens, kOutputRecordMax);  // every word gets its output record
    EXPECT_EQ(w.text.back(), '.');
  }
  ExpectWindowsCoverRequest(request, windows);
}

TEST_F(TextWindowsTest, ARunWithoutBlanksKeepsAllItsCharactersAndCarriesNothing) {
  const std::string request(1200, 'a');
  const std::vector<Window> windows = Windows(request);
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].text.size(), 996u);
  EXPECT_EQ(windows[1].text.size(), 204u);
  ExpectWindowsCoverRequest(request, windows);
}

}  // namespace

}  // namespace es_en
