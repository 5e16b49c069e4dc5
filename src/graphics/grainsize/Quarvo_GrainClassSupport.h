// What every class of the analysis says alike: it goes to no clipboard, and
// it names its help class.
#pragma once

#include "core/TY_Quarvo.h"

// Belongs inside a class body, as it defines an overriding member function. The info passed in is
// overwritten with a default-constructed one, so nothing the caller left in it survives, whatever
// clipboard class is asked for.
#define GRAIN_NO_CLIPBOARD                                                                                   \
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override     \
    {                                                                                                        \
        Q_UNUSED(ClipboardClass);                                                                            \
        ClipboardInfo = TTY_ClipboardInfo();                                                                 \
    }

// The same ID is the answer for every ReferenzType; the argument is pasted into the return
// statement, so it must convert to qint32.
#define GRAIN_HELP_CLASS(HelpClassID)                                                                        \
    qint32 GetHelpClassID(int ReferenzType) const override                                                   \
    {                                                                                                        \
        Q_UNUSED(ReferenzType);                                                                              \
        return HelpClassID;                                                                                  \
    }
