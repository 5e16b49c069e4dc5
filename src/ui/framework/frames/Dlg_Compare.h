// The dialogs that carry differences between two object trees: the class
// compare dialog (both trees side by side in the compare view, with actions
// that synchronise or remove elements), the property compare dialog (one
// compared element in its frames, left and right, the differing properties
// in red), and the protocol dialog (lines that can be saved).
#pragma once

#include "core/TY_Quarvo.h"
#include "core/TY_QuarvoTypes.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TQuarvoFrameClasses;
class TQuarvoCaptionPanel;
class TQuarvoFrameHandler;
class TQuarvoPanel;
class TQuarvoTransparentPanel;
class TY_Quarvo;

// The side-by-side compare tree of the conversion subsystem, as these dialogs
// use it. Tools 4 to 7: synchronise selected, synchronise all, delete
// selected, delete all.
class IQuarvoClassCompareView {
public:
    virtual ~IQuarvoClassCompareView() = default;
    // The widget the dialog places: it becomes the dialog's child and goes
    // with the dialog (a view that is itself the widget goes with the view).
    virtual QWidget* Widget() = 0;
    virtual void SetLeftCaption(const QString& Caption) = 0;
    virtual void SetRightCaption(const QString& Caption) = 0;
    virtual QString GetLeftCaption() const = 0;
    // Shows the left result tree from its first compare item.
    virtual void InitClassConnection(TY_Quarvo* FirstItem) = 0;
    virtual void CheckDisplayOption() = 0;
    virtual void SetClassCompareDisplay(TClassCompareDisplay Display) = 0;
    virtual bool ToolEnabled(int Tool) const = 0;
    // The left result items (selected ones only, or all) in one of States.
    virtual void GetSyncClasses(std::vector<TY_Quarvo*>& Target, bool SelectedOnly,
                                const QList<TClassCompareState>& States) = 0;
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual void Expand() = 0;
    virtual void Collapse() = 0;
    virtual void SetVisibleItemsOnly(bool Value) = 0;
    virtual void SetDragDropSupport(bool Value) = 0;
    // Set by the dialog: the tool states changed; the user asks for the details of an item.
    std::function<void()> OnToolStateChanged;
    std::function<void(TY_Quarvo*)> OnShowDetails;
};

// The conversion subsystem installs how a compare view is made; without one
// the class compare dialog cannot be shown.
using TQuarvoClassCompareViewFactory =
    std::function<std::unique_ptr<IQuarvoClassCompareView>(QWidget* Parent)>;
void SetQuarvoClassCompareViewFactory(TQuarvoClassCompareViewFactory Factory);
bool HasQuarvoClassCompareViewFactory();

class TDlg_CompareClasses : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Needs the installed factory.
    explicit TDlg_CompareClasses(QWidget* Parent = nullptr);
    ~TDlg_CompareClasses() override;

    enum TActionButton : int {
        ab_SyncSelected,
        ab_SyncAll,
        ab_DeleteSelected,
        ab_DeleteAll,
        ab_Expand,
        ab_Collapse
    };
    IQuarvoClassCompareView* ClassCompareView() const { return FClassCompareView.get(); }
    QToolButton* ViewButton(int Index) const { return FViewButtons[size_t(Index)]; }
    QToolButton* ActionButton(TActionButton B) const { return FActionButtons[size_t(B)]; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    TY_Quarvo* LeftResult() const { return FLeftResult.get(); }
    bool UserAction() const { return FUserAction; }

    void Prepare(TY_Quarvo* Left, TY_Quarvo* Right, const QString& Caption, const QString& MainTitle,
                 const QString& HintTitle, const QString& LeftCaption, const QString& RightCaption,
                 qint32 HelpClassID, quint8 StartView, bool ReadOnly);
    // Compares Left with Right into new result trees and shows them.
    void CompareAndShow();
    void UpdateActionButtons();
    void SynchronizeItems(const std::vector<TY_Quarvo*>& Items);
    void SyncSelected();
    void SyncAll();
    void DeleteItems(bool SelectedOnly);
    // The property compare dialog of one item; on confirmation it alone is synchronised.
    void ShowDetails(TY_Quarvo* Item);
    // The registry the property compare dialog takes its frames from (the program's by default).
    void SetFrameClasses(const TQuarvoFrameClasses* Registry) { FFrameClasses = Registry; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void SetView(TClassCompareDisplay Display);

    std::unique_ptr<IQuarvoClassCompareView> FClassCompareView;
    QuarvoPtr<TY_Quarvo> FLeftResult;
    QuarvoPtr<TY_Quarvo> FRightResult;
    TY_Quarvo* FLeftClass = nullptr;   // not owned
    TY_Quarvo* FRightClass = nullptr;  // not owned
    qint32 FHelpClassID = -1;
    bool FUserAction = false;
    bool FReadOnly = false;
    bool FShown = false;
    TClassCompareDisplay FDisplay = ccmpstd_All;
    QLabel* FMainTitle;
    QLabel* FHintTitle;
    std::vector<QToolButton*> FViewButtons;
    std::vector<QToolButton*> FActionButtons;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
    QPushButton* FButtonHelp;
    const TQuarvoFrameClasses* FFrameClasses = nullptr;
};

// What one side of the property compare dialog shows: the element's
// frames, the list of its items (a different item order), or the caption
// panel of an element that side does not have.
enum class TComparePanelView : quint8 { Properties, List, Empty };

class TDlg_CompareProperties : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlg_CompareProperties(QWidget* Parent = nullptr);
    ~TDlg_CompareProperties() override;

    // Left and right are result items of a comparison; frames from Registry
    // (null: the program's).
    void Prepare(TY_Quarvo* Left, TY_Quarvo* Right, const QString& ClassDescription, int DlgOptions,
                 const TQuarvoFrameClasses* Registry = nullptr);
    QLabel* LBComment() const { return FLBComment; }
    QPushButton* BTAction() const { return FBTAction; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }
    const QStringList& DifferentProperties() const { return FDifferentProperties; }
    TQuarvoFrameHandler* LeftFrameHandler() const { return FLeftFrameHandler.get(); }
    TQuarvoFrameHandler* RightFrameHandler() const { return FRightFrameHandler.get(); }
    TQuarvoTransparentPanel* TransparentPanel() const { return FTransparentPanel; }
    TComparePanelView LeftPanelView() const { return FLeftPanelView; }
    TComparePanelView RightPanelView() const { return FRightPanelView; }
    // The caption panels of a missing element and the item lists, per side.
    TQuarvoCaptionPanel* LeftMissingPanel() const { return FLeftMissingPanel; }
    TQuarvoCaptionPanel* RightMissingPanel() const { return FRightMissingPanel; }
    QListWidget* LeftItemList() const { return FLeftItemList; }
    QListWidget* RightItemList() const { return FRightItemList; }
    // The action: a removal asks first; true when the dialog may end with OK.
    bool TryAction();

protected:
    void showEvent(QShowEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    bool focusNextPrevChild(bool Next) override;

private:
    void BuildSides();

    TY_Quarvo* FLeftCompareWork = nullptr;   // not owned
    TY_Quarvo* FRightCompareWork = nullptr;  // not owned
    QString FClassDescription;
    int FDlgOptions = 0;
    QStringList FDifferentProperties;
    std::unique_ptr<TQuarvoFrameHandler> FLeftFrameHandler;
    std::unique_ptr<TQuarvoFrameHandler> FRightFrameHandler;
    QPoint FUICenter;
    bool FBuilt = false;
    TQuarvoPanel* FTopPanel;
    QLabel* FLBComment;
    QLabel* FLBDest;
    QLabel* FLBSource;
    QWidget* FPropertiesArea;
    TQuarvoPanel* FLeftPanel;
    TQuarvoPanel* FRightPanel;
    TComparePanelView FLeftPanelView = TComparePanelView::Properties;
    TComparePanelView FRightPanelView = TComparePanelView::Properties;
    TQuarvoCaptionPanel* FLeftMissingPanel;
    TQuarvoCaptionPanel* FRightMissingPanel;
    QListWidget* FLeftItemList;
    QListWidget* FRightItemList;
    TQuarvoTransparentPanel* FTransparentPanel;
    TQuarvoPanel* FBottomPanel;
    QPushButton* FBTAction;
    QPushButton* FButtonCancel;
    QPushButton* FButtonHelp;
};

class TDlgShowProtokoll : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgShowProtokoll(QWidget* Parent = nullptr);
    void Prepare(const QStringList& Lines, const QString& Caption, const QString& LabelText);
    QLabel* Label() const { return FLabel; }
    QPlainTextEdit* Memo() const { return FMemo; }
    // Writes the lines to the file (UTF-8, CR LF); error 1709 when it cannot.
    void SaveTo(const QString& FileName);
    void Save();

private:
    QLabel* FLabel;
    QPlainTextEdit* FMemo;
};

// True when the dialog ended with OK; after a cancel Left is as it was.
// False without an installed compare view.
bool ShowCompareClassesDlg(TY_Quarvo* Left, TY_Quarvo* Right, const QString& Caption,
                           const QString& MainTitle, const QString& HintTitle, const QString& LeftCaption,
                           const QString& RightCaption, qint32 HelpClassID, quint8 StartView, bool ReadOnly);
// True when the user confirmed the action.
bool ShowComparePropertiesDlg(TY_Quarvo* Left, TY_Quarvo* Right, const QString& ClassDescription,
                              int DlgOptions);
void ShowProtokollDlg(const QStringList& Lines, const QString& Caption, const QString& LabelText);
