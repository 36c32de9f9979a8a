// The choice between "a" and "an", and the engine's set of mark characters
// that the choice skips. Used by the article rules of the noun groups and by
// the English sentence finishing, which fixes "a"/"an" once more over the
// finished sentence. Engine text, code page 850; nothing here reads the
// engine.
#pragma once

#include <cstdint>

namespace es_en {

// The non-letter mark characters of the engine: 69 bytes (68 distinct, '*'
// twice) and a NUL.
extern const char g_markCharacters[70];

// 1 when the English word `text` (the translation that follows the article)
// takes "an", 0 when it takes "a". Leading mark characters are skipped; a
// null or empty text takes "a".
int16_t ChooseAOrAn(const char* text) noexcept;

}  // namespace es_en
