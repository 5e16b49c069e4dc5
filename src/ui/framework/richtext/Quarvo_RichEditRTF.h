// The rich-edit box's content as RTF and back, through the foundation's
// codec: what property frames store in an object's RTF text.
#pragma once

#include <QString>

class QTextEdit;

// The box's content as RTF (7-bit text in the system ANSI code page).
QString GetCxRichEditRTFString(const QTextEdit& Edit);
// Loads the RTF into the box; an empty text clears it, damaged RTF gives
// the text and formats read so far.
void SetCxRichEditRTFString(const QString& RTF, QTextEdit& Edit);
