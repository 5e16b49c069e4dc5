// libFuzzer target of the automation caller's parameter text (`make fuzz`):
// the input is read as the ini text of the print frame. Nothing may fail: a
// missing or odd key takes its default; a frame that is made is the only
// selection and lies on the document's element list.
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/EXT_INIT.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        CompleteQuarvoClassRegistration();
        return true;
    }();
    (void)registered;
    TExtMemIniFile params;
    params.SetStringsFromString(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    auto doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    for (int call = 0; call < 2; ++call) {
        TYClass_GraphicElementar* frame = GraphicOperations(*doc).COM_OpenGraphicFile(params);
        if (!frame) return 0;
        if (doc->GraphicObjects()->IndexOf(frame) < 0 || GraphicEditing(*doc).G4_SelectedElement() != frame)
            __builtin_trap();
        if (doc->GraphicObjects()->Count() != 1) __builtin_trap();
    }
    return 0;
}
