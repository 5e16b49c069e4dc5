// The data source of a chart series: whether the points come from the
// object, its filters, its samples or a stored query, which of the
// object's measuring points by the contents of a field, and which object of
// a multi-object frame; in a grain chart only the sample number.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

class QLabel;
class QLineEdit;
class TQuarvoButtonEdit;
class TQuarvoCBDropDown;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_GraphicElementar;

std::span<const TGrfBinding> ChartDataSourceBindings();
std::span<const TGrfBinding> ChartDataSourceGrainBindings();

// The field a data source stores for the one chosen: empty for the table's
// default field (whatever its case), so that a renamed default still counts.
QString ChartDataSourceFieldStored(const QString& Chosen, const QString& DefaultField);

class TYFRM_YDChartDataSource : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartDataSource)
public:
    explicit TYFRM_YDChartDataSource(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The table chooser (tests answer for it).
    TGrfChooseTable ChooseQuery;
    // The long name of the shown table's first primary sign field.
    const QString& DefaultField() const { return FDefaultField; }

    TQuarvoGroupBox *GBx_MstArt, *GBMultiFrame;
    QLabel *Leg1, *Leg2, *Leg3, *Leg4, *LegQuery, *IMInvalidField;
    TQuarvoRadioButton *RdB_Location, *RdB_Filters, *RdB_Samples, *RdB_Query, *RBInc, *RBEx;
    TQuarvoButtonEdit* EDQuery;
    TQuarvoLabel *LBSed, *LBArt, *LBField, *LBIndex;
    QLineEdit* EDArten;
    TQuarvoCBDropDown* CBFields;
    TQuarvoSpinEdit* EDIndex;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void FillFields();
    void FieldChange();
    void QueryCommit();
    void QueryButtonClick();
    void Enable();
    void RefreshHints();

    QString FDefaultField;
    TYClass_GraphicElementar* FElement = nullptr;  // not owned
};

class TYFRM_YDChartDataSourceGrain : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YDChartDataSourceGrain)
public:
    explicit TYFRM_YDChartDataSourceGrain(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoGroupBox* GBMultiFrame;
    TQuarvoLabel* LBIndex;
    TQuarvoSpinEdit* EDIndex;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void RefreshHints();

    TYClass_GraphicElementar* FElement = nullptr;  // not owned
};
