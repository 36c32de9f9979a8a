// Reserved words on the host's text objects: placeholder insertion, the
// restore into target and source, and the span realignment.
#include "engine/spanish_english/core/reserved_spans.h"

#include <algorithm>
#include <utility>

#include "engine/core/host_text_objects.h"
#include "engine/core/placeholder_marks.h"
#include "engine/core/reserved_words.h"
#include "engine/core/translator.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/reserved_translation.h"

namespace es_en {

namespace {

// A span's four numbers as read from the host.
struct SpanValues {
  int32_t start = 0;
  int32_t length = 0;
  int32_t counterpartStart = -1;
  int32_t counterpartLength = -1;
};

// Holds the reference on a span handed out by the host.
class CSpanRef {
 public:
  CSpanRef() = default;
  ~CSpanRef() {
    if (span_ != nullptr) span_->Release();
  }
  CSpanRef(const CSpanRef&) = delete;
  CSpanRef& operator=(const CSpanRef&) = delete;
  IHostTextSpan** Out() { return &span_; }
  IHostTextSpan* operator->() const { return span_; }
  explicit operator bool() const { return span_ != nullptr; }

 private:
  IHostTextSpan* span_ = nullptr;
};

SpanValues ReadSpan(IHostTextSpan* span) {
  SpanValues v;
  span->GetStart(&v.start);
  span->GetLength(&v.length);
  span->GetCounterpartStart(&v.counterpartStart);
  span->GetCounterpartLength(&v.counterpartLength);
  return v;
}

void WriteSpan(IHostTextSpan* span, const SpanValues& v) {
  span->SetStart(v.start);
  span->SetLength(v.length);
  span->SetCounterpartStart(v.counterpartStart);
  span->SetCounterpartLength(v.counterpartLength);
}

int32_t RangeCount(IHostTextObject* object) {
  int32_t count = 0;
  return SUCCEEDED(object->GetRangeCount(&count)) ? count : 0;
}

int32_t Length(const std::u16string& text) { return static_cast<int32_t>(text.size()); }

// The host value of a span property; VT_EMPTY when absent or failing.
HostValue ReadProperty(IHostTextSpan* span, const char16_t* name, HRESULT* hr) {
  HostValue value;
  StubInitHostValue(&value);
  *hr = span->GetProperty(name, &value);
  return value;
}

// Replaces `count` characters at position by text; the span that held them
// (read before the edit) is set to cover the new text when the piece began
// or ended it.
void ReplaceInObject(CTranslator* translator, IHostTextObject* object, int32_t position, int32_t count,
                     const std::u16string& text) {
  CSpanRef span;
  const bool held = FindReservedSpan(translator, object, position, span.Out());
  SpanValues before;
  if (held) before = ReadSpan(span.operator->());
  object->DeleteText(position, count);
  object->InsertText(position, text.c_str());
  if (!held) return;
  const int32_t rest = before.length - count;  // what the span keeps besides the piece
  if (position == before.start) {
    span->SetStart(before.start);
    span->SetLength(Length(text) + std::max(rest, 0));
  } else if (position + count == before.start + before.length) {
    span->SetLength(std::max(rest, 0) + Length(text));
  }
}

// A pending run of the source text: characters [start, start + length).
struct Run {
  int32_t start = -1;
  int32_t length = 0;
  int kind = kReservedKeepSource;
  std::u16string replacement;
};

// Replaces the run by its placeholder; answers the position behind it.
int32_t ProcessRun(CTranslator* translator, IHostTextObject* source, const std::u16string& text, Run* run) {
  ReservedWordTable& table = translator->reservedWords;
  const std::u16string piece = text.substr(size_t(run->start), size_t(run->length));
  const std::u16string token = MakePlaceholder(piece, table.Count());
  table.Add(piece, run->kind, run->replacement);
  ReplaceInObject(translator, source, run->start, run->length, token);
  const int32_t behind = run->start + Length(token);
  *run = Run{};
  return behind;
}

size_t CountOccurrences(const std::u16string& text, const std::u16string& piece) {
  size_t n = 0;
  for (size_t p = text.find(piece); p != std::u16string::npos; p = text.find(piece, p + 1)) ++n;
  return n;
}

// Blanks of text running from `from` in direction step while inside [lo, hi).
int32_t CountBlanks(const std::u16string& text, int32_t from, int step, int32_t lo, int32_t hi) {
  int32_t n = 0;
  for (int32_t p = from; p >= lo && p < hi && p < Length(text) && text[size_t(p)] == u' '; p += step) ++n;
  return n;
}

// Where a placeholder P (target q, length m; source x) stands in its span T.
struct PlaceholderSides {
  bool targetStart, targetEnd, sourceStart, sourceEnd;
  int32_t targetBlanks = 0, sourceBlanks = 0;
};

PlaceholderSides SidesOf(const SpanValues& t, int32_t q, int32_t m, int32_t x, const std::u16string& target,
                         const std::u16string& source) {
  const int32_t f = t.counterpartStart, L = t.counterpartLength;
  PlaceholderSides s{q == t.start, t.start + t.length == q + m, x == f, f + L == x + m};
  if (s.targetStart && !s.targetEnd) s.targetBlanks = CountBlanks(target, q + m, 1, t.start, t.start + t.length);
  if (s.targetEnd && !s.targetStart) s.targetBlanks = CountBlanks(target, q - 1, -1, t.start, t.start + t.length);
  if (s.sourceStart && !s.sourceEnd) s.sourceBlanks = CountBlanks(source, x + m, 1, f, f + L);
  if (s.sourceEnd && !s.sourceStart) s.sourceBlanks = CountBlanks(source, x - 1, -1, f, f + L);
  return s;
}

// The placeholder is T's whole target part: only its counterpart narrows.
void NarrowCounterpart(IHostTextSpan* span, SpanValues t, const PlaceholderSides& s, int32_t m) {
  if (s.sourceStart == s.sourceEnd) return;
  if (s.sourceEnd) t.counterpartStart = t.counterpartStart + t.counterpartLength - m;
  t.counterpartLength = m;
  WriteSpan(span, t);
}

// The placeholder is at one end of T's target part: a new span N next to T
// takes either the placeholder or the rest of the target part.
void SplitSpan(IHostTextObject* target, int32_t index, IHostTextSpan* span, const SpanValues& t,
               const PlaceholderSides& s, int32_t m) {
  const int32_t h = t.start, g = t.length, f = t.counterpartStart, L = t.counterpartLength;
  const int32_t blanks = s.targetBlanks;
  SpanValues kept = t;
  SpanValues added;
  bool addedAtStart = false;  // N's piece is at the start of the target part
  if (s.sourceStart && s.sourceEnd) {
    kept = {s.targetEnd ? h + g - m : h, m, f, m};
    added = {s.targetStart ? h + m + blanks : h, g - blanks - m, -1, -1};
    addedAtStart = s.targetEnd;
  } else {
    added = {s.targetStart ? h : h + g - m, m, s.sourceStart ? f : f + L - m, m};
    kept = {s.targetStart ? h + blanks + m : h, g - blanks - m,
            s.sourceStart ? f + s.sourceBlanks + m : f, L - s.sourceBlanks - m};
    addedAtStart = s.targetStart;
  }
  CSpanRef fresh;
  if (FAILED(target->InsertRange(addedAtStart ? index : index + 1, fresh.Out())) || !fresh) return;
  WriteSpan(span, kept);
  WriteSpan(fresh.operator->(), added);
}

void SplitAtPlaceholder(CTranslator* translator, IHostTextObject* target, const std::u16string& text,
                        const std::u16string& sourceText, size_t q, int m) {
  const std::u16string token = text.substr(q, size_t(m));
  const size_t x = sourceText.find(token);
  if (CountOccurrences(text, token) != 1 || x == std::u16string::npos) return;
  int32_t index = -1;
  if (!FindReservedSpanIndex(translator, target, int32_t(q), &index)) return;
  CSpanRef span;
  if (FAILED(target->GetRange(index, span.Out())) || !span) return;
  const SpanValues t = ReadSpan(span.operator->());
  if (!(t.counterpartStart <= int32_t(x) && int32_t(x) < t.counterpartStart + t.counterpartLength)) return;
  const PlaceholderSides s = SidesOf(t, int32_t(q), m, int32_t(x), text, sourceText);
  if (!s.targetStart && !s.targetEnd) return;
  if (s.targetStart && s.targetEnd)
    NarrowCounterpart(span.operator->(), t, s, m);
  else if (s.sourceStart || s.sourceEnd)
    SplitSpan(target, index, span.operator->(), t, s, m);
}

}  // namespace

bool FindReservedSpanIndex(CTranslator*, IHostTextObject* object, int32_t position, int32_t* index) {
  const int32_t count = RangeCount(object);
  for (int32_t i = 0; i < count; ++i) {
    CSpanRef span;
    if (FAILED(object->GetRange(i, span.Out())) || !span) continue;
    const SpanValues v = ReadSpan(span.operator->());
    if (position >= v.start && position < v.start + v.length) {
      *index = i;
      return true;
    }
  }
  return false;
}

bool FindReservedSpan(CTranslator* translator, IHostTextObject* object, int32_t position, IHostTextSpan** span) {
  int32_t index = -1;
  if (!FindReservedSpanIndex(translator, object, position, &index)) return false;
  return SUCCEEDED(object->GetRange(index, span)) && *span != nullptr;
}

bool ReadReservedSpan(CTranslator* translator, IHostTextObject* object, int32_t position, ReservedSpanInfo* info) {
  *info = ReservedSpanInfo{};
  CSpanRef span;
  if (!FindReservedSpan(translator, object, position, span.Out())) return false;
  HRESULT hr = S_OK;
  HostValue translit = ReadProperty(span.operator->(), u"RW_TRANSLIT", &hr);
  if (hr != S_OK) return false;
  info->translit = (translit.type == VT_BOOL && translit.number == kHostTrue) ||
                   (translit.type == VT_I2 && translit.number != 0);
  StubClearHostValue(&translit);
  span->GetStart(&info->start);
  span->GetLength(&info->length);
  HostValue replacement = ReadProperty(span.operator->(), u"RW_SET_TRANSLATE", &hr);
  if (hr == S_OK && replacement.type == VT_BSTR) {
    info->hasReplacement = true;
    if (replacement.text != nullptr) info->replacement = replacement.text;
  }
  StubClearHostValue(&replacement);
  return true;
}

// A reserved span is processed as soon as it is read: an untranslatable
// character right behind it starts a run of its own, so a replacement never
// swallows the characters after its span.
void InsertPlaceholders(CTranslator* translator, IHostTextObject* source) {
  std::u16string text = ReadHostText(source);
  for (int p; (p = FindPlaceholderMarkerW(text.c_str())) >= 0;) {
    source->DeleteText(p + 3, 1);
    source->InsertText(p + 3, u"O");
    std::u16string edited = ReadHostText(source);
    if (edited == text) break;  // a host that refuses the edit
    text = std::move(edited);
  }
  translator->reservedWords.Clear();
  Run run;
  for (int32_t c = 0; c < Length(text);) {
    ReservedSpanInfo span;
    const bool reserved = ReadReservedSpan(translator, source, c, &span) && span.start == c &&
                          span.length > 0 && span.start + span.length <= Length(text);
    bool edited = true;
    if (reserved && run.start >= 0) {
      c = ProcessRun(translator, source, text, &run);  // c is looked at again
    } else if (reserved) {
      const int kind = span.hasReplacement ? kReservedReplace
                                           : (span.translit ? kReservedTranslate : kReservedKeepSource);
      run = {c, span.length, kind, span.hasReplacement ? span.replacement : u""};
      c = ProcessRun(translator, source, text, &run);
    } else if (IsUntranslatableChar(text[size_t(c)])) {
      if (run.start < 0) run.start = c;
      ++run.length;
      ++c;
      edited = c == Length(text);  // a run at the very end is protected too
      if (edited) c = ProcessRun(translator, source, text, &run);
    } else if (run.start >= 0) {
      c = ProcessRun(translator, source, text, &run) + 1;
    } else {
      edited = false;
      ++c;
    }
    if (edited) text = ReadHostText(source);
  }
}

// The search goes on behind each inserted text, so a replacement that itself
// looks like a placeholder is not expanded again.
void ReplacePlaceholdersInTextObject(CTranslator* translator, IHostTextObject* object, bool apply) {
  for (size_t from = 0;;) {
    const std::u16string text = ReadHostText(object);
    if (from >= text.size()) return;
    std::u16string resolved;
    int length = 0;
    const int found = ResolvePlaceholder(translator, text.substr(from), &resolved, &length, apply);
    if (found < 0) return;
    const int32_t p = int32_t(from) + found;
    ReplaceInObject(translator, object, p, length, resolved);
    from = size_t(p) + resolved.size();
  }
}

void SplitSpansAtPlaceholders(CTranslator* translator, IHostTextObject* target, const std::u16string& sourceText) {
  const std::u16string text = ReadHostText(target);
  size_t q = 0;
  int number = 0;
  int length = 0;
  for (size_t from = 0; FindPlaceholderToken(text, from, &q, &number, &length); from = q + size_t(length))
    SplitAtPlaceholder(translator, target, text, sourceText, q, length);
}

void RestoreTextObject(CTranslator* translator, IHostTextObject* source, IHostTextObject* target) {
  SplitSpansAtPlaceholders(translator, target, ReadHostText(source));
  ReplacePlaceholdersInTextObject(translator, target, true);
  source->ClearRanges();
  const int32_t count = RangeCount(target);
  for (int32_t i = 0; i < count; ++i) {
    CSpanRef from;
    CSpanRef to;
    if (FAILED(target->GetRange(i, from.Out())) || !from) continue;
    if (FAILED(source->InsertRange(-1, to.Out())) || !to) continue;
    const SpanValues v = ReadSpan(from.operator->());
    WriteSpan(to.operator->(), {v.counterpartStart, v.counterpartLength, v.start, v.length});
  }
  ReplacePlaceholdersInTextObject(translator, source, false);
  for (int32_t i = 0; i < count; ++i) {
    CSpanRef g;
    CSpanRef s;
    if (FAILED(target->GetRange(i, g.Out())) || !g || FAILED(source->GetRange(i, s.Out())) || !s) continue;
    const SpanValues sv = ReadSpan(s.operator->());
    g->SetCounterpartStart(sv.start);
    g->SetCounterpartLength(sv.length);
  }
}

}  // namespace es_en
