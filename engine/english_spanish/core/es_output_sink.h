// The output sink of the English-to-Spanish engine on the text-object and
// wide-text paths: the framework's COutputSink with this engine's property
// lists, its reported-word spans and its final transfer with the Spanish
// conversions; it reads an en_es::CEngine.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/core/word_info_table.h"
#include "engine/english_spanish/core/framework_names.h"

namespace zelvo {
struct ReservedWordTable;
}  // namespace zelvo

namespace en_es {

class CEngine;

// Output item i of the table as the sink reads it.
struct OutputItem {
  int32_t sourceStart = 0;
  int32_t sourceLength = 0;
  int32_t targetStart = 0;
  int32_t targetLength = 0;
  int16_t link = kLinkCleared;
  const char* text = "";
  int16_t wordIndex = 0;
  int32_t flags = 0;
  const WordInfo* record = nullptr;  // null outside the items
};

// Copies item i; outside the items zeros and link -2.
void ReadOutputItem(const CWordInfoTable& table, int32_t i, OutputItem* item);
// The slot's char value when its flag bit 0 is set, else 0.
char PropertySlotChar(const PropertySlot& slot);
// The slot's string when its flag bit 3 is set, else null.
const char* PropertySlotString(const PropertySlot& slot);
// The same on slot 0 to 3 of a record (other slots: 0 or null).
char WordInfoSlotChar(const WordInfo* record, int slot);
const char* WordInfoSlotString(const WordInfo* record, int slot);
char OutputItemSlotChar(const CWordInfoTable& table, int32_t i, int slot);

class CEsOutputSink : public COutputSink {
 public:
  // Text-object mode: keeps a reference to each object.
  CEsOutputSink(CEngine* engine, const ReservedWordTable* reserved, IHostTextObject* source,
                IHostTextObject* target);
  // Wide mode: outer is not referenced; it must outlive the sink.
  CEsOutputSink(CEngine* engine, const ReservedWordTable* reserved, IWideTranslationSink* outer);
  ~CEsOutputSink() override;

  // Appends the piece and, per output item of the window, its property list
  // and spans; E_UNEXPECTED when a word's variant record is inconsistent.
  HRESULT PutTranslation(uint16_t length, const char* text) override;
  // Keeps the source span of the engine's reported token; E_FAIL without one.
  HRESULT PutSourceWord(const char* word, zelvo::CEngineFrame* caller) override;

  // The wide result of the collected output: to the outer object, or into
  // the target object with one range per output item and its properties.
  // 0, the host's first failure, or E_ABORT for a value above 1023 characters.
  HRESULT FinishTranslation();
  // The collected output as host text (what FinishTranslation hands over).
  std::u16string BuildWideText() const;

  CEngine* esEngine;
  const ReservedWordTable* reservedTable;

 private:
  HRESULT WriteTargetObject(const std::u16string& result);
  IHostTextObject* heldSource_ = nullptr;
  IHostTextObject* heldTarget_ = nullptr;
};

}  // namespace en_es
