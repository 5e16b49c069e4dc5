// libFuzzer target of the ungenerate polyline reader (`make fuzz`): the input
// is read as the text of an ungenerate file. Nothing may fail: a line that
// cannot be read is skipped and reported, and the counts must match the
// polylines made (the standard elements are linked for them).
#include "gis/TYClass_WorldPoints3D.h"
#include "graphics/basic/TYClass_PolyPoints.h"
#include "graphics/document/Quarvo_DocumentStreamFuzz.h"
#include "graphics/document/Quarvo_UngenerateImport.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/elements/Quarvo_GraphicsStandardElementClasses.h"
#include "graphics/document/elements/TYClass_DrawPolyLine.h"

#include <QBuffer>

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
        AddQuarvoGraphicsStandardElementClassRegistration();
        RegisterQuarvoCoreClasses();
        RegisterQuarvoClasses();
        CompleteQuarvoClassRegistration();
        return true;
    }();
    (void)registered;
    QBuffer in;
    in.setData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    in.open(QIODevice::ReadOnly);
    auto list = TY_Quarvo::CreateRoot<TYClass_GraphicObjects>();
    TYLU_UngResult result;
    LoadUngenerateLines(in, *list, 1, nullptr, result);
    qint32 points = 0;
    for (int i = 0; i < list->Count(); ++i) {
        auto* poly = dynamic_cast<TYClass_DrawPolyLine*>(list->At(i));
        if (!poly) __builtin_trap();
        if (poly->PolyPoints()->Count() > kUngenerateMaxPolyPoints) __builtin_trap();
        points += poly->PolyPoints()->Count();
    }
    if (points != result.PntC || result.PolyC > list->Count()) __builtin_trap();
    if (result.PntC > 0 && (result.MinX > result.MaxX || result.MinY > result.MaxY)) __builtin_trap();
    return 0;
}
