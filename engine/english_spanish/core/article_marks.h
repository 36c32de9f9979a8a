// The article mark of a noun group: one code letter at position 1341 of the
// group head's code that says which Spanish article, if any, the group takes.
// The noun-group builders write it and the noun-group transfer reads it.
#pragma once

namespace en_es {

inline constexpr int kArticleMarkPosition = 1341;

inline constexpr char kArticleNone = '0';        // none chosen yet
inline constexpr char kArticleDefinite = 'd';    // from an English definite determiner
inline constexpr char kArticleIndefinite = 'i';  // from an English indefinite determiner
inline constexpr char kArticleQuantifier = 's';  // from a quantifier word
inline constexpr char kArticleHeadWord = 'h';    // from a word of class 'h'
inline constexpr char kArticleN = 'N';
inline constexpr char kArticleX = 'X';
inline constexpr char kArticleU = 'U';
inline constexpr char kArticleD = 'D';
inline constexpr char kArticleT = 'T';
inline constexpr char kArticleSmallT = 't';
inline constexpr char kArticleR = 'r';
inline constexpr char kArticleP = 'p';

// The letters a group's mark may start from; anything else starts as
// kArticleNone.
inline constexpr char kArticleStartLetters[] = "0NXUDTtidrp";

}  // namespace en_es
