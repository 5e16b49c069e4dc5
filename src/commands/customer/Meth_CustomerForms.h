// The method windows of the customer commands on a database node: the MOSN
// import into the map-sheet projects (ident 9), the Ovrel water-level import
// (ident 145) and the WASK geothermics portal tools (ident 149). Their work
// is done by the runs of this library; a window only gathers the choices
// and shows the protocol.
#pragma once

#include "commands/customer/Meth_MOSN_ImportExtRun.h"
#include "commands/customer/Meth_OvrelImportWstRun.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class TYClass_Database;
class TYOMDB_Database;

class TMOSN_ImpExt : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMOSN_ImpExt(QWidget* Parent = nullptr);
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    // The open projects of every other database, each item carrying its
    // index into FItems; none selected.
    void FillProjectList(const QList<TYClass_Database*>& Databases);
    void PrjListClick();
    void ButtonOKClick();

    TYOMDB_Database* DestQUARAB = nullptr;  // not owned
    QList<TMOSNProjectItem> FItems;
    QLabel* Image1 = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    QListWidget* PrjList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

class TMeth_OvrelImportWst : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_OvrelImportWst(QWidget* Parent = nullptr);
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void EdSelectFileButtonClick();
    // Reads the file into ImportTable and shows the count.
    void ReadFile(const QString& FileName);
    void BtImportClick();

    TYClass_Database* DestinationDB = nullptr;  // not owned
    std::optional<TWaterLevelFile> ImportTable;
    QLabel* MethodIcon = nullptr;
    QLabel* TracingCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBFile = nullptr;
    QLineEdit* EdSelectFile = nullptr;
    QToolButton* EdSelectFileButton = nullptr;
    QLabel* LBRecCount = nullptr;
    QLabel* LBOpt = nullptr;
    QRadioButton* RBIgnore = nullptr;
    QRadioButton* RBReplace = nullptr;
    QPushButton* BtImport = nullptr;
    QPushButton* BtClose = nullptr;

private:
    bool DataTypeExists();
};

class TMeth_WASK_Geothermie : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_WASK_Geothermie(QWidget* Parent = nullptr);
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void BTStatClick();
    void BTLocVarsClick();
    void BTExportClick();

    TYClass_Database* CurrentDatabase = nullptr;  // not owned
    QLabel* MethodIcon = nullptr;
    QPushButton* BTStat = nullptr;
    QPushButton* BTLocVars = nullptr;
    QLabel* LBWhere = nullptr;
    QPlainTextEdit* MemoWhere = nullptr;
    QPushButton* BTExport = nullptr;
    QPushButton* ButtonOK = nullptr;
};
