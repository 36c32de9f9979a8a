// Feature-row and government tests, and the grammar-code members that are more
// than the core: rebuilding setters, verb letters with extra rules, noun making,
// short codes.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/flex_table.h"
#include "engine/spanish_english/core/tests/member_table.h"

namespace es_en {

using namespace member_table;
using namespace word_fixtures;

namespace {

// Makes one verb reading with a row per form, each with number 1. WithRow adds to the reading it
// is given, so its result can be ignored here.
CHomonym* Verb(std::initializer_list<int16_t> forms) {
  CHomonym* h = CodedReading('v');
  for (int16_t f : forms) WithRow(h, {{3, f}, {1, 1}});
  return h;
}

TEST(FeatureTests, VerbFormsCompareWholeValues) {
  // The members reach a word in three ways: directly, by position, or by position and alternative.
  // Put() places the word as the form of the member requires, which lets one loop cover them.
  struct FormTest { const char* name; Member<int16_t> member; };
  const FormTest tests[] = {
      {"WordIsInfinitive", WordM(WordIsInfinitive)}, {"IsInfinitiveAt", AtM(IsInfinitiveAt)},
      {"IsInfinitiveAtAlt", AltM(IsInfinitiveAtAlt)}, {"WordIsGerund", WordM(WordIsGerund)},
      {"IsGerundAt", AtM(IsGerundAt)},               {"WordIsImperative", WordM(WordIsImperative)},
      {"IsImperativeAt", AtM(IsImperativeAt)},       {"WordIsParticiple", WordM(WordIsParticiple)},
      {"IsParticipleAt", AtM(IsParticipleAt)},       {"IsParticipleAtAlt", AltM(IsParticipleAtAlt)},
      {"WordIsNonFinite", WordM(WordIsNonFinite)},   {"IsNonFiniteAt", AtM(IsNonFiniteAt)},
      {"WordIsFiniteVerb", WordM(WordIsFiniteVerb)}, {"IsFiniteVerbAt", AtM(IsFiniteVerbAt)},
  };
  // The value each test answers 1 for, in table order: infinitive x3, gerund x2, ...
  const int16_t kValue[] = {512, 512, 512, 1024, 1024, 256, 256, 2048, 2048, 2048, 1024, 1024, 8, 8};
  // The two arrays are matched by index. This catches a missing entry but not a wrong order, so a
  // new test and its value must go in at the same place.
  static_assert(std::size(kValue) == std::size(tests));
  // Each pass puts a noun reading before the verb, so the search has to go beyond the first
  // reading. Adding 4096 then gives, for example, 4608 instead of 512, which a bit test would
  // accept and a comparison of the whole value refuses.
  for (size_t i = 0; i < std::size(tests); ++i) {
    SCOPED_TRACE(tests[i].name);
    EngineWithWords env;
    EXPECT_EQ(tests[i].member.call(env.engine(), Put(env, tests[i].member.form, Word({CodedReading('n'), Verb({kValue[i]})}))), 1);
    // Two forms in one row are neither.
    EXPECT_EQ(tests[i].member.call(env.engine(), Put(env, tests[i].member.form, Word({Verb({int16_t(kValue[i] + 4096)})}))), 0);
    // A noun reading with the same row does not count.
    CHomonym* noun = WithRow(CodedReading('n'), {{3, kValue[i]}});
    EXPECT_EQ(tests[i].member.call(env.engine(), Put(env, tests[i].member.form, Word({noun}))), 0);
  }
  EngineWithWords env;
  CWord* mixedRow = Word({Verb({2048 + 512})});
  env.UseWordList({mixedRow});
  // A sum of 0 shows that both tests refuse the mixed form 2560.
  EXPECT_EQ(WordIsParticiple(env.engine(), mixedRow) + WordIsInfinitive(env.engine(), mixedRow), 0);
  CWord* finite = Word({Verb({4})});
  env.UseWordList({finite});
  // Form 4 counts as finite as well as the 8 used in the table.
  EXPECT_EQ(WordIsFiniteVerb(env.engine(), finite), 1);
  EXPECT_EQ(WordIsNonFinite(env.engine(), finite), 0);
}

TEST(FeatureTests, RowTestsAndSingleVerbForm) {
  EngineWithWords env;
  CEngine* e = env.engine();
  // The verb has number 1 in both rows and the pronoun has number 2. That way a verb test that
  // strayed into the pronoun reading would find the plural it must not find.
  CWord* w = Word({Verb({4, 8}), WithRow(CodedReading('m'), {{1, 2}, {0, 4}})});
  env.UseWordList({w});
  // Positions in the word list start at 1, whereas the slots of a sentence start at 0. All active
  // pairs must hold in one row: form 8 with number 1 is there, form 8 with number 2 is not.
  EXPECT_EQ(HasVerbFeatureRowAt(e, 1, 3, 8, 1, 1, -1, 77), 1);
  EXPECT_EQ(WordHasVerbFeatureRow(e, w, 3, 8, 1, 2, -1, 0), 0);
  EXPECT_EQ(WordHasVerbFeatureRow(e, w, 3, 8, -1, 2, -1, 0), 1);  // an unused pair ignores its value
  EXPECT_EQ(HasPronounFeatureRowAt(e, 1, 1, 2, 0, 4, -1, 0), 1);
  EXPECT_EQ(WordHasPronounFeatureRow(e, w, 1, 2, 0, 1, -1, 0), 0);
  EXPECT_EQ(WordHasSingleVerbForm(e, w), 0);
  CWord* same = Word({Verb({4}), Verb({4, 4})});
  CWord* noVerb = Word({CodedReading('n')});
  env.UseWordList({same, noVerb});
  // Equal forms count once, even across rows and readings. A word without any verb also answers 1,
  // so a caller that needs a verb has to check for it separately.
  EXPECT_EQ(WordHasSingleVerbForm(e, same), 1);
  EXPECT_EQ(WordHasSingleVerbForm(e, noVerb), 1);
}

TEST(FeatureTests, GovernmentFlagsOfVerbReadingsOnly) {
  EngineWithWords env;
  CEngine* e = env.engine();
  auto framed = [](char cls, char kind, uint16_t flags) {
    CHomonym* h = CodedReading(cls);
    h->governments[0].govCode = kind;
    h->governments[0].govFlags = flags;
    return h;
  };
  // The star is on the noun and flag 2 is on both readings. The star test needs kind '*' and the
  // flag together in a verb reading, so this word fails it.
  CWord* starOnNoun = Word({framed('n', '*', 2), framed('v', 'a', 2)});
  CWord* star = Word({framed('v', '*', 6)});
  env.UseWordList({starOnNoun, star});
  EXPECT_EQ(HasStarGovernmentFlag2At(e, 1), 0);
  EXPECT_EQ(HasStarGovernmentFlag2At(e, 2), 1);
  EXPECT_EQ(HasGovernmentFlag4At(e, 1), 0);
  EXPECT_EQ(WordHasGovernmentFlag4(e, star), 1);
  // The flags are compared as a whole here: 6 equals 6, but 2 does not, although its bit is set in
  // 6. The tests for flag 2 and flag 4 above accept 6 because they look at a single bit.
  EXPECT_EQ(HasGovernmentFlagsAt(e, 2, 6), 1);
  EXPECT_EQ(WordHasGovernmentFlags(e, star, 2), 0);
}

TEST(CodeMembers, SettersOfLetterTwoRebuildEveryMatrix) {
  const struct { const char* name; void (*set)(CEngine*, int16_t, char); char cls; } cases[] = {
      {"SetNounCode2At", SetNounCode2At, 'n'},   {"SetAdjectiveCode2At", SetAdjectiveCode2At, 'a'},
      {"SetArticleCode2At", SetArticleCode2At, 't'}, {"SetPronAdjectiveCode2At", SetPronAdjectiveCode2At, 's'},
      {"SetVerbCode2At", SetVerbCode2At, 'v'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    // The second reading is of another class the decoder knows: it is rebuilt too.
    const char other = c.cls == 'n' ? 'a' : 'n';
    CWord* w = Word({CodedReading(c.cls, {{2, '1'}}), CodedReading(other, {{2, '1'}})});
    // A marker in the first dictionary column. A matrix that was decoded again no longer holds it,
    // which shows the rebuild even for the reading whose letter did not change.
    for (int i = 0; i < 2; ++i) w->homonyms.GetAt(i)->features[0][5] = 0x777;
    env.UseWordList({w});
    c.set(env.engine(), 1, '2');
    EXPECT_EQ(w->homonyms.GetAt(0)->grammarCode[2], '2');
    EXPECT_EQ(w->homonyms.GetAt(1)->grammarCode[2], '1');
    EXPECT_NE(w->homonyms.GetAt(0)->features[0][5], 0x777);  // decoded again
    EXPECT_NE(w->homonyms.GetAt(1)->features[0][5], 0x777);
  }
}

TEST(CodeMembers, VerbLettersWithExtraRules) {
  EngineWithWords env;
  CEngine* e = env.engine();
  // With 'x' at position 14 the letters at 10 and 11 count as well: '0' and '1' pass, '0' and '0'
  // do not. The letter 'r' passes with the same two zeros.
  CWord* x01 = Word({CodedReading('v', {{14, 'x'}, {10, '0'}, {11, '1'}})});
  CWord* x00 = Word({CodedReading('v', {{14, 'x'}, {10, '0'}, {11, '0'}})});
  CWord* abrdvc = Word({CodedReading('v', {{14, 'r'}, {10, '0'}, {11, '0'}})});
  CWord* b18 = Word({CodedReading('v', {{18, 'B'}}), CodedReading('v', {{18, 'A'}})});
  env.UseWordList({x01, x00, abrdvc, b18});
  EXPECT_EQ(WordVerbCode14InAbrdvc(e, x01), 1);
  EXPECT_EQ(VerbCode14InAbrdvcAt(e, 2), 0);
  EXPECT_EQ(VerbCode14InAbrdvcAt(e, 3), 1);
  EXPECT_EQ(WordVerbCode18IsA(e, b18), 0);  // the first verb reading decides

  env.UseSentence({{Word({CodedReading('n', {{16, 'P'}})}), Word({CodedReading('v', {{16, 'P'}})})}});
  // `second` picks the current alternative of the slot. 1 is the verb, so its 'P' is found; 5 is
  // past the two alternatives, and the test answers 0.
  env.Slot(0)->second = 1;
  EXPECT_EQ(VerbCode16IsPAt(e, 0), 1);
  env.Slot(0)->second = 5;
  EXPECT_EQ(VerbCode16IsPAt(e, 0), 0);
  EXPECT_EQ(VerbCode18IsAAtAlt(e, 0, 1), 0);
  SetVerbCode16PAt(e, 0);  // the current alternative: a noun, so nothing
  EXPECT_EQ(env.Slot(0)->GetAt(0)->homonyms.GetAt(0)->grammarCode[16], 'P');
  // Both readings start with 'x', so the change in the verb and the untouched noun can each be
  // seen.
  CWord* mixed = Word({CodedReading('n', {{16, 'x'}}), CodedReading('v', {{16, 'x'}})});
  env.UseWordList({mixed});
  SetVerbCode16PAt(e, 1);
  EXPECT_EQ(mixed->homonyms.GetAt(0)->grammarCode[16], 'x');
  EXPECT_EQ(mixed->homonyms.GetAt(1)->grammarCode[16], 'P');
}

TEST(CodeMembers, MakeNounAndSharedNounLetters) {
  EngineWithWords env;
  CEngine* e = env.engine();
  env.UseSentence({{Word({CodedReading('v', {{3, 'k'}}), CodedReading('a')})}});
  // Every reading becomes a noun, whatever its class was. The code is changed at certain positions
  // rather than cleared, which is why the 'k' at position 3 survives.
  MakeNounAt(e, 0);
  CWord* w = env.Slot(0)->GetAt(0);
  EXPECT_EQ(w->wordClass, 'n');
  for (int i = 0; i < 2; ++i) {
    const CHomonym* h = w->homonyms.GetAt(i);
    EXPECT_EQ(h->partOfSpeech, 'n');
    EXPECT_EQ(std::string({h->grammarCode[0], h->grammarCode[4], h->grammarCode[5], h->grammarCode[8],
                           h->grammarCode[31], h->grammarCode[32], h->grammarCode[35]}),
              "n00x0H0");
  }
  EXPECT_EQ(w->homonyms.GetAt(0)->grammarCode[3], 'k');

  env.UseWordList({Word({CodedReading('n', {{32, 'a'}, {8, 'p'}}), CodedReading('n', {{32, 'b'}})}),
                   Word({CodedReading('v', {{32, 'a'}}), CodedReading('n', {{32, 'b'}, {8, 'x'}})}),
                   Word({CodedReading('v')}), Word({CodedReading('a')})});
  // Any pair of noun readings may match: 'b' is in both words. The 'a' in the verb reading of the
  // second word does not count.
  EXPECT_EQ(ShareNounCode32At(e, 1, 2), 1);
  EXPECT_EQ(SameNounSemClassAt(e, 1, 2), 0);  // the first noun readings differ
  EXPECT_EQ(SameNounSemClassAt(e, 3, 4), 1);  // both without nouns
  // A word without nouns shares nothing, so the answer is 0, while the comparison of semantic
  // classes above treats two such words as equal.
  EXPECT_EQ(ShareNounCode32At(e, 2, 3), 0);
}

TEST(CodeMembers, AgeAdjectiveSearchAndWordParts) {
  EngineWithWords env;
  CEngine* e = env.engine();
  // The bases are globals that the paradigm lookup adds for adjectives and verbs. Round values
  // make the class visible in the result: 'A' gives 25 for a noun, 125 for an adjective and 225
  // for a verb.
  g_adjectiveParadigmBase = 100;
  g_verbParadigmBase = 200;
  env.UseSentence({{Word({CodedReading('n')}), Word({CodedReading('a', {{30, 'f'}})})}, {Word({CodedReading('a', {{32, '5'}})})}});
  // The answer is the index of the alternative, so 0 for slot 1 means that its first alternative
  // was found.
  EXPECT_EQ(FindAltWithAdjectiveCode32Or30At(e, 0), 1);
  EXPECT_EQ(FindAltWithAdjectiveCode32Or30At(e, 1), 0);
  // Each part takes four positions: the class letter of part k stands at 362 + 4k and its paradigm
  // letter at 364 + 4k. Part 3 has class 'x' and part 4 is blank, and both give 0.
  CWord* parts = Word({CodedReading('n', {{360, '3'}, {362, 'n'}, {364, 'A'}, {366, 'a'}, {368, 'A'}, {370, 'v'}, {372, 'A'},
                                          {374, 'x'}, {376, 'A'}})});
  env.UseWordList({parts});
  EXPECT_EQ(WordGetCode360Digit(e, parts), 3);
  EXPECT_EQ(GetPartParadigmAt(e, 1, 0), 25);
  EXPECT_EQ(GetPartParadigmAt(e, 1, 1), 125);
  EXPECT_EQ(GetPartParadigmAt(e, 1, 2), 225);
  EXPECT_EQ(GetPartParadigmAt(e, 1, 3), 0);
  EXPECT_EQ(GetPartParadigmAt(e, 1, 4), 0);
}

TEST(CodeMembers, ShortCodeEdits) {
  EngineWithWords env;
  CEngine* e = env.engine();
  CWord* w = Word({CodedReading('n', {}, "123456789"), CodedReading('v', {}, "q")});
  env.UseWordList({w});
  PrependShortCodeCharsAt(e, 1, "ab");
  // A short code holds at most ten characters. "ab" before "123456789" would make eleven, so the
  // final 9 falls off.
  EXPECT_EQ(ShortCodes(*w), "ab12345678|abq");
  PrependShortCodeCharsToHomonymAt(e, 1, 1, "z");
  EXPECT_EQ(ShortCodes(*w), "ab12345678|zabq");
  EXPECT_EQ(EraseShortCodeCharsAt(e, 1, "b"), 1);
  EXPECT_EQ(ShortCodes(*w), "a12345678|zaq");
  // The answer counts readings from 1, leaving 0 for "not found", although the reading index
  // passed to PrependShortCodeCharsToHomonymAt starts at 0.
  EXPECT_EQ(FindHomonymWithShortCodeCharAt(e, 1, "zq"), 2);
  EXPECT_NE(HomonymShortCodeHasAnyOf(e, w->homonyms.GetAt(0), "8"), 0);
  EXPECT_EQ(ClassAllHaveShortCodeNAt(e, 1, 'a'), 1);  // no reading of the class
  EXPECT_EQ(ClassAllHaveShortCodeNAt(e, 1, 'v'), 0);
  env.UseSentence({{Word({CodedReading('n')}), Word({CodedReading('n', {}, "k")})}});
  EXPECT_EQ(SlotFindHomonymWithShortCodeChar(e, env.Slot(0), "k"), 1);
  EXPECT_EQ(SlotFindHomonymWithShortCodeChar(e, env.Slot(0), "j"), 0);
}

TEST(CodeMembers, CoreClassAnyAndSets) {
  EngineWithWords env;
  CEngine* e = env.engine();
  CWord* w = Word({CodedReading('n', {{40, 'e'}}), CodedReading('v', {{40, 'r'}})});
  env.UseWordList({w});
  // For this test 'X' stands for any class, so the 'r' of the verb is found. The setter below
  // takes 'X' literally.
  EXPECT_EQ(WordHasCode(e, w, 'X', 40, 'r'), 1);
  WordSetCodeOfClass(e, w, 'X', 40, 'z');  // no reading has the class 'X'
  EXPECT_EQ(w->homonyms.GetAt(1)->grammarCode[40], 'r');
  EXPECT_EQ(WordHasCodeIn(e, w, 'n', 40, ""), 0);
  // The 'r' is in the verb reading, and a search limited to class 'n' must not see it.
  EXPECT_EQ(WordHasCodeIn(e, w, 'n', 40, "r"), 0);
  EXPECT_EQ(GetCodeOfClassAt(e, 1, 'v', 40), 'r');
  EXPECT_EQ(GetCodeOfClassAt(e, 1, 'v', 600), 0);  // outside the code
  SetCodeAt(e, 1, 600, 'x');
  w->homonyms.GetAt(0)->grammarCode[41] = '\x94';
  // The byte must come back as 148. Where char is signed, returning it without a conversion to
  // unsigned would give -108.
  EXPECT_EQ(GetCodeAt(e, 1, 41), 0x94);
  // Writing the code also updates partOfSpeech from its first letter, so the former noun reading
  // now counts as a verb.
  SetGrammarCodeAt(e, 1, "v12", 3);
  EXPECT_EQ(w->homonyms.GetAt(0)->partOfSpeech, 'v');
  EXPECT_EQ(GetCode1At(e, 1), '1');
}

}  // namespace

}  // namespace es_en
