/*
 * Gathers key presses into BarCodeScan until a key ends the code. Keys arrive by three ways, the
 * form's own handler, event() for Tab and the event filter for the Cancel button, and all end in
 * keyPressEvent, where FDone shuts out later keys. ScanBarCode hands the text out after
 * acceptance.
 */
#include "ui/editors/object/Dlg_NewBarCodeRecord.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlg_NewBarCodeRecord::TDlg_NewBarCodeRecord(QWidget* Parent)
    : TQuarvoDlgForm(Parent), FLB1(new QLabel(QStringLiteral("Please scan the code."), this)),
      FButtonCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("Dlg_NewBarCodeRecord"));
    setWindowTitle(QStringLiteral("Add data record with code-scanner"));
    FLB1->setObjectName(QStringLiteral("LB1"));
    FLB1->setAlignment(Qt::AlignCenter);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    // A speed button: it takes no focus, so every key reaches the form.
    FButtonCancel->setFocusPolicy(Qt::NoFocus);
    FButtonCancel->setAutoDefault(false);
    FButtonCancel->installEventFilter(this);
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FLB1);
    layout->addWidget(FButtonCancel, 0, Qt::AlignHCenter);
    // The form itself can hold the focus, since Cancel refuses it.
    setFocusPolicy(Qt::StrongFocus);
}

// A key that reaches the button all the same goes to the form's handler; returning true keeps
// Space from clicking Cancel in the middle of a scan.
bool TDlg_NewBarCodeRecord::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FButtonCancel && Event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(Event));
        return true;
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

bool TDlg_NewBarCodeRecord::event(QEvent* Event)
{
    if (Event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(Event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return TQuarvoDlgForm::event(Event);
}

void TDlg_NewBarCodeRecord::keyPressEvent(QKeyEvent* Event)
{
    Event->accept();
    // The scanner may type on after the end: the code is complete.
    if (FDone) return;
    if (Event->key() == Qt::Key_Escape) {
        FDone = true;
        reject();
        return;
    }
    const QString text = Event->text();
    // Codes above 32 except 127 are collected. The keys A, 1, 2 and Enter give "A12": Enter
    // carries the control character 13, fails this test and falls through to the end.
    if (text.size() == 1 && text.at(0).unicode() > 32 && text.at(0) != QChar(127)) {
        BarCodeScan += text;
        return;
    }
    // A key without text (Shift of an upper-case letter) is no end.
    if (text.isEmpty() && Event->key() != Qt::Key_Return && Event->key() != Qt::Key_Enter &&
        Event->key() != Qt::Key_Tab)
        return;
    // Set before accept() so that keys still arriving are dropped. An end key pressed first
    // accepts an empty code.
    FDone = true;
    accept();
}

bool ScanBarCode(QString& ACode)
{
    auto dialog = std::make_unique<TDlg_NewBarCodeRecord>(QApplication::activeWindow());
    dialog->MoveToParentCenter();
    if (dialog->exec() != QDialog::Accepted) return false;
    ACode = dialog->BarCodeScan;
    return true;
}
