/*
 * Builds the palette window and connects its parts: a kind button sets up the picker, the menu
 * changes the active palette, and Apply or a double click passes on the picked entry. The active
 * palette is shared with the rest of the program, so the window asks for it anew on each use and
 * handles its absence. Style and index travel through shared selection values, followed by a
 * posted message. Changing the kind or the palette rebuilds the picker and returns it to the first
 * entry.
 */
#include "ui/graphics/basic/TTool_Palette.h"

#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_MainMessages.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/basic/TGRF_UserPalettesREG.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TSignBox.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row for each kind button: its icon number, the resource number of its tool tip, the style
// for the picker and the picker's columns and visible rows.
struct TPaletteKind {
    int Image;
    quint32 Hint;
    TSignStyle Style;
    int Columns;
    int Rows;
};
// The position in this table is the button's id. The button arrays in the constructor and in
// CreateHintsAndTags have to keep the same order, and their loops run to the fixed count of 5.
const TPaletteKind kKinds[] = {
    {30, 1172, sbsUsrFill, 2, 3}, {68, 1233, sbsUsrColor, 2, 3}, {31, 1164, sbsUsrLine, 1, 6},
    {88, 3261, sbsUsrFont, 1, 4}, {19, 2557, sbsUsrSymb, 2, 3},
};

}  // namespace

QString PaletteMenuCaption(const TYClass_UserPalette& Palette)
{
    return Palette.PaletteName() + QStringLiteral(" (") + Palette.PaletteFileName + QStringLiteral(")");
}

TTool_Palette::TTool_Palette(QWidget* Parent) : TQuarvoToolDlg(Parent)
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("Tool_Palette"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* top = new QHBoxLayout;
    LBPalName = new QLabel(this);
    BtnMenu = new QToolButton(this);
    BtnMenu->setArrowType(Qt::DownArrow);
    top->addWidget(LBPalName, 1);
    top->addWidget(BtnMenu);
    layout->addLayout(top);
    auto* kinds = new QHBoxLayout;
    FKinds = new QButtonGroup(this);
    FKinds->setExclusive(true);
    // Holds the addresses of the member pointers, so that the loop can store each new button in
    // its own member.
    QToolButton** buttons[] = {&BtPalFill, &BtPalColor, &BtPalLine, &BtPalFont, &BtPalSymbol};
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setAutoRaise(true);
        // Without the global image lists the buttons simply stay without icons.
        if (GlobalImageListsCreated()) button->setIcon(QuarvoImages(qil_Properties).Icon(kKinds[i].Image));
        FKinds->addButton(button, i);
        kinds->addWidget(button);
        *buttons[i] = button;
    }
    kinds->addStretch(1);
    layout->addLayout(kinds);
    SignBox = new TSignBox(this);
    SignBox->setMinimumSize(150, 150);
    layout->addWidget(SignBox, 1);
    BtnAssign = new QPushButton(this);
    BtnAssign->setDefault(true);
    layout->addWidget(BtnAssign);
    PalMenu = new QMenu(this);

    connect(FKinds, &QButtonGroup::idClicked, this, &TTool_Palette::ChooseKind);
    connect(BtnAssign, &QPushButton::clicked, this, &TTool_Palette::BtnAssignClick);
    connect(SignBox, &TSignBox::OnSgnDblClick, this, &TTool_Palette::BtnAssignClick);
    connect(BtnMenu, &QToolButton::clicked, this, &TTool_Palette::BtnMenuClick);

    resize(190, 260);
    const int left = RegReadInteger(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalLeft"), -1);
    const int topPos = RegReadInteger(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalTop"), -1);
    // -1 stands for a missing value. The window is moved just when both coordinates are stored and
    // not negative.
    if (left >= 0 && topPos >= 0) move(left, topPos);
    Initialize();
    BuildMenu();
    BtPalFill->setChecked(true);
    // setChecked does not emit idClicked, so the first kind has to be chosen by hand.
    ChooseKind(0);
}

void TTool_Palette::CreateHintsAndTags()
{
    QToolButton* buttons[] = {BtPalFill, BtPalColor, BtPalLine, BtPalFont, BtPalSymbol};
    for (int i = 0; i < 5; ++i)
        buttons[i]->setToolTip(GetResString(kKinds[i].Hint));
}

void TTool_Palette::SetControlText()
{
    setWindowTitle(GetResString(3255));
    BtnAssign->setText(GetResString(1554));
    // EditAction is null until BuildMenu has run, and BuildMenu gives it this same text.
    if (EditAction) EditAction->setText(GetResString(3264));
    ShowPaletteName();
}

// Item i of the menu belongs to palette i of the registry, and PopupHandler and PopupEdit rely on
// that match. Without a registry just the separator and the edit command are added.
void TTool_Palette::BuildMenu()
{
    PalMenu->clear();
    // Clearing the menu deletes the actions it owns, so the stored pointers must go with them.
    FPaletteItems.clear();
    const TGRF_UserPalettesREG* reg = UserPalettesReg();
    for (int i = 0; reg && i < reg->Count(); ++i) {
        QAction* item = PalMenu->addAction(PaletteMenuCaption(*reg->Palette(i)));
        item->setCheckable(true);
        item->setChecked(reg->Palette(i) == ActiveUserPalette());
        // The position is captured by value, because the loop variable is gone when the item is
        // chosen.
        connect(item, &QAction::triggered, this, [this, i] { PopupHandler(i); });
        FPaletteItems << item;
    }
    PalMenu->addSeparator();
    EditAction = PalMenu->addAction(GetResString(3264));
    connect(EditAction, &QAction::triggered, this, &TTool_Palette::PopupEdit);
}

void TTool_Palette::ShowPaletteName()
{
    const TYClass_UserPalette* active = ActiveUserPalette();
    LBPalName->setText(active ? ShortenWithEllipsis(active->PaletteName(), 15) : QString());
}

// Both picker calls refresh, so the selection starts at entry 0 of the new kind. An id outside 0
// to 4 is ignored.
void TTool_Palette::ChooseKind(int Button)
{
    if (Button < 0 || Button >= 5) return;
    const TPaletteKind& kind = kKinds[Button];
    SignBox->SetColRowCnt(kind.Columns, kind.Rows);
    SignBox->SetSgnStyle(kind.Style);
}

// The message carries no entry, so style and index must be stored before it is posted for the
// receiver to find them.
void TTool_Palette::BtnAssignClick()
{
    SetSelectedPaletteStyle(SignBox->SgnStyle());
    SetSelectedPaletteIndex(SignBox->SgnIndex());
    PostQuarvoMainMessage(QuarvoCodePaletteTool, QuarvoPaletteToolAssign);
}

void TTool_Palette::BtnMenuClick()
{
    PalMenu->popup(BtnMenu->mapToGlobal(BtnMenu->rect().bottomRight()));
}

void TTool_Palette::PopupHandler(int Position)
{
    const TGRF_UserPalettesREG* reg = UserPalettesReg();
    if (!reg || !reg->Palette(Position)) return;
    // A checkable item toggles itself when chosen, so picking the active palette again would
    // uncheck it. Clearing all marks and setting one afterwards keeps exactly one item checked.
    for (QAction* item : FPaletteItems)
        item->setChecked(false);
    SetActiveUserPalette(reg->Palette(Position));
    ShowPaletteName();
    if (Position < FPaletteItems.size()) FPaletteItems[Position]->setChecked(true);
    // The palette is remembered by its name, not by its menu position.
    RegWriteString(UserPalOptKey(), UserPalOptSection(), QStringLiteral("Active"),
                   ActiveUserPalette()->PaletteName());
    // The refresh has to follow the switch, because count, names and previews come from the active
    // palette.
    SignBox->RefreshBox();
}

// Picks the part of the active palette that matches the picker's style and returns the entry at
// its index. Without an active palette, or for a style that is not one of the five kinds, the
// result is null.
TY_Quarvo* TTool_Palette::EntryAtPicker() const
{
    TYClass_UserPalette* active = ActiveUserPalette();
    if (!active) return nullptr;
    const int i = SignBox->SgnIndex();
    switch (SignBox->SgnStyle()) {
    case sbsUsrFill: return active->SignPalette()->EntryAt(i);
    case sbsUsrColor: return active->ColorPalette()->EntryAt(i);
    case sbsUsrLine: return active->LinePalette()->EntryAt(i);
    case sbsUsrFont: return active->FontPalette()->EntryAt(i);
    case sbsUsrSymb: return active->SymbolPalette()->EntryAt(i);
    default: return nullptr;
    }
}

void TTool_Palette::PopupEdit()
{
    TYClass_UserPalette* active = ActiveUserPalette();
    if (!active) return;
    // The index is kept here because the refresh after the dialog sets it to 0.
    const int index = SignBox->SgnIndex();
    SignBox->hide();
    // The picker comes back whatever the dialog ends with.
    struct TShowAgain {
        TTool_Palette* Tool;
        int Index;
        ~TShowAgain()
        {
            // Runs on each way out of PopupEdit, after a cancel as well as after saving. The index
            // must be set last, as the refresh resets it; if the entry no longer exists,
            // SetSgnIndex falls back to 0.
            Tool->SignBox->show();
            Tool->SignBox->RefreshBox();
            Tool->SignBox->SetSgnIndex(Index);
        }
    } showAgain{this, index};
    // Hiding the picker does not change its index, so EntryAtPicker still finds the chosen entry.
    // A cancelled dialog returns before anything is renamed or saved.
    if (!ShowPropertiesDlg(active, GetResString(3264), EntryAtPicker(), GetCenterPos(), ewpt_Center, {}, -1,
                           -1, -1, nullptr))
        return;
    ShowPaletteName();
    // Gives -1 without a registry, and the menu text is then left alone.
    const int position = UserPalettesReg() ? UserPalettesReg()->IndexOf(active) : -1;
    if (position >= 0 && position < FPaletteItems.size())
        FPaletteItems[position]->setText(active->PaletteName());
    active->SaveChanges();
}

void TTool_Palette::closeEvent(QCloseEvent* Event)
{
    // Stores the position under the same names that the constructor reads, so the window reopens
    // where it was closed.
    RegWriteInteger(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalLeft"), pos().x());
    RegWriteInteger(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalTop"), pos().y());
    PostQuarvoMainMessage(QuarvoCodePaletteTool, QuarvoPaletteToolClosed);
    TQuarvoToolDlg::closeEvent(Event);
}
