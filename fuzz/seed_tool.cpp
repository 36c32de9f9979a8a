// zelvo-fuzz-seeds: writes the seed inputs of the fuzz targets from what our
// own writers make (the table files, the store's entry packer, the document
// writers) and from the sample texts, in each target's input layout.
//
//   zelvo-fuzz-seeds concat OUT FILE...        the files one after the other
//   zelvo-fuzz-seeds prefix OUT BYTE FILE      one byte (decimal), then the file
//   zelvo-fuzz-seeds names OUT NAMES           the NAMES file descrambled
//   zelvo-fuzz-seeds lists OUT INI REG         a file list and a registry list
//   zelvo-fuzz-seeds entries DIR               packed short entries and blocks
//   zelvo-fuzz-seeds rich DIR                  rich-text documents
//   zelvo-fuzz-seeds documents DIR             documents with their format byte
//   zelvo-fuzz-seeds registry DIR              registry values of a direction
//   zelvo-fuzz-seeds profile OUT               a new device root's device.ini
//   zelvo-fuzz-seeds oem DIR TEXT...           UTF-8 texts as engine text, and long ones
//   zelvo-fuzz-seeds wide DIR TEXT...          the same as UTF-16LE
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/formats/document_formats.h"
#include "engine/core/entry_codec.h"
#include "engine/core/names_format.h"
#include "fuzz/fuzz_support.h"
#include "platform/kelds40/kelds40.h"
#include "platform/rapi/device_profile.h"
#include "platform/text/utf.h"
#include "platform/zelvoldb/entry_packer.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string Bytes(const void* data, size_t size) { return std::string(static_cast<const char*>(data), size); }

std::string Wide(std::u16string_view text) {
  std::string bytes;
  for (char16_t unit : text) bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
  return bytes;
}

void Concat(const Args& a) {
  std::string all;
  for (size_t i = 1; i < a.size(); ++i) all += Read(a[i]);
  Write(a.at(0), all);
}

void Prefix(const Args& a) { Write(a.at(0), std::string(1, static_cast<char>(std::stoi(a.at(1)))) + Read(a.at(2))); }

void Names(const Args& a) {
  std::string bytes = Read(a.at(1));
  zelvo::ScrambleNames(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size());
  Write(a.at(0), bytes);
}

void Lists(const Args& a) { Write(a.at(0), Read(a.at(1)) + fuzz::kListSeparator + Read(a.at(2))); }

// Entries the packer writes plainly, packed with extra parts and code runs,
// and one it has to cut.
std::vector<zelvoldb::StoredEntry> SampleEntries() {
  std::vector<zelvoldb::StoredEntry> entries;
  entries.push_back({"casa", "n 1)", {{5, 1}, {6, 2}}, "house&home#", true});
  zelvoldb::StoredEntry packed{"libro", std::string(30, ' ') + "00000ab" + std::string(40, ' ') + "z", {}, {}, true};
  for (int i = 0; i < 13; ++i) {
    packed.text += std::string(3, static_cast<char>('a' + i));
    packed.text += i == 12 ? '#' : (i % 4 == 3 ? '#' : '&');
    packed.pairs.push_back({static_cast<int16_t>(5 + i), static_cast<int16_t>(i % 3)});
  }
  entries.push_back(packed);
  zelvoldb::StoredEntry cut = packed;
  cut.text = std::string(200, 'x') + "#";
  entries.push_back(cut);
  return entries;
}

void Entries(const Args& a) {
  const std::string capacities = "\x7F\xFF\x7F\xFF";
  int n = 0;
  for (const zelvoldb::StoredEntry& entry : SampleEntries()) {
    DictShortEntry packed{};
    zelvoldb::PackShortEntry(entry, &packed);
    Write(fs::path(a.at(0)) / ("short-" + std::to_string(n)), '\0' + Bytes(&packed, sizeof packed) + capacities);
    zelvo::ShortEntry shortEntry;
    std::memcpy(&shortEntry, &packed, sizeof shortEntry);
    zelvo::EntryBlock block{};
    zelvo::ShortEntryToBlock(&shortEntry, &block);
    Write(fs::path(a.at(0)) / ("block-" + std::to_string(n)), '\1' + Bytes(&block, sizeof block) + capacities);
    ++n;
  }
}

struct SampleText {
  const char* name;
  std::u16string text;
  int16_t language;
};

std::vector<SampleText> SampleTexts() {
  return {{"spanish", u"Hola.\nLa casa es grande.\r\n\u00BFQu\u00E9 tal? \u00A1Ma\u00F1ana!\tFin", 32},
          {"english", u"The house is big.\n\nA {brace} and a \\backslash.", 1},
          {"russian", u"\u0414\u043E\u043C \u2014 house", 2}};
}

void Rich(const Args& a) {
  for (const SampleText& sample : SampleTexts()) {
    Write(fs::path(a.at(0)) / (std::string(sample.name) + ".rtf"), formats::BuildRichText(sample.text, sample.language));
    Write(fs::path(a.at(0)) / (std::string(sample.name) + ".pwd"),
          formats::BuildPocketWordRtf(sample.text, sample.language));
  }
}

// The format byte of the document target: name index in the low 3 bits
// (0 .txt, 1 .rtf, 2 .psw, 4 .pwd), language index above (0 English, 1
// Russian, 2 Spanish).
void Documents(const Args& a) {
  for (const SampleText& sample : SampleTexts()) {
    const char language = static_cast<char>(sample.language == 2 ? 8 : sample.language == 32 ? 16 : 0);
    const fs::path base = fs::path(a.at(0)) / sample.name;
    Write(base.string() + ".txt", std::string(1, language) + formats::EncodeCodePageText(sample.text));
    Write(base.string() + ".rtf", std::string(1, language | 1) + formats::BuildRichText(sample.text, sample.language));
    Write(base.string() + ".psw", std::string(1, language | 2) + formats::BuildPocketWordRtf(sample.text, sample.language));
  }
}

std::string Dword(uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// Values as the installer writes them (strings with their terminator, DirID a
// number), then paths that go through the device's links.
void Registry(const Args& a) {
  struct Sample {
    const char* name;
    std::u16string root, prefix, path;
  };
  const Sample samples[] = {
      {"installed", u"\\Program Files\\Pocket Zelvo", u"SE", u"\\Program Files\\Pocket Zelvo\\SE"},
      {"default-folder", u"\\Program Files\\Pocket Zelvo", u"SE", u""},
      {"inner-link", u"/program files/zelvo", u"se", u"\\Program Files\\zelvo\\SE\\"},
      {"outer-link", u"\\Program Files\\out", u"SE", u"\\Program Files\\out\\SE"},
  };
  const std::string types(1, static_cast<char>(3 << 6));  // DirID as REG_DWORD, the rest REG_SZ
  auto value = [](std::u16string_view text) { return Wide(text) + std::string(2, '\0') + fuzz::kValueEnd; };
  for (const Sample& s : samples) {
    const std::string input = types + value(s.root) + value(s.prefix) + value(s.path) + Dword(0x00010020) +
                              fuzz::kValueEnd + Wide(u"SE") + fuzz::kValueEnd + Wide(u"General") + fuzz::kValueEnd +
                              value(u"General") + value(u"general");
    Write(fs::path(a.at(0)) / s.name, input);
  }
}

void Profile(const Args& a) { Write(a.at(0), platform::rapi::FormatDeviceProfile({})); }

// A UTF-8 text as engine text: the Windows code page of Spanish, then the
// DOS code page, character by character.
std::string EngineText(const std::string& utf8) {
  std::string out;
  for (char16_t unit : platform::Utf8ToUtf16(utf8)) {
    char ansi = unit < 0x80 ? static_cast<char>(unit) : ConvertWideCharToAnsi(unit), oem = 0;
    ConvertAnsiToOemN(32, &ansi, &oem, 1);
    out += oem;
  }
  return out;
}

// Texts at the limits of the engine's windows and buffers, within the 4096
// bytes a target's input holds by default.
std::vector<std::pair<std::string, std::string>> LongTexts(std::string sample) {
  for (char& c : sample)
    if (c == '\r' || c == '\n') c = ' ';
  std::string paragraph;
  while (paragraph.size() < 1100) paragraph += sample;  // past one engine window (1000)
  return {{"long-paragraph", paragraph},
          {"long-word", std::string(700, 'a') + " casa " + std::string(300, 'z')},
          {"long-number", std::string(500, '9') + "," + std::string(300, '0')},
          {"long-blanks", "la" + std::string(900, ' ') + "casa" + std::string(400, '.')}};
}

void Encoded(const Args& a, std::string (*encode)(const std::string&)) {
  std::string all;
  for (size_t i = 1; i < a.size(); ++i) {
    all += Read(a[i]);
    Write(fs::path(a.at(0)) / fs::path(a[i]).filename(), encode(Read(a[i])));
  }
  for (const auto& [name, text] : LongTexts(all)) Write(fs::path(a.at(0)) / name, encode(text));
}

std::string WideText(const std::string& utf8) { return Wide(platform::Utf8ToUtf16(utf8)); }

struct Command {
  const char* name;
  void (*run)(const Args&);
};
const Command kCommands[] = {
    {"concat", Concat},   {"prefix", Prefix},     {"names", Names},
    {"lists", Lists},     {"entries", Entries},   {"rich", Rich},
    {"documents", Documents}, {"registry", Registry}, {"profile", Profile},
    {"oem", [](const Args& a) { Encoded(a, EngineText); }},
    {"wide", [](const Args& a) { Encoded(a, WideText); }},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zelvo-fuzz-seeds COMMAND OUT ARGS...\n");
    return 2;
  }
  try {
    const Args args(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
      if (std::strcmp(command.name, argv[1]) != 0) continue;
      command.run(args);
      return 0;
    }
    std::fprintf(stderr, "zelvo-fuzz-seeds: unknown command %s\n", argv[1]);
    return 2;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zelvo-fuzz-seeds: %s\n", e.what());
    return 1;
  }
}
