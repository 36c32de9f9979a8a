// The transfer of a subordinate analysis level and its connector word.
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/synthesis/clause_transfer.h"
#include "engine/english_spanish/synthesis/governed_prepositions.h"
#include "engine/english_spanish/synthesis/infinitive_clause_transfer.h"
#include "engine/english_spanish/synthesis/subordinate_links.h"

#include <cstring>

#include "engine/english_spanish/clause/clause_stages.h"
#include "engine/english_spanish/clause/clause_transfer_preparation.h"
#include "engine/english_spanish/clause/government_pairs.h"
#include "engine/english_spanish/clause/preposition_government.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/pos_primitives.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/core/word_class.h"
#include "engine/english_spanish/synthesis/record_access.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/clause_transfer_access.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/personal_a.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {

using namespace record_access;
using namespace clause_access;

namespace {

constexpr char kQue[] = "que";
constexpr char kLoQue[] = "lo que";
constexpr char kQueAccented[] = "qu\x82";
constexpr char kComo[] = "c\xA2mo";
constexpr char kCualAccented[] = "cu\xA0l";
constexpr char kDeQuien[] = "de qui\x82n";
// Subclasses of a connector that reads as a relative word.
constexpr char kRelativeSubclasses[] = "\xA1hjrk";

// The first predicate element of the current level (0 none).
int16_t FirstPredicate(const CEngine* e) {
  const ClauseWorkspace& c = e->clause;
  const int16_t shift = c.levelPredicateShift > 0 ? c.levelPredicateShift : 0;
  return Predicate(e, c.levelPredicate[Level(e)] - shift);
}

// The word before element k (the clause's boundary word for k = 1).
int16_t HeadBefore(const CEngine* e, int k) {
  if (k - 1 >= 1) return Head(e, k - 1);
  return k == 1 ? e->clause.elementHead[0] : 0;
}

bool IsConnector(const CEngine* e, int16_t i) { return Cat(e, i) == 'j'; }

// The connector's agreement letters, written to its code at the end.
struct Letters {
  char number = 'e';
  char gender = 'm';
  char person = '3';
};

// True when an antecedent was found.
bool AgreeWithAntecedent(CEngine* e, int16_t F, int16_t j, Letters* l) {
  AgreementFeatures value;
  int16_t antecedent = 0;
  int16_t found = 0;
  AgreeRelativeWithAntecedent(e, F, j, &antecedent, &value, &found);
  char g = 0, n = 0, p = 0;
  GetAgreementLetters(&value, &g, &n, &p);
  if (g != 0) l->gender = g;
  if (n != 0) l->number = n;
  if (p != 0) l->person = p;
  return found != 0;
}

void ReadElementLetters(CEngine* e, int16_t k, Letters* l) {
  AgreementFeatures value;
  ReadNounElementAgreement(e, k, &value);
  char g = 0, n = 0, p = 0;
  GetAgreementLetters(&value, &g, &n, &p);
  if (g != 0) l->gender = g;
  if (n != 0) l->number = n;
  if (p != 0) l->person = p;
}

void SetTranslationKeepingCommaAs(CEngine* e, int16_t i, const char* text, int16_t paradigm, int16_t form) {
  if (!Valid(e, i)) return;
  const int16_t removed = RemoveLeadingComma(e, i);
  SetWordTranslation(e, i, text, paradigm, form);
  if (removed != 0) MarkCommaVariants(e, i);
}

bool IsSingleFixedItem(const CEngine* e, int16_t i) {
  const WordRecord& r = Rec(e, i);
  if (r.paradigms[0] != kAltFixedParadigm || r.forms[0] != 0) return false;
  const char* t = r.translation;
  const char* end = std::strchr(t, '#');
  return end != nullptr && end[1] == '\0' && std::memchr(t, '&', size_t(end - t)) == nullptr;
}

// "how" before an adjective or adverb is "qu\x82" (qu\x82 grande); before
// its subject and verb it stays "c\xA2mo" (How does it work?: \xA8C\xA2mo
// funciona?).
}  // namespace

bool MakeHowQueBeforeDegree(CEngine* e, int16_t how, int16_t next) {
  if (!Valid(e, how) || Sub(e, how) != 'h' || AllTranslationsAre(e, how, kComo) == 0 || !IsSingleFixedItem(e, how) ||
      !In(HeadCat(e, next), "ad"))
    return false;
  SetWordTranslation(e, how, kQueAccented, kAltFixedParadigm, 0);
  return true;
}

namespace {

// Step 3, kind ' ' or 'v' before an infinitive: "para" in front of the
// level's first word unless the infinitive says otherwise.
void PutParaBeforeInfinitive(CEngine* e, int16_t c, int16_t W1) {
  if (Sub(e, c) == 'j' || At(e, c, 1310) == 'i' || At(e, c, 1143) == '-') return;
  WordRecord* r = Writable(e, W1);
  if (r == nullptr) return;
  if (r->translation[0] == '@')
    SetWordTranslation(e, W1, "para", kAltFixedParadigm, 0);
  else
    PrependTextToTranslation(e, W1, "para ", 0, 0);
}

// The infinitive at F is the subject of the level's predicate P1 itself, or
// with the noun or pronoun right after it that stands before the predicate
// ("to learn Spanish is hard": aprender espa\xA4ol es duro): no "para".
bool IsInfinitiveSubject(CEngine* e, unsigned char kind, int16_t F, int16_t subject, int16_t P1) {
  if (kind != ' ' || subject == 0) return false;
  if (subject == F) return true;
  return subject == F + 1 && P1 == subject + 1 && In(HeadCat(e, subject), "mn");
}

// The connector rules of the 'k' kind on the subject's head a; the level's
// first element is the subject element while they run.
void RunSubjectConnectorRules(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t F = c.levelFirst[L];
  const int16_t a = Head(e, F);
  const int16_t P = FirstPredicate(e);
  const int16_t hp = Head(e, P);
  unsigned char a2 = Sub(e, a);
  if (a2 == 'j') a2 = (At(e, a, 1327) != 'b' && At(e, hp, 3) != 'm') ? 'H' : 'O';
  // "how" asks the manner, not the thing "what" asks: it stays "c\xA2mo"
  // before its verb, whose subject is the noun or pronoun after it (How is
  // it?: \xA8C\xA2mo est\xA0?, not \xA8Qu\x82 es?; How are they?: \xA8C\xA2mo est\xA0n?).
  if (a2 == 'h' && IsSourceWord(e, a, "how") && Cat(e, hp) == 'v') {
    if (In(HeadCat(e, P + 1), "nm")) c.levelSubject[L] = int16_t(P + 1);
    return;
  }
  Letters l;
  if (a2 == 'h' && (At(e, hp, 14) == 'r' || At(e, hp, 9) == '1') && IsInQuestion(e, a) != 0 && HeadCat(e, P + 1) == 'n') {
    SetWordTranslation(e, a, kCualAccented, int16_t(AdjectiveBase() + 4), 1);
    c.levelSubject[L] = int16_t(P + 1);
    if (WordRecord* r = Writable(e, a))
      r->forms[0] = SelectPronounForm(e, r->forms[0], static_cast<char>(HeadAt(e, P + 1, 1340)),
                                      static_cast<char>(HeadAt(e, P + 1, 1342)));
    return;
  }
  if (a2 == 'h' && At(e, a, 5) == 'q' && Rec(e, a).paradigms[0] != kAltFixedParadigm) {
    // "how many" on its own keeps its word, plural ("\xA8cu\xA0ntos hay?").
    if (WordRecord* r = Writable(e, a)) r->forms[0] = SelectPronounForm(e, r->forms[0], 'm', 'm');
    Put(e, a, 1340, 'm');
    Put(e, a, 1342, 'm');
    return;
  }
  if (a2 == 'h' || a2 == 'H') {
    SetWordTranslation(e, a, kQueAccented, kAltFixedParadigm, 0);
    if (Sub(e, a) == 'h' && IsInQuestion(e, a) == 0)
      SetWordTranslation(e, a, kLoQue, kAltFixedParadigm, 0);
    else
      Put(e, a, 1354, 'a');
    Put(e, a, 1342, 'm');
    return;
  }
  const bool found = AgreeWithAntecedent(e, F, F, &l);
  WordRecord* r = Writable(e, a);
  if (r == nullptr) return;
  if (Sub(e, a) == 'r' && l.number == 'm' && r->forms[0] == 1) r->forms[0] = 2;
  if (Cat(e, a) == kCategoryAF || Sub(e, a) == 'j') {
    if (e->lastAgreementElement != 0 || At(e, a, 1070) == 'S') {
      SetWordTranslation(e, a, kQue, kAltFixedParadigm, 0);
    } else {
      SetWordTranslation(e, a, kLoQue, kAltFixedParadigm, 0);
      l.gender = 'm';
      l.number = 'e';
      l.person = '3';
      SetConnectorCode(e, a);
    }
  }
  if (!found || Sub(e, a) == 'r') {
    if (At(e, hp, 3) == 'm' && At(e, a, 9) != 's' && Sub(e, a) == kConnectorSubclassA1 &&
        IsAdjectiveParadigm(e, r->paradigms[0])) {
      l.number = 'm';
      r->forms[0] = 3;
    }
  } else {
    SetWordTranslation(e, a, kQue, kAltFixedParadigm, 0);
  }
  if (IsConnector(e, a) && Sub(e, a) == 'r') {
    // A personal relative right after a noun outside a question has that
    // noun for its antecedent even when the noun's data says nothing of
    // animacy ("the teacher who came": que).
    const bool afterNoun = F > 1 && HeadCat(e, F - 1) == 'n' && IsInQuestion(e, a) == 0;
    if (found || afterNoun)
      SelectVariantsByMarker(e, a, '\x0F', 1, nullptr);
    else
      Put(e, a, 1354, 'a');
  }
  if (At(e, a, 1327) != 'b') MarkCualAfterPreposition(e, F, &l.number, &l.gender, &l.person);
  if (Sub(e, a) == 'h' && AtIn(e, Head(e, P + 1), 1, "nm") && r->paradigms[0] != kAltFixedParadigm) {
    if (std::strcmp(Rec(e, hp).translation, "-#") == 0) SetWordTranslation(e, hp, "@", kAltFixedParadigm, 0);
  } else {
    Put(e, a, 1340, static_cast<unsigned char>(l.number));
    Put(e, a, 5, static_cast<unsigned char>(l.person));
    Put(e, a, 1342, static_cast<unsigned char>(l.gender));
  }
}

// The connector rules of a "that"-clause and of relative connectors (step 5).
void RunRelativeConnectorRules(CEngine* e, int16_t F, int16_t G, int16_t verbElement, const char* V, int16_t w) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t cw = Head(e, F);
  const int16_t b0 = HeadBefore(e, F);
  const int16_t subject = c.levelSubject[L];
  const unsigned char kind = static_cast<unsigned char>(c.levelKind[L]);
  char text[kWordTranslationSize] = {};
  int16_t value = 0;
  Letters l;
  // 1. A "that"-clause keeps "que" only when nothing governs it.
  if (kind == kCategoryAF) {
    int16_t X = G;
    while (X > F && In(HeadCat(e, X), ",.:;!d?")) --X;
    int16_t k = int16_t(F - 1);
    const bool governed = (AtIn(e, b0, 1, "vig") && AtIn(e, b0, 17, "tb")) ||
                          (AtIn(e, b0, 14, "br") && AtIn(e, b0, 1, "vi")) ||
                          (Cat(e, b0) == 'a' && AtIn(e, b0, 6, "ngh")) || FindGoverningWordBefore(e, &k, 1) != 0 ||
                          Sub(e, cw) == 'j' || (CodeLetter(V, 16) == '0' && HeadCat(e, X) != 'p');
    if (governed) return;
    SetConnectorCode(e, cw);
    SetWordTranslation(e, cw, kQue, kAltFixedParadigm, 0);
    Put(e, cw, kPosSubclass, kConnectorSubclassA1);
  }
  // 2.
  if (At(e, b0, 1327) == 'a' && At(e, cw, 1327) == 'b') {
    if (F == subject)
      SetWordTranslation(e, cw, kQue, kAltFixedParadigm, 0);
    else
      Put(e, cw, kPosSubclass, 'h');
  }
  // 3. The preposition of the clause as the verb's object.
  if (Sub(e, cw) == 'j') {
    SetVerbTransitivity(e, Head(e, verbElement), '1', 1);
  } else if (CodeLetter(V, 16) != '0' && kind != 'l') {
    if (Sub(e, cw) == 'h' && At(e, b0, 1327) == 'a' && At(e, cw, 1327) == 'b')
      SetWordTranslation(e, cw, kQue, kAltFixedParadigm, 0);
    ChooseVerbObjectPreposition(e, V, &value, text, F);
    ResolveCoordinatedVerbObjects(e);
  }
  l.gender = 'm';
  l.number = 'e';
  // 4. and 5.
  if (IsWhNounConnector(e, F) == 0 || (kind != 'l' && F + 1 == subject)) {
    if (!(IsConnector(e, cw) && At(e, cw, 5) == 'p')) Put(e, cw, 1354, 'a');
    DropAdjectiveTranslations(e, cw);
    AgreeWithAntecedent(e, F, F, &l);
    MakeHowQueBeforeDegree(e, cw, F + 1);
    if (Cat(e, b0) == 'c' && At(e, cw, 10) != ' ') ReadElementLetters(e, F, &l);
    if (e->lastAntecedentElement != 0 && (At(e, cw, 5) == 'p' || Sub(e, cw) == 'r'))
      SelectVariantsByMarker(e, cw, '\x0F', 1, nullptr);
    MarkCualAfterPreposition(e, F, &l.number, &l.gender, &l.person);
  } else {
    ChooseVerbObjectPreposition(e, V, &value, text, int16_t(F + 1));
    Put(e, cw, 1195, 'a');
    const int16_t noun = Head(e, F + 1);
    if (!AtIn(e, cw, kPosSubclass, "hk")) {
      KeepAdjectiveTranslations(e, cw);
      if (Sub(e, cw) == kConnectorSubclassA1) {
        SetWordTranslation(e, cw, "cual", int16_t(AdjectiveBase() + 4), 1);
        Put(e, noun, kPosArticleLetter, 'x');
      }
    }
    // An undecided article mark is '0', or still blank on a head that the
    // main pass left without one.
    const bool deQuien = AtIn(e, noun, kPosArticleMark, "0 ") && Sub(e, cw) == 'w' && AllTranslationsAre(e, cw, kDeQuien) != 0;
    Put(e, noun, kPosArticleMark, deQuien ? 'N' : 'X');
    int32_t v = 0;
    GetWordAgreementLetters(e, noun, &l.number, &l.gender, &l.person, &v, false);
    if (WordRecord* r = Writable(e, cw); r != nullptr && r->paradigms[0] != kAltFixedParadigm)
      r->forms[0] = SelectPronounForm(e, r->forms[0], l.number, l.gender);
  }
  // 6.
  Put(e, cw, 1340, static_cast<unsigned char>(l.number));
  Put(e, cw, 1342, static_cast<unsigned char>(l.gender));
  Put(e, cw, 1242, '+');
  // 7. The preposition and the relative pronoun in place.
  int16_t after = int16_t(b0 + 1);
  while (Valid(e, after) && Cat(e, after) == 'd' && AllTranslationsAre(e, after, "") != 0 &&
         Rec(e, after).paradigms[0] == kAltFixedParadigm)
    ++after;
  if (Sub(e, after) != 'j' && Sub(e, b0 + 1) != 'j') TranslateRelativeConnector(e, text, verbElement, &value, cw);
  // 8. A wh-connector: "lo que" unless it is linked to its noun.
  const int16_t P1 = FirstPredicate(e);
  const int16_t p1First = Start(e, P1);
  if (IsConnector(e, cw) && Sub(e, cw) == 'h' && At(e, p1First, 22) != 'T' && 
      !(At(e, p1First, 14) == 'r' && Cat(e, w) == '?')) {
    text[0] = '\0';
    value = 0;
    if (AtIn(e, b0, 1, "vize") || (Cat(e, b0) == 'g' && Sub(e, b0) == 'g'))
      ChooseVerbObjectPreposition(e, CodeOf(e, b0), &value, text, F);
    // "how" keeps "c\xA2mo" ("I know how it works.": S\x82 c\xA2mo funciona.),
    // and "qu\x82" before its adjective ("How nice it is!": \xADQu\x82 bonito es!).
    const bool how = AllTranslationsAre(e, cw, kComo) != 0 || AllTranslationsAre(e, cw, kQueAccented) != 0;
    if (IsInQuestion(e, cw) == 0 && !how && (At(e, cw, 1195) != 'a' || text[0] != '\0') && At(e, cw, 10) != '@') {
      const char* t = Rec(e, b0).translation;
      const size_t n = std::strlen(t);
      const bool endsInLo = n >= 4 && std::strcmp(t + n - 4, "&lo#") == 0;
      if (!(At(e, b0, 1327) == 'a' && endsInLo)) SetWordTranslation(e, cw, kLoQue, kAltFixedParadigm, 0);
    }
    if (text[0] != '\0') PrependWordToTranslation(e, cw, text, kAltFixedParadigm, 0);
  }
}

// Kind 'w': a wh-clause as the verb's object.
void RunWhClauseRules(CEngine* e, int16_t F, int16_t verbElement, const char* V) {
  const int16_t b0 = HeadBefore(e, F);
  const int16_t cw = Head(e, F);
  char text[kWordTranslationSize] = {};
  int16_t value = 0;
  if (CodeLetter(V, 19) != 'i') {
    ChooseVerbObjectPreposition(e, V, &value, text, int16_t(F - 1));
    ResolveCoordinatedVerbObjects(e);
  }
  if (AtIn(e, b0, 1, "nm")) {
    Letters l;
    ReadElementLetters(e, int16_t(F - 1), &l);
    if (At(e, b0, 6) == 0xE4) {
      value = 4;
      SelectVariantsByMarker(e, b0, '\x0F', 1, nullptr);
    }
  }
  if (CodeLetter(V, 16) == 't' && std::strcmp(text, "a") == 0 && e->lastAgreementElement != 0 &&
      IsAnimateWord(e, Head(e, e->lastAgreementElement), 0, 0) == 0)
    text[0] = '\0';
  const int16_t firstWord = int16_t(b0 + 1);
  if (WordRecord* r = Writable(e, firstWord); r != nullptr && r->translation[0] == ',') {
    const size_t n = std::strlen(r->translation);
    std::memmove(r->translation, r->translation + (n >= 2 ? 2 : n), n >= 2 ? n - 1 : 1);
  }
  TranslateRelativeConnector(e, text, verbElement, &value, cw);
}

// The governing verb's usage and government over the level, from the code
// of the connector step.
void ResolveRelativeVerb(CEngine* e, int16_t F, int16_t G, int16_t verbElement, const char* V) {
  char code[kCodeSize + 1];
  CopyCode(code, V);
  ResolveVerbUsage(e, F, G, verbElement, code, 0);
  CopyVerbUsageLetters(e, code, verbElement);
  ResolveVerbGovernment(e, F, code, verbElement, 131, FindLinkedElement(e, verbElement, 0, 0));
}

// Kind 'p': a level that begins at a preposition before a relative word.
void RunPrepositionLevelRules(CEngine* e, int16_t F, int16_t G, int16_t verbElement, const char* V) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t cw = Head(e, F);
  const int16_t c1 = Head(e, F + 1);
  const int16_t subject = c.levelSubject[L];
  const bool relative = Sub(e, c1) == kConnectorSubclassA1 || Sub(e, c1) == 'h' || Cat(e, c1) == kCategoryAF ||
                        (IsConnector(e, c1) && AtIn(e, c1, kPosSubclass, "wk") && HeadCat(e, F + 2) == 'n' &&
                         F + 2 != subject) ||
                        (IsConnector(e, c1) && At(e, c1, 5) == 'p');
  if (!relative) {
    const int16_t mark = c.levelPredicate[L];
    if (mark > 1) {
      // The previous predicate element E2 stands where the verb usage takes
      // a verb element.
      const int16_t E2 = Predicate(e, mark - 1);
      char code[kCodeSize + 1];
      CopyCode(code, CodeOf(e, Head(e, E2)));
      ResolveVerbUsage(e, F, G, E2, code, 0);
      CopyCode(code, CodeOf(e, Head(e, E2)));
      ResolveVerbGovernment(e, F, code, verbElement, 3, -1);
    }
    // The preposition's value; no later rule of this kind reads it.
    [[maybe_unused]] const int16_t value = ConnectorPositionValue(e, cw);
    const char* t = Rec(e, cw).translation;
    if (std::strcmp(t, "@#") == 0 || std::strcmp(t, ",#") == 0) {
      AppendWordToTranslation(e, cw, "lo", kAltFixedParadigm, 0, 0, 0);
    } else {
      RemoveLeadingComma(e, cw);
      DropAdjectiveTranslations(e, c1);
      if (std::strcmp(Rec(e, c1).translation, "que#") == 0) PrependWordToTranslation(e, c1, "lo", kAltFixedParadigm, 0);
    }
    if (IsConnector(e, c1) && At(e, c1, 5) == 'w') {
      ++c.levelFirst[L];
      c.levelKind[L] = 'j';
    }
    return;
  }
  // The relative rules.
  Letters l;
  AgreeWithAntecedent(e, F, int16_t(F + 1), &l);
  ResolveRelativeVerb(e, F, G, verbElement, V);
  char text[kWordTranslationSize] = {};
  TakeConnectorTranslation(e, cw, text);
  char pronoun[kCodeSize + 1];
  if (e->lastAgreementElement != 0 && HeadValid(e, e->lastAgreementElement)) {
    CopyCode(pronoun, CodeOf(e, Head(e, e->lastAgreementElement)));
  } else {
    std::memset(pronoun, ' ', kCodeSize);
    std::memcpy(pronoun, "n00ec000o0m", 11);
    pronoun[kCodeSize] = '\0';
  }
  const int16_t noun = Head(e, F + 2);
  if (Cat(e, noun) == 'n' && F + 2 != subject && !(IsConnector(e, c1) && At(e, c1, 5) == 'p')) {
    Put(e, c1, 1195, 'a');
    if (Sub(e, c1) == kConnectorSubclassA1 || Sub(e, c1) == 'w') {
      if (Sub(e, c1) == kConnectorSubclassA1) SetWordTranslation(e, c1, "cual", int16_t(AdjectiveBase() + 4), 1);
      ReadElementLetters(e, int16_t(F + 2), &l);
      Put(e, noun, kPosArticleLetter, 'x');
      Put(e, noun, kPosArticleMark, 'X');
      SetVariantAgreement(e, c1, l.number, l.gender, 0, 0, 1);
    } else {
      TranslateRelativePronoun(e, pronoun, text, int16_t(F + 1));
    }
  } else {
    TranslateRelativePronoun(e, pronoun, text, int16_t(F + 1));
    MarkCualAfterPreposition(e, F, &l.number, &l.gender, &l.person);
  }
  Put(e, c1, 1242, '+');
  PrependTextToElement(e, int16_t(F + 1), text);
}

// A noun right before a nested clause of a subject and its verb is the
// clause's antecedent also when the verb marks no object ("The song I
// heard is old": La cancion que oi es vieja); a verb that takes its English
// subject as the indirect object ("like": gustar) is left alone.
bool IsAntecedentNoun(CEngine* e, int16_t L, int16_t F) {
  const int16_t v = Head(e, F + 1);
  return L >= 2 && Cat(e, HeadBefore(e, F)) == 'n' && AtIn(e, Head(e, F), 1, "mn") && Valid(e, v) &&
         Cat(e, v) == 'v';
}

}  // namespace

void TransferSubordinateLinks(CEngine* e, int16_t w, int16_t b) {
  if (e == nullptr || e->words == nullptr) return;
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  // 1. Preparation; the range is kept for the verb resolution.
  int16_t F = c.levelFirst[L];
  int16_t G = c.levelLast[L];
  PrepareClauseTransfer(e, &F, &G, b, &c.elementCount);
  if (G > c.elementCount) G = c.elementCount;
  c.levelFirst[L] = F;
  c.levelLast[L] = G;
  LevelRange range;
  range.first = F;
  range.last = G;
  range.lastWord = w;
  range.boundary = b;
  e->lastAgreementElement = 0;
  e->lastAntecedentElement = 0;
  // 2.
  // 2. The slot after a closed level holds no head; a real element there
  // keeps its own.
  if ((w == Head(e, G) || In(HeadCat(e, G), ".:;?!")) && G + 1 < kElementSlots && G + 1 > c.elementCount)
    c.elementHead[G + 1] = 0;
  e->pendingFormRequest = 0;
  const unsigned char kind = static_cast<unsigned char>(c.levelKind[L]);
  const int16_t cw = Head(e, F);
  const int16_t b0 = HeadBefore(e, F);
  const int16_t subject = c.levelSubject[L];
  int16_t P1 = FirstPredicate(e);
  if (P1 < F || P1 > G) P1 = 0;
  // 3. The part before the predicate; pending is the first element that
  // still waits for its transfer.
  int16_t pending = F;
  if ((kind == ' ' || kind == 'v') && Cat(e, cw) == 'i' && Sub(e, cw) != 'e' && (subject != 0 || kind == 'v')) {
    if (!IsInfinitiveSubject(e, kind, F, subject, P1))
      PutParaBeforeInfinitive(e, cw, F == 1 ? int16_t(b + 1) : int16_t(b0 + 1));
    ResetDefaultAgreementLetters(e);
    char code[kLevelCodeSize];
    CopyCode(code, CodeOf(e, cw));
    int16_t h = 0;
    if (kind == 'v' || HeadCat(e, subject) == 'i')
      h = P1 != 0 ? int16_t(P1 - 1) : G;
    else
      h = int16_t(subject - 1);
    int16_t start = F;
    if (h >= F) TransferInfinitiveClause(e, code, &start, h, w);
    pending = int16_t(h + 1 > F ? h + 1 : F);
  } else if (kind == 'i') {
    ResetDefaultAgreementLetters(e);
    pending = P1 != 0 ? P1 : F;
  } else if (kind == 'k' && subject != 0 && (HeadCat(e, subject) == kCategoryAF || HeadCat(e, subject) == 'j')) {
    // The rules may move the subject; the first element comes back as it was.
    const int16_t savedFirst = c.levelFirst[L];
    c.levelFirst[L] = subject;
    RunSubjectConnectorRules(e);
    c.levelFirst[L] = savedFirst;
  }
  // 4. The predicate part goes through the infinitive-clause transfer,
  // whose end transfers the predicate's verb element with its objects and
  // stores its clitics. Before a finite predicate the clause transfer runs
  // even over an empty stretch: its predicate phase gives the verbs their
  // agreement with the subject and drops what the subject steps drop.
  if (P1 != 0) {
    if (Cat(e, Head(e, P1 - 1)) == 'd' && HeadAt(e, P1 - 1, 5) == 'n') e->pendingFormRequest = 1;
    const bool infinitive = HeadCat(e, P1) == 'i';
    if (infinitive ? pending < P1 : pending <= P1) TransferClauseEntry(e, pending, int16_t(P1 - 1), w);
    if (infinitive || pending <= P1) {
      char code[kLevelCodeSize];
      CopyCode(code, CodeOf(e, Head(e, P1)));
      int16_t start = P1;
      TransferInfinitiveClause(e, code, &start, G, w);
    } else if (pending <= G) {
      TransferClauseEntry(e, pending, G, w);
    }
  } else if (pending <= G) {
    TransferClauseEntry(e, pending, G, w);
  }
  FinishSubordinateLevel(e);
  // 5. The connector.
  const int16_t verbElement = e->firstUsageElement != 0 ? e->firstUsageElement : P1;
  char V[kCodeSize + 1];
  if (e->firstUsageElement != 0) {
    CopyCode(V, CodeOf(e, Head(e, e->firstUsageElement)));
  } else {
    std::memset(V, '0', kCodeSize);
    V[kCodeSize] = '\0';
  }
  const unsigned char k2 = static_cast<unsigned char>(c.levelKind[L]);
  const bool relativeKind =
      k2 == kCategoryAF || (In(Sub(e, cw), kRelativeSubclasses) && (k2 == 'j' || k2 == 'l' || k2 == kConnectorSubclassA1)) ||
      (IsConnector(e, cw) && AtIn(e, cw, kPosSubclass, "kw") && HeadCat(e, F + 1) == 'n' && F + 1 != subject) ||
      (IsConnector(e, cw) && AtIn(e, cw, 5, "qp"));
  if (k2 == 'w')
    RunWhClauseRules(e, F, verbElement, V);
  else if (relativeKind && F >= 1)
    RunRelativeConnectorRules(e, F, G, verbElement, V, w);
  else if (k2 == 'p' && F >= 1)
    RunPrepositionLevelRules(e, F, G, verbElement, V);
  // 6. Closing.
  if (c.levelKind[L] == 'j' && IsConnector(e, cw) && Sub(e, cw) == 'w' && IsWhNounConnector(e, F) != 0)
    Put(e, cw, 1195, 'a');
  // "where" right after a noun of a thing (or after its comma) is the
  // relative "donde" ("a system where each block is stored": un sistema
  // donde ...); after a verb or a person it stays the question word ("I know
  // where he lives", "Ask the man where it is": d\xA2nde).
  const int16_t place = Cat(e, b0) == ',' && F >= 3 ? HeadBefore(e, F - 1) : b0;
  if (IsConnector(e, cw) && At(e, cw, 5) == 'k' && F >= 2 && Cat(e, place) == 'n' && IsAnimateWord(e, place, 0, 0) == 0)
    if (WordRecord* r = record_access::Writable(e, cw))
      if (char* at = std::strstr(r->translation, "d\xA2nde#")) at[1] = 'o';
  // A level opened three elements before its relative connector.
  if (c.levelKind[L] == 'N' || c.levelKind[L] == 'S') {
    Letters l;
    AgreeWithAntecedent(e, F, int16_t(F + 3), &l);
    ResolveRelativeVerb(e, F, G, verbElement, V);
    SetRelativeConnectorParadigm(e, int16_t(F + 3), l.number, l.gender);
  }
  // 7.
  ResolveLevelVerbs(e, &range);
}

int16_t FinishSubordinateLevel(CEngine* e) {
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t F = c.levelFirst[L];
  const int16_t G = c.levelLast[L] <= c.elementCount ? c.levelLast[L] : c.elementCount;
  const int16_t cw = Head(e, F);
  const int16_t b0 = HeadBefore(e, F);
  // 1.
  MarkCoordinatedMembers(e, F, G, 1);
  // 2. Nouns left as adverbials of the level.
  const int16_t members = c.levelElementCount[L];
  for (int16_t k = F; k <= G && k < kElementSlots; ++k) {
    if (members > 0 && k == c.levelElements[L][0]) {
      k = c.levelElements[L][members - 1 < kLevelElementMax ? members - 1 : kLevelElementMax - 1];
      continue;
    }
    const int16_t h = Head(e, k);
    if (Cat(e, h) == 'n' && At(e, h, 9) == 0xEF && !AtIn(e, h, kPosPlacedMark, "cd") && HeadCat(e, k - 1) != 'p')
      TransferNounElement(e, k);
  }
  // 3. The noun before the level.
  if (F > 1 && At(e, b0, 9) == 0xEF && At(e, cw, 3) != kCategoryAF) {
    e->firstUsageElement = 0;
    c.levelKind[L] = ' ';
    if (!AtIn(e, b0, kPosPlacedMark, "cda") && HeadCat(e, F - 2) != 'p') TransferNounElement(e, int16_t(F - 1));
    if (!IsConnector(e, cw)) {
      e->connectorKind = 'j';
      PrependWordToTranslation(e, int16_t(b0 + 1), kQue, kAltFixedParadigm, 0);
    }
  } else if (At(e, b0, 9) == 0xEF) {
    Put(e, b0, 9, ' ');
  }
  // 4.
  MarkCoordinatedMembers(e, F, G, 1);
  const bool W = IsWhNounConnector(e, F) != 0;
  const bool WS = W && F + 1 == c.levelSubject[L];
  const bool S0 = F == c.levelSubject[L];
  const bool relativeA1 = IsConnector(e, cw) && Sub(e, cw) == kConnectorSubclassA1;
  int16_t& usage = e->firstUsageElement;
  // 5. A usage mark of a later predicate does not govern the connector.
  const int16_t shift = c.levelPredicateShift > 0 ? c.levelPredicateShift : 0;
  const int16_t second = Predicate(e, c.levelPredicate[L] - shift + 1);
  if (shift > 0 && usage != 0 && second != 0 && usage >= second && HeadAt(e, usage, 1289) != '4' &&
      (S0 || WS || !relativeA1))
    usage = 0;
  // 6.
  if (IsConnector(e, cw) && (Sub(e, cw) == kConnectorSubclassA1 || Sub(e, cw) == 'h') &&
      AtIn(e, cw, 1293, " 0")) {
    Letters l;
    AgreeWithAntecedent(e, F, F, &l);
  }
  // 7. Usage marks that leave the relative without a preposition.
  if (c.levelKind[L] == 'j' && WS && usage != 0) {
    const int16_t U = Head(e, usage);
    const bool noAntecedent = e->lastAntecedentElement == 0;
    const unsigned char mark = At(e, U, kPosUsageMark);
    if ((mark == '1' || (mark == '2' && !AtIn(e, U, 1207, " 0"))) && noAntecedent && relativeA1) {
      if (mark == '2') Put(e, U, 1207, '0');
      usage = 0;
    } else if (mark == '4' && !AtIn(e, U, 6, "0axr") &&
               (At(e, U, 1311) == 'r' ||
                (At(e, U, 1311) == 't' && !AtIn(e, U, 16, " 0") && FindLinkedElement(e, usage, 0, 0) == 0))) {
      const int16_t M = Head(e, usage + (int(At(e, U, 1212)) - '0'));
      const bool byI = GovernsPreposition(e, CodeOf(e, M), CodeOf(e, U), "i") != 0;
      const bool byT = GovernsPreposition(e, CodeOf(e, M), CodeOf(e, U), "t") != 0;
      if ((byI && !byT) || (byI && byT && noAntecedent && relativeA1)) {
        Put(e, U, 1207, '0');
        usage = 0;
      }
    }
  }
  // 8.
  if (At(e, b0, 6) == 0xE4) usage = 0;
  if (c.levelKind[L] == 'j' && WS && Sub(e, cw) == 'k') usage = 0;
  // 9. and 10. The level kind the connector rules read.
  const unsigned char kind = static_cast<unsigned char>(c.levelKind[L]);
  const bool kindOpen = kind != kConnectorSubclassA1 && kind != 0xA3 && kind != 'k';
  const bool runs = kind == 'w' ||
                    (((Cat(e, cw) == kCategoryAF && Sub(e, cw) != 'j') || AtIn(e, cw, kPosSubclass, "\xA1hj")) && kindOpen) ||
                    (kind == 'j' && (At(e, cw, 5) == 'q' || Sub(e, cw) == 'k'));
  if (runs) {
    if (usage != 0) {
      if (usage == F + 1 && At(e, Start(e, F + 1), 22) == 'T' && kind == 'w') c.levelKind[L] = ' ';
      const int16_t U = Head(e, usage);
      const int16_t n = Head(e, F + 1);
      if (At(e, cw, 1327) == 'J' && !S0 &&
          ((Cat(e, n) == 'a' && At(e, n, 9) == 'c') || (Cat(e, n) == 'd' && At(e, n, 7) == 'c') || At(e, U, kPosUsageMark) == '1')) {
        usage = 0;
        if (!W) Put(e, cw, kPosSubclass, 'j');
      } else if (At(e, cw, 1327) == 'K' && !S0 && W && At(e, U, kPosUsageMark) == '1') {
        usage = 0;
      }
    }
    if (usage == 0) {
      const unsigned char now = static_cast<unsigned char>(c.levelKind[L]);
      if (now != 'w') {
        if (Cat(e, cw) == kCategoryAF && Sub(e, cw) != 'j') {
          if (At(e, b0, 6) != 0xE4) {
            Put(e, cw, kPosCategory, 'j');
            c.levelKind[L] = 'j';
          }
        } else if (IsConnector(e, cw) && Sub(e, cw) != 'j' && (S0 || WS) && At(e, b0, 6) != 0xE4) {
          c.levelKind[L] = 'l';
        }
      } else if (At(e, b0, 6) != 0xE4 && !(Cat(e, b0) == 'n' && At(e, b0, 9) == 0xEF) && !IsAntecedentNoun(e, L, F)) {
        c.levelKind[L] = ' ';
      }
    }
  }
  // 11.
  if (IsConnector(e, cw) && Sub(e, cw) == 'j' && !(F >= 2 && At(e, b0, 1327) == 'a' && At(e, cw, 1327) == 'b'))
    Put(e, cw, kPosSubclass, '0');
  return 0;
}

int16_t ResolveCoordinatedVerbObjects(CEngine* e) {
  const int16_t u = e->firstUsageElement;
  if (u == 0) return 0;
  const ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const int16_t G = c.levelLast[L] <= c.elementCount ? c.levelLast[L] : c.elementCount;
  const unsigned char ch = HeadCat(e, u);
  for (int16_t i = u; i <= G && i < kElementMax; ++i) {
    const int16_t h = Head(e, i);
    if (ch != 'v' && Cat(e, h) == 'v') break;
    if (Cat(e, h) != ch) continue;
    if (ch != 'v' && i > u) {
      const unsigned char before = HeadCat(e, i - 1);
      const bool joined = before == ',' || before == 'c' ||
                          (before == 'd' && (HeadCat(e, i - 2) == ',' || HeadCat(e, i - 2) == 'c'));
      if (!joined) break;
    }
    const unsigned char usage = At(e, h, kPosUsageMark);
    if (usage == ' ' || usage == '0') break;
    if (usage != '1' && usage != '3') continue;
    SetVerbTransitivity(e, h, ' ', 1);
    const int16_t next = Head(e, i + 1);
    if (Cat(e, next) == 'm' && At(e, next, 7) == 'r') {
      Put(e, next, 1, 'd');
      if (WordRecord* r = Writable(e, next)) r->forms[0] = 1;
      AppendWordToTranslation(e, next, "mism", int16_t(AdjectiveBase() + 111), 1, 0, 0);
      SaveGroupState(e, int16_t(i + 1));
      Put(e, h, 1315, '0');
      Put(e, h, 1316, '0');
      Put(e, h, 1317, '0');
    }
  }
  return 0;
}

int16_t FindGoverningWordBefore(CEngine* e, int16_t* k, int16_t a) {
  if (k == nullptr) return 0;
  while (*k >= a && *k >= 1) {
    const int16_t h = Head(e, *k);
    if (Cat(e, h) == 'n' && (At(e, h, 6) == kCategoryAF || AtIn(e, h, 6, "gh"))) return 1;
    if (AtIn(e, h, 1, "vi") && AtIn(e, h, 17, "tgjhzia")) return 1;
    if (Cat(e, h) == 'n' && HeadCat(e, *k - 1) == 'p' && *k - 2 >= a) {
      *k = int16_t(*k - 2);
      continue;
    }
    return 0;
  }
  return 0;
}

int16_t IsUsageClassU(CEngine* e, int16_t k) { return HeadAt(e, k, 14) == 'u' ? 1 : 0; }

int16_t IsWhNounConnector(CEngine* e, int16_t k) {
  if (e == nullptr) return 0;
  const ClauseWorkspace& c = e->clause;
  const int16_t h = Head(e, k);
  if (!Valid(e, h) || Cat(e, h) != 'j') return 0;
  if (!(At(e, h, 5) == 'q' || AtIn(e, h, kPosSubclass, "wh\xA1k"))) return 0;
  if (k >= c.elementCount) return 0;
  const int16_t n = Head(e, k + 1);
  if (Cat(e, n) != 'n' || At(e, n, 1319) != '+') return 0;
  if (At(e, h, 1327) == 'b' || At(e, h + 1, 1205) == 'b' || At(e, n, 9) == 'g') return 0;
  if (At(e, h, 1327) == 'J' &&
      (At(e, n, 4) == 'm' || IsAnimateWord(e, n, 0, 0) != 0 || IsUsageClassU(e, FirstPredicate(e)) != 0))
    return 0;
  if (At(e, h, 1327) == 'K' && At(e, n, 4) == 'e') return 0;
  return 1;
}

int16_t ChooseVerbObjectPreposition(CEngine* e, const char* code, int16_t* value, char* text, int16_t k) {
  if (value != nullptr) *value = 0;
  if (text != nullptr) text[0] = '\0';
  if (e == nullptr || code == nullptr || value == nullptr || text == nullptr) return 0;
  const unsigned char cat = CodeLetter(code, 1);
  if (!(In(cat, "vzei") || (cat == 'g' && CodeLetter(code, 2) == 'g'))) return 0;
  unsigned char letter = CodeLetter(code, 1213);
  if (letter == ' ' || letter == '0') {
    letter = static_cast<unsigned char>(GetCodeLetter(e, 9, code));
    if (letter == 'f' || letter == 'b') letter = 't';
    const unsigned char l12 = static_cast<unsigned char>(GetCodeLetter(e, 12, code));
    if ((l12 == '0' || l12 == 'i') && CodeLetter(code, 6) == '0') return 0;
  }
  const int16_t flag = e->clause.levelFirst[Level(e)] >= k || RefusesPersonalA(e, code, k) ? 1 : 0;
  GetGovernedPreposition(e, letter, k, value, text, flag);
  return 1;
}

void MarkCualAfterPreposition(CEngine* e, int16_t k, char* number, char* gender, char* person) {
  if (e->lastAntecedentElement != 0) return;
  const int16_t h = Head(e, k);
  const int16_t p = Head(e, k + 1);
  const int16_t n = Head(e, k + 2);
  if (Sub(e, h) != kConnectorSubclassA1 || Cat(e, p) != 'p' || At(e, p, 5) != 'h' || !AtIn(e, n, 1, "mn")) return;
  SetTranslationKeepingCommaAs(e, h, kCualAccented, int16_t(AdjectiveBase() + 4), -1);
  AgreementFeatures a;
  ReadAgreementFromCode(&a, CodeOf(e, n), 0);
  SetAgreementClass(&a, 'e');
  SetAgreementPerson(&a, '3');
  if (WordRecord* r = Writable(e, h)) WriteAgreementToCode(&a, r->code, 0);
  // The caller writes these letters into the connector's code: they follow
  // what was written here.
  char g = 0, num = 0, per = 0;
  GetAgreementLetters(&a, &g, &num, &per);
  if (number != nullptr) *number = 'e';
  if (person != nullptr) *person = '3';
  if (gender != nullptr && g != 0) *gender = g;
}

void TakeConnectorTranslation(CEngine* e, int16_t i, char* text) {
  if (text != nullptr) text[0] = '\0';
  WordRecord* r = Writable(e, i);
  if (r == nullptr) return;
  DropMarkedVariants(e, i, nullptr);
  if (text != nullptr) {
    size_t n = std::strlen(r->translation);
    if (n > 0) --n;
    if (n > 20) n = 20;
    std::memcpy(text, r->translation, n);
    text[n] = '\0';
    if (std::strcmp(text, "@") == 0) text[0] = '\0';
  }
  SetWordTranslation(e, i, "@", kAltFixedParadigm, 0);
}

void SetTranslationKeepingComma(CEngine* e, int16_t i, const char* text) {
  SetTranslationKeepingCommaAs(e, i, text, kAltFixedParadigm, 0);
}

void PrependTextToElement(CEngine* e, int16_t k, const char* text) {
  if (e == nullptr || text == nullptr || text[0] == '\0') return;
  const int16_t i = int16_t(HeadBefore(e, k) + 1);
  if (!Valid(e, i)) return;
  const int16_t removed = RemoveLeadingComma(e, i);
  char t[kWordTranslationSize];
  const size_t n = std::strlen(text);
  if (n + 2 > sizeof t) return;
  std::memcpy(t, text, n);
  t[n] = ' ';
  t[n + 1] = '\0';
  PrependTextToTranslation(e, i, t, 0, 0);
  if (removed != 0) InsertCommaBefore(e, i, 0, 0);
}

void PrepareConnectorPreposition(CEngine* e, char* text, int16_t k, int16_t* value, int16_t a) {
  if (e == nullptr || text == nullptr || value == nullptr) return;
  ClauseWorkspace& c = e->clause;
  const int16_t L = Level(e);
  const unsigned char kind = static_cast<unsigned char>(c.levelKind[L]);
  const int16_t h = Head(e, k);
  // 1. A governed complement gets its preposition.
  if (At(e, h, kPosUsageMark) == '2' && !AtIn(e, h, 1207, " 0")) {
    GetGovernedPreposition(e, At(e, h, 1207), k, value, text, 0);
    PrependElementPreposition(e, FindLinkedElement(e, k, 0, 0), *value, text);
  }
  // 2. The stranded preposition of the verb.
  int16_t D = 0;
  if (At(e, h, kPosUsageMark) == '4' && kind != 'l') {
    const unsigned char d = At(e, h, kPosStrandedDistance);
    if (d >= '0' && d <= '9') D = int16_t(k + (d - '0'));
    char code[kCodeSize + 1];
    CopyCode(code, CodeOf(e, h));
    ResolveVerbUsage(e, c.levelFirst[L], c.levelLast[L], k, code, 0);
    if (HeadCat(e, D) != 'p') D = 0;
  }
  // 3. It moves in front of the connector.
  if (D != 0) {
    const int16_t p = Head(e, D);
    TakeConnectorTranslation(e, p, text);
    if (At(e, p, 4) == '+') {
      Put(e, p, 4, '0');
      const size_t n = std::strlen(text);
      if (n + 4 < size_t(kWordTranslationSize)) std::memcpy(text + n, " de", 4);
    }
    const unsigned char d = At(e, p, 4);
    *value = d >= '0' && d <= '9' ? int16_t(d - '0') : int16_t(0);
    Put(e, p, 1221, '+');
    Put(e, p, 4, '0');
    return;
  }
  // 4. Without one: the animate variants of the verb.
  if (kind == 'j' && IsConnector(e, a) && (Sub(e, a) == 'r' || At(e, a, 5) == 'p'))
    SelectVariantsByMarker(e, h, '\xFB', 1, nullptr);
  const bool animateAntecedent = (kind == kCategoryAF || kind == 'j' || kind == 's' || kind == 'n') &&
                                 e->lastAntecedentElement != 0 &&
                                 IsAnimateWord(e, Head(e, e->lastAntecedentElement), 0, 0) != 0;
  const bool animateBefore = kind == 'w' && c.levelFirst[L] >= 2 && IsAnimateWord(e, Head(e, c.levelFirst[L] - 1), 0, 0) != 0;
  if (animateAntecedent || animateBefore) {
    if (FilterVariantsByMarker(e, 1, '\xFB', h) == 0) FilterVariantsByMarker(e, 1, 'N', h);
  }
}

void PrependElementPreposition(CEngine* e, int16_t d, int16_t value, const char* text) {
  if (d < 1) return;
  SetElementNumber(e, d, value);
  SaveGroupState(e, d);
  const int16_t first = int16_t(HeadBefore(e, d) + 1);
  PrependTextToTranslation(e, first, "\x02\x02", 0, 0);
  if (text != nullptr && text[0] != '\0') {
    char t[kWordTranslationSize];
    const size_t n = std::strlen(text);
    if (n + 2 > sizeof t) return;
    std::memcpy(t, text, n);
    t[n] = ' ';
    t[n + 1] = '\0';
    PrependTextToTranslation(e, first, t, 0, 0);
  }
}

void SubordinateLinkHook(CEngine*, int16_t) {}

int16_t ConnectorPositionValue(CEngine* e, int16_t i) {
  // Only the digits: the character table's digit class also holds '$',
  // 0xC8 and 0xDA, which would give -12, 152 or 170.
  const unsigned char d = At(e, i, 4);
  return d >= '0' && d <= '9' ? int16_t(d - '0') : int16_t(0);
}

int16_t ResolveLevelVerbs(CEngine* e, const LevelRange* range) {
  if (range == nullptr) return 0;
  return ResolveClauseVerbs(e, range->first, range->last, range->lastWord, range->boundary);
}

}  // namespace en_es
