// The named grammar-code members of every class, each checked against the
// class and position it must read or write.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/member_table.h"

namespace es_en {

using namespace member_table;
using namespace word_fixtures;

namespace {

// A reading of another class first, then two readings of cls: letters Q, R, S at k.
CWord* ThreeReadings(char cls, int k) {
  // A different letter in each reading means that one returned letter tells which reading was
  // used. With cls 'n' and k 2 the list is '9' with Q, 'n' with R, 'n' with S: Q means that the
  // class was ignored, R that the first noun was taken, S that the search or write got as far as
  // the second noun. Class '9' must stay a class that no table row uses, or Q would stop being the
  // wrong-class letter.
  return Word({CodedReading('9', {{k, 'Q'}}), CodedReading(cls, {{k, 'R'}}), CodedReading(cls, {{k, 'S'}})});
}

// One row of the getter table. Member hides how the function is told which word to use: its form
// tells Put where to place the test word, and its call hands over the engine and the Place that
// Put returned. That lets one loop drive functions with different signatures.
struct GetCase {
  const char* name;
  // The template arguments are the return type and then whatever follows the place in the call;
  // here nothing follows.
  Member<int16_t> member;
  char cls;
  // Index into grammarCode that the member is expected to use. The test word has its letters at
  // this index, so a member that reads a neighbouring one will not find R.
  int16_t k;
};

// The number in a member's name is the position it must read; the SemClass members read position
// 8. The class letter follows from the name as well: n Noun, a Adjective, m Pronoun, t Article, s
// PronAdjective, p Preposition, d Adverb, h Numeral, k Particle, c Conjunction, j Subordinator, v
// Verb.
const GetCase kGetters[] = {
    {"GetNounCode2At", AtM(GetNounCode2At), 'n', 2},
    {"GetNounCode3At", AtM(GetNounCode3At), 'n', 3},
    {"GetNounSemClassAt", AtM(GetNounSemClassAt), 'n', 8},
    {"WordGetNounSemClass", WordM(WordGetNounSemClass), 'n', 8},
    {"GetNounCode32At", AtM(GetNounCode32At), 'n', 32},
    {"GetNounCode34At", AtM(GetNounCode34At), 'n', 34},
    {"WordGetNounCode34", WordM(WordGetNounCode34), 'n', 34},
    {"GetAdjectiveCode2At", AtM(GetAdjectiveCode2At), 'a', 2},
    {"GetAdjectiveCode31At", AtM(GetAdjectiveCode31At), 'a', 31},
    {"WordGetAdjectiveCode31", WordM(WordGetAdjectiveCode31), 'a', 31},
    {"GetAdjectiveCode32At", AtM(GetAdjectiveCode32At), 'a', 32},
    {"WordGetAdjectiveCode32", WordM(WordGetAdjectiveCode32), 'a', 32},
    {"GetPronounCode3At", AtM(GetPronounCode3At), 'm', 3},
    {"WordGetPronounCode3", WordM(WordGetPronounCode3), 'm', 3},
    {"GetArticleCode2At", AtM(GetArticleCode2At), 't', 2},
    {"GetArticleCode3At", AtM(GetArticleCode3At), 't', 3},
    {"WordGetArticleCode3", WordM(WordGetArticleCode3), 't', 3},
    {"GetArticleCode4At", AtM(GetArticleCode4At), 't', 4},
    {"WordGetArticleCode4", WordM(WordGetArticleCode4), 't', 4},
    {"GetPronAdjectiveCode2At", AtM(GetPronAdjectiveCode2At), 's', 2},
    {"GetPronAdjectiveCode8At", AtM(GetPronAdjectiveCode8At), 's', 8},
    {"WordGetPronAdjectiveCode8", WordM(WordGetPronAdjectiveCode8), 's', 8},
    {"GetPrepositionCode3At", AtM(GetPrepositionCode3At), 'p', 3},
    {"WordGetPrepositionCode3", WordM(WordGetPrepositionCode3), 'p', 3},
    {"GetPrepositionCode4At", AtM(GetPrepositionCode4At), 'p', 4},
    {"WordGetPrepositionCode4", WordM(WordGetPrepositionCode4), 'p', 4},
    {"GetPrepositionCode5At", AtM(GetPrepositionCode5At), 'p', 5},
    {"WordGetPrepositionCode5", WordM(WordGetPrepositionCode5), 'p', 5},
    {"GetPrepositionCode6At", AtM(GetPrepositionCode6At), 'p', 6},
    {"WordGetPrepositionCode6", WordM(WordGetPrepositionCode6), 'p', 6},
    {"GetAdverbCode3At", AtM(GetAdverbCode3At), 'd', 3},
    {"WordGetAdverbCode3", WordM(WordGetAdverbCode3), 'd', 3},
    {"GetNumeralCode2At", AtM(GetNumeralCode2At), 'h', 2},
    {"WordGetNumeralCode2", WordM(WordGetNumeralCode2), 'h', 2},
    {"GetNumeralCode3At", AtM(GetNumeralCode3At), 'h', 3},
    {"WordGetNumeralCode3", WordM(WordGetNumeralCode3), 'h', 3},
    {"GetParticleCode3At", AtM(GetParticleCode3At), 'k', 3},
    {"WordGetParticleCode3", WordM(WordGetParticleCode3), 'k', 3},
    {"GetConjunctionCode3At", AtM(GetConjunctionCode3At), 'c', 3},
    {"WordGetConjunctionCode3", WordM(WordGetConjunctionCode3), 'c', 3},
    {"GetConjunctionCode4At", AtM(GetConjunctionCode4At), 'c', 4},
    {"WordGetConjunctionCode4", WordM(WordGetConjunctionCode4), 'c', 4},
    {"GetConjunctionCode5At", AtM(GetConjunctionCode5At), 'c', 5},
    {"GetSubordinatorCode3At", AtM(GetSubordinatorCode3At), 'j', 3},
    {"WordGetSubordinatorCode3", WordM(WordGetSubordinatorCode3), 'j', 3},
    {"GetSubordinatorCode8At", AtM(GetSubordinatorCode8At), 'j', 8},
    {"WordGetSubordinatorCode8", WordM(WordGetSubordinatorCode8), 'j', 8},
    {"GetVerbCode2At", AtM(GetVerbCode2At), 'v', 2},
    {"GetVerbCode3At", AtM(GetVerbCode3At), 'v', 3},
    {"WordGetVerbCode3", WordM(WordGetVerbCode3), 'v', 3},
    {"GetVerbCode24At", AtM(GetVerbCode24At), 'v', 24},
    {"WordGetVerbCode24", WordM(WordGetVerbCode24), 'v', 24},
    {"WordGetVerbCode25", WordM(WordGetVerbCode25), 'v', 25},
    {"WordGetVerbCode419", WordM(WordGetVerbCode419), 'v', 419},
};

// A getter has to walk the readings in order, skip those of another class and return the code of
// the first one that fits. A word without the class and a place without a word must both give 0,
// so a caller cannot tell these two cases apart by the result.
TEST(GrammarMembers, GettersReadTheFirstReadingOfTheirClass) {
  for (const GetCase& c : kGetters) {
    SCOPED_TRACE(c.name);
    // A new engine for each row keeps the word placed for one member from being seen by the next.
    EngineWithWords env;
    Place at = Put(env, c.member.form, ThreeReadings(c.cls, c.k));
    // Q here would mean that the member took reading 0 without checking its class, and S that it
    // went on past the first match.
    EXPECT_EQ(c.member.call(env.engine(), at), 'R');
    // Q does stand at the right position, but under class '9'. A member that fell back to the
    // first reading when its class is absent would return Q and not 0.
    Place wrongClass = Put(env, c.member.form, Word({CodedReading('9', {{c.k, 'Q'}})}));
    EXPECT_EQ(c.member.call(env.engine(), wrongClass), 0);
    EXPECT_EQ(c.member.call(env.engine(), Nowhere(env, c.member.form)), 0);
  }
}

// Row for members that take one letter to look for, the char after int16_t in Member. The answers
// are compared with exactly 1 and 0, so returning some other non-zero number for yes would fail.
struct LetterCase {
  const char* name;
  Member<int16_t, char> member;
  char cls;
  int16_t k;
};

// The names without a number are SemClass at position 8 and Animacy at position 7. Some positions
// are listed in one form only, for example HasNounCode36At with no Word row beside it.
const LetterCase kHasTests[] = {
    {"HasNounSemClassAt", AtM(HasNounSemClassAt), 'n', 8},
    {"WordHasNounSemClass", WordM(WordHasNounSemClass), 'n', 8},
    {"HasNounCode31At", AtM(HasNounCode31At), 'n', 31},
    {"WordHasNounCode31", WordM(WordHasNounCode31), 'n', 31},
    {"HasNounCode32At", AtM(HasNounCode32At), 'n', 32},
    {"WordHasNounCode32", WordM(WordHasNounCode32), 'n', 32},
    {"HasNounCode36At", AtM(HasNounCode36At), 'n', 36},
    {"HasNounCode65At", AtM(HasNounCode65At), 'n', 65},
    {"WordHasNounCode65", WordM(WordHasNounCode65), 'n', 65},
    {"HasAdjectiveCode30At", AtM(HasAdjectiveCode30At), 'a', 30},
    {"WordHasAdjectiveCode30", WordM(WordHasAdjectiveCode30), 'a', 30},
    {"HasAdjectiveCode31At", AtM(HasAdjectiveCode31At), 'a', 31},
    {"WordHasAdjectiveCode31", WordM(WordHasAdjectiveCode31), 'a', 31},
    {"HasAdjectiveCode32At", AtM(HasAdjectiveCode32At), 'a', 32},
    {"WordHasAdjectiveCode32", WordM(WordHasAdjectiveCode32), 'a', 32},
    {"HasAdjectiveCode35At", AtM(HasAdjectiveCode35At), 'a', 35},
    {"HasPronounCode3At", AtM(HasPronounCode3At), 'm', 3},
    {"WordHasPronounCode3", WordM(WordHasPronounCode3), 'm', 3},
    {"HasPronounCode5At", AtM(HasPronounCode5At), 'm', 5},
    {"WordHasPronounCode5", WordM(WordHasPronounCode5), 'm', 5},
    {"HasPronounCode6At", AtM(HasPronounCode6At), 'm', 6},
    {"HasPronounAnimacyAt", AtM(HasPronounAnimacyAt), 'm', 7},
    {"WordHasPronounAnimacy", WordM(WordHasPronounAnimacy), 'm', 7},
    {"HasPronAdjectiveCode5At", AtM(HasPronAdjectiveCode5At), 's', 5},
    {"WordHasPronAdjectiveCode5", WordM(WordHasPronAdjectiveCode5), 's', 5},
    {"HasPronAdjectiveCode6At", AtM(HasPronAdjectiveCode6At), 's', 6},
    {"WordHasPronAdjectiveCode7", WordM(WordHasPronAdjectiveCode7), 's', 7},
    {"HasAdverbCode2At", AtM(HasAdverbCode2At), 'd', 2},
    {"WordHasAdverbCode2", WordM(WordHasAdverbCode2), 'd', 2},
    {"HasAdverbCode5At", AtM(HasAdverbCode5At), 'd', 5},
    {"WordHasAdverbCode5", WordM(WordHasAdverbCode5), 'd', 5},
    {"HasAdverbCode8At", AtM(HasAdverbCode8At), 'd', 8},
    {"WordHasAdverbCode8", WordM(WordHasAdverbCode8), 'd', 8},
    {"HasSubordinatorCode2At", AtM(HasSubordinatorCode2At), 'j', 2},
    {"WordHasSubordinatorCode2", WordM(WordHasSubordinatorCode2), 'j', 2},
    {"HasSubordinatorCode5At", AtM(HasSubordinatorCode5At), 'j', 5},
    {"WordHasSubordinatorCode5", WordM(WordHasSubordinatorCode5), 'j', 5},
    {"HasVerbCode3At", AtM(HasVerbCode3At), 'v', 3},
    {"WordHasVerbCode3", WordM(WordHasVerbCode3), 'v', 3},
    {"HasVerbCode46At", AtM(HasVerbCode46At), 'v', 46},
    {"WordHasVerbCode46", WordM(WordHasVerbCode46), 'v', 46},
    {"HasVerbCode130At", AtM(HasVerbCode130At), 'v', 130},
    {"WordHasVerbCode130", WordM(WordHasVerbCode130), 'v', 130},
};

// The getters stop at the first reading of the class, but these members must go on until a reading
// matches. The same word shows the difference: a getter answers R for it, while a question for S
// must still be answered with 1.
TEST(GrammarMembers, HasTestsAskEveryReadingOfTheirClass) {
  for (const LetterCase& c : kHasTests) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    Place at = Put(env, c.member.form, ThreeReadings(c.cls, c.k));
    EXPECT_EQ(c.member.call(env.engine(), at, 'S'), 1);  // the second reading of the class
    EXPECT_EQ(c.member.call(env.engine(), at, 'Q'), 0);  // only the other class has it
    // A place without a word answers 0, the same as a word that lacks the letter.
    EXPECT_EQ(c.member.call(env.engine(), Nowhere(env, c.member.form), 'S'), 0);
  }
}

// Row for members that take a set of letters, passed as a NUL-terminated string. One match between
// a reading of the class and a letter of the set is enough for the answer 1.
struct SetInCase {
  const char* name;
  Member<int16_t, const char*> member;
  char cls;
  int16_t k;
};

// HasPronAdjectiveCode4InAtAlt has the same class and position as the row above it but goes
// through AltM, so both members must give the same answers for the same kind of word.
const SetInCase kInTests[] = {
    {"HasNounSemClassInAt", AtM(HasNounSemClassInAt), 'n', 8},
    {"WordHasNounSemClassIn", WordM(WordHasNounSemClassIn), 'n', 8},
    {"HasNounCode31InAt", AtM(HasNounCode31InAt), 'n', 31},
    {"WordHasNounCode31In", WordM(WordHasNounCode31In), 'n', 31},
    {"HasNounCode32InAt", AtM(HasNounCode32InAt), 'n', 32},
    {"WordHasNounCode32In", WordM(WordHasNounCode32In), 'n', 32},
    {"HasNounCode35InAt", AtM(HasNounCode35InAt), 'n', 35},
    {"WordHasNounCode35In", WordM(WordHasNounCode35In), 'n', 35},
    {"HasNounCode65InAt", AtM(HasNounCode65InAt), 'n', 65},
    {"HasAdjectiveCode6InAt", AtM(HasAdjectiveCode6InAt), 'a', 6},
    {"WordHasAdjectiveCode6In", WordM(WordHasAdjectiveCode6In), 'a', 6},
    {"HasAdjectiveCode30InAt", AtM(HasAdjectiveCode30InAt), 'a', 30},
    {"WordHasAdjectiveCode30In", WordM(WordHasAdjectiveCode30In), 'a', 30},
    {"HasAdjectiveCode49InAt", AtM(HasAdjectiveCode49InAt), 'a', 49},
    {"WordHasAdjectiveCode49In", WordM(WordHasAdjectiveCode49In), 'a', 49},
    {"HasPronounCode4InAt", AtM(HasPronounCode4InAt), 'm', 4},
    {"WordHasPronounCode4In", WordM(WordHasPronounCode4In), 'm', 4},
    {"HasPronounCode6InAt", AtM(HasPronounCode6InAt), 'm', 6},
    {"HasPronounAnimacyInAt", AtM(HasPronounAnimacyInAt), 'm', 7},
    {"WordHasPronounAnimacyIn", WordM(WordHasPronounAnimacyIn), 'm', 7},
    {"HasPronAdjectiveCode4InAt", AtM(HasPronAdjectiveCode4InAt), 's', 4},
    {"HasPronAdjectiveCode4InAtAlt", AltM(HasPronAdjectiveCode4InAtAlt), 's', 4},
    {"HasPrepositionCode2InAt", AtM(HasPrepositionCode2InAt), 'p', 2},
    {"WordHasPrepositionCode2In", WordM(WordHasPrepositionCode2In), 'p', 2},
    {"HasAdverbCode2InAt", AtM(HasAdverbCode2InAt), 'd', 2},
    {"WordHasAdverbCode2In", WordM(WordHasAdverbCode2In), 'd', 2},
    {"HasAdverbCode4InAt", AtM(HasAdverbCode4InAt), 'd', 4},
    {"HasSubordinatorCode2InAt", AtM(HasSubordinatorCode2InAt), 'j', 2},
    {"WordHasSubordinatorCode2In", WordM(WordHasSubordinatorCode2In), 'j', 2},
    {"HasVerbCode13InAt", AtM(HasVerbCode13InAt), 'v', 13},
    {"WordHasVerbCode13In", WordM(WordHasVerbCode13In), 'v', 13},
    {"HasVerbCode14InAt", AtM(HasVerbCode14InAt), 'v', 14},
    {"WordHasVerbCode14In", WordM(WordHasVerbCode14In), 'v', 14},
    {"HasVerbCode30InAt", AtM(HasVerbCode30InAt), 'v', 30},
    {"WordHasVerbCode30In", WordM(WordHasVerbCode30In), 'v', 30},
    {"HasVerbCode44InAt", AtM(HasVerbCode44InAt), 'v', 44},
    {"WordHasVerbCode44In", WordM(WordHasVerbCode44In), 'v', 44},
    {"WordHasVerbCode46In", WordM(WordHasVerbCode46In), 'v', 46},
    {"HasVerbCode130InAt", AtM(HasVerbCode130InAt), 'v', 130},
    {"WordHasVerbCode130In", WordM(WordHasVerbCode130In), 'v', 130},
    {"HasVerbCode131InAt", AtM(HasVerbCode131InAt), 'v', 131},
    {"WordHasVerbCode131In", WordM(WordHasVerbCode131In), 'v', 131},
    {"WordHasVerbCode132In", WordM(WordHasVerbCode132In), 'v', 132},
    {"WordHasVerbCode133In", WordM(WordHasVerbCode133In), 'v', 133},
    {"WordHasVerbCode134In", WordM(WordHasVerbCode134In), 'v', 134},
    {"WordHasVerbCode135In", WordM(WordHasVerbCode135In), 'v', 135},
    {"WordHasVerbCode136In", WordM(WordHasVerbCode136In), 'v', 136},
    {"WordHasVerbCode137In", WordM(WordHasVerbCode137In), 'v', 137},
    {"HasVerbCode148InAt", AtM(HasVerbCode148InAt), 'v', 148},
    {"WordHasVerbCode148In", WordM(WordHasVerbCode148In), 'v', 148},
};

// Both the readings and the set have to be searched to the end. In the first call the hit is the
// last reading, S, with the second character of "xS"; a member that compared only the first
// character, or only the first reading of the class, would answer 0.
TEST(GrammarMembers, SetTestsMatchALetterOfTheSetInTheirClass) {
  for (const SetInCase& c : kInTests) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    Place at = Put(env, c.member.form, ThreeReadings(c.cls, c.k));
    EXPECT_EQ(c.member.call(env.engine(), at, "xS"), 1);
    // Q is in the set and in the word, but only under class '9', and x is in no reading. A letter
    // may count as a hit only after the class of its reading has been checked.
    EXPECT_EQ(c.member.call(env.engine(), at, "Qx"), 0);  // the other class only
    EXPECT_EQ(c.member.call(env.engine(), at, ""), 0);
  }
}

// Row for members that write. The call returns nothing, so the effect can be seen only by looking
// into the word afterwards.
struct SetCase {
  const char* name;
  Member<void, char> member;
  char cls;
  int16_t k;
};

// The wrapper of a row must fit its member, because it sets the form by which Put picks the place
// for the word: SetAdverbCode5At uses ListM and SetArticleCode3AtAlt uses AltM. With the wrong
// wrapper the word could end up where the member does not look.
const SetCase kSetters[] = {
    {"SetNounCode2At", AtM(SetNounCode2At), 'n', 2},
    {"WordSetNounCode2", WordM(WordSetNounCode2), 'n', 2},
    {"SetNounCode3At", AtM(SetNounCode3At), 'n', 3},
    {"SetNounCode34At", AtM(SetNounCode34At), 'n', 34},
    {"SetAdjectiveCode2At", AtM(SetAdjectiveCode2At), 'a', 2},
    {"WordSetAdjectiveCode2", WordM(WordSetAdjectiveCode2), 'a', 2},
    {"SetAdjectiveCode4At", AtM(SetAdjectiveCode4At), 'a', 4},
    {"SetAdjectiveCode5At", AtM(SetAdjectiveCode5At), 'a', 5},
    {"SetAdjectiveCode6At", AtM(SetAdjectiveCode6At), 'a', 6},
    {"WordSetAdjectiveCode6", WordM(WordSetAdjectiveCode6), 'a', 6},
    {"SetAdjectiveCode30At", AtM(SetAdjectiveCode30At), 'a', 30},
    {"SetAdjectiveCode31At", AtM(SetAdjectiveCode31At), 'a', 31},
    {"SetPronounCode4At", AtM(SetPronounCode4At), 'm', 4},
    {"SetPronounAnimacyAt", AtM(SetPronounAnimacyAt), 'm', 7},
    {"SetArticleCode2At", AtM(SetArticleCode2At), 't', 2},
    {"WordSetArticleCode2", WordM(WordSetArticleCode2), 't', 2},
    {"SetArticleCode3AtAlt", AltM(SetArticleCode3AtAlt), 't', 3},
    {"SetPronAdjectiveCode2At", AtM(SetPronAdjectiveCode2At), 's', 2},
    {"WordSetPronAdjectiveCode2", WordM(WordSetPronAdjectiveCode2), 's', 2},
    {"SetAdverbCode5At", ListM(SetAdverbCode5At), 'd', 5},
    {"SetNumeralCode2At", AtM(SetNumeralCode2At), 'h', 2},
    {"SetNumeralCode3At", AtM(SetNumeralCode3At), 'h', 3},
    {"SetVerbCode2At", AtM(SetVerbCode2At), 'v', 2},
    {"WordSetVerbCode2", WordM(WordSetVerbCode2), 'v', 2},
    {"SetVerbCode3At", AtM(SetVerbCode3At), 'v', 3},
    {"SetVerbCode25At", AtM(SetVerbCode25At), 'v', 25},
    {"WordSetVerbCode25", WordM(WordSetVerbCode25), 'v', 25},
};

// Setters do not stop at the first reading of their class. With cls 'n' and k 2 the codes Q, R, S
// must become Q, W, W. Reading 0 must stay as it was because classes share positions: position 2
// has setter rows for nouns, adjectives, articles and verbs, so a write without a class check
// would overwrite a code that belongs to another class.
TEST(GrammarMembers, SettersWriteEveryReadingOfTheirClassOnly) {
  for (const SetCase& c : kSetters) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    // The result is read back through this pointer, which works because the member writes into
    // this very word object and not into a copy.
    CWord* w = ThreeReadings(c.cls, c.k);
    c.member.call(env.engine(), Put(env, c.member.form, w), 'W');
    EXPECT_EQ(w->homonyms.GetAt(0)->grammarCode[c.k], 'Q');
    EXPECT_EQ(w->homonyms.GetAt(1)->grammarCode[c.k], 'W');
    EXPECT_EQ(w->homonyms.GetAt(2)->grammarCode[c.k], 'W');
    c.member.call(env.engine(), Nowhere(env, c.member.form), 'W');  // no word, no crash
  }
}

// These members receive the position as an argument. No row in the fixed-position tables uses 77,
// so a member that ignored its argument and read or wrote a built-in position would miss the
// letters.
TEST(GrammarMembers, AnyPositionMembersPassThePositionThrough) {
  struct GetAny { const char* name; Member<int16_t, int16_t> member; char cls; };
  const GetAny getters[] = {{"GetNounCodeAt", AtM(GetNounCodeAt), 'n'}, {"GetPronounCodeAt", AtM(GetPronounCodeAt), 'm'}};
  for (const GetAny& c : getters) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, ThreeReadings(c.cls, 77)), 77), 'R');
  }
  // The position comes before the letter in the call. Both are integer types that convert into
  // each other, so swapped arguments would not be stopped by the compiler.
  struct SetAny { const char* name; Member<void, int16_t, char> member; char cls; };
  const SetAny setters[] = {
      {"SetNounCodeAt", AtM(SetNounCodeAt), 'n'},         {"WordSetNounCode", WordM(WordSetNounCode), 'n'},
      {"SetAdjectiveCodeAt", AtM(SetAdjectiveCodeAt), 'a'}, {"WordSetAdjectiveCode", WordM(WordSetAdjectiveCode), 'a'},
      {"SetPronounCodeAt", AtM(SetPronounCodeAt), 'm'},   {"SetArticleCodeAtAlt", AltM(SetArticleCodeAtAlt), 't'},
      {"WordSetArticleCode", WordM(WordSetArticleCode), 't'}, {"SetPronAdjectiveCodeAt", AtM(SetPronAdjectiveCodeAt), 's'},
      {"WordSetPronAdjectiveCode", WordM(WordSetPronAdjectiveCode), 's'}, {"SetAdverbCodeAt", ListM(SetAdverbCodeAt), 'd'},
      {"SetNumeralCodeAt", AtM(SetNumeralCodeAt), 'h'},   {"SetVerbCodeAt", AtM(SetVerbCodeAt), 'v'},
      {"WordSetVerbCode", WordM(WordSetVerbCode), 'v'},
  };
  for (const SetAny& c : setters) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    CWord* w = ThreeReadings(c.cls, 77);
    c.member.call(env.engine(), Put(env, c.member.form, w), 77, 'W');
    EXPECT_EQ(w->homonyms.GetAt(0)->grammarCode[77], 'Q');
    // Reading 2 is the last one in the word; W there shows that the write did not stop at the
    // first reading of the class.
    EXPECT_EQ(w->homonyms.GetAt(2)->grammarCode[77], 'W');
  }
}

// These members have their letters built in, so each row repeats the letters that the code must
// accept. A one-letter string stands for an equality test and a longer one for a set: "ve" gives
// two runs, one with v and one with e. Whoever changes the set of a member has to change its
// string here as well.
TEST(GrammarMembers, FixedLetterAndSetMembersCarryTheirLetters) {
  struct Fixed { const char* name; Member<int16_t> member; char cls; int16_t k; const char* letters; };
  // Z must not appear in these strings, because the loop below uses it as the letter that no
  // member accepts.
  const Fixed cases[] = {
      {"AdverbCode8IscAt", AtM(AdverbCode8IscAt), 'd', 8, "c"},
      {"WordAdverbCode8Isc", WordM(WordAdverbCode8Isc), 'd', 8, "c"},
      {"WordVerbCode16IsP", WordM(WordVerbCode16IsP), 'v', 16, "P"},
      {"WordVerbCode14InVe", WordM(WordVerbCode14InVe), 'v', 14, "ve"},
      {"VerbCode14InBpvdc0At", AtM(VerbCode14InBpvdc0At), 'v', 14, "bpvdc0"},
      {"WordVerbCode14InBpvdc0", WordM(WordVerbCode14InBpvdc0), 'v', 14, "bpvdc0"},
      {"VerbCode130InPsdhtqAt", AtM(VerbCode130InPsdhtqAt), 'v', 130, "psdhtq"},
      {"VerbCode130InPsdhtqAtAlt", AltM(VerbCode130InPsdhtqAtAlt), 'v', 130, "psdhtq"},
      {"WordVerbCode130InPsdhtq", WordM(WordVerbCode130InPsdhtq), 'v', 130, "psdhtq"},
      {"VerbCode130InSet1At", AtM(VerbCode130InSet1At), 'v', 130, "aISPCvHe123F"},
      {"WordVerbCode130InSet1", WordM(WordVerbCode130InSet1), 'v', 130, "aISPCvHe123F"},
      {"VerbCode130InSet2At", AtM(VerbCode130InSet2At), 'v', 130, "aIQSPCATE56Dve43F"},
      {"WordVerbCode130InSet2", WordM(WordVerbCode130InSet2), 'v', 130, "aIQSPCATE56Dve43F"},
      {"VerbCode130Is1At", AtM(VerbCode130Is1At), 'v', 130, "1"},
      {"WordVerbCode130Is1", WordM(WordVerbCode130Is1), 'v', 130, "1"},
      {"VerbCode130Is2At", AtM(VerbCode130Is2At), 'v', 130, "2"},
      {"WordVerbCode130Is2", WordM(WordVerbCode130Is2), 'v', 130, "2"},
      {"VerbCode130Is3At", AtM(VerbCode130Is3At), 'v', 130, "3"},
      {"WordVerbCode130Is3", WordM(WordVerbCode130Is3), 'v', 130, "3"},
      {"VerbCode130Is7At", AtM(VerbCode130Is7At), 'v', 130, "7"},
      {"VerbCode130IspAt", AtM(VerbCode130IspAt), 'v', 130, "p"},
      {"WordVerbCode130Isp", WordM(WordVerbCode130Isp), 'v', 130, "p"},
      {"VerbCode130IsdAt", AtM(VerbCode130IsdAt), 'v', 130, "d"},
      {"WordVerbCode130Isd", WordM(WordVerbCode130Isd), 'v', 130, "d"},
      {"VerbCode130IsqAt", AtM(VerbCode130IsqAt), 'v', 130, "q"},
      {"WordVerbCode130Isq", WordM(WordVerbCode130Isq), 'v', 130, "q"},
      {"VerbCode130IstAt", AtM(VerbCode130IstAt), 'v', 130, "t"},
      {"WordVerbCode130Ist", WordM(WordVerbCode130Ist), 'v', 130, "t"},
      {"VerbCode130Is123At", AtM(VerbCode130Is123At), 'v', 130, "123"},
      {"WordVerbCode130Is123", WordM(WordVerbCode130Is123), 'v', 130, "123"},
  };
  for (const Fixed& c : cases) {
    SCOPED_TRACE(c.name);
    // Each letter gets its own engine and word, so a letter missing from a member's set fails
    // alone, and the value streamed after the expectation names it.
    for (const char* l = c.letters; *l != '\0'; ++l) {
      EngineWithWords env;
      // The accepted letter stands only in the last reading. Reading 0 has another class and
      // reading 1 has the right class with Z, so the member must pass both before it can answer 1.
      CWord* w = Word({CodedReading('9', {{c.k, '#'}}), CodedReading(c.cls, {{c.k, 'Z'}}), CodedReading(c.cls, {{c.k, *l}})});
      EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, w)), 1) << *l;
    }
    EngineWithWords env;
    // An accepted letter under class '9' together with Z under the right class must give 0. This
    // catches a member that checks the letter but not the class.
    CWord* none = Word({CodedReading('9', {{c.k, c.letters[0]}}), CodedReading(c.cls, {{c.k, 'Z'}})});
    EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, none)), 0);
  }
}

// A member of this kind looks for a letter of the set at either of two positions, and a hit at one
// is enough. The word has g at just one position per run, so a member that required both
// positions, or looked at only one, would fail in at least one run.
TEST(GrammarMembers, TwoPositionSetsAskBothPositions) {
  // The row needs no class letter, since the words for all these cases are built from 'v'
  // readings.
  struct Pair { const char* name; Member<int16_t, const char*> member; int16_t k1, k2; };
  const Pair cases[] = {
      {"HasVerbCode13Or131InAt", AtM(HasVerbCode13Or131InAt), 13, 131},
      {"WordHasVerbCode13Or131In", WordM(WordHasVerbCode13Or131In), 13, 131},
      {"HasVerbCode132Or133InAt", AtM(HasVerbCode132Or133InAt), 132, 133},
      {"WordHasVerbCode132Or133In", WordM(WordHasVerbCode132Or133In), 132, 133},
      {"HasVerbCode134Or135InAt", AtM(HasVerbCode134Or135InAt), 134, 135},
      {"WordHasVerbCode134Or135In", WordM(WordHasVerbCode134Or135In), 134, 135},
      {"HasVerbCode136Or137InAt", AtM(HasVerbCode136Or137InAt), 136, 137},
      {"WordHasVerbCode136Or137In", WordM(WordHasVerbCode136Or137In), 136, 137},
  };
  for (const Pair& c : cases) {
    SCOPED_TRACE(c.name);
    // The row with 13 and 131 gives two runs, first with g at 13 and then with g at 131.
    for (int16_t k : {c.k1, c.k2}) {
      EngineWithWords env;
      EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, Word({CodedReading('v', {{k, 'g'}})})), "g"), 1);
    }
    EngineWithWords env;
    // The position right after the pair must not count, for example 134 for the pair 132 and 133.
    // Except for 138 after the last pair, this is the first position of the next pair, so a member
    // wired to the positions of its neighbour is caught.
    EXPECT_EQ(c.member.call(env.engine(), Put(env, c.member.form, Word({CodedReading('v', {{c.k2 + 1, 'g'}})})), "g"), 0);
  }
}

// The letter at position 3 is turned into a number: its character code minus 40, plus a base for
// every class in the table but nouns. A has code 65, which gives 65 - 40 = 25 for nouns, 100 + 25
// = 125 with the adjective base and 200 + 25 = 225 with the verb base.
TEST(GrammarMembers, ParadigmNumbersFollowTheirClassRule) {
  // Both bases are globals, so a test that relies on them must set them before it calls a member.
  // The two values differ so that a member using the wrong base is off by 100.
  g_adjectiveParadigmBase = 100;
  g_verbParadigmBase = 200;
  struct Paradigm { const char* name; int16_t (*member)(CEngine*, int16_t); char cls; int16_t ofA, ofBang, none; };
  // The letter '!' is special only for the two classes that use the adjective base, where the
  // result is 0. Nouns and verbs calculate with its code 33 as with any letter: 33 - 40 = -7 and
  // 33 + 160 = 193, where 160 is the verb base 200 less 40.
  const Paradigm cases[] = {
      {"GetNounParadigmAt", GetNounParadigmAt, 'n', 25, '!' - 40, -40},
      {"GetAdjectiveParadigmAt", GetAdjectiveParadigmAt, 'a', 125, 0, 60},
      {"GetPronAdjectiveParadigmAt", GetPronAdjectiveParadigmAt, 's', 125, 0, 60},
      {"GetVerbParadigmAt", GetVerbParadigmAt, 'v', 225, '!' + 160, 160},
  };
  for (const Paradigm& c : cases) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    // Word 1 starts with a '9' reading that has B at position 3. If that one were used, the result
    // would be one too high, 26 and not 25 for a noun.
    env.UseWordList({Word({CodedReading('9', {{3, 'B'}}), CodedReading(c.cls, {{3, 'A'}})}),
                     Word({CodedReading(c.cls, {{3, '!'}})}), Word({CodedReading('9', {{3, 'A'}})})});
    EXPECT_EQ(c.member(env.engine(), 1), c.ofA);
    EXPECT_EQ(c.member(env.engine(), 2), c.ofBang);
    // Code 0 still goes through the formula: 0 - 40 = -40 for nouns, 100 - 40 = 60 with the
    // adjective base, 200 - 40 = 160 for verbs. A missing class therefore does not show up as 0,
    // as it does with the plain getters.
    EXPECT_EQ(c.member(env.engine(), 3), c.none);  // no reading of the class reads letter 0
  }
}

// The readers tested here use reading 0 whatever its class is. The second reading of w has other
// letters at 350 and 409, so a member that searched on through the readings would give itself away
// with x or y.
TEST(GrammarMembers, FirstReadingMembersIgnoreTheClass) {
  EngineWithWords env;
  CWord* w = Word({CodedReading('v', {{1, 'U'}, {350, 'p'}, {351, 'q'}, {360, '3'}, {409, 'z'}}),
                   CodedReading('n', {{350, 'x'}, {409, 'y'}})});
  // The word list counts from 1, so w is at place 1 and this word at place 2. It has U only in its
  // second reading, which Code1IsUAt must not find.
  env.UseWordList({w, Word({CodedReading('n'), CodedReading('v', {{1, 'U'}})})});
  CEngine* e = env.engine();
  EXPECT_EQ(GetCode350At(e, 1), 'p');
  EXPECT_EQ(WordGetCode350(e, w), 'p');
  EXPECT_EQ(GetCode351At(e, 1), 'q');
  EXPECT_EQ(WordGetCode351(e, w), 'q');
  // The stored code is the character '3', and the member returns its digit value 3, not the
  // character code 51.
  EXPECT_EQ(GetCode360DigitAt(e, 1), 3);
  EXPECT_EQ(WordCode409Is(e, w, 'z'), 1);
  EXPECT_EQ(WordCode409Is(e, w, 'y'), 0);
  EXPECT_EQ(Code1IsUAt(e, 1), 1);
  EXPECT_EQ(WordCode1IsU(e, w), 1);
  EXPECT_EQ(Code1IsUAt(e, 2), 0);  // only the second reading has it
  // Writing is not limited to reading 0: the y in reading 1 becomes k, even though the readers of
  // position 409 would not look there.
  SetCode409At(e, 1, 'k');
  EXPECT_EQ(w->homonyms.GetAt(1)->grammarCode[409], 'k');
  // The list holds two words, so place 7 is past its end and the answer must be 0.
  EXPECT_EQ(GetCode360DigitAt(e, 7), 0);
}

}  // namespace

}  // namespace es_en
