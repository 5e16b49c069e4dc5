// The data-sequence types of an object type: the searchable overview of
// every kind with its types and sequence names, the frame of one type (name
// and GUID) and the frame of one sequence name (its names, default
// description and exchange number, the last two for the program's own
// version-1 object types only).
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class TYClass_DataSequenceNameObj;
class TYClass_DataSequenceType;
class TYClass_DataSequenceTypesHolder;

class TYFRM_DataSequenceTypesHolder : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSequenceTypesHolder)
public:
    explicit TYFRM_DataSequenceTypesHolder(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    QTreeWidget* Tree() const { return FTree; }
    void Rebuild();

protected:
    void FillEdits() override;

private:
    TYClass_DataSequenceTypesHolder* Holder() const;

    QComboBox* FCategory = nullptr;
    QLineEdit* FSearch = nullptr;
    QCheckBox* FShowEmpty = nullptr;
    QTreeWidget* FTree = nullptr;
    bool FG1 = false;
};

class TYFRM_DataSequenceType : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSequenceType)
public:
    explicit TYFRM_DataSequenceType(QWidget* Parent = nullptr);

protected:
    void FillEdits() override;

private:
    TYClass_DataSequenceType* Type() const;

    QLineEdit* FName = nullptr;
    QLineEdit* FGUID = nullptr;
};

class TYFRM_DataSequenceNameObj : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_DataSequenceNameObj)
public:
    explicit TYFRM_DataSequenceNameObj(QWidget* Parent = nullptr);
    // Binds; the default description and the exchange number show only for
    // version-1 object types.
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    bool FrameIsValid(bool ShowErrorMessage) override;

protected:
    void FillEdits() override;

private:
    TYClass_DataSequenceNameObj* NameObj() const;

    QLineEdit* FSNDName = nullptr;
    QLineEdit* FDisplayName = nullptr;
    QLineEdit* FParDesc = nullptr;
    QLineEdit* FFDBB = nullptr;
    QLabel* FParDescLabel = nullptr;
    QLabel* FFDBBLabel = nullptr;
};
