// The fixture of the quick-view tree's tests: a program data folder with its
// LAYOUTS folder, a settings store of its own, the configuration on it, and
// helpers that write layout files and layout lists.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/quickview/QuickViewTestFixture_test.h"
#include "graphics/quickview/TYClass_QVLayouts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Gives each test a temporary program folder, a settings store and configuration inside it, and
// writers for the files that a quick-view tree reads. The constructor sets up the store before the
// configuration, and the destructor takes everything down in reverse once the loaders are done. A
// test normally writes its files, calls NewTree, adds folders and collects their layouts. Loaders
// work beside the test, so their results are awaited with ServeUntil, which keeps the event loop
// running.
class QVLayoutsTest : public QuickViewTest {
protected:
    QVLayoutsTest()
    {
        QDir().mkpath(Root.filePath(QStringLiteral("LAYOUTS")));
        QDir().mkpath(Root.filePath(QStringLiteral("store")));
        Store = std::make_unique<TQuarvoSettingsStore>(Root.filePath(QStringLiteral("store")));
        SetQuarvoSettingsStore(Store.get());
        CreateQuarvoConfig(Root.path());
        // Emptied so that a tree shows only the lists and folders the test itself adds.
        QuarvoConfig()->SystemLayoutLists.clear();
        QuarvoConfig()->SystemLayoutFolders.clear();
        // A global that outlives a single test, so it is set back here for each one.
        QVLoaderHold = false;
        // Loader threads start only once the registration is closed.
        CompleteQuarvoClassRegistration();
    }
    ~QVLayoutsTest() override
    {
        // Comes first because loaders may still be working on layouts of the tree freed next. A
        // timeout is recorded as a failure, but the teardown goes on.
        EXPECT_TRUE(WaitForQVLoaders(4000));
        Tree.reset();
        FreeQuarvoConfig();
        // The global pointer is cleared here because Store is destroyed with the members, after
        // this body.
        SetQuarvoSettingsStore(nullptr);
    }
    QString Path(const QString& Name) const { return Root.filePath(Name); }
    QString LayoutsFolder() const { return Root.filePath(QStringLiteral("LAYOUTS")) + QLatin1Char('/'); }

    // A layout document with a description and Rects test rectangles.
    static QuarvoPtr<TYClass_Graphic> MakeLayout(const QString& Description, int Rects = 1)
    {
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->SetDescription(Description);
        doc->SetIsLayout(true);
        for (int i = 0; i < Rects; ++i) {
            auto* r = doc->GraphicObjects()->AddClassToCollection<TYTestDoc_Rect>();
            // The rectangles are staggered and overlap: the first starts at (100, 100), the fourth
            // at (550, 370), each 400 by 300.
            r->SetElementPosition(100 + 150 * i, 100 + 90 * i, 400, 300);
            r->GetBasic()->SetLayer(1);
        }
        return doc;
    }
    QString WriteLayout(const QString& RelativeName, const QString& Description, int Rects = 1) const
    {
        const QString file = Path(RelativeName);
        // RelativeName may contain folders, which are created here as needed.
        QDir().mkpath(QFileInfo(file).absolutePath());
        MakeLayout(Description, Rects)->SaveToFile(file);
        return file;
    }
    // A layout list: layouts named by Names (numbers 1..n) and reports
    // "name" -> numbers.
    QString WriteList(const QString& RelativeName, const QStringList& Names,
                      const QList<QPair<QString, QList<qint32>>>& Reports,
                      const QList<QPair<QString, QList<qint32>>>& Groups = {}) const
    {
        auto list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        for (int i = 0; i < Names.size(); ++i) {
            auto layout = TY_Quarvo::Create<TYClass_Graphic>();
            // Numbers start at 1, so Names[0] is layout 1. Reports and groups must use these
            // numbers, not the list's indexes.
            layout->SetLListID(quint16(i + 1));
            layout->SetDescription(Names[i]);
            // Inserting at the current count appends, which keeps the order of Names. The list
            // takes over ownership, so layout is empty afterwards.
            list->AtInsertLayout(list->LayoutCount(), std::move(layout));
        }
        for (const auto& report : Reports) {
            auto* r = list->Reports()->AddClassToCollection<TYClass_LayoutReport>();
            r->NamedIDs()->SetName(report.first);
            r->LayoutIDs()->AddIDs(report.second);
        }
        for (const auto& group : Groups) {
            auto* g = list->LayoutGroups()->AddClassToCollection<TYClass_LayoutGroup>();
            g->NamedIDs()->SetName(group.first);
            g->LayoutIDs()->AddIDs(group.second);
        }
        const QString file = Path(RelativeName);
        QDir().mkpath(QFileInfo(file).absolutePath());
        list->SaveToFileExt(file);
        return file;
    }
    TYClass_QVLayouts& NewTree()
    {
        // Replaces the tree of an earlier call, so references and layout pointers taken from that
        // one must not be used any more.
        Tree = TY_Quarvo::CreateRoot<TYClass_QVLayouts>();
        return *Tree;
    }
    static QStringList Names(const TYClass_QVLayoutFolder& Folder)
    {
        QStringList names;
        for (int i = 0; i < Folder.ObjectCount(); ++i)
            names << Folder.ObjectAt(i)->GetUserClassName();
        return names;
    }
    static QList<TYClass_QVLayout*> LayoutsOf(const TYClass_QVLayoutFolder& Folder)
    {
        QList<TYClass_QVLayout*> layouts;
        Folder.CollectLayouts(layouts);
        return layouts;
    }
    // Serves the event loop until Done or the time ran out.
    static bool ServeUntil(const std::function<bool()>& Done, int TimeoutMs = 4000)
    {
        QDeadlineTimer deadline(TimeoutMs);
        // Done is asked before the deadline is looked at, so a condition that already holds
        // succeeds even with a timeout of 0.
        while (!Done()) {
            if (deadline.hasExpired()) return false;
            // Handles pending events for at most about 10 ms, so that Done and the deadline are
            // checked again soon.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    static QStringList ErrorLinesOf(const std::function<void()>& Action)
    {
        // Only EQuarvoError is caught; another exception passes on to the test. If nothing is
        // thrown, a failure is recorded and the caller gets an empty list.
        try {
            Action();
        } catch (const EQuarvoError& e) {
            return e.Errors();
        }
        ADD_FAILURE() << "no EQuarvoError";
        return {};
    }

    // Declared first and so destroyed last: the folder is deleted only after Store, which works
    // inside it, has gone.
    QTemporaryDir Root;
    std::unique_ptr<TQuarvoSettingsStore> Store;
    QuarvoPtr<TYClass_QVLayouts> Tree;
};
