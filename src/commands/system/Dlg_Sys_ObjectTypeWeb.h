// The question for an object type that is not installed (the user-interface
// handler's request to install one) and the installation of named object
// types from the update server's catalogue, every package verified before
// it is unpacked.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>

#include <functional>

class QLabel;
class QPushButton;

class TDlg_Sys_ObjectTypeWeb : public TQuarvoSubForm {
    Q_OBJECT
public:
    explicit TDlg_Sys_ObjectTypeWeb(QWidget* Parent = nullptr);
    void CreateHintsAndTags() override;
    // The progress window below the dialog, both buttons off while the one
    // type is installed; OK when it was.
    void ButtonOKClick();

    QString NeededObjectType;
    // The installation of the type (the program's from the web by default).
    std::function<bool(const QStringList&)> Install;

    QLabel* Img_Method = nullptr;
    QLabel* LB1 = nullptr;
    QLabel* LTName = nullptr;
    QLabel* LB2 = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
};

// Asks whether to fetch the missing type: false at once in silent mode
// (no user interface), else the dialog; true when the type was installed.
bool AskInstallObjectTypeFromWeb(const QString& ADescriptor, const QString& AName);
// Installs the types from the update server's catalogue into the system
// library folder; true when at least one was (the system tree is told to
// refresh then, also when a later one fails). 5450 when the catalogue lists
// none; a type the catalogue lacks raises 4610 with 2909.
bool InstallObjectTypesFromWebForProgram(const QStringList& ADescriptors);
