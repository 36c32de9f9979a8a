// Stand-ins for operations of later stages (see engine_stand_ins.h).
#include "engine/core/engine_stand_ins.h"

#include <cstring>

#include "engine/core/char_class.h"
#include "engine/core/cstr.h"
#include "engine/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/core/word_access.h"
#include "engine/spanish_english/core/framework_names.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace es_en {

char GetCaseClass(const CStr& text, int mode) {
  if (text.IsEmpty()) return ' ';
  const char* chars = text.Text();
  if (!IsUpperLetter(chars[0], mode)) return ' ';
  // A lone capital answers 'L', so "A" and "Abc" share a class and only "ABC" gives 'C'.
  if (text.Length() < 2) return 'L';
  // One character that is not an upper-case letter is enough for 'L', so "AB1" is 'L' too.
  for (int i = 1; i < text.Length(); ++i)
    if (!IsUpperLetter(chars[i], mode)) return 'L';
  return 'C';
}

}  // namespace es_en
