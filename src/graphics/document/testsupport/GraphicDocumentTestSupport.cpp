/*
 * Implements the test elements and registers them, so that a document can create them by class ID.
 * Each InitProperties runs the inherited one first and then sets the element type, but only on a
 * new element. The other overrides answer from public fields the tests set, or raise an error on
 * request, so a test controls what the document sees.
 */
#include "graphics/document/testsupport/GraphicDocumentTestSupport.h"

#include "core/EQuarvoError.h"
#include "core/TY_ClassRegistry.h"
#include "foundation/graphics/TYClass_Font.h"
#include "model/objecttypes/TLTO_CalculatedLocTypeVars.h"
#include "model/queries/object/TYClass_YQQueries.h"

QUARVO_CLASS_IMPL(TYTestDoc_Rect)
QUARVO_CLASS_IMPL(TYTestDoc_Line)
QUARVO_CLASS_IMPL(TYTestDoc_Symbol)
QUARVO_CLASS_IMPL(TYTestDoc_Text)
QUARVO_CLASS_IMPL(TYTestDoc_DepthElement)
QUARVO_CLASS_IMPL(TYTestDoc_Group)
QUARVO_CLASS_IMPL(TYTestDoc_FailingSave)
QUARVO_CLASS_IMPL(TYTestDoc_SFrame)
QUARVO_CLASS_IMPL(TYTestDoc_MFrame)

namespace {

void SetNewIdent(TYClass_GraphicElementar& Element, quint8 Type)
{
    // A loaded element keeps the type it was stored with; only a new one that has its basic data
    // is given the default.
    if (!Element.LoadedQuarvo() && Element.GetBasic()) Element.GetBasic()->SetIdent(Type);
}

}  // namespace

void TYTestDoc_Line::InitProperties()
{
    inherited::InitProperties();
    SetNewIdent(*this, YLOT_DrawLine);
}

void TYTestDoc_Symbol::InitProperties()
{
    inherited::InitProperties();
    SetNewIdent(*this, YLOT_DrawSymbol);
}

void TYTestDoc_Text::InitProperties()
{
    inherited::InitProperties();
    SetNewIdent(*this, YLOT_DrawText);
}

void TYTestDoc_Text::SetProperties(qint32 AXPos, qint32 AYPos, quint8 ALayer, const QString& AText,
                                   quint16 AAlign, const TYClass_Font* AFont, TQuarvoDC& CalcDC)
{
    Q_UNUSED(CalcDC);
    Text = AText;
    Align = AAlign;
    FontName = AFont ? AFont->FontName() : QString();
    // The width follows from the text alone, not from the font or the device: "Log" measures 300
    // by 50.
    SetElementPosition(AXPos, AYPos, qint32(AText.size()) * 100, 50);
    GetBasic()->SetLayer(ALayer);
}

void TYTestDoc_DepthElement::InitProperties()
{
    inherited::InitProperties();
    SetNewIdent(*this, YLOT_DrawLog);
}

void TYTestDoc_DepthElement::GetMinXY(qint32& AMinX, qint32& AMinY) const
{
    AMinX = MinX;
    AMinY = MinY;
}

void TYTestDoc_DepthElement::CalcDraw(TQuarvoDC& CalcDC)
{
    // Raised before the inherited calculation, so a failing element does not reach the line that
    // sets CalcOK.
    if (FailCalculation)
        throw EQuarvoError::CreateStr(QStringLiteral("depth element failed"), EC_DataStructureError);
    inherited::CalcDraw(CalcDC);
    Runtime.CalcOK = true;
}

void TYTestDoc_DepthElement::DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                                        QStringList* List)
{
    Q_UNUSED(OldName);
    Q_UNUSED(NewName);
    // Names are only reported, never replaced; without a list or with an empty UsedSource nothing
    // happens.
    if (List && !UsedSource.isEmpty()) List->append(UsedSource);
}

void TYTestDoc_DepthElement::INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars)
{
    CalcVars.Insert(70, ElementName());
}

void TYTestDoc_SFrame::InitProperties()
{
    inherited::InitProperties();
    // The ident 3 must agree with GetChild(3) in DATA_FrameQueries, which finds the queries by it.
    InitQuarvoClass(TYClass_YQSingleQueries::QClass, 3);
    SetNewIdent(*this, YLOT_SObjectFrame);
}

TYClass_YQSingleQueries* TYTestDoc_SFrame::DATA_FrameQueries() const
{
    return dynamic_cast<TYClass_YQSingleQueries*>(GetChild(3));
}

bool TYTestDoc_SFrame::DATA_GetElevationInfo(double& AElevation, qint32& PaperStartY) const
{
    // Without an elevation both outputs are set to 0, so the caller is not left with old values.
    AElevation = HasElevation ? Elevation : 0;
    PaperStartY = HasElevation ? Runtime.ExtR.Top : 0;
    return HasElevation;
}

void TYTestDoc_FailingSave::BeforeTGStore()
{
    if (Fail) throw EQuarvoError::CreateStr(QStringLiteral("save failed"), EC_IOError);
}

void TYTestDoc_SFrame::InitRuntime()
{
    inherited::InitRuntime();
    // Created with the run-time state, not as a child with an ident like the frame queries.
    Scale = TY_Quarvo::CreateRuntime<TYClass_ScaleParams>(this);
}

void TYTestDoc_MFrame::InitProperties()
{
    inherited::InitProperties();
    // The inherited call has already set the single-object type, so this has to come after it to
    // win.
    SetNewIdent(*this, YLOT_MObjectFrame);
}

void RegisterGraphicDocumentTestClasses()
{
    RegisterGraphicElementTestClasses();
    // The document's builders create elements by these IDs, so a changed number would keep them
    // from finding the test class.
    RegisterQuarvoClass<TYTestDoc_Rect>(111);
    RegisterQuarvoClass<TYTestDoc_Line>(112);
    RegisterQuarvoClass<TYTestDoc_Symbol>(145);
    RegisterQuarvoClass<TYTestDoc_Text>(166);
    RegisterQuarvoClass<TYTestDoc_Group>(60111);
    RegisterQuarvoClass<TYTestDoc_DepthElement>(60112);
    RegisterQuarvoClass<TYTestDoc_FailingSave>(60113);
    RegisterQuarvoClass<TYTestDoc_SFrame>(137);
    RegisterQuarvoClass<TYTestDoc_MFrame>(321);
}
