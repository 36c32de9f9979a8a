// CTranslationKernel: the catalogue of installed directions, read from the
// device registry once at start-up and kept in a fixed order (directions with
// a Russian side first, then by the sum of the language ids, English source
// before others on a tie). The uninstaller lists directions in the same order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/core/direction.h"

// An entry of the list that Init sorts before loading.
struct DirectionEntry {
  std::u16string subKey;
  HKEY directionsKey = 0;
  DWORD dirId = 0;
};

int32_t DirectionSortKey(DWORD dirId);
// -1, 0 or 1; with the tie-break, equal keys are ordered by source language
// (Russian last, then ascending).
int CompareDirIds(DWORD a, DWORD b, bool tieBreak);
// Where a direction goes in a list kept in catalogue order.
size_t FindDirectionInsertPos(const std::vector<DirectionEntry>& list, DWORD dirId);

class CTranslationKernel {
 public:
  CTranslationKernel() = default;
  virtual ~CTranslationKernel();
  CTranslationKernel(const CTranslationKernel&) = delete;
  CTranslationKernel& operator=(const CTranslationKernel&) = delete;

  // Reads the directions (none bound); true when at least one was loaded. A
  // second call while directions are loaded answers true at once. When the
  // device registry is damaged, GetInitError says so.
  bool Init();
  const std::string& GetInitError() const { return initError_; }
  // Unbinds and deletes every direction.
  void Shutdown();

  int16_t GetCount() const { return static_cast<int16_t>(directions_.size()); }
  bool IsValidIndex(int16_t index) const { return index >= 0 && index < GetCount(); }
  DWORD GetDirID(int16_t index) const;
  std::u16string GetDirectionName(int16_t index) const;
  uint32_t GetMenuId(int16_t index) const;
  void SetMenuId(int16_t index, uint32_t id);
  // The direction at index, or null.
  CDirection* GetDirection(int16_t index) const;
  std::u16string GetRootPath() const { return rootPath_; }

  // Binds direction index and makes it current when that succeeds; the one
  // that was current stays bound (the caller unbinds it).
  bool SelectDirection(int16_t index);
  int16_t GetCurrentIndex() const { return current_; }
  CDirection* GetCurrentDirection() const { return GetDirection(current_); }

 private:
  std::u16string rootPath_;
  std::string initError_;
  std::vector<std::unique_ptr<CDirection>> directions_;
  int16_t current_ = -1;
};
