// libFuzzer target of the layout list reader (".YLL"): the input is loaded
// as a layout list file. Every failure must be the program's error; the
// thread's string setting must come back; a list that loads must save again
// and load from its own bytes with the same layouts.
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
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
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
    QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    bool loaded = false;
    try {
        list->LoadQuarvoClassFromStream(stream);
        loaded = true;
    } catch (const EQuarvoError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    if (!loaded) return 0;
    TQuarvoStream again;
    list->SaveQuarvoClassToStream(again);
    again.SetPosition(0);
    QuarvoPtr<TYClass_LayoutList> copy = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
    try {
        copy->LoadQuarvoClassFromStream(again);
    } catch (const EQuarvoError&) {
        // What this program wrote it must read.
        __builtin_trap();
    }
    if (copy->LayoutCount() != list->LayoutCount()) __builtin_trap();
    // The numbers were repaired: unique and positive.
    for (int i = 0; i < copy->LayoutCount(); ++i)
        for (int j = 0; j < i; ++j)
            if (copy->LayoutAt(i)->LListID() == 0 ||
                copy->LayoutAt(i)->LListID() == copy->LayoutAt(j)->LListID())
                __builtin_trap();
    return 0;
}
