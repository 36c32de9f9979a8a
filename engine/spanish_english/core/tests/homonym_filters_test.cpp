// Keep and drop filters: every filter leaves a word at least one reading.
#include <gtest/gtest.h>

#include "engine/spanish_english/core/tests/member_table.h"

namespace es_en {

using namespace member_table;
using namespace word_fixtures;

namespace {

// Gives one class letter per reading in list order, so a single string comparison checks how many
// readings are left, which ones, and in what order.
std::string Classes(const CWord& w) {
  std::string out;
  for (int i = 0; i < w.homonyms.Count(); ++i) out += w.homonyms.GetAt(i)->partOfSpeech;
  return out;
}

// The counterpart of Classes: "9n9n" becomes four readings in that order, with no code letters
// given.
CWord* OfClasses(const char* classes) {
  CWord* w = Word({});
  for (const char* c = classes; *c; ++c) w->homonyms.Append(CodedReading(*c));
  return w;
}

// Row for both tables below; cls is the class that a filter keeps in the first and deletes in the
// second.
struct ClassFilter {
  const char* name;
  Member<void> member;
  char cls;
};

const ClassFilter kKeeps[] = {
    {"KeepNounReadingAt", AtM(KeepNounReadingAt), 'n'},           {"WordKeepNounReading", WordM(WordKeepNounReading), 'n'},
    {"KeepAdjectiveReadingAt", AtM(KeepAdjectiveReadingAt), 'a'}, {"WordKeepAdjectiveReading", WordM(WordKeepAdjectiveReading), 'a'},
    {"KeepVerbReadingAt", AtM(KeepVerbReadingAt), 'v'},           {"WordKeepVerbReading", WordM(WordKeepVerbReading), 'v'},
    {"KeepPrepositionReadingAt", AtM(KeepPrepositionReadingAt), 'p'},
    {"WordKeepPrepositionReading", WordM(WordKeepPrepositionReading), 'p'},
    {"KeepAdverbReadingAt", AtM(KeepAdverbReadingAt), 'd'},       {"WordKeepAdverbReading", WordM(WordKeepAdverbReading), 'd'},
    {"KeepPronounReadingAt", AtM(KeepPronounReadingAt), 'm'},     {"WordKeepPronounReading", WordM(WordKeepPronounReading), 'm'},
    {"KeepArticleReadingAt", AtM(KeepArticleReadingAt), 't'},     {"WordKeepArticleReading", WordM(WordKeepArticleReading), 't'},
    {"KeepPronAdjectiveReadingAt", AtM(KeepPronAdjectiveReadingAt), 's'},
    {"WordKeepPronAdjectiveReading", WordM(WordKeepPronAdjectiveReading), 's'},
    {"KeepNumeralReadingAt", AtM(KeepNumeralReadingAt), 'h'},     {"WordKeepNumeralReading", WordM(WordKeepNumeralReading), 'h'},
    {"KeepParticleReadingAt", AtM(KeepParticleReadingAt), 'k'},   {"WordKeepParticleReading", WordM(WordKeepParticleReading), 'k'},
    {"KeepConjunctionReadingAt", AtM(KeepConjunctionReadingAt), 'c'},
    {"WordKeepConjunctionReading", WordM(WordKeepConjunctionReading), 'c'},
    {"KeepSubordinatorReadingAt", AtM(KeepSubordinatorReadingAt), 'j'},
    {"WordKeepSubordinatorReading", WordM(WordKeepSubordinatorReading), 'j'},
};

// The numeral and particle rows go through ListM. A test below shows why for numerals: that filter
// leaves a sentence alone, so its word has to be in the word list.
const ClassFilter kDrops[] = {
    {"DropNounReadingAt", AtM(DropNounReadingAt), 'n'},           {"WordDropNounReading", WordM(WordDropNounReading), 'n'},
    {"DropAdjectiveReadingAt", AtM(DropAdjectiveReadingAt), 'a'}, {"WordDropAdjectiveReading", WordM(WordDropAdjectiveReading), 'a'},
    {"DropVerbReadingAt", AtM(DropVerbReadingAt), 'v'},           {"WordDropVerbReading", WordM(WordDropVerbReading), 'v'},
    {"DropPrepositionReadingAt", AtM(DropPrepositionReadingAt), 'p'},
    {"DropAdverbReadingAt", AtM(DropAdverbReadingAt), 'd'},       {"WordDropAdverbReading", WordM(WordDropAdverbReading), 'd'},
    {"DropPronounReadingAt", AtM(DropPronounReadingAt), 'm'},     {"WordDropPronounReading", WordM(WordDropPronounReading), 'm'},
    {"DropArticleReadingAt", AtM(DropArticleReadingAt), 't'},     {"WordDropArticleReading", WordM(WordDropArticleReading), 't'},
    {"DropPronAdjectiveReadingAt", AtM(DropPronAdjectiveReadingAt), 's'},
    {"DropNumeralReadingAt", ListM(DropNumeralReadingAt), 'h'},   {"DropParticleReadingAt", ListM(DropParticleReadingAt), 'k'},
    {"DropConjunctionReadingAt", AtM(DropConjunctionReadingAt), 'c'},
    {"DropSubordinatorReadingAt", AtM(DropSubordinatorReadingAt), 'j'},
};

TEST(HomonymFilters, KeepByClassKeepsTheClassOrChangesNothing) {
  for (const ClassFilter& c : kKeeps) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    // The first operand has to be a std::string, because adding a char to a plain literal would
    // move a pointer and not append. For nouns this gives "9n9n", of which "nn" must be left.
    std::string classes = std::string("9") + c.cls + "9" + c.cls;
    CWord* w = OfClasses(classes.c_str());
    c.member.call(env.engine(), Put(env, c.member.form, w));
    EXPECT_EQ(Classes(*w), std::string(2, c.cls));
    // Neither 9 nor q is a class in the table. Deleting whatever does not fit would empty the
    // word, so the filter has to leave it as it was.
    CWord* without = OfClasses("9q");
    c.member.call(env.engine(), Put(env, c.member.form, without));
    EXPECT_EQ(Classes(*without), "9q");
  }
}

// If other readings exist the whole class goes, so "n9n" becomes "9". If the word has nothing
// else, deletion stops with one reading left.
TEST(HomonymFilters, DropByClassNeverDeletesTheLastReading) {
  for (const ClassFilter& c : kDrops) {
    SCOPED_TRACE(c.name);
    EngineWithWords env;
    std::string mixed = std::string(1, c.cls) + "9" + c.cls;
    CWord* w = OfClasses(mixed.c_str());
    c.member.call(env.engine(), Put(env, c.member.form, w));
    EXPECT_EQ(Classes(*w), "9");
    std::string only(3, c.cls);
    CWord* all = OfClasses(only.c_str());
    // Class letters cannot tell these three readings apart, so the lemma marks the last. Its
    // survival shows that the earlier ones are deleted and the final one is spared.
    std::strcpy(all->homonyms.GetAt(2)->lemma, "third");
    c.member.call(env.engine(), Put(env, c.member.form, all));
    ASSERT_EQ(all->homonyms.Count(), 1);
    EXPECT_STREQ(all->homonyms.GetAt(0)->lemma, "third");
  }
}

TEST(HomonymFilters, WordListOnlyDropsIgnoreTheSentence) {
  EngineWithWords env;
  // The noun beside the numeral matters: a filter that did act on the sentence would have a
  // reading to spare and would leave "n".
  env.UseSentence({{OfClasses("hn")}});
  DropNumeralReadingAt(env.engine(), 0);
  EXPECT_EQ(Classes(*env.Slot(0)->GetAt(0)), "hn");
}

TEST(HomonymFilters, KeepNumeralAlsoDeletesTheNumeralMark) {
  EngineWithWords env;
  // The mark \xAE stands twice in the short code and only the first is removed. In the literal, a
  // letter from a to f right after \xAE would be taken as part of the escape; y is not.
  CWord* w = Word({CodedReading('n', {}, "a"), CodedReading('h', {}, "x\xAEy\xAE")});
  env.UseWordList({w});
  KeepNumeralReadingAt(env.engine(), 1);
  EXPECT_EQ(ShortCodes(*w), "xy\xAE");
}

// Participle rows: column 3 value 2048; finite rows 1..128.
TEST(HomonymFilters, ParticipleFiltersWorkOnRows) {
  EngineWithWords env;
  CEngine* e = env.engine();
  // The verb has the participle value 2048 in row 0 and the finite value 4 in row 1. The filter
  // works on two levels: the adjective goes as a whole reading, while in the verb only the finite
  // row is cleared.
  CWord* both = Word({WithRow(WithRow(CodedReading('v'), {{3, 2048}}), {{3, 4}}), CodedReading('a')});
  env.UseWordList({both});
  KeepParticipleReadingAt(e, 1);
  ASSERT_EQ(Classes(*both), "v");
  EXPECT_EQ(both->homonyms.GetAt(0)->features[0][3], 2048);
  EXPECT_EQ(both->homonyms.GetAt(0)->features[1][3], 0);

  CWord* finite = Word({WithRow(WithRow(CodedReading('v'), {{3, 2048}}), {{3, 4}})});
  env.UseWordList({finite});
  WordDropVerbReading(e, finite);  // participle and finite: the finite rows go, the reading stays
  ASSERT_EQ(Classes(*finite), "v");
  EXPECT_EQ(finite->homonyms.GetAt(0)->features[0][3], 2048);

  // This verb has no finite row, so dropping the participle removes the whole reading. That is
  // allowed because the noun stays; without it, as in the next word, the verb must survive.
  CWord* mixed = Word({WithRow(CodedReading('v'), {{3, 2048}}), CodedReading('n')});
  env.UseWordList({mixed});
  WordDropParticipleReading(e, mixed);
  EXPECT_EQ(Classes(*mixed), "n");
  CWord* onlyParticiple = Word({WithRow(CodedReading('v'), {{3, 2048}})});
  env.UseWordList({onlyParticiple});
  WordDropParticipleReading(e, onlyParticiple);
  EXPECT_EQ(Classes(*onlyParticiple), "v");
}

TEST(HomonymFilters, CodeLetterFilters) {
  EngineWithWords env;
  CEngine* e = env.engine();
  CWord* w = Word({CodedReading('v', {{14, 'a'}}), CodedReading('n'), CodedReading('v', {{14, 'b'}})});
  env.UseWordList({w});
  // Class and letter both have to match, so only the verb with b is left of the three readings.
  EXPECT_EQ(KeepVerbReadingWithCodeAt(e, 1, 14, 'b'), 1);
  EXPECT_EQ(ShortCodes(*w), "");
  EXPECT_EQ(w->homonyms.Count(), 1);
  EXPECT_EQ(KeepVerbReadingWithCodeInAt(e, 1, 14, "x"), 0);

  CWord* drop = Word({CodedReading('v', {{14, 'a'}}), CodedReading('v', {{14, 'a'}}), CodedReading('n')});
  env.UseWordList({drop});
  EXPECT_EQ(DropVerbReadingWithCodeAt(e, 1, 14, 'a'), 1);
  EXPECT_EQ(Classes(*drop), "n");
  CWord* allOfClass = Word({CodedReading('v', {{14, 'a'}}), CodedReading('v', {{14, 'a'}})});
  env.UseWordList({allOfClass});
  // The drops by class delete down to one reading, but this one deletes nothing when all readings
  // match, and says so with 0.
  EXPECT_EQ(WordDropVerbReadingWithCode(e, allOfClass, 14, 'a'), 0);
  EXPECT_EQ(allOfClass->homonyms.Count(), 2);

  env.UseSentence({{Word({CodedReading('n', {{32, 'q'}}), CodedReading('n', {{32, 'r'}})}), Word({CodedReading('v')})}});
  // Neither noun has '0' at position 32, so both stay. The r in the next call matches the second
  // noun, and only that one is left.
  KeepNounReadingWithCode32AtAllAlts(e, 0, '0');
  EXPECT_EQ(env.Slot(0)->GetAt(0)->homonyms.Count(), 2);
  KeepNounReadingWithCode32AtAllAlts(e, 0, 'r');
  EXPECT_EQ(env.Slot(0)->GetAt(0)->homonyms.Count(), 1);
}

TEST(HomonymFilters, ShortCodeFilters) {
  EngineWithWords env;
  CEngine* e = env.engine();
  CWord* w = Word({CodedReading('n', {}, "x"), CodedReading('n', {}, ""), CodedReading('v', {}, "x")});
  env.UseWordList({w});
  EXPECT_EQ(DropByShortCodeAt(e, 1, "x", 'n'), 1);  // the marked verb goes too
  EXPECT_EQ(Classes(*w), "n");
  // A keep filter that finds no match answers 0 and does not touch the word.
  EXPECT_EQ(KeepByShortCodeAt(e, 1, "q"), 0);
  EXPECT_EQ(w->homonyms.Count(), 1);

  CWord* both = Word({CodedReading('n', {}, "ab"), CodedReading('n', {}, "a"), CodedReading('n', {}, "b")});
  env.UseWordList({both});
  // Both characters must be in the same short code: "ab" passes, while "a" and "b" on their own do
  // not.
  EXPECT_EQ(WordKeepByBothShortCodeChars(e, both, "a", "b") != 0, true);
  EXPECT_EQ(ShortCodes(*both), "ab");

  // Sentence: the current alternative, and alternatives of its class before a separator.
  env.UseSentence({{Word({CodedReading('n', {}, "k"), CodedReading('n')}), Word({CodedReading(',')}),
                    Word({CodedReading('n', {}, "k"), CodedReading('v')})}});
  // The index counts from 0, so this selects the alternative after the separator. The filter must
  // shorten that one and also alternative 0, as the two counts below check.
  env.Slot(0)->current = 2;
  EXPECT_NE(KeepByShortCodeAt(e, 0, "k"), 0);
  EXPECT_EQ(env.Slot(0)->GetAt(0)->homonyms.Count(), 1);
  EXPECT_EQ(env.Slot(0)->GetAt(2)->homonyms.Count(), 1);

  CWord* twins = Word({CodedReading('n', {}, ""), CodedReading('n', {}, "m"), CodedReading('n', {}, ""), CodedReading('v')});
  // Renaming the third reading afterwards leaves readings 0 and 1 as twins. Reading 1 has m, a
  // letter of "mz", so reading 0 goes; the noun otro has no twin and stays.
  for (int i = 0; i < 3; ++i) std::strcpy(twins->homonyms.GetAt(i)->lemma, "banco");
  std::strcpy(twins->homonyms.GetAt(2)->lemma, "otro");
  env.UseWordList({twins});
  EXPECT_EQ(DropNounTwinsWithoutShortCodeCharAt(e, 1, "mz"), 1);
  EXPECT_EQ(ShortCodes(*twins), "m||");
  EXPECT_EQ(Classes(*twins), "nnv");
}

// The lists a and b are marked with \xFD. The first list stays in spite of its mark, b goes and
// the unmarked c stays. A second call finds nothing more to delete and answers 0.
TEST(HomonymFilters, TokenDropFdMarkedKeepsTheFirstHomonym) {
  CToken token;
  for (const char* text : {"a\xFD", "b\xFD", "c"}) {
    auto* list = new CTranslationList(1, 1);
    list->Append(NewTranslationVariant(text, 100, 1));
    token.Append(list);
  }
  EXPECT_EQ(TokenDropFdMarked(&token), 1);
  ASSERT_EQ(token.Count(), 2);
  EXPECT_STREQ(token.GetAt(0)->GetAt(0)->text, "a\xFD");
  EXPECT_EQ(TokenDropFdMarked(&token), 0);
}

// Fields other than the kind and the first value are zero, so entries made with the same arguments
// are alike.
ValencySlot Entry(char kind, int32_t v0) {
  ValencySlot s{};
  s.kind = kind;
  s.values[0] = v0;
  return s;
}

// The list gets its full length of kValencyListEntries, zeroed, with the entry in first place.
// Returning h lets the call stand inside a Word list.
CHomonym* WithList(CHomonym* h, const ValencySlot& entry) {
  h->valencyList = new ValencySlot[kValencyListEntries]{};
  h->valencyList[0] = entry;
  return h;
}

TEST(HomonymFilters, ValencyListFilters) {
  EngineWithWords env;
  CEngine* e = env.engine();
  const ValencySlot entry = Entry('i', 7);
  // Only the readings before the first match go; the one after it stays.
  CWord* w = Word({CodedReading('v'), WithList(CodedReading('a'), entry), CodedReading('n')});
  env.UseWordList({w});
  // In spite of its name this member deletes: the verb stands before the matching adjective and
  // goes, which turns "van" into "an".
  EXPECT_EQ(FindValencyListMatchAt(e, 1, entry), 1);
  EXPECT_EQ(Classes(*w), "an");
  // The match now leads: nothing deleted, and the answer says so.
  EXPECT_EQ(FindValencyListMatchAt(e, 1, entry), 0);
  EXPECT_EQ(Classes(*w), "an");
  // Drop answers 1 in every case; it deletes only the first match, and only
  // while a reading without the entry is left.
  EXPECT_EQ(DropValencyListMatchAt(e, 1, entry), 1);
  EXPECT_EQ(Classes(*w), "n");
  EXPECT_EQ(DropValencyListMatchAt(e, 1, entry), 1);
  EXPECT_EQ(Classes(*w), "n");

  CWord* d = Word({CodedReading('v'), WithList(CodedReading('a'), entry), WithList(CodedReading('n'), entry)});
  env.UseWordList({d});
  EXPECT_EQ(DropValencyListMatchAt(e, 1, entry), 1);
  EXPECT_EQ(Classes(*d), "vn");
  // The entry differs from the stored one only in its first value, 8 against 7, and that is enough
  // to prevent a match.
  EXPECT_EQ(WordFindValencyListMatch(e, d, Entry('i', 8)), 0);
  EXPECT_EQ(WordDropValencyListMatch(e, d, Entry('i', 8)), 1);
  EXPECT_EQ(Classes(*d), "vn");
}

TEST(HomonymFilters, ValencyFrameFilterKeepsAReadingWhenNoneMatchesStrictly) {
  EngineWithWords env;
  CEngine* e = env.engine();
  CWord* w = Word({CodedReading('v'), CodedReading('n'), CodedReading('a')});
  // Only the verb and the noun get a frame here; the adjective is the reading that the filter
  // should remove.
  HomonymResetValencyFrame(e, w, w->homonyms.GetAt(0));
  HomonymResetValencyFrame(e, w, w->homonyms.GetAt(1));
  // This is a copy, so the changes made to slot below do not reach the frame of the reading.
  ValencySlot slot = w->homonyms.GetAt(0)->valencyFrame[0];
  EXPECT_EQ(slot.argumentPos, -1);
  EXPECT_EQ(slot.values[1], 512);
  EXPECT_EQ(slot.letters[3], '0');
  slot.values[1] = 1;  // loose match only
  env.UseWordList({w});
  // The frames have 512 in values[1], so a slot with 1 matches none of them strictly. The looser
  // comparison then decides, and both v and n pass it.
  EXPECT_EQ(WordKeepValencyFrameMatch(e, w, slot), 1);
  EXPECT_EQ(Classes(*w), "vn");
  EXPECT_EQ(WordKeepValencyFrameMatch(e, w, slot), 1);  // all match loosely: no change
  EXPECT_EQ(Classes(*w), "vn");
  CWord* strict = Word({CodedReading('v'), CodedReading('n'), CodedReading('a')});
  HomonymResetValencyFrame(e, strict, strict->homonyms.GetAt(0));
  HomonymResetValencyFrame(e, strict, strict->homonyms.GetAt(1));
  strict->homonyms.GetAt(1)->valencyFrame[0].letters[2] = 'x';
  // Together with the line above, this changes letters[2] in all entries of the noun's frame, so
  // none of them equals slot and only the verb can match strictly.
  for (int i = 1; i < kValencyFrameEntries; ++i) strict->homonyms.GetAt(1)->valencyFrame[i].letters[2] = 'x';
  env.UseWordList({strict});
  slot.values[1] = 512;
  EXPECT_EQ(WordKeepValencyFrameMatch(e, strict, slot), 1);
  EXPECT_EQ(Classes(*strict), "v");
  ValencySlot unmatched{};
  unmatched.mark = 'z';
  EXPECT_EQ(WordKeepValencyFrameMatch(e, strict, unmatched), 0);
}

TEST(HomonymFilters, GovernmentAndPairingFilters) {
  EngineWithWords env;
  CEngine* e = env.engine();
  auto governing = [](char kind) {
    CHomonym* h = CodedReading('v');
    h->governments[0].govCode = kind;
    h->governments[0].subCode = 'x';
    return h;
  };
  CWord* w = Word({governing('a'), governing('d'), CodedReading('n')});
  env.UseWordList({w});
  PackedGovernment packed{};
  packed.govCode = 'd';
  packed.subCode = 'x';
  // The verb with a stood first, so finding d in reading 0 afterwards shows that the other one was
  // deleted.
  EXPECT_EQ(KeepGovernmentMatchAt(e, 1, packed), 1);
  EXPECT_EQ(w->homonyms.GetAt(0)->governments[0].govCode, 'd');

  auto paired = [](char letter) {
    CHomonym* h = CodedReading('n');
    h->secondClass = letter;
    return h;
  };
  CWord* a = Word({paired('0'), paired('x'), paired('y')});
  CWord* b = Word({paired('0'), paired('y'), paired('z')});
  env.UseWordList({a, b});
  // The words are matched through secondClass: a has 0, x, y and b has 0, y, z. Only y makes a
  // pair. The shared 0 does not count, or two readings would be left in each word.
  EXPECT_EQ(WordsKeepPairedHomonyms(e, a, b), 1);
  ASSERT_EQ(a->homonyms.Count(), 1);
  EXPECT_EQ(a->homonyms.GetAt(0)->secondClass, 'y');
  ASSERT_EQ(b->homonyms.Count(), 1);
  CWord* zeros = Word({paired('0')});
  CWord* zeros2 = Word({paired('0'), paired('q')});
  env.UseWordList({zeros, zeros2});
  // Here 0 is the only letter that both words have, so there is no pair, the answer is 0 and
  // nothing is deleted from zeros2.
  EXPECT_EQ(WordsKeepPairedHomonyms(e, zeros, zeros2), 0);
  EXPECT_EQ(zeros2->homonyms.Count(), 2);
}

}  // namespace

}  // namespace es_en
