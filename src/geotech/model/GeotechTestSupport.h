// Test helpers of the geotechnical input properties: a fixture with the
// message texts, a fresh class registry holding this library's classes and
// those below it, the program's default format settings, and a small
// configuration (units, unit systems, input properties) installed as the
// configuration the values look up; builders of numeric and text
// definitions and of value sets prepared from them.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValidInfo.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/helpers/Quarvo_FormatSettings.h"
#include "geotech/model/IQuarvoMorvelConfigLookup.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/TYClass_InputPropertiesValues.h"
#include "geotech/model/TYClass_InputProperty.h"
#include "geotech/model/TYClass_InputPropertyDefs.h"
#include "geotech/model/TYClass_InputPropertyValue.h"
#include "geotech/model/TYClass_Morvel_Units.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <gtest/gtest.h>
#include <memory>

namespace GeotechTest {

// The configuration of the tests: a root holding the unit configuration
// and the input properties, as the geotechnical configuration holds them,
// and references to them.
class TestConfig : public TY_Quarvo {
    QUARVO_CLASS(TestConfig, TY_Quarvo)
    void InitProperties() override
    {
        inherited::InitProperties();
        InitQuarvoClass<TYClass_Morvel_UnitConfig>(1);
        InitQuarvoClass<TYClass_InputProperties>(2);
        InitQuarvoClass<TYClass_InputPropertyRefs>(3);
    }
    TYClass_Morvel_UnitConfig* UnitConfig() const
    {
        return static_cast<TYClass_Morvel_UnitConfig*>(GetChild(1));
    }
    TYClass_InputProperties* Properties() const { return static_cast<TYClass_InputProperties*>(GetChild(2)); }
    // References as an analysis of the configuration holds them.
    TYClass_InputPropertyRefs* Refs() const { return static_cast<TYClass_InputPropertyRefs*>(GetChild(3)); }
};

inline const QString KPa = QStringLiteral("{11111111-0000-0000-0000-00000000000A}");
inline const QString MPa = QStringLiteral("{11111111-0000-0000-0000-00000000000B}");
inline const QString Metre = QStringLiteral("{11111111-0000-0000-0000-00000000000C}");
inline const QString SystemSI = QStringLiteral("{22222222-0000-0000-0000-000000000001}");
inline const QString SystemMPa = QStringLiteral("{22222222-0000-0000-0000-000000000002}");

class GeotechFixture : public ::testing::Test {
protected:
    GeotechFixture()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoGeotechClassRegistration();
        RegisterQuarvoCoreClasses();
        TYClass_Morvel_Units* units = Config->UnitConfig()->MorvelUnits();
        AddUnit(*units, KPa, "Kilopascal", "kPa");
        AddUnit(*units, MPa, "Megapascal", "MPa");
        AddUnit(*units, Metre, "Metre", "m");
        TYClass_Morvel_UnitSystem* si = Config->UnitConfig()->MorvelUnitSystems()->AddUnitSystem();
        si->SetGUID(SystemSI);
        si->SetName(QStringLiteral("SI"));
        TYClass_Morvel_UnitSystem* mpa = Config->UnitConfig()->MorvelUnitSystems()->AddUnitSystem();
        mpa->SetGUID(SystemMPa);
        mpa->SetName(QStringLiteral("MPa system"));
    }

    static void AddUnit(TYClass_Morvel_Units& Units, const QString& GUID, const char* Long, const char* Short)
    {
        TYClass_Morvel_Unit* unit = Units.AddUnit();
        unit->SetGUID(GUID);
        unit->SetLongName(QString::fromUtf8(Long));
        unit->SetShortName(QString::fromUtf8(Short));
    }

    // A numeric property of the configuration: constant, list and range
    // allowed, its main definition in Unit with the decimals and default.
    TYClass_InputProperty* Numeric(const char* Macro, const char* Description, int Decimals = 2,
                                   double Default = 0, const QString& Unit = QString())
    {
        TYClass_InputProperty* p = Config->Properties()->AddProperty();
        p->SetMacroName(QString::fromUtf8(Macro));
        p->SetDescription(QString::fromUtf8(Description));
        p->SetPropertyType(iptp_numeric);
        TYClass_InputPropertyNumeric* n = p->NumericDefinitions();
        n->SetDecimals(quint8(Decimals));
        n->SetDefaultValue(Default);
        n->SetPropertyUnitGUID(Unit);
        n->SetAllowInputTypeList(true);
        n->SetAllowInputTypeIncrement(true);
        return p;
    }
    TYClass_InputProperty* Text(const char* Macro, const char* Description)
    {
        TYClass_InputProperty* p = Config->Properties()->AddProperty();
        p->SetMacroName(QString::fromUtf8(Macro));
        p->SetDescription(QString::fromUtf8(Description));
        p->PrepareStringEnumInput(true);
        p->StringDefinitions()->SetPropertyType(tipt_Simple);
        return p;
    }

    // A set prepared from every definition of the configuration.
    QuarvoPtr<TYClass_InputPropertiesValues> PreparedSet(const QString& UnitSystem = QString()) const
    {
        auto set = TY_Quarvo::CreateRoot<TYClass_InputPropertiesValues>();
        set->PrepareFromConfig(Config->Properties(), nullptr, {}, UnitSystem);
        return set;
    }
    // The value of a prepared set for the property.
    static TYClass_InputPropertyValue* ValueOf(const TYClass_InputPropertiesValues& Set,
                                               const TYClass_InputProperty* Property)
    {
        return Set.GetPropertyValueByGUID(Property->PropertyGUID());
    }
    // The validity message of a value (empty when valid).
    static QString Message(TYClass_InputPropertyValue& Value, bool WithShowMessage = false)
    {
        TTY_ValidInfo info;
        info.WithShowMessage = WithShowMessage;
        return Value.ClassIsValid(&Value, info) ? QString() : info.ErrorMessage;
    }

    TestResourceTable FTexts;
    ScopedClassRegistry FRegistry;
    QuarvoPtr<TestConfig> Config = TY_Quarvo::CreateRoot<TestConfig>();
    TQuarvoMorvelConfigLookup Lookup{Config.get(), Config->UnitConfig(), Config->Properties()};

private:
    struct FormatGuard {
        TQuarvoFormatSettings Saved = QuarvoFormatSettings();
        FormatGuard() { SetQuarvoFormatSettings(TQuarvoFormatSettings()); }
        ~FormatGuard() { SetQuarvoFormatSettings(Saved); }
    } FFormat;
    TQuarvoInstaller<const IQuarvoMorvelConfigLookup*, const IQuarvoMorvelConfigLookup*> FInstalled{
        QuarvoMorvelConfigLookup, SetQuarvoMorvelConfigLookup, &Lookup};
};

// The message a value gives: its display name, ":", two line breaks, the text.
inline QString ValueMessage(const QString& DisplayName, const QString& Text)
{
    return DisplayName + QStringLiteral(":\r\n\r\n") + Text;
}

}  // namespace GeotechTest
