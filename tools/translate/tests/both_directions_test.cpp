// Both directions with the real engines and data: the build's device root
// (BUILD/device) in one host process and through zelvo-translate, and a fresh
// device installed from the build's install set, from which the uninstaller
// then removes the English-to-Spanish direction.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/engine_binding.h"
#include "app/core/translation_kernel.h"
#include "engine/core/itranslator.h"
#include "platform/device/device.h"
#include "platform/rapi/device_root_rapi.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "setup/uninstaller/component_remover.h"
#include "setup/uninstaller/uninstall_items.h"
#include "testing/lexicon.h"

namespace fs = std::filesystem;

namespace {

constexpr DWORD kEnglishSpanish = 2097153;  // source 1, target 32
constexpr DWORD kSpanishEnglish = 65568;    // source 32, target 1
constexpr char kDirectionFolder[] = "Program Files/Zelvo";

struct Result {
  int status;
  std::string out;
  std::string err;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class BothDirectionsTest : public ::testing::Test {
 public:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelvo-both-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    platform::DetachDeviceRegistry();
    platform::DetachDevice();
    fs::remove_all(dir_);
  }

  Result Run(const std::string& command, const std::string& input = "") {
    std::ofstream(dir_ / "in", std::ios::binary) << input;
    const std::string line = command + " < " + (dir_ / "in").string() + " > " + (dir_ / "out").string() + " 2> " +
                             (dir_ / "err").string();
    const int raw = std::system(line.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(dir_ / "out"), Slurp(dir_ / "err")};
  }
  Result Translate(const fs::path& device, const std::string& arguments, const std::string& input = "") {
    return Run(std::string(ZELVO_TRANSLATE) + " --device " + device.string() + " " + arguments, input);
  }

  void Attach(const fs::path& root) {
    std::string error;
    ASSERT_TRUE(platform::AttachDevice(root, false, &error)) << error;
    ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice(), &error)) << error;
  }

  fs::path dir_;
};

// The data files each engine opens, counted by name as the file system sees them.
class OpenCounter {
 public:
  explicit OpenCounter(const std::vector<fs::path>& folders) : fd_(inotify_init1(IN_NONBLOCK)) {
    for (const fs::path& folder : folders) {
      int watch = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
      if (watch >= 0) watches_[watch] = folder.filename().string();
    }
  }
  ~OpenCounter() {
    if (fd_ >= 0) close(fd_);
  }
  bool Ready() const { return fd_ >= 0 && !watches_.empty(); }
  // "folder/name" -> opens since the last call.
  std::map<std::string, int> Take() {
    std::map<std::string, int> opens;
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        auto* event = reinterpret_cast<inotify_event*>(p);
        if (event->len) ++opens[watches_[event->wd] + "/" + event->name];
        p += sizeof(inotify_event) + event->len;
      }
    }
    return opens;
  }

 private:
  int fd_;
  std::map<int, std::string> watches_;
};

// The module and table files of an engine: every opened file but the
// dictionary store, which the database component opens as it likes.
std::map<std::string, int> EngineOpens(std::map<std::string, int> opens) {
  for (auto it = opens.begin(); it != opens.end();)
    it = it->first.find(".zdb") != std::string::npos ? opens.erase(it) : std::next(it);
  return opens;
}

TEST_F(BothDirectionsTest, TheBuiltDeviceRootTranslatesBothDirectionsInOneProcess) {
  ZELVO_SKIP_WITHOUT_LEXICON(SE);
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const fs::path device = ZELVO_BUILT_DEVICE;
  ASSERT_TRUE(fs::exists(device / "registry.db")) << device;

  // zelvo-translate, one direction a run.
  Result listed = Translate(device, "--list");
  EXPECT_EQ(listed.status, 0) << listed.err;
  EXPECT_EQ(listed.out, "ES\ten-es\tEnglish-Spanish\nSE\tes-en\tSpanish-English\n");
  Result cat = Translate(device, "--direction en-es", "The cat sat on the mat.\n");
  EXPECT_EQ(cat.status, 0) << cat.err;
  EXPECT_EQ(cat.out, "El gato se sent\u00f3 en la alfombra.\n");
  EXPECT_EQ(cat.err, "");
  // Two sentences on one line: both capitalised, one blank between them.
  Result two = Translate(device, "--direction en-es", "The cat sat on the mat. The dog is big.\n");
  EXPECT_EQ(two.status, 0) << two.err;
  EXPECT_EQ(two.out, "El gato se sent\u00f3 en la alfombra. El perro es grande.\n");
  // A plural possessive and a negated contraction.
  Result books = Translate(device, "--direction en-es", "The boys' books aren't here.\n");
  EXPECT_EQ(books.status, 0) << books.err;
  EXPECT_EQ(books.out, "Los libros de los chicos no est\u00e1n aqu\u00ed.\n");
  Result dog = Translate(device, "--direction es-en", "El perro come carne.\n");
  EXPECT_EQ(dog.status, 0) << dog.err;
  EXPECT_EQ(dog.out, "The dog eats meat.\n");
  // A line longer than one engine call takes is noted and still translated whole.
  std::string words = "cat";
  while (words.size() <= 32747) words += " cat";
  Result longLine = Translate(device, "--direction en-es", "The mat.\n" + words + "\n");
  EXPECT_EQ(longLine.status, 0) << longLine.err;
  // One "gato" for each "cat" (the noun-group rules may join them with "de").
  const std::string first = "La alfombra.\n";
  ASSERT_EQ(longLine.out.compare(0, first.size(), first), 0) << longLine.out.substr(0, 80);
  size_t gatos = 0;
  for (size_t at = longLine.out.find("gato"); at != std::string::npos; at = longLine.out.find("gato", at + 4)) ++gatos;
  EXPECT_EQ(gatos, words.size() / 4 + 1);
  EXPECT_EQ(longLine.out.back(), '\n');
  EXPECT_NE(longLine.err.find("line 2 of the standard input has " + std::to_string(words.size()) +
                              " characters; the engine translates only the first 32747"),
            std::string::npos)
      << longLine.err;

  // The module answers only its own class id.
  for (const auto& [clsid, loads] : {std::pair{zelvo::CLSID_EnglishSpanishEngine, true},
                                     std::pair{zelvo::CLSID_SpanishEnglishEngine, false}}) {
    void* object = nullptr;
    platform::ModuleHandle module = nullptr;
    const std::string path = (device / kDirectionFolder / "ES" / "ESXLAT32.DLL").string();
    HRESULT hr = CreateComObjectFromDll(path, clsid, zelvo::IID_ITranslator, &object, &module, nullptr);
    EXPECT_EQ(SUCCEEDED(hr) && object, loads) << std::hex << hr;
    if (object) static_cast<zelvo::ITranslator*>(object)->Release();
    platform::CloseModule(module);
  }

  // The host core, switching es-en, en-es and es-en in this process.
  Attach(device);
  CTranslationKernel kernel;
  ASSERT_TRUE(kernel.Init());
  ASSERT_EQ(kernel.GetCount(), 2);
  EXPECT_EQ(kernel.GetDirID(0), kEnglishSpanish);
  EXPECT_EQ(kernel.GetDirID(1), kSpanishEnglish);
  EXPECT_EQ(kernel.GetDirection(0)->GetPrefix(), u"ES");
  OpenCounter counter({device / kDirectionFolder / "ES", device / kDirectionFolder / "SE"});
  ASSERT_TRUE(counter.Ready());
  struct Step {
    int16_t index;
    std::u16string text;
    std::u16string translation;
  };
  const Step steps[] = {
      {1, u"El perro come carne.\r\nBebo agua.", u"The dog eats meat.\r\nI drink water."},
      {0, u"The cat sat on the mat.\r\n5 … №", u"El gato se sent\u00f3 en la alfombra.\r\n5 … №"},
      {1, u"Quiero comer.", u"I want to eat."},
  };
  std::map<std::string, int> bindOpens;
  for (const Step& step : steps) {
    ASSERT_TRUE(kernel.SelectDirection(step.index)) << kernel.GetDirection(step.index)->GetBindError();
    for (const auto& [file, n] : EngineOpens(counter.Take())) bindOpens[file] += n;
    EXPECT_EQ(kernel.GetCurrentDirection()->Translate(step.text), step.translation);
    EXPECT_EQ(EngineOpens(counter.Take()), (std::map<std::string, int>{})) << "translating opens no engine file";
  }
  // Each module was loaded and read each of its table files once, the other's
  // never; before each of the two binds the host read every file of the
  // direction's folder once, for its check.
  std::map<std::string, int> once = {
      {"ES/ESXLAT32.DLL", 1}, {"SE/SEXLAT32.DLL", 1},
      {"ES/NAMES.ES", 1},   {"ES/PREFIX.ES", 1},  {"ES/TREE.ES", 1},    {"ES/TREE2.ES", 1},
      {"SE/LEXADJ.SE", 1},  {"SE/LEXNOUN.SE", 1}, {"SE/LEXOMON.SE", 1}, {"SE/LEXVERB.SE", 1},
      {"SE/NAMES.SE", 1},   {"SE/PREFIX.SE", 1},  {"SE/TREE.SE", 1},    {"SE/TREE2.SE", 1}};
  for (const char* folder : {"ES", "SE"})
    for (const auto& entry : fs::directory_iterator(device / kDirectionFolder / folder))
      ++once[std::string(folder) + "/" + entry.path().filename().string()];
  EXPECT_EQ(bindOpens, EngineOpens(once));
  // The main program's switch unbinds first; the direction binds again.
  kernel.GetDirection(1)->Unbind();
  ASSERT_TRUE(kernel.SelectDirection(1)) << kernel.GetDirection(1)->GetBindError();
  EXPECT_EQ(kernel.GetCurrentDirection()->Translate(u"Bebo agua."), u"I drink water.");
  kernel.Shutdown();
}

TEST_F(BothDirectionsTest, InstallerPutsTheEnglishSpanishDirectionOnADeviceAndTheUninstallerRemovesIt) {
  const fs::path device = dir_ / "device";
  Result made = Run(std::string(ZELVO_DEVICE_TOOL) + " --device " + device.string() + " --setup " + ZELVO_SETUP_DIR);
  ASSERT_EQ(made.status, 0) << made.err;
  const fs::path es = device / kDirectionFolder / "ES";
  std::set<std::string> files;
  for (const auto& entry : fs::directory_iterator(es)) files.insert(entry.path().filename().string());
  // No FLEX file and no ALGO file: the paradigms come from the dictionary;
  // the installer's check file lists the others.
  EXPECT_EQ(files, (std::set<std::string>{"ES_general.zdb", "ES_imported.zdb", "ESXLAT32.DLL", "NAMES.ES",
                                          "PREFIX.ES", "TREE.ES", "TREE2.ES", "zelvo.sum"}));

  Attach(device);
  {
    CTranslationKernel kernel;
    ASSERT_TRUE(kernel.Init());
    ASSERT_EQ(kernel.GetCount(), 2);
    CDirection* direction = kernel.GetDirection(0);
    EXPECT_EQ(direction->GetDirID(), kEnglishSpanish);
    EXPECT_EQ(direction->GetPrefix(), u"ES");
    EXPECT_EQ(direction->GetName(), u"English-Spanish");
    EXPECT_EQ(direction->GetPath(), u"\\Program Files\\Zelvo\\ES\\");
    ASSERT_EQ(direction->GetTemplateCount(), 1);
    EXPECT_EQ(direction->GetTemplateName(0), u"General");
  }
  EXPECT_EQ(Translate(device, "--direction en-es", "The mat.").out, "La alfombra.");

  // The uninstaller's removal of the E-S item alone.
  {
    platform::rapi::CDeviceRootRapi rapi(device);
    ASSERT_EQ(rapi.Connect(), S_OK);
    platform::RegistryStore& registry = *platform::DeviceRegistry();
    CComponentRemover remover(rapi, registry);
    bool removed = false;
    for (const UninstallItem& item : BuildUninstallItems(registry)) {
      if (item.kind != RemovalKind::kModule || item.folder != u"\\Program Files\\Zelvo\\ES") continue;
      ASSERT_TRUE(item.readable);
      remover.RemoveComponent(item);
      removed = true;
    }
    ASSERT_TRUE(removed);
  }
  platform::DetachDeviceRegistry();
  platform::DetachDevice();
  EXPECT_FALSE(fs::exists(es));
  Result listed = Translate(device, "--list");
  EXPECT_EQ(listed.out, "SE\tes-en\tSpanish-English\n") << listed.err;
  Result gone = Translate(device, "--direction en-es", "The mat.");
  EXPECT_EQ(gone.status, 1);
  EXPECT_NE(gone.err.find("\"en-es\" is not installed (installed: SE)"), std::string::npos) << gone.err;
  Result dog = Translate(device, "--direction es-en", "El perro come carne.");
  EXPECT_EQ(dog.status, 0) << dog.err;
  EXPECT_EQ(dog.out, "The dog eats meat.");
}

// English verb groups with the core words: a present verb after a subject
// pronoun, the perfect auxiliary written once, "do" and "not" folded into the
// negated verb, whose past is the preterite.
TEST_F(BothDirectionsTest, EnglishVerbGroupsReachTheirSpanishForms) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const fs::path device = ZELVO_BUILT_DEVICE;
  ASSERT_TRUE(fs::exists(device / "registry.db")) << device;
  Result r = Translate(device, "--direction en-es",
                       "I take the box.\nWe live in the city.\nThey have taken the box.\n"
                       "She has taken the box.\nThe girl does not take the box.\nI buy a red apple.\n"
                       "What is the station?\nThe woman who reads the book is my sister.\n"
                       "He did not eat.\nThey did not eat the bread.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Tomo la caja.\nVivimos en la ciudad.\nEllos han tomado la caja.\n"
            "Ella ha tomado la caja.\nLa chica no toma la caja.\nCompro una manzana roja.\n"
            "\u00BFCu\u00E1l es la estaci\u00F3n?\nLa mujer que lee el libro es mi hermana.\n"
            "\u00C9l no comi\u00F3.\nEllos no comieron el pan.\n");
}

// English object pronouns after a finite verb become Spanish clitics in
// front of it; a possessive before its noun stays a possessive. A first- or
// second-person subject pronoun goes where the verb ending carries it.
TEST_F(BothDirectionsTest, EnglishObjectPronounsBecomeClitics) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const fs::path device = ZELVO_BUILT_DEVICE;
  ASSERT_TRUE(fs::exists(device / "registry.db")) << device;
  Result r = Translate(device, "--direction en-es",
                       "She sees him.\nThey help me.\nI see it.\nI see them.\nHe knows us.\nHe reads his book.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Ella lo ve.\nEllos me ayudan.\nLo veo.\nLos veo.\n\u00C9l nos conoce.\n"
            "\u00C9l lee su libro.\n");
}

// "be" before a place takes estar, also after the place word "where"; a
// predicative adjective agrees with a pronoun subject; a person named as
// the object takes the personal "a".
TEST_F(BothDirectionsTest, EstarAgreementAndThePersonalA) {
  const fs::path device = ZELVO_BUILT_DEVICE;
  ASSERT_TRUE(fs::exists(device / "registry.db")) << device;
  Result r = Translate(device, "--direction en-es",
                       "The book is here.\nWhere is the station?\nShe is very tall.\nShe is happy.\n"
                       "She lives with me.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "El libro est\u00E1 aqu\u00ED.\n\u00BFD\u00F3nde est\u00E1 la estaci\u00F3n?\nElla es muy alta.\n"
            "Ella est\u00E1 contenta.\nElla vive conmigo.\n");
  // The names come with the imported lexicon (empty without its package).
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  Result names = Translate(device, "--direction en-es", "John sees Mary.\nI see London.\n");
  EXPECT_EQ(names.status, 0) << names.err;
  EXPECT_EQ(names.out, "John ve a Mary.\nVeo Londres.\n");
}

// A verb whose entry takes a to-infinitive keeps it without "para"; its
// construction letter gives the preposition ("tratar de").
TEST_F(BothDirectionsTest, EnglishInfinitiveComplementsOfVerbs) {
  ZELVO_SKIP_WITHOUT_LEXICON(ES);
  const fs::path device = ZELVO_BUILT_DEVICE;
  ASSERT_TRUE(fs::exists(device / "registry.db")) << device;
  Result r = Translate(device, "--direction en-es",
                       "I want to learn Spanish.\nShe tries to read the book.\nThey want to eat the bread.\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Quiero aprender espa\u00F1ol.\nElla trata de leer el libro.\nQuieren comer el pan.\n");
}

}  // namespace
