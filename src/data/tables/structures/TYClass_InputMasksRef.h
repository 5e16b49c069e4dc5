// Stands in the tree for the input masks built on a table structure: a
// run-time child of every structure, holding nothing; the input masks fill
// its node when it is shown.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_InputMasksRef : public TY_Quarvo {
    QUARVO_CLASS(TYClass_InputMasksRef, TY_Quarvo)
    QString GetUserClassName() const override;
    qint32 GetImageIndex() const override { return 477; }
};
