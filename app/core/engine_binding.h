// Creating COM objects from module files without any registration, and the
// engine class id of a direction prefix.
#pragma once

#include <string>
#include <string_view>

#include "platform/com/com.h"
#include "platform/com/module_loader.h"

// Loads the module at `hostPath`, asks its DllGetClassObject for the class
// factory of `clsid` and creates one object answering `iid` into *out.
// A module that cannot be loaded answers 0x8007007E (no such file) or
// 0x800700C1 (not a loadable module); a module without DllGetClassObject
// answers E_UNEXPECTED; the factory's failures come back unchanged. *out is
// null on failure. Whenever the module was loaded, *module holds it, object or
// not, and closing it is the caller's business (after the object's last
// Release). *error (when given) gets a sentence for a person.
HRESULT CreateComObjectFromDll(const std::string& hostPath, REFCLSID clsid, REFIID iid, void** out,
                               platform::ModuleHandle* module, std::string* error = nullptr);

// The engine class id of a prefix ("SE", "ES"; letter case ignored); false
// and an all-zero id for any other prefix.
bool GetEngineClsid(std::u16string_view prefix, CLSID* clsid);

// The engine module's file name of a direction: its folder, its prefix and
// "XLAT32.DLL".
std::u16string EngineModuleName(std::u16string_view path, std::u16string_view prefix);

// The dictionary database component in the program folder.
inline constexpr char16_t kDatabaseModuleName[] = u"zelvoldb.dll";
