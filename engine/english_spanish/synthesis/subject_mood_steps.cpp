// The clause's mood, the subjunctive conversion of its verb forms, the
// agreement letters from the subject or from coordinated subjects, the
// agreement of the predicates, and the subjects Spanish does not translate
// word for word ("it", "I", dropped pronouns, "it is probable that").
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/english_spanish/clause/clause_stages.h"  // SetGroupAgreement
#include "engine/english_spanish/clause/element_navigation.h"            // SkipToCoreElement
#include "engine/english_spanish/clause/element_predicates.h"
#include "engine/english_spanish/clause/element_predicates.h"            // ChooseQueConnector
#include "engine/english_spanish/clause/transfer_rule_steps.h"
#include "engine/english_spanish/clause/transfer_services.h"
#include "engine/english_spanish/core/agreement.h"
#include "engine/english_spanish/core/code_positions.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/synthesis/translation_edits.h"
#include "engine/english_spanish/synthesis/word_forms.h"
#include "engine/english_spanish/synthesis/element_operations.h"
#include "engine/english_spanish/synthesis/element_steps_internal.h"
#include "engine/english_spanish/synthesis/element_transfer_steps.h"
#include "engine/english_spanish/synthesis/noun_group_transfer.h"
#include "engine/english_spanish/synthesis/paradigm_header.h"
#include "engine/english_spanish/synthesis/verb_element_transfer.h"
#include "engine/english_spanish/synthesis/word_moves.h"
#include "engine/english_spanish/synthesis/word_predicates.h"
#include "engine/english_spanish/synthesis/word_variants.h"

namespace en_es {

using namespace element_steps;

namespace {

constexpr unsigned char kKindA1 = 0xA1;
constexpr unsigned char kKindA3 = 0xA3;
constexpr unsigned char kKindAF = 0xAF;
constexpr unsigned char kKindE9 = 0xE9;

constexpr int16_t kHaberParadigm = 901;
constexpr int16_t kParticipleParadigm = 902;
constexpr unsigned char kLetsMark = 'X';  // word mark of "let's"

unsigned char& LevelKind(CEngine* e) {
  return reinterpret_cast<unsigned char&>(e->clause.levelKind[Level(e)]);
}

// Every variant of word i is the one item `text` of paradigm p (slot 0 tells
// the paradigm of the first variant).
bool AllItemsAre(const CEngine* e, int i, const char* text, int16_t p) {
  if (!Valid(e, i) || FirstParadigm(e, i) != p) return false;
  return AllTranslationsAre(const_cast<CEngine*>(e), int16_t(i), text) != 0;
}

// Word i has an item of paradigm p among its first two slots.
bool HasParadigmPair(const CEngine* e, int i, int16_t a, int16_t b) {
  return Valid(e, i) && Rec(e, i).paradigms[0] == a && Rec(e, i).paradigms[1] == b;
}

// The subjunctive form of verb form f, or f itself; refused (-1) in test
// mode for the present blocks.
int ConvertedForm(int f, bool conditional, bool test) {
  const int flag = f >= 1000 ? (f / 1000) * 1000 : 0;
  const int g = f - flag;
  if (g == 1) return flag + (test ? 38 : 32);
  if (!((g >= 2 && g <= 31) || (g >= 44 && g <= 55))) return f;
  const int b = 2 + 6 * ((g - 2) / 6);
  const int p = g - b;
  if (conditional) return flag + 38 + p;
  if (b == 2 || b == 8) return test ? -1 : flag + 32 + p;
  if (b == 14 || b == 20 || b == 50) return flag + 38 + p;
  return f;  // blocks 26 and 44: no subjunctive is known for them
}

// The 27-letter neutral adverb code over the front of word i's code.
void MakeNeutralAdverb(CEngine* e, int i) {
  const char* code = "d0000000                   ";
  for (int p = 1; p <= 27; ++p) Put(e, i, p, static_cast<unsigned char>(code[p - 1]));
}

// The level's subject is "let's" (its word mark 'X') and p heads a finite
// verb: a suggestion of the speaker and the hearers.
bool IsLetsSuggestion(const CEngine* e, int16_t p) {
  const int16_t subject = Head(e, e->clause.levelSubject[Level(e)]);
  return Valid(e, subject) && Cat(e, subject) == 'm' && At(e, subject, 1327) == kLetsMark && Valid(e, Head(e, p)) &&
         Cat(e, Head(e, p)) == 'v';
}

// Fixed translation "@": the word stays but is not printed.
void DropWord(CEngine* e, int i) { SetFixed(e, i, ""); }

}  // namespace

// ---- Main verb word and mood --------------------------------------------------------------

int16_t FindAuxiliaryWord(CEngine* e, int16_t* v, int16_t k) {
  int16_t found = 0;
  for (int w = *v - 1; w >= Start(e, k) && w >= 1; --w)
    if (In(Cat(e, w), "vie") && !TextIs(e, w, "ne#")) {
      found = int16_t(w);
      break;
    }
  *v = found;
  return found;
}

int16_t ChooseClauseMood(CEngine* e, int16_t p, int16_t, int16_t first) {
  const int16_t hp = Head(e, p);
  if (Valid(e, hp) && At(e, hp, 27) == '5') Put(e, hp, 27, '0');
  unsigned char& kind = LevelKind(e);
  const int16_t a = Head(e, first - 1);
  const int16_t hf = Head(e, first);
  if (kind == kKindAF || Sub(e, hf) == 'j' || Cat(e, hf) == kKindAF) {
    const unsigned char c = Cat(e, a);
    if (In(c, "an") && At(e, a, 6) == 'g') {
      kind = kKindA1;
    } else if (c == 'g' && AtIn(e, a, 10, "aghi")) {
      kind = kKindA1;
      ChooseQueConnector(e, 1, first, char(At(e, a, 10)), nullptr, 0);
    } else if ((In(c, "vi") || c == kKindA3) && AtIn(e, a, 17, "aghi")) {
      kind = kKindA1;
      ChooseQueConnector(e, 1, first, char(At(e, a, 17)), nullptr, 0);
    }
  }
  if (kind == 'j' && (At(e, hf, 6) == 'p' || At(e, hf, 3) == 'f')) kind = kKindA1;
  if ((kind == kKindA1 || kind == kKindA3 || kind == kKindE9) && At(e, hp, 5) == 'h' && At(e, hp, 3) == '0' &&
      At(e, hp, 4) == 'r')
    Put(e, hp, 5, 'f');
  if (kind == kKindA1 || kind == kKindA3) {
    const int16_t lead = Head(e, e->clause.levelFirst[Level(e)]);
    int16_t done = 0;
    if (Cat(e, lead) == 'j' && At(e, lead, 5) == 'i') done = ConvertVerbToSubjunctive(e, p, 1);
    if (done == 0) ConvertVerbToSubjunctive(e, p, 0);
  }
  // A negated suggestion with "let's" is the present subjunctive ("Let's
  // not go": no vayamos); the affirmative one takes the imperative when the
  // verbs agree with the subject (AgreePredicateVerbs).
  if (IsLetsSuggestion(e, p) && !In(At(e, hp, 27), "0 ")) ConvertVerbToSubjunctive(e, p, 0);
  return 0;
}

int16_t ConvertVerbToSubjunctive(CEngine* e, int16_t k, int16_t test) {
  int16_t h = 0;
  int16_t w = 0;
  for (;;) {
    w = VerbWordOf(e, k);
    h = Head(e, k);
    if (w == 0 || !Valid(e, h) || Cat(e, h) != 'v') return 0;
    if (At(e, h, 1337) == 's') return 1;
    // A verb before the particle and an infinitive hands over to it.
    if (!(Start(e, k) == h && At(e, h, 14) == 'r' && Cat(e, Head(e, k + 1)) == 'i' &&
          Cat(e, Start(e, k + 1)) == '='))
      break;
    if (test && At(e, h, 4) != 'p') return 0;
    DropWord(e, w);
    if (At(e, h, 4) == 'p') Put(e, Head(e, k + 1), 4, 'p');
    MakeNeutralAdverb(e, h);
    Put(e, Head(e, k + 1), 1, 'v');
    int16_t predicates[kPredicateMax];
    const int n = ClausePredicates(e, predicates);
    const ClauseWorkspace& c = e->clause;
    const int mark = c.levelPredicate[Level(e)];
    for (int j = 0; j < n; ++j) {
      const int slot = mark - (n - 1) + j - 1;
      if (slot >= 0 && slot < kPredicateMax && e->clause.predicates[slot] == k) e->clause.predicates[slot] = k + 1;
    }
    ++k;
  }
  if (test && At(e, h, 4) != 'p' && At(e, h, 5) != 'c') return 0;
  SaveGroupState(e, k);
  const unsigned char before1337 = At(e, h, 1337);
  Put(e, h, 1337, 's');

  bool conditional = false;
  for (int x = Start(e, k); x < w && x >= 1; ++x) {
    if (Cat(e, x) != 'v') continue;
    if (Sub(e, x) == '3' && AtIn(e, x, 9, "si")) conditional = true;
    if (Sub(e, x) == '6' && x + 1 < h && Cat(e, x + 1) == '=') conditional = true;
  }

  bool useAuxiliary = false;
  int auxiliaryForm = 0;
  if (!conditional && At(e, h, 5) == 'f' && At(e, h, 7) == 'p' && At(e, h, 6) != 'a') {
    int16_t haber = 0;
    int16_t participle = 0;
    for (int x = Start(e, k); x <= w && x >= 1; ++x) {
      if (AllItemsAre(e, x, "h", kHaberParadigm)) {
        if (haber == 0) haber = int16_t(x);
      } else if (TextIs(e, x, "h&#") && HasParadigmPair(e, x, kHaberParadigm, kParticipleParadigm)) {
        if (haber == 0) haber = int16_t(x);
        if (participle == 0) participle = int16_t(x);
      } else if (FirstParadigm(e, x) == kParticipleParadigm && AllTranslationsAre(e, int16_t(x), "")) {
        if (participle == 0) participle = int16_t(x);
      }
    }
    const int16_t source = haber != 0 ? haber : participle;
    if (test && haber != 0 && participle != 0) {
      const int16_t form = FirstForm(e, haber);
      DropWord(e, haber);
      DropWord(e, participle);
      SetWordFormCode(e, w, int16_t(form + 30));
      RestoreGroupState(e, k, 1, 0);
      return 1;
    }
    if (source != 0) {
      useAuxiliary = true;
      auxiliaryForm = FirstForm(e, source);
      if (haber != 0) DropWord(e, haber);
      if (participle != 0 && participle != haber) DropWord(e, participle);
    }
  }

  for (int x = Start(e, k); x <= h && x >= 1; ++x) {
    WordRecord* record = record_access::Writable(e, x);
    if (record == nullptr) continue;
    int16_t kept[kWordArraySize];
    std::memcpy(kept, record->forms, sizeof kept);
    bool converted = false;
    for (int s = 0; s < kWordArraySize - 1 && record->paradigms[s] != 0; ++s) {
      if (!IsVerbParadigm(e, record->paradigms[s])) continue;
      const int f = useAuxiliary ? auxiliaryForm : record->forms[s];
      const int g = ConvertedForm(f, conditional, test != 0);
      if (g < 0) {
        std::memcpy(record->forms, kept, sizeof kept);
        Put(e, h, 1337, before1337);  // the real conversion may still run
        RestoreGroupState(e, k, 0, 0);
        return 0;
      }
      record->forms[s] = int16_t(g);
      converted = true;
    }
    if (converted) break;
  }
  RestoreGroupState(e, k, 0, 0);
  return 1;
}

// ---- Subject agreement ----------------------------------------------------------------------

void SetClauseAgreementFromSubject(CEngine* e, int16_t s, int16_t last) {
  AgreementFeatures& f = e->agreement[0];
  ResetAgreement(&f);
  e->clauseAgreementLetters[0] = Valid(e, s) && Cat(e, s) == 'm' ? 'm' : 'n';
  const int16_t subject = e->clause.levelSubject[Level(e)];
  if (Cat(e, s) == 'n' && Head(e, last) < s && subject != 0) {
    int16_t k = subject;
    char scratch[kCodeSize + 1];
    std::memcpy(scratch, e->scratchCode, sizeof scratch);
    ApplyNounElementFeatures(e, &k, 0, Head(e, last), 0, scratch, 1);
    RemoveGroupMarkers(e, subject);
    Put(e, Head(e, subject), kPosNounGroupState, '0');
    Put(e, Head(e, subject), kPosArticleLetter, '0');
  }
  DeriveWordAgreement(e, s, &f, 1);
  char gender = 'm';
  char number = 'e';
  char person = '3';
  GetAgreementLetters(&f, &gender, &number, &person);
  e->clauseAgreementLetters[1] = static_cast<unsigned char>(gender);
  e->clauseAgreementLetters[2] = static_cast<unsigned char>(person);
  e->clauseAgreementLetters[3] = static_cast<unsigned char>(number);
}

void AgreeCoordinatedSubjects(CEngine* e, int16_t flag) {
  const int l = Level(e);
  const int count = e->clause.levelElementCount[l];
  if (count <= 0) return;
  unsigned char* letters = e->clauseAgreementLetters;
  if (flag == 1) {
    char number = 'e', gender = 'm', person = '3';
    GetWordAgreementLetters(e, Head(e, e->clause.levelSubject[l]), &number, &gender, &person, nullptr, true);
    letters[1] = static_cast<unsigned char>(gender);
    letters[2] = static_cast<unsigned char>(person);
    letters[3] = static_cast<unsigned char>(number);
  }
  if (count < 2) return;
  letters[1] = 'f';
  letters[3] = 'e';
  letters[2] = '3';
  for (int m = 0; m < count && m < kLevelElementMax; ++m) {
    const int16_t h = Head(e, e->clause.levelElements[l][m]);
    char number = 'e', gender = 'm', person = '3';
    GetWordAgreementLetters(e, h, &number, &gender, &person, nullptr, true);
    if (gender == 'm') letters[1] = 'm';
    if (number == 'm' || (m > 0 && At(e, h, 1287) != 'R')) letters[3] = 'm';
    if (Cat(e, h) == 'm' && At(e, h, 7) == 'P' && At(e, h, 5) == '1') letters[2] = '1';
  }
}

void AgreeRelativeSubject(CEngine* e, int16_t first) {
  const int16_t s = e->clause.levelSubject[Level(e)];
  AgreementFeatures f;
  int16_t antecedent = 0;
  int16_t found = 0;
  AgreeRelativeWithAntecedent(e, first, int16_t(s + 2), &antecedent, &f, &found);
  char gender = 'm', number = 'e', person = '3';
  GetAgreementLetters(&f, &gender, &number, &person);
  e->clauseAgreementLetters[1] = static_cast<unsigned char>(gender);
  e->clauseAgreementLetters[2] = static_cast<unsigned char>(person);
  e->clauseAgreementLetters[3] = static_cast<unsigned char>(number);
  SetRelativeConnectorParadigm(e, int16_t(s + 2), number, gender);
}

void MarkParticipleClause(CEngine* e, int16_t, char* verbCode) {
  int16_t predicates[kPredicateMax];
  const int l = Level(e);
  if (ClausePredicates(e, predicates) > 0) Put(e, Head(e, predicates[0]), 14, '0');
  SetCodeLetter(e->clause.levelCode[l], 14, '0');
  if (verbCode != nullptr) SetCodeLetter(verbCode, 14, '0');
  const int16_t lead = Head(e, e->clause.levelFirst[l]);
  Put(e, lead, 1, 'd');
  Put(e, lead, 1196, 'p');
}

void AgreePredicateVerbs(CEngine* e, int16_t p, char* verbCode, int16_t) {
  const int l = Level(e);
  const unsigned char kind = LevelKind(e);
  const int16_t s = e->subjectWord;
  if (kind == 'v' || kind == 'r' || s == 0) return;
  int16_t predicates[kPredicateMax];
  const int n = ClausePredicates(e, predicates);
  const int16_t lastPredicate = n > 0 ? predicates[n - 1] : p;
  unsigned char* letters = e->clauseAgreementLetters;
  const int members = e->clause.levelElementCount[l];

  // A pronoun subject before a linking verb takes the number and gender of
  // the complement noun ("they are" + plural, feminine nouns).
  if (Cat(e, s) == 'm' && members <= 1 && CodeAt(verbCode, 14) == 'r') {
    const int16_t core = SkipToCoreElement(e, int16_t(lastPredicate + 1), e->clause.levelLast[l], 0, nullptr);
    const int16_t noun = Head(e, core);
    WordRecord* pronoun = record_access::Writable(e, s);
    if (pronoun != nullptr && Cat(e, noun) == 'n') {
      const int base = AdjectiveBase();
      char number = 'e', gender = 'm', person = '3';
      GetWordAgreementLetters(e, noun, &number, &gender, &person, nullptr, true);
      if (number == 'm' && pronoun->paradigms[0] == base + 105) {
        pronoun->paradigms[0] = int16_t(base + 110);
        Put(e, s, 4, 'm');
        letters[3] = 'm';
      }
      bool feminine = gender == 'f';
      for (int x = core + 1; !feminine && x + 1 <= e->clause.levelLast[l]; x += 2) {
        if (!In(Cat(e, Head(e, x)), ",c") || Cat(e, Head(e, x + 1)) != 'n') break;
        GetWordAgreementLetters(e, Head(e, x + 1), &number, &gender, &person, nullptr, true);
        if (gender == 'm') break;
        feminine = true;
      }
      if (feminine) {
        if (pronoun->paradigms[0] == base + 106) pronoun->paradigms[0] = int16_t(base + 114);
        else if (pronoun->paradigms[0] == base + 108) pronoun->paradigms[0] = int16_t(base + 109);
      }
    }
  }

  AgreementFeatures& level = e->clause.levelAgreement[l];
  SetAgreementLetters(&level, char(letters[1]), char(letters[3]), char(letters[2]));
  for (int j = 0; j < n; ++j) {
    SetGroupAgreement(e, predicates[j], char(letters[0]), char(letters[2]), char(letters[3]), char(letters[1]));
    SelectVerbVariantsByAnimacy(e, predicates[j], 0);
  }
  // An affirmative suggestion with "let's": the imperative of "nosotros"
  // ("Let's eat": comamos; "Let's go": vamos), its clitics behind it, and
  // no subject pronoun.
  if (IsLetsSuggestion(e, p) && In(At(e, Head(e, p), 27), "0 ")) {
    const int16_t verb = VerbWordOf(e, p);
    if (verb != 0) {
      SetWordFormCode(e, verb, kImperativeNosotros);
      DropWord(e, Head(e, e->clause.levelSubject[l]));
    }
  }
  // "they" after the sentence's first word goes too: the plural ending names
  // the person, and the words before give its referent (because they are:
  // porque son). Opening a sentence of its own it stays "ellos".
  const bool plural3 = At(e, s, 5) == '3' && At(e, s, 4) == 'm' && s > 1;
  if (Cat(e, s) == 'm' && (At(e, s, 5) != '3' || plural3) && At(e, s, 7) == 'P' &&
      (At(e, s, 1349) != '3' || plural3) && members <= 1)
    Put(e, s, 1357, 's');

  const int16_t after = Head(e, lastPredicate + 1);
  const int16_t next = Head(e, lastPredicate + 2);
  if (lastPredicate + 1 <= e->clause.elementCount && At(e, after, 1327) == 'r' && Cat(e, after) == 'p' &&
      At(e, after, 7) == '0' && AtIn(e, next, 1, "p,.:;cd") && Unset(At(e, Head(e, p), kPosVerbChainMark)) &&
      !(Cat(e, next) == 'p' && TextIs(e, next, "@#")))
    SetWordTranslation(e, after, "@", kFixed, 0);

  const int16_t subject = e->clause.levelSubject[l];
  if (subject != 0 && CodeAt(verbCode, 19) == 'r' && CodeAt(verbCode, 14) == 'a' &&
      IsPersonWord(e, Head(e, subject), 0))
    SetVerbTransitivity(e, Head(e, p), ' ', 1);
}

// ---- "it is probable that" ----------------------------------------------------------------

void TransferProbablyClause(CEngine* e, int16_t h, int16_t* pp) {
  const int16_t firstWord = Start(e, *pp);  // the adjective element's first word before the move
  MoveClauseElements(e, *pp, *pp, int16_t(h - 1), nullptr);
  *pp = int16_t(h - 1);
  const int16_t p = *pp;
  const int16_t hp = Head(e, p);
  const int16_t v = VerbWordOf(e, p);
  const bool noPerson = Unset(At(e, hp, 5));
  if (noPerson) {
    SetWordTranslation(e, v, "", int16_t(VerbBase() + 8), 10);
    if (At(e, hp, 4) == 'p') SetWordFormCode(e, v, 19);
  } else {
    const int16_t slot = FindVerbVariant(e, v, -1);
    const int form = slot > 0 ? Rec(e, v).forms[slot - 1] % 1000 : 0;
    DropWord(e, v);
    for (int x = Start(e, h); x <= Head(e, h) && x >= 1; ++x)
      if (FindVerbVariant(e, int16_t(x), -1) > 0) {
        SetWordFormCode(e, int16_t(x), int16_t(form));
        break;
      }
  }
  Put(e, hp, 12, 'd');
  Put(e, hp, 13, noPerson ? 'x' : '0');
  Put(e, hp, 14, '0');
  if (Unset(At(e, hp, kPosVerbChainMark))) {
    const int16_t after = int16_t(hp + 1);
    Put(e, after, 1, 'd');
    if (At(e, hp, 6) != 'y') DropWord(e, after);
    PrependWordToTranslation(e, firstWord, At(e, hp, 6) == 'y' ? "probablemente" : "improbablemente", kFixed, 0);
    Put(e, hp, 27, '2');
  } else {
    for (int x = v + 1; x < hp; ++x) Put(e, x, 26, 'L');
    const bool negative = AllTranslationsAre(e, hp, "improbable") != 0;
    char leading[kWordTextSize] = {};
    ExtractWordCommonLeadingWords(e, hp, leading, ' ');
    std::string text = std::string(leading).substr(0, 32);
    text += negative ? "improbablemente" : "probablemente";
    if (!Unset(At(e, hp, 27)) && !negative) {
      Put(e, hp, 27, ' ');
      text += " no";
    }
    DropWord(e, hp);
    PrependWordToTranslation(e, firstWord, text.c_str(), kFixed, 0);
  }
  if (v >= 1 && v + 1 < hp) RotateWords(e, int16_t(v + 1), int16_t(hp), int16_t(hp));
  Put(e, hp, 1233, 'o');
}

// ---- "it" as subject ----------------------------------------------------------------------

namespace {

// The finite forms of verb word w take the person and number: within each
// tense of six forms (2 to 55) the first three are the singular persons.
void AgreeCopulaForms(CEngine* e, int16_t w, char person, char number) {
  if (person < '1' || person > '3') return;
  const int slot = (person - '1') + (number == 'm' ? 3 : 0);
  if (WordRecord* r = record_access::Writable(e, w))
    for (int j = 0; j < kWordArraySize - 1 && r->paradigms[j] != 0; ++j)
      if (IsVerbParadigm(e, r->paradigms[j]) && r->forms[j] >= 2 && r->forms[j] <= 55)
        r->forms[j] = int16_t(2 + (r->forms[j] - 2) / 6 * 6 + slot);
}

}  // namespace

void TransferItSubject(CEngine* e, int16_t p, int16_t v, const char* code) {
  const int l = Level(e);
  const int16_t subject = e->clause.levelSubject[l];
  const int16_t sh = Head(e, subject);
  const int16_t count = e->clause.elementCount;
  SaveGroupState(e, subject);
  if (At(e, sh, 1141) == 'A') {
    std::string text = Text(e, sh);
    for (size_t at = text.find("ello"); at != std::string::npos; at = text.find("ello", at + 4))
      text.replace(at, 4, "esto");
    if (WordRecord* w = record_access::Writable(e, sh))
      std::snprintf(w->translation, sizeof w->translation, "%s", text.c_str());
    RestoreGroupState(e, subject, 1, 0);
    return;
  }
  bool drop = CodeAt(code, 6) == 'a';
  SetFixed(e, sh, "esto");
  const int16_t hp = Head(e, p);
  if (IsElementVerbChained(e, p) && At(e, hp, 12) != '0') Put(e, hp, 13, '0');
  const bool chainedCode = HasVerbChainMark(e, code) != 0;
  if (In(CodeAt(code, 14), "rb") || chainedCode || CodeAt(code, 1233) == 'b') {
    // A negation after the copula, an 'f' word or an adverb with 'f' at 3
    // ("It isn't me.": No soy yo.), stands before the complement.
    const int16_t hn = Head(e, int16_t(p + 1));
    int16_t f = Cat(e, hn) == 'f' || (Cat(e, hn) == 'd' && At(e, hn, 3) == 'f') ? int16_t(p + 1) : p;
    if (Cat(e, Head(e, f + 1)) == 'd' && Cat(e, Head(e, f + 2)) == 'a') ++f;
    const int16_t c = int16_t(f + 1);
    const int16_t hc = Head(e, c);
    // A personal pronoun after the copula gives it its person ("It is me.":
    // Soy yo.); in a question it comes after the inverted "it" and is the
    // subject ("Is it me?": Soy yo).
    const auto personal = [&](int16_t w) { return w != 0 && Cat(e, w) == 'm' && At(e, w, 7) == 'P'; };
    const int16_t hq = c == subject ? Head(e, int16_t(c + 1)) : int16_t(0);
    const bool inverted = personal(hq);
    const int16_t pronoun = inverted ? hq : personal(hc) ? hc : int16_t(0);
    if (pronoun != 0) {
      char number = 'e', gender = 'm', person = '3';
      GetWordAgreementLetters(e, pronoun, &number, &gender, &person, nullptr, true);
      SetGroupAgreement(e, p, 'm', person, number, gender);
      AgreeCopulaForms(e, hp, person, number);
      if (!inverted) {
        Put(e, hp, 26, '0');
      } else {
        Put(e, hq, 6, 'r');
        if (WordRecord* r = record_access::Writable(e, hq))
          if (IsAdjParadigm101To110(e, r->paradigms[0]) && r->forms[0] == 4) r->forms[0] = 1;
      }
    } else if (Cat(e, hc) == 'd' && At(e, hc, 4) == 't' && std::strncmp(Text(e, hc), "las ", 4) == 0) {
      // A clock time past one o'clock: "Son las diez.".
      AgreeCopulaForms(e, hp, '3', 'm');
    }
    // Spanish leaves out the subject "it" of a copula before any complement,
    // a thing too ("It is a book.": Es un libro., not "Esto es un libro.").
    drop = true;
    const int16_t cw = Start(e, c);
    if (((Cat(e, cw) == 's' && (Sub(e, cw) == '3' || Sub(e, cw) == 0xB8)) || Cat(e, cw) == 'h') &&
        At(e, cw + 1, 3) == 'q') {
      Put(e, Head(e, f), 26, '0');
      SetGroupAgreement(e, f, 'n', '3', char(At(e, hc, 4)), 'm');
    }
    const auto clauseLike = [&](int16_t w) {
      return In(Cat(e, w), "ij") || Cat(e, w) == kKindAF || At(e, w, 3) == kKindAF;
    };
    if (!chainedCode) {
      if (In(Cat(e, hc), "ad")) {
        if (IsNotFollowedByAdverb(e, f) != 0) SelectComplementVariants(e, v, 2);
        const int16_t h2 = Head(e, f + 2);
        if (clauseLike(h2)) {
          if (At(e, hp, 12) == '0') {
            Put(e, hp, 12, 'v');
            Put(e, hp, 13, '0');
          }
          if (Cat(e, hc) == 'a' && Cat(e, h2) == 'i')
            Put(e, hc, 6, std::strncmp(Text(e, hc), "demasiado", 9) == 0 ? '+' : '0');
          int16_t predicates[kPredicateMax];
          const int n = ClausePredicates(e, predicates);
          if (n > 0) Put(e, Head(e, predicates[n - 1]), 9, '0');
        }
      } else {
        const bool copula = CodeAt(code, 14) == 'r' || CodeAt(code, 1233) == 'b';
        if ((CodeAt(code, 14) == 'b' || (copula && CodeAt(code, 5) == 'm')) &&
            (Cat(e, hc) == kKindA1 || Cat(e, hc) == kKindAF || Cat(e, hc) == 'j' || At(e, hc, 3) == kKindAF ||
             At(e, hc, 3) == kKindA1))
          SelectComplementVariants(e, hp, 2);
      }
    } else {
      SelectComplementVariants(e, v, 2);
      if (clauseLike(hc)) {
        if (At(e, hp, 12) == '0') {
          Put(e, hp, 12, 'd');
          Put(e, hp, 13, '0');
        }
      } else if (f + 3 < count && Cat(e, hc) == 'p' && At(e, hc, 5) == 'h' && Cat(e, Head(e, f + 3)) == 'i') {
        Put(e, hp, 13, 'd');
        Put(e, hp, 12, 'v');
        SetFixed(e, hc, "@");
        MakeNeutralAdverb(e, hc);
      }
    }
  } else {
    const unsigned char k18 = CodeAt(code, 18);
    const int16_t hc = Head(e, p + 1);
    const bool clauseComplement = In(Cat(e, hc), "ij") || Cat(e, hc) == kKindAF || Cat(e, hc) == kKindA1 ||
                                  At(e, hc, 3) == kKindAF;
    // Spanish leaves out the subject "it" of any other verb ("It works.":
    // Funciona., not "Esto trabaja.").
    drop = true;
    if ((k18 == 'c' || k18 == 'i') && clauseComplement) {
      if (k18 == 'c') {
        int16_t form = 0;
        CollapseCompoundTense(e, p, &form, 1);
        SaveGroupState(e, p);
        PrependWordToTranslation(e, Start(e, p), "se", kFixed, 0);
        RestoreGroupState(e, p, 1, 0);
      }
      if (!AtIn(e, hp, 12, "5dymh4lgmvz3w2j6D")) Put(e, hp, 12, CodeAt(code, 6) == '0' ? 'd' : 'v');
    }
  }
  if (drop) DropWord(e, sh);
  RestoreGroupState(e, subject, 1, 0);
}

namespace {

// The first element after predicate element p that is no adverb, at most last.
int16_t ElementAfterAdverbs(CEngine* e, int16_t p, int16_t last) {
  int16_t n = int16_t(p + 1);
  while (n < last && Cat(e, Head(e, n)) == 'd') ++n;
  return n;
}

}  // namespace

// "it" after the copula of a question is the subject Spanish leaves out
// ("What is it?": \xa8Qu\x82 es?); one governed by a preposition after it stays.
void DropQuestionComplementIt(CEngine* e, int16_t p, const char* code) {
  if (!In(CodeAt(code, 14), "rb") || HasVerbChainMark(e, code)) return;
  const ClauseWorkspace& c = e->clause;
  const int16_t last = c.levelLast[Level(e)];
  if (Cat(e, Head(e, last)) != '?') return;
  const int16_t n = ElementAfterAdverbs(e, p, last);
  const int16_t h = Head(e, n);
  // A preposition that went before the wh-word leaves "it" free to go
  // ("What is it for?": \xA8Para qu\x82 es?).
  const int16_t after = Head(e, n + 1);
  if (n >= last || IsCodePairAt(e, h, "m3") == 0 || (Cat(e, after) == 'p' && std::strcmp(Text(e, after), "@#") != 0))
    return;
  if (std::strcmp(Text(e, h), "ello#") == 0) DropWord(e, h);
}

// "they" before a verb with an infinitive (a modal, "be going to", "need
// to") is left to the Spanish periphrasis, whose verb ending carries it
// ("They are going to buy it.": Van a comprarlo.; "They can go.": Pueden ir.).
void DropTheyBeforeInfinitive(CEngine* e, int16_t s, int16_t p) {
  if (!Valid(e, s) || Cat(e, s) != 'm' || At(e, s, 4) != 'm' || At(e, s, 5) != '3' || At(e, s, 7) != 'P') return;
  if (e->clause.levelElementCount[Level(e)] > 1) return;
  const int16_t last = e->clause.levelLast[Level(e)];
  const int16_t n = ElementAfterAdverbs(e, p, last);
  if (In(At(e, Head(e, p), 5), "mh") || (n <= last && Cat(e, Head(e, n)) == 'i')) DropWord(e, s);
}

void TransferFirstPersonSubject(CEngine* e, int16_t, const char*) {
  // The Spanish verb ending carries the first person: the predicate's words
  // stay as they are and only the pronoun goes.
  const int16_t sh = Head(e, e->clause.levelSubject[Level(e)]);
  if (Valid(e, sh)) SetWordTranslation(e, sh, "@", kFixed, 0);
}

void AgreePredicatePersonNoun(CEngine* e, int16_t p, const char* code) {
  // "ser" only ("There is a man": Hay un hombre).
  if (CodeAt(code, 14) != 'r' || HasVerbChainMark(e, code) || FirstParadigm(e, VerbWordOf(e, p)) != VerbBase() + 2)
    return;
  const int16_t c = int16_t(p + 1);
  if (c > e->clause.elementCount) return;
  const int16_t a = Start(e, c), h = Head(e, c);
  if (Cat(e, h) != 'n' || At(e, h, 7) != 'p' || At(e, h, 4) == 'm') return;
  // A profession or kind of person alone after "a": no article.
  const char* article = Rec(e, a).sourceWord;
  if (h == a + 1 && Cat(e, a) == 't' &&
      (std::strcmp(article, "a") == 0 || std::strcmp(article, "an") == 0 || std::strcmp(article, "A") == 0)) {
    DropWord(e, a);
    Put(e, h, kPosArticleMark, 'X');
  }
  // A woman subject: the noun in -o or -or takes its feminine (m\x82dica,
  // profesora).
  const int16_t subject = e->clause.levelSubject[Level(e)];
  if (subject == 0) return;
  char number = 'e', gender = 'm', person = '3';
  GetWordAgreementLetters(e, Head(e, subject), &number, &gender, &person, nullptr, true);
  const int16_t paradigm = FirstParadigm(e, h), feminine = int16_t(NounBase() + 151);
  std::string text = Text(e, h);
  if (gender != 'f' || paradigm == kFixed || paradigm >= feminine || text.size() < 3 || text.back() != '#' ||
      text.find_first_of("#&") != text.size() - 1)
    return;
  text.pop_back();
  if (text.back() == 'o')
    text.back() = 'a';
  else if (text.ends_with("or"))
    text += 'a';
  else
    return;
  SetWordTranslation(e, h, text.c_str(), feminine, FirstForm(e, h));
}

void DropSubjectPronoun(CEngine* e, int16_t s, const char* code) {
  if (!Valid(e, s) || Cat(e, s) != 'm' || At(e, s, 1327) != 'b') return;
  if (In(CodeAt(code, 14), "rb") || HasVerbChainMark(e, code) || CodeAt(code, 1233) == 'b') DropWord(e, s);
}

void AgreeDemonstrativeSubject(CEngine* e, int16_t s, int16_t p, const char* code) {
  // "this" before "be" and a noun group names that noun: it takes the
  // noun's gender and number (This is a tool: Esta es una herramienta);
  // before anything else it stays "esto" (This is why: Esto es por qu\x82).
  constexpr char kThisMark = 'c';
  if (!Valid(e, s) || At(e, s, 1327) != kThisMark) return;
  const char* text = Text(e, s);
  const bool front = std::strncmp(text, kFrontMarker, 2) == 0;
  if (std::strcmp(text + (front ? 2 : 0), "esto#") != 0) return;
  if (CodeAt(code, 14) != 'r' || HasVerbChainMark(e, code) || p + 1 > e->clause.elementCount) return;
  const int16_t h = Head(e, p + 1);
  // A determiner opens the group (the element may start at its adjective).
  if (Cat(e, h) != 'n' || !(In(Cat(e, Start(e, p + 1)), "ts") || In(Cat(e, Head(e, p) + 1), "ts"))) return;
  char number = 'e', gender = 'm', person = '3';
  GetWordAgreementLetters(e, h, &number, &gender, &person, nullptr, true);
  const int16_t form = int16_t((gender == 'f' ? 2 : 1) + (number == 'm' ? 2 : 0));
  SetWordTranslation(e, s, "est", int16_t(AdjectiveBase() + 112), form);
  if (front) PrependTextToTranslation(e, s, kFrontMarker, 0, 0);
}

void MarkPredicateInfinitive(CEngine* e, int16_t k) {
  Put(e, Head(e, k), 27, '1');
  e->pendingFormRequest = 0;
}

}  // namespace en_es
