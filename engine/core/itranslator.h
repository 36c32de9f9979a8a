// The translator interface of an engine module and the host's callback
// interfaces, as the host and the engine meet across the module boundary.
//
// Conventions:
// - Every interface is an abstract class over IUnknown whose virtual functions
//   stand in slot order (no virtual destructor); the slot numbers in the
//   comments count IUnknown's three operations as 0 to 2. Never reorder.
// - Text `char*` is engine text, code page 850, NUL-terminated unless a length
//   is passed. Wide text is UTF-16 in char16_t (never wchar_t).
// - Results are HRESULTs; callers test only for a negative result. S_FALSE
//   means "the translator has no engine yet" wherever an engine is needed.
// - Ownership: text passed in stays the caller's; an object passed in is
//   AddRef'ed by the engine only where it keeps it (the dictionary). Buffers
//   the engine fills belong to the caller and are sized by the caller.
// - Locks: the translator serialises its operations on its own object lock;
//   GetCapability and NormalizeSpacing take none, and the wide-text slots 19,
//   21 and 22 take none either (a caller must not overlap them with other
//   operations of the same translator).
#pragma once

#include <cstdint>

#include "platform/com/com.h"

struct IDictionaryBase;  // the dictionary database object (platform/zelvoldb)

namespace zelvo {

struct CEngineFrame;  // the engine context, opaque to the host

// Host objects of the text-object and wide-text operations; declared by the
// code that calls them.
struct IHostTextObject;
struct IHostPropertyBag;
struct IWideTranslationSink;

// Class ids of the two engine classes, one per direction module.
constexpr CLSID CLSID_SpanishEnglishEngine = MakeGuid("{B9AF67AB-CD3B-11D5-9A30-00E029485408}");
constexpr CLSID CLSID_EnglishSpanishEngine = MakeGuid("{B9AF6797-CD3B-11D5-9A30-00E029485408}");

// The interface id the host asks for.
constexpr IID IID_ITranslator = MakeGuid("{37E47A81-2C4E-11D6-B392-00E029424B73}");

// Every id that names the one ITranslator table (IID_ITranslator among them):
// QueryInterface answers the same pointer for each.
constexpr IID kTranslatorInterfaceIds[] = {
    MakeGuid("{37E47A80-2C4E-11D6-B392-00E029424B73}"),
    MakeGuid("{37E47A81-2C4E-11D6-B392-00E029424B73}"),
    MakeGuid("{37E47A82-2C4E-11D6-B392-00E029424B73}"),
    MakeGuid("{47957D71-BFEF-11D6-9AE3-00E029485408}"),
    MakeGuid("{5937DFA1-1754-11D7-9B27-00E029485408}"),
    MakeGuid("{B02CAED1-5DD2-11D7-9B50-00E029485408}"),
    MakeGuid("{C018B3F1-763F-11D7-9B60-00E029485408}"),
};
static_assert(sizeof(kTranslatorInterfaceIds) / sizeof(IID) == 7);

// The host's callback object for one Translate call. The engine never calls
// its IUnknown operations and ignores the answers except where noted.
struct ITranslationSink : IUnknown {
  // 3: the target text of one window; `text` is not NUL-terminated within
  // `length`.
  virtual HRESULT PutTranslation(uint16_t length, const char* text) = 0;
  // 4: a word that stays in the source language.
  virtual HRESULT PutSourceWord(const char* word, CEngineFrame* engine) = 0;
  // 5: the length of a reserved word starting at `position`; the engine
  // presets *length to 0 and a failing answer counts as 0.
  virtual HRESULT GetReservedWordLength(const char* position, int16_t* length) = 0;
  // 6: the 326-byte reserved-word entry of `text`; called only after slot 5
  // gave a length. A failing answer means there is no entry.
  virtual HRESULT GetReservedWordEntry(const char* text, char* entry) = 0;
  // 7: the option bits of the request; preset to 0, a failure resets them to 0.
  // `reserved` is always 0.
  virtual HRESULT GetOptionFlags(int32_t* flags, int32_t reserved) = 0;
  // 8: word offsets, four values per span (source first, source last, target
  // first, target last); `count` is the number of values.
  virtual HRESULT PutWordOffsets(int32_t count, int32_t* values) = 0;

 protected:
  ~ITranslationSink() = default;
};

// The caller's receiver of the ALGO data file (ITranslator::GetAlgoData).
struct IAlgoReceiver : IUnknown {
  // 3: not called by the engine.
  virtual HRESULT Reserved3() = 0;
  // 4: the whole file; `bytes` lives only for the call. *result is not read.
  virtual HRESULT ReceiveAlgoData(const unsigned char* bytes, int32_t size, int32_t* result) = 0;

 protected:
  ~IAlgoReceiver() = default;
};

// The Spanish-to-English module's interface, 23 slots. Slot 0 to 2 are IUnknown.
struct ITranslator : IUnknown {
  // 3: binds the translator to its data folder (ending in '/'), its two-letter
  // data-file extension and the dictionary; loads the process-wide tables on
  // the first engine of the process. E_INVALIDARG, E_FAIL (load failed or an
  // engine exists), E_OUTOFMEMORY.
  virtual HRESULT Initialize(const char* dataDir, const char* ext, IDictionaryBase* dictionary) = 0;
  // 4, 5: S_OK with an engine, S_FALSE without; nothing is written.
  virtual HRESULT IsReady(int32_t* notNull) = 0;
  virtual HRESULT IsReady2(int32_t* notNull) = 0;
  // 6: *out gets the dictionary with a reference for the caller.
  virtual HRESULT GetDictionary(IDictionaryBase** out) = 0;
  // 7: exchanges the dictionary; the engine takes its own reference.
  virtual HRESULT SetDictionary(IDictionaryBase* dictionary) = 0;
  // 8: translates `text`; the result arrives through `sink`, window by window.
  virtual HRESULT Translate(const char* text, ITranslationSink* sink) = 0;
  // 9: translates a phrase of under 256 characters into `out` (bufSize >= 256).
  virtual HRESULT TranslatePhrase(const char* text, int16_t bufSize, char* out) = 0;
  // 10: *known = whether the dictionary knows the word.
  virtual HRESULT IsKnownWord(const char* word, int32_t* known) = 0;
  // 11: single-word look-up service for a host.
  virtual HRESULT LookUpWord(int32_t typeAndFlags, int32_t dictNumber, const char* word,
                             unsigned char* buffer, int32_t bufferLength,
                             int32_t* answerLength) = 0;
  // 12: one English word form into `out` (bufLen bytes with the NUL).
  virtual HRESULT InflectWord(int32_t flags, const char* stem, int32_t code, int32_t form,
                              int16_t bufLen, char* out) = 0;
  // 13: translates a text object into another, in pieces.
  virtual HRESULT TranslateTextObject(IHostTextObject* source, IHostTextObject* target) = 0;
  // 14: hands the ALGO data file to `receiver`; needs no engine.
  virtual HRESULT GetAlgoData(IAlgoReceiver* receiver) = 0;
  // 15: re-selects translation variants from the bag's "VAR_TR<n>" values;
  // *out gets a new host string.
  virtual HRESULT ReselectVariants(IHostPropertyBag* properties, const char16_t* first,
                                   const char16_t* separator, const char16_t* last,
                                   char16_t** out) = 0;
  // 16: *out = 1 for capability 1, else 0.
  virtual HRESULT GetCapability(int32_t what, int32_t* out) = 0;
  // 17: as slot 11 with a status answer.
  virtual HRESULT LookUpWordEx(int32_t typeAndFlags, int32_t dictNumber, const char* word,
                               unsigned char* buffer, int32_t bufferLength, int32_t* status,
                               int32_t* answerLength) = 0;
  // 18: one blank around punctuation, blank runs folded; *count = written + 1.
  virtual HRESULT NormalizeSpacing(const char* in, char* out, int32_t outSize, int16_t* count) = 0;
  // 19: wide text through slot 22, chunk by chunk.
  virtual HRESULT TranslateTextObjectChunks(const char16_t* text, IWideTranslationSink* outer) = 0;
  // 20: TranslatePhrase over UTF-16 text.
  virtual HRESULT TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) = 0;
  // 21: translates one source text object into a target text object.
  virtual HRESULT TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) = 0;
  // 22: translates wide text; the result goes to `outer`.
  virtual HRESULT TranslateTextW(const char16_t* text, IWideTranslationSink* outer) = 0;

 protected:
  ~ITranslator() = default;
};

// The translator's batch interface, answered by QueryInterface of both
// modules beside the tables above: a host hands several requests at once so
// that the engine may start on a later one while it finishes an earlier one.
constexpr IID IID_ITranslatorBatch = MakeGuid("{02E3CB9B-DA82-43FA-B608-43C26CD68E94}");

struct ITranslatorBatch : IUnknown {
  // 3: the same as Translate(texts[i], sinks[i]) for each i from 0 to
  // count - 1, in that order, under one hold of the object lock: each sink
  // gets what Translate would give it, before the next sink gets anything
  // but its reserved-word and option questions, which may come earlier and
  // from another thread. A failing request leaves its sink with what it got
  // and the rest are still translated; the answer is the first failure, else
  // S_OK (S_FALSE without an engine). E_INVALIDARG for a negative count or a
  // missing text or sink, before any is translated.
  virtual HRESULT TranslateBatch(int32_t count, const char* const* texts, ITranslationSink* const* sinks) = 0;

 protected:
  ~ITranslatorBatch() = default;
};

// The interface id the English-to-Spanish module answers besides the seven.
constexpr IID IID_ITranslator2Extra = MakeGuid("{C38D4F8C-535E-4DB6-906B-E933AC617752}");

// The English-to-Spanish module's interface, 24 slots: ITranslator's
// operations with InflectWordEx inserted as slot 21 before the two wide-text
// operations; GetAlgoData takes an unused value, slot 19 a text object, and
// slot 18 reads host text (Windows code page).
struct ITranslator2 : IUnknown {
  virtual HRESULT Initialize(const char* dataDir, const char* ext, IDictionaryBase* dictionary) = 0;  // 3
  virtual HRESULT IsReady(int32_t* notNull) = 0;                                                      // 4
  virtual HRESULT IsReady2(int32_t* notNull) = 0;                                                     // 5
  virtual HRESULT GetDictionary(IDictionaryBase** out) = 0;                                           // 6
  virtual HRESULT SetDictionary(IDictionaryBase* dictionary) = 0;                                     // 7
  virtual HRESULT Translate(const char* text, ITranslationSink* sink) = 0;                            // 8
  virtual HRESULT TranslatePhrase(const char* text, int16_t bufSize, char* out) = 0;                  // 9
  virtual HRESULT IsKnownWord(const char* word, int32_t* known) = 0;                                  // 10
  virtual HRESULT LookUpWord(int32_t flags, int32_t type, const char* word, unsigned char* buffer,
                             int32_t bufferLength, int32_t* answerLength) = 0;                        // 11
  virtual HRESULT InflectWord(int32_t flags, const char* stem, int32_t paradigm, int16_t form,
                              int16_t bufSize, char* out) = 0;                                        // 12
  virtual HRESULT TranslateTextObject(IHostTextObject* source, IHostTextObject* target) = 0;          // 13
  virtual HRESULT GetAlgoData(IAlgoReceiver* receiver, int32_t unused) = 0;                           // 14
  virtual HRESULT ReselectVariants(IHostPropertyBag* bag, const char16_t* first, const char16_t* separator,
                                   const char16_t* last, char16_t** out) = 0;                         // 15
  virtual HRESULT GetCapability(int32_t what, int32_t* out) = 0;                                      // 16
  virtual HRESULT LookUpWordEx(int32_t flags, int32_t type, const char* word, unsigned char* buffer,
                               int32_t bufferLength, int32_t* status, int32_t* answerLength) = 0;     // 17
  // Host text in, engine text out; *count = characters the rules appended + 1,
  // also those that did not fit.
  virtual HRESULT NormalizeSpacing(const char* text, char* out, int32_t outSize, int16_t* count) = 0;  // 18
  virtual HRESULT TranslateTextObjectChunks(IHostTextObject* document, IWideTranslationSink* outer) = 0;  // 19
  virtual HRESULT TranslatePhraseW(const char16_t* text, int16_t bufSize, char16_t* out) = 0;         // 20
  virtual HRESULT InflectWordEx(int32_t flags, const char* stem, int32_t paradigm, int16_t form, char extra,
                                int16_t bufSize, char* out) = 0;                                      // 21
  virtual HRESULT TranslateTextObjects(IHostTextObject* source, IHostTextObject* target) = 0;         // 22
  virtual HRESULT TranslateTextW(const char16_t* text, IWideTranslationSink* outer) = 0;              // 23

 protected:
  ~ITranslator2() = default;
};

}  // namespace zelvo
