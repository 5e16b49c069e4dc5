/*
 * Provides five property pages for the samples of a log: draw type, graphic, source fields, text
 * and text macro. Each page fetches its object from the current binding, loads it in FillEdits,
 * and has handlers that write one value back and post a change code chosen by what the value
 * affects. The handlers return early while FInSetup is set or when no object is found. The
 * graphic, source and text pages also ask SideElement() for what the object alone does not hold,
 * such as field names and the standard of the samples. The macro page parks the user's text while
 * the default one is shown.
 */
#include "ui/logs/frames/log/FRM_Samples.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_Samples.h"
#include "graphics/logs/elements/TYClass_DrawSamples.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/log/FRM_LogTexts.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

QUARVO_FRAME_IMPL(TYFRM_SampleDrawType)
QUARVO_FRAME_IMPL(TYFRM_SampleGraphicOptions)
QUARVO_FRAME_IMPL(TYFRM_SampleSourceOptions)
QUARVO_FRAME_IMPL(TYFRM_SampleText)
QUARVO_FRAME_IMPL(TYFRM_SampleTextMacro)

namespace {

constexpr int kSampleFrameWidth = 340;

// The start of all five constructors; the returned panel is the parent of the page's controls.
TQuarvoPanel* SamplePanel(TY3PropertyFrame* Frame, int Height)
{
    Frame->SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(Frame, kSampleFrameWidth, Height);
    Frame->resize(kSampleFrameWidth, Height);
    return panel;
}

TQuarvoCBDropDown* DropDown(QWidget* Parent, const char* Name, int Left, int Top, int Width)
{
    auto* box = new TQuarvoCBDropDown(Parent);
    box->setObjectName(QLatin1String(Name));
    box->setGeometry(Left, Top, Width, 22);
    return box;
}

QLabel* Underlined(QWidget* Parent, const char* Name, int Left, int Top, const QString& Text)
{
    QLabel* l = GrfLabel(Parent, Name, Left, Top, 300, Text);
    // font() gives a read-only reference, so a changed copy has to be handed back.
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    return l;
}

// A field list of the sample table showing the stored field (or the
// default sign field for an empty one); a name that is not listed is kept
// as the box's text.
void ShowField(TQuarvoCBDropDown* Box, const QStringList& Fields, const QString& Stored)
{
    // Clearing and refilling the box emits currentTextChanged, to which the field handlers are
    // connected. This must therefore run while FInSetup is set, or the passing texts would be
    // stored as the field.
    Box->clear();
    Box->addItems(Fields);
    const int at = int(Fields.indexOf(Stored));
    // The search is exact, including case. With the fields "A" and "B", a stored "B" selects index
    // 1, while "C" gives -1, which selects nothing, and is then written as free text. That needs
    // an editable box, which the callers' boxes are.
    Box->setCurrentIndex(at);
    if (at < 0) Box->setEditText(Stored);
}

// A memo's user macro, the kind of frame both macro frames share.
void ShowMacro(TQuarvoMemo* Memo, const QString& Stored)
{
    // Fires textChanged like any change of the memo, so callers run it during set-up or under
    // InSetupGuard.
    Memo->setPlainText(LogMacroShown(Stored));
}

}  // namespace

// ---- Draw type --------------------------------------------------------------------------------------------

TYFRM_SampleDrawType::TYFRM_SampleDrawType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = SamplePanel(this, 84);
    RBGraphic = GrfRadio(panel, "RBGraphic", 8, 8, 300, GetResString(3128));
    RBTable = GrfRadio(panel, "RBTable", 8, 32, 300, GetResString(3129));
    CBAutoX = GrfCheck(panel, "CBAutoX", 8, 58, 300, GetResString(1402));
    for (TQuarvoRadioButton* b : {RBGraphic, RBTable})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(CBAutoX, &QCheckBox::clicked, this, [this] { CBAutoXClick(); });
}

TYClass_SampleDrawType* TYFRM_SampleDrawType::DrawType() const
{
    return QuarvoCast<TYClass_SampleDrawType>(GetPropertyClassObject());
}

// Only dsmpdt_table picks the table button; another value shows the graphic one.
void TYFRM_SampleDrawType::FillEdits()
{
    TYClass_SampleDrawType* d = DrawType();
    if (!d) return;
    (d->DrawType() == dsmpdt_table ? RBTable : RBGraphic)->setChecked(true);
    CBAutoX->setChecked(d->AutoXWide());
}

void TYFRM_SampleDrawType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        RBGraphic->setChecked(true);
        CBAutoX->setChecked(true);
    });
}

void TYFRM_SampleDrawType::RBClick()
{
    TYClass_SampleDrawType* d = DrawType();
    if (FInSetup || !d) return;
    // Must be stored before the refresh below, because the child nodes depend on the draw type.
    d->SetDrawType(RBGraphic->isChecked() ? dsmpdt_graphic : dsmpdt_table);
    // The tree shows the graphic options or the table node.
    d->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_SampleDrawType::CBAutoXClick()
{
    TYClass_SampleDrawType* d = DrawType();
    if (FInSetup || !d) return;
    d->SetAutoXWide(CBAutoX->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

// ---- Graphic options --------------------------------------------------------------------------------------

TYFRM_SampleGraphicOptions::TYFRM_SampleGraphicOptions(QWidget* Parent)
    : TLogSideFrame(Parent), LoadLibraries(LogStandardLibraryLoader())
{
    TQuarvoPanel* panel = SamplePanel(this, 290);
    GrfLabel(panel, "LBNorm", 8, 6, 300, GetResStringColon(1127));
    CBL_TRC = DropDown(panel, "CBL_TRC", 8, 24, 324);
    LBSelNorm = GrfLabel(panel, "LBSelNorm", 8, 48, 324, QString());
    GrfLabel(panel, "LBField", 8, 70, 300, GetResStringColon(5873));
    CBFields = DropDown(panel, "CBFields", 8, 88, 324);
    // Lets the user type a field that is not in the list, and lets ShowField display a stored one
    // that is missing from it.
    CBFields->setEditable(true);
    CBDrawColors = GrfCheck(panel, "CBDrawColors", 8, 116, 320, GetResString(1125));
    CBDrawTicks = GrfCheck(panel, "CBDrawTicks", 8, 138, 320, GetResString(1207));
    CBDrawIntervall = GrfCheck(panel, "CBDrawIntervall", 8, 160, 320, GetResString(1211));
    CBLegend = GrfCheck(panel, "CBLegend", 8, 182, 320, GetResString(1811));
    LBKast = GrfLabel(panel, "LBKast", 8, 208, 300, GetResString(1208));
    GrfLabel(panel, "LBWidth", 24, 230, 80, GetResStringColon(1050));
    EdWidth = GrfSpin(panel, "EdWidth", QRect(110, 228, 60, 22), 0, 0, 100, 1);
    GrfLabel(panel, "LBWidthMM", 174, 230, 30, QStringLiteral("mm"));
    GrfLabel(panel, "LBHeight", 24, 256, 80, GetResStringColon(1051));
    EDHeight = GrfSpin(panel, "EDHeight", QRect(110, 254, 60, 22), 0, 0, 100, 1);
    GrfLabel(panel, "LBHeightMM", 174, 256, 30, QStringLiteral("mm"));
    CBIntv = GrfCheck(panel, "CBIntv", 210, 256, 120, GetResString(1209));
    // CBL_TRCChange rethrows when the libraries cannot be loaded, and Qt does not support
    // exceptions leaving a slot, so the call goes through RunSectionToolHandler and not straight
    // to the method.
    connect(CBL_TRC, &QComboBox::activated, this,
            [this] { RunSectionToolHandler([this] { CBL_TRCChange(); }); });
    // currentTextChanged reports typed text as well as a choice from the list. It also fires when
    // code changes the box, so the handler relies on its FInSetup test.
    connect(CBFields, &QComboBox::currentTextChanged, this, [this] { CBFieldsChange(); });
    for (TQuarvoCheckBox* c : {CBDrawColors, CBDrawTicks, CBDrawIntervall, CBLegend, CBIntv})
        connect(c, &QCheckBox::clicked, this, [this, c] { CBClick(c); });
    GrfOnSpinEdited(EdWidth, this, [this] { EdWidthChange(); });
    GrfOnSpinEdited(EDHeight, this, [this] { EDHeightChange(); });
}

// The page is bound to the options object, and the values it edits lie one step further in its
// SampleGraphic. Without options the result is null, which the callers test.
TYClass_SampleGraphic* TYFRM_SampleGraphicOptions::Graphic() const
{
    auto* options = QuarvoCast<TYClass_SampleGraphicOptions>(GetPropertyClassObject());
    return options ? options->SampleGraphic() : nullptr;
}

void TYFRM_SampleGraphicOptions::FillEdits()
{
    TYClass_SampleGraphic* g = Graphic();
    if (!g) return;
    GrfFillTranslationTypes(CBL_TRC);
    // Needs the filled list from the line above; the label below is in turn worked out from that
    // list, the stored standard and the one of the side element.
    GrfSelectTranslationType(CBL_TRC, g->SampleTRC());
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, g->SampleTRC(), SideElement().SampleTRC()));
    const TLogSampleFields fields = SideElement().SampleFields();
    // Kept as a member because CBFieldsChange needs the same default when it stores the text. Here
    // it also stands in for an empty SymbolField, so the box names the field in use.
    DefPrbSignField = fields.DefaultSignField;
    ShowField(CBFields, fields.Names, g->SymbolField().isEmpty() ? DefPrbSignField : g->SymbolField());
    CBDrawColors->setChecked(g->DrawColors());
    CBDrawTicks->setChecked(g->DrawTicks());
    CBDrawIntervall->setChecked(g->DrawIntervall());
    CBLegend->setChecked(g->ShowInLegend());
    // The object holds tenths of the millimetres shown, so a stored 20 appears as 2. EdWidthChange
    // and EDHeightChange multiply by 10 on the way back.
    EdWidth->SetValue(g->RectangleWidth() / 10);
    EDHeight->SetValue(g->RectangleHeight() / 10);
    CBIntv->setChecked(g->UseIntervallHeight());
    // Comes last but depends only on the object: Enabling reads UseIntervallHeight from there and
    // not from the box.
    Enabling();
}

// A height can be typed only while the interval does not set it. Without a graphic object the
// field is greyed too.
void TYFRM_SampleGraphicOptions::Enabling()
{
    TYClass_SampleGraphic* g = Graphic();
    EDHeight->setEnabled(g && !g->UseIntervallHeight());
}

void TYFRM_SampleGraphicOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        CBL_TRC->clear();
        CBL_TRC->addItem(GetResString(1038));
        CBL_TRC->setCurrentIndex(0);
        LBSelNorm->clear();
        CBDrawColors->setChecked(true);
        CBDrawTicks->setChecked(true);
        // Set in the shown unit, millimetres, so there is no division by 10 as in FillEdits.
        EdWidth->SetValue(2);
        EDHeight->SetValue(2);
    });
}

// Loads first and stores afterwards, so a standard whose libraries fail to load never reaches the
// object.
void TYFRM_SampleGraphicOptions::CBL_TRCChange()
{
    TYClass_SampleGraphic* g = Graphic();
    if (FInSetup || !g) return;
    const quint8 chosen = GrfChosenTranslationType(CBL_TRC);
    // 0 stands for no standard of its own to load, so it is stored without calling LoadLibraries.
    if (chosen != 0) {
        try {
            LoadLibraries(chosen);
        } catch (...) {
            // Nothing is stored: the list shows the stored standard again.
            InSetupGuard([&] { GrfSelectTranslationType(CBL_TRC, g->SampleTRC()); });
            // Passes the failure on to the caller and skips the store and the change code below.
            // By now the list again shows what the object holds.
            throw;
        }
    }
    g->SetSampleTRC(chosen);
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, chosen, SideElement().SampleTRC()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleGraphicOptions::CBFieldsChange()
{
    TYClass_SampleGraphic* g = Graphic();
    if (FInSetup || !g) return;
    // The box shows the default name for an empty field, so its text alone cannot tell a default
    // from a chosen field. The default is therefore handed over for the comparison.
    g->SetSymbolField(LogSampleFieldStored(CBFields->currentText(), DefPrbSignField));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleGraphicOptions::CBClick(TQuarvoCheckBox* Box)
{
    TYClass_SampleGraphic* g = Graphic();
    if (FInSetup || !g) return;
    const bool on = Box->isChecked();
    if (Box == CBDrawColors)
        g->SetDrawColors(on);
    else if (Box == CBDrawTicks)
        g->SetDrawTicks(on);
    else if (Box == CBDrawIntervall)
        g->SetDrawIntervall(on);
    // Colours, ticks and intervals post Redraw and end here; the legend and the interval height go
    // on to Recalculate. A further box must be added to this test or to the branches below, since
    // the last else would take it for the interval height.
    if (Box == CBDrawColors || Box == CBDrawTicks || Box == CBDrawIntervall) {
        PropertyChange(GrfChange::Redraw);
        return;
    }
    if (Box == CBLegend)
        g->SetShowInLegend(on);
    else
        g->SetUseIntervallHeight(on);
    // Has to follow SetUseIntervallHeight, whose new value decides whether the height field is
    // greyed.
    Enabling();
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_SampleGraphicOptions::EdWidthChange()
{
    TYClass_SampleGraphic* g = Graphic();
    if (FInSetup || !g) return;
    // Limiting comes before scaling, so the result lies between 0 and 1000 and fits a quint16. An
    // entry of 2 is stored as 20, 2.54 becomes 25.4 and then 25, and a negative entry gives 0 and
    // does not wrap.
    g->SetRectangleWidth(quint16(LogRoundHalfEven(std::clamp(EdWidth->CheckedValue(), 0.0, 100.0) * 10)));
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_SampleGraphicOptions::EDHeightChange()
{
    TYClass_SampleGraphic* g = Graphic();
    if (FInSetup || !g) return;
    // Same limits and scale as for the width: 100 millimetres are stored as 1000.
    g->SetRectangleHeight(quint16(LogRoundHalfEven(std::clamp(EDHeight->CheckedValue(), 0.0, 100.0) * 10)));
    PropertyChange(GrfChange::Recalculate);
}

// ---- Source options ---------------------------------------------------------------------------------------

TYFRM_SampleSourceOptions::TYFRM_SampleSourceOptions(QWidget* Parent) : TLogSideFrame(Parent)
{
    TQuarvoPanel* panel = SamplePanel(this, 290);
    LBSed = Underlined(panel, "LBSed", 8, 6, GetResStringColon(3185));
    GrfLabel(panel, "LBArt", 8, 28, 120, GetResStringColon(1171));
    EDArten = GrfLineEdit(panel, "EDArten", QRect(130, 26, 202, 22));
    EDArten->setMaxLength(255);
    RBInc = GrfRadio(panel, "RBInc", 130, 52, 100, GetResString(2723));
    RBEx = GrfRadio(panel, "RBEx", 232, 52, 100, GetResString(2724));
    GrfLabel(panel, "LBField", 8, 80, 120, GetResStringColon(3231));
    CBFields = DropDown(panel, "CBFields", 130, 78, 202);
    CBFields->setEditable(true);
    LBSam = Underlined(panel, "LBSam", 8, 112, GetResStringColon(6223));
    GrfLabel(panel, "LBSamBeg", 8, 134, 120, GetResStringColon(6221));
    CBSampleBeg = DropDown(panel, "CBSampleBeg", 130, 132, 202);
    CBSampleBeg->setEditable(true);
    GrfLabel(panel, "LBSamEnd", 8, 160, 120, GetResStringColon(6225));
    CBSampleEnd = DropDown(panel, "CBSampleEnd", 130, 158, 202);
    CBSampleEnd->setEditable(true);
    // Creates the controls of Multi, among them EDIndex, which the last connect below needs.
    Multi.Create(panel, 8, 192, 324);
    // textChanged fires for setText too, so loading the page also reaches EDArtenChange, where the
    // FInSetup test has to stop it.
    connect(EDArten, &QLineEdit::textChanged, this, [this] { EDArtenChange(); });
    for (TQuarvoRadioButton* b : {RBInc, RBEx})
        connect(b, &QRadioButton::clicked, this, [this] { RBIncludeClick(); });
    connect(CBFields, &QComboBox::currentTextChanged, this, [this] { CBFieldsChange(); });
    connect(CBSampleBeg, &QComboBox::currentTextChanged, this, [this] { CBSampleBegChange(); });
    connect(CBSampleEnd, &QComboBox::currentTextChanged, this, [this] { CBSampleEndChange(); });
    GrfOnSpinEdited(Multi.EDIndex, this, [this] { EDIndexChange(); });
}

TYClass_SampleSourceOptions* TYFRM_SampleSourceOptions::Source() const
{
    return QuarvoCast<TYClass_SampleSourceOptions>(GetPropertyClassObject());
}

void TYFRM_SampleSourceOptions::FillEdits()
{
    TYClass_SampleSourceOptions* s = Source();
    if (!s) return;
    const TLogSampleFields fields = SideElement().SampleFields();
    // Remembered for CBFieldsChange, as on the graphic page. Of the three fields only this one has
    // a default that stands in for an empty name.
    DefPrbSignField = fields.DefaultSignField;
    ShowField(CBFields, fields.Names,
              s->ProbenartenField().isEmpty() ? DefPrbSignField : s->ProbenartenField());
    // Begin and end offer the numeric fields alone. An empty name stays empty in the box, and
    // their handlers store the text just as it stands.
    ShowField(CBSampleBeg, fields.NumericNames, s->SampleBeginField());
    ShowField(CBSampleEnd, fields.NumericNames, s->SampleEndField());
    EDArten->setText(s->Probenarten());
    (s->ProbenartenExl() ? RBEx : RBInc)->setChecked(true);
    Multi.EDIndex->SetValue(s->MFrameObjIndex());
    // Runs after the spin value is set and is given the stored index, as in EDIndexChange.
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
}

void TYFRM_SampleSourceOptions::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBInc->setChecked(true); });
}

void TYFRM_SampleSourceOptions::EDArtenChange()
{
    TYClass_SampleSourceOptions* s = Source();
    if (FInSetup || !s) return;
    // Stored anew at each keystroke, so the object also receives half-typed entries.
    s->SetProbenarten(EDArten->text());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleSourceOptions::RBIncludeClick()
{
    TYClass_SampleSourceOptions* s = Source();
    if (FInSetup || !s) return;
    // One flag covers both buttons: true for RBEx, false for RBInc. Since the two exclude each
    // other, reading one is enough.
    s->SetProbenartenExl(RBEx->isChecked());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleSourceOptions::CBFieldsChange()
{
    TYClass_SampleSourceOptions* s = Source();
    if (FInSetup || !s) return;
    s->SetProbenartenField(LogSampleFieldStored(CBFields->currentText(), DefPrbSignField));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleSourceOptions::CBSampleBegChange()
{
    TYClass_SampleSourceOptions* s = Source();
    if (FInSetup || !s) return;
    s->SetSampleBeginField(CBSampleBeg->currentText());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleSourceOptions::CBSampleEndChange()
{
    TYClass_SampleSourceOptions* s = Source();
    if (FInSetup || !s) return;
    s->SetSampleEndField(CBSampleEnd->currentText());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleSourceOptions::EDIndexChange()
{
    TYClass_SampleSourceOptions* s = Source();
    if (FInSetup || !s) return;
    s->SetMFrameObjIndex(Multi.Chosen());
    // Takes the index back from the object and not from the spin edit, so the display follows what
    // was stored.
    Multi.Refresh(SideElement(), s->MFrameObjIndex());
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Text -------------------------------------------------------------------------------------------------

TYFRM_SampleText::TYFRM_SampleText(QWidget* Parent) : TLogSideFrame(Parent)
{
    TQuarvoPanel* panel = SamplePanel(this, 180);
    GrfLabel(panel, "LBNorm", 8, 6, 300, GetResString(1128) + QLatin1Char(':'));
    CBL_TRC = DropDown(panel, "CBL_TRC", 8, 24, 324);
    LBSelNorm = GrfLabel(panel, "LBSelNorm", 8, 48, 324, QString());
    GrfLabel(panel, "LBLeftText", 8, 72, 300, GetResString(1129) + QLatin1Char(':'));
    CBData = GrfCheck(panel, "CBData", 24, 90, 300, GetResString(1210));
    CBOverlapp = GrfCheck(panel, "CBOverlapp", 24, 112, 300, GetResString(1403));
    GrfLabel(panel, "LBAusr", 8, 138, 300, GetResString(1168) + QLatin1Char(':'));
    RBTop = GrfRadio(panel, "RBTop", 24, 156, 90, GetResString(1020));
    RBCenter = GrfRadio(panel, "RBCenter", 120, 156, 90, GetResString(1018));
    RBBottom = GrfRadio(panel, "RBBottom", 216, 156, 90, GetResString(1021));
    // Connected directly, unlike the list of the graphic page: this handler loads no libraries and
    // has no failure to pass on.
    connect(CBL_TRC, &QComboBox::activated, this, [this] { CBL_TRCChange(); });
    connect(CBData, &QCheckBox::clicked, this, [this] { CBDataClick(); });
    connect(CBOverlapp, &QCheckBox::clicked, this, [this] { CBOverlappClick(); });
    for (TQuarvoRadioButton* b : {RBTop, RBCenter, RBBottom})
        connect(b, &QRadioButton::clicked, this, [this] { RBAlignClick(); });
}

// As the page is bound to the text object, its options are one step away; null means that there is
// nothing to edit.
TYClass_SampleTextOptions* TYFRM_SampleText::Options() const
{
    auto* text = QuarvoCast<TYClass_SampleText>(GetPropertyClassObject());
    return text ? text->SampleTextOptions() : nullptr;
}

void TYFRM_SampleText::FillEdits()
{
    TYClass_SampleTextOptions* o = Options();
    if (!o) return;
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, o->TextTRC());
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, o->TextTRC(), SideElement().SampleTRC()));
    CBData->setChecked(o->DrawData());
    CBOverlapp->setChecked(o->AllowOverlapping());
    // SampleTextAlignShown first maps the stored value to one that this page can show, as there is
    // no button for an automatic alignment. After that 1 is top, 2 is centre and the rest is
    // bottom.
    const quint8 align = SampleTextAlignShown(o->TextAlignTRC());
    (align == 1 ? RBTop : align == 2 ? RBCenter : RBBottom)->setChecked(true);
}

void TYFRM_SampleText::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Needs no bound object. The single list entry takes the place of the standards, and bottom is
    // the alignment shown.
    InSetupGuard([&] {
        CBL_TRC->clear();
        CBL_TRC->addItem(GetResString(1038));
        CBL_TRC->setCurrentIndex(0);
        CBData->setChecked(true);
        RBBottom->setChecked(true);
    });
}

void TYFRM_SampleText::CBL_TRCChange()
{
    TYClass_SampleTextOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetTextTRC(GrfChosenTranslationType(CBL_TRC));
    // Uses the stored value, so it must come after SetTextTRC.
    LBSelNorm->setText(LogStandardLabel(CBL_TRC, o->TextTRC(), SideElement().SampleTRC()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleText::CBDataClick()
{
    TYClass_SampleTextOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetDrawData(CBData->isChecked());
    PropertyChange(GrfChange::Recalculate);
}

void TYFRM_SampleText::CBOverlappClick()
{
    TYClass_SampleTextOptions* o = Options();
    if (FInSetup || !o) return;
    o->SetAllowOverlapping(CBOverlapp->isChecked());
    // Overlapping posts only Redraw, while switching the data or the alignment posts Recalculate.
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SampleText::RBAlignClick()
{
    TYClass_SampleTextOptions* o = Options();
    if (FInSetup || !o) return;
    // The numbers must match those FillEdits reads: 1 top, 2 centre, 3 bottom.
    o->SetTextAlignTRC(RBTop->isChecked() ? 1 : RBCenter->isChecked() ? 2 : 3);
    PropertyChange(GrfChange::Recalculate);
}

// ---- Text macro -------------------------------------------------------------------------------------------

TYFRM_SampleTextMacro::TYFRM_SampleTextMacro(QWidget* Parent)
    : TY3PropertyFrame(Parent), DefaultMacro([](TYClass_SampleTextMacro& M) -> std::optional<QString> {
          // Without a TYClass_DrawSamples above the macro there is no default to offer. nullopt
          // says so and differs from an empty default: RBClick stores an empty text but leaves the
          // macro alone for nullopt.
          const TYClass_DrawSamples* samples = GrfAbove<TYClass_DrawSamples>(&M);
          if (!samples) return std::nullopt;
          QString macro;
          samples->GetDefaultTextMacro(macro);
          return macro;
      })
{
    TQuarvoPanel* panel = SamplePanel(this, 210);
    GrfGroup(panel, "GBArt", 8, 4, 324, 44, GetResString(1071));
    RBDefault = GrfRadio(panel, "RBDefault", 16, 22, 150, GetResString(3238));
    RBUser = GrfRadio(panel, "RBUser", 170, 22, 150, GetResString(1163));
    TextMemo = new TQuarvoMemo(panel);
    TextMemo->setObjectName(QStringLiteral("TextMemo"));
    TextMemo->setGeometry(8, 54, 324, 116);
    BTCreate = new TQuarvoButton(panel);
    BTCreate->setObjectName(QStringLiteral("BTCreate"));
    BTCreate->setText(GetResString(3138) + QStringLiteral("..."));
    BTCreate->setGeometry(8, 176, 120, 24);
    for (TQuarvoRadioButton* b : {RBDefault, RBUser})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
    connect(TextMemo, &QPlainTextEdit::textChanged, this, [this] { TextMemoChange(); });
    connect(BTCreate, &QPushButton::clicked, this, [this] { BTCreateClick(); });
    EditMacro = GrfMacroEditorAt([this] { return GetCenterPos(); });
}

TYClass_SampleTextMacro* TYFRM_SampleTextMacro::Macro() const
{
    return QuarvoCast<TYClass_SampleTextMacro>(GetPropertyClassObject());
}

// The old object is compared before the base call replaces it. Binding the same object again keeps
// the parked text.
void TYFRM_SampleTextMacro::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The user's macro kept aside belongs to the object it was typed for.
    if (AProperty != GetPropertyClassObject()) FUser.Forget();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_SampleTextMacro::FillEdits()
{
    TYClass_SampleTextMacro* m = Macro();
    if (!m) return;
    (m->TextType() == dstmt_user ? RBUser : RBDefault)->setChecked(true);
    // Setting the memo fires textChanged, so FillEdits has to run with FInSetup set; otherwise the
    // text would be written straight back and a change posted.
    ShowMacro(TextMemo, m->TextMacro());
    // Status reads RBUser, so the radio buttons must be set by now.
    Status();
}

void TYFRM_SampleTextMacro::Status()
{
    const bool user = RBUser->isChecked();
    TextMemo->setReadOnly(!user);
    TextMemo->setEnabled(user);
    BTCreate->setEnabled(user);
}

void TYFRM_SampleTextMacro::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] {
        RBDefault->setChecked(true);
        TextMemo->setPlainText(QStringLiteral("$INVZEND$"));
        // Memo and button are greyed by hand to match the default kind, since Status is not called
        // here.
        TextMemo->setEnabled(false);
        BTCreate->setEnabled(false);
    });
}

void TYFRM_SampleTextMacro::RBClick()
{
    TYClass_SampleTextMacro* m = Macro();
    if (FInSetup || !m) return;
    // Must be read before SetTextType, or the move away from the user's text could not be noticed
    // and nothing would be parked.
    const TSampleTextMacroType before = m->TextType();
    const TSampleTextMacroType type = RBDefault->isChecked() ? dstmt_default : dstmt_user;
    // Kept in the frame, so a slip of the mouse loses no typed macro.
    if (before == dstmt_user && type != dstmt_user) FUser.Keep(m->TextMacro());
    // Stored before DefaultMacro is asked, so the function sees the object with its new kind.
    m->SetTextType(type);
    if (type == dstmt_default) {
        // An unset DefaultMacro is treated like one that has no default: the kind changes, but
        // macro and memo keep their text.
        if (const std::optional<QString> macro = DefaultMacro ? DefaultMacro(*m) : std::nullopt) {
            m->SetTextMacro(*macro);
            // The guard keeps TextMemoChange from storing the text again and posting a second code
            // besides the one at the end.
            InSetupGuard([&] { ShowMacro(TextMemo, *macro); });
        }
    } else if (FUser.Kept()) {
        // Reached only if a text was parked. For an object that began with the default kind there
        // is none, so the default macro stays as a start for the user's own.
        m->SetTextMacro(FUser.Macro());
        InSetupGuard([&] { ShowMacro(TextMemo, FUser.Macro()); });
    }
    Status();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleTextMacro::TextMemoChange()
{
    TYClass_SampleTextMacro* m = Macro();
    if (FInSetup || !m) return;
    // Blanks and line ends at the end are cut only in the stored text; the memo keeps them, so
    // typing is not disturbed.
    m->SetTextMacro(LogMacroStored(TextMemo->toPlainText()));
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_SampleTextMacro::BTCreateClick()
{
    TYClass_SampleTextMacro* m = Macro();
    if (FInSetup || !m || !EditMacro) return;
    QString macro = LogMacroStored(TextMemo->toPlainText());
    // Works through the memo without a guard: the new text fires textChanged, and TextMemoChange
    // stores it and posts the code. When the editor returns false, memo and object stay as they
    // were.
    if (EditMacro(m, 2, GetResString(1941), QString(), macro)) TextMemo->setPlainText(LogMacroShown(macro));
}
