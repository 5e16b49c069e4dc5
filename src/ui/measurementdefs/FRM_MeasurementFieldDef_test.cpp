// The parameter frame: the settings each field type shows, options cleared
// by a type change, the dictionary entries, the name checks while typing
// and in FrameIsValid, the format of the decimals, the detection limit read
// by one rule, and binding that writes nothing.
#include "ui/measurementdefs/FRM_MeasurementFieldDef.h"

#include "ui/framework/edits/TQuarvoEditNotify.h"
#include "ui/measurementdefs/FRM_ParameterViews.h"
#include "ui/measurementdefs/MeasurementDefRules.h"
#include "ui/measurementdefs/MeasurementDefsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace {

using namespace MeasurementDefsTest;

// These tests bind the parameter frame to fields of one shared data type, drive its child widgets
// by object name, and then read the result back from the field. Bind prepares a frame, Choose
// imitates a user's pick in a combo box, and OptionBits reads which options the frame currently
// offers. Where nothing may be written, the whole System object is compared as bytes before and
// after. Message boxes are collected in Messages.Shown, so a test can check both their text and
// their absence.
class FieldDefFrameTest : public TMeasurementDefsFixture {
protected:
    // The dictionary list is replaced before the field is set, so whichever later call fills the
    // combo box finds the two test entries. The caller owns the frame, while the field stays with
    // its data type and must outlive it.
    std::unique_ptr<TYFRM_MeasurementFieldDef> Bind(TYClass_FieldDef* Field)
    {
        auto frame = std::make_unique<TYFRM_MeasurementFieldDef>();
        frame->DictionaryList = [] { return QStringList{"Notes [NOTES]", "Soil types [SOIL]"}; };
        frame->SetPropertyClassObject(Field, nullptr);
        frame->SetupEdits();
        return frame;
    }
    TYClass_FieldDef* Param(const char* Name) const
    {
        return DT->MESPARAM_DATTYPE_FindFieldDef(QString::fromLatin1(Name));
    }
    template <class T>
    static T* Child(QWidget& W, const char* Name)
    {
        return W.findChild<T*>(QString::fromLatin1(Name));
    }
    // setCurrentIndex alone emits only the index-change signals; Qt sends activated just for a
    // user's action, so it is emitted by hand. ASSERT_GE needs a void function and leaves only
    // this helper, so the calling test runs on after an unknown text.
    static void Choose(QComboBox* Combo, const QString& Text)
    {
        const int index = Combo->findText(Text);
        ASSERT_GE(index, 0) << Text.toStdString();
        Combo->setCurrentIndex(index);
        emit Combo->activated(index);
    }
    // The bit number is kept in column 0 under Qt::UserRole + 2. Only top-level nodes are read, in
    // the order shown.
    static QList<int> OptionBits(const TYFRM_MeasurementFieldDef& Frame)
    {
        QList<int> bits;
        for (int i = 0; i < Frame.OptionList()->topLevelItemCount(); ++i)
            bits << Frame.OptionList()->topLevelItem(i)->data(0, Qt::UserRole + 2).toInt();
        return bits;
    }
};

TEST_F(FieldDefFrameTest, BindingSetupAndHelpPictureWriteNothing)
{
    for (const char* name : {"NO3", "NOTE"}) {
        // The bytes are taken before Bind, so construction, binding, both SetupEdits calls and the
        // help mode are all covered by the one comparison.
        const QByteArray before = QuarvoStreamBytes(*System);
        auto frame = Bind(Param(name));
        frame->SetupEdits();
        frame->SetHelpCtrlClassMode(1);
        EXPECT_EQ(QuarvoStreamBytes(*System), before) << name;
    }
    // A system data type that may not be changed shows the frame disabled.
    DT->SetOption(mdtob_System, true);
    DT->SetCanChangeSystemDTStored(false);
    auto frame = Bind(Param("NO3"));
    EXPECT_FALSE(Child<QWidget>(*frame, "FramePanel")->isEnabled());
    DT->SetCanChangeSystemDTStored(true);
    // A second frame is bound after the switch, so the check does not depend on the first frame
    // following a later change of the data type.
    auto editable = Bind(Param("NO3"));
    EXPECT_TRUE(Child<QWidget>(*editable, "FramePanel")->isEnabled());
}

TEST_F(FieldDefFrameTest, EachTypeShowsItsSettingsAndOptions)
{
    TYClass_FieldDef* field = AddParam(*DT, "G02", "CNT", "N", 10, 0, "Count", 140);
    auto frame = Bind(field);
    // The frame is never shown, so isVisible would be false for every child. isVisibleTo tells
    // whether the child would appear if the frame did.
    auto visible = [&](const char* Name) { return Child<QWidget>(*frame, Name)->isVisibleTo(frame.get()); };
    EXPECT_EQ(Child<QComboBox>(*frame, "ddl_FieldType")->currentText(), QStringLiteral("Integer"));
    EXPECT_FALSE(visible("tbx_FieldLength"));
    EXPECT_FALSE(visible("Ed_Decimals"));
    EXPECT_FALSE(visible("cbx_Negative"));
    EXPECT_TRUE(OptionBits(*frame).contains(25));
    EXPECT_FALSE(OptionBits(*frame).contains(2));
    EXPECT_FALSE(OptionBits(*frame).contains(22));

    // Text with the event field "data type" set, changed to Integer, loses bits 23 and 24.
    TYClass_FieldDef* note = Param("NOTE");
    note->SetIsEventField_DatTypDesc(true);
    note->SetIsEventField_Param(true);
    auto text = Bind(note);
    EXPECT_TRUE(Child<QWidget>(*text, "tbx_FieldLength")->isVisibleTo(text.get()));
    EXPECT_TRUE(OptionBits(*text).contains(23));
    // The pick has to reach the field, rebuild the option list and switch the visible settings in
    // one go; the lines below check all three.
    Choose(Child<QComboBox>(*text, "ddl_FieldType"), QStringLiteral("Integer"));
    EXPECT_EQ(note->FieldTypeType(), quarft_Int);
    // The flags are read from the field and not from the tree, because a removed node would say
    // nothing about a bit that is still stored.
    EXPECT_FALSE(note->IsEventField_DatTypDesc());
    EXPECT_FALSE(note->IsEventField_Param());
    EXPECT_TRUE(OptionBits(*text).contains(25));
    EXPECT_FALSE(Child<QWidget>(*text, "tbx_FieldLength")->isVisibleTo(text.get()));

    // Ticking an option sets its bit; a Double offers the negatives.
    auto dbl = Bind(Param("NO3"));
    QTreeWidgetItem* required = dbl->OptionNode(5);
    // OptionNode gives null for a bit the type does not offer, so this stops the test before the
    // pointer is used.
    ASSERT_NE(required, nullptr);
    required->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(Param("NO3")->IsRequired());
    Child<QCheckBox>(*dbl, "cbx_Negative")->click();
    EXPECT_TRUE(Param("NO3")->MesParamNegativeAllowed());
    // Decimals and places write the format as width "." decimals.
    Child<QSpinBox>(*dbl, "Ed_MaxDigits")->setValue(4);
    Child<QSpinBox>(*dbl, "Ed_Decimals")->setValue(3);
    EXPECT_EQ(Param("NO3")->Field_Fmt(), FieldFmtText(4, 3));
    // Four places, the point and three decimals give 4 + 1 + 3 = 8, hence "8.3". The literal also
    // pins down FieldFmtText, which the line above uses for its own expectation.
    EXPECT_EQ(Param("NO3")->Field_Fmt(), QStringLiteral("8.3"));
}

TEST_F(FieldDefFrameTest, NotSelectedStoresNoDictionary)
{
    TYClass_FieldDef* note = Param("NOTE");
    // The field stores only the name in brackets: "SOIL" selects "Soil types [SOIL]", and picking
    // "Notes [NOTES]" stores "NOTES".
    note->SetField_Dic(QStringLiteral("SOIL"));
    auto frame = Bind(note);
    auto* dictionaries = Child<QComboBox>(*frame, "ddl_Dictionaries");
    EXPECT_EQ(dictionaries->currentText(), QStringLiteral("Soil types [SOIL]"));
    EXPECT_TRUE(Child<QComboBox>(*frame, "ddl_DicType")->isEnabled());
    Choose(dictionaries, QStringLiteral("Notes [NOTES]"));
    EXPECT_EQ(note->Field_Dic(), QStringLiteral("NOTES"));
    // Entry 0 is the one for no dictionary. Its text must not end up in the field, and without a
    // dictionary the input type is disabled.
    Choose(dictionaries, dictionaries->itemText(0));
    EXPECT_TRUE(note->Field_Dic().isEmpty());
    EXPECT_FALSE(Child<QComboBox>(*frame, "ddl_DicType")->isEnabled());
    // A dictionary made by the create button is taken and selected.
    frame->CreateDictionary = [] { return QStringLiteral("NEWDICT1"); };
    // The new list lacks the earlier entries and holds the created one, so the final text can only
    // match if the frame reads the list again after creating.
    frame->DictionaryList = [] { return QStringList{"New [NEWDICT1]"}; };
    Child<QWidget>(*frame, "SB_DicAdd")
        ->metaObject()
        ->invokeMethod(Child<QWidget>(*frame, "SB_DicAdd"), "click");
    EXPECT_EQ(note->Field_Dic(), QStringLiteral("NEWDICT1"));
    EXPECT_EQ(dictionaries->currentText(), QStringLiteral("New [NEWDICT1]"));
}

TEST_F(FieldDefFrameTest, NameChecksWhileTypingWriteNothing)
{
    TYClass_FieldDef* field = Param("NO3");
    // Message is only the start of the expected text. These rows call the rule directly, without
    // the edit box, which is why "ph" fails here although typing it would give "PH".
    struct Case {
        const char* Typed;
        TNameCheckState State;
        const char* Message;
    } cases[] = {
        {"NO3", ncs_Valid, ""},  // its own name: the field itself is left out
        {"PH", ncs_Error, "The field name is already aloocated in the data type Water !"},
        {"ph", ncs_Error, "The short parameter name must contain minimum 2"},  // the box upper-cases
        {"AB;DROP", ncs_Error, "The short parameter name must contain minimum 2"},
        {"AB-C", ncs_Error, "The short parameter name must contain minimum 2"},
        {"1AB", ncs_Error, "The short parameter name must contain minimum 2"},
        {"SELECT", ncs_Warning, "The name 'SELECT' is reserved and can not be used."},
        {"NO4", ncs_Valid, ""},
    };
    const QByteArray before = QuarvoStreamBytes(*System);
    for (const Case& c : cases) {
        const TNameCheck check = CheckParameterShortName(*field, QString::fromLatin1(c.Typed));
        EXPECT_EQ(check.State, c.State) << c.Typed;
        // Every text starts with an empty string, so a valid name needs its own check that no
        // message came back.
        if (c.State == ncs_Valid)
            EXPECT_TRUE(check.Message.isEmpty()) << c.Typed;
        else
            EXPECT_TRUE(check.Message.startsWith(QString::fromLatin1(c.Message))) << c.Typed;
    }
    EXPECT_EQ(QuarvoStreamBytes(*System), before);
    EXPECT_EQ(CheckParameterLongName(*field, QStringLiteral(" ")).Message,
              QStringLiteral("The name cannot be empty!"));
    // Long names are compared without regard to case: "ph VALUE" collides with the existing "pH
    // value".
    EXPECT_EQ(CheckParameterLongName(*field, QStringLiteral("ph VALUE")).State, ncs_Error);
    EXPECT_EQ(CheckParameterLongName(*field, QStringLiteral("Nitrate")).State, ncs_Valid);

    // The box shows the state as typed.
    auto frame = Bind(field);
    auto* box = Child<QLineEdit>(*frame, "tbx_ShortName");
    box->setText(QStringLiteral("PH"));
    EXPECT_EQ(frame->ShortNameNotify()->ImageIndex(), 93);
    // A valid name is stored in upper case, so "no5" arrives as "NO5" and the image changes from
    // the error's 93 to 364.
    box->setText(QStringLiteral("no5"));
    EXPECT_EQ(field->Field_Name(), QStringLiteral("NO5"));
    EXPECT_EQ(frame->ShortNameNotify()->ImageIndex(), 364);
}

TEST_F(FieldDefFrameTest, FrameIsValidInItsOrder)
{
    // The short name is judged before the long one, so the first four rows report the short name.
    // "SELECT" is only a warning while typing but is refused here. The NO9 rows pass that step and
    // reach the long name.
    struct Case {
        const char* Name;
        const char* Long;
        bool Valid;
        const char* Shown;  // the start of the message
    } cases[] = {
        {"", "X", false, "The short parameter name"},
        {"PH", "X", false, "The field name is already aloocated"},
        {"SELECT", "X", false, "The name 'SELECT' is reserved"},
        {"A-B", "X", false, "The short parameter name"},
        {"NO9", "", false, "The name cannot be empty!"},
        {"NO9", "pH value", false, "The longname must be unique"},
        {"NO9", "Nitrite", true, ""},
    };
    TYClass_FieldDef* field = Param("NO3");
    auto frame = Bind(field);
    for (const Case& c : cases) {
        field->SetField_Name(QString::fromLatin1(c.Name));
        // Both the localized strings and the stored long name are emptied, so no text from an
        // earlier row can stand in for the empty one.
        field->Field_LongLocalizeStrings()->FreeAll();
        field->SetStoredLongName(QString());
        field->Field_LongLocalizeStrings()->SetString(ystr_automatic, QString::fromLatin1(c.Long));
        Messages.Shown.clear();
        EXPECT_EQ(frame->FrameIsValid(true), c.Valid) << c.Name << "/" << c.Long;
        if (c.Valid)
            EXPECT_TRUE(Messages.Shown.isEmpty());
        else
            EXPECT_TRUE(
                Messages.Shown.value(0).startsWith(QStringLiteral("Error|1|") + QString::fromLatin1(c.Shown)))
                << Messages.Shown.value(0).toStdString();
    }
    // A field outside any data type never passes, and says nothing.
    QuarvoPtr<TYClass_FieldDef> alone = TY_Quarvo::CreateRoot<TYClass_FieldDef>();
    alone->SetField_Name(QStringLiteral("ABC"));
    alone->SetField_Long(QStringLiteral("Abc"));
    auto lonely = Bind(alone.get());
    Messages.Shown.clear();
    EXPECT_FALSE(lonely->FrameIsValid(true));
    EXPECT_TRUE(Messages.Shown.isEmpty());
}

TEST_F(FieldDefFrameTest, DetectionLimitReadByOneRuleWithoutBoxes)
{
    // The reader is set before Bind so that the frame shows the laboratory group. The setter hands
    // back the previous reader, which is put back below because the setting outlives this frame.
    const TLaborSolutionReader previous = SetMeasurementDefsLaborSolution([] { return true; });
    TYClass_FieldDef* field = Param("NO3");
    auto frame = Bind(field);
    EXPECT_TRUE(Child<QWidget>(*frame, "grp_Labor")->isVisibleTo(frame.get()));
    auto* box = Child<QLineEdit>(*frame, "tbx_FieldDtl");
    // The rows build on each other, since a refused entry keeps the last good value: "-" leaves
    // 0.05 and "1.234,5" leaves 1.25. A single comma is read as the decimal point, and an empty
    // box clears the limit without an error image.
    struct Case {
        const char* Typed;
        const char* Stored;
        int Image;
    } cases[] = {
        {"0,05", "0.05", -1}, {"-", "0.05", 93}, {"1.25", "1.25", -1}, {"1.234,5", "1.25", 93}, {"", "", -1}};
    for (const Case& c : cases) {
        box->setText(QString::fromLatin1(c.Typed));
        EXPECT_EQ(field->Field_Dtl(), QString::fromLatin1(c.Stored)) << c.Typed;
        EXPECT_EQ(frame->DetectionLimitNotify()->ImageIndex(), c.Image) << c.Typed;
    }
    EXPECT_TRUE(Messages.Shown.isEmpty());
    SetMeasurementDefsLaborSolution(previous);
    // With the earlier reader back in place, a newly bound frame hides the laboratory group.
    auto plain = Bind(field);
    EXPECT_FALSE(Child<QWidget>(*plain, "grp_Labor")->isVisibleTo(plain.get()));
}

}  // namespace
