// The main of the graphic document's benchmarks: the classes a document
// streams registered as the program's start-up registers them (the standard
// elements where a benchmark makes them), then the drawing benchmarks' run
// with its palettes. Only benchmark programs include it.
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "graphics/basic/Quarvo_GraphicsBasicClasses.h"
#include "graphics/basic/testsupport/QuarvoGraphicsBenchMain.h"
#include "graphics/document/Quarvo_GraphicsDocumentClasses.h"
#include "graphics/document/element/Quarvo_GraphicsElementClasses.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

enum class TDocumentBenchClasses { Document, WithStandardElements };

inline void RegisterGraphicDocumentBenchClasses(TDocumentBenchClasses Classes)
{
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoObjectTypesClassRegistration();
    AddQuarvoGraphicsBasicClassRegistration();
    AddQuarvoGraphicsElementClassRegistration();
    AddQuarvoGraphicsDocumentClassRegistration();
    if (Classes == TDocumentBenchClasses::WithStandardElements)
        AddQuarvoGraphicsStandardElementClassRegistration();
    RegisterQuarvoCoreClasses();
    RegisterQuarvoClasses();
}

// Extra: registered after the document's classes (a benchmark's own test
// classes).
inline int RunGraphicDocumentBenchmarks(int argc, char** argv, TDocumentBenchClasses Classes,
                                        void (*Extra)() = nullptr)
{
    RegisterGraphicDocumentBenchClasses(Classes);
    if (Extra) Extra();
    return RunQuarvoGraphicsBenchmarks(argc, argv);
}
