// The editing of a graphic document, carried out headless: the selection
// and its status texts, moving, snapping and guides, grouping, the drawing
// order, the clipboard, the section tool, the mouse with the selection and
// zoom tools and the undo steps, the operations the editor window forwards
// its mouse and keyboard to. A collaborator of the document, defined here:
// it holds the document (never owns it) and keeps its state in the
// document (the editing state there), so that one made for a call is as
// good as one kept; reach it through GraphicEditing(Document).
#pragma once

#include "graphics/document/TYClass_Graphic.h"

#include <QByteArray>
#include <QPoint>
#include <QRegion>
#include <QString>

class TQuarvoDC;
class TWO_System;
class TYClass_GraphicObjects;
class TYClass_SignOutLine;

class TQuarvoGraphicEditing {
public:
    explicit TQuarvoGraphicEditing(TYClass_Graphic& AGraphic) : FGraphic(AGraphic) {}

    TYClass_Graphic& Graphic() const { return FGraphic; }

    // ---- Selection and status. Selected means: the position record's
    // flag is set and the element lies on the active layer, or all layers
    // are enabled. Without the document's screen (UIScreenDC) nothing is
    // drawn and only the flags change.
    // The selected element when exactly one is selected, else null
    // (borrowed: an element that is freed leaves it at once).
    TYClass_GraphicElementar* G4_SelectedElement() const;
    void SetG4_SelectedElement(TYClass_GraphicElementar* Element);

    void SetFullSelection(TQuarvoDC* DC, const TWO_System* World, bool SetIt);
    void SetAllSelectionFlag(bool SetIt);
    bool SetSelectionToThis(TYClass_GraphicElementar* Element);
    void UI_UnselectAll();
    void G4_ResetAllSelection();
    qint32 G4_CountSelectedObjects();
    TYClass_GraphicElementar* G4_GetSingleSelectedObject() const;
    TYClass_GraphicElementar* G4_GetSingleSelectedGroup() const;
    bool G4_SelectedElementHasType(quint16 Type) const;
    qint32 G4_CountSelectedGroupsByType(quint16 Type) const;
    TYClass_GraphicElementar* G4_GetFirstGroupByType(TYL_OTypes Types) const;
    TYClass_GraphicElementar* GetFirstUnselectedObject() const;
    TYClass_GraphicElementar* GetLastUnselectedObject() const;
    // False (Rect empty) when no element counts.
    bool GetExtRForSelectedTypes(TYL_OTypes Types, TIntRect& Rect) const;
    bool GetExtRForLayerElements(quint8 Layer, TIntRect& Rect) const;
    qint32 CountSelectedOnlyDelAV() const;
    void SelectElementsInRect(const TIntRect& Rect);
    void SelectByClick(QPoint MousePoint, qint32 SelWide, bool Ctrl, bool Shift);
    void DrawTheSelection(TQuarvoDC* DC, const TWO_System* World);
    void ClearScreenBuffers();
    void CreateOutPutCollection(const TYL_DrawOptions& DrawOpt, TQuarvoElementList& Collection);
    void FindElementsByName(const QString& AName, TQuarvoElementList& Collection);
    void UI_LanguageChanged();
    void FixSelectedObjects(bool StoreStep);
    void UnFixSelectedObjects(bool StoreStep);
    void EnableDisableGroupElements(bool Enable);
    quint16 G4_GetEqualSelectedObjects() const;
    bool CanSelectEqual() const;
    void G4_SelectEqualObjects(TQuarvoDC* DC, const TWO_System* World, quint16 Type);
    void G4_SelectionChangedToOne();
    void G4_SelectionChangedUnselectAll();
    void G4_SelectionChangedSelectUnknown();
    void G4_CoordChangedUnknown();
    void RefreshStatusBarText();
    void G4_ShowActLayer();
    void G4_NoObjectMessage();
    void G4_OneObjectMessage();
    void G4_MoreThenOneObjectMessage();
    void G4_RefreshSelectedObjName();
    void G4_OneObjectKoordMessage();
    QString GetStatusPanelPosText() const;
    QString GetStatusPanelSizeText() const;

    // ---- Moving, snapping, guides and page size
    // Moves the selected elements (and the selected children of unselected
    // groups); with a context each recomputes its extent for the repaint.
    void IntMoveSelectedObjects(TQuarvoDC* DC, qint32 DX, qint32 DY);
    // The step constrained by every selected element; false (nothing
    // moved, no step stored) when nothing remains of it.
    bool UI_KeyboardMoveSelectedObjects(qint32 DX, qint32 DY, QRegion& InvalidRegion);
    // The nearest snap point of any element but the excluded one replaces
    // Point; false (Point unchanged) when none answers.
    bool G4_FindASnap(const TYClass_GraphicElementar* ExcludedElement, QPoint& Point) const;
    bool UI_CheckShowPositionAligns();
    void UI_DrawPositionAligns(TQuarvoDC& DC, const TWO_System& World) const;
    void UI_UnDrawPositionAligns(TQuarvoDC& DC, const TWO_System& World);
    void SetNewLayerForSelectedObjects();
    void SetNewPage();
    void SetNewPage(qint32 Width, qint32 Height);
    bool CanSetNewPage(qint32 Width, qint32 Height) const;
    void SetActiveGraphPage(qint32 Page);

    // Typed coordinates of the position panel (the page's ObjPosPoint):
    // the typed values constrained as the element allows, and for a line
    // inside a group kept inside the group.
    void CorrectPosChanging(TYClass_GraphicElementar* Element);
    // Applies the typed values; false when nothing changed.
    bool ChangeObjKoord(const TWO_System* World, TYClass_GraphicElementar* Element, QRegion& InvalidRegion,
                        TYL_ObjPKoord NewPosition);
    // The selected single-object frames aligned to the elevation of the
    // left-most one; whether any moved. A frame whose move would exceed the
    // page height is named in a message and stays.
    bool DoArangeNN();

    // ---- Grouping and joining;
    // each returns the rectangle to repaint (world units).
    bool CanCreateGroup();
    bool CanDestroyGroup() const;
    bool CanJoinGroups();
    void CreateGroup(TIntRect& Rect);
    void DestroyGroup(TIntRect& Rect);
    void JoinGroups(TIntRect& Rect);
    // A single-object frame becomes a new multi-object frame and the other
    // way round, on top of the drawing order; any other element is left
    // alone (Rect empty). The new frame, or null.
    TYClass_GraphicElementar* ChangeFrame(TYClass_GraphicElementar* Frame, TIntRect& Rect);

    // ---- Drawing order; each
    // returns the rectangle to repaint.
    void OBJECTS_ArangeForward(TIntRect& Rect);
    void OBJECTS_ArangeBackward(TIntRect& Rect);
    // Layer -1: the layer picked in the layer tree.
    void OBJECTS_ArangeLayerForward(TIntRect& Rect, qint32 Layer);
    void OBJECTS_ArangeLayerBackward(TIntRect& Rect, qint32 Layer);
    // The elements of List on the layer; whether any moved. Their
    // rectangles join Rect.
    bool OBJECTS_ArangeElementsForward(TY_Quarvo& List, qint32 Layer, TIntRect& Rect);
    bool OBJECTS_ArangeElementsBackward(TY_Quarvo& List, qint32 Layer, TIntRect& Rect);
    bool OBJECTS_ArangeElementsForward(qint32 Layer, TIntRect& Rect)
    {
        return OBJECTS_ArangeElementsForward(*FGraphic.GraphicObjects(), Layer, Rect);
    }

    // ---- Clipboard, duplicate and delete
    // The program's own clipboard format, a private MIME type.
    static QString GraphicClipboardFormat();
    void IntCopyToClipboard(bool OwnFormat, bool Metafile, bool CopyAll);
    void CopySelectionToClipboardStream(bool CopyAll);
    // The clipboard's elements are pasted selected; a block that is not a
    // list of graphic elements pastes nothing and the status text says so.
    // Without the own format a PNG picture, or an SVG drawing rendered into
    // one, becomes a picture element.
    bool UI_PasteFromClipboard();
    // The element list of a clipboard block; null for anything that is not
    // exactly a list of graphic elements (never raises).
    static QuarvoPtr<TYClass_GraphicObjects> LoadClipboardElements(const QByteArray& Block);
    // The stored picture of clipboard bytes of the MIME type: a PNG that
    // decodes, or an SVG drawing rendered into a PNG of its size (at most
    // 4096 pixels a side); empty for anything else (never raises).
    static QByteArray ClipboardPicturePng(const QString& MimeType, const QByteArray& Bytes);
    // A new picture element of the PNG bytes at (0, 0), 1000 x 1000, the
    // only selection (step "Insert element(s)"); false for no bytes.
    bool PastePicture(const QByteArray& Png);
    void Clone(const TWO_System* World, TIntRect& Rect);
    // Layer -1: the selection; another value every element on that layer.
    bool DeleteGraphicElements(qint32 Layer, bool FromCut);
    bool OBJECTS_DeleteByLayer(qint32 Layer) { return DeleteGraphicElements(Layer, false); }
    // Every selected element takes the current user-palette entry; whether
    // any changed (then the step "Change properties").
    bool AssignPropsFromPalette();
    TYClass_GraphicElementar* DragOver(const TWO_System& World, QPoint Point, bool& Accept,
                                       TYL_OTypes Types) const;

    // ---- The section tool's state
    void ResetSectionTool();
    // The picked layers' corner marks, drawn inverting: a second call
    // removes them.
    void ShowSelectedSectionToolLayers(TQuarvoDC& DC, const TWO_System& World) const;
    // Every top-level group asks its logs (IQuarvoSectionToolLayer) in
    // order, the first that picks the layer under the point ends the search
    // in that group; whether any picked.
    bool FindSectionToolLayer(QPoint WorldPoint, bool Shift);
    // With more than one picked layer: a fixed polyline through them on the
    // active layer with a copy of Outline, the only selection; the new
    // element, or null with fewer layers.
    TYClass_GraphicElementar* UI_AddSectionToolPoly(const TYClass_SignOutLine* Outline);

    // ---- The mouse with the selection and zoom tools. Points arrive in
    // device pixels of the view.
    // The tools: the selection tool (YLOT_Null), zoom, node editing, the
    // section and the pen tool and the insertable element types; any other
    // value changes nothing.
    void UI_LButtonDown(quint16 Tool, QPoint Point, bool Alt, bool Ctrl, bool Shift);
    void UI_LButtonMouseMove(quint16 Tool, QPoint Point, bool Shift);
    void UI_LButtonUp(quint16 Tool, QPoint Point, QRegion& InvalidRegion, bool Alt, bool Ctrl, bool Shift);
    // Around the window's automatic scrolling while a drag with feedback
    // runs: the feedback drawn (erased) at the point, which becomes the last
    // position.
    void UI_DrawScrollFakse(quint16 Tool, QPoint Point, bool Shift);
    void UI_EraseScrollFakse(quint16 Tool, QPoint Point);
    // The next point of the polyline being drawn (world units); false when
    // it lies outside the target group.
    bool AddPolyPoint(QPoint& WorldPoint, bool Shift);
    // The element just inserted leaves its group or the document again.
    void G4_RemoveInsertedElement();
    // The mouse position into the page's position record, code 3 with 2.
    void ReportMousePosition(QPoint WorldPoint);
    // The single selected polyline's selection and node marks, drawn
    // inverting (false: in the opposite order, to erase them). The node
    // marks are left out when the drawing showed them already (NodesDrawn:
    // a second inverting drawing would wipe them); without it, as the
    // editor's "Show polygon points" says.
    void ShowPolyPoints(TQuarvoDC* DC, const TWO_System* World, bool DrawPoints);
    void ShowPolyPoints(TQuarvoDC* DC, const TWO_System* World, bool DrawPoints, bool NodesDrawn);
    // Deletes the selected node of the single selected polyline (a step
    // named after it); Rect the area to repaint.
    void DeleteActKnoten(TIntRect& Rect);
    // A single selected element: the corner under the point (1 left-top to
    // 4 right-bottom, for a line 1 start and 4 end); the drag starts there.
    bool HitSelectionCorner(QPoint WorldPoint, qint32 SelWide);
    // With the selection tool the selected element may handle the double
    // click itself (true); otherwise code 25 asks the window to open its
    // properties. A polyline being drawn ends (true; removed with a single
    // point, false), its extent the rectangle to repaint.
    bool UI_LButtonDblClk(QPoint Point, quint16 Tool, TIntRect& InvalidRect);

    // ---- Undo steps (the list is the document's BackSteps, null until
    // prepared)
    void InitialisizeBackSteps();
    void PrepareBackFunction();
    // Frees every step and stores the current state as the first one
    // (nothing when the step count setting keeps no steps).
    void ResetBackStream();
    // Stores the current state as a new step named Prefix + the text of
    // TextID. Never raises: a step that cannot be stored is left out, the
    // document keeps working and the status text says so (code 1).
    void StoreToBackStream(const QString& Prefix, quint32 TextID, bool NoProgress);
    void FreezeBackStream();
    bool AllowBack() const;
    bool AllowRecall() const;
    // "&Undo\tCtrl+Z" with ": " and what would be undone before the tab.
    QString GetBackStepMenuName() const;
    // A new document loaded from step Index, with the layout flag of this
    // document and TheSize of the step; null for an index outside the list.
    QuarvoPtr<TYClass_Graphic> CreateFromBackStep(qint32 Index) const;
    // Undo (redo): the state before (after) the current one in a new
    // document, which takes over the list with ActStep moved by one; null
    // (and nothing changed) when there is nothing to undo (redo).
    QuarvoPtr<TYClass_Graphic> UndoIntoNewDocument();
    QuarvoPtr<TYClass_Graphic> RedoIntoNewDocument();

private:
    TYClass_Graphic& FGraphic;
};

// The document's editing; a const document offers only the operations
// that leave it as it is.
inline TQuarvoGraphicEditing GraphicEditing(TYClass_Graphic& Graphic)
{
    return TQuarvoGraphicEditing(Graphic);
}
inline const TQuarvoGraphicEditing GraphicEditing(const TYClass_Graphic& Graphic)
{
    return TQuarvoGraphicEditing(const_cast<TYClass_Graphic&>(Graphic));
}
