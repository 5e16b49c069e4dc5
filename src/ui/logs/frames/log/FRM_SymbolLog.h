// The property frame of a symbol log's data source: the layer table, the
// special symbol type, the standard and the object of a multi-object frame.
#pragma once

#include "ui/logs/frames/log/FRM_LogSideParts.h"

class QLabel;
class TQuarvoCBDropDown;
class TQuarvoCBDropDownList;
class TQuarvoCheckBox;
class TYClass_SymbolLogDataSource;

class TYFRM_SymbolLogDataSource : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_SymbolLogDataSource)
public:
    explicit TYFRM_SymbolLogDataSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    void CBSourcesChange();
    void CBGroupsChange();
    void CBClick(TQuarvoCheckBox* Box);
    void CBL_TRCChange();
    void EDIndexChange();

    TQuarvoCBDropDownList *CBSources, *CBGroups;
    QLabel *LBAuto, *LBSelTab, *LBSelNorm;
    TQuarvoCheckBox *CBSub, *CBLegend;
    TQuarvoCBDropDown* CBL_TRC;
    TLogMultiObjectGroup Multi;

protected:
    void FillEdits() override;

private:
    TYClass_SymbolLogDataSource* Source() const;
    void RefreshTableLabel();
    void Refresh();
};
