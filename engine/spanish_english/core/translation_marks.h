// The marks that end a translation's short-code and note prefixes: a reading
// splits them off its first translation.
#pragma once

namespace es_en {

constexpr char kShortCodeEnd = '\x03';
constexpr char kNoteEnd = '\x02';

}  // namespace es_en
