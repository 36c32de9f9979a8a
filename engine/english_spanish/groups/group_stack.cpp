// PushGroup and OpenClause.
#include "engine/english_spanish/groups/group_stack.h"

#include <cstring>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/groups/word_tests.h"

namespace en_es {
namespace {

// Marks of earlier stages that a group code must not erase.
constexpr int16_t kKeptPositions[] = {1327, 1265, 1163, 1312, 1185, 1186, 1187, 1188, 1189, 1190,
                                      1191, 1192, 1126, 1124, 1123, 1232, 1101, 29,   30};
constexpr int kListMark = 28;  // kept only when it holds '\'

}  // namespace

void PushGroup(CEngine* e, const char* code, int16_t start, int16_t head) {
  GroupAnalysis& g = e->groups;
  if (g.groupCount >= kGroupMax) return;
  ++g.groupCount;
  g.groupStart[g.groupCount] = start;
  g.groupHead[g.groupCount] = head;
  if (code[0] == 'v' || code[0] == 'i') g.verbGroup = g.groupCount;
  WordRecord& word = WordOrDummy(e, head);
  char kept[kCodeSize];
  std::memcpy(kept, word.code, kCodeSize);
  std::memmove(word.code, code, kCodeSize);
  for (int16_t p : kKeptPositions) word.code[p - 1] = kept[p - 1];
  if (kept[kListMark - 1] == '\\') word.code[kListMark - 1] = '\\';
}

void OpenClause(CEngine* e, int16_t* clauseCount, char* pendingMark, int16_t* pendingValue) {
  // Openings past the list's room are ignored, as a push on a full stack is.
  if (*clauseCount < kClauseOpeningMax) {
    ++*clauseCount;
    e->groups.clauseFirstGroup[*clauseCount] = static_cast<int16_t>(e->groups.groupCount + 1);
  }
  *pendingMark = '0';
  *pendingValue = 0;
}

}  // namespace en_es
