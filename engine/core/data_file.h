// Access to the engine's data files: open, read, seek, close over a handle that
// is null while closed, and the joining of the data folder with a file name.
//
// Names are 8-bit host text (Windows code page of language 1); they are
// converted to UTF-16 by the language library and opened through the file
// system's UTF-8 names. Only regular files open. Nothing here reports: the
// loaders decide what a failure means.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct IDictionaryBase;

namespace zelvo {

using DataFileHandle = std::FILE*;

constexpr int kDataFileRead = 1;  // the only access the engine asks for

enum DataFileSeek : int { kSeekBegin = 0, kSeekCurrent = 1, kSeekEnd = 2 };

// Closes *handle first when it is open. Answers 1 and an open handle, or 0 and
// a null handle.
int OpenDataFile(DataFileHandle* handle, const char* name, int access);
// Number of bytes read into buffer (0 without a handle or for n <= 0).
int32_t ReadDataFile(DataFileHandle* handle, void* buffer, int32_t n);
// The new position, or -1 without a handle or when the seek fails.
int32_t SeekDataFile(DataFileHandle* handle, int32_t distance, int method);
// Closes when open and clears the handle; a closed handle is left alone.
void CloseDataFile(DataFileHandle* handle);

// dataDir + stem + ext, with a '/' put between folder and file when the folder
// does not end in one. Empty when stem or ext holds a '/', so a name never
// leaves the data folder. No length limit: the folder may be as long as the
// translator accepts.
std::string JoinDataPath(const char* dataDir, const char* stem, const char* ext);

// One file of an engine's process-wide tables: its stem and its loader. A
// null loader stands for the data the dictionary gives instead of the file.
struct DataFileStep {
  const char* stem;
  int16_t (*load)(const char* name);
};

// Loads the steps in order, each from dataDir + stem + ext, stopping at the
// first non-zero code, which it answers (0 when all loaded). A null loader
// calls fromDictionary with the name and the dictionary. A name that cannot
// be formed answers -21 with "bad file name " and the stem in
// g_lastLoadError, one of nameMax characters or more (nameMax > 0) -21 with
// the stem and " file name does not fit". What the steps loaded stays; the
// caller frees it on failure.
int16_t LoadDataFileSteps(const DataFileStep* steps, size_t count, const char* dataDir, const char* ext,
                          size_t nameMax, int16_t (*fromDictionary)(const char* name, IDictionaryBase* dictionary),
                          IDictionaryBase* dictionary);

// Closes a data file at the end of a scope.
class CDataFileCloser {
 public:
  explicit CDataFileCloser(DataFileHandle* handle) : handle_(handle) {}
  ~CDataFileCloser() { CloseDataFile(handle_); }
  CDataFileCloser(const CDataFileCloser&) = delete;
  CDataFileCloser& operator=(const CDataFileCloser&) = delete;

 private:
  DataFileHandle* handle_;
};

}  // namespace zelvo
