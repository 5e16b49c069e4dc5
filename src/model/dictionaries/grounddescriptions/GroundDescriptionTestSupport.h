// Test helpers of the ground descriptions: the classes registered, the
// system structures installed, small configurations built in the test.
#pragma once

#include "core/TY_ValidInfo.h"
#include "data/tables/TYClass_FieldDef.h"
#include "data/tables/TYClass_FieldDefs.h"
#include "data/tables/records/TY_Record.h"
#include "data/tables/structures/TYClass_SystemStructures.h"
#include "data/tables/structures/TYClass_TableStructure.h"
#include "data/tables/table/TY_Table.h"
#include "model/dictionaries/DictionariesTestSupport.h"
#include "model/dictionaries/grounddescriptions/IUGLObjectHost.h"
#include "model/dictionaries/grounddescriptions/TUGLConfigs.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_Conf.h"
#include "model/dictionaries/grounddescriptions/TYClass_UGL_ObjectGroundDescription.h"
#include "model/objecttypes/Quarvo_ObjectTypesClasses.h"

#include <QTemporaryDir>
#include <map>

namespace GroundDescriptionTest {

// Gives tests the registered classes, an installed set of system structures, and static builders
// that fill a configuration step by step: NewConf first, then AddStandard, then properties, ground
// types and description types on that standard. The builders return raw pointers to objects
// created inside the parent's collection, so a test can go on changing them but does not own them.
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
    // The destructor body runs before the members are destroyed, so the global pointer is cleared
    // while Structures still exists and never points to a freed object.
    ~TUGLFixture() override { SetQuarvoSystemStructures(nullptr); }

    static QuarvoPtr<TYClass_UGL_Conf> NewConf(const char* Descriptor = "GEOLAY")
    {
        QuarvoPtr<TYClass_UGL_Conf> conf = TY_Quarvo::CreateRoot<TYClass_UGL_Conf>();
        conf->ConfDescriptor = QString::fromLatin1(Descriptor);
        return conf;
    }
    // Language ends up in ClassLanguage, which AddDictionariesToRegistration passes on for the
    // dictionaries of this standard.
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
    // The property IDs are linked by number and not looked up in S, so the order of AddProperty
    // and AddGroundType is free and a test can link an ID that no property has.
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

    // Owns what the global pointer refers to. As a member of the base class it outlives the
    // members of TUGLObjectFixture.
    QuarvoPtr<TYClass_SystemStructures> Structures;
};

// The object around a description: its sample records, its fields, the
// tables it was told are updated, its structures and tables, and a macro
// translation that puts each "$<field>$" of the record in.
class TFakeObjectHost : public IUGLObjectHost {
public:
    QList<TUGLSampleRecord> Records;
    // One entry for each PrepareSampleINVIDs call, also when the list of kinds was empty.
    QList<QStringList> AskedKinds;
    QStringList Updated;
    // Keyed "table.field"; the definitions are borrowed, so the test must keep them alive as long
    // as the host.
    std::map<QString, const TYClass_FieldDef*> Fields;
    std::map<QString, QuarvoPtr<TYClass_TableStructure>> OwnStructures;
    std::map<QString, QuarvoPtr<TYClass_Table>> Tables;
    // One line for each AddStructurePrepareForGraphic call, also for calls that returned null.
    QStringList AddedStructures;
    // Borrowed from the test; null stands for an object without a sample table.
    TYClass_Table* Samples = nullptr;
    QString ExportChoice;
    QStringList Translated;

    QList<TUGLSampleRecord> PrepareSampleINVIDs(const QStringList& Kinds) override
    {
        AskedKinds << Kinds;
        QList<TUGLSampleRecord> out;
        // With kinds {"SP"} and records of the types SP, KP, SP, the first and third come back in
        // that order. The comparison is case-sensitive.
        for (const TUGLSampleRecord& r : std::as_const(Records))
            if (Kinds.isEmpty() || Kinds.contains(r.SampleType)) out << r;
        return out;
    }
    const TYClass_FieldDef* FindDefinitionsCoreField(const QString& Table,
                                                     const QString& Field) const override
    {
        // Table "GEOLAY" and field "Name" are looked up as "GEOLAY.Name"; the spelling must match
        // exactly.
        const auto it = Fields.find(Table + u'.' + Field);
        return it == Fields.end() ? nullptr : it->second;
    }
    void MarkTableUpdated(const QString& Table) override { Updated << Table; }
    QString TranslateRecordData(const QString& Macro, const TYClass_Record& Record,
                                const TYClass_TableStructure& Structure, qint32 Language,
                                const QString& UnitSystem) override
    {
        Q_UNUSED(UnitSystem);
        // Noted before anything is replaced, so a test sees the raw macro: "$A$" in language 9 is
        // kept as "$A$@9".
        Translated << Macro + u'@' + QString::number(Language);
        QString out = Macro;
        // Index i picks both the field name and the record value, so the record must follow the
        // field order of Structure. A marker that matches no field stays in the text.
        for (int i = 0; i < Structure.FieldDefs()->Count(); ++i)
            out.replace(u'$' + Structure.FieldDefs()->Field(i)->Field_Name() + u'$', Record.GetValue(i));
        return out;
    }
    TYClass_TableStructure* ObjectStructure(const QString& Descriptor) override
    {
        const auto it = OwnStructures.find(Descriptor);
        return it == OwnStructures.end() ? nullptr : it->second.get();
    }
    TYClass_TableStructure* AddStructurePrepareForGraphic(const QString& Descriptor,
                                                          const QString& DisplayName,
                                                          const QString& FieldsFrom, quint32 TabOpt,
                                                          quint16 Language, quint16 TableType) override
    {
        // The three texts fill %1 to %3 in one call; each later arg then takes the lowest marker
        // left, so the numbers land in %4, %5 and %6.
        AddedStructures << QStringLiteral("%1|%2|%3|%4|%5|%6")
                               .arg(Descriptor, DisplayName, FieldsFrom)
                               .arg(TabOpt)
                               .arg(Language)
                               .arg(TableType);
        // Fails when the source structure is unknown or the descriptor is already taken; an
        // existing structure is never overwritten.
        const TYClass_TableStructure* from = ObjectStructure(FieldsFrom);
        if (!from || OwnStructures.count(Descriptor)) return nullptr;
        QuarvoPtr<TYClass_TableStructure> s = TY_Quarvo::CreateRoot<TYClass_TableStructure>();
        s->AssignClass(from);
        // Taken before the move, because s is empty once the map owns the structure.
        TYClass_TableStructure* raw = s.get();
        OwnStructures[Descriptor] = std::move(s);
        return raw;
    }
    TYClass_Table* TableNeeded(const QString& Descriptor) override
    {
        // The reference points into the map, so the table created below is stored at once and
        // later calls return the same one. The structure is copied only at creation; one added
        // afterwards does not reach an existing table.
        auto& table = Tables[Descriptor];
        if (!table) {
            table = TY_Quarvo::CreateRoot<TYClass_Table>();
            table->SetDataDescriptor(Descriptor);
            if (const TYClass_TableStructure* s = ObjectStructure(Descriptor))
                table->GetTableStructure()->AssignClass(s);
            table->SetTableClassData(TY_Quarvo::Create<TYClass_UGL_Borehole>());
        }
        return table.get();
    }
    TYClass_Table* SampleTable() override { return Samples; }
    QString ExportDescriptionType() const override { return ExportChoice; }
};

// A configuration "GEOLAY" with standard 3, loaded through the registry,
// and a description in the table of that descriptor.
class TUGLObjectFixture : public TUGLFixture {
protected:
    TUGLObjectFixture()
    {
        // Only the configuration in memory is built here. A test may still change Conf and
        // Standard before it calls Load.
        Conf = NewConf("GEOLAY");
        Standard = AddStandard(*Conf, 3, "DIN");
        AddGroundType(*Standard, 1, "Sand");
        Standard->UGL_Conf_Samples()->SetSampleTypes(QStringLiteral("SP, KP"));
    }
    void Load()
    {
        // Conf is written to the temporary folder and read back, so Loaded() is a separate object
        // and later changes to Conf show only after another Load.
        Conf->SaveQuarvoClassToFile(TUGLConfigs::GetUGLFileName(Folder(), QStringLiteral("GEOLAY")));
        // Needed for a repeated Load, since CheckLoadUGL returns early for a descriptor that is
        // already loaded.
        Configs.ClearConfigs();
        Configs.CheckLoadUGL(Folder(), QStringLiteral("GEOLAY"));
        // A failure leaves only Load, not the test that called it, and GD is then not set up by
        // this call.
        ASSERT_TRUE(Configs.FindUGL(QStringLiteral("GEOLAY")));
        Table = TY_Quarvo::CreateRoot<TYClass_Table>();
        Table->SetDataDescriptor(QStringLiteral("GEOLAY"));
        auto gd = TY_Quarvo::Create<TYClass_UGL_ObjectGroundDescription>();
        Table->SetTableClassData(std::move(gd));
        // The table took over the object, so it is fetched back as a raw pointer. It lasts as long
        // as this Table, which the next Load replaces.
        GD = static_cast<TYClass_UGL_ObjectGroundDescription*>(Table->GetTableClassData());
        GD->SetObjectHost(&Host);
    }
    TYClass_UGL_Conf* Loaded() const { return Configs.FindUGL(QStringLiteral("GEOLAY")); }
    QString Folder() const { return Dir.path() + u'/'; }
    // Needs a Load before it, as GD is null until then.
    TYClass_UGL_Borehole* NewBorehole()
    {
        TYClass_UGL_Borehole* b = GD->UGL_Boreholes()->AddBorehole();
        EXPECT_TRUE(b);
        return b;
    }
    static TYClass_UGL_Layer* AddLayer(TYClass_UGL_LayerData& Data, double Bottom, const char* Text = "")
    {
        auto* l = Data.UGL_Layers()->AddClassToCollection<TYClass_UGL_Layer>();
        l->SetBottom(Bottom);
        l->SetDescription(QString::fromUtf8(Text));
        return l;
    }
    // Returns 0 for a valid object and otherwise the error number its check filled in.
    static qint32 ErrorOf(TY_Quarvo& Object)
    {
        TTY_ValidInfo info;
        return Object.ClassIsValid(&Object, info) ? 0 : info.ErrorNumber;
    }

    QTemporaryDir Dir;
    TUGLConfigs Configs;
    // Declared after Configs and so destroyed before it: the previous registry is back in place
    // while Configs still exists.
    TUGLConfigsInstallation Installed{Configs};
    TFakeObjectHost Host;
    QuarvoPtr<TYClass_UGL_Conf> Conf;
    TYClass_UGL_Conf_Standard* Standard = nullptr;
    // Declared after Host and Configs, so the description in it is destroyed while both are still
    // there.
    QuarvoPtr<TYClass_Table> Table;
    TYClass_UGL_ObjectGroundDescription* GD = nullptr;
};

}  // namespace GroundDescriptionTest
