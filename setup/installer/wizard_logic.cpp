// The pages' effects on the component data.
#include "setup/installer/wizard_logic.h"

#include <string_view>

#include "setup/installer/setup_strings.h"

namespace setup {

// Maps the two inputs to the next page: in maintenance the first button leads to the components
// and the second straight to confirmation. In a new installation "Full" asks only for the medium,
// and "Custom" goes to the components page.
int PageAfterInstallType(bool maintenance, int choice) {
  if (maintenance) return choice == 0 ? kPageComponents : kPageConfirm;
  return choice == 0 ? kPageDestination : kPageComponents;
}

void ApplyInstallType(CComponentData* data, bool maintenance, int choice) {
  // The flag is assigned for each component, so an earlier custom choice is overwritten, also with
  // false. The two combinations not handled here leave the selection as it was.
  if (!maintenance && choice == 0)
    for (int c = 0; c < kComponentCount; ++c)
      data->component[c].selected = data->TakenIntoAccount(c) && (data->Available(c) || data->installed[c]);
  if (maintenance && choice == 1)
    for (ComponentRecord& record : data->component) record.selected = false;
}

std::string CheckDestination(const std::string& destination) {
  // The size test comes first because the next two tests read the first and last characters. It
  // also refuses the bare root "\".
  bool sound = destination.size() > 1 && destination[0] == '\\' && destination.back() != '\\';
  size_t start = 1;
  while (sound && start <= destination.size()) {
    // For "\Program Files\Zelvo" the first part runs from 1 to 14; start becomes 15, the second
    // part ends at 20, and start 21 ends the loop. A doubled "\" gives an empty part and is
    // refused.
    size_t end = destination.find('\\', start);
    if (end == std::string::npos) end = destination.size();
    const std::string part = destination.substr(start, end - start);
    sound = !part.empty() && part != "." && part != "..";
    // The bytes are read as unsigned so that those of a non-ASCII UTF-8 letter count as 0x80 and
    // above, not as negative control characters.
    for (unsigned char c : part)
      sound = sound && c >= 0x20 && std::string_view("/:*?\"<>|").find(static_cast<char>(c)) == std::string_view::npos;
    start = end + 1;
  }
  if (sound) return "";
  return "Pocket Zelvo cannot be installed to \"" + destination +
         "\": it is not a folder of the mobile device.\nType a folder of the device, such as "
         "\"\\Program Files\\Zelvo\".";
}

std::string DestinationRootOfMedium(const CComponentData& data, int medium) {
  // The range tests stand before the index: medium 1 reads cardMatch[0]. A card named "Storage
  // Card" gives "\Storage Card\Zelvo"; one without a name falls back to the default.
  if (medium < 1 || medium > 2 || data.cardMatch[medium - 1].empty()) return data.defaultDestination;
  return "\\" + data.cardMatch[medium - 1] + "\\Zelvo";
}

std::string ConfirmationDetails(const CComponentData& data) {
  struct Section {
    int title;
    bool (CComponentData::*wanted)(int) const;
  };
  // The order of this table is the order of the sections in the text.
  constexpr Section kSections[] = {{kIdsWillInstall, &CComponentData::ShouldInstall},
                                   {kIdsWillRemove, &CComponentData::ShouldRemove}};
  std::string text;
  for (const Section& section : kSections) {
    std::string lines;
    for (int c = 0; c < kComponentCount; ++c)
      if ((data.*section.wanted)(c)) lines += " - " + ComponentName(c, data.ini) + "\n";
    if (lines.empty()) continue;
    if (!text.empty()) text += "\n";
    text += "\n" + std::string(SetupString(section.title)) + "\n" + lines;
  }
  std::string missing;
  for (int c = 0; c < kComponentCount; ++c)
    if (data.TakenIntoAccount(c) && !data.installed[c] && !data.Available(c))
      missing += " - " + ComponentName(c, data.ini) + ": " + data.unavailable[c] + "\n";
  if (!missing.empty()) text += (text.empty() ? "\n" : "\n\n") + std::string(SetupString(kIdsNotAvailable)) + "\n" + missing;
  return text;
}

}  // namespace setup
