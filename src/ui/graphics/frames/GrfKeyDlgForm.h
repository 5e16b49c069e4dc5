// The base of the frames' small pop-up dialogs that answer Enter and Escape
// from any of their fields, before the field itself sees the key.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class TGrfKeyDlgForm : public TQuarvoDlgForm {
    Q_OBJECT
public:
    using TQuarvoDlgForm::TQuarvoDlgForm;

protected:
    // Enter (either key): the dialog's OK, which checks what was typed.
    virtual void EnterKey() = 0;
    // Escape: the dialog's Cancel; a dialog with nothing to undo rejects.
    virtual void EscapeKey() { reject(); }

    void keyPressEvent(QKeyEvent* Event) override;
    // The spin edits and combo boxes take Enter and Escape for themselves:
    // a field that installs the dialog as its filter hands them over first.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool HandleKey(int Key);
};
