// The dictionary source: one entry per block.
//
//   dictionary SE [NUMBER]          the direction's prefix (first line of a file)
//                                   and the number of a main dictionary (0, the
//                                   general one, by default; higher numbers come
//                                   after it and lose ties to it)
//   template NAME                   only in a subject dictionary, before the entries
//   entry HEADWORD                  words separated by blanks; "{n" marks a gap of
//                                   up to n words (an expression)
//     features ITEM, ITEM, ...      the feature area; ITEM is a name of the feature
//                                   table, NAME=LETTERS or POSITION=LETTERS (the
//                                   letters go to the position and those after
//                                   it), or "paradigm NAME" / "paradigm@P NAME" (a
//                                   source paradigm: its ending length at P,
//                                   40 + its number at P + 1; P is 2 by default)
//                                   or "part WORD PARADIGM" (word WORD of a phrase
//                                   inflects by the source paradigm; see
//                                   phrase_parts.cpp; the first part is word 1
//                                   with the entry's own paradigm)
// With a class-block catalogue (class_code.h) the features items write the
// code by class block, and a homonym (one Spanish translation, whose items
// the tr lines are) may begin with "marks NAME..." (at most five marks of the
// catalogue; a mark '0' stands after the TAB and needs position 28 '\');
// short and note are refused, a homonym holds at most 32 items in all, an
// item 127 characters, and the text with the code's extension 1023.
//     homonym                       starts a homonym (the first is implied)
//       short TEXT                  the homonym's short code (at most 10 letters)
//       note TEXT                   its note (at most 86 characters)
//       tr TEXT | PARADIGM FORM     a translation; PARADIGM a target paradigm's
//                                   name, "fixed" or a code; FORM 0..14999 (1 by
//                                   default, 0 for fixed); "tr TEXT" alone is fixed
#pragma once

#include <string>
#include <vector>

#include "platform/zelvoldb/stored_entry.h"
#include "tools/dictc/feature_table.h"
#include "tools/dictc/paradigm_source.h"
#include "tools/dictc/source_text.h"

namespace dictc {

struct CompiledEntry {
  zelvoldb::StoredEntry entry;
  zelvoldb::EntryKind kind = zelvoldb::EntryKind::kWord;
  std::string firstWord;
  int words = 1;
};

struct CompiledDictionary {
  std::string prefix;
  std::string templateName;  // UTF-8; empty for the general dictionary
  std::vector<CompiledEntry> entries;
  int number = 0;            // a main dictionary's number ("dictionary ES 1")
  bool classBlocks = false;  // the codes are written by class block
};

// Adds the entries of one source file to *out. Errors go to *diagnostics; the
// caller writes nothing unless it stays ok.
void CompileDictionarySource(const std::string& path, const CFeatureTable& features,
                             const CParadigmSet& paradigms, CompiledDictionary* out,
                             CDiagnostics* diagnostics);

// Compiles source text given in memory (`name` stands for the file in messages).
void CompileDictionaryText(const std::string& name, const std::vector<SourceLine>& lines,
                           const CFeatureTable& features, const CParadigmSet& paradigms,
                           CompiledDictionary* out, CDiagnostics* diagnostics);

}  // namespace dictc
