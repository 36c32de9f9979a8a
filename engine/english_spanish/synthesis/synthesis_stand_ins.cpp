// Weak defaults of the services synthesis_stand_ins.h lists.
#include "engine/english_spanish/synthesis/synthesis_stand_ins.h"

#include "engine/english_spanish/core/word_class.h"  // SetWordTranslation

namespace en_es {

// ---- Owner: framework and subordinate links (translation texts) ---------------------------



}  // namespace en_es
