// The next text window of a request: the spaced copy with its position maps,
// and the cut of a full window.
#include "engine/core/text_windows.h"

#include <cstring>
#include <memory>
#include <new>

#include "engine/core/engine_frame.h"
#include "engine/core/kept_tokens.h"
#include "engine/core/module_state.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/spacing_rules.h"
#include "engine/core/word_info_maps.h"

namespace zelvo {

namespace {

constexpr char kSentenceEnds[] = ".:;?!";
constexpr char kClosingMarks[] = "\"]})";
constexpr int kWorkSlack = 8;  // the copy carries two blanks after the request

bool IsIn(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// The request with two blanks behind it, in which 0xF0 reads as "-" and 0xFF
// as a blank, except inside numbered reserved-word markers, which stay as
// they are. The conversion runs word by word just ahead of the window copy,
// from the start of the word the copy resumes in, so a window costs what it
// reads, not the length of the whole request.
class CWorkCopy {
 public:
  CWorkCopy(const char* request, int length, int resumeAt)
      : text_(new (std::nothrow) char[size_t(length) + kWorkSlack]), length_(length) {
    if (text_ == nullptr) FatalStop();
    std::memcpy(text_.get(), request, size_t(length));
    std::memset(text_.get() + length, ' ', 2);
    text_[size_t(length) + 2] = '\0';
    done_ = resumeAt;  // a word start: the character before it is a blank
    while (done_ > 0 && text_[size_t(done_) - 1] != ' ') --done_;
  }
  const char* Text() const { return text_.get(); }

  // Converts every character up to and including position p.
  void ConvertThrough(int p) {
    for (; done_ <= p && done_ < length_; ++done_) {
      char& c = text_[size_t(done_)];
      if (done_ == 0 || text_[size_t(done_) - 1] == ' ') inMarker_ = ParseNumberedMarker(&c) >= 0;
      if (c == ' ') inMarker_ = false;
      if (inMarker_) continue;
      if (c == '\xF0') c = '-';
      if (c == '\xFF') c = ' ';
    }
  }

 private:
  std::unique_ptr<char[]> text_;
  int length_;
  int done_ = 0;
  bool inMarker_ = false;
};

// Maps window position w to request positions [r, end].
void MapCharacter(CWordInfoMaps& table, int w, int r, int end) {
  table.startMap[w] = r;
  table.endMap[w] = end;
  if (w > table.mappedCount) table.mappedCount = w;
  if (w >= table.writtenEnd) table.writtenEnd = w + 1;
  table.RecordPosition(r, w, w);
}

// Writes one step's characters; C maps the character to its request
// position(s) unless it is a blank.
void WriteStep(CEngineFrame* engine, const SpacingStep& step, const char* work, char* window, int* w, int r) {
  const char c = work[r];
  if (step.before) window[(*w)++] = ' ';
  if (step.copy) {
    window[*w] = c;
    if (c != ' ') MapCharacter(*engine->maps, *w, r, (step.consume == 2 && work[r + 1] != ' ') ? r + 1 : r);
    ++*w;
  }
  if (step.after) window[(*w)++] = ' ';
}

// Tokens (runs of non-blanks) that start in window[from, to).
int CountTokenStarts(const char* window, int from, int to) {
  int n = 0;
  for (int q = from; q < to; ++q)
    if (window[q] != ' ' && (q == 0 || window[q - 1] == ' ')) ++n;
  return n;
}

// The last cut point of the window filled up to a, or -1: after a closing
// mark behind a sentence end, else after a sentence end, else after a comma
// (each standing after a blank), else after the last word.
int FindCutPoint(const char* window, int a) {
  for (int i = a - 1; i >= 2; --i)
    if (IsIn(window[i], kClosingMarks) && window[i - 1] == ' ' && IsIn(window[i - 2], kSentenceEnds)) return i;
  for (int i = a - 1; i >= 1; --i)
    if (IsIn(window[i], kSentenceEnds) && window[i - 1] == ' ') return i;
  for (int i = a - 1; i >= 1; --i)
    if (window[i] == ',' && window[i - 1] == ' ') return i;
  for (int i = a - 2; i >= 1; --i)
    if (window[i] != ' ' && window[i + 1] == ' ') return i;
  return -1;
}

// The kept token of the run that holds request position r, in [*start, *end);
// both -1 when the run holds none.
// With fromHere the run is taken to begin at r (behind a tag or quote run
// that touches it).
void FindKeptTokenAt(CWorkCopy& work, int length, int r, int* start, int* end, bool fromHere = false) {
  *start = *end = -1;
  const char* text = work.Text();
  int s = r;
  while (!fromHere && s > 0 && text[s - 1] != ' ') --s;
  int e = r;
  while (e < length && text[e] != ' ') ++e;
  work.ConvertThrough(e);
  if (!FindKeptToken(text, s, e, start, end)) *start = *end = -1;
}

// Inside a kept token every character is copied as it stands, with a blank
// before and after the token where a mark touches it.
SpacingStep KeptStep(const char* text, int r, int start, int end, int previous) {
  SpacingStep step;
  step.before = r == start && previous != kNoPrevious && previous != ' ';
  step.after = r == end - 1 && text[r + 1] != ' ';
  return step;
}

}  // namespace

void NextWindow(CEngineFrame* engine, const char* request, const int16_t* length) {
  const int total = *length;
  char* window = engine->window;
  engine->windowLength = 0;
  engine->leadingBlanks = 0;
  std::memset(window, ' ', kWindowChars);
  int w = 0;
  int r = 0;
  if (engine->firstWindow) {
    while (r < total && request[r] == ' ') ++r;
    engine->leadingBlanks = static_cast<int16_t>(r);
    int end = total;
    while (end > r && request[end - 1] == ' ') --end;
    engine->trailingBlanks = static_cast<int16_t>(total - end);  // 0 for a text of blanks only
    engine->carryLength = 0;
  } else {
    w = engine->carryLength;
    std::memcpy(window, engine->carryText, size_t(w));
    engine->maps->ResetPositions();
    r = engine->nextSourcePos;
    while (r < total && request[r] == ' ') ++r;
  }
  FillWindow(engine, request, total, window, &w, &r);
  while (w > 0 && window[w - 1] == ' ') --w;
  engine->windowLength = static_cast<int16_t>(w);
  window[kWindowChars] = '\0';
}

void FillWindow(CEngineFrame* engine, const char* request, int length, char* window, int* windowPos,
                int* requestPos) {
  int w = *windowPos;
  int r = *requestPos;
  if (r >= length) {
    engine->endOfInput = 1;
    return;
  }
  CWorkCopy work(request, length, r);
  const char* text = work.Text();
  bool marker = false;
  int tokens = CountTokenStarts(window, 0, w);  // the carried ones
  int keptStart = -1, keptEnd = -1;
  FindKeptTokenAt(work, length, r, &keptStart, &keptEnd);
  while (r < length) {
    if (w > kWindowCutAt || tokens >= kWindowTokenMax) {
      *windowPos = CutWindow(engine, window, w, r);
      *requestPos = r;
      return;
    }
    work.ConvertThrough(r + 3);  // the rules look up to three characters ahead
    // Inside a word and outside any marker or kept token, a run of letters
    // before letters is copied as it stands; no other test applies to them.
    if (!marker && r > 0 && text[r - 1] != ' ') {
      const int from = w;
      while (w <= kWindowCutAt && tokens < kWindowTokenMax && r < length && (r > keptEnd || r < keptStart) &&
             CopiesAsItStands(text + r)) {
        if (w == 0 || window[w - 1] == ' ') ++tokens;
        window[w] = text[r];
        MapCharacter(*engine->maps, w++, r, r);
        work.ConvertThrough(++r + 3);
      }
      if (w > from) continue;
    }
    if (r == 0 || text[r - 1] == ' ') {
      marker = ParseNumberedMarker(text + r) >= 0;
      FindKeptTokenAt(work, length, r, &keptStart, &keptEnd);
    } else if (!marker && r == keptEnd && text[r] != ' ') {
      FindKeptTokenAt(work, length, r, &keptStart, &keptEnd, true);
    }
    // A tag stays one token, also where it touches a word.
    if (!marker && (r >= keptEnd || r < keptStart) && text[r] == '<') {
      work.ConvertThrough(r + 64);
      if (const int tag = TagLengthAt(text + r, length - r)) keptStart = r, keptEnd = r + tag;
    }
    // A run of quotes stays one token.
    if (!marker && (r >= keptEnd || r < keptStart) && text[r] == '"' && text[r + 1] == '"' &&
        (r == 0 || text[r - 1] != '"')) {
      keptStart = keptEnd = r;
      while (keptEnd < length && text[keptEnd] == '"') ++keptEnd;
    }
    const int previous = w > 0 ? static_cast<unsigned char>(window[w - 1]) : kNoPrevious;
    const SpacingContext context{text, length, r, previous, marker};
    const bool kept = !marker && r >= keptStart && r < keptEnd;
    const SpacingStep step = kept ? KeptStep(text, r, keptStart, keptEnd, previous) : DecideSpacing(context);
    const int before = w;
    WriteStep(engine, step, text, window, &w, r);
    tokens += CountTokenStarts(window, before, w);
    r += step.consume;
  }
  engine->endOfInput = 1;
  *windowPos = w;
  *requestPos = r;
}

int CutWindow(CEngineFrame* engine, char* window, int windowPos, int requestPos) {
  const int a = windowPos;
  const int i = FindCutPoint(window, a);
  const int kept = i >= 0 ? i + 1 : a;
  engine->carryLength = static_cast<int16_t>(a - kept);
  std::memcpy(engine->carryText, window + kept, size_t(a - kept));
  std::memset(window + kept, ' ', size_t(a - kept));
  engine->nextSourcePos = static_cast<int16_t>(requestPos);
  engine->maps->cutShift = kept;
  engine->maps->carriedCount = engine->carryLength;
  engine->endOfInput = 0;
  engine->windowLength = static_cast<int16_t>(kept);
  return kept;
}

}  // namespace zelvo
