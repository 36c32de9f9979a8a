// Character tests and constant hooks of the language layer (engine unused;
// non-zero = member). Engine text, code page 850.
#pragma once

namespace es_en {

class CEngine;

int IsQuoteChar(CEngine* engine, char ch);       // " '
int IsQuoteMark(CEngine* engine, char ch);       // " '
int IsBracketChar(CEngine* engine, char ch);     // ( ) < > [ ] { }
int IsOpeningBracket(CEngine* engine, char ch);  // ( < [ {
int IsClosingBracket(CEngine* engine, char ch);  // ) > ] }
int IsApostrophe(CEngine* engine, char ch);      // 0x27 0xC2
int IsAmpOrHash(CEngine* engine, char ch);       // & #
int IsVowelAEIO(CEngine* engine, char ch);       // A E I O a e i o
int IsVowelChar(CEngine* engine, char ch);       // vowels with their accented forms
int ReturnFalseHook(CEngine* engine, char ch);   // always 0
int LexicalWordHook();                           // always 0
CEngine* EngineIdentityHook(CEngine* engine);    // engine unchanged

}  // namespace es_en
