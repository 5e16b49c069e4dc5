// The stateless service between a loaded location and the log columns: it
// reads the object's tables and fills what the caller owns. Every object
// frame group makes one at run time; the objects cache has one prepare each
// object loaded for a graphic.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/objects/TY_QuarvoObjectsCache.h"

#include <QString>

class TYClass_Database;
class TYClass_QuarvoObject;

class TYClass_QuarvoObjectGraphics : public TY_Quarvo, public IQuarvoObjectGraphicPreparation {
    QUARVO_CLASS(TYClass_QuarvoObjectGraphics, TY_Quarvo)

public:
    // The project fields, then the class data.
    void PrepareQuarvoObjectForGraphic(TYClass_QuarvoObject& AObject, TYClass_Database* ADatabase,
                                       const QString& AUnitSystem) override;

    // The object's project as general-data fields "%Project_" + name for the
    // text macros. The definitions are added once per structure; the
    // project-manager table is only read, and what cannot be read of it is
    // left out silently.
    void GENDATA_AddProjectInfo(TYClass_QuarvoObject& AQuarvoObject, TYClass_Database* ADatabase);
    // Lets the class data of each table compute what it needs for drawing.
    void CLASSDATA_PrepareForGraphic(TYClass_QuarvoObject& AQuarvoObject, TYClass_Database* ADatabase,
                                     const QString& AUnitSystem);
};

// Registers the class, installs it as the objects cache's preparation and
// as the factory of the groups' run-time service (called at program start).
void InstallQuarvoObjectGraphics();
