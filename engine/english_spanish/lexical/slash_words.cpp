// Slash words: a slash at one end, one inner slash with the class tests of
// the two parts, and lists of several parts joined class by class.
#include "engine/english_spanish/lexical/slash_words.h"

#include <algorithm>
#include <cstring>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/compound_building.h"
#include "engine/english_spanish/lexical/entry_building.h"
#include "engine/english_spanish/lexical/form_readings.h"
#include "engine/english_spanish/lexical/hyphen_forms.h"
#include "engine/english_spanish/lexical/morphology_entries.h"
#include "engine/english_spanish/lexical/word_analysis.h"

namespace en_es {
namespace {

constexpr int16_t kSingleWords = 4;
constexpr int16_t kJoinFlags = 18;
// Used in SeveralSlashes for the running join of the whole list while its accumulated entry still
// has an extra class; the other joins pass kJoinFlags.
constexpr int16_t kMixedJoinFlags = 2;
constexpr int kPartMarks = 10;
// Marks are stored for indexes 0 to 9, but the index reported in lastPartCaseMark stops at 7. A
// list whose second to eleventh parts fill ten marks still reports 7.
constexpr int kLastMarkIndexMax = 7;
constexpr size_t kRestMax = 39;
constexpr char kAdjectiveLike[] = "a0000000a";
constexpr char kSlashConjunction[] = "c000/";
// The literal is split after \xE9 because a hex escape takes in every hex digit that follows;
// joined up, the zeros would become part of the escape.
constexpr char kSameKeyVerb[] = "v00\xE9" "0000000i000";
constexpr char kNoAdverb[] = "d0000000";
constexpr int kHeadLetters = 30;

// The three current-token texts, kept while words of other texts are added.
class TextsGuard {
 public:
  explicit TextsGuard(CEngine* engine) : engine_(engine) {
    CopyText(current_, engine->currentText);
    CopyText(first_, engine->tokenText);
    CopyText(second_, engine->tokenText2);
  }
  // The restore happens at the closing brace of the block that holds the guard, so tokens must be
  // added inside that block and the caller gets its own texts back afterwards.
  ~TextsGuard() {
    CopyText(engine_->currentText, current_);
    CopyText(engine_->tokenText, first_);
    CopyText(engine_->tokenText2, second_);
  }
  TextsGuard(const TextsGuard&) = delete;
  TextsGuard& operator=(const TextsGuard&) = delete;
  // Called before each AddAt, so that the three texts agree with the token about to be stored.
  void Set(const char* text) {
    CopyText(engine_->currentText, text);
    CopyText(engine_->tokenText, text);
    CopyText(engine_->tokenText2, text);
  }

 private:
  CEngine* engine_;
  char current_[kTokenTextSize];
  char first_[kTokenTextSize];
  char second_[kTokenTextSize];
};

// The head of the code becomes the template followed by blanks up to
// position 30.
void WriteHead(char* code, const char* head) {
  // Characters from position 30 on keep what the code held before, so a caller that wants them
  // blank must reset the whole code first, as AdjectiveLike does.
  std::memset(code, ' ', kHeadLetters);
  std::memcpy(code, head, std::strlen(head));
}

bool IsCapital(CEngine* engine, char c) { return ToLowerCp850(engine, c) != c; }

// 'L' for an initial capital, then 'C' when every character is a capital;
// '0' otherwise.
char CaseMarkOf(CEngine* engine, const char* part) {
  char mark = '0';
  if (part[0] != '\0' && IsCapital(engine, part[0])) mark = 'L';
  // An empty part starts as not all capitals and so gives '0'. "Usa" gives 'L', "USA" gives 'C',
  // and "uSA" gives '0' because its first letter is small.
  bool all = part[0] != '\0';
  for (const char* p = part; *p != '\0'; ++p)
    if (!IsCapital(engine, *p)) all = false;
  return all ? 'C' : mark;
}

// The test for one inner slash: "i" and "a" are refused in either case, and the whole token then
// becomes a literal.
bool IsLetterWordAnyCase(const char* part) {
  return (part[0] == 'i' || part[0] == 'I' || part[0] == 'a' || part[0] == 'A') && part[1] == '\0';
}

// The test for lists of several parts, which refuses the small letters alone; a part written "A"
// still goes to the look-up there.
bool IsLetterWord(const char* part) { return std::strcmp(part, "i") == 0 || std::strcmp(part, "a") == 0; }

// Looks the text up under kSingleWords and puts the previous flags back whatever the outcome. The
// key is a copy, so the caller's text does not depend on what the analysis does to its buffer. The
// entry is reset first, so nothing of an earlier part stays in it.
bool LookUpSingle(CEngine* engine, const char* text, DictEntryRecord* entry) {
  char key[kTokenTextSize];
  CopyText(key, text);
  InitDictEntryRecord(entry);
  const int16_t flags = engine->compoundFlags;
  engine->compoundFlags = kSingleWords;
  const bool found = AnalyseWord(engine, key, entry, 1) != kWordNotFound;
  engine->compoundFlags = flags;
  return found;
}

// First the look-up that may take following window words, then the single word.
bool LookUpContinuing(CEngine* engine, const char* text, DictEntryRecord* entry) {
  // Used for the part that ends the token, since only that part is directly followed by further
  // window words. The phrase analysis may move the scan position, so callers take any position
  // they need beforehand and read scanPos again for the end of the token.
  char key[kTokenTextSize];
  CopyText(key, text);
  InitDictEntryRecord(entry);
  if (AnalysePhraseOrWord(engine, key, entry, 1) != kWordNotFound) return true;
  return LookUpSingle(engine, text, entry);
}

// Snapshot of the token taken on entry by AnalyseSlashWord. text and written have the same length,
// so an offset found in one is used to cut the other; savedCase and savedScan let a failed
// analysis go back to the starting state.
struct SlashState {
  CEngine* engine;
  char text[kTokenTextSize];     // the token as looked up
  char written[kTokenTextSize];  // the token as written
  char savedCase;
  int16_t savedScan;
};

// Stores at currentWord without advancing it. A caller that adds several tokens increments
// currentWord between the calls, which leaves it on the last token added.
int16_t AddAt(CEngine* engine, const DictEntryRecord& entry, int16_t end) {
  engine->tokenEnd = end;
  return AddWordFromLookupAt(engine, entry, engine->currentWord, end);
}

// The token case is blanked before the look-ups, which may leave 'L' in it; a token that came in
// with '1' gets its '1' back. The answer is a constant true so that callers can return it
// directly.
bool Finish(SlashState& s) {
  if (s.engine->tokenCase == 'L' && s.savedCase == '1') s.engine->tokenCase = '1';
  return true;
}

// The fallback when a part is not usable: the whole token is kept as written. It answers true,
// because a token has been stored and the slash word is dealt with.
bool Literal(SlashState& s) {
  CEngine* engine = s.engine;
  DictEntryRecord e;
  MakeLiteralEntry(engine, s.written, &e);
  e.code[27] = 'N';
  // A look-up of the last part may have taken in following words; going back to the saved position
  // keeps those words out of this token.
  engine->scanPos = s.savedScan;
  AddAt(engine, e, s.savedScan);
  engine->tokenCase = s.savedCase;
  return true;
}

bool AddResult(SlashState& s, DictEntryRecord& result) {
  result.dictNumber = -3;
  AddAt(s.engine, result, s.engine->scanPos);
  return Finish(s);
}

bool AdjectiveLike(SlashState& s) {
  CEngine* engine = s.engine;
  DictEntryRecord e;
  MakeLiteralEntry(engine, s.written, &e);
  // The literal entry supplies the texts, but its code is replaced completely: blank code first,
  // then the template over the head.
  std::memcpy(e.code, engine->blankCode, kCodeSize);
  WriteHead(e.code, kAdjectiveLike);
  AddAt(engine, e, engine->scanPos);
  return Finish(s);
}

// The word after the token in the window, empty when no blank follows it.
void NextWindowWord(CEngine* engine, char* out) {
  out[0] = '\0';
  // scanPos is on the blank after the token, so the next word starts one further. With "and/or
  // both " the scan position is 6, the start 7 and the end 11, which gives the four letters of
  // "both".
  const int start = engine->scanPos + 1;
  if (engine->window == nullptr || engine->scanPos >= engine->windowLength) return;
  int end = start;
  while (end < engine->windowLength && engine->window[end] != ' ') ++end;
  // A word that runs up to the end of the window may be incomplete and is not reported; neither is
  // an empty one, as when two blanks follow each other.
  if (end >= engine->windowLength || end - start <= 0) return;
  const int n = std::min(end - start, kTokenTextSize - 1);
  std::memcpy(out, engine->window + start, size_t(n));
  out[n] = '\0';
}

bool IsTitleNoun(CEngine* engine, const char* code) {
  // The cast is there because GetClassBlock takes a non-const code; the block is only read here.
  return code[0] == 'n' && GetClassBlock(engine, const_cast<char*>(code), 'n')[2] == 'c';
}

// ---- Slash at one end --------------------------------------------------------

bool TrailingSlash(SlashState& s) {
  CEngine* engine = s.engine;
  char before[kTokenTextSize];
  CopyText(before, s.text);
  // The caller guarantees more than two characters with the first slash at the end, so at least
  // two characters remain in front of it.
  before[std::strlen(before) - 1] = '\0';
  DictEntryRecord e;
  if (!LookUpSingle(engine, before, &e)) {
    // Nothing has been stored yet, so the case is put back and false leaves the token to the
    // caller.
    engine->tokenCase = s.savedCase;
    return false;
  }
  char writtenBefore[kTokenTextSize];
  CopyText(writtenBefore, s.written);
  writtenBefore[std::strlen(writtenBefore) - 1] = '\0';
  {
    TextsGuard texts(engine);
    texts.Set(writtenBefore);
    // The word ends one position before the slash does: for "km/" at the start of the window
    // scanPos is 3, the word ends at 2 and the slash at 3.
    AddAt(engine, e, int16_t(engine->scanPos - 1));
    ++engine->currentWord;
    texts.Set("/");
    DictEntryRecord slash;
    MakeLiteralEntry(engine, "/", &slash);
    AddAt(engine, slash, engine->scanPos);
  }
  return Finish(s);
}

bool LeadingSlash(SlashState& s) {
  CEngine* engine = s.engine;
  const char* after = s.text + 1;
  // Taken before the look-up, which may move scanPos past further words. For "/day" at the start
  // of the window this is 4 - 3 = 1, the position just behind the slash.
  const int16_t slashEnd = int16_t(engine->scanPos - int16_t(std::strlen(after)));
  DictEntryRecord e;
  if (!LookUpContinuing(engine, after, &e)) {
    engine->tokenCase = s.savedCase;
    return false;
  }
  {
    TextsGuard texts(engine);
    texts.Set("/");
    DictEntryRecord slash;
    MakeLiteralEntry(engine, "/", &slash);
    AddAt(engine, slash, slashEnd);
    ++engine->currentWord;
    texts.Set(s.written + 1);
    // The headword is overwritten with the text as written, so the token shows the user's spelling
    // and not the one looked up.
    CopyText(e.headword, s.written + 1);
    AddAt(engine, e, engine->scanPos);
  }
  return Finish(s);
}

// ---- One inner slash ------------------------------------------------------------

void MakeClassEntry(CEngine* engine, DictEntryRecord* e, char c) {
  switch (c) {
    case 'n': MakeNounEntry(engine, e); break;
    case 'a': MakeAdjectiveEntry(engine, e); break;
    case 'd': MakeAdverbEntry(engine, e); break;
    case 'v': MakeVerbEntry(engine, e); break;
    case 'p': MakeParticipleEntry(engine, e, false); break;
    // The pronoun letter 'm' has no case, so a pronoun entry keeps its whole code and all its
    // translations.
    default: break;
  }
}

// The letters are those MakeClassEntry takes, plus 'm'. A class should be tested here before an
// entry is narrowed to it.
bool HasClass(CEngine* engine, const char* code, char c) {
  switch (c) {
    case 'n': return IsNounCode(engine, code);
    case 'a': return IsAdjectiveCode(engine, code);
    case 'd': return IsAdverbCode(engine, code, false);
    case 'v': return IsVerbCode(engine, code);
    case 'p': return HasParticipleClass(engine, code);
    case 'm': return HasPronounClass(engine, code);
    default: return false;
  }
}

// Joins the parts once for each class they share and lets FilterEntryCodes put the joined entries
// together. If both parts are noun and verb, a noun join and a verb join are made, and the
// adjective and adverb arguments are null.
bool ClassCombination(SlashState& s, const DictEntryRecord& first, const DictEntryRecord& second) {
  CEngine* engine = s.engine;
  DictEntryRecord joined[5];
  bool has[5] = {};
  const char classes[] = "nadvp";
  for (int k = 0; k < 5; ++k) {
    if (!HasClass(engine, first.code, classes[k]) || !HasClass(engine, second.code, classes[k])) continue;
    // Narrowing to a class changes the entry in place, so each class starts from fresh copies of
    // the two parts.
    DictEntryRecord a = first, b = second;
    MakeClassEntry(engine, &a, classes[k]);
    MakeClassEntry(engine, &b, classes[k]);
    CombineCompoundByClasses(engine, &a, &b, s.written, &joined[k], kJoinFlags);
    has[k] = true;
  }
  // There is one argument for verb and participle; when both classes are shared, the participle
  // join is taken and the verb join is dropped.
  const DictEntryRecord* verb = has[4] ? &joined[4] : has[3] ? &joined[3] : nullptr;
  DictEntryRecord result;
  FilterEntryCodes(engine, s.written, has[0] ? &joined[0] : nullptr, has[1] ? &joined[1] : nullptr, verb,
                   has[2] ? &joined[2] : nullptr, &result);
  return AddResult(s, result);
}

bool ThreeWords(SlashState& s, DictEntryRecord& first, DictEntryRecord& second, const char* part1) {
  CEngine* engine = s.engine;
  CWordList* list = engine->wordList;
  const int16_t i = engine->currentWord;
  // The start of this token: one past the blank-side end of the previous token, or 0 for the first
  // word. For "red/car" at the start, the three tokens end at 3, 4 and scanPos, which is 7.
  const int16_t before = i > 1 ? int16_t(TokenEndPosition(engine, int16_t(i - 1)) + 1) : 0;
  const size_t length1 = std::strlen(part1);
  const int16_t end1 = int16_t(before + int16_t(length1));
  char written1[kTokenTextSize];
  CopyText(written1, s.written);
  written1[length1] = '\0';
  {
    TextsGuard texts(engine);
    texts.Set(written1);
    AddAt(engine, first, end1);
    ++engine->currentWord;
    DictEntryRecord slash;
    MakeLiteralEntry(engine, "/", &slash);
    // The slash between the two words is given the conjunction head, unlike the plain literal
    // slash stored by TrailingSlash and LeadingSlash.
    WriteHead(slash.code, kSlashConjunction);
    slash.dictNumber = -3;
    texts.Set("/");
    AddAt(engine, slash, int16_t(end1 + 1));
    ++engine->currentWord;
    texts.Set(s.written + length1 + 1);
    AddAt(engine, second, engine->scanPos);
  }
  // The end positions as the split gives them, whatever the token maker set.
  if (list != nullptr) {
    if (CToken* t = list->Get(i)) t->endPosition = end1;
    if (CToken* t = list->Get(i + 1)) t->endPosition = int16_t(end1 + 1);
    if (CToken* t = list->Get(i + 2)) t->endPosition = engine->scanPos;
  }
  return true;
}

bool OneInnerSlash(SlashState& s, DictEntryRecord& first, DictEntryRecord& second, const char* part1) {
  CEngine* engine = s.engine;
  // These point into the two records, so they show any change that a Make... call makes to first
  // or second. The class tests therefore have to come before the narrowing.
  const char* a = first.code;
  const char* b = second.code;
  // The order of the letters does not matter here: one shared class is enough, and
  // ClassCombination goes through the classes again by itself. Everything below can rely on the
  // parts sharing none of these five classes.
  for (const char c : {'p', 'v', 'd', 'a', 'n'})
    if (HasClass(engine, a, c) && HasClass(engine, b, c)) return ClassCombination(s, first, second);
  DictEntryRecord result;
  if (HasPronounClass(engine, a) && HasPronounClass(engine, b)) {
    CombineCompoundParts(engine, &first, &second, s.written, &result, kJoinFlags);
    // When one of the pronouns has 'r' at code position 6, its code replaces the joined one
    // completely; if both have it, the first part wins.
    const DictEntryRecord* head = a[6] == 'r' ? &first : b[6] == 'r' ? &second : nullptr;
    if (head != nullptr) {
      std::memcpy(result.code, head->code, kCodeSize);
      CopyText(result.headword, s.written);
    }
    return AddResult(s, result);
  }
  // An adjective and a noun cannot be one token of a single class, so each is narrowed to its own
  // class and they are stored as word, slash, word.
  if (IsAdjectiveCode(engine, a) && IsNounCode(engine, b)) {
    MakeAdjectiveEntry(engine, &first);
    MakeNounEntry(engine, &second);
    return ThreeWords(s, first, second, part1);
  }
  if (IsNounCode(engine, a) && IsAdjectiveCode(engine, b)) {
    MakeNounEntry(engine, &first);
    MakeAdjectiveEntry(engine, &second);
    return ThreeWords(s, first, second, part1);
  }
  if (std::memcmp(a, b, kCodeSize) != 0) {
    if (IsNounCode(engine, a) && IsVerbCode(engine, b)) {
      // Behind a noun, the second part is read as noun, adjective or adverb if its code offers
      // one, in that order; the verb reading is the last resort and then has its forms rebuilt.
      if (HasCodeClass(engine, b, 'n')) MakeNounEntry(engine, &second);
      else if (HasCodeClass(engine, b, 'a')) MakeAdjectiveEntry(engine, &second);
      else if (HasCodeClass(engine, b, 'd')) MakeAdverbEntry(engine, &second);
      else {
        MakeVerbEntry(engine, &second);
        FixVerbItemsAsText(engine, &second, 1);
        InflectEntryVariants(engine, &second, 1);
      }
    }
    CombineCompoundParts(engine, &first, &second, s.written, &result, kJoinFlags);
    return AddResult(s, result);
  }
  CombineCompoundByClasses(engine, &first, &second, s.written, &result, kJoinFlags);
  return AddResult(s, result);
}

// ---- Several slashes ---------------------------------------------------------------

enum { kAdverb, kAdjective, kNoun, kVerb, kParticiple, kPronoun, kClasses };

char LetterOf(int k) {
  switch (k) {
    case kAdverb: return 'd';
    case kAdjective: return 'a';
    case kNoun: return 'n';
    case kVerb: return 'v';
    case kParticiple: return 'p';
    default: return 'm';
  }
}

// Cuts the next part off the remainder (the rest after a slash kept to 39
// characters); true for the last part.
bool NextPart(char* remainder, char* part) {
  // With "b/c/d" the part becomes "b" and the remainder "c/d"; the next calls give "c" and then
  // "d", the last with true. The remainder is rewritten through a second buffer because source and
  // target overlap.
  char* slash = std::strchr(remainder, '/');
  if (slash == nullptr) {
    CopyText(part, remainder);
    return true;
  }
  *slash = '\0';
  CopyText(part, remainder);
  char next[kTokenTextSize];
  CopyText(next, slash + 1);
  next[std::min(std::strlen(next), kRestMax)] = '\0';
  CopyText(remainder, next);
  return false;
}

// A found part, its mixed code simplified; false when it counts as not
// found. unchanged receives the copy before the simplification.
bool UsablePart(CEngine* engine, DictEntryRecord* e, DictEntryRecord* unchanged, bool* mixed) {
  // mixed and unchanged are not written on this path, and unchanged is filled only for a mixed
  // code, so callers read them only after a true answer, and unchanged only when mixed is set.
  if (e->translation[0] == '@') return false;
  *mixed = HasExtraClass(engine, e);
  if (!*mixed) return true;
  *unchanged = *e;
  if (!HasBasicClass(engine, e)) return false;
  SimplifyMixedCode(engine, e);
  return true;
}

bool SeveralSlashes(SlashState& s, const char* part1, const char* rest, const char* writtenRest) {
  CEngine* engine = s.engine;
  // Three results are built side by side: acc holds one join per class, dropped as soon as a part
  // lacks that class; sameKey joins the unsimplified entries while they agree in their first two
  // code letters; all joins everything and is the last fallback.
  DictEntryRecord acc[kClasses], all, sameKey;
  bool flag[kClasses];
  std::fill(std::begin(flag), std::end(flag), true);
  bool sameKeyFlag = true;
  char key[3] = {};

  DictEntryRecord e, unchanged;
  bool mixed = false;
  if (IsLetterWord(part1) || !LookUpSingle(engine, part1, &e) || !UsablePart(engine, &e, &unchanged, &mixed))
    return Literal(s);
  if (mixed) {
    sameKey = unchanged;
    key[0] = unchanged.code[0];
    key[1] = unchanged.code[1];
  } else {
    // A single part with a plain code rules out the same-key result, since there is no
    // unsimplified entry to join.
    sameKeyFlag = false;
  }
  FixNoEntry(engine, &e);
  for (int k = 0; k < kClasses; ++k) {
    if (!HasClass(engine, e.code, LetterOf(k))) {
      flag[k] = false;
      continue;
    }
    acc[k] = e;
    MakeClassEntry(engine, &acc[k], LetterOf(k));
  }
  all = e;

  char remainder[kTokenTextSize], writtenRemainder[kTokenTextSize];
  CopyText(remainder, rest);
  CopyText(writtenRemainder, writtenRest);
  for (int k = 0;; ++k) {
    char part[kTokenTextSize], writtenPart[kTokenTextSize];
    const bool last = NextPart(remainder, part);
    // The written remainder is cut in step with the looked-up one, so that the case mark describes
    // the same part. The last-part answer is needed from one of the two only.
    NextPart(writtenRemainder, writtenPart);
    if (k < kPartMarks) {
      // Index 0 belongs to the second part of the list, because the first part was cut off before
      // this loop.
      engine->partCaseMarks[k] = CaseMarkOf(engine, writtenPart);
      if (k <= kLastMarkIndexMax) engine->lastPartCaseMark = k;
    }
    bool found = !IsLetterWord(part) && (last ? LookUpContinuing(engine, part, &e) : LookUpSingle(engine, part, &e));
    if (found) found = UsablePart(engine, &e, &unchanged, &mixed);
    if (found && mixed && (unchanged.code[0] != key[0] || unchanged.code[1] != key[1])) sameKeyFlag = false;
    if (found && !mixed) sameKeyFlag = false;
    if (!found) return Literal(s);
    FixNoEntry(engine, &e);
    for (int c = 0; c < kClasses; ++c) {
      // A class once lost stays lost, so a flag that survives the loop means every part has the
      // class. If the parts are noun and verb, noun and verb, and noun alone, the verb flag falls
      // at the third part and the noun remains.
      if (!flag[c]) continue;
      if (!HasClass(engine, e.code, LetterOf(c))) {
        flag[c] = false;
        continue;
      }
      // The narrowing works on a copy, because e is still needed whole for the other classes and
      // for the overall join below.
      DictEntryRecord scratch = e;
      MakeClassEntry(engine, &scratch, LetterOf(c));
      CombineCompoundParts(engine, &acc[c], &scratch, s.written, &acc[c], kJoinFlags);
    }
    const int16_t allFlags = HasExtraClass(engine, &all) ? kMixedJoinFlags : kJoinFlags;
    CombineCompoundByClasses(engine, &all, &e, s.written, &all, allFlags);
    if (sameKeyFlag) CombineCompoundByClasses(engine, &sameKey, &unchanged, s.written, &sameKey, kJoinFlags);
    if (last) break;
  }

  DictEntryRecord result;
  // Precedence of the surviving classes: participle, verb, noun, adjective, adverb, pronoun. At
  // most three are merged. With noun, adjective and adverb all shared, noun and adjective are
  // merged and the adverb is left out.
  if (flag[kParticiple]) {
    if (flag[kNoun]) MergeEntryClasses(engine, &acc[kParticiple], &acc[kNoun], &result, "zn");
    else if (flag[kAdjective]) MergeEntryClasses(engine, &acc[kParticiple], &acc[kAdjective], &result, "ze");
    else result = acc[kParticiple];
  } else if (flag[kVerb]) {
    if (flag[kNoun] && flag[kAdjective]) {
      DictEntryRecord both;
      MergeEntryClasses(engine, &acc[kNoun], &acc[kAdjective], &both, "08");
      MergeEntryClasses(engine, &acc[kVerb], &both, &result, "yb");
    } else if (flag[kNoun]) {
      MergeEntryClasses(engine, &acc[kVerb], &acc[kNoun], &result, "y6");
    } else if (flag[kAdjective]) {
      MergeEntryClasses(engine, &acc[kVerb], &acc[kAdjective], &result, "yv");
    } else {
      result = acc[kVerb];
    }
  } else if (flag[kNoun]) {
    if (flag[kAdjective]) MergeEntryClasses(engine, &acc[kNoun], &acc[kAdjective], &result, "08");
    else result = acc[kNoun];
  } else if (flag[kAdjective]) {
    if (flag[kAdverb]) MergeEntryClasses(engine, &acc[kAdjective], &acc[kAdverb], &result, "09");
    else result = acc[kAdjective];
  } else if (flag[kAdverb]) {
    result = acc[kAdverb];
  } else if (flag[kPronoun]) {
    result = acc[kPronoun];
  } else if (sameKeyFlag) {
    // Reached only when no class is common to the parts but every one was mixed with the same
    // first two code letters. For a verb, the first 27 code characters are replaced by a fixed
    // head.
    result = sameKey;
    if (result.code[0] == 'v') {
      std::memset(result.code, ' ', 27);
      std::memcpy(result.code, kSameKeyVerb, std::strlen(kSameKeyVerb));
    }
  } else {
    result = all;
    FixVerbItemsAsText(engine, &result, 1);
  }
  AddAt(engine, result, engine->scanPos);
  return Finish(s);
}

}  // namespace

// Trims the blanks at the end of the headword, then turns an entry for "no" into a plain adverb
// with one fixed translation. It has to run before the class tests, so that "no" in a slash word
// is combined as an adverb and nothing else.
void FixNoEntry(CEngine*, DictEntryRecord* entry) {
  for (size_t n = strnlen(entry->headword, kHeadwordSize - 1); n > 0 && entry->headword[n - 1] == ' '; --n)
    entry->headword[n - 1] = '\0';
  entry->headword[kHeadwordSize - 1] = '\0';
  if (std::strcmp(entry->headword, "no") != 0) return;
  std::strcpy(entry->translation, "no#");
  std::memset(entry->code, ' ', 27);
  std::memcpy(entry->code, kNoAdverb, std::strlen(kNoAdverb));
  // Only the first variant stays in use; the others are cleared so that no form of the replaced
  // entry survives.
  entry->paradigms[0] = kFixedParadigm;
  entry->forms[0] = 0;
  for (int k = 1; k < kVariants; ++k) entry->paradigms[k] = entry->forms[k] = 0;
}

// Answers true when tokens were stored, which includes the literal fallback, and false when the
// token has no slash, is too short, or has a slash at one end and an unknown word beside it.
bool AnalyseSlashWord(CEngine* engine) {
  CompoundFlagsGuard flags(engine);
  engine->compoundFlags = kSingleWords;
  std::memset(engine->partCaseMarks, '0', sizeof engine->partCaseMarks);
  SlashState s{engine, {}, {}, engine->tokenCase, engine->scanPos};
  CopyText(s.text, engine->currentText);
  CopyText(s.written, WrittenTokenText(engine));
  // Offsets from text are used to cut written, so the two must be equally long; if they are not,
  // the looked-up text serves for both.
  if (std::strlen(s.written) != std::strlen(s.text)) CopyText(s.written, s.text);
  const char* slash = std::strchr(s.text, '/');
  const size_t n = std::strlen(s.text);
  if (slash == nullptr || n <= 2) return false;
  // Counted from 1: in "and/or" the slash is at index 3, p is 4 and n is 6, so the first part has
  // p - 1 = 3 letters and the second starts at index p. p equal to n means a slash at the end, p
  // equal to 1 one at the start.
  const size_t p = size_t(slash - s.text) + 1;
  engine->tokenCase = ' ';

  const int16_t i = engine->currentWord;
  if (i > 1 && engine->wordList != nullptr) {
    const CToken* previous = engine->wordList->Get(i - 1);
    if (previous != nullptr && previous->code[0] == 'n' && previous->code[5] == 'c') return AdjectiveLike(s);
  }
  char next[kTokenTextSize];
  NextWindowWord(engine, next);
  if (next[0] != '\0') {
    DictEntryRecord e;
    const int16_t scan = engine->scanPos;
    const bool found = LookUpSingle(engine, next, &e);
    // The next word is only looked at, not consumed, so the scan position goes back to the end of
    // the slash word.
    engine->scanPos = scan;
    if (found && IsTitleNoun(engine, e.code)) return AdjectiveLike(s);
  }
  // Blanked a second time because the look-up of the next word may have set the case.
  engine->tokenCase = ' ';
  if (p == n) return TrailingSlash(s);
  if (p == 1) return LeadingSlash(s);

  char part1[kTokenTextSize], part2[kTokenTextSize];
  CopyText(part1, s.text);
  part1[p - 1] = '\0';
  CopyText(part2, s.text + p);
  const char* writtenPart2 = s.written + p;
  engine->partCaseMarks[0] = CaseMarkOf(engine, writtenPart2);
  engine->lastPartCaseMark = 0;
  if (std::strchr(part2, '/') != nullptr) return SeveralSlashes(s, part1, part2, writtenPart2);

  DictEntryRecord first, second;
  const bool found1 = !IsLetterWordAnyCase(part1) && LookUpSingle(engine, part1, &first);
  // The second part is not looked up when the first has failed, which avoids a look-up that could
  // move the scan position for nothing.
  const bool found2 = !IsLetterWordAnyCase(part2) && found1 && LookUpContinuing(engine, part2, &second);
  if (!found1 || !found2) return Literal(s);
  FixNoEntry(engine, &first);
  FixNoEntry(engine, &second);
  return OneInnerSlash(s, first, second, part1);
}

}  // namespace en_es
