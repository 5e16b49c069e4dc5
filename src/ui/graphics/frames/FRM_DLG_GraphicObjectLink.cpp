/*
 * Offers a list of element names in an editable combo box and hands back the chosen or typed one.
 * ShowGraphicObjectLinkDialog sizes the box, calls Prepare and runs it modally. OK and Cancel
 * record the outcome in FResult and FAccepted, from which Changed decides whether the caller's
 * name is replaced.
 */
#include "ui/graphics/frames/FRM_DLG_GraphicObjectLink.h"

#include "foundation/helpers/Quarvo_Text.h"
#include "graphics/document/element/TYClass_GraphicElementar.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/graphics/frames/FRM_GrfFrameParts.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
constexpr int kObjectLinkDialogHeight = 66;
}

TFRM_DLG_GraphicObjectLink::TFRM_DLG_GraphicObjectLink(QWidget* Parent) : TGrfKeyDlgForm(Parent)
{
    setObjectName(QStringLiteral("FRM_DLG_GraphicObjectLink"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    resize(300, kObjectLinkDialogHeight);
    // The highlighted border of the borderless box.
    setStyleSheet(QStringLiteral("#FRM_DLG_GraphicObjectLink { border: 2px solid palette(highlight); }"));
    LBHint = new TQuarvoLabel(this);
    LBHint->setObjectName(QStringLiteral("LBHint"));
    LBHint->setGeometry(8, 6, 280, 16);
    CBLinkTo = new QComboBox(this);
    CBLinkTo->setObjectName(QStringLiteral("CBLinkTo"));
    CBLinkTo->setEditable(true);
    // Typed text stays in the edit line and is not added to the offered names.
    CBLinkTo->setInsertPolicy(QComboBox::NoInsert);
    CBLinkTo->installEventFilter(this);
    // The line edit exists only once the combo box is editable, so this has to follow setEditable.
    if (CBLinkTo->lineEdit()) CBLinkTo->lineEdit()->installEventFilter(this);
    BtCancel = GrfSpeedButton(this, "BtCancel", 0, 0, 1, 0, [this] { Cancel(); });
    BtOK = GrfSpeedButton(this, "BtOK", 0, 0, 5, 0, [this] { TryAccept(); });
}

// Lays out the controls from the current width, so the dialog must have its final size before. At
// 300 wide the combo box runs from 8 to 236, Cancel sits at 242 and OK at 268.
void TFRM_DLG_GraphicObjectLink::Prepare(const QString& CurrentName, const QString& Hint,
                                         const std::vector<quint16>& ElementTypes,
                                         const TYClass_GraphicElementar* Element)
{
    FCurrent = CurrentName;
    FResult = CurrentName;
    FAccepted = false;
    LBHint->setText(Hint);
    LBHint->setGeometry(8, 6, width() - 16, 16);
    CBLinkTo->clear();
    if (Element) {
        QStringList names;
        Element->Link_GetLinkToList(names, ElementTypes);
        CBLinkTo->addItems(names);
    }
    CBLinkTo->setGeometry(8, 28, width() - 16 - 56, 24);
    BtCancel->move(width() - 58, 28);
    BtOK->move(width() - 32, 28);
    CBLinkTo->setCurrentIndex(CBLinkTo->findText(CurrentName));
    // Needed after setCurrentIndex: a name not in the list gives index -1, which clears the edit
    // line, and this puts the name back.
    CBLinkTo->setEditText(CurrentName);
}

// The text need not be one of the offered names, and an empty text is taken too.
void TFRM_DLG_GraphicObjectLink::TryAccept()
{
    FResult = TrimRight(CBLinkTo->currentText());
    FAccepted = true;
    accept();
}

void TFRM_DLG_GraphicObjectLink::Cancel()
{
    FAccepted = false;
    // Result then gives the prepared name again.
    FResult = FCurrent;
    reject();
}

bool TFRM_DLG_GraphicObjectLink::Changed() const
{
    return FAccepted && FResult != FCurrent;
}

bool ShowGraphicObjectLinkDialog(QWidget* Parent, QString& Name, const QString& Hint,
                                 const std::vector<quint16>& ElementTypes, int Width, QPoint Point,
                                 const TYClass_GraphicElementar* Element)
{
    TFRM_DLG_GraphicObjectLink dlg(Parent ? Parent->window() : nullptr);
    // Narrower requests are widened to 120, which leaves the combo box 48 beside the buttons.
    dlg.resize(qMax(Width, 120), kObjectLinkDialogHeight);
    dlg.move(Point);
    dlg.Prepare(Name, Hint, ElementTypes, Element);
    if (dlg.exec() != QDialog::Accepted || !dlg.Changed()) return false;
    Name = dlg.Result();
    return true;
}
