// The driver side of the English-to-Spanish module: the table of rules it
// hands the framework (engine_rules.cpp) and the translator operations' rules
// (translator_rules.cpp, text_objects.cpp). The window phases are the core's
// (core/translate_driver.cpp), over the stage hooks the module fills.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine_rules.h"
#include "engine/english_spanish/core/framework_names.h"

namespace en_es {

// The engine's table of rules for the framework.
const EngineRules& EnglishSpanishRules();

// ---- Translator operations (the entries of the table) ----------------------
HRESULT TranslatePhraseRule(CEngineFrame* engine, const char* text, char* out);
HRESULT TranslatePhraseWRule(CEngineFrame* engine, const char16_t* text, char16_t* out);
int32_t IsKnownWordRule(CEngineFrame* engine, const char* word);
int32_t LookUpWordRule(CEngineFrame* engine, int16_t kind, int32_t wideHeader, int32_t type, const char* word,
                       unsigned char* buffer, int32_t bufferLength, int32_t* status, int32_t flags);
void BuildWordFormRule(CEngineFrame* engine, const char* stem, int16_t paradigm, int16_t form, char* out,
                       uint32_t flags);
HRESULT TranslateTextObjects(CTranslator* translator, IHostTextObject* source, IHostTextObject* target);
HRESULT TranslateTextW(CTranslator* translator, const char16_t* text, IWideTranslationSink* outer);
HRESULT ReselectVariants(CEngineFrame* engine, const std::u16string& first, const std::vector<std::u16string>& variants,
                         const std::u16string& separator, const std::u16string& last, std::u16string* result);

}  // namespace en_es
