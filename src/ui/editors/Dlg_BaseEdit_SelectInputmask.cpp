/*
 * Lets the user choose one of several input masks and the size in which masks are shown.
 * ExecuteDlgSelectInputMask answers an empty list with a message; otherwise Prepare fills the list
 * and sets the size radios, showEvent preselects the last used mask of the type, and OK reloads
 * the chosen mask and stores the size. The size is kept in the registry, where Prepare reads it
 * for the next dialog, and in a static flag of TYClass_Mask.
 */
#include "ui/editors/Dlg_BaseEdit_SelectInputmask.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>

#include <memory>

namespace {

// StoreMaskDisplaySize writes and Prepare reads under the same three names. If they differed,
// Prepare would fall back to the normal size.
const QString kLocEditKey = QStringLiteral("ChildWindows\\LOCEDIT");
const QString kEditOptions = QStringLiteral("EditOptions");
const QString kEditDimension = QStringLiteral("EditDimension");

}  // namespace

// Both places are needed: the registry value sets the radios of the next dialog, the flag acts on
// the masks shown from now on.
void StoreMaskDisplaySize(bool Enlarged)
{
    RegWriteInteger(kLocEditKey, kEditOptions, kEditDimension, Enlarged ? 1 : 0);
    TYClass_Mask::SetDisplayEnlarged(Enlarged);
}

TDlgSelMaske::TDlgSelMaske(QWidget* Parent)
    : TQuarvoDlgForm(Parent), FDescView(new TQuarvoListView(this)), FGB(new TQuarvoGroupBox(this)),
      FRB1(new QRadioButton(FGB)), FRB2(new QRadioButton(FGB)), FButtonOK(new QPushButton(this)),
      FButtonCancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("DlgSelMaske"));
    setWindowTitle(GetResString(2279));
    setFixedSize(568, 182);
    FDescView->setObjectName(QStringLiteral("DescView"));
    FDescView->setGeometry(8, 8, 437, 166);
    FDescView->setColumnCount(2);
    FDescView->setColumnWidth(0, 330);
    FDescView->setColumnWidth(1, 85);
    FDescView->setHeaderHidden(true);
    FDescView->setRootIsDecorated(false);
    FDescView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FDescView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list shows the masks by caption, not in the order of the lines passed in, so rows must
    // be matched by descriptor and not by index.
    FDescView->setSortingEnabled(true);
    FDescView->sortByColumn(0, Qt::AscendingOrder);
    // The grid lines of the report list.
    FDescView->setStyleSheet(QStringLiteral("QTreeView::item { border-bottom: 1px solid palette(midlight); "
                                            "border-right: 1px solid palette(midlight); }"));
    // ButtonOKClick works on the selection and not on the item the signal passes.
    connect(FDescView, &QTreeWidget::itemDoubleClicked, this, [this] { ButtonOKClick(); });
    FGB->setObjectName(QStringLiteral("GB"));
    FGB->setTitle(GetResString(2670));
    FGB->setGeometry(453, 8, 107, 73);
    FRB1->setObjectName(QStringLiteral("RB1"));
    FRB1->setText(GetResString(2671));
    FRB1->setGeometry(10, 22, 90, 20);
    FRB2->setObjectName(QStringLiteral("RB2"));
    FRB2->setText(GetResString(2672));
    FRB2->setGeometry(10, 46, 90, 20);
    FRB1->setChecked(true);
    FButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    FButtonOK->setText(GetResString(1651));
    FButtonOK->setGeometry(453, 118, 107, 25);
    FButtonOK->setDefault(true);
    FButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FButtonCancel->setText(GetResString(1652));
    FButtonCancel->setGeometry(453, 149, 107, 25);
    connect(FButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });
    connect(FButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TDlgSelMaske::Prepare(const QStringList& Lines, TQuarvoMaskType MaskType,
                           const QString& InputCategoryName)
{
    FDescView->clear();
    for (const QString& line : Lines) {
        // The first bracket divides the line. In "Layers, short [MLAY2]" open is 14 and close is
        // 20, so the caption is the first 14 characters trimmed and the descriptor the 20 - 14 - 1
        // = 5 characters from 15. Without an opening bracket the whole line is the caption and the
        // descriptor is empty; without a closing one the descriptor runs to the end of the line.
        const qsizetype open = line.indexOf(QLatin1Char('['));
        const qsizetype close = open < 0 ? -1 : line.indexOf(QLatin1Char(']'), open + 1);
        const QString caption = (open < 0 ? line : line.left(open)).trimmed();
        const QString descriptor =
            open < 0 ? QString() : line.mid(open + 1, (close < 0 ? line.size() : close) - open - 1);
        FDescView->AddDescItem(caption, descriptor.trimmed(), nullptr);
    }
    FMskType = MaskType;
    FInputCategoryName = InputCategoryName;
    // A value not yet stored reads as 0, the normal size; any other number counts as enlarged.
    const bool enlarged = RegReadInteger(kLocEditKey, kEditOptions, kEditDimension, 0) != 0;
    FRB2->setChecked(enlarged);
    FRB1->setChecked(!enlarged);
}

void TDlgSelMaske::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // The type is the index into LastUsedMasks. As size_t a negative value becomes very large, so
    // the one comparison covers both ends, and a type outside the array searches for an empty
    // descriptor.
    const size_t type = size_t(FMskType);
    FDescView->TrySelectItemByDesc(type < TYClass_InputMaskRegistration::LastUsedMasks.size()
                                       ? TYClass_InputMaskRegistration::LastUsedMasks[type]
                                       : QString());
    if (QTreeWidgetItem* item = FDescView->GetFirstSelected()) {
        // Selecting alone need not move the current item, from which the arrow keys start.
        FDescView->setCurrentItem(item);
        FDescView->scrollToItem(item);
    }
}

void TDlgSelMaske::ButtonOKClick()
{
    QString descriptor;
    // With nothing selected, OK does nothing and the dialog stays open.
    if (!FDescView->SelectedDesc(descriptor)) return;
    TYClass_InputMaskRegistration* registration = QuarvoInputMaskRegistration();
    if (!registration) return;
    // Always read from its file: a mask changed since it was loaded shows as it is now.
    registration->UnloadQuarvoMask(descriptor);
    // A load that yields no mask still closes the dialog, and the caller then gets null as after
    // Cancel.
    FLMask = registration->TryLoadQuarvoMask(FMskType, descriptor);
    // Reached only through OK, so Cancel leaves the stored size as it was.
    StoreMaskDisplaySize(!FRB1->isChecked());
    accept();
}

TYClass_Mask* ExecuteDlgSelectInputMask(const QStringList& Lines, TQuarvoMaskType MaskType,
                                        const QString& InputCategoryName)
{
    if (Lines.isEmpty()) {
        // A category name is put in quotes into 3011, followed by a blank line and 3031.
        const QString text =
            InputCategoryName.isEmpty()
                ? GetResString(2679)
                : GetResStringFmt(3011, {QLatin1Char('\'') + InputCategoryName + QLatin1Char('\'')}) +
                      QStringLiteral("\n\n") + GetResString(3031);
        ShowMessageDlg(text, GetResString(2279), mtInformation);
        return nullptr;
    }
    auto dialog = std::make_unique<TDlgSelMaske>(QApplication::activeWindow());
    dialog->Prepare(Lines, MaskType, InputCategoryName);
    dialog->MoveToParentCenter();
    // The pointer is read before the dialog is destroyed. The mask outlives the dialog, as the
    // registration owns it.
    return dialog->exec() == QDialog::Accepted ? dialog->LMask() : nullptr;
}
