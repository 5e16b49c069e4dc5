// The fixture of the site plan's tests: a class registry with the libraries'
// classes and the string table, a site plan made as new, and the helpers
// that send an object through the binary stream.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "graphics/logs/siteplan/TYClass_SitePlan.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

// Makes the Add calls alone; the constructor of SitePlanTest follows with the two Register calls
// before it creates a plan. A library whose classes the tests need gets its Add call here, so that
// it comes ahead of both.
inline void AddSitePlanTestClassRegistrations()
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoObjectsClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsLogsClassRegistration();
    AddQuarvoGraphicsLogsSitePlanClassRegistration();
}

// Members are built in declaration order before the constructor body runs and are destroyed in
// reverse: Registry exists when the Add calls are made, and Plan goes away while Texts and
// Registry are still there. Keep Plan declared last.
class SitePlanTest : public ::testing::Test {
protected:
    SitePlanTest()
    {
        AddSitePlanTestClassRegistrations();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        // Created in the body because a member initializer would run before the class
        // registrations above.
        Plan = TY_Quarvo::CreateRoot<TYClass_SitePlan>();
    }
    static QByteArray Bytes(TY_Quarvo& Object) { return QuarvoStreamBytes(Object); }
    // T cannot be deduced from the bytes, so the caller has to name it.
    template <class T>
    static QuarvoPtr<T> Loaded(const QByteArray& Data)
    {
        return QuarvoLoadedFromBytes<T>(Data);
    }
    // A location of the plan at a calculated (and stored) position.
    TYClass_SitePlanObject* AddObject(double X, double Y, const QString& Name = QString())
    {
        TYClass_SitePlanObject* o = Plan->SitePlanObjects()->AddObject();
        o->SetProjectID(QStringLiteral("PRJ001"));
        // The number is the count after the add, so the third location gets 3 and, without a name,
        // is called B3.
        o->SetLocationID(qint16(Plan->SitePlanObjects()->Count()));
        o->SetLongName(Name.isEmpty() ? QStringLiteral("B%1").arg(o->LocationID()) : Name);
        o->SetXCoord(X);
        o->SetYCoord(Y);
        // Set by hand so that a test needs no TransGauss run; with a meridian of 0 that run would
        // write the same values.
        o->SetXCalcCoord(X);
        o->SetYCalcCoord(Y);
        return o;
    }
    TYClass_SitePlanParams& Params() { return *Plan->SitePlanParams(); }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_SitePlan> Plan;
};
