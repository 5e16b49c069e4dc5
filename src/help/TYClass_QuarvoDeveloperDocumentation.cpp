/*
 * Supplies the bodies behind the documentation classes: the macros bring in each class's
 * machinery, the InitProperties overrides set up the listed items, and the list classes say which
 * class their entries have. A list first takes the collection options of its base and then writes
 * its own over them, so the order of those calls decides which values stay. The root alone gives a
 * stream identifier. Registration has two stages: the Add function hands a function pointer to the
 * class group, and the table entries are made when that function is called.
 */
#include "help/TYClass_QuarvoDeveloperDocumentation.h"

#include "core/TY_ClassIDTable.h"

QUARVO_CLASS_IMPL(TYClass_QuarvoPropertyDescription)
QUARVO_ITEMS_IMPL(TYClass_QuarvoPropertyDescription)
QUARVO_CLASS_IMPL(TYClass_QuarvoPropertyDescriptions)
QUARVO_ITEMS_IMPL(TYClass_QuarvoPropertyDescriptions)
QUARVO_CLASS_IMPL(TYClass_QuarvoClassDescriptionRef)
QUARVO_ITEMS_IMPL(TYClass_QuarvoClassDescriptionRef)
QUARVO_CLASS_IMPL(TYClass_QuarvoSubClassDescriptions)
QUARVO_ITEMS_IMPL(TYClass_QuarvoSubClassDescriptions)
QUARVO_CLASS_IMPL(TYClass_QuarvoClassDescription)
QUARVO_ITEMS_IMPL(TYClass_QuarvoClassDescription)
QUARVO_CLASS_IMPL(TYClass_QuarvoClassDescriptions)
QUARVO_ITEMS_IMPL(TYClass_QuarvoClassDescriptions)
QUARVO_CLASS_IMPL(TYClass_QuarvoDeveloperDocumentation)
QUARVO_ITEMS_IMPL(TYClass_QuarvoDeveloperDocumentation)

namespace {

// Shared by the three list classes. It sets these three fields alone, so each caller still has to
// name its CollectionClass.
void AllButtonsNoMinimum(TCollectionOptions& Options)
{
    Options.CollectionFrameOption = tcfb_allbuttons;
    Options.HintRes = 0;
    Options.MinItemCount = 0;
}

}  // namespace

void TYClass_QuarvoPropertyDescription::InitProperties()
{
    // The base is initialised first, so that the class's own items are added to an object that is
    // already set up.
    inherited::InitProperties();
    InitItems(QItems);
}

// Overridden so that an entry in a property list is shown by its stored name: the test's second
// entry shows as "Name2".
QString TYClass_QuarvoPropertyDescription::GetUserClassName() const
{
    return PropertyName();
}

void TYClass_QuarvoPropertyDescriptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoPropertyDescriptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    // Runs after the base has filled the options; in the other order the base could overwrite the
    // minimum of 0 that allows an empty list.
    AllButtonsNoMinimum(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_QuarvoPropertyDescription::QClass;
}

void TYClass_QuarvoClassDescriptionRef::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoSubClassDescriptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoSubClassDescriptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtonsNoMinimum(CollectionOptions);
    // The entries are references and not full class descriptions, which keeps one description from
    // containing another.
    CollectionOptions.CollectionClass = &TYClass_QuarvoClassDescriptionRef::QClass;
}

void TYClass_QuarvoClassDescription::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoClassDescriptions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoClassDescriptions::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    AllButtonsNoMinimum(CollectionOptions);
    CollectionOptions.CollectionClass = &TYClass_QuarvoClassDescription::QClass;
}

void TYClass_QuarvoDeveloperDocumentation::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_QuarvoDeveloperDocumentation::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    // Both outputs are written, so a caller need not preset them.
    OldStreamClassID = 0;
    Idf = QuarvoStmIdf(u"Quarvo-QuarvoDeveloperDocumentation");
}

void RegisterQuarvoHelpClasses()
{
    // The IDs do not stand here: they come from the class ID table, so a class added to this list
    // needs an entry there too.
    EnsureQuarvoTableClass<TYClass_QuarvoPropertyDescription>();
    EnsureQuarvoTableClass<TYClass_QuarvoPropertyDescriptions>();
    EnsureQuarvoTableClass<TYClass_QuarvoClassDescription>();
    EnsureQuarvoTableClass<TYClass_QuarvoClassDescriptions>();
    EnsureQuarvoTableClass<TYClass_QuarvoClassDescriptionRef>();
    EnsureQuarvoTableClass<TYClass_QuarvoSubClassDescriptions>();
    EnsureQuarvoTableClass<TYClass_QuarvoDeveloperDocumentation>();
}

void AddQuarvoHelpClassRegistration()
{
    AddQuarvoClassRegistration(qcg_Classes, &RegisterQuarvoHelpClasses);
}
