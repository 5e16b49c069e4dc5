/*
 * Builds and drives three property frames that edit the settings objects of a groundwater column.
 * The constructors lay out the controls and connect their signals; FillEdits then copies the bound
 * object's values into the controls. A user's change goes the other way: the handler writes the
 * control's value to the object and calls PropertyChange with a code telling how much of the
 * drawing depends on it. The frames keep no typed pointer to their object but cast
 * GetPropertyClassObject() anew at each use. The handlers return at once while FInSetup is set or
 * when the cast gives null.
 */
#include "ui/logs/frames/log/FRM_GWater.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_GWater.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_Font.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_GWaterDataSource)
QUARVO_FRAME_IMPL(TYFRM_GWaterGraphicOptions)
QUARVO_FRAME_IMPL(TYFRM_GWaterText)

namespace {

// Shared by the three frames. The wide controls start at x 8 and are 324 wide, which leaves a
// margin of 8 on the right as well: 8 + 324 + 8 = 340.
constexpr int kWaterFrameWidth = 340;

// Common first step of the constructors. Panel and frame get the same size, so a constructor that
// later enlarges the panel must resize the frame too, as the text frame does.
TQuarvoPanel* WaterPanel(TY3PropertyFrame* Frame, int Height)
{
    Frame->SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(Frame, kWaterFrameWidth, Height);
    Frame->resize(kWaterFrameWidth, Height);
    return panel;
}

}  // namespace

// ---- Data source ------------------------------------------------------------------------------------------

TYFRM_GWaterDataSource::TYFRM_GWaterDataSource(QWidget* Parent) : TLogSideFrame(Parent)
{
    TQuarvoPanel* panel = WaterPanel(this, 140);
    GrfLabel(panel, "LBTab", 8, 6, 300, GetResStringColon(1151));
    CBSources = new TQuarvoCBDropDownList(panel);
    CBSources->setObjectName(QStringLiteral("CBSources"));
    CBSources->setGeometry(8, 24, 324, 22);
    LBAuto = GrfLabel(panel, "LBAuto", 8, 52, 80, GetResStringColon(3134));
    LBSelTab = GrfLabel(panel, "LBSelTab", 90, 52, 242, QString());
    Multi.Create(panel, 8, 78, 324);
    // QComboBox emits activated when the user picks an entry, even the current one again, but not
    // for setCurrentIndex. Filling the list therefore doesn't reach the handler.
    connect(CBSources, &QComboBox::activated, this, [this] { CBSourcesChange(); });
    GrfOnSpinEdited(Multi.EDIndex, this, [this] { EDIndexChange(); });
}

TYClass_GWaterSource* TYFRM_GWaterDataSource::Source() const
{
    return QuarvoCast<TYClass_GWaterSource>(GetPropertyClassObject());
}

// The list must be filled before RefreshTableLabel runs, because the label is worked out from the
// entry then selected in CBSources.
void TYFRM_GWaterDataSource::FillEdits()
{
    TYClass_GWaterSource* s = Source();
    if (!s) return;
    if (SideElement().HasElement()) {
        TQuarvoChoiceList list;
        SideElement().FillLogTables(list, s->DataSource(), false, true);
        // The stored table gets selected here. A key that matches no table, such as GONE, appears
        // as an extra last entry [GONE], so opening the frame doesn't lose it.
        LogShowChoice(CBSources, list);
    } else {
        // Empties the list so that a frame bound again to an object without an element doesn't go
        // on offering the tables of the former one.
        CBSources->clear();
    }
    RefreshTableLabel();
    Multi.EDIndex->SetValue(s->MFrameObjIndex());
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
}

// Names the table really read, which can differ from the chosen entry: with the automatic entry
// chosen it shows the table found for it. The tool tip repeats the text for names too long for the
// label.
void TYFRM_GWaterDataSource::RefreshTableLabel()
{
    TYClass_GWaterSource* s = Source();
    const QString text = s && SideElement().HasElement()
                             ? SideElement().LogTableInUse(LogChoiceOf(CBSources), s->DataSource())
                             : QString();
    LBSelTab->setText(text);
    LBSelTab->setToolTip(text);
}

// Shows sample values without needing a bound object: a single automatic entry in round brackets,
// and the same word without brackets as the table in use.
void TYFRM_GWaterDataSource::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBSources->clear();
        CBSources->addItem(QLatin1Char('(') + GetResString(1038) + QLatin1Char(')'));
        CBSources->setCurrentIndex(0);
        LBSelTab->setText(GetResString(1038));
    });
}

void TYFRM_GWaterDataSource::CBSourcesChange()
{
    TYClass_GWaterSource* s = Source();
    if (FInSetup || !s) return;
    // Stores just the key between the square brackets: "Water levels [GW]" gives GW. The automatic
    // entry has round brackets and gives an empty key. The label is refreshed afterwards because
    // it also depends on the stored key.
    s->SetDataSource(LogBracketKey(CBSources->currentText()));
    RefreshTableLabel();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_GWaterDataSource::EDIndexChange()
{
    TYClass_GWaterSource* s = Source();
    if (FInSetup || !s) return;
    s->SetMFrameObjIndex(Multi.Chosen());
    // The number is read back from the object, so the group shows what was stored and not what was
    // typed.
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Graphic options --------------------------------------------------------------------------------------

TYFRM_GWaterGraphicOptions::TYFRM_GWaterGraphicOptions(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = WaterPanel(this, 300);
    GrfLabel(panel, "LBNorm", 8, 6, 300, GetResStringColon(1127));
    CBL_TRC = new TQuarvoCBDropDown(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 24, 324, 22);
    CBLegend = GrfCheck(panel, "CBLegend", 8, 52, 320, GetResString(1811));
    // The checks are placed in the panel's coordinates, not in those of the group box: GBSymb
    // spans y 76 to 140 and its checks stand at 94 and 116. Moving a group means moving its checks
    // as well.
    GBSymb = GrfGroup(panel, "GBSymb", 8, 76, 324, 64, GetResString(1061));
    CBSymbol = GrfCheck(panel, "CBSymbol", 16, 94, 300, GetResString(4696));
    CBSymDic = GrfCheck(panel, "CBSymDic", 16, 116, 300, GetResString(1185));
    GBTicks = GrfGroup(panel, "GBTicks", 8, 144, 324, 86, GetResString(1167));
    CBTicks = GrfCheck(panel, "CBTicks", 16, 162, 300, GetResString(1207));
    CBTicksDic = GrfCheck(panel, "CBTicksDic", 16, 184, 300, GetResString(1185));
    cbx_DrawToLeft = GrfCheck(panel, "cbx_DrawToLeft", 16, 206, 300, GetResString(5315));
    GBTxt = GrfGroup(panel, "GBTxt", 8, 234, 324, 42, GetResString(1118));
    CBTxtDic = GrfCheck(panel, "CBTxtDic", 16, 252, 300, GetResString(1185));
    CBAutoXWide = GrfCheck(panel, "CBAutoXWide", 8, 280, 320, GetResString(1402));
    connect(CBL_TRC, &QComboBox::activated, this, [this] { CBL_TRCChange(); });
    // QCheckBox emits clicked for the user's clicks but not for setChecked, so FillEdits doesn't
    // write values back. The lambda captures the pointer by value, which tells CBClick which box
    // was meant.
    for (TQuarvoCheckBox* c :
         {CBLegend, CBSymbol, CBSymDic, CBTicks, CBTicksDic, cbx_DrawToLeft, CBTxtDic, CBAutoXWide})
        connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
}

TYClass_GWaterGraphicOptions* TYFRM_GWaterGraphicOptions::Options() const
{
    return QuarvoCast<TYClass_GWaterGraphicOptions>(GetPropertyClassObject());
}

void TYFRM_GWaterGraphicOptions::FillEdits()
{
    TYClass_GWaterGraphicOptions* o = Options();
    if (!o) return;
    // The entries have to exist before the stored language can be selected among them.
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, o->Language());
    CBLegend->setChecked(o->ShowInLegend());
    CBSymbol->setChecked(o->DrawSymbol());
    CBSymDic->setChecked(o->SymbolColorFromDictionary());
    CBTicks->setChecked(o->DrawTicks());
    CBTicksDic->setChecked(o->TickColorFromDictionary());
    cbx_DrawToLeft->setChecked(o->DrawToLeft());
    CBTxtDic->setChecked(o->TextColorFromDictionary());
    CBAutoXWide->setChecked(o->AutoXWide());
}

void TYFRM_GWaterGraphicOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBTicks->setChecked(true);
        CBAutoXWide->setChecked(true);
    });
}

void TYFRM_GWaterGraphicOptions::CBL_TRCChange()
{
    TYClass_GWaterGraphicOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetLanguage(GrfChosenTranslationType(CBL_TRC));
    PropertyChange(GrfChange::RecalculatePictures);
}

// Serves all eight checks. The pointers differ, so one of the comparisons matches and a single
// setter runs per click.
void TYFRM_GWaterGraphicOptions::CBClick(TQuarvoCheckBox* Box)
{
    TYClass_GWaterGraphicOptions* o = Options();
    if (FInSetup || !o) return;
    const bool on = Box->isChecked();
    if (Box == CBLegend) o->SetShowInLegend(on);
    if (Box == CBSymbol) o->SetDrawSymbol(on);
    if (Box == CBSymDic) o->SetSymbolColorFromDictionary(on);
    if (Box == CBTicks) o->SetDrawTicks(on);
    if (Box == CBTicksDic) o->SetTickColorFromDictionary(on);
    if (Box == cbx_DrawToLeft) o->SetDrawToLeft(on);
    if (Box == CBTxtDic) o->SetTextColorFromDictionary(on);
    if (Box == CBAutoXWide) o->SetAutoXWide(on);
    // The side of the tags and the fitted width change the layout.
    const bool layout = Box == cbx_DrawToLeft || Box == CBAutoXWide;
    PropertyChange(layout ? GrfChange::RecalculatePictures : GrfChange::Redraw);
}

// ---- Texts ------------------------------------------------------------------------------------------------

TYFRM_GWaterText::TYFRM_GWaterText(QWidget* Parent) : TLogSideFrame(Parent)
{
    // The height of 200 is provisional; the final one is known once the font frame has been
    // created below.
    TQuarvoPanel* panel = WaterPanel(this, 200);
    GrfLabel(panel, "LBLeftText", 8, 6, 300, GetResStringColon(1129));
    CBDepth = GrfCheck(panel, "CBDepth", 24, 24, 300, GetResString(1130));
    CBDepthAbs = GrfCheck(panel, "CBDepthAbs", 40, 46, 280, GetResString(1131));
    CBAngle = GrfCheck(panel, "CBAngle", 40, 68, 280, GetResString(5819));
    GrfLabel(panel, "LBKomma", 40, 94, 150, GetResStringColon(1226));
    EdKomma = GrfSpin(panel, "EdKomma", QRect(194, 92, 50, 22), 0, 0, 5, 1, 1);
    // Both data checks use the same resource text and are told apart by the number appended here.
    CBData = GrfCheck(panel, "CBData", 24, 120, 300, GetResString(1232) + QStringLiteral(" 1"));
    CBDataExt = GrfCheck(panel, "CBDataExt", 24, 142, 300, GetResString(1232) + QStringLiteral(" 2"));
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("BV1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setGeometry(8, 166, kWaterFrameWidth - 16, 2);
    GrfLabel(panel, "LBFont", 8, 172, 300, GetResStringColon(1022));
    // The static_cast does no check at run time, so the class name handed to the factory and the
    // type of the cast must be changed together.
    FontFrame = static_cast<TYFRM_FontBasicOpaque*>(CreatePropertySubFrame(
        TYFRM_FontBasicOpaque::QFrameClass, panel, this, QStringLiteral("SubFrameFont"), 0, 190));
    // The panel reaches the font frame's right edge, the bevel with it.
    const int width = std::max(kWaterFrameWidth, FontFrame->x() + FontFrame->width());
    // With the font frame at x 0 and 400 wide, for example, the panel becomes 400 wide; with one
    // of 300 it keeps 340. Its height ends where the font frame ends.
    panel->resize(width, FontFrame->BottomEnd());
    bevel->setGeometry(0, 166, width, 2);
    resize(panel->size());
    for (TQuarvoCheckBox* c : {CBDepth, CBDepthAbs, CBAngle, CBData, CBDataExt})
        connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
    GrfOnSpinEdited(EdKomma, this, [this] { EdKommaChange(); });
}

TYClass_GWaterTextOptions* TYFRM_GWaterText::Options() const
{
    return QuarvoCast<TYClass_GWaterTextOptions>(GetPropertyClassObject());
}

void TYFRM_GWaterText::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class goes first because Options() reads the object bound by it. The font frame
    // then gets the font object of these options, or null if there are none.
    TLogSideFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_GWaterTextOptions* o = Options();
    FontFrame->SetPropertyClassObject(o ? o->Schriftart() : nullptr, AParentFrameHandler);
}

void TYFRM_GWaterText::FillEdits()
{
    TYClass_GWaterTextOptions* o = Options();
    if (!o) return;
    CBDepth->setChecked(o->DrawDepth());
    CBDepthAbs->setChecked(o->AbsoluteDepth());
    CBAngle->setChecked(o->UseObjectAngle());
    CBData->setChecked(o->DrawData());
    CBDataExt->setChecked(o->DrawDataExt());
    EdKomma->SetValue(o->Decimals());
    FontFrame->SetupEdits();
    // Comes last, since it may overrule the state CBAngle was given above.
    Enabling();
}

// Depth off greys both dependent checks. Depth on enables them, except that an inclined drawing
// shows CBAngle checked and greyed. Only the check box is forced: setChecked emits no clicked, so
// the object keeps its own UseObjectAngle value.
void TYFRM_GWaterText::Enabling()
{
    TYClass_GWaterTextOptions* o = Options();
    const bool depth = o && o->DrawDepth();
    const bool inclined = SideElement().UseAngleInGraphic();
    CBDepthAbs->setEnabled(depth);
    // Drawn with the object's inclination, the texts follow it anyway.
    if (inclined) CBAngle->setChecked(true);
    CBAngle->setEnabled(depth && !inclined);
}

void TYFRM_GWaterText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBDepth->setChecked(true);
        CBData->setChecked(true);
        EdKomma->SetValue(2);
    });
}

void TYFRM_GWaterText::CBClick(TQuarvoCheckBox* Box)
{
    TYClass_GWaterTextOptions* o = Options();
    if (FInSetup || !o) return;
    const bool on = Box->isChecked();
    // The angle is handled apart because it needs no more than a redraw, while the other switches
    // post Recalculate.
    if (Box == CBAngle) {
        o->SetUseObjectAngle(on);
        PropertyChange(GrfChange::Redraw);
        return;
    }
    if (Box == CBDepth) o->SetDrawDepth(on);
    if (Box == CBDepthAbs) o->SetAbsoluteDepth(on);
    if (Box == CBData) o->SetDrawData(on);
    if (Box == CBDataExt) o->SetDrawDataExt(on);
    // Must follow SetDrawDepth, as Enabling takes the depth switch from the object and not from
    // the box.
    if (Box == CBDepth) Enabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_GWaterText::EdKommaChange()
{
    TYClass_GWaterTextOptions* o = Options();
    if (FInSetup || !o) return;
    // Limiting the value before the conversion keeps it within what quint8 can hold: 9 is stored
    // as 5 and -1 as 0.
    o->SetDecimals(quint8(LogRoundHalfEven(std::clamp(EdKomma->CheckedValue(), 0.0, 5.0))));
    PropertyChange(GrfChange::Recalculate);
}
