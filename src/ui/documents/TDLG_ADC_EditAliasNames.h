// The alias dialog: the archive's aliases of a database, named place
// holders for folders, so that linked documents survive a move of their
// files. Each row is written as it is left (new rows under the next free
// ID), a deleted row is deleted at once, and after every write the
// database's alias list is read again, so links resolve through it at once.
#pragma once

#include "documents/model/TQuarvoDocumentStore.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <functional>

class QPushButton;
class QTableWidget;
class TQuarvoDocumentServices;
class TYClass_Database;

class TDLG_ADC_EditAliasNames : public TQuarvoDlgForm {
    Q_OBJECT
public:
    TDLG_ADC_EditAliasNames(TYClass_Database& Database, TQuarvoDocumentServices& Services,
                            QWidget* Parent = nullptr);
    qint32 GetHelpID() const override { return 2024; }
    TYClass_Database& Database;
    QTableWidget* EditGrid = nullptr;
    QPushButton* BTInsert = nullptr;
    QPushButton* BTDelete = nullptr;
    QPushButton* BTFolder = nullptr;
    QPushButton* ButtonClose = nullptr;
    // The folder choice of the folder button (the platform's dialog).
    std::function<QString(const QString& Current)> ChooseFolder;
    // Writes the row (insert or update); false when it failed (shown).
    bool PostRow(int Row);
    void InsertRow();
    void DeleteRow(int Row);
    void ChooseRowFolder(int Row);
    std::function<void(std::exception_ptr)> ShowError;

private:
    void Fill();
    TQuarvoDocumentServices& FServices;
    bool FFilling = false;
};

// The alias dialog for the database (modal).
void ExecuteEditAliasNames(TYClass_Database& Database, TQuarvoDocumentServices& Services,
                           QWidget* Parent = nullptr);
