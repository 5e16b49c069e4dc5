// Where a borehole log's layers come from: a table of the database (the
// original data or a layer query over it) or the location's documents, and
// which object of a multi-object frame the log shows.
#pragma once

#include "ui/graphics/frames/FRM_GrfFrameParts.h"
#include "ui/logs/frames/log/FRM_LogSideParts.h"

#include <functional>

class QLabel;
class TQuarvoButton;
class TQuarvoButtonEdit;
class TQuarvoLabel;
class TQuarvoPanel;
class TQuarvoRadioButton;
class TYClass_GraphicElementar;
class TYClass_LogDataSource;
class TYClass_PictureDataSource;

class TYFRM_LogDataSource : public TLogSideFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_LogDataSource)
public:
    explicit TYFRM_LogDataSource(QWidget* Parent = nullptr);
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The graphic element the frame's object lies in, taken when it is bound;
    // null outside an element and in help mode.
    TYClass_GraphicElementar* GraphicElementar() const { return SideElement().Element(); }
    // The log is built from the documents: the document panel is shown.
    bool ShowsDocumentPanel() const;

    void EDTableChange();
    void EDTableButtonClick();
    void EDIndexChange();
    void RBSourceClick();
    void EDMacroChange();
    void EDMacroEnter();
    void BTADCClick();

    TQuarvoPanel *PNDS, *PNDefault, *PNDoc;
    QLabel* Leg1;
    TQuarvoButtonEdit* EDTable;
    TLogMultiObjectGroup Multi;
    TQuarvoLabel *LB1, *LBData, *LBQuery, *LBMacro;
    TQuarvoRadioButton *RBData, *RBQuery;
    TQuarvoButtonEdit* EDMacro;
    TQuarvoButton* BTADC;

    // The dialogs; tests replace them.
    TGrfChooseTable ChooseTable;
    TGrfEditMacro EditMacro;
    // The document chooser over a source made for it alone, for the element
    // given; true on OK, the source's macro then the chosen one.
    std::function<bool(TYClass_PictureDataSource* Source, TYClass_GraphicElementar* Element)> SearchDocument;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_LogDataSource* Source() const;
    void ApplyPanelRule();
    bool FAsking = false;
};
