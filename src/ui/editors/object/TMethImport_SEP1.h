// The method window of the SEP1 import (ident 52): files, a folder or a SEP
// catalogue into new objects of a SEP1-compatible type in the project of an
// objects node. The window stays open after each import.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TYClass_Database;
class TYClass_DatabaseProject;
class TYOMDB_Objects;

class TMethImport_SEP1 : public TQuarvoMethodForm {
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
    // The choice label and the import button after a change.
    void ShowChoice();

    TYClass_Database* Database = nullptr;       // not owned
    TYClass_DatabaseProject* PrjObj = nullptr;  // not owned
    TYOMDB_Objects* PrjKnoten = nullptr;        // not owned: the objects node of the project
    QStringList FList;
    quint8 Choose = 0;  // 0 nothing, 1 files, 2 a folder, 3 a catalogue
    QString AnDir;
    QString ImpDesc;

    QLabel* TracingCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBAuswahl = nullptr;
    QLabel* LBSelected = nullptr;
    QLabel* LBWhat = nullptr;
    QLabel* LBInTo = nullptr;
    QPushButton* BTFiles = nullptr;
    QPushButton* BTDir = nullptr;
    QPushButton* BTKat = nullptr;
    QListWidget* DescView = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

    // The SEP1 files of a folder.
    static constexpr const char* FolderMask = "*.hy;*.bv;*.se;*.ge;*.ig";

private:
    // The type chosen last, offered again.
    static QString FLastDesc;
};
