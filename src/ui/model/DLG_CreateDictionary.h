// A new, empty file dictionary: its descriptor and display name checked,
// its file written into the system library folder, registered, and the
// registration saved; the main window's system tree is told to show it.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

class QComboBox;
class QLineEdit;
class TYClass_DictionaryRegistration;

// Exactly 8 characters, each "0"-"9" or "A"-"Z": the descriptor names the
// file <descriptor>.YSD.
bool IsValidNewDictionaryDescriptor(const QString& Descriptor);

class TDlgCreateDictionary : public TQuarvoDlgForm {
    Q_OBJECT
public:
    // The registration and the system library folder; the program's by
    // default.
    explicit TDlgCreateDictionary(TYClass_DictionaryRegistration* Registration = nullptr,
                                  const QString& SyslibFolder = QString(), QWidget* Parent = nullptr);

    // The descriptor of the dictionary created; empty until then.
    QString NewDesc;

    // The "OK": every failed check shows its message and keeps the dialog
    // open with the focus on the control; true once the dictionary exists.
    bool TryAccept();

private:
    bool Fail(quint32 Message, QWidget* Control, const QString& Argument = QString());

    TYClass_DictionaryRegistration* FRegistration;
    QString FSyslib;
    QLineEdit* FEDDesc = nullptr;
    QLineEdit* FEDName = nullptr;
    QComboBox* FCBLang = nullptr;
};

// The new descriptor after OK, else empty.
QString ShowCreateDictionaryDlg();
