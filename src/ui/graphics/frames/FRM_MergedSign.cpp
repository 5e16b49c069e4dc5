/*
 * Edits a fill pattern built from up to nine signs, and the colours it is drawn in, through two
 * property frames. Each control handler of the pattern frame changes a working set of slots, one
 * set for bitmap and one for vector mode. ApplyWorkSigns then packs the set into the model,
 * adjusts default colours, redraws captions and previews and posts the change. FillEdits goes the
 * other way and rebuilds the slots from the model. The handlers do nothing while FInSetup is set,
 * so code that changes controls by itself must do so inside InSetupGuard. The colour frame writes
 * each control directly to its colour object.
 */
#include "ui/graphics/frames/FRM_MergedSign.h"

#include "core/EQuarvoError.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TQuarvoGDIComboBox.h"
#include "ui/graphics/basic/TSignBox.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>

QUARVO_FRAME_IMPL(TYFRM_MergedSign)
QUARVO_FRAME_IMPL(TYFRM_SignColors)

namespace {
constexpr quint32 kSignWhite = 0xFFFFFF;
constexpr quint32 kSignBlack = 0;
}  // namespace

// ---- The slot rules --------------------------------------------------------------------------------

TMergedWorkSgn GrfVectorSlotsOfMainSigns(const std::array<TGrfMainSign, 4>& Main)
{
    // The model stores main signs without gaps, so the slots are worked out from their number and
    // the intensity of the second. Reading stops at the first index 0: stored indexes 7, 0, 9, 0
    // give only sign 7 in slot 1.
    TMergedWorkSgn work;
    int count = 0;
    while (count < 4 && Main[size_t(count)].Index != 0)
        ++count;
    if (count == 0) return work;
    work[1] = Main[0].Index;
    int slot = 1;
    for (int i = 1; i < count; ++i) {
        if (i == 1)
            // A lone second sign below 50 % was stored from slot 3 or 4
            // and comes back in slot 3, apart from the first.
            slot = Main[1].Intensity == 3 || count > 2 ? 2 : 3;
        else
            ++slot;
        // Signs 7 and 9 land in slots 1 and 2 if the second has intensity 3, and in slots 1 and 3
        // if it has 4. Three or four signs fill the slots from 1 without a gap, whatever their
        // intensities.
        work[slot] = Main[size_t(i)].Index;
    }
    return work;
}

std::array<TGrfMainSign, 4> GrfPackMainSigns(const TMergedWorkSgn& Work, bool Vector,
                                             const std::array<TGrfMainSign, 4>& Stored)
{
    // Starting from the stored signs keeps every intensity that isn't set below: all four in
    // bitmap mode, and in vector mode those behind the last used entry.
    std::array<TGrfMainSign, 4> main = Stored;
    for (TGrfMainSign& m : main)
        m.Index = 0;
    int count = 0;
    int first = 0;
    int last = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (Work[slot] == 0) continue;
        if (count == 0) first = slot;
        last = slot;
        // Gaps close here: signs in slots 2 and 4 become entries 0 and 1, and only first and last
        // remember where they were.
        main[size_t(count++)].Index = Work[slot];
    }
    if (!Vector) return main;
    // The row is the number of signs. The intensity codes stand for shares that add up to 100%:
    // two signs take 50% each, three take 50, 25 and 25, four take 25 each.
    static const quint8 byCount[5][4] = {{}, {1}, {3, 3}, {3, 4, 4}, {4, 4, 4, 4}};
    for (int i = 0; i < count; ++i)
        main[size_t(i)].Intensity = byCount[count][i];
    // Two signs with a gap between them get 75% and 25%. The 4 on the second is also what brings
    // the gap back on loading, though not the exact place: slots 2 and 4 return as 1 and 3.
    if (count == 2 && last != first + 1) {
        main[0].Intensity = 2;
        main[1].Intensity = 4;
    }
    return main;
}

QString GrfSignIntensityText(quint8 Intensity)
{
    static const char* const texts[5] = {"100%", "75%", "50%", "25%", "0%"};
    // Codes 1 to 5 index the table from 0; any other code, 0 included, reads as 100%.
    return QLatin1String(texts[Intensity >= 1 && Intensity <= 5 ? Intensity - 1 : 0]);
}

std::array<QString, 4> GrfMainSlotCaptions(const TMergedWorkSgn& Work,
                                           const std::array<TGrfMainSign, 4>& Main)
{
    std::array<QString, 4> captions;
    // With no sign stored, slot 1 is announced as the one that would take the whole area.
    if (Main[0].Index == 0) {
        captions = {QStringLiteral("100%"), QStringLiteral("0%"), QStringLiteral("0%"), QStringLiteral("0%")};
        return captions;
    }
    // k advances only at occupied slots, because Main is packed and Work is not. Both must
    // describe the same state: signs in slots 2 and 4 with intensities 2 and 4 give 0%, 75%, 0%,
    // 25%.
    size_t k = 0;
    for (int slot = 1; slot <= 4; ++slot) {
        if (Work[slot] != 0 && k < Main.size())
            captions[size_t(slot - 1)] = GrfSignIntensityText(Main[k++].Intensity);
        else
            captions[size_t(slot - 1)] = QStringLiteral("0%");
    }
    return captions;
}

// Slots 1 to 4 are the main signs and take any type, 5 is the extra fill, 6 to 9 are the overlays.
// SgnNull passes everywhere, so a slot can always be emptied.
bool GrfSlotTakesSignType(int Slot, TSgnDrawType Type)
{
    if (Slot == 5) return Type == SgnNull || Type == Sgn12a || Type == Sgn12b || Type == Sgn12c;
    if (Slot >= 6) return Type == SgnNull || Type == SgnAddA || Type == SgnAddB;
    return true;
}

void GrfDefaultSignColors(bool Vector, const TYClass_BasicSign* LibrarySign, quint32& BackColor,
                          quint32& SignColor)
{
    // Both results are set before any test, so the caller gets white and black in bitmap mode and
    // for a null library sign.
    BackColor = kSignWhite;
    SignColor = kSignBlack;
    if (Vector && LibrarySign) {
        BackColor = LibrarySign->BKColor();
        SignColor = LibrarySign->SYColor();
    }
}

// ---- The preview cells -----------------------------------------------------------------------------

TGrfSignPreviewGrid::TGrfSignPreviewGrid(QWidget* Parent, int Cells)
    : QWidget(Parent), FIndexes(size_t(Cells), 0)
{
    setFocusPolicy(Qt::NoFocus);
    // Clicks pass through to the widget below; the cells only display and the slot is chosen with
    // the radio buttons.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TGrfSignPreviewGrid::SetCells(TSignStyle Style, const QString& SignTable,
                                   const std::vector<int>& Indexes)
{
    FStyle = Style;
    FSignTable = SignTable;
    // The number of cells is fixed at construction. Surplus indexes are ignored and missing ones
    // become 0, so an old sign never stays in a cell.
    for (size_t i = 0; i < FIndexes.size(); ++i)
        FIndexes[i] = i < Indexes.size() ? Indexes[i] : 0;
    update();
}

QRect TGrfSignPreviewGrid::CellRect(int Cell) const
{
    // Equal cells side by side, one pixel of grid line between them.
    const int n = CellCount();
    // n cells need n + 1 lines. At the 321 pixels SignPreview gives four cells, each is (321 - 5)
    // / 4 = 79 wide and they start at 1, 81, 161 and 241.
    const int w = (width() - (n + 1)) / n;
    return QRect(1 + Cell * (w + 1), 1, w, height() - 2);
}

QImage TGrfSignPreviewGrid::CellImage(int Cell) const
{
    const QRect r = CellRect(Cell);
    QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    // A widget too small for its cells yields an empty rectangle; the null image goes back before
    // a device context is made on it.
    if (r.isEmpty()) return image;
    TQuarvoImageDC dc(image);
    PaletteCellDrawer().DrawCell(dc, FStyle, FSignTable, QString(), QString(), FIndexes[size_t(Cell)], false,
                                 QRect(QPoint(0, 0), r.size()));
    return dc.Finish();
}

void TGrfSignPreviewGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The whole area is filled with the line colour first; the gaps that CellRect leaves between
    // the cells then show as grid lines.
    p.fillRect(rect(), palette().color(QPalette::Mid));
    for (int i = 0; i < CellCount(); ++i)
        p.drawImage(CellRect(i).topLeft(), CellImage(i));
}

// ---- The merged sign -------------------------------------------------------------------------------

namespace {

constexpr int kSignFrameWidth = 340;

TSGN_SgnReg* SignReg()
{
    return QuarvoSgnReg();
}

TGrfSignPreviewGrid* SignPreview(QWidget* Parent, const char* Name, int Left, int Top, int Cells)
{
    auto* g = new TGrfSignPreviewGrid(Parent, Cells);
    g->setObjectName(QLatin1String(Name));
    // 80 pixels for each cell and one for the closing line, so that the division in CellRect
    // leaves no remainder.
    g->setGeometry(Left, Top, Cells * 80 + 1, 42);
    return g;
}

// The handler's exception reaches the window's error display, as the
// application does for an event.
template <class F>
void ReportingErrors(F&& Handler)
{
    // Qt doesn't support exceptions that leave a slot through its signal delivery, so everything
    // is caught here.
    try {
        Handler();
    } catch (...) {
        QuarvoApplication::HandleException(std::current_exception());
    }
}

}  // namespace

TYFRM_MergedSign::TYFRM_MergedSign(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kSignFrameWidth, 420);
    RBRaster = GrfRadio(panel, "RBRaster", 8, 6, 76, QStringLiteral("Bitmap"));
    RBVector = GrfRadio(panel, "RBVector", 86, 6, 76, QStringLiteral("Vector"));
    // All radio buttons share the panel as parent, and Qt would treat them as one exclusive set.
    // Separate groups for mode and slot let one of each be checked at the same time.
    auto* modes = new QButtonGroup(this);
    modes->addButton(RBRaster);
    modes->addButton(RBVector);
    // clicked comes from the user and not from setChecked, so filling the controls doesn't run
    // these handlers. The same holds for activated of the combo box below.
    connect(RBRaster, &QRadioButton::clicked, this, [this] { RBRasterClick(); });
    connect(RBVector, &QRadioButton::clicked, this, [this] { RBVectorClick(); });
    CBSignTabs = new QComboBox(panel);
    CBSignTabs->setObjectName(QStringLiteral("CBSignTabs"));
    CBSignTabs->setGeometry(168, 4, 164, 22);
    connect(CBSignTabs, &QComboBox::activated, this,
            [this] { ReportingErrors([this] { CBSignTabsChange(); }); });

    TheSignBox = new TSignBox(panel);
    TheSignBox->setObjectName(QStringLiteral("TheSignBox"));
    TheSignBox->setGeometry(8, 30, 324, 150);
    TheSignBox->SetShowNames(true);
    TheSignBox->SetColRowCnt(4, 2);
    TheSignBox->SetSgnStyle(sbsBitMap);
    connect(TheSignBox, &TSignBox::OnSgnChange, this, [this] { TheSignBoxSgnChange(); });

    FSlotGroup = new QButtonGroup(this);
    auto slot = [this, panel](int Slot, const char* Name, int Left, int Top, int Width, const QString& Text) {
        TQuarvoRadioButton* r = GrfRadio(panel, Name, Left, Top, Width, Text);
        // The slot number is the button's id in the group and its index in SlotButton, so
        // TargetSlot needs no table to translate it.
        FSlotGroup->addButton(r, Slot);
        SlotButton[size_t(Slot)] = r;
        return r;
    };
    RB1 = slot(1, "RB1", 10, 186, 76, QStringLiteral("100%"));
    RB2 = slot(2, "RB2", 90, 186, 76, QStringLiteral("0%"));
    RB3 = slot(3, "RB3", 170, 186, 76, QStringLiteral("0%"));
    RB4 = slot(4, "RB4", 250, 186, 76, QStringLiteral("0%"));
    PrevGridMain = SignPreview(panel, "PrevGridMain", 8, 208, 4);
    RBZ = slot(5, "RBZ", 10, 266, 90, QStringLiteral("Extra fill:"));
    PrevGridNeben = SignPreview(panel, "PrevGridNeben", 104, 256, 1);
    CHZus = new TQuarvoCheckBox(panel);
    CHZus->setObjectName(QStringLiteral("CHZus"));
    CHZus->setGeometry(196, 266, 100, 20);
    CHZus->setText(QStringLiteral("very"));
    connect(CHZus, &QCheckBox::clicked, this, [this] { CHZusClick(); });
    LBOv = GrfLabel(panel, "LBOv", 10, 306, 200, QStringLiteral("Overlay signs:"));
    RBO1 = slot(6, "RBO1", 10, 324, 76, QStringLiteral("1"));
    RBO2 = slot(7, "RBO2", 90, 324, 76, QStringLiteral("2"));
    RBO3 = slot(8, "RBO3", 170, 324, 76, QStringLiteral("3"));
    RBO4 = slot(9, "RBO4", 250, 324, 76, QStringLiteral("4"));
    PrevGridOverlay = SignPreview(panel, "PrevGridOverlay", 8, 346, 4);
    // One slot is checked from the start, so a sign picked right away has a target.
    RB1->setChecked(true);

    BTReset = new TQuarvoButton(panel);
    BTReset->setObjectName(QStringLiteral("BTReset"));
    BTReset->setGeometry(8, 394, 180, 24);
    BTReset->setText(QStringLiteral("Reset fill pattern"));
    connect(BTReset, &QPushButton::clicked, this, [this] { BTResetClick(); });

    if (TSGN_SgnReg* reg = SignReg()) CBSignTabs->addItems(reg->SGN_List());
}

TYClass_MergedSign* TYFRM_MergedSign::MergedSign() const
{
    return QuarvoCast<TYClass_MergedSign>(FPropQuarvo);
}

bool TYFRM_MergedSign::IsVector() const
{
    // Without a bound sign the answer is false, the same as for bitmap mode; callers that need a
    // sign must test for it themselves.
    const TYClass_MergedSign* m = MergedSign();
    return m && m->SignType() == FTYL_Vector;
}

std::array<TGrfMainSign, 4> TYFRM_MergedSign::StoredMainSigns() const
{
    std::array<TGrfMainSign, 4> main;
    // The model counts main signs from 1 and the array from 0. Without a bound sign the default
    // entries are returned.
    if (const TYClass_MergedSign* m = MergedSign())
        for (int i = 0; i < 4; ++i)
            main[size_t(i)] = {m->MainSign(i + 1)->Index(), m->MainSign(i + 1)->Intensity()};
    return main;
}

void TYFRM_MergedSign::SelectLibraryInList(const QString& Name)
{
    // The signals are blocked so that showing a name doesn't count as choosing it. The search
    // ignores case, and a name not in the list leaves the box without a selection.
    const QSignalBlocker block(CBSignTabs);
    CBSignTabs->setCurrentIndex(CBSignTabs->findText(Name, Qt::MatchFixedString));
}

void TYFRM_MergedSign::ShowLibrary(const QString& Name)
{
    TheSignBox->SetSignTable(Name);
}

void TYFRM_MergedSign::SwitchMode(bool Vector)
{
    // This changes controls only. The sign type in the model has to be set by the caller, because
    // IsVector reads it there.
    CBSignTabs->setEnabled(Vector);
    TheSignBox->SetSgnStyle(Vector ? sbsVector : sbsBitMap);
    // Bitmap mode uses slot 1 alone. Without this a slot disabled below could stay checked and go
    // on receiving the picked signs.
    if (!Vector) RB1->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(RB2), static_cast<QWidget*>(RB3), static_cast<QWidget*>(RB4),
                       static_cast<QWidget*>(RBZ), static_cast<QWidget*>(CHZus), static_cast<QWidget*>(LBOv),
                       static_cast<QWidget*>(RBO1), static_cast<QWidget*>(RBO2), static_cast<QWidget*>(RBO3),
                       static_cast<QWidget*>(RBO4)})
        w->setEnabled(Vector);
}

void TYFRM_MergedSign::SelectSlot1InPicker()
{
    const TYClass_MergedSign* m = MergedSign();
    // Bitmap slots hold picker indexes and can be shown directly; vector slots hold sign numbers
    // that must first be looked up in the library.
    if (!IsVector()) {
        TheSignBox->SetSgnIndex(FWorkSgnR[1]);
        return;
    }
    // A number the library lacks shows as its first sign.
    const TSGN_SgnReg* reg = SignReg();
    TheSignBox->SetSgnIndex(reg && m ? reg->GetSignIndexByNumber(m->SignTab(), quint16(FWorkSgnV[1])) : 0);
}

void TYFRM_MergedSign::FillEdits()
{
    TYClass_MergedSign* m = MergedSign();
    if (!m) return;
    SelectLibraryInList(m->SignTab());
    ShowLibrary(m->SignTab());
    // Both sets are emptied but only that of the current mode is filled. Until the next fill each
    // set survives a change of mode, so switching to bitmap and back restores the vector signs.
    FWorkSgnR.Clear();
    FWorkSgnV.Clear();
    if (m->SignType() == FTYL_Brush) {
        FWorkSgnR[1] = m->MainSign1()->Index();
        RBRaster->setChecked(true);
        SwitchMode(false);
    } else {
        FWorkSgnV = GrfVectorSlotsOfMainSigns(StoredMainSigns());
        FWorkSgnV[5] = m->HelpSign()->Index();
        // The model's overlays 1 to 4 are the working slots 6 to 9.
        for (int i = 1; i <= 4; ++i)
            FWorkSgnV[5 + i] = m->GetAddSign(i);
        // The check box stands for intensity 1 of the extra fill; ApplyWorkSigns writes 2 when it
        // is off.
        CHZus->setChecked(m->HelpSign()->Intensity() == 1);
        RBVector->setChecked(true);
        SwitchMode(true);
    }
    // These three read the working slots and must come after both branches above.
    SelectSlot1InPicker();
    ShowSlotCaptions();
    RefreshPreviews();
}

int TYFRM_MergedSign::TargetSlot() const
{
    const int slot = FSlotGroup->checkedId();
    // The group reports -1 when nothing is checked; slot 1 then takes the sign.
    return slot >= 1 && slot <= 9 ? slot : 1;
}

void TYFRM_MergedSign::TheSignBoxSgnChange()
{
    if (FInSetup || !MergedSign()) return;
    const int slot = TargetSlot();
    const int index = TheSignBox->SgnIndex();
    if (!IsVector()) {
        FWorkSgnR[slot] = index;
    } else {
        const TSGN_SgnReg* reg = SignReg();
        const QString lib = MergedSign()->SignTab();
        // The picker counts by position, but the model stores numbers. A negative result of the
        // lookup becomes 0, which means an empty slot.
        const int number = reg ? std::max(reg->GetSignNumberByIndex(lib, index), 0) : 0;
        // The extra fill and the overlays refuse signs of other kinds; the
        // fill is still written and drawn again.
        const TSgnDrawType type = reg ? reg->GetSignType(lib, index) : SgnNull;
        if (GrfSlotTakesSignType(slot, type)) FWorkSgnV[slot] = number;
    }
    ApplyWorkSigns();
}

void TYFRM_MergedSign::ApplyWorkSigns()
{
    TYClass_MergedSign* m = MergedSign();
    if (!m) return;
    const bool vector = IsVector();
    const TMergedWorkSgn& work = vector ? FWorkSgnV : FWorkSgnR;
    // The stored signs are read before they are overwritten below, because packing takes over the
    // intensities it doesn't set.
    const std::array<TGrfMainSign, 4> main = GrfPackMainSigns(work, vector, StoredMainSigns());
    for (int i = 0; i < 4; ++i) {
        TYClass_SingleSign* s = m->MainSign(i + 1);
        s->SetIndex(quint16(main[size_t(i)].Index));
        // Bitmap mode leaves the intensities alone, and likewise the extra fill and the overlays
        // below, so their values outlast a visit to that mode.
        if (vector) s->SetIntensity(main[size_t(i)].Intensity);
    }
    if (vector) {
        m->HelpSign()->SetIndex(quint16(work[5]));
        m->HelpSign()->SetIntensity(CHZus->isChecked() ? 1 : 2);
        for (int i = 1; i <= 4; ++i)
            m->SetAddSign(i, quint16(work[5 + i]));
    }
    // The order matters: the captions read the intensities back from the model and would show the
    // old shares if they came before the loop above. The change is posted last, when model and
    // controls agree.
    ApplyDefaultColors();
    ShowSlotCaptions();
    RefreshPreviews();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_MergedSign::ApplyDefaultColors()
{
    TYClass_MergedSign* m = MergedSign();
    // m must not be null here; ApplyWorkSigns has tested it before the call.
    auto* owner = QuarvoCast<TYClass_GraphicSign>(m->GetParentClass(TYClass_GraphicSign::QClass));
    // Colours the user has chosen are never overwritten by a change of sign.
    if (!owner || owner->Colors()->UserDefined()) return;
    const bool vector = IsVector();
    const TSGN_SgnReg* reg = SignReg();
    // The defaults follow the sign in slot 1; the other slots have no say in the colours.
    const TYClass_BasicSign* sign =
        vector && reg ? reg->GetSignByNumber(m->SignTab(), quint16(FWorkSgnV[1])) : nullptr;
    quint32 back = 0;
    quint32 fore = 0;
    GrfDefaultSignColors(vector, sign, back, fore);
    owner->Colors()->SetBackColor(back);
    owner->Colors()->SetSignColor(fore);
}

void TYFRM_MergedSign::ShowSlotCaptions()
{
    const std::array<QString, 4> captions =
        GrfMainSlotCaptions(IsVector() ? FWorkSgnV : FWorkSgnR, StoredMainSigns());
    for (int i = 0; i < 4; ++i)
        SlotButton[size_t(i + 1)]->setText(captions[size_t(i)]);
}

void TYFRM_MergedSign::RefreshPreviews()
{
    const TYClass_MergedSign* m = MergedSign();
    if (!m) return;
    if (!IsVector()) {
        PrevGridMain->SetCells(sbsBitMap, QString(),
                               {FWorkSgnR[1], FWorkSgnR[2], FWorkSgnR[3], FWorkSgnR[4]});
        // The extra fill and overlay cells are blanked for display only; their slots in the vector
        // set keep their signs.
        PrevGridNeben->SetCells(sbsBitMap, QString(), {0});
        PrevGridOverlay->SetCells(sbsBitMap, QString(), {0, 0, 0, 0});
        return;
    }
    const QString lib = m->SignTab();
    const TSGN_SgnReg* reg = SignReg();
    // The cells draw by library position, so each number is looked up again; without a registry
    // all show position 0.
    auto index = [&](int Slot) { return reg ? reg->GetSignIndexByNumber(lib, quint16(FWorkSgnV[Slot])) : 0; };
    PrevGridMain->SetCells(sbsVector, lib, {index(1), index(2), index(3), index(4)});
    PrevGridNeben->SetCells(sbsVector, lib, {index(5)});
    PrevGridOverlay->SetCells(sbsVector, lib, {index(6), index(7), index(8), index(9)});
}

void TYFRM_MergedSign::RBRasterClick()
{
    if (FInSetup || !MergedSign()) return;
    // The type must change first, since SelectSlot1InPicker and ApplyWorkSigns both ask IsVector
    // which set to use.
    MergedSign()->SetSignType(FTYL_Brush);
    // Under the guard a change reported by the picker is ignored; otherwise it would be taken for
    // a sign picked by the user. ApplyWorkSigns follows outside and writes the bitmap set to the
    // model.
    InSetupGuard([this] {
        SwitchMode(false);
        SelectSlot1InPicker();
    });
    ApplyWorkSigns();
}

void TYFRM_MergedSign::RBVectorClick()
{
    if (FInSetup || !MergedSign()) return;
    MergedSign()->SetSignType(FTYL_Vector);
    // The vector slots are still as they were left, so applying them brings back the pattern from
    // before a switch to bitmap.
    InSetupGuard([this] {
        SwitchMode(true);
        SelectSlot1InPicker();
    });
    ApplyWorkSigns();
}

void TYFRM_MergedSign::CBSignTabsChange()
{
    TYClass_MergedSign* m = MergedSign();
    if (FInSetup || !m) return;
    const QString old = m->SignTab();
    const QString chosen = CBSignTabs->currentText();
    if (TSGN_SgnReg* reg = SignReg()) {
        try {
            // Loading comes before any change of slots or pictures, so a library that fails to
            // load costs the user nothing.
            reg->LoadSignLib(chosen, false);
        } catch (...) {
            // Slots, picker and signs stay; the model and the list show
            // the library that is still in use.
            m->SetSignTab(old);
            SelectLibraryInList(old);
            // Passed on to ReportingErrors, which wraps this handler in the constructor and
            // displays the message.
            throw;
        }
    }
    m->SetSignTab(chosen);
    // Sign numbers belong to one library; in the new one the old numbers could name quite
    // different signs.
    FWorkSgnV.Clear();
    InSetupGuard([this, &chosen] {
        ShowLibrary(chosen);
        RBVector->setChecked(true);
        RB1->setChecked(true);
    });
    // setChecked emits no clicked signal, so the handler is called directly. It has to stand
    // outside the guard, as it returns at once while FInSetup is set. Through it the emptied slots
    // reach the model.
    RBVectorClick();
}

void TYFRM_MergedSign::CHZusClick()
{
    if (FInSetup) return;
    ApplyWorkSigns();
}

void TYFRM_MergedSign::BTResetClick()
{
    if (FInSetup || !MergedSign()) return;
    MergedSign()->Clear();
    // The working slots must be read again from the cleared sign first; otherwise ApplyWorkSigns
    // would write the old signs straight back.
    SetupEdits();
    ApplyWorkSigns();
}

void TYFRM_MergedSign::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    // Only the controls are put into a sample state, vector mode with the QUARDEF library; no sign
    // in the model is touched.
    InSetupGuard([this] {
        RBVector->setChecked(true);
        SwitchMode(true);
        SelectLibraryInList(QStringLiteral("QUARDEF"));
        ShowLibrary(QStringLiteral("QUARDEF"));
    });
}

// ---- The sign colours ------------------------------------------------------------------------------

TYFRM_SignColors::TYFRM_SignColors(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, kSignFrameWidth, 196);
    RBDefault = GrfRadio(panel, "RBDefault", 8, 6, 320, GetResString(3088));
    RBUser = GrfRadio(panel, "RBUser", 8, 28, 320, GetResString(1219));
    connect(RBDefault, &QRadioButton::clicked, this, [this] { RBDefaultClick(); });
    connect(RBUser, &QRadioButton::clicked, this, [this] { RBUserClick(); });
    LBBack = GrfLabel(panel, "LBBack", 24, 54, 150, GrfLabelColon(GetResString(3089)));
    BackColBox = new TQuarvoGDIComboBox(panel);
    BackColBox->setObjectName(QStringLiteral("BackColBox"));
    BackColBox->setGeometry(24, 72, 140, 22);
    BackColBox->SetGDIStyle(sbsColor);
    LBSign = GrfLabel(panel, "LBSign", 176, 54, 150, GrfLabelColon(GetResString(3090)));
    SignColBox = new TQuarvoGDIComboBox(panel);
    SignColBox->setObjectName(QStringLiteral("SignColBox"));
    SignColBox->setGeometry(176, 72, 140, 22);
    SignColBox->SetGDIStyle(sbsColor);
    connect(BackColBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { BackColBoxChange(); });
    connect(SignColBox, &TQuarvoGDIComboBox::GDISelect, this, [this] { SignColBoxChange(); });
    CBTrans = new TQuarvoCheckBox(panel);
    CBTrans->setObjectName(QStringLiteral("CBTrans"));
    CBTrans->setGeometry(8, 104, 320, 20);
    CBTrans->setText(QStringLiteral("Draw transparent areas"));
    connect(CBTrans, &QCheckBox::clicked, this, [this] { CBTransClick(); });
    LBWidth = GrfLabel(panel, "LBWidth", 8, 134, 240, GrfLabelColon(GetResString(1512)));
    EdWidth = new TQuarvoSpinEdit(panel);
    EdWidth->setObjectName(QStringLiteral("EdWidth"));
    EdWidth->setGeometry(8, 152, 64, 22);
    EdWidth->SetSpinValueType(vtInteger);
    EdWidth->SetMinValue(1);
    EdWidth->SetMaxValue(50);
    EdWidth->SetIncrement(1);
    if (auto* line = EdWidth->findChild<QLineEdit*>()) {
        // Two characters are enough for the largest width, 50.
        line->setMaxLength(2);
        // Unlike clicked, textChanged also fires when the program sets the value, so EdWidthChange
        // depends on FInSetup to ignore the filling.
        connect(line, &QLineEdit::textChanged, this, [this] { EdWidthChange(); });
    }
    LBWidthNote = GrfLabel(panel, "LBWidthNote", 80, 156, 240, GetResString(3092));
}

TYClass_SignColors* TYFRM_SignColors::Colors() const
{
    return QuarvoCast<TYClass_SignColors>(FPropQuarvo);
}

TYClass_GraphicSign* TYFRM_SignColors::OwnerSign() const
{
    // The colours are reached through the sign that contains them; the result is null when nothing
    // is bound, and callers have to test it.
    return FPropQuarvo
               ? QuarvoCast<TYClass_GraphicSign>(FPropQuarvo->GetParentClass(TYClass_GraphicSign::QClass))
               : nullptr;
}

bool TYFRM_SignColors::OwnerIsVector() const
{
    const TYClass_GraphicSign* sign = OwnerSign();
    return sign && sign->SignDefs()->SignType() == FTYL_Vector;
}

void TYFRM_SignColors::FillEdits()
{
    const TYClass_SignColors* c = Colors();
    if (!c) return;
    (c->UserDefined() ? RBUser : RBDefault)->setChecked(true);
    // The background offers the library's own colours for vector signs.
    if (OwnerIsVector()) {
        // OwnerSign can't be null here, as OwnerIsVector is true only with an owner.
        BackColBox->SetColTab(OwnerSign()->SignDefs()->SignTab());
        BackColBox->SetGDIStyle(sbsUniqueColor);
    } else {
        BackColBox->SetColTab(QString());
        BackColBox->SetGDIStyle(sbsColor);
    }
    BackColBox->SetGDIColor(c->BackColor());
    SignColBox->SetGDIColor(c->SignColor());
    CBTrans->setChecked(c->Transparent());
    // The model counts pen widths from 0 and the box from 1: a stored 0 shows as 1, and
    // EdWidthChange takes the 1 off again.
    EdWidth->SetValue(c->PenWidth() + 1);
    SetStatus();
}

void TYFRM_SignColors::SetStatus()
{
    // The state comes from the radio button and not from the model, so callers set the button
    // first. This also lets the help display use it without a bound object.
    const bool user = RBUser->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(LBBack), static_cast<QWidget*>(BackColBox),
                       static_cast<QWidget*>(LBSign), static_cast<QWidget*>(SignColBox)})
        w->setEnabled(user);
    // The width depends only on the sign being a vector sign; it stays editable when the default
    // colours are chosen.
    const bool vector = OwnerIsVector();
    for (QWidget* w :
         {static_cast<QWidget*>(LBWidth), static_cast<QWidget*>(EdWidth), static_cast<QWidget*>(LBWidthNote)})
        w->setEnabled(vector);
}

void TYFRM_SignColors::RBDefaultClick()
{
    TYClass_SignColors* c = Colors();
    if (FInSetup || !c) return;
    c->SetUserDefined(false);
    // White and black remain if there is no registry or no owning sign to ask for defaults.
    quint32 back = kSignWhite;
    quint32 fore = kSignBlack;
    if (const TSGN_SgnReg* reg = SignReg(); reg && OwnerSign())
        reg->GetDefaultSignColors(*OwnerSign(), back, fore);
    c->SetBackColor(back);
    c->SetSignColor(fore);
    // The boxes show the new colours without running their handlers, so the click posts one change
    // and not three.
    InSetupGuard([&] {
        BackColBox->SetGDIColor(back);
        SignColBox->SetGDIColor(fore);
    });
    SetStatus();
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SignColors::RBUserClick()
{
    TYClass_SignColors* c = Colors();
    if (FInSetup || !c) return;
    // The present colours stay as the starting point. Since the drawing looks the same until one
    // is picked, nothing is posted here.
    c->SetUserDefined(true);
    SetStatus();
}

void TYFRM_SignColors::BackColBoxChange()
{
    if (FInSetup || !Colors()) return;
    Colors()->SetBackColor(BackColBox->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SignColors::SignColBoxChange()
{
    if (FInSetup || !Colors()) return;
    Colors()->SetSignColor(SignColBox->GDIColor());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SignColors::CBTransClick()
{
    if (FInSetup || !Colors()) return;
    Colors()->SetTransparent(CBTrans->isChecked());
    PropertyChange(GrfChange::Redraw);
}

void TYFRM_SignColors::EdWidthChange()
{
    if (FInSetup || !Colors()) return;
    // Limiting comes before rounding and subtracting, so text typed outside the range still gives
    // a valid width: 12 is stored as 11, 0 as 0 and 60 as 49.
    Colors()->SetPenWidth(quint8(std::lround(std::clamp(EdWidth->Value(), 1.0, 50.0)) - 1));
    // Only the printout draws the thickness: nothing to redraw.
    PropertyChange(GrfChange::Modified);
}

void TYFRM_SignColors::SetHelpCtrlClassMode(quint8 HelpCtrlClassMode)
{
    TY3PropertyFrame::SetHelpCtrlClassMode(HelpCtrlClassMode);
    InSetupGuard([this] {
        // User colours are checked before SetStatus runs, so the help picture shows both colour
        // boxes enabled. The guard keeps the sample colours out of the model.
        RBUser->setChecked(true);
        BackColBox->SetGDIColor(0x84C4FF);
        SignColBox->SetGDIColor(kSignBlack);
        SetStatus();
    });
}
