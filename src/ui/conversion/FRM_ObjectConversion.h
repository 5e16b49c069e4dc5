// The property frames of an object conversion (its name and object types)
// and of its options (the four switches of the layer conversion, each with
// its explanation). Every change goes straight into the bound object.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <span>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

class TYFRM_ObjectConversion : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectConversion)
public:
    explicit TYFRM_ObjectConversion(QWidget* Parent = nullptr);

    QLineEdit* Edt_Name = nullptr;
    QPlainTextEdit* Mem_ObjectTypes = nullptr;

protected:
    void FillEdits() override;

private:
    QLabel* FLab_Name = nullptr;
    QLabel* FLab_ObjectTypes = nullptr;
};

class TYFRM_ObjectConvertOptions : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectConvertOptions)
public:
    explicit TYFRM_ObjectConvertOptions(QWidget* Parent = nullptr);

    QCheckBox* CBx_UncompleteTranslation = nullptr;
    QCheckBox* CBx_MainRockCorrect = nullptr;
    QCheckBox* CBx_ExtractErrata = nullptr;
    QCheckBox* CBx_ExtractSublayers = nullptr;

protected:
    void FillEdits() override;
};

std::span<const TQuarvoFrameClass* const> ConversionFrameClasses();
