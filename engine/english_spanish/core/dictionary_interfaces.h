// The engine's view of the dictionary database. The component's declarations
// (platform/zelvoldb/dictionary_interfaces.h) are the only ones; this header
// gives them the names the engine's code uses and lists the slots it calls.
//
// Slot numbers count from 0 (0..2 are IUnknown). Results: S_OK success,
// E_NOTIMPL "try the next way", anything else a failure. Out objects come with
// one reference that the caller releases.
//
//   IDictionaryBase      4  GetDictionary (dictionary number, -1 the default)
//                       12  GetFlexHeader, 13 GetFlexEntry (paradigm data)
//                       14  GetDictionaryText (code, index, 255, out text)
//                       16  LookUp, 25 LookUpPhrase (326-byte short entries)
//   IDictionaryLookup   34  LookUp -> LookUpEntries
//                       35  LookUpPhrase -> LookUpPhraseEntries
//   IDictionaryLookup2   4  GetDictionary (the base's slot 4; the object answers
//                           IDictionaryForms)
//                       40  LookUpEx (with options and the result index)
//   IDictionaryControl  44 GetDictionaryNumber, 45 GetOpenMode, on the object
//                           of GetDictionary(-1)
//   IDictionary         21  LookUpWord, 36 LookUpPair
//   IDictionaryPhrase   42  LookUpPhraseEx -> LookUpPairInWindow
//   IDictionaryForms    65  LookUpForm -> LookUpWordInfo (the block of a form)
//   IDictionaryEntry     6  IsValid, 11 GetShortEntry
//   IDictionaryEntryBlock 15 GetBlock (the 3200-byte entry block, field by field)
#pragma once

#include "platform/zelvoldb/dictionary_interfaces.h"

namespace en_es {

using ::IDictionary;
using ::IDictionaryBase;
using ::IDictionaryControl;
using ::IDictionaryEntry;
using ::IDictionaryLookup;
using ::IDictionaryLookup2;
using ::IDictionaryPhrase;
using IDictionaryForms = ::IDictionaryWordInfo;
using IDictionaryEntryBlock = ::IDictionaryEntry2;

inline constexpr IID IID_IDictionaryForms = ::IID_IDictionaryWordInfo;
inline constexpr IID IID_IDictionaryEntryBlock = ::IID_IDictionaryEntry2;

// The short entry and the phrase word slot cross the interface as they are.
using ShortEntry = ::DictShortEntry;
using PhraseWordSlot = ::DictPhraseWord;

inline constexpr int kPhraseWordSlots = kPhraseWindowMax;  // 100

}  // namespace en_es
