/*
 * Fills flat coordinate lists with the outlines of simple shapes and writes hatches, texts and
 * block references as DXF pairs of group code and value. A hatch or text first decides whether it
 * has anything to write, then calls the inherited DXF_Write for the common header and appends its
 * own groups. The order of the calls is the order in the file, and readers of the format depend on
 * it. The handle counter passes by reference through all these writers; an entity takes the
 * current value and leaves the next one for its successor.
 */
#include "graphics/basic/TYClass_GrfExpElements.h"

#include "core/TY_ClassIDTable.h"
#include "foundation/graphics/TYClass_Font.h"
#include "foundation/graphics/TYClass_GraphicSign.h"
#include "graphics/basic/Quarvo_FontDrawing.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYClass_ACADColors.h"

#include <cmath>

QUARVO_CLASS_IMPL(TYClass_GrfExpPoint)
QUARVO_ITEMS_IMPL(TYClass_GrfExpPoint)
QUARVO_CLASS_IMPL(TYClass_GrfExpPoints)
QUARVO_ITEMS_IMPL(TYClass_GrfExpPoints)
QUARVO_CLASS_IMPL(TYClass_GrfExpBaseInfo)
QUARVO_ITEMS_IMPL(TYClass_GrfExpBaseInfo)
QUARVO_CLASS_IMPL(TYClass_GrfExpElement)
QUARVO_ITEMS_IMPL(TYClass_GrfExpElement)
QUARVO_CLASS_IMPL(TYClass_GrfExpElements)
QUARVO_ITEMS_IMPL(TYClass_GrfExpElements)
QUARVO_CLASS_IMPL(TYClass_GrfExpHatch)
QUARVO_ITEMS_IMPL(TYClass_GrfExpHatch)
QUARVO_CLASS_IMPL(TYClass_GrfExpText)
QUARVO_ITEMS_IMPL(TYClass_GrfExpText)
QUARVO_CLASS_IMPL(TYClass_GrfExpGroup)
QUARVO_ITEMS_IMPL(TYClass_GrfExpGroup)

// ---- Points ----------------------------------------------------------------------------------

void TYClass_GrfExpPoint::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrfExpPoints::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrfExpPoints::AddPoint(qint32 Value)
{
    // One call adds a single coordinate, not a pair, so callers have to add x and y in turn. A
    // missing value would shift every later pair.
    AddClassToCollection<TYClass_GrfExpPoint>()->SetValue(Value);
}

qint32 TYClass_GrfExpPoints::GetPointValue(int Idx) const
{
    const TYClass_GrfExpPoint* p = CollectionItemClass<TYClass_GrfExpPoint>(Idx);
    // The 0 for a missing item is also a valid coordinate, so a caller that must know the
    // difference has to check the count.
    return p ? p->Value() : 0;
}

std::vector<qint32> TYClass_GrfExpPoints::PointValues() const
{
    std::vector<qint32> values;
    values.reserve(size_t(Count()));
    // Reads item 1, the value, through the general accessor. A foreign object yields 0 instead of
    // being skipped, which keeps x and y at their even and odd places.
    for (const TY_Object* item : Items())
        values.push_back(item->IsQuarvo() ? static_cast<const TY_Quarvo*>(item)->GetPVInt32(1) : 0);
    return values;
}

void TYClass_GrfExpPoints::AddRectangle(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    // The corners run round the edge, so joining neighbours never crosses the area. The first
    // corner is not repeated at the end; the hatch closes the ring itself.
    for (qint32 v : {X1, Y1, X2, Y1, X2, Y2, X1, Y2})
        AddPoint(v);
}

void TYClass_GrfExpPoints::AddDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, int Orient)
{
    AddPoint(X1);
    AddPoint(Y1);
    // X2 and Y2 are sizes, not a second corner. For apex (100, 100), half base 10 and height 20
    // the base corners are (110, 80) and (90, 80) for 1, (80, 90) and (80, 110) for 2, (110, 120)
    // and (90, 120) for 3, and (120, 90) and (120, 110) for any other value.
    switch (Orient) {
    case 1:
        for (qint32 v : {X1 + X2, Y1 - Y2, X1 - X2, Y1 - Y2})
            AddPoint(v);
        break;
    case 2:
        for (qint32 v : {X1 - Y2, Y1 - X2, X1 - Y2, Y1 + X2})
            AddPoint(v);
        break;
    case 3:
        for (qint32 v : {X1 + X2, Y1 + Y2, X1 - X2, Y1 + Y2})
            AddPoint(v);
        break;
    default:
        for (qint32 v : {X1 + Y2, Y1 - X2, X1 + Y2, Y1 + X2})
            AddPoint(v);
        break;
    }
}

void TYClass_GrfExpPoints::AddHalfDreieck(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2)
{
    // This is the half of the Orient 1 triangle towards larger x, with its right angle at the last
    // point: (100, 100), (110, 80), (100, 80) for the sizes 10 and 20.
    for (qint32 v : {X1, Y1, X1 + X2, Y1 - Y2, X1, Y1 - Y2})
        AddPoint(v);
}

void TYClass_GrfExpBaseInfo::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

// ---- Element ---------------------------------------------------------------------------------

void TYClass_GrfExpElement::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrfExpElement::DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                                      quint32& Handle)
{
    Q_UNUSED(World);
    F.WriteString(0, DXF_PropName());
    F.WriteHex(5, Handle);
    ++Handle;
    // An owner handle of 0 means that none is set, and the group is then left out.
    if (F.OwnerHandle() != 0) F.WriteHex(330, F.OwnerHandle());
    F.WriteString(100, u"AcDbEntity");
    F.WriteString(8, LayerName);
    F.WriteInt(62, GetDXFColor(DXF_GetColor()));
    F.WriteString(100, DXF_EntityName());
}

qint32 TYClass_GrfExpElement::MiddlePointValue(int Idx1, int Idx2) const
{
    const qint32 v1 = PointValue(Idx1);
    // Subtracting as double avoids an integer overflow for far apart values. Halves round to the
    // even number in the default rounding mode: from 10 to 15 the step 2.5 becomes 2 and the
    // result is 12, from 10 to 17 it is 14.
    return v1 + qint32(std::nearbyint((double(PointValue(Idx2)) - v1) / 2));
}

void TYClass_GrfExpElement::DXF_WritePoint3D(TQuarvoDXFWriter& F, int Code, double X, double Y, double Z)
{
    // Written without the export scale, because callers pass fixed points and directions here;
    // page coordinates belong in the scaled forms.
    F.WriteReal(Code, X);
    F.WriteReal(Code + 10, Y);
    F.WriteReal(Code + 20, Z);
}

void TYClass_GrfExpElement::DXF_WritePoint2D(TQuarvoDXFWriter& F, int Code, double X, double Y)
{
    F.WriteReal(Code, X);
    F.WriteReal(Code + 10, Y);
}

void TYClass_GrfExpElement::DXF_WritePoint2DScaled(TQuarvoDXFWriter& F, int Code, double X, double Y)
{
    // The export scale must not be 0.
    F.WriteReal(Code, X / F.ExportScale());
    F.WriteReal(Code + 10, Y / F.ExportScale());
}

void TYClass_GrfExpElement::DXF_WritePoint1D(TQuarvoDXFWriter& F, int Code, double V)
{
    F.WriteReal(Code, V);
}

void TYClass_GrfExpElement::DXF_WritePoint1DScaled(TQuarvoDXFWriter& F, int Code, double V)
{
    F.WriteReal(Code, V / F.ExportScale());
}

void TYClass_GrfExpElements::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

TYClass_GrfExpElements* GrfExpElementsOf(TY_Quarvo* AGRFIOClass)
{
    // A null target counts as one without a list, so callers need to test only the result.
    if (!AGRFIOClass) return nullptr;
    return QuarvoCast<TYClass_GrfExpElements>(AGRFIOClass->FindChildClass(TYClass_GrfExpElements::QClass));
}

// ---- Hatch -----------------------------------------------------------------------------------

void TYClass_GrfExpHatch::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

quint32 TYClass_GrfExpHatch::DXF_GetColor() const
{
    const TYClass_GraphicSign* sign = GraphicSign();
    // The area is exported as a solid fill, so a vector sign's lines do not appear and its
    // background colour stands for the whole area.
    return sign->SignDefs()->SignType() == FTYL_Vector ? sign->Colors()->BackColor()
                                                       : sign->Colors()->SignColor();
}

void TYClass_GrfExpHatch::DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                                    quint32& Handle)
{
    // This test has to come before the inherited call, which already starts the entity in the file
    // and uses up a handle.
    if (GraphicSign()->Colors()->Transparent() || F.Options().RemoveSolids) return;
    inherited::DXF_Write(LayerName, World, F, Handle);
    DXF_WritePoint3D(F, 10, 0, 0, 0);
    DXF_WritePoint3D(F, 210, 0, 0, 1);
    F.WriteString(2, u"SOLID");
    F.WriteInt(70, 1);
    F.WriteInt(71, 0);
    F.WriteInt(91, 1);
    // The path flag 1 marks an outer boundary without the polyline bit, so the boundary follows as
    // single edges, each opened by its type 72.
    F.WriteInt(92, 1);
    const int n = GrfExpBaseInfo()->XYPointsCount();
    // A closed polygon has as many edges as corners, so the point count serves as the edge count.
    F.WriteInt(93, n);
    for (int i = 0; i < n; ++i) {
        // The last edge leads back to the first point: with 4 points, edge 3 runs from point 3 to
        // point 0. With no points the loop is not entered and the remainder never divides by 0.
        const int j = (i + 1) % n;
        F.WriteInt(72, 1);
        DXF_WritePoint2DScaled(F, 10, World.ConWXDXF(PointValue(2 * i)),
                               World.ConWYDXF(PointValue(2 * i + 1)));
        DXF_WritePoint2DScaled(F, 11, World.ConWXDXF(PointValue(2 * j)),
                               World.ConWYDXF(PointValue(2 * j + 1)));
    }
    F.WriteInt(97, 0);
    F.WriteInt(75, 0);
    F.WriteInt(76, 1);
    // The count of seed points must match the points that follow, here the single one at the
    // origin.
    F.WriteInt(98, 1);
    DXF_WritePoint2D(F, 10, 0, 0);
}

// ---- Text ------------------------------------------------------------------------------------

void TYClass_GrfExpText::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

quint32 TYClass_GrfExpText::DXF_GetColor() const
{
    return Font()->FontColor();
}

std::string TYClass_GrfExpText::DXF_TextValue() const
{
    const TYClass_Font* font = Font();
    std::string value = "\\f" + TQuarvoDXFWriter::EncodedText(font->FontName());
    value += font->FontBold() ? "|b1" : "|b0";
    value += font->FontItalic() ? "|i1" : "|i0";
    value += "|c0|p0";
    value += font->FontUnderline() ? ";\\L" : ";";
    // Only the text is escaped as MTEXT. Had the font code gone through the same call, its own
    // backslashes would have been escaped and shown as text.
    return value + TQuarvoDXFWriter::EncodedMText(Text());
}

void TYClass_GrfExpText::DXF_Write(const QString& LayerName, const TWO_System& World, TQuarvoDXFWriter& F,
                                   quint32& Handle)
{
    if (Text().isEmpty()) return;
    inherited::DXF_Write(LayerName, World, F, Handle);
    TYClass_Font* font = Font();
    const double h = World.ConToW(GetLineHighPixels(*font, &World)) / 1.7;
    const double d = h / 1.5 / 2;
    // The font angle is in tenths of a degree: 900 becomes 90 degrees and then about 1.5708
    // radians.
    const double a = font->FontAngle() / 10.0 * 0.0174532925199433;
    const double x = PointValue(0);
    const double y = PointValue(1);
    // The insertion point moves by d across the text's direction: into the
    // text for a top-aligned font, out of it otherwise.
    const qint32 dx = qint32(d * std::sin(a));
    const qint32 dy = qint32(d * std::cos(a));
    // The shift is made in page coordinates, where y points down, before the conversion to DXF. At
    // angle 0 with h = 30, d is 10, so a top-aligned text moves to y + 10 and any other to y - 10,
    // while x stays.
    const double xt = font->TextAlignTop() ? x + dx : x - dx;
    const double yt = font->TextAlignTop() ? y + dy : y - dy;
    DXF_WritePoint2DScaled(F, 10, World.ConWXDXF(xt), World.ConWYDXF(yt));
    DXF_WritePoint1DScaled(F, 40, h);
    F.WriteInt(71, font->DXFAttachmentpoint());
    F.WriteReal(50, font->FontAngle() / 10);
    // Group 1 holds at most 250 characters; the text before its last part
    // goes ahead in parts of group 3.
    const std::string encoded = DXF_TextValue();
    size_t at = 0;
    // With 600 characters, two parts of 250 go out as group 3 and 100 remain for group 1. Exactly
    // 250 stay whole in group 1, so the last part is never empty.
    while (encoded.size() - at > 250) {
        F.WriteEncoded(3, std::string_view(encoded).substr(at, 250));
        at += 250;
    }
    F.WriteEncoded(1, std::string_view(encoded).substr(at));
}

// ---- Group -----------------------------------------------------------------------------------

void TYClass_GrfExpGroup::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_GrfExpGroup::SetBaseInfo(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, quint8 Layer,
                                      const QString& Name)
{
    TYClass_GrfExpBaseInfo* info = GrfExpBaseInfo();
    // A second call would add four more values behind the first four, while layer and name would
    // be replaced, so a group is to be set up once.
    for (qint32 v : {X1, Y1, X2, Y2})
        info->Points()->AddPoint(v);
    info->SetLayer(Layer);
    info->SetName(Name);
}

void TYClass_GrfExpGroup::DXF_Write(const QString& LayerName, TQuarvoDXFWriter& F, quint32& Handle)
{
    // A group is not an export element and so writes its own header, without a colour: the
    // elements inside the block write theirs.
    F.WriteString(0, u"INSERT");
    F.WriteHex(5, Handle);
    ++Handle;
    if (F.OwnerHandle() != 0) F.WriteHex(330, F.OwnerHandle());
    F.WriteString(100, u"AcDbEntity");
    F.WriteString(8, LayerName);
    F.WriteString(100, u"AcDbBlockReference");
    // The name has to be the one under which the block is written, or the reference points to
    // nothing.
    F.WriteString(2, DXFBlockName);
    F.WriteInt(10, 0);
    F.WriteInt(20, 0);
    F.WriteInt(30, 0);
}
