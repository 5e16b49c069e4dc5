/*
 * Builds the property frames for a borehole log's parts: draw and table type, main layers, lines,
 * filters, the layer column and the queries that feed it. Each frame casts its bound object to the
 * class it edits, fills its controls from it in FillEdits, and stores user input through a handler
 * that then posts a GrfChange code. Handlers return while FInSetup is set, and code that changes
 * controls outside a fill uses InSetupGuard to set that state. Where a choice alters the object's
 * children, the tree is refreshed before the code is posted. Loading libraries, reaching the layer
 * queries and asking for intervals go through function members, so these steps can be replaced
 * without touching the frames.
 */
#include "ui/logs/frames/log/FRM_LogColumn.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/TYClass_DrawLog.h"
#include "model/dictionaries/TYClass_TranslationTypes.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_LogLayerQueryGeothermic.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/inputdialogs/TDlgInPlaceInput.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/tools/section/SectionToolSupport.h"

#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_LogDrawType)
QUARVO_FRAME_IMPL(TYFRM_LogTableType)
QUARVO_FRAME_IMPL(TYFRM_LogMainLayers)
QUARVO_FRAME_IMPL(TYFRM_LogLines)
QUARVO_FRAME_IMPL(TYFRM_LogFilters)
QUARVO_FRAME_IMPL(TYFRM_LogLayers)
QUARVO_FRAME_IMPL(TYFRM_LogLayerQuery)
QUARVO_FRAME_IMPL(TYFRM_LogLayerQueryGeothermic)
QUARVO_FRAME_IMPL(TYFRM_LogLayerQueryOperation)

namespace {

constexpr int kColumnFrameWidth = 340;

// Gives each frame here the same width and sizes the frame to its panel, so the height passed in
// has to cover the lowest control.
TQuarvoPanel* ColumnPanel(TY3PropertyFrame* Frame, int Height)
{
    Frame->SetAlignClient(true);
    TQuarvoPanel* panel = CreateFramePanel(Frame, kColumnFrameWidth, Height);
    Frame->resize(kColumnFrameWidth, Height);
    return panel;
}

// A wrapped note that runs from Left to 8 pixels before the right edge: with Left 26 it is 340 -
// 26 - 8 = 306 wide. Its height is fixed at 32.
QLabel* ColumnNote(QWidget* Parent, const char* Name, int Left, int Top, quint32 Text)
{
    QLabel* l =
        GrfLabel(Parent, Name, QRect(Left, Top, kColumnFrameWidth - Left - 8, 32), GetResString(Text));
    l->setWordWrap(true);
    return l;
}

}  // namespace

// ---- Draw type -----------------------------------------------------------------------------------------

TYFRM_LogDrawType::TYFRM_LogDrawType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = ColumnPanel(this, 60);
    RBGraphic = GrfRadio(panel, "RBGraphic", 8, 8, 300, GetResString(3128));
    RBTable = GrfRadio(panel, "RBTable", 8, 32, 300, GetResString(3129));
    for (TQuarvoRadioButton* b : {RBGraphic, RBTable})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
}

TYClass_LogGraphic* TYFRM_LogDrawType::Graphic() const
{
    return QuarvoCast<TYClass_LogGraphic>(GetPropertyClassObject());
}

// Anything other than the table type is shown as graphic, so one of the two buttons is checked
// whenever an object is bound.
void TYFRM_LogDrawType::FillEdits()
{
    TYClass_LogGraphic* g = Graphic();
    if (!g) return;
    (g->DrawType() == dlogdt_table ? RBTable : RBGraphic)->setChecked(true);
}

void TYFRM_LogDrawType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Shows a typical state for the help display; RBClick listens to clicked, which setChecked
    // does not emit, so nothing is stored.
    InSetupGuard([&] { RBGraphic->setChecked(true); });
}

// Serves both buttons. Qt changes the check state before it emits clicked, so reading RBGraphic
// alone is enough to tell which one was chosen.
void TYFRM_LogDrawType::RBClick()
{
    TYClass_LogGraphic* g = Graphic();
    if (FInSetup || !g) return;
    g->SetDrawType(RBGraphic->isChecked() ? dlogdt_Borhole : dlogdt_table);
    // A graphic and a tabular log show other children in the tree.
    g->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::LogDrawType);
}

// ---- Table type ----------------------------------------------------------------------------------------

TYFRM_LogTableType::TYFRM_LogTableType(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = ColumnPanel(this, 128);
    LB1 = GrfLabel(panel, "LB1", 8, 8, 300, GetResStringColon(1176));
    RBTable = GrfRadio(panel, "RBTable", 8, 28, 300, GetResString(1173));
    RBRectangle = GrfRadio(panel, "RBRectangle", 8, 52, 300, GetResString(1174));
    RBRoundRectangle = GrfRadio(panel, "RBRoundRectangle", 8, 76, 300, GetResString(1240));
    RBCircle = GrfRadio(panel, "RBCircle", 8, 100, 300, GetResString(1175));
    for (TQuarvoRadioButton* b : {RBTable, RBRectangle, RBRoundRectangle, RBCircle})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
}

TYClass_LogTable* TYFRM_LogTableType::Table() const
{
    return QuarvoCast<TYClass_LogTable>(GetPropertyClassObject());
}

void TYFRM_LogTableType::FillEdits()
{
    TYClass_LogTable* t = Table();
    if (!t) return;
    // The array order is the mapping: the stored type's number is used as an index, so 2 checks
    // RBRoundRectangle. It has to stay in step with the values of TLogTableType.
    TQuarvoRadioButton* buttons[] = {RBTable, RBRectangle, RBRoundRectangle, RBCircle};
    // A stored type outside the four shows none checked: the group's
    // exclusivity would keep the last one otherwise.
    for (TQuarvoRadioButton* b : buttons)
        b->setAutoExclusive(false);
    // Compared as a number so that a value outside 0 to 3 simply matches no button.
    const int type = int(t->TableType());
    for (int i = 0; i < 4; ++i)
        buttons[i]->setChecked(i == type);
    for (TQuarvoRadioButton* b : buttons)
        b->setAutoExclusive(true);
}

void TYFRM_LogTableType::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBTable->setChecked(true); });
}

// Stores the chosen type, refreshes the children in the tree, which depend on it, and then asks
// for a recalculation.
void TYFRM_LogTableType::RBClick()
{
    TYClass_LogTable* t = Table();
    if (FInSetup || !t) return;
    // Circle is what remains when none of the three buttons tested below is checked.
    TLogTableType type = dlogtt_circle;
    if (RBTable->isChecked())
        type = dlogtt_table;
    else if (RBRectangle->isChecked())
        type = dlogtt_rectangle;
    else if (RBRoundRectangle->isChecked())
        type = dlogtt_roundrectangle;
    t->SetTableType(type);
    t->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::Recalculate);
}

// ---- Main layers ---------------------------------------------------------------------------------------

TYFRM_LogMainLayers::TYFRM_LogMainLayers(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = ColumnPanel(this, 136);
    CBDrawMainLayers = GrfCheck(panel, "CBDrawMainLayers", 8, 8, 300, GetResString(3157));
    CBDrawColors = GrfCheck(panel, "CBDrawColors", 8, 32, 300, GetResString(1125));
    CBTransparent = GrfCheck(panel, "CBTransparent", 8, 56, 300, GetResString(3158));
    GrfLabel(panel, "WithLabel", 8, 84, 200, GetResStringColon(1512));
    EdWidth = GrfSpin(panel, "EdWidth", QRect(210, 82, 50, 22), 0, 1, 50, 1, 2);
    GrfLabel(panel, "LBDruck", 8, 110, 300, GetResString(3092));
    connect(CBDrawMainLayers, &QCheckBox::clicked, this, [this] { CBDrawMainLayersClick(); });
    connect(CBDrawColors, &QCheckBox::clicked, this, [this] { CBDrawColorsClick(); });
    connect(CBTransparent, &QCheckBox::clicked, this, [this] { CBTransparentClick(); });
    GrfOnSpinEdited(EdWidth, this, [this] { EdWidthChange(); });
}

TYClass_MainLayers* TYFRM_LogMainLayers::Layers() const
{
    return QuarvoCast<TYClass_MainLayers>(GetPropertyClassObject());
}

// The stored pen width counts from 0 and the edit from 1, so a stored 0 appears as 1 and a stored
// 49 as 50. EdWidthChange takes the 1 off again.
void TYFRM_LogMainLayers::FillEdits()
{
    TYClass_MainLayers* m = Layers();
    if (!m) return;
    CBDrawMainLayers->setChecked(m->DrawMainLayers());
    CBDrawColors->setChecked(m->DrawColors());
    CBTransparent->setChecked(m->Transparent());
    EdWidth->SetValue(m->SignPenWidth() + 1);
}

void TYFRM_LogMainLayers::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard matters for EdWidth, whose change handler would otherwise write this display value
    // into a bound object.
    InSetupGuard([&] {
        CBDrawMainLayers->setChecked(true);
        CBDrawColors->setChecked(true);
        CBTransparent->setChecked(false);
        EdWidth->SetValue(1);
    });
}

void TYFRM_LogMainLayers::CBDrawMainLayersClick()
{
    TYClass_MainLayers* m = Layers();
    if (FInSetup || !m) return;
    m->SetDrawMainLayers(CBDrawMainLayers->isChecked());
    // Of the check boxes in this frame this is the one that changes which children the tree shows;
    // colours and transparency affect just the drawing.
    m->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_LogMainLayers::CBDrawColorsClick()
{
    TYClass_MainLayers* m = Layers();
    if (FInSetup || !m) return;
    m->SetDrawColors(CBDrawColors->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_LogMainLayers::CBTransparentClick()
{
    TYClass_MainLayers* m = Layers();
    if (FInSetup || !m) return;
    m->SetTransparent(CBTransparent->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_LogMainLayers::EdWidthChange()
{
    TYClass_MainLayers* m = Layers();
    if (FInSetup || !m) return;
    // Clamped before rounding, so the result lies between 1 and 50 and the value stored below
    // between 0 and 49, which fits a quint8. An entry of 3.6 is rounded to 4 and stored as 3; an
    // entry of 0 becomes 1 and is stored as 0.
    const int shown = int(std::lround(std::clamp(EdWidth->CheckedValue(), 1.0, 50.0)));
    m->SetSignPenWidth(quint8(shown - 1));
    // The thickness applies to printing only: marked changed, not redrawn.
    PropertyChange(GrfChange::Modified);
}

// ---- Lines ---------------------------------------------------------------------------------------------

TYFRM_LogLines::TYFRM_LogLines(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The height is provisional; the panel and the frame are resized once both line frames are in
    // place.
    TQuarvoPanel* panel = ColumnPanel(this, 60);
    CBDrawLines = GrfCheck(panel, "CBDrawLines", 8, 8, 300, GetResString(3154));
    GrfLabel(panel, "LBCenter", 8, 34, 300, GetResStringColon(3151));
    // The cast relies on the class passed to CreatePropertySubFrame being TYFRM_BasicLineHorz, so
    // the two have to change together.
    CenterFrame = static_cast<TYFRM_BasicLineHorz*>(CreatePropertySubFrame(
        TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameCenter"), 0, 52));
    auto* bevel = new QFrame(panel);
    bevel->setObjectName(QStringLiteral("BV2"));
    bevel->setFrameShape(QFrame::HLine);
    // From here on each position is derived from BottomEnd of the frame above, so a taller line
    // frame pushes the rest down instead of overlapping it.
    bevel->setGeometry(8, CenterFrame->BottomEnd() + 4, kColumnFrameWidth - 16, 2);
    GrfLabel(panel, "LBBottom", 8, CenterFrame->BottomEnd() + 10, 300, GetResStringColon(3152));
    BottomFrame = static_cast<TYFRM_BasicLineHorz*>(
        CreatePropertySubFrame(TYFRM_BasicLineHorz::QFrameClass, panel, this,
                               QStringLiteral("SubFrameBottom"), 0, CenterFrame->BottomEnd() + 28));
    panel->resize(kColumnFrameWidth, BottomFrame->BottomEnd());
    resize(kColumnFrameWidth, BottomFrame->BottomEnd());
    connect(CBDrawLines, &QCheckBox::clicked, this, [this] { CBDrawLinesClick(); });
}

TYClass_LogLines* TYFRM_LogLines::Lines() const
{
    return QuarvoCast<TYClass_LogLines>(GetPropertyClassObject());
}

// Binds the frame and its two line frames together. The base call comes first, because Lines()
// reads the object that it sets.
void TYFRM_LogLines::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_LogLines* l = Lines();
    // When the object is not a TYClass_LogLines the line frames get null, so they do not go on
    // editing the lines of the object bound before.
    CenterFrame->SetPropertyClassObject(l ? l->CenterLine() : nullptr, AParentFrameHandler);
    BottomFrame->SetPropertyClassObject(l ? l->BottomLine() : nullptr, AParentFrameHandler);
}

void TYFRM_LogLines::FillEdits()
{
    TYClass_LogLines* l = Lines();
    if (!l) return;
    CBDrawLines->setChecked(l->DrawLines());
    // The line frames edit objects of their own and have to be told to refill; setting the check
    // box above does not reach them.
    CenterFrame->SetupEdits();
    BottomFrame->SetupEdits();
}

void TYFRM_LogLines::CBDrawLinesClick()
{
    TYClass_LogLines* l = Lines();
    if (FInSetup || !l) return;
    l->SetDrawLines(CBDrawLines->isChecked());
    PropertyChange(GrfChange::Redraw);
}

// ---- Filters -------------------------------------------------------------------------------------------

TYFRM_LogFilters::TYFRM_LogFilters(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = ColumnPanel(this, 36);
    CBDrawFilters = GrfCheck(panel, "CBDrawFilters", 8, 8, 300, GetResString(1288));
    connect(CBDrawFilters, &QCheckBox::clicked, this, [this] { CBDrawFiltersClick(); });
}

TYClass_LogFilters* TYFRM_LogFilters::Filters() const
{
    return QuarvoCast<TYClass_LogFilters>(GetPropertyClassObject());
}

// Without an object the check box keeps the state it had.
void TYFRM_LogFilters::FillEdits()
{
    if (TYClass_LogFilters* f = Filters()) CBDrawFilters->setChecked(f->DrawFilters());
}

void TYFRM_LogFilters::CBDrawFiltersClick()
{
    TYClass_LogFilters* f = Filters();
    if (FInSetup || !f) return;
    f->SetDrawFilters(CBDrawFilters->isChecked());
    PropertyChange(GrfChange::Redraw);
}

// ---- Layer column --------------------------------------------------------------------------------------

TLogLoadStandardLibraries LogStandardLibraryLoader()
{
    // Loads the sign and symbol tables that belong to one translation type. A registry that does
    // not exist is skipped and the other is still loaded. Nothing is caught here, so a failed load
    // reaches CBL_TRCChange, which depends on that to keep the stored standard.
    return [](quint8 TranslationType) {
        const TYClass_TranslationTypes& types = QuarvoTranslationTypeCatalogue();
        if (TSGN_SgnReg* signs = QuarvoSgnReg())
            signs->LoadSignLib(types.GetSignTable(TranslationType), false);
        if (TSGN_SymReg* symbols = QuarvoSymReg())
            symbols->LoadSymbolLib(types.GetSymbTable(TranslationType), false);
    };
}

TYFRM_LogLayers::TYFRM_LogLayers(QWidget* Parent)
    : TY3PropertyFrame(Parent), LoadLibraries(LogStandardLibraryLoader())
{
    TQuarvoPanel* panel = ColumnPanel(this, 150);
    CBDrawLayers = GrfCheck(panel, "CBDrawLayers", 8, 8, 300, GetResString(3132));
    GrfLabel(panel, "LBNorm", 8, 34, 300, GetResStringColon(1127));
    CBL_TRC = new TQuarvoCBDropDown(panel);
    CBL_TRC->setObjectName(QStringLiteral("CBL_TRC"));
    CBL_TRC->setGeometry(8, 52, 324, 22);
    LBSelNorm = GrfLabel(panel, "LBSelNorm", 8, 78, 324, QString());
    LBWidth = GrfLabel(panel, "LBWidth", 8, 100, 100, GetResStringColon(3135));
    RBAutoWidth = GrfRadio(panel, "RBAutoWidth", 110, 100, 110, GetResString(1954));
    RBUserWidth = GrfRadio(panel, "RBUserWidth", 110, 124, 110, GetResString(3136));
    // The edit works in millimetres, while the object keeps tenths of a millimetre.
    EdWidth = GrfSpin(panel, "EdWidth", QRect(224, 122, 60, 22), 0, 0, 200, 1);
    GrfLabel(panel, "Lbmm", 290, 126, 30, QStringLiteral("mm"));
    connect(CBDrawLayers, &QCheckBox::clicked, this, [this] { CBDrawLayersClick(); });
    // activated reports a choice by the user, not a change made while FillEdits rebuilds the list.
    // CBL_TRCChange can rethrow a loading error, so it runs inside RunSectionToolHandler and not
    // directly in the slot.
    connect(CBL_TRC, &QComboBox::activated, this,
            [this] { RunSectionToolHandler([this] { CBL_TRCChange(); }); });
    for (TQuarvoRadioButton* b : {RBAutoWidth, RBUserWidth})
        connect(b, &QRadioButton::clicked, this, [this] { RBWidthClick(); });
    GrfOnSpinEdited(EdWidth, this, [this] { EdWidthChange(); });
}

TYClass_LogLayers* TYFRM_LogLayers::Layers() const
{
    return QuarvoCast<TYClass_LogLayers>(GetPropertyClassObject());
}

// The standard of the object whose log is shown, taken from the TYClass_DrawLog found above the
// bound object. 0 stands for unknown, which the callers test for.
quint8 TYFRM_LogLayers::ShownObjectTRC() const
{
    const TYClass_DrawLog* log = GrfAbove<TYClass_DrawLog>(GetPropertyClassObject());
    return log ? log->ObjectTypeTRC() : 0;
}

// The order counts: the list must be filled before an entry can be selected, and before
// RefreshStandardLabel searches its texts. With automatic width this fill may also change the
// object, since ApplyWidthRule stores the width it looks up.
void TYFRM_LogLayers::FillEdits()
{
    TYClass_LogLayers* l = Layers();
    if (!l) return;
    CBDrawLayers->setChecked(l->DrawLayers());
    GrfFillTranslationTypes(CBL_TRC);
    GrfSelectTranslationType(CBL_TRC, l->LogTRC());
    RefreshStandardLabel();
    (l->LogWidthAuto() ? RBAutoWidth : RBUserWidth)->setChecked(true);
    // Stored tenths become millimetres, so 100 is shown as 10.
    EdWidth->SetValue(l->LogWidth() / 10);
    ApplyWidthRule();
}

void TYFRM_LogLayers::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Puts up a sample state with a single list entry. The guard keeps the sample width of 10 from
    // being stored through EdWidthChange.
    InSetupGuard([&] {
        CBDrawLayers->setChecked(true);
        CBL_TRC->clear();
        CBL_TRC->addItem(GetResString(1038));
        CBL_TRC->setCurrentIndex(0);
        LBSelNorm->hide();
        RBAutoWidth->setChecked(true);
        EdWidth->SetValue(10);
        EdWidth->setEnabled(false);
    });
}

// Names the standard that is in effect when none has been chosen for the column itself. The text
// is empty if a standard is stored, if the object's own is unknown, or if the list has no entry
// for it.
QString LogStandardInUseText(const QComboBox& Standards, quint8 StoredTRC, quint8 ObjectTRC)
{
    if (StoredTRC != 0 || ObjectTRC == 0) return QString();
    // Entry 0 is left out of the search. The keys are compared as text, so an entry matches when
    // its key reads exactly like the number, such as 5 and not 05.
    for (int i = 1; i < Standards.count(); ++i)
        if (LogBracketKey(Standards.itemText(i)) == QString::number(ObjectTRC))
            return GetResString(3134) + QStringLiteral(":  ") + Standards.itemText(i);
    return QString();
}

void TYFRM_LogLayers::RefreshStandardLabel()
{
    TYClass_LogLayers* l = Layers();
    LBSelNorm->setText(l ? LogStandardInUseText(*CBL_TRC, l->LogTRC(), ShownObjectTRC()) : QString());
}

// Applies the automatic width: it comes from the chosen standard or, if that is 0, from the
// object's. With a user width it just enables the edit and leaves the value alone. It posts
// nothing itself, so RefreshWidth compares the width before and after. Callers run it with
// FInSetup set, because it writes to the edit.
void TYFRM_LogLayers::ApplyWidthRule()
{
    TYClass_LogLayers* l = Layers();
    if (!l) return;
    EdWidth->setEnabled(!l->LogWidthAuto());
    if (!l->LogWidthAuto()) return;
    const quint8 trc = l->LogTRC() != 0 ? l->LogTRC() : ShownObjectTRC();
    if (trc == 0) return;  // no standard known: the stored width stays
    const qint32 wide = QuarvoTranslationTypeCatalogue().GetBoreholeLogWide(trc);
    // The catalogue gives 32 bits and the object holds 16, so a width of 40000 is stored as 32767
    // instead of wrapping to a negative number.
    l->SetLogWidth(qint16(std::clamp(wide, 0, 32767)));
    EdWidth->SetValue(l->LogWidth() / 10);
}

// Reapplies the rule and posts a width change just when the automatic width really moved: from 100
// to 150 it posts, from 100 to 100 it does not. Layers() is used without a null test, so callers
// must have made it.
void TYFRM_LogLayers::RefreshWidth()
{
    TYClass_LogLayers* l = Layers();
    const qint16 before = l->LogWidth();
    // Without the guard, setting the edit would run EdWidthChange, which would store the width
    // again and post on its own.
    InSetupGuard([&] { ApplyWidthRule(); });
    if (l->LogWidthAuto() && l->LogWidth() != before) PropertyChange(GrfChange::LogBoreholeWidth);
}

void TYFRM_LogLayers::CBDrawLayersClick()
{
    TYClass_LogLayers* l = Layers();
    if (FInSetup || !l) return;
    l->SetDrawLayers(CBDrawLayers->isChecked());
    l->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::Redraw);
}

// Switches the column to another standard. The libraries are loaded before anything is stored, so
// a failed load leaves the object as it was. Choosing the entry that yields 0 needs no libraries
// and makes the column follow the object's standard.
void TYFRM_LogLayers::CBL_TRCChange()
{
    TYClass_LogLayers* l = Layers();
    if (FInSetup || !l) return;
    const quint8 chosen = GrfChosenTranslationType(CBL_TRC);
    if (chosen != 0) {
        try {
            LoadLibraries(chosen);
        } catch (...) {
            // Nothing is stored: the list shows the stored standard again.
            InSetupGuard([&] { GrfSelectTranslationType(CBL_TRC, l->LogTRC()); });
            // Passed on after the list has been put back, so that the caller still learns of the
            // failure.
            throw;
        }
    }
    l->SetLogTRC(chosen);
    // The label and the width both depend on the standard, so they come after the store. If the
    // automatic width changes, RefreshWidth posts its own code before the one below.
    RefreshStandardLabel();
    RefreshWidth();
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogLayers::EdWidthChange()
{
    TYClass_LogLayers* l = Layers();
    if (FInSetup || !l) return;
    // Clamped to the limits of the edit before the conversion, so a stray entry cannot exceed what
    // the 16-bit field holds.
    l->SetLogWidth(LogTenthsMmWidthStored16(std::clamp(EdWidth->CheckedValue(), 0.0, 200.0)));
    PropertyChange(GrfChange::LogBoreholeWidth);
}

// Going to automatic replaces the stored width by the standard's and posts if it differs. Going to
// a user width keeps the present value as a starting point, enables the edit and posts nothing.
void TYFRM_LogLayers::RBWidthClick()
{
    TYClass_LogLayers* l = Layers();
    if (FInSetup || !l) return;
    l->SetLogWidthAuto(RBAutoWidth->isChecked());
    RefreshWidth();
}

// ---- Layer query kind ----------------------------------------------------------------------------------

TYFRM_LogLayerQuery::TYFRM_LogLayerQuery(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = ColumnPanel(this, 120);
    RBFile = GrfRadio(panel, "RBFile", 8, 8, 300, GetResString(3145));
    ColumnNote(panel, "LBFile", 26, 30, 3146);
    RBQuery = GrfRadio(panel, "RBQuery", 8, 68, 300, GetResString(4567));
    ColumnNote(panel, "LBQuery", 26, 90, 3147);
    for (TQuarvoRadioButton* b : {RBFile, RBQuery})
        connect(b, &QRadioButton::clicked, this, [this] { RBClick(); });
}

TYClass_LogLayerQuery* TYFRM_LogLayerQuery::Query() const
{
    return QuarvoCast<TYClass_LogLayerQuery>(GetPropertyClassObject());
}

// Everything except the single query is shown as the file choice, which RBClick stores as
// dloglqt_operation.
void TYFRM_LogLayerQuery::FillEdits()
{
    if (TYClass_LogLayerQuery* q = Query())
        (q->LayerQueryType() == dloglqt_singlequery ? RBQuery : RBFile)->setChecked(true);
}

void TYFRM_LogLayerQuery::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBFile->setChecked(true); });
}

// The kind of query decides which child the tree offers for editing, so the children are refreshed
// before the pictures are asked to recalculate.
void TYFRM_LogLayerQuery::RBClick()
{
    TYClass_LogLayerQuery* q = Query();
    if (FInSetup || !q) return;
    q->SetLayerQueryType(RBFile->isChecked() ? dloglqt_operation : dloglqt_singlequery);
    q->TreeViewUI_RefreshChildNodes(false);
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Layer query operation -----------------------------------------------------------------------------

TYFRM_LogLayerQueryOperation::TYFRM_LogLayerQueryOperation(QWidget* Parent)
    : TY3PropertyFrame(Parent), Queries([] { return QuarvoLayerQueries(); })
{
    TQuarvoPanel* panel = ColumnPanel(this, 190);
    GrfLabel(panel, "LBFiles", 8, 8, 300, GetResStringColon(4084));
    CBFiles = new TQuarvoCBDropDown(panel);
    CBFiles->setObjectName(QStringLiteral("CBFiles"));
    CBFiles->setGeometry(8, 26, 324, 22);
    GrfLabel(panel, "LBChoose", 8, 56, 300, GetResStringColon(4468));
    RBClass = GrfRadio(panel, "RBClass", 8, 74, 300, GetResString(4469));
    RBGen = GrfRadio(panel, "RBGen", 8, 96, 300, GetResString(4524));
    RBProf = GrfRadio(panel, "RBProf", 8, 118, 300, GetResString(4552));
    RBGeothermic = GrfRadio(panel, "RBGeothermic", 8, 140, 300, GetResString(2153));
    CBOps = new TQuarvoCBDropDown(panel);
    CBOps->setObjectName(QStringLiteral("CBOps"));
    CBOps->setGeometry(8, 164, 324, 22);
    // Only what the user chooses: filling the lists must neither reset the
    // stored operation nor post.
    connect(CBFiles, &QComboBox::activated, this, [this] { CBFilesChange(); });
    connect(CBOps, &QComboBox::activated, this, [this] { CBOpsChange(); });
    for (TQuarvoRadioButton* b : {RBClass, RBGen, RBProf, RBGeothermic})
        connect(b, &QRadioButton::clicked, this, [this] { RBKindClick(); });
}

TYClass_LogLayerQueryOperation* TYFRM_LogLayerQueryOperation::Operation() const
{
    return QuarvoCast<TYClass_LogLayerQueryOperation>(GetPropertyClassObject());
}

// Fills from the top down, since each part depends on the one before: files, the stored file's
// entry, the kind, then the operations for that file and kind. The lists listen to activated, so
// selecting entries here does not count as a choice.
void TYFRM_LogLayerQueryOperation::FillEdits()
{
    TYClass_LogLayerQueryOperation* o = Operation();
    if (!o) return;
    // Asked for again on each fill, and both the function and its result may be null. The file
    // list is then not reread, and the stored file is still shown through the insertion below.
    TSVQ_LayerQueries* queries = Queries ? Queries() : nullptr;
    if (queries) {
        try {
            // Collected in a local list first: if the call throws, clear has not run yet and the
            // old entries are still there.
            QStringList list;
            queries->GetLayerQueriesList(list);
            CBFiles->clear();
            CBFiles->addItems(list);
        } catch (...) {
            // An unreadable folder leaves the list as it was.
        }
    }
    const QString file = o->OperationFileName();
    int index = -1;
    // The entries are display texts, so each is turned into its file name before it is compared
    // with the stored one, ignoring case. The loop ends at the first match.
    for (int i = 0; queries && i < CBFiles->count() && index < 0; ++i)
        if (queries->GetIndexFileName(CBFiles->itemText(i)).compare(file, Qt::CaseInsensitive) == 0)
            index = i;
    // A stored file that is missing from the list is put in as entry 0, so the frame shows what is
    // stored instead of an empty or wrong choice. CBFilesChange relies on that position.
    if (index < 0 && !file.isEmpty()) {
        CBFiles->insertItem(0, file);
        index = 0;
    }
    // Still -1 when no file is stored, which leaves the list without a selection.
    CBFiles->setCurrentIndex(index);
    // The position in this array is the number of the operation type, so the order has to match
    // the enum. Exclusivity is lifted meanwhile so that an unknown type can leave all four
    // unchecked.
    TQuarvoRadioButton* buttons[] = {RBClass, RBGen, RBProf, RBGeothermic};
    for (TQuarvoRadioButton* b : buttons)
        b->setAutoExclusive(false);
    for (int i = 0; i < 4; ++i)
        buttons[i]->setChecked(i == int(o->OperationType()));
    for (TQuarvoRadioButton* b : buttons)
        b->setAutoExclusive(true);
    // Needs the current file entry, so it has to follow setCurrentIndex above; the search for the
    // stored operation then runs over the fresh list.
    FillOperations();
    int op = -1;
    for (int i = 0; i < CBOps->count() && op < 0; ++i)
        if (LogBracketKey(CBOps->itemText(i)) == QString::number(o->OperationID())) op = i;
    // An operation that is not in the list leaves nothing selected, and the stored number stays
    // untouched.
    CBOps->setCurrentIndex(op);
}

// Lists the operations of the selected file that belong to the stored kind. The list is emptied
// before the tests, so a missing object, missing queries or no selected file leaves it empty and
// not filled with the previous file's operations.
void TYFRM_LogLayerQueryOperation::FillOperations()
{
    TYClass_LogLayerQueryOperation* o = Operation();
    CBOps->clear();
    TSVQ_LayerQueries* queries = Queries ? Queries() : nullptr;
    if (!o || !queries || CBFiles->currentIndex() < 0) return;
    // Serves as the default for each operation type the switch does not name.
    TSVQ_Operation kind = glqo_geothermic;
    switch (o->OperationType()) {
    case dloglct_classification: kind = glqo_class; break;
    case dloglct_generalisation: kind = glqo_general; break;
    case dloglct_profiletype: kind = glqo_abfolge; break;
    default: break;
    }
    QStringList list;
    queries->GetOperations(CBFiles->currentText(), kind, list, qlcb_all);
    CBOps->addItems(list);
}

void TYFRM_LogLayerQueryOperation::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { RBClass->setChecked(true); });
}

// Common end of a new file or a new kind. The old operation number belongs to the previous list,
// so it is reset to 0 before the list is rebuilt. The object is not tested here; both callers have
// done that.
void TYFRM_LogLayerQueryOperation::OperationChosen()
{
    TYClass_LogLayerQueryOperation* o = Operation();
    o->SetOperationID(0);
    InSetupGuard([&] { FillOperations(); });
    PropertyChange(GrfChange::RecalculatePictures);
}

// Stores the file behind the chosen entry, not the text shown in the list.
void TYFRM_LogLayerQueryOperation::CBFilesChange()
{
    TYClass_LogLayerQueryOperation* o = Operation();
    if (FInSetup || !o) return;
    TSVQ_LayerQueries* queries = Queries ? Queries() : nullptr;
    QString file = queries ? queries->GetIndexFileName(CBFiles->currentText()) : QString();
    // The stored name kept as the first item is no entry of the cache.
    if (file.isEmpty() && CBFiles->currentIndex() == 0) file = o->OperationFileName();
    o->SetOperationFile(CollapseRootMacro(file));
    OperationChosen();
}

void TYFRM_LogLayerQueryOperation::RBKindClick()
{
    TYClass_LogLayerQueryOperation* o = Operation();
    if (FInSetup || !o) return;
    // The kind must be stored before OperationChosen runs, because FillOperations reads it from
    // the object. Geothermic is what remains when the first three buttons are unchecked.
    o->SetOperationType(RBClass->isChecked()  ? dloglct_classification
                        : RBGen->isChecked()  ? dloglct_generalisation
                        : RBProf->isChecked() ? dloglct_profiletype
                                              : dloglct_geothermic);
    o->TreeViewUI_RefreshChildNodes(false);
    OperationChosen();
}

// Stores the number found in the chosen entry's text and then lets the object prepare its
// parameters, which has to follow the number they belong to.
void TYFRM_LogLayerQueryOperation::CBOpsChange()
{
    TYClass_LogLayerQueryOperation* o = Operation();
    if (FInSetup || !o) return;
    bool ok = false;
    const int id = LogBracketKey(CBOps->currentText()).toInt(&ok);
    // A key that is no number is stored as -1, distinct from the 0 that OperationChosen sets.
    // Larger numbers are held to the 16-bit range, so 70000 becomes 32767 and does not wrap.
    o->SetOperationID(qint16(ok ? std::clamp(id, -32768, 32767) : -1));
    o->PrepareOperationParams();
    PropertyChange(GrfChange::RecalculatePictures);
}

// ---- Geothermal options --------------------------------------------------------------------------------

TYFRM_LogLayerQueryGeothermic::TYFRM_LogLayerQueryGeothermic(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = ColumnPanel(this, 200);
    RB_Layers = GrfRadio(panel, "RB_Layers", 8, 8, 300, GetResString(2283));
    RB_Intervalls = GrfRadio(panel, "RB_Intervalls", 8, 32, 300, GetResString(2284));
    LBI = GrfLabel(panel, "LBI", 26, 54, 300, GetResString(2264));
    EDI = GrfButtonEdit(panel, "EDI", 26, 72, 300);
    RB_Single = GrfRadio(panel, "RB_Single", 8, 100, 300, GetResString(2290));
    LBT = GrfLabel(panel, "LBT", 26, 124, 100, GetResStringColon(2293));
    EDMaxDepth = GrfSpin(panel, "EDMaxDepth", QRect(130, 122, 90, 22), 0, 0, 100000, 10);
    // Qt groups exclusive radio buttons by their parent. The two text buttons need a panel of
    // their own, or checking one would uncheck the display choice above.
    auto* text = new TQuarvoPanel(panel);
    text->setObjectName(QStringLiteral("PNText"));
    text->setGeometry(0, 150, kColumnFrameWidth, 50);
    GrfLabel(text, "LBB", 8, 4, 60, GetResStringColon(1118));
    RBSpec = GrfRadio(text, "RBSpec", 70, 4, 260, GetResString(2294));
    RBSum = GrfRadio(text, "RBSum", 70, 26, 260, GetResString(2332));
    for (TQuarvoRadioButton* b : {RB_Layers, RB_Intervalls, RB_Single})
        connect(b, &QRadioButton::clicked, this, [this] { RBDisplayClick(); });
    for (TQuarvoRadioButton* b : {RBSpec, RBSum})
        connect(b, &QRadioButton::clicked, this, [this] { RBTextClick(); });
    // textChanged also fires for setText, so a text accepted in the dialog is stored by the same
    // path as a typed one. During a fill FInSetup holds it back.
    connect(EDI, &QLineEdit::textChanged, this, [this] { EDIChange(); });
    connect(EDI, &TQuarvoButtonEdit::ButtonClick, this, [this] { EDIEnter(); });
    // Lets eventFilter see the edit gaining focus, which opens the interval dialog just as the
    // button does.
    EDI->installEventFilter(this);
    GrfOnSpinEdited(EDMaxDepth, this, [this] { EDMaxDepthChange(); });
    // Opens the input dialog at the edit's top left corner. As a member it can be exchanged for
    // another way of asking; EDIEnter takes an empty one as a cancelled dialog.
    AskIntervals = [this](const QString& Caption, QString& Text) {
        return InputStringDlg(Text, Caption, true, 0, EDI->mapToGlobal(QPoint(0, 0)));
    };
}

TYClass_LogLayerQueryGeothermic* TYFRM_LogLayerQueryGeothermic::Options() const
{
    return QuarvoCast<TYClass_LogLayerQueryGeothermic>(GetPropertyClassObject());
}

void TYFRM_LogLayerQueryGeothermic::FillEdits()
{
    TYClass_LogLayerQueryGeothermic* o = Options();
    if (!o) return;
    // 0 stands for layers and 1 for intervals; each other value is shown as the single log.
    const int display = int(o->GeothermicDisplay());
    (display == 0 ? RB_Layers : display == 1 ? RB_Intervalls : RB_Single)->setChecked(true);
    EDI->setText(o->Intervalls());
    EDMaxDepth->SetValue(o->EndDepth());
    (o->GeothermicText() == lqgtv_sum ? RBSum : RBSpec)->setChecked(true);
    // Has to come last, since it goes by the buttons checked above.
    Enabling();
}

void TYFRM_LogLayerQueryGeothermic::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Setting the sample text would fire textChanged, and without the guard EDIChange would write
    // it into a bound object.
    InSetupGuard([&] {
        RB_Layers->setChecked(true);
        RBSpec->setChecked(true);
        EDI->setText(QStringLiteral("40,50,60,70,80,90,100,130"));
    });
}

// Goes by the radio buttons and not by the object, so it is right once the buttons are set. The
// interval edit and the depth edit each belong to one display, and with layers both are off.
void TYFRM_LogLayerQueryGeothermic::Enabling()
{
    const bool intervals = RB_Intervalls->isChecked();
    const bool single = RB_Single->isChecked();
    LBI->setEnabled(intervals);
    EDI->setEnabled(intervals);
    LBT->setEnabled(single);
    EDMaxDepth->setEnabled(single);
}

void TYFRM_LogLayerQueryGeothermic::RBDisplayClick()
{
    TYClass_LogLayerQueryGeothermic* o = Options();
    if (FInSetup || !o) return;
    o->SetGeothermicDisplay(RB_Layers->isChecked()       ? lqgtd_Layers
                            : RB_Intervalls->isChecked() ? lqgtd_Intervalls
                                                         : lqgtd_SingleLog);
    Enabling();
    PropertyChange(GrfChange::RecalculatePictures);
}

// Runs for each change of the text, so typing a list posts once per keystroke. Surrounding blanks
// are removed from the stored text but stay in the edit.
void TYFRM_LogLayerQueryGeothermic::EDIChange()
{
    TYClass_LogLayerQueryGeothermic* o = Options();
    if (FInSetup || !o) return;
    o->SetIntervalls(EDI->text().trimmed());
    PropertyChange(GrfChange::RecalculatePictures);
}

bool TYFRM_LogLayerQueryGeothermic::eventFilter(QObject* Watched, QEvent* Event)
{
    // A modal dialog opened inside the focus event would take the focus
    // while the edit is still receiving it: the dialog waits for the event
    // to end.
    if (Watched == EDI && Event->type() == QEvent::FocusIn && !FInSetup && !FAsking)
        QTimer::singleShot(0, this, [this] { EDIEnter(); });
    // The event is passed on in either case, so the edit still takes the focus in the usual way.
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Reached from the button and, after a delay, from the edit gaining focus. A click on the button
// may trigger both, and FAsking lets the first one open the dialog while the other returns.
void TYFRM_LogLayerQueryGeothermic::EDIEnter()
{
    TYClass_LogLayerQueryGeothermic* o = Options();
    if (FInSetup || FAsking || !o) return;
    FAsking = true;
    // The dialog works on a copy, so cancelling leaves the stored intervals alone.
    QString text = o->Intervalls();
    const bool ok = AskIntervals && AskIntervals(GetResString(2284), text);
    // Storing and posting happen in EDIChange through textChanged. An unchanged text emits no
    // signal and so posts nothing.
    if (ok) EDI->setText(text);
    // Moves the focus away from the edit, since focus returning to it after the dialog would ask
    // for the intervals again.
    SetFocusToTreeView();
    // The focus going back may be queued behind this call: the flag stays
    // until the events of the dialog's close are through.
    QTimer::singleShot(0, this, [this] { FAsking = false; });
}

void TYFRM_LogLayerQueryGeothermic::EDMaxDepthChange()
{
    TYClass_LogLayerQueryGeothermic* o = Options();
    if (FInSetup || !o) return;
    o->SetEndDepth(EDMaxDepth->CheckedValue());
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogLayerQueryGeothermic::RBTextClick()
{
    TYClass_LogLayerQueryGeothermic* o = Options();
    if (FInSetup || !o) return;
    // The two buttons exclude each other, so an unchecked RBSpec means that the sum was chosen.
    o->SetGeothermicText(RBSpec->isChecked() ? lqgtv_specific : lqgtv_sum);
    PropertyChange(GrfChange::RecalculatePictures);
}
