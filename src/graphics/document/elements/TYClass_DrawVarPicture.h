// The variable picture: a picture element whose picture is chosen from data
// when it is calculated (a macro naming a file, a layout-list picture or a
// bar code text). The chosen picture is derived data: it never reaches the
// stored document. Its map layout (child 4) is a class of the map
// subsystem, made through the class registry.
#pragma once

#include "core/legacy/SignRecords.h"
#include "graphics/document/elements/TYClass_DrawPicture.h"

#include <QByteArray>

class TADC_RUZAMapInfo;
class TMapRuntimeInformation;
class IQuarvoRUZAMapLayout;
class TYClass_QuarvoObject;

// A page's entry of the document list that names a picture file, a
// layout-list picture or a bar code text rather than an archive document.
class TADCNamedEntry : public IADCGraphicDocumentItem {
public:
    explicit TADCNamedEntry(QString AName) : Name(std::move(AName)) {}
    QString ADC_TYPE() const override { return QString(); }
    QImage* PreparedJPEGImage() override { return nullptr; }
    qint32 PicLogAngle() const override { return 0; }
    const QString Name;
};

class TYClass_DrawVarPicture : public TYClass_DrawPicture {
    QUARVO_CLASS(TYClass_DrawVarPicture, TYClass_DrawPicture)
public:
    static constexpr quint16 kMapLayoutClassID = 884;

    void InitProperties() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    void BeforeTGStore() override;
    void AfterTGStore() override;
    TY_Quarvo* GetRUZAMapLayout() const override { return GetChild(4); }
    void TreeViewUI_CreateChildNodes() override;
    void TabList_AddListItems(TY_Quarvo* PropQuarvo, quint8 PropID, QStringList& List) override;
    QString TabList_GetInfoHint(quint8 PropID) override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    TIntRect CalculateScreenRefreshRectangle() override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void CornerMove(TQuarvoDC& CalcDC, int ActCorner, bool CtrlPressed, qint32 ByX, qint32 ByY,
                    qint32 World2) override;
    void CalcDraw(TQuarvoDC& CalcDC) override;
    void GetRightInfo(TYClass_GraphicPage* ThePage, QPoint MousePnt, TYL_RightInfo& RightInfo) override;
    void PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems) override;
    // A map rotation (1368) turns the map's north arrow.
    TY_Quarvo* QView_IAmQVClassHandler(TY_Quarvo* Config) override;
    bool QView_PrepareConfigClass(TY_Quarvo* Config) override;
    void QView_DoPropChange(TY_Quarvo* Config) override;
    void PrepareADCMapInfo() override;
    void ClearElementPictures() override;
    void CreateElementPictures() override;
    qint32 CALC_GetPageCount() const override;
    // The archive data of the element's database changed: an archive
    // picture chooses its documents again. Whether it did.
    bool DOCUMENTS_ADCDataChanged(TYClass_Database* DataBase) override;
    // For the data source: the head tables of the object's type when no
    // query is named, else the query's parameters; else the portal-link
    // parameters. Always true.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;

    // Takes the map document MapADCID (an archive document of the owner
    // kind MapLinkType) for an element whose archive macro is "Map" (any
    // letter case): the link level follows the owner kind and the macro
    // names the document by its ID. False for any other element.
    bool RUZA_AssignMap(qint32 MapADCID, TADC_TreeEntryType MapLinkType);
    // The element's map hook by map document stays reachable beside it.
    using TYClass_DrawPicture::RUZA_AssignMap;

    // ---- The map of a map document, through the map layout ----
    // The layout's interface; null without a layout or when its class does
    // not offer one (the element then shows no map).
    IQuarvoRUZAMapLayout* RUZA_MapLayout() const;
    // The map information of the current document when it is a map, else
    // null: "a map is shown".
    TADC_RUZAMapInfo* RUZA_GetMapInfo() const override;
    bool RUZA_ContainsMap(qint32 MapADCID) const;
    // Only while the element shows that map: the document item shows Map
    // (borrowed with UseMapInstance, else a copy of its own made through
    // the class registry); a failure releases it and passes up. Whether
    // the element shows the map.
    bool RUZA_RefreshMap(TY_Quarvo* Map, qint32 MapADCID, bool UseMapInstance) override;
    // The element sized to show the map at NewScale; the scale the map then
    // has (1 without a map). An enclosing group grows around it.
    double RUZA_ScaleMap(double NewScale);
    // The map's place on the page from the element's rectangle.
    void RUZA_RefreshMapInfo();
    // With a user centre: the centre from the object's general data
    // (XCoordMacro, YCoordMacro, EPSGMacro), converted into the map's
    // coordinate system; anything unreadable leaves it.
    void RUZA_CheckUserCenterCoordinates();
    TY_Quarvo* RUZA_MapLayoutExtent() const;
    TMapRuntimeInformation* RUZA_MapLayoutRuntime() const;
    TY_Quarvo* RUZA_SitePlanFrames() const;
    TY_Quarvo* RUZA_NorthArrow() const;
    TY_Quarvo* RUZA_MapScaleBar() const;
    TY_Quarvo* RUZA_MapLegend() const;
    TY_Quarvo* RUZA_OverlayManager() const;
    // A map frame without grid and grid texts appended to the layout's
    // frames (made through the class registry); null when it cannot be.
    TY_Quarvo* RUZA_AddSingleFrame();
    // What the layout draws over a drawn map: the frames, the north arrow,
    // the scale bar and the legend as elements of a list of the graphic's,
    // then the overlays.
    void RUZA_DrawFeatures(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                           const TYL_DrawOptions& DrawOpt);

    // The document folder a portal serves pictures from besides the
    // graphic's own folder; empty: none. Set by the portal's start-up.
    static void SetPortalDocumentFolder(const QString& Folder);
    static QString PortalDocumentFolder();

protected:
    // Names come from data: with the portal functions on, only files inside
    // the graphic's folder or the portal's document folder are found.
    QString FindDisplayFile(const QString& APictureName) const override;

private:
    TYClass_QuarvoObject* MacroObject() const;
    // MacroTRC, else the object's language.
    qint32 MacroLanguage(const TYClass_QuarvoObject* Object) const;
    // The macro against the object's general data; untranslated without one.
    QString TranslatedMacro() const;
    // One named entry of the document list per record of the source query
    // (for archive documents: the documents each record names).
    void CreateFromQueryRecords();
    // The archive documents of the element's objects prepared for its link
    // level; false (the problem set) when they cannot be.
    bool PrepareADCObjects();

    bool FStoring = false;
    TGraphPictureType FOriginalPictureType = gpt_empty;
    QByteArray FOriginalPictureData;
    bool FHadPictureData = false;
};
