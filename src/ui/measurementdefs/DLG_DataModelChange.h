// The question before a data type's data model changes: converting between
// the single model (one value table, a column per parameter) and the list
// model, or creating a data type in the list model because its single table
// would have too many columns for the database. The database frames ask it
// before a conversion; the database layer reaches it through the user
// interface handler while it adds a data type (action 7982).
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QLabel;
class QPushButton;
class TY_Quarvo;
class TYClass_MeasurementDataType;

class TFrmDatMakAsk : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TFrmDatMakAsk(QWidget* Parent = nullptr);

    // Fills the texts for the action (6293 to the list model, 6292 to the
    // single model, 7982 create in the list model instead) and the data
    // type (not owned). A read-only data type can only be cancelled.
    void Prepare(qint32 Action, const TYClass_MeasurementDataType* DataType);

    QLabel* LabText = nullptr;
    QLabel* LabDatTyp = nullptr;
    QLabel* LabAsk = nullptr;
    QPushButton* BtnOk = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
};

// The dialog modal over the current window; true only for "Proceed".
bool AskDatatypeModelChangeDlg(qint32 Action, TY_Quarvo* DataType);
