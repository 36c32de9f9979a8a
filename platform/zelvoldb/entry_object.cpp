// Entry objects: one entry of a look-up answer, in its whole and its short form.
#include <algorithm>
#include <cstring>

#include "platform/zelvoldb/com_objects.h"
#include "platform/zelvoldb/entry_packer.h"

namespace zelvoldb {

namespace {

constexpr int32_t kClassBlockPairValues = 192;

// A negative size is refused before the cast, which would turn -1 into a huge room that anything
// fits.
bool Fits(int32_t size, size_t needed) { return size >= 0 && static_cast<size_t>(size) >= needed; }

void PutTextField(const std::string& text, char* out) {
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = 0;
}

// Empties the buffers; code and pairs from `codeFrom` and `pairsFrom` on
// (what is before them is written next).
void EmptyBlock(const BlockBuffers& b, int32_t codeFrom = 0, int32_t pairsFrom = 0) {
  // A text field is emptied by its terminator alone, while the code is filled with blanks and the
  // pairs with zeros. A size of 0 or below leaves its buffer untouched.
  for (auto [size, buffer] : {std::pair{b.headwordSize, b.headword}, std::pair{b.textSize, b.text},
                              std::pair{b.partBSize, b.partB}, std::pair{b.partASize, b.partA}})
    if (size > 0) buffer[0] = 0;
  if (b.codeSize > codeFrom) std::memset(b.code + codeFrom, ' ', b.codeSize - codeFrom);
  if (b.pairValues > pairsFrom) std::memset(b.pairs + pairsFrom, 0, sizeof(int16_t) * (b.pairValues - pairsFrom));
}

}  // namespace

// All or nothing: every size is checked before the first field is written, and one that is too
// small leaves the buffers emptied and answers E_INVALIDARG.
HRESULT FillBlock(const StoredEntry& entry, const std::string& storedHeadword,
                  const std::string& dictName, bool classBlocks, const BlockBuffers& given) {
  BlockBuffers b = given;
  // Null is refused before anything else because EmptyBlock, which also serves a block that is too
  // small, writes through these pointers.
  if (!b.headword || !b.code || !b.pairs || !b.text || !b.partB || !b.partA) return E_POINTER;
  // A class-block block writes at most 96 pairs (384 bytes) of its pair area.
  if (classBlocks) b.pairValues = std::min(b.pairValues, kClassBlockPairValues);
  std::string packedText;
  bool packed = false;
  const std::string* packedSource = &packedText;
  if (classBlocks && entry.packed.made) {
    packed = entry.packed.packs;
    packedSource = &entry.packed.text;
  } else if (classBlocks) {
    packed = PackBlockText(entry, &packedText);
  }
  const std::string& text = packed ? *packedSource : entry.text;
  // The texts need one byte more for their terminator; the code does not, as it is written without
  // one. pairValues counts single values, so 3 pairs need 6.
  bool fits = Fits(b.headwordSize, entry.headword.size() + 1) &&
              Fits(b.codeSize, entry.code.size()) && Fits(b.pairValues, 2 * entry.pairs.size()) &&
              Fits(b.textSize, text.size() + 1) && Fits(b.partBSize, dictName.size() + 1) &&
              Fits(b.partASize, storedHeadword.size() + 1);
  if (!fits) {
    EmptyBlock(b);
    return E_INVALIDARG;
  }
  EmptyBlock(b, static_cast<int32_t>(entry.code.size()), static_cast<int32_t>(2 * entry.pairs.size()));
  PutTextField(entry.headword, b.headword);
  std::memcpy(b.code, entry.code.data(), entry.code.size());
  for (size_t i = 0; i < entry.pairs.size(); ++i) {
    b.pairs[2 * i] = entry.pairs[i].code;
    b.pairs[2 * i + 1] = entry.pairs[i].form;
  }
  // The last pair's form announces the extension.
  if (packed) {
    // PackBlockText refuses an entry without pairs, so for text packed here the index cannot fall
    // below 0. With 3 pairs it is 5, and a form of 2 goes out as 15002.
    int16_t& form = b.pairs[2 * entry.pairs.size() - 1];
    form = static_cast<int16_t>(form + kPackedFormBase);
  }
  PutTextField(text, b.text);
  PutTextField(dictName, b.partB);
  PutTextField(storedHeadword, b.partA);
  return S_OK;
}

HRESULT CEntryObject::QueryInterface(REFIID iid, void** out) {
  return Answer(iid, out, {IID_IUnknown, IID_IDictionaryEntry, IID_IDictionaryEntry2});
}

HRESULT CEntryObject::IsValid(int32_t* exists) {
  if (!exists) return E_POINTER;
  *exists = entry_->valid ? 1 : 0;
  return S_OK;
}

HRESULT CEntryObject::GetShortEntry(DictShortEntry* out) {
  if (!out) return E_POINTER;
  return Guarded([&] {
    PackShortEntry(*entry_, out);
    return S_OK;
  });
}

HRESULT CEntryObject::GetBlock(int32_t headwordSize, char* headword, int32_t codeSize, char* code,
                               int32_t pairValues, int16_t* pairs, int32_t textSize,
                               char* translation, int32_t partBSize, char* partB,
                               int32_t partASize, char* partA) {
  // The values reach the fields by position, and the sizes and char pointers share their types, so
  // a swapped couple would still compile.
  BlockBuffers block{headwordSize, headword, codeSize, code,  pairValues, pairs,
                     textSize,     translation, partBSize, partB, partASize, partA};
  return Guarded([&] {
    // partA receives the entry's own headword when ownHeadword_ is set, else the stored one;
    // packed_ decides whether FillBlock treats this as a class-block block.
    return FillBlock(*entry_, ownHeadword_ ? entry_->headword : storedHeadword_, dictName_, packed_, block);
  });
}

}  // namespace zelvoldb
