// The version history of an object type: one entry per version with what
// changed, and, for the versions a database must be updated to, when the
// update is asked for and whether refusing it stops the database opening.
#pragma once

#include "core/TY_Quarvo.h"

class TYClass_LocalizeStrings;

// When an entry is asked for.
enum class TActionType : quint8 { at_OnOpenDB = 0, at_None = 1 };
// Whether refusing an entry's update stops opening the database.
enum class TErrorType : quint8 { et_Error = 0, et_Warning = 1 };

// ValidVersionMessage: What the user is told when the entry applies.
// ValidVersion: The highest database version the entry applies to; empty: none.
// VersionStr: The version the entry describes.
// VersionMessage: The changes of that version.
#define TYClass_ObjectTypeVersionOptionSet_ITEMS(X)                                                          \
    X(ENUM, 1, TY_PropertyByte, TActionType, ActionType, SetActionType, "ActionType")                        \
    X(ENUM, 2, TY_PropertyByte, TErrorType, ErrorType, SetErrorType, "ErrorType")                            \
    X(CHILD, 3, TYClass_LocalizeStrings, ValidVersionMessage, "ValidVersionMessage")                         \
    X(VALUE, 4, TY_PropertyString, String, ValidVersion, SetValidVersion, "ValidVersion")                    \
    X(VALUE, 5, TY_PropertyString, String, VersionStr, SetVersionStr, "VersionStr")                          \
    X(CHILD, 6, TYClass_LocalizeStrings, VersionMessage, "VersionMessage")

class TYClass_ObjectTypeVersionOptionSet : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeVersionOptionSet, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeVersionOptionSet)
    void InitProperties() override;
    void AssignRuntime(const TY_Quarvo* Source) override;

    // Filled on the copies handed to the update dialog; not stored.
    QString OTLongName;
    QString DBVersionStr;
    QString SysVersionStr;
};

#define TYClass_ObjectTypeVersionOptionSets_ITEMS(X) X(COLLECTION, TYClass_ObjectTypeVersionOptionSet, "")

class TYClass_ObjectTypeVersionOptionSets : public TY_Quarvo {
    QUARVO_CLASS(TYClass_ObjectTypeVersionOptionSets, TY_Quarvo)
    QUARVO_ITEMS(TYClass_ObjectTypeVersionOptionSets)
    void InitProperties() override;

    // The entry at Index, or null outside the list.
    TYClass_ObjectTypeVersionOptionSet* Entry(int Index) const;

    // Appends to Destination a copy of every entry of that action type with
    // a ValidVersion, except where the database version is given and higher
    // than it; each copy carries the name and both versions. An empty or
    // invalid database version gets every such entry; at_None none.
    void GetObjectTypeValidVersionMessage(const QString& DBVersion, const QString& SysVersion,
                                          TYClass_ObjectTypeVersionOptionSets& Destination,
                                          TActionType Action, const QString& ObjectTypeName) const;
    // 8797 with the database name, then per et_Error entry a line break, its
    // object-type name, ": ", its ValidVersionMessage and "; ".
    QString GetErrorTexts(const QString& DatabaseName) const;
    bool HasError() const;
    // One line per entry of version AFromVersion or higher, in list order:
    // the version, ": " and its VersionMessage in the user-interface
    // language. Every entry with a valid version when AFromVersion is none.
    QStringList GetChangeLog(const QString& AFromVersion) const;
};
