// Coded contents in one run: 100,000 layer descriptions of 3-6 codes with
// numbers and marks, in a 5,000-code dictionary among 300 loaded ones,
// through TRANSLATE_Content in norm and in long texts, against the same
// contents split on the delimiters and looked up in a QHash; and the SEP3
// text of the same descriptions against the cutter's walk over them. Prints
// ns per content and the ratios.
#include "core/QuarvoMemory.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/dictionaries/TDictionaryCodedContents.h"
#include "model/dictionaries/TDictionaryLookup.h"
#include "model/dictionaries/TDictionaryParseHelper.h"
#include "model/dictionaries/TYClass_Dictionary.h"
#include "model/dictionaries/TYClass_DictionaryCode.h"
#include "model/dictionaries/TYClass_DictionaryCodes.h"
#include "model/dictionaries/TYClass_DictionaryDescription.h"
#include "model/dictionaries/TYClass_DictionaryParams.h"
#include "model/dictionaries/sep3/TQuarvoTreeSEP3.h"

#include <QHash>
#include <QRegularExpression>

#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

namespace {

const bool gAllocatorTuned = (SetupQuarvoMemoryAllocator(), true);

constexpr int BenchCodes = 5000;
constexpr int BenchDictionaries = 300;
constexpr int BenchContents = 100000;

QString BenchCode(int I)
{
    // Letters only, so that a trailing digit is always a number.
    QString c;
    for (int n = I + 1; n > 0; n /= 26)
        c += QChar(u'a' + n % 26);
    return c + QStringLiteral("x");
}

QuarvoPtr<TYClass_Dictionary> BenchDictionary(const QString& Descriptor, int Codes, quint32 Options)
{
    auto dic = TY_Quarvo::CreateRoot<TYClass_Dictionary>();
    dic->Description()->SetDescriptor(Descriptor);
    dic->Description()->SetClassLanguage(1);
    dic->Description()->SetOptions(Options);
    dic->Description()->SetDelimiters(QStringLiteral(",;()-"));
    for (int i = 0; i < Codes; ++i) {
        auto* code = dic->Codes()->AddClassToCollection<TYClass_DictionaryCode>();
        code->SetCode(BenchCode(i));
        code->SetDefaultLong(QStringLiteral("long text ") + QString::number(i));
        code->SetDefaultNormText(QStringLiteral("N") + QString::number(i));
        code->CodeTypes()->Types()->AddID(1);
    }
    for (int n = 1; n <= 5; ++n) {
        auto* p = dic->Params()->AddClassToCollection<TYClass_DictionaryParam>();
        p->SetParamName(QStringLiteral("$TRNUMB") + QString::number(n));
        auto* def = p->ParamDefs()->LanguageCodeDefNeeded(0);
        def->SetContent(QString::number(n * 10));
        def->SetNorm(QStringLiteral("(") + QString::number(n) + u')');
    }
    dic->PARAMS_PrepareAllowedNumbers();
    dic->REFRESH_CodesRuntimes();
    return dic;
}

template <class F>
double NsPerContent(const std::vector<QString>& Contents, F&& Work)
{
    size_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const QString& c : Contents)
        sink += size_t(Work(c).size());
    const auto end = std::chrono::steady_clock::now();
    if (sink == 0) std::printf("(empty results)\n");
    return std::chrono::duration<double, std::nano>(end - start).count() / double(Contents.size());
}

}  // namespace

int main()
{
    (void)gAllocatorTuned;
    AddQuarvoValueListClassRegistration();
    AddQuarvoFoundationClassRegistration();
    AddQuarvoTablesClassRegistration();
    AddQuarvoDictionariesClassRegistration();
    RegisterQuarvoCoreClasses();

    std::vector<QuarvoPtr<TYClass_Dictionary>> owned;
    TDictionaryListLookup lookup;
    for (int i = 0; i < BenchDictionaries - 2; ++i) {
        owned.push_back(BenchDictionary(QStringLiteral("OTHER%1").arg(i), 20, 0));
        lookup.Add(owned.back().get());
    }
    owned.push_back(BenchDictionary(QStringLiteral("PETRO"), BenchCodes, 0));
    lookup.Add(owned.back().get());
    owned.push_back(BenchDictionary(QStringLiteral("S3PETRO"), BenchCodes, 1u << dico_IsSEP3));
    lookup.Add(owned.back().get());

    std::mt19937 random(7);
    std::uniform_int_distribution<int> codeOf(0, BenchCodes - 1), countOf(3, 6), extra(0, 9);
    const QString delimiters = QStringLiteral(",,,-;");
    std::vector<QString> contents;
    contents.reserve(BenchContents);
    for (int i = 0; i < BenchContents; ++i) {
        QString c;
        const int n = countOf(random);
        for (int k = 0; k < n; ++k) {
            if (k) c += delimiters.at(extra(random) % delimiters.size());
            c += BenchCode(codeOf(random));
            const int e = extra(random);
            if (e < 3)
                c += QString::number(e + 2);
            else if (e == 3)
                c += u'?';
        }
        contents.push_back(c);
    }
    QHash<QString, QString> norms, longs;
    for (int i = 0; i < BenchCodes; ++i) {
        norms.insert(BenchCode(i), QStringLiteral("N") + QString::number(i));
        longs.insert(BenchCode(i), QStringLiteral("long text ") + QString::number(i));
    }
    const QRegularExpression split(QStringLiteral("[,;()\\-]"));

    const TDictionaryCodedContents translator(lookup);
    const QString petro = QStringLiteral("PETRO"), sep3 = QStringLiteral("S3PETRO");
    const double din = NsPerContent(contents, [&](const QString& c) {
        return translator.TRANSLATE_Content(c, petro, 0, TWB_WhatText::DIN, 0);
    });
    const double lng = NsPerContent(contents, [&](const QString& c) {
        return translator.TRANSLATE_Content(c, petro, 0, TWB_WhatText::Klartext, 0);
    });
    auto reference = [&](const QHash<QString, QString>& Texts) {
        return [&](const QString& c) {
            QString out;
            for (const QString& part : c.split(split, Qt::SkipEmptyParts)) {
                QString code = part;
                while (!code.isEmpty() && (code.back().isDigit() || code.back() == u'?'))
                    code.chop(1);
                out += Texts.value(code, part);
                out += u',';
            }
            return out;
        };
    };
    const double refDin = NsPerContent(contents, reference(norms));
    const double refLong = NsPerContent(contents, reference(longs));
    const double sep3Text = NsPerContent(contents, [&](const QString& c) {
        return SEP3_Translate(lookup, sep3, false, c, 0, TWB_WhatText::Klartext, false, false);
    });
    const double cutterWalk = NsPerContent(contents, [&](const QString& c) {
        TDictionaryParseHelper cutter(c, sep3, false, 0, lookup);
        QString out;
        for (;;) {
            cutter.NextCut();
            if (cutter.CutCode <= dck_OpenText) break;
            out += cutter.CutTeil;
        }
        return out;
    });
    std::printf("TRANSLATE_Content DIN        %8.0f ns/content\n", din);
    std::printf("split + QHash norm texts     %8.0f ns/content   ratio %.2f\n", refDin, din / refDin);
    std::printf("TRANSLATE_Content long texts %8.0f ns/content\n", lng);
    std::printf("split + QHash long texts     %8.0f ns/content   ratio %.2f\n", refLong, lng / refLong);
    std::printf("SEP3 Translate               %8.0f ns/content\n", sep3Text);
    std::printf("cutter walk                  %8.0f ns/content   ratio %.2f\n", cutterWalk,
                sep3Text / cutterWalk);
    return 0;
}
