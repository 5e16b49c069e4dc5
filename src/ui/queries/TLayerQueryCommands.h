// The layer-query commands of the system tree: the editor of one layer query
// (a tree of its objects with their frames), the search folders, a new
// layer-query file and the deletion of one. The editor edits the instance
// the layer-query cache holds; the window owns only the saved copy, which
// serves for undo and for the "modified" test.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QDateTime>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class TQuarvoClassEditPanel;
class TYClass_SVQ_LayerQuery;

// Ident 96, modeless: the layer query of the selected layer-query node.
class TMeth_SVQEditor : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_SVQEditor(QWidget* Parent = nullptr);
    ~TMeth_SVQEditor() override;

    // Opens the node's query: raises the cache's load error, or 4092 for an
    // object type that is not installed; the window then keeps no query.
    bool PrepareNode() override;
    void SetControlStatus() override;
    bool CanChangeNode(bool ShowMessage) override;
    bool CanDestroyMethod() override { return CanChangeNode(true); }
    void YOMEvent_RemoveObject() override;
    qint32 GetHelpID() const override;

    // Caption and status texts.
    void SetControlText();
    // Open, editable and unlike the saved copy.
    bool IsModified() const;
    // No query open, or every frame and object valid; with ShowMessages the
    // window comes to the front and the first message is shown.
    bool IsValid(bool ShowMessages);
    // Writes the query to its file with the time stamp of Clock cut to the
    // minute; false (nothing written) when it is not valid.
    bool SaveQuery();
    // After 2736 answered Yes: the saved copy back into the query.
    bool UndoChanges();
    // The buttons' handler by tag: 103 save, 104 undo.
    void ButtonClick(int Tag);

    TYClass_SVQ_LayerQuery* Query() const { return FQuery; }
    const TY_Quarvo* SavedCopy() const { return FSaved.get(); }
    bool Editable() const { return FQuery && FEditable; }
    QString FileName() const { return FFileName; }

    // The time a save writes; the system clock unless a test sets it.
    std::function<QDateTime()> Clock;

    QLabel* LBCaption = nullptr;
    QToolButton* TB_Save = nullptr;
    QToolButton* TB_Undo = nullptr;
    TQuarvoClassEditPanel* ClassEditPanel = nullptr;
    QStatusBar* StatusBar = nullptr;
    QLabel* StatusType = nullptr;
    QLabel* StatusModified = nullptr;

private:
    void Disconnect();
    void Connect();
    // Forgets the query and the saved copy.
    void Forget();

    TYClass_SVQ_LayerQuery* FQuery = nullptr;  // the cache's
    QuarvoPtr<TY_Quarvo> FSaved;
    QString FFileName;
    bool FEditable = false;
};

// Ident 98, modal: the search folders of the layer queries.
class TMeth_YLQ_Path : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_YLQ_Path(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // Adds the folder, or selects it when it is listed already; false when
    // the list is full (at most 100 folders besides the system folder).
    bool AddFolder(const QString& Folder);
    void RemoveSelected();
    // The folders of the list, the system folder first.
    QStringList Folders() const;
    // Enables Remove for a selected line other than the system folder.
    void SetControlStatus() override;

    // The folder choice (a folder dialog when unassigned); empty on cancel.
    std::function<QString()> SelectFolder;

    QListWidget* LBPath = nullptr;
    QPushButton* BTAdd = nullptr;
    QPushButton* BtDelete = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    QString FSystemFolder;
};

// Ident 100, modal: deletes the node's layer-query file after "&Yes"; the
// cached instance goes with it, so that no run and no manager uses the
// deleted query any longer.
class TYLQDeleteDlg : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TYLQDeleteDlg(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The file deleted and unloaded; raises 2030 when it cannot be deleted.
    void DeleteQueryFile();

    QLabel* YLQName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    QString FFileName;
};

// Ident 99, modal: a new layer-query file for an object type with a
// layer-query table and a sign table.
class TYLQNewDlg : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TYLQNewDlg(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // OK is enabled exactly when a type and a sign table are chosen.
    void SetControlStatus() override;
    // The OK button's work: the file chosen, the query written there and its
    // folder added to the search folders; false when no file was chosen.
    bool CreateQueryFile();

    // The file choice (a save-file dialog when unassigned); empty on cancel.
    std::function<QString()> SelectFile;
    // The time stamp of the new query; the system clock unless set.
    std::function<QDateTime()> Clock;

    QTreeWidget* DescView = nullptr;
    QListWidget* LBSign = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    // The file written by the last OK.
    QString CreatedFile;

private:
    void TypeChosen();
};

void RegisterLayerQueryCommands();
void UnregisterLayerQueryCommands();
