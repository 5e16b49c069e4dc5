// libFuzzer target of the paste loader: the input is a clipboard block of
// the program's own format. The loader never raises; a list it accepts
// holds only graphic elements and saves and loads again.
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        CompleteQuarvoClassRegistration();
        return true;
    }();
    (void)registered;
    const QByteArray block(reinterpret_cast<const char*>(data), qsizetype(size));
    QuarvoPtr<TYClass_GraphicObjects> list = TYClass_Graphic::LoadClipboardElements(block);
    if (!list) return 0;
    for (int i = 0; i < list->Count(); ++i)
        if (!list->ElementAt(i)) __builtin_trap();
    TQuarvoStream again;
    list->SaveQuarvoClassToStream(again);
    if (!TYClass_Graphic::LoadClipboardElements(again.Bytes())) __builtin_trap();
    return 0;
}
