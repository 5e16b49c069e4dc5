// The method window of the data-sequence import (ident 53): on an objects or
// database node files become new objects, on an object-query node the
// query's objects take the files their link field names. The import itself
// is TYClass_QueryMethod_ImportDataSequences; the window stays open after
// each import with the choice cleared.
#pragma once

#include "ui/editors/object/TMethImportFiles.h"

#include <functional>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTreeWidget;
class TYClass_Database;
class TYClass_DataSeqImportFilter;
class TYOMDB_ObjectQuery;

enum TImportDataSeqType : quint8 { ImportDataSeq_NewObjects = 0, ImportDataSeq_UpdateObjects = 1 };

class TMethImportSon2Loc : public TMethImportFiles {
    Q_OBJECT
public:
    explicit TMethImportSon2Loc(QWidget* Parent = nullptr);

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override
    {
        return ImportDataSeqType == ImportDataSeq_UpdateObjects ? 10809 : 2148;
    }

    void BTFilesClick();
    void BTDirClick();
    void DescViewSelectItem();
    void FltDescSelectItem();
    void ObjectLinkVarListSelectionChanged();
    void BtCheckObjectLinkClick();
    void ButtonOKClick();
    // Also the check of the object links.
    void ShowChoice() override;
    // The folder's files for the current mask.
    void ListFolder(const QString& Folder);
    // The filter of ImpFilt made ready, or null (no run).
    TYClass_DataSeqImportFilter* GetImportFilter();

    // The ROST base-line dialog; the window's own by default (tests set it).
    std::function<bool(double&)> EditRostBaseLine;

    TYClass_Database* CurrentDatabase = nullptr;  // not owned
    TYOMDB_ObjectQuery* CurrentQuery = nullptr;   // not owned
    TImportDataSeqType ImportDataSeqType = ImportDataSeq_NewObjects;
    QString FileMask = QStringLiteral("*.*");
    QString FFilter;
    QString ImpDesc;
    QString ImpFilt;
    QString ObjectLinkFieldName;
    // The objects the last run added or updated.
    int LastImported = 0;

    QWidget* pnNewObjects = nullptr;
    QGroupBox* GBInTo = nullptr;
    QListWidget* DescView = nullptr;
    QWidget* pnUpdateObjects = nullptr;
    QGroupBox* gbUpdate = nullptr;
    QTreeWidget* ObjectLinkVarList = nullptr;
    QPushButton* BtCheckObjectLink = nullptr;
    QRadioButton* RBOverwriteExisting = nullptr;
    QRadioButton* RBKeepExisting = nullptr;
    QGroupBox* GBFilt = nullptr;
    QListWidget* FltDesc = nullptr;
    QLabel* LBReduk = nullptr;
    QSpinBox* REReduk = nullptr;

private:
    void LayoutForMode();
    void ImportNewObjects();
    void UpdateObjects(bool CheckOnly);
};
