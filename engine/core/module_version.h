// The module's version strings, in place of the platform's version resource:
// they come from our own build.
#pragma once

namespace zelvo {

// The value of the version string `name` ("Comments", "FileVersion"); null for
// a name the module does not carry.
const char* GetModuleVersionString(const char* name);

}  // namespace zelvo
