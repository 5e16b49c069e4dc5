// The objects tool window of a cross section: the locations and measuring
// points the section may use, collected by dragging nodes of the object
// manager onto its map or list, shown on the overview map, selected with
// a rubber band, removed, and the way their coordinates are transformed
// into the section's system (a meridian strip or an EPSG code, a factor).
#pragma once

#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/logs/tools/section/TSectionOverviewMap.h"

#include <QSet>
#include <QWidget>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMimeData;
class QPushButton;
class QToolButton;
class TQuarvoSpinEdit;
class TYClass_Section;
class TYClass_SectionObject;
class TYClass_YQQuery;
class TYClass_YQResultObject;
class TYOM_Elementar;

class TTool_CrossSection_Objects : public QWidget, public IQuarvoSectionToolWindow {
    Q_OBJECT
public:
    explicit TTool_CrossSection_Objects(QWidget* Parent = nullptr);
    ~TTool_CrossSection_Objects() override;

    TQuarvoSectionToolKind SectionToolKind() const override { return TQuarvoSectionToolKind::SectionObjects; }
    void SetCurrentOwner(TY_Quarvo* Owner) override;

    void SetCurrentSection(TYClass_Section* Section);
    TYClass_Section* CurrentSection() const { return FCurrentSection; }
    void ChangeTool(int Target);

    // The objects of the node into the section; true when one was added.
    // While it runs, drops and the tool buttons are ignored; hiding the
    // window stops it after the current object.
    bool AddNode(TYOM_Elementar* Node) override;
    // The loop of AddNode over a node's executed query and its results;
    // Single: the node stands for one object (no progress window).
    bool AddQueryObjects(const TYClass_YQQuery& Query, const std::vector<TYClass_YQResultObject*>& Objects,
                         bool Single);
    bool AddingNode() const { return FAddingNode; }
    // A drag from the object manager with a node that gives objects.
    bool CheckDragOver(const QMimeData* Data, QObject* Source) const;
    void DropNode(const QMimeData* Data, QObject* Source);

    // Corners in client pixels of the map; nothing unless they differ by
    // more than 10 pixels in X or Y.
    void SelectObjectsInRectangle(QPoint Corner1, QPoint Corner2, bool AddToSelection);
    void UnSelectObjects();
    std::vector<TYClass_SectionObject*> SelectedObjects() const;

    void ST1BTDeleteClick();
    void ST1_CBSuedClick();
    void Cbx_CoordHandlingMethodChange();
    void BtnEdit_EPSGButtonClick();
    void ST4REFaktorChange();

    // The coordinate system dialog (replaced by tests): true and the code on OK.
    std::function<bool(int& Code)> OnSelectEPSG;

    TSectionOverviewMap* Map() const { return FMap; }
    QListWidget* List() const { return ST1LBLocs; }
    QToolButton* ToolButton(TSectionMapToolType Tool) const;
    QCheckBox* ST1_CBSued;
    QComboBox* Cbx_CoordHandlingMethod;
    TQuarvoSpinEdit* ST4REFaktor;
    QLineEdit* BtnEdit_EPSG;
    QToolButton* BtnEdit_EPSGButton;
    QLabel* LB_SectionCoordinateSystem;
    QLabel *ST1LBX, *ST1LBY, *ST1LBH, *ST1LBET;
    QPushButton* ST1BTDelete;
    QToolButton *ST1SpeedPage, *BTLine, *BTScales, *BTScenes, *BTHelp;

protected:
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    // The drops on the object list.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void MapPress(QPoint Client, Qt::MouseButton Button);
    void MapMove(QPoint Client, Qt::MouseButtons Buttons);
    void MapRelease(QPoint Client, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void FillList();
    void FillCoordinateControls();
    void ShowValues();
    void CheckDeleteButton();
    void Unbind();
    QListWidgetItem* ItemOf(const TYClass_SectionObject* Object) const;
    TYClass_SectionObject* ObjectOf(const QListWidgetItem* Item) const;
    void AfterObjectsChanged();

    TYClass_Section* FCurrentSection = nullptr;  // not owned
    bool FInSetup = false;
    bool FAddingNode = false;
    bool FCancelAdding = false;
    bool MouseLButtonDown = false;
    TSectionOverviewMap* FMap;
    QButtonGroup* FTools;
    QListWidget* ST1LBLocs;
};
