// The editing surface of the graphic editor: one per page tab. It binds one
// graphic document (a graphic, a layout, or a layout of the layout list it
// owns), shows one page of it in a scrolled and zoomed view painted only in
// paintEvent through the graphic basics' device adaptor, prints it, and
// reports to its window through posted "Quarvo-MYY" messages.
//
// The view follows the page model: ZoomFactor 1 shows the whole page in the
// client area; the scroll ranges are the page in pixels plus 30 %, at least
// the client area plus 30; a world point stays under the mouse through a
// wheel zoom. Rounding is the document's TWO_System's, the same as in print.
#pragma once

#include "graphics/basic/TQuarvoDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/editing/TYO_LinkJumpHistory.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "ui/main/YOM_NodeRef.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QMenu;
class QMimeData;
class IQuarvoGraphicArchiveEntry;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPainter;
class TGrfSurfacePropTarget;
class QWheelEvent;
class TQuarvoPainterDC;
class TYClass_QVLayout;

class TYGPaintForm : public QAbstractScrollArea, public IQuarvoGraphicWindowSink {
    Q_OBJECT
public:
    explicit TYGPaintForm(QWidget* Parent = nullptr);
    ~TYGPaintForm() override;

    // The file identity of the editor: the same canonical path, letter case
    // counting (a file not there: the same absolute path).
    static bool SameFile(const QString& A, const QString& B);

    // ---- Binding
    TYClass_Graphic* YGraphic() const { return FGraphic; }
    TYClass_LayoutList* GRFLayLst() const { return FLayoutList.get(); }
    // The window that receives the surface's messages (not owned).
    void SetMsgWinHandle(QObject* Window);
    QObject* MsgWinHandle() const { return FMsgWin; }
    void NewPageInit(QObject* Window);
    // An empty document in place of the bound one.
    void ResetGraph();

    // ---- Quick view (TYGPaintForm_QuickView.cpp)
    // The layout the quick view shows; its document is the tree's, never
    // freed here.
    TYClass_QVLayout* CurrentQVLayout = nullptr;
    // The page tells that the layout is not calculated yet (a line at the
    // top of the view).
    bool DrawCalculationHint = false;
    void PaintCalculationHint(QPainter& Painter);
    // The layout's document, shown zoomed to the page.
    void ShowQVLayoutGraphic(TYClass_QVLayout& Layout);
    // Forgets the current layout and binds an empty document.
    void ForgetQVLayout();
    // The current layout for editing in the detail view: a copy of its
    // document of the surface's own (the tree keeps the layout), with the
    // node's objects; nothing without a current layout.
    void StartQVWork(TYOM_Elementar* Node);
    // Nothing when the bound document is that file; else the file is loaded
    // into a new document, which is bound only when it loaded: a failure
    // frees it, binds an empty document and passes the error on.
    void LoadGraphFromFile(const QString& FileName);
    // The same from an object stream, with the file name it is known by.
    void LoadGraphFromStream(const QByteArray& Stream, const QString& FullFileName);
    void GraphToNull();
    void StoreGraphToStream(TQuarvoStream& Stream);
    void EnableBackSteps();
    // Called before the tab goes: a layout list is detached and freed with
    // its layouts.
    void BeforeDestroy();

    QString GetGraphicShortFileName() const;
    QString GetGraphicFullFileName() const;
    QString GetGraphicDescription() const;
    bool IsNewGraphic() const;
    void SetBadLayoutList(bool Value);
    void COM_OpenGraphicFile(const QString& Params);
    void ChangeQUARDEFSign();
    void LanguageChanged();

    // Whether the bound document or list has unsaved changes.
    bool Graphic_BadGraph() const { return FGraphic && FGraphic->IsBadGraph; }
    bool Graphic_IsLayout() const { return FGraphic && FGraphic->IsLayout(); }
    bool Graphic_CanEdit() const { return FGraphic && FGraphic->CanEdit(); }
    bool Graphic_CanPrint() const;
    bool Graphic_HasElements() const { return FGraphic && FGraphic->GraphicObjects()->Count() > 0; }

    // ---- Coordinates and redraw
    void GetVisRectWorld(TIntRect& Rect) const;
    void FullScreenRedraw();
    void RectRedraw();
    void InvalidateGraphic(qint32 MsgParam);
    QRect WorldRectToScreen(const TIntRect& Rect) const;
    // The fit world at factor F and the screen world of the current view.
    TWO_System CreateFitWorld(double F) const;
    TWO_System CreateScreenWorld() const;
    void SetupScreenWorld();
    // The document draws on the screen world between the two (no screen
    // device: what it draws is kept as its state and painted here).
    void BeginScreenDraw();
    void EndScreenDraw();
    qint32 ClientDrawWidth() const { return viewport()->width() - 4; }
    qint32 ClientDrawHeight() const { return viewport()->height() - 4; }

    // ---- Zoom, scroll and pages
    void ZoomToPage();
    void ZoomToElement(TYClass_GraphicElementar* Element);
    void ZoomToLayer();
    void ZoomToRect(const TIntRect& R);
    bool CanZoomIn() const { return ZoomFactor < 64; }
    bool CanZoomOut() const { return ZoomFactor > 1; }
    // MousePos in screen coordinates; Down: the wheel turned towards the user.
    void MouseWheelZoom(QPoint MousePos, bool Down);
    void Scroll(qint32 DeltaX, qint32 DeltaY);
    // One notch: with Ctrl a zoom at the mouse, else 8 pixels down or up,
    // sideways while the middle button is held.
    void HandleWheel(const QWheelEvent& Event);
    // The window's wheel handling; without one HandleWheel.
    std::function<void(const QWheelEvent&)> OnWheel;
    void SetZoom(qint32 X, qint32 Y, qint32 AnchorX, qint32 AnchorY, double Factor);
    void SetZoomAndAddView(qint32 X, qint32 Y, qint32 AnchorX, qint32 AnchorY, double Factor);
    double CalcFitZoomFactor(qint32 W, qint32 H) const;
    void SetScrollRanges();
    void ScrollToZoomCenter(qint32 AnchorX, qint32 AnchorY);
    // The content sizes the scroll bars stand for (the page model's ranges).
    qint32 HorzRange() const { return FHorzRange; }
    qint32 VertRange() const { return FVertRange; }
    bool CanDoViewPrev() const;
    bool CanDoViewNext() const;
    void ViewPrev();
    void ViewNext();
    bool CanDoPageDown() const;
    bool CanDoPageUp() const;
    void PageDown();
    void PageUp();
    void GotoPage(qint32 Page);
    QString PageCountHint() const;
    void SetNewPage();
    bool GetShowAllLayer() const;
    void ChangeShowAllLayer(bool Value);
    QString GetActLayerName() const;
    bool GetPrjSystemIsOn() const;
    void SetPrjSysOn(bool Value);

    // ---- Printing
    void ExecutePrint();

    // ---- Saving (the document's and the layout list's own save)
    // The list of a layout-list page, else the document.
    bool NeedsSave() const;
    void SaveToFile(const QString& FileName);

    // ---- Status texts
    QString GetStatusPanelPosText() const;
    QString GetStatusPanelSizeText() const;
    QString GetStatusPanelFixText() const;
    bool ProcessSPLGraphMessage() const;

    // ---- Layout lists
    // Binds the list (from Stream when given, else from the file) and shows
    // the layout LayoutNr, else the first; an empty list raises 1590.
    void InitLayoutListPage(const QString& FileName, const QByteArray* Stream, QObject* Window,
                            qint32 LayoutNr);
    bool IsLayoutListPage() const { return FLayoutList != nullptr; }
    void ChangeLayout(qint32 NewLayoutNumb, QObject* Window);
    void SetNewLayout(qint32 NewLayoutNumb, TY_Quarvo* Object);
    void SetObjectToFirstFrame(TY_Quarvo* Object);
    qint32 ActLayoutNumbofLayoutList() const { return FLayoutList ? FLayoutList->ActLayoutNumb : 0; }
    qint32 LayoutListLayoutCount() const { return FLayoutList ? FLayoutList->LayoutCount() : 0; }
    void SetLayoutListFileName(const QString& Name);
    void StoreLayoutList(const QString& FileName);
    bool IsSystemGLL() const;
    bool IsDefaultList() const;
    bool CanClosePage() const;
    QString GetShortPageName() const;
    qint32 ActReport = -1;

    // ---- Reports and the layouts of a layout list (TYGPaintForm_LayoutLists.cpp)
    // The report named in "Report" becomes current when it holds the layout;
    // when it does not, no report is current and the value is cleared.
    void CheckIsReport(qint32 LayoutLLID);
    TYClass_LayoutReport* GetActReport() const;
    void CheckEmptyReport();
    bool CanPrintReport() const;
    // The position next to the shown layout in the current report, -1 off
    // its ends; ChangeReportLayout gives the LListID there.
    qint32 GetReportLayoutIdx(bool Forward) const;
    qint32 ChangeReportLayout(bool Forward) const;
    // "LAYOUT:name" gives the layout's LListID, "REPORT:name" makes the
    // report current and gives its first layout; any letter case.
    qint32 TrySetLayoutByName(const QString& Name);
    void SetLayListLayoutByDesc(const QString& LocTypeDesc);
    // A copy of the other surface's document as a new layout; its ID.
    qint32 AddToLayoutList(TYGPaintForm& FromSurface, const QString& ReserveName);
    void DeleteLayoutInLayoutList(quint16 LListID);
    // The layout selection at the screen point: the chosen LListID (its
    // report becomes current), -1 when cancelled.
    qint32 CallLayoutListManager(QPoint LeftTopPos);
    // Edits the list in the property dialog; the shown layout comes back
    // whatever the dialog's end. True when it ended with OK.
    bool ConfigureLayoutList();
    void StoreLayoutListToStream(TQuarvoStream& Stream);

    // ---- The document for the archive (TYGPaintForm_LayoutLists.cpp)
    // The record of a graphic added to the document archive; AddType 1 and
    // 4 add it as a layout.
    struct TADCAddGraphic {
        quint8 AddType = 0;
        QuarvoPtr<TYClass_Graphic> GraphicData;
        bool WasNewGraphic = false;
        QDateTime ADCStoreDate;
        bool MustSaveIfLink = false;
    };
    // A copy of the document with the date and the save rule of where it
    // comes from: a layout list or a new document now (to be saved), an
    // archive entry its own, a file its modification time (not saved).
    void GetAddADCGrafData(TADCAddGraphic& Record, const IQuarvoGraphicArchiveEntry* ADCObject) const;

    // ---- Objects dropped from the object-manager tree (TYGPaintForm_Drops.cpp)
    // The frame under the point that takes the dragged node, with whether it
    // accepts it; null for a layout of a layout list, a quick-view layout, a
    // drag without a tree node, or a node of a closed database.
    TYClass_GraphicElementar* CheckDragTarget(const QMimeData* Data, QObject* Source, QPoint Pos,
                                              bool& Accept) const;
    bool SurfaceDragOver(const QMimeData* Data, QObject* Source, QPoint Pos) const;
    // Keeps the frame, the node and whether Ctrl was held, and posts code 14
    // (value 1 with Ctrl) when the frame accepts.
    bool SurfaceDragDrop(const QMimeData* Data, QObject* Source, QPoint Pos, Qt::KeyboardModifiers Modifiers);
    // The dropped node into the kept frame (appended when AppendData and the
    // frame allows it); an undo step; the page redrawn whatever happened.
    void SetGOMObjectToDragDropFrame(TY_Quarvo* Object, bool AppendData);
    bool DragDropCheckSetToSingleFrame();
    // The node and the Ctrl state of the last accepted drop.
    TYOM_Elementar* DragDropNode() const;
    bool DragDropAppend() const { return FDragDropAppend; }
    TYClass_GraphicElementar* DragDropDest() const;

    // ---- Mouse modes and the pointer (TYGPaintForm_Mouse.cpp)
    // The mode (a TYL_OType value) with the steps of leaving and entering
    // node editing and the section tool; the cursor of the mode.
    void SetObjectType(quint8 Mode);
    bool InPolyEdit() const;
    // The cursor resource of a mode (3401 ... 3444), -2 for the arrow, 0
    // for a mode that leaves the cursor as it is.
    static qint32 ModeCursorID(quint8 Mode);
    // Cursor 3400 + k (k 1 ... 44) from the program's own pictures; any
    // other ID the arrow.
    static QCursor QuarvoCursor(qint32 ID);
    // The handlers of the viewport's events (device pixels of the viewport).
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint At);
    void MouseMove(Qt::KeyboardModifiers Shift, Qt::MouseButtons Buttons, QPoint At);
    void MouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, QPoint At);
    void MouseDblClick();
    // Scrolls by 16 pixels when the point lies at an edge while dragging;
    // the world point under the (unchanged) device point follows. Whether
    // the point was at an edge.
    bool AutoScrollAtEdge(QPoint At, Qt::KeyboardModifiers Shift);
    void StartMouseTimer(QPoint At);
    bool MouseTimerSettled() const;
    // One tick of the press timer; the eleventh stops it and, with the last
    // move still at the press point, acts as a double click.
    void MouseTimerHit();
    // The press timer's interval (150 ms).
    void SetMouseTimerInterval(int Milliseconds) { FMouseTimer.setInterval(Milliseconds); }
    bool MouseTimerRunning() const { return FMouseTimer.isActive(); }
    void ZoomInMouseUp(QPoint At);
    void PanMouseUp();
    void SectionToolMouseUp(Qt::KeyboardModifiers Shift);
    // Ends one polygon of the section tool (the window's code 23).
    void SectionToolEnd();
    // A polyline being drawn holds the mouse between its points.
    bool HoldsPolyCapture() const { return FPolyCapture; }
    void ReleasePolyCapture();
    // Whether a drag paints over the cached page (drag feedback shown).
    bool DragImageActive() const { return !FDragImage.isNull(); }
    // The viewport area the last move of a drag repainted.
    QRect LastFeedbackUpdate() const { return FLastFeedbackUpdate; }
    // Any change of the document drops the cached page.
    void DropDragImage();

    // ---- The editing commands (TYGPaintForm_Commands.cpp)
    bool AllowFuncForSel() const;
    bool AllowEditCutDelete() const;
    void AllowEditCopyDuplicate(bool& CanCopy, bool& CanDuplicate, bool& CopyImageOnly) const;
    bool AllowEditPaste(bool& PasteImageOnly) const;
    bool AllowEditAll() const;
    bool AllowArangeNN() const;
    bool CanCreateGroup() const;
    bool CanDestroyGroup() const;
    bool CanJoinGroups() const;
    bool CanSelectEqual() const;
    bool CanDoBackStep() const;
    bool CanDoRecall() const;
    bool IsSignGraphic() const;
    // A fill-pattern definition's text form in a read-only text dialog
    // (nothing for other documents).
    void ShowAsciiSignDef();
    // The master cross section has more than one section point.
    bool Graphic_HasSectionLine() const;
    bool SelectedElementHasType(quint16 Type) const;
    bool SelectedElementIsFrame() const;
    void SelectAll();
    void UnSelectAll();
    void SetSelectionToThisElement(TYClass_GraphicElementar* Element);
    void PropUpper(bool GoHome);
    void LayerSetting();
    void SelectEqualObj();
    void SelectionChangedSelectUnknown();
    // Ignored while a polyline is being drawn.
    void DeleteSelected(bool FromCut);
    void Duplicate();
    void DeleteKnoten();
    void Fixieren(bool DoBackStreaming);
    void UnFixieren(bool DoBackStreaming);
    void FixGroup();
    void UnFixGroup();
    // X and Y keyboard steps.
    void KeyboardMoveSelected(qint32 X, qint32 Y);
    void UnDrawPositionAligns();
    bool AssignPropsFromPalette();
    void ArangeNN();
    void ArangeForward();
    void ArangeBackward();
    void ArangeLayerForward();
    void ArangeLayerBackward();
    void CreateGroup();
    void DestroyGroup();
    void JoinGroups();
    void DoCopyToClipboard(bool QuarvoObj, bool MetaObj, bool CopyAll);
    // At most this much of the clipboard's own format goes to the paste.
    static constexpr qint64 kMaxPasteBytes = 64 * 1024 * 1024;
    bool PasteFromClipboard();
    QString GetBackStepMenuName() const;
    // Undo and redo: the step read into a new document that replaces the
    // bound one; a step that cannot be read leaves everything as it was and
    // raises its error.
    void RestoreFromBackStream();
    void RecallFromBackStream();
    void GetFromBackStream(qint32 Position);
    bool InBackRestore() const { return FInBackRestore; }
    void FreezeBackStream();
    qint32 GetBackStepCount() const;
    qint64 GetBackStepMemory() const;
    void CheckClosePropsElementConnection(TY_Quarvo* Object);
    // The imports and the projection parameters through the editor's
    // dialogs (IQuarvoGraphicEditorDialogs); each stores its undo step.
    void ImportPolys();
    void ImportGOK();
    void ChangePrjSysParams();

    // ---- The popup of the right button (TYGPaintForm_Mouse.cpp)
    void CreatePopUp();
    // Decides which items show for RightInfo; whether any does.
    bool PopupMenuPopup();
    QMenu* PopupMenu() const { return FPopup; }
    // Opens the popup at the viewport point (replaceable for tests, which
    // only look at the items).
    std::function<void(QMenu&, QPoint)> OnShowPopup;
    // The element under the world point with its right-click information
    // (the topmost selectable element, else the group around the point).
    bool G4_RightInfoOK(QPoint WorldPoint, TYL_RightInfo& Info) const;
    bool DOCUMENTS_CanPlaySelectedElement() const;
    void DOCUMENTS_GetSelectedObjectScreenRect(QRect& Rect) const;
    // Converts the right-clicked frame after the confirmation.
    bool ChangeFrameType();
    // The element that blinked last (tests).
    TYClass_GraphicElementar* LastBlinked() const { return FLastBlinked; }

    QPoint MousePosDown;
    bool MouseLButtonDown = false;
    bool InMouseMove = false;
    bool AfterDblCL = false;
    bool MouseUpAfterPolyInsert = false;
    QPoint PanStartPosition;
    qint32 MouseTimerMSLeft = 0;
    QPoint MouseTimerMousePos;
    TYL_RightInfo RightInfo;
    // The pan flag and the scroll-feedback rectangle (world units) of the
    // pan tool.
    bool PanActive() const { return FPanActive; }
    TIntRect ScrollFeedbackRect;
    // Escape: a polyline being drawn ends as a double click would end it.
    void EscapePressed();

    // ---- The view (the page model's fields)
    qint32 ZoomX = 0;
    qint32 ZoomY = 0;
    double ZoomFactor = 1;
    qint32 PageXPix = 0;
    qint32 PageYPix = 0;
    qint32 PagePosX = 0;
    qint32 PagePosY = 0;
    quint8 YLObjType = 0;
    // The portal links followed in this surface, for back and forward.
    TYO_LinkJumpHistory LinkJumpHistory;
    bool AllowBackStep = false;
    TIntRect InvRect;

    // ---- Property changes (TYGPaintForm_Properties.cpp)
    // What a frame's change code does on this surface (TGrfPropChange.h);
    // nothing without a document or a tree object.
    void DoPropChange(TY_Quarvo* FrameSelectedClass, TY_Quarvo* FrameSenderClass, qint64 LParam,
                      int TheAction);
    void DoQPropChange(TY_Quarvo* FrameSelectedClass, TY_Quarvo* FrameSenderClass, int TheAction);
    // The element blinks for Cycles rounds (on and off, one per tick of
    // the 100 ms blink timer); a new blink or ClearHighlight ends it.
    void BlinkElement(TYClass_GraphicElementar* Element, int Cycles);
    void ClearHighlight();
    TYClass_GraphicElementar* BlinkingElement() const;
    int BlinkTicksLeft() const;
    // One tick of the blink (the timer's; tests call it themselves with the
    // timer off).
    void BlinkTick();
    void SetBlinkTimerEnabled(bool Value);
    // The position preview of the page's position record (code 255):
    // status 1 shows the element's outline at the record's new values,
    // status 2 removes it (and the record goes back to 0).
    void DoShowPositionFaks(TYClass_GraphicElementar* Element);
    bool HasPositionPreview() const;

    // IQuarvoGraphicWindowSink: the document's codes go to the window.
    void notify(qint32 Code, qint64 Argument) override;

    // The lines of the paint errors not yet shown; the surface shows them
    // once, after the paint that found them.
    const QStringList& PaintErrors() const { return FPaintErrors; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int DX, int DY) override;
    bool viewportEvent(QEvent* Event) override;
    void customEvent(QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    // The drop (TYGPaintForm_Drops.cpp): the frame by its place among the
    // document's elements, so that a frame deleted since is not used.
    TYClass_GraphicElementar* FDragDropDest = nullptr;
    TYOMRef FDragDropNode;
    bool FDragDropAppend = false;
    void PostMessage(qint32 Code, qint64 Value);
    void CheckFreeGraphic();
    // Binds a document the surface owns, or (Owned null) one another owns.
    void BindGraphic(QuarvoPtr<TYClass_Graphic> Owned, TYClass_Graphic* Shared);
    void AfterNewBinding();
    void PaintDocument(QPainter& Painter, const QRect& Area);
    void DrawElementsGuarded(TQuarvoDC& DC, QPainter& Painter, const TWO_System& World,
                             const TYL_DrawOptions& Options);
    void ShowPaintErrors();
    // The blink frame and the position preview over the page.
    void PaintPropertyFeedback(QPainter& Painter);
    // Made on first use; deleted where its class is known.
    struct TPropTargetDeleter {
        void operator()(TGrfSurfacePropTarget* Target) const;
    };
    std::unique_ptr<TGrfSurfacePropTarget, TPropTargetDeleter> FPropTarget;

    // ---- Mouse (TYGPaintForm_Mouse.cpp)
    bool MouseEvent(QEvent* Event);
    bool PolylineBeingDrawn() const;
    // The bracket of the document's drawing on the cached page during a
    // drag (plain BeginScreenDraw without one).
    void BeginDragDraw();
    // UpdateAll: the whole cached page is shown again (else the caller
    // repaints what changed).
    void EndDragDraw(bool UpdateAll = true);
    // Where the document's drag feedback lies now (device pixels): the
    // rubber band, or the moved selection's extent; the whole viewport for
    // the other figures, empty before the first move.
    QRect FeedbackDeviceRect() const;
    void BuildDragImage();
    void PopupAction(int Index);
    QTimer FMouseTimer;
    QPoint FLastMovePos;
    bool FPolyCapture = false;
    QImage FDragImage;
    TIntRect FDragSelectionExtent;
    bool FDragSelectionKnown = false;
    QRect FLastFeedbackUpdate;
    std::unique_ptr<QPainter> FDragPainter;
    std::unique_ptr<TQuarvoPainterDC> FDragDC;
    QMenu* FPopup = nullptr;
    TYClass_GraphicElementar* FLastBlinked = nullptr;
    TYClass_GraphicElementar* FBlinkElement = nullptr;
    bool FPanActive = false;
    bool FMouseTimerConnected = false;
    bool FInBackRestore = false;
    // Over the painted page: the blink of the right-clicked element.
    void PaintOverlays(QPainter& Painter);

    TYClass_Graphic* FGraphic = nullptr;
    QuarvoPtr<TYClass_Graphic> FOwnedGraphic;
    QuarvoPtr<TYClass_LayoutList> FLayoutList;
    QPointer<QObject> FMsgWin;
    TWO_System FScreenWorld;
    // The texts' advances measured in the paints, kept from one to the next
    // (a text in view is shaped once, not at every paint) for the device
    // resolution they were measured at; dropped when the installed fonts
    // change.
    TQuarvoAdvanceMemo::TStore FScreenAdvances;
    QSize FScreenAdvancesDpi;
    qint32 FHorzRange = 0;
    qint32 FVertRange = 0;
    QStringList FPaintErrors;
    QString FShownPaintErrors;
    bool FPaintErrorsPosted = false;
    QString FProcessingToken;
};
