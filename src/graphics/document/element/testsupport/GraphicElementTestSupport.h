// Owners and elements for the tests of graphic elements: a rectangle
// element whose contour is its extent (filled and outlined by its sign
// outline), a graphic that offers IQuarvoGraphic with layers, update areas
// and exception lines the test sets and reads, a group offering
// IQuarvoGraphicGroup and an object frame offering IQuarvoObjectFrame as
// well. RegisterGraphicElementTestClasses binds them to test IDs (60101
// to 60105) so that they go through the object streams.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_ScaleParams.h"
#include "graphics/basic/TYClass_SignOutLine.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/TFlexPages.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"

#include <QMap>

#include <bitset>
#include <functional>
#include <map>
#include <vector>

// A list of elements (the element list of the test graphic, the children
// of a test group).
#define TYTest_ElementList_ITEMS(X) X(COLLECTION, TYClass_GraphicElementar, "")

class TYTest_ElementList : public TY_Quarvo {
    QUARVO_CLASS(TYTest_ElementList, TY_Quarvo)
    QUARVO_ITEMS(TYTest_ElementList)
    void InitProperties() override;
};

#define TYTest_RectElement_ITEMS(X)                                                                          \
    X(CHILD, 1, TYClass_GraphicBasic, Basic, "Basic")                                                        \
    X(CHILD, 2, TYClass_SignOutLine, SignOutLine, "SignOutLine")

// A rectangle element: its contour is its extent, drawn with the selected
// pen and brush, exported as a rectangle hatch and a rectangle outline.
class TYTest_RectElement : public TYClass_GraphicElementar {
    QUARVO_CLASS(TYTest_RectElement, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYTest_RectElement)
    void InitProperties() override;
    QString GetUserClassName() const override { return QStringLiteral("Test rectangle"); }
    TYClass_SignOutLine* GetSignOutLine() const override { return SignOutLine(); }
    TYClass_Line* GetOutLine() const override;
    void DrawObjectContureToDevice(TQuarvoDC& DrawDC, const TWO_System& World,
                                   TYL_DrawFillOptions Options) override;
    void DrawObjectContureToIO(TY_Quarvo* ParentClass, TYL_DrawFillOptions Options) override;
    void DrawObjectHatchToIO(TY_Quarvo* ParentClass) override;
    // A draw-element element: its picture is two rectangles, the left and
    // the right half of it (when DrawElements is set).
    bool DRAW_UseDrawElements() const override { return DrawElements; }
    void DRAW_GetElementList(TY_Quarvo* ElementList, const TWO_System& World, quint8 Layer) override;
    // A screen-buffered element: IntDrawToDevice draws its fill and outline.
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void IntDrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                         TYL_DrawOptions DrawOpt) override;
    QString GetLink_LinkToName() const override { return LinkToName; }
    bool Link_IsLinkedTo(const QString& ALinkToName) const override;
    void LEGEND_FinalCalculation() override { ++LegendCalculations; }
    void CalcDraw(TQuarvoDC& CalcDC) override;

    // The contour with a fill and outline in one colour, white behind.
    void SetSolidFill(TWinColor FillColor, TWinColor LineColor);

    bool DrawElements = false;
    bool Buffered = false;
    QString LinkToName;
    int LegendCalculations = 0;
    int CalcDraws = 0;
    int IntDraws = 0;
    std::vector<TYL_DestType> IntDrawDestinations;
    // Called by IntDrawToDevice before it draws, and by the contour's
    // drawing with the device context as it is then (a test may raise there).
    std::function<void()> OnIntDraw;
    std::function<void(TQuarvoDC&)> OnContour;
    int ContourDraws = 0;
};

#define TYTest_Graphic_ITEMS(X)                                                                              \
    X(CHILD, 1, TYTest_ElementList, Elements, "Elements")                                                    \
    X(CHILD, 5, TYClass_GraphicPage, GraphicPage, "GraphicPage")

// The graphic of the tests: every layer visible, plain and drawn unless
// the test says otherwise; the update areas and exceptions are kept.
class TYTest_Graphic : public TY_Quarvo, public IQuarvoGraphic {
    QUARVO_CLASS(TYTest_Graphic, TY_Quarvo)
    QUARVO_ITEMS(TYTest_Graphic)
    void InitProperties() override;

    // A new element of Class appended to the element list.
    template <class T>
    T* AddElement()
    {
        return Elements()->template AddClassToCollection<T>();
    }

    // IQuarvoGraphicDocument
    bool GetIsLayout() const override { return IsLayout; }
    bool GetPortalEnabled() const override { return Portal; }
    bool IsInFirstCalculation() const override { return FirstCalculation; }
    QString GetCOM_SVVersionName() const override { return QString(); }
    QString GetCOM_ASBVersionName() const override { return QString(); }
    void SetGraphicChanged() override { ++Changes; }
    void RequestRedraw() override { ++Redraws; }
    void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Vars) override;
    QString GetDefaultUnitSystem() const override { return UnitSystem; }
    void AddExceptionMessages(const QStringList& Lines) override { Exceptions << Lines; }
    TY_Quarvo* GetLayoutList() const override { return nullptr; }
    // Records the destinations the link editors asked for.
    void PORTAL_AddLayoutQueryNames(const QString& DestinationLayout, TYClass_QuarvoTree*) const override
    {
        QueryLayoutsAsked << DestinationLayout;
    }
    mutable QStringList QueryLayoutsAsked;
    TYClass_LoadedQuarvoObject* GetFirstLoadedObject() const override { return nullptr; }
    void DATA_ClearObjects() override {}
    TYClass_GraphicPage* GetGraphicPage() const override { return GraphicPage(); }
    qint32 GetPageSizeX() const override;
    qint32 GetPageSizeY() const override;
    void UpdatePageInformation(const TPageInformation& Info) override;
    QString GetFullFileName() const override { return FileName; }
    QString GetSourceFileName() const override { return FileName; }
    TY_Quarvo* GetElementList() const override { return Elements(); }
    void RenumberElements() override { Elements()->SetSortIDsByOrder(); }
    TY_Quarvo* GetDocumentsCache() const override { return DocumentsCache; }
    TY_Quarvo* GetGraphicAttributes() const override { return nullptr; }
    // IQuarvoGraphicLayers
    QString LAYER_GetName(qint32 LayerNumber) const override;
    qint32 LAYER_GetNumber(const QString& LayerName) const override;
    quint8 LAYER_GetActive() const override { return ActiveLayer; }
    bool LAYER_IsVisible(qint32 LayerNumber) const override;
    bool LAYER_IsSectionObjectLayer(qint32 LayerNumber) const override;
    bool LAYER_IsSitePlanLayer(qint32 LayerNumber) const override;
    bool LAYER_IsEmbeddedLayoutLayer(qint32 LayerNumber) const override;
    bool LAYER_IsPlain(qint32 LayerNumber) const override;
    bool LAYER_IsEditable(qint32 LayerNumber) const override;
    bool LAYER_AllEnabled() const override { return AllLayersEnabled; }
    void LAYER_Delete(qint32 LayerNumber) override;
    qint32 LAYER_SetName(qint32 LayerNumber, const QString& LayerName, qint32 OptionBit) override;
    bool LAYER_IsDrawn(qint32 LayerNumber, TYL_DestType OutDest) const override;
    // IQuarvoGraphicUpdates
    void ClearNewUpdateRect() override { NewUpdates.clear(); }
    void AddNewUpdateRect(const TIntRect& Rect) override { NewUpdates.push_back(Rect); }
    void AddOldUpdateRect(const TIntRect& Rect) override { OldUpdates.push_back(Rect); }
    // IQuarvoGraphicObjects: rectangles (of this test's rectangle element),
    // nothing else.
    TYClass_GraphicElementar* OBJECTS_AddRectangle(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                   qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                   const TYClass_SignOutLine* ASignOutLine) override;
    TYClass_GraphicElementar* OBJECTS_AddLine(TY_Quarvo*, qint32, qint32, qint32, qint32, quint8,
                                              const TYClass_Line*) override
    {
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddSymbol(TY_Quarvo*, qint32, qint32, qint32, qint32, quint8,
                                                const TYClass_GraphicSymbol*) override
    {
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddText(TY_Quarvo*, qint32, qint32, quint8, const QString&, quint16,
                                              const TYClass_Font*, TQuarvoDC&) override
    {
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddTextClipped(TY_Quarvo*, quint8, const QString&, const TYClass_Font*,
                                                     qint32, qint32, qint32) override
    {
        return nullptr;
    }
    TYClass_GraphicElementar* OBJECTS_AddImage(TY_Quarvo*, quint8, qint32, qint32, qint32, qint32,
                                               const QByteArray&) override
    {
        return nullptr;
    }
    // IQuarvoGraphicScenes
    QString SECTION_GetSceneName(qint32 SceneNumber, qint32 LayerNumber) const override;
    bool SECTION_SubSectionsHaveObjects() const override { return false; }
    TY_Quarvo* SECTION_GetSectionOfLayer(qint32 LayerNumber) const override;
    bool SITEPLAN_SubSitePlansHaveObjects() const override { return false; }
    bool SITEPLAN_FitPage() override { return false; }
    void SITEPLAN_GetNames(QStringList& Names) const override { Names << SitePlanNames; }
    TY_Quarvo* SITEPLAN_GetByName(const QString& AName) const override;
    void SITEPLAN_ScaleToQuickView() override {}
    TYClass_GraphicElementar* LEGEND_GetLinkedLegend(TY_Quarvo*) const override { return nullptr; }
    // IQuarvoGraphicQuickView: "%SEL" stands for a selector and becomes "value".
    QString QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                   bool& FoundSelectors) override;
    TY_Quarvo* QView_FindSelectorInstance(const QString&) const override { return nullptr; }
    TY_Quarvo* QView_GetQVClassHandler(TY_Quarvo*) const override { return nullptr; }
    // The quick-view classes of the layouts next to the document, by name.
    void QView_GetLayoutClasses(const QString& AName, QStringList& List) const override
    {
        List << LayoutClasses.value(AName);
    }
    QMap<QString, QStringList> LayoutClasses;

    std::bitset<256> Hidden;
    std::bitset<256> NotDrawn;
    std::bitset<256> SectionObjectLayers;
    std::bitset<256> SitePlanLayers;
    std::bitset<256> EmbeddedLayoutLayers;
    quint8 ActiveLayer = 0;
    bool AllLayersEnabled = true;
    bool IsLayout = false;
    bool Portal = false;
    bool FirstCalculation = false;
    QString UnitSystem = QStringLiteral("SI");
    QString FileName;
    QMap<qint32, QString> LayerNames;
    QStringList SitePlanNames;
    // The object a section-object layer and a site plan name stand for.
    // Not owned; null until a test sets it.
    TY_Quarvo* DocumentsCache = nullptr;
    TY_Quarvo* SectionOfLayers = nullptr;
    TY_Quarvo* SitePlan = nullptr;
    std::vector<TIntRect> NewUpdates;
    std::vector<TIntRect> OldUpdates;
    QStringList Exceptions;
    int Changes = 0;
    int Redraws = 0;
};

#define TYTest_Group_ITEMS(X)                                                                                \
    X(CHILD, 1, TYClass_GraphicBasic, Basic, "Basic")                                                        \
    X(CHILD, 2, TYTest_ElementList, Children, "Children")

// A group: its rectangle is its extent; it keeps what its children tell it.
class TYTest_Group : public TYClass_GraphicElementar, public IQuarvoGraphicGroup {
    QUARVO_CLASS(TYTest_Group, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYTest_Group)
    void InitProperties() override;

    template <class T>
    T* AddChild()
    {
        return Children()->template AddClassToCollection<T>();
    }

    IQuarvoGraphicGroup* AsGraphicGroup() override { return this; }
    const IQuarvoGraphicGroup* AsGraphicGroup() const override { return this; }
    TY_Quarvo* GetChildList() const override { return Children(); }
    TIntRect INFO_GroupRectangle() const override { return Runtime.ExtR; }
    void INFO_AddGroupMacroParameters(TLTO_CalculatedLocTypeVars&) override { ++MacroParameterCalls; }
    TYClass_ScaleParams* INFO_GetScaleParams() const override { return FScale.get(); }
    bool INFO_NeedLegendReCalc() const override { return false; }
    TYClass_GraphicElementar* FIND_ElementByIdent(quint16 AIdent, const QString& ALayerName) const override;
    void ChildChanged(TYClass_GraphicElementar* AChild, TYL_PUType AUpdateType) override;
    TYClass_GraphicElementar* CALC_GetFrameMaster() const override { return Master; }
    TYClass_GraphicElementar* CALC_SetFrameMaster() override { return Master; }
    qint32 CALC_GetFrameMaxYBaseOffset() const override { return MaxYBaseOffset; }
    TFlexPages* CALC_GetFlexPages() const override { return HasPages ? &Pages : nullptr; }
    TYClass_QuarvoObjectGraphics* CALC_GetQuarvoObjectGraphics() const override { return nullptr; }
    void CALC_CheckScaleField() override {}
    void CALC_CreateAllPictures() override {}
    void CALC_GetPageRange(qint32, double&, qint32&, double&) const override {}
    bool EDIT_FrameExplose(qint32) override { return false; }
    void LEGEND_FinalCalculation() override { ++LegendCalculations; }

    // Scale parameters of its own from now on (none until then): the
    // scale 1:100 on paper in centimetres.
    TYClass_ScaleParams* UseScale();

    TYClass_GraphicElementar* Master = nullptr;
    qint32 MaxYBaseOffset = 0;
    bool HasPages = false;
    mutable TFlexPages Pages;
    std::vector<std::pair<TYClass_GraphicElementar*, TYL_PUType>> ChildChanges;
    int MacroParameterCalls = 0;
    int LegendCalculations = 0;

private:
    QuarvoPtr<TYClass_ScaleParams> FScale;
};

// A log-type element: its pictures are the depth intervals the test gives;
// each picture's text needs TextHeight page units below the text before
// (top-aligned, no holes); its base point is BaseY.
class TYTest_LogElement : public TYTest_RectElement {
    QUARVO_CLASS(TYTest_LogElement, TYTest_RectElement)
    bool HasPict() const override { return !Pictures.empty(); }
    qint32 PictCount() const override { return qint32(Pictures.size()); }
    double PictHG(qint32 Nr) const override;
    double PictLG(qint32 Nr) const override;
    double GetMaxTiefe() const override { return Pictures.empty() ? 0 : Pictures.back().second; }
    void GetSumAndMae(double& SumM, double& Maecht) const override;
    QString INFO_GetDepthUnitSymbol() const override { return DepthUnit; }
    qint32 CalculateBasePY(const TWO_System&) override { return BaseY; }
    quint8 PrepareCalculation(const TWO_System&) override { return PrepareError; }
    void ReleaseCalculation() override { ++Releases; }
    bool CalculatePlace(TQuarvoDC& CalcDC, const TWO_System& World, qint32 PictNr, qint32 PictHigh,
                        QString& TheText) override;
    void CalcDraw(TQuarvoDC& CalcDC) override { DoCalculation(CalcDC, NullBased); }

    std::vector<std::pair<double, double>> Pictures;
    QString DepthUnit = QStringLiteral("m");
    qint32 BaseY = 0;
    qint32 TextHeight = 0;
    quint8 PrepareError = 0;
    bool NullBased = false;
    bool FailPlace = false;
    int Releases = 0;
    // Every placement: the picture number and the text's top.
    std::vector<std::pair<qint32, qint32>> Placed;
};

// A single-object frame with the objects, database, frame query, loaded
// object and source query the test sets.
class TYTest_Frame : public TYTest_Group, public IQuarvoObjectFrame {
    QUARVO_CLASS(TYTest_Frame, TYTest_Group)
    void InitProperties() override;

    TYClass_Database* DATA_GetDatabase() const override { return Database; }
    TYClass_YQFrameQuery* DATA_GetFrameQuery() const override { return FrameQuery; }
    QString DATA_GetProjectID() const override { return ProjectID; }
    QString DATA_GetFirstObjectIdent() const override { return ObjectIDs.value(0); }
    void DATA_AddObjectIDs(QStringList& List) const override { List << ObjectIDs; }
    QString DATA_GetSelectedObjectINVID() const override { return QString(); }
    qint32 DATA_GetObjectCount() const override { return qint32(ObjectIDs.size()); }
    // Object ObjectIndex is a location; its measuring point "MP<index>".
    void DATA_GetFrameObjectInfo(qint32 ObjectIndex, quint8& Kind, QString& MesPointID,
                                 QString& ObjectID) const override;
    QString DATA_GetObjectName(qint32 ObjectIndex) const override { return ObjectIDs.value(ObjectIndex); }
    QString DATA_GetMessPointNameHint(qint32, qint32, qint32) const override { return QString(); }
    TYClass_LoadedQuarvoObject* DATA_GetFirstObject() const override { return FirstObject; }
    TYClass_MesdataInvidList* DATA_GetMesdataInvidList() const override { return Mesdata; }
    TYClass_LoadedQuarvoObject* DATA_GetObject(qint32 ObjectIndex) const override
    {
        return ObjectIndex == 0 ? Object : nullptr;
    }
    TYClass_LoadedQuarvoObject* DATA_TryLoadLocation(const QString&, const QString&) override
    {
        return nullptr;
    }
    TYClass_LoadedQuarvoObject* DATA_GetDBQuarvoObject() const override { return nullptr; }
    void DATA_AddQueryDataSources(QStringList& List) const override { List << QStringLiteral("->UTQREP"); }
    TYClass_YQSingleQuery* DATA_GetSourceQuery(const QString&) const override { return SourceQuery; }
    bool DATA_GetStartElevation(double& MaxElevation) const override;

    QString ProjectID;
    QStringList ObjectIDs;
    // Not owned.
    TYClass_Database* Database = nullptr;
    TYClass_YQFrameQuery* FrameQuery = nullptr;
    // The loaded object of frame object 0 and the query of every source name.
    TYClass_LoadedQuarvoObject* Object = nullptr;
    TYClass_YQSingleQuery* SourceQuery = nullptr;
    // The frame's first object and its measurement-data list (none unless
    // the test sets them).
    TYClass_LoadedQuarvoObject* FirstObject = nullptr;
    TYClass_MesdataInvidList* Mesdata = nullptr;
};

// A documents cache holding the owners the test adds: each document an ID
// and a name; the folder of a path holds the documents the test lists.
class TYTest_DocumentsCache : public TY_Quarvo, public IQuarvoGraphicDocumentsCache {
    QUARVO_CLASS(TYTest_DocumentsCache, TY_Quarvo)
public:
    struct TDocument {
        qint32 ID = 0;
        QString Name;
    };
    struct TOwner : IADCGraphicDocumentsOfOwner {
        std::vector<TDocument> Documents;
        QMap<QString, std::vector<int>> Folders;
        int DocumentCount() const override { return int(Documents.size()); }
        qint32 DocumentID(int Index) const override { return Documents.at(size_t(Index)).ID; }
        QString DocumentName(int Index) const override { return Documents.at(size_t(Index)).Name; }
        // A document whose type is its ID in decimal, so that a test sees
        // which documents were copied.
        std::unique_ptr<IADCGraphicDocumentItem> CopyDocument(int Index) const override;
        std::vector<int> FolderDocuments(const QString& FolderPath) const override
        {
            return Folders.value(FolderPath);
        }
    };
    IADCGraphicDocumentsOfOwner* FindOwner(const QString& PRJID, const QString& INVID) const override;
    bool AddDistinctADCObjects(const QString& PRJID, const QString& INVID) override;
    // Records the owner it was asked to read; raises an EPlatformError
    // when ReadFails.
    void ReadADCObjects(TYClass_Database& Database, const QString& PRJID, const QString& INVID) override;
    // Record the item they were given.
    void CacheADCData(IADCGraphicDocumentItem* ADCObject) override { Cached.push_back(ADCObject); }
    void FindCachedADCDATA(IADCGraphicDocumentItem* ADCObject) override { LookedUp.push_back(ADCObject); }
    void ClearCache() override { FOwners.clear(); }
    TOwner& AddOwner(const QString& PRJID, const QString& INVID);
    std::vector<IADCGraphicDocumentItem*> Cached, LookedUp;
    // The owners read, as "PRJID/INVID", with the database they came from.
    QStringList Read;
    TYClass_Database* ReadFrom = nullptr;
    bool ReadFails = false;

private:
    std::map<std::pair<QString, QString>, std::unique_ptr<TOwner>> FOwners;
};

// Binds the test classes to 60101 to 60107 (inside a test's class registry).
void RegisterGraphicElementTestClasses();
