// The commands that lead out of the object editor: the key summary as a
// table of states, the layout's method with and without an open graphic
// window, the outside GIS started with a recorded starter, and the
// coordinate calculator adopted into the object, in the window on a real
// object node.
#include "ui/editors/object/TBAS_EDITOR_ObjectCommands.h"

#include "core/TQuarvoInstaller.h"
#include "core/legacy/SignRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/DatabaseServiceFakes.h"
#include "foundation/users/Quarvo_MethodIdents.h"
#include "gis/TQuarvoProjCoordinateServices.h"
#include "model/queries/layer/TSVQ_LayerQueries.h"
#include "model/queries/layer/TYClass_SVQ_LayerQuery.h"
#include "ui/editors/object/DLG_CoordCalculator.h"
#include "ui/editors/object/ObjectEditorTestSupport.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/grid/TQuarvoCxGrid.h"
#include "ui/queries/TDLGSVQ.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QToolButton>

#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

using namespace ObjectEditorTest;

namespace {

// Each test gets a fixed English word per resource id, so an expected line can be written out in
// full. Summary() then plays the window's part by answering which buttons are visible.
class ShortCutTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (auto [id, text] : std::initializer_list<std::pair<quint16, const char*>>{
                 {21140, "Ctrl+"},
                 {21141, "PgDn"},
                 {21142, "PgUp"},
                 {2941, "End"},
                 {3198, "Home"},
                 {21143, "Ins"},
                 {21144, "Del"},
                 {21145, "Down arrow"},
                 {21146, "Up arrow"},
                 {21147, "Next tab"},
                 {21148, "Previous tab"},
                 {1385, "Next page"},
                 {1386, "Previous page"},
                 {21149, "Edit and view memo"},
                 {21150, "Switch between main layer and sub layer"},
                 {20997, "Entry field help"},
                 {1747, "Dictionary search"},
                 {2187, "Syntax control"}})
            texts.Set(id, QString::fromLatin1(text));
    }
    // The summary with the buttons of these tags visible, each hinted by
    // its tag.
    static QString Summary(TBasShortCutInput In, std::initializer_list<int> Visible)
    {
        // The tags are copied into a QList the callback owns, because an initializer_list refers
        // to an array that belongs to the caller.
        const QList<int> tags(Visible);
        // This replaces whatever callback the input carried, so the case tables can leave it
        // empty. A tag outside the list yields an empty text, which is how a hidden button looks
        // to the summary.
        In.VisibleHint = [tags](int Tag) {
            return tags.contains(Tag) ? QStringLiteral("hint %1").arg(Tag) : QString();
        };
        return BasShortCutsText(In);
    }
    TestResourceTable texts;
};

TEST_F(ShortCutTexts, KeysFollowTheEditorsAndTheVisibleButtons)
{
    // Present holds fragments of the text, Absent fragments that must not occur. A fragment of
    // several lines also fixes their order: in the mask case PgDn, PgUp, Ctrl+PgDn and Ctrl+Home
    // have to follow each other directly.
    const struct {
        const char* Name;
        // The braces fill the members by position: mask editor, grid, layer switch, long-help key,
        // callback. So {false, false, false, 116, {}} means no editor and the key 116 = 112 + 4,
        // which is F5. A member inserted in between shifts these values.
        TBasShortCutInput In;
        std::initializer_list<int> Visible;
        QStringList Present;
        // The colon matters in these fragments. The grid case contains "Ctrl+Del:", so a search
        // for "Ctrl+D" would find it, while "Ctrl+D:" does not.
        QStringList Absent;
    } cases[] = {
        {"long help on F1",
         {},
         {},
         {"Ctrl+F1:\t\t\tEntry field help\n", "F2:\t\t\tDictionary search / Edit and view memo\n",
          "F3:\t\t\tSyntax control\n"},
         {"F4:", "PgDn:", "Ins:"}},
        {"long help on F5",
         {false, false, false, 116, {}},
         {},
         {"Ctrl+F5:\t\t\tEntry field help\n"},
         {"Ctrl+F1"}},
        {"the graphic preview visible",
         {},
         {126, 128},
         {"F4:\t\t\thint 126\n", "F6:\t\t\thint 128\n"},
         {"F7:"}},
        {"mask editor",
         {true, false, false, 112, {}},
         {121, 141},
         {"PgDn:\t\t\tNext tab\nPgUp:\t\t\tPrevious tab\nCtrl+PgDn:\t\thint 121\nCtrl+Home:\t\thint 141\n"},
         {"Ctrl+PgUp", "Down arrow"}},
        {"grid",
         {false, true, false, 112, {}},
         {120, 122, 124},
         {"Up arrow:\t\thint 120\nPgDn:\t\t\tNext page\n", "Ins:\t\t\thint 122\nCtrl+Del:\t\thint 124\n"},
         {"Down arrow", "Ctrl+D:"}},
        {"layer switch",
         {false, false, true, 112, {}},
         {},
         {"Ctrl+K:\t\t\tSwitch between main layer and sub layer\n"},
         {}},
    };
    for (const auto& c : cases) {
        // The input goes in by value, so the callback set inside Summary() never reaches the
        // table.
        const QString text = Summary(c.In, c.Visible);
        for (const QString& part : c.Present)
            EXPECT_TRUE(text.contains(part)) << c.Name << ": " << part.toStdString() << "\n"
                                             << text.toStdString();
        for (const QString& part : c.Absent)
            EXPECT_FALSE(text.contains(part)) << c.Name << ": " << part.toStdString();
    }
    // The mask's lines come first.
    EXPECT_TRUE(Summary({true, false, false, 112, {}}, {}).startsWith(QStringLiteral("PgDn:")));
}

// The tabs depend on the length of the whole key text, modifier included. In the cases above
// "Ctrl+F1" (7) gets three tabs and "Up arrow" (8) two. Here 16 characters still get two and 18
// get one.
TEST_F(ShortCutTexts, KeysLongerThanSixteenCharactersGetOneTab)
{
    // The modifier from SetUp is replaced by one of 14 characters. With "PgDn" or "Home" the key
    // text reaches 18, with "F1" exactly 16, so both sides of the limit are covered.
    texts.Set(21140, QStringLiteral("Control+Shift+"));
    const QString text = Summary({true, false, false, 112, {}}, {121, 141});
    EXPECT_TRUE(text.contains(QStringLiteral("Control+Shift+PgDn:\thint 121\n")))
        << text.toStdString();  // 18
    EXPECT_TRUE(text.contains(QStringLiteral("Control+Shift+Home:\thint 141\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Control+Shift+F1:\t\tEntry field help\n")));  // 16
}

TEST(BasCommands, TheLayoutSwitchesToAnOpenGraphicEditor)
{
    // The layout test in the window expects the same two numbers beside code 2, so a change here
    // has to be made there too.
    EXPECT_EQ(BasLayoutMethodIdent(false), 47);
    EXPECT_EQ(BasLayoutMethodIdent(true), 48);
}

TEST(BasCommands, TheCardoCommandKeepsEachValueOneArgument)
{
    // In the first row the template splits into "viewer", "--project", "*PRJ_ID*" and
    // "--object=*loc_id*" before anything is replaced. The project "AB 01;x" therefore stays one
    // argument despite its blank, and the lower-case placeholder still becomes 7. In the second
    // row the quotes vanish and both placeholders are replaced within one argument, giving "P1|7".
    const struct {
        const char* Template;
        const char* Project;
        bool Ok;
        const char* Program;
        QStringList Arguments;
    } cases[] = {
        {"viewer --project *PRJ_ID* --object=*loc_id*",
         "AB 01;x",
         true,
         "viewer",
         {"--project", "AB 01;x", "--object=7"}},
        {"\"$%QUARVOROOT$/bin/gis tool\" \"*PRJ_ID*|*LOC_ID*\"", "P1", true, "/data/bin/gis tool", {"P1|7"}},
        // nothing a shell would read is read: the ";" and "&&" are arguments
        {"viewer *PRJ_ID*; rm -rf x && y", "P1", true, "viewer", {"P1;", "rm", "-rf", "x", "&&", "y"}},
        {"", "P1", false, "", {}},
        {"   ", "P1", false, "", {}},
    };
    for (const auto& c : cases) {
        QString program;
        QStringList arguments;
        // The root "/data" and the object 7 are the same for all rows, which is where
        // "/data/bin/gis tool" and "--object=7" come from.
        EXPECT_EQ(BasCardoCommand(QString::fromLatin1(c.Template), QStringLiteral("/data"),
                                  QString::fromLatin1(c.Project), 7, program, arguments),
                  c.Ok)
            << c.Template;
        // For a refused template just the result counts. What the two output parameters then hold
        // is left open.
        if (!c.Ok) continue;
        EXPECT_EQ(program, QString::fromLatin1(c.Program)) << c.Template;
        EXPECT_EQ(arguments, c.Arguments) << c.Template;
    }
}

// Accepting the node lets the window open and stay, so that the layout command finds a graphic
// window. The document manager's stub below refuses the node instead.
class GraphicWindowStub : public TQuarvoMethodForm {
public:
    bool PrepareNode() override { return true; }
};

// The document manager's window: it keeps the link it was given and ends
// before it shows.
class DocumentManagerStub : public TQuarvoMethodForm, public IBasDocumentLinkTarget {
public:
    // The link is static because the window is made by a factory and is gone before a test can
    // look at it. It outlives the test as well, so each test resets it first. An empty optional
    // means that no link was handed over, which differs from a link with empty fields.
    static inline std::optional<TBasDocumentLink> Given;
    void SetDocumentLink(const TBasDocumentLink& ALink) override { Given = ALink; }
    bool PrepareNode() override { return false; }
};

// The starter, the preview and the registered windows used here are global to the program. Tests
// install them as they need them, and TearDown takes them all out again.
class ObjectEditorObjectCommands : public ObjectEditor {
protected:
    void AdjustTypes() override
    {
        // The calculator reads the object's coordinate system from this field and writes the new
        // one into it, and SetPosition stores into it. Without the field the calculator test has
        // nothing to convert from.
        Types->FindDefinitionsCoreStructure(QStringLiteral("DEMOLOC"))
            ->FieldDefs()
            ->AddField(QStringLiteral("EPSG"), QStringLiteral("N"), 6, 0, 0, 0, QStringLiteral("EPSG"));
    }
    void TearDown() override
    {
        // The starter captures this fixture and a preview may capture a test's local list. Both
        // have to go before those objects do, or a later call would reach destroyed memory.
        TBAS_EDITOR::SetProcessStarter(nullptr);
        SetBasLayerQueryPreview(nullptr);
        // The documents test begins by expecting a disabled button because no manager is
        // registered, so a factory must not remain from an earlier test.
        RegisterQuarvoMethodForm(CWT_ADCManager, nullptr);
        RegisterQuarvoMethodForm(CWT_GrfMain, nullptr);
        // The test of the outside GIS relies on an empty list at its start. The configuration may
        // be absent, hence the check.
        if (QuarvoConfig()) QuarvoConfig()->CardoCommands.clear();
        ObjectEditor::TearDown();
    }
    // The values go straight into the database as "FIELD=value" lines, past any open editor. Call
    // it before Open(), or reset the editor and open it again, so that the window loads them.
    void SetPosition(const char* X, const char* Y, const char* EPSG)
    {
        TY_Quarvo::CreateRoot<TYClass_DBData_Object>()->OBJECT_ReplaceObjectGeneralData(
            Database(), PrjID, LocID,
            {QStringLiteral("XCOORD=") + QLatin1String(X), QStringLiteral("YCOORD=") + QLatin1String(Y),
             QStringLiteral("EPSG=") + QLatin1String(EPSG)});
    }
    QList<std::pair<QString, QStringList>> Started;
    void RecordStarts()
    {
        // The call is noted and reported as a success, so the editor carries on as if the program
        // ran while no process is started.
        TBAS_EDITOR::SetProcessStarter([this](const QString& P, const QStringList& A) {
            Started.append({P, A});
            return true;
        });
    }
};

TEST_F(ObjectEditorObjectCommands, AnotherInputMaskIsChosenKeptForItsPagesAndCancelChangesNothing)
{
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("1.00")}, {"SOIL", QStringLiteral("clay")}});
    // A second layer is needed because the position is checked at index 1 further down. At index 0
    // a page that forgot its position would look just the same.
    AddRow(LocID, QStringLiteral("DEMOLAY"),
           {{"DEPTH", QStringLiteral("3.00")}, {"SOIL", QStringLiteral("sand")}});
    TBAS_EDITOR& e = *Open();
    ASSERT_NE(Control(e, "XCOORD"), nullptr);
    // Second masks of the general data and the layers, registered after the
    // page was built (two masks would ask at every page built so far).
    auto shortMask = [&](const char* Descriptor, const QString& Owner, TQuarvoMaskType Type,
                         std::initializer_list<const char*> Fields) {
        QuarvoPtr<TYClass_Mask> mask = NewMask(QStringLiteral("Short"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Short"));
        int top = 10;
        for (const char* field : Fields) {
            // Comparing with a QByteArray compares the text. Two plain char pointers would be
            // compared by address.
            AddEdit(page, field, field == QByteArray("DEPTH") ? VRealV : VNoV, top);
            top += 30;
        }
        // The owner follows the kind of mask: the object type "DEMO" for general data, the table
        // "DEMOLAY" for layers.
        Register(*mask, QString::fromLatin1(Descriptor), Owner, Type);
    };
    shortMask("DEMOGEN2", QStringLiteral("DEMO"), ymaskt_GeneralData, {"LONGNAME", "NOTE"});
    QStringList offered;
    QString choice;
    int asked = 0;
    // This answers in place of the user. It counts the questions, keeps the lines offered and
    // returns the mask named in "choice"; an empty choice returns null, which stands for
    // cancelling.
    Masks->OnSelectInputMask = [&](const QStringList& Lines, TQuarvoMaskType,
                                   const QString&) -> TYClass_Mask* {
        ++asked;
        offered = Lines;
        return choice.isEmpty() ? nullptr : Masks->LoadQuarvoMask(choice);
    };
    // The second mask was registered while the page was already open, so the state of the buttons
    // is worked out again before button 117 is looked at.
    e.SetControlStatus();
    ASSERT_TRUE(e.Action(117)->isEnabled());

    // Cancelled: the page stays as it was.
    QPointer<TQuarvoMaskEditor> shown = e.MaskEditor();
    Click(e, 117);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Mask DEMOGEN [DEMOGEN]"),
                                    QStringLiteral("Mask DEMOGEN2 [DEMOGEN2]")}));
    // A QPointer becomes null when its object is destroyed, so this shows that the mask editor was
    // not rebuilt. Comparing addresses alone could miss a new editor placed where the old one was.
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(e.MaskEditor(), shown.data());

    // Chosen: the page is built on it, and stays so when it is built again.
    choice = QStringLiteral("DEMOGEN2");
    Click(e, 117);
    EXPECT_EQ(Control(e, "XCOORD"), nullptr);
    EXPECT_NE(Control(e, "NOTE"), nullptr);
    // The choice is kept per mask type in a static table outside the window, so it does not depend
    // on the page that was built from it.
    EXPECT_EQ(TYClass_InputMaskRegistration::LastUsedMasks[ymaskt_GeneralData], QStringLiteral("DEMOGEN2"));
    e.Editor_SetExternal(Layer_Editor);
    e.Editor_SetExternal(::GenData_Editor);
    // One question was cancelled and one answered. Going to the layers and back builds the
    // general-data page again without a third, and XCOORD stays missing because the short mask
    // does not have it.
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Control(e, "XCOORD"), nullptr);
    EXPECT_NE(Control(e, "NOTE"), nullptr);
    // The same mask again builds nothing anew.
    shown = e.MaskEditor();
    Click(e, 117);
    // The button asks even when the answer turns out to be the mask already shown. It is the
    // rebuilding that is skipped, not the question.
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(e.MaskEditor(), shown.data());

    // The layers: the mask of the layer table, back on the layer shown.
    e.Editor_SetExternal(Layer_Editor);
    ASSERT_NE(e.MaskEditor(), nullptr);
    Click(e, 121);
    // The step to the second layer gives the page a position it can lose. After the change of
    // mask, index 1 and the soil "sand" must be back.
    ASSERT_EQ(e.MaskEditor()->CurrentRecordIndex(), 1);
    ASSERT_NE(Control(e, "AVAL"), nullptr);
    shortMask("DEMOLAYM2", QStringLiteral("DEMOLAY"), ymaskt_LayerData, {"DEPTH", "SOIL"});
    choice = QStringLiteral("DEMOLAYM2");
    Click(e, 117);
    EXPECT_EQ(asked, 4) << "the page built on the choice asks nothing more";
    EXPECT_TRUE(offered.contains(QStringLiteral("Mask DEMOLAYM2 [DEMOLAYM2]")));
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_EQ(Control(e, "AVAL"), nullptr);
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 1);
    EXPECT_EQ(Text(e, "SOIL"), QStringLiteral("sand"));
}

TEST_F(ObjectEditorObjectCommands, LayoutStartsTheGraphicEditorOrSwitchesToTheOpenOne)
{
    MainTest::CodeRecorder codes;
    TBAS_EDITOR& e = *Open();
    ASSERT_TRUE(e.Action(101)->isEnabled());
    Click(e, 101);
    // The command does not open the layout itself. It sends code 2 with the method's number as
    // value, and that pair is what the recorder holds.
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{2, 47}}));

    RegisterQuarvoMethodForm(CWT_GrfMain, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<GraphicWindowStub>();
    });
    // A real method window is opened here, since registering a factory does not yet make one open.
    // The second click depends on this window being there.
    ASSERT_NE(Handler->ShowQuarvoMethod(CWT_GrfMain, -1, QPoint(-1, -1), ewpt_Ignore, Node, {}, nullptr),
              nullptr);
    // What opening the window sent is taken first and then cleared, so the next comparison sees
    // just the code of the second click.
    codes.Delivered();
    codes.Codes.clear();
    Click(e, 101);
    EXPECT_EQ(codes.Delivered(), (QList<std::pair<int, qint64>>{{2, 48}}));
}

TEST_F(ObjectEditorObjectCommands, TheSummaryListsF4OnlyWhileTheGraphicPreviewButtonShows)
{
    TBAS_EDITOR& e = *Open();
    EXPECT_FALSE(e.Action(126)->isVisible());
    // The summary asks for the hint of button 126 and leaves F4 out while that button is hidden.
    // The text therefore has to change with the page, not with the window.
    EXPECT_FALSE(e.ShortCutsText().contains(QStringLiteral("F4:")));
    Click(e, 155);  // the layer page
    ASSERT_TRUE(e.Action(126)->isVisible());
    EXPECT_TRUE(e.ShortCutsText().contains(QStringLiteral("F4:")));
    // Messages from opening and changing the page are dropped, so the count of one belongs to the
    // summary alone.
    Script.Shown.clear();
    Click(e, 144);
    EXPECT_EQ(Script.Shown.size(), 1);
}

TEST_F(ObjectEditorObjectCommands, TheOutsideGISGetsProjectAndObjectAsOneArgumentEach)
{
    texts.Set(21151,
              QStringLiteral("The Cardo function is not available in the current Quarvo installation."));
    RecordStarts();
    TBAS_EDITOR& e = *Open();
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_TRUE(QuarvoConfig());
    // No template: the message, nothing started.
    e.MaskEditor()->OnCardoShowLocation(e.MaskEditor());
    EXPECT_TRUE(Asked("The Cardo function is not available"));
    EXPECT_TRUE(Started.isEmpty());

    // Entries have the form "name=command". The entry wanted stands second and in lower case,
    // which shows that the list is searched by name and that case is ignored.
    QuarvoConfig()->CardoCommands = {QStringLiteral("Other=x"),
                                     QStringLiteral("cardoshowlocation=cardo -p *PRJ_ID* -o *LOC_ID*")};
    e.MaskEditor()->OnCardoShowLocation(e.MaskEditor());
    // The count covers both calls: had the one without a template started something, there would
    // be two entries. It also guards the index used next.
    ASSERT_EQ(Started.size(), 1);
    EXPECT_EQ(Started[0].first, QStringLiteral("cardo"));
    EXPECT_EQ(Started[0].second,
              (QStringList{"-p", e.QuarvoObject()->ProjectID(), "-o", QString::number(LocID)}));
}

TEST_F(ObjectEditorObjectCommands, TheCalculatorIsReachableAndItsResultAdopted)
{
    // The services are declared before the installer that is given their address, so they are
    // destroyed after it.
    TQuarvoProjCoordinateServices services;
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> installed{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, &services};
    // This setting is the target system of the conversion. The object starts in 31467 and must end
    // in 25832.
    RegWriteInteger(QStringLiteral("ChildWindows"), QStringLiteral("GoogleMaps"), QStringLiteral("EPSGCode"),
                    25832);
    texts.Set(20995, QStringLiteral("Should the converted coordinates be adopted for the current object?"));
    // Stored before the window opens, because the editor works on the object it loads then.
    SetPosition("3500000", "5600000", "31467");
    TBAS_EDITOR& e = *Open();
    EXPECT_FALSE(e.Action(193)->isEnabled()) << "outside edit mode";
    Click(e, 102);
    ASSERT_TRUE(e.Action(193)->isEnabled());
    ASSERT_TRUE(e.GetControlStatus(193));

    // The answer has to be waiting before the click, as the question comes up while Click() is
    // still running.
    Script.Answers = {mrYes};
    // Click() does not return while the dialog is open. The timer set beforehand fires in the
    // dialog's own event loop, where the dialog is the active modal widget. A failed ASSERT leaves
    // just this lambda, not the test.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TDLG_CoordCalculator*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Btn_Calculate->click();
        d->ButtonOK->click();
    });
    Click(e, 193);
    EXPECT_TRUE(Asked("Should the converted coordinates be adopted"));
    // Both systems use the meridian 9° E, with a false easting of 3,500,000 in the old one and
    // 500,000 in the new one. The result therefore lies close to 500,000, and the rest comes from
    // the change of datum.
    EXPECT_NEAR(e.QuarvoObject()->GENDATA_GetFieldContentReal(QStringLiteral("XCOORD")), 499925.493, 0.001);
    EXPECT_NEAR(e.QuarvoObject()->GENDATA_GetFieldContentReal(QStringLiteral("YCOORD")), 5598199.781, 0.001);
    EXPECT_EQ(e.QuarvoObject()->GENDATA_GetFieldContentInteger(QStringLiteral("EPSG")), 25832);
    // The setting is stored outside the test's objects and would otherwise still be there for
    // later tests.
    RegEraseSection(QStringLiteral("ChildWindows"), QStringLiteral("GoogleMaps"));

    // An unknown system leaves the calculator unreachable.
    SetPosition("3500000", "5600000", "999999");
    // The first window is destroyed so that the next one loads the changed position. The reference
    // "e" must not be used from here on.
    Editor.reset();
    TBAS_EDITOR& other = *Open();
    Click(other, 102);
    // The window is in edit mode again, so the coordinate system 999999 is what keeps the button
    // disabled.
    EXPECT_FALSE(other.Action(193)->isEnabled());
}

TEST_F(ObjectEditorObjectCommands, DocumentsOpenTheManagerWithTheLocationOnlyWhileOneIsRegistered)
{
    DatabaseTest::FakeDocumentServices documents;
    // Three things have to come together for an enabled button: document tables in the database,
    // documents allowed on the node, and a registered manager. The first two are given from the
    // start so that the third can be tested alone.
    documents.Results.insert(QStringLiteral("DOCUMENTS_AllowOnNode"), true);
    Database().FHasDocumentTables = true;
    DocumentManagerStub::Given.reset();
    TBAS_EDITOR& e = *Open();
    ASSERT_TRUE(e.Action(145)->isVisible());
    EXPECT_FALSE(e.Action(145)->isEnabled()) << "no document manager is registered";
    Click(e, 145);
    EXPECT_FALSE(DocumentManagerStub::Given);

    RegisterQuarvoMethodForm(CWT_ADCManager, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<DocumentManagerStub>();
    });
    // Registering a window does not notify the open editor, so its buttons are brought up to date
    // by hand.
    e.SetControlStatus();
    ASSERT_TRUE(e.Action(145)->isEnabled());
    Click(e, 145);
    ASSERT_TRUE(DocumentManagerStub::Given);
    const TBasDocumentLink& link = *DocumentManagerStub::Given;
    EXPECT_EQ(link.ProjectID, e.QuarvoObject()->ProjectID());
    EXPECT_EQ(link.InvID, e.QuarvoObject()->INVID_GetLocationINVID());
    EXPECT_EQ(link.LinkType, AdcTet_Location);
    EXPECT_EQ(link.LinkName, e.QuarvoObject()->GENDATA_GetLongName());
    EXPECT_EQ(link.Database, &Database());
    ASSERT_NE(link.DatabaseNode, nullptr);
    EXPECT_TRUE(link.DatabaseNode->YOMDATA_IsDatabaseNode());
    EXPECT_FALSE(link.ReadOnly);

    // A database whose documents are off for locations: disabled again.
    documents.Results.insert(QStringLiteral("DOCUMENTS_AllowOnNode"), false);
    e.SetControlStatus();
    EXPECT_FALSE(e.Action(145)->isEnabled());
    Database().FHasDocumentTables = false;
}

TEST_F(ObjectEditorObjectCommands, OnTheSamplePageTheDocumentsAreTheFocusedSamplesAndNeedItsINVID)
{
    DatabaseTest::FakeDocumentServices documents;
    documents.Results.insert(QStringLiteral("DOCUMENTS_AllowOnNode"), true);
    Database().FHasDocumentTables = true;
    RegisterQuarvoMethodForm(CWT_ADCManager, [](QWidget*) -> std::unique_ptr<TQuarvoMethodForm> {
        return std::make_unique<DocumentManagerStub>();
    });
    // The editor is made anew on every call, so it loads what was stored in between. The result is
    // empty when no link reached the manager.
    const auto documentsOnSamples = [&]() -> std::optional<TBasDocumentLink> {
        DocumentManagerStub::Given.reset();
        Editor.reset();
        TBAS_EDITOR& e = *Open();
        e.Editor_SetExternal(Sample_Editor);
        // EXPECT is used here because a failing ASSERT returns without a value, which a lambda
        // with a result cannot do.
        EXPECT_EQ(e.CurrentEditorType(), Sample_Editor);
        EXPECT_NE(e.ObjectGrid(), nullptr);
        // The user's row: the first sample, when there is one.
        if (e.ObjectGrid()) e.ObjectGrid()->SetFocusedQuarvoRecordIndex(0);
        // The command is called directly and not through its button, so it has to refuse by itself
        // when the sample or its INVID is missing.
        e.Action_Documents();
        return DocumentManagerStub::Given;
    };
    EXPECT_FALSE(documentsOnSamples()) << "no sample: nothing opens";
    AddRow(LocID, QStringLiteral("DEMOSMP"), {{"INVNAME", QStringLiteral("Blank")}});
    EXPECT_FALSE(documentsOnSamples()) << "a sample without INVID: nothing opens";

    {
        // The object is loaded, changed and saved in a block of its own, so this copy is released
        // before the next editor opens. The sample added above gets its INVID and a new name in
        // place of "Blank".
        QuarvoPtr<TYClass_QuarvoObject> stored = Load(LocID);
        TYClass_Table* table = stored->TABLES_TableNeeded(QStringLiteral("DEMOSMP"));
        ASSERT_EQ(table->GetRecordCount(), 1);
        table->GetRecord(0)->SetValueCheckUpdate(table->FindFieldIndex(QStringLiteral("INVID")),
                                                 QStringLiteral("AB0001____PRB001"));
        table->GetRecord(0)->SetValueCheckUpdate(table->FindFieldIndex(QStringLiteral("INVNAME")),
                                                 QStringLiteral("Core"));
        Save(*stored);
    }
    const std::optional<TBasDocumentLink> link = documentsOnSamples();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->InvID, QStringLiteral("AB0001____PRB001"));
    EXPECT_EQ(link->LinkType, AdcTet_InvId);
    EXPECT_EQ(link->LinkName, QStringLiteral("Core"));
    Database().FHasDocumentTables = false;
}

TEST_F(ObjectEditorObjectCommands, TheLayerQueryStartsAtTheCurrentLayerAndReturnsToTheChosenOne)
{
    for (auto [depth, soil] :
         {std::pair{"1.00", "Sand"}, std::pair{"2.00", "Clay"}, std::pair{"3.50", "Silt"}})
        AddRow(LocID, QStringLiteral("DEMOLAY"),
               {{"DEPTH", QString::fromLatin1(depth)}, {"SOIL", QString::fromLatin1(soil)}});
    TBAS_EDITOR& e = *Open();
    Click(e, 155);  // the layer page, in its mask
    ASSERT_NE(e.MaskEditor(), nullptr);
    EXPECT_FALSE(e.Action(143)->isVisible()) << "not a layer-query type";
    // The button is hidden for this object type, so the command is called directly. The layer must
    // stay at index 0.
    e.Action_Preview(1);  // nothing installed: nothing happens
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 0);

    QList<std::pair<QString, int>> asked;
    // The position works in both directions: it arrives as the current layer, which is noted, and
    // leaves as the layer chosen. Index 2 is the last of the three layers, so a move is easy to
    // tell from staying.
    SetBasLayerQueryPreview([&asked](TYClass_QuarvoEditObject&, const QString& Table, int& Position, qint32) {
        asked.append({Table, Position});
        Position = 2;
        return true;
    });
    ASSERT_EQ(e.MaskEditor()->CurrentRecordIndex(), 0);
    e.Action_Preview(1);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], (std::pair<QString, int>{QStringLiteral("DEMOLAY"), 0}));
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 2);

    // Nothing chosen: the layer stays.
    SetBasLayerQueryPreview([](TYClass_QuarvoEditObject&, const QString&, int&, qint32) { return false; });
    e.Action_Preview(1);
    // With false the position handed back does not count. The layer is still the one chosen
    // before, index 2, and not the first.
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 2);
}

TEST_F(ObjectEditorObjectCommands, TheLayerQueryButtonOpensThePreviewAndTheLayerShownLastComesBack)
{
    for (auto [depth, soil] :
         {std::pair{"1.00", "Sand"}, std::pair{"2.00", "Clay"}, std::pair{"3.50", "Silt"}})
        AddRow(LocID, QStringLiteral("DEMOLAY"),
               {{"DEPTH", QString::fromLatin1(depth)}, {"SOIL", QString::fromLatin1(soil)}});
    // A layer query over the soil: class 1 for "Sand", one classification.
    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("Soil.YLQ"));
    {
        // The query is written to a file and released within this block, because the dialog is to
        // read it from the folder as it would any stored query.
        auto query = TY_Quarvo::CreateRoot<TYClass_SVQ_LayerQuery>();
        query->SetObjectTypeDesc(QStringLiteral("DEMO"));
        query->SetSignDesc(QStringLiteral("GEOSIGN"));
        query->MakeSingleClausel(QStringLiteral("DEMO"), QStringLiteral("GEOSIGN"), QStringLiteral("SOIL"),
                                 QStringLiteral("Sand"), QStringLiteral("Sand"), 10, 0x0000FF, 0xFFFFFF);
        query->SaveQuarvoClassToFile(file);
    }
    // The collection created here is freed at the end of the test. Its search path leads to the
    // temporary folder, so "Soil" is the query found there.
    CreateQuarvoLayerQueries(nullptr)->SetSearchPath({folder.path()});
    // The remembered file and classification select the query when the dialog opens. It can
    // therefore have calculated already when the timer fires, without anything being picked in the
    // two boxes.
    TDLGSVQ::RememberedFile() = file;
    TDLGSVQ::RememberedClassification() = 1;
    SetBasLayerQueryPreview(ShowLayerQueryPreview);
    TBAS_EDITOR& e = *Open();
    Click(e, 155);
    ASSERT_NE(e.MaskEditor(), nullptr);
    ASSERT_EQ(e.MaskEditor()->CurrentRecordIndex(), 0);
    QStringList shown;
    bool calculated = false;
    // The user looks at the first layer, steps twice and goes to that layer.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TDLGSVQ*>(QApplication::activeModalWidget());
        // Without a dialog nothing is recorded, and the checks on "calculated" and "shown" fail
        // instead of a null pointer being used.
        if (!dialog) return;
        calculated = dialog->Calculated();
        shown << dialog->COB_YLQ1->currentText() << dialog->COB_YLQ2->currentText();
        // The dialog starts at the editor's layer 0, so two steps lead to 2. The last button
        // closes the dialog with that position, and the editor moves there.
        dialog->ButtonNext->click();
        dialog->ButtonNext->click();
        dialog->ButtonSchicht->click();
    });
    e.Action_Preview(1);
    EXPECT_TRUE(calculated);
    EXPECT_EQ(shown, QStringList({QStringLiteral("Soil [0]"), QStringLiteral("Sand [1]")}));
    EXPECT_EQ(e.MaskEditor()->CurrentRecordIndex(), 2);
    // Both values are static and handed out by reference, so they are set back by hand. Otherwise
    // the next dialog would look for a file whose folder is gone.
    TDLGSVQ::RememberedFile().clear();
    TDLGSVQ::RememberedClassification() = 0;
    FreeQuarvoLayerQueries();
}

TEST_F(ObjectEditorObjectCommands, TheExportWritesThePagesGridToTheChosenWorkbook)
{
    AddRow(LocID, QStringLiteral("DEMOSMP"),
           {{"INVID", QStringLiteral("AB0001____PRB001")}, {"INVNAME", QStringLiteral("Core")}});
    TBAS_EDITOR& e = *Open();
    EXPECT_FALSE(e.Action(185)->isEnabled()) << "the general data have no grid";
    e.Editor_SetExternal(Sample_Editor);
    ASSERT_NE(e.ObjectGrid(), nullptr);
    ASSERT_TRUE(e.Action(185)->isEnabled());

    QTemporaryDir folder;
    // The first filter's kind, as the dialog offers it first: a workbook.
    const QString file = folder.filePath(QStringLiteral("samples.xlsx"));
    bool chosen = false;
    // The save dialog, once it is up (at most 5 s): the file typed, accepted.
    QElapsedTimer clock;
    clock.start();
    // The function sets a new timer for itself until the dialog is visible, which is why it is a
    // named std::function captured by reference. After 5 seconds it gives up and "chosen" stays
    // false.
    std::function<void()> poll = [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) {
            if (clock.elapsed() < 5000) QTimer::singleShot(0, poll);
            return;
        }
        // The directory is set before the name, so the bare file name typed next refers to the
        // temporary folder.
        dialog->setDirectory(folder.path());
        // The edit is found by the object name it has in Qt's own file dialog. A dialog of the
        // operating system has no such child.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            name->setText(QStringLiteral("samples.xlsx"));
        chosen = true;
        // accept() is protected in QFileDialog but public in QDialog. The cast makes it callable,
        // and being virtual it still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    };
    QTimer::singleShot(0, poll);
    // The export asks whether to open the file. The answer no keeps the test from starting another
    // program.
    Script.Answers = {mrNo};  // not opened afterwards
    Click(e, 185);
    // This is checked before the file, so a dialog that never appeared is not mistaken for an
    // export that wrote nothing.
    ASSERT_TRUE(chosen);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("PK")) << "a workbook (a zip file)";
}

}  // namespace
