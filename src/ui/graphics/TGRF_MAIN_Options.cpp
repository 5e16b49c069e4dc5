// The window's remaining preferences and view commands: Show polygon points
// (216, the program-wide node display), Preferences (219, the environment
// dialog over the undo figures of all pages), the fill pattern definition
// (241) and the page commands of the view menu; and the file commands that
// have no action yet, Print report (1009) and the export sub-menu (1012 to
// 1014): in their places but never shown nor enabled, so that none looks
// as if it had done something. Also the menu items of the commands other
// files carry out: Object properties (115), Choose drawing layer (210) and
// Page layout (1007), and the file menu's items that a tab's menu leaves out.
#include "core/TY_Resources.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "ui/graphics/TGRF_MAIN.h"
#include "ui/graphics/TYGPaintForm.h"
#include "ui/graphics/basic/DLG_GRF_Umgebung.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <algorithm>
#include <limits>

namespace {

// The action that follows Action in Actions (null at the end).
QAction* ActionAfter(const QList<QAction*>& Actions, const QAction* Action)
{
    const qsizetype i = Actions.indexOf(const_cast<QAction*>(Action));
    return i >= 0 && i + 1 < Actions.size() ? Actions[i + 1] : nullptr;
}

}  // namespace

void TGRF_MAIN::CreateOptionCommands()
{
    // Preferences: Show polygon points between All layers and Snap
    // preferences, Preferences... at the end.
    QAction* polyPoints = AddSafeCommand(nullptr, 216, -1, "CmdOptPP");
    polyPoints->setCheckable(true);
    FOptionsMenu->insertAction(FActions.value(217), polyPoints);
    FOptionsMenu->addAction(AddSafeCommand(nullptr, 219, -1, "CmdOptEnv"));

    // View: the page commands before Palettes, the fill pattern definition after.
    if (FViewMenu) {
        QAction* palettes = FActions.value(230);
        for (qint32 tag : {226, 228, 229})
            FViewMenu->insertAction(palettes, FActions.value(tag));
        FViewMenu->insertSeparator(palettes);
        FViewMenu->addAction(AddSafeCommand(nullptr, 241, -1, "CmdSigDef"));
        connect(FViewMenu, &QMenu::aboutToShow, this, [this]() { PUViewPopup(); });
    }

    // File: Print report beside Print; Export before Import.
    QAction* printReport = AddSafeCommand(nullptr, 1009, 64, "TB_PrintReport");
    printReport->setVisible(false);
    if (QToolBar* fileBar = FToolHost->findChild<QToolBar*>(QStringLiteral("GRFTBFile"))) {
        if (QAction* after = ActionAfter(fileBar->actions(), FActions.value(1008)))
            fileBar->insertAction(after, printReport);
        else
            fileBar->addAction(printReport);
    }
    FExportMenu = new QMenu(this);
    FExportMenu->setObjectName(QStringLiteral("CmdFileExport"));
    FExportMenu->addAction(AddSafeCommand(nullptr, 1012, -1, "CmdFileExportImage"));
    FExportMenu->addAction(AddSafeCommand(nullptr, 1013, -1, "CMDFileExportPoly"));
    FExportMenu->addAction(AddSafeCommand(nullptr, 1014, -1, "CMDFileExportReport"));
    QAction* importItem = nullptr;
    for (QAction* a : FFileMenu->actions())
        if (a->objectName() == QLatin1String("CmdFileImportItem")) importItem = a;
    QAction* exportItem =
        importItem ? FFileMenu->insertMenu(importItem, FExportMenu) : FFileMenu->addMenu(FExportMenu);
    exportItem->setObjectName(QStringLiteral("CmdFileExportItem"));
    exportItem->setVisible(false);
    exportItem->setEnabled(false);
    connect(FOptionsMenu, &QMenu::aboutToShow, this,
            [this]() { FActions.value(216)->setChecked(GraphicEditorOptions().ShowPolyPoints); });

    // Object properties last in the edit menu, Choose drawing layer before
    // Surface level, Page layout before Print.
    FEditMenu->addAction(AddSafeCommand(nullptr, 115, -1, "CmdEditObjParams"));
    FArangeMenu->insertAction(FActions.value(212), AddSafeCommand(nullptr, 210, -1, "CmdSelectLayer"));
    FFileMenu->insertAction(FActions.value(1008), AddSafeCommand(nullptr, 1007, -1, "CmdFilePage"));
    connect(FEditMenu, &QMenu::aboutToShow, this,
            [this]() { FActions.value(115)->setEnabled(!Props_PageActive()); });
    connect(FArangeMenu, &QMenu::aboutToShow, this, [this]() {
        const TYGPaintForm* s = ActiveSurface();
        FActions.value(210)->setEnabled(s && s->Graphic_CanEdit());
    });
    // A tab's menu is about the page: no import, and none of the separators
    // that would stand alone (the history's is the file menu's own).
    connect(FFileMenu, &QMenu::aboutToShow, this, [this]() {
        const QList<QAction*> items = FFileMenu->actions();
        for (int i = 0; i < items.size(); ++i) {
            QAction* a = items[i];
            const QAction* next = i + 1 < items.size() ? items[i + 1] : nullptr;
            const bool beforeListOrClose =
                a->isSeparator() && next &&
                (next->objectName() == QLatin1String("CmdFileExportItem") || next == FActions.value(1018));
            if (beforeListOrClose || a->objectName() == QLatin1String("CmdFileImportItem"))
                a->setVisible(!FilePopupFromTab);
        }
    });
    CreateOptionHints();
}

void TGRF_MAIN::CreateOptionHints()
{
    FActions.value(115)->setText(GetResString(1096) + QStringLiteral("\tF11"));
    FActions.value(210)->setText(GetResString(1115));
    FActions.value(1007)->setText(GetResString(1679));
    FActions.value(216)->setText(GetResString(1572));
    FActions.value(219)->setText(GetResString(1544) + QStringLiteral("..."));
    FActions.value(241)->setText(GetResString(2838));
    FActions.value(1009)->setText(GetResString(2718));
    FActions.value(1009)->setToolTip(GetResString(2718));
    FExportMenu->setTitle(GetResString(1680));
    FActions.value(1012)->setText(GetResString(2643));
    FActions.value(1013)->setText(GetResString(1272));
    FActions.value(1014)->setText(GetResString(3363));
}

bool TGRF_MAIN::GetOptionControlStatus(qint32 Tag, bool& Enabled) const
{
    const TYGPaintForm* s = ActiveSurface();
    switch (Tag) {
    case 216:
    case 219:
    case 241: Enabled = s != nullptr; return true;
    case 115: Enabled = s && !Props_PageActive(); return true;
    case 210:
    case 1007: Enabled = s && s->Graphic_CanEdit(); return true;
    // Layer boundaries are drawn along a section line.
    case 1017: Enabled = s && s->Graphic_CanEdit() && s->Graphic_HasSectionLine(); return true;
    // Nothing to offer until they have an action.
    case 1009:
    case 1012:
    case 1013:
    case 1014: Enabled = false; return true;
    default: return false;
    }
}

bool TGRF_MAIN::ExecuteOptionCommand(qint32 Tag)
{
    switch (Tag) {
    case 216: DoOptPP(); return true;
    case 219: DoOptEnv(); return true;
    case 241: DoShowSigDef(); return true;
    case 1009: DoReportPrint(); return true;
    // The picture, polyline and Excel exports write nothing.
    case 1012:
    case 1013:
    case 1014: return true;
    default: return false;
    }
}

void TGRF_MAIN::DoOptPP()
{
    TGraphicEditorOptions& options = GraphicEditorOptions();
    options.ShowPolyPoints = !options.ShowPolyPoints;
    FActions.value(216)->setChecked(options.ShowPolyPoints);
    if (TYGPaintForm* s = ActiveSurface()) s->FullScreenRedraw();
}

void TGRF_MAIN::DoOptEnv()
{
    qint32 count = 0;
    qint64 memory = 0;
    FPages.GetSumGetBackStepInfo(count, memory);
    const bool wasRight = GraphicEditorOptions().PropertyAlign != 0;
    // The dialog holds the memory in 32 bits: more than it can hold shows
    // as the most it can, never as a negative figure.
    ShowGraphicEnvironmentDlg(count, qint32(std::min<qint64>(memory, std::numeric_limits<qint32>::max())));
    // Whatever the answer: no page keeps more steps than the limits allow.
    FPages.FreezeBackStreams();
    if (TYGPaintForm* s = ActiveSurface()) s->FullScreenRedraw();
    if ((GraphicEditorOptions().PropertyAlign != 0) != wasRight && Props_PageActive()) PROP_SetPanelPos();
}

void TGRF_MAIN::DoShowSigDef()
{
    if (TYGPaintForm* s = ActiveSurface()) s->ShowAsciiSignDef();
}

void TGRF_MAIN::DoReportPrint()
{
    // Prints nothing of its own; only the tool returns to the pointer.
    ResetToPointerMode();
}

void TGRF_MAIN::PUViewPopup()
{
    const TYGPaintForm* s = ActiveSurface();
    if (!s) return;
    FActions.value(241)->setVisible(s->IsSignGraphic());
    FActions.value(226)->setEnabled(true);
    FActions.value(228)->setEnabled(s->CanDoPageDown());
    FActions.value(229)->setEnabled(s->CanDoPageUp());
}
