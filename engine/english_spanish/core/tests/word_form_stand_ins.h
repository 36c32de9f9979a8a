// The synthesis stage's word-form rules (synthesis/word_forms.h) that the
// tests of the earlier stages call, and that their stand-ins define while the
// synthesis stage is not linked: a test may not include a later stage.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/word_form_limits.h"

namespace en_es {

class CEngine;

void BuildWordForm(CEngine* engine, const char* stem, int16_t paradigm, int16_t form, char* out, uint32_t options);
int16_t HasWordForm(CEngine* engine, int16_t paradigm, int16_t form);
void InflectTranslation(CEngine* engine, char* text, int16_t* paradigms, int16_t* forms, int16_t* count);
void GetWordInflected(CEngine* engine, int16_t i);
int16_t FindVerbVariant(CEngine* engine, int16_t i, int16_t after);
void SetWordFormCode(CEngine* engine, int16_t i, int16_t n);
void ShiftVerbFormCodes(CEngine* engine, int16_t i, int16_t c);
int16_t SelectComplementVariants(CEngine* engine, int16_t i, int16_t kind);
int16_t DropComplementVariants(CEngine* engine, int16_t i, int16_t kind);
int16_t SetVerbTransitivity(CEngine* engine, int16_t i, char letter, int16_t apply);

}  // namespace en_es
