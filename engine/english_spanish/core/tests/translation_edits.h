// The synthesis stage's translation edits (synthesis/translation_edits.h)
// that the tests of the earlier stages call, and that their stand-ins define
// while the synthesis stage is not linked: a test may not include a later
// stage.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct AlternativesList;
struct WordRecord;

inline constexpr char kCommaText[] = ",\x01";  // a comma and the joining blank

void PrependWordToTranslation(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form);
void PrependTextToTranslation(CEngine* engine, int16_t i, const char* t, int16_t glue, int16_t mode);
void PrependGluedText(CEngine* engine, int16_t i, const char* t);
void InsertWordIntoTranslation(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form);
void AppendItemToEveryVariant(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form);
void AppendWordToTranslation(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form,
                             int16_t mode, int16_t place);

int16_t RemoveVariantPrefix(CEngine* engine, int16_t i, const char* t, int16_t whole);
int16_t RemoveLeadingComma(CEngine* engine, int16_t i);
void MarkCommaVariants(CEngine* engine, int16_t i);
int16_t InsertCommaBefore(CEngine* engine, int16_t c, int16_t b, int16_t flags);
int16_t HasInnerComma(const char* text);
int16_t AllVariantsBeginWith(CEngine* engine, int16_t i, const char* t);

int16_t CutLastVariantWords(CEngine* engine, int16_t i, int16_t mode);
int16_t VariantsShareLastWord(CEngine* engine, int16_t i);
int16_t ExtractCommonLeadingWords(AlternativesList* list, char* out, char sep);
int16_t ExtractWordCommonLeadingWords(CEngine* engine, int16_t i, char* out, char sep);

int16_t MergeSlotVariants(CEngine* engine, WordRecord* source, WordRecord* target);
int16_t MergeWordRun(CEngine* engine, int16_t a, int16_t b);
int16_t AppendSlotVariants(CEngine* engine, WordRecord* source, WordRecord* target, int16_t passOn);
int16_t AppendVariantGroupToSlot(CEngine* engine, WordRecord* source, int16_t k, WordRecord* target,
                                 int16_t passOn);
int16_t CombineWordTranslations(CEngine* engine, int16_t a, int16_t b);

}  // namespace en_es
