// The multi-word entry check: the phrase buffer made ready, the refusals by
// case and by function words, the parts and their written endings, their
// forms and the agreement of a noun part with its adjective parts.
#include "engine/spanish_english/lexical/phrase_entry_check.h"

#include <cstring>

#include "engine/core/char_class.h"
#include "engine/spanish_english/core/grammar_codes.h"
#include "engine/spanish_english/core/case_maps.h"
#include "engine/spanish_english/core/class_tests.h"
#include "engine/spanish_english/core/feature_library.h"
#include "engine/spanish_english/core/feature_matrix.h"
#include "engine/spanish_english/lexical/form_identification.h"
#include "engine/spanish_english/lexical/lookup_words.h"
#include "engine/spanish_english/lexical/phrase_parts.h"
#include "engine/spanish_english/lexical/spelling_tests.h"

namespace es_en {

using namespace lexical;

namespace {

constexpr int kPreparedMax = 86;
constexpr int kStemMax = 128;
// Part i's fields start at 361 + 4i, so part 2 has its word number at 369, its class at 370 and
// its ending length at 371. phrase_noun_codes.cpp reads the same classes through its own base of
// 362, so the two constants must move together.
constexpr int kCodeDescriptors = 361;  // part i: 361 + 4i word, +1 class, +2 ending length
constexpr int kHeadWordPos = 360;
constexpr int kContractionPos = 402;
constexpr int kSuperlativePos = 16;
constexpr char kAccentPartMark = '\x96';
constexpr char kFunctionClasses[] = "dpcjm";

bool IsFunctionReading(CHomonym* h) { return std::strchr(kFunctionClasses, h->partOfSpeech) != nullptr; }
bool IsDashOrSlash(const char* t) { return std::strcmp(t, "-") == 0 || std::strcmp(t, "/") == 0; }
// Takes off one character at most. A text that is just "-" becomes empty and so counts as no
// written ending in the later tests.
void CutFinalDashOrSlash(char* t) {
  const size_t n = std::strlen(t);
  if (n > 0 && (t[n - 1] == '-' || t[n - 1] == '/')) t[n - 1] = '\0';
}

// --- The buffer ---------------------------------------------------------------------

void ReadBuffer(CPhraseCheck& c) {
  // The count is capped at the size of the entries array. Entries at or past entryCount are never
  // filled, so every later read has to stay below it.
  c.entryCount = c.e->phraseWordCount < kPhraseWordMax ? c.e->phraseWordCount : kPhraseWordMax;
  for (int i = 0; i < c.entryCount; ++i) {
    const PhraseWord& w = c.e->phraseWords[i];
    PhraseEntry& entry = c.entries[i];
    // Without a usable secondText the entry takes w.text itself. The comparison below then finds
    // no difference, and written stays empty.
    const bool dictionaryWord = w.secondText[0] != '\0' && w.secondText[0] != '{';
    CopyString(dictionaryWord ? w.secondText : w.text, entry.text, kPhraseTextMax);
    if (std::strcmp(w.text, entry.text) != 0)
      CopyString(w.text, entry.written, kPhraseTextMax);
    else
      entry.written[0] = '\0';
    entry.present = w.mark != 0;
  }
}

// The window word n words after the tokenizer's position.
void WindowWordAfterToken(CEngine* e, int n, char* out) {
  // With the scan position before " de la casa", n = 2 gives "la". The result is empty when there
  // is no window or when the text ends before the n-th word.
  out[0] = '\0';
  if (e->window == nullptr) return;
  int p = e->scanPos;
  const int limit = kWindowBufferSize - 1;
  for (int k = 1; k <= n && p >= 0 && p < limit; ++k) {
    while (p < limit && e->window[p] == ' ') ++p;
    const int start = p;
    while (p < limit && e->window[p] != ' ' && e->window[p] != '\0') ++p;
    if (k == n) CopySubstring(e->window, start, p - start, out, kPhraseTextMax);
  }
}

// The last entry of the leading run takes its word from the window; what the
// written word has beyond the entry's word is the prepared text.
void RefreshLastEntry(CPhraseCheck& c) {
  // The run stops at the first entry not in use, so entries marked after a gap do not move the
  // choice of the last word.
  int run = 0;
  while (run < c.entryCount && c.entries[run].present) ++run;
  if (run == 0) return;
  PhraseEntry& last = c.entries[run - 1];
  if (run > 1) {
    // Measured before both texts are replaced. With text "parte", nothing in written and "partes"
    // in the window, beyond is 5 and the new written text is "s". A difference of zero or less
    // keeps the whole window word, and an offset at or past its end leaves written empty.
    const int beyond = static_cast<int>(std::strlen(last.text)) - static_cast<int>(std::strlen(last.written));
    char word[kPhraseTextMax + 1];
    // Entry 0 is the token itself, so entry run - 1 is found run - 1 words after the scan
    // position.
    WindowWordAfterToken(c.e, run - 1, word);
    CopyString(word, last.text, kPhraseTextMax);
    const int skip = beyond > 0 ? beyond : 0;
    CopyString(skip < static_cast<int>(std::strlen(word)) ? word + skip : "", last.written, kPhraseTextMax);
  }
  CopyString(last.written, c.prepared, kPreparedMax);
}

// Sentence form: an entry that took the "a" of a contraction hands its place
// to the "a" entry behind it.
void HandOverContraction(CPhraseCheck& c) {
  // Only the first entry in use is ever examined: entries before it are skipped, and the return at
  // the end of the body stops the loop there whether or not it handed its place over.
  for (int i = 0; i + 1 < c.entryCount; ++i) {
    PhraseEntry& entry = c.entries[i];
    PhraseEntry& next = c.entries[i + 1];
    if (!entry.present) continue;
    if (entry.text[0] == 'a' && entry.written[0] != '\0' && std::strcmp(entry.written, "l") != 0 && !next.present &&
        std::strcmp(next.text, "a") == 0 && next.written[0] == '\0') {
      next.present = true;
      entry.present = false;
      entry.written[0] = '\0';
    }
    return;
  }
}

// Fills the entries and c.prepared, which the refusals and the part matching read. The dash cuts
// come last because RefreshLastEntry compares uncut lengths and can bring in a window word that
// ends in a dash.
void PrepareBuffer(CPhraseCheck& c) {
  ReadBuffer(c);
  if (c.sentenceForm) {
    HandOverContraction(c);
    CopyString(c.hint, c.prepared, kEndingMax);
  } else {
    RefreshLastEntry(c);
  }
  CutFinalDashOrSlash(c.prepared);
  for (int i = 0; i < c.entryCount; ++i) {
    if (!c.entries[i].present) continue;
    CutFinalDashOrSlash(c.entries[i].written);
    CutFinalDashOrSlash(c.entries[i].text);
  }
}

// --- Refusals -----------------------------------------------------------------------

bool IsLower(char ch) { return (CharClassOf(ch) & CHAR_LOWER) != 0; }
bool IsUpper(char ch) { return (CharClassOf(ch) & CHAR_UPPER) != 0; }

// "nueva York": a capital after a token written in lower case is no part of
// a lower-case entry. The tokenizer has folded `tokenText` by now, so its
// written form decides ("Nueva York" stands).
bool RefusedByCase(const CPhraseCheck& c) {
  const char* token = c.sentenceForm ? c.e->tokenText : c.e->savedToken;
  // The count test has to come first, since entries[1] is unset for a one-word buffer. All the
  // conditions must hold for a refusal, so an entry whose headword begins with a capital is not
  // refused here.
  return c.entryCount > 1 && IsLower(c.entries[0].text[0]) && IsUpper(c.entries[1].text[0]) && IsLower(token[0]) &&
         IsLower(c.e->lookupRecord.headword[0]);
}

// The blank in each ending makes the preposition a whole word: "cerca de" matches, while "tarde"
// and a bare "de" do not.
bool EndsWithPreposition(const char* lemma) {
  static constexpr const char* kEndings[] = {" de", " DE", " De", " a", " A"};
  const size_t n = std::strlen(lemma);
  if (n < 3) return false;
  for (const char* ending : kEndings) {
    const size_t k = std::strlen(ending);
    if (n >= k && std::strcmp(lemma + n - k, ending) == 0) return true;
  }
  return false;
}

bool HasIndeclinableDeterminer(CPhraseCheck& c) {
  return HasReadingOf(c.word, 's') && WordGetClassParadigm(c.e, c.word, 's', 'a') == 0;
}

// kRefuse and kStands end the check at once with 0 or 1. Only kGoOn leads to the part descriptors,
// the agreement test and the changes made from the head part.
enum class Verdict { kGoOn, kRefuse, kStands };

// A phrase word with a function reading: only a contraction or an exact match.
Verdict FunctionWordRule(CPhraseCheck& c) {
  const bool hint = c.hint[0] != '\0';
  const bool function = AnyReading(c.word, IsFunctionReading);
  // An ending split off the token cannot belong to a function word, so one such reading refuses
  // the entry. Otherwise the check goes on, without the 'h' readings if there is an 'n' reading.
  if (hint) {
    if (function) return Verdict::kRefuse;
    if (HasReadingOf(c.word, 'n')) DropReadingsOf(c.word, 'h');
    return Verdict::kGoOn;
  }
  if (!function) return HasIndeclinableDeterminer(c) ? Verdict::kStands : Verdict::kGoOn;
  // In token form, leftover written text is tolerated on an entry only if the entry behind it is
  // not in use.
  if (!c.sentenceForm)
    for (int i = 0; i + 1 < c.entryCount; ++i)
      if (c.entries[i].present && c.entries[i + 1].present && c.entries[i].written[0] != '\0') return Verdict::kRefuse;
  CHomonym* first = FirstHomonym(c.word);
  // With the lemma "cerca de" and "l" as prepared text, the first reading gets its mark, the
  // word's text becomes "cerca del", and the entry stands without any part check.
  if ((std::strcmp(c.prepared, "l") == 0 || std::strcmp(c.prepared, "L") == 0) && EndsWithPreposition(first->lemma)) {
    first->grammarCode[kContractionPos] = '+';  // "de" + "l", "a" + "l"
    // The text already ends with "del" or "al" when it was taken from the window.
    const size_t n = std::strlen(c.word->text);
    if (n == 0 || (c.word->text[n - 1] != 'l' && c.word->text[n - 1] != 'L'))
      AppendSubstring(c.prepared, 0, 1, c.word->text, kWordTextMax);
    return Verdict::kStands;
  }
  if (c.prepared[0] != '\0' && !IsDashOrSlash(c.prepared)) return Verdict::kRefuse;
  // Taken before the loop, which can delete readings. The final decision must rest on the classes
  // the word had on entry: a single-class function word stands here, while one with further
  // classes goes on to the part checks.
  const bool single = WordHasSingleClass(c.e, c.word) != 0;
  for (int i = 0; i < c.entryCount; ++i) {
    const PhraseEntry& entry = c.entries[i];
    if (!entry.present || entry.written[0] == '\0' || IsDashOrSlash(entry.written)) continue;
    if (single) return Verdict::kRefuse;
    DeleteReadingsKeepingOne(c.word, IsFunctionReading);
  }
  return (HasIndeclinableDeterminer(c) || single) ? Verdict::kStands : Verdict::kGoOn;
}

// --- Parts -----------------------------------------------------------------------

// The matched continuation without its gap markers and cut words.
void CleanPhraseHeadword(CEngine* e) {
  char* headword = e->lookupRecord.headword;
  headword[kHeadwordSize - 1] = '\0';
  // Each pass removes a brace, what follows it and the next blank, so "tomar { parte" becomes
  // "tomar parte". A brace with no blank after it ends the loop and stays in the text.
  for (char* brace; (brace = std::strchr(headword, '{')) != nullptr;) {
    const char* blank = std::strchr(brace, ' ');
    if (blank == nullptr) break;
    DeleteChars(headword, static_cast<int>(brace - headword), static_cast<int>(blank - brace) + 1);
  }
  for (char* mark; (mark = std::strchr(headword, '\x02')) != nullptr;) {
    // The count stops before the blank and is at least 1, because the marker itself is counted, so
    // each pass shortens the text and the loop ends.
    int n = 0;
    while (mark[n] != '\0' && mark[n] != ' ') ++n;
    DeleteChars(headword, static_cast<int>(mark - headword), n);
  }
  // Both stored lengths must follow the shortened headword.
  e->matchLength = static_cast<int16_t>(std::strlen(headword));
  e->lookupRecord.headwordLength = e->matchLength;
}

// A character that is no digit reads as 0, which for a word number means that the part does not
// exist.
int Digit(const CHomonym* h, int k) {
  const int d = static_cast<uint8_t>(h->grammarCode[k]) - '0';
  return d >= 0 && d <= 9 ? d : 0;
}

void ReadPartDescriptors(CPhraseCheck& c) {
  const CHomonym* first = FirstHomonym(c.word);
  c.headWord = static_cast<int16_t>(Digit(first, kHeadWordPos) < 1 ? 1 : Digit(first, kHeadWordPos));
  for (int i = 0; i < kPhrasePartsMax; ++i) {
    PhrasePart& part = c.parts[i];
    const int at = kCodeDescriptors + 4 * i;
    part.word = static_cast<int16_t>(Digit(first, at));
    part.cls = first->grammarCode[at + 1];
    part.paradigm = WordGetPartParadigm(c.e, c.word, static_cast<int16_t>(i));
    part.endingLength = static_cast<int16_t>(Digit(first, at + 2));
    part.head = part.word != 0 && part.word == c.headWord;
    // The head's ending length comes from kFormPos, not from its own descriptor. IdentifyPartForms
    // later writes the form letter to that same position, so the descriptors must be read before
    // the forms are identified.
    if (part.head) part.endingLength = static_cast<int16_t>(Digit(first, kFormPos));
  }
}

// The n-th word (0-based) of a text, into out.
void NthWord(const char* text, int n, char* out, int max) {
  // A negative n matches no word and leaves out empty.
  out[0] = '\0';
  for (int k = 0; *text != '\0'; ++k) {
    while (*text == ' ') ++text;
    const int length = FirstWordLength(text);
    if (k == n) {
      CopySubstring(text, 0, length, out, max);
      return;
    }
    text += length;
  }
}

// Each entry in use that is the next part's word becomes that part.
bool MatchParts(CPhraseCheck& c) {
  // w counts words of the phrase and walked counts entries in use. They drift apart when one entry
  // holds two words: with the next part at word 4 and the entries "a", "de la", "casa", the second
  // entry raises w to 3, and "casa" is tested as word 4. Parts still unmatched at the end are no
  // refusal; the later steps skip them.
  int next = 0;
  auto skipAbsent = [&] {
    while (next < kPhrasePartsMax && c.parts[next].word == 0) ++next;
  };
  skipAbsent();
  int w = 0, walked = 0;
  for (int i = 0; i < c.entryCount; ++i) {
    const PhraseEntry& entry = c.entries[i];
    if (!entry.present) continue;
    const int16_t nextWord = next < kPhrasePartsMax ? c.parts[next].word : 0;
    if (std::strchr(entry.text, ' ') != nullptr && w + 1 < nextWord) ++w;
    if (entry.text[0] != '\0' && nextWord != 0 && w + 1 == nextWord) {
      PhrasePart& part = c.parts[next];
      if (walked == 0 && next == 0) {
        CopyString(c.hint, part.ending, kPhraseTextMax + 1);
      } else {
        // The dictionary's word of the entry without its ending is the stem the
        // written word shares; what follows it is the written ending.
        char passed[kHeadwordSize];
        // Entry 1 reads word 0 here: the record's headword is taken to begin with the phrase's
        // second word.
        NthWord(c.e->lookupRecord.headword, walked - 1, passed, kWordTextMax);
        // For a dictionary word "blanca" with ending length 1, skip is 5, and the written
        // "blancas" yields the ending "as". The clamp below keeps the offset inside the written
        // word.
        int skip = static_cast<int>(std::strlen(passed)) - part.endingLength;
        const int length = static_cast<int>(std::strlen(entry.text));
        skip = skip < 0 ? 0 : (skip > length ? length : skip);
        CopyString(entry.text + skip, part.ending, kPhraseTextMax + 1);
      }
      CopyString(entry.text, part.text, kPhraseTextMax + 1);
      part.matched = true;
      ++next;
      skipAbsent();
    } else {
      // A word that is no part does not inflect, so written text left over on it refuses the
      // entry.
      if (entry.written[0] != '\0') return false;
      if (!c.sentenceForm && i == c.entryCount - 1 && c.prepared[0] != '\0') return false;
    }
    ++w;
    ++walked;
  }
  return true;
}

// --- Forms and agreement -----------------------------------------------------------

// The first word's ending, from the token when the entry's word is its lemma.
bool FirstWordEnding(CPhraseCheck& c) {
  PhrasePart& part = c.parts[0];
  const bool hint = c.hint[0] != '\0';
  if (part.word != 1) return !hint;  // an ending split off the token belongs to word 1
  char g[kStemMax];
  CopyString(c.hint, g, kEndingMax);
  const int n = part.endingLength;
  const char* first = c.entries[0].text;
  const int length = static_cast<int>(std::strlen(first));
  // Without a split-off ending, the last n letters of the entry's word serve: "blanca" with n = 1
  // gives "a", and the lemma supplies the stem "blanc".
  if (n > 0 && n <= length && !hint) CopyString(first + length - n, g, kEndingMax);
  const char* lemma = FirstHomonym(c.word)->lemma;
  char stem[kStemMax];
  CopySubstring(lemma, 0, length - n, stem, kStemMax - 2);
  const int tokenLength = FirstWordLength(c.lookupText);
  // The token may keep letters between the stem and the split-off ending. With the lemma "blanca",
  // n = 1, the token "blanca" and the hint "s", the extra "a" goes before the hint, giving the
  // ending "as", and also onto the stem, giving "blanca".
  if (length - n < tokenLength && hint) {
    char token[kStemMax];
    CopySubstring(c.lookupText, 0, tokenLength, token, kStemMax - 1);
    if (ResemblesText(c.e, stem, token) && ResemblesText(c.e, token, lemma)) {
      const char* added = token + (length - n);
      char joined[kStemMax];
      ConcatStrings(added, g, joined, kStemMax - 1);
      CopyString(joined, g, kEndingMax);
      AppendSubstring(added, 0, static_cast<int>(std::strlen(added)), stem, kStemMax - 2);
    }
  }
  // A split-off ending is not added, because lookupText holds the token without it. The blank
  // added next brings the end of the word into the comparison.
  if (!hint) AppendSubstring(g, 0, static_cast<int>(std::strlen(g)), stem, kStemMax - 2);
  AppendSubstring(" ", 0, 1, stem, kStemMax - 1);
  if (!ResemblesText(c.e, stem, c.lookupText)) return false;
  // Replaces the bare hint or the ending that MatchParts stored, so this step has to run after it
  // and before the forms are identified.
  CopyString(g, part.ending, kPhraseTextMax + 1);
  return true;
}

bool IdentifyPartForms(CPhraseCheck& c) {
  for (PhrasePart& part : c.parts) {
    if (!part.matched) continue;
    if (c.e->tokenCaseMark == 'C')
      for (char* ch = part.ending; *ch != '\0'; ++ch) *ch = ToLowerCp850(c.e, *ch);
    int16_t accent = 0;
    const int16_t form = IdentifyInflectedForm(c.e, c.pos, part.paradigm, part.ending, &accent);
    // One part without a form in its paradigm refuses the whole entry. Letters already written for
    // earlier parts are not undone here.
    if (form == kNoForm) return false;
    CHomonym* verb = part.cls == 'v' ? FirstReadingOf(c.word, 'v') : nullptr;
    if (verb != nullptr)
      part.matrix = verb->features;  // the rows the verb form gave
    else
      FeatureMatrixFromLetter(c.e, static_cast<char>(form), part.cls, &part.matrix);
    if (part.head) SetLetterOf(c.word, 0, kFormPos, static_cast<char>(form));
    if (form >= 14 && form <= 17) SetLetterOf(c.word, 0, kSuperlativePos, 's');
    if (accent) SetLetterOf(c.word, 0, kAccentMatchPos, kAccentPartMark);
  }
  return true;
}

bool MatchedParts(const CPhraseCheck& c) {
  for (const PhrasePart& part : c.parts)
    if (part.matched) return true;
  return false;
}

// Each matched adjective is tested against the first matched noun; the common rows themselves are
// not kept. Without a noun part there is nothing to compare.
bool PartsAgree(CPhraseCheck& c) {
  const PhrasePart* noun = nullptr;
  for (const PhrasePart& part : c.parts)
    if (part.matched && part.cls == 'n' && noun == nullptr) noun = &part;
  if (noun != nullptr) {
    for (const PhrasePart& part : c.parts) {
      FeatureMatrix common;
      if (part.matched && part.cls == 'a' && !FilterMatrixByMatrix(c.e, &part.matrix, &noun->matrix, &common))
        return false;
    }
  }
  // With no inflected part matched, the adjective readings of a word that is also 'p' or 'd' take
  // their rows from the prepared ending. An ending without a form changes nothing here and does
  // not refuse the entry.
  if (!MatchedParts(c) && HasReadingOf(c.word, 'a') && (HasReadingOf(c.word, 'p') || HasReadingOf(c.word, 'd'))) {
    const int16_t form = IdentifyInflectedForm(c.e, c.pos, WordGetClassParadigm(c.e, c.word, 'a', 'a'), c.prepared, nullptr);
    if (form != kNoForm)
      ForEachReading(c.word, [&](CHomonym* h) {
        if (OfClass(h, 'a')) FeatureMatrixFromLetter(c.e, static_cast<char>(form), 'a', &h->features);
      });
  }
  return true;
}

constexpr int kVerbMarkColumn = 10;

// An entry marked '+' needs a verb form matched as written.
bool VerbMatchedAsWritten(CPhraseCheck& c) {
  // Without the '+' or without a verb reading there is nothing to test. Otherwise one marked row
  // in one verb reading is enough.
  if (c.e->entryRecords[0].grammarCode[kReadingFlagPos] != '+' || !HasReadingOf(c.word, 'v')) return true;
  return AnyReading(c.word, [](CHomonym* h) {
    if (!OfClass(h, 'v')) return false;
    for (int r = 0; r < kFeatureRows; ++r)
      if (h->features[r][kVerbMarkColumn] == 1) return true;
    return false;
  });
}

}  // namespace

int16_t CheckPhraseEntry(CEngine* engine, int16_t pos, const char* endingHint, const char* lookupText) {
  if (engine == nullptr) return 0;
  CPhraseCheck c;
  c.e = engine;
  // A pos of 0x8005 gives sentenceForm true and word position 5. The flag must be removed before
  // GetWordAt uses the position.
  c.sentenceForm = (static_cast<uint16_t>(pos) & kSentenceFormFlag) != 0;
  c.pos = static_cast<int16_t>(static_cast<uint16_t>(pos) & ~kSentenceFormFlag);
  c.word = GetWordAt(engine, c.pos);
  c.hint = endingHint != nullptr ? endingHint : "";
  c.lookupText = lookupText != nullptr ? lookupText : "";
  // The later steps use the first reading without testing it, so a word with no reading has to
  // leave here.
  if (FirstHomonym(c.word) == nullptr) return 0;
  PrepareBuffer(c);
  const Verdict verdict = RefusedByCase(c) ? Verdict::kRefuse : FunctionWordRule(c);
  if (verdict != Verdict::kGoOn) return verdict == Verdict::kStands ? 1 : 0;
  ReadPartDescriptors(c);
  // The head's word must lie inside the buffer and be in use. The count test guards the index, as
  // the descriptor digit can be as high as 9.
  if (c.headWord > c.entryCount || !c.entries[c.headWord - 1].present) return 0;
  // Must precede MatchParts, which picks the dictionary's words out of the headword by number;
  // markers left in it would shift or lengthen them.
  CleanPhraseHeadword(engine);
  // The order matters: matching stores the endings, the forms turn them into matrices, and
  // agreement compares those matrices. The first failure skips the rest.
  if (!MatchParts(c) || !FirstWordEnding(c) || !IdentifyPartForms(c) || !PartsAgree(c) || !VerbMatchedAsWritten(c))
    return 0;
  // Reached only when every check has passed, so a refused word never receives the head's rows,
  // the noun-phrase mark or borrowed noun codes.
  ApplyHeadMatrix(c);
  MarkNounPhrase(c);
  BorrowNounCodes(c);
  return 1;
}

}  // namespace es_en
