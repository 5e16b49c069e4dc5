// The owner interfaces through which a graphic element reaches the graphic
// document that holds it. An element never keeps a pointer to its
// document: it asks its owner chain for the nearest owner that offers
// IQuarvoGraphic (TY_Quarvo::ParentSupports), and without one it answers
// neutrally (nil, 0, false or an empty text).
//
// The document's operations come in roles, one abstract class each, which
// IQuarvoGraphic joins: what the document is and keeps (IQuarvoGraphicDocument),
// its layers (IQuarvoGraphicLayers), the areas to repaint
// (IQuarvoGraphicUpdates), the elements it builds in code for others
// (IQuarvoGraphicObjects), its cross sections, site plans and legends
// (IQuarvoGraphicScenes) and its quick-view selectors
// (IQuarvoGraphicQuickView). The document implements them all.
#pragma once

#include "foundation/helpers/Ext_math.h"
#include "graphics/basic/TYL_DrawOptions.h"

#include <QPoint>
#include <QString>
#include <QStringList>

class QByteArray;
class TLTO_CalculatedLocTypeVars;
class TQuarvoDC;
class TY_Quarvo;
class TYClass_Font;
class TYClass_GraphicElementar;
class TYClass_GraphicPage;
class TYClass_GraphicSymbol;
class TYClass_Line;
class TYClass_QuarvoTree;
class TYClass_LoadedQuarvoObject;
class TYClass_SignOutLine;
struct TPageInformation;

class IQuarvoGraphicDocument {
public:
    virtual ~IQuarvoGraphicDocument() = default;
    virtual bool GetIsLayout() const = 0;
    // The portal functions of the document are on.
    virtual bool GetPortalEnabled() const = 0;
    // The first calculation after loading is running.
    virtual bool IsInFirstCalculation() const = 0;
    // The borehole and well version names an automation caller set.
    virtual QString GetCOM_SVVersionName() const = 0;
    virtual QString GetCOM_ASBVersionName() const = 0;
    // Marks the document changed.
    virtual void SetGraphicChanged() = 0;
    // Asks the window that shows the document to redraw it.
    virtual void RequestRedraw() = 0;
    // The page variables into a list of calculated variables.
    virtual void AddCalculatedLocTypeVars(TLTO_CalculatedLocTypeVars& Vars) = 0;
    virtual QString GetDefaultUnitSystem() const = 0;
    // Appends texts to the document's exception stack.
    virtual void AddExceptionMessages(const QStringList& Lines) = 0;
    // The layout list that owns the document, or null.
    virtual TY_Quarvo* GetLayoutList() const = 0;
    // The names of the frame queries of the layout a portal link leads to
    // (a layout of the owning list, else the layout file of that name beside
    // the document's source file) into Tree, sorted, each once.
    virtual void PORTAL_AddLayoutQueryNames(const QString& DestinationLayout,
                                            TYClass_QuarvoTree* Tree) const = 0;
    // The loaded object of the first single-object frame, or null.
    virtual TYClass_LoadedQuarvoObject* GetFirstLoadedObject() const = 0;
    virtual void DATA_ClearObjects() = 0;
    // The page (child 5 of the document).
    virtual TYClass_GraphicPage* GetGraphicPage() const = 0;
    virtual qint32 GetPageSizeX() const = 0;
    virtual qint32 GetPageSizeY() const = 0;
    // Copies the tiled state, the link map's page number and the portal's
    // request of Info into the page.
    virtual void UpdatePageInformation(const TPageInformation& Info) = 0;
    // The document's own file, and the file its pictures and links are
    // found beside (the owning layout list's, else its own).
    virtual QString GetFullFileName() const = 0;
    virtual QString GetSourceFileName() const = 0;
    // The element list (its items are the top-level elements).
    virtual TY_Quarvo* GetElementList() const = 0;
    // Sort IDs of the elements in list order.
    virtual void RenumberElements() = 0;
    // The cache of archive documents, or null.
    virtual TY_Quarvo* GetDocumentsCache() const = 0;
    // The definitions of the graphic's element attributes, or null.
    virtual TY_Quarvo* GetGraphicAttributes() const = 0;
};

class IQuarvoGraphicLayers {
public:
    virtual ~IQuarvoGraphicLayers() = default;
    virtual QString LAYER_GetName(qint32 LayerNumber) const = 0;
    // -1 when no layer has the name (ignoring case).
    virtual qint32 LAYER_GetNumber(const QString& LayerName) const = 0;
    virtual quint8 LAYER_GetActive() const = 0;
    virtual bool LAYER_IsVisible(qint32 LayerNumber) const = 0;
    virtual bool LAYER_IsSectionObjectLayer(qint32 LayerNumber) const = 0;
    virtual bool LAYER_IsSitePlanLayer(qint32 LayerNumber) const = 0;
    virtual bool LAYER_IsEmbeddedLayoutLayer(qint32 LayerNumber) const = 0;
    // None of the three special kinds.
    virtual bool LAYER_IsPlain(qint32 LayerNumber) const = 0;
    // Plain, and the active layer or (all layers enabled) visible.
    virtual bool LAYER_IsEditable(qint32 LayerNumber) const = 0;
    virtual bool LAYER_AllEnabled() const = 0;
    virtual void LAYER_Delete(qint32 LayerNumber) = 0;
    // Renames an existing layer, else adds one (with option bit OptionBit
    // set when it is not -1); the layer's number.
    virtual qint32 LAYER_SetName(qint32 LayerNumber, const QString& LayerName, qint32 OptionBit) = 0;
    // The layer is output for OutDest on the current page.
    virtual bool LAYER_IsDrawn(qint32 LayerNumber, TYL_DestType OutDest) const = 0;
};

class IQuarvoGraphicUpdates {
public:
    virtual ~IQuarvoGraphicUpdates() = default;
    // The areas (page units) the editor repaints: where elements were and
    // where they are now.
    virtual void ClearNewUpdateRect() = 0;
    virtual void AddNewUpdateRect(const TIntRect& Rect) = 0;
    virtual void AddOldUpdateRect(const TIntRect& Rect) = 0;
    // The element's own Selected flag has just changed to Selected (the
    // document keeps its list of selected elements in step).
    virtual void ElementSelectionFlagChanged(TYClass_GraphicElementar* Element, bool Selected)
    {
        Q_UNUSED(Element);
        Q_UNUSED(Selected);
    }
};

class IQuarvoGraphicObjects {
public:
    virtual ~IQuarvoGraphicObjects() = default;
    // Standard elements appended to ElementList (the element list or a
    // group's children) on Layer; a given style is copied into the
    // element. Each returns the new element.
    virtual TYClass_GraphicElementar* OBJECTS_AddRectangle(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                           qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                           const TYClass_SignOutLine* ASignOutLine) = 0;
    virtual TYClass_GraphicElementar* OBJECTS_AddLine(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                      qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                      const TYClass_Line* ALine) = 0;
    virtual TYClass_GraphicElementar* OBJECTS_AddSymbol(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                        qint32 AXWide, qint32 AYWide, quint8 ALayer,
                                                        const TYClass_GraphicSymbol* AGraphicSymbol) = 0;
    // The text measures itself with CalcDC, so its width is known afterwards.
    virtual TYClass_GraphicElementar* OBJECTS_AddText(TY_Quarvo* ElementList, qint32 AXPos, qint32 AYPos,
                                                      quint8 ALayer, const QString& AText, quint16 AAlign,
                                                      const TYClass_Font* AFont, TQuarvoDC& CalcDC) = 0;
    // The text broken into lines of at most AWidth; the last text element,
    // or null for an empty text.
    virtual TYClass_GraphicElementar* OBJECTS_AddTextClipped(TY_Quarvo* ElementList, quint8 ALayer,
                                                             const QString& AText, const TYClass_Font* AFont,
                                                             qint32 AX, qint32 AY, qint32 AWidth) = 0;
    virtual TYClass_GraphicElementar* OBJECTS_AddImage(TY_Quarvo* ElementList, quint8 ALayer, qint32 AXPos,
                                                       qint32 AYPos, qint32 AXWidth, qint32 AYHeight,
                                                       const QByteArray& AStream) = 0;
};

class IQuarvoGraphicScenes {
public:
    virtual ~IQuarvoGraphicScenes() = default;
    // The name of scene SceneNumber of a section-object layer; the number
    // as text when the layer has no such scene.
    virtual QString SECTION_GetSceneName(qint32 SceneNumber, qint32 LayerNumber) const = 0;
    virtual bool SECTION_SubSectionsHaveObjects() const = 0;
    // The cross section that owns a section-object layer, or null.
    virtual TY_Quarvo* SECTION_GetSectionOfLayer(qint32 LayerNumber) const = 0;
    virtual bool SITEPLAN_SubSitePlansHaveObjects() const = 0;
    // The page fitted to the main site plan (its paper size and position; the
    // projection too with KonfigureProjection); whether the page changed.
    virtual bool SITEPLAN_FitPage() = 0;
    virtual void SITEPLAN_GetNames(QStringList& Names) const = 0;
    // The site plan of that name (ignoring case), or null.
    virtual TY_Quarvo* SITEPLAN_GetByName(const QString& AName) const = 0;
    // The quick view's site-plan scale filled anew from the main site plan
    // (after a grid fit or a scale the quick view set).
    virtual void SITEPLAN_ScaleToQuickView() = 0;
    // The legend element linked to AObject, or null.
    virtual TYClass_GraphicElementar* LEGEND_GetLinkedLegend(TY_Quarvo* AObject) const = 0;
};

class IQuarvoGraphicQuickView {
public:
    virtual ~IQuarvoGraphicQuickView() = default;
    // The text with its quick-view selector references resolved (as rich
    // text when UseRTFText); FoundSelectors tells whether it held any.
    virtual QString QView_ParseQVSelectors(const QString& TranslatedText, bool UseRTFText,
                                           bool& FoundSelectors) = 0;
    // The selector instance of that name, or null.
    virtual TY_Quarvo* QView_FindSelectorInstance(const QString& SelectorName) const = 0;
    // The quick-view class that handles Config, or null.
    virtual TY_Quarvo* QView_GetQVClassHandler(TY_Quarvo* Config) const = 0;
    // The quick-view classes of the layout file AName + ".YLO" beside this
    // document, one choice-list line each ("caption [ID]" with its image).
    virtual void QView_GetLayoutClasses(const QString& AName, QStringList& List) const = 0;
};

class IQuarvoGraphic : public IQuarvoGraphicDocument,
                       public IQuarvoGraphicLayers,
                       public IQuarvoGraphicUpdates,
                       public IQuarvoGraphicObjects,
                       public IQuarvoGraphicScenes,
                       public IQuarvoGraphicQuickView {
public:
    static constexpr const char* IID = "D7B2F0E1-3C42-4B8A-9E61-6A1C0F5B2E11";
};
