// Test helpers of the GIS kernel: the fixture with the real string table,
// the table classes and a folder of its own that the coordinate-system
// registry reads its projection files from; small tables made in the test;
// and the independent tools of GDAL and PROJ (ogrinfo, gdalinfo, cs2cs),
// run as processes.
#pragma once

#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/resources/ResourcesTestSupport.h"
#include "gis/kernel/TGisCrs.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>

namespace KernelTest {

struct ToolResult {
    int ExitCode = -1;
    QString Out;
    QString Err;
};

// The tool's run; fails the test when it does not start or end in time.
inline ToolResult RunTool(const QString& Program, const QStringList& Arguments, const QByteArray& Input = {})
{
    QProcess process;
    process.start(Program, Arguments);
    ToolResult result;
    if (!process.waitForStarted(5000)) {
        ADD_FAILURE() << Program.toStdString() << " does not start";
        return result;
    }
    if (!Input.isEmpty()) process.write(Input);
    process.closeWriteChannel();
    if (!process.waitForFinished(20000)) {
        process.kill();
        ADD_FAILURE() << Program.toStdString() << " does not end";
        return result;
    }
    result.ExitCode = process.exitCode();
    result.Out = QString::fromUtf8(process.readAllStandardOutput());
    result.Err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// A field as (name, type letter, length, decimals).
struct FieldRow {
    const char* Name;
    const char* Type;
    int Length;
    int Decimals;
};

class KernelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoTablesClasses();
        ASSERT_TRUE(FFolder.isValid());
        ASSERT_TRUE(QDir().mkpath(ConfigFolder()));
        TGisCrsRegistry::Instance().SetConfigFolder(ConfigFolder());
    }
    void TearDown() override { TGisCrsRegistry::Instance().SetConfigFolder(QString()); }

    QString Path(const QString& Name) const { return FFolder.filePath(Name); }
    QString ConfigFolder() const { return FFolder.filePath(QStringLiteral("config")); }
    static QString Fixture(const QString& Name) { return QStringLiteral(QUARVO_TESTDATA "/") + Name; }
    // A fixture copied into the configuration folder.
    void AddProjectionFile(const QString& Fixture, const QString& Name = QString())
    {
        const QString target = ConfigFolder() + QLatin1Char('/') + (Name.isEmpty() ? Fixture : Name);
        ASSERT_TRUE(QFile::copy(KernelFixture::Fixture(Fixture), target));
    }

    static QuarvoPtr<TYClass_Table> MakeTable(std::initializer_list<FieldRow> Fields)
    {
        QuarvoPtr<TYClass_Table> table = TY_Quarvo::CreateRoot<TYClass_Table>();
        table->TableStructure()->GetDescription()->SetTab_Desc(QStringLiteral("GISTEST"));
        for (const FieldRow& f : Fields)
            table->TableStructure()->GetFieldDefs()->AddField(
                QString::fromUtf8(f.Name), QString::fromUtf8(f.Type), quint8(f.Length), quint8(f.Decimals));
        return table;
    }
    // A row with these values at fields 0, 1, 2 ...; a null leaves the field empty.
    static TYClass_Record* AddRow(TYClass_Table& Table, std::initializer_list<const char*> Values)
    {
        TYClass_Record* row = Table.AppendRecord();
        int i = 0;
        for (const char* v : Values) {
            if (v) row->SetValue(i, QString::fromUtf8(v));
            ++i;
        }
        return row;
    }

    ResourcesTest::ScopedStringResources FStrings;
    QTemporaryDir FFolder;
};

}  // namespace KernelTest
