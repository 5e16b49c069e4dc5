// The mixed samples of a project, through the method handler on a new
// SQLite database; the modal runner and the selection dialog's runner play
// the user.
#include "commands/projects/Dlg_SamplesSelect.h"
#include "commands/projects/LocationCommandsTestSupport.h"
#include "commands/projects/Meth_DBSampleMixer.h"
#include "commands/projects/Meth_DBSampleMixerRules.h"

#include "core/TY_Resources.h"
#include "data/tables/TYClass_TableDescription.h"
#include "model/dbobjecttypes/TQuarvoObjectTypeDatabaseServices.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace ProjectTest;

namespace {

// Sets up two object types on the new database, PROBE for boreholes and SMPMIXED for mixed
// samples, which share the sample table SSGPROBE. Tests of the rules alone build their tables with
// Table and need no stored data; tests of the window store boreholes with NewBorehole and act
// inside Mix. Checks on the database follow after Mix has returned, when the window is done.
class SampleMixer : public LocationCommands {
protected:
    void SetUp() override
    {
        // The base class comes first: Types, PrjID and the database used below are its part.
        LocationCommands::SetUp();
        // Boreholes with samples, and the mixed samples with their own
        // sample record and their members.
        AddType(QStringLiteral("PROBE"), QStringLiteral("Sampled borehole"), true);
        AddType(QStringLiteral("SMPMIXED"), QStringLiteral("Mixed sample"), true);
        // A sample table starts with the fields of the sample register.
        TYClass_TableStructure* samples = AddTable(QStringLiteral("PROBE"), QStringLiteral("SSGPROBE"), 9,
                                                   {"INVID"}, {"INVZBEG", "INVZEND"});
        // INVNAME, PART and STATUS are what the entry texts and the filters of OfferedSamples read
        // beside the INVID and the two values INVZBEG and INVZEND.
        for (const char* field : {"INVNAME", "PART", "STATUS"})
            samples->FieldDefs()->AddField(QString::fromLatin1(field), QStringLiteral("C"), 40, 0, 0, 0,
                                           QString::fromLatin1(field));
        samples->Description()->SetTab_InvestigationType(QStringLiteral("PRB"));
        // The sample table was added for PROBE; naming it among the core tables of SMPMIXED lets a
        // mixed sample hold its own sample record in the same table. NewMixedSample asks for that
        // table by this name.
        Types->FindObjectType(QStringLiteral("SMPMIXED"))
            ->CoreTableNames()
            ->AddString(QStringLiteral("SSGPROBE"));
        // MEMBER and STATUS, words of the program's reserved list, are
        // field names of the shipped type.
        AddTable(QStringLiteral("SMPMIXED"), QStringLiteral("SMPMIXMB"), 20, {"MEMBERNOTE", "MEMBER"});
        // Stands last because it works on SMPMIXED, whose core table and member table have to be
        // declared by then.
        OBJECT_PrepareLinkedObjectTypes(Database(), QStringLiteral("SMPMIXED"), nullptr, 0, 0, 0, PrjID);
    }
    // A borehole with its samples (name, status, part); its ID.
    qint32 NewBorehole(const QString& Name, std::initializer_list<std::array<const char*, 3>> Samples)
    {
        // The location has to exist before its samples, as its ID goes into each INVID and into
        // each row.
        const qint32 id = NewLocation(Name, QStringLiteral("PROBE"));
        TYDOBASDatabase& link = Link(*Geo);
        const QString table = link.YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_SSGPROBE"));
        int n = 0;
        // n counts from 1 in the order given, so the first sample of location 1 ends in 0001PRB001
        // and the second in 0001PRB002. Tests refer to samples by this position.
        for (const auto& [name, status, part] : Samples) {
            ++n;
            AddRow(id, QStringLiteral("SSGPROBE"),
                   {{"INVID", SampleINVID(id, n)},
                    {"INVNAME", QString::fromLatin1(name)},
                    {"PART", QString::fromLatin1(part)},
                    {"INVZBEG", QStringLiteral("1.0")},
                    {"INVZEND", QStringLiteral("2.0")}});
            // STATUS is written by a statement of its own, after AddRow has made the row, and
            // finds that row by the same INVID.
            link.ExecuteSQL(QStringLiteral("UPDATE %1 SET STATUS = :S WHERE INVID = :I").arg(table),
                            {{QStringLiteral("S"), QString::fromLatin1(status)},
                             {QStringLiteral("I"), SampleINVID(id, n)}});
        }
        return id;
    }
    // Location 2 and sample 1 give the project ID followed by 0002PRB001, both numbers padded with
    // zeros. MixedSampleMembers reads the location back from characters 7 to 10, so the padding to
    // four digits matters.
    QString SampleINVID(qint32 Location, int N) const
    {
        return PrjID + QStringLiteral("%1PRB%2")
                           .arg(Location, 4, 10, QLatin1Char('0'))
                           .arg(N, 3, 10, QLatin1Char('0'));
    }
    // The texts in the order shown, so that a comparison checks sorting and content at once.
    QStringList Items(const QListWidget& List) const
    {
        QStringList items;
        for (int i = 0; i < List.count(); ++i)
            items << List.item(i)->text();
        return items;
    }
    // The window on the project; Play does what the user does.
    void Mix(const std::function<void(TSampleMixer&)>& Play)
    {
        // Has to be set before Start, which opens the window and hands it to this runner. Play is
        // captured by reference and serves this one call; each Mix puts in its own.
        Runner = [&](TQuarvoMethodForm& Form) {
            // The cast to a reference throws when the form is of another class, so a wrong window
            // cannot pass unnoticed.
            Play(dynamic_cast<TSampleMixer&>(Form));
            return 0;
        };
        Start(CWT_SampleMixer, Project);
    }
    // A table of the given fields, one row per line of values.
    static QuarvoPtr<TYClass_Table> Table(const QStringList& Fields, const QList<QStringList>& Rows)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        for (const QString& f : Fields)
            table->FieldDefs()->AddField(f, QStringLiteral("C"), 40, 0);
        for (const QStringList& row : Rows) {
            TYClass_Record* r = table->AppendRecord();
            for (int i = 0; i < row.size(); ++i)
                r->SetValue(i, row.at(i));
        }
        return table;
    }
};

}  // namespace

// Each case gives the SHORTNAMEs present and the number expected next. The two cases with a
// deletion show that a gap lower down is not reused while the number after the last one is. In the
// last case a comparison as texts would put "9" above "10" and offer 10 a second time.
TEST_F(SampleMixer, TheNextNumberIsOneMoreThanTheLargest)
{
    struct Case {
        QStringList ShortNames;
        qint32 Next;
    };
    const Case cases[] = {
        {{}, 1},
        {{"MIP1", "MIP2", "MIP3"}, 4},
        {{"MIP2", "MIP3"}, 4},    // 1 deleted
        {{"MIP1", "MIP2"}, 3},    // 3 deleted
        {{"MIPx", "MIP"}, 1},     // no integer counts 0
        {{"MIP9", "MIP10"}, 11},  // numbers, not texts
    };
    for (const Case& c : cases) {
        QList<QStringList> rows;
        for (const QString& name : c.ShortNames)
            rows << QStringList{name};
        // The case has no name of its own, so its SHORTNAMEs are printed on failure.
        EXPECT_EQ(NextMixedSampleNumber(*Table({"SHORTNAME"}, rows)), c.Next)
            << c.ShortNames.join(u',').toStdString();
    }
}

// Looks first at the object that NewMixedSample builds in memory, then at what the window stores.
// The location part of the INVID is 0000 in the first half and a real location number in the
// second.
TEST_F(SampleMixer, TheFirstMixedSampleIsMIP1WithItsOwnSampleRecord)
{
    QuarvoPtr<TYClass_QuarvoObject> fresh = NewMixedSample(Database(), PrjID, 1);
    EXPECT_EQ(fresh->GENDATA_GetFieldContent(QStringLiteral("SHORTNAME")), QStringLiteral("MIP1"));
    EXPECT_EQ(fresh->GENDATA_GetLongName(), QStringLiteral("MP 1"));
    const TYClass_Table* own = fresh->TABLES_FindTable(QStringLiteral("SSGPROBE"));
    ASSERT_TRUE(own);
    ASSERT_EQ(own->GetRecordCount(), 1);
    const TYClass_Record* record = own->GetRecord(0);
    EXPECT_EQ(record->GetValue(own->FindFieldIndex(QStringLiteral("INVID"))),
              PrjID + QStringLiteral("0000PRB001"));
    EXPECT_EQ(record->GetValue(own->FindFieldIndex(QStringLiteral("INVNAME"))), QStringLiteral("MP 1"));
    EXPECT_EQ(record->GetValue(own->FindFieldIndex(QStringLiteral("PART"))), QStringLiteral("mip"));
    EXPECT_EQ(fresh->TABLES_FindTable(QStringLiteral("SMPMIXMB")), nullptr) << "empty tables removed";

    // Made before the mixed sample, the borehole takes location 1, so the mixed sample is stored
    // as 2. Its sample also makes sure that the list of mixed samples does not pick up ordinary
    // ones.
    NewBorehole(QStringLiteral("B 1"), {{{"P 1", "NEU", ""}}});
    Mix([&](TSampleMixer& F) {
        EXPECT_EQ(F.windowTitle(), GetResString(7942));
        EXPECT_TRUE(Items(*F.LB_MixedSamples).isEmpty());
        // With nothing in either list there is nothing to delete, so both buttons start disabled.
        EXPECT_FALSE(F.BtnDelete->isEnabled());
        EXPECT_FALSE(F.BtnDeleteMembers->isEnabled());
        F.BtnCreate->click();
        EXPECT_EQ(Items(*F.LB_MixedSamples), QStringList({"MP 1"}));
        // The new entry is selected at once, and that enables the delete button checked next.
        EXPECT_EQ(F.LB_MixedSamples->currentRow(), 0);
        EXPECT_TRUE(F.BtnDelete->isEnabled());
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG"),
                   QStringLiteral("SHORTNAME = 'MIP1' AND LOCTYPE = 'SMPMIXED'")),
              1);
    // Stored as location 2, its sample record renumbered with it.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_SSGPROBE"), QStringLiteral("INVID = :I AND PART = 'mip'"),
                   {{QStringLiteral("I"), PrjID + QStringLiteral("0002PRB001")}}),
              1);
}

// Runs through the numbers in one window: 1 to 3 are created and 1 is deleted, so the next is 4;
// then 4 is deleted and 4 is given again, because 3 is the largest once more. Every step depends
// on the list the one before it left.
TEST_F(SampleMixer, NumbersFollowTheLargestAfterDeletionsAndTheLastDeletionEmptiesBothLists)
{
    Mix([&](TSampleMixer& F) {
        for (int i = 0; i < 3; ++i)
            F.BtnCreate->click();
        EXPECT_EQ(Items(*F.LB_MixedSamples), QStringList({"MP 1", "MP 2", "MP 3"}));
        F.LB_MixedSamples->setCurrentRow(0);
        // The answer stays in force for the later questions until it is set again, which is why
        // the second deletion needs none of its own.
        Dialogs.Answer = mrYes;
        F.BtnDelete->click();
        EXPECT_EQ(Dialogs.LastDefaultPos, 2) << "No the default";
        EXPECT_TRUE(ShownWith(QStringLiteral("Do you really want to delete the mixed sample 'MP 1'")));
        EXPECT_EQ(F.LB_MixedSamples->currentRow(), 0) << "the entry at the same position";
        F.BtnCreate->click();
        EXPECT_EQ(Items(*F.LB_MixedSamples), QStringList({"MP 2", "MP 3", "MP 4"}));
        // Row 2 is MP 4 here, the largest number; deleting it makes 3 the largest.
        F.LB_MixedSamples->setCurrentRow(2);
        F.BtnDelete->click();
        F.BtnCreate->click();
        EXPECT_EQ(Items(*F.LB_MixedSamples).last(), QStringLiteral("MP 4")) << "3 is the largest again";
        // With No as the answer the click must leave all three entries in place.
        Dialogs.Answer = mrNo;
        F.BtnDelete->click();
        EXPECT_EQ(F.LB_MixedSamples->count(), 3);
        Dialogs.Answer = mrYes;
        // Ends only if each deletion leaves another entry selected for the next click; the count
        // falls from 3 to 0.
        while (F.LB_MixedSamples->count() > 0)
            F.BtnDelete->click();
        EXPECT_EQ(F.LB_Members->count(), 0);
        EXPECT_FALSE(F.BtnDelete->isEnabled());
        EXPECT_FALSE(F.BtnDeleteMembers->isEnabled());
    });
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_LOCREG"), QStringLiteral("LOCTYPE = 'SMPMIXED'")), 0);
}

// Works on tables in memory. The five rows cover a status in lower case, a status other than NEU,
// and a PART written "MIP" although the filter says "mip"; the row with that PART must be missing
// from both results, although its status is NEU.
TEST_F(SampleMixer, OnlyNewSamplesAreOfferedNeverMixedSamplesOrMembers)
{
    const auto locations = Table({"LOCID", "LONGNAME"}, {{"1", "B 1"}, {"2", "B 2"}});
    const auto samples = Table({"INVID", "INVNAME", "PART", "STATUS", "LOCID", "INVZBEG", "INVZEND"},
                               {{"AB00010001PRB001", "P 1", "", "NEU", "1", "1.0", "2.0"},
                                {"AB00010001PRB002", "P 2", "", "neu", "1", "2.0", "3.0"},
                                {"AB00010002PRB001", "P 3", "", "ALT", "2", "0.5", "1.2"},
                                {"AB00010003PRB001", "MP 1", "MIP", "NEU", "3", "", ""},
                                {"AB00010002PRB002", "P 4", "", "NEU", "2", "4", "5"}});
    // Drops the INVIDs, so the comparisons look at the texts and their order.
    const auto texts = [](const QList<TSampleEntry>& Entries) {
        QStringList list;
        for (const TSampleEntry& e : Entries)
            list << e.Text;
        return list;
    };
    EXPECT_EQ(
        texts(OfferedSamples(*samples, *locations, {}, true, QStringLiteral("PART"), QStringLiteral("mip"))),
        QStringList({"B 1: P 1 (1.0-2.0)", "B 1: P 2 (2.0-3.0)", "B 2: P 4 (4-5)"}));
    // Without OnlyNew P 3 with status ALT comes in, and P 2 is missing because its INVID is in
    // Exclude.
    EXPECT_EQ(texts(OfferedSamples(*samples, *locations, {QStringLiteral("AB00010001PRB002")}, false,
                                   QStringLiteral("PART"), QStringLiteral("mip"))),
              QStringList({"B 1: P 1 (1.0-2.0)", "B 2: P 3 (0.5-1.2)", "B 2: P 4 (4-5)"}));
}

// Adds two members through the selection dialog, removes one, then deletes the sample of the other
// behind the program's back. The second window has to cope with a member record that points to no
// sample.
TEST_F(SampleMixer, MembersAreAddedAndRemovedAndAGoneSampleShowsItsINVID)
{
    // P 2 is ALT, so it appears only after the choice of all samples, and P 3 with "neu" shows
    // that case does not matter.
    const qint32 b1 = NewBorehole(QStringLiteral("B 1"), {{{"P 1", "NEU", ""}}, {{"P 2", "ALT", ""}}});
    const qint32 b2 = NewBorehole(QStringLiteral("B 2"), {{{"P 3", "neu", ""}}});
    int dialogs = 0;
    // Plays the user in the selection dialog. It is called once for each click on the button for
    // adding, and dialogs tells the first call from the second.
    SamplesSelectRunner() = [&](TDlgSamplesSelect& D) {
        ++dialogs;
        EXPECT_EQ(D.windowTitle(), GetResString(7949));
        EXPECT_EQ(D.Lb_Title->text(), GetResString(7948));
        EXPECT_TRUE(D.RB_OnlyNew->isChecked());
        const QStringList offered = Items(*D.LB_Samples);
        if (dialogs == 1) {
            // The values were stored as 1.0 and 2.0; read from the database they show as 1 and 2,
            // unlike in the tables built in memory.
            EXPECT_EQ(offered, QStringList({"B 1: P 1 (1-2)", "B 2: P 3 (1-2)"}));
            D.RB_All->setChecked(true);
            EXPECT_EQ(Items(*D.LB_Samples),
                      QStringList({"B 1: P 1 (1-2)", "B 1: P 2 (1-2)", "B 2: P 3 (1-2)"}))
                << "the mixed sample's own record never";
            // Rows 0 and 2 of the full list are P 1 and P 3, which leaves P 2 out.
            D.LB_Samples->item(0)->setSelected(true);
            D.LB_Samples->item(2)->setSelected(true);
        } else {
            // P 1 and P 3 are members by now and P 2 is not new, so nothing is left to offer.
            EXPECT_EQ(offered, QStringList()) << "members are not offered again";
        }
        D.BtnOK->click();
        return D.result();
    };
    Mix([&](TSampleMixer& F) {
        F.BtnCreate->click();
        F.BtnAddMembers->click();
        EXPECT_EQ(Items(*F.LB_Members), QStringList({"B 1: P 1 (1-2)", "B 2: P 3 (1-2)"}));
        EXPECT_TRUE(F.BtnDeleteMembers->isEnabled());
        // The second opening adds nothing; it is there for the check of the empty list above.
        F.BtnAddMembers->click();
        F.LB_Members->setCurrentRow(0);
        F.BtnDeleteMembers->click();
        EXPECT_EQ(Items(*F.LB_Members), QStringList({"B 2: P 3 (1-2)"}));
    });
    EXPECT_EQ(dialogs, 2);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    // P 1 was removed and P 3 stays, so one member record is left, that of the sample of the
    // second borehole.
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_SMPMIXMB")), 1);
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_SMPMIXMB"), QStringLiteral("MEMBER = :M"),
                   {{QStringLiteral("M"), SampleINVID(b2, 1)}}),
              1);

    // The member's sample goes: the member is listed by its INVID and can
    // still be removed.
    Link(*Geo).ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE INVID = :I")
                              .arg(Link(*Geo).YDO_GetSchemaPrefixTabName(QStringLiteral("LOC_SSGPROBE"))),
                          {{QStringLiteral("I"), SampleINVID(b2, 1)}});
    Mix([&](TSampleMixer& F) {
        // The member shows without a click in the list of mixed samples, so the window has
        // selected the one mixed sample itself.
        EXPECT_EQ(Items(*F.LB_Members), QStringList({SampleINVID(b2, 1)}));
        F.LB_Members->setCurrentRow(0);
        F.BtnDeleteMembers->click();
        EXPECT_EQ(F.LB_Members->count(), 0);
        EXPECT_FALSE(F.BtnDeleteMembers->isEnabled());
    });
    EXPECT_EQ(Rows(*Geo, QStringLiteral("LOC_SMPMIXMB")), 0);
    // The runner above refers to the local dialogs, so it has to be replaced before this test
    // ends; the new one simply runs the dialog.
    SamplesSelectRunner() = [](TDlgSamplesSelect& D) { return D.exec(); };
    Q_UNUSED(b1);
}
