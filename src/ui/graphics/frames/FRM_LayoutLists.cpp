/*
 * Lets the user edit a layout list: its layouts, the named groups of layout IDs, its pictures with
 * a preview, and the choice of the standard list. A frame is bound by SetPropertyClassObject and
 * filled by FillEdits; its button handlers change the model directly, then bring list, tree and
 * buttons up to date. Layouts and pictures keep a connection to their list view, which has to be
 * cleared before the frame is bound to something else or goes away. Group rows carry only captions
 * and correspond to the IDs by position. Rebuilding runs inside InSetupGuard, because the change
 * handlers do nothing while FInSetup is set.
 */
#include "ui/graphics/frames/FRM_LayoutLists.h"

#include "core/EQuarvoError.h"
#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/TQuarvoPainterDC.h"
#include "graphics/basic/TWO_System.h"
#include "graphics/basic/TYL_DrawOptions.h"
#include "graphics/document/TYClass_EmbeddedLayouts.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/TYClass_GraphicExtConfig.h"
#include "graphics/document/elements/TYClass_Picture.h"
#include "graphics/document/layoutlists/TYClass_LayoutList.h"
#include "graphics/document/layoutlists/TYClass_LayoutReferenceList.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoListView.h"
#include "ui/framework/controls/YE_ComCtrlViewHandlers.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_DLG_SelectListViewEntries.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QApplication>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

QUARVO_FRAME_IMPL(TYFRM_LayoutCollection)
QUARVO_FRAME_IMPL(TYFRM_LayoutGroup)
QUARVO_FRAME_IMPL(TYFRM_LayoutListPictures)
QUARVO_FRAME_IMPL(TYFRM_LayoutListPicture)
QUARVO_FRAME_IMPL(TYFRM_LayoutList)

namespace {

// The place in the registry where the standard layout list is remembered. TYFRM_LayoutList reads
// it in FillEdits and writes it in CBStandardClick, so both must use the same key and section.
const QString kLayoutListKey = QStringLiteral("ChildWindows\\GRFMAIN");
const QString kLayoutListSection = QStringLiteral("LayoutList");

// Runs at the end of the scope, also when the body throws.
template <class F>
struct TAtExit {
    F Body;
    // A destructor must not let an exception out, or the program ends, so the body may contain
    // only calls that do not throw.
    ~TAtExit() { Body(); }
};
// Lets the compiler deduce the type of the lambda, which has no name that could be written out.
template <class F>
TAtExit(F) -> TAtExit<F>;

// The common set-up of the three lists in these frames: a flat list without header, several rows
// selectable, and no editing in place, since names are changed in the frames' own edit fields.
TQuarvoListView* NewListView(QWidget* Parent, const QString& Name, int X, int Y, int W, int H)
{
    auto* view = new TQuarvoListView(Parent);
    view->setObjectName(Name);
    view->setGeometry(X, Y, W, H);
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->header()->setStretchLastSection(true);
    return view;
}

// No is the default button, and any result other than Yes counts as a refusal.
bool ConfirmDelete(const QString& Text)
{
    return AskMessageDlg(Text, GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                         mtConfirmation) == mrYes;
}

// The description a layout from a file gets when it has none: the file's
// name without folder and extension.
QuarvoPtr<TYClass_Graphic> LoadLayoutFile(const QString& FileName)
{
    QuarvoPtr<TYClass_Graphic> graphic = TY_Quarvo::CreateRoot<TYClass_Graphic>();
    graphic->LoadFromFileExt(FileName);
    // Only the last extension is dropped: "Plan.v2.ylo" gives the description "Plan.v2". A
    // description stored in the file is kept.
    if (graphic->Description().isEmpty()) graphic->SetDescription(QFileInfo(FileName).completeBaseName());
    return graphic;
}

// The nearest object at or above Object that the tree shows.
TY_Quarvo* ShownNode(TY_Quarvo* Object)
{
    // Climbs through the parents until one has a tree node. The result is null when neither the
    // object nor an ancestor is shown, so callers have to test it.
    while (Object && !Object->TreeViewUI_HasConnection())
        Object = Object->ParentQuarvo;
    return Object;
}

// Cuts the connection between a collection with its items and the given view. Connections to
// another view are left alone, since the same objects may be shown elsewhere. A null collection is
// accepted, which covers a frame that has not been bound yet.
void ForgetItemsOf(TY_Quarvo* Collection, TQuarvoListView* View)
{
    if (!Collection) return;
    for (TY_Object* o : Collection->Items())
        if (TY_Quarvo* item = AsQuarvo(o); item && item->ListViewUI_Handler() == View->ListViewHandler())
            item->ListViewUI_ClearConnection();
    if (Collection->ListViewUI_Handler() == View->ListViewHandler()) Collection->ListViewUI_ClearConnection();
}

// The list's selected rows, ascending.
QList<int> SelectedRows(const TQuarvoListView* View)
{
    // The callers rely on the order: first() is the topmost selected row and last() the lowest,
    // and MoveSelectedEntries compares the rows with ascending positions.
    QList<int> rows;
    for (int i = 0; i < View->topLevelItemCount(); ++i)
        if (View->topLevelItem(i)->isSelected()) rows << i;
    return rows;
}

}  // namespace

TLayoutListFileChooser DefaultLayoutListFileChooser()
{
    return [](const QString& Filters, const QString& DialogKey, QString& FileName) {
        // Clears what the caller's variable held, so the dialog starts without a suggested file.
        FileName.clear();
        return ExecuteOpenDialog(Filters, FileName, DialogKey);
    };
}

// The patterns appear twice in the filter: in brackets as the text the user reads, and after the
// bar as the part that filters.
QString LayoutListPictureFileFilter()
{
    const QString patterns =
        QStringLiteral("*.wmf;*.emf;*.ygf;*.jpeg;*.jpg;*.bmp;*.png;*.tiff;*.ico;*.pcx;*.tif");
    return GetResString(1200) + QStringLiteral(" (") + patterns + QStringLiteral(")|") + patterns;
}

// Moves the selected entries as one block, keeping their order among themselves. Destination is a
// gap in the order before the move, from 0 to the number of entries. With a, b, c, d, position 1
// selected and destination 3, before becomes a, c, the block is b and after is d; the result is a,
// c, b, d and Moved holds 2.
bool MoveSelectedEntries(QList<quint32>& Values, const QList<int>& Selected, int Destination,
                         QList<int>& Moved)
{
    Moved.clear();
    if (Selected.isEmpty()) return false;
    // A destination outside the list means its start or its end.
    Destination = std::clamp(Destination, 0, int(Values.size()));
    QList<quint32> before, block, after;
    for (int i = 0; i < Values.size(); ++i) {
        if (Selected.contains(i))
            block << Values[i];
        else if (i < Destination)
            before << Values[i];
        else
            after << Values[i];
    }
    // The block begins right after the entries in front of it, so its new positions are
    // before.size() and those following.
    const QList<quint32> result = before + block + after;
    for (int i = 0; i < block.size(); ++i)
        Moved << int(before.size()) + i;
    // The order changed only when some entry left its place.
    QList<int> unchanged;
    // Selected has to be ascending for this comparison. Rows 1 and 2 with destination 3 end at 1
    // and 2 again, so nothing has changed; rows 0 and 2 with destination 0 end at 0 and 1, which
    // is a change.
    for (int i : Selected)
        unchanged << i;
    const bool changed = Moved != unchanged;
    Values = result;
    return changed;
}

void DrawLayoutListPicturePreview(TYClass_Picture* Picture, QPainter& Painter, QSize Size)
{
    // The background is painted before the tests, so a missing picture leaves a plain white area
    // instead of old content.
    Painter.fillRect(QRect(QPoint(0, 0), Size), Qt::white);
    if (!Picture || Size.isEmpty()) return;
    TYL_DrawOptions options;
    InitDrawOptions(0, options);
    Picture->PreparePicture();
    // World and viewport both get the size of the preview, so one unit corresponds to one pixel.
    TWO_System world(0, 0, Size.width(), Size.height(), 0, 0, Size.width(), Size.height(), true, Center);
    // Without this the picture could be stretched to the proportions of the preview.
    Picture->PictureDrawOptions()->SetKeepAspect(true);
    TQuarvoPainterDC dc(Painter, YLDT_Screen, true);
    const TIntRect viewport = world.ViewPortRectangle();
    Picture->WorldDrawDC(world, dc, {viewport.Left, viewport.Top, viewport.Right, viewport.Bottom}, options);
}

// ---- Layouts --------------------------------------------------------------------------------------

TYFRM_LayoutCollection::TYFRM_LayoutCollection(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 260);
    LBLayouts = new TQuarvoLabel(panel);
    LBLayouts->setObjectName(QStringLiteral("LBLayouts"));
    LBLayouts->setGeometry(8, 6, 200, 16);
    LBLayouts->setText(GetResStringColon(2697));
    SBAdd = GrfSpeedButton(panel, "SBAdd", 8, 24, 0, 1084, [this] { AddClick(); });
    SBDuplicate = GrfSpeedButton(panel, "SBDuplicate", 36, 24, 18, 2259, [this] { DuplicateClick(); });
    SBDelete = GrfSpeedButton(panel, "SBDelete", 64, 24, 1, 1086, [this] { DeleteClick(); });
    SBExchange = GrfSpeedButton(panel, "SBExchange", 92, 24, 19, 0, [this] { ExchangeClick(); });
    SBExchange->setToolTip(QStringLiteral("Exchange layout"));
    LVLayouts = NewListView(panel, QStringLiteral("LVLayouts"), 8, 52, 284, 200);
    // Adding and exchanging both ask for their file through this member.
    ChooseFile = DefaultLayoutListFileChooser();
    // Selection changes made while the list is rebuilt are skipped. The code that rebuilds it
    // calls SetStatus itself afterwards.
    connect(LVLayouts, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup) SetStatus();
    });
}

TYFRM_LayoutCollection::~TYFRM_LayoutCollection()
{
    // The list clears itself after this part of the frame is gone.
    LVLayouts->disconnect(this);
    // The layouts belong to the model and can outlive the frame. Their connections must be cleared
    // while the view still exists, because its handler is needed to recognise them.
    ForgetListItems();
}

void TYFRM_LayoutCollection::ForgetListItems()
{
    ForgetItemsOf(FPropQuarvo, LVLayouts);
}

void TYFRM_LayoutCollection::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Has to come before the base class call, which replaces FPropQuarvo. Afterwards the old
    // collection could no longer be reached and its layouts would stay connected to this view.
    ForgetListItems();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

TYClass_LayoutList* TYFRM_LayoutCollection::LayoutList() const
{
    // The layout list is the direct parent of the bound collection. With another parent the result
    // is null, and SetStatus then disables all four buttons.
    return FPropQuarvo ? QuarvoCast<TYClass_LayoutList>(FPropQuarvo->ParentQuarvo) : nullptr;
}

void TYFRM_LayoutCollection::FillEdits()
{
    BuildList();
    SetStatus();
}

void TYFRM_LayoutCollection::BuildList()
{
    if (FPropQuarvo) FPropQuarvo->ListViewUI_Build(LVLayouts->ListViewHandler());
}

// The selected rows that stand for a graphic, from top to bottom; other rows are left out, so the
// result can be shorter than the selection.
QList<TYClass_Graphic*> TYFRM_LayoutCollection::SelectedLayouts() const
{
    QList<TYClass_Graphic*> layouts;
    for (int row : SelectedRows(LVLayouts))
        if (auto* g = QuarvoCast<TYClass_Graphic>(
                TQuarvoListView::ItemObjectClass(LVLayouts->topLevelItem(row), TYClass_Graphic::QClass)))
            layouts << g;
    return layouts;
}

void TYFRM_LayoutCollection::SetStatus()
{
    // Duplicating and exchanging need one definite layout, while deleting takes any number from
    // one upwards.
    const int selected = int(SelectedLayouts().size());
    const bool inList = LayoutList() != nullptr;
    SBAdd->setEnabled(inList);
    SBDelete->setEnabled(inList && selected >= 1);
    SBDuplicate->setEnabled(inList && selected == 1);
    SBExchange->setEnabled(inList && selected == 1);
}

void TYFRM_LayoutCollection::SelectLayout(const TYClass_Graphic* Layout)
{
    // The old selection is removed first, so a null layout leaves nothing selected.
    LVLayouts->UnSelectAll();
    if (Layout) LVLayouts->FindItemByData(Layout, true, true);
}

void TYFRM_LayoutCollection::AddClick()
{
    TYClass_LayoutList* list = LayoutList();
    if (!list) return;
    // Set up before the file dialog, so focus and buttons are also put right when the user cancels
    // or loading fails.
    TAtExit after{[this] {
        SetFocusToTreeView();
        SetStatus();
    }};
    QString file;
    if (!ChooseFile(QStringLiteral("Quarvo-Layout (*.ylo)|*.YLO"), QStringLiteral("Graphics"), file)) return;
    // A failed load frees the half-made graphic here; the error goes on.
    QuarvoPtr<TYClass_Graphic> graphic = LoadLayoutFile(file);
    // A layout inside a layout list never carries layout snippets.
    graphic->LAYOUTSNIPPETS_RemoveLayouts();
    if (TYClass_EmbeddedLayouts* snippets = graphic->EmbeddedLayouts()) snippets->FreeAll();
    if (auto* ext = QuarvoCast<TYClass_GraphicExtConfig>(graphic->GraphicExtConfig()))
        ext->SetEnableEmbeddedLayouts(false);
    // The graphic is handed over to the list below. This plain pointer is kept only to find its
    // row after the rebuild.
    TYClass_Graphic* added = graphic.get();
    ForgetListItems();
    list->AddLayout(std::move(graphic));
    if (FPropQuarvo->TreeViewUI_HasConnection()) FPropQuarvo->TreeViewUI_RefreshChildNodes(false);
    // Selecting the new row inside the guard does not trigger SetStatus; the exit body above calls
    // it once at the end.
    InSetupGuard([&] {
        BuildList();
        SelectLayout(added);
    });
}

void TYFRM_LayoutCollection::DuplicateClick()
{
    TYClass_LayoutList* list = LayoutList();
    const QList<TYClass_Graphic*> selected = SelectedLayouts();
    if (!list || selected.size() != 1) return;
    QuarvoPtr<TYClass_Graphic> copy = selected.first()->GetCopyOfGraphic(true, false);
    // The copy is told apart from its original by a text placed before the original's description.
    copy->SetDescription(GetResString(2362) + QLatin1Char(' ') + selected.first()->Description());
    TYClass_Graphic* added = copy.get();
    ForgetListItems();
    list->AddLayout(std::move(copy));
    // Rebuilds the rows, so the copy can be selected only after this.
    RefreshAfterChange();
    InSetupGuard([&] { SelectLayout(added); });
    LVLayouts->setFocus();
    // Needed because the selection was made inside the guard, where the selection handler does
    // nothing.
    SetStatus();
}

void TYFRM_LayoutCollection::ExchangeClick()
{
    TYClass_LayoutList* list = LayoutList();
    const QList<TYClass_Graphic*> selected = SelectedLayouts();
    if (FInSetup || !list || selected.size() != 1) return;
    QString file;
    if (!ChooseFile(QStringLiteral("Quarvo-Layout (*.ylo)|*.YLO"), QStringLiteral("Graphics"), file)) return;
    // Unlike an added layout the exchanged one keeps its snippets.
    QuarvoPtr<TYClass_Graphic> graphic = LoadLayoutFile(file);
    // Done only after the file has been loaded. A cancelled dialog or a failed load thus leaves
    // the list and its connections as they were.
    ForgetListItems();
    // The loaded graphic is passed by reference and stays owned by this method, so what it holds
    // after the exchange is freed on return.
    list->ExchangeLayout(*selected.first(), *graphic);
    RefreshAfterChange();
    SetStatus();
}

void TYFRM_LayoutCollection::DeleteClick()
{
    TYClass_LayoutList* list = LayoutList();
    const QList<TYClass_Graphic*> selected = SelectedLayouts();
    if (!list || selected.isEmpty()) return;
    if (!ConfirmDelete(
            QStringLiteral("Do you really want to delete the selected layouts from the layouts list?")))
        return;
    // The numbers are noted before anything is deleted, because the layout pointers must not be
    // used once their layouts are gone.
    QList<quint16> numbers;
    for (const TYClass_Graphic* g : selected)
        numbers << g->LListID();
    // The list keeps its last layout.
    ForgetListItems();
    LVLayouts->clear();
    // The count is tested anew before each deletion. With three layouts, all selected, the first
    // two are deleted and the third stays.
    for (quint16 number : numbers)
        if (list->LayoutCount() > 1) list->DeleteLayout(number);
    RefreshAfterChange();
    SetStatus();
}

void TYFRM_LayoutCollection::RefreshAfterChange()
{
    TYClass_LayoutList* list = LayoutList();
    // The tree is refreshed before the list, and the layouts' node is looked at last, since
    // refreshing the children of its parent may replace it.
    if (list && list->TreeViewUI_HasConnection()) list->TreeViewUI_RefreshChildNodes(false);
    InSetupGuard([&] { BuildList(); });
    // Puts the tree back on the layouts, so this frame's object stays the selected one after the
    // change.
    if (list && list->Layouts()->TreeViewUI_HasConnection()) {
        list->Layouts()->TreeViewUI_SelectNode();
        list->Layouts()->TreeViewUI_ExpandNode(false);
    }
}

// ---- Groups and reports ---------------------------------------------------------------------------

TYFRM_LayoutGroup::TYFRM_LayoutGroup(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 290);
    LBName = new TQuarvoLabel(panel);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setGeometry(8, 6, 200, 16);
    LBName->setText(GetResStringColon(2051));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 24, 284, 22));
    LBLayouts = new TQuarvoLabel(panel);
    LBLayouts->setObjectName(QStringLiteral("LBLayouts"));
    LBLayouts->setGeometry(8, 54, 200, 16);
    LBLayouts->setText(GetResStringColon(2697));
    SBAdd = GrfSpeedButton(panel, "SBAdd", 8, 72, 0, 1084, [this] { AddClick(); });
    SBDelete = GrfSpeedButton(panel, "SBDelete", 36, 72, 1, 1086, [this] { DeleteClick(); });
    SBUp = GrfSpeedButton(panel, "SBUp", 64, 72, 10, 3227, [this] { UpClick(); });
    SBDown = GrfSpeedButton(panel, "SBDown", 92, 72, 11, 3228, [this] { DownClick(); });
    LVIDs = NewListView(panel, QStringLiteral("LVIDs"), 8, 100, 284, 182);
    LVIDs->setDragDropMode(QAbstractItemView::InternalMove);
    // Drops in an item view arrive at its viewport, so a filter on the list itself would not see
    // them.
    LVIDs->viewport()->installEventFilter(this);
    // The default way of choosing entries: a dialog that lists the source collection and puts the
    // choice into Result. It returns false when nothing is to be added.
    ChooseEntries = [](TY_Quarvo* Collection, QPoint At, TY_Quarvo& Result) {
        return SelectListViewEntriesDlg(Collection, QStringLiteral("Add layout"), GetResStringColon(2697), At,
                                        Result, true);
    };
    connect(EDName, &QLineEdit::textChanged, this, [this] { NameChange(); });
    connect(LVIDs, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup) SetStatus();
    });
}

TYFRM_LayoutGroup::~TYFRM_LayoutGroup()
{
    // Stops the list from calling handlers of this class while the base class destroys it. There
    // are no connections to clear, because the rows hold only captions.
    LVIDs->disconnect(this);
}

void TYFRM_LayoutGroup::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* set = QuarvoCast<TYClass_LayoutIDSet>(FPropQuarvo);
    // Taken after the base class call, which sets FPropQuarvo. It is null when the bound object is
    // not an ID set, and the methods that change the group then return without doing anything.
    FNamedIDs = set ? set->NamedIDs() : nullptr;
}

TYClass_LayoutList* TYFRM_LayoutGroup::OwningLayoutList() const
{
    // Searches all ancestors, not just the parent, because a group lies deeper below the layout
    // list. A group can instead belong to a reference list, which is tried only when this gives
    // null.
    return FPropQuarvo
               ? QuarvoCast<TYClass_LayoutList>(FPropQuarvo->GetParentClass(TYClass_LayoutList::QClass))
               : nullptr;
}

TYClass_LayoutReferenceList* TYFRM_LayoutGroup::OwningReferenceList() const
{
    return FPropQuarvo ? QuarvoCast<TYClass_LayoutReferenceList>(
                             FPropQuarvo->GetParentClass(TYClass_LayoutReferenceList::QClass))
                       : nullptr;
}

void TYFRM_LayoutGroup::FillEdits()
{
    if (!FNamedIDs) return;
    EDName->setText(FNamedIDs->Name());
    BuildList();
    SetStatus();
}

void TYFRM_LayoutGroup::BuildList()
{
    LVIDs->clear();
    if (!FNamedIDs) return;
    TYClass_LayoutList* list = OwningLayoutList();
    TYClass_LayoutReferenceList* references = list ? nullptr : OwningReferenceList();
    // One row per ID, in the list's order; the row names the layout.
    for (quint32 id : FNamedIDs->IDs()->IDs()) {
        // An ID that matches no layout or reference still gets a row, showing its number. Skipping
        // it would shift the rows against the IDs, and DeleteClick and Reorder use the row as the
        // position in the ID list.
        QString caption;
        if (list) {
            if (TYClass_Graphic* layout = list->GetLayoutByLListID(quint16(id), false))
                caption = TYClass_LayoutCollection::LayoutDisplayName(*layout);
        } else if (references) {
            TYClass_LayoutReferences* refs = references->LayoutReferences();
            for (int i = 0; i < refs->Count(); ++i)
                if (auto* r = refs->At<TYClass_LayoutReference>(i); r && r->ID() == id) {
                    caption = r->GetUserClassName();
                    break;
                }
        }
        if (caption.isEmpty()) caption = QString::number(id);
        LVIDs->AddSimpleItem(caption);
    }
}

QList<int> TYFRM_LayoutGroup::SelectedPositions() const
{
    return SelectedRows(LVIDs);
}

void TYFRM_LayoutGroup::SetStatus()
{
    const int selected = int(SelectedPositions().size());
    const int count = LVIDs->topLevelItemCount();
    // Up and Down stay enabled at the ends of the list, since UpClick and DownClick test for that
    // themselves.
    SBDelete->setEnabled(selected >= 1);
    SBUp->setEnabled(selected >= 1 && count > 1);
    SBDown->setEnabled(selected >= 1 && count > 1);
}

void TYFRM_LayoutGroup::NameChange()
{
    // Filling the edit field also sends a text change, which must not be written back as if the
    // user had typed it.
    if (FInSetup || !FNamedIDs) return;
    // Only the stored name loses its trailing blanks. The field keeps them, so a blank can be
    // typed before the next word.
    FNamedIDs->SetName(TrimRight(EDName->text()));
    RefreshClassName();
}

void TYFRM_LayoutGroup::AddClick()
{
    if (!FNamedIDs) return;
    TYClass_LayoutList* list = OwningLayoutList();
    TYClass_LayoutReferenceList* references = list ? nullptr : OwningReferenceList();
    // The dialog offers the layouts themselves inside a layout list, and the references inside a
    // reference list.
    TY_Quarvo* source = list         ? static_cast<TY_Quarvo*>(list->Layouts())
                        : references ? static_cast<TY_Quarvo*>(references->LayoutReferences())
                                     : nullptr;
    if (!source) return;
    // A temporary collection that receives the choice and is not part of the document.
    QuarvoPtr<TY_Quarvo> chosen = TY_Quarvo::CreateRoot(TY_Quarvo::QClass);
    // Declared after chosen and therefore run before chosen is destroyed, on cancel and on an
    // error as well.
    TAtExit after{[&] {
        chosen->FreeAll();
        SetFocusToTreeView();
        SetStatus();
    }};
    if (!ChooseEntries || !ChooseEntries(source, GetCenterPos(), *chosen)) return;
    // A layout chosen twice is listed twice: a report may print it twice.
    for (TY_Object* o : chosen->Items()) {
        // Both kinds of entry end up as a plain ID: a layout by its number in the list, a
        // reference by the ID it stores. An entry of another class is ignored.
        if (auto* layout = QuarvoCast<TYClass_Graphic>(AsQuarvo(o)))
            FNamedIDs->IDs()->AddID(layout->LListID());
        else if (auto* reference = QuarvoCast<TYClass_LayoutReference>(AsQuarvo(o)))
            FNamedIDs->IDs()->AddID(reference->ID());
    }
    InSetupGuard([&] { BuildList(); });
}

void TYFRM_LayoutGroup::DeleteClick()
{
    const QList<int> rows = SelectedPositions();
    if (!FNamedIDs || rows.isEmpty()) return;
    if (!ConfirmDelete(GetResString(1717) + QLatin1Char('?'))) return;
    // A copy of the IDs, so the rows can be translated while all positions still hold. Deleting
    // straight away would shift the entries behind each deleted one.
    const QList<quint32> ids = FNamedIDs->IDs()->IDs();
    QList<quint32> doomed;
    for (int row : rows)
        if (row < ids.size()) doomed << ids[row];
    for (quint32 id : doomed)
        FNamedIDs->IDs()->DeleteID(id);
    InSetupGuard([&] { BuildList(); });
    SetStatus();
}

void TYFRM_LayoutGroup::Reorder(int Destination)
{
    if (!FNamedIDs) return;
    QList<quint32> ids = FNamedIDs->IDs()->IDs();
    QList<int> moved;
    // Returns without touching the model when the order stays the same, for example when rows are
    // dropped where they already are.
    if (!MoveSelectedEntries(ids, SelectedPositions(), Destination, moved)) return;
    TYClass_IDList* list = FNamedIDs->IDs();
    // The ID list is emptied and filled again in the new order. This works because ids is a
    // separate copy.
    list->FreeAll();
    for (quint32 id : ids)
        list->AddID(id);
    InSetupGuard([&] {
        BuildList();
        // Selects the moved rows at their new positions, so repeated clicks on Up or Down keep
        // moving the same entries.
        for (int row : moved)
            if (QTreeWidgetItem* item = LVIDs->topLevelItem(row)) item->setSelected(true);
    });
    SetStatus();
}

void TYFRM_LayoutGroup::UpClick()
{
    const QList<int> rows = SelectedPositions();
    // The destination is the gap above the row before the first selected one. Row 2 goes to gap 1
    // and becomes row 1. Scattered rows are drawn together: 1 and 3 become 0 and 1.
    if (!rows.isEmpty() && rows.first() > 0) Reorder(rows.first() - 1);
}

void TYFRM_LayoutGroup::DownClick()
{
    const QList<int> rows = SelectedPositions();
    // The destination counts gaps in the old order, and the gap right below the last selected row
    // would leave it in place. Row 1 of four therefore needs gap 3: row 2 moves in front and the
    // entry becomes row 2.
    if (!rows.isEmpty() && rows.last() < LVIDs->topLevelItemCount() - 1) Reorder(rows.last() + 2);
}

void TYFRM_LayoutGroup::DragTo(int Destination)
{
    Reorder(Destination);
}

bool TYFRM_LayoutGroup::eventFilter(QObject* Watched, QEvent* Event)
{
    // A drag is taken only from the list onto itself; the IDs move, the
    // rows follow when the list is rebuilt.
    if (Watched == LVIDs->viewport() && Event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (drop->source() == LVIDs) {
            const QPoint at = drop->position().toPoint();
            int destination = LVIDs->GetDragDropDestinationIndex(at.x(), at.y());
            // Without a row for the drop position the entries go to the end of the list.
            if (destination < 0) destination = LVIDs->topLevelItemCount();
            DragTo(destination);
        }
        // The drop is consumed with no action, so Qt neither moves the rows itself nor removes the
        // dragged ones from their old place. Drops from other sources end here too, without
        // effect.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// ---- Pictures -------------------------------------------------------------------------------------

TYFRM_LayoutListPictures::TYFRM_LayoutListPictures(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    FAlignClient = true;
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 240);
    SBAdd = GrfSpeedButton(panel, "SBAdd", 8, 6, 0, 1084, [this] { AddClick(); });
    SBDelete = GrfSpeedButton(panel, "SBDelete", 36, 6, 1, 1086, [this] { DeleteClick(); });
    SBUp = GrfSpeedButton(panel, "SBUp", 64, 6, 10, 3227, [this] { UpClick(); });
    SBDown = GrfSpeedButton(panel, "SBDown", 92, 6, 11, 3228, [this] { DownClick(); });
    LVPictures = NewListView(panel, QStringLiteral("LVPictures"), 8, 34, 284, 198);
    LVPictures->setDragDropMode(QAbstractItemView::InternalMove);
    LVPictures->viewport()->installEventFilter(this);
    ChooseFile = DefaultLayoutListFileChooser();
    connect(LVPictures, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!FInSetup) SetStatus();
    });
}

TYFRM_LayoutListPictures::~TYFRM_LayoutListPictures()
{
    LVPictures->disconnect(this);
    ForgetListItems();
}

void TYFRM_LayoutListPictures::ForgetListItems()
{
    ForgetItemsOf(FPropQuarvo, LVPictures);
}

void TYFRM_LayoutListPictures::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // Clears the connections of the pictures bound until now, while FPropQuarvo still points to
    // them.
    ForgetListItems();
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
}

void TYFRM_LayoutListPictures::FillEdits()
{
    if (FPropQuarvo) FPropQuarvo->ListViewUI_Build(LVPictures->ListViewHandler());
    SetStatus();
}

void TYFRM_LayoutListPictures::SetStatus()
{
    const int selected = int(SelectedRows(LVPictures).size());
    const int count = LVPictures->topLevelItemCount();
    // Adding needs only a bound object, while the other commands work on selected rows.
    SBAdd->setEnabled(FPropQuarvo != nullptr);
    SBDelete->setEnabled(selected >= 1);
    SBUp->setEnabled(selected >= 1 && count > 1);
    SBDown->setEnabled(selected >= 1 && count > 1);
}

void TYFRM_LayoutListPictures::RefreshTree()
{
    // The pictures may have no tree node of their own, so the nearest ancestor that has one is
    // refreshed.
    if (TY_Quarvo* node = ShownNode(FPropQuarvo)) node->TreeViewUI_RefreshChildNodes(false);
}

void TYFRM_LayoutListPictures::AddClick()
{
    auto* pictures = QuarvoCast<TYClass_LayoutListPictures>(FPropQuarvo);
    if (!pictures) return;
    QString file;
    if (!ChooseFile(LayoutListPictureFileFilter(), QStringLiteral("Images"), file)) return;
    // The entry joins the collection before its picture is loaded, which is why the handler below
    // has to remove it after a failure.
    auto* entry = pictures->AddClassToCollection<TYClass_LayoutListPicture>();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Created right after the wait cursor is set, so the old cursor returns on success and also
    // when the error is thrown on.
    TAtExit cursor{[] { QApplication::restoreOverrideCursor(); }};
    try {
        auto* picture = QuarvoCast<TYClass_Picture>(entry->Picture());
        // Thrown inside the try block, so the new entry is removed in this case as well.
        if (!picture) throw EQuarvoError::CreateStr(QStringLiteral("The picture class is not registered."));
        picture->PictureDataSource()->NewPictureFromFile(file);
    } catch (...) {
        // The list stays as it was: the new entry goes again before the
        // error reaches the error dialog.
        if (entry->ListViewUI_Handler() == LVPictures->ListViewHandler()) entry->ListViewUI_ClearConnection();
        pictures->FreeI(entry);
        throw;
    }
    // Reached only when the picture has been loaded, so a failed file never gives a name to an
    // entry.
    entry->SetPictureName(file);
    // The connections are cleared before the list is built anew, and then the new picture is found
    // by its object and selected.
    ForgetListItems();
    InSetupGuard([&] {
        pictures->ListViewUI_Build(LVPictures->ListViewHandler());
        LVPictures->FindItemByData(entry, true, true);
    });
    RefreshTree();
    SetFocusToTreeView();
    SetStatus();
}

void TYFRM_LayoutListPictures::DeleteClick()
{
    if (!FPropQuarvo || SelectedRows(LVPictures).isEmpty()) return;
    if (!ConfirmDelete(GetResString(1717) + QLatin1Char('?'))) return;
    // The collection deletes through its connection to the list and reports whether anything
    // changed. Moving and dragging pictures work the same way, and the tree is refreshed only
    // after a reported change.
    if (FPropQuarvo->ListViewUI_DeleteItems()) RefreshTree();
    SetStatus();
}

void TYFRM_LayoutListPictures::UpClick()
{
    if (FPropQuarvo && FPropQuarvo->ListViewUI_UpItems(LVPictures->GetFirstSelectedIndex())) RefreshTree();
    SetStatus();
}

void TYFRM_LayoutListPictures::DownClick()
{
    if (FPropQuarvo && FPropQuarvo->ListViewUI_DownItems(LVPictures->GetFirstUnSelectedIndex()))
        RefreshTree();
    SetStatus();
}

void TYFRM_LayoutListPictures::DragTo(int Destination)
{
    if (FPropQuarvo && FPropQuarvo->ListViewUI_DragItems(Destination)) RefreshTree();
    SetStatus();
}

bool TYFRM_LayoutListPictures::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == LVPictures->viewport() && Event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (drop->source() == LVPictures) {
            const QPoint at = drop->position().toPoint();
            DragTo(LVPictures->GetDragDropDestinationIndex(at.x(), at.y()));
        }
        // The model has already moved the pictures through DragTo. As in the group frame, no
        // action is reported, so Qt does not move the rows a second time.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    return TY3PropertyFrame::eventFilter(Watched, Event);
}

// ---- One picture ----------------------------------------------------------------------------------

void TLayoutListPicturePaintBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without an entry, or when its picture is of another class, null is passed on and the box is
    // painted white.
    DrawLayoutListPicturePreview(Picture ? QuarvoCast<TYClass_Picture>(Picture->Picture()) : nullptr, painter,
                                 size());
}

TYFRM_LayoutListPicture::TYFRM_LayoutListPicture(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 264);
    LBName = new TQuarvoLabel(panel);
    LBName->setObjectName(QStringLiteral("LBName"));
    LBName->setGeometry(8, 6, 200, 16);
    LBName->setText(GetResStringColon(2051));
    EDName = GrfLineEdit(panel, "EDName", QRect(8, 24, 284, 22));
    PBPicture = new TLayoutListPicturePaintBox(panel);
    PBPicture->setObjectName(QStringLiteral("PBPicture"));
    PBPicture->setGeometry(8, 54, 284, 202);
    connect(EDName, &QLineEdit::textChanged, this, [this] { NameChange(); });
}

void TYFRM_LayoutListPicture::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // The paint box keeps its own pointer, which has to follow each new binding. An object of
    // another class makes it null and so empties the preview.
    PBPicture->Picture = QuarvoCast<TYClass_LayoutListPicture>(FPropQuarvo);
    PBPicture->update();
}

void TYFRM_LayoutListPicture::FillEdits()
{
    if (auto* p = QuarvoCast<TYClass_LayoutListPicture>(FPropQuarvo)) EDName->setText(p->PictureName());
}

void TYFRM_LayoutListPicture::NameChange()
{
    auto* p = QuarvoCast<TYClass_LayoutListPicture>(FPropQuarvo);
    // Covers the text change that FillEdits causes when it puts the stored name into the field.
    if (FInSetup || !p) return;
    p->SetPictureName(TrimRight(EDName->text()));
    RefreshClassName();
}

// ---- The standard layout list ---------------------------------------------------------------------

TYFRM_LayoutList::TYFRM_LayoutList(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 300, 110);
    CBStandard = new TQuarvoCheckBox(panel);
    CBStandard->setObjectName(QStringLiteral("CBStandard"));
    CBStandard->setGeometry(8, 8, 284, 20);
    CBStandard->setText(QStringLiteral("Standard layout list"));
    LBHint = new TQuarvoLabel(panel);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setGeometry(8, 34, 284, 70);
    LBHint->setWordWrap(true);
    LBHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LBHint->setText(QStringLiteral(
        "A standard layout list can be opened using the button <Standard layout list> without using the File "
        "->Open dialogue. A selected layout list stays your standard choice until another layout list is "
        "defined."));
    // The hint contains a name in angle brackets, which Qt could otherwise take for a markup tag
    // and leave out.
    LBHint->setTextFormat(Qt::PlainText);
    // The clicked signal comes only from the user. FillEdits can set the check without storing
    // anything.
    connect(CBStandard, &QCheckBox::clicked, this, [this] { CBStandardClick(); });
}

void TYFRM_LayoutList::FillEdits()
{
    auto* list = QuarvoCast<TYClass_LayoutList>(FPropQuarvo);
    // An empty entry means that no standard has been chosen. It is tested separately, because it
    // would otherwise equal a list that has no file name yet.
    const QString stored =
        RegReadString(kLayoutListKey, kLayoutListSection, QStringLiteral("Default"), QString());
    // Compared as file names, letter case ignored, as the list was stored.
    const bool standard =
        list && !stored.isEmpty() && stored.compare(list->GetClassFileName(), Qt::CaseInsensitive) == 0;
    CBStandard->setChecked(standard);
    // The box of the standard list is checked and locked, so it cannot be cleared here.
    CBStandard->setEnabled(!standard);
}

void TYFRM_LayoutList::CBStandardClick()
{
    auto* list = QuarvoCast<TYClass_LayoutList>(FPropQuarvo);
    if (FInSetup || !list) return;
    // The file name is what FillEdits later compares. The number of the list's active layout is
    // stored beside it.
    RegWriteString(kLayoutListKey, kLayoutListSection, QStringLiteral("Default"), list->GetClassFileName());
    RegWriteInteger(kLayoutListKey, kLayoutListSection, QStringLiteral("Index"), list->ActLayoutNumb);
    // Another list becomes the standard only by checking it there.
    CBStandard->setEnabled(false);
}
