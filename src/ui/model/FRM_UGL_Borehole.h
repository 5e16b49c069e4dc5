// The frame of a ground-description borehole: its coding standard, or its
// description type when the configuration defines description types. A
// change throws the layers away (they are coded in the old standard), after
// a question, unless the system lets the standard change keep them.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QList>

class QComboBox;
class QLabel;
class TYClass_UGL_Borehole;
class TYClass_UGL_Conf;

class TYFRM_UGL_Borehole : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_UGL_Borehole)
public:
    explicit TYFRM_UGL_Borehole(QWidget* Parent = nullptr);

    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    // Valid without configuration or description types, or with a standard
    // or description type chosen (5636 otherwise).
    bool FrameIsValid(bool ShowErrorMessage) override;

    QComboBox* CB1() const { return FCB1; }
    // The user's choice of entry Index.
    void Choose(int Index);

protected:
    void FillEdits() override;

private:
    TYClass_UGL_Borehole* Borehole() const;
    void FillList();

    QLabel* FLB1 = nullptr;
    QComboBox* FCB1 = nullptr;
    TYClass_UGL_Conf* FConf = nullptr;  // not owned
    // The object of each entry: a standard, a description type, or none.
    QList<TY_Quarvo*> FEntries;
};
