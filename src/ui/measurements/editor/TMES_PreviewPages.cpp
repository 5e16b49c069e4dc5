/*
 * Builds a tab control with six result pages and fills them on request from data the caller passes
 * in. The constructor creates the widgets, LanguageChanged gives them their texts, and the Show
 * methods each clear one page before writing one record's results into it. FillCompLists and
 * ChooseCompList turn the selector's text into the two list pointers that ShowListCompare and
 * MarksField both depend on. MarksField answers per cell from a cache keyed by record, which is
 * emptied whenever a list is chosen and otherwise has to be invalidated by the caller.
 */
#include "ui/measurements/editor/TMES_PreviewPages.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_CalcFormulas.h"
#include "data/tables/structures/TYClass_Plausibilities.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_DiagParams.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/objecttypes/TYClass_MacroParser.h"
#include "ui/framework/controls/QuarvoThemeIcons.h"
#include "ui/framework/grid/TQuarvoCxChart.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

// The position is the page number: the order has to match TMesPreviewPage and the addTab calls in
// the constructor. "Formulas" at index 3 is mpp_Formulas and the fourth tab.
const char* const PreviewPageNames[] = {"ColumnChart", "RowChart",    "Plausibilities",
                                        "Formulas",    "ListCompare", "IonBalance"};

// The formula and condition as a user reads them: without the data type's
// own prefix and the "$" of the field macros.
QString PlainFormulaText(const QString& AText, const QString& ADescriptor)
{
    QString text = AText;
    // Removes each occurrence, not just a leading one: with descriptor "Lab", "lab:$A + Lab:$B"
    // becomes "A + B". An empty descriptor is skipped because the search text would then be a bare
    // ":" and every colon in the formula would vanish.
    if (!ADescriptor.isEmpty()) text.remove(ADescriptor + QLatin1Char(':'), Qt::CaseInsensitive);
    text.remove(QLatin1Char('$'));
    return text;
}

TQuarvoCxTreeList* NewList(QWidget* Parent, const char* Name)
{
    auto* list = new TQuarvoCxTreeList(Parent);
    list->setObjectName(QString::fromLatin1(Name));
    list->SimpleView();
    list->setFrameShape(QFrame::NoFrame);
    list->setRootIsDecorated(false);
    return list;
}

// The layout makes the content a child of the page, and addTab then hands the page to the tab
// control. That is why the constructor can create the contents without a parent.
QWidget* PageWith(QWidget* Content, int Margin)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(Margin, Margin, Margin, Margin);
    layout->addWidget(Content);
    return page;
}

}  // namespace

TMesPreviewPage MesPreviewPageOfName(const QString& AName)
{
    for (int i = 0; i < int(std::size(PreviewPageNames)); ++i)
        if (AName.compare(QLatin1String(PreviewPageNames[i]), Qt::CaseInsensitive) == 0)
            return TMesPreviewPage(i);
    return mpp_ColumnChart;
}

QString MesPreviewPageName(int APage)
{
    // Takes a plain int, so both ends are checked: -1 and 6 both give "ColumnChart", the same
    // fallback as in MesPreviewPageOfName.
    return APage >= 0 && APage < int(std::size(PreviewPageNames))
               ? QString::fromLatin1(PreviewPageNames[APage])
               : QString::fromLatin1(PreviewPageNames[0]);
}

bool MesSplitCompListText(const QString& AText, QString& AGroup, QString& AList)
{
    // Only the first colon separates, so a list name may contain further ones: "Water: A:B" gives
    // "Water" and "A:B". A text such as ": A" still counts as split and returns true with an empty
    // group.
    const qsizetype colon = AText.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        AGroup.clear();
        AList.clear();
        return false;
    }
    AGroup = AText.left(colon).trimmed();
    AList = AText.mid(colon + 1).trimmed();
    return true;
}

TMES_PreviewPages::TMES_PreviewPages(QWidget* Parent) : QTabWidget(Parent)
{
    setObjectName(QStringLiteral("PreviewPages"));
    ColumnValuesChart = new TQuarvoCxChart(nullptr, ycxct_column);
    ColumnValuesChart->setObjectName(QStringLiteral("ColumnValuesChart"));
    RowValuesChart = new TQuarvoCxChart(nullptr, ycxct_row);
    RowValuesChart->setObjectName(QStringLiteral("RowValuesChart"));
    // Tabs are added in the order of TMesPreviewPage, since the page number is also the tab index.
    // The titles stay empty here and are set by LanguageChanged.
    addTab(PageWith(ColumnValuesChart, 0), QString());
    addTab(PageWith(RowValuesChart, 0), QString());

    PlausiTreeList = NewList(nullptr, "PlausiTreeList");
    PlausiTreeList->AddColumn(1071, 40);
    PlausiTreeList->AddColumn(5182, 300);
    PlausiTreeList->AddColumn(6745, 300);
    addTab(PageWith(PlausiTreeList, 3), QString());

    FormulaTreeList = NewList(nullptr, "FormulaTreeList");
    FormulaTreeList->AddColumn(5050, 130);
    FormulaTreeList->AddColumn(1749, 60);
    FormulaTreeList->AddColumn(4539, 200);
    FormulaTreeList->AddColumn(1948, 200);
    FormulaTreeList->AddColumn(4340, 250);
    addTab(PageWith(FormulaTreeList, 3), QString());

    auto* compare = new QWidget;
    auto* grid = new QGridLayout(compare);
    grid->setContentsMargins(3, 5, 3, 3);
    grid->setHorizontalSpacing(5);
    CBCompList = new QLabel(compare);
    CBCompList->setObjectName(QStringLiteral("CBCompList"));
    CBCompLists = new QComboBox(compare);
    CBCompLists->setObjectName(QStringLiteral("CBCompLists"));
    CBCompLists->setMinimumWidth(300);
    CompListGrid = new QCheckBox(compare);
    CompListGrid->setObjectName(QStringLiteral("CompListGrid"));
    CompTreeList = NewList(compare, "CompTreeList");
    // These columns start without captions because two of them are put together from two resource
    // strings each; LanguageChanged sets all six.
    for (int width : {130, 100, 100, 100, 100, 100})
        CompTreeList->AddColumn(QString(), width);
    grid->addWidget(CBCompList, 0, 0);
    grid->addWidget(CBCompLists, 0, 1);
    grid->addWidget(CompListGrid, 0, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowMinimumHeight(1, 8);
    grid->addWidget(CompTreeList, 2, 0, 1, 3);
    addTab(compare, QString());

    IonenBilanz = new QPlainTextEdit;
    IonenBilanz->setObjectName(QStringLiteral("IonenBilanz"));
    IonenBilanz->setReadOnly(true);
    IonenBilanz->setFrameShape(QFrame::NoFrame);
    IonenBilanz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    addTab(PageWith(IonenBilanz, 3), QString());
    // Has to come after the last addTab and AddColumn, because it goes through the existing tabs
    // and renames columns by index.
    LanguageChanged();
    // An explicit hide keeps the control invisible even when its parent is shown, until someone
    // shows it.
    hide();
}

void TMES_PreviewPages::LanguageChanged()
{
    // One caption per tab, in tab order. The loop below runs to count(), so a new page needs an
    // entry here too, or the read goes past the end of the array.
    const quint32 captions[] = {5286, 5288, 6622, 5686, 6186, 6522};
    for (int i = 0; i < count(); ++i)
        setTabText(i, GetResString(captions[i]));
    PlausiTreeList->ChangeColumnName(0, 1071);
    PlausiTreeList->ChangeColumnName(1, 5182);
    PlausiTreeList->ChangeColumnName(2, 6745);
    const quint32 formula[] = {5050, 1749, 4539, 1948, 4340};
    for (int i = 0; i < 5; ++i)
        FormulaTreeList->ChangeColumnName(i, formula[i]);
    CompTreeList->ChangeColumnName(0, 3050);
    CompTreeList->ChangeColumnName(1, 3707);
    CompTreeList->ChangeColumnName(2, GetResString(7182) + QStringLiteral(" (") + GetResString(3707) +
                                          QLatin1Char(')'));
    CompTreeList->ChangeColumnName(3, GetResString(3708) + QStringLiteral(" (") + GetResString(5292) +
                                          QLatin1Char(')'));
    CompTreeList->ChangeColumnName(4, 6142);
    CompTreeList->ChangeColumnName(5, 6159);
    CBCompList->setText(GetResStringColon(7059));
    CompListGrid->setText(GetResString(5295));
}

void TMES_PreviewPages::SetGrid(TQuarvoCxGrid* AGrid)
{
    for (TQuarvoCxChart* chart : {ColumnValuesChart, RowValuesChart}) {
        // The chart is switched off before its grid changes, so it is not active during the swap.
        // This class passes only false to SetActive.
        chart->ChartView()->SetActive(false);
        chart->ChartView()->SetQuarvoCxGrid(AGrid);
    }
}

void TMES_PreviewPages::FillCompLists(const TYClass_CompListGroups* AGroups, const QString& AStored)
{
    // Clearing, filling and selecting would each emit change signals for half-built states. They
    // are held back, and the choice is evaluated once by the direct call at the end.
    const QSignalBlocker block(CBCompLists);
    CBCompLists->clear();
    QStringList names;
    if (AGroups) AGroups->LISTS_GetAll(names);
    names.sort(Qt::CaseInsensitive);
    CBCompLists->addItems(names);
    // Adding items to an empty combo box selects the first one. If the stored text is not found,
    // findText gives -1, which removes that selection; the current text is then empty and
    // ChooseCompList leaves both pointers null.
    CBCompLists->setCurrentIndex(CBCompLists->findText(AStored));
    ChooseCompList(AGroups);
}

void TMES_PreviewPages::ChooseCompList(const TYClass_CompListGroups* AGroups)
{
    // Reset before anything can return, so a failed choice never leaves the previous list in
    // effect. The cached marks were calculated with that previous list and go with it.
    CompListGroup = nullptr;
    CompList = nullptr;
    InvalidateMarks();
    QString group, list;
    if (!AGroups || !MesSplitCompListText(CBCompLists->currentText(), group, list)) return;
    // Both pointers are borrowed from the groups, so the choice has to be made again before the
    // groups are replaced or freed.
    CompListGroup = AGroups->GROUP_Get(group);
    CompList = CompListGroup ? CompListGroup->COMPLIST_Get(list) : nullptr;
}

// Empties only what is displayed: the chosen list, the selector and the cached marks remain, so
// the next record can be shown without choosing again.
void TMES_PreviewPages::ClearPreview()
{
    ColumnValuesChart->ChartView()->SetActive(false);
    RowValuesChart->ChartView()->SetActive(false);
    PlausiTreeList->clear();
    FormulaTreeList->clear();
    CompTreeList->clear();
    IonenBilanz->clear();
}

void TMES_PreviewPages::ShowPlausibilities(TYClass_MacroParser& AParser, const QString& ADescriptor,
                                           TYClass_Plausibilities* ARules, const TYClass_Record* ARecord)
{
    // Cleared before the checks, so a record without active rules shows an empty page and not the
    // results of the record before.
    PlausiTreeList->clear();
    if (!ARules || !ARecord || !ARules->HasActivePlausi()) return;
    // The order matters: the rules are loaded into the parser, calculated for the record, and only
    // then read back through GetPlausibilities. The caller's parser holds these rules afterwards.
    AParser.InitializePlausibilities(ARules, PlausiTypeSet(pt_Error) | PlausiTypeSet(pt_Message));
    AParser.CalculateRecordPlausibilities(*ARecord, PlausiCalculationOption(plcopt_SkipEmptyFields));
    for (const TYClass_Plausibility* rule : AParser.GetPlausibilities()) {
        // Only violated rules are listed. A rule that was not calculated says nothing about the
        // record, so it is left out whatever its IsPlausible holds.
        if (rule->PlausiState != pstate_Calculated || rule->IsPlausible) continue;
        QTreeWidgetItem* node = PlausiTreeList->AddItem();
        const bool error = rule->PlausiType() == pt_Error;
        node->setText(0, GetResString(error ? 2787 : 6291));
        node->setIcon(0, QuarvoIndexIcon(qis_Nodes, error ? 93 : 420));
        node->setText(1, rule->MessageMacro());
        node->setText(2, PlainFormulaText(rule->Formula(), ADescriptor));
    }
}

void TMES_PreviewPages::ShowFormulaResults(const TYClass_MeasurementDataType& ADataType,
                                           const TYClass_CalcFormulas* AFormulas)
{
    // Painting is suspended while the rows are rebuilt and resumed in the last line. An early
    // return in between would leave the list frozen, which is why a null AFormulas is handled in
    // the loop condition.
    FormulaTreeList->setUpdatesEnabled(false);
    FormulaTreeList->clear();
    const QString descriptor = ADataType.Descriptor();
    // Nothing is calculated here; the formulas must already carry their state and result. The
    // descriptor goes before the target only where sub data types are involved: "Lab: Chloride
    // [CL]" instead of "Chloride [CL]".
    const bool prefixed = ADataType.INFO_IsSubDatType() || ADataType.INFO_HasSubDataTypes();
    for (int i = 0; AFormulas && i < AFormulas->Count(); ++i) {
        const TYClass_CalcFormula* formula = AFormulas->Formula(i);
        if (!formula || formula->CalculationState == cfrs_NotCalculated) continue;
        // The raw destination remains as the text when the data type has no field of that name.
        QString target = formula->Destination();
        if (const TYClass_FieldDef* field = ADataType.MESPARAM_DATTYPE_FindFieldDef(formula->Destination()))
            target =
                field->Field_LocalizedLong() + QStringLiteral(" [") + field->Field_Name() + QLatin1Char(']');
        if (prefixed) target = descriptor + QStringLiteral(": ") + target;
        QTreeWidgetItem* node = FormulaTreeList->AddItem();
        node->setText(0, target);
        node->setText(1, formula->GetUICalculationResult());
        node->setText(2, PlainFormulaText(formula->Formula(), descriptor));
        node->setText(3, PlainFormulaText(formula->Condition(), descriptor));
        // For a failed formula the stored result is shown in the last column as well; for the
        // others that column stays empty.
        const bool failed = formula->CalculationState == cfrs_Error;
        node->setIcon(0, QuarvoIndexIcon(qis_Nodes, failed ? 93 : 110));
        node->setText(4, failed ? formula->CalculationResult : QString());
    }
    FormulaTreeList->setUpdatesEnabled(true);
}

void TMES_PreviewPages::ShowListCompare(const TYClass_Record* ARecord, const TYClass_FieldDefs* AFieldDefs,
                                        const QStringList& AGridFields)
{
    CompTreeList->clear();
    if (!CompListGroup || !CompList || !ARecord || !AFieldDefs) return;
    QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
    // Limited to the fields the caller names, unlike MarksField, which compares every field. The
    // table serves this call only; the nodes keep texts and a number, no pointer into it.
    rows->LISTCOMPARE_CalculateRecord(CompListGroup, CompList, ARecord, AFieldDefs, AGridFields);
    for (int r = 0; r < rows->GetRecordCount(); ++r) {
        const TYClass_Record* row = rows->GetRecord(r);
        QTreeWidgetItem* node = CompTreeList->AddItem();
        node->setIcon(0, QuarvoIndexIcon(qis_Nodes, 110));
        node->setText(0, row->GetValue(1) + QStringLiteral(" (") + row->GetValue(0) + QLatin1Char(')'));
        node->setText(1, row->GetValueRealDisplay(2));
        node->setText(2, row->GetValue(3));
        // The name and the number in brackets share tree column 0, so later values sit one column
        // further left: table columns 4, 5 and 6 go to tree columns 3, 4 and 5.
        for (int c = 4; c <= 6; ++c)
            node->setText(c - 1, row->GetValueRealDisplay(c));
        // The row's RecordID is the number MarksField uses as field index; it is kept on the node
        // so that the row can be traced back to its field.
        node->setData(0, Qt::UserRole, row->RecordID);
    }
}

void TMES_PreviewPages::ShowIonBalance(const TYClass_Record* ARecord, const TYClass_FieldDefs* AFieldDefs)
{
    IonenBilanz->clear();
    if (!ARecord || !AFieldDefs) return;
    QuarvoPtr<TYClass_DiagParams> params = TY_Quarvo::CreateRoot<TYClass_DiagParams>();
    QStringList protocol;
    // The check writes its report line by line into the list passed by pointer, and that report is
    // all the page shows.
    params->PVR_CheckIonenBilanz(*AFieldDefs, *ARecord, &protocol);
    IonenBilanz->setPlainText(protocol.join(QLatin1Char('\n')));
}

bool TMES_PreviewPages::HighlightsGrid() const
{
    // A ticked box alone is not enough: without a resolved group and list there is nothing to
    // compare with, and MarksField answers false.
    return CompListGrid->isChecked() && CompListGroup && CompList;
}

bool TMES_PreviewPages::MarksField(const TYClass_Record* ARecord, const TYClass_FieldDefs* AFieldDefs,
                                   int AFieldIndex)
{
    if (!HighlightsGrid() || !ARecord || !AFieldDefs) return false;
    // The key is the record's address, not its content. After a value changes, and before a record
    // is freed, InvalidateMarks has to be called for it; otherwise old marks are returned, even
    // for a new record at the same address. The field definitions are not part of the key either,
    // so they must stay the same for a record.
    auto it = FMarks.find(ARecord);
    if (it == FMarks.end()) {
        // Once per record, not per painted cell: every field the list knows.
        ++FMarkCalculations;
        QStringList fields;
        for (int i = 0; i < AFieldDefs->Count(); ++i)
            fields << AFieldDefs->GetFieldName(i);
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        rows->LISTCOMPARE_CalculateRecord(CompListGroup, CompList, ARecord, AFieldDefs, fields);
        // Result rows with RecordID 2 and 5 give the set {2, 5}, so field 5 is marked and field 3
        // is not. An empty set is stored too, which keeps a record without marks from being
        // compared again for each cell.
        QSet<int> marked;
        for (int r = 0; r < rows->GetRecordCount(); ++r)
            marked.insert(int(rows->GetRecord(r)->RecordID));
        it = FMarks.insert(ARecord, marked);
    }
    return it->contains(AFieldIndex);
}

void TMES_PreviewPages::InvalidateMarks(const TYClass_Record* ARecord)
{
    // Without a record the whole cache goes, as ChooseCompList needs it; with one, only that
    // record is compared again at the next query.
    if (ARecord)
        FMarks.remove(ARecord);
    else
        FMarks.clear();
}
