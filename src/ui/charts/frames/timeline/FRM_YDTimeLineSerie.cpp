/*
 * Two property frames edit a time-line series and the place its values come from. Each constructor
 * builds the controls by hand and hands the base frame a table that ties control names to property
 * numbers; what the tables can't express, such as dates, query and formula, has its own handler.
 * Filling runs the base first, then the hand-made fields, then Enable. A handler leaves at once
 * during set-up or when the object has another class. Otherwise it writes the value to the object
 * and posts RecalculatePictures, so filling a frame isn't mistaken for an edit.
 */
#include "ui/charts/frames/timeline/FRM_YDTimeLineSerie.h"

#include "core/TY_PropertyImages.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/charts/model/TYClass_YDTimeLineSerie.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"

#include <QLabel>
#include <QLineEdit>

QUARVO_FRAME_IMPL(TYFRM_YDTimeLineSerie)
QUARVO_FRAME_IMPL(TYFRM_YDTimeLineDataSource)

namespace {

// The six kinds of a series, one button each (a stored kind beyond them
// shows the fixed line).
constexpr TGrfBinding kSerie[] = {
    {"EDName", 1, TGrfBindKind::Text, 0, TGrfBindTrim::Right, 0},
    {"RBData", 2, TGrfBindKind::RadioValue, gdtlsData, TGrfBindTrim::None, GrfChange::RecalculatePictures},
    {"RBAgg", 2, TGrfBindKind::RadioValue, gdtlsAggregation, TGrfBindTrim::None,
     GrfChange::RecalculatePictures},
    {"RBFix", 2, TGrfBindKind::RadioValue, gdtlsFixedLine, TGrfBindTrim::None,
     GrfChange::RecalculatePictures},
    {"RBRegression", 2, TGrfBindKind::RadioValue, gdtlsRegression, TGrfBindTrim::None,
     GrfChange::RecalculatePictures},
    {"RBGenerator", 2, TGrfBindKind::RadioValue, gdtlsGenerator, TGrfBindTrim::None,
     GrfChange::RecalculatePictures},
    {"RBCheckedFixedLine", 2, TGrfBindKind::RadioValue, gdtlsCheckedFixedLine, TGrfBindTrim::None,
     GrfChange::RecalculatePictures},
};

// The first column repeats the object names given in the constructor, so a control and its row
// must be renamed together. The four radio rows share property 1 and store 1, 8, 9 or 0, which
// Enable tests by number. The query name and the formula have no row here because QueryCommit,
// QueryButtonClick and FormulaClick write them.
constexpr TGrfBinding kDataSource[] = {
    {"RdB_Location", 1, TGrfBindKind::RadioValue, 1, TGrfBindTrim::None, GrfChange::RecalculatePictures},
    {"RdB_Filters", 1, TGrfBindKind::RadioValue, 8, TGrfBindTrim::None, GrfChange::RecalculatePictures},
    {"RdB_Samples", 1, TGrfBindKind::RadioValue, 9, TGrfBindTrim::None, GrfChange::RecalculatePictures},
    {"RdB_Query", 1, TGrfBindKind::RadioValue, 0, TGrfBindTrim::None, GrfChange::RecalculatePictures},
    {"EdINVIndex", 2, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, GrfChange::RecalculatePictures},
    {"EDIndex", 3, TGrfBindKind::IntSpin, 0, TGrfBindTrim::None, GrfChange::RecalculatePictures},
    {"CBNULLNumericToZero", 8, TGrfBindKind::Boolean, 0, TGrfBindTrim::None, GrfChange::RecalculatePictures},
};

// The label belongs to Parent, as Qt children do, so the caller never deletes it. It starts
// without a picture, as a fixed square of 16 pixels.
QLabel* SerieImageLabel(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* l = new QLabel(Parent);
    l->setObjectName(QString::fromLatin1(Name));
    l->setGeometry(Left, Top, 16, 16);
    return l;
}

}  // namespace

// The span stays valid for the whole run because the table is a constant of static storage.
std::span<const TGrfBinding> ChartTimeLineSerieBindings()
{
    return kSerie;
}
std::span<const TGrfBinding> ChartTimeLineDataSourceBindings()
{
    return kDataSource;
}

// ---- Series ---------------------------------------------------------------------------------------

TYFRM_YDTimeLineSerie::TYFRM_YDTimeLineSerie(QWidget* Parent)
    : TYFRM_GrfBoundFrame(kSerie, Parent), EditTime(DefaultChartTimeDialog())
{
    // The frame has no object yet while it is being built, so this sets only layout, texts and
    // connections; values arrive in FillEdits.
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 300);
    LBName = GrfLabel(panel, "LBName", {8, 4, 284, 16}, GetResStringColon(7761));
    EDName = GrfLineEdit(panel, "EDName", {8, 22, 284, 22});
    GBType = GrfGroup(panel, "GBType", 8, 50, 284, 160, GetResString(3422));
    RBData = GrfRadio(GBType, "RBData", 8, 20, 268, GetResString(3423));
    RBAgg = GrfRadio(GBType, "RBAgg", 8, 42, 268, GetResString(3424));
    RBFix = GrfRadio(GBType, "RBFix", 8, 64, 268, GetResString(3425));
    RBRegression = GrfRadio(GBType, "RBRegression", 8, 86, 268, GetResString(6215));
    RBGenerator = GrfRadio(GBType, "RBGenerator", 8, 108, 268, GetResString(10156));
    RBCheckedFixedLine = GrfRadio(GBType, "RBCheckedFixedLine", 8, 130, 268, GetResString(10176));
    GBTimeRange = GrfGroup(panel, "GBTimeRange", 8, 214, 284, 82, GetResString(3397));
    CBUseRange = GrfCheck(GBTimeRange, "CBUseRange", 8, 18, 268, GetResString(1124));
    LBStartDate = GrfLabel(GBTimeRange, "LBStartDate", {8, 43, 90, 16}, GetResStringColon(3393));
    EdVon = GrfButtonEdit(GBTimeRange, "EdVon", 100, 40, 176);
    LBEndDate = GrfLabel(GBTimeRange, "LBEndDate", {8, 65, 90, 16}, GetResStringColon(3396));
    EdBis = GrfButtonEdit(GBTimeRange, "EdBis", 100, 62, 176);
    GBTimeRange->resize(284, 92);
    // A date changes only through the dialog opened by EditDate. No handler reads typed text, so
    // typing is barred.
    for (TQuarvoButtonEdit* e : {EdVon, EdBis})
        e->setReadOnly(true);
    // This has to follow the creation of the controls that the table names.
    ConnectBindings();
    // The signal toggled also fires when code calls setChecked, as FillEdits does, which is why
    // UseRangeClick tests FInSetup.
    connect(CBUseRange, &QCheckBox::toggled, this, [this] { UseRangeClick(); });
    ChartDialogEdit(EdVon, [this] { EditDate(false); });
    ChartDialogEdit(EdBis, [this] { EditDate(true); });
}

// The base fills the controls of the binding table. The period belongs to the series' TimeRange
// object, so its three controls are filled here.
void TYFRM_YDTimeLineSerie::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* serie = QuarvoCast<TYClass_YDTimeLineSerie>(FPropQuarvo);
    if (!serie) return;
    // A stored kind without a button leaves the five listed ones unchecked, and the fixed line is
    // then checked in its place. For a stored 9, RBFix is shown and the 9 stays in the object.
    ChartCheckWhenNone({RBData, RBAgg, RBRegression, RBGenerator, RBCheckedFixedLine}, RBFix);
    TYClass_YDTimeLineSerieTimeRange* range = serie->TimeRange();
    CBUseRange->setChecked(range->UseTimeRange());
    // Both dates are shown even when the own period is off; Enable then greys them out. It comes
    // last because it reads the check box set above.
    EdVon->setText(ChartDateTimeText(range->StartAbsolute()));
    EdBis->setText(ChartDateTimeText(range->EndAbsolute()));
    Enable();
}

// This reads the check box and not the object, so the box must hold its new state before the call.
void TYFRM_YDTimeLineSerie::Enable()
{
    EdVon->setEnabled(CBUseRange->isChecked());
    EdBis->setEnabled(CBUseRange->isChecked());
}

// The table knows only properties 1 and 2, so the else branch is the kind of the series.
void TYFRM_YDTimeLineSerie::AfterBindingChange(const TGrfBinding& Binding)
{
    if (Binding.Ident == 1)
        FPropQuarvo->TreeViewUI_RefreshNodeName();
    else
        // The kind decides which settings the series shows in the tree.
        FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
}

// The switch is stored in the TimeRange object, not in the series, and so is written here instead
// of through the binding table. The stored dates stay as they are.
void TYFRM_YDTimeLineSerie::UseRangeClick()
{
    auto* serie = QuarvoCast<TYClass_YDTimeLineSerie>(FPropQuarvo);
    if (FInSetup || !serie) return;
    serie->TimeRange()->SetUseTimeRange(CBUseRange->isChecked());
    Enable();
    PropertyChange(GrfChange::RecalculatePictures);
}

// One handler serves both dates; End picks the field and the property together, so the two can't
// get mixed up.
void TYFRM_YDTimeLineSerie::EditDate(bool End)
{
    auto* serie = QuarvoCast<TYClass_YDTimeLineSerie>(FPropQuarvo);
    if (FInSetup || !serie || !EditTime) return;
    TYClass_YDTimeLineSerieTimeRange* range = serie->TimeRange();
    TQuarvoButtonEdit* field = End ? EdBis : EdVon;
    // The same variable carries the preset into the dialog and the chosen time out of it.
    double value = End ? range->EndAbsolute() : range->StartAbsolute();
    // Cancel writes and posts nothing.
    if (!EditTime(value, field->mapToGlobal(QPoint(0, 0)))) return;
    if (End)
        range->SetEndAbsolute(value);
    else
        range->SetStartAbsolute(value);
    // The text is set by code, so it runs under the set-up guard, like the other fields written
    // after a dialog.
    InSetupGuard([&] { field->setText(ChartDateTimeText(value)); });
    PropertyChange(GrfChange::RecalculatePictures);
}

// Help mode shows a sample state. The guard marks the check as set-up, not as a choice to be
// stored.
void TYFRM_YDTimeLineSerie::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBData->setChecked(true); });
}

// ---- Data source ----------------------------------------------------------------------------------

TYFRM_YDTimeLineDataSource::TYFRM_YDTimeLineDataSource(QWidget* Parent, TChartDataSourceOptions Options)
    : TYFRM_GrfBoundFrame(kDataSource, Parent), FOptions(Options)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 330);
    GBx_MstArt = GrfGroup(panel, "GBx_MstArt", 8, 4, 284, 128, GetResString(7758));
    Leg1 = SerieImageLabel(GBx_MstArt, "Leg1", 8, 22);
    RdB_Location = GrfRadio(GBx_MstArt, "RdB_Location", 28, 20, 240, GetResString(6546));
    Leg2 = SerieImageLabel(GBx_MstArt, "Leg2", 8, 44);
    RdB_Filters = GrfRadio(GBx_MstArt, "RdB_Filters", 28, 42, 240, GetResString(7759));
    Leg3 = SerieImageLabel(GBx_MstArt, "Leg3", 8, 66);
    RdB_Samples = GrfRadio(GBx_MstArt, "RdB_Samples", 28, 64, 240, GetResString(7760));
    Leg4 = SerieImageLabel(GBx_MstArt, "Leg4", 8, 88);
    RdB_Query = GrfRadio(GBx_MstArt, "RdB_Query", 28, 86, 240, GetResString(2384));
    LegQuery = SerieImageLabel(GBx_MstArt, "LegQuery", 28, 107);
    EDQuery = GrfButtonEdit(GBx_MstArt, "EDQuery", 48, 104, 228);
    GBINV = GrfGroup(panel, "GBINV", 8, 136, 284, 50, GetResString(3369));
    LBInvIndex = GrfLabel(GBINV, "LBInvIndex", {8, 23, 190, 16}, GetResString(3370) + QLatin1Char(':'));
    EdINVIndex = GrfSpin(GBINV, "EdINVIndex", 200, 20, 76, 0, 1, 65000, 1);
    GBMultiFrame = GrfGroup(panel, "GBMultiFrame", 8, 190, 284, 50, GetResString(2998));
    LBIndex = GrfLabel(GBMultiFrame, "LBIndex", {8, 23, 190, 16}, GetResString(3374) + QLatin1Char(':'));
    EDIndex = GrfSpin(GBMultiFrame, "EDIndex", 200, 20, 76, 0, 1, 65000, 1);
    Lab_Formula = GrfLabel(panel, "Lab_Formula", {8, 246, 284, 16}, GetResStringColon(3050));
    LBHint = GrfLabel(panel, "LBHint", {8, 262, 284, 16}, GetResString(3366));
    Edt_Formula = GrfButtonEdit(panel, "Edt_Formula", 8, 280, 284);
    // The formula can be changed only in the macro editor. EDQuery stays open for typing, which is
    // why it alone needs a commit handler.
    Edt_Formula->setReadOnly(true);
    CBNULLNumericToZero = GrfCheck(panel, "CBNULLNumericToZero", 8, 306, 284, GetResString(5176));
    // The unwanted controls are hidden, not left out, so Enable, RefreshHints and the binding
    // table can use them without null tests.
    GBINV->setVisible(FOptions.PointIndex);
    CBNULLNumericToZero->setVisible(FOptions.NullToZero);
    ConnectBindings();
    // Qt sends editingFinished on Return or when the focus leaves, not for each key, so a name of
    // twelve letters causes one recalculation instead of twelve.
    connect(EDQuery, &QLineEdit::editingFinished, this, [this] { QueryCommit(); });
    connect(EDQuery, &TQuarvoButtonEdit::ButtonClick, this, [this] { QueryButtonClick(); });
    ChartDialogEdit(Edt_Formula, [this] { FormulaClick(); });
    // Both dialogs are replaceable members, and their users test them for being empty before the
    // call.
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
    // The chooser gets the address of FPropQuarvo, not its value: the object is set only after
    // construction and may change later.
    ChooseQuery = GrfTableChooserAt(&FPropQuarvo, 6, PR_Query, GetResStringColon(2991), GetResString(3141),
                                    [this] { return GetCenterPos(); });
}

void TYFRM_YDTimeLineDataSource::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The element is looked up anew for each object. It may be null, for instance when the data
    // source stands outside an element, and the code below allows for that.
    TYFRM_GrfBoundFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FElement = GrfAbove<TYClass_GraphicElementar>(AProperty);
}

void TYFRM_YDTimeLineDataSource::FillEdits()
{
    TYFRM_GrfBoundFrame::FillEdits();
    auto* source = QuarvoCast<TYClass_YDTimeLineDataSource>(FPropQuarvo);
    if (!source) return;
    // A stored type without a button, such as 5, is shown as samples and is not written back.
    ChartCheckWhenNone({RdB_Location, RdB_Filters, RdB_Query}, RdB_Samples);
    SetupTableListEntry(source->QueryName(), PR_Query, EDQuery, LegQuery, 6, TSelectTableOptions());
    Edt_Formula->setText(source->Formula());
    Enable();
    RefreshHints();
}

// The stored type decides, not the checked button. Type 0 opens the query field, 8 and 9 open the
// measuring-point index, and 1 opens neither.
void TYFRM_YDTimeLineDataSource::Enable()
{
    auto* source = QuarvoCast<TYClass_YDTimeLineDataSource>(FPropQuarvo);
    if (!source) return;
    const quint8 type = source->DataSourceType();
    EDQuery->setEnabled(type == 0);
    const bool points = type == 8 || type == 9;
    for (QWidget* w : std::initializer_list<QWidget*>{GBINV, LBInvIndex, EdINVIndex})
        w->setEnabled(points);
    // The object number can be edited only if the element is part of a multi-object frame; without
    // an element it stays disabled.
    const bool multi = FElement && FElement->INFO_IsPartOfMFrame();
    for (QWidget* w : std::initializer_list<QWidget*>{GBMultiFrame, LBIndex, EDIndex})
        w->setEnabled(multi);
}

void TYFRM_YDTimeLineDataSource::RefreshHints()
{
    auto* source = QuarvoCast<TYClass_YDTimeLineDataSource>(FPropQuarvo);
    // Without an element or a source both texts stay empty, which removes the hints left by the
    // previous object.
    QString point, object;
    if (FElement && source) {
        point = FElement->DATA_GetMessPointNameHint(source->DataSourceType(), source->MFrameObjIndex(),
                                                    source->INVObjIndex());
        object = FElement->DATA_GetFrameObjectNameHint(source->MFrameObjIndex());
    }
    GBINV->setToolTip(point);
    EdINVIndex->setToolTip(point);
    GBMultiFrame->setToolTip(object);
    EDIndex->setToolTip(object);
}

// A new type changes which fields are open, and a new index changes the names in the hints, so
// both are renewed after each bound change. Only property 1, the type, also rebuilds the child
// nodes.
void TYFRM_YDTimeLineDataSource::AfterBindingChange(const TGrfBinding& Binding)
{
    Enable();
    RefreshHints();
    if (Binding.Ident == 1) FPropQuarvo->TreeViewUI_RefreshChildNodes(true);
}

void TYFRM_YDTimeLineDataSource::QueryCommit()
{
    auto* source = QuarvoCast<TYClass_YDTimeLineDataSource>(FPropQuarvo);
    // Only what the user typed counts: the entry shown for the stored name
    // may lack it (no table list without an element), and merely leaving
    // the field must not store that.
    if (FInSetup || !source || !EDQuery->isModified()) return;
    // Return and the later loss of focus both end the editing. Clearing the mark makes the second
    // one do nothing.
    EDQuery->setModified(false);
    // The key is the part between the brackets: "Stored queries [WL[2]]" gives "WL[2]", and "
    // Levels  " gives "Levels".
    const QString name = ChartTableListKey(EDQuery->text());
    if (name == source->QueryName()) return;
    source->SetQueryName(name);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDTimeLineDataSource::QueryButtonClick()
{
    auto* source = QuarvoCast<TYClass_YDTimeLineDataSource>(FPropQuarvo);
    if (FInSetup || !source) return;
    QString descriptor = source->QueryName();
    if (!ChooseQuery || !ChooseQuery(descriptor)) return;
    // The entry is shown before the names are compared, so choosing the stored query again still
    // puts its full text in place of something half typed, yet posts nothing.
    InSetupGuard([&] { SetTableListEntry(descriptor, EDQuery, LegQuery); });
    const QString name = ChartTableListKey(descriptor);
    if (name == source->QueryName()) return;
    source->SetQueryName(name);
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_YDTimeLineDataSource::FormulaClick()
{
    auto* source = QuarvoCast<TYClass_YDTimeLineDataSource>(FPropQuarvo);
    if (FInSetup || !source || !EditMacro) return;
    // The editor works on a local copy, so whatever it leaves there after a cancel never reaches
    // the object.
    QString formula = source->Formula();
    const QString caption = GetResString(3050) + QStringLiteral(": ") + source->GetUserClassName();
    if (EditMacro(source, 4, caption, QString(), formula)) {
        InSetupGuard([&] { Edt_Formula->setText(formula); });
        source->SetFormula(formula);
        PropertyChange(GrfChange::RecalculatePictures);
    }
    // The focus returns to the tree after a cancel too.
    SetFocusToTreeView();
}

void TYFRM_YDTimeLineDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TYFRM_GrfBoundFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample shows filters with both indexes at 1. The object number is disabled by hand here,
    // since Enable would look at the real object.
    InSetupGuard([&] {
        RdB_Filters->setChecked(true);
        EdINVIndex->SetValue(1);
        EDIndex->SetValue(1);
        LBIndex->setEnabled(false);
        EDIndex->setEnabled(false);
        Edt_Formula->setText(QStringLiteral("$WST:WSTABS$"));
    });
}
