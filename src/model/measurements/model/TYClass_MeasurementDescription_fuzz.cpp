// libFuzzer target of "INVDEF.SYS" (`make fuzz`): the system description is
// read at every start-up and can come from another installation or an
// update. Arbitrary bytes go through the description's load into one that
// holds a data type; every failure must be an error of ours and leave that
// data type alone. A description that loaded must write and load again to
// the same bytes.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/testsupport/MeasurementsFuzzClasses.h"
#include "model/objecttypes/testsupport/ClassStreamFuzz.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterMeasurementsFuzzClasses(true);
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    auto d = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    d->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>()->SetDescriptor(QStringLiteral("KEE"));
    TQuarvoStream in(bytes);
    try {
        d->LoadQuarvoClassFromStream(in);
    } catch (const EPlatformError&) {
        if (d->DataTypes()->Count() != 1 ||
            d->DataTypes()->DataType(0)->Descriptor() != QStringLiteral("KEE"))
            __builtin_trap();
        return 0;
    }
    // A loaded description answers its look-ups.
    QStringList all;
    d->DATATYPE_COMPLEX_GetList(all);
    for (const QString& desc : all)
        (void)d->DATATYPE_COMPLEX_FindDataType(desc)->FIELDDEFS_DATTYPE_FindFieldIndex(desc);
    const QByteArray saved = SavedClassStream(*d);
    auto again = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
    TQuarvoStream second(saved);
    again->LoadQuarvoClassFromStream(second);  // must not raise
    if (SavedClassStream(*again) != saved) __builtin_trap();
    return 0;
}
