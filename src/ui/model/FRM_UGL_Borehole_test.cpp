#include "ui/model/FRM_UGL_Borehole.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "ui/model/UGLFramesTestSupport.h"

#include <QComboBox>
#include <QFile>

namespace {

using namespace UGLFramesTest;

class UGLBoreholeFrameTest : public TUGLFrameFixture {
protected:
    UGLBoreholeFrameTest() { AddStandard(*Conf, 4, "BS"); }
    ~UGLBoreholeFrameTest() override
    {
        if (FConfigMade) FreeQuarvoConfig();
    }
    void Bind(TYClass_UGL_Borehole* B)
    {
        Frame.SetPropertyClassObject(B, &Host);
        Frame.SetupEdits();
        Host.Take();
    }
    QStringList Entries() const
    {
        QStringList out;
        for (int i = 0; i < Frame.CB1()->count(); ++i)
            out << Frame.CB1()->itemText(i);
        return out;
    }
    // The program's configuration with the system option set.
    void ChangeKeepsLayers()
    {
        QFile ini(ConfigDir.filePath(QStringLiteral("QUARVO.INI")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[System]\r\nChangeUGLGUID=1\r\n");
        ini.close();
        ASSERT_NE(CreateQuarvoConfig(ConfigDir.path() + u'/'), nullptr);
        FConfigMade = true;
        ASSERT_TRUE(QuarvoConfig()->ConfigSystem()->ChangeUGLGUID());
    }

    QTemporaryDir ConfigDir;
    bool FConfigMade = false;
    TYFRM_UGL_Borehole Frame;
};

// Without description types the standards are listed; a change asks only
// when there are layers, and answering Yes clears them.
TEST_F(UGLBoreholeFrameTest, StandardChangeAndItsQuestion)
{
    struct TCase {
        bool Layers;
        int Answer;
        int Questions;
        quint16 Standard;
        int LayersLeft;
    };
    for (const TCase& c :
         {TCase{false, mrNone, 0, 4, 0}, TCase{true, mrNo, 1, 3, 1}, TCase{true, mrYes, 1, 4, 0}}) {
        SCOPED_TRACE(c.Questions * 10 + c.Answer);
        TYClass_UGL_Layer* layer = LoadedLayer();
        if (!c.Layers)
            Borehole->LayerData()->UGL_Layers()->AtFree(Borehole->LayerData()->UGL_Layers()->IndexOf(layer));
        Bind(Borehole);
        EXPECT_EQ(Entries(), QStringList({"DIN", "BS"}));
        EXPECT_EQ(Frame.CB1()->currentIndex(), 0);
        Dialogs.Shown.clear();
        Dialogs.Answer = c.Answer;
        Frame.CB1()->setCurrentIndex(1);
        emit Frame.CB1()->activated(1);
        EXPECT_EQ(Asked(GetResString(5838)), c.Questions);
        EXPECT_EQ(Borehole->StandardID(), c.Standard);
        EXPECT_EQ(Borehole->LayerData()->LayerCount(), c.LayersLeft);
        EXPECT_EQ(Frame.CB1()->currentText(), c.Standard == 4 ? QStringLiteral("BS") : QStringLiteral("DIN"));
        EXPECT_EQ(Host.Take().size(), c.Answer == mrNo ? 0 : 1);
        EXPECT_TRUE(Frame.FrameIsValid(true));
    }
}

// With the system option the layers and their texts stay, unasked.
TEST_F(UGLBoreholeFrameTest, TheSystemOptionKeepsTheLayers)
{
    ChangeKeepsLayers();
    TYClass_UGL_Layer* layer = LoadedLayer();
    layer->SetDescription(QStringLiteral("Sand"));
    Bind(Borehole);
    emit Frame.CB1()->activated(1);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Borehole->StandardID(), 4);
    ASSERT_EQ(Borehole->LayerData()->LayerCount(), 1);
    EXPECT_EQ(Borehole->LayerData()->Layer(0)->Description(), QStringLiteral("Sand"));
}

// With description types each serves one borehole: another borehole's type
// is not offered; the standard's own entry changes nothing.
TEST_F(UGLBoreholeFrameTest, DescriptionTypesUsedElsewhereAreNotOffered)
{
    AddDescriptionType(*Standard, "Field", "FIELD");
    AddDescriptionType(*Standard, "Lab", "LAB");
    LoadedLayer();
    TYClass_UGL_Borehole* other = NewBorehole();
    other->SetStandardID(0);
    other->SetDescriptionTypeMacro(QStringLiteral("LAB"));
    Bind(Borehole);
    EXPECT_EQ(Entries(), QStringList({"DIN", "DIN Field"}));
    EXPECT_EQ(Frame.CB1()->currentIndex(), 0);
    emit Frame.CB1()->activated(0);
    EXPECT_TRUE(Dialogs.Shown.isEmpty());
    EXPECT_EQ(Borehole->StandardID(), 3);
    EXPECT_TRUE(Host.Take().isEmpty());

    Dialogs.Answer = mrYes;
    emit Frame.CB1()->activated(1);
    EXPECT_EQ(Borehole->StandardID(), 0);
    EXPECT_EQ(Borehole->DescriptionTypeMacro(), QStringLiteral("FIELD"));
    EXPECT_EQ(Borehole->LayerData()->LayerCount(), 0);
    EXPECT_EQ(Entries(), QStringList({"DIN Field"}));
    EXPECT_EQ(Frame.CB1()->currentIndex(), 0);
    EXPECT_TRUE(Frame.FrameIsValid(true));

    // Neither a standard nor a type: the frame asks for one.
    Borehole->SetDescriptionTypeMacro(QString());
    EXPECT_FALSE(Frame.FrameIsValid(true));
    EXPECT_EQ(Asked(GetResString(5636)), 1);
}

// A borehole whose configuration is not loaded lists nothing and is valid.
TEST_F(UGLBoreholeFrameTest, WithoutConfigurationTheListIsEmpty)
{
    LoadedLayer();
    Configs.ClearConfigs();
    Bind(Borehole);
    EXPECT_EQ(Frame.CB1()->count(), 0);
    EXPECT_TRUE(Frame.FrameIsValid(true));
}

}  // namespace
