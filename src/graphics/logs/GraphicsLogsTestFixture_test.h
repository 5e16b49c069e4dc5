// The fixture of the log-column settings' tests: a class registry with the
// libraries' classes and the string table, and the helpers that send an
// object through the binary stream.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

class GraphicsLogsTest : public ::testing::Test {
protected:
    // Registry and Texts are members, so they already exist when this body runs. The Add calls
    // come first and RegisterQuarvoClasses last, so that it finds the registration of every
    // library named above it.
    GraphicsLogsTest()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    // Together with Loaded this makes the round trip: a test writes an object to bytes, reads them
    // back as T and compares.
    static QByteArray Bytes(TY_Quarvo& Object) { return QuarvoStreamBytes(Object); }
    template <class T>
    static QuarvoPtr<T> Loaded(const QByteArray& Data)
    {
        return QuarvoLoadedFromBytes<T>(Data);
    }
    // For a class known only at run time: the object is created from its class info instead of a
    // template argument, then reads itself from the bytes. The result is typed as the base class,
    // so the caller has to cast it to reach the members of the real class.
    static QuarvoPtr<TY_Quarvo> LoadedAs(const TY_ClassInfo& Class, const QByteArray& Data)
    {
        TQuarvoStream stream(Data);
        auto object = TY_Quarvo::CreateRoot(Class);
        object->LoadQuarvoClassFromStream(stream);
        return object;
    }
    // A member and not a local of the constructor, so the registrations last for the whole test
    // and each test starts with its own registry.
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};
