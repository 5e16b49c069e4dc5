// The file, info and help menus of the main window: the project history,
// the user-interface language, the unit system, the SQL log and the
// information window.
#include "ui/main/TQuarvoOM.h"

#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "foundation/units/TYClass_UnitSystem.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/platformtexts/QuarvoPlatformTexts.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TSplashForm.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QMenu>
#include <QUrl>

namespace {

// A history entry: project type, database name, project ident, project name.
struct THistoryEntry {
    int ProjectType = 0;
    QString DatabaseName;
    // The ident finds the project again in its database; the name below is only for display, in
    // the menu and in the error message.
    QString ProjectIdent;
    QString ProjectName;
};

// Splits at commas: "2,Plant,P17,North hall" gives type 2, database "Plant", ident "P17" and name
// "North hall". value() returns an empty string for a missing part, so a short entry gives empty
// fields instead of an access out of range. Parts after the fourth are ignored.
THistoryEntry ParseHistoryEntry(const QString& Text)
{
    const QStringList parts = Text.split(QLatin1Char(','));
    THistoryEntry entry;
    bool ok = false;
    entry.ProjectType = parts.value(0).trimmed().toInt(&ok);
    // A first part that is not a number does not discard the entry; it only counts as type 0.
    if (!ok) entry.ProjectType = 0;
    entry.DatabaseName = parts.value(1);
    entry.ProjectIdent = parts.value(2);
    entry.ProjectName = parts.value(3);
    return entry;
}

}  // namespace

// ---- Menus --------------------------------------------------------------------------------------

void TQuarvoOM::FillFileMenu()
{
    QMenu& menu = *FilePopup;
    menu.clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    // Without a configuration the list is empty, and both the history items and their separator
    // are left out.
    const QStringList history = QuarvoConfig() ? QuarvoConfig()->ProjectHistoryList : QStringList();
    for (int n = 0; n < history.size(); ++n) {
        const QString entry = history.at(n);
        QAction* item = menu.addAction(
            images.Icon(99), QStringLiteral("%1 -  %2").arg(n + 1).arg(ParseHistoryEntry(entry).ProjectName));
        item->setObjectName(QStringLiteral("CmdFileHist%1").arg(n + 1));
        // The whole entry is captured by value, not its position. The loop variable is gone when
        // the user clicks, and a position could by then stand for another project.
        connect(item, &QAction::triggered, this, [this, entry] { FileMenuHistClick(entry); });
    }
    if (!history.isEmpty()) menu.addSeparator()->setObjectName(QStringLiteral("CmdFileHistBreak"));

    const TResourceLanguage current = CurrentResourceLanguage();
    QMenu* languages = menu.addMenu(
        images.Icon(369), GetResString(4319) + QStringLiteral(" (") +
                              GetResString(TYClass_StringResources::GetLanguageNameResourceID(current)) +
                              QStringLiteral(")"));
    languages->menuAction()->setObjectName(QStringLiteral("CmdFileLanguage"));
    for (int i = 0; i <= 15; ++i) {
        const auto language = TResourceLanguage(i);
        // The range is tested first, so no bit is computed for a number beyond the last language.
        // After that the language must also be among those enabled in QuarvoUILanguages.
        if (i > ystr_swedish || !(QuarvoUILanguages & ResourceLanguageBit(language))) continue;
        // Only languages that have texts; one that has a part of them says how much.
        const int share = TYClass_StringResources::TranslatedPercent(language);
        // A language without texts is still listed if it is the current one, so that its check
        // mark has a place.
        if (share == 0 && language != current) continue;
        QString caption = GetResString(TYClass_StringResources::GetLanguageNameResourceID(language));
        // Only a partial translation is marked: a share of 40 adds " (40 %)", while 100 or a
        // negative share leaves the plain name.
        if (share >= 0 && share < 100) caption += QStringLiteral(" (%1 %)").arg(share);
        QAction* item = languages->addAction(
            images.Icon(TYClass_StringResources::GetLanguageImageIndex(language)), caption);
        item->setObjectName(QStringLiteral("CmdFileLanguage%1").arg(i));
        item->setCheckable(true);
        item->setChecked(language == current);
        connect(item, &QAction::triggered, this, [this, language] { FileMenuLanguageClick(language); });
    }
    menu.addSeparator();
    if (const TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems(); holder && holder->GetUnitSystems()) {
        const TYClass_UnitSystems* systems = holder->GetUnitSystems();
        QMenu* units = menu.addMenu(images.Icon(205), GetResString(8385));
        units->menuAction()->setObjectName(QStringLiteral("CmdUnitSystems"));
        // Holds the GUID of the chosen unit system and hides the language variable of the same
        // name outside this block.
        const QString current = CurrentUserUnitSystem();
        for (int i = 0; i < systems->Count(); ++i) {
            const TYClass_UnitSystem* system = systems->System(i);
            // Skipped systems keep their number. The i handed to the click handler is therefore
            // the position in the full list, as GetUnitGUID expects it, and not the position in
            // the menu.
            if (!system || !system->CanSelect()) continue;
            QAction* item = units->addAction(QStringLiteral("&") + system->CurrentName());
            item->setObjectName(QStringLiteral("CmdUnitSystem%1").arg(i));
            item->setCheckable(true);
            item->setChecked(system->GUID() == current);
            connect(item, &QAction::triggered, this, [this, i] { FileMenuUnitSystemClick(i); });
        }
        menu.addSeparator();
    }
    QAction* help = menu.addAction(images.Icon(177), GetResString(3447) + QStringLiteral(" Quarvo..."));
    help->setObjectName(QStringLiteral("CmdFileHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] {
        if (TQuarvoMethods* methods = Methods()) methods->CallHelp();
    });
    menu.addSeparator()->setObjectName(QStringLiteral("CmdFileHelpBreak"));
    // Keeps only the part of the text before a tab: "Exit\tAlt+F4" would become "Exit". The
    // shortcut is set separately below and would otherwise appear twice.
    QAction* exit = menu.addAction(images.Icon(256), GetResString(1665).section(QLatin1Char('\t'), 0, 0));
    exit->setObjectName(QStringLiteral("CmdFileClose"));
    exit->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(exit, &QAction::triggered, this, &QWidget::close);
}

void TQuarvoOM::FillInfoMenu()
{
    QMenu& menu = *InfoPopup;
    menu.clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    QAction* info =
        menu.addAction(images.Icon(95), GetResString(1697) + QStringLiteral(" ") + GetResString(1273) +
                                            QStringLiteral(" ") + windowTitle() + QStringLiteral("..."));
    info->setObjectName(QStringLiteral("CmdInfoToQuarvo"));
    info->setShortcut(QKeySequence(Qt::ALT | Qt::Key_I));
    connect(info, &QAction::triggered, this, &TQuarvoOM::InfoMenuInfoToClick);
    menu.addSeparator()->setObjectName(QStringLiteral("CmdInfoBreak"));
    // Asked each time the menu is filled, so the caption fits what InfoMenuLogClick will do next:
    // stop a running log or start one.
    const bool running = Services.SQLLogRunning && Services.SQLLogRunning();
    QAction* sql =
        menu.addAction(images.Icon(163), GetResString(running ? 3077 : 3076) + QStringLiteral("..."));
    sql->setObjectName(QStringLiteral("CmdInfoSQL"));
    sql->setShortcut(QKeySequence(Qt::ALT | Qt::Key_S));
    connect(sql, &QAction::triggered, this, &TQuarvoOM::InfoMenuLogClick);
}

void TQuarvoOM::FillHelpMenu()
{
    QMenu& menu = *HelpPopup;
    menu.clear();
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    QAction* own = menu.addAction(images.Icon(95), GetResString(3447) + QStringLiteral(" Quarvo..."));
    own->setObjectName(QStringLiteral("CmdHelpToQuarvo"));
    own->setShortcut(QKeySequence(Qt::Key_F1));
    connect(own, &QAction::triggered, this, [this] {
        if (TQuarvoMethods* methods = Methods()) methods->CallHelp();
    });
    if (const TYClass_SolutionDesign* solution = QuarvoSolutionDesign()) {
        const QString file = solution->GetResources()->Text(7);
        QAction* item = menu.addAction(images.Icon(197), GetResString(3447) + QStringLiteral(" ") +
                                                             windowTitle() + QStringLiteral("..."));
        item->setObjectName(QStringLiteral("CmdHelpToSolution"));
        // The path is captured by value because the local variable no longer exists when the item
        // is clicked.
        connect(item, &QAction::triggered, this,
                [file] { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); });
    }
}

void TQuarvoOM::FileMenuLanguageClick(TResourceLanguage Language)
{
    qint32 winID = 0;
    // Searches the ids 1 to 63 for the first one that maps to the language; a hit ends the loop
    // because winID is no longer 0. If none matches, the method returns before anything is changed
    // or stored.
    for (qint32 id = 1; id < 64 && !winID; ++id)
        if (TYClass_StringResources::GetQuarvoResourceLanguage(id) == Language) winID = id;
    if (!winID) return;
    TYClass_StringResources::SetUILanguage(winID);
    RegWriteInteger(QStringLiteral("System\\"), QString(), QStringLiteral("UserLId"), winID);
    TYClass_StringResources::LoadLocalizedFormatNames();
    TQuarvoMethods* methods = Methods();
    // BeforeLanguageChanged and AfterLanguageChanged form a pair. If something throws between
    // them, the methods still get the closing call before the exception goes on.
    try {
        if (methods) methods->BeforeLanguageChanged();
        LocalizePlatformTexts();
    } catch (...) {
        if (methods) methods->AfterLanguageChanged();
        throw;
    }
    if (methods) methods->AfterLanguageChanged();
    if (OnLanguageChanged) OnLanguageChanged();
    // From here on everything reads its texts anew, so these calls must follow the switch above:
    // the window's own controls, the node names of both trees, the methods, and last the method
    // list and the strip.
    Init_SetControlResources();
    if (DB_TreeView) DB_TreeView->TreeViewHandler()->RefreshNodeNames();
    if (SY_TreeView) SY_TreeView->TreeViewHandler()->RefreshNodeNames();
    if (methods) methods->LanguageChanged();
    YOM_ShowMethods();
    YOM_RefreshActiveMethodList();
}

void TQuarvoOM::FileMenuUnitSystemClick(int Index)
{
    TQuarvoMethods* methods = Methods();
    // The method area can refuse the change. The check stands before the new system is set or
    // stored, so a refusal leaves both as they were.
    if (methods && !methods->CheckAllowChange(false, true)) return;
    const TYClass_UnitSystemsHolder* holder = QuarvoUnitSystems();
    const TYClass_UnitSystems* systems = holder ? holder->GetUnitSystems() : nullptr;
    const QString guid = systems ? systems->GetUnitGUID(Index) : QString();
    SetCurrentUserUnitSystem(guid);
    // Stores the same GUID that was just made current. The methods are told last, when the new
    // system is already in force.
    RegWriteString(QStringLiteral("UserSettings\\"), QStringLiteral("UnitConversion\\"),
                   QStringLiteral("UnitSystem"), guid);
    if (methods) methods->UnitSystemChanged();
}

void TQuarvoOM::FileMenuHistClick(const QString& Entry)
{
    if (!FDatabases) return;
    const THistoryEntry entry = ParseHistoryEntry(Entry);
    ExpandDatabaseRoot();
    // Lets the events pending after the root was expanded run before the database is opened.
    QCoreApplication::processEvents();
    // An entry without a database name is treated like a database that could not be opened: the
    // same message appears, and the focus is set again. The project below is handled in the same
    // way.
    TYOMDB_Database* database =
        entry.DatabaseName.isEmpty() ? nullptr : FDatabases->OpenDatabase(entry.DatabaseName);
    if (!database) {
        ShowMessageDlg(GetResStringFmt(2354, {entry.DatabaseName}), GetResString(2355), mtError);
        YOM_SetFocus();
        return;
    }
    TYOMDB_Project* project =
        entry.ProjectIdent.isEmpty() ? nullptr : database->ProjektNeeded(entry.ProjectIdent);
    if (!project) {
        ShowMessageDlg(GetResStringFmt(2356, {entry.ProjectName}), GetResString(2355), mtError);
        YOM_SetFocus();
        return;
    }
    // A project that is not connected to the tree cannot be selected or expanded, so only the
    // focus is set in that case.
    if (project->TreeViewUI_HasConnection()) {
        project->TreeViewUI_SelectNode();
        project->TreeViewUI_ExpandNode(false);
        // The objects and measuring points below the project.
        for (int i = 0; i < project->Count(); ++i)
            if (auto* child = dynamic_cast<TYOM_Elementar*>(project->AtQuarvo(i));
                child && child->TreeViewUI_HasConnection() &&
                (child->NodeKind() == yomk_ObjectQuery || child->NodeKind() == yomk_MesQuery))
                child->TreeViewUI_ExpandNode(false);
    }
    YOM_SetFocus();
}

void TQuarvoOM::InfoMenuInfoToClick()
{
    ShowQuarvoInfoWindow(this);
}

// Works as a switch. While a log runs, the call stops it and shows what was recorded; otherwise it
// asks whether to start one.
void TQuarvoOM::InfoMenuLogClick()
{
    if (Services.SQLLogRunning && Services.SQLLogRunning()) {
        const QString file = Services.StopSQLLog ? Services.StopSQLLog() : QString();
        QStringList lines;
        QFile log(file);
        // With no file name or an unreadable file the list stays empty, and the window is still
        // shown. Text mode turns Windows line ends into "\n" before the split; "a\nb\n" gives "a",
        // "b" and an empty last line.
        if (!file.isEmpty() && log.open(QIODevice::ReadOnly | QIODevice::Text))
            lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        if (Services.ShowProtokoll)
            Services.ShowProtokoll(lines, GetResString(6634), GetResStringColon(6634));
        return;
    }
    const int answer =
        AskMessageDlg(GetResString(5809) + QStringLiteral("\n\n") + GetResString(5810), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbYes, mtConfirmation);
    // Only an explicit Yes starts the log; No or closing the question leaves everything as it is.
    if (answer == mrYes && Services.StartSQLLog) Services.StartSQLLog();
}
