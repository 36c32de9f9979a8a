// The request of a merge of alternative translations into one text ("the
// big(large) house"). Host text is UTF-16.
#pragma once

#include <string>
#include <vector>

#include "engine/core/host_text_objects.h"
#include "platform/com/com.h"

namespace zelvo {

// The texts of one merge: the variants, then the mark after the first, the
// separator between further ones and the mark after the last.
struct VariantRequest {
  std::vector<std::u16string> variants;
  std::u16string first;
  std::u16string separator;
  std::u16string last;
};

}  // namespace zelvo
