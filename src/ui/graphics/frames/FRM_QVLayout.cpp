/*
 * Shows a quick-view layout in the property panel: its list of objects, its output destination
 * and, stacked below, one sub-frame per quick setting of its graphic. Binding an object builds the
 * sub-frames and fixes the heights; filling the edits later loads the list and fills each
 * sub-frame. Clicks, selections and drops change the layout or its object list first and then post
 * a change code to the handler, and only afterwards are the buttons set again. List work can be
 * barred by the graphic, a flag that buttons, handlers and drops all test. A save frame, an error
 * frame for layouts that failed to load and a frame with the quick settings alone complete the
 * set.
 */
#include "ui/graphics/frames/FRM_QVLayout.h"

#include "core/TY_QuarvoDialogs.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/helpers/Quarvo_ActionWindow.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TYClass_GraphicPage.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/operations/TQuarvoGraphicOperations.h"
#include "graphics/quickview/TQuarvoGraphicQuickView.h"
#include "graphics/quickview/TYClass_GraphicQVConfig.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "model/queries/object/TYClass_YQResult.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/main/TYOM_Elementar.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QResizeEvent>

QUARVO_FRAME_IMPL(TFRM_QVC_SaveSettings)
QUARVO_FRAME_IMPL(TYFRM_QVLayout)
QUARVO_FRAME_IMPL(TYFRM_QVErrorLayout)
QUARVO_FRAME_IMPL(TYFRM_GraphicQVConfig)

namespace {

const QString kNoQuickSettings = QStringLiteral("There are no quick settings defined for this layout.");

// One sub-frame below the last: named after its object's class, bound with
// the handler, as wide as the panel; the panel ends at its bottom.
TY3PropertyFrame* AddSubFrame(const TQuarvoFrameClass& FrameClass, TY_Quarvo* Object, QWidget* Panel,
                              QObject* FrameHandler, int& Top, TQVSubFrames& SubFrames)
{
    TY3PropertyFrame* frame = TY3PropertyFrame::CreatePropertySubFrame(
        FrameClass, Panel, QStringLiteral("SubFrame") + Object->ClassName(), 0, Top);
    // Bound before the height is read, because binding may size a frame to its content or to
    // nothing, as the frames further down do.
    frame->SetPropertyClassObject(Object, FrameHandler);
    frame->resize(Panel->width(), frame->height());
    Top += frame->height();
    SubFrames << frame;
    // The panel grows with each frame, so after the last one its height is the bottom of the
    // stack.
    Panel->resize(Panel->width(), frame->y() + frame->height());
    frame->show();
    return frame;
}

}  // namespace

// Puts a 3 pixel line at Top and moves Top past it. With a first frame 50 high, the line lies at
// 50 and the next frame starts at 53. The panel's height is left alone: the frame added next sets
// it.
void AddSubFrameSeparator(QWidget* Panel, int Index, int& Top)
{
    auto* bevel = new TQuarvoBevel(Panel);
    bevel->setObjectName(QStringLiteral("_BV") + QString::number(Index));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(0, Top, Panel->width(), 3);
    bevel->show();
    Top += 3;
}

// Stacks the frames in a fixed order: paper sizes, unit systems, then the graphic's own quick
// settings. Top comes in as the first free position and goes out as the next one, so a caller can
// add more below. The frames are only created and bound here; the caller fills them with
// SetupEdits. The result tells whether work on the object list is barred.
bool BuildQuickSettingsSubFrames(TYClass_Graphic& Graphic, QWidget* Panel, QObject* FrameHandler, int& Top,
                                 TQVSubFrames& SubFrames, const TQuarvoFrameClasses& Registry)
{
    if (TYClass_PageParams* page = Graphic.GraphicPage()->PageParams(); page && page->AllowQuickConfig())
        if (TYClass_PaperSizes* sizes = page->PaperSizes()) {
            // Shown as the quick view's choice: the list then names the
            // quick setting's frame, whose going clears the mark again.
            sizes->IsQVC = true;
            if (const TQuarvoFrameClass* f = Registry.FindClass(sizes, sizes))
                AddSubFrame(*f, sizes, Panel, FrameHandler, Top, SubFrames);
        }
    // Like the page, the unit systems appear only if they allow quick configuration; neither gets
    // a separator line.
    if (TYClass_GraphicUnitSystems* units = Graphic.GraphicUnitSystems(); units && units->AllowQuickConfig())
        if (const TQuarvoFrameClass* f = Registry.FindClass(units, units))
            AddSubFrame(*f, units, Panel, FrameHandler, Top, SubFrames);
    if (TYClass_GraphicQVConfig* config = QViewConfig(Graphic))
        if (TYClass_QVConfigs* classes = config->QVConfigs())
            for (int i = 0; i < classes->Count(); ++i) {
                // A setting that is no TY_Quarvo, or for which the registry knows no frame, is
                // skipped without leaving a gap or a line.
                TY_Quarvo* setting = AsQuarvo(classes->Items().at(i));
                const TQuarvoFrameClass* f = setting ? Registry.FindClass(setting, setting) : nullptr;
                if (!f) continue;
                // A line goes above a setting only when something already stands over it, so the
                // stack never starts with one. The name takes the setting's index, so it stays
                // unique even when settings are skipped.
                if (!SubFrames.isEmpty()) AddSubFrameSeparator(Panel, i, Top);
                AddSubFrame(*f, setting, Panel, FrameHandler, Top, SubFrames);
            }
    return GraphicOperations(Graphic).DisableMFrameObjektListWork();
}

bool BuildQuickSettingsSubFrames(TYClass_Graphic& Graphic, QWidget* Panel, QObject* FrameHandler, int& Top,
                                 TQVSubFrames& SubFrames)
{
    // The usual case, with the program-wide registry; the other overload lets a caller bring its
    // own.
    return BuildQuickSettingsSubFrames(Graphic, Panel, FrameHandler, Top, SubFrames, QuarvoFrameClasses());
}

// Decides for both the drag feedback and the drop itself, so the cursor never promises a drop that
// is then refused for another reason. Control must be held, the source must be one of the
// program's tree views, and its selected node must agree to be dropped on a layout. Null means no
// drop.
TYOM_Elementar* QVLayoutDropNode(bool ListWorkAllowed, QObject* Source, Qt::KeyboardModifiers Modifiers)
{
    if (!ListWorkAllowed || !(Modifiers & Qt::ControlModifier)) return nullptr;
    const auto* tree = qobject_cast<const TQuarvoTreeView*>(Source);
    if (!tree) return nullptr;
    auto* node = dynamic_cast<TYOM_Elementar*>(tree->SelectedObjectClass(TYOM_Elementar::QClass));
    return node && node->CanDragDrop(tyomdd_QVLayout) ? node : nullptr;
}

// ---- Save frame -----------------------------------------------------------------------------------

TFRM_QVC_SaveSettings::TFRM_QVC_SaveSettings(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 86);
    PNCaption = new TQuarvoCaptionPanel(panel);
    PNCaption->setObjectName(QStringLiteral("PNCaption"));
    PNCaption->setGeometry(0, 4, 260, 48);
    PNCaption->SetHAlignment(Qt::AlignLeft);
    PNCaption->SetVAlignment(Qt::AlignTop);
    PNCaption->SetWordWrap(true);
    PNCaption->SetTextOffsets(8, 0);
    PNCaption->SetCaption(QStringLiteral(
        "Use the button <Save> to permanently keep the changes made to the quick settings in the layout."));
    BTSave = new TQuarvoButton(panel);
    BTSave->setObjectName(QStringLiteral("BTSave"));
    BTSave->setGeometry(8, 56, 90, 24);
    BTSave->setText(GetResString(1374));
    connect(BTSave, &QPushButton::clicked, this, [this] {
        // The frame saves nothing itself: it posts the code, and the handler does the work.
        if (!FInSetup) PropertyChange(GrfQuickViewChange::SaveWork);
    });
}

TYClass_Graphic* TFRM_QVC_SaveSettings::Graphic() const
{
    auto* layout = QuarvoCast<TYClass_QVLayout>(FPropQuarvo);
    return layout ? layout->Graphic() : nullptr;
}

void TFRM_QVC_SaveSettings::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class stores the object first, since Graphic() reads it from there.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    TYClass_Graphic* graphic = Graphic();
    TYClass_GraphicQVConfig* config = graphic ? QViewConfig(*graphic) : nullptr;
    // Write-protected quick settings are never saved into the layout.
    if (config && config->SaveQVWriteProtect()) {
        // Height 0 as well as hidden: the layout frame adds this frame's height to its stack, so a
        // hidden one must take no room.
        resize(width(), 0);
        hide();
    }
}

void TFRM_QVC_SaveSettings::FillEdits()
{
    TYClass_Graphic* graphic = Graphic();
    // The button follows the graphic's flag, so this has to run again whenever the flag may have
    // changed; the layout frame does so on refresh parameter 4.
    BTSave->setEnabled(graphic && graphic->IsBadQVCGraph);
}

void TFRM_QVC_SaveSettings::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    // A frame collapsed to height 0 keeps its panel as it is.
    if (TQuarvoPanel* panel = FindFramePanel(); panel && height() > 0)
        panel->resize(width(), panel->height());
    PNCaption->resize(width(), PNCaption->height());
    // The caption wraps, so its height depends on the new width. It is therefore measured after
    // the width is set, and the button is placed under it last.
    PNCaption->AdjustPanelHeight();
    BTSave->move(BTSave->x(), PNCaption->y() + PNCaption->height() + 4);
}

// ---- Layout frame ---------------------------------------------------------------------------------

TYFRM_QVLayout::TYFRM_QVLayout(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 270, 330);
    SBDelete = GrfSpeedButton(panel, "SBDelete", 8, 4, 1, 0, [this] { DeleteClick(); });
    SBDelete->setToolTip(QStringLiteral("Delete from the list"));
    SBUp = GrfSpeedButton(panel, "SBUp", 36, 4, 10, 3227, [this] { UpClick(); });
    SBDown = GrfSpeedButton(panel, "SBDown", 64, 4, 11, 3228, [this] { DownClick(); });
    SBEdit = GrfSpeedButton(panel, "SBEdit", 92, 4, 3, 3230, [this] { EditClick(); });
    SBPrevious = GrfSpeedButton(panel, "SBPrevious", 184, 4, 21, 0, [this] { PreviousClick(); });
    SBPrevious->setToolTip(QStringLiteral("Previous object(s)"));
    SBNext = GrfSpeedButton(panel, "SBNext", 212, 4, 22, 0, [this] { NextClick(); });
    SBNext->setToolTip(QStringLiteral("Next object(s)"));
    LVObjects = new TQuarvoListView(panel);
    LVObjects->setObjectName(QStringLiteral("LVObjects"));
    LVObjects->setGeometry(8, 32, 254, 120);
    LVObjects->setHeaderHidden(true);
    LVObjects->setRootIsDecorated(false);
    LVObjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LVObjects->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LVObjects->header()->setStretchLastSection(true);
    // Drops reach a scrolling view through its viewport, so the viewport must accept them too, and
    // the event filter sits there rather than on the list.
    LVObjects->setAcceptDrops(true);
    LVObjects->viewport()->setAcceptDrops(true);
    LVObjects->viewport()->installEventFilter(this);
    LBOutput = new TQuarvoLabel(panel);
    LBOutput->setObjectName(QStringLiteral("LBOutput"));
    LBOutput->setGeometry(8, 162, 80, 16);
    LBOutput->setText(GetResStringColon(2613));
    CBOutput = new TQuarvoComboBox(panel);
    CBOutput->setObjectName(QStringLiteral("CBOutput"));
    CBOutput->setGeometry(92, 158, 140, 22);
    // The order matters: OutputChange casts the row straight to TQVLayoutPrintDesc, and the last
    // destination is stored as that number. A new item belongs at the end, in step with the enum.
    CBOutput->addItems({GetResString(2615), QStringLiteral("DXF-File"), GetResString(3611),
                        QStringLiteral("PNG-File"), QStringLiteral("PDF file"), QStringLiteral("EMF file")});
    // No EMF writer exists here: the item keeps its place (the stored
    // destinations count on it) but cannot be chosen.
    CBOutput->setItemData(qvlprd_emf, 0, Qt::UserRole - 1);
    CBOutput->setCurrentIndex(0);
    SBOutput = GrfSpeedButton(panel, "SBOutput", 238, 4, 23, 0, [this] { OutputClick(); });
    SBOutput->move(238, 158);
    SBOutput->setToolTip(GetResString(1704) + QStringLiteral(" / ") + GetResString(2438));
    PNInterfaces = new TQuarvoCaptionPanel(panel);
    PNInterfaces->setObjectName(QStringLiteral("PNInterfaces"));
    PNInterfaces->setGeometry(0, 188, 270, 20);
    PNInterfaces->SetHAlignment(Qt::AlignLeft);
    PNInterfaces->SetTextOffsets(8, 0);
    PNInterfaces->SetCaption(GetResStringColon(3512));
    // Starts with no height and grows as sub-frames are added. LBNoSettings lies in the same place
    // and shows only when there are none.
    PNSubFrames = new TQuarvoPanel(panel);
    PNSubFrames->setObjectName(QStringLiteral("PNSubFrames"));
    PNSubFrames->setGeometry(0, 210, 270, 0);
    LBNoSettings = new TQuarvoLabel(panel);
    LBNoSettings->setObjectName(QStringLiteral("LBNoSettings"));
    LBNoSettings->setGeometry(8, 212, 254, 32);
    LBNoSettings->setWordWrap(true);
    LBNoSettings->setText(kNoQuickSettings);
    // Filling the list also changes its selection; the set-up test keeps that from being taken for
    // a choice of the user.
    connect(LVObjects, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup) ObjectsSelected();
    });
    // The signal activated comes only from the user, not from setCurrentIndex, which is why
    // FillEdits calls OutputChange itself.
    connect(CBOutput, &QComboBox::activated, this, [this](int Item) { OutputChange(Item); });
}

TYFRM_QVLayout::~TYFRM_QVLayout()
{
    // Cut off first, so that nothing the list does while it is taken down calls back into this
    // half-destroyed frame.
    LVObjects->disconnect(this);
    // The objects belong to the query result, not to this frame, and must not keep a connection to
    // a list that is about to go.
    ForgetListItems();
    // The panel frees the sub-frames.
    FSubFrames.clear();
}

// Null when no layout is bound; each caller here tests for it.
TYClass_QVLayout* TYFRM_QVLayout::Layout() const
{
    return QuarvoCast<TYClass_QVLayout>(FPropQuarvo);
}

TYClass_Graphic* TYFRM_QVLayout::Graphic() const
{
    TYClass_QVLayout* layout = Layout();
    return layout ? layout->Graphic() : nullptr;
}

TYClass_YQResultObjects* TYFRM_QVLayout::Objects() const
{
    TYClass_QVLayout* layout = Layout();
    // The objects are asked for only when the layout belongs to a tree; otherwise the list counts
    // as empty.
    TYClass_YQResult* result = layout && layout->OwningTree() ? layout->GetYOMObjects() : nullptr;
    return result ? result->Objects() : nullptr;
}

int TYFRM_QVLayout::ObjectCount() const
{
    TYClass_YQResultObjects* objects = Objects();
    return objects ? objects->Count() : 0;
}

bool TYFRM_QVLayout::HasMFrame() const
{
    TYClass_QVLayout* layout = Layout();
    return layout && layout->HasMFrame();
}

// Undoes the ties that building the list made between the objects and their rows. Only ties to
// this very list are cut, so objects shown in another list view keep theirs. It has to run before
// the list is rebuilt or the objects change hands.
void TYFRM_QVLayout::ForgetListItems()
{
    TYClass_YQResultObjects* objects = Objects();
    if (!objects) return;
    for (TY_Object* o : objects->Items())
        if (TY_Quarvo* item = AsQuarvo(o); item && item->ListViewUI_Handler() == LVObjects->ListViewHandler())
            item->ListViewUI_ClearConnection();
    if (objects->ListViewUI_Handler() == LVObjects->ListViewHandler()) objects->ListViewUI_ClearConnection();
}

void TYFRM_QVLayout::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Must come before the base class takes the new object: Objects() goes through the bound
    // layout, so afterwards the old layout's objects could no longer be reached.
    ForgetListItems();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    int top = 0;
    if (TYClass_Graphic* graphic = Graphic())
        FDisabledListWork =
            BuildQuickSettingsSubFrames(*graphic, PNSubFrames, AParentFrameHandler, top, FSubFrames,
                                        FRegistry ? *FRegistry : QuarvoFrameClasses());
    LBNoSettings->setVisible(FSubFrames.isEmpty());
    if (!FSubFrames.isEmpty()) {
        // The save frame is added only when there is something to save, and always last.
        FSaveFrame = static_cast<TFRM_QVC_SaveSettings*>(TY3PropertyFrame::CreatePropertySubFrame(
            TFRM_QVC_SaveSettings::QFrameClass, PNSubFrames, QStringLiteral("SubFrameSaveQVC"), 0, top));
        FSaveFrame->resize(PNSubFrames->width(), FSaveFrame->height());
        // Bound before its height is added to top, because write-protected settings shrink it to
        // 0.
        FSaveFrame->SetPropertyClassObject(AProperty, AParentFrameHandler);
        FSubFrames << FSaveFrame;
        if (!FSaveFrame->isHidden()) FSaveFrame->show();
        top += FSaveFrame->height();
        PNSubFrames->resize(PNSubFrames->width(), top);
    }
    // The frame ends 4 pixels below whichever part is shown. With the positions from the
    // constructor that is 212 + 32 + 4 = 248 without settings, and 210 + 200 + 4 = 414 for
    // sub-frames 200 high.
    const int bottom = FSubFrames.isEmpty() ? LBNoSettings->y() + LBNoSettings->height() + 4
                                            : PNSubFrames->y() + PNSubFrames->height() + 4;
    if (TQuarvoPanel* panel = FindFramePanel()) panel->resize(panel->width(), bottom);
    resize(width(), bottom);
}

void TYFRM_QVLayout::BuildObjectList()
{
    ForgetListItems();
    if (TYClass_YQResultObjects* objects = Objects())
        objects->ListViewUI_Build(LVObjects->ListViewHandler());
    else
        LVObjects->clear();
}

void TYFRM_QVLayout::FillEdits()
{
    BuildObjectList();
    // After the list is built, since the buttons depend on its count and selection.
    SetStatus();
    for (TY3PropertyFrame* f : FSubFrames)
        f->SetupEdits();
    int item = 0;
    if (TYClass_QVLayout* layout = Layout(); layout && layout->OwningTree())
        item = int(layout->OwningTree()->LastPrintDest);
    // A stored destination outside the list falls back to the first item.
    if (item < 0 || item >= CBOutput->count()) item = 0;
    CBOutput->setCurrentIndex(item);
    // Called by hand to hand the destination to the layout and set the button's icon.
    OutputChange(item);
}

// Sets all buttons from the present state; to be called after anything that changes the objects,
// the selection or the start index.
void TYFRM_QVLayout::SetStatus()
{
    TYClass_QVLayout* layout = Layout();
    const int count = ObjectCount();
    const bool selected = LVObjects->GetFirstSelected() != nullptr;
    const bool listWork = !FDisabledListWork;
    const bool mframe = HasMFrame();
    SBDelete->setEnabled(listWork && selected);
    SBUp->setEnabled(listWork && selected && count > 1);
    SBDown->setEnabled(listWork && selected && count > 1);
    // Needs no selection, as the dialog works on the whole collection, but at least two objects.
    SBEdit->setEnabled(listWork && count > 1);
    // Paging applies only to layouts without an MFrame. With 5 objects and 2 per page the starts
    // are 0, 2 and 4: at 2, 2 + 2 < 5 still allows Next; at 4, 4 + 2 is past 5 and Next is off.
    SBPrevious->setEnabled(layout && count > 0 && !mframe && layout->ObjectStartIndex >= 1);
    SBNext->setEnabled(layout && count > 0 && !mframe &&
                       layout->ObjectStartIndex + layout->SingleFrameCount < count);
    SBOutput->setEnabled(count > 0);
}

void TYFRM_QVLayout::ObjectsSelected()
{
    TYClass_QVLayout* layout = Layout();
    if (FInSetup || !layout) return;
    // Before the early returns below, because the buttons follow the selection in every kind of
    // layout.
    SetStatus();
    // With an MFrame the selection does not move the page: the selected object's identity goes to
    // the graphic, and a redraw is posted.
    if (HasMFrame()) {
        if (TYClass_Graphic* graphic = Graphic()) {
            auto* object = QuarvoCast<TYClass_YQResultObject>(TQuarvoListView::ItemObjectClass(
                LVObjects->GetFirstSelected(), TYClass_YQResultObject::QClass));
            if (object) GraphicQuickView(*graphic).QView_SetSelectedObjectIDsToMFrames(object->ObjectIdent());
        }
        PropertyChange(GrfQuickViewChange::RedrawSequences);
        return;
    }
    // With several objects per page one row cannot stand for the page, so only the Previous and
    // Next buttons move it.
    if (layout->SingleFrameCount > 1) return;
    const int index = LVObjects->GetFirstSelectedIndex();
    // The signal can come again with the same first row; without this test each would post another
    // change. An empty selection is remembered as -1, so choosing the same row after it counts as
    // new.
    if (index == FLastSingleSelectedIndex) return;
    FLastSingleSelectedIndex = index;
    if (index == -1) return;
    layout->ObjectStartIndex = index;
    PropertyChange(GrfQuickViewChange::Objects);
    SetStatus();
}

void TYFRM_QVLayout::PreviousClick()
{
    TYClass_QVLayout* layout = Layout();
    if (!layout) return;
    // Held at 0 when the start is not a multiple of the page: from 1 with 2 per page it would be
    // -1.
    layout->ObjectStartIndex = std::max(0, layout->ObjectStartIndex - layout->SingleFrameCount);
    PropertyChange(GrfQuickViewChange::Objects);
    SetStatus();
}

void TYFRM_QVLayout::NextClick()
{
    TYClass_QVLayout* layout = Layout();
    if (!layout) return;
    // Has no bound of its own; SetStatus keeps the button off when no further page exists.
    layout->ObjectStartIndex += layout->SingleFrameCount;
    PropertyChange(GrfQuickViewChange::Objects);
    SetStatus();
}

void TYFRM_QVLayout::DeleteClick()
{
    TYClass_YQResultObjects* objects = Objects();
    // The conditions behind the button are tested again, so the question never appears without
    // something to delete.
    if (!objects || FDisabledListWork || !LVObjects->GetFirstSelected()) return;
    if (AskMessageDlg(GetResString(1717) + QLatin1Char('?'), GetResString(1732),
                      MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo, mtConfirmation) != mrYes)
        return;
    // Posted only if the deletion reports a change; the same holds for moving up and down.
    if (objects->ListViewUI_DeleteItems()) PropertyChange(GrfQuickViewChange::ObjectsFromStart);
    SetStatus();
}

void TYFRM_QVLayout::UpClick()
{
    TYClass_YQResultObjects* objects = Objects();
    if (objects && !FDisabledListWork && objects->ListViewUI_UpItems(LVObjects->GetFirstSelectedIndex()))
        PropertyChange(GrfQuickViewChange::ObjectsFromStart);
    SetStatus();
}

void TYFRM_QVLayout::DownClick()
{
    TYClass_YQResultObjects* objects = Objects();
    // Moving down starts from the first row that is not selected, whereas moving up starts from
    // the first selected one.
    if (objects && !FDisabledListWork && objects->ListViewUI_DownItems(LVObjects->GetFirstUnSelectedIndex()))
        PropertyChange(GrfQuickViewChange::ObjectsFromStart);
    SetStatus();
}

void TYFRM_QVLayout::EditClick()
{
    TYClass_YQResultObjects* objects = Objects();
    if (!objects || FDisabledListWork) return;
    // The dialog lies over this frame, 5 pixels inside each edge: a frame 270 wide gives a dialog
    // 260 wide.
    const QPoint at = mapToGlobal(QPoint(5, 5));
    // The dialog may reorder or remove objects, so their ties to the rows are cut first. Both ways
    // out must therefore build the list again, a cancel too.
    ForgetListItems();
    if (EditCollectionDlg(objects, at, width() - 10, height() - 10)) {
        SetupEdits();
        PropertyChange(GrfQuickViewChange::ObjectsFromStart);
    } else {
        // Under the set-up guard, so that the rebuilt selection is not taken for the user's.
        InSetupGuard([&] { BuildObjectList(); });
    }
    SetFocusToTreeView();
}

void TYFRM_QVLayout::OutputChange(int Item)
{
    TYClass_QVLayout* layout = Layout();
    // A combo box without a current item reports -1, which is no destination.
    if (!layout || Item < 0) return;
    // Applied in set-up too: the destination of the last layout is taken.
    const auto destination = TQVLayoutPrintDesc(Item);
    layout->SetOutputDestination(destination);
    FOutputGlyph = destination == qvlprd_printer ? 23 : 43;
    SBOutput->setIcon(QuarvoGlyphPairIcon(FOutputGlyph));
    // Kept in the tree, from where FillEdits reads it for the next layout shown.
    if (TYClass_QVLayouts* tree = layout->OwningTree()) tree->LastPrintDest = destination;
}

void TYFRM_QVLayout::OutputClick()
{
    if (!FInSetup) PropertyChange(GrfQuickViewChange::Print);
}

bool TYFRM_QVLayout::DropNode(QObject* Source, Qt::KeyboardModifiers Modifiers)
{
    TYOM_Elementar* node = QVLayoutDropNode(!FDisabledListWork, Source, Modifiers);
    TYClass_QVLayout* layout = Layout();
    TYClass_YQResult* result = layout && layout->OwningTree() ? layout->GetYOMObjects() : nullptr;
    // Nothing has been touched up to here, so a refused drop leaves list and connections as they
    // were.
    if (!node || !result) return false;
    {
        // Stopped also when adding fails; a cancel keeps what was added.
        TQuarvoActionScope progress(true, 2393, 0, ydaOpt_AllowCancel);
        // The ties are cut before the result grows; the list is built again once the progress
        // scope has closed.
        ForgetListItems();
        node->AddObjectsToQueryResult(result, true);
    }
    InSetupGuard([&] { BuildObjectList(); });
    SetStatus();
    PropertyChange(GrfQuickViewChange::ObjectsFromStart);
    return true;
}

// Takes the drag events before the list's own handling sees them; returning true ends them here,
// whether accepted or not.
bool TYFRM_QVLayout::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LVObjects->viewport()) {
        switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // The enter event derives from the move event, so one cast serves both. The test runs
            // at each move, so pressing or releasing Control during the drag takes effect.
            auto* drag = static_cast<QDragMoveEvent*>(Event);
            if (QVLayoutDropNode(!FDisabledListWork, drag->source(), drag->modifiers()))
                drag->acceptProposedAction();
            else
                drag->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(Event);
            if (DropNode(drop->source(), drop->modifiers()))
                drop->acceptProposedAction();
            else
                drop->ignore();
            return true;
        }
        default: break;
        }
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// Parameter 3 marks the objects now on the page, parameter 4 fills the save frame again. Whatever
// the parameter, the buttons are set and it is passed on to each sub-frame.
void TYFRM_QVLayout::RefreshPropertyFrameData(int Param)
{
    TY3PropertyFrame::RefreshPropertyFrameData(Param);
    TYClass_QVLayout* layout = Layout();
    if (Param == 3 && layout) {
        // Guarded, as selecting rows would otherwise run ObjectsSelected and post a change in
        // answer to a refresh.
        InSetupGuard([&] {
            for (int i = 0; i < LVObjects->topLevelItemCount(); ++i) {
                const bool shown =
                    i >= layout->ObjectStartIndex && i < layout->ObjectStartIndex + layout->SingleFrameCount;
                // Rows outside the page are unselected in the same pass: start 2 with 2 per page
                // leaves just rows 2 and 3 selected.
                LVObjects->topLevelItem(i)->setSelected(shown);
            }
        });
    } else if (Param == 4 && FSaveFrame) {
        FSaveFrame->SetupEdits();
    }
    SetStatus();
    for (TY3PropertyFrame* f : FSubFrames)
        f->RefreshPropertyFrameData(Param);
}

// ---- Error layout ---------------------------------------------------------------------------------

TYFRM_QVErrorLayout::TYFRM_QVErrorLayout(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 150);
    LBHint = new TQuarvoLabel(panel);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setGeometry(8, 6, 244, 16);
    LBHint->setText(QStringLiteral("This layout cannot be used."));
    LBProblem = new TQuarvoLabel(panel);
    LBProblem->setObjectName(QStringLiteral("LBProblem"));
    LBProblem->setGeometry(8, 28, 244, 16);
    LBProblem->setText(QStringLiteral("Problem:"));
    MEProblem = new QPlainTextEdit(panel);
    MEProblem->setObjectName(QStringLiteral("MEProblem"));
    MEProblem->setGeometry(8, 46, 244, 96);
    // Read-only, yet the text can still be selected and copied.
    MEProblem->setReadOnly(true);
}

// Shows the message the layout kept from loading; without a layout the field is empty.
void TYFRM_QVErrorLayout::FillEdits()
{
    auto* layout = QuarvoCast<TYClass_QVLayout>(FPropQuarvo);
    MEProblem->setPlainText(layout ? layout->LoadException : QString());
}

// ---- The graphic's quick-view configuration -------------------------------------------------------

TYFRM_GraphicQVConfig::TYFRM_GraphicQVConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 270, 40);
    PNSubFrames = new TQuarvoPanel(panel);
    PNSubFrames->setObjectName(QStringLiteral("PNSubFrames"));
    PNSubFrames->setGeometry(0, 0, 270, 0);
    LBNoSettings = new TQuarvoLabel(panel);
    LBNoSettings->setObjectName(QStringLiteral("LBNoSettings"));
    LBNoSettings->setGeometry(8, 4, 254, 32);
    LBNoSettings->setWordWrap(true);
    LBNoSettings->setText(kNoQuickSettings);
}

// Finds the graphic among the parents of the bound object and stacks the same quick settings as
// the layout frame, but without a save frame. The result about list work is not needed, as there
// is no object list here.
void TYFRM_GraphicQVConfig::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    int top = 0;
    if (auto* graphic =
            FPropQuarvo ? QuarvoCast<TYClass_Graphic>(FPropQuarvo->GetParentClass(TYClass_Graphic::QClass))
                        : nullptr)
        BuildQuickSettingsSubFrames(*graphic, PNSubFrames, AParentFrameHandler, top, FSubFrames,
                                    FRegistry ? *FRegistry : QuarvoFrameClasses());
    LBNoSettings->setVisible(FSubFrames.isEmpty());
    // The height of 40 holds the hint (4 + 32 and a margin of 4); otherwise the frame is as high
    // as its stack.
    const int bottom = FSubFrames.isEmpty() ? 40 : PNSubFrames->height();
    if (TQuarvoPanel* panel = FindFramePanel()) panel->resize(panel->width(), bottom);
    resize(width(), bottom);
}

void TYFRM_GraphicQVConfig::FillEdits()
{
    // Binding only created the sub-frames; their values are loaded here.
    for (TY3PropertyFrame* f : FSubFrames)
        f->SetupEdits();
}

void TYFRM_GraphicQVConfig::RefreshPropertyFrameData(int Param)
{
    TY3PropertyFrame::RefreshPropertyFrameData(Param);
    // The parameter goes on unchanged; its meaning is left to each sub-frame.
    for (TY3PropertyFrame* f : FSubFrames)
        f->RefreshPropertyFrameData(Param);
}
