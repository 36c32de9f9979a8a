// Reserved words on the host's text objects: protecting the reserved spans
// and untranslatable characters of a source text object with placeholders
// before the translation, and putting the protected texts back into the
// target and source objects afterwards with their spans realigned.
//
// The protected pieces go into the translator's ReservedWordTable. The host
// objects are the caller's (host_text_objects.h); their errors are not
// reported upwards, a span that cannot be read counts as not reserved. After
// each text edit the engine sets the spans it corrects itself, from the
// values it read before the edit, whatever the host did with them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/text_object_translation.h"
#include "engine/spanish_english/core/framework.h"

namespace zelvo {

struct IHostTextObject;
struct IHostTextSpan;

}  // namespace zelvo

namespace zelvo {
class CTranslator;
}  // namespace zelvo

namespace es_en {

// What ReadReservedSpan finds out about the reserved span at a position.
struct ReservedSpanInfo {
  bool translit = false;         // RW_TRANSLIT true: translate as a phrase
  bool hasReplacement = false;   // RW_SET_TRANSLATE given
  std::u16string replacement;
  int32_t start = 0;
  int32_t length = 0;
};

// The first span of the object, in range order, whose [start, start +
// length) holds position: *span (with a reference for the caller) and true.
bool FindReservedSpan(CTranslator* translator, IHostTextObject* object, int32_t position,
                      IHostTextSpan** span);
// The same, giving the span's index.
bool FindReservedSpanIndex(CTranslator* translator, IHostTextObject* object, int32_t position,
                           int32_t* index);
// The reserved-word properties of the span at position; false when there is
// no span or it carries no RW_TRANSLIT.
bool ReadReservedSpan(CTranslator* translator, IHostTextObject* object, int32_t position,
                      ReservedSpanInfo* info);

// Replaces every reserved span and every run of untranslatable characters of
// the source object's text by a placeholder (the table is cleared first, and
// existing placeholder letters broken); a span that held a run is made to
// cover its placeholder.
void InsertPlaceholders(CTranslator* translator, IHostTextObject* source);

// Replaces every placeholder of the object's text by its resolved text (with
// apply: by kind, else the source text) and fits the span that held it.
void ReplacePlaceholdersInTextObject(CTranslator* translator, IHostTextObject* object, bool apply);

// Gives a placeholder of the target text that occurs once in it and in the
// source text a span of its own when it shares a span with other words.
void SplitSpansAtPlaceholders(CTranslator* translator, IHostTextObject* target,
                              const std::u16string& sourceText);

// After the translation: splits the target spans at placeholders, puts the
// protected texts into the target (by kind) and the source (as they were),
// rebuilds the source spans from the target spans' counterparts and points
// the target spans at them.
void RestoreTextObject(CTranslator* translator, IHostTextObject* source, IHostTextObject* target);

}  // namespace es_en
