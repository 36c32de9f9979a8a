// Token look-up into a word: placeholder, the '+' rule, the phrase route with
// its shorter-text retry, the single-word route with its accent checks and
// reading groups, and the form steps per class.
#include "engine/spanish_english/lexical/token_lookup.h"

#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/token_record_words.h"
#include "engine/spanish_english/core/translation_access.h"
#include "engine/spanish_english/core/word_info_table.h"
#include "engine/spanish_english/lexical/dictionary_lookup.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/phrase_entry_check.h"
#include "engine/spanish_english/lexical/spelling_tests.h"
#include "engine/spanish_english/lexical/token_lookup_steps.h"
#include "engine/spanish_english/lexical/token_lookup_tail.h"

namespace es_en {

using lexical::CTokenLookupCall;
using lexical::StepResult;

namespace {

constexpr int kLookupTextSize = 256;  // 255 characters of look-up text
constexpr int kWorkTextSize = 256;
// Twenty characters, matching the count handed to SetGrammarCode in AddPlaceholder; change both
// together.
constexpr char kPlaceholderCode[] = "00000000000000000000";

// How a route ended. kStands goes on to FinishTokenWord, kGiveUp leaves the word and its copies
// for GiveUp to delete, and kRetry leaves the phrase word for Retry. With kAnswerZero the route
// has already removed its word and lowered wordCount, so nothing may be undone a second time.
enum class Route { kStands, kGiveUp, kRetry, kAnswerZero };

// The word for a token no reading fits yet: part of speech '0', the headword
// as its fixed translation.
void AddPlaceholder(CEngine* e) {
  // A null answer stops here only when there is a word list. Without one the word is still looked
  // for by position.
  if (AddWordFromLookup(e, e->entryRecords[0], e->wordCount) == nullptr && e->wordList != nullptr) return;
  CWord* word = GetWordAt(e, e->wordCount);
  if (word == nullptr) return;
  word->SetGrammarCode(kPlaceholderCode, 20);
  char headword[kHeadwordSize];
  lexical::TrimmedHeadword(e->entryRecords[0].headword, headword);
  WordSetTranslation(e, word, headword);
}

// The word before the cursor forbids a later variant of its token ('+').
bool ForbidsLaterVariant(CEngine* e) {
  // Relies on wordCount having been raised already, so that one less is the last finished word.
  CWord* prev = GetWordAt(e, static_cast<int16_t>(e->wordCount - 1));
  CHomonym* first = FirstHomonym(prev);
  if (first == nullptr || first->grammarCode[lexical::kReadingFlagPos] != '+') return false;
  const char* lemma = first->lemma;
  const bool prevStarts = lexical::StartsWith(prev->text, lemma);
  // The ban needs a link between that word and the token: case mark 'C', or the lemma beginning
  // either the earlier word's text or the token's text.
  if (e->tokenCaseMark != 'C' && !prevStarts && !lexical::StartsWith(e->tokenText, lemma)) return false;
  if (prevStarts) {
    const int i = LastMarkedIndex(prev->text);
    // The ban is lifted when the last marked letter of the earlier text faces an unmarked one in
    // the lemma. An index beyond the lemma's end does not count.
    if (i >= 0 && i < static_cast<int>(std::strlen(lemma)) && !IsMarkedLetter(e, lemma[i])) return false;
  }
  return true;
}

// Deletes the word of this call and its reading-group copies.
void GiveUp(CEngine* e, const CTokenLookupCall& call) {
  // Runs from the last copy down to the word itself, because deleting a lower position first would
  // shift the ones still to be deleted.
  for (int k = call.CopyCount(); k >= 0; --k)
    lexical::DeleteWordAtPosition(e, static_cast<int16_t>(e->wordCount + k));
  // Takes back the step LookUpTokenWord made before choosing a route.
  --e->wordCount;
}

// --- Phrase route ------------------------------------------------------------------

// Byte 0x02 in a lemma ends its word: the rest of that word goes.
void StripLemmaMarks(CWord* word) {
  ForEachReading(word, [](CHomonym* h) {
    char* lemma = h->lemma;
    // The count includes the mark itself, so each pass removes at least one character and the loop
    // ends. A lemma of "ab", the mark, "cd ef" becomes "ab ef".
    for (char* mark; (mark = std::strchr(lemma, '\x02')) != nullptr;) {
      int n = 0;
      while (mark[n] != '\0' && mark[n] != ' ') ++n;
      DeleteChars(lemma, static_cast<int>(mark - lemma), n);
    }
  });
}

// Stops at a blank, at the terminator or at the limit, so the answer can be used as an end index
// in each case.
int NextBlank(const char* window, int from, int limit) {
  while (from < limit && window[from] != '\0' && window[from] != ' ') ++from;
  return from;
}

// The phrase word's text after its first blank becomes the window text it was
// matched on, word for word.
void TakeWindowWords(CEngine* e, CWord* word) {
  // FindChar counts from 1 and answers 0 for no blank; a one-word text has nothing to replace.
  const int firstBlank = FindChar(' ', word->text);
  if (firstBlank == 0 || e->window == nullptr) return;
  const int limit = kWindowBufferSize - 1;
  const int start = e->scanPos + 1;
  if (start < 0 || start >= limit) return;
  // The first window word behind the cursor pairs with the phrase's second word, and each further
  // blank in the phrase takes one more. For "de la casa" the end moves past "la", then past the
  // word paired with "casa".
  int paired = NextBlank(e->window, start, limit);
  for (const char* blank = std::strchr(word->text + firstBlank, ' '); blank != nullptr;
       blank = std::strchr(blank + 1, ' ')) {
    // A run of blanks in the window counts as one gap; otherwise the pairing would stop on an
    // empty word.
    int from = paired;
    while (from < limit && e->window[from] == ' ') ++from;
    paired = NextBlank(e->window, from, limit);
  }
  char text[kHeadwordSize];
  // Keeps the first word together with its blank, as firstBlank counts from 1.
  CopySubstring(word->text, 0, firstBlank, text, kWordTextMax);
  AppendSubstring(e->window, start, paired - start, text, kWordTextMax);
  CopyString(text, word->text, kWordTextMax);
}

bool IsPlainLowerLetter(CEngine* e, char c) { return (CharClassOf(c) & CHAR_LOWER) && !IsMarkedLetter(e, c); }

// Word-by-word accent comparison of a '5' phrase; false when it fails.
bool PhraseAccentsFit(CEngine* e, CWord* word, const char* lookupText) {
  CHomonym* first = FirstHomonym(word);
  // Phrases without the '5' flag pass without any comparison.
  if (first == nullptr || first->grammarCode[lexical::kReadingFlagPos] != '5') return true;
  char copy[kHeadwordSize];
  CopyString(lookupText, copy, kWordTextMax);
  const char* lemma = first->lemma;
  for (int i = 0; lemma[i] != '\0'; ++i) {
    // At a blank in the lemma the rest of the longer text word is dropped, so the next words start
    // at the same index. Against lemma "casa de", the text "casas de" loses its 's' and lines up
    // again.
    if (lemma[i] == ' ')
      while (copy[i] != '\0' && copy[i] != ' ') DeleteChars(copy, i, 1);
    const char c = copy[i], l = lemma[i];
    if (IsMarkedLetter(e, c) && IsPlainLowerLetter(e, l)) return false;
    // A missing accent counts against the phrase only when accentsPresent is set; an extra accent,
    // tested above, counts in either case.
    if (e->accentsPresent && IsMarkedLetter(e, l) && IsPlainLowerLetter(e, c)) return false;
  }
  return true;
}

bool BeginsWithDe(const char* text) {
  return lexical::StartsWith(text, "de ") || lexical::StartsWith(text, "De ") || lexical::StartsWith(text, "DE ");
}

// Builds the phrase word at the cursor and decides whether it stands. The checks run in order
// because an earlier one can change matchLength, which both the later test and Retry read.
Route PhraseRoute(CEngine* e, CTokenLookupCall& call, const char* text, int16_t noRetry) {
  call.phraseRoute = true;
  const int16_t pos = e->wordCount;
  AddPhraseFromLookup(e, e->entryRecords[0], e->lookupRecord, pos);
  CWord* word = GetWordAt(e, pos);
  if (word == nullptr) {
    // No word was built, so only the counter has to go back.
    --e->wordCount;
    return Route::kAnswerZero;
  }
  StripLemmaMarks(word);
  CWord* prev = GetWordAt(e, static_cast<int16_t>(pos - 1));
  const bool afterPlaceholder = prev == nullptr || lexical::IsPlaceholder(prev);
  // After a real word, a phrase with a shorter lemma than that word's is dropped in favour of the
  // earlier one.
  if (!afterPlaceholder && std::strlen(FirstHomonym(word)->lemma) < std::strlen(GetLemmaAt(e, pos - 1))) {
    lexical::DeleteWordAtPosition(e, pos);
    --e->wordCount;
    const char* lemma = GetLemmaAt(e, e->wordCount);
    // Sets the match length back to that of the earlier phrase, counted behind its first word: "de
    // la casa" has 10 characters and its blank is the third, which gives 7.
    e->matchLength = static_cast<int16_t>(std::strlen(lemma) - FindChar(' ', lemma));
    return Route::kAnswerZero;
  }
  TakeWindowWords(e, word);
  if (!PhraseAccentsFit(e, word, text)) {
    if (noRetry || !afterPlaceholder) return Route::kGiveUp;
    // Zero makes the phrase fail below without CheckPhraseEntry being called, and makes Retry cut
    // at the first blank instead of by the matched length.
    e->matchLength = 0;
  }
  const bool stands = e->matchLength != 0 && CheckPhraseEntry(e, pos, call.endingHint, text) != 0;
  if (!stands) return (noRetry || call.keepEndingCodes) ? Route::kGiveUp : Route::kRetry;
  CWord* built = GetWordAt(e, pos);
  // A phrase that passed the check is still tried again shorter when its first reading is a verb
  // and its text begins with "de".
  if (!noRetry && FirstHomonym(built)->partOfSpeech == 'v' && BeginsWithDe(built->text)) return Route::kRetry;
  return Route::kStands;
}

// The phrase is given up and the text looked up again, shorter.
int16_t Retry(CEngine* e, const CTokenLookupCall& call, char* text, char* workText) {
  // The phrase route makes no reading-group copies, so one deletion is enough. The counter goes
  // back too, since the nested LookUpTokenWord raises it again.
  lexical::DeleteWordAtPosition(e, e->wordCount);
  --e->wordCount;
  e->lookupAlt = 0;
  const int length = static_cast<int>(std::strlen(text));
  int cut = 0;
  if (e->matchLength != 0) {
    char headword[kHeadwordSize];
    lexical::TrimmedHeadword(e->entryRecords[0].headword, headword);
    cut = e->matchLength + static_cast<int>(std::strlen(headword)) + 1;
  }
  if (cut > length) cut = length;
  // The cut is a position counted from 1. With no matched length, "de la casa" is cut at its first
  // blank, 3, and leaves "de".
  if (cut == 0) cut = FindChar(' ', text);
  // Only a shorter text is looked up again, so the retries end.
  if (FindChar(' ', text) == 0 || cut - 1 < 0 || cut - 1 >= length) return 0;
  text[cut - 1] = '\0';
  char key[kLookupTextSize];
  // When the work text has several words, its first word replaces that of the shortened text: "ir
  // de casa" with "va de" gives the key "ir de". If no second word is left, the key is the first
  // word and a blank.
  if (FindChar(' ', workText) != 0) {
    CopySubstring(workText, 0, lexical::FirstWordLength(workText), key, kLookupTextSize - 1);
    const int blank = FindChar(' ', text);
    AppendSubstring(" ", 0, 1, key, kLookupTextSize - 1);
    if (blank != 0) AppendSubstring(text, blank, length, key, kLookupTextSize - 1);
  } else {
    CopyString(text, key, kLookupTextSize - 1);
  }
  LookUpEntry(e, key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &e->matchCount, &e->lookupAlt,
              &e->lookupStart, 0, nullptr, nullptr);
  // A second search, in another mode, runs only when the first finds nothing.
  if (e->matchCount == 0) {
    int32_t searchMode = 2;
    LookUpEntry(e, key, &e->entryRecords[0], &e->lookupRecord, &e->matchLength, &e->matchCount, &e->lookupAlt,
                &e->lookupStart, 0, &searchMode, nullptr);
  }
  // The nested call gets noRetry 0 and may come back here, each time with a strictly shorter text.
  // An answer other than 1 becomes 0.
  if (e->matchCount != 0)
    return LookUpTokenWord(e, text, call.endingHint, 0, call.keepEndingCodes, workText) == 1 ? 1 : 0;
  e->lookupAlt = 0;
  return 0;
}

// --- Single-word route -----------------------------------------------------------------

constexpr char kFunctionClasses[] = "dpthm";  // adverb, preposition, article, numeral, pronoun

bool HasOpenClass(CWord* word) {
  return lexical::HasReadingOf(word, 'n') || lexical::HasReadingOf(word, 'v') || lexical::HasReadingOf(word, 'a');
}

// A marked letter of the token that the lemma lacks is no function word's.
bool FunctionWordAccentsFit(CEngine* e, CWord* word, const CTokenLookupCall& call) {
  const char* lemma = FirstHomonym(word)->lemma;
  // Walks back from the lemma's end and lets the first mismatch decide: the function-class
  // readings go, and the word survives only if a noun, verb or adjective reading is left.
  for (int i = static_cast<int>(std::strlen(lemma)) - 1; i >= 0; --i) {
    if (i >= call.tokenLength || !IsMarkedLetter(e, call.lookupText[i]) || IsMarkedLetter(e, lemma[i])) continue;
    for (const char* cls = kFunctionClasses; *cls != '\0'; ++cls)
      DropPassingReadings(word, [&](CHomonym* h) { return lexical::OfClass(h, *cls); });
    return HasOpenClass(word);
  }
  return true;
}

// A marked letter of the token in the stem where the lemma has none.
bool StemAccentsFit(CEngine* e, CWord* word, const CTokenLookupCall& call) {
  CHomonym* first = nullptr;
  // The reading is chosen by class, noun before verb before adjective, whatever its place in the
  // word.
  for (char cls : {'n', 'v', 'a'})
    if (first == nullptr) first = lexical::FirstReadingOf(word, cls);
  if (first == nullptr) return true;
  const int m = static_cast<int>(std::strlen(first->lemma));
  const int n = lexical::DecodeEndingLength(static_cast<uint8_t>(first->grammarCode[lexical::kFormPos]));
  // With a valid ending length the comparison starts at the last stem letter: lemma "casa" with an
  // ending of 1 starts at index 2, so the final 'a' may differ. Without one it starts at the last
  // lemma letter or at the token's length, whichever is smaller.
  int end = (n >= 1 && n <= m) ? m - 1 - n : (m - 1 < call.tokenLength ? m - 1 : call.tokenLength);
  for (int i = end; i >= 0; --i)
    if (i < call.tokenLength && IsMarkedLetter(e, call.lookupText[i]) && !IsMarkedLetter(e, first->lemma[i]))
      return false;
  return true;
}

// Splits the readings of class cls by their group letter (code position 26)
// into copies of the word behind it.
void SplitReadingGroups(CEngine* e, CTokenLookupCall& call, char cls) {
  CWord* word = GetWordAt(e, e->wordCount);
  int16_t& copies = cls == 'n' ? call.nounCopies : call.verbCopies;
  // The count includes the word itself: 1 before any split, 0 when the word has no reading of this
  // class.
  copies = lexical::HasReadingOf(word, cls) ? 1 : 0;
  for (int i = 0; i < ReadingCount(word);) {
    CHomonym* h = ReadingOf(word, i);
    const char group = h->grammarCode[lexical::kReadingGroupPos];
    if (!lexical::OfClass(h, cls) || group == '1') {
      ++i;
      continue;
    }
    // Group letters other than '1', '2' and '3' end the split, and the remaining readings stay in
    // the word.
    if (group != '2' && group != '3') return;
    auto inGroup = [&](CHomonym* r) { return lexical::OfClass(r, cls) && r->grammarCode[lexical::kReadingGroupPos] == group; };
    CWord* copy = new (std::nothrow) CWord(*word);
    if (copy == nullptr) return;
    copy->wordId = 0;  // a copy has no record of its own
    // The copy keeps this group's readings and the word loses them, so the form steps can treat
    // the groups apart.
    DeleteReadingsKeepingOne(copy, [&](CHomonym* r) { return !inGroup(r); });
    DeleteReadingsKeepingOne(word, inGroup);
    // Copies stand in a row behind the word, nouns first and then verbs. With one noun copy and no
    // verb copy yet, a new verb copy goes to wordCount + 2.
    const int16_t at = static_cast<int16_t>(e->wordCount + call.NounExtra() + (cls == 'v' ? call.VerbExtra() : 0) + 1);
    if (!lexical::InsertWordAtPosition(e, at, copy)) return;
    // Raised only once the copy is in the list, so that the count matches what GiveUp may have to
    // delete.
    ++copies;
    i = cls == 'n' ? 0 : 1;
  }
}

// The form steps of one class over the word and its copies of that class.
bool RunCopySteps(CEngine* e, CTokenLookupCall& call, char cls) {
  for (int16_t k = 0; k <= (cls == 'n' ? call.NounExtra() : call.VerbExtra());) {
    // Index 0 is the word itself for both classes; verb copies start behind the noun copies. With
    // two noun copies, verb copy 1 is at wordCount + 3.
    const int16_t base = cls == 'v' && k > 0 ? call.NounExtra() : 0;
    const int16_t pos = static_cast<int16_t>(e->wordCount + base + k);
    if (!lexical::HasReadingOf(GetWordAt(e, pos), cls)) {
      ++k;
      continue;
    }
    const StepResult r = lexical::RunClassFormStep(e, call, cls, pos);
    if (r == StepResult::kGiveUp) return false;
    call.anyHandled = call.anyHandled || r == StepResult::kHandled;
    // After a deletion the next copy has moved into this position, so the index stays where it is.
    if (r != StepResult::kDeleted) ++k;
  }
  return true;
}

// Nouns and verbs run over their copies, while 'a' and 's' are tried on the word alone, as no
// copies are made for them. For these two a deleted word ends the call, whereas the copy loop
// carries on after a deletion.
bool RunClassSteps(CEngine* e, CTokenLookupCall& call) {
  if (!RunCopySteps(e, call, 'n')) return false;
  for (char cls : {'a', 's'}) {
    if (!lexical::HasReadingOf(GetWordAt(e, e->wordCount), cls)) continue;
    const StepResult r = lexical::RunClassFormStep(e, call, cls, e->wordCount);
    if (r == StepResult::kGiveUp || r == StepResult::kDeleted) return false;
    call.anyHandled = call.anyHandled || r == StepResult::kHandled;
  }
  return RunCopySteps(e, call, 'v');
}

// The classes with a form step.
constexpr char kFormStepClasses[] = "navs";

// Builds the word from the record, checks accents, splits the reading groups and runs the form
// steps. Readings that do not suit a given ending are removed last.
Route SingleWordRoute(CEngine* e, CTokenLookupCall& call) {
  // An ending asks for a form step: a kept word of the record without a class
  // that has one gives up. Appended and deleted again, it would only mark its
  // word-info record removed.
  if (call.endingHint[0] != '\0' && e->wordList != nullptr && e->wordList->Count() == e->wordCount - 1) {
    int32_t refusedId = 0;
    if (!AddClassWordFromLookup(e, e->entryRecords[0], e->wordCount, kFormStepClasses, &refusedId)) {
      // The refused word was never in the list, so no deletion marks its record; that is done by
      // hand here.
      MarkWordInfoRemoved(e->wordList->wordInfo, refusedId);
      --e->wordCount;
      return Route::kAnswerZero;
    }
  } else {
    AddWordFromLookup(e, e->entryRecords[0], e->wordCount);
  }
  CWord* word = GetWordAt(e, e->wordCount);
  if (word == nullptr || FirstHomonym(word) == nullptr) {
    if (word != nullptr) lexical::DeleteWordAtPosition(e, e->wordCount);
    --e->wordCount;
    return Route::kAnswerZero;
  }
  // Accents are compared before the split, while all readings are still in one word and there are
  // no copies to undo.
  if (!FunctionWordAccentsFit(e, word, call) || !StemAccentsFit(e, word, call)) return Route::kGiveUp;
  // Nouns must be split before verbs, because a verb copy's position depends on the number of noun
  // copies.
  SplitReadingGroups(e, call, 'n');
  SplitReadingGroups(e, call, 'v');
  if (!RunClassSteps(e, call)) return Route::kGiveUp;
  // Without an ending the word stands even if no form step handled it.
  if (call.endingHint[0] == '\0') return Route::kStands;
  // With an ending, at least one reading must have accepted it in a form step.
  if (!call.anyHandled) return Route::kGiveUp;
  word = GetWordAt(e, e->wordCount);
  // Adverb readings survive an ending only when the last form was the adverb form.
  if (call.lastForm != lexical::kAdverbForm) lexical::DropReadingsOf(word, 'd');
  // These classes have no form step, so none of their readings can account for the ending.
  for (char cls : {'p', 't', 'h', 'm'}) lexical::DropReadingsOf(word, cls);
  return Route::kStands;
}

}  // namespace

// Entry point without a work text: the empty one makes a retry search for the shortened text as it
// is.
int16_t CreateTokenWord(CEngine* engine, const char* lookupText, const char* endingHint, int16_t noRetry,
                        int16_t keepEndingCodes) {
  char workText[kWorkTextSize];
  workText[0] = '\0';  // read as text only
  return LookUpTokenWord(engine, lookupText, endingHint, noRetry, keepEndingCodes, workText);
}

// Expects the result of a finished LookUpEntry in the engine: entryRecords[0], lookupRecord and
// matchLength. wordCount names the last word on entry, is raised for the new one, and goes back by
// one on the failure paths here. FinishTokenWord gives the answer for a word that stands.
int16_t LookUpTokenWord(CEngine* engine, const char* lookupText, const char* endingHint, int16_t noRetry,
                        int16_t keepEndingCodes, char* workText) {
  CEngine* e = engine;
  if (e == nullptr || lookupText == nullptr || (e->wordList == nullptr && e->sentence == nullptr)) return 0;
  // A private copy, because Retry shortens the text in place. The call object points to it, so it
  // has to live until the routes are done.
  char text[kLookupTextSize];
  CopyString(lookupText, text, kLookupTextSize - 1);
  char emptyWork[kWorkTextSize];
  emptyWork[0] = '\0';  // read as text only
  if (workText == nullptr) workText = emptyWork;
  CTokenLookupCall call;
  call.lookupText = text;
  CopyString(endingHint != nullptr ? endingHint : "", call.endingHint, lexical::kEndingMax);
  call.keepEndingCodes = keepEndingCodes;

  // Tested before the counter is raised: a cursor at the end position first gets a placeholder
  // word there, and the new word follows it.
  if (e->wordCount == lexical::EndPosition(e)) AddPlaceholder(e);
  ++e->wordCount;
  // Covers only the first word of the text, which is what the single-word accent checks compare.
  call.tokenLength = static_cast<int16_t>(lexical::FirstWordLength(text));
  if (ForbidsLaterVariant(e)) {
    --e->wordCount;
    return 0;
  }
  // The phrase route needs both a match length and a phrase word count; if either is zero the
  // token is treated as a single word.
  const bool phrase = e->matchLength != 0 && e->phraseWordCount != 0;
  switch (phrase ? PhraseRoute(e, call, text, noRetry) : SingleWordRoute(e, call)) {
    case Route::kAnswerZero: return 0;
    case Route::kGiveUp: GiveUp(e, call); return 0;
    case Route::kRetry: return Retry(e, call, text, workText);
    case Route::kStands: break;
  }
  return lexical::FinishTokenWord(e, call);
}

}  // namespace es_en
