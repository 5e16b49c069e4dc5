// The graphic group: the element that holds other elements. A user groups
// elements to move, select and lock them together; the object frames
// derive from it and add the binding to database objects and queries. The
// group keeps the child list and the layout rules between its children
// (the master element, the vertical alignment of depth-scaled children,
// stretching, the minimum size, the explode margin), the selection and
// move behaviour, the legend collected from its children, and the empty
// data answers the frames override.
//
// The run-time children that later subsystems supply (the object graphics
// of the borehole logs, the measurement data of the charts) are made
// through factories those libraries install; none installed gives none.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/TYClass_GraphicObjects.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "model/objects/TY_QuarvoObjectsCache.h"
#include "model/queries/object/TYClass_YQFrameQuery.h"
#include "model/queries/object/TYClass_YQSingleQuery.h"

#include <functional>

class IQuarvoYOMDataNode;
class TYClass_ProjectParams;
class TYClass_YQFrameQuery;
class TYClass_YQSingleQueries;

// The position record and the child list are the group's nodes in the
// property tree, in that order; the frames put their properties between them.
#define TYClass_GraphicGroup_ITEMS(X)                                                                        \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_GraphicObjects, 2, GroupObjects, "GroupObjects")

// What a portal request brings a frame: the objects it names and its
// requests to frame queries. TYO_PortalData hands its lists
// over through this; null stands for no portal data.
struct TGroupPortalRequest {
    QStringList ObjectIDs;
    TYQ_PortalQueries Queries;
};

// A run-time child made by an installed factory: the object the group owns
// and the same object as the type its callers ask for.
template <class T>
struct TGroupRuntimeChild {
    QuarvoPtr<TY_Quarvo> Object;
    T* Typed = nullptr;
};

class TYClass_GraphicGroup : public TYClass_GraphicElementar, public IQuarvoGraphicGroup {
    QUARVO_CLASS(TYClass_GraphicGroup, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_GraphicGroup)

    // ---- Factories of the run-time children of later subsystems
    using TObjectGraphicsFactory =
        std::function<TGroupRuntimeChild<TYClass_QuarvoObjectGraphics>(TYClass_GraphicGroup& Group)>;
    using TMesDataFactory =
        std::function<TGroupRuntimeChild<TYClass_MesdataInvidList>(TYClass_GraphicGroup& Group)>;
    // Prepares the measurement data list with the database's measurement
    // descriptions in the unit system (the measurement library's step).
    using TMesDataPreparation = std::function<void(TYClass_MesdataInvidList& List, TYClass_Database& Database,
                                                   const QString& UnitSystem)>;
    static void SetObjectGraphicsFactory(TObjectGraphicsFactory Factory);
    static void SetMesDataFactory(TMesDataFactory Factory, TMesDataPreparation Preparation);
    // The legend model's steps the group's legend needs: a new empty list,
    // the entries of an element of the item types appended to a list, the
    // list compacted, one list appended to another and emptied.
    struct TLegendModel {
        std::function<TGroupRuntimeChild<TYClass_LegendItems>()> CreateItems;
        std::function<void(TYClass_GraphicElementar& Source, TLegendItemTypes Types,
                           TYClass_LegendItems& Dest)>
            CollectItems;
        std::function<void(TYClass_LegendItems& Items)> Compact;
        std::function<void(TYClass_LegendItems& From, TYClass_LegendItems& To)> MoveItems;
    };
    static void SetLegendModel(TLegendModel Model);

    // ---- Life cycle and presentation
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    // A plain group's type is YLOT_GraphicGroup after every create and load.
    void AfterCreateOrLoad() override;
    // The element name, else "Group" (1063).
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 62; }
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override;
    TY_Quarvo* TreeViewUI_DefaultClass() override { return GroupObjects(); }
    // The group's own frame when it is the reference, else the hint frame.
    const TY_ClassInfo& GetFrameClass(TY_Quarvo* ReferenzType) override;
    const TY_ClassInfo& GetPositionFrameClass() const override;
    QString GetObjName() const override;

    IQuarvoGraphicGroup* AsGraphicGroup() override { return this; }
    const IQuarvoGraphicGroup* AsGraphicGroup() const override { return this; }

    TYClass_GraphicElementar* Child(int Index) const { return GroupObjects()->ElementAt(Index); }
    int ChildCount() const { return GroupObjects()->Count(); }

    // ---- Queries and forwarding
    qint32 CountElementsByType(quint16 Type) const;
    // Frees the children of those types and renumbers the rest.
    void RemoveElementsByType(TYL_OTypes Types);
    // A child of type 14, 15, 18 or 35.
    bool HasVerticalScaleElements() const;
    TYClass_GraphicElementar* GetFirstUnSelected(quint8 ActLayer, bool UseAllLayer) const;
    TYClass_GraphicElementar* GetLastUnSelected(quint8 ActLayer, bool UseAllLayer) const;
    qint32 CountSelected(quint8 ActLayer, bool UseAllLayer, TQuarvoElementList* AHolder) override;
    void LoadSgnSymTabs(const QString& SignLibName) override;
    void PageSizeChanged(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX, qint32 NewPageY) override;
    bool PageSizeCanChange(qint32 OldPageX, qint32 OldPageY, qint32 NewPageX, qint32 NewPageY) const override;
    void CreateOutPutCollection(const TYL_DrawOptions& DrawOpt, TQuarvoElementList& Collection) override;
    void FindElementsByName(const QString& AName, TQuarvoElementList& Collection) override;
    void ATTRIBUTES_Clear() override;
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                    QStringList* List) override;
    void PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems) override;
    QString PORTAL_RenderDiv(const TWO_System& World) override;
    double GetMaxTiefeParams() const override;
    qint32 CALC_GetPageCount() const override;
    bool DisableMFrameObjektListWork() const override;
    bool DATA_CanAppendData() const { return !DisableMFrameObjektListWork(); }
    void AddStyleIncludeChilds(quint16 AStyle) override;
    void RemoveStyleIncludeChilds(quint16 AStyle) override;
    void ChangeLayer(quint8 NewLayer, bool OnlyIfSelected) override;
    bool ElementHasVisibleChilds() const override;
    void SetScale(quint32 AScale);
    void ResetStartOnDataSequence();
    void ResetGroupElementParams();
    void SetGroupElementParams();
    virtual void SetUpNewElementar(TYClass_GraphicElementar* AElement);
    bool ADCDataChanged(TYClass_Database* ADatabase);
    bool RedrawAllMFrameDataSequences();

    // ---- Selection
    void SetSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer, bool UseAllLayer,
                      bool SetIt) override;
    void SetSelectionFlag(bool SetIt) override;
    void DrawSelection(TQuarvoDC* DrawDC, const TWO_System* World, quint8 ActLayer,
                       bool UseAllLayer) override;
    void SelectionOutline(TQuarvoDC& DrawDC, const TWO_System& World, qint32 SelRWide, QPoint PositionPoint,
                          const std::array<QPoint, 4>& AnchorPoints) override;

    // ---- Drawing
    // The corner marks (with DrawGroup, on the drawn layer, inside the clip),
    // then the children (with DrawEmptyFrames or data); the visibility of the
    // group's layer.
    bool CheckDraw(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                   TYL_DrawOptions DrawOpt) override;
    // Silver corner marks of 5 pixels pointing inward, then the icon.
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void DrawFaks(TQuarvoDC& FaksDC, TYL_FaxMode FaxMode, const TWO_System& World, int ActCorner, qint32 ByX,
                  qint32 ByY) override;
    virtual qint32 GetIconImageIndex() const { return -1; }
    // A copy of the group with the children that pass the copy test (all on
    // visible layers when the group itself is selected).
    void DoCopyToClipBoard(bool CopyAll, TY_Quarvo* Objects) override;

    // ---- Moving and resizing
    void CalcWorldCoord() override;
    void ResetMoveStatus() override;
    void MoveBy(qint32 ByX, qint32 ByY) override;
    void CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                    qint32 World2) override;

    // ---- Layout after a change
    // Aligns, updates, stretches and encloses the children after a change of
    // AChild (or a deletion); nothing during the primary calculation, never
    // nested.
    void ParentUpdate(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType);
    void CalcDraw(TQuarvoDC& CalcDC) override;
    void CALC_MaxYBaseOffset();
    bool InParentUpdate() const { return FInParentUpdate; }
    qint32 MaxYBaseOffset() const { return FMaxYBaseOffset; }

    // ---- Legend, quick view, portal, embedded layouts
    void LEGEND_FinalCalculation() override;
    TYClass_LegendItems* LEGEND_GetItems() override { return FLegendItems; }
    void LEGEND_CalcAfterElementDelete();
    bool INFO_NeedLegendReCalc() const override;
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    void QView_DoPropChange(TY_Quarvo* Config) override;
    void PORTAL_CheckGraphic(QString& Protocol) override;
    // Parks the children (and the frame queries) while the document saves
    // without the elements of layout snippets; the restore puts them back.
    void EMDLAYOUTS_SaveToBuffer();
    void EMDLAYOUTS_RestoreFromBuffer();
    bool EMDLAYOUTS_HasBuffer() const { return FObjectsBuffer != nullptr; }

    // ---- Data: the group's answers, which the frames override
    virtual TYClass_YQSingleQueries* DATA_FrameQueries() const { return nullptr; }
    virtual TYClass_YQFrameQuery* DATA_QueryHelper() const { return nullptr; }
    virtual TYClass_ProjectParams* DATA_ProjectParams() const { return nullptr; }
    virtual bool GetDATA_DatabaseConnected() const { return false; }
    virtual void SetDATA_DatabaseConnected(bool /*Value*/) {}
    virtual bool GetDATA_ProjectConnected() const { return false; }
    virtual void SetDATA_ProjectConnected(bool /*Value*/) {}
    virtual bool DATA_AllowDatabaseConnection() const { return false; }
    virtual bool DATA_AllowProjectConnection() const { return false; }
    virtual bool CheckFrameElevationChange() { return false; }
    virtual bool DATA_ConnectDataClass(TY_Quarvo* /*DataClass*/, TYClass_YQSingleQuery* /*SingleQuery*/,
                                       quint32 /*Options*/)
    {
        return false;
    }
    virtual void DATA_Clear(bool /*ClearFrameQueryParams*/) {}
    virtual void DATA_ConnectToDrawElements() {}
    virtual void DATA_AllowAllLinkTypes() {}
    virtual void DATA_ObjectsChanged() {}
    virtual void DATA_Refresh(bool /*ClearFrameQueryParams*/) {}
    virtual bool DATA_HasData() const { return true; }
    // The elevation of the frame master's object and the master's begin on
    // the paper (single-object frames); a plain group has none.
    virtual bool DATA_GetElevationInfo(double& /*Elevation*/, qint32& /*PaperStartY*/) const { return false; }

    TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const override { return FMesData; }
    QString GetDATA_ProjectID() const override;
    TYClass_LoadedQuarvoObject* GetDATA_FirstObject() const override;
    TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString& PRJID, const QString& LOCID) override;
    // The system-variable object that translates macros without a database object.
    TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const override;
    void DATA_AddQueryDataSources(QStringList& List) const override;
    TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString& SourceName) const override;
    void DATA_GetFrameQueryDataSources(QStringList& List) const;
    void DATA_ConnectDataClassCalc(TY_Quarvo* DataClass, TYClass_YQSingleQuery* SingleQuery, quint32 Options);
    void DATA_ConnectAndCalcDrawElements();
    void DATA_CheckPrepareGroupMessData();
    // Accepts a database or project node of the object manager as the
    // frame's data, when the frame allows that connection.
    bool DATA_CheckConnectYOMDB(IQuarvoYOMDataNode* Node);
    // The frame queries' parameters from the portal's requests (with frame
    // queries, a database and a frame-query builder; else nothing).
    void DATA_PortalParamsToFrameQueries(const TGroupPortalRequest* Portal);
    // Runs the frame's master query on Database: the portal's objects when
    // it names some, else the first frame query when its template names
    // destination fields; the result is connected (options 2). Otherwise a
    // frame with project parameters takes the database's name and is
    // database-connected when the database is open.
    void DATA_ExecuteMasterFrameQuery(TYClass_Database& Database, const TGroupPortalRequest* Portal);
    // The run above without portal data, for a connected frame with frame
    // queries and a database.
    void DATA_CheckExecuteMasterFrameQuery();
    TYClass_YQSingleQuery* DATA_YOMQuery() const { return FYOMQuery.get(); }
    void SetDATA_YOMQuery(QuarvoPtr<TYClass_YQSingleQuery> Query);
    TYClass_QuarvoObjectsCache* QuarvoObjectsCache() const { return FQuarvoObjectsCache; }

    // ---- IQuarvoGraphicGroup
    TY_Quarvo* GetChildList() const override { return GroupObjects(); }
    TIntRect INFO_GroupRectangle() const override { return Runtime.ExtR; }
    void INFO_AddGroupMacroParameters(TLTO_CalculatedLocTypeVars& Vars) override;
    TYClass_ScaleParams* INFO_GetScaleParams() const override { return nullptr; }
    TYClass_GraphicElementar* FIND_ElementByIdent(quint16 AIdent, const QString& ALayerName) const override;
    void ChildChanged(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType) override;
    TYClass_GraphicElementar* CALC_GetFrameMaster() const override;
    TYClass_GraphicElementar* CALC_SetFrameMaster() override;
    qint32 CALC_GetFrameMaxYBaseOffset() const override { return FMaxYBaseOffset; }
    TFlexPages* CALC_GetFlexPages() const override { return &FFlexPages; }
    TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const override
    {
        return FQuarvoObjectGraphics;
    }
    void CALC_CheckScaleField() override;
    void CALC_CreateAllPictures() override;
    void CALC_GetPageRange(qint32 Page, double& Begin, qint32& YOffset, double& End) const override;
    bool EDIT_FrameExplose(qint32 Margin) override;

private:
    void MoveMasterCapableToBaseLine(TYClass_GraphicElementar& AChild, TQuarvoDC& CalcDC);
    void UpdateByMaster(TYClass_GraphicElementar* Master, TQuarvoDC& CalcDC);
    void StretchElements();
    void CalcMinLimits();
    void DrawGroupIcon(TQuarvoDC& DrawDC, const TWO_System& World, qint32 AtX, qint32 AtY, quint32 Rop);
    // The child's calculation; during the primary calculation its failure
    // goes to the graphic's exceptions and the next one follows.
    void CalcChild(TYClass_GraphicElementar& AChild, TQuarvoDC& CalcDC);

    bool FInParentUpdate = false;
    qint32 FMaxYBaseOffset = 0;
    QuarvoPtr<TY_Quarvo> FObjectsBuffer;
    QuarvoPtr<TY_Quarvo> FQueriesBuffer;
    // Made by class ID (the legend model comes with the standard elements);
    // null while that class is not registered.
    QuarvoPtr<TY_Quarvo> FLegendItemsObject;
    TYClass_LegendItems* FLegendItems = nullptr;
    QuarvoPtr<TYClass_YQSingleQuery> FYOMQuery;
    QuarvoPtr<TY_Quarvo> FMesDataObject;
    TYClass_MesdataInvidList* FMesData = nullptr;
    QuarvoPtr<TY_Quarvo> FObjectGraphicsObject;
    TYClass_QuarvoObjectGraphics* FQuarvoObjectGraphics = nullptr;
    QuarvoPtr<TYClass_QuarvoObjectsCache> FQuarvoObjectsCacheObject;
    TYClass_QuarvoObjectsCache* FQuarvoObjectsCache = nullptr;
    // The object that translates macros when no database object is bound:
    // a system-variable object, made when first asked.
    mutable QuarvoPtr<TYClass_LoadedQuarvoObject> FTranslateQuarvoObject;
    mutable TFlexPages FFlexPages;
    // The children in the order of their parameter set-up (not owned).
    TQuarvoElementList LinkSorter;
};

// The position frame's key of a group.
class TYFrame_SimpeGroupPos : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_SimpeGroupPos, TY_Quarvo)
};

// The position frame's key of an object frame: a group that cannot be
// ungrouped, as its children draw the frame's data.
class TYFrame_ComplexGroupPos : public TY_Quarvo {
    QUARVO_CLASS(TYFrame_ComplexGroupPos, TY_Quarvo)
};
