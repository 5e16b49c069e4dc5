/*
 * Checks an edit's text by the chosen method and shows the outcome as an image beside it. DoChange
 * sets picture and hint, while the event filter makes the image follow the owner's position,
 * visibility and parent.
 */
#include "ui/framework/edits/TQuarvoEditNotify.h"

#include "foundation/helpers/Quarvo_InputChecks.h"
#include "ui/framework/controls/QuarvoImages.h"

#include <QEvent>
#include <QLabel>
#include <QWidget>

TQuarvoEditNotify::TQuarvoEditNotify(QWidget* Owner) : QObject(Owner), FOwner(Owner)
{
    FImage = new QLabel(Owner->parentWidget());
    FImage->setFixedSize(16, 16);
    FImage->setAttribute(Qt::WA_TranslucentBackground);
    // isHidden is the owner's own state, so a parent not yet on screen does not count as hidden.
    FImage->setHidden(Owner->isHidden());
    Owner->installEventFilter(this);
    DoResize();
}

TQuarvoEditNotify::~TQuarvoEditNotify()
{
    delete FImage.data();
}

void TQuarvoEditNotify::DoChange(const QString& Text)
{
    int image = -1;
    QString message;
    switch (CheckMethod) {
    case scm_FileName: ValidateFileInput(Text, image, message); break;
    case scm_FolderName: ValidateFolderInput(Text, image, message); break;
    case scm_FileNameNotExists: ValidateNewFileInput(Text, image, message); break;
    case scm_CheckEmpty: ValidateNotEmptyInput(Text, image, message); break;
    case scm_None: break;
    }
    // Runs even with scm_None and before the results are stored, so its changes reach both the
    // fields and the image.
    if (OnRefreshValidationImage) OnRefreshValidationImage(FOwner, Text, message, image);
    FImageIndex = image;
    FMessage = message;
    if (!FImage) return;
    FImage->setToolTip(message);
    FImage->setPixmap(image < 0 ? QPixmap() : QuarvoImages(qil_PropertiesMasked).Pixmap(image));
    FImage->setHidden(FOwner->isHidden());
}

void TQuarvoEditNotify::DoResize()
{
    if (!FImage) return;
    const QRect owner = FOwner->geometry();
    // Owner and image share a parent and thus coordinates: an edit at 10, 20 and 100 wide puts the
    // image at 115, 22.
    FImage->move(owner.x() + owner.width() + 5, owner.y() + 2);
}

void TQuarvoEditNotify::Reparent()
{
    if (!FImage || FImage->parentWidget() == FOwner->parentWidget()) return;
    FImage->setParent(FOwner->parentWidget());
    // setParent hides a widget, so the visibility has to be set again.
    FImage->setHidden(FOwner->isHidden());
    DoResize();
}

bool TQuarvoEditNotify::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FOwner && FImage) {
        switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize: DoResize(); break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ShowToParent:
        case QEvent::HideToParent: FImage->setHidden(FOwner->isHidden()); break;
        case QEvent::ParentChange: Reparent(); break;
        default: break;
        }
    }
    // The events are only observed; the owner still gets them.
    return QObject::eventFilter(Watched, Event);
}
