// The dialogs that show frames outside the handler. Each edits a copy, so the
// edited object changes once, on OK. Each is a class with a non-modal
// interface (Prepare, TryAccept, the result) and a routine that runs it.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QFlags>
#include <QPoint>
#include <QString>

#include <vector>

class QPushButton;
class TQuarvoLabel;
class TQuarvoListView;
class TQuarvoPanel;
class TY_Quarvo;
struct TY_ClassInfo;
class TY3PropertyFrame;
class TYFRM_Collection;
class TQuarvoFrameClasses;

enum TPropertyDlgEditOption : quint32 {
    pdeop_DlgWindow = 1u << 0,
    pdeop_CheckValid = 1u << 1,
    pdeop_ShowHint = 1u << 2,
};
Q_DECLARE_FLAGS(TPropertyDlgEditOptions, TPropertyDlgEditOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TPropertyDlgEditOptions)

class TFRM_DLG_Frame : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFRM_DLG_Frame(QWidget* Parent = nullptr);
    ~TFRM_DLG_Frame() override;
    // False, and nothing built, when no frame is registered for the object.
    bool Prepare(TY_Quarvo* AObject, QPoint At, int Width, TPropertyDlgEditOptions Options,
                 const QString& Caption);
    // The same with the frame from another registry.
    bool Prepare(const TQuarvoFrameClasses& Registry, TY_Quarvo* AObject, QPoint At, int Width,
                 TPropertyDlgEditOptions Options, const QString& Caption);
    // The OK step: validation with pdeop_CheckValid, the name against the
    // real object's siblings, then the object takes over the copy. False
    // keeps the dialog open.
    bool TryAccept();
    TY3PropertyFrame* DlgFrame() const { return FDlgFrame; }
    TY_Quarvo* EditClass() const { return FEditClass.get(); }
    void accept() override;

private:
    TY_Quarvo* FObject = nullptr;  // not owned
    QuarvoPtr<TY_Quarvo> FEditClass;
    TPropertyDlgEditOptions FEditOptions;
    TY3PropertyFrame* FDlgFrame = nullptr;  // owned through the panel
    TQuarvoPanel* FBorderPanel;
    TQuarvoPanel* FHintPanel;
    QWidget* FButtonPanel;
};

class TGRF_ManCollection : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TGRF_ManCollection(QWidget* Parent = nullptr);
    ~TGRF_ManCollection() override;
    void Prepare(TY_Quarvo* ACollection, QPoint At, int Width, int Height);
    bool TryAccept();
    void Cancel();
    TYFRM_Collection* CollectionFrame() const { return FCollectionFrame; }
    TY_Quarvo* EditCollection() const { return FCopy.get(); }
    void accept() override;
    void reject() override;

private:
    TY_Quarvo* FTheCollection = nullptr;  // not owned
    QuarvoPtr<TY_Quarvo> FCopy;
    TYFRM_Collection* FCollectionFrame = nullptr;
    TQuarvoPanel* FFramePanel;
};

class TFRMDLG_NewCollectionItem : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFRMDLG_NewCollectionItem(QWidget* Parent = nullptr);
    ~TFRMDLG_NewCollectionItem() override;
    void Prepare(TY_Quarvo* ACollection, QPoint At, bool ReturnInstance);
    bool TryAccept();
    bool OkEnabled() const;
    const TY_ClassInfo* ResultClass() const { return FResultClass; }
    QuarvoPtr<TY_Quarvo> TakeResultInstance() { return std::move(FResultInstance); }
    TQuarvoListView* ListView() const { return FList; }
    void accept() override;

private:
    TY_Quarvo* FTheCollection = nullptr;
    bool FReturnInstance = false;
    std::vector<QuarvoPtr<TY_Quarvo>> FCandidates;  // one per offered class, in list order
    const TY_ClassInfo* FResultClass = nullptr;
    QuarvoPtr<TY_Quarvo> FResultInstance;
    TQuarvoLabel* FCaption;
    TQuarvoListView* FList;
    QPushButton* FOk;
};

bool ExecuteFrameDlg(TY_Quarvo* AObject, QPoint At, int Width, const QString& Caption,
                     TPropertyDlgEditOptions Options);
bool EditCollectionDlg(TY_Quarvo* ACollection, QPoint At, int Width, int Height);
bool SelectNewCollectionItemClassDlg(TY_Quarvo* ACollection, QPoint At, const TY_ClassInfo*& AClass);
// The instance chosen, handed to the caller; null when cancelled.
QuarvoPtr<TY_Quarvo> NewCollectionItemInstanceDlg(TY_Quarvo* ACollection, QPoint At);
