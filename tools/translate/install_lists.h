// The installer's list files of one component: the file list (NAME.ini) and
// the registry list (NAME.reg), 8-bit text with one entry a line.
//
// File list line: a file name up to the first blank (the rest is a comment).
// Registry list line: root, key, value name, type flag, data, each separator
// a comma and the one character after it; the data are the rest of the line
// (they may hold commas), trailing white space removed, "%InstallDir%"
// replaced once by the component's folder. Lines that begin with a blank are
// comments; CR LF and LF line ends are both read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/com.h"

// What a component is, from its list name: "install" the kernel, "installHelp"
// the help files, "install" + two prefix letters (+ "extra") a direction's
// modules or additional dictionaries.
enum class ComponentKind { kKernel, kHelp, kDirection };

struct Component {
  ComponentKind kind = ComponentKind::kKernel;
  std::string prefix;        // the two letters of a direction component
  std::u16string folder;     // device folder of its files
};

// The component of a list name below the destination root (a device path such
// as "\Program Files\Pocket Zelvo"); false for a name that is none of the above.
bool ComponentOfList(const std::string& listName, const std::u16string& destination, Component* out);

struct FileEntry {
  std::string listName;      // as the list gives it
  std::u16string folder;     // device folder
  std::u16string deviceName; // name on the device
};

struct RegistryEntry {
  std::string root;  // "HKCU" or "HKLM"
  std::u16string key;
  std::u16string name;
  DWORD type = 0;
  std::vector<uint8_t> data;
};

// The lines of a list that are not comments or empty. False (with the reason)
// when the file cannot be read or holds more lines than the installer takes.
bool ReadListLines(const std::string& path, std::vector<std::string>* lines, std::string* error);

// One file-list line as the installer places it: the kernel's application
// manager files and the launcher go to their fixed folders.
FileEntry PlaceFile(const std::string& line, const Component& component);

// One registry-list line. False (with the reason) for a line without five
// fields, a root other than HKCU and HKLM, or an unknown type flag.
bool ParseRegistryLine(const std::string& line, const Component& component, RegistryEntry* out,
                       std::string* error);
