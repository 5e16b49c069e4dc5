// 200 node selections in a class edit panel whose nodes show three frames
// each (two edits and one small list), against building the same caption
// panels and frames directly without the handler; each the best of five
// runs, with the ratio and the time per selection.
#include "core/TY_ClassRegistry.h"
#include "core/TY_Property.h"
#include "core/TY_Quarvo.h"
#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/framework/controls/QuarvoImages.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/frames/QuarvoClassEditPanel.h"
#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/framework/frames/Y3FrameHandler.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cstdio>
#include <functional>

namespace {

// 200 selections over 20 nodes select each node ten times per run. Stepping with i % Nodes means
// that two selections in a row never name the same node: 19 is followed by 0, both inside a run
// and from one run to the next.
constexpr int Selections = 200;
constexpr int Nodes = 20;

class TYBench_Part : public TY_Quarvo {
    QUARVO_CLASS(TYBench_Part, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        // Property 1 is the display name. GetUserClassName reads it, and main sets it through
        // SetPVString(1, ...), so the three places must agree on the number.
        InitProperty<TY_PropertyString>(1);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
};
QUARVO_CLASS_IMPL(TYBench_Part)

class TYBench_ListPart : public TYBench_Part {
    // Adds no properties. The separate class exists so that the frame table can give it the list
    // frame while its base gets the edit frame.
    QUARVO_CLASS(TYBench_ListPart, TYBench_Part)
};
QUARVO_CLASS_IMPL(TYBench_ListPart)

// Three parts that the tree does not show: the node's panel stacks their frames.
class TYBench_Node : public TY_Quarvo {
    QUARVO_CLASS(TYBench_Node, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitProperty<TY_PropertyString>(1);
        // The numbers 2, 3 and 4 are the ones main passes to GetChild, both when it names the
        // parts and when it builds the frames directly. A change here has to be made in both of
        // those loops.
        InitQuarvoClass(TYBench_Part::QClass, 2);
        InitQuarvoClass(TYBench_Part::QClass, 3);
        InitQuarvoClass(TYBench_ListPart::QClass, 4);
    }
    QString GetUserClassName() const override { return GetPVString(1); }
};
QUARVO_CLASS_IMPL(TYBench_Node)

class TYBench_Root : public TY_Quarvo {
    QUARVO_CLASS(TYBench_Root, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        LoadClassCollection(TYBench_Node::QClass);
    }
    QString GetUserClassName() const override { return QStringLiteral("Benchmark"); }
};
QUARVO_CLASS_IMPL(TYBench_Root)

class TYBench_EditFrame : public TY3PropertyFrame {
    QUARVO_FRAME(TYBench_EditFrame)
public:
    explicit TYBench_EditFrame(QWidget* Parent = nullptr) : TY3PropertyFrame(Parent)
    {
        auto* panel = new TQuarvoPanel(this);
        panel->setObjectName(QStringLiteral("FramePanel"));
        panel->setGeometry(0, 0, 320, 60);
        new QLabel(QStringLiteral("Name:"), panel);
        FEdit = new QLineEdit(panel);
        FEdit->setGeometry(90, 8, 200, 24);
        FEdit2 = new QLineEdit(panel);
        FEdit2->setGeometry(90, 34, 200, 24);
        resize(320, 60);
    }

protected:
    void FillEdits() override
    {
        // FPropQuarvo is read without a null check, so the frame must have its object before the
        // edits are filled.
        FEdit->setText(FPropQuarvo->GetUserClassName());
        FEdit2->setText(FPropQuarvo->ClassName());
    }

private:
    QLineEdit* FEdit;
    QLineEdit* FEdit2;
};
QUARVO_FRAME_IMPL(TYBench_EditFrame)

class TYBench_ListFrame : public TY3PropertyFrame {
    QUARVO_FRAME(TYBench_ListFrame)
public:
    explicit TYBench_ListFrame(QWidget* Parent = nullptr) : TY3PropertyFrame(Parent)
    {
        auto* panel = new TQuarvoPanel(this);
        panel->setObjectName(QStringLiteral("FramePanel"));
        panel->setGeometry(0, 0, 320, 100);
        FList = new QListWidget(panel);
        FList->setGeometry(8, 8, 300, 84);
        resize(320, 100);
    }

protected:
    void FillEdits() override
    {
        // The frame may be filled more than once; without the clear each fill would add eight more
        // rows.
        FList->clear();
        for (int i = 0; i < 8; ++i)
            FList->addItem(QStringLiteral("%1 entry %2").arg(FPropQuarvo->GetUserClassName()).arg(i + 1));
    }

private:
    QListWidget* FList;
};
QUARVO_FRAME_IMPL(TYBench_ListFrame)

constexpr TQuarvoFrameTableRow BenchTable[] = {
    {"TYBench_Part", "TYBench_EditFrame"},
    {"TYBench_ListPart", "TYBench_ListFrame"},
};

// Returns the shortest of five runs in milliseconds, so that a run slowed down by other load does
// not count. The start value is above any real time and is replaced by the first run. 2,500,000 ns
// gives 2.5.
double BestMs(const std::function<void()>& Run)
{
    double best = 1e300;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        Run();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, because Qt picks its platform plugin while that
    // is constructed. A value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QuarvoApplication app(argc, argv);
    CreateGlobalImageLists();
    RegisterQuarvoClass<TYBench_Part>(4101);
    RegisterQuarvoClass<TYBench_ListPart>(4102);
    RegisterQuarvoClass<TYBench_Node>(4103);
    RegisterQuarvoClass<TYBench_Root>(4104);
    // The table pairs the classes by name, and the two calls below supply the class objects for
    // the same pairs. The registry is declared before the panel, whose handler keeps working with
    // it through a pointer, and so is destroyed after it.
    TQuarvoFrameClasses registry(BenchTable);
    (void)registry.RegisterClass(&TYBench_Part::QClass, &TYBench_EditFrame::QFrameClass);
    (void)registry.RegisterClass(&TYBench_ListPart::QClass, &TYBench_ListFrame::QFrameClass);

    QuarvoPtr<TY_Quarvo> root = TY_Quarvo::CreateRoot(TYBench_Root::QClass);
    std::vector<TY_Quarvo*> nodes;
    for (int i = 0; i < Nodes; ++i) {
        TY_Quarvo* node = root->AddClassToCollection(TYBench_Node::QClass);
        node->SetPVString(1, QStringLiteral("Node %1").arg(i + 1));
        // Node 3 (i = 2) gets the parts "Part 3.2", "Part 3.3" and "Part 3.4".
        for (quint8 ident : {2, 3, 4})
            node->GetChild(ident)->SetPVString(1, QStringLiteral("Part %1.%2").arg(i + 1).arg(ident));
        nodes.push_back(node);
    }
    root->SetSortIDsByOrder();

    TQuarvoClassEditPanel panel;
    panel.resize(900, 600);
    panel.FrameHandler()->SetFrameClasses(&registry);
    panel.InitLink(nullptr, true);
    // Shown before anything is timed, so that FrameBox has been laid out when the box of the
    // direct build copies its size.
    panel.show();
    panel.InitClassConnection(root.get());
    const double handler = BestMs([&] {
        for (int i = 0; i < Selections; ++i)
            panel.FrameHandler()->SelectObjectNode(nodes[size_t(i % Nodes)]);
    });

    // The same panels and frames made by hand in a scroll box of the same size.
    TQuarvoScrollBox box;
    box.resize(panel.FrameBox()->size());
    auto* content = new QWidget;
    box.setWidget(content);
    content->resize(box.viewport()->width(), 600);
    box.show();
    // Holds the panels of the last selection, also from one run to the next. The panels left after
    // the final run are children of content and go with it.
    std::vector<TQuarvoCaptionPanel*> shown;
    const double direct = BestMs([&] {
        for (int i = 0; i < Selections; ++i) {
            // Deleting a panel deletes the frame inside it too. This belongs to the timed work,
            // since a change of selection has to remove the old frames as well.
            for (TQuarvoCaptionPanel* p : shown)
                delete p;
            shown.clear();
            int y = 0;
            for (quint8 ident : {2, 3, 4}) {
                TY_Quarvo* part = nodes[size_t(i % Nodes)]->GetChild(ident);
                auto* p = new TQuarvoCaptionPanel(content);
                p->SetPanelStyle(yps_PropertyBox);
                p->SetCaption(part->GetUserClassName());
                p->resize(content->width(), 100);
                const TQuarvoFrameClass* frameClass = registry.FindClass(part, root.get());
                // Create returns an owning pointer. Once released, the frame belongs to its Qt
                // parent p, which deletes it. frameClass is not tested for null, so both part
                // classes must be registered above.
                TY3PropertyFrame* frame = frameClass->Create(p).release();
                frame->setParent(p);
                frame->setGeometry(6, 26, p->width() - 12, frame->height());
                frame->SetPropertyClassObject(part, nullptr);
                frame->SetupEdits();
                frame->FitToFramePanel();
                // The height is read after FitToFramePanel, so that a height changed by the
                // fitting counts. The 35 is 26 above the frame and 9 below it: a frame of 60 gives
                // a panel of 95, one of 100 gives 135.
                p->setGeometry(0, y, content->width(), frame->height() + 35);
                frame->show();
                p->show();
                y += p->height();
                shown.push_back(p);
            }
            // With the designed heights the three panels take 95 + 95 + 135 = 325, and the content
            // becomes 334 high.
            content->resize(content->width(), y + 9);
        }
    });
    std::printf("%d selections of nodes with three frames each, best of 5:\n", Selections);
    std::printf("  frames built directly   %9.2f ms  (%.3f ms per selection)\n", direct, direct / Selections);
    std::printf("  frame handler           %9.2f ms  (%.3f ms per selection, %.2fx the direct build)\n",
                handler, handler / Selections, handler / direct);
    // Ends the panel's connection while root and its nodes still exist.
    panel.ClearClassConnection();
    FreeGlobalImageLists();
    return 0;
}
