// The merge of alternative translations into one text: shared leading and
// trailing words are written once, the differing middles between the marks.
#include <algorithm>
#include <string_view>

#include "engine/core/cstr.h"
#include "engine/core/text_utils.h"
#include "engine/core/word_properties.h"
#include "engine/spanish_english/core/framework.h"
#include "engine/spanish_english/core/word_variants.h"

namespace es_en {

namespace {

using Words = std::vector<std::u16string>;

constexpr std::u16string_view kWrapChars = u"'\"*+()[]{}<>\u00B4\u00C4\u00C3\u00B2\u00C2\u00C1\u00DB\u00FB\u00BB\u00CB";
constexpr std::u16string_view kEdgeMarks = u"!.,-\\/ ";
constexpr std::u16string_view kQuoteMarks = u"'\"*+";
constexpr std::u16string_view kAfterMarks = u"-\\/ ";
// Compared exactly, so "To" is no join word, although shared words are matched without regard to
// case.
constexpr const char16_t* kJoinWords[] = {u"to", u"be", u"am", u"is", u"are", u"was", u"were", u"will", u"would", u"the", u"aan"};
// A particle as last word stays with each variant, so "turn on" and "switch on" are not merged
// around "on".
constexpr const char16_t* kParticles[] = {u"back", u"down", u"in", u"off", u"on", u"out", u"over", u"up"};

bool In(std::u16string_view set, WCHAR c) { return set.find(c) != std::u16string_view::npos; }
bool StartsWithOneOf(const std::u16string& w, std::u16string_view set) { return !w.empty() && In(set, w.front()); }
bool EndsWithOneOf(const std::u16string& w, std::u16string_view set) { return !w.empty() && In(set, w.back()); }
// Characters from 0xC0 on, such as accented letters, count as alphanumeric, except the
// multiplication and division signs 0xD7 and 0xF7. Those from 0x2000 on do not.
bool IsAlnumW(WCHAR c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
         (c >= 0xC0 && c != 0xD7 && c != 0xF7 && c < 0x2000);
}

bool IsWrapped(const Words& variants) {
  const WCHAR a = variants[0].empty() ? 0 : variants[0].front();
  const WCHAR z = variants[0].empty() ? 0 : variants[0].back();
  if (!In(kWrapChars, a) || !In(kWrapChars, z)) return false;
  // Two characters are the minimum, so that one character cannot serve as both ends and Merge can
  // cut one off each side.
  return std::all_of(variants.begin(), variants.end(),
                     [&](const std::u16string& v) { return v.size() >= 2 && v.front() == a && v.back() == z; });
}

std::u16string Join(const Words& words, size_t from, size_t to) {
  std::u16string out;
  for (size_t i = from; i < to; ++i) out += (i > from ? u" " : u"") + words[i];
  return out;
}

// Shared words at the front (fromEnd false) or the back of every variant.
size_t SharedCount(const std::vector<Words>& split, bool fromEnd) {
  // Front and back are counted in separate calls and may overlap: "big big" and "big big big" give
  // 2 for both. Merge has to settle that before it cuts.
  size_t shortest = split[0].size();
  for (const Words& w : split) shortest = std::min(shortest, w.size());
  size_t n = 0;
  for (; n < shortest; ++n) {
    auto at = [&](const Words& w) -> const std::u16string& { return fromEnd ? w[w.size() - 1 - n] : w[n]; };
    if (!std::all_of(split.begin(), split.end(), [&](const Words& w) { return EqualsNoCaseWide(at(w), at(split[0])); }))
      break;
  }
  return n;
}

// Blanks next to the quote marks: after an opening mark at the start or
// behind a non-letter, before a closing mark that a non-letter follows.
std::u16string TidyQuoteMarks(const std::u16string& text, bool startClosing) {
  std::u16string out;
  // The marks simply alternate between opening and closing, whichever of the four they are.
  bool opening = !startClosing;
  for (size_t i = 0; i < text.size(); ++i) {
    const WCHAR c = text[i];
    if (!In(kQuoteMarks, c)) {
      out += c;
      continue;
    }
    if (opening) {
      out += c;
      // The size test also guards the look at the character before the mark.
      if (out.size() == 1 || !IsAlnumW(out[out.size() - 2]))
        while (i + 1 < text.size() && text[i + 1] == u' ') ++i;
    } else {
      if (i + 1 < text.size() && !IsAlnumW(text[i + 1]))
        while (!out.empty() && out.back() == u' ') out.pop_back();
      out += c;
    }
    opening = !opening;
  }
  return out;
}

std::u16string TidyBlanks(const std::u16string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Takes out blanks that Join put around split-off punctuation: "and / or" becomes "and/or",
    // and "a , b" becomes "a, b". A run of blanks shrinks to one, because the blank is itself an
    // edge mark.
    const bool drop = text[i] == u' ' && ((!out.empty() && In(kAfterMarks, out.back())) ||
                                          (i + 1 < text.size() && In(kEdgeMarks, text[i + 1])));
    if (!drop) out += text[i];
  }
  return out;
}

void Merge(const VariantRequest& request, std::u16string* out) {
  Words variants;
  // Duplicates are found by exact comparison and the first one keeps its place. If a single text
  // is left, it is returned as it stands, wrap included.
  for (const std::u16string& v : request.variants)
    if (std::find(variants.begin(), variants.end(), v) == variants.end()) variants.push_back(v);
  const bool wrapped = IsWrapped(request.variants);
  if (variants.size() == 1) {
    *out = variants[0];
    return;
  }
  std::vector<Words> split(variants.size());
  for (size_t k = 0; k < variants.size(); ++k) {
    const std::u16string inner = wrapped ? variants[k].substr(1, variants[k].size() - 2) : variants[k];
    SplitWideWords(inner, &split[k], u' ');
  }
  const bool differ = std::any_of(split.begin(), split.end(), [&](const Words& w) { return w.size() != split[0].size(); });
  size_t p = SharedCount(split, false), s = SharedCount(split, true);
  const Words& w1 = split[0];
  if (differ) {
    const bool joins = std::any_of(std::begin(kJoinWords), std::end(kJoinWords), [&](const char16_t* j) {
      return std::find(w1.begin(), w1.end(), std::u16string(j)) != w1.end();
    });
    // With unequal word counts at most one leading word is shared, and that needs an edge mark at
    // its start or a join word anywhere in the first variant: "to go" and "to go away" share two
    // words, but p becomes 1.
    p = p > 0 && (StartsWithOneOf(w1.front(), kEdgeMarks) || joins) ? 1 : 0;
    if (s > 0) {
      // With unequal counts a shared last word survives only if it starts with an edge mark, such
      // as a split-off full stop. The variants then keep their leading words.
      if (StartsWithOneOf(w1.back(), kEdgeMarks)) {
        s = 1;
        p = 0;
      } else {
        s = 0;
      }
    }
  }
  if ((s != 0 || p != 0) && !w1.empty()) {
    if (std::any_of(std::begin(kParticles), std::end(kParticles), [&](const char16_t* w) { return w1.back() == w; })) s = 0;
    // A single shared word that opens or closes with a quote mark goes back to the variants, so
    // the mark stays with the words around it.
    if (p == 1 && StartsWithOneOf(w1.front(), kQuoteMarks)) p = 0;
    if (s == 1 && EndsWithOneOf(w1.back(), kQuoteMarks)) s = 0;
  }
  // Each variant must keep a word of its own. "House" and "house" match without regard to case,
  // which gives p = s = 1 for one word, so both are written whole.
  if (std::any_of(split.begin(), split.end(), [&](const Words& w) { return w.size() <= p + s; })) p = s = 0;
  // The first variant brings the shared front along, and the shared back is added at the end. For
  // "the big house" and "the small house", p = s = 1; with first " [" and last "]" the result is
  // "the big [small] house".
  std::u16string text = Join(w1, 0, w1.size() - s) + request.first;
  for (size_t k = 1; k < split.size(); ++k) {
    text += Join(split[k], p, split[k].size() - s);
    text += k + 1 < split.size() ? request.separator : request.last + (s > 0 ? u" " : u"");
  }
  text += Join(w1, w1.size() - s, w1.size());
  text = TidyBlanks(TidyQuoteMarks(text, wrapped));
  // The wrap was cut off each variant before splitting and goes round the merged text once.
  if (wrapped) text = variants[0].front() + text + variants[0].back();
  *out = text;
}

}  // namespace

// Appends to words without clearing it. With a blank as separator, some punctuation marks become
// words of their own; with another separator everything else, blanks included, stays in the word.
// Empty pieces are dropped in both modes.
void SplitWideWords(const std::u16string& text, std::vector<std::u16string>* words, WCHAR separator) {
  std::u16string word;
  auto flush = [&] {
    if (!word.empty()) words->push_back(word);
    word.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const WCHAR c = text[i];
    if (separator != u' ') {
      if (c == separator)
        flush();
      else
        word += c;
      continue;
    }
    if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') {
      flush();
      continue;
    }
    // A point between two digits stays in the word: "2.5" is one word, while "a.b" gives three.
    const bool digitPoint = c == u'.' && i > 0 && i + 1 < text.size() && text[i - 1] >= u'0' &&
                            text[i - 1] <= u'9' && text[i + 1] >= u'0' && text[i + 1] <= u'9';
    if (!digitPoint && In(u".,/;\\\u00A8\u00AD", c)) {
      flush();
      words->push_back(std::u16string(1, c));
      continue;
    }
    word += c;
  }
  flush();
}

bool EqualsNoCaseWide(const std::u16string& a, const std::u16string& b) {
  CStr x, y;
  WideToAnsiString(a, x, 1);
  WideToAnsiString(b, y, 1);
  return x.EqualsNoCase(y, 0);
}

HRESULT ProcessVariantRequest(CEngine*, const VariantRequest* request, std::u16string* out) noexcept {
  if (request == nullptr || out == nullptr) return E_POINTER;
  // With fewer than two variants the call succeeds and out keeps its old text. Merge relies on
  // this test, since it reads the first variant unasked.
  if (request->variants.size() < 2) return 0;
  try {
    // Merging into a local string leaves out unchanged if an allocation throws. The handler turns
    // the exception into E_FAIL, since one that left a noexcept function would end the program.
    std::u16string merged;
    Merge(*request, &merged);
    *out = std::move(merged);
    return 0;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace es_en
