// Written accents in code page 850: comparisons, removals and the apostrophe
// accents of a window.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/spanish_english/core/engine.h"
#include "engine/spanish_english/lexical/tokenizer.h"

namespace es_en {

namespace {

// Runs the accent functions on an engine that has buffers but no word list.
class OrthographyTest : public ::testing::Test {
 protected:
  // A constructor cannot use the ASSERT macros, since they return from the function, so a failed
  // allocation is reported with EXPECT.
  OrthographyTest() : engine_(std::make_unique<CEngine>()) { EXPECT_TRUE(engine_->BuildBuffers()); }
  CEngine* e() { return engine_.get(); }

  // The window after the conversion; request position i maps to window i.
  std::string Convert(const std::string& text) {
    std::memset(e()->window, ' ', kWindowBufferSize - 1);
    std::memcpy(e()->window, text.data(), text.size());
    e()->windowLength = static_cast<int16_t>(text.size());
    // The pointer reaches into the argument, which may be a temporary; after Convert returns,
    // tests should read the window and the maps only.
    e()->callerText = text.c_str();
    e()->callerLength = static_cast<int32_t>(text.size());
    CWordInfoTable& t = e()->wordInfo;
    for (int i = 0; i < t.positionCapacity; ++i) t.startMap[i] = t.endMap[i] = i < int(text.size()) ? i : -1;
    t.mappedCount = static_cast<int32_t>(text.size());
    // The flag is worked out from the text before the conversion, which leaves a text alone when
    // it already holds an accented letter.
    e()->accentsPresent = 0;
    for (char c : text)
      if (IsAccentedLetter(e(), c)) e()->accentsPresent = 1;
    ConvertApostropheAccents(e());
    // The length is read again after the conversion, because every accent joined shortens the
    // window by one: "informacio'n" goes from 12 characters to 11.
    return std::string(e()->window, size_t(e()->windowLength));
  }

 private:
  std::unique_ptr<CEngine> engine_;
};

TEST_F(OrthographyTest, ApostropheAccents) {
  struct Case {
    const char* window;
    const char* converted;
  };
  constexpr Case kCases[] = {
      {"informacio'n", "informaci\xA2n"},
      {"la cancio'n y el avio'n", "la canci\xA2n y el avi\xA2n"},
      {"O'Brien", "O'Brien"},  // a capital after the apostrophe is a name
      {"''", "''"},
      {"est\xA0 informacio'n", "est\xA0 informacio'n"},  // accents typed: nothing converts
  };
  for (const Case& c : kCases) EXPECT_EQ(Convert(c.window), c.converted) << c.window;
}

TEST_F(OrthographyTest, keeps_position_maps_after_apostrophe_accent) {
  Convert("cancio'n bonita");
  // "bonita" stood at request position 9; it is at window position 8 now.
  EXPECT_EQ(e()->wordInfo.startMap[8], 9);
  EXPECT_EQ(e()->wordInfo.endMap[13], 14);
  // The text had no accented letter, so the flag was 0 before; the conversion itself sets it.
  EXPECT_EQ(e()->accentsPresent, 1);
}

TEST_F(OrthographyTest, Comparisons) {
  EXPECT_EQ(MatchIgnoringAccentsAndCase(e(), "Cancion", "canci\xA2n"), 1);
  // The second text may be shorter: "cancio" matches as the beginning of the first. "cancin" fails
  // at its last letter, where 'n' meets an accented o.
  EXPECT_EQ(MatchIgnoringAccentsAndCase(e(), "canci\xA2n", "cancio"), 1);
  EXPECT_EQ(MatchIgnoringAccentsAndCase(e(), "canci\xA2n", "cancin"), 0);
  EXPECT_EQ(DiffersOnlyByAccents(e(), "el", "\x82l", 10), 1);
  // Equal texts answer 0, and so does a difference in case: at least one accent must differ, and
  // nothing else may.
  EXPECT_EQ(DiffersOnlyByAccents(e(), "el", "el", 10), 0);
  EXPECT_EQ(DiffersOnlyByAccents(e(), "el", "El", 10), 0);
}

TEST_F(OrthographyTest, AccentRemovals) {
  struct Case {
    int16_t (*op)(CEngine*, char*);
    const char* in;
    const char* out;
    int16_t answer;
  };
  // RemoveWrittenAccent changes "d\x82" but leaves the final accent of the longer "est\xA0", which
  // RemoveLastAccent does take away. An answer of 0 goes with unchanged text.
  const Case kCases[] = {
      {UnaccentMonosyllable, "t\x82n", "ten", 1},
      {UnaccentMonosyllable, "tambi\x82n", "tambi\x82n", 0},
      {RemoveWrittenAccent, "c\xA2mpra", "compra", 1},
      {RemoveWrittenAccent, "d\x82", "de", 1},
      {RemoveWrittenAccent, "est\xA0", "est\xA0", 0},
      {RemoveLastAccent, "est\xA0", "esta", 1},
  };
  for (const Case& c : kCases) {
    // The functions edit the text in place, so each input is copied out of its literal; inputs
    // must fit in 32 bytes with the closing zero.
    char text[32];
    std::strcpy(text, c.in);
    EXPECT_EQ(c.op(e(), text), c.answer) << c.in;
    EXPECT_STREQ(text, c.out);
  }
}

}  // namespace

}  // namespace es_en
