// What the framework asks of the engine of a module: one table of functions,
// filled by the engine's driver at the top of its ladder and registered once
// when the module loads (RegisterEngineRules). The translator object, its
// class factory and the data-file loading call the engine only through it,
// so the framework names no rule of either engine.
//
// Conventions:
// - The engine context travels as its CEngineFrame; each engine casts it back
//   to its own CEngine. A frame is used only under its translator's object
//   lock.
// - The operation functions run inside the translator's GuardCall, under the
//   object lock, with an engine; text is engine text (code page 850) unless a
//   slot says host text, wide text UTF-16.
// - A null entry means "the engine has nothing to do here" where the entry
//   says so; the other entries are required.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/com.h"

struct IDictionaryBase;

namespace zelvo {

class CTranslator;
struct CEngineFrame;
struct IHostTextObject;
struct IWideTranslationSink;

// Which interface table the translator object hands out.
enum class TranslatorFace : int32_t {
  kTranslator,   // ITranslator, 23 slots
  kTranslator2,  // ITranslator2: InflectWordEx as slot 21, 24 slots
};

struct EngineRules {
  // ---- The module ------------------------------------------------------------
  CLSID classId;                  // the class DllGetClassObject answers
  TranslatorFace face;
  const IID* extraInterfaceId;    // answered besides the seven ids; null: none
  bool liveObjectsKeepModule;     // DllCanUnloadNow waits for translators and factories too

  // ---- Process-wide tables, under g_moduleLock ---------------------------------
  // Loads the engine's data files from dataDir + stem + ext; 0 or the loader's
  // code (the message in g_lastLoadError). The framework frees what a failed
  // load left.
  int16_t (*loadDataFiles)(IDictionaryBase* dictionary, const char* dataDir, const char* ext);
  void (*freeSharedTables)();
  // Hands later stages' rules to earlier ones before an engine is made; null: none.
  void (*installStageHooks)();
  // Told of the dictionary at Initialize, before the arguments are checked; null: none.
  void (*notifyDictionary)(IDictionaryBase* dictionary);

  // ---- Engine context ----------------------------------------------------------
  // Null when the engine or a buffer cannot be had.
  CEngineFrame* (*createEngine)(IDictionaryBase* dictionary);
  void (*destroyEngine)(CEngineFrame* engine);
  // Stores the dictionary (no reference taken) and queries its look-up interfaces.
  void (*attachDictionary)(CEngineFrame* engine, IDictionaryBase* dictionary);
  // Releases the dictionary and the look-up interfaces held by the engine.
  void (*releaseDictionary)(CEngineFrame* engine);
  IDictionaryBase* (*dictionaryOf)(CEngineFrame* engine);

  // ---- Operations of the translator --------------------------------------------
  // Slot 8: translates text through the host's sink, window by window.
  void (*translate)(CEngineFrame* engine, const char* text, struct ITranslationSink* sink);
  // Slot 9: the phrase (at most 255 characters) into out (256 bytes or more).
  HRESULT (*translatePhrase)(CEngineFrame* engine, const char* text, char* out);
  // Slot 20: the same over UTF-16 text of at most 255 units.
  HRESULT (*translatePhraseW)(CEngineFrame* engine, const char16_t* text, char16_t* out);
  // Slot 10: 1 when the dictionary knows the word, else 0.
  int32_t (*isKnownWord)(CEngineFrame* engine, const char* word);
  // Slots 11 (kind 1, status null) and 17 (kind 2): the single-word look-up
  // service; `wideHeader` is the caller's 0x8000 flag, `flags` the rest.
  // Answers the length written.
  int32_t (*lookUpWord)(CEngineFrame* engine, int16_t kind, int32_t wideHeader, int32_t dictNumber,
                        const char* word, unsigned char* buffer, int32_t bufferLength, int32_t* status,
                        int32_t flags);
  // Slot 12: form `form` of `stem` in paradigm `code` into out (1025 bytes).
  void (*buildWordForm)(CEngineFrame* engine, const char* stem, int16_t code, int16_t form, char* out,
                        uint32_t flags);
  // Slot 18: the language whose conversion the spaced text goes through, and
  // whether *count counts the characters that did not fit as well.
  int16_t spacingLanguage;
  bool spacingCountsAll;
  // Slots 21 and 22 (the text-object pair and wide text); they take the
  // object lock themselves where their engine does.
  HRESULT (*translateTextObjects)(CTranslator* translator, IHostTextObject* source, IHostTextObject* target);
  HRESULT (*translateTextW)(CTranslator* translator, const char16_t* text, IWideTranslationSink* outer);
  // Slot 15: the variants joined into *result; a failure ends the slot with E_FAIL.
  HRESULT (*reselectVariants)(CEngineFrame* engine, const std::u16string& first,
                              const std::vector<std::u16string>& variants, const std::u16string& separator,
                              const std::u16string& last, std::u16string* result);
  // The batch interface: requests [0, count) as `translate` would run them
  // one after another, with *done counting those finished; a failure thrown
  // out of it belongs to request *done. Null: the translator calls
  // `translate` for each.
  void (*translateBatch)(CEngineFrame* engine, int32_t count, const char* const* texts,
                         struct ITranslationSink* const* sinks, int32_t* done) = nullptr;
};

// Makes `rules` the module's table; the module does this once as it loads,
// before any class object is asked for. The table must outlive the module.
void RegisterEngineRules(const EngineRules* rules);
// The registered table; null before RegisterEngineRules.
const EngineRules* RegisteredEngineRules();

}  // namespace zelvo
