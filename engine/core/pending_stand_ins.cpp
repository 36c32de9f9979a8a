// Stand-ins for operations of later stages (see pending_stand_ins.h); each is
// replaced when its owner lands.
#include "engine/core/pending_stand_ins.h"

#include "engine/core/engine.h"
#include "engine/core/words.h"
