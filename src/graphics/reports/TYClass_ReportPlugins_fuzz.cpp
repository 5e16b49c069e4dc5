// libFuzzer target of the drawn report's class XML (`make fuzz`): the input
// is a plug-in's answer or a stored report. Every failure must be an
// EPlatformError and leave no object behind; what loaded must save again.
#include "core/EQuarvoError.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/charts/Quarvo_ChartsClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/reports/Quarvo_ReportsClasses.h"
#include "graphics/reports/TYClass_ReportPlugins.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <cstddef>
#include <cstdint>

namespace {

// Handed to AddQuarvoClassRegistration as a function pointer further down, so the registration
// itself decides when it runs.
void RegisterDrawnReportFuzzClasses()
{
    RegisterQuarvoGraphicsElementClasses();
    RegisterQuarvoGraphicsStandardElementClasses();
    RegisterQuarvoGraphicsDocumentClasses();
    RegisterQuarvoGraphicsLogsClasses();
    RegisterQuarvoChartsClasses();
    RegisterQuarvoReportsClasses();
}

}  // namespace

// libFuzzer calls this again and again in one process, so nothing but the class registration may
// carry over from one input to the next. Returning 0 tells it that the input was processed
// normally.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The initialiser of a static runs once, so the classes are registered with the first input
    // and not again. The groups are added first, then registered, then completed, all before the
    // first load.
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoClassRegistration(qcg_Core, &RegisterDrawnReportFuzzClasses);
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        CompleteQuarvoClassRegistration();
        return true;
    }();
    (void)registered;
    // Any exception other than EPlatformError leaves the function and is reported as a crash. The
    // saved text is dropped, as saving is only there to exercise the writer, and the report is
    // freed at the end of the block.
    try {
        QuarvoPtr<TYClass_GraphicDrawReport> report =
            LoadGraphicDrawReportXML(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
        (void)report->SaveToClassXMLString();
    } catch (const EPlatformError&) {
    }
    return 0;
}
