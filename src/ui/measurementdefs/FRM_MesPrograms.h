// The measurement programmes of a data type: the collection with its import
// and export of programme files, and one programme (name, standard flag, the
// parameters it holds in their order, chosen in the parameter selection).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QStringList>

#include <functional>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class TYClass_MeasurementDataType;
class TYClass_MesProgram;
class TYClass_MesPrograms;
class TYFRM_Collection;

// The file dialogs of the programme and comparison-list frames (tests
// replace them): true with the chosen file.
using TSatelliteFileDialog =
    std::function<bool(const QString& Filter, QString& FileName, const QString& Key)>;
TSatelliteFileDialog DefaultSatelliteOpenDialog();
TSatelliteFileDialog DefaultSatelliteSaveDialog();

class TYFRM_MesPrograms : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MesPrograms)
public:
    explicit TYFRM_MesPrograms(QWidget* Parent = nullptr);
    // Binds itself and the list below.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    void ImportClick();
    void ExportClick();
    TSatelliteFileDialog OpenDialog;
    TSatelliteFileDialog SaveDialog;
    TYFRM_Collection* CollectionFrame() const { return FCollection; }

protected:
    void FillEdits() override;

private:
    TYClass_MesPrograms* Programs() const;

    QPushButton* FImport = nullptr;
    QPushButton* FExport = nullptr;
    TYFRM_Collection* FCollection = nullptr;
};

class TYFRM_MesProgram : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MesProgram)
public:
    explicit TYFRM_MesProgram(QWidget* Parent = nullptr);

    void EditClick();
    void DeleteClick();
    void MoveClick(int Delta);

    // The parameter selection (tests replace it): the caption, the
    // explanation, the parameters chosen so far (short names) and a copy of
    // the data type; true with the new choice.
    std::function<bool(const QString& Caption, const QString& Text, QStringList& Chosen,
                       const TYClass_MeasurementDataType& DataType)>
        SelectParameters;
    QListWidget* FieldList() const { return FFields; }

protected:
    void FillEdits() override;

private:
    TYClass_MesProgram* Program() const;
    void FillList();
    void ApplyEnabling();

    QLineEdit* FName = nullptr;
    QCheckBox* FStandard = nullptr;
    QListWidget* FFields = nullptr;
    QToolButton* FWork = nullptr;
    QToolButton* FDelete = nullptr;
    QToolButton* FUp = nullptr;
    QToolButton* FDown = nullptr;
};

// The program's parameter selection for a programme: the parameters of the
// data type as check items, the chosen ones ticked.
bool SelectProgramParametersDlg(const QString& Caption, const QString& Text, QStringList& Chosen,
                                const TYClass_MeasurementDataType& DataType);
