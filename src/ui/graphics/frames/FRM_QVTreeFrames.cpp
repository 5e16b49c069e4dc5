/*
 * Builds the frames shown for the quick-view tree itself rather than for one layout: two plain
 * hints, the steps and calculation option of a folder, the favoured layouts, and the configuration
 * of layout lists and folders. The frames read their object again through FPropQuarvo whenever
 * they need it and do nothing when it is missing or of another class. Handlers also return while
 * FInSetup is set, so filling the controls does not write back. In the configuration frame a
 * change goes to the live tree and, when an entry is added or removed, to the stored configuration
 * as well; then the list boxes are rebuilt and the tree view is refreshed.
 */
#include "ui/graphics/frames/FRM_QVTreeFrames.h"

#include "core/TY_QuarvoDialogs.h"
#include "core/TY_ValueLists.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "graphics/basic/Quarvo_GraphicEditorOptions.h"
#include "graphics/quickview/TYClass_QVLayouts.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/filedialogs/QuarvoFileDialogs.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QResizeEvent>

QUARVO_FRAME_IMPL(TYFRM_HintSelectLayout)
QUARVO_FRAME_IMPL(TYFRM_QVConfigTree)
QUARVO_FRAME_IMPL(TYFRM_QVLayoutFolder)
QUARVO_FRAME_IMPL(TYFRM_QVLayoutsFavoured)
QUARVO_FRAME_IMPL(TYFRM_QVLayoutsConfig)

namespace {

// The label starts at y 6, so Height plus 6 must fit the caller's panel: 34 in a panel of 44, 100
// in one of 110. Plain text format keeps Qt from reading the text as markup.
TQuarvoLabel* HintLabel(QWidget* Parent, const QString& Text, int Height)
{
    auto* label = new TQuarvoLabel(Parent);
    label->setObjectName(QStringLiteral("LBHint"));
    label->setGeometry(8, 6, 244, Height);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    label->setText(Text);
    return label;
}

// The box ends at x 224, which leaves room for the buttons at 230. Name must be Latin-1, as it is
// converted that way.
TQuarvoListBox* EntryList(QWidget* Parent, const char* Name, int Y)
{
    auto* list = new TQuarvoListBox(Parent);
    list->setObjectName(QString::fromLatin1(Name));
    list->setGeometry(8, Y, 216, 90);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

QString SelectedEntry(const TQuarvoListBox* List)
{
    // A list widget can have a current item that is not selected, so both are checked. An empty
    // result means no selection, and callers treat it so; an entry with empty text would count as
    // none as well.
    const QListWidgetItem* item = List->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

}  // namespace

// ---- Hints ----------------------------------------------------------------------------------------

TYFRM_HintSelectLayout::TYFRM_HintSelectLayout(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 44);
    LBHint = HintLabel(
        panel,
        QStringLiteral("Select the desired template from the list or by double clicking on the preview."),
        34);
}

TYFRM_QVConfigTree::TYFRM_QVConfigTree(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 110);
    LBHint = HintLabel(
        panel,
        QStringLiteral("Mark the quick settings that are to be available for this layout. A preview "
                       "of each setting is shown.") +
            QStringLiteral("\r\n\r\n") +
            QStringLiteral("Note: quick settings that are not applicable for the current layout "
                           "cannot be selected."),
        100);
}

// ---- Folder ---------------------------------------------------------------------------------------

TYFRM_QVLayoutFolder::TYFRM_QVLayoutFolder(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The height of 200 is only a start value; PlacePanels at the end of the constructor sets the
    // real one.
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 200);
    const QString steps[4] = {
        QStringLiteral("Choose a layout from the list above or double-click a preview."),
        QStringLiteral(
            "Choose the item(s) to display in the Quarvo Object Manager. The objects are automatically "
            "linked to the layout."),
        QStringLiteral(
            "If the chosen layout has quick settings, you can now make the necessary adjustments."),
        QStringLiteral("Select the output type and then click on the Print/Export button."),
    };
    for (int i = 0; i < 4; ++i) {
        PNStep[i] = new TQuarvoCaptionPanel(panel);
        PNStep[i]->setObjectName(QStringLiteral("PNStep%1").arg(i + 1));
        PNStep[i]->SetHAlignment(Qt::AlignLeft);
        PNStep[i]->SetVAlignment(Qt::AlignTop);
        PNStep[i]->SetWordWrap(true);
        PNStep[i]->SetTextOffsets(8, 2);
        // The number goes in through arg and the step's text is appended afterwards, so a percent
        // sign in the text would not be taken for a placeholder.
        PNStep[i]->SetCaption(QStringLiteral("%1. ").arg(i + 1) + steps[i]);
    }
    PNOptions = new TQuarvoPanel(panel);
    PNOptions->setObjectName(QStringLiteral("PNOptions"));
    CBImmediate = new TQuarvoCheckBox(PNOptions);
    CBImmediate->setObjectName(QStringLiteral("CBImmediate"));
    CBImmediate->setGeometry(8, 4, 244, 20);
    CBImmediate->setText(QStringLiteral("Automatic calculation of layouts"));
    // The folder is looked up at the click and not captured, so the connection made once here also
    // serves an object set later.
    connect(CBImmediate, &QCheckBox::clicked, this, [this] {
        if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(FPropQuarvo); folder && !FInSetup)
            folder->SetImmediateCalculate(CBImmediate->isChecked());
    });
    PlacePanels();
}

void TYFRM_QVLayoutFolder::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    // The base class goes first because it sets FPropQuarvo, which the cast in the next line
    // reads.
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(FPropQuarvo);
    // Reports and groups are calculated as a whole when they are printed.
    PNOptions->setVisible(
        folder && (folder->LayoutFolderType == qvlft_LayoutList || folder->LayoutFolderType == qvlft_folder));
    // The panel's height depends on whether the options are shown, so the panels must be placed
    // again after the visibility has changed.
    PlacePanels();
}

void TYFRM_QVLayoutFolder::FillEdits()
{
    // setChecked does not raise clicked, so showing the stored value does not write it back to the
    // folder.
    if (auto* folder = QuarvoCast<TYClass_QVLayoutFolder>(FPropQuarvo))
        CBImmediate->setChecked(folder->ImmediateCalculate());
}

// Stacks the four steps with gaps of 4 and puts the options below them. With step heights of 34,
// 48, 34 and 34 the steps start at 0, 38, 90 and 128 and the options at 166; the panel becomes 194
// high, or 166 when the options are hidden.
void TYFRM_QVLayoutFolder::PlacePanels()
{
    int top = 0;
    for (TQuarvoCaptionPanel* p : PNStep) {
        // The width is set before the height is adjusted, because the captions wrap and their
        // height follows from the width. The 20 is only a start value.
        p->setGeometry(0, top, width(), 20);
        p->AdjustPanelHeight();
        top += p->height() + 4;
    }
    PNOptions->setGeometry(0, top, width(), 28);
    // isHidden reports only an explicit hide. isVisible would also be false while the frame is not
    // yet on screen, and the options would then be missing from the height.
    if (!PNOptions->isHidden()) top += 28;
    if (TQuarvoPanel* panel = FindFramePanel()) panel->resize(width(), top);
}

void TYFRM_QVLayoutFolder::resizeEvent(QResizeEvent* Event)
{
    TY3PropertyFrame::resizeEvent(Event);
    // A new width can wrap the captions differently, so all positions below them have to be worked
    // out again.
    PlacePanels();
}

// ---- Favoured layouts -----------------------------------------------------------------------------

int QVFullViewItem(int Stored)
{
    // The result is used directly as an index into the four radio buttons, so a stored value
    // outside the enumeration must not get through. A value of -1, for instance, gives 0, the
    // button "Deactivated".
    return Stored >= qvft_never && Stored <= qvft_startportallayout ? Stored : 0;
}

TYFRM_QVLayoutsFavoured::TYFRM_QVLayoutsFavoured(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 150);
    BTShowAll = new TQuarvoButton(panel);
    BTShowAll->setObjectName(QStringLiteral("BTShowAll"));
    BTShowAll->setGeometry(8, 6, 180, 24);
    BTShowAll->setText(QStringLiteral("Show available layouts"));
    GBFullView = new TQuarvoGroupBox(panel);
    GBFullView->setObjectName(QStringLiteral("GBFullView"));
    GBFullView->setGeometry(8, 38, 244, 106);
    GBFullView->setTitle(QStringLiteral("Automatic full view"));
    // The order must match the enumeration from qvft_never to qvft_startportallayout, since
    // FillEdits uses the value as the index and RadioClick maps the positions back.
    const QString captions[4] = {QStringLiteral("Deactivated"), GetResString(4357),
                                 QStringLiteral("Only for start layouts"),
                                 QStringLiteral("Only for portal start layouts")};
    for (int i = 0; i < 4; ++i) {
        // The buttons share the group box as parent, so Qt makes them exclusive and a click on one
        // clears the others.
        RBFullView[i] = new TQuarvoRadioButton(GBFullView);
        RBFullView[i]->setObjectName(QStringLiteral("RBFullView%1").arg(i));
        RBFullView[i]->setGeometry(10, 20 + i * 21, 224, 20);
        RBFullView[i]->setText(captions[i]);
        connect(RBFullView[i], &QRadioButton::clicked, this, [this] { RadioClick(); });
    }
    // The button changes nothing itself; it only reports the change code and leaves the reaction
    // to the handler.
    connect(BTShowAll, &QPushButton::clicked, this, [this] {
        if (!FInSetup) PropertyChange(GrfQuickViewChange::FavouredLayouts);
    });
}

void TYFRM_QVLayoutsFavoured::FillEdits()
{
    auto* tree = QuarvoCast<TYClass_QVLayouts>(FPropQuarvo);
    if (!tree) return;
    // When the tree permits favoured layouts only, the way to the full list is closed.
    BTShowAll->setEnabled(!tree->OnlyFavouredLayoutsAllowed);
    RBFullView[QVFullViewItem(int(tree->Config()->AutoFullScreenType))]->setChecked(true);
}

void TYFRM_QVLayoutsFavoured::RadioClick()
{
    auto* tree = QuarvoCast<TYClass_QVLayouts>(FPropQuarvo);
    if (FInSetup || !tree) return;
    // The fourth choice is the start value and the first three are tested, so a type is set even
    // if none of those is checked.
    QVLConfigAutoFullScreenType type = qvft_startportallayout;
    if (RBFullView[0]->isChecked())
        type = qvft_never;
    else if (RBFullView[1]->isChecked())
        type = qvft_ever;
    else if (RBFullView[2]->isChecked())
        type = qvft_startlayout;
    // The choice is written straight into the tree's configuration, and no change code is posted
    // for it.
    tree->Config()->AutoFullScreenType = type;
}

// ---- Configuration of the tree --------------------------------------------------------------------

TYFRM_QVLayoutsConfig::TYFRM_QVLayoutsConfig(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    // The lists and the folders form two equal blocks 114 pixels apart: boxes at 22 and 136,
    // buttons at 22, 50, 78 and at 136, 164, 192. A shift within one block has to be repeated in
    // the other.
    TQuarvoPanel* panel = CreateFramePanel(this, 260, 300);
    LBLists = new TQuarvoLabel(panel);
    LBLists->setObjectName(QStringLiteral("LBLists"));
    LBLists->setGeometry(8, 4, 216, 16);
    LBLists->setText(QStringLiteral("Layout lists"));
    LBXLists = EntryList(panel, "LBXLists", 22);
    SBAddList = GrfSpeedButton(panel, "SBAddList", 230, 22, 0, 1084, [this] { AddListClick(); });
    // The flag passed to RemoveClick and RefreshEntryClick picks the block: false for the lists,
    // true for the folders.
    SBRemoveList = GrfSpeedButton(panel, "SBRemoveList", 230, 50, 1, 1324, [this] { RemoveClick(false); });
    SBRefreshList =
        GrfSpeedButton(panel, "SBRefreshList", 230, 78, 19, 1269, [this] { RefreshEntryClick(false); });
    LBFolders = new TQuarvoLabel(panel);
    LBFolders->setObjectName(QStringLiteral("LBFolders"));
    LBFolders->setGeometry(8, 118, 216, 16);
    LBFolders->setText(QStringLiteral("Layout folder"));
    LBXFolders = EntryList(panel, "LBXFolders", 136);
    SBAddFolder = GrfSpeedButton(panel, "SBAddFolder", 230, 136, 0, 1084, [this] { AddFolderClick(); });
    SBRemoveFolder =
        GrfSpeedButton(panel, "SBRemoveFolder", 230, 164, 1, 1324, [this] { RemoveClick(true); });
    SBRefreshFolder =
        GrfSpeedButton(panel, "SBRefreshFolder", 230, 192, 19, 1269, [this] { RefreshEntryClick(true); });
    GBDisplay = new TQuarvoGroupBox(panel);
    GBDisplay->setObjectName(QStringLiteral("GBDisplay"));
    GBDisplay->setGeometry(8, 232, 244, 62);
    GBDisplay->setTitle(GetResString(2416));
    CBShowGroups = new TQuarvoCheckBox(GBDisplay);
    CBShowGroups->setObjectName(QStringLiteral("CBShowGroups"));
    CBShowGroups->setGeometry(10, 18, 224, 20);
    CBShowGroups->setText(QStringLiteral("Show group frames"));
    CBShowEmpty = new TQuarvoCheckBox(GBDisplay);
    CBShowEmpty->setObjectName(QStringLiteral("CBShowEmpty"));
    CBShowEmpty->setGeometry(10, 38, 224, 20);
    CBShowEmpty->setText(GetResString(1783));
    // Both choosers are replaceable function members, so the dialogs can be exchanged. A
    // replacement returns false on cancel and otherwise puts the path into its last argument. The
    // dialog functions called here take the path in second place, so the arguments change order.
    ChooseFile = [](const QString& Filters, const QString& DialogKey, QString& FileName) {
        return ExecuteOpenDialog(Filters, FileName, DialogKey);
    };
    ChooseFolder = [](const QString& Caption, const QString& DialogKey, QString& Folder) {
        return SelectFolder(Caption, Folder, DialogKey);
    };
    // Both boxes share one handler, which stays quiet during setup because clearing and refilling
    // the boxes can change the selection; the code that rebuilds them calls SetStatus afterwards.
    for (TQuarvoListBox* list : {LBXLists, LBXFolders})
        connect(list, &QListWidget::itemSelectionChanged, this, [this] {
            if (!FInSetup) SetStatus();
        });
    connect(CBShowGroups, &QCheckBox::clicked, this, [this] { DisplayOptionClick(false); });
    connect(CBShowEmpty, &QCheckBox::clicked, this, [this] { DisplayOptionClick(true); });
}

TYClass_QVLayouts* TYFRM_QVLayoutsConfig::Tree() const
{
    return QuarvoCast<TYClass_QVLayouts>(FPropQuarvo);
}

TYClass_QVLayoutsConfig* TYFRM_QVLayoutsConfig::Config() const
{
    TYClass_QVLayouts* tree = Tree();
    // Null exactly when there is no tree, or when the tree returns none. The click handlers check
    // the tree before they use the result.
    return tree ? tree->Config() : nullptr;
}

void TYFRM_QVLayoutsConfig::BuildLists()
{
    // The boxes are emptied before the configuration is checked, so a frame without an object
    // shows no entries left from the last one. Rebuilding also drops the selection, so SetStatus
    // has to run afterwards.
    LBXLists->clear();
    LBXFolders->clear();
    TYClass_QVLayoutsConfig* config = Config();
    if (!config) return;
    for (int i = 0; i < config->LayoutLists()->Count(); ++i)
        LBXLists->addItem(config->LayoutLists()->GetString(i));
    for (int i = 0; i < config->LayoutFolders()->Count(); ++i)
        LBXFolders->addItem(config->LayoutFolders()->GetString(i));
}

void TYFRM_QVLayoutsConfig::FillEdits()
{
    BuildLists();
    // The two display options belong to the graphic editor as a whole and not to this tree, so
    // they are filled even when no tree is set.
    CBShowGroups->setChecked(GraphicEditorOptions().QVDisplayGroups);
    CBShowEmpty->setChecked(GraphicEditorOptions().QVDisplayEmpty);
    // Comes last because it depends on the selection, which BuildLists has just cleared; the
    // remove and refresh buttons are therefore off at first.
    SetStatus();
}

void TYFRM_QVLayoutsConfig::SetStatus()
{
    // The two boxes are judged separately, so one entry can be selected in each. A list from the
    // system file leaves Remove off but Refresh on, as reading it again does not take it away.
    const QString list = SelectedEntry(LBXLists);
    const QString folder = SelectedEntry(LBXFolders);
    // The entries of the system configuration file are the administrator's.
    SBRemoveList->setEnabled(!list.isEmpty() && !TYClass_QVLayoutsConfig::IsListFromIniFile(list));
    SBRefreshList->setEnabled(!list.isEmpty());
    SBRemoveFolder->setEnabled(!folder.isEmpty() && !TYClass_QVLayoutsConfig::IsFolderFromIniFile(folder));
    SBRefreshFolder->setEnabled(!folder.isEmpty());
}

void TYFRM_QVLayoutsConfig::RefreshTree()
{
    // Child nodes are rebuilt only if a tree view is attached. The button state and the posted
    // message follow in either case, so the frame is also right without a view.
    if (TYClass_QVLayouts* tree = Tree(); tree && tree->TreeViewUI_HasConnection())
        tree->TreeViewUI_RefreshChildNodes(false);
    SetStatus();
    PostTVChangeMsg();
}

void TYFRM_QVLayoutsConfig::AddListClick()
{
    TYClass_QVLayouts* tree = Tree();
    if (FInSetup || !tree || !ChooseFile) return;
    QString file;
    if (!ChooseFile(
            QStringLiteral("Quarvo Layout collection (*.ylc)|*.YLC\nQuarvo-Layout list (*.yll)|*.YLL"),
            QStringLiteral("Graphics"), file))
        return;
    // Checked before anything is changed, so a duplicate leaves both the tree and the
    // configuration as they were.
    if (tree->FindARootFolder(qvlft_LayoutList, file)) {
        ShowMessageDlgAt(QStringLiteral("The entry '%1' already exists.").arg(file), GetResString(1084),
                         mtInformation, GetCenterPos());
        return;
    }
    // The entry goes to two places: the tree gets the folder for this run, and the configuration
    // gets the string from which BuildLists fills the box. With only the first, the new list would
    // be missing from the box.
    tree->AddRunTimeFolder(qvlft_LayoutList, file);
    Config()->LayoutLists()->AddString(file);
    // The rebuild runs under the setup guard, so the selection handler does not react to
    // half-filled boxes; RefreshTree then sets the buttons once.
    InSetupGuard([&] { BuildLists(); });
    RefreshTree();
}

void TYFRM_QVLayoutsConfig::AddFolderClick()
{
    TYClass_QVLayouts* tree = Tree();
    if (FInSetup || !tree || !ChooseFolder) return;
    QString folder;
    if (!ChooseFolder(QStringLiteral("Layout folder:"), QStringLiteral("Graphics"), folder)) return;
    // The check goes further than the one for lists: as the message says, it also refuses a folder
    // that lies below one already chosen.
    if (tree->FindFolder(folder)) {
        ShowMessageDlgAt(
            QStringLiteral(
                "The folder '%1' was already chosen or is a sub-folder of another selected folder.")
                .arg(folder),
            GetResString(1084), mtInformation, GetCenterPos());
        return;
    }
    tree->AddRunTimeFolder(qvlft_folder, folder);
    Config()->LayoutFolders()->AddString(folder);
    InSetupGuard([&] { BuildLists(); });
    RefreshTree();
}

void TYFRM_QVLayoutsConfig::RemoveClick(bool Folders)
{
    TYClass_QVLayouts* tree = Tree();
    // The text is copied before anything changes, so it stays valid after BuildLists has deleted
    // the item it came from.
    const QString entry = SelectedEntry(Folders ? LBXFolders : LBXLists);
    if (FInSetup || !tree || entry.isEmpty()) return;
    // The system configuration's entries stay, also when asked directly.
    if (Folders ? TYClass_QVLayoutsConfig::IsFolderFromIniFile(entry)
                : TYClass_QVLayoutsConfig::IsListFromIniFile(entry))
        return;
    // No is the default button, and any answer other than Yes, such as closing the dialog, leaves
    // the entry in place.
    if (AskMessageDlg(QStringLiteral("Do you really want to remove the entry '%1' ?").arg(entry),
                      GetResString(1732), MsgDlgButton(mbYes) | MsgDlgButton(mbNo), mbNo,
                      mtConfirmation) != mrYes)
        return;
    // The tree's nodes go while the folders they show are still there.
    tree->TreeViewUI_DeleteChildNodes();
    // The folder leaves the tree and its string leaves the configuration. If the string stayed,
    // the rebuilt box would list the removed entry again.
    tree->DeleteRunTimeFolder(Folders ? qvlft_folder : qvlft_LayoutList, entry);
    (Folders ? Config()->LayoutFolders() : Config()->LayoutLists())->DeleteString(entry, true);
    InSetupGuard([&] { BuildLists(); });
    RefreshTree();
}

void TYFRM_QVLayoutsConfig::RefreshEntryClick(bool Folders)
{
    TYClass_QVLayouts* tree = Tree();
    const QString entry = SelectedEntry(Folders ? LBXFolders : LBXLists);
    // There is no check for entries of the system file here, unlike in RemoveClick, because a
    // refresh keeps the entry.
    if (FInSetup || !tree || entry.isEmpty()) return;
    // The nodes are deleted before their folder is read again, for the same reason as on removal;
    // RefreshTree then creates them anew. The boxes are not rebuilt, so the selection stays and
    // the same entry can be refreshed again at once.
    tree->TreeViewUI_DeleteChildNodes();
    tree->RefreshRunTimeFolder(Folders ? qvlft_folder : qvlft_LayoutList, entry);
    RefreshTree();
}

void TYFRM_QVLayoutsConfig::DisplayOptionClick(bool Empty)
{
    if (FInSetup) return;
    // Qt toggles the box before it raises clicked, so isChecked already gives the new state.
    TQuarvoCheckBox* box = Empty ? CBShowEmpty : CBShowGroups;
    (Empty ? GraphicEditorOptions().QVDisplayEmpty : GraphicEditorOptions().QVDisplayGroups) =
        box->isChecked();
    // The option set above works for the running program, and the registry value, 1 for on and 0
    // for off, records it beyond that. Only the option that was clicked is written.
    RegWriteInteger(QStringLiteral("ChildWindows\\GRFMAIN"), QStringLiteral("Graphic"),
                    Empty ? QStringLiteral("QVDisplayEmpty") : QStringLiteral("QVDisplayGroups"),
                    box->isChecked() ? 1 : 0);
}
