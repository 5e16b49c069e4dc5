// The object list of a multi-object frame: the frame's objects in their
// order, filled by dropping nodes of the object-manager tree (replacing the
// list, or with Ctrl adding to it from the same database), reordered by
// dragging inside the list or by the buttons, deleted, edited and
// refreshed from the database.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QDropEvent;
class QListWidget;
class QMimeData;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TYClass_MObjectFrame;
class TYClass_MObjectFrameParams;
class TYOM_Elementar;

// The database the frame's data comes from, as its name: the connected
// project's or database's, else that of the first listed object's project;
// empty without data.
QString GrfMFrameDatabaseName(const TYClass_MObjectFrame& Frame);
// Whether a node of the database NodeDatabase may be added (Ctrl) to a list
// of the database FrameDatabase: the same name ignoring case, or a list
// without data yet.
bool GrfMFrameMayAppend(const QString& FrameDatabase, const QString& NodeDatabase);

class TYFRM_MObjectFrameParams : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MObjectFrameParams)
public:
    explicit TYFRM_MObjectFrameParams(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    void SB_DeleteClick();
    void SB_UpClick();
    void SB_DownClick();
    void SB_WorkClick();
    void SB_RefreshClick();
    void ObjectsViewChange();
    // The drag events of the list (its viewport's), as the list gets them.
    bool ObjectsViewDragOver(const QMimeData* Data, QObject* Source, Qt::KeyboardModifiers Modifiers);
    bool ObjectsViewDragDrop(const QMimeData* Data, QObject* Source, QPoint Pos,
                             Qt::KeyboardModifiers Modifiers);
    void SetEnabling();
    TYClass_MObjectFrameParams* Params() const;
    TYClass_MObjectFrame* Frame() const { return FFrame; }
    bool InLayoutList() const { return FInLayoutList; }
    bool DisabledListWork() const { return FDisabledListWork; }

    // The collection editor on the object list; true on OK. Replaced in tests.
    std::function<bool(TY_Quarvo* Objects)> EditObjects;

    TQuarvoPanel* PNHint;
    TQuarvoLabel* LBHint;
    QListWidget* ObjectsView;
    TQuarvoSpeedButton *SB_Delete, *SB_Up, *SB_Down, *SB_Work, *SB_Refresh;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildList();
    QList<int> SelectedRows() const;
    void SelectRows(int First, int Count);
    // The node a drag carries (its own format, else the tree it came from).
    static TYOM_Elementar* DraggedNode(const QMimeData* Data, QObject* Source);
    bool IsListDrag(const QMimeData* Data, QObject* Source) const;

    TYClass_MObjectFrame* FFrame = nullptr;  // not owned
    bool FInLayoutList = false;
    bool FDisabledListWork = false;
};
