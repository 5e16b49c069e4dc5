// libFuzzer target of the fluorescence import (`make fuzz`): the input is
// cut at the byte 0x1E into the header and the ".PST", ".AVD" and ".FVD"
// files of one sounding, written to a temporary folder and imported. Any
// bytes may raise the import's own error, nothing else, and never crash.
#include "core/EQuarvoError.h"
#include "model/measurements/model/TYClass_DataSeqImportFilters.h"
#include "model/objects/ObjectsFuzzSupport.h"
#include "model/objects/TY_QuarvoObject.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ObjectsFuzz::RegisterClassesOnce();
    static QTemporaryDir dir;
    const QList<QByteArray> parts =
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\x1e');
    static const char* const names[] = {"S.HDR", "S.PST", "S.AVD", "S.FVD"};
    for (int i = 0; i < 4; ++i) {
        QFile f(dir.filePath(QString::fromLatin1(names[i])));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(parts.value(i));
    }
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"),
                                   ObjectsFuzz::DataSequenceDefinitions());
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
