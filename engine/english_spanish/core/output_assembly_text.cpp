// AssembleOutputText: the window's Spanish text from its word records, in the
// steps of the word loop (marks, parts, inflection, slash pieces, folded
// quotes, sentence capital, case letter, output of the parts, spans and
// variants).
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/output_sink.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/char_utils.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/output_assembly.h"
#include "engine/english_spanish/core/output_assembly_internal.h"
#include "engine/english_spanish/core/sink_services.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/english_spanish/core/word_class.h"

namespace en_es {
namespace {

// Stands for a blank inside a part until CaseLetter prints it as ' '; until then FoldQuotes and
// CaseLetter can tell joined words from ordinary blanks.
constexpr char kBlankMarker = '\x01';
constexpr char kApostropheMarker = '\x02';
constexpr char kInvertedExclamation = '\xAD';
constexpr char kInvertedQuestion = '\xA8';
constexpr char kSpecialCategory = '\xE9';
constexpr char kNoCapital = '\xEB';
constexpr char kEuro = '\xC8';
constexpr char kDeletedBytes[] = "\x1F\x17\x18\x11";  // 31, 23, 24, 17

// All of them are control bytes: a letter is kept at once.
constexpr bool AllBelowBlank(const char* bytes) {
  for (; *bytes != '\0'; ++bytes)
    if (static_cast<unsigned char>(*bytes) >= 0x20) return false;
  return true;
}
static_assert(AllBelowBlank(kDeletedBytes));
// strchr also finds the terminating zero, so '\0' would count as deleted; the loop in RemoveMarks
// stops before it asks.
bool IsDeletedByte(char c) { return static_cast<unsigned char>(c) < 0x20 && std::strchr(kDeletedBytes, c) != nullptr; }
constexpr char kOpeningWords[] = "({<['`\"";
constexpr char kSentenceMarks[] = ".:!?\xAD\xA8\xE9-";
constexpr char kCapitalOpeners[] = "\"'[{(-<`";
constexpr int kSlashPieceMarks = 8;
constexpr int kSlashMarkBase = 1185;  // piece d takes its mark from position 1185 + d
constexpr int kFoldedMarkPosition = 1232;

// Positions count from 1, so At(w, 4) reads code[3].
char At(const WordRecord& w, int position) { return w.code[position - 1]; }
// The zero test comes first because strchr would find '\0' at the end of every set.
bool In(char c, const char* set) { return c != '\0' && std::strchr(set, c) != nullptr; }

// One '&' or '#' part of the translation text.
struct Part {
  std::string text;
  int alternative = 0;  // from 0
  bool begins = false;  // begins its alternative
  bool ends = false;    // ends its alternative
};

// True for a word whose fixed text prints nothing, or just an inverted mark. Up to two leading
// blanks are passed over, so "  #" is empty and "   #" is not.
bool IsEmptyWord(const WordRecord& w) {
  const char* t = w.translation;
  // A text of one or two blanks prints nothing either (its part loses them).
  for (int k = 0; k < 2 && *t == ' '; ++k) ++t;
  return w.paradigms[0] == kAltFixedParadigm &&
         (std::strcmp(t, "#") == 0 || std::strcmp(t, "@#") == 0 || std::strcmp(t, "\xA8#") == 0 ||
          std::strcmp(t, "\xAD#") == 0);
}
bool IsOpeningWord(const WordRecord& w) { return In(w.code[0], kOpeningWords); }

// Run sets up the window, sends the words through AssembleWord in ascending order and cleans up
// the result. The parts, their marker table and copied_ belong to the current word. leadingWord_,
// lastOutputWord_ and the engine's capitaliseNext carry over to the next word, so the order of the
// words matters.
class CWindowAssembler {
 public:
  explicit CWindowAssembler(CEngine* engine) : e_(engine) {}
  void Run();

 private:
  void SetUp();
  void AssembleWord(int16_t i);
  void RemoveMarks(WordRecord& w);
  void CutParts(const WordRecord& w);
  void InflectParts(WordRecord& w);
  void MarkSlashPieces(const WordRecord& w);
  void FoldQuotes(const WordRecord& w);
  bool SentenceCapital(int16_t i, size_t k);
  void CaseLetter(int16_t i, size_t k);
  bool WithinCapitalisedWords(int16_t i) const;
  void OutputParts(int16_t i);
  void RemoveBlankBefore(int16_t i, const std::string& text);
  void CleanUp();

  CEngine* e_;
  bool longVariants_ = false;
  std::string open_, separator_, close_;
  // The word a pending sentence capital falls on; it moves to i + 1 while word i leaves the
  // capital unused.
  int16_t leadingWord_ = 0;
  // 0 until a word has printed something; RemoveBlankBefore reads it to judge a quote mark already
  // in the output.
  int16_t lastOutputWord_ = 0;
  std::vector<Part> parts_;
  std::vector<size_t> markerPart_;  // per alternative; parts_.size() when none
  bool copied_ = false;             // a part of the word went through the work text
};

void CWindowAssembler::SetUp() {
  longVariants_ = IsOptionSet(e_, "LONG_VARIANTS", nullptr) != 0;
  if (e_->optionFlags & 0x4) {
    open_ = "{*", separator_ = ";", close_ = "*}";
  } else {
    open_ = "(", separator_ = ",", close_ = ")";
  }
  FreeWindowOutput(e_);
  GrowWindowOutput(e_);
  // A later window starts with exactly one blank, whatever count was set; the first keeps the
  // engine's count, and a negative count gives none.
  if (!e_->firstWindow) e_->leadingBlanks = 1;
  AppendOutput(e_, std::string(size_t(e_->leadingBlanks > 0 ? e_->leadingBlanks : 0), ' ').c_str());
  e_->firstWindow = 0;
  e_->capitaliseNext = 1;
  leadingWord_ = e_->firstWord;
}

void CWindowAssembler::RemoveMarks(WordRecord& w) {
  const char p28 = At(w, kPosListMark);
  // These words keep their translation bytes as they are, control bytes included; the '\\' case
  // loses just a leading '0'.
  if (p28 == '0' || p28 == 'N' || p28 == '\\' || (w.code[0] == kSpecialCategory && p28 == kSpecialCategory)) {
    // The length still counts the dropped '0', so the terminating zero moves along: "0abc" moves
    // four bytes and leaves "abc".
    if (p28 == '\\' && w.translation[0] == '0') std::memmove(w.translation, w.translation + 1, std::strlen(w.translation));
    return;
  }
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e_, &holder);
  if (list != nullptr && LoadAlternatives(list, w.translation, w.paradigms, w.forms, w.thirdValues, w.code) != 0) {
    for (int k = 0; k >= 0 && k < CountParts(list); k = NextAlternativeStart(list, k)) ClearAlternativeMarks(list, k);
    WriteAlternatives(list, w.translation, w.paradigms, w.forms, w.thirdValues);
  }
  // Compacts the text in place; the write pointer never passes the read pointer.
  char* to = w.translation;
  for (const char* from = w.translation; *from != '\0'; ++from)
    if (!IsDeletedByte(*from)) *to++ = *from;
  *to = '\0';
}

// Cuts the translation at '&' (next part, same alternative) and '#' (next alternative).
// "la&casa#hogar#" gives "la" (alternative 0, begins), "casa" (alternative 0, ends) and "hogar"
// (alternative 1, begins and ends).
void CWindowAssembler::CutParts(const WordRecord& w) {
  parts_.clear();
  markerPart_.clear();
  Part part;
  part.begins = true;
  for (const char* c = w.translation;; ++c) {
    // The doubled mark holds a group's front place for the transfer; one the
    // transfer left behind has no text of its own.
    if (std::strncmp(c, kFrontMarker, 2) == 0) {
      // With the loop's own step this passes both bytes of the marker.
      ++c;
      continue;
    }
    if (*c != '&' && *c != '#' && *c != '\0') {
      part.text += *c;
      continue;
    }
    // A text closed by '#' leaves an empty part at its end, which is not a part of its own; text
    // without a closing '#' is still pushed.
    if (*c == '\0' && part.text.empty()) break;
    part.ends = *c != '&';
    const int alternative = part.alternative;
    parts_.push_back(part);
    if (int(parts_.size()) == kAltParts || *c == '\0') break;
    part = Part{};
    part.alternative = parts_.back().ends ? alternative + 1 : alternative;
    part.begins = parts_.back().ends;
  }
  // The cut can stop at kAltParts in the middle of an alternative; closing it here lets FoldQuotes
  // and OutputParts rely on a last part that ends.
  if (!parts_.empty()) parts_.back().ends = true;
  const int alternatives = parts_.empty() ? 0 : parts_.back().alternative + 1;
  markerPart_.assign(size_t(alternatives), parts_.size());
  // A later part overwrites an earlier one, so the entry names the last part of the alternative
  // that holds a marker.
  for (size_t k = 0; k < parts_.size(); ++k)
    if (parts_[k].text.find_first_of("\x01\x02") != std::string::npos) markerPart_[size_t(parts_[k].alternative)] = k;
}

// Part k takes paradigm and form k of the record, so the parts must keep the order and number
// CutParts gave them.
void CWindowAssembler::InflectParts(WordRecord& w) {
  const char cat = w.code[0];
  for (size_t k = 0; k < parts_.size(); ++k) {
    std::string& text = parts_[k].text;
    if (text == "@") {
      // A lone "@" has no stem, but the ending built below may still give the part text.
      text.clear();
    } else if (text.size() == 2 && text[1] == '@' && (At(w, kPosQuoteMark) == '"' || In(cat, "\"()"))) {
      text.resize(1);
    } else {
      for (int n = 0; n < 2 && !text.empty() && text[0] == ' '; ++n) text.erase(0, 1);
    }
    const int16_t paradigm = w.paradigms[k];
    // When the slot before it is 0, the last slot holds an id and not a paradigm; OutputParts
    // reads it by the same test.
    const bool holdsId = k == size_t(kWordArraySize - 1) && w.paradigms[kWordArraySize - 2] == 0;
    if (paradigm == kAltFixedParadigm || holdsId) continue;  // an empty stem still takes its ending
    char form[kWordTranslationSize] = {};
    g_laterRules.buildWordForm(e_, text.c_str(), paradigm, w.forms[k], form, 0);
    size_t n = std::strlen(form);
    if (n > 0 && form[n - 1] == '&') form[--n] = '\0';  // the paradigm lacks the form
    if (n == 0) {
      // This writes to the record itself, so for the first part IsEmptyWord and
      // WithinCapitalisedWords later see a fixed word.
      w.paradigms[k] = kAltFixedParadigm;  // output as plain text
      continue;
    }
    text = form;
    // Header value 18 is the base of the verb paradigms, so this is a verb form in a word coded as
    // noun: with a form above 1000, "lavar" becomes "lavarse".
    if (cat == 'n' && paradigm > FlexHeaderValue(18) && w.forms[k] > 1000) text += "se";
  }
}

// Gives each piece after a slash its own capitals. In "entrada/salida" piece 1 reads position
// 1186: 'L' gives "entrada/Salida" and 'C' gives "entrada/SALIDA". From piece 9 on, the word's
// case letter serves as the mark.
void CWindowAssembler::MarkSlashPieces(const WordRecord& w) {
  if (At(w, kPosListMark) != '/') return;
  // Counted across the parts, so a piece may run on over a part boundary.
  int piece = 0;
  bool pieceStart = true;
  for (Part& part : parts_) {
    if (part.alternative != 0) break;  // the pieces run over the first alternative
    for (char& c : part.text) {
      if (c == '/') {
        ++piece;
        pieceStart = true;
        continue;
      }
      if (piece == 0) continue;  // left to the case letter
      const char mark = piece <= kSlashPieceMarks ? At(w, kSlashMarkBase + piece) : At(w, kPosCaseLetter);
      if ((pieceStart && (mark == 'L' || mark == 'C')) || (!pieceStart && mark == 'C')) c = ToUpperCp850(e_, c);
      pieceStart = false;
    }
  }
}

// Puts the quotes or brackets folded into the word back around every alternative, not just the
// first. It runs after the inflection, so the stems were inflected without them.
void CWindowAssembler::FoldQuotes(const WordRecord& w) {
  const char p29 = At(w, kPosQuoteMark);
  if ((p29 != '"' && p29 != '(') || parts_.empty() || parts_[0].text.empty()) return;
  char opening = At(w, kFoldedMarkPosition);
  char closing = GetClosingMark(e_, opening);
  // '0' says the mark at position 1232 has no partner; the pair is then built from the quote mark
  // itself.
  if (closing == '0') opening = p29, closing = GetClosingMark(e_, p29);
  size_t first = 0;
  for (size_t k = 0; k < parts_.size(); ++k) {
    if (parts_[k].begins) first = k;
    if (!parts_[k].ends) continue;
    std::string& head = parts_[first].text;
    // The opening mark goes behind a leading comma, blank and blank marker, in that order.
    size_t at = 0;
    if (at < head.size() && head[at] == ',') ++at;
    if (at < head.size() && head[at] == ' ') ++at;
    if (at < head.size() && head[at] == kBlankMarker) ++at;
    // Words the transfer joined on in front ("a" of "to") stay outside.
    const size_t joined = head.rfind(kBlankMarker);
    // With "a", blank marker, "casa", the marker is at 1 and the insertion at 2, so the quote
    // opens before "casa". A marker already passed above changes nothing.
    if (joined != std::string::npos && joined >= at) at = joined + 1;
    head.insert(at, 1, opening);
    parts_[k].text += closing;
  }
}

// Decides whether part k opens a sentence and capitalises it through the engine's work text. True
// means the part went through the work text, even if no capital was due.
bool CWindowAssembler::SentenceCapital(int16_t i, size_t k) {
  WordRecord* words = e_->words;
  const WordRecord& w = words[i];
  const int16_t first = e_->firstWord;
  const Part& part = parts_[k];
  const bool candidate = (e_->capitaliseNext && (k == 0 || !copied_)) ||
                         (i == leadingWord_ && k > 0 && part.begins) ||
                         (i > first && At(words[i - 1], 4) == '1' && In(words[i - 1].code[0], kCapitalOpeners));
  if (!candidate) return false;
  // The no-capital mark uses up the pending capital; the special category alone leaves it for a
  // later word.
  if (w.code[0] == kSpecialCategory || At(w, kPosCaseLetter) == kNoCapital) {
    if (At(w, kPosCaseLetter) == kNoCapital) e_->capitaliseNext = 0;
    return false;
  }
  std::strncpy(e_->workText, part.text.c_str(), sizeof e_->workText - 1);
  copied_ = true;
  // The cursor starts behind up to two inverted marks, so that the letter after them is reached.
  e_->caseCursor = 0;
  while (e_->caseCursor < 2 && In(e_->workText[e_->caseCursor], "\xAD\xA8")) ++e_->caseCursor;
  // Looks back over empty words, then opening words, then empty words again. In ". ( casa" it
  // passes "(" and stops at ".", which gives a capital if its position 4 is '1'.
  int16_t j = int16_t(i - 1);
  while (j >= first && IsEmptyWord(words[j])) --j;
  while (j >= first && IsOpeningWord(words[j])) --j;
  while (j >= first && IsEmptyWord(words[j])) --j;
  bool capital = j >= first && At(words[j], 4) == '1' && In(words[j].code[0], kSentenceMarks);
  // Without a sentence mark, the start of the window can still earn the capital, provided nothing
  // but opening or empty words stands before this one.
  if (!capital && e_->sentenceCase == 'L') {
    int16_t last = int16_t(i - 1);
    while (last >= first && IsEmptyWord(words[last])) --last;
    bool allOpening = true;
    for (int16_t m = first; m <= last; ++m) allOpening = allOpening && (IsOpeningWord(words[m]) || IsEmptyWord(words[m]));
    capital = allOpening;  // also when no non-empty word precedes
  }
  if (capital) CapitaliseNextLetter(e_, w.code);
  parts_[k].text = e_->workText;
  return true;
}

// The nearest word that shows its case decides: first to the left, and to the right only if none
// on the left does. Fixed words that start with a digit or a sign, and have no capital mark, are
// passed over.
bool CWindowAssembler::WithinCapitalisedWords(int16_t i) const {
  const WordRecord* words = e_->words;
  auto decides = [&](const WordRecord& w) {
    const char c = w.translation[0];
    return In(At(w, kPosCaseLetter), "CK2") || (c != '\0' && ToUpperCp850(e_, c) != c) || w.paradigms[0] != kAltFixedParadigm;
  };
  for (int16_t j = int16_t(i - 1); j >= e_->firstWord; --j)
    if (decides(words[j])) return In(At(words[j], kPosCaseLetter), "CK2");
  for (int16_t j = int16_t(i + 1); j <= e_->wordCount; ++j)
    if (decides(words[j])) return In(At(words[j], kPosCaseLetter), "CK2");
  return false;
}

// Applies the word's case letter to part k and turns the markers into printed characters. The
// start must be found first, since the markers are gone afterwards.
void CWindowAssembler::CaseLetter(int16_t i, size_t k) {
  const WordRecord& w = e_->words[i];
  std::string& text = parts_[k].text;
  const char letter = At(w, kPosCaseLetter);
  int32_t start = 0;
  // The capital belongs behind the last marker or inverted mark: "a", blank marker, "casa" starts
  // at 2, so "casa" gets it and "a" stays small.
  for (size_t c = 0; c < text.size(); ++c)
    if (In(text[c], "\x01\x02\xC8\xAD\xA8")) start = int32_t(c) + 1;
  // If the marker is in a later part of the alternative, this whole part was joined on in front; a
  // start at its end leaves it unchanged.
  const size_t marker = markerPart_[size_t(parts_[k].alternative)];
  if (marker != parts_.size() && marker > k) start = int32_t(text.size());
  // Among capitalised neighbours the joined words take capitals too.
  if (In(letter, "CK2") && start > 0 && WithinCapitalisedWords(i)) start = 0;
  // One byte replaces one byte, so start stays valid; it also has to happen for parts whose case
  // does not change.
  for (char& c : text) c = c == kBlankMarker ? ' ' : c == kApostropheMarker ? '\'' : c;
  bool changes = In(letter, "CK2") ||
                 (In(letter, "LS") && (k == 0 || marker == k || At(w, kPosListMark) == '\\')) ||
                 (letter == 'L' && parts_[k].begins && parts_[k].alternative > 0);
  // In a slash list, MarkSlashPieces has already set the capitals of the later pieces.
  if (At(w, kPosListMark) == '/' && k != 0) changes = false;
  if (!changes) return;
  // Saved and restored so that the word's own capital does not alter the state of the sentence
  // capital for the next word.
  const int16_t saved = e_->capitaliseNext;
  std::strncpy(e_->workText, text.c_str(), sizeof e_->workText - 1);
  copied_ = true;
  e_->caseCursor = start;
  // 'C' and '2' repeat until no letter is left to capitalise; the other letters take a single
  // step.
  if (letter == 'C' || letter == '2') {
    while (CapitaliseNextLetter(e_, w.code) != 0) {
    }
  } else {
    CapitaliseNextLetter(e_, w.code);
  }
  text = e_->workText;
  e_->capitaliseNext = saved;
}

// Every output part is followed by a blank, so "casa " before "," must lose it again. The text
// must not be empty, as its first byte is read.
void CWindowAssembler::RemoveBlankBefore(int16_t i, const std::string& text) {
  const WordRecord& w = e_->words[i];
  const int32_t n = e_->outputSize;
  if (n < 1 || e_->outputText[n - 1] != ' ') return;
  const char f = text[0];
  const char before = n >= 2 ? e_->outputText[n - 2] : '\0';
  const bool closingWord = (w.code[0] == '"' && At(w, 3) == ')') || At(w, 1309) == ')' || At(w, 1156) == ')';
  // A full stop closes up only when the word itself is one; ".5" from another word keeps its
  // blank.
  bool drop = In(f, "!,:;?") || (f == '.' && w.code[0] == '.') || In(f, ")>]}") || (In(f, "\"'") && closingWord) ||
              In(before, "(<[{");
  // A quote mark in the output may open or close; the code of the word printed last tells which,
  // and only an opening one pulls the next word up.
  if (!drop && In(before, "\"'") && lastOutputWord_ > 0) {
    const WordRecord& p = e_->words[lastOutputWord_];
    drop = (p.code[0] == '"' && At(p, 3) == '(') || At(p, 1309) == '(' || At(p, 1156) == '(';
  }
  if (drop) ReplaceWindowOutput(e_, n - 1, 1, "");
}

// Prints the first alternative that has text and exports all of them, d counting alternatives and
// c parts from 1. "la&casa#hogar#" prints "la casa ", exports "la" as 1/1, "casa" as 1/2 and
// "hogar" as 2/1, and collects two variants.
void CWindowAssembler::OutputParts(int16_t i) {
  int d = 1, c = 1;
  bool firstDone = false, produced = false;
  int32_t wordStart = e_->outputSize;
  std::vector<std::string> variants;
  std::string variant;
  for (const Part& part : parts_) {
    if (part.text.empty()) {
      ExportVariantWord(e_, "", i, d, c, part.ends);
      if (!part.ends || variant.empty()) continue;  // an alternative without text gives way to the next
    } else {
      if (!firstDone) {
        RemoveBlankBefore(i, part.text);
        if (!produced) wordStart = e_->outputSize;
        AppendOutput(e_, (part.text + ' ').c_str());
        produced = true;
      }
      ExportVariantWord(e_, part.text.c_str(), i, d, c, part.ends);
      variant += (variant.empty() ? "" : " ") + part.text;
      if (!part.ends) {
        ++c;
        continue;
      }
    }
    variants.push_back(variant);
    variant.clear();
    firstDone = true;
    ++d;
    c = 1;
  }
  if (!variant.empty()) variants.push_back(variant);
  if (!produced) return;
  lastOutputWord_ = i;
  const WordRecord& w = e_->words[i];
  const int32_t start = wordStart;  // taken after a blank before the word was removed
  // Last character without the closing blank, inclusive: "la casa " from 0 makes the size 8 and
  // the end 6. A merged text therefore replaces the word and leaves the blank.
  const int32_t end = e_->outputSize - 2;
  const int32_t id = w.paradigms[kWordArraySize - 2] == 0 ? w.paradigms[kWordArraySize - 1] : 0;
  if (end >= start) e_->wordInfo.AddOutputSpan(start, end, id, i);
  if (variants.size() < 2 || !longVariants_) return;
  std::string merged;
  if (MergeEngineVariants(e_, variants, open_, separator_, close_, &merged) && !merged.empty())
    ReplaceWindowOutput(e_, start, end - start + 1, merged.c_str());
}

// The steps build on one another: marks go before the cut, the inflection needs the parts in
// record order, and the case steps need the finished text with its quotes.
void CWindowAssembler::AssembleWord(int16_t i) {
  WordRecord& w = e_->words[i];
  e_->workText[0] = '\0';
  copied_ = false;
  if (w.code[0] == '0' && w.code[1] == '0') w.code[29] = ' ';
  RemoveMarks(w);
  CutParts(w);
  InflectParts(w);
  MarkSlashPieces(w);
  FoldQuotes(w);
  // Clears position 4, so SentenceCapital no longer takes this dash or colon for a sentence mark.
  if ((w.code[0] == '-' || w.code[0] == ':') && At(w, 4) == '1' && At(w, 5) != '1') w.code[3] = '0';
  // A reserved text is output without case changes, and a capital still pending is dropped.
  const bool reserved = HasReservedPrefix(e_, i) != 0;
  if (reserved) e_->capitaliseNext = 0;
  for (size_t k = 0; k < parts_.size(); ++k) {
    std::string& text = parts_[k].text;
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
    if (text.empty() || reserved) continue;
    SentenceCapital(i, k);
    CaseLetter(i, k);
  }
  if (e_->capitaliseNext) leadingWord_ = int16_t(i + 1);
  // Set only after the word's own parts are done, so the capital falls on the next word. The test
  // below must follow, as it takes the flag back for a special word whose last part contains a
  // blank.
  if (In(w.code[0], ".?!\xE9")) e_->capitaliseNext = 1;
  if (w.code[0] == kSpecialCategory && !parts_.empty() && parts_.back().text.find(' ') != std::string::npos)
    e_->capitaliseNext = 0;
  OutputParts(i);
}

void CWindowAssembler::Run() {
  SetUp();
  // Without an output buffer no word is touched.
  if (e_->outputText == nullptr) return;
  for (int16_t i = e_->firstWord; i <= e_->wordCount && i < kWordRecordCount; ++i) AssembleWord(i);
  CleanUpWindowOutput(e_);
}

}  // namespace

void AppendOutput(CEngine* e, const char* text) { ReplaceWindowOutput(e, e->outputSize, 0, text); }

// The text stays in the engine's window output; length may be null when the caller does not need
// it.
void AssembleOutputText(CEngine* engine, int16_t* length) {
  CWindowAssembler(engine).Run();
  if (engine->outputSize > kOutputSinkMax)  // the sink's length is 16-bit
    ReplaceWindowOutput(engine, kOutputSinkMax, engine->outputSize - kOutputSinkMax, "");
  if (length != nullptr) *length = int16_t(engine->outputSize);
}

}  // namespace en_es
