// The multilingual string table: every text the user sees is looked up by its
// resource ID in one global table, merged at start-up from the five string
// resources that ship inside the program (object streams of the table class),
// plus the program-wide language state that picks the language of a lookup.
//
// GetResString and GetResStringFmt (core/TY_Resources.h) answer from here once
// InitStringResources has run: a solution design's own table first when one
// is loaded, then the global table, in the user-interface language, else
// English, else German.
#pragma once

#include "foundation/resources/Quarvo_FormatNameIDs.h"

#include "core/TY_Quarvo.h"
#include "core/TY_Resources.h"

#include <QLocale>
#include <QString>
#include <array>
#include <functional>
#include <span>

// A set of TResourceLanguage values: bit i stands for language i.
using TResourceLanguages = quint16;
constexpr TResourceLanguages ResourceLanguageBit(TResourceLanguage Language)
{
    return TResourceLanguages(1u << Language);
}
// The languages the table has texts for and the user can choose. Dutch,
// Polish and Swedish are known values but not selectable.
inline constexpr TResourceLanguages QuarvoUILanguages =
    ResourceLanguageBit(ystr_german) | ResourceLanguageBit(ystr_english) | ResourceLanguageBit(ystr_france) |
    ResourceLanguageBit(ystr_russian) | ResourceLanguageBit(ystr_italian) |
    ResourceLanguageBit(ystr_portugese) | ResourceLanguageBit(ystr_turkish) |
    ResourceLanguageBit(ystr_spanish);

// The Windows primary language ID that maps to a language (the language menu
// stores the user's choice as one); 0 for ystr_automatic and values outside
// the table.
qint32 QuarvoLanguageWinID(TResourceLanguage Language);
// The Windows primary language ID of a locale's language; 0 for a language
// the table does not know.
qint32 LocaleWinLanguageID(const QLocale& Locale);

// ---- Program-wide language state (user-interface thread only) ---------------

// The user-interface language; ystr_german until the string table is loaded.
TResourceLanguage CurrentResourceLanguage();
void SetCurrentResourceLanguage(TResourceLanguage Language);
// The data-input language; ystr_automatic means the user-interface language.
TResourceLanguage CurrentDataInputLanguage();
void SetCurrentDataInputLanguage(TResourceLanguage Language);
qint32 CurrentDataPreviewLanguage();
void SetCurrentDataPreviewLanguage(qint32 Language);

// ---- The table -------------------------------------------------------------

// One text in up to eight languages, in their stored order; there is no
// ident 4. The texts other than German and English are reached through
// LanguageIdent.
#define TYClass_StringResourceEntry_ITEMS(X)                                                                 \
    X(VALUE, 1, TY_PropertyWord32, Word32, ResourceID, SetResourceID, "ResourceID")                          \
    X(VALUE, 2, TY_PropertyString, String, ResourceStringDEU, SetResourceStringDEU, "ResourceStringDEU")     \
    X(VALUE, 3, TY_PropertyString, String, ResourceStringENG, SetResourceStringENG, "ResourceStringENG")     \
    X(STORED, 5, TY_PropertyString, "ResourceStringFRA")                                                     \
    X(STORED, 6, TY_PropertyString, "ResourceStringRUS")                                                     \
    X(STORED, 7, TY_PropertyString, "ResourceStringITA")                                                     \
    X(STORED, 8, TY_PropertyString, "ResourceStringTUR")                                                     \
    X(STORED, 9, TY_PropertyString, "ResourceStringSPA")                                                     \
    X(STORED, 10, TY_PropertyString, "ResourceStringPRT")

class TYClass_StringResourceEntry : public TY_Quarvo {
    QUARVO_CLASS(TYClass_StringResourceEntry, TY_Quarvo)
    QUARVO_ITEMS(TYClass_StringResourceEntry)
    void InitProperties() override;
    // The resource ID, as a signed 32-bit value (the table is sorted by it).
    TY_Variant GetSortValue() const override;

    // The stream ident of a language's text; 0 for the languages without one
    // (automatic, Dutch, Polish, Swedish and values outside the table).
    static quint8 LanguageIdent(TResourceLanguage Language);
    // The text of exactly that language; empty for a language without text.
    QString GetResourceString(TResourceLanguage Language) const;
    // Does nothing for a language without text.
    void SetResourceString(TResourceLanguage Language, const QString& Text);
    // The text of the user-interface language, else English, else German.
    QString GetResourceString() const;
};

#define TYClass_StringResources_ITEMS(X) X(COLLECTION, TYClass_StringResourceEntry, "StringResourceEntry")

class TYClass_StringResources : public TY_Quarvo {
    QUARVO_CLASS(TYClass_StringResources, TY_Quarvo)
    QUARVO_ITEMS(TYClass_StringResources)
    void InitProperties() override;
    // Sorts the entries ascending by resource ID.
    void AfterCreateOrLoad() override;
    void GetCollectionClassInfo(TCollectionOptions& CollectionOptions) override;

    TYClass_StringResourceEntry* Entry(int Index) const { return At<TYClass_StringResourceEntry>(Index); }
    // Binary search in the sorted entries; the first of several entries with
    // the ID, or null.
    TYClass_StringResourceEntry* FindResourceEntry(quint32 ResourceID) const;
    // The entry's text with the fallback of the user-interface language;
    // empty when there is no entry.
    QString GetResource(quint32 ResourceID) const;

    // ---- Language operations (program-wide state) -----------------------------
    // The language of a Windows primary language ID; ystr_automatic for one
    // that is not in the table.
    static TResourceLanguage GetQuarvoResourceLanguage(qint32 AWinLanguageID);
    // The user-interface language of the ID, English when that language is not
    // selectable; then the month and day names of the date settings follow it.
    static void SetUILanguage(qint32 AWinLanguageID);
    // "UserLId" (default: the running locale's language), "UserDataInputLId"
    // (0 to 11, anything else 0) and "UserDataPreviewLId" of "System\".
    static void SetUserLanguageFromRegistry();
    // 0 and 369 for a value outside the table.
    static quint16 GetLanguageNameResourceID(TResourceLanguage Language);
    static qint32 GetLanguageImageIndex(TResourceLanguage Language);
    // The share of the program's texts (those with an English text) that
    // the language has, in per cent, rounded; -1 without the global table.
    static int TranslatedPercent(TResourceLanguage Language);
    // The help system's language folder: "GERMAN", "FRENCH", "RUSSIAN", else "ENGLISH".
    static QString GetLanguageFolderName();
    // The month and day names of the program-wide date settings in the
    // user-interface language.
    static void LoadLocalizedFormatNames();
};

// ---- The global table ------------------------------------------------------

// The embedded resources in load order.
std::span<const char* const> QuarvoStringResourceNames();
// The bytes of one embedded resource; a missing one raises EPlatformError.
QByteArray ReadQuarvoStringResource(const char* Name);
// Creates the global table (freeing one that exists) from the five
// resources, installs it as the program's resource lookup and sets the
// user-interface language from the running locale. A missing resource or an
// unreadable stream raises, and no table is left behind. The string table
// classes are registered first when the class registration has not run yet.
// Lookups are answered from the stored entries straight away; the entry
// objects are loaded through the stream loader when QuarvoStringResources
// is first called.
void InitStringResources();
// Frees the global table and removes the lookup.
void FreeStringResources();
// The global table's entry objects, loaded and sorted at the first call;
// null without a table.
TYClass_StringResources* QuarvoStringResources();
// Whether InitStringResources made the table (its objects may not be made yet).
bool QuarvoStringResourcesLoaded();
// The text of exactly that language of the global table's first entry with
// the ID, as that entry object answers it; empty without one.
QString QuarvoResourceText(quint32 ResourceID, TResourceLanguage Language);
// Called once the global table's entry objects have been made (a start-up
// report names the moment); none by default.
void SetQuarvoStringResourcesMadeHook(std::function<void()> Hook);
