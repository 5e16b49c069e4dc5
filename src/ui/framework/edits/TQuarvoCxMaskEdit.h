// The mask edit of stored field definitions. Their masks are written in the
// stored edit-mask syntax (TQuarvoEditMask, the one reader of it), not in
// Qt's input-mask syntax, whose "9", "0" and "!" mean other things; typing
// fills the input positions one by one and steps over the literals.
#pragma once

#include "data/tables/editing/Quarvo_EditMask.h"

#include <QLineEdit>

#include <optional>

enum TQuarvoEditCharCase : quint8 { ecNormal, ecUpperCase, ecLowerCase };

class TQuarvoCxMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TQuarvoCxMaskEdit(QWidget* Parent = nullptr);

    QString EditMask() const { return FPicture; }
    // The text becomes the mask's empty text; an empty mask takes any text.
    void SetEditMask(const QString& Picture);
    TQuarvoEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TQuarvoEditCharCase Value) { FCharCase = Value; }
    // The message of a failed validation; empty: message 1638 with the mask.
    QString ValidateMessage() const { return FValidateMessage; }
    void SetValidateMessage(const QString& Value) { FValidateMessage = Value; }

    // True when the text is empty or the mask's empty text.
    bool IsEmpty() const;
    // An empty entry passes (the blanks of the mask are ignored); otherwise
    // the text must fill the mask. Error gets the message of a failure.
    bool Validate(QString* Error = nullptr) const;
    QString ErrorText() const;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    QChar Cased(QChar C) const;
    bool TypeCharacter(QChar C);
    void BlankPosition(int Position);

    QString FPicture;
    std::optional<TQuarvoEditMask> FMask;
    TQuarvoEditCharCase FCharCase = ecNormal;
    QString FValidateMessage;
};
using TQuarvoMaskEdit = TQuarvoCxMaskEdit;
