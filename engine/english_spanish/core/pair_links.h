// The link mark that ties the two parts of a split expression together.
#pragma once

namespace en_es {

class CEngine;

// The next link mark of a split expression: 128..255, after 255 128 again.
unsigned char NextPairLink(CEngine* engine);

}  // namespace en_es
