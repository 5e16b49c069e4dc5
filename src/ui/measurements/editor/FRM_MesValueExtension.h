// The extensions of the focused cell of the measurement editor: additional
// character, quantification limit, method and remarks; the laboratory data;
// the laboratory status. Not registered for a model class: each editor page
// makes one under its grid and feeds it the record and field index. Change
// codes go to the editor's window: 303 after the additional character, 302
// after any other field.
#pragma once

#include "data/tables/TY_MesValueExtension.h"
#include "ui/framework/frames/Y3BFrame.h"

#include <QHash>
#include <QStringList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class TQuarvoCxDateEdit;
class TQuarvoCxNumericEdit;
class TQuarvoCxTimeEdit;
class TYClass_Database;
class TYClass_FieldDef;
class TYClass_MeasurementDataType;
class TYClass_Record;

class TYFRM_MesValueExtension : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MesValueExtension)
public:
    explicit TYFRM_MesValueExtension(QWidget* Parent = nullptr);

    void PrepareInputFields();
    // Shows the laboratory page only with ExtendedParameters, the status page
    // only with LabCondition, and opens the stored page ("ExtMesValPage").
    void SetDataType(TYClass_MeasurementDataType* ADataType);
    TYClass_MeasurementDataType* DataType() const { return FDataType; }
    // Shows the cell; without a record or field index the frame is cleared.
    void SetupFrame(TYClass_Database* ADatabase, TYClass_Record* ARecord, int AFieldIndex);
    void SetupEditMode(bool AAllowEdit);
    // The shown cell's extension back as it was when it was shown.
    void CancelEdit();

    TYClass_Record* Record() const { return FRecord; }
    int FieldIndex() const { return FFieldIndex; }

    QTabWidget* Pages = nullptr;
    QWidget* PageExt = nullptr;
    QWidget* PageLab = nullptr;
    QWidget* PageCond = nullptr;
    QLabel *LMesChar, *LMesSensib, *LMesUnit, *LMesMethod, *LMesComment;
    QComboBox* EMesChar;
    TQuarvoCxNumericEdit* EMesSensib;
    QComboBox* EMesMethod;
    QPlainTextEdit* EMesComment;
    QLabel *LMesLabor, *LMesMatrix, *LMesExtract, *LMesLabNr, *LMesEvid, *LMesConfid, *LMesSmpDate,
        *LMesSmpTime, *LMesPlausi, *LMesPrep, *LMesRelation, *LMesInterp;
    QComboBox *EMesLabor, *EMesMatrix;
    QLineEdit *EMesExtract, *EMesLabNr, *EMesPlausi, *EMesPrep, *EMesRelation, *EMesInterp;
    TQuarvoCxNumericEdit *EMesEvid, *EMesConfid;
    TQuarvoCxDateEdit* EMesSmpDate;
    TQuarvoCxTimeEdit* EMesSmpTime;
    QLabel *LMesCreate, *LMesModify, *LMesMature, *LMesLabCond, *LMesLabLab;
    QLabel *EMesCreate, *EMesModify, *EMesLabCond, *EMesLabLab;
    TQuarvoCxDateEdit* EMesMature;

protected:
    void FillEdits() override;

private:
    void FillCatalogueLists();
    void ClearEdits();
    void EnableLabels();
    // The extension to write, made with the record's value when missing;
    // null without a record.
    TMEMClass_MesValueExtension* WriteTarget();
    void WriteText(void (TMEMClass_MesValueExtension::*Setter)(const QString&), const QString& Value,
                   quint16 Code = 302);
    void WriteNumber(void (TMEMClass_MesValueExtension::*Setter)(const QString&), TQuarvoCxNumericEdit* Edit);
    const TYClass_FieldDef* FieldDef() const;
    void PageChanged(int Index);
    QString PageKey() const;

    TYClass_Database* FDatabase = nullptr;
    TYClass_MeasurementDataType* FDataType = nullptr;
    TYClass_Record* FRecord = nullptr;
    int FFieldIndex = -1;
    std::optional<TMEMClass_MesValueExtension> FBackupMesValExt;
    bool FAllowEdit = false;
    // The extension columns the data type's value tables have, by field type.
    QHash<QString, QStringList> FColumnsOfType;
};

// The stored form of a number typed in the user's notation: the locale's
// decimal separator as "." (an empty text stays empty); and back for showing.
QString MesValueNumberToStored(const QString& ATyped);
QString MesValueNumberToShown(const QString& AStored);
