/*
 * Three property frames edit the scale, depth range and page breaks of a graphic, the inclination
 * settings, and a scale bar. In each, FillEdits copies the bound object into the controls, and the
 * handlers write single values back and post a change code. Handlers do nothing while FInSetup is
 * set, which keeps filling from being taken for user input. Scale, range and page break can also
 * be entered in modal dialogs, opened from the event filter when an edit gets the focus. The free
 * functions hold the rules for enabling, automatic depth and field names that the frames build on.
 */
#include "ui/graphics/frames/FRM_ScaleParams.h"

#include "core/TY_SmallRecords.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoCxNumericEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInputValues.h"
#include "ui/graphics/frames/FRMDLG_PageWrap.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_DLG_ScaleRange.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_ScaleParams)
QUARVO_FRAME_IMPL(TYFRM_ScaleParamsAngle)
QUARVO_FRAME_IMPL(TYFRM_ScaleBar)

namespace {

constexpr int kScaleFrameWidth = 336;
// The maps' scale bar: its properties by ident.
constexpr quint8 kScaleBarDividers = 1;
// These idents address the bar's properties through the generic variant access, so they must match
// the property numbers of the bound object.
constexpr quint8 kScaleBarAlignment = 3;
constexpr quint8 kLeftJustify = 0;
constexpr quint8 kRightJustify = 1;
// The table type of an object type's general data, its first table.
constexpr int kGeneralDataTableType = 1;

TGrfPageWrapDialog& PageWrapDialog()
{
    // Being a function-local static, it starts out with the real dialog on first use and is then
    // shared by all frames; SetGrfPageWrapDialog assigns to it through the returned reference.
    static TGrfPageWrapDialog dialog = &ExecutePageWrapDlg;
    return dialog;
}

// The object the enclosing element shows (its first), else the object
// standing for its database, or none.
TY_Quarvo* EnclosingCurrentObject(const TY_Quarvo* Object)
{
    TYClass_GraphicElementar* element = GrfAbove<TYClass_GraphicElementar>(Object);
    // With no graphic element above there is no current object, and the field lists filled from it
    // stay empty.
    if (!element) return nullptr;
    return element->DATA_GetElementOrDBQuarvoObject();
}

}  // namespace

// Lists the fields of the object's general data table twice over: first the plain names, then the
// names built with the additional dollar option. An object that is null, of another class or not
// loaded gives an empty list.
QStringList GrfObjectHeadFieldNames(const TY_Quarvo* Object)
{
    QStringList names;
    const auto* loaded = QuarvoCast<TYClass_LoadedQuarvoObject>(const_cast<TY_Quarvo*>(Object));
    const TYClass_QuarvoObject* object = loaded ? loaded->LoadedObject() : nullptr;
    if (!object) return names;
    const TYClass_ObjectTypeDefinitions* definitions = object->QuarvoObjectDefinitions();
    for (const TLTO_BuildFieldListOptions options :
         {BuildFieldListOption(lbtvo_FieldNames), lbtvo_FieldNames | lbtvo_FieldNamesDollar}) {
        // Each pass gets a new collection, so the names of the first pass are not added a second
        // time.
        QuarvoPtr<TYClass_TreeNodeDatas> fields = TY_Quarvo::CreateRoot<TYClass_TreeNodeDatas>();
        definitions->GetFieldNamesExt(object->ObjectDescriptor(), {kGeneralDataTableType}, 0, options,
                                      fields.get());
        for (int i = 0; i < fields->Count(); ++i)
            if (const auto* item = QuarvoCast<TYClass_TreeNodeData>(fields->At(i))) names << item->GetName();
    }
    return names;
}

// The list of a field drop-down anew, the text kept as the stored one.
static void FillFieldNames(QComboBox* Box, const TY_Quarvo* Object, const QString& Text)
{
    Box->clear();
    Box->addItems(GrfObjectHeadFieldNames(Object));
    // Adding items to an empty box selects the first one. Clearing the selection and then setting
    // the text shows the stored name even if it is not in the list, and an empty name stays empty.
    Box->setCurrentIndex(-1);
    Box->setCurrentText(Text);
}

// Works out from the stored values alone which controls may be used. For example, with FitToPage
// set and no page break, the scale edit is locked while both boxes stay usable; with UserBreak
// set, AutoScale, FitToPage and AutoBreak are locked.
TGrfScaleEnabling GrfScaleEnabling(const TYClass_ScaleParams& Params)
{
    TGrfScaleEnabling e;
    // A scale read from a field overrides manual entry, so all three scale controls are locked
    // whatever the other values are. A name of blanks counts as none.
    if (!Params.ScaleField().trimmed().isEmpty()) {
        e.Scale = e.AutoScale = e.FitToPage = false;
    } else {
        e.Scale = !Params.FitToPage();
        e.AutoScale = e.FitToPage = !Params.UserBreak() && !Params.AutoBreak();
    }
    // The two kinds of page break exclude each other: each locks the box of the other, and its own
    // box stays usable so that it can be switched off again.
    e.UserBreak = !Params.AutoBreak();
    e.AutoBreak = !Params.UserBreak();
    return e;
}

// The depth the automatic range ends at, taken from the enclosing graphic group. Without an object
// or a group above it the result is 0.
double GrfAutoRangeDepth(const TY_Quarvo* Object)
{
    // The group's own operation over its children (Left to the group).
    const TY_Quarvo* group = Object ? Object->GetParentClass(TYClass_GraphicGroup::QClass) : nullptr;
    const auto* element = dynamic_cast<const TYClass_GraphicElementar*>(group);
    return element ? element->GetMaxTiefeParams() : 0;
}

// Replaces the page break dialog for every frame until the next call. An empty function brings the
// standard dialog back, so the stored one is never empty.
void SetGrfPageWrapDialog(TGrfPageWrapDialog Dialog)
{
    PageWrapDialog() = Dialog ? std::move(Dialog) : TGrfPageWrapDialog(&ExecutePageWrapDlg);
}

// ---- TYFRM_ScaleParams --------------------------------------------------------------------------

TYFRM_ScaleParams::TYFRM_ScaleParams(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kScaleFrameWidth, 250);
    auto* scale = new TQuarvoGroupBox(panel);
    scale->setObjectName(QStringLiteral("GBScale"));
    scale->setTitle(QStringLiteral("Scale"));
    scale->setGeometry(4, 2, kScaleFrameWidth - 8, 104);
    LBScale1 = GrfLabel(scale, "LBScale1", 8, 22, 12, QStringLiteral("1"));
    LBScale2 = GrfLabel(scale, "LBScale2", 22, 22, 8, QStringLiteral(":"));
    REScale = GrfSpin(scale, "REScale", 32, 20, 110, 0, 1, 1000000, 10);
    CBAutoScale = GrfCheck(scale, "CBAutoScale", 160, 20, 160, QStringLiteral("Auto correct"));
    CBFitToPage = GrfCheck(scale, "CBFitToPage", 160, 42, 160, QStringLiteral("Fit to page"));
    LBHeadFields = GrfLabel(scale, "LBHeadFields", 8, 52, 140, GrfLabelColon(QStringLiteral("read from")));
    CBHeadFields = new QComboBox(scale);
    CBHeadFields->setObjectName(QStringLiteral("CBHeadFields"));
    CBHeadFields->setEditable(true);
    CBHeadFields->setGeometry(8, 70, 140, 22);
    LBPaperUnit = GrfLabel(scale, "LBPaperUnit", 160, 64, 80, GrfLabelColon(QStringLiteral("Paper unit")));
    ddl_ScalePaperUnit = new QComboBox(scale);
    ddl_ScalePaperUnit->setObjectName(QStringLiteral("ddl_ScalePaperUnit"));
    // The entries are stored word for word as the unit symbol, and FillEdits selects them by
    // position. A further unit needs its own index there, or it would show as no selection.
    ddl_ScalePaperUnit->addItems({QStringLiteral("cm"), QStringLiteral("in")});
    ddl_ScalePaperUnit->setGeometry(244, 62, 70, 22);

    LBInterval = GrfLabel(panel, "LBInterval", 8, 112, 100, GrfLabelColon(QStringLiteral("Interval")));
    LBVon = GrfLabel(panel, "LBVon", 8, 134, 40, QStringLiteral("from"));
    REVon = GrfSpin(panel, "REVon", 44, 132, 90, 2, -10000, 100000, 1);
    LBBis = GrfLabel(panel, "LBBis", 144, 134, 20, QStringLiteral("to"));
    REBis = GrfSpin(panel, "REBis", 166, 132, 90, 2, -10000, 100000, 1);
    CBAutoRange = GrfCheck(panel, "CBAutoRange", 262, 132, 72, QStringLiteral("automatic"));
    LBNewPage = GrfLabel(panel, "LBNewPage", 8, 162, 100, GrfLabelColon(QStringLiteral("New page")));
    CBUserBreak = GrfCheck(panel, "CBUserBreak", 8, 182, 120, QStringLiteral("User-defined"));
    LBAt = GrfLabel(panel, "LBAt", 130, 184, 24, GrfLabelColon(QStringLiteral("at")));
    REBreak = GrfSpin(panel, "REBreak", 158, 182, 90, 2, 0, 100000, 1);
    CBAutoBreak = GrfCheck(panel, "CBAutoBreak", 8, 204, 200, QStringLiteral("automatically optimize"));
    CBNullBase = GrfCheck(panel, "CBNullBase", 8, 226, 200, QStringLiteral("Dynamic ground level"));

    GrfOnSpinEdited(REScale, this, [this] { REScaleChange(); });
    connect(CBAutoScale, &QCheckBox::clicked, this, [this] { CBAutoScaleClick(); });
    connect(CBFitToPage, &QCheckBox::clicked, this, [this] { CBFitToPageClick(); });
    // In an editable box this signal comes with every typed character and also when the list is
    // filled by code; the second case is what the FInSetup check in the handler is for.
    connect(CBHeadFields, &QComboBox::currentTextChanged, this, [this] { CBHeadFieldsChange(); });
    connect(ddl_ScalePaperUnit, &QComboBox::activated, this, [this] { ddl_ScalePaperUnitChange(); });
    connect(CBAutoRange, &QCheckBox::clicked, this, [this] { CBAutoRangeClick(); });
    connect(CBUserBreak, &QCheckBox::clicked, this, [this] { CBUserBreakClick(); });
    connect(CBAutoBreak, &QCheckBox::clicked, this, [this] { CBAutoBreakClick(); });
    connect(CBNullBase, &QCheckBox::clicked, this, [this] { CBNullBaseClick(); });
    // The focus may land on the spin edit or on the line edit inside it, so both are watched.
    for (TQuarvoSpinEdit* e : {REScale, REVon, REBis, REBreak}) {
        e->installEventFilter(this);
        if (auto* line = e->findChild<QLineEdit*>()) line->installEventFilter(this);
    }
    // The interval is edited through its dialog only.
    for (TQuarvoSpinEdit* e : {REVon, REBis, REBreak})
        e->setReadOnly(true);
}

void TYFRM_ScaleParams::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Looked up once per binding and used by FillEdits for the field list, so the frame has to be
    // bound before it is filled.
    CurrentObject = EnclosingCurrentObject(AProperty);
}

TYClass_ScaleParams* TYFRM_ScaleParams::Params() const
{
    return QuarvoCast<TYClass_ScaleParams>(GetPropertyClassObject());
}

// Refreshes just the three range controls after the range has changed, without filling the rest of
// the frame anew. The guard keeps these values from being handled as input.
void TYFRM_ScaleParams::ShowRange()
{
    const TYClass_ScaleParams* p = Params();
    if (!p) return;
    InSetupGuard([&] {
        REVon->SetValue(p->RangeFrom());
        REBis->SetValue(p->RangeTo());
        CBAutoRange->setChecked(p->AutoRange());
    });
}

// Fills the controls from the parameters and, as the one exception to plain reading, brings an
// automatic range up to date first. With a stored end of 8 and data now reaching 12.5, it writes
// 12.5, shows it and reports the change once.
void TYFRM_ScaleParams::FillEdits()
{
    TYClass_ScaleParams* p = Params();
    if (!p) return;
    REScale->SetValue(p->Scale());
    CBAutoScale->setChecked(p->AutoScale());
    CBFitToPage->setChecked(p->FitToPage());
    FillFieldNames(CBHeadFields, CurrentObject, p->ScaleField());
    const QString unit = p->ScalePaperUnitSymbol();
    // An unknown or empty unit selects nothing, so the box does not claim a unit that is not
    // stored.
    ddl_ScalePaperUnit->setCurrentIndex(unit == QLatin1String("cm")   ? 0
                                        : unit == QLatin1String("in") ? 1
                                                                      : -1);
    bool rangeWritten = false;
    if (p->AutoRange()) {
        // The automatic interval follows the data; a change is written and
        // reported (207), so that the document knows it changed.
        const double depth = GrfAutoRangeDepth(p);
        // Writing only on a real difference keeps merely opening the frame from marking the
        // document as changed.
        if (p->RangeTo() != depth) {
            p->SetRangeTo(depth);
            rangeWritten = true;
        }
    }
    REVon->SetValue(p->RangeFrom());
    REBis->SetValue(p->RangeTo());
    CBAutoRange->setChecked(p->AutoRange());
    CBUserBreak->setChecked(p->UserBreak());
    REBreak->SetValue(p->UserBreakBy());
    CBAutoBreak->setChecked(p->AutoBreak());
    CBNullBase->setChecked(p->MoveNullBase());
    SetEnabling();
    // Reported last, when the controls and their enabling already match the new range.
    if (rangeWritten) PropertyChange(GrfChange::Range);
}

void TYFRM_ScaleParams::SetEnabling()
{
    const TYClass_ScaleParams* p = Params();
    if (!p) return;
    const TGrfScaleEnabling e = GrfScaleEnabling(*p);
    REScale->setEnabled(e.Scale);
    CBAutoScale->setEnabled(e.AutoScale);
    CBFitToPage->setEnabled(e.FitToPage);
    CBUserBreak->setEnabled(e.UserBreak);
    CBAutoBreak->setEnabled(e.AutoBreak);
    // Follows the stored flag and not the box, so while the dialog for a newly ticked break is
    // still undecided, a call here would lock the edit.
    REBreak->setEnabled(p->UserBreak());
}

void TYFRM_ScaleParams::RefreshPropertyFrameData(int Param)
{
    // A refresh with 2 reads everything anew from the parameters; other values are left to the
    // base class.
    if (Param == 2) {
        SetupEdits();
        return;
    }
    TY3PropertyFrame::RefreshPropertyFrameData(Param);
}

void TYFRM_ScaleParams::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. The guard matters for REScale, whose change handler
    // would otherwise write the 100 into bound parameters.
    InSetupGuard([&] {
        REScale->SetValue(100);
        CBAutoScale->setChecked(true);
        REVon->SetValue(0);
        REBis->SetValue(8);
        CBAutoRange->setChecked(true);
        REVon->setEnabled(false);
        REBis->setEnabled(false);
        CBUserBreak->setChecked(true);
        REBreak->SetValue(5);
        REBreak->setEnabled(false);
        ddl_ScalePaperUnit->setCurrentIndex(-1);
    });
}

void TYFRM_ScaleParams::REScaleChange()
{
    TYClass_ScaleParams* p = Params();
    if (FInSetup || !p) return;
    double value = 0;
    // Text that is no number, or a value below 1, is ignored while typing, and the stored scale
    // stays as it was until the text is valid again.
    if (!TryReadEditNumber(REScale->text(), value) || value < 1) return;
    // Rounds to a whole number and caps it before the conversion: 2499.6 becomes 2500 and 2000000
    // becomes 1000000, which always fits a quint32.
    p->SetScale(quint32(std::min(std::nearbyint(value), 1000000.0)));
    PropertyChange(GrfChange::Scale);
}

void TYFRM_ScaleParams::REScaleEnter()
{
    TYClass_ScaleParams* p = Params();
    if (!p) return;
    double value = p->Scale();
    // The dialog runs its own event loop, in which this frame can be destroyed. The pointer then
    // turns null, and no member may be touched afterwards.
    QPointer<TYFRM_ScaleParams> self(this);
    const bool ok = InputNumberDlgAtControl(value, QStringLiteral("Scale"), REScale);
    if (!self) return;
    // An infinite value is turned down here, while a finite one above the limit is capped just as
    // in REScaleChange.
    if (ok && std::isfinite(value) && value >= 1) {
        p->SetScale(quint32(std::min(std::nearbyint(value), 1000000.0)));
        // Fills the whole frame so that the edit shows the rounded and capped scale, not the
        // number as entered.
        SetupEdits();
        PropertyChange(GrfChange::Scale);
    }
    // Runs after Cancel as well. The focus must leave the edit, since it is gaining the focus that
    // opens the dialog.
    SetFocusToTreeView();
}

void TYFRM_ScaleParams::CBAutoScaleClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetAutoScale(CBAutoScale->isChecked());
    PropertyChange(GrfChange::Scale);
}

void TYFRM_ScaleParams::CBFitToPageClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetFitToPage(CBFitToPage->isChecked());
    PropertyChange(GrfChange::Scale);
    // Fitting to the page locks the scale edit, so the enabling is worked out again.
    // CBAutoScaleClick can do without this, because no rule depends on AutoScale.
    SetEnabling();
}

void TYFRM_ScaleParams::CBHeadFieldsChange()
{
    if (FInSetup || !Params()) return;
    // Clearing the text stores an empty name, which hands the scale back to manual entry;
    // SetEnabling below then unlocks the controls.
    Params()->SetScaleField(CBHeadFields->currentText().trimmed());
    PropertyChange(GrfChange::Scale);
    SetEnabling();
}

void TYFRM_ScaleParams::ddl_ScalePaperUnitChange()
{
    if (FInSetup || !Params()) return;
    Params()->SetScalePaperUnitSymbol(ddl_ScalePaperUnit->currentText());
    SetEnabling();
    PropertyChange(GrfChange::Scale);
}

// Opens the range dialog with the stored values. Field is 0 when the start was entered and 1 for
// the end; the dialog works on local copies, which are written back afterwards.
void TYFRM_ScaleParams::RERangeEnter(quint8 Field)
{
    TYClass_ScaleParams* p = Params();
    if (!p) return;
    double von = p->RangeFrom(), bis = p->RangeTo();
    bool automatic = p->AutoRange();
    // Places the dialog 5 pixels below the interval label.
    const QPoint at = LBInterval->mapToGlobal(QPoint(0, LBInterval->height() + 5));
    QPointer<TYFRM_ScaleParams> self(this);
    ExecuteScaleRangeDlg(von, bis, automatic, at, Field, GrfAutoRangeDepth(p), window());
    if (!self) return;
    // Unchanged after Cancel; the range is applied again in either case.
    p->SetRangeFrom(von);
    p->SetRangeTo(bis);
    p->SetAutoRange(automatic);
    ShowRange();
    PropertyChange(GrfChange::Range);
    SetFocusToTreeView();
}

void TYFRM_ScaleParams::CBAutoRangeClick()
{
    TYClass_ScaleParams* p = Params();
    if (FInSetup || !p) return;
    p->SetAutoRange(CBAutoRange->isChecked());
    if (p->AutoRange()) {
        p->SetRangeFrom(0);
        // An automatic range starts at 0 and ends at the group's depth, for example 0 to 12.5; a
        // start set by hand is lost.
        p->SetRangeTo(GrfAutoRangeDepth(p));
        ShowRange();
        PropertyChange(GrfChange::Range);
    } else {
        // Automatic is already stored as off here, so the dialog opens with it unticked. It also
        // writes the range and posts the code, which is why this branch does neither.
        RERangeEnter(0);
    }
}

void TYFRM_ScaleParams::CBUserBreakClick()
{
    TYClass_ScaleParams* p = Params();
    if (FInSetup || !p) return;
    if (CBUserBreak->isChecked()) {
        // The edit is unlocked ahead of the dialog; the SetEnabling calls that follow set it
        // according to what was really stored.
        REBreak->setEnabled(true);
        REBreakEnter();
    } else {
        p->SetUserBreak(false);
        // The distance goes back to 0 together with the flag, because REBreakEnter takes 0 to mean
        // that no break has been set yet.
        p->SetUserBreakBy(0);
        InSetupGuard([&] { REBreak->SetValue(0); });
        REBreak->setEnabled(false);
        PropertyChange(GrfChange::Scale);
    }
    SetEnabling();
}

// Asks for the page break and stores it only on OK. On Cancel nothing is posted, and the box
// returns to what the parameters hold.
void TYFRM_ScaleParams::REBreakEnter()
{
    TYClass_ScaleParams* p = Params();
    if (!p) return;
    // The box's state is what the user asks for: ticking "User-defined"
    // hands in a user break.
    bool userBreak = CBUserBreak->isChecked();
    double by = p->UserBreakBy();
    const QPoint at = LBNewPage->mapToGlobal(QPoint(0, LBNewPage->height() + 5));
    QPointer<TYFRM_ScaleParams> self(this);
    const bool ok = PageWrapDialog() && PageWrapDialog()(userBreak, by, at);
    if (!self) return;
    if (ok) {
        p->SetUserBreak(userBreak);
        p->SetUserBreakBy(by);
        InSetupGuard([&] {
            CBUserBreak->setChecked(userBreak);
            REBreak->SetValue(by);
        });
        // Page breaks are reported with the scale's code, as in the other break handlers.
        PropertyChange(GrfChange::Scale);
    } else if (p->UserBreakBy() == 0) {
        // Cancelled with no distance stored, as after ticking the box for the first time: a break
        // at 0 makes no sense, so the flag is cleared and the box unticked.
        p->SetUserBreak(false);
        InSetupGuard([&] { CBUserBreak->setChecked(false); });
    } else {
        // Cancelled with a distance such as 5 already stored: flag and distance stay, and only the
        // box is set back to the flag.
        InSetupGuard([&] { CBUserBreak->setChecked(p->UserBreak()); });
    }
    SetEnabling();
    SetFocusToTreeView();
}

void TYFRM_ScaleParams::CBAutoBreakClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetAutoBreak(CBAutoBreak->isChecked());
    PropertyChange(GrfChange::Scale);
    // The automatic break locks the user-defined one as well as AutoScale and FitToPage, so the
    // enabling has to follow.
    SetEnabling();
}

void TYFRM_ScaleParams::CBNullBaseClick()
{
    if (FInSetup || !Params()) return;
    Params()->SetMoveNullBase(CBNullBase->isChecked());
    PropertyChange(GrfChange::Scale);
    SetEnabling();
}

// Turns focus on one of the four number edits into a call of its dialog. The event itself is not
// swallowed but still goes on to the base class.
bool TYFRM_ScaleParams::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn && !FInSetup) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
        // Not when the focus only comes back with the window (after a dialog closed).
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            QWidget* w = qobject_cast<QWidget*>(Watched);
            // Climbs from the inner line edit to its spin edit; focus inside REBis, for instance,
            // ends at REBis and opens the range dialog with Field 1. Any other widget ends at null
            // and opens nothing.
            while (w && w != REScale && w != REVon && w != REBis && w != REBreak)
                w = w->parentWidget();
            // After the focus event: the dialogs are modal.
            QPointer<TYFRM_ScaleParams> self(this);
            std::function<void()> enter;
            if (w == REScale) enter = [this] { REScaleEnter(); };
            if (w == REVon) enter = [this] { RERangeEnter(0); };
            if (w == REBis) enter = [this] { RERangeEnter(1); };
            // A locked edit opens no dialog, so a page break can only be changed here once the box
            // has been ticked.
            if (w == REBreak && REBreak->isEnabled()) enter = [this] { REBreakEnter(); };
            if (enter)
                QMetaObject::invokeMethod(
                    this,
                    [self, enter] {
                        // The frame may be gone by the time the queued call runs, so the pointer
                        // is tested before enter uses this.
                        if (self) enter();
                    },
                    Qt::QueuedConnection);
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// ---- TYFRM_ScaleParamsAngle ---------------------------------------------------------------------

TYFRM_ScaleParamsAngle::TYFRM_ScaleParamsAngle(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kScaleFrameWidth, 100);
    LBAngle = GrfLabel(panel, "LBAngle", 8, 6, 140, GrfLabelColon(QStringLiteral("Inclination")));
    CBAngle = new QComboBox(panel);
    CBAngle->setObjectName(QStringLiteral("CBAngle"));
    CBAngle->setEditable(true);
    CBAngle->setGeometry(8, 24, 200, 22);
    CBUseAngle = GrfCheck(panel, "CBUseAngle", 8, 50, 260, QStringLiteral("Display adjusted inclination"));
    RBVer = new TQuarvoRadioButton(panel);
    RBVer->setObjectName(QStringLiteral("RBVer"));
    RBVer->setText(QStringLiteral("0° = vertical"));
    RBVer->setGeometry(8, 74, 130, 20);
    RBHor = new TQuarvoRadioButton(panel);
    RBHor->setObjectName(QStringLiteral("RBHor"));
    RBHor->setText(QStringLiteral("0° = horizontal"));
    RBHor->setGeometry(150, 74, 150, 20);
    connect(CBAngle, &QComboBox::currentTextChanged, this, [this] { CBAngleChange(); });
    connect(CBUseAngle, &QCheckBox::clicked, this, [this] { CBUseAngleClick(); });
    connect(RBVer, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RBHor, &QRadioButton::clicked, this, [this] { RBClick(); });
}

void TYFRM_ScaleParamsAngle::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The settings live in the scale parameters found from the bound object, not in that object
    // itself. All handlers write to them, and without them the frame stays unfilled and inactive.
    ScaleParams = GrfAbove<TYClass_ScaleParams>(AProperty);
    CurrentObject = EnclosingCurrentObject(AProperty);
}

void TYFRM_ScaleParamsAngle::FillEdits()
{
    if (!ScaleParams) return;
    FillFieldNames(CBAngle, CurrentObject, ScaleParams->AngleField());
    CBUseAngle->setChecked(ScaleParams->UseAngleInGraphic());
    RBHor->setChecked(ScaleParams->AngleNullHorizontal());
    // Qt ignores unchecking the marked button of an exclusive pair, so checking the other one is
    // what moves the mark. Setting both therefore works in either direction.
    RBVer->setChecked(!ScaleParams->AngleNullHorizontal());
}

void TYFRM_ScaleParamsAngle::CBAngleChange()
{
    if (FInSetup || !ScaleParams) return;
    // Runs with every typed character; the name is stored without blanks at its ends, and an empty
    // text stores an empty name.
    ScaleParams->SetAngleField(CBAngle->currentText().trimmed());
    PropertyChange(GrfChange::Range);
}

void TYFRM_ScaleParamsAngle::CBUseAngleClick()
{
    if (FInSetup || !ScaleParams) return;
    ScaleParams->SetUseAngleInGraphic(CBUseAngle->isChecked());
    PropertyChange(GrfChange::Range);
}

void TYFRM_ScaleParamsAngle::RBClick()
{
    if (FInSetup || !ScaleParams) return;
    // Serves both buttons. They exclude each other, so the state of RBHor alone tells which one
    // was chosen.
    ScaleParams->SetAngleNullHorizontal(RBHor->isChecked());
    PropertyChange(GrfChange::Range);
}

// ---- TYFRM_ScaleBar -----------------------------------------------------------------------------

TYFRM_ScaleBar::TYFRM_ScaleBar(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kScaleFrameWidth, 100);
    LBDividers =
        GrfLabel(panel, "LBDividers", 8, 8, 200, GrfLabelColon(QStringLiteral("Number of main divisions")));
    // The limits 4 and 255 are the ones ED_DividerCountChange enforces again on the typed text.
    ED_DividerCount = GrfSpin(panel, "ED_DividerCount", 210, 6, 70, 0, 4, 255, 1);
    auto* group = new TQuarvoGroupBox(panel);
    group->setObjectName(QStringLiteral("GBAlignment"));
    group->setTitle(QStringLiteral("Alignment"));
    group->setGeometry(8, 36, 272, 54);
    RB1 = new TQuarvoRadioButton(group);
    RB1->setObjectName(QStringLiteral("RB1"));
    RB1->setText(QStringLiteral("left"));
    RB1->setGeometry(10, 22, 100, 20);
    RB2 = new TQuarvoRadioButton(group);
    RB2->setObjectName(QStringLiteral("RB2"));
    RB2->setText(QStringLiteral("right"));
    RB2->setGeometry(130, 22, 100, 20);
    GrfOnSpinEdited(ED_DividerCount, this, [this] { ED_DividerCountChange(); });
    connect(RB1, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(RB2, &QRadioButton::clicked, this, [this] { RBClick(); });
}

void TYFRM_ScaleBar::FillEdits()
{
    TY_Quarvo* bar = GetPropertyClassObject();
    if (!bar) return;
    // The bar is read by property ident, so this frame needs no knowledge of its class; the
    // variants are converted to whole numbers here.
    ED_DividerCount->SetValue(bar->GetPropertyValueVariant(kScaleBarDividers).ToInt64());
    const qint64 alignment = bar->GetPropertyValueVariant(kScaleBarAlignment).ToInt64();
    RB1->setChecked(alignment == kLeftJustify);
    RB2->setChecked(alignment == kRightJustify);
}

void TYFRM_ScaleBar::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows a bar with 4 divisions aligned left. The guard keeps the sample count from being
    // written to a bound bar.
    InSetupGuard([&] {
        ED_DividerCount->SetValue(4);
        RB1->setChecked(true);
    });
}

void TYFRM_ScaleBar::ED_DividerCountChange()
{
    TY_Quarvo* bar = GetPropertyClassObject();
    if (FInSetup || !bar) return;
    double value = 0;
    if (!TryReadEditNumber(ED_DividerCount->text(), value)) return;
    // Typed text can lie outside the limits for a moment, so it is rounded and clamped before
    // storing: 2 is stored as 4, 6.4 as 6 and 300 as 255.
    const int dividers = int(std::clamp(std::nearbyint(value), 4.0, 255.0));
    bar->SetPropertyValue(kScaleBarDividers, TY_Variant(qint32(dividers)));
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_ScaleBar::RBClick()
{
    TY_Quarvo* bar = GetPropertyClassObject();
    if (FInSetup || !bar) return;
    bar->SetPropertyValue(kScaleBarAlignment,
                          TY_Variant(qint32(RB2->isChecked() ? kRightJustify : kLeftJustify)));
    // Alignment is reported as a recalculation, whereas the number of divisions only asks for a
    // redraw.
    PropertyChange(GrfChange::Recalculate);
}
