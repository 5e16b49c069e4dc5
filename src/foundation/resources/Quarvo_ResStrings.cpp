/*
 * Turns resource IDs into finished captions by fetching a text and adding fixed characters around
 * it. The colon forms share one helper, so they agree on when a colon is added, and the list
 * filler resolves a caption for each option record. Nothing is cached here, so a caption already
 * built keeps its wording when the language changes later.
 */
#include "foundation/resources/Quarvo_ResStrings.h"

#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/helpers/Quarvo_Text.h"
#include "foundation/resources/TYClass_StringResources.h"

namespace {

// An empty text has no colon at its end, so it becomes ":" alone.
QString WithColon(const QString& Text)
{
    return Text.endsWith(QLatin1Char(':')) ? Text : Text + QLatin1Char(':');
}

}  // namespace

QString GetResStringLang(quint32 ResourceID, TResourceLanguage Language)
{
    // Only the low 16 bits count: 65537 reads text 1, and 65536 becomes 0 and gives an empty text.
    const quint16 id = quint16(ResourceID);
    return id == 0 ? QString() : QuarvoResourceText(id, Language);
}

QString GetResStringFmtColon(quint32 ResourceID, const TY_VarArgs& Args)
{
    return WithColon(GetResStringFmt(ResourceID, Args));
}

QString GetResStringPair(quint32 ID1, quint32 ID2, const QString& Separator)
{
    return GetResString(ID1) + Separator + GetResString(ID2);
}

QString GetAutomaticCaption()
{
    return QLatin1Char('(') + GetResString(1038) + QLatin1Char(')');
}

QString GetResStringColon(quint32 ResourceID)
{
    return WithColon(GetResString(ResourceID));
}

QString GetResStringColonBlank(quint32 ResourceID)
{
    return GetResStringColon(ResourceID) + QLatin1Char(' ');
}

QString GetResStringCapitalized(quint32 ResourceID)
{
    return UpperFirstChar(GetResString(ResourceID));
}

QString GetResStringCapitalizedColon(quint32 ResourceID)
{
    return WithColon(GetResStringCapitalized(ResourceID));
}

QString GetResStringEllipsis(quint32 ResourceID)
{
    return GetResString(ResourceID) + QStringLiteral("...");
}

QString GetResStringEquals(quint32 ResourceID)
{
    return GetResString(ResourceID) + QLatin1Char('=');
}

QString GetResStringInParens(quint32 ResourceID)
{
    return QLatin1Char('(') + GetResString(ResourceID) + QLatin1Char(')');
}

QString GetResStringInAngles(quint32 ResourceID)
{
    return QLatin1Char('<') + GetResString(ResourceID) + QLatin1Char('>');
}

QString GetNotInListMessage(bool WithHelpHint)
{
    const QString text = GetResString(1636);
    if (!WithHelpHint) return text + QLatin1Char('.');
    // Key codes 112 to 123 are F1 to F12.
    const TYClass_QuarvoConfig* config = QuarvoConfig();
    const int key = config ? config->ConfigSystem()->LongHelpShortCut() : 112;
    QString hint = GetResString(2788);
    // Key 114 gives 114 - 111 = 3, so "F1" in the text becomes "F3"; a text without "F1" stays as
    // it is.
    hint.replace(QStringLiteral("F1"), QLatin1Char('F') + QString::number(key - 111));
    return text + QLatin1Char(' ') + hint;
}

int FillListFromResIDs(QList<TResIDListEntry>& List, std::span<const TResIDListItem> Items, quint8 KeyValue)
{
    List.clear();
    int found = -1;
    for (const TResIDListItem& item : Items) {
        List.append({GetResString(item.ResID), item.Value});
        // No break on a match, so a later duplicate wins: values 0, 2, 2 with KeyValue 2 return 2.
        if (item.Value == KeyValue) found = int(List.size()) - 1;
    }
    return found;
}
