/*
 * Answers the tables' questions about dictionaries by passing them on to two helpers built over
 * the same lookup. Questions about a loaded dictionary go to the lookup itself, those about a
 * content to FContents. Loading, unloading and their errors go to the lookup only if it is a
 * registration too. The holder at the end owns the object and keeps the global registration
 * pointer in step with its own lifetime.
 */
#include "model/dictionaries/TDictionaryRegistrationServices.h"

#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TYClass_Dictionary.h"

// Only a reference to the lookup is kept, so the lookup must outlive this object.
TDictionaryRegistrationServices::TDictionaryRegistrationServices(const IDictionaryLookup& Lookup,
                                                                 std::function<bool(const QString&)> IsSEP)
    : FLookup(Lookup), FContents(Lookup), FIsSEP(std::move(IsSEP))
{
}

IQuarvoDictionary* TDictionaryRegistrationServices::GetDictionaryByDescriptor(const QString& Descriptor) const
{
    return FLookup.LoadedDictionary(Descriptor);
}

bool TDictionaryRegistrationServices::CanUseDictionary(const QString& Descriptor) const
{
    return FLookup.LoadedDictionary(Descriptor) != nullptr;
}

bool TDictionaryRegistrationServices::ValidateDictionary(int CheckType, const QString& Content,
                                                         TTY_ValidInfo& ValidInfo) const
{
    // The type arrives as a plain int, so it is checked before the cast; a number outside the
    // range is handled as TV_NoDict.
    if (CheckType < TV_NoDict || CheckType > TVKK_EditK) CheckType = TV_NoDict;
    return FContents.ValidateDictionary(TVAL_InpFldType(CheckType), Content, ValidInfo);
}

QString TDictionaryRegistrationServices::TRANSLATE_Content(
    const QString& AContent, const QString& ADictionaryDesc, quint8 ATranslateLanguage,
    TWB_WhatText ATranslateType, TSVO_TransOpts ATranslateOptions, bool AUseTheSEP, qint32 ASEPDefWB) const
{
    return FContents.TRANSLATE_Content(AContent, ADictionaryDesc, ATranslateLanguage, ATranslateType,
                                       ATranslateOptions, AUseTheSEP, ASEPDefWB);
}

bool TDictionaryRegistrationServices::RegistrationItemIsSEP(const QString& Descriptor) const
{
    // Calling an empty std::function throws, so it is tested first; without a function the answer
    // is false.
    return FIsSEP && FIsSEP(Descriptor);
}

QString TDictionaryRegistrationServices::EDIT_RecodeCodes(const QString& AContent,
                                                          const QString& ADictionaryDesc, qint32 ASEPDefWB,
                                                          bool AUseTheSEP) const
{
    // The last two arguments change places: the interface has the number before the flag,
    // FContents the flag before the number. Both types convert into each other silently, so the
    // compiler need not report a mix-up.
    return FContents.EDIT_RecodeCodes(AContent, ADictionaryDesc, AUseTheSEP, ASEPDefWB);
}

void TDictionaryRegistrationServices::ValidateCodeSpell(TQuarvoEditSpellChecker& AEditSpellChecker,
                                                        const TTY_ValidInfo& AValidInfo) const
{
    FContents.ValidateCodeSpell(AEditSpellChecker, AValidInfo);
}

const IQuarvoDictionaryRegistration* TDictionaryRegistrationServices::LookupRegistration() const
{
    // Null when the lookup object is not a registration as well; each caller has to handle that.
    return dynamic_cast<const IQuarvoDictionaryRegistration*>(&FLookup);
}

QString TDictionaryRegistrationServices::DatabaseLoadError(const QString& Descriptor) const
{
    const IQuarvoDictionaryRegistration* reg = LookupRegistration();
    // The qualified name calls the interface's own answer directly. Without it the virtual call
    // would come back to this override and recurse without end. The two methods below do the same.
    return reg ? reg->DatabaseLoadError(Descriptor)
               : IQuarvoDictionaryRegistration::DatabaseLoadError(Descriptor);
}

bool TDictionaryRegistrationServices::LoadDictionaryByDescriptor(const QString& Descriptor) const
{
    const IQuarvoDictionaryRegistration* reg = LookupRegistration();
    return reg ? reg->LoadDictionaryByDescriptor(Descriptor)
               : IQuarvoDictionaryRegistration::LoadDictionaryByDescriptor(Descriptor);
}

QString
TDictionaryRegistrationServices::GetDictionary_ReloadTableStructureName(const QString& Descriptor) const
{
    const IQuarvoDictionaryRegistration* reg = LookupRegistration();
    return reg ? reg->GetDictionary_ReloadTableStructureName(Descriptor)
               : IQuarvoDictionaryRegistration::GetDictionary_ReloadTableStructureName(Descriptor);
}

void TDictionaryRegistrationServices::UnLoadDictionary(const QString& Descriptor) const
{
    if (const IQuarvoDictionaryRegistration* reg = LookupRegistration()) reg->UnLoadDictionary(Descriptor);
}

TInstalledDictionaryRegistration::TInstalledDictionaryRegistration(
    std::unique_ptr<TDictionaryRegistrationServices> Registration)
    : FRegistration(std::move(Registration))
{
    // The global pointer does not own the object, so it is taken from the member after the move;
    // the parameter is already empty here.
    SetQuarvoDictionaryRegistration(FRegistration.get());
}

TInstalledDictionaryRegistration::~TInstalledDictionaryRegistration()
{
    // Clears the pointer only while it is still this holder's, so that a registration installed
    // later stays in place. The body runs before FRegistration is freed, so the pointer is gone
    // before its object.
    if (QuarvoDictionaryRegistration() == FRegistration.get()) SetQuarvoDictionaryRegistration(nullptr);
}

std::unique_ptr<TInstalledDictionaryRegistration>
InstallQuarvoDictionaryRegistration(const IDictionaryLookup& Lookup,
                                    std::function<bool(const QString&)> IsSEP)
{
    // The caller has to keep the result: dropping it uninstalls the registration at once.
    return std::make_unique<TInstalledDictionaryRegistration>(
        std::make_unique<TDictionaryRegistrationServices>(Lookup, std::move(IsSEP)));
}
