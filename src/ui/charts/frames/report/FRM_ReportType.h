// The frames of a report definition's top-level settings: which kind of
// report it is, where its rows come from and which rows it keeps, the cell
// margins, and the footer lines above and below the table.
#pragma once

#include "ui/charts/frames/common/ChartFrameKit.h"
#include "ui/graphics/frames/FRM_GraphicConfig.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class TQuarvoButtonEdit;
class TQuarvoCheckBox;
class TQuarvoGroupBox;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TQuarvoSpinEdit;
class TYClass_ReportDataSource;

std::span<const TGrfBinding> ReportDataSourceBindings();
std::span<const TGrfBinding> ReportLayoutBindings();
std::span<const TGrfBinding> ReportFooterLineBindings();

// The entries of the calculated-report list, by index (= the stored
// ordinal); inside a multi-object frame only the first six.
QStringList ReportCalcTypeTexts(bool InMFrame);

class TYFRM_ReportType : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportType)
public:
    explicit TYFRM_ReportType(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The configured plug-ins' names after "not chosen" (tests answer for
    // the program's list).
    std::function<QStringList()> PluginNames;

    TQuarvoRadioButton *RBDBLocation, *RBDBMesswerte, *RBPlugin;
    TQuarvoLabel *LB1, *LB2, *LB3;
    QComboBox *CBCalcReport, *CBPlugin;
    bool InMFrame() const { return FInMFrame; }

protected:
    void FillEdits() override;

private:
    void TypeClick();
    void CalcReportChange();
    void PluginChange();
    void Enable();

    bool FInMFrame = false;
};

// Where the data source frame gets the field list of the data source's
// table: the table type of the element's data source, the field names and
// the table's default field. False when the report has no element with a
// data object (the list stays empty).
using TReportFieldNames = std::function<bool(int& TabType, QStringList& Fields, QString& DefaultField)>;

class TYFRM_ReportDataSource : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportDataSource)
public:
    explicit TYFRM_ReportDataSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The table choosers of the data source and of the object-ID query, and
    // the field list (tests answer for them).
    TGrfChooseTable ChooseTable, ChooseQuery;
    TReportFieldNames FieldNames;

    QLabel* Leg1;
    TQuarvoButtonEdit *EDTable, *EDIdQuery;
    TQuarvoLabel *LBOp, *LBSed, *LBField, *LBArt, *LBDistinct, *LBSequence, *LBIndex, *IMInvalidField;
    QComboBox* CBFields;
    QLineEdit *EDArten, *tbx_AdditionalSortField;
    TQuarvoRadioButton *RBInc, *RBEx, *rbt_Ascending, *rbt_Descending;
    TQuarvoPanel *PNInvSel, *PNQueryOptions;
    TQuarvoGroupBox *GBQueryOptions, *GBMultiFrame, *GBSymbol, *grp_AdditionalSortField;
    TQuarvoCheckBox *CBDistinct, *CBSequence, *CBPageNewObject, *CBSymbols;
    TQuarvoSpinEdit* EDIndex;

    int ActTabType() const { return FActTabType; }
    QString DefSignField() const { return FDefSignField; }

protected:
    void FillEdits() override;

private:
    TYClass_ReportDataSource* Source() const;
    void FillFieldList();
    void SetStatus();
    void DataSourceChanged(const QString& Descriptor);
    void TableCommit();
    void TableButtonClick();
    void QueryCommit();
    void QueryButtonClick();
    void FieldCommit();

    int FActTabType = 0;
    QString FDefSignField;
};

class TYFRM_ReportLineOptions : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportLineOptions)
public:
    explicit TYFRM_ReportLineOptions(QWidget* Parent = nullptr);
    // Binds the enclosing data source, which the frame edits.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoCheckBox *CBCheckEmpty, *CBRemIL, *CBRemWMes;
    TQuarvoLabel* LBEmpty;
    TQuarvoSpinEdit* EDCheckCol;
    TQuarvoGroupBox* GBSampleGD;
    TQuarvoRadioButton *RBTop, *RBAll;

    TYClass_ReportDataSource* ReportDataSource() const { return FReportDataSource; }

protected:
    void FillEdits() override;

private:
    void CheckEmptyClick();
    void CheckColChange();
    void SampleGDClick();

    TYClass_ReportDataSource* FReportDataSource = nullptr;  // not owned
};

class TYFRM_ReportLayout : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportLayout)
public:
    explicit TYFRM_ReportLayout(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoLabel *LBMargin, *LB1, *LB2, *LB3, *LB4, *LBSPageCont;
    TQuarvoSpinEdit *EDTop, *EDBottom, *EDRight, *EDLeft;
    TQuarvoCheckBox* CBSPageCont;
};

class TYFRM_ReportFooter : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportFooter)
public:
    explicit TYFRM_ReportFooter(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    TQuarvoCheckBox* CBGroup;
    TQuarvoLabel* LBCol;
    TQuarvoSpinEdit* EDGroupCol;

protected:
    void FillEdits() override;
    void AfterBindingChange(const TGrfBinding& Binding) override;

private:
    void GroupColChange();
};

// The formula a footer line of the type shows as its note.
QString ReportFooterLineFormula(int LineType);
// The alpha list's item for a stored probability: the item numerically
// equal to it, -1 when none is.
int ReportAlphaItem(const QComboBox* Box, double Alpha);

class TYFRM_ReportFooterLine : public TYFRM_GrfBoundFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ReportFooterLine)
public:
    explicit TYFRM_ReportFooterLine(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // The string dialog of the name (tests answer for it): true on OK.
    std::function<bool(QString& Value, QPoint At)> InputName;

    TQuarvoGroupBox *GBName, *GBType;
    TQuarvoButtonEdit* EDName;
    TQuarvoLabel *LBJoinCell, *LBDec, *LBConf, *LBAlpha, *LBHint, *LBH;
    TQuarvoSpinEdit *EDJoinCell, *EdDec;
    QComboBox *CBType, *CBAlpha;
    TQuarvoCheckBox* CBConfidence;

protected:
    void FillEdits() override;

private:
    void NameDialog();
    void NameChange();
    void TypeChange();
    void AlphaChange();
};
