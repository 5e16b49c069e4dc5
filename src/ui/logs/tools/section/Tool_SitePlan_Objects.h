// The objects tool window of a site plan: the locations the plan shows,
// collected by dragging nodes of the object manager onto its map or list,
// shown on the overview map with the plan's limits, selected with a rubber
// band, removed after a question; the meridian, the hemisphere, the
// coordinate factor and the map limits (automatic or by hand, rounded).
#pragma once

#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/logs/tools/section/TSectionOverviewMap.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QPushButton;
class QRadioButton;
class QToolButton;
class TQuarvoSpinEdit;
class TYClass_SitePlan;
class TYClass_SitePlanObject;
class TYClass_YQQuery;
class TYClass_YQResultObject;
class TYOM_Elementar;

class TTool_SitePlan_Objects : public QWidget, public IQuarvoSectionToolWindow {
    Q_OBJECT
public:
    explicit TTool_SitePlan_Objects(QWidget* Parent = nullptr);
    ~TTool_SitePlan_Objects() override;

    TQuarvoSectionToolKind SectionToolKind() const override
    {
        return TQuarvoSectionToolKind::SitePlanObjects;
    }
    void SetCurrentOwner(TY_Quarvo* Owner) override;

    void SetCurrentSitePlan(TYClass_SitePlan* Plan);
    TYClass_SitePlan* CurrentSitePlan() const { return FCurrentSitePlan; }
    // Posts the tool switch (38) with the target: 1 parameters, 2 scenes.
    void ChangeTool(int Target);

    // The objects of the node into the plan; true when one was added.
    bool AddNode(TYOM_Elementar* Node) override;
    bool AddQueryObjects(const TYClass_YQQuery& Query, const std::vector<TYClass_YQResultObject*>& Objects,
                         bool Single);
    bool CheckDragOver(const QMimeData* Data, QObject* Source) const;
    void DropNode(const QMimeData* Data, QObject* Source);

    void SelectObjectsInRectangle(QPoint Corner1, QPoint Corner2, bool AddToSelection);
    void UnSelectObjects();
    std::vector<TYClass_SitePlanObject*> SelectedObjects() const;

    void ST1BTDeleteClick();
    void ST1RGMeridianClick(int Item);
    void ST1_CBSuedClick();
    // An edit of the limits, the round step, the factor or the rounding box.
    void OnFrameCoordsChanged(QObject* Sender);
    void ChooseAutoFrame();
    void BTSetMaxClick();

    TSectionOverviewMap* Map() const { return FMap; }
    QListWidget* List() const { return ST1LBLocs; }
    QButtonGroup* Meridians() const { return ST1RGMeridian; }
    QCheckBox* ST1_CBSued;
    TQuarvoSpinEdit *EDCFact, *REX1, *REY1, *REX2, *REY2, *EDR;
    QRadioButton *RBUser, *RBAuto;
    QCheckBox* CBR;
    QPushButton *BTSetMax, *ST1BTDelete;
    QLabel *ST1LBX, *ST1LBY;
    QToolButton *ST1SpeedPage, *BTScales, *BTScenes, *BTHelp;

protected:
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void MapPress(QPoint Client, Qt::MouseButton Button);
    void MapMove(QPoint Client, Qt::MouseButtons Buttons);
    void MapRelease(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void FillList();
    void FillLimits();
    void FillMeridian();
    void ShowValues();
    void CheckDeleteButton();
    void Unbind();
    void Repaint();
    QListWidgetItem* ItemOf(const TYClass_SitePlanObject* Object) const;
    TYClass_SitePlanObject* ObjectOf(const QListWidgetItem* Item) const;

    TYClass_SitePlan* FCurrentSitePlan = nullptr;  // not owned
    bool FInSetup = false;
    bool FAddingNode = false;
    bool FCancelAdding = false;
    bool MouseLButtonDown = false;
    TSectionOverviewMap* FMap;
    QButtonGroup* FTools;
    QButtonGroup* ST1RGMeridian;
    QListWidget* ST1LBLocs;
};
