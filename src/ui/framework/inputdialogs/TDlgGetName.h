// The dialog that asks for a name and refuses an empty required name or one
// that is already in use. A class with a non-modal interface (Prepare,
// TryAccept, Result) and the modal routine InputNameDlg.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QStringList>

class QPushButton;
class TQuarvoEdit;

class TDlgGetName : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgGetName(QWidget* Parent = nullptr);
    // DuplEntrys (names in use, not owned) may be null; MaxLength 0 or less
    // leaves the length open.
    void Prepare(quint32 CaptionResID, const QString& Name, const QStringList* DuplEntrys, bool Required,
                 bool GetNewName, int MaxLength);
    // OK: closes unless the name is empty and required, or in use; then the
    // message is shown and the dialog stays open.
    bool TryAccept();
    // Changed: the accepted name differs from the prepared one; Name then
    // becomes it.
    void Result(QString& Name, bool& Changed) const;

    TQuarvoEdit* ED_Name = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

    QString DefName;
    const QStringList* DuplEntrys = nullptr;
    bool GetNewName = false;
    bool Required = false;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    QString FGivenName;
};

// Asks for a name; false when cancelled. Changed tells whether Name changed.
bool InputNameDlg(quint32 CaptionResID, QString& Name, const QStringList* DuplEntrys, bool Required,
                  bool GetNewName, int MaxLength, bool& Changed);
