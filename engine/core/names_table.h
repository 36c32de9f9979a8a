// The names table: proper names with their five property words and the name
// groups of the proper-name analysis, read from the NAMES file (format in
// names_format.h). One per process, from the heap; loaded by the first engine
// and freed with the last.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/cstr.h"
#include "engine/core/dyn_array.h"
#include "engine/core/names_format.h"

namespace zelvo {

// One name: word 1 the name-class bits, word 2 the gender bits; words 0, 3 and
// 4 are carried along.
struct NameEntry {
  CStr name;
  int32_t values[kNamesValues] = {};
};

// One variant of a name group; the three int arrays are the proper-name
// analysis's to fill.
struct NameVariant {
  CStr text;
  CDynArray<CStr> strings;
  CDynArray<int32_t> first;
  CDynArray<int32_t> second;
  CDynArray<int32_t> third;
};

struct NameGroup {
  CStr name;
  CDynArray<NameVariant> variants;
};

class CNameTable {
 public:
  // The 1-based index of the name equal to `name` under CompareNameKeys, 0 when
  // there is none, the name is empty, or no name has its length.
  int Find(const char* name) const;

  // Whether the first n characters of text, compared as Find compares, stand
  // before a blank in some name: only then can a run of words that begins
  // with them be a name. True while BuildNameHeads has not run.
  bool MayBeginLongerName(const char* text, size_t n) const;
  // Notes every name and the part of every name before each of its blanks,
  // by hash; the load runs it. Find then answers most misses by the hash.
  void BuildNameHeads();

  // Entry i (1-based); out of range reports and answers a scratch entry.
  const NameEntry& GetAt(int i) const { return names.At(i); }
  int Count() const { return names.Count(); }

  CDynArray<NameEntry> names;
  CDynArray<int32_t> lengthIndex;  // entry n: first name of length n, 0 none
  CDynArray<NameGroup> groups;
  std::vector<uint64_t> nameHeads;   // sorted hashes of the parts BuildNameHeads notes
  std::vector<uint64_t> nameHashes;  // sorted hashes of the names
  bool nameHeadsBuilt = false;
};

// The process's table; null while not loaded.
extern CNameTable* g_nameTable;

// 0; -21 ": names.xx not found"; -22 ": names.xx read error (may be old
// version)" when the header, the names or the length index are cut or
// inconsistent (no table is left); 40 when memory runs out. A damaged group
// part only leaves the group list empty.
int16_t LoadNamesFile(const char* name);

// Deletes the table and clears the pointer.
void FreeNamesTable();

}  // namespace zelvo
