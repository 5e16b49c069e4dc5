// The frames of an analysis an object chose: its name, the frame of its
// model norms (one pick of norms per model) and the buttons that choose all
// norms or the default ones.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TYClass_MorvelO_Analyse;
class TYFRM_InputPropertyValue;

class TYFRM_MorvelO_ModelNorm : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_ModelNorm)
public:
    explicit TYFRM_MorvelO_ModelNorm(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    int HorAlignInputPropertyValue(int MaxLength) override;

    TYFRM_InputPropertyValue* InputFrame = nullptr;
    // Raised when the norms' pick changed.
    std::function<void()> OnModelChangeNotify;

protected:
    void FillEdits() override;
};

class TYFRM_MorvelO_ModelNorms : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_ModelNorms)
public:
    explicit TYFRM_MorvelO_ModelNorms(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    int HorAlignInputPropertyValue(int MaxLength) override;
    void Clear();
    const QList<TYFRM_MorvelO_ModelNorm*>& SubFrames() const { return FSubFrames; }

    std::function<void()> OnModelsChangeNotify;

protected:
    void FillEdits() override;

private:
    QList<TYFRM_MorvelO_ModelNorm*> FSubFrames;
};

class TYFRM_MorvelO_Analyse : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_MorvelO_Analyse)
public:
    explicit TYFRM_MorvelO_Analyse(QWidget* Parent = nullptr);
    void SetPropertyClassObject(TY_Quarvo* AProperty, QObject* AParentFrameHandler) override;
    void SetFrameEditMode(bool EditMode) override;
    bool FrameIsValid(bool ShowErrorMessage) override;
    TYClass_MorvelO_Analyse* Analyse() const;
    // All norms of every model, or only the default ones.
    void SelectNorms(bool DefaultNorms);

    QLabel* LBType = nullptr;
    QLineEdit* EDType = nullptr;
    TYFRM_MorvelO_ModelNorms* SubFrameNorms = nullptr;
    QPushButton* BTAll = nullptr;
    QPushButton* BTReset = nullptr;

protected:
    void FillEdits() override;

private:
    void UpdateButtons();
};
