// The view menu and the user palette's tool window: opened and closed by
// the check mark of Palettes, placed where it last was when that place is
// on the screen, remembered as open for the next start, and its messages
// (closed, apply the chosen entry).
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/basic/Quarvo_GraphicWidgets.h"
#include "ui/graphics/basic/TTool_Palette.h"

#include <QAction>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace {

// The palette's place on the screen: a value off the screen (beyond its
// size less 20 pixels) or negative counts as 0.
int StoredPalettePos(const char* Ident, int Limit)
{
    const int value = RegReadInteger(UserPalOptKey(), UserPalOptSection(), QLatin1String(Ident), 0);
    return value < 0 || value > Limit - 20 ? 0 : value;
}

}  // namespace

TTool_Palette* TGRF_MAIN::PaletteWindow() const
{
    return qobject_cast<TTool_Palette*>(FPalette.data());
}

void TGRF_MAIN::CreateViewMenu()
{
    QToolBar* menuBar = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBMenu"));
    if (!menuBar) return;
    FViewMenu = new QMenu(this);
    FViewMenu->setObjectName(QStringLiteral("PUView"));
    auto* button = new QToolButton(menuBar);
    button->setObjectName(QStringLiteral("TB_CmdView"));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(FViewMenu);
    // After Edit, as the menu bar reads: File, Edit, View, Arrange, Preferences.
    QAction* before = nullptr;
    const QList<QAction*> actions = menuBar->actions();
    for (int i = 0; i < actions.size(); ++i)
        if (menuBar->widgetForAction(actions[i]) &&
            menuBar->widgetForAction(actions[i])->objectName() == QLatin1String("TB_CmdEdit") &&
            i + 1 < actions.size())
            before = actions[i + 1];
    if (before)
        menuBar->insertWidget(before, button);
    else
        menuBar->addWidget(button);
    QAction* palettes = AddSafeCommand(nullptr, 230, -1, "CmdViewPal");
    palettes->setCheckable(true);
    FViewMenu->addAction(palettes);
    auto texts = [button, palettes]() {
        button->setText(GetResString(1100));
        palettes->setText(GetResString(3255));
    };
    texts();
    connect(FViewMenu, &QMenu::aboutToShow, this, [this, texts]() {
        texts();
        FActions.value(230)->setEnabled(true);
    });
}

bool TGRF_MAIN::ExecutePaletteCommand(qint32 Tag)
{
    if (Tag != 230) return false;
    DoPalette();
    return true;
}

void TGRF_MAIN::DoPalette()
{
    // The action's check mark has changed already when it was triggered.
    if (FActions.value(230)->isChecked()) {
        ShowPalette();
    } else {
        // Closed by the user: not to be reopened at the next start (closing
        // the window remembers an open palette as open).
        ClosePalette();
        RegWriteBool(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalVisible"), false);
    }
}

void TGRF_MAIN::ShowPalette()
{
    FActions.value(230)->setChecked(true);
    if (FPalette) {
        FPalette->show();
        FPalette->raise();
        return;
    }
    auto* window = new TTool_Palette(this);
    FPalette = window;
    FPalette->setAttribute(Qt::WA_DeleteOnClose, false);
    const QScreen* screen = FPalette->screen() ? FPalette->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const int left = StoredPalettePos("PalLeft", area.width());
    const int top = StoredPalettePos("PalTop", area.height());
    // Without a place of its own the palette opens at the window's top left.
    if (left != 0 || top != 0)
        FPalette->move(left, top);
    else
        FPalette->move(mapToGlobal(QPoint(0, 0)));
    FPalette->show();
}

void TGRF_MAIN::ClosePalette()
{
    const bool visible = FPalette && FPalette->isVisible();
    RegWriteBool(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalVisible"), visible);
    if (FPalette) {
        QWidget* palette = FPalette;
        FPalette = nullptr;
        palette->close();
        delete palette;
    }
    if (QAction* action = FActions.value(230)) action->setChecked(false);
}

void TGRF_MAIN::RestorePalette()
{
    if (RegReadBool(UserPalOptKey(), UserPalOptSection(), QStringLiteral("PalVisible"), false)) ShowPalette();
}

void TGRF_MAIN::MsgFromPalette(int, qint64 Param)
{
    if (Param == QuarvoPaletteToolClosed) {
        // The palette was closed by the user: Palettes loses its mark.
        if (QAction* action = FActions.value(230)) action->setChecked(false);
    } else if (Param == QuarvoPaletteToolAssign) {
        if (TYGPaintForm* s = ActiveSurface()) RunWithPropsStopped([s]() { s->AssignPropsFromPalette(); });
    }
}
