#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"

void RegisterQuarvoGraphicsFramesClasses()
{
    EnsureQuarvoTableClass<TYClass_ObjectFrameLinkOptions>();
    EnsureQuarvoTableClass<TYClass_DocumentLinksChangeInfo>();
    EnsureQuarvoTableClass<TYClass_SObjectFrameParams>();
    EnsureQuarvoTableClass<TYClass_SObjectFrameProperties>();
    EnsureQuarvoTableClass<TYClass_SObjectFrame>();
    EnsureQuarvoTableClass<TYClass_MObjectFrameParams>();
    EnsureQuarvoTableClass<TYClass_MObjectFrameElevation>();
    EnsureQuarvoTableClass<TYClass_MObjectFrameProperties>();
    EnsureQuarvoTableClass<TYClass_MObjectFrame>();
}

void AddQuarvoGraphicsFramesClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsFramesClasses);
}
