// The limits and fixed form codes of the Spanish word forms that every stage
// of the engine reads; the word-form rules themselves are the synthesis
// stage's (synthesis/word_forms.h).
//
// Form codes: the paradigm's form number; 1000 added to a verb form asks for
// the reflexive clitic, 2000 added carries a second flag that SetWordFormCode
// keeps. Verb forms fixed by the clitic rules: 1 the infinitive, 2 to 55 six
// persons a tense, 56, 58 and 59 the imperatives of "te", "nos" and "os", 61
// the participle, 62 the gerund, 63 to 65 built from 61 and the first
// adjective paradigm, 66 and 67 the verbal adjective.
#pragma once

#include <cstdint>

namespace en_es {

inline constexpr uint32_t kFormMissingAlone = 2;  // a missing form is "&" alone
inline constexpr uint32_t kFormWithClitic = 0x10;  // reflexive clitic for codes above 1000
inline constexpr int kWordFormSize = 1025;          // 1024 characters and a NUL
inline constexpr int16_t kImperativeNosotros = 58;  // the verb form of "nosotros" imperatives
// The form code of a pronoun that is a member of the clause's verb phrase
// (written by the group stage, read by the pronoun synthesis).
inline constexpr int16_t kPronounMemberForm = 4;

}  // namespace en_es
