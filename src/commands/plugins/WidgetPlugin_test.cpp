// The host window of in-window plug-ins with the test widget plug-in: the
// window sized to the widget, a request asked from the widget, the close
// request the plug-in refuses once, the libraries refused before their
// object is made, and the three configured kinds offered on one node.
#include "commands/plugins/IQuarvoWidgetPlugin.h"
#include "commands/plugins/Meth_ExecuteNETPlugin.h"
#include "commands/plugins/Meth_ExecuteWPFPlugin.h"
#include "commands/plugins/PluginsTestSupport.h"
#include "commands/plugins/Quarvo_CommandsPlugins.h"
#include "commands/plugins/TPluginProcess.h"
#include "commands/plugins/TYClass_PluginContainer.h"

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesGlobals.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/framework/statusbar/TQuarvoStatusBar.h"
#include "ui/main/TQuarvoMethodHandler.h"
#include "ui/main/TQuarvoMethods.h"
#include "ui/main/TY3_MethodList.h"
#include "ui/main/TY3_MethodReferenz.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <map>

using namespace PluginsTest;

namespace {

// Gives each test a folder of its own, a plug-in container and an object query node. The helpers
// build on each other: Add fills the container, Read saves it and lets the handler read the file,
// and Open hosts the method with the index Read returned. A configuration added after Read is
// unknown to the handler until the next Read.
class WidgetPlugin : public MainTest::MethodHandlerFixture {
protected:
    void SetUp() override
    {
        MethodHandlerFixture::SetUp();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        RegisterQuarvoPluginCommands();
        ASSERT_TRUE(Dir.isValid());
        // Programs and libraries that others could change are refused, and the folder counts as
        // well. The wrapper scripts written here are accepted only while the folder belongs to the
        // owner alone.
        QFile::setPermissions(Dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        TPluginProcess::SetLogFolder(Dir.filePath(QStringLiteral("logs")));
        Node = TY_Quarvo::CreateRoot<TPluginTestNode>();
        Node->NodeID = 4;
        // Matches the one condition that Add switches on, AvailableOnObjectQuery, so the added
        // plug-ins are offered on this node.
        Node->Kind = yomk_ObjectQuery;
    }
    void TearDown() override
    {
        // The log folder is set through a static function and would outlive the fixture, so it is
        // reset before the temporary folder is removed.
        TPluginProcess::SetLogFolder(QString());
        MethodHandlerFixture::TearDown();
    }
    TYClass_PluginConfiguration* Add(const QString& Name, TPluginType Type, const QString& File)
    {
        auto* c = Container->PluginConfigurations()->AddClassToCollection<TYClass_PluginConfiguration>();
        c->SetDisplayName(Name);
        c->SetPluginType(Type);
        c->SetDLLFile(File);
        // Both names are filled in for every kind, though SettingValid asks for them with pt_WPF
        // only. "Widget" gets the ProgID "Quarvo.Widget".
        c->SetASMID(Name);
        c->SetProgID(QStringLiteral("Quarvo.") + Name);
        // The text is built from the name, so a window's description tells which configuration it
        // was opened for.
        c->DescriptionLocalizeStrings()->SetString(ystr_english, Name + QStringLiteral(" description"));
        c->PluginNode()->SetAvailableOnObjectQuery(true);
        return c;
    }
    // Reads the container as the start-up does; the index of the last method.
    int Read()
    {
        const QString file = Dir.filePath(QStringLiteral("plugins.cfg"));
        Container->SaveToFile(file);
        Handler->PLUGINS_ReadNetDLLConfig(file);
        // Names the last method only. A test with several configurations takes the indexes from
        // the node's method list instead.
        return QuarvoMethods()->MethodReferenzes.Count() - 1;
    }
    std::unique_ptr<TMeth_ExecuteWPFPlugin> Open(int Index)
    {
        auto form = std::make_unique<TMeth_ExecuteWPFPlugin>();
        form->MShowType = CWS_Modal;
        // The index selects the configuration and the node is what the method works on, so both
        // are set before Initialize and PrepareNode. The window is not shown here, which is why
        // InitAfterShow is called by hand.
        form->GlobalMethodIndex = Index;
        form->SetYOMClass(Node.get());
        form->Initialize();
        EXPECT_TRUE(form->PrepareNode());
        form->InitAfterShow();
        return form;
    }

    // Declared first and therefore destroyed last, after the container and the node.
    QTemporaryDir Dir;
    RecordingPluginDialogs Dialogs;
    QuarvoPtr<TYClass_PluginContainer> Container = TY_Quarvo::CreateRoot<TYClass_PluginContainer>();
    QuarvoPtr<TPluginTestNode> Node;
};

}  // namespace

TEST_F(WidgetPlugin, HostsTheWidgetSizedToItAndAnswersItsRequest)
{
    // The definitions are global. The descriptor "BOHR" is the text the answer has to contain,
    // which proves that the request reached them and not just that some answer came back.
    TYClass_ObjectTypeDefinitions* types = CreateQuarvoObjectTypeDefinitions();
    types->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>()->SetDescriptor(QStringLiteral("BOHR"));
    Add(QStringLiteral("Statistics"), pt_WPF, QStringLiteral(QUARVO_TEST_WIDGET_PLUGIN));
    const int index = Read();
    ASSERT_EQ(CWT_ExecuteWPFPlugin, QuarvoMethods()->MethodReferenzes.At(index)->MethodIdent);
    auto form = Open(index);
    ASSERT_TRUE(form->Plugin()) << qPrintable(form->LoadError());
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(QStringLiteral("Statistics description"), form->LB_Description->text());
    QWidget* widget = form->Plugin()->widget();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(form->FWPFContainer->isAncestorOf(widget));
    // The widget's size, rounded, below the top panel and above the status bar.
    EXPECT_EQ(420, form->width());
    EXPECT_EQ(251 + 136, form->height());

    // click() runs the connected slots before it returns, so the label can be read at once,
    // without an event loop.
    widget->findChild<QPushButton*>(QStringLiteral("BtnAsk"))->click();
    const QString answer = widget->findChild<QLabel*>(QStringLiteral("LB_Answer"))->text();
    EXPECT_TRUE(answer.contains(QLatin1String("BOHR"))) << qPrintable(answer);
    // The same request asked directly has to give the same text, so the plug-in receives the
    // host's answer unchanged.
    EXPECT_EQ(form->SystemData(QStringLiteral("RequestData=ObjectTypeList")), answer);

    widget->findChild<QPushButton*>(QStringLiteral("BtnProgress"))->click();
    EXPECT_TRUE(form->FStatusBar->ProgressbarVisible());
    EXPECT_EQ(50, form->FStatusBar->Progress());
    EXPECT_EQ(QStringLiteral("Half of the boreholes counted"), form->FStatusBar->Text());
    // A negative value hides the bar and leaves the status text alone, so the earlier text is
    // still expected below.
    form->ShowProgress(-1, QStringLiteral("ignored"));
    EXPECT_FALSE(form->FStatusBar->ProgressbarVisible());
    EXPECT_EQ(QStringLiteral("Half of the boreholes counted"), form->FStatusBar->Text());

    // The plug-in refuses the first close request, also by Escape.
    form->show();
    // The window has to be shown before this. A window never shown is not visible, and the check
    // after the first refusal would fail for the wrong reason.
    form->reject();
    EXPECT_TRUE(form->isVisible());
    form->reject();
    EXPECT_FALSE(form->isVisible());

    // The same file again: the one loaded object, hosted again once the
    // first window has gone.
    QString error;
    QObject* instance = LoadQuarvoWidgetPlugin(QStringLiteral(QUARVO_TEST_WIDGET_PLUGIN), error);
    // The cast goes across from the plug-in interface to the QObject of the same instance, so that
    // the two pointers can be compared.
    EXPECT_EQ(dynamic_cast<QObject*>(form->Plugin()), instance);
    auto second = Open(index);
    // The first window is closed but not yet destroyed, so it still holds the widget and the
    // second one gets none.
    EXPECT_FALSE(second->Plugin()) << "one widget, one window";
    form.reset();
    // A Qt parent deletes its children, so the host has to take the widget out before it goes. The
    // pointer kept from above is valid here only because of that.
    EXPECT_TRUE(widget->parent() == nullptr);
    auto third = Open(index);
    EXPECT_TRUE(third->Plugin());
    third.reset();
    FreeQuarvoObjectTypeDefinitions();
}

TEST_F(WidgetPlugin, RefusedLibrariesGiveTheReasonInTheWindowAndNoWidget)
{
    // An existing file in the owner's folder passes the checks of the path, so this case reaches
    // the library loader and is refused there.
    const QString notAPlugin = Dir.filePath(QStringLiteral("notes.so"));
    QFile f(notAPlugin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("plain text, no library");
    f.close();
    QTemporaryDir shared;
    // The folder is opened to others, not the library. That alone has to be enough for a refusal,
    // since whoever can write to a folder can replace the files in it.
    QFile::setPermissions(shared.path(), QFile::permissions(shared.path()) | QFileDevice::WriteOther);
    const QString inShared = shared.filePath(QStringLiteral("plugin.so"));
    QFile::copy(QStringLiteral(QUARVO_TEST_WIDGET_PLUGIN), inShared);
    struct TCase {
        QString File;
        QString Reason;
    } const cases[] = {
        {QStringLiteral(QUARVO_TEST_FOREIGN_PLUGIN), QStringLiteral("org.example.SomeOtherInterface/1.0")},
        {notAPlugin, QString()},
        {QStringLiteral("libquarvo_test_widget_plugin.so"), QStringLiteral("absolute path")},
        {inShared, QStringLiteral("Others may change")},
        {Dir.filePath(QStringLiteral("missing.so")), QStringLiteral("does not exist")},
    };
    for (const TCase& c : cases) {
        QString error;
        EXPECT_FALSE(LoadQuarvoWidgetPlugin(c.File, error)) << qPrintable(c.File);
        EXPECT_TRUE(error.startsWith(c.File)) << qPrintable(error);
        EXPECT_TRUE(error.contains(c.Reason)) << qPrintable(error);
        // This check carries the case without an expected text, for which contains() holds with
        // any message. A path of 20 characters needs a message of at least 22.
        EXPECT_GT(error.size(), c.File.size() + 1) << "a reason follows the path";
    }

    // Takes the same refusal through the whole route. The file exists and both names are set, so
    // the configuration itself is valid and the library is turned down only when the window loads
    // it.
    Add(QStringLiteral("Foreign"), pt_WPF, QStringLiteral(QUARVO_TEST_FOREIGN_PLUGIN));
    auto form = Open(Read());
    EXPECT_FALSE(form->Plugin());
    EXPECT_FALSE(form->LB_Error->isHidden());
    EXPECT_TRUE(form->LB_Error->text().contains(QLatin1String("another kind")));
    // Exactly one message for the window also shows that the direct loader calls above raised
    // none; they report through their error text alone.
    ASSERT_EQ(1, Dialogs.Shown.size());
    EXPECT_TRUE(Dialogs.Shown.first().startsWith(GetResString(2787) + QStringLiteral(": ")));
    EXPECT_TRUE(form->FormCloseQuery()) << "an empty window closes";
}

TEST_F(WidgetPlugin, EventParametersBecomeRequestLines)
{
    // QVariantMap is sorted by key, so the expected lines come in key order, whatever the order of
    // insertion. In the third case "Empty" has no value and is left out, and "X=1" follows the
    // first line. An empty value for the request's own name removes that line too, and nothing is
    // left.
    struct TCase {
        QVariantMap Params;
        const char* Text;
    } const cases[] = {
        {{}, "RequestData=Dictionary"},
        {{{QStringLiteral("Dictionary"), QStringLiteral("$BOD")}},
         "RequestData=Dictionary\r\nDictionary=$BOD"},
        {{{QStringLiteral("Empty"), QString()}, {QStringLiteral("X"), QStringLiteral("1")}},
         "RequestData=Dictionary\r\nX=1"},
        // A parameter of the request's own name replaces the first line.
        {{{QStringLiteral("RequestData"), QStringLiteral("Databases")}}, "RequestData=Databases"},
        {{{QStringLiteral("RequestData"), QString()}}, ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(QLatin1String(c.Text), WidgetPluginRequestText(QStringLiteral("RequestData"),
                                                                 QStringLiteral("Dictionary"), c.Params));
}

TEST_F(WidgetPlugin, AQueryNodeOffersTheThreeKindsAndEachStartsItsOwnConfiguration)
{
    const QString monitored = WriteWrapper(Dir.path(), QStringLiteral("monitored"), QString());
    const QString program = WriteWrapper(Dir.path(), QStringLiteral("program"), QString());
    Add(QStringLiteral("Monitor"), pt_QuarvoMonitored, monitored);
    Add(QStringLiteral("Widget"), pt_WPF, QStringLiteral(QUARVO_TEST_WIDGET_PLUGIN));
    Add(QStringLiteral("Program"), pt_ExePlugin, program);
    // Shares its program file with "Monitor", so the two can be told apart only by the index of
    // their configuration.
    Add(QStringLiteral("Monitor two"), pt_QuarvoMonitored, monitored);
    Read();
    Node->GetMethodList();
    Node->GetPluginMethodList();
    std::vector<std::pair<TMethodIdent, int>> offered;
    // The node may offer other methods as well, so only the three plug-in kinds are collected,
    // each with the index it would be started with.
    for (const auto& m : Node->MethodList()->Methods)
        if (m->MethodIdent == CWT_ExecuteNETPlugin || m->MethodIdent == CWT_ExecuteWPFPlugin ||
            m->MethodIdent == CWT_ExecuteExePlugin)
            offered.push_back({m->MethodIdent, m->GlobalMethodIndex});
    // Stops the test on a wrong count, because the loops below index four entries.
    ASSERT_EQ(4u, offered.size());
    const TMethodIdent idents[] = {CWT_ExecuteNETPlugin, CWT_ExecuteWPFPlugin, CWT_ExecuteExePlugin,
                                   CWT_ExecuteNETPlugin};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(idents[i], offered[i].first) << i;

    // Each window shows the description of the configuration its index names.
    QStringList started;
    // Stands in for the modal loop, so each window is inspected and returns at once instead of
    // waiting for a user.
    Handler->ModalRunner = [&](TQuarvoMethodForm& Form) {
        started << Form.findChild<QLabel*>(QStringLiteral("LB_Description"))->text();
        if (auto* widget = dynamic_cast<TMeth_ExecuteWPFPlugin*>(&Form)) {
            EXPECT_TRUE(widget->Plugin());
            // Uses up the single refusal, so that a later close request is accepted.
            widget->FormCloseQuery();  // the test plug-in refuses once
        }
        return 0;
    };
    // Starts with the last entry, so taking the first configuration of a kind would show "Monitor
    // description" where "Monitor two description" is expected. Entry 2, the plain program, is
    // left out.
    for (int i : {3, 1, 0})
        Handler->ShowQuarvoMethod(offered[i].first, offered[i].second, QPoint(-1, -1), ewpt_Ignore,
                                  Node.get());
    EXPECT_EQ(QStringList({QStringLiteral("Monitor two description"), QStringLiteral("Widget description"),
                           QStringLiteral("Monitor description")}),
              started);
    // Runs the event loop for 50 ms so that pending events are handled before the fixture is taken
    // down.
    QTest::qWait(50);
}

TEST_F(WidgetPlugin, AFailedRequestIsReportedByBothWindowsAndAnsweredEmpty)
{
    QTemporaryDir syslib;
    auto registration = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
    registration->SetSystemFolder(syslib.path() + QLatin1Char('/'));
    // "BAD" is registered and its file exists below, but the content is no dictionary. The request
    // therefore fails while the file is read and not because the name is unknown.
    registration->AddRegistrationItem(QStringLiteral("BAD"), QStringLiteral("Bad"), QString(), 0, 1,
                                      QString());
    // Declared after the registration, so it is destroyed before the object it installed.
    TQuarvoInstaller<TYClass_DictionaryRegistration*, TYClass_DictionaryRegistration*> installed{
        QuarvoGlobalDictionaryRegistration, SetQuarvoGlobalDictionaryRegistration, registration.get()};
    QFile bad(syslib.filePath(QStringLiteral("BAD.YSD")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("no dictionary");
    bad.close();
    // RequestLines splits at "&", which gives the two lines "RequestData=Dictionary" and
    // "Dictionary=BAD".
    const QString request = QStringLiteral("RequestData=Dictionary&Dictionary=BAD");

    TMeth_ExecuteNETPlugin monitor;
    monitor.Initialize();
    monitor.SetupMethod();
    monitor.CB_ExtendedView->setChecked(true);
    // The exception must not leave SystemData: the plug-in gets an empty answer and the reason
    // goes to the memo, after the line with the request.
    EXPECT_TRUE(monitor.SystemData(request).isEmpty());
    const QStringList lines = monitor.MemoLines();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(QStringLiteral("Request: ") + request, lines[0]);
    EXPECT_TRUE(lines[1].startsWith(QLatin1String("Exception: "))) << qPrintable(lines[1]);

    TMeth_ExecuteWPFPlugin host;
    host.Initialize();
    EXPECT_TRUE(host.SystemData(request).isEmpty());
    // The widget host reports by a message instead of a memo. A count of one also shows that the
    // monitor window above raised no message for its failed request.
    ASSERT_EQ(1, Dialogs.Shown.size());
    EXPECT_TRUE(Dialogs.Shown.first().startsWith(GetResString(2787) + QStringLiteral(": ")));
}
