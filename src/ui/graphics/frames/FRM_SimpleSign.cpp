/*
 * Lets the user edit a symbol's sign, its two colours and its outline. FillEdits copies the bound
 * object into the controls; a control's handler writes its value back to the object and, in nearly
 * every case, reports a change code. Handlers do nothing while FInSetup is set or no fitting
 * object is bound, so values the frame puts into its own controls are not taken for user input.
 * The symbol frame only arranges three part frames and gives each its piece of the outline. The
 * vector frame must also keep library, sign number and standard colours in step, using the sign
 * registry, which may be absent.
 */
#include "ui/graphics/frames/FRM_SimpleSign.h"

#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TYClass_Line.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_Line.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QPainter>

QUARVO_FRAME_IMPL(TYFRM_SimpleRaster)
QUARVO_FRAME_IMPL(TYFRM_SimpleSignColors)
QUARVO_FRAME_IMPL(TYFRM_SymbolSignOutLine)
QUARVO_FRAME_IMPL(TYFRM_SimpleVectorSign)

namespace {

// The panels here share this width, so the parts line up when they are stacked in the symbol
// frame.
constexpr int kSimpleSignWidth = 340;
// The class IDs of the owners that change what the frame does.
constexpr quint16 kLogLayerSingleQueryClassID = 189;
constexpr quint16 kLayerQueryClassID = 857;
// Sample background for help mode. It is put into the colour boxes only and is not written to an
// object.
constexpr quint32 kHelpBackColor = 0x84C4FF;

// The width of 150 fits two columns at 8 and 170: the first ends at 158, the second at 320, inside
// the 340 of the panel.
TQuarvoGDIComboBox* ColorBox(QWidget* Parent, const char* Name, int Left, int Top)
{
    return GrfColorBox(Parent, Name, Left, Top, 150);
}

}  // namespace

// ---- Raster sign -----------------------------------------------------------------------------------

TYFRM_SimpleRaster::TYFRM_SimpleRaster(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kSimpleSignWidth, 150);
    TheSignBox = new TSignBox(panel);
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 4, 324, 142);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetSgnStyle(sbsBitMap);
    connect(TheSignBox, &TSignBox::OnSgnChange, this, [this] { TheSignBoxChange(); });
}

// Null when nothing fitting is bound; FillEdits and the change handler both test for it.
TYClass_MergedSign* TYFRM_SimpleRaster::MergedSign() const
{
    return QuarvoCast<TYClass_MergedSign>(FPropQuarvo);
}

void TYFRM_SimpleRaster::FillEdits()
{
    // The stored index is used directly as the position in the box. The vector frame differs:
    // there the sign's number is translated by the registry.
    if (const TYClass_MergedSign* m = MergedSign()) TheSignBox->SetSgnIndex(m->MainSign1()->Index());
}

void TYFRM_SimpleRaster::TheSignBoxChange()
{
    if (FInSetup || !MergedSign()) return;
    MergedSign()->MainSign1()->SetIndex(quint16(TheSignBox->SgnIndex()));
    PropertyChange(GrfChange::Redraw);
}

// ---- Standard colours ------------------------------------------------------------------------------

TYFRM_SimpleSignColors::TYFRM_SimpleSignColors(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kSimpleSignWidth, 80);
    LBBack = GrfLabel(panel, "LBBack", 8, 4, 150, GrfLabelColon(GetResString(3089)));
    BackColBox = ColorBox(panel, "BackColBox", 8, 22);
    LBSign = GrfLabel(panel, "LBSign", 170, 4, 150, GrfLabelColon(GetResString(3090)));
    SignColBox = ColorBox(panel, "SignColBox", 170, 22);
    CBTrans = new TQuarvoCheckBox(panel);
    CBTrans->setObjectName(QStringLiteral("CBTrans"));
    CBTrans->setGeometry(8, 54, 320, 20);
    CBTrans->setText(QStringLiteral("Draw transparent areas"));
    connect(BackColBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { BackColBoxChange(); });
    connect(SignColBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { SignColBoxChange(); });
    // clicked comes from a click and not from setChecked, so filling the box does not run the
    // handler.
    connect(CBTrans, &QCheckBox::clicked, this, [this] { CBTransClick(); });
}

TYClass_SignColors* TYFRM_SimpleSignColors::Colors() const
{
    return QuarvoCast<TYClass_SignColors>(FPropQuarvo);
}

void TYFRM_SimpleSignColors::FillEdits()
{
    const TYClass_SignColors* c = Colors();
    if (!c) return;
    BackColBox->SetGDIColor(c->BackColor());
    SignColBox->SetGDIColor(c->SignColor());
    CBTrans->setChecked(c->Transparent());
}

void TYFRM_SimpleSignColors::BackColBoxChange()
{
    if (FInSetup || !Colors()) return;
    Colors()->SetBackColor(BackColBox->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SimpleSignColors::SignColBoxChange()
{
    if (FInSetup || !Colors()) return;
    Colors()->SetSignColor(SignColBox->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SimpleSignColors::CBTransClick()
{
    if (FInSetup || !Colors()) return;
    Colors()->SetTransparent(CBTrans->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SimpleSignColors::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // The guard keeps the handlers from writing the sample values into an object that may be
    // bound.
    InSetupGuard([this] {
        BackColBox->SetGDIColor(kHelpBackColor);
        SignColBox->SetGDIColor(0);
        CBTrans->setChecked(true);
    });
}

// ---- Fill and outline of a symbol ------------------------------------------------------------------

TYFRM_SymbolSignOutLine::TYFRM_SymbolSignOutLine(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The height of 400 is provisional; the panel is cut to the end of the line frame once all
    // parts are placed.
    TQuarvoPanel* panel = CreateFramePanel(this, kSimpleSignWidth, 400);
    SignFrame = static_cast<TYFRM_SimpleRaster*>(CreatePropertySubFrame(
        TYFRM_SimpleRaster::QFrameClass, panel, this, QStringLiteral("SubFrameSign"), 0, 0));
    // Each part starts where the one before ends, so a change in the height of one moves those
    // below it.
    ColorsFrame = static_cast<TYFRM_SimpleSignColors*>(
        CreatePropertySubFrame(TYFRM_SimpleSignColors::QFrameClass, panel, this,
                               QStringLiteral("SubFrameColors"), 0, SignFrame->BottomEnd()));
    // With parts as high as their panels, 150 and 80, the colours end at 230: the bevel is at 234,
    // the label at 240 and the line frame at 260.
    int top = ColorsFrame->BottomEnd() + 4;
    Bevel = new TQuarvoBevel(panel);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setGeometry(4, top, kSimpleSignWidth - 8, 2);
    LBOutLine = GrfLabel(panel, "LBOutLine", 8, top + 6, 200, GrfLabelColon(GetResString(1030)));
    LineFrame = static_cast<TYFRM_BasicLineHorz*>(
        CreatePropertySubFrame(TYFRM_BasicLineHorz::QFrameClass, panel, this, QStringLiteral("SubFrameLine"),
                               0, LBOutLine->y() + 20));
    // Each part as wide as the panel.
    for (TY3PropertyFrame* f :
         {static_cast<TY3PropertyFrame*>(SignFrame), static_cast<TY3PropertyFrame*>(ColorsFrame),
          static_cast<TY3PropertyFrame*>(LineFrame)})
        f->resize(panel->width(), f->height());
    // The panel gets its final height first, because the frame then takes its own height from the
    // panel.
    panel->resize(panel->width(), LineFrame->BottomEnd());
    resize(width(), panel->height());
}

void TYFRM_SymbolSignOutLine::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* outline = QuarvoCast<TYClass_SignOutLine>(AProperty);
    // The parts get the same handler as this frame, so they report to it directly. If the object
    // is no outline, each part is given null and so does not keep pointing into the object bound
    // before.
    SignFrame->SetPropertyClassObject(outline ? outline->Sign()->SignDefs() : nullptr, AParentFrameHandler);
    ColorsFrame->SetPropertyClassObject(outline ? outline->Sign()->Colors() : nullptr, AParentFrameHandler);
    LineFrame->SetPropertyClassObject(outline ? outline->OutLine() : nullptr, AParentFrameHandler);
}

void TYFRM_SymbolSignOutLine::FillEdits()
{
    // SetupEdits and not FillEdits, so that each part goes through its own setup.
    SignFrame->SetupEdits();
    ColorsFrame->SetupEdits();
    LineFrame->SetupEdits();
}

void TYFRM_SymbolSignOutLine::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    SignFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    ColorsFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
    LineFrame->SetHelpCtrlClassMode(HelpCtrlClassMode);
}

// ---- One vector sign -------------------------------------------------------------------------------

void TGrfVectorSignPreview::paintEvent(QPaintEvent*)
{
    // Painted into an image first and then copied in one step. Without a registry or a sign the
    // preview is plain white.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (TSGN_SgnReg* reg = QuarvoSgnReg(); reg && Sign) {
        TQuarvoImageDC dc(image);
        reg->DrawVectorSignPreview(*Sign, dc, 200, QRect(QPoint(0, 0), size()));
        dc.Finish();
    }
    QPainter(this).drawImage(0, 0, image);
}

TYFRM_SimpleVectorSign::TYFRM_SimpleVectorSign(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kSimpleSignWidth, 430);
    LBTable = GrfLabel(panel, "LBTable", 8, 8, 60, GrfLabelColon(GetResString(1173)));
    CBSignTabs = new QComboBox(panel);
    CBSignTabs->setObjectName(QStringLiteral("CBSignTabs"));
    CBSignTabs->setGeometry(72, 4, 260, 22);
    // Without a registry the list stays empty.
    if (TSGN_SgnReg* reg = QuarvoSgnReg()) CBSignTabs->addItems(reg->SGN_List());
    // activated is sent for a choice by the user, not for setCurrentIndex, so SelectLibraryInList
    // does not start a library change. CBSignTabsChange throws again when loading fails, and the
    // exception must be caught here because it may not pass through Qt's event handling.
    connect(CBSignTabs, &QComboBox::activated, this, [this] {
        // The error reaches the window's error display.
        try {
            CBSignTabsChange();
        } catch (...) {
            QuarvoApplication::HandleException(std::current_exception());
        }
    });
    TheSignBox = new TSignBox(panel);
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 32, 324, 150);
    TheSignBox->SetShowNames(true);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetSgnStyle(sbsVector);
    connect(TheSignBox, &TSignBox::OnSgnChange, this, [this] { TheSignBoxChange(); });

    LBColors = GrfLabel(panel, "LBColors", 8, 190, 200, GrfLabelColon(GetResString(1233)));
    auto radio = [panel](const char* Name, int Left, quint32 Text) {
        return GrfRadio(panel, Name, Left, 208, 160, GetResString(Text));
    };
    RBDefault = radio("RBDefault", 8, 3088);
    RBUser = radio("RBUser", 170, 1219);
    connect(RBDefault, &QRadioButton::clicked, this, [this] { RBDefaultClick(); });
    connect(RBUser, &QRadioButton::clicked, this, [this] { RBUserClick(); });
    LBBack = GrfLabel(panel, "LBBack", 8, 234, 150, GetResString(3089));
    BackColBox = ColorBox(panel, "BackColBox", 8, 252);
    BackColBox->SetGDIStyle(sbsUniqueColor);
    LBSign = GrfLabel(panel, "LBSign", 170, 234, 150, GetResString(3090));
    SignColBox = ColorBox(panel, "SignColBox", 170, 252);
    connect(BackColBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { BackColBoxChange(); });
    connect(SignColBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { SignColBoxChange(); });
    LBPreview = GrfLabel(panel, "LBPreview", 8, 284, 200, GrfLabelColon(GetResString(1203)));
    MonBox = new TGrfVectorSignPreview(panel);
    MonBox->setObjectName(QStringLiteral("MonBox"));
    MonBox->setGeometry(8, 302, 120, 120);
}

TYClass_GraphicSign* TYFRM_SimpleVectorSign::Sign() const
{
    return QuarvoCast<TYClass_GraphicSign>(FPropQuarvo);
}

// The parents are searched at each call, so the code follows the object bound at that moment; with
// none bound it is 201.
quint16 TYFRM_SimpleVectorSign::ChangeCode() const
{
    return FPropQuarvo && FPropQuarvo->HasAsParent(kLogLayerSingleQueryClassID) ? 203 : 201;
}

void TYFRM_SimpleVectorSign::SelectLibraryInList(const QString& Name)
{
    const QSignalBlocker block(CBSignTabs);
    // MatchFixedString ignores case. A name that is not in the list gives -1, which leaves the box
    // without a selection.
    CBSignTabs->setCurrentIndex(CBSignTabs->findText(Name, Qt::MatchFixedString));
}

void TYFRM_SimpleVectorSign::SetStatus()
{
    const TYClass_GraphicSign* s = Sign();
    // Below a layer query the library is fixed, but a sign can still be chosen from it, since the
    // sign box is not disabled here.
    CBSignTabs->setEnabled(s && !s->HasAsParent(kLayerQueryClassID));
    LBTable->setEnabled(CBSignTabs->isEnabled());
    // Read from the button and not from the object, so the radio buttons must be set before
    // SetStatus is called.
    const bool user = RBUser->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(LBBack), static_cast<QWidget*>(BackColBox),
                       static_cast<QWidget*>(LBSign), static_cast<QWidget*>(SignColBox)})
        w->setEnabled(user);
}

void TYFRM_SimpleVectorSign::FillEdits()
{
    TYClass_GraphicSign* s = Sign();
    if (!s) return;
    const QString lib = s->SignDefs()->SignTab();
    SelectLibraryInList(lib);
    // The table goes in before the index, because the index is a position within that table.
    TheSignBox->SetSignTable(lib);
    const TSGN_SgnReg* reg = QuarvoSgnReg();
    // The object stores the sign's number, the box shows positions. If number 7 stands at position
    // 2 of the library, the box gets 2; without a registry it gets 0.
    TheSignBox->SetSgnIndex(reg ? reg->GetSignIndexByNumber(lib, s->SignDefs()->MainSign1()->Index()) : 0);
    (s->Colors()->UserDefined() ? RBUser : RBDefault)->setChecked(true);
    BackColBox->SetColTab(lib);
    BackColBox->SetGDIColor(s->Colors()->BackColor());
    SignColBox->SetGDIColor(s->Colors()->SignColor());
    // The preview borrows the sign and reads it at each paint, so later edits need only an
    // update() to show.
    MonBox->Sign = s;
    MonBox->update();
    SetStatus();
}

// Needs a bound sign; the callers test for it. User colours are left alone. Otherwise the
// background comes from the registry by way of number, position and colour, or is white without a
// registry, and the sign's own colour becomes 0.
void TYFRM_SimpleVectorSign::ApplyDefaultColors()
{
    TYClass_GraphicSign* s = Sign();
    if (s->Colors()->UserDefined()) return;
    const QString lib = s->SignDefs()->SignTab();
    const TSGN_SgnReg* reg = QuarvoSgnReg();
    const quint32 back =
        reg ? reg->GetColorByIndex(lib, reg->GetSignIndexByNumber(lib, s->SignDefs()->MainSign1()->Index()))
            : 0xFFFFFF;
    s->Colors()->SetBackColor(back);
    s->Colors()->SetSignColor(0);
    // Under the guard the boxes do not run their handlers, so the caller's Changed() stays the
    // single report.
    InSetupGuard([&] {
        BackColBox->SetGDIColor(back);
        SignColBox->SetGDIColor(0);
    });
}

void TYFRM_SimpleVectorSign::Changed()
{
    MonBox->update();
    PropertyChange(ChangeCode());
}

void TYFRM_SimpleVectorSign::CBSignTabsChange()
{
    TYClass_GraphicSign* s = Sign();
    if (FInSetup || !s) return;
    const QString old = s->SignDefs()->SignTab();
    const QString chosen = CBSignTabs->currentText();
    if (TSGN_SgnReg* reg = QuarvoSgnReg()) {
        try {
            // Loaded before anything is stored: if this throws, the sign and the list go back to
            // the old library, and the same exception goes on to the caller.
            reg->LoadSignLib(chosen, false);
        } catch (...) {
            s->SignDefs()->SetSignTab(old);
            SelectLibraryInList(old);
            SetStatus();
            throw;
        }
    }
    s->SignDefs()->SetSignTab(chosen);
    // A number from the old library means nothing in the new one, so the choice starts again at 0.
    s->SignDefs()->MainSign1()->SetIndex(0);
    InSetupGuard([&] {
        TheSignBox->SetSignTable(chosen);
        BackColBox->SetColTab(chosen);
    });
    // Comes after the new library and number are stored, because the standard background is looked
    // up from both.
    ApplyDefaultColors();
    Changed();
}

void TYFRM_SimpleVectorSign::TheSignBoxChange()
{
    TYClass_GraphicSign* s = Sign();
    if (FInSetup || !s) return;
    const TSGN_SgnReg* reg = QuarvoSgnReg();
    const int number = reg ? reg->GetSignNumberByIndex(s->SignDefs()->SignTab(), TheSignBox->SgnIndex()) : -1;
    // -1 means no registry; it must not reach the cast below, where it would become 65535.
    if (number < 0) return;
    s->SignDefs()->MainSign1()->SetIndex(quint16(number));
    ApplyDefaultColors();
    Changed();
}

void TYFRM_SimpleVectorSign::RBDefaultClick()
{
    TYClass_GraphicSign* s = Sign();
    if (FInSetup || !s) return;
    // Must be cleared first, since ApplyDefaultColors returns at once while the flag is set.
    s->Colors()->SetUserDefined(false);
    ApplyDefaultColors();
    SetStatus();
    Changed();
}

void TYFRM_SimpleVectorSign::RBUserClick()
{
    TYClass_GraphicSign* s = Sign();
    if (FInSetup || !s) return;
    // The colours stay as they are and serve as the starting point; a change is reported when one
    // of the boxes, now enabled, is used.
    s->Colors()->SetUserDefined(true);
    SetStatus();
    MonBox->update();
}

void TYFRM_SimpleVectorSign::BackColBoxChange()
{
    if (FInSetup || !Sign()) return;
    // No test of UserDefined is needed for user input, because SetStatus enables the colour boxes
    // only while RBUser is checked.
    Sign()->Colors()->SetBackColor(BackColBox->GDIColor());
    Changed();
}

void TYFRM_SimpleVectorSign::SignColBoxChange()
{
    if (FInSetup || !Sign()) return;
    Sign()->Colors()->SetSignColor(SignColBox->GDIColor());
    Changed();
}

void TYFRM_SimpleVectorSign::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        SelectLibraryInList(QStringLiteral("QUARDEF"));
        TheSignBox->SetSignTable(QStringLiteral("QUARDEF"));
        RBUser->setChecked(true);
        BackColBox->SetColTab(QStringLiteral("QUARDEF"));
        BackColBox->SetGDIColor(kHelpBackColor);
        SignColBox->SetGDIColor(0);
        // Last, so that it sees RBUser checked and enables the colour boxes. The library box stays
        // disabled if no sign is bound.
        SetStatus();
    });
}
