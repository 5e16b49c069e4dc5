// What the tests of the view properties, the system database
// configurations and the converter share: an installation with the SQLite
// database "Geo" (a ".CON" file), the databases node in a recording tree, a
// method handler with the program's method table and this library's
// windows, whose modal runner the test scripts, and the records of what the
// windows told the user.
#pragma once

#include "commands/database/Meth_DatabaseTestConnection.h"
#include "commands/database/Quarvo_CommandsDatabase.h"

#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/EditConnectionStringDlg.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYDOBASDatabase.h"
#include "foundation/helpers/Quarvo_UIBridge.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/main/MainDatabaseFixture.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TYOMDB_Databases.h"

#include <QFile>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

namespace DatabaseCommandsTest {

class DatabaseCommands : public MainTest::DatabaseBranch {
protected:
    void SetUp() override
    {
        DatabaseBranch::SetUp();
        WriteCon(QStringLiteral("Geo"));
        Handler = std::make_unique<TQuarvoMethodHandler>();
        Handler->RegisterMethodClasses();
        Handler->ModalRunner = [this](TQuarvoMethodForm& Form) {
            ++Shown;
            return Runner ? Runner(Form) : 0;
        };
        RegisterQuarvoDatabaseCommands();
        FPreviousHandler =
            QuarvoApplication::SetExceptionHandler([this](std::exception_ptr E) { Errors << ErrorText(E); });
        // The errors a step reports and goes on with (a refused project
        // condition).
        QuarvoUIBridge().UIOnShowException = [this](std::exception_ptr E) { Reported << ErrorText(E); };
    }
    void TearDown() override
    {
        QuarvoUIBridge().ClearEvents();
        QuarvoApplication::SetExceptionHandler(FPreviousHandler);
        SetQuarvoConnectionStringEditor(nullptr);
        SetQuarvoConnectionTestOpen({});
        WaitForConnectionTests();
        Handler.reset();
        DatabaseBranch::TearDown();
    }
    static QString ErrorText(std::exception_ptr E)
    {
        try {
            std::rethrow_exception(E);
        } catch (const std::exception& Error) {
            return QString::fromUtf8(Error.what());
        }
    }

    // The databases node expanded and handed to the handler.
    TYOMDB_Databases* Databases()
    {
        if (!FDatabases) {
            FDatabases = Build();
            Handler->YOMDB_Databases = FDatabases;
        }
        return FDatabases;
    }
    TYOMDB_Database* Node(const QString& Name) { return Databases()->FindDatabaseByName(Name); }
    // "Geo" opened.
    TYOMDB_Database* OpenGeo()
    {
        TYOMDB_Database* geo = Node(QStringLiteral("Geo"));
        EXPECT_NE(geo, nullptr);
        if (!geo) return nullptr;
        geo->TreeViewUI_ExpandNode(false);
        EXPECT_TRUE(geo->ConnectionIsOpen());
        return geo;
    }
    // Starts the method on the node as the main window does; the runner
    // plays the user of a modal window.
    void Start(TMethodIdent Ident, TYOM_Elementar* Node,
               const std::function<int(TQuarvoMethodForm&)>& Play = {})
    {
        Runner = Play;
        Handler->ShowQuarvoMethod(Ident, -1, QPoint(-1, -1), ewpt_Ignore, Node);
    }
    bool ShownWith(const QString& Part) const
    {
        for (const QString& line : Dialogs.Shown)
            if (line.contains(Part)) return true;
        return false;
    }
    int ShownCount(const QString& Part) const
    {
        int n = 0;
        for (const QString& line : Dialogs.Shown)
            if (line.contains(Part)) ++n;
        return n;
    }
    // The bytes of the user's settings store.
    QByteArray StoreBytes()
    {
        QFile store(Installation.Store().Store().FileName());
        return store.open(QIODevice::ReadOnly) ? store.readAll() : QByteArray();
    }
    static QByteArray FileBytes(const QString& FileName)
    {
        QFile file(FileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<TQuarvoMethodHandler> Handler;
    // What the modal window does while it is shown; its result is the
    // dialog's (1 OK).
    std::function<int(TQuarvoMethodForm& Form)> Runner;
    int Shown = 0;
    RecordingDialogs Dialogs;
    // The texts of the exceptions the windows handed to the program's error
    // dialog, and of those a step reported and went on with.
    QStringList Errors;
    QStringList Reported;

private:
    TQuarvoExceptionHandler FPreviousHandler;
    TYOMDB_Databases* FDatabases = nullptr;
};

}  // namespace DatabaseCommandsTest
