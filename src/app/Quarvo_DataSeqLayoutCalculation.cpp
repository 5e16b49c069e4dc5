/*
 * Hands the editor library a function that runs a layout file on an object, so that the editor can
 * call for it without including the graphic classes.
 */
#include "app/Quarvo_DataSeqLayoutCalculation.h"

#include "graphics/document/TYClass_Graphic.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "model/objects/TY_QuarvoObject.h"
#include "ui/editors/object/QuarvoDataSeqLayoutCalculation.h"

bool CalculateDataSeqLayout(const QString& LayoutFile, const QString& DatabaseName,
                            TYClass_QuarvoObject& Object)
{
    QuarvoPtr<TYClass_Graphic> layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    layout->LoadFromFileExt(LayoutFile);
    // The result is computed before the layout goes out of scope.
    return GraphicOperations(*layout).DataSeq_CalculateSeries(DatabaseName, Object);
}

void InstallQuarvoDataSeqLayoutCalculation()
{
    SetDataSeqLayoutCalculation(CalculateDataSeqLayout);
}
