// Test helpers of the ground descriptions: the classes registered, the
// system structures installed, small configurations built in the test.
#pragma once

#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

namespace GroundDescriptionTest {

class TUGLFixture : public DictionariesTest::TDictionaryFixture {
protected:
    TUGLFixture()
    {
        AddQuarvoObjectTypesClassRegistration();
        RegisterQuarvoObjectTypesClasses();
        RegisterQuarvoDictionariesClasses();
        Structures = TY_Quarvo::CreateRoot<TYClass_SystemStructures>();
        SetQuarvoSystemStructures(Structures.get());
    }
    ~TUGLFixture() override { SetQuarvoSystemStructures(nullptr); }

    static QuarvoPtr<TYClass_UGL_Conf> NewConf(const char* Descriptor = "GEOLAY")
    {
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        conf->ConfDescriptor = QString::fromLatin1(Descriptor);
        return conf;
    }
    static TYClass_UGL_Conf_Standard* AddStandard(TYClass_UGL_Conf& Conf, quint16 ID, const char* Name,
                                                  qint32 Language = 9)
    {
        auto* s = Conf.UGL_Conf_Standards()->AddClassToCollection<TYClass_UGL_Conf_Standard>();
        s->SetStandardID(ID);
        s->SetName(QString::fromUtf8(Name));
        s->SetClassLanguage(Language);
        return s;
    }
    static TYClass_UGL_Conf_Property* AddProperty(TYClass_UGL_Conf_Standard& S, quint16 ID, const char* Name,
                                                  const char* Dictionary = "")
    {
        auto* p = S.UGL_Conf_Properties()->AddClassToCollection<TYClass_UGL_Conf_Property>();
        p->SetPropertyID(ID);
        p->SetName(QString::fromUtf8(Name));
        p->SetDictionary(QString::fromLatin1(Dictionary));
        return p;
    }
    static TYClass_UGL_Conf_GroundType* AddGroundType(TYClass_UGL_Conf_Standard& S, quint16 ID,
                                                      const char* Name,
                                                      std::initializer_list<quint16> Properties = {})
    {
        auto* g = S.UGL_Conf_GroundTypes()->AddClassToCollection<TYClass_UGL_Conf_GroundType>();
        g->SetGroundTypeID(ID);
        g->SetName(QString::fromUtf8(Name));
        for (quint16 p : Properties)
            g->UGL_Conf_PropertyLinks()->AddClassToCollection<TYClass_UGL_Conf_PropertyLink>()->SetPropertyID(
                p);
        return g;
    }
    static TYClass_UGL_Conf_DescriptionType* AddDescriptionType(TYClass_UGL_Conf_Standard& S,
                                                                const char* Name, const char* Macro,
                                                                const char* StyleSheet = "SET")
    {
        auto* t = S.UGL_Conf_DescriptionTypes()->AddClassToCollection<TYClass_UGL_Conf_DescriptionType>();
        t->SetDescriptionTypeName(QString::fromUtf8(Name));
        t->SetDescriptionTypeDataSourceMacro(QString::fromLatin1(Macro));
        t->SetDescriptionTypeStylesheetRef(QString::fromLatin1(StyleSheet));
        return t;
    }

    QuarvoPtr<TYClass_SystemStructures> Structures;
};

}  // namespace GroundDescriptionTest
