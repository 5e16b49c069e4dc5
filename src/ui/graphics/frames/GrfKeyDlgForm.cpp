/*
 * Sends Enter and Escape through HandleKey from two sides: keyPressEvent takes the keys that
 * arrive at the form, eventFilter those on their way to a field that installed the dialog as its
 * filter.
 */
#include "ui/graphics/frames/GrfKeyDlgForm.h"

#include <QKeyEvent>

// True means the key is used up; on false both callers go on to the base class.
bool TGrfKeyDlgForm::HandleKey(int Key)
{
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        EnterKey();
        return true;
    }
    if (Key == Qt::Key_Escape) {
        EscapeKey();
        return true;
    }
    return false;
}

void TGrfKeyDlgForm::keyPressEvent(QKeyEvent* Event)
{
    if (!HandleKey(Event->key())) TQuarvoDlgForm::keyPressEvent(Event);
}

bool TGrfKeyDlgForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(Event)->key())) return true;
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}
