// The classes the tests and benchmarks of the object frames and the
// document operations above them register: the objects with their access
// and queries, the graphics up to the frames and the test elements.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/element/testsupport/GraphicElementTestSupport.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <initializer_list>

// Above: the class registrations of the libraries above the frames, added
// before the classes are registered.
inline void RegisterFramesTestClasses(std::initializer_list<void (*)()> Above = {})
{
    AddQuarvoObjectsClassRegistrationWithTheirBase();
    AddQuarvoObjectsAccessClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    AddQuarvoGraphicsFramesClassRegistration();
    for (void (*add)() : Above)
        add();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    RegisterGraphicElementTestClasses();
}
