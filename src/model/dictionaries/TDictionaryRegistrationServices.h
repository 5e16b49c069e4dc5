// The tables' dictionary registration over the loaded dictionaries: the
// field definitions, records and conditions reach translation, recoding,
// validation and spell marks through it. The start-up installs it.
#pragma once

#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "model/dictionaries/TDictionaryCodedContents.h"

#include <functional>
#include <memory>

class IDictionaryLookup;

class TDictionaryRegistrationServices : public IQuarvoDictionaryRegistration {
public:
    // IsSEP answers whether the registration item of a descriptor follows
    // the SEP rules; none means no item does.
    explicit TDictionaryRegistrationServices(const IDictionaryLookup& Lookup,
                                             std::function<bool(const QString&)> IsSEP = {});

    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& Descriptor) const override;
    bool CanUseDictionary(const QString& Descriptor) const override;
    bool ValidateDictionary(int CheckType, const QString& Content, TTY_ValidInfo& ValidInfo) const override;
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                              quint8 ATranslateLanguage, TWB_WhatText ATranslateType,
                              TSVO_TransOpts ATranslateOptions, bool AUseTheSEP,
                              qint32 ASEPDefWB) const override;
    bool RegistrationItemIsSEP(const QString& Descriptor) const override;
    QString EDIT_RecodeCodes(const QString& AContent, const QString& ADictionaryDesc, qint32 ASEPDefWB,
                             bool AUseTheSEP) const override;
    void ValidateCodeSpell(TQuarvoEditSpellChecker& AEditSpellChecker,
                           const TTY_ValidInfo& AValidInfo) const override;
    // Asked of the lookup when it is a registration itself (the global
    // one); else the interface's answers (nothing loads).
    QString DatabaseLoadError(const QString& Descriptor) const override;
    bool LoadDictionaryByDescriptor(const QString& Descriptor) const override;
    QString GetDictionary_ReloadTableStructureName(const QString& Descriptor) const override;
    void UnLoadDictionary(const QString& Descriptor) const override;

    const TDictionaryCodedContents& Contents() const { return FContents; }

private:
    const IQuarvoDictionaryRegistration* LookupRegistration() const;

    const IDictionaryLookup& FLookup;
    TDictionaryCodedContents FContents;
    std::function<bool(const QString&)> FIsSEP;
};

// Installs the registration as the tables' one; it stays installed while the
// returned holder lives and is uninstalled when the holder is freed.
class TInstalledDictionaryRegistration {
public:
    explicit TInstalledDictionaryRegistration(std::unique_ptr<TDictionaryRegistrationServices> Registration);
    ~TInstalledDictionaryRegistration();
    TInstalledDictionaryRegistration(const TInstalledDictionaryRegistration&) = delete;
    TInstalledDictionaryRegistration& operator=(const TInstalledDictionaryRegistration&) = delete;
    TDictionaryRegistrationServices& Registration() const { return *FRegistration; }

private:
    std::unique_ptr<TDictionaryRegistrationServices> FRegistration;
};

// The start-up's step: the registration over the loaded dictionaries.
std::unique_ptr<TInstalledDictionaryRegistration>
InstallQuarvoDictionaryRegistration(const IDictionaryLookup& Lookup,
                                    std::function<bool(const QString&)> IsSEP = {});
