// libFuzzer target of the full-text reader (`make fuzz`): the lines a user
// types into the full-text editor go back into a layer table with and
// without components. Any text must leave as many records as lines, and
// writing the table out again must not fail.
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
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <cstddef>
#include <cstdint>

namespace {

// Builds the definitions on the first call and hands out the same ones for each later input, so an
// input pays only for its own object. The classes are registered before the first call.
TYClass_ObjectTypeDefinitions& FullTextFuzzDefinitions()
{
    static QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = [] {
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        // The first letter of a name sets its type: names with "D" or "L" become numbers, all
        // others text. "DEPTH" gets 10 and 2 as its last two arguments, "LOCID" 40 and 0.
        const auto add = [&](const char* Desc, bool Components, std::initializer_list<const char*> Fields) {
            auto* s = d->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
            s->GetDescription()->SetTab_Type(2);
            s->GetDescription()->SetLayerHasComponents(Components);
            for (const char* f : Fields)
                s->GetFieldDefs()->AddField(QString::fromLatin1(f),
                                            f[0] == 'D' || f[0] == 'L' ? QStringLiteral("N")
                                                                       : QStringLiteral("C"),
                                            f[0] == 'D' ? 10 : 40, f[0] == 'D' ? 2 : 0);
        };
        add("LAY", false, {"PRJ_ID", "LOCID", "DEPTH", "PETRO", "FARBE"});
        // The name makes this an S3 structure. With "SART" at the end the main layout is one field
        // shorter than the component layout, and without "INTGRUPPE" the field range runs to the
        // last field.
        add("S3SCHDAT", true,
            {"PRJ_ID", "LOCID", "LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO", "PETRO", "SART"});
        auto* type = d->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("BOR"));
        type->CoreTableNames()->AddString(QStringLiteral("LAY"));
        type->CoreTableNames()->AddString(QStringLiteral("S3SCHDAT"));
        return d;
    }();
    return *defs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // libFuzzer calls this function many times in one process; the static keeps the registration
    // to the first call.
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;
    // Empty input still gives one empty line, so one record is expected, not none.
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    // A new object for each input, so that no rows from an earlier one influence the result and a
    // crash can be repeated from its input alone.
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOR"),
                                   FullTextFuzzDefinitions());

    object->LAYERS_UpdateFullText(QStringLiteral("LAY"), lines);
    // The update has created the table if it was missing, so the lookup finds it. The trap ends
    // the process, which makes libFuzzer report the input.
    if (object->TABLES_FindTable(QStringLiteral("LAY"))->GetRecordCount() != lines.size()) __builtin_trap();

    QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
    QStringList written;
    QList<TYClass_Record*> records;
    bool components = false;
    // This call comes first only for its layouts: the table has no rows yet, but main and sub are
    // filled and the next call reads the lines with them.
    object->LAYERS_CreateFullTextEditor(QStringLiteral("S3SCHDAT"), written, records, QLatin1Char('.'),
                                        components, main.get(), sub.get());
    object->LAYERS_UpdateFullTextComponents(QStringLiteral("S3SCHDAT"), *main, *sub, lines, {}, nullptr);
    if (object->TABLES_FindTable(QStringLiteral("S3SCHDAT"))->GetRecordCount() != lines.size())
        __builtin_trap();
    // The writer appends to both lists, so they are emptied before being used again.
    written.clear();
    records.clear();
    // Only has to run through; the text written from arbitrary input is not compared with
    // anything.
    object->LAYERS_CreateFullTextEditor(QStringLiteral("S3SCHDAT"), written, records, QLatin1Char(','),
                                        components, nullptr, nullptr);
    return 0;
}
