// The component as a host and an engine use it: loaded by file name, created by
// class id, opened on the sample dictionaries (tests/fixtures).
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/com/module_loader.h"
#include "platform/zelvoldb/dictionary_interfaces.h"

namespace {

const char* kSubject = "Inform\xE1tica";  // host text, code page 1252

// A short look at an entry object's block.
struct Block {
  std::string headword, code, text, partB, partA;
  std::vector<std::pair<int16_t, int16_t>> pairs;
};

// Asks the entry for its wider interface and releases that reference again, so the caller's own
// reference is untouched. The checks are EXPECT because ASSERT cannot return from a function that
// has a result.
Block ReadBlock(IDictionaryEntry* entry) {
  IDictionaryEntry2* entry2 = nullptr;
  EXPECT_EQ(entry->QueryInterface(IID_IDictionaryEntry2, reinterpret_cast<void**>(&entry2)), S_OK);
  char headword[128], code[1024], text[1024], partB[128], partA[128];
  int16_t pairs[256];
  EXPECT_EQ(entry2->GetBlock(128, headword, 1024, code, 256, pairs, 1024, text, 128, partB, 128,
                             partA),
            S_OK);
  entry2->Release();
  Block block{headword, std::string(code, 1024), text, partB, partA, {}};
  // 256 values make 128 pairs. GetBlock zeroes the values behind the entry's own, so the first
  // zero code ends the list although the buffer starts uninitialised.
  for (int i = 0; i < 128 && pairs[2 * i] != 0; ++i) block.pairs.push_back({pairs[2 * i], pairs[2 * i + 1]});
  return block;
}

// One LookUpEx and what came back.
struct Answer {
  HRESULT hr = E_FAIL;
  int16_t dictNumber = 0;
  uint8_t found = 0;
  int16_t wordsUsed = 0, matchLength = 0;
  int32_t resultIndex = 0;
  IDictionaryEntry* word = nullptr;
  IDictionaryEntry* phrase = nullptr;
  // Releases what the look-up handed out. Locals of a test body die before TearDown, which its
  // unload check needs. An Answer serves one look-up, as a second would overwrite the pointers
  // without releasing them.
  ~Answer() {
    if (word) word->Release();
    if (phrase) phrase->Release();
  }
};

// Gives each test a component of its own, loaded from the module file, with nothing open until the
// test calls Open. The three interface pointers belong to one object and each holds a reference.
class ComponentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_EQ(platform::CreateObjectFromModule(ZELVOLDB_MODULE, CLSID_DictionaryDatabase,
                                               IID_IDictionaryBase, reinterpret_cast<void**>(&base_),
                                               &module_, &error),
              S_OK)
        << error;
    ASSERT_EQ(base_->QueryInterface(IID_IDictionaryBase2, reinterpret_cast<void**>(&base2_)), S_OK);
    ASSERT_EQ(base_->QueryInterface(IID_IDictionaryLookup2, reinterpret_cast<void**>(&lookup2_)), S_OK);
  }
  void TearDown() override {
    // SetUp may have stopped halfway, so null pointers are skipped. The references must go before
    // the module closes, because the code of their Release lives in it.
    for (IUnknown* object : std::initializer_list<IUnknown*>{lookup2_, base2_, base_})
      if (object) object->Release();
    if (module_) {
      auto canUnload = reinterpret_cast<PFN_DllCanUnloadNow>(platform::FindExport(module_, "DllCanUnloadNow"));
      EXPECT_EQ(canUnload(), S_OK);  // every object of the test was released
      platform::CloseModule(module_);
    }
  }

  // Opens the sample dictionaries of direction SE. `names` lists subjects, and with an empty list
  // only the general dictionary opens. A refused subject shows in its own result, not in the
  // call's answer.
  HRESULT Open(std::vector<const char*> names, std::vector<HRESULT>* results = nullptr) {
    std::vector<HRESULT> local(names.size(), S_OK);
    if (!results) results = &local;
    // With S_OK set beforehand, a failure read here later must have been written by the component.
    results->assign(names.size(), S_OK);
    return base2_->OpenDatabaseEx(kOpenModeReadOnly, "SE", ZELVOLDB_SAMPLE_DIR, ZELVOLDB_SAMPLE_DIR,
                                  "GUEST", nullptr, static_cast<int16_t>(names.size()),
                                  names.data(), results->data());
  }

  // Makes one LookUpEx call. dictNumber, found, wordsUsed and resultIndex go in as requests and
  // come back as answers in the same fields. The tests pass found 16 when the key holds the whole
  // text and 23 when the window holds the words.
  void LookUp(const char* key, Answer* a, int16_t dictNumber = 0, uint8_t found = 16,
              int32_t resultIndex = 0, int16_t count = 1, int32_t alternate = 0) {
    a->dictNumber = dictNumber;
    a->found = found;
    a->wordsUsed = 100;
    a->resultIndex = resultIndex;
    int32_t flags = 8;
    a->hr = lookup2_->LookUpEx(key, alternate, &a->word, &a->phrase, &a->dictNumber, &a->found,
                               window_, &a->wordsUsed, count, &a->matchLength, &flags,
                               &a->resultIndex, nullptr, nullptr);
    EXPECT_EQ(flags, 8);  // handed through unchanged
  }

  void FillWindow(std::vector<const char*> words) {
    // Wiping the whole window first keeps marks and second texts of an earlier look-up from
    // satisfying the next checks.
    std::memset(window_, 0, sizeof window_);
    for (size_t i = 0; i < words.size(); ++i) std::strcpy(window_[i].text, words[i]);
  }

  platform::ModuleHandle module_ = nullptr;
  IDictionaryBase* base_ = nullptr;
  IDictionaryBase2* base2_ = nullptr;
  IDictionaryLookup2* lookup2_ = nullptr;
  // Shared by the look-ups of a test: the component reads its words and writes marks and texts
  // back, so a later look-up sees what an earlier one left.
  DictPhraseWord window_[kPhraseWindowMax] = {};
};

TEST_F(ComponentTest, OpensTheGeneralDictionaryAndTheNamedSubjectsItHas) {
  std::vector<HRESULT> results;
  ASSERT_EQ(Open({"Medicina", kSubject}, &results), S_OK);
  EXPECT_LT(results[0], 0);
  EXPECT_EQ(results[1], S_OK);
  // The accepted subject is number 0 (refused ones leave no gap); general is 1.
  EXPECT_EQ(base_->SetTemplate(0, 1), S_OK);
  EXPECT_EQ(base_->SetTemplate(1, 1), E_INVALIDARG);
}

// The open calls here fail in two ways: a bad mode or direction text is E_INVALIDARG, and a
// well-formed request that finds no dictionary is E_FAIL. The object stays unopened, so the calls
// that need a dictionary answer E_UNEXPECTED.
TEST_F(ComponentTest, RefusesBadOpenArgumentsAndFoldersWithoutADictionary) {
  EXPECT_EQ(base2_->OpenDatabaseEx(33, "SE", ZELVOLDB_SAMPLE_DIR, "", "GUEST", nullptr, 0, nullptr, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(base_->OpenDatabase("S/E", ZELVOLDB_SAMPLE_DIR, "", "GUEST", nullptr, 0, nullptr, nullptr),
            E_INVALIDARG);
  EXPECT_EQ(base_->OpenDatabase("ES", ZELVOLDB_SAMPLE_DIR, "", "GUEST", nullptr, 0, nullptr, nullptr),
            E_FAIL);
  EXPECT_EQ(base_->OpenDatabase("SE", "/nonexistent", "", "GUEST", nullptr, 0, nullptr, nullptr), E_FAIL);
  Answer a;
  LookUp("casa", &a);
  EXPECT_EQ(a.hr, E_UNEXPECTED);
  EXPECT_EQ(a.found, 0);
  int16_t header[kFlexHeaderValues];
  EXPECT_EQ(base_->GetFlexHeader(header, 0), E_UNEXPECTED);
}

TEST_F(ComponentTest, EntryObjectsCarryTheWholeGrammarCodeAndAllPairs) {
  ASSERT_EQ(Open({}), S_OK);
  Answer a;
  LookUp("casa es grande", &a);
  ASSERT_EQ(a.hr, S_OK);
  EXPECT_EQ(a.found, 1);
  EXPECT_EQ(a.dictNumber, 0);
  EXPECT_EQ(a.phrase, nullptr);
  EXPECT_EQ(a.matchLength, 0);
  Block block = ReadBlock(a.word);
  EXPECT_EQ(block.headword, "casa");
  EXPECT_EQ(block.code.substr(0, 4), "n 1\x8D");  // ending length 1, paradigm 40 + 101
  EXPECT_EQ(block.code.substr(130, 4), "1n1g");   // beyond what a short entry carries
  // One '&' and two '#' end three parts, hence the three pairs below; the '#' marks split them
  // into two homonyms, the first with two parts.
  EXPECT_EQ(block.text, "\xAA\x03the building\x02hous&home#household#");
  EXPECT_EQ(block.pairs, (std::vector<std::pair<int16_t, int16_t>>{{301, 1}, {301, 1}, {301, 1}}));
  EXPECT_EQ(block.partB, "");
  int32_t exists = 0;
  EXPECT_EQ(a.word->IsValid(&exists), S_OK);
  EXPECT_EQ(exists, 1);
}

// Whatever the buffers held: the code is blank and the pairs zero to their
// capacity behind the entry's own; a capacity below a field's needs empties
// every buffer.
TEST_F(ComponentTest, GetBlockFillsCodeAndPairsToTheirCapacity) {
  ASSERT_EQ(Open({}), S_OK);
  Answer a;
  LookUp("casa es grande", &a);
  ASSERT_EQ(a.hr, S_OK);
  IDictionaryEntry2* entry2 = nullptr;
  ASSERT_EQ(a.word->QueryInterface(IID_IDictionaryEntry2, reinterpret_cast<void**>(&entry2)), S_OK);
  // "casa" needs five bytes with its terminator, so 128 succeeds and 4 is one too few.
  for (int32_t headwordSize : {128, 4}) {
    SCOPED_TRACE(headwordSize);
    char headword[128], code[1024], text[1024], partB[128], partA[128];
    int16_t pairs[256];
    // Each buffer starts full of 0x5A, so a byte the call leaves alone shows up as neither blank
    // nor zero.
    for (auto [buffer, size] : {std::pair{headword, sizeof headword}, std::pair{code, sizeof code},
                                std::pair{text, sizeof text}, std::pair{partB, sizeof partB},
                                std::pair{partA, sizeof partA}, std::pair{reinterpret_cast<char*>(pairs), sizeof pairs}})
      std::memset(buffer, 0x5A, size);
    const HRESULT hr = entry2->GetBlock(headwordSize, headword, 1024, code, 256, pairs, 1024, text, 128, partB, 128, partA);
    const std::string codeText(code, sizeof code);
    // For an all-blank code find_last_not_of answers npos, and adding 1 wraps it to 0, the value
    // expected of a refused call.
    const size_t codeEnd = codeText.find_last_not_of(' ') + 1;
    EXPECT_EQ(codeText.find_first_not_of(' ', codeEnd), std::string::npos);
    const int pairValues = hr == S_OK ? 6 : 0;  // casa: three pairs
    for (int i = pairValues; i < 256; ++i) ASSERT_EQ(pairs[i], 0) << i;
    if (hr == S_OK) {
      EXPECT_EQ(codeText.substr(0, 4), "n 1\x8D");
      EXPECT_GT(codeEnd, 130u);
      EXPECT_NE(pairs[pairValues - 2], 0);
      continue;
    }
    EXPECT_EQ(hr, E_INVALIDARG);
    EXPECT_EQ(codeEnd, 0u);
    for (const char* field : {headword, text, partB, partA}) EXPECT_EQ(field[0], 0);
  }
  entry2->Release();
}

TEST_F(ComponentTest, PhraseKeyGivesTheWordAndTheLongestContinuation) {
  ASSERT_EQ(Open({}), S_OK);
  struct Case {
    const char* key;
    const char* word;
    const char* continuation;  // null: no phrase
    uint8_t found;
    int16_t wordsUsed;
  };
  // found is 3 where the first word also heads expressions and 1 otherwise. wordsUsed counts key
  // words, the first one included: "tener en cuenta" uses 3, while "tener en casa" matches no
  // phrase and uses 1.
  const Case cases[] = {
      {"nueva york es grande", "nueva", "york", 1, 2},
      {"tener   en cuenta la hora", "tener", "en cuenta", 3, 3},  // blank runs count as one
      {"tener en casa", "tener", nullptr, 3, 1},                   // heads expressions: 3
      {"sin embargo", "sin", "embargo", 1, 2},
      {"nueva", "nueva", nullptr, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Answer a;
    LookUp(c.key, &a);
    ASSERT_EQ(a.hr, S_OK);
    EXPECT_EQ(a.found, c.found);
    EXPECT_EQ(ReadBlock(a.word).headword, c.word);
    EXPECT_EQ(a.wordsUsed, c.wordsUsed);
    EXPECT_EQ(std::string(window_[0].text), c.word);
    if (!c.continuation) {
      EXPECT_EQ(a.matchLength, 0);
      // A head of expressions brings the first one along, covering no key words.
      if (c.found == 3) {
        ASSERT_NE(a.phrase, nullptr);
        EXPECT_EQ(ReadBlock(a.phrase).headword, "{1 previsto");
      } else {
        EXPECT_EQ(a.phrase, nullptr);
      }
      continue;
    }
    ASSERT_NE(a.phrase, nullptr);
    Block phrase = ReadBlock(a.phrase);
    EXPECT_EQ(phrase.headword, c.continuation);
    // partA holds the whole phrase while the headword holds only what follows the first word:
    // "nueva york" against "york".
    EXPECT_EQ(phrase.partA, std::string(c.word) + " " + c.continuation);
    EXPECT_EQ(a.matchLength, static_cast<int16_t>(strlen(c.continuation)));
    // Each covered slot holds its key word, as text and second text.
    std::string covered;
    for (int i = 0; i < a.wordsUsed; ++i) {
      covered += (i ? " " : "") + std::string(window_[i].text);
      EXPECT_STREQ(window_[i].secondText, window_[i].text);
      EXPECT_EQ(window_[i].mark, 1);
    }
    EXPECT_EQ(covered, phrase.partA);
  }
}

TEST_F(ComponentTest, PhraseWhoseFirstWordHasNoEntryComesWithAStub) {
  ASSERT_EQ(Open({}), S_OK);
  Answer a;
  LookUp("ad hoc y", &a);
  ASSERT_EQ(a.hr, S_OK);
  int32_t exists = 1;
  a.word->IsValid(&exists);
  EXPECT_EQ(exists, 0);
  Block stub = ReadBlock(a.word);
  EXPECT_EQ(stub.headword, "ad");
  EXPECT_EQ(stub.text, "#");
  EXPECT_EQ(ReadBlock(a.phrase).headword, "hoc");
}

TEST_F(ComponentTest, UnknownOrBlankKeysAnswerNothingFound) {
  ASSERT_EQ(Open({}), S_OK);
  // " casa" shows that a leading blank is not skipped, and "casas" that an inflected form is not
  // traced back to its base word.
  for (const char* key : {"zzz", "", " casa", "casas"}) {
    SCOPED_TRACE(key);
    Answer a;
    LookUp(key, &a);
    EXPECT_EQ(a.hr, S_FALSE);
    EXPECT_EQ(a.found, 0);
    EXPECT_EQ(a.dictNumber, -1);
    EXPECT_EQ(a.word, nullptr);
    EXPECT_EQ(a.wordsUsed, 0);
  }
}

// A token no entry begins with answers alike whether the store or the key
// index (ready after a while) answers: the window's marks and second texts
// are cleared as far as the words used reached. Slot 41 says so once the
// index is ready, and never for a token that heads an entry.
TEST_F(ComponentTest, UnknownTokenClearsTheWindowBeforeAndAfterTheIndexIsReady) {
  // S_FALSE means only that the component cannot say the token heads nothing; it does not claim
  // that an entry begins with it.
  EXPECT_EQ(lookup2_->HeadsNothing("zzz", 0, 0), S_FALSE);  // nothing open
  ASSERT_EQ(Open({}), S_OK);
  EXPECT_EQ(lookup2_->HeadsNothing(nullptr, 0, 0), E_POINTER);
  bool known = false;
  // The first search starts the index load on another thread, so early rounds may be answered by
  // the store and later ones by the index. The checks in each round have to hold for both.
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    const HRESULT nothing = lookup2_->HeadsNothing("zzz casa", 0, 0);
    EXPECT_TRUE(nothing == S_FALSE || nothing == S_OK);
    known = known || nothing == S_OK;
    EXPECT_EQ(lookup2_->HeadsNothing("casa zzz", 0, 0), S_FALSE);
    EXPECT_EQ(lookup2_->HeadsNothing("ad", 0, 0), S_FALSE);  // heads only a phrase
    FillWindow({"zzz", "casa", "grande"});
    for (DictPhraseWord& slot : window_) {
      slot.mark = 2;
      std::strcpy(slot.secondText, "x");
    }
    Answer a;
    a.matchLength = 5;
    LookUp("zzz casa grande", &a, 0, 16, 3);
    EXPECT_EQ(a.hr, S_FALSE);
    EXPECT_EQ(a.found, 0);
    EXPECT_EQ(a.dictNumber, -1);
    EXPECT_EQ(a.wordsUsed, 0);
    EXPECT_EQ(a.matchLength, 0);
    EXPECT_EQ(a.resultIndex, 0);
    EXPECT_EQ(a.word, nullptr);
    // The words used go in as 100, so the clearing is expected to reach every slot of the window.
    for (int i = 0; i < kPhraseWindowMax; ++i) {
      EXPECT_EQ(window_[i].mark, 0) << i;
      EXPECT_EQ(window_[i].secondText[0], 0) << i;
    }
    EXPECT_STREQ(window_[1].text, "casa");
    // Short waits at first give many rounds around the switch to the index; the longer ones bring
    // the total to about half a second (20 x 1 ms + 20 x 25 ms = 520 ms).
    std::this_thread::sleep_for(std::chrono::milliseconds(round < 20 ? 1 : 25));
  }
  EXPECT_TRUE(known);
}

TEST_F(ComponentTest, ResultIndexEnumeratesFurtherEntriesOfAKey) {
  ASSERT_EQ(Open({}), S_OK);
  Answer first, second;
  LookUp("bajo la mesa", &first);
  ASSERT_EQ(first.hr, S_OK);
  EXPECT_EQ(ReadBlock(first.word).code.substr(0, 1), "W");
  // A non-zero result index is where the next call goes on; 0 says the key has no further entry.
  EXPECT_EQ(first.resultIndex, 1);
  LookUp("bajo la mesa", &second, 0, 16, first.resultIndex);
  ASSERT_EQ(second.hr, S_OK);
  EXPECT_EQ(ReadBlock(second.word).text, "under#");
  EXPECT_EQ(second.resultIndex, 0);
}

TEST_F(ComponentTest, DictionaryNumbersPutSwitchedOnSubjectsFirst) {
  ASSERT_EQ(Open({kSubject}), S_OK);
  Answer off;
  LookUp("red", &off);
  EXPECT_EQ(off.dictNumber, 1);  // the subject is off: only the general one answers
  ASSERT_EQ(base_->SetTemplate(0, 1), S_OK);
  struct Step {
    int16_t from;
    int16_t answered;
    const char* text;
  };
  // Walks the dictionaries as a caller can, asking next from one past the number that answered: 0,
  // 1, then 2, where no dictionary is left.
  for (Step step : {Step{0, 0, "network#"}, Step{1, 1, "net#"}, Step{2, -1, nullptr}}) {
    Answer a;
    LookUp("red", &a, step.from);
    EXPECT_EQ(a.dictNumber, step.answered);
    if (step.text) {
      EXPECT_EQ(ReadBlock(a.word).text, step.text);
      EXPECT_EQ(ReadBlock(a.word).partB, step.answered == 0 ? std::string(kSubject) : "");
    } else {
      EXPECT_EQ(a.hr, S_FALSE);
    }
  }
  // The alternate mode asks one dictionary, switched on or not.
  ASSERT_EQ(base_->SetTemplate(0, 0), S_OK);
  Answer alternate;
  LookUp("red", &alternate, 0, 16, 0, 1, 1);
  EXPECT_EQ(alternate.dictNumber, 0);
  EXPECT_EQ(ReadBlock(alternate.word).text, "network#");
  Answer none;
  // The subject has no "casa", and this mode does not fall back on the general dictionary, which
  // has it.
  LookUp("casa", &none, 0, 16, 0, 1, 1);
  EXPECT_EQ(none.hr, S_FALSE);
}

TEST_F(ComponentTest, WindowSearchMarksGapWordsMembersAndWords) {
  ASSERT_EQ(Open({}), S_OK);
  FillWindow({"dejar", "muy", "contento", "hoy"});
  Answer longest;
  // The longest match comes first. "{2" can span one or two words, so "muy contento" gives 3 used
  // words with "dejar"; the next result takes "muy" alone and gives 2.
  LookUp("dejar", &longest, 0, 23);
  ASSERT_EQ(longest.hr, S_OK);
  EXPECT_EQ(longest.found, 1);
  EXPECT_EQ(longest.wordsUsed, 3);  // "{2" takes "muy" as a gap word, "contento" as member
  EXPECT_EQ(window_[0].mark, 1);
  EXPECT_EQ(window_[1].mark, 0);
  EXPECT_EQ(window_[2].mark, 2);
  EXPECT_STREQ(window_[2].secondText, "{2");
  EXPECT_STREQ(window_[2].text, "contento");  // the window's own texts stay
  EXPECT_EQ(ReadBlock(longest.phrase).headword, "{2");
  EXPECT_EQ(longest.resultIndex, 1);

  Answer shorter;
  LookUp("dejar", &shorter, 0, 23, longest.resultIndex);
  ASSERT_EQ(shorter.hr, S_OK);
  EXPECT_EQ(shorter.wordsUsed, 2);
  EXPECT_EQ(window_[1].mark, 2);
  // The window is not refilled between the two calls, so this look-up had to clear the mark and
  // second text that the longer match left on "contento".
  EXPECT_EQ(window_[2].mark, 0);
  EXPECT_STREQ(window_[2].secondText, "");
  EXPECT_EQ(shorter.resultIndex, 0);

  FillWindow({"tener", "lo", "previsto"});
  Answer fixed;
  LookUp("tener", &fixed, 0, 23);
  ASSERT_EQ(fixed.hr, S_OK);
  EXPECT_EQ(fixed.wordsUsed, 3);
  // "lo" falls into the gap of "{1 previsto" and stays unmarked; "previsto" is a word of the
  // headword itself and gets mark 1.
  EXPECT_EQ(window_[1].mark, 0);
  EXPECT_EQ(window_[2].mark, 1);
  EXPECT_STREQ(window_[2].secondText, "previsto");
  Answer tooShort;
  LookUp("tener", &tooShort, 0, 23, 0, 3);  // count: only matches over more than 3 slots
  EXPECT_EQ(tooShort.found, 0);
}

TEST_F(ComponentTest, ShortEntriesPackWhatExceedsThem) {
  ASSERT_EQ(Open({}), S_OK);
  DictShortEntry word, phrase;
  int16_t dictNumber = 0;
  ASSERT_EQ(base_->LookUp("libro", 0, &word, &phrase, &dictNumber), S_OK);
  EXPECT_STREQ(word.headword, "libro");
  // The code head is compared over all 30 positions, as blanks pad it: 4 characters of code and 26
  // blanks.
  EXPECT_EQ(std::string(word.codeHead, 30), "n 1)" + std::string(26, ' '));
  EXPECT_STREQ(word.translation, "book#");
  EXPECT_EQ(word.pairs[0][0], 301);
  EXPECT_EQ(word.pairs[1][0], 0);
  EXPECT_EQ(phrase.headword[0], 0);

  ASSERT_EQ(base_->LookUp("pasar", 0, &word, &phrase, &dictNumber), S_OK);
  EXPECT_GE(word.pairs[9][1], 15000);  // the packed extension follows
  size_t length = strlen(word.translation);
  ASSERT_GT(length, 3u);
  EXPECT_EQ(word.translation[length - 1], '#');
  // Ten parts stay plain and 2 more sit in the extension, so the entry has twelve parts.
  EXPECT_EQ(static_cast<uint8_t>(word.translation[length - 3]), 2);  // two extra parts

  uint8_t found = 16;
  int16_t wordsUsed = 100, matchLength = -1;
  ASSERT_EQ(base_->LookUpPhrase("nueva york", 0, &word, &phrase, &dictNumber, &found, window_,
                                &wordsUsed, 1, &matchLength),
            S_OK);
  EXPECT_STREQ(phrase.headword, "york");
  EXPECT_EQ(matchLength, 4);
  EXPECT_EQ(found, 1);
}

TEST_F(ComponentTest, ServesTheParadigmData) {
  ASSERT_EQ(Open({}), S_OK);
  int16_t header[kFlexHeaderValues] = {};
  ASSERT_EQ(base_->GetFlexHeader(header, 0), S_OK);
  EXPECT_EQ(header[13], 200);
  EXPECT_EQ(header[17], 600);
  int16_t value = 0;
  ASSERT_EQ(base_->GetFlexEntry(101, &value), S_OK);
  // The value packs two characters, the first in the low byte: 'g' is 103 and 'a' is 97, so 97 x
  // 256 + 103 = 24935.
  EXPECT_EQ(value, 'g' | ('a' << 8));
  EXPECT_EQ(base_->GetFlexEntry(300, &value), S_OK);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(base_->GetFlexEntry(301, &value), E_INVALIDARG);

  struct Case {
    int16_t code, index;
    HRESULT hr;
    const char* text;
  };
  // A missing form answers "&" with S_OK, which keeps it apart from an ending that is empty. An
  // unknown code or a form of 0 is an error with an empty text.
  const Case cases[] = {
      {301, 2, S_OK, "s"},   {302, 2, S_OK, "ies"}, {102, 1, S_OK, ""},  // an empty ending
      {301, 3, S_OK, "&"},   {261, 10, S_OK, "&"},                       // no such form
      {999, 1, E_INVALIDARG, ""}, {0, 1, E_INVALIDARG, ""}, {301, 0, E_INVALIDARG, ""},
  };
  for (const Case& c : cases) {
    char out[256] = "junk";
    EXPECT_EQ(base_->GetDictionaryText(c.code, c.index, 255, out), c.hr);
    EXPECT_STREQ(out, c.text);
  }
  char cut[3];
  // The size leaves out the terminator: 2 characters and the closing zero fill all 3 bytes, and
  // the text is cut to "ea".
  EXPECT_EQ(base_->GetDictionaryText(604, 5, 2, cut), S_OK);
  EXPECT_STREQ(cut, "ea");
}

TEST_F(ComponentTest, DictionaryObjectsLookUpInTheirDictionaryOnly) {
  ASSERT_EQ(Open({kSubject}), S_OK);
  IDictionary* general = nullptr;
  ASSERT_EQ(base_->GetDictionary(-1, &general), S_OK);
  IDictionaryEntry* entry = nullptr;
  IDictionaryEntry* phrase = nullptr;
  ASSERT_EQ(general->LookUpWord("red", &entry), S_OK);
  EXPECT_EQ(ReadBlock(entry).text, "net#");
  entry->Release();
  EXPECT_EQ(general->LookUpWord("ad", &entry), S_FALSE);  // a stub is no word
  // entry still held the pointer released above, so null shows that the call cleared it.
  EXPECT_EQ(entry, nullptr);
  ASSERT_EQ(general->LookUpPair("nueva", "york es", 1, 0, &entry, &phrase), S_OK);
  EXPECT_EQ(ReadBlock(phrase).headword, "york");
  entry->Release();
  phrase->Release();

  IDictionaryWordInfo* info = nullptr;
  ASSERT_EQ(general->QueryInterface(IID_IDictionaryWordInfo, reinterpret_cast<void**>(&info)), S_OK);
  char headword[128], code[1024], text[1024], partB[128], partA[128];
  int16_t pairs[256];
  int32_t found = -1;
  EXPECT_EQ(info->LookUpWordInfo("nueva   york ", 128, headword, 1024, code, 256, pairs, 1024, text,
                                 128, partB, 128, partA, &found),
            S_OK);
  EXPECT_EQ(found, 1);
  // Here the headword is the whole phrase, with blank runs reduced to one and the trailing blank
  // dropped, unlike the continuation a phrase's entry object carries.
  EXPECT_STREQ(headword, "nueva york");
  EXPECT_EQ(info->LookUpWordInfo("zzz", 128, headword, 1024, code, 256, pairs, 1024, text, 128, partB,
                                 128, partA, &found),
            S_FALSE);
  EXPECT_EQ(found, 0);
  EXPECT_EQ(info->LookUpWordInfo("casa", 4, headword, 1024, code, 256, pairs, 1024, text, 128, partB,
                                 128, partA, &found),
            E_INVALIDARG);  // the headword does not fit: nothing is handed out cut
  EXPECT_STREQ(headword, "");
  info->Release();
  general->Release();

  IDictionary* subject = nullptr;
  ASSERT_EQ(base_->GetDictionary(0, &subject), S_OK);
  // SetTemplate was not called, so a dictionary object answers for its subject even while that
  // subject is switched off.
  ASSERT_EQ(subject->LookUpWord("red", &entry), S_OK);
  EXPECT_EQ(ReadBlock(entry).text, "network#");
  entry->Release();
  subject->Release();
  EXPECT_EQ(base_->GetDictionary(2, &subject), E_INVALIDARG);
}

}  // namespace
