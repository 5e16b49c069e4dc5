// The monitoring model's frames: each shows its object's values, writes
// back only its one edit and posts change code 201.
#include "core/TY_ClassIDTable.h"
#include "core/TY_Resources.h"
#include "core/testsupport/CoreTestSupport.h"
#include "gis/maps/Quarvo_MapClasses.h"
#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"
#include "ui/maps/FRM_InterpolSrfDatasource.h"
#include "ui/maps/FRM_InterpolSrfMonitoring.h"
#include "ui/maps/FRM_InterpolSrfProcess.h"
#include "ui/maps/FRM_InterpolSrfSubProcDifference.h"
#include "ui/maps/FRM_InterpolSrfTheme.h"

#include <gtest/gtest.h>

namespace {

// Gives the tests the registered classes and one recording host. Frames bound to that host share
// its event list, so a change count covers all the frames edited since the last count.
class InterpolSrfFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddQuarvoClassRegistration(qcg_Core, &RegisterQuarvoRUZAClasses);
        RegisterQuarvoCoreClasses();
    }
    // Counting also empties the host's list, so each call starts from zero; a bare call serves to
    // discard earlier posts. Events of another kind or code are dropped uncounted.
    int Changes()
    {
        int count = 0;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange && e.Code == 201) ++count;
        return count;
    }
    ScopedClassRegistry registry;
    TestResourceTable texts;
    RecordingFrameHost Host;
};

// Looks the edit up by object name, so the tests also pin the names the frames give their edits. A
// missing edit fails the test without stopping it and reads as empty; the name in the message
// tells which one it was, even where an empty text was expected.
QString SrfFrameText(const QWidget& Frame, const char* Name)
{
    const auto* edit = Frame.findChild<TQuarvoEdit*>(QString::fromLatin1(Name));
    EXPECT_TRUE(edit) << Name;
    return edit ? edit->text() : QString();
}

}  // namespace

// Follows one process through filling, editing, a second filling and the help preview. The steps
// build on each other: the counts and the stored name depend on the edits made before them.
TEST_F(InterpolSrfFrames, TheProcessFrameNamesTheProcessAndShowsItsSourcesFiles)
{
    QuarvoPtr<TYClass_InterpolSrfProcess> process = TY_Quarvo::CreateRoot<TYClass_InterpolSrfProcess>();
    process->SetName(QStringLiteral("GW"));
    process->SetTyp(QStringLiteral("ISO"));
    process->SetBlankFile(QStringLiteral("area.bln"));
    // Declared after the process, so the frame is destroyed first, while its object still exists.
    TYFRM_InterpolSrfProcess frame;
    frame.SetPropertyClassObject(process.get(), &Host);
    frame.SetupEdits();
    EXPECT_EQ(SrfFrameText(frame, "Edt_Name"), QStringLiteral("GW"));
    EXPECT_EQ(SrfFrameText(frame, "Edt_Typ"), QStringLiteral("ISO"));
    EXPECT_EQ(SrfFrameText(frame, "Edt_BlankFile"), QStringLiteral("area.bln"));
    // Without data sources both file edits are empty.
    EXPECT_EQ(SrfFrameText(frame, "Edt_MNrFile"), QString());
    EXPECT_EQ(SrfFrameText(frame, "Edt_OfwFile"), QString());
    EXPECT_EQ(Changes(), 0);  // filling posts nothing

    frame.Edt_Name->setText(QStringLiteral("Groundwater 2024"));
    // The name typed into the frame becomes the object's user class name.
    EXPECT_EQ(process->GetUserClassName(), QStringLiteral("Groundwater 2024"));
    EXPECT_EQ(Changes(), 1);
    frame.Edt_Name->clear();
    // An empty name falls back to resource text 1042 instead of showing as empty.
    EXPECT_EQ(process->GetUserClassName(), GetResString(1042));
    // Another edit posts the change but writes only the name.
    frame.Edt_Name->setText(QStringLiteral("kept"));
    // Discards the two posts made by clearing the name and by setting it to "kept", so that the
    // next count is the type edit's alone.
    Changes();
    frame.Edt_Typ->setText(QStringLiteral("other"));
    EXPECT_EQ(Changes(), 1);
    EXPECT_EQ(process->Typ(), QStringLiteral("ISO"));
    EXPECT_EQ(process->Name(), QStringLiteral("kept"));

    // The order of adding matters: the first source's file is expected in Edt_MNrFile, the
    // second's in Edt_OfwFile.
    process->Datasources()->AddClassToCollection<TYClass_InterpolSrfDatasource>()->SetFileName(
        QStringLiteral("a.txt"));
    process->Datasources()->AddClassToCollection<TYClass_InterpolSrfDatasource>()->SetFileName(
        QStringLiteral("b.txt"));
    // The edits take model values when they are filled, so the frame is set up again to show the
    // new sources.
    frame.SetupEdits();
    EXPECT_EQ(SrfFrameText(frame, "Edt_MNrFile"), QStringLiteral("a.txt"));
    EXPECT_EQ(SrfFrameText(frame, "Edt_OfwFile"), QStringLiteral("b.txt"));
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(SrfFrameText(frame, "Edt_Name"), QString());
}

// Takes the other four frames in turn: set values on the object, fill the frame, compare the
// texts, then type into the one edit that writes back.
TEST_F(InterpolSrfFrames, EachFrameShowsItsValuesAndWritesItsOneEdit)
{
    QuarvoPtr<TYClass_InterpolSrfMonitoring> monitoring =
        TY_Quarvo::CreateRoot<TYClass_InterpolSrfMonitoring>();
    monitoring->SetDatabase(QStringLiteral("db"));
    monitoring->SetMonitoringPath(QStringLiteral("/mon"));
    monitoring->SetDataPath(QStringLiteral("/data"));
    TYFRM_InterpolSrfMonitoring monitoringFrame;
    monitoringFrame.SetPropertyClassObject(monitoring.get(), &Host);
    monitoringFrame.SetupEdits();
    EXPECT_EQ(SrfFrameText(monitoringFrame, "Edt_Database"), QStringLiteral("db"));
    EXPECT_EQ(SrfFrameText(monitoringFrame, "Edt_MonitoringPath"), QStringLiteral("/mon"));
    monitoringFrame.Edt_DataPath->setText(QStringLiteral("/new"));
    EXPECT_EQ(monitoring->DataPath(), QStringLiteral("/new"));
    // One post for one edit, although the filling set several texts. The count also empties the
    // list for the three frames that follow.
    EXPECT_EQ(Changes(), 1);

    QuarvoPtr<TYClass_InterpolSrfTheme> theme = TY_Quarvo::CreateRoot<TYClass_InterpolSrfTheme>();
    theme->SetGTL2(QStringLiteral("g2"));
    theme->SetLabelTyp(QStringLiteral("L"));
    TYFRM_InterpolSrfTheme themeFrame;
    themeFrame.SetPropertyClassObject(theme.get(), &Host);
    themeFrame.SetupEdits();
    EXPECT_EQ(SrfFrameText(themeFrame, "Edt_GTL2"), QStringLiteral("g2"));
    EXPECT_EQ(SrfFrameText(themeFrame, "Edt_LabelTyp"), QStringLiteral("L"));
    themeFrame.Edt_Name->setText(QStringLiteral("Level 12"));
    EXPECT_EQ(theme->GetUserClassName(), QStringLiteral("Level 12"));

    QuarvoPtr<TYClass_InterpolSrfDatasource> source = TY_Quarvo::CreateRoot<TYClass_InterpolSrfDatasource>();
    source->SetDataParameter(QStringLiteral("LEVEL"));
    TYFRM_InterpolSrfDatasource sourceFrame;
    sourceFrame.SetPropertyClassObject(source.get(), &Host);
    sourceFrame.SetupEdits();
    EXPECT_EQ(SrfFrameText(sourceFrame, "Edt_DataParameter"), QStringLiteral("LEVEL"));
    sourceFrame.Edt_Name->setText(QStringLiteral("Wells"));
    EXPECT_EQ(source->Name(), QStringLiteral("Wells"));

    QuarvoPtr<TYClass_InterpolSrfSubProcDifference> difference =
        TY_Quarvo::CreateRoot<TYClass_InterpolSrfSubProcDifference>();
    // Set on purpose, so that the empty type edit below proves the frame ignores the value and not
    // merely that there was none.
    difference->SetTyp(QStringLiteral("DIFF"));
    difference->SetBlankFile(QStringLiteral("d.bln"));
    TYFRM_InterpolSrfSubProcDifference differenceFrame;
    differenceFrame.SetPropertyClassObject(difference.get(), &Host);
    differenceFrame.SetupEdits();
    EXPECT_EQ(SrfFrameText(differenceFrame, "Edt_BlankFile"), QStringLiteral("d.bln"));
    EXPECT_EQ(SrfFrameText(differenceFrame, "Edt_Typ"), QString());
    differenceFrame.Edt_Name->setText(QStringLiteral("Diff"));
    EXPECT_EQ(difference->Name(), QStringLiteral("Diff"));
    // One post each from the theme, data source and difference name edits; their fillings added
    // none.
    EXPECT_EQ(Changes(), 3);
}
