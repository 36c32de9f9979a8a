// The text-object and wide-text translation: the steps the translator's
// slots 13, 15, 19, 21 and 22 share, and the object creation they use.
#pragma once

#include "engine/core/host_text_objects.h"
#include "engine/spanish_english/core/framework_names.h"
#include "platform/com/com.h"

namespace es_en {

class CTranslator;

// Class ids of the working objects slot 13 creates.
constexpr CLSID CLSID_HostTextObject = MakeGuid("{6B37D5FD-4A06-4F66-A708-12F7593860A7}");
constexpr CLSID CLSID_HostTextSpan = MakeGuid("{6B37D5FC-4A06-4F66-A708-12F7593860A7}");
constexpr DWORD kHostObjectContext = 23;  // in-process or local

// How working objects are made by class id; by default the engine's
// automation function (which makes none). A host that wants slot 13 installs
// its own; null restores the default.
using HostObjectCreator = HRESULT (*)(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out);
void SetHostObjectCreator(HostObjectCreator creator);

// After a text-object translation: every "UNKNOWN_WORD" target span whose
// two sides hold the same number (at least two) of words becomes one span per
// word pair.
void MarkUnknownWordSpans(CTranslator* translator);

}  // namespace es_en
