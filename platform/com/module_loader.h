// Loading a module by file name and finding its exports, in place of the
// platform's library loader.
#pragma once

#include <string>

#include "platform/com/com.h"

namespace platform {

// An open module; null when none. Closed by CloseModule.
using ModuleHandle = void*;

// Opens the shared library at `path` (a real path on this machine). Answers null
// and puts the loader's reason in *error (when given) when it cannot be opened.
ModuleHandle OpenModule(const std::string& path, std::string* error = nullptr);

// The address of the export `name`, or null.
void* FindExport(ModuleHandle module, const char* name);

// Closes a module opened by OpenModule; null is ignored.
void CloseModule(ModuleHandle module);

// Opens `path`, asks its DllGetClassObject for the class factory of `clsid` and
// creates one object answering `iid`. On success *out holds the object (one
// reference) and *module the open module, which the caller closes after the last
// Release. On failure both are null and the module is closed again.
HRESULT CreateObjectFromModule(const std::string& path, REFCLSID clsid, REFIID iid, void** out,
                               ModuleHandle* module, std::string* error = nullptr);

}  // namespace platform
