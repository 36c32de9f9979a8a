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
