// Readings of an -ing word: verb, adverbial, infinitive, gerund, adjective,
// noun, verbal noun and nominal infinitive.
#include "engine/english_spanish/groups/ing_readings.h"

#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/property_exchange.h"  // MergeVariants
#include "engine/english_spanish/core/framework_names.h"
#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/later_rules.h"
#include "engine/english_spanish/core/lookup.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/core/word_form_limits.h"
#include "engine/english_spanish/core/word_list_ops.h"
#include "engine/english_spanish/groups/group_services.h"
#include "engine/english_spanish/core/clause_state.h"
#include "engine/english_spanish/groups/adverbial_group.h"
#include "engine/english_spanish/groups/ing_word_tests.h"
#include "engine/english_spanish/groups/verb_chains.h"
#include "engine/english_spanish/groups/word_tests.h"
#include "engine/english_spanish/lexical/lexical_phase.h"
#include "engine/english_spanish/groups/group_extent.h"

namespace en_es {
namespace {

// Paradigm for text that is already in its final shape: it goes with form 0.
// InflectVariantsForForm stores it once it has built a text, so that the text is not inflected a
// second time.
constexpr int16_t kFixed = 32000;
// The three auxiliaries are prepended as a stem with a paradigm and a form: "h" with 901, an empty
// text with 902, "est" with 907.
constexpr int16_t kHaber = 901;
constexpr int16_t kSer = 902;
constexpr int16_t kEstar = 907;
constexpr char kThat = '\xAF';
constexpr char kEstarMark[] = "\xB8";
// The marks of the noun-form variants of an -ing word.
constexpr char kNounFormMarks[] = "+\x7F\xFB\x05NM";

int16_t NounBaseParadigm() { return FlexHeaderValue(16); }

char* CodeOf(CEngine* e, int16_t i) { return WordOrDummy(e, i).code; }

// Code position 27 keeps a person digit (or NUL); any other letter is blanked.
void ClearPersonDigit(char* code) {
  // Index 26 is position 27. '6' and NUL stay, while '0', '7' or 'x' becomes a blank.
  const char c = code[26];
  if (c != '\0' && !(c >= '1' && c <= '6')) code[26] = ' ';
}

bool HasMarkedVariants(CEngine* e, int16_t i, const char* marks) {
  return InSentence(e, i) && g_laterRules.selectVariantByText(e, i, marks, 0) != 0;
}

// Does nothing outside the sentence, so callers may pass i - 1 even for the first word.
void SetFixed(CEngine* e, int16_t i, const char* text) {
  if (InSentence(e, i)) g_laterRules.setWordTranslation(e, i, text, kFixed, 0);
}

void PutIfIn(CEngine* e, int16_t i, int p, char c) {
  if (InSentence(e, i)) PutLetter(e, i, p, c);
}

// The perfect case of the auxiliary prefix: "estando" or "sido" and "h".
void PrependPerfect(CEngine* e, int16_t i, int16_t form) {
  // Each call puts its word in front of what is there, so the participle goes in first and haber
  // second; the text then reads haber, "sido" or "estando", and the word itself.
  g_laterRules.prependWordToTranslation(e, i, HasMarkedVariants(e, i, kEstarMark) ? "estando" : "sido", kFixed, 0);
  g_laterRules.prependWordToTranslation(e, i, "h", kHaber, form);
}

// The 'M' case of the auxiliary prefix.
void PerfectSerCase(CEngine* e, int16_t i, int16_t form, bool unlessNounSer) {
  // Needs both 'H' at 1104 and 'M' at 4. Here the word itself becomes "sido" and haber goes before
  // it, where PrependPerfect keeps the word's own text after the auxiliaries.
  if (!InSentence(e, i) || !Has(e, i, 1104, 'H') || !Has(e, i, 4, 'M')) return;
  // The verb reading asks for this exception and the infinitive reading does not, so the same word
  // can be left alone by one and rewritten by the other.
  if (unlessNounSer && e->words[i].paradigms[0] == NounBaseParadigm() + 2) return;
  e->words[i].paradigms[0] = kSer;
  SetFixed(e, i, "sido");
  g_laterRules.prependWordToTranslation(e, i, "h", kHaber, form);
}

// The passive prefix of the infinitive and adverbial readings: the perfect
// case, else "est" for an estar participle, else the empty ser item.
void PassivePrefix(CEngine* e, int16_t i, int16_t form) {
  // The form goes to the auxiliary that stands first: haber in the perfect case, otherwise estar
  // or ser. The adverbial reading passes 62 and the infinitive reading passes 1.
  if (Has(e, i, 1104, 'H'))
    PrependPerfect(e, i, form);
  else if (HasMarkedVariants(e, i, kEstarMark))
    g_laterRules.prependWordToTranslation(e, i, "est", kEstar, form);
  else
    g_laterRules.prependWordToTranslation(e, i, "", kSer, form);
}

// Shared by the transitive (' ') and intransitive ('1') readings. The auxiliaries are settled
// first, then the word is made a verb with category 'g' and subclass '0', and the transitivity is
// set last.
void VerbReading(CEngine* e, int16_t i, char* result, char transitivity) {
  if (Has(e, i, 1136, 'Z')) {
    InflectVariantsForForm(e, i, 1, 0);
    if (Has(e, i, 1104, 'H')) PrependPerfect(e, i, 62);
  }
  PerfectSerCase(e, i, 62, true);
  MakeVerbAt(e, i);
  PutIfIn(e, i, 1, 'g');
  PutIfIn(e, i, 2, '0');
  *result = 'g';
  ClearPersonDigit(CodeOf(e, i));
  g_laterRules.setVerbTransitivity(e, i, transitivity, 1);
}

// Looks two words ahead, leaving one word between: for i = 3 the word tested and rewritten is 5.
// Word i must carry 'c' at position 10.
void ThatBecomesConnector(CEngine* e, int16_t i) {
  if (Has(e, i, 10, 'c') && Has(e, i + 2, 1, kThat)) PutLetter(e, i + 2, 1, 'j');
}

// The translation text starts with "no " (after its first TAB when it has one).
bool StartsWithNo(CEngine* e, int16_t i) {
  const char* t = WordOrDummy(e, i).translation;
  const char* tab = std::strchr(t, '\t');
  if (tab != nullptr) t = tab + 1;
  return std::strncmp(t, "no ", 3) == 0;
}

// The translation is emptied only when position 5 is 'd', but position 5 becomes '0' for any
// preposition, so later tests for 'd' on that word fail.
void EmptyDeterminerPreposition(CEngine* e, int16_t i) {
  if (!Has(e, i - 1, 1, 'p')) return;
  if (Has(e, i - 1, 5, 'd')) SetFixed(e, int16_t(i - 1), "");
  PutLetter(e, i - 1, 5, '0');
}

// The noun record built from the marked noun-form variants of word i; a
// record of category '?' when there are none.
void BuildNounFormRecord(CEngine* e, WordRecord* out, int16_t i, const char* marks) {
  // The record starts with category '?', which AppendNounRecord refuses. Each early return below
  // therefore leaves a record that adds nothing to the word.
  std::memset(out, 0, sizeof *out);
  std::memset(out->code, ' ', kCodeSize);
  out->code[0] = '?';
  e->groups.participleWord = i;
  if (!InSentence(e, i) || marks[0] == '\0') return;
  WordRecord& w = e->words[i];
  // The steps below change the live word i. Its whole record is kept here and put back at the end,
  // after the changed state has been copied to out.
  const WordRecord saved = w;
  if (g_laterRules.selectVariantByText(e, i, marks, 0) == 0) return;
  char scratch = '0';
  // Mode 1 skips the context tests, so the call goes through for a word in the sentence. It also
  // writes the category 'n' that AppendNounRecord requires; the result letter is not used here.
  MakeVerbalNoun(e, i, &scratch, 1);
  if (i == 1 || !HasOneOf(e, i - 1, 1, "tash")) {
    AlternativesHolder holder;
    AlternativesList* list = AcquireAlternativesList(e, &holder);
    if (list != nullptr) {
      LoadWordAlternatives(list, &w);
      for (int k = 0; k < kWordArraySize && !list->plain; ++k) {
        if (GetPartParadigm(list, k) == 0) break;
        if (!AlternativeHasMark(list, k, '+')) continue;
        int16_t& form = GetAlternativeFormRef(list, k);
        // MakeVerbalNoun leaves verb readings at form 700 or 1700. Both have remainder 700 and
        // become 1, which also drops the thousand.
        if (form % 1000 == 700) form = 1;
        char built[kWordFormSize];
        // The text is built while the reading still has its old paradigm; the noun paradigm
        // replaces it afterwards. In the other order the text would be inflected as a noun.
        g_laterRules.buildWordForm(e, GetPartText(list, k), GetPartParadigm(list, k), form, built, 0);
        SetPartText(list, k, built, -1);
        GetAlternativeParadigmRef(list, k) = int16_t(NounBaseParadigm() + 4);
      }
      StoreWordAlternatives(list, &w);
    }
  }
  *out = w;
  w = saved;
}

// Appends the variants of the noun record to word i's.
void AppendNounRecord(CEngine* e, int16_t i, WordRecord* rec) {
  // Only a record that BuildNounFormRecord completed has 'n' here. Two holders are needed because
  // the word's list and the record's list are in use at the same time.
  if (rec->code[0] != 'n' || !InSentence(e, i)) return;
  AlternativesHolder mine;
  AlternativesHolder theirs;
  AlternativesList* a = AcquireAlternativesList(e, &mine);
  AlternativesList* b = AcquireAlternativesList(e, &theirs);
  if (a == nullptr || b == nullptr) return;
  LoadWordAlternatives(a, &e->words[i]);
  LoadWordAlternatives(b, rec);
  // The word is written back only when the append succeeds; otherwise it keeps the variants it
  // had.
  if (AppendAlternatives(a, b, -1, -1)) StoreWordAlternatives(a, &e->words[i]);
}

// The source word of word i as the text stood: the text of its
// word-information record. Ids outside the table (none, joined names, a
// failed split) give the empty text.
const char* SourceWordOf(CEngine* e, int16_t i) {
  const WordInfo* info = e->wordInfo.Record(WordInfoIdOf(e->words[i]));
  return info != nullptr ? info->text : "";
}

bool LookUpSingleWord(CEngine* e, const char* text, DictEntryRecord* entry) {
  LookupRecord phrase;
  int16_t length = 0, status = 0, dictNumber = -1, used = 0;
  int32_t result = 0;
  LookUpEntry(e, text, entry, &phrase, &length, &status, &dictNumber, &used, kLookupPlain, 0, &result);
  return status != 0;
}

// The entry's readings and code replace the word's; the word keeps its id.
void TakeEntry(WordRecord* w, const DictEntryRecord& entry) {
  // The id has to be read before the entry's readings are copied over the record.
  const int16_t id = WordInfoIdOf(*w);
  CopyEntryReadings(w, entry);
  // The id takes the last slot only when the last two are both 0. The slot before it then stays 0,
  // and loops that stop at paradigm 0 do not take the id for a reading.
  if (w->paradigms[kWordArraySize - 2] == 0 && w->paradigms[kWordArraySize - 1] == 0) {
    w->paradigms[kWordArraySize - 1] = id;
    w->forms[kWordArraySize - 1] = 0;
  }
}

}  // namespace

// Puts the verb and adjective readings into form 61 and leaves other readings alone. A non-zero
// fix builds the text at once and freezes it; a zero keep also cuts three characters, the length
// of "no ". A plain list is left unchanged.
void InflectVariantsForForm(CEngine* e, int16_t i, int16_t keep, int16_t fix) {
  if (!InSentence(e, i)) return;
  AlternativesHolder holder;
  AlternativesList* list = AcquireAlternativesList(e, &holder);
  if (list == nullptr) return;
  WordRecord& w = e->words[i];
  LoadWordAlternatives(list, &w);
  if (list->plain) return;
  for (int k = 0; k < kWordArraySize; ++k) {
    const int16_t paradigm = GetPartParadigm(list, k);
    if (paradigm == 0) break;
    if (!IsVerbParadigm(e, paradigm) && !IsAdjectiveParadigm(e, paradigm)) continue;
    GetAlternativeFormRef(list, k) = 61;
    if (fix) {
      char built[kWordFormSize];
      // The build needs the real paradigm, so it comes before kFixed is stored. Form 0 then goes
      // with the fixed text.
      g_laterRules.buildWordForm(e, GetPartText(list, k), paradigm, 61, built, 0);
      SetPartText(list, k, built, -1);
      GetAlternativeParadigmRef(list, k) = kFixed;
      GetAlternativeFormRef(list, k) = 0;
    }
    if (!keep) CutPartText(list, k, 3, 0);
  }
  // The loop changed only the list; this store carries the result back to the word.
  StoreWordAlternatives(list, &w);
}

void TranslateIngAsTransitiveVerb(CEngine* e, int16_t i, char* result) {
  VerbReading(e, i, result, ' ');
  if (Has(e, i + 1, 1, 'm')) PutLetter(e, i + 1, 6, '0');
  ThatBecomesConnector(e, i);
}

void TranslateIngAsIntransitiveVerb(CEngine* e, int16_t i, char* result) { VerbReading(e, i, result, '1'); }

// A word with 'Z' at 1136 first gets its frozen form and its auxiliary. The word then becomes a
// 'd' reading, unless the test for a following group hands it to the adjective reading.
void TranslateIngAsAdverbial(CEngine* e, int16_t i, char* result) {
  if (Has(e, i, 1136, 'Z')) {
    InflectVariantsForForm(e, i, 1, 1);
    PutIfIn(e, i, 2, '0');
    // The noun class is removed while position 2 holds '0', and 'p' goes in afterwards. The gerund
    // reading keeps the same order.
    RemoveNounClass(e, CodeOf(e, i));
    PutIfIn(e, i, 2, 'p');
    PassivePrefix(e, i, 62);
  }
  // This path returns without writing result, so the caller's letter stands.
  if (Has(e, i, 2, 'f') && IsGroupOfType(e, 4, 3, int16_t(i + 1), 0, 32) != 0) {
    TranslateIngAsAdjective(e, i);
    return;
  }
  ClearPersonDigit(CodeOf(e, i));
  PutIfIn(e, i, 22, '?');
  PutIfIn(e, i, 2, 'g');
  *result = 'd';
  PutIfIn(e, i, 1146, 'o');
  if (Has(e, i + 1, 1, 'm')) PutLetter(e, i + 1, 6, '0');
  // The comparison with 0x8F never holds as the data stand; kept as read.
  if (Has(e, i, 10, 'c') && Has(e, i + 2, 1, '\x8F')) PutLetter(e, i + 2, 1, 'j');
}

// The result letter is 'g' whichever way the selection goes; the return value tells whether
// selectComplementVariants reported success.
bool KeepIngVerbReading(CEngine* e, int16_t i, char* result) {
  KeepVerbTranslations(e, i);
  *result = 'g';
  return g_laterRules.selectComplementVariants(e, i, 0) != 0;
}

// w is the governing word; a value below firstWord means there is none. The word's code is rebuilt
// in a scratch buffer, so marks that must last are written after the copy back.
void TranslateIngAsInfinitive(CEngine* e, int16_t i, char* result, int16_t w) {
  if (!InSentence(e, i)) return;
  if (Has(e, i, 1136, 'Z')) {
    InflectVariantsForForm(e, i, 1, 0);
    PassivePrefix(e, i, 1);
  }
  PerfectSerCase(e, i, 1, false);
  // Spanish needs "de" between "antes" and an infinitive, as in "antes de leer".
  if (InSentence(e, i - 1) && AllTranslationsAre(e, int16_t(i - 1), "antes")) SetFixed(e, int16_t(i - 1), "antes de");
  if (Has(e, i, 4, 'M')) PutLetter(e, i, 7, 'r');
  KeepVerbTranslations(e, i);
  char scratch[kCodeSize];
  std::memcpy(scratch, e->blankCode, kCodeSize);
  scratch[0] = 'i';
  bool preposition = false;
  if (w > e->firstWord - 1) {
    preposition = Has(e, w, 1, 'p');
    // A 'v' or 'i' governor is marked at position 19. A noun governor instead loses its 'f'
    // government pairs and gets its mark at position 6.
    if (HasOneOf(e, w, 1, "vi")) {
      PutLetter(e, w, 19, 't');
    } else if (Has(e, w, 1, 'n')) {
      g_laterRules.clearWordGovernmentPairs(e, w, 'f');
      PutLetter(e, w, 6, '\xA4');
    }
  }
  // Written to the word before the feature copy, which takes word i as its source.
  PutLetter(e, i, 4, '\xE9');
  g_laterRules.copyVerbFeaturesToGroup(e, scratch, i);
  ClearPersonDigit(scratch);
  // Replaces the whole code of word i. That is why positions 1310 and 1249 are set below this
  // line, and why the preposition test was kept in a flag.
  std::memcpy(e->words[i].code, scratch, kCodeSize);
  // With 'Z' the prepended auxiliary carries form 1, so the word itself is not set to it.
  if (!Has(e, i, 1136, 'Z')) g_laterRules.setWordFormCode(e, i, 1);
  *result = 'i';
  PutLetter(e, i, 1310, 'i');
  if (preposition) PutLetter(e, i, 1249, 'p');
}

void TranslateIngAsGerund(CEngine* e, int16_t i, char* result, int16_t) {
  if (!InSentence(e, i)) return;
  // Read before the steps below change the translation; it decides later whether the leading "no "
  // is cut.
  const bool no = StartsWithNo(e, i);
  if (Has(e, i - 1, 1, 'f') || (Has(e, i - 1, 1, 'd') && Has(e, i - 1, 3, 'f'))) {
    if (i > 1 && Has(e, i - 1, 1, 'f')) SetFixed(e, int16_t(i - 1), "");
    // '6' is one of the digits ClearPersonDigit keeps, so the call further down does not remove
    // it.
    PutLetter(e, i, 27, '6');
  }
  if (Has(e, i - 1, 1, 'p') && Has(e, i - 1, 5, 'd')) SetFixed(e, int16_t(i - 1), "");
  // This case finishes the word by itself and returns early. It sets category 'g' in the code but
  // leaves result as the caller had it.
  if (Has(e, i, 4, 'M')) {
    SetNextWordCursor(e, int16_t(i + 1));
    if (Has(e, i, 1104, 'H')) {
      SetFixed(e, i, HasMarkedVariants(e, i, kEstarMark) ? "estando" : "sido");
      g_laterRules.prependWordToTranslation(e, i, "h", kHaber, 62);
    }
    PutLetter(e, i, 3, '0');
    PutLetter(e, i, 1, 'g');
    PutLetter(e, i, 2, 'g');
    PutLetter(e, i, 7, 'b');
    if (HasOneOf(e, i + 1, 1, "ez")) {
      PutLetter(e, i + 1, 1, 'e');
      PutLetter(e, i + 1, 2, '\xE8');
    }
    EmptyDeterminerPreposition(e, i);
    return;
  }
  if (Has(e, i, 1136, 'Z')) {
    // A leading "no " is cut here, before the auxiliary goes in front, so that it does not end up
    // between the auxiliary and the participle.
    InflectVariantsForForm(e, i, no ? 0 : 1, 0);
    PutLetter(e, i, 2, '0');
    RemoveNounClass(e, e->words[i].code);
    PutLetter(e, i, 2, 'p');
    const bool perfect = Has(e, i, 1104, 'H');
    // The estar mark gives "estando" in both cases. Without it the perfect takes "sido", with
    // haber in form 62 put before it, and the simple passive takes "siendo".
    const char* aux = HasMarkedVariants(e, i, kEstarMark) ? "estando" : perfect ? "sido" : "siendo";
    g_laterRules.prependWordToTranslation(e, i, aux, kFixed, 0);
    if (perfect) g_laterRules.prependWordToTranslation(e, i, "h", kHaber, 62);
    EmptyDeterminerPreposition(e, i);
  }
  std::memcpy(WordOrDummy(e, 0).code, e->blankCode, kCodeSize);
  KeepVerbTranslations(e, i);
  if (Has(e, i + 1, 1, kThat)) {
    g_laterRules.selectComplementVariants(e, i, 3);
  } else {
    // Adverbs are skipped to find the neighbour t. The verb is set to '1' only when there is such
    // a word and it starts no group of the tested kind; with t = 0 it stays ' '.
    const int16_t t = FindNeighbourSkippingAdverbs(e, i, 5, 1);
    const bool noObject = t != 0 && IsGroupOfType(e, 4, 3, t, 0, 0) == 0;
    g_laterRules.setVerbTransitivity(e, i, noObject ? '1' : ' ', 0);
  }
  PutLetter(e, i, 1245, ' ');
  PutLetter(e, i, 2, 'g');
  ClearPersonDigit(e->words[i].code);
  *result = 'e';
  if (i > e->firstWord) {
    if (Has(e, i - 1, 1, 'd') && Has(e, i - 1, 5, 'T')) SetFixed(e, int16_t(i - 1), "luego");
    // This test needs the 'd' at position 5, so it has to run before the last line of the
    // function, which sets position 5 to '0' for any preposition.
    if (Has(e, i - 1, 1, 'p') && Has(e, i - 1, 5, 'd')) {
      PutLetter(e, i - 1, 1327, 'u');
      PutLetter(e, i - 1, 5, '0');
    }
  }
  if (i > e->firstWord + 1 && Has(e, i - 2, 1, 'p') && Has(e, i - 2, 5, 'd') && HasOneOf(e, i - 1, 1, "fd")) {
    PutLetter(e, i - 2, 1327, 'u');
    PutLetter(e, i - 2, 5, '0');
  }
  if (InSentence(e, i + 2)) ThatBecomesConnector(e, i);
  if (Has(e, i - 1, 1, 'p')) PutLetter(e, i - 1, 5, '0');
}

void TranslateIngAsAdjective(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  // Three sources are tried in order: existing adjective or marked variants, variants chosen by
  // the marker, and last the verb readings turned into adjectives.
  if (HasAdjectiveReading(e, i) || HasMarkedVariants(e, i, "\x1D")) {
    KeepAdjectiveTranslations(e, i);
    DropNounTranslations(e, i);
  } else {
    int16_t found = 0;
    g_laterRules.selectVariantsByMarker(e, i, '\x1D', 1, &found);
    if (!found) {
      KeepVerbTranslations(e, i);
      DropNounReadingAt(e, i);
      g_laterRules.setVerbTransitivity(e, i, '1', 1);
      AlternativesHolder holder;
      AlternativesList* list = AcquireAlternativesList(e, &holder);
      if (list != nullptr) {
        LoadWordAlternatives(list, &e->words[i]);
        for (int k = 0; k < kWordArraySize && !list->plain; ++k) {
          if (GetPartParadigm(list, k) == 0) break;
          int16_t& form = GetAlternativeFormRef(list, k);
          // A form above 1000 gets "se" in front and loses the thousand. For example 1062 becomes
          // 62 here, and the next test makes it 66, just as a plain 62 becomes 66.
          if (form > 1000) {
            InsertPartText(list, k, "se\x01", 0);
            form = int16_t(form - 1000);
          }
          if (form == 62) form = 66;
        }
        StoreWordAlternatives(list, &e->words[i]);
      }
    }
  }
  g_laterRules.makeGerundNoun(e, i, 0);
  char* c = e->words[i].code;
  c[0] = 'a';
  if (c[7] == 'F') c[7] = 'f';
  if (c[7] == 'B') c[7] = 'b';
  if (c[7] == 'T') c[7] = 't';
  auto empty = [](char x) { return x == '0' || x == ' '; };
  // The subclass is reset only when positions 8 and 32 are both '0' or blank.
  if (empty(c[7]) && empty(c[31])) c[1] = '0';
  if (c[7] == 'g' && c[1] == 'g') c[7] = '0';
}

void TranslateIngAsNoun(CEngine* e, int16_t i, char* result) {
  if (!InSentence(e, i)) return;
  WordRecord rec;
  // Position 2 is overwritten below, so the decision is taken now. The noun record is likewise
  // built before makeGerundNoun changes the word, and appended after it.
  const bool build = HasOneOf(e, i, 2, "03r");
  if (build) BuildNounFormRecord(e, &rec, i, kNounFormMarks);
  g_laterRules.makeGerundNoun(e, i, 1);
  if (HasOneOf(e, i, 3, "Rrd")) {
    *result = 'u';
    PutLetter(e, i, 2, 'g');
  } else {
    PutLetter(e, i, 2, 'n');
    *result = 'n';
  }
  if (build) AppendNounRecord(e, i, &rec);
}

void TranslateIngAsVerbalNoun(CEngine* e, int16_t i, char* result) {
  if (!InSentence(e, i)) return;
  // Auxiliaries are tried first; when they are translated, the word is finished with 'U' and the
  // '+' mark, and no noun record is built.
  if (g_laterRules.translateGerundAuxiliaries(e, i)) {
    PutLetter(e, i, 1077, '+');
    *result = 'U';
    return;
  }
  if (Has(e, i, 2, 'f')) KeepAdjectiveTranslations(e, i);
  WordRecord rec;
  const bool build = HasOneOf(e, i, 2, "03r");
  if (build) {
    // The marks that the noun readings of the word carry already are left out.
    char marks[sizeof kNounFormMarks] = {};
    int n = 0;
    AlternativesHolder holder;
    AlternativesList* list = AcquireAlternativesList(e, &holder);
    if (list != nullptr) LoadWordAlternatives(list, &e->words[i]);
    // A mark is dropped when a noun reading already carries it. If '+' is carried, the other five
    // go on; if all are carried, marks stays empty and BuildNounFormRecord returns its '?' record.
    // With no list, or a plain one, all six are kept.
    for (const char* m = kNounFormMarks; *m != '\0'; ++m) {
      bool carried = false;
      for (int k = 0; list != nullptr && !list->plain && k < kWordArraySize; ++k) {
        const int16_t p = GetPartParadigm(list, k);
        if (p == 0) break;
        const char* am = GetAlternativeMarks(list, k);
        if (IsNounParadigm(e, p) && am != nullptr && std::strchr(am, *m) != nullptr) carried = true;
      }
      if (!carried) marks[n++] = *m;
    }
    BuildNounFormRecord(e, &rec, i, marks);
  }
  // Asked before the word is turned into a noun; the answer is used only at the end.
  const bool beforeGroup = IsNounBeforeGroupAt(e, i);
  ThatBecomesConnector(e, i);
  g_laterRules.makeGerundNoun(e, i, 1);
  *result = 'u';
  if (Has(e, i + 1, 1, 'm') && Has(e, i + 1, 6, 'r')) PutLetter(e, i, 2, '0');
  if (build) AppendNounRecord(e, i, &rec);
  if (beforeGroup) g_laterRules.selectVariantByText(e, i, "\xBE", 0);
}

void ResolveIngNounOrAdjective(CEngine* e, int16_t i, char* result) {
  if (!InSentence(e, i)) return;
  if (g_laterRules.translateGerundAuxiliaries(e, i)) {
    PutLetter(e, i, 1077, '+');
    *result = 'U';
    return;
  }
  // A 'p' word is first tried as a nominal infinitive. If the context tests refuse it, control
  // falls through and the same 'p' leads to the adjective reading.
  if (Has(e, i, 2, 'p') && MakeVerbalNoun(e, i, result, 0)) {
    if (!HasOneOf(e, i, 3, "Rrd")) {
      *result = *result == 'U' ? 'N' : 'n';
      PutLetter(e, i, 2, 'n');
    }
    return;
  }
  if (HasOneOf(e, i, 2, "pf"))
    TranslateIngAsAdjective(e, i);
  else
    TranslateIngAsNoun(e, i, result);
}

void ResolveIngVerbalNoun(CEngine* e, int16_t i, char* result, int16_t kind) {
  if (!InSentence(e, i)) return;
  // Kind 2 makes MakeVerbalNoun skip its own test for a following group, which would otherwise
  // refuse this very case.
  if (kind == 0 && IsGroupOfType(e, 4, 3, int16_t(i + 1), 0, 0) != 0) kind = 2;
  if (g_laterRules.translateGerundAuxiliaries(e, i)) {
    PutLetter(e, i, 1077, '+');
    *result = 'U';
    return;
  }
  if (Has(e, i, 2, 'p') && MakeVerbalNoun(e, i, result, kind)) {
    ThatBecomesConnector(e, i);
    if (Has(e, i + 1, 1, 'm') && Has(e, i + 1, 6, 'r')) PutLetter(e, i, 2, 'n');
    return;
  }
  TranslateIngAsVerbalNoun(e, i, result);
}

// The nominal infinitive of -ing word i ("el leer"); mode 1 skips the tests.
int16_t MakeVerbalNoun(CEngine* e, int16_t i, char* result, int mode) {
  if (!InSentence(e, i)) return 0;
  // Limit for the looks two words ahead. With 8 words and no second segment it is 9, so i + 2 may
  // be at most 8; with a second segment the look stops before its first word.
  const int16_t second = e->groups.segmentStarts[2] > 0 ? e->groups.segmentStarts[2] : int16_t(e->wordCount + 1);
  if (mode != 1) {
    // Neighbours that rule out the nominal infinitive, such as a noun before the word or a list
    // mark on either side. Mode 2 drops only the test for a following group. A refusal leaves 'X'
    // at the article mark and returns 0.
    const bool fails =
        (i > 1 && Has(e, i - 1, 1, 'n')) ||
        (Has(e, i + 1, 1, 'c') && Has(e, i + 1, 5, 'd') && i + 2 < second && Has(e, i + 2, 1, 'a')) ||
        (Has(e, i - 1, 1, 's') && Has(e, i - 1, 5, 'c') && Has(e, i - 1, 4, 'm')) ||
        (i > 2 && Has(e, i - 1, 1, ',') && Has(e, i - 2, 1, 'a')) ||
        (Has(e, i + 1, 1, ',') && i + 2 < second && Has(e, i + 2, 1, 'a')) ||
        (mode != 2 && IsGroupOfType(e, 4, 3, int16_t(i + 1), 0, 32) != 0 && !HasOneOf(e, i, 3, "Rr")) ||
        Has(e, i + 1, 1, 'h') || Has(e, i - 1, kPosListMark, 'N') || Has(e, i + 1, kPosListMark, 'N') ||
        (HasOneOf(e, i - 1, 1, "vzxy") && Has(e, i - 1, 14, 'b')) ||
        (i > 2 && Has(e, i - 1, 1, 'd') && HasOneOf(e, i - 2, 1, "vzxy") &&
         g_laterRules.getCodeLetter(e, 7, e->words[i - 2].code) != '\0');
    if (fails) {
      PutLetter(e, i, kPosArticleMark, 'X');
      return 0;
    }
  }
  WordRecord& w = e->words[i];
  // Saves position 9 in position 20 before position 9 is overwritten with 'a' below.
  w.code[19] = w.code[8];
  w.code[1076] = '+';
  KeepVerbTranslations(e, i);
  g_laterRules.makeGerundNoun(e, i, 1);
  *result = 'U';
  w.code[0] = 'n';
  w.code[3] = 'e';
  w.code[4] = 'c';
  w.code[6] = 'a';
  w.code[8] = 'a';
  w.code[11] = '0';
  w.code[1106] = 'i';
  // The last slot is left out because it can hold the word's id instead of a reading.
  for (int k = 0; k < kWordArraySize - 1; ++k) {
    if (w.paradigms[k] == 0) break;
    const int16_t old = w.forms[k];
    // Verb readings take form 700 and keep the thousand: 62 becomes 700 and 1062 becomes 1700. A
    // reading that is not a verb keeps its form.
    int16_t form = IsVerbParadigm(e, w.paradigms[k]) ? int16_t(700) : old;
    if (old > 1000 && form < 1000) form = int16_t(form + 1000);
    w.forms[k] = form;
  }
  w.code[35] = 'X';
  return 1;
}

void MakeParticipleWord(CEngine* e, int16_t w, int16_t i) {
  // Recorded even when w lies outside the sentence and nothing else is done.
  e->groups.participleWord = i;
  if (!InSentence(e, w)) return;
  if (Has(e, w, 16, 'x') || Has(e, w, 1, 'a')) {
    KeepAdjectiveTranslations(e, w);
  } else {
    KeepVerbTranslations(e, w);
    // Setting the transitivity to ' ' is the fallback for a word without a variant for complement
    // kind 5.
    if (!g_laterRules.selectComplementVariants(e, w, 5)) g_laterRules.setVerbTransitivity(e, w, ' ', 1);
    g_laterRules.filterVariantsByMarker(e, 0, '=', w);
  }
  PutLetter(e, w, 1, 'e');
}

void MakeNonFiniteGroupCode(CEngine* e, int16_t w, char* code) {
  // The buffer is blanked before word w is read, so code must not point at that word's own code.
  std::memcpy(code, e->blankCode, kCodeSize);
  const bool perfectHave = Has(e, w, 1, 'z') && Has(e, w, 2, '6');
  const char p12 = LetterAt(e, w, 12);
  const char p9 = LetterAt(e, w, 9);
  g_laterRules.copyVerbFeaturesToGroup(e, code, w);
  ClearPersonDigit(code);
  code[0] = 'i';
  code[1] = 'j';
  code[2] = 'g';
  code[3] = '\xE9';
  if (perfectHave) {
    // Set after the feature copy so that it cannot overwrite them: position 12 of the word goes to
    // 19, and position 9 to 16.
    code[18] = p12;
    code[15] = p9;
  }
}

char ChooseVerbalNounLetter(CEngine* e, int16_t i, int16_t flag, int16_t j) {
  if (Has(e, i, 7, 'b') && Has(e, i + 1, 1, 'a')) return 'u';
  // With j = 0 the test ends at once and no word j is read. Otherwise the word must lack the 'A'
  // at 115, or word j must be animate, for 'u' to be chosen.
  if (!Has(e, i, 12, 'i') && flag != 0 &&
      (j == 0 || !CodeHasAAt115(e, GetWordCode(e, i)) || g_laterRules.isAnimateCode(e, GetWordCode(e, j), 'n', 0)))
    return 'u';
  return 'n';
}

void LookUpIngForm(CEngine* e, int16_t i) {
  if (!InSentence(e, i)) return;
  // The four extra bytes hold the longest case: a text of kWordInfoTextSize - 1 letters, one
  // doubled letter, "ing" and the closing NUL.
  char text[kWordInfoTextSize + 4];
  std::snprintf(text, kWordInfoTextSize, "%s", SourceWordOf(e, i));
  size_t n = std::strlen(text);
  if (n <= 2) return;
  if (std::strchr(text, ' ') != nullptr) {
    PutLetter(e, i, 2, 'p');
    return;
  }
  // Words of these subclasses are used as they stand. Others must end in "ed", which is cut:
  // "carried" gives "carri", then "carry" and "carrying"; "stopped" gives "stopp" and "stopping".
  if (!HasOneOf(e, i, 2, "q5mi")) {
    if (text[n - 2] != 'e' || text[n - 1] != 'd') {
      PutLetter(e, i, 2, 'p');
      return;
    }
    n -= 2;
    if (text[n - 1] == 'i') text[n - 1] = 'y';
  }
  std::memcpy(text + n, "ing", 4);
  DictEntryRecord entry;
  bool found = LookUpSingleWord(e, text, &entry);
  if (!found) {
    // "stop": "stoping", then "stopping".
    text[n] = text[n - 1];
    std::memcpy(text + n + 1, "ing", 4);
    // Cleared so that nothing from the failed first look-up remains in the entry.
    entry = DictEntryRecord();
    found = LookUpSingleWord(e, text, &entry);
  }
  if (found)
    TakeEntry(&e->words[i], entry);
  else
    PutLetter(e, i, 2, 'p');
}

// Converts word i and then each second word after it while that word is a 'g' and
// ApplyCausativeHave accepts it. False means that word i itself was refused; a refusal further on
// only ends the run.
bool ConvertCoordinatedIngForms(CEngine* e, int16_t i, char* templateCode) {
  char scratch[kCodeSize];
  if (!InSentence(e, i) || ApplyCausativeHave(e, i, templateCode, scratch) == 0) return false;
  // The subclass goes in before the look-up, which reads it.
  for (int16_t w = i;; w = int16_t(w + 2)) {
    PutLetter(e, w, 2, templateCode[1]);
    LookUpIngForm(e, w);
    // Position 9 and form 62 are set after the look-up, because a found entry replaces the word's
    // code and readings.
    PutLetter(e, w, 9, templateCode[15]);
    g_laterRules.setWordFormCode(e, w, 62);
    const int16_t next = int16_t(w + 2);
    if (!Has(e, next, 1, 'g') || ApplyCausativeHave(e, next, templateCode, scratch) == 0) return true;
  }
}

}  // namespace en_es
