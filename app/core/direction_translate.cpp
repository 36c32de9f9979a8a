// Translating UTF-16 text through a bound direction, run by run: a first pass
// cuts the text into the output's parts and the engine's runs, the runs are
// translated (in one batch, or one call each), and the parts are put together.
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/core/direction.h"
#include "app/core/letter_stand_ins.h"
#include "app/core/line_pieces.h"
#include "app/core/narrow_text.h"
#include "app/core/text_placeholders.h"
#include "app/core/translation_sink.h"
#include "engine/core/itranslator.h"
#include "platform/kelds40/kelds40.h"

namespace {

// The engine takes at most this many characters of one call.
constexpr size_t kMaxRun = 32747;

// A NUL would end the engine's 8-bit text there and drop the rest of the
// line: it separates runs like the line ends.
bool IsSeparator(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\f' || c == u'\0'; }

// A part of a piece's translation that is not a run: the blank of a cut.
constexpr size_t kBlank = ~size_t{0};

// One part of the output: text copied through, or a translated piece with
// its tables and its runs (indexes into the runs of the text) and blanks.
struct Part {
  std::u16string_view copied;
  std::optional<CLetterStandIns> standIns;
  std::optional<CPlaceholderTable> placeholders;
  std::vector<size_t> runs;
};

// The engine bytes of one run of engine-ready text; empty when they cannot
// be had.
std::string EngineBytes(std::u16string_view run, int16_t source) {
  CNarrowText bytes(run);
  char* buffer = bytes.GetBuffer();
  if (!buffer) return {};  // no memory for the run
  for (size_t i = 0; i < run.size(); ++i) {
    if (uint8_t code = PrivateCodeOf(run[i], source))
      buffer[i] = static_cast<char>(code);
    else
      ConvertAnsiToOemN(GetCharLanguage(run[i]), buffer + i, buffer + i, 1);
  }
  return std::string(buffer, run.size());
}

// The first pass over a text: its parts and the engine bytes of its runs.
class CTextCut {
 public:
  CTextCut(DWORD dirId, bool bound)
      : source_(static_cast<int16_t>(dirId & 0xFFFF)), target_(static_cast<int16_t>(dirId >> 16)), bound_(bound) {}

  void Cut(std::u16string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      if (IsSeparator(text[i])) {
        Copy(text.substr(i++, 1));
        continue;
      }
      size_t end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), IsSeparator) - text.begin();
      // Unbound, the pieces give nothing.
      if (bound_)
        for (const LinePiece& piece : SplitLine(text.substr(i, end - i), kMaxRun)) {
          if (piece.translated)
            CutPiece(piece.text);
          else
            Copy(piece.text);
        }
      i = end;
    }
  }
  const std::vector<std::string>& Runs() const { return runs_; }

  // The output, given the translation of each run.
  std::u16string Assemble(const std::vector<std::u16string>& translations) const {
    std::u16string output;
    for (const Part& part : parts_) {
      if (!part.standIns) {
        output += part.copied;
        continue;
      }
      std::u16string translation;
      for (size_t run : part.runs) {
        if (run == kBlank)
          translation.push_back(u' ');
        else
          translation += translations[run];
      }
      // The blanks around the piece are the line's, copied through.
      std::u16string_view trimmed = translation;
      while (!trimmed.empty() && trimmed.front() == u' ') trimmed.remove_prefix(1);
      while (!trimmed.empty() && trimmed.back() == u' ') trimmed.remove_suffix(1);
      output += part.standIns->Restore(part.placeholders->Restore(trimmed));
    }
    return output;
  }

 private:
  // One piece of a line (line_pieces.h) with its stand-ins and placeholders.
  void CutPiece(std::u16string_view piece) {
    Part part;
    part.standIns.emplace(source_, target_);
    part.placeholders.emplace(source_, target_);
    const std::u16string engineText = part.placeholders->Protect(part.standIns->Replace(piece));
    // The placeholders can make a piece longer than the engine takes: it is
    // cut again at its last blank within the limit, the blank copied through.
    std::u16string_view rest = engineText;
    while (rest.size() > kMaxRun) {
      size_t blank = rest.rfind(u' ', kMaxRun);
      size_t cut = blank == std::u16string_view::npos ? kMaxRun : blank;
      if (cut > 0) AddRun(&part, rest.substr(0, cut));
      if (blank != std::u16string_view::npos) part.runs.push_back(kBlank);
      rest.remove_prefix(blank == std::u16string_view::npos ? cut : cut + 1);
    }
    if (!rest.empty()) AddRun(&part, rest);
    parts_.push_back(std::move(part));
  }
  void Copy(std::u16string_view text) {
    parts_.emplace_back();
    parts_.back().copied = text;
  }
  void AddRun(Part* part, std::u16string_view run) {
    part->runs.push_back(runs_.size());
    runs_.push_back(EngineBytes(run, source_));
  }

  int16_t source_;
  int16_t target_;
  bool bound_;
  std::vector<Part> parts_;
  std::vector<std::string> runs_;
};

}  // namespace

std::u16string CDirection::Translate(std::u16string_view text) {
  CTextCut cut(dirId_, engine_ != nullptr);
  cut.Cut(text);
  return cut.Assemble(TranslateRuns(cut.Runs()));
}

std::vector<std::u16string> CDirection::TranslateRuns(const std::vector<std::string>& runs) {
  std::vector<std::u16string> translations(runs.size());
  if (!engine_) return translations;
  if (!batchRuns_ || !batch_) {
    for (size_t i = 0; i < runs.size(); ++i) {
      if (runs[i].empty()) continue;
      CTranslationSink sink(dirId_);
      engine_->Translate(runs[i].c_str(), &sink);
      translations[i] = sink.GetOutput();
    }
    return translations;
  }
  // Each sink lives until the whole batch is done; a deque does not move them.
  std::deque<CTranslationSink> sinks;
  std::vector<const char*> texts;
  std::vector<zelvo::ITranslationSink*> sinkOf;
  std::vector<size_t> runOf;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].empty()) continue;
    sinks.emplace_back(dirId_);
    texts.push_back(runs[i].c_str());
    sinkOf.push_back(&sinks.back());
    runOf.push_back(i);
  }
  if (!texts.empty()) batch_->TranslateBatch(static_cast<int32_t>(texts.size()), texts.data(), sinkOf.data());
  for (size_t k = 0; k < runOf.size(); ++k) translations[runOf[k]] = sinks[k].GetOutput();
  return translations;
}
