// The picture element: a picture (TYClass_Picture) in a rectangle of a page.
// It keeps the problem that kept the picture from showing, so the editor can
// list it, and draws its error frame in its place while placeholders are
// wanted. With several archive documents assigned it shows one per page.
#pragma once

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/IQuarvoGraphicPictureElement.h"
#include "graphics/document/element/IQuarvoLayoutListPictureElement.h"
#include "graphics/document/element/IQuarvoRUZAMapLayout.h"
#include "graphics/document/element/TADCGraphicADCs.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/TYClass_Picture.h"

#include <memory>

class TYClass_YLLinkParams;

#define TYClass_DrawPicture_ITEMS(X)                                                                         \
    X(CHILD_AT, 1, TYClass_GraphicBasic, 1, Basic, "Basic")                                                  \
    X(CHILD_AT, 2, TYClass_Picture, 2, Picture, "Picture")

class TYClass_DrawPicture : public TYClass_GraphicElementar,
                            public IQuarvoLayoutListPictureElement,
                            public IQuarvoGraphicPictureElement {
    QUARVO_CLASS(TYClass_DrawPicture, TYClass_GraphicElementar)
    QUARVO_ITEMS(TYClass_DrawPicture)
public:
    void InitProperties() override;
    void InitRuntime() override;
    void DoneRuntime() override;
    void AfterCreateOrLoad() override;
    void InitHelp() override;
    QString GetUserClassName() const override;
    QString GetObjName() const override;
    qint32 GetImageIndex() const override;
    void TreeViewUI_CreateChildNodes() override;
    TY_Quarvo* TreeViewUI_DefaultClass() override;
    void GetProblemInfo(TYL_ProblemInfo& ProblemInfo) override;
    void DrawToDevice(TQuarvoDC* DrawDC, TY_Quarvo* ParentClass, const TWO_System& World,
                      TYL_DrawOptions DrawOpt) override;
    void CalcDraw(TQuarvoDC& CalcDC) override;
    // The portal link of the picture's condition links for its frame object.
    void CreateElementPictures() override;
    void PORTAL_GetLinkMap(const TWO_System& World, TYClass_LinkMapItems* LinkMapItems) override;
    // The portal-link parameters for the element's object and query.
    bool BuildParameterTree(TY_Quarvo* PropQuarvo, quint8 PropID, QString& InfoHint,
                            TYClass_QuarvoTree* Tree) override;
    // A renamed frame query renames the data source's query of that name.
    void DATA_HandleFrameQueryNames(const QString& OldName, const QString& NewName,
                                    QStringList* List) override;
    // Tells a connected overlay manager; false.
    bool BeforeUserDelete() override;

    // IQuarvoGraphicPictureElement: the document's builder hands over an
    // image made in memory.
    void LoadPictureFromStream(const QByteArray& AStream) override;

    // IQuarvoLayoutListPictureElement: a document that leaves its layout
    // list keeps the pictures its elements show as their own.
    QString LayoutListPictureName() const override;
    void TakeLayoutListPicture(const TY_Quarvo& Picture) override;

    // Called before an archive document is prepared for display; the
    // variable picture makes its map information here.
    virtual void PrepareADCMapInfo() {}

    // Chooses and prepares the picture of the current page; failures become
    // the element's problem.
    void PreparePictureElement();
    // Resolves the name to a picture file and loads it.
    void CheckLoadGraphDisplayFile(const QString& APictureName);
    // Prepares the archive document of the current page for display through
    // the database's document services; a document that cannot be shown
    // makes its information text the problem. The prepared data goes to the
    // graphic's documents cache.
    void CheckADCPrepare();
    // The overlay manager of a map the element is connected to (not owned).
    void ConnectOvlManager(TY_Quarvo* AOVLManager) { FOVLManager = AOVLManager; }
    void DisconnectOvlManager() { FOVLManager = nullptr; }
    TY_Quarvo* OvlManager() const { return FOVLManager; }
    // The computed portal link, or null.
    TYClass_YLLinkParams* YLLinkParams() const { return FYLLinkParams.get(); }
    // The whole page of the owning graphic.
    void ScaleToPage();
    // The size that shows the picture at its pixel size in a portal image of
    // PortalW x PortalH pixels of the page.
    void ScaleToPortalResolution(qint32 PortalW, qint32 PortalH);

    // An edit of an effect (messages 216-220): the changed effect and those
    // made from it are renewed.
    void PictureEffectsChanged();
    void PictureEffectsShadowChanged();
    void PictureEffectsColoringChanged();
    void PictureEffectsVignetteChanged();
    void PictureEffectsTransparencyChanged();

    TADCGraphicADCs& GraphicADCs() { return *FGraphicADCs; }
    const TADCGraphicADCs& GraphicADCs() const { return *FGraphicADCs; }
    // The archive document shown on the current page, or null.
    IADCGraphicDocumentItem* CurrentADCItem() const { return FCurrentADCItem; }
    bool LastDrawOK = false;

protected:
    // The existing picture file a name stands for, or empty: the name
    // itself, then with the picture extensions.
    virtual QString FindDisplayFile(const QString& APictureName) const;
    // The picture of the layout list of that name, decoded; a problem when
    // the list has none.
    void PrepareLayoutListPicture(const QString& AName);
    // The archive document of the current page drawn: a JPEG document's
    // picture or the document's own drawing into the rectangle; for a
    // document that cannot be shown its icon and name.
    bool DrawADCDocument(TQuarvoDC& DrawDC, const TWO_System& World, const TIntRect& OutRect);
    // The class table of the element's object named by the data source's
    // MacroDataSource, drawn by the class itself into the element's device
    // rectangle with the draw options' object line style as the pen.
    bool DrawClassData(TQuarvoDC& DrawDC, const TWO_System& World, const TIntRect& OutRect);
    // The object of the portal link's frame object, or null.
    TYClass_QuarvoObject* PortalObject() const;
    QuarvoPtr<TYClass_YLLinkParams> FYLLinkParams;
    TWinColor FConditionFontColor = 0;

private:
    // The icon and name of a document that cannot be shown, on the screen
    // and, with PrintIcon, on other devices.
    void DrawADCIcon(TQuarvoDC& DrawDC, const TWO_System& World, const TIntRect& DeviceRect,
                     IADCGraphicDocumentItem& Item);

    std::unique_ptr<TADCGraphicADCs> FGraphicADCs;
    IADCGraphicDocumentItem* FCurrentADCItem = nullptr;
    TY_Quarvo* FOVLManager = nullptr;
};
