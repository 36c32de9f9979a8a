// How the named word primitives are generated from their tables.
//
// A table (a *_members.inc file) has one row per named member:
//
//   ZELVO_MEMBER(Name, Kind, Form, cls, k, fixed)
//
// - Name:  the member's name, exactly as the rule modules call it.
// - Kind:  what it does: a family header defines ZELVO_RESULT_<Kind> (the result
//          type) and ZELVO_EXTRA_<Kind> (the parameters after the word, each with
//          a leading comma, or nothing); the family's .cpp defines
//          ZELVO_BODY_<Kind>(e, word, cls, k, fixed), an expression over the
//          family's shared core function.
// - Form:  At (position rule), AtList (word list only), Word, AtAlt.
// - cls, k, fixed: the class letter, the grammar-code position and a fixed
//          letter, letter set or second value; 0 where the kind has none.
//
// The header includes a table with ZELVO_MEMBER = ZELVO_MEMBER_DECLARE, the .cpp
// with ZELVO_MEMBER_DEFINE (or the header alone with ZELVO_MEMBER_INLINE). Adding a member is adding its row; a new kind needs
// its three macros. Every body passes the word that the form finds, so a form
// whose position names no word hands the core a null word, which answers 0.
#pragma once

#include <cstdint>

#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/word_access.h"

namespace es_en {

// Parameters of each form, and the word each form works on.
#define ZELVO_PARAMS_At CEngine *e, int16_t pos
#define ZELVO_PARAMS_AtList CEngine *e, int16_t pos
#define ZELVO_PARAMS_Word CEngine *e, CWord *word
#define ZELVO_PARAMS_AtAlt CEngine *e, int16_t pos, int16_t alt
#define ZELVO_WORD_At GetWordAt(e, pos)
#define ZELVO_WORD_AtList GetWordListWordAt(e, pos)
#define ZELVO_WORD_Word word
#define ZELVO_WORD_AtAlt GetWordAtAlt(e, pos, alt)

#define ZELVO_MEMBER_DECLARE(name, kind, form, cls, k, fixed) \
  ZELVO_RESULT_##kind name(ZELVO_PARAMS_##form ZELVO_EXTRA_##kind);

#define ZELVO_MEMBER_DEFINE(name, kind, form, cls, k, fixed)          \
  ZELVO_RESULT_##kind name(ZELVO_PARAMS_##form ZELVO_EXTRA_##kind) { \
    return ZELVO_BODY_##kind(e, ZELVO_WORD_##form, cls, k, fixed);    \
  }

// The definition in the header, for a family whose core is inline there too.
#define ZELVO_MEMBER_INLINE(name, kind, form, cls, k, fixed) inline ZELVO_MEMBER_DEFINE(name, kind, form, cls, k, fixed)

}  // namespace es_en
