// Small shared pieces of the geotechnical configuration's and objects'
// classes: no clipboard for any of them, and the collection frames they use.
#pragma once

#include "core/TY_Quarvo.h"

// None of the configuration's or the objects' classes goes to the clipboard.
#define MORVEL_NO_CLIPBOARD                                                                                  \
    void GetClipboardInfo(const TY_ClassInfo* ClipboardClass, TTY_ClipboardInfo& ClipboardInfo) override     \
    {                                                                                                        \
        Q_UNUSED(ClipboardClass);                                                                            \
        ClipboardInfo = TTY_ClipboardInfo();                                                                 \
    }

// Every button; UniqueIdent (0: none) the ident whose values the frame
// warns about when items share them.
inline void MorvelAllButtons(TCollectionOptions& Options, quint8 UniqueIdent = 0)
{
    Options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons);
    Options.CheckUniqueProperty = UniqueIdent;
}
// Every button but the work button.
inline void MorvelAllButtonsNoWork(TCollectionOptions& Options, quint8 UniqueIdent = 0)
{
    Options.CollectionFrameOption = TCollectionFrameOptions(tcfb_allbuttons) | tcfb_hideworkbutton;
    Options.CheckUniqueProperty = UniqueIdent;
}
// New items offered through a selection of classes, with Add and Delete only.
inline void MorvelSelectAddDelete(TCollectionOptions& Options)
{
    Options.CollectionFrameOption = TCollectionFrameOptions(tcfb_addnewclassinstance) | tcfb_SpecialButtonSet;
    Options.CollectionFrameButton = TCollectionFrameButtons(tcfbtn_Add) | tcfbtn_Delete;
}
