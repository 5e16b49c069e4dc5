/*
 * Checks the import of sequence files at three levels: the helper functions that choose names,
 * files and reductions, the import run against a real project database, and the import form driven
 * through its controls. The fixtures build on each other: DataSeqImport adds the two sequence
 * tables, a one-series filter and an empty group to the project fixture, and DataSeqImportWindow
 * adds the stored filters and the object tree. Results are mostly read back from the database and
 * not from the run, so a test sees what was really saved. A failing file ends a run but keeps what
 * was imported before it, which is checked both for the run alone and through the form.
 */
#include "ui/editors/object/QuarvoDataSeqImport.h"
#include "ui/editors/object/Quarvo_ObjectEditor.h"
#include "ui/editors/object/TMethImportSon2Loc.h"

#include "commands/projects/LocationCommandsTestSupport.h"
#include "core/EQuarvoError.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/queries/object/TYClass_YQQuery.h"
#include "model/queries/object/TYClass_YQResult.h"

#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"
#include "ui/main/TYOMDB_Objects.h"
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

TEST(DataSeqImportChoice, NamesFilesReductionsAndFolders)
{
    // The object name is the file name without its folder and its last extension, cut to 40
    // characters: "a.b.txt" keeps "a.b", and the 50 characters here lose their last ten.
    const QString fifty = QString(50, QLatin1Char('x'));
    for (auto [path, name] :
         {std::pair{QStringLiteral("/data/B-17 final.txt"), QStringLiteral("B-17 final")},
          std::pair{QStringLiteral("/d/") + fifty + QStringLiteral(".csv"), fifty.left(40)},
          std::pair{QStringLiteral("/d/a.b.txt"), QStringLiteral("a.b")}})
        EXPECT_EQ(DataSeqImportObjectName(path), name) << path.toStdString();

    // The first file of the list wins; the other stays for the protocol.
    QStringList files = {QStringLiteral("/d/B1.txt"), QStringLiteral("/d/b1.csv"),
                         QStringLiteral("/d/C.txt")};
    // Each call removes the file it returns from the list. That is why the second request for "B1"
    // finds nothing, and why only C.txt is left at the end. An empty name matches no file.
    EXPECT_EQ(TakeDataSeqImportFile(files, QStringLiteral("B1")), QStringLiteral("/d/B1.txt"));
    EXPECT_EQ(TakeDataSeqImportFile(files, QStringLiteral("b1")), QStringLiteral("/d/b1.csv"));
    EXPECT_EQ(TakeDataSeqImportFile(files, QStringLiteral("B1")), QString());
    EXPECT_EQ(TakeDataSeqImportFile(files, QString()), QString());
    EXPECT_EQ(files, QStringList({QStringLiteral("/d/C.txt")}));

    // The reduction is never below 1; 0 and negative numbers are raised to it.
    for (auto [given, used] : {std::pair{-3, 1}, std::pair{0, 1}, std::pair{1, 1}, std::pair{7, 7}})
        EXPECT_EQ(DataSeqImportReduction(given), used) << given;

    QTemporaryDir dir;
    for (const char* name : {"b.PID", "a.pid", "c.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // A folder whose name fits the pattern must not be listed. It would make three entries for
    // "*.PID" and four for "*.*".
    QDir(dir.path()).mkdir(QStringLiteral("sub.pid"));
    // The pattern ignores case, and the result is sorted by name: b.PID was created first but
    // comes second.
    EXPECT_EQ(DataSeqImportFolderFiles(dir.path(), QStringLiteral("*.PID")),
              QStringList({dir.filePath(QStringLiteral("a.pid")), dir.filePath(QStringLiteral("b.PID"))}));
    EXPECT_EQ(DataSeqImportFolderFiles(dir.path(), QStringLiteral("*.*")).size(), 3);
}

TEST(DataSeqImportChoice, TheBaseLineDialogOfRostCanStopTheRun)
{
    QuarvoPtr<TYClass_DataSeqImportFilter> filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
    filter->SetDescriptor(QStringLiteral("ROSTSOND"));
    filter->SetReduction(4);
    double offered = -1;
    // The callback receives the suggested base line and may change it; returning false cancels.
    // The filter must then be as it was, so the 9 passed in does not replace its reduction of 4.
    EXPECT_FALSE(PrepareDataSeqImportFilter(*filter, 9, [&](double& Line) {
        offered = Line;
        return false;
    }));
    EXPECT_EQ(offered, 0.5);
    EXPECT_EQ(filter->Reduction(), 4);  // untouched by a cancelled run
    EXPECT_TRUE(PrepareDataSeqImportFilter(*filter, 0, [](double& Line) {
        Line = 1.25;
        return true;
    }));
    EXPECT_EQ(filter->RostBaseLine, 1.25);
    // The filter stores the 0 as given, while UsedReduction holds the 1 that the import works
    // with.
    EXPECT_EQ(filter->Reduction(), 0);
    EXPECT_EQ(filter->UsedReduction, 1);

    // For any filter but ROSTSOND no base line is asked for: the null callback is not called, and
    // RostBaseLine keeps the 0 set here.
    filter->SetDescriptor(QStringLiteral("SFLT0001"));
    filter->RostBaseLine = 0;
    EXPECT_TRUE(PrepareDataSeqImportFilter(*filter, 3, nullptr));
    EXPECT_EQ(filter->RostBaseLine, 0);
    EXPECT_EQ(filter->UsedReduction, 3);
}

// The project of the base fixture with tables for sequences, and a filter for files of two
// columns, depth and one series named "V". Group starts empty; the import of new files fills it,
// while the update test puts its objects in first.
class DataSeqImport : public ProjectTest::LocationCommands {
protected:
    void SetUp() override
    {
        // The base class comes first, because the tables are added to the project it sets up.
        LocationCommands::SetUp();
        // The register (SNDID at 2, SNDNAME at 3) and the values (SNDID,
        // DEPTH, SNDVALUE at 2 to 4) as the sequences expect them.
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSND"), 10, {}, {QStringLiteral("SNDID")})
            ->FieldDefs()
            ->AddField(QStringLiteral("SNDNAME"), QStringLiteral("C"), 40, 0, 0, 0, QStringLiteral("Name"));
        AddTable(QStringLiteral("DEMO"), QStringLiteral("DEMOSNV"), 11, {},
                 {QStringLiteral("SNDID"), QStringLiteral("DEPTH"), QStringLiteral("SNDVALUE")});
        Filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
        Filter->SetDescriptor(QStringLiteral("SFLT0001"));
        Filter->SetDecimalDelimiter(QStringLiteral("."));
        Filter->SetSeriesCount(1);
        Filter->SetSeriesName(0, QStringLiteral("V"));
        Filter->ImportDataSeqMode = idsqm_OverwriteExisting;
        Group = TY_Quarvo::CreateRoot<TYClass_YQQuery>();
        Group->SetQueryExecuteType(yqqet_group);
        Group->SetQueryResultType(yqqrt_loc);
        for (auto [id, text] :
             {std::pair{4076, "An import file was found for the following objects"},
              std::pair{4091, "No import file was found for the following objects"},
              std::pair{4093, "The following import files could not be linked to any object"},
              std::pair{2082, "The file %s could not be imported."}})
            Texts.Set(quint16(id), QString::fromLatin1(text));
    }
    // The default content is two lines of depth and value, so a file imported with it gives a
    // sequence of two points. This is the 2 the tests expect from SequencePoints.
    QString Write(const QString& Name, const QByteArray& Bytes = "1 5\r\n2 6\r\n")
    {
        const QString path = Dir.filePath(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return path;
    }
    // The depths of the object's sequence "V" once loaded, empty without one.
    int SequencePoints(qint32 ID)
    {
        // The object is loaded again from the database, so the count shows what was saved and not
        // what an import left in memory.
        QuarvoPtr<TYClass_QuarvoObject> object = Load(ID);
        const TYClass_Table* values = object->DATASEQ_FindTableByName(QStringLiteral("V"));
        return values ? values->GetRecordCount() : 0;
    }

    TestResourceTable Texts;
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_DataSeqImportFilter> Filter;
    QuarvoPtr<TYClass_YQQuery> Group;
};

TEST_F(DataSeqImport, FilesBecomeNamedObjectsOfTheGroup)
{
    // 50 characters, of which the object name keeps the first 40: the L and 39 sevens. The leading
    // L also fixes its place after "B-17 final" and "C" in the sorted names.
    const QString fifty = QStringLiteral("L") + QString(49, QLatin1Char('7'));
    QuarvoPtr<TYClass_QueryMethod_ImportDataSequences> run =
        TY_Quarvo::CreateRoot<TYClass_QueryMethod_ImportDataSequences>();
    run->ExecuteImportNewObjects(Database(), Group.get(), *Filter, QStringLiteral("DEMO"), PrjID,
                                 {Write(QStringLiteral("B-17 final.txt")),
                                  Write(fifty + QStringLiteral(".txt")), Write(QStringLiteral("C.dat"))});
    EXPECT_EQ(run->Imported, 3);
    ASSERT_EQ(Group->ObjectCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const TYClass_YQResultObject* result = Group->ObjectAt(i);
        SCOPED_TRACE(result->VisName().toStdString());
        QuarvoPtr<TYClass_QuarvoObject> object = Load(result->LocationID());
        EXPECT_EQ(object->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")),
                  object->GENDATA_GetFieldContent(QStringLiteral("LONGNAME")));
        EXPECT_EQ(SequencePoints(result->LocationID()), 2);
    }
    QStringList names = RegisterNames();
    names.sort();
    EXPECT_EQ(names, QStringList({QStringLiteral("B-17 final"), QStringLiteral("C"), fifty.left(40)}));
}

// The run stops at the missing second file. A.txt is already saved, counted and in the group, and
// none of that is undone; C.txt exists but is never reached.
TEST_F(DataSeqImport, AFileThatFailsEndsTheRunWithTheObjectsBeforeInTheGroup)
{
    QuarvoPtr<TYClass_QueryMethod_ImportDataSequences> run =
        TY_Quarvo::CreateRoot<TYClass_QueryMethod_ImportDataSequences>();
    const QString missing = Dir.filePath(QStringLiteral("gone.txt"));
    // The exception is caught by hand because its text has to name the file. ADD_FAILURE covers
    // the case that nothing is thrown.
    try {
        run->ExecuteImportNewObjects(
            Database(), Group.get(), *Filter, QStringLiteral("DEMO"), PrjID,
            {Write(QStringLiteral("A.txt")), missing, Write(QStringLiteral("C.txt"))});
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("The file %1 could not be imported.").arg(missing)))
            << e.Message().toStdString();
    }
    EXPECT_EQ(run->Imported, 1);
    EXPECT_EQ(Group->ObjectCount(), 1);
    EXPECT_EQ(RegisterNames(), QStringList({QStringLiteral("A")}));
}

TEST_F(DataSeqImport, ObjectsTakeTheFirstFileTheirLinkFieldNames)
{
    auto access = TY_Quarvo::CreateRoot<TYClass_DBData_Object>();
    const qint32 a = NewLocation(QStringLiteral("Obj A"));
    const qint32 b = NewLocation(QStringLiteral("Obj B"));
    // NOTE is the link field: its content is compared with the file names without extension. B1
    // will find a file, X9 will not.
    access->OBJECT_ReplaceObjectGeneralData(Database(), PrjID, a, {QStringLiteral("NOTE=B1")});
    access->OBJECT_ReplaceObjectGeneralData(Database(), PrjID, b, {QStringLiteral("NOTE=X9")});
    Group->QueryResult()->Objects()->AddLocationObject(PrjID, a, QStringLiteral("Obj A"));
    Group->QueryResult()->Objects()->AddLocationObject(PrjID, b, QStringLiteral("Obj B"));
    const QStringList files = {Write(QStringLiteral("B1.txt")), Write(QStringLiteral("b1.csv"))};
    const QString rule(60, QLatin1Char('_'));
    // The protocol has three sections with a rule of 60 underscores between them: objects with a
    // file, objects without one, and files left over. Objects are listed with the link field and
    // its content, files without their folder. b1.csv is left over because Obj A has already taken
    // B1.txt.
    const QStringList protocol = {
        QStringLiteral("An import file was found for the following objects:"),
        QString(),
        QStringLiteral("Obj A; NOTE: B1"),
        QString(),
        rule,
        QString(),
        QStringLiteral("No import file was found for the following objects:"),
        QString(),
        QStringLiteral("Obj B; NOTE: X9"),
        QString(),
        rule,
        QString(),
        QStringLiteral("The following import files could not be linked to any object:"),
        QString(),
        QStringLiteral("b1.csv")};
    QuarvoPtr<TYClass_QueryMethod_ImportDataSequences> run =
        TY_Quarvo::CreateRoot<TYClass_QueryMethod_ImportDataSequences>();
    // A check writes nothing.
    QStringList lines;
    // A null filter makes this a check only: the full protocol is written, but nothing is
    // imported.
    run->ExecuteUpdateObjects(Database(), *Group, QStringLiteral("NOTE"), lines, nullptr, files);
    EXPECT_EQ(lines, protocol);
    EXPECT_EQ(run->Imported, 0);
    EXPECT_EQ(SequencePoints(a), 0);

    // The same lines are passed again and must equal the protocol once more, so the run replaces
    // their content and does not append to it. The caller's file list is not used up by the check
    // either.
    run->ExecuteUpdateObjects(Database(), *Group, QStringLiteral("NOTE"), lines, Filter.get(), files);
    EXPECT_EQ(lines, protocol);
    EXPECT_EQ(run->Imported, 1);
    EXPECT_EQ(SequencePoints(a), 2);
    EXPECT_EQ(SequencePoints(b), 0);
}

// Adds what the import form needs: the stored filters, including a copy of Filter, the registered
// object editor and the expanded object tree.
class DataSeqImportWindow : public DataSeqImport {
protected:
    void SetUp() override
    {
        DataSeqImport::SetUp();
        // The filters get a folder of their own. Anything stored in Dir would be counted when the
        // form lists that folder. The set is released by FreeQuarvoDataSeqImportFilters in
        // TearDown; Defs only points to it.
        Defs = CreateQuarvoDataSeqImportFilters(FilterDir.path() + QLatin1Char('/'));
        auto* own = Defs->Filters()->AddClassToCollection<TYClass_DataSeqImportFilter>();
        own->AssignClass(Filter.get());
        // A stored reduction of 0 lets the test see that the form shows it as 1.
        own->SetReduction(0);
        OBJECT_PrepareLinkedObjectTypes(Database(), QStringLiteral("DEMO"), nullptr, 0, 0, 0, PrjID);
        RegisterQuarvoObjectEditor();
        Project->TreeViewUI_ExpandNode(false);
        Objects = Project->GetLocationsNode();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use Objects
        // without checking it.
        ASSERT_TRUE(Objects);
        Objects->TreeViewUI_ExpandNode(false);
    }
    // Undone in the reverse order of SetUp, with the project itself last.
    void TearDown() override
    {
        UnregisterQuarvoObjectEditor();
        FreeQuarvoDataSeqImportFilters();
        DataSeqImport::TearDown();
    }
    // Selects by the key under Qt::UserRole. A key that is not in the list leaves the selection as
    // it was, without a failure, so the checks after a call have to notice it.
    static void Pick(QListWidget& List, const QString& Data)
    {
        for (int i = 0; i < List.count(); ++i)
            if (List.item(i)->data(Qt::UserRole).toString() == Data) List.setCurrentRow(i);
    }

    QTemporaryDir FilterDir;
    TYClass_DataSeqImportFiltersDefs* Defs = nullptr;
    TYOMDB_Objects* Objects = nullptr;
};

TEST_F(DataSeqImportWindow, ARostFilterListsTheFolderAgainAndAFailedFileStillAddsTheGroup)
{
    Write(QStringLiteral("A.txt"));
    Write(QStringLiteral("s1.pid"), "");
    Write(QStringLiteral("S2.PID"), "");
    int reductionShown = -1;
    QStringList rostFiles;
    bool rostAsked = false;
    // The form is handled inside this function while Start runs. It captures the locals by
    // reference, so they are read only after Start has returned. The cast to a reference throws if
    // another form is opened.
    Runner = [&](TQuarvoMethodForm& Form) {
        auto& f = dynamic_cast<TMethImportSon2Loc&>(Form);
        EXPECT_EQ(f.ImportDataSeqType, ImportDataSeq_NewObjects);
        f.ListFolder(Dir.path());
        // All three files are listed at first. Picking the ROSTSOND filter next lists the folder
        // again and leaves only the two .pid files.
        EXPECT_EQ(f.FList.size(), 3);
        Pick(*f.FltDesc, QStringLiteral("ROSTSOND"));
        rostFiles = f.FList;
        // Cancel in the base-line dialog: no run at all.
        f.EditRostBaseLine = [&](double&) { return rostAsked = true, false; };
        Pick(*f.DescView, QStringLiteral("DEMO"));
        f.ButtonOK->click();
        EXPECT_EQ(f.LastImported, 0);

        Pick(*f.FltDesc, QStringLiteral("SFLT0001"));
        reductionShown = f.REReduk->value();
        // The list is set by hand to get a file that does not exist into the run. ShowChoice
        // follows because the fields are written directly, past the form's controls.
        f.FList = {Dir.filePath(QStringLiteral("A.txt")), Dir.filePath(QStringLiteral("gone.txt"))};
        f.Choose = 1;
        f.ShowChoice();
        EXPECT_TRUE(f.ButtonOK->isEnabled());
        f.ButtonOK->click();
        EXPECT_EQ(f.LastImported, 1);
        return 0;
    };
    const int groupsBefore = Objects->Count();
    Start(CWT_ImportSondis, Objects);
    ASSERT_EQ(Shown, 1);
    // S2.PID comes after s1.pid, so the order ignores case; by character code the capital S would
    // come first.
    EXPECT_EQ(rostFiles,
              QStringList({Dir.filePath(QStringLiteral("s1.pid")), Dir.filePath(QStringLiteral("S2.PID"))}));
    EXPECT_TRUE(rostAsked);
    EXPECT_EQ(reductionShown, 1) << "a reduction of 0 shows as 1";
    // Only A is registered: the cancelled run left no object behind, and the failed one kept its
    // first.
    EXPECT_EQ(RegisterNames(), QStringList({QStringLiteral("A")}));
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(Dir.filePath(QStringLiteral("gone.txt"))))
        << Errors.first().toStdString();
    EXPECT_TRUE(Errors.first().endsWith(QStringLiteral(": 1"))) << "the count imported";
    EXPECT_EQ(Objects->Count(), groupsBefore + 1) << "the group of what was imported";
}

}  // namespace
