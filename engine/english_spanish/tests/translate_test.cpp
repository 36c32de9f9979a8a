// Text through the module's Translate slot: the words come back with one
// offset quad each, source and target spans covering the same word.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/english_spanish/tests/module_host.h"

namespace {

// Translates one sentence over a database that finds nothing and compares the word offsets with
// both texts. The sink gathers the translated text and cuts the flat offset array into quads; the
// test then uses each quad to cut a word from the source and one from the target, which must agree
// apart from case. Both ends of a span are inclusive.
struct Quad {
  int32_t sourceFirst, sourceLast, targetFirst, targetLast;
};

class CQuadSink final : public zelvo::ITranslationSink {
 public:
  HRESULT QueryInterface(REFIID, void** out) override { return *out = nullptr, E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char* text) override { return text_.append(text, length), S_OK; }
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return S_OK; }
  HRESULT GetReservedWordLength(const char*, int16_t* length) override { return *length = 0, S_OK; }
  HRESULT GetReservedWordEntry(const char*, char*) override { return E_FAIL; }
  HRESULT GetOptionFlags(int32_t* flags, int32_t) override { return *flags = 0, S_OK; }
  HRESULT PutWordOffsets(int32_t count, int32_t* values) override {
    // Four values make one quad, and an incomplete group at the end is left out: ten values would
    // give two quads.
    for (int32_t k = 0; k + 3 < count; k += 4) quads.push_back({values[k], values[k + 1], values[k + 2], values[k + 3]});
    return S_OK;
  }
  const std::string& Text() const { return text_; }
  std::vector<Quad> quads;

 private:
  std::string text_;
};

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(Translate, gives_the_words_back_with_one_quad_each) {
  es_test::CModuleHost module{ZELVO_ES_MODULE};
  ASSERT_TRUE(module.Loaded());
  es_test::CDataFolder data;
  es_test::CReleaseLog log;
  es_test::CDatabaseDouble database{&log};
  database.answerLookup = false;  // its look-up object answers no look-up slot
  en_es::ITranslator2* t = module.CreateTranslator();
  ASSERT_EQ(t->Initialize(data.path.c_str(), "ES", &database), S_OK);
  const std::string source = "The cat sat on the mat.";
  CQuadSink sink;
  ASSERT_EQ(t->Translate(source.c_str(), &sink), S_OK);
  // Leaves out the first word and the full stop, so their case and spacing are free.
  EXPECT_NE(sink.Text().find("cat sat on the mat"), std::string::npos) << sink.Text();
  std::vector<std::string> covered;
  for (const Quad& q : sink.quads) {
    ASSERT_LE(q.sourceFirst, q.sourceLast);
    ASSERT_LT(q.sourceLast, static_cast<int32_t>(source.size()));
    ASSERT_LT(q.targetLast, static_cast<int32_t>(sink.Text().size()));
    // The last position belongs to the word, hence the + 1: "cat" runs from 4 to 6, which is three
    // characters.
    const std::string word = source.substr(q.sourceFirst, q.sourceLast - q.sourceFirst + 1);
    EXPECT_EQ(Lower(sink.Text().substr(q.targetFirst, q.targetLast - q.targetFirst + 1)), Lower(word));
    covered.push_back(word);
  }
  const std::vector<std::string> words = {"The", "cat", "sat", "on", "the", "mat"};
  // Must come before the range of six is taken below. Further quads after the six words are
  // allowed.
  ASSERT_GE(covered.size(), words.size());
  EXPECT_EQ(std::vector<std::string>(covered.begin(), covered.begin() + 6), words);
  t->Release();
}

}  // namespace
