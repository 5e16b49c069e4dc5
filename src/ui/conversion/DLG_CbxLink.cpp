/*
 * Runs a modal dialog with a text, a link label and a check box. ShowCheckBoxLinkDlg fills the
 * widgets and LinkAddress, then blocks in exec(); the OK button copies the box into Checked before
 * it accepts. A mouse release on the link label reaches OpenLink through the event filter and
 * leaves the dialog open.
 */
#include "ui/conversion/DLG_CbxLink.h"

#include "core/TY_Resources.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgCbxLink::TDlgCbxLink(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    auto* top = new QVBoxLayout(this);
    Lbl = new QLabel(this);
    Lbl->setWordWrap(true);
    // Plain text shows markup in a caller's text literally instead of rendering it.
    Lbl->setTextFormat(Qt::PlainText);
    lbl_Link = new QLabel(this);
    lbl_Link->setTextFormat(Qt::PlainText);
    QFont font = lbl_Link->font();
    font.setBold(true);
    font.setUnderline(true);
    lbl_Link->setFont(font);
    QPalette palette = lbl_Link->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    lbl_Link->setPalette(palette);
    lbl_Link->setCursor(Qt::PointingHandCursor);
    // A click on the label opens the page; the label is no rich text, so
    // the address never comes from its text.
    lbl_Link->installEventFilter(this);
    cbx = new QCheckBox(this);
    ButtonOK = new QPushButton(GetResString(1651), this);
    ButtonOK->setDefault(true);
    top->addWidget(Lbl);
    top->addWidget(lbl_Link);
    top->addWidget(cbx);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButtonOK);
    top->addLayout(buttons);
    // Checked follows the box only here, so ticking the box and then closing the window does not
    // change the answer.
    connect(ButtonOK, &QPushButton::clicked, this, [this] {
        Checked = cbx->isChecked();
        accept();
    });
    setMinimumWidth(420);
}

void TDlgCbxLink::OpenLink()
{
    // Without an address the link does nothing; neither OpenUrl nor the system's handler is
    // called.
    if (LinkAddress.isEmpty()) return;
    if (OpenUrl)
        OpenUrl(LinkAddress);
    else
        QDesktopServices::openUrl(LinkAddress);
}

bool TDlgCbxLink::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == lbl_Link && Event->type() == QEvent::MouseButtonRelease) {
        OpenLink();
        // True ends the handling of the release here; other events go on to the base class.
        return true;
    }
    return TQuarvoDlgForm::eventFilter(Watched, Event);
}

bool ShowCheckBoxLinkDlg(const QString& ACaption, const QString& ACheckBoxCaption, const QString& AText,
                         bool AChecked, const QString& ALinkAddress, const QString& ALinkCaption,
                         QWidget* Parent)
{
    TDlgCbxLink dialog(Parent);
    dialog.setWindowTitle(ACaption);
    dialog.cbx->setText(ACheckBoxCaption);
    dialog.Lbl->setText(AText);
    dialog.cbx->setChecked(AChecked);
    dialog.Checked = AChecked;
    dialog.lbl_Link->setText(ALinkCaption);
    dialog.LinkAddress = QUrl(ALinkAddress);
    dialog.MoveToParentCenter();
    return dialog.exec() == QDialog::Accepted ? dialog.Checked : AChecked;
}
