// zelvo-translate: translates UTF-8 text through a direction installed on the
// device, with the same binding code as the main program.
//
//   zelvo-translate [--device DIR] [--direction es-en|en-es|PREFIX] [--training] [--debug] [--jobs N] [FILE...]
//   zelvo-translate [--device DIR] --list
//   zelvo-translate -h | --help | --version
//
// By default each paragraph translates as on its own: the rule weights of the
// engines' part-of-speech scoring stay as loaded and the engine remembers
// nothing of the paragraphs before (names, open quotes), so the same text
// always translates the same way, on any number of translators.
// --training translates as the main program does: the weights train and the
// engine remembers from one paragraph to the next, in text order, on one
// translator. --no-training is the default, named.
// --debug writes the engine's stages to standard error: the sentence after the
// lexical phase, each clause frame after its synthesis and the output words
// before assembly. The translation itself is the same with it or without it.
// --jobs N: a long input is cut into windows of whole paragraphs translated
// on as many translators in parallel as the machine has cores (the default),
// at most N (1: one). The output is the same as on one. With --training or
// --debug one translator works (the weights learn in text order, and the
// stage trace stays in order), and --jobs above 1 is answered on standard
// error with the reason.
//
// The text comes from the files in order, or from standard input, and is
// UTF-8; a line that is not is read as Windows-1252, with one warning naming
// the first such line. Every input is read before anything is written; the
// translation then goes to standard output in windows of whole paragraphs as
// each is done, and each input ends its own line of output before the next
// (a named file also at the end). With standard error on a terminal and more
// than a megabyte of input, a progress line is kept there. Errors go to
// standard error; the exit status is 1 for an error and 2 for a bad command
// line.
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/core/registry_key.h"
#include "app/core/translation_kernel.h"
#include "platform/device/device.h"
#include "platform/device/name_fold.h"
#include "platform/registry/registry.h"
#include "platform/text/utf.h"
#include "tools/translate/input_text.h"
#include "tools/translate/parallel_windows.h"

namespace {

constexpr char kUsage[] =
    "usage: zelvo-translate [--device DIR] [--direction es-en|en-es|PREFIX] [--training] [--debug] [--jobs N]\n"
    "                       [FILE...]\n"
    "       zelvo-translate [--device DIR] --list\n"
    "       zelvo-translate -h | --help | --version\n";

// What --help adds to the usage.
constexpr char kOptionsHelp[] =
    "\n"
    "  --device DIR      the device folder (default: $ZELVO_DEVICE, else\n"
    "                    $XDG_DATA_HOME/pocket-zelvo/device)\n"
    "  --direction NAME  es-en, en-es or a direction's prefix (default: the main program's last)\n"
    "  --list            the installed directions: prefix, pair, name\n"
    "  --training        translate as the main program does: the part-of-speech rule\n"
    "                    weights train and the engine remembers earlier paragraphs, in\n"
    "                    text order, on one translator (default: each paragraph as on its\n"
    "                    own, the weights as loaded, the same output at any --jobs)\n"
    "  --no-training     the default, named\n"
    "  --debug           the engine's stages on standard error\n"
    "  --jobs N          translators in parallel, at most N (1 to 256; default: the cores);\n"
    "                    more than one only without --training and --debug\n"
    "  FILE...           the UTF-8 text to translate; none or \"-\": standard input\n";

constexpr char kVersion[] = "zelvo-translate (Pocket Zelvo) " ZELVO_VERSION "\n";

// Input above this many bytes gets a progress line on a terminal.
constexpr size_t kProgressThreshold = 1 << 20;
// Characters of one window of parallel work: a hand-over costs microseconds
// and a window of this size some milliseconds, and the translators that
// finish first wait for the last window at most that long.
constexpr size_t kWindowChars = 1024;
// Characters of one window on one translator: its runs go to the engine in
// one batch, so the engine may start on the next run while it finishes one.
constexpr size_t kBatchWindowChars = 16384;
constexpr int kJobsMax = 256;

struct Options {
  std::string device;
  std::string direction;
  std::string jobs;
  bool list = false;
  bool training = false;
  bool noTraining = false;
  bool debug = false;
  bool help = false;
  bool version = false;
  std::vector<std::string> files;
};

// The language pairs a person names; any other name is a prefix.
struct PairName {
  const char* name;
  DWORD dirId;
};
constexpr PairName kPairNames[] = {{"es-en", 0x00010020}, {"en-es", 0x00200001}};

// The switches and the options that take a value.
struct Switch {
  const char* name;
  bool Options::*flag;
};
constexpr Switch kSwitches[] = {{"--list", &Options::list},       {"--training", &Options::training},
                                {"--no-training", &Options::noTraining},
                                {"--debug", &Options::debug},     {"--help", &Options::help},
                                {"-h", &Options::help},           {"--version", &Options::version}};
struct Valued {
  const char* name;
  std::string Options::*value;
};
constexpr Valued kValued[] = {{"--device", &Options::device}, {"--direction", &Options::direction},
                              {"--jobs", &Options::jobs}};

class Failure {
 public:
  explicit Failure(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// An empty answer, or what is wrong with the command line.
std::string ParseOptions(int argc, char** argv, Options* options) {
  bool optionsEnd = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnd || arg == "-" || arg.empty() || arg[0] != '-') {
      options->files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnd = true;
      continue;
    }
    bool known = false;
    for (const Switch& s : kSwitches) {
      if (arg != s.name) continue;
      options->*s.flag = true;
      known = true;
    }
    // "--name value" or "--name=value"; an empty value is no value (it
    // would quietly stand for the default).
    for (const Valued& v : kValued) {
      const std::string name = v.name;
      std::string value;
      if (arg.rfind(name + "=", 0) == 0)
        value = arg.substr(name.size() + 1);
      else if (arg != name)
        continue;
      else if (i + 1 < argc)
        value = argv[++i];
      if (value.empty()) return "option '" + name + "' needs a value";
      options->*v.value = value;
      known = true;
    }
    if (!known) return "unknown option '" + arg + "'";
  }
  if (options->list && !options->files.empty()) return "--list takes no files";
  if (options->training && options->noTraining) return "--training and --no-training exclude each other";
  const std::string& jobs = options->jobs;
  if (!jobs.empty() && (jobs.size() > 3 || jobs.find_first_not_of("0123456789") != std::string::npos ||
                        std::stoi(jobs) < 1 || std::stoi(jobs) > kJobsMax))
    return "option '--jobs' takes a number from 1 to " + std::to_string(kJobsMax);
  return "";
}

std::string PairNameOf(DWORD dirId) {
  for (const PairName& pair : kPairNames)
    if (pair.dirId == dirId) return pair.name;
  return "-";
}

void AttachDevice(const std::string& option) {
  std::string error;
  std::filesystem::path root = platform::ChooseDeviceRoot(option);
  std::error_code ec;
  if (std::filesystem::exists(root, ec) && !std::filesystem::is_directory(root, ec))
    throw Failure("no device at " + root.string() + ": it is not a folder");
  if (!platform::AttachDevice(root, false, &error)) throw Failure(error);
  const platform::Device& device = *platform::CurrentDevice();
  // Reading never creates a registry on a device that has none.
  if (!std::filesystem::exists(device.RegistryFile(), ec))
    throw Failure("Pocket Zelvo is not installed on the device at " + device.Root().string());
  if (!platform::AttachDeviceRegistry(device, &error, platform::RegistryAccess::kRead)) throw Failure(error);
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

// The engines read the switches from the environment: the weights' training
// when they first score, the memory of earlier requests when they are made.
// Without --training neither works, whatever the caller's environment says.
void SetTraining(bool on) {
  for (const char* name : {"ZELVO_POS_TRAINING", "ZELVO_TEXT_MEMORY"})
    if ((on ? unsetenv(name) : setenv(name, "0", 1)) != 0) throw Failure("cannot set the training switches");
}

// The engines read the stage trace switch from the environment when they are
// made; without --debug a value inherited from the caller is dropped.
void SetStageTrace(bool on) {
  if ((on ? setenv("ZELVO_STAGE_TRACE", "1", 1) : unsetenv("ZELVO_STAGE_TRACE")) != 0)
    throw Failure("cannot set the stage trace switch");
}

struct Input {
  std::string name;  // as given; "-" for the standard input
  std::u16string text;
  size_t bytes;  // as read
};

// Every input, read and decoded before anything is translated; one warning
// for the first line that is not UTF-8.
std::vector<Input> ReadInputs(const std::vector<std::string>& files) {
  std::vector<Input> inputs;
  bool warned = false;
  for (const std::string& file : files.empty() ? std::vector<std::string>{"-"} : files) {
    std::string bytes;
    if (!ReadInputBytes(file, &bytes))
      throw Failure(file == "-" ? "cannot read the standard input" : "cannot read " + file);
    size_t badLine = 0;
    inputs.push_back({file, DecodeInput(bytes, &badLine), bytes.size()});
    if (badLine && !warned) {
      std::fprintf(stderr, "zelvo-translate: warning: line %zu of %s is not UTF-8; read as Windows-1252\n", badLine,
                   file == "-" ? "the standard input" : file.c_str());
      warned = true;
    }
  }
  return inputs;
}

// The share of the input done (in characters), on one line of standard error
// that is rewritten in place; only for a terminal and a long input.
class Progress {
 public:
  Progress(size_t total, size_t bytes)
      : total_(total), bytes_(bytes), shown_(bytes > kProgressThreshold && isatty(STDERR_FILENO)) {}
  void Advance(size_t done) {
    done_ += done;
    if (!shown_) return;
    const int percent = static_cast<int>(done_ * 100 / total_);
    if (percent == percent_) return;
    percent_ = percent;
    std::fprintf(stderr, "\rzelvo-translate: %3d%% of %.1f MB translated", percent, double(bytes_) / (1 << 20));
    if (done_ == total_) std::fputc('\n', stderr);
    std::fflush(stderr);
  }

 private:
  size_t total_;
  size_t bytes_;
  size_t done_ = 0;
  int percent_ = -1;
  bool shown_;
};

// The engine takes at most this many characters of one call. The host cuts a
// longer run (a line, or the text between two NULs) at sentence ends within
// that length (else clause marks, else blanks) and sends the pieces one by
// one; each such run is noted on standard error with its line.
constexpr size_t kEngineRunMax = 32747;

void NoteLongRuns(const std::vector<Input>& inputs) {
  for (const Input& input : inputs) {
    size_t line = 1;
    size_t run = 0;
    for (size_t i = 0; i <= input.text.size(); ++i) {
      const char16_t c = i < input.text.size() ? input.text[i] : u'\0';
      if (c != u'\r' && c != u'\n' && c != u'\f' && c != u'\0') {
        ++run;
        continue;
      }
      if (run > kEngineRunMax)
        std::fprintf(stderr,
                     "zelvo-translate: line %zu of %s has %zu characters; the engine translates only the first "
                     "%zu of a run, so it is sent in pieces cut at sentence ends\n",
                     line, input.name == "-" ? "the standard input" : input.name.c_str(), run, kEngineRunMax);
      run = 0;
      if (c == u'\n' || c == u'\f' || (c == u'\r' && (i + 1 >= input.text.size() || input.text[i + 1] != u'\n')))
        ++line;
    }
  }
}

// How many translators may work: the machine's cores, at most --jobs; one
// with --training (the weights learn and the engine remembers in text order,
// so more would make the output depend on the timing) or while the stages
// are traced. A --jobs above 1 that cannot be had is answered on standard
// error with the reason.
size_t TranslatorsWanted(const Options& options) {
  const size_t asked = options.jobs.empty() ? 0 : std::stoul(options.jobs);
  const char* oneReason = options.debug      ? "--debug traces the stages in text order"
                          : options.training ? "--training learns in text order"
                                             : nullptr;
  if (oneReason) {
    if (asked > 1) std::fprintf(stderr, "zelvo-translate: --jobs %zu: one translator works, as %s\n", asked, oneReason);
    return 1;
  }
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return asked == 0 ? cores : std::min(cores, asked);
}

// The current direction's translator, and up to `wanted` in all: each further
// one the same direction bound again (own engine and database objects) on the
// thread of the worker that uses it, the first time it asks, so that they
// start while the first one works. Fewer when one does not bind.
class CTranslators {
 public:
  CTranslators(CDirection* first, size_t wanted) : first_(first), further_(std::max<size_t>(wanted, 1) - 1) {}
  size_t Wanted() const { return further_.size() + 1; }
  // Worker k's translator; each slot is used by its worker's thread only.
  CDirection* Of(size_t worker) {
    if (worker == 0) return first_;
    Further& slot = further_[worker - 1];
    if (!slot.tried) {
      slot.tried = true;
      auto direction = std::make_unique<CDirection>();
      if (direction->BindAs(*first_)) slot.direction = std::move(direction);
    }
    return slot.direction.get();
  }
  // Why fewer than wanted worked, on standard error.
  void NoteShortfall() const {
    size_t failed = 0;
    for (const Further& slot : further_) failed += slot.tried && !slot.direction;
    if (failed)
      std::fprintf(stderr, "zelvo-translate: %zu translators work, not %zu: the direction did not bind again\n",
                   Wanted() - failed, Wanted());
  }

 private:
  struct Further {
    bool tried = false;
    std::unique_ptr<CDirection> direction;
  };
  CDirection* first_;
  std::vector<Further> further_;
};

void TranslateInputs(CTranslationKernel& kernel, size_t wanted, const std::vector<Input>& inputs) {
  size_t total = 0;
  size_t bytes = 0;
  std::vector<std::vector<TextWindow>> windows;
  size_t mostWindows = 0;
  for (const Input& input : inputs) {
    total += input.text.size();
    bytes += input.bytes;
    windows.push_back(SplitIntoWindows(input.text, kWindowChars));
    mostWindows = std::max(mostWindows, windows.back().size());
  }
  const size_t useful = std::min(wanted, std::max<size_t>(mostWindows, 1));
  CTranslators translators(kernel.GetCurrentDirection(), useful);
  if (translators.Wanted() == 1) {
    // The engine may hand a window's words from one thread to another: with
    // one malloc arena they are freed without crossing arenas, and the
    // process keeps less memory.
    mallopt(M_ARENA_MAX, 1);
    kernel.GetCurrentDirection()->SetBatchRuns(true);
    for (size_t i = 0; i < inputs.size(); ++i) windows[i] = SplitIntoWindows(inputs[i].text, kBatchWindowChars);
  }
  Progress progress(total, bytes);
  for (size_t i = 0; i < inputs.size(); ++i) {
    const Input& input = inputs[i];
    TranslateWindows(
        translators.Wanted(), [&](size_t worker) { return translators.Of(worker); }, input.text, windows[i],
        [&](size_t w, const std::string& text) {
          Write(text);
          progress.Advance(windows[i][w].size);
        });
    // A named file ends its line; standard input only before another input.
    const bool last = i + 1 == inputs.size();
    if ((input.name != "-" || !last) && !input.text.empty() && !EndsLine(input.text)) Write("\n");
  }
  translators.NoteShortfall();
}

int Run(const Options& options) {
  SetTraining(options.training);
  SetStageTrace(options.debug);
  AttachDevice(options.device);
  CTranslationKernel kernel;
  if (!kernel.Init())
    throw Failure(!kernel.GetInitError().empty() ? kernel.GetInitError()
                                                 : "no translation direction is installed on the device at " +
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
  const std::vector<Input> inputs = ReadInputs(options.files);
  NoteLongRuns(inputs);
  TranslateInputs(kernel, TranslatorsWanted(options), inputs);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  const std::string wrong = ParseOptions(argc, argv, &options);
  if (!wrong.empty()) {
    std::fprintf(stderr, "zelvo-translate: %s\n%s", wrong.c_str(), kUsage);
    return 2;
  }
  if (options.help || options.version) {
    std::fputs(options.help ? (std::string(kUsage) + kOptionsHelp).c_str() : kVersion, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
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
