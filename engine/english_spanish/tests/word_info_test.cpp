// Word information through the module's LookUpWord and LookUpWordEx slots over
// the built English-to-Spanish dictionary: the answers' byte layouts, their
// sizes and status values.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/marker_filters.h"
#include "engine/english_spanish/tests/module_host.h"
#include "platform/com/module_loader.h"
#include "testing/lexicon.h"

namespace {

#if defined(ZELVOLDB_MODULE)

// Looks words up over the built dictionary and reads the byte answers back field by field. The
// fixture opens the database and a translator; its Ex and Plain helpers call the two slots into a
// guarded buffer and cut it to the answer, and CReader turns those bytes into Records while
// checking the offsets and lengths stored in them. The extended and plain layouts differ in the
// width of their text lengths and in the property lists, and this bit in the type widens two
// header fields. Most tests use "book", which has two readings, so that the step from one record
// to the next is tested too.
constexpr int32_t kLong = 0x8000;
constexpr int32_t kAllDictionaries = -1;

// One record of a binary answer, read back by the layout.
struct Record {
  // Counted from the record's first byte, header included, so adding it to the start gives the
  // next record.
  int64_t length = 0;
  // Also counted from the record's start; it points just behind the last token.
  int64_t formsOffset = 0;
  std::string lemma;
  int classNumber = 0;
  int formNumber = -1;
  // Each property is its tag byte followed by its value bytes. The length byte between them is
  // dropped on reading.
  std::string properties;
  int tokens = 0;
  // Runs parallel to translations, with one entry per token.
  std::vector<std::string> codes;
  std::vector<std::string> translations;
  std::string forms;
  // Runs parallel to homonymForms: the same index is the same homonym.
  std::vector<std::string> homonymProperties;
  std::vector<std::vector<std::string>> homonymForms;
};

// Walks once through an answer from front to back. It keeps a reference to the bytes, so the
// vector must outlive it. Reading past the end yields zero or an empty text and clears ok, which
// is not set again, so one check after the last read is enough.
class CReader {
 public:
  CReader(const std::vector<unsigned char>& bytes, bool ex, bool wide) : b_(bytes), ex_(ex), wide_(wide) {}
  int Byte() { return at_ < b_.size() ? b_[at_++] : (ok = false, 0); }
  int I16() {
    // Read in a statement of its own because the order in which the operands of | are evaluated is
    // not fixed. The low byte comes first, and the cast keeps the sign: FF FF gives -1.
    const int lo = Byte();
    return static_cast<int16_t>(lo | (Byte() << 8));
  }
  int64_t I32() {
    // Gathers the bytes unsigned, so that a top byte of 0x80 or more is not shifted into a sign
    // bit.
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) v |= uint32_t(Byte()) << (8 * k);
    return static_cast<int32_t>(v);
  }
  std::string Text(size_t n) {
    if (at_ + n > b_.size()) return ok = false, std::string();
    std::string s(reinterpret_cast<const char*>(&b_[at_]), n);
    at_ += n;
    return s;
  }
  // The extended layout stores a text's length in two bytes, the plain one in a single byte.
  std::string Counted() { return Text(size_t(ex_ ? I16() : Byte())); }
  Record Read(int type) {
    Record r;
    // Both the offset and the length stored in the record are checked against this position.
    const size_t start = at_;
    r.length = wide_ ? I32() : I16();
    r.formsOffset = wide_ ? I32() : I16();
    r.lemma = Text(size_t(Byte()));
    r.classNumber = I16();
    r.formNumber = I16();
    if (ex_) {
      const int count = Byte();
      for (int k = 0; k < count; ++k) {
        const int tag = Byte();
        r.properties += char(tag);
        r.properties += Text(size_t(Byte()));
      }
    }
    r.tokens = Byte();
    for (int t = 0; t < r.tokens; ++t) {
      if (ex_) {
        // The code block has a fixed size, 1536 here and 256 in the plain layout. The plain length
        // is a single byte, where 256 leaves 0, so the size has to be known and cannot be read.
        EXPECT_EQ(I16(), 1536);
        r.codes.push_back(Text(1536));
      } else {
        EXPECT_EQ(Byte(), 0);
        r.codes.push_back(Text(256));
      }
      // Each variant takes four bytes, which are stepped over without being kept.
      const int variants = Byte();
      Text(size_t(4 * variants));
      r.translations.push_back(Counted());
    }
    EXPECT_EQ(int64_t(at_ - start), r.formsOffset);
    // Forms follow only when the reading is a single token. With more tokens an empty length
    // stands in their place, two zero bytes in the extended layout and one in the plain.
    if (r.tokens == 1) {
      r.forms = Counted();
      if (type >= 4) {
        const int homonyms = Byte();
        for (int h = 0; h < homonyms; ++h) {
          std::string properties;
          if (ex_) {
            const int count = Byte();
            for (int k = 0; k < count; ++k) {
              properties += char(Byte());
              properties += Text(size_t(Byte()));
            }
          }
          r.homonymProperties.push_back(properties);
          std::vector<std::string> forms;
          // The number of forms is read once, in the loop's first part; the forms themselves are
          // counted texts.
          for (int n = Byte(), k = 0; k < n; ++k) forms.push_back(Counted());
          r.homonymForms.push_back(forms);
        }
      } else {
        // Type 2: the form texts, then their count.
        at_ = start + size_t(r.length);
      }
    } else {
      EXPECT_EQ(Byte(), 0);
      if (ex_) {
        EXPECT_EQ(Byte(), 0);
      }
    }
    // The fields read must fill the record exactly. For a single token of a type below 4 the
    // position was set from the length itself, and there the callers check it through the next
    // record and the end of the answer.
    EXPECT_EQ(int64_t(at_ - start), r.length);
    return r;
  }
  size_t Position() const { return at_; }
  bool ok = true;

 private:
  const std::vector<unsigned char>& b_;
  bool ex_, wide_;
  size_t at_ = 0;
};

class WordInfoTest : public ::testing::Test {
 protected:
  // Each step needs the one before it, and a fatal failure skips the test body. TearDown still
  // runs then, which is why it checks each pointer.
  void SetUp() override {
    ASSERT_TRUE(module_.Loaded());
    void* out = nullptr;
    ASSERT_EQ(platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase, &out,
                                               &database_),
              S_OK);
    dictionary_ = static_cast<IDictionaryBase*>(out);
    ASSERT_EQ(dictionary_->OpenDatabase("ES", ZELVO_ES_DATA_DIR, ZELVO_ES_DATA_DIR, "GUEST", nullptr, 0, nullptr,
                                        nullptr),
              S_OK);
    translator_ = module_.CreateTranslator();
    ASSERT_NE(translator_, nullptr);
    ASSERT_EQ(translator_->Initialize(ZELVO_ES_DATA_DIR, "ES", dictionary_), S_OK);
  }
  void TearDown() override {
    // The translator goes first, since it was given the database, and the module with the
    // database's code is closed after both. The engine module is a member and outlives this call.
    if (translator_ != nullptr) translator_->Release();
    if (dictionary_ != nullptr) dictionary_->Release();
    if (database_ != nullptr) platform::CloseModule(database_);
  }

  // LookUpWordEx into a buffer of `size` bytes; the answer cut to its length.
  std::vector<unsigned char> Ex(const char* word, int32_t type, int32_t size, int32_t* status, int32_t* length) {
    // Sixteen bytes more than the slot is told about, all 0xEE: a write past the size shows as a
    // changed byte.
    std::vector<unsigned char> buffer(size_t(size) + 16, 0xEE);
    EXPECT_EQ(translator_->LookUpWordEx(type, kAllDictionaries, word, buffer.data(), size, status, length), S_OK);
    for (size_t k = size_t(size); k < buffer.size(); ++k) EXPECT_EQ(buffer[k], 0xEE) << "written past the size";
    // The length can exceed the size, since a buffer that is too small is answered with the size
    // needed. The cut therefore stays within 0 and size.
    buffer.resize(size_t(std::max(0, std::min(*length, size))));
    return buffer;
  }
  // The first record of the type-5 extended answer for the word, which holds
  // `records` records; the answer's reader checks that it read well.
  Record FirstRecord(const char* word, int records) {
    int32_t status = -1, length = -1;
    const std::vector<unsigned char> answer = Ex(word, 5, 1 << 16, &status, &length);
    EXPECT_EQ(status, 0);
    CReader reader(answer, true, false);
    EXPECT_EQ(reader.I16(), records);
    const Record r = reader.Read(5);
    EXPECT_TRUE(reader.ok);
    // With a single record the reader must have used up the answer. With more, the others are
    // still unread here and the position says nothing.
    if (records == 1) {
      EXPECT_EQ(reader.Position(), answer.size());
    }
    return r;
  }
  // This slot has no status; a length of 0 is its sign that no answer was given.
  std::vector<unsigned char> Plain(const char* word, int32_t type, int32_t size, int32_t* length) {
    std::vector<unsigned char> buffer(size_t(size) + 16, 0xEE);
    EXPECT_EQ(translator_->LookUpWord(type, kAllDictionaries, word, buffer.data(), size, length), S_OK);
    for (size_t k = size_t(size); k < buffer.size(); ++k) EXPECT_EQ(buffer[k], 0xEE) << "written past the size";
    buffer.resize(size_t(std::max(0, std::min(*length, size))));
    return buffer;
  }

  es_test::CModuleHost module_{ZELVO_ES_MODULE};
  platform::ModuleHandle database_ = nullptr;
  IDictionaryBase* dictionary_ = nullptr;
  en_es::ITranslator2* translator_ = nullptr;
};

TEST_F(WordInfoTest, marks_need_a_buffer_longer_than_fifty) {
  int32_t status = -1, length = -1;
  // The text has 50 characters and the buffer must be longer than that: a size of 50 yields
  // nothing, 51 yields all 50.
  Ex("", 4096, 50, &status, &length);
  EXPECT_EQ(length, 0);
  const std::vector<unsigned char> marks = Ex("", 4096, 51, &status, &length);
  ASSERT_EQ(length, 50);
  EXPECT_EQ(std::string(marks.begin(), marks.end()), std::string(en_es::ALL_VARIANT_MARKS, 50));
}

TEST_F(WordInfoTest, status_values) {
  struct Case {
    const char* word;
    int32_t type;
    int32_t status;
  } cases[] = {
      {"zzzqx", 2, 1},  // unknown word
      {"book", 7, 3},   // no such type
      {"book", -1, 3},
      {"book", 4095, 3},
  };
  // Type 4095 lies directly below 4096, the type that gives the marks, and must still count as
  // unknown. Status 1 concerns the word and 3 the type, and neither comes with any bytes.
  for (const Case& c : cases) {
    int32_t status = -1, length = -1;
    Ex(c.word, c.type, 4096, &status, &length);
    EXPECT_EQ(status, c.status) << c.word << " " << c.type;
    EXPECT_EQ(length, 0) << c.word << " " << c.type;
  }
}

TEST_F(WordInfoTest, a_word_of_128_characters_finds_nothing_and_leaves_the_engine_ready) {
  const std::string word(128, 'a');
  int32_t status = -1, length = -1;
  Ex(word.c_str(), 2, 4096, &status, &length);
  EXPECT_EQ(length, 0);
  EXPECT_EQ(status, 1);
  // The same translator must answer an ordinary word afterwards, so the long word may not leave
  // anything behind.
  Ex("book", 2, 8192, &status, &length);
  EXPECT_EQ(status, 0);
  EXPECT_GT(length, 0);
}

// "book" is a verb and a noun (key "g0", classes "vn"): one record each, in
// the order of the classes.
TEST_F(WordInfoTest, binary_answer_has_one_record_per_class) {
  for (const bool ex : {false, true}) {
    int32_t status = -1, length = -1;
    const std::vector<unsigned char> answer =
        ex ? Ex("book", 2, 16384, &status, &length) : Plain("book", 2, 16384, &length);
    // Checked for both layouts, since only the extended slot sets the status.
    ASSERT_GT(length, 0);
    ASSERT_EQ(answer.size(), size_t(length));
    CReader reader(answer, ex, false);
    // Every binary answer starts with a two-byte count of its records, also when the header fields
    // are wide.
    ASSERT_EQ(reader.I16(), 2);
    const Record verb = reader.Read(2);
    const Record noun = reader.Read(2);
    EXPECT_TRUE(reader.ok);
    EXPECT_EQ(reader.Position(), answer.size());
    EXPECT_EQ(verb.lemma, "book");
    EXPECT_EQ(verb.classNumber, 3);
    EXPECT_EQ(noun.classNumber, 1);
    EXPECT_EQ(verb.formNumber, 0);
    EXPECT_EQ(noun.lemma, "book");
    ASSERT_EQ(noun.tokens, 1);
    EXPECT_EQ(noun.codes[0][0], 'n');
    EXPECT_EQ(verb.codes[0][0], 'v');
    EXPECT_EQ(noun.translations[0], "libro#");
    EXPECT_EQ(verb.translations[0], "reserv#");
    EXPECT_EQ(noun.forms, "libro ;");
  }
}

TEST_F(WordInfoTest, long_header_widens_both_fields_and_nothing_else) {
  for (const int32_t type : {2, 4, 5, 6}) {
    int32_t status = -1, shortLength = -1, longLength = -1;
    const std::vector<unsigned char> narrow = Ex("book", type, 1 << 16, &status, &shortLength);
    const std::vector<unsigned char> wide = Ex("book", type | kLong, 1 << 16, &status, &longLength);
    ASSERT_GT(shortLength, 0);
    // Two header fields grow from two to four bytes, which is 4 more per record, and "book" has
    // two records: 8 in all.
    ASSERT_EQ(longLength, shortLength + 2 * 4) << type;
    CReader a(narrow, true, false), b(wide, true, true);
    ASSERT_EQ(a.I16(), b.I16());
    // Both walks start behind the record count, then move on by each layout's own record length.
    size_t at = 2, wideAt = 2;
    while (at < narrow.size()) {
      const int16_t recordLength = int16_t(narrow[at] | narrow[at + 1] << 8);
      const int16_t formsOffset = int16_t(narrow[at + 2] | narrow[at + 3] << 8);
      int32_t wideLength = 0, wideOffset = 0;
      // Copied because a four-byte value at offset 2 is not aligned for a direct read.
      std::memcpy(&wideLength, &wide[wideAt], 4);
      std::memcpy(&wideOffset, &wide[wideAt + 4], 4);
      // Length and offset both count the header, so both grow by its 4 extra bytes: a record of
      // 100 bytes becomes one of 104.
      EXPECT_EQ(wideLength, recordLength + 4);
      EXPECT_EQ(wideOffset, formsOffset + 4);
      // Behind the header, 4 bytes in one layout and 8 in the other, the records must be the same
      // byte for byte.
      EXPECT_TRUE(std::equal(narrow.begin() + long(at) + 4, narrow.begin() + long(at) + recordLength,
                             wide.begin() + long(wideAt) + 8))
          << type;
      at += size_t(recordLength);
      wideAt += size_t(wideLength);
    }
    EXPECT_EQ(at, narrow.size());
  }
}

TEST_F(WordInfoTest, a_small_buffer_gives_zero_or_the_size_needed) {
  int32_t length = -1;
  Plain("book", 2, 20, &length);
  // Without a status the plain slot cannot tell what was missing, so it reports 0. The extended
  // slot below gives status 2 and the size needed.
  EXPECT_EQ(length, 0);
  int32_t status = -1, needed = -1;
  Ex("book", 2, 20, &status, &needed);
  EXPECT_EQ(status, 2);
  ASSERT_GT(needed, 20);
  // The size reported is the whole answer: a second call with it succeeds.
  const std::vector<unsigned char> answer = Ex("book", 2, needed, &status, &length);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(length, needed);
  // The same for the text answer, whose two readings are both counted.
  Ex("book", 0, 20, &status, &needed);
  EXPECT_EQ(status, 2);
  Ex("book", 0, needed, &status, &length);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(length, needed);
}

// Text answer: per reading the lemma, a line feed, the 1536 code positions
// and a NUL; one more NUL at the end.
TEST_F(WordInfoTest, text_answer_lists_lemma_and_code_per_reading) {
  int32_t status = -1, length = -1;
  const std::vector<unsigned char> answer = Ex("book", 0, 8192, &status, &length);
  ASSERT_EQ(status, 0);
  // Lemma, line feed, code and terminator make 4 + 1 + 1536 + 1 = 1542 bytes, so two readings and
  // the last NUL make 3085.
  const size_t reading = 4 + 1 + 1536 + 1;
  ASSERT_EQ(size_t(length), 2 * reading + 1);
  const std::string text(answer.begin(), answer.end());
  EXPECT_EQ(text.substr(0, 5), "book\n");
  EXPECT_EQ(text[5], 'v');
  EXPECT_EQ(text[reading - 1], '\0');
  EXPECT_EQ(text.substr(reading, 5), "book\n");
  EXPECT_EQ(text[reading + 5], 'n');
  // The search starts at the first code position, so the first zero byte it may find is the
  // reading's terminator at 1541.
  EXPECT_EQ(text.find('\0', 5), reading - 1);  // the code's NULs are blanks
  EXPECT_EQ(text.back(), '\0');
}

// "houses" read through its dictionary form "house": a plural noun whose
// translation "casa" is feminine, with the singular and plural forms.
TEST_F(WordInfoTest, readings_carry_their_properties_and_forms) {
  const Record r = FirstRecord("houses", 1);
  EXPECT_EQ(r.lemma, "house");
  EXPECT_EQ(r.classNumber, 1);
  EXPECT_EQ(r.properties, std::string("\x02\x02", 2));  // tag 2: plural noun
  EXPECT_EQ(r.translations[0], "casa#");
  // The seven bytes compared below are tags with their values. In the answer itself a length byte
  // follows each tag, and the reader has removed it. The explicit count of 7 is needed because the
  // last byte is zero.
  ASSERT_EQ(r.homonymProperties.size(), 1u);
  // gender feminine, number singular, form 1 (two bytes)
  EXPECT_EQ(r.homonymProperties[0], std::string("\x01\x02\x02\x01\x03\x01\x00", 7));
  EXPECT_EQ(r.homonymForms[0], (std::vector<std::string>{"casa ;", "casas ;"}));
}

// A verb translation ("book": reservar) has the number, the usage and the
// form property; no gender.
TEST_F(WordInfoTest, a_verb_translation_carries_number_usage_and_form) {
  const Record verb = FirstRecord("book", 2);
  EXPECT_EQ(verb.classNumber, 3);
  ASSERT_EQ(verb.homonymProperties.size(), 1u);
  const std::string& p = verb.homonymProperties[0];
  // Three tags with values of one, one and two bytes make 2 + 2 + 3 = 7, so the tags stand at 0, 2
  // and 4.
  ASSERT_EQ(p.size(), 7u);
  EXPECT_EQ(p[0], '\x02');
  EXPECT_EQ(p[2], '\x05');
  EXPECT_EQ(p[4], '\x03');
}

// A phrase: the word and the phrase are one reading of two tokens.
TEST_F(WordInfoTest, a_phrase_is_one_reading_of_two_tokens) {
  for (const int32_t type : {4, 5}) {
    int32_t status = -1, length = -1;
    const std::vector<unsigned char> answer = Ex("new york", type, 1 << 16, &status, &length);
    ASSERT_EQ(status, 0) << type;
    CReader reader(answer, true, false);
    ASSERT_EQ(reader.I16(), 1);
    const Record r = reader.Read(type);
    EXPECT_TRUE(reader.ok);
    EXPECT_EQ(reader.Position(), answer.size());
    EXPECT_EQ(r.lemma, "new york") << type;
    // One record, but a code and a translation for each token. The lemma holds the whole phrase,
    // and the second token carries its translation.
    ASSERT_EQ(r.tokens, 2);
    EXPECT_EQ(r.translations[1], "Nueva York#");
  }
}

// In the one-byte layout a text longer than 255 characters is cut, so its
// length byte never wraps.
TEST_F(WordInfoTest, one_byte_lengths_cut_long_texts) {
  int32_t length = -1;
  const std::vector<unsigned char> answer = Plain("supercalifragilistic", 2, 1 << 16, &length);
  ASSERT_GT(length, 0);
  CReader reader(answer, false, false);
  ASSERT_EQ(reader.I16(), 1);
  const Record r = reader.Read(2);
  EXPECT_TRUE(reader.ok);
  // 255 is the most a length byte can hold. Uncut, a text of 300 characters would store 44, and
  // every field after it would be read from the wrong place.
  EXPECT_EQ(r.translations[0].size(), 255u);
  EXPECT_EQ(r.forms.size(), 255u);
}

// Slash words through the whole module over the same dictionary: each comes
// back as one Spanish word pair.
class SlashSentenceTest : public WordInfoTest {};

TEST_F(SlashSentenceTest, slash_words_are_translated) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  es_test::CTestSink sink;
  ASSERT_EQ(translator_->Translate("Each student needs his/her own input/output card.", &sink), S_OK);
  // Both pairs keep their slash and the order of their halves, even though the words around
  // "entrada/salida" are rearranged for Spanish. "his/her" gives the same word twice.
  EXPECT_EQ(sink.translation, "Cada estudiante necesita su/su tarjeta de entrada/salida propia.");
}

#endif

}  // namespace
