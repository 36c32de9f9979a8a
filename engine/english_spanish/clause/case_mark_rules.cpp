// The case-mark rules of the lexical phase on the token list.
#include "engine/english_spanish/clause/case_mark_rules.h"

#include <cstring>
#include <string>

#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/tokens.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/lexical/title_names.h"

namespace en_es {
namespace {

// Folds capitalised, quoted and labelling tokens beside the word at the cursor into one token,
// editing the word list in place. The rules written out here test the code letters of the cursor
// token and its neighbours before their first change, so an answer of 0 leaves the list as it was.
// Token numbers start at 1, and a removal moves the later tokens down by one, which is why two
// removals in a row often name the same index. A rule that rebuilds or absorbs the cursor's
// neighbour also sets currentWord when the cursor has to move.
constexpr size_t kTextMax = 127;
constexpr int16_t kFixed = 32000;
constexpr char kNameHead[] = "n00000000";
constexpr char kProperNounLetter = 'm';  // noun position 6

// An index of 0, one past Count() or a missing list gives nullptr, so the rules can probe c - 1 or
// c + 3 without a range check of their own.
CToken* At(CEngine* e, int i) {
  return e->wordList != nullptr && i >= 1 && i <= e->wordList->Count() ? e->wordList->Get(i) : nullptr;
}
// Code position p of token i; NUL for a token that does not exist.
char Letter(CEngine* e, int i, int p) {
  const CToken* t = At(e, i);
  return t != nullptr ? t->code[p - 1] : '\0';
}
bool Is(CEngine* e, int i, int p, char c) { return At(e, i) != nullptr && Letter(e, i, p) == c; }
bool IsOneOf(CEngine* e, int i, int p, const char* set) {
  const char c = Letter(e, i, p);
  // strchr also finds the terminating NUL of the set, so without the first test a missing token
  // would match every set.
  return c != '\0' && std::strchr(set, c) != nullptr;
}
bool Capitalised(CEngine* e, int i) { return IsOneOf(e, i, 30, "CL"); }

std::string TextOf(CEngine* e, int i) {
  const CToken* t = At(e, i);
  if (t == nullptr) return std::string();
  return std::string(t->tokenText, strnlen(t->tokenText, kTextMax));
}
void SetText(CToken* t, const std::string& text) {
  std::snprintf(t->tokenText, sizeof t->tokenText, "%s", text.substr(0, kTextMax).c_str());
}

// Token i becomes a plain token of its text (translated by itself), in place
// of token `into`, with token i's end position.
void RebuildPlain(CEngine* e, int i, int into) {
  // Text and end position are read first, because the steps below overwrite the engine's current
  // token and the list entry.
  const std::string text = TextOf(e, i);
  const int16_t end = At(e, i)->endPosition;
  CopyText(e->tokenText, text.c_str());
  CopyText(e->tokenText2, text.c_str());
  ResetCurrentToken(e, text.c_str());
  const DictEntryRecord copy = e->entryRecords[0];
  AddWordFromLookupAt(e, copy, int16_t(into), end);
}

// Token i becomes a name noun translated by its own text.
void MakeName(CEngine* e, int i) {
  CToken* t = At(e, i);
  t->SetTranslation(kFixed, 0, TextOf(e, i).c_str());
  // Only code positions 1 to 9 are replaced; later ones, such as the case letter at 30, keep their
  // value.
  std::memcpy(t->code, kNameHead, 9);
  // A proper noun: no default article ("Veo Zorbak", not "el Zorbak").
  t->code[6 - 1] = kProperNounLetter;
}

// The parameter is unsigned because 0xC8 and 0xDA would compare as negative numbers where char is
// signed.
bool IsDigitClass(unsigned char c) { return c == '$' || (c >= '1' && c <= '9') || c == 0xC8 || c == 0xDA; }

}  // namespace

int16_t ApplyClVerbRule(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return 0;
  const int c = e->currentWord;
  if (!IsOneOf(e, c, 1, "vyug") || !Is(e, c, 3, 'w')) return 0;
  if (Capitalised(e, c + 1)) {
    MakeVerbAt(e, int16_t(c));
    RebuildPlain(e, c + 1, c + 1);
    e->currentWord = int16_t(c + 1);
    return 1;
  }
  if (At(e, c + 3) != nullptr && Is(e, c + 1, 1, '"') && Is(e, c + 3, 1, '"') && Capitalised(e, c + 2)) {
    MakeVerbAt(e, int16_t(c));
    // With the verb at 4, the quotes are 5 and 7 and the word is 6: the word is rebuilt over the
    // opening quote at 5.
    RebuildPlain(e, c + 2, c + 1);
    if (CToken* t = At(e, c + 1)) t->code[29 - 1] = '"';
    // The first removal takes the old copy of the word, the second the closing quote that has slid
    // into its place.
    e->wordList->RemoveWord(c + 2);
    e->wordList->RemoveWord(c + 2);
    e->currentWord = int16_t(c + 1);
    return 1;
  }
  return 0;
}

int16_t ApplyCaseMarkRules(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return 0;
  const int c = e->currentWord;
  if (!Is(e, c, kPosCaseLetter, ' ') || GetNounFeature5At(e, int16_t(c)) != 'c') return 0;
  // The names before the noun are tried first; those after it get their turn only when that
  // answers 0.
  if (c > 2 && ApplyLcCaseRule(e) != 0) return 1;
  if (IsWordListIndex(e, c + 1) && ApplyClCaseRule(e) != 0) return 1;
  return 0;
}

int16_t ApplyNounLabelRule(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return 0;
  const int c = e->currentWord;
  const CToken* t = At(e, c);
  if (c <= 1 || t == nullptr) return 0;
  std::string text = TextOf(e, c);
  const size_t n = text.size();
  const char kind = t->tokenClass;
  const bool label =
      kind == 'H' || (kind == 'W' && n == 1) ||
      (kind == 'W' && (n == 2 || n == 0) && t->code[0] == '0' && t->code[1] == '0') ||
      (n == 2 && IsAmpOrHash(e, text[0]) != 0 && IsDigitClass(static_cast<unsigned char>(text[1])));
  if (!label || GetNounFeature5At(e, int16_t(c - 1)) != 'd') return 0;
  // A lone "a" is the article unless a colon makes it a label.
  const bool colon = Is(e, c + 1, 1, ':');
  // This exit comes before the colon is removed, so a refusal changes nothing.
  if (!colon && text == "a") return 0;
  if (colon) {
    text += ":";
    e->wordList->RemoveWord(c + 1);
  }
  // The leading sign is dropped from the translation: "#3" adds "3", while "a" with a colon adds
  // "a:".
  if (!text.empty() && IsAmpOrHash(e, text[0]) != 0) text.erase(0, 1);
  e->tokenizerFlag = kLabelTokenizerMark;
  // The noun stands before both removed tokens, so its index c - 1 stays valid throughout.
  MakeNounAt(e, int16_t(c - 1));
  At(e, c - 1)->AddTranslation(kFixed, 0, text.substr(0, kTextMax).c_str(), true);
  e->wordList->RemoveWord(c);
  e->currentWord = int16_t(c - 1);
  return 1;
}

int16_t ApplyLcClRule(CEngine* e) {
  if (e == nullptr || e->wordList == nullptr) return 0;
  const int c = e->currentWord;
  if (At(e, c) == nullptr || c >= e->wordList->Count()) return 0;
  if (!IsOneOf(e, c, 1, "vyg") || !Is(e, c, 13, '\xA2')) return 0;
  // A capitalised verb counts only at the start of a sentence: as token 1 or right after a full
  // stop, exclamation mark or question mark.
  if (Capitalised(e, c) && c != 1 && !IsOneOf(e, c - 1, 1, ".!?")) return 0;
  // A token with 'g' in position 1 keeps its code; the others are turned into verbs by MakeVerbAt.
  const bool verbStays = Is(e, c, 1, 'g');
  if (At(e, c + 3) != nullptr &&
      ((Is(e, c + 1, 1, '"') && Is(e, c + 3, 1, '"')) || (Is(e, c + 1, 1, '<') && Is(e, c + 3, 1, '>')))) {
    const bool angle = Is(e, c + 1, 1, '<');
    MakeName(e, c + 2);
    At(e, c + 2)->code[29 - 1] = angle ? '(' : '"';
    if (!verbStays) MakeVerbAt(e, int16_t(c));
    // Removing the opening mark moves the name to c + 1 and the closing mark to c + 2, where the
    // next call takes it.
    e->wordList->RemoveWord(c + 1);
    e->wordList->RemoveWord(c + 2);
    return 1;
  }
  const char k = Letter(e, c + 1, 30);
  if (k != 'C' && k != 'L') return 0;
  MakeName(e, c + 1);
  if (!verbStays) MakeVerbAt(e, int16_t(c));
  CToken* name = At(e, c + 1);
  // Both names must carry the same case letter; a 'C' name is not joined to an 'L' name.
  if (At(e, c + 3) != nullptr && Is(e, c + 2, 1, 'c') && Is(e, c + 3, kPosCaseLetter, k)) {
    // The conjunction's own first translation goes between the two names, so the order of these
    // calls is the order of the output.
    if (const TranslationVariant* v = At(e, c + 2)->GetVariant(0, 0))
      name->AddTranslation(v->paradigm, v->form, v->text, true);
    name->AddTranslation(kFixed, 0, TextOf(e, c + 3).c_str(), true);
    e->wordList->RemoveWord(c + 2);
    e->wordList->RemoveWord(c + 2);
    return 1;
  }
  // Two passes at most, so the name holds up to three words. Each removal brings the next
  // candidate to c + 2, and the first one with another case letter ends the run.
  for (int pass = 0; pass < 2; ++pass) {
    if (At(e, c + 2) == nullptr || !Is(e, c + 2, kPosCaseLetter, k)) break;
    const std::string s = TextOf(e, c + 2);
    name->AddTranslation(kFixed, 0, s.c_str(), true);
    // The token's text grows along with its translations, cut at kTextMax characters.
    SetText(name, TextOf(e, c + 1) + " " + s);
    e->wordList->RemoveWord(c + 2);
  }
  return 1;
}

}  // namespace en_es
