// Two word rules of the per-word number chain: a colour adjective followed by
// "claro", "oscuro" or "p\xA0lido" becomes one word translated "light ...",
// "dark ...", "pale ..."; "que", "como", "cuando", "donde" and "cuanto" at the
// start of a question become the accented interrogative entry of the
// dictionary ("qu\x82", "c\xA2mo", ...). Positions are 1-based word-list
// indexes; engine text, code page 850. A pattern that does not fit, or a
// failed look-up, changes nothing.
#pragma once

#include <cstdint>

namespace es_en {

class CEngine;

void TranslateColourShade(CEngine* engine, int16_t p);
void MarkInterrogative(CEngine* engine, int16_t p);

}  // namespace es_en
