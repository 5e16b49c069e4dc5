/*
 * Compares a database parameter with its counterpart in the system configuration and carries
 * single properties from one to the other. Prepare stores the borrowed objects and builds the
 * rows; the selected row's key then decides which buttons are enabled and what AssignToDatabase or
 * EditSystem works on. Both directions keep a copy of the field, so that a failing save or
 * database call does not leave a half-made change in memory. When the system lacks the parameter,
 * the first showing offers to add it. After a change the rows are built anew from the fields,
 * which hold the real state.
 */
#include "ui/measurementdefs/DLG_FieldDefMesParamDB.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "model/measurements/database/Quarvo_DatabaseMeasurements.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MesValueExtensions.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_WindowFunctions.h"
#include "ui/measurementdefs/DLG_SelectUnit.h"
#include "ui/measurementdefs/FRM_MeasurementDataTypesDB.h"
#include "ui/measurementdefs/MeasurementDBRules.h"
#include "ui/measurementdefs/MeasurementDefRules.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace QuarvoMeasurementDB;

namespace {

// Holds the property key of a row in column 0. Key 0 stands for a row that can be neither assigned
// nor edited, and SelectedKey returns it as well when there is no single selection.
constexpr int KRoleCompareKey = Qt::UserRole + 1;
const QString KConfirmSysConfig = QStringLiteral("ConfirmSysConfig");

// A missing configuration counts as not editable.
bool SystemEditMode()
{
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    return config && config->ConfigSystem()->SystemEdit();
}

// The program's small editors of a system property, by the row's kind.
bool EditWithInputDialog(const TParamCompareEntry& Row, TYClass_FieldDef& Field)
{
    QWidget* parent = QApplication::activeWindow();
    const QString caption = GetResString(Row.Caption);
    // The dictionary entries are fetched for key 16 alone; the other keys pass an empty list on to
    // the editor choice and to the list handling.
    const QStringList dictionaries = Row.Key == 16 ? RegisteredDictionaryEntries() : QStringList();
    const TParamEditor edit = ParamCompareEditor(Row.Key, Field, dictionaries);
    bool ok = false;
    switch (edit.Kind) {
    case pek_None: return false;
    case pek_YesNo: {
        const int answer =
            AskMessageDlg(caption, caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation);
        // An answer other than Yes or No leaves the option as it was and reports no change.
        if (answer != mrYes && answer != mrNo) return false;
        // One bit of the option word is set or cleared and the others are kept: with Bit 3 the
        // mask is 8, so Yes turns 1 into 9 and No turns 9 back into 1.
        const quint32 mask = 1u << Row.Bit;
        Field.SetField_Opt(answer == mrYes ? Field.Field_Opt() | mask : Field.Field_Opt() & ~mask);
        return true;
    }
    case pek_List: {
        const int listCaption = Row.Key == 1 ? 2854 : Row.Key == 17 ? 4658 : 5832;
        // The list is not editable, so the entry is one of edit.Items. A negative current index,
        // meaning no match, is raised to 0 and preselects the first entry.
        const QString entry =
            QInputDialog::getItem(parent, GetResString(listCaption), GetResString(listCaption), edit.Items,
                                  qMax(0, edit.Current), false, &ok);
        // ok is tested first, so a cancelled choice is not applied to the field.
        return ok && ApplyParamCompareListEntry(Row.Key, entry, Field, dictionaries);
    }
    case pek_Length: {
        const int value = QInputDialog::getInt(parent, GetResString(7087), GetResString(7087),
                                               Field.Field_Len(), edit.Minimum, edit.Maximum, 1, &ok);
        // The cast keeps eight bits, so the range handed to the input box has to stay within 0 to
        // 255.
        if (ok) Field.SetField_Len(quint8(value));
        return ok;
    }
    case pek_Method: {
        // Without a catalogue, or with a text that names no known method, the selection starts
        // from null. A null method after the dialog counts as no choice.
        const TYClass_MesValueExtensions* catalogue = QuarvoMesValueExtensions();
        TYClass_MesValueMethod* method = catalogue && catalogue->Methods()
                                             ? catalogue->Methods()->FindMethod(Field.Field_Met().toInt())
                                             : nullptr;
        if (!ShowSelectMethodDlg(GetResString(7828), method) || !method) return false;
        Field.SetField_Met(QString::number(method->Ident()));
        return true;
    }
    case pek_MultiLine: {
        const TParamCompareContext context;
        const QString text = QInputDialog::getMultiLineText(parent, caption, caption,
                                                            ParamCompareText(Row, &Field, context), &ok);
        if (!ok) return false;
        // Two properties share this editor: key 22 writes the Com text, the other one the Prp
        // text.
        if (Row.Key == 22)
            Field.SetField_Com(text);
        else
            Field.SetField_Prp(text);
        return true;
    }
    // Leaves the switch and goes on to the one-line editor below, the only kind that does so.
    case pek_Text: break;
    }
    const TParamCompareContext context;
    const QString current = ParamCompareText(Row, &Field, context);
    QString text = QInputDialog::getText(parent, caption, caption, QLineEdit::Normal, current, &ok);
    // A required text made of blanks is refused like an empty one. The check trims a temporary, so
    // outer blanks of an accepted text are kept, except for key 24.
    if (!ok || (edit.Required && text.trimmed().isEmpty())) return false;
    // A maximum of 0 or less means no limit; a longer text is cut to the maximum without a
    // message.
    if (edit.Maximum > 0) text = text.left(edit.Maximum);
    switch (Row.Key) {
    case 5: Field.SetField_Unit(text); break;
    case 7: Field.SetField_Long(text); break;
    case 8: Field.SetField_Fmt(text); break;
    case 9: Field.SetField_Def(text); break;
    case 20: Field.SetField_Lab(text); break;
    case 24: Field.SetField_Dtl(text.trimmed()); break;
    // A key without a setter reports no change, so that the caller does not save the configuration
    // for nothing.
    default: return false;
    }
    return true;
}

}  // namespace

// Builds the widgets and connects them; rows and enabled states come later with Prepare.
TDlgFieldDefMesParamDB::TDlgFieldDefMesParamDB(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DlgFieldDefMesParamDB"));
    auto* layout = new QVBoxLayout(this);
    View = new QTreeWidget(this);
    View->setObjectName(QStringLiteral("PNView"));
    View->setHeaderLabels({GetResString(5882), GetResString(2324), GetResString(2425)});
    View->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(View, 1);
    // Button is a reference to the member pointer, so one call creates the button, stores it in
    // the dialog and puts its explanation beside it.
    auto hintRow = [&](QPushButton*& Button, const char* Name, int Hint, const QString& Text) {
        auto* row = new QHBoxLayout;
        Button = new QPushButton(QStringLiteral(">"), this);
        Button->setObjectName(QString::fromLatin1(Name));
        Button->setToolTip(GetResString(Hint));
        auto* label = new QLabel(Text, this);
        label->setWordWrap(true);
        row->addWidget(Button);
        row->addWidget(label, 1);
        layout->addLayout(row);
    };
    hintRow(SB_SysToDB, "SB_SysToDB", 5248,
            GetResString(5256) + QLatin1Char(' ') +
                GetResStringFmt(5257, {GetResString(2425), GetResString(2324)}));
    hintRow(SB_EditSysParam, "SB_EditSysParam", 5249,
            GetResString(5258) + QLatin1Char(' ') + GetResStringFmt(5259, {GetResString(2425)}));
    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton(GetResString(2684), this);
    help->setObjectName(QStringLiteral("ButtonHelp"));
    ButtonClose = new QPushButton(GetResString(1659), this);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    buttons->addWidget(help);
    buttons->addStretch();
    buttons->addWidget(ButtonClose);
    layout->addLayout(buttons);
    // Just a default: EditSystem reads the member at each call, so a replacement set after
    // construction takes effect.
    EditValue = EditWithInputDialog;
    connect(View, &QTreeWidget::itemSelectionChanged, this, &TDlgFieldDefMesParamDB::UpdateButtons);
    // A double click edits in the system column alone and relies on the button's enabled state, so
    // UpdateButtons remains the one place that decides whether editing is possible.
    connect(View, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int Column) {
        if (Column == 2 && SB_EditSysParam->isEnabled()) EditSystem();
    });
    connect(SB_SysToDB, &QPushButton::clicked, this, &TDlgFieldDefMesParamDB::AssignToDatabase);
    connect(SB_EditSysParam, &QPushButton::clicked, this, &TDlgFieldDefMesParamDB::EditSystem);
    connect(ButtonClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [] { ShowHelpTopic(8633); });
    resize(560, 520);
}

// An override set by the caller wins over the shared description. The result is checked for null
// by both callers.
TYClass_MeasurementDescription* TDlgFieldDefMesParamDB::System() const
{
    return SystemOverride ? SystemOverride : TQuarvoMeasurementDatabaseServices::SystemDescription();
}

// Finds out whether the database's MESSTRS table has the FIELD_DTL column. Without a connection or
// without the table the context keeps its defaults.
TParamCompareContext TDlgFieldDefMesParamDB::Context() const
{
    TParamCompareContext context;
    if (FDatabase && FDatabase->YDODatabase()) {
        const QString table = FDatabase->SQL_GetTableName(QStringLiteral("MESSTRS"));
        if (FDatabase->YDODatabase()->TableInDBExists(table)) {
            // A temporary structure filled from the real table; it is released at the end of the
            // block, after the one question about the column.
            QuarvoPtr<TYClass_TableStructure> columns = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
            FDatabase->YDODatabase()->CreateTabStructureFromTable(table, columns.get());
            context.HasCommentColumn = columns->FieldDefs()->HasField(QStringLiteral("FIELD_DTL"));
        }
    }
    return context;
}

// Has to run before the dialog is shown. The pointers are borrowed and must outlive the dialog's
// use. Resetting FActivated lets the offer for a missing parameter appear again for the new field.
void TDlgFieldDefMesParamDB::Prepare(TYClass_MeasurementDataType* DataType, TYClass_FieldDef* Field,
                                     TYClass_FieldDef* System, TYClass_Database* Database)
{
    FDataType = DataType;
    FField = Field;
    FSystemField = System;
    FDatabase = Database;
    FActivated = false;
    if (Field)
        setWindowTitle(GetResStringColon(5233) + QStringLiteral("  ") + Field->Field_Long() +
                       QStringLiteral(" [") + Field->Field_Name() + QLatin1Char(']'));
    BuildRows();
}

void TDlgFieldDefMesParamDB::showEvent(QShowEvent* Event)
{
    TQuarvoDlgForm::showEvent(Event);
    // Queued, so that a message box opens after the show event has been handled and not in the
    // middle of it. Several queued calls do no harm, as FirstActivation checks the flag again.
    if (!FActivated)
        QMetaObject::invokeMethod(this, &TDlgFieldDefMesParamDB::FirstActivation, Qt::QueuedConnection);
}

void TDlgFieldDefMesParamDB::BuildRows()
{
    // The key is read before the view is cleared, because clearing drops the selection. It is
    // selected again below, if its row still exists.
    const int key = SelectedKey();
    View->clear();
    FRows.clear();
    if (!FField) return;
    FRows = BuildParamCompareRows(*FField, FSystemField, Context());
    for (const TParamCompareRow& r : FRows) {
        auto* item = new QTreeWidgetItem(View, QStringList{r.Caption, r.Database, r.System});
        item->setIcon(0, Image(r.Image));
        item->setData(0, KRoleCompareKey, r.Key);
        // Rows without a property key are set in bold, which sets them apart from the property
        // rows.
        if (r.Key == 0) {
            QFont bold = item->font(0);
            bold.setBold(true);
            item->setFont(0, bold);
        }
    }
    if (key) SelectKey(key);
    UpdateButtons();
}

int TDlgFieldDefMesParamDB::SelectedKey() const
{
    const QList<QTreeWidgetItem*> selected = View->selectedItems();
    // Several selected rows give 0 just as none does, so the actions work on one definite
    // property.
    return selected.size() == 1 ? selected.first()->data(0, KRoleCompareKey).toInt() : 0;
}

bool TDlgFieldDefMesParamDB::SelectKey(int Key)
{
    // Cleared first, so that an unknown key leaves nothing selected. The changes of selection
    // reach UpdateButtons through the view's signal.
    View->clearSelection();
    for (int i = 0; i < View->topLevelItemCount(); ++i)
        if (View->topLevelItem(i)->data(0, KRoleCompareKey).toInt() == Key) {
            View->topLevelItem(i)->setSelected(true);
            return true;
        }
    return false;
}

void TDlgFieldDefMesParamDB::UpdateButtons()
{
    const int key = SelectedKey();
    bool differs = false;
    for (const TParamCompareRow& r : FRows)
        if (r.Key == key && key != 0) differs = r.Differs();
    // Assigning needs a difference and a database that allows schema changes; editing the system's
    // value needs neither, just a system field and a property row.
    SB_SysToDB->setEnabled(FSystemField && key != 0 && differs && DatabaseSchemaChangeAllowed(FDatabase));
    SB_EditSysParam->setEnabled(FSystemField && key != 0);
}

void TDlgFieldDefMesParamDB::FirstActivation()
{
    if (FActivated) return;
    // Set before the first message box, whose event loop could otherwise deliver a second queued
    // call and ask twice.
    FActivated = true;
    // There is something to offer only when the system lacks the field and both the database field
    // and its type are known.
    if (FSystemField || !FField || !FDataType) return;
    const QString caption = GetResString(5233);
    const QString lines = QStringLiteral("\n\n");
    const QString notDefined = GetResString(5260).replace(QStringLiteral("%s"), FField->Field_Long()) +
                               QLatin1Char(' ') + GetResString(5261);
    if (!SystemEditMode()) {
        ShowMessageDlg(notDefined + lines + GetResString(2909), caption, mtInformation);
        return;
    }
    TYClass_MeasurementDescription* system = System();
    if (!system) return;
    const TQuarvoMsgDlgButtons yesNo = MsgDlgButton(mbYes) | MsgDlgButton(mbNo);
    try {
        // Two cases: when the system already knows the data type, only this field is added to it;
        // otherwise the data type is offered as a whole.
        if (TYClass_MeasurementDataType* sys =
                system->DATATYPE_COMPLEX_FindDataType(FDataType->Descriptor())) {
            if (AskMessageDlg(notDefined + lines + GetResString(5262), caption, yesNo, mbYes,
                              mtConfirmation) != mrYes)
                return;
            // The copy is taken before the extension. If extending or saving fails, the groups are
            // put back and the type is told of the change, so memory does not show a parameter
            // that was not saved; the outer handler then reports the error.
            QuarvoPtr<TY_Quarvo> backup = sys->MeasurementParameterGroups()->CreateRootClassCopy();
            try {
                system->DATATYPE_COMPLEX_ExtendDataType(FDataType, sys, {FField->Field_Name()}, nullptr);
                system->DESCRIPTION_SaveToFolder(
                    SystemFolder.isEmpty() ? QuarvoConfig()->ConfigSystem()->SyslibFolder() : SystemFolder);
            } catch (...) {
                sys->MeasurementParameterGroups()->AssignClass(backup.get());
                sys->MESPARAM_Changed();
                throw;
            }
            // Looked up in the system's type, because FSystemField must point to the system's
            // field and not to the database's.
            FSystemField = sys->MESPARAM_DATTYPE_FindFieldDef(FField->Field_Name());
        } else {
            const QString text =
                GetResString(5269).replace(QStringLiteral("%s"), FDataType->DisplayNameCLDefault()) +
                QLatin1Char(' ') + GetResString(5261) + lines + GetResString(5268);
            if (AskMessageDlg(text, caption, yesNo, mbYes, mtConfirmation) != mrYes) return;
            const TY_Quarvo* root = FDataType->INFO_GetRootDataType();
            auto* description = dynamic_cast<TYClass_MeasurementDescription*>(FDataType->ParentQuarvo);
            // Climbs the parents until a description is found. If the chain ends first,
            // description stays null and is passed on like that.
            for (TY_Quarvo* p = FDataType->ParentQuarvo; p && !description; p = p->ParentQuarvo)
                description = dynamic_cast<TYClass_MeasurementDescription*>(p);
            TYClass_MeasurementDataType* added = system->DATATYPE_COMPLEX_AddToSystemConfiguration(
                description, static_cast<const TYClass_MeasurementDataType*>(root), SystemFolder);
            // The type handed over above is the root data type, so the type of this dialog is
            // looked up by its descriptor before its field is fetched. If either is missing,
            // FSystemField becomes null.
            TYClass_MeasurementDataType* own =
                added ? system->DATATYPE_COMPLEX_FindDataType(FDataType->Descriptor()) : nullptr;
            FSystemField = own ? own->MESPARAM_DATTYPE_FindFieldDef(FField->Field_Name()) : nullptr;
        }
    } catch (...) {
        // Errors end here, because this method runs from a queued call and Qt does not carry
        // exceptions through its event loop.
        QuarvoApplication::HandleException(std::current_exception());
    }
    BuildRows();
}

bool TDlgFieldDefMesParamDB::AssignToDatabase()
{
    const int key = SelectedKey();
    // Repeats the conditions of the button except for the difference, since the method is public
    // and can be called without it.
    if (!FSystemField || !FField || !FDataType || key == 0 || !DatabaseSchemaChangeAllowed(FDatabase))
        return false;
    // The new value goes into a copy, so FField keeps its old state until the database has taken
    // the change.
    QuarvoPtr<TY_Quarvo> held = FField->CreateCopy();
    auto* copy = QuarvoCast<TYClass_FieldDef>(held.get());
    const TParamAssignPlan plan = PlanParamAssign(key, *FField, *FSystemField, *copy);
    if (plan.Refused()) {
        // All reasons are shown together, one per line, each with the quoted name of the
        // parameter.
        QStringList texts;
        for (int res : plan.Refusal)
            texts << GetResString(res).replace(QStringLiteral("%s"),
                                               QLatin1Char('\'') + FField->Field_Long() + QLatin1Char('\''));
        ShowMessageDlg(texts.join(QLatin1Char('\n')), GetResString(5233), mtInformation);
        return false;
    }
    if (key == 7) copy->SetField_Long(FSystemField->Field_Long());
    // The column of the value table is altered only if the plan asks for it and the type has
    // Option_SDM set; in the other cases the update of the field's row below is enough.
    if (plan.Kind == pca_Column && FDataType->Option_SDM()) {
        CheckDataTypeDescriptors(*FDataType);
        TYDOBASDatabase& link = *FDatabase->YDODatabase();
        link.AlterTableModifyField(
            QuarvoDBMeasurements::ValueTableName(*FDatabase, FDataType->INFO_TableTab01()), copy);
        // The table's structure is checked again at its next use.
        FDataType->StructuresChecked = false;
    }
    // The order matters: first the column, then the field's row, and FField last. An exception on
    // the way leaves FField unchanged, and the rows still show the old value.
    MEASUREMENTS_MESSTRS_FIELDUPDATE(*FDatabase, FDataType, FField, copy);
    FField->AssignClass(copy);
    BuildRows();
    return true;
}

bool TDlgFieldDefMesParamDB::EditSystem()
{
    const int key = SelectedKey();
    const TParamCompareEntry* entry = FindParamCompareEntry(key);
    if (!FSystemField || !entry) return false;
    const QString caption = GetResString(5249);
    if (!SystemEditMode()) {
        ShowMessageDlg(GetResString(5250) + QLatin1Char('\n') + GetResString(2909), caption, mtInformation);
        return false;
    }
    const QString key2 = QStringLiteral("ChildWindows\\DATATYPEMANAGER");
    // The question comes only while the stored value is 1; a missing entry reads as 0. A Yes
    // writes 0, so later edits are not asked about again until something sets it back to 1.
    if (RegReadInteger(key2, QString(), KConfirmSysConfig, 0) == 1) {
        const QString text = GetResString(5272).replace(QStringLiteral("%s"), FSystemField->Field_Long()) +
                             QLatin1Char(' ') + GetResString(5273) + QStringLiteral("\n\n") +
                             GetResString(5839);
        if (AskMessageDlg(text, caption, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation) !=
            mrYes)
            return false;
        RegWriteInteger(key2, QString(), KConfirmSysConfig, 0);
    }
    // Copied before the editor runs, because EditValue writes straight into the system's field.
    QuarvoPtr<TY_Quarvo> backup = FSystemField->CreateCopy();
    if (!EditValue || !EditValue(*entry, *FSystemField)) return false;
    try {
        if (TYClass_MeasurementDescription* system = System())
            system->DESCRIPTION_SaveToFolder(
                SystemFolder.isEmpty() ? QuarvoConfig()->ConfigSystem()->SyslibFolder() : SystemFolder);
    } catch (...) {
        // A failed save puts the old property back, refreshes the rows and passes the error on,
        // whereas FirstActivation reports its errors itself.
        FSystemField->AssignClass(backup.get());
        BuildRows();
        throw;
    }
    BuildRows();
    return true;
}

void FieldDefMesParamDBDlg(TYClass_MeasurementDataType* DataType, TYClass_FieldDef* Field,
                           TYClass_FieldDef* System, TYClass_Database* Database)
{
    TDlgFieldDefMesParamDB dialog(QApplication::activeWindow());
    dialog.Prepare(DataType, Field, System, Database);
    // The result is ignored: each change is carried out at once, so closing the dialog has nothing
    // left to apply.
    dialog.exec();
}
