// Test helpers of the mask editor: masks built item by item with the mask
// classes, an edit object of a borehole type with general data and layers,
// and an editor on a shown host window with the recorded message dialogs.
#pragma once

#include "core/TY_QuarvoDialogs.h"
#include "core/testsupport/RecordingViewHandlers.h"
#include "data/tables/TYClass_FieldValidate.h"
#include "data/tables/records/TY_Record.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objects/EditObjectTestSupport.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/editors/QuarvoMaskEditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace MaskEditorTest {

// The third and fourth values are a width and a height, so right() of the result is Left + Width -
// 1; Place therefore reads width() and height() and never the far edges.
inline QRect ItemRect(int Left, int Top, int Width, int Height)
{
    return QRect(Left, Top, Width, Height);
}

// A mask of pages and items, in the order they are added.
class TMaskBuilder {
public:
    // Width and height are narrowed to qint16, so a test must keep them at 32767 or below.
    explicit TMaskBuilder(int Width = 400, int Height = 200)
    {
        Mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        Mask->SetDescriptor(QStringLiteral("MTEST"));
        Mask->SetWidth(qint16(Width));
        Mask->SetHeight(qint16(Height));
        Mask->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Test mask"));
    }
    // Pages are numbered in the order of these calls, and that number is the page index ControlOf
    // takes: in BuildLayerMask "Layer" is 0 and "More" is 1.
    TYClass_MaskPage* Page(const QString& Caption)
    {
        auto* page = Mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, Caption);
        return page;
    }
    // The rectangle is in the mask's own units. The editor scales it when it creates the controls,
    // so a control's geometry need not equal the values given here.
    static void Place(TYClass_MaskItem_Basic& Item, const QRect& R)
    {
        TYClass_MaskItem_Position* p = Item.Position();
        p->SetLeft(qint16(R.left()));
        p->SetTop(qint16(R.top()));
        p->SetWidth(qint16(R.width()));
        p->SetHeight(qint16(R.height()));
    }
    // Only the field's name is stored. The tie to a field definition is made when the editor is
    // initialised, and Type then decides which control CreateEditControl makes. A name the table
    // lacks yields a raised frame and no control.
    static TYClass_MaskItem_Edit* Edit(TYClass_MaskPage* Page, const char* Field, TVAL_VType Type,
                                       const QRect& R)
    {
        auto* edit = Page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
        edit->SetFieldName(QString::fromLatin1(Field));
        edit->SetValidationType(Type);
        Place(*edit, R);
        return edit;
    }
    // Field matters only for a text with the unit marker $%U$, which is replaced by that field's
    // unit symbol. VarText makes the label wrap and enters it in the editor's list of variable
    // labels of the page.
    static TYClass_MaskItem_Label* Label(TYClass_MaskPage* Page, const QString& Text, const QRect& R,
                                         bool VarText = false, const char* Field = "")
    {
        auto* label = Page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
        label->LabelLocalizeStrings()->SetString(ystr_english, Text);
        label->SetIsVarText(VarText);
        label->SetField_Name(QString::fromLatin1(Field));
        Place(*label, R);
        return label;
    }
    // The ID becomes part of the control's object name, so ID 3 is found as "R3"; it is narrowed
    // to quint8 and must stay within 0 to 255.
    static TYClass_MaskItem_Radio* Radio(TYClass_MaskPage* Page, int ID, const QString& Text, const QRect& R,
                                         bool Checked)
    {
        auto* radio = Page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Radio>();
        radio->LabelLocalizeStrings()->SetString(ystr_english, Text);
        radio->SetRadioID(quint8(ID));
        radio->SetChecked(Checked);
        Place(*radio, R);
        return radio;
    }
    // As with Radio, the ID must fit a quint8 and names the control: ID 7 gives "B7".
    static TYClass_MaskItem_Button* Button(TYClass_MaskPage* Page, int ID, const QString& Text,
                                           const QRect& R)
    {
        auto* button = Page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Button>();
        button->LabelLocalizeStrings()->SetString(ystr_english, Text);
        button->SetButtonID(quint8(ID));
        Place(*button, R);
        return button;
    }
    static TYClass_MaskItem_Bevel* Bevel(TYClass_MaskPage* Page, const QRect& R)
    {
        auto* bevel = Page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Bevel>();
        Place(*bevel, R);
        return bevel;
    }

    // The editor gets this mask as a plain pointer and writes its controls into the mask's items,
    // so the builder has to outlive the editor.
    QuarvoPtr<TYClass_Mask> Mask;
};

// The borehole type "BOH": general data LOC (1) and layers LAY (2) with the
// depth-to field DEPTH (metres, two decimals), a text, a date, a long text
// and a code; the layer mask has two pages, SOIL on both.
class MaskEditorFixture : public EditTest::EditFixture {
protected:
    void SetUp() override
    {
        EditFixture::SetUp();
        // The flag is static and thus shared by the tests of one process. It is cleared here and
        // again in TearDown, so that a test which enlarges the display leaves the sizes of the
        // next one alone.
        TYClass_Mask::SetDisplayEnlarged(false);
        Core("LOC", 1,
             {{"PRJ_ID", "C", 6}, {"LOCID", "N", 10}, {"LONGNAME"}, {"XCOORD", "N", 12}, {"YCOORD", "N", 12}},
             "BOH", true);
        TYClass_TableStructure* layers = Core("LAY", 2,
                                              {{"PRJ_ID", "C", 6},
                                               {"LOCID", "N", 10},
                                               {"DEPTH", "N", 10},
                                               {"SOIL", "C", 20},
                                               {"DATUM", "D", 10},
                                               {"NOTE", "C", 60},
                                               {"CODE", "C", 20}});
        TYClass_FieldDef* depth = Field(*layers, "DEPTH");
        depth->SetField_Dec(2);
        // The depth label of BuildLayerMask carries the unit marker and names DEPTH, so its text
        // depends on this unit.
        depth->SetField_Unit(QStringLiteral("m"));
        depth->SetField_Long(QStringLiteral("Depth to"));
        Field(*layers, "SOIL")->SetField_Long(QStringLiteral("Soil"));
        Field(*layers, "DATUM")->SetField_Long(QStringLiteral("Sampling date"));
        Type("BOH", {"LOC", "LAY"});
        Object = Edit("BOH");
    }
    void TearDown() override
    {
        // The editor is a child widget of the host. Were the host deleted first, Qt would delete
        // the editor with it and the unique_ptr would then delete it a second time.
        Editor.reset();
        Host.reset();
        Object.reset();
        TYClass_Mask::SetDisplayEnlarged(false);
        EditFixture::TearDown();
    }

    TYClass_Table* Layers() { return Object->TABLES_TableNeeded(QStringLiteral("LAY")); }
    // The layers share one PRJ_ID and LOCID and differ by depth and soil. The depth is passed as
    // text, as records hold it, for example "1.50".
    TYClass_Record* AddLayer(const char* Depth, const char* Soil = "sand")
    {
        return Row(*Layers(), {{"PRJ_ID", "ABC123"}, {"LOCID", "42"}, {"DEPTH", Depth}, {"SOIL", Soil}});
    }
    // Page 0 "Layer": DEPTH (float), SOIL (text), DATUM (date picture),
    // NOTE (memo); page 1 "More": SOIL again and CODE.
    void BuildLayerMask()
    {
        TYClass_MaskPage* layer = Masks.Page(QStringLiteral("Layer"));
        Masks.Label(layer, QStringLiteral("Depth to [$%U$]"), ItemRect(10, 10, 90, 20), false, "DEPTH");
        auto* depth = TMaskBuilder::Edit(layer, "DEPTH", VRealV, ItemRect(110, 10, 80, 20));
        depth->EditValidFloat()->SetMaxPreDecimals(4);
        // The two decimals agree with the SetField_Dec(2) of the field definition in SetUp.
        depth->EditValidFloat()->SetMaxDecimals(2);
        Masks.Label(layer, QStringLiteral("Soil"), ItemRect(10, 40, 90, 20));
        TMaskBuilder::Edit(layer, "SOIL", VNoV, ItemRect(110, 40, 120, 20));
        Masks.Label(layer, QStringLiteral("Date"), ItemRect(10, 70, 90, 20));
        // VPxPV alone does not give a date edit: CreateEditControl makes one only when the field's
        // validation options are of a date type, and a picture edit otherwise.
        auto* date = TMaskBuilder::Edit(layer, "DATUM", VPxPV, ItemRect(110, 70, 90, 20));
        date->EditValidFormat()->SetFormat(QStringLiteral("!99/99/0000;1;_"));
        auto* note = TMaskBuilder::Edit(layer, "NOTE", VNoV, ItemRect(110, 100, 200, 60));
        // Together with VNoV this turns the item into a memo instead of a one-line edit.
        note->SetMultiline(true);
        TYClass_MaskPage* more = Masks.Page(QStringLiteral("More"));
        // The second SOIL item puts two items under one field name, so tests can follow a field
        // that is shown on two pages.
        TMaskBuilder::Edit(more, "SOIL", VNoV, ItemRect(110, 10, 120, 20));
        TMaskBuilder::Edit(more, "CODE", VNoV, ItemRect(110, 40, 120, 20));
    }
    // The editor of the layers on a shown, active host window.
    TQuarvoMaskEditor* OpenEditor(TTITEdType Kind = MSKEdLayers, bool AllowEdit = true,
                                  const char* Table = "LAY")
    {
        // The mask must be built before this call, as the pages are made in Initalize. An earlier
        // editor goes first because replacing Host below would delete it as a child.
        Editor.reset();
        Host = std::make_unique<QWidget>();
        Host->resize(600, 400);
        Editor.reset(new TQuarvoMaskEditor(Host.get()));
        Editor->Initalize(Object.get(), Kind, AllowEdit, Masks.Mask.get(), QString::fromLatin1(Table));
        int v = 0, h = 0;
        Editor->DoResize(Host->width(), Host->height(), v, h);
        Host->show();
        Host->activateWindow();
        // Qt gives the focus widget of the active window only, so FocusedField would find nothing
        // if the data were shown before the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(Host.get()));
        Editor->ShowData(true);
        return Editor.get();
    }
    // Gives the first match on the page. Null means that the page has no such item, or that the
    // item has no control because the table lacks the field.
    QWidget* ControlOf(const char* Field, int Page = 0) const
    {
        for (TYClass_MaskItem_Edit* item : Editor->PageEditItems(Page))
            if (item->FieldName() == QLatin1String(Field)) return qobject_cast<QWidget*>(item->EditComponent);
        return nullptr;
    }
    // An empty string means that the focused widget belongs to no edit item, or that nothing has
    // the focus.
    QString FocusedField() const
    {
        const TYClass_MaskItem_Edit* item = Editor->ItemOfControl(QApplication::focusWidget());
        return item ? item->FieldName() : QString();
    }
    QString Value(const char* Field) const
    {
        TYClass_Record* record = Editor->CurrentRecord();
        const int index = record ? Editor->DataTable()->FindFieldIndex(QString::fromLatin1(Field)) : -1;
        return index >= 0 ? record->GetValue(index) : QStringLiteral("<none>");
    }
    // Nothing is checked on the way, so an editor must be open and the field must exist in its
    // structure.
    TYClass_FieldValidate* Options(const char* Field) const
    {
        return Editor->EditTableStructure()
            ->GetFieldDefs()
            ->FindFieldDef(QString::fromLatin1(Field))
            ->ValidateOptions();
    }
    // Lets the queued error messages come.
    static void Settle() { QTest::qWait(20); }

    // Members are destroyed in reverse order, so the masks declared first outlast the object, the
    // host and the editor even without TearDown.
    TMaskBuilder Masks;
    QuarvoPtr<TYClass_QuarvoEditObject> Object;
    RecordingDialogs Dialogs;
    std::unique_ptr<QWidget> Host;
    std::unique_ptr<TQuarvoMaskEditor> Editor;
};

// An installation with a SYSLIB folder and the program's input-mask
// registration, for the dialogs that load their masks by descriptor.
class MaskDialogFixture : public MaskEditorFixture {
protected:
    void SetUp() override
    {
        MaskEditorFixture::SetUp();
        Registration = CreateInputMaskRegistration();
    }
    void TearDown() override
    {
        // The editors go before the masks the registration owns.
        Editor.reset();
        Host.reset();
        FreeInputMaskRegistration();
        // The list is static; emptying it keeps the masks used in one test from influencing the
        // next.
        TYClass_InputMaskRegistration::LastUsedMasks = {};
        // The base resets the editor and the host again, which does nothing on empty pointers.
        MaskEditorFixture::TearDown();
    }
    // The mask saved as SYSLIB/<descriptor>.YSM and registered under its
    // descriptor with a display name.
    void Register(TYClass_Mask& Mask, const QString& Descriptor,
                  TQuarvoMaskType Type = ymaskt_GraphicAttributes)
    {
        // The descriptor is set before saving so that the file carries it. The mask passed in
        // keeps the new name. With "M1" the file is SYSLIB/M1.YSM and the display name "Mask M1".
        Mask.SetDescriptor(Descriptor);
        Mask.SaveQuarvoClassToFile(
            Installation.Q(QStringLiteral("SYSLIB/") + Descriptor + QStringLiteral(".YSM")));
        auto* item =
            Registration->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        item->SetDescriptor(Descriptor);
        item->SetMaskType(Type);
        item->DisplayName_LocalizeStrings()->SetString(ystr_english, QStringLiteral("Mask ") + Descriptor);
    }

    // As a member it exists before SetUp and until after TearDown, so saving masks and freeing the
    // registration both happen while the installation stands.
    UsersTest::ScopedInstallation Installation;
    // Not owned: FreeInputMaskRegistration ends the registration in TearDown.
    TYClass_InputMaskRegistration* Registration = nullptr;
};

}  // namespace MaskEditorTest
