// Test helpers of the tables library: a fixture with the message texts, a
// fresh class registry holding the foundation's and this library's classes
// and the program's default format settings; a dictionary registration with
// small dictionaries made in the test; and a small unit catalogue installed
// as the global one.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TQuarvoStream.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/IQuarvoDictionaryRegistration.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "foundation/units/TYClass_GUnitSystem.h"

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace TablesTest {

class TablesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterQuarvoValueListClasses();
        RegisterQuarvoFoundationClasses();
        RegisterQuarvoTablesClasses();
    }

    // The object written to the object stream and read back into a new one.
    template <class T>
    static QuarvoPtr<T> StreamCopy(T& Object)
    {
        TQuarvoStream s;
        Object.SaveQuarvoClassToStream(s);
        s.SetPosition(0);
        QuarvoPtr<T> copy = TY_Quarvo::CreateRoot<T>();
        copy->LoadQuarvoClassFromStream(s);
        return copy;
    }

    TestResourceTable FTexts;
    ScopedClassRegistry FRegistry;

private:
    struct FormatGuard {
        TQuarvoFormatSettings Saved = QuarvoFormatSettings();
        FormatGuard() { SetQuarvoFormatSettings(TQuarvoFormatSettings()); }
        ~FormatGuard() { SetQuarvoFormatSettings(Saved); }
    } FFormat;
};

// ---- Dictionaries ------------------------------------------------------------------------

class FakeCode : public IQuarvoDictionaryCode {
public:
    FakeCode(QString Code, QString DefaultLong, QString InputLong, QString NormText)
        : FCode(std::move(Code)), DefaultLong(std::move(DefaultLong)), InputLong(std::move(InputLong)),
          NormText(std::move(NormText))
    {
    }
    QString Code() const override { return FCode; }
    QString TranslationInputLong() const override { return InputLong.isEmpty() ? DefaultLong : InputLong; }

    QString FCode, DefaultLong, InputLong, NormText;
};

// A dictionary of codes with their default long, input long and norm texts.
class FakeDictionary : public IQuarvoDictionary {
public:
    bool Recode = false;
    qint32 BreakProzent = 60;
    std::vector<std::unique_ptr<FakeCode>> Codes;

    FakeDictionary& Add(const QString& Code, const QString& DefaultLong, const QString& InputLong = QString(),
                        const QString& NormText = QString())
    {
        Codes.push_back(std::make_unique<FakeCode>(Code, DefaultLong, InputLong, NormText));
        return *this;
    }
    const FakeCode* Find(const QString& Code, bool IgnoreCase) const
    {
        for (const auto& c : Codes)
            if (c->FCode.compare(Code, IgnoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
                return c.get();
        return nullptr;
    }

    bool UseRecode() const override { return Recode; }
    qint32 PARAMS_GetBreakProzent() const override { return BreakProzent; }
    QString SEARCH_DefaultLong(const QString& Code, bool IgnoreCase) const override
    {
        const FakeCode* c = Find(Code, IgnoreCase);
        return c ? c->DefaultLong : QString();
    }
    bool SEARCH_InputLong(const QString& Code, QString& LongText) const override
    {
        const FakeCode* c = Find(Code, false);
        LongText = c ? c->TranslationInputLong() : QString();
        return !LongText.isEmpty();
    }
    bool SEARCH_CodeStringByInputLong(const QString& InputLong, const QString&, bool& EmptyClass,
                                      QString& CodeString) const override
    {
        EmptyClass = false;
        CodeString.clear();
        if (InputLong.isEmpty()) return false;
        for (const auto& c : Codes)
            if (c->DefaultLong == InputLong || c->InputLong == InputLong) {
                CodeString = c->FCode;
                return true;
            }
        return false;
    }
    QString TRANSLATE_MultiCodeInputContent(const QString& Content) const override
    {
        QStringList out;
        for (const QString& part : Content.split(QLatin1Char(','))) {
            const QString item = part.trimmed();
            if (item.isEmpty()) continue;
            const FakeCode* c = Find(item, false);
            out << (c ? c->TranslationInputLong() : item);
        }
        return out.join(QStringLiteral(", "));
    }
    bool SEARCH_CODEExistExt(const QString& Code, QString& ExtensionInfo,
                             const TDictionaryQueryRestriction&) const override
    {
        ExtensionInfo.clear();
        return Find(Code, false) != nullptr;
    }
    const IQuarvoDictionaryCode* SEARCH_SearchCode(const QString& Code, bool IgnoreCase) const override
    {
        return Find(Code, IgnoreCase);
    }
    const IQuarvoDictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& Text) const override
    {
        if (Text.isEmpty()) return nullptr;
        for (const auto& c : Codes)
            if (c->NormText == Text) return c.get();
        return nullptr;
    }
    void GetDefaultLongs(TDictionaryLongItems& List, TDictionaryBuildListOptions Options, qint32,
                         const TDictionaryQueryRestriction&) const override
    {
        List.clear();
        if (Options & DictionaryBuildListOption(dicblo_AddEmptyEntry)) List.append({QString(), nullptr});
        for (const auto& c : Codes)
            List.append({c->DefaultLong, c.get()});
    }
};

// Dictionaries by descriptor, installed as the registration while it lives.
// ValidateDictionary accepts an empty content and a content whose codes
// (comma-separated for check type 2) are all in the dictionary; check types
// 3 and 4 take the content as a long text. A refusal leaves the message
// "not in <descriptor>".
class FakeDictionaryRegistration : public IQuarvoDictionaryRegistration {
public:
    FakeDictionary& Add(const QString& Descriptor)
    {
        auto& d = FDictionaries[Descriptor.toUpper()];
        if (!d) d = std::make_shared<FakeDictionary>();
        return *d;
    }
    // Known but not usable (for example a database dictionary whose load failed).
    QStringList Unusable;
    mutable QList<int> CheckTypes;
    // Descriptors whose registration items mark them as SEP dictionaries.
    QStringList SEPDescriptors;
    // One line per translation asked for: content, descriptor, language,
    // kind, options, SEP rules and SEP part, joined by "|".
    mutable QStringList Translations;
    // The translation of a code; a content without one comes back unchanged.
    QMap<QString, QString> TranslatedTexts;

    IQuarvoDictionary* GetDictionaryByDescriptor(const QString& Descriptor) const override
    {
        auto it = FDictionaries.find(Descriptor.toUpper());
        return it == FDictionaries.end() ? nullptr : it->get();
    }
    bool CanUseDictionary(const QString& Descriptor) const override
    {
        return GetDictionaryByDescriptor(Descriptor) && !Unusable.contains(Descriptor, Qt::CaseInsensitive);
    }
    bool RegistrationItemIsSEP(const QString& Descriptor) const override
    {
        return SEPDescriptors.contains(Descriptor, Qt::CaseInsensitive);
    }
    QString TRANSLATE_Content(const QString& AContent, const QString& ADictionaryDesc,
                              quint8 ATranslateLanguage, TWB_WhatText ATranslateType,
                              TSVO_TransOpts ATranslateOptions, bool AUseTheSEP,
                              qint32 ASEPDefWB) const override
    {
        Translations << QStringList{AContent,
                                    ADictionaryDesc,
                                    QString::number(ATranslateLanguage),
                                    QString::number(int(ATranslateType)),
                                    QString::number(ATranslateOptions),
                                    AUseTheSEP ? QStringLiteral("sep") : QStringLiteral("-"),
                                    QString::number(ASEPDefWB)}
                            .join(QLatin1Char('|'));
        return TranslatedTexts.value(AContent, AContent);
    }
    bool ValidateDictionary(int CheckType, const QString& Content, TTY_ValidInfo& ValidInfo) const override
    {
        CheckTypes << CheckType;
        ValidInfo.ErrorMessage.clear();
        ValidInfo.IsValid = true;
        if (Content.isEmpty()) return true;
        const auto* d = static_cast<FakeDictionary*>(GetDictionaryByDescriptor(ValidInfo.InFieldDictionary));
        bool ok = d != nullptr;
        if (ok && (CheckType == 3 || CheckType == 4)) {
            bool emptyClass = false;
            QString code;
            ok = d->SEARCH_CodeStringByInputLong(Content, QString(), emptyClass, code);
        } else if (ok) {
            const QStringList codes = CheckType == 2 ? Content.split(QLatin1Char(',')) : QStringList{Content};
            for (const QString& c : codes)
                ok = ok && d->Find(c.trimmed(), false);
        }
        if (!ok) {
            ValidInfo.IsValid = false;
            ValidInfo.ErrorMessage = QStringLiteral("not in ") + ValidInfo.InFieldDictionary;
        }
        return ok;
    }

private:
    QMap<QString, std::shared_ptr<FakeDictionary>> FDictionaries;
    TQuarvoInstaller<const IQuarvoDictionaryRegistration*, const IQuarvoDictionaryRegistration*> FInstalled{
        QuarvoDictionaryRegistration, SetQuarvoDictionaryRegistration, this};
};

// ---- Units ------------------------------------------------------------------------------------

// A catalogue of length and volume units installed as the global catalogue
// while it lives (written to a temporary CONFIG folder and loaded as the
// start-up loads it).
class ScopedUnitCatalogue {
public:
    ScopedUnitCatalogue()
    {
        QuarvoPtr<TYClass_GUnitSystem> c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
        AddGroup(*c, QStringLiteral("Length"),
                 {{"m", ""}, {"cm", "m/100"}, {"mm", "m/1000"}, {"in", "0.0254*m"}, {"ft", "12*in"}});
        AddGroup(*c, QStringLiteral("Volume"), {{"m³", "m^3"}, {"ft³", "ft^3"}});
        AddGroup(*c, QStringLiteral("Temperature"), {{"K", ""}, {"°C", "MakeAffine(273.15,1)*K"}});
        c->SaveQuarvoClassToFile(FDir.path() + QLatin1Char('/') + UnitCatalogueFileName);
        CreateQuarvoGUnitSystem(FDir.path() + QLatin1Char('/'));
    }

private:
    struct Row {
        const char* Symbol;
        const char* Expression;
    };
    static void AddGroup(TYClass_GUnitSystem& Catalogue, const QString& Name,
                         std::initializer_list<Row> Units)
    {
        auto* group = Catalogue.UnitGroups()->AddClassToCollection<TYClass_GUnitSystem_UnitsGroup>();
        group->NameLocalizeStrings()->SetString(ystr_english, Name);
        for (const Row& row : Units) {
            auto* unit = group->Units()->AddClassToCollection<TYClass_GUnitSystem_Unit>();
            unit->SymbolLocalizeStrings()->SetString(ystr_german, QString::fromUtf8(row.Symbol));
            unit->NameLocalizeStrings()->SetString(ystr_english, QString::fromUtf8(row.Symbol));
            unit->SetExpression(QString::fromUtf8(row.Expression));
        }
    }
    QTemporaryDir FDir;
    TQuarvoCreated FCatalogue{FreeQuarvoGUnitSystem};
};

}  // namespace TablesTest
