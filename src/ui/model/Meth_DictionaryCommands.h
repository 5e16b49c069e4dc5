// The commands of the system tree's dictionary nodes that work on a
// dictionary as a whole: the export of one dictionary (71) and of all file
// dictionaries (72) into a database, the table and field names of a
// database dictionary (73) and the deletion of an unused dictionary (77).
//
// An export into an MS Access file is not possible on this platform (such a
// file is only read here): the export of one dictionary offers a SQLite file
// or a configured database instead and says why.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class TQuarvoButtonEdit;
class TYClass_Database;
class TYClass_Dictionary;
class TYClass_DictionaryRegistrationItem;
class TYDOBASDatabase;

// Where one dictionary is exported: a SQLite file (made when missing) or a
// configured database.
struct TDictionaryExportChoice {
    QString SQLiteFile;
    TYClass_Database* Database = nullptr;
};

// The choice of the export's target, with the note that MS Access files are
// read only here.
class TDlgDictionaryExportTarget : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgDictionaryExportTarget(QWidget* Parent = nullptr);
    // The configured databases are listed.
    void Prepare();
    // False (and the dialog stays) while the choice is incomplete.
    bool TryAccept(TDictionaryExportChoice& Choice) const;

    QLabel* LBNote = nullptr;
    QRadioButton* RBFile = nullptr;
    TQuarvoButtonEdit* EDFile = nullptr;
    QRadioButton* RBDatabase = nullptr;
    QListWidget* DBList = nullptr;
    QPushButton* ButtonOK = nullptr;
};

// The dictionary written into the database of the link through the
// dictionaries' export, within the progress window (caption 2438, six
// steps, the dictionary's name as its text).
void ExportDictionaryToLink(const TYClass_Dictionary& Dictionary, TYDOBASDatabase& Link);

class TFunc_ExportDictionary : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_ExportDictionary(QWidget* Parent = nullptr);
    bool PrepareNode() override { return CheckMethodNode(); }
    // A file dictionary's node: its dictionary loaded through the registration.
    bool CheckMethodNode();
    // The target is asked for; nothing is exported when that is cancelled.
    // Into a SQLite file through a connection of its own ("QUARVO_EXPDIC"),
    // closed again also after an error; then 1875 tells it was exported.
    void ExecuteModalOK(bool& TreeFocus) override;
    // False when a configured database could not be opened (nothing was
    // exported, and nothing is told as exported); errors pass on.
    bool ExportTo(const TDictionaryExportChoice& Choice);

    // How the target is asked for; the dialog above unless set.
    static std::function<bool(TDictionaryExportChoice&)> ChooseTarget;

    TYClass_Dictionary* OneDic = nullptr;  // the registration's
};

class TMeth_ExportAllDictionaries : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_ExportAllDictionaries(QWidget* Parent = nullptr);
    void InitMethodForm() override;
    bool PrepareNode() override { return CheckMethodNode(); }
    // Lists the configured databases.
    bool CheckMethodNode();
    void SetControlStatus() override;
    void ButtonOkClick();
    // Every registered file dictionary that loads goes into the database,
    // in registration order, until the progress window is cancelled; database
    // dictionaries are skipped. A database that was closed, or that the
    // object manager does not show, is closed again, also after an error.
    void ExportAll(TYClass_Database& Database);
    TYClass_Database* SelectedDatabase() const;

    QWidget* PanHeader = nullptr;
    QLabel* MethodIcon = nullptr;
    QLabel* LBCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QWidget* PanDBSelect = nullptr;
    QLabel* LBDB = nullptr;
    QListWidget* DBListView = nullptr;
    QPushButton* ButtonOk = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

class TExtDicProp : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TExtDicProp(QWidget* Parent = nullptr);
    void InitMethodForm() override;
    bool PrepareNode() override { return CheckMethodNode(); }
    // A database dictionary's node only; outside system edit mode the edits
    // and OK are disabled.
    bool CheckMethodNode();
    // In system edit mode: the four trimmed names stored, the registration
    // updated and saved, 2479 shown.
    void ButtonOKClick();

    TYClass_DictionaryRegistrationItem* DicRegItem = nullptr;  // the node's
    QLabel* Image1 = nullptr;
    QLabel* TracingCaption = nullptr;
    QLineEdit* ED1 = nullptr;
    QLineEdit* ED2 = nullptr;
    QLineEdit* ED3 = nullptr;
    QLineEdit* ED4 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

class TMeth_Dictionary_Delete : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMeth_Dictionary_Delete(QWidget* Parent = nullptr);
    void InitMethodForm() override;
    void SetHelpCtrlClassMode(quint8 Mode);
    bool PrepareNode() override { return CheckMethodNode(); }
    bool CheckMethodNode();
    // The registration loses the item and is saved, the dictionaries node is
    // refreshed (66); the file is copied into the trash folder of the
    // configuration, then deleted. A file that stays is told of (2030).
    void ButtonOKClick();
    // The folder of the backup copies: "DictionaryTrash" in the configuration.
    static QString TrashFolder();

    TYClass_DictionaryRegistrationItem* DicRegItem = nullptr;  // the node's
    QLabel* MethodIcon = nullptr;
    QLabel* TracingLabel = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
};

// Start-up: the four windows for their idents.
void RegisterDictionaryCommandMethods();
