/*
 * Builds the property frames of a report: its type, data source, line options, layout, footer and
 * single footer lines. Simple properties go through binding tables that tie a control name to a
 * property number; the rest have handlers that check the input, write to the object, refresh
 * dependent controls or tree nodes and then call PropertyChange. Filling a frame sets the same
 * controls that the user does, so the handlers return while FInSetup is set, and code that fills
 * controls outside the normal setup wraps itself in InSetupGuard. Handlers that compare with the
 * stored value first do so to avoid recomputing the report for nothing. Function members such as
 * ChooseTable and InputName hold the dialogs, so a caller can replace them.
 */
#include "ui/charts/frames/report/FRM_ReportType.h"

#include "core/TY_PropertyImages.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/reports/TYClass_DrawReport.h"
#include "graphics/reports/TYClass_Report.h"
#include "graphics/reports/TYClass_ReportPlugins.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_ReportType)
QUARVO_FRAME_IMPL(TYFRM_ReportDataSource)
QUARVO_FRAME_IMPL(TYFRM_ReportLineOptions)
QUARVO_FRAME_IMPL(TYFRM_ReportLayout)
QUARVO_FRAME_IMPL(TYFRM_ReportFooter)
QUARVO_FRAME_IMPL(TYFRM_ReportFooterLine)

namespace {

// The change code for everything that alters the report's contents. The layout table uses lighter
// codes of its own.
constexpr quint16 kReportRecalc = GrfChange::RecalculatePictures;
// The image of a field name the data source lacks.
constexpr int kReportInvalidImage = 420;

// EDTable, EDIdQuery, CBFields and the list option's column have handlers of
// their own; the contents and the sort field are written once the user is
// done with them, since each write recomputes the report.
constexpr TGrfBinding kReportDataSource[] = {
    {"EDArten", 3, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kReportRecalc},
    {"RBInc", 4, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, kReportRecalc},
    {"RBEx", 4, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, kReportRecalc},
    {"CBDistinct", 9, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kReportRecalc},
    {"CBSequence", 13, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kReportRecalc},
    {"EDIndex", 14, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, kReportRecalc},
    {"CBPageNewObject", 16, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kReportRecalc},
    {"CBSymbols", 17, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kReportRecalc},
    {"tbx_AdditionalSortField", 18, TGrfBindKind::CommitText, 0, TGrfBindTrim::None, kReportRecalc},
    {"rbt_Ascending", 19, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, kReportRecalc},
    {"rbt_Descending", 19, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, kReportRecalc},
};

// The margins ask for a recalculation, while CBSPageCont only needs a redraw.
constexpr TGrfBinding kReportLayout[] = {
    {"EDTop", 1, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, GrfChange::Recalculate},
    {"EDBottom", 2, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, GrfChange::Recalculate},
    {"EDLeft", 3, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, GrfChange::Recalculate},
    {"EDRight", 4, TGrfBindKind::TenthsSpin, 0, TGrfBindTrim::None, GrfChange::Recalculate},
    {"CBSPageCont", 8, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, GrfChange::Redraw},
};

// EDGroupCol is not in the table because it is shown one higher than it is stored; GroupColChange
// does that conversion.
constexpr TGrfBinding kReportFooter[] = {
    {"CBGroup", 2, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kReportRecalc},
};

// The name and the type have handlers of their own (the node's caption).
constexpr TGrfBinding kReportFooterLine[] = {
    {"EDJoinCell", 4, TGrfBindKind::ByteSpin, 0, TGrfBindTrim::None, kReportRecalc},
    {"EdDec", 3, TGrfBindKind::ByteSpin, 0, TGrfBindTrim::None, kReportRecalc},
    {"CBConfidence", 6, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, kReportRecalc},
};

// Aligned to the top so that a text of one line starts at the same height as one that wraps. Rect
// must be high enough for the longest wrapped text, since the label does not grow.
TQuarvoLabel* ReportWrapLabel(QWidget* Parent, const char* Name, const QRect& Rect, const QString& Text)
{
    TQuarvoLabel* l = GrfLabel(Parent, Name, Rect, Text);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// One source for the name of the standard, so that the type list, the label of CBAlpha and the
// formula hints agree.
QString ReportGost()
{
    return GetResString(4341);
}

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run. The same holds
// for the two functions below.
std::span<const TGrfBinding> ReportDataSourceBindings()
{
    return kReportDataSource;
}
std::span<const TGrfBinding> ReportLayoutBindings()
{
    return kReportLayout;
}
std::span<const TGrfBinding> ReportFooterLineBindings()
{
    return kReportFooterLine;
}

// The position of a text is the stored calculation type, so the order must not change. The four
// extra texts take positions 6 to 9 and come last; leaving them out does not shift positions 0 to
// 5.
QStringList ReportCalcTypeTexts(bool InMFrame)
{
    QStringList texts;
    for (quint32 id : {3343u, 6186u, 6687u, 3495u, 3681u, 5767u})
        texts << GetResString(id);
    // The grain-size tables work on one object's samples only.
    if (!InMFrame)
        for (quint32 id : {5794u, 5795u, 5389u, 5695u})
            texts << GetResString(id);
    return texts;
}

// ---- Report type ----------------------------------------------------------------------------------

TYFRM_ReportType::TYFRM_ReportType(QWidget* Parent) : TYFRM_GrfBoundFrame({}, Parent)
{
    // The names are asked for on each fill of the frame, so a plugin registered after the frame
    // was built still appears.
    PluginNames = [] {
        QStringList names;
        QuarvoReportPlugins().GetItems(names);
        return names;
    };
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 262);
    RBDBLocation = GrfRadio(panel, "RBDBLocation", 8, 4, 284, GetResString(3221));
    LB1 = ReportWrapLabel(panel, "LB1", {26, 26, 266, 44}, GetResString(3223));
    RBDBMesswerte = GrfRadio(panel, "RBDBMesswerte", 8, 76, 284, GetResString(3222));
    LB2 = ReportWrapLabel(panel, "LB2", {26, 98, 266, 44}, GetResString(3226));
    CBCalcReport = NewChartList(panel, "CBCalcReport", {26, 146, 266, 22});
    RBPlugin = GrfRadio(panel, "RBPlugin", 8, 176, 284, GetResString(3546));
    LB3 = ReportWrapLabel(panel, "LB3", {26, 198, 266, 30}, GetResString(3547));
    CBPlugin = NewChartList(panel, "CBPlugin", {26, 232, 266, 22});
    // A switch toggles two buttons, the one left and the one chosen. Only the one that goes on
    // calls TypeClick, so a switch is handled once.
    for (TQuarvoRadioButton* b : {RBDBLocation, RBDBMesswerte, RBPlugin})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) TypeClick();
        });
    connect(CBCalcReport, &QComboBox::currentIndexChanged, this, [this] { CalcReportChange(); });
    connect(CBPlugin, &QComboBox::currentIndexChanged, this, [this] { PluginChange(); });
}

void TYFRM_ReportType::FillEdits()
{
    auto* report = QuarvoCast<TYClass_Report>(FPropQuarvo);
    if (!report) return;
    // Without a graphic element above it the report counts as outside a multi-object frame and
    // gets all ten calculation types.
    auto* element = GrfAbove<TYClass_GraphicElementar>(report);
    FInMFrame = element && element->INFO_IsPartOfMFrame();
    // Clearing and refilling moves the current index and so reaches CalcReportChange. Only the
    // FInSetup check there keeps this from overwriting the stored type.
    CBCalcReport->clear();
    CBCalcReport->addItems(ReportCalcTypeTexts(FInMFrame));
    CBPlugin->clear();
    CBPlugin->addItems(PluginNames ? PluginNames() : QStringList{GetResString(3343)});
    const quint8 type = report->GetPVByte(1);
    // Exactly one of the three conditions is true. An exclusive radio button ignores being
    // unchecked while it is the checked one, so the button set to true settles the group whatever
    // was checked before. Any type other than basic or calculated shows as plugin.
    RBDBLocation->setChecked(type == grfrp_basic);
    RBDBMesswerte->setChecked(type == grfrp_calculated);
    RBPlugin->setChecked(type != grfrp_basic && type != grfrp_calculated);
    const int calc = report->GetPVByte(5);
    // A stored grain type inside a multi-object frame has no entry: none is
    // selected and the stored value stays until the user chooses.
    CBCalcReport->setCurrentIndex(calc < CBCalcReport->count() ? calc : -1);
    // An empty name and a plugin that is not in the list both show entry 0. The stored name is not
    // touched by this.
    const int plugin = report->PluginName().isEmpty() ? -1 : CBPlugin->findText(report->PluginName());
    CBPlugin->setCurrentIndex(plugin > 0 ? plugin : 0);
    Enable();
}

// Each list belongs to one radio button and is usable only while that button is checked.
void TYFRM_ReportType::Enable()
{
    CBCalcReport->setEnabled(RBDBMesswerte->isChecked());
    CBPlugin->setEnabled(RBPlugin->isChecked());
}

void TYFRM_ReportType::TypeClick()
{
    auto* report = QuarvoCast<TYClass_Report>(FPropQuarvo);
    if (FInSetup || !report) return;
    // With neither of the first two checked, the plugin button must be the one that is on.
    const TGrfReportType type = RBDBLocation->isChecked()    ? grfrp_basic
                                : RBDBMesswerte->isChecked() ? grfrp_calculated
                                                             : grfrp_plugin;
    // Setting the type rebuilds child nodes and recomputes the report, so choosing the type
    // already stored ends here.
    if (type == report->ReportType()) return;
    report->SetReportType(type);
    Enable();
    // Which child nodes a report shows depends on its type.
    report->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportType::CalcReportChange()
{
    auto* report = QuarvoCast<TYClass_Report>(FPropQuarvo);
    if (FInSetup || !report) return;
    const int i = CBCalcReport->currentIndex();
    // The list has at most ten entries, 0 to 9. An index of -1, when nothing is selected, becomes
    // type 0 and is not cast to the enumeration.
    const auto type = TGrfCalcReportType(i >= 1 && i <= 9 ? i : 0);
    report->SetCalcReportType(type);
    // As with the report type, the child nodes depend on the calculation, so they are refreshed
    // before the change is reported.
    report->TreeViewUI_RefreshChildNodes(true);
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportType::PluginChange()
{
    auto* report = QuarvoCast<TYClass_Report>(FPropQuarvo);
    if (FInSetup || !report) return;
    // Entry 0 means no plugin and is stored as an empty name, which FillEdits shows as entry 0
    // again.
    report->SetPluginName(CBPlugin->currentIndex() > 0 ? CBPlugin->currentText() : QString());
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Checking the button would reach TypeClick; the guard makes this a mere display that writes
    // nothing to a report.
    InSetupGuard([&] { RBDBLocation->setChecked(true); });
}

// ---- Data source ----------------------------------------------------------------------------------

TYFRM_ReportDataSource::TYFRM_ReportDataSource(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kReportDataSource, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 430);
    Leg1 = new QLabel(panel);
    Leg1->setObjectName(QStringLiteral("Leg1"));
    Leg1->setGeometry(8, 7, 16, 16);
    EDTable = GrfButtonEdit(panel, "EDTable", 28, 4, 264);
    LBOp = GrfLabel(panel, "LBOp", {8, 32, 284, 16}, GetResStringColon(2149));
    EDIdQuery = GrfButtonEdit(panel, "EDIdQuery", 8, 50, 284);

    // Lies on the same rectangle as PNQueryOptions. SetStatus shows one of the two and hides the
    // other, so both can use the space.
    PNInvSel = new TQuarvoPanel(panel);
    PNInvSel->setObjectName(QStringLiteral("PNInvSel"));
    PNInvSel->setGeometry(0, 76, 300, 100);
    LBSed = GrfLabel(PNInvSel, "LBSed", {8, 2, 284, 16}, GetResStringColon(3288));
    LBField = GrfLabel(PNInvSel, "LBField", {8, 23, 80, 16}, GetResStringColon(3231));
    CBFields = new QComboBox(PNInvSel);
    CBFields->setObjectName(QStringLiteral("CBFields"));
    CBFields->setGeometry(90, 20, 182, 22);
    CBFields->setEditable(true);
    // Typed text must not become an item of the list. FieldCommit accepts whatever the list
    // contains, so an inserted misspelling would count as a known field the next time.
    CBFields->setInsertPolicy(QComboBox::NoInsert);
    IMInvalidField = GrfLabel(PNInvSel, "IMInvalidField", {276, 23, 16, 16}, QString());
    IMInvalidField->setVisible(false);
    LBArt = GrfLabel(PNInvSel, "LBArt", {8, 49, 80, 16}, GetResStringColon(3289));
    EDArten = GrfLineEdit(PNInvSel, "EDArten", {90, 46, 202, 22});
    EDArten->setMaxLength(255);
    RBInc = GrfRadio(PNInvSel, "RBInc", 90, 72, 100, GetResString(2723));
    RBEx = GrfRadio(PNInvSel, "RBEx", 192, 72, 100, GetResString(2724));

    PNQueryOptions = new TQuarvoPanel(panel);
    PNQueryOptions->setObjectName(QStringLiteral("PNQueryOptions"));
    PNQueryOptions->setGeometry(0, 76, 300, 100);
    GBQueryOptions = GrfGroup(PNQueryOptions, "GBQueryOptions", 8, 2, 284, 70, GetResString(2253));
    CBDistinct = GrfCheck(GBQueryOptions, "CBDistinct", 8, 20, 20, QString());
    LBDistinct = GrfLabel(GBQueryOptions, "LBDistinct", {30, 22, 246, 16}, GetResString(5817));
    CBSequence = GrfCheck(GBQueryOptions, "CBSequence", 8, 42, 20, QString());
    LBSequence = GrfLabel(GBQueryOptions, "LBSequence", {30, 44, 246, 16}, GetResString(4599));
    // The check boxes have no text of their own; the label beside each one carries it and passes
    // clicks on to the box.
    ChartLabelTogglesButton(LBDistinct, CBDistinct);
    ChartLabelTogglesButton(LBSequence, CBSequence);
    PNQueryOptions->hide();

    GBMultiFrame = GrfGroup(panel, "GBMultiFrame", 8, 180, 284, 74, GetResString(2998));
    LBIndex = GrfLabel(GBMultiFrame, "LBIndex", {8, 23, 190, 16}, GetResStringColon(3316));
    EDIndex = GrfSpin(GBMultiFrame, "EDIndex", 200, 20, 76, 0, 0, 65000, 1);
    CBPageNewObject = GrfCheck(GBMultiFrame, "CBPageNewObject", 8, 46, 268, GetResString(4619));
    GBSymbol = GrfGroup(panel, "GBSymbol", 8, 258, 284, 48, GetResString(2111));
    CBSymbols = GrfCheck(GBSymbol, "CBSymbols", 8, 20, 268, GetResString(2112));
    grp_AdditionalSortField =
        GrfGroup(panel, "grp_AdditionalSortField", 8, 310, 284, 76, GetResString(10511));
    tbx_AdditionalSortField =
        GrfLineEdit(grp_AdditionalSortField, "tbx_AdditionalSortField", {8, 20, 268, 22});
    tbx_AdditionalSortField->setMaxLength(255);
    rbt_Ascending = GrfRadio(grp_AdditionalSortField, "rbt_Ascending", 8, 48, 130, GetResString(10513));
    rbt_Descending = GrfRadio(grp_AdditionalSortField, "rbt_Descending", 140, 48, 136, GetResString(10514));
    // Comes after the last control, since the table refers to controls by the names given above.
    ConnectBindings();

    connect(EDTable, &QLineEdit::editingFinished, this, [this] { TableCommit(); });
    connect(EDTable, &TQuarvoButtonEdit::ButtonClick, this, [this] { TableButtonClick(); });
    connect(EDIdQuery, &QLineEdit::editingFinished, this, [this] { QueryCommit(); });
    connect(EDIdQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] { QueryButtonClick(); });
    // Picking from the list arrives through activated, typing through editingFinished. When both
    // fire for one edit, the second call finds the value already stored and returns.
    connect(CBFields, &QComboBox::activated, this, [this] { FieldCommit(); });
    connect(CBFields->lineEdit(), &QLineEdit::editingFinished, this, [this] { FieldCommit(); });

    // The address of FPropQuarvo is handed over, not its value, because the frame receives its
    // object only after construction.
    ChooseTable = GrfTableChooserAt(&FPropQuarvo, 1, PR_Report, GetResStringColon(1137), GetResString(3141),
                                    [this] { return GetCenterPos(); });
    ChooseQuery = GrfTableChooserAt(&FPropQuarvo, 12, PR_Report, GetResStringColon(2991), GetResString(2149),
                                    [this] { return GetCenterPos(); });
    // Returns false when the report has no draw report above it or no object is loaded; the list
    // of fields then stays empty. The table type comes from the element, the names and the default
    // field from the loaded object.
    FieldNames = [this](int& TabType, QStringList& Fields, QString& DefaultField) {
        auto* element = GrfAbove<TYClass_DrawReport>(FPropQuarvo);
        const TYClass_LoadedQuarvoObject* loaded = element ? element->DATA_GetObject() : nullptr;
        const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
        if (!object) return false;
        TabType = element->GetDataSourceType();
        object->TABLES_GetINVTabFieldNames(TabType, Fields, DefaultField, 0);
        return true;
    };
}

TYClass_ReportDataSource* TYFRM_ReportDataSource::Source() const
{
    return QuarvoCast<TYClass_ReportDataSource>(FPropQuarvo);
}

void TYFRM_ReportDataSource::FillEdits()
{
    // The base fills the bound controls first; what follows are the edits with handlers of their
    // own.
    TYFRM_GrfBoundFrame::FillEdits();
    TYClass_ReportDataSource* source = Source();
    if (!source) return;
    SetupTableListEntry(source->FullDataSource(), PR_Report, EDTable, Leg1, 1, TSelectTableOptions());
    // Without an entry of the table list (no element around the report)
    // the edit shows the stored descriptor itself.
    if (EDTable->text().isEmpty() && !source->FullDataSource().isEmpty())
        EDTable->setText(QStringLiteral("[%1]").arg(source->FullDataSource()));
    // setText also clears the edit's modified flag, so QueryCommit does not take the filled text
    // for typed text.
    EDIdQuery->setText(source->ObjectIDQuery());
    FillFieldList();
    IMInvalidField->setVisible(false);
    // Last, because it needs FActTabType, which FillFieldList has just updated.
    SetStatus();
}

// Refills the names for the current data source and keeps the table type and default field for
// SetStatus and FieldCommit.
void TYFRM_ReportDataSource::FillFieldList()
{
    TYClass_ReportDataSource* source = Source();
    CBFields->clear();
    if (!source) return;
    QStringList fields;
    QString defaultField;
    int tabType = 0;
    if (FieldNames && FieldNames(tabType, fields, defaultField)) {
        FActTabType = tabType;
        FDefSignField = defaultField;
        CBFields->addItems(fields);
    }
    // An empty stored name means the default field, so the default's name is shown. This follows
    // addItems, which can select the first item of an empty box and so replace the text.
    CBFields->setEditText(source->INVArtenField().isEmpty() ? FDefSignField : source->INVArtenField());
}

void TYFRM_ReportDataSource::SetStatus()
{
    TYClass_ReportDataSource* source = Source();
    if (!source) return;
    const bool query = source->CanUseObjectIDQuery();
    LBOp->setEnabled(query);
    EDIdQuery->setEnabled(query);
    // Selecting by field works only without an object query and for these three table types. With
    // a query entered, the whole group goes grey but keeps its contents.
    const bool selection =
        source->ObjectIDQuery().isEmpty() && (FActTabType == 1 || FActTabType == 8 || FActTabType == 9);
    for (QWidget* w : std::initializer_list<QWidget*>{LBSed, LBArt, EDArten, LBField, CBFields, RBInc, RBEx})
        w->setEnabled(selection);
    // Exactly one of the two overlapping panels is visible, depending on whether the source has a
    // query description.
    const bool invSel = !source->HasQueryReportDesc();
    PNInvSel->setVisible(invSel);
    PNQueryOptions->setVisible(!invSel);
}

// Common end of typing and choosing a table. The source is stored first because the field list is
// read for the new source; SetStatus follows because the list brings the new table type. The tree
// is refreshed before PropertyChange reports the change.
void TYFRM_ReportDataSource::DataSourceChanged(const QString& Descriptor)
{
    TYClass_ReportDataSource* source = Source();
    if (!source || Descriptor == source->FullDataSource()) return;
    source->SetDataSource(Descriptor);
    // The old field names are replaced under the guard, so the change of text is not stored as a
    // choice of field.
    InSetupGuard([&] { FillFieldList(); });
    SetStatus();
    source->TreeViewUI_RefreshChildNodes(true);
    // The frame that belongs to a statistic node depends on the data source too, so a new source
    // concerns these nodes as well.
    source->CheckRefreshStatisticNodes();
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportDataSource::TableCommit()
{
    // Only what the user typed counts: leaving the field stores nothing.
    if (FInSetup || !Source() || !EDTable->isModified()) return;
    // Reset at once, because editingFinished can come again when the edit loses the focus after
    // Return.
    EDTable->setModified(false);
    DataSourceChanged(ChartTableListKey(EDTable->text()));
}

void TYFRM_ReportDataSource::TableButtonClick()
{
    TYClass_ReportDataSource* source = Source();
    if (FInSetup || !source || !ChooseTable) return;
    // Goes in as the current choice and comes back as the new one. Cancelling leaves both the edit
    // and the report as they were.
    QString descriptor = source->FullDataSource();
    if (!ChooseTable(descriptor)) return;
    // Shown under the guard first, then stored. DataSourceChanged itself returns early if the same
    // table was chosen again.
    InSetupGuard([&] { SetTableListEntry(descriptor, EDTable, Leg1); });
    DataSourceChanged(ChartTableListKey(descriptor));
}

void TYFRM_ReportDataSource::QueryCommit()
{
    TYClass_ReportDataSource* source = Source();
    if (FInSetup || !source || !EDIdQuery->isModified()) return;
    EDIdQuery->setModified(false);
    // Blanks around the query do not count. An edit holding only blanks gives an empty query,
    // which lets SetStatus enable the field selection again if the table type allows it.
    const QString query = EDIdQuery->text().trimmed();
    if (query == source->ObjectIDQuery()) return;
    source->SetObjectIDQuery(query);
    SetStatus();
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportDataSource::QueryButtonClick()
{
    TYClass_ReportDataSource* source = Source();
    if (FInSetup || !source || !ChooseQuery) return;
    QString descriptor = source->ObjectIDQuery();
    if (!ChooseQuery(descriptor)) return;
    // The chooser hands back a list entry; only its key is shown and stored.
    const QString query = ChartTableListKey(descriptor);
    InSetupGuard([&] { EDIdQuery->setText(query); });
    if (query == source->ObjectIDQuery()) return;
    source->SetObjectIDQuery(query);
    SetStatus();
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportDataSource::FieldCommit()
{
    TYClass_ReportDataSource* source = Source();
    if (FInSetup || !source) return;
    const QString text = CBFields->currentText().trimmed();
    // The field is a name of the data source's table, never free text: a
    // name the list lacks is shown as invalid and not stored.
    const int found = CBFields->findText(text, Qt::MatchFixedString);
    // Empty text is valid and means the default. The default is also accepted when the list does
    // not contain it.
    const bool known = text.isEmpty() || found >= 0 || text.compare(FDefSignField, Qt::CaseInsensitive) == 0;
    // Also removes the mark of an earlier wrong entry once a valid name is given.
    IMInvalidField->setVisible(!known);
    if (!known) {
        // The image lists may not have been created; the label then becomes visible without a
        // picture.
        if (GlobalImageListsCreated())
            IMInvalidField->setPixmap(QuarvoImages(qil_Properties).Pixmap(kReportInvalidImage));
        return;
    }
    const QString field = found >= 0 ? CBFields->itemText(found) : text;
    // The default is stored as an empty name, so the report keeps following the default when the
    // table changes. With F1 as the default, typing f1 stores an empty name and FillFieldList
    // shows F1 again.
    const QString stored = field.compare(FDefSignField, Qt::CaseInsensitive) == 0 ? QString() : field;
    if (stored == source->INVArtenField()) return;
    source->SetINVArtenField(stored);
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        // Has the form of a table list entry, description first and key in brackets. The guard
        // keeps RBInc from being written through its binding.
        EDTable->setText(QStringLiteral("-> ") + GetResString(1069) + QStringLiteral(" [->SMPREP]"));
        RBInc->setChecked(true);
    });
}

// ---- Line options ---------------------------------------------------------------------------------

TYFRM_ReportLineOptions::TYFRM_ReportLineOptions(QWidget* Parent) : TYFRM_GrfBoundFrame({}, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 196);
    CBCheckEmpty = GrfCheck(panel, "CBCheckEmpty", 8, 4, 284, GetResString(2725));
    LBEmpty = GrfLabel(panel, "LBEmpty", {26, 31, 200, 16}, GetResString(2726));
    EDCheckCol = GrfSpin(panel, "EDCheckCol", {228, 28, 64, 22}, 0, 1, 255, 1, 3);
    CBRemIL = GrfCheck(panel, "CBRemIL", 8, 56, 284, GetResString(1033));
    CBRemWMes = GrfCheck(panel, "CBRemWMes", 8, 80, 284, GetResString(1910));
    GBSampleGD = GrfGroup(panel, "GBSampleGD", 8, 106, 284, 72, GetResString(4603));
    RBTop = GrfRadio(GBSampleGD, "RBTop", 8, 20, 268, GetResString(4604));
    RBAll = GrfRadio(GBSampleGD, "RBAll", 8, 44, 268, GetResString(4605));
    connect(CBCheckEmpty, &QCheckBox::toggled, this, [this] { CheckEmptyClick(); });
    GrfOnSpinChange(EDCheckCol, this, [this] { CheckColChange(); });
    // Both boxes share one handler; the captured pointer decides which property is written.
    for (QCheckBox* b : {static_cast<QCheckBox*>(CBRemIL), static_cast<QCheckBox*>(CBRemWMes)})
        connect(b, &QCheckBox::toggled, this, [this, b](bool On) {
            if (FInSetup || !FReportDataSource) return;
            if (b == CBRemIL)
                FReportDataSource->SetRemoveDuplicateLines(On);
            else
                FReportDataSource->SetRemoveEmptyMeasurementLines(On);
            PropertyChange(kReportRecalc);
        });
    for (TQuarvoRadioButton* b : {RBTop, RBAll})
        connect(b, &QRadioButton::toggled, this, [this](bool On) {
            if (On) SampleGDClick();
        });
}

void TYFRM_ReportLineOptions::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The properties edited here belong to the data source, not to the node the frame was opened
    // on. All handlers use this pointer and return when it is null.
    FReportDataSource = GrfAbove<TYClass_ReportDataSource>(AProperty);
}

void TYFRM_ReportLineOptions::FillEdits()
{
    if (!FReportDataSource) return;
    CBCheckEmpty->setChecked(FReportDataSource->RemoveEmptyLines());
    // Column 0 in the object is column 1 on screen.
    EDCheckCol->SetValue(double(FReportDataSource->EmptyCheckCol()) + 1);
    CBRemIL->setChecked(FReportDataSource->RemoveDuplicateLines());
    CBRemWMes->setChecked(FReportDataSource->RemoveEmptyMeasurementLines());
    if (FReportDataSource->SampleGDConnect() == sgdc_top)
        RBTop->setChecked(true);
    else
        RBAll->setChecked(true);
    // Set here as well, because toggled fires only on a real change; a box that already had the
    // right state would leave the edit's state stale.
    EDCheckCol->setEnabled(CBCheckEmpty->isChecked());
    LBEmpty->setEnabled(CBCheckEmpty->isChecked());
}

void TYFRM_ReportLineOptions::CheckEmptyClick()
{
    // Stands before the FInSetup check, so the column edit follows the box during setup too.
    EDCheckCol->setEnabled(CBCheckEmpty->isChecked());
    LBEmpty->setEnabled(CBCheckEmpty->isChecked());
    if (FInSetup || !FReportDataSource) return;
    FReportDataSource->SetRemoveEmptyLines(CBCheckEmpty->isChecked());
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportLineOptions::CheckColChange()
{
    if (FInSetup || !FReportDataSource) return;
    // Shown counting from 1, stored counting from 0.
    const double v = std::nearbyint(EDCheckCol->CheckedValue());
    // The limits 1 and 255 become 0 and 254, which fit a quint8; without the lower limit an input
    // of 0 would give -1, which does not. An input of 7 stores 6.
    const auto column = quint8(std::clamp(v, 1.0, 255.0) - 1);
    // Rounding can lead back to the stored column, and then there is nothing to recompute.
    if (column == FReportDataSource->EmptyCheckCol()) return;
    FReportDataSource->SetEmptyCheckCol(column);
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportLineOptions::SampleGDClick()
{
    if (FInSetup || !FReportDataSource) return;
    // Called only for the button that goes on, so one look at RBTop tells which of the two it is.
    FReportDataSource->SetSampleGDConnect(RBTop->isChecked() ? sgdc_top : sgdc_all);
    PropertyChange(kReportRecalc);
}

// ---- Layout ---------------------------------------------------------------------------------------

TYFRM_ReportLayout::TYFRM_ReportLayout(QWidget* Parent) : TYFRM_GrfBoundFrame(kReportLayout, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 150);
    LBMargin = GrfLabel(panel, "LBMargin", {8, 4, 284, 16}, GetResString(1580) + QStringLiteral(" (mm):"));
    LB1 = GrfLabel(panel, "LB1", {8, 27, 60, 16}, GetResString(1020) + QLatin1Char(':'));
    // All four margins accept 0 to 50 mm with one decimal place.
    EDTop = GrfSpin(panel, "EDTop", {70, 24, 70, 22}, 1, 0, 50, 1);
    LB2 = GrfLabel(panel, "LB2", {150, 27, 60, 16}, GetResString(1021) + QLatin1Char(':'));
    EDBottom = GrfSpin(panel, "EDBottom", {212, 24, 70, 22}, 1, 0, 50, 1);
    LB3 = GrfLabel(panel, "LB3", {150, 55, 60, 16}, GetResString(1019) + QLatin1Char(':'));
    EDRight = GrfSpin(panel, "EDRight", {212, 52, 70, 22}, 1, 0, 50, 1);
    LB4 = GrfLabel(panel, "LB4", {8, 55, 60, 16}, GetResString(1017) + QLatin1Char(':'));
    EDLeft = GrfSpin(panel, "EDLeft", {70, 52, 70, 22}, 1, 0, 50, 1);
    CBSPageCont = GrfCheck(panel, "CBSPageCont", 8, 86, 20, QString());
    LBSPageCont = ReportWrapLabel(panel, "LBSPageCont", {30, 88, 262, 40}, GetResString(3528));
    ChartLabelTogglesButton(LBSPageCont, CBSPageCont);
    ConnectBindings();
}

void TYFRM_ReportLayout::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        // Sample values only: under the guard the bindings do not store them.
        for (TQuarvoSpinEdit* e : {EDTop, EDBottom, EDRight, EDLeft})
            e->SetValue(2);
    });
}

// ---- Footer ---------------------------------------------------------------------------------------

TYFRM_ReportFooter::TYFRM_ReportFooter(QWidget* Parent) : TYFRM_GrfBoundFrame(kReportFooter, Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 80);
    CBGroup = GrfCheck(panel, "CBGroup", 8, 4, 284, GetResString(4660));
    LBCol = ReportWrapLabel(panel, "LBCol", {8, 30, 210, 32}, GetResStringColon(4661));
    EDGroupCol = GrfSpin(panel, "EDGroupCol", {222, 30, 70, 22}, 0, 1, 255, 1, 3);
    ConnectBindings();
    // Connected separately from the table, because the column needs the shift by one in both
    // directions.
    GrfOnSpinChange(EDGroupCol, this, [this] { GroupColChange(); });
}

void TYFRM_ReportFooter::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* footer = QuarvoCast<TYClass_ReportFooter>(FPropQuarvo);
    if (!footer) return;
    // Stored from 0, shown from 1, like the column in the line options.
    EDGroupCol->SetValue(double(footer->GroupColumn()) + 1);
    EDGroupCol->setEnabled(footer->GroupRecords());
}

// CBGroup is the only binding of this frame, so there is no need to look at which one changed.
void TYFRM_ReportFooter::AfterBindingChange(const TGrfBinding& /*Binding*/)
{
    EDGroupCol->setEnabled(CBGroup->isChecked());
}

void TYFRM_ReportFooter::GroupColChange()
{
    auto* footer = QuarvoCast<TYClass_ReportFooter>(FPropQuarvo);
    if (FInSetup || !footer) return;
    // The plain value, rounded: the edit's minimum when it is no number.
    double v = std::nearbyint(EDGroupCol->Value());
    // Clamping does not remove a NaN, and converting one to an integer is undefined, so it is
    // replaced before the clamp.
    if (!std::isfinite(v)) v = EDGroupCol->MinValue();
    // An input of 0 is raised to 1 and stored as column 0; 255 is stored as 254.
    const auto column = qint16(std::clamp(v, 1.0, 255.0) - 1);
    if (column == footer->GroupColumn()) return;
    footer->SetGroupColumn(column);
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportFooter::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { EDGroupCol->SetValue(1); });
}

// ---- Footer line ----------------------------------------------------------------------------------

QString ReportFooterLineFormula(int LineType)
{
    const QString crlf = QStringLiteral("\r\n");
    switch (LineType) {
    case trfoolt_mean: return QStringLiteral("Xn = (1 / n) * SUM (Xi)");
    case trfoolt_median: return QString();
    case trfoolt_stddev: return QStringLiteral("S = sqrt ( (1 / n-1) * SUM (Xn-Xi)^2 )");
    case trfoolt_varianceCoefficient: return QStringLiteral("V = S / Xn");
    case trfoolt_PAlpha:
        return QStringLiteral("Pa = (ta * V) / sqrt (n)") + crlf + QLatin1Char('[') + ReportGost() +
               QStringLiteral(" (6)]");
    case trfoolt_CoefficientYg:
        return QStringLiteral("Yg = 1 / 1+-Pa") + crlf + QLatin1Char('[') + ReportGost() +
               QStringLiteral(" (7)]");
    case trfoolt_NumberX:
        return QStringLiteral("X = Xn / Yg") + crlf + QLatin1Char('[') + ReportGost() +
               QStringLiteral(" (8)]");
    default: return QStringLiteral("-");
    }
}

int ReportAlphaItem(const QComboBox* Box, double Alpha)
{
    // Matched by number, not by text: a stored 0.9 is the item "0.90".
    for (int i = 0; i < Box->count(); ++i)
        if (std::abs(Box->itemText(i).toDouble() - Alpha) < 1e-9) return i;
    // No item fits: the list shows nothing selected and the stored value stays until the user
    // chooses.
    return -1;
}

TYFRM_ReportFooterLine::TYFRM_ReportFooterLine(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kReportFooterLine, Parent)
{
    InputName = [](QString& Value, QPoint At) {
        return InputStringDlg(Value, GetResString(2051), true, 0, At);
    };
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 330);
    GBName = GrfGroup(panel, "GBName", 8, 4, 284, 76, GetResString(2051));
    EDName = GrfButtonEdit(GBName, "EDName", 8, 20, 268);
    // The name is changed only through the dialog. Its result is put into the edit, and the change
    // of text is what stores it.
    EDName->setReadOnly(true);
    LBJoinCell = GrfLabel(GBName, "LBJoinCell", {8, 49, 180, 16}, GetResStringColon(4166));
    EDJoinCell = GrfSpin(GBName, "EDJoinCell", {196, 46, 80, 22}, 0, 0, 255, 1, 3);
    GBType = GrfGroup(panel, "GBType", 8, 84, 284, 240, GetResString(3682));
    CBType = NewChartList(GBType, "CBType", {8, 20, 268, 22});
    const QString gost = QLatin1Char(' ') + ReportGost();
    // TypeChange stores the row number as the type, so these rows must stay in the order of
    // TRepFooterLineType.
    CBType->addItems({GetResString(1008), GetResString(7414), GetResString(6152), GetResString(6148),
                      GetResString(6695), GetResString(6149), GetResString(6150), GetResString(3728),
                      GetResString(6164), GetResString(4167),
                      GetResString(4342) + gost + QStringLiteral(" (6)"),
                      GetResString(4343) + gost + QStringLiteral(" (7)"),
                      GetResString(4344) + gost + QStringLiteral(" (8)")});
    LBDec = GrfLabel(GBType, "LBDec", {8, 51, 180, 16}, GetResStringColon(1226));
    EdDec = GrfSpin(GBType, "EdDec", {196, 48, 80, 22}, 0, 0, 8, 1, 1);
    CBConfidence = GrfCheck(GBType, "CBConfidence", 8, 76, 20, QString());
    LBConf = ReportWrapLabel(GBType, "LBConf", {30, 78, 246, 44}, GetResString(4337));
    ChartLabelTogglesButton(LBConf, CBConfidence);
    LBAlpha = ReportWrapLabel(GBType, "LBAlpha", {8, 126, 268, 30},
                              GetResStringColon(4339) + QStringLiteral(" [") + ReportGost() +
                                  QStringLiteral(" (6)]"));
    CBAlpha = NewChartList(GBType, "CBAlpha", {8, 158, 268, 22});
    // Written with a decimal point, because both ReportAlphaItem and AlphaChange convert these
    // texts to numbers.
    CBAlpha->addItems({QStringLiteral("0.85"), QStringLiteral("0.90"), QStringLiteral("0.95"),
                       QStringLiteral("0.975"), QStringLiteral("0.98"), QStringLiteral("0.99")});
    LBHint = GrfLabel(GBType, "LBHint", {8, 186, 268, 16}, GetResStringColon(4340));
    LBH = ReportWrapLabel(GBType, "LBH", {8, 204, 268, 32}, QString());
    ConnectBindings();
    ChartDialogEdit(EDName, [this] { NameDialog(); });
    connect(EDName, &QLineEdit::textChanged, this, [this] { NameChange(); });
    connect(CBType, &QComboBox::currentIndexChanged, this, [this] { TypeChange(); });
    connect(CBAlpha, &QComboBox::currentIndexChanged, this, [this] { AlphaChange(); });
}

void TYFRM_ReportFooterLine::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* line = QuarvoCast<TYClass_ReportFooterLine>(FPropQuarvo);
    if (!line) return;
    EDName->setText(line->FooterLineName());
    const int type = line->GetPVByte(2);
    // The 13 rows cover types 0 to 12; a higher stored byte selects nothing and is kept.
    CBType->setCurrentIndex(type < CBType->count() ? type : -1);
    CBAlpha->setCurrentIndex(ReportAlphaItem(CBAlpha, line->Probability_Alpha()));
    // Set directly, since TypeChange returns during setup and would not update the hint.
    LBH->setText(ReportFooterLineFormula(type));
}

void TYFRM_ReportFooterLine::NameDialog()
{
    auto* line = QuarvoCast<TYClass_ReportFooterLine>(FPropQuarvo);
    if (FInSetup || !line || !InputName) return;
    QString name = line->FooterLineName();
    // Setting the text triggers NameChange, which does the storing. After a cancel the edit is not
    // touched, and in both cases the focus goes back to the tree.
    if (InputName(name, EDName->mapToGlobal(QPoint(0, 0)))) EDName->setText(name);
    SetFocusToTreeView();
}

void TYFRM_ReportFooterLine::NameChange()
{
    auto* line = QuarvoCast<TYClass_ReportFooterLine>(FPropQuarvo);
    if (FInSetup || !line) return;
    QString name = EDName->text();
    // Only blanks at the end are cut; those in front are kept. "Mean  " is stored as "Mean", while
    // the edit still shows what was entered.
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    if (name == line->FooterLineName()) return;
    line->SetFooterLineName(name);
    // The tree shows the name, so the node is renamed before the report is recomputed.
    RefreshClassName();
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportFooterLine::TypeChange()
{
    auto* line = QuarvoCast<TYClass_ReportFooterLine>(FPropQuarvo);
    if (FInSetup || !line) return;
    const int i = CBType->currentIndex();
    // No selection counts as a text line, so -1 never reaches the enumeration.
    line->SetFooterLineType(TRepFooterLineType(i >= 0 ? i : trfoolt_text));
    // A different type can change the node's picture as well as its caption, unlike a new name.
    RefreshClassNameImage();
    // Read back from the object, so the hint belongs to the type that was actually stored.
    LBH->setText(ReportFooterLineFormula(line->GetPVByte(2)));
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportFooterLine::AlphaChange()
{
    auto* line = QuarvoCast<TYClass_ReportFooterLine>(FPropQuarvo);
    if (FInSetup || !line || CBAlpha->currentIndex() < 0) return;
    QString text = CBAlpha->currentText();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double alpha = text.toDouble(&ok);
    // A text that is no number is ignored and the stored probability remains.
    if (!ok) return;
    line->SetProbability_Alpha(alpha);
    PropertyChange(kReportRecalc);
}

void TYFRM_ReportFooterLine::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        EDName->setText(GetResString(6149));
        EDJoinCell->SetValue(1);
        CBType->setCurrentIndex(trfoolt_mean);
        // Set by hand, because the guard keeps TypeChange from running for the row just selected.
        LBH->setText(ReportFooterLineFormula(trfoolt_mean));
    });
}
