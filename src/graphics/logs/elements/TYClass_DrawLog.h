// The layer column of a borehole log: the graphic element that shows the
// layer table of one location of its object frame, as a column of layer
// signs with depth texts on the left and layer texts on the right, or as a
// layer table (the table face). It can be the master of the frame's depth
// pages; the paging and the depth mapping are the element base's, the
// element gives its pictures, their texts and its base offsets.
//
// The pictures are rebuilt by every calculation (CreateElementPictures,
// then CalcDraw); DrawToDevice is the one drawing path of screen, printer,
// PDF, bitmap, HTML and the DXF export.
//
// The column (pictures, paging, drawing of the column) is in
// TYClass_DrawLog.cpp and TYClass_DrawLog_Column.cpp; the layer and depth
// texts and the table face in TYClass_DrawLog_Texts.cpp; the legend and
// the editor's operations in TYClass_DrawLog_Editing.cpp; the image pages
// of a ">DOC" source in TYClass_DrawLog_Images.cpp.
#pragma once

#include "core/legacy/SV_QTC.h"
#include "core/legacy/SignRecords.h"
#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/IQuarvoSectionToolLayer.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/logs/TYClass_Log.h"
#include "graphics/logs/elements/Quarvo_LogTextPlacement.h"
#include "graphics/logs/elements/TQuarvoLogColumn.h"
#include "model/objects/TSVO_ObjectPictures.h"

#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class TQuarvoDC;
class TWO_System;
class TYClass_LegendItems;
class TYClass_LoadedQuarvoObject;
class TYClass_QuarvoObject;
class TYClass_Table;
class TYClass_DrawLog;
class IADCPictureDocument;

// The element ident of the layer column in its position object.
inline constexpr quint16 kYLOT_DrawLog = 14;

// One layer picture as a page shows it: its index in the layer list, its
// depths clipped to the page and its page y interval.
struct TLogPageItem {
    qint32 Index = 0;
    const TSVO_LayerPic* Pic = nullptr;
    double Top = 0;     // clipped top depth
    double Bottom = 0;  // clipped bottom depth
    qint32 YTop = 0;
    qint32 YBottom = 0;
};

// The pictures one page shows, in depth order: every picture that meets the
// page's depth interval, clipped to it, or, for a master whose pages were
// divided by pictures, exactly the page's pictures, whole. Pictures that
// draw nothing (svoldt_nodraw) are in the walk (the texts count them);
// the drawing stages skip them.
struct TLogPageWalk {
    qint32 Page = 1;
    double PageStart = 0;
    double PageEnd = 0;
    double OutScale = 1;
    bool ByPictures = false;
    std::vector<TLogPageItem> Items;
};

// The pictures of the property image list that mark the column's data
// sources: 23 is the layer tables' own; the groundwater table, the
// piezometers and the documents take numbers behind the list's others.
inline constexpr qint32 PR_Borehole = 23;
inline constexpr qint32 PR_DrawGWater = 940;
inline constexpr qint32 PR_Piezo = 941;
inline constexpr qint32 PR_DocManager = 942;

// How a page image is placed into its destination rectangle: the visible
// strip of the image (DisplayWidth from NewLeft, MaxCutLeft the largest
// useful cut) and the destination fitted to the strip's proportions.
struct TLogImagePlacement {
    qint32 DisplayWidth = 0;
    qint32 NewLeft = 0;
    qint32 MaxCutLeft = 0;
    QRect Source;
    TIntRect Destination;
};

// The sub-layer standard whose rules make a layer table's components.
enum TLogComponentStandard : quint8 {
    lcs_none = 0,
    lcs_vekt = 1,
    lcs_z1 = 2,
    lcs_y1 = 3,
    lcs_y3 = 4,
    lcs_r1 = 5,
};

#define TYClass_DrawLog_ITEMS(X)                                                                             \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_Log, 2, Log, "Log")

using TQuarvoLogColumnBase = TQuarvoLogColumn<23, 2454, 2456, 1064, true>;

class TYClass_DrawLog : public TQuarvoLogColumnBase, public IQuarvoSectionToolLayer {
    QUARVO_CLASS(TYClass_DrawLog, TQuarvoLogColumnBase)
    QUARVO_ITEMS(TYClass_DrawLog)

public:
    // The class's fixed values.
    static constexpr qint32 kDefaultBasePX = 150;
    // The break percent of every layer list the column draws.
    static constexpr qint32 kBreakProz = 60;

    // ---- Life cycle ----
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // Writes the element ident after every create and load.
    void AfterCreateOrLoad() override;
    // The names and the problem report (TYClass_DrawLog_Editing.cpp).
    QString GetObjName() const override;
    // The scale parameters of the parent.
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    quint8 GetCalculationLevel() const override { return 1; }
    TY_Quarvo* GraphicProperties() const override { return Log(); }
    TYClass_Font* GetFont() const override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;

    // The log parameters (child 2).
    TYClass_Log* LogParams() const { return Log(); }

    // ---- Calculation ----
    void CalcDraw(TQuarvoDC& CalcDC) override;
    // Loads the layer settings, corrects the base x offset and sets
    // InnerRight; always 0.
    quint8 PrepareCalculation(const TWO_System& World) override;
    void CreateElementPictures() override;
    void ClearElementPictures() override;
    bool HasPict() const override;
    qint32 PictCount() const override;
    double PictHG(qint32 Nr) const override;
    double PictLG(qint32 Nr) const override;
    double GetMinTiefe() const override;
    double GetMaxTiefe() const override;
    double GetMaxTiefeParams() const override;
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd) override;
    using TYClass_GraphicElementar::GetMinElWide;
    qint32 GetDefaultBasePX() const override { return kDefaultBasePX; }
    qint32 CalculateBasePX(const TWO_System& World) override;
    qint32 CalculateBasePY(const TWO_System& World) override;
    qint32 CALC_GetYBaseOffset() const override;
    // Measures and aligns the text block of picture PictNr (defined in
    // TYClass_DrawLog_Texts.cpp).
    bool CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr, qint32 PictHigh,
                        QString& TheText) override;
    // The width of the layer texts.
    qint32 WideForText() const;
    QString INFO_GetDepthUnitSymbol() const override;
    void CalcWorldCoord() override;
    using TYClass_GraphicElementar::DATA_GetObject;
    // The frame object MFrameObjIndex.
    TYClass_LoadedQuarvoObject* DATA_GetObject() const override;
    void MFrameGetUsedObjects(QList<qint32>& IDList) const override;
    bool UseAbsoluteTiefenText() const override;
    bool UseAngleTiefenText() const override;
    TIntRect CalculateScreenRefreshRectangle() override;
    void LoadSgnSymTabs(const QString& SignLibName) override;
    using TYClass_GraphicElementar::LoadSgnSymTabs;
    // The object type's default layer macro for TextType and TextTRC (empty
    // without object).
    void GetDefaultTextMacro(QString& Macro);
    // The translation type the shown object's layers are described in; 0
    // without an object.
    quint8 ObjectTypeTRC() const;
    TYClass_LegendItems* LEGEND_GetItems() override { return FLegendItems.get(); }

    // The layer settings (run by PrepareCalculation, CreateLayerPictures
    // and CreateLayerTexts); false when the object has no table structure
    // for the table descriptor.
    bool PrepareLayerSettings();
    // The layer, component and filter pictures of the object.
    void CreateLayerPictures();
    // The layer and component texts (defined in TYClass_DrawLog_Texts.cpp).
    void CreateLayerTexts();
    // Joins equal neighbouring layers with Reduce (defined in
    // TYClass_DrawLog_Texts.cpp).
    void MergeEqualLayers();
    // The text of layer Index; empty outside the list (defined in
    // TYClass_DrawLog_Texts.cpp).
    QString GetLayerText(qint32 Index) const;
    // The data source names the documents of the location (">DOC"): the
    // element shows image pages instead of layers.
    bool IsImageMode() const;
    // The final descriptors of the data source and of its layer table.
    QString DataSourceDesc() const;
    QString DataTableDesc() const;
    // The loaded location of the frame object, null without one.
    TYClass_QuarvoObject* LogObject() const;

    // ---- Pages ----
    // The pictures page Page shows (see TLogPageWalk).
    TLogPageWalk PageWalk(qint32 Page) const;
    // The master's pages were divided by pictures (neither user nor
    // automatic break).
    bool PagedByPictures() const;

    // ---- Drawing ----
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World) override;
    // The column of the borehole face on one page (TYClass_DrawLog_Column.cpp).
    void DrawColumn(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                    const TYL_DrawOptions& DrawOpt, const TLogPageWalk& Walk);
    // The layer and depth texts, or the table face, on one page (defined in
    // TYClass_DrawLog_Texts.cpp).
    void DrawTexts(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                   const TYL_DrawOptions& DrawOpt, const TLogPageWalk& Walk);
    // The standard of an object-type code (letter case ignored) and, for
    // the standards that read a layer field, that field's name.
    static TLogComponentStandard ComponentStandardOf(const QString& TypeCode, QString& LayerTypeField);
    // The pieces of an interbedding layer from Top to Bottom: n = height div
    // RepeatHeight repeats (at least one, one more when the remainder
    // exceeds half the repeat height; 0 gives one), each cut into the
    // shares in percent, the last piece reaching the repeat's end.
    static std::vector<std::pair<qint32, qint32>>
    InterbeddingRepeats(qint32 Top, qint32 Bottom, qint32 RepeatHeight, const std::vector<qint32>& Shares);
    // The pieces of a side-by-side mixture from Left to Right by the shares
    // in percent (rounded), the last reaching Right.
    static std::vector<std::pair<qint32, qint32>> MergePieces(qint32 Left, qint32 Right,
                                                              const std::vector<qint32>& Shares);
    // The colour of the placeholder of an element that is not calculated;
    // false when none is drawn (no pictures in a section-object layer).
    bool PlaceholderColor(TWinColor& Color) const;

    // ---- Legend, editor and section tool (TYClass_DrawLog_Editing.cpp) ----
    // The element's entries, then the sub signs, components, consistency,
    // filters, groundwater and samples (the last three asked of the
    // group's groundwater, sample and symbol-log elements), each group
    // compacted.
    void LEGEND_FinalCalculation() override;
    // The layer picture under the point: RightIParam its 1-based number
    // (-1 for none), RightRect its rectangle, RightDParam the data source.
    void GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo) override;
    // The nearest layer corner (or centre-line point) within the editor's
    // snap tolerance.
    bool SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const override;
    // Snaps to the layer boundaries of its page walk, not by the extent.
    bool HitsOnlyInsideExtent() const override { return false; }
    // The base's position record; in the borehole face its point moves to
    // the column axis on the base line.
    void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY) override;
    // IQuarvoSectionToolLayer: picks (or, with Shift, cuts away) the layer
    // under the point.
    bool FindSectionToolLayer(TYO_SectionTool& Tool, TYClass_GraphicPage& Page, bool Shift,
                              QPoint Point) override;
    // The column takes LogWidth, growing about its centre; whether it changed.
    bool SetNewBSWide();
    // After the draw type changed: the left edge follows the new base offset.
    void SwitchDrawType();
    // The layer-description version of the object for the data source;
    // empty without object.
    QString GetBoreholeVersionName() const;
    // Sets the column up as the layer preview of a table.
    void LayerPreview_Init(const QString& ObjectTypeCode, const QString& DataSource,
                           const TYClass_DrawLog* Template, quint8 TranslationType);
    void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List) override;
    QString TabList_GetInfoHint(quint8 PropID) override;
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
    // The x range the hit test and the snapping use: the element in the
    // table face, else the column.
    void LayerXRange(qint32& Left, qint32& Right) const;
    // The page the editor's page shows (1 without one).
    qint32 EditorPage(const TYClass_GraphicPage* ThePage) const;

    // ---- Image pages (TYClass_DrawLog_Images.cpp) ----
    // The location's images of the ">DOC" source with their depth intervals.
    void CreateDocumentPictures();
    // The page image of page Page over [PageStart, PageEnd], rendered on
    // first use; null without images.
    TADCPictureLogPage* ImagePage(qint32 Page, double PageStart, double PageEnd);
    // One page of the image mode.
    void DrawImagePage(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                       const TYL_DrawOptions& DrawOpt, qint32 Page);
    // The strip of an image ImageWidth x ImageHeight shown in a device
    // destination, by the document settings.
    static TLogImagePlacement PlaceImage(const TYClass_LogBoreholeDocuments& Params, qint32 ImageWidth,
                                         qint32 ImageHeight, const TIntRect& Destination);
    // The destination fitted to a source of that size by the alignment.
    static TIntRect FitToSource(const TIntRect& Destination, qint32 SourceWidth, qint32 SourceHeight,
                                quint8 Align);

    // ---- Run-time members (not stored; rebuilt by every calculation) ----
    std::unique_ptr<TSVO_LayerPics> FLayerPics;
    std::unique_ptr<TSVO_ComponentPics> FComponentPics;
    std::unique_ptr<TSVO_WellPics> FWellPics;
    std::unique_ptr<TSVO_LayerTexts> FLayerTexts;
    std::unique_ptr<TSVO_SubLayerTexts> FSubLayerTexts;
    std::unique_ptr<TADCGraphicADCs> FGraphicADCs;
    QuarvoPtr<TYClass_LegendItems> FLegendItems;
    quint8 FSignTRC = 0;
    quint8 FTextTRC = 0;
    TLayerSignType FSignMergeTRC = dlogst_auto;
    quint8 FTextAlignTC = 3;
    bool FNullBased = false;
    qint32 FDepthDecimals = 2;
    TSVQ_ClassError FClassError = glqce_OK;
    qint32 TRCBSWide = 100;
    // The elevation offset of the last calculation (greatest frame elevation
    // minus the object's; 0 when the frame uses no elevations).
    double FElevationOffset = 0;
    // The wrap results of the current calculation (font, text, width): the
    // base calls CalculatePlace for every picture on every page and again
    // while drawing.
    QuarvoLogText::TWrapCache FWrapCache;
    // The text element that measures and writes the texts (a
    // TYClass_DrawText, made at the first use).
    QuarvoPtr<TY_Quarvo> FTextTool;
    // The sign table of a layer query's signs (the single query's sign, or
    // the loaded classification file); empty for signs from the data.
    QString FQuerySignTable;
    // The destination of the last image page and its frame (page units).
    TIntRect FImagePageRect;
    TIntRect FImageFrameRect;
    // The values of the last image page placement; the editor limits
    // CutLeft by MaxCutLeft of the document settings.
    qint32 FImageDisplayWidth = 0;
    qint32 FImageNewLeft = 0;

private:
    void RecalcBoreholeAngle();
    void CalcElevations();
    void CreateComponentPictures(TYClass_QuarvoObject& Object, const QString& TabDesc);
    void CreateQueryPictures(TYClass_QuarvoObject& Object, TYClass_Table& Table);
    static bool SameDepthValue(double A, double B);
};
