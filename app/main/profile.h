// The program's profile: one registry key per section under the application's
// profile key (HKCU\Software\Zelvo Labs\Pocket Zelvo\Pocket Zelvo), as the
// framework's profile functions keep it. A value that is missing or cannot be
// read gives the default; a failed write is not reported.
#pragma once

#include <QString>
#include <string_view>

namespace zelvo {

int GetProfileInt(std::u16string_view section, std::u16string_view entry, int defaultValue);
QString GetProfileString(std::u16string_view section, std::u16string_view entry,
                         const QString& defaultText = QString());
bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, int value);
bool WriteProfileString(std::u16string_view section, std::u16string_view entry, const QString& text);

// The sections and entries the program uses.
namespace profile {
inline constexpr char16_t kFonts[] = u"Fonts";
inline constexpr char16_t kFontName[] = u"FontName";
inline constexpr char16_t kFontSize[] = u"FontSize";
inline constexpr char16_t kLauncher[] = u"Launcher";
inline constexpr char16_t kShowLauncher[] = u"Show Launcher";
inline constexpr char16_t kLauncherMode[] = u"Launcher Mode";
inline constexpr char16_t kFileOperations[] = u"File Operations";
inline constexpr char16_t kSourceFormat[] = u"Source Format";
inline constexpr char16_t kTargetFormat[] = u"Target Format";
inline constexpr char16_t kSourceFolder[] = u"Source Folder";
inline constexpr char16_t kTargetFolder[] = u"Target Folder";
inline constexpr char16_t kKernel[] = u"Kernel";
inline constexpr char16_t kCurrentDirection[] = u"Current Direction";
inline constexpr char16_t kCurrentTemplate[] = u"Current Template";
inline constexpr char16_t kAutoTranslate[] = u"AutoTranslate";
inline constexpr char16_t kRecentFiles[] = u"Recent File List";
}  // namespace profile

}  // namespace zelvo
