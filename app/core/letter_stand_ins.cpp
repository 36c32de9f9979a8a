#include "app/core/letter_stand_ins.h"

#include <algorithm>
#include <set>

#include "app/core/text_placeholders.h"
#include "engine/core/char_class.h"
#include "platform/device/name_fold.h"

namespace {

// The plain letters under Latin-1 (from U+00C0) and Latin Extended-A.
constexpr std::u16string_view kLatin1Plain = u"AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnoooooxouuuuyty";
constexpr std::u16string_view kExtendedAPlain =
    u"AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiJjJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUu"
    u"UuUuWwYyYZzZzZzs";
static_assert(kLatin1Plain.size() == 0x40 && kExtendedAPlain.size() == 0x80);

constexpr int16_t kRussian = 2;

// The ending an output word may have after a stand-in word ("Kuzels").
constexpr size_t kEndingMax = 2;

// Letters of the scripts a name in these languages is written in.
bool IsLetter(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  return (c >= 0x370 && c <= 0x3FF) || (c >= 0x400 && c <= 0x52F) || (c >= 0x1E00 && c <= 0x1EFF);
}

bool IsCapital(char16_t c) { return platform::FoldUnit(c) != c; }

char16_t PlainLetter(char16_t c) {
  if (c >= 0xC0 && c < 0x100) return kLatin1Plain[c - 0xC0];
  if (c >= 0x100 && c < 0x180) return kExtendedAPlain[c - 0x100];
  return IsCapital(c) ? u'X' : u'x';
}

bool StartsWithNoCase(std::u16string_view text, std::u16string_view word) {
  return word.size() <= text.size() && std::equal(word.begin(), word.end(), text.begin(),
                                                  [](char16_t a, char16_t b) { return platform::FoldUnit(a) == platform::FoldUnit(b); });
}

// The word as written, with a capital first letter where the engine gave one
// (a sentence that starts with it).
std::u16string WithFirstCase(std::u16string original, std::u16string_view output) {
  const char16_t first = original[0];
  if (!IsCapital(output[0]) || IsCapital(first)) return original;
  // The capital folds to it: 32 before in the alphabets, 1 before in the
  // pairs of Latin Extended-A, 80 before for Cyrillic's first small letters.
  for (int distance : {0x20, 1, 80}) {
    const auto capital = static_cast<char16_t>(first - distance);
    if (first >= distance && platform::FoldUnit(capital) == first) {
      original[0] = capital;
      break;
    }
  }
  return original;
}

// Calls visit(run, isWord) for the runs of text in order: each word (a run of
// letters) and each stretch between words.
template <typename Visit>
void ForEachWord(std::u16string_view text, Visit visit) {
  size_t i = 0;
  while (i < text.size()) {
    const bool word = IsLetter(text[i]);
    size_t end = i;
    while (end < text.size() && IsLetter(text[end]) == word) ++end;
    visit(text.substr(i, end - i), word);
    i = end;
  }
}

}  // namespace

bool CLetterStandIns::EngineKeeps(char16_t c) const {
  if (c < 0x80) return true;
  if (!EngineHoldsChar(c, source_, target_)) return false;
  return (zelvo::CharClassOf(EngineByteOf(c, source_)) & (zelvo::CHAR_LOWER | zelvo::CHAR_UPPER)) != 0;
}

size_t CLetterStandIns::Count() const {
  return static_cast<size_t>(
      std::count_if(words_.begin(), words_.end(), [](const Word& w) { return w.engine != w.original; }));
}

std::u16string CLetterStandIns::EngineForm(std::u16string_view word) const {
  std::u16string form(word);
  const auto kept = static_cast<size_t>(std::count_if(word.begin(), word.end(), [this](char16_t c) { return EngineKeeps(c); }));
  // The whole word goes plain: the engine's rules for names ("Havirov's")
  // know only plain letters.
  if (kept > 0 && kept < word.size())
    for (char16_t& c : form)
      if (c >= 0x80) c = PlainLetter(c);
  return form;
}

std::u16string CLetterStandIns::Replace(std::u16string_view text) {
  words_.clear();
  // A Russian direction's text is code page 866, which the letter classes
  // (code page 850) do not describe.
  if (source_ == kRussian || target_ == kRussian) return std::u16string(text);
  std::u16string out;
  out.reserve(text.size());
  std::set<std::u16string> forms;  // folded, of the words with stand-ins
  ForEachWord(text, [&](std::u16string_view run, bool word) {
    if (!word || std::all_of(run.begin(), run.end(), [](char16_t c) { return c < 0x80; })) {
      out += run;
      return;
    }
    const std::u16string form = EngineForm(run);
    if (form != run) forms.insert(platform::FoldName(form));
    out += form;
  });
  if (forms.empty()) return out;
  // Every word of one of those forms, in text order.
  ForEachWord(text, [&](std::u16string_view run, bool word) {
    if (!word) return;
    std::u16string form = EngineForm(run);
    if (forms.count(platform::FoldName(form))) words_.push_back({std::move(form), std::u16string(run)});
  });
  return out;
}

const CLetterStandIns::Word* CLetterStandIns::Match(std::u16string_view run, std::vector<bool>& used) const {
  const Word* best = nullptr;
  for (size_t k = 0; k < words_.size(); ++k) {
    const Word& word = words_[k];
    if (used[k] || run.size() > word.engine.size() + kEndingMax || !StartsWithNoCase(run, word.engine)) continue;
    // The longest word that fits, the first of equal ones.
    if (best && best->engine.size() >= word.engine.size()) continue;
    best = &word;
  }
  if (best) used[static_cast<size_t>(best - words_.data())] = true;
  return best;
}

std::u16string CLetterStandIns::Restore(std::u16string_view translation) const {
  if (Count() == 0) return std::u16string(translation);
  std::vector<bool> used(words_.size(), false);
  std::u16string out;
  out.reserve(translation.size());
  ForEachWord(translation, [&](std::u16string_view run, bool word) {
    const Word* listed = word ? Match(run, used) : nullptr;
    if (!listed) {
      out += run;
      return;
    }
    out += WithFirstCase(listed->original, run);
    out += run.substr(listed->engine.size());
  });
  return out;
}
