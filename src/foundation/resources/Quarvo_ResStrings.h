// The lookups built on GetResString and GetResStringFmt (core/TY_Resources.h):
// one language of the global table, and the caption forms (with a colon, in
// parentheses, with an ellipsis ...) that frames and menus use.
//
// Each first looks the text up as GetResString does (the solution design's
// table, then the global table, with the language fallback); an unknown ID
// gives an empty text before the decoration is added.
#pragma once

#include "core/TY_Resources.h"
#include "core/TY_Variant.h"

#include <QList>
#include <QString>
#include <span>

// The text of exactly one language from the global table, without fallback;
// empty for ID 0, an unknown ID or a language without text.
QString GetResStringLang(quint32 ResourceID, TResourceLanguage Language);

// The formatted text followed by ":" unless it already ends with ":".
QString GetResStringFmtColon(quint32 ResourceID, const TY_VarArgs& Args);
// Text of ID1, the separator, text of ID2.
QString GetResStringPair(quint32 ID1, quint32 ID2, const QString& Separator);
// "(" + text 1038 "Automatic" + ")".
QString GetAutomaticCaption();
QString GetResStringColon(quint32 ResourceID);
QString GetResStringColonBlank(quint32 ResourceID);
// The first character in upper case.
QString GetResStringCapitalized(quint32 ResourceID);
QString GetResStringCapitalizedColon(quint32 ResourceID);
QString GetResStringEllipsis(quint32 ResourceID);
QString GetResStringEquals(quint32 ResourceID);
QString GetResStringInParens(quint32 ResourceID);
QString GetResStringInAngles(quint32 ResourceID);
// Text 1636, then "." without the hint, or a blank and text 2788 with the
// shortcut of the configured context-help key ("Ctrl+F3" for F3; F1 without
// a configuration).
QString GetNotInListMessage(bool WithHelpHint);

// One record of the constant tables of option pickers: a number the pickers
// do not use here, the option's value and the resource ID of its caption.
struct TResIDListItem {
    qint32 Tag;
    quint8 Value;
    quint16 ResID;
};
// One line of the filled list: the caption with the option's value attached.
struct TResIDListEntry {
    QString Text;
    quint8 Value = 0;
};
// Clears the list and adds one line per record in order; the index of the
// last record whose value is KeyValue, or -1 when none is.
int FillListFromResIDs(QList<TResIDListEntry>& List, std::span<const TResIDListItem> Items, quint8 KeyValue);
