// A document-description type for the manager's description page: the
// structure TPHOTO (a topic and the day the photo was taken), its table
// ADC_TPHOTO made as the registration makes it (the key first), and its
// mask saved into an installation's SYSLIB and registered under TPHOTO.
#pragma once

#include "data/database/DatabaseTestSupport.h"
#include "data/database/TYDOBASDatabase.h"
#include "data/database/TYDODatabase_DDL.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/TYClass_TableDescription.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "foundation/config/TYClass_LocalizeStrings.h"
#include "foundation/users/UsersTestSupport.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"
#include "model/objecttypes/TYClass_InputMaskRegistration.h"
#include "model/objecttypes/TYClass_Mask.h"
#include "model/objecttypes/TYClass_MaskItems.h"
#include "ui/documents/TADCMan.h"
#include "ui/editors/QuarvoMaskEditor.h"

#include <QLineEdit>

#include <tuple>

namespace DocumentManagerTest {

// Sets up all that a described document needs: structure, table, mask file and registration. Call
// Install before Attach is put to use, and keep the object alive as long as the window may ask for
// the structure. The structure and the mask are named TPHOTO in any case; the table name and the
// descriptor answered by Attach follow the argument of Install.
class TPhotoDescriptionType {
public:
    ~TPhotoDescriptionType()
    {
        // The registration is freed only if Install got as far as creating it.
        if (Registration) FreeInputMaskRegistration();
        // Static state that outlives this object; emptied so that the next test does not start
        // with masks used here.
        TYClass_InputMaskRegistration::LastUsedMasks = {};
    }
    // The table is ADC_ + TableDescriptor: the descriptor of the type the
    // documents name (ADC_DESC).
    void Install(TYDOBASDatabase& Link, const QString& TableDescriptor = QStringLiteral("TPHOTO"))
    {
        // Must come first, because Table, and through it Remove, builds the name from this member.
        // Passing ABC leads to ADC_ABC behind the schema prefix.
        FTableDescriptor = TableDescriptor;
        RegisterQuarvoObjectTypesClasses();
        Structure = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        Structure->GetDescription()->SetTab_Desc(QStringLiteral("TPHOTO"));
        Structure->FieldDefs()->AddField(QStringLiteral("TOPIC"), QStringLiteral("C"), 40, 0);
        Structure->FieldDefs()->AddField(QStringLiteral("SHOT"), QStringLiteral("D"), 10, 0);
        // Drops a table left by an earlier run, so that the check-or-create command below meets no
        // old columns or rows.
        Remove(Link);
        TYDO_DDLCommandSet commands;
        TYDO_DDLCommand* command =
            commands.Add(tddl_CheckOrCreate, Table(Link), DDLCommandOption(ctopt_RaiseException));
        // The key goes in before the structure's fields are appended, which gives the order
        // ADC_ID, TOPIC, SHOT. The structure itself stays without the key.
        auto fields = TY_Quarvo::CreateRoot<TYClass_FieldDefs>();
        fields->AddField(QStringLiteral("ADC_ID"), QStringLiteral("N"), 10, 0);
        fields->AppendFields(Structure->FieldDefs(), AppendFieldsSkipExisting, QString());
        // The command gets its columns here, before the command set is handed to the database.
        fields->AssignToDFTabDef(command->TabDef);
        Link.YDO_DDLCommandSet(commands);

        Registration = CreateInputMaskRegistration();
        auto mask = TY_Quarvo::CreateRoot<TYClass_Mask>();
        mask->SetDescriptor(QStringLiteral("TPHOTO"));
        mask->SetWidth(400);
        mask->SetHeight(120);
        mask->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Photo description"));
        auto* page = mask->MaskPages()->AddClassToCollection<TYClass_MaskPage>();
        page->CaptionLocalizeStrings()->SetString(ystr_english, QStringLiteral("Photo"));
        // Two rows, 30 apart: TOPIC at 10 and SHOT at 40. Labels span 10 to 90 and edits 100 to
        // 320, so both rows fit the mask of 400 by 120.
        int top = 10;
        for (auto [field, type, caption] :
             {std::tuple{"TOPIC", VNoV, "Topic"}, std::tuple{"SHOT", VPxPV, "Taken on"}}) {
            auto* label = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Label>();
            label->LabelLocalizeStrings()->SetString(ystr_english, QString::fromLatin1(caption));
            Place(*label, 10, top, 80);
            auto* edit = page->MaskItems()->AddClassToCollection<TYClass_MaskItem_Edit>();
            edit->SetFieldName(QString::fromLatin1(field));
            edit->SetValidationType(type);
            Place(*edit, 100, top, 220);
            top += 30;
        }
        // The mask object ends with this function, so the saved file is what remains of it; the
        // registration item below carries the same descriptor as the file name.
        mask->SaveQuarvoClassToFile(Installation.Q(QStringLiteral("SYSLIB/TPHOTO.YSM")));
        auto* item =
            Registration->RegistrationItems()->AddClassToCollection<TYClass_InputMaskRegistrationItem>();
        item->SetDescriptor(QStringLiteral("TPHOTO"));
        item->SetMaskType(ymaskt_GraphicAttributes);
    }
    // Works on the table of the current descriptor. Called before Install, it refers to the
    // default TPHOTO.
    void Remove(TYDOBASDatabase& Link) { DatabaseTest::DropExistingTables(Link, {Table(Link)}); }
    // The manager finds the structure through this type.
    template <class TWindow>
    void Attach(TWindow& Window) const
    {
        // Captures this and returns a plain pointer into Structure, so neither may go away while
        // the window can still call it. Any other descriptor gets null.
        Window.DescriptionStructure = [this](const QString& Descriptor) -> const TYClass_TableStructure* {
            return Descriptor == FTableDescriptor ? Structure.get() : nullptr;
        };
    }
    QString Table(TYDOBASDatabase& Link) const
    {
        return Link.YDO_GetSchemaPrefixTabName(QStringLiteral("ADC_") + FTableDescriptor);
    }
    // The edit of a field in a window's description editor.
    template <class TWindow>
    static QLineEdit* Field(const TWindow& Window, const char* Name)
    {
        // Null has three causes: no editor is open, page 0 has no item of that name, or the item's
        // component is not a line edit. The name must match in case.
        if (!Window.EditNote) return nullptr;
        for (TYClass_MaskItem_Edit* item : Window.EditNote->PageEditItems(0))
            if (item->FieldName() == QLatin1String(Name))
                return qobject_cast<QLineEdit*>(item->EditComponent);
        return nullptr;
    }

    // The height is fixed at 20. Values are narrowed to 16 bits, so positions have to stay within
    // that range.
    static void Place(TYClass_MaskItem_Basic& Item, int Left, int Top, int Width)
    {
        Item.Position()->SetLeft(qint16(Left));
        Item.Position()->SetTop(qint16(Top));
        Item.Position()->SetWidth(qint16(Width));
        Item.Position()->SetHeight(20);
    }

    // Declared before Structure and so destroyed after it; it also still exists while the
    // destructor frees the registration.
    UsersTest::ScopedInstallation Installation;
    TYClass_InputMaskRegistration* Registration = nullptr;
    QuarvoPtr<TYClass_TableStructure> Structure;

private:
    QString FTableDescriptor = QStringLiteral("TPHOTO");
};

}  // namespace DocumentManagerTest
