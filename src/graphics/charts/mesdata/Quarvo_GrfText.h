// Measurement values in graphic texts: the "$...$" macros of a variable
// text that name a statistic of a parameter of the location, of its n-th
// filter or sample ("$LOC.DT:PARAM@LAST$", "$SMP(2).DT:PARAM@MEAN(0.0)$"),
// the unit of a parameter ("$DT:PARAM~US$", "~UL"), a parameter's tags
// ("<#...>"), or, with a data table, a statistic of its field. Plain text
// or RTF (replaced in its text, keeping the formatting). Each macro is
// evaluated once, left to right; an inserted value is never scanned again,
// and a macro that cannot be evaluated stays as written.
#pragma once

#include "graphics/document/elements/TYClass_DrawVarText.h"

#include <QString>
#include <QStringList>

class TYClass_MesdataInvidList;
class TYClass_QuarvoObject;
class TYClass_Table;

QString MakeGrfText(TYClass_MesdataInvidList& AList, TYClass_QuarvoObject* AObject,
                    const TYClass_Table* AOptionalDataTable, const QString& ADatabaseName,
                    const QString& AINVID, bool AAsRTF, qint32 ATranslateLanguage, const QString& AMacro,
                    QStringList* AProblems = nullptr);

class TQuarvoGrfTextService : public IQuarvoGrfTextService {
public:
    QString MakeGrfText(const QString& Text, TYClass_QuarvoObject* Object, qint32 Language, bool AsRTF,
                        const QString& INVID, const QString& DatabaseName, const TYClass_Table* ResultTable,
                        TYClass_MesdataInvidList& MesdataList, QStringList& Problems) const override;
};
