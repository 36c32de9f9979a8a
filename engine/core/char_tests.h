// Character tests of the language layer (engine unused;
// non-zero = member). Engine text, code page 850.
#pragma once

namespace zelvo {

struct CEngineFrame;

int IsQuoteChar(CEngineFrame* engine, char ch);       // " '
int IsQuoteMark(CEngineFrame* engine, char ch);       // " '
int IsBracketChar(CEngineFrame* engine, char ch);     // ( ) < > [ ] { }
int IsOpeningBracket(CEngineFrame* engine, char ch);  // ( < [ {
int IsClosingBracket(CEngineFrame* engine, char ch);  // ) > ] }
int IsApostrophe(CEngineFrame* engine, char ch);      // 0x27 0xC2
int IsAmpOrHash(CEngineFrame* engine, char ch);       // & #
int IsVowelAEIO(CEngineFrame* engine, char ch);       // A E I O a e i o
int IsVowelChar(CEngineFrame* engine, char ch);       // vowels with their accented forms

}  // namespace zelvo
