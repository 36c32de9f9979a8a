/*
 * Turns stored dictionary entries into plain ones: short entries are laid out as blocks, and
 * packed ones get their extra parts and the rest of their grammar code back. UnpackEntryFields
 * checks the fields and copies them as they stand; UnpackExtension then rewrites the tail of that
 * copy while cursors read the input, so input and output must be separate buffers. A failure
 * part-way leaves the output partly filled.
 */
#include "engine/core/entry_codec.h"

#include <algorithm>
#include <cstring>

namespace zelvo {

namespace {

constexpr int kPackedFormBase = 15000;
constexpr int kCodeHead = 30;      // letters of the code that a short entry carries
constexpr uint8_t kEscape = 10;
constexpr uint8_t kZeroRun = '\r';
constexpr uint8_t kBlankRun = '\n';

// Reading and writing positions of one unpacking.
struct EntryCodecCursor {
  const uint8_t* in;
  const uint8_t* inEnd;
  char* out;
  char* outEnd;
};

// length leaves out the NUL, which is copied too, so the output needs length + 1 bytes.
bool PutField(const char* field, int length, char* out, int outSize) {
  if (outSize < length + 1) return false;
  std::memcpy(out, field, static_cast<size_t>(length) + 1);
  return true;
}

bool ReadCodedByte(EntryCodecCursor* c, uint8_t* value) {
  if (c->in >= c->inEnd) return false;
  uint8_t b = *c->in++;
  // The pair 10, 63 gives 10 and the pair 10, 53 gives 0; a raw zero would end the text early in
  // MeasureField.
  if (b == kEscape) {
    if (c->in >= c->inEnd) return false;
    *value = static_cast<uint8_t>(*c->in++ - 53);
    return true;
  }
  static constexpr uint8_t kHigh[] = {0, '&', '#', '\n'};  // 252..255
  *value = b >= 252 ? kHigh[b - 252] : b;
  return true;
}

bool ReadCount(EntryCodecCursor* c, int* count) {
  uint8_t value;
  if (!ReadCodedByte(c, &value)) return false;
  *count = value;
  return true;
}

bool WriteBytes(EntryCodecCursor* c, const void* bytes, int n) {
  if (c->outEnd - c->out < n) return false;
  std::memcpy(c->out, bytes, static_cast<size_t>(n));
  c->out += n;
  return true;
}

// Hands out a pointer into the input, not a copy; these bytes are raw and skip the decoding.
bool ReadBytes(EntryCodecCursor* c, int n, const uint8_t** bytes) {
  if (c->inEnd - c->in < n) return false;
  *bytes = c->in;
  c->in += n;
  return true;
}

// Low byte first: 0x98 then 0x3A gives 0x3A98, which is 15000.
bool ReadValue(EntryCodecCursor* c, int16_t* value) {
  uint8_t low, high;
  if (!ReadCodedByte(c, &low) || !ReadCodedByte(c, &high)) return false;
  *value = static_cast<int16_t>(low | (high << 8));
  return true;
}

// One extra part: mark and text into the output, its pair into *pair.
int16_t ReadPartPair(EntryCodecCursor* c, CodeFormPair* pair) {
  uint8_t mark;
  int length;
  const uint8_t* text;
  if (!ReadCodedByte(c, &mark) || !ReadCount(c, &length) || !ReadBytes(c, length, &text))
    return kCodecBadExtension;
  // The length byte is not written: mark, 3, "cat" and four value bytes take 9 bytes of input and
  // leave 4 in the text.
  if (!WriteBytes(c, &mark, 1) || !WriteBytes(c, text, length)) return kCodecTooLong;
  if (!ReadValue(c, &pair->code) || !ReadValue(c, &pair->form)) return kCodecBadExtension;
  return kCodecOk;
}

// The rest of the input as the grammar code from the output position on; a run
// never writes past the output end.
void ExpandRuns(EntryCodecCursor* c) {
  uint8_t b;
  while (c->out < c->outEnd && ReadCodedByte(c, &b)) {
    uint8_t n = 0;
    // The test is on decoded bytes, so a blank run begins with 255 or 10, 63 in the input, a raw
    // 10 being the escape. When the input ends right after the marker, n stays 0 and the marker is
    // written as a character.
    bool run = (b == kZeroRun || b == kBlankRun) && ReadCodedByte(c, &n) && n > 0;
    if (!run) {
      *c->out++ = static_cast<char>(b);
      continue;
    }
    int count = std::min<int>(n, static_cast<int>(c->outEnd - c->out));
    std::memset(c->out, b == kZeroRun ? '0' : ' ', static_cast<size_t>(count));
    c->out += count;
  }
}

// Steps 9 to 14: the extension of a packed entry. n pairs are in place.
int16_t UnpackExtension(const EntryFields& in, const EntryFields& out, int textLength, int n) {
  if (textLength < 3) return kCodecBadExtension;
  const auto* text = reinterpret_cast<const uint8_t*>(in.text);
  // Covers just the m and h bytes before the final '#'; it is only read from, hence the null
  // output.
  EntryCodecCursor counts{text + textLength - 3, text + textLength - 1, nullptr, nullptr};
  int m, h;
  if (!ReadCount(&counts, &m) || !ReadCount(&counts, &h)) return kCodecBadExtension;
  if (n + m > out.pairCount) return kCodecTooLong;
  // h counts the m and h bytes themselves, so 2 means an empty extension. With textLength 40 and h
  // 20, start is 19, the parts and code fill 19 to 36, m is at 37 and h at 38.
  if (h > textLength - 1 || h < 2) return kCodecBadExtension;
  // Takes the packed mark off the copy: 15007 becomes 7. The caller ensures n is at least 1.
  out.pairs[n - 1].form = static_cast<int16_t>(out.pairs[n - 1].form - kPackedFormBase);
  int start = textLength - 1 - h;
  // Room is kept for the final '#' and NUL.
  EntryCodecCursor c{text + start, text + textLength - 3, out.text + start, out.text + out.textSize - 2};
  for (int i = 0; i < m; ++i) {
    int16_t result = ReadPartPair(&c, &out.pairs[n + i]);
    if (result != kCodecOk) return result;
  }
  *c.out++ = '#';
  *c.out = 0;
  // The code begins where the last part stopped, so this must follow the loop. Positions the runs
  // do not reach keep what was copied from the input.
  EntryCodecCursor code{c.in, c.inEnd, out.code + kCodeHead, out.code + out.codeSize};
  if (out.codeSize > kCodeHead) ExpandRuns(&code);
  return kCodecOk;
}

// The const_cast lets one struct serve both directions; the codec only reads through the fields of
// its input.
EntryFields FieldsOf(const EntryBlock* block) {
  auto* b = const_cast<EntryBlock*>(block);
  return {b->headword, kHeadwordSize, b->grammarCode, kRecordCodeSize, b->pairs, kBlockPairs,
          b->translation, kBlockTextSize};
}

}  // namespace

int MeasureField(const char* field, int size) {
  const void* nul = std::memchr(field, 0, static_cast<size_t>(std::max(size, 0)));
  return nul ? static_cast<int>(static_cast<const char*>(nul) - field) : -1;
}

int16_t UnpackEntryFields(const EntryFields& in, const EntryFields& out) {
  int headwordLength = MeasureField(in.headword, in.headwordSize);
  int textLength = MeasureField(in.text, in.textSize);
  if (headwordLength < 0 || textLength < 0) return kCodecNoNul;
  if (textLength == 0 || in.text[textLength - 1] != '#') return kCodecNoFinalHash;
  if (!PutField(in.headword, headwordLength, out.headword, out.headwordSize))
    return kCodecHeadwordTooLong;
  // The pairs end at the first code 0 or at capacity, so the last one counted is the one that may
  // carry the packed mark.
  int n = 0;
  while (n < in.pairCount && n < kBlockPairs && in.pairs[n].code != 0) ++n;
  if (n > out.pairCount) return kCodecTooLong;
  std::memcpy(out.code, in.code, static_cast<size_t>(std::min(in.codeSize, out.codeSize)));
  // Clearing first leaves code 0 after the n copied pairs, which is how readers find their end.
  std::memset(out.pairs, 0, sizeof(CodeFormPair) * static_cast<size_t>(out.pairCount));
  std::memcpy(out.pairs, in.pairs, sizeof(CodeFormPair) * static_cast<size_t>(n));
  if (!PutField(in.text, textLength, out.text, out.textSize)) return kCodecTooLong;
  // The n == 0 test must come first, as it keeps the index from becoming -1.
  if (n == 0 || in.pairs[n - 1].form < kPackedFormBase) return kCodecOk;
  return UnpackExtension(in, out, textLength, n);
}

int16_t UnpackEntryBlock(const EntryBlock* in, EntryBlock* out) {
  return UnpackEntryFields(FieldsOf(in), FieldsOf(out));
}

const EntryBlock* ReadableEntryBlock(const EntryBlock* in, EntryBlock* scratch) {
  const int textLength = MeasureField(in->translation, kBlockTextSize);
  if (MeasureField(in->headword, kHeadwordSize) < 0 || textLength <= 0 || in->translation[textLength - 1] != '#')
    return nullptr;
  // Must count pairs as UnpackEntryFields does, or the two would disagree on which entries are
  // packed.
  int n = 0;
  while (n < kBlockPairs && in->pairs[n].code != 0) ++n;
  if (n == 0 || in->pairs[n - 1].form < kPackedFormBase) return in;
  return UnpackEntryBlock(in, scratch) == kCodecOk ? scratch : nullptr;
}

void ShortEntryToBlock(const ShortEntry* in, EntryBlock* out) {
  int headword = MeasureField(in->headword, sizeof in->headword);
  if (headword < 0) headword = kHeadwordSize - 1;
  std::memcpy(out->headword, in->headword, static_cast<size_t>(headword));
  out->headword[headword] = 0;
  // Blanks go in before the head, which then overwrites the first 30 positions.
  std::memset(out->grammarCode, ' ', kRecordCodeSize);
  std::memcpy(out->grammarCode, in->codeHead, kCodeHead);
  std::memset(out->pairs, 0, sizeof out->pairs);
  std::memcpy(out->pairs, in->pairs, sizeof in->pairs);
  int text = MeasureField(in->translation, sizeof in->translation);
  // A text without a NUL loses its last character to make room for one.
  if (text < 0) text = static_cast<int>(sizeof in->translation) - 1;
  std::memcpy(out->translation, in->translation, static_cast<size_t>(text));
  out->translation[text] = 0;
}

}  // namespace zelvo
