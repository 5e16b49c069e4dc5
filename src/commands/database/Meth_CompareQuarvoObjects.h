// The window that compares locations of a target database with those of a
// data source and takes chosen differences over into the target (ident
// 159, embedded, offered with "SpecialFunctions/ObjectCompare"). It runs
// alone. It drives one comparison processing: the objects of both sides,
// their links, one comparison object per link and the updates of the
// target.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"
#include "model/comparison/TY_QuarvoCompareProcessing.h"

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidgetItem;
class QWidget;
class TQuarvoClassCompareView;
class TQuarvoCompareRecordView;
class TQuarvoCxTreeList;
class TYClass_QuarvoCompareElement;
class TYClass_QuarvoCompareElementClass;
class TYClass_QuarvoCompareElementRecord;
class TYClass_QuarvoCompareElementTable;
class TYClass_QuarvoCompareObject;

// The main view's update tools.
enum TCompareMainTool : quint8 {
    cmt_AcceptSelected = 4,       // 6212 with 6214: what is selected in the view
    cmt_AcceptNewAndChanged = 5,  // 6212 with 6216
    cmt_DeleteSelected = 6,       // 6217 with 6214: what is selected in the view
    cmt_DeleteAdditional = 7,     // 6217 with 6216
    cmt_AcceptAll = 8,            // 6218
};

class TMethCompareQuarvoObjects : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethCompareQuarvoObjects(QWidget* Parent = nullptr);
    ~TMethCompareQuarvoObjects() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void ShowNodeData() override;
    bool CanShowNoModalMethod() override;
    bool IsExclusiveMethod() override { return true; }
    // Not while a comparison or an update runs: it works on the window's
    // comparison between its steps.
    bool CanDestroyMethod() override { return !FUpdating; }
    bool Running() const { return FUpdating; }
    qint32 GetHelpID() const override { return -1; }

    // A tree node's objects into a side (a drop on its list).
    void AddObjectsFromNode(TYOM_Elementar* Node, TAddObjectsTarget Target);
    // The selected objects of the two lists linked (a drop of one on the other).
    bool ManualConnectSelected();
    // A drag over a side's list: from the object-manager tree with an
    // object query or an object selected, or from the other side's list
    // with exactly one object selected onto an object of this list (At).
    bool ListDragOver(TAddObjectsTarget Target, const QObject* Source, QTreeWidgetItem* At) const;
    // The drop: the tree node's objects into the side, or the two objects
    // linked (the target's first).
    void ListDragDrop(TAddObjectsTarget Target, const QObject* Source, QTreeWidgetItem* At);
    void AutoConnectObjects();
    void DeleteSelectedObjects(TAddObjectsTarget Target);
    void DeleteSelectedLinks();
    void StartComparison();
    // Main tool 1: back to the load panel after the question 6258.
    void CloseComparison();
    // The main view's update tools over every comparison object.
    void ExecuteMainUpdate(TCompareMainTool Tool);
    void RefreshState();
    // The comparison objects shown in the main view.
    int ShownCompareObjects() const;
    // The details of an element of the main view (or of the table view):
    // its record, table or class view in place of the main view.
    void ShowDetails(TY_Quarvo* Object);
    // Tool 1 of a detail view: back to the view it came from.
    void CloseTableView();
    void CloseRecordView();
    void CloseClassView();
    // The update tools of the detail views, after the view set the actions.
    void ExecuteTableUpdate(int Tag);
    void ExecuteRecordUpdate(int Tag);
    void ExecuteClassUpdate(int Tag);

    QuarvoPtr<TYClass_QuarvoCompareProcessing> FQuarvoCompareProcessing;
    TQuarvoCxTreeList* FDestinationObjects = nullptr;
    TQuarvoCxTreeList* FSourceObjects = nullptr;
    TQuarvoCxTreeList* FConnectedObjects = nullptr;
    TQuarvoClassCompareView* FMainCompareView = nullptr;
    TQuarvoClassCompareView* FTableCompareView = nullptr;
    TQuarvoClassCompareView* FClassCompareView = nullptr;
    TQuarvoCompareRecordView* FRecordCompareView = nullptr;
    QWidget* PN_Load = nullptr;
    QWidget* PN_Main = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* Lab_Destination = nullptr;
    QLabel* Lab_Source = nullptr;
    QLabel* Lab_Links = nullptr;
    QLabel* Lab_LinksHint = nullptr;
    QLabel* Lab_MainHeader = nullptr;
    QLabel* Lab_MainState = nullptr;
    QPushButton* BtnDeleteDestination = nullptr;
    QPushButton* BtnDeleteSource = nullptr;
    QPushButton* BtnAutoLink = nullptr;
    QPushButton* BtnDeleteLinks = nullptr;
    QPushButton* BtnStart = nullptr;
    QPushButton* BtnMainClose = nullptr;
    QPushButton* BtnAcceptNewAndChanged = nullptr;
    QPushButton* BtnAcceptSelected = nullptr;
    QPushButton* BtnDeleteSelected = nullptr;
    QPushButton* BtnDeleteAdditional = nullptr;
    QPushButton* BtnAcceptAll = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void RebuildList(TAddObjectsTarget Target);
    void RebuildLinks();
    void RebuildMainView();
    void ShowLoadMessages();
    void ShowLoadPanel(bool Load);
    // One detail view (or the main view) shown.
    void ShowView(QWidget* View);
    // Runs a step that works on the comparison: the window takes no input
    // and does not close meanwhile.
    void RunGuarded(const std::function<void()>& Step);
    // The pair's equal elements removed, the pair itself when it is equal;
    // the main view rebuilt.
    void AfterPairUpdate(TYClass_QuarvoCompareObject* Pair);
    QString DetailsHeader(const TYClass_QuarvoCompareObject& Pair,
                          const TYClass_QuarvoCompareElement& Element) const;
    void SetTableCaption();
    bool FUpdating = false;
    TYClass_QuarvoCompareObject* FDetailPair = nullptr;
    TYClass_QuarvoCompareElementTable* FDetailTable = nullptr;
    TYClass_QuarvoCompareElementRecord* FDetailRecord = nullptr;
    TYClass_QuarvoCompareElementClass* FDetailClass = nullptr;
};
