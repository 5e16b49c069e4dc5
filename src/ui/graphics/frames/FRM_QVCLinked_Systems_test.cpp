// The measurement-programme quick setting over the data types of a
// database read back from its system tables: in the plain run on SQLite, in
// the server suites (quarvo_graphicframes_postgresql, ..._mariadb, ...: their filter
// "GraphicFramesSystems*.*" takes this suite too)
// against the server their fixture started.
#include "model/measurements/database/MeasurementsDatabaseTestSupport.h"

#include "graphics/quickview/Quarvo_GraphicsQuickViewClasses.h"
#include "graphics/quickview/TYClass_QVCClasses.h"
#include "model/measurements/model/TYClass_MesPrograms.h"
#include "ui/framework/edits/TQuarvoComboBox.h"
#include "ui/graphics/frames/FRM_QVCLinked.h"

#include <gtest/gtest.h>

namespace {

// The binary's server environment is registered by the object frames'
// database fixture compiled into it.
class GraphicFramesSystemsMesProgram : public MeasurementsDatabaseTesting::MeasurementsDatabaseSystems {
protected:
    void RegisterClasses() override
    {
        MeasurementsDatabaseTesting::MeasurementsDatabaseSystems::RegisterClasses();
        AddQuarvoGraphicsQuickViewClassRegistration();
        RegisterQuarvoClasses();
    }
};

QStringList Items(const QComboBox* Box)
{
    QStringList items;
    for (int i = 0; i < Box->count(); ++i)
        items << Box->itemText(i);
    return items;
}

// The programmes live in the system description: the database's system
// tables keep none, so a database's data type offers all parameters alone.
TEST_F(GraphicFramesSystemsMesProgram, MesProgramListsTheDatabasesRootDataTypesAndTheChosenOnesProgrammes)
{
    for (const char* name : {"Field", "Lab"})
        SystemType("W01")->MesPrograms()->AddClassToCollection<TYClass_MesProgram>()->SetName(
            QString::fromLatin1(name));
    ASSERT_TRUE(Add("W01"));
    ASSERT_TRUE(Add("C01"));
    Reopen();
    db->MEASUREMENTS_LoadSystemData();

    QuarvoPtr<TYClass_QVC_MesProgram> program = TY_Quarvo::CreateRoot<TYClass_QVC_MesProgram>();
    program->SetDatType(QStringLiteral("W01"));
    TYFRM_QVC_MesProgram frame;
    frame.Description = &Description();
    frame.SetPropertyClassObject(program.get(), nullptr);
    frame.SetupEdits();
    // Root data types only: C01's sub-types stay out.
    QStringList types = Items(frame.CBDatType);
    types.sort();
    EXPECT_EQ(types, (QStringList{"Type C01  [C01]", "Type W01  [W01]"}));
    EXPECT_EQ(frame.CBDatType->currentText(), QStringLiteral("Type W01  [W01]"));
    EXPECT_EQ(Items(frame.CBMesProgram), QStringList{"<All parameters>"});
    // Over the system description the same data type offers its programmes.
    frame.Description = system.get();
    frame.SetupEdits();
    EXPECT_EQ(Items(frame.CBMesProgram), (QStringList{"<All parameters>", "Field", "Lab"}));

    // Another database type is stored by its descriptor, its programme emptied.
    program->SetMesProgram(QStringLiteral("Lab"));
    frame.Description = &Description();
    frame.SetupEdits();
    emit frame.CBDatType->activated(frame.CBDatType->findText(QStringLiteral("Type C01  [C01]")));
    EXPECT_EQ(program->DatType(), QStringLiteral("C01"));
    EXPECT_EQ(program->MesProgram(), QString());
    EXPECT_EQ(Items(frame.CBMesProgram), QStringList{"<All parameters>"});
}

}  // namespace
