// The word information table of the engine context and the objects built with
// it.
//
// Placeholder of its role until the translate driver's stage completes it: the
// engine builds it with its three capacities and refuses to start when it holds
// no storage; nothing else of the table is used yet.
#pragma once

#include <cstdint>

class CEngine;

class CWordInfoTable {
 public:
  // positions: entries per position map (the window size); words: word
  // records; spans: output spans.
  CWordInfoTable(int32_t positions, int32_t words, int32_t spans)
      : positionCapacity(positions), wordCapacity(words), outputCapacity(spans) {}

  // Whether construction got its storage; the engine does not start without.
  bool IsValid() const { return valid != 0; }

  uint32_t valid = 1;
  int32_t positionCapacity;
  int32_t wordCapacity;
  int32_t outputCapacity;
  CEngine* engine = nullptr;  // back-pointer, set by the engine's construction
};

// The two adaptor objects over the sentence and the property slots, each with
// its back-pointer to the engine. Nothing of the engine calls them.
struct CSentenceCursor {
  CEngine* engine = nullptr;
};
struct CWordPropertyAccess {
  CEngine* engine = nullptr;
};

// The three array bundles built with the engine; nothing of the engine touches
// them. Their arrays come with the table's owner.
struct CEngineArrays {
  CEngine* engine = nullptr;
};
struct CArrayPair {};
struct CArrayBundle {};
