/*
 * Decides what a project's window may offer and whether an edit changed anything, working from the
 * arguments alone and keeping no state between calls. The dictionary functions accept a null
 * dictionary and answer with false or something empty. The long text and code lookups are each
 * other's reverse, so a stored code can be shown as text and a chosen text stored as code.
 */
#include "commands/projects/Meth_ProjectRules.h"

#include "data/database/TYClass_ProjectParams.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"

QStringList TProjectFormValues::ExtendedValues() const
{
    // ProjectDetailsChanged pairs these with the stored list by index, so moving one entry
    // compares unrelated values.
    return {Report, Title, Client, GeoPosition, ClientCode, ContractorCode, LTPCode};
}

bool ProjectDetailsChanged(const TYClass_ProjectParams& Stored, const TProjectFormValues& Values,
                           bool ExtendedLayout)
{
    if (Values.Name != Stored.PrjName() || Values.Author != Stored.PrjAuthor() ||
        Values.Alias != Stored.PrjAlias())
        return true;
    if (!ExtendedLayout) return false;
    const QStringList stored = Stored.GetEnhancedProjectParams();
    const QStringList values = Values.ExtendedValues();
    // With seven values and five stored entries, indexes 0 to 4 are compared and the last two
    // values are passed over.
    for (int i = 0; i < values.size() && i < stored.size(); ++i)
        if (values.at(i) != stored.at(i)) return true;
    return false;
}

QString ProjectAliasEditMask(const QString& AliasFormat)
{
    return AliasFormat.isEmpty() ? QString() : AliasFormat + QStringLiteral(";1; ");
}

bool ProjectDictionaryHasCodes(const TYClass_Dictionary* Dictionary)
{
    return Dictionary && Dictionary->Codes()->Count() > 0;
}

QStringList ProjectDictionaryLongTexts(const TYClass_Dictionary* Dictionary)
{
    QStringList texts;
    if (!Dictionary) return texts;
    const TYClass_DictionaryCodes* codes = Dictionary->Codes();
    for (int i = 0; i < codes->Count(); ++i)
        if (const TYClass_DictionaryCode* code = codes->CodeAt(i)) texts << code->DefaultLong();
    return texts;
}

QString ProjectDictionaryCodeOfLong(const TYClass_Dictionary* Dictionary, const QString& LongText)
{
    if (!Dictionary || LongText.isEmpty()) return QString();
    return Dictionary->SEARCH_CodeStringByDefaultLong(LongText, false);
}

QString ProjectDictionaryLongOfCode(const TYClass_Dictionary* Dictionary, const QString& Code)
{
    if (!Dictionary || Code.isEmpty()) return QString();
    return Dictionary->SEARCH_DefaultLong(Code, false);
}
