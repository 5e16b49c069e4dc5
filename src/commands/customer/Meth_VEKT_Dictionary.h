// The VEKT dictionary comparison (ident 74, the dictionaries node while
// system editing is allowed): the survey keeps the master lists of its code
// lists in one database table, each list numbered (MDEFID). The run brings
// the dictionary files of the survey's borehole schema up to date from such
// a table: per dictionary its codes and texts, and its code tree rebuilt
// from the rows' parent links (VATER). Each dictionary is saved on its own,
// so a failing one leaves its file as it was and keeps the earlier ones.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QString>
#include <QStringList>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class TQuarvoCxTreeList;
class TYClass_Database;
class TYClass_Dictionary;
class TYClass_DictionaryRegistration;
class TYClass_ObjectTypeDefinitions;
class TYDOBASDatabase;

// The list number of a dictionary: its descriptor from the third character
// on ("BL30250" reads 30250); -1 when that is no number.
qint32 VEKTDict_ListNumber(const QString& Descriptor);
// The dictionaries of the object type "KWOBVEKT" with "BL30250" and
// "BL30252", sorted, without duplicates.
QStringList VEKTDict_Descriptors(const TYClass_ObjectTypeDefinitions* Types);
// A table the comparison may read: a plain name that the database has, with
// the columns MDEFID, BID, KURZ, LANG, VATER, RANG and FOLGE. Raises the
// database layer's 1888 naming the first missing column, before anything is
// read or written.
void VEKTDict_CheckSourceTable(TYDOBASDatabase& Source, const QString& TableName);
// One dictionary against the rows of its list: codes and texts refreshed
// (a list without rows keeps the codes), the code tree rebuilt in the order
// RANG, FOLGE. A row before its parent raises "ParentNode mit der ID: ...".
void VEKTDict_CompareDictionary(TYDOBASDatabase& Source, const QString& TableName, TYClass_Dictionary& Dic);
// The run over the descriptors: each registered file dictionary loaded from
// SyslibFolder + descriptor + ".YSD", compared, saved to the same file and
// unloaded from the registration; unregistered and database dictionaries
// are passed over. Progress is told each descriptor before its work and
// answers false to stop. Returns the dictionaries saved; an error ends the
// run with the dictionaries before it saved.
int VEKTDict_Run(TYDOBASDatabase& Source, const QString& TableName, const QStringList& Descriptors,
                 TYClass_DictionaryRegistration& Registration, const QString& SyslibFolder,
                 const std::function<bool(const QString& Descriptor)>& Progress = {});

class TVEKTDictDlg : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TVEKTDictDlg(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;

    void DBListViewClick();
    void TabListClick();
    void ButtonOKClick();

    TYClass_Database* QuellDB = nullptr;  // not owned
    QLabel* Image1 = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBDB = nullptr;
    TQuarvoCxTreeList* DBListView = nullptr;
    QLabel* LBTB = nullptr;
    QListWidget* TabList = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    void CloseQuellDB();
};
