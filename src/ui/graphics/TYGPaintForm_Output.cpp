// The surface's painting, printing and layout lists.
#include "ui/graphics/TYGPaintForm.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_Resources.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/document/Quarvo_Print.h"
#include "graphics/document/TYClass_GraphicGroup.h"
#include "graphics/document/TYL_OTypes.h"
#include "graphics/document/editing/TQuarvoGraphicEditing.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/graphics/GrfMessages.h"
#include "ui/graphics/IQuarvoGraphicEditorHooks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace {

// Posted to the surface itself: the paint errors are shown after the paint.
const QEvent::Type kShowPaintErrors = QEvent::Type(QEvent::registerEventType());

// Under this key and section lie the file name of the default layout list, as "Default", and the
// number of its last chosen layout, as "Index". StoreLayoutList and ChangeLayout write them and
// IsDefaultList reads the name, so they have to use the same place.
const QString kLayoutListKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kLayoutListSection = QStringLiteral("LayoutList");

}  // namespace

// ---- Painting -----------------------------------------------------------------------------------

void TYGPaintForm::DrawElementsGuarded(TQuarvoDC& DC, QPainter& Painter, const TWO_System& World,
                                       const TYL_DrawOptions& Options)
{
    // One element at a time: an element that fails shows a red cross over
    // its extent, the others still draw, and its error is shown once.
    // Only the elements in the area are visited: the list's extent index
    // passes over the others with the test of its refresh rectangle that
    // each would make first, without touching them (the groups, which draw
    // their children whatever their own extent, always get theirs). The
    // elements are collected before the first draws, which may change
    // extents and so the index.
    TQuarvoElementList elements;
    FGraphic->GraphicObjects()->CollectElementsToDraw(Options.ClipRect, elements);
    for (TYClass_GraphicElementar* element : elements) {
        try {
            element->CheckDraw(&DC, nullptr, World, Options);
        } catch (...) {
            QStringList lines;
            GetQuarvoErrorLines(std::current_exception(), lines);
            // All lines of one element's error become a single line that starts with its class
            // name. Two elements of the same class with the same error therefore share one entry.
            const QString line =
                element->GetUserClassName() + QStringLiteral(": ") + lines.join(QLatin1Char(' '));
            if (!FPaintErrors.contains(line)) FPaintErrors << line;
            const TIntRect& r = element->Runtime.ExtR;
            // The corners are converted one by one and then put in order, so the cross is right
            // even when a world axis runs against the device axis.
            const QRect device = QRect(QPoint(World.ConWX(r.Left), World.ConWY(r.Top)),
                                       QPoint(World.ConWX(r.Right), World.ConWY(r.Bottom)))
                                     .normalized();
            // The elements still to come draw with the same painter, so the red pen must not stay
            // set.
            Painter.save();
            Painter.setPen(QPen(Qt::red, 2));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRect(device);
            Painter.drawLine(device.topLeft(), device.bottomRight());
            Painter.drawLine(device.topRight(), device.bottomLeft());
            Painter.restore();
        }
    }
}

// Area is in viewport pixels. The world is set up first, because both the clip rectangle and all
// drawing below are computed from FScreenWorld.
void TYGPaintForm::PaintDocument(QPainter& Painter, const QRect& Area)
{
    SetupScreenWorld();
    TQuarvoPainterDC dc(Painter, YLDT_Screen, true);
    const QSize dpi(dc.DpiX(), dc.DpiY());
    // The shared text advances were measured for one resolution and are kept from paint to paint.
    // When the resolution changes they no longer fit and are collected anew.
    if (dpi != FScreenAdvancesDpi) {
        FScreenAdvances.clear();
        FScreenAdvancesDpi = dpi;
    }
    dc.ShareAdvances(FScreenAdvances);
    TYL_DrawOptions options;
    // Fills in the general options first, so the assignments after it have the last word.
    InitDrawOptions(FGraphic->ActLayer(), options);
    options.OutDest = YLDT_Screen;
    options.NoDataScreen = true;
    options.NoDataOther = false;
    options.DrawGroup = true;
    options.DrawEmptyFrames = true;
    options.OnlyLayer = -1;
    options.UsePrj = true;
    // A document that cannot be edited hides its groups. A sample description layout also hides
    // empty frames and turns NoDataScreen off. The nodes of polylines are left to the remaining
    // case, and there only when the editor option asks for them.
    if (!FGraphic->CanEdit())
        options.DrawGroup = false;
    else if (FGraphic->IsSampleDescriptionLayout()) {
        options.NoDataScreen = false;
        options.DrawGroup = false;
        options.DrawEmptyFrames = false;
    } else if (GraphicEditorOptions().ShowPolyPoints)
        options.PolyKnoten = true;
    // Only what the event needs: the visible world, narrowed to the
    // rectangle to repaint.
    TIntRect visible;
    GetVisRectWorld(visible);
    // Rounded outwards and widened by one unit, so no element at the border is missed. A left edge
    // at 99.6 becomes 98 and a right edge at 250.2 becomes 252. The 1 added to right() is needed
    // because QRect counts its last pixel as inside.
    const qint32 x1 = qint32(std::floor(FScreenWorld.ConXW(Area.left()))) - 1;
    const qint32 x2 = qint32(std::ceil(FScreenWorld.ConXW(Area.right() + 1))) + 1;
    const qint32 y1 = qint32(std::floor(FScreenWorld.ConYW(Area.top()))) - 1;
    const qint32 y2 = qint32(std::ceil(FScreenWorld.ConYW(Area.bottom() + 1))) + 1;
    options.ClipRect =
        TIntRect{std::max(visible.Left, std::min(x1, x2)), std::max(visible.Top, std::min(y1, y2)),
                 std::min(visible.Right, std::max(x1, x2)), std::min(visible.Bottom, std::max(y1, y2))};
    try {
        FGraphic->CheckLegendCalcDraw();
        DrawElementsGuarded(dc, Painter, FScreenWorld, options);
        // Drawn after the elements, so the marks lie on top of them.
        GraphicEditing(*FGraphic).DrawTheSelection(&dc, &FScreenWorld);
        // Node editing shows the nodes in place of the selection marks.
        if (YLObjType == YLOT_PolyEdit)
            GraphicEditing(*FGraphic).ShowPolyPoints(&dc, &FScreenWorld, true, options.PolyKnoten);
        // The layers the section tool picked, inverted over the page.
        GraphicEditing(*FGraphic).ShowSelectedSectionToolLayers(dc, FScreenWorld);
    } catch (...) {
        // Errors of single elements have been caught before; what arrives here comes from the
        // legend, the selection, the nodes or the section tool. It ends the rest of this block,
        // and each line is kept as its own entry.
        QStringList lines;
        GetQuarvoErrorLines(std::current_exception(), lines);
        for (const QString& line : lines)
            if (!FPaintErrors.contains(line)) FPaintErrors << line;
    }
    // Stands after the try block, so the page is outlined even when something above failed.
    dc.SelectPen(TQuarvoPen::Cosmetic(PS_SOLID, kWinBlack));
    FScreenWorld.DrawWorldPage(dc);
}

void TYGPaintForm::paintEvent(QPaintEvent* Event)
{
    // Nothing may leave a paint: every error becomes a line shown once.
    try {
        SetProcessingToken(true, FProcessingToken);
        // Takes back the processing token on every way out, including the early return below and
        // an exception.
        struct TTokenGuard {
            QString& Token;
            ~TTokenGuard() { SetProcessingToken(false, Token); }
        } guard{FProcessingToken};
        // The viewport paints all its pixels itself: Qt fills nothing before.
        QPainter painter(viewport());
        // Without a document, or while it is being taken out of the window, just the background is
        // painted. This way out also skips the posting of errors and the refresh message.
        if (!FGraphic || FGraphic->HasGraphicState(gsta_InRemoveFromUI)) {
            painter.fillRect(Event->rect(), viewport()->palette().brush(viewport()->backgroundRole()));
            return;
        }
        if (!FDragImage.isNull()) {
            // A drag: the cached page with the feedback drawn on it.
            if (!FDragImage.rect().contains(Event->rect())) painter.fillRect(Event->rect(), Qt::white);
            painter.drawImage(Event->rect(), FDragImage, Event->rect());
        } else {
            painter.fillRect(Event->rect(), Qt::white);
            PaintDocument(painter, Event->rect());
        }
        // Painted over the cached page as well as over a fresh one, which is why a drag can change
        // its feedback without drawing the elements again.
        PaintOverlays(painter);
        PaintPropertyFeedback(painter);
        if (CurrentQVLayout && DrawCalculationHint) PaintCalculationHint(painter);
    } catch (...) {
        QStringList lines;
        GetQuarvoErrorLines(std::current_exception(), lines);
        for (const QString& line : lines)
            if (!FPaintErrors.contains(line)) FPaintErrors << line;
    }
    // The flag keeps a series of paints from queuing several events; customEvent takes it back.
    // Opening the dialog right here would run an event loop inside the paint.
    if (!FPaintErrors.isEmpty() && !FPaintErrorsPosted) {
        FPaintErrorsPosted = true;
        QCoreApplication::postEvent(this, new QEvent(kShowPaintErrors));
    }
    PostMessage(grfmsg_RefreshProps, 7);
}

void TYGPaintForm::PaintCalculationHint(QPainter& Painter)
{
    // The quick-view layout waits for F5: one line at the top of the view.
    QFont font = Painter.font();
    font.setPointSize(9);
    Painter.setFont(font);
    Painter.setPen(QColor(0x20, 0x60, 0xB5));
    const QString text = GetResString(1922) + QLatin1Char(' ') + GetResString(1926);
    const QRect client = viewport()->rect();
    // The rectangle starts 5 pixels below the top edge, has the height of one line and the full
    // width of the view, in which the text is centred.
    Painter.drawText(QRect(client.left(), client.top() + 5, client.width(), Painter.fontMetrics().height()),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
}

void TYGPaintForm::customEvent(QEvent* Event)
{
    if (Event->type() == kShowPaintErrors) {
        // Taken back before the dialog opens, so a paint that fails while it is open can post its
        // errors again.
        FPaintErrorsPosted = false;
        ShowPaintErrors();
        return;
    }
    QAbstractScrollArea::customEvent(Event);
}

void TYGPaintForm::ShowPaintErrors()
{
    const QString text = FPaintErrors.join(QLatin1Char('\n'));
    // Emptied before the dialog, because paints behind it add to the same list.
    FPaintErrors.clear();
    // The same errors on every later paint are not shown again.
    if (text.isEmpty() || text == FShownPaintErrors) return;
    // Only the text shown last is remembered, and it is set before the dialog opens so that paints
    // behind it do not bring the same message again. If errors A, B and A follow one another, A is
    // shown twice.
    FShownPaintErrors = text;
    ShowMessageDlg(text, GetResString(3606), mtError);
}

// ---- Printing -----------------------------------------------------------------------------------

void TYGPaintForm::ExecutePrint()
{
    if (!Graphic_CanPrint()) return;
    // The global printer is used when there is one. Otherwise a printer of its own lives until the
    // end of this method.
    TQuarvoPrinter* global = QuarvoPrinter();
    std::unique_ptr<TQuarvoPrinter> own;
    if (!global) own = std::make_unique<TQuarvoPrinter>();
    TQuarvoPrinter& printer = global ? *global : *own;
    const qint32 activePage = FGraphic->ActivePage();
    printer.Title = QStringLiteral("Quarvo-System");
    printer.Printer().setDocName(printer.Title);
    // Puts the active page, the page data and the print counter back however the method ends:
    // after printing, after a refused dialog or through an exception. The graphic is asked for
    // again at that time and may be missing.
    struct TRestore {
        TYGPaintForm& Form;
        qint32 Page;
        ~TRestore()
        {
            if (TYClass_Graphic* g = Form.YGraphic()) {
                GraphicEditing(*g).SetActiveGraphPage(Page);
                g->SetGRLPagesC();
                g->PrintPageCounter = 1;
            }
        }
    } restore{*this, activePage};
    const qint32 pages = FGraphic->PageCount();
    // Leaving here is possible without closing anything, since BeginDoc has not been called yet.
    if (!printer.GetPrinterDialogParams(pages, pages)) return;
    // The page size has to be known to the printer before the document begins.
    printer.SetPageParams(FGraphic->GetPageSizeX(), FGraphic->GetPageSizeY());
    printer.BeginDoc();
    FGraphic->PrintPageCounter = 1;
    try {
        {
            TQuarvoActionScope progress(true, 1682, 2, ydaOpt_AllowCancel);
            // The block around the call ends the progress display before the printer document is
            // closed or dropped.
            FGraphic->PrintGraph(printer);
        }
    } catch (...) {
        // A cancelled print is dropped, while after another error the document is closed normally.
        // The error then goes on to the caller, with the printer document already finished.
        if (QuarvoActionCancelled())
            printer.AbortDOC();
        else
            printer.EndDoc();
        throw;
    }
    if (QuarvoActionCancelled())
        printer.AbortDOC();
    else
        printer.EndDoc();
}

// ---- Layout lists -------------------------------------------------------------------------------

void TYGPaintForm::InitLayoutListPage(const QString& FileName, const QByteArray* Stream, QObject* Window,
                                      qint32 LayoutNr)
{
    // A list that is already open under the same file is used again, and a given stream is then
    // not read. Moving between layouts of one file so keeps the changes in its list.
    if (!FLayoutList || !SameFile(FLayoutList->GetClassFileName(), FileName)) {
        // Loaded into a new list, bound only when it loaded.
        QuarvoPtr<TYClass_LayoutList> list = TY_Quarvo::CreateRoot<TYClass_LayoutList>();
        if (Stream) {
            // A stream carries no file name, so the list is given the one it belongs to.
            // IsDefaultList and the comparison above depend on it.
            TQuarvoStream stream(*Stream);
            list->LoadQuarvoClassFromStream(stream);
            list->SetClassFileName(FileName);
        } else {
            list->LoadFromFile(FileName);
        }
        // An empty list is refused before the current document is released, so a failed opening
        // leaves the surface as it was.
        if (list->LayoutCount() == 0) throw EQuarvoError::CreateResFmt(1590, {FileName});
        // The bound layout can belong to the old list, so it is let go before the list is
        // replaced.
        GraphToNull();
        FLayoutList = std::move(list);
    }
    // Also covers the list that was used again, which did not pass the check above.
    if (FLayoutList->LayoutCount() == 0) throw EQuarvoError::CreateResFmt(1590, {FileName});
    // A negative number counts as 0, so -1 asks for the layout with the ID 0.
    TYClass_Graphic* layout = FLayoutList->GetLayoutByLListID(quint16(std::max(0, LayoutNr)), true);
    BindGraphic(nullptr, layout);
    SetMsgWinHandle(Window);
    GraphicEditing(*FGraphic).G4_ResetAllSelection();
    FGraphic->LoadUsedSgnTabs(QString());
    ZoomToPage();
    EnableBackSteps();
    // Takes the ID from the layout that was found, not from the number asked for.
    FLayoutList->ActLayoutNumb = layout->LListID();
    CheckIsReport(layout->LListID());
}

void TYGPaintForm::ChangeLayout(qint32 NewLayoutNumb, QObject* Window)
{
    if (!FLayoutList) return;
    TYClass_Graphic* layout = FLayoutList->GetLayoutByLListID(quint16(std::max(0, NewLayoutNumb)), true);
    if (!layout) return;
    // The mark of the layout being left passes to the list. Otherwise the change would be
    // forgotten once another layout is bound, and CanClosePage would see nothing unsaved.
    if (FGraphic && FGraphic->IsBadGraph) FLayoutList->BadLayoutList = true;
    // Clears the data from the first frame of the layout being left, while that layout is still
    // bound.
    SetObjectToFirstFrame(nullptr);
    BindGraphic(nullptr, layout);
    GraphicEditing(*FGraphic).G4_ResetAllSelection();
    FGraphic->LoadUsedSgnTabs(QString());
    SetMsgWinHandle(Window);
    EnableBackSteps();
    FLayoutList->ActLayoutNumb = layout->LListID();
    // The number is remembered for the default list alone; other lists do not change what is
    // stored.
    if (IsDefaultList())
        RegWriteInteger(kLayoutListKey, kLayoutListSection, QStringLiteral("Index"), NewLayoutNumb);
}

void TYGPaintForm::SetNewLayout(qint32 NewLayoutNumb, TY_Quarvo* Object)
{
    // The layout has to change first, because the object is meant for the first frame of the new
    // one. The mark of the previous layout has by then passed to the list, so clearing IsBadGraph
    // afterwards does not lose it.
    ChangeLayout(NewLayoutNumb, FMsgWin);
    SetObjectToFirstFrame(Object);
    if (FGraphic) FGraphic->IsBadGraph = false;
    ZoomToPage();
}

void TYGPaintForm::SetObjectToFirstFrame(TY_Quarvo* Object)
{
    if (!FGraphic) return;
    {
        // Progress is shown for connecting an object, not for clearing the frame with a null
        // object.
        TQuarvoActionScope progress(Object != nullptr, 1494, 100, ydaOpt_AllowCancel);
        // Binding an object keeps the document as saved: what changed is
        // the data shown, not the layout.
        const bool bad = FGraphic->IsBadGraph;
        // An installed document hook does the whole work, including any recalculation. Without it
        // the first object frame is connected or cleared here, and nothing happens when the layout
        // has none.
        if (IQuarvoGraphicEditorDocuments* documents = QuarvoGraphicEditorDocuments()) {
            documents->SetObjectToFirstFrame(*FGraphic, Object);
        } else if (auto* frame = dynamic_cast<TYClass_GraphicGroup*>(
                       GraphicEditing(*FGraphic).G4_GetFirstGroupByType(kYLOT_ObjectFrames))) {
            if (Object)
                frame->DATA_ConnectDataClassCalc(Object, nullptr, 0);
            else
                frame->DATA_Clear(false);
            FGraphic->CalcAllDraw();
        }
        FGraphic->IsBadGraph = bad;
    }
    FullScreenRedraw();
}

void TYGPaintForm::SetLayoutListFileName(const QString& Name)
{
    if (FLayoutList) FLayoutList->SetClassFileName(Name);
}

void TYGPaintForm::StoreLayoutList(const QString& FileName)
{
    if (!FLayoutList) return;
    // The default list saved under another name stays the default: asked
    // before the list takes the new name.
    const bool wasDefault = IsDefaultList();
    // Saving comes first: if it throws, the old name and the marks for unsaved changes remain.
    FLayoutList->SaveToFileExt(FileName);
    FLayoutList->SetClassFileName(FileName);
    FLayoutList->BadLayoutList = false;
    if (FGraphic) FGraphic->IsBadGraph = false;
    // A list also becomes the stored default when its new file name is that of a default list,
    // whatever it was before.
    if (wasDefault || TYClass_Graphic::IsDefaultLayoutList(FileName))
        RegWriteString(kLayoutListKey, kLayoutListSection, QStringLiteral("Default"), FileName);
}

bool TYGPaintForm::IsSystemGLL() const
{
    TYClass_QuarvoConfig* config = QuarvoConfig();
    return FLayoutList && config && config->ConfigSystem() &&
           config->ConfigSystem()->FileIsSystemLayoutList(FLayoutList->GetClassFileName());
}

bool TYGPaintForm::IsDefaultList() const
{
    if (!FLayoutList) return false;
    // Read from the stored settings at each call, so a default changed in the meantime counts at
    // once.
    const QString stored =
        RegReadString(kLayoutListKey, kLayoutListSection, QStringLiteral("Default"), QString());
    return SameFile(stored, FLayoutList->GetClassFileName());
}

bool TYGPaintForm::CanClosePage() const
{
    // A system list can be closed even with changes. For another list neither the list nor the
    // bound graphic may be marked as changed, and without a list the graphic alone decides.
    if (FLayoutList) return IsSystemGLL() || (!FLayoutList->BadLayoutList && !Graphic_BadGraph());
    return !Graphic_BadGraph();
}

QString TYGPaintForm::GetShortPageName() const
{
    if (FLayoutList && !FLayoutList->GetClassFileName().isEmpty())
        return QFileInfo(FLayoutList->GetClassFileName()).completeBaseName();
    return GetGraphicShortFileName();
}
