// The component table and setup.ini.
#include "setup/installer/components.h"

#include "platform/rapi/ini_file.h"
#include "setup/installer/setup_strings.h"

namespace setup {

namespace {

// One row per component, found by its number. The pair says in which order the two letters stand
// in the names, and the tail follows them in the list file's name.
struct ComponentRow {
  int nameId;
  enum Pair { kNone, kXY, kYX } pair;
  const char* tail;
};
constexpr ComponentRow kComponents[] = {
    {kIdsKernelName, ComponentRow::kNone, ""},       {kIdsModuleName, ComponentRow::kXY, ""},
    {kIdsModuleName, ComponentRow::kYX, ""},         {kIdsDictionaryName, ComponentRow::kXY, "extra"},
    {kIdsDictionaryName, ComponentRow::kYX, "extra"}, {kIdsHelpName, ComponentRow::kNone, "Help"},
};
// A row too few or too many fails to compile; swapped rows do not, so keep the order of the
// component numbers.
static_assert(sizeof(kComponents) / sizeof(kComponents[0]) == kComponentCount);

// The braces build a two-character string: prefixes E and G give "EG" for kXY and "GE" for kYX. An
// empty result means the name carries no letters.
std::string PairOf(const ComponentRow& row, const SetupIni& ini) {
  if (row.pair == ComponentRow::kXY) return {ini.prefixX, ini.prefixY};
  if (row.pair == ComponentRow::kYX) return {ini.prefixY, ini.prefixX};
  return {};
}

}  // namespace

// Writes to *ini only once both prefixes are found, so a missing or corrupt file leaves it as it
// was.
SetupIniResult ReadSetupIni(const std::filesystem::path& file, SetupIni* ini) {
  std::error_code ec;
  platform::CIniFile profile;
  if (!std::filesystem::is_regular_file(file, ec) || !platform::CIniFile::Load(file, &profile))
    return SetupIniResult::kMissing;
  std::string x = profile.GetString("Info", "PrefixX");
  std::string y = profile.GetString("Info", "PrefixY");
  if (x.empty() || y.empty()) return SetupIniResult::kCorrupt;
  ini->prefixX = x[0];
  ini->prefixY = y[0];
  ini->extraDicts = profile.GetInt("Info", "ExtraDicts", 0);
  return SetupIniResult::kOk;
}

bool CComponentData::AnyInstalled() const {
  for (bool flag : installed)
    if (flag) return true;
  return false;
}

std::string ListBaseName(int c, const SetupIni& ini) {
  return "install" + PairOf(kComponents[c], ini) + kComponents[c].tail;
}

std::string ComponentName(int c, const SetupIni& ini) {
  const ComponentRow& row = kComponents[c];
  std::string pair = PairOf(row, ini);
  return pair.empty() ? SetupString(row.nameId) : FormatPairString(row.nameId, pair[0], pair[1]);
}

// Needs data->ini filled first. With E, G and root "\Zelvo", component 1 gets "\Zelvo\EG" and
// component 2 "\Zelvo\GE"; 3 and 4 copy these, so they must come after. The help folder ignores
// the root.
void SetDestinations(CComponentData* data, const std::string& root, bool emptyWithoutExtra) {
  std::string xy = {data->ini.prefixX, data->ini.prefixY};
  std::string yx = {data->ini.prefixY, data->ini.prefixX};
  data->component[0].destination = root;
  data->component[1].destination = root + "\\" + xy;
  data->component[2].destination = root + "\\" + yx;
  bool extra = data->ini.extraDicts != 0 || !emptyWithoutExtra;
  data->component[3].destination = extra ? data->component[1].destination : std::string();
  data->component[4].destination = extra ? data->component[2].destination : std::string();
  data->component[kHelp].destination = kHelpFolder;
}

}  // namespace setup
