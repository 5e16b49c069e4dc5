// Test helpers of the domain objects: every class registered as the start-up
// registers it, object-type definitions built from a few lines, objects
// initialised on them, and an owner that offers a definitions cache.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "data/tables/table/TY_Tables.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/objects/IQuarvoObjectTypeDefinitionsCache.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitionsCache.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <utility>

namespace ObjectsTest {

// A field as (name, type letter, length).
struct TFieldLine {
    const char* Name;
    const char* Type = "C";
    int Length = 20;
};

// An owner of a definitions cache (the role of the database access object
// and the graphic document); objects made at run time below it find it.
class FakeCacheOwner : public TY_Quarvo, public IQuarvoObjectTypeDefinitionsCache {
    QUARVO_CLASS(FakeCacheOwner, TY_Quarvo)
    void InitRuntime() override
    {
        inherited::InitRuntime();
        Cache = CreateRuntime<TYClass_ObjectTypeDefinitionsCache>(this);
    }
    void ObjectTypeDefinitionsCache_Clear() override { Cache->FreeAll(); }
    QString ObjectTypeDefinitionsCache_Add(const TYClass_ObjectTypeDefinitions& ADefinitions,
                                           TObjectTypeDefinitionsCacheOptions) override
    {
        return Cache->AddDifferentObjectTypeDefinitions(ADefinitions);
    }
    TYClass_ObjectTypeDefinitions* ObjectTypeDefinitionsCache_Find(const QString& AKey) const override
    {
        return Cache->FindObjectTypeDefinitions(AKey);
    }
    QuarvoPtr<TYClass_ObjectTypeDefinitionsCache> Cache;
};

class ObjectsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
    }

    TYClass_TableStructure* Core(const char* Desc, quint16 Type, std::initializer_list<TFieldLine> Fields,
                                 const char* Inv = "", bool Main = false)
    {
        auto* s = Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
        s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
        s->GetDescription()->SetTab_Type(Type);
        s->GetDescription()->SetTab_InvestigationType(QString::fromLatin1(Inv));
        s->GetDescription()->SetIsMainTab(Main);
        for (const TFieldLine& f : Fields)
            s->GetFieldDefs()->AddField(QString::fromLatin1(f.Name), QString::fromLatin1(f.Type),
                                        quint8(f.Length), 0);
        return s;
    }
    TYClass_ObjectType* Type(const char* Desc, std::initializer_list<const char*> Tables)
    {
        auto* t = Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QString::fromLatin1(Desc));
        for (const char* table : Tables)
            t->CoreTableNames()->AddString(QString::fromLatin1(table));
        return t;
    }
    // An object of the type initialised as a stored one.
    QuarvoPtr<TYClass_QuarvoObject> NewObject(const char* Type, const char* Project = "ABC123",
                                              quint32 ID = 42, TY_Quarvo* Parent = nullptr)
    {
        QuarvoPtr<TYClass_QuarvoObject> object =
            Parent ? TYClass_QuarvoObject::Graphic_Create(Parent) : TYClass_QuarvoObject::Empty_Create();
        object->RUNTIME_Initialisation(QString::fromLatin1(Project), ID, QString::fromLatin1(Type), *Defs);
        return object;
    }
    // A row with these values at fields 0, 1, 2 ...; a null leaves the field empty.
    static TYClass_Record* AddRow(TYClass_Table& Table, std::initializer_list<const char*> Values)
    {
        TYClass_Record* row = Table.AppendObjectRecord(false);
        int i = 0;
        for (const char* v : Values) {
            if (v) row->SetValue(i, QString::fromUtf8(v));
            ++i;
        }
        return row;
    }
    static QStringList Column(const TYClass_Table& Table, int Field)
    {
        QStringList values;
        for (int i = 0; i < Table.GetRecordCount(); ++i)
            values << Table.GetRecord(i)->GetValue(Field);
        return values;
    }

    // The borehole type "BOH" used across the tests:
    //   LOC     general data (1), main, investigation type BOH
    //   LOC2    general data (1), a second structure sharing NAME2 and QUARVOGUID
    //   LAY     layers (2), depth-to DEPTH
    //   SMP     samples (9), investigation type PRB
    //   FIL     filters (8), investigation type FIL
    //   PIPES   pipes and fittings (6), group field TOURID
    //   SNDREG  data-sequence register (10), SNDVAL its values (11)
    //   S3SCHTIT / S3SCHDAT  layer-version titles (18) and layers (19)
    //   SUBREG / SUBDAT      data tables 1:n with sub-ID (22, 23)
    void BuildBorehole(const char* TypeDesc = "BOH")
    {
        Core("LOC", 1,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"LONGNAME"},
              {"XCOORD", "N", 12},
              {"YCOORD", "N", 12},
              {"TK25"},
              {"QUARVOGUID", "C", 38},
              {"NAME2"},
              {"ARNUM"}},
             "BOH", true);
        Core("LOC2", 1, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"NAME2"}, {"QUARVOGUID", "C", 38}});
        Core("LAY", 2, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"DEPTH", "N", 10}, {"SOIL"}});
        Core("SMP", 9,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INVID", "C", 16},
              {"INVNAME"},
              {"INVZBEG", "N", 10},
              {"INVZEND", "N", 10},
              {"TESTTYPE"}},
             "PRB");
        Core("FIL", 8,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INVID", "C", 16},
              {"INVNAME"},
              {"INVZBEG", "N", 10},
              {"INVZEND", "N", 10}},
             "FIL");
        Core("PIPES", 6,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"TOURID", "N", 10},
              {"ELBEG", "N", 10},
              {"ELEND", "N", 10}});
        Core("SNDREG", 10, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SNDID", "N", 10}, {"SNDNAME"}});
        Core("SNDVAL", 11,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"SNDID", "N", 10},
              {"DEPTH", "N", 10},
              {"SNDVALUE", "N", 10}});
        Core("S3SCHTIT", 18,
             {{"PRJ_ID", "C", 6},
              {"LOCID", "N", 10},
              {"INTV", "N", 10},
              {"INTGRUPPE"},
              {"INTNEU"},
              {"INTBASIS"}});
        Core("S3SCHDAT", 19, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"INTV", "N", 10}, {"DEPTH", "N", 10}});
        Core("SUBREG", 22, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SUBID", "N", 10}});
        Core("SUBDAT", 23, {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"SUBID", "N", 10}, {"TIME", "N", 10}});
        Type(TypeDesc, {"LOC", "LOC2", "LAY", "SMP", "FIL", "PIPES", "SNDREG", "SNDVAL", "S3SCHTIT",
                        "S3SCHDAT", "SUBREG", "SUBDAT"});
    }

    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
};

// A dictionary "GW" of groundwater codes (code kind 2), each drawn as its
// kind, installed as the program's dictionary registration while it lives:
// what the evaluation of groundwater notes in coded layer texts reads.
class ScopedGroundwaterCodes {
public:
    explicit ScopedGroundwaterCodes(std::initializer_list<std::pair<const char*, int>> CodeKinds)
        : FRegistration(TY_Quarvo::CreateRoot<TYClass_DictionaryRegistration>())
    {
        QuarvoPtr<TYClass_Dictionary> dictionary = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
        dictionary->Description()->SetDescriptor(QStringLiteral("GW"));
        dictionary->Description()->SetDelimiters(QStringLiteral(",;()-"));
        for (const auto& [c, kind] : CodeKinds) {
            auto* code = dictionary->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
            code->SetCode(QString::fromLatin1(c));
            code->SetDefaultLong(QStringLiteral("Grundwasser"));
            code->SetSymbolLogGroup(2);
            code->DefaultCodeDef()->Graphic()->SetGraphicType(quint8(kind));
        }
        dictionary->REFRESH_CodesRuntimes();
        FRegistration->AddLoadedDictionary(std::move(dictionary));
        FGlobal.emplace(QuarvoGlobalDictionaryRegistration, SetQuarvoGlobalDictionaryRegistration,
                        FRegistration.get());
        FInstalled.emplace(QuarvoDictionaryRegistration, SetQuarvoDictionaryRegistration,
                           FRegistration.get());
    }

private:
    QuarvoPtr<TYClass_DictionaryRegistration> FRegistration;
    std::optional<TQuarvoInstaller<TYClass_DictionaryRegistration*, TYClass_DictionaryRegistration*>> FGlobal;
    std::optional<
        TQuarvoInstaller<const IQuarvoDictionaryRegistration*, const IQuarvoDictionaryRegistration*>>
        FInstalled;
};

}  // namespace ObjectsTest
