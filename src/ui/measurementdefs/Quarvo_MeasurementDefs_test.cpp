// Over every frame of the library: the list handed to the registry, and
// binding, set-up and the help picture leave the edited object's stream as
// it was (the one allowed write: a new data type's time stamp), with the
// system-configuration controls disabled outside system-edit mode.
#include "ui/measurementdefs/Quarvo_MeasurementDefs.h"

#include "ui/framework/frames/QuarvoFrameClasses.h"
#include "ui/measurementdefs/DLG_AddParameterGroup.h"
#include "ui/measurementdefs/FRM_MeasurementDataType.h"
#include "ui/measurementdefs/FRM_MeasurementFieldDef.h"
#include "ui/measurementdefs/FRM_MeasurementParameterGroups.h"
#include "ui/measurementdefs/FRM_ParameterViews.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace MeasurementDefsTest;

class MeasurementDefFrames : public TMeasurementDefsFixture {
protected:
    // The object each frame edits in this fixture.
    TY_Quarvo* ObjectFor(const TQuarvoFrameClass& Frame)
    {
        const QString name = QString::fromLatin1(Frame.Name);
        if (name == QLatin1String("TYFRM_MeasurementDataType")) return DT;
        if (name == QLatin1String("TYFRM_MeasurementParameterGroupsSYS"))
            return DT->MeasurementParameterGroups();
        if (name == QLatin1String("TYFRM_MeasurementParameterGroup")) return Group("G01");
        TYClass_FieldDef* field = DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NO3"));
        return field;
    }
};

TEST_F(MeasurementDefFrames, RegisteredFramesAreTheTableOnes)
{
    QStringList names;
    for (const TQuarvoFrameClass* f : MeasurementDefFrameClasses()) {
        names << QString::fromLatin1(f->Name);
        // Every frame has a row of the framework's table: the registry links it to its key.
        bool found = false;
        for (const TQuarvoFrameTableRow& row : QuarvoFrameTable())
            found = found || QString::fromLatin1(row.FrameName) == names.last();
        EXPECT_TRUE(found) << f->Name;
    }
    EXPECT_EQ(names.size(), 8);
    // The display-unit sub-frame is never registered.
    EXPECT_FALSE(names.contains(QStringLiteral("TYFRM_ParameterViews")));
}

TEST_F(MeasurementDefFrames, BindingSetupAndHelpLeaveTheStreamAlone)
{
    for (bool systemEdit : {true, false}) {
        SetSystemEdit(systemEdit);
        for (const TQuarvoFrameClass* f : MeasurementDefFrameClasses()) {
            TY_Quarvo* object = ObjectFor(*f);
            const QByteArray before = QuarvoStreamBytes(*System);
            std::unique_ptr<TY3PropertyFrame> frame = f->Create(nullptr);
            frame->SetPropertyClassObject(object, nullptr);
            frame->SetupEdits();
            frame->SetHelpCtrlClassMode(1);
            frame->SetupEdits();
            EXPECT_EQ(QuarvoStreamBytes(*System), before) << f->Name << " " << systemEdit;
        }
    }
}

TEST_F(MeasurementDefFrames, ReadOnlyOutsideSystemEdit)
{
    SetSystemEdit(false);
    TYFRM_MeasurementParameterGroupsSYS groups;
    groups.SetPropertyClassObject(DT->MeasurementParameterGroups(), nullptr);
    groups.SetupEdits();
    for (const char* name : {"SB_Add", "SB_Del", "SB_Edit", "SB_Up", "SB_Down"})
        EXPECT_FALSE(groups.findChild<QToolButton*>(QString::fromLatin1(name))->isVisibleTo(&groups)) << name;
    EXPECT_TRUE(groups.findChild<QLineEdit*>(QStringLiteral("EDSearch"))->isEnabled());

    TYFRM_ParameterViews views;
    views.SetPropertyClassObject(
        DT->MESPARAM_DATTYPE_FindFieldDef(QStringLiteral("NO3"))->Field_ParameterViews(), nullptr);
    views.SetupEdits();
    EXPECT_FALSE(views.ViewsGrid()->isEnabled());
    EXPECT_FALSE(views.UnitSystemsGrid()->isEnabled());
    EXPECT_FALSE(views.findChild<QToolButton*>(QStringLiteral("SB_Add"))->isEnabled());
}

}  // namespace
