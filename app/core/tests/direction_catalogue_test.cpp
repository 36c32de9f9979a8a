/*
 * Checks the order of translation directions and how a catalogue is read from the registry. The
 * first test works on bare direction ids, with the sort key, the comparison and the insert
 * position. The others write registry entries through the fixture's helpers, run Init on a new
 * kernel and read the result back by index, so an expected index also states an order.
 */
#include "app/core/tests/host_fixture.h"
#include "app/core/translation_kernel.h"

namespace {

// Target in the high word, source in the low one: Dir(1, 32) is 0x00200001, the value of
// kEnglishSpanish.
constexpr DWORD Dir(uint16_t source, uint16_t target) { return static_cast<DWORD>(target) << 16 | source; }

TEST(DirectionOrder, RussianFirstThenBySumThenEnglishSource) {
  EXPECT_LT(DirectionSortKey(Dir(1, 2)), DirectionSortKey(Dir(1, 32)));
  // The sums are 34 and 2, so the sum alone would order these the other way; a pair that contains
  // language 2 goes ahead of one that does not.
  EXPECT_LT(DirectionSortKey(Dir(32, 2)), DirectionSortKey(Dir(1, 1)));
  EXPECT_EQ(DirectionSortKey(Dir(1, 32)), 33 + 65536);
  struct Case {
    DWORD a, b;
    bool tieBreak;
    int order;
  };
  // A pair and its reverse have the same sum and so the same key: without the tie break they
  // compare as 0, with it source 1 goes first. In the last case the keys differ and decide alone.
  for (const Case& c : {Case{Dir(1, 32), Dir(32, 1), false, 0}, Case{Dir(1, 32), Dir(32, 1), true, -1},
                        Case{Dir(32, 1), Dir(1, 32), true, 1}, Case{Dir(2, 1), Dir(1, 2), true, 1},
                        Case{Dir(1, 2), Dir(2, 1), true, -1}, Case{Dir(1, 2), Dir(1, 32), false, -1}}) {
    EXPECT_EQ(CompareDirIds(c.a, c.b, c.tieBreak), c.order) << std::hex << c.a << " " << c.b;
  }
  // Only the first entry with an equal key is consulted.
  std::vector<DirectionEntry> list = {{u"A", 1, Dir(1, 32)}, {u"B", 1, Dir(5, 28)}};
  // 5 + 28 is 33 too, so both entries tie with Dir(32, 1). It loses the tie against A and goes
  // right behind it, ahead of B.
  EXPECT_EQ(FindDirectionInsertPos(list, Dir(32, 1)), 1u);
  EXPECT_EQ(FindDirectionInsertPos(list, Dir(1, 2)), 0u);
  EXPECT_EQ(FindDirectionInsertPos(list, Dir(40, 40)), 2u);
}

class CatalogueTest : public HostFixture {
 protected:
  std::vector<std::u16string> Names(CTranslationKernel& kernel) {
    std::vector<std::u16string> names;
    for (int16_t i = 0; i < kernel.GetCount(); ++i) names.push_back(kernel.GetDirectionName(i));
    return names;
  }
};

TEST_F(CatalogueTest, ListsTheInstalledDirectionsInCatalogueOrder) {
  for (bool spanishFirst : {true, false}) {
    // The registry is detached before its root folder is deleted and attached again to the empty
    // one, so the second round starts without the entries of the first.
    platform::DetachDeviceRegistry();
    fs::remove_all(root_);
    fs::create_directories(root_);
    ASSERT_TRUE(platform::AttachDeviceRegistry(*platform::CurrentDevice()));
    InstallProduct();
    if (spanishFirst) InstallDirection(u"SE", kSpanishEnglish, u"SE", u"Spanish-English");
    InstallDirection(u"ES", kEnglishSpanish, u"ES", u"English-Spanish");
    if (!spanishFirst) InstallDirection(u"SE", kSpanishEnglish, u"SE", u"Spanish-English");
    InstallDirection(u"RU", Dir(1, 2), u"ER", u"English-Russian");
    InstallDirection(u"Zero", 0, u"ZZ");
    InstallDirection(u"NoPrefix", Dir(1, 1), u"");
    CTranslationKernel kernel;
    ASSERT_TRUE(kernel.Init());
    // The id of zero and the missing prefix keep two of the five entries out. English-Russian
    // leads through language 2; the other two tie at 33, and source 1 goes before source 32
    // whichever was installed first.
    EXPECT_EQ(Names(kernel), (std::vector<std::u16string>{u"English-Russian", u"English-Spanish", u"Spanish-English"}))
        << spanishFirst;
    EXPECT_EQ(kernel.GetDirID(2), kSpanishEnglish);
    EXPECT_EQ(kernel.GetDirID(3), 0u);
    EXPECT_EQ(kernel.GetDirectionName(-1), u"");
    EXPECT_FALSE(kernel.SelectDirection(3));
    EXPECT_EQ(kernel.GetCurrentDirection(), nullptr);
  }
}

TEST_F(CatalogueTest, FillsPathAndNameDefaults) {
  InstallProduct(u"\\Program Files\\Pocket Zelvo\\");
  InstallDirection(u"SE", kSpanishEnglish, u"SE");
  InstallDirection(u"ES", kEnglishSpanish, u"ES", u"English-Spanish");
  SetString(Direction(u"ES"), u"Path", u"\\Elsewhere\\ES");
  CTranslationKernel kernel;
  ASSERT_TRUE(kernel.Init());
  EXPECT_EQ(kernel.GetRootPath(), u"\\Program Files\\Pocket Zelvo\\");
  CDirection* es = kernel.GetDirection(0);
  CDirection* se = kernel.GetDirection(1);
  ASSERT_NE(se, nullptr);
  EXPECT_EQ(es->GetPath(), u"\\Elsewhere\\ES\\");
  EXPECT_EQ(se->GetPath(), u"\\Program Files\\Pocket Zelvo\\SE\\");
  EXPECT_EQ(se->GetName(), u"SE");
  EXPECT_EQ(se->GetPrefix(), u"SE");
  EXPECT_EQ(se->GetTemplateCount(), 0);
  EXPECT_FALSE(se->IsBound());
}

TEST_F(CatalogueTest, OrdersTemplatesWithTheItemlessOneFirst) {
  InstallProduct();
  InstallDirection(u"SE", kSpanishEnglish, u"SE");
  AddTemplate(u"SE", u"A", {u"x", u"y"});
  AddTemplate(u"SE", u"B", {});
  AddTemplate(u"SE", u"C", {u"z"});
  SetString(Direction(u"SE") + u"\\Templates\\A", u"", u"Agriculture");
  SetString(Direction(u"SE") + u"\\Templates\\C", u"", std::u16string(130, u'c'));  // too long: the key name
  // Items stop at the first missing or empty value.
  SetString(Direction(u"SE") + u"\\Templates\\C", u"1", u"");
  SetString(Direction(u"SE") + u"\\Templates\\C", u"2", u"after the gap");
  CTranslationKernel kernel;
  ASSERT_TRUE(kernel.Init());
  CDirection* se = kernel.GetDirection(0);
  ASSERT_EQ(se->GetTemplateCount(), 3);
  // B was added second but has no items, so it moves to the front.
  EXPECT_EQ(se->GetTemplateName(0), u"B");
  EXPECT_EQ(se->GetTemplateName(1), u"Agriculture");
  EXPECT_EQ(se->GetTemplateName(2), u"C");
  EXPECT_EQ(se->GetTemplateName(3), u"");
  EXPECT_EQ(se->GetTemplate(1)->GetCount(), 2u);
  EXPECT_EQ(se->GetTemplate(2)->GetCount(), 1u);
  EXPECT_EQ(se->GetCurrentTemplate(), -1);
}

TEST_F(CatalogueTest, FindsNothingWithoutProductDirectionsOrRootPath) {
  // Four kernels as the registry fills up: no product key, a Directions key without entries, a
  // direction without a root path, and a complete set.
  CTranslationKernel none;
  EXPECT_FALSE(none.Init());
  InstallProduct();
  CreateKey(kDirectionsPath);
  CTranslationKernel empty;
  EXPECT_FALSE(empty.Init());
  InstallDirection(u"SE", kSpanishEnglish, u"SE");
  SetString(u"Software\\Zelvo Labs\\Pocket Zelvo", u"Path", u"");
  CTranslationKernel noRoot;
  EXPECT_FALSE(noRoot.Init());
  SetString(u"Software\\Zelvo Labs\\Pocket Zelvo", u"Path", kProgramFolder);
  CTranslationKernel one;
  EXPECT_TRUE(one.Init());
  // A repeated Init succeeds and does not list the direction twice.
  EXPECT_TRUE(one.Init());
  EXPECT_EQ(one.GetCount(), 1);
}

}  // namespace
