// The fixture of the standard elements' tests: the class registry with
// every class the elements store, the message texts, and a test graphic
// (with its page) to place elements on.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/TQuarvoRecordingDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"

#include <gtest/gtest.h>

class StandardElementClasses : public ::testing::Test {
protected:
    StandardElementClasses()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
    }
    ScopedClassRegistry Registry;
    TestResourceTable Texts;
};

// A graphic with a page of 2100 by 2970 units, drawn 1:1 (a page unit is a pixel).
class StandardElements : public StandardElementClasses {
protected:
    StandardElements()
        : Graphic((RegisterGraphicElementTestClasses(), TY_Quarvo::CreateRoot<TYTest_Graphic>()))
    {
    }

    template <class T>
    T* Add()
    {
        return Graphic->AddElement<T>();
    }
    static TWO_System PageWorld() { return TWO_System::CreatePage(2100, 2970); }
    // The operations a recording holds, in order.
    static QStringList Operations(const TQuarvoRecordingDC& DC)
    {
        QStringList ops;
        for (const TQuarvoDCRecord& r : DC.Records())
            ops << r.Operation;
        return ops;
    }

    QuarvoPtr<TYTest_Graphic> Graphic;
};
