// One investigation type of the measurement description: its three-character
// descriptor, its name in the user's language, the registry table it belongs
// to, and where it is used (the data types and object-type tables possible
// for it). A descriptor rename is recorded in the description when the frame
// is validated and carried into the table structures by the editor's OK step.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class TYClass_LocalizeStrings;
class TYClass_MeasurementInvType;

class TYFRM_MeasurementInvType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MeasurementInvType)
public:
    explicit TYFRM_MeasurementInvType(QWidget* Parent = nullptr);

    // Remembers the descriptor and fills the two lists of where it is used.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;

    // The translations dialog (tests replace it); true on OK.
    std::function<bool(TYClass_LocalizeStrings& Strings, QPoint At)> EditTranslations;

protected:
    void FillEdits() override;

private:
    TYClass_MeasurementInvType* InvType() const;

    QLineEdit* FDescriptor = nullptr;
    QLineEdit* FName = nullptr;
    QComboBox* FType = nullptr;
    QListWidget* FUsedDT = nullptr;
    QListWidget* FUsedTables = nullptr;
    QString FBoundDescriptor;
};
