// The sentence post-pass: pass 1 (variant clean-ups, currency sign before a
// number, superlative articles), the orthography, pass 2 (enclitics, form
// repair, a pronoun attached to its verb form) and the currency sign.
#include "engine/english_spanish/synthesis/post_pass.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/enclitic_forms.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/form_lists.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/word_moves.h"

namespace en_es {
namespace {

using record_access::At;
using record_access::Cat;
using record_access::In;
using record_access::Put;

// "una vez" for "once" before an -ing word.
constexpr char kOnceText[] = "una vez";
// A time connector ('C' at 5): "when" before an -ing word is "al" with the
// infinitive; "while" ("mientras") takes the tense of the clause's verb.
constexpr char kTimeConnector = 'C';
constexpr char kWhileText[] = "mientras";
constexpr int16_t kInfinitiveForm = 1;
constexpr int16_t kGerundForm = 62;
// "since" as a connector (class letter 0x03 at 5): before a present or a
// future it gives a reason, "como" first in the sentence and "ya que" after
// the main clause.
constexpr unsigned char kSinceClass = 0x03;
constexpr int16_t kHaberParadigm = 901;
// "alg" (alg\xA3n, alguna, algunos, algunas, algo) and the ordinals in -er
// (primer, primera, ..., primero): form 1 before a noun, form 5 alone.
constexpr int16_t kAlgParadigm = 722;
constexpr int16_t kOrdinalErParadigm = 618;
constexpr int16_t kMasculineSingularForm = 1;
constexpr int16_t kMasculinePluralForm = 3;
constexpr int16_t kAloneForm = 5;
// The clitic pronouns a verb form takes behind it.
constexpr char kCliticPronouns[] = " me te le lo se la nos les los las ";

bool StartsWith(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }

// Rule 6: "$" or the pound sign before a number word becomes its first item.
void MoveCurrencySign(CEngine* e, int16_t i) {
  if (i >= e->wordCount) return;
  const WordRecord& w = e->words[i];
  const unsigned char sign = static_cast<unsigned char>(w.translation[0]);
  if ((sign != '$' && sign != kPoundSign) || std::strcmp(w.translation + 1, "#") != 0) return;
  if (w.paradigms[0] != kAltFixedParadigm || Cat(e, i + 1) != 'n' || At(e, i + 1, 6) != '&') return;
  WordRecord* next = &e->words[i + 1];
  CRecordList number(e, next);
  const char text[2] = {static_cast<char>(sign), '\0'};
  if (number.list == nullptr || InsertPart(number.list, 0, text, kAltFixedParadigm, 0, 0) == 0) return;
  number.Store(next);
  SetWordTranslation(e, i, "", kAltFixedParadigm, 0);
}

// "as well as" between a verb and a personal pronoun compares the manner
// ("He works as well as she": trabaja tan bien como ella); elsewhere it is
// "as\xA1 como", "in addition to".
void AsWellAsComparison(CEngine* e, int16_t i) {
  if (Cat(e, i) != 'c' || std::strcmp(e->words[i].sourceWord, "as well as") != 0) return;
  if (i - 1 < e->firstWord || i + 1 > e->wordCount || Cat(e, i - 1) != 'v') return;
  if (Cat(e, i + 1) != 'm' || At(e, i + 1, 7) != 'P') return;
  SetWordTranslation(e, i, "tan bien como", kAltFixedParadigm, 0);
}

// Prepositions whose adverb, with nothing after them, is another text
// ("We voted against": Votamos en contra; "since": desde entonces).
struct StrandedForm {
  const char* preposition;
  const char* adverb;
};
constexpr StrandedForm kStrandedForms[] = {{"contra#", "en contra#"}, {"desde#", "desde entonces#"}};

// A preposition with nothing after it before the clause end or a comma is
// its adverb, also where the rules made it one: a fixed text ending in "de"
// loses it, as one item ("We came after": Vinimos despu\x82s, was despu\x82s
// de) or the last of several ("along": a lo largo), and the few of
// kStrandedForms take their adverb. The variant's leading mark stays.
void StrandedPreposition(CEngine* e, int16_t i) {
  const bool end = i >= e->wordCount || In(Cat(e, i + 1), ".?!,;:") || (Cat(e, i + 1) == 'c' && At(e, i + 1, 2) == ',');
  if (!In(Cat(e, i), "pd") || !end) return;
  WordRecord* r = record_access::Writable(e, i);
  if (r == nullptr) return;
  int items = 0;
  while (items < kWordArraySize - 1 && r->paradigms[items] != 0) {
    if (r->paradigms[items] != kAltFixedParadigm) return;
    ++items;
  }
  char* text = r->translation;
  if (char* tab = std::strchr(text, '\t')) text = tab + 1;
  const size_t n = std::strlen(text);
  if (items == 1 && n > 4 && std::strcmp(text + n - 4, " de#") == 0) {
    std::strcpy(text + n - 4, "#");
    return;
  }
  if (items > 1 && n > 4 && std::strcmp(text + n - 4, "&de#") == 0) {
    std::strcpy(text + n - 4, "#");
    r->paradigms[items - 1] = 0;
    r->forms[items - 1] = 0;
    return;
  }
  const size_t room = sizeof r->translation - size_t(text - r->translation);
  if (items == 1)
    for (const StrandedForm& f : kStrandedForms)
      if (std::strcmp(text, f.preposition) == 0 && std::strlen(f.adverb) < room) std::strcpy(text, f.adverb);
}

// The apocopated masculine singular of "some" and of the ordinals in -er
// ("alg\xA3n", "primer") with no noun after it takes its form alone ("I want
// some": Quiero algo; "He came first": \x90l vino primero); "some" before a
// verb is its plural subject ("Some are red": Algunos son rojos).
void AloneFormWithoutNoun(CEngine* e, int16_t i) {
  const WordRecord& w = e->words[i];
  if (w.paradigms[0] != kAlgParadigm && w.paradigms[0] != kOrdinalErParadigm) return;
  if (w.paradigms[1] != 0 || w.forms[0] != kMasculineSingularForm) return;
  const unsigned char next = i < e->wordCount ? Cat(e, i + 1) : '.';
  if (In(next, "nash")) return;
  const bool subject = w.paradigms[0] == kAlgParadigm && next == 'v';
  if (WordRecord* r = record_access::Writable(e, i)) r->forms[0] = subject ? kMasculinePluralForm : kAloneForm;
}

// Rule 7: a superlative gets "el " unless the word before is an adjective,
// quantifier, determiner or article word, or its text has its article
// already. A superlative that stays before its noun has the group's article
// before it ("the best protocol": el mejor protocolo, not el el).
void GiveSuperlativeArticle(CEngine* e, int16_t i) {
  if (i == e->firstWord) return;
  const unsigned char c = Cat(e, i);
  const bool superlative = (c == 'a' && (At(e, i, 9) == 's' || At(e, i, 5) == 'p')) || (c == 'd' && At(e, i, 8) == 's');
  if (!superlative) return;
  if (i - 1 >= 1 && In(Cat(e, i - 1), "asht")) return;
  static const char* const kArticles[] = {"el\x01", "la\x01", "las\x01", "los\x01"};
  for (const char* article : kArticles)
    if (StartsWith(e->words[i].translation, article)) return;
  PrependGluedText(e, i, "el ");
}

// A question inside the sentence opened by "where" or "why" ('k' connector) whose
// noun or personal pronoun subject has its verb alone at the clause end:
// the verb goes before the subject ("Tell me where the station is":
// D\xA1game d\xA2nde est\xA0 la estaci\xA2n, was d\xA2nde la estaci\xA2n es; "He
// asked where she was": d\xA2nde estaba ella).
void PutVerbBeforeSubject(CEngine* e, int16_t i) {
  if (Cat(e, i) != 'j' || At(e, i, 5) != 'k' || i == e->firstWord) return;
  const int16_t s = int16_t(i + 1);
  int16_t v = s;
  bool subject = s <= e->wordCount && Cat(e, s) == 'm' && At(e, s, 7) == 'P';
  if (subject)
    ++v;
  else
    for (; v <= e->wordCount && In(Cat(e, v), "tsan"); ++v)
      if (Cat(e, v) == 'n') subject = true;
  if (!subject || v > e->wordCount || Cat(e, v) != 'v') return;
  if (v < e->wordCount && !In(Cat(e, v + 1), ".?!,;:")) return;
  // A verb with a word of its own behind it ("was late": lleg\xA2 tarde)
  // keeps the subject before it.
  if (std::strchr(e->words[v].translation, '&') != nullptr) return;
  RotateWords(e, s, int16_t(v - 1), v);
}

// The form code (without its flags) of the first verb item of word v, and
// that item's paradigm; 0 when it has none.
int16_t FirstVerbForm(CEngine* e, int16_t v, int16_t* paradigm) {
  const WordRecord& w = e->words[v];
  for (int k = 0; k < kWordArraySize && w.paradigms[k] != 0; ++k) {
    if (!IsVerbParadigm(e, w.paradigms[k])) continue;
    *paradigm = w.paradigms[k];
    return int16_t(w.forms[k] % 1000);
  }
  return 0;
}

// The form for an -ing word after "mientras" from the finite verb of the
// main clause, after the connector when it opens the sentence, else before
// it: a present or a future gives the present, a past the imperfect (same
// person); 0 without a finite verb.
int16_t WhileForm(CEngine* e, int16_t i) {
  const int16_t first = i - 1 == e->firstWord ? 1 : -1;
  for (int16_t step : {first, int16_t(-first)}) {
    for (int16_t v = int16_t(i + step); v >= e->firstWord && v <= e->wordCount; v = int16_t(v + step)) {
      int16_t paradigm = 0;
      const int16_t f = Cat(e, v) == 'v' ? FirstVerbForm(e, v, &paradigm) : 0;
      if (paradigm == 0) continue;
      if (f >= 2 && f <= 7) return int16_t(f + 6);    // future: present
      if (f >= 8 && f <= 19) return f;                // present, imperfect
      if (f >= 20 && f <= 25) return int16_t(f - 6);  // preterite: imperfect
      return 0;
    }
  }
  return 0;
}

// Word i is an -ing word after the time connector i-1, read as an adverbial
// or a nominal infinitive; one already built with its clitic stays. The
// adverbial -ing words coordinated with it by a conjunction ("creating or
// deleting") take the same form.
void IngAfterTimeConnector(CEngine* e, int16_t i) {
  const int16_t c = int16_t(i - 1);
  if (FindVerbVariant(e, i, -1) == 0) return;
  int16_t form = kInfinitiveForm;
  if (AllTranslationsAre(e, c, kWhileText) == 0) {
    SetWordTranslation(e, c, "al", kAltFixedParadigm, 0);
  } else {
    const int16_t f = WhileForm(e, i);
    form = f != 0 ? f : kGerundForm;
    if (f == 0) SetWordTranslation(e, c, "", kAltFixedParadigm, 0);
  }
  SetWordFormCode(e, i, form);
  for (int16_t j = int16_t(i + 2); j <= e->wordCount && Cat(e, j - 1) == 'c' && Cat(e, j) == 'g' &&
                                   record_access::Sub(e, j) == 'g' && At(e, j, 22) == '?' &&
                                   FindVerbVariant(e, j, -1) != 0;
       j = int16_t(j + 2))
    SetWordFormCode(e, j, form);
}

// The connector "since" at i whose clause has a present indicative (not
// the perfect of haber) or a future reads as a reason. A verb word without
// a verb item (the "do" of a negation) is passed over.
void SinceBeforePresent(CEngine* e, int16_t i) {
  for (int16_t v = int16_t(i + 1); v <= e->wordCount && !In(Cat(e, v), ".,;:!?j"); ++v) {
    int16_t paradigm = 0;
    const int16_t f = Cat(e, v) == 'v' ? FirstVerbForm(e, v, &paradigm) : 0;
    if (paradigm == 0) continue;
    if (paradigm != kHaberParadigm && f >= 2 && f <= 13)
      SetWordTranslation(e, i, i == e->firstWord ? "como" : "ya que", kAltFixedParadigm, 0);
    return;
  }
}

}  // namespace

void FormIngAfterTimeConnector(CEngine* e, int16_t i) {
  if (i == e->firstWord || i < 2 || i > e->wordCount || Cat(e, i - 1) != 'j' || At(e, i - 1, 5) != kTimeConnector ||
      record_access::Sub(e, i) != 'g')
    return;
  if (Cat(e, i) == 'n' || (Cat(e, i) == 'g' && At(e, i, 22) == '?')) IngAfterTimeConnector(e, i);
}

namespace {

// "any" standing for its noun: "ninguno" after a "not" or "never" of its
// clause, "alguno" in a question, else "cualquiera" ("I don't want any.": No
// quiero ninguno., was No quiero cualquier.).
void AnyWithoutNoun(CEngine* e, int16_t i) {
  if (Cat(e, i) != 'm' || std::strcmp(e->words[i].translation, "cualquier#") != 0) return;
  bool negated = false;
  for (int16_t j = int16_t(i - 1); j >= e->firstWord && j >= 1 && !In(Cat(e, j), ",.;:?!"); --j)
    negated = negated || (Cat(e, j) == 'd' && In(At(e, j, 5), "nN"));
  bool question = false;
  for (int16_t j = int16_t(i + 1); j <= e->wordCount && !question && !In(Cat(e, j), ".;:!"); ++j)
    question = Cat(e, j) == '?';
  SetWordTranslation(e, i, negated ? "ninguno" : question ? "alguno" : "cualquiera", kAltFixedParadigm, 0);
}

void RunFirstPass(CEngine* e) {
  for (int16_t i = e->firstWord; i <= e->wordCount; ++i) {
    const unsigned char c1 = Cat(e, i);
    const unsigned char c2 = record_access::Sub(e, i);
    if (c1 == '0' && c2 == '0') continue;
    if (c1 == '0' || c1 == 'd') FilterVariantsByMarker(e, 0, 25, i);
    if (In(c1, "vezi")) {
      FilterVariantsByMarker(e, 0, '^', i);
      FilterVariantsByMarker(e, 0, ']', i);
    }
    const bool afterConnector = i != e->firstWord && i - 1 >= 1 && Cat(e, i - 1) == 'j';
    FormIngAfterTimeConnector(e, i);
    if (c1 == 'g' && c2 == 'g') {
      if (afterConnector && At(e, i, 22) == '?' && At(e, i - 1, 5) == 't')
        SetWordTranslation(e, int16_t(i - 1), kOnceText, kAltFixedParadigm, 0);
      KeepVerbTranslations(e, i);
    }
    if (c1 == 'j' && (c2 == 'h' || c2 == 0xA1)) DropAdjectiveTranslations(e, i);
    if (c1 == 'j' && At(e, i, 5) == kSinceClass) SinceBeforePresent(e, i);
    if (c1 == 'm' && At(e, i, 12) == 0xEF) Put(e, i, kPosCaseLetter, ' ');
    MoveCurrencySign(e, i);
    AsWellAsComparison(e, i);
    AloneFormWithoutNoun(e, i);
    AnyWithoutNoun(e, i);
    StrandedPreposition(e, i);
    GiveSuperlativeArticle(e, i);
    KeepPlainTranslations(e, i, "");
  }
  for (int16_t i = e->firstWord; i <= e->wordCount; ++i) PutVerbBeforeSubject(e, i);
}

// Pass 2, step 1: items marked 0x1E go onto the verb item before them; a
// mark left over is dropped.
void AttachMarkedEnclitics(CEngine* e, WordRecord* w) {
  // Every item the step changes holds the mark: a text without it is left as it is.
  if (std::memchr(w->translation, '\x1E', strnlen(w->translation, sizeof w->translation)) == nullptr) return;
  CRecordList word(e, w);
  AlternativesList* list = word.list;
  if (list == nullptr) return;
  bool changed = false;
  for (int start = CountParts(list) > 0 ? 0 : -1; start >= 0; start = NextAlternativeStart(list, start)) {
    for (int j = start; j < GetAlternativeEnd(list, start); ++j) {
      AlternativePart& verb = list->parts[j];
      const AlternativePart& clitic = list->parts[j + 1];
      if (!IsVerbParadigm(e, verb.paradigm) || clitic.text[0] != '\x1E' || clitic.paradigm != kAltFixedParadigm)
        continue;
      char stem[kWordFormSize];
      CopyString(verb.text, stem, kWordFormSize - 1);
      int16_t paradigm = verb.paradigm;
      int16_t form = verb.form;
      if (AttachEncliticToForm(e, clitic.text + 1, "", stem, &paradigm, &form) == 0) continue;
      SetPartText(list, j, stem, -1);
      verb.paradigm = paradigm;
      verb.form = form;
      DeletePart(list, j + 1);
      changed = true;
    }
    // Every item of the variant, its last one too: a mark never prints.
    for (int j = start; j <= GetAlternativeEnd(list, start); ++j) {
      if (list->parts[j].text[0] != '\x1E') continue;
      CutPartText(list, j, 1, 0);
      changed = true;
    }
  }
  if (changed) word.Store(w);
}

// The form code u builds on paradigm p ("&" marks a missing form).
bool FormExists(CEngine* e, int16_t paradigm, int16_t form) {
  char out[kWordFormSize];
  BuildWordForm(e, "", paradigm, form, out, kFormMissingAlone);
  return out[0] != '&';
}

// Pass 2, step 2: a form the paradigm cannot build is replaced, or the item
// becomes fixed text.
void RepairForms(CEngine* e, int16_t i) {
  WordRecord* w = &e->words[i];
  const int adjectiveBase = AdjectiveBase(), verbBase = VerbBase(), verbEnd = VerbEnd();
  for (int k = 0; k < kWordArraySize && w->paradigms[k] != 0; ++k) {
    const int16_t p = w->paradigms[k];
    if (p == kAltFixedParadigm) continue;
    const int16_t u = w->forms[k] > 1000 ? int16_t(w->forms[k] - 1000) : w->forms[k];
    const bool valid = u >= 1 && ((p <= adjectiveBase && u <= NounFormCount()) ||
                                  (p > adjectiveBase && p <= verbBase && u <= AdjectiveFormCount()) ||
                                  (p > verbBase && p <= verbEnd && u <= VerbFormCount() + 3));
    if (valid && FormExists(e, p, u)) continue;
    if (p > adjectiveBase && p <= adjectiveBase + AdjectiveParadigmCount() && u >= 1 && u <= 4) {
      const int16_t other = u <= 2 ? int16_t(u + 2) : int16_t(u - 2);
      if (FormExists(e, p, other)) {
        w->forms[k] = other;
        continue;
      }
    }
    int16_t replacement = 1;
    if (p > verbBase && p <= verbEnd) {
      const unsigned char c = Cat(e, i);
      if (c == 'e') replacement = 61;
      else if (c == 'g') replacement = 62;
      else if (c == 'v') replacement = At(e, i, 4) == 'p' ? 16 : 10;
    } else if (p > verbEnd) {
      replacement = u;
    }
    w->forms[k] = replacement;
    if (!FormExists(e, p, replacement)) {
      w->forms[k] = 0;
      w->paradigms[k] = kAltFixedParadigm;
    }
  }
}

// Pass 2, step 3: a clitic pronoun in front of a verb item goes behind it.
void AttachLeadingPronouns(CEngine* e, WordRecord* w) {
  // A pronoun stands before a joining or plain blank of the text.
  if (std::strpbrk(w->translation, "\x01 ") == nullptr) return;
  CRecordList word(e, w);
  AlternativesList* list = word.list;
  if (list == nullptr) return;
  bool changed = false;
  for (int start = CountParts(list) > 0 ? 0 : -1; start >= 0; start = NextAlternativeStart(list, start)) {
    AlternativePart& item = list->parts[start];
    const char* cut = std::strchr(item.text, '\x01');
    if (cut == nullptr) cut = std::strchr(item.text, ' ');
    if (cut == nullptr || cut == item.text) continue;
    char pronoun[kAltPartTextSize + 2] = " ";
    std::memcpy(pronoun + 1, item.text, size_t(cut - item.text));
    pronoun[cut - item.text + 1] = ' ';
    pronoun[cut - item.text + 2] = '\0';
    if (std::strstr(kCliticPronouns, pronoun) == nullptr) continue;
    char stem[kWordFormSize];
    CopyString(cut + 1, stem, kWordFormSize - 1);
    pronoun[cut - item.text + 1] = '\0';
    int16_t paradigm = item.paradigm;
    int16_t form = item.form;
    if (AttachEncliticToForm(e, pronoun + 1, "", stem, &paradigm, &form) == 0) continue;
    SetPartText(list, start, stem, -1);
    item.paradigm = paradigm;
    item.form = form;
    changed = true;
  }
  if (changed) word.Store(w);
}

void RunSecondPass(CEngine* e) {
  for (int16_t i = e->firstWord; i <= e->wordCount; ++i) {
    if (!record_access::Valid(e, i)) continue;
    AttachMarkedEnclitics(e, &e->words[i]);
    RepairForms(e, i);
    AttachLeadingPronouns(e, &e->words[i]);
  }
}

}  // namespace

void ApplyCurrencySign(CEngine* e) {
  for (int16_t i = e->firstWord; i <= e->wordCount; ++i) {
    if (!record_access::Valid(e, i)) continue;
    const unsigned char sign = At(e, i, kPosCurrencySign);
    if (sign != kPoundSign && sign != kEuroSign) continue;
    for (char* c = e->words[i].translation; *c != '\0'; ++c)
      if (*c == '$') *c = static_cast<char>(sign);
  }
}

void PostProcessSentence(CEngine* e) {
  if (e->words == nullptr) return;
  RunFirstPass(e);
  AdjustSpanishOrthography(e);
  RunSecondPass(e);
  ApplyCurrencySign(e);
}

}  // namespace en_es
