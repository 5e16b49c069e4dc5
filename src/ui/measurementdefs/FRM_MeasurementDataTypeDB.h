// The property frame of one measurement data type inside a database: name,
// short name and data model (with its conversion), three identification
// options and the measuring-point types that may hold it. Every change is
// written to the database's system tables at once and undone in memory when
// the write fails.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TYClass_Database;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;

class TYFRM_MeasurementDatatypeDB : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementDatatypeDB)
public:
    explicit TYFRM_MeasurementDatatypeDB(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // The data-model conversion (after the question).
    void ConvertModel();
    QTreeWidgetItem* InvTypeNode(const QString& Descriptor) const;

    // The question before a conversion, replaced by tests.
    std::function<bool(qint32 Action, TYClass_MeasurementDataType* DataType)> AskModelChange;
    // The selected measuring-point type renamed (through AskName, which tests
    // answer): the name in the user-interface language, written to the database.
    void EditInvTypeName();
    std::function<bool(const QString& Caption, QString& Name, QPoint At)> AskName;

    QLabel* LBDName = nullptr;
    QLabel* LBDDesc = nullptr;
    QLabel* LBDModell = nullptr;
    QPushButton* BTModell = nullptr;
    QCheckBox* CBName = nullptr;
    QCheckBox* CBDate = nullptr;
    QCheckBox* CBTime = nullptr;
    QCheckBox* CBTimeStamp = nullptr;
    QWidget* PNInvTypes = nullptr;
    QTreeWidget* InvTypes = nullptr;
    QPushButton* SB_EditName = nullptr;

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementDataType* DataType() const;
    void ApplyEnabling();
    void OptionClicked();
    void BuildInvTypes();
    void InvTypeChanged(QTreeWidgetItem* Node, int Column);
    void UpdateNameButton();

    TYClass_MeasurementDescription* FDescription = nullptr;
    TYClass_Database* FDatabase = nullptr;
};
