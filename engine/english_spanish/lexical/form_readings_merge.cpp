// The merge of the kept readings into one entry under a combined class key.
#include <cstring>
#include <memory>
#include <string>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/lexical/form_readings.h"

namespace en_es {
namespace {

// Merges up to four readings of one word (noun, adjective, verb, other) into a single entry.
// MergeExpressionReadings converts lookup records to dictionary entries and hands them to
// FilterEntryCodes, which picks a two-character merge key from the classes present and from the
// verb facts FactsOf reads, then patches the code, headword and parts. With no reading it makes a
// literal entry from the written word. Word information mode has its own keys and skips the
// verb-specific patches.
struct VerbFacts {
  bool p = false, g = false, i = false, f = false, e8 = false;
};

// The facts overlap: outside word information a verb code starting "z5" sets p, i and f and merges
// with a noun under "zq", while "zi" gives "zm" and "z0" gives "zn". A null verb leaves them
// false.
VerbFacts FactsOf(const DictEntryRecord* v) {
  VerbFacts x;
  if (v == nullptr) return x;
  const char c = v->code[0], s = v->code[1], p4 = v->code[3];
  x.p = c == 'e' || c == 'z';
  x.g = c == 'g';
  x.i = c == 'i' || (c == 'z' && (s == 'i' || s == '5')) || (c == 'v' && (p4 == '\xE9' || p4 == 'p' || p4 == 'r'));
  x.f = (c == 'z' && (s == '5' || s == '0')) || (c == 'v' && (p4 == '9' || p4 == 'z' || p4 == 'p' || p4 == 'r'));
  x.e8 = c == 'v' && p4 == '8';
  return x;
}

void SetParts(const DictEntryRecord* const readings[4], DictEntryRecord* out) {
  for (int k = 0; k < 4; ++k) {
    const DictEntryRecord* r = readings[k];
    if (r == nullptr) {
      SetEntryPart(out, k, nullptr, 0);
      continue;
    }
    // The part number is one more than the hundreds of the first group number: 250 gives 250 / 100
    // + 1 = 3.
    SetEntryPart(out, k, TrimmedHeadword(r->headword).c_str(), static_cast<int16_t>(r->groupNumbers[0] / 100 + 1));
  }
}

}  // namespace

void FilterEntryCodes(CEngine* engine, const char* written, const DictEntryRecord* n, const DictEntryRecord* a,
                      const DictEntryRecord* v, const DictEntryRecord* o, DictEntryRecord* out) {
  const DictEntryRecord* readings[4] = {n, a, v, o};
  const bool wi = engine->wordInfoMode != 0;
  // A finite verb beside another reading wins outright: the others are dropped and the entry keeps
  // the verb's own headword. A finite verb alone goes on to the plain copy below.
  if (v != nullptr && (n != nullptr || a != nullptr || o != nullptr) && IsFiniteVerbCode(v->code)) {
    CopyDictEntryRecord(out, v);
    SetEntryPart(out, 2, TrimmedHeadword(v->headword).c_str(), static_cast<int16_t>(v->groupNumbers[0] / 100 + 1));
    return;
  }
  const VerbFacts x = FactsOf(v);
  if (n == nullptr && a == nullptr && v == nullptr && o == nullptr) {
    MakeLiteralEntry(engine, written, out);
    return;
  }
  // Bits 1, 2 and 4 stand for noun, adjective and verb, so noun with verb is 5. The other reading
  // has no bit and is merged last.
  const int present = (n ? 1 : 0) | (a ? 2 : 0) | (v ? 4 : 0);
  // One reading is copied and marked in `out` itself (when it is none of the
  // readings); a merge builds in a new record.
  const bool oneReading = o == nullptr ? (present == 1 || present == 2 || present == 4) : present == 0;
  std::unique_ptr<DictEntryRecord> own;
  DictEntryRecord* r = out;
  // When out is itself one of the readings the result is built apart, because the readings are
  // still read after the merge.
  if (!oneReading || out == n || out == a || out == v || out == o) {
    own = std::make_unique<DictEntryRecord>();
    r = own.get();
  }
  switch (present) {
    case 0: break;
    case 1: CopyDictEntryRecord(r, n); break;
    case 2: CopyDictEntryRecord(r, a); break;
    case 4: CopyDictEntryRecord(r, v); break;
    case 5:
      if (wi) MergeEntryClasses(engine, v, n, r, "vn");
      else MergeEntryClasses(engine, v, n, r, x.p ? (x.i ? (x.f ? "zq" : "zm") : "zn") : x.g ? "g0" : x.e8 ? "x6" : "y6");
      break;
    case 3: {
      char nounCode[kCodeSize + 1];
      std::memcpy(nounCode, n->code, kCodeSize);
      nounCode[kCodeSize] = '\0';
      const char* nounLong = GetClassExtBlock(engine, nounCode, 'n');
      if (wi) MergeEntryClasses(engine, n, a, r, "na");
      else if (o == nullptr && nounLong[47] == 'N') MergeEntryClasses(engine, a, n, r, "aN");
      else MergeEntryClasses(engine, n, a, r, "08");
      break;
    }
    case 6:
      MergeEntryClasses(engine, v, a, r, wi ? "va" : x.p ? (x.f ? "ze" : "ee") : x.g ? "gf" : "yv");
      break;
    case 7: {
      // The adjective takes no part in this merge, though SetParts still records its headword.
      if (!wi && x.p) {
        MergeEntryClasses(engine, v, n, r, "zn");
        break;
      }
      auto na = std::make_unique<DictEntryRecord>();
      MergeEntryClasses(engine, n, a, na.get(), wi ? "na" : "08");
      MergeEntryClasses(engine, v, na.get(), r, wi ? "vN" : x.g ? "g3" : "yb");
      break;
    }
  }
  if (o != nullptr) {
    if (present != 0) {
      auto merged = std::make_unique<DictEntryRecord>();
      MergeEntryClasses(engine, r, o, merged.get(), nullptr);
      CopyDictEntryRecord(r, merged.get());
    } else {
      CopyDictEntryRecord(r, o);
    }
  }
  if (!wi && v != nullptr && v->code[0] == 'g') {
    char verbCode[kCodeSize + 1];
    std::memcpy(verbCode, v->code, kCodeSize);
    verbCode[kCodeSize] = '\0';
    const char letter = GetClassExtBlock(engine, verbCode, 'v')[89];
    // This comes after the merge and overrides the second key character: a code starting "g3" with
    // '5' here ends as "g5".
    if (letter != '0' && letter != ' ') r->code[1] = letter;
  }
  std::strncpy(r->headword, written, kHeadwordSize - 1);
  r->headword[kHeadwordSize - 1] = '\0';
  if (!wi && n != nullptr && v != nullptr && (x.i || x.e8)) {
    char code[kCodeSize + 1];
    std::memcpy(code, r->code, kCodeSize);
    code[kCodeSize] = '\0';
    if (GetClassExtBlock(engine, code, 'v')[95] == '7') MakeVerbalNounCode(engine, r);
  }
  // The parts are read from the readings before the copy to out, which may overwrite one of them.
  SetParts(readings, r);
  if (r != out) CopyDictEntryRecord(out, r);
}

void MergeExpressionReadings(CEngine* engine, const char* word, const LookupRecord* n, const LookupRecord* a,
                             const LookupRecord* v, const LookupRecord* o, LookupRecord* out) {
  const LookupRecord* in[4] = {n, a, v, o};
  std::unique_ptr<DictEntryRecord> entries[4];
  const DictEntryRecord* ptr[4] = {};
  for (int k = 0; k < 4; ++k) {
    if (in[k] == nullptr) continue;
    entries[k] = std::make_unique<DictEntryRecord>();
    LookupToDictEntryRecord(engine, in[k], entries[k].get());
    ptr[k] = entries[k].get();
  }
  auto merged = std::make_unique<DictEntryRecord>();
  FilterEntryCodes(engine, word, ptr[0], ptr[1], ptr[2], ptr[3], merged.get());
  DictEntryToLookupRecord(engine, merged.get(), out);
  // FilterEntryCodes put word in the headword; the first reading present, in the order noun,
  // adjective, verb, other, supplies the headword instead.
  for (const LookupRecord* r : in)
    if (r != nullptr) {
      std::strncpy(out->headword, r->headword, kHeadwordSize - 1);
      out->headwordLength = r->headwordLength;
      out->dictNumber = r->dictNumber;
      break;
    }
}

}  // namespace en_es
