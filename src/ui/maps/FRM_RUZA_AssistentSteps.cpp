/*
 * Provides the pages and the window of an assistant that leads the user through digitising an
 * object on the map: object type and project, field mapping, geometry and main data. The window
 * owns the assistant and shows one frame at a time; a step change reaches ShowStep, which destroys
 * the old frame, lets the step prepare itself and then builds and fills the matching frame. Frames
 * keep their data in the step or its session: FillEdits reads it into the controls and the
 * handlers write it back, staying quiet during set-up where needed. The mask page hands its data
 * over through a callback instead. While the geometry step is current, the window also filters the
 * map's mouse events and passes them to that step.
 */
#include "ui/maps/FRM_RUZA_AssistentSteps.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_ProjectParams.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "gis/kernel/TGisLayer.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/maps/TGisMapView.h"

#include <QAction>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <ogr_core.h>

QUARVO_FRAME_IMPL(TYFRM_RUZA_AssistentStep_SelectObjectType)
QUARVO_FRAME_IMPL(TYFRM_RUZA_AssistentStep_FieldMapping)
QUARVO_FRAME_IMPL(TYFRM_RUZA_AssistentStep_Geometrie)
QUARVO_FRAME_IMPL(TYFRM_RUZA_AssistentStep_MainDataMask)

namespace {

// The change code the frames here pass to PropertyChange; it is taken from the first frame's class
// so that they report the same value.
constexpr quint16 kStepChange = TYFRM_RUZA_AssistentStep_SelectObjectType::StepChange;

// Whether a layer field of the kit's type suits the field definition's kind.
bool AssistentFieldSuits(TQuarvoFieldType Kind, OGRFieldType LayerType)
{
    // The test is one-sided: a whole number fits a Double definition, but an OFTReal field is
    // refused for quarft_Int, where decimals would be lost. Layer types such as OFTDate suit no
    // kind.
    const bool number = LayerType == OFTInteger || LayerType == OFTInteger64;
    switch (Kind) {
    case quarft_Text: return LayerType == OFTString;
    case quarft_Int: return number;
    case quarft_Double: return number || LayerType == OFTReal;
    default: return false;
    }
}

QString AssistentRowKey(const QTableWidget* Table, int Row)
{
    // Column 0 holds the key; a row whose cell has no item yet gives an empty key.
    const QTableWidgetItem* item = Table->item(Row, 0);
    return item ? item->text() : QString();
}

// The value of the key in "key=value" lines; empty when absent.
QString AssistentValueOf(const QStringList& Lines, const QString& Key)
{
    // The equals sign is part of the prefix, so the key "Name" does not match the line
    // "Name2=Wells.ID". The value is all that follows the first sign, further equals signs
    // included; with duplicate keys the first line wins. The comparison respects case.
    const QString prefix = Key + QLatin1Char('=');
    for (const QString& line : Lines)
        if (line.startsWith(prefix)) return line.mid(prefix.size());
    return QString();
}

}  // namespace

// ---- TDlgShowFieldsMatching ----

TDlgShowFieldsMatching::TDlgShowFieldsMatching(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(QStringLiteral("DlgShowFieldsMatching"));
    auto* layout = new QVBoxLayout(this);
    SearchBox1 = new QLineEdit(this);
    SearchBox1->setObjectName(QStringLiteral("SearchBox1"));
    layout->addWidget(SearchBox1);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setIndentation(19);
    layout->addWidget(TreeView1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    btnOK = new QPushButton(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);
    resize(320, 420);
    // textEdited reports typing only, so setting the box from code would not start a search.
    connect(SearchBox1, &QLineEdit::textEdited, this, [this] { SearchBox1KeyUp(); });
    // Listening to the selection rather than to clicks covers the keyboard and the search too, so
    // the OK button follows each way of choosing.
    connect(TreeView1, &QTreeWidget::itemSelectionChanged, this, [this] { TreeView1Click(); });
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, [this] { TreeView1DblClick(); });
    // The result has to be stored before accept, because Choose reads ResultStr as soon as the
    // dialog has ended.
    connect(btnOK, &QPushButton::clicked, this, [this] {
        btnOKClick();
        accept();
    });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        btnCancelClick();
        reject();
    });
}

void TDlgShowFieldsMatching::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
}

// Prepares the dialog for one choice: clears the last result, sets the captions and lists the
// suitable fields as children of their layers. It must run after QuarvoMap and FieldDef are set;
// without either the tree stays empty and OK cannot be used.
void TDlgShowFieldsMatching::FormShow()
{
    ResultStr.clear();
    setWindowTitle(GetResString(1119));
    btnCancel->setText(GetResString(7058));
    btnOK->setText(GetResString(1651));
    TreeView1->clear();
    const QString letter = FieldDef ? FieldDef->Field_Type().toUpper() : QString();
    // Only definitions with the letter C or N get a list. A missing definition gave an empty
    // letter above, so FieldDef is certain to be set inside this block.
    if (QuarvoMap && QuarvoMap->RUZA_Layers() &&
        (letter == QLatin1String("C") || letter == QLatin1String("N"))) {
        const TQuarvoFieldType kind = FieldDef->FieldTypeType();
        for (TYClass_RUZA_LayerElementarVector* layer : QuarvoMap->RUZA_Layers()->VectorLayers()) {
            const TGisVectorLayer* kit = layer->TatukVectorLayer();
            if (!kit) continue;
            QTreeWidgetItem* node = nullptr;
            for (int i = 0; i < kit->FieldCount(); ++i) {
                if (!AssistentFieldSuits(kind, kit->Field(i)->GetType())) continue;
                // The layer's node is made with its first suitable field. A layer whose fields all
                // fail the type test therefore doesn't appear as an empty branch.
                if (!node) node = new QTreeWidgetItem(TreeView1, QStringList{layer->DisplayName()});
                new QTreeWidgetItem(node, QStringList{kit->FieldName(i)});
            }
        }
    }
    TreeView1->expandAll();
    TreeView1Click();
}

void TDlgShowFieldsMatching::TreeView1Click()
{
    const QTreeWidgetItem* item = TreeView1->currentItem();
    // Only a field may be confirmed, and a field is an item with a parent. The selection is tested
    // as well, because the current item can stay current after its selection was cleared.
    btnOK->setEnabled(item && item->isSelected() && item->parent());
}

// Jumps to the first field, from top to bottom, whose name contains the typed text in any case:
// "na" finds "NAME". Layer names are not searched.
void TDlgShowFieldsMatching::SearchBox1KeyUp()
{
    const QString text = SearchBox1->text().toUpper();
    // The old choice is dropped first, so an empty box or a text without a hit ends with nothing
    // selected and OK disabled, rather than with a field that no longer matches.
    TreeView1->clearSelection();
    TreeView1->setCurrentItem(nullptr);
    if (!text.isEmpty())
        for (int i = 0; i < TreeView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* layer = TreeView1->topLevelItem(i);
            for (int j = 0; j < layer->childCount(); ++j)
                if (layer->child(j)->text(0).toUpper().contains(text)) {
                    TreeView1->setCurrentItem(layer->child(j));
                    layer->child(j)->setSelected(true);
                    TreeView1Click();
                    return;
                }
        }
    TreeView1Click();
}

// Builds the result as layer and field joined by a dot: the field "Depth" under the layer "Wells"
// gives "Wells.Depth". If no field is selected the result stays empty, which the callers take as
// no choice.
void TDlgShowFieldsMatching::btnOKClick()
{
    ResultStr.clear();
    const QTreeWidgetItem* item = TreeView1->currentItem();
    if (item && item->isSelected() && item->parent())
        ResultStr = item->parent()->text(0) + QLatin1Char('.') + item->text(0);
}

void TDlgShowFieldsMatching::TreeView1DblClick()
{
    btnOKClick();
    // A double click on a layer node leaves the result empty, so the dialog stays open.
    if (!ResultStr.isEmpty()) accept();
}

void TDlgShowFieldsMatching::btnCancelClick()
{
    ResultStr.clear();
}

// Runs the dialog once and returns the field to use from then on. The new one counts only if the
// dialog was accepted and holds a result; in all other cases the caller gets its old value back
// and can assign the return value without checking.
QString TDlgShowFieldsMatching::Choose(QWidget* Parent, TYClass_RUZA_Map* AMap, TYClass_FieldDef* AFieldDef,
                                       const QString& AOldValue)
{
    TDlgShowFieldsMatching dialog(Parent);
    dialog.QuarvoMap = AMap;
    dialog.FieldDef = AFieldDef;
    // Filled before the dialog runs and not on showing it, so an OnExecute handler finds the tree
    // ready even if it never shows the window.
    dialog.FormShow();
    const int result = OnExecute ? OnExecute(dialog) : dialog.exec();
    // Cancel keeps the earlier choice.
    return result == QDialog::Accepted && !dialog.ResultStr.isEmpty() ? dialog.ResultStr : AOldValue;
}

// ---- Step 1 ----

TYFRM_RUZA_AssistentStep_SelectObjectType::TYFRM_RUZA_AssistentStep_SelectObjectType(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(GetResString(5724) + QLatin1Char(':'), this);
    label->setObjectName(QStringLiteral("LB_ObjectType"));
    layout->addWidget(label);
    CB_ObjectTypes = new QComboBox(this);
    CB_ObjectTypes->setObjectName(QStringLiteral("CB_ObjectTypes"));
    layout->addWidget(CB_ObjectTypes);
    auto* group = new QGroupBox(GetResString(10395), this);
    group->setObjectName(QStringLiteral("GroupProjectAssign"));
    auto* inner = new QVBoxLayout(group);
    QString manual = GetResString(7497);
    // The check is needed because an empty text has no first character to change.
    if (!manual.isEmpty()) manual[0] = manual[0].toUpper();
    RB_Manuel = new QRadioButton(manual, group);
    RB_Manuel->setObjectName(QStringLiteral("RB_Manuel"));
    RB_Manuel->setChecked(true);
    inner->addWidget(RB_Manuel);
    ProjectList = new QTreeWidget(group);
    ProjectList->setObjectName(QStringLiteral("ProjectList"));
    ProjectList->setColumnCount(2);
    ProjectList->setHeaderHidden(true);
    ProjectList->setRootIsDecorated(false);
    // Rows move to their sorted place as they are inserted. A row number thus says nothing about
    // the position in the project list, and the project ID is read from column 0 instead.
    ProjectList->setSortingEnabled(true);
    ProjectList->sortByColumn(0, Qt::AscendingOrder);
    inner->addWidget(ProjectList, 1);
    RB_FromMap = new QRadioButton(GetResString(5051), group);
    RB_FromMap->setObjectName(QStringLiteral("RB_FromMap"));
    inner->addWidget(RB_FromMap);
    auto* edit = new QHBoxLayout;
    Edit_PrjMapSource = new QLineEdit(group);
    Edit_PrjMapSource->setObjectName(QStringLiteral("Edit_PrjMapSource"));
    Btn_PrjMapSource = new QToolButton(group);
    Btn_PrjMapSource->setObjectName(QStringLiteral("Btn_PrjMapSource"));
    Btn_PrjMapSource->setText(QStringLiteral("..."));
    edit->addWidget(Edit_PrjMapSource, 1);
    edit->addWidget(Btn_PrjMapSource);
    inner->addLayout(edit);
    layout->addWidget(group, 1);

    // This signal and the selection and text signals below also fire when FillEdits changes the
    // controls, which is why their handlers ask InSetup. The radio buttons use clicked, which
    // setChecked does not send.
    connect(CB_ObjectTypes, &QComboBox::currentIndexChanged, this, [this] { CB_ObjectTypesChange(); });
    connect(RB_Manuel, &QRadioButton::clicked, this, [this] { RB_ProjectAssignmentClick(); });
    connect(RB_FromMap, &QRadioButton::clicked, this, [this] { RB_ProjectAssignmentClick(); });
    connect(ProjectList, &QTreeWidget::itemSelectionChanged, this, [this] { ProjectListSelectItem(); });
    connect(Edit_PrjMapSource, &QLineEdit::textChanged, this, [this] { Edit_PrjMapSourceChange(); });
    connect(Btn_PrjMapSource, &QToolButton::clicked, this, [this] { Edit_PrjMapSourceButtonClick(); });
}

// Gives the step this frame edits, or null as long as no step of the right class is set; the
// handlers test for that before using it.
TYClass_RUZA_AssistentStep_SelectObjectType* TYFRM_RUZA_AssistentStep_SelectObjectType::Step() const
{
    return QuarvoCast<TYClass_RUZA_AssistentStep_SelectObjectType>(GetPropertyClassObject());
}

void TYFRM_RUZA_AssistentStep_SelectObjectType::FillEdits()
{
    TYClass_RUZA_AssistentStep_SelectObjectType* step = Step();
    if (!step) return;
    CB_ObjectTypes->clear();
    ProjectList->clear();
    // The database comes from the session. Without a session or database the type and project
    // lists stay empty, but the rest of the page is still filled.
    TYClass_Database* database =
        step->EditorSession() ? step->EditorSession()->QuarvoObjectSerialize().Database() : nullptr;
    QStringList types;
    if (database)
        if (auto* defs = QuarvoCast<TYClass_ObjectTypeDefinitions>(database->ObjectTypeDefinitions()))
            defs->GetObjectTypesWithGeometryTable(types);
    CB_ObjectTypes->addItems(types);
    // The entries carry the descriptor in square brackets, and only that part is stored: "Borehole
    // [BOR]" gives "BOR".
    const auto bracketed = [](const QString& Text) {
        return ExtractEnclosed(Text, QLatin1Char('['), QLatin1Char(']'));
    };
    // With a single type and nothing stored, that type is taken without asking. The step is
    // written to directly, because the combo box's handler does nothing during set-up.
    if (step->Descriptor().isEmpty() && types.size() == 1) {
        CB_ObjectTypes->setCurrentIndex(0);
        step->SetDescriptor(bracketed(types[0]));
    } else {
        // Adding entries to an empty combo box makes the first one current. Resetting to -1 makes
        // sure that a stored descriptor missing from the list shows as no choice instead of as the
        // first type.
        CB_ObjectTypes->setCurrentIndex(-1);
        for (int i = 0; i < types.size(); ++i)
            if (bracketed(types[i]).compare(step->Descriptor(), Qt::CaseInsensitive) == 0) {
                CB_ObjectTypes->setCurrentIndex(i);
                break;
            }
    }
    // The two buttons exclude each other, and Qt does not let the checked one be unchecked alone.
    // For pa_FromMap the first line has no effect and the second one switches both.
    RB_Manuel->setChecked(step->ProjectAssignment() == pa_Manuel);
    RB_FromMap->setChecked(step->ProjectAssignment() == pa_FromMap);
    if (database) {
        // The list lives only in this block; the rows hold their own texts for ID and name, so
        // nothing in the tree points back to it.
        auto projects = TY_Quarvo::CreateRoot<TYClass_ProjectList>();
        database->PRJMAN_ReadProjectList(*projects);
        for (int i = 0; i < projects->Count(); ++i)
            if (const TYClass_ProjectParams* p = projects->ProjectParams(i)) {
                auto* item = new QTreeWidgetItem(ProjectList, QStringList{p->PrjID(), p->PrjName()});
                if (p->PrjID() == step->AssignedPRJID()) item->setSelected(true);
            }
    }
    Edit_PrjMapSource->setText(step->PRJIDFieldInMap());
    UpdateEnabling();
}

// Leaves only the controls of the chosen way usable. The others are greyed but keep their
// contents, so switching back and forth loses no entry.
void TYFRM_RUZA_AssistentStep_SelectObjectType::UpdateEnabling()
{
    ProjectList->setEnabled(RB_Manuel->isChecked());
    Edit_PrjMapSource->setEnabled(RB_FromMap->isChecked());
    Btn_PrjMapSource->setEnabled(RB_FromMap->isChecked());
}

void TYFRM_RUZA_AssistentStep_SelectObjectType::CB_ObjectTypesChange()
{
    // An index below 0 means that the box was cleared or has no choice; the stored descriptor is
    // then kept.
    if (InSetup() || !Step() || CB_ObjectTypes->currentIndex() < 0) return;
    Step()->SetDescriptor(ExtractEnclosed(CB_ObjectTypes->currentText(), QLatin1Char('['), QLatin1Char(']')));
    PropertyChange(kStepChange);
}

void TYFRM_RUZA_AssistentStep_SelectObjectType::RB_ProjectAssignmentClick()
{
    if (InSetup() || !Step()) return;
    // Both buttons lead here, so the state is read from the buttons. Only the way of assigning
    // changes; the project and the map field stored in the step stay as they are.
    if (RB_Manuel->isChecked())
        Step()->SetProjectAssignment(pa_Manuel);
    else if (RB_FromMap->isChecked())
        Step()->SetProjectAssignment(pa_FromMap);
    UpdateEnabling();
    PropertyChange(kStepChange);
}

void TYFRM_RUZA_AssistentStep_SelectObjectType::ProjectListSelectItem()
{
    if (InSetup() || !Step()) return;
    const QList<QTreeWidgetItem*> selected = ProjectList->selectedItems();
    // Losing the selection is not taken as a choice: the step keeps the last project ID.
    if (selected.isEmpty()) return;
    Step()->SetAssignedPRJID(selected.first()->text(0));
    PropertyChange(kStepChange);
}

void TYFRM_RUZA_AssistentStep_SelectObjectType::Edit_PrjMapSourceChange()
{
    // Also during set-up: the context then holds the stored field.
    if (!Step()) return;
    Step()->SetPRJIDFieldInMap(Edit_PrjMapSource->text());
    UpdateEnabling();
    // The value is written in either case, but a change is reported only when it comes after
    // set-up, so that opening the page does not count as an edit.
    if (!InSetup()) PropertyChange(kStepChange);
}

void TYFRM_RUZA_AssistentStep_SelectObjectType::Edit_PrjMapSourceButtonClick()
{
    if (!Step()) return;
    // No real definition belongs to this field, so a temporary one is made. Its letter C is what
    // lets the dialog list any fields at all; the dialog has ended before the definition is
    // released.
    auto field = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    field->SetField_Type(QStringLiteral("C"));
    // setText does the saving, through textChanged. If the dialog is cancelled the same text comes
    // back, no signal is sent and the step sees no change.
    Edit_PrjMapSource->setText(
        TDlgShowFieldsMatching::Choose(this, Step()->QuarvoMap(), field.get(), Edit_PrjMapSource->text()));
}

// ---- Step 2 ----

TYFRM_RUZA_AssistentStep_FieldMapping::TYFRM_RUZA_AssistentStep_FieldMapping(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ControlBar"));
    bar->setIconSize(QSize(18, 18));
    Btn_Load = new QToolButton(bar);
    Btn_Load->setObjectName(QStringLiteral("Btn_LoadMapping"));
    Btn_Load->setText(GetResString(10391));
    Btn_Load->setToolTip(GetResString(10391));
    Btn_Save = new QToolButton(bar);
    Btn_Save->setObjectName(QStringLiteral("Btn_SaveMapping"));
    Btn_Save->setText(GetResString(10392));
    Btn_Save->setToolTip(GetResString(10392));
    Btn_Load->setIcon(QuarvoThemeIcon(QStringLiteral("document-open")));
    Btn_Save->setIcon(QuarvoThemeIcon(QStringLiteral("document-save")));
    bar->addWidget(Btn_Load);
    bar->addWidget(Btn_Save);
    layout->addWidget(bar);
    FVLEditor = new QTableWidget(0, 3, this);
    FVLEditor->setObjectName(QStringLiteral("FVLEditor"));
    FVLEditor->setHorizontalHeaderLabels({GetResString(2142), GetResString(10390), QString()});
    FVLEditor->horizontalHeader()->setStretchLastSection(false);
    FVLEditor->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    FVLEditor->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    FVLEditor->setColumnWidth(2, 28);
    FVLEditor->verticalHeader()->hide();
    layout->addWidget(FVLEditor, 1);
    // itemChanged is also sent while FillEdits creates the rows. Without this check a half-filled
    // table would overwrite the mapping in the session.
    connect(FVLEditor, &QTableWidget::itemChanged, this, [this] {
        if (!InSetup()) RowsChanged();
    });
    connect(Btn_Load, &QToolButton::clicked, this, [this] {
        QString file;
        if (ExecuteOpenDialog(GetResString(10394), file, QStringLiteral("ExportFieldMapping")))
            LoadMapping(file);
    });
    connect(Btn_Save, &QToolButton::clicked, this, [this] {
        // The suggested name is passed in and replaced by the user's choice; cancelling the dialog
        // writes nothing.
        QString file = DefaultFileName();
        if (ExecuteSaveDialogFilter(GetResString(10394), file, QStringLiteral("ExportFieldMapping"), false))
            SaveMapping(file);
    });
}

TYClass_RUZA_AssistentStep_FieldMapping* TYFRM_RUZA_AssistentStep_FieldMapping::Step() const
{
    return QuarvoCast<TYClass_RUZA_AssistentStep_FieldMapping>(GetPropertyClassObject());
}

void TYFRM_RUZA_AssistentStep_FieldMapping::FillEdits()
{
    // Emptied before the step is asked for, so that without a step no rows of an earlier one
    // remain.
    FVLEditor->setRowCount(0);
    TYClass_RUZA_AssistentStep_FieldMapping* step = Step();
    if (!step) return;
    QStringList names;
    step->GetFieldNames(names);
    TGeometryEditorSessionVariables* session = step->EditorSession();
    // The registry serves only as a starting point. Once the session holds mappings they win, so
    // returning to this page shows what the user entered and not the stored defaults.
    if (session && session->FFieldMappings.isEmpty()) session->InitFieldMappingsFromRegistry();
    const QStringList mappings = session ? session->FFieldMappings : QStringList();
    FVLEditor->setRowCount(int(names.size()));
    for (int row = 0; row < names.size(); ++row) {
        auto* key = new QTableWidgetItem(names[row]);
        // The key must not be edited: it finds the mapping's value, names the field for the row's
        // button and goes into the saved lines.
        key->setFlags(key->flags() & ~Qt::ItemIsEditable);
        FVLEditor->setItem(row, 0, key);
        FVLEditor->setItem(row, 1, new QTableWidgetItem(AssistentValueOf(mappings, names[row])));
        auto* button = new QToolButton(FVLEditor);
        button->setText(QStringLiteral("..."));
        // The row number is fixed when the button is made. That holds because FillEdits rebuilds
        // rows and buttons together; inserting, removing or sorting rows elsewhere would make the
        // buttons act on the wrong row.
        connect(button, &QToolButton::clicked, this, [this, row] { EditorButtonClick(row); });
        FVLEditor->setCellWidget(row, 2, button);
    }
}

// Turns the table into "key=value" lines, the form that AssistentValueOf reads back. Rows without
// a value are kept as "key=", so each field has its line in the session and in a saved file.
QStringList TYFRM_RUZA_AssistentStep_FieldMapping::Lines() const
{
    QStringList lines;
    for (int row = 0; row < FVLEditor->rowCount(); ++row) {
        const QTableWidgetItem* value = FVLEditor->item(row, 1);
        lines << AssistentRowKey(FVLEditor, row) + QLatin1Char('=') + (value ? value->text() : QString());
    }
    return lines;
}

void TYFRM_RUZA_AssistentStep_FieldMapping::RowsChanged()
{
    // The whole table is handed over after each change, not just the edited row, so the session's
    // mapping always matches what is shown.
    if (Step()) Step()->SaveCurrentMappingToSession(Lines());
    PropertyChange(kStepChange);
}

void TYFRM_RUZA_AssistentStep_FieldMapping::EditorButtonClick(int Row)
{
    if (!Step() || Row < 0 || Row >= FVLEditor->rowCount()) return;
    // As on the first page, the name in square brackets identifies the field. If the step has no
    // definition for it, the click has no effect, since the dialog could not tell which layer
    // fields suit.
    const QString field =
        ExtractEnclosed(AssistentRowKey(FVLEditor, Row), QLatin1Char('['), QLatin1Char(']'));
    TYClass_FieldDef* definition = Step()->GetQuarvoFieldDef(field);
    if (!definition) return;
    QTableWidgetItem* value = FVLEditor->item(Row, 1);
    const QString old = value ? value->text() : QString();
    const QString chosen = TDlgShowFieldsMatching::Choose(this, Step()->QuarvoMap(), definition, old);
    if (value) value->setText(chosen);  // reports the change through itemChanged
}

void TYFRM_RUZA_AssistentStep_FieldMapping::LoadMapping(const QString& FileName)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QStringList lines;
    QTextStream in(&file);
    while (!in.atEnd())
        lines << in.readLine();
    {
        // With signals on, each row would save the table through itemChanged, with part of it
        // still old. They are blocked for the loop, and RowsChanged saves the finished table once
        // afterwards.
        const QSignalBlocker block(FVLEditor);
        // The table's rows decide what is taken, not the file's lines. With the rows A and B and a
        // file holding "A=Wells.ID" and "C=Wells.Name", A gets its value, B is emptied and C is
        // ignored.
        for (int row = 0; row < FVLEditor->rowCount(); ++row)
            if (QTableWidgetItem* value = FVLEditor->item(row, 1))
                value->setText(AssistentValueOf(lines, AssistentRowKey(FVLEditor, row)));
    }
    RowsChanged();
}

bool TYFRM_RUZA_AssistentStep_FieldMapping::SaveMapping(const QString& FileName) const
{
    QFile file(FileName);
    // An existing file is emptied on opening, so nothing of a longer earlier mapping is left
    // behind the new lines.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate)) return false;
    QTextStream out(&file);
    for (const QString& line : Lines())
        out << line << '\n';
    return out.status() == QTextStream::Ok;
}

QString TYFRM_RUZA_AssistentStep_FieldMapping::DefaultFileName() const
{
    TGeometryEditorSessionVariables* session = Step() ? Step()->EditorSession() : nullptr;
    // For the descriptor "BOR" this gives "Mapping_BOR"; without a session just the prefix is
    // left.
    return QStringLiteral("Mapping_") + (session ? session->OTDescriptor() : QString());
}

// ---- Step 3 ----

TYFRM_RUZA_AssistentStep_Geometrie::TYFRM_RUZA_AssistentStep_Geometrie(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    auto* layout = new QVBoxLayout(this);
    auto* bars = new QHBoxLayout;
    auto* first = new QToolBar(this);
    first->setObjectName(QStringLiteral("FToolBarForButtons"));
    first->setMinimumWidth(160);
    auto* second = new QToolBar(this);
    second->setObjectName(QStringLiteral("FToolBarForShapeProp"));
    // A tool with its image shows the image, its text as the hint; one
    // without (the geometry kind) shows its text.
    const auto button = [](QToolBar* Bar, const char* Name, int Tag, const char* Image, quint32 Hint,
                           bool Checkable) {
        auto* b = new QToolButton(Bar);
        b->setObjectName(QString::fromLatin1(Name));
        b->setProperty("tag", Tag);
        b->setToolTip(GetResString(Hint));
        b->setText(GetResString(Hint));
        if (Image) b->setIcon(QuarvoThemeIcon(QString::fromLatin1(Image)));
        b->setCheckable(Checkable);
        Bar->addWidget(b);
        return b;
    };
    FbtnDelete = button(first, "FbtnDelete", 2000, "node-delete", 1717, true);
    FbtnEdit = button(first, "FbtnEdit", 2001, "edit-node", 2138, true);
    FbtnZeichnen = button(first, "FbtnZeichnen", 2005, "draw-freehand", 1179, true);
    // Exactly one of these three tools can be down, since buttons with the same parent exclude
    // each other. The two checkable buttons on the second bar do not take part and switch on their
    // own.
    for (QToolButton* b : {FbtnDelete, FbtnEdit, FbtnZeichnen})
        b->setAutoExclusive(true);
    FGeoTypeButton = button(first, "FGeoTypeButton", 2006, nullptr, 3784, false);
    FPopup = new QMenu(FGeoTypeButton);
    FGeoTypeButton->setMenu(FPopup);
    // A click opens the menu at once, so the button needs no click handler; the choice arrives
    // through the menu's triggered signal.
    FGeoTypeButton->setPopupMode(QToolButton::InstantPopup);
    FbtnProperties = button(second, "FbtnProperties", 2011, "document-properties", 1342, true);
    FSnappingButton = button(second, "FSnappingButton", 2012, "snap-nodes-path", 10810, true);
    bars->addWidget(first);
    bars->addSpacing(4);
    bars->addWidget(second);
    bars->addStretch(1);
    layout->addLayout(bars);
    LB_HelpText = new QLabel(GetResString(10396), this);
    LB_HelpText->setObjectName(QStringLiteral("LB_HelpText"));
    LB_HelpText->setWordWrap(true);
    layout->addWidget(LB_HelpText);
    auto* snap = new QGroupBox(GetResString(10388), this);
    snap->setObjectName(QStringLiteral("Group_Snap"));
    auto* snapLayout = new QHBoxLayout(snap);
    snapLayout->addWidget(new QLabel(GetResString(3834) + QLatin1Char(':'), snap));
    Cbx_SnapLayer = new QComboBox(snap);
    Cbx_SnapLayer->setObjectName(QStringLiteral("Cbx_SnapLayer"));
    Cbx_SnapLayer->setToolTip(GetResString(10809));
    snapLayout->addWidget(Cbx_SnapLayer, 1);
    layout->addWidget(snap);
    layout->addStretch(1);

    connect(FbtnDelete, &QToolButton::clicked, this, [this] { DeleteClick(); });
    connect(FbtnEdit, &QToolButton::clicked, this, [this] {
        if (Step() && FbtnEdit->isChecked()) Step()->SetEditMode(TGeometryEditor::emModify);
    });
    connect(FbtnZeichnen, &QToolButton::clicked, this, [this] {
        if (Step() && FbtnZeichnen->isChecked()) Step()->SetEditMode(TGeometryEditor::emNew);
    });
    // Connected to the menu and not to its entries, because FillEdits deletes and recreates the
    // entries while this connection stays valid.
    connect(FPopup, &QMenu::triggered, this, [this](QAction* Item) { GeometryKindChosen(Item); });
    connect(FSnappingButton, &QToolButton::clicked, this, [this] { SnappingClick(); });
    connect(FbtnProperties, &QToolButton::clicked, this, [this] { EditDisplayOptions(); });
}

void TYFRM_RUZA_AssistentStep_Geometrie::EditDisplayOptions()
{
    TYClass_RUZA_AssistentStep_Geometrie* step = Step();
    TYClass_GeoEditor_Behavior* options = step ? step->EditorBehavior() : nullptr;
    if (options) {
        // A copy, so that Cancel leaves the editor's options untouched.
        QuarvoPtr<TYClass_GeoEditor_Behavior> copy = TY_Quarvo::CreateRoot<TYClass_GeoEditor_Behavior>();
        copy->AssignClass(options);
        const bool accepted =
            OnEditDisplayOptions
                ? OnEditDisplayOptions(*copy)
                : ShowPropertiesDlg(copy.get(), copy->GetUserClassName(), nullptr, QCursor::pos(),
                                    ewpt_TopLeft,
                                    TPropertyEditOptions(trpop_EffectDesign) | trpop_EditWithoutBackup, 200,
                                    400, 500, this);
        if (accepted) {
            // The options are copied into the editor's existing object, so other holders of that
            // object see the new values. The step is then told to apply them to its shapes.
            options->AssignClass(copy.get());
            step->SetShapeProperties();
        }
    }
    // The click has checked the button. It is released on each path, also when there is no step or
    // the dialog was cancelled, so it looks pressed only while the options are open.
    FbtnProperties->setChecked(false);
}

TYClass_RUZA_AssistentStep_Geometrie* TYFRM_RUZA_AssistentStep_Geometrie::Step() const
{
    return QuarvoCast<TYClass_RUZA_AssistentStep_Geometrie>(GetPropertyClassObject());
}

bool TYFRM_RUZA_AssistentStep_Geometrie::Query(quint32 ResID)
{
    if (OnQuery) return OnQuery(ResID);
    // Only an explicit Yes counts; closing the box in another way is a refusal.
    return QMessageBox::question(this, QString(), GetResString(ResID)) == QMessageBox::Yes;
}

void TYFRM_RUZA_AssistentStep_Geometrie::FillEdits()
{
    TYClass_RUZA_AssistentStep_Geometrie* step = Step();
    if (!step) return;
    Cbx_SnapLayer->clear();
    if (TYClass_RUZA_Map* map = step->QuarvoMap(); map && map->RUZA_Layers())
        for (TYClass_RUZA_LayerElementarVector* layer : map->RUZA_Layers()->VectorLayers())
            if (layer->Active()) Cbx_SnapLayer->addItem(layer->DisplayName());
    FPopup->clear();
    // Without a session no kind is supported: the menu stays empty and the button shows its
    // general caption.
    const TSupportedGeometries kinds =
        step->EditorSession() ? step->EditorSession()->SupportedGeometries() : 0;
    const struct {
        int Tag;
        quint32 Caption;
        const char* Image;
        TGeometryMode Mode;
    } items[] = {{2007, 3460, "mark-location", gmPoint},
                 {2008, 1027, "draw-polyline", gmLine},
                 {2009, 1005, "draw-polygon", gmPolygon},
                 {2010, 3459, "draw-cross", gmMultipoint}};
    QAction* checked = nullptr;
    for (const auto& item : items) {
        // The supported kinds are a set of bits, one for each mode; an entry is made only if the
        // bit of its mode is set.
        if (!(kinds & GeometryModeBit(item.Mode))) continue;
        QAction* action =
            FPopup->addAction(QuarvoThemeIcon(QString::fromLatin1(item.Image)), GetResString(item.Caption));
        action->setCheckable(true);
        // The mode travels with the entry, so GeometryKindChosen and the repair of the check marks
        // read it from there instead of relying on positions.
        action->setData(int(item.Mode));
        action->setProperty("tag", item.Tag);
        if (item.Mode == step->LastUsedGeometryType()) {
            action->setChecked(true);
            checked = action;
        }
    }
    // The kind used last may not be supported for this object type. If it was gmPolygon and only
    // gmPoint and gmLine are allowed, the first entry, gmPoint, is checked and stored, so that
    // menu, button and step agree.
    if (!checked && !FPopup->actions().isEmpty()) {
        checked = FPopup->actions().first();
        checked->setChecked(true);
        step->SetLastUsedGeometryType(TGeometryMode(checked->data().toInt()));
    }
    FGeoTypeButton->setText(checked ? checked->text() : GetResString(3784));
    FbtnZeichnen->setChecked(true);
    // Checking the button from code sends no clicked signal, so the mode has to be set here as
    // well. The page thus opens ready for drawing.
    step->SetEditMode(TGeometryEditor::emNew);
}

void TYFRM_RUZA_AssistentStep_Geometrie::DeleteClick()
{
    // The question comes before anything is touched, so after a refusal the drawn geometry is
    // still there.
    if (!Step() || !Query(10801)) return;
    if (FbtnDelete->isChecked()) {
        Step()->ClearLayer();
        Step()->SetEditMode(TGeometryEditor::emEmpty);
    }
    PropertyChange(kStepChange);
}

void TYFRM_RUZA_AssistentStep_Geometrie::GeometryKindChosen(QAction* Item)
{
    if (InSetup() || !Step() || !Item) return;
    const TGeometryMode mode = TGeometryMode(Item->data().toInt());
    // Triggering a checkable entry flips its mark, so choosing the current kind again would clear
    // it. The mark is restored and neither question nor deletion follows.
    if (mode == Step()->LastUsedGeometryType()) {
        Item->setChecked(true);
        return;
    }
    if (!Query(10800)) {
        // Declined: kind, check and geometry stay.
        for (QAction* action : FPopup->actions())
            action->setChecked(TGeometryMode(action->data().toInt()) == Step()->LastUsedGeometryType());
        return;
    }
    Step()->SetLastUsedGeometryType(mode);
    // The entries form no exclusive group. The marks are therefore cleared by hand, and the new
    // one is set further down.
    for (QAction* action : FPopup->actions())
        action->setChecked(false);
    Step()->ClearLayerAndSetNewMode(false, mode);
    FGeoTypeButton->setText(Item->text());
    Item->setChecked(true);
    // Snapping is passed on again after the layer was cleared and the mode changed, so that
    // drawing goes on with what the button and the layer box show.
    SnappingClick();
    PropertyChange(kStepChange);
}

// Reads the button and the layer box together at the moment of the call. Without a chosen layer an
// empty name is passed.
void TYFRM_RUZA_AssistentStep_Geometrie::SnappingClick()
{
    if (!Step()) return;
    const QString layer = Cbx_SnapLayer->currentIndex() >= 0 ? Cbx_SnapLayer->currentText() : QString();
    Step()->SetSnapping(FSnappingButton->isChecked(), layer);
}

// ---- Step 4 ----

TYFRM_RUZA_AssistentStep_MainDataMask::TYFRM_RUZA_AssistentStep_MainDataMask(QWidget* Parent)
    : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

TYClass_RUZA_AssistentStep_MainDataMask* TYFRM_RUZA_AssistentStep_MainDataMask::Step() const
{
    return QuarvoCast<TYClass_RUZA_AssistentStep_MainDataMask>(GetPropertyClassObject());
}

void TYFRM_RUZA_AssistentStep_MainDataMask::FillEdits()
{
    TYClass_RUZA_AssistentStep_MainDataMask* step = Step();
    if (!step || !step->EditorSession()) return;
    TYClass_Mask* mask = step->GetMask();
    // A step without a mask cannot be edited. The exception ends in ShowStep, which returns to the
    // step before and shows the reason.
    if (!mask) throw EQuarvoError::CreateRes(10389);
    TGeometryEditorSessionVariables* session = step->EditorSession();
    TQuarvoObjectSerialize& serialize = session->QuarvoObjectSerialize();
    TYClass_TableStructure* structure = session->GeneralDataTableStructure();
    // The old panel goes before the new one is made, so a repeated set-up never stacks two of them
    // in the layout.
    delete FEditNote;
    FEditNote = TQuarvoMaskEditor::CreateQuarvoPanelDS(
        this, false, !ShowDisabled(), mask, structure ? structure->GetStructureDescriptor() : QString(),
        serialize.GENDATA_Record(), structure);
    if (FEditNote) layout()->addWidget(FEditNote);
    // Lets the step fetch the mask's data when it needs it. The object is looked up at the time of
    // the call, since it may change after set-up. The function points to this frame, so it may be
    // called only while the frame lives; the set-up of a later frame replaces it.
    step->OnFinalGetMaskData = [this, step] {
        if (TYClass_QuarvoObject* object = step->EditorSession()->QuarvoObjectSerialize().QuarvoObject())
            object->Runtime.LocRegUpdate = true;
        // Posting moves what is still in the edit controls into the record, so an entry the user
        // has not left yet is included.
        if (FEditNote) FEditNote->PostDataEdit();
    };
}

std::span<const TQuarvoFrameClass* const> AssistentFrameClasses()
{
    // Static, because the returned span only refers to the array and would otherwise outlast it.
    static const TQuarvoFrameClass* const frames[] = {&TYFRM_RUZA_AssistentStep_SelectObjectType::QFrameClass,
                                                      &TYFRM_RUZA_AssistentStep_FieldMapping::QFrameClass,
                                                      &TYFRM_RUZA_AssistentStep_Geometrie::QFrameClass,
                                                      &TYFRM_RUZA_AssistentStep_MainDataMask::QFrameClass};
    return frames;
}

// Finds the frame by the step's class, so a new kind of step needs a branch here and an entry in
// the list above. A null or unknown step gives no frame. The caller owns the result; deleting it
// also takes it out of its Qt parent.
std::unique_ptr<TY3PropertyFrame> CreateAssistentStepFrame(TY_Quarvo* AStep, QWidget* Parent)
{
    if (QuarvoCast<TYClass_RUZA_AssistentStep_SelectObjectType>(AStep))
        return std::make_unique<TYFRM_RUZA_AssistentStep_SelectObjectType>(Parent);
    if (QuarvoCast<TYClass_RUZA_AssistentStep_FieldMapping>(AStep))
        return std::make_unique<TYFRM_RUZA_AssistentStep_FieldMapping>(Parent);
    if (QuarvoCast<TYClass_RUZA_AssistentStep_Geometrie>(AStep))
        return std::make_unique<TYFRM_RUZA_AssistentStep_Geometrie>(Parent);
    if (QuarvoCast<TYClass_RUZA_AssistentStep_MainDataMask>(AStep))
        return std::make_unique<TYFRM_RUZA_AssistentStep_MainDataMask>(Parent);
    return nullptr;
}

// ---- The assistant's window ----

TDlgRUZADigitisingAssistent::TDlgRUZADigitisingAssistent(TYClass_RUZA_Map* AMap, QWidget* Parent)
    : QDialog(Parent), FAssistent(TY_Quarvo::CreateRoot<TYClass_Assistent>())
{
    setObjectName(QStringLiteral("DlgRUZADigitisingAssistent"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    LB_Caption = new QLabel(this);
    LB_Caption->setObjectName(QStringLiteral("LB_Caption"));
    QFont bold = LB_Caption->font();
    bold.setBold(true);
    LB_Caption->setFont(bold);
    layout->addWidget(LB_Caption);
    auto* area = new QWidget(this);
    FFrameLayout = new QVBoxLayout(area);
    FFrameLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area, 1);
    LB_Messages = new QLabel(this);
    LB_Messages->setObjectName(QStringLiteral("LB_Messages"));
    LB_Messages->setWordWrap(true);
    LB_Messages->setStyleSheet(QStringLiteral("color: #b00000"));
    layout->addWidget(LB_Messages);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnBack = new QPushButton(QStringLiteral("< ") + GetResString(7959), this);
    BtnBack->setObjectName(QStringLiteral("BtnBack"));
    BtnNext = new QPushButton(this);
    BtnNext->setObjectName(QStringLiteral("BtnNext"));
    BtnCancel = new QPushButton(GetResString(7058), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    buttons->addWidget(BtnBack);
    buttons->addWidget(BtnNext);
    buttons->addWidget(BtnCancel);
    layout->addLayout(buttons);
    resize(380, 480);
    connect(BtnBack, &QPushButton::clicked, this, [this] { Back(); });
    connect(BtnNext, &QPushButton::clicked, this, [this] { Next(); });
    connect(BtnCancel, &QPushButton::clicked, this, [this] { reject(); });

    // Start comes last, after the map, the message handler, the steps and the step event are set,
    // because the first page needs them all.
    FAssistent->EditorSession()->SetQuarvoMap(AMap);
    FAssistent->MessageHandler = this;
    for (quint16 id : {1550, 1553, 1551, 1552})
        FAssistent->RegisterStep(id);
    // The map's view may be of another kind or absent. The pointer is then null, no filter is
    // installed, and the geometry step receives no mouse input from this window.
    if (AMap) FMapWidget = dynamic_cast<TGisMapView*>(AMap->GISView());
    if (FMapWidget) FMapWidget->installEventFilter(this);
    FAssistent->OnStepEvent = [this](int, int New, TStepDirection) { ShowStep(New); };
    FAssistent->Start(0);
}

TDlgRUZADigitisingAssistent::~TDlgRUZADigitisingAssistent()
{
    if (FMapWidget) FMapWidget->removeEventFilter(this);
    // The frame works on a step that belongs to the assistant, so it has to go first. The filter
    // was removed before that, so no mouse event arrives while the parts are being taken down.
    FFrame.reset();
    // An unfinished object goes with the assistant (its serializer).
    FAssistent.reset();
}

void TDlgRUZADigitisingAssistent::ShowMessages(const QStringList& Messages)
{
    // One message to a line; an empty list clears the label.
    LB_Messages->setText(Messages.join(QLatin1Char('\n')));
}

// Replaces the visible page by that of the given step. It is called by the assistant's step event,
// and by itself when a step cannot be entered.
void TDlgRUZADigitisingAssistent::ShowStep(int Index)
{
    TYClass_AssistentStepElementar* step = FAssistent->AssistentSteps()->Step(Index);
    FFrame.reset();
    ShowMessages({});
    if (!step) return;
    try {
        // The step prepares itself before its frame exists, so FillEdits finds the data ready, and
        // a refusal here costs no half-built page.
        step->Fire_BeforeStep();
        FFrame = CreateAssistentStepFrame(step, this);
        if (FFrame) {
            FFrameLayout->addWidget(FFrame.get());
            // The step must be set before SetupEdits, since FillEdits gets it through Step and
            // leaves at once when there is none.
            FFrame->SetPropertyClassObject(step, nullptr);
            FFrame->SetupEdits();
        }
    } catch (const EQuarvoError& e) {
        // The step cannot be entered (the database refused the object, no
        // mask): back to the step before, with the reason.
        FFrame.reset();
        const QStringList reason{e.Message()};
        if (Index > 0) {
            // The index is set directly and the page shown by hand. If that step fails too, the
            // call goes back one further: from 3 to 2, then to 1, and at 0 it stops.
            FAssistent->StepIndex = Index - 1;
            ShowStep(Index - 1);
        }
        // Comes after the inner call, which clears the label when it starts. If several steps fail
        // in a row, the reason of the one the user wanted to enter is the one that remains.
        ShowMessages(reason);
        return;
    }
    LB_Caption->setText(step->GetFrameMainCaption());
    BtnBack->setEnabled(FAssistent->CanStepPrev());
    BtnNext->setText(FAssistent->IsLastStep() ? GetResString(1651)
                                              : GetResString(1656) + QStringLiteral(" >"));
}

void TDlgRUZADigitisingAssistent::Next()
{
    TYClass_AssistentStepElementar* step = FAssistent->CurrentStep();
    if (!step) return;
    // The check comes first: while the step is incomplete its messages are shown, and neither its
    // closing work nor the change of step takes place.
    if (!FAssistent->CanStepNext()) {
        ShowMessages(step->Messages);
        return;
    }
    try {
        // The step finishes its work while its frame still exists, because DoStep replaces the
        // frame. An exception leaves the user on this page with the message shown.
        step->Fire_AfterStep();
        if (FAssistent->IsLastStep()) {
            FAssistent->DoStep(tsd_next);
            TQuarvoObjectSerialize& serialize = FAssistent->EditorSession()->QuarvoObjectSerialize();
            // The window closes only if the object was really saved; otherwise it stays open with
            // the last page.
            if (serialize.DataSaved()) {
                // The IDs are copied into the window, so they can be used after it has closed.
                // They are set before OnObjectCreated is called, so the handler can also read them
                // here.
                FFinishedLOCID = serialize.AssignedLOCID();
                FFinishedPRJID = serialize.AssignedPRJID();
                if (OnObjectCreated) OnObjectCreated(FFinishedPRJID, FFinishedLOCID);
                accept();
            }
            return;
        }
        FAssistent->DoStep(tsd_next);
    } catch (const EQuarvoError& e) {
        ShowMessages({e.Message()});
    }
}

void TDlgRUZADigitisingAssistent::Back()
{
    // Going back neither checks the step nor runs its closing work, so an incomplete page can be
    // left. ShowStep enables the button only where a step before exists.
    FAssistent->DoStep(tsd_prev);
}

bool TDlgRUZADigitisingAssistent::eventFilter(QObject* Watched, QEvent* Event)
{
    // Asked anew for each event, since the current step changes while the filter stays installed.
    // On the other pages the result is null and the map works as usual.
    auto* geometry =
        QuarvoCast<TYClass_RUZA_AssistentStep_Geometrie>(FAssistent ? FAssistent->CurrentStep() : nullptr);
    if (Watched == FMapWidget && geometry) {
        switch (Event->type()) {
        case QEvent::MouseButtonPress: {
            auto* e = static_cast<QMouseEvent*>(Event);
            // Positions arrive with fractions and are rounded to whole pixels: 10.6 and 20.2
            // become 11 and 20.
            geometry->GISMouseDown(e->button(), e->buttons(), e->position().toPoint().x(),
                                   e->position().toPoint().y());
            // The press is consumed, as is the release below, so the map does not start an action
            // of its own while the user draws.
            return true;
        }
        case QEvent::MouseMove: {
            auto* e = static_cast<QMouseEvent*>(Event);
            geometry->GISMouseMove(e->buttons(), e->position().toPoint().x(), e->position().toPoint().y());
            // Moves are passed on as well, so the map can still follow the pointer while the step
            // draws.
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* e = static_cast<QMouseEvent*>(Event);
            geometry->GISMouseUp(e->button(), e->position().toPoint().x(), e->position().toPoint().y());
            return true;
        }
        // Other events, the wheel among them, are not touched and take the normal way through the
        // base class.
        default: break;
        }
    }
    return QDialog::eventFilter(Watched, Event);
}
