// What the tests of the measurement definition frames share: the classes
// registered, a configuration in a temporary folder (system-edit mode on),
// and a small system description: the data type "W01" with the groups
// "G01" (NO3 number, PH number) and "G02" (NOTE text with a dictionary), a
// sub data type "W0S", and the measuring-point types BRG, FIL and PRB of
// which FIL allows "W01".
#pragma once

#include "core/TY_ClassIDTable.h"
#include "core/TY_SmallRecords.h"
#include "core/TY_ValueLists.h"
#include "core/testsupport/CoreTestSupport.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "model/measurements/import/Quarvo_MeasurementsImportClasses.h"
#include "model/measurements/model/Quarvo_MeasurementsClasses.h"
#include "model/measurements/model/TYClass_MeasurementDataType.h"
#include "model/measurements/model/TYClass_MeasurementDataTypes.h"
#include "model/measurements/model/TYClass_MeasurementDescription.h"
#include "model/measurements/model/TYClass_MeasurementInvType.h"
#include "model/measurements/model/TYClass_MeasurementParameterGroup.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace MeasurementDefsTest {

// Builds everything in the constructor instead of SetUp, so that the constructor of a derived
// fixture can already use the configuration, System and DT.
class TMeasurementDefsFixture : public ::testing::Test {
protected:
    TMeasurementDefsFixture()
    {
        // All classes are registered before the configuration and the first model object are
        // created.
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoMeasurementsModelClassRegistration();
        AddQuarvoMeasurementsImportClassRegistration();
        RegisterQuarvoCoreClasses();
        CreateQuarvoConfig(Dir.path() + QLatin1Char('/'));
        // Works on the configuration and so has to follow CreateQuarvoConfig.
        SetSystemEdit(true);
        System = TY_Quarvo::CreateRoot<TYClass_MeasurementDescription>();
        // Only the first row names std::tuple; the type of the others follows from it. The number
        // goes into the options of the type: 1 for BRG, 2 for FIL, 3 for PRB.
        for (auto [desc, name, kind] :
             {std::tuple{"BRG", "Borehole", 1}, {"FIL", "Filter", 2}, {"PRB", "Sample", 3}}) {
            auto* type = System->InvTypes()->AddClassToCollection<TYClass_MeasurementInvType>();
            type->SetDescriptor(QString::fromLatin1(desc));
            type->SetOptions(quint32(kind));
            type->DisplayName_LocalizeStrings()->SetupNew(QString::fromLatin1(name));
        }
        DT = System->DataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        DT->SetDescriptor(QStringLiteral("W01"));
        DT->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water"));
        // The first call for a group creates it, so G01 is made here and taken again for PH, while
        // NOTE creates G02. The IDs are fixed, which lets tests tell these parameters from newly
        // added ones.
        AddParam(*DT, "G01", "NO3", "N", 10, 2, "Nitrate", 120);
        AddParam(*DT, "G01", "PH", "N", 10, 2, "pH value", 121);
        AddParam(*DT, "G02", "NOTE", "C", 50, 0, "Note", 122);
        // W0S hangs in a data type group below W01, not beside it in the list of System, and gets
        // no parameters of its own.
        auto* group =
            DT->MeasurementDataTypeGroups()->AddClassToCollection<TYClass_MeasurementDataTypeGroup>();
        Sub = group->MeasurementDataTypes()->AddClassToCollection<TYClass_MeasurementDataType>();
        Sub->SetDescriptor(QStringLiteral("W0S"));
        Sub->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Water part"));
        // Comes after the loop because it needs FIL to exist. BRG and PRB are left without W01, so
        // tests have types of both kinds.
        System->InvTypes()->FindInvType(QStringLiteral("FIL"))->DataTypes()->AddString(QStringLiteral("W01"));
    }
    // The body runs before the members are destroyed: the configuration goes while System and the
    // temporary folder still exist.
    ~TMeasurementDefsFixture() override { FreeQuarvoConfig(); }

    // Needs an existing configuration, so it may be called only between the constructor's
    // CreateQuarvoConfig and the destructor.
    static void SetSystemEdit(bool Value) { QuarvoConfig()->ConfigSystem()->SetSystemEdit(Value); }

    // Finds or creates the group by its descriptor and appends the field there, so repeated calls
    // with one group name fill one group. The returned field belongs to the group's list; the
    // caller must not delete it.
    static TYClass_FieldDef* AddParam(TYClass_MeasurementDataType& DataType, const char* Group,
                                      const char* Name, const char* Type, int Length, int Decimals,
                                      const char* Long, quint32 ID)
    {
        TYClass_MeasurementParameterGroups* groups = DataType.MeasurementParameterGroups();
        TYClass_MeasurementParameterGroup* g = groups->GROUPS_FindGroup(QString::fromLatin1(Group));
        if (!g) {
            g = groups->AddClassToCollection<TYClass_MeasurementParameterGroup>();
            g->SetDescriptor(QString::fromLatin1(Group));
            // A new group gets a display name made from its descriptor, "Group G01" for G01.
            g->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Group ") + QString::fromLatin1(Group));
        }
        TYClass_FieldDef* f = g->ParamDefs()->AddField(QString::fromLatin1(Name), QString::fromLatin1(Type),
                                                       Length, Decimals, QString::fromLatin1(Long));
        f->SetField_Grp(QString::fromLatin1(Group));
        // Read after AddField, so the new field is already counted: NO3 gets 1 and PH 2 in G01,
        // and NOTE starts again with 1 in G02.
        f->SetField_Cnt(quint16(g->ParamCount()));
        f->SetParam_ID(ID);
        // The field was added to the group directly, so the data type has to be told after each
        // addition.
        DataType.MESPARAM_Changed();
        return f;
    }

    // Searches W01 only, not the sub data type; nullptr when there is no such group, which tests
    // also use to check that a group was added.
    TYClass_MeasurementParameterGroup* Group(const char* Desc) const
    {
        return DT->MeasurementParameterGroups()->GROUPS_FindGroup(QString::fromLatin1(Desc));
    }
    TYClass_MeasurementInvType* InvType(const char* Desc) const
    {
        return System->InvTypes()->FindInvType(QString::fromLatin1(Desc));
    }

    // Members are destroyed from the bottom up, so System is released before the folder and the
    // class registry. Keep these two above it.
    ScopedClassRegistry Registry;
    QTemporaryDir Dir;
    QuarvoPtr<TYClass_MeasurementDescription> System;
    // DT and Sub point into System, which owns them; they must not be used after a test has
    // removed the data type concerned.
    TYClass_MeasurementDataType* DT = nullptr;
    TYClass_MeasurementDataType* Sub = nullptr;
    RecordingDialogs Messages;
};

}  // namespace MeasurementDefsTest
