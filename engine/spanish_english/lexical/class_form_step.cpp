// The class form step of the token look-up: for one class of the word at a
// position, the stem and ending the token has, the form they give, and the
// codes written from it.
#include <cstring>

#include "engine/spanish_english/core/code_positions.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/entry_records.h"
#include "engine/spanish_english/core/homonym_filters.h"
#include "engine/spanish_english/core/paradigm_classes.h"
#include "engine/spanish_english/core/rule_services.h"
#include "engine/spanish_english/core/stage_hooks.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/spelling_tests.h"
#include "engine/spanish_english/lexical/token_lookup_steps.h"

namespace es_en {

namespace lexical {

namespace {

constexpr int kStemSize = 128;
constexpr int kLookupKeySize = 256;
constexpr int kWindowTextMax = 127;

// The "not as written at the start" mark of each class (none for s).
struct StartMark {
  char cls;
  int16_t pos;
};
constexpr StartMark kStartMarks[] = {{'n', 36}, {'a', 35}, {'v', 45}};

bool InClassRange(char cls, int16_t paradigm) {
  const ParadigmRange range = RangeOfParadigm(paradigm);
  switch (cls) {
    case 'n': return range == ParadigmRange::kNoun;
    case 'a': case 's': return range == ParadigmRange::kAdjective;
    case 'v': return range == ParadigmRange::kVerb;
    default: return false;
  }
}

int16_t ParadigmOf(CEngine* e, CWord* word, char cls) {
  return WordGetClassParadigm(e, word, cls, cls == 's' ? 'a' : cls);
}

// The stem S and ending g that the token shows for the lemma M (ending n long).
struct StemAndEnding {
  char stem[kStemSize] = {};
  char ending[kEndingMax + 1] = {};
};

StemAndEnding SplitToken(CEngine* e, const CTokenLookupCall& call, const char* lemma, int16_t* n) {
  StemAndEnding out;
  const int m = static_cast<int>(std::strlen(lemma));
  const bool hint = call.endingHint[0] != '\0';
  CopyString(call.endingHint, out.ending, kEndingMax);
  if (*n > 0 && *n <= m && !hint && m == call.tokenLength) CopyString(lemma + m - *n, out.ending, kEndingMax);
  if (*n < 0 || *n > m) *n = 0;
  CopySubstring(lemma, 0, m - *n, out.stem, kStemSize - 2);
  if (m - *n < call.tokenLength && hint) {
    char written[kStemSize];
    CopySubstring(call.lookupText, 0, call.tokenLength, written, kStemSize - 1);
    if (ResemblesText(e, out.stem, written) && ResemblesText(e, written, lemma)) {
      const char* added = written + (m - *n);
      char ending[kStemSize];
      ConcatStrings(added, out.ending, ending, kStemSize - 1);
      CopyString(ending, out.ending, kEndingMax);
      AppendSubstring(added, 0, static_cast<int>(std::strlen(added)), out.stem, kStemSize - 2);
    }
  }
  if (!hint) AppendSubstring(out.ending, 0, static_cast<int>(std::strlen(out.ending)), out.stem, kStemSize - 2);
  return out;
}

// Deletes the word or copy at pos whose only class gave no form.
StepResult DropEmptyWord(CEngine* e, CTokenLookupCall& call, char cls, int16_t pos) {
  int16_t& copies = cls == 'n' ? call.nounCopies : call.verbCopies;
  if (copies <= 1) return StepResult::kGiveUp;
  DeleteWordAtPosition(e, pos);
  --copies;
  return StepResult::kDeleted;
}

void DecodeClassRows(CWord* word, char cls) {
  ForEachReading(word, [&](CHomonym* h) {
    if (OfClass(h, cls)) DecodeFeatureMatrix(word, h);
  });
}

// The adverb of an adjective: the word becomes an adverb reading by reading.
bool MakeAdverb(CEngine* e, CTokenLookupCall& call, int16_t pos, CWord* word) {
  WordKeepClassReading(e, word, 'a');
  if (AdjectiveToAdverbAt(e, pos) == 0) return false;
  // Positions 0..19; a blank where a NUL ended the short block, so nothing
  // behind it is lost to a string copy.
  static constexpr char kAdverbCode[] = "d000000000          ";
  static_assert(sizeof(kAdverbCode) == 21);
  word->SetGrammarCode(kAdverbCode, 20);
  SetLetterOf(word, 'd', 4, 'z');
  SetLetterOf(word, 'd', kFormPos, 'c');
  if (call.keepEndingCodes) DropByShortCodeAt(e, pos, "\xAB", 0);
  return true;
}

// Writes the form; false when the look-up gives up.
bool WriteForm(CEngine* e, CTokenLookupCall& call, char cls, int16_t pos, CWord* word, int16_t form) {
  if (cls == 'n' && form == kBothNumbersForm) {
    // Singular of either gender, as the letter 'x' decodes; the paradigm stays.
    SetLetterOf(word, 'n', kFormPos, 7);
  } else if (cls == 'a' && form == kAdverbForm) {
    return MakeAdverb(e, call, pos, word);
  } else if ((cls == 'a' || cls == 's') && form >= 14 && form <= 17) {
    RunSetComparisonDegree(e, pos, 2);
    SetLetterOf(word, cls, kFormPos, static_cast<char>(form - 13));
  } else {
    SetLetterOf(word, cls, kFormPos, static_cast<char>(form));
  }
  if (cls != 'v') DecodeClassRows(word, cls);
  return true;
}

// A verb whose stem opens a phrase of the dictionary gets the stem as phrase key.
void MarkVerbPhraseStem(CEngine* e, const char* lemma, int16_t n) {
  if (e->lookupFlag != 0 || n < 1 || e->matchLength != 0) return;
  char stem[kStemSize];
  CopySubstring(lemma, 0, static_cast<int>(std::strlen(lemma)) - n, stem, kStemSize - 1);
  char key[kLookupKeySize];
  CopyString(stem, key, kLookupKeySize - 1);
  if (e->window != nullptr && e->scanPos >= 0 && e->scanPos < kWindowBufferSize)
    AppendSubstring(e->window, e->scanPos, kWindowTextMax, key, kLookupKeySize - 1);
  // Scratch records and window: the look-up state of the token stays as it
  // was. The window takes the token's words, which the database may read; it
  // writes the marks and second texts.
  DictEntryRecord entry;
  LookupRecord phrase;
  PhraseWord window[kPhraseWordMax];
  for (int i = 0; i < kPhraseWordMax; ++i) {
    std::memcpy(window[i].text, e->phraseWords[i].text, sizeof window[i].text);
    window[i].secondText[0] = '\0';
    window[i].mark = 0;
  }
  int16_t windowCount = e->phraseWordCount;
  const int16_t savedRetry = e->wholePhraseRetry;
  int16_t matchLength = 0, found = 0, cursor = e->lookupAlt, answered = e->lookupStart;
  LookUpEntryInWindow(e, window, &windowCount, key, &entry, &phrase, &matchLength, &found, &cursor, &answered);
  const bool pending = e->lookupFlag != 0;
  e->wholePhraseRetry = savedRetry;
  e->lookupFlag = 0;
  if (!pending) return;
  ForEachReading(GetWordAt(e, e->wordCount), [&](CHomonym* h) { CopyString(stem, h->phraseMark, kWordTextMax); });
}

}  // namespace

StepResult RunClassFormStep(CEngine* e, CTokenLookupCall& call, char cls, int16_t pos) {
  CWord* word = GetWordAt(e, pos);
  CHomonym* first = FirstReadingOf(word, cls);
  if (first == nullptr) return StepResult::kNotHandled;
  const char* text = call.lookupText;
  char lemma[kStemSize];
  CopyString(FirstHomonym(word)->lemma, lemma, kWordTextMax);
  const int16_t paradigm = ParadigmOf(e, word, cls);
  call.lastParadigm = paradigm;
  const bool hint = call.endingHint[0] != '\0';
  if ((cls == 'a' || cls == 's') && paradigm == 0 && !hint) {
    if (cls == 's' && (call.accentSeen || DiffersOnlyByAccent(e, lemma, text, static_cast<int>(std::strlen(lemma))))) {
      call.accentSeen = true;
      SetLetterOf(word, 's', kAccentMatchPos, kAccentOnly);
    }
    return StepResult::kHandled;
  }

  int16_t n = DecodeEndingLength(static_cast<uint8_t>(first->grammarCode[kFormPos]));
  StemAndEnding split = SplitToken(e, call, lemma, &n);
  AppendSubstring(" ", 0, 1, split.stem, kStemSize - 1);
  int16_t form = kNoForm;
  int16_t accentFlag = 0;
  if (ResemblesText(e, split.stem, text) && (text[0] != '\0' || split.stem[0] == ' ')) {
    if (InClassRange(cls, paradigm))
      form = IdentifyInflectedForm(e, pos, paradigm, split.ending, &accentFlag);
    else
      form = hint ? call.lastForm : static_cast<uint8_t>(first->grammarCode[kFormPos]);
  }
  TrimRight(split.stem);
  if (accentFlag || DiffersOnlyByAccent(e, split.stem, text, static_cast<int>(std::strlen(lemma))))
    call.accentSeen = true;
  call.lastForm = form;

  if (form == kNoForm) {
    if (HasOtherClassThan(word, cls)) {
      DropReadingsOf(word, cls);
      return StepResult::kNotHandled;
    }
    return (cls == 'n' || cls == 'v') ? DropEmptyWord(e, call, cls, pos) : StepResult::kGiveUp;
  }
  if (!WriteForm(e, call, cls, pos, word, form)) return StepResult::kGiveUp;
  if (call.keepEndingCodes) {
    SetLetterOf(word, cls, kFormPos, EncodeEndingLength(n));
    SetLetterOf(word, cls, kPosKeepRows, '*');
  }
  if (call.accentSeen) SetLetterOf(word, cls, kAccentMatchPos, kAccentOnly);
  if (!StartsWith(text, split.stem))
    for (const StartMark& mark : kStartMarks)
      if (mark.cls == cls) SetLetterOf(word, cls, mark.pos, 'b');
  if (cls == 'v') MarkVerbPhraseStem(e, lemma, n);
  return StepResult::kHandled;
}

}  // namespace lexical

int16_t AdjectiveToAdverbAt(CEngine* engine, int16_t pos) {
  CWord* word = GetWordAt(engine, pos);
  if (word == nullptr) return 0;
  WordDropByShortCode(engine, word, "\xFD", 0);
  constexpr int16_t kAdverbTranslationForm = 4;
  ForEachReading(word, [](CHomonym* h) {
    for (int t = 0; t < h->Count(); ++t)
      if (IsAdjectiveParadigm(h->GetAt(t)->code)) h->GetAt(t)->form = kAdverbTranslationForm;
  });
  // A reading whose every coded translation lacks the form is no adverb.
  auto lacksAdverb = [&](CHomonym* h) {
    bool coded = false;
    for (int t = 0; t < h->Count(); ++t) {
      const TranslationVariant* v = h->GetAt(t);
      if (v->code == kFixedTextCode) continue;
      coded = true;
      if (!FormIsMissing(engine, v->code, v->form)) return false;
    }
    return coded;
  };
  if (CountReadings(word, lacksAdverb) == ReadingCount(word)) return 0;
  DeleteReadingsKeepingOne(word, lacksAdverb);
  WordBuildTranslationForms(engine, word);
  return 1;
}

}  // namespace es_en
