// Test helpers of the units: small catalogues made in the test, the shipped
// catalogue, the message boxes shown, and the real string resources with the
// class registry of the foundation for one test.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_QuarvoDialogs.h"
#include "foundation/resources/ResourcesTestSupport.h"
#include "foundation/units/TYClass_GUnitSystem.h"

#include <QStringList>

namespace UnitsTest {

struct UnitRow {
    const char* symbol;
    const char* russian;
    const char* name;  // English long name
    const char* expression;
};

inline TYClass_GUnitSystem_UnitsGroup* AddGroup(TYClass_GUnitSystem& Catalogue, const QString& EnglishName,
                                                std::initializer_list<UnitRow> Units)
{
    auto* group = Catalogue.UnitGroups()->AddClassToCollection<TYClass_GUnitSystem_UnitsGroup>();
    group->NameLocalizeStrings()->SetString(ystr_english, EnglishName);
    for (const UnitRow& row : Units) {
        auto* unit = group->Units()->AddClassToCollection<TYClass_GUnitSystem_Unit>();
        unit->SymbolLocalizeStrings()->SetString(ystr_german, QString::fromUtf8(row.symbol));
        unit->SymbolLocalizeStrings()->SetString(ystr_russian, QString::fromUtf8(row.russian));
        unit->NameLocalizeStrings()->SetString(ystr_english, QString::fromUtf8(row.name));
        unit->SetExpression(QString::fromUtf8(row.expression));
    }
    return group;
}

// Length and temperature units, and time in a group of its own.
inline QuarvoPtr<TYClass_GUnitSystem> SmallCatalogue()
{
    QuarvoPtr<TYClass_GUnitSystem> c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    AddGroup(*c, QStringLiteral("Length"),
             {{"m", "м", "metre", ""},
              {"km", "км", "kilometre", "1000*m"},
              {"mm", "", "millimetre", "m/1000"},
              {"µm", "", "micrometre", "mm/1000"},
              {"in", "", "inch", "0.0254*m"},
              {"ft", "", "foot", "12*in"}});
    AddGroup(*c, QStringLiteral("Temperature"),
             {{"K", "", "kelvin", ""}, {"°C", "", "degree Celsius", "MakeAffine(273.15,1)*K"}});
    AddGroup(*c, QStringLiteral("Time"), {{"s", "", "second", ""}});
    c->BuildUnitDict();
    return c;
}

inline QuarvoPtr<TYClass_GUnitSystem> ShippedCatalogue()
{
    QuarvoPtr<TYClass_GUnitSystem> c = TY_Quarvo::CreateRoot<TYClass_GUnitSystem>();
    c->LoadQuarvoClassFromFile(QStringLiteral(QUARVO_UNIT_CATALOGUE), true);
    return c;
}

inline QByteArray ShippedCatalogueBytes()
{
    QFile f(QStringLiteral(QUARVO_UNIT_CATALOGUE));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Records the message boxes instead of showing them.
class RecordingDialogs : public IQuarvoDialogs {
public:
    int ShowMessageDlgPos(const QString& Text, const QString& Caption, TQuarvoMsgDlgType,
                          TQuarvoMsgDlgButtons, int, qint32, int, int, TEW_PosType) override
    {
        Shown << Caption + QStringLiteral(": ") + Text;
        return mrOk;
    }
    QStringList Shown;

private:
    TQuarvoInstaller<IQuarvoDialogs*, IQuarvoDialogs*> FInstalled{QuarvoDialogs, SetQuarvoDialogs, this};
};

}  // namespace UnitsTest
