// The method window of the SEP1 import (ident 52): files, a folder or a SEP
// catalogue into new objects of a SEP1-compatible type in the project of an
// objects node. The window stays open after each import.
#pragma once

#include "ui/editors/object/TMethImportFiles.h"

class QLabel;
class QListWidget;
class QPushButton;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYOMDB_Objects;

class TMethImport_SEP1 : public TMethImportFiles {
    Q_OBJECT
public:
    explicit TMethImport_SEP1(QWidget* Parent = nullptr);

    void CreateHintsAndTags() override;
    void InitMethodForm() override;
    void DoneMethodForm() override;
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 152; }

    void BTFilesClick();
    void BTDirClick();
    void BTKatClick();
    void DescViewSelectItem();
    void ButtonOKClick();
    // Choice 3 is a catalogue.
    void ShowChoice() override;

    TYClass_Database* Database = nullptr;       // not owned
    TYClass_DatabaseProject* PrjObj = nullptr;  // not owned
    TYOMDB_Objects* PrjKnoten = nullptr;        // not owned: the objects node of the project
    QString ImpDesc;

    QLabel* LBInTo = nullptr;
    QPushButton* BTKat = nullptr;
    QListWidget* DescView = nullptr;

    // The SEP1 files of a folder.
    static constexpr const char* FolderMask = "*.hy;*.bv;*.se;*.ge;*.ig";

private:
    // The type chosen last, offered again.
    static QString FLastDesc;
};
