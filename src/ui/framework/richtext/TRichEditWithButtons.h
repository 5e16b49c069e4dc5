// Binds a rich-edit box, its font-name and font-size combos and its speed
// buttons: a button or combo change goes to the selection, and the buttons'
// down-states and the combos follow the selection.
#pragma once

#include "ui/framework/richtext/TcxREController.h"

#include <QObject>
#include <QPointer>
#include <QTextEdit>

#include <functional>
#include <memory>

class QAbstractButton;
class QComboBox;
class QFontComboBox;
class QTextEdit;
class QToolButton;
class TQuarvoColorPopup;

struct TSchriftArtBtn {
    QAbstractButton* FbtnBold = nullptr;
    QAbstractButton* FbtnItalic = nullptr;
    QAbstractButton* FbtnUnderline = nullptr;
    QAbstractButton* FbtnSubScript = nullptr;
    QAbstractButton* FbtnSuperScript = nullptr;
};

struct TPositionColorBtn {
    QAbstractButton* FbtnAlignLeft = nullptr;
    QAbstractButton* FbtnAlignCenter = nullptr;
    QAbstractButton* FbtnAlignRight = nullptr;
    QAbstractButton* FbtnFontColor = nullptr;
    QAbstractButton* FbtnBkColor = nullptr;
};

struct TFuncBtn {
    QAbstractButton* FbtnParaDot = nullptr;
    QAbstractButton* FbtnParaNumb = nullptr;
    QAbstractButton* FbtnIndent = nullptr;
    QAbstractButton* FbtnUnIndent = nullptr;
    QAbstractButton* FbtnCharmap = nullptr;
};

class TRichEditWithButtons : public QObject {
    Q_OBJECT
public:
    // Buttons the caller leaves out are replaced by one invisible stand-in,
    // so every later access is valid. The box and the combos are required.
    TRichEditWithButtons(const TSchriftArtBtn& aSchriftArtBtn, const TPositionColorBtn& aPositionBtn,
                         const TFuncBtn& aFuncBtn, QTextEdit* acxRichEdit, QFontComboBox* acxRichFontCB,
                         QComboBox* aFontSizeCB);
    ~TRichEditWithButtons() override;

    // Shows the selection's font name and size and refreshes the buttons.
    void SetupEdits();
    void RefreshButtons();

    // Raised after every text change of the box.
    std::function<void()> OnRichEditChange;

    TQuarvoColorPopup* ColorPopup() const { return FColorPopup.get(); }
    TcxREController& Controller() { return *FcxREController; }
    int ColorDest() const { return FColorDest; }
    // The character picker used by the character-map button; tests replace it.
    std::function<QString(QWidget*)> PickCharacter;

    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    std::unique_ptr<QToolButton> FbtnDummy;
    std::unique_ptr<TcxREController> FcxREController;
    std::unique_ptr<TQuarvoColorPopup> FColorPopup;
    QTextEdit* FcxRichEdit;
    QFontComboBox* FcxFontNameCB;
    QComboBox* FFontSizeCB;
    TSchriftArtBtn FSchriftArt;
    TPositionColorBtn FPosition;
    TFuncBtn FFunc;
    bool FInChangeParagraph = false;
    bool FInSetup = false;
    int FColorDest = -1;
    QPointer<QTextEdit> FBox;  // null once the box is destroyed

    void ShowFontOfSelection();
    void ToggleScript(TRESubscriptFormat Format);
    void ToggleList(bool Bullets);
    void OpenColorPopup(int Dest);
    void InsertCharacter();
    void ApplyFontSize(const QString& Text);
};
