// The write-back of a chosen variant into the host's property bag, shared by
// both translators' variant choice.
#pragma once

#include "engine/core/host_text_objects.h"

namespace zelvo {

// The most translation parts a word's variant lists.
inline constexpr int kVariantPartsMax = 50;

// Copies variant 1 into the bag's "VAR_DICT_..." properties when the bag
// holds "ONE_VARIANT"; 0 or the bag's error. The translator is not read.
HRESULT WriteVariantsToBag(IUnknown* translator, IHostPropertyBag* bag);

}  // namespace zelvo
