// Output text assembly: exact texts and target spans of window fixtures.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/options.h"
#include "engine/core/word_properties.h"
#include "engine/spanish_english/core/word_variants.h"
#include "engine/spanish_english/synthesis/output/output_text.h"
#include "engine/spanish_english/synthesis/tests/output_fixture.h"

namespace es_en {

namespace {

using output_fixture::kFixed;
using output_fixture::kRegular;

// Fills a window of output words, runs the reduction and assembly steps and compares the resulting
// text and target spans exactly. Assemble returns the text and clears the engine's buffer, so a
// test can assemble several windows one after another; Spans then cuts that text by the engine's
// span table to show what each entry covers. Window, Fill and MakeMark come from the shared output
// fixture and prepare the word records. State such as blanks, capitals and the first-window flag
// lives in the engine and must be set before Assemble.
class OutputAssemblyTest : public output_fixture::OutputStageTest {
 protected:
  // Reduction and assembly of the window, as the driver runs them.
  std::string Assemble() {
    ApplyReductionForm(engine_);
    // Starts at -1 so that a length that was never written cannot pass for an empty text.
    int16_t length = -1;
    AssembleOutputText(engine_, &length);
    std::string text(engine_->outputText, size_t(length));
    // The buffer belongs to the caller after assembly. It is copied, released and set to null, so
    // the next window does not start with a stale pointer.
    delete[] engine_->outputText;
    engine_->outputText = nullptr;
    return text;
  }
  // The target spans as the texts they cover.
  std::vector<std::string> Spans(const std::string& text) const {
    std::vector<std::string> spans;
    const CWordInfoTable& table = engine_->wordInfo;
    // Just the first outputCount entries are valid. A span that starts beyond the text makes
    // substr throw, so a bad start fails the test.
    for (int32_t i = 0; i < table.outputCount; ++i)
      spans.push_back(text.substr(size_t(table.targetSpans[i].start), size_t(table.targetSpans[i].length)));
    return spans;
  }
};

TEST(ClassCodeTest, PositionsCountFromOneAtThePartOfSpeechLetter) {
  OutputWord word;
  std::memcpy(word.grammarCode, "v123", 4);
  EXPECT_EQ(spanish_english::ClassCodeAt(word, 1), 'v');
  // Positions count from 1, so position 4 is grammarCode[3]. Positions 0 and 29 fall outside the
  // codes and answer '\0'.
  EXPECT_EQ(spanish_english::ClassCodeAt(word, 4), '3');
  EXPECT_EQ(spanish_english::ClassCodeAt(word, 0), '\0');
  EXPECT_EQ(spanish_english::ClassCodeAt(word, 29), '\0');
}

TEST_F(OutputAssemblyTest, OnlyTheFirstAlternativeGoesIntoTheText) {
  // The second word opens with the silent "@", which is skipped, so "dog" is its first visible
  // alternative.
  Window({{"walk#go#", {kRegular, kRegular}}, {"@#dog#", {kFixed, kFixed}}});
  const std::string text = Assemble();
  EXPECT_EQ(text, "walk dog");
  EXPECT_EQ(Spans(text), (std::vector<std::string>{"walk", "dog"}));
}

TEST_F(OutputAssemblyTest, LongVariantsShowEveryAlternativeInTheSpan) {
  SetOption(u"LONG_VARIANTS", u"");
  Window({{"walk#go#", {kRegular, kRegular}}, {"home#", {kFixed}}});
  VariantRequest request{{u"walk", u"go"}, u"(", u",", u")"};
  std::u16string merged;
  ASSERT_EQ(ProcessVariantRequest(engine_, &request, &merged), 0);
  // Narrowing each character to one byte works because the texts and separators of the request are
  // plain ASCII.
  const std::string variant(merged.begin(), merged.end());
  const std::string text = Assemble();
  EXPECT_EQ(text, variant + " home");
  EXPECT_EQ(Spans(text), (std::vector<std::string>{variant, "home"}));
  // Without this check the test would also pass if the request had merged nothing and simply
  // returned the first text.
  EXPECT_NE(variant, "walk");
}

TEST_F(OutputAssemblyTest, AQuotedSourceWordGetsItsQuotes) {
  Window({{"dog#", {kFixed}, 'n', '"'}, {"runs#", {kFixed}}});
  EXPECT_EQ(Assemble(), "\"dog\" runs");
}

TEST_F(OutputAssemblyTest, PunctuationIsSpacedTheEnglishWay) {
  struct Case {
    std::vector<const char*> words;
    const char* expected;
  };
  // A comma directly before a closing full stop is dropped, but not when more dots follow. A lone
  // "-" keeps its blanks, while "-known" is attached to the word before it.
  const Case cases[] = {
      {{"dog", ",", "cat"}, "dog, cat"},
      {{"(", "dog", ")", "runs"}, "(dog) runs"},
      {{"\xAE", "dog", "\xAF", "runs"}, "\xAE" "dog\xAF runs"},
      {{"big", "-", "dog"}, "big - dog"},
      {{"well", "-known"}, "well-known"},
      {{"http:", "//", "x"}, "http: // x"},
      {{"dog", ",", "."}, "dog."},
      {{"dog", ",", ".", ".", "x"}, "dog,.. x"},
  };
  for (const Case& c : cases) {
    // All cases share one engine, so the window flag and the span count are put back before each;
    // otherwise a later case would continue the text of the one before.
    engine_->firstWindow = 1;
    engine_->wordInfo.outputCount = 0;
    int w = 1;
    for (const char* t : c.words) {
      Fill(&engine_->outputWords[w], {"x#"});
      std::snprintf(engine_->outputWords[w].text, sizeof engine_->outputWords[w].text, "%s#", t);
      // Just single characters become marks: "-known" begins with a listed character but stays a
      // word.
      if (std::strchr(".,()-\xAE\xAF", t[0]) != nullptr && t[1] == '\0') MakeMark(w, false);
      ++w;
    }
    // An earlier, longer case may have left a word in this slot, so it is blanked.
    engine_->outputWords[w] = OutputWord{};
    engine_->wordCount = int16_t(w - 1);
    EXPECT_EQ(Assemble(), c.expected);
  }
}

TEST_F(OutputAssemblyTest, SentencesBeginWithCapitals) {
  engine_->initialCapital = 'L';
  Window({{"dog#"}, {".#"}, {"(#"}, {"cat#"}, {";#"}, {"cow#"}, {"!#"}, {"it#"}});
  // The flag decides whether the mark ends a sentence. The capital due after "." survives the
  // bracket and lands on "Cat", while "it" stays small because the "!" was marked false.
  MakeMark(2, true);
  MakeMark(3, false);
  MakeMark(5, true);  // ';' is no sentence mark
  MakeMark(7, false);  // a '!' without position 4 '1'
  EXPECT_EQ(Assemble(), "Dog. (Cat; cow! it");
}

TEST_F(OutputAssemblyTest, AWindowThatDidNotStartWithACapitalStaysLowerCase) {
  Window({{"dog#"}, {"runs#"}});
  EXPECT_EQ(Assemble(), "dog runs");
}

TEST_F(OutputAssemblyTest, CaseMarksAndJoinBytes) {
  // 'C' capitalises the whole word and 'L' its first letter. Byte 2 becomes an apostrophe, and the
  // capital then falls on the part behind it; byte 1 becomes a blank. The literal "a\x01" "b#" is
  // split because the hex escape would otherwise swallow the b.
  Window({{"nasa#", {kFixed}, 'n', 0, 'C'}, {"paris#", {kFixed}, 'n', 0, 'L'}, {"l\x02objet#", {kFixed}, 'n', 0, 'L'},
          {"a\x01" "b#"}, {"7gN5dS#"}});
  EXPECT_EQ(Assemble(), "NASA Paris l'Objet a b #");
}

TEST_F(OutputAssemblyTest, AReservedWordIsNotCapitalised) {
  SetOption(u"Unused", u"");
  // The reserved text wins over initialCapital, which would otherwise give "Ibm" at the start of
  // the window.
  sink_->reservedTexts = {"ibm"};
  engine_->initialCapital = 'L';
  Window({{"ibm#"}, {"sells#"}});
  EXPECT_EQ(Assemble(), "ibm sells");
}

TEST_F(OutputAssemblyTest, WindowsKeepTheBlanksOfTheRequest) {
  engine_->leadingBlanks = 2;
  engine_->trailingBlanks = 3;
  // More input follows, so the first window writes its two leading blanks but holds back the three
  // trailing ones. The last window writes them, after one blank that parts it from "dog".
  engine_->endOfInput = 0;
  Window({{"dog#"}});
  EXPECT_EQ(Assemble(), "  dog");
  engine_->endOfInput = 1;
  Window({{"cat#"}});
  EXPECT_EQ(Assemble(), " cat   ");
}

TEST_F(OutputAssemblyTest, AWindowWithoutOutputHandsOutLengthZero) {
  engine_->leadingBlanks = 0;
  Window({{"@#", {kFixed}}});
  // With a silent text and no form the window has nothing to show, so neither text nor span may be
  // produced.
  engine_->outputWords[1].forms[0] = 0;
  EXPECT_EQ(Assemble(), "");
  EXPECT_EQ(engine_->wordInfo.outputCount, 0);
}

TEST_F(OutputAssemblyTest, TheFirstSpanNeverStartsBeforeTheText) {
  Window({{",#"}, {"dog#"}});
  MakeMark(1, false);
  const std::string text = Assemble();
  EXPECT_EQ(text, ", dog");
  ASSERT_EQ(engine_->wordInfo.outputCount, 2);
  // A comma is normally drawn up to the word before it. Here there is none, so its span has to
  // begin at 0 and not before the text.
  EXPECT_EQ(engine_->wordInfo.targetSpans[0].start, 0);
}

// 249 words of 200 characters do not fit 32767: the text stops short of it
// instead of wrapping its 16-bit length.
TEST_F(OutputAssemblyTest, ALongWindowStopsAtTheLimit) {
  // A word and its blank take 201 characters, so 163 words, 163 * 200 + 162 = 32762, are the most
  // that fit below 32767; all 249 would need about 50000.
  const std::string part(200, 'x');
  for (int w = 1; w <= 249; ++w) {
    Fill(&engine_->outputWords[w], {"x#"});
    std::snprintf(engine_->outputWords[w].text, sizeof engine_->outputWords[w].text, "%s#", part.c_str());
  }
  engine_->outputWords[250] = OutputWord{};
  engine_->wordCount = 249;
  const std::string text = Assemble();
  EXPECT_LE(text.size(), size_t(kOutputTextMax));
  // The lower bound shows that assembly filled most of the room: 149 words give 29948 characters,
  // so at least 150 must have been written.
  EXPECT_GT(text.size(), size_t(30000));
}

}  // namespace

}  // namespace es_en
