/*
 * Builds and runs a three-page window that reads rows from a file, links its columns to the fields
 * of an object table, previews the result and turns it into an object group. The widgets hold
 * little themselves: settings, links and prepared data live in FModel, and the handlers write to
 * it and then redraw from it. TB_ClassClick drives the page changes and builds each grid for the
 * page that shows it. Grids are freed before the tables behind them are changed, and FInSetup
 * silences handlers while code, not the user, sets the controls. A configuration can be stored and
 * read back, checked in full before it replaces anything.
 */
#include "ui/queries/TMeth_ImportObjectGroup.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "model/measurements/import/TYClass_ImportObjectGroup.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/queries/QuarvoImportFilePreview.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A search text matches when it is empty after trimming or is contained,
// ignoring case, in the long name or the field name.
bool GroupImportSearchMatch(const QString& ASearch, const QString& ALong, const QString& AName)
{
    // Only the ends are trimmed, so " dep " finds the long name "Depth", while a space inside the
    // search text still has to match.
    const QString s = ASearch.trimmed();
    return s.isEmpty() || ALong.contains(s, Qt::CaseInsensitive) || AName.contains(s, Qt::CaseInsensitive);
}

// AText is the number of a string resource, and AName becomes the Qt object name. AParent owns the
// button, so callers need not delete it.
QPushButton* GroupImportButton(QWidget* AParent, const char* AName, quint32 AText)
{
    auto* b = new QPushButton(GetResString(AText), AParent);
    b->setObjectName(QString::fromLatin1(AName));
    return b;
}

// Drops between the two lists of the object-link page: the list's own
// current entry and the entry under the drop make a link.
class TGroupImportDropFilter : public QObject {
public:
    // AParent is the list whose viewport gets watched. As the QObject parent it also deletes the
    // filter, so the callback lives as long as that list does.
    TGroupImportDropFilter(QObject* AParent, std::function<void(QWidget* ASource, QPoint APos)> ADrop)
        : QObject(AParent), FDrop(std::move(ADrop))
    {
    }
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override
    {
        // Drag-enter and drag-move events both derive from QDropEvent, so one cast serves both. A
        // drag must be accepted here, or Qt will not deliver the drop.
        if (AEvent->type() == QEvent::DragEnter || AEvent->type() == QEvent::DragMove) {
            auto* e = static_cast<QDropEvent*>(AEvent);
            // AWatched is the viewport and its parent is the list itself, which is also what Qt
            // reports as the source of a drag begun there. A drag over its own list, or one from
            // another application (null source), is therefore left to the list's normal handling.
            if (e->source() && e->source() != AWatched->parent()) {
                e->acceptProposedAction();
                return true;
            }
        }
        // Returning true keeps the drop from the list, which would otherwise insert the dragged
        // entry as a new row. A drop from the same list also gets here, but the callback finds no
        // matching pair of lists and makes no link.
        if (AEvent->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(AEvent);
            if (auto* source = qobject_cast<QWidget*>(e->source())) FDrop(source, e->position().toPoint());
            e->acceptProposedAction();
            return true;
        }
        return false;
    }

private:
    std::function<void(QWidget*, QPoint)> FDrop;
};

}  // namespace

// The state is compared as text because it comes straight from a record value. "1" gives light
// green, "2" light violet, and anything else, an empty value included, gives white.
QColor ImportObjectGroupStateColor(const QString& AState)
{
    if (AState == QLatin1String("1")) return QColor(0xD7, 0xE3, 0xBC);
    if (AState == QLatin1String("2")) return QColor(0xB2, 0xA2, 0xC7);
    return QColor(0xFF, 0xFF, 0xFF);
}

TMeth_ImportObjectGroup::TMeth_ImportObjectGroup(QWidget* AParent) : TQuarvoMethodForm(AParent)
{
    setObjectName(QStringLiteral("TMeth_ImportObjectGroup"));
    MIdent = CWT_ImportObjectGroup;
    setWindowTitle(GetResString(4484));
    resize(980, 700);
}

// The grids are children of panels, and Qt deletes those in the base class destructor, after the
// members of this class are gone. Freeing the grids here releases their views while the tables
// they show still exist. Both calls do nothing if DoneMethodForm has already freed them.
TMeth_ImportObjectGroup::~TMeth_ImportObjectGroup()
{
    FreeLinkGrid();
    FreeImportGrid();
}

void TMeth_ImportObjectGroup::InitMethodForm()
{
    // The model comes first because building the pages installs handlers that use it, and
    // TB_ClassClick below runs before this method ends.
    FModel = TY_Quarvo::CreateRoot<TYClass_ImportObjectGroup>();
    auto* layout = new QVBoxLayout(this);
    auto* pageRow = new QHBoxLayout;
    TBGroup = new QButtonGroup(this);
    TBGroup->setExclusive(true);
    // Each row holds the address of a member pointer, so the loop can create the button and store
    // it in that member. The order of the rows sets the button ids 0, 1 and 2.
    const struct {
        TQuarvoSpeedButton** Button;
        const char* Name;
        quint32 Text;
        int Image;
    } pageButtons[] = {{&TB_DataSource, "TB_DataSource", 3141, 25},
                       {&TB_ObjectLink, "TB_ObjectLink", 4140, 249},
                       {&TB_Execute, "TB_Execute", 2303, 374}};
    int page = 0;
    for (const auto& b : pageButtons) {
        auto* button = new TQuarvoSpeedButton(this);
        button->setObjectName(QString::fromLatin1(b.Name));
        button->QuarvoSetup(0, 0, nullptr, b.Image, 0, page, 1);
        button->setText(GetResString(b.Text));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setMinimumSize(140, 28);
        // The id given here is later used as the index into Pages, so the rows above and the
        // addWidget calls on Pages must keep the same order.
        TBGroup->addButton(button, page++);
        pageRow->addWidget(button);
        *b.Button = button;
    }
    pageRow->addStretch(1);
    layout->addLayout(pageRow);
    LBHelp = new QLabel(this);
    LBHelp->setObjectName(QStringLiteral("LBHelp"));
    LBHelp->setWordWrap(true);
    layout->addWidget(LBHelp);
    Pages = new QStackedWidget(this);
    Pages->addWidget(BuildDataSourcePage());
    Pages->addWidget(BuildObjectLinkPage());
    Pages->addWidget(BuildExecutePage());
    layout->addWidget(Pages, 1);
    auto* bottom = new QHBoxLayout;
    BTLoadConfig = GroupImportButton(this, "BTLoadConfig", 8943);
    BTSaveConfig = GroupImportButton(this, "BTSaveConfig", 8944);
    ButtonCancel = GroupImportButton(this, "ButtonCancel", 1659);
    ButtonHelp = GroupImportButton(this, "ButtonHelp", 2684);
    bottom->addWidget(BTLoadConfig);
    bottom->addWidget(BTSaveConfig);
    bottom->addStretch(1);
    bottom->addWidget(ButtonCancel);
    bottom->addWidget(ButtonHelp);
    layout->addLayout(bottom);
    TB_DataSource->setChecked(true);
    // Called directly to set the help text and the first page. Pages is not visible yet, so the
    // branch of TB_ClassClick that opens a file is not taken. The signals are connected after
    // this, so the setup triggers none of these handlers.
    TB_ClassClick(0);

    connect(TBGroup, &QButtonGroup::idClicked, this, [this](int AID) { TB_ClassClick(AID); });
    connect(BTLoadConfig, &QPushButton::clicked, this, [this] { BTLoadConfigClick(); });
    connect(BTSaveConfig, &QPushButton::clicked, this, [this] { BTSaveConfigClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { CallHelp(); });
    // The size the window opens with is the least it may take.
    setMinimumSize(size().boundedTo(QSize(980, 700)));
}

// The preview is configured before its callbacks are assigned, so these settings cannot reach
// PreviewChange.
QWidget* TMeth_ImportObjectGroup::BuildDataSourcePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PageDataSource"));
    auto* layout = new QVBoxLayout(page);
    Preview = new TQuarvoImportFilePreview(page);
    Preview->SetRegistryKey(QStringLiteral("OBJECTGROUPIMPORT"));
    Preview->SetSelectAllRecords(false);
    Preview->SetAllowDelete(true);
    Preview->SetFormatOptionsVisible(false);
    layout->addWidget(Preview, 1);
    Preview->OnChange = [this] { PreviewChange(); };
    // The date format goes to the model on its own path, since PreviewChange does not copy it. The
    // FInSetup check keeps LoadConfiguration from writing back a value it is just putting into the
    // control.
    Preview->OnDateFormatChange = [this] {
        if (!FInSetup) FModel->DataSource()->SetDateFormat(Preview->GetDateFormat());
    };
    Preview->OnExcelOpened = [this] { PreviewChange(); };
    return page;
}

QWidget* TMeth_ImportObjectGroup::BuildObjectLinkPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PageObjectLink"));
    auto* layout = new QGridLayout(page);
    auto* tableRow = new QHBoxLayout;
    tableRow->addWidget(new QLabel(GetResString(1946) + QLatin1Char(':'), page));
    CBObjectTable = new QComboBox(page);
    CBObjectTable->setObjectName(QStringLiteral("CBObjectTable"));
    CBObjectTable->setMinimumWidth(260);
    tableRow->addWidget(CBObjectTable);
    tableRow->addStretch(1);
    layout->addLayout(tableRow, 0, 0, 1, 2);

    EDObjectLinkSearch = new QLineEdit(page);
    EDObjectLinkSearch->setObjectName(QStringLiteral("EDObjectLinkSearch"));
    TVTargetFields = new QTreeWidget(page);
    TVTargetFields->setObjectName(QStringLiteral("TVTargetFields"));
    // Column 0 shows the long name and column 1 the field name. Links are made from column 1, so
    // its position matters to LinkSelected and to the drop handler.
    TVTargetFields->setColumnCount(2);
    TVTargetFields->setHeaderLabels({GetResString(3050), GetResString(3470)});
    TVTargetFields->setRootIsDecorated(false);
    TVTargetFields->setSortingEnabled(true);
    TVTargetFields->sortByColumn(0, Qt::AscendingOrder);
    TVTargetFields->setDragEnabled(true);
    TVTargetFields->setDragDropMode(QAbstractItemView::DragDrop);
    EDObjectLinkDataSearch = new QLineEdit(page);
    EDObjectLinkDataSearch->setObjectName(QStringLiteral("EDObjectLinkDataSearch"));
    LBSourceFields = new QListWidget(page);
    LBSourceFields->setObjectName(QStringLiteral("LBSourceFields"));
    LBSourceFields->setDragEnabled(true);
    LBSourceFields->setDragDropMode(QAbstractItemView::DragDrop);
    auto* targetBox = new QVBoxLayout;
    targetBox->addWidget(EDObjectLinkSearch);
    targetBox->addWidget(TVTargetFields, 1);
    auto* sourceBox = new QVBoxLayout;
    sourceBox->addWidget(new QLabel(GetResString(3141), page));
    sourceBox->addWidget(EDObjectLinkDataSearch);
    sourceBox->addWidget(LBSourceFields, 1);
    layout->addLayout(targetBox, 1, 0);
    layout->addLayout(sourceBox, 1, 1);

    auto* linkBox = new QVBoxLayout;
    linkBox->addWidget(new QLabel(GetResString(8879) + QLatin1Char(':'), page));
    // Only an empty panel with a layout is made here. BuildLinkGrid puts the grid into it and
    // FreeLinkGrid takes it out again.
    PNLinkGrid = new QWidget(page);
    PNLinkGrid->setObjectName(QStringLiteral("PNLinkGrid"));
    auto* gridLayout = new QVBoxLayout(PNLinkGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    linkBox->addWidget(PNLinkGrid, 1);
    auto* linkButtons = new QHBoxLayout;
    BTObjectLinkAuto = GroupImportButton(page, "BTObjectLinkAuto", 8880);
    BTObjectLinkDelete = GroupImportButton(page, "BTObjectLinkDelete", 1324);
    BTObjectLinkDeleteAll = GroupImportButton(page, "BTObjectLinkDeleteAll", 8882);
    BTObjectLinkDeleteInvalid = new TQuarvoSpeedButton(page);
    BTObjectLinkDeleteInvalid->setObjectName(QStringLiteral("BTObjectLinkDeleteInvalid"));
    BTObjectLinkDeleteInvalid->QuarvoSetup(0, 0, nullptr, 1, 8883, 0, 0);
    auto* legend = new QLabel(GetResString(8884), page);
    legend->setObjectName(QStringLiteral("LBInvalidLinks"));
    legend->setAutoFillBackground(true);
    QPalette p = legend->palette();
    // The legend has the same background that BuildLinkGrid gives to the cells of invalid links,
    // so the label explains the colour.
    p.setColor(QPalette::Window, kImportObjectGroupInvalidLink);
    legend->setPalette(p);
    for (QWidget* w : std::initializer_list<QWidget*>{
             BTObjectLinkAuto, BTObjectLinkDelete, BTObjectLinkDeleteAll, BTObjectLinkDeleteInvalid, legend})
        linkButtons->addWidget(w);
    linkButtons->addStretch(1);
    linkBox->addLayout(linkButtons);
    layout->addLayout(linkBox, 2, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setRowStretch(2, 1);

    connect(CBObjectTable, &QComboBox::currentIndexChanged, this, [this] { ObjectLink_TableChange(); });
    // Typing in a search box refills just the list it belongs to. The links and the other list
    // stay as they are.
    connect(EDObjectLinkSearch, &QLineEdit::textChanged, this, [this] { FillTargetList(); });
    connect(EDObjectLinkDataSearch, &QLineEdit::textChanged, this, [this] { FillSourceList(); });
    connect(TVTargetFields, &QTreeWidget::itemDoubleClicked, this, [this] { LinkSelected(); });
    connect(LBSourceFields, &QListWidget::itemDoubleClicked, this, [this] { LinkSelected(); });
    connect(BTObjectLinkAuto, &QPushButton::clicked, this, [this] { ObjectLink_Auto(); });
    connect(BTObjectLinkDelete, &QPushButton::clicked, this, [this] { ObjectLink_Delete(); });
    connect(BTObjectLinkDeleteAll, &QPushButton::clicked, this, [this] { ObjectLink_DeleteAll(); });
    connect(BTObjectLinkDeleteInvalid, &QToolButton::clicked, this, [this] { ObjectLink_DeleteInvalid(); });
    // Handles both directions: the entry under the pointer comes from the target list, the dragged
    // one from the current entry of the source list. A drop on empty space, or without a current
    // entry, returns early. Both texts are copied into local strings first, because AddLink ends
    // up clearing both lists.
    const auto drop = [this](QWidget* ASource, QWidget* ATarget, QPoint APos) {
        QString field, source;
        if (ATarget == TVTargetFields->viewport() && ASource == LBSourceFields) {
            QTreeWidgetItem* t = TVTargetFields->itemAt(APos);
            if (!t || !LBSourceFields->currentItem()) return;
            field = t->text(1);
            source = LBSourceFields->currentItem()->text();
        } else if (ATarget == LBSourceFields->viewport() && ASource == TVTargetFields) {
            QListWidgetItem* s = LBSourceFields->itemAt(APos);
            if (!s || !TVTargetFields->currentItem()) return;
            field = TVTargetFields->currentItem()->text(1);
            source = s->text();
        }
        if (!field.isEmpty() && !source.isEmpty()) AddLink(field, source);
    };
    // The lambda adds the viewport to the filter's callback, so the shared handler knows where the
    // drop landed. The position is relative to that viewport, which is what itemAt expects.
    TVTargetFields->viewport()->installEventFilter(new TGroupImportDropFilter(
        TVTargetFields, [this, drop](QWidget* S, QPoint P) { drop(S, TVTargetFields->viewport(), P); }));
    LBSourceFields->viewport()->installEventFilter(new TGroupImportDropFilter(
        LBSourceFields, [this, drop](QWidget* S, QPoint P) { drop(S, LBSourceFields->viewport(), P); }));
    return page;
}

QWidget* TMeth_ImportObjectGroup::BuildExecutePage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("PageExecute"));
    auto* layout = new QVBoxLayout(page);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(GetResString(8923) + QLatin1Char(':'), page));
    CBPreviewFilter = new QComboBox(page);
    CBPreviewFilter->setObjectName(QStringLiteral("CBPreviewFilter"));
    // One entry is added for each row of ImportObjectGroupFilters, in order.
    // Execute_CBPreviewFilterChange uses the combo index as the array index, so the entries must
    // not be sorted or mixed with others.
    for (const TImportObjectGroupFilter& f : ImportObjectGroupFilters)
        CBPreviewFilter->addItem(GetResString(f.LongText));
    CBPreviewFilter->setCurrentIndex(0);
    filterRow->addWidget(CBPreviewFilter);
    filterRow->addStretch(1);
    layout->addLayout(filterRow);
    LBPreviewInfo = new QLabel(page);
    LBPreviewInfo->setObjectName(QStringLiteral("LBPreviewInfo"));
    LBPreviewInfo->setVisible(false);
    layout->addWidget(LBPreviewInfo);
    PNImportGrid = new QWidget(page);
    PNImportGrid->setObjectName(QStringLiteral("PNImportGrid"));
    auto* gridLayout = new QVBoxLayout(PNImportGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PNImportGrid, 1);
    // The protocol panel shares the page with the import grid panel. ShowProtocol shows one and
    // hides the other, starting with the protocol hidden.
    PNProtocol = new QWidget(page);
    PNProtocol->setObjectName(QStringLiteral("PNProtocol"));
    auto* protocolLayout = new QVBoxLayout(PNProtocol);
    protocolLayout->setContentsMargins(0, 0, 0, 0);
    protocolLayout->addWidget(new QLabel(GetResString(6634) + QLatin1Char(':'), PNProtocol));
    MEProtocol = new QPlainTextEdit(PNProtocol);
    MEProtocol->setObjectName(QStringLiteral("MEProtocol"));
    MEProtocol->setReadOnly(true);
    protocolLayout->addWidget(MEProtocol, 1);
    BTSaveProtocol = GroupImportButton(PNProtocol, "BTSaveProtocol", 8956);
    protocolLayout->addWidget(BTSaveProtocol, 0, Qt::AlignLeft);
    PNProtocol->setVisible(false);
    layout->addWidget(PNProtocol, 1);

    auto* options = new QHBoxLayout;
    auto* compare = new QGroupBox(GetResString(4487), page);
    auto* compareLayout = new QVBoxLayout(compare);
    CBCase = new QCheckBox(GetResString(2610), compare);
    CBCase->setObjectName(QStringLiteral("CBCase"));
    compareLayout->addWidget(CBCase);
    auto* execution = new QGroupBox(GetResString(5963), page);
    auto* executionLayout = new QHBoxLayout(execution);
    executionLayout->addWidget(new QLabel(GetResString(4504) + QLatin1Char(':'), execution));
    EDGroupName = new QLineEdit(execution);
    EDGroupName->setObjectName(QStringLiteral("EDGroupName"));
    executionLayout->addWidget(EDGroupName, 1);
    BTExecuteNow = GroupImportButton(execution, "BTExecuteNow", 8930);
    executionLayout->addWidget(BTExecuteNow);
    options->addWidget(compare);
    options->addWidget(execution, 1);
    layout->addLayout(options);

    // clicked is emitted for user action and not by setChecked, so filling the box from the model
    // does not rebuild the preview.
    connect(CBCase, &QCheckBox::clicked, this, [this] { Execute_CaseClick(); });
    connect(CBPreviewFilter, &QComboBox::currentIndexChanged, this,
            [this] { Execute_CBPreviewFilterChange(); });
    connect(BTExecuteNow, &QPushButton::clicked, this, [this] { Execute_ExecuteNowClick(); });
    connect(BTSaveProtocol, &QPushButton::clicked, this, [this] { Execute_SaveProtocolClick(); });
    return page;
}

// The help topic follows the visible page. The default covers page 0 and also the time before
// Pages exists, for which CurrentPage reports 0.
qint32 TMeth_ImportObjectGroup::GetHelpID() const
{
    switch (CurrentPage()) {
    case 1: return 10847;
    case 2: return 10852;
    default: return 10842;
    }
}

int TMeth_ImportObjectGroup::CurrentPage() const
{
    return Pages ? Pages->currentIndex() : 0;
}

// Ties the window to the node it was opened from. Returns false if the node is not a
// TYOMDB_Objects or has no database, and then the model and the table list are left untouched.
bool TMeth_ImportObjectGroup::PrepareNode()
{
    auto* node = dynamic_cast<TYOMDB_Objects*>(YOMClass());
    if (!node) return false;
    Database = node->GetDatabase();
    if (!Database) return false;
    ProjectID = node->PRJ_ID();
    // Has to come before FillObjectTables, which takes the display name of the first entry from
    // this structure, and before ObjectTableStructure, which returns it for LOCREG.
    FRegisterStructure = Database->DatabaseSystemStructure(QStringLiteral("LOCREG"));
    FillObjectTables();
    // The table already named in the model is kept if the list offers it, otherwise LOCREG is
    // chosen. An empty name in a new model thus ends up as LOCREG.
    const QString wanted = FModel->ObjectLink()->TableDesc();
    SelectObjectTable(CBObjectTable->findData(wanted) >= 0 ? wanted : QStringLiteral("LOCREG"));
    if (CBObjectTable->currentIndex() < 0 && CBObjectTable->count() > 0) CBObjectTable->setCurrentIndex(0);
    // Selecting the table above ran with FInSetup set, so ObjectLink_TableChange did nothing. The
    // model therefore gets the chosen table and its fields here.
    FModel->ObjectLink()->SetTableDesc(CBObjectTable->currentData().toString());
    FModel->ObjectLink()->SetupTableFields(ObjectTableStructure(FModel->ObjectLink()->TableDesc()));
    return true;
}

void TMeth_ImportObjectGroup::DoneMethodForm()
{
    FreeLinkGrid();
    FreeImportGrid();
}

// Fills the combo box with LOCREG first and then the core table of each object type. The shown
// text is the display name and the item data the descriptor, which the rest of the code uses for
// lookups.
void TMeth_ImportObjectGroup::FillObjectTables()
{
    // The old value is saved and put back at the end instead of setting false, so a caller that is
    // itself in setup stays in setup. Without the flag, clear and addItem would change the current
    // index and run ObjectLink_TableChange.
    const bool setup = FInSetup;
    FInSetup = true;
    CBObjectTable->clear();
    QString registerName = FRegisterStructure && FRegisterStructure->Description()
                               ? FRegisterStructure->Description()->DisplayNameCLDefault()
                               : QString();
    CBObjectTable->addItem(registerName.isEmpty() ? QStringLiteral("LOCREG") : registerName,
                           QStringLiteral("LOCREG"));
    if (const TYClass_ObjectTypeDefinitions* defs = Database ? ObjectTypeDefinitionsOf(*Database) : nullptr) {
        std::vector<TYClass_ObjectType*> types;
        defs->GetObjectTypes(types);
        for (const TYClass_ObjectType* type : types) {
            const TYClass_TableStructure* s = defs->FindObjectTypeCoreStructure(type->Descriptor(), 1);
            // Types without a described core structure are left out, as there would be no
            // descriptor to select them by.
            if (!s || !s->Description()) continue;
            const QString desc = s->Description()->Tab_Desc();
            // Two types that share a core table give one entry: the second time, findData already
            // finds the descriptor. The same test stops a second LOCREG.
            if (desc.isEmpty() || CBObjectTable->findData(desc) >= 0) continue;
            const QString shown = s->Description()->DisplayNameCLDefault();
            CBObjectTable->addItem(shown.isEmpty() ? desc : shown, desc);
        }
    }
    FInSetup = setup;
}

// Selects an entry without telling the model, so the caller has to update FModel itself. A
// descriptor not in the list gives index -1, which clears the selection.
void TMeth_ImportObjectGroup::SelectObjectTable(const QString& ADescriptor)
{
    const bool setup = FInSetup;
    FInSetup = true;
    CBObjectTable->setCurrentIndex(CBObjectTable->findData(ADescriptor));
    FInSetup = setup;
}

// LOCREG is matched without regard to case and answered from FRegisterStructure, which keeps
// ownership of the result. Other descriptors are looked up in the object type definitions. Returns
// null if there is no database or no definitions.
TYClass_TableStructure* TMeth_ImportObjectGroup::ObjectTableStructure(const QString& ADescriptor) const
{
    if (ADescriptor.compare(QLatin1String("LOCREG"), Qt::CaseInsensitive) == 0)
        return FRegisterStructure.get();
    const TYClass_ObjectTypeDefinitions* defs = Database ? ObjectTypeDefinitionsOf(*Database) : nullptr;
    return defs ? defs->FindDefinitionsCoreStructure(ADescriptor) : nullptr;
}

// Carries the state of the preview into the model. The link page is not redrawn here:
// TB_ClassClick reads the source names again when that page is opened.
void TMeth_ImportObjectGroup::PreviewChange()
{
    if (FInSetup || !FModel) return;
    FModel->DataSource()->SetFirstLineHeader(Preview->FirstLineHeader());
    FModel->DataSource()->SetTableName(Preview->ImportTable());
    RefreshSourceFieldNames();
    setWindowTitle(GetResString(4484) + QStringLiteral(": ") + Preview->ImportFile());
}

// Without loaded data the list becomes empty, so the link page does not offer columns of a file
// that is no longer there.
void TMeth_ImportObjectGroup::RefreshSourceFieldNames()
{
    FModel->ObjectLink()->DataSourceItems =
        Preview->Helper()->GetHasImportData() ? Preview->Helper()->GetSourceFieldNames() : QStringList();
}

void TMeth_ImportObjectGroup::TB_ClassClick(int APage)
{
    // The data-source button on its own page without data opens a file.
    if (APage == 0 && CurrentPage() == 0 && Pages->isVisible() && !Preview->Helper()->GetHasImportData()) {
        Preview->OpenFile();
        return;
    }
    // Both grids go on each page change, also when the current page is clicked again. The pages
    // below then build their grid anew from the current state of the model.
    FreeLinkGrid();
    FreeImportGrid();
    Pages->setCurrentIndex(APage);
    // A click has already checked the button, but a call from code has not, so it is done here for
    // both.
    if (QAbstractButton* b = TBGroup->button(APage)) b->setChecked(true);
    switch (APage) {
    case 1:
        LBHelp->setText(GetResString(4521) + QLatin1Char(' ') +
                        GetResStringFmt(8892, {GetResString(1946), GetResString(3141)}));
        // The names must be current before the page is rebuilt, since FillSourceList lists
        // DataSourceItems.
        RefreshSourceFieldNames();
        RebuildObjectLinkPage(false);
        break;
    case 2:
        LBHelp->setText(GetResString(8971) + QLatin1Char(' ') + GetResString(4535) + QLatin1Char(' ') +
                        GetResString(4536) + QLatin1Char(' ') + GetResStringFmt(8973, {GetResString(8930)}));
        RefreshSourceFieldNames();
        // Brings back the grid panel and the execute button after an earlier run had switched to
        // the protocol. It comes before PrepareImportPage, so that the new preview is built in a
        // visible panel.
        ShowProtocol(false);
        PrepareImportPage();
        break;
    default:
        LBHelp->setText(GetResString(8935) + QLatin1Char(' ') + GetResString(8938) + QLatin1Char(' ') +
                        GetResString(8936) + QLatin1Char(' ') + GetResString(8937));
        break;
    }
}

void TMeth_ImportObjectGroup::ObjectLink_TableChange()
{
    if (FInSetup || !FModel) return;
    FModel->ObjectLink()->SetTableDesc(CBObjectTable->currentData().toString());
    // The fields of the new table must be set up before the rebuild, because FillTargetList lists
    // what TableFields returns.
    FModel->ObjectLink()->SetupTableFields(ObjectTableStructure(FModel->ObjectLink()->TableDesc()));
    RebuildObjectLinkPage(true);
}

// With AKeepLinkGrid an existing grid is told that its data changed, which suits added links.
// Callers that freed the grid before deleting links pass false and get a new one. The lists are
// refilled in both cases, as linked fields drop out of them and unlinked ones return.
void TMeth_ImportObjectGroup::RebuildObjectLinkPage(bool AKeepLinkGrid)
{
    FillTargetList();
    FillSourceList();
    if (!AKeepLinkGrid || !LinkGrid)
        BuildLinkGrid();
    else
        LinkGrid->QuarvoRootLevelView()->DataChanged();
    // Comes last because the delete button depends on the focused record of the grid just built or
    // refreshed.
    UpdateLinkButtons();
}

void TMeth_ImportObjectGroup::FillTargetList()
{
    // With sorting on, the tree would re-sort at each insertion. It is switched off for the fill
    // and the rows are then sorted once by long name, which also resets a sort column the user had
    // picked.
    TVTargetFields->setSortingEnabled(false);
    TVTargetFields->clear();
    TYClass_ImportObjectGroupObjectLink* link = FModel->ObjectLink();
    const TYClass_FieldDefs* fields = link->TableFields();
    // A null field list ends the loop at once and leaves the tree empty.
    for (int i = 0; fields && i < fields->Count(); ++i) {
        const TYClass_FieldDef* f = fields->Field(i);
        // A field that already has a link is not offered again. It comes back when its link is
        // deleted and the list refilled.
        if (link->HasParameter(f->Field_Name())) continue;
        // Fields without a long name show their field name in both columns.
        const QString longName = f->Field_Long().isEmpty() ? f->Field_Name() : f->Field_Long();
        if (!GroupImportSearchMatch(EDObjectLinkSearch->text(), longName, f->Field_Name())) continue;
        new QTreeWidgetItem(TVTargetFields, {longName, f->Field_Name()});
    }
    TVTargetFields->setSortingEnabled(true);
    TVTargetFields->sortByColumn(0, Qt::AscendingOrder);
}

void TMeth_ImportObjectGroup::FillSourceList()
{
    LBSourceFields->clear();
    TYClass_ImportObjectGroupObjectLink* link = FModel->ObjectLink();
    const TQuarvoCxTableView* previewView =
        Preview->TableGrid ? Preview->TableGrid->QuarvoRootLevelView() : nullptr;
    for (const QString& name : std::as_const(link->DataSourceItems)) {
        if (link->HasParameterDataSource(name)) continue;
        if (!GroupImportSearchMatch(EDObjectLinkDataSearch->text(), name, name)) continue;
        auto* item = new QListWidgetItem(name, LBSourceFields);
        item->setToolTip(Preview->Helper()->GetFieldContents(name));
        // Columns hidden in the preview are greyed but can still be selected and linked.
        if (previewView && !previewView->IsColumnVisible(name)) item->setForeground(Qt::gray);
    }
}

// The views are released before the grid is deleted, and the pointer is cleared so that repeated
// calls and the null checks elsewhere work.
void TMeth_ImportObjectGroup::FreeLinkGrid()
{
    if (!LinkGrid) return;
    LinkGrid->ReleaseViews();
    delete LinkGrid;
    LinkGrid = nullptr;
}

void TMeth_ImportObjectGroup::BuildLinkGrid()
{
    FreeLinkGrid();
    LinkGrid = new TQuarvoCxGrid(PNLinkGrid);
    LinkGrid->setObjectName(QStringLiteral("LinkGrid"));
    LinkGrid->WithoutCustomization();
    PNLinkGrid->layout()->addWidget(LinkGrid);
    TYClass_Table* links = FModel->ObjectLink()->LinkItems();
    TQuarvoCxTableView* view = LinkGrid->QuarvoRootLevelView();
    view->Initialize(links, false);
    // Sorts by the first field of the link table. The row order on screen can therefore differ
    // from the record order in the table.
    if (links->FieldDefs()->Count() > 0)
        view->SetColumnSorting(links->FieldDefs()->Field(0)->Field_Name(), Qt::AscendingOrder);
    LinkGrid->Events.YGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TYClass_Record* ARecord,
                                                      TYClass_FieldDef*, int, bool, QColor& ABackground,
                                                      QColor&, QString&, QFont&) {
        // IsValidLink needs the position in the link table, not the row on screen, so the record
        // is mapped back to its index. A record the table does not know gives a negative index and
        // keeps the normal background.
        const int row = FModel->ObjectLink()->LinkItems()->GetRecordTableRecordIndex(ARecord);
        if (row >= 0 && !FModel->ObjectLink()->IsValidLink(row)) ABackground = kImportObjectGroupInvalidLink;
    };
    // The delete button needs a focused record, so it is updated whenever the focus moves.
    LinkGrid->Events.YGrid_OnFocusedRecordChanged = [this](TQuarvoCxTableView*, TYClass_Table*,
                                                           TYClass_Record*, int) { UpdateLinkButtons(); };
    LinkGrid->show();
}

void TMeth_ImportObjectGroup::UpdateLinkButtons()
{
    const bool links = FModel->ObjectLink()->LinkCount() > 0;
    // Deleting one link needs a focused row as well as links. The other two buttons act on the
    // whole table and need only that it is not empty.
    BTObjectLinkDelete->setEnabled(links && LinkGrid &&
                                   LinkGrid->QuarvoRootLevelView()->FocusedQuarvoRecord());
    BTObjectLinkDeleteAll->setEnabled(links);
    BTObjectLinkDeleteInvalid->setEnabled(links);
}

void TMeth_ImportObjectGroup::LinkSelected()
{
    const QList<QTreeWidgetItem*> targets = TVTargetFields->selectedItems();
    const QList<QListWidgetItem*> sources = LBSourceFields->selectedItems();
    // A link needs exactly one entry selected on each side. A double-click in one list while
    // nothing is selected in the other does nothing.
    if (targets.size() != 1 || sources.size() != 1) return;
    AddLink(targets.first()->text(1), sources.first()->text());
}

void TMeth_ImportObjectGroup::AddLink(const QString& ATableField, const QString& ASourceField)
{
    TYClass_ImportObjectGroupObjectLink* link = FModel->ObjectLink();
    // If the table knows the field, its definition is passed on. Otherwise, or if no table fields
    // are set up, the link is made from the bare name.
    const TYClass_FieldDef* field =
        link->TableFields() ? link->TableFields()->FindFieldDef(ATableField) : nullptr;
    if (field)
        link->AddLink(field, ASourceField);
    else
        link->AddLink(ATableField, ASourceField);
    // The new link takes its field and its column out of the two lists, so these are refilled
    // along with the grid.
    RebuildObjectLinkPage(true);
}

void TMeth_ImportObjectGroup::ObjectLink_Auto()
{
    // A false result leaves the page as it is and tells the user, so there is nothing to redraw.
    if (!FModel->ObjectLink()->AutoLink()) {
        ShowMessageDlgRes(8881, 8880, mtInformation);
        return;
    }
    RebuildObjectLinkPage(true);
}

void TMeth_ImportObjectGroup::ObjectLink_Delete()
{
    if (!LinkGrid) return;
    TYClass_Record* record = LinkGrid->QuarvoRootLevelView()->FocusedQuarvoRecord();
    TYClass_Table* links = FModel->ObjectLink()->LinkItems();
    // The index must be found while the grid still exists, since the focused record comes from its
    // view. Without a focused record it stays -1 and the method returns before anything is freed.
    const int row = record ? links->GetRecordTableRecordIndex(record) : -1;
    if (row < 0) return;
    // The view shows the records of this table, so it is gone before one of them is deleted. The
    // rebuild afterwards makes a new grid.
    FreeLinkGrid();
    links->DeleteRecord(row);
    RebuildObjectLinkPage(false);
}

void TMeth_ImportObjectGroup::ObjectLink_DeleteAll()
{
    FreeLinkGrid();
    TYClass_Table* links = FModel->ObjectLink()->LinkItems();
    // Deletes from the end, so the remaining records keep their index: with three links the calls
    // are for 2, 1 and 0.
    while (links->GetRecordCount() > 0)
        links->DeleteRecord(links->GetRecordCount() - 1);
    RebuildObjectLinkPage(false);
}

void TMeth_ImportObjectGroup::ObjectLink_DeleteInvalid()
{
    FreeLinkGrid();
    const bool removed = FModel->ObjectLink()->DeleteInvalid();
    // The rebuild is needed even if no link was removed, because the grid was freed before the
    // model was asked. The message comes after it, so the page behind the dialog is complete.
    RebuildObjectLinkPage(false);
    if (!removed) ShowMessageDlgRes(8887, 8883, mtInformation);
}

void TMeth_ImportObjectGroup::PrepareImportPage()
{
    const bool setup = FInSetup;
    FInSetup = true;
    CBCase->setChecked(FModel->Options()->MatchCaseSensitive());
    FInSetup = setup;
    // The file name is only a suggestion for an empty field, and a name already typed is kept.
    // completeBaseName drops just the last suffix: "sites.v2.xlsx" gives "sites.v2".
    if (EDGroupName->text().trimmed().isEmpty())
        EDGroupName->setText(QFileInfo(Preview->ImportFile()).completeBaseName());
    BuildPreview();
}

void TMeth_ImportObjectGroup::FreeImportGrid()
{
    if (!ImportGrid) return;
    ImportGrid->ReleaseViews();
    delete ImportGrid;
    ImportGrid = nullptr;
}

// Computes the import data anew and shows it in a fresh grid. Called on entering the page, after a
// change of the case option and after a failed run.
void TMeth_ImportObjectGroup::BuildPreview()
{
    // The old grid shows FModel->ImportData, which the call to BuildImportData below works on, so
    // the grid has to go first.
    FreeImportGrid();
    LBPreviewInfo->setText(GetResString(8919));
    LBPreviewInfo->setVisible(true);
    // Draws the notice at once. The work below runs in this same call, so a normal update request
    // would wait in the event loop until it was over.
    repaint();
    {
        // The inner block ends the progress scope before the notice is hidden and the grid is
        // built.
        TQuarvoActionScope progress(true, 4484, 2, ydaOpt_AllowCancel);
        QuarvoActionTxtInc(GetResString(2370));
        FModel->BuildImportData(Database, Preview->Helper()->TableData(), ProjectID);
        QuarvoActionTxtInc(GetResString(2370));
    }
    LBPreviewInfo->setVisible(false);
    // Without import data the page stays without a grid. The other methods test ImportGrid for
    // null for this reason.
    if (!FModel->ImportData) return;
    ImportGrid = new TQuarvoCxGrid(PNImportGrid);
    ImportGrid->setObjectName(QStringLiteral("ImportGrid"));
    ImportGrid->WithoutCustomization();
    PNImportGrid->layout()->addWidget(ImportGrid);
    TQuarvoCxTableView* view = ImportGrid->QuarvoRootLevelView();
    view->Initialize(FModel->ImportData.get(), false);
    // The state column is hidden, but its value is still read from the record below to colour the
    // row.
    view->SetColumnVisible(QLatin1String(kImportObjectGroupStateField), false);
    ImportGrid->Events.YGrid_OnCellDrawOptions = [this](TQuarvoCxTableView*, TYClass_Record* ARecord,
                                                        TYClass_FieldDef*, int, bool, QColor& ABackground,
                                                        QColor& AText, QString&, QFont&) {
        if (!ARecord || FModel->StateFieldIndex < 0) return;
        ABackground = ImportObjectGroupStateColor(ARecord->GetValue(FModel->StateFieldIndex));
        // The light colours of the states need dark text.
        AText = Qt::black;
    };
    const TYClass_FieldDefs* fields = FModel->ImportData->FieldDefs();
    for (int i = 0; i < fields->Count(); ++i)
        view->ColumnApplyBestFit(fields->Field(i)->Field_Name());
    ImportGrid->show();
    // The new view has no filter yet, so the choice still standing in the combo box is applied to
    // it.
    Execute_CBPreviewFilterChange();
}

void TMeth_ImportObjectGroup::ShowProtocol(bool AShow)
{
    PNProtocol->setVisible(AShow);
    PNImportGrid->setVisible(!AShow);
    CBCase->setEnabled(!AShow);
    // Disabled while the protocol is shown, so the same import cannot be started a second time
    // from this state.
    BTExecuteNow->setEnabled(!AShow);
}

void TMeth_ImportObjectGroup::Execute_CaseClick()
{
    if (FInSetup) return;
    FModel->Options()->SetMatchCaseSensitive(CBCase->isChecked());
    // The case option affects how rows are matched, so the whole preview is computed again and not
    // merely redrawn.
    BuildPreview();
}

void TMeth_ImportObjectGroup::Execute_CBPreviewFilterChange()
{
    if (!ImportGrid) return;
    TQuarvoCxTableView* view = ImportGrid->QuarvoRootLevelView();
    const int index = CBPreviewFilter->currentIndex();
    // Entry 0 stands for no filter, and -1 means no entry is chosen. Both clear the filter, as
    // would an index beyond the array. From 1 on, the array row names the field and the code that
    // a record must have in it.
    if (index <= 0 || index >= int(std::size(ImportObjectGroupFilters))) {
        view->ClearFilter();
        return;
    }
    const TImportObjectGroupFilter& f = ImportObjectGroupFilters[index];
    view->SetFilter(QLatin1String(f.FieldName), {QString::number(f.Code)});
}

// Runs the import in three checks and one action: objects must have been found, a group name must
// be given, and the user must confirm, with No as the default button. Each failed check returns
// with the preview still in place.
void TMeth_ImportObjectGroup::Execute_ExecuteNowClick()
{
    if (!FModel->ObjectsFounded) {
        ShowMessageDlgRes(4505, 4484, mtWarning);
        return;
    }
    const QString name = EDGroupName->text().trimmed();
    if (name.isEmpty()) {
        ShowMessageDlgRes(6933, 4484, mtError);
        EDGroupName->setFocus();
        return;
    }
    if (AskMessageDlg(GetResString(8932) + QStringLiteral("\n\n") + GetResString(5839), GetResString(4484),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    try {
        // The grid is freed before ExecuteImportData works on the model whose table it shows. On
        // success it is not rebuilt, since the protocol takes its place.
        FreeImportGrid();
        QuarvoPtr<TYClass_YQQuery> group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        group->SetQueryResultType(yqqrt_loc);
        group->SetQueryExecuteType(yqqet_group);
        group->SetQueryName(name);
        FModel->ExecuteImportData(Preview->ImportFile(), *group);
        // The group is handed to the node only after the import has run through, so an exception
        // in ExecuteImportData leaves the node without a new entry.
        if (TYOM_Elementar* node = YOMClass()) node->AddObjectsQuery(group.get());
        MEProtocol->setPlainText(FModel->ImportProtocol.join(QLatin1Char('\n')));
        ShowProtocol(true);
    } catch (...) {
        // The grid was already freed, so the preview is built again before the error goes on to
        // the caller. Otherwise the page would stay empty.
        BuildPreview();
        throw;
    }
}

bool TMeth_ImportObjectGroup::SaveProtocol(const QString& AFileName)
{
    // Written whole or not at all.
    QSaveFile file(AFileName);
    // With the Text flag Qt writes the line ends of the platform, so "\n" becomes "\r\n" on
    // Windows.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    file.write(MEProtocol->toPlainText().toUtf8());
    file.write("\n");
    // QSaveFile remembers a failed write, and commit then returns false and leaves an existing
    // target file unchanged. That is why the results of the two writes are not checked one by one.
    return file.commit();
}

void TMeth_ImportObjectGroup::Execute_SaveProtocolClick()
{
    QString name;
    if (!ExecuteSaveDialogFilter(GetResString(3736), name, QStringLiteral("OBJECTGROUPIMPORT"), false))
        return;
    // A cancelled dialog returns quietly above, while a failed write raises an error that carries
    // the file name.
    if (!SaveProtocol(name)) throw EQuarvoError::CreateResFmt(1709, {name});
}

// Stores the model itself, not the state of the widgets, so settings must have reached FModel
// through the handlers before this is called.
void TMeth_ImportObjectGroup::SaveConfiguration(const QString& AFileName)
{
    FModel->SaveQuarvoClassToFile(AFileName);
}

void TMeth_ImportObjectGroup::BTSaveConfigClick()
{
    QString name;
    if (!ExecuteSaveDialogFilter(GetResString(3219) + QStringLiteral(" (*.iog)|*.iog"), name,
                                 QStringLiteral("OBJECTGROUPIMPORT"), false))
        return;
    SaveConfiguration(name);
}

void TMeth_ImportObjectGroup::BTLoadConfigClick()
{
    QString name;
    if (!ExecuteOpenDialog(GetResString(3219) + QStringLiteral(" (*.iog)|*.iog"), name,
                           QStringLiteral("OBJECTGROUPIMPORT")))
        return;
    LoadConfiguration(name);
}

bool TMeth_ImportObjectGroup::LoadConfiguration(const QString& AFileName)
{
    // The file is read into a separate object, so the checks below can reject it while FModel and
    // the controls still hold the old settings.
    QuarvoPtr<TYClass_ImportObjectGroup> loaded = TY_Quarvo::CreateRoot<TYClass_ImportObjectGroup>();
    loaded->LoadQuarvoClassFromFile(AFileName, true);
    // The stored table must be one this window offers, and every link must
    // name a field of it: a file from elsewhere changes nothing else.
    TYClass_ImportObjectGroupObjectLink* link = loaded->ObjectLink();
    const QString table = link->TableDesc();
    // Being in the combo box is tested first, so a table that the definitions know but the window
    // does not offer is refused too. Both reasons end in a null structure and the same message.
    TYClass_TableStructure* structure =
        CBObjectTable->findData(table) >= 0 ? ObjectTableStructure(table) : nullptr;
    if (!structure) {
        ShowMessageDlg(GetResStringFmt(1629, {AFileName}) + QLatin1Char('\n') + GetResString(5502),
                       GetResString(4484), mtError);
        return false;
    }
    // The field list must be set up before the loop, which looks up the field name in column 1 of
    // each link. A single unknown field rejects the whole file.
    link->SetupTableFields(structure);
    for (int i = 0; i < link->LinkCount(); ++i)
        if (!link->TableFields() || !link->TableFields()->FindFieldDef(link->LinkValue(i, 1))) {
            ShowMessageDlg(GetResStringFmt(1629, {AFileName}) + QLatin1Char('\n') + GetResString(8884),
                           GetResString(4484), mtError);
            return false;
        }
    // From here the window changes. Both flags are needed: FInSetup silences the handlers of this
    // window, the other one puts the preview control in its own setup state. Otherwise half-loaded
    // values could be written back to the model.
    FInSetup = true;
    Preview->SetInSetup(true);
    try {
        FModel->DataSource()->AssignClass(loaded->DataSource());
        FModel->ObjectLink()->AssignClass(loaded->ObjectLink());
        FModel->Options()->AssignClass(loaded->Options());
        // Done again on FModel, since the earlier call set up the fields of the temporary object.
        FModel->ObjectLink()->SetupTableFields(structure);
        Preview->SetFirstLineHeader(FModel->DataSource()->FirstLineHeader());
        Preview->SetDateFormat(FModel->DataSource()->DateFormat());
        SelectObjectTable(table);
        CBCase->setChecked(FModel->Options()->MatchCaseSensitive());
        // findText gives -1 if the open file has no table of the stored name. That value is set as
        // it is and decides the branch after the setup.
        const int entry = Preview->TableList->findText(FModel->DataSource()->TableName());
        Preview->TableList->setCurrentIndex(entry);
    } catch (...) {
        // The flags must be cleared on failure as well, or the window would ignore user input from
        // then on.
        FInSetup = false;
        Preview->SetInSetup(false);
        throw;
    }
    FInSetup = false;
    Preview->SetInSetup(false);
    if (Preview->TableList->currentIndex() >= 0) {
        Preview->RefreshPreview();
    } else {
        // A table the open file lacks: no entry chosen, no preview.
        Preview->ResetAll();
        // Qt selects the first entry when items are added to an empty combo box. The blocker keeps
        // that passing selection from being taken for a choice by the user, and the next line
        // removes it.
        const QSignalBlocker block(Preview->TableList);
        Preview->TableList->addItems(Preview->Helper()->TableNames());
        Preview->TableList->setCurrentIndex(-1);
        Preview->Helper()->SetSelectedTable(QString());
    }
    // The preview may now offer other columns, so the names are read again before a page that uses
    // them is rebuilt. Only the visible page is redrawn; the others are built when they are
    // opened.
    RefreshSourceFieldNames();
    if (CurrentPage() == 1) RebuildObjectLinkPage(false);
    if (CurrentPage() == 2) PrepareImportPage();
    return true;
}
