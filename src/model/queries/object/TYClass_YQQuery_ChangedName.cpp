/*
 * Rebuilds the display name of a result object after its data changed, from the query that found
 * it and the current values supplied by the IYQChangedObject.
 */
#include "model/queries/object/IYQChangedObject.h"
#include "model/queries/object/TYClass_YQQuery.h"

bool TYClass_YQQuery::GetChangedObjectName(const TYClass_YQResultObject& Object, IYQChangedObject& Changed,
                                           QString& Name) const
{
    Name.clear();
    const TYClass_YQSingleQuery* query = Object.FoundBy;
    const TYClass_YQSingleQueries* sequence = Queries()->SequenceQueries();
    // The finding query must still belong to this query or to its sequence; otherwise its visuals
    // say nothing about the object and Name stays empty.
    if (!query || (SingleQueries()->IndexOf(query) < 0 && (!sequence || sequence->IndexOf(query) < 0)))
        return false;
    // An update macro takes precedence, and the visuals are then not read at all.
    if (!query->VisualUpdateMacro().isEmpty()) {
        Name = Changed.TranslateGeneralData(query->VisualUpdateMacro(), Object.INVID());
        return true;
    }
    bool found = false;
    const TYClass_YQVisuals* visuals = query->Visuals();
    for (int i = 0; i < visuals->Count(); ++i) {
        const TYClass_YQVisual* v = visuals->VisualAt(i);
        // A visual without a field is left out together with its following text.
        if (v->FieldName().isEmpty()) continue;
        // "QUARVO_LOC_LOCREG.LONGNAME" becomes "LONGNAME". Without a dot indexOf gives -1, so the
        // text is taken from position 0 and stays whole.
        const QString field = v->FieldName().mid(v->FieldName().indexOf(QLatin1Char('.')) + 1);
        const QString upper = field.toUpper();
        if (upper == QLatin1String("LOCID")) {
            Name += QString::number(Object.LocationID());
            found = true;
        } else if (upper == QLatin1String("PRJ_ID")) {
            Name += Object.PRJID();
            found = true;
        } else {
            bool inClassData = false;
            if (Changed.FindGeneralDataField(field, inClassData)) {
                if (inClassData &&
                    (upper == QLatin1String("LONGNAME") || upper == QLatin1String("SHORTNAME"))) {
                    bool isNull = false;
                    // A null name adds nothing, and the result counts as found only if some text
                    // has been gathered so far.
                    const QString value = Changed.LocRegFieldContent(field, isNull);
                    if (!isNull) Name += value;
                    found = !Name.isEmpty();
                } else {
                    Name += Changed.GeneralDataContent(field);
                    found = true;
                }
            }
        }
        Name += v->ExtendText();
    }
    return found;
}
