/*
 * Turns the outcome of a code search into the edit text, field value and caret position, without
 * touching a control. Single types replace the text, the multi-code long text changes only the
 * field, and the remaining types replace a fully selected text or insert at the caret.
 */
#include "ui/model/QuarvoCodeSearchResult.h"

#include <algorithm>

TCodeSearchWriteBack applySearchResult(TVAL_InpFldType InpType, const QString& EditText, qint32 SelStart,
                                       qint32 SelLength, const QString& Result, const QString& Code,
                                       bool IsSep3, QChar Delimiter)
{
    TCodeSearchWriteBack out;
    switch (InpType) {
    case TVQC_Single:
    case TVQK_Single:
    case TVQK_SingleNorm:
        out.EditText = Result;
        // A long-text field shows the text but stores the code: "Sand" in the edit, "S" in the
        // field.
        out.FieldData = InpType == TVQC_Single ? Result : Code;
        out.SelStart = qint32(Result.size());
        return out;
    case TVQK_Multi:
        out.EditText = EditText;
        out.FieldData = Result;
        out.MultiChanged = true;
        out.SelStart = SelStart;
        out.SelLength = SelLength;
        return out;
    default: break;
    }
    const qint32 length = qint32(EditText.size());
    // A caret the control no longer has (the text changed behind it) stays
    // inside the text instead of cutting it at a position that is not there.
    const qint32 caret = std::clamp(SelStart, 0, length);
    // An empty text has length 0 and so counts as fully selected. A partial selection is not
    // removed: "AC" with caret 1 and one character selected becomes "A,BC".
    if (SelLength == length) {
        out.EditText = Result;
        out.SelStart = qint32(Result.size());
    } else {
        QString inserted = Result;
        // The test for caret > 0 must come before the access to the character in front of it. No
        // delimiter is added behind the insertion.
        if (!IsSep3 && !Delimiter.isNull() && caret > 0 && EditText.at(caret - 1) != Delimiter)
            inserted.prepend(Delimiter);
        out.EditText = EditText.left(caret) + inserted + EditText.mid(caret);
        out.SelStart = caret + qint32(inserted.size());
    }
    out.FieldData = out.EditText;
    return out;
}
