// PREFIX source: one record a line, "prefix english" (the English text may be
// left out for an empty one; for English to Spanish it is the Spanish
// rendering). Exactly 40 records (38 in the English layout) in strictly
// ascending byte order of the prefix (code page 850).
#include "engine/spanish_english/core/prefix_table.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

using namespace es_en;

namespace tables {

static_assert(kSePrefixLayout.records == kPrefixRecords);

namespace {

// A length byte and the text, padded with zeros to 1 + maxLength bytes.
void PutField(CByteWriter& out, const std::string& text, int maxLength) {
  out.U8(static_cast<uint8_t>(text.size()));
  out.Bytes(text);
  for (size_t i = text.size(); i < size_t(maxLength); ++i) out.U8(0);
}

void Check(bool ok, const std::string& file, int line, const std::string& message) {
  if (!ok) throw CSourceError(file, line, message);
}

}  // namespace

Bytes BuildPrefixFile(const std::string& source, const PrefixLayout& layout) {
  const std::vector<SourceLine> lines = ReadSourceLines(source);
  CByteWriter out;
  std::string previous;
  for (size_t i = 0; i < lines.size(); ++i) {
    const SourceLine& line = lines[i];
    const std::vector<std::string> words = SplitWords(line.text);
    Check(words.size() <= 2, source, line.number, "a record is a prefix and its English text");
    const std::string prefix = ToEngineText(words[0], source, line.number);
    const std::string english = words.size() > 1 ? ToEngineText(words[1], source, line.number) : "";
    Check(prefix.size() <= size_t(kPrefixMaxLength), source, line.number,
          "a prefix has at most 7 characters: " + words[0]);
    Check(english.size() <= size_t(kPrefixTextMaxLength), source, line.number,
          "an English text has at most 10 characters");
    Check(i == 0 || prefix > previous, source, line.number,
          "prefixes must stand in strictly ascending order: " + words[0]);
    PutField(out, prefix, kPrefixMaxLength);
    PutField(out, english, kPrefixTextMaxLength);
    previous = prefix;
  }
  Check(lines.size() == size_t(layout.records), source, lines.empty() ? 0 : lines.back().number,
        "the table needs exactly " + std::to_string(layout.records) + " prefixes, not " +
            std::to_string(lines.size()));
  return out.Data();
}

}  // namespace tables
