// The query-parameter dialog: one row per condition of a single query's
// where tree, parameter rows with an operator box over the closed operator
// list and a value control typed by the field (text, number with unit,
// date that may be empty, dictionary code with its search, interval width).
// OK computes every row first and writes only when all pass.
#pragma once

#include "core/TY_Quarvo.h"
#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/queries/QueryParamsLogic.h"

#include <QLineEdit>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;
class TQuarvoSpinEdit;
class TYClass_YQQueryHelper;

// The operator box of a parameter row: an editable text of at most 15
// characters whose button offers the closed operator list. Lighter than a
// combo box: a dialog of some hundred rows builds in a few milliseconds.
class TQueryOperatorBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TQueryOperatorBox(QWidget* Parent = nullptr);
    QString currentText() const { return text(); }
    void setEditText(const QString& Text) { setText(Text); }
    QLineEdit* lineEdit() { return this; }
    // The list below the box; a choice becomes its text.
    void ShowOperators();
    QAction* ListAction = nullptr;
};

class TDlgGetQueryPars : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgGetQueryPars(QWidget* Parent = nullptr);
    ~TDlgGetQueryPars() override;

    // Builds the rows for the single query (once).
    void Prepare(TYClass_Database* Database, TYClass_YQSingleQuery& Query);
    // OK: computes every row; on the first refusal shows its message, puts
    // the focus on its control and answers false with nothing written.
    bool TryAccept();
    qint32 GetHelpID() const override { return 2968; }

    const std::vector<TQueryParamRow>& Rows() const { return FRows; }
    // The controls of the n-th parameter row (0-based), null when none.
    TQueryOperatorBox* OperatorBox(int ParamIndex) const;
    QWidget* ValueControl(int ParamIndex) const;
    TQuarvoSpinEdit* IntervalBox(int ParamIndex) const;
    // The last refusal's message.
    QString LastError;

    QLabel* LCap = nullptr;
    QLabel* LBR = nullptr;
    QLabel* LBB = nullptr;
    QLabel* LBHint = nullptr;
    QScrollArea* ParamBox = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    struct TRowWidgets {
        int Row = -1;  // index into FRows
        QLabel* Label = nullptr;
        TQueryOperatorBox* Operator = nullptr;
        QWidget* Value = nullptr;
        QLabel* PlusMinus = nullptr;
        TQuarvoSpinEdit* Interval = nullptr;
    };
    void BuildRows();
    QWidget* MakeValueControl(const TQueryParamRow& Row, QWidget* Parent);
    TQueryParamInput InputOf(const TRowWidgets& W, QString& DateError) const;

    TYClass_Database* FDatabase = nullptr;
    QuarvoPtr<TYClass_YQQueryHelper> FHelper;
    QString FUnitSystem;
    std::vector<TQueryParamRow> FRows;
    std::vector<TRowWidgets> FParams;
    std::vector<QLabel*> FLabels;
    int FEditHeight = 0;
    int FComboHeight = -1;
};

// Asks for the parameter values of the single query (TYClass_YQSingleQuery):
// true at once without an object query above it; false on Cancel; 2511 when
// a required parameter stays open; without any restriction left the
// question 1913 decides.
bool ShowQueryParamsDialog(TY_Quarvo* Database, TY_Quarvo* SingleQuery);
