// The analysis pages under the record grid of the measurement editor: the
// column and the row chart of the grid's values, the plausibility and the
// formula results, the comparison with a limit-value list (whose marks the
// grid can show) and the ion balance of the focused record. One page
// control per editor, placed into the active page's data panel.
#pragma once

#include <QHash>
#include <QSet>
#include <QTabWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class TQuarvoCxChart;
class TQuarvoCxGrid;
class TQuarvoCxTreeList;
class TYClass_CalcFormulas;
class TYClass_CompList;
class TYClass_CompListGroup;
class TYClass_CompListGroups;
class TYClass_FieldDefs;
class TYClass_MacroParser;
class TYClass_Plausibilities;
class TYClass_MeasurementDataType;
class TYClass_Record;

enum TMesPreviewPage : int {
    mpp_ColumnChart = 0,
    mpp_RowChart = 1,
    mpp_Plausibilities = 2,
    mpp_Formulas = 3,
    mpp_ListCompare = 4,
    mpp_IonBalance = 5,
};

// The page of a name of "GraphicPage" (ignoring case); any other name is the
// column chart. And the name of a page.
TMesPreviewPage MesPreviewPageOfName(const QString& AName);
QString MesPreviewPageName(int APage);
// "group: list" split at the first ":"; both trimmed, empty without ":".
bool MesSplitCompListText(const QString& AText, QString& AGroup, QString& AList);

class TMES_PreviewPages : public QTabWidget {
    Q_OBJECT
public:
    explicit TMES_PreviewPages(QWidget* Parent = nullptr);

    TQuarvoCxChart* ColumnValuesChart = nullptr;
    TQuarvoCxChart* RowValuesChart = nullptr;
    TQuarvoCxTreeList* PlausiTreeList = nullptr;
    TQuarvoCxTreeList* FormulaTreeList = nullptr;
    QLabel* CBCompList = nullptr;
    QComboBox* CBCompLists = nullptr;
    TQuarvoCxTreeList* CompTreeList = nullptr;
    const TYClass_CompListGroup* CompListGroup = nullptr;  // not owned, may be null
    const TYClass_CompList* CompList = nullptr;            // not owned, may be null
    QCheckBox* CompListGrid = nullptr;
    QPlainTextEdit* IonenBilanz = nullptr;

    void LanguageChanged();
    // Binds both charts to the grid (null unbinds them).
    void SetGrid(TQuarvoCxGrid* AGrid);
    // Offers the lists of the groups, "group: list", sorted; the stored text
    // selects one.
    void FillCompLists(const TYClass_CompListGroups* AGroups, const QString& AStored);
    // The selector's text decides the group and the list (each null when
    // not found).
    void ChooseCompList(const TYClass_CompListGroups* AGroups);
    void ClearPreview();

    // The pages' content for one record of a data type.
    // The parser prepared for the data type by the editor; ARules the system
    // data type's rules.
    void ShowPlausibilities(TYClass_MacroParser& AParser, const QString& ADescriptor,
                            TYClass_Plausibilities* ARules, const TYClass_Record* ARecord);
    void ShowFormulaResults(const TYClass_MeasurementDataType& ADataType,
                            const TYClass_CalcFormulas* AFormulas);
    void ShowListCompare(const TYClass_Record* ARecord, const TYClass_FieldDefs* AFieldDefs,
                         const QStringList& AGridFields);
    void ShowIonBalance(const TYClass_Record* ARecord, const TYClass_FieldDefs* AFieldDefs);

    // The grid's highlight: the field indexes of the record that the chosen
    // list marks, worked out once per record until Invalidate.
    bool HighlightsGrid() const;
    bool MarksField(const TYClass_Record* ARecord, const TYClass_FieldDefs* AFieldDefs, int AFieldIndex);
    void InvalidateMarks(const TYClass_Record* ARecord = nullptr);
    int MarkCalculations() const { return FMarkCalculations; }

private:
    QHash<const TYClass_Record*, QSet<int>> FMarks;
    int FMarkCalculations = 0;
};
