// The output sink's result: the UTF-16 translation with the source's own
// characters for the words it keeps, and on the text-object path the target
// spans with their properties and the reserved-word spans.
#include <algorithm>
#include <cstring>

#include "engine/core/cstr.h"
#include "engine/core/host_text_objects.h"
#include "engine/core/output_sink.h"
#include "engine/core/reserved_words.h"
#include "engine/core/sink_text.h"
#include "engine/core/translator.h"
#include "engine/core/wide_translation_sink.h"
#include "platform/kelds40/kelds40.h"

namespace zelvo {

namespace {

// Longest property value, in bytes of the engine's text, that WriteTargetSpans accepts; a longer
// one ends the export with E_ABORT.
constexpr int32_t kPropertyValueMax = 1023;
// Name patterns of the properties whose value runs along the span's target text. When a span is
// split, CutTextProperties shortens just these; other properties go onto the parts whole.
constexpr const char* kTextFamilies[] = {"VAR_TR%dBASE%d", "VAR_TR%dBASE%dOEM", "VAR_TR%dWORD%d", "VAR_TR%d",
                                         "VAR_TRID%d"};

// Owns one reference to a span, so the early error returns below release it as well. It is handed
// on by pointer, since a copy would release the same reference twice.
struct CSpanHold {
  IHostTextSpan* span = nullptr;
  ~CSpanHold() {
    if (span != nullptr) span->Release();
  }
};

// In each pair first is the start and second the length. The counterpart range is the source side.
// After a failure the pairs may be only partly filled.
HRESULT ReadSpan(IHostTextSpan* span, SpanPair* target, SpanPair* source) {
  HRESULT hr;
  if (FAILED(hr = span->GetStart(&target->first)) || FAILED(hr = span->GetLength(&target->second)) ||
      FAILED(hr = span->GetCounterpartStart(&source->first)) ||
      FAILED(hr = span->GetCounterpartLength(&source->second)))
    return hr;
  return 0;
}

HRESULT WriteSpan(IHostTextSpan* span, SpanPair target, SpanPair source) {
  HRESULT hr;
  if (FAILED(hr = span->SetStart(target.first)) || FAILED(hr = span->SetLength(target.second)) ||
      FAILED(hr = span->SetCounterpartStart(source.first)) ||
      FAILED(hr = span->SetCounterpartLength(source.second)))
    return hr;
  return 0;
}

// Every property of from set on to.
HRESULT CopyProperties(IHostPropertyBag* from, IHostPropertyBag* to) {
  int32_t count = 0;
  HRESULT hr = from->GetPropertyCount(&count);
  if (FAILED(hr)) return hr;
  for (int32_t i = 0; i < count; ++i) {
    HostString name = nullptr;
    if (FAILED(hr = from->GetPropertyName(i, &name))) return hr;
    HostValue value;
    StubInitHostValue(&value);
    // The result is tested only after name and value are freed, so a failed copy releases both
    // too.
    hr = from->GetProperty(name, &value);
    if (SUCCEEDED(hr)) hr = to->SetProperty(name, &value);
    StubClearHostValue(&value);
    StubFreeHostString(name);
    if (FAILED(hr)) return hr;
  }
  return 0;
}

// A new span of object with from's ranges and properties.
HRESULT CopySpan(IHostTextObject* object, IHostTextSpan* from, CSpanHold* to) {
  HRESULT hr = object->InsertRange(-1, &to->span);
  if (FAILED(hr)) return hr;
  SpanPair target, source;
  if (FAILED(hr = ReadSpan(from, &target, &source)) || FAILED(hr = WriteSpan(to->span, target, source)))
    return hr;
  return CopyProperties(from, to->span);
}

// The text properties of a split part keep count characters from first.
HRESULT CutTextProperties(IHostTextSpan* span, int32_t first, int32_t count) {
  int32_t n = 0;
  HRESULT hr = span->GetPropertyCount(&n);
  if (FAILED(hr)) return hr;
  for (int32_t i = 0; i < n; ++i) {
    HostString name = nullptr;
    if (FAILED(hr = span->GetPropertyName(i, &name))) return hr;
    std::string ascii;
    for (const WCHAR* c = name; c != nullptr && *c != 0; ++c) ascii += char(*c);
    const bool text = std::any_of(std::begin(kTextFamilies), std::end(kTextFamilies),
                                  [&](const char* f) { return MatchNumberPattern(f, ascii.c_str()); });
    HostValue value;
    StubInitHostValue(&value);
    // Values that are unreadable, not strings or null are left as they are, and a failed read does
    // not end the loop.
    if (text && span->GetProperty(name, &value) == S_OK && value.type == VT_BSTR && value.text != nullptr) {
      std::u16string cut(value.text);
      // A start behind the text gives an empty value and a negative count becomes 0. "New York"
      // with first 4 and count 4 becomes "York".
      cut = first < int32_t(cut.size()) ? cut.substr(size_t(first), size_t(std::max(count, 0))) : u"";
      // written borrows the buffer of cut, so it is not cleared like value, and cut must outlive
      // the SetProperty call.
      HostValue written{VT_BSTR, 0, cut.data()};
      hr = span->SetProperty(name, &written);
    }
    StubClearHostValue(&value);
    StubFreeHostString(name);
    if (FAILED(hr)) return hr;
  }
  return 0;
}

}  // namespace

// The wide characters of one output span: the source's own characters where
// the target keeps a source word, the converted target elsewhere.
std::u16string COutputSink::WidePiece(SpanPair source, SpanPair target) const {
  const auto [ss, sl] = source;
  const auto [ts, tl] = target;
  const std::string piece = translation.substr(size_t(ts), size_t(tl));
  std::u16string out;
  // The same positions index the narrow and the wide source, so the range has to lie inside both.
  const bool sourceOk = ss >= 0 && sl >= 0 && ss + sl <= sourceLength && ss + sl <= int32_t(sourceWide.size());
  // A source word that differs from the target only by a leading apostrophe: with source 'cat and
  // target cat, the three wide characters behind the apostrophe are taken.
  if (sourceOk && sl == tl + 1 && sourceText[ss] == '\'' && EqualsNoCaseN(0, sourceText + ss + 1, piece.c_str(), tl))
    return sourceWide.substr(size_t(ss) + 1, size_t(tl));
  if (!sourceOk || sl < 1 || tl < 1) {
    EngineToWideText(1, piece.c_str(), &out, tl);
    return out;
  }
  std::vector<std::string> words;
  std::vector<int32_t> starts;
  SplitWords(std::string(sourceText + ss, size_t(sl)), &words, &starts);
  std::vector<bool> taken(size_t(tl), false);
  std::u16string fixed(size_t(tl), u'\0');
  for (size_t w = 0; w < words.size(); ++w) {
    const std::string& word = words[w];
    // In a piece of more than two characters a one-letter word would match inside other words, as
    // "a" does in "bank".
    if (word.size() == 1 && tl > 2) continue;
    // The search is case-sensitive, and each source word claims the first occurrence that no
    // earlier word has taken. For source and target "la la" the first word takes position 0 and
    // the second moves on to 3.
    for (size_t at = piece.find(word); at != std::string::npos; at = piece.find(word, at + 1)) {
      if (std::any_of(taken.begin() + long(at), taken.begin() + long(at + word.size()), [](bool t) { return t; }))
        continue;
      for (size_t i = 0; i < word.size(); ++i) {
        taken[at + i] = true;
        // starts counts from 1 within the source span: with ss 10 and a start of 5, the word's
        // first character is sourceWide[14].
        fixed[at + i] = sourceWide[size_t(ss + starts[w] - 1) + i];
      }
      break;
    }
  }
  for (int32_t i = 0; i < tl; ++i) {
    if (taken[size_t(i)])
      out += fixed[size_t(i)];
    else
      EngineToWideText(1, piece.c_str() + i, &out, 1);
  }
  return out;
}

// Walks the translation from left to right, converting single characters between spans and whole
// pieces at span starts. The finished text goes either to outer, without spans, or to
// targetObject, with them.
HRESULT COutputSink::BuildWideResult() {
  resultWide.clear();
  const int32_t n = int32_t(translation.size());
  for (int32_t b = 0; b < n;) {
    const int32_t i = FindSpanIndex(targetSpans, b);
    if (i < 0 || targetSpans[size_t(i)].first != b) {
      // Inside a span not at its start only after an overlap: one character.
      EngineToWideText(1, translation.c_str() + b, &resultWide, 1);
      ++b;
      continue;
    }
    const SpanPair target = targetSpans[size_t(i)];
    // A span that runs past the end is cut to what is left: at b = 8 of 10 characters a length of
    // 5 becomes 2.
    const int32_t tl = std::min(target.second, n - b);
    resultWide += WidePiece(sourceSpans[size_t(i)], {b, tl});
    b += tl;
  }
  if (outer != nullptr) {
    if (translator != nullptr) ResolvePlaceholders(&resultWide);
    return outer->PutWideTranslation(int32_t(resultWide.size()), resultWide.c_str());
  }
  if (targetObject == nullptr) return 0;
  // The order matters: RemoveEmptySpans reads this text back and judges the ranges that
  // WriteTargetSpans has written and split.
  HRESULT hr = targetObject->SetText(resultWide.c_str());
  if (FAILED(hr)) return hr;
  if (FAILED(hr = WriteTargetSpans())) return hr;
  return RemoveEmptySpans();
}

// Index j ties wordProperties, targetSpans and sourceSpans together, so both span lists need at
// least as many entries as wordProperties. A span gets its properties before it is split, because
// the split copies them to the parts.
HRESULT COutputSink::WriteTargetSpans() {
  for (size_t j = 0; j < wordProperties.size(); ++j) {
    CSpanHold span;
    HRESULT hr = targetObject->InsertRange(-1, &span.span);
    if (FAILED(hr)) return hr;
    if (FAILED(hr = WriteSpan(span.span, targetSpans[j], sourceSpans[j]))) return hr;
    const PropertyList& list = wordProperties[j];
    for (size_t e = 0; e < list.names.size(); ++e) {
      const std::string& value = list.values[e];
      if (int32_t(value.size()) > kPropertyValueMax) return E_ABORT;
      std::u16string wide;
      HostValue v{VT_BSTR, 0, nullptr};
      if (list.types[e] == kPropShort) {
        v = {VT_I2, CStr(value.c_str()).ToInt(), nullptr};
      } else if (list.types[e] == kPropWindowsText) {
        // The buffer is sized first because the conversion writes straight into it, one wide
        // character per byte.
        wide.assign(value.size(), u'\0');
        ConvertAnsiToWideN(1, value.c_str(), wide.data(), int(value.size()));
      } else {
        const int16_t language = list.types[e] == kPropSourceText ? 32 : list.types[e] == kPropRussian ? 2 : 1;
        EngineToWideText(language, value.c_str(), &wide, int32_t(value.size()));
      }
      // Set only after the conversion, which may move the buffer of wide. v merely borrows it, so
      // there is nothing to clear afterwards.
      if (v.type == VT_BSTR) v.text = wide.data();
      if (FAILED(hr = span.span->SetProperty(AsciiToWide(list.names[e]).c_str(), &v))) return hr;
    }
    // A result of 1, meaning that nothing was split, passes as success here.
    if (FAILED(hr = SplitSpanAtReservedWords(span.span))) return hr;
  }
  return 0;
}

// The first reserved span that equals the span's source range or lies inside it decides the
// outcome. Equal ranges just add the reserved word's properties; an inner one goes to SplitAt,
// which calls back here for the parts around the word. Returns 1 when the span stays as it is.
HRESULT COutputSink::SplitSpanAtReservedWords(IHostTextSpan* span) {
  SpanPair target, source;
  HRESULT hr = ReadSpan(span, &target, &source);
  if (FAILED(hr)) return hr;
  const auto [cs, cl] = source;
  for (size_t r = 0; r < reservedSpans.size(); ++r) {
    IHostTextSpan* reserved = reservedSpans[r].get();
    int32_t rs = 0, rl = 0;
    if (FAILED(hr = reserved->GetStart(&rs)) || FAILED(hr = reserved->GetLength(&rl))) return hr;
    if (rs == cs && rl == cl) {
      // The values are read only to prove that all three properties exist; a success code other
      // than S_OK also stops the export.
      for (const char16_t* name : {u"RW_PRIZN", u"RW_TRANSLIT", u"RESERVED_WORD"}) {
        HostValue v;
        StubInitHostValue(&v);
        hr = reserved->GetProperty(name, &v);
        StubClearHostValue(&v);
        if (hr != S_OK) return FAILED(hr) ? hr : E_UNEXPECTED;
      }
      return CopyProperties(reserved, span);
    }
    // Source range 10 to 30 contains a reserved range 15 to 20 and is split; a reserved range that
    // only overlaps an edge is passed over.
    if (rs >= cs && cs + cl >= rs + rl) return SplitAt(span, r, target, source);
  }
  return 1;
}

// Replaces the span by up to three new ones: the text before the word, the text after it, and the
// word itself. With target start 20 and length 15, and the word at 26 with length 4, the target
// ranges are 20+6, 30+5 and 26+4.
HRESULT COutputSink::SplitAt(IHostTextSpan* span, size_t r, SpanPair target, SpanPair source) {
  const auto [st, sl] = target;
  const auto [cs, cl] = source;
  const std::string& h = reservedHeadwords[r];
  const std::string& t = reservedTexts[r];
  const int32_t hl = int32_t(h.size()), tlen = int32_t(t.size());
  if (cl < hl) return E_UNEXPECTED;
  const int32_t x = FindNoCase(0, std::string(sourceText, size_t(sourceLength)), cs, cl, h);
  const int32_t y = FindNoCase(1, translation, st, sl, t);
  // Both sides must contain the word; otherwise the span is left untouched, as nothing has been
  // written yet.
  if (x < 0 || y < 0) return 1;
  HRESULT hr;
  if (x > cs && y > st) {
    CSpanHold before;
    if (FAILED(hr = CopySpan(targetObject, span, &before)) ||
        FAILED(hr = WriteSpan(before.span, {st, y - st}, {cs, x - cs})) ||
        FAILED(hr = CutTextProperties(before.span, 0, y - st)) ||
        FAILED(hr = SplitSpanAtReservedWords(before.span)))
      return hr;
  }
  if (st + sl > y + tlen) {
    CSpanHold after;
    // Offset of the rest within the span's own text, as the property values start at the span and
    // not at the translation: 26 + 4 - 20 = 10 in the example above.
    const int32_t keepFrom = y + tlen - st;
    if (FAILED(hr = CopySpan(targetObject, span, &after)) ||
        FAILED(hr = WriteSpan(after.span, {y + tlen, st + sl - y - tlen}, {x + hl, std::max(0, cs + cl - x - hl)})) ||
        FAILED(hr = CutTextProperties(after.span, keepFrom, sl - keepFrom)) ||
        FAILED(hr = SplitSpanAtReservedWords(after.span)))
      return hr;
  }
  // The word's span carries the reserved word's properties only, none of those of the split span.
  CSpanHold middle;
  if (FAILED(hr = targetObject->InsertRange(-1, &middle.span)) ||
      FAILED(hr = WriteSpan(middle.span, {y, tlen}, {x, hl})) ||
      FAILED(hr = CopyProperties(reservedSpans[r].get(), middle.span)))
    return hr;
  // The split span is emptied rather than removed here; RemoveEmptySpans drops it at the end.
  if (FAILED(hr = span->SetLength(0)) || FAILED(hr = span->SetCounterpartLength(0))) return hr;
  return 0;
}

HRESULT COutputSink::RemoveEmptySpans() {
  if (targetObject == nullptr) return 0;
  HostString text = nullptr;
  HRESULT hr = targetObject->GetText(&text);
  if (FAILED(hr)) return hr;
  const std::u16string target = text != nullptr ? std::u16string(text) : u"";
  StubFreeHostString(text);
  int32_t count = 0;
  if (FAILED(hr = targetObject->GetRangeCount(&count))) return hr;
  // Runs backwards so that removing range i leaves the lower indexes still to be visited
  // unchanged.
  for (int32_t i = count - 1; i >= 0; --i) {
    CSpanHold span;
    if (FAILED(hr = targetObject->GetRange(i, &span.span))) return hr;
    SpanPair t, s;
    if (FAILED(hr = ReadSpan(span.span, &t, &s))) return hr;
    // A length of -1 on either side exempts the span from removal.
    if (s.second == -1 || t.second == -1) continue;
    // Starts true, so a span of length 0 counts as blank, as do positions outside the text.
    bool blank = true;
    for (int32_t c = t.first; c < t.first + t.second && blank; ++c)
      blank = c < 0 || size_t(c) >= target.size() || target[size_t(c)] == u' ';
    // A span without source characters goes even when its target text is visible.
    if ((blank || s.second == 0) && FAILED(hr = targetObject->RemoveRange(i))) return hr;
  }
  return 0;
}

// Collects the words of one variant in variantText until last is set, so a variant must be
// exported completely before the next begins. With d = 1, "New" and a last "York" give
// VAR_TR1WORD1, VAR_TR1WORD2 and the joined VAR_TR1 "New York". A list number a out of range
// changes nothing.
void COutputSink::ExportVariantWord(const char* text, int a, int d, int w, bool last) {
  if (a < 1 || size_t(a) > variantLists.size()) return;
  PropertyList& list = variantLists[size_t(a) - 1];
  list.Add(PropertyName("VAR_TR%dWORD%d", d, w), text, kPropEnglish);
  variantText += text;
  if (!last) {
    variantText += ' ';
    return;
  }
  list.Add(PropertyName("VAR_TR%d", d), variantText, kPropEnglish);
  variantText.clear();
}

}  // namespace zelvo
