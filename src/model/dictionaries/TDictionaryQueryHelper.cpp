/*
 * Holds the program-wide search settings in one variable and filters the lists of a filled query
 * by them.
 */
#include "model/dictionaries/TDictionaryQueryHelper.h"

#include "core/QuarvoAsciiText.h"
#include "foundation/resources/TYClass_StringResources.h"

namespace {

TDictionarySearchSettings gDictionarySearchSettings;

}  // namespace

TDictionarySearchSettings DictionarySearchSettings()
{
    return gDictionarySearchSettings;
}

void SetDictionarySearchSettings(const TDictionarySearchSettings& Settings)
{
    gDictionarySearchSettings = Settings;
}

TDictionaryQueryHelper::TDictionaryQueryHelper() : ListLanguage(CurrentDataInputLanguage()) {}

void TDictionaryQueryHelper::Clear()
{
    LongCodes.Clear();
    ShortCodes.Clear();
    DINCodes.Clear();
    DuplDinCodes = false;
}

void TDictionaryQueryHelper::GetVisibleList(const QString& SearchText, TDictionaryCodeTextList& Target) const
{
    // Target is emptied before the source is read, so it must not be one of this helper's own
    // lists. An unknown ListKind leaves it empty.
    Target.Clear();
    const TDictionarySearchSettings settings = DictionarySearchSettings();
    const TDictionaryCodeTextList* source = nullptr;
    switch (settings.ListKind) {
    case dlk_LongTexts: source = &LongCodes; break;
    case dlk_Codes: source = &ShortCodes; break;
    case dlk_NormTexts: source = &DINCodes; break;
    default: return;
    }
    const QString key = AsciiUpper(SearchText);
    for (const TDictionaryCodeText& item : source->Items()) {
        const QString text = AsciiUpper(item.Text);
        // An empty search text matches every entry in both modes. "san" finds "Sand" either way,
        // but "Feinsand" only with MatchAnywhere.
        if (settings.MatchAnywhere ? text.contains(key) : text.startsWith(key))
            Target.Add(item.Text, item.Code);
    }
}
