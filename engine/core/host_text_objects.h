// The host's text objects as the engine calls them: a text with spans, each
// span and the object itself carrying named properties.
//
// Conventions:
// - COM-style abstract classes over IUnknown, virtual functions in slot order,
//   no virtual destructor; never reorder. Slots the engine never calls keep
//   their place as NotCalledN.
// - Text is UTF-16 (WCHAR). A name or text passed in stays the caller's; a
//   host string or value handed out belongs to the receiver, who frees it with
//   StubFreeHostString / StubClearHostValue (text_utils.h). A span handed out
//   carries a reference the receiver releases.
// - A span's start and length refer to its own object's text; the
//   counterpart start and length to the other object's text (the target for a
//   span of the source object, the source for a span of the target); -1 means
//   no counterpart.
// - GetProperty answers S_OK when found, S_FALSE when absent, negative on error.
#pragma once

#include <cstdint>

#include "engine/core/text_utils.h"
#include "platform/com/com.h"

namespace zelvo {

// Value types of a HostValue.
constexpr uint16_t VT_EMPTY = 0;
constexpr uint16_t VT_I2 = 2;
constexpr uint16_t VT_BSTR = 8;
constexpr uint16_t VT_BOOL = 11;
constexpr int32_t kHostTrue = -1;  // VT_BOOL true

// The common property operations of text objects and spans.
struct IHostPropertyBag : IUnknown {
  virtual HRESULT NotCalled3() = 0;
  virtual HRESULT NotCalled4() = 0;
  virtual HRESULT NotCalled5() = 0;
  virtual HRESULT NotCalled6() = 0;
  virtual HRESULT GetPropertyCount(int32_t* count) = 0;
  virtual HRESULT GetPropertyName(int32_t index, HostString* name) = 0;
  virtual HRESULT GetProperty(const WCHAR* name, HostValue* value) = 0;
  virtual HRESULT SetProperty(const WCHAR* name, const HostValue* value) = 0;
  virtual HRESULT RemoveProperty(const WCHAR* name) = 0;
  virtual HRESULT ClearProperties() = 0;

 protected:
  ~IHostPropertyBag() = default;
};

struct IHostTextSpan : IHostPropertyBag {
  virtual HRESULT GetStart(int32_t* start) = 0;
  virtual HRESULT SetStart(int32_t start) = 0;
  virtual HRESULT GetLength(int32_t* length) = 0;
  virtual HRESULT SetLength(int32_t length) = 0;
  virtual HRESULT GetCounterpartStart(int32_t* start) = 0;
  virtual HRESULT SetCounterpartStart(int32_t start) = 0;
  virtual HRESULT GetCounterpartLength(int32_t* length) = 0;
  virtual HRESULT SetCounterpartLength(int32_t length) = 0;

 protected:
  ~IHostTextSpan() = default;
};

struct IHostTextObject : IHostPropertyBag {
  virtual HRESULT GetRangeCount(int32_t* count) = 0;
  virtual HRESULT GetRange(int32_t index, IHostTextSpan** span) = 0;
  virtual HRESULT NotCalled18() = 0;
  // index -1 appends.
  virtual HRESULT InsertRange(int32_t index, IHostTextSpan** span) = 0;
  virtual HRESULT RemoveRange(int32_t index) = 0;
  virtual HRESULT ClearRanges() = 0;
  virtual HRESULT GetText(HostString* text) = 0;
  virtual HRESULT SetText(const WCHAR* text) = 0;
  virtual HRESULT NotCalled24() = 0;
  virtual HRESULT SetCounterpartText(const WCHAR* text) = 0;
  virtual HRESULT InsertText(int32_t position, const WCHAR* text) = 0;
  virtual HRESULT DeleteText(int32_t position, int32_t count) = 0;
  virtual HRESULT NotCalled28() = 0;
  virtual HRESULT NotCalled29() = 0;
  virtual HRESULT NotCalled30() = 0;
  virtual HRESULT NotCalled31() = 0;
  virtual HRESULT NotCalled32() = 0;
  virtual HRESULT NotCalled33() = 0;
  virtual HRESULT NotCalled34() = 0;
  // Appends the piece's text and its spans.
  virtual HRESULT AppendObject(IHostTextObject* piece) = 0;
  // Copies the text the range's start and length cover, with its spans, into
  // the piece.
  virtual HRESULT CopyRangeTo(IHostTextSpan* range, IHostTextObject* piece) = 0;
  // Empties the object: text, spans and properties.
  virtual HRESULT Clear() = 0;

 protected:
  ~IHostTextObject() = default;
};

}  // namespace zelvo
