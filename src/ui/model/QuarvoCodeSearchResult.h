// How the choice of a code search becomes the new text of the edit control
// and the value of its field, by the field's dictionary input type: a pure
// function, so that every input type can be checked without a dialog.
#pragma once

#include "core/TVAL_Types.h"

#include <QChar>
#include <QString>

struct TCodeSearchWriteBack {
    QString EditText;
    QString FieldData;
    // The caret after the write-back (0-based) and the selection length.
    qint32 SelStart = 0;
    qint32 SelLength = 0;
    // The field of a multi-code long-text field got new codes: the caller
    // shows their translation in the edit (EditText is left as it was).
    bool MultiChanged = false;
};

// Result is the dialog's result text, Code the chosen code (empty when none).
// IsSep3 and Delimiter are the dictionary's: a SEP3 dictionary puts no
// delimiter in front of an inserted code; a null Delimiter means none.
TCodeSearchWriteBack applySearchResult(TVAL_InpFldType InpType, const QString& EditText, qint32 SelStart,
                                       qint32 SelLength, const QString& Result, const QString& Code,
                                       bool IsSep3, QChar Delimiter);
