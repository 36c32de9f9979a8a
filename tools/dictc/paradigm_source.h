// The paradigm source: the 18 header values, the 300 paradigm entries and the
// paradigms with their form texts.
//
//   layout english-spanish          (first) the header layout of that direction
//   header NAME-OR-INDEX VALUE      one header value (index 0..17 or its name)
//   entry INDEX VALUE               paradigm entry 1..300: a number or two letters
//   paradigm CLASS NUMBER NAME      a paradigm, numbered within its class
//     letters XY                    its paradigm entry (the entry of its code)
//     forms TEXT TEXT ...           the next forms, from form 1; "-" is an empty
//                                   ending, "&" a form the paradigm lacks
//     form N TEXT                   form N
//
// Classes and their codes, from the header values h[i]: source-noun h[13]
// paradigms from code 1; source-adjective from h[13] + 1 to h[14];
// source-verb to h[15]; target-noun from h[15] + 1 to h[16] - 1;
// target-adjective h[16] + 1 .. h[16] + 79; target-pronoun h[16] + 81 ..
// h[17] - 1; target-verb h[17] + 1 .. h[17] + h[5]. The codes h[15], h[16],
// h[16] + 80 and h[17] stay unused, so every reading of the range bounds agrees.
// With "layout english-spanish" first the source classes are the English
// inflection paradigms and the target ones the Spanish (no target-pronoun):
// every class's codes are its base + 1 .. base + count, with base, count and
// form count in header values of their own, all named (english-noun-base,
// spanish-verb-count, english-verb-forms, ...; see paradigm_source.cpp).
// Two letters go into one entry first letter in the low byte. The source may
// be split into several files (the header in one, each language's paradigms
// in another): they are read as one text, in order.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/dictc/source_text.h"

namespace dictc {

enum class ParadigmClass {
  kSourceNoun,
  kSourceAdjective,
  kSourceVerb,
  kTargetNoun,
  kTargetAdjective,
  kTargetPronoun,
  kTargetVerb,
};

bool IsSourceClass(ParadigmClass c);
// The class's name in the source ("source-noun").
const char* ParadigmClassName(ParadigmClass c);

inline constexpr int kHeaderValues = 18;
inline constexpr int kParadigmEntries = 300;
inline constexpr int kFormTextMax = 255;

struct Paradigm {
  ParadigmClass cls = ParadigmClass::kSourceNoun;
  int number = 0;
  int code = 0;
  std::string name;
  std::vector<std::string> forms;  // form k at [k - 1]; "&": the paradigm has none
  std::vector<bool> given;         // which forms the source gave
  int line = 0;
  size_t file = 0;                 // index of its source file
};

class CParadigmSet {
 public:
  // Reads the files one after the other, then numbers the paradigms (the
  // header values may come from any of them). Errors go to *diagnostics as
  // "file:line: message"; false when there is any. Called once per set.
  bool Load(const std::vector<std::string>& paths, CDiagnostics* diagnostics);
  bool Load(const std::string& path, CDiagnostics* diagnostics) {
    return Load(std::vector<std::string>{path}, diagnostics);
  }

  const Paradigm* Find(const std::string& name) const;
  const std::array<int16_t, kHeaderValues>& header() const { return header_; }
  const std::array<int16_t, kParadigmEntries>& entries() const { return entries_; }
  const std::vector<Paradigm>& paradigms() const { return paradigms_; }
  // The number of forms a paradigm of the class may have.
  int FormCount(ParadigmClass c) const;

 private:
  bool ParseLine(const SourceLine& line, std::string* error);
  bool ParseHeader(std::string_view rest, std::string* error);
  bool ParseEntry(std::string_view rest, std::string* error);
  bool ParseParadigm(std::string_view rest, int line, std::string* error);
  bool ParseForms(std::string_view keyword, std::string_view rest, std::string* error);
  bool SetEntry(int index, int16_t value, std::string* error);
  void Resolve(CDiagnostics* diagnostics);
  void CheckEnglishSpanish(CDiagnostics* diagnostics);

  std::array<int16_t, kHeaderValues> header_{};
  std::array<int16_t, kParadigmEntries> entries_{};
  std::array<bool, kParadigmEntries> entrySet_{};
  std::vector<Paradigm> paradigms_;
  struct LettersLine {
    size_t paradigm;
    int16_t value;
    int line;
    size_t file;
  };
  std::vector<LettersLine> letters_;
  std::vector<std::string> files_;
  int currentLine_ = 0;
  std::map<std::string, size_t> byName_;
  bool englishSpanish_ = false;
  bool sawHeader_ = false;
};

}  // namespace dictc
