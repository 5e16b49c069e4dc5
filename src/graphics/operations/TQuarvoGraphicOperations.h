// The document operations over the object frames on a graphic document:
// binding a layout to database objects and the look-ups over the bound
// frames, the reports and charts of outside callers, the insertion of
// layout snippets, the graphics other subsystems build in code, the
// fill-pattern graphics, the layer preview and the work on the document's
// sections and site plans. A collaborator of the document, defined here
// with the libraries it needs (the object frames, the logs, sections and
// site plans): it holds the document (never owns it) and keeps no state of
// its own, so that one made for a call is as good as one kept; reach it
// through GraphicOperations(Document).
#pragma once

#include "graphics/document/TYClass_Graphic.h"

#include <QStringList>

#include <functional>

class QObject;
class TExtMemIniFile;
class TYClass_BasicSign;
class TYClass_EmbeddedLayout;
class TYClass_GraphicSign;
class TYClass_Layer;
class TYClass_QuarvoObject;
class TYClass_Record;
class TYClass_Section;
class TYClass_SectionLayerInfos;
class TYClass_Table;
class TYClass_UGL_Layers;
class TYClass_YQResult;

class TQuarvoGraphicOperations {
public:
    explicit TQuarvoGraphicOperations(TYClass_Graphic& AGraphic) : FGraphic(AGraphic) {}

    TYClass_Graphic& Graphic() const { return FGraphic; }

    // ---- Fill-pattern graphics: a rectangle on the layer "fill pattern
    // rectangle" is the tile of a new fill sign, the lines, symbols and
    // groups on "fill pattern symbols" its drawing, and the shapes on "fill
    // pattern preview" show it (the preview library's name and its release
    // are the document's).
    // Both layers "fill pattern rectangle" and "fill pattern symbols" exist.
    bool IsSignGraphic() const;
    // The sign of the tile (tile units: page units div 10, origin at the
    // tile's top left) and its text form appended to AsciiDef; null without
    // the layers or the tile. A line of the drawing that leaves the tile is
    // left out; a symbol's command that leaves it too, the symbol's others stay.
    QuarvoPtr<TYClass_BasicSign> CreateSignFromGraphic(QStringList& AsciiDef);
    // After every edit: the sign built anew into this document's preview
    // library, registered in the sign registry, and given to the preview
    // shapes (redraw requested).
    void SIG_Change();
    // Every element of Objects with a sign takes a copy of ASign (its extent
    // joins the new update rectangle); whether any did.
    bool AssignGraphicSignToObjects(const TQuarvoElementList& Objects, const TYClass_GraphicSign& ASign);
    // The top-level elements on the layer whose type is in ElTypes, appended.
    void GetSimpleLayerElements(qint32 Layer, TYL_OTypes ElTypes, TQuarvoElementList& Objects) const;
    // ---- Layer preview: the small live log column the layer editor shows.
    // Prepare once on a new
    // document: page 200 x 202, a background, one single-object frame with
    // one log column.
    void LayerPreview_Prepare();
    // Per object and draw table: the log column set up from the template
    // layout "LAYERPREVIEW.YLO" of the system library folder (its first
    // single-object frame's log named after the draw table; none when the
    // file or the log is missing), bound to a run-time copy of the object's
    // identity. Never raises.
    void LayerPreview_Init(const TYClass_QuarvoObject& QuarvoObject, const QString& DrawTableDescriptor,
                           quint8 TranslationID);
    // The log column's text macro in that language; empty without frame or log.
    QString LayerPreview_GetMacro(quint8 TranslationID);
    // After every edit: the edited layer copied into the preview's object
    // (layer height (page height - 2) / 100) and the document recalculated
    // under the processing token; errors raise after the recalculation.
    void LayerPreview_Change(const TYClass_QuarvoObject& QuarvoObject, const QString& DataTableDescriptor,
                             const QString& DrawTableDescriptor, const TYClass_UGL_Layers* UGL_Layers,
                             int RecordIndex, quint8 TranslationID);

    // ---- Sections and site plans in the document (this library knows
    // their classes; another class does nothing, false, 0 or null).
    // Fitting the page to the main cross section or site plan: with its
    // KonfigurePage, the first standard format (A5 to A0, then the unlimited
    // one) that holds its size strictly, upright or turned, becomes the page
    // when the elements accept it (code 34 posted); whether the page changed.
    // No format holds the size: false, nothing changed. With
    // KonfigureProjection the page's projection then follows the definition.
    bool SECTION_FitPage();
    // Every layer of the section (TYClass_Section, GetLayerNumbers) whose
    // visibility differs takes Visible; when one changed the visibility
    // tables are rebuilt, the document counts as changed and a redraw is
    // requested.
    void SECTION_SetVisibility(TY_Quarvo* ASection, bool Visible);
    // The elements of every layer of the section (site plan) to the front
    // or the back of the element list; the document counts as changed.
    enum TArangeDirection : quint8 { ardir_Forward, ardir_Backward };
    void SECTION_Arange(TY_Quarvo* ASection, TArangeDirection ADirection);
    void SITEPLAN_Arange(TY_Quarvo* ASitePlan, TArangeDirection ADirection);
    // The drawn elements stay as plain ones: the layers lose their section
    // (site-plan) mark, the definition its objects, projects (and section
    // points) and its work-started flag.
    void SECTION_BreakOff(TY_Quarvo* ASection);
    void SITEPLAN_BreakOff(TY_Quarvo* ASitePlan);
    // The main cross section or a sub-section must show its finish dialog.
    bool SECTION_MustShowFinishDialog() const;
    // The main cross section and then every sub-section that must show its
    // finish dialog finishes with Dialog; the first cancel ends with false.
    bool SECTION_Finish(const std::function<bool(QObject* Owner, TYClass_Section& Section, bool MayChoose,
                                                 bool& LinkToObjects)>& Dialog,
                        QObject* Owner);
    // The main cross section or a sub-section has its work started.
    bool SECTION_Running() const;
    // The TIN text LayerData as ini sections: each "LAYER_..." section
    // (case-sensitive) of more than one line ("X Y Z", or such a value after
    // "name=") becomes a polyline (style 32, active layer) the main cross
    // section projects into the page; the polyline of the ini section at
    // position i among all sections takes the name and the style of layer
    // info i (when the infos are given). 0 without section points; the
    // number of polylines added.
    qint32 SECTION_LoadLayers(const QString& LayerData, const TYClass_SectionLayerInfos* SectionLayerInfos);
    // A legend in a section scene: the section breaks the scene off (false).
    // Another legend becomes the plain elements it draws on its layer in its
    // own list, is freed, and undo step 2693 is stored (true).
    bool LEGEND_BreakOff(TYClass_GraphicElementar* Legend);
    // The variable pictures directly inside the frames refresh their map
    // (whether any did), or are offered the map document: from the first
    // frame whose picture took it on, every frame allows all link types and
    // is connected to MapOwner (whether any took it).
    bool RUZA_RefreshMap(TY_Quarvo* Map, qint32 MapADCID, bool UseMapInstance);
    bool RUZA_AssignMap(TY_Quarvo* MapOwner, TY_Quarvo* MapADC, qint32 MapLinkType);

    // ---- Graphics built in code
    // The print frame of an automation caller: for the method "Name" =
    // "ZoomCrossSection" of section "Method" (any case) the rectangle named
    // "system print frame" (made on the active layer when there is none)
    // spans the main cross section's page X of (X1, Y1) to that of (X2, Y2)
    // (0 and the page width where the section cannot tell), from the line
    // "system print frame Top" to the line "system print frame Bottom" (0
    // and the page height without them), becomes the only selection and is
    // returned; "Resolution" (default 1000) becomes PrintFrameResolution.
    // A missing key takes its default; another method does nothing (null).
    TYClass_GraphicElementar* COM_OpenGraphicFile(const TExtMemIniFile& Params);
    // A one-map layout for the map tools: the page Width x Height titled
    // AName, a single-object frame over it holding a variable picture of the
    // archive map ("Map") 200 in from every edge, its map layout (while its
    // class is registered) told Landscape; then calculated.
    // UseCurrentMapView is not used by these steps.
    void RUZA_PrepareFormatLayout(qint32 Width, qint32 Height, bool Landscape, const QString& AName,
                                  bool UseCurrentMapView);

    // ---- Layout snippets: every active snippet inserted in list order (only while snippets are in use; run
    // by CALC_Initialization), one snippet inserted, all removed and inserted again, a snippet layer's
    // options taken back into its entry, and the snippets that depend on a saved layout file inserted anew
    // (the walk stops at the first inactive entry).
    void LAYOUTSNIPPETS_InsertLayouts();
    void LAYOUTSNIPPETS_InsertLayout(TYClass_EmbeddedLayout& Snippet);
    void LAYOUTSNIPPETS_RefreshLayouts();
    void LAYOUTSNIPPETS_LayerOptionChanged(const TYClass_Layer& Layer);
    void LAYOUTSNIPPETS_CheckChanges(const QString& AbsoluteName, bool ReCalculation);

    // ---- Binding layouts to objects (this library links the object
    // frames). The frames are the top-level single- (YLOT_SObjectFrame) and
    // multi-object frames (YLOT_MObjectFrame); frames are never nested.
    // The top-level elements of the type; for a type that is no frame also
    // the matching children of top-level groups.
    qint32 G4_CountElementsByType(quint16 WhatType) const;
    qint32 SingleFrameCount() const;
    bool HasSFrames() const { return SingleFrameCount() > 0; }
    bool HasMFrames() const;
    // In the first single-object frame the first child of that type (and on
    // that layer when one is named); null without a frame.
    TYClass_GraphicElementar* FIND_SFrameElementByIdent(quint16 AIdent, const QString& LayerName) const;
    // Every frame connected to nothing, then the first single- and the first
    // multi-object frame to the node or object. Binding never marks the
    // document changed; the page count is worked out again on every path.
    void SetObjectToFirstFrame(TY_Quarvo* YOMClass);
    // The first single- and the first multi-object frame take the result;
    // the other frames keep their binding.
    void SetQueryResultToLayout(TYClass_YQResult* YQResult);
    // A tabular report for an outside caller: a new multi-object frame with
    // a new report element (class ID 250, IQuarvoReportCalculation) on the
    // data source with one column per macro, bound to the node or object
    // (SetObjectToFirstFrame) and calculated. Its content comes as CSV lines:
    // cells joined with ",", a number cell with "." as decimal separator, a
    // text cell holding ",", '"' or a line break quoted with its quotes
    // doubled. The report element stays in the document; null (and nothing
    // added) while no report element class is registered.
    TYClass_GraphicElementar* REPORT_CalculateResults(TY_Quarvo* YOMClass, const QString& DataSourceDesc,
                                                      const QStringList& Macros, QStringList& ResultList);
    // The same report with its content in the table.
    TYClass_GraphicElementar* REPORT_CalculateResults(TY_Quarvo* YOMClass, const QString& DataSourceDesc,
                                                      const QStringList& Macros, TYClass_Table& ResultTable);
    // The first single-object frame takes the object for the data-sequence
    // calculation (AQuarvoObject handed over) and every chart element in it
    // (IQuarvoChartCalculation) calculates its series; whether one did. The
    // frame's object cache is cleared on every path. False without a frame.
    bool DataSeq_CalculateSeries(const QString& ADatabaseName, QuarvoPtr<TYClass_QuarvoObject> AQuarvoObject);
    // The same for an object that stays the caller's (the object data
    // editor's, which shows the series calculated into it).
    bool DataSeq_CalculateSeries(const QString& ADatabaseName, TYClass_QuarvoObject& AQuarvoObject);
    // The first chart element of the first single-object frame classifies
    // the record; empty without frame or chart.
    void CALC_AreaClassification(const TYClass_Record& ARecord, QString& AText);
    // The geothermal portal layout: the extended configuration's extra
    // parameter "SpecialFunction" is the customer switch (any case).
    bool AdHocSpecialFunctionWASKGeothermic() const;
    // With the switch: the first single-object frame shows a run-time object
    // of the parameters' object type that the frame's object graphics fill
    // from its database (search point, locations found, mean values), then
    // the document is calculated; with "CreateSitePlan" the main site plan
    // shows the locations found around the search point (plus and minus the
    // largest distance). The changed flag stays; an error of the calculation
    // frees the object, clears the frame's cache and raises.
    void CALC_WASKGeothermic();
    // Spreads the result over the frames from StartIndex (tiled pages: the
    // page information's Tiled_ and QVPrint_ counters) and returns the
    // title. Objects whose project is missing from the result are skipped;
    // the layout overview's object condition filters the rest, its values
    // bound as typed values so that no field value can change the formula.
    // A condition that cannot be evaluated lets the object pass and leaves a
    // note naming the object in the exception stack. Cancelled through the
    // progress window, the frames not reached keep their binding.
    QString AssignYOMObjects(TY_Quarvo* YOMNode, TYClass_YQResult* YOMObjects, qint32 StartIndex,
                             bool AllowAssignStartObjectOnly);
    // Whether the object passes the layout overview's object condition
    // (true without one, and when it cannot be evaluated: then a note).
    bool CheckLayoutOverviewCondition(TYClass_QuarvoObject& Object, const QString& ObjectName);
    // A top-level single-object frame is linked to that project and object.
    bool HasJoinedLoc(const QString& APrjID, quint16 ALocID) const;
    // An object-manager node: every top-level single-object frame linked to
    // its location is connected to it again (reloaded and recalculated).
    void UpdateJoinedObjectFromYOM(TY_Quarvo* YOMObject);
    // The first top-level element that reports its object-list work off.
    bool DisableMFrameObjektListWork() const;
    // Every top-level element renames the frame query; List gets what changed.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName, QStringList* List);

private:
    TYClass_Graphic& FGraphic;
};

// The document's operations; a const document offers only the operations
// that leave it as it is.
inline TQuarvoGraphicOperations GraphicOperations(TYClass_Graphic& Graphic)
{
    return TQuarvoGraphicOperations(Graphic);
}
inline const TQuarvoGraphicOperations GraphicOperations(const TYClass_Graphic& Graphic)
{
    return TQuarvoGraphicOperations(const_cast<TYClass_Graphic&>(Graphic));
}
