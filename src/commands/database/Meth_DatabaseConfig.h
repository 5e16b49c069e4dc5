// The method window that lists the configuration parameters a database's
// connection uses (ident 6), read-only.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TYClass_Database;

// The lines of the database layer's configuration list (name, connection
// parameters, "DatabaseType=", "SystemDataBase=", "YOMGroup=", "Schema=",
// the "DDL_" words, the further values), without a line that names a
// secret: the window shows no password, also none of a further value.
QStringList DatabaseConfigLines(const TYClass_Database& Database);

class TMethDatabaseConfig : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethDatabaseConfig(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    // A database node only; fills the memo with DatabaseConfigLines.
    bool PrepareNode() override;
    qint32 GetHelpID() const override { return 1073; }

    void ButtonHelpClick() { CallHelp(); }

    // The method icon (145), the bold heading and the hint.
    QLabel* Img_Method = nullptr;
    QLabel* Lb_Caption = nullptr;
    QLabel* LBHelp = nullptr;
    QPlainTextEdit* MemoParams = nullptr;
    QPushButton* ButtonClose = nullptr;
    QPushButton* ButtonHelp = nullptr;
};
