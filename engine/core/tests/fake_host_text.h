// Host text objects for tests: a text with spans, each span and the object
// with named properties. Strings and values handed out point into storage of
// the object (freeing them is a no-op), so they stay valid for the test.
//
// Text edits move the spans as a simple host would: a deletion cuts the
// deleted part out of every span; an insertion shifts the spans that start at
// or behind it and grows the ones that hold it.
#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/host_text_objects.h"

namespace zelvo {

namespace fake_host {

// One stored value. The type decides which member counts: Read hands out text only for VT_BSTR and
// gives a null text pointer for other types, while number is passed on as it stands.
struct Property {
  uint16_t type = VT_EMPTY;
  int32_t number = 0;
  std::u16string text;
};

class CFakePropertyBag {
 public:
  // Looks the name up and fills the value from the map entry. A missing name returns S_FALSE,
  // which passes SUCCEEDED, and leaves the value untouched, so a caller has to compare with S_OK.
  // The counter goes up for misses too.
  HRESULT Read(const WCHAR* name, HostValue* value) {
    ++reads;
    const auto it = properties.find(name);
    if (it == properties.end()) return S_FALSE;
    value->type = it->second.type;
    value->number = it->second.number;
    // Points into the map entry. Adding other names leaves it valid, since map nodes do not move,
    // but setting this name again or removing it may end the string's life.
    value->text = it->second.type == VT_BSTR ? it->second.text.data() : nullptr;
    return S_OK;
  }
  // The sort order decides the index in GetPropertyName: "VAR_TR10" comes before "VAR_TR2".
  std::map<std::u16string, Property> properties;
  int reads = 0;
};

// The property operations shared by spans and objects.
template <class Interface>
class CFakeProperties : public Interface {
 public:
  HRESULT QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ULONG(++refs); }
  // Release only counts and does not delete, even at zero, because spans belong to their text
  // object's vector and other fakes to whoever made them.
  ULONG Release() override { return ULONG(--refs); }
  HRESULT NotCalled3() override { return E_NOTIMPL; }
  HRESULT NotCalled4() override { return E_NOTIMPL; }
  HRESULT NotCalled5() override { return E_NOTIMPL; }
  HRESULT NotCalled6() override { return E_NOTIMPL; }
  HRESULT GetPropertyCount(int32_t* count) override {
    *count = int32_t(bag.properties.size());
    return S_OK;
  }
  // Names in map order; the string points into the map.
  HRESULT GetPropertyName(int32_t index, HostString* name) override {
    *name = nullptr;
    // The negative test must come first: cast to size_t, -1 would become a huge number.
    if (index < 0 || size_t(index) >= bag.properties.size()) return E_INVALIDARG;
    auto it = bag.properties.begin();
    std::advance(it, index);
    *name = const_cast<WCHAR*>(it->first.c_str());
    return S_OK;
  }
  HRESULT GetProperty(const WCHAR* name, HostValue* value) override { return bag.Read(name, value); }
  HRESULT SetProperty(const WCHAR* name, const HostValue* value) override {
    // Copies the string, so the caller may free its own afterwards. A null text is stored as an
    // empty one, and reading it back as VT_BSTR gives a pointer to an empty string, not null.
    bag.properties[name] = {value->type, value->number, value->text ? value->text : u""};
    return S_OK;
  }
  HRESULT RemoveProperty(const WCHAR* name) override {
    // Removing a name that is absent also succeeds.
    bag.properties.erase(name);
    return S_OK;
  }
  HRESULT ClearProperties() override {
    bag.properties.clear();
    return S_OK;
  }

  void SetBoolProperty(const char16_t* name, bool value) { bag.properties[name] = {VT_BOOL, value ? kHostTrue : 0, u""}; }
  void SetShortProperty(const char16_t* name, int32_t value) { bag.properties[name] = {VT_I2, value, u""}; }
  void SetTextProperty(const char16_t* name, const std::u16string& value) { bag.properties[name] = {VT_BSTR, 0, value}; }

  CFakePropertyBag bag;
  int refs = 1;
};

// A span covers the characters from start up to, but not including, start + length. The
// counterpart pair stays at -1 unless the test or the code under test sets it; text edits do not
// move it.
class CFakeSpan final : public CFakeProperties<IHostTextSpan> {
 public:
  CFakeSpan(int32_t s, int32_t l, int32_t cs = -1, int32_t cl = -1)
      : start(s), length(l), counterpartStart(cs), counterpartLength(cl) {}
  // The comma operator stores the value first and then yields S_OK; the other accessors work the
  // same way.
  HRESULT GetStart(int32_t* v) override { return *v = start, S_OK; }
  HRESULT SetStart(int32_t v) override { return start = v, S_OK; }
  HRESULT GetLength(int32_t* v) override { return *v = length, S_OK; }
  HRESULT SetLength(int32_t v) override { return length = v, S_OK; }
  HRESULT GetCounterpartStart(int32_t* v) override { return *v = counterpartStart, S_OK; }
  HRESULT SetCounterpartStart(int32_t v) override { return counterpartStart = v, S_OK; }
  HRESULT GetCounterpartLength(int32_t* v) override { return *v = counterpartLength, S_OK; }
  HRESULT SetCounterpartLength(int32_t v) override { return counterpartLength = v, S_OK; }

  int32_t start, length, counterpartStart, counterpartLength;
};

// Positions and lengths count UTF-16 units. The static casts in AppendObject and CopyRangeTo
// require that the pieces and ranges passed in are fakes as well.
class CFakeTextObject final : public CFakeProperties<IHostTextObject> {
 public:
  explicit CFakeTextObject(std::u16string t = u"") : text(std::move(t)) {}
  HRESULT GetRangeCount(int32_t* count) override {
    *count = int32_t(spans.size());
    return S_OK;
  }
  // The vector keeps ownership, so the added reference does not prolong the span's life: the
  // pointer ends with RemoveRange, ClearRanges or Clear. Growth of the vector does not move the
  // spans, as it holds only pointers to them.
  HRESULT GetRange(int32_t index, IHostTextSpan** span) override {
    *span = nullptr;
    if (index < 0 || size_t(index) >= spans.size()) return E_INVALIDARG;
    *span = spans[size_t(index)].get();
    (*span)->AddRef();
    return S_OK;
  }
  HRESULT NotCalled18() override { return E_NOTIMPL; }
  HRESULT InsertRange(int32_t index, IHostTextSpan** span) override {
    // An index outside the list means append: with two spans, -1 becomes 2. The new span is empty
    // at 0, and the caller sets its place afterwards.
    if (index < 0 || size_t(index) > spans.size()) index = int32_t(spans.size());
    auto at = spans.insert(spans.begin() + index, std::make_unique<CFakeSpan>(0, 0));
    *span = at->get();
    (*span)->AddRef();
    return S_OK;
  }
  HRESULT RemoveRange(int32_t index) override {
    if (index < 0 || size_t(index) >= spans.size()) return E_INVALIDARG;
    spans.erase(spans.begin() + index);
    return S_OK;
  }
  HRESULT ClearRanges() override {
    spans.clear();
    return S_OK;
  }
  HRESULT GetText(HostString* out) override {
    // Hands out a copy, so later edits of the text do not reach strings given out earlier. A deque
    // does not move its elements when it grows at the end; a vector would, and short strings keep
    // their characters inside the element.
    handedOut.push_back(text);
    *out = handedOut.back().data();
    return S_OK;
  }
  // Replaces the text only; the spans keep their old positions.
  HRESULT SetText(const WCHAR* t) override { return text = t, S_OK; }
  HRESULT NotCalled24() override { return E_NOTIMPL; }
  HRESULT SetCounterpartText(const WCHAR* t) override { return counterpartText = t, S_OK; }
  // Inserting 3 characters at 5 turns span (5,4) into (8,4) and (2,6) into (2,9), while (2,3),
  // which ends exactly at 5, stays. The position must not lie behind the end of the text, or the
  // string insert throws.
  HRESULT InsertText(int32_t position, const WCHAR* t) override {
    const std::u16string piece(t);
    const int32_t n = int32_t(piece.size());
    text.insert(size_t(position), piece);
    for (auto& s : spans) {
      if (s->start >= position)
        s->start += n;
      else if (position < s->start + s->length)
        s->length += n;
    }
    return S_OK;
  }
  HRESULT DeleteText(int32_t position, int32_t count) override {
    text.erase(size_t(position), size_t(count));
    // Maps one boundary: up to the position it stays, inside the deleted part it falls back to the
    // position, and behind it moves down by count. Deleting 4 at 3 turns span (5,6) into (3,4):
    // start 5 becomes 3 and end 11 becomes 7.
    auto cut = [&](int32_t b) { return b <= position ? b : std::max(position, b - count); };
    for (auto& s : spans) {
      // The end has to be worked out before start is overwritten. A span that is deleted
      // completely stays in the list with length 0.
      const int32_t end = cut(s->start + s->length);
      s->start = cut(s->start);
      s->length = end - s->start;
    }
    return S_OK;
  }

  HRESULT NotCalled28() override { return E_NOTIMPL; }
  HRESULT NotCalled29() override { return E_NOTIMPL; }
  HRESULT NotCalled30() override { return E_NOTIMPL; }
  HRESULT NotCalled31() override { return E_NOTIMPL; }
  HRESULT NotCalled32() override { return E_NOTIMPL; }
  HRESULT NotCalled33() override { return E_NOTIMPL; }
  HRESULT NotCalled34() override { return E_NOTIMPL; }
  HRESULT AppendObject(IHostTextObject* piece) override {
    auto* other = static_cast<CFakeTextObject*>(piece);
    // Taken before the text grows: with 10 characters present, a piece's span (2,3) becomes
    // (12,3). Counterpart positions are copied without a shift, and the piece's own properties are
    // not taken over.
    const int32_t shift = int32_t(text.size());
    text += other->text;
    for (const auto& s : other->spans) {
      CFakeSpan* added = AddSpan(s->start + shift, s->length, s->counterpartStart, s->counterpartLength);
      added->bag = s->bag;
    }
    ++appended;
    return S_OK;
  }
  // Copies only spans that lie wholly inside the range, made relative to its start: for the range
  // (10,10), span (12,3) becomes (2,3) and (8,5) is left out. The piece's text is replaced but its
  // spans are added to, so a reused piece must be cleared first.
  HRESULT CopyRangeTo(IHostTextSpan* range, IHostTextObject* piece) override {
    auto* r = static_cast<CFakeSpan*>(range);
    auto* other = static_cast<CFakeTextObject*>(piece);
    other->text = text.substr(size_t(r->start), size_t(r->length));
    for (const auto& s : spans)
      if (s->start >= r->start && s->start + s->length <= r->start + r->length) {
        CFakeSpan* added = other->AddSpan(s->start - r->start, s->length, s->counterpartStart, s->counterpartLength);
        added->bag = s->bag;
      }
    return S_OK;
  }
  HRESULT Clear() override {
    // Strings already handed out, the counterpart text and the append count survive a clear.
    text.clear();
    spans.clear();
    bag.properties.clear();
    return S_OK;
  }

  CFakeSpan* AddSpan(int32_t s, int32_t l, int32_t cs = -1, int32_t cl = -1) {
    spans.push_back(std::make_unique<CFakeSpan>(s, l, cs, cl));
    return spans.back().get();
  }
  // (start, length, counterpart start, counterpart length) of every span.
  std::vector<std::vector<int32_t>> Spans() const {
    std::vector<std::vector<int32_t>> out;
    for (const auto& s : spans) out.push_back({s->start, s->length, s->counterpartStart, s->counterpartLength});
    return out;
  }

  std::u16string text;
  std::u16string counterpartText;
  std::vector<std::unique_ptr<CFakeSpan>> spans;
  std::deque<std::u16string> handedOut;
  // Number of AppendObject calls, from which a test can tell how many pieces were joined.
  int appended = 0;
};

}  // namespace fake_host

}  // namespace zelvo
