// "Move measuring point" (ident 119) on a measuring point of a
// measuring-point query: another measuring point of the same query is
// replaced by the selected one. The target's measurement data and its
// register and table rows go; the selected point's rows and data take over
// the target's identity (project, location, INVID).
//
// The database work runs without a window in MoveMeasuringPoint: its four
// steps form one unit of work, so an error anywhere leaves both measuring
// points as they were. Only the target INVID's measurement data are
// deleted (never the other measuring points of its object); the moved rows
// get consecutive free RECIDs of the target's location, and the casing rows
// keep their tubes apart (the first tube takes the target's former TOURID,
// further tubes free ones).
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class TYClass_Database;
class TYOMDB_MesQuery;

// What the checks of a move found: nothing (Message 0), a silent stop
// (Message -1), or the message and its arguments.
struct TMoveMPCheck {
    qint32 Message = 0;
    QStringList Args;
};
// The checks of the registration types and the table descriptors of both
// object types.
TMoveMPCheck CheckMeasuringPointMove(TYClass_Database& Database, const QString& SourceINVID,
                                     const QString& TargetINVID);
// The four steps (7643-7646), Step told the message of each before it
// runs (an exception from it rolls everything back). The checks must have
// passed.
void MoveMeasuringPoint(TYClass_Database& Database, const QString& SourceINVID, const QString& TargetINVID,
                        const std::function<void(quint16 StepResID)>& Step = {});

class TFrmMoveMP : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFrmMoveMP(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    // OK: the checks, the question, the move; closes only after success.
    void BtnOKClick();

    QLabel* CurrentName = nullptr;
    QListWidget* Targets = nullptr;  // the names, each with its INVID (Qt::UserRole)
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    // Told each step before it runs (tests inject failures here).
    std::function<void(quint16 StepResID)> OnStep;

private:
    TYOMDB_MesQuery* FQuery = nullptr;  // not owned
    QString FSourceINVID;
    QString FSourceName;
};

void RegisterQuarvoMoveMPCommand();
void UnregisterQuarvoMoveMPCommand();
