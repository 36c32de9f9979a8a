// The installer's texts.
#include "setup/installer/setup_strings.h"

#include <cstdio>

namespace setup {

namespace {

// Entries are found by id, so their order in the table is free and the ids may have gaps.
struct StringEntry {
  int id;
  const char* text;
};

// Some texts are formats and must stay in step with the functions below: the space question needs
// exactly two %d, and the pair names need the literal "%c-%c". Others are beginnings to which a
// name or path is appended, so their closing colon or blank is part of the result.
constexpr StringEntry kStrings[] = {
    {kIdsFileNotFound, "File is not found:"},
    {kIdsErrorCaption, "Pocket Zelvo Installation Error"},
    {kIdsNotEnoughSpace,
     "There is not enough space on the mobile device.\n    Required: %d K\n    Available: %d K\n Do you "
     "want to continue anyway?"},
    {kIdsNotEnoughSpaceCaption, "Not enough space on the mobile device"},
    {kIdsNoDevice, "Your device was not detected.\nVerify that the connection you are using is available."},
    {kIdsTitle, "Pocket Zelvo 4.0 Installation"},
    {kIdsFinished, "Setup has finished installing Pocket Zelvo 4.0 on the mobile computer."},
    {kIdsCancelQuery, "Are you sure you want to cancel installation process?"},
    {kIdsKernelName, "Pocket Zelvo kernel files"},
    {kIdsModuleName, "Pocket Zelvo %c-%c modules"},
    {kIdsDictionaryName, "Pocket Zelvo %c-%c additional dictionaries"},
    {kIdsHelpName, "Help files"},
    {kIdsAboutMenu, "&About Setup..."},
    {kIdsFullText,
     "All components of the program will be installed. It will require the maximum size of memory."},
    {kIdsCustomText,
     "Only necessary components of the program will be installed. It is designed for experienced users."},
    {kIdsAddRemoveText, "You can add or remove components."},
    {kIdsRemoveAllText, "Remove all components."},
    {kIdsAddRemove, "Add/Remove"},
    {kIdsRemoveAll, "Remove All"},
    {kIdsFull, "Full"},
    {kIdsCustom, "Custom"},
    {kIdsMainMemory, "Main memory"},
    {kIdsFileOperations, "File operations ..."},
    {kIdsCopyFile, "Copy file: "},
    {kIdsDeleteFile, "Delete file: "},
    {kIdsRegistryWork, "Working with registry ..."},
    {kIdsRegisterKey, "Registration key: "},
    {kIdsDeleteKey, "Delete registry key: "},
    {kIdsWillInstall, "The following components will be installed:"},
    {kIdsWillRemove, "The following components will be removed:"},
    {kIdsUnknown, "unknown"},
    {kIdsCannotCreate, "Can't create file on mobile device."},
    {kIdsWriteError, "Error occurred while writing data to the mobile device."},
    {kIdsWriteErrorFull,
     "Error occurred while writing data to the mobile device.\nProbably, not enough program memory. "},
    {kIdsPreviousVersion,
     "Previous version of Pocket Zelvo is detected. You should uninstall all previous versions before "
     "you start the installation of Pocket Zelvo 4."},
    {kIdsNotSupported, "Your device is not supported!"},
    {kIdsNoSetupIni, "File 'setup.ini' was not found. Installation aborted."},
    {kIdsBadSetupIni, "File 'setup.ini' may be corrupted. Installation aborted."},
    {kIdsNotAvailable, "The following components are not available:"},
    {kIdsMissingFromSet, "not in the install set: "},
};
// Equals the number of ids in SetupStringId, so a new id needs its entry here and a new count. A
// repeated id would pass this check unseen.
static_assert(sizeof(kStrings) / sizeof(kStrings[0]) == 40, "installer string table");

}  // namespace

// A linear search in which the first match wins. The result is never null and points to static
// text, so callers may build a std::string from it directly or keep the pointer.
const char* SetupString(int id) {
  for (const auto& entry : kStrings)
    if (entry.id == id) return entry.text;
  return "";
}

// Replaces the five characters "%c-%c" without any printf: kIdsDictionaryName with 'E' and 'S'
// gives "Pocket Zelvo E-S additional dictionaries". A text without that mark comes back unchanged.
std::string FormatPairString(int id, char first, char second) {
  std::string text = SetupString(id);
  size_t at = text.find("%c-%c");
  if (at != std::string::npos) text.replace(at, 5, std::string{first, '-', second});
  return text;
}

// The values are narrowed to int because the table's text reads them with %d. The buffer leaves
// ample room for that text with two numbers.
std::string FormatNotEnoughSpace(int64_t requiredK, int64_t availableK) {
  char text[512];
  std::snprintf(text, sizeof text, SetupString(kIdsNotEnoughSpace), static_cast<int>(requiredK),
                static_cast<int>(availableK));
  return text;
}

// The format must hold exactly one %d, and the result is cut at 63 characters. The division drops
// the remainder: 2560 bytes with "%dK" give "2K", and 1023 bytes give "0K".
std::string FormatKilobytes(const char* format, int64_t bytes) {
  char text[64];
  std::snprintf(text, sizeof text, format, static_cast<int>(bytes / 1024));
  return text;
}

}  // namespace setup
