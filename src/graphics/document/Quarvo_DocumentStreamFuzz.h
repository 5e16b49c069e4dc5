#pragma once

// What every fuzz target of this library's stored files does: register the
// classes once, load the input as a T, and hold the reader to its contract.
// Every failure must be the program's error and the thread's string setting
// must come back; a T that loads must save again and load from its own
// bytes. A target checks its own kind's contents on the pair it gets back;
// a target of another reader of these classes registers them the same way.

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objects/access/Quarvo_ObjectsAccessClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

template <class T>
struct TDocumentStreamFuzzResult {
    QuarvoPtr<T> Loaded;  // null when the input is no T
    QuarvoPtr<T> Copy;    // Loaded saved and read back
};

// The classes a stored document can hold, registered once per process: the
// elements and the object frames with the model classes their queries and
// links hold (with the element base alone a document loaded only as far as
// its first element). The log sheets', sections' and site plans' elements
// come with the libraries above this one; their own targets read them.
inline void RegisterDocumentFuzzClasses()
{
    // A list's load calculates its layouts, and a text element measures its
    // text: that needs the fonts of a GUI application, as the program has one.
    static QGuiApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quarvo_document_fuzz";
        static char* argv[] = {name, nullptr};
        return QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    }();
    (void)app;
    static const bool registered = [] {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoObjectsAccessClassRegistration();
        AddQuarvoQueriesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        CompleteQuarvoClassRegistration();
        return true;
    }();
    (void)registered;
}

template <class T>
TDocumentStreamFuzzResult<T> FuzzDocumentStreamRoundTrip(const uint8_t* data, size_t size)
{
    RegisterDocumentFuzzClasses();
    TDocumentStreamFuzzResult<T> result;
    QuarvoPtr<T> loaded = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    bool ok = false;
    try {
        loaded->LoadQuarvoClassFromStream(stream);
        ok = true;
    } catch (const EQuarvoError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    if (!ok) return result;
    TQuarvoStream again;
    loaded->SaveQuarvoClassToStream(again);
    again.SetPosition(0);
    result.Copy = TY_Quarvo::CreateRoot<T>();
    try {
        result.Copy->LoadQuarvoClassFromStream(again);
    } catch (const EQuarvoError&) {
        // What this program wrote it must read.
        __builtin_trap();
    }
    result.Loaded = std::move(loaded);
    return result;
}
