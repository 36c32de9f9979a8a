// The numbers of the main program's resources: commands, strings, controls,
// the timer and the window messages. The launcher and the profile share some
// of them, so they never change.
#pragma once

#include <cstdint>

namespace zelvo {

// Commands (menu items, accelerators, toolbar buttons).
enum CommandId : uint32_t {
  ID_TRANSLATE_TEXT = 32771,
  ID_OPTIONS = 32774,
  ID_SAVE_SOURCE = 32777,
  ID_SAVE_TARGET = 32778,
  ID_SAVE_BOTH = 32779,
  ID_TRANSLATE_CLIPBOARD = 32780,
  ID_RETURN_TRANSLATION = 32783,
  ID_TRANSLATE_ON_THE_FLY = 32787,
  ID_SYSTEM_INFO = 32788,
  ID_DIRECTION_FIRST = 32792,  // one per direction of the catalogue
  ID_DIRECTION_LAST = 32801,
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_MRU_FILE1 = 57616,  // and the two after it
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_SELECT_ALL = 57642,
  ID_EDIT_UNDO = 57643,
  ID_APP_ABOUT = 57664,
  ID_FILE_CLOSE = 57665,
  ID_HELP = 57670,
  ID_NEXT_PANE = 57680,
};

constexpr int kRecentFileCount = 3;

// Strings of the string table (string_table.cpp).
enum StringId : uint32_t {
  IDR_MAINFRAME = 128,
  IDS_SOURCE_MODIFIED = 1024,
  IDS_TARGET_MODIFIED = 1025,
  IDS_SAVE_SOURCE_TITLE = 1030,
  IDS_SAVE_TARGET_TITLE = 1031,
  IDS_INIT_FAILED = 1032,
  IDS_OPTIONS_CAPTION = 1034,
  IDS_OPEN_TITLE = 1036,
  IDS_FILE_TOO_LARGE = 1037,
  IDS_TRANSLATING = 1038,
  IDS_NO_CLIPBOARD_TEXT = 1039,
  IDS_OS_VERSION = 1042,
  IDS_STORE_MEMORY = 1043,
  IDS_PROGRAM_MEMORY = 1044,
  IDS_CARD_SIZE = 1045,
  IDS_CARD_NONE = 1046,
  IDS_UNSUPPORTED_FORMAT = 1050,
  IDS_CANNOT_LOAD = 1051,
  IDS_NO_HELP = 1052,       // ours: the desktop has no viewer or no help file
  IDS_REPLACE_FILE = 1053,  // ours: the name the save format gave already exists
  // Ours: why the program cannot start, or a direction cannot be used.
  IDS_NO_DEVICE_ROOT = 1054,
  IDS_NO_DEVICE = 1055,
  IDS_BAD_REGISTRY = 1056,
  IDS_NOT_INSTALLED = 1057,
  IDS_DIRECTION_FAILED = 1058,
  IDS_READ_NOT_UTF8 = 1059,     // ours: a plain text file with lines that are not UTF-8
  IDS_READ_NULS = 1060,         // ours: NUL bytes left out of a plain text file
  IDS_SAVE_NOT_AS_READ = 1061,  // ours: saving over a file that was not read as stored
  AFX_IDS_APP_TITLE = 57344,
};

// Controls.
constexpr int IDC_TEMPLATE_COMBO = 1010;
constexpr int IDC_FONT_NAME = 1003;
constexpr int IDC_FONT_SIZE = 1004;
constexpr int IDC_SHOW_LAUNCHER = 1000;
constexpr int IDC_MODE_CLIPBOARD = 1001;
constexpr int IDC_MODE_OPEN = 1002;
constexpr int IDC_ABOUT_PRODUCTS = 1011;
constexpr int IDC_ABOUT_INFO = 1010;
constexpr int IDC_ABOUT_HELP = 1016;

// The on-the-fly timer of the source pane and its periods.
constexpr int kOnTheFlyTimer = 2049;
constexpr int kOnTheFlyRestartMs = 1000;
constexpr int kOnTheFlyStartMs = 2000;

}  // namespace zelvo
