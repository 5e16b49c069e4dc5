// The CGM export of a symbol library node: every symbol of the library as
// one clear-text CGM file in the CGM library folder.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QPushButton;

class TMeth_ExportCGMSymbols : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ExportCGMSymbols(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    bool PrepareNode() override;
    void ButtonOKClick();

    QString SymbolTab;
    QLabel* Img = nullptr;
    QLabel* LBCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// The folder of the CGM files: the program data folder's "CGMLIB".
QString QuarvoCGMFolder();
