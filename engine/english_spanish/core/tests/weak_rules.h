// A test binary's reference to a rule of a later stage, for the hooks of
// core/later_rules.h: weak, so that naming the rule pulls no object into the
// link. It is the real rule when its stage's object is linked for another
// reason, else the stand-in's weak default (each <stage>_test_hooks.cpp
// links its stage's stand-ins), as a direct call would be.
#pragma once

#define ZELVO_ES_WEAK_RULE(rule) __attribute__((weak)) decltype(rule) rule
