// Endings source (TREE and TREE2): one ending record a line, in record order
// (the first line is record 1):
//   key: replacement replacement ...
// The key is an ending of at most 19 characters ("" for the empty ending);
// each replacement names another record by its key, at most 10 of them (9 in
// the English layout). The trie is built from the keys; both files are padded
// to their fixed counts with records that no word can reach: keys of control
// characters, or in the English layout the empty key (nodes past the trie are
// zero records).
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

#include "engine/spanish_english/core/ending_tree.h"
#include "platform/kelds40/kelds40.h"
#include "tools/tables/binary_output.h"
#include "tools/tables/source_text.h"
#include "tools/tables/table_writers.h"

using namespace es_en;

namespace tables {

static_assert(kSeEndingLayout.nodes == kTrieNodes && kSeEndingLayout.records == kEndingRecords &&
              kSeEndingLayout.replacements == ENDING_SLOTS);

namespace {

struct EndingSource {
  std::string key;  // engine text
  std::vector<std::string> replacements;
  int line;
};

struct TrieNode {
  uint8_t character;
  int child = 0;
  int sibling = 0;
};

// The trie in building: node 1 the root; siblings kept in ascending order.
class CTrieBuilder {
 public:
  CTrieBuilder() : nodes_{{0}, {' '}} {}

  // The end node of key, made as needed.
  int Insert(const std::string& key) {
    int node = 1;
    for (size_t i = key.size(); i > 0; --i) node = ChildWith(node, static_cast<uint8_t>(key[i - 1]));
    return node;
  }
  // The end node of key, or 0 when the trie does not hold it.
  int Find(const std::string& key) const {
    int node = 1;
    for (size_t i = key.size(); i > 0 && node != 0; --i) {
      node = nodes_[size_t(node)].child;
      while (node != 0 && nodes_[size_t(node)].character != static_cast<uint8_t>(key[i - 1]))
        node = nodes_[size_t(node)].sibling;
    }
    return node;
  }
  int Count() const { return int(nodes_.size()) - 1; }
  const TrieNode& At(int n) const { return nodes_[size_t(n)]; }

 private:
  int ChildWith(int parent, uint8_t c) {
    int before = 0;  // 0: the new node hangs from the parent's child link
    int node = nodes_[size_t(parent)].child;
    while (node != 0 && nodes_[size_t(node)].character < c) {
      before = node;
      node = nodes_[size_t(node)].sibling;
    }
    if (node != 0 && nodes_[size_t(node)].character == c) return node;
    const int made = int(nodes_.size());
    nodes_.push_back({c, 0, node});
    (before == 0 ? nodes_[size_t(parent)].child : nodes_[size_t(before)].sibling) = made;
    return made;
  }
  std::vector<TrieNode> nodes_;
};

// The key from "key:" ("" is the empty key).
std::string ParseKey(const std::string& text, const std::string& file, int line) {
  const std::string key = text == "\"\"" ? "" : ToEngineText(text, file, line);
  if (key.size() >= size_t(kEndingKeySize))
    throw CSourceError(file, line, "an ending has at most 19 characters: " + text);
  if (key.find('"') != std::string::npos) throw CSourceError(file, line, "a key holds no quote");
  return key;
}

std::vector<EndingSource> ReadEndings(const std::string& source, const EndingLayout& layout) {
  std::vector<EndingSource> endings;
  for (const SourceLine& line : ReadSourceLines(source)) {
    const size_t colon = line.text.find(':');
    if (colon == std::string::npos) throw CSourceError(source, line.number, "expected 'key: replacements'");
    EndingSource ending{ParseKey(Trim(line.text.substr(0, colon)), source, line.number), {}, line.number};
    for (const std::string& word : SplitWords(line.text.substr(colon + 1)))
      ending.replacements.push_back(ParseKey(word, source, line.number));
    if (ending.replacements.size() > size_t(layout.replacements))
      throw CSourceError(source, line.number,
                         "an ending has at most " + std::to_string(layout.replacements) + " replacements");
    endings.push_back(ending);
  }
  if (endings.size() > size_t(layout.records))
    throw CSourceError(source, endings.back().line, "more than " + std::to_string(layout.records) + " endings");
  return endings;
}

// Padding keys: every string of control characters 0x01..0x1F, shortest first.
std::string PaddingKey(int n) {
  std::string key;
  for (++n; n > 0; n = (n - 1) / 31) key.insert(key.begin(), char(1 + (n - 1) % 31));
  return key;
}

// What the loader's merge of normalised keys will do, so that a record whose
// merge would pass 9 values is refused at its line.
void CheckMerges(const std::vector<EndingSource>& endings, const std::vector<std::vector<int16_t>>& values,
                 const CTrieBuilder& trie, const std::string& file) {
  std::map<int, size_t> recordAt;  // trie node -> index into merged
  std::vector<std::set<int16_t>> merged;
  std::vector<int> lineOf;
  for (size_t i = 0; i < endings.size(); ++i) {
    recordAt[trie.Find(endings[i].key)] = i;
    merged.emplace_back(values[i].begin(), values[i].end());
    lineOf.push_back(endings[i].line);
  }
  for (size_t k = 1; k < endings.size(); ++k) {
    char key[128] = {};
    std::memcpy(key, endings[k].key.data(), endings[k].key.size());
    NormalizeTreeKey(32, key);
    const int node = trie.Find(key);
    if (node == 0) continue;
    const auto found = recordAt.find(node);
    if (found == recordAt.end()) {
      if (merged[k].empty()) continue;
      recordAt[node] = merged.size();
      merged.push_back(merged[k]);
      lineOf.push_back(endings[k].line);
      continue;
    }
    if (found->second == k) continue;
    std::set<int16_t>& into = merged[found->second];
    into.insert(merged[k].begin(), merged[k].end());
    if (into.size() >= size_t(ENDING_SLOTS))
      throw CSourceError(file, endings[k].line,
                         "merged with the ending of line " + std::to_string(lineOf[found->second]) +
                             " under its lower-case form, it would pass 9 replacements");
  }
}

}  // namespace

EndingFiles BuildEndingFiles(const std::string& source, const EndingLayout& layout) {
  std::vector<EndingSource> endings = ReadEndings(source, layout);
  std::map<std::string, int16_t> recordOf;
  for (size_t i = 0; i < endings.size(); ++i) {
    if (!recordOf.emplace(endings[i].key, int16_t(i + 1)).second)
      throw CSourceError(source, endings[i].line, "the ending '" + endings[i].key + "' stands twice");
  }
  std::vector<std::vector<int16_t>> values;
  for (const EndingSource& ending : endings) {
    values.emplace_back();
    for (const std::string& replacement : ending.replacements) {
      const auto found = recordOf.find(replacement);
      if (found == recordOf.end())
        throw CSourceError(source, ending.line, "no ending '" + replacement + "' to replace with");
      values.back().push_back(found->second);
    }
  }
  CTrieBuilder trie;
  for (const EndingSource& ending : endings) trie.Insert(ending.key);
  if (layout.lowerCaseMerges) CheckMerges(endings, values, trie, source);
  for (int n = 0; endings.size() < size_t(layout.records); ++n) {
    // Padding: the empty ending, which marks no node, where the loader takes
    // it; else keys that no word reaches.
    const std::string key = layout.emptyPadding ? "" : PaddingKey(n);
    if (!layout.emptyPadding && recordOf.count(key)) continue;
    endings.push_back({key, {}, 0});
    values.emplace_back();
    trie.Insert(key);
  }
  if (trie.Count() > layout.nodes)
    throw CSourceError(source, 0, "the endings need " + std::to_string(trie.Count()) + " trie nodes, more than " +
                                      std::to_string(layout.nodes));

  EndingFiles files;
  CByteWriter tree;
  for (int n = 1; n <= layout.nodes; ++n) {
    const TrieNode node = n <= trie.Count() ? trie.At(n) : TrieNode{0};
    tree.U8(node.character);
    tree.I16(int16_t(node.child));
    tree.I16(int16_t(node.sibling));
  }
  files.tree = tree.Data();
  CByteWriter tree2;
  for (size_t i = 0; i < endings.size(); ++i) {
    std::string key = endings[i].key;
    key.resize(kEndingKeySize, '\0');
    tree2.Bytes(key);
    for (int s = 0; s < ENDING_SLOTS; ++s) tree2.I16(s < int(values[i].size()) ? values[i][size_t(s)] : 0);
  }
  files.tree2 = tree2.Data();
  return files;
}

}  // namespace tables
