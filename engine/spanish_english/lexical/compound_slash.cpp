// Slash compounds: "y/o" and "km/h" as multi-word entries with the slash read
// as a blank; otherwise a word per part and a slash word between two parts,
// then the two words around the last slash stay apart, become one word with
// both translations ("entrance / exit"), get a feminine copy ("bueno/a") or
// give way to one untranslated word.
#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/engine.h"
#include "engine/core/text_utils.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_access.h"
#include "engine/spanish_english/core/words.h"
#include "engine/spanish_english/lexical/compound_lookups.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/reading_normalisation.h"
#include "engine/spanish_english/lexical/unlisted_tokens.h"

namespace es_en {

using namespace compound;

namespace {

// Code positions 0-29 of the slash word.
constexpr char kSlashCode[] = "//000000000                 //";
static_assert(sizeof(kSlashCode) - 1 == 30);
constexpr char kSlashClass = '/';
constexpr char kPunctuationKind = 'Z';
constexpr int kPassMax = 100;  // look-ups of one enumeration
constexpr int kPartsMax = 20;  // slashes of one token

struct Slash {
  CEngine* e;
  int16_t start;       // the token's first word
  int16_t tokenEnd;    // window position after the token
  int tokenStart;      // window position of the token's first character
  TokenTexts entry;    // the token's texts on entry
  char text[kPartMax + 1];     // the part still to split (folded)
  char written[kPartMax + 1];  // the same as written
  int offset;                  // window offset of text from the token's start
  int s;                       // 1-based position of the slash in text
  char L[kPartMax + 1], R[kPartMax + 1], WL[kPartMax + 1], WR[kPartMax + 1];
};

int SlashIn(const char* text) {
  const char* slash = std::strchr(text, '/');
  return slash != nullptr ? static_cast<int>(slash - text) + 1 : 0;
}

void SplitAt(Slash& s) {
  CopySubstring(s.text, 0, s.s - 1, s.L, kPartMax);
  CopyString(s.text + s.s, s.R, kPartMax);
  const int written = static_cast<int>(std::strlen(s.written));
  CopySubstring(s.written, 0, s.s - 1, s.WL, kPartMax);
  CopyString(s.s <= written ? s.written + s.s : "", s.WR, kPartMax);
}

void SetEnd(CEngine* e, int16_t pos, int end) {
  if (CWord* word = GetWordAt(e, pos)) word->endPos = static_cast<int16_t>(end);
}

// --- The phrase attempt ---------------------------------------------------------------

// "y/o": the left part and the window behind the slash, read as a blank.
bool TakePhrase(Slash& s) {
  CEngine* e = s.e;
  if (TakeMarkedPhrase(e, s.L, s.tokenStart + s.s - 1, static_cast<int>(std::strlen(s.R)))) {
    SetWordText(e, e->wordCount, s.entry.text);
    return true;
  }
  AddUntranslatedWord(e, s.WL);
  return false;
}

// --- Parts ----------------------------------------------------------------------------------

// The written part (a capital kept) looked up on its own, or analysed.
bool FoundAsWritten(CEngine* e, const char* written) {
  SetTokenTexts(e, written, written);
  return LookUpOnce(e, written, 0).accepted || AnalyzeText(e, written, 0);
}

void LeftPart(Slash& s) {
  CEngine* e = s.e;
  SetTokenTexts(e, s.L, s.WL);
  bool found = false;
  const int16_t cursor = e->lookupAlt;
  int32_t more = 0;
  for (int pass = 0; pass < kPassMax; ++pass) {
    int16_t c = cursor;
    const Lookup r = LookUpEnumerated(e, s.L, 0, &more, &c);
    found = found || r.matched;
    if (r.accepted) CompleteFoundWord(e);
    if (more == 0) break;
  }
  if (!found) {
    if (AnalyzeText(e, s.L, 0)) {
      CompleteFoundWord(e);
    } else if (s.L[0] != s.WL[0] && FoundAsWritten(e, s.WL)) {
      CompleteFoundWord(e);
    } else {
      AddUntranslatedWord(e, s.WL);
    }
  }
  if (CWord* word = GetWordAt(e, e->wordCount)) word->text[s.s - 1] = '\0';
  SetEnd(e, e->wordCount, s.tokenStart + s.offset + s.s - 1);
  ++e->wordCount;
}

void AddSlashWord(Slash& s) {
  CEngine* e = s.e;
  AddUntranslatedWord(e, "/");
  CWord* word = GetWordAt(e, e->wordCount);
  if (word == nullptr) return;
  if (CHomonym* first = FirstHomonym(word)) {
    std::memcpy(first->grammarCode, kSlashCode, sizeof(kSlashCode) - 1);
    first->partOfSpeech = kSlashClass;
  }
  word->wordClass = kPunctuationKind;
  word->tokenClass = kPunctuationKind;
  word->endPos = static_cast<int16_t>(s.tokenStart + s.offset + s.s);
}

// The right part with its further entries; true when one was accepted.
bool RightEntries(Slash& s) {
  CEngine* e = s.e;
  int16_t cursor = e->lookupAlt;
  int32_t more = 0;
  bool accepted = false;
  for (int pass = 0; pass < kPassMax; ++pass) {
    int16_t c = cursor;
    const Lookup r = LookUpEnumerated(e, s.R, 2, &more, &c);
    e->matchLength = 0;
    cursor = c;
    if (r.accepted) {
      SetTokenTexts(e, s.R, s.WR);
      CompleteFoundWord(e);
      accepted = true;
    }
    if (more != 0) continue;
    if (r.accepted || !r.matched || cursor < 0) break;
    ++cursor;
  }
  return accepted;
}

// The right part's word; false when it holds a further slash to split.
bool RightPart(Slash& s) {
  CEngine* e = s.e;
  SetTokenTexts(e, s.R, s.WR);
  if (RightEntries(s)) return true;
  if (AnalyzeText(e, s.R, 0)) {
    CompleteFoundWord(e);
    return true;
  }
  if (FoundAsWritten(e, s.WR)) {
    CompleteFoundWord(e);
    return true;
  }
  if (SlashIn(s.R) != 0) return false;
  AddUntranslatedWord(e, s.WR);
  return true;
}

// Words for the parts; false when the token ended in a slash (no combination).
bool MakeParts(Slash& s) {
  CEngine* e = s.e;
  for (int part = 0; part < kPartsMax; ++part) {
    SplitAt(s);
    if (s.L[0] != '\0') LeftPart(s);
    AddSlashWord(s);
    if (s.R[0] == '\0') return false;
    ++e->wordCount;
    if (RightPart(s)) {
      SetEnd(e, e->wordCount, s.tokenEnd);
      return true;
    }
    s.offset += s.s;
    CopyString(s.R, s.text, kPartMax);
    CopyString(s.WR, s.written, kPartMax);
    s.s = SlashIn(s.text);
  }
  AddUntranslatedWord(e, s.WR);
  return true;
}

// --- Combination of the last two parts -------------------------------------------------------

// The whole token, or the part of it from the last left word on, as one
// untranslated word at `wordCount`.
void AddTokenWord(Slash& s, int fromOffset) {
  CEngine* e = s.e;
  const char* written = s.entry.written;
  const int length = static_cast<int>(std::strlen(written));
  AddUntranslatedWord(e, written + (fromOffset < length ? fromOffset : 0));
}

bool Both(CEngine* e, int16_t l, int16_t r, char cls) { return HasClass(e, l, cls) && HasClass(e, r, cls); }

struct PairRule {
  char left, right;  // classes the words must have
  bool rightU;       // the right word's adjective reading has 'u' at 32
};
// Rules 3 to 9: each word keeps the readings of its class, then they join.
constexpr PairRule kPairRules[] = {{'n', 'n', false}, {'a', 'a', false}, {'e', 'a', false}, {'h', 'a', true},
                                   {'a', 'e', false}, {'v', 'v', false}, {'e', 'e', false}};
static_assert(sizeof(kPairRules) / sizeof(kPairRules[0]) == 7);

bool RightHasU(CEngine* e, int16_t r) { return HasClassCode(e, r, 'a', kPosSecondSemantic, "u"); }

void PrefixRight(CEngine* e, int16_t pos) {
  if (CWord* word = GetWordAt(e, pos)) word->PrefixAllTranslations("/ ");
}

// The left and right words become one word, the slash word gone.
void Join(Slash& s) {
  CEngine* e = s.e;
  const int16_t c = e->wordCount;
  if (Both(e, c - 2, c, 'n') && Both(e, c - 2, c, 'a')) return;  // three words stay
  DeleteWord(e, c - 1);
  const int16_t l = static_cast<int16_t>(c - 2), r = static_cast<int16_t>(c - 1);
  PrefixRight(e, r);
  if (HasClass(e, l, 'h') && RightHasU(e, r)) {
    JoinAndDelete(e, l, r, r);
  } else {
    KeepFirst(e, l);
    KeepFirst(e, r);
    JoinAndDelete(e, l, r, l);
  }
  e->wordCount = l;
}

// Copies of the words at a and b joined after them as one word of the class,
// the second copy's translations behind "/ ".
void JoinedCopy(CEngine* e, int16_t a, int16_t b, int16_t at, char cls) {
  InsertCopy(e, a, at);
  InsertCopy(e, b, static_cast<int16_t>(at + 1));
  for (int16_t p = at; p <= at + 1; ++p) {
    KeepClass(e, p, cls);
    if (cls == 'n') KeepHomonymsWithCodeRangeAt(e, p, g_flexHeader[15], g_flexHeader[16]);
  }
  PrefixRight(e, static_cast<int16_t>(at + 1));
  JoinAndDelete(e, at, static_cast<int16_t>(at + 1), static_cast<int16_t>(at + 1));
}

bool FirstCodeP(CEngine* e, int16_t pos) {
  CHomonym* first = FirstHomonym(GetWordAt(e, pos));
  return first != nullptr && first->grammarCode[1] == 'p';
}

// Rule 2: nationality pairs ("hispano/\xA0rabe") become one word whose
// readings are the joined adjective and the joined noun. false when the pair
// does not take the merge.
bool Merge(Slash& s) {
  CEngine* e = s.e;
  if (!FirstCodeP(e, e->wordCount - 2) || !FirstCodeP(e, e->wordCount)) return false;
  for (int guard = 0; guard < kPartsMax; ++guard) {
    --e->wordCount;
    const int16_t c = e->wordCount;
    DeleteWord(e, c);
    CWord* right = GetWordAt(e, c);
    if (right != nullptr && right->caseMark == 'L')
      ForEachReading(right, [&](CHomonym* h) {
        if (TranslationVariant* t = h->GetAt(0); t != nullptr && t->text[0] != '\0')
          t->text[0] = ToUpperCp850(e, t->text[0]);
      });
    JoinedCopy(e, static_cast<int16_t>(c - 1), c, static_cast<int16_t>(c + 1), 'a');
    JoinedCopy(e, static_cast<int16_t>(c - 1), c, static_cast<int16_t>(c + 2), 'n');
    --e->wordCount;
    DeleteWord(e, static_cast<int16_t>(c - 1));
    const int16_t w = e->wordCount;
    CWord* survivor = GetWordAt(e, w);
    if (survivor == nullptr) return true;
    const int16_t end = survivor->endPos;
    survivor->homonyms.DeleteAll();
    for (int16_t k = 1; k <= 2; ++k)
      if (CWord* joined = GetWordAt(e, static_cast<int16_t>(w + k))) lexical::AppendReadingCopies(survivor, joined);
    DeleteWord(e, static_cast<int16_t>(w + 2));
    DeleteWord(e, static_cast<int16_t>(w + 1));
    survivor->endPos = end;
    const int16_t p = e->wordCount;
    if (p - 2 < s.start || p <= 2 || !Both(e, p - 2, p, 'n') || !Both(e, p - 2, p, 'a') ||
        GetClassLetterAt(e, static_cast<int16_t>(p - 1)) != kSlashClass)
      return true;
    if (!FirstCodeP(e, p - 2) || !FirstCodeP(e, p)) return true;
  }
  return true;
}

// Rule 11: "bueno/a" keeps the adjective and a feminine copy of it.
void FeminineCopy(Slash& s) {
  CEngine* e = s.e;
  const int16_t c = e->wordCount;
  KeepClass(e, c - 2, 'a');
  DeleteWord(e, c);
  InsertCopy(e, static_cast<int16_t>(c - 2), c);
  CWord* copy = GetWordAt(e, c);
  if (copy == nullptr) return;
  copy->endPos = s.tokenEnd;
  ApplyFeatureOp(e, copy, 'a', 'x', 2, 2, 7, 2, -1, 0, -1, 0);
}

void Combine(Slash& s) {
  CEngine* e = s.e;
  const int16_t c = e->wordCount, l = static_cast<int16_t>(c - 2);
  if ((IsValidPosition(e, l) && IsNullWord(e, l)) || IsNullWord(e, c)) {
    for (int16_t p = c; p > s.start; --p) DeleteWord(e, p);
    e->wordCount = s.start;
    AddTokenWord(s, 0);
    return;
  }
  if (s.L[0] == '\0') return;
  if (HasClassCode(e, c, 'n', kPosSecondSemantic, "qys")) {  // rule 1: a unit after the slash
    KeepClass(e, c, 'n');
    KeepFirst(e, c);
    BuildTranslationFormsAt(e, c);
    if (HasClass(e, l, 'n'))
      KeepClass(e, l, 'n');
    else if (HasClass(e, l, 'h'))
      KeepClass(e, l, 'h');
    return Join(s);
  }
  if (Both(e, l, c, 'n') && Both(e, l, c, 'a')) {  // rule 2
    if (!Merge(s)) Join(s);
    return;
  }
  for (const PairRule& rule : kPairRules) {
    if (!HasClass(e, l, rule.left) || !HasClass(e, c, rule.right) || (rule.rightU && !RightHasU(e, c))) continue;
    KeepClass(e, l, rule.left);
    KeepClass(e, c, rule.right);
    return Join(s);
  }
  CHomonym* a = FirstHomonym(GetWordAt(e, l));
  CHomonym* b = FirstHomonym(GetWordAt(e, c));
  if (a != nullptr && b != nullptr && a->partOfSpeech == b->partOfSpeech) return Join(s);  // rule 10
  if (HasClass(e, l, 'a') && std::strcmp(s.R, "a") == 0 && AgreesAt(e, 1, 1, l, 'a', 0))
    return FeminineCopy(s);  // rule 11
  DeleteWord(e, c);  // rule 12: one untranslated word from the last left part on
  DeleteWord(e, static_cast<int16_t>(c - 1));
  e->wordCount = l;
  AddTokenWord(s, s.offset);
}

}  // namespace

int16_t SplitSlashToken(CEngine* engine) {
  if (engine == nullptr || engine->wordList == nullptr) return 0;
  CEngine* e = engine;
  Slash s{};
  s.e = e;
  s.start = e->wordCount;
  s.tokenEnd = e->scanPos;
  SaveTokenTexts(e, &s.entry);
  s.tokenStart = s.tokenEnd - static_cast<int>(std::strlen(s.entry.text));
  CopyString(e->tokenText, s.text, kPartMax);
  CopyString(e->savedToken, s.written, kPartMax);
  s.s = SlashIn(s.text);
  if (s.s == 0) return 0;
  SplitAt(s);
  const int length = static_cast<int>(std::strlen(s.text));
  bool done = s.s > 1 && s.s < length && TakePhrase(s);
  if (!done && MakeParts(s)) Combine(s);
  RestoreTokenTexts(e, s.entry);
  return 1;
}

}  // namespace es_en
