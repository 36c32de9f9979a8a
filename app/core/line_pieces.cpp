#include "app/core/line_pieces.h"

#include <algorithm>

namespace {

constexpr std::u16string_view kListMarks = u"-*+\u2022\u2013\u2014\u00B7";
constexpr std::u16string_view kSentenceEnds = u".!?\u2026";
constexpr std::u16string_view kClosingMarks = u")]}\"'\u00BB\u201D\u2019";
constexpr std::u16string_view kClauseMarks = u",;:";

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsIn(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }

// Whether text[0, end) ends with a sentence end, maybe behind closing marks.
bool EndsSentence(std::u16string_view text, size_t end) {
  while (end > 0 && IsIn(kClosingMarks, text[end - 1])) --end;
  return end > 0 && IsIn(kSentenceEnds, text[end - 1]);
}

// Where a run longer than maxRun is cut: the start of a run of blanks with at
// most maxRun characters before it, the last after a sentence end, else the
// last after a clause mark, else the last; npos when there is none.
size_t LastCut(std::u16string_view run, size_t maxRun) {
  size_t clause = std::u16string_view::npos;
  size_t blank = std::u16string_view::npos;
  for (size_t i = std::min(maxRun, run.size() - 1); i > 0; --i) {
    if (!IsBlank(run[i]) || IsBlank(run[i - 1])) continue;
    if (EndsSentence(run, i)) return i;
    if (clause == std::u16string_view::npos && IsIn(kClauseMarks, run[i - 1])) clause = i;
    if (blank == std::u16string_view::npos) blank = i;
  }
  return clause != std::u16string_view::npos ? clause : blank;
}

void AddRun(std::u16string_view run, size_t maxRun, std::vector<LinePiece>& pieces) {
  while (run.size() > maxRun) {
    const size_t cut = LastCut(run, maxRun);
    if (cut == std::u16string_view::npos) {
      pieces.push_back({run.substr(0, maxRun), true});
      run.remove_prefix(maxRun);
      continue;
    }
    size_t next = cut;
    while (next < run.size() && IsBlank(run[next])) ++next;
    pieces.push_back({run.substr(0, cut), true});
    pieces.push_back({run.substr(cut, next - cut), false});
    run.remove_prefix(next);
  }
  if (!run.empty()) pieces.push_back({run, true});
}

}  // namespace

std::vector<LinePiece> SplitLine(std::u16string_view line, size_t maxRun) {
  std::vector<LinePiece> pieces;
  size_t begin = 0;
  while (begin < line.size() && IsBlank(line[begin])) ++begin;
  if (begin == line.size()) {
    if (!line.empty()) pieces.push_back({line, false});
    return pieces;
  }
  size_t finish = line.size();
  while (IsBlank(line[finish - 1])) --finish;
  if (IsIn(kListMarks, line[begin]) && begin + 1 < finish && IsBlank(line[begin + 1])) {
    begin += 2;
    while (IsBlank(line[begin])) ++begin;
  }
  if (begin > 0) pieces.push_back({line.substr(0, begin), false});
  size_t start = begin;
  for (size_t i = begin; i < finish;) {
    if (!IsBlank(line[i])) {
      ++i;
      continue;
    }
    size_t next = i;
    while (IsBlank(line[next])) ++next;  // the body ends with a non-blank
    if (!(next - i == 1 && line[i] == u' ') && EndsSentence(line, i)) {
      AddRun(line.substr(start, i - start), maxRun, pieces);
      pieces.push_back({line.substr(i, next - i), false});
      start = next;
    }
    i = next;
  }
  AddRun(line.substr(start, finish - start), maxRun, pieces);
  if (finish < line.size()) pieces.push_back({line.substr(finish), false});
  return pieces;
}
