// Stand-ins for look-up services of word_form_stand_in.h; replaced when their
// owner lands.
#include "engine/core/word_form_stand_in.h"

#include "engine/core/engine.h"
#include "platform/zelvoldb/dictionary_interfaces.h"
