/*
 * Lets the user pick one of the loaded UGL configurations and opens a copy of it in the property
 * dialog. PrepareNode fills the list from QuarvoUGLConfigs, and ExecuteModalOK uses the current
 * row as an index into that same collection, so the rows must keep its order.
 */
#include "commands/system/Meth_SystemEditUGLConfig.h"

#include "commands/system/Func_SystemLaunchers.h"
#include "core/TY_Resources.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TMethSystemEditUGLConfig::TMethSystemEditUGLConfig(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    setObjectName(QStringLiteral("TMethSystemEditUGLConfig"));
    auto* layout = new QVBoxLayout(this);
    UGLList = new QListWidget(this);
    UGLList->setObjectName(QStringLiteral("UGLList"));
    layout->addWidget(UGLList, 1);
    auto* buttons = new QHBoxLayout;
    ButtonOK = new QPushButton(this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    // Enter accepts the preselected row, as a double click on a row does.
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(UGLList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

void TMethSystemEditUGLConfig::InitMethodForm()
{
    setWindowTitle(GetResString(5853));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
    resize(353, 123);
}

bool TMethSystemEditUGLConfig::PrepareNode()
{
    // Reset before the refusal, so that an early return leaves no value from an earlier run.
    FEditSingleConfig = false;
    if (RefuseWhileMethodsOpen(5853)) return false;
    UGLList->clear();
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    // A null collection leaves the list empty: the window is still prepared, but OK stays
    // disabled.
    for (int i = 0; configs && i < configs->Count(); ++i)
        UGLList->addItem(configs->File(i)->UGL_Descriptor);
    const int count = UGLList->count();
    ButtonOK->setEnabled(count > 0);
    if (count > 0) UGLList->setCurrentRow(0);
    FEditSingleConfig = count == 1;
    return true;
}

void TMethSystemEditUGLConfig::ExecuteModalOK(bool& TreeFocus)
{
    TreeFocus = true;
    const TUGLConfigs* configs = QuarvoUGLConfigs();
    const int index = UGLList->currentRow();
    // The collection is fetched anew, so the row is checked against its present size; without a
    // selection currentRow is -1.
    if (!configs || index < 0 || index >= configs->Count()) return;
    const auto* entry = configs->File(index);
    if (!entry || !entry->UGL_Conf()) return;
    // A copy: the loaded configuration is never changed, even after OK.
    auto copy = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
    copy->AssignClass(entry->UGL_Conf());
    // The copy belongs to this method and is released when it returns, so the dialog may use it
    // only during this call.
    ShowSystemPropertiesDlg(copy.get(), GetResString(2612) + QStringLiteral(": ") + entry->UGL_Descriptor,
                            mapToGlobal(QPoint(0, 0)), ewpt_TopLeft, TPropertyEditOptions(), 900, 700, 350);
}
