// The text-object and wide-text translation of the translator: the piece
// loop of slots 13 and 19, the variant request of slot 15, the object
// creation slot 13 uses, and the hand-over of slots 21 and 22 to the engine's
// rules.
#pragma once

#include <string>

#include "engine/core/host_text_objects.h"
#include "platform/com/com.h"

namespace zelvo {

// Class ids of the working objects slot 13 creates.
constexpr CLSID CLSID_HostTextObject = MakeGuid("{6B37D5FD-4A06-4F66-A708-12F7593860A7}");
constexpr CLSID CLSID_HostTextSpan = MakeGuid("{6B37D5FC-4A06-4F66-A708-12F7593860A7}");
constexpr DWORD kHostObjectContext = 23;  // in-process or local

// Characters of one slot-13 or slot-19 piece.
constexpr int32_t kTextPieceMax = 16000;

// The object's text (empty when it cannot be read); the host string is freed.
std::u16string ReadHostText(IHostTextObject* object);

// How working objects are made by class id; by default the engine's
// automation function (which makes none). A host that wants slot 13 installs
// its own; null restores the default.
using HostObjectCreator = HRESULT (*)(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** out);
void SetHostObjectCreator(HostObjectCreator creator);

}  // namespace zelvo
