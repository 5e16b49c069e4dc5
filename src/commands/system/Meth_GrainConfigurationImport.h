// The grain configuration import (ident 133, on the grain-configuration
// node): the entries of another grain-size configuration file that the
// installation does not hold yet are added to it and the installation's
// file is saved. Existing entries are never changed or removed.
#pragma once

#include "ui/main/TQuarvoMethodForm.h"

class QLabel;
class QPushButton;
class QToolButton;
class TYClass_GrainConfiguration;

// Appends to Target a copy of every entry of Source's seven collections
// whose ident-1 value Target's collection lacks (areometers by HeightScale,
// the others by name), in the order filter sets, areometers, dispersions,
// identifications, curve areas, Koehn sets, default-time sets.
void MergeGrainConfiguration(TYClass_GrainConfiguration& Target, const TYClass_GrainConfiguration& Source);

class TGrainConfigurationImport : public TQuarvoMethodForm {
    Q_OBJECT
public:
    explicit TGrainConfigurationImport(QWidget* Parent = nullptr);

    void InitMethodForm() override;
    bool PrepareNode() override { return true; }
    qint32 GetHelpID() const override { return 7069; }

    // Takes the file and tests that it loads as a grain configuration: OK
    // enabled, or the red 5455 and OK disabled.
    void ChooseFile(const QString& AFileName);
    // The open dialog, then ChooseFile.
    void spd_GXCClick();
    // Merges the chosen file into the installation's configuration, saves
    // it and tells 1043; the window stays open.
    void ButtonOKClick();

    QString FileName;

    QLabel* MethodIcon = nullptr;
    QLabel* LBHelp = nullptr;
    QToolButton* spd_GXC = nullptr;
    QLabel* lbl_GXC = nullptr;
    QLabel* lbl_Status = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

private:
    void SetStatus(const QString& Text, Qt::GlobalColor Colour);
};
