// Stand-ins for the group-automaton services of number_stand_ins.h: weak, so
// that the owner's definition replaces each when it lands.
#include "engine/spanish_english/lexical/number_stand_ins.h"

#include "engine/core/features.h"
#include "engine/core/translation_access.h"
#include "engine/core/word_access.h"
#include "engine/core/word_joining.h"
