// The code-scanner set-up of a data type or of a table structure: whether a
// scan adds a record, the field that takes the code, the field that gets the
// focus afterwards, and whether the record is posted at once.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class TYClass_CodeScanConfig;

class TYFRM_CodeScanConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_CodeScanConfig)
public:
    explicit TYFRM_CodeScanConfig(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;

private:
    TYClass_CodeScanConfig* Config() const;
    void FillList(QComboBox* List, const QStringList& Fields, const QString& Stored);

    QCheckBox* FNewRecord = nullptr;
    QComboBox* FCodeField = nullptr;
    QComboBox* FSelectField = nullptr;
    QCheckBox* FComplete = nullptr;
};
