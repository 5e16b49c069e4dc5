// The fixture of the graphic document's tests: a class registry with the
// libraries' classes and the test elements under the standard IDs, the
// string table, and a new document.
#pragma once

#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <gtest/gtest.h>

// The libraries' classes only (no test classes under their IDs).
class GraphicDocumentClassesTest : public ::testing::Test {
protected:
    GraphicDocumentClassesTest()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        // The frame queries of the frames.
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

class GraphicDocumentTest : public GraphicDocumentClassesTest {
protected:
    GraphicDocumentTest()
    {
        RegisterGraphicDocumentTestClasses();
        Doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    }
    static QByteArray Bytes(TY_Quarvo& Object)
    {
        TQuarvoStream stream;
        Object.SaveQuarvoClassToStream(stream);
        return stream.Bytes();
    }
    static QuarvoPtr<TYClass_Graphic> Loaded(const QByteArray& Data)
    {
        TQuarvoStream stream(Data);
        auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        doc->LoadQuarvoClassFromStream(stream);
        return doc;
    }
    TYClass_Layers* Layers() const { return Doc->GraphicLayers()->Layers(); }
    // A test rectangle on a layer at (x, y), 100 x 100.
    TYTestDoc_Rect* AddRect(quint8 Layer, qint32 X = 0, qint32 Y = 0, TY_Quarvo* List = nullptr)
    {
        auto* r = (List ? List : Doc->GraphicObjects())->AddClassToCollection<TYTestDoc_Rect>();
        r->SetElementPosition(X, Y, 100, 100);
        r->GetBasic()->SetLayer(Layer);
        return r;
    }

    QuarvoPtr<TYClass_Graphic> Doc;
};
