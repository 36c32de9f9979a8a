// Weights source (LEXOMON): the rule weights of the part-of-speech scorers.
//   default W                 weight of every cell not given (50 without it)
//   ROW COL=W COL=W ...       cells of one row; COL is 0..99 or * for all
// A cell may be given once only (a '*' row fill first, then single cells
// over it), so no rule's weight is silently overwritten further down.
// ROW is 0..23 or a scorer's name: the class letter with + (evidence for) or
// - (against): t n a s x v m d h j p c, x for the unused pair 8/9. Weights are
// 0..100, the range training keeps; the file stores each as weight + 20.
#include <map>

#include "engine/spanish_english/core/group_tables.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

using namespace es_en;

namespace tables {

namespace {

constexpr char kRowClasses[] = "tnasxvmdhjpc";  // row pairs 0/1, 2/3, ...
constexpr int kDefaultWeight = 50;

int ParseRow(const std::string& text, const std::string& file, int line) {
  if (text.size() == 2 && (text[1] == '+' || text[1] == '-')) {
    const char* found = std::char_traits<char>::find(kRowClasses, sizeof kRowClasses - 1, text[0]);
    if (found != nullptr) return int(found - kRowClasses) * 2 + (text[1] == '-' ? 1 : 0);
  }
  return int(ParseNumber(text, 0, kWeightRows - 1, "a row", file, line));
}

using Rows = std::vector<std::vector<int>>;
using Given = std::vector<std::vector<bool>>;

void SetCell(Rows& rows, Given& given, int row, const std::string& cell, const std::string& file, int line) {
  const size_t equals = cell.find('=');
  if (equals == std::string::npos) throw CSourceError(file, line, "expected COL=WEIGHT, not '" + cell + "'");
  const std::string column = cell.substr(0, equals);
  const int weight = int(ParseNumber(cell.substr(equals + 1), 0, 100, "a weight", file, line));
  if (column == "*") {
    std::fill(rows[size_t(row)].begin(), rows[size_t(row)].end(), weight);
    return;
  }
  const size_t at = size_t(ParseNumber(column, 0, kWeightColumns - 1, "a column", file, line));
  if (given[size_t(row)][at])
    throw CSourceError(file, line, "weight " + column + " of row " + std::to_string(row) + " is given twice");
  given[size_t(row)][at] = true;
  rows[size_t(row)][at] = weight;
}

}  // namespace

Bytes BuildWeightsFile(const std::string& source) {
  const std::vector<SourceLine> lines = ReadSourceLines(source);
  int fallback = kDefaultWeight;
  Rows rows(kWeightRows, std::vector<int>(kWeightColumns, -1));
  Given given(kWeightRows, std::vector<bool>(kWeightColumns, false));
  for (const SourceLine& line : lines) {
    const std::vector<std::string> words = SplitWords(line.text);
    if (words[0] == "default") {
      if (words.size() != 2) throw CSourceError(source, line.number, "expected 'default WEIGHT'");
      fallback = int(ParseNumber(words[1], 0, 100, "a weight", source, line.number));
      continue;
    }
    const int row = ParseRow(words[0], source, line.number);
    for (size_t i = 1; i < words.size(); ++i) SetCell(rows, given, row, words[i], source, line.number);
  }
  CByteWriter out;
  for (const std::vector<int>& row : rows) {
    for (int weight : row) out.U8(static_cast<uint8_t>((weight < 0 ? fallback : weight) + kWeightFileBias));
    out.U8(0);  // the two bytes after each row, not read by the engine
    out.U8(0);
  }
  return out.Data();
}

}  // namespace tables
