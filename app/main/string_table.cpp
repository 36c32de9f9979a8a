/*
 * Looks up the user's texts by number in one constant array of UTF-8 literals. LoadString scans
 * the array and the other two functions build on it: one hands the text over as UTF-16 and tells
 * whether there was any, the other cuts a tooltip out of it. Placeholders such as %u and %1 come
 * back as they stand, so the caller has to fill them in.
 */
#include "app/main/string_table.h"

#include "app/main/resource_ids.h"

namespace zelvo {
namespace {

struct StringEntry {
  uint32_t id;
  const char* text;
};

// Command and string numbers share this table, so a new id must differ from both kinds: the scan
// stops at the first match and would not reach a second entry.
constexpr StringEntry kStrings[] = {
    {IDR_MAINFRAME, "Pocket Zelvo\n\nPocket Zelvo\n\n\nZELVO.Document\nZELVO Document"},
    {IDS_SOURCE_MODIFIED, "The source text was modified.\nDo you want to save it?"},
    {IDS_TARGET_MODIFIED, "The text of the translation was modified.\nDo you want to save it?"},
    {IDS_SAVE_SOURCE_TITLE, "Save source text"},
    {IDS_SAVE_TARGET_TITLE, "Save text of translation"},
    {IDS_INIT_FAILED,
     "Error occurred while initializing translation module.\nProbably, not enough program memory."},
    {IDS_OPTIONS_CAPTION, "Options"},
    {IDS_OPEN_TITLE, "Open document"},
    {IDS_FILE_TOO_LARGE, "This file is too large."},
    {IDS_TRANSLATING, "Translating the text. Wait, please..."},
    {IDS_NO_CLIPBOARD_TEXT, "Clipboard does not contain any text for translation."},
    {IDS_OS_VERSION, "Windows CE version %u.%u.%u\n"},
    {IDS_STORE_MEMORY, "Storage memory: total %u KB, %u KB free\n"},
    {IDS_PROGRAM_MEMORY, "Program memory: total %u KB, %u KB free\n"},
    {IDS_CARD_SIZE, "PC Card: total %u KB, %u KB free\n"},
    {IDS_CARD_NONE, "PC Card: not available\n"},
    {IDS_UNSUPPORTED_FORMAT, "Not supported file format."},
    {IDS_CANNOT_LOAD, "Error: Cannot load file or file is of zero length."},
    {IDS_NO_HELP, "Help is not available: no help file or no viewer for it was found."},
    {IDS_REPLACE_FILE, "%1 already exists.\nDo you want to replace it?"},
    {IDS_NO_DEVICE_ROOT, "No device was named: start the program with --device DIR, or set ZELVO_DEVICE."},
    {IDS_NO_DEVICE, "The folder %1 holds no Pocket Zelvo device."},
    {IDS_BAD_REGISTRY, "The registry of the device cannot be read: %1."},
    {IDS_NOT_INSTALLED, "No translation direction is installed on the device %1."},
    {IDS_DIRECTION_FAILED, "The direction %1 cannot be used: %2."},
    {IDS_READ_NOT_UTF8, "Line %1 of %2 is not UTF-8: such lines were read as %3."},
    {IDS_READ_NULS, "%1 NUL bytes of %2 were left out."},
    {IDS_SAVE_NOT_AS_READ,
     "%1 was not read exactly as it is stored; saving it replaces what could not be read.\nDo you want to save it?"},
    {ID_TRANSLATE_TEXT, "\nTranslate (Ctrl+T)"},
    {ID_TRANSLATE_CLIPBOARD, "\nTranslate Clipboard (Ctrl+L)"},
    {ID_RETURN_TRANSLATION, "\nReturn Translation (Ctrl+R)"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy (Ctrl+C)"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste (Ctrl+V)"},
    {AFX_IDS_APP_TITLE, "Pocket Zelvo"},
};

}  // namespace

QString LoadString(uint32_t id) {
  for (const StringEntry& entry : kStrings)
    if (entry.id == id) return QString::fromUtf8(entry.text);
  return {};
}

// text must point to a string: it is overwritten in either case and left empty when the result is
// false.
bool LoadRegistryString(uint32_t id, std::u16string* text) {
  const QString loaded = LoadString(id);
  *text = loaded.toStdU16String();
  return !loaded.isEmpty();
}

QString GetTooltipText(uint32_t id) {
  const QString text = LoadString(id);
  const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
  // An unknown id ends here too, since its empty text has no line end.
  if (lineEnd < 0) return {};
  QString tip = text.mid(lineEnd + 1);
  // The shortcut is cut off here: "Copy the selection and put it on the Clipboard\nCopy (Ctrl+C)"
  // first leaves "Copy (Ctrl+C)", then "Copy".
  const qsizetype open = tip.indexOf(QLatin1String(" ("));
  return open < 0 ? tip : tip.left(open);
}

}  // namespace zelvo
