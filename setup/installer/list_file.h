// The installer's list files: a file list ("<name>.ini", one device file a
// line) and a registry list ("<name>.reg", one registry entry a line) per
// component, in the platform folder beside the setup program.
//
// A list is 8-bit text (UTF-8 here) with CR LF line ends; a line that begins
// with a blank is a comment. A file-list line is a file name up to its first
// blank, the rest being a comment. A registry-list line is five fields, root,
// key, value name, type flag and data, each separated by a comma and one
// optional blank.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "setup/installer/device_access.h"

namespace setup {

// The lines of a list: split at LF, a CR before the LF taken off, lines that
// begin with a blank dropped, each line cut at a NUL. Empty lines stay (they
// count for the progress bar and are skipped by the readers).
std::vector<std::string> SplitListLines(std::string_view bytes);
// False when the file cannot be read.
bool ReadListFile(const std::filesystem::path& file, std::vector<std::string>* lines);

// The file name of a file-list line: the text up to its first blank.
std::string ListFileName(std::string_view line);
// Whether a listed name is one plain file name (no folder part, not "." or "..").
bool IsPlainFileName(std::string_view name);

// The fields of a registry-list line. With `dataTakesRest` (installing) the
// data field is the rest of the line after the fourth separator and may hold
// commas; otherwise every comma separates and only five fields count. The data
// loses its trailing white space and its first "%InstallDir%" becomes
// `installDir`.
RegistryEntry ParseRegistryLine(std::string_view line, bool dataTakesRest, std::string_view installDir);

}  // namespace setup
