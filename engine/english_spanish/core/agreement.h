// Spanish agreement values: gender, number letter, person, the number
// restriction of a noun, a form code, a carried value and whether the values
// are still defaults. Kept in two slots of a word's grammar code:
//
//   slot | default mark | form code | gender | number | person
//   0    | 1348         | 1344      | 1342   | 1340   | 1349
//   1    | 1347         | 1352      | 1353   | 1350   | 1351
//
// The mark is 'D' for default values and 'R' for resolved ones; the form code
// is written as the code character '1'. Setters check their input: an invalid
// one changes nothing.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

struct AgreementFeatures {
  int32_t gender = 'm';          // 'm', 'f'
  int32_t number = 'e';          // 'e' singular, 'm' plural
  int32_t formCode = 0;          // internal 0; '1' in a code
  int32_t person = '3';          // '1'..'3'
  int32_t numberRestriction = 1;  // 1 free, 2 singular only, 3 plural only
  int32_t value = 0;
  int32_t isDefault = 1;         // no setter has changed the values
};

void InitAgreement(AgreementFeatures* features);
void ResetAgreement(AgreementFeatures* features);
void CopyAgreement(AgreementFeatures* target, const AgreementFeatures* source);

// Each answers 1 when the input was valid.
int SetAgreementGender(AgreementFeatures* features, int gender);
// 'e' or 'm', taken only when the restriction allows it; the values stop
// being default even when it is refused.
int SetAgreementClass(AgreementFeatures* features, int number);
int SetAgreementPerson(AgreementFeatures* features, int person);
// 0 or '1': the form code becomes 0; the default flag stays.
int SetAgreementNumber(AgreementFeatures* features, int formCode);
// 1..3; 2 forces 'e', 3 forces 'm'.
int SetAgreementKind(AgreementFeatures* features, int restriction);
void SetAgreementValue(AgreementFeatures* features, int32_t value);
void SetAgreement(AgreementFeatures* features, int gender, int number, int person, int formCode);
void SetAgreementLetters(AgreementFeatures* features, char gender, char number, char person);
void SetAgreementAll(AgreementFeatures* features, int gender, int32_t value, int restriction, int number,
                     int person, int formCode);

bool IsAgreementDefault(const AgreementFeatures* features);
int GetAgreementGender(const AgreementFeatures* features);
int GetAgreementClass(const AgreementFeatures* features);
int GetAgreementPerson(const AgreementFeatures* features);
int GetAgreementNumber(const AgreementFeatures* features);
// The form code as the code character ('1') when asCode, else as 0; any out
// pointer may be null.
void GetAgreement(const AgreementFeatures* features, int* gender, int* number, int* person, int* formCode,
                  bool asCode);
void GetAgreementLetters(const AgreementFeatures* features, char* gender, char* number, char* person);
int AgreementStub(const AgreementFeatures* features);

bool IsGenderLetter(int value);
bool IsAgreementClassLetter(int value);
bool IsPersonLetter(int value);
bool IsAgreementNumberCode(int value);
bool IsAgreementKind(int value);
// A valid form code to its code character (toCode) or its internal value.
int ConvertAgreementNumber(int value, bool toCode);

// Slot 0, 1, or both (2).
void WriteAgreementToCode(const AgreementFeatures* features, char* code, int slot);
// Slot 0 or 1: gender, number and person of the slot (the form code is not
// read); default again when the slot's mark is 'D'. Other slots: nothing.
void ReadAgreementFromCode(AgreementFeatures* features, const char* code, int slot);
// Slot 0 of the code rewritten with the form code.
void SetCodeNumber(CEngine* engine, char* code, int formCode);

// Gender and restriction of a noun paradigm.
void SetAgreementFromNounParadigm(AgreementFeatures* features, int16_t paradigm);
// Defaults; adjective forms 2 to 4 give the feminine and the plural.
void SetAgreementFromAdjForm(CEngine* engine, int16_t form, AgreementFeatures* features);
// Agreement of word i: bit 0 of flags reads the stored slots first (bit 1
// picks the slot), then the paradigms and codes decide.
void DeriveWordAgreement(CEngine* engine, int16_t i, AgreementFeatures* features, int flags);
void GetWordAgreementLetters(CEngine* engine, int16_t i, char* number, char* gender, char* person,
                             int32_t* value, bool readStored);
// The personal pronoun row (adjective base + 101 to 110) of a paradigm: the
// reflexive pronouns' paradigms (+ 141 to 149, "s\xA1 mismo" after a
// preposition) answer the row of their person; 0 for any other paradigm.
int PersonalPronounRow(int16_t paradigm);
// The inflection form of a pronoun or agreeing word for the letters.
int16_t SelectPronounForm(CEngine* engine, int16_t baseForm, char number, char gender);

}  // namespace en_es
