/*
 * Keeps a list of legend macros together with the text each one was evaluated to. LegendText is
 * plain run-time data beside the stored items: other code fills it, GetLegendText reads it and
 * ResetLegendTexts empties it while the macros stay.
 */
#include "graphics/logs/TYClass_LegendMacros.h"

#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_Text.h"

QUARVO_CLASS_IMPL(TYClass_LegendMacro)
QUARVO_ITEMS_IMPL(TYClass_LegendMacro)
QUARVO_CLASS_IMPL(TYClass_LegendMacros)
QUARVO_ITEMS_IMPL(TYClass_LegendMacros)

void TYClass_LegendMacro::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_LegendMacro::InitHelp()
{
    // The first parent that matches decides; with none of the three the inherited help ID stays.
    inherited::InitHelp();
    // Chart series 313, time-line series 379, data-sequence series 131.
    if (HasAsParent(313))
        SetHelpClassID(2780);
    else if (HasAsParent(379))
        SetHelpClassID(2782);
    else if (HasAsParent(131))
        SetHelpClassID(4273);
}

QString TYClass_LegendMacro::GetUserClassName() const
{
    QString name = QString::number(SortID) + QStringLiteral(": ");
    // An empty macro leaves just the number, so sort ID 3 shows as "3: ".
    if (!Macro().isEmpty()) name += ShortenWithEllipsis(Macro(), 15);
    return name;
}

void TYClass_LegendMacros::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QString TYClass_LegendMacros::GetUserClassName() const
{
    return GetResString(3599);
}

void TYClass_LegendMacros::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.CollectionFrameOption = tcfb_allbuttons;
    CollectionOptions.PropsMsg = 203;
    CollectionOptions.HintRes = 3256;
    // The list may be emptied completely, so readers must cope with having no first macro.
    CollectionOptions.MinItemCount = 0;
}

QString TYClass_LegendMacros::GetLegendText(int Index) const
{
    // A negative index is answered here without asking MacroAt.
    const TYClass_LegendMacro* macro = Index >= 0 ? MacroAt(Index) : nullptr;
    return macro ? macro->LegendText : QStringLiteral("?");
}

QString TYClass_LegendMacros::GetMasterLegendMacro() const
{
    // A missing first macro gives an empty string, unlike GetMasterLegendText, which gives "?".
    const TYClass_LegendMacro* macro = MacroAt(0);
    return macro ? macro->Macro() : QString();
}

void TYClass_LegendMacros::ResetLegendTexts()
{
    for (int i = 0; i < Count(); ++i)
        if (TYClass_LegendMacro* macro = MacroAt(i)) macro->LegendText.clear();
}
