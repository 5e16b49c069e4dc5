// The commands of the system-query nodes of the system tree: a new system
// query in the query-definition folder, editing (or viewing) one in the
// property dialog, and comparing the folder with another one. Writing needs
// the system edit mode, asked again at every node check: the commands can
// also be started by a posted message, past the method list that offered
// them. Viewing stays possible without it.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <functional>

class QLineEdit;
class QPushButton;
class TYClass_YQQuery;
class TYClass_YQSystemQueries;

// The file of a new system query called Name (without leading and trailing
// blanks) in QueryDefFolder, or empty when the name is refused: empty, with
// "/", "\", ".." or a control character, beginning with ".", over 100
// characters, or a path that would not lie inside the folder.
QString NewSystemQueryFileName(const QString& QueryDefFolder, const QString& Name);

// True when the file lies inside the folder, compared by canonical paths and
// case-sensitively: a folder that differs only in case, or reaches the folder
// through a link, is another folder.
bool SystemQueryFileInFolder(const QString& FileName, const QString& Folder);

// Ident 89, modal: the name of the new query. OK writes the file (asking 2996
// before an existing one is replaced) and closes; the node of the new file is
// then selected and edited (method 90).
class TMethNewSystemQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethNewSystemQuery(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // The OK button's work: true when the file was written and the window
    // closes; false leaves it open.
    bool WriteNewQuery();

    QLineEdit* EDName = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;
    // The file written by the last OK.
    QString CreatedFile;
};

// Ident 90, a function: the node's file in the property dialog; written back
// only on OK in system edit mode, else shown read-only ("Close").
class TFunc_EditSystemQuery : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_EditSystemQuery(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;
    // Whether the dialog may change the file: system edit mode and a file
    // inside the query-definition folder.
    bool Editable() const;

    // The property dialog (ShowPropertiesDlg when unassigned); true on OK.
    std::function<bool(TYClass_YQQuery* Query, const QString& Caption, bool Editable)> EditQuery;
};

// Ident 91, a function: compares the query-definition folder with a chosen
// folder; the entries transferred into the active list are written into the
// query-definition folder under their name relative to the chosen folder.
class TFunc_CompareSystemQueries : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TFunc_CompareSystemQueries(QWidget* Parent = nullptr);
    bool PrepareNode() override;
    void ExecuteModalOK(bool& TreeFocus) override;

    // The folder choice (ExecuteSelectFolder when unassigned); false on cancel.
    std::function<bool(QString& Folder)> SelectFolder;
    // The comparison dialog (ShowCompareClassesDlg when unassigned); true on OK.
    std::function<bool(TYClass_YQSystemQueries* Active, TYClass_YQSystemQueries* Selected,
                       const QString& Folder)>
        Compare;
    // The files written by the last OK.
    QStringList WrittenFiles;
};

void RegisterSystemQueryCommands();
void UnregisterSystemQueryCommands();
