// The frames of the unit systems: the collection with the download of the
// unit catalogue, and one unit system with its name and creator.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QLabel;
class QToolButton;
class TQuarvoEdit;
class TQuarvoPanel;
class TQuarvoSpeedButton;
class TYClass_UnitSystem;

// The check of "created by" (trimmed): empty gives 7993, "Quarvo" in any
// case 8715 for a user unit system, both with image 93; else no message
// and image 364.
void CheckUnitSystemCreator(const QString& Text, bool Predefined, QString& Message, int& ImageIndex);

class TYFRM_Unitsystems : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_Unitsystems)
public:
    explicit TYFRM_Unitsystems(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoSpeedButton* spd_DownloadUnits;
    TY3PropertyFrame* CollectionFrame;

protected:
    void FillEdits() override;
};

class TYfrm_UnitSystem : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYfrm_UnitSystem)
public:
    explicit TYfrm_UnitSystem(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;

    TQuarvoPanel* TopPanel;
    QLabel* lbl_Warning;
    TQuarvoEdit* tbx_Name;
    QToolButton* Btn_Translations;
    TQuarvoEdit* tbx_CreatedBy;

protected:
    void FillEdits() override;

private:
    TYClass_UnitSystem* System() const;
    void ShowCreatorCheck();
};
