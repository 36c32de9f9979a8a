/*
 * The wizard's decisions are checked without a window or a device. Each test fills a
 * CComponentData, sets the few fields that matter, and compares the page, selection, path or text
 * worked out from it.
 */
#include "setup/installer/wizard_logic.h"

#include <gtest/gtest.h>

namespace setup {
namespace {

CComponentData Data(long extraDicts) {
  CComponentData data;
  // The third value, ExtraDicts, is 0 in the tests here, which keeps components 3 and 4 out of
  // play.
  data.ini = {'S', 'E', extraDicts};
  data.defaultDestination = "\\Program Files\\Zelvo";
  return data;
}

TEST(WizardLogic, PageFlowAndSelection) {
  struct Case {
    bool maintenance;
    int choice;
    int next;
  };
  // The same choice means different things by mode: choice 1 is Custom at first installation but
  // Remove All in maintenance.
  constexpr Case kCases[] = {{false, 0, kPageDestination}, {false, 1, kPageComponents},
                             {true, 0, kPageComponents},   {true, 1, kPageConfirm}};
  for (const Case& c : kCases) EXPECT_EQ(PageAfterInstallType(c.maintenance, c.choice), c.next);

  CComponentData data = Data(0);
  ApplyInstallType(&data, false, 0);  // Full: what counts
  for (int c = 0; c < kComponentCount; ++c) EXPECT_EQ(data.component[c].selected, c != 3 && c != 4) << c;
  // Reuses the data with 0, 1, 2 and 5 selected, so the call has something to clear.
  ApplyInstallType(&data, true, 1);  // Remove All: everything
  for (int c = 0; c < kComponentCount; ++c) EXPECT_FALSE(data.component[c].selected) << c;
}

TEST(WizardLogic, SecondCardDestination) {
  CComponentData data = Data(0);
  data.cardMatch[0] = "storage card";
  data.cardMatch[1] = "cf card";
  EXPECT_EQ(DestinationRootOfMedium(data, 0), "\\Program Files\\Zelvo");
  // Medium 0 is main memory and medium n is card n - 1, so 2 picks cardMatch[1].
  EXPECT_EQ(DestinationRootOfMedium(data, 2), "\\cf card\\Zelvo");
}

TEST(WizardLogic, ConfirmationListsInstallsThenRemovals) {
  CComponentData data = Data(0);
  // Installed but not selected means removal; selected but not installed means installation.
  data.installed[2] = data.installed[5] = true;
  data.installed[4] = true;  // without ExtraDicts never named
  data.component[0].selected = data.component[1].selected = true;
  EXPECT_EQ(ConfirmationDetails(data),
            "\nThe following components will be installed:\n - Pocket Zelvo kernel files\n"
            " - Pocket Zelvo S-E modules\n\n"
            "\nThe following components will be removed:\n - Pocket Zelvo E-S modules\n - Help files\n");
  // With nothing to do even the headings are left out.
  EXPECT_EQ(ConfirmationDetails(Data(0)), "");
}

}  // namespace
}  // namespace setup
