// libFuzzer target of "COMPLIST.SYS" and the list text file (`make fuzz`):
// both come from other installations. The bytes go through the collection's
// load into one that holds an entry (a failure must be an error of ours and
// leave that entry; a loaded collection must write and load again to the same
// bytes), and as a file through the text import, which keeps only fields of
// parameters the data type has.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "model/measurements/model/TYClass_CompLists.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/measurements/model/testsupport/MeasurementsFuzzClasses.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

void FuzzCompListStream(const QByteArray& ABytes)
{
    auto lists = TY_Quarvo::CreateRoot<TYClass_CompListCollection>();
    lists->AddClassToCollection<TYClass_CompListDatTyp>()->SetDatTyp(QStringLiteral("KEE"));
    TQuarvoStream in(ABytes);
    try {
        lists->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        const auto* kept =
            lists->Count() == 1 ? dynamic_cast<TYClass_CompListDatTyp*>(lists->AtQuarvo(0)) : nullptr;
        if (!kept || kept->DatTyp() != QStringLiteral("KEE")) __builtin_trap();
        return;
    }
    const QByteArray saved = SavedClassStream(*lists);
    auto again = TY_Quarvo::CreateRoot<TYClass_CompListCollection>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedClassStream(*again) != saved) __builtin_trap();
}

void FuzzCompListText(const QByteArray& ABytes)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(ABytes);
    }
    auto dt = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    auto* g = dt->MeasurementParameterGroups()->AddClassToCollection<TYClass_MeasurementParameterGroup>();
    g->ParamDefs()->AddField(QStringLiteral("NO3"), QStringLiteral("N"), 10, 2);
    dt->MESPARAM_Changed();
    auto* group = dt->CompareLists()->AddClassToCollection<TYClass_CompListGroup>();
    auto* list = group->CompLists()->AddClassToCollection<TYClass_CompList>();
    if (dt->COMPLIST_ImportFromFile(path, list)) {
        for (int i = 0; i < list->CompListFields()->Count(); ++i)
            if (!dt->MESPARAM_DATTYPE_HasField(list->CompListFields()->Field(i)->FieldName()))
                __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterMeasurementsFuzzClasses(true);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    FuzzCompListStream(bytes);
    FuzzCompListText(bytes);
    return 0;
}
