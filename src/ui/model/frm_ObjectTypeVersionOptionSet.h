// One entry of an object type's version history: the version and its
// changes, and the check of databases still at or below an older version.
#pragma once

#include "ui/framework/frames/Y3BFrame.h"

#include <QPoint>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class TYClass_LocalizeStrings;
class TYClass_ObjectTypeVersionOptionSet;

class TYFRM_ObjectTypeVersionOptionSet : public TY3PropertyFrame {
    Q_OBJECT
    QUARVO_FRAME(TYFRM_ObjectTypeVersionOptionSet)
public:
    explicit TYFRM_ObjectTypeVersionOptionSet(QWidget* Parent = nullptr);

    QLineEdit* tbx_VersionStr = nullptr;
    QComboBox* ddl_Errortype = nullptr;
    QPlainTextEdit* mem_VersionMessage = nullptr;
    QComboBox* ddl_ActionType = nullptr;
    QLineEdit* tbx_ValidVersionStr = nullptr;
    QPlainTextEdit* mem_ValidVersionMessage = nullptr;

    // The translations dialog a memo opens (the localized-strings dialog;
    // tests put their own).
    std::function<bool(const QString& Caption, TYClass_LocalizeStrings& Strings, QPoint At)> EditStrings;

protected:
    void FillEdits() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TYClass_ObjectTypeVersionOptionSet* Entry() const;
    void EditMemo(QPlainTextEdit* Memo);
};
