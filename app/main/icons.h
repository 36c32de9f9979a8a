// The program's icon and its toolbar pictures, drawn at run time (16 by 16
// pixels for the buttons) so that no picture file has to be shipped.
#pragma once

#include <QIcon>
#include <cstdint>

namespace zelvo {

QIcon AppIcon();
// The picture of a toolbar command; a null icon for any other command.
QIcon ToolbarIcon(uint32_t commandId);

}  // namespace zelvo
