// The base of every element of a graphic or layout (texts, lines,
// rectangles, pictures, symbols, legends, log columns, charts, reports,
// groups and object frames): its position and identity (child 1 `Basic`),
// its property object (child 2), and the operations through which the
// document, the editor, the calculation, the printer, the DXF export and
// the portal work with elements without knowing their classes. The base
// does what is the same for all elements (the extent, selection marks,
// moves and resizes of a rectangle, fill and outline of the element's
// contour, the screen buffer, the forwarding of data questions to the
// owning object frame) and answers neutrally for the rest, which the
// element classes override.
//
// The base declares no stored values of its own: every element class
// declares `Basic` (TYClass_GraphicBasic) as ident 1 and its property
// object as ident 2. An element reaches its document, group and object
// frame only through the owner interfaces of its owner chain
// (IQuarvoGraphic, IQuarvoGraphicGroup, IQuarvoObjectFrame); without such
// an owner it gets the neutral answer. No operation of the base raises:
// an element without `Basic` or with a size out of range draws, hit-tests
// and moves without overflow (the extent is normalised for drawing and hit
// tests only; the stored values stay).
//
// Page values are tenths of a millimetre, y downwards; geometry is
// computed in 64 bits and kept within 32; page values round halves to even.
#pragma once

#include <functional>

#include "core/IQuarvoGraphicElementar.h"
#include "core/TQuarvoParentWay.h"
#include "core/TY_Quarvo.h"
#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/IQuarvoPositionFrameOwner.h"
#include "graphics/basic/QuarvoGDI.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/element/IQuarvoGraphic.h"
#include "graphics/document/element/IQuarvoGraphicGroup.h"
#include "graphics/document/element/IQuarvoLegendItemProducer.h"
#include "graphics/document/element/IQuarvoObjectFrame.h"
#include "graphics/document/element/TQuarvoChoiceList.h"

#include <QPicture>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class EPlatformError;
class TADC_RUZAMapInfo;
class TFlexPages;
class TLTO_CalculatedLocTypeVars;
class TLoadedSingleQueryResult;
class TQuarvoDC;
class TWO_System;
class TYClass_Database;
class TYClass_ObjectTypeDefinitions;
class TYClass_Font;
class TYClass_GraphicBasic;
class TYClass_GraphicElementAttributes;
class TYClass_GraphicObjectLink;
class TYClass_GraphicPage;
class TYClass_GraphicSymbol;
class TYClass_LegendItems;
class TYClass_Line;
class TYClass_LinkMapItems;
class TYClass_LoadedQuarvoObject;
class TYClass_MesdataInvidList;
class TYClass_MeasurementDescription;
class TYClass_ProjectParams;
class TYClass_QuarvoObject;
class TYClass_QuarvoObjectGraphics;
class TYClass_QuarvoTree;
class TYClass_ScaleParams;
class TYClass_SignOutLine;
class TYClass_YLConditionLinks;
class TYClass_YLLinkParams;
class TYClass_YQSingleQuery;
struct TPageInformation;

class TYClass_GraphicElementar;
// Elements collected for a caller: the list does not own them.
using TQuarvoElementList = std::vector<TYClass_GraphicElementar*>;

// An element's extent that counts its changes. The element lists keep a
// packed copy of their elements' extents for the scans of every mouse move
// (hit tests, snapping) and of every paint; the copy is valid while this
// count, which every creation and destruction of any extent and every
// assignment of another value raises, is unchanged. (An assignment of the
// same value leaves it: a text measures and assigns its extent again at
// every drawing.) The extent is therefore changed by assigning it whole,
// never through a member or a non-const reference.
//
// Besides, each thread logs the extents it assigned another value, in
// order, in a ring of kLogSize: a list whose items stayed the same brings
// only the logged extents of its copy up to date, and all of them when it
// fell more than the ring behind. (A creation or destruction is not
// logged: it comes with a change of some list's items, or it is a copy of
// no list's element.)
class TQuarvoElementExtent;
// One thread's log of changed extents; Written counts every entry ever
// logged there.
struct TQuarvoExtentLog {
    static constexpr quint64 kSize = 4096;
    std::array<const TQuarvoElementExtent*, kSize> Ring{};
    quint64 Written = 0;
};

class TQuarvoElementExtent : public TIntRect {
public:
    using TLog = TQuarvoExtentLog;
    static constexpr quint64 kLogSize = TQuarvoExtentLog::kSize;

    TQuarvoElementExtent() { Changed(); }
    TQuarvoElementExtent(const TQuarvoElementExtent& Other) : TIntRect(Other) { Changed(); }
    ~TQuarvoElementExtent() { Changed(); }
    TQuarvoElementExtent& operator=(const TQuarvoElementExtent& Other)
    {
        return *this = static_cast<const TIntRect&>(Other);
    }
    TQuarvoElementExtent& operator=(const TIntRect& Other)
    {
        if (Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom)
            return *this;
        TIntRect::operator=(Other);
        Changed();
        FLog.Ring[FLog.Written % kLogSize] = this;
        ++FLog.Written;
        return *this;
    }
    static quint64 ChangeCount() { return FChanges.load(std::memory_order_relaxed); }
    // The calling thread's log.
    static const TLog& Log() { return FLog; }

private:
    static void Changed() { FChanges.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<quint64> FChanges{0};
    static inline thread_local TLog FLog;
};

// The run-time fields of an element (not stored; every create and load
// sets them again).
struct TGraphicElementarRuntime {
    // The colour of the selection marks (see SelectionColor).
    TWinColor FSelectionColor = WinRGB(192, 192, 192);
    // The extent on the page: (XPos, YPos, XPos + XWide, YPos + YWide).
    TQuarvoElementExtent ExtR;
    // The area to repaint for the element; the base keeps it equal to ExtR.
    // Counted as the extent: the lists' index holds it for the paint.
    TQuarvoElementExtent ScreenRefreshRectangle;
    // A group has moved the element vertically in the current move.
    bool WasVertMoved = false;
    // The master of its object frame.
    bool IsMaster = false;
    // The last calculation succeeded.
    bool CalcOK = false;
    // Inner width and height after the base point correction.
    qint32 InnerRight = 0;
    qint32 InnerBottom = 0;
    // Why the last calculation failed (the calculation's error codes).
    quint8 CalcError = 0;
    // Device positions and sizes of the texts placed along depth.
    qint32 ScreenRealPictureBegin = 0;
    qint32 ScreenActTextBegin = 0;
    qint32 ScreenActTextEnd = 0;
    qint32 ScreenTextBlockHigh = 0;
    qint32 AlignedTextBlockTop = 0;
    qint32 RealMLineTextXWide = 0;
    // The last parsed text held quick-view selector references.
    bool HasSelectorContent = false;
};

// The link kinds of an element's archive documents.
enum TGraphPictureADCLink : quint8 {
    gpadcl_database = 0,
    gpadcl_project = 1,
    gpadcl_location = 2,
    gpadcl_invid = 3,
};

class IADCGraphicDocumentItem;
class TADCGraphicADCs;

// A set of legend item types (TYClass_LegendItem ItemType 0 to 7): bit n for type n.
using TLegendItemTypes = quint8;

// Corner numbers of moves and feedback: 0 the whole element, 1 top-left,
// 2 top-right, 3 bottom-left, 4 bottom-right.
inline constexpr int kCornerMove = 0;

class TYClass_GraphicElementar : public TY_Quarvo,
                                 public IQuarvoGraphicElementar,
                                 public IQuarvoLegendItemProducer,
                                 public IQuarvoPositionFrameOwner {
    QUARVO_CLASS(TYClass_GraphicElementar, TY_Quarvo)

    // The style bits of Basic.
    static constexpr quint16 kStyleCanDeleteInGroup = 0x01;
    static constexpr quint16 kStyleCanMoveH = 0x02;
    static constexpr quint16 kStyleCanMoveV = 0x04;
    static constexpr quint16 kStyleCanScaleH = 0x08;
    static constexpr quint16 kStyleCanScaleV = 0x10;
    static constexpr quint16 kStyleFixed = 0x20;
    static constexpr quint16 kStyleNotSelectable = 0x40;

    TGraphicElementarRuntime Runtime;

    // ==== Life cycle and identity ============================================================

    // Clears the calculation state, takes the default selection colour and
    // has no screen buffer.
    void InitRuntime() override;
    void DoneRuntime() override;
    // The extent follows the stored position.
    void AfterCreateOrLoad() override;
    // No clipboard format of its own: the editor copies elements through
    // their graphic.
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    // The user class name identifies the element in collection comparisons.
    bool CollectionCompareItemID(QString& ID) override;
    // The element's own class for the element itself, else the hint frame
    // that asks for a double click on it.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;

    // IQuarvoGraphicElementar: the layer's number and name, the protocol
    // text and the problem report (GetProblemInfo).
    void GetLayerName(qint32& LayerNumber, QString& LayerName) const override;
    void GetProtokoll(QString& /*Text*/) const override {}
    // A scale without paper unit (ident 19) is reported first (10415 with
    // the solution 10416); then the element's own report.
    void HandleProblemInfo(TYL_ProblemInfo& Info) override;
    // IQuarvoLegendItemProducer, backed by LEGEND_GetItems.
    TYClass_LegendItems* GetLegendItems() override { return LEGEND_GetItems(); }

    // Child 1, null when the element has none.
    virtual TYClass_GraphicBasic* GetBasic() const;
    // Child 2.
    virtual TY_Quarvo* GraphicProperties() const;
    // The element type of Basic (TYL_OType; a stored value beyond it is
    // kept as it is); 0 without Basic.
    quint16 ElementType() const;
    quint8 ElementLayer() const;
    QString ElementName() const;

    // ==== Owners ===============================================================================

    // The element asks for its graphic, group and frame many times in every
    // pass: the ways up are kept while they hold.
    IQuarvoGraphic* GetGraphic() const { return FGraphicWay.Find(this, false); }
    IQuarvoGraphicGroup* GetGroup() const { return FGroupWay.Find(this, false); }
    // This element as a group (null for every other element). The element
    // lists ask this of each element on every mouse move, where a cross-cast
    // would walk the type tree.
    virtual IQuarvoGraphicGroup* AsGraphicGroup() { return nullptr; }
    virtual const IQuarvoGraphicGroup* AsGraphicGroup() const { return nullptr; }
    IQuarvoObjectFrame* GetObjectFrame() const { return FObjectFrameWay.Find(this, false); }
    // False (and null) without a graphic.
    bool GetGraphicInterface(IQuarvoGraphic*& AGraphic) const;

    // ==== Style bits ===========================================================================

    bool IsFixed() const { return Style() & kStyleFixed; }
    bool CanSelect() const { return !(Style() & kStyleNotSelectable); }
    bool CanMoveH() const { return Style() & kStyleCanMoveH; }
    bool CanMoveV() const { return Style() & kStyleCanMoveV; }
    bool CanScaleH() const { return Style() & kStyleCanScaleH; }
    bool CanScaleV() const { return Style() & kStyleCanScaleV; }
    bool CanDeleteInGroup() const { return Style() & kStyleCanDeleteInGroup; }
    // Style ORed with the bits.
    void AddStyle(quint16 Bits);
    // Style AND (255 - Bits): every bit above bit 7 is cleared as well, as
    // stored styles have always been.
    void RemoveStyle(quint16 Bits);
    virtual void AddStyleIncludeChilds(quint16 AStyle) { AddStyle(AStyle); }
    virtual void RemoveStyleIncludeChilds(quint16 AStyle) { RemoveStyle(AStyle); }
    virtual void CheckStyle() {}
    // True when the element may not move vertically; true removes the
    // vertical move and scale bits, false adds them.
    virtual bool GetFixedVertical() const { return !CanMoveV(); }
    virtual void SetFixedVertical(bool Value);
    virtual bool GetFixedHorizontal() const { return !CanMoveH(); }
    virtual void SetFixedHorizontal(bool Value);
    // Sets Layer unless OnlyIfSelected and the element is not selected.
    virtual void ChangeLayer(quint8 NewLayer, bool OnlyIfSelected);

    // ==== Position ============================================================================

    // Rect in the form (XPos, YPos, XWide, YWide): stored, then the extent
    // and the world coordinates follow.
    virtual void SetElementRectangle(const TIntRect& Rect);
    void SetElementPosition(qint32 AXPos, qint32 AYPos, qint32 AXWide, qint32 AYWide);
    // A normal rectangle (left, top, right, bottom).
    void SetElementPosition(const TIntRect& Bounds);
    // Placed by the program itself: position, layer, and fixed (bit 0x20).
    void SetBasicProperties(qint32 AXPos, qint32 AYPos, qint32 AXWide, qint32 AYWide, quint8 ALayer);
    // After the editor inserted it: its size, both world sizes AWorld2, its layer.
    void AfterInsert(qint32 AXWide, qint32 AYWide, double AWorld2, quint8 ALayer);
    virtual void GetMinXY(qint32& MinX, qint32& MinY) const;

    // ==== Neutral hooks of the element classes ===============================================

    virtual quint8 GetCalculationLevel() const { return 0; }
    virtual TYClass_GraphicElementAttributes* GetAttributes() const { return nullptr; }
    virtual QString GetLink_LinkToName() const { return QString(); }
    virtual TYClass_SignOutLine* GetSignOutLine() const { return nullptr; }
    virtual TYClass_Line* GetOutLine() const { return nullptr; }
    virtual TYClass_Font* GetFont() const { return nullptr; }
    virtual TYClass_GraphicSymbol* GetSymbol() const { return nullptr; }
    virtual TYClass_GraphicObjectLink* GetGraphicObjectLink() const { return nullptr; }
    virtual TYClass_YLConditionLinks* GetConditionLinks() const { return nullptr; }
    virtual TY_Quarvo* GetRUZAMapLayout() const { return nullptr; }
    // The frame that edits the position (TYFrame_BasicRectPos); groups name
    // their own.
    const TY_ClassInfo& GetPositionFrameClass() const override;
    // "The element will be shown correctly." (1180), no solution.
    virtual void GetProblemInfo(TYL_ProblemInfo& ProblemInfo);
    // The report of an element bound to frame data: no database (1184 with
    // the solution 3253), else, when not calculated, the problem and
    // solution of its CalcError; otherwise 1180.
    void GetProblemInfoFrameObjects(TYL_ProblemInfo& ProblemInfo);
    virtual bool BeforeUserDelete() { return true; }
    virtual bool LanguageChangedNeedsDATARefresh() const { return false; }
    virtual void BuildGraphicSubElements() {}
    virtual bool KeepInSectionBreakOff() const { return true; }
    virtual bool POSITION_CanChangeAxisLength() const { return false; }
    virtual void POSITION_GetAxisLenghts(qint32& AXLength, qint32& AYLength) const;
    virtual void POSITION_SetAxisLenghts(qint32 AXLength, qint32 AYLength);
    // RightIParam -1, the text and the rectangle empty.
    virtual void GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo);
    virtual QString GetObjName() const { return QString(); }
    virtual qint32 GetDataSourceType() const { return 0; }
    virtual QString GetEmptyParameterTVName() const { return QString(); }
    virtual bool CanExportToExcel() const { return false; }
    virtual bool DisableMFrameObjektListWork() const { return false; }
    virtual bool MOUSE_DblClickHandled(QPoint /*MousePos*/) { return false; }
    virtual bool INFO_ElementDrawAllMFrameSeries() const { return false; }
    virtual void INFO_AddMacroParameters(TLTO_CalculatedLocTypeVars& /*CalcVars*/) {}
    virtual bool INFO_NeedLegendReCalc() const { return false; }
    virtual QString INFO_GetDepthUnitSymbol() const { return QStringLiteral("m"); }
    // The owning object frame's objects this element uses (multi-object
    // frames); none means all.
    virtual void MFrameGetUsedObjects(QList<qint32>& /*IDList*/) const {}

    // ---- Pictures and calculation (the calculation of log-type elements
    // builds on these) ----
    // CalcOK cleared, then the pictures cleared and made anew.
    virtual void SetParams();
    virtual void ClearElementPictures() {}
    virtual void CreateElementPictures() {}
    virtual double GetMinTiefe() const { return 0; }
    virtual double GetMaxTiefe() const { return 0; }
    virtual double GetMaxTiefeParams() const { return 0; }
    virtual bool HasPict() const { return false; }
    virtual qint32 PictCount() const { return 0; }
    virtual double PictLG(qint32 /*Nr*/) const { return 0; }
    virtual double PictHG(qint32 /*Nr*/) const { return 0; }
    virtual void GetSumAndMae(double& SumM, double& Maecht) const;
    // The depth range of page OnPage: 0 without scale parameters, when the
    // element is not calculated or has no pictures.
    virtual double GetPageBeg(qint32 OnPage) const;
    virtual double GetPageEnd(qint32 OnPage) const;
    virtual bool UseAbsoluteTiefenText() const { return false; }
    virtual bool UseAngleTiefenText() const { return false; }
    virtual qint32 GetDefaultBasePX() const { return 0; }
    virtual qint32 CalculateBasePX(const TWO_System& /*World*/) { return 0; }
    virtual qint32 CalculateBasePY(const TWO_System& /*World*/) { return 0; }
    // An error code, 0 for none.
    virtual quint8 PrepareCalculation(const TWO_System& /*World*/) { return 0; }
    virtual void ReleaseCalculation() {}
    virtual bool CalculatePlace(TQuarvoDC& /*CalcDC*/, const TWO_System& /*World*/, qint32 /*PictNr*/,
                                qint32 /*PictHigh*/, QString& /*TheText*/)
    {
        return false;
    }
    // Smallest width and depth range in a scene; all 0 in the base.
    virtual qint32 GetMinElWide(qint32 AUserWide, qint32& ObjXWide, double& ObjYBeg, double& ObjYEnd);
    virtual qint32 GetMinElWide(double& ObjYBeg, double& ObjYEnd);
    // The screen buffer cleared, the extent renewed and the refresh
    // rectangle added to the graphic's new update area.
    virtual void CalcDraw(TQuarvoDC& CalcDC);
    // CalcDraw on an information context of the display.
    void CalcDrawDC();
    // ---- The calculation of log-type elements along depth ----
    // The element's page placement: the master builds the frame's page
    // table, every other element follows the master's pages; a failure
    // leaves CalcOK false with its CalcError and removes the base offset.
    void DoCalculation(TQuarvoDC& CalcDC, bool NullBased);
    void CalculateMaster(TQuarvoDC& CalcDC, const TWO_System& World);
    void CalculateNoMaster(TQuarvoDC& CalcDC, const TWO_System& World, TYClass_GraphicElementar* MasterEl,
                           bool NullBased);
    // Adapts Scale (FitToPage, AutoScale); whether all data fits on one page.
    bool CheckAutoScaling();
    // The nice scale of a candidate (17 gives 20, 1001 gives 1500), in 64
    // bits and kept within 1..65535.
    static qint64 RoundScaleCandidate(qint64 Candidate);
    void CorrectBasePY(const TWO_System& World);
    void CorrectBasePX(const TWO_System& World);
    // The page y of depth zero.
    qint32 GetNullBaseLine() const;
    // The part of a picture's depth range on a page and its page rectangle
    // (left, top, right, bottom); false when the picture does not meet the
    // page. On the graphic's first page the depths count from the range
    // start, on the others from the page start.
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                         double OutScale, double& NewLayerStart, double& NewLayerEnd,
                         TIntRect& LayerRect) const;
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                         double OutScale, TIntRect& LayerRect) const;
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                         double OutScale, qint32& LayerTop, qint32& LayerBottom) const;
    // With SetScreenValues, ScreenRealPictureBegin := top and
    // ScreenActTextEnd := bottom.
    bool CalculateLayerY(double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                         double OutScale, double& NewLayerStart, double& NewLayerEnd, qint32& LayerTop,
                         qint32& LayerBottom, bool SetScreenValues);
    // The page y of a single depth.
    qint32 CalculateLayerY(double PageStart, double Depth, double OutScale) const;
    // Places a text block of a picture (TheAlign 1 top, 2 centre, 3 bottom).
    void CheckTextAlign(int TheAlign, bool AllowHoles, qint32 ScreenNettoHigh, qint32 ScreenTextBlockHigh,
                        qint32& AlignedTextBlockTop);
    double GetDrawVonUserBreakD() const;
    double GetDrawVonUserBreak(qint32 OnPage) const;
    double GetDrawBisUserBreak(qint32 OnPage) const;
    // The depth one page shows.
    double GetPageMeter() const;
    // Depth units per page unit for the element's depth unit; 1 without
    // scale parameters.
    double GetOutScaleFromFrame() const;
    bool UseAngleInGraphic() const;
    double GetAngleFactorFromFrame() const;
    bool UseDepthFactorInGraphic() const;
    double GetDepthFactorFromFrame() const;
    QString GetAngleTiefenText(double ATiefe, double NNHoehe, double ElevationOffset, int Decimals) const;
    double CALC_GetMasterPageStartDepth(qint32 APageNumber) const;
    double CALC_GetMasterPageEndDepth(qint32 APageNumber) const;
    qint32 CALC_GetMasterPageCount() const;
    QString CALC_GetMasterDepthUnitSymbol() const;
    double CALC_GetMasterDepthValue(const QString& AElementUnitSymbol, double ADepthValue) const;
    qint32 GetSceneWide(qint32 AUserWide);

    // The page table's page count (1 without one), the group's page table,
    // object graphics and picture making, the y base offset.
    virtual qint32 CALC_GetPageCount() const;
    virtual TFlexPages* CALC_GetFlexPages() const;
    virtual TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const;
    virtual void CALC_CreateAllPictures();
    virtual qint32 CALC_GetYBaseOffset() const { return 0; }
    TYClass_GraphicElementar* CALC_GetMaster() const;
    TYClass_GraphicElementar* CALC_DetermineMaster();
    // The group chooses its master; this element recalculates when it is
    // the master or there is none, else the master does.
    void CALC_MasterCalcDraw(TQuarvoDC& CalcDC);
    qint32 CALC_GetMaxYBaseOffset() const;
    virtual TYClass_ScaleParams* INFO_GetScaleParams() const;

    // ---- Reactions to a changed property ----
    virtual void PropertyChangeRedraw(TY_Quarvo* Sender);
    virtual void PropertyChangeCalcDraw(TQuarvoDC& CalcDC, TY_Quarvo* Sender);
    virtual void PropertyChangeRange(TQuarvoDC& CalcDC);
    virtual void PropertyChangeScale(TQuarvoDC& CalcDC);
    void PropertyChangeCalcDrawPict(TQuarvoDC& CalcDC);
    void PropertyChangeCalcDrawPictDC();
    void CreateElementPicturesCalcDrawDC();

    // ---- Quick view, portal, legends, attributes, maps ----
    // The quick view's element references of a setting (Config): the
    // element adds itself (AddReference) when its type is in ElementTypes
    // (a TYL_OTypes set) and it fits the setting.
    virtual void QView_AddElementReferences(TY_Quarvo* /*Config*/, quint64 /*ElementTypes*/,
                                            TY_Quarvo* /*References*/)
    {
    }
    // The quick view's element references for the elements below it: the
    // quick-view library installs how a reference is added to a reference
    // list and read from a setting (text and data-sequence range).
    struct TQuickViewReferences {
        std::function<bool(TY_Quarvo* References, const QString& Name, TY_Quarvo* Element, TY_Quarvo* Detail)>
            Add;
        std::function<bool(const TY_Quarvo* Config, TY_Quarvo*& Element, TY_Quarvo*& Detail)> OfConfig;
    };
    static void SetQuickViewReferences(TQuickViewReferences Service);
    // False (nothing added) without the service or for another list.
    static bool QView_AddElementReference(TY_Quarvo* References, const QString& Name, TY_Quarvo* Element,
                                          TY_Quarvo* Detail);
    // True when Config's own reference names an element (then Element, and
    // Detail for a part of it).
    static bool QView_ConfigElementReference(const TY_Quarvo* Config, TY_Quarvo*& Element,
                                             TY_Quarvo*& Detail);
    // A setting is this element's own unless its reference names another
    // element (a setting without reference, as a portal page fills it, is
    // every handler's).
    bool QView_IsOwnConfig(const TY_Quarvo* Config) const;
    // Whether the element may offer itself a reference for Config: its type
    // is in ElementTypes (a set of element types, bit n for type n), its
    // layer is visible and it handles Config.
    bool QView_MayOfferReference(TY_Quarvo* Config, quint64 ElementTypes);
    virtual TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* /*Config*/) { return nullptr; }
    virtual bool QView_PrepareConfigClass(TY_Quarvo* /*Config*/) { return false; }
    virtual void QView_DoPropChange(TY_Quarvo* /*Config*/) {}
    virtual bool QView_HasQVSelectors() const { return false; }
    // The quick-view selectors the element offers, each name with its
    // selector object (the document's selector list collects them).
    virtual bool QView_AddQVSelectors(TQuarvoTextList& /*List*/) const { return false; }
    virtual bool QView_SelectorParamChange(const QString& /*SelectorName*/, const QString& /*Param*/)
    {
        return false;
    }
    virtual void PORTAL_GetLinkMap(const TWO_System& /*World*/, TYClass_LinkMapItems* /*LinkMapItems*/) {}
    virtual QString PORTAL_RenderDiv(const TWO_System& /*World*/) { return QString(); }
    virtual QString PORTAL_RenderText(const TWO_System& /*World*/) { return QString(); }
    virtual void PORTAL_CheckGraphic(QString& /*Protocol*/) {}
    virtual void LEGEND_FinalCalculation() {}
    virtual TYClass_LegendItems* LEGEND_GetItems() { return nullptr; }
    virtual void LEGEND_AddItems(TLegendItemTypes /*ItemTypes*/, TYClass_LegendItems* /*DestinationItems*/) {}
    virtual void CalculateLegend(qint32 /*SerieNr*/, TY_Quarvo* /*SONPics*/) {}
    virtual void CheckLegendCalcDraw() {}
    // Whether CheckLegendCalcDraw does anything: the document's pass before
    // every paint asks only the groups and the elements that answer true.
    virtual bool HasLegendCalcDraw() const { return false; }
    virtual void ATTRIBUTES_Clear() {}
    virtual qint32 ATTRIBUTES_GetType() const { return 0; }
    virtual bool RUZA_AssignMap(TY_Quarvo* /*MapADC*/, qint32 /*MapLinkType*/) { return false; }
    virtual bool RUZA_RefreshMap(TY_Quarvo* /*Map*/, qint32 /*MapADCID*/, bool /*UseMapInstance*/)
    {
        return false;
    }
    virtual TADC_RUZAMapInfo* RUZA_GetMapInfo() const { return nullptr; }
    // Makes sure the sign and symbol libraries of the element are loaded; a
    // given library name first becomes the sign's library.
    virtual void LoadSgnSymTabs(const QString& SignLibName);

    // ==== Information through the owners ======================================================

    // The graphic's page, or null.
    TYClass_GraphicPage* GetGraphicPage() const;
    // The page being drawn and the page count: 1 without page.
    qint32 GetGraphActPage() const;
    qint32 GetGraphMaxPage() const;
    // The page size: 2100 by 2970 without page.
    qint32 GetGraphPageFX() const;
    qint32 GetGraphPageFY() const;
    bool InPrimaryCalc() const;
    bool IsInLayout() const;
    bool PortalEnabled() const;
    bool AllLayerEnabled() const;
    void SetGraphBad() const;
    // -1 without graphic.
    qint32 GetGraphLayerNumber(const QString& AName) const;
    QString GetGraphFullFileName() const;
    QString GetGraphSourceFileName() const;
    QString GetGraphSourceFolder() const;
    QString GetGraphCOMSVVersionName() const;
    QString GetGraphCOMASBVersionName() const;
    QString INFO_UnitSystem() const;
    TY_Quarvo* INFO_GetPictureLayoutList() const;
    // The group's, then the graphic's macro parameters.
    void INFO_AppendMacroParameters(TLTO_CalculatedLocTypeVars& CalcVars) const;
    // The exception's lines go to the graphic's exception stack.
    void INFO_AddGraphicException(const EPlatformError& E) const;
    // A single-object frame (class 137) or a multi-object frame (321) lies above.
    bool INFO_IsPartOfSFrame() const;
    bool INFO_IsPartOfMFrame() const;
    // Tests of the element's layer through the graphic; false without one.
    bool ElementInVisibleLayer() const;
    bool ElementInSectionObjectLayer() const;
    bool ElementInSitePlanLayer() const;
    bool ElementInEmbeddedLayoutLayer() const;
    bool ElementInPlainLayer() const;
    bool ElementInWorkLayer() const;
    bool ElementLayerOnOutput(TYL_DestType OutDest) const;
    // For a group: whether a child lies in a visible layer; false here.
    virtual bool ElementHasVisibleChilds() const { return false; }
    // Tells the group that this element changed.
    void FrameCALC_ChildUpdated(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType) const;
    // False without group.
    bool GroupINFO_ExtRectangle(TIntRect& Rect) const;
    TYClass_GraphicElementar* GroupFIND_ElementByIdent(quint16 AIdent, const QString& ALayerName) const;
    bool EDIT_Explose(qint32 AValue) const;
    // A copy of the graphic page's page information; false without page.
    bool PORTAL_GetGraphicPageInfo(TPageInformation& PageInformation) const;

    // ==== Data of the owning object frame (neutral outside a frame) ============================

    virtual TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const;
    virtual QString GetDATA_ProjectID() const;
    virtual TYClass_Database* GetDATA_Database() const;
    virtual TYClass_LoadedQuarvoObject* GetDATA_FirstObject() const;
    virtual QString DATA_GetFirstObjectIdent() const;
    virtual qint32 GetDATA_ObjectCount() const;
    virtual QString DATA_GetSelectedObjectINVID() const;
    // Kind 0 and both texts empty outside a frame.
    virtual void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                         QString& ObjectID) const;
    virtual void DATA_AddObjectIDs(QStringList& List) const;
    virtual void DATA_HandleFrameQueryNames(const QString& /*OldName*/, const QString& /*NewName*/,
                                            QStringList* /*List*/)
    {
    }
    virtual QString DATA_GetObjectName(qint32 ObjectIndex) const;
    virtual QString DATA_GetMessPointNameHint(qint32 DataSourceType, qint32 ObjectIndex,
                                              qint32 MesPointIndex) const;
    virtual TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const;
    virtual TYClass_LoadedQuarvoObject* DATA_GetObject() const { return DATA_GetObject(0); }
    virtual TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID);
    // Asked of the frame only when the element has a database.
    virtual TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const;
    virtual void DATA_AddQueryDataSources(QStringList& List) const;
    virtual TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString& SourceName) const;
    TYClass_YQFrameQuery* DATA_GetFrameQuery() const;
    TYClass_LoadedQuarvoObject* DATA_NeedObject(qint32 ObjectIndex) const;
    TYClass_LoadedQuarvoObject* DATA_GetElementOrDBQuarvoObject() const;
    void DATA_GetFrameObjectID(qint32 ObjectIndex, quint8& Kind, QString& ObjectID) const;
    QString DATA_GetMesPointINVID(qint32 ObjectIndex = 0) const;
    // The loaded result of a frame query for one frame object: null without
    // database or frame query; an error of the lower layers goes to the
    // graphic's exception stack and gives null.
    TLoadedSingleQueryResult* DATA_FrameQueryResultNeeded(TYClass_YQSingleQuery& YQSingleQuery,
                                                          quint8 ActFrameObjectType,
                                                          const QString& ActFrameObjectID,
                                                          const QStringList* AOptionalFieldList,
                                                          bool UseDistinct);
    // Whether a missing database may be asked of the user: only on the
    // program's own (interface) thread; a loader thread or a test without
    // application never asks.
    static bool DATA_MayAskUser();
    // Opens what the project parameters of a frame name: the project (and
    // its database), else the database; a corrected database name marks the
    // graphic changed. Errors go to the graphic's exception stack.
    void DATA_TryOpenDataConnection(TYClass_ProjectParams& ProjectParams);
    // The inventory IDs of type INVIDType (the table type of the object's
    // measuring points or samples) of loaded object ObjectIndex that belong
    // to the frame's measuring point of that object, with the investigation
    // kinds INVArten (comma-separated) of the field INVArtenField included,
    // or excluded with INVArtenExcl; cleared first, empty without object.
    void DATA_GetINVIDList(qint32 ObjectIndex, qint32 INVIDType, QStringList& INVIDList,
                           const QString& INVArten, const QString& INVArtenField, bool INVArtenExcl) const;
    void DATA_GetINVIDList(qint32 ObjectIndex, qint32 INVIDType, QStringList& INVIDList) const;
    // The measurement description of the frame's measurement-data list;
    // null without list.
    const TYClass_MeasurementDescription* DATA_GetMeasurementDescription() const;
    // Loads the measurement data of the inventory IDs for the data types
    // into the frame's measurement-data list, from the frame's database in
    // the graphic's unit system; nothing without list.
    void DATA_LoadMessData(const QStringList& AInvidList, const QStringList& ADatTypList) const;
    void DATA_LoadMessData(const QString& AInvid, const QStringList& ADatTypList) const;
    // The parameters of inventory type ActINVType of the first object's type
    // into Tree; with lbtvo_AddMesswerte also the measurement parameters of
    // the data type of that inventory type (with their record header fields
    // under lbtvo_AddMesswerteHeader). Nothing without first object or
    // measurement description.
    void BuildInvTypeParameters(TYClass_QuarvoTree* Tree, const QString& ActINVType,
                                quint64 BuildOptions) const;
    // The field names of a data type: with a programme name those of the
    // programme in the program's measurement description, else the data
    // type's field names in the frame's description (numeric ones only with
    // NumberFieldsOnly). Cleared first; nothing for an empty data type.
    void GetMesProgramFieldNames(const QString& DataType, const QString& MesProgram, bool NumberFieldsOnly,
                                 QStringList& Strings) const;
    // The user-interface name of a measurement parameter: empty for an empty
    // one, the description's name when there is a description, else the
    // parameter in square brackets.
    QString GetMesParamUIName(const QString& AGraphicParam) const;
    // The series parameters of measurement data ("CALCPARS" with the long
    // and short parameter name and the unit) into Tree.
    void AddMesParam(TYClass_QuarvoTree* Tree) const;
    // The table parameters of a data source's query for the graphic's unit
    // system; nothing without database or query. The frame's query helper
    // keeps the structures the field nodes point into.
    void AddQueryTemplateStructures(const QString& SourceName, TYClass_QuarvoTree* Tree,
                                    quint64 TVOptions) const;
    void AddDataSourceQueryParams(const QString& DataSourceQueryName, TYClass_QuarvoTree* Tree) const;
    // The name of the frame's database, else empty.
    QString GetDATA_DatabaseName() const;
    // The object-type descriptor of the first object, else empty.
    QString INFO_GetLTPDesc() const;
    // The object types of the first object, else those of the frame's
    // database, else null.
    TYClass_ObjectTypeDefinitions* DATA_GetObjectTypeDefinitions() const;
    // The short name of the first object, "???" without one.
    QString GetLocationShortName() const;
    // "Current: " and the object's name.
    QString DATA_GetFrameObjectNameHint(qint32 ObjectIndex) const;
    // The elevation of the first object; 0 without one or when it is no number.
    double DATA_GetElevation() const;
    // Inside a multi-object frame: whether it aligns its objects by
    // elevation, and its start elevation (0 when it is no number).
    bool DATA_MFrameUseElevation(double& AMaxElevation) const;
    // The frame's start elevation when it aligns, else DATA_GetElevation.
    double DATA_GetOverAllElevation() const;
    // The choice of a log column's layer table: "(Automatic)" and the first
    // object's layer tables (or groundwater tables); a name not in the list
    // is appended in square brackets and selected.
    void SetLogDataTabName(TQuarvoChoiceList& CB, const QString& DataSourceName, bool AAddUGLDescriptionTypes,
                           bool AAddGWaterCalculations) const;
    // The chosen table: "no linked object" (3142) without first object.
    QString GetLogDataTabName(const TQuarvoChoiceList& CB, const QString& DataSourceName) const;
    // "(Automatic)" and the first object's well versions; the given name selected.
    void SetWellDataTabName(TQuarvoChoiceList& CB, const QString& ADataSourceIntV) const;
    QString GetSignLevelFieldNames(const QString& DataSource, qint32 Level) const;
    // The layer table behind a display data source (the borehole version of
    // the graphic first); empty without first object.
    QString GetFinalLogDataSourceDesc(const QString& DataSourceName) const;
    // GetFinalLogDataSourceDesc up to its first ":".
    QString GetFinalLogDataTableDesc(const QString& DataSourceName) const;
    virtual bool DOCUMENTS_ADCDataChanged(TYClass_Database* /*DataBase*/) { return false; }
    // The graphic's documents cache, or null.
    TY_Quarvo* DOCUMENTS_GetADCObjectsCache() const;
    // The project and owner of the archive documents of a link kind.
    static void DOCUMENTS_GetADCLinkInfo(TGraphPictureADCLink ALinkType, const QString& BasicINVID,
                                         const QString& MesINVID, QString& PRJID, QString& INVID);
    bool DOCUMENTS_PrepareADCObjects(TGraphPictureADCLink ALinkType, TADCGraphicADCs& GraphicADCs);
    void DOCUMENTS_PrepareADCList(const QString& ADCSourceName, TADCGraphicADCs& GraphicADCs);
    void DOCUMENTS_CacheADCDATA(IADCGraphicDocumentItem* ADCObject);
    // Frees the documents the graphic's cache holds.
    void DOCUMENTS_ClearDocumentsCache();
    void DOCUMENTS_FindCachedADCDATA(IADCGraphicDocumentItem* ADCObject);

    // ==== Drawing =============================================================================

    // Whether the element is drawn for these options: OnlyPolys lets only
    // lines and polylines through; the layer is visible, is OnlyLayer (or
    // that is -1) and is output for OutDest on the current page; with
    // DrawOnlySelected only a selected element; the refresh rectangle meets
    // ClipRect (an empty ClipRect clips nothing).
    bool CheckDrawCondition(const TYL_DrawOptions& DrawOpt) const;
    // DrawToDevice when CheckDrawCondition holds; whether it drew.
    virtual bool CheckDraw(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                           TYL_DrawOptions DrawOpt);
    // Draw-element lists (when calculated; else the error frame the options
    // ask for), else fill and outline of the contour, into the export group
    // ParentClass when it is given, else onto DrawDC.
    virtual void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                              TYL_DrawOptions DrawOpt);
    // The element's own picture; nothing in the base.
    virtual void IntDrawToDevice(TQuarvoDC* /*DrawDC*/, TY_Quarvo* /*ParentClass*/,
                                 const TWO_System& /*World*/, TYL_DrawOptions /*DrawOpt*/)
    {
    }
    // Through the screen buffer: recorded once (seeing the destination
    // YLDT_Printer) and replayed scaled; other destinations draw directly.
    void EMFDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                         TYL_DrawOptions DrawOpt);
    virtual void ClearScreenBuffer();
    bool HasScreenBuffer() const { return FScreenBuffer != nullptr; }
    // The buffered picture moved by a page offset onto DrawDC through an
    // image with the raster operation Rop.
    void OutBufferBMPToDevice(TQuarvoDC& DrawDC, const TWO_System& World, qint32 OffsetX, qint32 OffsetY,
                              quint32 Rop);
    void GetElementOutRect(const TWO_System& World, qint32 OffsetX, qint32 OffsetY, TIntRect& ElementRect,
                           TIntRect& OutRect) const;
    // The device rectangle of the extent (normalised).
    TIntRect GetScreenRect(const TWO_System& World) const;
    void SimpleSignOutLineOut(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                              const TYL_DrawOptions& DrawOpt, TYL_DrawFillOptions Options);
    // Fill and outline of the contour by the sign type of GetSignOutLine.
    void DrawSignOutlineToDevice(TQuarvoDC& DrawDC, const TWO_System& World, TYL_DestType OutDest,
                                 TYL_DrawFillOptions Options);
    void DrawSignOutlineToIO(TY_Quarvo* ParentClass, const TWO_System& World, TYL_DrawFillOptions Options);
    // The contour as a region: page units divided by the shade factor for
    // the printer and HTML, device units otherwise.
    virtual QRegion GetObjectContureRegion(TYL_DestType OutDest, const TWO_System& World,
                                           qint32& ShadeFactor) const;
    // The element's shape with the selected pen and brush; nothing here.
    virtual void DrawObjectContureToDevice(TQuarvoDC& /*DrawDC*/, const TWO_System& /*World*/,
                                           TYL_DrawFillOptions /*Options*/)
    {
    }
    virtual void DrawObjectContureToIO(TY_Quarvo* /*ParentClass*/, TYL_DrawFillOptions /*Options*/) {}
    virtual void DrawObjectHatchToIO(TY_Quarvo* /*ParentClass*/) {}
    // The sign pattern as vectors into a block "VAZUZAREZI".
    virtual void DrawObjectVectorFillToIO(TY_Quarvo* ParentClass, const TWO_System& World);
    bool CanUseAutoScaleSign(TYL_DestType OutDest) const;
    // A new export group for the element in ParentClass (null without one),
    // named AName or the element's user class name.
    TY_Quarvo* CheckExportBlock(TY_Quarvo* ParentClass, const QString& AName) const;
    virtual bool DRAW_UseDrawElements() const { return false; }
    virtual void DRAW_GetElementList(TY_Quarvo* /*ElementList*/, const TWO_System& /*World*/,
                                     quint8 /*Layer*/)
    {
    }
    void DRAW_DrawElementList(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                              TYL_DrawOptions DrawOpt);
    void DRAW_RenderElementList(TY_Quarvo* ElementList, TQuarvoDC* DrawDC, TY_Quarvo* ParentClass,
                                const TWO_System& World, TYL_DrawOptions DrawOpt);
    bool DRAW_IsOnPage(qint32 APageNumber) const;
    virtual void CreateOutPutCollection(const TYL_DrawOptions& DrawOpt, TQuarvoElementList& Collection);
    bool CheckCopyToClipBoard(bool CopyAll) const;
    // A copy of the element into the object collection Objects.
    virtual void DoCopyToClipBoard(bool CopyAll, TY_Quarvo* Objects);

    // ==== Selection, hit tests and feedback ====================================================

    // The selection colour: the run-time colour, except that a fixed
    // element in the default colour shows the fixed selection colour, and a
    // fixed element in the highlight colour 0xFF6060 pure blue.
    TWinColor SelectionColor() const;
    bool IsSelected(quint8 ActLayer, bool UseAllLayer) const;
    // Selected, and all layers enabled or the element on the active layer;
    // false without graphic.
    bool IsSelected() const;
    virtual qint32 CountSelected(quint8 ActLayer, bool UseAllLayer, TQuarvoElementList* AHolder);
    virtual void SetSelectionFlag(bool SetIt);
    // Toggles the marks on the device (drawing them again removes them) and
    // stores Selected; nothing outside a plain layer.
    virtual void SetSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer, bool UseAllLayer,
                              bool SetIt);
    virtual void DrawSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer, bool UseAllLayer);
    // The marks with marker size SelRWide in an inverting raster mode.
    void InternalSelectionDraw(TQuarvoDC* DrawDC, const TWO_System* World, qint32 SelRWide);
    // The corner marks that coincide with no anchor point nor the position
    // point (a point (-1, -1) is none).
    virtual void SelectionOutline(TQuarvoDC& DrawDC, const TWO_System& World, qint32 SelRWide,
                                  QPoint PositionPoint, const std::array<QPoint, 4>& AnchorPoints);
    // The anchor points of the anchor type (the rest (-1, -1)); their count.
    int GetAnchorPoints(std::array<QPoint, 4>& Points) const;
    // The point lies in the extent: left and top edge inside, right and
    // bottom edge outside.
    virtual bool CheckSelectableOnPoint(QPoint MousePos, qint32 SelWide) const;
    // The layer is editable, the element selectable, and the point hits it.
    bool IsSelectableOnPoint(QPoint MousePos, qint32 SelWide) const;
    // The first corner (top-left, top-right, bottom-left, bottom-right)
    // within the snap tolerance of the mouse point.
    virtual bool SnapPoint(TYClass_GraphicPage* ThePage, QPoint MousePnt, QPoint& SPoint) const;
    // Whether CheckSelectableOnPoint hits only inside DrawExtR and SnapPoint
    // snaps only inside DrawExtR widened by the snap tolerance: then the
    // lists' extent index passes over the element where its extent misses
    // the point. A class that tests its own geometry answers false.
    virtual bool HitsOnlyInsideExtent() const { return true; }
    // The same promise of CheckSelectableOnPoint alone (snapping aside): the
    // hit test passes over the element where its extent misses the point. A
    // class whose own hit test reaches beyond the extent answers false.
    virtual bool HitTestOnlyInsideExtent() const { return true; }
    // For a class that answers false above: whether CheckSelectableOnPoint
    // hits only inside DrawExtR widened by SelWide each way (open), as a
    // line's selection reaches beyond its ends; the index then passes over
    // the element where that misses the point.
    virtual bool HitTestOnlyNearExtent() const { return false; }
    virtual TIntRect CalculateScreenRefreshRectangle();
    TIntRect UnionScreenRefreshRectanglePropertyChange();
    qint32 ScreenRefreshRectangleWidth() const;
    qint32 ScreenRefreshRectangleHeight() const;
    void AddRectToUpdOld(const TIntRect& Rect) const;
    void AddRectToUpdNew(const TIntRect& Rect) const;
    void ClearRectUpdNew() const;
    // The feedback rectangle of a move (corner 0) or corner drag with the
    // caller's pen and brush; other corners draw nothing.
    virtual void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner,
                          qint32 ByX, qint32 ByY);
    // The element rectangle dotted in ErrorCol, no brush.
    void DrawErrorFaks(TQuarvoDC& DrawDC, const TWO_System& World, TWinColor ErrorCol);
    // The old and new rectangles of the page's position record.
    virtual void DrawPositionFaks(TQuarvoDC& FaksDC, const TWO_System& World);
    // The page's position record: AMode 2 applies the drag.
    virtual void SetPosPoint(int AMode, int ActCorner, qint32 ByX, qint32 ByY);
    void SetPosPointRectangle(int AMode, int ActCorner, qint32 ByX, qint32 ByY);
    void SetPosPointEllipse(int AMode, int ActCorner, qint32 ByX, qint32 ByY);

    // ==== Moving, resizing and page size ======================================================

    // ExtR from the stored position, then the refresh rectangle; nothing
    // without Basic.
    virtual void SetExtention();
    // The world values through the graphic page; all 0 without page.
    virtual void CalcWorldCoord();
    // Clears the offsets that the fixed state and the move and scale bits forbid.
    void BasicByXByY(int ActCorner, qint32& ByX, qint32& ByY) const;
    virtual void CheckByXByY(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2, qint32& ByX,
                             qint32& ByY);
    void CheckByXByYRectangle(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2, qint32& ByX,
                              qint32& ByY);
    // ByX and ByY become the new width and height for a corner.
    void CheckByXByYEllipse(int ActCorner, bool DrawNewPoly, bool ShiftPressed, qint32 World2, qint32& ByX,
                            qint32& ByY);
    // The offsets that make a corner drag keep a square.
    virtual void ShiftKorr(int ActCorner, bool DrawNewPoly, qint32& ByX, qint32& ByY);
    virtual void CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                            qint32 World2);
    void CornerMoveRectangle(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                             qint32 World2);
    void CornerMoveEllipse(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                           qint32 World2);
    virtual void MoveBy(qint32 ByX, qint32 ByY);
    virtual void ResetMoveStatus() { Runtime.WasVertMoved = false; }
    virtual bool PageSizeCanChange(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX, qint32 NewPageY) const;
    virtual void PageSizeChanged(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX, qint32 NewPageY);
    // Follows a resized group (nothing outside one); ANewRect left, top,
    // right, bottom.
    virtual void ScaleToNewGroupSize(const TIntRect& ANewRect);
    void ScaleToNewGroupSizeRectangle(const TIntRect& ANewRect);
    void ScaleToNewGroupSizeEllipse(const TIntRect& ANewRect);

    // ==== Links, names, palette, portal ========================================================

    // "%ObjectFrameLegend" for object frames, else the element name (a
    // number on a section-object layer: its scene name).
    QString Link_CompareName() const;
    // The names this element may link to (sorted), appended to Items.
    void Link_GetLinkToList(QStringList& Items, const std::vector<quint16>& ElementTypes) const;
    TY_Quarvo* Link_GetLinkTo() const;
    TYClass_GraphicElementar* Link_GetLinkToElementar() const;
    virtual bool Link_IsLinkedTo(const QString& /*ALinkToName*/) const { return false; }
    // The elements of the group that follow this one (with no list: whether
    // there is one); legends of log columns and frames are collected too.
    bool Link_HasDependingElements(TQuarvoElementList* ElementList) const;
    void Link_RefreshDependingElements();
    bool Link_CollectLegendLinks(TQuarvoElementList& List) const;
    void Link_RefreshLegends() const;
    // Adds the element when its name equals AName ignoring case.
    virtual void FindElementsByName(const QString& AName, TQuarvoElementList& Collection);
    // The picture (a TYClass_Picture, class 147) of the entry of the
    // graphic's layout list named PictureName ignoring case, or null.
    TY_Quarvo* GetLayoutListPictureByName(const QString& PictureName) const;
    // The next three are built with the standard elements' classes (the
    // standard element library): copies of the element's legend items of
    // the given types.
    void LEGEND_CollectItems(TLegendItemTypes ItemTypes, TYClass_LegendItems* DestinationItems);
    // The graphic's attribute definitions, or null.
    TY_Quarvo* ATTRIBUTES_GraphicAttributes() const;
    // Those exist and name the object type they come from.
    bool ATTRIBUTES_Defined() const;
    // A record made for another attribute type than the element's is cleared.
    void ATTRIBUTES_CheckType();
    // The layouts (What 1: the named layouts of the graphic's layout list,
    // else the layout files beside its source file) or the layout lists
    // (What 2) beside the source file into Tree; nothing for other values
    // or without a file.
    void PORTAL_AddPortalInformation(TYClass_QuarvoTree* Tree, qint32 What) const;
    // The frame queries of a link's destination layout, named by the layout
    // or by the nearest portal link (TYClass_YLLink) at or above
    // LinkObject (the link-object form is built with the link classes, in
    // the standard element library); nothing without graphic or layout.
    void PORTAL_AddLayoutQueryNames(const QString& DestinationLayout, TYClass_QuarvoTree* Tree) const;
    void PORTAL_AddLayoutQueryNames(const TY_Quarvo* LinkObject, TYClass_QuarvoTree* Tree) const;
    // The quick-view classes a link's destination layout offers, one
    // choice-list line each ("caption [ID]"), named by the layout or by the
    // nearest portal link at or above LinkObject; nothing without graphic
    // or layout.
    void PORTAL_AddLayoutQVCNames(const QString& DestinationLayout, QStringList& List) const;
    void PORTAL_AddLayoutQVCNames(const TY_Quarvo* LinkObject, QStringList& List) const;
    // The parameter tree of a portal link editor, by the class of
    // LinkObject (built with the link classes in the standard element
    // library). CurrentObject may be null.
    void PORTAL_BuildLinkParameters(TYClass_QuarvoObject* CurrentObject, const QString& DataSourceQueryName,
                                    const TY_Quarvo* LinkObject, qint32 PropID,
                                    TYClass_QuarvoTree* Tree) const;
    // Applies the user palette's last choice; false without palette.
    bool AssignPropsFromPalette();
    // The portal link of a frame object and the element's clickable area:
    // nothing while the portal functions are off.
    void PORTAL_CalculateLink(const QString& DataSourceQueryName, qint32 MFrameObjIndex,
                              TYClass_YLConditionLinks* ConditionLinks, const QString& ConditionText,
                              QuarvoPtr<TYClass_YLLinkParams>& LinkParams, TWinColor& ConditionFontColor);
    void PORTAL_BasicLinkMap(TYClass_YLConditionLinks* ConditionLinks, const QString& HintText,
                             const TWO_System& World, TYClass_LinkMapItems* LinkMapItems,
                             QuarvoPtr<TYClass_YLLinkParams>& LinkParams, TWinColor& ConditionFontColor);
    // The text with quick-view selectors resolved by the graphic.
    QString QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText);
    TY_Quarvo* QView_FindSelectorInstance(const QString& SelectorName) const;

    // The extent for drawing and hit tests: left <= right, top <= bottom,
    // and within the page range any output can show (the stored values and
    // ExtR stay as they are).
    TIntRect DrawExtR() const;

protected:
    quint16 Style() const;
    // CalculateLayerY for page Page of the graphic (the page walks of the
    // log elements visit pages other than the active one).
    bool LayerOnPage(qint32 Page, double PageStart, double PageEnd, double LayerStart, double LayerEnd,
                     double OutScale, double& NewLayerStart, double& NewLayerEnd, TIntRect& LayerRect) const;

private:
    std::unique_ptr<QPicture> FScreenBuffer;
    // The recorded picture's device size (ten times the pixel size).
    QSize FScreenBufferSize;
    TQuarvoParentWay<IQuarvoGraphic> FGraphicWay;
    TQuarvoParentWay<IQuarvoGraphicGroup> FGroupWay;
    TQuarvoParentWay<IQuarvoObjectFrame> FObjectFrameWay;
};
