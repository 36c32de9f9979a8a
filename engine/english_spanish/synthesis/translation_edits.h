// Words, texts and commas added to the translation variants of a word,
// leading texts and shared leading words taken out, and the variants of two
// words merged or folded into one word slot.
//
// The operations are the synthesis stage's; the earlier stages reach them
// through the hooks of core/later_rules.h and core/synthesis_hooks.h. Each
// reads the word's variants into an alternatives list, changes them and
// writes them back (translation format: alternatives.h). A text put in front
// of an item joins the item's own text, so that the inflection realises the
// whole item; a word with a paradigm other than 32000 becomes an item of its
// own. Additions past 32 items are refused item by item, the merges as a
// whole. Results are 1 for done or true and 0 otherwise.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;
struct AlternativesList;
struct WordRecord;

inline constexpr char kCommaText[] = ",\x01";  // a comma and the joining blank

// ---- Words and texts added ----------------------------------------------------------
// w in front of every variant: joined to a fixed first item (directly before
// a lone ",:;!?"), else as an item (w, p, f) of its own.
void PrependWordToTranslation(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form);
// t in front of every variant's first item (mode 0), of the reflexive
// variants only (mode 1) or of the others (mode 2); with glue the last
// character of t becomes the joining blank.
void PrependTextToTranslation(CEngine* engine, int16_t i, const char* t, int16_t glue, int16_t mode);
// t ends in a blank ("el ", "de "), which becomes the joining blank.
void PrependGluedText(CEngine* engine, int16_t i, const char* t);
void InsertWordIntoTranslation(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form);
void AppendItemToEveryVariant(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form);
// A new item behind every variant (mode 0), behind the reflexive ones (1) or
// the others (2); place 1 puts it behind the variant's last verb item.
void AppendWordToTranslation(CEngine* engine, int16_t i, const char* w, int16_t paradigm, int16_t form,
                             int16_t mode, int16_t place);

// ---- Leading texts and commas ---------------------------------------------------------
// t off the front of every variant that begins with it (with whole, only as
// a whole word); also on token i in the lexical stage.
int16_t RemoveVariantPrefix(CEngine* engine, int16_t i, const char* t, int16_t whole);
int16_t RemoveLeadingComma(CEngine* engine, int16_t i);
// One comma text in front of every variant.
void MarkCommaVariants(CEngine* engine, int16_t i);
// A comma before word c when Spanish needs one (b: the clause boundary;
// flags 1 and 2 leave out parts of the conjunction test). 1 when a comma was
// put in, and also before a conjunction of subclass 'c' right after a comma,
// where none is needed.
int16_t InsertCommaBefore(CEngine* engine, int16_t c, int16_t b, int16_t flags);
int16_t HasInnerComma(const char* text);
int16_t AllVariantsBeginWith(CEngine* engine, int16_t i, const char* t);

// ---- Cuts -----------------------------------------------------------------------------------
// Mode 0 cuts every variant's last word; mode 1 is VariantsShareLastWord.
int16_t CutLastVariantWords(CEngine* engine, int16_t i, int16_t mode);
int16_t VariantsShareLastWord(CEngine* engine, int16_t i);
// The leading words all variants' first items share, with sep behind them,
// into out (128 bytes), and off the items.
int16_t ExtractCommonLeadingWords(AlternativesList* list, char* out, char sep);
int16_t ExtractWordCommonLeadingWords(CEngine* engine, int16_t i, char* out, char sep);

// ---- Merges -----------------------------------------------------------------------------------
// target's variants become every source variant followed by every target
// variant; 0 and nothing changed past 32 items.
int16_t MergeSlotVariants(CEngine* engine, WordRecord* source, WordRecord* target);
// Folds each of the words a .. b-1 into the next one.
int16_t MergeWordRun(CEngine* engine, int16_t a, int16_t b);
int16_t AppendSlotVariants(CEngine* engine, WordRecord* source, WordRecord* target, int16_t passOn);
int16_t AppendVariantGroupToSlot(CEngine* engine, WordRecord* source, int16_t k, WordRecord* target,
                                 int16_t passOn);
// Word a's variants in front of word b's, paired by their order when the two
// share a link mark, every one with every one otherwise; a is left empty. 0
// and both unchanged for bad indexes or past 32 items.
int16_t CombineWordTranslations(CEngine* engine, int16_t a, int16_t b);

}  // namespace en_es
