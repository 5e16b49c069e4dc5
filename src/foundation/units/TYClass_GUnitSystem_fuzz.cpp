// libFuzzer target of the unit-catalogue download (`make fuzz`): the
// catalogue comes from an update server. The input is what the server
// sent. It is taken over only when it reads as a catalogue file with its
// header and holds units; then it is saved and the saved file reads back to
// it. Anything else leaves the catalogue in use as it was and saves nothing.
#include "core/EQuarvoError.h"
#include "core/TQuarvoStream.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/units/TYClass_GUnitSystem.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray StreamBytes(TYClass_GUnitSystem& Catalogue)
{
    TQuarvoStream s;
    Catalogue.SaveQuarvoClassToStream(s);
    return s.Bytes();
}

QuarvoPtr<TYClass_GUnitSystem> InUse()
{
    auto c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    auto* group = c->UnitGroups()->AddClassToCollection<TYClass_GUnitSystem_UnitsGroup>();
    group->NameLocalizeStrings()->SetString(ystr_english, QStringLiteral("Length"));
    const char* const units[][2] = {{"m", ""}, {"km", "1000*m"}};
    for (const auto& u : units) {
        auto* unit = group->Units()->AddClassToCollection<TYClass_GUnitSystem_Unit>();
        unit->SymbolLocalizeStrings()->SetString(ystr_german, QString::fromUtf8(u[0]));
        unit->SetExpression(QString::fromUtf8(u[1]));
    }
    c->BuildUnitDict();
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool registered = [] {
        RegisterQuarvoFoundationClasses();
        SetUnitCatalogueUpdateServer(QStringLiteral("http://update.invalid"));
        return true;
    }();
    (void)registered;
    const QByteArray sent(reinterpret_cast<const char*>(data), qsizetype(size));
    SetUnitCatalogueFetch([&sent](const QString&, QByteArray& Data, QStringList&) {
        Data = sent;
        return true;
    });
    QTemporaryDir dir;
    if (!dir.isValid()) return 0;
    const QString folder = dir.path() + QLatin1Char('/');
    QuarvoPtr<TYClass_GUnitSystem> catalogue = InUse();
    const QByteArray before = StreamBytes(*catalogue);
    if (!catalogue->TryDownloadAndSave(folder)) {
        if (StreamBytes(*catalogue) != before || QFile::exists(folder + UnitCatalogueFileName))
            __builtin_trap();
        return 0;
    }
    if (!catalogue->HasUnitDefinitions()) __builtin_trap();
    auto saved = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    saved->LoadQuarvoClassFromFile(folder + UnitCatalogueFileName, true);  // must not raise
    if (StreamBytes(*saved) != StreamBytes(*catalogue)) __builtin_trap();
    catalogue->GetDestinationDecimals(QStringLiteral("m"), QStringLiteral("km"), 2);
    return 0;
}
