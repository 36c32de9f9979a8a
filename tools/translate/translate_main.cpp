// zelvo-translate: translates UTF-8 text through a direction installed on the
// device, with the same binding code as the main program.
//
//   zelvo-translate [--device DIR] [--direction es-en|en-es|PREFIX] [--no-training] [--debug] [FILE...]
//   zelvo-translate [--device DIR] --list
//
// --no-training keeps the rule weights of the engine's part-of-speech scoring
// as loaded, so the same text always translates the same way in one run.
// --debug writes the engine's stages to standard error: the sentence after the
// lexical phase, each clause frame after its synthesis and the output words
// before assembly. The translation itself is the same with it or without it.
//
// The text comes from the files in order, or from standard input; the
// translation goes to standard output, all of it or nothing. Errors go to
// standard error; the exit status is 1 for an error and 2 for a bad command
// line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/registry_key.h"
#include "app/core/translation_kernel.h"
#include "platform/device/device.h"
#include "platform/device/name_fold.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"

namespace {

constexpr char kUsage[] =
    "usage: zelvo-translate [--device DIR] [--direction es-en|en-es|PREFIX] [--no-training] [--debug] [FILE...]\n"
    "       zelvo-translate [--device DIR] --list\n";

struct Options {
  std::string device;
  std::string direction;
  bool list = false;
  bool noTraining = false;
  bool debug = false;
  std::vector<std::string> files;
};

// The language pairs a person names; any other name is a prefix.
struct PairName {
  const char* name;
  DWORD dirId;
};
constexpr PairName kPairNames[] = {{"es-en", 0x00010020}, {"en-es", 0x00200001}};

class Failure {
 public:
  explicit Failure(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

bool ParseOptions(int argc, char** argv, Options* options) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // "--name value" or "--name=value".
    auto value = [&](const char* name, std::string* out) {
      std::string prefix = std::string(name) + "=";
      if (arg.rfind(prefix, 0) == 0) {
        *out = arg.substr(prefix.size());
        return true;
      }
      if (arg != name || i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-')
      options->files.push_back(arg);
    else if (arg == "--")
      optionsEnd = true;
    else if (arg == "--list")
      options->list = true;
    else if (arg == "--no-training")
      options->noTraining = true;
    else if (arg == "--debug")
      options->debug = true;
    else if (!value("--device", &options->device) && !value("--direction", &options->direction))
      return false;
  }
  return !(options->list && !options->files.empty());
}

std::string PairNameOf(DWORD dirId) {
  for (const PairName& pair : kPairNames)
    if (pair.dirId == dirId) return pair.name;
  return "-";
}

void AttachDevice(const std::string& option) {
  std::string error;
  std::filesystem::path root = platform::ChooseDeviceRoot(option);
  if (!platform::AttachDevice(root, false, &error)) throw Failure(error);
  const platform::Device& device = *platform::CurrentDevice();
  // Reading never creates a registry on a device that has none.
  std::error_code ec;
  if (!std::filesystem::exists(device.RegistryFile(), ec))
    throw Failure("Pocket Zelvo is not installed on the device at " + device.Root().string());
  if (!platform::AttachDeviceRegistry(device, &error)) throw Failure(error);
}

// The direction the option names, else the one the main program used last,
// else the first.
int16_t ChooseDirection(const CTranslationKernel& kernel, const std::string& wanted) {
  if (wanted.empty()) {
    CRegistryKey profile;
    DWORD last = profile.Open(0, u"Kernel", false) ? profile.GetDWORD(u"Current Direction", 0) : 0;
    for (int16_t i = 0; i < kernel.GetCount(); ++i)
      if (kernel.GetDirID(i) == last) return i;
    return 0;
  }
  DWORD dirId = 0;
  for (const PairName& pair : kPairNames)
    if (wanted == pair.name) dirId = pair.dirId;
  std::string installed;
  for (int16_t i = 0; i < kernel.GetCount(); ++i) {
    CDirection* direction = kernel.GetDirection(i);
    bool named = dirId ? direction->GetDirID() == dirId
                       : platform::SameName(direction->GetPrefix(), platform::Utf8ToUtf16(wanted));
    if (named) return i;
    installed += (i ? ", " : "") + platform::Utf16ToUtf8(direction->GetPrefix());
  }
  throw Failure("the direction \"" + wanted + "\" is not installed (installed: " + installed + ")");
}

std::string ReadInput(const std::string& file) {
  std::ostringstream text;
  if (file == "-") {
    text << std::cin.rdbuf();
    if (std::cin.bad()) throw Failure("cannot read the standard input");
    return text.str();
  }
  std::ifstream in(file, std::ios::binary);
  if (!in || std::filesystem::is_directory(file)) throw Failure("cannot read " + file);
  text << in.rdbuf();
  if (in.bad()) throw Failure("cannot read " + file);
  return text.str();
}

std::u16string Decode(const std::string& utf8) {
  std::u16string text = platform::Utf8ToUtf16(utf8);
  if (!text.empty() && text[0] == 0xFEFF) text.erase(0, 1);
  return text;
}

void Write(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    throw Failure("cannot write the translation");
}

std::string List(const CTranslationKernel& kernel) {
  std::string out;
  for (int16_t i = 0; i < kernel.GetCount(); ++i) {
    CDirection* d = kernel.GetDirection(i);
    out += platform::Utf16ToUtf8(d->GetPrefix()) + "\t" + PairNameOf(d->GetDirID()) + "\t" +
           platform::Utf16ToUtf8(d->GetName()) + "\n";
  }
  return out;
}

// The engines read the switch from the environment when they first score.
void SwitchTrainingOff() {
  if (setenv("ZELVO_POS_TRAINING", "0", 1) != 0) throw Failure("cannot switch the training off");
}

// The engines read the stage trace switch from the environment when they are
// made; without --debug a value inherited from the caller is dropped.
void SetStageTrace(bool on) {
  if ((on ? setenv("ZELVO_STAGE_TRACE", "1", 1) : unsetenv("ZELVO_STAGE_TRACE")) != 0)
    throw Failure("cannot set the stage trace switch");
}

int Run(const Options& options) {
  if (options.noTraining) SwitchTrainingOff();
  SetStageTrace(options.debug);
  AttachDevice(options.device);
  CTranslationKernel kernel;
  if (!kernel.Init())
    throw Failure("no translation direction is installed on the device at " +
                  platform::CurrentDevice()->Root().string());
  if (options.list) {
    Write(List(kernel));
    return 0;
  }
  int16_t index = ChooseDirection(kernel, options.direction);
  if (!kernel.SelectDirection(index)) {
    CDirection* d = kernel.GetDirection(index);
    throw Failure("cannot load the direction " + platform::Utf16ToUtf8(d->GetName()) + ": " + d->GetBindError());
  }
  // Every input is read before anything is translated or written.
  std::vector<std::string> inputs;
  for (const std::string& file : options.files.empty() ? std::vector<std::string>{"-"} : options.files)
    inputs.push_back(ReadInput(file));
  std::u16string translation;
  for (const std::string& input : inputs) translation += kernel.GetCurrentDirection()->Translate(Decode(input));
  Write(platform::Utf16ToUtf8(translation));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  int status = 1;
  try {
    status = Run(options);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "zelvo-translate: %s\n", failure.Message().c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvo-translate: %s\n", e.what());
  }
  platform::DetachDeviceRegistry();
  platform::DetachDevice();
  return status;
}
