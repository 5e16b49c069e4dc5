// The search panel of the map window: the condition, what the search does
// with its matches (all selected, one after the other, the others hidden),
// where it looks (the whole or the visible extent), whether the view moves
// to the matches, and the result line. It drives the map's search query
// (TYClass_RUZA_MapSearchQuery, not owned); a search that fails shows its
// message in the result line and changes nothing else.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class TYClass_RUZA_MapSearchQuery;

class TRUZAMapSearchPanel : public QWidget {
    Q_OBJECT
public:
    explicit TRUZAMapSearchPanel(QWidget* Parent = nullptr);
    ~TRUZAMapSearchPanel() override;

    // The query the panel shows and runs; null leaves the panel disabled.
    void SetQuery(TYClass_RUZA_MapSearchQuery* Query);
    TYClass_RUZA_MapSearchQuery* Query() const { return FQuery; }
    // The controls' values into the query, then its search.
    void Search();

    QLineEdit* Edit_Condition = nullptr;
    QComboBox* Combo_Mode = nullptr;
    QComboBox* Combo_Extent = nullptr;
    QCheckBox* Check_MoveToResults = nullptr;
    QPushButton* Btn_Search = nullptr;
    QLabel* LB_Result = nullptr;
    QProgressBar* Progress = nullptr;

signals:
    // After every search, also one that failed.
    void searched();

private:
    void ShowQuery();
    void UpdateControls();

    TYClass_RUZA_MapSearchQuery* FQuery = nullptr;
};
