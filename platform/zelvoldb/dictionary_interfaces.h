// The dictionary database component "zelvoldb": its class id, interfaces and the
// two records that cross them.
//
// The host loads the module "zelvoldb.dll" from the program folder, creates the
// object of CLSID_DictionaryDatabase through DllGetClassObject, opens a
// direction's dictionaries (OpenDatabaseEx, else OpenDatabase) and hands its
// IDictionaryBase to the engine, which queries IDictionaryLookup and
// IDictionaryLookup2 from it.
//
// Conventions of every interface here:
// - Slots: every interface is an abstract class whose virtual functions stand in
//   slot order, counted from 0 (0..2 are IUnknown). The IDs and slot numbers are
//   fixed; a slot that this component does not use keeps its place as a
//   ReservedN placeholder answering E_NOTIMPL. The interfaces derive in a line:
//   IDictionaryBase <- IDictionaryLookup <- IDictionaryLookup2 <- IDictionaryBase2,
//   IDictionary <- IDictionaryPhrase <- IDictionaryControl <- IDictionaryWordInfo and
//   IDictionaryEntry <- IDictionaryEntry2, so each keeps the slots of the one
//   before it and one object answers all interfaces of its line.
// - Text: every text is 8-bit engine text (code page 850), NUL-terminated,
//   except the template names of OpenDatabase, which are host 8-bit text (code
//   page 1252). Out texts are always NUL-terminated within the stated capacity.
// - Results: S_OK success; S_FALSE "nothing found" (not an error; the out
//   records then hold empty headwords); negative codes are failures: E_POINTER
//   for a missing out pointer, E_INVALIDARG for a bad argument, E_UNEXPECTED
//   when no database is open, E_FAIL when a file cannot be read, E_NOTIMPL from
//   a placeholder. No exception crosses an interface.
// - Ownership: out objects (IDictionary, IDictionaryEntry) come with one
//   reference that the caller releases. A dictionary object keeps its file open
//   while it lives; an entry object holds its own copy of the entry. Buffers
//   are the caller's; nothing is kept after a call returns.
// - Threads: an object may be used from one thread at a time.
//
// Dictionaries and their numbers. OpenDatabase opens the direction's general
// dictionary and the subject dictionaries ("templates") the host names. The
// accepted subject dictionaries are numbered 0, 1, ... in the order of the names,
// without gaps for refused ones; the general dictionary takes the next number,
// and the direction's further main dictionaries (imported ones, numbered by
// the compiler) the numbers after it, all always on.
// SetTemplate(i, on) switches subject dictionary i on or off; all start off.
// A search runs over the dictionaries that are on (the general one always is) in
// ascending number, so a selected subject's entries come before the general
// ones. These numbers are the "dictionary numbers" of every call below.
//
// The look-up key. A key is the token followed, after a blank, by the text that
// follows it (the rest of the window); only its first 255 characters count and
// runs of blanks count as one. The token is the key up to its first blank. The
// answer for a key in one dictionary is:
// - the word entry: an entry whose headword equals the token (bytes compared as
//   they stand; the engine forms case variants itself);
// - the phrase entry: the longest multi-word entry whose words equal the key's
//   words from the token on. Its headword, as handed out, is the continuation
//   beyond the token: for the key "nueva york es" and the entry "nueva york" it
//   is "york". When a phrase matches and the token has no entry of its own, the
//   word entry is a stub with the token as headword, the text "#" and no pairs
//   (IsValid answers 0 for it).
// - Entries whose headword holds a gap marker ("{" and digits, as "tener {1
//   cuenta") are expressions: the key search never matches them; they are
//   matched only in the phrase window (below).
// A dictionary may hold several entries with the same headword; they are the
// "results" of a key in that dictionary, in source order (see resultIndex).
//
// Arguments shared by the look-up slots:
// - alternate: 0 searches from dictionary *dictNumber (below 0: from 0) onward
//   and answers from the first dictionary that has the key, unless a later
//   one holds a longer phrase at the key: the dictionary of the longest
//   phrase (the first of equal ones) answers, with its own word entry and
//   results; the found byte's 3 counts the expressions of the dictionaries
//   before it too. Non-zero searches dictionary *dictNumber only (below 0: the
//   general one), whether switched on or not.
// - dictNumber (in/out): in, where the search starts; out, the number of the
//   dictionary that answered, -1 when none did.
// - found (in/out byte, window slots only): in, the request kind: 23 matches the
//   phrase window (below), any other value (the engine passes 16) searches the
//   key. Out: 0 nothing found; 1 found; 3 found, and the word heads expressions
//   of that dictionary that only the window search matches. Always written.
//   With 3 and no phrase of the key, the phrase entry is the first of those
//   expressions (its control letters travel with the head word) and the match
//   length stays 0.
// - window, wordsUsed (in/out), count: the phrase window of at most *wordsUsed
//   (at most 100) DictPhraseWords. count: a phrase or window match is reported
//   only when it covers more than count words (head included); the word entry is
//   not affected. Key search: the component writes the words of the phrase it
//   matched into the window (text and second text the word, mark 1; one slot with
//   the token when no phrase matched) and sets *wordsUsed to their number.
//   Window search (found 23): slot 0 stands for the head, which is the key
//   (an entry's headword; the engine puts the same word in slot 0), slots 1..
//   hold the words that follow it in the text; see "The phrase window".
// - matchLength (in/out): in, not read; out, the length of the phrase entry's
//   headword (the continuation), 0 without a phrase.
// - flags (in/out): handed through and not changed; the component sets no bit.
// - resultIndex (in/out): in, which result of the answering dictionary to give (0
//   the first); out, the index of the next result, 0 when there is none. Only
//   the first result carries the phrase entry of a key search.
//
// The phrase window. Window search matches the expressions (and plain phrases)
// whose first word is the head against slots 1, 2, ...: a plain word of the
// headword must equal the slot's text; a gap marker "{n" takes up to n slots,
// which are words inside a gap (mark 0); a gap marker that ends the headword is
// a variable member: it takes 1 to n slots, the last of which is the member
// (mark 2) and the others gap words. Every way of matching is one result; the
// results come longest first, then in source order. For the result handed out,
// the slots it covers get their marks (1 for a plain word, 0 for a gap word, 2
// for a member) and second texts (the headword's word, empty for a gap word, the
// marker for a member); the slots behind it get mark 0 and an empty second text;
// *wordsUsed is the number of slots covered, slot 0 included. The word entry is
// the head's, the phrase entry the expression with its continuation headword
// (markers kept).
//
// Entry objects hand an entry out in two forms: GetBlock gives the whole entry
// (headword, grammar code of up to 1024 letters, up to 128 code/form pairs, the
// translation text); GetShortEntry the 326-byte DictShortEntry, which carries 30
// code letters, 10 pairs and 127 text characters and so puts the rest into the
// packed extension of its text where it fits (see entry_packer.h), else cuts it.
//
// Dictionaries of the class-block layout (the English-to-Spanish direction; the
// compiler marks their files) differ in four ways:
// - Phrase entries come with their whole headword ("new york" for the key
//   "new york is big"), and matchLength is that headword's length.
// - Expressions are served only under the dictionary numbers from 10000:
//   10000 + k asks the window search of dictionary k (of k only with
//   alternate, else of k and the ones after it), whatever the found byte, and
//   *dictNumber comes back as 10000 + the number that answered. The window is
//   the caller's when window and *wordsUsed > 0 are given, else the key's
//   words. The options (flags) bit 0x20 matches only expressions (headwords
//   with a gap marker); without it (the engine leaves it out when 0x10 is set)
//   plain phrases are matched too. Bits 2 and 8 and the others change nothing.
//   Under numbers below 10000 no expression is matched (the phrase entry is
//   never one); the found byte answers 3 for a word that heads expressions and
//   2 (with S_OK and the stub word entry) for a key that only heads some.
// - GetBlock (and LookUpWordInfo) also carry the grammar code from position
//   31 on in the packed extension behind the translation text
//   (entry_packer.h): the last pair's form is then raised by 15000. The code
//   field holds the whole code as well. At most 96 pairs (384 bytes of the
//   pair area) are written, whatever pairValues allows.
// - A number past the last dictionary fails everywhere: E_INVALIDARG from
//   GetDictionary and alternate look-ups, S_FALSE from the others (also for
//   10000 + k), so that a "next dictionary" loop ends.
// A gap marker is "{n}" or "{n" with one or two digits n. Marks above 1: 2
// stands for the variable member of an expression (the last slot it takes);
// on the last slot reported it tells the engine to look the text up again
// plainly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/com/com.h"

constexpr CLSID CLSID_DictionaryDatabase = MakeGuid("{47B79841-DA9E-11D5-B392-00E029424B73}");
constexpr IID IID_IDictionaryBase = MakeGuid("{B3F941A2-2C49-11D6-B392-00E029424B73}");
constexpr IID IID_IDictionaryBase2 = MakeGuid("{53959997-A6F9-47B6-97E5-EB85F238A93A}");
constexpr IID IID_IDictionaryLookup = MakeGuid("{B3F941A5-2C49-11D6-B392-00E029424B73}");
constexpr IID IID_IDictionaryLookup2 = MakeGuid("{468AFBD8-DA24-4492-953E-A222C651E1D9}");
constexpr IID IID_IDictionaryPhrase = MakeGuid("{B3F941A8-2C49-11D6-B392-00E029424B73}");
constexpr IID IID_IDictionaryControl = MakeGuid("{B3F941A9-2C49-11D6-B392-00E029424B73}");
constexpr IID IID_IDictionaryWordInfo = MakeGuid("{B3F941AA-2C49-11D6-B392-00E029424B73}");
constexpr IID IID_IDictionaryEntry2 = MakeGuid("{B3F941B1-2C49-11D6-B392-00E029424B73}");
// No published ids exist for these two; ours (callers reach them as out
// parameters and never need to ask for them).
constexpr IID IID_IDictionary = MakeGuid("{7C3E5A10-4F2B-4D8E-9A61-5B0D2E7F3C01}");
constexpr IID IID_IDictionaryEntry = MakeGuid("{7C3E5A11-4F2B-4D8E-9A61-5B0D2E7F3C01}");

// Sizes of the paradigm (FLEX) data and of the records.
constexpr int kFlexHeaderValues = 18;
constexpr int kFlexEntries = 300;
constexpr int kDictTextMax = 255;        // GetDictionaryText answers at most this much
constexpr int kPhraseWindowMax = 100;    // slots of a phrase window
constexpr int kOpenModeReadOnly = 32;    // the only mode OpenDatabaseEx accepts

// The short form of an entry (326 bytes).
struct DictShortEntry {
  char headword[128];      // NUL-terminated
  char codeHead[30];       // the first 30 letters of the grammar code, no NUL
  int16_t pairs[10][2];    // (paradigm code, form); code 0 ends the list, the rest 0
  char translation[128];   // NUL-terminated, ends with '#', maybe packed
};
static_assert(sizeof(DictShortEntry) == 326);
static_assert(offsetof(DictShortEntry, codeHead) == 128);
static_assert(offsetof(DictShortEntry, pairs) == 158);
static_assert(offsetof(DictShortEntry, translation) == 198);

// One slot of the phrase window (86 bytes).
struct DictPhraseWord {
  char text[41];        // the word, at most 40 characters
  char secondText[41];  // written by the component: the dictionary's word
  char reserved[2];
  uint8_t mark;         // written by the component: 0 gap word, 1 word, 2 member
  uint8_t spare;
};
static_assert(sizeof(DictPhraseWord) == 86);
static_assert(offsetof(DictPhraseWord, secondText) == 41);
static_assert(offsetof(DictPhraseWord, mark) == 84);

struct IDictionary;
struct IDictionaryEntry;

#define ZELVO_RESERVED_SLOT(n) \
  virtual HRESULT Reserved##n() { return E_NOTIMPL; }

// The database object.
struct IDictionaryBase : IUnknown {
  ZELVO_RESERVED_SLOT(3)
  // 4: the dictionary object of number dictNumber (below 0: the general one),
  // switched on or not. E_INVALIDARG for a number that is not open.
  virtual HRESULT GetDictionary(int16_t dictNumber, IDictionary** out) = 0;
  ZELVO_RESERVED_SLOT(5)
  // 6: opens the dictionaries of a direction for reading; a second call closes
  // the previous ones first.
  //   prefix: the direction's prefix ("SE"): letters and digits, 1 to 8.
  //   path: the direction's folder, which holds its dictionary files.
  //   userPath: the folder of a user's own dictionary; not read (nothing is
  //     written by any user: the files are opened read-only).
  //   user: the user name, "GUEST" from the host; any name only reads.
  //   password: not used (there is no authentication; may be null).
  //   count, names, results: the subject dictionaries wanted (host text);
  //     results[i] becomes S_OK for an accepted one, E_FAIL for one that no file
  //     of the folder holds or that cannot be read.
  // S_OK when the general dictionary of the prefix was opened; E_FAIL when the
  // folder holds none (then nothing is open); E_INVALIDARG for bad arguments.
  virtual HRESULT OpenDatabase(const char* prefix, const char* path, const char* userPath,
                               const char* user, const char* password, int16_t count,
                               const char* const* names, HRESULT* results) = 0;
  ZELVO_RESERVED_SLOT(7)
  ZELVO_RESERVED_SLOT(8)
  ZELVO_RESERVED_SLOT(9)
  ZELVO_RESERVED_SLOT(10)
  ZELVO_RESERVED_SLOT(11)
  // 12: the 18 values of the paradigm header; reserved is 0.
  virtual HRESULT GetFlexHeader(int16_t header[kFlexHeaderValues], int32_t reserved) = 0;
  // 13: paradigm entry index (1..300) into *value (0 where the source gave none).
  virtual HRESULT GetFlexEntry(int16_t index, int16_t* value) = 0;
  // 14: the text of form `index` of paradigm `code`: its ending, "" for an empty
  // ending, "&" where the paradigm has no such form. out holds maxChars + 1
  // bytes (the engine passes 255). E_INVALIDARG for code or index below 1 or a
  // code that names no paradigm (out is then empty).
  virtual HRESULT GetDictionaryText(int16_t code, int16_t index, int16_t maxChars, char* out) = 0;
  ZELVO_RESERVED_SLOT(15)
  // 16: key search into two short entries (see the header comment).
  virtual HRESULT LookUp(const char* key, int32_t alternate, DictShortEntry* word,
                         DictShortEntry* phrase, int16_t* dictNumber) = 0;
  ZELVO_RESERVED_SLOT(17)
  // 18: switches subject dictionary `index` (0-based, as numbered above) on
  // (on != 0) or off. E_INVALIDARG for an index that is not open.
  virtual HRESULT SetTemplate(int16_t index, int32_t on) = 0;
  ZELVO_RESERVED_SLOT(19)
  ZELVO_RESERVED_SLOT(20)
  ZELVO_RESERVED_SLOT(21)
  ZELVO_RESERVED_SLOT(22)
  ZELVO_RESERVED_SLOT(23)
  ZELVO_RESERVED_SLOT(24)
  // 25: as 16, with the found byte and the phrase window.
  virtual HRESULT LookUpPhrase(const char* key, int32_t alternate, DictShortEntry* word,
                               DictShortEntry* phrase, int16_t* dictNumber, uint8_t* found,
                               DictPhraseWord* window, int16_t* wordsUsed, int16_t count,
                               int16_t* matchLength) = 0;
  ZELVO_RESERVED_SLOT(26)
  ZELVO_RESERVED_SLOT(27)
  ZELVO_RESERVED_SLOT(28)
  ZELVO_RESERVED_SLOT(29)
  ZELVO_RESERVED_SLOT(30)
  ZELVO_RESERVED_SLOT(31)
  ZELVO_RESERVED_SLOT(32)
  ZELVO_RESERVED_SLOT(33)

 protected:
  ~IDictionaryBase() = default;
};

// Look-ups that answer entry objects (null where there is no entry).
struct IDictionaryLookup : IDictionaryBase {
  // 34: as 16.
  virtual HRESULT LookUpEntries(const char* key, int32_t alternate, IDictionaryEntry** word,
                                IDictionaryEntry** phrase, int16_t* dictNumber) = 0;
  // 35: as 25.
  virtual HRESULT LookUpPhraseEntries(const char* key, int32_t alternate, IDictionaryEntry** word,
                                      IDictionaryEntry** phrase, int16_t* dictNumber,
                                      uint8_t* found, DictPhraseWord* window, int16_t* wordsUsed,
                                      int16_t count, int16_t* matchLength) = 0;
  ZELVO_RESERVED_SLOT(36)
  ZELVO_RESERVED_SLOT(37)
  ZELVO_RESERVED_SLOT(38)
  ZELVO_RESERVED_SLOT(39)

 protected:
  ~IDictionaryLookup() = default;
};

struct IDictionaryLookup2 : IDictionaryLookup {
  // 40: as 35, with flags and resultIndex (either may be null: 0 then); the
  // two reserved pointers are null.
  virtual HRESULT LookUpEx(const char* key, int32_t alternate, IDictionaryEntry** word,
                           IDictionaryEntry** phrase, int16_t* dictNumber, uint8_t* found,
                           DictPhraseWord* window, int16_t* wordsUsed, int16_t count,
                           int16_t* matchLength, int32_t* flags, int32_t* resultIndex,
                           void* reserved1, void* reserved2) = 0;
  // 41: S_OK when a look-up (as 40, any window and request kind) of a key that
  // begins with `key`'s token, from dictionary dictNumber with `alternate`,
  // finds nothing because no dictionary it asks holds an entry whose first
  // word is that token; it would answer S_FALSE with number -1, found 0, match
  // length 0, result index 0, no words used and every window slot it was
  // given cleared. S_FALSE when it may find something or that is not known
  // yet; E_NOTIMPL from a database that cannot tell.
  virtual HRESULT HeadsNothing(const char* key, int32_t alternate, int16_t dictNumber) {
    (void)key, (void)alternate, (void)dictNumber;
    return E_NOTIMPL;
  }
  ZELVO_RESERVED_SLOT(42)

 protected:
  ~IDictionaryLookup2() = default;
};

struct IDictionaryBase2 : IDictionaryLookup2 {
  // 43: OpenDatabase with a mode first; kOpenModeReadOnly (32) is the only one,
  // any other answers E_INVALIDARG (the host then tries slot 6).
  virtual HRESULT OpenDatabaseEx(int32_t mode, const char* prefix, const char* path,
                                 const char* userPath, const char* user, const char* password,
                                 int16_t count, const char* const* names, HRESULT* results) = 0;

 protected:
  ~IDictionaryBase2() = default;
};

// One dictionary of the open database (GetDictionary). Its look-ups search this
// dictionary only.
struct IDictionary : IUnknown {
  ZELVO_RESERVED_SLOT(3) ZELVO_RESERVED_SLOT(4) ZELVO_RESERVED_SLOT(5) ZELVO_RESERVED_SLOT(6)
  ZELVO_RESERVED_SLOT(7) ZELVO_RESERVED_SLOT(8) ZELVO_RESERVED_SLOT(9) ZELVO_RESERVED_SLOT(10)
  ZELVO_RESERVED_SLOT(11) ZELVO_RESERVED_SLOT(12) ZELVO_RESERVED_SLOT(13) ZELVO_RESERVED_SLOT(14)
  ZELVO_RESERVED_SLOT(15) ZELVO_RESERVED_SLOT(16) ZELVO_RESERVED_SLOT(17) ZELVO_RESERVED_SLOT(18)
  ZELVO_RESERVED_SLOT(19) ZELVO_RESERVED_SLOT(20)
  // 21: the entry of one word (*out null and S_FALSE when there is none).
  virtual HRESULT LookUpWord(const char* word, IDictionaryEntry** out) = 0;
  ZELVO_RESERVED_SLOT(22) ZELVO_RESERVED_SLOT(23) ZELVO_RESERVED_SLOT(24) ZELVO_RESERVED_SLOT(25)
  ZELVO_RESERVED_SLOT(26) ZELVO_RESERVED_SLOT(27) ZELVO_RESERVED_SLOT(28) ZELVO_RESERVED_SLOT(29)
  ZELVO_RESERVED_SLOT(30) ZELVO_RESERVED_SLOT(31) ZELVO_RESERVED_SLOT(32) ZELVO_RESERVED_SLOT(33)
  ZELVO_RESERVED_SLOT(34) ZELVO_RESERVED_SLOT(35)
  // 36: the key word + " " + rest: the word entry and the phrase entry (null
  // when no phrase matched). withPhrase: 1 (0 skips the phrase); reserved: 0.
  virtual HRESULT LookUpPair(const char* word, const char* rest, int32_t withPhrase,
                             int32_t reserved, IDictionaryEntry** entry,
                             IDictionaryEntry** phraseEntry) = 0;

 protected:
  ~IDictionary() = default;
};

struct IDictionaryPhrase : IDictionary {
  ZELVO_RESERVED_SLOT(37) ZELVO_RESERVED_SLOT(38) ZELVO_RESERVED_SLOT(39) ZELVO_RESERVED_SLOT(40)
  ZELVO_RESERVED_SLOT(41)
  // 42: as 36, with the found byte and the phrase window as in slot 25.
  virtual HRESULT LookUpPairInWindow(const char* word, const char* rest, int32_t withPhrase,
                                     int32_t reserved, IDictionaryEntry** entry,
                                     IDictionaryEntry** phraseEntry, uint8_t* found,
                                     DictPhraseWord* window, int16_t* wordsUsed, int16_t count,
                                     int16_t* matchLength) = 0;

 protected:
  ~IDictionaryPhrase() = default;
};

// Control values of a dictionary object. The engine of the English-to-Spanish
// direction reads both once at Initialize from the object of GetDictionary(-1)
// and depends on neither.
struct IDictionaryControl : IDictionaryPhrase {
  ZELVO_RESERVED_SLOT(43)
  // 44: *number = the dictionary's number in the open database (as numbered
  // above: for GetDictionary(-1) the general dictionary's). S_OK.
  virtual HRESULT GetDictionaryNumber(int32_t* number) = 0;
  // 45: *mode = the mode the files are open in: kOpenModeReadOnly (32). S_OK.
  virtual HRESULT GetOpenMode(int32_t* mode) = 0;

 protected:
  ~IDictionaryControl() = default;
};

struct IDictionaryWordInfo : IDictionaryControl {
  ZELVO_RESERVED_SLOT(46)
  ZELVO_RESERVED_SLOT(47) ZELVO_RESERVED_SLOT(48) ZELVO_RESERVED_SLOT(49) ZELVO_RESERVED_SLOT(50)
  ZELVO_RESERVED_SLOT(51) ZELVO_RESERVED_SLOT(52) ZELVO_RESERVED_SLOT(53) ZELVO_RESERVED_SLOT(54)
  ZELVO_RESERVED_SLOT(55) ZELVO_RESERVED_SLOT(56) ZELVO_RESERVED_SLOT(57) ZELVO_RESERVED_SLOT(58)
  ZELVO_RESERVED_SLOT(59) ZELVO_RESERVED_SLOT(60) ZELVO_RESERVED_SLOT(61) ZELVO_RESERVED_SLOT(62)
  ZELVO_RESERVED_SLOT(63) ZELVO_RESERVED_SLOT(64)
  // 65: the entry whose whole headword equals text (trailing blanks ignored;
  // a phrase when it holds blanks), into the buffers as IDictionaryEntry2::
  // GetBlock fills them; *found 1, or 0 and S_FALSE when there is none.
  virtual HRESULT LookUpWordInfo(const char* text, int32_t headwordSize, char* headword,
                                 int32_t codeSize, char* code, int32_t pairValues, int16_t* pairs,
                                 int32_t textSize, char* translation, int32_t partBSize,
                                 char* partB, int32_t partASize, char* partA,
                                 int32_t* found) = 0;

 protected:
  ~IDictionaryWordInfo() = default;
};

// One entry of a look-up answer.
struct IDictionaryEntry : IUnknown {
  ZELVO_RESERVED_SLOT(3) ZELVO_RESERVED_SLOT(4) ZELVO_RESERVED_SLOT(5)
  // 6: *exists 1 when the entry has data (0 for the stub of a phrase-only key).
  virtual HRESULT IsValid(int32_t* exists) = 0;
  ZELVO_RESERVED_SLOT(7) ZELVO_RESERVED_SLOT(8) ZELVO_RESERVED_SLOT(9) ZELVO_RESERVED_SLOT(10)
  // 11: the entry as a short entry (packed where it must be, cut where even
  // that does not fit).
  virtual HRESULT GetShortEntry(DictShortEntry* out) = 0;

 protected:
  ~IDictionaryEntry() = default;
};

struct IDictionaryEntry2 : IDictionaryEntry {
  ZELVO_RESERVED_SLOT(12) ZELVO_RESERVED_SLOT(13) ZELVO_RESERVED_SLOT(14)
  // 15: the whole entry, each field into its buffer with its capacity:
  //   headword (bytes, NUL included; the engine passes 128);
  //   code: the grammar code, filled with blanks to codeSize, no NUL (1024);
  //   pairs: pairValues int16 values (256: 128 pairs of code and form); the
  //     pairs, then zeros to the end;
  //   translation (bytes, NUL included; 1024): parts joined by '&', each homonym
  //     closed by '#', never packed;
  //   partB: the name of the dictionary that answered ("" for the general one);
  //   partA: the headword as stored, gap markers included.
  // E_INVALIDARG when a capacity is below what its field needs; every buffer
  // is then emptied (nothing is handed out cut).
  virtual HRESULT GetBlock(int32_t headwordSize, char* headword, int32_t codeSize, char* code,
                           int32_t pairValues, int16_t* pairs, int32_t textSize,
                           char* translation, int32_t partBSize, char* partB, int32_t partASize,
                           char* partA) = 0;

 protected:
  ~IDictionaryEntry2() = default;
};

#undef ZELVO_RESERVED_SLOT
