// The frames of a list-comparison report: the data type with the
// comparison list group and list its values are compared with, where the
// compared parameters come from, and per parameter (or once for all
// automatic ones) the response sensitivity and when it is shown.
#pragma once

#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class TQuarvoButtonEdit;
class TQuarvoLabel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_CompListGroups;
class TYClass_ListComparisonBase;
class TYClass_MeasurementDataType;
class TYClass_MeasurementDescription;

std::span<const TGrfBinding> ListComparisonAutoParamsBindings();
std::span<const TGrfBinding> ListComparisonParamBindings();

// The comparison list groups of a data type (its "CompareLists").
TYClass_CompListGroups* GetCompareLists(const TYClass_MeasurementDataType& DataType);
// The names of the data type's list groups; empty when the description has
// no such data type.
QStringList ListComparisonGroupNames(const TYClass_MeasurementDescription* Description,
                                     const QString& DataType);
// The list names of the data type's group; empty when there is no such group.
QStringList ListComparisonListNames(const TYClass_MeasurementDescription* Description,
                                    const QString& DataType, const QString& Group);

class TYFRM_ListComparison : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ListComparison)
public:
    explicit TYFRM_ListComparison(QWidget* Parent = nullptr);
    ~TYFRM_ListComparison() override;
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The measurement description the lists come from (the program's
    // unless a test hands its own) and the data-type chooser.
    std::function<const TYClass_MeasurementDescription*()> Description;
    TGrfChooseTable ChooseDataType;

    // "<All parameters>": the programme list's first entry, an empty source.
    const QString AllParamsPlaceHolder;

    TQuarvoLabel *LB1, *LB2, *LB3, *LB4;
    QLabel* Leg1;
    TQuarvoButtonEdit* EDTable;
    QComboBox *CBx_GroupList, *CBx_List, *Cbx_Messprogramm;
    TQuarvoRadioButton *RB_Auto, *RB_Manuell;

protected:
    void FillEdits() override;

private:
    TYClass_ListComparisonBase* Base() const;
    void FillGroups();
    void FillLists();
    void FillProgrammes();
    void DataTypeChanged(const QString& DataType);
    void TableCommit();
    void TableButtonClick();
    void GroupCommit();
    void ListCommit();
    void SourceClick();
    void ProgrammeChange();
};

class TYFRM_ListComparisonAutoParams : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ListComparisonAutoParams)
public:
    explicit TYFRM_ListComparisonAutoParams(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LB2, *LBProz, *LB3, *LB4, *LB5;
    TQuarvoSpinEdit* SpinSens;
    TQuarvoRadioButton *RB1, *RB2, *RB3, *RB4;

protected:
    TYFRM_ListComparisonAutoParams(std::span<const TGrfBinding> Bindings, int Top, QWidget* Parent);
    void FillEdits() override;
    void HelpValues();
};

// The availability of a manual parameter in the chosen comparison list.
enum class TListComparisonStatus { None, BaseUndefined, Available, NotAvailable };

class TYFRM_ListComparisonParam : public TYFRM_ListComparisonAutoParams {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ListComparisonParam)
public:
    explicit TYFRM_ListComparisonParam(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The description the entry is looked up in (null: the program's), the
    // parameter chooser (true on OK, the key in and out) and the message of
    // an undefined base (tests answer for them).
    std::function<const TYClass_MeasurementDescription*()> Description;
    std::function<bool(QString& Key)> ChooseParameter;
    std::function<void(const QString& Text, const QString& Caption)> ShowMessage;

    TQuarvoButtonEdit* EDParam;
    TQuarvoLabel* LB6;
    TListComparisonStatus Status() const { return FStatus; }

protected:
    void FillEdits() override;

private:
    void RefreshStatus();
    void ParamCommit();
    void ParamButtonClick();

    TListComparisonStatus FStatus = TListComparisonStatus::None;
};
