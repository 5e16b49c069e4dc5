// The fixture of the cross section's tests: a class registry with the
// libraries' classes and the string table, a section made as new, and the
// helpers that send an object through the binary stream.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/section/TYClass_Section.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

// These calls come before RegisterQuarvoClasses in the fixture's constructor; a library whose
// classes a test creates or loads belongs in this list.
inline void AddSectionTestClassRegistrations()
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoGisClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoObjectsClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsLogsClassRegistration();
    AddQuarvoGraphicsLogsSectionClassRegistration();
}

// Registry and Texts are declared before Section, so they are constructed first and destroyed
// last: the section lives its whole life with both in place. Keep that order when adding members.
class SectionTest : public ::testing::Test {
protected:
    SectionTest()
    {
        AddSectionTestClassRegistrations();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        // Comes last because creating the section needs its class, and those of its parts, in the
        // registry.
        Section = TY_Quarvo::CreateRoot<TYClass_Section>();
    }
    static QByteArray Bytes(TY_Quarvo& Object) { return QuarvoStreamBytes(Object); }
    // T can't be deduced from the bytes, so the caller names it:
    // Loaded<TYClass_Section>(Bytes(*Section)) makes the round trip.
    template <class T>
    static QuarvoPtr<T> Loaded(const QByteArray& Data)
    {
        return QuarvoLoadedFromBytes<T>(Data);
    }
    // An object of the section at a calculated (and stored) position.
    TYClass_SectionObject* AddObject(double X, double Y, const QString& ProjectID = QStringLiteral("PRJ001"),
                                     qint16 LocationID = 0)
    {
        TYClass_SectionObject* o = Section->SectionObjects()->AddObject();
        o->SetProjectID(ProjectID);
        // LocationID 0 means "number it": the count already includes the new object, so the first
        // gets 1 and the second 2. Explicit numbers aren't taken into account: after a first
        // object with ID 2, a second one without an ID gets 2 as well.
        o->SetLocationID(LocationID ? LocationID : qint16(Section->SectionObjects()->Count()));
        o->SetXCoord(X);
        o->SetYCoord(Y);
        // The calculated position is set equal to the given one, so tests have it without
        // projecting the object onto a line.
        o->SetXCalcCoord(X);
        o->SetYCalcCoord(Y);
        return o;
    }
    // Free points of the line.
    void SetLine(std::initializer_list<TSectionXY> Points)
    {
        // Replaces the former line; an empty list leaves a section without points.
        Section->SectionPoints()->FreeAll();
        for (const TSectionXY& p : Points)
            Section->SectionPoints()->AddPoint(0, 0, -1, QString(), p.Y, p.X);
        // Distances depend on the points, so they are recalculated after the whole list has been
        // added.
        Section->CalcSectionPointsDistance();
    }
    // Constructed before the constructor's body runs, so the registrations made there find it in
    // place.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
    QuarvoPtr<TYClass_Section> Section;
};
