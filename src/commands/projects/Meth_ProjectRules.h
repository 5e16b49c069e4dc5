// What the window that creates a project and edits a project's information
// decides, without widgets: the two modes, the extended values in their
// stored order, whether an edit changed anything, the alias mask, and the
// dictionary lists of the extended layout (long texts shown, codes stored).
#pragma once

#include <QString>
#include <QStringList>

class TYClass_Dictionary;
class TYClass_ProjectParams;

enum TMethProjectEditMode : quint8 { mpem_Create = 0, mpem_Update = 1 };

// The window's height in the extended layout.
inline constexpr int ProjectExtendedLayoutHeight = 457;

// The values the window hands to the database node.
struct TProjectFormValues {
    QString PrjID;
    QString Name;
    QString Author;
    QString Alias;
    // The extended values, empty in the standard layout.
    QString Report;
    QString Title;
    QString Client;
    QString GeoPosition;
    QString ClientCode;
    QString ContractorCode;
    QString LTPCode;

    // Report, title, client, position, client, contractor and LTP code: the
    // order of the project's extended list.
    QStringList ExtendedValues() const;
};

// Whether the values differ from the stored project: name, author or alias,
// and with the extended layout one of the extended values against the
// stored entry of the same index (entries beyond the stored list are not
// compared, so a project with a shorter list does not count as changed by
// them).
bool ProjectDetailsChanged(const TYClass_ProjectParams& Stored, const TProjectFormValues& Values,
                           bool ExtendedLayout);

// The alias edit's mask for the connection's alias format: the format, the
// literals stored with the value and the blank as placeholder; empty
// without a format.
QString ProjectAliasEditMask(const QString& AliasFormat);

// The dictionaries of the extended layout. A list is offered only when its
// dictionary exists and has at least one code.
bool ProjectDictionaryHasCodes(const TYClass_Dictionary* Dictionary);
// The default long texts of the codes, in the dictionary's order.
QStringList ProjectDictionaryLongTexts(const TYClass_Dictionary* Dictionary);
// The code whose default long text is the chosen text; empty without a
// dictionary, a text or a match.
QString ProjectDictionaryCodeOfLong(const TYClass_Dictionary* Dictionary, const QString& LongText);
// The default long text of a stored code; empty when unknown.
QString ProjectDictionaryLongOfCode(const TYClass_Dictionary* Dictionary, const QString& Code);
