/*
 * Asks the user for one number, the base line, in a small modal dialog, and hands it back through
 * the caller's reference only after OK.
 */
#include "ui/editors/object/TDlgRostBL.h"

#include "core/TY_Resources.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

TDlgRostBL::TDlgRostBL(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("TDlgRostBL"));
    setWindowTitle(QStringLiteral("ROST-Import"));
    auto* layout = new QFormLayout(this);
    BEd = new QDoubleSpinBox(this);
    BEd->setObjectName(QStringLiteral("BEd"));
    BEd->setDecimals(2);
    BEd->setRange(-1000, 1000);
    BEd->setSingleStep(0.1);
    layout->addRow(new QLabel(QStringLiteral("Baseline:"), this), BEd);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(GetResString(1651));
    buttons->button(QDialogButtonBox::Cancel)->setText(GetResString(1652));
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

bool InputRostBaseline(double& BaseLine, QPoint Centre)
{
    TDlgRostBL dialog(QApplication::activeWindow());
    // The spin box rounds to two decimals and clamps to -1000..1000, so 1.234 comes back as 1.23
    // after a plain OK. Cancel leaves the caller's value untouched.
    dialog.BEd->setValue(BaseLine);
    dialog.adjustSize();
    if (Centre.isNull() && QApplication::activeWindow())
        Centre = QApplication::activeWindow()->frameGeometry().center();
    // move() takes the top left corner, so half the size is subtracted: a 200 x 100 dialog centred
    // on (500, 400) goes to (400, 350). The size has to be settled by adjustSize() before this.
    if (!Centre.isNull()) dialog.move(Centre - QPoint(dialog.width() / 2, dialog.height() / 2));
    if (dialog.exec() != QDialog::Accepted) return false;
    BaseLine = dialog.BEd->value();
    return true;
}
