// The method window that copies one project with its objects (and, by
// choice, their measurement values, documents and layer versions) into a
// new project of the same or of another configured database (ident 20 on a
// project node). It gathers the destination and the new project's values;
// the copy itself is the objects access's project copy, each location one
// unit of work on the destination.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include "core/TY_Quarvo.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_Dictionary;
class TYClass_ProjectParams;
class TYClass_QuarvoObjectTransfer;
class TYOMDB_Database;
class TYOMDB_Databases;
class TYOMDB_Project;

class TMethProjectCopy : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethProjectCopy(QWidget* Parent = nullptr);
    ~TMethProjectCopy() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 89; }
    void SetHelpCtrlClassMode(quint8 HelpCtrlClassMode) override;

    // Reads the project's object types, layer versions and documents (once).
    void FormActivate();
    // The destination list's choice becomes the destination node.
    void DBCBoxClick();
    void ButtonOKClick();
    // The codes of the layer versions left unticked.
    QStringList UntickedVersionCodes() const;
    // The extended layout is in force for the source database.
    bool ExtendedLayout() const { return FExtended; }

    TYOMDB_Databases* YOMDB_Databases = nullptr;           // not owned
    TYOMDB_Project* YOMDB_Project = nullptr;               // not owned
    TYClass_Database* SourceDatabase = nullptr;            // not owned
    const TYClass_ProjectParams* ProjectParams = nullptr;  // the node's
    TYOMDB_Database* DestYOMDB_Database = nullptr;         // not owned
    bool FirstActivate = true;
    quint32 AddObjectOptions = 0;
    TYClass_Dictionary* GeoPosDictionary = nullptr;   // not owned
    TYClass_Dictionary* FDBBClientDic = nullptr;      // not owned
    TYClass_Dictionary* FDBBContractorDic = nullptr;  // not owned
    TYClass_Dictionary* FDBBLTPDic = nullptr;         // not owned
    QuarvoPtr<TYClass_QuarvoObjectTransfer> FQuarvoObjectTransfer;

    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* Lab_DestDB = nullptr;
    QComboBox* DBCBox = nullptr;
    QGroupBox* GB_Standard = nullptr;
    QLineEdit* Edit_ID = nullptr;
    QLineEdit* Edit_Name = nullptr;
    QLineEdit* Edit_Alias = nullptr;
    QLineEdit* Edit_Author = nullptr;
    QCheckBox* CB_UserID = nullptr;
    QGroupBox* GB_Extended = nullptr;
    QLineEdit* Edit_ProjectNumber = nullptr;
    QLineEdit* Edit_Report = nullptr;
    QLineEdit* Edit_Title = nullptr;
    QComboBox* CB_Contractor = nullptr;
    QComboBox* CB_Client = nullptr;
    QLineEdit* Edit_ClientText = nullptr;
    QComboBox* CB_LTP = nullptr;
    QComboBox* CB_GeoPos = nullptr;
    QLineEdit* Edit_ExtAuthor = nullptr;
    QGroupBox* GB_Options = nullptr;
    TQuarvoCxTreeList* FOptionsTreeList = nullptr;
    QTreeWidgetItem* FOptionNodeData = nullptr;
    QTreeWidgetItem* FOptionNodeMES = nullptr;
    QTreeWidgetItem* FOptionNodeADC = nullptr;
    QTreeWidgetItem* FOptionNodeVersions = nullptr;
    QPushButton* BtnOK = nullptr;
    QPushButton* BtnCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void BuildOptionsTree();
    void RefreshOptions();
    void OptionChanged();
    void FillForm();
    void FillExtended();
    bool FExtended = false;
    bool FBuilding = false;
};
