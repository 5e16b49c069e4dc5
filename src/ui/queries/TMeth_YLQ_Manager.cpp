/*
 * Shows the stored layer-query runs of one project in a modal dialog and lets the user delete or
 * clear them. PrepareNode takes the database and the definitions from the object-queries node; the
 * first InitAfterShow after it reads the execution rows and builds the list, so the calls must
 * come in that order. BuildList joins definitions and rows into FLines, and a tree item keeps only
 * its index into that list, through which the buttons find their line. Deleting and clearing both
 * ask first, work on a copied line and remove the rows through RemoveRun.
 */
#include "ui/queries/TMeth_YLQ_Manager.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDOUnitOfWork.h"
#include "data/database/TYDO_RowTypes.h"
#include "data/tables/table/TY_Table.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "model/queries/object/TQuarvoQueryDatabaseServices.h"
#include "model/queries/object/TYClass_PrjDefItem.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/main/TYOMDB_ObjectQuery.h"
#include "ui/main/TYOMDB_Objects.h"
#include "ui/main/TYOMDB_QueryNode.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The fields of the execution table by position.
enum : int {
    ExecID = 0,
    ExecFile = 1,
    // Positions 2 and 3 are left out because no code here reads them. The numbers must follow the
    // column order of the table that LAYERQUERIES_GetExecutedQueries fills.
    ExecOpName = 4,
    ExecComment = 5,
    ExecOptions = 6,
    ExecDate = 7,
    ExecTime = 8,
};

// The index into FLines, kept on column 0 of an item. Sorting moves the rows, so a row's position
// can't stand for its line.
constexpr int LineRole = Qt::UserRole;
constexpr int StateRole = Qt::UserRole + 1;

}  // namespace

TMeth_YLQ_Manager::TMeth_YLQ_Manager(QWidget* Parent) : TQuarvoMethodForm(Parent)
{
    MIdent = CWT_YLQManager;
    MShowType = CWS_Modal;
    setWindowTitle(GetResString(1145));
    resize(616, 310);
    auto* layout = new QVBoxLayout(this);
    auto* help = new QLabel(GetResString(2779), this);
    help->setObjectName(QStringLiteral("LBHelp"));
    layout->addWidget(help);
    YLQList = new QTreeWidget(this);
    YLQList->setObjectName(QStringLiteral("YLQList"));
    YLQList->setRootIsDecorated(false);
    YLQList->setColumnCount(4);
    YLQList->setHeaderLabels(
        {QStringLiteral("ID"), GetResString(2051), GetResString(4435), GetResString(4420)});
    YLQList->setColumnWidth(0, 70);
    YLQList->setColumnWidth(1, 160);
    YLQList->setColumnWidth(2, 240);
    YLQList->setColumnWidth(3, 110);
    // Captions are compared as text, so "12" comes before "9".
    YLQList->setSortingEnabled(true);
    YLQList->sortByColumn(0, Qt::AscendingOrder);
    layout->addWidget(YLQList, 1);
    auto* legend = new QGridLayout;
    const struct {
        int Image;
        quint32 Text;
    } states[] = {
        {ylqr_Present, 2780}, {ylqr_OutOfDate, 2781}, {ylqr_NoDefinition, 2782}, {ylqr_PartlyDeleted, 2783}};
    for (int i = 0; i < 4; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("LIm%1").arg(i + 1));
        // The state's value is also its position in the qil_Properties images. BuildList picks its
        // icons the same way, so legend and lines show the same pictures.
        image->setPixmap(QuarvoImages(qil_Properties).Pixmap(states[i].Image));
        auto* text = new QLabel(GetResString(states[i].Text), this);
        text->setObjectName(QStringLiteral("LL%1").arg(i + 1));
        // Two pairs go into a row: i = 3 puts its image into row 1, column 2 and its text into
        // column 3. Only the text columns 1 and 3 are stretched below.
        legend->addWidget(image, i / 2, (i % 2) * 2);
        legend->addWidget(text, i / 2, (i % 2) * 2 + 1);
    }
    legend->setColumnStretch(1, 1);
    legend->setColumnStretch(3, 1);
    layout->addLayout(legend);
    auto* buttons = new QHBoxLayout;
    BTDelete = new QPushButton(GetResString(1086), this);
    BTDelete->setObjectName(QStringLiteral("BTDelete"));
    BTRefresh = new QPushButton(GetResString(4428), this);
    BTRefresh->setObjectName(QStringLiteral("BTRefresh"));
    ButtonOK = new QPushButton(GetResString(1659), this);
    ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
    buttons->addWidget(BTDelete);
    buttons->addWidget(BTRefresh);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    layout->addLayout(buttons);
    connect(YLQList, &QTreeWidget::currentItemChanged, this, [this] { SetControlStatus(); });
    connect(BTDelete, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(BTRefresh, &QPushButton::clicked, this, [this] { ExecuteAgainSelected(); });
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    // The list is still empty, so this disables both buttons until a line becomes current.
    SetControlStatus();
}

TMeth_YLQ_Manager::~TMeth_YLQ_Manager() = default;

// Both pointers are cleared first, so that a wrong node or a missing database leaves them null,
// which the other methods check. Success sets FFirstActivation again, and the next InitAfterShow
// reads the data of the new node.
bool TMeth_YLQ_Manager::PrepareNode()
{
    FDatabase = nullptr;
    FDefinitions = nullptr;
    auto* node = dynamic_cast<TYOMDB_Objects*>(YOMClass());
    if (!node) return false;
    FDatabase = node->GetDatabase();
    if (!FDatabase) return false;
    FDefinitions = node->GetObjectPrjDefs(FPool);
    FFirstActivation = true;
    return FDefinitions != nullptr;
}

void TMeth_YLQ_Manager::InitAfterShow()
{
    if (!FFirstActivation) return;
    FFirstActivation = false;
    ReadExecutions();
    BuildList();
}

// The table is replaced by an empty one before any check, so no rows of an earlier node remain and
// BuildList finds zero records when nothing is read. The search stops at the first definition of
// the kind, since one is enough to need the query.
void TMeth_YLQ_Manager::ReadExecutions()
{
    FExecutions = TY_Quarvo::CreateRoot<TYClass_Table>();
    if (!FDatabase || !FDefinitions) return;
    bool any = false;
    for (int i = 0; i < FDefinitions->Count() && !any; ++i)
        any = FDefinitions->ItemAt(i)->IsLayerQueryExecution();
    if (any) FDatabase->LAYERQUERIES_GetExecutedQueries(*FExecutions);
}

// Each execution definition gives one line, even without a matching row. Such a line, as for "14"
// with its row gone or the text "x1", keeps the defaults Record = -1 and ylqr_PartlyDeleted and
// fills only the first column.
void TMeth_YLQ_Manager::BuildList()
{
    FLines.clear();
    // The items join the tree before their texts are set, so active sorting would move them while
    // they are being filled.
    YLQList->setSortingEnabled(false);
    YLQList->clear();
    TSVQ_LayerQueries* cache = QuarvoLayerQueries();
    for (int i = 0; FDefinitions && i < FDefinitions->Count(); ++i) {
        const TYClass_PrjDefItem* definition = FDefinitions->ItemAt(i);
        if (!definition->IsLayerQueryExecution()) continue;
        TYLQManagerLine line;
        line.Caption = definition->Obj_Name();
        line.DefinitionID = definition->Obj_Ident();
        // A text that is no number is a broken line, shown so that it can be
        // deleted, not an error that keeps the whole list from opening.
        line.RunNumber = LayerQueryRunNumber(line.Caption);
        // A negative run number skips the search, so a broken text can't match a row whose ID is
        // broken too. Both sides are compared as numbers, and the first matching row wins.
        for (int r = 0; line.RunNumber >= 0 && FExecutions && r < FExecutions->GetRecordCount(); ++r)
            if (LayerQueryRunNumber(FExecutions->GetRecord(r)->GetValue(ExecID)) == line.RunNumber) {
                line.Record = r;
                break;
            }
        if (line.Record >= 0) {
            const TYClass_Record& record = *FExecutions->GetRecord(line.Record);
            const QDateTime runTime = LayerQueryRunTime(record.GetValue(ExecDate), record.GetValue(ExecTime));
            // Empty or non-numeric text gives 0 here, not an error.
            const qint64 options = record.GetValue(ExecOptions).trimmed().toLongLong();
            // A null query covers both a missing cache and a file that could not be loaded. Either
            // way the line stays in the list, but can't be executed again.
            const TYClass_SVQ_LayerQuery* query =
                cache ? cache->LoadLayerQueryIgnExc(record.GetValue(ExecFile)) : nullptr;
            line.FileLoadable = query != nullptr;
            // The run time has no seconds: for a run at 10:41, a query changed at 10:41:30 still
            // counts as present, while one changed at 10:42 is out of date.
            line.State = LayerQueryRunState(
                options, query != nullptr,
                query ? LayerQueryStampToDateTime(query->ModifyTimeStamp()) : QDateTime(), runTime);
            line.Name = record.GetValue(ExecOpName);
            line.ResultName = record.GetValue(ExecComment);
            line.Execution = QLocale().toString(runTime.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                             runTime.time().toString(QStringLiteral("hh:mm"));
        }
        auto* item = new QTreeWidgetItem(YLQList);
        item->setText(0, line.Caption);
        item->setIcon(0, QuarvoImages(qil_Properties).Icon(line.State));
        item->setData(0, LineRole, int(FLines.size()));
        item->setData(0, StateRole, int(line.State));
        if (line.Record >= 0) {
            item->setText(1, line.Name);
            item->setText(2, line.ResultName);
            item->setText(3, line.Execution);
        }
        FLines << line;
    }
    YLQList->setSortingEnabled(true);
    SetControlStatus();
}

// The pointer leads into FLines and is valid only until the next BuildList. The range check also
// covers a selection signal that arrives during the rebuild, when FLines is already cleared but
// old items may still be current.
const TYLQManagerLine* TMeth_YLQ_Manager::SelectedLine() const
{
    const QTreeWidgetItem* item = YLQList->currentItem();
    if (!item) return nullptr;
    const int index = item->data(0, LineRole).toInt();
    return index >= 0 && index < FLines.size() ? &FLines.at(index) : nullptr;
}

// Making the item current fires currentItemChanged, which brings the buttons up to date. If two
// lines share a caption, the first in the present sort order is taken.
bool TMeth_YLQ_Manager::SelectLine(const QString& Caption)
{
    for (int i = 0; i < YLQList->topLevelItemCount(); ++i)
        if (YLQList->topLevelItem(i)->text(0) == Caption) {
            YLQList->setCurrentItem(YLQList->topLevelItem(i));
            return true;
        }
    return false;
}

// Any line can be deleted, even a broken one. Executing again needs both the row and a loadable
// query file: a run whose file is gone has the row but not the file, so only Delete is enabled.
void TMeth_YLQ_Manager::SetControlStatus()
{
    const TYLQManagerLine* line = SelectedLine();
    BTDelete->setEnabled(line != nullptr);
    BTRefresh->setEnabled(line && line->Record >= 0 && line->FileLoadable);
}

// A broken line has no run number and so no rows to remove; deleting it then affects only its
// definition.
void TMeth_YLQ_Manager::RemoveRun(const TYLQManagerLine& Line)
{
    if (Line.RunNumber < 0 || !FDatabase) return;
    FDatabase->LAYERQUERIES_DeleteExecutedQuery(qint32(Line.RunNumber));
}

bool TMeth_YLQ_Manager::DeleteSelected()
{
    const TYLQManagerLine* selected = SelectedLine();
    if (!selected || !FDatabase || !FDefinitions) return false;
    // A copy, because the pointer would dangle as soon as FLines is rebuilt.
    const TYLQManagerLine line = *selected;
    if (AskMessageDlgResFmt(4421, {line.Caption}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != mrYes)
        return false;
    TYClass_PrjDefItem* definition = FDefinitions->FindItem(line.DefinitionID);
    // The result node "name [n]" below the object-queries node.
    TYOMDB_QueryNode* resultNode = nullptr;
    TYClass_PrjDefItem* resultDefinition = nullptr;
    if (!line.ResultName.isEmpty())
        if (auto* objects = dynamic_cast<TYOMDB_Objects*>(YOMClass())) {
            // For the result name "Sand" and the caption "11" this looks for the node "Sand [11]".
            const QString name = QStringLiteral("%1 [%2]").arg(line.ResultName, line.Caption);
            for (int i = 0; i < objects->Count() && !resultNode; ++i)
                if (auto* node = dynamic_cast<TYOMDB_ObjectQuery*>(objects->AtQuarvo(i));
                    node && node->GetUserClassName() == name)
                    resultNode = node;
            // If the node holds the run's own definition, that one is already deleted below and
            // must not be deleted a second time.
            if (resultNode && resultNode->QPrjDefItem != definition)
                resultDefinition = resultNode->QPrjDefItem;
        }
    {
        // Commit is reached only after all the deletions have run; an exception leaves the block
        // before it.
        TYDOUnitOfWork unit(*FDatabase->YDODatabase());
        RemoveRun(line);
        if (resultNode) resultNode->TreeViewUI_RemoveChildNodes();
        if (definition) QUERY_HandleData(*FDatabase, tecmd_delete, FPool, FDefinitions, definition);
        if (resultDefinition)
            QUERY_HandleData(*FDatabase, tecmd_delete, FPool, FDefinitions, resultDefinition);
        unit.Commit();
    }
    // The node's definition has been deleted, so the node lets go of it before it is taken out of
    // the tree. The node isn't touched after its removal.
    if (resultNode) {
        resultNode->QPrjDefItem = nullptr;
        if (TYOM_Elementar* parent = resultNode->ParentKnoten())
            parent->TreeViewUI_RemoveChildNode(resultNode);
    }
    // The line disappears because its definition is no longer in FDefinitions.
    BuildList();
    return true;
}

// Nothing is executed here: the method only clears the rows. It returns false without a selection
// or when the question isn't answered Yes, and the rows then stay as they are.
bool TMeth_YLQ_Manager::ExecuteAgainSelected()
{
    const TYLQManagerLine* selected = SelectedLine();
    if (!selected || !FDatabase) return false;
    const TYLQManagerLine line = *selected;
    if (AskMessageDlgResFmt(4429, {line.Caption}, 1732, MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                            mtConfirmation) != mrYes)
        return false;
    RemoveRun(line);
    if (line.RunNumber >= 0) BuildList();
    return true;
}
