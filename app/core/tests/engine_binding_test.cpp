/*
 * Drives the binding of a direction against the fake engine and database modules, from choosing an
 * engine class and loading a library up to Bind, BindAs, SelectTemplate and Unbind. The fixture
 * installs one direction, a test adds templates or marker files, and the modules' call logs and
 * live object counts show what the host did. A log grows until FakeReset, so a test that cares
 * about later calls clears it first.
 */
#include <fstream>

#include "app/core/engine_binding.h"
#include "app/core/tests/host_fixture.h"
#include "app/core/translation_kernel.h"
#include "engine/core/itranslator.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

using zelvo::CLSID_EnglishSpanishEngine;
using zelvo::CLSID_SpanishEnglishEngine;
using zelvo::IID_ITranslator;

TEST(EngineClsid, FollowsThePrefixWithoutRegardToCase) {
  CLSID clsid;
  for (const char16_t* prefix : {u"SE", u"se", u"sE"}) {
    ASSERT_TRUE(GetEngineClsid(prefix, &clsid));
    EXPECT_EQ(clsid, CLSID_SpanishEnglishEngine);
  }
  ASSERT_TRUE(GetEngineClsid(u"es", &clsid));
  EXPECT_EQ(clsid, CLSID_EnglishSpanishEngine);
  // A prefix without an engine also clears the id left from the call before.
  EXPECT_FALSE(GetEngineClsid(u"XX", &clsid));
  EXPECT_EQ(clsid, CLSID{});
}

TEST(CreateComObject, AnswersThePlatformCodesOfWhatDoesNotLoad) {
  // Starts as a non-null value, so the null check below shows that a failed call clears it.
  void* object = reinterpret_cast<void*>(1);
  platform::ModuleHandle module = nullptr;
  std::string error;
  EXPECT_EQ(CreateComObjectFromDll("/nonexistent/SEXLAT32.DLL", CLSID_SpanishEnglishEngine, IID_ITranslator, &object,
                                   &module, &error),
            static_cast<HRESULT>(0x8007007E));
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(module, nullptr);
  fs::path junk = fs::temp_directory_path() / ("zelvo-junk-" + std::to_string(::getpid()) + ".dll");
  std::ofstream(junk) << "not a module";
  EXPECT_EQ(CreateComObjectFromDll(junk.string(), CLSID_SpanishEnglishEngine, IID_ITranslator, &object, &module),
            static_cast<HRESULT>(0x800700C1));
  fs::remove(junk);
  // A library without DllGetClassObject stays loaded for the caller to close.
  EXPECT_EQ(CreateComObjectFromDll(ZELVO_KELDS40, CLSID_SpanishEnglishEngine, IID_ITranslator, &object, &module),
            E_UNEXPECTED);
  EXPECT_NE(module, nullptr);
  platform::CloseModule(module);
  // This library does have a class factory, which turns down an id it does not serve; its answer
  // comes through unchanged.
  EXPECT_EQ(CreateComObjectFromDll(ZELVO_FAKE_ENGINE, CLSID_DictionaryDatabase, IID_ITranslator, &object,
                                   &module),
            CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(object, nullptr);
  platform::CloseModule(module);
}

// The members are public because the arranging functions of BindFailure reach them through a plain
// BindingTest reference.
class BindingTest : public HostFixture {
 public:
  void SetUp() override {
    // Comes first: it attaches the device and the registry that the two installers write to.
    HostFixture::SetUp();
    InstallProduct();
    InstallDirection(u"SE", kSpanishEnglish, u"SE", u"Spanish-English");
  }
  // The one direction, read afresh.
  CDirection* Load() {
    EXPECT_TRUE(kernel_.Init());
    return kernel_.GetDirection(0);
  }
  // The fakes look for the file's presence, not its content. It is added after the check file was
  // written, and a bind can still succeed with such an extra file.
  void Touch(const char* name) { std::ofstream(Host(u"\\Program Files\\Pocket Zelvo\\SE") / name) << ""; }
  // Held open for the call: a bind refused before it loads the database leaves it unloaded.
  int LiveDatabases() {
    platform::ModuleHandle held = platform::OpenModule(DatabaseFile().string());
    // Export closes its own handle before it returns the function, so the handle held here keeps
    // the code it points to loaded during the call.
    const int live = Export<PFN_FakeLiveObjects>(DatabaseFile(), "FakeLiveObjects")();
    platform::CloseModule(held);
    return live;
  }

  CTranslationKernel kernel_;
};

TEST_F(BindingTest, OpensTheDatabaseAndInitialisesTheEngineWithTheHostFolder) {
  CDirection* se = Load();
  ASSERT_TRUE(kernel_.SelectDirection(0)) << se->GetBindError();
  EXPECT_TRUE(se->IsBound());
  EXPECT_EQ(kernel_.GetCurrentDirection(), se);
  const std::string folder = Host(u"\\Program Files\\Pocket Zelvo\\SE").string() + "/";
  EXPECT_EQ(DatabaseLog(), "OpenDatabaseEx(32,SE," + folder + "," + folder + ",GUEST,null,0)");
  EXPECT_EQ(EngineLog(), "Initialize(" + folder + ",SE)");
  EXPECT_TRUE(se->Bind());  // already bound: nothing again
  EXPECT_EQ(EngineLog(), "Initialize(" + folder + ",SE)");
  // The engine and the direction hold the database; unbinding releases both.
  EXPECT_EQ(LiveDatabases(), 1);
  se->Unbind();
  EXPECT_FALSE(se->IsBound());
  EXPECT_EQ(LiveDatabases(), 0);
}

TEST_F(BindingTest, DropsRefusedTemplatesFromTheEnd) {
  // With the itemless one moved to the front the order is none, first, second, kept. The two
  // refused templates are neighbours, so a removal that shifted the list while walking forward
  // would miss the second.
  AddTemplate(u"SE", u"first", {u"refuse-1"});
  AddTemplate(u"SE", u"second", {u"refuse-2", u"unused"});
  AddTemplate(u"SE", u"none", {});
  AddTemplate(u"SE", u"kept", {u"medicine"});
  CDirection* se = Load();
  ASSERT_EQ(se->GetTemplateCount(), 4);
  ASSERT_TRUE(se->Bind()) << se->GetBindError();
  // The database gets the first item of each template that has items, not its display name, so
  // "none" and "unused" do not appear.
  EXPECT_NE(DatabaseLog().find(",GUEST,null,3,refuse-1,refuse-2,medicine)"), std::string::npos) << DatabaseLog();
  ASSERT_EQ(se->GetTemplateCount(), 2);
  EXPECT_EQ(se->GetTemplateName(0), u"none");
  EXPECT_EQ(se->GetTemplateName(1), u"kept");
}

TEST_F(BindingTest, FallsBackToTheOlderOpenCall) {
  Touch("NOEX");
  CDirection* se = Load();
  ASSERT_TRUE(se->Bind()) << se->GetBindError();
  EXPECT_NE(DatabaseLog().find("OpenDatabaseEx(32,refused)OpenDatabase(SE,"), std::string::npos) << DatabaseLog();
}

TEST_F(BindingTest, SwitchesDatabaseTemplatesOnlyWhenTheSelectionChanges) {
  AddTemplate(u"SE", u"none", {});
  AddTemplate(u"SE", u"law", {u"law"});
  AddTemplate(u"SE", u"medicine", {u"medicine"});
  CDirection* se = Load();
  ASSERT_TRUE(se->Bind());
  Export<PFN_FakeReset>(DatabaseFile(), "FakeReset")();
  // The database counts just the templates with items, so direction index 2 is its index 1.
  EXPECT_TRUE(se->SelectTemplate(2));
  EXPECT_TRUE(se->SelectTemplate(2));
  EXPECT_TRUE(se->SelectTemplate(0));
  EXPECT_FALSE(se->SelectTemplate(3));
  // Four selections give two calls: medicine is switched on and, for the itemless template, off
  // again. The repeated selection and the index past the end do not reach the database.
  EXPECT_EQ(DatabaseLog(), "SetTemplate(1,1)SetTemplate(1,0)");
  EXPECT_EQ(se->GetCurrentTemplate(), 0);
  // After a new bind the database starts with nothing on: selecting switches it on again.
  EXPECT_TRUE(se->SelectTemplate(1));
  se->Unbind();
  EXPECT_EQ(se->GetCurrentTemplate(), -1);
  ASSERT_TRUE(se->Bind());
  // Clears the calls made before and during the new bind, so the log below shows the one selection
  // that follows.
  Export<PFN_FakeReset>(DatabaseFile(), "FakeReset")();
  EXPECT_TRUE(se->SelectTemplate(1));
  EXPECT_EQ(DatabaseLog(), "SetTemplate(0,1)");
  // A refusing database leaves the current template as it was.
  Touch("NOSELECT");
  EXPECT_FALSE(se->SelectTemplate(2));
  EXPECT_EQ(se->GetCurrentTemplate(), 1);
}

// A further translator of a bound direction: the same direction and its
// templates as they bound, an engine and a database of its own, and no second
// check of the files, which the first bind checked; an unbound direction
// gives none.
TEST_F(BindingTest, BindsAFurtherTranslatorOfABoundDirection) {
  AddTemplate(u"SE", u"none", {});
  AddTemplate(u"SE", u"first", {u"refuse-1"});
  AddTemplate(u"SE", u"kept", {u"medicine"});
  CDirection* se = Load();
  CDirection early;
  EXPECT_FALSE(early.BindAs(*se));
  EXPECT_NE(early.GetBindError().find("is not bound"), std::string::npos) << early.GetBindError();
  ASSERT_TRUE(se->Bind()) << se->GetBindError();
  // The first bind is over, so a second check of this folder would now fail, as it does for the
  // fresh kernel at the end.
  fs::remove(EngineFile().parent_path() / "zelvo.sum");
  Export<PFN_FakeReset>(DatabaseFile(), "FakeReset")();
  CDirection further;
  ASSERT_TRUE(further.BindAs(*se)) << further.GetBindError();
  EXPECT_EQ(further.GetName(), u"Spanish-English");
  EXPECT_EQ(further.GetDirID(), se->GetDirID());
  EXPECT_EQ(further.GetPath(), se->GetPath());
  ASSERT_EQ(further.GetTemplateCount(), 2);
  EXPECT_EQ(further.GetTemplateName(1), u"kept");
  // The refused template was dropped when se bound, so one name is offered here instead of two.
  EXPECT_NE(DatabaseLog().find(",GUEST,null,1,medicine)"), std::string::npos) << DatabaseLog();
  const std::string folder = Host(u"\\Program Files\\Pocket Zelvo\\SE").string() + "/";
  EXPECT_EQ(EngineLog(), "Initialize(" + folder + ",SE)Initialize(" + folder + ",SE)");
  EXPECT_EQ(LiveDatabases(), 2);
  further.Unbind();
  EXPECT_EQ(LiveDatabases(), 1);
  // A bind of its own checks the files, and finds the check file gone.
  CTranslationKernel other;
  ASSERT_TRUE(other.Init());
  EXPECT_FALSE(other.SelectDirection(0));
}

// One way for a bind to fail. The function takes the test as an argument because a plain function
// pointer cannot hold a capturing lambda; message is a part of the expected bind error.
struct BindFailure {
  const char* name;
  void (*arrange)(BindingTest& test);
  const char* message;
};

TEST_F(BindingTest, FailsCleanlyWhenAPieceIsMissingOrRefuses) {
  // The database first: once loaded, the component stays loaded under its name.
  const BindFailure failures[] = {
      {"database missing", [](BindingTest& t) { fs::remove(t.DatabaseFile()); }, "does not exist"},
      {"engine module missing", [](BindingTest& t) { fs::remove(t.EngineFile()); }, "does not exist"},
      {"no engine for the prefix",
       [](BindingTest& t) { t.SetString(t.Direction(u"SE"), u"Prefix", u"XX"); }, "no engine is known"},
      {"dictionaries do not open", [](BindingTest& t) { t.Touch("NOOPEN"); }, "found no dictionary"},
      {"engine does not initialise", [](BindingTest& t) { t.Touch("FAIL"); }, "did not start"},
      {"direction folder escapes the device",
       [](BindingTest& t) { t.SetString(t.Direction(u"SE"), u"Path", u"\\Program Files\\..\\..\\tmp"); }, "refused"},
      {"program folder escapes the device",
       [](BindingTest& t) { t.SetString(u"Software\\Zelvo Labs\\Pocket Zelvo", u"Path", u"\\..\\etc"); }, "refused"},
  };
  for (const BindFailure& f : failures) {
    // Runs before Init, since some cases change registry values that Init reads.
    f.arrange(*this);
    CTranslationKernel kernel;
    ASSERT_TRUE(kernel.Init()) << f.name;
    CDirection* se = kernel.GetDirection(0);
    EXPECT_FALSE(kernel.SelectDirection(0)) << f.name;
    EXPECT_FALSE(se->IsBound()) << f.name;
    EXPECT_EQ(kernel.GetCurrentIndex(), -1) << f.name;
    EXPECT_NE(se->GetBindError().find(f.message), std::string::npos) << f.name << ": " << se->GetBindError();
    // Nothing is left holding a database object.
    if (fs::exists(DatabaseFile())) {
      EXPECT_EQ(LiveDatabases(), 0) << f.name;
    }
    // The direction still translates nothing but its separators.
    EXPECT_EQ(se->Translate(u"a\r\nb"), u"\r\n") << f.name;
    // Gives the next case a device of its own. The last round ends with SetUp too, which leaves a
    // device for the framework's own TearDown.
    TearDown();
    SetUp();
  }
}

}  // namespace
