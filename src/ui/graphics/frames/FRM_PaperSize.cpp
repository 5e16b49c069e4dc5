/*
 * Three property frames move paper sizes between the model and their controls: binding an object
 * looks up what the frame needs, FillEdits shows it, and the control handlers write back,
 * returning early while FInSetup is set. A single size is edited in place and kept in centimetres
 * whatever unit is shown. The overview works on a prepared list that merges the system's and the
 * graphic's sizes, and rebuilds the graphic's list from its check marks. The quick setting copies
 * the chosen entry into the page's own size. Where a handler posts a change code, it does so after
 * the model holds the new value.
 */
#include "ui/graphics/frames/FRM_PaperSize.h"

#include "core/TY_Resources.h"
#include "foundation/graphics/Quarvo_GraphicChangeCodes.h"
#include "foundation/users/TYClass_SystemPaperSizes.h"
#include "graphics/basic/TYClass_PageParams.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/Y3SimpleFrames.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/graphics/frames/FRM_BasicRectPos.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/graphics/frames/FRM_PageParams.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace PaperSizeFrames {

constexpr int kWidth = 340;

TQuarvoLabel* Label(QWidget* Parent, const char* Name, int Left, int Top, int Width, const QString& Text)
{
    TQuarvoLabel* l = GrfLabel(Parent, Name, Left, Top, Width, Text);
    l->setWordWrap(true);
    return l;
}

// Limits, decimals and step are not set here, because they depend on the shown unit; FillEdits
// sets them.
TQuarvoSpinEdit* SizeSpin(QWidget* Parent, const char* Name, int Left, int Top)
{
    auto* e = new TQuarvoSpinEdit(Parent);
    e->setObjectName(QLatin1String(Name));
    e->setGeometry(Left, Top, 120, 22);
    e->SetSpinValueType(vtFloat);
    return e;
}

QString TwoDecimals(double Value)
{
    // "." whatever the user's number format: the column is read as data.
    return QString::number(Value, 'f', 2);
}

// Equal to the thousandth of a centimetre the sizes' idents resolve: a
// size typed in inch comes back with a remainder of the conversion.
bool SameCm(double A, double B)
{
    // 21.0000002 and 21 both become 21000 and count as equal, while 21.0006 becomes 21001 and does
    // not. The values are rounded and not compared by distance, so two close values on either side
    // of a half step, such as 21.0004 and 21.0006, differ.
    return std::llround(A * 1000) == std::llround(B * 1000);
}

}  // namespace PaperSizeFrames

// ---- One paper size --------------------------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_PaperSize)

TYFRM_PaperSize::TYFRM_PaperSize(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, PaperSizeFrames::kWidth, 130);
    PaperSizeFrames::Label(panel, "lbl_Name", 8, 4, 320, GetResString(1087));
    tbx_Name = GrfLineEdit(panel, "tbx_Name", QRect(8, 22, 324, 22));
    // textChanged also fires when FillEdits sets the text, so NameChanged has to check FInSetup,
    // or showing a name would count as a change of it.
    connect(tbx_Name, &QLineEdit::textChanged, this, [this] { NameChanged(); });
    PaperSizeFrames::Label(panel, "lbl_Unit", 8, 52, 60, GrfLabelColon(GetResString(1262)));
    // Both unit buttons share this code and differ in the unit they pass. clicked isn't emitted by
    // setChecked, so FillEdits can check a button without starting another change of unit.
    auto radio = [this, panel](const char* Name, int Left, quint32 Text, bool Inch) {
        TQuarvoRadioButton* r = GrfRadio(panel, Name, Left, 50, 80, GetResString(Text));
        connect(r, &QRadioButton::clicked, this, [this, Inch] {
            if (!FInSetup) SetInch(Inch);
        });
        return r;
    };
    rbt_Metric = radio("rbt_Metric", 70, 4333, false);
    rbt_Us = radio("rbt_Us", 150, 8857, true);
    PaperSizeFrames::Label(panel, "lbl_Height", 8, 78, 150, GrfLabelColon(GetResString(1051)));
    tbx_Height = PaperSizeFrames::SizeSpin(panel, "tbx_Height", 8, 96);
    PaperSizeFrames::Label(panel, "lbl_Width", 176, 78, 150, GrfLabelColon(GetResString(1242)));
    tbx_Width = PaperSizeFrames::SizeSpin(panel, "tbx_Width", 176, 96);
    // The flag tells SizeChanged which of the two fields was edited, so that only this one is
    // written.
    GrfOnSpinEdited(tbx_Height, this, [this] { SizeChanged(true); });
    GrfOnSpinEdited(tbx_Width, this, [this] { SizeChanged(false); });
}

TYClass_PaperSize* TYFRM_PaperSize::PaperSize() const
{
    return QuarvoCast<TYClass_PaperSize>(FPropQuarvo);
}

// Also runs when the unit changes, as SetInch calls it through SetupEdits. It only reads the
// model, so switching units back and forth loses no precision: 21 cm is shown as 8.27 inches and
// then as 21.0 again.
void TYFRM_PaperSize::FillEdits()
{
    TYClass_PaperSize* size = PaperSize();
    if (!size) return;
    tbx_Name->setText(size->Name());
    (FInch ? rbt_Us : rbt_Metric)->setChecked(true);
    // The model holds centimetres; only the shown values are inches.
    const double factor = FInch ? 1.0 / kCmPerInch : 1.0;
    // Limits and decimals come before the values, so that a value meets the limits of its own
    // unit. 1 to 1000 cm becomes about 0.39 to 393.7 inches; a height of 500 cm would lie beyond
    // the inch maximum if that were still set.
    for (TQuarvoSpinEdit* e : {tbx_Height, tbx_Width}) {
        e->SetFloatDecimals(FInch ? 2 : 1);
        e->SetMinValue(1.0 * factor);
        e->SetMaxValue(1000.0 * factor);
        e->SetIncrement(FInch ? 0.01 : 0.1);
    }
    tbx_Height->SetValue(size->Height() * factor);
    tbx_Width->SetValue(size->Width() * factor);
}

void TYFRM_PaperSize::SetInch(bool Inch)
{
    if (Inch == FInch) return;
    // Has to be set before SetupEdits, since FillEdits reads it to choose factor, limits and
    // decimals.
    FInch = Inch;
    SetupEdits();
}

// Runs on each change of the text, so the model follows every keystroke and a code is posted for
// each. An empty name is passed on as well.
void TYFRM_PaperSize::NameChanged()
{
    TYClass_PaperSize* size = PaperSize();
    if (FInSetup || !size) return;
    size->SetName(tbx_Name->text());
    RefreshClassName();
    PropertyChange(GrfChange::Name);
}

// Writes only the edited dimension. The other field may show a rounded value, such as 11.69 inches
// for 29.7 cm, and writing that back would turn it into 29.6926. No change code is posted here.
void TYFRM_PaperSize::SizeChanged(bool Height)
{
    TYClass_PaperSize* size = PaperSize();
    TQuarvoSpinEdit* edit = Height ? tbx_Height : tbx_Width;
    // While the user has the field empty, between deleting and typing, the model keeps its last
    // size.
    if (FInSetup || !size || edit->IsEmpty()) return;
    // The field holds the shown unit: 10 in inch mode goes into the model as 25.4 cm.
    const double cm = edit->CheckedValue() * (FInch ? kCmPerInch : 1.0);
    if (Height)
        size->SetHeight(cm);
    else
        size->SetWidth(cm);
}

// ---- The sizes of the layout overview --------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_Graphic_PaperSizes)

TYFRM_Graphic_PaperSizes::TYFRM_Graphic_PaperSizes(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, PaperSizeFrames::kWidth, 330);
    lbl_Help = PaperSizeFrames::Label(panel, "lbl_Help", 8, 4, 324, GetResString(8683));
    lbl_Help->resize(324, 32);
    auto* tree = new TQuarvoPanel(panel);
    tree->setObjectName(QStringLiteral("PNTree"));
    tree->setGeometry(0, 38, PaperSizeFrames::kWidth, 190);
    TreePaperSizes = new TQuarvoCxTreeList(tree);
    TreePaperSizes->setObjectName(QStringLiteral("TreePaperSizes"));
    TreePaperSizes->AlignMargins(tree, 6, 6, 6, 6);
    TreePaperSizes->setRootIsDecorated(false);
    TreePaperSizes->setColumnCount(3);
    const QString cm = QLatin1Char(' ') + GetResString(5304);
    TreePaperSizes->setHeaderLabels({GetResString(1087), GetResString(1050) + cm, GetResString(1051) + cm});
    TreePaperSizes->header()->setSectionResizeMode(QHeaderView::Stretch);
    // The check box is in column 0. The signal also comes for a changed text or icon and for
    // changes made by code, so NodeCheckChanged sorts out which of them count.
    connect(TreePaperSizes, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* Node, int Column) {
        if (Column == 0) NodeCheckChanged(Node);
    });
    cbx_AllowOrientationChange =
        GrfCheck(panel, "cbx_AllowOrientationChange", 8, 232, 324, GetResString(8704));
    connect(cbx_AllowOrientationChange, &QCheckBox::clicked, this, [this](bool Checked) {
        if (!FInSetup && FParams) FParams->SetQVC_AllowOrientationChange(Checked);
    });
    PNWarning = new TQuarvoPanel(panel);
    PNWarning->setObjectName(QStringLiteral("PNWarning"));
    PNWarning->setGeometry(0, 256, PaperSizeFrames::kWidth, 74);
    auto* image = new TQuarvoLabel(PNWarning);
    image->setObjectName(QStringLiteral("IMWarning"));
    image->setGeometry(8, 4, 16, 16);
    image->setPixmap(QuarvoImages(qil_Properties).Pixmap(420));
    lbl_Warning = PaperSizeFrames::Label(PNWarning, "lbl_Warning", 30, 4, 300, GetResString(8679));
    lbl_Warning->resize(300, 36);
    btn_Warning = new QPushButton(PNWarning);
    btn_Warning->setObjectName(QStringLiteral("btn_Warning"));
    btn_Warning->setGeometry(30, 44, 180, 24);
    btn_Warning->setText(GetResString(8680));
    connect(btn_Warning, &QPushButton::clicked, this, [this] { AddPaperFormatClick(); });
}

TYFRM_Graphic_PaperSizes::~TYFRM_Graphic_PaperSizes() = default;

TYClass_PaperSizes* TYFRM_Graphic_PaperSizes::GraphicList() const
{
    return QuarvoCast<TYClass_PaperSizes>(FPropQuarvo);
}

void TYFRM_Graphic_PaperSizes::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    // Must be known before Prepare, which passes the page's size on to the merged list. It stays
    // null when no page parameters are found above the list; the code that uses it checks for
    // that.
    FParams = GrfAbove<TYClass_PageParams>(AProperty);
    Prepare();
}

// Builds the merged list anew and shows the warning only if it has a size that the system doesn't
// know. The tree isn't touched here, so the edits have to be set up afterwards; until then its
// rows may not match FList.
void TYFRM_Graphic_PaperSizes::Prepare()
{
    FList = GrfPreparedPaperSizes(GraphicList(), FParams ? FParams->PaperSize() : nullptr);
    PNWarning->setVisible(FList->HasGraphicOnlyPaperSize());
}

QTreeWidgetItem* TYFRM_Graphic_PaperSizes::NodeAt(int Index) const
{
    return TreePaperSizes->topLevelItem(Index);
}

// Row i of the tree stands for entry i of FList, and NodeCheckChanged relies on that to find the
// size for a row. Sorting the tree or leaving out an entry would make a check mark act on the
// wrong size.
void TYFRM_Graphic_PaperSizes::FillEdits()
{
    // Setting texts, check states and icons below fires itemChanged for each row. The flag keeps
    // NodeCheckChanged from taking these for clicks and rewriting the graphic's list halfway
    // through the build.
    FBuilding = true;
    TreePaperSizes->setUpdatesEnabled(false);
    TreePaperSizes->clear();
    // Without page parameters there is no page size to compare with, and no row is locked.
    const TYClass_PaperSize* page = FParams ? FParams->PaperSize() : nullptr;
    const TQuarvoImageList& images = QuarvoImages(qil_Properties);
    for (int i = 0; FList && i < FList->Count(); ++i) {
        const TYClass_PaperSize* size = FList->PaperSizeAt(i);
        auto* node = new QTreeWidgetItem(TreePaperSizes);
        node->setText(0, size->Name());
        node->setText(1, PaperSizeFrames::TwoDecimals(size->Width()));
        node->setText(2, PaperSizeFrames::TwoDecimals(size->Height()));
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        node->setCheckState(0, size->IsInGraphic() ? Qt::Checked : Qt::Unchecked);
        if (size->IsGraphicOnly()) node->setIcon(0, images.Icon(420));
        // The page's own size is always offered.
        if (page && PaperSizeFrames::SameCm(size->Width(), page->Width()) &&
            PaperSizeFrames::SameCm(size->Height(), page->Height()))
            node->setFlags(node->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable));
    }
    TreePaperSizes->setUpdatesEnabled(true);
    FBuilding = false;
    cbx_AllowOrientationChange->setChecked(FParams && FParams->QVC_AllowOrientationChange());
}

void TYFRM_Graphic_PaperSizes::NodeCheckChanged(QTreeWidgetItem* Node)
{
    TYClass_PaperSizes* own = GraphicList();
    if (FInSetup || FBuilding || !own || !FList) return;
    const int index = TreePaperSizes->indexOfTopLevelItem(Node);
    if (index < 0 || index >= FList->Count()) return;
    TYClass_PaperSize* size = FList->PaperSizeAt(index);
    const bool checked = Node->checkState(0) == Qt::Checked;
    // Other changes to column 0, such as a new text, leave the check state as it is and end here.
    if (checked == size->IsInGraphic()) return;
    size->SetIsInGraphic(checked);
    // The graphic's list is emptied and filled again with copies, so it follows the order of FList
    // and not the order of the clicks. FList has to hold entries of its own, because they are
    // still read after this call. With A5 and Banner offered on an A4 page, checking A3 and
    // unchecking A5 leaves A3, A4 and Banner.
    own->FreeAll();
    for (int i = 0; i < FList->Count(); ++i)
        if (FList->PaperSizeAt(i)->IsInGraphic()) own->AddClassCopyToCollection(FList->PaperSizeAt(i));
    PropertyChange(GrfChange::Modified);
}

void TYFRM_Graphic_PaperSizes::AddPaperFormatClick()
{
    if (FInSetup || !FList) return;
    // The same right as "Save format", and the global list changes only
    // when the file was written.
    QuarvoPtr<TYClass_SystemPaperSizes> system = GrfSystemPaperSizesCopy();
    TYClass_PaperSizes* list = system->GetPaperSizes();
    for (int i = 0; i < FList->Count(); ++i) {
        const TYClass_PaperSize* size = FList->PaperSizeAt(i);
        // Sizes that the system's copy already has by ident are skipped, so that none is added
        // twice.
        if (!size->IsGraphicOnly() || list->GetIndexByIdent(size->Ident()) >= 0) continue;
        // The mark is cleared on the added copy only. The entries of FList keep theirs until
        // Prepare builds the list again.
        list->AddClassCopyToCollection(size)->SetIsGraphicOnly(false);
    }
    // Without the right or after a failed write, nothing is refreshed and the warning stays. After
    // a successful save the list is prepared again before the tree is filled, so that the icons
    // and the warning go.
    if (!GrfSaveSystemPaperSizes(*system, GetResString(8680))) return;
    Prepare();
    SetupEdits();
}

// ---- The quick setting -----------------------------------------------------------------------

QUARVO_FRAME_IMPL(TYFRM_QVC_PaperSizes)

TYFRM_QVC_PaperSizes::TYFRM_QVC_PaperSizes(QWidget* Parent) : TY3PropertyFrame(Parent)
{
    TQuarvoPanel* panel = CreateFramePanel(this, PaperSizeFrames::kWidth, 130);
    lbl_PaperSizes =
        PaperSizeFrames::Label(panel, "lbl_PaperSizes", 8, 4, 320, GrfLabelColon(GetResString(1046)));
    ddl_PaperSizes = new QComboBox(panel);
    ddl_PaperSizes->setObjectName(QStringLiteral("ddl_PaperSizes"));
    ddl_PaperSizes->setGeometry(8, 22, 324, 22);
    // activated comes only from a choice by the user. FillEdits can therefore select the current
    // entry without writing it back to the page.
    connect(ddl_PaperSizes, &QComboBox::activated, this, [this](int Index) { PaperSizeChosen(Index); });
    GBAlign = GrfOrientationGroup(
        panel, 50, this, [this](bool Landscape) { OrientationClicked(Landscape); }, rbt_AlignPortrait,
        rbt_AlignLandscape);
}

TYFRM_QVC_PaperSizes::~TYFRM_QVC_PaperSizes()
{
    if (TYClass_PaperSizes* list = List()) list->IsQVC = false;
}

TYClass_PaperSizes* TYFRM_QVC_PaperSizes::List() const
{
    return QuarvoCast<TYClass_PaperSizes>(FPropQuarvo);
}

// The combo's entries are filled here, one for each size and in the list's order, so that the
// index PaperSizeChosen receives is also the index in the list.
void TYFRM_QVC_PaperSizes::SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler)
{
    TY3PropertyFrame::SetPropertyClassObject(AProperty, AParentFrameHandler);
    FParams = GrfAbove<TYClass_PageParams>(AProperty);
    {
        // Clearing the combo and adding the first entry change its current index; the blocker
        // keeps these signals from anyone listening.
        const QSignalBlocker blocker(ddl_PaperSizes);
        ddl_PaperSizes->clear();
        if (TYClass_PaperSizes* list = List())
            for (int i = 0; i < list->Count(); ++i)
                ddl_PaperSizes->addItem(list->PaperSizeAt(i)->Name());
    }
    if (!FParams) return;
    // Taken at binding, before any choice here can change the page, so later changes leave the
    // remembered size alone.
    GrfRememberPageSize(*FParams);
    // Hides the group and takes its height off both the panel and the frame. The flag lets this
    // happen once; binding again would otherwise shrink them a second time. The group isn't
    // brought back, so a changed permission needs a new frame.
    if (!FParams->QVC_AllowOrientationChange() && !FGroupRemoved) {
        FGroupRemoved = true;
        const int h = GBAlign->height();
        GBAlign->hide();
        TQuarvoPanel* panel = FindFramePanel();
        panel->resize(panel->width(), panel->height() - h);
        resize(width(), panel->height());
    }
}

void TYFRM_QVC_PaperSizes::FillEdits()
{
    TYClass_PaperSizes* list = List();
    if (!list || !FParams) return;
    // If the page's size isn't in the list, the index is negative and the combo shows no
    // selection.
    ddl_PaperSizes->setCurrentIndex(list->GetIndexByIdent(FParams->PaperSize()->Ident()));
    (FParams->PaperSize()->IsLandscape() ? rbt_AlignLandscape : rbt_AlignPortrait)->setChecked(true);
}

void TYFRM_QVC_PaperSizes::PaperSizeChosen(int Index)
{
    TYClass_PaperSizes* list = List();
    if (FInSetup || !list || !FParams || Index < 0 || Index >= list->Count()) return;
    // The values are copied into the page's own size object, so the page doesn't share an entry
    // with the list. The copy brings the entry's orientation with it, which is why turning comes
    // after it: A5 with 14.8 by 21 becomes 21 by 14.8 when landscape is checked.
    FParams->PaperSize()->AssignClass(list->PaperSizeAt(Index));
    // Without orientation buttons the chosen entry keeps its own orientation.
    if (!FGroupRemoved) FParams->PaperSize()->SetPageAlign(rbt_AlignLandscape->isChecked());
    PropertyChange(GrfChange::NewPage);
}

void TYFRM_QVC_PaperSizes::OrientationClicked(bool Landscape)
{
    if (FInSetup || !FParams) return;
    // SetPageAlign tells whether it turned the page. Clicking the orientation the page already has
    // therefore posts nothing and causes no new layout.
    if (FParams->PaperSize()->SetPageAlign(Landscape)) PropertyChange(GrfChange::NewPage);
}
