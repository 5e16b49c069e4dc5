/*
 * Runs the ground type frame against a loaded layer and checks the list of ground types, the
 * generated mask and the values written back to the layer. Bind attaches a ground type to the
 * frame and fills it; Choose and RecordChanged then stand in for the user's actions. Results are
 * read from the bound object, from the labels of the mask and from the notifications that Host has
 * collected. The dialog answer is set beforehand through Dialogs, so a question never waits for a
 * user.
 */
#include "ui/model/FRM_UGL_GroundType.h"

#include "core/TY_QuarvoCompare.h"
#include "core/TY_Resources.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoMaskEditor.h"
#include "ui/model/UGLFramesTestSupport.h"

#include <QComboBox>

namespace {

using namespace UGLFramesTest;

class UGLGroundTypeFrameTest : public TUGLFrameFixture {
protected:
    void Bind(TYClass_UGL_GroundType* Type)
    {
        // The object has to be bound before SetupEdits fills the frame from it. Taking the host's
        // list last discards what binding reported, so a later Take shows only the changes made by
        // the test.
        Frame.SetPropertyClassObject(Type, &Host);
        Frame.SetupEdits();
        Host.Take();
    }
    static QList<quint16> IDs(const TYClass_UGL_GroundType& Type)
    {
        QList<quint16> ids;
        for (int i = 0; i < Type.UGL_Properties()->Count(); ++i)
            ids << Type.UGL_Properties()->Property(i)->PropertyGUID();
        return ids;
    }
    // Collects the English label texts of the first mask page in item order; the cast skips the
    // items that are no labels, such as the value fields.
    static QStringList Labels(const TYClass_Mask& Mask)
    {
        QStringList out;
        const TYClass_MaskItems* items = Mask.GetMaskPages()->Page(0)->GetMaskItems();
        for (int i = 0; i < items->Count(); ++i)
            if (const auto* l = QuarvoCast<TYClass_MaskItem_Label>(items->At(i)))
                out << l->LabelLocalizeStrings()->GetString(ystr_english);
        return out;
    }
    // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the signal is
    // raised by hand here.
    void Choose(int Index) { emit Frame.CB1()->activated(Index); }

    TYFRM_UGL_GroundType Frame;
};

// The list holds the standard's ground types; the mask the linked properties.
TEST_F(UGLGroundTypeFrameTest, ListAndMaskOfTheConfiguredGroundType)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    Bind(layer->UGL_Description()->MainGroundType());
    ASSERT_EQ(Frame.CB1()->count(), 3);
    EXPECT_EQ(Frame.CB1()->currentText(), QStringLiteral("Sand"));
    ASSERT_NE(Frame.Mask(), nullptr);
    ASSERT_NE(Frame.MaskEditor(), nullptr);
    EXPECT_EQ(Labels(*Frame.Mask()), QStringList({"Art", "Farbe"}));
    EXPECT_EQ(Frame.MaskEditor()->UGLClassData, QStringLiteral("U\t1"));
    // The record holds the values; a change of it goes back to them and
    // regenerates the layer's text.
    TYClass_Record* record = Frame.Record();
    ASSERT_NE(record, nullptr);
    // The record's field name is the property ID as text: "2" is the colour property that
    // FindProperty(2) returns below.
    EXPECT_EQ(record->GetValue(QStringLiteral("2")), QStringLiteral("braun"));
    record->SetValue(QStringLiteral("2"), QStringLiteral("grau"));
    Frame.RecordChanged(record);
    EXPECT_EQ(layer->UGL_Description()->MainGroundType()->FindProperty(2)->PropValue(),
              QStringLiteral("grau"));
    EXPECT_EQ(layer->Description(), QStringLiteral("main:S grau @3.00"));
    EXPECT_EQ(Host.Take(), QList<int>{296});
    EXPECT_TRUE(Frame.FrameIsValid(true));
}

// A change that would lose values asks, naming them one per line; No keeps
// everything, Yes drops them and adds the new links empty. A change that
// loses nothing does not ask.
TEST_F(UGLGroundTypeFrameTest, ChangingTheGroundType)
{
    struct TCase {
        int Entry;
        int Answer;
        int Questions;
        quint16 ID;
        QList<quint16> Properties;
    };
    // The layer starts with type 1 and the properties 1 and 2. Entry 2 is type 3, which links 1, 2
    // and 3, so nothing is lost and no question comes. Entry 1 is type 2, which links 1 and 3, so
    // property 2 would go and the question appears once.
    for (const TCase& c :
         {TCase{2, mrNone, 0, 3, {1, 2, 3}}, TCase{1, mrNo, 1, 1, {1, 2}}, TCase{1, mrYes, 1, 2, {1, 3}}}) {
        SCOPED_TRACE(c.Entry * 10 + c.Answer);
        TYClass_UGL_Layer* layer = LoadedLayer();
        TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
        Bind(type);
        Dialogs.Shown.clear();
        Dialogs.Answer = c.Answer;
        // A real choice moves the box before it signals, so the index is set first and then the
        // signal is raised.
        Frame.CB1()->setCurrentIndex(c.Entry);
        Choose(c.Entry);
        EXPECT_EQ(Asked(QStringLiteral("\r\n\r\nFarbe\r\n\r\n")), c.Questions)
            << Dialogs.Shown.join(u'\n').toStdString();
        EXPECT_EQ(type->GroundTypeID(), c.ID);
        EXPECT_EQ(IDs(*type), c.Properties);
        // After No the box must return to entry 0 by itself, because the test had already moved it
        // to the new entry.
        EXPECT_EQ(Frame.CB1()->currentIndex(), c.Answer == mrNo ? 0 : c.Entry);
        EXPECT_EQ(type->FindProperty(1)->PropValue(), QStringLiteral("S"));
        if (type->FindProperty(2)) EXPECT_EQ(type->FindProperty(2)->PropValue(), QStringLiteral("braun"));
        if (type->FindProperty(3)) EXPECT_EQ(type->FindProperty(3)->PropValue(), QString());
        EXPECT_EQ(Host.Take().size(), c.Answer == mrNo ? 0 : 1);
        ASSERT_NE(Frame.Mask(), nullptr);
        EXPECT_EQ(Labels(*Frame.Mask()).size(), c.Properties.size());
    }
}

// A sub-layer's mask offers only what sub-layers show; a long name widens
// the label column.
TEST_F(UGLGroundTypeFrameTest, SubLayerMaskAndLabelWidth)
{
    // Link index 1 is property 2, so "Farbe" drops out of the sub-layer's mask although the ground
    // type still holds its value "gelb".
    Standard->UGL_Conf_GroundTypes()->FindGroundType(3)->UGL_Conf_PropertyLinks()->Link(1)->SetSubVisible(
        false);
    TYClass_UGL_Layer* layer = LoadedLayer();
    TYClass_UGL_SubLayer* sub = AddSubLayer(*layer, 1, 2);
    SetType(*sub->UGL_Description()->MainGroundType(), 3, {"U", "gelb", "fest"});
    Bind(sub->UGL_Description()->MainGroundType());
    ASSERT_NE(Frame.Mask(), nullptr);
    EXPECT_EQ(Labels(*Frame.Mask()), QStringList({"Art", "Bemerkung"}));
    const int narrow = Frame.LabelWidth();
    EXPECT_EQ(Frame.Mask()->Width(), narrow + 240);

    Loaded()->FindStandard(3)->UGL_Conf_Properties()->FindProperty(3)->SetName(
        QStringLiteral("A remark that is a good deal longer than the others"));
    // The localised names are emptied too, so that no shorter translation stands in for the long
    // plain name when the label column is measured.
    Loaded()->FindStandard(3)->UGL_Conf_Properties()->FindProperty(3)->Name_LocalizeStrings()->Clear();
    Frame.SetupEdits();
    EXPECT_GT(Frame.LabelWidth(), narrow);
    EXPECT_EQ(Frame.Mask()->Width(), Frame.LabelWidth() + 240);
}

// A ground type the configuration does not know shows no selection and no mask.
TEST_F(UGLGroundTypeFrameTest, AnUnknownGroundTypeShowsNoMask)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
    // The ID is changed before binding, so the frame meets the unknown type while it fills, not
    // through a choice in the list.
    type->SetGroundTypeID(77);
    Bind(type);
    EXPECT_EQ(Frame.CB1()->count(), 3);
    EXPECT_EQ(Frame.CB1()->currentIndex(), -1);
    EXPECT_EQ(Frame.Mask(), nullptr);
    EXPECT_EQ(Frame.MaskEditor(), nullptr);
    EXPECT_TRUE(Frame.FrameIsValid(true));
}

// A value that differs from the compared ground type's gets a red label.
TEST_F(UGLGroundTypeFrameTest, ComparisonColoursTheLabel)
{
    TYClass_UGL_Layer* layer = LoadedLayer();
    TYClass_UGL_Layer* second = AddLayer(*Borehole->LayerData(), 5.0);
    SetType(*second->UGL_Description()->MainGroundType(), 1, {"S", "grau"});
    TYClass_UGL_GroundType* type = layer->UGL_Description()->MainGroundType();
    // The comparison partner is set before Bind because the labels get their colours while the
    // mask is set up. Property 1 is "S" on both sides, property 2 is "braun" against "grau", so
    // only the second label turns red.
    type->Compare_QuarvoCompareNeeded()->CompareClass = second->UGL_Description()->MainGroundType();
    Bind(type);
    ASSERT_NE(Frame.Mask(), nullptr);
    QList<quint32> colours;
    const TYClass_MaskItems* items = Frame.Mask()->GetMaskPages()->Page(0)->GetMaskItems();
    for (int i = 0; i < items->Count(); ++i)
        if (const auto* l = QuarvoCast<TYClass_MaskItem_Label>(items->At(i)))
            colours << l->Font()->FontColor();
    ASSERT_EQ(colours.size(), 2);
    EXPECT_NE(colours.at(0), 255u);
    EXPECT_EQ(colours.at(1), 255u);
    type->Compare_QuarvoCompareClear();
}

}  // namespace
