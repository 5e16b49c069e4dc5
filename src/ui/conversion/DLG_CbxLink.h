// The download offer: a text, a link to a page on the manual way, and one
// check box whose state is the answer. Closing the window any other way
// than with OK answers with the state it was opened with.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QUrl>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

class TDlgCbxLink : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgCbxLink(QWidget* Parent = nullptr);
    QLabel* Lbl = nullptr;
    QLabel* lbl_Link = nullptr;
    QCheckBox* cbx = nullptr;
    QPushButton* ButtonOK = nullptr;
    // The page the link opens.
    QUrl LinkAddress;
    // The state taken on OK.
    bool Checked = false;
    // Opens the address (the system's handler when unset).
    std::function<bool(const QUrl&)> OpenUrl;
    void OpenLink();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

// The check box's state when the dialog is closed with OK, else AChecked.
bool ShowCheckBoxLinkDlg(const QString& ACaption, const QString& ACheckBoxCaption, const QString& AText,
                         bool AChecked, const QString& ALinkAddress, const QString& ALinkCaption,
                         QWidget* Parent = nullptr);
