// The output sink of the Spanish-to-English engine on the text-object and
// wide-text paths: the framework's COutputSink with this engine's property
// lists of the output spans, its reported-word spans and the resolution of the
// reserved-word placeholders of the wide result.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/output_sink.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

class CEngine;

class CSeOutputSink : public COutputSink {
 public:
  using COutputSink::COutputSink;

  // Appends the piece and one property list per output span of the window;
  // E_UNEXPECTED when a variant list is inconsistent.
  HRESULT PutTranslation(uint16_t length, const char* text) override;
  // Records the source span of the engine's reported word; E_FAIL without one.
  HRESULT PutSourceWord(const char* word, CEngineFrame* caller) override;

 protected:
  void ResolvePlaceholders(std::u16string* wide) override;
};

// True when output word k's text begins (behind one bracket or quote) with a
// reserved text of the request's sink followed by '&' or '#'. False without
// a COutputSink.
bool HasReservedPrefix(CEngine* engine, int k);

}  // namespace es_en
