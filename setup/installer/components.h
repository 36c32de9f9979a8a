// The product's six components and the component data that the wizard edits
// and the install worker reads.
//
// X and Y are the two language letters of "setup.ini"; a component's list
// files are named "install" + its name parts + ".ini" (files) and ".reg" (registry):
//   0 kernel files            "install"           destination D
//   1 X-Y modules             "install" X Y       D\XY
//   2 Y-X modules             "install" Y X       D\YX
//   3 X-Y extra dictionaries  "install" X Y extra the folder of 1 (only with ExtraDicts)
//   4 Y-X extra dictionaries  "install" Y X extra the folder of 2 (only with ExtraDicts)
//   5 help files              "installHelp"       \Windows\Pocket Zelvo Help
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace setup {

constexpr int kComponentCount = 6;
constexpr int kKernel = 0;
constexpr int kHelp = 5;

inline constexpr char kHelpFolder[] = "\\Windows\\Pocket Zelvo Help";
inline constexpr char kFallbackDestination[] = "\\Program Files\\Zelvo";

// What "setup.ini" says of the product.
struct SetupIni {
  char prefixX = 0;
  char prefixY = 0;
  long extraDicts = 0;
};

enum class SetupIniResult { kOk, kMissing, kCorrupt };
// Reads [Info] PrefixX, PrefixY (first letter each; both required) and
// ExtraDicts (default 0).
SetupIniResult ReadSetupIni(const std::filesystem::path& file, SetupIni* ini);

struct ComponentRecord {
  std::string destination;  // device folder
  bool selected = false;    // wanted after the run
  int64_t size = 0;         // bytes of its desktop files
};

// Everything the wizard learns of the device and the user's choices.
struct CComponentData {
  SetupIni ini;
  std::string deviceClass;  // "PPC", or "HPC" for a landscape screen
  std::string processor;    // "ARM", "SH3", "MIPS" or "Unsupported"
  std::string version;      // "3.0"
  uint32_t majorVersion = 0;
  uint32_t minorVersion = 0;
  std::string cardDisplay[2];  // as the device names them
  std::string cardMatch[2];    // lower case; empty when there is no such card
  int64_t freeMemory = 0;
  bool installed[kComponentCount] = {};
  // Why a component cannot be installed ("not in the install set: ESXLAT32.DLL");
  // empty when every file and list of it is in the install set.
  std::string unavailable[kComponentCount];
  ComponentRecord component[kComponentCount];
  int64_t requiredMain = 0;  // net bytes the selection adds to main memory
  int64_t requiredCard = 0;  // and to the storage cards
  std::string defaultDestination;
  bool hpcShortcuts = false;

  bool TakenIntoAccount(int c) const { return (c != 3 && c != 4) || ini.extraDicts != 0; }
  bool AnyInstalled() const;
  bool Available(int c) const { return unavailable[c].empty(); }
  // A component missing from the install set is never installed, whatever its box says.
  bool ShouldInstall(int c) const {
    return TakenIntoAccount(c) && !installed[c] && component[c].selected && Available(c);
  }
  bool ShouldRemove(int c) const { return TakenIntoAccount(c) && installed[c] && !component[c].selected; }
};

// "install" + the component's name parts.
std::string ListBaseName(int c, const SetupIni& ini);
// The display name of the component table.
std::string ComponentName(int c, const SetupIni& ini);

// Destinations from the root D: 0 D, 1 D\XY, 2 D\YX, 3 and 4 as 1 and 2 (empty
// without ExtraDicts when `emptyWithoutExtra`), 5 the help folder.
void SetDestinations(CComponentData* data, const std::string& root, bool emptyWithoutExtra);

}  // namespace setup
