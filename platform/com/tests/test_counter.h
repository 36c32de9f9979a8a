// The interface of the test modules' one class, shared by the module and its
// host: an interface type must be the same type on both sides, or an
// optimiser that sees no overrider in the host may bind its calls there.
#pragma once

#include "platform/com/com.h"

constexpr CLSID CLSID_Counter = MakeGuid("{5A0F0001-0000-4000-8000-00000000C0DE}");
constexpr IID IID_ICounter = MakeGuid("{5A0F0002-0000-4000-8000-00000000C0DE}");

struct ICounter : IUnknown {
  virtual int Answer() = 0;
};
