/*
 * Asks for one of two texts in a modal dialog and returns the choice as a number. SelectOneOfTwo
 * runs the dialog and reads TheCh, which the button handlers set before they close it. The ids 0
 * and 1 of the button group link the steps: the constructor gives them, showEvent fills the radios
 * by them and OK returns the checked id plus 1.
 */
#include "ui/editors/object/DLG_Allg_2Radios.h"

#include "core/TY_Resources.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TSelIsTwo::TSelIsTwo(QWidget* Parent, quint32 Ch1, quint32 Ch2)
    : TQuarvoDlgForm(Parent), FCh1(Ch1), FCh2(Ch2), FRGTwo(new QGroupBox(this)),
      FItems(new QButtonGroup(this)), FButtonOK(new QPushButton(GetResString(1651), this)),
      FButtonCancel(new QPushButton(GetResString(1652), this))
{
    setObjectName(QStringLiteral("DLG_Allg_2Radios"));
    FRGTwo->setObjectName(QStringLiteral("RGTwo"));
    auto* radios = new QVBoxLayout(FRGTwo);
    for (int i = 0; i < 2; ++i) {
        auto* radio = new QRadioButton(FRGTwo);
        FItems->addButton(radio, i);
        radios->addWidget(radio);
    }
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setDefault(true);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(FButtonOK, &QPushButton::clicked, this, [this] {
        // The group is exclusive and showEvent checks the first radio, so this gives 1 or 2. With
        // nothing checked, checkedId would be -1 and the result 0, the same as Cancel.
        TheCh = FItems->checkedId() + 1;
        accept();
    });
    connect(FButtonCancel, &QPushButton::clicked, this, [this] {
        TheCh = 0;
        reject();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(FButtonOK);
    buttons->addWidget(FButtonCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FRGTwo);
    layout->addLayout(buttons);
}

QRadioButton* TSelIsTwo::Item(int Index) const
{
    return qobject_cast<QRadioButton*>(FItems->button(Index));
}

// Showing the dialog again puts the choice back on the first item.
void TSelIsTwo::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    Item(0)->setText(GetResString(FCh1));
    Item(1)->setText(GetResString(FCh2));
    Item(0)->setChecked(true);
}

int SelectOneOfTwo(quint32 ACaptionID, quint32 AFirstID, quint32 ASecondID)
{
    auto dialog = std::make_unique<TSelIsTwo>(QApplication::activeWindow(), AFirstID, ASecondID);
    dialog->setWindowTitle(GetResString(ACaptionID));
    dialog->MoveToParentCenter();
    return dialog->exec() == QDialog::Accepted ? dialog->TheCh : 0;
}
