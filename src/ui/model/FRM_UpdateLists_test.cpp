// The update-list frames as someone preparing a list uses them: what each
// field stores, which changes rename the item's node, the build time shown
// but never written, and the overwrite list of a new action.
#include "ui/model/FRM_UpdateLists.h"

#include "core/testsupport/CoreTestSupport.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "foundation/download/TYClass_Updates.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/framework/controls/Quarvo_Controls.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/framework/frames/testsupport/FrameTestModel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class UpdateListFrames : public ::testing::Test {
protected:
    UpdateListFrames() { RegisterQuarvoFoundationClasses(); }
    template <class F>
    std::unique_ptr<F> Bind(TY_Quarvo* Object)
    {
        auto f = std::make_unique<F>();
        f->SetPropertyClassObject(Object, &Host);
        f->SetupEdits();
        f->show();
        Codes();
        return f;
    }
    std::vector<quint16> Codes()
    {
        std::vector<quint16> codes;
        for (const RecordedFrameEvent& e : Host.Target.Flush())
            if (e.Kind == yfn_PropertyChange) codes.push_back(e.Code);
        return codes;
    }
    static void Type(QLineEdit* Edit, const QString& Text)
    {
        Edit->setFocus();
        Edit->selectAll();
        QTest::keyClicks(Edit, Text);
    }

    ScopedClassRegistry Registry;
    RecordingFrameHost Host;
};

TEST_F(UpdateListFrames, TheMajorVersionRenamesItsNode)
{
    auto update = TY_Quarvo::CreateRoot<TYClass_Update>();
    update->SetMajorVersion(8);
    auto f = Bind<TYFRM_Update>(update.get());
    EXPECT_EQ(f->lbl_Version->text(), GetResString(9203));
    Type(f->tbx_Version->findChild<QLineEdit*>(), QStringLiteral("9"));
    EXPECT_EQ(update->MajorVersion(), 9);
    EXPECT_EQ(Codes(), std::vector<quint16>{208});
    EXPECT_TRUE(Host.Calls.contains(QStringLiteral("captions")));
}

// Version and build number are stored as typed, only the build number
// renames the node; the build time is shown as a day number and formatted,
// and cannot be changed.
TEST_F(UpdateListFrames, TheBuildTimeIsShownNeverWritten)
{
    auto build = TY_Quarvo::CreateRoot<TYClass_BuildUpdate>();
    build->SetBuildTime(45000.75);
    auto f = Bind<TYFRM_BuildUpdate>(build.get());
    EXPECT_NEAR(f->tbx_time->Value(), 45000.75, 1e-9);
    EXPECT_EQ(f->lbl_TimeFormat->text(), DateTimeToOrderedStr(45000.75));
    EXPECT_FALSE(f->tbx_time->isEnabled());
    Type(f->tbx_Version, QStringLiteral("9.3 "));
    EXPECT_EQ(build->Version(), QStringLiteral("9.3 ")) << "as typed";
    EXPECT_EQ(Codes(), std::vector<quint16>{});
    Type(f->tbx_BuildNr, QStringLiteral("B1"));
    EXPECT_EQ(build->BuildNr(), QStringLiteral("B1"));
    EXPECT_EQ(Codes(), (std::vector<quint16>{208, 208}));
    EXPECT_EQ(build->BuildTime(), 45000.75);
}

TEST_F(UpdateListFrames, ANewActionOverwritesAlwaysAndItsGermanNameNamesIt)
{
    auto action = TY_Quarvo::CreateRoot<TYClass_UpdateAction>();
    auto f = Bind<TYFRM_UpdateAction>(action.get());
    ASSERT_EQ(f->ddl_Overwrite->count(), 4);
    EXPECT_EQ(f->ddl_Overwrite->currentText(), GetResString(5658)) << "Always";
    EXPECT_EQ(f->ddl_Overwrite->itemText(1), GetResString(7950));
    f->ddl_Overwrite->setCurrentIndex(3);
    EXPECT_EQ(action->Updatemode(), um_Never);
    // A name the update would refuse is kept as typed and marked.
    for (const char* bad : {"..\\a.so", "\\etc\\a.so", "C:\\a.so"}) {
        Type(f->tbx_FileName, QString::fromLatin1(bad));
        EXPECT_EQ(action->FileName(), QString::fromLatin1(bad));
        EXPECT_TRUE(f->img_FileNameInvalid->isVisibleTo(f.get())) << bad;
    }
    Type(f->tbx_FileName, QStringLiteral("BIN\\a.so"));
    EXPECT_FALSE(f->img_FileNameInvalid->isVisibleTo(f.get()));
    Type(f->tbx_NameEnglish, QStringLiteral("Library"));
    EXPECT_EQ(Codes(), std::vector<quint16>{});
    Type(f->tbx_NameGerman, QStringLiteral("Bib"));
    EXPECT_EQ(action->FileName(), QStringLiteral("BIN\\a.so"));
    EXPECT_EQ(action->NameEnglish(), QStringLiteral("Library"));
    EXPECT_EQ(action->NameGerman(), QStringLiteral("Bib"));
    EXPECT_EQ(action->GetUserClassName(), QStringLiteral("Bib"));
    EXPECT_EQ(Codes(), (std::vector<quint16>{208, 208, 208}));
    // A stored mode beyond the list shows none, and setting up writes nothing.
    action->SetUpdatemode(7);
    f->SetupEdits();
    EXPECT_EQ(f->ddl_Overwrite->currentIndex(), -1);
    EXPECT_EQ(action->Updatemode(), 7);
    EXPECT_EQ(Codes(), std::vector<quint16>{});
}

}  // namespace
