/*
 * Reads a fixed-size prefix file into memory and works out which prefixes begin with an earlier,
 * shorter one. Loading frees the old tables, allocates both new ones and reads the whole image,
 * then a single pass turns each record into C strings, checks the order and fills the group array.
 * The results sit in two process-wide pointers, which the header's inline accessors read without a
 * null check.
 */
#include "engine/spanish_english/core/prefix_table.h"

#include <cstring>
#include <new>

#include "engine/core/data_file.h"
#include "engine/core/load_status.h"
#include "engine/spanish_english/core/framework.h"

namespace es_en {

char* g_Spk = nullptr;
int32_t* g_piPrefGroup = nullptr;

namespace {

// A length-prefixed field of `field` bytes made a C string in place. False
// when its length byte claims more than the field holds: the NUL would land
// in the next field.
bool FieldToCString(char* field, int maxLength) {
  // Where char is signed, a byte such as 0x90 would be negative without the cast and pass the
  // length check.
  const int length = static_cast<unsigned char>(field[0]);
  if (length > maxLength) return false;
  std::memmove(field, field + 1, static_cast<size_t>(length));
  field[length] = '\0';
  return true;
}

int16_t ReadPrefixFile(const char* name) {
  DataFileHandle file = nullptr;
  if (!OpenDataFile(&file, name, kDataFileRead)) return LoadFailure(kLoadNotFound, "cannot open pref");
  CDataFileCloser closer(&file);
  if (ReadDataFile(&file, g_Spk, kPrefixFileSize) != kPrefixFileSize)
    return LoadFailure(kLoadReadError, "pref read error");
  return kLoadOk;
}

// Turns the records into C strings, checks their order and groups them.
int16_t GroupPrefixes() {
  int head = 0;
  size_t headLength = 0;
  for (int i = 0; i < kPrefixRecords; ++i) {
    char* record = g_Spk + i * kPrefixRecordSize;
    if (!FieldToCString(record, kPrefixMaxLength) ||
        !FieldToCString(record + kPrefixTextOffset, kPrefixTextMaxLength))
      return LoadFailure(kLoadReadError, "pref read error");
    if (i == 0) {
      headLength = std::strlen(record);
      continue;
    }
    if (std::strcmp(record, PrefixAt(i - 1)) <= 0)
      return LoadFailure(kLoadOutOfOrder, "prefs must be sorted");
    const size_t length = std::strlen(record);
    // Sorting keeps members right behind their head. With a head at 3 and members at 4 and 5,
    // those get -1 and -2; record 6 then starts a new group and sets entry 3 to 6 - 3 - 1 = 2.
    if (length > headLength && std::memcmp(record, PrefixAt(head), headLength) == 0) {
      g_piPrefGroup[i] = head - i;
    } else {
      g_piPrefGroup[head] = i - head - 1;
      head = i;
      headLength = length;
    }
  }
  // The loop closes a group only when a new head turns up, so the last group is closed here.
  g_piPrefGroup[head] = kPrefixRecords - head - 1;
  return kLoadOk;
}

}  // namespace

int16_t LoadPrefixes(const char* name) {
  FreePrefixes();
  g_Spk = new (std::nothrow) char[kPrefixFileSize];
  if (g_Spk == nullptr) return LoadFailure(kLoadNoMemory, "no mem for pref (g_Spk==NULL)");
  g_piPrefGroup = new (std::nothrow) int32_t[kPrefixRecords]();
  if (g_piPrefGroup == nullptr) {
    FreePrefixes();
    return LoadFailure(kLoadNoMemory, "no mem for pref (g_piPrefGroup==NULL)");
  }
  int16_t code = ReadPrefixFile(name);
  return code != kLoadOk ? code : GroupPrefixes();
}

void FreePrefixes() {
  delete[] g_Spk;
  g_Spk = nullptr;
  delete[] g_piPrefGroup;
  g_piPrefGroup = nullptr;
}

}  // namespace es_en
