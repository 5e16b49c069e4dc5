/*
 * Builds the property frames for a log's components and moves values between their controls and
 * the bound object. FillEdits reads the object into the controls; a user's edit runs a handler
 * that leaves at once during setup, writes the values back and reports a change code. The switch,
 * the standard and the merge limits ask for RecalculatePictures, the areas and symbols for Redraw.
 * Lengths are stored in tenths of a millimetre but shown as whole millimetres, so both directions
 * go through WholeMm and StoredTenths.
 */
#include "ui/logs/frames/log/FRM_LogSubLayers.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/logs/TYClass_SubLayers.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/Quarvo_FrameBindings.h"
#include "ui/logs/frames/section/SectionFrameParts.h"

#include <QComboBox>

#include <algorithm>

// TYFRM_LogSubLayersMergeLimits is left out here: it is only the base of two of these frames, has
// no QUARVO_FRAME in its class and needs the extra WithShare argument.
QUARVO_FRAME_IMPL(TYFRM_LogSubLayers)
QUARVO_FRAME_IMPL(TYFRM_LogSubLayersKORUNEParams)
QUARVO_FRAME_IMPL(TYFRM_SubLayersY1InterbeddingParams)
QUARVO_FRAME_IMPL(TYFRM_LogSubLayersArea)
QUARVO_FRAME_IMPL(TYFRM_LogSubLayersSymbol)

namespace {

using SectionFrameParts::kFrameWidth;

// Millimetres shown of tenths stored: whole millimetres (div 10).
double WholeMm(qint32 Tenths)
{
    // The division is done on integers, before the conversion, and cuts towards zero: 55 shows 5,
    // and -15 shows -1.
    return double(Tenths / 10);
}

qint16 StoredTenths(const TQuarvoSpinEdit* Edit)
{
    // Clamped while still 64 bits wide, so a value too large for the stored type ends at its limit
    // instead of wrapping. 12 gives 120, and -100 gives -1000.
    return qint16(std::clamp<qint64>(LogRoundHalfEven(Edit->CheckedValue() * 10), -32768, 32767));
}

// The classes of one stored layout that a frame serves: another class is
// neither read nor written.
template <class... Classes>
TY_Quarvo* ServedOneOf(TY_Quarvo* Object)
{
    // The casts serve only as a test and stop at the first class that fits. The object comes back
    // under its base type, so callers must read and write it by ident.
    return ((QuarvoCast<Classes>(Object) != nullptr) || ...) ? Object : nullptr;
}

// The idents of the layouts the area and symbol classes share: read and
// written by ident on whichever class of the layout is edited.
constexpr quint8 kAreaDraw = 1, kAreaOffset = 4;
// The offset is ident 5 here but 4 in the area layout, so the two sets can't be swapped.
constexpr quint8 kSymbolDraw = 1, kSymbolWidth = 3, kSymbolHeight = 4, kSymbolOffset = 5;

}  // namespace

// ---- The switch and the standard --------------------------------------------------------------------

TYFRM_LogSubLayers::TYFRM_LogSubLayers(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 110);
    CBDrawSubLayers = GrfCheck(panel, "CBDrawSubLayers", 8, 6, 324, GetResString(3192));
    auto* config = GrfLabel(panel, "LBConfig", QRect(8, 30, 324, 48), GetResString(3203));
    config->setWordWrap(true);
    CBLocTypes = new QComboBox(panel);
    CBLocTypes->setObjectName(QStringLiteral("CBLocTypes"));
    CBLocTypes->setGeometry(8, 80, 324, 22);
    connect(CBDrawSubLayers, &QCheckBox::clicked, this, [this] {
        auto* s = QuarvoCast<TYClass_SubLayers>(GetPropertyClassObject());
        // Qt sends clicked for a user's click but not for setChecked, so filling the box doesn't
        // come here; the setup test guards it as well.
        if (FInSetup || !s) return;
        s->SetDrawSubLayers(CBDrawSubLayers->isChecked());
        // Refreshed after the switch is stored, so that the child nodes are rebuilt from the new
        // value, and before the change is reported.
        s->TreeViewUI_RefreshChildNodes(false);
        PropertyChange(GrfChange::RecalculatePictures);
    });
    // activated comes only from a user's choice. The clear, addItems and setCurrentIndex calls in
    // FillEdits don't raise it, so filling the list can't overwrite the stored standard.
    connect(CBLocTypes, &QComboBox::activated, this, [this] {
        auto* s = QuarvoCast<TYClass_SubLayers>(GetPropertyClassObject());
        if (FInSetup || !s) return;
        // The standard is found by the key in the entry's text, not by its position, so the order
        // of the list may change but the text must keep its key. The empty entry leads to
        // slcft_empty.
        s->SetConfigTypeByDesc(LogBracketKey(CBLocTypes->currentText()));
        s->TreeViewUI_RefreshChildNodes(false);
        // The standard changes what the log draws and is stored with the
        // document: marked changed and drawn again.
        PropertyChange(GrfChange::RecalculatePictures);
    });
}

void TYFRM_LogSubLayers::FillEdits()
{
    auto* s = QuarvoCast<TYClass_SubLayers>(GetPropertyClassObject());
    if (!s) return;
    CBDrawSubLayers->setChecked(s->DrawSubLayers());
    QStringList entries;
    // One call does two things: it fills the entries and returns the place of the stored standard
    // among them.
    const int current = s->GetConfigTypeList(entries);
    // The frame can be filled more than once; without the clear, the entries would pile up and the
    // index would no longer fit.
    CBLocTypes->clear();
    CBLocTypes->addItems(entries);
    // A stored standard the list does not hold selects none.
    const bool found = current > 0 || s->ConfigType() == slcft_empty;
    // Place 0 is the empty entry, so a result of 0 counts only if slcft_empty is really stored.
    // With any other standard stored, 0 means not found and gives -1, while a result of 3 selects
    // entry 3.
    CBLocTypes->setCurrentIndex(found ? current : -1);
}

void TYFRM_LogSubLayers::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { CBDrawSubLayers->setChecked(true); });
}

// ---- Merge limits ----------------------------------------------------------------------------------

TYFRM_LogSubLayersMergeLimits::TYFRM_LogSubLayersMergeLimits(bool WithShare, QWidget* Parent)
    : TY3PropertyFrame(Parent), FWithShare(WithShare)
{
    // The share row takes 26 pixels, which is both the difference between the two heights and the
    // step added to top below. The height row thus sits at 82 with the share and at 56 without.
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, WithShare ? 110 : 84);
    GrfLabel(panel, "LB0", 8, 6, 324, GetResStringColon(3215));
    GrfLabel(panel, "LB1", 16, 30, 200, GetResStringColon(3212));
    EDAnzahl = GrfSpin(panel, "EDAnzahl", QRect(230, 26, 60, 22), 0, 2, 20, 1, 2);
    int top = 56;
    if (WithShare) {
        GrfLabel(panel, "LB2", 16, top + 4, 200, GetResStringColon(3213));
        // Created only with the share; otherwise the pointer stays null, and each later use
        // outside this block has to test it first.
        EDMenge = GrfSpin(panel, "EDMenge", QRect(230, top, 60, 22), 0, 1, 100, 1, 3);
        GrfLabel(panel, "LB4", 294, top + 4, 20, QStringLiteral("%"));
        GrfOnSpinEdited(EDMenge, this, [this] { Changed(); });
        top += 26;
    }
    GrfLabel(panel, "LB3", 16, top + 4, 200, GetResStringColon(3214));
    EDHeight = GrfSpin(panel, "EDHeight", QRect(230, top, 60, 22), 0, 5, 100, 1, 3);
    GrfLabel(panel, "LBmm", 294, top + 4, 30, QStringLiteral("mm"));
    GrfOnSpinEdited(EDAnzahl, this, [this] { Changed(); });
    GrfOnSpinEdited(EDHeight, this, [this] { Changed(); });
}

void TYFRM_LogSubLayersMergeLimits::FillEdits()
{
    TY_Quarvo* o = GetPropertyClassObject();
    // The class of the bound object picks the getters, not FWithShare. An object of neither class
    // leaves the controls as they are.
    if (auto* k = QuarvoCast<TYClass_SubLayersKORUNEParams>(o)) {
        EDAnzahl->SetValue(k->MaxAnzahl());
        if (EDMenge) EDMenge->SetValue(k->MinProzent());
        EDHeight->SetValue(WholeMm(k->MinBlockHeight()));
    } else if (auto* y = QuarvoCast<TYClass_SubLayersY1InterbeddingParams>(o)) {
        EDAnzahl->SetValue(y->MaxAnzahl());
        EDHeight->SetValue(WholeMm(y->MinBlockHeight()));
    }
}

void TYFRM_LogSubLayersMergeLimits::Changed()
{
    // Values set while the frame is being filled must not be written back or reported as a user's
    // change.
    if (FInSetup) return;
    TY_Quarvo* o = GetPropertyClassObject();
    const auto count = quint8(LogRoundHalfEven(EDAnzahl->CheckedValue()));
    // A negative height becomes 0 before the unsigned conversion; -10 would otherwise turn into
    // 65526. An entry of 20 is stored as 200.
    const auto height = quint16(std::max<qint16>(StoredTenths(EDHeight), 0));
    if (auto* k = QuarvoCast<TYClass_SubLayersKORUNEParams>(o)) {
        // One handler serves all the edits, so changing one writes the others back as shown: with
        // 5 displayed for a stored 55, editing the count also stores 50 for the height.
        k->SetMaxAnzahl(count);
        if (EDMenge) k->SetMinProzent(quint8(LogRoundHalfEven(EDMenge->CheckedValue())));
        k->SetMinBlockHeight(height);
    } else if (auto* y = QuarvoCast<TYClass_SubLayersY1InterbeddingParams>(o)) {
        y->SetMaxAnzahl(count);
        y->SetMinBlockHeight(height);
    }
    // Sent once per edit, however many values were written.
    PropertyChange(GrfChange::RecalculatePictures);
}

void TYFRM_LogSubLayersMergeLimits::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Sample values for the help display. They go into the controls only and need no bound object.
    InSetupGuard([&] {
        EDAnzahl->SetValue(3);
        if (EDMenge) EDMenge->SetValue(10);
        EDHeight->SetValue(20);
    });
}

// ---- Areas -----------------------------------------------------------------------------------------

namespace {

TY_Quarvo* AreaOf(TY_Quarvo* Object)
{
    // These classes keep the switch under ident 1 and the offset under ident 4. A class may join
    // the list only if its layout does the same, since nothing else checks the idents.
    return ServedOneOf<TYClass_SubLayersY1Layers, TYClass_SubLayersY3Layers, TYClass_SubLayersR1Layers,
                       TYClass_SubLayersVEKTLayers, TYClass_SubLayersZ1Layers>(Object);
}

TY_Quarvo* SymbolOf(TY_Quarvo* Object)
{
    // The same rule for the symbol idents 1, 3, 4 and 5.
    return ServedOneOf<TYClass_SubLayersVEKTSymbols, TYClass_SubLayersZ1Symbols>(Object);
}

}  // namespace

TYFRM_LogSubLayersArea::TYFRM_LogSubLayersArea(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 64);
    CBDrawSubLayersAreas = GrfCheck(panel, "CBDrawSubLayersAreas", 8, 6, 324, GetResString(3201));
    GrfLabel(panel, "LBOffset", 8, 36, 220, GetResString(3200) + QStringLiteral(" (mm):"));
    EDOffset = GrfSpin(panel, "EDOffset", QRect(230, 32, 70, 22), 0, -100, 100, 1);
    connect(CBDrawSubLayersAreas, &QCheckBox::clicked, this, [this] { Changed(); });
    GrfOnSpinEdited(EDOffset, this, [this] { Changed(); });
}

void TYFRM_LogSubLayersArea::FillEdits()
{
    // An object outside the served classes gives null here, and the controls keep what they had.
    if (const TY_Quarvo* a = AreaOf(GetPropertyClassObject())) {
        CBDrawSubLayersAreas->setChecked(a->GetPVBoolean(kAreaDraw));
        EDOffset->SetValue(WholeMm(a->GetPVInt16(kAreaOffset)));
    }
}

void TYFRM_LogSubLayersArea::Changed()
{
    if (FInSetup) return;
    if (TY_Quarvo* a = AreaOf(GetPropertyClassObject())) {
        // Both values are written whichever control was used; an offset of -100 is stored as
        // -1000.
        a->SetPVBoolean(kAreaDraw, CBDrawSubLayersAreas->isChecked());
        a->SetPVInt16(kAreaOffset, StoredTenths(EDOffset));
    }
    // Outside the test on purpose of the same order as in the symbol frame: the code goes out even
    // if no served object was there to write to.
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_LogSubLayersArea::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([&] { CBDrawSubLayersAreas->setChecked(true); });
}

// ---- Symbols ---------------------------------------------------------------------------------------

TYFRM_LogSubLayersSymbol::TYFRM_LogSubLayersSymbol(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kFrameWidth, 120);
    CBDrawSymbols = GrfCheck(panel, "CBDrawSymbols", 8, 6, 324, GetResString(3199));
    GrfLabel(panel, "LBS", 8, 32, 220, GetResString(2599) + QStringLiteral(" (mm):"));
    GrfLabel(panel, "LBX", 16, 56, 60, GetResStringColon(1050));
    EDX = GrfSpin(panel, "EDX", QRect(80, 52, 60, 22), 0, 0, 50, 1);
    GrfLabel(panel, "LBY", 160, 56, 60, GetResStringColon(1051));
    EDY = GrfSpin(panel, "EDY", QRect(224, 52, 60, 22), 0, 0, 50, 1);
    GrfLabel(panel, "LBOffset", 8, 88, 220, GetResString(3200) + QStringLiteral(" (mm):"));
    EDOffset = GrfSpin(panel, "EDOffset", QRect(230, 84, 70, 22), 0, -100, 100, 1);
    connect(CBDrawSymbols, &QCheckBox::clicked, this, [this] { Changed(); });
    // The three edits and the check box share one handler, so it never needs to know which of them
    // changed.
    for (TQuarvoSpinEdit* e : {EDX, EDY, EDOffset})
        GrfOnSpinEdited(e, this, [this] { Changed(); });
}

void TYFRM_LogSubLayersSymbol::FillEdits()
{
    if (const TY_Quarvo* s = SymbolOf(GetPropertyClassObject())) {
        CBDrawSymbols->setChecked(s->GetPVBoolean(kSymbolDraw));
        EDX->SetValue(WholeMm(s->GetPVInt16(kSymbolWidth)));
        EDY->SetValue(WholeMm(s->GetPVInt16(kSymbolHeight)));
        EDOffset->SetValue(WholeMm(s->GetPVInt16(kSymbolOffset)));
    }
}

void TYFRM_LogSubLayersSymbol::Changed()
{
    if (FInSetup) return;
    if (TY_Quarvo* s = SymbolOf(GetPropertyClassObject())) {
        // All four values go back together: a size of 4 by 4 with offset 16 is stored as 40, 40
        // and 160.
        s->SetPVBoolean(kSymbolDraw, CBDrawSymbols->isChecked());
        s->SetPVInt16(kSymbolWidth, StoredTenths(EDX));
        s->SetPVInt16(kSymbolHeight, StoredTenths(EDY));
        s->SetPVInt16(kSymbolOffset, StoredTenths(EDOffset));
    }
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_LogSubLayersSymbol::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Typical sizes in shown millimetres, not in stored tenths; nothing is written to an object.
    InSetupGuard([&] {
        CBDrawSymbols->setChecked(true);
        EDX->SetValue(4);
        EDY->SetValue(4);
        EDOffset->SetValue(16);
    });
}
