// Two words' translations folded into the second word's slot: each variant
// of the second preceded by a variant of the first, paired by their order
// when the words share a link mark, every one with every one otherwise.
#include <cstring>
#include <utility>

#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/form_lists.h"

namespace en_es {
namespace {

// The link mark at 1320, a blank read as '0'.
unsigned char LinkMark(const WordRecord* w) {
  const unsigned char c = LetterAt(w, kPosLinkMark);
  return c == ' ' ? '0' : c;
}

// The smallest whole number from 2 on with small * n >= large.
int Ratio(int small, int large) {
  int n = 2;
  while (small * n < large && n < kAltParts) ++n;
  return n;
}

// A group of a or b that takes part: not one empty fixed entry.
bool Usable(const AlternativesList* list, int start) {
  return list->parts[start].paradigm != 0 && !IsEmptyVariant(list, start);
}

void SwapTranslations(WordRecord* a, WordRecord* b) {
  std::swap(a->translation, b->translation);
  std::swap(a->paradigms, b->paradigms);
  std::swap(a->forms, b->forms);
  std::swap(a->thirdValues, b->thirdValues);
}

}  // namespace

int16_t CombineWordTranslations(CEngine* e, int16_t ia, int16_t ib) {
  WordRecord* a = ValidRecord(e, ia);
  WordRecord* b = ValidRecord(e, ib);
  if (a == nullptr || b == nullptr || ia == ib) return 0;
  const int16_t recordId = b->paradigms[kWordArraySize - 1];
  CRecordList la(e, a);
  CRecordList lb(e, b);
  CRecordList out(e, a);
  if (la.list == nullptr || lb.list == nullptr || out.list == nullptr) return 0;
  int aStarts[kAltParts];
  int bStarts[kAltParts];
  const int h = VariantStarts(la.list, aStarts);
  const int u = VariantStarts(lb.list, bStarts);

  const unsigned char markA = LinkMark(a);
  const unsigned char markB = LinkMark(b);
  const bool pairing = markA == markB && markA != '0';
  int d = 1;
  int f = 1;  // the ratio d:f of b's groups to a's
  if (pairing && h < u && h > 0) d = Ratio(h, u);
  if (pairing && h > u && u > 0) f = Ratio(u, h);

  ClearItems(out.list);
  bool usable = false;
  bool combined = false;
  for (int v = 0; v < h; ++v) {
    if (!Usable(la.list, aStarts[v])) continue;
    usable = true;
    // Groups pair by their ordinal, whatever their number of entries.
    const int from = pairing ? d * v / f : 0;
    const int to = pairing ? d * (v + 1) / f - 1 : u - 1;
    for (int g = from; g <= to && g < u; ++g) {
      if (!Usable(lb.list, bStarts[g])) continue;
      if (AppendJoinedVariant(out.list, la.list, aStarts[v], lb.list, bStarts[g]) == 0) return 0;
      combined = true;
    }
  }

  if (pairing)
    SetCodeLetter(b->code, kPosLinkMark, ' ');
  else if (markA != '0' && markB == '0')
    SetCodeLetter(b->code, kPosLinkMark, markA);
  if (usable) {
    if (combined)
      out.Store(b);
    else
      SwapTranslations(a, b);
  }
  // Not through SetWordTranslation: that would blank the link b just took.
  SetRecordTranslation(a, kFixedParadigm, 0, "");
  b->paradigms[kWordArraySize - 1] = recordId;
  return 1;
}

}  // namespace en_es
