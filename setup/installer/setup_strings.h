// The installer's string table. Texts are UTF-8 (the installer's 8-bit text);
// the ids are those the installer's messages and pages are known by.
#pragma once

#include <cstdint>
#include <string>

namespace setup {

enum SetupStringId : int {
  kIdsFileNotFound = 1,
  kIdsErrorCaption = 2,
  kIdsNotEnoughSpace = 6,
  kIdsNotEnoughSpaceCaption = 7,
  kIdsNoDevice = 8,
  kIdsTitle = 9,
  kIdsFinished = 10,
  kIdsCancelQuery = 11,
  kIdsKernelName = 14,
  kIdsModuleName = 15,
  kIdsDictionaryName = 16,
  kIdsHelpName = 17,
  kIdsAboutMenu = 18,
  kIdsFullText = 19,
  kIdsCustomText = 20,
  kIdsAddRemoveText = 21,
  kIdsRemoveAllText = 22,
  kIdsAddRemove = 23,
  kIdsRemoveAll = 24,
  kIdsFull = 25,
  kIdsCustom = 26,
  kIdsMainMemory = 27,
  kIdsFileOperations = 28,
  kIdsCopyFile = 29,
  kIdsDeleteFile = 30,
  kIdsRegistryWork = 31,
  kIdsRegisterKey = 32,
  kIdsDeleteKey = 33,
  kIdsWillInstall = 34,
  kIdsWillRemove = 35,
  kIdsUnknown = 36,
  kIdsCannotCreate = 38,
  kIdsWriteError = 39,
  kIdsWriteErrorFull = 40,
  kIdsPreviousVersion = 41,
  kIdsNotSupported = 42,
  kIdsNoSetupIni = 43,
  kIdsBadSetupIni = 44,
  kIdsNotAvailable = 45,
  kIdsMissingFromSet = 46,
};

// The text of a string id; empty for an id the table does not hold.
const char* SetupString(int id);

// String 15 or 16 with its two letters ("Pocket Zelvo S-E modules").
std::string FormatPairString(int id, char first, char second);
// String 6 with the required and available kilobytes.
std::string FormatNotEnoughSpace(int64_t requiredK, int64_t availableK);
// Kilobytes in the forms the pages show: "%dK", " %d K", "%d K".
std::string FormatKilobytes(const char* format, int64_t bytes);

}  // namespace setup
