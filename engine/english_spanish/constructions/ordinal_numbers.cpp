// Ordinals written in digits ("1st", "22nd", "3-rd"): the look-up record
// becomes an ordinal adjective whose text is the digits.
#include <cstring>
#include <string>

#include "engine/english_spanish/constructions/numerals.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/constructions/ordinal_numbers.h"

namespace en_es {
namespace {

constexpr char kOrdinalDigits[] = "0123456789.,/";
constexpr const char* kOrdinalEndings[] = {"st", "th", "nd", "d", "h", "rd"};
constexpr char kOrdinalCode[] = "a00000q0a                   ";  // 28 positions
static_assert(sizeof kOrdinalCode == 29);

}  // namespace

int16_t ParseOrdinalNumber(CEngine* engine, const char* text) {
  if (engine == nullptr || text == nullptr) return 0;
  std::string plain(text, strnlen(text, 1024));
  if (const size_t hyphen = plain.find('-'); hyphen != std::string::npos) plain.erase(hyphen, 1);
  const size_t run = plain.find_first_not_of(kOrdinalDigits);
  if (run == std::string::npos) return 0;
  const std::string digits = plain.substr(0, run);
  // A bare ending ("th") or separators alone are no number.
  if (digits.find_first_of("0123456789") == std::string::npos) return 0;
  const std::string ending = plain.substr(run);
  bool known = false;
  for (const char* e : kOrdinalEndings) known = known || ending == e;
  if (!known) return 0;

  ResetCurrentToken(engine, digits.c_str());
  DictEntryRecord& record = engine->entryRecords[0];
  std::memcpy(record.code, kOrdinalCode, sizeof kOrdinalCode - 1);
  std::string translation = digits.substr(0, kTranslationSize - 2) + "#";
  std::memcpy(record.translation, translation.c_str(), translation.size() + 1);
  // The value of the digits, the separators left out; big values stop early.
  int32_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') continue;
    value = value * 10 + (c - '0');
    if (value > 20) break;
  }
  if (value <= 20) {
    const int16_t a = AdjectiveParadigmBase();
    record.paradigms[0] = int16_t(value == 1 || value == 3 ? a + 18 : a + 1);
    record.forms[0] = 1;
  }
  return 1;
}

}  // namespace en_es
