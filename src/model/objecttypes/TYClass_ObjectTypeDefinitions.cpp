#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/objecttypes/TYClass_ObjectType.h"

QUARVO_CLASS_IMPL(TYClass_ObjectTypeDefinitions)
QUARVO_ITEMS_IMPL(TYClass_ObjectTypeDefinitions)

void TYClass_ObjectTypeDefinitions::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ObjectTypeDefinitions::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2081;
    Idf = QuarvoStmIdf(u"Quarvo20-LTPDEF");
}

void TYClass_ObjectTypeDefinitions::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    GetStmIdf(oldID, idf);
    try {
        const quint16 version = S.CheckStream(idf);
        // The older format (versions up to 1.x) is another tree altogether;
        // read as the current stream it would give wrong definitions, so it
        // is refused until it is converted.
        if (quint8(version & 0xFF) < 2) throw EQuarvoError::CreateRes(1631);
        inherited::LoadQuarvoClassFromStream(S);
    } catch (...) {
        ClearDefinitions();
        throw;
    }
}

void TYClass_ObjectTypeDefinitions::LoadQuarvoClassFromFile(const QString& AFileName, bool CheckHeader)
{
    try {
        inherited::LoadQuarvoClassFromFile(AFileName, CheckHeader);
    } catch (...) {
        ClearDefinitions();
        throw;
    }
}

void TYClass_ObjectTypeDefinitions::ClearDefinitions()
{
    if (TYClass_ObjectTypes* types = ObjectTypes()) types->FreeAll();
    if (TYClass_TableStructures* structures = CoreStructures()) structures->FreeAll();
}

void TYClass_ObjectTypeDefinitions::BeforeDeleteCollectionItem(TY_Quarvo* Item, bool& ItemRemoved)
{
    TYClass_ObjectTypes* types = ObjectTypes();
    if (!types) return;
    if (auto* structure = dynamic_cast<TYClass_TableStructure*>(Item)) {
        if (const TYClass_TableDescription* description = structure->GetDescription())
            types->DeleteTable(description->Tab_Desc());
        return;
    }
    if (dynamic_cast<TYClass_ObjectType*>(Item) && types->IndexOf(Item) >= 0) {
        types->FreeI(Item);
        ItemRemoved = true;
    }
}
