/*
 * Binds the publication, step, method and SQL classes to the class ID table and names two frame
 * classes as keys. One routine does the binding; the other hands that routine to the classes
 * group, so start-up code has to call just the second one.
 */
#include "model/publications/Quarvo_PublicationsClasses.h"

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "model/publications/TYClass_Publication.h"
#include "model/publications/TYClass_PublicationElementSQLExecute.h"
#include "model/publications/TYClass_PublicationMethod.h"
#include "model/publications/TYClass_SQLParams.h"

void RegisterQuarvoPublicationsClasses()
{
    // Containers and child objects need an entry of their own here, not just the steps and the
    // publication that hold them.
    EnsureQuarvoTableClass<TYClass_PublicationElement>();
    EnsureQuarvoTableClass<TYClass_PublicationElements>();
    EnsureQuarvoTableClass<TYClass_PublicationConfig>();
    EnsureQuarvoTableClass<TYClass_Publication>();
    EnsureQuarvoTableClass<TYClass_Publications>();
    EnsureQuarvoTableClass<TYClass_PublicationMethod>();
    EnsureQuarvoTableClass<TYClass_PublicationMethods>();
    EnsureQuarvoTableClass<TYClass_PublicationMethodUserConfig>();
    EnsureQuarvoTableClass<TYClass_PublicationElementSQLExecute>();
    EnsureQuarvoTableClass<TYClass_PublicationElementCloseDatabase>();
    EnsureQuarvoTableClass<TYClass_PublicationWebConfig>();
    EnsureQuarvoTableClass<TYClass_SQLCommand>();
    EnsureQuarvoTableClass<TYClass_SQLCommands>();
    EnsureQuarvoTableClass<TYClass_SQLExecute>();
    EnsureQuarvoTableClass<TYClass_SQLParam>();
    EnsureQuarvoTableClass<TYClass_SQLParams>();
    EnsureQuarvoTableClass<TYClass_SQLParamsDef>();
    EnsureQuarvoTableClass<TYClass_SQLParamEnumerationValue>();
    EnsureQuarvoTableClass<TYClass_SQLParamEnumerationValues>();
    RegisterQuarvoFrameKeyClass(TYFrame_SQLParamValue::QClass);
    // TYClass_PublicationElementSQLExecute::GetExecuteOptionsClass returns this key for a step
    // that has parameters.
    RegisterQuarvoFrameKeyClass(TYFrame_PublicationElementSQLExecute_Options::QClass);
}

void AddQuarvoPublicationsClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoPublicationsClasses);
}
