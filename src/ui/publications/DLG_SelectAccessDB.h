// The choice of an MS Access database file for the table exports: an
// existing one or a new one made from the template, with a table name.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QWidget;

class TFrmSelectAccessDB : public QDialog {
    Q_OBJECT
public:
    TFrmSelectAccessDB(quint32 CaptionID, bool WithTable, QWidget* Parent = nullptr);

    quint32 ResCaption;
    QString NoDBFile;
    QString ResultName;

    QRadioButton* RdB_DBSelect = nullptr;
    QRadioButton* RdB_DBCreate = nullptr;
    QToolButton* SB_Select = nullptr;
    QToolButton* SB_Create = nullptr;
    QLabel* LB_SelectFile = nullptr;
    QLabel* LB_CreateFile = nullptr;
    QWidget* pan_Table = nullptr;
    QLineEdit* Edt_Table = nullptr;

    // The file dialogs and the error box (the program's unless a test answers).
    std::function<bool(QString& FileName)> OpenFileDialog;
    std::function<bool(QString& FileName)> SaveFileDialog;
    std::function<void(const QString& Text, const QString& Caption)> ShowError;
    // The folder of "dbtemplate05.sys" (the system library by default).
    QString TemplateFolder;

    // The parts of Value before and after "|" preset the file and the table.
    void Preset(const QString& Value);
    void SelectClick();
    // Copies the template over the chosen file (message 7681 when it is
    // missing); a failure shows no file and passes on.
    void CreateClick();
    // The checks of OK; true and ResultName set when they pass.
    bool CheckAndAccept();

private:
    QString FSelected;
    QString FCreated;
    void Refuse(quint32 Message);
};

// The Access file (with "|" and the table when WithTable) of Value chosen;
// false on cancel.
bool SelectAccessDatabase(quint32 CaptionID, bool WithTable, QString& Value, QWidget* Parent = nullptr);
