// The tests over Demo 2's measuring point: a first-start demo opened and
// known to the program by its name, the point's inventory ID, a measurement
// list over its description, and the stored rows of a data type read plainly.
#pragma once

#include "app/DemoPictureTestSupport.h"
#include "app/DemoTestSupport.h"
#include "app/Quarvo_DemoDatabase.h"
#include "app/Quarvo_MesdataBuilders.h"
#include "data/database/TYClass_Databases.h"
#include "data/database/TYClass_QuarvoApplication.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/table/TY_Table.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class DemoMeasuringPointTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterDemoPictureClassesOnce();
        InstallQuarvoMesdataBuilders();
        ASSERT_TRUE(Home.isValid());
        Start = std::make_unique<TQuarvoDemoFirstStart>(Home.path());
        ASSERT_TRUE(Start->Made());
        Db = Start->OpenDatabase();
        ASSERT_TRUE(Db);
        // The list finds the database by its name among the program's.
        QuarvoDatabases()->AtInsert(0, QuarvoPtr<TY_Object>(Db.get()));
        Point = QuarvoDemoMeasuringPoint(*Db, QStringLiteral("DEMO01"), QStringLiteral("Demo 2"));
        ASSERT_FALSE(Point.isEmpty());
        List = TY_Quarvo::CreateRoot<TYClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*MeasurementDescriptionOf(*Db), QString());
    }
    void TearDown() override
    {
        List.reset();
        if (Db) {
            TYClass_Databases* databases = QuarvoDatabases();
            if (const int at = databases->IndexOf(Db.get()); at >= 0) databases->AtDelete(at).release();
        }
        Db.reset();
        Start.reset();
    }
    // The stored rows of a data type's sample table for the point, oldest first.
    QuarvoPtr<TYClass_Table> StoredRows(const QString& AType, const QString& AFields) const
    {
        TYDOBASDatabase& link = *Db->YDODatabase();
        QuarvoPtr<TYClass_Table> rows = TY_Quarvo::CreateRoot<TYClass_Table>();
        link.ReadUnstructuredTableData(
            link.YDO_GetSchemaPrefixTabName(QStringLiteral("MES_") + AType + QStringLiteral("TAB01")),
            AFields, TReadTableContentOptions{}, *rows, false, QStringLiteral("SMPDATE, SMPTIME"),
            QStringLiteral("INVID = :INVID"), {{QStringLiteral("INVID"), Point}});
        return rows;
    }

    QTemporaryDir Home;
    std::unique_ptr<TQuarvoDemoFirstStart> Start;
    QuarvoPtr<TYClass_Database> Db;
    QuarvoPtr<TYClass_MesdataInvidList> List;
    QString Point;
};
