/*
 * Builds two dialogs and the code that acts on their choices: one sets how joined layers are
 * connected, the other picks the fill of the area between them. The first collects its choices in
 * widgets and hands them to Apply only on OK, which changes the shared editor options and the
 * registry. The second works through a controller that writes each choice straight into the
 * caller's result sign, after which the result preview is repainted. Its small pictures are
 * painted by functions stored in the preview boxes, so they show the sign's state at the time of
 * each paint.
 */
#include "ui/graphics/basic/DLG_GRF_SectionTool.h"

#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "graphics/basic/IQuarvoSectionToolItems.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TSGN_SgnReg.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/graphics/basic/TSignBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Apply writes its three values under this key and the section below. A change to either string
// would leave values that are already stored behind under the old name.
const QString kSectionKey = QStringLiteral("ChildWindows\\GRFMAIN\\");
const QString kSectionSection = QStringLiteral("SectionTool");

// The explanatory picture of a joining mode: two borehole columns with the
// joined area drawn as the mode joins them.
QPixmap ModePicture(int Mode)
{
    QPixmap picture(120, 80);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setPen(Qt::black);
    // The columns' outlines run from x 10 to 26 and from 94 to 110. The polygons below take their
    // x values from these edges, so the rectangles and the polygons must be changed together.
    const QRect left(10, 10, 16, 60);
    const QRect right(94, 10, 16, 60);
    p.drawRect(left);
    p.drawRect(right);
    QPolygon area;
    // Mode 1 ends at the facing edges (26 and 94), mode 2 at the column centres (18 and 102) and
    // mode 3 at the far edges (10 and 110). Any other value gets the picture of mode 4, which is
    // as wide as mode 3 but reaches 2 pixels further up and down.
    switch (Mode) {
    case 1: area << QPoint(26, 30) << QPoint(94, 34) << QPoint(94, 50) << QPoint(26, 46); break;
    case 2: area << QPoint(18, 30) << QPoint(102, 34) << QPoint(102, 50) << QPoint(18, 46); break;
    case 3: area << QPoint(10, 30) << QPoint(110, 34) << QPoint(110, 50) << QPoint(10, 46); break;
    default:
        area << QPoint(10, 28) << QPoint(110, 32) << QPoint(110, 52) << QPoint(10, 48) << QPoint(10, 28);
        break;
    }
    // The brush is set only after the columns are drawn, so they stay unfilled, and the joined
    // area is painted over their outlines.
    p.setBrush(QColor(255, 210, 120));
    p.drawPolygon(area);
    return picture;
}

}  // namespace

// ---- Configuration -------------------------------------------------------------------------------

void TSectionToolConfigController::Apply(int ConnectionBorder, bool AutoConnect2, bool AutoFillSign)
{
    TGraphicEditorOptions& o = GraphicEditorOptions();
    // A mode outside 1 to 4 becomes 4, so 0 or 7 is stored as 4. The registry lines below write
    // the corrected option and not the argument, which keeps the running program and the stored
    // value equal.
    o.ConnectionBorder = ConnectionBorder >= 1 && ConnectionBorder <= 4 ? ConnectionBorder : 4;
    o.AutoConnect2 = AutoConnect2;
    o.AutoFillSign = AutoFillSign;
    RegWriteInteger(kSectionKey, kSectionSection, QStringLiteral("ConnectionBorder"), o.ConnectionBorder);
    RegWriteBool(kSectionKey, kSectionSection, QStringLiteral("AutoConnect2"), o.AutoConnect2);
    RegWriteBool(kSectionKey, kSectionSection, QStringLiteral("AutoFillSign"), o.AutoFillSign);
}

// Widgets are made first, then filled from the current options, and the texts are set last because
// SetControlText uses each of the widgets without a null check.
TDLG_GRF_SectionToolConfig::TDLG_GRF_SectionToolConfig(QWidget* Parent) : TQuarvoDlgForm(Parent)
{
    setObjectName(QStringLiteral("DLG_GRF_SectionToolConfig"));
    auto* layout = new QVBoxLayout(this);
    FCaption = new QLabel(this);
    layout->addWidget(FCaption);
    auto* grid = new QGridLayout;
    // The array holds the addresses of the members, so the loop can create each button and store
    // it in its own field. Position i stands for mode i + 1, which makes the order of this list
    // part of the meaning. The buttons share the dialog as parent, and Qt therefore lets only one
    // of them be checked.
    QRadioButton** radios[] = {&RBInner, &RBCenter, &RBOuter, &RBContur};
    for (int i = 0; i < 4; ++i) {
        *radios[i] = new QRadioButton(this);
        grid->addWidget(*radios[i], i, 0);
        Im[i] = new QLabel(this);
        Im[i]->setPixmap(ModePicture(i + 1));
        // The four pictures lie in the same grid cell, which spans the four button rows.
        // ModeClicked shows one and hides the other three.
        grid->addWidget(Im[i], 0, 1, 4, 1);
        connect(*radios[i], &QRadioButton::clicked, this, [this, i] { ModeClicked(i + 1); });
    }
    layout->addLayout(grid);
    CBAutoConnect2 = new QCheckBox(this);
    CBAutoFillSign = new QCheckBox(this);
    layout->addWidget(CBAutoConnect2);
    layout->addWidget(CBAutoFillSign);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(ButtonOK, &QPushButton::clicked, this, &TDLG_GRF_SectionToolConfig::OKClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);

    const TGraphicEditorOptions& o = GraphicEditorOptions();
    // This is the same correction as in Apply: 1 to 3 are kept and anything else counts as 4. It
    // also keeps the index mode - 1 within the array; a stored 0, for example, checks radios[3],
    // the button RBContur.
    const int mode = o.ConnectionBorder >= 1 && o.ConnectionBorder <= 3 ? o.ConnectionBorder : 4;
    (*radios[mode - 1])->setChecked(true);
    // setChecked does not emit clicked, so the mode has to be set by hand. Without this call FMode
    // would keep its initial 1, and OK without a click would store 1 whatever button is checked.
    ModeClicked(mode);
    CBAutoConnect2->setChecked(o.AutoConnect2);
    CBAutoFillSign->setChecked(o.AutoFillSign);
    SetControlText();
}

void TDLG_GRF_SectionToolConfig::SetControlText()
{
    setWindowTitle(GetResString(3272));
    FCaption->setText(GetResString(3278));
    RBInner->setText(GetResString(3269));
    RBCenter->setText(GetResString(3279));
    RBOuter->setText(GetResString(3280));
    RBContur->setText(GetResString(3281));
    CBAutoConnect2->setText(GetResString(3270));
    CBAutoFillSign->setText(GetResString(3271));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
}

void TDLG_GRF_SectionToolConfig::ModeClicked(int Mode)
{
    // Only the picture follows the click: the mode becomes the option on OK,
    // so that Cancel leaves the tool and the stored value alike.
    FMode = Mode;
    // Mode 3 shows Im[2] and hides the rest; a mode outside 1 to 4 would hide them all.
    for (int i = 0; i < 4; ++i)
        Im[i]->setVisible(i == Mode - 1);
}

void TDLG_GRF_SectionToolConfig::OKClick()
{
    // The values are applied before accept ends the dialog, so the caller finds the new options in
    // place when exec returns.
    TSectionToolConfigController::Apply(FMode, CBAutoConnect2->isChecked(), CBAutoFillSign->isChecked());
    accept();
}

bool ShowSectionToolConfigDlg(QPoint Point)
{
    TDLG_GRF_SectionToolConfig dialog;
    dialog.MoveToPosition(Point, ewpt_Center);
    return dialog.exec() == QDialog::Accepted;
}

// ---- The layer-joining dialog ----------------------------------------------------------------------

bool TSectionToolController::UseLayerFill(bool Left)
{
    // The count is tested here because the right side uses count - 1 as its index: with 5 items
    // the right one is item 4, and with a single item both sides give item 0.
    if (!GGraphic || !GResSign || GGraphic->SectionToolItemCount() == 0) return false;
    const TSectionToolItemSign item =
        GGraphic->SectionToolItem(Left ? 0 : GGraphic->SectionToolItemCount() - 1);
    // The main sign is made first and the sub signs are added to it, so that BuildFromDrawSign
    // gets the finished drawing in one call.
    TDrawSign draw = item.LayerSign.CreateMainSign(0);
    item.LayerSign.AddSubSign(draw);
    TYClass_GraphicSign* sign = GResSign->GetSign();
    sign->SignDefs()->SetSignType(FTYL_Vector);
    sign->SignDefs()->SetSignTab(item.SignTab);
    sign->BuildFromDrawSign(draw);
    return true;
}

bool TSectionToolController::ChoosePaletteFill(int Index)
{
    const TYClass_UserPalette* active = ActiveUserPalette();
    if (!active || !GResSign) return false;
    // The palette call below takes no index but works on the selection, so the selection has to be
    // set first. It is not put back afterwards, even when the result is false or the dialog is
    // cancelled.
    SetSelectedPaletteIndex(Index);
    return active->SelectedGraphicSignToSign(*GResSign->GetSign(), YLOT_DrawPolyLine);
}

void TSectionToolController::ChoosePaletteColor(int Index)
{
    const TYClass_UserPalette* active = ActiveUserPalette();
    if (!active || !GResSign) return;
    SetSelectedPaletteIndex(Index);
    const TWinColor color = active->SelectedColor();
    TYClass_GraphicSign* sign = GResSign->GetSign();
    // With a vector sign the chosen colour goes behind the pattern and the pattern's own colour is
    // left as it is. Without one the sign colour itself is replaced.
    if (sign->HasVectorSign())
        sign->Colors()->SetBackColor(color);
    else
        sign->Colors()->SetSignColor(color);
    sign->Colors()->SetUserDefined(true);
}

void TSignPreviewBox::paintEvent(QPaintEvent* Event)
{
    Q_UNUSED(Event);
    // A new QImage holds undefined pixels, hence the white fill over its whole area before the
    // preview function runs.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    {
        // The block ends the drawing context's life before the image is painted onto the widget
        // below.
        TQuarvoImageDC dc(image);
        dc.FillRect(TIntRect{0, 0, width(), height()}, TQuarvoBrush::Solid(kWinWhite));
        if (DrawPreview) {
            // Qt does not support exceptions that leave an event handler, so a failing preview
            // function is stopped here and the frame is still drawn.
            try {
                DrawPreview(dc, rect().adjusted(2, 2, -2, -2));
            } catch (const std::exception&) {
                // A preview that cannot be drawn stays white.
            }
        }
        dc.Finish();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image);
    painter.setPen(palette().color(QPalette::Mid));
    // A one pixel outline reaches one pixel beyond the rectangle's width and height. For a box of
    // 70 pixels the rectangle is 69 wide, and its right line falls on the last column, 69.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TSignPreviewBox::mouseDoubleClickEvent(QMouseEvent* Event)
{
    Q_UNUSED(Event);
    emit DoubleClicked();
}

namespace {

// Draws the sign in two steps: first the rectangle with the sign's fill, then, for a vector sign
// and only if the sign registry exists, its pattern on top.
void DrawResultFill(TQuarvoDC& DC, const QRect& R, TYClass_SignOutLine& Res)
{
    const TW2PixGuard keep;
    // The 200 by 200 area set here returns as the rectangle and as the region below, so the three
    // must be changed together for the fill to cover the box.
    const TWO_System world(0, 0, 200, 200, R.left(), R.top(), R.right(), R.bottom(), false, UnFit);
    Res.DrawRectangle(&DC, nullptr, world, 0, 0, 0, 200, 200, true);
    const TYClass_GraphicSign* sign = Res.GetSign();
    if (sign->HasVectorSign())
        if (TSGN_SgnReg* signs = QuarvoSgnReg())
            signs->FillWithHatch(&DC, world, nullptr, 100, 1, 0, true, false, sign->DrawSign(),
                                 sign->SignDefs()->SignTab(), QRegion(0, 0, 200, 200));
}

// Draws nothing when there is no sign registry, which leaves the box white.
void DrawLayerFill(TQuarvoDC& DC, const QRect& R, const TSectionToolItemSign& Item)
{
    TSGN_SgnReg* signs = QuarvoSgnReg();
    if (!signs) return;
    const TW2PixGuard keep;
    const TWO_System world(0, 0, 200, 200, R.left(), R.top(), R.right(), R.bottom(), false, UnFit);
    signs->DINFillRect(&DC, nullptr, Item.BreakProz, Item.SignMerge, true, false, true, nullptr, nullptr, 1,
                       Item.LayerSign, Item.SignTab, TIntRect{0, 0, 200, 200}, false, QString(), 0, world);
}

}  // namespace

// Graphic may be null, but Result must not be, since the previews and EditResult use it unchecked.
// Both are kept as plain pointers and must outlive the dialog.
TDlgSectionTool::TDlgSectionTool(const IQuarvoSectionToolItems* Graphic, TYClass_SignOutLine* Result,
                                 QWidget* Parent)
    : TQuarvoDlgForm(Parent), Controller(Graphic, Result)
{
    setObjectName(QStringLiteral("DlgSectionTool"));
    auto* layout = new QVBoxLayout(this);
    auto* previews = new QHBoxLayout;
    auto makePreview = [this](bool Left) {
        auto* box = new TSignPreviewBox(this);
        box->setFixedSize(70, 70);
        // The item is looked up anew at each paint. Without a graphic or without items the box
        // shows the result's fill instead of a layer's.
        box->DrawPreview = [this, Left](TQuarvoDC& DC, const QRect& R) {
            const IQuarvoSectionToolItems* g = Controller.GGraphic;
            if (!g || g->SectionToolItemCount() == 0) {
                DrawResultFill(DC, R, *Controller.GResSign);
                return;
            }
            DrawLayerFill(DC, R, g->SectionToolItem(Left ? 0 : g->SectionToolItemCount() - 1));
        };
        connect(box, &TSignPreviewBox::DoubleClicked, this, [this, box, Left] {
            if (Controller.UseLayerFill(Left)) ResSign->update();
            box->update();
        });
        return box;
    };
    LeftSign = makePreview(true);
    RightSign = makePreview(false);
    // The local pointer keeps the preview box type, because ResSign is a plain QWidget and offers
    // neither DrawPreview nor DoubleClicked.
    auto* result = new TSignPreviewBox(this);
    result->setFixedSize(70, 70);
    result->DrawPreview = [this](TQuarvoDC& DC, const QRect& R) {
        DrawResultFill(DC, R, *Controller.GResSign);
    };
    connect(result, &TSignPreviewBox::DoubleClicked, this, &TDlgSectionTool::EditResult);
    ResSign = result;
    previews->addWidget(LeftSign);
    previews->addStretch(1);
    previews->addWidget(ResSign);
    previews->addStretch(1);
    previews->addWidget(RightSign);
    layout->addLayout(previews);
    auto* hints = new QHBoxLayout;
    LB1 = new QLabel(this);
    LB2 = new QLabel(this);
    LB1->setWordWrap(true);
    LB2->setWordWrap(true);
    hints->addWidget(LB1);
    hints->addWidget(LB2);
    layout->addLayout(hints);
    PaletteGroup = new QGroupBox(this);
    auto* group = new QHBoxLayout(PaletteGroup);
    SignBox = new TSignBox(PaletteGroup);
    ColorBox = new TSignBox(PaletteGroup);
    for (TSignBox* box : {SignBox, ColorBox}) {
        box->setMinimumSize(130, 130);
        box->SetShowNames(false);
        group->addWidget(box);
    }
    SignBox->SetColRowCnt(2, 3);
    SignBox->SetSgnStyle(sbsUsrFill);
    ColorBox->SetColRowCnt(2, 3);
    ColorBox->SetSgnStyle(sbsUsrColor);
    layout->addWidget(PaletteGroup);
    auto* buttons = new QHBoxLayout;
    BTEdit = new QPushButton(this);
    buttons->addWidget(BTEdit);
    buttons->addStretch(1);
    ButtonOK = new QPushButton(this);
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(this);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
    connect(SignBox, &TSignBox::OnSgnChange, this, [this] {
        // ChoosePaletteFill tells whether the sign was taken over, and the preview is repainted
        // only then. The colour choice below gives no result, so it repaints after each change.
        if (Controller.ChoosePaletteFill(SignBox->SgnIndex())) ResSign->update();
    });
    connect(ColorBox, &TSignBox::OnSgnChange, this, [this] {
        Controller.ChoosePaletteColor(ColorBox->SgnIndex());
        ResSign->update();
    });
    connect(BTEdit, &QPushButton::clicked, this, &TDlgSectionTool::EditResult);
    connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    SetControlText();
}

TDlgSectionTool::~TDlgSectionTool() = default;

void TDlgSectionTool::SetControlText()
{
    setWindowTitle(GetResString(3268));
    LB1->setText(GetResString(3273));
    LB2->setText(GetResString(3273));
    const TYClass_UserPalette* active = ActiveUserPalette();
    // Without an active palette the group has an empty title, and picks in either box change
    // nothing because the controller returns early.
    PaletteGroup->setTitle(active ? active->PaletteName() : QString());
    SignBox->SetLabCaption(GetResString(1561) + QStringLiteral("/") + GetResString(1031) +
                           QStringLiteral(":"));
    ColorBox->SetLabCaption(GetResString(3161) + QStringLiteral(":"));
    BTEdit->setText(GetResString(2427) + QStringLiteral("..."));
    ButtonOK->setText(GetResString(1651));
    ButtonCancel->setText(GetResString(1652));
}

void TDlgSectionTool::EditResult()
{
    TYClass_GraphicSign* sign = Controller.GResSign->GetSign();
    // The property dialog is given the result sign itself, so its edits need no copying back, only
    // the repaint that follows.
    ShowPropertiesDlg(sign, GetResString(1561), sign->SignDefs(), GetCenterPos(), ewpt_Center, {}, -1, -1, -1,
                      nullptr);
    ResSign->update();
}

bool ShowSectionToolDlg(const IQuarvoSectionToolItems* Graphic, TYClass_SignOutLine* ResSign)
{
    TDlgSectionTool dialog(Graphic, ResSign);
    dialog.MoveToParentCenter();
    // Cancel does not restore ResSign, which may already have been changed by then. The return
    // value tells the caller whether to use it.
    return dialog.exec() == QDialog::Accepted;
}
