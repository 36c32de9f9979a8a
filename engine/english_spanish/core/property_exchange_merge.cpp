// The merge of a word's Spanish variants into one text: the words all
// variants share at the front and the back are written once, the differing
// middles between the opening text, the separators and the closing text.
#include <algorithm>
#include <string_view>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/property_exchange.h"

namespace en_es {
namespace {

using Words = std::vector<std::u16string>;

// Characters that may enclose a whole variant. Merge tests the front and back characters
// separately, so they need not form a matching pair.
constexpr std::u16string_view kWrapChars =
    u"'\"*+()[]{}<>\u00B4\u00C4\u00C3\u00B2\u00C2\u00C1\u00DB\u00FB\u00BB\u00CB";
constexpr std::u16string_view kEdgeMarks = u"!.,-\\/' \u00A8\u00AD";
constexpr std::u16string_view kQuoteMarks = u"'\"*+";
constexpr std::u16string_view kAfterMarks = u"-\\/' \u00A8\u00AD";
constexpr std::u16string_view kBeforeMarks = u"-\\/' \u00A8\u00AD!.,";
// A word of this list in the first variant keeps Merge from writing any back words once.
constexpr const char16_t* kCliticWords[] = {u"me", u"te", u"se", u"nos", u"os", u"no"};

bool In(std::u16string_view set, char16_t c) { return set.find(c) != std::u16string_view::npos; }
bool StartsWithOneOf(const std::u16string& w, std::u16string_view set) { return !w.empty() && In(set, w.front()); }
bool EndsWithOneOf(const std::u16string& w, std::u16string_view set) { return !w.empty() && In(set, w.back()); }
bool IsAlnumW(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

std::u16string Join(const Words& words, size_t from, size_t to) {
  std::u16string out;
  for (size_t i = from; i < to; ++i) out += (i > from ? u" " : u"") + words[i];
  return out;
}

// Counts the words equal at the same distance from the front, or from the back, in all variants,
// and stops at the first difference or at the shortest variant. "el gato negro" and "el perro
// negro" give 1 each way. The two runs are counted independently and may overlap, which Merge
// checks later. split must not be empty.
size_t SharedCount(const std::vector<Words>& split, bool fromEnd) {
  size_t shortest = split[0].size();
  for (const Words& w : split) shortest = std::min(shortest, w.size());
  size_t n = 0;
  for (; n < shortest; ++n) {
    auto at = [&](const Words& w) -> const std::u16string& { return fromEnd ? w[w.size() - 1 - n] : w[n]; };
    if (!std::all_of(split.begin(), split.end(), [&](const Words& w) { return CompareWideWords(at(w), at(split[0])) != 0; }))
      break;
  }
  return n;
}

// Treats the marks as alternately opening and closing, with one state for all four kinds. Blanks
// after an opening mark go unless a letter or digit stands right before it; blanks before a
// closing mark go when a character other than a letter or digit follows.
std::u16string TidyQuoteMarks(const std::u16string& text, bool startClosing) {
  std::u16string out;
  bool opening = !startClosing;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    out += c;
    if (!In(kQuoteMarks, c)) continue;
    if (opening) {
      if (out.size() == 1 || !IsAlnumW(out[out.size() - 2]))
        while (i + 1 < text.size() && text[i + 1] == u' ') ++i;
    } else if (i + 1 < text.size() && !IsAlnumW(text[i + 1])) {
      // The mark is already in out, so it is taken off to reach the blanks before it and then put
      // back.
      out.pop_back();
      while (!out.empty() && out.back() == u' ') out.pop_back();
      out += c;
    }
    opening = !opening;
  }
  return out;
}

// Removes the blanks that Join puts around marks split off as words: "casa , perro" becomes "casa,
// perro". The blank after the comma stays because kAfterMarks has no comma.
std::u16string TidyBlanks(const std::u16string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool drop = text[i] == u' ' && ((i > 0 && In(kAfterMarks, text[i - 1])) ||
                                          (i + 1 < text.size() && In(kBeforeMarks, text[i + 1])));
    if (!drop) out += text[i];
  }
  return out;
}

// Strips what encloses all variants, finds the words they share, writes the text and puts the
// enclosing parts back. Needs at least one variant, since variants[0] is read unchecked;
// MergeVariants lets through two or more.
std::u16string Merge(const VariantRequest& request) {
  Words variants = request.variants;
  std::u16string comma;
  // The comma is taken off only when every variant has it with some text behind it; it is written
  // once in the result.
  if (std::all_of(variants.begin(), variants.end(),
                  [](const std::u16string& v) { return v.size() > 2 && v.compare(0, 2, u", ") == 0; })) {
    comma = u", ";
    for (std::u16string& v : variants) v.erase(0, 2);
  }
  std::u16string wrapOpen, wrapClose;
  // An empty first variant gives 0, which is not in kWrapChars, so nothing is unwrapped.
  const char16_t a = variants[0].empty() ? 0 : variants[0].front();
  const char16_t z = variants[0].empty() ? 0 : variants[0].back();
  // The length test keeps a single character from counting as both the opening and the closing
  // one.
  if (In(kWrapChars, a) && In(kWrapChars, z) &&
      std::all_of(variants.begin(), variants.end(),
                  [&](const std::u16string& v) { return v.size() >= 2 && v.front() == a && v.back() == z; })) {
    wrapOpen = std::u16string(1, a), wrapClose = std::u16string(1, z);
    for (std::u16string& v : variants) v = v.substr(1, v.size() - 2);
  }
  // Only exact repeats go, and the first-seen order stays. Variants differing just in case remain
  // separate here, although CompareWideWords calls their words equal.
  Words unique;
  for (const std::u16string& v : variants)
    if (std::find(unique.begin(), unique.end(), v) == unique.end()) unique.push_back(v);
  if (unique.size() == 1) return comma + wrapOpen + unique[0] + wrapClose;
  std::vector<Words> split(unique.size());
  for (size_t k = 0; k < unique.size(); ++k) SplitWideWords(unique[k], &split[k], u' ');
  const Words& w1 = split[0];
  size_t p = SharedCount(split, false), s = SharedCount(split, true);
  // With unequal word counts, at most one word is shared at each end, and only when the marks or
  // the joining words "y" and "o" in the first variant allow it.
  if (std::any_of(split.begin(), split.end(), [&](const Words& w) { return w.size() != w1.size(); })) {
    const bool joins = std::find(w1.begin(), w1.end(), u"y") != w1.end() || std::find(w1.begin(), w1.end(), u"o") != w1.end();
    if (p != 0) p = !w1.empty() && (StartsWithOneOf(w1.front(), kEdgeMarks) || joins) ? 1 : 0;
    if (s != 0) s = !w1.empty() && StartsWithOneOf(w1.back(), kEdgeMarks) ? 1 : 0;
  }
  if ((p != 0 || s != 0) && !w1.empty()) {
    // The order of the list, not of the words, decides which clitic counts. For "se lava" and "se
    // limpia", p falls from 1 to 0, so "se" is written with both verbs.
    for (const char16_t* clitic : kCliticWords) {
      const auto at = std::find(w1.begin(), w1.end(), std::u16string(clitic));
      if (at == w1.end()) continue;
      s = 0;
      if (p != 0) p = size_t(at - w1.begin());
      break;
    }
    if (p == 1 && StartsWithOneOf(w1.front(), kQuoteMarks)) p = 0;
    if (s == 1 && EndsWithOneOf(w1.back(), kQuoteMarks)) s = 0;
    // A variant needs at least one word of its own between the shared ends. "Casa" and "casa" give
    // p = s = 1 for one word, so both are written in full. This also keeps overlapping runs from
    // being written twice.
    if (std::any_of(split.begin(), split.end(), [&](const Words& w) { return p + s >= w.size(); })) p = s = 0;
  }
  // The first variant brings the shared front with it; the others start at word p. With " (" and
  // ")" as opening and closing texts, the "gato" and "perro" example above gives "el gato (perro)
  // negro".
  std::u16string text = Join(w1, 0, w1.size() - s) + request.first;
  for (size_t k = 1; k < split.size(); ++k) {
    text += Join(split[k], p, split[k].size() - s);
    text += k + 1 < split.size() ? request.separator : request.last + (s > 0 ? u" " : u"");
  }
  text += Join(w1, w1.size() - s, w1.size());
  // When a wrapping pair was taken off, the first quote mark left inside is taken as a closing
  // one.
  text = TidyBlanks(TidyQuoteMarks(text, !wrapOpen.empty()));
  return comma + wrapOpen + text + wrapClose;
}

}  // namespace

// Appends to words without clearing it and never adds an empty word. A separator other than a
// blank is the only cut, so blanks then stay inside the words.
void SplitWideWords(const std::u16string& text, std::vector<std::u16string>* words, char16_t separator) {
  std::u16string word;
  auto flush = [&] {
    if (!word.empty()) words->push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (separator != u' ') {
      if (c == separator)
        flush();
      else
        word += c;
      continue;
    }
    if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
      flush();
    } else if (c == u'\'') {
      // An apostrophe inside a word ends it and stays with its first part: "d'or" gives "d'" and
      // "or".
      const bool ends = !word.empty() && i + 1 < text.size() && text[i + 1] != u' ';
      word += c;
      if (ends) flush();
    } else if (c == u'.' && i > 0 && i + 1 < text.size() && text[i - 1] >= u'0' && text[i - 1] <= u'9' &&
               text[i + 1] >= u'0' && text[i + 1] <= u'9') {
      // A dot between two digits belongs to the number, so "3.5" stays one word.
      word += c;
    } else if (In(u".,/;\\\u00A8\u00AD", c)) {
      // Other marks become words of their own: "casa, perro" gives "casa", "," and "perro".
      flush();
      words->push_back(std::u16string(1, c));
    } else {
      word += c;
    }
  }
  flush();
}

// Returns 1 for equal and 0 for different, unlike strcmp. Case is ignored, on the engine's text
// form of both words.
int CompareWideWords(const std::u16string& a, const std::u16string& b) {
  std::string x, y;
  WideToEngineTextEs(a, &x);
  WideToEngineTextEs(b, &y);
  if (x.size() != y.size()) return 0;
  for (size_t i = 0; i < x.size(); ++i)
    if (ToLowerCp850(nullptr, x[i]) != ToLowerCp850(nullptr, y[i])) return 0;
  return 1;
}

// Fewer than two variants is a success that leaves *out untouched. Exceptions end here as E_FAIL,
// because the function is noexcept.
HRESULT MergeVariants(CEngine*, const VariantRequest* request, std::u16string* out) noexcept {
  if (request == nullptr || out == nullptr) return E_POINTER;
  if (request->variants.size() < 2) return 0;
  try {
    *out = Merge(*request);
    return 0;
  } catch (...) {
    return E_FAIL;
  }
}

// The result code is not passed on: an empty text comes back for fewer than two variants, even for
// a single one, and after a failure.
std::u16string MergeVariants(const std::u16string& first, const std::vector<std::u16string>& variants,
                             const std::u16string& separator, const std::u16string& last) {
  VariantRequest request{variants, first, separator, last};
  std::u16string merged;
  MergeVariants(nullptr, &request, &merged);
  return merged;
}

bool MergeEngineVariants(CEngine* engine, const std::vector<std::string>& variants, const std::string& open,
                         const std::string& separator, const std::string& close, std::string* merged) {
  VariantRequest request;
  auto wide = [](const std::string& s) {
    std::u16string w;
    EngineTextToWide(nullptr, kLanguageSpanish, s.c_str(), &w, int32_t(s.size()));
    return w;
  };
  for (const std::string& v : variants) request.variants.push_back(wide(v));
  request.first = wide(open), request.separator = wide(separator), request.last = wide(close);
  std::u16string out;
  // The count is tested here because MergeVariants reports 0 for too few variants as well. merged
  // is written only on success.
  if (variants.size() < 2 || MergeVariants(engine, &request, &out) != 0) return false;
  WideToEngineTextEs(out, merged);
  return true;
}

}  // namespace en_es
