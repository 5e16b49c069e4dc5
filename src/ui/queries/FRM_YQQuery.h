// The frames of the query-level objects in the property tree: the query
// itself, its configuration (the database conditions), its object-manager
// settings, where an executable system query is inserted, and a sub-query.
// Every change goes straight into the object and reports its change code
// (305 for query and configuration settings, 304 for a sub-query's name,
// 306 for a sub-query's type).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>
#include <span>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TYFRM_YQQuery : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQQuery)
public:
    explicit TYFRM_YQQuery(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The name and the sequence flag only for an executable query, the
    // replaced query's name only while the replacement is on.
    void SetControlStatus();

    QRadioButton* RBResLoc = nullptr;
    QRadioButton* RBResMes = nullptr;
    QRadioButton* RBTSys = nullptr;
    QRadioButton* RBTSysTemplate = nullptr;
    QLineEdit* EDName = nullptr;
    QCheckBox* CBAllowForeignObjects = nullptr;
    QCheckBox* CBSeq = nullptr;
    QCheckBox* CBReplaceDefQuery = nullptr;
    QLabel* LBRepName = nullptr;
    QLineEdit* EDRepName = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQConfig : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQConfig)
public:
    explicit TYFRM_YQConfig(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    QPlainTextEdit* EDLocTypes = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQConfigYOM : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQConfigYOM)
public:
    explicit TYFRM_YQConfigYOM(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    QCheckBox* CBAllowOpenChildNodes = nullptr;
    QCheckBox* CBDetailsForChildsNodes = nullptr;
    QLineEdit* EDListQ = nullptr;
    QLineEdit* EDListR = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQConfigSysExecute : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQConfigSysExecute)
public:
    explicit TYFRM_YQConfigSysExecute(QWidget* Parent = nullptr);
    // RB1 ... RB6: the parent node types 0 ... 5.
    QList<QRadioButton*> RBNodeTypes;
    QPlainTextEdit* EDCondition = nullptr;
    QCheckBox* CBResE = nullptr;
    QSpinBox* EDSortOrder = nullptr;

protected:
    void FillEdits() override;
};

class TYFRM_YQSingleQuery : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQSingleQuery)
public:
    explicit TYFRM_YQSingleQuery(QWidget* Parent = nullptr);
    // The help's illustration: sample values in the controls, nothing written.
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;
    // The combining word only for a sub-query that is not user SQL.
    void SetControlStatus();

    QLineEdit* EDName = nullptr;
    QRadioButton* RBTemplate = nullptr;
    QRadioButton* RBUserSQL = nullptr;
    QPlainTextEdit* EDDescription = nullptr;
    QGroupBox* GBTree = nullptr;
    QRadioButton* RBOr = nullptr;
    QRadioButton* RBAnd = nullptr;
    QPushButton* BTSQL1 = nullptr;

protected:
    void FillEdits() override;
};

class TQuarvoButtonEdit;
class TYClass_YQSingleQuery;

// A sub-query of a graphic object frame's queries: its name is given in the
// text input (and made unique among the frame's queries, the graphic's
// elements following the new name), no SQL preview, the timestamp detection.
class TYFRM_YQSingleQueryGraphicFrame : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQSingleQueryGraphicFrame)
public:
    explicit TYFRM_YQSingleQueryGraphicFrame(QWidget* Parent = nullptr);
    void SetControlStatus();
    // The name input at the edit; true when a name was confirmed.
    bool EditName();

    TQuarvoButtonEdit* EDName = nullptr;
    QRadioButton* RBTemplate = nullptr;
    QRadioButton* RBUserSQL = nullptr;
    QPlainTextEdit* EDDescription = nullptr;
    QGroupBox* GBTree = nullptr;
    QRadioButton* RBOr = nullptr;
    QRadioButton* RBAnd = nullptr;
    QCheckBox* CBDetectDT = nullptr;
    // The name input (InputStringDlg when unassigned).
    std::function<bool(QString& Value, const QString& Caption, QPoint At)> InputName;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
};

class TYFRM_Collection;

// The display fields of a sub-query: its text macros above the list of the
// fields.
class TYFRM_YQVisuals : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQVisuals)
public:
    explicit TYFRM_YQVisuals(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    QPlainTextEdit* MemoMacro = nullptr;
    QPlainTextEdit* MemoMacroUpdate = nullptr;
    TY3PropertyFrame* CollectionFrame = nullptr;
    TYClass_YQSingleQuery* ParentQuery() const { return FParentQuery; }

protected:
    void FillEdits() override;

private:
    TYClass_YQSingleQuery* FParentQuery = nullptr;  // not owned
};

// The queries of a graphic object frame: the refresh of all of them above
// their list.
class TYFRM_YQFrameQueries : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_YQFrameQueries)
public:
    explicit TYFRM_YQFrameQueries(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    QPushButton* BTRefresh = nullptr;
    TY3PropertyFrame* CollectionFrame = nullptr;
};

// The graphic that holds the sub-query is told its new name, so that its
// elements follow the data source; nothing outside a graphic.
void TellGraphicFrameQueryName(TYClass_YQSingleQuery& Query, const QString& OldName, const QString& NewName);

// The lines of the SQL preview of a sub-query: its template statement as run
// below a project, then as run below the database, each under its heading.
QStringList SingleQuerySQLPreview(TYClass_YQSingleQuery& Query);

// "1,2, 3" as IDs; what is not a number is left out.
QList<quint32> ParseMethodKeyList(const QString& Text);

std::span<const TQuarvoFrameClass* const> QueryLevelFrameClasses();
