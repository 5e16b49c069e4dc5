// Transfer system files (ident 140, on the system node while system editing
// is on): the installation's configuration packed into one zip archive to
// hand on to support: the system library, the configuration, the queries,
// the sources, optionally the presentation layouts, and QUARVO.INI.
//
// The configuration files hold database logins and QUARVO.INI the system
// password's check value: the window asks before they go in, the stored
// passwords of the ".CON" copies are blanked in the archive (the files on
// disk stay as they are), the archive may get an AES password, and the
// default archive is written into a private folder of its own rather than
// under a name any user of the machine could foresee.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The window's packing: the configuration sources of the publication
// that sends system data (SYSLIB, CONFIG, QUERYDEF, SOURCE, QUARVO.INI),
// LAYOUTS with IncludeLayouts, CONFIG and QUARVO.INI only with
// IncludeSettings, packed by that publication's routine into FileName
// (replaced when it exists), or, with an empty name, into "Quarvo
// configuration.ZIP" of a new private folder in the system's temporary
// folder. Progress in the shared window (5472, three steps, cancel
// allowed); the archive's name, empty when the user cancelled. Errors
// raise EQuarvoError.
QString SendSysDataArchive(const QString& Password, const QString& FileName, bool IncludeLayouts,
                           bool IncludeSettings = true);

class TMethSendSysData : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TMethSendSysData(QWidget* Parent = nullptr);

    void SetupMethod();
    void CreateHintsAndTags() override;
    bool PrepareNode() override { return true; }
    qint32 GetHelpID() const override { return 6769; }

    // The save dialog ("ExportSysData"), then ChooseFile with the choice.
    void img_ZipClick();
    void lbl_FileNameClick() { img_ZipClick(); }
    // Takes the name (when not empty); "Open file path" shows and OK is
    // enabled exactly when the name's folder exists.
    void ChooseFile(const QString& AFileName);
    void btn_OpenFolderClick();
    // Asks whether the configuration and QUARVO.INI go in, packs, and tells
    // 10426 unless the packing was cancelled.
    void ButtonOKClick();

    // The archive's full name; empty until chosen.
    QString FFileName;

    QLabel* Img_Method = nullptr;
    QLabel* lbl_Caption = nullptr;
    QLabel* lbl_help = nullptr;
    QLabel* img_Zip = nullptr;
    QLabel* lbl_FileName = nullptr;
    QPushButton* btn_OpenFolder = nullptr;
    QLabel* lbl_PswCaption = nullptr;
    QCheckBox* cbx_Psw = nullptr;
    QLineEdit* tbx_Psw = nullptr;
    QLabel* lbl_LayoutsCaption = nullptr;
    QCheckBox* cbx_layouts = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void UpdateFileState();
};
