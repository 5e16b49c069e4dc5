// The draw options that travel with every draw call of an element (where
// the output goes, which layers and elements to draw, the clipping), and the
// small types every drawing path of the graphics shares: the element kinds,
// the fill options, the position point the editor fills, the export kinds.
// An element's problem report, TYL_ProblemInfo, is the core's
// (core/IQuarvoGraphicElementar.h), which the hint frames read.
#pragma once

#include "core/IQuarvoGraphicElementar.h"
#include "foundation/helpers/Ext_math.h"

#include <QString>
#include <QtGlobal>

class TY_Quarvo;

// The destination kind of a drawing (one byte in stored data).
enum TYL_DestType : quint8 { YLDT_Screen = 0, YLDT_Printer = 1, YLDT_DXF = 2, YLDT_HTML = 3 };

struct TYL_DrawOptions {
    TYL_DestType OutDest = YLDT_Screen;
    // The no-data marking: NoDataScreen applies on the screen, NoDataOther on
    // every other destination (DrawOptionsNoData).
    bool NoDataScreen = true;
    bool NoDataOther = false;
    bool DrawGroup = true;
    // Object frames that hold no object.
    bool DrawEmptyFrames = true;
    quint8 ActLayer = 0;
    // Only this layer; -1 draws all layers.
    qint32 OnlyLayer = -1;
    bool OnlyPolys = false;
    // Apply the page projection.
    bool UsePrj = true;
    // Draw the vertices of polylines.
    bool PolyKnoten = false;
    bool DrawOnlySelected = false;
    // The drag outline instead of the element.
    bool DrawAsFaks = false;
    // Empty (all 0): no clipping.
    TIntRect ClipRect;
};

// The initial options with the caller's active layer.
void InitDrawOptions(quint8 ActLayer, TYL_DrawOptions& Options);
// NoDataScreen on the screen, NoDataOther on every other destination.
bool DrawOptionsNoData(const TYL_DrawOptions& Options);

enum TYL_FaxMode : quint8 { fm_erase = 0, fm_draw = 1 };

enum TYL_DrawFillOption : quint8 {
    YLDT_BackFill = 0,
    YLDT_OutLine = 1,
    YLDT_ForceClosePoly = 2,
    YLDT_ForceOpenPoly = 3,
};
// A set of TYL_DrawFillOption: bit n for value n.
using TYL_DrawFillOptions = quint8;
constexpr TYL_DrawFillOptions DrawFillOption(TYL_DrawFillOption Option)
{
    return TYL_DrawFillOptions(1u << Option);
}

// What the position point of the editor stands for: the cursor, a line, a
// rectangle, a circle.
enum TYL_ObjPType : quint8 { PPT_Curs = 0, PPT_Line = 1, PPT_Rect = 2, PPT_Circ = 3 };

enum TExportFileType : quint8 {
    eft_WMF = 0,
    eft_EMF = 1,
    eft_DXF = 2,
    eft_BMP = 3,
    eft_JPG = 4,
    eft_PNG = 5,
    eft_PDF = 6,
};

// The page size in tenths of a millimetre with the old format and orientation bytes.
struct TYL_PageParams {
    quint8 PageFormat = 0;
    quint8 PageOrient = 0;
    qint32 PageFX = 0;
    qint32 PageFY = 0;
};

// The draw options for calls that pass an object; KeepAspect keeps the
// aspect ratio when a whole graphic is drawn into a rectangle.
class TYL_ExtendedDrawOptions {
public:
    TYL_DrawOptions DrawOptions;
    bool KeepAspect = false;
};

// The guides of a dragged selection: a set flag shows the guide on that
// side at the coordinate in Edges (world units).
struct TYL_PositionAlignEdges {
    TIntRect Edges;
    bool EdgeLeft = false;
    bool EdgeTop = false;
    bool EdgeRight = false;
    bool EdgeBottom = false;
    bool Any() const { return EdgeLeft || EdgeTop || EdgeRight || EdgeBottom; }
};

struct TYL_ExportParams {
    TExportFileType FileType = eft_WMF;
    qint32 CurMaxSize = 0;
    qint32 PortalResolution = 0;
    qint32 DPI = 0;
    qint32 MaxRes = 0;
    quint8 ColRes = 0;
    qint32 JPGCom = 0;
};

struct TYLO_LayerVisible {
    double MinX = 0;
    double MaxX = 0;
    double MinY = 0;
    double MaxY = 0;
    bool OverMaxPP = false;
    bool HasCoordErr = false;
    bool HasSignDefs = false;
    qint32 PolyC = 0;
    qint32 PntC = 0;
};

// The right-click information of an element; RightElement is not owned.
struct TYL_RightInfo {
    qint32 RightIParam = 0;
    QString RightDParam;
    TIntRect RightRect;
    TY_Quarvo* RightElement = nullptr;
};

enum TChangeFileFormatTo : quint8 {
    SaveTo_SaveOriginal = 0,
    SaveTo_LayoutList = 1,
    SaveTo_Grafik = 2,
    SaveTo_Layout = 3,
};

// The connections of the multi-object and the single-object frames.
enum TYL_MFrameConType : quint8 { YLMCon_ResultObjects = 0, YLMCon_Project = 1, YLMCon_Database = 2 };
enum TYL_SFrameConType : quint8 {
    YLSCon_Empty = 0,
    YLSCon_Data = 1,
    YLSCon_Link = 2,
    YLSCon_Project = 3,
    YLSCon_Database = 4,
};

// The element kinds, stored as Ident of an element's position object.
enum TYL_OType : quint8 {
    YLOT_Null = 0,
    YLOT_ZoomIn = 1,
    YLOT_ZoomOut = 2,
    YLOT_GraphicBasic = 3,
    YLOT_Free01 = 4,
    YLOT_Quarvo3DrawRectangle = 5,
    YLOT_Free02 = 6,
    YLOT_Quarvo3DrawEllipse = 7,
    YLOT_Quarvo3DrawCircle = 8,
    YLOT_Quarvo3DrawText = 9,
    YLOT_Quarvo3DrawLine = 10,
    YLOT_Quarvo3DrawPolyLine = 11,
    YLOT_PolyEdit = 12,
    YLOT_Quarvo3DrawPicture = 13,
    YLOT_DrawLog = 14,
    YLOT_DrawWell = 15,
    YLOT_DrawDepthScale = 16,
    YLOT_DrawGWater = 17,
    YLOT_DrawSamples = 18,
    YLOT_DrawVarText = 19,
    YLOT_GraphicGroup = 20,
    YLOT_DrawRectangle = 21,
    YLOT_DrawEllipse = 22,
    YLOT_DrawCircle = 23,
    YLOT_DrawText = 24,
    YLOT_DrawLine = 25,
    YLOT_DrawPolyLine = 26,
    YLOT_DrawPicture = 27,
    YLOT_SObjectFrame = 28,
    YLOT_Quarvo3DrawLog = 29,
    YLOT_Quarvo3DrawWell = 30,
    YLOT_Quarvo3DrawDepthScale = 31,
    YLOT_Quarvo3DrawGWater = 32,
    YLOT_Quarvo3DrawSamples = 33,
    YLOT_Quarvo3DrawVarText = 34,
    YLOT_DrawDataSequence = 35,
    YLOT_Quarvo3DrawDataSequence = 36,
    YLOT_Quarvo3Symbol = 37,
    YLOT_DrawSymbol = 38,
    YLOT_DrawSymbolLog = 39,
    YLOT_Quarvo3DrawSymbolLog = 40,
    YLOT_DrawVarPicture = 41,
    YLOT_Free03 = 42,
    YLOT_DrawYDChart = 43,
    YLOT_Free04 = 44,
    YLOT_DrawReport = 45,
    YLOT_DrawSectionHorScale = 46,
    YLOT_PAN = 47,
    YLOT_MObjectFrame = 48,
    YLOT_SectionTool = 49,
    YLOT_DrawGraphicLegend = 50,
    YLOT_PenTool = 51,
    YLOT_SitePlan = 52,
    YLOT_DrawSectionObjectInfo = 53,
};

// The position point of the editor (run time, not stored): point 1 is the
// cursor or the start point, point 2 the end point, the opposite corner or
// the radius; the old and new rectangles of an element whose position is
// being changed.
struct TYL_ObjPKoord {
    TYL_ObjPType ObjPointType = PPT_Curs;
    qint32 ObjPointX1 = 0;
    qint32 ObjPointY1 = 0;
    qint32 ObjPointX2 = 0;
    qint32 ObjPointY2 = 0;
    double ObjPointWX1 = 0;
    double ObjPointWY1 = 0;
    double ObjPointWX2 = 0;
    double ObjPointWY2 = 0;
    quint8 ObjFixed = 0;
    quint8 ChangeStatus = 0;
    qint32 OldNewPointX1 = 0;
    qint32 OldNewPointY1 = 0;
    qint32 OldNewPointX2 = 0;
    qint32 OldNewPointY2 = 0;
    qint32 NewPointX1 = 0;
    qint32 NewPointY1 = 0;
    qint32 NewPointX2 = 0;
    qint32 NewPointY2 = 0;
};
