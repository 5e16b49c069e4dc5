// The object-query builder: a modal method window in three steps over a
// working copy of a query node's query (step 1 the query and its
// sub-queries, step 2 the template of a new sub-query, step 3 one
// sub-query's fields, conditions, display, sort and result fields). The
// node's query and the stored definition change only on Apply or OK: the
// definition is written first, and only a successful write gives the node
// the working copy.
#pragma once

#include "core/TY_Quarvo.h"
#include "model/queries/object/TYClass_YQQueryTemplates.h"
#include "ui/main/TQuarvoMethodForm.h"
#include "ui/queries/QueryBuilderLogic.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>

#include <functional>

class IQuarvoDictionary;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYClass_PrjDefItem;
class TYClass_PrjDefItems;
class TYClass_YQQuery;
class TYClass_YQSingleQuery;
class TYClass_YQYOMQuery;

// A tree or list whose drags carry the builder's formats.
class TQueryDragTree : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;
    std::function<QMimeData*(QTreeWidgetItem* Item)> MakeMime;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& Items) const override;
};

class TQueryDragList : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QListWidgetItem*>& Items) const override;
};

// The kinds of the where tree's nodes (Qt::UserRole) and their objects
// (Qt::UserRole + 1).
enum : int { QueryNodeKindRole = Qt::UserRole, QueryNodeObjectRole = Qt::UserRole + 1 };

class TMethBuildObjectQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethBuildObjectQuery(QWidget* Parent = nullptr);
    ~TMethBuildObjectQuery() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override;

    // ---- The state ----
    TYClass_YQQuery* NodeQuery = nullptr;  // owned by the node
    QuarvoPtr<TYClass_YQQuery> WorkQuery;
    TYClass_YQSingleQuery* SingleQuery = nullptr;  // an item of WorkQuery
    QuarvoPtr<TYClass_YQYOMQuery> GQGOMQuery;
    TYClass_Database* Database = nullptr;
    TYClass_DatabaseProject* TheProjekt = nullptr;
    TYClass_PrjDefItem* PrjDefItem = nullptr;
    TYClass_PrjDefItems* PrjDefItems = nullptr;
    QString PrjDefsPool;
    TBuildQueryTemplateOptions TemplateOptions = 0;
    QString OldFldList;
    bool FInSetup = false;
    bool QueryChanged = false;
    bool MainNameChanged = false;
    int LastWerteHint = -1;
    bool NewRefresh = false;
    bool MustSave = false;
    int Step = 1;

    // ---- The steps, also for the tests ----
    void ShowStep(int AStep);
    void NewSubQuery();     // S1BT_New
    void EditSubQuery();    // S1BT_Work, double-click
    void DeleteSubQuery();  // S1BT_Delete (asks 2408)
    void StepAssign();      // BtnAssign in the current step
    void Cancel();          // BtnCancel
    // Apply: executes, writes the definition, then the node takes the
    // working copy; false when refused (a message shown) or failed.
    bool ApplyChanges();
    void TestRun();               // S3Bt_SQLTest
    void ShowValues(bool Focus);  // S3BT_Werte
    // A drop on a where-tree node, S3ED_Clausel, EDDefaultValue or MEAltSQL.
    bool HandleDrop(const QMimeData& Data, TQueryDropTarget Target, QTreeWidgetItem* TargetItem);
    TQueryDropState DropState() const;
    TQueryDropTarget TargetOf(QTreeWidgetItem* Item) const;
    QString SelectedFieldPath() const;
    QTreeWidgetItem* FindWhereItem(const TY_Quarvo* Object) const;
    void SelectWhereItem(QTreeWidgetItem* Item);
    void WhereDoubleClicked(QTreeWidgetItem* Item);
    void DeleteWhereNode();
    // The text of LBDS.
    QString RecordCountText() const;

    // ---- Controls ----
    QLabel* TracingLabel = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDS = nullptr;
    QStackedWidget* Steps = nullptr;
    QWidget* PN1_Step = nullptr;
    QWidget* PN2_Step = nullptr;
    QWidget* PN3_Step = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* BtnAssign = nullptr;
    QPushButton* ButtonHelp = nullptr;
    // Step 1
    QLineEdit* S1ED_QueryName = nullptr;
    QLabel* S1LB_Hint = nullptr;
    QListWidget* S1LI_TeilAbfragen = nullptr;
    QPushButton* S1BT_New = nullptr;
    QPushButton* S1BT_Work = nullptr;
    QPushButton* S1BT_Delete = nullptr;
    QPlainTextEdit* S1ME_Info = nullptr;
    QRadioButton* S1_RBSequence = nullptr;
    QRadioButton* S1_RBUnion = nullptr;
    QRadioButton* S1_RBNone = nullptr;
    QRadioButton* S1_RBAsc = nullptr;
    QRadioButton* S1_RBDes = nullptr;
    QPushButton* S1BT_TemplateDestFields = nullptr;
    QPushButton* Btn_ExtProperties = nullptr;
    // Step 2
    QLabel* S2LB_What = nullptr;
    QTreeWidget* TemplateTV = nullptr;
    QPlainTextEdit* S2ME_Info = nullptr;
    // Step 3
    QLineEdit* S3ED_TeilName = nullptr;
    TQueryDragTree* S3TV_Fields = nullptr;
    QPushButton* S3BT_Werte = nullptr;
    QCheckBox* S3CB_AutoValues = nullptr;
    TQueryDragList* S3BO_Werte = nullptr;
    QRadioButton* S3RB_Where = nullptr;
    QRadioButton* S3RB_PrevSQL = nullptr;
    QPushButton* S3Bt_SQLTest = nullptr;
    QListWidget* LBTestRes = nullptr;
    QStackedWidget* S3Lower = nullptr;
    TQueryDragTree* S3TV_Where = nullptr;
    QLabel* S3LB_Bed = nullptr;
    QLineEdit* S3ED_Clausel = nullptr;
    QToolButton* S3BT_Dict = nullptr;
    QToolButton* S3BT_Delete = nullptr;
    QGroupBox* GBExtPropsWhere = nullptr;
    QRadioButton* RBOr = nullptr;
    QRadioButton* RBAnd = nullptr;
    QGroupBox* GBExtPropsOrder = nullptr;
    QCheckBox* CBGOM = nullptr;
    QCheckBox* CBDB = nullptr;
    QGroupBox* GBExtPropsParam = nullptr;
    QCheckBox* CBParamRequired = nullptr;
    QLineEdit* EDDefaultValue = nullptr;
    QToolButton* S3BT_DictParam = nullptr;
    QCheckBox* CBDistance = nullptr;
    QDoubleSpinBox* EDDistance = nullptr;
    QLabel* LBMacro = nullptr;
    QPlainTextEdit* MemoMacro = nullptr;
    QLabel* LBUpdateMacro = nullptr;
    QPlainTextEdit* MemoUpdateMacro = nullptr;
    QPlainTextEdit* MEPreview = nullptr;
    QPlainTextEdit* MEAltSQL = nullptr;
    // The validation image of S3ED_Clausel.
    QAction* ClauselInvalid = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildStep1(QWidget* Page);
    void BuildStep2(QWidget* Page);
    void BuildStep3(QWidget* Page);
    void FillStep1(TYClass_YQSingleQuery* Select);
    void UpdateOrderRadios();
    void StoreQueryName();
    void FillTemplates();
    void UpdateStep2();
    void SetupStep3();
    void StoreStep3Data();
    void FillFieldTree();
    void RebuildWhereTree(const TY_Quarvo* Select);
    void WhereSelectionChanged();
    void UpdateLowerArea();
    void ClauselEdited(const QString& Text);
    void FieldSelectionChanged();
    // The field's type letter of a path ("C" when unknown) and its dictionary.
    QChar TypeLetterOf(const QString& FieldPath);
    IQuarvoDictionary* DictionaryOf(const QString& FieldPath);
    void ValidateQuery();
    QTreeWidgetItem* AddWhereItem(QTreeWidgetItem* Parent, TY_Quarvo* Object, TQueryDropTarget Kind,
                                  const QString& Caption);
    TYOM_Elementar* Node() const { return YOMClass(); }
    QString ProjectID() const;
};
