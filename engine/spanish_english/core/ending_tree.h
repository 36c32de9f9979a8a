// The ending trie (TREE file) and the ending records (TREE2 file) of the
// analysis of words missing from the dictionary. Process-wide, static storage,
// loaded once by the first engine; read-only while any engine exists.
//
// TREE: 12813 nodes of 5 bytes (character, i16 LE child, i16 LE sibling),
// numbered from 1. Node 1 is the root (a blank, the end of the word); a key is
// spelled from its last character to its first. After loading every child link
// is 0 or negative and its absolute value names the node; siblings end at a
// link of 0 or below.
// TREE2: 6194 records of 40 bytes (NUL-terminated key of at most 19 characters,
// then ten i16 LE values, a 0 ending the list). Each key must end at its own
// trie node, which then names the record.
#pragma once

#include <cstdint>
#include "engine/spanish_english/core/framework.h"

namespace es_en {

constexpr int kTrieNodes = 12813;
constexpr int kTrieNodeFileSize = 5;
constexpr int kEndingRecords = 6194;
constexpr int kEndingRecordFileSize = 40;
constexpr int kEndingKeySize = 20;  // 19 characters and a NUL
constexpr int ENDING_SLOTS = 10;

struct EndingTrieNode {
  uint8_t character;
  int16_t child;    // 0 or negative after loading; |child| is the node
  int16_t sibling;  // 0 or below: none
  int16_t record;   // the ending record that ends here; 0 none
};

struct EndingRecord {
  char text[kEndingKeySize];
  int16_t slots[ENDING_SLOTS];
};

// Index 0 is unused in both: nodes and records count from 1.
extern EndingTrieNode g_endingTrie[kTrieNodes + 1];
// Records 1..6194 exactly as read.
extern EndingRecord g_endingRecordsAsLoaded[kEndingRecords + 1];
// The merged view: the same records with the values that keys merging under
// their normalised form added, then the records made for normalised keys that
// had none of their own (6195 up to g_endingRecordCount).
extern EndingRecord g_endingRecords[2 * kEndingRecords + 1];
extern int32_t g_endingRecordCount;

// 0; -21 ": tree not found"; -22 ": tree read error" (short file, or a link
// outside 1..12813).
int16_t LoadTree(const char* name);

// Needs the trie. 0; -21 ": tree not found"; -22 ": tree2 read error" (short
// file) or ": tree2 error" (a key the trie does not hold, a key over 19
// characters, two keys ending at one node, or a merge past 9 values).
int16_t LoadTree2(const char* name);

// The node of the list that begins at node `first` that a word's character c
// continues to: the first whose character is c or c in lower case, met while
// the list's characters stay below the lower-case c (a character that is no
// letter must be the list's first); 0 when none. The root's list is answered
// from a table LoadTree makes.
int32_t EndingChild(int32_t first, char c);

// Walks `key` through the trie from its last character; the end node, or 0
// when the trie does not hold the key. The empty key ends at the root.
int32_t FindTrieNode(const char* key);

}  // namespace es_en
