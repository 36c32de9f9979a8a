// The imported English-to-Spanish lexicon through the engine's look-up, on
// the built dictionary (the core one, number 0, and the imported one,
// number 1): samples looked up in the imported dictionary alone, and a word
// of both dictionaries read from the core's entry.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/english_spanish/core/engine.h"
#include "engine/english_spanish/core/grammar_codes.h"
#include "engine/english_spanish/core/lookup.h"
#include "data/english_spanish/tests/imported_dictionary_fixture.h"

namespace en_es {
namespace {

constexpr int16_t kImported = 1;

struct Item {
  std::string text;
  int16_t paradigm;
  int16_t form;
};

class ImportedLookupTest : public ImportedDictionaryTest {
 protected:
  // Looks the text up from dictionary `first` (-1: all); false when nothing
  // was found.
  bool LookUp(const char* text, int16_t first) {
    int16_t status = 0, used = 0;
    int32_t result = 0;
    entry_ = DictEntryRecord();
    phrase_ = LookupRecord();
    length_ = 0;
    dictNumber_ = first;
    LookUpEntryText(engine_, text, &entry_, &phrase_, &length_, &status, &dictNumber_, &used, 0, 0, &result);
    return status == 1;
  }
  std::string Classes(const char* code) {
    char classes[16] = {};
    GetCodeClasses(engine_, code, classes);
    return classes;
  }
  // Letter k (from 1) of the short or the long block of a class; '?' when
  // the code lacks the class.
  char Letter(const char* code, char cls, int k, bool extended = false) {
    char copy[kCodeSize + 1];
    std::memcpy(copy, code, kCodeSize);
    copy[kCodeSize] = '\0';
    if (!HasCodeClass(engine_, copy, cls)) return '?';
    return (extended ? GetClassExtBlock(engine_, copy, cls) : GetClassBlock(engine_, copy, cls))[k - 1];
  }
  // The translation items: texts (marks before a TAB left out) with their
  // paradigm and form.
  static std::vector<Item> Items(const char* translation, const int16_t* paradigms, const int16_t* forms) {
    std::vector<Item> items;
    std::string text;
    for (const char* p = translation; *p != '\0'; ++p) {
      if (*p == '\t') {
        text.clear();
      } else if (*p == '&' || *p == '#') {
        const size_t k = items.size();
        if (k < static_cast<size_t>(kVariants)) items.push_back({text, paradigms[k], forms[k]});
        text.clear();
      } else {
        text += *p;
      }
    }
    return items;
  }
  std::vector<Item> EntryItems() const { return Items(entry_.translation, entry_.paradigms, entry_.forms); }
  std::vector<Item> PhraseItems() const { return Items(phrase_.translation, phrase_.paradigms, phrase_.forms); }
  static std::string Part(const DictEntryRecord& e, int k) {
    return e.partText[k].Get() != nullptr ? e.partText[k].Get() : "";
  }
  static std::string Trimmed(const char* text) {
    std::string s = text;
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  DictEntryRecord entry_;
  LookupRecord phrase_;
  int16_t length_ = 0, dictNumber_ = 0;
};

// Single words of the imported dictionary: the classes of the reading, the
// letter that carries its form, and the base its readings come from.
TEST_F(ImportedLookupTest, SampleWordsReadTheirForms) {
  struct Case {
    const char* written;
    const char* classes;  // of the merged reading
    char cls;             // the block checked
    int letter;           // its letter number (short block)
    char value;
    const char* base;  // part text of the class's reading ("" not checked)
  } cases[] = {
      {"book", "vn", 'n', 1, 'e', "book"},     {"books", "vn", 'n', 1, 'm', "book"},
      {"book", "vn", 'v', 1, '\xE9', "book"},  {"sheep", "n", 'n', 1, 'r', "sheep"},
      {"better", "a", 'a', 6, 'c', "good"},    {"best", "ad", 'a', 6, 's', "good"},
      {"went", "v", 'v', 1, '9', "go"},        {"going", "v", 'v', 1, '0', "go"},
      {"fell", "v", 'v', 1, '9', "fall"},
      {"London", "n", 'n', 6, 'g', "London"},  {"London", "n", 'n', 3, '\x1C', ""},
      {"London", "n", 'n', 4, 'g', ""},         {"John", "n", 'n', 4, 'p', ""},
      {"John", "n", 'n', 6, 'g', ""},           {"milk", "vn", 'n', 4, 'g', ""},
      {"milk", "vn", 'n', 6, 'g', ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    ASSERT_TRUE(LookUp(c.written, kImported));
    EXPECT_EQ(dictNumber_, kImported);
    EXPECT_EQ(Classes(entry_.code), c.classes);
    EXPECT_EQ(Letter(entry_.code, c.cls, c.letter), c.value);
    const int part = c.cls == 'n' ? 0 : c.cls == 'a' ? 1 : 2;
    if (*c.base != '\0') {
      EXPECT_EQ(Part(entry_, part), c.base);
    }
  }
  // "gone" is the participle of "go".
  ASSERT_TRUE(LookUp("gone", kImported));
  EXPECT_EQ(std::string(entry_.code, 2), "e0");
  EXPECT_EQ(Part(entry_, 2), "go");
}

// The Spanish items: "libro" a masculine noun, "casa" a feminine one.
TEST_F(ImportedLookupTest, SpanishNounItemsCarryTheirGender) {
  const struct {
    const char* written;
    const char* item;
    char gender;
  } cases[] = {{"book", "libro", 'm'}, {"house", "casa", 'f'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    ASSERT_TRUE(LookUp(c.written, kImported));
    bool found = false;
    for (const Item& item : EntryItems())
      if (item.text == c.item) {
        found = true;
        EXPECT_TRUE(IsNounParadigm(engine_, item.paradigm));
        EXPECT_EQ(GetNounGenderLetter(engine_, item.paradigm), c.gender);
      }
    EXPECT_TRUE(found);
  }
}

// A modal keeps its base form alone: its conjugation letter leaves the -s,
// past, participle and -ing forms out.
TEST_F(ImportedLookupTest, ModalKeepsOnlyItsBaseForm) {
  ASSERT_TRUE(LookUp("must", kImported));
  EXPECT_EQ(Letter(entry_.code, 'v', 110, true), 'k');
  EXPECT_EQ(Letter(entry_.code, 'v', 1), '\xE9');
  for (const char* written : {"musts", "musted", "musting"}) {
    SCOPED_TRACE(written);
    if (LookUp(written, kImported)) {
      EXPECT_FALSE(HasCodeClass(engine_, entry_.code, 'v'));
    }
  }
}

// A phrase entry: "prima de riesgo", its noun descriptor naming the word
// that inflects ("premium", word 2: the 16th letter from the end of the noun
// long block holds 60 + 2) and the ending it replaces ("um" of "premia").
TEST_F(ImportedLookupTest, PhraseEntryNamesItsInflectedWord) {
  ASSERT_TRUE(LookUp("risk premium is high", kImported));
  EXPECT_EQ(length_, 12);
  EXPECT_EQ(Trimmed(phrase_.headword), "risk premium");
  std::string items;
  for (const Item& item : PhraseItems()) items += (items.empty() ? "" : " ") + item.text;
  EXPECT_EQ(items, "prima de riesgo");
  const int16_t length = GetClassExtLength('n');
  EXPECT_EQ(Letter(phrase_.code, 'n', length - 15, true), 60 + 2);
  EXPECT_EQ(Letter(phrase_.code, 'n', length - 14, true), 'n');
  EXPECT_EQ(Letter(phrase_.code, 'n', length - 13, true), 60 + 2);
  EXPECT_EQ(Letter(phrase_.code, 'n', 1), 'e');
}

// A word of both dictionaries gives the core's reading: "house" is a noun
// alone there, a noun and a verb in the imported dictionary.
TEST_F(ImportedLookupTest, CoreEntryWinsOverTheImportedOne) {
  ASSERT_TRUE(LookUp("house", kImported));
  EXPECT_TRUE(HasCodeClass(engine_, entry_.code, 'v'));
  for (const char* written : {"house", "houses"}) {
    SCOPED_TRACE(written);
    ASSERT_TRUE(LookUp(written, -1));
    EXPECT_EQ(dictNumber_, 0);
    EXPECT_EQ(Classes(entry_.code), "n");
  }
}

// The core's "do" has no English forms: its participle and -ing form come
// from the imported "do" (hecho, haciendo), not left untranslated.
TEST_F(ImportedLookupTest, FormsTheCoreEntryLacksComeFromTheImportedOne) {
  const struct {
    const char* written;
    int16_t form;
  } cases[] = {{"done", 61}, {"doing", 62}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    ASSERT_TRUE(LookUp(c.written, -1));
    EXPECT_EQ(dictNumber_, kImported);
    bool found = false;
    for (const Item& item : EntryItems()) found = found || (item.text == "h" && item.form == c.form);
    EXPECT_TRUE(found);
  }
}

// A company's legal form carries the noun block letter 'X' (no article)
// that the company name takes over with its code.
TEST_F(ImportedLookupTest, CompanyLegalFormTakesNoArticle) {
  ASSERT_TRUE(LookUp("Ltd.", -1));
  EXPECT_EQ(dictNumber_, 0);
  EXPECT_EQ(Letter(entry_.code, 'n', 6, true), 'X');
  EXPECT_EQ(entry_.code[36 - 1], 'X');
}

// Prepositions of two Spanish words come from the core: the package has only
// the adverb "debajo" and the adjective "cercano".
TEST_F(ImportedLookupTest, CorePlacePrepositionsWinOverThePackage) {
  const struct {
    const char* written;
    char letter;  // English class letter at code position 5
    const char* item;
  } cases[] = {{"under", 'u', "debajo de"}, {"near", '0', "cerca de"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    ASSERT_TRUE(LookUp(c.written, -1));
    EXPECT_EQ(dictNumber_, 0);
    EXPECT_EQ(entry_.code[0], 'p');
    EXPECT_EQ(entry_.code[4], c.letter);
    const std::vector<Item> items = EntryItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].text, c.item);
  }
}

// "thank you for" is one phrase, "gracias por"; the package's "come from"
// (provenir, without "de") is left out, so "come" is looked up alone.
TEST_F(ImportedLookupTest, ThankYouForIsAPhraseAndComeFromIsNone) {
  ASSERT_TRUE(LookUp("thank you for your letter", -1));
  EXPECT_EQ(Trimmed(phrase_.headword), "thank you for");
  std::string items;
  for (const Item& item : PhraseItems()) items += (items.empty() ? "" : " ") + item.text;
  EXPECT_EQ(items, "gracias por");
  ASSERT_TRUE(LookUp("come from Madrid", kImported));
  EXPECT_NE(Trimmed(phrase_.headword), "come from");
}

// "be born" of the core inflects "be" by the core's paradigm, which has
// "was" (the package's "be" has not).
TEST_F(ImportedLookupTest, BeBornReadsWasBorn) {
  for (const char* written : {"was born in 1990", "were born in May"}) {
    SCOPED_TRACE(written);
    ASSERT_TRUE(LookUp(written, -1));
    EXPECT_EQ(Trimmed(phrase_.headword), "be born");
    const std::vector<Item> items = PhraseItems();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].text, "na");
  }
}

}  // namespace
}  // namespace en_es
