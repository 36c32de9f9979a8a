// Variant properties of the words, the text conversions with the private
// codes and the reserved-word markers.
#include "engine/english_spanish/core/property_exchange.h"

#include <cstdio>
#include <cstring>

#include "engine/core/output_sink.h"
#include "engine/core/reserved_words.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "platform/kelds40/kelds40.h"

namespace en_es {
namespace {

constexpr int32_t kLongVariantsFlag = 0x10;

struct PrivateCode {
  unsigned char byte;
  char16_t unit;
};
constexpr PrivateCode kPrivateCodes[] = {{0xC1, 0x2026}, {0xFC, 0x2116}, {0xDA, 0x00A3}, {0xC8, 0x20AC}};
static_assert(sizeof(kPrivateCodes) / sizeof(kPrivateCodes[0]) == 4);

// Appends one property (PropertyList::Add lives with the framework's sink
// operations, which this engine does not link).
void AddProperty(PropertyList& list, const std::string& name, const std::string& value, int16_t type) {
  // The three vectors run in parallel: index k must name the same property in each, so they grow
  // together.
  list.names.push_back(name);
  list.values.push_back(value);
  list.types.push_back(type);
}

std::string Name(const char* format, int a, int b = 0) {
  char name[64];
  // A format with a single %d ignores b. Names longer than 63 characters would be cut.
  std::snprintf(name, sizeof name, format, a, b);
  return name;
}

}  // namespace

HRESULT EngineTextToWide(COutputSink*, int16_t language, const char* text, std::u16string* out, int32_t count) {
  if (count == 0) return 0;
  // The count is checked before anything is appended, so *out is unchanged on failure. The text is
  // read by count and not up to a NUL.
  if (count < 0 || count > kWideCountMax) return E_ABORT;
  for (int32_t i = 0; i < count; ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    char16_t unit = 0;
    for (const PrivateCode& code : kPrivateCodes)
      if (code.byte == byte) unit = code.unit;
    // Bytes outside the table take two steps, OEM to ANSI and ANSI to UTF-16, one character at a
    // time.
    if (unit == 0) {
      char ansi = 0;
      ConvertOemToAnsiN(language, text + i, &ansi, 1);
      ConvertAnsiToWideN(language, &ansi, &unit, 1);
    }
    out->push_back(unit);
  }
  return 0;
}

void WideToEngineTextEs(const std::u16string& wide, std::string* out) {
  out->clear();
  for (char16_t unit : wide) {
    char byte = 0;
    for (const PrivateCode& code : kPrivateCodes)
      if (code.unit == unit) byte = char(code.byte);
    if (byte == 0) {
      const char ansi = ConvertWideCharToAnsi(unit);
      // Units in the Cyrillic block, U+0400 to U+04FF, are converted with language 2 and the rest
      // with 1: U+0416 takes 2, U+00F1 takes 1.
      const int16_t language = unit >= 0x400 && unit <= 0x4FF ? 2 : 1;
      ConvertAnsiToOemN(language, &ansi, &byte, 1);
    }
    out->push_back(byte);
  }
}

void ExportVariantWord(CEngine* e, const char* text, int a, int d, int w, bool last) {
  COutputSink* sink = e->outputSink;
  // The list for a must exist already, since this function does not grow variantLists as
  // ExportVariantProperties does.
  if (sink == nullptr || a < 1 || size_t(a) > sink->variantLists.size()) return;
  PropertyList& list = sink->variantLists[size_t(a) - 1];
  AddProperty(list, Name("VAR_TR%dWORD%d", d, w), text, kPropEnglish);
  // variantText gathers the words across calls, so a variant's words must arrive in order and
  // without another variant's in between. "casa" and then "blanca" with last set give "casa
  // blanca" as VAR_TR1; clearing it afterwards starts the next variant empty.
  sink->variantText += text;
  if (!last) {
    sink->variantText += ' ';
    return;
  }
  AddProperty(list, Name("VAR_TR%d", d), sink->variantText, kPropEnglish);
  sink->variantText.clear();
}

const char* GetPartTextByNumber(const WordInfo* record, int16_t number) {
  for (int k = 0; k < kWordInfoParts; ++k)
    if (record->partNumbers[k] == number) return record->partTexts[k];
  // Without a matching part number the word text is the answer.
  return record->text;
}

int ExportVariantProperties(CEngine* e, const AlternativesList* list, int16_t a) {
  COutputSink* sink = e->outputSink;
  if (sink == nullptr || e->outerObject != nullptr || (e->optionFlags & kLongVariantsFlag) == 0) return 0;
  if (a < 1 || a >= kWordRecordCount) return 0;
  const WordRecord& w = e->words[a];
  // The last paradigm slot serves as the record id only when the slot before it is 0; otherwise id
  // 0 is looked up.
  const int32_t id = w.paradigms[kWordArraySize - 2] == 0 ? w.paradigms[kWordArraySize - 1] : 0;
  WordInfo* record = e->wordInfo.Record(id);
  if (record != nullptr) record->wordIndex = a;
  // Grown before the reference is taken, because a resize could move the lists and leave props
  // dangling.
  if (sink->variantLists.size() < size_t(a)) sink->variantLists.resize(size_t(a));
  PropertyList& props = sink->variantLists[size_t(a) - 1];
  int16_t link = kLinkNoToken;
  e->wordInfo.GetKind(id, &link);
  // d numbers the variants and c the parts within one, both from 1.
  int d = 1, c = 1;
  std::string identifier;
  for (int k = 0; k < CountParts(list); ++k) {
    const char* text = GetPartText(list, k);
    const int16_t third = GetPartThirdValue(list, k);
    AddProperty(props, Name("VAR_TR%dBASE%d", d, c), text, kPropEnglish);
    AddProperty(props, Name("VAR_TR%dBASE%dOEM", d, c), text, kPropWindowsText);
    AddProperty(props, Name("VAR_DICT%d", d), std::to_string(link), kPropShort);
    AddProperty(props, Name("VAR_KEY%d", d), record != nullptr ? GetPartTextByNumber(record, int16_t(third / 100 + 1)) : "",
              kPropSourceText);
    AddProperty(props, Name("VAR_TR%dNTP%d", d, c), std::to_string(GetPartParadigm(list, k)), kPropShort);
    AddProperty(props, Name("VAR_TR%dOFS%d", d, c), std::to_string(GetPartForm(list, k)), kPropShort);
    // Text and paradigm of each part are strung together: "casa" with 12 and "blanca" with 30 give
    // "casa12blanca30".
    identifier += text + std::to_string(GetPartParadigm(list, k));
    // A zero flag means that the variant has more parts. The properties below are written once, at
    // its last part, when c equals the number of parts.
    if (list->parts[k].endFlag == 0) {
      ++c;
      continue;
    }
    // Brings the value down to 1 to 100: 205 becomes 5, but 200 becomes 100, where a remainder
    // would give 0. For 205 the key above uses part number 3.
    int16_t number = third;
    while (number > 100) number = int16_t(number - 100);
    AddProperty(props, Name("VAR_TR%dCOUNT", d), std::to_string(c), kPropShort);
    AddProperty(props, Name("VAR_TRID%d", d), identifier, kPropEnglish);
    AddProperty(props, Name("VAR_TR%dVARNUM", d), std::to_string(number), kPropShort);
    identifier.clear();
    c = 1;
    ++d;
  }
  // d already points past the last closed variant, hence the minus one.
  AddProperty(props, "VAR_COUNT", std::to_string(d - 1), kPropShort);
  props.variantCount = d - 1;
  return 1;
}

bool HasReservedEntry(const ReservedWordTable* table, int n) {
  // ReservedEntryText indexes these vectors unchecked after this test, so n must lie within all
  // three.
  return table != nullptr && n >= 0 && size_t(n) < table->kinds.size() && size_t(n) < table->sources.size() &&
         size_t(n) < table->replacements.size();
}

std::u16string ReservedEntryText(const ReservedWordTable* table, int n) {
  if (!HasReservedEntry(table, n)) return {};
  return table->kinds[size_t(n)] == kReservedReplace ? table->replacements[size_t(n)] : table->sources[size_t(n)];
}

void ExpandNumberedMarkers(const ReservedWordTable* table, std::u16string* text) {
  // With a null table HasReservedEntry refuses each number and the text stays as it is. For
  // "AZJQ12X" the callback gets 12, and the character after the digits is replaced together with
  // the marker.
  ReplaceNumberedMarkers(table, text, [table](int n) { return ReservedEntryText(table, n); });
}

}  // namespace en_es
