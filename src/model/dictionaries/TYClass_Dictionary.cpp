/*
 * Covers the dictionary's life as an object: its items, loading, language defaults and the data
 * derived from its codes. Loading either reads the own items or converts an old dictionary and
 * takes over the result. After creation or loading the derived data are prepared, and after later
 * changes to the codes REFRESH_CodesRuntimes has to be called. The child objects are fetched anew
 * in each method and tested for null, so a dictionary without a description or codes gets neutral
 * answers.
 */
#include "model/dictionaries/TYClass_Dictionary.h"

#include "core/EQuarvoError.h"
#include "core/TQuarvoStoredVersions.h"
#include "core/TQuarvoStream.h"
#include "core/legacy/WBO_Dictionaries.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/TYClass_DictionaryTree.h"

QUARVO_CLASS_IMPL(TYClass_Dictionary)
QUARVO_ITEMS_IMPL(TYClass_Dictionary)

void TYClass_Dictionary::InitProperties()
{
    inherited::InitProperties();
    InitItems(QItems);
}

void TYClass_Dictionary::AfterCreateOrLoad()
{
    inherited::AfterCreateOrLoad();
    if (const TYClass_DictionaryDescription* d = Description(); d && d->UseExtIntCodes())
        if (TYClass_DictionaryCodes* codes = Codes()) codes->PrepareExtIntCodes();
    // Done whether or not the option above is set: the number range is independent of it.
    PARAMS_PrepareAllowedNumbers();
}

QString TYClass_Dictionary::GetUserClassName() const
{
    return GetResString(7787) + QLatin1Char(' ') + DisplayNameText();
}

qint32 TYClass_Dictionary::GetLanguageID() const
{
    return DefaultLanguage();
}

void TYClass_Dictionary::GetJSONExportPropertyNames(QStringList& AList) const
{
    // The assignment replaces whatever the list held before.
    AList = {QStringLiteral("Description"), QStringLiteral("DisplayName"), QStringLiteral("Codes"),
             QStringLiteral("Params"),      QStringLiteral("TypeParams"),  QStringLiteral("DictionaryTree")};
}

void TYClass_Dictionary::GetStmIdf(qint16& OldStreamClassID, TSTMIdf& Idf) const
{
    OldStreamClassID = 2049;
    Idf = QuarvoStmIdf(u"Quarvo20-DICSTM");
}

void TYClass_Dictionary::LoadQuarvoClassFromStream(TQuarvoStream& S)
{
    qint16 oldID = 0;
    TSTMIdf idf;
    // Only the identifier is used below; the old class ID is fetched because the method returns
    // both.
    GetStmIdf(oldID, idf);
    // Refuses another identifier and a newer version before anything changes.
    // An old dictionary (up to 1.x): read whole under the 8-bit setting,
    // converted into a new dictionary, and only then taken over, so that a
    // failure anywhere leaves this one as it was.
    LoadQuarvoStoredVersions(S, idf, {{.UpToHi = 1, .Read = qsr_OlderTree, .OlderClass = &TWBO_DIC::SClass}},
                             {.LoadOwnItems = [&] { inherited::LoadQuarvoClassFromStream(S); },
                              .ConvertOlder =
                                  [this](const TSObject& Older) {
                                      QuarvoPtr<TYClass_Dictionary> converted =
                                          CreateRoot<TYClass_Dictionary>();
                                      // The cast is unchecked and relies on the OlderClass named
                                      // above, so the two must be changed together.
                                      converted->ConvertLegacyDictionary(static_cast<const TWBO_DIC&>(Older));
                                      // Has to stay the last step: if the conversion raises, this
                                      // dictionary has not been touched yet.
                                      AssignClass(converted.get());
                                  }});
}

quint16 TYClass_Dictionary::DefaultLanguage() const
{
    const TYClass_DictionaryDescription* d = Description();
    return d ? d->ClassLanguage() : 0;
}

quint16 TYClass_Dictionary::EffectiveLanguage(quint16 Language) const
{
    // The result can still be 0, namely when 0 is asked for and there is no description.
    return Language == 0 ? DefaultLanguage() : Language;
}

QString TYClass_Dictionary::DisplayNameText() const
{
    const TYClass_DictionaryDescription* d = Description();
    return d ? d->DisplayName() : QString();
}

// CODE_Add appends without sorting, so a series of additions needs one call of this at its end.
// PARAMS_PrepareAllowedNumbers is not called here; a change to the parameters that affects the
// number range needs that call of its own.
void TYClass_Dictionary::REFRESH_CodesRuntimes()
{
    TYClass_DictionaryCodes* codes = Codes();
    if (!codes) return;
    codes->PrepareRuntimes();
    if (const TYClass_DictionaryDescription* d = Description(); d && d->UseExtIntCodes())
        codes->PrepareExtIntCodes();
}

bool TYClass_Dictionary::UseRecode() const
{
    const TYClass_DictionaryDescription* d = Description();
    return d && d->UseRecode();
}

TYClass_DictionaryTreeNode* TYClass_Dictionary::RootNode() const
{
    const TYClass_DictionaryTree* tree = DictionaryTree();
    // Null without a tree, so callers have to test the result before they walk on.
    return tree ? tree->RootNode() : nullptr;
}
