// The host's reserved-word entry fetched into a dictionary entry record, its
// reserved-word markers replaced by the texts of the sink's table.
#include "engine/english_spanish/core/reserved_entry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/core/lookup_records.h"
#include "engine/core/reserved_words.h"
#include "engine/core/tests/quiet_wide_sink.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/es_output_sink.h"
#include "engine/english_spanish/tests/module_host.h"

namespace en_es {
namespace {

// An outer object that answers one reserved-word entry (or fails).
class CReservedOuter final : public zelvo::CQuietWideSink {
 public:
  // Copies the whole ShortEntry as raw bytes, so the caller's buffer must have room for one. On
  // failure neither output is written.
  HRESULT GetReservedWordEntryEx(const char*, char* out, int32_t* convert) override {
    if (!answer) return E_FAIL;
    std::memcpy(out, &entry, sizeof entry);
    *convert = 0;
    return S_OK;
  }
  bool answer = true;
  ShortEntry entry{};
};

// SetUp makes the engine and the table, Answer() then supplies the host's entry and hooks up the
// sink, and the test fetches last. Without Answer() the engine has no sink from this fixture.
class ReservedEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine = CreateEngine(&database);
    ASSERT_NE(engine, nullptr);
    // The order of adding counts: the digit in a marker selects the entry from 0, so "IBM" is
    // entry 0 and the text for "x" is entry 1.
    table.Add(u"IBM", kReservedKeepSource, u"");
    table.Add(u"x", kReservedReplace, u"Gran A\u00F1o");
  }
  void TearDown() override {
    // The engine lets go of the sink before it is deleted, so its own release below can't meet a
    // dead pointer.
    engine->outputSink = nullptr;
    delete sink;
    ReleaseDictionary(engine);
    DestroyEngine(engine);
  }
  // Call it once per test: it makes a new sink, and TearDown deletes just the one held last. Both
  // texts must fit the fields of ShortEntry.
  void Answer(const char* headword, const char* translation) {
    outer.entry = ShortEntry{};
    std::strcpy(outer.entry.headword, headword);
    std::memset(outer.entry.codeHead, '0', sizeof outer.entry.codeHead);
    outer.entry.codeHead[0] = 'n';
    outer.entry.pairs[0][0] = 32000;
    std::strcpy(outer.entry.translation, translation);
    sink = new CEsOutputSink(engine, &table, &outer);
    engine->outputSink = sink;
  }
  static std::string Trimmed(const char* text) {
    std::string s(text);
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the result is
    // the empty string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }

  es_test::CReleaseLog log;
  es_test::CDatabaseDouble database{&log};
  CEngine* engine = nullptr;
  ReservedWordTable table;
  CReservedOuter outer;
  CEsOutputSink* sink = nullptr;
  DictEntryRecord record;
};

TEST_F(ReservedEntryTest, markers_take_the_texts_of_the_table) {
  Answer("AZJQ0X", "zajq1X y AZJQ7X#");
  ASSERT_EQ(FetchReservedWord(engine, "AZJQ0X", &record), 1);
  EXPECT_EQ(Trimmed(record.headword), "IBM");
  EXPECT_EQ(std::strlen(record.headword), size_t(kHeadwordSize - 1));  // padded again
  // Marker 1 takes the replacement text, whose U+00F1 arrives as the CP850 byte 0xA4. Marker 7 has
  // no entry and stays as written.
  EXPECT_STREQ(record.translation, "Gran A\xA4o y AZJQ7X#");  // entry 7 does not exist
  EXPECT_EQ(record.code[0], 'n');
  EXPECT_EQ(record.paradigms[0], 32000);
}

TEST_F(ReservedEntryTest, an_entry_without_markers_stays_and_a_failing_host_gives_0) {
  Answer("Zelvo", "Zelvo#");
  ASSERT_EQ(FetchReservedWord(engine, "Zelvo", &record), 1);
  EXPECT_EQ(Trimmed(record.headword), "Zelvo");
  EXPECT_STREQ(record.translation, "Zelvo#");
  outer.answer = false;
  EXPECT_EQ(FetchReservedWord(engine, "Zelvo", &record), 0);
}

TEST(ReservedMarkers, stay_without_a_table_and_are_cut_to_the_room) {
  es_test::CReleaseLog log;
  es_test::CDatabaseDouble database(&log);
  CEngine* engine = CreateEngine(&database);
  ASSERT_NE(engine, nullptr);
  char text[16] = "AZJQ0X";
  SubstituteReservedMarkers(engine, text, 15);  // no output sink
  EXPECT_STREQ(text, "AZJQ0X");
  ReservedWordTable table;
  table.Add(u"International Business Machines", kReservedKeepSource, u"");
  CReservedOuter outer;
  CEsOutputSink sink(engine, &table, &outer);
  engine->outputSink = &sink;
  SubstituteReservedMarkers(engine, text, 15);
  // The room of 15 counts characters without the NUL: "International" is 13, the blank and 'B'
  // make 15, and the NUL takes the last of the 16 bytes.
  EXPECT_STREQ(text, "International B");
  // This sink lives on the stack, so it is unhooked here and not deleted.
  engine->outputSink = nullptr;
  ReleaseDictionary(engine);
  DestroyEngine(engine);
}

}  // namespace
}  // namespace en_es
