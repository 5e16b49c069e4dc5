// What the benchmarks of measurement data on SQLite share: a system
// description of one data type and an SQLite database that holds it.
#pragma once

#include "core/QuarvoMemory.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"

#include <QDir>
#include <QString>

struct BenchMeasurementDatabase {
    // Declared first: the database points into it and goes before it.
    QuarvoPtr<TYClass_MeasurementDescription> System;
    QuarvoPtr<TYClass_Database> Database;
    // The database's own copy of the data type.
    TYClass_MeasurementDataType* DataType = nullptr;
};

// The data type (numeric parameters P0.. of group G1, a list data type with
// LDM) of the investigation type GWM, installed as the system description,
// and the database "Bench" on the file "bench.db" in the folder, prepared
// and holding the data type. The classes must be registered before.
inline BenchMeasurementDatabase OpenBenchMeasurementDatabase(const QString& AFolder, const QString& ADataType,
                                                             int AParameters, bool LDM)
{
    BenchMeasurementDatabase b;
    b.System = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    auto* type = b.System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
    type->SetDescriptor(ADataType);
    if (LDM) type->SetOption(mdtob_LDM, true);
    auto* group =
        type->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    group->SetDescriptor(QStringLiteral("G1"));
    for (int p = 0; p < AParameters; ++p)
        group->ParamDefs()->AddField(QStringLiteral("P%1").arg(p), QStringLiteral("N"), 10, 3);
    type->MESPARAM_Changed();
    auto* gwm = b.System->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
    gwm->SetDescriptor(QStringLiteral("GWM"));
    gwm->DataTypes()->AddString(ADataType);
    TQuarvoMeasurementDatabaseServices::SetSystemDescription(b.System.get());
    RegisterQuarvoMeasurementDatabaseServices();

    const QString connection =
        QStringLiteral("DriverID=SQLite;Database=") + QDir(AFolder).filePath(QStringLiteral("bench.db"));
    b.Database = TY_Quarvo::CreateRoot<TYClass_Database>();
    TYClass_Database* db = b.Database.get();
    db->SetDatabaseName(QStringLiteral("Bench"));
    db->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Bench"));
    db->Settings()->SetConnectionString(connection);
    db->YDODatabase()->YDO_OpenConnection(connection, QString(), false);
    db->STRUCTURE_PrepareDatabase();
    db->QuarvoClose();
    db->QuarvoOpen();
    MEASUREMENTS_ROOT_AddDataType(*db, type, 0, {}, {QStringLiteral("GWM")});
    auto* description = MeasurementDescriptionOf(*db);
    b.DataType = description->DATATYPE_ROOT_FindDataType(ADataType);
    return b;
}
