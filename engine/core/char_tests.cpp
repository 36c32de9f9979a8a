/*
 * Answers each character question with one bit test against a set built at compile time. The
 * engine argument is never read, and NUL gives 0 in every test.
 */
#include "engine/core/char_tests.h"

#include "engine/core/char_class.h"

namespace zelvo {

namespace {

constexpr CCharSet kQuotes("\"'");
constexpr CCharSet kBrackets("()<>[]{}");
constexpr CCharSet kOpeningBrackets("(<[{");
constexpr CCharSet kClosingBrackets(")>]}");
// The byte 0xC2 lies above the ASCII range; the set converts to unsigned before indexing, so it
// works where char is signed.
constexpr CCharSet kApostrophes("'\xC2");
constexpr CCharSet kAmpOrHash("&#");
// U and Y are left out here, so 'u' gives 0 in IsVowelAEIO but 1 in IsVowelChar.
constexpr CCharSet kVowelsAEIO("AEIOaeio");
constexpr CCharSet kVowels(
    "AEIOUYaeiouy"
    "\x81\x82\x83\x84\x85\x88\x89\x8A\x8B\x8C\x8E\x90\x91\x92\x93\x96\x97\x9A"
    "\xA0\xA1\xA2\xA3\xB3\xB4\xB5\xB6\xB7\xC4\xD2\xD3\xD4\xD6\xD7\xD8\xE0\xE2"
    "\xE9\xEA\xEB");

}  // namespace

int IsQuoteChar(CEngineFrame*, char ch) { return kQuotes.Has(ch); }
int IsQuoteMark(CEngineFrame*, char ch) { return kQuotes.Has(ch); }
int IsBracketChar(CEngineFrame*, char ch) { return kBrackets.Has(ch); }
int IsOpeningBracket(CEngineFrame*, char ch) { return kOpeningBrackets.Has(ch); }
int IsClosingBracket(CEngineFrame*, char ch) { return kClosingBrackets.Has(ch); }
int IsApostrophe(CEngineFrame*, char ch) { return kApostrophes.Has(ch); }
int IsAmpOrHash(CEngineFrame*, char ch) { return kAmpOrHash.Has(ch); }
int IsVowelAEIO(CEngineFrame*, char ch) { return kVowelsAEIO.Has(ch); }
int IsVowelChar(CEngineFrame*, char ch) { return kVowels.Has(ch); }

}  // namespace zelvo
