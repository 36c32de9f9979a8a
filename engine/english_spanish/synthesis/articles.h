// Spanish articles and the places of a noun group's modifiers, on a group
// whose words are already in Spanish order: the article by determiner, head
// mark, countability, gender and number; adjective runs moved behind the
// head; English participles as "que" clauses; a modifier's placeholder tail
// moved to the end of the group.
//
// Word indexes are 1-based; an invalid index reads the sentinel record.
#pragma once

#include <cstdint>

namespace en_es {

class CEngine;

// Flags bit ChooseDefiniteArticle sets when it put "que" before a participle.
inline constexpr int32_t kArticleQueAdded = 0x2;

// The article of the group a..b (head b) into buffer (at least 7 bytes):
// "un ", "una ", "unos ", "unas ", "el ", "la ", "los ", "las " or empty.
// May set b's article mark (1341) and a quantifier's translation.
void ChooseIndefiniteArticle(CEngine* engine, int16_t a, int16_t b, char gender, char number, char* buffer);
// The articles of the noun chain, the modifier runs behind the head, "que"
// before a participle, and the group's article (article, or the definite
// one a superlative asks for) in front of its word. Answers
// MovePlaceholderTails(start, b, 0).
int16_t ChooseDefiniteArticle(CEngine* engine, int16_t a, int16_t b, char gender, char number, const char* article,
                              int32_t* flags);
// Moves the part after a placeholder item of each marked modifier of a..b
// to the end of b's variants (mode 1), or drops the placeholder and carries
// the capital mark over (mode 0). Answers the index after the last word.
int16_t MovePlaceholderTails(CEngine* engine, int16_t a, int16_t b, int16_t mode);
// Word i is an adjective ('e' or 'a') that is not participial.
bool IsInflectingAdjectiveWord(CEngine* engine, int16_t i);

}  // namespace en_es
