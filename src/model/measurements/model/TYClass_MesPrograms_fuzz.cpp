// libFuzzer target of the measurement-programme list files (`make fuzz`):
// programmes are exported from one installation and imported into another.
// The input is such a file, imported into a data type that holds a
// programme already. A file that is refused (an EPlatformError) adds no
// programme; an imported list keeps the programme there and, exported again
// and imported into another data type, gives the same field lists (a name
// met before gets a number, so the names may differ).
#include "core/EQuarvoError.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "model/measurements/model/testsupport/MeasurementsFuzzClasses.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// Each programme as its name (unless only the fields are asked for) and
// its fields.
QStringList Programs(const TYClass_MeasurementDataType& DataType, bool FieldsOnly = false)
{
    QStringList result;
    for (int i = 0; i < DataType.MesPrograms()->Count(); ++i) {
        const TYClass_MesProgram* p = DataType.MesPrograms()->Program(i);
        QStringList fields;
        p->GetFields(fields);
        result << (FieldsOnly ? QString() : p->Name()) + QChar(1) + fields.join(QChar(1));
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RegisterMeasurementsFuzzClasses(false);
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("programs.txt"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    auto dt = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    auto* first = dt->MesPrograms()->AddClassToCollection<TYClass_MesProgram>();
    first->SetName(QStringLiteral("Standard"));
    first->FieldList()->AddString(QStringLiteral("NO3"));
    const QStringList before = Programs(*dt);
    try {
        dt->MESPROGRAMS_Import(file);
    } catch (const EPlatformError&) {
        if (Programs(*dt) != before) __builtin_trap();
        return 0;
    }
    const QStringList imported = Programs(*dt);
    if (imported.mid(0, before.size()) != before) __builtin_trap();

    // A list reads back as it was written when every name and field is a
    // line of its own that reads as what it is.
    for (int i = 0; i < dt->MesPrograms()->Count(); ++i) {
        const TYClass_MesProgram* p = dt->MesPrograms()->Program(i);
        QStringList fields;
        p->GetFields(fields);
        QStringList lines = fields;
        lines << p->Name();
        for (const QString& line : lines)
            if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r'))) return 0;
        if (p->Name().contains(QLatin1Char(']'))) return 0;
        for (const QString& field : fields)
            if (field.startsWith(QLatin1Char('['))) return 0;
    }
    const QString exported = dir.filePath(QStringLiteral("exported.txt"));
    dt->MESPROGRAMS_Export(exported);
    auto other = TY_Quarvo::CreateRoot<TYClass_MeasurementDataType>();
    other->MESPROGRAMS_Import(exported);
    if (Programs(*other, true) != Programs(*dt, true)) __builtin_trap();
    return 0;
}
