// The class tables of the grammar code: the class-key table (two-letter key
// and the classes the reading can still take, in block order), the
// reduced-key table for removing a non-verbal class, the verbal removal table
// and the block lengths of each class letter.
//
// Bytes above 0x7F are code page 850 and written as escapes. Each key is a
// char[3]: a UTF-8 copy of a key byte does not fit and fails the build.
#pragma once

#include <cstdint>
#include <iterator>

namespace en_es {

struct ClassKeyEntry {
  char key[3];
  char classes[5];
};

struct ClassRemoval {
  char key[3];
  char removed;
  char newKey[3];
};

struct ClassBlockLengths {
  char letter;
  int16_t shortLength;
  int16_t longLength;
};

inline constexpr ClassKeyEntry kClassKeyTable[] = {
    {"n0", "n"}, {"a0", "a"}, {"d0", "d"}, {"h0", "h"}, {"m0", "m"}, {"v0", "v"},
    {"i0", "v"}, {"e0", "vp"}, {"p0", "x"}, {"c0", "c"}, {"j0", "j"}, {".0", "d"},
    {"ng", "n"}, {"aN", "aN"}, {"n7", "n7"}, {"a7", "a7"}, {"d7", "d7"}, {"0v", "na7"},
    {"r0", "m"}, {",0", "d"}, {"s0", "s"}, {"t0", "t"}, {"z0", "vp"}, {"g0", "vn"},
    {"y6", "vn"}, {"x6", "vn"}, {"yv", "va"}, {"yb", "vna"}, {"ya", "vad"}, {"zi", "vp"},
    {"z5", "vp"}, {"zq", "vpn"}, {"zn", "vpn"}, {"zm", "vpn"}, {"yn", "vnad"}, {"z6", "vp"},
    {"ze", "vpa"}, {"zw", "vpj"}, {"g3", "vna"}, {"gd", "v"}, {"gr", "vn"}, {"gg", "vnx"},
    {"gc", "vnj"}, {"gs", "vx"}, {"gf", "va"}, {"gp", "v"}, {"g6", "v"}, {"08", "na"},
    {"09", "ad"}, {"0\xA1", "nad"}, {"02", "nax"}, {"0s", "om"}, {"0t", "3m"}, {"0q", "qmd"},
    {"0r", "rmd"}, {"0l", "xj"}, {"0\xA8", "dj"}, {"m3", "m"}, {"s3", "mh"}, {"=0", "x"},
    {"\xAF" "0", "3mj"}, {"sm", "sm"}, {"g1", "vn"}, {"0c", "mco"}, {"00", "0"}, {"0p", "vax"},
    {"0d", "nd"}, {"0x", "nx"}, {"0w", "ax"}, {"yk", "vnd"}, {"yj", "vj"}, {"yd", "vd"},
    {"ee", "vpa"}, {"q0", "q"}, {"j\xA8", "j"}, {"jh", "j"}, {"j\xA1", "j"}, {"jq", "j"},
    {"jk", "j"}, {"ju", "j"}, {"jr", "j"}, {"jw", "j"}, {"?0", "d"}, {"!0", "d"},
    {"vn", "vn"}, {"va", "va"}, {"na", "na"}, {"np", "nx"}, {"ad", "ad"}, {"vN", "vna"},
    {"vA", "vad"}, {"vB", "vnad"}, {"nB", "nad"}, {"vg", "vnx"}, {"vc", "vnj"}, {"vs", "vx"},
    {"vw", "vj"}, {"nj", "nj"},
};
static_assert(std::size(kClassKeyTable) == 98);

// The word-information table holds the same entries from "ee" on, then the
// first 72: a reverse look-up may find another key there.
inline constexpr int kWordInfoTableStart = 72;
static_assert(kClassKeyTable[kWordInfoTableStart].key[0] == 'e' &&
              kClassKeyTable[kWordInfoTableStart].key[1] == 'e');

inline constexpr ClassKeyEntry kReducedKeyTable[] = {
    {"n0", "n"}, {"a0", "a"}, {"d0", "d"}, {"08", "na"}, {"09", "ad"}, {"0\xA1", "nad"},
    {"0d", "nd"}, {"0x", "nx"}, {"m0", "m"}, {"s0", "o"}, {"s0", "3"}, {"p0", "x"},
    {"0w", "ax"}, {"c0", "c"}, {"v0", "7"}, {"a7", "a7"}, {"d7", "d7"}, {"n7", "n7"}, {"n0", "N"},
    {"na", "na"}, {"np", "nx"}, {"nB", "nad"}, {"ad", "ad"}, {"nj", "nj"}, {"j0", "j"},
};
static_assert(std::size(kReducedKeyTable) == 25);

// First match counts. The last three entries let 'v' leave "va" and "vw" and
// 'a' leave "gf"; they stand behind the others so no earlier match changes.
inline constexpr ClassRemoval kVerbalRemovalTable[] = {
    {"e0", 'p', "v0"}, {"y6", 'v', "n0"}, {"y6", 'n', "v0"}, {"x6", 'v', "n0"}, {"x6", 'n', "v0"},
    {"yv", 'v', "a0"}, {"yv", 'a', "v0"}, {"yn", 'v', "0\xA1"}, {"yn", 'n', "ya"}, {"yn", 'a', "yk"},
    {"yn", 'd', "yb"}, {"ya", 'v', "09"}, {"ya", 'a', "yd"}, {"ya", 'd', "yv"}, {"yb", 'v', "08"},
    {"yb", 'n', "yv"}, {"yb", 'a', "y6"}, {"zi", 'p', "v0"}, {"z5", 'p', "v0"}, {"zq", 'v', "n0"},
    {"zq", 'p', "y6"}, {"zq", 'n', "z5"}, {"zn", 'v', "n0"}, {"zn", 'p', "y6"}, {"zn", 'n', "z0"},
    {"z0", 'p', "v0"}, {"zm", 'v', "n0"}, {"zm", 'p', "y6"}, {"zm", 'n', "zi"}, {"ze", 'v', "a0"},
    {"ze", 'p', "yv"}, {"ze", 'a', "z0"}, {"zw", 'j', "z0"}, {"zw", 'p', "yj"}, {"g0", 'v', "n0"},
    {"g0", 'n', "gp"}, {"g3", 'v', "08"}, {"g3", 'n', "gf"}, {"g3", 'a', "g0"}, {"g0", 'v', "n0"},
    {"g0", 'n', "gp"}, {"gr", 'v', "n0"}, {"gr", 'n', "gd"}, {"gg", 'x', "g0"}, {"gg", 'v', "0x"},
    {"gg", 'n', "gs"}, {"gs", 'x', "gp"}, {"gs", 'v', "p0"}, {"gf", 'v', "a0"}, {"gf", 'v', "gp"},
    {"g1", 'v', "n0"}, {"ee", 'a', "e0"}, {"ee", 'p', "yv"}, {"gc", 'j', "g0"}, {"gc", 'v', "nj"},
    {"gc", 'n', "vw"}, {"vn", 'v', "n0"}, {"vn", 'n', "v0"}, {"va", 'a', "v0"}, {"va", 'a', "a0"},
    {"vN", 'v', "08"}, {"vN", 'n', "yv"}, {"vN", 'a', "y6"}, {"vA", 'v', "09"}, {"vA", 'a', "yd"},
    {"vA", 'd', "yv"}, {"vB", 'v', "0\xA1"}, {"vB", 'n', "ya"}, {"vB", 'a', "yk"}, {"vB", 'd', "yb"},
    {"vg", 'v', "0x"}, {"vg", 'n', "vs"}, {"vg", 'x', "y6"}, {"vs", 'v', "p0"}, {"vs", 'x', "v0"},
    {"vc", 'v', "nj"}, {"vc", 'n', "vw"}, {"vc", 'j', "y6"}, {"vw", 'w', "j0"}, {"vw", 'j', "v0"},
    {"yd", 'v', "d0"}, {"yd", 'd', "v0"},
    {"va", 'v', "a0"}, {"gf", 'a', "gp"}, {"vw", 'v', "j0"},
};
static_assert(std::size(kVerbalRemovalTable) == 85);

// Short and long feature block of each class; other letters have none.
inline constexpr ClassBlockLengths kClassBlockLengths[] = {
    {'v', 12, 300}, {'7', 12, 300}, {'n', 6, 200}, {'N', 6, 200}, {'a', 6, 200}, {'x', 6, 0},
    {'p', 6, 0},    {'q', 6, 0},    {'d', 5, 100}, {'m', 4, 0},   {'h', 4, 0},   {'e', 18, 300},
    {'s', 3, 0},    {'3', 3, 0},    {'o', 3, 0},   {'j', 3, 0},   {'c', 3, 0},   {'r', 2, 0},
};
static_assert(std::size(kClassBlockLengths) == 18);

}  // namespace en_es
