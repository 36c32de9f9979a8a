// Named positions of the 500-letter grammar code that the rules of several
// files read and write, so that a rule names a position here once instead of
// writing its number. Positions count from 0 (position 0 is the
// part-of-speech letter); a position that means something only in the
// readings of some classes says so.
#pragma once

namespace es_en {

inline constexpr int kPosAnimacy = 7;          // pronoun: 'a' animate, 'i' inanimate, 'x' either
inline constexpr int kPosSemanticClass = 8;    // noun: 'n' persons, 'g' places, 'a', 'p', 'x', 'y' ...
inline constexpr int kPosClassCopy = 27;       // a sign's part-of-speech letter again
inline constexpr int kPosCaseLetter = 29;      // ' ', 'L' a capital that counts, 'C' capitals, 'B' as written
inline constexpr int kPosSecondSemantic = 32;  // noun and adjective: the second semantic letter ('q' units)
inline constexpr int kPosPartOfPossessor = 72;  // noun: 'b' a part of the body or a garment
inline constexpr int kPosVerbFamily = 130;     // verb: the family letter (the copulas among them)
inline constexpr int kPosPartitive = 401;      // 'U': the word takes the 0xBE readings
inline constexpr int kPosVerbAspect = 415;     // verb: the aspect letter of a built-in sense
inline constexpr int kPosKeepRows = 434;       // '*': the feature rows present stay

}  // namespace es_en
