// The word primitives: every small operation through which the rule modules
// read and change the words of the current window. Include this header for
// all of them; the conventions are stated once in word_access.h, and the
// named members are generated from the *_members.inc tables (member_forms.h
// tells how to add one).
#pragma once

#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_tests.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/verb_codes.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/word_joining.h"
