/*
 * Binds one graphic document at a time to a scrolled and zoomed viewport and keeps the page
 * geometry, the scroll bars and the coordinate world in step. A load builds a new document and
 * hands it to BindGraphic, which lets the former one go through CheckFreeGraphic before FGraphic
 * points to the new one. A zoom sets the ranges first and the positions second; CreateScreenWorld
 * then derives screen coordinates from the bars, so scrolling needs no more than a repaint.
 * FGraphic may point into FOwnedGraphic or to a document owned elsewhere, and it is null after
 * GraphToNull: the methods that use it without a test need a bound document.
 */
#include "ui/graphics/TYGPaintForm.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_Layers.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer; in the default rounding mode a half goes to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4. The value must fit a qint32.
qint32 RoundInt(double V)
{
    return qint32(std::nearbyint(V));
}

// File identity: the same file is the same canonical path (letter case
// counts, as the file system's does); a file that does not exist compares
// by its absolute path.
QString FileIdentity(const QString& FileName)
{
    if (FileName.isEmpty()) return QString();
    const QFileInfo info(FileName);
    // The canonical path is empty for a file that does not exist, hence the absolute path below.
    // For an existing file it resolves links and ".." parts, so two spellings of one file compare
    // equal.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

}  // namespace

// An empty name equals nothing, not even another empty name: two documents without a file are
// never taken for the same one.
bool TYGPaintForm::SameFile(const QString& A, const QString& B)
{
    return !A.isEmpty() && !B.isEmpty() && FileIdentity(A) == FileIdentity(B);
}

// FScreenWorld gets a one-by-one page as a start value until SetupScreenWorld derives the real
// one. The zoom fields are set directly at the end, without SetZoom: ranges and positions follow
// with the first resize event or ZoomToPage.
TYGPaintForm::TYGPaintForm(QWidget* Parent)
    : QAbstractScrollArea(Parent), FScreenWorld(TWO_System::CreatePage(1, 1))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        bar->setSingleStep(8);
        bar->setTracking(true);
    }
    viewport()->setAutoFillBackground(true);
    // The paint event covers every pixel it is asked for (see paintEvent):
    // Qt's own fill before it would only be painted over.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(palette);
    // Nodes of the object-manager tree may be dropped onto object frames.
    viewport()->setAcceptDrops(true);
    // Other fonts may measure the texts otherwise.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] { FScreenAdvances.clear(); });
    BindGraphic(TY_Quarvo::CreateRoot<TYClass_Graphic>(), nullptr);
    ZoomX = FGraphic->GetPageSizeX() / 2;
    ZoomY = FGraphic->GetPageSizeY() / 2;
    ZoomFactor = 1;
}

// The order matters: FGraphic may be a layout of the list, and CheckFreeGraphic still calls into
// it, so the list is freed last.
TYGPaintForm::~TYGPaintForm()
{
    CheckFreeGraphic();
    FLayoutList.reset();
}

// ---- Binding ------------------------------------------------------------------------------------------

void TYGPaintForm::PostMessage(qint32 Code, qint64 Value)
{
    PostGrfSurfaceMessage(FMsgWin, Code, Value);
}

// The surface is the document's sink: codes raised by the document come in here and go on to the
// window held in FMsgWin.
void TYGPaintForm::notify(qint32 Code, qint64 Argument)
{
    PostMessage(Code, Argument);
}

void TYGPaintForm::SetMsgWinHandle(QObject* Window)
{
    FMsgWin = Window;
    if (FGraphic) FGraphic->SetWindowSink(this);
}

// Ends whatever refers to the bound document (mouse capture, press timer, right-click information,
// blinking elements, cached drag page) before the document can be freed, since the element
// pointers would dangle afterwards. Works without a bound document too.
void TYGPaintForm::CheckFreeGraphic()
{
    ReleasePolyCapture();
    FMouseTimer.stop();
    RightInfo = TYL_RightInfo();
    FLastBlinked = FBlinkElement = nullptr;
    DropDragImage();
    if (FGraphic) {
        // Takes back the pointer to FScreenWorld that BeginScreenDraw may have handed out; a
        // document that outlives this binding must not keep it.
        FGraphic->SetUIScreen(nullptr, nullptr);
        // A shared document may have been given another sink in the meantime; only the surface's
        // own entry is removed.
        if (FGraphic->WindowSink() == this) FGraphic->SetWindowSink(nullptr);
    }
    // Only the document the surface owns is freed (also one it forgot
    // through GraphToNull); a layout of the bound list stays with the list.
    FOwnedGraphic.reset();
    FGraphic = nullptr;
    unsetCursor();
}

// Shared must not be the document held in FOwnedGraphic, because CheckFreeGraphic frees that one
// before Shared is stored. With both arguments null the surface ends up without a document. A
// shared document leaves FLayoutList in place, since it may be one of its layouts.
void TYGPaintForm::BindGraphic(QuarvoPtr<TYClass_Graphic> Owned, TYClass_Graphic* Shared)
{
    CheckFreeGraphic();
    if (Owned) {
        FOwnedGraphic = std::move(Owned);
        FGraphic = FOwnedGraphic.get();
        // A document of its own replaces a layout list with its layouts.
        FLayoutList.reset();
    } else {
        FGraphic = Shared;
    }
    if (FGraphic) FGraphic->SetWindowSink(this);
}

void TYGPaintForm::AfterNewBinding()
{
    // Back steps belong to the document, so each newly bound one is prepared again once
    // EnableBackSteps has set the flag.
    if (AllowBackStep) GraphicEditing(*FGraphic).PrepareBackFunction();
    ZoomToPage();
    FullScreenRedraw();
}

void TYGPaintForm::NewPageInit(QObject* Window)
{
    // The window is set before the zoom, so that the zoom message posted by ZoomToPage already
    // goes to it.
    SetMsgWinHandle(Window);
    ZoomToPage();
    GraphicEditing(*FGraphic).G4_SelectionChangedUnselectAll();
}

// Binding an owned document also drops a layout list: afterwards GRFLayLst gives null and
// SaveToFile saves the document itself.
void TYGPaintForm::ResetGraph()
{
    BindGraphic(TY_Quarvo::CreateRoot<TYClass_Graphic>(), nullptr);
    ZoomToPage();
    if (AllowBackStep) GraphicEditing(*FGraphic).PrepareBackFunction();
    GraphicEditing(*FGraphic).G4_SelectionChangedUnselectAll();
    FGraphic->SetGRLPagesC();
    GraphicEditing(*FGraphic).G4_ShowActLayer();
}

void TYGPaintForm::LoadGraphFromFile(const QString& FileName)
{
    // Returns before anything is read, so a document already bound keeps its unsaved changes when
    // its own file is opened again.
    if (FGraphic && SameFile(FGraphic->GetClassFileName(), FileName)) return;
    // Loaded into a new document, bound only on success: a failure never
    // leaves a half-read document on the page.
    QuarvoPtr<TYClass_Graphic> loaded = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    try {
        loaded->LoadFromFileExt(FileName, this);
        loaded->CALC_Initialization();
    } catch (...) {
        loaded.reset();
        ResetGraph();
        throw;
    }
    BindGraphic(std::move(loaded), nullptr);
    AfterNewBinding();
}

// Has no same-file test, unlike LoadGraphFromFile: the bound document is replaced even when
// FullFileName is its own name.
void TYGPaintForm::LoadGraphFromStream(const QByteArray& Stream, const QString& FullFileName)
{
    QuarvoPtr<TYClass_Graphic> loaded = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    try {
        TQuarvoStream stream(Stream);
        loaded->LoadQuarvoClassFromStream(stream);
        loaded->SetClassFileName(FullFileName);
        // The sink is set before the calculation, ahead of BindGraphic, so that codes raised while
        // calculating already reach the window.
        loaded->SetWindowSink(this);
        loaded->CALC_Initialization();
    } catch (...) {
        loaded.reset();
        ResetGraph();
        throw;
    }
    BindGraphic(std::move(loaded), nullptr);
    AfterNewBinding();
}

// Afterwards FGraphic is null while FOwnedGraphic may still hold the document; CheckFreeGraphic
// frees it at the next binding or in the destructor.
void TYGPaintForm::GraphToNull()
{
    // Forgotten, not freed: a document the surface owns stays owned until
    // the next binding, so that nothing leaks.
    if (FGraphic && FGraphic->WindowSink() == this) FGraphic->SetWindowSink(nullptr);
    FGraphic = nullptr;
}

void TYGPaintForm::StoreGraphToStream(TQuarvoStream& Stream)
{
    if (FGraphic) FGraphic->SaveQuarvoClassToStream(Stream);
}

void TYGPaintForm::EnableBackSteps()
{
    AllowBackStep = true;
    if (FGraphic) GraphicEditing(*FGraphic).PrepareBackFunction();
}

void TYGPaintForm::BeforeDestroy()
{
    if (FGraphic) FGraphic->ExcludeGraphicState(gsta_InRemoveFromUI);
    if (!FLayoutList) return;
    // Cleared before the frame is emptied, so that codes raised by that step no longer go to the
    // window of a closing tab.
    FMsgWin = nullptr;
    QString token;
    SetProcessingToken(true, token);
    try {
        SetObjectToFirstFrame(nullptr);
    } catch (...) {
        // The list goes anyway; an error while emptying its frame must not
        // keep the tab.
    }
    SetProcessingToken(false, token);
    // FGraphic may point to a layout of the list. It is detached while the layout still exists,
    // and only then is the list freed.
    GraphToNull();
    FLayoutList.reset();
}

QString TYGPaintForm::GetGraphicShortFileName() const
{
    return FGraphic ? FGraphic->GetShortFileName() : GetResString(1042);
}

QString TYGPaintForm::GetGraphicFullFileName() const
{
    // On a layout-list page the file belongs to the list, so its name goes before that of the
    // layout shown.
    if (FLayoutList) return FLayoutList->GetClassFileName();
    return FGraphic ? FGraphic->GetClassFileName() : QString();
}

QString TYGPaintForm::GetGraphicDescription() const
{
    return FGraphic ? FGraphic->Description() : QString();
}

bool TYGPaintForm::IsNewGraphic() const
{
    return !FGraphic || FGraphic->IsNewGraph;
}

void TYGPaintForm::SetBadLayoutList(bool Value)
{
    if (FLayoutList) FLayoutList->BadLayoutList = Value;
}

void TYGPaintForm::COM_OpenGraphicFile(const QString& Params)
{
    IQuarvoGraphicEditorDocuments* documents = QuarvoGraphicEditorDocuments();
    // Without registered documents, without a bound graphic or without an element found, the view
    // stays where it is and is only repainted.
    TYClass_GraphicElementar* element =
        documents && FGraphic ? documents->COM_OpenGraphicFile(*FGraphic, Params) : nullptr;
    if (element)
        ZoomToElement(element);
    else
        FullScreenRedraw();
}

void TYGPaintForm::ChangeQUARDEFSign()
{
    if (FGraphic) FGraphic->ChangeQUARDEFSign();
    FullScreenRedraw();
}

void TYGPaintForm::LanguageChanged()
{
    if (FGraphic) GraphicEditing(*FGraphic).UI_LanguageChanged();
    // The popup's captions in the new language.
    if (FPopup) CreatePopUp();
    FullScreenRedraw();
}

bool TYGPaintForm::Graphic_CanPrint() const
{
    return FGraphic != nullptr;
}

// ---- Coordinates ----------------------------------------------------------------------------------

TWO_System TYGPaintForm::CreateFitWorld(double F) const
{
    const qint32 w = ClientDrawWidth();
    const qint32 h = ClientDrawHeight();
    // The world corner (0, PageSizeY) goes to the bottom left of the area and (PageSizeX, 0) to
    // its top right, so world y grows downwards on the screen. The first device corner and the top
    // keep 4 pixels free. The callers here use this world only to turn lengths into pixels with
    // ConWS.
    return TWO_System(0, FGraphic->GetPageSizeY(), FGraphic->GetPageSizeX(), 0, 4, RoundInt(h * F),
                      RoundInt(w * F), 4, true, Center);
}

TWO_System TYGPaintForm::CreateScreenWorld() const
{
    const qint32 h = horizontalScrollBar()->value();
    const qint32 v = verticalScrollBar()->value();
    // Shifts the page's place in the scrolled content by the bar positions. With PagePosX 150,
    // PageXPix 1000 and the horizontal bar at 250, the page runs from device x -100 to 900. Needs
    // the fields set by ScrollToZoomCenter.
    return TWO_System(0, FGraphic->GetPageSizeY(), FGraphic->GetPageSizeX(), 0, PagePosX - h,
                      PagePosY + PageYPix - v, PagePosX + PageXPix - h, PagePosY - v, true, Center);
}

void TYGPaintForm::SetupScreenWorld()
{
    if (FGraphic) FScreenWorld = CreateScreenWorld();
}

// The document receives a pointer to the member FScreenWorld, not a world of its own, so each call
// needs its EndScreenDraw to take the pointer back.
void TYGPaintForm::BeginScreenDraw()
{
    SetupScreenWorld();
    // No screen device: what the document draws for the screen is its
    // state, painted by paintEvent; it gets the world to work in.
    if (FGraphic) FGraphic->SetUIScreen(nullptr, &FScreenWorld);
}

void TYGPaintForm::EndScreenDraw()
{
    if (FGraphic) FGraphic->SetUIScreen(nullptr, nullptr);
}

void TYGPaintForm::GetVisRectWorld(TIntRect& Rect) const
{
    const TWO_System world = CreateScreenWorld();
    const qint32 x1 = RoundInt(world.ConXW(0));
    const qint32 y1 = RoundInt(world.ConYW(0));
    const qint32 x2 = RoundInt(world.ConXW(viewport()->width()));
    const qint32 y2 = RoundInt(world.ConYW(viewport()->height()));
    // The corners are ordered by value and widened by one unit on each side, so that rounding
    // cannot cut off something at the edge of the view.
    Rect = TIntRect{std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 1, std::max(y1, y2) + 1};
}

void TYGPaintForm::FullScreenRedraw()
{
    viewport()->update();
}

QRect TYGPaintForm::WorldRectToScreen(const TIntRect& Rect) const
{
    const TWO_System world = CreateScreenWorld();
    const qint32 x1 = world.ConWX(Rect.Left), x2 = world.ConWX(Rect.Right);
    const qint32 y1 = world.ConWY(Rect.Top), y2 = world.ConWY(Rect.Bottom);
    // The marks (selection handles, the section tool's picks) reach the
    // marker width and one pixel beyond each corner: a fixed margin left
    // parts of a wider mark on the screen.
    const qint32 margin = std::max<qint32>(4, GraphicEditorOptions().MarkerWide + 1);
    // Both corners of this QRect are inclusive. With a marker width of 6 the margin is 7, and x
    // from 100 to 200 gives 93 to 208; with a width of 2 the minimum margin of 4 applies.
    return QRect(QPoint(std::min(x1, x2) - margin, std::min(y1, y2) - margin),
                 QPoint(std::max(x1, x2) + margin + 1, std::max(y1, y2) + margin + 1));
}

void TYGPaintForm::RectRedraw()
{
    viewport()->update(WorldRectToScreen(InvRect));
}

void TYGPaintForm::InvalidateGraphic(qint32 MsgParam)
{
    // The document changed: the page cached for a drag is out of date.
    DropDragImage();
    // Only parameter 0 asks for the partial repaint of the document's update rectangle; any other
    // value, or no document, repaints the whole view.
    if (MsgParam == 0 && FGraphic) {
        InvRect = FGraphic->NewUpdateRect();
        RectRedraw();
    } else {
        FullScreenRedraw();
    }
}

// ---- Zoom and scroll ----------------------------------------------------------------------------

void TYGPaintForm::SetScrollRanges()
{
    const TWO_System fit = CreateFitWorld(ZoomFactor);
    const qint32 px = fit.ConWS(FGraphic->GetPageSizeX());
    const qint32 py = fit.ConWS(FGraphic->GetPageSizeY());
    // For a client width of 800 and a page of 1000 pixels this gives max(1300, 830) = 1300, and
    // with the viewport 804 wide the bar runs from 0 to 496. The product is taken in 64 bits
    // because 130 times the page width passes the 32-bit limit above about 16.5 million pixels.
    FHorzRange = std::max(qint32(qint64(px) * 130 / 100), ClientDrawWidth() + 30);
    FVertRange = std::max(qint32(qint64(py) * 130 / 100), ClientDrawHeight() + 30);
    // The page model's range is the content size; a scroll bar runs to the
    // content less what the viewport shows. The bars always show: their
    // signals are held while the ranges change, or Qt's scroll area would
    // lay its children out again after every zoom (a queued call that
    // raises the bars and repaints them a second time). The callers set
    // the positions next, which report as usual.
    const QSignalBlocker holdH(horizontalScrollBar()), holdV(verticalScrollBar());
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setRange(0, std::max(0, FHorzRange - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, FVertRange - viewport()->height()));
}

// SetScrollRanges must have run for the same factor: the page is centred in FHorzRange and
// FVertRange, and a bar cuts a position off at its range. The world point (ZoomX, ZoomY) lands on
// the anchor, or in the middle of the client area without one.
void TYGPaintForm::ScrollToZoomCenter(qint32 AnchorX, qint32 AnchorY)
{
    const TWO_System fit = CreateFitWorld(ZoomFactor);
    PageXPix = fit.ConWS(FGraphic->GetPageSizeX());
    PageYPix = fit.ConWS(FGraphic->GetPageSizeY());
    const qint32 zx = fit.ConWS(ZoomX);
    const qint32 zy = fit.ConWS(ZoomY);
    PagePosX = (FHorzRange - PageXPix) / 2;
    PagePosY = (FVertRange - PageYPix) / 2;
    // An anchor at (0, 0) counts as none, as the page model has it.
    if (AnchorX != 0 || AnchorY != 0) {
        horizontalScrollBar()->setValue(zx + PagePosX - AnchorX);
        verticalScrollBar()->setValue(zy + PagePosY - AnchorY);
    } else {
        // With a page of 1000 pixels in a range of 1300, PagePosX is 150. A zoom point in the
        // page's middle gives zx 500 and, for a client width of 800, the position 500 + 150 - 400
        // = 250, which puts that point at device x 400.
        horizontalScrollBar()->setValue(zx + PagePosX - ClientDrawWidth() / 2);
        verticalScrollBar()->setValue(zy + PagePosY - ClientDrawHeight() / 2);
    }
    // Needed even though the bars repaint on a change: a zoom can leave both positions at their
    // old values, and then no scroll is reported.
    FullScreenRedraw();
}

void TYGPaintForm::SetZoom(qint32 X, qint32 Y, qint32 AnchorX, qint32 AnchorY, double Factor)
{
    ZoomX = X;
    ZoomY = Y;
    ZoomFactor = Factor;
    // The update lock holds the page while the ranges and positions change.
    // Only the viewport's: locking the whole area would update the frame
    // and both scroll bars at its end once more, though the bars repaint
    // themselves when their values change.
    QWidget* page = viewport();
    // The former state is kept and restored, so a caller that has already locked the page keeps
    // its lock.
    const bool updates = page->updatesEnabled();
    page->setUpdatesEnabled(false);
    SetScrollRanges();
    ScrollToZoomCenter(AnchorX, AnchorY);
    // Updates requested under the lock had no effect; switching them on again makes Qt schedule
    // the repaint.
    page->setUpdatesEnabled(updates);
    PostMessage(grfmsg_ZoomChanged, 0);
}

void TYGPaintForm::SetZoomAndAddView(qint32 X, qint32 Y, qint32 AnchorX, qint32 AnchorY, double Factor)
{
    SetZoom(X, Y, AnchorX, AnchorY, Factor);
    SetupScreenWorld();
    // The view is recorded by the world point now in the middle, not by X and Y: with an anchor
    // these lie elsewhere, and a bar at its end may have held the page back.
    const qint32 cx = RoundInt(FScreenWorld.ConXW(ClientDrawWidth() / 2));
    const qint32 cy = RoundInt(FScreenWorld.ConYW(ClientDrawHeight() / 2));
    FGraphic->GraphicPage()->AddView(cx, cy, Factor);
}

// Measures the area in pixels at factor 1 and takes the smaller ratio, so that both directions
// fit. With a viewport of 808 by 608, an area of 200 by 50 pixels gives min(800 / 200, 600 / 50) =
// 4. An area without extent counts as one pixel, which avoids a division by zero, and the result
// stays within 1 to 64.
double TYGPaintForm::CalcFitZoomFactor(qint32 W, qint32 H) const
{
    const TWO_System fit = CreateFitWorld(1);
    const double pw = std::max(1, fit.ConWS(W));
    const double ph = std::max(1, fit.ConWS(H));
    const double fx = (viewport()->width() - 8) / pw;
    const double fy = (viewport()->height() - 8) / ph;
    return std::clamp(std::min(fx, fy), 1.0, 64.0);
}

void TYGPaintForm::ZoomToPage()
{
    SetZoomAndAddView(FGraphic->GetPageSizeX() / 2, FGraphic->GetPageSizeY() / 2, 0, 0, 1);
}

void TYGPaintForm::ZoomToRect(const TIntRect& R)
{
    const qint32 w = std::abs(R.Right - R.Left);
    const qint32 h = std::abs(R.Bottom - R.Top);
    // Adds a fifth to each side length as a border: a width of 100 is fitted as 120. The corners
    // of R may come in either order.
    const double factor = CalcFitZoomFactor(w + RoundInt(0.2 * w), h + RoundInt(0.2 * h));
    SetZoomAndAddView(std::min(R.Left, R.Right) + w / 2, std::min(R.Top, R.Bottom) + h / 2, 0, 0, factor);
}

void TYGPaintForm::ZoomToElement(TYClass_GraphicElementar* Element)
{
    if (Element) ZoomToRect(Element->Runtime.ExtR);
}

void TYGPaintForm::ZoomToLayer()
{
    TIntRect rect;
    const qint32 layer = FGraphic->GraphicLayers()->ZoomToLayer;
    if (GraphicEditing(*FGraphic).GetExtRForLayerElements(quint8(layer), rect)) ZoomToRect(rect);
}

void TYGPaintForm::MouseWheelZoom(QPoint MousePos, bool Down)
{
    const double factor = std::clamp(ZoomFactor * (Down ? 0.8 : 1.2), 1.0, 64.0);
    const QPoint client = viewport()->mapFromGlobal(MousePos);
    // The world is set up from the old zoom and positions, since the point under the mouse must be
    // read before SetZoomAndAddView changes them. The same client point then serves as the anchor
    // that keeps it in place.
    SetupScreenWorld();
    const qint32 wx = RoundInt(FScreenWorld.ConXW(client.x()));
    const qint32 wy = RoundInt(FScreenWorld.ConYW(client.y()));
    SetZoomAndAddView(wx, wy, client.x(), client.y(), factor);
}

void TYGPaintForm::Scroll(qint32 DeltaX, qint32 DeltaY)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + DeltaX);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + DeltaY);
}

bool TYGPaintForm::CanDoViewPrev() const
{
    return FGraphic && FGraphic->GraphicPage()->ActivePageView() != 0;
}

bool TYGPaintForm::CanDoViewNext() const
{
    // The active view is an index from 0: of three views the last is 2, where this is false. An
    // empty list gives 0 < -1, false as well.
    return FGraphic &&
           FGraphic->GraphicPage()->ActivePageView() < FGraphic->GraphicPage()->PageViews()->Count() - 1;
}

void TYGPaintForm::ViewPrev()
{
    qint32 x = 0, y = 0;
    double zoom = 1;
    // Uses SetZoom, not SetZoomAndAddView: stepping through the stored views must not add new
    // ones.
    if (CanDoViewPrev() && FGraphic->GraphicPage()->GetViewPrev(x, y, zoom)) SetZoom(x, y, 0, 0, zoom);
}

void TYGPaintForm::ViewNext()
{
    qint32 x = 0, y = 0;
    double zoom = 1;
    if (CanDoViewNext() && FGraphic->GraphicPage()->GetViewNext(x, y, zoom)) SetZoom(x, y, 0, 0, zoom);
}

bool TYGPaintForm::CanDoPageDown() const
{
    // Pages count from 1, so the last page is the one whose number equals PageCount.
    return FGraphic && FGraphic->ActivePage() < FGraphic->PageCount();
}

bool TYGPaintForm::CanDoPageUp() const
{
    return FGraphic && FGraphic->ActivePage() > 1;
}

void TYGPaintForm::PageDown()
{
    if (!CanDoPageDown()) return;
    GraphicEditing(*FGraphic).SetActiveGraphPage(FGraphic->ActivePage() + 1);
    FullScreenRedraw();
    PostMessage(grfmsg_PageChanged, 0);
}

void TYGPaintForm::PageUp()
{
    if (!CanDoPageUp()) return;
    GraphicEditing(*FGraphic).SetActiveGraphPage(FGraphic->ActivePage() - 1);
    FullScreenRedraw();
    PostMessage(grfmsg_PageChanged, 0);
}

// Passes the number on without a range test of its own, unlike PageDown and PageUp, which ask
// their CanDo methods first.
void TYGPaintForm::GotoPage(qint32 Page)
{
    GraphicEditing(*FGraphic).SetActiveGraphPage(Page);
    FullScreenRedraw();
    PostMessage(grfmsg_PageChanged, 0);
}

QString TYGPaintForm::PageCountHint() const
{
    const qint32 page = FGraphic ? FGraphic->ActivePage() : 1;
    const qint32 count = FGraphic ? FGraphic->PageCount() : 1;
    return QStringLiteral(" (") + GetResString(3134) + QLatin1Char(' ') +
           GetResStringFmt(1707, {page, count}) + QLatin1Char(')');
}

void TYGPaintForm::SetNewPage()
{
    GraphicEditing(*FGraphic).SetNewPage();
    FullScreenRedraw();
}

bool TYGPaintForm::GetShowAllLayer() const
{
    return FGraphic && FGraphic->GraphicLayers()->UseAllLayers();
}

void TYGPaintForm::ChangeShowAllLayer(bool Value)
{
    FGraphic->GraphicLayers()->SetUseAllLayers(Value);
    GraphicEditing(*FGraphic).UI_UnselectAll();
    // Switching the layers counts as a change of the document: Graphic_BadGraph and NeedsSave read
    // this flag.
    FGraphic->IsBadGraph = true;
    FullScreenRedraw();
}

QString TYGPaintForm::GetActLayerName() const
{
    return FGraphic ? FGraphic->GraphicLayers()->Layers()->NameByNumber(FGraphic->ActLayer()) : QString();
}

bool TYGPaintForm::GetPrjSystemIsOn() const
{
    return FGraphic && FGraphic->GraphicPage()->ProjectionParams()->UseProjection();
}

void TYGPaintForm::SetPrjSysOn(bool Value)
{
    FGraphic->GraphicPage()->ProjectionParams()->SetUseProjection(Value);
    GraphicEditing(*FGraphic).G4_CoordChangedUnknown();
}

// ---- Saving -------------------------------------------------------------------------------------

bool TYGPaintForm::NeedsSave() const
{
    // A list needs saving for a change of its own or of the layout shown; a system list never asks
    // for it.
    if (FLayoutList) return !IsSystemGLL() && (FLayoutList->BadLayoutList || Graphic_BadGraph());
    return Graphic_BadGraph();
}

void TYGPaintForm::SaveToFile(const QString& FileName)
{
    // On a layout-list page FGraphic is only the layout shown, so the whole list is stored
    // instead.
    if (FLayoutList) {
        StoreLayoutList(FileName);
        return;
    }
    if (!FGraphic) return;
    FGraphic->SaveToFile(FileName);
}

// ---- Status texts -------------------------------------------------------------------------------

QString TYGPaintForm::GetStatusPanelPosText() const
{
    return FGraphic ? GraphicEditing(*FGraphic).GetStatusPanelPosText() : QString();
}

QString TYGPaintForm::GetStatusPanelSizeText() const
{
    return FGraphic ? GraphicEditing(*FGraphic).GetStatusPanelSizeText() : QString();
}

QString TYGPaintForm::GetStatusPanelFixText() const
{
    TYClass_GraphicElementar* element = FGraphic ? GraphicEditing(*FGraphic).G4_SelectedElement() : nullptr;
    if (!element) return QString();
    const bool v = element->GetFixedVertical();
    const bool h = element->GetFixedHorizontal();
    // Puts a tab before each space: "a b" becomes "a", tab, space, "b".
    auto tabbed = [](QString Text) { return Text.replace(QLatin1Char(' '), QStringLiteral("\t ")); };
    // Tested first, because an element fixed in both directions reads as wholly fixed; the texts
    // for a single direction below are reached only when just one applies.
    if (element->IsFixed() || (v && h)) return QStringLiteral(" ") + GetResString(1392);
    if (v) return QStringLiteral(" ") + tabbed(GetResString(3632));
    if (h) return QStringLiteral(" ") + tabbed(GetResString(3633));
    return QStringLiteral(" ") + GetResString(1391);
}

bool TYGPaintForm::ProcessSPLGraphMessage() const
{
    return FGraphic && !FGraphic->IsInsertedPicture();
}

// ---- Events ------------------------------------------------------------------------------------

void TYGPaintForm::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    // Resize events also come while no document is bound, for example after GraphToNull, and the
    // range calculation needs the page size.
    if (!FGraphic) return;
    SetScrollRanges();
    // Without an anchor, the point (ZoomX, ZoomY) goes back to the middle of the new client area.
    ScrollToZoomCenter(0, 0);
}

// The distances are not needed: the paint takes its position from the bars through
// CreateScreenWorld.
void TYGPaintForm::scrollContentsBy(int, int)
{
    viewport()->update();
}

bool TYGPaintForm::viewportEvent(QEvent* Event)
{
    // The window decides what the wheel does (zoom, scroll, nothing); a
    // surface without a window zooms and scrolls itself.
    if (Event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(Event);
        if (OnWheel)
            OnWheel(*wheel);
        else
            HandleWheel(*wheel);
        // Accepted whatever the handler did, and returned before the base class, so that neither
        // the scroll area nor a parent widget scrolls a second time.
        wheel->accept();
        return true;
    }
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: return MouseEvent(Event);
    // A polyline lets the mouse go when the surface is no longer in front.
    case QEvent::FocusOut:
    case QEvent::Hide:
    // Leaves the switch without returning, so the base class still handles these events.
    case QEvent::WindowDeactivate: ReleasePolyCapture(); break;
    default: break;
    }
    return QAbstractScrollArea::viewportEvent(Event);
}

void TYGPaintForm::HandleWheel(const QWheelEvent& Event)
{
    const QPoint delta = Event.angleDelta();
    // The vertical turn goes first and the horizontal one counts only without it. Just the sign is
    // used: a delta of -120 and one of -15 both scroll by 8 pixels.
    const int notch = delta.y() != 0 ? delta.y() : delta.x();
    if (notch == 0) return;
    const bool down = notch < 0;
    if (Event.modifiers() & Qt::ControlModifier) {
        // Mapped to screen coordinates because MouseWheelZoom expects them and maps them back to
        // the viewport itself.
        MouseWheelZoom(viewport()->mapToGlobal(Event.position().toPoint()), down);
        return;
    }
    const qint32 step = down ? 8 : -8;
    if (Event.buttons() & Qt::MiddleButton)
        Scroll(step, 0);
    else
        Scroll(0, step);
}
