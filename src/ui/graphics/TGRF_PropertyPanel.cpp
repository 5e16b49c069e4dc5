/*
 * Decides which object the property panel shows, and builds and sizes the panel's widgets. The
 * free functions keep no state: they turn the selection, a command tag or the class bound before
 * into an answer that the caller carries out. The constructor nests the widgets in two splitters
 * and links the frame handler to them last. Width, height and side are stored at once but reach
 * the splitters through ApplySizes, which does nothing while the panel is hidden, so it has to be
 * called again after showing.
 */
#include "ui/graphics/TGRF_PropertyPanel.h"

#include "graphics/basic/TYClass_GraphicBasic.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "graphics/document/elements/Quarvo_StandardElements.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/controls/TQuarvoTreeView.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QVBoxLayout>

// The first match wins: quick view, single element, document, multi-selection. A count of 1
// without a SelectedElement, as for an element selected inside a group, falls to the document.
TGrfPropsBinding GrfPropsBinding(const TGrfPropsBindingInput& In)
{
    TGrfPropsBinding b;
    if (In.QuickView)
        b.Target = In.QVLayouts;
    else if (In.SelectedElement)
        b.Target = In.SelectedElement;
    else if (In.SelectedCount < 2)
        b.Target = In.Document;
    else
        b.Target = In.MultiSelection;
    // The same object again gives an empty result whose Target is null too, so callers must test
    // Bind before using Target. The multi-selection again gives Unbind and Bind together.
    if (In.Bound) {
        if (In.Bound == b.Target) {
            // The multi-selection object stays the same object while its
            // content changes: it is built again.
            if (b.Target != In.MultiSelection || !b.Target) return {};
            b.Unbind = true;
        } else {
            b.Unbind = true;
        }
    }
    // Without a target nothing is bound, but Unbind stays set if an object was bound.
    b.Bind = b.Target != nullptr;
    return b;
}

// Unlisted tags count as leaving the structure alone: 111 gives true, 108 false. A new command
// that frees or replaces elements needs its tag here, or the panel stays bound while it runs.
bool GrfCommandChangesStructure(qint32 Tag)
{
    switch (Tag) {
    case 105:
    case 106:
    case 107:
    case 110:
    case 111:
    case 112:
    case 201:
    case 202:
    case 203:
    case 206:
    case 207:
    case 212: return true;
    default: return false;
    }
}

// Classes are compared by the address of their QClass, so a derived class does not match. Going
// from a line's attributes to a rectangle gives null, since the rectangle has none.
TY_Quarvo* GrfPropsKeptNode(TY_Quarvo* Target, const TY_ClassInfo* ClassBoundBefore)
{
    auto* element = QuarvoCast<TYClass_GraphicElementar>(Target);
    if (!element || !ClassBoundBefore) return nullptr;
    if (ClassBoundBefore == &TYClass_GraphicBasic::QClass) return element->GetBasic();
    if (ClassBoundBefore == &TYClass_GraphicElementAttributes::QClass) return element->GetAttributes();
    return nullptr;
}

TGrfPropertyPanel::TGrfPropertyPanel(QWidget* Owner, QWidget* PageArea) : FPageArea(PageArea)
{
    FHorSplitter = new QSplitter(Qt::Horizontal, Owner);
    FHorSplitter->setObjectName(QStringLiteral("PropsHorSplitter"));
    FHorSplitter->setChildrenCollapsible(false);
    FHorSplitter->setHandleWidth(5);
    FHorSplitter->addWidget(PageArea);

    FPanel = new TQuarvoPanel(FHorSplitter);
    FPanel->setObjectName(QStringLiteral("PNProperties"));
    FPanel->setMinimumWidth(kMinimumWidth);
    auto* layout = new QVBoxLayout(FPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto* header = new TQuarvoPanel(FPanel);
    header->setObjectName(QStringLiteral("PNElementOptionsHeader"));
    header->setFixedHeight(28);
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(4, 2, 2, 2);
    headerLayout->setSpacing(2);
    FHeader = new TQuarvoLabel(header);
    FHeader->setObjectName(QStringLiteral("PNElementOptionsHeaderLB1"));
    headerLayout->addWidget(FHeader, 1);
    // Buttons line up from left to right in the order of these calls.
    auto button = [header, headerLayout](const char* Name, int Glyph, quint32 Hint) {
        auto* b = new TQuarvoSpeedButton(header);
        b->setObjectName(QLatin1String(Name));
        b->QuarvoSetup(0, 0, nullptr, Glyph, Hint, 0, 0);
        b->setAutoRaise(true);
        headerLayout->addWidget(b);
        return b;
    };
    FHome = button("PNPropHome", 53, 0);
    FUp = button("PNPropUp", 10, 0);
    FExpand = button("PNPropExpand", 11, 0);
    FExpand->setCheckable(true);
    FHelp = button("PNPropHelp", 130, 0);
    FCloser = button("PNPropCloser", 1, 0);
    layout->addWidget(header);

    FVerSplitter = new QSplitter(Qt::Vertical, FPanel);
    FVerSplitter->setObjectName(QStringLiteral("PropsVerSplitter"));
    FVerSplitter->setChildrenCollapsible(false);
    FTree = new TQuarvoTreeView(FVerSplitter);
    FTree->setObjectName(QStringLiteral("PropsTV"));
    FTree->setHeaderHidden(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTree->setIconSize(QSize(16, 16));
    FTree->setMinimumHeight(kTreeMinimumHeight);
    FPropsPanel = new TQuarvoPanel(FVerSplitter);
    FPropsPanel->setObjectName(QStringLiteral("PropsPanel"));
    FPropsPanel->setMinimumHeight(kTreeMinimumHeight);
    auto* boxLayout = new QVBoxLayout(FPropsPanel);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    FBox = new TQuarvoScrollBox(FPropsPanel);
    FBox->setObjectName(QStringLiteral("PropsBox"));
    FBox->setFrameShape(QFrame::NoFrame);
    boxLayout->addWidget(FBox);
    FVerSplitter->setStretchFactor(0, 0);
    FVerSplitter->setStretchFactor(1, 1);
    layout->addWidget(FVerSplitter, 1);

    FHorSplitter->setStretchFactor(0, 1);
    FHorSplitter->setStretchFactor(1, 0);
    FPanel->hide();
    // Sizes the user drags are the ones written and applied again.
    QObject::connect(FHorSplitter, &QSplitter::splitterMoved, FHorSplitter,
                     [this] { FPanelWidth = FPanel->width(); });
    // QSplitter emits splitterMoved for a moved handle, not for setSizes, so ApplySizes never
    // overwrites the stored sizes.
    QObject::connect(FVerSplitter, &QSplitter::splitterMoved, FVerSplitter,
                     [this] { FTreeHeight = FTree->height(); });

    FHandler = std::make_unique<TQuarvoFrameHandler>();
    FHandler->InitTreeViewLink(FTree, FTree->TreeViewHandler(), FPropsPanel, FBox);
}

TGrfPropertyPanel::~TGrfPropertyPanel()
{
    // The object is let go while the tree is still linked, and the link ends before the handler is
    // freed. The widgets stay with their Qt parents.
    FHandler->SetPropertyObject(nullptr);
    FHandler->DoneTreeViewLink();
    FHandler.reset();
}

void TGrfPropertyPanel::SetPanelWidth(int Value)
{
    FPanelWidth = std::max(Value, int(kMinimumWidth));
    ApplySizes();
}

void TGrfPropertyPanel::SetTreeHeight(int Value)
{
    FTreeHeight = std::max(Value, int(kTreeMinimumHeight));
    ApplySizes();
}

void TGrfPropertyPanel::Place(bool AtRight)
{
    FAtRight = AtRight;
    FHorSplitter->insertWidget(AtRight ? 1 : 0, FPanel);
    // insertWidget moves a panel already in the splitter, so both indexes are looked up afresh.
    FHorSplitter->setStretchFactor(FHorSplitter->indexOf(FPageArea), 1);
    FHorSplitter->setStretchFactor(FHorSplitter->indexOf(FPanel), 0);
    ApplySizes();
}

void TGrfPropertyPanel::ApplySizes()
{
    if (FPanel->isHidden()) return;
    // A splitter 1100 wide with a handle of 5 and a panel of 380 leaves 715 for the page. At 300
    // wide the total is raised to 380 and the page gets 0, never a negative size.
    const int total = std::max(FHorSplitter->width() - FHorSplitter->handleWidth(), FPanelWidth);
    const int page = std::max(0, total - FPanelWidth);
    FHorSplitter->setSizes(FAtRight ? QList<int>{page, FPanelWidth} : QList<int>{FPanelWidth, page});
    // The frames below keep at least 40: with a tree of 180, a height of 100 counts as 220.
    const int height = std::max(FVerSplitter->height(), FTreeHeight + kTreeMinimumHeight);
    FVerSplitter->setSizes({FTreeHeight, height - FTreeHeight});
}
