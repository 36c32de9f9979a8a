// Named positions and letters of the 1536-position grammar code, as the
// English-to-Spanish transfer reads and writes them, and the variant marker
// set. Every stage may use this header; a rule names a position here once
// instead of writing its number.
//
// Positions count from 1 (position 1 is the category letter). Code letters
// are unsigned char: several are bytes above 0x7F (code page 850 letters of
// the code alphabet), and offsets stored as letters reach 254. CodeLetter and
// SetCodeLetter read and write one position of a code given by its position 1.
#pragma once

#include <cstdint>

#include "engine/english_spanish/core/marker_filters.h"  // ALL_VARIANT_MARKS

namespace en_es {

// ---- Access -------------------------------------------------------------------
inline unsigned char CodeLetter(const char* code, int position) {
  return static_cast<unsigned char>(code[position - 1]);
}
inline void SetCodeLetter(char* code, int position, unsigned char letter) {
  code[position - 1] = static_cast<char>(letter);
}
inline bool CodeLetterIs(const char* code, int position, unsigned char letter) {
  return CodeLetter(code, position) == letter;
}

// ---- Class key and feature blocks ------------------------------------------------
inline constexpr int16_t kPosCategory = 1;
inline constexpr int16_t kPosSubclass = 2;
inline constexpr int16_t kPosShortBlock = 4;   // first class's short block
inline constexpr int16_t kPosLongBlock = 31;   // first class's long block
inline constexpr int16_t kLongBlockClassLetter = 6;  // block class letter of 'n' and 'a'
inline constexpr int16_t kLongBlockAnimacyLetter = 45;  // 'a': animate noun (second criterion)
inline constexpr int16_t kPosPossessive = 25;  // 's' on a possessive noun

// ---- Marks of the transfer ---------------------------------------------------------
inline constexpr int16_t kPosDoneMark = 26;          // 'L' element handled; '0' handle again
inline constexpr int16_t kPosFormRequest = 27;       // '1'/'2' non-finite form; negation mark
inline constexpr int16_t kPosListMark = 28;          // 'N' frozen word (also the origin mark), '\\', 0xE9
inline constexpr int16_t kPosQuoteMark = 29;         // '"' or '(' the word stood in quotes; carried along
inline constexpr int16_t kPosCaseLetter = 30;        // 'L' capitalised ('1' at the start), 'C' capitals
inline constexpr int16_t kPosGovernmentLetter = 1063;  // Spanish preposition letter; 0xFF later
inline constexpr int16_t kPosRetyped = 1074;         // 'v' re-typed by the global check
inline constexpr int16_t kPosExpressionDone = 1076;  // 'D' translated in a verb expression
inline constexpr int16_t kPosTrialLetter = 1082;     // 'n' or 't' in trial mode
inline constexpr int16_t kPosLinkRole = 1086;        // 'c' or 'd' on a complement head
inline constexpr int16_t kPosComplementLink = 1087;  // link digit on a complement head
inline constexpr int16_t kPosVerbLink = 1088;        // link digit ('1' + linkCounter) on a verb head
inline constexpr int16_t kPosGerundNoun = 1107;      // 'i' gerund noun
inline constexpr int16_t kPosSecondObjectAllowed = 1121;  // 'T'
inline constexpr int16_t kPosSentenceAdverb = 1144;  // '6' element-first adverb, '1' verb holding one
inline constexpr int16_t kPosCoordinationMark = 1166;  // 'f', 'm', 'l'; 'p' from the transfer
inline constexpr int16_t kPosPlacedMark = 1175;      // 'a' subject member, 'x' preposition chosen
inline constexpr int16_t kPosUsageFirstComplement = 1207;  // 't'
inline constexpr int16_t kPosCountability = 1210;    // '1', 0x05 or 0xA1
inline constexpr int16_t kPosStrandedDistance = 1212;  // '0' + distance, with usage mark '4'
inline constexpr int16_t kPosUsageRelative = 1213;   // 't'
inline constexpr int16_t kPosVerbTail = 1214;        // '+' the translation has a tail
inline constexpr int16_t kPosNumberLike = 1241;      // 't', 'u' or 0xED: a word that counts as a number
inline constexpr int16_t kPosComplementKind = 1228;  // 'i', 't', 'l', 'g', 'p', 'a'
inline constexpr int16_t kPosPrepositionAttached = 1231;  // 'c'
inline constexpr int16_t kPosCarried = 1232;         // travels with the word's contents
inline constexpr int16_t kPosClauseFollows = 1247;   // 'E' participle or gerund clause
inline constexpr int16_t kPosGerundElement = 1250;   // 'n' pending gerund element
inline constexpr int16_t kPosInfinitiveLink = 1252;  // link letter on the infinitive complement
inline constexpr int16_t kPosVerbInfinitiveLink = 1253;  // link letter on the verb
inline constexpr int16_t kPosAnimacy = 1255;         // '+', '1', '2', '-'; else undecided
inline constexpr int16_t kPosFixedForAnimate = 1265;  // '+' fixed translation for animate members
inline constexpr int16_t kPosFilterShield = 1266;    // '+' shields from FilterVariantsByMarker
inline constexpr int16_t kPosLogical6 = 1268;        // logical 6 of 'dj', 'nn', 'ng'
inline constexpr int16_t kPosLogical5 = 1269;        // logical 5 of 'dj', 'nn', 'ng'
inline constexpr int16_t kPosSaveNumber = 1271;      // digit of the verb element's save entry
inline constexpr int16_t kPosNumberDefault = 1278;   // 's' plural default; 'e' marked adverb
inline constexpr int16_t kPosShiftedLayout = 1279;   // 'm': logical p reads p + 7
inline constexpr int16_t kPosStretchEnd = 1283;      // 'e' closes a nested stretch
inline constexpr int16_t kPosNounGroupStart = 1288;  // 'N' a noun group begins here
inline constexpr int16_t kPosUsageMark = 1289;       // '1'..'4'
inline constexpr int16_t kPosConnectorPreposition = 1290;  // 'p' preposition attached
inline constexpr int16_t kPosRelativeState = 1293;   // 'a' antecedent, 'h' handled without
inline constexpr int16_t kPosInfinitiveGender = 1297;
inline constexpr int16_t kPosInfinitivePerson = 1298;
inline constexpr int16_t kPosInfinitiveClass = 1299;
inline constexpr int16_t kPosVerbTransferred = 1301;  // '+'
inline constexpr int16_t kPosAfterPredicate = 1313;  // 'v' on the first core element after it
inline constexpr int16_t kPosCliticState = 1314;     // '+' waiting, '0' taken
inline constexpr int16_t kPosCliticKind = 1315;
inline constexpr int16_t kPosSecondObject = 1316;    // '1' + (element - verb element)
inline constexpr int16_t kPosFirstObject = 1317;
inline constexpr int16_t kPosLinkMark = 1320;        // shared by two linked words; '0'/' ' none
inline constexpr int16_t kPosStretchBegin = 1322;    // 'b' opens a nested stretch
inline constexpr int16_t kPosAdjectiveSource = 1324;  // position 11 of an '09' code
inline constexpr int16_t kPosVerbChainMark = 1329;   // 'b', 'c', 'e' (also upper case)
inline constexpr int16_t kPosTransitivity = 1332;    // 't' / 'i'
inline constexpr int16_t kPosAdverbPlacement = 1160;  // 'p' adverb behind the group's head
inline constexpr int16_t kPosRunPlace = 1308;         // '2'/'3' adjective run behind the head
inline constexpr int16_t kPosCurrencySign = 1312;     // the source's pound or euro sign
inline constexpr int16_t kPosUsageRecord = 1333;     // 's', '1', '-'
inline constexpr int16_t kPosInfinitivePreposition = 1336;  // 'p' "para", '?' other
inline constexpr int16_t kPosDroppedPersonRow = 1358;
inline constexpr int16_t kPosDroppedPersonKind = 1359;
inline constexpr int16_t kPosPronounSubject = 1361;  // 'w'

// ---- Noun-group state and agreement slots (1340 .. 1353) ---------------------------
inline constexpr int16_t kPosSlot0Number = 1340;      // number letter 'e'/'m'
inline constexpr int16_t kPosArticleMark = 1341;      // '0' undecided; 'N', 'E', 'X', ...
inline constexpr int16_t kPosSlot0Gender = 1342;      // blank: a relative's agreement is open
inline constexpr int16_t kPosSlot0NumberForm = 1344;
inline constexpr int16_t kPosNounGroupState = 1345;   // 'N' features applied, 'Y' transferred
inline constexpr int16_t kPosArticleLetter = 1346;    // '1'..'9', 'a', 's', 'x'
inline constexpr int16_t kPosSlot1Default = 1347;     // 'D' default, 'R' real
inline constexpr int16_t kPosSlot0Default = 1348;
inline constexpr int16_t kPosSlot0Person = 1349;
inline constexpr int16_t kPosSlot1Number = 1350;
inline constexpr int16_t kPosSlot1Person = 1351;
inline constexpr int16_t kPosSlot1NumberForm = 1352;
inline constexpr int16_t kPosSlot1Gender = 1353;

// Positions that stay with the word record when a group's code is written
// back to its head, besides 28 to 30.
inline constexpr int16_t kKeptPositions[] = {1320, 1327, 1265, 1163, 1312, 1185, 1186, 1187, 1188,
                                             1189, 1190, 1191, 1192, 1126, 1124, 1123, 1232, 1101};
static_assert(sizeof kKeptPositions / sizeof kKeptPositions[0] == 18);

// ---- Letters -----------------------------------------------------------------------
inline constexpr unsigned char kFrozen = 'N';
inline constexpr unsigned char kShield = '+';
inline constexpr unsigned char kStretchBegin = 'b';
inline constexpr unsigned char kStretchEnd = 'e';
inline constexpr unsigned char kClauseFirst = 'L';
inline constexpr unsigned char kKeptPrepositionMark = 'p';  // at 1166
inline constexpr unsigned char kShiftedLayout = 'm';         // at 1279
inline constexpr unsigned char kAnimate = '+';
inline constexpr unsigned char kAnimateSecond = '1';  // by the second criterion (flag 2)
inline constexpr unsigned char kAnimateFirst = '2';   // by the first criterion (flag 1)
inline constexpr unsigned char kNotAnimate = '-';
inline constexpr unsigned char kConnectorSubclassA1 = 0xA1;  // subclass of a 'j' connector
inline constexpr unsigned char kCategoryAF = 0xAF;           // category and level kind
inline constexpr unsigned char kSubclassA8 = 0xA8;
inline constexpr unsigned char kCodeE9 = 0xE9;
inline constexpr unsigned char kCategoryA3 = 0xA3;  // position 7 of an animate noun (flag 1)

// ---- Variant markers -----------------------------------------------------------------
// The 50 characters that serve as variant markers, in their order (0xF8 and
// 0xFE stand twice).
inline constexpr const char (&kVariantMarkerSet)[51] = ALL_VARIANT_MARKS;
inline constexpr unsigned char kMarkComplement0 = '+';
inline constexpr unsigned char kMarkComplement1 = 0x06;  // kinds 1 and 3
inline constexpr unsigned char kMarkComplement2 = 0x05;
inline constexpr unsigned char kMarkComplement4 = 0x03;
inline constexpr unsigned char kMarkComplement5 = 0x11;
inline constexpr unsigned char kMarkDroppedByUsage = '=';
inline constexpr unsigned char kMarkTransitive = '!';
inline constexpr unsigned char kMarkIntransitive = '%';
inline constexpr unsigned char kMarkReflexive = '|';
inline constexpr unsigned char kMarkAnimate = 0xFB;
inline constexpr unsigned char kMarkNotSwapped = 0x7F;
inline constexpr unsigned char kMarkDegree = 0xFE;
inline constexpr unsigned char kMarkModal = 0x0F;  // also the moved 'G' adverbs
inline constexpr unsigned char kMarkProgressive = 0xB8;
inline constexpr unsigned char kMarkAdverb = 0xB0;
inline constexpr unsigned char kMarkPlural = 0xB1;
inline constexpr unsigned char kMarkSingular = 0xBA;

// ---- Translation texts -------------------------------------------------------------
// Paradigm 32000 (fixed text) is kFixedParadigm of tokens.h.
inline constexpr int16_t kReflexiveFormFlag = 1000;
inline constexpr char kJoiningBlank = '\x01';
inline constexpr char kApostrophe = '\x02';

}  // namespace en_es
