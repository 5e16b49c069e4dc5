// Test helpers of the geotechnical configuration: the message texts, a
// fresh class registry with this library's classes, the shipped
// configuration installed as the program's, and a folder for files.
#pragma once

#include "core/TQuarvoInstaller.h"
#include "core/TY_ClassIDTable.h"
#include "core/testsupport/CoreTestSupport.h"
#include "data/tables/Quarvo_TablesClasses.h"
#include "foundation/Quarvo_FoundationClasses.h"
#include "geotech/model/Quarvo_GeotechClasses.h"
#include "geotech/model/Quarvo_MorvelDefaultConfig.h"
#include "geotech/model/TYClass_Morvel_Config.h"
#include "model/dictionaries/Quarvo_DictionariesClasses.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace MorvelTest {

class MorvelFixture : public ::testing::Test {
protected:
    MorvelFixture()
    {
        AddQuarvoValueListClassRegistration();
        AddQuarvoFoundationClassRegistration();
        AddQuarvoTablesClassRegistration();
        AddQuarvoObjectTypesClassRegistration();
        AddQuarvoDictionariesClassRegistration();
        AddQuarvoGeotechClassRegistration();
        RegisterQuarvoCoreClasses();
        Install(BuildQuarvoDefaultMorvelConfig());
    }
    // Makes Config the program's configuration.
    void Install(QuarvoPtr<TYClass_Morvel_Config> NewConfig)
    {
        Config = std::move(NewConfig);
        SetQuarvoMorvelConfig(Config.get());
    }
    QString File(const char* Name) const { return Folder.filePath(QString::fromLatin1(Name)); }

    TestResourceTable FTexts;
    ScopedClassRegistry FRegistry;
    QTemporaryDir Folder;
    TQuarvoInstaller<TYClass_Morvel_Config*, TYClass_Morvel_Config*> FInstalled{QuarvoMorvelConfig,
                                                                                SetQuarvoMorvelConfig};
    QuarvoPtr<TYClass_Morvel_Config> Config;
};

}  // namespace MorvelTest
