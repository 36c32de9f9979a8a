// The wide-text and text-object slots end to end: SEXLAT32.DLL on the built
// direction (BUILD/data/SE, the dictionary through zelvoldb.dll), with test
// host objects, so that the real tokenizer and lexical phase supply the
// reserved words and the words left in Spanish.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lookup_records.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/core/tests/quiet_wide_sink.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/spanish_english/tests/built_direction.h"

namespace es_en {

namespace {

#if defined(ZELVOLDB_MODULE)

using zelvo::fake_host::CFakeTextObject;

// The caller's outer object of the wide path: records the wide result and
// the words left in Spanish; `reserved` (engine text) is a reserved word
// whose entry it gives with the translation `reservedTranslation`.
class COuterSink final : public zelvo::CQuietWideSink {
 public:
  HRESULT PutSourceWord(const char* word, zelvo::CEngineFrame*) override { return sourceWords.emplace_back(word), S_OK; }
  HRESULT GetReservedWordLength(const char* position, int16_t* length) override {
    if (reserved.empty() || std::strncmp(position, reserved.c_str(), reserved.size()) != 0) return S_FALSE;
    *length = int16_t(reserved.size());
    return S_OK;
  }
  HRESULT PutWideTranslation(int32_t length, const WCHAR* text) override {
    results.emplace_back(text, size_t(length));
    return S_OK;
  }
  HRESULT GetReservedWordEntryEx(const char*, char* entry, int32_t* convert) override {
    ++entriesFetched;
    ShortEntry e{};
    std::strcpy(e.headword, reserved.c_str());
    std::memcpy(e.codeHead, "n", 1);
    e.pairs[0] = {32000, 0};
    std::strcpy(e.translation, (reservedTranslation + "#").c_str());
    std::memcpy(entry, &e, sizeof e);
    *convert = 0;
    return S_OK;
  }

  std::string reserved, reservedTranslation;
  int entriesFetched = 0;
  std::vector<std::u16string> results;
  std::vector<std::string> sourceWords;
};

class WideTextModuleTest : public CBuiltDirectionTest {
 protected:
  static void TearDownTestSuite() {
    CBuiltDirectionTest::TearDownTestSuite();
    objects_.clear();
  }
  static ITranslator* translator() { return direction_->translator(); }
  // A text object that outlives the translator, which keeps a reference to
  // the last objects it translated.
  static CFakeTextObject& Object(const std::u16string& text = u"") {
    return *objects_.emplace_back(std::make_unique<CFakeTextObject>(text));
  }
  static std::vector<std::unique_ptr<CFakeTextObject>> objects_;
};

std::vector<std::unique_ptr<CFakeTextObject>> WideTextModuleTest::objects_;

// Slot 22: the dictionary's words come back in English; a name missing from
// the dictionary comes back in its own UTF-16 characters, also when they lie
// outside the engine's code page (Cyrillic goes through the engine as
// language 2), and a Spanish word missing from it is reported to the outer
// object.
TEST_F(WideTextModuleTest, SlotTwentyTwoTranslatesAndKeepsUnknownWordsInTheirCharacters) {
  COuterSink outer;
  ASSERT_EQ(translator()->TranslateTextW(u"El libro zzqx de \u0412\u0435\u0433\u0430.", &outer), S_OK);
  ASSERT_EQ(outer.results.size(), 1u);
  const std::u16string& result = outer.results[0];
  EXPECT_NE(result.find(u"book"), std::u16string::npos) << platform::Utf16ToUtf8(result);
  EXPECT_NE(result.find(u"\u0412\u0435\u0433\u0430."), std::u16string::npos) << platform::Utf16ToUtf8(result);
  EXPECT_EQ(outer.sourceWords, std::vector<std::string>{"zzqx"});
}

// A reserved word of the outer object: its entry is fetched from the outer
// object, and the entry's translation stands in the result in place of the
// word.
TEST_F(WideTextModuleTest, ReservedWordEntryComesFromTheOuterObject) {
  COuterSink outer;
  outer.reserved = "Kappa9";
  outer.reservedTranslation = "KAPPA-NINE";
  ASSERT_EQ(translator()->TranslateTextW(u"Leo Kappa9 con mi hermano.", &outer), S_OK);
  ASSERT_EQ(outer.results.size(), 1u);
  EXPECT_EQ(outer.entriesFetched, 1);
  EXPECT_NE(outer.results[0].find(u"KAPPA-NINE"), std::u16string::npos) << platform::Utf16ToUtf8(outer.results[0]);
  EXPECT_EQ(outer.results[0].find(u"Kappa9"), std::u16string::npos);
  EXPECT_TRUE(outer.sourceWords.empty());
}

// Slot 21: one target span per output word; the span of a word left in
// Spanish carries "UNKNOWN_WORD" (the lexical phase reports it with its word),
// the others do not.
TEST_F(WideTextModuleTest, TextObjectSpansMarkTheUnknownWord) {
  CFakeTextObject& source = Object(u"El libro zzqx.");
  CFakeTextObject& target = Object();
  ASSERT_EQ(translator()->TranslateTextObjects(&source, &target), S_OK);
  bool sawUnknown = false, sawBook = false;
  for (const auto& span : target.spans) {
    const std::u16string word = source.text.substr(size_t(span->counterpartStart), size_t(span->counterpartLength));
    const bool unknown = span->bag.properties.count(u"UNKNOWN_WORD") != 0;
    EXPECT_EQ(unknown, word == u"zzqx") << platform::Utf16ToUtf8(word);
    sawUnknown = sawUnknown || unknown;
    sawBook = sawBook || target.text.substr(size_t(span->start), size_t(span->length)) == u"book";
  }
  EXPECT_TRUE(sawUnknown);
  EXPECT_TRUE(sawBook) << platform::Utf16ToUtf8(target.text);
}

// A reserved span of the source object: the tokenizer takes it whole, and
// the target span of its word comes back with the span's properties.
TEST_F(WideTextModuleTest, ReservedSpanComesBackWithItsProperties) {
  CFakeTextObject& source = Object(u"Leo Kappa9 hoy.");
  CFakeTextObject& target = Object();
  auto* reserved = source.AddSpan(4, 6, -1, -1);
  reserved->SetBoolProperty(u"RESERVED_WORD", true);
  reserved->SetTextProperty(u"RW_PRIZN", u"n");
  reserved->SetBoolProperty(u"RW_TRANSLIT", false);
  reserved->SetTextProperty(u"CLIENT_TAG", u"42");
  ASSERT_EQ(translator()->TranslateTextObjects(&source, &target), S_OK);
  const zelvo::fake_host::CFakeSpan* back = nullptr;
  for (const auto& span : target.spans)
    if (span->counterpartStart == 4 && span->counterpartLength == 6) back = span.get();
  ASSERT_NE(back, nullptr) << platform::Utf16ToUtf8(target.text);
  EXPECT_EQ(target.text.substr(size_t(back->start), size_t(back->length)), u"Kappa9");
  for (const char16_t* name : {u"RESERVED_WORD", u"RW_PRIZN", u"RW_TRANSLIT", u"CLIENT_TAG"})
    EXPECT_EQ(back->bag.properties.count(name), 1u) << platform::Utf16ToUtf8(name);
  EXPECT_EQ(back->bag.properties.at(u"CLIENT_TAG").text, u"42");
}

#endif

}  // namespace

}  // namespace es_en
