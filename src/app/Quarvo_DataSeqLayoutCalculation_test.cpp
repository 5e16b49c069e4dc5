// The layout calculations of the object data editor's data sequences, as
// the program installs them: the layout file is loaded into a document of
// its own, its first single-object frame takes the editor's object for the
// calculation and lets go of it again, and a file that cannot be loaded
// fails naming it.
#include "app/AppTestSupport.h"
#include "app/Quarvo_DataSeqLayoutCalculation.h"
#include "core/EQuarvoError.h"
#include "graphics/document/TYClass_Graphic.h"
#include "graphics/document/frames/TYClass_ObjectFrames.h"
#include "model/objects/TY_QuarvoObject.h"
#include "model/objects/TY_QuarvoObjectParams.h"
#include "ui/editors/object/QuarvoDataSeqLayoutCalculation.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DataSeqLayoutCalculation, TheProgramRunsALayoutFileOnTheEditorsObject)
{
    QuarvoRegisterProgramClassesOnce();
    ASSERT_TRUE(DataSeqLayoutCalculation()) << "installed with the program's classes";
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Series.YLO"));
    {
        QuarvoPtr<TYClass_Graphic> layout = TY_Quarvo::CreateRoot<TYClass_Graphic>();
        layout->GraphicObjects()->AddClassToCollection<TYClass_SObjectFrame>();
        layout->SaveToFile(file);
    }
    QuarvoPtr<TYClass_QuarvoObject> object = TYClass_QuarvoObject::Empty_Create();
    object->Params()->SetProjectID(QStringLiteral("ABC123"));
    // A frame without charts calculates nothing; the object stays whole.
    EXPECT_FALSE(RunDataSeqLayoutCalculation(file, QStringLiteral("Site"), *object));
    EXPECT_EQ(object->ProjectID(), QStringLiteral("ABC123"));

    const QString missing = folder.filePath(QStringLiteral("Missing.YLO"));
    try {
        RunDataSeqLayoutCalculation(missing, QStringLiteral("Site"), *object);
        ADD_FAILURE() << "calculated a missing layout";
    } catch (const EQuarvoError& e) {
        EXPECT_TRUE(e.Errors().join(QLatin1Char('|')).contains(missing) || e.Message().contains(missing))
            << e.Message().toStdString();
    }
    EXPECT_EQ(object->ProjectID(), QStringLiteral("ABC123"));
}

}  // namespace
