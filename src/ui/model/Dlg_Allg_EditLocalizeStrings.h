// The localized texts of a name field edited in a dialog of their own: the
// grid frame in its upper panel; Cancel gives the texts back as they were.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPoint>

class TYClass_LocalizeStrings;
class TYFRM_LocalizeStrings;

class TDlgEditLocalizeStrings : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDlgEditLocalizeStrings(TYClass_LocalizeStrings& Strings, QWidget* Parent = nullptr);
    TYFRM_LocalizeStrings* Frame() const { return FFrame; }

private:
    TYFRM_LocalizeStrings* FFrame = nullptr;
};

// Position (-1, any) centres the dialog over its parent; any other point is
// its top-left corner. True after OK; any other end restores the texts.
bool EditLocalizeStringsDlg(const QString& Caption, TYClass_LocalizeStrings& Strings, QPoint Position);
