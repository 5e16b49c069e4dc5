/*
 * Makes the object frame classes known to the class table and gives graphic groups their
 * measurement data. The registration function is not run here but handed to the class registry
 * under qcg_Classes. When it runs, it ensures the frame classes and installs two callbacks on the
 * group class: one creates the measurement list of a group, the other prepares that list from a
 * database.
 */
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "data/database/TYClass_Database.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/measurements/database/TQuarvoMeasurementDatabaseServices.h"
#include "model/objects/access/TYClass_MesdataInvidList.h"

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
    RegisterQuarvoFrameKeyClass(TYFrame_ComplexGroupPos::QClass);
    // Every group, and with it every object frame, holds the measurement
    // data its elements load.
    TYClass_GraphicGroup::SetMesDataFactory(
        [](TYClass_GraphicGroup& Group) {
            TGroupRuntimeChild<TYClass_MesdataInvidList> child;
            QuarvoPtr<TYClass_MesdataInvidList> list =
                TY_Quarvo::CreateRuntime<TYClass_MesdataInvidList>(&Group);
            // The typed pointer has to be taken before the move, since list no longer holds the
            // object once Object has it.
            child.Typed = list.get();
            child.Object = std::move(list);
            return child;
        },
        [](TYClass_MesdataInvidList& List, TYClass_Database& Database, const QString& UnitSystem) {
            // A database that yields no measurement description leaves the list uninitialized,
            // without an error.
            if (const TYClass_MeasurementDescription* description = MeasurementDescriptionOf(Database))
                List.InitalizeMeasurementDescription(*description, UnitSystem);
        });
}

void AddQuarvoGraphicsFramesClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoGraphicsFramesClasses);
}
