// The system definitions of the object-type editor tests: a holder with two
// object types ("T1" of a main and a layer table, "T2"), an input-mask
// registration and a measurement description of two root data types, one
// of which may be bound as a system data type.
#pragma once

#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsHolder.h"
#include "ui/model/ModelEditorsTestSupport.h"

namespace ModelEditorsTest {

// Builds a small set of definitions for the editors to work on. Defs, T1 and T2 are plain pointers
// into what Holder provides and are valid while Holder lives. T1 has two tables, T2 none.
class TObjectTypeFixture : public TModelEditorsFixture {
protected:
    TObjectTypeFixture()
    {
        // The base constructor has already registered the other classes; the measurement classes
        // must follow before a description is created below.
        RegisterQuarvoMeasurementsModelClasses();
        SystemStructures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        // The system structures and the dictionary registration are made global before the holder
        // and its tables are built, so code that asks for the globals finds these empty ones.
        SetQuarvoSystemStructures(SystemStructures.get());
        Dictionaries = TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>();
        SetQuarvoGlobalDictionaryRegistration(Dictionaries.get());
        Holder = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitionsHolder>();
        Defs = Holder->ObjectTypeDefinitions();
        T1 = AddType("T1", "Boring");
        T2 = AddType("T2", "Abc well");
        TYClass_TableStructure* head = AddTable(*T1, "T1HEAD", 1, "Head");
        head->GetDescription()->SetIsMainTab(true);
        TYClass_TableStructure* layer = AddTable(*T1, "T1LAYER", 2, "Layers");
        // AddTable has already put in LOCID and RECID, so DEPTH becomes the third field of
        // T1LAYER, at index 2.
        layer->GetFieldDefs()->AddField(QStringLiteral("DEPTH"), QStringLiteral("N"), 10, 2);
        // Must exist before AddDataType, which adds to its data types. The holder receives the
        // description once both types are in it.
        Description = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        AddDataType("GW", "Groundwater", true);
        AddDataType("LAB", "Laboratory", false);
        Holder->SetMeasurementDescription(Description.get());
    }

    ~TObjectTypeFixture() override
    {
        // The globals are cleared in the destructor body, before the members that own the objects
        // are destroyed, so they never point at released objects.
        SetQuarvoGlobalDictionaryRegistration(nullptr);
        SetQuarvoSystemStructures(nullptr);
    }

    // Needs Defs to be set. The new type belongs to the collection, and the returned pointer is
    // for further set-up.
    TYClass_ObjectType* AddType(const char* Desc, const char* Name)
    {
        auto* type = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QString::fromLatin1(Desc));
        type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(Name));
        return type;
    }
    // The structure goes into the shared core structures, while the object type receives just its
    // name. The two are tied by that text, so the descriptor in the structure and the string in
    // CoreTableNames must match; both come from Desc.
    TYClass_TableStructure* AddTable(TYClass_ObjectType& Type, const char* Desc, quint16 TabType,
                                     const char* Name)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(TabType);
        s->GetDescription()->SetDisplayNameCLDefault(QString::fromLatin1(Name));
        s->GetFieldDefs()->AddField(QStringLiteral("LOCID"), QStringLiteral("N"), 10, 0);
        s->GetFieldDefs()->AddField(QStringLiteral("RECID"), QStringLiteral("N"), 10, 0);
        Type.CoreTableNames()->AddString(QString::fromLatin1(Desc));
        return s;
    }
    // The flag is what sets the two types apart: GW is added with true and LAB with false, which
    // gives tests one of each kind.
    void AddDataType(const char* Desc, const char* Name, bool SystemDT)
    {
        auto* dt = Description->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        dt->SetDescriptor(QString::fromLatin1(Desc));
        dt->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(Name));
        dt->SetCanChangeSystemDTStored(SystemDT);
    }

    QuarvoPtr<TYClass_SystemStructures> SystemStructures;
    QuarvoPtr<TYClass_DictionaryRegistration> Dictionaries;
    QuarvoPtr<TYClass_ObjectTypeDefinitionsHolder> Holder;
    QuarvoPtr<TYClass_MeasurementDescription> Description;
    TYClass_ObjectTypeDefinitions* Defs = nullptr;
    TYClass_ObjectType* T1 = nullptr;
    TYClass_ObjectType* T2 = nullptr;
};

}  // namespace ModelEditorsTest
