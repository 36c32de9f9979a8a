// The uninstaller's texts (its string table) and the device names it removes.
#pragma once

inline constexpr char16_t kAppName[] = u"Uninstall";

inline constexpr char16_t kStrFoldersDeleted[] = u"All files in the following folders will be deleted:\n";  // 1
inline constexpr char16_t kStrContinue[] = u"Do you want to continue deinstallation ?";                      // 2
inline constexpr char16_t kStrKernel[] = u"Pocket Zelvo kernel files";                                      // 3
inline constexpr char16_t kStrHelp[] = u"Help system";                                                      // 5
inline constexpr char16_t kStrModule[] = u"translation module";                                             // 6
// 7; "%s" is the title of the running program's window.
inline constexpr char16_t kStrInMemory[] =
    u"There is %s in the memory.\nDeinstallation cannot be continued.\nClose application and repeat operation.";

// Asked when the kernel goes and translation modules stay.
inline constexpr char16_t kStrKernelNeeded[] =
    u"The translation modules left on the device cannot be used without the kernel files.\n";
// Said at the end of a removal.
inline constexpr char16_t kStrAllRemoved[] = u"Pocket Zelvo was removed from the device.";
inline constexpr char16_t kStrPartsRemoved[] = u"The selected parts of Pocket Zelvo were removed from the device.";

inline constexpr char16_t kStrDialogTitle[] = u"Deinstallation";
inline constexpr char16_t kStrSelect[] = u"Select the program features you want to uninstall";
inline constexpr char16_t kStrUninstallButton[] = u"Uninstall";

inline constexpr char16_t kErrorKeyOpen[] = u"Error key open";
inline constexpr char16_t kErrorKeyRead[] = u"Error key read";
