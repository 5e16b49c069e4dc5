// The error dialog: the application's handler of exceptions nobody caught.
// A program error shows its lines newest first, one at a time; any other
// exception goes to the handler installed before, when there is one.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>
#include <QUrl>

#include <exception>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class TQuarvoLabel;
class TQuarvoSpeedButton;

// The program's entry in the SQL log for a shown exception (the database
// layer's AddLogException); installed by the program while a log is open.
void SetQuarvoErrorLogHook(std::function<void(std::exception_ptr)> Hook);

// The support mailbox: the registry value "System\SupportMailAddress",
// empty by default, which hides the send button.
QString QuarvoSupportMailAddress();
// The mailto address with its subject and body percent-encoded; every line
// passes RemoveURLSecrets first.
QUrl BuildSupportMailURL(const QString& Address, const QString& Subject, const QStringList& Lines);

class TQuarvoErrorDlg : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // Installs itself as the application's exception handler.
    explicit TQuarvoErrorDlg(QWidget* Parent = nullptr);
    ~TQuarvoErrorDlg() override;

    // The application's handler.
    void ShowException(std::exception_ptr E);
    void SetResources();

    // The steps of the shown dialog (public for the program's tests).
    void Prepare(std::exception_ptr E);
    void ShowMessage(int Index);
    int CurrentItem() const { return FCurItem; }
    QPlainTextEdit* Memo() const { return QuarvoMsgMemo; }
    // "Details: " and the error the shown one began with; hidden when the
    // error has a line of its own only.
    QLabel* DetailsLabel() const { return lbl_Details; }
    QPushButton* PrevButton() const { return Prev; }
    QPushButton* NextButton() const { return Next; }
    QPushButton* HelpButton() const { return BtnHelp; }
    QPushButton* SendSupportButton() const { return btn_SendSupport; }
    // Saves the lines (newest first) to the file; false when it cannot.
    bool SaveMessageLines(const QString& FileName) const;
    QUrl SupportMailURL() const;

private:
    void PrevClick();
    void NextClick();
    void BTSaveClick();
    void btn_SendSupportClick();
    void BtnHelpClick();
    QStringList ShownLines() const;

    std::function<void(std::exception_ptr)> FPrevOnException;
    std::exception_ptr FException;
    int FCurItem = 0;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* QuarvoMsgMemo = nullptr;
    QLabel* lbl_Details = nullptr;
    QPushButton* Prev = nullptr;
    QPushButton* Next = nullptr;
    QPushButton* btn_SendSupport = nullptr;
    QLabel* lbl_SendSupport = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* BTSave = nullptr;
    QPushButton* BtnHelp = nullptr;
};
