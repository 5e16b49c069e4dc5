// The two link pages of the import wizard: source rows to measuring points
// by the value of one source column, and source columns to the parameters
// of the data type (with a factor), by hand, automatically or from a file.
#include "ui/measurements/import/TMeth_Import_MeasurementData.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/EXT_INIT.h"
#include "foundation/helpers/Quarvo_Numbers.h"
#include "model/measurements/import/TYClass_YMesImportLinks.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/measurements/import/TQuarvoImportSource.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A push button in a QDialog is auto-default, so Enter in one of the search fields could click it.
// Switching that off leaves Enter without such an effect.
QPushButton* Button(QWidget* AParent, const char* AName, quint16 AText)
{
    auto* b = new QPushButton(GetResString(AText), AParent);
    b->setObjectName(QString::fromLatin1(AName));
    b->setAutoDefault(false);
    return b;
}

// Each list is both the source and the target of a drag. Which drops it takes is not decided here
// but in eventFilter, which the page builders install on the list's viewport.
TQuarvoCxTreeList* List(QWidget* AParent, const char* AName, quint16 ACaption)
{
    auto* list = new TQuarvoCxTreeList(AParent);
    list->setObjectName(QString::fromLatin1(AName));
    list->PrepareAsListBox(ACaption, Qt::AscendingOrder);
    list->setDragEnabled(true);
    list->setDragDropMode(QAbstractItemView::DragDrop);
    list->setDefaultDropAction(Qt::LinkAction);
    list->viewport()->setAcceptDrops(true);
    return list;
}

QLineEdit* SearchEdit(QWidget* AParent, const char* AName)
{
    auto* edit = new QLineEdit(AParent);
    edit->setObjectName(QString::fromLatin1(AName));
    edit->setClearButtonEnabled(true);
    return edit;
}

// The entry's identity is kept in the user role, apart from the text shown: a measuring point is
// listed by name but linked by its id. No entry, or one without stored data, gives an empty
// string, which the Pair methods take as nothing chosen.
QString Key(const QTreeWidgetItem* AItem)
{
    return AItem ? AItem->data(0, Qt::UserRole).toString() : QString();
}

// The lines of an ini file's section, in order.
QStringList SectionLines(const QString& AFileName, const QString& ASection)
{
    QStringList lines;
    TExtIniFile ini(AFileName);
    ini.ReadSectionValues(ASection, lines);
    return lines;
}

}  // namespace

// Decides whether an entry stays in a list under the search text. Blank input lets everything
// through; otherwise one text containing the trimmed search is enough, whatever the case: " ph "
// finds "Phosphate".
bool TMeth_Import_MeasurementData::SearchMatches(const QString& ASearch, const QStringList& ATexts)
{
    const QString search = ASearch.trimmed();
    if (search.isEmpty()) return true;
    for (const QString& text : ATexts)
        if (text.contains(search, Qt::CaseInsensitive)) return true;
    return false;
}

// Without links there is nothing to lose, so the question is skipped and the answer is yes.
// Otherwise only a clear Yes returns true; closing the box counts as a refusal.
bool TMeth_Import_MeasurementData::AskReplaceLinks(int ALinkCount)
{
    if (ALinkCount == 0) return true;
    return AskMessageDlg(GetResString(8959) + QStringLiteral("\n\n") + GetResString(5839), GetResString(2303),
                         MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) == mrYes;
}

// Handles drag and drop for the four lists of the two link pages. A drop selects the target entry
// and then calls the same Pair method as a double click, so both ways make a link by one path.
bool TMeth_Import_MeasurementData::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    // The lists accept drops only from their partner: a drop pairs the
    // dragged entry with the entry under the mouse.
    const std::pair<TQuarvoCxTreeList*, TQuarvoCxTreeList*> partners[] = {
        {FMesPointListDB, FMesPointListData},
        {FMesPointListData, FMesPointListDB},
        {FParameterListDB, FParameterListData},
        {FParameterListData, FParameterListDB}};
    for (const auto& [list, partner] : partners) {
        // The viewport is compared, not the list, because a scroll area gets its drag events
        // there. The null test covers a list whose page has not been built yet.
        if (!list || AWatched != list->viewport()) continue;
        if (AEvent->type() == QEvent::DragEnter || AEvent->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* e = static_cast<QDragMoveEvent*>(AEvent);
            // The entry under the mouse is tested on every move, so the cursor shows a refusal
            // over the empty part of a list.
            const bool accept = e->source() == partner && list->itemAt(e->position().toPoint());
            if (accept)
                e->acceptProposedAction();
            else
                e->ignore();
            // Handled either way: the event must not reach the tree's own drop handling, which
            // would treat the drop as moving or copying entries.
            return true;
        }
        if (AEvent->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(AEvent);
            QTreeWidgetItem* target = list->itemAt(e->position().toPoint());
            // Checked again at the drop itself, since a link needs an entry on both sides.
            if (e->source() != partner || !target) {
                e->ignore();
                return true;
            }
            // The Pair methods read the current entry of both lists. The dragged entry is current
            // in its own list from the mouse press; the target has to be made current here.
            list->setCurrentItem(target);
            e->acceptProposedAction();
            // Pairing clears and refills the lists, which deletes their entries, so target must
            // not be used after this point.
            if (list == FMesPointListDB || list == FMesPointListData)
                MesPointLink_Pair();
            else
                ParameterLink_Pair();
            return true;
        }
    }
    return TQuarvoMethodForm::eventFilter(AWatched, AEvent);
}

// ---- Measuring-point page -------------------------------------------------------------------------------

void TMeth_Import_MeasurementData::BuildMesPointPage(QWidget* APage)
{
    // Three columns: database side, source side and links. The lists stretch over the rows beside
    // the link grid, with the search fields and buttons in the last row.
    auto* grid = new QGridLayout(APage);
    FMesPointListDB = List(APage, "FMesPointListDB", 2379);
    FMesPointListData = List(APage, "FMesPointListData", 3141);
    EDMesPointDBSearch = SearchEdit(APage, "EDMesPointDBSearch");
    EDMesPointDataSearch = SearchEdit(APage, "EDMesPointDataSearch");
    CBMesPointLinkField = new QComboBox(APage);
    CBMesPointLinkField->setObjectName(QStringLiteral("CBMesPointLinkField"));
    // The general-data field of an update, over the objects' list.
    CBGenDataField = new QComboBox(APage);
    CBGenDataField->setObjectName(QStringLiteral("CBGenDataField"));
    // Hidden from the start, since only the general-data update uses it.
    CBGenDataField->hide();
    LBMesPointListDB = new QLabel(GetResString(2379) + QLatin1Char(':'), APage);
    grid->addWidget(LBMesPointListDB, 0, 0);
    grid->addWidget(new QLabel(GetResString(3141) + QLatin1Char(':'), APage), 0, 1);
    grid->addWidget(new QLabel(GetResString(8879) + QLatin1Char(':'), APage), 0, 2);
    // The combo box and the list share one cell block over two rows. When the combo box is hidden,
    // the list takes its space.
    auto* left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(CBGenDataField);
    left->addWidget(FMesPointListDB, 1);
    grid->addLayout(left, 1, 0, 2, 1);
    grid->addWidget(CBMesPointLinkField, 1, 1);
    grid->addWidget(FMesPointListData, 2, 1);
    grid->addWidget(EDMesPointDBSearch, 3, 0);
    grid->addWidget(EDMesPointDataSearch, 3, 1);
    // RefreshMesPointGrid deletes the grid and creates a new one each time. This host stays in the
    // page layout and keeps the place for it, with the hint label above.
    FMesPointGridHost = new QWidget(APage);
    FMesPointGridHost->setObjectName(QStringLiteral("PN_MesPointLinks"));
    auto* hostLayout = new QVBoxLayout(FMesPointGridHost);
    LBObjectLinkHint = new QLabel(FMesPointGridHost);
    LBObjectLinkHint->setObjectName(QStringLiteral("LBObjectLinkHint"));
    LBObjectLinkHint->hide();
    hostLayout->addWidget(LBObjectLinkHint);
    grid->addWidget(FMesPointGridHost, 1, 2, 2, 1);
    auto* buttons = new QHBoxLayout;
    BTMesPointAuto = Button(APage, "BTMesPointAuto", 8880);
    BTMesPointDelete = Button(APage, "BTMesPointDelete", 1324);
    BTMesPointDeleteAll = Button(APage, "BTMesPointDeleteAll", 8882);
    BTMesPointDeleteInvalid = Button(APage, "BTMesPointDeleteInvalid", 8883);
    BTMesPointImport = Button(APage, "BTMesPointImport", 2303);
    for (QPushButton* b :
         {BTMesPointAuto, BTMesPointDelete, BTMesPointDeleteAll, BTMesPointDeleteInvalid, BTMesPointImport})
        buttons->addWidget(b);
    auto* legend = new QLabel(GetResString(8884), APage);
    legend->setAutoFillBackground(true);
    // The same colour as the invalid rows of the link grid, so the legend explains what the user
    // sees there.
    legend->setStyleSheet(QStringLiteral("background-color: %1").arg(MesImportColors::InvalidLink.name()));
    buttons->addWidget(legend);
    grid->addLayout(buttons, 3, 2);
    grid->setColumnStretch(2, 2);
    for (TQuarvoCxTreeList* list : {FMesPointListDB, FMesPointListData}) {
        // Without the filter on the viewport the lists would fall back to the tree widget's own
        // drag and drop, and no links would be made.
        list->viewport()->installEventFilter(this);
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { MesPointLink_Pair(); });
    }
    // activated is sent for a choice by the user and not when code changes the index, so filling
    // the boxes does not start these handlers.
    connect(CBMesPointLinkField, &QComboBox::activated, this, [this] { MesPointLink_FieldChange(); });
    connect(CBGenDataField, &QComboBox::activated, this, [this] { MesPointLink_GenDataFieldChange(); });
    // Typing rebuilds only the lists. The link grid is not affected by the search and keeps its
    // focused row.
    connect(EDMesPointDBSearch, &QLineEdit::textChanged, this, [this] { RefreshMesPointLists(); });
    connect(EDMesPointDataSearch, &QLineEdit::textChanged, this, [this] { RefreshMesPointLists(); });
    connect(BTMesPointAuto, &QPushButton::clicked, this, [this] { MesPointLink_Auto(); });
    connect(BTMesPointDelete, &QPushButton::clicked, this, [this] { MesPointLink_Delete(); });
    connect(BTMesPointDeleteAll, &QPushButton::clicked, this, [this] { MesPointLink_DeleteAll(); });
    connect(BTMesPointDeleteInvalid, &QPushButton::clicked, this, [this] { MesPointLink_DeleteInvalid(); });
    connect(BTMesPointImport, &QPushButton::clicked, this, [this] { MesPointLink_ImportClick(); });
}

// Brings the whole page up to date after the source or a field choice has changed. The steps
// depend on each other: first the source values, then the preview links in an update, and last the
// lists and the grid that show them.
void TMeth_Import_MeasurementData::RefreshMesPointPage()
{
    TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
    if (SourceTable()) link->SetupDataSourceItems(SourceTable());
    // An update shows the links the import would make of the first rows.
    if (FMesImport->ImportMode == YMesImportGenData_UpdateObjects)
        FMesImport->BuildObjectTypeLinkPreview(SourceTable());
    RefreshMesPointLists();
    RefreshMesPointGrid();
}

// A change of the general-data field changes the values on the left and the objects found for the
// source rows, so the whole page is rebuilt.
void TMeth_Import_MeasurementData::MesPointLink_GenDataFieldChange()
{
    if (FInSetup) return;
    // The entry's data is used, not its visible text, which is free to be a caption.
    FMesImport->MesPointLink()->SetGenDataField(CBGenDataField->currentData().toString());
    // The grid shows the link table directly. Its views let go of the rows before the preview
    // rewrites them.
    if (FMesPointLinks) FMesPointLinks->ReleaseViews();
    RefreshMesPointPage();
}

void TMeth_Import_MeasurementData::RefreshObjectLinkLists()
{
    // The distinct values of the chosen general-data field over the objects.
    FMesPointListDB->clear();
    const TYClass_Table* content = FMesImport->Run().QueryContent.get();
    // Without queried objects, or without the chosen field among their columns, the index is -1,
    // the loop below does not run and the left list stays empty.
    const int field = content ? content->FindFieldIndex(FMesImport->MesPointLink()->GenDataField()) : -1;
    QStringList values;
    for (int i = 0; field >= 0 && i < content->GetRecordCount(); ++i) {
        const QString value = content->GetRecord(i)->GetValue(field).trimmed();
        // Many objects can share a value, but it is listed once. Values are trimmed first, so "A"
        // and "A " count as the same; empty ones are left out.
        if (!value.isEmpty() && !values.contains(value)) values << value;
    }
    for (const QString& value : values) {
        if (!SearchMatches(EDMesPointDBSearch->text(), {value})) continue;
        FMesPointListDB->AddListBoxText(value)->setData(0, Qt::UserRole, value);
    }
    FMesPointListData->clear();
    // Linked values are not left out here, unlike in the measuring-point mode: nothing is paired
    // by hand, so the list shows what the source holds.
    for (const QString& value : FMesImport->MesPointLink()->DataSourceItems) {
        if (!SearchMatches(EDMesPointDataSearch->text(), {value})) continue;
        FMesPointListData->AddListBoxText(value)->setData(0, Qt::UserRole, value);
    }
    for (TQuarvoCxTreeList* list : {FMesPointListDB, FMesPointListData})
        list->sortItems(0, Qt::AscendingOrder);
}

// Fills both lists with the entries that are still open: those not yet linked and matching the
// search text. It must therefore run after each change to the links, or a linked entry could be
// chosen again.
void TMeth_Import_MeasurementData::RefreshMesPointLists()
{
    if (GeneralDataMode()) {
        RefreshObjectLinkLists();
        return;
    }
    TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
    FMesPointListDB->clear();
    for (const QString& invid : link->INVIDs) {
        if (link->HasMesPointQuarvo(invid)) continue;
        // A point without a known name is shown by its id. The search looks at the text shown, so
        // an id is only found when it stands in for the name.
        const QString name = FMesPointNames.value(invid, invid);
        if (!SearchMatches(EDMesPointDBSearch->text(), {name})) continue;
        QTreeWidgetItem* item = FMesPointListDB->AddListBoxText(name);
        // The id goes along as the key, because MesPointLink_Pair links by id and names need not
        // be unique.
        item->setData(0, Qt::UserRole, invid);
    }
    FMesPointListData->clear();
    for (const QString& value : link->DataSourceItems) {
        if (link->HasMesPointDataSource(value)) continue;
        if (!SearchMatches(EDMesPointDataSearch->text(), {value})) continue;
        QTreeWidgetItem* item = FMesPointListData->AddListBoxText(value);
        item->setData(0, Qt::UserRole, value);
    }
    // Sorted once after filling, so the order in the link object does not matter.
    for (TQuarvoCxTreeList* list : {FMesPointListDB, FMesPointListData})
        list->sortItems(0, Qt::AscendingOrder);
}

// Builds the link grid anew instead of updating it, so a change of the rows or of the mode needs
// no further care. Callers that change the link table release the views first and call this
// afterwards.
void TMeth_Import_MeasurementData::RefreshMesPointGrid()
{
    // The views are released from the link table before the grid goes. The pointer is cleared
    // because other methods test it to see whether there is a grid.
    if (FMesPointLinks) {
        FMesPointLinks->ReleaseViews();
        delete FMesPointLinks;
        FMesPointLinks = nullptr;
    }
    TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
    FMesPointLinks = new TQuarvoCxGrid(FMesPointGridHost);
    FMesPointLinks->setObjectName(QStringLiteral("FMesPointLinks"));
    FMesPointLinks->WithoutCustomization();
    FMesPointGridHost->layout()->addWidget(FMesPointLinks);
    // Read once and captured by the drawing handler, so a grid keeps the mode it was built for
    // until the next rebuild.
    const bool objects = GeneralDataMode();
    // The link table's first column names the object in the general-data
    // modes: a general-data value, not a measuring point of the dictionary.
    if (TYClass_FieldDef* first = link->LinkItems()->FieldDefs()->Field(0)) {
        // The caption is set on the field definition of the link table itself, so it must be set
        // before the view is initialized from it.
        first->SetField_Long(GetResString(objects ? 2385 : 6681));
        if (objects) first->SetField_Dic(QString());
    }
    FMesPointLinks->Events.YGrid_OnCellDrawOptions =
        [link, objects](TQuarvoCxTableView*, TYClass_Record* ARecord, TYClass_FieldDef*, int, bool,
                        QColor& ABackground, QColor&, QString&, QFont&) {
            // Sorting makes the position on screen differ from the position in the table, so the
            // row is looked up from the record. A record that isn't in the table keeps its normal
            // colours.
            const int row = link->LinkItems()->GetRecordTableRecordIndex(ARecord);
            if (row < 0) return;
            // A previewed row without an object is not updated.
            const bool invalid = objects ? link->LinkINVID(row).isEmpty() : !link->IsValidLink(row);
            if (invalid) ABackground = MesImportColors::InvalidLink;
        };
    // The delete button works on the focused row, so its state has to follow each move of the
    // focus.
    FMesPointLinks->Events.YGrid_OnFocusedRecordChanged =
        [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*, int) { UpdateMesPointButtons(); };
    TQuarvoCxTableView* view = FMesPointLinks->QuarvoRootLevelView();
    // The list of columns is set before Initialize, which builds the view from it.
    view->FieldList() = {0, 1};
    view->Initialize(link->LinkItems(), false);
    // The preview keeps the order of the source rows; its columns fit their
    // values (the measuring points' widths come from their names).
    if (!objects) view->SetColumnSorting(link->LinkItems()->FieldDefs()->GetFieldName(0), Qt::AscendingOrder);
    if (objects) view->TableView()->resizeColumnsToContents();
    UpdateMesPointButtons();
}

// Deleting one link needs a focused row; the two buttons that work on all links need at least one
// link. The grid pointer is tested because it can be null.
void TMeth_Import_MeasurementData::UpdateMesPointButtons()
{
    const bool links = FMesImport->MesPointLink()->LinkCount() > 0;
    BTMesPointDelete->setEnabled(FMesPointLinks && FMesPointLinks->FocusedQuarvoRecord());
    BTMesPointDeleteAll->setEnabled(links);
    BTMesPointDeleteInvalid->setEnabled(links);
}

// Another link column means other source values, so the lists and the colouring of the grid are
// worked out again. The flag keeps a setting made by code from being taken for a choice by the
// user.
void TMeth_Import_MeasurementData::MesPointLink_FieldChange()
{
    if (FInSetup) return;
    TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
    link->SetLinkField(CBMesPointLinkField->currentText());
    if (FMesPointLinks) FMesPointLinks->ReleaseViews();
    RefreshMesPointPage();
}

// Links the current entries of both lists. Returns false and changes nothing when one side has no
// entry selected.
bool TMeth_Import_MeasurementData::MesPointLink_Pair()
{
    // The objects of an update are found by their values, not paired by hand.
    if (GeneralDataMode()) return false;
    const QString invid = Key(FMesPointListDB->currentItem());
    const QString value = Key(FMesPointListData->currentItem());
    if (invid.isEmpty() || value.isEmpty()) return false;
    FMesImport->MesPointLink()->AddLink(invid, value);
    // Both views change: the two entries leave the lists and a new row appears in the grid.
    RefreshMesPointLists();
    RefreshMesPointGrid();
    return true;
}

void TMeth_Import_MeasurementData::MesPointLink_Auto()
{
    // When no link could be made, the user is told and the page is left as it is.
    if (!FMesImport->MesPointLink()->AutoLink()) {
        ShowMessageDlg(GetResString(8881), GetResString(8880), mtInformation);
        return;
    }
    RefreshMesPointLists();
    RefreshMesPointGrid();
}

// Removes the focused link. The point and the source value go back to the lists, because
// RefreshMesPointLists shows whatever is not linked.
void TMeth_Import_MeasurementData::MesPointLink_Delete()
{
    TYClass_Record* focused = FMesPointLinks ? FMesPointLinks->FocusedQuarvoRecord() : nullptr;
    if (!focused) return;
    TYClass_Table* rows = FMesImport->MesPointLink()->LinkItems();
    // The index is taken while the grid is still bound to the table. After ReleaseViews the
    // focused record can no longer be asked for, and DeleteRecord needs the position in the table,
    // not the one on screen.
    const int row = rows->GetRecordTableRecordIndex(focused);
    FMesPointLinks->ReleaseViews();
    if (row >= 0) rows->DeleteRecord(row);
    RefreshMesPointLists();
    RefreshMesPointGrid();
}

// Empties the link table without a question. The views are released first, so that the grid
// doesn't draw rows that are being deleted.
void TMeth_Import_MeasurementData::MesPointLink_DeleteAll()
{
    TYClass_Table* rows = FMesImport->MesPointLink()->LinkItems();
    if (FMesPointLinks) FMesPointLinks->ReleaseViews();
    // The rows move up after each deletion, so the first one is taken until none is left.
    while (rows->GetRecordCount() > 0)
        rows->DeleteRecord(0);
    RefreshMesPointLists();
    RefreshMesPointGrid();
}

// Removes the links shown in the invalid colour and reports when there were none.
void TMeth_Import_MeasurementData::MesPointLink_DeleteInvalid()
{
    if (FMesPointLinks) FMesPointLinks->ReleaseViews();
    if (!FMesImport->MesPointLink()->DeleteInvalid())
        ShowMessageDlg(GetResString(8887), GetResString(8883), mtInformation);
    // Refreshed also when nothing was deleted, since the views have been released and the grid
    // would stay without rows.
    RefreshMesPointLists();
    RefreshMesPointGrid();
}

// The question comes before the file dialog, so a user who wants to keep the links doesn't choose
// a file for nothing. A refusal or a cancelled dialog changes nothing.
void TMeth_Import_MeasurementData::MesPointLink_ImportClick()
{
    if (!AskReplaceLinks(FMesImport->MesPointLink()->LinkCount())) return;
    QString name;
    if (!ExecuteOpenDialog(GetResString(8958), name, QStringLiteral("ImportMeasurementData"))) return;
    ImportMesPointLinkFile(name);
}

// Reads the links from the file's section and, where the file names it, the link column too. It
// asks no questions, so the caller must have settled whether existing links may be replaced.
void TMeth_Import_MeasurementData::ImportMesPointLinkFile(const QString& AFileName)
{
    TYClass_YMesImportMesPointLink* link = FMesImport->MesPointLink();
    if (FMesPointLinks) FMesPointLinks->ReleaseViews();
    const QString first =
        link->ImportLinks(SectionLines(AFileName, QStringLiteral("Import measure links")), false);
    // The first line may name the link column instead of a value.
    QString field;
    // The comparison ignores case but the source's own spelling is kept: "mespoint" in the file
    // selects the column "MESPOINT". When no column matches, the link field stays as it was.
    for (const QString& f : FImportFilePreview->GetSourceFieldNames())
        if (f.compare(first.trimmed(), Qt::CaseInsensitive) == 0) field = f;
    if (!field.isEmpty()) {
        link->SetLinkField(field);
        // The link field has just been set, so a handler that tests FInSetup must not set it a
        // second time and rebuild the page halfway through.
        QScopedValueRollback<bool> guard(FInSetup, true);
        CBMesPointLinkField->setCurrentText(field);
    }
    // The source values depend on the link column, so they are read again after it may have
    // changed and before the lists are filled from them.
    link->SetupDataSourceItems(SourceTable());
    RefreshMesPointLists();
    RefreshMesPointGrid();
}

// ---- Parameter page
// ----------------------------------------------------------------------------------------

void TMeth_Import_MeasurementData::BuildParameterPage(QWidget* APage)
{
    // Laid out like the measuring-point page, with the data type above the left list. Both pages
    // share the same helpers, signals and event filter.
    auto* grid = new QGridLayout(APage);
    CBDataType = new QComboBox(APage);
    CBDataType->setObjectName(QStringLiteral("CBDataType"));
    // A label in the same row as the combo box, hidden at first, for showing the type as plain
    // text.
    LBDataTypeName = new QLabel(APage);
    LBDataTypeName->setObjectName(QStringLiteral("LBDataTypeName"));
    LBDataTypeName->hide();
    FParameterListDB = List(APage, "FParameterListDB", 3050);
    // The parameter list shows a long name and a field name, so the single column of a list box is
    // widened to two.
    FParameterListDB->setColumnCount(2);
    FParameterListDB->setHeaderLabels({GetResString(3050), GetResString(3470)});
    FParameterListData = List(APage, "FParameterListData", 3141);
    EDParameterDBSearch = SearchEdit(APage, "EDParameterDBSearch");
    EDParameterDataSearch = SearchEdit(APage, "EDParameterDataSearch");
    auto* typeRow = new QHBoxLayout;
    LBDataTypeCaption = new QLabel(GetResString(6420) + QLatin1Char(':'), APage);
    typeRow->addWidget(LBDataTypeCaption);
    typeRow->addWidget(CBDataType, 1);
    typeRow->addWidget(LBDataTypeName, 1);
    grid->addLayout(typeRow, 0, 0);
    grid->addWidget(new QLabel(GetResString(3141) + QLatin1Char(':'), APage), 0, 1);
    grid->addWidget(new QLabel(GetResString(8879) + QLatin1Char(':'), APage), 0, 2);
    grid->addWidget(FParameterListDB, 1, 0);
    grid->addWidget(FParameterListData, 1, 1);
    grid->addWidget(EDParameterDBSearch, 2, 0);
    grid->addWidget(EDParameterDataSearch, 2, 1);
    FParameterGridHost = new QWidget(APage);
    FParameterGridHost->setObjectName(QStringLiteral("PN_ParameterLinks"));
    // A layout created with a widget as its parent installs itself there. RefreshParameterGrid
    // gets it back through layout().
    new QVBoxLayout(FParameterGridHost);
    grid->addWidget(FParameterGridHost, 1, 2);
    auto* buttons = new QHBoxLayout;
    BTParameterAuto = Button(APage, "BTParameterAuto", 8880);
    BTParameterDelete = Button(APage, "BTParameterDelete", 1324);
    BTParameterDeleteAll = Button(APage, "BTParameterDeleteAll", 8882);
    BTParameterDeleteInvalid = Button(APage, "BTParameterDeleteInvalid", 8883);
    BTParameterImport = Button(APage, "BTParameterImport", 2303);
    for (QPushButton* b : {BTParameterAuto, BTParameterDelete, BTParameterDeleteAll, BTParameterDeleteInvalid,
                           BTParameterImport})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 2);
    grid->setColumnStretch(2, 3);
    for (TQuarvoCxTreeList* list : {FParameterListDB, FParameterListData}) {
        // As on the other page, drops are only turned into links through this filter.
        list->viewport()->installEventFilter(this);
        connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { ParameterLink_Pair(); });
    }
    connect(CBDataType, &QComboBox::activated, this, [this] { ParameterLink_DataObjectTypeChange(); });
    connect(EDParameterDBSearch, &QLineEdit::textChanged, this, [this] { RefreshParameterLists(); });
    connect(EDParameterDataSearch, &QLineEdit::textChanged, this, [this] { RefreshParameterLists(); });
    connect(BTParameterAuto, &QPushButton::clicked, this, [this] { ParameterLink_Auto(); });
    connect(BTParameterDelete, &QPushButton::clicked, this, [this] { ParameterLink_Delete(); });
    connect(BTParameterDeleteAll, &QPushButton::clicked, this, [this] { ParameterLink_DeleteAll(); });
    connect(BTParameterDeleteInvalid, &QPushButton::clicked, this, [this] { ParameterLink_DeleteInvalid(); });
    connect(BTParameterImport, &QPushButton::clicked, this, [this] { ParameterLink_ImportClick(); });
}

// Sets the fields that source columns can be linked to. In the general-data modes they come from
// the definitions of the chosen object type, otherwise from the current data type, with the sample
// table's fields added when samples are imported.
void TMeth_Import_MeasurementData::SetupParameterFields()
{
    TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    if (GeneralDataMode()) {
        link->SetupObjectTypeFields(GeneralDataDefinitions(), link->DataObjectTypeDesc());
        link->CheckDataSourceUnits();
        return;
    }
    link->SetupDataTypeFields(CurrentDataType(), FMesImport->DataSource()->ImportFormat() == ymipfo_ldm);
    if (FMesImport->ImportMode == YMesImportMesData_Samples)
        link->AddSampleTableFields(FMesImport->SampleTableStructure.get(), FMesImport->SupportedSmpFields);
    // Run last, when the target fields are complete. Before the sample fields were added, a link
    // to one of them would point to a field not yet in the list.
    link->CheckLinks();
    link->CheckDataSourceUnits();
}

// The target fields come first, because the lists and the validity colours of the grid are both
// worked out from them.
void TMeth_Import_MeasurementData::RefreshParameterPage()
{
    SetupParameterFields();
    RefreshParameterLists();
    RefreshParameterGrid();
}

// Shows the parameters and source columns that are still without a link. Run it after each change
// to the links, the target fields or a search text.
void TMeth_Import_MeasurementData::RefreshParameterLists()
{
    TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    FParameterListDB->clear();
    // Can be null, in which case no entry is coloured.
    const TYClass_MeasurementDataType* type = CurrentDataType();
    if (const TYClass_FieldDefs* fields = link->DataObjectTypeFields()) {
        for (int i = 0; i < fields->Count(); ++i) {
            const TYClass_FieldDef* f = fields->Field(i);
            if (link->HasDatabaseParameter(f->Field_Name())) continue;
            // The search covers both columns, so a parameter is found by its long name as well as
            // by its field name.
            if (!SearchMatches(EDParameterDBSearch->text(), {f->Field_Long(), f->Field_Name()})) continue;
            QTreeWidgetItem* item = FParameterListDB->AddListBoxText(f->Field_Long());
            item->setText(1, f->Field_Name());
            // The field name is the key, as ParameterLink_Pair looks the target up by it. The long
            // name is only for reading.
            item->setData(0, Qt::UserRole, f->Field_Name());
            // Fields beyond the data type's own parameters in blue.
            if (type && !type->MESPARAM_DATTYPE_HasField(f->Field_Name()) &&
                f->Field_Name().startsWith(QLatin1Char('#')))
                for (int c = 0; c < 2; ++c)
                    item->setForeground(c, MesImportColors::ForeignField);
        }
    }
    FParameterListData->clear();
    for (const TQuarvoTextItem& column : link->DataSourceItems) {
        if (link->HasParameterDataSource(column.Text)) continue;
        if (!SearchMatches(EDParameterDataSearch->text(), {column.Text})) continue;
        QTreeWidgetItem* item = FParameterListData->AddListBoxText(column.Text);
        item->setData(0, Qt::UserRole, column.Text);
        // The tooltip shows contents of the column from the file preview, which helps when the
        // column's name says little.
        item->setToolTip(0, FImportFilePreview->GetFieldContents(column.Text));
    }
}

// Replaces the grid in its host, as RefreshMesPointGrid does. In addition, a click on a cell of
// the factor column opens the factor for editing.
void TMeth_Import_MeasurementData::RefreshParameterGrid()
{
    if (FParameterLinks) {
        FParameterLinks->ReleaseViews();
        delete FParameterLinks;
        FParameterLinks = nullptr;
    }
    TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    FParameterLinks = new TQuarvoCxGrid(FParameterGridHost);
    FParameterLinks->setObjectName(QStringLiteral("FParameterLinks"));
    FParameterLinks->WithoutCustomization();
    FParameterGridHost->layout()->addWidget(FParameterLinks);
    FParameterLinks->Events.YGrid_OnCellDrawOptions =
        [link](TQuarvoCxTableView*, TYClass_Record* ARecord, TYClass_FieldDef*, int AFieldIndex, bool,
               QColor& ABackground, QColor& AText, QString&, QFont&) {
            // Looked up from the record because the view is sorted, so screen and table positions
            // differ.
            const int row = link->LinkItems()->GetRecordTableRecordIndex(ARecord);
            if (row < 0) return;
            if (!link->IsValidLink(row)) ABackground = MesImportColors::InvalidLink;
            // Field 4 is the factor. Its text gets another colour when the factor follows from the
            // units, which is also when ParameterLink_EditFactor refuses to change it.
            if (AFieldIndex == 4 && link->ParameterUCSConvertable(row))
                AText = MesImportColors::ConvertedFactor;
        };
    FParameterLinks->Events.YGrid_OnFocusedRecordChanged =
        [this](TQuarvoCxTableView*, TYClass_Table*, TYClass_Record*, int) { UpdateParameterButtons(); };
    FParameterLinks->Events.YGrid_OnCellClick = [this, link](TQuarvoCxTableView*, TYClass_Record* ARecord,
                                                             int AFieldIndex, const QRect&) {
        // The index is that of the field in the link table, not the place of the column on screen.
        // A record that isn't found gives a negative row, which ParameterLink_EditFactor turns
        // away.
        if (AFieldIndex == 4) ParameterLink_EditFactor(link->LinkItems()->GetRecordTableRecordIndex(ARecord));
    };
    TQuarvoCxTableView* view = FParameterLinks->QuarvoRootLevelView();
    // The order of the columns on screen, given as field indexes of the link table: field 3 comes
    // before field 2, and the factor, field 4, stands last.
    view->FieldList() = {0, 1, 3, 2, 5, 4};
    view->Initialize(link->LinkItems(), false);
    view->SetColumnSorting(link->LinkItems()->FieldDefs()->GetFieldName(0), Qt::AscendingOrder);
    UpdateParameterButtons();
}

// Same rule as for the measuring points: one focused row to delete one link, at least one link for
// the other two buttons.
void TMeth_Import_MeasurementData::UpdateParameterButtons()
{
    const bool links = FMesImport->ParameterLink()->LinkCount() > 0;
    BTParameterDelete->setEnabled(FParameterLinks && FParameterLinks->FocusedQuarvoRecord());
    BTParameterDeleteAll->setEnabled(links);
    BTParameterDeleteInvalid->setEnabled(links);
}

// The chosen type decides which target fields exist, so they are set up again and the existing
// links are checked with them.
void TMeth_Import_MeasurementData::ParameterLink_DataObjectTypeChange()
{
    if (FInSetup) return;
    FMesImport->ParameterLink()->SetDataObjectTypeDesc(CBDataType->currentData().toString());
    RefreshParameterPage();
}

// Links the current entries of both lists with a factor of 1. Returns false without a change when
// a side has no selection.
bool TMeth_Import_MeasurementData::ParameterLink_Pair()
{
    const QString target = Key(FParameterListDB->currentItem());
    const QString source = Key(FParameterListData->currentItem());
    if (target.isEmpty() || source.isEmpty()) return false;
    TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    const TYClass_FieldDefs* fields = link->DataObjectTypeFields();
    const int index = fields ? fields->FindFieldIndex(target) : -1;
    // With the field definition at hand the link is made from the definition; otherwise the name
    // alone has to do.
    if (index >= 0)
        link->AddLink(fields->Field(index), source, QStringLiteral("1"));
    else
        link->AddLink(target, source, QStringLiteral("1"));
    RefreshParameterLists();
    RefreshParameterGrid();
    return true;
}

void TMeth_Import_MeasurementData::ParameterLink_Auto()
{
    // The lists and the grid are only rebuilt when at least one link was made.
    if (!FMesImport->ParameterLink()->AutoLink()) {
        ShowMessageDlg(GetResString(8881), GetResString(8880), mtInformation);
        return;
    }
    RefreshParameterLists();
    RefreshParameterGrid();
}

// Works like MesPointLink_Delete, with the same order: find the row, release the views, delete,
// rebuild.
void TMeth_Import_MeasurementData::ParameterLink_Delete()
{
    TYClass_Record* focused = FParameterLinks ? FParameterLinks->FocusedQuarvoRecord() : nullptr;
    if (!focused) return;
    TYClass_Table* rows = FMesImport->ParameterLink()->LinkItems();
    const int row = rows->GetRecordTableRecordIndex(focused);
    FParameterLinks->ReleaseViews();
    if (row >= 0) rows->DeleteRecord(row);
    RefreshParameterLists();
    RefreshParameterGrid();
}

void TMeth_Import_MeasurementData::ParameterLink_DeleteAll()
{
    TYClass_Table* rows = FMesImport->ParameterLink()->LinkItems();
    if (FParameterLinks) FParameterLinks->ReleaseViews();
    // Always the first row, since the remaining ones move up.
    while (rows->GetRecordCount() > 0)
        rows->DeleteRecord(0);
    RefreshParameterLists();
    RefreshParameterGrid();
}

// The message appears when no link was invalid. The rebuild follows in both cases, because the
// grid has already let go of its rows.
void TMeth_Import_MeasurementData::ParameterLink_DeleteInvalid()
{
    if (FParameterLinks) FParameterLinks->ReleaseViews();
    if (!FMesImport->ParameterLink()->DeleteInvalid())
        ShowMessageDlg(GetResString(8887), GetResString(8883), mtInformation);
    RefreshParameterLists();
    RefreshParameterGrid();
}

// Asks about existing links first and opens the dialog only after a yes, so leaving either one
// keeps the links as they are.
void TMeth_Import_MeasurementData::ParameterLink_ImportClick()
{
    if (!AskReplaceLinks(FMesImport->ParameterLink()->LinkCount())) return;
    QString name;
    if (!ExecuteOpenDialog(GetResString(8958), name, QStringLiteral("ImportMeasurementData"))) return;
    ImportParameterLinkFile(name);
}

void TMeth_Import_MeasurementData::ImportParameterLinkFile(const QString& AFileName)
{
    if (FParameterLinks) FParameterLinks->ReleaseViews();
    // The two kinds of import keep their parameter links under different section names, so one
    // file can hold both.
    const QString section =
        GeneralDataMode() ? QStringLiteral("Import columns") : QStringLiteral("Import parameter links");
    FMesImport->ParameterLink()->ImportLinks(SectionLines(AFileName, section));
    // The imported links bring in other pairs of target and source, so the units are compared
    // again before the grid shows the factors.
    FMesImport->ParameterLink()->CheckDataSourceUnits();
    RefreshParameterLists();
    RefreshParameterGrid();
}

// Lets the user change the factor of one link and writes it back as text. Only numeric targets
// whose factor doesn't come from a unit conversion can be edited; for the others the click has no
// effect.
void TMeth_Import_MeasurementData::ParameterLink_EditFactor(int ARow)
{
    TYClass_YMesImportParameterLink* link = FMesImport->ParameterLink();
    // A click can arrive with -1 for a record that isn't in the table, so the row is checked
    // before anything reads it.
    if (ARow < 0 || ARow >= link->LinkCount() || link->ParameterUCSConvertable(ARow)) return;
    const TYClass_FieldDefs* fields = link->DataObjectTypeFields();
    // Field 1 of the link holds the name of the target. A target that isn't among the current
    // fields gives -1 and can't be edited.
    const int index = fields ? fields->FindFieldIndex(link->LinkValue(ARow, 1)) : -1;
    if (index < 0 || !fields->Field(index)->IsNumeric()) return;
    bool ok = false;
    double factor = link->LinkValue(ARow, 4).toDouble(&ok);
    if (!ok) factor = 1;
    const QString caption = fields->Field(index)->Field_Long();
    // InputFactor, when set, answers in place of the dialog. It gets the same variable to change
    // and the same caption, and its result counts as the confirmation.
    const bool confirmed = InputFactor ? InputFactor(factor, caption)
                                       : InputRealDlg(factor, caption, GetResString(6461) + QLatin1Char(':'),
                                                      0, 0, 4, 1, QCursor::pos());
    if (!confirmed) return;
    link->LinkItems()->GetRecord(ARow)->SetValue(4, FloatToStrGeneralPoint(factor));
    // Only a cell has changed and no link was added or removed, so the grid is told to redraw and
    // neither it nor the lists are rebuilt.
    if (FParameterLinks) FParameterLinks->DataChanged();
}
