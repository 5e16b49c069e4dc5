// libFuzzer target of the text import of data sequences (`make fuzz`): the
// first byte chooses the reader (columns, CSV, parameter-described), the
// decimal delimiter, the thinning and the import mode; the rest is the file.
// Any bytes may raise the import's own error, nothing else, and never crash.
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
    if (size < 1) return 0;
    static QTemporaryDir dir;
    const quint8 choice = data[0];
    const QString file = dir.filePath(choice % 3 == 1 ? QStringLiteral("F.csv") : QStringLiteral("F.txt"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
        f.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    auto object = TYClass_QuarvoObject::Empty_Create();
    object->RUNTIME_Initialisation(QStringLiteral("ABC123"), 1, QStringLiteral("BOH"),
                                   ObjectsFuzz::DataSequenceDefinitions());
    QuarvoPtr<TYClass_DataSeqImportFilter> filter = TY_Quarvo::CreateRoot<TYClass_DataSeqImportFilter>();
    filter->SetDescriptor(QStringLiteral("SFLT0001"));
    filter->SetIsUniPlot(choice % 3 == 2);
    filter->SetDecimalDelimiter((choice & 4) ? QStringLiteral(",") : QStringLiteral("."));
    filter->SetSeriesCount(3);
    filter->SetSeriesName(2, QStringLiteral("TestName"));
    filter->UsedReduction = (choice & 8) ? 3 : 1;
    filter->ImportDataSeqMode = TImportDataSeqMode((choice >> 4) % 4);
    filter->ImportFileName = file;
    // Twice, so that the second run meets the registered names of the first.
    for (int run = 0; run < 2; ++run) {
        try {
            object->DATASEQ_Import(*filter);
        } catch (const EQuarvoError&) {
        }
    }
    return 0;
}
