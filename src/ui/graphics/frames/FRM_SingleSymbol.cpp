/*
 * Edits a library symbol and a user palette in two separate property frames. Both look up the
 * bound object on each use, fill their controls from it in FillEdits and write each user change
 * back at once. FInSetup keeps values set by code from being stored as input; handlers that update
 * a second control wrap that in InSetupGuard for the same reason. The symbol frame also needs the
 * symbol registry, which loads libraries and translates between a symbol's number, which the model
 * stores, and its position in the box.
 */
#include "ui/graphics/frames/FRM_SingleSymbol.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TSGN_SymReg.h"
#include "graphics/basic/TYClass_GraphicSymbol.h"
#include "graphics/basic/TYClass_UserPalette.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_SingleSymbol)
QUARVO_FRAME_IMPL(TYFRM_UserPalette)

namespace {
// The class ID of the graphic symbol above a single symbol.
constexpr quint16 kGraphicSymbolClassID = 144;
}  // namespace

quint16 GrfSymbolAngleStored(double Degrees)
{
    // Clamping first keeps the result within 0 to 3600, which fits the unsigned 16 bits: -5 gives
    // 0, 45.54 gives 455 and 400 gives 3600.
    return quint16(std::lround(std::clamp(Degrees, 0.0, 360.0) * 10.0));
}

bool GrfIsBuiltInSymbolLibrary(const QString& Name)
{
    // Whole names are compared, so a leading "$" alone does not make a library built-in;
    // "$Groundwater" is not.
    return Name.compare(QLatin1String("$Consistency"), Qt::CaseInsensitive) == 0 ||
           Name.compare(QLatin1String("$Sampletypes"), Qt::CaseInsensitive) == 0;
}

bool GrfSymbolLibraryUsesAngle(const QString& Name)
{
    return !GrfIsBuiltInSymbolLibrary(Name) &&
           Name.compare(QLatin1String("$Groundwater"), Qt::CaseInsensitive) != 0;
}

// ---- One symbol ------------------------------------------------------------------------------------

TYFRM_SingleSymbol::TYFRM_SingleSymbol(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 300);
    auto* lbTable = new TQuarvoLabel(panel);
    lbTable->setObjectName(QStringLiteral("LBTable"));
    lbTable->setGeometry(8, 8, 60, 16);
    lbTable->setText(GrfLabelColon(GetResString(1173)));
    CBSymbTabs = new QComboBox(panel);
    CBSymbTabs->setObjectName(QStringLiteral("CBSymbTabs"));
    CBSymbTabs->setGeometry(72, 4, 260, 22);
    // Without a registry the list stays empty.
    if (TSGN_SymReg* reg = QuarvoSymReg()) CBSymbTabs->addItems(reg->SYM_List());
    // activated reports only a choice by the user, not an index set by code. CBSymbTabsChange may
    // throw, and an exception must not leave a slot into Qt's event loop, so it is caught here;
    // direct callers of the handler still receive it.
    connect(CBSymbTabs, &QComboBox::activated, this, [this] {
        // The error reaches the window's error display.
        try {
            CBSymbTabsChange();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });

    TheSymbBox = new TSignBox(panel);
    TheSymbBox->setObjectName(QStringLiteral("TheSymbBox"));
    TheSymbBox->setGeometry(8, 32, 324, 200);
    TheSymbBox->SetShowNames(true);
    TheSymbBox->SetColRowCnt(4, 4);
    TheSymbBox->SetSgnStyle(sbsSymbol);
    connect(TheSymbBox, &TSignBox::OnSgnChange, this, [this] { TheSymbBoxChange(); });

    LBAngle = new TQuarvoLabel(panel);
    LBAngle->setObjectName(QStringLiteral("LBAngle"));
    LBAngle->setGeometry(8, 244, 60, 16);
    LBAngle->setText(GrfLabelColon(GetResString(1202)));
    EdAngle = new TQuarvoSpinEdit(panel);
    EdAngle->setObjectName(QStringLiteral("EdAngle"));
    EdAngle->setGeometry(72, 240, 60, 22);
    EdAngle->SetSpinValueType(vtInteger);
    EdAngle->SetMinValue(0);
    EdAngle->SetMaxValue(360);
    EdAngle->SetIncrement(5);
    if (auto* line = EdAngle->findChild<QLineEdit*>()) {
        // Three digits are enough for 360.
        line->setMaxLength(3);
        connect(line, &QLineEdit::textChanged, this, [this] { EdAngleChange(); });
    }
    TBAngle = new QSlider(Qt::Horizontal, panel);
    TBAngle->setObjectName(QStringLiteral("TBAngle"));
    TBAngle->setGeometry(140, 240, 160, 24);
    TBAngle->setRange(0, 360);
    TBAngle->setTickInterval(30);
    TBAngle->setTickPosition(QSlider::TicksBelow);
    // valueChanged also fires when code moves the bar, so TBAngleChange relies on FInSetup to tell
    // the two apart.
    connect(TBAngle, &QSlider::valueChanged, this, [this] { TBAngleChange(); });
    CBScale = new TQuarvoCheckBox(panel);
    CBScale->setObjectName(QStringLiteral("CBScale"));
    CBScale->setGeometry(306, 242, 30, 20);
    CBScale->setText(QStringLiteral("S"));
    CBScale->hide();
    connect(CBScale, &QCheckBox::clicked, this, [this] { CBScaleClick(); });
}

TYClass_SingleSymbol* TYFRM_SingleSymbol::Symbol() const
{
    // The callers take null as nothing bound and leave the model alone.
    return QuarvoCast<TYClass_SingleSymbol>(FPropQuarvo);
}

void TYFRM_SingleSymbol::SelectLibraryInList(const QString& Name)
{
    const QSignalBlocker block(CBSymbTabs);
    // MatchFixedString ignores case. A name that is not in the list gives -1, which leaves the
    // list without a selection.
    CBSymbTabs->setCurrentIndex(CBSymbTabs->findText(Name, Qt::MatchFixedString));
}

void TYFRM_SingleSymbol::ShowLibrary(const QString& Name, quint16 Number)
{
    // The library goes in before the position, because the position counts within that library.
    TheSymbBox->SetSymbTable(Name);
    const TSGN_SymReg* reg = QuarvoSymReg();
    // A number is not a position: in a library with the symbols 1 and 4, number 4 is at position
    // 1. A number that is not found, or a missing registry, selects position 0.
    TheSymbBox->SetSgnIndex(reg ? std::max(reg->GetSymbolIndexByNumber(Name, Number), 0) : 0);
}

void TYFRM_SingleSymbol::SetStatus()
{
    const TYClass_SingleSymbol* s = Symbol();
    // Depends on the library in the model, so it has to be called again after each change of
    // SymbTab. With no symbol bound the angle controls are disabled.
    const bool angle = s && GrfSymbolLibraryUsesAngle(s->SymbTab());
    LBAngle->setEnabled(angle);
    EdAngle->setEnabled(angle);
    TBAngle->setEnabled(angle);
}

void TYFRM_SingleSymbol::FillEdits()
{
    const TYClass_SingleSymbol* s = Symbol();
    if (!s) return;
    SelectLibraryInList(s->SymbTab());
    ShowLibrary(s->SymbTab(), s->Index());
    // Whole-number division drops the tenths: 455 shows as 45. The stored 455 survives as long as
    // filling runs with FInSetup set; otherwise the handlers would write 450 back.
    EdAngle->SetValue(s->SymbolAngle() / 10);
    TBAngle->setValue(s->SymbolAngle() / 10);
    CBScale->setChecked(s->ScaleRotatedSymbol());
    SetStatus();
}

void TYFRM_SingleSymbol::CBSymbTabsChange()
{
    TYClass_SingleSymbol* s = Symbol();
    if (FInSetup || !s) return;
    // Kept for the way back if loading fails.
    const QString old = s->SymbTab();
    const QString chosen = CBSymbTabs->currentText();
    // Has to be taken while the old library is still the current one; the comparison at the end
    // decides whether the tree is rebuilt. "QUARDEF" to "$Consistency" differs and rebuilds,
    // "$Consistency" to "$Sampletypes" does not.
    const bool wasBuiltIn = GrfIsBuiltInSymbolLibrary(old);
    if (TSGN_SymReg* reg = QuarvoSymReg()) {
        try {
            // Loading comes before any change to the symbol, so a library that cannot be read is
            // found out while the old name and number are still in place.
            reg->LoadSymbolLib(chosen, false);
        } catch (...) {
            // The list already shows the new choice and is set back along with the name. The
            // symbol number was not touched, no change is posted, and the same exception goes on
            // to the caller.
            s->SetSymbTab(old);
            SelectLibraryInList(old);
            throw;
        }
    }
    s->SetSymbTab(chosen);
    // The old number belongs to the old library and may mean nothing in the new one, so the choice
    // starts again at symbol 1.
    s->SetIndex(1);
    // Guarded so that a change reported by the box is not stored as the user's choice of a symbol.
    InSetupGuard([&] { ShowLibrary(chosen, 1); });
    SetStatus();
    PropertyChange(GrfChange::Sign);
    // The built-in libraries give the graphic symbol other parts in the tree.
    if (GrfIsBuiltInSymbolLibrary(chosen) != wasBuiltIn)
        if (IQuarvoFrameHost* host = FrameHost())
            host->RebuildParentNodesAndReselect(s, kGraphicSymbolClassID);
}

void TYFRM_SingleSymbol::TheSymbBoxChange()
{
    TYClass_SingleSymbol* s = Symbol();
    if (FInSetup || !s) return;
    const TSGN_SymReg* reg = QuarvoSymReg();
    // The box gives a position and the model wants the number. Without a registry the result is
    // -1, like any other negative number a reason to stop: converted to quint16 it would turn into
    // a large symbol number.
    const int number = reg ? reg->GetSymbolNumberByIndex(s->SymbTab(), TheSymbBox->SgnIndex()) : -1;
    if (number < 0) return;
    s->SetIndex(quint16(number));
    PropertyChange(GrfChange::Sign);
}

void TYFRM_SingleSymbol::EdAngleChange()
{
    TYClass_SingleSymbol* s = Symbol();
    if (FInSetup || !s) return;
    s->SetSymbolAngle(GrfSymbolAngleStored(EdAngle->Value()));
    // Moving the bar emits valueChanged. Unguarded, TBAngleChange would store the angle a second
    // time and post a second Redraw.
    InSetupGuard([&] { TBAngle->setValue(s->SymbolAngle() / 10); });
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SingleSymbol::TBAngleChange()
{
    TYClass_SingleSymbol* s = Symbol();
    if (FInSetup || !s) return;
    // The bar runs from 0 to 360, so the product is at most 3600 and needs no clamping.
    s->SetSymbolAngle(quint16(TBAngle->value() * 10));
    // The mirror of EdAngleChange: the field's textChanged must not come back as typed input.
    InSetupGuard([&] { EdAngle->SetValue(s->SymbolAngle() / 10); });
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SingleSymbol::CBScaleClick()
{
    if (FInSetup || !Symbol()) return;
    Symbol()->SetScaleRotatedSymbol(CBScale->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SingleSymbol::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The sample library is only shown; the guard keeps it out of a symbol that may be bound.
    InSetupGuard([this] {
        SelectLibraryInList(QStringLiteral("QUARDEF"));
        ShowLibrary(QStringLiteral("QUARDEF"), 1);
    });
}

// ---- A user palette --------------------------------------------------------------------------------

TYFRM_UserPalette::TYFRM_UserPalette(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 340, 168);
    LBName = new TQuarvoLabel(panel);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setGeometry(8, 8, 60, 16);
    LBName->setText(GrfLabelColon(GetResString(2051)));
    EDName = GrfLineEdit(panel, "EDName", QRect(72, 4, 260, 22));
    connect(EDName, &QLineEdit::textChanged, this, [this] { EDNameChange(); });
    auto group = [panel](const char* Name, int Top, int Height, const QString& Title) {
        return GrfGroup(panel, Name, 4, Top, 332, Height, Title);
    };
    // Builds an option box whose click passes the palette and the new state to Write. Write is
    // captured by value, since the connection lives on after the constructor has returned.
    auto check = [this](QWidget* Parent, const char* Name, int Top, const QString& Text, auto Write) {
        TQuarvoCheckBox* c = GrfCheck(Parent, Name, 8, Top, 310, Text);
        // Applying the palette reads them; nothing to redraw.
        connect(c, &QCheckBox::clicked, this, [this, Write](bool Checked) {
            // The palette is looked up at the click and not when connecting, as none is bound yet
            // during construction.
            if (!FInSetup && Palette()) Write(Palette(), Checked);
        });
        return c;
    };
    // The group has to exist before its boxes, which take it as their parent; their tops of 20 and
    // 42 count from the group and not from the panel.
    GBSigns = group("GBSigns", 34, 68, QStringLiteral("Apply fill patterns"));
    CBBackColor = check(GBSigns, "CBBackColor", 20, QStringLiteral("including background color"),
                        [](TYClass_UserPalette* P, bool V) { P->SetAssignBackColor(V); });
    CBSignColor = check(GBSigns, "CBSignColor", 42, QStringLiteral("Including forground color"),
                        [](TYClass_UserPalette* P, bool V) { P->SetAssignSignColor(V); });
    GBSymbols = group("GBSymbols", 108, 50, QStringLiteral("Apply symbols"));
    CBSignOutLine = check(GBSymbols, "CBSignOutLine", 20, QStringLiteral("including fills and lines"),
                          [](TYClass_UserPalette* P, bool V) { P->SetAssignSymbolOutLine(V); });
}

TYClass_UserPalette* TYFRM_UserPalette::Palette() const
{
    return QuarvoCast<TYClass_UserPalette>(FPropQuarvo);
}

void TYFRM_UserPalette::FillEdits()
{
    const TYClass_UserPalette* p = Palette();
    if (!p) return;
    // setText emits textChanged when the name differs, so this too counts on FInSetup to keep
    // EDNameChange from answering.
    EDName->setText(p->PaletteName());
    CBBackColor->setChecked(p->AssignBackColor());
    CBSignColor->setChecked(p->AssignSignColor());
    CBSignOutLine->setChecked(p->AssignSymbolOutLine());
}

void TYFRM_UserPalette::EDNameChange()
{
    TYClass_UserPalette* p = Palette();
    if (FInSetup || !p) return;
    QString name = EDName->text();
    // Trims a copy: "Site 2  " is stored as "Site 2" while the field keeps its blanks, so a name
    // of several words can be typed. Leading blanks are stored.
    while (!name.isEmpty() && name.back().isSpace())
        name.chop(1);
    p->SetPaletteName(name);
    // Follows the store, so that the refresh finds the new name.
    RefreshClassName();
    PropertyChange(GrfChange::Name);
}
