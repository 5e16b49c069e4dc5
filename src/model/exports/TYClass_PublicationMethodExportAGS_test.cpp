/*
 * Builds small scenes of boreholes and fake layouts in memory, runs the AGS export on them and
 * reads the written files back. The bytes are judged in two ways: by exact text fragments, and by
 * a separate rule checker that reports faults by rule number. A test fills Query, Boreholes and
 * Layouts, has the method made or configured for a node, and then exports. Changes to the scene
 * after that step still count for the next run, and several tests rely on this. Messages of a run
 * collect in Messages, where warnings start with "W: ". The last fixture covers the description
 * types and needs no export.
 */
#include "model/exports/AgsExportTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/table/TY_Table.h"
#include "model/objects/TY_QuarvoObject.h"

#include <gtest/gtest.h>

using namespace AgsExportTest;

namespace {

// Latin-1 turns each byte into one character, so this cannot fail and offsets stay equal to byte
// offsets. Tests on non-ASCII characters compare the raw bytes instead, because UTF-8 sequences
// would come out split here.
QString Text(const QByteArray& B)
{
    return QString::fromLatin1(B);
}

class AgsExport : public AgsExportFixture {
protected:
    // Two boreholes: BH1 with two layers and an AtDefined sub-layer, BH2
    // with one layer.
    void TwoBoreholes()
    {
        // The numbers are layer bottoms; each layer starts where the one above ends, the first at
        // 0. So {1.5, 4.0} gives 0.00 to 1.50 and 1.50 to 4.00, and the sub-layer below lies
        // inside the second.
        TYClass_UGL_Borehole& b1 = AddBorehole(QStringLiteral("BH1"), 1, {1.5, 4.0});
        auto* sub = b1.LayerData()->Layer(1)->UGL_SubLayers()->AddClassToCollection<TYClass_UGL_SubLayer>();
        // 2.125 is exact in binary, so two decimals meet a true tie. The expected "2.12" pins
        // rounding to the even digit; rounding half up would give "2.13".
        sub->SetTop(2.125);
        sub->SetTopDefined(true);
        // Differs from the top on purpose: with AtDefined set, the row must repeat the top as its
        // base, so a "3.00" there would show that the flag was ignored.
        sub->SetBottom(3.0);
        sub->SetAtDefined(true);
        sub->SetDescription(QStringLiteral("Shell \"fragment\""));
        AddBorehole(QStringLiteral("BH2"), 2, {2.0});
    }
    // Utf8 has to match the Encoding the file was written with. Each call makes a new checker, so
    // no findings carry over from an earlier file.
    QList<AgsCheck::TFault> Faults(const QByteArray& B, bool Utf8 = false)
    {
        return AgsCheck::TChecker(Utf8).Check(B);
    }
};

TEST_F(AgsExport, TheFileOfAQueryPassesTheCheckerInBothVersions)
{
    TwoBoreholes();
    for (const char* config : {"AGSExport.AED", "AGSExport_4-1.AED"}) {
        // A new method for each configuration, so the second pass cannot inherit the version or
        // TRAN values of the first.
        MakeMethod(Query);
        Method->SetAGSVersion(Dir.filePath(Q(config)));
        QString error;
        EXPECT_EQ(Method->ExportToAGS(QString(), error, 0), 1);
        EXPECT_TRUE(error.isEmpty());
        const QByteArray bytes = Exported();
        const auto faults = Faults(bytes);
        EXPECT_TRUE(faults.isEmpty()) << config << "\n" << AgsCheck::TChecker::Describe(faults).toStdString();
        // These are neighbouring fields of the TRAN data row, at indices 6 to 8: the recipient,
        // then the two start values that the version test reads from the table.
        EXPECT_TRUE(Text(bytes).contains(QStringLiteral("\"Consultant\",\"|\",\"+\""))) << config;
        EXPECT_TRUE(
            Text(bytes).contains(QLatin1String(QByteArray(config).contains("4-1") ? "\"4.1\"" : "\"4.0\"")));
    }
}

TEST_F(AgsExport, BytesAreCRLFWithTwoDecimalsAndDoubledQuotes)
{
    TwoBoreholes();
    MakeMethod(Query);
    QString error;
    Method->ExportToAGS(QString(), error, 0);
    const QByteArray bytes = Exported();
    // Each CR LF contains one LF, so equal counts prove that no line ends in a bare LF.
    EXPECT_EQ(bytes.count("\n"), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_FALSE(bytes.startsWith("\r\n"));
    const QString t = Text(bytes);
    EXPECT_TRUE(t.startsWith(QStringLiteral("\"GROUP\",\"TRAN\"\r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral(
        "\"DATA\",\"BH1\",\"0.00\",\"1.50\",\"Layer 1 of BH1\",\"101\",\"\",\"\",\"Q\",\"SAND\",\"\"")))
        << t.toStdString();
    // An AtDefined sub-layer: base = top; 2.125 is written "2.12".
    EXPECT_TRUE(t.contains(QStringLiteral("\"DATA\",\"BH1\",\"2.12\",\"2.12\",\"Shell \"\"fragment\"\"\"")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("\"DATA\",\"2024-05-17\"")) ||
                t.contains(QStringLiteral("\"2024-05-17\"")));
    // The abbreviations of the legend and lexicon codes, once each, sorted,
    // padded to the six headings of the ABBR layout.
    EXPECT_EQ(t.count(QStringLiteral("\"DATA\",\"GEOL_LEG\",\"101\",\"Sand\",\"\",\"\"")), 1);
    // One row is expected however many layers and boreholes use the code, because repeats are
    // dropped when the abbreviations are collected.
    EXPECT_EQ(t.count(QStringLiteral("\"DATA\",\"GEOL_BGS\",\"SAND\"")), 1);
    // Sorting puts GEOL_BGS before GEOL_LEG, as B comes before L, although the GEOL row lists the
    // legend code first.
    EXPECT_LT(t.indexOf(QStringLiteral("\"GEOL_BGS\",\"SAND\"")),
              t.indexOf(QStringLiteral("\"GEOL_LEG\",\"101\"")));
}

TEST_F(AgsExport, AnUnmappableCharacterIsReportedAndUTF8IsASetting)
{
    // The two characters test different paths: ü exists in Windows-1252 as the byte FC, while Ω
    // has no place there.
    AddBorehole(QStringLiteral("Müller 1"), 1, {1.0});
    Boreholes[1]->LayerData()->Layer(0)->SetDescription(QStringLiteral("Ton Ω"));
    MakeMethod(Query);
    QString error;
    Method->ExportToAGS(QString(), error, 0);
    QByteArray bytes = Exported();
    EXPECT_TRUE(bytes.contains("\"M\xFCller 1\""));
    // One entry per file, holding that file's missing characters. The loss does not stop the
    // export: the file is still written, and the checker faults it under rule 1.
    EXPECT_EQ(Method->EncodingErrors, QStringList{QStringLiteral("Ω")});
    QStringList rules;
    for (const auto& f : Faults(bytes))
        rules.append(f.Rule);
    EXPECT_TRUE(rules.contains(QStringLiteral("1")));

    Method->Encoding = agsenc_UTF8;
    // The same method runs again, so the empty EncodingErrors below also proves that a run clears
    // the entries of the one before.
    Method->ExportToAGS(QString(), error, 0);
    bytes = Exported();
    EXPECT_TRUE(bytes.contains("\"M\xC3\xBCller 1\""));
    EXPECT_TRUE(Method->EncodingErrors.isEmpty());
    const auto faults = Faults(bytes, true);
    EXPECT_TRUE(faults.isEmpty()) << AgsCheck::TChecker::Describe(faults).toStdString();
}

TEST_F(AgsExport, TheVersionFollowsTheConfigurationsName)
{
    MakeMethod(Query);
    const struct {
        const char* Name;
        const char* Version;
    } cases[] = {{"/cfg/AGSExport_4-1.AED", "4.1"},
                 {"/cfg/agsexport_4-1.aed", "4.0"},
                 {"/cfg/AGSExport.AED", "4.0"},
                 {"/cfg/My AGSExport_4-1 copy.AED", "4.1"}};
    // The marker may stand anywhere in the name, as the copy shows, but its case must match: the
    // lower-case name falls back to 4.0.
    for (const auto& c : cases) {
        Method->SetAGSVersion(Q(c.Name));
        EXPECT_EQ(Method->AGSVersion(), Q(c.Version)) << c.Name;
    }
    // The TRAN table: ten fields in order, one record with its start values.
    const TYClass_Table* tran = Method->TRANTable();
    // Stops the test on a wrong field count, because the reads below use fixed field indices up to
    // 8.
    ASSERT_EQ(tran->FieldDefs()->Count(), 10);
    EXPECT_EQ(tran->GetRecordCount(), 1);
    EXPECT_EQ(Method->TRANRecord()->GetValue(0), QStringLiteral("0"));
    EXPECT_EQ(Method->TRANRecord()->GetValue(7), QStringLiteral("|"));
    EXPECT_EQ(Method->TRANRecord()->GetValue(8), QStringLiteral("+"));
}

TEST_F(AgsExport, GroupSelectionNeverBreaksTheFile)
{
    TwoBoreholes();
    // Entry 4 is the ABBR layout. The list must be prepared after this change, since it is built
    // from the layouts' names; the stars are taken off, so "**ABBR" is listed as "ABBR".
    Layouts->Entries[4].Layout.AgsExport = QStringLiteral("**ABBR");
    MakeMethod(Query);
    Method->UseBlockList = true;
    Method->PrepareBlockList();
    EXPECT_EQ(Method->BlockList(),
              (QStringList{"ABBR", "DETL", "GEOL", "LOCA", "PROJ", "TRAN", "TYPE", "UNIT"}));
    // TRAN unticked still writes TRAN; "**ABBR" with ABBR ticked writes its header.
    Method->SetGroupSelected(QStringLiteral("TRAN"), false);
    Method->SetGroupSelected(QStringLiteral("DETL"), false);
    EXPECT_FALSE(Method->IsGroupSelected(QStringLiteral("TRAN")));
    // ABBR was not ticked by hand, so this shows that it counts as selected once the list is
    // prepared, and that the lookup ignores the stars too.
    EXPECT_TRUE(Method->IsGroupSelected(QStringLiteral("**ABBR")));
    QString error;
    Method->ExportToAGS(QString(), error, 0);
    QByteArray bytes = Exported();
    EXPECT_TRUE(Text(bytes).startsWith(QStringLiteral("\"GROUP\",\"TRAN\"")));
    EXPECT_FALSE(Text(bytes).contains(QStringLiteral("\"GROUP\",\"DETL\"")));
    auto faults = Faults(bytes);
    EXPECT_TRUE(faults.isEmpty()) << AgsCheck::TChecker::Describe(faults).toStdString();

    // ABBR unticked: no ABBR group at all, and GEOL unticked leaves the
    // ground descriptions out (the user's choice; the LOCA codes then lack
    // their abbreviations).
    Method->SetGroupSelected(QStringLiteral("ABBR"), false);
    // DETL is still unticked from the first run, so this second file holds neither of the two
    // geology groups.
    Method->SetGroupSelected(QStringLiteral("GEOL"), false);
    Method->ExportToAGS(QString(), error, 0);
    bytes = Exported();
    EXPECT_FALSE(Text(bytes).contains(QStringLiteral("\"GROUP\",\"ABBR\"")));
    EXPECT_FALSE(Text(bytes).contains(QStringLiteral("\"DATA\",\"GEOL_LEG\"")));
    EXPECT_FALSE(Text(bytes).contains(QStringLiteral("\"GROUP\",\"GEOL\"")));
    EXPECT_TRUE(Text(bytes).startsWith(QStringLiteral("\"GROUP\",\"TRAN\"")));
}

TEST_F(AgsExport, AbbreviationsGetAHeaderWhenTheirLayoutWritesNone)
{
    TwoBoreholes();
    // With no lines from the ABBR layout, the export has to write the group's header itself before
    // it can add the collected rows.
    Layouts->Entries[4].Lines = [](const QList<IQuarvoPublicationNode*>&) { return QStringList(); };
    // The standard LOCA layout uses codes whose abbreviations come from the ABBR layout. As that
    // is now empty, a LOCA group with nothing but the ID keeps the checker's result about the
    // header alone.
    Layouts->Entries[5].Lines = [](const QList<IQuarvoPublicationNode*>& Objects) {
        QStringList out = {L({"GROUP", "LOCA"}), L({"HEADING", "LOCA_ID"}), L({"UNIT", ""}),
                           L({"TYPE", "ID"})};
        for (IQuarvoPublicationNode* o : Objects)
            out << QStringLiteral("\"DATA\",\"%1\"").arg(o->PublicationCaption());
        return out;
    };
    MakeMethod(Query);
    QString error;
    Method->ExportToAGS(QString(), error, 0);
    const QByteArray bytes = Exported();
    // The line end in the expected text matters: it proves that the header made by the export has
    // just these three headings, not the six of the standard layout.
    EXPECT_TRUE(
        Text(bytes).contains(QStringLiteral("\"HEADING\",\"ABBR_HDNG\",\"ABBR_CODE\",\"ABBR_DESC\"\r\n")));
    const auto faults = Faults(bytes);
    EXPECT_TRUE(faults.isEmpty()) << AgsCheck::TChecker::Describe(faults).toStdString();
}

TEST_F(AgsExport, ObjectsWithoutGroundDescriptionOrLegendWriteNoRowsOfTheirOwn)
{
    // Adds the node to the query but no entry to Boreholes. Without rows the two groups must be
    // missing altogether, not left as bare headers.
    Query.AddObject(QStringLiteral("Well"), 3);  // no ground description
    MakeMethod(Query);
    QString error;
    Method->ExportToAGS(QString(), error, 0);
    EXPECT_FALSE(Text(Exported()).contains(QStringLiteral("\"GROUP\",\"GEOL\"")));
    EXPECT_FALSE(Text(Exported()).contains(QStringLiteral("\"GROUP\",\"DETL\"")));

    // The false leaves out the legend. The layer still gets its GEOL row, with an empty legend
    // field, and no GEOL_LEG abbreviation may follow from it. The well stays in the query for this
    // run.
    AddBorehole(QStringLiteral("BH4"), 4, {3.0}, false);
    Method->ExportToAGS(QString(), error, 0);
    const QString t = Text(Exported());
    EXPECT_TRUE(t.contains(QStringLiteral("\"DATA\",\"BH4\",\"0.00\",\"3.00\",\"Layer 1 of BH4\",\"\",")));
    EXPECT_FALSE(t.contains(QStringLiteral("\"DATA\",\"GEOL_LEG\"")));
    const auto faults = Faults(Exported());
    EXPECT_TRUE(faults.isEmpty()) << AgsCheck::TChecker::Describe(faults).toStdString();
}

TEST_F(AgsExport, SingleFilesOfEqualNamesAreKeptApart)
{
    // The slash cannot be part of a file name and both objects share the caption, so the export
    // must replace the character and then keep the two names apart.
    AddBorehole(QStringLiteral("BH/1"), 1, {1.0});
    AddBorehole(QStringLiteral("BH/1"), 2, {2.0});
    AddBorehole(QStringLiteral("BH 3"), 3, {3.0});
    MakeMethod(Query);
    Method->UseSingleFiles = true;
    // With single files this is the folder, and the file names come from the objects.
    Method->ExportFileName = OutDir;
    QString error;
    EXPECT_EQ(Method->ExportToAGS(QString(), error, 0), 3);
    const QStringList files = ExportedFiles();
    ASSERT_EQ(files.size(), 3) << files.join(QLatin1Char('|')).toStdString();
    for (const QString& f : files) {
        const QByteArray bytes = Read(OutDir + f);
        // Each object has one layer and no sub-layer, so a third row would mean that another
        // object leaked into the file.
        EXPECT_EQ(Text(bytes).count(QStringLiteral("\"DATA\",\"BH")), 2)
            << f.toStdString();  // one LOCA, one GEOL
        const auto faults = Faults(bytes);
        EXPECT_TRUE(faults.isEmpty())
            << f.toStdString() << AgsCheck::TChecker::Describe(faults).toStdString();
    }
    // WrittenFiles keeps the order of the export, so index 1 is the second "BH/1", whose layer
    // ends at 2.00. If it had been mixed up with its twin, the file would show 1.00.
    EXPECT_TRUE(Text(Read(Method->WrittenFiles.at(1))).contains(QStringLiteral("\"2.00\"")));
}

TEST_F(AgsExport, SingleObjectModeWritesOnlyItsObjectAndSaysWhenItIsNotInTheQuery)
{
    TwoBoreholes();
    TNode* object = Query.Children[1].get();
    MakeMethod(*object);
    EXPECT_EQ(Method->ExportMode, em_singleObject);
    QString error;
    EXPECT_EQ(Method->ExportToAGS(object->PRJ_ID(), error, object->LOC_ID()), 1);
    const QString t = Text(Exported());
    EXPECT_TRUE(t.contains(QStringLiteral("\"DATA\",\"BH2\"")));
    EXPECT_FALSE(t.contains(QStringLiteral("\"DATA\",\"BH1\"")));

    // Removes the file of the first run, so that the empty folder below proves the second run
    // wrote nothing.
    QFile::remove(OutDir + QStringLiteral("export.ags"));
    EXPECT_EQ(Method->ExportToAGS(object->PRJ_ID(), error, 99), 0);
    EXPECT_TRUE(ExportedFiles().isEmpty());

    // The run says so instead of reporting success.
    TNode outside;
    outside.ClassID = QuarvoPublicationNode_Object;
    outside.Project = QStringLiteral("P100");
    outside.Location = 99;
    // The child is needed: an object node without result objects counts as its own one, and
    // location 99 would then be found. With the child at location 1, the search for 99 comes back
    // empty.
    outside.Children.push_back(std::make_unique<TNode>());
    outside.Children[0]->Caption = QStringLiteral("BH1");
    outside.Children[0]->Location = 1;
    Method->YOMClass = &outside;
    Method->RunAGSExport();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(QStringLiteral("W: "))) << Messages[0].toStdString();
}

TEST_F(AgsExport, AConfigurationThatWouldGiveAWrongFileIsRefusedBeforeTheRun)
{
    TwoBoreholes();
    MakeMethod(Query);
    QString error;
    Layouts->HasReport = false;
    EXPECT_THROW(Method->ExportToAGS(QString(), error, 0), EQuarvoError);
    Layouts->HasReport = true;
    // Legend codes are collected while GEOL is written, so an ABBR group placed before it would
    // lack their rows. The swap comes after MakeMethod, which shows that the order is checked at
    // each run.
    std::swap(Layouts->Entries[3], Layouts->Entries[4]);  // ABBR before GEOL
    // Caught by hand because the message is tested as well; EXPECT_THROW would check the type
    // alone.
    try {
        Method->ExportToAGS(QString(), error, 0);
        ADD_FAILURE() << "no error";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ABBR layout"))) << e.Message().toStdString();
    }
    // Covers both refusals: neither the missing report nor the wrong order may leave a file
    // behind.
    EXPECT_TRUE(ExportedFiles().isEmpty());
}

TEST_F(AgsExport, LayoutsThatBreakTheirGroupsAreTheRunsWarning)
{
    TwoBoreholes();
    // A LOCA layout whose IDs are not the objects' LONGNAME.
    Layouts->Entries[5].Lines = [](const QList<IQuarvoPublicationNode*>& Objects) {
        QStringList out = {L({"GROUP", "LOCA"}), L({"HEADING", "LOCA_ID"}), L({"UNIT", ""}),
                           L({"TYPE", "ID"})};
        // Writes the numbers 1 and 2 as IDs, while the GEOL and DETL rows carry BH1 and BH2, so
        // none of them finds its LOCA row.
        for (IQuarvoPublicationNode* o : Objects)
            out << QStringLiteral("\"DATA\",\"%1\"").arg(o->LOC_ID());
        return out;
    };
    // A PROJ layout without its TYPE row.
    Layouts->Entries[0].Lines = [](const QList<IQuarvoPublicationNode*>&) {
        return QStringList{L({"GROUP", "PROJ"}), L({"HEADING", "PROJ_ID"}), L({"UNIT", ""}),
                           L({"DATA", "P100"})};
    };
    MakeMethod(Query);
    QString error;
    // Unlike a wrong layout order, these faults do not stop the run: the file is written and
    // counted, and the faults come back in the error text.
    EXPECT_EQ(Method->ExportToAGS(QString(), error, 0), 1);
    EXPECT_TRUE(error.contains(QStringLiteral("PROJ: the group has no TYPE row."))) << error.toStdString();
    // Each ID is named once, although BH1 has two GEOL rows. DETL names BH1 alone, because BH2 has
    // no sub-layer.
    EXPECT_TRUE(error.contains(QStringLiteral("GEOL: LOCA_ID BH1, BH2 not in LOCA"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("DETL: LOCA_ID BH1 not in LOCA"))) << error.toStdString();
    // The checker sees the same faults in the file.
    QStringList rules = AgsCheck::TChecker().Rules(Exported());
    EXPECT_TRUE(rules.contains(QStringLiteral("10c")));
    EXPECT_TRUE(rules.contains(QStringLiteral("2b")));
    // The run shows it as its warning.
    Messages.clear();
    Method->RunAGSExport();
    ASSERT_EQ(Messages.size(), 1);
    EXPECT_TRUE(Messages[0].startsWith(QStringLiteral("W: PROJ"))) << Messages[0].toStdString();
}

TEST_F(AgsExport, AutomationSetsTheFileTheSourceAndTheTRANRow)
{
    TwoBoreholes();
    // The automation parameters belong to the collection, so the method has to be added to it and
    // configured there instead of coming from MakeMethod.
    QuarvoPtr<TYClass_PublicationMethods> methods = TY_Quarvo::CreateRoot<TYClass_PublicationMethods>();
    auto* m = methods->AddClassToCollection<TYClass_PublicationMethodExportAGS>();
    Configure(*m, Query);
    const QString file = OutDir + QStringLiteral("auto.ags");
    // One name=value pair per line, split at the first equals sign: TRAN_REM=a=b must arrive as
    // "a=b".
    methods->AutomationParams =
        QStringLiteral("FileName=%1\r\nAGSConfig=%2\r\nTRAN_PROD=Robot\r\nTRAN_REM=a=b")
            .arg(file, m->UsedConfigFile);
    ASSERT_TRUE(m->InAutomationMode());
    m->Execute();
    const QString t = Text(Read(file));
    // Production and remark come from the parameters, the date from the test's clock and the
    // version from the configuration's name. The number, "|" and "+" are the table's start values,
    // and fields without a parameter stay empty.
    EXPECT_TRUE(t.contains(
        QStringLiteral("\"DATA\",\"0\",\"2024-05-17\",\"Robot\",\"\",\"\",\"4.0\",\"\",\"|\",\"+\",\"a=b\"")))
        << t.toStdString();
    // No success box in automation.
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(AgsExport, AMissingLegendQueryIsTheRunsWarning)
{
    MakeMethod(Query);
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    QString error;
    // The failure has to come back as text that names the query, not as an exception, so that a
    // run can show it as its warning.
    Method->CalculateAGSLegend(*object, QStringLiteral("UGLT"), error);
    EXPECT_TRUE(error.contains(QStringLiteral("AGSLEGEND.YLQ"))) << error.toStdString();
}

// The frame's description types come from the loaded configuration of the
// database's ground-description structure, by standard, with their macros.
class AgsDescriptionTypes : public GroundDescriptionTest::TUGLObjectFixture {};

TEST_F(AgsDescriptionTypes, TheLoadedConfigurationGivesTheTypesInTheOrderOfItsStandards)
{
    AddDescriptionType(*Standard, "Field log", "$FIELD$");
    AddDescriptionType(*Standard, "Lab log", "$LAB$");
    TYClass_UGL_Conf_Standard* other = AddStandard(*Conf, 4, "EN");
    AddDescriptionType(*other, "Site", "$SITE$");
    Load();
    // The leading colons are needed: inside this test the plain name means the fixture class,
    // which hides the function of the same name.
    const QList<TQuarvoAgsDescriptionType> types = ::AgsDescriptionTypes(QStringLiteral("GEOLAY"), &Configs);
    QStringList shown;
    for (const TQuarvoAgsDescriptionType& t : types)
        shown << t.Name + u'=' + t.Macro;
    // The shown name is the standard's name, a space and the type's name. Both DIN types come
    // before the EN one, in the order they were added.
    EXPECT_EQ(shown, (QStringList{"DIN Field log=$FIELD$", "DIN Lab log=$LAB$", "EN Site=$SITE$"}));
    EXPECT_TRUE(::AgsDescriptionTypes(QStringLiteral("OTHER"), &Configs).isEmpty()) << "not loaded";
    EXPECT_TRUE(::AgsDescriptionTypes(QString(), &Configs).isEmpty());
    EXPECT_TRUE(::AgsDescriptionTypes(QStringLiteral("GEOLAY"), nullptr).isEmpty());
    EXPECT_TRUE(AgsGroundDescriptionDescriptor(nullptr).isEmpty());
}

}  // namespace
