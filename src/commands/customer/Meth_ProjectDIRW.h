// The DIRW customer's project commands of the database tree: create a
// project (ident 16, a row of "PROJEKTE" and its query node), build its
// object list from objects and queries dropped from the tree (17, written
// to "PROJ_AUF") and delete it (18).
#pragma once

#include "core/TY_Object.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TQuarvoCxDateEdit;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_DBData_Object;
class TYClass_Dictionary;
class TYClass_Table;
class TYClass_YQQuery;
class TYClass_YQResultObject;
class TYDOBASDatabase;
class TYOMDB_Database;
class TYOMDB_ObjectQuery;
class TYOM_Elementar;

enum TPrjEditMode : quint8 { prjNew, prjUpdate };

// A dictionary of the customer's table: one code per row of the code and
// text columns (fixed names), in memory only.
QuarvoPtr<TYClass_Dictionary> DIRW_ReadDictionary(TYDOBASDatabase& Database, const QString& Descriptor,
                                                  const QString& Name, const QString& Table,
                                                  const QString& CodeField, const QString& TextField);

class TMethProjectCreateDIRW : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCreateDIRW(QWidget* Parent = nullptr);
    ~TMethProjectCreateDIRW() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void InitAfterShow() override { FormActivate(); }
    void ExecuteModalOK(bool& TreeFocus) override;
    void FormActivate();
    void ButtonOKClick();

    bool FActivate = true;
    TYOMDB_Database* DBNode = nullptr;      // not owned
    TYOMDB_ObjectQuery* PrjNode = nullptr;  // not owned
    TYClass_Database* Database = nullptr;   // not owned
    TPrjEditMode Mode = prjNew;
    QuarvoPtr<TYClass_Dictionary> InstDic;
    QuarvoPtr<TYClass_Dictionary> ParamDic;
    QuarvoPtr<TYClass_Table> PrjTab;
    qint32 CreatedNumber = 0;

    QLabel* TracingCaption = nullptr;
    QLabel* MethodIcon = nullptr;
    QGroupBox* GBPrj = nullptr;
    QLineEdit* EDF_PBEZ = nullptr;
    QLineEdit* EDF_VAR = nullptr;
    QPlainTextEdit* MemoInh = nullptr;
    QLineEdit* EDF_Autor = nullptr;
    TQuarvoCxDateEdit* EDDatum = nullptr;
    QLineEdit* EDF_Inst = nullptr;
    QComboBox* EDF_PP[5] = {};
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    bool ProfileParamsAllowed() const;
};

class TMethProjectBuildDIRW : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectBuildDIRW(QWidget* Parent = nullptr);
    ~TMethProjectBuildDIRW() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    // The node of the tree dropped on the list: an object adds its result
    // object, a query node the objects of its run; objects without order
    // number and those of another database are passed over.
    bool CanAcceptNode(const TYOM_Elementar* Node) const;
    void AddTreeNode(TYOM_Elementar* Node);
    void SB_DeleteClick();
    void BtnAssignClick();
    void ButtonOKClick();
    void ButtonCancelClick();
    void FillObjectList();

    TYOMDB_ObjectQuery* QueryNode = nullptr;  // not owned
    TYClass_YQQuery* NodeQuery = nullptr;     // not owned
    QuarvoPtr<TYClass_YQQuery> WorkQuery;
    TYClass_Database* Database = nullptr;  // not owned
    qint32 PNR = 0;
    QuarvoPtr<TYClass_Table> PrjAufTab;
    QuarvoPtr<TYClass_DBData_Object> FDBData_Object;

    QLabel* Image1 = nullptr;
    QLabel* LBCaption = nullptr;
    QGroupBox* CenterGB = nullptr;
    QToolButton* SB_Delete = nullptr;
    QLabel* LBLocs = nullptr;
    TQuarvoCxTreeList* ObjectListView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* BtnAssign = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void AddResultObject(const TYClass_YQResultObject& Object);
    void RebuildList();
};

class TMethProjectDeleteDIRW : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectDeleteDIRW(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    bool PrepareNode() override;
    void BtnDeleteClick();

    TYOMDB_ObjectQuery* QueryNode = nullptr;  // not owned
    TYOMDB_Database* DataBaseNode = nullptr;  // not owned
    TYClass_Database* TheDatabase = nullptr;  // not owned
    qint32 PNR = 0;

    QLabel* Label1 = nullptr;
    QLabel* PrjName = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* MethodIcon = nullptr;
    QPushButton* BtnDelete = nullptr;
    QPushButton* BtnCancel = nullptr;
};
