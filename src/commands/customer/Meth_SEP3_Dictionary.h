// The SEP3 dictionary comparison with a master database (ident 123, the
// dictionaries node while system editing is allowed): every dictionary of
// the layer-description standard is a table or view of the master named
// like its descriptor, and the view "Typen" lists the code types. One
// dictionary or all are brought up to date: codes, texts and regional
// categories, the code types, transitions and attributes, the standard
// parameters of dictionaries with external codes and the code tree; each
// is saved on its own. The master is an MS Access file (read through the
// database layer's Access driver) or a SQLite file.
#pragma once

#include "core/TY_Object.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QStringList>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;
class TYClass_Dictionary;
class TYClass_FieldDefs;
class TYClass_Table;
class TYDOBASDatabase;

// The code-type step lets a row pass unless its code reads as a decimal
// number (comma or point, blanks trimmed) greater than 0.
bool SEP3Dict_CodeTypeRowPasses(const QString& Code);

class TSEP3DictDlg : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TSEP3DictDlg(QWidget* Parent = nullptr);
    ~TSEP3DictDlg() override;

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    void SetControlStatus() override;

    void InitCheckStruktures();
    void Btn_DBSelectClick();
    // Opens the master file: an Access file (".mdb", ".accdb") or SQLite.
    // Raises 1044 naming the file, or the refusals of a master without
    // "Typen" or without any dictionary view.
    void OpenMaster(const QString& FileName);
    // The same on a connection string (a master reached otherwise).
    void OpenMasterConnection(const QString& ConnectionString, const QString& DisplayName);
    void CheckStr(const QString& ATabName, bool IsSep3);
    // The dictionary of the item updated and saved.
    void UpdateDictionary(const QString& ItemText);
    void ButtonOKClick();
    void BtnDoItAllClick();
    // The collected problems shown.
    void Report();

    std::unique_ptr<TYDOBASDatabase> FDatabase;
    QStringList FTabList;
    QuarvoPtr<TYClass_Table> FTypTab;
    QuarvoPtr<TYClass_Table> FDicTab;
    QStringList FZSList;
    QStringList WBOhneBundesland;
    QStringList WBErrors;
    QuarvoPtr<TYClass_FieldDefs> FWBStr;
    QuarvoPtr<TYClass_FieldDefs> FWBStrSep3;
    // Where the dictionary files are (the registration's folder unless set).
    QString SyslibFolder;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QToolButton* Btn_DBSelect = nullptr;
    QLabel* Lab_DBSelect = nullptr;
    QLabel* LBTB = nullptr;
    QListWidget* TabList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* BtnDoItAll = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void ReadMaster(const QString& DisplayName);
    void DefineTypeParams(TYClass_Dictionary& Dic);
    void SetCodeTypes(TYClass_Dictionary& Dic);
    void BuildCodeTree(TYClass_Dictionary& Dic, int CategoriesColumn);
    QString NotSelected() const;
};
