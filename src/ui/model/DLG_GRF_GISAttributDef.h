// The choice of a graphic's attribute structure: the object types meant for
// attributing graphic elements, the current one shown above them. The dialog
// only hands the descriptor back; the caller applies it to the graphic.
#pragma once

#include "ui/framework/controls/TQuarvoSubForm.h"

#include <QString>

class QLabel;
class QPushButton;
class QTreeWidget;

class TDlgAttrStr : public TQuarvoDlgForm {
    Q_OBJECT
public:
    explicit TDlgAttrStr(QWidget* Parent = nullptr);

    // The current label and the list for the working descriptor (an
    // attribute type that is not installed is reported with 2747).
    void Prepare(const QString& Descriptor);
    // OK: true when the dialog closed (accepted or cancelled), false when it
    // stays open (the question was answered No).
    bool TryAccept();
    QString Descriptor() const { return FDescriptor; }

    QLabel* LB1 = nullptr;
    QLabel* Att = nullptr;
    QLabel* LBArten = nullptr;
    QTreeWidget* SysTypes = nullptr;
    QPushButton* ButtonOK = nullptr;
    QPushButton* ButtonCancel = nullptr;

private:
    QString FDescriptor;
};

// Shows the dialog modally over Parent, starting from Descriptor. True with
// the chosen descriptor on OK; false, the descriptor unchanged, otherwise.
bool ChooseGraphicAttributeStructure(QString& Descriptor, QWidget* Parent = nullptr);
