/*
 * Looks after lists of project parameters and turns a project's values into column places and
 * display text. Searching, adding and removing in a list all go through IndexOf, so they share one
 * rule for equal IDs: the whole ID, case ignored. Its -1 for "not found" passes through
 * ProjectParams and comes out as null. The free functions keep no project data: one maps table
 * columns to extended values, one checks a new ID, and one builds a node's text with the field
 * codes of PrjParamsFieldText.
 */
#include "data/database/TYClass_ProjectParams.h"

#include "foundation/helpers/Quarvo_Dates.h"

#include <QRegularExpression>

QUARVO_CLASS_IMPL(TYClass_ProjectParams)
QUARVO_ITEMS_IMPL(TYClass_ProjectParams)
QUARVO_CLASS_IMPL(TYClass_ProjectList)
QUARVO_ITEMS_IMPL(TYClass_ProjectList)

void TYClass_ProjectParams::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

QStringList TYClass_ProjectParams::GetEnhancedProjectParams() const
{
    QStringList values;
    const TYClass_StringList* list = EnhancedProjectParams();
    // The child list may be null; the result is then empty.
    for (int i = 0; list && i < list->Count(); ++i)
        values.append(list->GetString(i));
    return values;
}

// For the columns PRJ_ID, PRJ_PATH, prj_client, QUARVOGUID and X_NOTE the result has eight places:
// "prj_client" at 2, "X_NOTE" at 7 and empty names between. The seven known places are filled
// first, so an additional column never comes before 7.
QStringList QuarvoEnhancedProjectColumns(const QStringList& Columns)
{
    // In the order of TQuarvoEnhancedProjectParam.
    static const char* const known[] = {"PRJ_REPORT", "PRJ_TITLE",  "PRJ_CLIENT", "PRJ_GEOPOS",
                                        "PRJ_FDCLNT", "PRJ_FDCONT", "PRJ_FDLTP"};
    // Answers the name as the table spells it, not as the known list does, and an empty one when
    // the column is missing.
    const auto find = [&Columns](const QString& Name) {
        for (const QString& c : Columns)
            if (c.compare(Name, Qt::CaseInsensitive) == 0) return c;
        return QString();
    };
    QStringList places;
    QStringList knownNames;
    for (const char* name : known) {
        knownNames.append(QString::fromLatin1(name));
        places.append(find(knownNames.last()));
    }
    bool afterPath = false;
    for (const QString& c : Columns) {
        if (afterPath && c.compare(QLatin1String("QUARVOGUID"), Qt::CaseInsensitive) != 0 &&
            !knownNames.contains(c, Qt::CaseInsensitive))
            places.append(c);
        // Set after the test above, so PRJ_PATH itself is not taken as an additional column.
        if (c.compare(QLatin1String("PRJ_PATH"), Qt::CaseInsensitive) == 0) afterPath = true;
    }
    // Only the end is trimmed. An empty name in the middle must stay, because a name's position
    // tells which value it belongs to: with PRJ_TITLE alone, the result is an empty name and then
    // "PRJ_TITLE".
    while (!places.isEmpty() && places.last().isEmpty())
        places.removeLast();
    return places;
}

void TYClass_ProjectList::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_ProjectList::GetCollectionClassInfo(TCollectionOptions& CollectionOptions)
{
    inherited::GetCollectionClassInfo(CollectionOptions);
    CollectionOptions.MinItemCount = 0;
}

TYClass_ProjectParams* TYClass_ProjectList::ProjectParams(int Index) const
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return QuarvoCast<TYClass_ProjectParams>(At(Index));
}

int TYClass_ProjectList::IndexOf(const QString& ProjectID) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TYClass_ProjectParams* p = ProjectParams(i);
            p && p->PrjID().compare(ProjectID, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TYClass_ProjectParams* TYClass_ProjectList::FindProjectParams(const QString& ProjectID) const
{
    return ProjectParams(IndexOf(ProjectID));
}

TYClass_ProjectParams* TYClass_ProjectList::AddProjectParams(const TYClass_ProjectParams& Params)
{
    return AddClassCopyToCollection(&Params);
}

TYClass_ProjectParams* TYClass_ProjectList::CheckAddProjectParams(const TYClass_ProjectParams& Params)
{
    // An existing entry is returned unchanged, even if the other values of Params differ from it.
    if (TYClass_ProjectParams* existing = FindProjectParams(Params.PrjID())) return existing;
    return AddProjectParams(Params);
}

bool TYClass_ProjectList::RemoveProjectParams(const QString& ProjectID)
{
    const int index = IndexOf(ProjectID);
    if (index < 0) return false;
    // The entry is destroyed here, so pointers to it from earlier calls are no longer valid.
    AtFree(index);
    return true;
}

namespace {

QString PrjParamsFieldText(const TYClass_ProjectParams& Params, qint32 Code)
{
    switch (Code) {
    case 0: return Params.PrjID();
    case 2: return Params.PrjAlias();
    case 5: return Params.PrjAuthor();
    case 6: return Params.PrjCreateDate() == 0 ? QString() : DateToOrderedStr(Params.PrjCreateDate());
    default: return Params.PrjName();
    }
}

}  // namespace

bool IsValidQuarvoProjectID(const QString& ID)
{
    if (ID.size() != 6) return false;
    for (const QChar c : ID)
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

QString QuarvoProjectNodeText(const TYClass_ProjectParams& Params, const QString& Definition,
                              qint32 CaptionCode)
{
    if (Definition.trimmed().isEmpty()) return PrjParamsFieldText(Params, CaptionCode);

    // Case counts, and a word must stand alone: "id", "IDs" and "ID_1" stay as they are, since
    // letters, digits and underscores all continue a word.
    static const QRegularExpression words(QStringLiteral("\\b(ID|Name|Alias|Date|Author)\\b"));
    QString text;
    // The end of the last match in Definition. With "ID - Name", ID "AB0001" and name "Date", it
    // goes from 0 to 2 to 9 and the text becomes "AB0001 - Date"; the inserted "Date" is not
    // searched again.
    qsizetype from = 0;
    for (auto it = words.globalMatch(Definition); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        text += Definition.mid(from, match.capturedStart() - from);
        const QStringView word = match.capturedView(1);
        const qint32 code = word == QLatin1String("ID")       ? 0
                            : word == QLatin1String("Alias")  ? 2
                            : word == QLatin1String("Author") ? 5
                            : word == QLatin1String("Date")   ? 6
                                                              : 1;
        // "Name" arrives as 1, which PrjParamsFieldText handles in its default branch.
        text += PrjParamsFieldText(Params, code);
        from = match.capturedEnd();
    }
    return text + Definition.mid(from);
}
