// Lexical-stage rules: "no", compound hand-over, number + unit + adjective,
// token joins and look-ups, parenthesis depths, decades and variant forms.
#include "engine/english_spanish/lexical/lexical_rules.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/char_class.h"
#include "engine/core/placeholder_marks.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_list.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/core/dict_records.h"
#include "engine/english_spanish/core/dictionary_interfaces.h"
#include "engine/english_spanish/lexical/lexical_phase.h"

namespace en_es {
namespace {

// Bounds on joined token text. A join may reach 126 characters without counting the separating
// blank and 127 with it, so the result still fits a 128-byte buffer.
constexpr int kTextMax = 127;
constexpr int kJoinMax = 126;
// A position counted from 1, as in the code descriptions, so the array index is one less: 1075 is
// code[1074].
constexpr int kDepthPosition = 1075;
// Stands in the depth position of a ')' that closes nothing. It lies outside '1' to '9', so it
// can't be mistaken for a depth.
constexpr char kUnmatchedClose = '\x01';
// Found in the code of adjective readings that hold only after a number and a unit.
// ApplyNumberNounRules keeps or drops readings by it.
constexpr char kUnitMark[] = "\x10";
constexpr char kUnitReadingMark[] = "\x0F";
constexpr char kTimeUnitFeatures[] = "\xAByB#\x18" "b\xE8GFsH";
constexpr char kAdjectiveTemplate[] = "a00000000";
constexpr char kListLabelTemplate[] = "d0000000";
constexpr int16_t kPrepositionalNumber = 625;
// Indexed by the case number t of TranslateYearWord. Entries 0 and 1 go with a text that begins
// with the year word, entries 2 to 4 with the digits alone; a 't' in the seventh place triggers
// further settings there.
constexpr const char* kDecadeTemplates[] = {"n00mcyt0o", "n00mcyt0o", "n00es0t0o", "n00mc000o", "n00es000o"};
constexpr char kYearWord[] = "a\xA4o";  // año

// The test for zero is needed because strchr also finds the terminator and would report '\0' as a
// member of every set.
bool InSet(const char* set, char c) { return c != 0 && std::strchr(set, c) != nullptr; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

CToken* TokenAt(CEngine* engine, int i) {
  return engine->wordList != nullptr ? engine->wordList->Get(i) : nullptr;
}
char CategoryAt(CEngine* engine, int i) {
  CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->code[0] : '\0';
}
// Positions outside the window read as '\0', so callers can look several characters ahead without
// testing the length first.
char WindowAt(CEngine* engine, int p) {
  return p >= 0 && p < engine->windowLength ? engine->window[p] : '\0';
}
int32_t WordIdOf(CEngine* engine, int i) {
  CToken* token = TokenAt(engine, i);
  return token != nullptr ? token->wordId : -1;
}

bool FirstOfSentence(CEngine* engine, int i) { return i <= 1 || TokenEndsSentence(engine, int16_t(i - 1)); }

// ---- "no" ---------------------------------------------------------------------

int16_t LookUpInto(CEngine* engine, const char* text, DictEntryRecord* record) {
  // Only the status is handed back; match length, dictionary number and the rest are dropped. The
  // engine's shared lookupRecord is still overwritten, even when the caller supplies its own entry
  // record.
  int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
  int32_t resultIndex = 0;
  LookUpEntry(engine, text, record, &engine->lookupRecord, &matchLength, &status, &dictNumber, &used, 0, 0,
              &resultIndex);
  return status;
}

bool NounWithDesignator(CEngine* engine, const char* code) {
  if (!IsNounCode(engine, code)) return false;
  return GetClassBlock(engine, const_cast<char*>(code), 'n')[2] == 'v';
}

// Turns the current word into the entry "no.". The advance is 2 when a separate '.' or ':' belongs
// to the word and 0 otherwise. If the entry is not found, the entry record and scan position are
// put back and 0 is returned, so the caller can go on as if nothing had been tried.
int16_t ApplyAbbreviation(CEngine* engine, int16_t advance) {
  const DictEntryRecord saved = engine->entryRecords[0];
  const int16_t scan = engine->scanPos;
  engine->scanPos = static_cast<int16_t>(engine->scanPos + advance);
  DictEntryRecord& record = engine->entryRecords[0];
  if (LookUpInto(engine, "no.", &record) == 0) {
    record = saved;
    engine->scanPos = scan;
    return 0;
  }
  record.code[29] = 'L';
  record.code[1] = 'g';
  // Taken after the advance, so the token's end includes the '.' or ':' that was stepped over.
  engine->tokenEnd = engine->scanPos;
  AddWordFromLookup(engine, record, engine->currentWord);
  return 1;
}

// Gives the stored token the fixed translation "no". Inside an open quotation with the quote mark
// directly before it, the word is also folded into the quote token, giving one token such as "No"
// with its marks. Returns 0 only when the current token does not exist.
int16_t ApplyNegation(CEngine* engine, const char* text) {
  const int16_t i = engine->currentWord;
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return 0;
  std::memcpy(token->code, "000000000", 9);
  token->code[1326] = 'f';
  token->tokenClass = 'L';
  if (std::strcmp(text, "No") == 0) token->code[29] = 'L';
  else if (std::strcmp(text, "NO") == 0) token->code[29] = 'C';
  token->SetTranslation(kFixedParadigm, 0, "no");
  CToken* quote = engine->quoteMarks == 1 && i > 1 ? TokenAt(engine, i - 1) : nullptr;
  if (quote == nullptr || quote->code[0] != '"') return 1;
  char quoted[kTextMax + 1];
  quoted[0] = '"';
  // The cut leaves room for the closing quote mark and the terminator after the opening mark
  // already written.
  CopyCut(quoted + 1, text, kTextMax - 2);
  std::strcat(quoted, "\"");
  quote->SetTranslation(kFixedParadigm, 0, quoted);
  // Copied after the code above is finished, so the merged token takes over the negation's
  // category and case letter and is no longer a quote mark.
  std::memcpy(quote->code, token->code, kCodeSize);
  CopyCut(quote->tokenText, quoted, kTextMax);
  engine->scanPos = static_cast<int16_t>(engine->scanPos + 2);
  quote->endPosition = engine->scanPos;
  // The text and code have been copied by now, and the token pointer must not be used after this.
  // The current word steps back to the merged token, which has taken over this word's place.
  engine->wordList->RemoveWord(i);
  engine->currentWord = static_cast<int16_t>(i - 1);
  return 1;
}

// The word after position `from` into word; its class letter.
char ScanAhead(CEngine* engine, int16_t from, char* word) {
  // Works on a local position, so this function does not move scanPos itself. At the end of the
  // window the word is empty and the class is a blank.
  int16_t position = SkipBlanks(engine, from);
  char kind = ' ';
  int16_t length = 0;
  word[0] = '\0';
  if (position >= engine->windowLength) return kind;
  ScanNextWord(engine, word, &kind, &length, &position);
  return kind;
}

// ---- Number + unit + adjective ---------------------------------------------

bool NumberLike(CEngine* engine, const CToken* n) {
  return n->code[0] == 'h' || (n->code[0] == 's' && n->code[1] == '3') || g_laterRules.isSingularDeterminer(engine, n->code) != 0;
}
// A unit is a noun of subclass 'u', or one of subclass 't' whose fifth feature is in the time
// list. An 's' as fourth feature rules out both.
bool UnitNoun(CEngine* engine, int16_t u) {
  const char subclass = GetNounSubclassAt(engine, u);
  const bool unit = subclass == 'u' || (subclass == 't' && InSet(kTimeUnitFeatures, GetNounFeature5At(engine, u)));
  return unit && GetNounFeatureAt(engine, u, 4) != 's';
}

}  // namespace

// Decides between the abbreviation for "number", the negation, and neither. Returns 1 once the
// word has been stored as one of the first two; 0 leaves it to the caller, as with the determiner
// in "no house". A spelling such as "nO" is not handled.
int16_t AnalyseNoToken(CEngine* engine) {
  const char* text = engine->currentText;
  if (std::strcmp(text, "No") != 0 && std::strcmp(text, "NO") != 0 && std::strcmp(text, "no") != 0) return 0;
  char word[kTokenTextSize];
  // A private copy, because the scans and look-ups below work on engine fields and the spelling is
  // still needed afterwards.
  std::strcpy(word, text);
  const int16_t i = engine->currentWord;
  const int p = engine->scanPos;
  // Pieces are separated by blanks and p is on the blank after the word, so p + 1 is the next
  // piece. In "No . 5" p is 2, the period is at 3 and the digit at 5, which is p + 3.
  const char c = WindowAt(engine, p + 1);
  if (engine->quoteMarks == 1 || p >= engine->windowLength || c == '-') return ApplyNegation(engine, word);

  const bool designatorBefore = i > 1 && GetNounFeature5At(engine, int16_t(i - 1)) == 'v';
  char next[kTokenTextSize];
  if (c == '.' || c == ':') {
    const char d = WindowAt(engine, p + 3);
    // Signs that need no further scan: a digit after the mark, "No" at a sentence start or not
    // after a quote mark, a colon and then a digit (p + 5), a designator noun before, or any
    // spelling at a sentence start.
    bool abbreviation = IsDigit(d) ||
                        (std::strcmp(word, "No") == 0 && (FirstOfSentence(engine, i) || CategoryAt(engine, i - 1) != '"')) ||
                        (d == ':' && IsDigit(WindowAt(engine, p + 5))) || designatorBefore || FirstOfSentence(engine, i);
    char kind = ' ';
    if (!abbreviation) {
      // Starts from the blank after the mark. This is also the only place in this branch that
      // fills next; the test of next below is reached only after it, because a positive result
      // above returns first.
      kind = ScanAhead(engine, static_cast<int16_t>(p + 2), next);
      abbreviation = kind == 'N' || kind == 'H';
    }
    if (abbreviation) return ApplyAbbreviation(engine, 2);
    // The following word is looked up into record 1, so record 0 stays intact for
    // ApplyAbbreviation to save and restore.
    if (engine->tokenClass == 'W' && next[0] != '\0' && LookUpInto(engine, next, &engine->entryRecords[1]) != 0 &&
        NounWithDesignator(engine, engine->entryRecords[1].code))
      return ApplyAbbreviation(engine, 2);
    return ApplyNegation(engine, word);
  }
  // "No," / "No!": the answer, never the determiner of a noun ("No, thanks").
  if (c == ',' || c == ';' || c == '!' || c == '?') return ApplyNegation(engine, word);
  // No punctuation follows, so there is nothing to step over: "no 5" becomes the abbreviation with
  // an advance of 0. A placeholder as the next piece leaves the word undecided.
  const char kind = ScanAhead(engine, static_cast<int16_t>(p), next);
  if (IsPlaceholderMarker(next)) return 0;
  if (kind == 'N' || kind == 'H' || designatorBefore) return ApplyAbbreviation(engine, 0);
  return 0;
}

// Tries the hyphen first and falls through to the slash when that fails, so a word with both signs
// gets two chances. Returns 1 when either analysis has stored the word.
int16_t DispatchCompoundToken(CEngine* engine) {
  const DictEntryRecord saved = engine->entryRecords[0];
  char mark = 0;
  if (std::strchr(engine->currentText, '-') != nullptr && AnalyseHyphenatedWord(engine) != 0) mark = '-';
  else if (std::strchr(engine->currentText, '/') != nullptr && AnalyseSlashWord(engine)) mark = '/';
  if (mark == 0) {
    // The failed attempts may have changed the entry record, so the caller gets back the one it
    // had.
    engine->entryRecords[0] = saved;
    return 0;
  }
  if (CToken* token = TokenAt(engine, engine->currentWord)) {
    token->code[29] = engine->tokenCase;
    // The origin mark tells which sign was handled, but a mark of '\\' or 'N' set earlier takes
    // precedence.
    if (token->code[27] != '\\' && token->code[27] != 'N') token->code[27] = mark;
  }
  return 1;
}

// Folds number, unit and adjective, as in "twenty years old", into one adjective token at the
// number's place. i is the adjective, 0 meaning the current word. Returns 1 when folded, with the
// list two tokens shorter. If the pattern is missing, the adjective's marked readings are dropped
// and 0 is returned.
int16_t ApplyNumberNounRules(CEngine* engine, int16_t i) {
  CWordList* list = engine->wordList;
  if (list == nullptr) return 0;
  if (i == 0) i = engine->currentWord;
  if (i < 1 || i > list->Count()) return 0;
  CToken* x = list->Get(i);
  // Without a number and a unit before it the adjective's reading goes.
  if (i <= 2) {
    x->DropHomonymsWithCodeChar(kUnitMark);
    return 0;
  }
  CToken* n = list->Get(i - 2);
  if (!NumberLike(engine, n) || x->FindHomonymWithCodeChar(kUnitMark) == 0 || !UnitNoun(engine, int16_t(i - 1))) {
    x->DropHomonymsWithCodeChar(kUnitMark);
    return 0;
  }
  // The comparison rule may change the index it is given, so i is derived again from it: with i =
  // 5 before is 2, and if it comes back as 1, i becomes 4. For the same reason the three token
  // pointers are fetched again below.
  int16_t before = static_cast<int16_t>(i - 3);
  if (g_laterRules.applyQuantityComparison(engine, &before) != 0) {
    i = static_cast<int16_t>(before + 3);
    if (i <= 2 || i > list->Count()) return 0;
  }
  const int16_t ni = static_cast<int16_t>(i - 2), ui = static_cast<int16_t>(i - 1);
  n = list->Get(ni);
  CToken* u = list->Get(ui);
  x = list->Get(i);
  if (x->FindHomonymWithCodeChar(kUnitMark) == 0) return 0;
  if (n->code[0] != 'h') g_laterRules.translateCardinal(engine, ni, 1, '4');
  KeepNounTranslations(engine, ui);
  u->KeepHomonymsWithCodeChar(kUnitReadingMark);

  int32_t value = 0;
  char kind = '0';
  // A number that can't be read counts as 0. The determiner-like code tested next counts as 1, so
  // that the unit gets the form that goes with one.
  if (g_laterRules.getTokenNumber(engine, ni, &value, &kind) == 0) value = 0;
  if (value == 0 && n->code[1] == 'q' && n->code[5] == 'e') value = 1;

  // The search result counts from 1, with 0 for none, while GetAt counts from 0.
  const int marked = x->FindHomonymWithCodeChar(kUnitMark) - 1;
  if (CTranslationList* reading = x->GetAt(marked); reading != nullptr && reading->Count() > 0) {
    TranslationVariant* last = reading->GetAt(reading->Count() - 1);
    const size_t len = std::strlen(last->text);
    // Cuts a trailing mark together with the one character after it, so that they don't end up in
    // the joined translation.
    if (len >= 2 && last->text[len - 2] == '\x10') last->text[len - 2] = '\0';
  }
  // Appends the unit's variants to the number's translation. Nouns take the form that fits the
  // value; other paradigms keep the form they had.
  if (CTranslationList* reading = u->GetAt(0)) {
    for (int v = 0; v < reading->Count(); ++v) {
      const TranslationVariant* variant = reading->GetAt(v);
      const int16_t form = IsNounParadigm(engine, variant->paradigm) ? g_laterRules.numberFormFor(value, 0) : variant->form;
      n->AddTranslation(variant->paradigm, form, variant->text, true);
    }
  }
  g_laterRules.setVariantAgreement(engine, ni, 'e', 'm', 1, 0, 1);
  x->KeepHomonymsWithCodeChar(kUnitMark);
  // "I am twenty years old": "Tengo veinte a\xA4os", without "de edad".
  const TranslationVariant* adjective = x->GetVariant(0, 0);
  const int16_t ageVerb = adjective != nullptr && std::strcmp(adjective->text, "de edad") == 0 &&
                                  GetNounSubclassAt(engine, ui) == 't'
                              ? FindAgeVerb(engine, ni, true)
                              : int16_t(0);
  if (ageVerb != 0) MakeAgeVerb(engine, ageVerb);
  if (const TranslationVariant* first = ageVerb == 0 ? adjective : nullptr) {
    char text[kVariantTextSize];
    std::strcpy(text, first->text);
    const int16_t paradigm = first->paradigm;
    n->AddTranslation(paradigm, paradigm == kFixedParadigm ? 0 : 1, text, true);
  }
  // Only the first 27 positions are cleared and refilled. Later ones keep the number token's
  // values except where they are set below.
  std::memset(n->code, ' ', 27);
  std::memcpy(n->code, kAdjectiveTemplate, sizeof kAdjectiveTemplate - 1);
  n->code[27] = '\0';

  const char previous = CategoryAt(engine, ni - 1);
  // After these two categories the phrase is written out at once: the finished forms are joined
  // with blanks into a single text, stored as the second reading. Elsewhere FixWordTranslations
  // handles the token.
  if (ni > 1 && (previous == 'p' || previous == '=')) {
    std::string joined;
    char form[kWordTranslationSize];
    if (CTranslationList* reading = n->GetAt(0)) {
      for (int v = 0; v < reading->Count(); ++v) {
        const TranslationVariant* variant = reading->GetAt(v);
        // The forms of the texts, without their mark parts.
        const char* tab = std::strchr(variant->text, '\t');
        g_laterRules.buildWordForm(engine, tab != nullptr ? tab + 1 : variant->text, variant->paradigm, variant->form, form, 0);
        if (!joined.empty()) joined += ' ';
        joined += form;
      }
    }
    // Into the second reading, made (empty) when there is none.
    n->InsertTranslation(1, kPrepositionalNumber, 1, joined.c_str(), false);
    // Moves the six class letters up before their old place is overwritten; the reverse order
    // would lose them. From the adjective template the code becomes "080ec000o000000".
    std::memcpy(n->code + 9, n->code + 3, 6);
    std::memcpy(n->code + 3, "ec000o", 6);
    std::memcpy(n->code, "08", 2);
  } else {
    FixWordTranslations(engine, ni);
  }
  n->code[1263] = 'p';
  n->code[1305] = 'f';
  n->code[1240] = 'u';
  // The join must come first because it reads the texts and source spans of all three tokens. The
  // adjective is then removed before the unit, so that ui still points at the unit.
  JoinTokenRange(engine, ni, i, ni);
  list->RemoveWord(i);
  list->RemoveWord(ui);
  return 1;
}

int16_t FindAgeVerb(CEngine* engine, int16_t n, bool anyNoun) {
  CWordList* list = engine != nullptr ? engine->wordList : nullptr;
  if (list == nullptr || n < 3 || n > list->Count()) return 0;
  // Positions here count from 1, unlike the direct code[] indexes elsewhere.
  const auto letter = [&](int i, int position) { return list->Get(i)->code[position - 1]; };
  int16_t k = static_cast<int16_t>(n - 1);
  if (letter(k, 1) == 'd' || GetClassBlockAt(engine, k, 'd')[1] == 'o') k = static_cast<int16_t>(n - 2);
  if (k < 2 || letter(k, 1) != 'v' || letter(k, 2) != '1') return 0;
  const int b = k - 1;
  const bool noun = letter(b, 1) == 'n' && (anyNoun || letter(b, 7) == 'p');
  const bool pronoun = letter(b, 1) == 'm' && (letter(b, 6) == 'm' || letter(b, 6) == 'r') && letter(b, 2) != '3';
  return noun || pronoun ? k : 0;
}

// Replaces the paradigm and stem of the first variant only. Its form number is left alone, so the
// person and tense already chosen carry over to the new verb.
void MakeAgeVerb(CEngine* engine, int16_t k) {
  CToken* verb = engine->wordList->Get(k);
  if (TranslationVariant* first = verb != nullptr ? verb->GetVariant(0, 0) : nullptr) {
    first->paradigm = static_cast<int16_t>(FlexHeaderValue(18) + 6);
    std::strcpy(first->text, "t");
  }
}

// Collects the texts and source spans of tokens first to last in the target token. It removes
// nothing: the caller must delete the other tokens afterwards. A range of fewer than two tokens,
// or one outside the list, is ignored.
void JoinTokenRange(CEngine* engine, int16_t first, int16_t last, int16_t target) {
  CWordList* list = engine->wordList;
  if (list == nullptr || first <= 0 || first >= last || first >= list->Count() || last > list->Count()) return;
  CToken* into = list->Get(target);
  if (into == nullptr) return;
  std::string text, source;
  bool textFull = false, sourceFull = false;
  for (int k = first; k <= last; ++k) {
    const CToken* token = list->Get(k);
    const std::string t = token->tokenText, s = token->sourceText;
    // Once a piece does not fit, the later ones are skipped too, so the text ends at a whole piece
    // and has no gap. After 120 characters a piece of 6 still fits (127 with the blank), one of 7
    // does not.
    if (!textFull) {
      if (text.size() + (text.empty() ? 0 : 1) + t.size() - (text.empty() ? 0 : 1) > size_t(kJoinMax) ||
          text.size() + t.size() + (text.empty() ? 0 : 1) > size_t(kTextMax))
        textFull = true;
      else text += (text.empty() ? "" : " ") + t;
    }
    if (!sourceFull) {
      if (source.size() + s.size() > size_t(kJoinMax) || source.size() + s.size() + 1 > size_t(kTextMax))
        sourceFull = true;
      else source += (source.empty() ? "" : " ") + s;
    }
  }
  // Written only after the loop, because the target's own text is usually one of the pieces being
  // joined.
  CopyCut(into->tokenText, text.c_str(), kTextMax);
  CopyCut(into->sourceText, source.c_str(), kHeadwordSize - 1);
  into->dictNumber = -3;
  if (target > first && list->Get(first)->code[29] == 'L') into->code[29] = 'L';

  CWordInfoTable& info = engine->wordInfo;
  int32_t start = 0, length = 0;
  info.GetSourceSpan(WordIdOf(engine, first), &start, &length);
  int32_t earliest = start, startToken = first;
  info.GetSourceSpan(WordIdOf(engine, last), &start, &length);
  int32_t latest = start + length, endToken = last;
  // List order need not match source order, so the tokens with the earliest start and the latest
  // end are searched for. Tokens without a source length are passed over.
  for (int k = first; k <= last; ++k) {
    info.GetSourceSpan(WordIdOf(engine, k), &start, &length);
    if (length <= 0) continue;
    if (start < earliest) {
      earliest = start;
      startToken = k;
    }
    if (start + length > latest) {
      latest = start + length;
      endToken = k;
    }
  }
  const int32_t targetId = into->wordId;
  info.GetSourceSpan(targetId, &start, &length);
  int32_t s = 0, l = 0;
  info.GetSourceSpan(WordIdOf(engine, startToken), &s, &l);
  // The target's span is extended at the front first, then read again before the end is compared,
  // since the merge may have changed it. Both calls name the word that comes earlier in the text
  // first.
  if (startToken != target && s < start) info.MergeSpans(WordIdOf(engine, startToken), targetId);
  info.GetSourceSpan(targetId, &start, &length);
  info.GetSourceSpan(WordIdOf(engine, endToken), &s, &l);
  if (endToken != target && s + l > start + length) info.InheritSpan(targetId, WordIdOf(engine, endToken));
}

// Looks text up and stores the result at place i under the word id that the token there had
// before. When nothing is found nothing is stored, and the token already at i, if there is one, is
// returned. A null text is looked up as an empty one.
CToken* InsertLookedUpToken(CEngine* engine, const char* text, int16_t i, int16_t phrase) {
  engine->entryNumber = 0;
  engine->matchDict = 0;
  // Must be read before the insertion, which puts another token at this index.
  const int32_t id = WordIdOf(engine, i);
  char key[257];
  CopyCut(key, text != nullptr ? text : "", 256);
  int16_t matchLength = 0, status = 0, dictNumber = -1, used = 0;
  int32_t resultIndex = 0;
  LookUpEntry(engine, key, &engine->entryRecords[0], &engine->lookupRecord, &matchLength, &status, &dictNumber,
              &used, 0, 0, &resultIndex);
  engine->matchLength = matchLength;
  // The phrase entry is used only when the caller asks for it and a phrase matched; otherwise a
  // found single word is stored.
  if (phrase != 0 && matchLength != 0) AddPhraseFromLookup(engine, engine->entryRecords[0], engine->lookupRecord, i);
  else if (status != 0) AddWordFromLookup(engine, engine->entryRecords[0], i);
  CToken* token = TokenAt(engine, i);
  if (token != nullptr) token->wordId = id;
  return token;
}

// Runs in two passes. The first numbers the parentheses, so "( a ( b ) )" gets 1, 2, 2, 1, with 9
// as the highest digit. The second uses the unmatched marks of the first to turn list labels such
// as "a )" into one token.
void MarkParenthesisDepth(CEngine* engine) {
  CWordList* list = engine->wordList;
  if (list == nullptr) return;
  int depth = 0;
  for (int k = 1; k <= list->Count(); ++k) {
    char* code = list->Get(k)->code;
    if (code[0] == '(') {
      code[kDepthPosition - 1] = static_cast<char>('1' + std::min(depth, 8));
      ++depth;
    } else if (code[0] == ')') {
      code[kDepthPosition - 1] = depth > 0 ? static_cast<char>('0' + std::min(depth, 9)) : kUnmatchedClose;
      if (depth > 0) --depth;
    } else if (InSet(".!?", code[0])) {
      // An open parenthesis does not reach into the next sentence, so a missing ')' can't shift
      // the depths that follow.
      depth = 0;
    }
  }
  // Stops one short of the end because each step reads the next token. Count is read anew each
  // time, since the loop removes tokens.
  for (int k = 1; k < list->Count(); ++k) {
    CToken* token = list->Get(k);
    CToken* close = list->Get(k + 1);
    const char c = token->tokenText[0];
    const bool single = c != '\0' && token->tokenText[1] == '\0' &&
                        ((CharClassOf(c) & (0x04 | 0x08 | 0x20)) != 0);
    if (!single || close->code[0] != ')' || close->code[kDepthPosition - 1] != kUnmatchedClose) continue;
    const char label[3] = {c, ')', '\0'};
    token->SetTranslation(kFixedParadigm, 0, label);
    JoinTokenRange(engine, int16_t(k), int16_t(k + 1), int16_t(k));
    // Has to follow the join, which writes its own dictionary number into the token.
    token->dictNumber = -2;
    // A clean default code, not whatever the last rule left.
    std::memcpy(token->code, engine->workingCode, kCodeSize);
    std::memcpy(token->code, kListLabelTemplate, sizeof kListLabelTemplate - 1);
    token->code[1307] = '8';
    list->RemoveWord(k + 1);
  }
}

// Fills a record for a year or decade from its digits. With plainPlural 0, "1980" gives case 0,
// the year word in form 2 followed by the digits; "1985" gives case 2 and "85" case 4, both with
// the digits alone. Four digits starting above '2' are kept as a plain number.
void TranslateYearWord(CEngine* engine, const char* digits, DictEntryRecord* record, int16_t plainPlural) {
  const int n = static_cast<int>(strnlen(digits, kTextMax));
  const int16_t year = static_cast<int16_t>(FlexHeaderValue(16) + 1);
  const char last = n > 0 ? digits[n - 1] : '\0';
  int t = 0;
  int16_t* paradigms = record->paradigms;
  int16_t* forms = record->forms;
  auto set = [&](int k, int16_t paradigm, int16_t form) {
    paradigms[k] = paradigm;
    forms[k] = form;
  };
  if (n == 4 && digits[0] > '2') {
    set(0, kFixedParadigm, 0);
    t = plainPlural != 0 ? 3 : 4;
  } else if (plainPlural != 0) {
    if (last == '0') {
      set(0, year, 2);
      set(1, kFixedParadigm, 0);
      t = 1;
    } else {
      set(0, kFixedParadigm, 0);
      t = 3;
    }
  } else if (last == '0') {
    set(0, year, 2);
    set(1, kFixedParadigm, 0);
    t = 0;
  } else if (n == 4) {
    set(0, static_cast<int16_t>(year + 1), 1);
    set(1, kFixedParadigm, 0);
    t = 2;
  } else if (n == 2) {
    set(0, kFixedParadigm, 0);
    set(1, 0, 0);
    t = 4;
  }
  paradigms[2] = 0;
  std::memset(record->code, ' ', kCodeSize - 1);
  std::memcpy(record->code, kDecadeTemplates[t], std::strlen(kDecadeTemplates[t]));
  // Cases 2 to 4 carry only the digits and '#'. Cases 0 and 1 put the year word and '&' in front,
  // so "1980" becomes the year word, "&1980#"; the smaller limit there leaves room for these extra
  // characters.
  if (t >= 2) {
    CopyCut(record->translation, digits, kTranslationSize - 3);
    std::strcat(record->translation, "#");
  } else {
    std::strcpy(record->translation, kYearWord);
    std::strcat(record->translation, "&");
    std::strncat(record->translation, digits, kTranslationSize - 8);
    std::strcat(record->translation, "#");
  }
  char* code = record->code;
  // True for cases 0 to 2. The fourth letter then selects the sixth: 'm' in cases 0 and 1 gives
  // '"', while 'e' in case 2 gives 'Y'.
  if (code[6] == 't') {
    code[1307] = 'd';
    code[5] = code[3] == 'm' ? '"' : 'Y';
    code[1340] = 'N';
  } else if (t == 4) {
    code[1340] = 'X';
  }
  NumberDictEntryGroups(engine, record);
}

// Maps the form of each variant in place, with its paradigm unchanged. Type 4 means two mappings
// in a row, type 0 and then type 3 on the result of the first, so their order matters.
void MatchTokenHomonyms(CEngine* engine, int16_t i, int16_t type) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr) return;
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* reading = token->GetAt(h);
    for (int v = 0; v < reading->Count(); ++v) {
      TranslationVariant* variant = reading->GetAt(v);
      if (type == 4) {
        variant->form = MapFormCode(engine, variant->paradigm, variant->form, 0);
        variant->form = MapFormCode(engine, variant->paradigm, variant->form, 3);
      } else {
        variant->form = MapFormCode(engine, variant->paradigm, variant->form, type);
      }
    }
  }
}

// Removes readings with special verb forms by giving those variants a temporary paradigm number
// and dropping readings by that number. Does nothing and returns 0 when keep is set or the token
// is missing.
int16_t DropSpecialVerbFormHomonyms(CEngine* engine, int16_t i, int16_t keep) {
  CToken* token = TokenAt(engine, i);
  if (token == nullptr || keep != 0) return 0;
  const int16_t beyond = static_cast<int16_t>(FlexHeaderValue(6) + FlexHeaderValue(18) + 1);
  // Remembers each changed variant with its real paradigm, so that the marking can be undone.
  std::vector<std::pair<TranslationVariant*, int16_t>> marked;
  for (int h = 0; h < token->Count(); ++h) {
    CTranslationList* reading = token->GetAt(h);
    for (int v = 0; v < reading->Count(); ++v) {
      TranslationVariant* variant = reading->GetAt(v);
      if (IsVerbParadigm(engine, variant->paradigm) && IsVerbFormSpecial(engine, variant->paradigm, variant->form)) {
        marked.emplace_back(variant, variant->paradigm);
        variant->paradigm = beyond;
      }
    }
  }
  // Compared after the drop: only an unchanged count allows the paradigms to be restored, because
  // after a removal the saved pointers may refer to variants that went with their reading.
  const int count = token->Count();
  const int16_t result = static_cast<int16_t>(token->DropHomonymsWithParadigm(beyond));
  // Readings that all stay keep their verb paradigms.
  if (token->Count() == count)
    for (auto& [variant, paradigm] : marked) variant->paradigm = paradigm;
  return result;
}

}  // namespace en_es
