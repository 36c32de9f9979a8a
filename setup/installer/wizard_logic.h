// What the wizard's pages do to the component data, apart from their widgets.
#pragma once

#include <string>

#include "setup/installer/components.h"

namespace setup {

// Page ids, as the pages' dialogs were numbered; the flow goes 103 -> 106 or
// 102 -> 107.
enum WizardPageId : int {
  kPageComponents = 102,
  kPageInstallType = 103,
  kPageDestination = 106,
  kPageConfirm = 107,
};

// The install-type page's choice: 0 the first button ("Full" or "Add/Remove"),
// 1 the second ("Custom" or "Remove All").
int PageAfterInstallType(bool maintenance, int choice);
// Next on the install-type page: "Full" selects every component taken into
// account that the install set holds (or that is installed), "Remove All"
// deselects all six.
void ApplyInstallType(CComponentData* data, bool maintenance, int choice);

// The destination root of a medium of the destination page (0 main memory, 1
// and 2 the storage cards).
std::string DestinationRootOfMedium(const CComponentData& data, int medium);

// Empty when `destination` is a folder of the device that the installer may
// write to, else the message saying why not: a device folder begins with "\",
// has no empty part, no "." or ".." part and none of the characters the
// device refuses in names; a host path ("/home/me") is none.
std::string CheckDestination(const std::string& destination);

// The confirmation page's details: what will be installed, then what removed,
// then what cannot be installed with the reason, one " - name" line each,
// lines ended by "\n".
std::string ConfirmationDetails(const CComponentData& data);

}  // namespace setup
