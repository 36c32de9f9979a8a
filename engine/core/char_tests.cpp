#include "engine/core/char_tests.h"

#include <cstring>

namespace zelvo {

namespace {

int InSet(const char* set, char ch) { return ch != '\0' && std::strchr(set, ch) != nullptr; }

}  // namespace

int IsQuoteChar(CEngineFrame*, char ch) { return InSet("\"'", ch); }
int IsQuoteMark(CEngineFrame*, char ch) { return InSet("\"'", ch); }
int IsBracketChar(CEngineFrame*, char ch) { return InSet("()<>[]{}", ch); }
int IsOpeningBracket(CEngineFrame*, char ch) { return InSet("(<[{", ch); }
int IsClosingBracket(CEngineFrame*, char ch) { return InSet(")>]}", ch); }
int IsApostrophe(CEngineFrame*, char ch) { return InSet("'\xC2", ch); }
int IsAmpOrHash(CEngineFrame*, char ch) { return InSet("&#", ch); }
int IsVowelAEIO(CEngineFrame*, char ch) { return InSet("AEIOaeio", ch); }

int IsVowelChar(CEngineFrame*, char ch) {
  static constexpr char kVowels[] =
      "AEIOUYaeiouy"
      "\x81\x82\x83\x84\x85\x88\x89\x8A\x8B\x8C\x8E\x90\x91\x92\x93\x96\x97\x9A"
      "\xA0\xA1\xA2\xA3\xB3\xB4\xB5\xB6\xB7\xC4\xD2\xD3\xD4\xD6\xD7\xD8\xE0\xE2"
      "\xE9\xEA\xEB";
  return InSet(kVowels, ch);
}

}  // namespace zelvo
