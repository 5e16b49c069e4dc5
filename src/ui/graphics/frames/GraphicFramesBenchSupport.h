// What the benchmarks of the graphic frames share: the program's
// application, image lists and palettes, the classes of the documents and
// their elements, and a settings store in a temporary folder, around the
// run of the registered benchmarks.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_ClassRegistry.h"
#include "core/TY_SmallRecords.h"
#include "data/database/Quarvo_DatabaseClasses.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TQuarvoSettingsStore.h"
#include "foundation/helpers/QuarvoBenchMain.h"
#include "graphics/basic/Quarvo_GraphicPalettes.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/queries/Quarvo_QueriesClasses.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QTemporaryDir>

#include <functional>

namespace GraphicFramesBench {

// Runs the benchmarks offscreen unless a platform is set; Prepare runs once
// the classes and palettes are there (the frames linked as at start-up,
// say).
inline int RunBenchmarks(int& argc, char** argv, const std::function<void()>& Prepare = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    QTemporaryDir settingsFolder;
    TQuarvoSettingsStore settings(settingsFolder.path());
    SetQuarvoSettingsStore(&settings);
    CreateGlobalImageLists();
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoDatabaseClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    AddQuarvoQueriesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsStandardElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
    CreateGraphicPalettes();
    if (Prepare) Prepare();
    const int rc = RunQuarvoBenchmarks(argc, argv);
    SetQuarvoSettingsStore(nullptr);
    FreeGraphicPalettes();
    FreeGlobalImageLists();
    return rc;
}

}  // namespace GraphicFramesBench
