// The measurement editor on the demo database (a new SQLite file): binding to
// the node kinds, the pages and their loading, the programmes and parameter
// groups, the edit-mode gate, the persisted state, the short cuts and the
// start parameters.
#include "ui/measurements/MeasurementEditorTestSupport.h"

#include "data/database/TYDOLogger.h"
#include "foundation/users/TYClass_UserRights.h"
#include "model/dictionaries/TYClass_Dictionary.h"

#include <QCheckBox>
#include <QLabel>

using namespace MesEditorTest;

namespace {

// Drives real editors over the demo database: a test prepares stored settings or data type
// options, opens an editor on a node or on a start text, then reads back pages, columns, rows and
// stored values. Settings are written before the opening because the editor picks them up while it
// binds. Button 102 switches to edit mode and button 122 adds a record. The helpers below serve
// the tests that begin from start parameters instead of a node.
class MesEditor : public MesEditorFixture {
protected:
    // The start parameters of an outside caller: the text of code 43.
    QString StartText(const QString& DataType, const QStringList& Objects, const QStringList& Parameters,
                      const QString& Extra = QString())
    {
        // Extra is placed before the [Objects] header, so its lines still belong to [Params]. It
        // must therefore consist of whole key=value lines, each ended by \r\n; without the line
        // end the header would be glued to the last value.
        QString text =
            QStringLiteral("[Params]\r\nDatabase=Demo\r\nUsername=ann\r\nPassword=S3cr3t!\r\nINVTYPE=") +
            QuarvoDemoBoreholeInvType + QStringLiteral("\r\nDatType=") + DataType + QStringLiteral("\r\n") +
            Extra + QStringLiteral("[Objects]\r\n");
        for (const QString& o : Objects)
            text += o + QStringLiteral("\r\n");
        text += QStringLiteral("[Parameters]\r\n");
        for (const QString& p : Parameters)
            text += p + QStringLiteral("\r\n");
        return text;
    }
    // No node is passed; the callback given to Open supplies the content instead, setting the mode
    // first and loading the text second. Text is captured by reference, so the callback must not
    // outlive this call.
    TMES_Editor* OpenWithStartParams(const QString& Text)
    {
        return Open(nullptr, CWT_MESEditor, [&](TMES_Editor& E) {
            E.SetNoYOMSmpidMode();
            E.LoadStartParams(Text);
        });
    }
    // The message of what the binding raised; empty when it raised nothing.
    QString Raised(const QString& Text)
    {
        // Only EQuarvoError is turned into a text. Another exception type leaves this helper and
        // fails the test, so it can't be mistaken for the expected refusal.
        try {
            OpenWithStartParams(Text);
        } catch (const EQuarvoError& E) {
            return E.Message();
        }
        return QString();
    }
};

}  // namespace

// Each node kind shows its measuring points' records; the ID column is there
// where several points can be meant.
TEST_F(MesEditor, EveryNodeKindShowsItsMeasuringPointsRecords)
{
    // The expected rows add up by measuring point: 24 records for Demo 1, and for the query
    // another 731, which is 365 + 366 daily levels, 755 in all. The two single-point nodes must
    // show 24 without the ID column, the query 755 with it.
    const struct {
        const char* Kind;
        TYOM_Elementar* Node;
        bool IDColumn;
        bool InvTypeBar;
        int Rows;
    } cases[] = {
        // The query lists Demo 2's daily levels of two years too.
        {"measuring point", MesPoint(QStringLiteral("Demo 1")), false, false, 24},
        {"query", LevelsQuery(), true, false, 24 + 731},
        {"object", ObjectNode(QStringLiteral("Demo 1")), false, true, 24},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.Node, nullptr) << c.Kind;
        TMES_Editor* e = Open(c.Node);
        ASSERT_NE(e->EditorPages(), nullptr) << c.Kind;
        EXPECT_EQ(PageDescriptors(*e), (QStringList{"DWL", "DRN", "DWQ", "TW1", "TC1"})) << c.Kind;
        EXPECT_EQ(e->ActiveDataType()->Descriptor(), QuarvoDemoWaterLevelType) << c.Kind;
        EXPECT_EQ(Rows(*e), c.Rows) << c.Kind;
        // Column gives a negative index for a field that has no column, so the comparison yields
        // whether the ID column exists.
        EXPECT_EQ(Column(View(*e), "INVID") >= 0, c.IDColumn) << c.Kind;
        // isVisibleTo asks whether the bar would show if the editor itself were shown, so the
        // result doesn't depend on the window being on the screen. The parent is checked because
        // it is the bar around the control that is hidden.
        EXPECT_EQ(e->InvTypes()->parentWidget()->isVisibleTo(e), c.InvTypeBar) << c.Kind;
        Close(e);
    }
    // A project is no node of measurements.
    TMES_Editor* e = Open(DemoProject());
    // Without a node it can use, the editor builds no page control at all, so the pointer is null
    // rather than a control with no tabs. Code that runs after binding has to allow for that.
    EXPECT_EQ(e->EditorPages(), nullptr);
    EXPECT_EQ(e->MessageLabel()->text(), QStringLiteral("<No data to display>"));
    EXPECT_FALSE(e->Button(102)->isEnabled());
}

TEST_F(MesEditor, TheOrderLineOfTheInvestigationTypeLeadsThePages)
{
    // Two lines compete: the GW line would put DWL first, so TC1 in front proves that the line of
    // the node's own investigation type was taken. From "TC1, NOPE ,TS1,TW1" there remain TC1 and
    // TW1; the types not named, DWL, DRN and DWQ, follow in their usual order.
    QuarvoConfig()->DatTypesOrder = {QStringLiteral("GW=DWL"), QStringLiteral("dbh=TC1, NOPE ,TS1,TW1")};
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    EXPECT_EQ(PageDescriptors(*e), (QStringList{"TC1", "TW1", "DWL", "DRN", "DWQ"}))
        << "an unknown descriptor and a sub data type are dropped";
    Close(e);
    // The order line still names TW1 at this point, so the test also shows that hiding a type
    // outranks naming it. The first editor is closed beforehand because the pages are built on
    // opening.
    DatabaseType("TW1")->SetOption(mdtob_Hidden, true);
    e = Open(MesPoint(QStringLiteral("Demo 1")));
    EXPECT_EQ(PageDescriptors(*e), (QStringList{"TC1", "DWL", "DRN", "DWQ"}))
        << "a hidden data type gets no page";
    // The order sits in the configuration object, not in the editor, so closing the editor
    // wouldn't undo it.
    QuarvoConfig()->DatTypesOrder.clear();
}

// From "QueryMesEditCount" points on the user is asked; No loads nothing.
TEST_F(MesEditor, ManyMeasuringPointsAreLoadedOnlyWhenTheUserSaysSo)
{
    TYOMDB_MesQuery* query = LevelsQuery();
    // The limits in the table are chosen around exactly three points; with another count they
    // would no longer test the boundary.
    ASSERT_EQ(query->Count(), 3);
    // Limit 3 asks because 3 points reach it, limit 4 doesn't because 3 stay below it, and limit 0
    // switches the question off although 3 is more than 0. Rows is -1 when nothing was loaded,
    // which differs from a loaded but empty grid.
    const struct {
        int Limit;
        QList<int> Answers;
        bool Asked;
        int Rows;
    } cases[] = {{3, {mrNo}, true, -1}, {3, {mrYes}, true, 755}, {4, {}, false, 755}, {0, {}, false, 755}};
    for (const auto& c : cases) {
        ConfigureDatabase(c.Limit);
        // Messages and answers are reset for each pass, so the count below covers this opening
        // alone. Where no question is expected the answer list stays empty.
        Dialogs.Shown.clear();
        Dialogs.Answers = c.Answers;
        TMES_Editor* e = Open(query);
        EXPECT_EQ(Dialogs.Count(QStringLiteral("The query returned 3 measurement points.")), c.Asked ? 1 : 0)
            << c.Limit;
        EXPECT_EQ(Rows(*e), c.Rows) << c.Limit;
        // After No the page itself still exists; its hint panel explains why there is no grid, so
        // the user isn't left with a blank page.
        if (c.Rows < 0) {
            EXPECT_FALSE(e->ActivePage()->HintPanel->isHidden());
            EXPECT_TRUE(
                e->ActivePage()->HintPanel->Caption().contains(QStringLiteral("interrupted by user")));
        }
        Close(e);
    }
}

TEST_F(MesEditor, ThePageShownLastOpensNextTime)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    // The demo's three data types lead, then the tests'.
    ASSERT_TRUE(Tabs(*e)->RequestIndex(3));
    // The tab index counts from zero: DWL is 0, DRN 1, DWQ 2 and TW1 3. The three rows also show
    // that the page loaded its records when it was activated.
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QStringLiteral("TW1"));
    EXPECT_EQ(Rows(*e), 3);
    Close(e);
    EXPECT_EQ(RegReadString(QStringLiteral("ChildWindows\\MesEdit"), QString(),
                            QStringLiteral("LastDataType"), QString()),
              QStringLiteral("TW1"));
    // This time no tab is requested. Without a stored type the editor opens on the water levels,
    // so TW1 can only come from the setting.
    e = Open(MesPoint(QStringLiteral("Demo 1")));
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QStringLiteral("TW1"));
}

TEST_F(MesEditor, ACtrlOrAltLetterActivatesThePageOfThatShortCut)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    // The keys are sent to the table inside the page, where the focus sits during work, so the
    // editor has to catch the short cut although a child widget receives it.
    QTableView* grid = View(*e)->TableView();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QuarvoDemoWaterLevelType) << "no page has Ctrl+Q";
    QTest::keyClick(grid, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QuarvoDemoWaterLevelType) << "TW1's is Ctrl+W";
    QTest::keyClick(grid, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QStringLiteral("TW1"));
    // The page control must follow the short cut as well, so that the selected tab and the active
    // data type agree.
    EXPECT_EQ(e->EditorPages()->currentIndex(), 3);
    EXPECT_EQ(Rows(*e), 3);
}

// The stored programme is found by its entry's tag; one that no longer
// exists (or a laboratory contract outside laboratory mode) shows all
// parameters and stores "NULL".
TEST_F(MesEditor, TheStoredProgrammeChoosesTheFields)
{
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    // TW1 has the parameters PH, COND, TURB and NOTE. "UsedCols" leaves out TURB because no loaded
    // record has a value in it. Stored and Shown differ where the tag isn't the caption, as with
    // "UsedCols" and "<used parameters>". The last two rows can't be resolved: they show all four
    // parameters and their stored tag is replaced by "NULL".
    const struct {
        const char* Stored;
        const char* Shown;
        QStringList Fields;
        const char* StoredAfter;
    } cases[] = {
        {"NULL", "<all parameters>", {"PH", "COND", "TURB", "NOTE"}, "NULL"},
        {"Field", "Field", {"PH", "NOTE"}, "Field"},
        {"(A) early", "(A) early", {"TURB"}, "(A) early"},
        {"UsedCols", "<used parameters>", {"PH", "COND", "NOTE"}, "UsedCols"},
        {"Gone", "<all parameters>", {"PH", "COND", "TURB", "NOTE"}, "NULL"},
        {"LabOrder", "<all parameters>", {"PH", "COND", "TURB", "NOTE"}, "NULL"},
    };
    for (const auto& c : cases) {
        RegWriteString(key, QStringLiteral("TW1"), QStringLiteral("MesProg"), QString::fromLatin1(c.Stored));
        // With the group tabs on, the columns would be limited to the first tab and NOTE would be
        // missing from the full list, so the groups are switched off to compare whole programmes.
        RegWriteBool(key, QStringLiteral("TW1"), QStringLiteral("ShowStfGrp"), false);
        // Makes TW1 the page that opens, so its stored programme is applied during the opening
        // itself, with no change of tab.
        RegWriteString(key, QString(), QStringLiteral("LastDataType"), QStringLiteral("TW1"));
        TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
        ASSERT_EQ(e->ActiveDataType()->Descriptor(), QStringLiteral("TW1"));
        EXPECT_EQ(e->ActivePage()->CBMesProgram->currentText(), QString::fromLatin1(c.Shown)) << c.Stored;
        EXPECT_EQ(ParameterColumns(*e), c.Fields) << c.Stored;
        // Read while the editor is still open: an unusable tag must be replaced during the
        // opening, not first on closing.
        EXPECT_EQ(RegReadString(key, QStringLiteral("TW1"), QStringLiteral("MesProg"), QString()),
                  QString::fromLatin1(c.StoredAfter))
            << c.Stored;
        Close(e);
    }
    // Without a value in any record the used parameters are none: the hint.
    RegWriteString(key, QuarvoDemoWaterLevelType, QStringLiteral("MesProg"), QStringLiteral("UsedCols"));
    // The loop left TW1 as the last data type, so it has to be changed, or the programme stored
    // for the water levels would not be applied.
    RegWriteString(key, QString(), QStringLiteral("LastDataType"), QuarvoDemoWaterLevelType);
    // Demo 3's measuring point has no water levels.
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 3")));
    // With no parameter to show, no grid is created; the pointer is null and the hint takes its
    // place.
    EXPECT_EQ(e->EditGrid(), nullptr);
    EXPECT_FALSE(e->ActivePage()->HintPanel->isHidden());
    EXPECT_TRUE(
        e->ActivePage()->HintPanel->Caption().startsWith(QStringLiteral("No parameters are specified")));
}

TEST_F(MesEditor, ChoosingAProgrammeStoresItAndRebuildsThePage)
{
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    RegWriteString(key, QString(), QStringLiteral("LastDataType"), QStringLiteral("TW1"));
    RegWriteBool(key, QStringLiteral("TW1"), QStringLiteral("ShowStfGrp"), false);
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    // The same pointer serves both choices below, so rebuilding the page must keep this combo box
    // and replace only what depends on the programme.
    TQuarvoCBDropDownList* programmes = e->ActivePage()->CBMesProgram;
    const int lab = programmes->findText(QStringLiteral("Lab"));
    ASSERT_GE(lab, 0);
    // setCurrentIndex doesn't emit activated, which Qt reserves for a choice by the user, so the
    // signal is emitted by hand. The index comes first, so that a handler reading the current
    // entry finds the new one.
    programmes->setCurrentIndex(lab);
    emit programmes->activated(lab);
    EXPECT_EQ(ParameterColumns(*e), QStringList{"COND"});
    EXPECT_EQ(RegReadString(key, QStringLiteral("TW1"), QStringLiteral("MesProg"), QString()),
              QStringLiteral("Lab"));
    // The second choice goes from a named programme to one of the built-in entries and checks that
    // its tag is stored, not the caption in angle brackets.
    const int used = programmes->findText(QStringLiteral("<used parameters>"));
    programmes->setCurrentIndex(used);
    emit programmes->activated(used);
    EXPECT_EQ(RegReadString(key, QStringLiteral("TW1"), QStringLiteral("MesProg"), QString()),
              QStringLiteral("UsedCols"));
}

// A tab for each parameter group that holds a field of the programme.
TEST_F(MesEditor, TheParameterGroupTabsOfTheProgramme)
{
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    RegWriteString(key, QString(), QStringLiteral("LastDataType"), QStringLiteral("TW1"));
    // PH, COND and TURB lie in "Field values", NOTE in "Notes". "Field" holds PH and NOTE, so it
    // gets both tabs and the first one shows PH alone. "Lab" holds just COND, so "Notes" is left
    // out, yet its single tab stays visible. With the groups off there are no tabs and both fields
    // of "Field" stand side by side.
    const struct {
        const char* Programme;
        bool Groups;
        QStringList Tabs;
        QStringList Fields;
    } cases[] = {
        {"Field", true, {"Field values", "Notes"}, {"PH"}},
        {"Lab", true, {"Field values"}, {"COND"}},
        {"NULL", true, {"Field values", "Notes"}, {"PH", "COND", "TURB"}},
        {"Field", false, {}, {"PH", "NOTE"}},
    };
    for (const auto& c : cases) {
        RegWriteString(key, QStringLiteral("TW1"), QStringLiteral("MesProg"),
                       QString::fromLatin1(c.Programme));
        RegWriteBool(key, QStringLiteral("TW1"), QStringLiteral("ShowStfGrp"), c.Groups);
        // Clears the remembered group, so the pass begins on the first tab and not on one left by
        // an earlier pass.
        RegWriteString(key, QStringLiteral("TW1"), QStringLiteral("ParameterGroup"), QString());
        TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
        TMES_EditorPage* page = e->ActivePage();
        QStringList tabs;
        for (int i = 0; i < page->StfGroups->count(); ++i)
            tabs << page->StfGroups->tabText(i);
        EXPECT_EQ(tabs, c.Tabs) << c.Programme;
        EXPECT_EQ(page->StfGroups->isVisibleTo(page), !c.Tabs.isEmpty()) << c.Programme;
        EXPECT_EQ(ParameterColumns(*e), c.Fields) << c.Programme;
        Close(e);
    }
    // The second tab shows its group, and is the one stored.
    RegWriteString(key, QStringLiteral("TW1"), QStringLiteral("MesProg"), QStringLiteral("Field"));
    RegWriteBool(key, QStringLiteral("TW1"), QStringLiteral("ShowStfGrp"), true);
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    ASSERT_TRUE(e->ActivePage()->StfGroups->RequestIndex(1));
    // Index 1 is "Notes", and NOTE is the one field of this programme in it. What is stored is the
    // group's key "G2", not the caption of the tab, so renaming a tab's text would not lose the
    // choice.
    EXPECT_EQ(ParameterColumns(*e), QStringList{"NOTE"});
    EXPECT_EQ(RegReadString(key, QStringLiteral("TW1"), QStringLiteral("ParameterGroup"), QString()),
              QStringLiteral("G2"));
    // Switching the groups off shows every field of the programme again.
    e->ActivePage()->ShowStfGroups->click();
    EXPECT_EQ(ParameterColumns(*e), (QStringList{"PH", "NOTE"}));
    // The default passed is true, so a missing setting would fail here; the click must really have
    // written false.
    EXPECT_FALSE(RegReadBool(key, QStringLiteral("TW1"), QStringLiteral("ShowStfGrp"), true));
}

// A value the field refuses keeps the record being edited: one message,
// and neither the page nor the programme can be left.
TEST_F(MesEditor, ARefusedValueKeepsTheEditorOnItsPage)
{
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    Click(*e, 102);
    ASSERT_TRUE(e->IsInEditMode());
    // The text has the form of a date, but February has no 31st, so it is the value and not the
    // format that is refused.
    QWidget* editor = Type(*e, 1, "SMPDATE", QStringLiteral("31.02.2025"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    // Counted before the attempts to leave below, so a message raised by those can't hide a second
    // one from the refusal itself.
    EXPECT_EQ(Dialogs.Shown.size(), 1) << Dialogs.Shown.join(u'\n').toStdString();
    EXPECT_FALSE(Tabs(*e)->RequestIndex(1));
    EXPECT_EQ(e->ActiveDataType()->Descriptor(), QuarvoDemoWaterLevelType);
    EXPECT_FALSE(e->CanLeaveEdit(false, true));
    // The database still holds the 24 records it had, so the refused input has neither added nor
    // removed one.
    EXPECT_EQ(Stored().size(), 24u);
}

// The start parameters open the records they name with exactly the fields
// they name, and leave the user's settings as they were.
TEST_F(MesEditor, StartParametersShowTheirRecordsAndFieldsAndWriteNoSetting)
{
    // The settings are captured before the editor exists, so writes during opening, use and
    // closing would all show up in the comparison at the end.
    const auto before = SettingsFiles();
    TMES_Editor* e = OpenWithStartParams(
        StartText(QStringLiteral("TW1"), {Demo1, Demo2}, {"PH", "NOTE"}, QStringLiteral("GrpVisible=1\r\n")));
    ASSERT_NE(e->EditorPages(), nullptr);
    EXPECT_EQ(PageDescriptors(*e), QStringList{"TW1"});
    EXPECT_EQ(e->ActivePage()->CBMesProgram->currentText(), QStringLiteral("ad hoc"));
    // Three records of Demo 1 and one of Demo 2. Since two points are meant, the ID column has to
    // be there although no query node was opened.
    EXPECT_EQ(Rows(*e), 4);
    EXPECT_GE(Column(View(*e), "INVID"), 0);
    // GrpVisible=1 opens with the group tabs on, and PH and NOTE lie in different groups, so this
    // click is needed to see both. In an editor opened from a node the same click stores
    // ShowStfGrp; here it must not write anything.
    e->ActivePage()->ShowStfGroups->click();
    EXPECT_EQ(ParameterColumns(*e), (QStringList{"PH", "NOTE"}));
    // Records can be edited, not added.
    Click(*e, 102);
    EXPECT_FALSE(e->Button(122)->isEnabled());
    Click(*e, 102);
    Close(e);
    // Compared after Close, because closing is another moment at which settings could be written.
    EXPECT_EQ(SettingsFiles(), before);
    // The shared description never learnt the "ad hoc" programme.
    EXPECT_EQ(
        System->DATATYPE_ROOT_FindDataType(QStringLiteral("TW1"))->MESPROGRAM_Get(QStringLiteral("ad hoc")),
        nullptr);
}

TEST_F(MesEditor, StartParametersThatNameNothingShowNothing)
{
    // An empty object list raises an error instead of being read as no restriction, which could
    // otherwise load the records of all points.
    EXPECT_EQ(Raised(StartText(QStringLiteral("TW1"), {}, {"PH"})),
              QStringLiteral("The transferred object list may not be empty!"));
    // An object line that is neither a sample ID nor an INVID is refused, not loaded.
    EXPECT_EQ(Raised(StartText(QStringLiteral("TW1"), {Demo1 + QStringLiteral("' OR '1'='1")}, {"PH"})),
              Demo1 + QStringLiteral("' OR '1'='1 is not a valid Object-ID."));
    // Unlike the two cases above, an unknown data type raises nothing and shows no message; the
    // editor just stays without pages. The list is cleared so that earlier openings don't count.
    Dialogs.Shown.clear();
    TMES_Editor* e = OpenWithStartParams(StartText(QStringLiteral("NOPE"), {Demo1}, {"PH"}));
    EXPECT_EQ(e->EditorPages(), nullptr);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
}

// The login of the start parameters reaches no log and no message, and is
// gone once the database is open.
TEST_F(MesEditor, TheLoginOfTheStartParametersIsUsedOnceAndNeverLogged)
{
    // Declared outside the lambda, because the editor opened while logging is inspected
    // afterwards.
    TMES_Editor* e = nullptr;
    const QString log = DatabaseTest::LoggedSQL([&] {
        e = OpenWithStartParams(StartText(QStringLiteral("TW1"), {Demo1}, {"PH"}));
        // Reads the rows inside the logged section, so that loading the records belongs to the log
        // as well.
        Rows(*e);
    });
    // An empty log would pass the next check without proving anything.
    ASSERT_FALSE(log.isEmpty());
    EXPECT_FALSE(log.contains(QStringLiteral("S3cr3t!")));
    EXPECT_EQ(Rows(*e), 3);
    EXPECT_TRUE(e->StartParams.Password().isEmpty());
    EXPECT_TRUE(e->StartParams.UserName().isEmpty());
    // The raw text is kept along with the parsed fields, so emptying those alone would leave the
    // password readable here.
    EXPECT_FALSE(e->StartParams.Text().contains(QStringLiteral("S3cr3t!")));
    for (const QString& shown : Dialogs.Shown + Errors)
        EXPECT_FALSE(shown.contains(QStringLiteral("S3cr3t!")));
}

TEST_F(MesEditor, TheRecordToJumpToIsFocusedWhenItIsLoaded)
{
    // The map is ordered by ID, so rbegin gives the highest of the three. The 999999 used further
    // down must not be among the stored IDs.
    const std::map<qint64, TStoredRecord> stored = Stored(QStringLiteral("TW1"));
    ASSERT_EQ(stored.size(), 3u);
    const qint64 last = stored.rbegin()->first;
    TMES_Editor* e = OpenWithStartParams(
        StartText(QStringLiteral("TW1"), {Demo1}, {"PH"}, QStringLiteral("JumpToSMPID=%1\r\n").arg(last)));
    ASSERT_NE(View(*e)->FocusedQuarvoRecord(), nullptr);
    EXPECT_EQ(View(*e)->FocusedQuarvoRecord()->GetValue(mrf_SMPID).toLongLong(), last);
    Close(e);
    e = OpenWithStartParams(
        StartText(QStringLiteral("TW1"), {Demo1}, {"PH"}, QStringLiteral("JumpToSMPID=999999\r\n")));
    // Accepts the first row as well as a negative index, that is, no focused record.
    EXPECT_LE(View(*e)->FocusedQuarvoRecordIndex(), 0)
        << "an ID that is not loaded leaves the focus at the top";
}

// Each editor has its own dictionary of the ID texts: closing one leaves
// the other's.
TEST_F(MesEditor, TwoEditorsKeepTheirOwnIDTexts)
{
    // Both editors load the same query, so their ID texts are the same and only the dictionary
    // descriptor keeps them apart. With a shared descriptor, closing the first would take the
    // texts away from the second.
    TMES_Editor* first = Open(LevelsQuery(), CWT_MESEditor);
    TMES_Editor* second = Open(LevelsQuery(), CWT_GTEditor);
    ASSERT_NE(first->InvidDictionaryDescriptor(), second->InvidDictionaryDescriptor());
    // Both names are copied before the first editor is closed, since it must not be asked for
    // anything afterwards.
    const QString kept = second->InvidDictionaryDescriptor();
    const QString gone = first->InvidDictionaryDescriptor();
    ASSERT_NE(Dictionaries->LoadedDictionary(kept), nullptr);
    ASSERT_NE(Dictionaries->LoadedDictionary(gone), nullptr);
    Close(first);
    EXPECT_EQ(Dictionaries->LoadedDictionary(gone), nullptr);
    const TYClass_Dictionary* texts = Dictionaries->LoadedDictionary(kept);
    ASSERT_NE(texts, nullptr);
    EXPECT_EQ(texts->SEARCH_DefaultLong(Demo1, false), QStringLiteral("Demo 1"));
    // The status bar names the focused record's point.
    View(*second)->SetFocusedQuarvoRecordIndex(1);
    EXPECT_EQ(second->StatusText(1), QStringLiteral(" Demo 1"));
}

// A typed value runs the data type's formulas (the system's: the database
// keeps none) for the record at once.
TEST_F(MesEditor, ATypedValueIsCalculatedByTheDataTypesFormulas)
{
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    RegWriteString(key, QString(), QStringLiteral("LastDataType"), QStringLiteral("TW1"));
    RegWriteBool(key, QStringLiteral("TW1"), QStringLiteral("ShowStfGrp"), false);
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    Click(*e, 102);
    // Typed with a decimal comma. The input 7,5 must reach the formula as a number: COND then
    // shows 750,00, a hundred times the value, in the same notation.
    QWidget* editor = Type(*e, 0, "PH", QStringLiteral("7,5"));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    Turn();
    EXPECT_EQ(Cell(*e, 0, "COND"), QStringLiteral("750,00"));
    // The cell the formula writes is marked.
    TQuarvoCxTableView* view = View(*e);
    TYClass_Record* record = view->RecordOfViewRow(0);
    const int cond = view->QuarvoTable()->FindFieldIndex(QStringLiteral("COND"));
    // The draw handler changes these variables in place. The background is therefore set to white
    // again before the second call, or a colour left by the first could pass for its result.
    QColor back = Qt::white, text;
    QString font;
    QFont style;
    e->GGrid_OnCellDrawOptions(view, record, view->QuarvoTable()->FieldDefs()->Field(cond), cond, true, back,
                               text, font, style);
    EXPECT_EQ(back, QColor(226, 237, 245));
    back = Qt::white;
    e->GGrid_OnCellDrawOptions(view, record, view->QuarvoTable()->FieldDefs()->Field(cond), cond, false, back,
                               text, font, style);
    EXPECT_EQ(back, QColor(242, 248, 251));
}

// New records take their defaults from the options of the data type.
TEST_F(MesEditor, ANewRecordTakesItsDefaults)
{
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    const QString dwl = QuarvoDemoWaterLevelType;
    // The previous record's time is 08:00. The first two rows copy it; the third uses the fast
    // input with one hour, so 08:00 becomes 09:00. LevelCopied is false throughout: the measured
    // level must not be carried over, whichever way the other fields are filled.
    const struct {
        const char* Case;
        bool Query;
        int Defaults;
        bool FastInput;
        const char* Time;
        bool LevelCopied;
    } cases[] = {
        // The level has no default of its own: the data type's defaults empty it.
        {"the previous record with its point, the ID column shown", true, 3, false, "08:00", false},
        {"the previous record, the point of the node", false, 2, false, "08:00", false},
        {"an hour after the previous record", false, 0, true, "09:00", false},
    };
    for (const auto& c : cases) {
        RegWriteInteger(key, dwl, QStringLiteral("Defaults"), c.Defaults);
        RegWriteBool(key, dwl, QStringLiteral("FastInput"), c.FastInput);
        // Written in every pass, but it takes effect only with FastInput on, as the unchanged
        // 08:00 of the first two cases shows.
        RegWriteInteger(key, dwl, QStringLiteral("FastInput_Hour"), 1);
        // The two branches have different pointer types, and the conditional operator needs a
        // common one, hence the casts to the base class.
        TMES_Editor* e = Open(c.Query ? static_cast<TYOM_Elementar*>(LevelsQuery())
                                      : static_cast<TYOM_Elementar*>(MesPoint(QStringLiteral("Demo 1"))));
        Click(*e, 102);
        TQuarvoCxTableView* view = View(*e);
        // A new record is inserted in front of the focused one. With row 5 focused, the record in
        // row 4 becomes its predecessor and the source of its defaults, so that record is fetched
        // before the insertion.
        view->SetFocusedQuarvoRecordIndex(5);
        TYClass_Record* before = view->RecordOfViewRow(4);
        Click(*e, 122);
        TYClass_Record* added = view->FocusedQuarvoRecord();
        ASSERT_NE(added, nullptr) << c.Case;
        ASSERT_EQ(view->GetPreviousQuarvoRecord(added), before) << c.Case;
        EXPECT_EQ(added->GetValue(mrf_INVID), Demo1) << c.Case;
        // The new record has no ID of its own yet; copying the predecessor's would make two
        // records claim the same one.
        EXPECT_TRUE(added->GetValue(mrf_SMPID).isEmpty()) << c.Case;
        const int level = view->QuarvoTable()->FindFieldIndex(QStringLiteral("WLEVEL"));
        EXPECT_EQ(added->GetValue(level) == before->GetValue(level), c.LevelCopied) << c.Case;
        EXPECT_EQ(TimeToHMStr(added->GetValueTime(mrf_SMPTIME)), QString::fromLatin1(c.Time)) << c.Case;
        EXPECT_EQ(added->GetValue(mrf_SMPDATE), before->GetValue(mrf_SMPDATE)) << c.Case;
        Close(e);
    }
}

// In laboratory mode the user edits only the values of his laboratory's
// parameters that hold a value, whose work is not yet validated.
TEST_F(MesEditor, LaboratoryModeEditsOnlyOpenValuesOfTheLaboratorysParameters)
{
    const QString key = QStringLiteral("ChildWindows\\MesEdit");
    RegWriteString(key, QString(), QStringLiteral("LastDataType"), QStringLiteral("TW1"));
    RegWriteBool(key, QStringLiteral("TW1"), QStringLiteral("ShowStfGrp"), false);
    // The right and the laboratory of the two fields must both be in place before the editor
    // opens, because its columns and buttons are settled then. TURB and NOTE get no laboratory and
    // so drop out.
    TYClass_UserRight* right = Db().UserRights()->AddRight();
    right->SetTyp(urk_LabParams);
    right->SetVal(QStringLiteral("LAB1"));
    for (const char* field : {"PH", "COND"})
        DatabaseType("TW1")
            ->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(field))
            ->SetField_Lab(QStringLiteral("LAB1"));
    TMES_Editor* e = Open(MesPoint(QStringLiteral("Demo 1")));
    EXPECT_EQ(ParameterColumns(*e), (QStringList{"PH", "COND"})) << "the laboratory's parameters only";
    EXPECT_GE(e->ActivePage()->CBMesProgram->findText(QStringLiteral("<Laboratory contract>")), 0);
    Click(*e, 102);
    EXPECT_FALSE(e->ButtonShown(122)) << "records are the laboratory's to fill, not to add";
    EXPECT_FALSE(e->ButtonShown(124));
    TQuarvoCxTableView* view = View(*e);
    TYClass_Record* record = view->RecordOfViewRow(0);
    const int ph = view->QuarvoTable()->FindFieldIndex(QStringLiteral("PH"));
    const int cond = view->QuarvoTable()->FindFieldIndex(QStringLiteral("COND"));
    // The checks below need one field with a value and one without, both belonging to the
    // laboratory. If the demo data changed, they would test nothing, so the test stops here.
    ASSERT_FALSE(record->GetValue(ph).isEmpty());
    ASSERT_TRUE(record->GetValue(cond).isEmpty());
    // Editing ends between condition "2" and "3". The colour is a separate matter: "2" is tinted
    // although the cell can still be edited, so a tint must not be read as a lock.
    const struct {
        const char* Condition;
        bool Editable;
        QColor Background;
    } cases[] = {{"", true, QColor(Qt::white)},
                 {"2", true, QColor(250, 255, 210)},
                 {"3", false, QColor(230, 255, 230)},
                 {"5", false, QColor(210, 210, 255)}};
    for (const auto& c : cases) {
        // The condition belongs to the single value, not to the record, and the two checks that
        // follow must see the change at once, without reloading.
        record->GetValueExtWrite(ph)->SetMesCond(QString::fromLatin1(c.Condition));
        EXPECT_EQ(view->State_CanEditCell(record, ph), c.Editable) << c.Condition;
        QColor back = Qt::white, text;
        QString font;
        QFont style;
        e->GGrid_OnCellDrawOptions(view, record, view->QuarvoTable()->FieldDefs()->Field(ph), ph, true, back,
                                   text, font, style);
        EXPECT_EQ(back, c.Background) << c.Condition;
    }
    // COND belongs to the laboratory just like PH, so here it is the missing value alone that
    // locks the cell.
    EXPECT_FALSE(view->State_CanEditCell(record, cond)) << "an empty value is not the user's";
    EXPECT_FALSE(view->State_CanEditCell(record, mrf_SMPID));
    QColor grey;
    EXPECT_TRUE(
        e->GGrid_OnCellXColor(view, record, view->QuarvoTable()->FieldDefs()->Field(cond), cond, grey));
    EXPECT_EQ(grey, QColor(192, 192, 192));
    // PH still carries condition "5" from the last pass and is locked, yet it isn't greyed: grey
    // marks the cell without a value, not each cell that can't be edited.
    EXPECT_FALSE(e->GGrid_OnCellXColor(view, record, view->QuarvoTable()->FieldDefs()->Field(ph), ph, grey));
    // The laboratory contract: the parameters in which -77 stands.
    record->SetValue(cond, QStringLiteral("-77.00"));
    // Only COND holds -77 now, so the contract shows COND and leaves out PH. The entry can be
    // chosen because this editor is in laboratory mode; outside it the stored tag "LabOrder" falls
    // back to all parameters.
    TQuarvoCBDropDownList* programmes = e->ActivePage()->CBMesProgram;
    const int contract = programmes->findText(QStringLiteral("<Laboratory contract>"));
    programmes->setCurrentIndex(contract);
    emit programmes->activated(contract);
    EXPECT_EQ(ParameterColumns(*e), QStringList{"COND"});
}
