/*
 * Shows one data type inside a database and writes a change to the system tables as soon as it is
 * made. SetPropertyClassObject finds the measurement description and the database around the data
 * type, and FillEdits copies the data type into the controls. The handlers for options, names and
 * measuring-point types change the object in memory, call a MEASUREMENTS_ routine and, on an
 * exception, restore the old value, refresh the controls and rethrow. FInSetup is the shared
 * guard: while it is set, the handlers that write return at once. The model conversion runs
 * through TYClass_DBData_Measurements instead, after a question.
 */
#include "ui/measurementdefs/FRM_MeasurementDataTypeDB.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "core/TY_ValueLists.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDO_RowTypes.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/objects/access/TY_DBData_Measurements.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/measurementdefs/DLG_DataModelChange.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypesDB.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

QUARVO_FRAME_IMPL(TYFRM_MeasurementDatatypeDB)

namespace {

// Item data in column 0 of a row: the short name by which the measuring-point type is looked up
// again.
constexpr int KRoleInvType = Qt::UserRole + 1;
// The allowed state as last read from the model. InvTypeChanged compares the check box with it to
// tell a real tick from other changes to the item.
constexpr int KRoleInvState = Qt::UserRole + 2;
// The option bits that OptionClicked clears and sets again from the check boxes. A bit without an
// editable check box must stay out of this mask, or the next click would drop it.
constexpr quint32 KIdentityBits =
    (1u << mdtob_WithoutName) | (1u << mdtob_WithoutDateTime) | (1u << mdtob_WithoutTime);

}  // namespace

TYFRM_MeasurementDatatypeDB::TYFRM_MeasurementDatatypeDB(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // Puts a caption in column 0 and an empty value label in column 1 of the row, and returns the
    // value label for FillEdits to fill.
    auto pair = [&](const char* Caption, const char* Value, int Res, int Row) {
        auto* c = new QLabel(GetResStringColon(Res), this);
        c->setObjectName(QString::fromLatin1(Caption));
        auto* v = new QLabel(this);
        v->setObjectName(QString::fromLatin1(Value));
        grid->addWidget(c, Row, 0);
        grid->addWidget(v, Row, 1);
        return v;
    };
    LBDName = pair("LBName", "LBDName", 7068, 0);
    LBDDesc = pair("LBDesc", "LBDDesc", 7097, 1);
    LBDModell = pair("LBModell", "LBDModell", 6408, 2);
    BTModell = new QPushButton(this);
    BTModell->setObjectName(QStringLiteral("BTModell"));
    grid->addWidget(BTModell, 2, 2);
    grid->setHorizontalSpacing(10);
    // The empty column 3 takes the spare width, so captions, values and the button stay together
    // on the left.
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
    auto* props = new QLabel(GetResStringColon(2494), this);
    props->setObjectName(QStringLiteral("LBProps"));
    layout->addWidget(props);
    CBName = new QCheckBox(GetResString(7848), this);
    CBName->setObjectName(QStringLiteral("CBName"));
    CBDate = new QCheckBox(GetResString(7846) + QLatin1Char('/') + GetResString(6167), this);
    CBDate->setObjectName(QStringLiteral("CBDate"));
    CBTime = new QCheckBox(GetResString(7855), this);
    CBTime->setObjectName(QStringLiteral("CBTime"));
    CBTimeStamp = new QCheckBox(GetResString(8163), this);
    CBTimeStamp->setObjectName(QStringLiteral("CBTimeStamp"));
    // Display only: it is not connected below, and ApplyEnabling never enables it.
    CBTimeStamp->setEnabled(false);
    for (QCheckBox* box : {CBName, CBDate, CBTime, CBTimeStamp})
        layout->addWidget(box);
    PNInvTypes = new QWidget(this);
    PNInvTypes->setObjectName(QStringLiteral("PNInvTypes"));
    auto* inv = new QVBoxLayout(PNInvTypes);
    inv->setContentsMargins(0, 0, 0, 0);
    auto* lbInv = new QLabel(GetResStringColon(7074), PNInvTypes);
    lbInv->setObjectName(QStringLiteral("LBInvTypes"));
    inv->addWidget(lbInv);
    InvTypes = new QTreeWidget(PNInvTypes);
    InvTypes->setObjectName(QStringLiteral("InvTypesList"));
    InvTypes->setRootIsDecorated(false);
    InvTypes->setHeaderLabels({GetResString(7097), GetResString(7907)});
    InvTypes->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    auto* invRow = new QHBoxLayout;
    invRow->addWidget(InvTypes, 1);
    SB_EditName = new QPushButton(QStringLiteral("..."), PNInvTypes);
    SB_EditName->setObjectName(QStringLiteral("SB_EditName"));
    SB_EditName->setToolTip(GetResString(7911));
    SB_EditName->setEnabled(false);
    auto* side = new QVBoxLayout;
    side->addWidget(SB_EditName);
    side->addStretch();
    invRow->addLayout(side);
    inv->addLayout(invRow, 1);
    layout->addWidget(PNInvTypes, 1);
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), InvTypes);
    // F2 works only while the list itself has the focus, not elsewhere in the frame.
    f2->setContext(Qt::WidgetShortcut);
    connect(f2, &QShortcut::activated, this, [this] {
        if (SB_EditName->isEnabled()) EditInvTypeName();
    });
    connect(SB_EditName, &QPushButton::clicked, this, &TYFRM_MeasurementDatatypeDB::EditInvTypeName);
    connect(InvTypes, &QTreeWidget::itemSelectionChanged, this,
            &TYFRM_MeasurementDatatypeDB::UpdateNameButton);
    connect(InvTypes, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (SB_EditName->isEnabled()) EditInvTypeName();
    });
    AskName = [](const QString& Caption, QString& Name, QPoint At) {
        return InputStringDlg(Name, Caption, true, 0, At);
    };

    connect(BTModell, &QPushButton::clicked, this, &TYFRM_MeasurementDatatypeDB::ConvertModel);
    // Unlike toggled, clicked is not emitted by setChecked, so filling the boxes does not start a
    // write.
    for (QCheckBox* box : {CBName, CBDate, CBTime})
        connect(box, &QCheckBox::clicked, this, &TYFRM_MeasurementDatatypeDB::OptionClicked);
    // itemChanged is also emitted when code changes a row, so InvTypeChanged depends on FInSetup
    // while rows are built or restored.
    connect(InvTypes, &QTreeWidget::itemChanged, this, &TYFRM_MeasurementDatatypeDB::InvTypeChanged);
    resize(720, 480);
}

void TYFRM_MeasurementDatatypeDB::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FDescription = nullptr;
    // The search starts at the object itself and goes up through its parents to the nearest
    // description. Without one FDescription stays null, and the measuring-point list is left
    // empty.
    for (TY_Quarvo* p = AProperty; p && !FDescription; p = p->ParentQuarvo)
        FDescription = dynamic_cast<TYClass_MeasurementDescription*>(p);
    FDatabase = DatabaseAbove(AProperty);
}

TYClass_MeasurementDataType* TYFRM_MeasurementDatatypeDB::DataType() const
{
    return QuarvoCast<TYClass_MeasurementDataType>(GetPropertyClassObject());
}

void TYFRM_MeasurementDatatypeDB::FillEdits()
{
    TYClass_MeasurementDataType* dt = DataType();
    if (!dt) return;
    LBDName->setText(dt->DisplayNameCLDefault());
    LBDDesc->setText(dt->Descriptor());
    LBDModell->setText(GetResString(dt->Option_SDM() ? 6410 : 6409));
    // The caption names the conversion away from the current model. ConvertModel passes the same
    // two numbers on as its action, so both places must choose alike.
    BTModell->setText(GetResString(dt->Option_SDM() ? 6293 : 6292));
    BTModell->setVisible(dt->INFO_CanChangeDataModell());
    BTModell->setEnabled(DatabaseSchemaChangeAllowed(FDatabase));
    CBName->setChecked(dt->Option_WithoutName());
    CBDate->setChecked(dt->Option_WithoutDateTime());
    CBTime->setChecked(dt->Option_WithoutTime());
    CBTimeStamp->setChecked(dt->Option(mdtob_UseTimpStamp));
    // Only a root data type shows the list, since sub data types are assigned along with their
    // root in InvTypeChanged.
    PNInvTypes->setVisible(dt->INFO_IsRootDataType());
    if (dt->INFO_IsRootDataType()) BuildInvTypes();
    ApplyEnabling();
}

// Runs after filling and after each stored option click, because the state of CBDate decides
// whether CBTime can be used.
void TYFRM_MeasurementDatatypeDB::ApplyEnabling()
{
    TYClass_MeasurementDataType* dt = DataType();
    const bool writable = DatabaseSchemaChangeAllowed(FDatabase);
    CBName->setEnabled(writable);
    // With a time stamp in use, date and time can't be dropped, whatever the database allows.
    // CBName does not depend on this.
    if (dt && dt->INFO_UseTimeStamp()) {
        CBDate->setEnabled(false);
        CBTime->setEnabled(false);
    } else {
        CBDate->setEnabled(writable);
        // Ticking CBDate locks CBTime but leaves its tick alone, so both bits can be set together
        // and CBTime shows its old state once CBDate is cleared.
        CBTime->setEnabled(writable && !CBDate->isChecked());
    }
}

void TYFRM_MeasurementDatatypeDB::OptionClicked()
{
    TYClass_MeasurementDataType* dt = DataType();
    if (FInSetup || !dt || !DatabaseSchemaChangeAllowed(FDatabase)) return;
    const quint32 before = dt->Options();
    // Starts from the stored bits without the three identity bits, then adds those that are
    // ticked. Unticking CBName thus clears its bit and leaves unrelated options, such as the time
    // stamp, as they were.
    quint32 options = before & ~KIdentityBits;
    if (CBName->isChecked()) options |= 1u << mdtob_WithoutName;
    if (CBDate->isChecked()) options |= 1u << mdtob_WithoutDateTime;
    if (CBTime->isChecked()) options |= 1u << mdtob_WithoutTime;
    dt->SetOptions(options);
    try {
        MEASUREMENTS_DATTYPES(*FDatabase, tecmd_update, dt);
    } catch (...) {
        // Puts back the whole old option word, then reloads the boxes, which already show the
        // refused click.
        dt->SetOptions(before);
        SetupEdits();
        throw;
    }
    ApplyEnabling();
}

void TYFRM_MeasurementDatatypeDB::ConvertModel()
{
    TYClass_MeasurementDataType* dt = DataType();
    if (FInSetup || !dt || !DatabaseSchemaChangeAllowed(FDatabase)) return;
    // Chosen from the model before the conversion: SDM gives 6293 and mdmc_toLDM, otherwise 6292
    // and mdmc_toSDM.
    const qint32 action = dt->Option_SDM() ? 6293 : 6292;
    const bool proceed = AskModelChange ? AskModelChange(action, dt) : AskDatatypeModelChangeDlg(action, dt);
    if (!proceed) return;
    QuarvoPtr<TYClass_DBData_Measurements> access = TY_Quarvo::CreateRoot<TYClass_DBData_Measurements>();
    // When this returns false, the method ends without refreshing the frame or showing the
    // message.
    if (!access->ConvertDataModel(*FDatabase, *dt, dt->Option_SDM() ? mdmc_toLDM : mdmc_toSDM)) return;
    SetupEdits();
    ShowMessageDlg(GetResString(5230), GetResString(3782), mtInformation);
}

// Rebuilds the list from the description. All earlier row pointers become invalid, because clear
// deletes the items, and the selection is lost.
void TYFRM_MeasurementDatatypeDB::BuildInvTypes()
{
    // The old value is kept and put back because this runs both during set-up and from handlers.
    // Setting false at the end would end an outer set-up too early.
    const bool wasSetup = FInSetup;
    FInSetup = true;
    InvTypes->clear();
    TYClass_MeasurementDataType* dt = DataType();
    if (FDescription && dt) {
        TYClass_MeasurementInvTypes* types = FDescription->InvTypes();
        for (int i = 0; i < types->Count(); ++i) {
            auto* type = QuarvoCast<TYClass_MeasurementInvType>(types->AtQuarvo(i));
            if (!type) continue;
            auto* row =
                new QTreeWidgetItem(InvTypes, QStringList{type->Descriptor(), type->DisplayNameCLDefault()});
            const bool allowed = type->DataTypes()->HasString(dt->Descriptor(), false);
            row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
            row->setCheckState(0, allowed ? Qt::Checked : Qt::Unchecked);
            // The row keeps the short name, not a pointer, so handlers must find the type again
            // and cope with null.
            row->setData(0, KRoleInvType, type->Descriptor());
            row->setData(0, KRoleInvState, allowed);
        }
        InvTypes->sortItems(0, Qt::AscendingOrder);
    }
    FInSetup = wasSetup;
}

void TYFRM_MeasurementDatatypeDB::UpdateNameButton()
{
    const QList<QTreeWidgetItem*> selected = InvTypes->selectedItems();
    // Renaming is offered only for a single selected row that is ticked, that is, a type allowed
    // to hold this data type. F2 and the double click follow the button's state.
    SB_EditName->setEnabled(selected.size() == 1 && selected.first()->checkState(0) == Qt::Checked);
}

void TYFRM_MeasurementDatatypeDB::EditInvTypeName()
{
    const QList<QTreeWidgetItem*> selected = InvTypes->selectedItems();
    if (FInSetup || selected.size() != 1 || !FDescription || !FDatabase || !AskName) return;
    TYClass_MeasurementInvType* type =
        FDescription->InvTypes()->FindInvType(selected.first()->data(0, KRoleInvType).toString());
    if (!type) return;
    QString name = type->DisplayNameCLDefault();
    // visualItemRect is in viewport coordinates, so the viewport must do the mapping. The question
    // opens at the lower left corner of the row.
    const QPoint at =
        InvTypes->viewport()->mapToGlobal(InvTypes->visualItemRect(selected.first()).bottomLeft());
    if (!AskName(GetResString(7907), name, at)) return;
    // The old names come back when the database refuses the new one.
    QuarvoPtr<TY_Quarvo> before = type->DisplayName_LocalizeStrings()->CreateCopy();
    type->DisplayName_LocalizeStrings()->SetUIString(name);
    try {
        MEASUREMENTS_INVTYPES_RENAME(*FDatabase, type);
    } catch (...) {
        type->DisplayName_LocalizeStrings()->AssignClass(before.get());
        BuildInvTypes();
        throw;
    }
    BuildInvTypes();
}

// Compares the stored short name exactly and returns null when no row matches. The row is valid
// only until the next BuildInvTypes.
QTreeWidgetItem* TYFRM_MeasurementDatatypeDB::InvTypeNode(const QString& Descriptor) const
{
    for (int i = 0; i < InvTypes->topLevelItemCount(); ++i)
        if (InvTypes->topLevelItem(i)->data(0, KRoleInvType).toString() == Descriptor)
            return InvTypes->topLevelItem(i);
    return nullptr;
}

void TYFRM_MeasurementDatatypeDB::InvTypeChanged(QTreeWidgetItem* Node, int Column)
{
    TYClass_MeasurementDataType* dt = DataType();
    if (FInSetup || Column != 0 || !dt || !FDescription || !FDatabase) return;
    const bool before = Node->data(0, KRoleInvState).toBool();
    const bool now = Node->checkState(0) == Qt::Checked;
    // Text or data changes in column 0 arrive here as well. With the check box equal to the stored
    // state there is nothing to write.
    if (before == now) return;
    const QString desc = Node->data(0, KRoleInvType).toString();
    auto* type = FDescription->InvTypes()->FindInvType(desc);
    // Takes back the user's tick, which the row already shows. setCheckState emits itemChanged
    // again, and FInSetup makes that nested call return at once.
    auto restore = [&] {
        const bool wasSetup = FInSetup;
        FInSetup = true;
        Node->setCheckState(0, before ? Qt::Checked : Qt::Unchecked);
        FInSetup = wasSetup;
    };
    if (!type || !DatabaseSchemaChangeAllowed(FDatabase)) {
        restore();
        return;
    }
    // An assignment can't be removed while records of this data type exist for the measuring-point
    // type. Adding one needs no such check.
    if (!now && FDatabase->MEASUREMENTS_CountRecords(dt->Descriptor(), desc) > 0) {
        ShowMessageDlg(GetResString(5231)
                           .replace(QStringLiteral("%s"),
                                    QStringLiteral("'") + dt->DisplayNameCLDefault() + QLatin1Char('\''))
                           .replace(QStringLiteral("%s"),
                                    QStringLiteral("'") + type->DisplayNameCLDefault() + QLatin1Char('\'')),
                       GetResString(6509), mtInformation);
        restore();
        return;
    }
    // The data type goes with its sub data types.
    QStringList descriptors;
    dt->INFO_COMPLEX_GetDescriptors(descriptors, true);
    TYClass_StringList* list = type->DataTypes();
    // The whole list is saved as text, since the loop may change several entries and a failed
    // write must undo them all.
    const QString old = list->Text();
    for (const QString& d : descriptors) {
        // Only real differences are applied. If the list holds W0S and the descriptors are W01 and
        // W0S, ticking adds just W01, and unticking later removes both.
        const bool has = list->HasString(d, false);
        if (now && !has) list->AddString(d);
        if (!now && has) list->DeleteString(d, false);
    }
    try {
        MEASUREMENTS_INVTYPESTABS(*FDatabase, tecmd_update, dt);
    } catch (...) {
        list->SetText(old);
        BuildInvTypes();
        throw;
    }
    // Brings the stored states up to date with the model. It deletes Node, so it has to come last.
    BuildInvTypes();
}
