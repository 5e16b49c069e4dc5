// libFuzzer target of the fluorescence import (`make fuzz`): the input is
// cut at the byte 0x1E into the header and the ".PST", ".AVD" and ".FVD"
// files of one sounding, written to a temporary folder and imported. Any
// bytes may raise the import's own error, nothing else, and never crash.
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ValueLists.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objecttypes/TYClass_ObjectType.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

namespace {

TYClass_ObjectTypeDefinitions& RostFuzzDefinitions()
{
    static QuarvoPtr<TYClass_ObjectTypeDefinitions> defs = [] {
        auto d = TY_Quarvo::CreateRoot<TYClass_ObjectTypeDefinitions>();
        const auto add = [&](const char* Desc, quint16 Type, std::initializer_list<const char*> Fields) {
            auto* s = d->CoreStructures()->AddClassToCollection<TYClass_TableStructure>();
            s->GetDescription()->SetTab_Desc(QString::fromLatin1(Desc));
            s->GetDescription()->SetTab_Type(Type);
            for (const char* f : Fields)
                s->GetFieldDefs()->AddField(QString::fromLatin1(f), QStringLiteral("C"), 40, 0);
        };
        add("SNDREG", 10, {"PRJ_ID", "LOCID", "SNDID", "SNDNAME"});
        add("SNDVAL", 11, {"PRJ_ID", "LOCID", "SNDID", "DEPTH", "SNDVALUE"});
        auto* t = d->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        t->SetDescriptor(QStringLiteral("BOH"));
        t->CoreTableNames()->AddString(QStringLiteral("SNDREG"));
        t->CoreTableNames()->AddString(QStringLiteral("SNDVAL"));
        return d;
    }();
    return *defs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoObjectsClassRegistrationWithTheirBase();
        RegisterQuarvoCoreClasses();
        return true;
    }();
    (void)registered;
    static QTemporaryDir dir;
    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\x1e');
    static const char* const names[] = {"S.HDR", "S.PST", "S.AVD", "S.FVD"};
    for (int i = 0; i < 4; ++i) {
        QFile f(dir.filePath(QString::fromLatin1(names[i])));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(parts.value(i));
    }
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"), RostFuzzDefinitions());
    QuarvoPtr<TYClass_DataSeqImportFilter> filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
    filter->SetDescriptor(QStringLiteral("ROSTSOND"));
    filter->ImportFileName = dir.filePath(QString::fromLatin1(names[0]));
    filter->RostBaseLine = size > 0 ? data[0] % 10 : 0;
    try {
        object->DATASEQ_Import(*filter);
        if (object->DATASEQ_CanChangeRostBasis()) object->DATASEQ_ChangeRostBasis(1.5);
    } catch (const EQuarvoError&) {
    }
    return 0;
}
