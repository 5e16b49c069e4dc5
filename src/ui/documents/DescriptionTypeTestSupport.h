// A database with the object-type service whose system configuration knows
// one document-description type, "FOTO" ("Photo description"), beside the
// program's own: the registration dialog and the document import register
// and offer it.
#pragma once

#include "documents/model/Quarvo_DocumentsClasses.h"
#include "model/dbobjecttypes/DBObjectTypesTestSupport.h"

namespace DocumentManagerTest {

class PhotoDescriptionTypeBase : public DBObjectTypesTesting::DBObjectTypesTestBase {
protected:
    void RegisterClasses() override
    {
        DBObjectTypesTesting::DBObjectTypesTestBase::RegisterClasses();
        RegisterQuarvoDocumentsClasses();
    }
    void InstallService() override
    {
        DBObjectTypesTesting::DBObjectTypesTestBase::InstallService();
        auto* type = system->ObjectTypes()->AddClassToCollection<TYClass_ObjectType>();
        type->SetDescriptor(QStringLiteral("FOTO"));
        type->DisplayName_LocalizeStrings()->SetupNew(QStringLiteral("Photo description"));
        type->SetIsDocumentDescription(true);
    }
    void DropTables() override
    {
        DBObjectTypesTesting::DBObjectTypesTestBase::DropTables();
        QStringList tables;
        for (const char* t : {"ADC_ADCDATA", "ADC_ADCLINK", "ADC_ADCSTRUC", "ADC_ADCALIAS", "ADC_FOTO"})
            tables << Link().YDO_GetSchemaPrefixTabName(QString::fromLatin1(t));
        DatabaseTest::DropExistingTables(Link(), tables);
    }
};

}  // namespace DocumentManagerTest
