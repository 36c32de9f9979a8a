// Process-wide state of the main program, shared by the frame, the document
// and the options pages. UI thread only.
#pragma once

#include <QString>

class CDirection;
class CTranslationKernel;

// The catalogue of installed directions (owned by the application object).
extern CTranslationKernel* g_pKernel;
// The direction the document translates with; null until one is selected.
extern CDirection* g_pCurrentDirection;
// The editor font of both panes.
extern QString g_editorFontName;  // "Tahoma" at start
extern int g_editorFontSize;      // 12 at start

// The source language id of the current direction (DirID low word), 0 without one.
int16_t CurrentSourceLanguage();
// The language id of a side of the current direction (1 source, 0 translation), 0 without one.
int16_t CurrentSideLanguage(int side);
