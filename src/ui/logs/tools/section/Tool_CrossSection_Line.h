// The line tool window of a cross section: the line of section drawn and
// edited on the overview map of the section's objects, objects projected
// onto it, its nodes in a grid, and the line loaded from or saved to an
// ungenerate file. The window owns no data: every edit goes to the bound
// section, which it tells through SectionObjectsChanged or
// SectionDimensionChanged.
#pragma once

#include "ui/graphics/IQuarvoGraphicEditorHooks.h"
#include "ui/logs/tools/section/TSectionOverviewMap.h"

#include <QWidget>

#include <functional>

class QButtonGroup;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class TYClass_Section;

// A node cell's text: 5 decimals, the locale's decimal separator, no grouping.
QString SectionNodeCellText(double Value);

class TTool_CrossSection_Line : public QWidget, public IQuarvoSectionToolWindow {
    Q_OBJECT
public:
    explicit TTool_CrossSection_Line(QWidget* Parent = nullptr);
    ~TTool_CrossSection_Line() override;

    // ---- IQuarvoSectionToolWindow ----
    TQuarvoSectionToolKind SectionToolKind() const override { return TQuarvoSectionToolKind::SectionLine; }
    void SetCurrentOwner(TY_Quarvo* Owner) override;
    // The line is drawn, never filled from a node.
    bool AddNode(TYOM_Elementar* Node) override
    {
        Q_UNUSED(Node);
        return false;
    }

    // Binds the window (null unbinds): placement and scroll positions back,
    // the extent computed, the grid filled, the buttons set.
    void SetCurrentSection(TYClass_Section* Section);
    TYClass_Section* CurrentSection() const { return FCurrentSection; }
    // Posts the editor's tool switching message (36) with the target.
    void ChangeTool(int Target);

    // ---- Handlers, named after their controls ----
    void ST2SpeedPageClick();
    void ST2SpeedPrjAllClick();
    void ST2BTDelPunktClick();
    void ST2BTDelSchnittClick();
    void ST2BtLoadLineClick();
    void ST2BtSaveLineClick();
    // The committed text of a coordinate cell (the cell editor closed).
    void ST2PLGridSetEditText(int Row, int Column, const QString& Text);
    // Load and save behind the file dialogs.
    bool LoadLineFromFile(const QString& FileName);
    void SaveLineToFile(const QString& FileName);

    TSectionMapToolType ActPntType() const { return FMap->Tool(); }
    void SetTool(TSectionMapToolType Tool);

    TSectionOverviewMap* Map() const { return FMap; }
    QTableWidget* Grid() const { return ST2PLGrid; }
    QToolButton* ToolButton(TSectionMapToolType Tool) const;
    QToolButton *ST2SpeedPage, *ST2SpeedPrjAll, *ST2BtLoadLine, *ST2BtSaveLine, *BTObjects, *BTScales,
        *BTScenes, *BTHelp;
    QPushButton *ST2BTDelPunkt, *ST2BTDelSchnitt;

    // The beep of an unreadable cell (the system's beep; tests count).
    std::function<void()> OnBeep;

protected:
    void hideEvent(QHideEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void MapPress(QPoint Client, Qt::MouseButton Button);
    void MapRelease(Qt::MouseButton Button);
    void PaintMap(QPainter& Painter, QSize Box, qint32 VX, qint32 VY);
    void FillGrid();
    void WriteGridRow(int Row);
    QString NodeObjectName(int Index) const;
    void CheckButtons();
    void Report();
    void Unbind();

    TYClass_Section* FCurrentSection = nullptr;  // not owned
    bool FInSetup = false;
    bool MouseLButtonDown = false;
    bool MustCheckObjects = false;
    // A free node was added by this press: the section hears of it at the release.
    bool FFreeNodeAdded = false;
    TSectionObjectsChangeFlag CheckFlag = socfl_RecalcAllObjects;

    TSectionOverviewMap* FMap;
    QButtonGroup* FTools;
    QTableWidget* ST2PLGrid;
    QLabel* ST2LBKnoten;
};
