#pragma once

// What both fuzz targets of the converter do: register the classes a
// converted document can hold and the legacy stream classes once, install
// the converter, and load the input as a T. Every failure must be the
// program's error and the thread's string setting must come back; a T that
// loads must save again and load from its own bytes.

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "core/legacy/TSLegacyFile.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "gis/Quarvo_GisClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/frames/Quarvo_GraphicsFramesClasses.h"
#include "graphics/legacy/Quarvo_LegacyGraphicConverter.h"
#include "graphics/logs/Quarvo_GraphicsLogsClasses.h"
#include "graphics/logs/elements/Quarvo_GraphicsLogsElementsClasses.h"
#include "graphics/logs/section/Quarvo_GraphicsLogsSectionClasses.h"
#include "graphics/logs/siteplan/Quarvo_GraphicsLogsSitePlanClasses.h"
#include "model/objects/Quarvo_ObjectsClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"

#include <QGuiApplication>

#include <cstddef>
#include <cstdint>

inline void RegisterLegacyConversionFuzzClasses()
{
    static const bool registered = [] {
        // The first calculation measures texts: fonts need the application
        // (never a real display). It lives as long as the process.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "legacy_conversion_fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv);
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoGraphicsBasicClassRegistration();
        AddQuarvoGraphicsElementClassRegistration();
        AddQuarvoGraphicsStandardElementClassRegistration();
        AddQuarvoGraphicsDocumentClassRegistration();
        AddQuarvoGraphicsFramesClassRegistration();
        AddQuarvoGraphicsLogsClassRegistration();
        AddQuarvoGraphicsLogsElementsClassRegistration();
        AddQuarvoGraphicsLogsSectionClassRegistration();
        AddQuarvoGraphicsLogsSitePlanClassRegistration();
        AddQuarvoGisClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDatabaseClassRegistration();
        AddQuarvoObjectsClassRegistration();
        AddQuarvoQueriesClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        RegisterLegacyStreamClasses();
        CompleteQuarvoClassRegistration();
        InstallQuarvoLegacyGraphicConverters();
        return true;
    }();
    (void)registered;
}

template <class T>
QuarvoPtr<T> FuzzLegacyConversion(const uint8_t* data, size_t size)
{
    RegisterLegacyConversionFuzzClasses();
    QuarvoPtr<T> loaded = TY_Quarvo::CreateRoot<T>();
    TQuarvoStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    bool ok = false;
    try {
        loaded->LoadQuarvoClassFromStream(stream);
        ok = true;
    } catch (const EQuarvoError&) {
    }
    if (StreamStringEncoding() != sse_UTF16) __builtin_trap();
    if (!ok) return nullptr;
    TQuarvoStream again;
    loaded->SaveQuarvoClassToStream(again);
    again.SetPosition(0);
    QuarvoPtr<T> copy = TY_Quarvo::CreateRoot<T>();
    try {
        copy->LoadQuarvoClassFromStream(again);
    } catch (const EQuarvoError&) {
        // What this program wrote it must read.
        __builtin_trap();
    }
    return copy;
}
