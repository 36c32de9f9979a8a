/*
 * Squeezes a stored entry into the fixed short form, or adds its long grammar code to the text of
 * a block. The entry text is split into parts, which belong by index to the entry's code/form
 * pairs. BuildPackedText keeps the leading parts plain and writes the others and the code's tail
 * as an extension. It answers false when a byte has no coded form or the extension grows too long;
 * PackShortEntry then tries fewer plain parts and at last a cut text, while PackBlockText gives
 * up.
 */
#include "platform/zelvoldb/entry_packer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace zelvoldb {

namespace {

constexpr int kShortPairs = 10;
constexpr size_t kShortTextMax = 127;
constexpr size_t kCodeHead = 30;
constexpr size_t kRunMax = 251;  // the largest count that stays one plain byte
constexpr size_t kRunMin = 3;    // shorter runs cost more than the letters

constexpr uint8_t kEscape = 10;
constexpr uint8_t kCodedNul = 252, kCodedAmp = 253, kCodedHash = 254, kCodedLf = 255;
constexpr uint8_t kZeroRun = '\r';

struct Part {
  size_t begin, end;  // the part's text in the entry text
  char before;        // the separator before it ('&' or '#'); 0 for the first
};

// A part ends at its separator, so text behind the last one is left out: "ab&cd#" gives 0 to 2
// with mark 0 and 3 to 5 with mark '&'.
std::vector<Part> SplitParts(std::string_view text) {
  std::vector<Part> parts;
  size_t begin = 0;
  char before = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&' && text[i] != '#') continue;
    parts.push_back({begin, i, before});
    before = text[i];
    begin = i + 1;
  }
  return parts;
}

// Appends the coded form of byte b; false when b has none (252 to 255).
bool PutCoded(std::string* out, uint8_t b) {
  if (b == 0) {
    out->push_back(static_cast<char>(kCodedNul));
  } else if (b == kEscape) {
    out->push_back(static_cast<char>(kEscape));
    out->push_back(static_cast<char>(kEscape + 53));
  } else if (b >= kCodedNul) {
    return false;
  } else {
    out->push_back(static_cast<char>(b));
  }
  return true;
}

// Low byte first: 300 is written as 44, 1. Values from -1024 to -1 have a high byte of 252 or more
// and answer false, perhaps with the low byte already appended; the caller then drops the whole
// extension.
bool PutValue(std::string* out, int16_t value) {
  auto bits = static_cast<uint16_t>(value);
  return PutCoded(out, bits & 0xFF) && PutCoded(out, bits >> 8);
}

// The grammar code from position 30 on, run-coded.
bool PutCodeRuns(std::string* out, std::string_view tail) {
  for (size_t i = 0; i < tail.size();) {
    auto c = static_cast<uint8_t>(tail[i]);
    size_t run = 1;
    while (i + run < tail.size() && tail[i + run] == tail[i] && run < kRunMax) ++run;
    // Five letters '0' become 13, 5, and 300 of them 13, 251, 13, 49. A run of 10 takes three
    // bytes, 13, 10, 63, since its count is coded too.
    if ((c == '0' || c == ' ') && run >= kRunMin) {
      out->push_back(static_cast<char>(c == '0' ? kZeroRun : kCodedLf));
      PutCoded(out, static_cast<uint8_t>(run));
      i += run;
      continue;
    }
    if (!PutCoded(out, c)) return false;
    // A carriage return or line feed letter is a run marker: a count of 0 keeps it.
    if (c == kZeroRun || c == '\n') PutCoded(out, 0);
    ++i;
  }
  return true;
}

// The packed text with the first `plain` parts plain and the rest in the extension.
bool BuildPackedText(const StoredEntry& entry, const std::vector<Part>& parts, size_t plain,
                     std::string_view tail, std::string* text) {
  std::string ext;
  for (size_t i = plain; i < parts.size(); ++i) {
    const Part& part = parts[i];
    ext.push_back(static_cast<char>(part.before == '#' ? kCodedHash : kCodedAmp));
    // The result can be ignored: a part of 252 characters or more, whose length has no one-byte
    // form, takes the extension past kBlockExtensionMax by its text alone and is refused below.
    PutCoded(&ext, static_cast<uint8_t>(part.end - part.begin));
    ext.append(entry.text, part.begin, part.end - part.begin);
    if (!PutValue(&ext, entry.pairs[i].code) || !PutValue(&ext, entry.pairs[i].form)) return false;
  }
  if (!PutCodeRuns(&ext, tail)) return false;
  // A length byte of 10 would read as the escape, so 8 bytes grow to 9 and the length becomes 11.
  if (ext.size() + 2 == kEscape) ext.push_back(' ');
  if (ext.size() + 2 > kBlockExtensionMax) return false;
  size_t extra = parts.size() - plain;
  *text = entry.text.substr(0, parts[plain - 1].end);
  *text += ext;
  text->push_back(static_cast<char>(extra == 0 ? kCodedNul : extra));
  text->push_back(static_cast<char>(ext.size() + 2));
  text->push_back('#');
  return true;
}

void PutPairs(const StoredEntry& entry, size_t count, DictShortEntry* out) {
  for (size_t i = 0; i < count; ++i) {
    out->pairs[i][0] = entry.pairs[i].code;
    out->pairs[i][1] = entry.pairs[i].form;
  }
}

void PutText(std::string_view text, DictShortEntry* out) {
  std::memcpy(out->translation, text.data(), text.size());
  out->translation[text.size()] = 0;
}

// The leading parts that fit plainly, the text closed with '#'.
void PutCut(const StoredEntry& entry, const std::vector<Part>& parts, DictShortEntry* out) {
  size_t count = 0;
  // The added 1 is the closing '#': a part ending at 126 still fits, one ending at 127 stops the
  // count.
  while (count < parts.size() && count < kShortPairs && parts[count].end + 1 <= kShortTextMax)
    ++count;
  std::string text = count ? entry.text.substr(0, parts[count - 1].end) + "#" : "#";
  PutText(text, out);
  PutPairs(entry, count, out);
}

}  // namespace

bool PackShortEntry(const StoredEntry& entry, DictShortEntry* out) {
  std::memset(out, 0, sizeof *out);
  std::memcpy(out->headword, entry.headword.data(), std::min<size_t>(entry.headword.size(), 127));
  std::memset(out->codeHead, ' ', kCodeHead);
  std::memcpy(out->codeHead, entry.code.data(), std::min(entry.code.size(), kCodeHead));

  std::vector<Part> parts = SplitParts(entry.text);
  // Later steps read pairs[i] for part i, so a part without a pair is dropped before it can lead
  // past the end of pairs.
  if (parts.size() > entry.pairs.size()) parts.resize(entry.pairs.size());
  std::string_view tail;
  if (entry.code.size() > kCodeHead) tail = std::string_view(entry.code).substr(kCodeHead);
  while (!tail.empty() && tail.back() == ' ') tail.remove_suffix(1);

  if (parts.size() <= kShortPairs && tail.empty() && entry.text.size() <= kShortTextMax) {
    PutText(entry.text, out);
    PutPairs(entry, parts.size(), out);
    return true;
  }
  // Starts from the most plain parts and moves one more into the extension per try. With 20 parts,
  // 10 plain would leave an extra count of 10, the escape byte, so the next try has 9 plain and 11
  // extra.
  for (size_t plain = std::min<size_t>(parts.size(), kShortPairs); plain >= 1; --plain) {
    std::string text;
    if (parts.size() - plain == kEscape) continue;
    if (!BuildPackedText(entry, parts, plain, tail, &text) || text.size() > kShortTextMax) continue;
    PutText(text, out);
    PutPairs(entry, plain, out);
    out->pairs[plain - 1][1] = static_cast<int16_t>(out->pairs[plain - 1][1] + kPackedFormBase);
    return true;
  }
  PutCut(entry, parts, out);
  return false;
}

bool PackBlockText(const StoredEntry& entry, std::string* text) {
  std::string_view tail;
  if (entry.code.size() > kCodeHead) tail = std::string_view(entry.code).substr(kCodeHead);
  while (!tail.empty() && tail.back() == ' ') tail.remove_suffix(1);
  std::vector<Part> parts = SplitParts(entry.text);
  if (tail.empty() || entry.pairs.empty() || parts.size() != entry.pairs.size()) return false;
  std::string packed;
  // With all parts plain the extra count is 0, written as 252. Text "ab&cd#" and tail "00000" give
  // "ab&cd", then 13, 5, 252, 4 and '#'.
  if (!BuildPackedText(entry, parts, parts.size(), tail, &packed)) return false;
  *text = std::move(packed);
  return true;
}

}  // namespace zelvoldb
