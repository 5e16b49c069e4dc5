// libFuzzer target of the document stream reader (`make fuzz`): the input is
// loaded as a graphic or layout file. Every failure must be the program's
// error; the thread's string setting must come back; a document that loads
// must save again and load from its own bytes.
#include "core/EQuarvoError.h"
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
    QuarvoPtr<TYClass_Graphic> doc = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    bool loaded = false;
    try {
        doc->LoadQuarvoClassFromStream(stream);
        loaded = true;
    } catch (const EQuarvoError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    if (!loaded) return 0;
    TQuarvoStream again;
    doc->SaveQuarvoClassToStream(again);
    again.SetPosition(0);
    QuarvoPtr<TYClass_Graphic> copy = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    try {
        copy->LoadQuarvoClassFromStream(again);
    } catch (const EQuarvoError&) {
        // What this program wrote it must read.
        __builtin_trap();
    }
    return 0;
}
