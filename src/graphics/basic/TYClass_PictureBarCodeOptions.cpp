/*
 * Holds the stored settings of a bar-code picture, gives a new one visible text, and translates
 * between the stored turn in tenths of a degree and the four quarter turns the bar code accepts.
 */
#include "graphics/basic/TYClass_PictureBarCodeOptions.h"

#include "core/TY_Resources.h"

QUARVO_CLASS_IMPL(TYClass_PictureBarCodeOptions)
QUARVO_ITEMS_IMPL(TYClass_PictureBarCodeOptions)

void TYClass_PictureBarCodeOptions::InitProperties()
{
    inherited::InitProperties();
    const TQuarvoItemsCreated created = InitItems(QItems);
    // The default applies only if InitItems reports item 2 as created.
    if (created.Created(2)) SetShowText(true);
}

QString TYClass_PictureBarCodeOptions::GetUserClassName() const
{
    return GetResString(3167);
}

qint32 TYClass_PictureBarCodeOptions::GetHelpClassID(int ReferenzType) const
{
    Q_UNUSED(ReferenzType);
    return 10889;
}

TcxRotationAngle TYClass_PictureBarCodeOptions::CXRotationAngle() const
{
    // Values between quarter turns drop to the lower one: 1350 gives raPlus90; negative values
    // give ra0.
    const qint16 angle = RotationAngle();
    if (angle > 2699) return raMinus90;
    if (angle >= 1800) return ra180;
    if (angle >= 900) return raPlus90;
    return ra0;
}

void TYClass_PictureBarCodeOptions::SetCXRotationAngle(TcxRotationAngle Angle)
{
    switch (Angle) {
    case raPlus90: SetRotationAngle(900); break;
    case raMinus90: SetRotationAngle(2700); break;
    case ra180: SetRotationAngle(1800); break;
    default: SetRotationAngle(0); break;
    }
}
