// The English-to-Spanish module as a host sees it: loaded by file name, its
// translator created through DllGetClassObject and driven slot by slot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/tests/fake_host_text.h"
#include "engine/english_spanish/tests/module_host.h"
#include "platform/com/module_loader.h"

namespace {

using es_test::CDatabaseDouble;
using es_test::CDataFolder;
using es_test::CModuleHost;
using es_test::CReleaseLog;
using es_test::CTestSink;
using zelvo::CLSID_EnglishSpanishEngine;
using zelvo::CLSID_SpanishEnglishEngine;
using zelvo::IAlgoReceiver;
using zelvo::IID_ITranslator;

// Drives the module's exported factory and its translator slots with a generated data folder and a
// database double, without a real dictionary. Every fixture test starts with its own module
// handle, folder, log and database; Ready() supplies a translator with a loaded engine, while
// tests about the state before or after a load call Initialize themselves. Reference counts are
// kept by hand, so a test must release its translators before the fixture closes the module. The
// RealDictionary tests skip the fixture and pair each translator with a database object of its
// own. Module-wide state, the loaded tables and the unload answer, is observed through canUnload
// and by removing files.
class ModuleTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests may call the two function
  // pointers without checking them for null.
  void SetUp() override { ASSERT_TRUE(module.Loaded()); }
  // The caller owns the returned reference and must release it. The check is an EXPECT because the
  // ASSERT macros return without a value and so fit only void functions; after a failed load the
  // test goes on with a translator that has no engine.
  en_es::ITranslator2* Ready() {
    en_es::ITranslator2* t = module.CreateTranslator();
    EXPECT_EQ(t->Initialize(data.path.c_str(), "ES", &database), S_OK);
    return t;
  }

  // The order of these members matters: they are destroyed from the last to the first. The
  // database holds a pointer to the log and must go before it, and the module goes last, so its
  // code stays mapped until the others are gone.
  CModuleHost module{ZELVO_ES_MODULE};
  CDataFolder data;
  CReleaseLog log;
  CDatabaseDouble database{&log};
};

TEST_F(ModuleTest, answers_only_its_own_class) {
  // Starts non-null so that the null check below proves that the refused call cleared the pointer
  // itself.
  void* out = reinterpret_cast<void*>(1);
  EXPECT_EQ(module.getClassObject(CLSID_SpanishEnglishEngine, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(out, nullptr);
  IClassFactory* factory = nullptr;
  ASSERT_EQ(module.getClassObject(CLSID_EnglishSpanishEngine, IID_IClassFactory, reinterpret_cast<void**>(&factory)),
            S_OK);
  EXPECT_EQ(factory->LockServer(1), E_NOTIMPL);
  void* object = nullptr;
  // The first argument asks for aggregation. The factory merely serves as a non-null outer object,
  // which is enough for the refusal.
  EXPECT_EQ(factory->CreateInstance(reinterpret_cast<IUnknown*>(factory), IID_ITranslator, &object),
            CLASS_E_NOAGGREGATION);
  // The factory's own interface is not one the translator answers, so creation fails even though
  // the class is right.
  EXPECT_EQ(factory->CreateInstance(nullptr, IID_IClassFactory, &object), E_NOINTERFACE);
  factory->Release();
}

TEST_F(ModuleTest, every_interface_id_gives_the_same_table) {
  en_es::ITranslator2* t = module.CreateTranslator();
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(t->QueryInterface(en_es::IID_ITranslator2Extra, &a), S_OK);
  ASSERT_EQ(t->QueryInterface(IID_ITranslator, &b), S_OK);
  EXPECT_EQ(a, b);
  EXPECT_EQ(t->QueryInterface(IID_IClassFactory, &a), E_NOINTERFACE);
  // Creation gives one reference and the two answered queries add two, while the refused query
  // adds none. Of these three, one Release leaves 2, and the two calls after it end the object.
  EXPECT_EQ(t->Release(), 2u);
  t->Release();
  t->Release();
}

TEST_F(ModuleTest, unloads_until_an_engine_exists) {
  en_es::ITranslator2* t = module.CreateTranslator();
  // A bare translator does not hold the module; a loaded engine does. The answer therefore turns
  // to S_FALSE only after Initialize succeeds, and back to S_OK when the translator that owns the
  // engine is released.
  EXPECT_EQ(module.canUnload(), S_OK);
  ASSERT_EQ(t->Initialize(data.path.c_str(), "ES", &database), S_OK);
  EXPECT_EQ(module.canUnload(), S_FALSE);
  // A translator takes one successful Initialize. The same arguments that worked a moment ago now
  // give E_FAIL, and the single Release below is still enough to free the module.
  EXPECT_EQ(t->Initialize(data.path.c_str(), "ES", &database), E_FAIL);
  t->Release();
  EXPECT_EQ(module.canUnload(), S_OK);
}

TEST_F(ModuleTest, refuses_bad_arguments_before_loading) {
  en_es::ITranslator2* t = module.CreateTranslator();
  data.Remove("PREFIX.ES");  // a load would fail with E_FAIL
  EXPECT_EQ(t->Initialize(data.path.c_str(), "ESP", &database), E_INVALIDARG);
  EXPECT_EQ(t->Initialize(data.path.c_str(), "", &database), E_INVALIDARG);
  EXPECT_EQ(t->Initialize(nullptr, "ES", &database), E_INVALIDARG);
  EXPECT_EQ(t->Initialize(data.path.c_str(), "ES", nullptr), E_INVALIDARG);
  // Length limits are refused with the same code as missing arguments: 1024 characters for the
  // folder and 256 for the extension are already too many.
  const std::string longFolder(1024, 'a');
  EXPECT_EQ(t->Initialize(longFolder.c_str(), "ES", &database), E_INVALIDARG);
  const std::string longExt(256, 'E');
  EXPECT_EQ(t->Initialize(data.path.c_str(), longExt.c_str(), &database), E_INVALIDARG);
  int32_t dummy = 0;
  // After six refusals the translator is still without an engine, and the module holds nothing on
  // its behalf.
  EXPECT_EQ(t->IsReady(&dummy), S_FALSE);
  EXPECT_EQ(module.canUnload(), S_OK);
  t->Release();
}

TEST_F(ModuleTest, missing_prefix_file_fails_and_the_next_try_loads) {
  const std::string prefix = data.Read("PREFIX.ES");
  data.Remove("PREFIX.ES");
  en_es::ITranslator2* t = module.CreateTranslator();
  EXPECT_EQ(t->Initialize(data.path.c_str(), "ES", &database), E_FAIL);
  // The failed load must leave no trace: no engine is counted, and the same translator object can
  // be initialized again once the file is back. A load that succeeded would block that second
  // call.
  EXPECT_EQ(module.canUnload(), S_OK);
  data.Write("PREFIX.ES", prefix);
  EXPECT_EQ(t->Initialize(data.path.c_str(), "ES", &database), S_OK);
  t->Release();
}

TEST_F(ModuleTest, shared_tables_live_with_the_last_engine) {
  en_es::ITranslator2* first = Ready();
  const std::string prefix = data.Read("PREFIX.ES");
  // With the file gone, each later Initialize shows where the tables come from: success means they
  // were still in memory, E_FAIL means that the module went to the folder again.
  data.Remove("PREFIX.ES");
  en_es::ITranslator2* second = module.CreateTranslator();
  EXPECT_EQ(second->Initialize(data.path.c_str(), "ES", &database), S_OK);  // no file read
  // Releasing the engine that loaded the tables must not free them, because the second engine
  // still uses them. Ownership is shared and does not stay with the first loader.
  first->Release();
  en_es::ITranslator2* third = module.CreateTranslator();
  EXPECT_EQ(third->Initialize(data.path.c_str(), "ES", &database), S_OK);  // tables kept
  third->Release();
  second->Release();
  en_es::ITranslator2* fourth = module.CreateTranslator();
  // Third and second are gone by now, so no engine was left to keep the tables and this call has
  // to read the folder, where the prefix file is missing.
  EXPECT_EQ(fourth->Initialize(data.path.c_str(), "ES", &database), E_FAIL);  // read again
  fourth->Release();
}

TEST_F(ModuleTest, without_an_engine) {
  en_es::ITranslator2* t = module.CreateTranslator();
  CTestSink sink;
  int32_t value = 0;
  char buffer[300] = {};
  EXPECT_EQ(t->IsReady(&value), S_FALSE);
  // S_FALSE tells the host that nothing was done, and the sink must not be called at all, not even
  // for its option flags.
  EXPECT_EQ(t->Translate("hello", &sink), S_FALSE);
  EXPECT_TRUE(sink.calls.empty());
  // Capabilities can be asked before Initialize; this slot needs no engine, only somewhere to
  // write its answer.
  EXPECT_EQ(t->GetCapability(1, &value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(t->GetCapability(1, nullptr), E_POINTER);
  EXPECT_EQ(t->TranslatePhrase("a", 256, buffer), S_FALSE);
  char16_t* merged = nullptr;
  EXPECT_EQ(t->ReselectVariants(nullptr, u"", u"", u"", &merged), E_FAIL);
  // The engine and the bag are missing here as in the call above, yet the result changes from
  // E_FAIL to E_POINTER, so the output pointer is checked first.
  EXPECT_EQ(t->ReselectVariants(nullptr, u"", u"", u"", nullptr), E_POINTER);
  t->Release();
}

// The merged text comes back, and a bag that holds "ONE_VARIANT" gets
// variant 1 as its dictionary choice.
TEST_F(ModuleTest, reselect_variants_merges_and_writes_the_choice_back) {
  en_es::ITranslator2* t = Ready();
  zelvo::fake_host::CFakeTextObject bag;
  bag.SetTextProperty(u"VAR_TR1", u"casa");
  bag.SetTextProperty(u"VAR_TR2", u"hogar");
  bag.SetTextProperty(u"VAR_KEY1", u"house");
  bag.SetShortProperty(u"VAR_TR1COUNT", 1);
  bag.SetTextProperty(u"VAR_TR1BASE1", u"casa");
  bag.SetBoolProperty(u"ONE_VARIANT", true);
  char16_t* merged = nullptr;
  ASSERT_EQ(t->ReselectVariants(&bag, u"(", u"/", u")", &merged), S_OK);
  // Variant 1 is written back from its own properties: VAR_KEY1 "house" becomes the key,
  // VAR_TR1BASE1 "casa" the base form, and the number is 1. The second translation, "hogar",
  // appears in none of the three.
  EXPECT_EQ(bag.bag.properties.at(u"VAR_DICT_KEY").text, u"house");
  EXPECT_EQ(bag.bag.properties.at(u"VAR_DICT_TR1BASE1").text, u"casa");
  EXPECT_EQ(bag.bag.properties.at(u"VAR_DICT_TRANS_NUM").number, 1);
  t->Release();
}

TEST_F(ModuleTest, translate_sends_the_text_back) {
  // Set before Ready() so that the refusal is in place when Initialize receives the database.
  database.answerLookup = false;  // its look-up object answers no look-up slot
  en_es::ITranslator2* t = Ready();
  CTestSink sink;
  EXPECT_EQ(t->Translate("the house", &sink), S_OK);
  // The double finds no word, so the text passes through unchanged.
  EXPECT_EQ(sink.translation, "the house");
  // Starts at 7 so that the 0 below proves the slot wrote its answer.
  int32_t known = 7;
  EXPECT_EQ(t->IsKnownWord("house", &known), S_OK);
  EXPECT_EQ(known, 0);
  EXPECT_EQ(t->IsKnownWord(nullptr, &known), E_INVALIDARG);
  t->Release();
}

TEST_F(ModuleTest, translate_phrase_cuts_placeholders) {
  en_es::ITranslator2* t = Ready();
  char out[300];
  // The buffer must hold at least 256 bytes: 255 is refused here, and 256 is accepted in the loop
  // below.
  EXPECT_EQ(t->TranslatePhrase("a", 255, out), E_INVALIDARG);
  EXPECT_EQ(t->TranslatePhrase(nullptr, 256, out), E_INVALIDARG);
  // The text has a limit of its own. At 256 characters it is refused although the buffer size
  // given is 300.
  EXPECT_EQ(t->TranslatePhrase(std::string(256, 'a').c_str(), 300, out), E_INVALIDARG);
  struct Case {
    const char* text;
    const char* result;
  };
  const Case cases[] = {
      {"one AZJQ12X# two", "one AZJQ12X# two"},
      {"AZJQ3", ""},               // too short a marker ends the cut
      {"ZAJQ12 no x", "ZAJQ12 no x"},  // no 'X': the rest is the piece
      {"abcAZJQ", "abcAZJQ"},      // a marker in the last four is text
  };
  for (const Case& c : cases) {
    // Filling the buffer with '?' leaves no zero byte in it, so the comparison also proves that
    // the slot ended the string itself. For the case with an empty result that terminator is all
    // it has to write.
    std::memset(out, '?', sizeof out);
    EXPECT_EQ(t->TranslatePhrase(c.text, 256, out), S_OK) << c.text;
    EXPECT_STREQ(out, c.result) << c.text;
  }
  t->Release();
}

TEST_F(ModuleTest, inflect_word_refuses_a_form_that_fills_the_buffer) {
  en_es::ITranslator2* t = Ready();
  char out[8] = "xxxxxxx";
  // "casa" needs five bytes with its terminator. A size of 4 is refused and leaves an empty string
  // in place of the x's, while 5 fits exactly.
  EXPECT_EQ(t->InflectWord(0, "casa", 32000, 0, 4, out), E_INVALIDARG);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(t->InflectWord(0, "casa", 32000, 0, 5, out), S_OK);
  EXPECT_STREQ(out, "casa");
  EXPECT_EQ(t->InflectWordEx(0, "casa", 305, 2, 'x', 8, out), S_OK);
  EXPECT_STREQ(out, "&");  // the double has no form texts
  EXPECT_EQ(t->InflectWord(0, "casa", 32000, 0, 0, out), E_INVALIDARG);
  t->Release();
}

TEST_F(ModuleTest, normalize_spacing) {
  // No Initialize here: spacing is normalized without an engine.
  en_es::ITranslator2* t = module.CreateTranslator();
  struct Case {
    const char* text;
    const char* result;
    int16_t count;
  };
  const Case cases[] = {
      {"a,b", "a , b", 6},
      {"(word)", "( word )", 9},
      {"one   two", "one two", 8},
      {"   lead", "lead", 5},
  };
  for (const Case& c : cases) {
    char out[64] = {};
    int16_t count = 0;
    EXPECT_EQ(t->NormalizeSpacing(c.text, out, sizeof out, &count), S_OK);
    EXPECT_STREQ(out, c.result) << c.text;
    // The count includes the terminator: "a , b" has five characters and gives 6, "lead" has four
    // and gives 5.
    EXPECT_EQ(count, c.count) << c.text;
  }
  // Four bytes hold "a ," and its terminator. The result is cut there and the call still succeeds,
  // so a caller sees the cut by comparing the count, 6, with its size, 4.
  char small[4] = {};
  int16_t count = 0;
  EXPECT_EQ(t->NormalizeSpacing("a,b", small, sizeof small, &count), S_OK);
  EXPECT_STREQ(small, "a ,");
  EXPECT_EQ(count, 6);  // counted also past the full buffer
  EXPECT_EQ(t->NormalizeSpacing("a", small, 0, &count), E_INVALIDARG);
  EXPECT_EQ(t->NormalizeSpacing("a", nullptr, 4, &count), E_INVALIDARG);
  t->Release();
}

struct CReceiver final : IAlgoReceiver {
  HRESULT QueryInterface(REFIID, void** out) override { return *out = nullptr, E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT Reserved3() override { return S_OK; }
  HRESULT ReceiveAlgoData(const unsigned char* bytes, int32_t size, int32_t*) override {
    ++calls;
    // Copies by the size given and not up to a zero byte, since the data may contain one.
    received.assign(reinterpret_cast<const char*>(bytes), size_t(size));
    return S_OK;
  }
  int calls = 0;
  std::string received;
};

TEST_F(ModuleTest, algo_data_goes_to_the_receiver_whole) {
  en_es::ITranslator2* t = Ready();
  CReceiver receiver;
  // The data folder is made without ALGO.ES. The call fails and must not reach the receiver with
  // empty data.
  EXPECT_EQ(t->GetAlgoData(&receiver, 0), E_FAIL);
  EXPECT_EQ(receiver.calls, 0);
  // The length is spelled out because the third byte is zero: built from the literal alone, the
  // string would end after "AL". The last byte, 0xFF, checks that values above 127 pass too.
  const std::string bytes("AL\0GO\xFF", 6);
  // Written after the engine was loaded, and found all the same: the file is read when asked for,
  // not during Initialize.
  data.Write("ALGO.ES", bytes);
  EXPECT_EQ(t->GetAlgoData(&receiver, 0), S_OK);
  EXPECT_EQ(receiver.received, bytes);
  t->Release();
}

TEST_F(ModuleTest, dictionary_references_are_given_back) {
  const int before = database.refs;
  en_es::ITranslator2* t = Ready();
  IDictionaryBase* got = nullptr;
  EXPECT_EQ(t->GetDictionary(&got), S_OK);
  EXPECT_EQ(got, &database);
  // GetDictionary hands out a reference that belongs to the caller. Without this Release the count
  // at the end would be one too high.
  got->Release();
  // Setting the object that is already in place must balance too: what is taken for the new one is
  // given back for the old one, at the latest when the translator goes.
  EXPECT_EQ(t->SetDictionary(&database), S_OK);
  EXPECT_EQ(t->GetDictionary(nullptr), E_INVALIDARG);
  t->Release();
  EXPECT_EQ(database.refs, before);
}

TEST_F(ModuleTest, wide_phrase_maps_the_private_codes_both_ways) {
  en_es::ITranslator2* t = Ready();
  // The four characters between a and b lie outside ASCII. The double knows no words, so any
  // difference in the output would come from the conversion on the way in or out.
  const char16_t text[] = u"a\u2026\u2116\u00A3\u20ACb";
  char16_t out[300] = {};
  EXPECT_EQ(t->TranslatePhraseW(text, 256, out), S_OK);
  EXPECT_EQ(std::u16string(out), std::u16string(text));
  t->Release();
}

TEST_F(ModuleTest, translators_on_many_threads) {
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([&] {
      for (int k = 0; k < 20; ++k) {
        en_es::ITranslator2* t = module.CreateTranslator();
        EXPECT_EQ(t->Initialize(data.path.c_str(), "ES", &database), S_OK);
        t->Release();
      }
    });
  for (std::thread& thread : threads) thread.join();
  // All threads are joined and each released what it created, so no engine may still be counted.
  EXPECT_EQ(module.canUnload(), S_OK);
}

#ifdef ZELVOLDB_MODULE
// The real dictionary over the built direction folder, one database object
// per translator as the host makes them.
class CRealTranslator {
 public:
  // Loads the database module, opens the database, then creates and initializes the translator.
  // Any step that fails leaves translator_ null, so callers must ask Ready() before they call
  // Translate.
  explicit CRealTranslator(CModuleHost* module) {
    void* out = nullptr;
    if (platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase, IID_IDictionaryBase, &out,
                                         &databaseModule_) != S_OK)
      return;
    database_ = static_cast<IDictionaryBase*>(out);
    if (database_->OpenDatabase("ES", ZELVO_ES_DATA_DIR, "", "GUEST", nullptr, 0, nullptr, nullptr) != S_OK) return;
    translator_ = module->CreateTranslator();
    // A translator that exists but did not load is dropped here, so that a non-null pointer also
    // means an initialized one.
    if (translator_ != nullptr && translator_->Initialize(ZELVO_ES_DATA_DIR, "ES", database_) != S_OK) {
      translator_->Release();
      translator_ = nullptr;
    }
  }
  // Takes things down against the order of creation: the translator works with the database, and
  // the database's code lives in the module closed last. The null checks serve a constructor that
  // stopped early.
  ~CRealTranslator() {
    if (translator_ != nullptr) translator_->Release();
    if (database_ != nullptr) database_->Release();
    platform::CloseModule(databaseModule_);
  }
  CRealTranslator(const CRealTranslator&) = delete;
  CRealTranslator& operator=(const CRealTranslator&) = delete;
  bool Ready() const { return translator_ != nullptr; }

  // The lines one Translate call each, in order.
  std::string Translate(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
      // A new sink for each line keeps the texts apart; the sink appends, so a shared one would
      // repeat the earlier lines.
      CTestSink sink;
      if (translator_->Translate(line.c_str(), &sink) != S_OK) return "failed";
      out += sink.translation + "\n";
    }
    return out;
  }

 private:
  platform::ModuleHandle databaseModule_ = nullptr;
  IDictionaryBase* database_ = nullptr;
  en_es::ITranslator2* translator_ = nullptr;
};

// Translators made and used on many threads at once give, each time, what one
// translator gives: nothing a translation writes is shared between them.
TEST(RealDictionary, translators_on_many_threads_translate_alike) {
  CModuleHost module{ZELVO_ES_MODULE};
  ASSERT_TRUE(module.Loaded());
  std::ifstream in(ZELVO_ES_PROSE_TEXT);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  // This check and the one on the size of the result keep the comparison from passing on an empty
  // or nearly empty text.
  ASSERT_GT(lines.size(), 10u);
  std::string one;
  {
    // The inner block ends this translator before the threads start, so the reference text comes
    // from one working alone.
    CRealTranslator t(&module);
    ASSERT_TRUE(t.Ready());
    one = t.Translate(lines);
  }
  ASSERT_GT(one.size(), 1000u);
  constexpr int kThreads = 8;
  constexpr int kRounds = 2;
  // Sized before the threads start. Each thread appends only to its own entry, so the outer vector
  // never moves and needs no lock.
  std::vector<std::vector<std::string>> got(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] {
      for (int round = 0; round < kRounds; ++round) {
        CRealTranslator t(&module);
        // A translator that could not be made leaves this text as its result, and the comparison
        // after the join reports it with thread and round.
        got[i].push_back(t.Ready() ? t.Translate(lines) : "not ready");
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < kThreads; ++i)
    for (int round = 0; round < kRounds; ++round) EXPECT_EQ(got[i][round], one) << "thread " << i << " round " << round;
  EXPECT_EQ(module.canUnload(), S_OK);
}

// Made with ZELVO_TEXT_MEMORY=0, a translator starts every request afresh: a
// line comes out as on its own whatever came before it. Without it a name
// the dictionary lacks is remembered from one request to the next.
TEST(RealDictionary, fresh_requests_forget_the_earlier_ones) {
  CModuleHost module{ZELVO_ES_MODULE};
  ASSERT_TRUE(module.Loaded());
  const std::string named = "work under this Copyleft, and how to view a copy of this Copyleft.";
  struct Case {
    const char* earlier;
    std::string later;
  };
  const Case cases[] = {
      {"the GNU General Public Copyleft is intended to guarantee your freedom to", named},
      {"50%", "\"CC-BY-SA\" means the Creative Commons Attribution-Share Alike 3.0"},
  };
  // The variable must be set before the translators below are made. It applies to the whole
  // process, which is why it is removed again after the loop.
  ASSERT_EQ(setenv("ZELVO_TEXT_MEMORY", "0", 1), 0);
  for (const Case& c : cases) {
    CRealTranslator alone(&module);
    CRealTranslator after(&module);
    ASSERT_TRUE(alone.Ready() && after.Ready());
    const std::string expected = alone.Translate({c.later});
    const std::string both = after.Translate({c.earlier, c.later});
    // Translate gives one line per request, so what follows the first line feed is the later
    // request's result alone, and it must equal the text from the translator that saw nothing
    // before.
    EXPECT_EQ(both.substr(both.find('\n') + 1), expected) << c.earlier;
  }
  ASSERT_EQ(unsetenv("ZELVO_TEXT_MEMORY"), 0);
  CRealTranslator alone(&module);
  CRealTranslator after(&module);
  ASSERT_TRUE(alone.Ready() && after.Ready());
  const std::string both = after.Translate({cases[0].earlier, named});
  // The counterpart: with the variable gone, the earlier sentence must change the later one.
  // Without this check the loop above would also pass if nothing were ever remembered.
  EXPECT_NE(both.substr(both.find('\n') + 1), alone.Translate({named}));
}
#endif

#ifdef ZELVO_SE_MODULE
TEST_F(ModuleTest, two_modules_keep_their_own_state) {
  // Local to the test, so this module is closed when the body ends. Its translator has to be
  // released before that, because the Release code lives in it.
  CModuleHost other(ZELVO_SE_MODULE);
  ASSERT_TRUE(other.Loaded());
  void* out = nullptr;
  EXPECT_EQ(other.getClassObject(CLSID_EnglishSpanishEngine, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(module.getClassObject(CLSID_SpanishEnglishEngine, IID_IClassFactory, &out), CLASS_E_CLASSNOTAVAILABLE);
  en_es::ITranslator2* first = Ready();
  IUnknown* seTranslator = other.Create<IUnknown>(CLSID_SpanishEnglishEngine, IID_ITranslator);
  ASSERT_NE(seTranslator, nullptr);
  // Here a translator that was only created already holds its module, unlike in ours, where an
  // initialized engine is needed.
  EXPECT_EQ(other.canUnload(), S_FALSE);  // its translator object keeps it
  seTranslator->Release();
  EXPECT_EQ(module.canUnload(), S_FALSE);  // the other module's release left ours
  // Our tables stay: a second engine needs no files.
  data.Remove("PREFIX.ES");
  en_es::ITranslator2* second = module.CreateTranslator();
  EXPECT_EQ(second->Initialize(data.path.c_str(), "ES", &database), S_OK);
  second->Release();
  first->Release();
}
#endif

}  // namespace
