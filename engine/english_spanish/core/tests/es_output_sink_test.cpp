// The English-to-Spanish output sink and the host property exchange: the
// property lists of PutTranslation, the variant export, the final transfer
// to the outer object and to the target text object, the wide conversions,
// the marker expansion, the word split and the variant merge.
#include "engine/english_spanish/core/es_output_sink.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/reserved_words.h"
#include "engine/core/tests/fake_host_text.h"
#include "engine/core/tests/quiet_wide_sink.h"
#include "engine/core/wide_translation_sink.h"
#include "engine/english_spanish/core/alternatives.h"
#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/property_exchange.h"
#include "engine/english_spanish/core/translate_driver.h"
#include "engine/english_spanish/tests/module_host.h"

namespace en_es {
namespace {

// The outer object of the wide path: keeps the wide translation.
class CWideOuter final : public zelvo::CQuietWideSink {
 public:
  HRESULT PutWideTranslation(int32_t length, const WCHAR* text) override {
    // Takes exactly length characters instead of looking for a terminator.
    wide.assign(text, size_t(length));
    return S_OK;
  }
  std::u16string wide;
};

// name -> value of one property list.
std::map<std::string, std::string> AsMap(const PropertyList& list) {
  // A repeated name overwrites the earlier value, and the order is lost; tests that care about
  // order compare the names vector itself.
  std::map<std::string, std::string> m;
  for (size_t k = 0; k < list.names.size(); ++k) m[list.names[k]] = list.values[k];
  return m;
}

// Gives each test an engine over a database double that offers no lookup, with the word table
// prepared by hand. Item adds a word record and remembers its target range; MakeItems then turns
// the remembered ranges into output spans. Both must run before PutTranslation, which reads the
// table.
class EsOutputSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    database.answerLookup = false;
    engine = CreateEngine(&database);
    ASSERT_NE(engine, nullptr);
    CWordInfoTable& table = engine->wordInfo;
    // Maps 40 window positions to themselves, so the source spans in the tests can be read
    // directly from the positions given to Item.
    for (int32_t p = 0; p < 40; ++p) table.startMap[p] = table.endMap[p] = p;
    table.mappedCount = 40;
    table.writtenEnd = 40;
  }
  void TearDown() override {
    ReleaseDictionary(engine);
    DestroyEngine(engine);
  }

  // A record of window positions start..end with its link and an output item
  // for target characters targetStart..targetEnd of word index w.
  WordInfo* Item(int32_t start, int32_t end, int16_t link, int32_t targetStart, int32_t targetEnd, int16_t w,
                 int32_t* id = nullptr) {
    int32_t made = 0;
    engine->wordInfo.AddSpan(start, end, &made);
    // Record ids start at kFirstWordId, so a smaller value means AddSpan made no record, and the
    // index below would be negative.
    if (made < kFirstWordId) {
      ADD_FAILURE() << "no record for " << start << ".." << end;
      // Callers write through the returned pointer, so a failed Item hands out a spare record
      // instead of null.
      return &spare;
    }
    WordInfo* record = &engine->wordInfo.records[made - kFirstWordId];
    record->link = link;
    if (id != nullptr) *id = made;
    items.push_back({made, targetStart, targetEnd, w});
    return record;
  }
  // The remembered items are not dropped afterwards, so call this once per test; a second call
  // would add the same spans again.
  void MakeItems() {
    for (const auto& i : items) engine->wordInfo.AddOutputSpan(i.targetStart, i.targetEnd, i.id, i.w);
  }

  struct Pending {
    int32_t id, targetStart, targetEnd;
    int16_t w;
  };
  std::vector<Pending> items;
  WordInfo spare;
  // The double keeps a pointer to the log, so the log is declared first and destroyed last.
  es_test::CReleaseLog log;
  es_test::CDatabaseDouble database{&log};
  CEngine* engine = nullptr;
};

// The second word has link 9 but is reported through PutSourceWord before the translation is put,
// so its DICT_NUMBER becomes -1 and UNKNOWN_WORD is added. The first keeps its link, 7.
TEST_F(EsOutputSinkTest, WordLeftInEnglishGetsMinusOneAndUnknownWord) {
  CEsOutputSink sink(engine, nullptr, nullptr, nullptr);
  int32_t unknownId = 0;
  Item(0, 3, 7, 0, 2, 1);
  Item(4, 8, 9, 4, 8, 2, &unknownId);
  MakeItems();
  CToken reported;
  reported.wordId = unknownId;
  engine->reportedToken = &reported;
  EXPECT_EQ(sink.esEngine, engine);
  EXPECT_EQ(sink.PutSourceWord("blorf", nullptr), S_OK);
  // PutSourceWord uses up the reported token, so one report marks one word.
  EXPECT_EQ(engine->reportedToken, nullptr);
  EXPECT_EQ(sink.PutSourceWord("again", nullptr), E_FAIL);  // nothing reported

  ASSERT_EQ(sink.PutTranslation(9, "el blorf."), S_OK);
  ASSERT_EQ(sink.wordProperties.size(), 2u);
  EXPECT_EQ(AsMap(sink.wordProperties[0]), (std::map<std::string, std::string>{{"DICT_NUMBER", "7"}}));
  EXPECT_EQ(AsMap(sink.wordProperties[1]),
            (std::map<std::string, std::string>{{"DICT_NUMBER", "-1"}, {"UNKNOWN_WORD", ""}}));
  EXPECT_EQ(sink.wordProperties[1].types[0], kPropShort);
  // Item takes inclusive ends, while a span is a start and a length: 4..8 becomes {4, 5}.
  EXPECT_EQ(sink.sourceSpans[1], SpanPair(4, 5));
  EXPECT_EQ(sink.targetSpans[1], SpanPair(4, 5));

  // A second window: its targets come after the first window's text.
  ASSERT_EQ(sink.PutTranslation(3, " el"), S_OK);
  EXPECT_EQ(sink.translation, "el blorf. el");
  // The table still holds the same items, so index 2 is the first word again. Its target 0..2 has
  // length 3 and moves by the 9 characters of "el blorf.", giving {9, 3}.
  EXPECT_EQ(sink.targetSpans[2], SpanPair(9, 3));
}

TEST_F(EsOutputSinkTest, SlotsAndVariantsBecomeProperties) {
  CEsOutputSink sink(engine, nullptr, nullptr, nullptr);
  WordInfo* record = Item(0, 3, 7, 0, 2, 1);
  record->slots[0].SetString("n0");
  record->slots[0].charValue = '1';
  // Adds the bit to whatever flags SetString left; a plain assignment would wipe them.
  record->slots[0].flags = int16_t(record->slots[0].flags | 1);
  record->slots[1].charValue = '1';
  record->slots[1].flags = 1;
  record->slots[3].charValue = '1';
  record->slots[3].flags = 1;
  record->flags = 1;  // made for the item: no source span
  MakeItems();
  // Word index 1 takes list 0: the lists count from 0 and the words from 1.
  sink.variantLists.resize(1);
  sink.variantLists[0].Add("VAR_COUNT", "2", kPropShort);
  sink.variantLists[0].variantCount = 2;

  ASSERT_EQ(sink.PutTranslation(2, "el"), S_OK);
  const PropertyList& list = sink.wordProperties[0];
  // Compares the vector because the order matters too: the word's own properties come first and
  // its variant list is appended.
  EXPECT_EQ(list.names, (std::vector<std::string>{"DICT_NUMBER", "WRITE_TO_DICT", "ENTRY_PRIZN", "END_OF_SENTENCE",
                                                  "SUPERSCRIPT", "VARIANTS", "BAD_VARIANTS", "VAR_COUNT"}));
  EXPECT_EQ(list.values[2], "n0");
  EXPECT_EQ(list.types[2], kPropWindowsText);
  EXPECT_EQ(sink.sourceSpans[0], SpanPair(-1, -1));

  // Names, values and types are parallel vectors. If their lengths differ, the list cannot be read
  // by index and the call reports E_UNEXPECTED.
  sink.variantLists[0].types.push_back(2);  // one vector longer than the others
  EXPECT_EQ(sink.PutTranslation(2, "el"), E_UNEXPECTED);
}

TEST_F(EsOutputSinkTest, TwoAlternativesOfOnePartEachAreExported) {
  CEsOutputSink sink(engine, nullptr, nullptr, nullptr);
  engine->outputSink = &sink;
  engine->optionFlags = 0x10;
  int32_t id = 0;
  Item(0, 3, 5, 0, 2, 1, &id);
  engine->words[1].paradigms[kWordArraySize - 2] = 0;
  // The export finds the word's record through the id kept in the last two paradigm elements, and
  // takes the dictionary number 5 from that record's link.
  engine->words[1].paradigms[kWordArraySize - 1] = int16_t(id);
  AlternativesList list;
  InitAlternativesList(engine, &list);
  int16_t paradigms[kWordArraySize] = {kFixedParadigm, kFixedParadigm};
  const int16_t forms[kWordArraySize] = {};
  // Each '#' ends one alternative, so the text holds two. The two kFixedParadigm values belong to
  // them, and the other elements are zero.
  ASSERT_EQ(ParseAlternatives(&list, "uno#dos#", paradigms, forms, nullptr), 1);
  ASSERT_EQ(ExportVariantProperties(engine, &list, 1), 1);
  FreeAlternativesList(&list);

  ASSERT_EQ(sink.variantLists.size(), 1u);
  const auto m = AsMap(sink.variantLists[0]);
  // In the property names the first number is the alternative and the second the part within it,
  // so "dos" is part 1 of alternative 2.
  EXPECT_EQ(m.at("VAR_TR1BASE1"), "uno");
  EXPECT_EQ(m.at("VAR_TR2BASE1"), "dos");
  EXPECT_EQ(m.at("VAR_TR1COUNT"), "1");
  EXPECT_EQ(m.at("VAR_TR2COUNT"), "1");
  EXPECT_EQ(m.at("VAR_COUNT"), "2");
  EXPECT_EQ(m.at("VAR_DICT1"), "5");
  EXPECT_EQ(sink.variantLists[0].variantCount, 2);
  EXPECT_EQ(engine->wordInfo.Record(id)->wordIndex, 1);

  // Without the 0x10 bit nothing is exported and the result is 0.
  engine->optionFlags = 0;
  EXPECT_EQ(ExportVariantProperties(engine, &list, 1), 0);
  // The sink is local to this test while the engine lives until TearDown, so the pointer is taken
  // back.
  engine->outputSink = nullptr;
}

TEST_F(EsOutputSinkTest, WideResultTakesTheSourceCharactersOfKeptWords) {
  CWideOuter outer;
  CEsOutputSink sink(engine, nullptr, &outer);
  // The 8-bit source and its wide form differ on purpose, to show which is used.
  const char source[] = "xyz New York";
  sink.SetSourceText(source, 12);
  sink.ResetWideBuffer(u"xYZ NEW YORK");
  sink.translation = "xyz Nueva York \xC8";
  sink.sourceSpans = {{0, 3}, {4, 8}};
  sink.targetSpans = {{0, 3}, {4, 10}};
  ASSERT_EQ(sink.FinishTranslation(), S_OK);
  // Words of the translation that also occur in their source span are replaced by the wide source
  // characters: "xyz" becomes "xYZ" and "York" becomes "YORK". "Nueva" has no match and stays as
  // translated. The byte C8 lies outside both spans and is converted to the euro sign.
  EXPECT_EQ(outer.wide, u"xYZ Nueva YORK \u20AC");
}

TEST_F(EsOutputSinkTest, TargetObjectGetsTextRangesAndTypedProperties) {
  zelvo::fake_host::CFakeTextObject target;
  CEsOutputSink sink(engine, nullptr, nullptr, &target);
  sink.translation = "el gato";
  sink.sourceSpans = {{0, 3}, {4, 3}};
  sink.targetSpans = {{0, 2}, {3, 4}};
  sink.wordProperties.resize(2);
  sink.wordProperties[0].Add("DICT_NUMBER", "7", kPropShort);
  sink.wordProperties[1].Add("VAR_TR1BASE1", "ni\xA4o", kPropEnglish);
  ASSERT_EQ(sink.FinishTranslation(), S_OK);
  EXPECT_EQ(target.text, u"el gato");
  // Each row is target start, target length, source start, source length: the second word is {3,
  // 4} in "el gato" and {4, 3} in the source.
  EXPECT_EQ(target.Spans(), (std::vector<std::vector<int32_t>>{{0, 2, 0, 3}, {3, 4, 4, 3}}));
  const zelvo::fake_host::Property& number = target.spans[0]->bag.properties.at(u"DICT_NUMBER");
  // The sink stores values as text; kPropShort makes the transfer pass "7" on as a 16-bit number.
  EXPECT_EQ(number.type, VT_I2);
  EXPECT_EQ(number.number, 7);
  EXPECT_EQ(target.spans[1]->bag.properties.at(u"VAR_TR1BASE1").text, u"ni\u00F1o");

  zelvo::fake_host::CFakeTextObject second;
  CEsOutputSink tooLong(engine, nullptr, nullptr, &second);
  tooLong.translation = "x";
  tooLong.sourceSpans = {{0, 1}};
  tooLong.targetSpans = {{0, 1}};
  tooLong.wordProperties.resize(1);
  // Spans and property lists match in number here, so the 1024-character value is the one thing
  // that can make the transfer fail.
  tooLong.wordProperties[0].Add("VAR_TR1", std::string(1024, 'a'), kPropEnglish);
  EXPECT_EQ(tooLong.FinishTranslation(), E_ABORT);
}

// The driver with its stand-in stages writes through the sink into the target.
TEST_F(EsOutputSinkTest, TranslationThroughTheDriverCarriesTextAndSpans) {
  zelvo::fake_host::CFakeTextObject target;
  CEsOutputSink sink(engine, nullptr, nullptr, &target);
  const char text[] = "the cat";
  sink.SetSourceText(text, 7);
  sink.ResetWideBuffer(u"the cat");
  TranslateText(engine, text, nullptr, &sink);
  ASSERT_EQ(sink.FinishTranslation(), S_OK);
  EXPECT_FALSE(target.text.empty());
  ASSERT_FALSE(target.spans.empty());
  // Checks only what must hold for whatever wording the stages produce: no empty span, and a
  // dictionary number on each word.
  for (const auto& span : target.spans) {
    EXPECT_GT(span->length, 0);
    EXPECT_TRUE(span->bag.properties.count(u"DICT_NUMBER"));
  }
}

// ---- Conversions, markers, words, merge ----------------------------------------

TEST(PropertyExchange, EngineTextToWideMapsThePrivateCodes) {
  std::u16string wide;
  // The literal is split after DA because a hex escape takes in every hex digit that follows, and
  // the 'a' would become part of it. The count of 6 covers the four private codes, the 'a' and A4.
  ASSERT_EQ(EngineTextToWide(nullptr, kLanguageSpanish, "\xC8\xFC\xC1\xDA" "a\xA4", &wide, 6), S_OK);
  EXPECT_EQ(wide, u"\u20AC\u2116\u2026\u00A3a\u00F1");
  std::u16string none;
  EXPECT_EQ(EngineTextToWide(nullptr, kLanguageSpanish, "abc", &none, 0), S_OK);
  EXPECT_TRUE(none.empty());
  // The limit applies to the requested count, not to the text, which has just three characters.
  EXPECT_EQ(EngineTextToWide(nullptr, kLanguageSpanish, "abc", &none, kWideCountMax + 1), E_ABORT);
  std::string back;
  WideToEngineTextEs(u"\u20AC\u2116\u00F1", &back);
  EXPECT_EQ(back, "\xC8\xFC\xA4");
}

TEST(PropertyExchange, ExpandNumberedMarkers) {
  ReservedWordTable table;
  table.Add(u"IBM", kReservedKeepSource, u"");
  table.Add(u"x", kReservedReplace, u"AZJQ1 ");  // holds a marker naming itself
  std::u16string text = u"a AZJQ0 b azjq1 c AZJQ9 d";
  ExpandNumberedMarkers(&table, &text);
  // A marker is matched in either case and replaced together with the blank after it, which is why
  // "IBM" joins the "b". The replacement for marker 1 contains its own marker and is not expanded
  // again, or this would never end. AZJQ9 has no table entry and stays.
  EXPECT_EQ(text, u"a IBMb AZJQ1 c AZJQ9 d");
  std::u16string tail = u"AZJQ";  // nothing after the letters
  ExpandNumberedMarkers(&table, &tail);
  EXPECT_EQ(tail, u"AZJQ");
}

TEST(PropertyExchange, SplitWideWords) {
  struct Case {
    std::u16string text;
    char16_t separator;
    std::vector<std::u16string> words;
  };
  // A dot between digits stays in the number, but a final dot becomes a word of its own, as do the
  // comma and the slash. An apostrophe stays with the word before it. Runs of blanks and tabs give
  // no empty words, and with '|' as separator a blank no longer splits.
  const Case cases[] = {
      {u"cost 3.5, then", u' ', {u"cost", u"3.5", u",", u"then"}},
      {u"end. a/b", u' ', {u"end", u".", u"a", u"/", u"b"}},
      {u"l'eau  x\ty", u' ', {u"l'", u"eau", u"x", u"y"}},
      {u"a b|c", u'|', {u"a b", u"c"}},
  };
  for (const Case& c : cases) {
    std::vector<std::u16string> words;
    SplitWideWords(c.text, &words, c.separator);
    EXPECT_EQ(words, c.words);
  }
}

TEST(PropertyExchange, CompareWideWordsIgnoresCase) {
  // The result is 1 for equal and 0 for different, the reverse of strcmp.
  EXPECT_EQ(CompareWideWords(u"Casa", u"cASA"), 1);
  EXPECT_EQ(CompareWideWords(u"casa", u"cosa"), 0);
  // A common beginning is not enough; the lengths must match too.
  EXPECT_EQ(CompareWideWords(u"casa", u"casas"), 0);
}

TEST(PropertyExchange, MergeVariantsKeepsCommonWordsOutside) {
  // The arguments around the list are the opening, separating and closing strings. "a" and "c" are
  // common to all three variants and stay outside; "b" from the first variant stays in the text,
  // and "x" and "y" go between the marks.
  EXPECT_EQ(MergeVariants(u"O", {u"a b c", u"a x c", u"a y c"}, u"S", u"C"), u"a bOxSyC c");
  // A single variant leaves nothing to merge and gives an empty string, whereas equal variants
  // give the plain text without marks.
  EXPECT_EQ(MergeVariants(u"O", {u"a b c"}, u"S", u"C"), u"");
  EXPECT_EQ(MergeVariants(u"O", {u"a b c", u"a b c"}, u"S", u"C"), u"a b c");
}

// The search goes by the stored part number, not the index: number 3 is found at index 1. A number
// that is not there falls back to the record's own text.
TEST(PropertyExchange, GetPartTextByNumber) {
  WordInfo record;
  std::strcpy(record.text, "word");
  std::strcpy(record.partTexts[1], "second");
  record.partNumbers[1] = 3;
  EXPECT_STREQ(GetPartTextByNumber(&record, 3), "second");
  EXPECT_STREQ(GetPartTextByNumber(&record, 4), "word");
}

}  // namespace
}  // namespace en_es
