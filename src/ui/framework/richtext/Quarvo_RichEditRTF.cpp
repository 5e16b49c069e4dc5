/*
 * Passes a text box's document through the RTF codec; loading also drops the undo history, so Undo
 * cannot restore earlier content.
 */
#include "ui/framework/richtext/Quarvo_RichEditRTF.h"

#include "foundation/richtext/Quarvo_RTFCodec.h"

#include <QTextEdit>

QString GetCxRichEditRTFString(const QTextEdit& Edit)
{
    return WriteDocumentAsRTF(*Edit.document());
}

void SetCxRichEditRTFString(const QString& RTF, QTextEdit& Edit)
{
    ReadRTFIntoDocument(RTF, *Edit.document());
    Edit.document()->clearUndoRedoStacks();
}
