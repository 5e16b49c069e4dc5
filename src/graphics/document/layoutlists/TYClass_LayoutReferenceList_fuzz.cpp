// libFuzzer target of the layout collection reader (".YLC"): the input is
// loaded as a collection without a file name, so that its references load
// no files. Every failure must be the program's error; the thread's string
// setting must come back; a collection that loads must save again and load
// from its own bytes with the same references.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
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
    QuarvoPtr<TYClass_LayoutReferenceList> collection = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    bool loaded = false;
    try {
        collection->LoadQuarvoClassFromStream(stream);
        loaded = true;
    } catch (const EQuarvoError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    if (!loaded) return 0;
    TQuarvoStream again;
    collection->SaveQuarvoClassToStream(again);
    again.SetPosition(0);
    QuarvoPtr<TYClass_LayoutReferenceList> copy = TY_Quarvo::CreateRoot<TYClass_LayoutReferenceList>();
    try {
        copy->LoadQuarvoClassFromStream(again);
    } catch (const EQuarvoError&) {
        // What this program wrote it must read.
        __builtin_trap();
    }
    const TYClass_LayoutReferences* mine = collection->LayoutReferences();
    const TYClass_LayoutReferences* theirs = copy->LayoutReferences();
    if (mine->Count() != theirs->Count()) __builtin_trap();
    for (int i = 0; i < mine->Count(); ++i)
        if (mine->ReferenceAt(i)->ID() != theirs->ReferenceAt(i)->ID() ||
            mine->ReferenceAt(i)->RelativeFileName() != theirs->ReferenceAt(i)->RelativeFileName() ||
            theirs->ReferenceAt(i)->ReferencedLayout())
            __builtin_trap();
    return 0;
}
