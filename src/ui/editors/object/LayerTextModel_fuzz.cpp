// libFuzzer target of the layer text check: any text typed into the layer
// page's text editor is checked against the layouts of a plain layer table
// and of one with components, with a coded and a SEP3 field. The check must
// end, and a reported selection must lie within its line.
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryRegistrationServices.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"
#include "ui/editors/object/LayerTextModel.h"

#include <cstddef>
#include <cstdint>

namespace {

// Owns what all inputs share. The lookup receives plain pointers to the dictionaries, so the
// vector must keep them alive; members are destroyed in reverse order, the registration first and
// the dictionaries after the lookup.
struct TFuzzSetup {
    QuarvoPtr<TYClass_ObjectTypeDefinitions> Definitions;
    std::vector<QuarvoPtr<TYClass_Dictionary>> Dictionaries;
    TDictionaryListLookup Lookup;
    std::unique_ptr<TInstalledDictionaryRegistration> Registration;
};

// Built on the first input and kept for the whole process, because libFuzzer calls the entry point
// again and again. An input must therefore leave the shared definitions and dictionaries
// unchanged.
TFuzzSetup& Setup()
{
    static TFuzzSetup s = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        TFuzzSetup r;
        r.Definitions = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        const auto add = [&](const char* Desc, bool Components, std::initializer_list<const char*> Fields) {
            auto* s = r.Definitions->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
            s->GetDescription()->SetTab_Type(2);
            s->GetDescription()->SetLayerHasComponents(Components);
            // Names that begin with D or L become number fields, the others text: DEPTH gets "N"
            // with 10 and 2, LOCID "N" with 40 and 0, PETRO "C" with 40 and 0. The type matters to
            // the check, which replaces the decimal separator in "N" fields only.
            for (const char* f : Fields)
                s->GetFieldDefs()->AddField(QString::fromLatin1(f),
                                            f[0] == 'D' || f[0] == 'L' ? QStringLiteral("N")
                                                                       : QStringLiteral("C"),
                                            f[0] == 'D' ? 10 : 40, f[0] == 'D' ? 2 : 0);
            // The result is used without a test, so a field list passed to add must contain PETRO.
            s->GetFieldDefs()
                ->FindFieldDef(QStringLiteral("PETRO"))
                ->SetField_Dic(Components ? QStringLiteral("S3PETRO") : QStringLiteral("PETRO"));
        };
        add("LAY", false, {"PRJ_ID", "LOCID", "DEPTH", "PETRO", "FARBE"});
        add("S3SCHDAT", true,
            {"PRJ_ID", "LOCID", "LAYERID", "LAYERCNTR", "DEPTHFROM", "DEPTHTO", "PETRO", "SART"});
        auto* type = r.Definitions->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        // The type name and both table names have to match those used in the entry point, which
        // creates its object as "BOR" and looks up the two tables by name.
        type->SetDescriptor(QStringLiteral("BOR"));
        type->CoreTableNames()->AddString(QStringLiteral("LAY"));
        type->CoreTableNames()->AddString(QStringLiteral("S3SCHDAT"));
        // The descriptors must equal the names given to the PETRO fields above; otherwise the
        // check would stop at 1861 and not reach the code validation.
        for (const char* desc : {"PETRO", "S3PETRO"}) {
            QuarvoPtr<TYClass_Dictionary> dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
            dic->Description()->SetDescriptor(QString::fromLatin1(desc));
            dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
            dic->Description()->SetOption(dico_TwoDelimiters, true);
            // True for S3PETRO only, so the table with components exercises the SEP3 rules and the
            // plain one the ordinary codes.
            dic->Description()->SetOption(dico_IsSEP3, desc[0] == 'S');
            for (const char* code : {"mS", "fS", "G"})
                dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>()->SetCode(
                    QString::fromLatin1(code));
            dic->REFRESH_CodesRuntimes();
            // Registered before the move below empties dic; the move hands over ownership and
            // leaves the dictionary at its address.
            r.Lookup.Add(dic.get());
            r.Dictionaries.push_back(std::move(dic));
        }
        r.Registration = InstallQuarvoDictionaryRegistration(r.Lookup);
        return r;
    }();
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzSetup& setup = Setup();
    // Bytes that are not valid UTF-8 become replacement characters, so whatever arrives turns into
    // text. The split yields at least one line, an empty one for empty input.
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    // A fresh object for each input, so that a finding can be repeated from that input alone.
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOR"), *setup.Definitions);
    for (const char* table : {"LAY", "S3SCHDAT"}) {
        QuarvoPtr<TYClass_TableStructure> main = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QuarvoPtr<TYClass_TableStructure> sub = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        QStringList written;
        QList<TYClass_Record*> records;
        bool components = false;
        // Called for the layouts and the components flag; the lines and records it returns are not
        // used, as the input takes the place of the table's text.
        object->LAYERS_CreateFullTextEditor(QString::fromLatin1(table), written, records, QLatin1Char('.'),
                                            components, main.get(), sub.get());
        LayerText::TCheckContext context;
        context.MainTabDef = main.get();
        context.SubTabDef = sub.get();
        // Gives the check the table's flags and lets it match layout fields to table fields by
        // name.
        context.TableStructure = object->TABLES_FindDataStructure(QString::fromLatin1(table));
        context.HasComponents = components;
        context.Registration = QuarvoDictionaryRegistration();
        TTY_ValidInfo info;
        const LayerText::TCheckResult r = LayerText::CheckSyntax(lines, context, info);
        if (r.Valid) continue;
        // Tested first because the index is used on the next statement. The trap ends the process,
        // which libFuzzer reports together with the input.
        if (r.Line < 0 || r.Line >= lines.size()) __builtin_trap();
        const int length = int(lines.at(r.Line).size());
        // Measured on the line as typed, trailing blanks included, as CheckSyntax clamps to that
        // length. An empty selection at the very end is allowed: column 5 and length 0 in a line
        // of 5.
        if (r.Column < 0 || r.Length < 0 || r.Column + r.Length > length) __builtin_trap();
    }
    return 0;
}
