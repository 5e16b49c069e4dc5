// The frames of one layout of the quick view: its objects (paging, delete,
// order, collection editing, drops from the object manager), the output
// destination and the print or export, the panel of quick settings with the
// button that saves them into the layout, and the frame of a layout that
// could not be loaded. In the normal editor the same panel of quick settings
// shows for the graphic's quick-view configuration.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QList>

class QMimeData;
class QPlainTextEdit;
class TQuarvoCaptionPanel;
class TQuarvoComboBox;
class TQuarvoFrameClasses;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TQuarvoButton;
class TQuarvoSpeedButton;
class TYClass_Graphic;
class TYClass_QVLayout;
class TYClass_YQResultObjects;
class TYOM_Elementar;

// The quick-setting sub-frames a panel shows, in order; the panel owns them.
using TQVSubFrames = QList<TY3PropertyFrame*>;

// A bottom-line bevel "_BV<Index>" across the panel at Top; Top grows by 3.
void AddSubFrameSeparator(QWidget* Panel, int Index, int& Top);
// The paper sizes and the unit systems when they are offered as quick
// settings, then the frame of every quick-view class that has one, each
// below the last, separated from the one before by a bevel named after the
// class's index (none before the paper-size and unit-system frames). Returns
// whether the graphic's multi-object frames forbid working on the object
// list.
bool BuildQuickSettingsSubFrames(TYClass_Graphic& Graphic, QWidget* Panel, QObject* FrameHandler, int& Top,
                                 TQVSubFrames& SubFrames, const TQuarvoFrameClasses& Registry);
bool BuildQuickSettingsSubFrames(TYClass_Graphic& Graphic, QWidget* Panel, QObject* FrameHandler, int& Top,
                                 TQVSubFrames& SubFrames);

// The node a drag over the objects list brings, or null when it is refused:
// the list must be workable, the drag must come from the program's tree
// with an object-manager node that can go to a quick-view layout, and Ctrl
// must be held.
TYOM_Elementar* QVLayoutDropNode(bool ListWorkAllowed, QObject* Source, Qt::KeyboardModifiers Modifiers);

class TFRM_QVC_SaveSettings : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TFRM_QVC_SaveSettings)
public:
    explicit TFRM_QVC_SaveSettings(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoCaptionPanel* PNCaption;
    TQuarvoButton* BTSave;

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TYClass_Graphic* Graphic() const;
};

class TYFRM_QVLayout : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVLayout)
public:
    explicit TYFRM_QVLayout(QWidget* Parent = nullptr);
    ~TYFRM_QVLayout() override;

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void RefreshPropertyFrameData(int Param) override;
    // The registry the sub-frames come from (the program's by default).
    void SetFrameClasses(const TQuarvoFrameClasses* Registry) { FRegistry = Registry; }

    void SetStatus();
    void ObjectsSelected();
    void PreviousClick();
    void NextClick();
    void DeleteClick();
    void UpClick();
    void DownClick();
    void EditClick();
    void OutputChange(int Item);
    void OutputClick();
    // A drop of the node on the objects list (Ctrl decides, read at the drop).
    bool DropNode(QObject* Source, Qt::KeyboardModifiers Modifiers);

    TYClass_QVLayout* Layout() const;
    const TQVSubFrames& SubFrames() const { return FSubFrames; }
    TFRM_QVC_SaveSettings* SaveFrame() const { return FSaveFrame; }
    bool DisabledListWork() const { return FDisabledListWork; }
    // 23 for the printer, 43 for a file destination.
    int OutputGlyph() const { return FOutputGlyph; }

    TQuarvoSpeedButton *SBDelete, *SBUp, *SBDown, *SBEdit, *SBPrevious, *SBNext, *SBOutput;
    TQuarvoListView* LVObjects;
    TQuarvoLabel* LBOutput;
    TQuarvoComboBox* CBOutput;
    TQuarvoCaptionPanel* PNInterfaces;
    TQuarvoLabel* LBNoSettings;
    TQuarvoPanel* PNSubFrames;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_Graphic* Graphic() const;
    TYClass_YQResultObjects* Objects() const;
    int ObjectCount() const;
    bool HasMFrame() const;
    void BuildObjectList();
    void ForgetListItems();

    TQVSubFrames FSubFrames;
    TFRM_QVC_SaveSettings* FSaveFrame = nullptr;  // owned by the panel
    const TQuarvoFrameClasses* FRegistry = nullptr;
    int FLastSingleSelectedIndex = -1;
    bool FDisabledListWork = false;
    int FOutputGlyph = 23;
};

class TYFRM_QVErrorLayout : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVErrorLayout)
public:
    explicit TYFRM_QVErrorLayout(QWidget* Parent = nullptr);

    TQuarvoLabel *LBHint, *LBProblem;
    QPlainTextEdit* MEProblem;

protected:
    void FillEdits() override;
};

class TYFRM_GraphicQVConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_GraphicQVConfig)
public:
    explicit TYFRM_GraphicQVConfig(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void RefreshPropertyFrameData(int Param) override;
    void SetFrameClasses(const TQuarvoFrameClasses* Registry) { FRegistry = Registry; }
    const TQVSubFrames& SubFrames() const { return FSubFrames; }

    TQuarvoLabel* LBNoSettings;
    TQuarvoPanel* PNSubFrames;

protected:
    void FillEdits() override;

private:
    TQVSubFrames FSubFrames;
    const TQuarvoFrameClasses* FRegistry = nullptr;
};
