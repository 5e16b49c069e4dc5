#include "ui/model/FRM_UGL_Conf.h"

#include "core/TY_Resources.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/config/TYClass_QuarvoConfig.h"
#include "foundation/graphics/TYClass_Font.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/framework/edits/TQuarvoEdit.h"
#include "ui/framework/edits/TQuarvoSpinEdit.h"
#include "ui/model/FRM_MaskItem_Label.h"
#include "ui/model/UGLFramesTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace UGLFramesTest;

class UGLConfFramesTest : public TUGLFrameFixture {
protected:
    ~UGLConfFramesTest() override
    {
        if (FConfigMade) FreeQuarvoConfig();
    }
    static QLineEdit* Line(TQuarvoSpinEdit* Edit) { return Edit->findChild<QLineEdit*>(); }
    template <class F>
    void Bind(F& Frame, TY_Quarvo* Object)
    {
        Frame.SetPropertyClassObject(Object, &Host);
        Frame.SetupEdits();
    }
    // The program's configuration with its system library in a folder of the test.
    QString Syslib()
    {
        if (!FConfigMade) {
            EXPECT_NE(CreateQuarvoConfig(ConfigDir.path() + u'/'), nullptr);
            FConfigMade = true;
            QuarvoConfig()->ConfigSystem()->SetSyslibFolder(ConfigDir.path() + u'/');
        }
        return ConfigDir.path() + u'/';
    }

    QTemporaryDir ConfigDir;
    bool FConfigMade = false;
};

// Every ID is limited to 0..100 and rounded; storing it renames the node.
TEST_F(UGLConfFramesTest, IDsAreLimitedAndRounded)
{
    TYFRM_UGL_Conf_PropertyLink frame;
    auto* link = Standard->UGL_Conf_GroundTypes()->GroundType(0)->UGL_Conf_PropertyLinks()->Link(0);
    Bind(frame, link);
    for (const auto& [typed, stored] : {std::pair{"101", 100}, {"7", 7}, {"2.6", 3}, {"-4", 0}}) {
        Line(frame.EDGUID())->setText(QString::fromLatin1(typed));
        EXPECT_EQ(link->PropertyID(), stored) << typed;
    }
    // A new link shows in both kinds of layer and is required in neither.
    auto* fresh = Standard->UGL_Conf_GroundTypes()
                      ->GroundType(0)
                      ->UGL_Conf_PropertyLinks()
                      ->AddClassToCollection<TYClass_UGL_Conf_PropertyLink>();
    Bind(frame, fresh);
    EXPECT_TRUE(frame.CBMainVis()->isChecked());
    EXPECT_TRUE(frame.CBSubVis()->isChecked());
    EXPECT_FALSE(frame.CBMainReq()->isChecked());
    EXPECT_FALSE(frame.CBSubReq()->isChecked());
    frame.CBSubReq()->setChecked(true);
    EXPECT_TRUE(fresh->SubRequired());
    EXPECT_TRUE(Host.Take().isEmpty());
}

// The standard's texts lose their trailing blanks; its language is the
// translation type's ID.
TEST_F(UGLConfFramesTest, StandardTextsAndLanguage)
{
    TYFRM_UGL_Conf_Standard frame;
    Standard->SetClassLanguage(2);
    Bind(frame, Standard);
    ASSERT_GE(frame.Language()->currentIndex(), 0);
    EXPECT_TRUE(frame.Language()->currentText().endsWith(QStringLiteral(" [2]")));
    frame.Language()->setCurrentIndex(frame.Language()->findData(9));
    EXPECT_EQ(Standard->ClassLanguage(), 9);
    frame.EDName()->setText(QStringLiteral(" BS 5930  "));
    EXPECT_EQ(Standard->Name(), QStringLiteral(" BS 5930"));
    frame.EDDictIB()->setText(QStringLiteral("BRSTINTB  "));
    EXPECT_EQ(Standard->InterbeddedDictionary(), QStringLiteral("BRSTINTB"));
    // A language that is no translation type selects nothing.
    Standard->SetClassLanguage(999);
    frame.SetupEdits();
    EXPECT_EQ(frame.Language()->currentIndex(), -1);
}

// The help picture shows sample values and changes no data.
TEST_F(UGLConfFramesTest, HelpPictureChangesNothing)
{
    TYFRM_UGL_Conf_Standard frame;
    Bind(frame, Standard);
    frame.SetHelpCtrlClassMode(1);
    EXPECT_EQ(frame.EDName()->text(), QStringLiteral("BS 5930"));
    EXPECT_EQ(frame.EDDictIB()->text(), QStringLiteral("BRSTINTB"));
    EXPECT_EQ(Standard->Name(), QStringLiteral("DIN"));
    EXPECT_EQ(Standard->StandardID(), 3);
    EXPECT_EQ(Standard->InterbeddedDictionary(), QStringLiteral("INTB"));
}

// A name is typed in the user-interface language; emptied, that language's
// text goes and another language's shows.
TEST_F(UGLConfFramesTest, LocalizedNames)
{
    TYFRM_UGL_Conf_GroundType frame;
    TYClass_UGL_Conf_GroundType* type = Standard->UGL_Conf_GroundTypes()->GroundType(0);
    type->Name_LocalizeStrings()->SetString(ystr_english, QStringLiteral("Sand"));
    Bind(frame, type);
    frame.EDName()->setText(QStringLiteral("Feinsand"));
    EXPECT_EQ(type->Name_LocalizeStrings()->GetUIString(), QStringLiteral("Feinsand"));
    EXPECT_EQ(type->Name_LocalizeStrings()->GetString(ystr_english), QStringLiteral("Sand"));
    frame.EDName()->clear();
    frame.SetupEdits();
    EXPECT_EQ(frame.EDName()->text(), QStringLiteral("Sand"));
    frame.EDCode()->setText(QStringLiteral(" cm "));
    EXPECT_EQ(type->Code(), QStringLiteral(" cm "));
    frame.EDMacro()->setText(QStringLiteral(" $1$ "));
    EXPECT_EQ(type->ClassNameDescriptionMacro(), QStringLiteral("$1$"));
}

// A dictionary file that exists is replaced only after Yes; a descriptor
// that is no plain file name creates nothing.
TEST_F(UGLConfFramesTest, CreatingADictionaryFile)
{
    const QString folder = Syslib();
    TYFRM_UGL_Conf_Property frame;
    TYClass_UGL_Conf_Property* property = Standard->UGL_Conf_Properties()->FindProperty(1);
    property->SetDictionary(QStringLiteral("BRSTPSTY"));
    property->SetDelimiters(QStringLiteral(",-()+"));
    Bind(frame, property);
    const QString file = folder + QStringLiteral("BRSTPSTY.YSD");
    frame.BTCreate()->click();
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(Asked(GetResStringFmt(5854, {file})), 1);

    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    Dialogs.Shown.clear();
    Dialogs.Answer = mrNo;
    frame.BTCreate()->click();
    EXPECT_EQ(Asked(GetResStringFmt(2996, {file})), 1);
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep"));
    kept.close();
    Dialogs.Answer = mrYes;
    frame.BTCreate()->click();
    EXPECT_GT(QFileInfo(file).size(), 4);

    for (const char* bad : {"", "../X", "A.B"}) {
        Dialogs.Shown.clear();
        property->SetDictionary(QString::fromLatin1(bad));
        frame.BTCreate()->click();
        EXPECT_EQ(Asked(GetResString(4169)), 1) << bad;
    }
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.YSD")}, QDir::Files), QStringList{"BRSTPSTY.YSD"});
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral(".YSD")));
}

// The description type's style list: the default, then the special sets;
// a reference to no set selects nothing; a choice takes the bracketed macro.
TEST_F(UGLConfFramesTest, DescriptionTypeStyleSheetAndLanguage)
{
    auto* set = Standard->UGL_Conf_ExtendedTransStyleSheets()
                    ->AddClassToCollection<TYClass_UGL_Conf_TransStyleSheets>();
    set->SetName(QStringLiteral("Short"));
    set->SetMacroName(QStringLiteral("SHORT"));
    TYClass_UGL_Conf_DescriptionType* type = AddDescriptionType(*Standard, "Field", "FIELD", "GONE");
    type->SetTranslateLanguage(555);
    TYFRM_UGL_Conf_DescriptionType frame;
    Bind(frame, type);
    ASSERT_EQ(frame.Stylesheet()->count(), 2);
    EXPECT_EQ(frame.Stylesheet()->itemText(0), GetResString(7766) + QStringLiteral(" [$DADORIVU$]"));
    EXPECT_EQ(frame.Stylesheet()->itemText(1), QStringLiteral("Short [SHORT]"));
    EXPECT_EQ(frame.Stylesheet()->currentIndex(), -1);
    // An unknown translation type shows the automatic entry and stays stored.
    EXPECT_EQ(frame.TRC()->currentIndex(), 0);
    EXPECT_EQ(type->TranslateLanguage(), 555);
    frame.Stylesheet()->setCurrentIndex(1);
    EXPECT_EQ(type->DescriptionTypeStylesheetRef(), QStringLiteral("SHORT"));
    frame.TRC()->setCurrentIndex(frame.TRC()->findData(9));
    EXPECT_EQ(type->TranslateLanguage(), 9);
}

// The standard's own set has fixed texts; a special set needs a name and a macro.
TEST_F(UGLConfFramesTest, StyleSheetSets)
{
    TYFRM_UGL_Conf_TransStyleSheets frame;
    Bind(frame, Standard->UGL_Conf_TransStyleSheets());
    EXPECT_EQ(frame.EDName()->text(), GetResString(5887));
    EXPECT_EQ(frame.EDMacro()->text(), QStringLiteral("$DADORIVU$"));
    EXPECT_FALSE(frame.EDName()->isEnabled());
    EXPECT_TRUE(frame.FrameIsValid(true));

    auto* set = Standard->UGL_Conf_ExtendedTransStyleSheets()
                    ->AddClassToCollection<TYClass_UGL_Conf_TransStyleSheets>();
    Bind(frame, set);
    EXPECT_TRUE(frame.EDName()->isEnabled());
    frame.EDName()->setText(QStringLiteral("Special"));
    EXPECT_FALSE(frame.FrameIsValid(true));
    EXPECT_EQ(Asked(GetResString(1035)), 1);
    frame.EDMacro()->setText(QStringLiteral("SPEC "));
    EXPECT_EQ(set->MacroName(), QStringLiteral("SPEC"));
    EXPECT_TRUE(frame.FrameIsValid(true));
}

// The mask header's title is edited by the label frame inside it.
TEST_F(UGLConfFramesTest, MaskHeaderEmbedsTheLabelFrame)
{
    auto* header = Standard->UGL_Conf_GroundTypes()
                       ->GroundType(0)
                       ->MaskHeaders()
                       ->AddClassToCollection<TYClass_UGL_Conf_MaskHeader>();
    header->MaskItem_Label()->LabelLocalizeStrings()->SetString(ystr_english, QStringLiteral("Colour"));
    TYFRM_UGL_Conf_MaskHeader frame;
    Bind(frame, header);
    auto* label = qobject_cast<TYFRM_MaskItem_Label*>(frame.SubFrameLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->objectName(), QStringLiteral("SubFrameLabel"));
    EXPECT_EQ(label->GetPropertyClassObject(), header->MaskItem_Label());
    Line(frame.EDGUID())->setText(QStringLiteral("2"));
    EXPECT_EQ(header->GUID(), 2);
    label->CBAlign()->setCurrentIndex(1);
    EXPECT_EQ(header->MaskItem_Label()->Font()->TextAlign(), 6);
    label->CBAlign()->setCurrentIndex(2);
    EXPECT_EQ(header->MaskItem_Label()->Font()->TextAlign(), 2);
    label->CBBorder()->setCurrentIndex(2);
    EXPECT_EQ(header->MaskItem_Label()->Border(), 2);
    label->FieldDef()->setText(QStringLiteral(" DEPTH "));
    EXPECT_EQ(header->MaskItem_Label()->Field_Name(), QStringLiteral("DEPTH"));
    // Each change of the look reports 201; the field name none.
    EXPECT_EQ(Host.Take(), QList<int>({201, 201, 201}));
}

}  // namespace
