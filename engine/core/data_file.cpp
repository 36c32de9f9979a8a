/*
 * Wraps C stdio behind a handle that is null while closed, and runs an engine's list of load
 * steps. Reading, seeking and closing test the handle first, so a closed one does no harm.
 * LoadDataFileSteps forms a path with JoinDataPath for each step and passes it to the step's
 * loader, while OpenDataFile turns the name it gets into a file-system name just before opening.
 */
#include "engine/core/data_file.h"

#include <sys/stat.h>

#include <cstring>

#include "engine/core/load_status.h"
#include "platform/kelds40/kelds40.h"
#include "platform/text/utf.h"

namespace zelvo {

namespace {

// The host's 8-bit name as a file-system name. A host folder is already a
// UTF-8 file-system name and stays as it is; any other name is Windows code
// page of language 1, converted to UTF-16 (as the language library converts
// it) and on to UTF-8.
std::string FileSystemName(const char* name) {
  // Plain ASCII passes this test too, so only names with other bytes that do not form UTF-8 are
  // converted.
  if (platform::IsValidUtf8(name)) return name;
  const int length = static_cast<int>(std::strlen(name));
  std::u16string wide(static_cast<size_t>(length), u'\0');
  ConvertAnsiToWideN(1, name, wide.data(), length);
  return platform::Utf16ToUtf8(wide);
}

bool HasSeparator(const char* text) { return std::strchr(text, '/') != nullptr; }

}  // namespace

int OpenDataFile(DataFileHandle* handle, const char* name, int access) {
  if (handle == nullptr) return 0;
  // Closing before the argument checks means that each later failure leaves a null handle.
  CloseDataFile(handle);
  if (name == nullptr || access != kDataFileRead) return 0;
  std::FILE* file = std::fopen(FileSystemName(name).c_str(), "rb");
  if (file == nullptr) return 0;
  struct stat info {};
  if (fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
    std::fclose(file);  // a folder opens on Linux but is no data file
    return 0;
  }
  *handle = file;
  return 1;
}

int32_t ReadDataFile(DataFileHandle* handle, void* buffer, int32_t n) {
  if (handle == nullptr || *handle == nullptr || buffer == nullptr || n <= 0) return 0;
  // The element size of 1 makes the result a byte count; it is below n at the end of the file or
  // on a read error.
  return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(n), *handle));
}

int32_t SeekDataFile(DataFileHandle* handle, int32_t distance, int method) {
  if (handle == nullptr || *handle == nullptr) return -1;
  static constexpr int kWhence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  // method indexes kWhence, so its range is tested before the lookup.
  if (method < kSeekBegin || method > kSeekEnd) return -1;
  if (std::fseek(*handle, distance, kWhence[method]) != 0) return -1;
  long position = std::ftell(*handle);
  return position < 0 || position > INT32_MAX ? -1 : static_cast<int32_t>(position);
}

void CloseDataFile(DataFileHandle* handle) {
  if (handle == nullptr || *handle == nullptr) return;
  std::fclose(*handle);
  *handle = nullptr;
}

std::string JoinDataPath(const char* dataDir, const char* stem, const char* ext) {
  if (stem == nullptr || ext == nullptr || HasSeparator(stem) || HasSeparator(ext)) return {};
  std::string path = dataDir != nullptr ? dataDir : "";
  // "data" and "data/" give the same path; a null or empty folder adds no '/', which leaves a
  // relative name.
  if (!path.empty() && path.back() != '/') path += '/';
  return path + stem + ext;
}

int16_t LoadDataFileSteps(const DataFileStep* steps, size_t count, const char* dataDir, const char* ext,
                          size_t nameMax, int16_t (*fromDictionary)(const char* name, IDictionaryBase* dictionary),
                          IDictionaryBase* dictionary) {
  for (size_t i = 0; i < count; ++i) {
    const DataFileStep& step = steps[i];
    const std::string name = JoinDataPath(dataDir, step.stem, ext);
    if (name.empty()) return LoadFailure(kLoadNotFound, (std::string("bad file name ") + step.stem).c_str());
    // The limit includes the terminating NUL: with nameMax 100, a name of 99 characters still
    // passes.
    if (nameMax > 0 && name.size() >= nameMax)
      return LoadFailure(kLoadNotFound, (std::string(step.stem) + " file name does not fit").c_str());
    // fromDictionary must be set when a step has a null loader.
    const int16_t code = step.load != nullptr ? step.load(name.c_str()) : fromDictionary(name.c_str(), dictionary);
    if (code != kLoadOk) return code;
  }
  return kLoadOk;
}

}  // namespace zelvo
