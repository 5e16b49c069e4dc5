// The method windows of the archive transfers on a location or object-query
// node: the VEKT archive update (ident 37) and move into the archive (38),
// the TIMRO import (135), the XR import (136) and the KEBZ update of layer
// versions (165). Each picks the archive among the other configured
// databases in one chooser, gathers its options and hands the node's
// objects to the run of this library; the protocol is shown at the end.
#pragma once

#include "commands/customer/ArchiveRun.h"
#include "commands/customer/Meth_KEBZ_UpdateArchiveRun.h"
#include "commands/customer/Meth_TIMRO_ImportExtDataRun.h"
#include "ui/framework/treelist/TQuarvoCxTreeList.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class TYClass_Database;
class TYOMDB_Database;
class TYOMDB_Databases;
class TYOMDB_ObjectQuery;

// The archive chooser: every configured database except the working one,
// one column without headers, read-only.
class TArchiveDatabaseList : public TQuarvoCxTreeList {
    Q_OBJECT
public:
    explicit TArchiveDatabaseList(QWidget* Parent = nullptr, int ColumnWidth = 330);
    void FillExcept(TYOMDB_Databases& Databases, const QString& WorkingName);
    // Null when nothing or no database node is selected.
    TYOMDB_Database* SelectedDatabaseNode() const;
};

// The objects of a location node (itself) or an object-query node (its
// result, the query run when it has not run), with their shown names.
QList<TArchiveRunObject> ArchiveNodeObjects(TYOM_Elementar& Node);

// What the five windows share: the head with the method image and help,
// the archive chooser, OK (enabled once an archive is picked) and Cancel;
// the node check of every window.
class TMeth_ArchiveTransferForm : public TQuarvoMethodForm {
    Q_OBJECT
public:
    TMeth_ArchiveTransferForm(QWidget* Parent, int MethodImage, int ListColumnWidth = 330);

    void InitMethodForm() override;
    // A location or an object-query node that the open methods let go, of a
    // database below the databases node; the chooser then lists the others.
    bool PrepareNode() override;
    void DBListViewClick();
    virtual void ButtonOKClick() = 0;
    // The picked archive, opened; null without one or when it cannot open.
    TYClass_Database* OpenedArchive();

    TYOM_Elementar* DBKnoten = nullptr;          // not owned
    TYClass_Database* SourceDatabase = nullptr;  // not owned
    TYOMDB_Database* DestDB = nullptr;           // not owned
    TYOMDB_Databases* DatabasesNode = nullptr;   // not owned
    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    TArchiveDatabaseList* DBListView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

protected:
    // Where a window puts its options: between the chooser and the buttons.
    QVBoxLayout* OptionsLayout() const { return FOptions; }
    QVBoxLayout* FMain = nullptr;
    // The chooser, the options and the buttons.
    QWidget* FArchivePage = nullptr;

private:
    QVBoxLayout* FOptions = nullptr;
};

class TMeth_VEKT_ImportExtData : public TMeth_ArchiveTransferForm {
    Q_OBJECT
public:
    explicit TMeth_VEKT_ImportExtData(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    void ButtonOKClick() override;
};

class TMeth_VEKT_MoveToArchive : public TMeth_ArchiveTransferForm {
    Q_OBJECT
public:
    explicit TMeth_VEKT_MoveToArchive(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    void ButtonOKClick() override;

    TYOMDB_ObjectQuery* TheQueryNode = nullptr;  // not owned
};

class TMeth_XR_ImportToArchive : public TMeth_ArchiveTransferForm {
    Q_OBJECT
public:
    explicit TMeth_XR_ImportToArchive(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    void CBx_MESImportClick();
    void ButtonOKClick() override;

    QGroupBox* GBLOC = nullptr;
    QCheckBox* CBx_Coordinates = nullptr;
    QCheckBox* CBx_GenData = nullptr;
    QCheckBox* CBx_Casing = nullptr;
    QCheckBox* CBx_Layers = nullptr;
    QGroupBox* GBMes = nullptr;
    QCheckBox* CBx_MESImport = nullptr;
    QRadioButton* RBMes_Extend = nullptr;
    QRadioButton* RBMes_Replace = nullptr;
    QRadioButton* RBMes_Ignore = nullptr;
    QGroupBox* GBADC = nullptr;
    QCheckBox* CBADC_SYN = nullptr;
    QCheckBox* CBADC_COP = nullptr;
};

class TMeth_TIMRO_ImportExtData : public TMeth_ArchiveTransferForm {
    Q_OBJECT
public:
    explicit TMeth_TIMRO_ImportExtData(QWidget* Parent = nullptr);
    // The import mode the installation sets ("TIMROImportMode").
    void InitMethodForm() override;
    void CreateHintsAndTags() override;
    // The options the mode offers (the window's captions set again).
    void SetImportMode(TModeImport Mode);
    void ButtonOKClick() override;
    // The window's choices as the run's options.
    TTIMROImportOptions RunOptions() const;

    TModeImport m_ImportMode = midTIMRO;
    bool m_ActionAsk = false;
    bool m_SVChange = true;
    QGroupBox* GBx_Options = nullptr;
    QLabel* Lab_SVExists = nullptr;
    QRadioButton* RdB_ActionAsk = nullptr;
    QRadioButton* RdB_ActionAutomatic = nullptr;
    QWidget* Pan_ActionAutomatic = nullptr;
    QRadioButton* RdB_SVChange = nullptr;
    QRadioButton* RdB_SVAppend = nullptr;
    QCheckBox* CBxMES = nullptr;
    QCheckBox* CBxADC = nullptr;
};

class TMeth_KEBZ_UpdateArchive : public TMeth_ArchiveTransferForm {
    Q_OBJECT
public:
    explicit TMeth_KEBZ_UpdateArchive(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    // The archive page again.
    void ShowArchivePage();
    // BtnDBOk: the options page, then the search.
    void BtnDBOkClick();
    // The version list from LayerVersions.
    void FillCompareVersionList();
    // BtnOptOk: the update, or, once its protocol is shown, saving it.
    void BtnOptOkClick();
    // The update's protocol lines into MemoProtokoll, that page shown.
    void ShowProtocol(const QStringList& Lines);
    // The memo's lines into the file.
    void SaveProtocolTo(const QString& FileName);
    void ButtonOKClick() override { BtnDBOkClick(); }

    TYClass_Database* ArchiveDatabase = nullptr;  // not owned
    QList<TSourceObject> ArchiveSearchResults;
    QList<TLayerVersion> LayerVersions;
    int ArchiveObjectsFounded = 0;

    QWidget*& PanSelectArchive = FArchivePage;
    QWidget* PanUpdateOptions = nullptr;
    QLabel* LBM = nullptr;
    TQuarvoCxTreeList* CompareVersionList = nullptr;
    QPlainTextEdit* MemoProtokoll = nullptr;
    QPushButton* BtnOptOk = nullptr;
    QPushButton* BtnOptCancel = nullptr;
    // The archive page's buttons are the base's OK and Cancel.
    QPushButton*& BtnDBOk = ButtonOK;
    QPushButton*& BtnDBCancel = ButtonCancel;
};
