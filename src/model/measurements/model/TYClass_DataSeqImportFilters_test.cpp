// The data-sequence import filters: the start-up over "SONIFLTR.SYS" in a
// temporary SYSLIB folder (current, older, damaged and missing files), the
// descriptors of new filters and the series of UNIPLOT files.
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/TSLegacyFile.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/LegacyBytes.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks the start-up of the import filter set, the numbering of new descriptors, lookups and
// series names. The tests put a file in a temporary folder, either saved from a set built with Add
// or written as raw bytes, then run CreateQuarvoDataSeqImportFilters over that folder. They
// compare the descriptors in list order, because kept filters stay in place and rebuilt ones go to
// the end. Start-up publishes its result as the set of the whole program, so TearDown frees it.
// The tests of numbering and series need no file and work on sets or filters of their own.
QStringList Descriptors(const TYClass_DataSeqImportFiltersDefs& ADefs)
{
    QStringList list;
    for (int i = 0; i < ADefs.Filters()->Count(); ++i)
        list << ADefs.Filters()->Filter(i)->Descriptor();
    return list;
}

// The test framework builds a new fixture for each test, so each gets its own empty folder, which
// goes away with the fixture. The registrations and the stream identifier are shared by the whole
// process.
class SoundingFilters : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterLegacyStreamClasses();
        ASSERT_TRUE(Dir.isValid());
        // The identifier is global and can be assigned through the same call, so a copy taken here
        // lets TearDown put it back and keeps one test from affecting the next.
        Saved = QuarvoStmIdf(u"Quarvo-SONFLT");
    }
    void TearDown() override
    {
        FreeQuarvoDataSeqImportFilters();
        QuarvoStmIdf(u"Quarvo-SONFLT") = Saved;
    }
    QString File(const QString& AName = QStringLiteral("SONIFLTR.SYS")) const { return Dir.filePath(AName); }
    // The file is closed when this returns, so a start-up that follows finds all the bytes on
    // disk. The assertion needs a void function and leaves only this helper.
    void Write(const QByteArray& ABytes, const QString& AName = QStringLiteral("SONIFLTR.SYS")) const
    {
        QFile f(File(AName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(ABytes);
    }
    // A missing file reads as empty bytes, just like an empty one. Tests that must tell the two
    // apart ask QFile::exists.
    QByteArray Read(const QString& AName = QStringLiteral("SONIFLTR.SYS")) const
    {
        QFile f(File(AName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TYClass_DataSeqImportFilter* Add(TYClass_DataSeqImportFiltersDefs& ADefs, const QString& ADescriptor)
    {
        auto* f = ADefs.Filters()->AddClassToCollection<TYClass_DataSeqImportFilter>();
        f->SetDescriptor(ADescriptor);
        // The display name is the descriptor in lower case, which differs from the resource texts,
        // so a test can see whether start-up replaced a filter or kept it.
        f->SetDisplayName(ADescriptor.toLower());
        return f;
    }

    QTemporaryDir Dir;
    TSTMIdf Saved;
    TestResourceTable Texts;
};

TEST_F(SoundingFilters, StartUpRebuildsTheSpecialFiltersWithoutRewritingTheFile)
{
    {
        auto defs = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
        // Three series are stored here, but the set after start-up must show one, which proves
        // that SONDUSER is rebuilt and not taken from the file.
        Add(*defs, QStringLiteral("SONDUSER"))->SetSeriesCount(3);
        TYClass_DataSeqImportFilter* mine = Add(*defs, QStringLiteral("SFLT0005"));
        mine->SetSeriesCount(2);
        mine->SetSeriesName(1, QStringLiteral("qc"));
        mine->SetDecimalDelimiter(QStringLiteral(","));
        // A UNIPLOT filter under another descriptor must give way to DUNIPLOT, and the lower-case
        // "rostsond" below to ROSTSOND.
        Add(*defs, QStringLiteral("UNIOLD"))->SetIsUniPlot(true);
        Add(*defs, QStringLiteral("rostsond"));
        defs->SaveImportFilterDefs(File());
    }
    const QByteArray before = Read();
    TYClass_DataSeqImportFiltersDefs* defs = CreateQuarvoDataSeqImportFilters(Dir.path());
    ASSERT_EQ(defs, QuarvoDataSeqImportFilters());
    EXPECT_EQ(Descriptors(*defs), (QStringList{"SONDUSER", "SFLT0005", "DUNIPLOT", "ROSTSOND"}));
    // The rebuilding happens in memory only: the file still holds UNIOLD and the three series of
    // SONDUSER.
    EXPECT_EQ(Read(), before);
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("SONIFLTR.SYS.bak"))));

    const TYClass_DataSeqImportFilter* user = defs->NeedFilter(QStringLiteral("sonduser"));
    EXPECT_EQ(user->DisplayName(), Texts.LookupResString(5928) + QStringLiteral("..."));
    ASSERT_EQ(user->SeriesCount(), 1);
    EXPECT_EQ(user->GetSeriesName(0), QStringLiteral("Series 1"));
    const TYClass_DataSeqImportFilter* mine = defs->GetFilterByDescriptor(QStringLiteral("sflt0005"));
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->GetSeriesName(0), QStringLiteral("Series 1"));
    EXPECT_EQ(mine->GetSeriesName(1), QStringLiteral("qc"));
    EXPECT_EQ(mine->GetDecimalDelimiterC(), QLatin1Char(','));
    const TYClass_DataSeqImportFilter* uniplot = defs->GetFilterByDescriptor(QStringLiteral("DUNIPLOT"));
    EXPECT_TRUE(uniplot->IsUniPlot());
    EXPECT_EQ((std::array{uniplot->DataStart(), uniplot->DepthColumn(), uniplot->Reduction()}),
              (std::array<qint16, 3>{4, 2, 1}));
    EXPECT_EQ(uniplot->SeriesCount(), 0);

    // The set as this version saves it comes back byte for byte.
    defs->SaveImportFilterDefs(File());
    const QByteArray written = Read();
    FreeQuarvoDataSeqImportFilters();
    // The second start reads a file that already holds the rebuilt filters and rebuilds them
    // again. Equal bytes show that this repeats without adding, moving or changing a filter.
    CreateQuarvoDataSeqImportFilters(Dir.path())->SaveImportFilterDefs(File(QStringLiteral("again.sys")));
    EXPECT_EQ(Read(QStringLiteral("again.sys")), written);
    EXPECT_EQ(Read(), written);
}

TEST_F(SoundingFilters, AFileThatDoesNotReadIsKeptAsideAndTheDefaultsTakeOver)
{
    struct Case {
        const char* name;
        QByteArray bytes;  // empty: no file
    };
    TSTMIdf newer = QuarvoStmIdf(u"Quarvo-SONFLT");
    const Case cases[] = {
        {"missing", {}},
        {"garbage", QByteArray("not a filter file at all")},
        {"cut after the header", TLegacyBytes().root(2008, "Quarvo-SONFLT", 1, 1).u8(1).bytes()},
        {"newer version", TLegacyBytes().root(2008, "Quarvo-SONFLT", 9, 0).i32(0).bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(File());
        // Start-up leaves the previous case's bytes under this name. Without the removal the
        // "missing" case, which expects nothing here, would read them.
        QFile::remove(File(QStringLiteral("SONIFLTR.SYS.damaged")));
        if (!c.bytes.isEmpty()) Write(c.bytes);
        // Start-up runs once per case with no free in between, so it has to read the folder anew
        // even while an earlier set exists.
        TYClass_DataSeqImportFiltersDefs* defs = CreateQuarvoDataSeqImportFilters(Dir.path());
        EXPECT_EQ(Descriptors(*defs),
                  (QStringList{"SONDUSER", "CPT3PARA", "CPT4PARA", "CPT5PARA", "DUNIPLOT", "ROSTSOND"}));
        const TYClass_DataSeqImportFilter* cpt5 = defs->NeedFilter(QStringLiteral("CPT5PARA"));
        EXPECT_EQ(cpt5->DisplayName(), Texts.LookupResString(21576));
        ASSERT_EQ(cpt5->SeriesCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(cpt5->GetSeriesDecimals(i), 3);
        // Series indexes count from 0, so this is the third series of CPT5PARA; the next check
        // takes the fourth of CPT4PARA.
        EXPECT_EQ(cpt5->GetSeriesName(2), Texts.LookupResString(21580));
        EXPECT_EQ(defs->NeedFilter(QStringLiteral("CPT4PARA"))->GetSeriesName(3),
                  Texts.LookupResString(21579));
        EXPECT_EQ(defs->NeedFilter(QStringLiteral("SONDUSER"))->GetSeriesDecimals(0), 2);
        // The defaults are not written out: after start-up there is no SONIFLTR.SYS at all, only
        // the file kept aside.
        EXPECT_FALSE(QFile::exists(File()));
        // In the "missing" case both sides are empty, as Read gives no bytes for a file that is
        // not there.
        EXPECT_EQ(Read(QStringLiteral("SONIFLTR.SYS.damaged")), c.bytes);
    }
    QuarvoStmIdf(u"Quarvo-SONFLT") = newer;
}

TEST_F(SoundingFilters, TheOlderFormIsConvertedAndSavedWithItsOriginalKept)
{
    TLegacyBytes b;
    b.root(2008, "Quarvo-SONFLT", 0, 0).i32(3);  // a plain list: the count, then the records
    // A user's filter of 3 columns, a free filter and an old UNIPLOT filter.
    b.id(2007).descr9("SFLT0001").text("Drill").i32(7).u8(0).i16(3).i16(3).i16(1).u8(',').i16(0);
    // A record carries sixteen decimals and sixteen names whatever its series count. Here the
    // decimals are 1 to 16, so with a count of 3 the first series must show 1 and the third 3.
    for (int i = 1; i <= 16; ++i)
        b.i16(qint16(i));
    b.text("qc").text("fs").text("u2");
    for (int i = 3; i < 16; ++i)
        b.text("");
    b.id(2007).descr9("SONDUSER").text("free").i32(0).u8(0).i16(2).i16(1).i16(1).u8('.').i16(4);
    for (int i = 0; i < 16; ++i)
        b.i16(2);
    for (int i = 0; i < 16; ++i)
        b.text("");
    b.id(2007).descr9("OLDUNI").text("uni").i32(0).u8(1).i16(4).i16(0).i16(2).u8('.').i16(1);
    for (int i = 0; i < 16; ++i)
        b.i16(0);
    for (int i = 0; i < 16; ++i)
        b.text("");
    Write(b.bytes());

    TYClass_DataSeqImportFiltersDefs* defs = CreateQuarvoDataSeqImportFilters(Dir.path());
    // OLDUNI is gone from the set in memory, replaced by DUNIPLOT at the end, though the converted
    // file still lists it.
    EXPECT_EQ(Descriptors(*defs), (QStringList{"SFLT0001", "SONDUSER", "DUNIPLOT", "ROSTSOND"}));
    const TYClass_DataSeqImportFilter* f = defs->NeedFilter(QStringLiteral("SFLT0001"));
    EXPECT_EQ(f->DisplayName(), QStringLiteral("Drill"));
    EXPECT_EQ(f->Options(), 7u);
    EXPECT_FALSE(f->IsUniPlot());
    // The record holds data start 3, depth column 1 and a closing 0; that 0 must come back as a
    // reduction of 1.
    EXPECT_EQ((std::array{f->DataStart(), f->DepthColumn(), f->Reduction()}),
              (std::array<qint16, 3>{3, 1, 1}));
    EXPECT_EQ(f->DecimalDelimiter(), QStringLiteral(","));
    ASSERT_EQ(f->SeriesCount(), 3);
    EXPECT_EQ((QStringList{f->GetSeriesName(0), f->GetSeriesName(1), f->GetSeriesName(2)}),
              (QStringList{"qc", "fs", "u2"}));
    EXPECT_EQ((std::array{f->GetSeriesDecimals(0), f->GetSeriesDecimals(2)}), (std::array{1, 3}));
    // The record stored 4, but SONDUSER is rebuilt at start-up and has a reduction of 1.
    EXPECT_EQ(defs->NeedFilter(QStringLiteral("SONDUSER"))->Reduction(), 1);

    // The original is kept; the file is now the current form of the
    // converted set (before its special filters were rebuilt).
    EXPECT_EQ(Read(QStringLiteral("SONIFLTR.SYS.bak")), b.bytes());
    // Loading straight into a set of its own skips the start-up rebuild, so this shows what is
    // really on disk.
    auto reread = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
    reread->LoadQuarvoClassFromFile(File(), true);
    EXPECT_FALSE(reread->LoadedLegacyForm());
    EXPECT_EQ(Descriptors(*reread), (QStringList{"SFLT0001", "SONDUSER", "OLDUNI"}));

    // A second start reads the current form and writes nothing.
    const QByteArray converted = Read();
    FreeQuarvoDataSeqImportFilters();
    CreateQuarvoDataSeqImportFilters(Dir.path());
    EXPECT_EQ(Read(), converted);
}

TEST_F(SoundingFilters, NewDescriptorsFollowTheLastUserFilterAndSkipNumbersInUse)
{
    struct Case {
        QStringList descriptors;
        const char* expected;
    };
    // Numbering goes on from the last numbered user filter in the list, not from the highest.
    // After SFLT0005, SFLT0002 the next is 3; if 3 is taken it is 4; and after 3, 4, 2 both 3 and
    // 4 are skipped, giving 5. Case is ignored, so "sflt0007" leads to 8, and descriptors without
    // a number, such as SFLTabcd or SFLT, are passed over.
    const Case cases[] = {
        {{}, "SFLT0001"},
        {{"SONDUSER", "CPT3PARA"}, "SFLT0001"},
        {{"SFLT0005", "SFLT0002"}, "SFLT0003"},
        {{"SFLT0005", "SFLT0002", "SFLT0003"}, "SFLT0004"},
        {{"SFLT0003", "SFLT0004", "SFLT0002"}, "SFLT0005"},
        {{"sflt0007", "SFLTabcd"}, "SFLT0008"},
        {{"SFLT0001", "SFLT"}, "SFLT0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptors.join(QLatin1Char(',')).toStdString());
        auto defs = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
        for (const QString& d : c.descriptors)
            Add(*defs, d);
        EXPECT_EQ(defs->GetNewDescriptor(), QLatin1String(c.expected));
    }
}

TEST_F(SoundingFilters, NamesLookupsAndSeries)
{
    auto defs = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFiltersDefs>();
    defs->InitDefaultFilters();
    // The stale entry must vanish, since GetFilterNames replaces the list it is given. Without the
    // flag it leaves out SONDUSER, hence five names and then six.
    QStringList names{QStringLiteral("stale")};
    defs->GetFilterNames(names, false);
    ASSERT_EQ(names.size(), 5);
    EXPECT_EQ(names.first(), Texts.LookupResString(21574) + QStringLiteral(" [CPT3PARA]"));
    EXPECT_FALSE(names.join(QString()).contains(QStringLiteral("SONDUSER")));
    defs->GetFilterNames(names, true);
    ASSERT_EQ(names.size(), 6);
    EXPECT_EQ(names.first(), Texts.LookupResString(5928) + QStringLiteral("... [SONDUSER]"));

    EXPECT_EQ(defs->GetFilterByDescriptor(QStringLiteral("cpt4para")), defs->Filters()->Filter(2));
    EXPECT_EQ(defs->GetFilterByDescriptor(QStringLiteral("XXXX")), nullptr);
    // An unknown descriptor gives null from GetFilterByDescriptor but raises an error from
    // NeedFilter.
    EXPECT_EQ(QuarvoErrorLinesOf([&] { defs->NeedFilter(QStringLiteral("XXXX")); }),
              QStringList{QStringLiteral("The importfilter 'XXXX' is not installed.")});

    TYClass_DataSeqImportFilter* f = defs->NeedFilter(QStringLiteral("SONDUSER"));
    f->SetSeriesCount(3);
    EXPECT_EQ(f->GetSeriesName(2), QStringLiteral("Series 3"));
    f->SetSeriesCount(1);
    EXPECT_EQ(f->SeriesCount(), 1);
    // With one series left, index 5 is out of range: reading gives an empty name and 0 decimals,
    // and writing is ignored.
    EXPECT_EQ(f->GetSeriesName(5), QString());
    EXPECT_EQ(f->GetSeriesDecimals(5), 0);
    f->SetSeriesName(5, QStringLiteral("ignored"));
    // A series with an empty name falls back to its numbered default, so the prefix below yields
    // "P-Series 1".
    f->SetSeriesName(0, QString());
    f->SeriesNamePrefix = QStringLiteral("P-");
    EXPECT_EQ(f->BuildSeriesName(f->GetImportSeries()->Serie(0)), QStringLiteral("P-Series 1"));
    EXPECT_TRUE(f->IsFreeFilter());
}

TEST_F(SoundingFilters, UniplotSeriesSplitTheirUnitAndNumberEqualNames)
{
    auto f = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
    f->SetSeriesCount(4);
    // The text after the comma is the unit, and blanks around both parts go: "temp ,K" becomes
    // "temp" and "K". Names are compared after the split and without regard to case, so "Temp" and
    // "temp" are numbered although their units differ. "pH" has no comma and gets an empty unit.
    const QStringList read{"Temp, °C", "temp ,K", "Depth, m", "pH"};
    for (int i = 0; i < read.size(); ++i)
        f->SetSeriesName(i, read[i]);
    f->CheckUniplotParamDescription();
    QStringList names, units;
    for (int i = 0; i < f->SeriesCount(); ++i) {
        names << f->GetSeriesName(i);
        units << f->GetImportSeries()->Serie(i)->UniplotParamDescription;
    }
    EXPECT_EQ(names, (QStringList{"Temp (1)", "temp (2)", "Depth", "pH"}));
    EXPECT_EQ(units, (QStringList{"°C", "K", "m", ""}));
}

}  // namespace
