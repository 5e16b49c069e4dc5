// libFuzzer target of the macro translation (`make fuzz`): macro texts are
// stored by users in layouts, object types and exports of other
// installations. Arbitrary text goes through TRANSLATE_RecordData against a
// small layer table and through the tag producer; no text may raise or hang.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TQuarvoTranslateCOREProducer.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cstddef>
#include <cstdint>

namespace {

// Layers is a plain pointer to a table obtained from Object and is usable only while Object lives.
// Defs is declared before Object and is therefore destroyed after it.
struct TTranslateFuzzWorld {
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Defs;
    QuarvoPtr<TYClass_QuarvoObject> Object;
    TYClass_Table* Layers = nullptr;
    TLTO_CalculatedLocTypeVars Vars;
};

// Built on the first input and shared by the later ones, which spares the setup on each run.
// Anything an input changed in this world would be visible to the next.
TTranslateFuzzWorld& TranslateFuzzWorld()
{
    static TTranslateFuzzWorld world = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        TTranslateFuzzWorld w;
        w.Defs = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The second letter tells the two names apart: LOC gets type 1 and becomes the main table,
        // LAY gets type 2. Another name with O in that place would count as a main table too.
        for (const char* table : {"LOC", "LAY"}) {
            auto* s = w.Defs->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(table));
            s->GetDescription()->SetTab_Type(table[1] == 'O' ? 1 : 2);
            s->GetDescription()->SetIsMainTab(table[1] == 'O');
            for (const char* f : {"PRJ_ID", "LOCID", "DEPTH", "SOIL", "LONGNAME"})
                s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
        }
        auto* type = w.Defs->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOH"));
        type->CoreTableNames()->AddString(QStringLiteral("LOC"));
        type->CoreTableNames()->AddString(QStringLiteral("LAY"));
        w.Object = TYClass_QuarvoObject::Empty_Create();
        w.Object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), *w.Defs);
        w.Layers = w.Object->TABLES_TableNeeded(QStringLiteral("LAY"));
        // Three records match the size % 3 that picks one per input: a 4-byte input takes record
        // 1, whose SOIL is empty. The others hold braces, a bar and a single backslash, so field
        // values as well as macro text carry special characters.
        for (int i = 0; i < 3; ++i) {
            TYClass_Record* r = w.Layers->AppendObjectRecord(false);
            r->SetValue(2, QString::number(i + 1));
            r->SetValue(3, i == 1 ? QString() : QStringLiteral("{a|b}\\x"));
        }
        // Ids 0 to 80 all get a value, for example 4.5 for id 3.
        for (int id = 0; id <= 80; ++id)
            w.Vars.Insert(id, QString::number(id * 1.5));
        return w;
    }();
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two bytes are needed for the options, so an input of exactly 2 bytes tests the empty text.
    // The upper limit bounds the work per run.
    if (size < 2 || size > 4096) return 0;
    TTranslateFuzzWorld& w = TranslateFuzzWorld();
    // The first byte fills bits 0 to 7 and the low seven bits of the second fill bits 8 to 14:
    // bytes 01 and 83 (hex) give 0301.
    const TSVO_TransOpts options = TSVO_TransOpts(data[0]) | (TSVO_TransOpts(data[1] & 0x7F) << 8);
    // The data is not null-terminated, so the length is passed. Invalid UTF-8 turns into
    // replacement characters instead of failing.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));
    // RTF needs the RTF service, which a plain run does not install.
    const TSVO_TransOpts plain = options & ~TransOpt(to_AsRTF);
    (void)w.Object->TRANSLATE_RecordData(text, 0, plain, QString(), &w.Vars, w.Layers->GetTableStructure(),
                                         w.Layers->GetRecord(int(size % 3)), QString());
    (void)w.Object->TRANSLATE_GeneralData(text, 0, plain, QString());
    // A new producer per input keeps parser state from carrying over. The handler must be set
    // before Content runs; it returns the tag's own text and needs no field lookup.
    TQuarvoTranslateCOREProducer producer(w.Layers->GetTableStructure(), transpt_MesUnit, QString(), 0);
    producer.OnHTMLTag = [](const TQuarvoTranslateCOREProducer&, const QString& Tag,
                            const TQuarvoTagParams&) { return Tag; };
    (void)producer.Content(text);
    // The translated texts are discarded, as only a crash, an escaping exception or a timeout
    // counts as a finding. libFuzzer expects 0 for a normally handled input.
    return 0;
}
