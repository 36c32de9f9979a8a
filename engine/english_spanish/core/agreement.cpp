// Spanish agreement values, their code slots and their derivation from the
// paradigms and codes of a word.
#include "engine/english_spanish/core/agreement.h"

#include "engine/english_spanish/core/data_files.h"
#include "engine/english_spanish/core/grammar_codes.h"

namespace en_es {
namespace {

// Keeps a word's Spanish gender, number and person as letters in an AgreementFeatures record and
// moves them to and from fixed positions of the word's code. Setters check each value and clear
// isDefault, and the derivation steps test that flag to see whether an earlier source has already
// decided. DeriveWordAgreement is the main path: stored letters if asked for, then the noun
// paradigm, then other readings, with pronoun rules applied last. A code has two such sets of
// positions, slots 0 and 1, and each can be written or read on its own.
struct AgreementSlot {
  int mark;
  int formCode;
  int gender;
  int number;
  int person;
};
constexpr AgreementSlot kSlots[] = {{1348, 1344, 1342, 1340, 1349}, {1347, 1352, 1353, 1350, 1351}};

// Positions are 1-based as elsewhere in the engine, so position 1348 is code[1347]. Plain indexes
// such as code[3] below are 0-based and mean position 4.
inline char& At(char* code, int position) { return code[position - 1]; }
inline char At(const char* code, int position) { return code[position - 1]; }

// Offsets above the noun base of the plural-only and singular-only nouns.
constexpr int kPluralOnly[] = {6, 156, 231};
constexpr int kSingularOnly[] = {7, 157, 232};

bool OneOf(int value, const int (&set)[3]) { return value == set[0] || value == set[1] || value == set[2]; }

}  // namespace

void InitAgreement(AgreementFeatures* features) { *features = AgreementFeatures(); }
void ResetAgreement(AgreementFeatures* features) { InitAgreement(features); }
void CopyAgreement(AgreementFeatures* target, const AgreementFeatures* source) { *target = *source; }

bool IsGenderLetter(int value) { return value == 'm' || value == 'f'; }
// Number letters: 'e' is singular and 'm' plural. The same 'm' means masculine in the gender
// field, so swapping the two arguments would not be caught for that letter.
bool IsAgreementClassLetter(int value) { return value == 'e' || value == 'm'; }
bool IsPersonLetter(int value) { return value >= '1' && value <= '3'; }
bool IsAgreementNumberCode(int value) { return value == 0 || value == '1'; }
bool IsAgreementKind(int value) { return value >= 1 && value <= 3; }

// 0 in the record and the character '1' in a code are two spellings of one value. Either input
// gives '1' with toCode and 0 without; anything else passes through unchanged.
int ConvertAgreementNumber(int value, bool toCode) {
  if (!IsAgreementNumberCode(value)) return value;
  return toCode ? '1' : 0;
}

int SetAgreementGender(AgreementFeatures* features, int gender) {
  if (!IsGenderLetter(gender)) return 0;
  features->gender = gender;
  features->isDefault = 0;
  return 1;
}

// Returns 1 for any valid letter, even when the restriction keeps the old number. A singular-only
// word (restriction 2) given 'm' stays as it was, yet still stops being default.
int SetAgreementClass(AgreementFeatures* features, int number) {
  if (!IsAgreementClassLetter(number)) return 0;
  int restriction = features->numberRestriction;
  if (restriction == 1 || (restriction == 2 && number == 'e') || (restriction == 3 && number == 'm'))
    features->number = number;
  features->isDefault = 0;
  return 1;
}

int SetAgreementPerson(AgreementFeatures* features, int person) {
  if (!IsPersonLetter(person)) return 0;
  features->person = person;
  features->isDefault = 0;
  return 1;
}

int SetAgreementNumber(AgreementFeatures* features, int formCode) {
  if (!IsAgreementNumberCode(formCode)) return 0;
  features->formCode = 0;
  return 1;
}

// Restrictions 2 and 3 force the number at once and make SetAgreementClass ignore the opposite
// letter from then on; 1 leaves the number as it is and accepts both letters.
int SetAgreementKind(AgreementFeatures* features, int restriction) {
  if (!IsAgreementKind(restriction)) return 0;
  features->numberRestriction = restriction;
  if (restriction == 2) features->number = 'e';
  if (restriction == 3) features->number = 'm';
  features->isDefault = 0;
  return 1;
}

void SetAgreementValue(AgreementFeatures* features, int32_t value) {
  features->value = value;
  features->isDefault = 0;
}

// Each part is checked separately, so an invalid argument leaves that field's previous value and
// does not block the others.
void SetAgreement(AgreementFeatures* features, int gender, int number, int person, int formCode) {
  SetAgreementGender(features, gender);
  SetAgreementClass(features, number);
  SetAgreementPerson(features, person);
  SetAgreementNumber(features, formCode);
}

void SetAgreementLetters(AgreementFeatures* features, char gender, char number, char person) {
  SetAgreementGender(features, gender);
  SetAgreementClass(features, number);
  SetAgreementPerson(features, person);
}

void SetAgreementAll(AgreementFeatures* features, int gender, int32_t value, int restriction, int number,
                     int person, int formCode) {
  SetAgreement(features, gender, number, person, formCode);
  // Runs after the number is set so that the restriction wins: number 'm' with restriction 2 ends
  // as 'e'.
  SetAgreementKind(features, restriction);
  SetAgreementValue(features, value);
  features->isDefault = 0;
}

bool IsAgreementDefault(const AgreementFeatures* features) { return features->isDefault != 0; }
int GetAgreementGender(const AgreementFeatures* features) { return features->gender; }
int GetAgreementClass(const AgreementFeatures* features) { return features->number; }
int GetAgreementPerson(const AgreementFeatures* features) { return features->person; }
int GetAgreementNumber(const AgreementFeatures* features) { return features->formCode; }

void GetAgreement(const AgreementFeatures* features, int* gender, int* number, int* person, int* formCode,
                  bool asCode) {
  if (gender != nullptr) *gender = features->gender;
  if (number != nullptr) *number = features->number;
  if (person != nullptr) *person = features->person;
  if (formCode != nullptr) *formCode = ConvertAgreementNumber(features->formCode, asCode);
}

void GetAgreementLetters(const AgreementFeatures* features, char* gender, char* number, char* person) {
  *gender = char(features->gender);
  *number = char(features->number);
  *person = char(features->person);
}

int AgreementStub(const AgreementFeatures*) { return 0; }

// Slot 0 or 1 writes that slot, 2 writes both, and other values write nothing. The code buffer
// must reach position 1353. The number restriction and value are not stored, so they do not
// survive a write and a read.
void WriteAgreementToCode(const AgreementFeatures* features, char* code, int slot) {
  for (int s = 0; s < 2; ++s) {
    if (slot != s && slot != 2) continue;
    const AgreementSlot& p = kSlots[s];
    At(code, p.number) = char(features->number);
    At(code, p.person) = char(features->person);
    At(code, p.formCode) = char(ConvertAgreementNumber(features->formCode, true));
    At(code, p.gender) = char(features->gender);
    At(code, p.mark) = features->isDefault ? 'D' : 'R';
  }
}

void ReadAgreementFromCode(AgreementFeatures* features, const char* code, int slot) {
  if (slot != 0 && slot != 1) return;
  const AgreementSlot& p = kSlots[slot];
  // Blank or invalid letters are refused by the setters, so those fields keep what the caller had
  // in them.
  SetAgreementLetters(features, At(code, p.gender), At(code, p.number), At(code, p.person));
  // Must follow the setters, because each accepted letter clears isDefault; a slot marked 'D'
  // would otherwise count as decided.
  if (At(code, p.mark) == 'D') features->isDefault = 1;
}

void SetCodeNumber(CEngine*, char* code, int formCode) {
  AgreementFeatures features;
  // The write below replaces all five positions of slot 0, so its gender, number and person are
  // loaded first to survive it. Slot 1 is untouched.
  ReadAgreementFromCode(&features, code, 0);
  SetAgreementNumber(&features, formCode);
  WriteAgreementToCode(&features, code, 0);
}

void SetAgreementFromNounParadigm(AgreementFeatures* features, int16_t paradigm) {
  if (!IsNounParadigm(nullptr, paradigm)) return;
  int offset = paradigm - FlexHeaderValue(16);
  // Noun paradigms up to offset 150 are masculine, those above feminine. Offset 156, for example,
  // gives 'f' here and is then fixed as plural by the next test.
  SetAgreementGender(features, offset <= 150 ? 'm' : 'f');
  if (OneOf(offset, kPluralOnly)) SetAgreementKind(features, 3);
  if (OneOf(offset, kSingularOnly)) SetAgreementKind(features, 2);
}

// Forms 2, 3 and 4 are feminine, plural and feminine plural. Form 1 and values out of range add
// nothing after the reset, which lets the caller try its next source.
void SetAgreementFromAdjForm(CEngine*, int16_t form, AgreementFeatures* features) {
  InitAgreement(features);
  if (form < 2 || form > 4) return;
  if (form >= 3) SetAgreementClass(features, 'm');
  if (form % 2 == 0) SetAgreementGender(features, 'f');
}

namespace {

// Step 3 while no noun paradigm decided: adjective form, verb form, stored
// slot, then the number letter of the code.
void DeriveFromOtherClasses(CEngine* engine, int16_t i, const char* code, AgreementFeatures* features,
                            int slot) {
  int16_t paradigms[32];
  int16_t forms[32];
  int n = GetWordParadigms(engine, i, paradigms, forms, 32);
  if (code[0] != 'm') {
    for (int k = 0; k < n; ++k) {
      if (IsAdjectiveParadigm(engine, paradigms[k])) {
        SetAgreementFromAdjForm(engine, forms[k], features);
        // The first adjective reading decides, even if its form added nothing; later adjective
        // readings are not looked at.
        break;
      }
    }
  }
  int16_t paradigm = 0;
  int16_t form = 0;
  if (IsAgreementDefault(features) && FindVerbParadigm(engine, i, &paradigm, &form) &&
      (form % 1000 == 700 || form % 1000 == 1))
    SetAgreementGender(features, 'm');
  if (IsAgreementDefault(features)) ReadAgreementFromCode(features, code, slot);
  if (IsAgreementDefault(features) && (code[0] == 'n' || code[0] == 'm' || code[0] == 'h') &&
      (code[3] == 'm' || code[3] == 'e'))
    SetAgreementClass(features, code[3]);
}

void DerivePronoun(CEngine* engine, int16_t i, const char* code, AgreementFeatures* features) {
  int16_t paradigm = 0;
  int16_t form = 0;
  // With no paradigm the offset becomes 0, which matches none of the rows below, and person and
  // number come from the code.
  int d = GetWordParadigms(engine, i, &paradigm, &form, 1) == 1 ? paradigm - FlexHeaderValue(17) : 0;
  // Folds the second run of personal pronouns onto the first: offset 144 becomes 104 and so is
  // feminine below. Offsets 114 and 115 have no such row and stay as they are.
  if (const int row = PersonalPronounRow(paradigm); row > 0 && d > 110) d = row;
  if (d == 105 || d == 110) {
    SetAgreementPerson(features, '3');
    SetAgreementClass(features, d == 105 ? 'e' : 'm');
  } else {
    SetAgreementPerson(features, At(code, 5));
    if (code[3] == 'e' || code[3] == 'm') SetAgreementClass(features, code[3]);
  }
  if (d == 104 || d == 109 || d == 114 || d == 115) SetAgreementGender(features, 'f');
  // These positions are filled by ApplyPronounOptions and SetWordMark: 1294 holds the familiar
  // "you" choice and 1292 the feminine "I", which counts only with word mark 'p'. They come last
  // so that the host's options override the gender or number derived above.
  if (At(code, 1294) == 't')
    SetAgreementClass(features, 'e');
  else if (At(code, 1294) == 'f' || (At(code, 1327) == 'p' && At(code, 1292) == 't'))
    SetAgreementGender(features, 'f');
}

}  // namespace

// Returns the offset within 101..110, with 141..149 mapped to 101..109, or 0 when the paradigm is
// not in either run.
int PersonalPronounRow(int16_t paradigm) {
  const int offset = paradigm - FlexHeaderValue(17);
  if (offset >= 101 && offset <= 110) return offset;
  if (offset >= 141 && offset <= 149) return offset - 40;
  return 0;
}

// Bit 0 of flags asks for stored letters first; bit 1 picks the preferred slot. Flags 3 therefore
// tries slot 1, then slot 0. A stored result returns at once, without the pronoun rules.
void DeriveWordAgreement(CEngine* engine, int16_t i, AgreementFeatures* features, int flags) {
  const char* code = GetWordCode(engine, i);
  int slot = (flags >> 1) & 1;
  InitAgreement(features);
  if (flags & 1) {
    ReadAgreementFromCode(features, code, slot);
    if (IsAgreementDefault(features)) ReadAgreementFromCode(features, code, 1 - slot);
    if (!IsAgreementDefault(features)) return;
    // Reading a slot marked 'D' can leave letters in the record, so they are dropped before
    // deriving afresh.
    InitAgreement(features);
  }
  int16_t paradigm = 0;
  int16_t form = 0;
  if (FindNounParadigm(engine, i, &paradigm, &form)) {
    SetAgreementFromNounParadigm(features, paradigm);
    // Has to come after the paradigm, whose restriction may refuse the plural: a singular-only
    // noun in form 2 keeps 'e'.
    if (form == 2) SetAgreementClass(features, 'm');
  } else {
    // The slot is passed on because stored letters are still consulted there as a fallback, even
    // when bit 0 is clear.
    DeriveFromOtherClasses(engine, i, code, features, slot);
  }
  if (code[0] == 'm') DerivePronoun(engine, i, code, features);
}

// The outputs are ordered number, gender, person, unlike GetAgreementLetters, which puts gender
// first. The optional value is set to 0.
void GetWordAgreementLetters(CEngine* engine, int16_t i, char* number, char* gender, char* person,
                             int32_t* value, bool readStored) {
  AgreementFeatures features;
  DeriveWordAgreement(engine, i, &features, readStored ? 1 : 0);
  *number = char(features.number);
  *gender = char(features.gender);
  *person = char(features.person);
  if (value != nullptr) *value = 0;
}

// Form numbers above 1000 keep that thousand and only the rest is chosen by number and gender.
int16_t SelectPronounForm(CEngine*, int16_t baseForm, char number, char gender) {
  int h = baseForm > 1000 ? 1000 : 0;
  int b = baseForm - h;
  int m = number == 'm' ? 2 : 0;
  int f = gender == 'f' ? 1 : 0;
  if (b == 700) return int16_t(h + 700);
  // This group has a gap at 62, hence the extra 1: 61 is the base, 63 feminine, 64 plural and 65
  // feminine plural. Base 1061 with 'm' and 'f' gives 1000 + 61 + 2 + 1 + 1 = 1065.
  if (b == 61 || b == 63 || b == 64 || b == 65) return int16_t(h + 61 + m + f + ((m || f) ? 1 : 0));
  if (b == 62) return int16_t(h + 62);
  if (b == 66) return int16_t(h + (number == 'm' ? 67 : 66));
  // Other bases are replaced by 1 to 4, in the same order as the adjective forms.
  return int16_t(h + 1 + m + f);
}

}  // namespace en_es
