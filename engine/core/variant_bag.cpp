// The write-back of a chosen variant; see variant_bag.h.
#include "engine/core/variant_bag.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/property_names.h"
#include "engine/core/text_utils.h"

namespace zelvo {

namespace {

// The read only tests for presence, and its value is cleared before the removal. Only S_OK counts
// as present; another success code removes nothing and answers 0, so callers need to test for
// failure alone.
HRESULT RemoveIfPresent(IHostPropertyBag* bag, const std::string& name) {
  HostValue v;
  StubInitHostValue(&v);
  const std::u16string wide = AsciiToWide(name);
  HRESULT hr = bag->GetProperty(wide.c_str(), &v);
  StubClearHostValue(&v);
  if (hr == S_OK) hr = bag->RemoveProperty(wide.c_str());
  return FAILED(hr) ? hr : 0;
}

// to = the value of from (nothing when from is absent).
HRESULT CopyValue(IHostPropertyBag* bag, const std::string& from, const std::string& to, HostValue* copied) {
  HostValue v;
  StubInitHostValue(&v);
  HRESULT hr = bag->GetProperty(AsciiToWide(from).c_str(), &v);
  // An absent source writes nothing and leaves *copied as the caller set it, yet still answers 0.
  if (hr == S_OK) {
    std::u16string text = v.text != nullptr ? std::u16string(v.text) : u"";
    // kept borrows the buffer of text, so text must outlive the SetProperty call. A null string
    // value is written as an empty one, and a value that is not a string carries no pointer.
    HostValue kept{v.type, v.number, v.type == VT_BSTR ? text.data() : nullptr};
    // The text pointer is left out because v is cleared below; only type and number stay valid for
    // the caller.
    if (copied != nullptr) *copied = {v.type, v.number, nullptr};
    hr = bag->SetProperty(AsciiToWide(to).c_str(), &kept);
  }
  StubClearHostValue(&v);
  return FAILED(hr) ? hr : 0;
}

}  // namespace

HRESULT WriteVariantsToBag(IUnknown*, IHostPropertyBag* bag) {
  if (bag == nullptr) return E_POINTER;
  HostValue one;
  StubInitHostValue(&one);
  HRESULT hr = bag->GetProperty(u"ONE_VARIANT", &one);
  StubClearHostValue(&one);
  // Without ONE_VARIANT this ends with 0 and the bag is unchanged.
  if (hr != S_OK) return FAILED(hr) ? hr : 0;
  // The targets go before the copies, since CopyValue skips an absent source and an old value
  // would otherwise remain.
  for (const std::string& name : {std::string("VAR_DICT_KEY"), std::string("VAR_DICT_TRANS_NUM"),
                                  PropertyName("VAR_DICT_TR%dTERM_NUM", 1)})
    if (FAILED(hr = RemoveIfPresent(bag, name))) return hr;
  if (FAILED(hr = CopyValue(bag, PropertyName("VAR_KEY%d", 1), "VAR_DICT_KEY", nullptr))) return hr;
  const HostValue number{VT_I2, 1, nullptr};
  if (FAILED(hr = bag->SetProperty(u"VAR_DICT_TRANS_NUM", &number))) return hr;
  // Starts at 0, so a bag without VAR_TR1COUNT gets no parts and the loop below does not run.
  HostValue count{VT_EMPTY, 0, nullptr};
  if (FAILED(hr = CopyValue(bag, "VAR_TR1COUNT", PropertyName("VAR_DICT_TR%dTERM_NUM", 1), &count))) return hr;
  static constexpr const char* kFamilies[][2] = {{"VAR_DICT_TR%dBASE%d", "VAR_TR%dBASE%d"},
                                                 {"VAR_DICT_TR%dBASE%dOEM", "VAR_TR%dBASE%dOEM"},
                                                 {"VAR_DICT_TR%dNTP%d", "VAR_TR%dNTP%d"},
                                                 {"VAR_DICT_TR%dOFS%d", "VAR_TR%dOFS%d"}};
  // Parts are numbered from 1. A count of 3 handles twelve properties, four for each part, such as
  // VAR_TR1BASE2 into VAR_DICT_TR1BASE2; a count of 80 stops at 50.
  for (int i = 1; i <= std::min<int32_t>(count.number, kVariantPartsMax); ++i)
    for (const auto& family : kFamilies) {
      const std::string to = PropertyName(family[0], 1, i);
      if (FAILED(hr = RemoveIfPresent(bag, to)) || FAILED(hr = CopyValue(bag, PropertyName(family[1], 1, i), to, nullptr)))
        return hr;
    }
  return 0;
}

}  // namespace zelvo

