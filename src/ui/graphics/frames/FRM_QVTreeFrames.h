// The frames of the quick view's tree of layouts: the configuration of the
// root (which layout lists and folders the tree offers, two display
// options), the favoured layouts (automatic full view, all layouts), the
// hints of folders, map print layouts and the check tree of quick settings,
// and the folder frame with its calculation option.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class TQuarvoButton;
class TQuarvoCaptionPanel;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoListBox;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpeedButton;
class TYClass_QVLayouts;
class TYClass_QVLayoutsConfig;

class TYFRM_HintSelectLayout : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_HintSelectLayout)
public:
    explicit TYFRM_HintSelectLayout(QWidget* Parent = nullptr);
    TQuarvoLabel* LBHint;
};

class TYFRM_QVConfigTree : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVConfigTree)
public:
    explicit TYFRM_QVConfigTree(QWidget* Parent = nullptr);
    TQuarvoLabel* LBHint;
};

class TYFRM_QVLayoutFolder : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVLayoutFolder)
public:
    explicit TYFRM_QVLayoutFolder(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoCaptionPanel* PNStep[4];
    TQuarvoPanel* PNOptions;
    TQuarvoCheckBox* CBImmediate;

protected:
    void FillEdits() override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void PlacePanels();
};

// The radio button of a stored full-view type; "Deactivated" for any value
// the group does not show.
int QVFullViewItem(int Stored);

class TYFRM_QVLayoutsFavoured : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVLayoutsFavoured)
public:
    explicit TYFRM_QVLayoutsFavoured(QWidget* Parent = nullptr);
    void RadioClick();

    TQuarvoButton* BTShowAll;
    TQuarvoGroupBox* GBFullView;
    // In the order of QVLConfigAutoFullScreenType.
    TQuarvoRadioButton* RBFullView[4];

protected:
    void FillEdits() override;
};

// The folder and layout-list choices of the configuration frame: the open
// dialog (filter lines, key) and the folder dialog (caption, key); tests
// replace them.
using TQVFileChooser =
    std::function<bool(const QString& Filters, const QString& DialogKey, QString& FileName)>;
using TQVFolderChooser =
    std::function<bool(const QString& Caption, const QString& DialogKey, QString& Folder)>;

class TYFRM_QVLayoutsConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_QVLayoutsConfig)
public:
    explicit TYFRM_QVLayoutsConfig(QWidget* Parent = nullptr);

    TQVFileChooser ChooseFile;
    TQVFolderChooser ChooseFolder;

    void AddListClick();
    void AddFolderClick();
    // Lists false: the layout lists; true: the folders.
    void RemoveClick(bool Folders);
    void RefreshEntryClick(bool Folders);
    void DisplayOptionClick(bool Empty);
    void SetStatus();

    TYClass_QVLayouts* Tree() const;
    TYClass_QVLayoutsConfig* Config() const;

    TQuarvoLabel *LBLists, *LBFolders;
    TQuarvoListBox *LBXLists, *LBXFolders;
    TQuarvoSpeedButton *SBAddList, *SBRemoveList, *SBRefreshList;
    TQuarvoSpeedButton *SBAddFolder, *SBRemoveFolder, *SBRefreshFolder;
    TQuarvoGroupBox* GBDisplay;
    TQuarvoCheckBox *CBShowGroups, *CBShowEmpty;

protected:
    void FillEdits() override;

private:
    void BuildLists();
    void RefreshTree();
};
