// The driver of the Spanish-to-English engine, at the top of its ladder: the
// window phases in their order (translate_driver.cpp), the translator
// operations' rules (translator_rules.cpp, text_objects.cpp), and the table
// that hands them to the framework (engine_rules.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine_rules.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;

// The engine's table of rules for the framework.
const EngineRules& SpanishEnglishRules();
// Registers the table and sets the sink's engine services; the module calls
// it as it loads, test programs before their first translator.
void InstallEngineRules();

// ---- Translator operations (the entries of the table) ----------------------
HRESULT TranslatePhraseRule(CEngineFrame* engine, const char* text, char* out);
HRESULT TranslatePhraseWRule(CEngineFrame* engine, const char16_t* text, char16_t* out);
int32_t IsKnownWordRule(CEngineFrame* engine, const char* word);
int32_t LookUpWordRule(CEngineFrame* engine, int16_t kind, int32_t wideHeader, int32_t dictNumber, const char* word,
                       unsigned char* buffer, int32_t bufferLength, int32_t* status, int32_t flags);
void BuildWordFormRule(CEngineFrame* engine, const char* stem, int16_t code, int16_t form, char* out, uint32_t flags);
HRESULT TranslateTextW(CTranslator* translator, const char16_t* text, IWideTranslationSink* outer);
HRESULT TranslateTextObjects(CTranslator* translator, IHostTextObject* source, IHostTextObject* target);
HRESULT ReselectVariants(CEngineFrame* engine, const std::u16string& first, const std::vector<std::u16string>& variants,
                         const std::u16string& separator, const std::u16string& last, std::u16string* result);

// After a text-object translation: every "UNKNOWN_WORD" target span whose
// two sides hold the same number (at least two) of words becomes one span per
// word pair.
void MarkUnknownWordSpans(CTranslator* translator);

}  // namespace es_en
