// Test helpers of the edit object: a coordinate service that converts by
// fixed offsets and answers GIS lookups as told, a database whose
// location-editing setting names a customer data model, and edit objects on
// the fixture's definitions.
#pragma once

#include "core/EQuarvoError.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_ValidInfo.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/database/TYClass_Database.h"
#include "data/database/TYClass_DatabaseSettings.h"
#include "model/objects/IQuarvoEditCoordinateServices.h"
#include "model/objects/LayersTestSupport.h"
#include "model/objects/TY_QuarvoEditObject.h"

namespace EditTest {

// Systems 4326, 4647 and 31467 are reached by fixed offsets, so that every
// converted value is known; GIS files answer GisValue at every point.
class FakeCoordinates : public IQuarvoEditCoordinateServices {
public:
    // In the order MinX, MaxX, MinY, MaxY: X runs from 3000000 to 4000000 and Y from 5000000 to
    // 6500000, whichever code is asked for.
    TQuarvoCoordSystemExtent Extent{3000000, 4000000, 5000000, 6500000};
    bool KnownSystem = true;
    QString GisValue;
    bool GisRaises = false;
    bool ConvertRaises = false;
    QString Sheet;
    // Mutable because the lookup that fills it is const. It keeps the file names in the order of
    // the calls, repeats included.
    mutable QStringList GisFiles;

    bool FindCoordSystemByEPSG(int, TQuarvoCoordSystemExtent& AExtent) const override
    {
        // The extent is filled in even when KnownSystem is false, so only the return value tells a
        // caller that the system is unknown.
        AExtent = Extent;
        return KnownSystem;
    }
    // Only the target system selects the offsets; the source is ignored. The point 3500000,
    // 5700000 becomes 8.623456789, 53.687654321 for 4326 and 32500000.004, 5700000.126 for 4647.
    // Any other target, 31467 included, adds 0.001 to X and takes 0.001 from Y, so converting
    // there and back does not restore the point.
    void ConvertCoordinate2D(int, int AToEPSG, double& AX, double& AY) const override
    {
        // Raised before either coordinate is touched, so the caller's point keeps its values.
        if (ConvertRaises) throw EQuarvoError::CreateStr(QStringLiteral("no transformation"));
        if (AToEPSG == 4326) {
            AX = AX / 1000000.0 + 5.123456789;
            AY = AY / 1000000.0 + 47.987654321;
        } else if (AToEPSG == 4647) {
            AX += 29000000.004;
            AY += 0.126;
        } else {
            AX += 0.001;
            AY -= 0.001;
        }
    }
    QString GetFieldValueFromGISFile(const QString& AFileName, const QString&, double, double,
                                     int) const override
    {
        // Noted before the possible error, so a test can see that an unreadable file was asked
        // for.
        GisFiles << AFileName;
        if (GisRaises) throw EQuarvoError::CreateStr(QStringLiteral("GIS file unreadable"));
        return GisValue;
    }
    QString GetTK25Sheet(double, double, int) const override { return Sheet; }
    QString GetEPSGUnitSymbol(int) const override { return QStringLiteral("m"); }

private:
    // Declared last and therefore destroyed first, while the fields that the service answers from
    // still exist.
    TQuarvoInstaller<const IQuarvoEditCoordinateServices*, const IQuarvoEditCoordinateServices*> FInstalled{
        QuarvoEditCoordinateServices, SetQuarvoEditCoordinateServices, this};
};

class EditFixture : public LayersTest::LayersFixture {
protected:
    void SetUp() override
    {
        // The base set-up registers the classes and creates Defs, so it runs before the database
        // object is created.
        LayersFixture::SetUp();
        Database = TY_Quarvo::CreateRoot<TYClass_Database>();
        Database->INIT_CreatePhysicalLink(FDC_DataBase, QStringLiteral("Geo"));
    }
    // The database serves the customer data model ("WOLT", "VEKT", "MELTO").
    void ServeModel(const char* AModel)
    {
        // ServeModel("WOLT") sets the text "LocEditProc=WOLT".
        Database->Settings()->SetCompatibilityString(QStringLiteral("LocEditProc=") +
                                                     QString::fromLatin1(AModel));
    }
    QuarvoPtr<TYClass_QuarvoEditObject> Edit(const char* AType, bool AInDatabase = false)
    {
        // Without AInDatabase the edit object gets a null database, so a test of the customer data
        // models must pass true.
        QuarvoPtr<TYClass_QuarvoEditObject> object =
            TYClass_QuarvoEditObject::Edit_Create(AInDatabase ? Database.get() : nullptr);
        object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 42, QString::fromLatin1(AType), *Defs);
        return object;
    }
    static int Index(const TYClass_Table& ATable, const char* AField)
    {
        return ATable.FindFieldIndex(QString::fromLatin1(AField));
    }
    static QuarvoPtr<TYClass_IDList> Ids(std::initializer_list<int> AIds)
    {
        QuarvoPtr<TYClass_IDList> list = TY_Quarvo::CreateRoot<TYClass_IDList>();
        for (int id : AIds)
            if (id >= 0) list->AddID(quint32(id));
        return list;
    }
    static QuarvoPtr<TYClass_IDList> Fields(const TYClass_Table& ATable,
                                            std::initializer_list<const char*> ANames)
    {
        QuarvoPtr<TYClass_IDList> list = TY_Quarvo::CreateRoot<TYClass_IDList>();
        // The list holds field indexes, in the order of the names. Each name must be a field of
        // the table, as the index is cast without a check.
        for (const char* name : ANames)
            list->AddID(quint32(Index(ATable, name)));
        return list;
    }
    // A code that carries the type numbers.
    void AddTypes(TYClass_Dictionary& ADictionary, const char* ACode, std::initializer_list<quint32> ATypes)
    {
        // The code must already be in the dictionary, since the result of the search is used
        // directly.
        for (quint32 type : ATypes)
            Code(ADictionary, ACode)->CodeTypes()->Types()->AddID(type);
    }

    QuarvoPtr<TYClass_Database> Database;
};

}  // namespace EditTest
