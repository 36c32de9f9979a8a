// The services the group stage calls and later owners define: the other
// group builders (group_services.h) and the clause stage's steps
// (clause_services.h). groups_stand_ins.cpp gives each a weak default, the
// least behaviour that keeps a sentence's words; the real one replaces it.
#pragma once

#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/clause_services.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/groups/verb_chain_services.h"
