// What the file-import method windows share: the head (the method's image,
// the bold caption, the help below it), the choice of files or a folder
// with the label of what was chosen, Help, OK and Cancel at the foot, the
// message once an import is done, and click handlers whose errors go to the
// application instead of ending the event loop.
#pragma once

#include "ui/framework/controls/QuarvoApplication.h"
#include "ui/main/TQuarvoMethodForm.h"

#include <QStringList>

#include <exception>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

class TMethImportFiles : public TQuarvoMethodForm {
    Q_OBJECT
public:
    // The choice label and the import button after a change.
    virtual void ShowChoice() = 0;

    QStringList FList;
    quint8 Choose = 0;  // 0 nothing, 1 files, 2 a folder; a window may add its own
    QString AnDir;

    QLabel* TracingCaption = nullptr;
    QLabel* LBHelp = nullptr;
    QLabel* LBAuswahl = nullptr;
    QLabel* LBSelected = nullptr;
    QLabel* LBWhat = nullptr;
    QPushButton* BTFiles = nullptr;
    QPushButton* BTDir = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;
    QPushButton* ButtonHelp = nullptr;

protected:
    using TQuarvoMethodForm::TQuarvoMethodForm;

    // The image of the method list, the caption and the help.
    QHBoxLayout* AddHead(int Image);
    // "What is imported": files, a folder and, when Third is given, one
    // more choice button after them; below, the chosen item.
    QGroupBox* AddChoiceBox(QPushButton** Third = nullptr);
    // Help, a stretch, OK and Cancel (which closes the window).
    QHBoxLayout* AddFootButtons();

    // The text of LBSelected for files and a folder; "nothing chosen"
    // otherwise.
    QString ChosenFilesText() const;
    // The open dialog for several files, remembered under DialogKey; a
    // choice replaces the earlier one.
    void ChooseFiles(const QString& Filter, const QString& DialogKey);
    // "Import completed" under Caption, then the choice cleared for the
    // next import.
    void ImportDone(quint32 Caption);

    template <class T>
    auto Guarded(void (T::*Handler)())
    {
        return [this, Handler] {
            try {
                (static_cast<T*>(this)->*Handler)();
            } catch (...) {
                QuarvoApplication::HandleException(std::current_exception());
            }
        };
    }
};
