// The input-mask selection dialog: one of several masks registered for a
// table, and the mask display size (normal or enlarged) for the masks shown
// afterwards. ExecuteDlgSelectInputMask has the form of the input-mask
// registration's OnSelectInputMask, which the object data editor sets to it.
#pragma once

#include "data/tables/structures/TYClass_TableStructure.h"
#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>
#include <QStringList>

class QPushButton;
class QRadioButton;
class TQuarvoGroupBox;
class TQuarvoListView;
class TYClass_Mask;

class TDlgSelMaske : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgSelMaske(QWidget* Parent = nullptr);

    // Lines "caption [descriptor]"; the radio of the stored display size.
    void Prepare(const QStringList& Lines, TQuarvoMaskType MaskType, const QString& InputCategoryName);
    // The chosen mask (re-read from its file), none before OK.
    TYClass_Mask* LMask() const { return FLMask; }
    TQuarvoMaskType MskType() const { return FMskType; }
    QString InputCategoryName() const { return FInputCategoryName; }

    TQuarvoListView* DescView() const { return FDescView; }
    QRadioButton* RB1() const { return FRB1; }
    QRadioButton* RB2() const { return FRB2; }
    QPushButton* ButtonOK() const { return FButtonOK; }
    QPushButton* ButtonCancel() const { return FButtonCancel; }

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void ButtonOKClick();

    TQuarvoMaskType FMskType = ymaskt_GeneralData;
    QString FInputCategoryName;
    TYClass_Mask* FLMask = nullptr;  // owned by the input-mask registration
    TQuarvoListView* FDescView;
    TQuarvoGroupBox* FGB;
    QRadioButton* FRB1;
    QRadioButton* FRB2;
    QPushButton* FButtonOK;
    QPushButton* FButtonCancel;
};

// The display size of the masks as the dialog stores it: the registry value
// "EditDimension" and the masks' enlarged flag.
void StoreMaskDisplaySize(bool Enlarged);

// The mask chosen from the lines, or none (an empty list gives the message
// 2679, with a category name 3011 and 3031, and none).
TYClass_Mask* ExecuteDlgSelectInputMask(const QStringList& Lines, TQuarvoMaskType MaskType,
                                        const QString& InputCategoryName);
