// Verb forms used as noun heads (an English gerund or infinitive) and the
// participles or gerunds that follow a noun.
#include <cstdio>
#include <cstring>

#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/word_variants.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/articles.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/noun_group_words.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"

namespace en_es {

using namespace noun_words;

namespace {

// Item k of the list realised at form, as fixed text.
void RealiseItem(CEngine* e, AlternativesList* list, int k, int16_t form) {
  // The text is built in a local buffer from the item's old stem and paradigm before either is
  // replaced. Marking the item as fixed text afterwards keeps a later inflection pass from adding
  // a second ending.
  char out[kWordFormSize] = {};
  AlternativePart& p = list->parts[k];
  BuildWordForm(e, p.text, p.paradigm, form, out, 0);
  SetPartText(list, k, out, -1);
  p.paradigm = kAltFixedParadigm;
  p.form = 0;
}

// Keeps the thousands of a form code, so 1700 gives 1000 and 61 gives 0; callers add a new base
// form to it.
int16_t FlagPart(int16_t form) { return int16_t(form - form % 1000); }

// Runs from the element's start to its head. An invalid head or a start of 0 changes nothing.
void AgreeElementWords(CEngine* e, int16_t k, const AgreementFeatures& value) {
  const int16_t h = Head(e, k);
  if (!Valid(e, h)) return;
  for (int16_t w = GetElementStart(e, k); w <= h && w > 0; ++w) AgreeWordVariants(e, w, value);
}

// The participle form of the possessor's person code c.
int16_t ParticipleFormFor(CEngine* e, int16_t c, int16_t r, bool feminineNoun) {
  // Codes 8 and 10 are the singular ones and switch the number to 'e'; the other codes keep the
  // plural 'm'. Code 8 is masculine here whatever the noun, while 10 turns feminine for a feminine
  // noun or a possessor with sub-letter 'm'.
  char n = 'm', g = feminineNoun ? 'f' : 'm';
  if (c == 8) {
    n = 'e';
    g = 'm';
  } else if (c == 10) {
    n = 'e';
    g = (Sub(e, r) == 'm' || feminineNoun) ? 'f' : 'm';
  }
  return SelectPronounForm(e, 61, n, g);
}

// The Spanish subject pronoun of a possessive determiner's person letter
// (position 6): "his having left" is "el que \x82l ha dejado". "its" has none.
const char* PossessorSubject(unsigned char person) {
  // The pronoun has to fit the form SelectVerbalFormCode picks for the same letter: "usted" goes
  // with 10, the third person singular, "nosotros" with 11 and "ellos" with 13.
  switch (person) {
    case 'h': return "\x82l";
    case 'y': return "usted";
    case 'O': return "nosotros";
    case 't': return "ellos";
    case 'i': return "";
    default: return "yo";
  }
}

}  // namespace

// The codes count persons from 8 in the singular and 11 in the plural. Sub-letter 'm' is tested
// before 'O' and 't', so it gives 10 whatever position 6 holds.
int16_t SelectVerbalFormCode(CEngine* e, int16_t i) {
  const unsigned char p6 = At(e, i, 6);
  if (p6 == 'i' || Sub(e, i) == 'm') return 10;
  if (p6 == 'O') return 11;
  if (p6 == 't') return 13;
  if (p6 == 'y' || p6 == 'h') return 10;
  return 8;
}

// Turns the verb heading element k into "el que" with a finite form, or into an infinitive used as
// a noun. A result of 0 does not mean that nothing changed: step 5 stores the edited items and
// then returns 0, without agreement, articles or the write-back of the code.
int16_t TransferVerbalHead(CEngine* e, int16_t k) {
  if (e == nullptr) return 0;
  const int16_t h = Head(e, k);
  if (!Valid(e, h)) return 0;
  // 1. The infinitive item.
  WorkingCode wc;
  if (!wc.ok()) return 0;
  // The changes to the head's code are collected in this copy and reach the word only through
  // WriteBackCode at the end, so an early return drops them.
  std::memcpy(wc.get(), e->words[h].code, kCodeSize);
  wc.get()[kCodeSize] = '\0';
  for (int p = 28; p <= 30; ++p) wc.put(p, ' ');
  CWordItems items(e, h);
  const bool single = items.list != nullptr && CountAlternatives(items.list) == 1;
  // Finds the first verb item whose base form is 700, with or without flags (1700 % 1000 is also
  // 700). An item marked '+' is passed over unless the word has only one alternative.
  auto findInfinitive = [&]() {
    for (int j = 0; j < items.Count(); ++j) {
      const AlternativePart& p = items.Item(j);
      if (!IsVerbParadigm(e, p.paradigm) || p.form % 1000 != 700) continue;
      const char* marks = GetAlternativeMarks(items.list, j);
      if (single || marks == nullptr || marks[0] != '+') return j;
    }
    return -1;
  };
  // Leaves before the first edit, so a word without an infinitive item stays untouched.
  if (findInfinitive() < 0) return 0;
  // 2. An adverb before the head goes behind it.
  int16_t r = int16_t(h - 1);
  const int16_t twoBack = Head(e, k - 2);
  if (r > 1 && Cat(e, r) == 'd' && Valid(e, twoBack) &&
      (AtIn(e, twoBack, 1, "pc,") || AtIn(e, twoBack, 3, "rdR") || AtIn(e, twoBack, 24, "rdR"))) {
    CWordItems adverb(e, r);
    if (adverb.Count() > 0) {
      // Only the adverb's first alternative is copied, but it is appended to each alternative of
      // the verb, so whichever is chosen later carries it.
      const int end = GetAlternativeEnd(adverb.list, 0);
      for (int start = 0; start >= 0; start = NextAlternativeStart(items.list, start))
        for (int a = 0; a <= end; ++a)
          AddPartToAlternative(items.list, start, adverb.Item(a).text, adverb.Item(a).paradigm, adverb.Item(a).form);
    }
    // The adverb now stands in the verb's own items, so its word is emptied to keep it from
    // appearing twice. The record itself stays and word indexes remain valid.
    SetWordTranslation(e, r, "", kAltFixedParadigm, 0);
  }
  // 3. A possessor with an adverb.
  const int16_t before = Head(e, k - 1);
  if (Valid(e, before) &&
      ((AtIn(e, before, 1, "ms") && At(e, before, 5) == 'p') || (Cat(e, before) == 'n' && At(e, before, 5) == 's')) &&
      h > 1 && Cat(e, r) == 'd') {
    CWordItems adverb(e, r);
    if (adverb.Count() > 0) {
      // Room for the item's text, the added space and the terminator.
      char text[kAltPartTextSize + 2];
      std::strcpy(text, adverb.Item(0).text);
      std::strcat(text, " ");
      for (int start = 0; start >= 0; start = NextAlternativeStart(items.list, start))
        InsertPartText(items.list, start, text, 0);
    }
    SetWordTranslation(e, r, "", kAltFixedParadigm, 0);
    // The adverb is used up; from here r is the possessor, which the person, agreement and article
    // steps read.
    r = before;
  }
  const bool nounPossessor = Cat(e, r) == 'n' && At(e, r, 5) == 's';
  // Looked up again, and the items counted only now, because the adverb steps may have changed the
  // list.
  const int infinitive = findInfinitive();
  const int count = items.Count();
  // A possessive noun alone does not lead here; without 'i' at 1138 it takes the infinitive in
  // step 5 and gets its articles in step 7.
  if ((Valid(e, r) && AtIn(e, r, 1, "ms") && At(e, r, 5) == 'p') || wc.at(1138) == 'i') {
    // 4. A finite form after the possessor, "el que" in front.
    if (Cat(e, r) == 'a') --r;
    Put(e, h, 1139, At(e, r, 6));
    int16_t c;
    AgreementFeatures possessor;
    bool feminine = false;
    if (Cat(e, r) == 'n' && At(e, r, 5) == 's') {
      DeriveWordAgreement(e, r, &possessor, 1);
      feminine = possessor.gender == 'f';
      // Same scale as SelectVerbalFormCode: a third person plural gives 8 + 3 + 2 = 13, a third
      // person singular 8 + 2 = 10.
      c = int16_t(8 + (possessor.number == 'm' ? 3 : 0) + (possessor.person == '3' ? 2 : 0) +
                  (possessor.person == '2' ? 1 : 0));
    } else {
      c = SelectVerbalFormCode(e, r);
    }
    int16_t current = c;
    for (int j = infinitive; j < count; ++j) {
      AlternativePart& p = items.Item(j);
      if (!IsVerbParadigm(e, p.paradigm) || p.form == 61) continue;
      // The flags of the old form are kept: with c = 10, an item of form 1700 is realised at 1010.
      RealiseItem(e, items.list, j, int16_t(current + FlagPart(p.form)));
      // 'Z' and 'H' mean that a second verb item belongs to the one just realised. For 'Z' it
      // becomes a participle agreeing with the possessor, for 'H' it keeps its own form. Setting j
      // to n steps over the pair, so the next round does not make the second item finite.
      const unsigned char z = At(e, h, 1136);
      if (z != 'Z' && z != 'H') continue;
      for (int n = j + 1; n < count; ++n) {
        if (!IsVerbParadigm(e, items.Item(n).paradigm)) continue;
        RealiseItem(e, items.list, n, z == 'Z' ? ParticipleFormFor(e, c, r, feminine) : items.Item(n).form);
        j = n;
        break;
      }
    }
    // A noun keeps its text and "el que" goes in front of its group. With the head of element k -
    // 2 at word 3 and before = 5, r = 5 puts it at word 4, and r = 6 at word 6.
    const bool rNoun = Cat(e, r) == 'n' && At(e, r, 5) == 's';
    if (rNoun)
      PrependWordToTranslation(e, r < before + 1 ? int16_t(Head(e, k - 2) + 1) : int16_t(before + 1), "el que",
                               kAltFixedParadigm, 1);
    else {
      // The possessor is the subject of the verb: its pronoun follows "el que".
      const char* subject = PossessorSubject(At(e, r, 6));
      char text[32];
      std::snprintf(text, sizeof text, "el que%s%s", subject[0] != '\0' ? " " : "", subject);
      SetWordTranslation(e, r, text, kAltFixedParadigm, 1);
    }
    Put(e, r, 4, '0');
    const int16_t next = Head(e, k + 1);
    if (Cat(e, next) == 'n' && At(e, next, 6) == 't' && At(e, next, kPosArticleMark) == 'i')
      Put(e, next, kPosArticleMark, 'X');
  } else {
    // 5. The infinitive as a noun.
    for (int j = 0; j < count; ++j) {
      AlternativePart& p = items.Item(j);
      if (!IsVerbParadigm(e, p.paradigm) || p.paradigm != 902) continue;
      // RealiseItem leaves fixed text with form 0, so the noun paradigm must be set after it. Form
      // 1 is the infinitive ending; 1700 is realised at 1001.
      RealiseItem(e, items.list, j, int16_t(1 + FlagPart(p.form)));
      p.paradigm = int16_t(NounBase() + 1);
      p.form = 1;
    }
    const bool verbal = AtIn(e, h, 1136, "ZH") || At(e, h, 4) == 'M' || At(e, h, 1104) == 'H';
    if (!(verbal && At(e, h, kPosGerundNoun) != 'i')) {
      items.Store();
      return 0;
    }
  }
  // 6.
  items.Store();
  // The list is a working copy, so it is stored before the agreement and article steps work on the
  // word records.
  const int16_t next = Head(e, k + 1);
  if (Cat(e, next) == 'n') Put(e, next, 36, 'X');
  // 7. Agreement and articles.
  int32_t flags = 0;
  if (nounPossessor && Cat(e, r) == 'n') {
    AgreementFeatures singular;
    WriteAgreementToCode(&singular, wc.get(), 2);
    AgreementFeatures possessor;
    DeriveWordAgreement(e, r, &possessor, 1);
    for (int16_t w = GetElementStart(e, k); w <= r && w > 0; ++w) AgreeWordVariants(e, w, possessor);
    // A following adjective element agrees with the possessor, except after a 'Z' head.
    if (At(e, h, 1136) != 'Z' && Cat(e, next) == 'a') AgreeElementWords(e, int16_t(k + 1), possessor);
    char buffer[8] = {};
    const char g = static_cast<char>(possessor.gender), n = static_cast<char>(possessor.number);
    ChooseIndefiniteArticle(e, int16_t(before + 1), r, g, n, buffer);
    // A result of one character or none counts as no article.
    if (std::strlen(buffer) > 1) PrependGluedText(e, r, buffer);
    ChooseDefiniteArticle(e, GetElementStart(e, k), r, g, n, "", &flags);
  } else if (GetElementStart(e, k) < GetElementWord(e, k) && AtIn(e, r, 1, "aeg")) {
    // An infinitive used as a noun takes the masculine singular article.
    ChooseDefiniteArticle(e, GetElementStart(e, k), h, 'm', 'e', "", &flags);
  } else {
    AgreementFeatures fallback;
    // Codes 11 and 13 are the plural ones.
    if (SelectVerbalFormCode(e, r) > 10) fallback.number = 'm';
    if (Cat(e, r) == 's' && Sub(e, r) == 'm') fallback.gender = 'f';
    fallback.formCode = 0;
    if (At(e, h, 1136) != 'Z' && Cat(e, next) == 'a') AgreeElementWords(e, int16_t(k + 1), fallback);
  }
  // 8.
  WriteBackCode(e, h, wc.get());
  return 1;
}

int16_t TransferParticipleModifier(CEngine* e, int16_t w, int16_t el, AgreementFeatures value) {
  if (e == nullptr || !Valid(e, w)) return 0;
  const char number = static_cast<char>(value.number), gender = static_cast<char>(value.gender);
  WordRecord& word = e->words[w];
  // Moves third person singular to plural in the arrays. Only an exact 10 matches, so a flagged
  // 1010 stays, and the first paradigm of 0 ends the list.
  if (number == 'm')
    for (int j = 0; j < kWordArraySize && word.paradigms[j] != 0; ++j)
      if (IsVerbParadigm(e, word.paradigms[j]) && word.forms[j] == 10) word.forms[j] = 13;
  const int16_t next = Head(e, el + 1);
  if (At(e, w, 4) == 'M' && Valid(e, next) && Cat(e, next) == 'a' && At(e, w, 1104) != 'H')
    SetWordTranslation(e, w, "", kAltFixedParadigm, 0);
  if (At(e, w, 1136) == 'Z') {
    CWordItems items(e, w);
    const int16_t before = Head(e, el - 1);
    if (el < 2 || !Valid(e, before) || At(e, before, 1327) != 'e') {
      // The letter at 1327 of the preceding head decides: without 'e' only the clitic state is
      // set, with it each alternative gains a 902 item with an empty stem, whose text comes wholly
      // from the paradigm's ending.
      Put(e, w, kPosCliticState, '0');
    } else if (items.list != nullptr) {
      for (int start = 0; start >= 0; start = NextAlternativeStart(items.list, start))
        InsertPart(items.list, start, "", 902, 13, 0);
    }
    for (int j = 0; j < items.Count(); ++j)
      if (IsVerbParadigm(e, items.Item(j).paradigm) && items.Item(j).form == 61)
        RealiseItem(e, items.list, j, SelectPronounForm(e, 61, number, gender));
    if (items.Count() > 0) items.Store();
  }
  const int16_t second = Head(e, el + 2);
  if (At(e, w, 4) == 'M' || (At(e, w, 1136) == 'Z' && AtIn(e, next, 1, ",c") && Cat(e, second) == 'a')) {
    // Adjectives joined by a comma or conjunction are taken in steps of two: el + 1, el + 3, el +
    // 5. The chain ends at the first link that does not fit, and the guard bounds it by the
    // element slots.
    int16_t m = At(e, w, 4) == 'M' ? int16_t(el + 1) : int16_t(el + 2);
    for (int guard = 0; guard < kElementSlots && Cat(e, Head(e, m)) == 'a'; ++guard) {
      AgreeElementWords(e, m, value);
      if (!(AtIn(e, Head(e, m + 1), 1, ",c") && Cat(e, Head(e, m + 2)) == 'a')) break;
      m = int16_t(m + 2);
    }
  }
  // Must follow the store above: it also reaches the inserted 902 item, whose 13 becomes 10 for a
  // singular noun. The participles are fixed text by then.
  SetWordFormCode(e, w, number == 'm' ? 13 : 10);
  return 1;
}

}  // namespace en_es
