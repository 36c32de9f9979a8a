// The engine module as the host meets it: loaded by file name, created through
// DllGetClassObject, initialised against the built direction folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/itranslator.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/tests/fake_dictionary.h"
#include "platform/com/module_loader.h"

namespace es_en {

namespace {

namespace fs = std::filesystem;

// Drives the engine through its exported entry points and the ITranslator interface, checking
// return codes, reference counts, text and unload state. The fixture opens the module and copies
// the direction's data folder for each test, so files can be renamed or deleted there without
// touching the built ones. Translators come from NewTranslator and are released by Drop or, at the
// latest, by TearDown, which then expects the module to have nothing alive. Sinks, a receiver and
// fake dictionaries on the test's side record what the engine passes out or holds.
constexpr char kTrigger[] = "#ZELVO-VERSI:0N-QUERY#";

// Records what the engine hands to the host.
class CRecordingSink final : public ITranslationSink {
 public:
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT PutTranslation(uint16_t length, const char* text) override {
    // The length bounds the text, not a terminator, and pieces are appended, so Text() gives the
    // whole output however many calls deliver it.
    text_.append(text, length);
    ++calls;
    return S_OK;
  }
  // Word queries count in calls as well, so a count of 0 means that neither text nor a word query
  // arrived. GetOptionFlags and PutWordOffsets are not counted.
  HRESULT PutSourceWord(const char*, zelvo::CEngineFrame*) override { return ++calls, S_OK; }
  HRESULT GetReservedWordLength(const char*, int16_t*) override { return ++calls, S_OK; }
  HRESULT GetReservedWordEntry(const char*, char*) override { return ++calls, E_FAIL; }
  HRESULT GetOptionFlags(int32_t*, int32_t) override { return S_OK; }
  HRESULT PutWordOffsets(int32_t, int32_t*) override { return S_OK; }

  const std::string& Text() const { return text_; }
  int calls = 0;

 private:
  std::string text_;
};

class CAlgoReceiver final : public IAlgoReceiver {
 public:
  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT Reserved3() override { return E_NOTIMPL; }
  HRESULT ReceiveAlgoData(const unsigned char* bytes, int32_t size, int32_t*) override {
    // Copied by pointer and size, since binary data may hold zero bytes that would end a C string
    // early.
    data.assign(reinterpret_cast<const char*>(bytes), size_t(size));
    return S_OK;
  }
  std::string data;
};

class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This handle stays open for the whole test, so canUnload_ can still be called after the last
    // translator is gone.
    module_ = platform::OpenModule(ZELVO_SE_MODULE);
    ASSERT_NE(module_, nullptr);
    canUnload_ = reinterpret_cast<PFN_DllCanUnloadNow>(platform::FindExport(module_, "DllCanUnloadNow"));
    ASSERT_NE(canUnload_, nullptr);
    // A private copy of the direction folder that a test may damage.
    dataDir_ = fs::temp_directory_path() /
               ("zelvo_se_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // The folder carries the test's name, which keeps tests apart. A copy left by an aborted run
    // has to go first, because fs::copy fails on files that already exist.
    fs::remove_all(dataDir_);
    fs::copy(ZELVO_SE_DATA_DIR, dataDir_);
  }
  void TearDown() override {
    // Order matters: the translators' code lies in the module and they may hold the dictionaries,
    // so they are released first. Only then can the unload check pass and the handle be closed.
    for (ITranslator* translator : translators_) translator->Release();
    EXPECT_EQ(canUnload_(), S_OK);
    platform::CloseModule(module_);
    fs::remove_all(dataDir_);
  }

  // The reference from creation belongs to translators_. A test that wants the translator gone
  // earlier calls Drop; a bare Release would leave a dead pointer in the list.
  ITranslator* NewTranslator() {
    void* out = nullptr;
    platform::ModuleHandle module = nullptr;
    EXPECT_EQ(platform::CreateObjectFromModule(ZELVO_SE_MODULE, CLSID_SpanishEnglishEngine, IID_ITranslator,
                                               &out, &module),
              S_OK);
    platform::CloseModule(module);  // our own handle keeps it loaded
    translators_.push_back(static_cast<ITranslator*>(out));
    return translators_.back();
  }
  void Drop(ITranslator* translator) {
    // Taken out of the list so that TearDown does not release it a second time.
    std::erase(translators_, translator);
    translator->Release();
  }
  HRESULT Initialize(ITranslator* translator, IDictionaryBase* dictionary) {
    // Folder() returns a temporary string that lives until this call ends. Code that keeps the
    // pointer longer must store the string first, as the table of refused arguments does.
    return translator->Initialize(Folder().c_str(), "SE", dictionary);
  }
  std::string Folder() const { return dataDir_.string() + "/"; }

  platform::ModuleHandle module_ = nullptr;
  PFN_DllCanUnloadNow canUnload_ = nullptr;
  fs::path dataDir_;
  // Before the translators: they outlive every translator that holds them.
  CFakeDictionary dictionary_;
  CFakeDictionary other_;
  std::vector<ITranslator*> translators_;
};

TEST_F(ModuleTest, OtherClassIdsAreNotAvailable) {
  // A non-null start value shows that the failing call itself clears the pointer.
  void* out = reinterpret_cast<void*>(1);
  platform::ModuleHandle module = nullptr;
  EXPECT_EQ(platform::CreateObjectFromModule(ZELVO_SE_MODULE, CLSID_EnglishSpanishEngine, IID_ITranslator, &out,
                                             &module),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(out, nullptr);
  auto getClassObject = reinterpret_cast<PFN_DllGetClassObject>(platform::FindExport(module_, "DllGetClassObject"));
  ASSERT_NE(getClassObject, nullptr);
  // The class object is a factory, not a translator, so it has no ITranslator to give.
  EXPECT_EQ(getClassObject(CLSID_SpanishEnglishEngine, IID_ITranslator, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(getClassObject(CLSID_SpanishEnglishEngine, IID_IClassFactory, nullptr), E_POINTER);
}

TEST_F(ModuleTest, EveryTranslatorIdNamesTheSameObject) {
  ITranslator* translator = NewTranslator();
  // The baseline for the loop: if this answers 2, the query makes 3 and the next AddRef 4, which
  // is count + 2, and the two releases restore 2. An id served by an object with its own count
  // would break the sum.
  ULONG count = translator->AddRef();
  for (const IID& iid : kTranslatorInterfaceIds) {
    void* out = nullptr;
    ASSERT_EQ(translator->QueryInterface(iid, &out), S_OK);
    EXPECT_EQ(out, translator);
    EXPECT_EQ(translator->AddRef(), count + 2);  // the query's reference and this one
    translator->Release();
    translator->Release();
  }
  void* out = translator;
  EXPECT_EQ(translator->QueryInterface(IID_IClassFactory, &out), E_NOINTERFACE);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(translator->QueryInterface(IID_ITranslator, nullptr), E_POINTER);
  translator->Release();
}

TEST_F(ModuleTest, WithoutAnEngineNothingRunsAndArgumentsAreRefused) {
  ITranslator* translator = NewTranslator();
  CRecordingSink sink;
  int32_t flag = 0;
  EXPECT_EQ(translator->Translate("hola", &sink), S_FALSE);
  EXPECT_EQ(sink.calls, 0);
  EXPECT_EQ(translator->IsReady(&flag), S_FALSE);
  // A null argument is reported as such even when there is no engine; the missing engine alone
  // gives S_FALSE.
  EXPECT_EQ(translator->IsReady2(nullptr), E_INVALIDARG);
  // The address of flag is only a recognisable marker here and is not used as a dictionary.
  IDictionaryBase* out = reinterpret_cast<IDictionaryBase*>(&flag);
  EXPECT_EQ(translator->GetDictionary(&out), S_FALSE);
  EXPECT_EQ(out, reinterpret_cast<IDictionaryBase*>(&flag));  // untouched
  EXPECT_EQ(translator->SetDictionary(&dictionary_), S_FALSE);
  char buffer[256];
  EXPECT_EQ(translator->TranslatePhrase("hola", 256, buffer), S_FALSE);
  EXPECT_EQ(translator->IsKnownWord("casa", &flag), S_FALSE);

  const std::string folder = Folder();
  const std::string longFolder(1024, 'd');
  struct Case {
    const char* dir;
    const char* ext;
    IDictionaryBase* dictionary;
  } refused[] = {{folder.c_str(), "S", &dictionary_},  {folder.c_str(), "SEX", &dictionary_},
                 {folder.c_str(), "/.", &dictionary_}, {folder.c_str(), "SE", nullptr},
                 {nullptr, "SE", &dictionary_},        {longFolder.c_str(), "SE", &dictionary_}};
  // The extension needs two characters, so "S" and "SEX" fail, and "/." shows that the right
  // length alone is not enough. A null folder, a null dictionary and a folder name of 1024
  // characters are refused too.
  for (const Case& c : refused) EXPECT_EQ(translator->Initialize(c.dir, c.ext, c.dictionary), E_INVALIDARG);
  EXPECT_EQ(dictionary_.refs, 0);
  EXPECT_EQ(canUnload_(), S_FALSE);  // a translator without an engine still holds the module
}

TEST_F(ModuleTest, InitializeBindsTheDirectionAndTheDictionary) {
  ITranslator* translator = NewTranslator();
  ASSERT_EQ(Initialize(translator, &dictionary_), S_OK);
  // The fake starts at 0, so this 1 is the engine's own reference. The refused second Initialize
  // must not add another.
  EXPECT_EQ(dictionary_.refs, 1);
  int32_t flag = 0;
  EXPECT_EQ(translator->IsReady(&flag), S_OK);
  EXPECT_EQ(Initialize(translator, &dictionary_), E_FAIL);  // once per translator
  EXPECT_EQ(dictionary_.refs, 1);

  IDictionaryBase* out = nullptr;
  EXPECT_EQ(translator->GetDictionary(&out), S_OK);
  EXPECT_EQ(out, &dictionary_);
  // GetDictionary adds a reference for the caller, which is why out has to be released before the
  // dictionaries are exchanged.
  EXPECT_EQ(dictionary_.refs, 2);
  out->Release();
  EXPECT_EQ(translator->SetDictionary(&other_), S_OK);
  // Exchanging gives back the old dictionary's reference and takes one on the new.
  EXPECT_EQ(dictionary_.refs, 0);
  EXPECT_EQ(other_.refs, 1);

  Drop(translator);
  EXPECT_EQ(other_.refs, 0);
  EXPECT_EQ(canUnload_(), S_OK);
}

TEST_F(ModuleTest, TranslateHandsTheTextToTheSinkAndAnswersTheVersionQuery) {
  ITranslator* translator = NewTranslator();
  ASSERT_EQ(Initialize(translator, &dictionary_), S_OK);
  CRecordingSink plain;
  EXPECT_EQ(translator->Translate("la casa blanca", &plain), S_OK);
  // The fake supplies no translations, so the words are expected back as they went in.
  EXPECT_EQ(plain.Text(), "la casa blanca");

  CRecordingSink version;
  ASSERT_EQ(std::strlen(kTrigger), 22u);
  EXPECT_EQ(translator->Translate(kTrigger, &version), S_OK);
  // rfind from position 0 can match only at the very start, so this checks the prefix.
  EXPECT_EQ(version.Text().rfind("Zelvo ", 0), 0u) << version.Text();
  EXPECT_NE(version.Text().find("Version: "), std::string::npos) << version.Text();

  // 22 characters whose first 12 differ from the trigger: translated as text.
  const std::string near = std::string(kTrigger).replace(11, 1, "X");
  // Index 11 is the 'I', so the text begins "#ZELVO-VERSX" and is still 22 characters long. Length
  // and the '#' marks alone must not trigger the version answer.
  CRecordingSink text;
  EXPECT_EQ(translator->Translate(near.c_str(), &text), S_OK);
  // Its '#' marks come back as written around the code-like word.
  EXPECT_EQ(text.Text(), near);
}

TEST_F(ModuleTest, TwoTranslatorsShareTablesLoadedOnce) {
  ITranslator* first = NewTranslator();
  ITranslator* second = NewTranslator();
  ASSERT_EQ(Initialize(first, &dictionary_), S_OK);
  // With this file out of reach, the second Initialize can succeed only by using the tables the
  // first one loaded.
  fs::rename(dataDir_ / "LEXADJ.SE", dataDir_ / "LEXADJ.away");
  EXPECT_EQ(Initialize(second, &dictionary_), S_OK);  // nothing is read again
  Drop(first);
  // The second translator is still alive and keeps the module in use.
  EXPECT_EQ(canUnload_(), S_FALSE);
  Drop(second);
  EXPECT_EQ(canUnload_(), S_OK);
  // The last engine freed the tables: the next one reads the files again.
  ITranslator* third = NewTranslator();
  // A failed Initialize does not use up the translator: the same one succeeds below once the file
  // is back. After a success, a further call would be refused.
  EXPECT_EQ(Initialize(third, &dictionary_), E_FAIL);
  fs::rename(dataDir_ / "LEXADJ.away", dataDir_ / "LEXADJ.SE");
  EXPECT_EQ(Initialize(third, &dictionary_), S_OK);
  Drop(third);
  // This also covers the failed attempt, which must not leave a reference behind.
  EXPECT_EQ(dictionary_.refs, 0);
}

TEST_F(ModuleTest, PhrasesKeepTheirBoundsAndPlaceholders) {
  ITranslator* translator = NewTranslator();
  ASSERT_EQ(Initialize(translator, &dictionary_), S_OK);
  char out[300] = {};
  const std::string longest(255, 'a');
  // The buffer must offer at least 256 bytes whatever the phrase, so even "casa" is refused at
  // 255. The longest phrase has 255 characters, which with the terminator just fill 256; one more
  // is refused even with 300 bytes.
  EXPECT_EQ(translator->TranslatePhrase("casa", 255, out), E_INVALIDARG);
  EXPECT_EQ(translator->TranslatePhrase(longest.c_str(), 256, out), S_OK);
  EXPECT_EQ(out, longest);
  EXPECT_EQ(translator->TranslatePhrase((longest + "a").c_str(), 300, out), E_INVALIDARG);
  EXPECT_EQ(translator->TranslatePhrase(nullptr, 300, out), E_INVALIDARG);
  // The code-like words stand in the middle, alone and at the end, and have to come back unchanged
  // in each place.
  for (const char* phrase : {"la AZJQ12X casa", "ZAJQ3X", "fin AZJQ"}) {
    EXPECT_EQ(translator->TranslatePhrase(phrase, 256, out), S_OK);
    EXPECT_STREQ(out, phrase);
  }
  char16_t wide[256] = {};
  EXPECT_EQ(translator->TranslatePhraseW(u"qu\u00e9 casa", 256, wide), S_OK);
  EXPECT_EQ(std::u16string(wide), u"qu\u00e9 casa");
  EXPECT_EQ(translator->TranslatePhraseW(u"casa", 255, wide), E_INVALIDARG);
}

TEST_F(ModuleTest, SpacingIsNormalised) {
  ITranslator* translator = NewTranslator();  // needs no engine
  struct Case {
    const char* in;
    int32_t outSize;
    const char* out;
  } cases[] = {
      {"uno,dos", 64, "uno , dos"},
      {"fin.", 64, "fin ."},
      {"   hola", 64, "hola"},
      {"a  \t b  ", 64, "a b"},
      {"uno, ", 64, "uno ,"},
      {"\xBFqu\xE9?", 64, "\xA8 qu\x82 ?"},  // host text in, engine text out
      {"abcdef", 4, "abc"},
      {"", 64, ""},
  };
  // The count includes the terminator: "uno , dos" has 9 characters and gives 10, and an empty
  // text gives 1. With a size of 4, "abcdef" is cut to "abc" and still succeeds. The "junk" in the
  // buffer shows that an empty result is really written.
  for (const Case& c : cases) {
    char out[64] = "junk";
    int16_t count = 0;
    EXPECT_EQ(translator->NormalizeSpacing(c.in, out, c.outSize, &count), S_OK);
    EXPECT_STREQ(out, c.out) << c.in;
    EXPECT_EQ(count, int16_t(std::strlen(c.out) + 1)) << c.in;
  }
  char out[8];
  int16_t count = 0;
  EXPECT_EQ(translator->NormalizeSpacing("a", out, 0, &count), E_INVALIDARG);
  EXPECT_EQ(translator->NormalizeSpacing(nullptr, out, 8, &count), E_INVALIDARG);
}

TEST_F(ModuleTest, SmallServicesAnswer) {
  ITranslator* translator = NewTranslator();
  int32_t value = -1;
  EXPECT_EQ(translator->GetCapability(1, &value), S_OK);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(translator->GetCapability(2, &value), S_OK);
  EXPECT_EQ(value, 0);

  CAlgoReceiver receiver;
  EXPECT_EQ(translator->GetAlgoData(nullptr), E_POINTER);
  ASSERT_EQ(Initialize(translator, &dictionary_), S_OK);
  EXPECT_EQ(translator->GetAlgoData(&receiver), S_OK);
  std::ifstream algo(dataDir_ / "ALGO.SE", std::ios::binary);
  // Compared byte for byte with the file, which is opened in binary mode so that nothing is
  // converted.
  EXPECT_EQ(receiver.data, std::string(std::istreambuf_iterator<char>(algo), {}));
  fs::remove(dataDir_ / "ALGO.SE");
  // Fails once the file is gone, so the data is read at the time of the call and not kept from
  // Initialize.
  EXPECT_EQ(translator->GetAlgoData(&receiver), E_FAIL);

  int32_t known = -1;
  EXPECT_EQ(translator->IsKnownWord("casa", &known), S_OK);
  EXPECT_EQ(known, 1);
  EXPECT_EQ(translator->IsKnownWord("xyzzy", &known), S_OK);
  EXPECT_EQ(known, 0);
  EXPECT_EQ(translator->IsKnownWord("casa", nullptr), E_INVALIDARG);

  char form[8] = "junk";
  EXPECT_EQ(translator->InflectWord(0, "house", 32000, 0, 8, form), S_OK);
  EXPECT_STREQ(form, "house");
  // "house" needs six bytes with its terminator. The refusal also empties the buffer, so the
  // earlier result cannot be mistaken for a new one.
  EXPECT_EQ(translator->InflectWord(0, "house", 32000, 0, 5, form), E_INVALIDARG);
  EXPECT_STREQ(form, "");
  EXPECT_EQ(translator->InflectWord(0, nullptr, 32000, 0, 8, form), E_INVALIDARG);
}

// A host calls by slot number; each operation must stand in its slot.
TEST_F(ModuleTest, OperationsStandInTheirSlots) {
  ITranslator* translator = NewTranslator();
  // The object starts with a pointer to its table of functions. Slots 0 to 2 are those of
  // IUnknown, so the interface's own operations begin at 3. Adding, removing or reordering virtual
  // methods shifts the numbers below and breaks hosts that call by slot.
  void** slots = *reinterpret_cast<void***>(translator);
  using Capability = HRESULT (*)(ITranslator*, int32_t, int32_t*);
  using Spacing = HRESULT (*)(ITranslator*, const char*, char*, int32_t, int16_t*);
  using Ready = HRESULT (*)(ITranslator*, int32_t*);
  using Init = HRESULT (*)(ITranslator*, const char*, const char*, IDictionaryBase*);
  using Wide = HRESULT (*)(ITranslator*, const char16_t*, IWideTranslationSink*);
  int32_t value = 0;
  EXPECT_EQ(reinterpret_cast<Capability>(slots[16])(translator, 1, &value), S_OK);
  EXPECT_EQ(value, 1);
  char out[16];
  int16_t count = 0;
  EXPECT_EQ(reinterpret_cast<Spacing>(slots[18])(translator, "a,b", out, 16, &count), S_OK);
  EXPECT_STREQ(out, "a , b");
  // Without an engine, slot 4 answers S_FALSE for a valid pointer, while slot 5 is given null and
  // reports the argument.
  EXPECT_EQ(reinterpret_cast<Ready>(slots[4])(translator, &value), S_FALSE);
  EXPECT_EQ(reinterpret_cast<Ready>(slots[5])(translator, nullptr), E_INVALIDARG);
  // The one-letter extension is refused, so this reaches Initialize without needing any data
  // files.
  EXPECT_EQ(reinterpret_cast<Init>(slots[3])(translator, "/", "S", &dictionary_), E_INVALIDARG);
  EXPECT_EQ(reinterpret_cast<Wide>(slots[22])(translator, u"", nullptr), E_INVALIDARG);
}

TEST_F(ModuleTest, TextSlotsRefuseWhatTheyCannotServe) {
  ITranslator* translator = NewTranslator();
  char16_t* out = reinterpret_cast<char16_t*>(1);
  // The out pointer starts non-null to show that the failing call clears it.
  EXPECT_EQ(translator->ReselectVariants(nullptr, u"", u"", u"", &out), E_FAIL);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(translator->TranslateTextW(u"hola", nullptr), E_INVALIDARG);
}

}  // namespace

}  // namespace es_en
