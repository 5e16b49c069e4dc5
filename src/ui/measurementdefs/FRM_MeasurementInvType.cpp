/*
 * Shows one investigation type for editing and writes accepted changes straight into the bound
 * object, without a separate apply step. SetPropertyClassObject binds the type, keeps its
 * descriptor in FBoundDescriptor and fills the two lists; FillEdits copies the stored values into
 * the controls, and the lambdas connected in the constructor carry user input back. FrameIsValid
 * has to come after the edits: it refuses a descriptor that a sibling already has and otherwise
 * hands the bound and the current descriptor to the description as a rename.
 */
#include "ui/measurementdefs/FRM_MeasurementInvType.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "ui/measurementdefs/SatelliteFrameSupport.h"
#include "ui/measurementdefs/TQuarvoShortNameValidator.h"
#include "ui/model/Dlg_Allg_EditLocalizeStrings.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MeasurementInvType)

using namespace SatelliteFrames;

namespace {

// The walk starts at the parent, so Object itself is not tested. The result is nullptr for a null
// Object and for one that has no description above it.
TYClass_MeasurementDescription* DescriptionOf(const TY_Quarvo* Object)
{
    for (TY_Quarvo* p = Object ? Object->ParentQuarvo : nullptr; p; p = p->ParentQuarvo)
        if (auto* d = QuarvoCast<TYClass_MeasurementDescription>(p)) return d;
    return nullptr;
}

}  // namespace

TYFRM_MeasurementInvType::TYFRM_MeasurementInvType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    EditTranslations = [](TYClass_LocalizeStrings& Strings, QPoint At) {
        return EditLocalizeStringsDlg(GetResString(1880), Strings, At);
    };
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    FDescriptor = Named<QLineEdit>(this, "tbx_Descriptor");
    // Three of "A"-"Z" and "0"-"9", upper-cased as typed.
    FDescriptor->setValidator(new TQuarvoShortNameValidator(3, true, FDescriptor));
    FDescriptor->setMaxLength(3);
    FDescriptor->setFixedWidth(60);
    FName = Named<QLineEdit>(this, "tbx_Name");
    QAction* nameButton = FName->addAction(QIcon(), QLineEdit::TrailingPosition);
    nameButton->setText(QStringLiteral("..."));
    nameButton->setObjectName(QStringLiteral("tbx_NameButton"));
    FType = Named<QComboBox>(this, "ddl_Type");
    // The position of an entry is the value stored in Options: choosing the third entry gives
    // index 2 and stores 2. FillEdits relies on the same order, so entries cannot be reordered
    // without changing stored data.
    FType->addItems({GetResString(2893), GetResString(6546), GetResString(7759), GetResString(7760)});
    AddRow(grid, 0, this, "lbl_Descriptor", 3669, true, FDescriptor);
    AddRow(grid, 1, this, "lbl_Name", 1087, true, FName);
    AddRow(grid, 2, this, "lbl_Type", 1071, true, FType);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto* used = Named<QGroupBox>(this, "grp_Used", GetResStringColon(8724));
    auto* usedGrid = new QGridLayout(used);
    FUsedDT = Named<QListWidget>(used, "LV_UsedDT");
    FUsedTables = Named<QListWidget>(used, "LV_UsedTables");
    usedGrid->addWidget(Named<QLabel>(used, "lbl_UsedDT", GetResStringColon(2380)), 0, 0);
    usedGrid->addWidget(Named<QLabel>(used, "lbl_UsedTables", GetResStringColon(1946)), 0, 1);
    usedGrid->addWidget(FUsedDT, 1, 0);
    usedGrid->addWidget(FUsedTables, 1, 1);
    layout->addWidget(used, 1);

    connect(FDescriptor, &QLineEdit::textChanged, this, [this](const QString& Text) {
        // The mask: only a complete descriptor is taken.
        if (FInSetup || !InvType() || !FDescriptor->hasAcceptableInput()) return;
        InvType()->SetDescriptor(Text.trimmed());
    });
    connect(FName, &QLineEdit::textChanged, this, [this](const QString& Text) {
        if (FInSetup || !InvType()) return;
        InvType()->DisplayName_LocalizeStrings()->SetUIString(Text.trimmed());
        RefreshClassName();
    });
    connect(nameButton, &QAction::triggered, this, [this] {
        if (FInSetup || !InvType() || !EditTranslations) return;
        if (EditTranslations(*InvType()->DisplayName_LocalizeStrings(),
                             FName->mapToGlobal(QPoint(11, FName->height() + 13)))) {
            // The dialog may have changed the text for the user's language, so the edits are read
            // again from the object.
            RefreshClassName();
            SetupEdits();
        }
    });
    // The activated signal comes from a user's choice, not from setCurrentIndex in FillEdits.
    // Showing a type therefore does not overwrite its Options, and choosing the entry already
    // shown still stores it.
    connect(FType, &QComboBox::activated, this, [this](int Index) {
        if (FInSetup || !InvType()) return;
        // A negative index is raised to 0 first; cast directly to quint32, -1 would become
        // 4294967295.
        InvType()->SetOptions(quint32(qMax(0, Index)));
        RefreshClassImage();
    });
    SetDesignSize(this, 480, 360);
}

TYClass_MeasurementInvType* TYFRM_MeasurementInvType::InvType() const
{
    return QuarvoCast<TYClass_MeasurementInvType>(GetPropertyClassObject());
}

void TYFRM_MeasurementInvType::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Cleared before the early return below, so that a null or detached object does not leave the
    // entries of the one bound before.
    FUsedDT->clear();
    FUsedTables->clear();
    const TYClass_MeasurementInvType* type = InvType();
    FBoundDescriptor = type ? type->Descriptor() : QString();
    const TYClass_MeasurementDescription* description = DescriptionOf(type);
    if (!type || !description) return;
    QStringList dataTypes;
    description->INVTYPES_AddPossibleDataTypes(type->Descriptor(), dataTypes);
    FUsedDT->addItems(dataTypes);
    QStringList tables;
    description->INVTYPES_AddPossibleTables(nullptr, type->Descriptor(), tables);
    FUsedTables->addItems(tables);
}

void TYFRM_MeasurementInvType::FillEdits()
{
    const TYClass_MeasurementInvType* type = InvType();
    if (!type) return;
    SetEditTextKeepCaret(FName, type->DisplayName_LocalizeStrings()->GetUIString());
    // While the user is typing, the edit may hold an incomplete text such as "B2" with "BRG" still
    // stored. Filling it then would replace what is being typed.
    if (!FDescriptor->hasFocus()) SetEditTextKeepCaret(FDescriptor, type->Descriptor());
    const quint32 kind = type->Options();
    // Values outside 1 to 3 are shown as entry 0: a stored 2 selects entry 2, a stored 7 selects
    // entry 0. The stored value stays as it is until the user chooses an entry.
    FType->setCurrentIndex(kind >= 1 && kind <= 3 ? int(kind) : 0);
}

bool TYFRM_MeasurementInvType::FrameIsValid(bool ShowErrorMessage)
{
    TYClass_MeasurementInvType* type = InvType();
    if (!type) return true;
    const QString desc = type->Descriptor();
    // The siblings are compared before the rename is recorded, so a duplicate descriptor leaves
    // here without reaching the description. ShowErrorMessage decides about the message alone, not
    // about the result.
    if (const auto* types = QuarvoCast<TYClass_MeasurementInvTypes>(type->ParentQuarvo)) {
        for (int i = 0; i < types->Count(); ++i) {
            const TYClass_MeasurementInvType* other = types->InvType(i);
            if (other != type && other->Descriptor() == desc) {
                if (ShowErrorMessage) ShowMessageDlgResFmt(5532, {TY_Variant(desc)}, mtError, 2787);
                return false;
            }
        }
    }
    // Also a rename back to the bound name: it takes back the recorded one.
    if (!FBoundDescriptor.isEmpty())
        if (TYClass_MeasurementDescription* description = DescriptionOf(type))
            description->INVTYPES_RecordRename(FBoundDescriptor, desc);
    return true;
}
