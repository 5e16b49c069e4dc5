/*
 * Keeps the loaded ground description configurations, one entry per descriptor, and answers
 * questions about them by descriptor. CheckLoadUGL either adds an entry or stores the reason of
 * the failure, and the lookups go through IndexOf to the configuration, which does the actual
 * work. Plain lookups give an empty or null result for an unknown descriptor, while
 * FindUGLErrorMessage and GetDictionary also tell the user. At start-up the order is fixed: load
 * the files, restore the user settings, then register the dictionaries. The active registry is a
 * global pointer that TUGLConfigsInstallation sets and puts back.
 */
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"

#include "core/EQuarvoError.h"
#include "core/QuarvoAsciiText.h"
#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/config/QuarvoRegistry.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/helpers/Quarvo_IOUtils.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "foundation/resources/TYClass_StringResources.h"
#include "model/dictionaries/TYClass_DictionaryRegistration.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/objecttypes/TYClass_ObjectTypeDefinitions.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Not owned; null as long as no TUGLConfigsInstallation exists.
TUGLConfigs* gUGLConfigs = nullptr;

QString UGLUserSettingsSection(const QString& Descriptor)
{
    // "GEOLAY" gives the section "UGL_GEOLAY". Saving and restoring both build the name here, so
    // they meet in the same section.
    return QStringLiteral("UGL_") + Descriptor;
}

// The display names of a configuration's dictionary in languages 1 to 11.
template <class TextOf>
QuarvoPtr<TYClass_LocalizeStrings> UGLDictionaryNames(const QString& Owner, TextOf Text)
{
    QuarvoPtr<TYClass_LocalizeStrings> names = TY_Quarvo::CreateRoot<TYClass_LocalizeStrings>();
    // Each language gets the owner in brackets before its own text: owner "DIN" and text "Colour"
    // give "(DIN) - Colour".
    for (int l = 1; l <= 11; ++l)
        names->SetString(TResourceLanguage(l),
                         u'(' + Owner + u')' + QStringLiteral(" - ") + Text(TResourceLanguage(l)));
    return names;
}

void RegisterUGLDictionary(TYClass_DictionaryRegistration& Registration, const QString& Descriptor,
                           const TYClass_LocalizeStrings& Names, const QString& Delimiters, quint32 Options,
                           qint32 Language, const QString& ConfDescriptor)
{
    // The last place that names a dictionary is the one registered.
    Registration.RemoveRegistrationItemByDescriptor(Descriptor);
    // The language is narrowed to quint16, so only values from 0 to 65535 arrive unchanged.
    Registration.AddRegistrationItem(Descriptor, Names, Delimiters, Options, quint16(Language),
                                     ConfDescriptor);
}

}  // namespace

// Takes over the configuration; the caller's pointer is empty afterwards.
QuarvoPtr<TUGLFile> TUGLFile::Create(const QString& Descriptor, QuarvoPtr<TYClass_UGL_Conf> Conf)
{
    QuarvoPtr<TUGLFile> file(new TUGLFile());
    file->UGL_Descriptor = Descriptor;
    file->FConf = std::move(Conf);
    return file;
}

// Returns the first match or -1. CheckLoadUGL looks here before it adds, which keeps one entry per
// descriptor.
int TUGLConfigs::IndexOf(const QString& Descriptor) const
{
    for (int i = 0; i < FFiles.Count(); ++i)
        if (SameTextAscii(FFiles.At(i)->UGL_Descriptor, Descriptor)) return i;
    return -1;
}

// The configuration stays owned by its file entry, so the pointer must not be kept across
// DeleteUGL or ClearConfigs.
TYClass_UGL_Conf* TUGLConfigs::FindUGL(const QString& Descriptor) const
{
    const int i = IndexOf(Descriptor);
    return i >= 0 ? FFiles.At(i)->UGL_Conf() : nullptr;
}

TYClass_UGL_Conf* TUGLConfigs::FindUGLErrorMessage(const QString& Descriptor) const
{
    if (TYClass_UGL_Conf* conf = FindUGL(Descriptor)) return conf;
    // The message names the path in the system folder, not the folder a CheckLoadUGL call was
    // given.
    const QString fileName = GetUGLFileName(FSystemFolder, Descriptor);
    // The reason of a damaged file goes below the message, since the start-up
    // load said nothing.
    const QString reason = LastLoadError(Descriptor);
    if (reason.isEmpty())
        ShowMessageDlgResFmt(5811, {fileName}, mtError, 2787);
    else
        ShowMessageDlg(GetResStringFmt(5811, {fileName}) + QStringLiteral("\r\n\r\n") + reason,
                       GetResString(2787), mtError);
    return nullptr;
}

QString TUGLConfigs::GetUGLFileName(const QString& Folder, const QString& Descriptor)
{
    return UGLConfigFileName(Folder, Descriptor);
}

// Pointers handed out earlier by FindUGL or FindSelection must not be used after this.
void TUGLConfigs::ClearConfigs()
{
    FFiles.FreeAll();
    FLoadErrors.clear();
    FSelections.clear();
}

void TUGLConfigs::CheckLoadUGL(const QString& Folder, const QString& Descriptor)
{
    if (FindUGL(Descriptor)) return;
    const QString fileName = GetUGLFileName(Folder, Descriptor);
    // A missing file is no load error: nothing is recorded, and a reason stored by an earlier
    // attempt stays.
    if (!QFileInfo::exists(fileName)) return;
    // Drops the old reason before the new attempt, so a successful retry leaves none behind. The
    // loop runs backwards because removeAt moves the later entries down.
    for (qsizetype i = FLoadErrors.size() - 1; i >= 0; --i)
        if (SameTextAscii(FLoadErrors.at(i).first, Descriptor)) FLoadErrors.removeAt(i);
    try {
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        conf->ConfDescriptor = Descriptor;
        conf->LoadQuarvoClassFromFile(fileName, false);
        // Reached only when loading did not throw, so a half-read configuration never gets into
        // the list.
        FFiles.Add(TUGLFile::Create(Descriptor, std::move(conf)));
    } catch (...) {
        // The exception ends here as a stored text, so one damaged file does not stop the loading
        // of the others; FindUGLErrorMessage shows the text later.
        FLoadErrors.append({Descriptor, GetQuarvoErrorText(std::current_exception(), false)});
    }
}

QString TUGLConfigs::LastLoadError(const QString& Descriptor) const
{
    for (const auto& e : FLoadErrors)
        if (SameTextAscii(e.first, Descriptor)) return e.second;
    return QString();
}

void TUGLConfigs::DeleteUGL(const QString& Descriptor)
{
    // Cached selections stay, but FindSelection checks the file list first and does not hand them
    // out for a deleted descriptor.
    if (const int i = IndexOf(Descriptor); i >= 0) FFiles.AtFree(i);
}

QStringList TUGLConfigs::GetDescriptionTypes(const QString& Descriptor) const
{
    QStringList list;
    if (const TYClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->GetDescriptionTypeList(list);
    return list;
}

const TGroundDescriptionSelection* TUGLConfigs::FindSelection(const QString& Name) const
{
    const QString name = Name.trimmed();
    // Splits at the first colon: "GEOLAY : Long" gives descriptor "GEOLAY" and macro "Long", while
    // "GEOLAY" alone gives an empty macro and means the whole description.
    const qsizetype colon = name.indexOf(u':');
    const QString descriptor = colon < 0 ? name : name.left(colon).trimmed();
    const QString macro = colon < 0 ? QString() : name.mid(colon + 1).trimmed();
    const int index = IndexOf(descriptor);
    if (descriptor.isEmpty() || index < 0) return nullptr;
    const TUGLFile* file = File(index);
    // With a colon the description type must exist, so "GEOLAY:" with nothing after it gives null,
    // unlike plain "GEOLAY".
    if (colon >= 0 && (macro.isEmpty() || !file->UGL_Conf()->FindDescriptionType(macro))) return nullptr;
    // Uses the descriptor as the file entry spells it, so every spelling IndexOf accepts leads to
    // the same key. Plain "GEOLAY" becomes "GEOLAY:", which no accepted macro can produce.
    const QString key = file->UGL_Descriptor + u':' + macro;
    // The map holds pointers, so a selection keeps its address when more are added and callers may
    // hold it until ClearConfigs. The lookup itself inserts the empty entry that is filled below.
    std::unique_ptr<TGroundDescriptionSelection>& selection = FSelections[key];
    if (!selection) {
        selection = std::make_unique<TGroundDescriptionSelection>();
        selection->Name = colon < 0 ? file->UGL_Descriptor : macro;
        selection->TableDescriptor = file->UGL_Descriptor;
    }
    return selection.get();
}

QStringList TUGLConfigs::GetGLQVarNames(const QString& Descriptor) const
{
    QStringList list;
    if (const TYClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->GetGLQVarNames(list);
    return list;
}

QString TUGLConfigs::GetGLQVarDictionary(const QString& Descriptor, const QString& VarName) const
{
    const TYClass_UGL_Conf* conf = FindUGL(Descriptor);
    return conf ? conf->GetDictionaryDescriptor(VarName) : QString();
}

void TUGLConfigs::GetDictionaryList(const QString& Descriptor, QStringList& List, QList<int>* Languages) const
{
    // For an unknown descriptor List and Languages are left as the caller passed them.
    if (const TYClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->GetDictionaryList(List, Languages);
}

TYClass_Dictionary* TUGLConfigs::GetDictionary(const QString& UGLDescriptor, const QString& FieldName) const
{
    // Asked first, so the user hears about a missing configuration even when no dictionary
    // registration exists. A field without a dictionary gives null with no message from here.
    const TYClass_UGL_Conf* conf = FindUGLErrorMessage(UGLDescriptor);
    TYClass_DictionaryRegistration* registration = QuarvoGlobalDictionaryRegistration();
    if (!conf || !registration) return nullptr;
    const QString descriptor = conf->GetDictionaryDescriptor(FieldName);
    return descriptor.isEmpty() ? nullptr : registration->LoadStreamDictionary(descriptor);
}

void TUGLConfigs::AddDictionariesToRegistration(TYClass_DictionaryRegistration& Registration) const
{
    for (int f = 0; f < FFiles.Count(); ++f) {
        const TYClass_UGL_Conf* conf = FFiles.At(f)->UGL_Conf();
        const QString confDesc = FFiles.At(f)->UGL_Descriptor;
        // The order counts, because a later registration replaces an earlier one of the same
        // descriptor: within a standard, properties win over the two dictionaries before them, and
        // later standards and files win over earlier ones.
        for (int s = 0; conf && s < conf->StandardCount(); ++s) {
            const TYClass_UGL_Conf_Standard* standard = conf->Standard(s);
            if (!standard) continue;
            if (!standard->InterbeddedDictionary().isEmpty()) {
                auto names = UGLDictionaryNames(
                    standard->Name(), [](TResourceLanguage L) { return GetResStringLang(5833, L); });
                RegisterUGLDictionary(Registration, standard->InterbeddedDictionary(), *names,
                                      QStringLiteral("-"), 0, standard->ClassLanguage(), confDesc);
            }
            if (!standard->UnitSymbolDictionary().isEmpty()) {
                // Here the bracketed owner is the fixed text "Y1", not the name of the standard,
                // so the display name is the same for every standard.
                auto names = UGLDictionaryNames(
                    QStringLiteral("Y1"), [](TResourceLanguage L) { return GetResStringLang(2073, L); });
                RegisterUGLDictionary(Registration, standard->UnitSymbolDictionary(), *names, QString(), 0,
                                      standard->ClassLanguage(), confDesc);
            }
            const TYClass_UGL_Conf_Properties* properties = standard->UGL_Conf_Properties();
            for (int p = 0; properties && p < properties->Count(); ++p) {
                const TYClass_UGL_Conf_Property* property = properties->Property(p);
                if (!property || property->Dictionary().isEmpty()) continue;
                // The lambda holds only the raw property pointer; that is enough, as
                // UGLDictionaryNames calls it for all languages before returning.
                auto names = UGLDictionaryNames(standard->Name(), [property](TResourceLanguage L) {
                    return property->PropertyName(quint16(L));
                });
                // SEP3 bracket notation, trailing digits evaluated, no plain texts.
                RegisterUGLDictionary(Registration, property->Dictionary(), *names, property->Delimiters(),
                                      560, standard->ClassLanguage(), confDesc);
            }
        }
    }
}

void TUGLConfigs::RemoveDictionariesFromRegistration(TYClass_DictionaryRegistration& Registration) const
{
    TYClass_DictionaryRegistrationItems* items = Registration.GetRegistrationItems();
    // The descriptors are collected first and removed in a second loop, since removing while
    // walking the items would shift the indexes. Items without the Dic_UGLDict mark are left
    // alone.
    QStringList owned;
    for (int i = 0; items && i < items->Count(); ++i)
        if (items->ItemAt(i)->Dic_UGLDict()) owned << items->ItemAt(i)->Descriptor();
    for (const QString& d : std::as_const(owned))
        Registration.RemoveRegistrationItemByDescriptor(d);
}

void TUGLConfigs::UpdateConfigs(const QString& SourceFolder, const QString& DestinationFolder)
{
    const QDir source(SourceFolder);
    const QStringList files = source.entryList({QStringLiteral("*.UGL")}, QDir::Files);
    // Without *.UGL files in the source, the destination folder is not even created.
    if (files.isEmpty()) return;
    QDir().mkpath(DestinationFolder);
    for (const QString& name : files)
        CopyFileIfNewer(source.filePath(name), QDir(DestinationFolder).filePath(name), 1);
}

void TUGLConfigs::AddSpecialTranslationStyleFields(const QString& Descriptor,
                                                   TYClass_FieldDefs& FieldDefs) const
{
    if (const TYClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->AddSpecialTranslationStyleFields(FieldDefs);
}

void TUGLConfigs::AddSpecialTranslationStyleFieldNames(const QString& Descriptor, QStringList& List) const
{
    if (const TYClass_UGL_Conf* conf = FindUGL(Descriptor)) conf->AddSpecialTranslationStyleFieldNames(List);
}

void TUGLConfigs::SaveUserSettings(const QString& Descriptor) const
{
    if (const TYClass_UGL_Conf* conf = FindUGL(Descriptor))
        RegWriteSectionValues(UGLUserSettingsKeyPath, UGLUserSettingsSection(Descriptor),
                              conf->UserTranslationStyles);
}

void TUGLConfigs::RestoreUserSettings(const QString& Descriptor)
{
    TYClass_UGL_Conf* conf = FindUGL(Descriptor);
    if (!conf) return;
    QStringList list;
    RegReadSectionValues(UGLUserSettingsKeyPath, UGLUserSettingsSection(Descriptor), list);
    // Replaces the whole list; styles set since the last save are not merged in.
    conf->UserTranslationStyles = list;
}

void TUGLConfigs::RestoreUserSettings()
{
    // Covers only the configurations loaded so far, so it has to run after the loading.
    for (int i = 0; i < FFiles.Count(); ++i)
        RestoreUserSettings(FFiles.At(i)->UGL_Descriptor);
}

TAddConfigurationDictionaries TUGLConfigs::StartupHook(const TYClass_ObjectTypeDefinitions* Definitions,
                                                       const QString& SyslibFolder)
{
    // Nothing happens until the returned function is called. It keeps this and Definitions as bare
    // pointers, so both must still exist then; the folder is copied.
    return [this, Definitions, SyslibFolder](TYClass_DictionaryRegistration& Registration) {
        // Set before the loading, so that messages about a missing file can name the right path.
        SetSystemFolder(SyslibFolder);
        // Without definitions nothing is loaded, but settings and dictionaries are still handled
        // for configurations already in the list.
        if (Definitions) {
            // The object types load through the installed registry.
            TQuarvoInstaller<IQuarvoGroundDescriptionConfigs*, IQuarvoGroundDescriptionConfigs*> installed{
                QuarvoGroundDescriptionConfigs, SetQuarvoGroundDescriptionConfigs, this};
            Definitions->GroundDescription_LoadConfigs(SyslibFolder);
        }
        RestoreUserSettings();
        // Comes last because it registers only what the loaded configurations name.
        AddDictionariesToRegistration(Registration);
    };
}

TUGLConfigs* QuarvoUGLConfigs()
{
    return gUGLConfigs;
}

// Both previous pointers are read in the initialisers, before the body overwrites them. The
// concrete registry and its interface are separate globals and must be switched together.
TUGLConfigsInstallation::TUGLConfigsInstallation(TUGLConfigs& Configs)
    : FPrevious(gUGLConfigs), FPreviousInterface(QuarvoGroundDescriptionConfigs())
{
    gUGLConfigs = &Configs;
    SetQuarvoGroundDescriptionConfigs(&Configs);
}

// Puts back what was active before, so nested installations must end in the reverse order of their
// creation.
TUGLConfigsInstallation::~TUGLConfigsInstallation()
{
    gUGLConfigs = FPrevious;
    SetQuarvoGroundDescriptionConfigs(FPreviousInterface);
}
