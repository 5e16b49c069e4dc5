// The property panel of the graphic editor window: the frame handler's
// object tree over its stacked frames, a header with its buttons, beside the
// page area in a splitter whose order follows the option "PropertyAlign".
// The window binds it to the object the user works on; the rule which
// object that is, is a pure function here so that it can be read and tested
// as a table.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class QSplitter;
class QWidget;
class TQuarvoFrameHandler;
class TQuarvoPanel;
class TQuarvoScrollBox;
class TQuarvoSpeedButton;
class TQuarvoTreeView;
class TQuarvoLabel;
class TY_Quarvo;
struct TY_ClassInfo;

// What the panel should show and how it gets there.
struct TGrfPropsBindingInput {
    bool QuickView = false;
    TY_Quarvo* QVLayouts = nullptr;        // the quick view's tree of layouts
    TY_Quarvo* Document = nullptr;         // the page's document
    TY_Quarvo* SelectedElement = nullptr;  // the document's single selected element
    int SelectedCount = 0;
    TY_Quarvo* MultiSelection = nullptr;  // the document's multi-selection object
    TY_Quarvo* Bound = nullptr;           // the object bound now
};
struct TGrfPropsBinding {
    TY_Quarvo* Target = nullptr;
    bool Unbind = false;  // let go of the bound object first
    bool Bind = false;    // bind Target
};
TGrfPropsBinding GrfPropsBinding(const TGrfPropsBindingInput& In);
// The node to select after binding Target, so that switching between
// elements keeps the user on the same kind of frame: the element's basics
// or attributes when the node selected before was one; else none.
TY_Quarvo* GrfPropsKeptNode(TY_Quarvo* Target, const TY_ClassInfo* ClassBoundBefore);
// The editing commands that free, replace or reorder the document's
// elements (undo and redo, cut, paste, delete, duplicate, the group
// commands, the order commands): the panel lets go of its object before
// them and binds the object of the new state after them.
bool GrfCommandChangesStructure(qint32 Tag);

// A change message as it waits for its turn.
struct TGrfPropertyMessage {
    int Kind = 0;
    quint16 Value = 0;
    TQuarvoFrameSender Sender;
};

// The panel's widgets; the window owns it and runs the logic.
class TGrfPropertyPanel {
public:
    static constexpr int kMinimumWidth = 255;
    static constexpr int kTreeMinimumHeight = 40;

    // Builds the panel and the splitter around PageArea; Owner is the window.
    TGrfPropertyPanel(QWidget* Owner, QWidget* PageArea);
    ~TGrfPropertyPanel();

    QSplitter* HorSplitter() const { return FHorSplitter; }
    QSplitter* VerSplitter() const { return FVerSplitter; }
    TQuarvoPanel* PNProperties() const { return FPanel; }
    TQuarvoTreeView* PropsTV() const { return FTree; }
    TQuarvoScrollBox* PropsBox() const { return FBox; }
    TQuarvoFrameHandler* FrameHandler() const { return FHandler.get(); }
    TQuarvoLabel* HeaderLabel() const { return FHeader; }
    TQuarvoSpeedButton* PNPropCloser() const { return FCloser; }
    TQuarvoSpeedButton* PNPropUp() const { return FUp; }
    TQuarvoSpeedButton* PNPropHome() const { return FHome; }
    TQuarvoSpeedButton* PNPropExpand() const { return FExpand; }
    TQuarvoSpeedButton* PNPropHelp() const { return FHelp; }
    QWidget* PageArea() const { return FPageArea; }

    // The panel's width and the tree's height as they are applied when the
    // panel shows (the design sizes until a stored one is taken).
    int PanelWidth() const { return FPanelWidth; }
    void SetPanelWidth(int Value);
    int TreeHeight() const { return FTreeHeight; }
    void SetTreeHeight(int Value);
    // The splitter's order: the panel left (false) or right (true).
    void Place(bool AtRight);
    bool AtRight() const { return FAtRight; }
    // The sizes into the splitters (while shown).
    void ApplySizes();

    std::deque<TGrfPropertyMessage> Pending;

private:
    QWidget* FPageArea;
    QSplitter* FHorSplitter;
    TQuarvoPanel* FPanel;
    QSplitter* FVerSplitter;
    TQuarvoTreeView* FTree;
    TQuarvoPanel* FPropsPanel;
    TQuarvoScrollBox* FBox;
    TQuarvoLabel* FHeader;
    TQuarvoSpeedButton* FCloser;
    TQuarvoSpeedButton* FUp;
    TQuarvoSpeedButton* FHome;
    TQuarvoSpeedButton* FExpand;
    TQuarvoSpeedButton* FHelp;
    std::unique_ptr<TQuarvoFrameHandler> FHandler;
    int FPanelWidth = 380;
    int FTreeHeight = 180;
    bool FAtRight = true;
};
